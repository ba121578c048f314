#pragma once
// The small control makers the ledger windows share: named labels, buttons
// and text boxes, and the system's back and text colours (&HBBGGRR).

#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace LedgerWidgets {

QLabel *Label(QWidget *parent, const QString &text, const char *name = nullptr);
QPushButton *Button(QWidget *parent, const QString &caption, const char *name);
QLineEdit *Box(QWidget *parent, const char *name);
// Paints a widget's back colour and, when given (not -1), its text colour.
void Paint(QWidget *w, unsigned int back, int fore = -1);

}  // namespace LedgerWidgets
