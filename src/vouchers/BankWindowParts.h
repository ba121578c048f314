#pragma once
// The controls the bank windows build alike: the bold window heading, named
// boxes and buttons, and the read-only amount boxes of their totals.

#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace BankWindowParts {

QLabel *Heading(QWidget *parent, const QString &text);
QLineEdit *Box(QWidget *parent, const char *name);
// Read-only, right-aligned: a total or balance the window writes.
QLineEdit *AmountDisplay(QWidget *parent, const char *name);
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);

}  // namespace BankWindowParts
