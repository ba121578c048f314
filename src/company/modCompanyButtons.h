#pragma once
// The command buttons of the company windows: the image button control with
// its caption, sized so that the caption stays on one line.

class QString;
class QWidget;
class lvButtons_H;

namespace CompanyButtons {

lvButtons_H *Make(QWidget *parent, const QString &name, const QString &caption);

}  // namespace CompanyButtons
