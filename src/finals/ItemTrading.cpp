/*
 * Draws up a trading result per item: opening, purchases, sales, closing stock and profit, as rows
 * of formatted text with a total at the end. Main joins one SQL pass over Items and Inventory with
 * closing values that itemTradingClosing adds up from the batches. FiguresOf and Stage then work
 * from Main's rows, not the database, and tell item rows from the trailing ones by a filled ColId.
 * OpeningValues and PurchaseValues query on their own and ignore the item filters.
 */
#include "finals/ItemTrading.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "printing/ReportPrintPipeline.h"

namespace ItemTrading {

namespace {

// Null is normal here: a CASE without ELSE sums to Null when no entry matches, and the LEFT JOIN
// gives Null for an item without movements.
double itemTradingNum(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Matches from the start of the column. Nothing typed leaves just "%", which lets every non-Null
// value through. The result is meant for a LIKE with a backslash as ESCAPE.
QString itemTradingPrefix(const QString &typed)
{
    return DbPattern::likeLiteral(typed) + QLatin1Char('%');
}

// Every batch's closing value added up per item; the items whose batches
// fail (or whose method is not computed) are marked.
struct ItemClosing {
    // An item may stand in both maps, with the sum of its good batches in value, so failed has to
    // be looked at first.
    QHash<qint64, double> value;
    QHash<qint64, bool> failed;
};

ItemClosing itemTradingClosing(const Db &db, const QDate &to, const QString &method)
{
    ItemClosing c;
    // One valuation object serves the whole loop; only the batch and the method change from call
    // to call.
    const StockValuation all(db, to, QStringLiteral("closing"));
    QSqlQuery q = db.query(QStringLiteral("SELECT BatchID, ItemID FROM Batch"));
    while (q.next()) {
        const qint64 item = q.value(1).toLongLong();
        QString v;
        try {
            v = all.value(q.value(0).toLongLong(), method);
        } catch (const DbError &) {
            c.failed[item] = true;
            continue;
        }
        double d = 0;
        // The valuation comes back as text, and text that is no number fails the item just as a
        // DbError does. One bad batch is enough, since a sum without it would pass for the full
        // stock.
        if (!TryParseNumber(v, &d)) {
            c.failed[item] = true;
            continue;
        }
        c.value[item] = Round15(c.value.value(item) + d);
    }
    return c;
}

}  // namespace

// Position k heads cell k of a row from Main, so the order here and the Column values have to
// change together.
QStringList MainHeadings()
{
    return {QStringLiteral("ID"),          QStringLiteral("Particulars"),   QStringLiteral("OP Qty"),
            QStringLiteral("Op. Stock"),   QStringLiteral("Prch Qty"),      QStringLiteral("Purchase Val."),
            QStringLiteral("Sale Qty"),    QStringLiteral("Sale Val."),     QStringLiteral("Cl. St. Qty"),
            QStringLiteral("Cl Stock Val."), QStringLiteral("Profit /(-) Loss"), QStringLiteral("Price"),
            QStringLiteral("P/L %")};
}

// Profit is measured against sales, not cost: a profit of 200 on sales of 1200 gives 16.67 %.
// Without sales there is nothing to divide by, and the text carries no percent sign.
QString ProfitPercent(double profit, double saleValue)
{
    if (saleValue == 0)
        return QStringLiteral("0.00");
    return Format2(profit * 100 / saleValue) + QStringLiteral(" %");
}

// Items come through an inner join to VatSlab, so one without a slab is left out, as are services;
// one without movements stays, with zeros. The filters coalesce Null columns because Null LIKE '%'
// would drop the item. A Null company name counts as '0' there. The bound values follow the order
// of the question marks: six From dates, the end bound, then five patterns.
MainResult Main(const Db &db, const Request &r, const QString &method)
{
    MainResult out;
    out.from = r.from;
    out.to = r.to;
    out.unvaluedMethod = HasValuationMethod(method) ? QString() : method;
    const QString from = DbValue::toIsoDate(r.from);
    // The end bound is the day after To and is compared with <, so for a To of 31 March an entry
    // carrying a time on that day still counts.
    const QString afterTo = DbValue::toIsoDate(r.to.addDays(1));
    // Period sums and the movements before the period, per item, in one pass.
    QSqlQuery q = db.query(
        QStringLiteral(
            "SELECT i.ItemID, i.ItemName, %1, i.OpStockValue, s.PrchQty, s.PrchVal, s.SaleQty, s.SaleVal, "
            "s.OpQty, s.OpVal FROM Items i JOIN VatSlab v ON v.VatSlabID = i.VatSlabID "
            "LEFT JOIN (SELECT ItemId,"
            " sum(CASE WHEN EntryDate >= ? THEN MarketFeesRate END) AS PrchQty,"
            " sum(CASE WHEN EntryDate >= ? THEN MarketFeesAmt END) AS PrchVal,"
            " sum(CASE WHEN EntryDate >= ? THEN RurevRate END) AS SaleQty,"
            " sum(CASE WHEN EntryDate >= ? THEN RurevAmt END) AS SaleVal,"
            " sum(CASE WHEN EntryDate < ? THEN RDFRate END) AS OpQty,"
            " sum(CASE WHEN EntryDate < ? THEN RDFAmt END) AS OpVal"
            " FROM Inventory WHERE EntryDate < ? GROUP BY ItemId) s ON s.ItemId = i.ItemID "
            "WHERE v.TaxCategory <> 'Services' AND coalesce(i.ItemName,'') LIKE ? ESCAPE '\\' "
            "AND coalesce(i.ItemCompanyName,'0') LIKE ? ESCAPE '\\' AND coalesce(i.ItemGroupName,'') LIKE ? ESCAPE '\\' "
            "AND coalesce(v.VatSlabName,'') LIKE ? ESCAPE '\\' AND coalesce(i.HSNCode,'') LIKE ? ESCAPE '\\' "
            "ORDER BY i.ItemName, i.ItemID")
            .arg(ItemBatches::OpeningQtySql(QStringLiteral("i"))),
        {from, from, from, from, from, from, afterTo, itemTradingPrefix(r.item), itemTradingPrefix(r.company),
         itemTradingPrefix(r.group), itemTradingPrefix(r.taxSlab), itemTradingPrefix(r.hsn)});
    // Covers the batches of all items, whatever the filters say; the loop below picks by item id.
    // An item without batches is in neither map and closes at 0.
    const ItemClosing closing = itemTradingClosing(db, r.to, method);
    double totals[ColProfit + 1] = {};
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        QStringList row(ColumnCount);
        row[ColId] = QString::number(id);
        row[ColName] = q.value(1).toString();
        // Opening as at the From date: the item's own opening quantity plus the net movements
        // before From. The value on the next line is built the same way.
        const double opQty = Round15(itemTradingNum(q.value(2)) + itemTradingNum(q.value(8)));
        const double opValue = Round2(itemTradingNum(q.value(3)) + itemTradingNum(q.value(9)));
        const double prchQty = itemTradingNum(q.value(4));
        const double prchValue = Round2(itemTradingNum(q.value(5)));
        const double saleQty = itemTradingNum(q.value(6));
        const double saleValue = Round2(itemTradingNum(q.value(7)));
        row[ColOpQty] = Format2(opQty);
        row[ColOpStock] = Format2(opValue);
        row[ColPrchQty] = Format2(prchQty);
        row[ColPurchaseVal] = Format2(prchValue);
        row[ColSaleQty] = Format2(saleQty);
        row[ColSaleVal] = Format2(saleValue);
        row[ColClQty] = Format2(Round15(opQty + prchQty - saleQty));
        if (closing.failed.value(id)) {
            // Left empty rather than counted as nothing.
            out.failedItems << row[ColName];
        } else {
            const double cl = Round2(closing.value.value(id));
            // Sales 1200 and closing 300 against opening 400 and purchases 900 give 1500 - 1300 =
            // 200. A negative result is a loss.
            const double profit = Round2((saleValue + cl) - (opValue + prchValue));
            row[ColClVal] = Format2(cl);
            row[ColProfit] = Format2(profit);
            row[ColPercent] = ProfitPercent(profit, saleValue);
        }
        // Adds up the cells as displayed, so the total agrees with the column above it to the last
        // decimal. A failed item still adds its quantities, opening, purchases and sales, but no
        // closing value or profit.
        for (int c = ColOpQty; c <= ColProfit; ++c)
            totals[c] = Round15(totals[c] + Val(row[c]));
        out.rows << row;
    }
    // ColId stays empty in these three rows, which is what keeps them out of FiguresOf and Stage.
    // They are added even when no item matched.
    QStringList dashes(ColumnCount), total(ColumnCount), closingDashes(ColumnCount);
    for (int c = ColName; c <= ColProfit; ++c) {
        dashes[c] = QStringLiteral("-----------");
        closingDashes[c] = c == ColProfit ? QStringLiteral("----------") : QStringLiteral("-----------");
    }
    total[ColName] = QStringLiteral("   Total");
    for (int c = ColOpQty; c <= ColProfit; ++c)
        total[c] = Format2(totals[c]);
    out.rows << dashes << total << closingDashes;
    return out;
}

// The stored opening value alone, without the movements before a period that Main adds to its
// opening stock. Items sharing a name keep separate entries.
Figures OpeningValues(const Db &db)
{
    Figures f;
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemName, OpStockValue FROM Items ORDER BY ItemName, ItemID"));
    while (q.next())
        f << qMakePair(q.value(0).toString(), Format2(itemTradingNum(q.value(1))));
    return f;
}

// Uses only the dates of the request. Sum and date bounds are those of Main's purchase value, but
// services and items outside the filters are listed too.
Figures PurchaseValues(const Db &db, const Request &r)
{
    Figures f;
    QSqlQuery q = db.query(
        QStringLiteral("SELECT i.ItemName, s.v FROM Items i LEFT JOIN (SELECT ItemId, sum(MarketFeesAmt) AS v FROM Inventory "
                       "WHERE EntryDate >= ? AND EntryDate < ? GROUP BY ItemId) s ON s.ItemId = i.ItemID "
                       "ORDER BY i.ItemName, i.ItemID"),
        {DbValue::toIsoDate(r.from), DbValue::toIsoDate(r.to.addDays(1))});
    while (q.next())
        f << qMakePair(q.value(0).toString(), Format2(Round2(itemTradingNum(q.value(1)))));
    return f;
}

// Hands on the cell text as it stands, so an item whose valuation failed has an empty closing
// value or profit here.
Figures FiguresOf(const MainResult &main, Column column)
{
    Figures f;
    for (const QStringList &row : main.rows)
        if (!row[ColId].isEmpty())
            f << qMakePair(row[ColName], row[column]);
    return f;
}

void Stage(const Db &catalog, const Db &company, const MainResult &main, const QString &heading)
{
    QList<ReportPrintPipeline::StageRow> rows;
    for (const QStringList &row : main.rows) {
        if (row[ColId].isEmpty())
            continue;  // separators and the total row
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(row[ColName]));
        // The staging field takes its number from the column's index, so moving a Column value
        // also changes which N field a figure lands in.
        for (int c = ColOpQty; c <= ColProfit; ++c)
            s.values << qMakePair(QStringLiteral("N%1").arg(c), QVariant(Val(row[c])));
        s.values << qMakePair(QStringLiteral("t2"), QVariant(row[ColPercent]));
        rows << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = heading;
    h.period = QStringLiteral("From Date : %1 To : %2")
                   .arg(main.from.toString(QStringLiteral("dd-MM-yyyy")), main.to.toString(QStringLiteral("dd-MM-yyyy")));
    ReportPrintPipeline::Stage(catalog, &company, rows, h);
}

}  // namespace ItemTrading
