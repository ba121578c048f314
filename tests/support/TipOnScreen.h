#pragma once
// The tip a box shows beside itself as a user meets it on the screen: the
// tooltip window up (whichever widget draws it), and a click at a point of
// the screen delivered as the window system delivers it, to the tip when
// it lies there and takes input, else to the window under the point.
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace TipOnScreen {

// The tooltip window up (a top-level label of the tooltip kind), or none.
inline QLabel *Shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            if (auto *label = qobject_cast<QLabel *>(w))
                return label;
    return nullptr;
}

inline QString ShownText()
{
    const QLabel *tip = Shown();
    return tip ? tip->text() : QString();
}

// A click at a point of the screen: the tip above every window takes it
// where it lies and takes input; otherwise the window given, which lies
// under the point.
inline void ClickAt(QWidget *window, const QPoint &global)
{
    QWidget *target = window->window();
    if (QLabel *tip = Shown(); tip && tip->geometry().contains(global) &&
                               !tip->windowFlags().testFlag(Qt::WindowTransparentForInput))
        target = tip;
    QTest::mouseClick(target->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(global));
    QApplication::processEvents();
}

// The widget's place on the screen.
inline QRect OnScreen(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace TipOnScreen
