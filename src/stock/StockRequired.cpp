/*
 * Turns a search request into one SQL query over Items and Inventory, and the answer into rows of
 * display texts in the order of the Column enum. Load builds the WHERE part through condition,
 * binds the search texts, rounds the quantities and lets QtyToOrder work out the last column from
 * them. Stage takes such rows, leaves out the ID and hands the other cells to the print pipeline
 * under the report's title and date. Nothing is kept between calls, so the caller holds the rows
 * and their date.
 */
#include "stock/StockRequired.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace StockRequired {

namespace StockRequiredImpl {
// NULL counts as 0. An item without Inventory lines gets NULL from the LEFT JOIN, and one without
// orders gets NULL from a sum whose CASE never matched.
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}
// The condition of a search entry with one bound prefix; the column comes
// from this fixed table only. Numbers are matched on their stored text.
QString condition(const QString &entry)
{
    // The keys have to equal the texts of SearchEntries and SearchEntries1 letter for letter.
    // Since the match is on a prefix of the text, 12 finds a price of 12.5 as well as one of 120.
    static const QHash<QString, QString> items = {
        {QStringLiteral("ItemName"), QStringLiteral("i.ItemName")},
        {QStringLiteral("ItemCompanyName"), QStringLiteral("i.ItemCompanyName")},
        {QStringLiteral("ItemGroupName"), QStringLiteral("i.ItemGroupName")},
        {QStringLiteral("Tax Slab"), QStringLiteral("i.VatSlabName")},
        {QStringLiteral("Tax %"), QStringLiteral("CAST(i.IGSTPercentage AS TEXT)")},
        {QStringLiteral("SaltName"), QStringLiteral("i.SaltName")},
        {QStringLiteral("SrNo"), QStringLiteral("i.SrNo")},
        {QStringLiteral("BasicPrice"), QStringLiteral("CAST(i.BasicPrice AS TEXT)")},
        {QStringLiteral("SalePrice"), QStringLiteral("CAST(i.SalePrice AS TEXT)")},
        {QStringLiteral("MRP"), QStringLiteral("CAST(i.MRP AS TEXT)")},
        {QStringLiteral("PurchasePrice"), QStringLiteral("CAST(i.PurchasePrice AS TEXT)")},
        {QStringLiteral("SelfVal"), QStringLiteral("CAST(i.SelfVal AS TEXT)")},
        {QStringLiteral("MinimumSale"), QStringLiteral("CAST(i.MinimumSale AS TEXT)")},
        {QStringLiteral("Short Name"), QStringLiteral("i.OM2")},
        {QStringLiteral("HSNCode"), QStringLiteral("i.HSNCode")},
    };
    // Batch columns are tested with EXISTS, so an item with three matching batches is listed once,
    // where a join would list it three times.
    if (entry == QLatin1String("Batch No.") || entry == QLatin1String("Barcode"))
        return QStringLiteral("EXISTS (SELECT 1 FROM Batch b WHERE b.ItemID = i.ItemID AND coalesce(b.%1,'') LIKE ? "
                              "ESCAPE '\\')")
            .arg(entry == QLatin1String("Barcode") ? QStringLiteral("BatchCode") : QStringLiteral("BatchNo"));
    // An entry missing from the table searches the item name.
    return QStringLiteral("coalesce(%1,'') LIKE ? ESCAPE '\\'").arg(items.value(entry, QStringLiteral("i.ItemName")));
}
}  // namespace StockRequiredImpl

QStringList SearchEntries()
{
    return {QStringLiteral("ItemName"), QStringLiteral("ItemCompanyName"), QStringLiteral("ItemGroupName"),
            QStringLiteral("Tax Slab"), QStringLiteral("Tax %"),           QStringLiteral("SaltName"),
            QStringLiteral("SrNo"),     QStringLiteral("Short Name"),      QStringLiteral("HSNCode")};
}

// The two batch entries are answered by the EXISTS branch of condition, the others by its table.
QStringList SearchEntries1()
{
    return {QStringLiteral("Batch No."),     QStringLiteral("Barcode"),   QStringLiteral("ItemName"),
            QStringLiteral("ItemCompanyName"), QStringLiteral("ItemGroupName"), QStringLiteral("Tax Slab"),
            QStringLiteral("Tax %"),         QStringLiteral("SaltName"),  QStringLiteral("SrNo"),
            QStringLiteral("BasicPrice"),    QStringLiteral("SalePrice"), QStringLiteral("MRP"),
            QStringLiteral("PurchasePrice"), QStringLiteral("SelfVal"),   QStringLiteral("MinimumSale"),
            QStringLiteral("Short Name"),    QStringLiteral("HSNCode")};
}

