/*
 * Computes a period's stock movement per item, then totals, stages or exports the resulting text
 * rows. Load gets quantities from one grouped query and money values from two valuation runs,
 * joins them by item id and filters on the closing quantity. From there on the rows are plain
 * texts: Totals, Stage and WriteWorkbook read them by Column position and turn them back into
 * numbers where they need them. A change to the order of the enum therefore has to reach Headings,
 * the row built in Load and the cell tables in Stage.
 */
#include "stock/StockReport.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "printing/ReportPrintPipeline.h"

namespace StockReport {

namespace StockReportImpl {

// The sums in Load are NULL for an item without matching lines, and this makes them count as zero.
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The searched column of each "Search by" entry; the condition is built
// from this fixed table only, the typed text is a bound parameter.
QString searchCondition(const QString &entry)
{
    // An entry missing from the table falls back to the item name, so a key spelled differently
    // from SearchEntries() searches names instead of failing.
    static const QHash<QString, QString> columns = {
        {QStringLiteral("ItemName"), QStringLiteral("i.ItemName")},
        {QStringLiteral("Group"), QStringLiteral("i.ItemGroupName")},
        {QStringLiteral("TaxSlabName"), QStringLiteral("i.VatSlabName")},
        {QStringLiteral("Item Short Name"), QStringLiteral("i.OM2")},
        {QStringLiteral("SaleAccountHead"), QStringLiteral("i.SaleAccountName")},
        {QStringLiteral("PurchaseAccountHead"), QStringLiteral("i.PurchaseAccountName")},
    };
    // The code is kept per batch, so EXISTS is used instead of a join: an item with three matching
    // batches is still listed once, and one without batches is not found. This condition and the
    // one below each hold exactly one placeholder, which Load counts on when it binds the text.
    if (entry == QLatin1String("HSNCode"))
        // A batch without any code counts as "0".
        return QStringLiteral("EXISTS (SELECT 1 FROM Batch b WHERE b.ItemID = i.ItemID AND "
                              "coalesce(nullif(b.HSNCode,''),'0') LIKE ? ESCAPE '\\')");
    return QStringLiteral("coalesce(%1,'') LIKE ? ESCAPE '\\'").arg(columns.value(entry, QStringLiteral("i.ItemName")));
}

// Every item's stock value at a date and position: its batches' values added.
QHash<qint64, double> itemValues(const Db &db, const QDate &date, const QString &position, const QString &method)
{
    // The valuation answers with a text per batch; the query below supplies the item each batch
    // belongs to. The work covers all batches, whatever the search was.
    const QHash<qint64, QString> batches = ValueAllBatches(db, date, position, method);
    QHash<qint64, double> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT BatchID, ItemID FROM Batch WHERE ItemID IS NOT NULL"));
    while (q.next()) {
        const auto it = batches.constFind(q.value(0).toLongLong());
        // A batch the valuation did not return adds nothing, while one returned with an empty text
        // means the method has no computation and ends the whole report.
        if (it == batches.constEnd())
            continue;
        if (it->isEmpty())
            throw ValuationMethodError(method);
        const qint64 item = q.value(1).toLongLong();
        // value() gives 0.0 for an item not met before, so its first batch needs no separate case.
        // Batches worth 100 and 50 leave the item at 150.
        out[item] = Round15(out.value(item) + ParseNumber(*it));
    }
    return out;
}

// The kinds the opening leaves out: orders and clearing entries.
const char *const kOpeningLeftOut = "'Purchase Order','Sale Order','Clear Sale Challan','Clear Sale Order',"
                                    "'Clear Purchase Challan','Clear Purchase Order','Clear Purchase Return Challan'";

}  // namespace StockReportImpl

QStringList SearchEntries()
{
    return {QStringLiteral("ItemName"),        QStringLiteral("Group"),   QStringLiteral("TaxSlabName"),
            QStringLiteral("Item Short Name"), QStringLiteral("HSNCode"), QStringLiteral("SaleAccountHead"),
            QStringLiteral("PurchaseAccountHead")};
}

QStringList Headings()
{
    return {QStringLiteral("ID"),       QStringLiteral("ItemName"),  QStringLiteral("Op. Qty"),
            QStringLiteral("Op. Val."), QStringLiteral("In Qty"),    QStringLiteral("Prch. Val."),
            QStringLiteral("Out Qty"),  QStringLiteral("Sale Val."), QStringLiteral("Cl. Stock"),
            QStringLiteral("Cl. Value"), QStringLiteral("ItemGroup")};
}

Result Load(const Db &db, const Request &r, const QString &method)
{
    using namespace StockReportImpl;
    // Checked before any query, so a method without a computation throws even when the search
    // would have found no items.
    if (!HasValuationMethod(method))
        throw ValuationMethodError(method);
    Result out;
    out.from = r.from;
    out.to = r.to;
    // An empty search text adds no condition: items whose searched column
    // is empty stay listed.
    QString where = QStringLiteral("i.SrNo = 'N'");
    if (!r.text.isEmpty())
        where += QStringLiteral(" AND ") + searchCondition(r.searchBy);
    // One pass over Inventory yields all five sums, since each CASE without ELSE gives NULL for
    // lines outside its dates and sum skips those. The LEFT JOIN keeps items without any line. The
    // opening sum wraps the kind in coalesce because NULL NOT IN (...) is not true and would lose
    // lines without a kind; the period sums do not test the kind at all.
    QString sql = QStringLiteral(
        "SELECT i.ItemID, coalesce(i.ItemName,''), %3, coalesce(i.ItemGroupName,''), m.op, m.pq, m.pv, "
        "m.sq, m.sv FROM Items i LEFT JOIN ("
        "SELECT ItemId, "
        "sum(CASE WHEN EntryDate < ? AND coalesce(TransactionType,'') NOT IN (%1) THEN RDFRate END) AS op, "
        "sum(CASE WHEN EntryDate >= ? THEN MarketFeesRate END) AS pq, "
        "sum(CASE WHEN EntryDate >= ? THEN MarketFeesAmt END) AS pv, "
        "sum(CASE WHEN EntryDate >= ? THEN RurevRate END) AS sq, "
        "sum(CASE WHEN EntryDate >= ? THEN RurevAmt END) AS sv "
        "FROM Inventory WHERE 1 = 1%4 GROUP BY ItemId) m ON m.ItemId = i.ItemID "
        "WHERE %2 ORDER BY i.ItemName, i.ItemID");
    const QString fromIso = DbValue::toIsoDate(r.from);
    // Values are bound in the order the placeholders stand in the final text: five from-dates for
    // the CASE sums, then whatever the upper date condition adds inside the subquery, and last the
    // search pattern, which belongs to the outer WHERE. Moving a piece of the SQL means moving its
    // value too.
    QVariantList params{fromIso, fromIso, fromIso, fromIso, fromIso};
    // The period's last day is whole, as every stock figure counts a day.
    const QString upTo = StockDateBound::OnOrBefore(r.to).sqlCondition(QStringLiteral("EntryDate"), &params);
    sql = sql.arg(QLatin1String(kOpeningLeftOut), where, ItemBatches::OpeningQtySql(QStringLiteral("i")), upTo);
    if (!r.text.isEmpty())
        params << DbPattern::likeLiteral(r.text) + QLatin1Char('%');
    QSqlQuery q = db.query(sql, params);

    struct Read {
        qint64 id;
        QString name, group;
        double q0, pq, pv, sq, sv;
    };
    QList<Read> items;
    // The quantity at the start is the item's own opening (column 2) plus the lines before the
    // from-date (column 4): 10 and -3 give 7.
    while (q.next())
        items << Read{q.value(0).toLongLong(), q.value(1).toString(), q.value(3).toString(),
                      Round15(num(q.value(2)) + num(q.value(4))), num(q.value(5)), num(q.value(6)), num(q.value(7)),
                      num(q.value(8))};
    // Leaving here spares both valuation runs when no item was found.
    if (items.isEmpty())
        return out;
    const QHash<qint64, double> opening = itemValues(db, r.from, QStringLiteral("from"), method);
    const QHash<qint64, double> closing = itemValues(db, r.to, QStringLiteral("end"), method);
    for (const Read &it : items) {
        // An opening of 7 with 5 in and 4 out closes at 8. The closing value is not derived this
        // way; it comes from the valuation at the end date.
        const double q1 = Round15(it.q0 + it.pq - it.sq);
        // The filters test the quantities as written.
        const double shown = Round2(q1);
        // Only one of the three sign tests can apply to an item, so each flag governs its own
        // group. With a closing quantity of 0.004 the rounded figure is 0, and the item follows
        // zeroBalance, not available. The sales test is separate and can drop an item the sign
        // would keep.
        if ((shown == 0 && !r.zeroBalance) || (shown < 0 && !r.negative) || (shown > 0 && !r.available)
            || (Round2(it.sq) == 0 && r.soldOnly))
            continue;
        // The cells must follow the Column enum. An item for which no batch was valued gets 0 from
        // value() in both value columns.
        out.rows << QStringList{QString::number(it.id), it.name,
                                Format2(it.q0),         Format2(opening.value(it.id)),
                                Format2(it.pq),         Format2(it.pv),
                                Format2(it.sq),         Format2(it.sv),
                                Format2(q1),            Format2(closing.value(it.id)),
                                it.group};
    }
    return out;
}

// Adds up the texts as shown, not the figures behind them, so the totals agree with the printed
// column: two rows showing 1.01 and 2.02 give 3.03.
QStringList Totals(const QList<QStringList> &rows)
{
    QStringList out;
    for (int c = ColOpQty; c <= ColClVal; ++c) {
        if (rows.isEmpty()) {
            out << QStringLiteral("0");
            continue;
        }
        double sum = 0;
        for (const QStringList &r : rows)
            sum = Round15(sum + Val(r.value(c)));
        out << Format2(sum);
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QStringList &totals,
           const QDate &from, const QDate &to)
{
    // The group, maker and slab come from each row's item.
    QHash<qint64, QStringList> items;
    {
        // The names are read once into a hash instead of once per row, and the block ends the
        // query object before the pipeline is called.
        QSqlQuery q = company.query(QStringLiteral(
            "SELECT ItemID, coalesce(ItemGroupName,''), coalesce(ItemCompanyName,''), coalesce(VatSlabName,'') FROM Items"));
        while (q.next())
            items.insert(q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    }
    static const char *const cells[] = {"T5", "T6", "T7", "T8", "t9", "t10", "T11", "T12"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &r : rows) {
        // The id comes back from its text in the first column. If no item has that id, the list is
        // empty and t2 to t4 are staged blank.
        const QStringList item = items.value(qint64(Val(r.value(ColId))));
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.value(ColName)},
                    {QStringLiteral("t2"), item.value(0)},
                    {QStringLiteral("t3"), item.value(1)},
                    {QStringLiteral("t4"), item.value(2)}};
        // The eight cells run from ColOpQty to ColClVal. The row's own group column is not used,
        // as t2 is taken from the item.
        for (int k = 0; k < 8; ++k)
            s.values << qMakePair(QString::fromLatin1(cells[k]), QVariant(r.value(ColOpQty + k)));
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    // The phrase is split over two fields: the heading ends in "From : " and the period starts
    // with the date that completes it.
    h.heading = QStringLiteral("STOCK REPORT From : ");
    h.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    static const char *const totalCells[] = {"t18", "T19", "T20", "t21", "T22", "t23", "T24", "T25"};
    // These names pair with the list from Totals by position, the opening quantity first and the
    // closing value last.
    for (int k = 0; k < 8; ++k)
        h.extra << qMakePair(QString::fromLatin1(totalCells[k]), QVariant(totals.value(k)));
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

QString WorkbookTitle(const QString &header, const QDate &from, const QDate &to)
{
    return header + QStringLiteral(" FROM ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
}

void WriteWorkbook(const QString &path, const QString &companyName, const QString &header,
                   const QList<QStringList> &rows, const QDate &from, const QDate &to)
{
    XlsxBook book(path);
    XlsxCellStyle company;
    company.bold = true;
    company.fontSize = 12;
    company.border = true;
    company.centred = true;
    XlsxCellStyle title;
    title.centred = true;
    XlsxCellStyle heading;
    heading.fontColourSet = true;
    heading.fontColour = 0xFFFFFFu;
    heading.fontSize = 12;
    heading.fill = true;
    // Excel colour values keep red in the lowest byte: 0xB18D30 is blue 0xB1 (177), green 0x8D
    // (141) and red 0x30 (48).
    heading.fillColour = kHeadingFill;
    heading.bold = true;
    heading.border = true;
    XlsxCellStyle cell;
    cell.border = true;
    // The nine visible columns: ItemName to Cl. Value.
    const QStringList headings = Headings();
    // Column numbers serve directly as sheet columns, because ColName is 1 and ColClVal is 9; the
    // id at 0 and the group at 10 stay out of the sheet.
    for (int c = ColName; c <= ColClVal; ++c)
        book.text(3, c, headings[c], &heading);
    // Rows 1 and 2 are kept for the titles and row 3 holds the headings.
    int row = 4;
    for (const QStringList &r : rows) {
        book.text(row, 1, r.value(ColName), &cell);
        for (int c = ColOpQty; c <= ColClVal; ++c)
            book.entry(row, c, r.value(c), &cell);
        ++row;
    }
    // At this point the sheet holds only headings and rows, so the long titles that start in
    // column 1 have no part in its width.
    book.fitColumns();
    // The titles are merged only after the columns are fitted.
    book.merged(1, 1, 9, companyName, &company);
    book.merged(2, 1, 9, WorkbookTitle(header, from, to), &title);
    book.close();
}

}  // namespace StockReport
