#pragma once
// Driving the GST windows as the user does: an entry of a GSTR menu chosen
// with Enter, a line of a list double-clicked.

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "gst/GstMenuWindow.h"
#include "support/TestEnv.h"

namespace gst_test {

// Selects the menu's row with the entry code and presses Enter on it.
inline void ChooseEntry(GstMenuWindow *menu, int code)
{
    for (int i = 0; i < menu->Lv1->topLevelItemCount(); ++i)
        if (menu->Lv1->topLevelItem(i)->text(1) == QString::number(code))
            menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(i));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu->Lv1, &press);
}

// Double-clicks the second cell of a list's row.
inline void DoubleClickLine(QTableView *list, int row)
{
    DoubleClickAt(list->viewport(), list->visualRect(list->model()->index(row, 1)).center());
}

}  // namespace gst_test
