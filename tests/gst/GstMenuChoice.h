#pragma once
// Chooses a GST menu entry as the user does: the row with the code made
// current, then Enter on the list (with the modifiers held). A code the menu
// does not list fails the test.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include "gst/GstMenuWindow.h"

namespace gst_test {

inline void ChooseEntry(GstMenuWindow *menu, const QString &code, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    for (int i = 0; i < menu->Lv1->topLevelItemCount(); ++i)
        if (menu->Lv1->topLevelItem(i)->text(1) == code) {
            menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(i));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, mods);
            QApplication::sendEvent(menu->Lv1, &press);
            return;
        }
    ADD_FAILURE() << "no row with code " << code.toStdString();
}

inline void ChooseEntry(GstMenuWindow *menu, int code)
{
    ChooseEntry(menu, QString::number(code));
}

}  // namespace gst_test