// One heading for each Column value before ColumnCount, in the same order as the cells Load
// writes.
QStringList Headings()
{
    return {QStringLiteral("Item ID"),       QStringLiteral("Item Name"),      QStringLiteral("Short Name"),
            QStringLiteral("Group"),         QStringLiteral("Company"),        QStringLiteral("Stock In Hand"),
            QStringLiteral("Purchase Order"), QStringLiteral("Sale Order"),    QStringLiteral("Qty To Order")};
}

QString QtyToOrder(double stockInHand, double purchaseOrder, double saleOrder)
{
    // What the sale orders still need once the purchase orders and the
    // stock in hand are counted.
    const double need = Round15(Round2(saleOrder) - Round2(purchaseOrder) - Round2(stockInHand));
    // Sale orders of 10, purchase orders of 3 and a stock of 2 give 5.00; sale orders of 5 with 3
    // and 4 give -2 and so an empty text. Exactly 0 still shows as a number, and a negative stock
    // raises the need.
    return need < 0 ? QString() : Format2(need);
}

Result Load(const Db &db, const Request &r)
{
    using namespace StockRequiredImpl;
    Result out;
    out.asOn = r.asOn;
    QVariantList params;
    // The date limit has to be bound before the searches: its placeholders stand in the subquery,
    // ahead of the outer WHERE, and the values are matched by position.
    const QString upTo = StockDateBound::OnOrBefore(r.asOn).sqlCondition(QStringLiteral("EntryDate"), &params);
    // A condition that holds for every row, so each search can simply be appended with AND.
    QString where = QStringLiteral("1");
    const std::pair<const QString *, const QString *> searches[] = {{&r.searchBy, &r.text}, {&r.searchBy1, &r.text1}};
    for (const auto &[by, text] : searches) {
        if (text->isEmpty())
            continue;
        where += QStringLiteral(" AND ") + condition(*by);
        // The wildcard is added after likeLiteral has run, so it stays outside the escaping and
        // makes this a prefix match.
        params << DbPattern::likeLiteral(*text) + QLatin1Char('%');
    }
    // Inventory is summed per item before the join, so its many lines cannot repeat an item, and
    // the LEFT JOIN keeps items that never moved. The date limit in the subquery bounds the
    // movements and both order sums alike.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT i.ItemID, coalesce(i.ItemName,''), coalesce(i.OM2,''), coalesce(i.ItemGroupName,''), "
                       "coalesce(i.ItemCompanyName,''), %2, m.moves, m.po, m.so FROM Items i LEFT JOIN ("
                       "SELECT ItemId, sum(RDFRate) AS moves, "
                       "sum(CASE WHEN TransactionType = 'Purchase Order' THEN Qty END) AS po, "
                       "sum(CASE WHEN TransactionType = 'Sale Order' THEN Qty END) AS so "
                       "FROM Inventory WHERE 1 = 1%3 GROUP BY ItemId) m ON m.ItemId = i.ItemID "
                       "WHERE %1 ORDER BY i.ItemName, i.ItemID")
            .arg(where, ItemBatches::OpeningQtySql(QStringLiteral("i")), upTo),
        params);
    while (q.next()) {
        // Opening quantity (column 5) plus signed movements (column 6): 10 and -3.5 give 6.5. The
        // rounded figures go both into the cells and into QtyToOrder, so the last column agrees
        // with the three shown.
        const double stock = Round2(Round15(num(q.value(6)) + num(q.value(5))));
        const double po = Round2(num(q.value(7))), so = Round2(num(q.value(8)));
        out.rows << QStringList{QString::number(q.value(0).toLongLong()),
                                q.value(1).toString(),
                                q.value(2).toString(),
                                q.value(3).toString(),
                                q.value(4).toString(),
                                Format2(stock),
                                Format2(po),
                                Format2(so),
                                QtyToOrder(stock, po, so)};
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &asOn)
{
    static const char *const cells[] = {"t1", "t2", "t3", "t4", "T5", "T6", "T7", "T8"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &r : rows) {
        ReportPrintPipeline::StageRow s;
        // ColName is 1, so t1 takes the item name and the last step, k = 7, puts ColToOrder into
        // T8. A row that is too short gives empty cells.
        for (int k = 0; k < 8; ++k)
            s.values << qMakePair(QString::fromLatin1(cells[k]), QVariant(r.value(ColName + k)));
        staged << s;
    }
    // The heading stands in T15 and the date in T16 in this report.
    ReportPrintPipeline::StageHeader h;
    // The date travels in the heading field and the title in the extra cell T15, so the period
    // stays empty.
    h.heading = FormatDMY(asOn);
    h.period = QString();
    // Replaces the last company column only; last() needs the list of a fresh StageHeader to be
    // non-empty.
    h.companyColumns.last() = QStringLiteral("DutyType");
    h.extra = {{QStringLiteral("T15"), QStringLiteral("STOCK REQUIRED AS PER ORDERS")}};
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace StockRequired
