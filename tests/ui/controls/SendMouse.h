#pragma once
// Sends one mouse event to a control, as the window system would deliver it.
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

inline void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPoint pos, Qt::MouseButtons buttons = {})
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button,
                  type == QEvent::MouseButtonRelease ? buttons : (buttons | button), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
