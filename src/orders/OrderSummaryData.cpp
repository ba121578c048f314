/*
 * Reads a period's order bookings with three queries and hands the figures back as display text.
 * LoadItems builds six-column rows, and Totals later parses those same rows back with Val, so the
 * column order and the plain number format tie the two together. LoadBookings does not build on
 * the item rows: its quantity covers every stitching order line of the period, including lines
 * whose item LoadItems leaves out.
 */
#include "orders/OrderSummaryData.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace OrderSummary {

QList<ItemRow> LoadItems(const Db &db, const QDate &from, const QDate &to)
{
    // The period is built twice because the condition text carries the table alias: n inside the
    // sum, m inside the EXISTS test. Their values are joined in the order the conditions stand in
    // the SQL, booked first.
    const Balance::DaySpan booked = Balance::DaysOf(QStringLiteral("n.EntryDate"), from, to);
    const Balance::DaySpan moved = Balance::DaysOf(QStringLiteral("m.EntryDate"), from, to);
    // Each item's booked pieces are read through its own lines of the
    // period (item and date, the stock reports' index); the kind is tested on
    // them, never sought (+), or a file without the engine's statistics may
    // walk every order line of the period once for each item.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT it.ItemID, coalesce(it.ItemName, ''), "
                       "(SELECT coalesce(sum(n.Qty), 0) FROM Inventory n WHERE n.ItemId = it.ItemID "
                       "AND %1 AND +n.TransactionType = 'Order' AND n.SaltName = 'O') "
                       "FROM Items it WHERE it.SrNo = 'Y' AND EXISTS (SELECT 1 FROM Inventory m WHERE m.ItemId = it.ItemID "
                       "AND %2) ORDER BY it.ItemName, it.ItemID")
            .arg(booked.condition, moved.condition),
        booked.values + moved.values);
    QList<ItemRow> out;
    while (q.next()) {
        // Only booked gets a value here. The name hides the DaySpan of the outer scope, which the
        // query has already used.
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
    // The offset of 2 skips the id and the name, so sums[0] is column 2 and sums[3] is the balance
    // in column 5.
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
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    const QVariantList &period = days.values;
    // This counts lines, not orders: an order with three stitching lines adds 3. A sum over no
    // rows is NULL, hence the coalesce.
    QSqlQuery lines = db.query(QStringLiteral("SELECT count(VoucherID), coalesce(sum(Qty), 0) FROM Inventory "
                                              "WHERE %1 AND TransactionType = 'Order' "
                                              "AND SaltName = 'O'")
                                   .arg(days.condition),
                               period);
    QString count = QStringLiteral("0"), qty = QStringLiteral("0");
    if (lines.next()) {
        count = QString::number(lines.value(0).toLongLong());
        qty = PlainNumber(Round15(lines.value(1).toDouble()));
    }
    // The advance is summed per voucher without a stitching test, so an order with no stitching
    // line still adds its advance here.
    const double advance =
        db.scalar(QStringLiteral("SELECT coalesce(sum(CommittedAmt), 0) FROM Voucher WHERE %1 "
                                 "AND TransactionType = 'Order'")
                      .arg(days.condition),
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
