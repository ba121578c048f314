#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The bold, slightly larger font of a window's heading line.
void SetHeadingFont(QWidget *w);

// A window's heading line: the heading ("lblHeader", heading font) across the
// width and a narrow "X" close button ("cmdclose") at its right end. The
// caller adds the line to its layout and connects the button.
QHBoxLayout *HeadingBar(QWidget *window, const QString &text, QLabel *&header, QPushButton *&close);
