#pragma once
// The common look of the small windows of the main window: a header band and
// the program's button control.

#include <QtCore/QString>

class QLabel;
class QWidget;
class lvButtons_H;

namespace AppLook {

// The window's header label (lblHeader): bold white text on a dark band.
QLabel *MakeHeader(QWidget *parent, const QString &text);
// A button of the program's button control, named `name`, with a caption.
lvButtons_H *MakeButton(QWidget *parent, const char *name, const QString &caption);

}  // namespace AppLook
