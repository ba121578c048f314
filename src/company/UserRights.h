#pragma once
// The one rights service of the program. A user works under a position
// (gUserPosition, set by the login); the rights window stores, per position
// and entry, whether the position may add, modify, delete, print and view,
// and which top menus of the main window it sees. Every menu, side-bar label,
// home-panel key, list and entry screen asks this service, and nothing else.
//
// Semantics (the same everywhere):
//  - the super user ("SUPER USER", the position of a company's first user)
//    holds every right; rows stored under that name are ignored;
//  - any other position: its rows are found by position name and entry,
//    both without regard to case; when several rows match, the first stored
//    one decides;
//  - an action (add, modify, delete, print, view) is allowed only when that
//    row's column holds exactly "Y";
//  - a menu row hides its menu only when its View1 holds exactly "N";
//  - a position with no row for an entry has no right on it: the action is
//    refused and the menu hidden (a deleted or renamed position, a position
//    name typed by hand, an unreadable table: nothing is granted).
//
// Passwords of users are kept as salted one-way hashes of the upper-cased
// password (common/UserPassword.h, shared with the login and company
// creation); rows an older database holds in clear are still accepted.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "common/UserPassword.h"  // HashUserPassword, VerifyUserPassword

class Db;
class QWidget;

namespace UserRights {

// Entry names as the rights window stores them.
inline const QString kOrder = QStringLiteral("Order");
inline const QString kDelivery = QStringLiteral("Delivery");
inline const QString kPurchase = QStringLiteral("Purchase");
inline const QString kPurchaseReturn = QStringLiteral("Purchase Return");
inline const QString kUser = QStringLiteral("User");
inline const QString kGSTVoucher = QStringLiteral("GST Voucher");
inline const QString kAccountVoucher = QStringLiteral("Account Voucher");
inline const QString kItems = QStringLiteral("Items");
inline const QString kAccounts = QStringLiteral("Accounts");
// Menu entries (View1 only).
inline const QString kDisplayMenu = QStringLiteral("Display Menu");
inline const QString kMasterMenu = QStringLiteral("Master Menu");
inline const QString kUtilitiesMenu = QStringLiteral("Utilities Menu");
inline const QString kStockReportMenu = QStringLiteral("Stock Report Menu");
inline const QString kGSTReportMenu = QStringLiteral("GST Report Menu");
inline const QString kSideMenubar = QStringLiteral("Side Menubar");

inline const QString kSuperUser = QStringLiteral("SUPER USER");

enum class Right { Add, Modify, Delete, Print, View };

// True when the entry name is one of the menu entries above.
bool IsMenuEntry(const QString &entry);
// The position of the super user (exact text, as the login stores it).
bool IsSuperUser(const QString &position);
// gUserPosition is the super user's.
bool IsSuperUser();

// The first rights row of a position for an entry, as stored.
struct RightsRow {
    bool found = false;
    QString add, modify, del, print, view;
    QString value(Right r) const;
};
RightsRow ReadRightsRow(const Db &db, const QString &position, const QString &entry);

// The decisions of the rights check for a position on one entry.
struct RightsDecision {
    bool superUser = false;
    RightsRow row;
    bool allows(Right r) const;   // action allowed only on "Y" (super user: always)
    bool showsMenu() const;       // menu hidden only on "N"; no row: hidden (super user: shown)
};
RightsDecision UserRightsCheck(const Db &db, const QString &position, const QString &entry);
// The same for the logged-in user on the open company (gUserPosition, gCompanyDb).
// A table that cannot be read grants nothing to a position other than the super user.
RightsDecision UserRightsCheck(const QString &entry);

// Silent checks for the logged-in user.
bool AllowAction(const QString &entry, Right right);
bool MenuVisible(const QString &menuEntry);
// Checks an action before it is done; a refusal is told to the user
// ("You are not allowed to delete in Purchase.") and gives false.
bool RequireAction(const QString &entry, Right right);
// The text of such a refusal.
QString RefusalText(const QString &entry, Right right);

// The check every window opener calls: a menu entry opens by the menu rule,
// any other entry needs its View right.
bool CanOpen(const QString &entryOrMenu);
// The rights entry that governs a window, or an empty text when no entry
// governs it (frmPosition is the super user's alone and maps to kSuperUser).
QString EntryOfWindow(const QString &windowName);
// The menu entry that governs a top menu of the main window ("mnuDisplay" ->
// "Display Menu" ...), or an empty text for a menu no right governs.
QString EntryOfMenu(const QString &topMenuName);
// Opener check by window name, optionally under the top menu that holds the
// item (menus, side bar and home panel pass the menu entry of the item).
bool CanOpenWindow(const QString &windowName, const QString &menuEntry = QString());

// The entry screens' button pattern. At a screen's load: the button that
// saves a new record is hidden unless adding is allowed. At the reopening of a
// saved record: the save button is captioned "&Update" when modifying is
// allowed and hidden otherwise; delete and print are shown exactly when
// allowed. The super user's buttons are left as they are. Buttons may be any
// widget with a "text" property; a null pointer is skipped.
void GetUserPositionAdd(const QString &entry, QWidget *saveButton);
void GetUserPositionModify(const QString &entry, QWidget *saveButton, QWidget *deleteButton,
                           QWidget *printButton = nullptr);

// Applies the company's options and the position's menu rights to the main
// window right after a login: copies six options into their globals, shows or
// hides the side bar "PicSideBar" and the top menus "mnuDisplay",
// "mnuAdministration", "mnuUtilities", "mnuInventoryBooks", "mnuGSTReports",
// and fills "mnuCustomizeReport" with one item per saved report design: the
// item "mnuCMReports(<ProcessID>)" captioned with the design's name, made by
// the main window's AddCustomReport(int, QString) when it has that invokable
// member (so that its click opens the design), else added here. An item whose
// design is gone is hidden. Controls are found by object name (a QMenu or a
// QAction for a menu). The main window defaults to gMainWindow.
void ApplyUserRights(QWidget *mainWindow);
void ApplyUserRights();

}  // namespace UserRights

using UserRights::ApplyUserRights;
