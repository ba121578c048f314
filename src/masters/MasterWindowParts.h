#pragma once
// Parts the master windows of the voucher types, charge heads, default
// charges and narrations share: the row of command buttons at their foot,
// and the frame behaviour of a master (Esc closes it; on its first showing
// it takes its place in the main window's client area).

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <initializer_list>

class LynxGrid;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace MasterWindowParts {

// A push button with its object name and caption.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);
// The buttons right-aligned in one row.
QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons);

// Refills a grid: one row per entry, its cells in column order (the first
// cell is the record's key), drawn once at the end, columns fitted.
void FillGrid(LynxGrid *grid, const QList<QStringList> &rows);

// Esc anywhere in the window closes it. With share > 0 the window, when
// first shown inside the MDI area, is placed at that share of the free
// space (2 centres it, 3 puts it at one third); share 0 leaves it where the
// window registry put it (the top left).
void InstallMasterFrame(QWidget *window, int share = 0);

}  // namespace MasterWindowParts
