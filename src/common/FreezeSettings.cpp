/*
 * Reads and writes the freeze switches and dates kept in FinancialYear, and mirrors the four dates
 * in globals. Both writers take the same path: update inside a transaction, refuse when no row
 * changed, commit, and only then assign the globals, so a throw on the way leaves those untouched.
 * Reading runs through the rows in turn and the last one wins. The two opening switches have no
 * global here; they are read from the database at each call.
 */
#include "common/FreezeSettings.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"

namespace FreezeSettings {

namespace {

// NULL, empty text and anything but a Y count as off. Case and surrounding blanks don't matter, so
// " y " is on.
bool freezeSwitchOn(const QVariant &v)
{
    return v.toString().trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
}

QString freezeSwitchText(bool on)
{
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// The column name goes into the SQL text itself, since a name can't be a bound value, so pass only
// fixed names such as OT2. A table without rows gives false.
bool openingSwitchOn(const Db &db, const char *column)
{
    try {
        QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM FinancialYear").arg(QLatin1String(column)));
        bool on = false;
        while (q.next())
            on = freezeSwitchOn(q.value(0));
        return on;
    } catch (const std::exception &) {
        return false;
    }
}

// A freeze lives in the year's row: without one nothing would be stored and
// the freeze would hold only until the program closes, so it is refused.
void requireYearRow(qint64 changed)
{
    if (changed == 0)
        throw DbError(0, NoYearRowRefusal());
}

}  // namespace

QString NoYearRowRefusal()
{
    return QStringLiteral("The freeze was not stored: this company has no financial year row to keep it in. "
                          "Open the company's financial year settings (or restore the company) and try again.");
}

Row Read(const Db &db)
{
    Row r;
    // The reads below go by position in this list, where the OT and OD numbers don't run in step:
    // OT4 pairs with OD2, OT5 with OD3 and OT6 with OD4.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT OT1, OD1, OT2, OT3, OT4, OD2, OT5, OD3, OT6, OD4, EndDate FROM FinancialYear"));
    while (q.next()) {
        const QDate end = DbValue::fromStoredDate(q.value(10));
        auto date = [&](int i) {
            const QDate d = DbValue::fromStoredDate(q.value(i));
            return d.isValid() ? d : end;
        };
        r.sale = freezeSwitchOn(q.value(0));
        r.saleDate = date(1);
        r.accounts = freezeSwitchOn(q.value(2));
        r.items = freezeSwitchOn(q.value(3));
        r.payment = freezeSwitchOn(q.value(4));
        r.paymentDate = date(5);
        r.bank = freezeSwitchOn(q.value(6));
        r.bankDate = date(7);
        r.journal = freezeSwitchOn(q.value(8));
        r.journalDate = date(9);
    }
    return r;
}

void Apply(const Db &db, const Row &row)
{
    {
        DbTransaction tx(db);
        // A date is written only with its switch on: switching a kind off
        // keeps the date it had.
        requireYearRow(db.exec(QStringLiteral(
                    "UPDATE FinancialYear SET OT1 = ?, OD1 = CASE WHEN ? THEN ? ELSE OD1 END, "
                    "OT4 = ?, OD2 = CASE WHEN ? THEN ? ELSE OD2 END, "
                    "OT5 = ?, OD3 = CASE WHEN ? THEN ? ELSE OD3 END, "
                    "OT6 = ?, OD4 = CASE WHEN ? THEN ? ELSE OD4 END, OT2 = ?, OT3 = ?"),
                {freezeSwitchText(row.sale), row.sale, DbValue::isoDate(row.saleDate),
                 freezeSwitchText(row.payment), row.payment, DbValue::isoDate(row.paymentDate),
                 freezeSwitchText(row.bank), row.bank, DbValue::isoDate(row.bankDate),
                 freezeSwitchText(row.journal), row.journal, DbValue::isoDate(row.journalDate),
                 freezeSwitchText(row.accounts), freezeSwitchText(row.items)}));
        tx.commit();
    }
    // Switching a kind off clears its global although the row keeps the date, so no freeze is in
    // force while a later Read still gives the old date.
    gFreezeSaleDate = row.sale ? row.saleDate : QDate();
    gFreezePaymentDate = row.payment ? row.paymentDate : QDate();
    gFreezeBankDate = row.bank ? row.bankDate : QDate();
    gFreezeJournalDate = row.journal ? row.journalDate : QDate();
}

void FreezeSalesUpTo(const Db &db, const QDate &date)
{
    {
        DbTransaction tx(db);
        // Without a WHERE this reaches every row, so whichever row Read ends on carries the
        // freeze.
        requireYearRow(db.exec(QStringLiteral("UPDATE FinancialYear SET OT1 = 'Y', OD1 = ?"), {DbValue::isoDate(date)}));
        tx.commit();
    }
    gFreezeSaleDate = date;
}

bool AccountOpeningsFrozen(const Db &db)
{
    return openingSwitchOn(db, "OT2");
}

bool ItemOpeningsFrozen(const Db &db)
{
    return openingSwitchOn(db, "OT3");
}

QString AccountOpeningsRefusal()
{
    return QStringLiteral("Opening Balances of Accounts are Frozen\n\nGo To Help---->Freeze Data to change them");
}

QString ItemOpeningsRefusal()
{
    return QStringLiteral("Opening Stock of Items is Frozen\n\nGo To Help---->Freeze Data to change it");
}

}  // namespace FreezeSettings
