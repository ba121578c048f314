#pragma once
// The owner-drawn menu engine. A window registers once with its image list of
// menu icons; from then on every popup of its menu bar (and every submenu) is
// prepared when it is about to open: each item's caption markup is read,
// measured and kept in the window's store, and the popup is painted with
// icons, a shortcut column, titled separators and an optional side bar.
// The menu bar itself keeps the platform's look.
//
//   menus::SetOwnerDrawMenus(this, images);   // in the main window's load

#include <QtCore/QList>
#include <QtGui/QImage>

class QWidget;
class QMenu;

namespace menus {

class clsMyMenu;

// Registers a window (once; a second call does nothing).
void SetOwnerDrawMenus(QWidget *window, const QList<QImage> &images);
// The store of a registered window, or nullptr.
clsMyMenu *MenuStore(QWidget *window);
// Hooks a popup of a registered window that was added after registration.
void HookMenu(QWidget *window, QMenu *menu);
// Prepares one popup (normally done when it is about to open).
void PrepareMenuPopup(QWidget *window, QMenu *menu);
// A picture for a numbered picture side bar ("{SIDEBAR:<number>|...}").
qint64 RegisterSideBarPicture(const QImage &image);
// An MDI child window's system menu stays drawn by the platform.
void RecordMdiChildSystemMenu(QWidget *window, QMenu *menu);

// Menu loop bookkeeping (a popup is prepared once per loop).
void EnterMenuLoop();
void ExitMenuLoop();
bool InMenuLoop();

} // namespace menus
