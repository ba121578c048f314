/*
 * Prepares the company database for the users, rights and audit-trail tests and writes their rows
 * directly with SQL, past the program's own windows. SetUp runs before a test body: it lets the
 * base fixture do its part, then creates absent tables and empties the five that the tests fill.
 * The Add helpers write through the global gCompanyDb, so they work only after that set-up.
 * ClickWidget is separate from the database and imitates a mouse click.
 */
#include "UsersTestData.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "common/Db.h"
#include "company/UserRights.h"

void UsersTest::SetUp()
{
    CompanyTest::SetUp();
    // A fatal failure in the base set-up does not stop this function by itself; without the check
    // the SQL below would run on a database that may not be open.
    if (HasFatalFailure())
        return;
    EnsureTables();
}

void UsersTest::EnsureTables()
{
    // Tables already present keep their own columns, as IF NOT EXISTS skips them whole. NOCASE
    // makes SQL comparisons on these columns ignore case, so 'Clerk' finds 'clerk', while the text
    // read back keeps its case.
    gCompanyDb.execScript(QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS Position1 (PositionID INTEGER PRIMARY KEY, PositionName TEXT COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS UserProfile (Entry TEXT COLLATE NOCASE, View1 TEXT COLLATE NOCASE,
  PositionID INTEGER, Position1 TEXT COLLATE NOCASE, Add1 TEXT COLLATE NOCASE,
  Modify1 TEXT COLLATE NOCASE, Delete1 TEXT COLLATE NOCASE, Print1 TEXT COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS Users (UserID INTEGER PRIMARY KEY, UserName TEXT COLLATE NOCASE,
  UserPosition TEXT COLLATE NOCASE, Password TEXT COLLATE NOCASE, Password1 TEXT COLLATE NOCASE,
  OT1 TEXT COLLATE NOCASE, UserFullName TEXT COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS Login (LoginNo INTEGER PRIMARY KEY, UserID INTEGER,
  LoginDateTime TEXT COLLATE NOCASE, LogOut TEXT COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS TimeLine (OT1 TEXT COLLATE NOCASE, LoginNo INTEGER, UserID INTEGER,
  UserName TEXT COLLATE NOCASE, EntryDate TEXT COLLATE NOCASE, EntryTime TEXT COLLATE NOCASE,
  TransactionType TEXT COLLATE NOCASE, ActionTaken TEXT COLLATE NOCASE, VoucherID INTEGER,
  OT2 TEXT COLLATE NOCASE, VchNo INTEGER, Description TEXT COLLATE NOCASE, TotalAmount TEXT COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS Options (ItemValuationPrice TEXT COLLATE NOCASE, OM1 TEXT COLLATE NOCASE,
  OT9 TEXT COLLATE NOCASE, OT10 TEXT COLLATE NOCASE, OT15 TEXT COLLATE NOCASE, OT37 TEXT COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS Inventory (TransactionType TEXT COLLATE NOCASE, SubType TEXT COLLATE NOCASE,
  UserID INTEGER, BasicAmount REAL);
CREATE TABLE IF NOT EXISTS FinancialYear (StartDate TEXT, EndDate TEXT);
)"));
    // The design database is optional here; a fixture that opens it later has to create this table
    // itself.
    if (gReportDesignDb.isOpen())
        gReportDesignDb.execScript(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS ByProducts (ProcessID INTEGER PRIMARY KEY, OT1 TEXT COLLATE NOCASE,"
            " OT9 TEXT COLLATE NOCASE);"));
    // Only these five tables start empty. Options, Inventory and FinancialYear keep what they
    // hold, so a test that depends on their content has to clear them first.
    gCompanyDb.exec(QStringLiteral("DELETE FROM UserProfile"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Position1"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Users"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Login"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM TimeLine"));
}

// The values are stored as given, without a check, so that tests can write odd ones such as "" or
// "x". Rows share positionId 1 unless the caller passes another, even for different position
// names.
void UsersTest::AddRightsRow(const QString &position, const QString &entry, const QString &add,
                             const QString &modify, const QString &del, const QString &print,
                             const QString &view, qint64 positionId)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO UserProfile (PositionID, Position1, Entry, Add1, Modify1,"
                                   " Delete1, Print1, View1) VALUES (?,?,?,?,?,?,?,?)"),
                    {positionId, position, entry, add, modify, del, print, view});
}

void UsersTest::AddUser(qint64 id, const QString &name, const QString &position, const QString &password)
{
    // Hashed once and stored in both password columns: the hash is salted, so a second call would
    // give a different string.
    const QString hash = HashUserPassword(password);
    gCompanyDb.exec(QStringLiteral("INSERT INTO Users (UserID, UserName, UserFullName, UserPosition, Password,"
                                   " Password1, OT1) VALUES (?,?,?,?,?,?,'')"),
                    {id, name, name, position, hash, hash});
}

// An invalid out, which is the default, is stored as NULL and not as an empty text, leaving a
// login without a logout time.
void UsersTest::AddLogin(qint64 loginNo, qint64 userId, const QDateTime &in, const QDateTime &out)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Login (LoginNo, UserID, LoginDateTime, LogOut) VALUES (?,?,?,?)"),
                    {loginNo, userId, DbValue::toIsoDateTime(in),
                     out.isValid() ? QVariant(DbValue::toIsoDateTime(out)) : QVariant()});
}

// The voucher id is written twice, as a number in VoucherID and as text in OT2. VchNo is left
// unset, and the time is the same for all rows, so rows of one day can't be told apart by it.
void UsersTest::AddTimeLine(qint64 loginNo, qint64 userId, const QString &userName, const QDate &date,
                            const QString &type, const QString &action, qint64 voucherId,
                            const QString &amount, const QString &description, const QString &computer)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO TimeLine (LoginNo, UserID, UserName, EntryDate, EntryTime,"
                                   " TransactionType, ActionTaken, VoucherID, OT2, Description, TotalAmount, OT1)"
                                   " VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {loginNo, userId, userName, DbValue::toIsoDate(date), QStringLiteral("10:15:00"), type,
                     action, voucherId, QString::number(voucherId), description, amount, computer});
}

// sendEvent delivers at once, so the widget's handlers have finished when this returns. The widget
// must outlive the press, because the release is sent to the same pointer.
void ClickWidget(QWidget *widget)
{
    const QPointF local(2, 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The release names the left button as its cause but reports no button held, since by then
        // it is up.
        QMouseEvent e(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
}
