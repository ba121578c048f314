#include "orders/OrderSummaryData.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"

namespace OrderSummary {

QList<ItemRow> LoadItems(const Db &db, const QDate &from, const QDate &to)
{
    const QVariant f = DbValue::isoDate(from), t = DbValue::isoDate(to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT it.ItemID, coalesce(it.ItemName, ''), "
                       "(SELECT coalesce(sum(n.Qty), 0) FROM Inventory n WHERE n.ItemId = it.ItemID "
                       "AND n.EntryDate >= ? AND n.EntryDate <= ? AND n.TransactionType = 'Order' AND n.SaltName = 'O') "
                       "FROM Items it WHERE it.SrNo = 'Y' AND EXISTS (SELECT 1 FROM Inventory m WHERE m.ItemId = it.ItemID "
                       "AND m.EntryDate >= ? AND m.EntryDate <= ?) ORDER BY it.ItemName, it.ItemID"),
        {f, t, f, t});
    QList<ItemRow> out;
    while (q.next()) {
        const QString opening, booked = PlainNumber(Round15(q.value(2).toDouble())), delivered;
        // Balance = opening + booked - delivered; opening and delivered carry no figures.
        const QString balance = PlainNumber(Round15(Val(opening) + Val(booked) - Val(delivered)));
        out << ItemRow{QString::number(q.value(0).toLongLong()), q.value(1).toString(), opening, booked, delivered, balance};
    }
    return out;
}

std::array<QString, 4> Totals(const QList<ItemRow> &rows)
{
    std::array<double, 4> sums{};
    for (const ItemRow &r : rows)
        for (int c = 0; c < 4; ++c)
            sums[c] = Round15(sums[c] + Val(r.value(c + 2)));
    std::array<QString, 4> out;
    for (int c = 0; c < 4; ++c)
        out[c] = PlainNumber(sums[c]);
    return out;
}

QList<QStringList> LoadBookings(const Db &db, const QDate &from, const QDate &to)
{
    const QVariantList period{DbValue::isoDate(from), DbValue::isoDate(to)};
    QSqlQuery lines = db.query(QStringLiteral("SELECT count(VoucherID), coalesce(sum(Qty), 0) FROM Inventory "
                                              "WHERE EntryDate >= ? AND EntryDate <= ? AND TransactionType = 'Order' "
                                              "AND SaltName = 'O'"),
                               period);
    QString count = QStringLiteral("0"), qty = QStringLiteral("0");
    if (lines.next()) {
        count = QString::number(lines.value(0).toLongLong());
        qty = PlainNumber(Round15(lines.value(1).toDouble()));
    }
    const double advance =
        db.scalar(QStringLiteral("SELECT coalesce(sum(CommittedAmt), 0) FROM Voucher WHERE EntryDate >= ? AND EntryDate <= ? "
                                 "AND TransactionType = 'Order'"),
                  period)
            .toDouble();
    const QStringList rule{QString(41, QLatin1Char('-')), QString(20, QLatin1Char('-'))};
    return {
        {QStringLiteral("No. of Bookings"), count},
        {QStringLiteral("Total Booking Qty"), qty},
        {QStringLiteral("Advance Recd. @ Booking"), Format2(advance)},
        rule,
        {QStringLiteral("No. of Deliveries"), QString()},
        {QStringLiteral("Total Delivery Qty"), QString()},
        rule,
    };
}

}  // namespace OrderSummary
