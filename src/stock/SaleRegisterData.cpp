/*
 * Reads register lines from the company database with one joined query, turns them into the texts
 * the list shows, and derives totals and print rows from those lines. Load builds its WHERE text
 * from the fixed search tables and collects the bound values in the same order. Its result is
 * sorted to keep a voucher's lines together, and it marks the first of them; Totals counts
 * vouchers by that mark, while StagePrint tells first lines by their date cell. The order of the
 * Column enum ties captions, cells and staged columns together.
 */
#include "stock/SaleRegisterData.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace SaleRegister {

namespace sale_register_data {

// A column of the line's account (the Account row of the line's AccountID).
QString accountColumn(const char *column)
{
    // The column name goes into the SQL text, so it must come from the fixed tables; the typed
    // text stays a bound value. A subquery is used instead of a join, so it cannot multiply lines,
    // and a line without an account does not match.
    return QStringLiteral("t.AccountID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, %1))").arg(QLatin1String(column));
}

QString like(const char *expression) { return QStringLiteral("ACCESSLIKE(?, %1)").arg(QLatin1String(expression)); }

struct Entry {
    const char *entry;
    QString condition;  // one "?" for the pattern
};

// Boxes 1 and 2: the line is t, its voucher v. The boxes differ on "Bill
// No." only: the first compares the line's number, the second the voucher's.
const QList<Entry> &searchTable(bool second)
{
    static const QList<Entry> first = {
        {"AccountName", like("t.AccountName")},
        {"Mobile", accountColumn("mobile")},
        {"ItemName", like("t.ItemName")},
        {"Bill No.", like("t.PurchaseBillNo")},
        {"Vch No.", like("CAST(v.VchNo AS TEXT)")},
        {"SaleTypeName", like("t.SaleTypeName")},
        {"PurchaseTypeName", like("t.PurchaseTypeName")},
        {"PartyName", like("t.PartyName")},
        {"Agent Name", like("t.BrokerName")},
        {"A/c Group", accountColumn("AccountsGroupName")},
        {"Username", like("v.UserName")},
        {"City", accountColumn("City")},
        {"GST No.", like("t.GSTIN")},
        {"Adhar Card No.", accountColumn("OT22")},
        {"State", accountColumn("State")},
        {"State Code", accountColumn("OT23")},
        {"HSNCode", like("t.HSNCode")},
    };
    // Copied from the first table with one condition replaced, so both boxes keep the same entries
    // in the same order; SearchEntries relies on this and reads the first table for both.
    static const QList<Entry> secondBox = [] {
        QList<Entry> l = first;
        for (Entry &e : l)
            if (QLatin1String(e.entry) == QLatin1String("Bill No."))
                e.condition = like("v.PurchaseBillNo");
        return l;
    }();
    return second ? secondBox : first;
}

// Box 3. "PurchaseBillDate", "On Behalf of" and "U.Card No." name nothing
// these books keep for a line and are not offered.
const QList<Entry> &narrowTable()
{
    // The same caption can read another column than in boxes 1 and 2: "GST No." is the account's
    // OT21 here but the line's own GSTIN there.
    static const QList<Entry> t = {
        {"LongNarration", like("v.LongNarration")},
        {"Transport", like("v.Transport")},
        {"GRRRNo", like("v.GRRRNo")},
        {"PaymentTerms", like("v.PaymentTerms")},
        {"VehicleNo", like("v.VehicleNo")},
        {"Freight", like("v.Freight")},
        {"Station", like("v.Station")},
        {"PurchaseBillNo", like("v.PurchaseBillNo")},
        {"TotalAmount", QStringLiteral("ACCESSLIKE(?, %1)").arg(NumberAsText(QStringLiteral("v.TotalAmount")))},
        {"Customer Name : Cash", like("v.FarmerName")},
        {"Address : Cash", like("v.Address")},
        {"City / Village  :  Cash", like("v.VillageName")},
        {"Contact No. 1", like("v.ContactNo1")},
        {"Contact No. 2", like("v.ContactNo2")},
        {"A/c Group", accountColumn("AccountsGroupName")},
        {"Username", like("v.UserName")},
        {"TaxPercentage", QStringLiteral("ACCESSLIKE(?, %1)").arg(NumberAsText(QStringLiteral("t.TaxPercentage")))},
        {"City", accountColumn("City")},
        {"GST No.", accountColumn("OT21")},
        {"Adhar Card No.", accountColumn("OT22")},
        {"State", accountColumn("State")},
        {"State Code", accountColumn("OT23")},
        {"TIN No.", accountColumn("TINNo")},
        {"Phone", accountColumn("phone")},
        {"Mobile", accountColumn("mobile")},
    };
    return t;
}

QStringList entriesOf(const QList<Entry> &table)
{
    QStringList l;
    for (const Entry &e : table)
        l << QLatin1String(e.entry);
    return l;
}

// The match is exact and case-sensitive. An unknown entry gives an empty string, which Load takes
// as no condition.
QString conditionOf(const QList<Entry> &table, const QString &entry)
{
    for (const Entry &e : table)
        if (entry == QLatin1String(e.entry))
            return e.condition;
    return QString();
}

QString fixed(double v) { return Format2(v); }

}  // namespace sale_register_data

