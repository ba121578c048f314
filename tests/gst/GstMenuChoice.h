#pragma once
// Chooses an entry of a GST return menu by its code, as the user does:
// the entry made current, then Enter.

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include "gst/GstMenuWindow.h"

namespace gst_test {

inline void choose(GstMenuWindow *menu, int code)
{
    for (int i = 0; i < menu->Lv1->topLevelItemCount(); ++i)
        if (menu->Lv1->topLevelItem(i)->text(1) == QString::number(code))
            menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(i));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu->Lv1, &press);
}

}  // namespace gst_test
