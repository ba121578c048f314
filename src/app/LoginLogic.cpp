/*
 * Reads and writes the login records of a company database and fills the program's globals from
 * it. A login runs from FindUser through PasswordMatches to AppendLoginRow, whose returned number
 * WriteLogOut later needs to find the same row. The Load functions copy database rows into shared
 * globals, and LoadCompanyGlobals has to come before FirstOpenNotice, which uses the state code it
 * sets.
 */
#include "app/LoginLogic.h"

#include "company/modCompanyInfo.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/UserPassword.h"
#include "common/globals.h"
#include "gst/InputTaxPosted.h"

namespace LoginLogic {

namespace {
// Gives empty text for a column the table lacks, so books with fewer columns can still be loaded.
QString textOf(const QSqlQuery &q, const char *column)
{
    const int i = q.record().indexOf(QLatin1String(column));
    return i < 0 ? QString() : q.value(i).toString();
}
}  // namespace

std::optional<UserRow> FindUser(const Db &company, const QString &typedName)
{
    // SQLite's trim strips only spaces unless told otherwise, so tab, line feed and carriage
    // return are listed to come closer to trimmed() on the typed name. Both names pass through the
    // database's own upper(), so they are folded alike. A null name counts as empty.
    QSqlQuery q = company.query(
        QStringLiteral("SELECT UserID, UserName, UserPosition, Password, Password1, OT1 FROM Users "
                       "WHERE upper(trim(coalesce(UserName,''), char(32, 9, 10, 13))) = upper(?) ORDER BY rowid"),
        {typedName.trimmed()});
    if (!q.next())
        return std::nullopt;
    UserRow u;
    u.userId = q.value(0).toLongLong();
    u.userName = q.value(1).toString();
    u.position = q.value(2).toString();
    u.password = q.value(3).toString();
    u.password1 = q.value(4).toString();
    u.code = q.value(5).toString();
    return u;
}

bool PasswordMatches(const UserRow &user, const QString &typed)
{
    // An empty stored copy is not a password: a user whose second copy was
    // never written must not be let in with an empty box. A user without
    // any password is let in with an empty one.
    if (user.password.isEmpty() && user.password1.isEmpty())
        return typed.isEmpty();
    // Either stored copy is enough, and an empty one is skipped before the check.
    for (const QString &stored : {user.password, user.password1})
        if (!stored.isEmpty() && VerifyUserPassword(stored, typed))
            return true;
    return false;
}

qint64 loginida(const Db &company)
{
    return company.NextIdMaxPlusOne(QStringLiteral("Login"), QStringLiteral("LoginNo"));
}

qint64 AppendLoginRow(const Db &company, qint64 userId, const QDateTime &at)
{
    // The number is the largest one plus 1, so reading it and inserting the row share one
    // transaction; apart, another counter could take the same number in between.
    DbTransaction tx(company);
    const qint64 no = loginida(company);
    company.exec(QStringLiteral("INSERT INTO Login (LoginNo, UserID, LoginDateTime) VALUES (?, ?, ?)"),
                 {no, userId, DbValue::toIsoDateTime(at)});
    tx.commit();
    return no;
}

void WriteLogOut(const Db &company, qint64 loginNo, const QDateTime &at)
{
    // Covers a session that never got a login number and a database already closed at log-out.
    if (loginNo <= 0 || !company.isOpen())
        return;
    company.exec(QStringLiteral("UPDATE Login SET LogOut = ? WHERE LoginNo = ?"),
                 {DbValue::toIsoDateTime(at), loginNo});
}

QString LastLoginLine(const Db &company)
{
    // Newest by number, not by time. The inner join passes over logins whose user is no longer in
    // Users. After AppendLoginRow this would show the login just made, so call it before.
    QSqlQuery q = company.query(QStringLiteral(
        "SELECT l.LoginDateTime, u.UserName, u.UserPosition FROM Login l "
        "JOIN Users u ON u.UserID = l.UserID ORDER BY l.LoginNo DESC LIMIT 1"));
    if (!q.next())
        return {};
    const QDateTime at = DbValue::fromStoredDateTime(q.value(0));
    // A stored time that can't be read as a date is shown as it stands.
    const QString when = at.isValid() ? at.toString(QStringLiteral("dd-MMM-yy hh:mm:ss AP")) : q.value(0).toString();
    return QStringLiteral("Last Login Dt : ") + when + QLatin1Char('\r') + QStringLiteral(" User : ") +
           q.value(1).toString() + QStringLiteral(" Position : ") + q.value(2).toString();
}

// Both position globals start with the same value.
void LoadUserGlobals(const UserRow &u)
{
    gUserID = QString::number(u.userId);
    gUserName = u.userName;
    gUserPosition = u.position;
    gLoginPosition = u.position;
    gUserCode = u.code;
}

void LoadCompanyGlobals(const Db &company)
{
    // All columns are fetched and looked up by name in textOf, because naming an absent column in
    // the query would make it fail.
    QSqlQuery q = company.query(QStringLiteral("SELECT * FROM Company ORDER BY rowid LIMIT 1"));
    // Without a Company row the globals keep what they held before.
    if (!q.next())
        return;
    gCompanyName = textOf(q, "CompanyName");
    gCompanyNameText = gCompanyName;
    gCompanyCity = textOf(q, "City");
    // Several column names don't tell their content: the state code is in SubName, the state name
    // in EnableSED, the ISD code in ADD2, the GSTIN in DutyType and the previous year's path in
    // OM1.
    gCompanyStateCode = textOf(q, "SubName");
    gCompanyStateCodeText = gCompanyStateCode;
    gCompanyStateName = textOf(q, "EnableSED");
    gCompanyCountry = textOf(q, "Country");
    gCompanyISDCode = textOf(q, "ADD2");
    gCompanyGSTIN = textOf(q, "DutyType");
    gPrevYearPath = textOf(q, "OM1");
}

void LoadMailSender(const Db &company, const Db &dbInfo)
{
    QSqlQuery q = company.query(QStringLiteral("SELECT email, OT3 FROM Company ORDER BY rowid LIMIT 1"));
    if (q.next()) {
        gMailUser = q.value(0).toString();
        // Company information keeps the mail password encrypted.
        gMailPassword = CompanyInfo::Unprotect(q.value(1).toString());
    }
    // The company's own mailbox wins. When its address is empty, the program-wide mailbox replaces
    // user and password together, so the two come from the same source.
    if (!gMailUser.isEmpty())
        return;
    ReadProgramMailbox(dbInfo, &gMailUser, &gMailPassword);
}

bool ReadProgramMailbox(const Db &dbInfo, QString *user, QString *password)
{
    if (!dbInfo.isOpen())
        return false;
    try {
        QSqlQuery p = dbInfo.query(QStringLiteral("SELECT OT2, OT3 FROM Path ORDER BY rowid LIMIT 1"));
        if (p.next()) {
            *user = p.value(0).toString();
            // Company information writes the program-wide password protected too.
            *password = CompanyInfo::Unprotect(p.value(1).toString());
            return true;
        }
    } catch (const DbError &) {
    }
    // A database error ends here too, and the caller sees it as no mailbox.
    return false;
}

QString FirstOpenNotice(const Db &company)
{
    if (company.schemaVersion() >= kToldLayout)
        return {};
    // Built before the mark is written: if reading the bills throws, the books stay unmarked and
    // the next login tries again.
    const QString notice = InputTaxPosted::Notice(InputTaxPosted::BillsPostedOtherwise(company),
                                                  InputTaxPosted::BillsWithoutReverseChargeTax(company, gCompanyStateCode));
    try {
        company.setSchemaVersion(kToldLayout);
    } catch (const DbError &) {
    }
    return notice;
}

}  // namespace LoginLogic
