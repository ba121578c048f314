#pragma once
// Small helpers the plain voucher windows share: the bold heading label and
// the back colour of an entry box (normal, or the focus colour).

#include <QtCore/QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace PlainVoucherUi {

// The window's heading "lblHeader", bold and larger than the text.
QLabel *HeaderLabel(QWidget *parent, const QString &text);
// A push button with its object name, added to a row of buttons.
QPushButton *RowButton(QWidget *parent, QBoxLayout *row, const char *name, const QString &text);
// Paints the box's base colour, given the system's way (&HBBGGRR).
void BoxColour(QWidget *box, unsigned bgr);

}  // namespace PlainVoucherUi
