/*
 * Turns stored item lines into the rows, totals and print data of a sale or purchase summary.
 * Fixed tables translate the chosen heading, sort, search field and valuation into voucher kinds,
 * SQL fragments or a way of computing the value. Load sums the lines per item through one shared
 * filter, which it builds a second time for the batch rows, so both levels cover the same lines.
 * Totals and StagePrint then work on the rows Load returned and do not query the lines again. The
 * code keeps no state between calls beyond constant tables.
 */
#include "stock/SaleSummaryData.h"

#include <QtCore/QHash>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"
#include "stock/SaleRegisterData.h"

namespace SaleSummary {

namespace sale_summary_data {

struct Family {
    const char *heading;
    QStringList kinds;
};

// The order is part of the logic: NextHeading treats each run of three entries as one cycle. A new
// heading must keep the groups of three complete, or the step to the next heading lands in the
// wrong family.
const QList<Family> &families()
{
    static const QList<Family> f = {
        {"SALE SUMMARY", {QStringLiteral("Sale")}},
        {"MY SALE SUMMARY", {QStringLiteral("Stock Issue")}},
        {"FULL SALE SUMMARY", {QStringLiteral("Stock Issue"), QStringLiteral("Sale")}},
        {"PURCHASE SUMMARY", {QStringLiteral("Purchase")}},
        {"MY PURCHASE SUMMARY", {QStringLiteral("Stock Receive")}},
        {"FULL PURCHASE SUMMARY", {QStringLiteral("Stock Receive"), QStringLiteral("Purchase")}},
    };
    return f;
}

// The entry text is compared with what was chosen; the sql text goes into the statement as it
// stands, not as a bound parameter. It must therefore stay a constant of these tables and never
// come from typed input.
struct Entry {
    const char *entry;
    const char *sql;
};

// Sorts over the grouped rows g; ties by name, then id.
const Entry kSorts[] = {
    {"Itemname Wise (A-Z)", "g.ItemName ASC"},
    {"Itemname Wise (Z-A)", "g.ItemName DESC"},
    {"Max Sold Items First", "g.Qty DESC"},
    {"Minimum Sold Items First", "g.Qty ASC"},
    {"Max Value Items First", "g.SubTotal DESC"},
    {"Minimum Value Items First", "g.SubTotal ASC"},
};

// Search fields over the line t.
const Entry kFields[] = {
    {"ItemName", "t.ItemName"},
    {"ItemCompanyName", "t.ItemCompanyName"},
    {"VatSlabName", "t.VatSlabName"},
    {"VatPercentage", "t.VatPercentage"},  // read as the text it shows
    {"SaltName", "t.SaltName"},
};

// The first three are sums taken from the voucher lines themselves. The other four multiply the
// summed quantity by a price of the item's record, so they need that record to exist.
enum class Valuation { Basic, AfterDiscount, Net, SalePrice, BasicPrice, Mrp, PurchasePrice };
const std::pair<const char *, Valuation> kValuations[] = {
    {"Actual Amount (Basic)", Valuation::Basic},
    {"Actual Amount (After Discount)", Valuation::AfterDiscount},
    {"Net Amount", Valuation::Net},
    {"As Per Sale Price", Valuation::SalePrice},
    {"As Per Basic Price", Valuation::BasicPrice},
    {"As Per M.R.P.", Valuation::Mrp},
    {"As Per Purchase Price", Valuation::PurchasePrice},
};

template <class T, size_t N>
QStringList namesOf(const T (&table)[N])
{
    QStringList l;
    for (const auto &e : table)
        l << QLatin1String(e.first);
    return l;
}

template <size_t N>
QStringList entryNames(const Entry (&table)[N])
{
    QStringList l;
    for (const Entry &e : table)
        l << QLatin1String(e.entry);
    return l;
}

// The match is exact, including case. The null result is a normal outcome: filter skips such a
// search, and Load falls back to ordering by name and id alone.
template <size_t N>
const char *sqlOf(const Entry (&table)[N], const QString &entry)
{
    for (const Entry &e : table)
        if (entry == QLatin1String(e.entry))
            return e.sql;
    return nullptr;
}

// The common filter of the item and the batch sums: kinds, period, the
// searches and the agent.
QString filter(const Request &r, QVariantList &params)
{
    // Two kinds give IN (?,?). A heading without kinds gives IN (NULL), which is true for no row,
    // so an unknown heading leads to an empty list.
    const QStringList kinds = KindsOfHeading(r.heading);
    QStringList marks;
    for (const QString &k : kinds) {
        marks << QStringLiteral("?");
        params << k;
    }
    // Parameters are bound by position, so each value has to be appended in the order its question
    // mark appears: kinds, start date, end date, searches, agent. Moving one condition without its
    // value shifts all later ones.
    QString where = QStringLiteral("t.TransactionType IN (%1) AND t.EntryDate >= ?")
                        .arg(marks.isEmpty() ? QStringLiteral("NULL") : marks.join(QLatin1Char(',')));
    params << DbValue::isoDate(r.from);
    where += StockDateBound::OnOrBefore(r.to).sqlCondition(QStringLiteral("t.EntryDate"), &params);
    for (const Search &s : r.searches) {
        const char *column = sqlOf(kFields, s.field);
        // An unknown field is passed over just like an empty text, so it does not narrow the list.
        // Two filled searches are joined by AND, even when both name the same field.
        if (s.text.isEmpty() || !column)
            continue;
        // The rate is matched by the text it shows: 5 finds 5, 5.5 and 50.
        const QString value = s.field == QLatin1String("VatPercentage") ? SaleRegister::NumberAsText(QString::fromLatin1(column))
                                                                         : QString::fromLatin1(column);
        where += QStringLiteral(" AND ACCESSLIKE(?, %1)").arg(value);
        params << DbPattern::prefix(s.text);
    }
    if (!r.agent.isEmpty() && r.agent != kAllAgents) {
        where += QStringLiteral(" AND t.BrokerName = ? COLLATE NOCASE");
        params << r.agent;
    }
    return where;
}

QString plain(double v) { return PlainNumber(Round15(v)); }

}  // namespace sale_summary_data

QStringList KindsOfHeading(const QString &heading)
{
    for (const auto &f : sale_summary_data::families())
        if (heading == QLatin1String(f.heading))
            return f.kinds;
    return {};
}

QString NextHeading(const QString &heading)
{
    const auto &f = sale_summary_data::families();
    // i / 3 * 3 is the start of the family and (i % 3 + 1) % 3 the next place in it. From index 4
    // this gives 3 + 2 = 5, and from index 5 it gives 3 + 0 = 3, back to the plain heading.
    for (int i = 0; i < f.size(); ++i)
        if (heading == QLatin1String(f[i].heading))
            return QLatin1String(f[(i / 3) * 3 + (i % 3 + 1) % 3].heading);
    return heading;
}

const QStringList &SortEntries()
{
    static const QStringList l = sale_summary_data::entryNames(sale_summary_data::kSorts);
    return l;
}

const QStringList &ValuationEntries()
{
    static const QStringList l = sale_summary_data::namesOf(sale_summary_data::kValuations);
    return l;
}

const QStringList &SearchFields()
{
    static const QStringList l = sale_summary_data::entryNames(sale_summary_data::kFields);
    return l;
}

// The order must match the Column enum and the column lists Load builds, since cells are found by
// position.
const QStringList &Captions()
{
    static const QStringList c{"ItemID",  "Item Name", "Sale Qty",  "Value",       "Ret. Qty",
                               "Ret. Value", "Net Qty", "Net Value", "CompanyName", "GroupName"};
    return c;
}

QList<Row> Load(const Db &db, const Request &request)
{
    using namespace sale_summary_data;
    const char *sort = sqlOf(kSorts, request.sort.isEmpty() ? SortEntries().first() : request.sort);
    Valuation valuation = Valuation::Basic;
    // Stays false when the valuation text matches no entry. The rows are still listed then, but
    // with empty value cells and a value of 0.
    bool valued = false;
    for (const auto &[name, v] : kValuations)
        if ((request.valuation.isEmpty() ? ValuationEntries().first() : request.valuation) == QLatin1String(name)) {
            valuation = v;
            valued = true;
        }

    QVariantList params;
    const QString where = filter(request, params);
    // Grouping is by id and name, so lines stored under two names for one item id give two rows.
    // The left join keeps items that have lines but no record in Items; column 7, the joined id,
    // is null for these.
    DbRowReader r(db,
                  QStringLiteral("SELECT g.ItemId, g.ItemName, g.Qty, g.Free, g.BasicAmount, g.DiscountAmt, g.SubTotal, "
                                 "i.ItemID, i.SalePrice, i.BasicPrice, i.MRP, i.PurchasePrice, i.ItemCompanyName, "
                                 "i.ItemGroupName FROM (SELECT t.ItemId, t.ItemName, coalesce(sum(t.Qty), 0) AS Qty, "
                                 "coalesce(sum(t.Free), 0) AS Free, coalesce(sum(t.BasicAmount), 0) AS BasicAmount, "
                                 "coalesce(sum(t.DiscountAmt), 0) AS DiscountAmt, coalesce(sum(t.SubTotal), 0) AS SubTotal "
                                 "FROM Inventory t WHERE %1 GROUP BY t.ItemId, t.ItemName) g "
                                 "LEFT JOIN Items i ON i.ItemID = g.ItemId ORDER BY %2g.ItemName, g.ItemId")
                      .arg(where, sort ? QString::fromLatin1(sort) + QStringLiteral(", ") : QString()),
                  params);

    // The batch rows of every item at once, under the same filter.
    QHash<QString, QList<Row>> batches;
    if (request.expand) {
        // filter appends to the list it is given, so the second statement needs a fresh one.
        QVariantList bp;
        const QString bw = filter(request, bp);
        DbRowReader b(db,
                      QStringLiteral("SELECT t.ItemId, t.ItemName, t.BatchID, t.BatchNo, coalesce(sum(t.Qty), 0), "
                                     "coalesce(sum(t.Free), 0), coalesce(sum(t.SubTotal), 0) FROM Inventory t WHERE %1 "
                                     "GROUP BY t.ItemId, t.ItemName, t.BatchID, t.BatchNo "
                                     "ORDER BY t.ItemId, t.ItemName, t.BatchNo, t.BatchID")
                          .arg(bw),
                      bp);
        while (b.next()) {
            Row row;
            row.batch = true;
            row.itemName = b.text(1);
            // Free units count as quantity: 10 charged and 2 free show as 12.
            row.qty = b.number(4) + b.number(5);
            const QString qty = plain(row.qty);
            QString value;
            // Batch rows carry a value only under the net valuation. Under the others the cell
            // stays empty and row.value stays 0.
            if (valuation == Valuation::Net && valued) {
                row.value = b.number(6);
                value = Format2(row.value);
            }
            row.columns = QStringList{b.isNull(2) ? QString() : QString::number(b.whole(2)),
                                      QStringLiteral("       ") + b.text(3), qty, value, QString(), QString(), qty, value,
                                      QString(), QString()};
            // The key must be built exactly as in the lookup below. The separator keeps id 1 with
            // name "2X" apart from id 12 with name "X".
            batches[QString::number(b.whole(0)) + QLatin1Char('\x1f') + b.text(1)] << row;
        }
    }

    QList<Row> out;
    while (r.next()) {
        Row row;
        row.itemName = r.text(1);
        row.qty = r.number(2) + r.number(3);
        const bool item = !r.isNull(7);
        double value = 0;
        bool hasValue = valued;
        // With 10 charged and 2 free units, a basic amount of 1000 and a discount of 50, Basic
        // gives 1000 and AfterDiscount 950. A sale price of 110 gives 12 * 110 = 1320, so the
        // price-based values include the free units.
        switch (valuation) {
        case Valuation::Basic: value = r.number(4); break;
        case Valuation::AfterDiscount: value = r.number(4) - r.number(5); break;
        case Valuation::Net: value = r.number(6); break;
        case Valuation::SalePrice: value = row.qty * r.number(8); hasValue = valued && item; break;
        case Valuation::BasicPrice: value = row.qty * r.number(9); hasValue = valued && item; break;
        case Valuation::Mrp: value = row.qty * r.number(10); hasValue = valued && item; break;
        case Valuation::PurchasePrice: value = row.qty * r.number(11); hasValue = valued && item; break;
        }
        // An empty cell counts as 0, so Totals can add each item row without checking for it.
        row.value = hasValue ? value : 0;
        const QString qty = plain(row.qty);
        const QString valueText = hasValue ? Format2(value) : QString();
        // No returns are computed here: both return cells stay empty, and the net cells repeat the
        // sale quantity and value.
        row.columns = QStringList{r.isNull(0) ? QString() : QString::number(r.whole(0)), row.itemName, qty, valueText,
                                  QString(), QString(), qty, valueText, r.text(12), r.text(13)};
        out << row;
        if (request.expand)
            out << batches.value(QString::number(r.whole(0)) + QLatin1Char('\x1f') + row.itemName);
    }
    return out;
}

std::array<QString, 6> Totals(const QList<Row> &rows)
{
    bool any = false;
    double qty = 0, value = 0;
    for (const Row &r : rows) {
        // An item of 12 with batches of 7 and 5 must total 12; adding the batch rows would make it
        // 24.
        if (r.batch)
            continue;
        any = true;
        qty += r.qty;
        value += r.value;
    }
    if (!any)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // The sums use the numbers kept in the rows, not the shown texts, and are formatted once at
    // the end.
    const QString q = sale_summary_data::plain(qty), v = Format2(value);
    return {q, v, QStringLiteral("0"), Format2(0), q, v};
}

QStringList LoadAgents(const Db &db)
{
    // The first entry is the text filter recognises as no agent condition, so it can be passed on
    // like a name.
    QStringList l{kAllAgents};
    DbRowReader r(db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID = 50 ORDER BY AccountName"));
    while (r.next())
        l << r.text(0);
    return l;
}

int StagePrint(const Db &catalog, const Db &company, const QList<Row> &rows, const std::array<QString, 6> &totals,
               const QString &heading, const QDate &from, const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading =
        heading + QStringLiteral(" From Date : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    // The period is already part of the heading text.
    head.period = QString();
    head.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    // Replaces whichever column the standard header has last, so that list must not be empty, and
    // a change to its order changes what is lost here.
    head.companyColumns.last() = QStringLiteral("TINNo");
    // Matched by index with the array from Totals, so both must keep the same order.
    static const char *const totalColumns[6] = {"t21", "T22", "t23", "T24", "T25", "T26"};
    for (int i = 0; i < 6; ++i)
        head.extra << qMakePair(QString::fromLatin1(totalColumns[i]), QVariant(PlainNumber(Val(totals[size_t(i)]))));

    static const char *const numbers[6] = {"t2", "t3", "t4", "T5", "T6", "T7"};
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(rows.size());
    for (const Row &r : rows) {
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(r.columns.value(ColName)));
        // Walks six neighbouring columns from ColQty to ColNetValue, so t2 takes the sale quantity
        // and T7 the net value. Inserting a column between them in the enum would shift the
        // printed figures.
        for (int c = 0; c < 6; ++c)
            s.values << qMakePair(QString::fromLatin1(numbers[c]), QVariant(PlainNumber(Val(r.columns.value(ColQty + c)))));
        s.values << qMakePair(QStringLiteral("T8"), QVariant(r.columns.value(ColCompany)))
                 << qMakePair(QStringLiteral("t9"), QVariant(r.columns.value(ColGroup)));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    // Batch rows are staged and counted too: one item with two batches gives 3.
    return int(staged.size());
}

}  // namespace SaleSummary
