#pragma once
// What the login window does with the company database, as plain functions:
// the user look-up and password check, the Login row, the login-state
// globals, the freeze dates, the main window's caption, the log-out time and
// what the first login to books an earlier release kept tells the shop.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

#include "common/LoginState.h"

class Db;

namespace LoginLogic {

struct UserRow {
    qint64 userId = 0;
    QString userName;
    QString position;
    QString password;
    QString password1;
    QString code;
};

// The first user (in the table's order) whose name equals the typed name,
// letter case aside. Both are trimmed of blanks at their ends, as a name is
// when it is saved, so "  Ravi  " finds "Ravi".
std::optional<UserRow> FindUser(const Db &company, const QString &typedName);
// The password is right when it matches Password or Password1.
bool PasswordMatches(const UserRow &user, const QString &typedPassword);

// The new login number: the largest LoginNo plus 1, or 1.
qint64 loginida(const Db &company);
// Appends the Login row of a new login and returns its number.
qint64 AppendLoginRow(const Db &company, qint64 userId, const QDateTime &at);
// Writes the log-out time into the Login row of that login (no-op for 0).
void WriteLogOut(const Db &company, qint64 loginNo, const QDateTime &at);

// The last login line of the login window ("Last Login Dt : ..."), or empty.
QString LastLoginLine(const Db &company);

// Login-state globals, each from its source row.
void LoadUserGlobals(const UserRow &user);
void LoadCompanyGlobals(const Db &company);
void LoadMailSender(const Db &company, const Db &dbInfo);
// The program-wide mailbox of DBInfo.mdb's Path row (its password kept
// protected) into user and password; false, leaving both as they were, when
// the file is closed or has no such row.
bool ReadProgramMailbox(const Db &dbInfo, QString *user, QString *password);

// What the first login to books an earlier release kept tells the shop, once
// the opening has brought them up to date: the bills whose tax on the input
// tax accounts no return counts and the purchases under reverse charge saved
// without their tax (InputTaxPosted; the company's state code as
// LoadCompanyGlobals read it), and how to take them right. The books are
// then marked told by their layout's number (PRAGMA user_version, at which
// this release's new books start), so it is said once
// whichever counter says it; a mark that can't be written now (the books
// busy) leaves it to be said at the next login. Empty when told already or
// none is to be told. Throws DbError where the bills can't be read.
QString FirstOpenNotice(const Db &company);
// The layout's number of books that have been told.
inline constexpr int kToldLayout = 2;

}  // namespace LoginLogic
