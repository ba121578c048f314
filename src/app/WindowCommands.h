#pragma once
// Opening a window from the main window's menus, its side bar and the home
// panel, in one way: the window is shown (loaded on first use), brought to
// the front when asked, then its caption, header and mode boxes are written
// and its loader called, in the order the command lists them. Every opener
// goes through the same rights check.

#include <QtCore/QString>

class QWidget;

namespace WindowCommands {

// A command's writes, separated by '|', applied in order after the show:
//   "Caption=TEXT"      the window's caption
//   "lblHeader=TEXT"    any named control's text (a checkable button takes
//                       "True"/"False" as its checked state)
//   "!Lv1Load"          calls the window's member (slot or Q_INVOKABLE)
//   "^txtDate"          puts the focus into the named control
struct Target {
    QString window;
    bool front = false;
    QString writes;
};

// True when the window exists in this build and the logged-in user's
// rights allow it.
bool CanOpen(const QString &window);

// Shows the window and applies the writes. Returns the window, or nullptr
// when it does not exist or the rights refuse it (nothing is shown then).
QWidget *Open(const Target &target);

// Applies a write list to an open window (exposed for tests).
void ApplyWrites(QWidget *window, const QString &writes);

}  // namespace WindowCommands
