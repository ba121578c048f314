/*
 * Turns a row and column into a point on the grid's viewport and sends the mouse events there
 * directly, so the grid's own handlers run before the call returns.
 */
#pragma once
// Clicks on the cells of a LynxGrid shown in a test, as the mouse does them.

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include "ui/grid/LynxGrid.h"

// With row numbers 40 wide and a column at 100, 60 wide, x is 40 + 100 + 30 = 170.
inline QPointF GridCellCentre(LynxGrid *grid, int row, int col)
{
    return QPointF(grid->RowNumberWidth() + grid->ColumnLeftPx(col) + grid->ColumnWidthPx(col) / 2.0,
                   grid->RowTop(row) + grid->RowHeight(row) / 2.0);
}

inline void GridClickCell(LynxGrid *grid, int row, int col)
{
    const QPointF at = GridCellCentre(grid, row, col);
    QWidget *vp = grid->viewport();
    const QPointF global = vp->mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    // Qt's buttons state leaves out the button just released, hence NoButton here.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}
