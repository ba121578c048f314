/*
 * Gives the sale lines of a period in two shapes: a list with one row per item, and a grid of
 * items against sale days. Both pair the condition kSaleLines with the two bounds from period. The
 * list's totals and print rows are worked out from its formatted text without another query. The
 * grid is built in a fixed order, day columns, item rows, then sums, because the last step places
 * each sum through lookups filled by the first two.
 */
#include "stock/SaleAnalysisItems.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <algorithm>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace SaleAnalysisItemsParts {

// The sale lines of a period: ISO dates, the end bound "before the day
// after", so a stored time never drops a day.
const QString kSaleLines = QStringLiteral("TransactionType = 'Sale' AND EntryDate >= ? AND EntryDate < ?");

QVariantList period(const QDate &from, const QDate &to)
{
    return {DbValue::toIsoDate(from), DbValue::toIsoDate(to.addDays(1))};
}

}  // namespace SaleAnalysisItemsParts

namespace SaleAnalysis {

QList<ItemSaleRow> ItemWiseSale(const Db &db, const ItemSaleRequest &r)
{
    using namespace SaleAnalysisItemsParts;
    // The period's bounds come first in params because the inner select, which holds their
    // placeholders, stands before the name conditions in the SQL text.
    QVariantList params = period(r.from, r.to);
    QString where;
    if (!r.itemPrefix.isEmpty()) {
        where += QStringLiteral(" AND ACCESSLIKE(?, i.ItemName)");
        params << DbPattern::prefix(r.itemPrefix);
    }
    if (!r.groupPrefix.isEmpty()) {
        where += QStringLiteral(" AND ACCESSLIKE(?, i.ItemGroupName)");
        params << DbPattern::prefix(r.groupPrefix);
    }
    // Lines are summed per item before the join, so the name conditions only pick among finished
    // sums. The join drops lines whose ItemId has no row in Items. The constant 1 = 1 lets each
    // optional condition begin with AND.
    QSqlQuery q = db.query(QStringLiteral("SELECT i.ItemID, i.ItemName, i.ItemGroupName, i.PrimaryUnitName, s.q, s.v "
                                          "FROM (SELECT ItemId, sum(Qty) AS q, sum(BasicAmount) AS v FROM Inventory "
                                          "WHERE %1 GROUP BY ItemId) s JOIN Items i ON i.ItemID = s.ItemId "
                                          "WHERE 1 = 1%2 ORDER BY i.ItemName, i.ItemID")
                               .arg(kSaleLines, where),
                           params);
    // Query columns 4 and 3 change places below because ItemSaleRow holds the quantity before the
    // unit. A null sum reads as 0.
    QList<ItemSaleRow> rows;
    while (q.next())
        rows << ItemSaleRow{q.value(0).toString(),        q.value(1).toString(),
                            q.value(2).toString(),        PlainNumber(Round15(q.value(4).toDouble())),
                            q.value(3).toString(),        Format2(q.value(5).toDouble())};
    return rows;
}

ItemSaleTotals ItemWiseSaleTotals(const QList<ItemSaleRow> &rows)
{
    ItemSaleTotals t;
    double qty = 0, value = 0;
    for (const ItemSaleRow &r : rows) {
        // Quantities may have more than two decimals, so Round2 would not do here: 1.125 and 2
        // make 3.125.
        qty = Round15(qty + Val(r.qty));
        // The amount box reads back its own "0.00" text before each addition.
        value = Round2(value + Val(r.value));
        t.qty = PlainNumber(qty);
        t.value = Format2(value);
    }
    return t;
}

QString ItemSalePeriodText(const QDate &from, const QDate &to)
{
    return QStringLiteral("From Date : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
}

QList<ReportPrintPipeline::StageRow> ItemSalePrintRows(const QList<ItemSaleRow> &rows)
{
    // Positions are sorted instead of rows, because N1 needs each row's place in the list. If the
    // groups in list order are Tea, Rice, tea, the rows are written as 2, 1, 3 with those numbers
    // in N1. The sort must be stable to keep list order within a group.
    QList<qsizetype> order(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        order[i] = i;
    // Group names compare as the database compares them: letter case aside.
    std::stable_sort(order.begin(), order.end(), [&rows](qsizetype a, qsizetype b) {
        return rows.at(a).group.compare(rows.at(b).group, Qt::CaseInsensitive) < 0;
    });
    QList<ReportPrintPipeline::StageRow> out;
    for (qsizetype i : order) {
        const ItemSaleRow &r = rows.at(i);
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(r.name)) << qMakePair(QStringLiteral("t2"), QVariant(r.group))
                 << qMakePair(QStringLiteral("t3"), QVariant(r.unit)) << qMakePair(QStringLiteral("N2"), QVariant(Val(r.qty)))
                 << qMakePair(QStringLiteral("N3"), QVariant(Val(r.value)))
                 << qMakePair(QStringLiteral("N1"), QVariant(qint64(i + 1)));
        out << s;
    }
    return out;
}

void StageItemSalePrint(const Db &catalog, const Db &company, const QList<ItemSaleRow> &rows, const QDate &from,
                        const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = kItemSaleHeading;
    head.period = ItemSalePeriodText(from, to);
    ReportPrintPipeline::Stage(catalog, &company, ItemSalePrintRows(rows), head);
}

DateItemGrid DateWiseItemSale(const Db &db, const QDate &from, const QDate &to, bool altQty)
{
    using namespace SaleAnalysisItemsParts;
    DateItemGrid g;
    const QVariantList p = period(from, to);
    QHash<QDate, int> column;
    QSqlQuery d = db.query(QStringLiteral("SELECT EntryDate FROM Voucher WHERE %1 GROUP BY EntryDate ORDER BY EntryDate")
                               .arg(kSaleLines),
                           p);
    while (d.next()) {
        const QDate day = DbValue::fromStoredDate(d.value(0));
        // A day stored both with and without a time comes back as two groups; the first makes the
        // column and the second is skipped.
        if (!day.isValid() || column.contains(day))
            continue;
        // The size before the append is the new column's index, so the insert has to come first.
        column.insert(day, int(g.dates.size()));
        g.dates << day;
    }

    QHash<qint64, qsizetype> rowOf;
    QSqlQuery i = db.query(QStringLiteral("SELECT ItemID, ItemName FROM Items WHERE ItemID IN "
                                          "(SELECT ItemId FROM Inventory WHERE %1) ORDER BY ItemName, ItemID")
                               .arg(kSaleLines),
                           p);
    // Made once the dates are final, so every row has a cell for each column and the sums below
    // can index cells directly.
    const QStringList emptyCells(g.dates.size());
    while (i.next()) {
        DateItemRow r;
        r.itemId = i.value(0).toLongLong();
        r.name = i.value(1).toString();
        r.cells = emptyCells;
        rowOf.insert(r.itemId, g.rows.size());
        g.rows << r;
    }

    QList<double> totals(g.rows.size(), 0.0);
    QHash<QString, int> columnOfStored;  // stored date text -> column (-1: no sale voucher that day)
    QSqlQuery c = db.query(QStringLiteral("SELECT ItemId, EntryDate, sum(%1) FROM Inventory WHERE %2 "
                                          "GROUP BY ItemId, EntryDate")
                               .arg(altQty ? QStringLiteral("AltQty") : QStringLiteral("Qty"), kSaleLines),
                           p);
    while (c.next()) {
        const auto row = rowOf.constFind(c.value(0).toLongLong());
        if (row == rowOf.constEnd() || c.value(2).isNull())
            continue;  // no item of that id, or no quantity on the day
        // The same date text recurs for many items, so it is parsed once and its column, or -1, is
        // remembered.
        const QString stored = c.value(1).toString();
        auto col = columnOfStored.constFind(stored);
        if (col == columnOfStored.constEnd())
            col = columnOfStored.insert(stored, column.value(DbValue::fromStoredDate(c.value(1)), -1));
        if (*col < 0)
            continue;  // a day without a sale voucher has no column
        const double v = c.value(2).toDouble();
        DateItemRow &r = g.rows[*row];
        // Two stored forms of one day add into the one cell.
        const double cell = r.cells[*col].isEmpty() ? v : Round15(Val(r.cells[*col]) + v);
        // A sum of 0 is written as a number, which keeps it distinct from the empty cell of a day
        // without a quantity. Sums of 3 and 1.5 for two forms of one day leave 4.5.
        r.cells[*col] = PlainNumber(Round15(cell));
        // Reached only for sums that have a column, so the total matches the cells shown.
        totals[*row] = Round15(totals[*row] + v);
    }
    for (qsizetype k = 0; k < g.rows.size(); ++k)
        g.rows[k].total = PlainNumber(totals[k]);
    return g;
}

QString DateColumnCaption(const QDate &date)
{
    // The caption has no year; code that needs the full day has to take it from the grid's dates.
    return date.toString(QStringLiteral("dd-MM"));
}

}  // namespace SaleAnalysis
