#pragma once

class QWidget;

// The bold, slightly larger font of a window's heading line.
void SetHeadingFont(QWidget *w);
