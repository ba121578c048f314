/*
 * Lists items with their stock on a given date, adds up the listed stocks and stages the list for
 * printing. Load runs one query with up to two prefix searches and returns display texts in the
 * order of the Column enum. Total and Stage work on those texts rather than on the database, so
 * they agree with what the user sees. The rows and the date pass through the caller, as nothing is
 * remembered here.
 */
#include "stock/StockStatus.h"

#include <QtSql/QSqlQuery>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace StockStatus {

namespace StockStatusImpl {
// Turns the NULL that the LEFT JOIN gives for an item without movements into 0.
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}
// The searched column of an entry: a fixed table, never the entry's text.
QString column(const QString &entry)
{
    // Any entry other than ItemGroupName, an unknown one included, searches the item name.
    return entry == QLatin1String("ItemGroupName") ? QStringLiteral("i.ItemGroupName") : QStringLiteral("i.ItemName");
}
}  // namespace StockStatusImpl

QStringList SearchEntries()
{
    return {QStringLiteral("ItemName"), QStringLiteral("ItemGroupName")};
}

// The last heading is empty on purpose of layout: it stands over the unit name, next to the stock.
QStringList Headings()
{
    return {QStringLiteral("ID"),       QStringLiteral("Item Name"), QStringLiteral("Group"), QStringLiteral("GST Slab"),
            QStringLiteral("HSN Code"), QStringLiteral("Stock"),     QString()};
}

Result Load(const Db &db, const Request &r)
{
    using namespace StockStatusImpl;
    Result out;
    out.asOn = r.asOn;
    QString where = QStringLiteral("1");
    QVariantList params;
    // Bound ahead of the search texts because the subquery with the date limit comes before the
    // outer WHERE in the statement, and values are matched by position.
    const QString upTo = StockDateBound::OnOrBefore(r.asOn).sqlCondition(QStringLiteral("EntryDate"), &params);
    const std::pair<const QString *, const QString *> searches[] = {{&r.searchBy, &r.text}, {&r.searchBy1, &r.text1}};
    for (const auto &[by, text] : searches) {
        // An empty text must add neither a condition nor a value, or the placeholders and params
        // would no longer pair up.
        if (text->isEmpty())
            continue;
        where += QStringLiteral(" AND coalesce(%1,'') LIKE ? ESCAPE '\\'").arg(column(*by));
        params << DbPattern::likeLiteral(*text) + QLatin1Char('%');
    }
    // The main books only: a line of the second books (SupplierID 1) never counts.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT i.ItemID, coalesce(i.ItemName,''), coalesce(i.ItemGroupName,''), "
                       "coalesce(i.VatSlabName,''), coalesce(i.HSNCode,''), %2, m.moves, "
                       "coalesce(i.PrimaryUnitName,'') FROM Items i LEFT JOIN (SELECT ItemId, sum(RDFRate) AS moves "
                       "FROM Inventory WHERE coalesce(SupplierID,0) = 0%3 GROUP BY ItemId) m "
                       "ON m.ItemId = i.ItemID WHERE %1 ORDER BY i.ItemName, i.ItemID")
            .arg(where, ItemBatches::OpeningQtySql(QStringLiteral("i")), upTo),
        params);
    // Column 6 holds the movements and column 5 the opening quantity: 12 and -4.5 show as a stock
    // of 7.5. An item that never moved shows its opening quantity.
    while (q.next())
        out.rows << QStringList{QString::number(q.value(0).toLongLong()),
                                q.value(1).toString(),
                                q.value(2).toString(),
                                q.value(3).toString(),
                                q.value(4).toString(),
                                Format2(Round15(num(q.value(6)) + num(q.value(5)))),
                                q.value(7).toString()};
    return out;
}

QString Total(const QList<QStringList> &rows)
{
    // The sum of the shown, already rounded stocks.
    double sum = 0;
    // Reads the numbers back from the cell texts, so 2.50 and 1.25 add up to 3.75 whatever digits
    // the rounding had dropped. Round15 after each step keeps binary residue from building up over
    // a long list.
    for (const QStringList &r : rows)
        sum = Round15(sum + Val(r.value(ColStock)));
    return PlainNumber(sum);
}

void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &asOn)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &r : rows) {
        ReportPrintPipeline::StageRow s;
        // The stock goes over as a number in N2, while the other cells stay texts. The ID is not
        // staged.
        s.values = {{QStringLiteral("t1"), r.value(ColName)},  {QStringLiteral("t2"), r.value(ColGroup)},
                    {QStringLiteral("t3"), r.value(ColSlab)},  {QStringLiteral("t4"), r.value(ColHsn)},
                    {QStringLiteral("T5"), r.value(ColUnit)},  {QStringLiteral("N2"), Round2(Val(r.value(ColStock)))}};
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    // Here the title fills the heading and the date the period, the plain use of the two fields.
    h.heading = QStringLiteral("STOCK STATUS AS ON");
    h.period = FormatDMY(asOn);
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace StockStatus
