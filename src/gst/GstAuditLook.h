#pragma once
// What the GSTR-2A reconciliation and the self-audit windows share of their
// look: the heading band (heading and the line under it) and the grid's
// lines, colours and fonts.

#include <QtCore/QString>
#include <QtCore/QStringList>

class LynxGrid;
class PeriodPanel;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace GstAuditLook {

// The magenta of a suspect cell, RGB(255, 0, 255).
constexpr unsigned int kSuspect = 0xFF00FF;

// Adds the heading (object name lblHeader) and the line under it (the name
// given) to the layout.
void AddHeading(QWidget *parent, QVBoxLayout *layout, const QString &heading, const char *subName, const QString &sub);

// The period panel ("From", "To"; the latest voucher date when the window
// opens; a date picked from a calendar shows in its box) and, beside it,
// the buttons cmdExcel "&Excel" and cmdClose "&Close", closing the window.
PeriodPanel *AddPeriod(QWidget *window, QHBoxLayout *top, QPushButton **excel, QPushButton **close);

// Esc closes the window: true when the key was taken.
bool EscCloses(QWidget *window, QKeyEvent *event);

// The cells of a grid row as one text for AddItem, which fills the columns
// from its tab-separated pieces: one call a row instead of one a cell. A
// tab inside a cell becomes a blank so that it cannot shift the columns.
QString RowText(const QStringList &cells);

// Lines both ways in RGB(155, 155, 171), one pixel wide, Calibri, a bold
// white header, sorting by a click on a heading, the columns kept fitted to
// the grid's width.
void StyleGrid(LynxGrid *grid, int minVerticalOffset);

}  // namespace GstAuditLook
