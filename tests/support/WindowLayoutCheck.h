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
// caption, a tab narrower than its caption, the window's own tab in the main
// window's strip); controls out of the user's reach (a button, box or list that
// lies where neither the window nor any scroll area holding it can bring it
// into sight, or that is squeezed to less than half its height); columns meant hidden that show; and ampersands shown wrong (a
// doubled "&" drawn twice, or a lone one that underlines a blank). Each fault
// is one line of text.

#include <QtCore/QRect>
#include <QtCore/QStringList>

class QMdiArea;
class QWidget;

namespace WindowLayoutCheck {

QStringList LayoutFaults(QWidget *window, QMdiArea *area);
QStringList ScrollFaults(QWidget *window, bool entryScreen);
QStringList CaptionFaults(QWidget *window);
// The window's own tab in the main window's strip shows its title whole (the
// real tab when the main window lists it, else a tab as the strip lays one
// out while it has room).
QStringList TabCaptionFaults(QWidget *window);
QStringList ReachFaults(QWidget *window);
QStringList HiddenColumnFaults(QWidget *window);
QStringList AmpersandFaults(QWidget *window);
// The access keys of a window (Alt and the underlined letter of a button,
// a labelled box, a group or a tab): no letter claimed twice; each pressed
// reaches its own control and nothing else (the shortcut is caught, so no
// action runs); a label's letter moves to a box that takes the focus; a
// label with no box shows no "&" before a letter.
QStringList AccessKeyFaults(QWidget *window);
// The Tab order follows the layout: within a panel, Tab never jumps past
// the next control to one further on and back.
QStringList TabOrderFaults(QWidget *window);
// A box of several lines is left by Tab as any other box: the focus moves
// on and nothing is typed.
QStringList MultiLineTabFaults(QWidget *window);
// A form opens with the focus in a box (or a list) where it has a box, in
// its list where it has a list and no box, and in the form at all: never on
// a control hidden or disabled, nor nowhere.
QStringList FirstFocusFaults(QWidget *form);
// A box that holds a hint ("Enter User Name") as its text, where a
// placeholder belongs.
QStringList HintTextFaults(QWidget *window);
// Every shown drop-down list opened by a click on its arrow takes the row
// clicked: the list closes and the box shows that row.
QStringList ListClickFaults(QWidget *window);
// The text a caption shows where "&" marks an access key: "&&" is one "&",
// a lone "&" is not drawn.
QString MnemonicShownText(const QString &caption);
QString rectText(const QRect &r);

}  // namespace WindowLayoutCheck