QString NumberAsText(const QString &column)
{
    // 12.0 equals its integer cast and becomes "12"; 12.5 does not (12.5 against 12) and is cast
    // as it is, giving "12.5". For NULL the comparison is not true, so ELSE runs and the cast
    // stays NULL.
    return QStringLiteral("CASE WHEN %1 = CAST(%1 AS INTEGER) THEN CAST(CAST(%1 AS INTEGER) AS TEXT) "
                          "ELSE CAST(%1 AS TEXT) END")
        .arg(column);
}

QString KindOfHeader(const QString &header)
{
    return header == kPurchaseRegister ? QStringLiteral("Purchase") : QStringLiteral("Order");
}

const QStringList &SearchEntries()
{
    static const QStringList l = sale_register_data::entriesOf(sale_register_data::searchTable(false));
    return l;
}

const QStringList &NarrowEntries()
{
    static const QStringList l = sale_register_data::entriesOf(sale_register_data::narrowTable());
    return l;
}

const QStringList &Captions()
{
    // The captions stand in the order of the Column enum, one for each value up to ColVoucherId;
    // "ID" heads both the first and the last column.
    static const QStringList c{"ID",        "Date",      "Ordr No.", "Name",    "Entry",   "Item",
                               "Qty",       "Price",     "Basic Amt", "Disc. %", "Disc. Amt", "Tax%",
                               "Tax Amt",   "Net Amt",   "Bill Amt", "TaxableAmt", "ID"};
    return c;
}

