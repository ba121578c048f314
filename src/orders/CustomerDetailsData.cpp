#include "orders/CustomerDetailsData.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "orders/TryRegisterData.h"

namespace CustomerDetails {

namespace customer_details_data {

QString storedDateText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? FormatShortDate(d) : v.toString();
}

}  // namespace customer_details_data

QList<Customer> Lookup(const Db &db, const QString &text)
{
    const QString pattern = DbPattern::likeLiteral(text) + QLatin1Char('%');
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName, ''), coalesce(mobile, '') FROM Account "
                                          "WHERE AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup "
                                          "WHERE AccountsGroupID IN (16, 17) OR UnderGroupID IN (16, 17)) "
                                          "AND (AccountName LIKE ? ESCAPE '\\' OR mobile LIKE ? ESCAPE '\\') "
                                          "ORDER BY AccountName, AccountID"),
                           {pattern, pattern});
    QList<Customer> out;
    while (q.next())
        out << Customer{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return out;
}

std::optional<qint64> ExactAccountId(const Db &db, const QString &name)
{
    const QVariant id = db.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? ORDER BY AccountID LIMIT 1"),
                                  {name});
    if (!id.isValid())
        return std::nullopt;
    return id.isNull() ? 0 : id.toLongLong();
}

QList<OrderRow> Orders(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, EntryDate, coalesce(PurchaseBillNo, ''), TotalAmount FROM Voucher "
                                          "WHERE TransactionType = 'Order' AND PartyID = ? "
                                          "ORDER BY EntryDate DESC, VchNo DESC, VoucherID DESC"),
                           {accountId});
    QList<OrderRow> out;
    while (q.next()) {
        OrderRow r;
        r.voucherId = q.value(0).toLongLong();
        const QDate d = DbValue::fromStoredDate(q.value(1));
        r.columns << QString::number(r.voucherId) << (d.isValid() ? FormatDMY(d) : QString()) << q.value(2).toString()
                  << Format2(q.value(3).isNull() ? 0.0 : q.value(3).toDouble());
        out << r;
    }
    return out;
}

QStringList Profile(const Db &db, qint64 accountId)
{
    using namespace customer_details_data;
    QStringList lines;
    QSqlQuery a = db.query(QStringLiteral("SELECT AccountName, City, mobile, phone, OT21, Birthday, Anniversary FROM Account "
                                          "WHERE AccountID = ?"),
                           {accountId});
    if (a.next()) {
        static const char *const captions[5] = {"Name : ", "City : ", "Mobile : ", "Phone : ", "GST No : "};
        for (int i = 0; i < 5; ++i)
            lines << QString::fromLatin1(captions[i]) + a.value(i).toString();
        lines << QStringLiteral("Birthday : ") + storedDateText(a.value(5))
              << QStringLiteral("Anniversary : ") + storedDateText(a.value(6));
    }
    lines << QString(64, QLatin1Char('-'));
    QSqlQuery last = db.query(QStringLiteral("SELECT EntryDate, coalesce(PurchaseBillNo, '') FROM Voucher "
                                             "WHERE TransactionType = 'Order' AND PartyID = ? "
                                             "ORDER BY EntryDate DESC, VchNo DESC, VoucherID DESC LIMIT 1"),
                              {accountId});
    if (last.next()) {
        const QDate d = DbValue::fromStoredDate(last.value(0));
        lines << QStringLiteral("Last Order Dt : ") + (d.isValid() ? d.toString(QStringLiteral("dd-MM")) : QString()) +
                     QStringLiteral(", Ordr No. : ") + last.value(1).toString();
    }
    const qint64 visits = db.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE PartyID = ?"), {accountId}).toLongLong();
    lines << QStringLiteral("Total Visit : ") + QString::number(visits);
    return lines;
}

QList<LineRow> StitchLines(const Db &db, qint64 voucherId)
{
    // The register's stitching lines, shown here with their kind after the name.
    QList<LineRow> out;
    for (const TryRegister::LineRow &l : TryRegister::LoadStitchLines(db, voucherId)) {
        LineRow r{l.voucherId, l.itemId, l.transactionId, {}};
        r.columns << l.columns[0] << l.columns[1] << l.columns[2] + QStringLiteral(" (O)") << l.columns[3] << l.columns[4]
                  << l.columns[5] << l.columns[10];
        out << r;
    }
    return out;
}

QList<Photo> Photos(const Db &db, qint64 voucherId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(OT1, ''), coalesce(OM1, '') FROM Barcode WHERE ItemID = ? ORDER BY rowid"),
                           {voucherId});
    QList<Photo> out;
    while (q.next())
        out << Photo{QString::number(out.size() + 1), q.value(0).toString(), q.value(1).toString()};
    return out;
}

QString PhotoPath(const QString &storedName)
{
    // Only a bare file name is looked for, and only inside Images/.
    const QString name = storedName.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return QString();
    return ProgramFolder::path(QStringLiteral("Images/") + name);
}

}  // namespace CustomerDetails
