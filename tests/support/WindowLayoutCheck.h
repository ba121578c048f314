#pragma once
// The fit of a window in an MDI area, as the layout test and the walks of
// loaded windows check it: the window's frame inside the area, every shown
// control inside its parent and the window (or the scrolled contents that
// hold it), no input control squashed below its height, no two input
// controls of one container on top of each other; and what scrolling hides
// (a scrolled window showing its right part only after a sideways scroll, an
// entry screen that scrolls at all, a list whose last column is cut off
// behind a sideways scroll bar); and captions shown cut (a label, button
// or group box smaller than its text, a list heading narrower than its
// caption). Each fault is one line of text.

#include <QtCore/QRect>
#include <QtCore/QStringList>

class QMdiArea;
class QWidget;

namespace WindowLayoutCheck {

QStringList LayoutFaults(QWidget *window, QMdiArea *area);
QStringList ScrollFaults(QWidget *window, bool entryScreen);
QStringList CaptionFaults(QWidget *window);
QString rectText(const QRect &r);

}  // namespace WindowLayoutCheck
