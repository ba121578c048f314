/*
 * Builds the daily stock rows as display text and hands them to the print pipeline. Load joins
 * each matching item to its Inventory sums split at the from date, does the last arithmetic in C++
 * and emits cells in the order of enum Column. Headings follows the same order and Stage reads the
 * cells back by it, so the three must change together. Stage does not query stock again: it prints
 * the rows and period the caller passes.
 */
#include "stock/DailyStock.h"

#include <QtSql/QSqlQuery>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace DailyStock {

namespace DailyStockImpl {
// A NULL sum counts as 0; this is the normal case for an item with no movement in a bucket, or
// none at all, since the join then yields NULLs.
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}
}  // namespace DailyStockImpl

QStringList SearchEntries()
{
    return {QStringLiteral("ItemName"), QStringLiteral("ItemCompanyName")};
}

QStringList Headings()
{
    return {QStringLiteral("ID"),        QStringLiteral("Item Name"), QStringLiteral("Company"),
            QStringLiteral("Opening Bal."), QStringLiteral("Purchases"), QStringLiteral("Sales"),
            QStringLiteral("Closing Balance")};
}

// With a period from 1 April, a +20 line of 31 March goes into op, a +5 line of 1 April into inQty
// and a -3 line into outQty as a positive 3.
Result Load(const Db &db, const Request &r)
{
    using namespace DailyStockImpl;
    Result out;
    out.from = r.from;
    out.to = r.to;
    const QString fromIso = DbValue::toIsoDate(r.from);
    // Values bind by position: the three from dates serve the CASE branches, then comes whatever
    // the date bound adds, and last the search pattern of the outer WHERE. Reordering these steps
    // would bind values to the wrong placeholders.
    QVariantList params{fromIso, fromIso, fromIso};
    const QString upTo = StockDateBound::OnOrBefore(r.to).sqlCondition(QStringLiteral("EntryDate"), &params);
    QString where = QStringLiteral("1");
    if (!r.text.isEmpty()) {
        // The column comes from the fixed entries; a missing value never matches.
        const QString column = r.searchBy == QLatin1String("ItemCompanyName") ? QStringLiteral("i.ItemCompanyName")
                                                                                : QStringLiteral("i.ItemName");
        where = QStringLiteral("%1 IS NOT NULL AND ACCESSLIKE(?, %1)").arg(column);
        params << r.text + QLatin1Char('*');
    }
    // The master's opening counts through its conversion factor, an empty
    // or 0 factor counting 1.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT i.ItemID, coalesce(i.ItemName,''), coalesce(i.ItemGroupName,''), "
                       "coalesce(i.OpStock,0) * coalesce(nullif(i.ConversionFactor,0),1), m.op, m.inQty, m.outQty "
                       "FROM Items i LEFT JOIN (SELECT ItemId, "
                       "sum(CASE WHEN EntryDate < ? THEN RDFRate END) AS op, "
                       "sum(CASE WHEN EntryDate >= ? AND RDFRate > 0 THEN RDFRate END) AS inQty, "
                       "sum(CASE WHEN EntryDate >= ? AND RDFRate < 0 THEN -RDFRate END) AS outQty "
                       "FROM Inventory WHERE 1 = 1%2 GROUP BY ItemId) m ON m.ItemId = i.ItemID "
                       "WHERE %1 ORDER BY i.ItemName, i.ItemID")
            .arg(where, upTo),
        params);
    while (q.next()) {
        const double opening = Round15(num(q.value(3)) + num(q.value(4)));
        // The closing takes the period's figures as shown.
        const double in = Round2(num(q.value(5))), outQty = Round2(num(q.value(6)));
        // With opening 10, in 5 and out 3 the closing cell reads 12.00.
        out.rows << QStringList{QString::number(q.value(0).toLongLong()),
                                q.value(1).toString(),
                                q.value(2).toString(),
                                Format2(opening),
                                Format2(in),
                                Format2(outQty),
                                Format2(Round15(opening + in - outQty))};
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &r : rows) {
        ReportPrintPipeline::StageRow s;
        // QStringList::value gives an empty string for a missing cell, so a short row stages
        // blanks instead of failing.
        s.values = {{QStringLiteral("t1"), r.value(ColName)},     {QStringLiteral("t2"), r.value(ColGroup)},
                    {QStringLiteral("t3"), r.value(ColOpening)},  {QStringLiteral("t4"), r.value(ColPurchases)},
                    {QStringLiteral("T5"), r.value(ColSales)},    {QStringLiteral("T6"), PlainNumber(Val(r.value(ColClosing)))},
                    {QStringLiteral("T15"), QString()}};
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = QString();
    h.period = QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace DailyStock
