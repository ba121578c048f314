/*
 * Turns values from the company books and the catalog into short display texts. The two database
 * readers return empty text when there is nothing to tell, and StatusLine joins whatever texts it
 * is handed.
 */
#include "app/HomePanelText.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include "common/Db.h"

namespace HomePanelText {

QString GeneralDate(const QDateTime &dt)
{
    if (!dt.isValid())
        return {};
    // English month names and AM/PM marks, whatever the system's language: 14:05 on 5 March 2024
    // gives "05-Mar-24 02:05:00 PM".
    const QLocale en(QLocale::English);
    QString s = en.toString(dt.date(), QStringLiteral("dd-MMM-yy"));
    if (dt.time() != QTime(0, 0))
        s += QLatin1Char(' ') + en.toString(dt.time(), QStringLiteral("hh:mm:ss AP"));
    return s;
}

QString maxdaterecord(const Db &company)
{
    QSqlQuery q = company.query(
        QStringLiteral("SELECT max(EntryDate), count(VoucherID) FROM Voucher WHERE coalesce(EntryDate,'') <> ''"));
    // An aggregate query yields a row even from an empty table, so the count is what tells whether
    // any voucher has a date.
    if (!q.next() || q.value(1).toLongLong() == 0)
        return {};
    // Counted again without the date condition: with 10 vouchers of which 8 are dated, the text
    // shows 10.
    const qint64 all = company.scalar(QStringLiteral("SELECT count(VoucherID) FROM Voucher")).toLongLong();
    const QDate last = DbValue::fromStoredDate(q.value(0));
    return QStringLiteral(",Entry Upto : ") + last.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(',') +
           QString::number(all);
}

QString GetBackupDetails(const Db &catalog)
{
    QSqlQuery q = catalog.query(QStringLiteral("SELECT OD1 FROM Path ORDER BY rowid LIMIT 1"));
    if (!q.next() || q.value(0).toString().isEmpty())
        return {};
    return GeneralDate(DbValue::fromStoredDateTime(q.value(0)));
}

QString StatusLine(const QString &backupText, const QString &entryText)
{
    const QString five(5, QLatin1Char(' '));
    return QStringLiteral("|") + five + QStringLiteral("Last Bkp: ") + backupText + five + QStringLiteral("|") + five +
           entryText;
}

}  // namespace HomePanelText
