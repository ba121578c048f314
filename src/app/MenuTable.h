#pragma once
// The menu bar of the main window as data: the tree (top menus, popups,
// items, separators and headings, in their order) and the command behind each
// item. Tests read the same table the window is built from.

#include <QtCore/QList>
#include <QtCore/QString>

namespace MenuTable {

// SideBar: the first entry of a popup, drawn as the popup's side bar.
enum class Kind { Top, Popup, EndPopup, SideBar, Item, Separator, Heading };

enum class Special {
    None,
    CloseCompany,    // writes the log-out time and leaves the company
    LiveChat,        // opens the dealer's support link
    RemoteSupport,   // starts the remote-support tool
    RemoveNull,      // the guarded maintenance window
};

struct Entry {
    Kind kind;
    const char *name;     // object name: mnuX, or mnuAB(5) for an element of an array
    const char *caption;  // caption with its access key marks (a side bar's markup)
    int icon;             // icon number of the owner-drawn menus (0 = none)
    const char *keys;     // shortcut in QKeySequence form ("" = none)
    const char *window;   // window opened ("" = none)
    bool front;
    const char *writes;   // see WindowCommands::ApplyWrites
    Special special;
};

const QList<Entry> &Entries();
// The entry of an item by its object name, or nullptr.
const Entry *Find(const QString &name);
// The caption the menu holds: the icon prefix of the owner-drawn menus
// ("{IMG:n}") when the entry has an icon, then its caption.
QString MarkupCaption(const Entry &e);
// The top menus, in their order on the bar.
QStringList TopMenus();
// The seven top menus that need an open company.
QStringList CompanyMenus();

}  // namespace MenuTable