QList<Line> Load(const Db &db, const Request &request)
{
    using namespace sale_register_data;
    // The marks are positional, so values go into params in the order their conditions appear in
    // the text: kind, start date, what sqlCondition adds for the end date, then searches and
    // items.
    QVariantList params{KindOfHeader(request.header), DbValue::isoDate(request.from)};
    QString where = QStringLiteral("t.TransactionType = ? AND t.EntryDate >= ?") +
                    StockDateBound::OnOrBefore(request.to).sqlCondition(QStringLiteral("t.EntryDate"), &params);
    for (int i = 0; i < 3; ++i) {
        const Search &s = request.searches[size_t(i)];
        if (s.text.isEmpty())
            continue;
        const QString c = conditionOf(i == 2 ? narrowTable() : searchTable(i == 1), s.entry);
        if (c.isEmpty())
            continue;  // the lists offer nothing else
        where += QStringLiteral(" AND ") + c;
        params << DbPattern::prefix(s.text);
    }
    // Without this test an empty choice would become "IN ()", which matches no line; three ids
    // give "IN (?,?,?)".
    if (!request.itemIds.isEmpty()) {
        QStringList marks;
        for (qint64 id : request.itemIds) {
            marks << QStringLiteral("?");
            params << id;
        }
        where += QStringLiteral(" AND t.ItemId IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    // The voucher comes with each line; two vouchers numbered alike on one
    // day (numbering by sale type) stay apart by their ids.
    DbRowReader r(db,
                  QStringLiteral("SELECT t.VoucherID, t.EntryDate, v.VoucherID, v.PurchaseBillNo, t.PartyName, t.SaltName, "
                                 "t.ItemName, t.Qty, t.SelectedPrice, t.BasicAmount, t.DiscountRate, t.DiscountAmt, "
                                 "t.TaxPercentage, t.TaxAmount, t.SubTotal, v.TotalAmount, t.TaxableAmt "
                                 "FROM Inventory t LEFT JOIN Voucher v ON v.VoucherID = t.VoucherID WHERE %1 "
                                 "ORDER BY t.EntryDate, t.VchNo, t.VoucherID, t.TransactionID, t.rowid")
                      .arg(where),
                  params);
    QList<Line> out;
    bool any = false;
    qint64 previous = 0;
    while (r.next()) {
        Line l;
        l.voucherId = r.whole(0);
        // A change of id starts a voucher. The flag any makes the very first row count as first
        // even when its id equals the 0 that previous starts with.
        l.first = !any || l.voucherId != previous;
        any = true;
        previous = l.voucherId;
        l.columns.reserve(ColumnCount);
        l.columns << (r.isNull(0) ? QString() : QString::number(l.voucherId));
        // The join keeps lines without a voucher; for them the bill number and bill amount stay
        // blank, while date and party name come from the line itself.
        const bool voucher = !r.isNull(2);
        if (l.first) {
            const QDate d = DbValue::fromStoredDate(r.text(1));
            l.columns << (d.isValid() ? FormatDMY(d) : QString()) << (voucher ? r.text(3) : QString()) << r.text(4);
        } else {
            l.columns << QString() << QString() << QString();
        }
        l.qty = r.number(7);
        l.basic = r.number(9);
        l.discount = r.number(11);
        l.tax = r.number(13);
        l.net = r.number(14);
        l.taxable = r.number(16);
        // These thirteen texts fill ColEntry to ColVoucherId in enum order, with SaltName under
        // "Entry". They are formatted for display; the number fields of l keep the stored values
        // for the totals.
        l.columns << r.text(5) << r.text(6) << PlainNumber(l.qty) << fixed(r.number(8)) << fixed(l.basic)
                  << fixed(r.number(10)) << fixed(l.discount) << fixed(r.number(12)) << fixed(l.tax) << fixed(l.net)
                  << (l.first && voucher ? fixed(r.number(15)) : QString()) << fixed(l.taxable)
                  << (l.first ? QString::number(l.voucherId) : QString());
        out << l;
    }
    return out;
}

std::array<QString, 10> Totals(const QList<Line> &lines)
{
    // Every box starts at "0" and is rewritten as "0.00" only when a line is
    // added; each running sum is the rounded figure the box showed.
    std::array<QString, 10> t;
    t.fill(QStringLiteral("0"));
    qint64 bills = 0;
    // Rounding happens at each step, so the sum can differ from a plain one: 1.004 twice gives
    // "1.00" and then "2.00", where adding first would give 2.008 and "2.01".
    auto add = [](QString &box, double value) { box = Format2(Val(box) + value); };
    for (const Line &l : lines) {
        bills += l.first ? 1 : 0;
        add(t[2], l.qty);
        add(t[3], l.basic);
        add(t[4], l.discount);
        add(t[5], l.taxable);
        add(t[6], l.tax);
        add(t[7], l.net);
    }
    t[0] = QString::number(bills);
    t[1] = QString::number(lines.size());
    return t;
}

QList<ItemChoice> LoadItems(const Db &db, const QDate &from, const QDate &to)
{
    // One probe of the item-and-date index per item.
    QVariantList params{DbValue::isoDate(from)};
    // Must run before the reader is built: it returns the condition for the end date and adds its
    // value behind the start date.
    const QString upTo = StockDateBound::OnOrBefore(to).sqlCondition(QStringLiteral("t.EntryDate"), &params);
    DbRowReader r(db,
                  QStringLiteral("SELECT i.ItemID, i.ItemName FROM Items i WHERE EXISTS (SELECT 1 FROM Inventory t "
                                 "WHERE t.ItemId = i.ItemID AND t.EntryDate >= ?%1) "
                                 "ORDER BY i.ItemName, i.ItemID")
                      .arg(upTo),
                  params);
    QList<ItemChoice> out;
    while (r.next())
        out << ItemChoice{r.whole(0), r.text(1)};
    return out;
}

int StagePrint(const Db &catalog, const Db &company, const QList<Line> &lines, const QString &header, const QDate &from,
               const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = header + QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    head.period = QString();
    head.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    head.companyColumns.last() = QStringLiteral("DutyType");

    // Both arrays are matched by position to the query below: totalColumns to result columns 1 to
    // 5 (T29 takes SGSTAmount, T33 TotalQty), partyColumns to 7 to 16 (T20 takes
    // AccountsGroupName, T34 takes OT20).
    static const char *const partyColumns[10] = {"T20", "t21", "T22", "t23", "T24", "T25", "T26", "T27", "T28", "T34"};
    static const char *const totalColumns[5] = {"T29", "T30", "T31", "T32", "T33"};
    // The party and the tax totals of every listed voucher, in one query.
    struct VoucherCells {
        QList<QPair<QString, QVariant>> party, totals;
    };
    QHash<qint64, VoucherCells> vouchers;
    {
        QSet<qint64> wanted;
        for (const Line &l : lines)
            wanted.insert(l.voucherId);
        QStringList ids;
        ids.reserve(wanted.size());
        for (qint64 id : wanted)
            ids << QString::number(id);
        // The ids travel as one JSON text such as "[12,15]" in a single bound value, so the
        // statement stays the same for any number of vouchers; an empty list gives "[]" and no
        // rows.
        DbRowReader r(company,
                      QStringLiteral("SELECT v.VoucherID, v.SGSTAmount, v.CGSTAmount, v.IGSTAmount, v.ValueOfGoods, v.TotalQty, "
                                     "a.AccountID, a.AccountsGroupName, a.Address, a.Address2, a.City, a.State, a.mobile, "
                                     "a.OT21, a.OT22, a.OT23, a.OT20 FROM json_each(?) j "
                                     "JOIN Voucher v ON v.VoucherID = j.value "
                                     "LEFT JOIN Account a ON a.AccountID = v.PartyID"),
                      {QStringLiteral("[") + ids.join(QLatin1Char(',')) + QStringLiteral("]")});
        while (r.next()) {
            VoucherCells c;
            for (int i = 0; i < 5; ++i)
                c.totals << qMakePair(QString::fromLatin1(totalColumns[i]), QVariant(PlainNumber(r.number(i + 1))));
            // A null AccountID means no account was found for the voucher's party; party then
            // stays empty, which the staging tests before it reads the ten cells.
            if (!r.isNull(6))
                for (int i = 0; i < 10; ++i)
                    c.party << qMakePair(QString::fromLatin1(partyColumns[i]), QVariant(r.text(i + 7)));
            vouchers.insert(r.whole(0), c);
        }
    }

    // Column names made once: a year's print stages some 100,000 rows.
    static const QStringList names = [] {
        QStringList n;
        for (const char *c : {"t1", "t2", "t3", "t4", "T7", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11", "N13"})
            n << QString::fromLatin1(c);
        for (const char *c : partyColumns)
            n << QString::fromLatin1(c);
        for (const char *c : totalColumns)
            n << QString::fromLatin1(c);
        return n;
    }();
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(lines.size());
    for (const Line &l : lines) {
        ReportPrintPipeline::StageRow s;
        s.values.reserve(names.size());
        int k = 0;
        // Gives its value the next entry of names, so the calls below must keep the order of that
        // list: 4 cells from date to entry, the item, 10 figures, the voucher id, 10 party cells
        // and 5 totals, 31 in all.
        auto put = [&s, &k](const QVariant &v) { s.values << qMakePair(names[k++], v); };
        for (int c = ColDate; c <= ColEntry; ++c)
            put(l.columns.value(c));
        put(l.columns.value(ColItem));
        // The numbers come from the shown texts, so the print carries the figures as the list
        // formats them and not the stored ones in l.
        for (int c = ColQty; c <= ColTaxable; ++c)
            put(Val(l.columns.value(c)));
        put(Val(l.columns.value(ColVoucherId)));
        // Every row has the same columns (one prepared statement): what a
        // row lacks is left empty.
        const auto it = vouchers.constFind(l.voucherId);
        const bool found = it != vouchers.constEnd();
        for (int c = 0; c < 10; ++c)
            put(found && !it->party.isEmpty() ? it->party[c].second : QVariant());
        // A filled date cell stands for the voucher's first line here, so the voucher's totals are
        // not staged again with its later lines.
        const bool totals = found && !l.columns.value(ColDate).isEmpty();
        for (int c = 0; c < 5; ++c)
            put(totals ? it->totals[c].second : QVariant());
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

}  // namespace SaleRegister
