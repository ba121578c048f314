#include "gst/Gstr2Sections.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/InputCredit.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr3bFigures.h"
#include "gst/HsnSummaries.h"

namespace Gstr2Sections {

namespace gstr2_detail {

QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

double number(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

QString plain(const QVariant &v)
{
    return PlainNumber(number(v));
}

QString date(const QVariant &v)
{
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? Gstr1Sections::LongDate(d) : text(v);
}

// The place of supply as these sections show it: the code as stored, "-"
// and the state's name ("24-Gujarat", "45-"); empty without a code.
QString place(const QVariant &stateCode)
{
    const QString code = text(stateCode);
    if (code.trimmed().isEmpty())
        return QString();
    return code + QLatin1Char('-') + StateCodeToName(code);
}

// " AND Region = ?" when exactly one region box is ticked.
QString regionTest(const Period &period, const QString &column, QVariantList &params)
{
    if (period.local == period.central)
        return QString();
    params << (period.local ? QStringLiteral("Local") : QStringLiteral("Central"));
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

// The strip of the tax windows: sums of the six source columns as "0.00",
// the seventh the credit the rows claim (the sum of their four credit
// columns, nothing for an ineligible row). A voucher's total (billsOnce)
// counts once however many rows it has. No rows: "0" six times and "0.00".
QStringList taxTotals(const Rows &rows, const int columns[6], const int credit[4], bool billsOnce)
{
    if (rows.isEmpty())
        return {"0", "0", "0", "0", "0", "0", "0.00"};
    double sums[6] = {0, 0, 0, 0, 0, 0};
    QSet<QString> counted;
    for (const QStringList &r : rows) {
        for (int i = 0; i < 6; ++i) {
            if (i == 0 && billsOnce) {
                if (counted.contains(r.at(0)))
                    continue;
                counted.insert(r.at(0));
            }
            sums[i] += Val(r.at(columns[i]));
        }
    }
    double claimed = 0;
    for (const QStringList &r : rows)
        for (int i = 0; i < 4; ++i)
            claimed += Val(r.at(credit[i]));
    QStringList out;
    for (double &s : sums) {
        s = Round2(s);
        out << Format2(s);
    }
    out << Format2(Round2(claimed));
    return out;
}

// The eligibility cell and the four credit cells (IGST, SGST, CGST, cess)
// of a row of the kind, party mark and taxation type: its tax where the
// statement counts it as credit, so that what a row calls eligible is what
// is claimed.
QStringList creditCells(const QVariant &kind, const QVariant &inputTaxCredit, const QVariant &taxationType,
                        const QString &igst, const QString &sgst, const QString &cgst, const QString &cess)
{
    if (Gstr3b::CountsAsItc(text(kind), text(inputTaxCredit), text(taxationType)))
        return {QStringLiteral("Inputs"), igst, sgst, cgst, cess};
    return {QStringLiteral("Ineligible"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0")};
}

// The value of the bill a row belongs to, as the supplier bills it: the
// bill's total (its charges, taxed or not, included), less the tax the shop
// pays itself under reverse charge, which is what the bill owes on GST
// Payable (Reverse Charge) (its lines' tax and its charges'; none on a bill
// an earlier release saved without it), the same on every row of the bill.
// Over rows of the alias VAT; the ledger is read by its voucher index.
QString billValue()
{
    return QStringLiteral("coalesce(VAT.TotalAmount, 0) - CASE WHEN %1 THEN "
                          "coalesce((SELECT -sum(l.Amount1) FROM Ledger l WHERE l.VoucherID = VAT.VoucherID "
                          "AND +l.AccountID = %2), 0) ELSE 0 END")
        .arg(InputCredit::PaysReverseChargeSql(QStringLiteral("VAT")))
        .arg(InputCredit::kReverseChargeTaxAccount);
}

// The purchase-side bills a list of bills reads, purchases and expense
// vouchers alike: the returns count the credit of both.
QString billKinds(QVariantList &params)
{
    return GstKinds::InFilter(QStringLiteral("TransactionType"), QStringList{"Purchase", "Exp. Voucher"}, params);
}

Columns make(const QStringList &headings, const QList<int> &widths, const char *alignment)
{
    return {headings, widths, QString::fromLatin1(alignment)};
}

}  // namespace gstr2_detail

using namespace gstr2_detail;

QStringList TaxTotalLabels()
{
    return {"Total Bills Amount", "Taxable Amount", "IGST Amount", "CGST Amount", "SGST Amount", "Cess Amount",
            "Total ITC Available"};
}

QStringList ImportTotalLabels()
{
    return {"Total Bills Amount", "Taxable Amount", "IGST Amount", "Cess Amount", "IGST Credit", "Cess Credit",
            "Total ITC Available"};
}

// ---- B2B ----

Columns B2bColumns()
{
    return make({"VoucherID", "GSTIN of Supplier", "Invoice No.", "Invoice Dt.", "Value", "POS", "Reverse",
                 "Invoice Type", "Rate", "Taxable Amt", "IGST", "CGST", "SGST", "Cess", "Eligibilty", "ITC IGST",
                 "ITC SGST", "ITC CGST", "ITC Cess"},
                {0, 1500, 1000, 1000, 1500, 1200, 1200, 1400, 1000, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200,
                 1200, 1200},
                "llllrlllrrrrrrlrrrr");
}

Result B2bLoad(const Db &db, const Period &period)
{
    QVariantList params;
    const QString kinds = billKinds(params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), period.from, period.to);
    params << days.values;
    const QString region = regionTest(period, QStringLiteral("Region"), params);
    // One row per voucher, rate and tax category: a voucher's date, party,
    // bill number and total are the same on all its rows. A row without a
    // party mark (older books) is of a registered supplier, as the returns
    // read it.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, %1, PurchaseBillNo, EntryDate, StateCode, IGSTPercentage, "
                       "coalesce(sum(TaxableAmt), 0), coalesce(sum(IGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                       "coalesce(sum(SGSTAmount), 0), coalesce(sum(AdditionalTaxAmount), 0), TransactionType, InputTaxCredit, "
                       "TaxationType, %2, CASE WHEN %3 THEN 1 ELSE 0 END FROM (")
                .arg(Gstin::OfSql(QStringLiteral("GSTIN")), billValue(), InputCredit::PaysReverseChargeSql(QStringLiteral("VAT"))) +
            Gstr3b::InwardTaxRowsSql() + QStringLiteral(") AS VAT WHERE ") + kinds + QStringLiteral(" AND ") + days.condition +
            QStringLiteral(" AND NOT ") + InputCredit::FromUnregisteredSql() + region +
            QStringLiteral(" GROUP BY EntryDate, VoucherID, InputTaxCredit, StateCode, TaxCategory, IGSTPercentage, "
                           "GSTIN, PurchaseBillNo, TotalAmount, TransactionType, TaxationType "
                           "ORDER BY EntryDate, VoucherID, IGSTPercentage, TaxCategory"),
        params);
    Result res;
    while (q.next()) {
        const double taxable = number(q.value(6)), igst = number(q.value(7)), cgst = number(q.value(8)),
                     sgst = number(q.value(9)), cess = number(q.value(10));
        const QString i = PlainNumber(igst), c = PlainNumber(cgst), s = PlainNumber(sgst), a = PlainNumber(cess);
        // The value is the supplier's bill on every row of it: tax the shop
        // pays itself under reverse charge is none of it.
        const bool selfPaid = q.value(15).toInt() == 1;
        res.rows.append(QStringList{text(q.value(0)), text(q.value(1)), text(q.value(2)), date(q.value(3)),
                         Format2(number(q.value(14))), place(q.value(4)), selfPaid ? QStringLiteral("Y") : QStringLiteral("N"),
                         QStringLiteral("Regular"), plain(q.value(5)), Format2(taxable), i, c, s, a}
                        << creditCells(q.value(11), q.value(12), q.value(13), i, s, c, a));
    }
    static const int kSources[6] = {B2bValue, B2bTaxable, B2bIgst, B2bCgst, B2bSgst, B2bCess};
    static const int kCredit[4] = {B2bItcIgst, B2bItcSgst, B2bItcCgst, B2bItcCess};
    res.totals = taxTotals(res.rows, kSources, kCredit, true);
    return res;
}

// ---- Unregistered suppliers ----

Columns UnregisteredColumns()
{
    Columns c = B2bColumns();
    c.headings[B2bGstin] = QStringLiteral("Supplier Name");
    c.headings[B2bType] = QStringLiteral("Type");
    c.widths[B2bReverse] = 0;
    return c;
}

Result UnregisteredLoad(const Db &db, const Period &period)
{
    QVariantList params;
    const QString kinds = billKinds(params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), period.from, period.to);
    params << days.values;
    const QString region = regionTest(period, QStringLiteral("Region"), params);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, PartyName, PurchaseBillNo, EntryDate, %1, StateCode, IGSTPercentage, "
                       "TaxableAmt, IGSTAmount, CGSTAmount, SGSTAmount, AdditionalTaxAmount, TransactionType, InputTaxCredit, "
                       "TaxationType FROM (")
                .arg(billValue()) +
            Gstr3b::InwardTaxRowsSql() + QStringLiteral(") AS VAT WHERE ") + kinds + QStringLiteral(" AND ") +
            days.condition + QStringLiteral(" AND ") + InputCredit::FromUnregisteredSql() + region +
            QStringLiteral(" ORDER BY EntryDate, VoucherID, RowOrder"),
        params);
    Result res;
    while (q.next()) {
        const QString i = plain(q.value(8)), c = plain(q.value(9)), s = plain(q.value(10)), a = plain(q.value(11));
        res.rows.append(QStringList{text(q.value(0)), text(q.value(1)), text(q.value(2)), date(q.value(3)),
                                    Format2(number(q.value(4))), place(q.value(5)), QStringLiteral("N"),
                                    QStringLiteral("Intrastate"), plain(q.value(6)), Format2(number(q.value(7))), i, c,
                                    s, a}
                        << creditCells(q.value(12), q.value(13), q.value(14), i, s, c, a));
    }
    static const int kSources[6] = {B2bValue, B2bTaxable, B2bIgst, B2bCgst, B2bSgst, B2bCess};
    static const int kCredit[4] = {B2bItcIgst, B2bItcSgst, B2bItcCgst, B2bItcCess};
    res.totals = taxTotals(res.rows, kSources, kCredit, true);
    return res;
}

// ---- Imports ----

Columns ImpsColumns()
{
    return make({"VoucerID", "Invoice No.", "Invoice Dt.", "Value", "POS", "Rate", "Taxable Amt", "IGST", "Cess",
                 "Eligibilty", "ITC IGST", "ITC Cess"},
                {0, 1500, 1500, 1600, 1200, 1200, 1500, 1300, 1300, 1300, 1300, 1300}, "lllrlrrrrrrr");
}

Columns ImpgColumns()
{
    return make({"VoucerID", "Port Code", "Invoice No.", "Invoice Dt.", "Value", "Doc. Type", "GSTIN", "Rate",
                 "Taxable Amt", "IGST", "Cess", "Eligibilty", "ITC IGST", "ITC Cess"},
                {0, 1000, 1500, 1500, 1600, 1200, 1200, 1200, 1300, 1300, 1300, 1300, 1300, 1300}, "llllrllrrrrrrr");
}

// ---- Notes and returns ----

namespace gstr2_detail {

// The note fields the unregistered suppliers' list leaves out.
bool shownFor(Supplier supplier, int col)
{
    return supplier == Supplier::Registered || (col != NoteGstin && col != NoteOrigNo);
}

}  // namespace gstr2_detail

Columns NoteColumns(Supplier supplier)
{
    const Columns all =
        make({"VoucerID", "GSTIN", "Note/Vch No.", "Note/Vch Dt.", "Orig/Inv No.", "Orig/Inv Dt.", "Pre GST",
              "Doc. Type", "Reason", "Supply Type", "Note/Refund", "Rate", "Taxable Amt", "IGST", "CGST", "SGST", "Cess",
              "Eligibilty", "ITC IGST", "ITC SGST", "ITC CGST", "ITC Cess"},
             {0, 1000, 1500, 1500, 1500, 1500, 1000, 1000, 1000, 1000, 1000, 1000, 1500, 1300, 1300, 1300, 1300, 1300,
              1300, 1300, 1300, 1300},
             "lllllllllllrrrrrrlrrrr");
    if (supplier == Supplier::Registered)
        return all;
    Columns c;
    for (int col = 0; col < NoteColumnCount; ++col) {
        if (!shownFor(supplier, col))
            continue;
        c.headings << (col == NoteOrigDate ? QStringLiteral("Invoice Dt.") : all.headings.at(col));
        c.widths << all.widths.at(col);
        c.alignment += all.alignment.at(col);
    }
    return c;
}

int NoteColumn(Supplier supplier, NoteCol col)
{
    if (!shownFor(supplier, col))
        return -1;
    int at = 0;
    for (int c = 0; c < col; ++c)
        at += shownFor(supplier, c) ? 1 : 0;
    return at;
}

Result NotesLoad(const Db &db, const Period &period, Supplier supplier)
{
    QVariantList params;
    const QString kinds =
        GstKinds::InFilter(QStringLiteral("v.TransactionType"), QStringList{"Debit Note", "Purchase Return"}, params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), period.from, period.to);
    params << days.values;
    // The original invoice comes from the note's own Voucher row (joined: a
    // tax row without one lists with empty original-invoice cells). A row
    // without a party mark (older books) is of a registered supplier, as the
    // returns read it.
    const QString party = (supplier == Supplier::Registered ? QStringLiteral("NOT ") : QString()) +
                          InputCredit::FromUnregisteredSql(QStringLiteral("v"));
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, %1, v.PurchaseBillNo, v.EntryDate, h.OriginalInvoiceNo, "
                       "h.OriginalInvoiceDate, v.TotalAmount, v.IGSTPercentage, v.TaxableAmt, v.IGSTAmount, "
                       "v.CGSTAmount, v.SGSTAmount, v.AdditionalTaxAmount, v.TransactionType, v.InputTaxCredit, v.TaxationType "
                       "FROM VAT v LEFT JOIN Voucher h ON h.VoucherID = v.VoucherID WHERE %2 AND ")
                .arg(Gstin::OfSql(QStringLiteral("v.GSTIN")), party) +
            kinds + QStringLiteral(" AND ") + days.condition +
            QStringLiteral(" ORDER BY v.EntryDate, v.VoucherID, v.rowid"),
        params);
    Result res;
    while (q.next()) {
        const QString i = plain(q.value(9)), c = plain(q.value(10)), s = plain(q.value(11)), a = plain(q.value(12));
        const QStringList all = QStringList{text(q.value(0)),
                              text(q.value(1)),
                              text(q.value(2)),
                              date(q.value(3)),
                              text(q.value(4)),
                              date(q.value(5)),
                              QStringLiteral("N"),
                              QStringLiteral("D"),
                              QStringLiteral("7-Others"),
                              QStringLiteral("Intrastate"),
                              Format2(number(q.value(6))),
                              plain(q.value(7)),
                              plain(q.value(8)),
                              i,
                              c,
                              s,
                              a}
                                << creditCells(q.value(13), q.value(14), q.value(15), i, s, c, a);
        QStringList row;
        for (int col = 0; col < NoteColumnCount; ++col)
            if (shownFor(supplier, col))
                row << all.at(col);
        res.rows.append(row);
    }
    const int sources[6] = {NoteColumn(supplier, NoteRefund), NoteColumn(supplier, NoteTaxable),
                            NoteColumn(supplier, NoteIgst),   NoteColumn(supplier, NoteCgst),
                            NoteColumn(supplier, NoteSgst),   NoteColumn(supplier, NoteCess)};
    const int credit[4] = {NoteColumn(supplier, NoteItcIgst), NoteColumn(supplier, NoteItcSgst),
                           NoteColumn(supplier, NoteItcCgst), NoteColumn(supplier, NoteItcCess)};
    res.totals = taxTotals(res.rows, sources, credit, true);
    return res;
}

// ---- Nil-rated, exempted and non-GST ----

Columns NilColumns()
{
    return make({"Description", "Nill Rated", "Exempted", "NON GST"}, {6500, 2800, 2800, 2800}, "lrrr");
}

Rows NilLoad(const Db &db, const Period &period)
{
    struct Line {
        const char *text, *region;
        bool registered;
    };
    static const Line kLines[4] = {{"Inter-State supplies to registered persons", "Central", true},
                                   {"Intra-State supplies to registered persons", "Local", true},
                                   {"Inter-State supplies to unregistered persons", "Central", false},
                                   {"Intra-State supplies to unregistered persons", "Local", false}};
    static const char *const kKinds[3] = {"Nil Rated", "Exempt", "Non GST"};
    // The twelve cells as conditional sums in one pass over the period's
    // bills, purchases and expense vouchers alike; a row is a registered or
    // an unregistered supplier's by the party rule of the other lists.
    const QString unregistered = InputCredit::FromUnregisteredSql();
    QStringList cells;
    QVariantList params;
    for (const Line &l : kLines) {
        for (const char *kind : kKinds) {
            cells << QStringLiteral("coalesce(sum(CASE WHEN Region = ? AND %1%2 AND ZeroTaxType = ? "
                                    "THEN TaxableAmt END), 0)")
                         .arg(l.registered ? QStringLiteral("NOT ") : QString(), unregistered);
            params << QString::fromLatin1(l.region) << QString::fromLatin1(kind);
        }
    }
    const QString kinds = billKinds(params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), period.from, period.to);
    params << 0 << days.values;
    QSqlQuery q = db.query(QStringLiteral("SELECT ") + cells.join(QStringLiteral(", ")) + QStringLiteral(" FROM VAT WHERE ") +
                               kinds + QStringLiteral(" AND TaxPercentage = ? AND ") + days.condition,
                           params);
    const bool has = q.next();
    Rows rows;
    for (int r = 0; r < 4; ++r) {
        QStringList row{QString::fromLatin1(kLines[r].text)};
        for (int c = 0; c < 3; ++c)
            row << Format2(has ? number(q.value(r * 3 + c)) : 0.0);
        rows.append(row);
    }
    return rows;
}

// ---- Purchase HSN summary ----

Columns HsnColumns()
{
    return make({"HSN Code", "Description", "UQC", "Total Qty", "Total Value", "Taxable Value", "IGST", "CGST", "SGST",
                 "A.Tax"},
                {1300, 1100, 3000, 1400, 1600, 1800, 1300, 1300, 1200, 1000}, "lllcrrrrrr");
}

QStringList HsnTotalLabels()
{
    return {"Total Qty", "Taxable Amount", "IGST Amount", "CGST Amount", "SGST Amount", "Total Additional Tax",
            "Total Tax Amount"};
}

Result HsnLoad(const Db &db, const Period &period)
{
    QVariantList params;
    const QString kinds = GstKinds::InFilter(QStringLiteral("TransactionType"), GstKinds::InwardKinds(), params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), period.from, period.to);
    params << days.values;
    const QString where = QStringLiteral(" WHERE ") + kinds + QStringLiteral(" AND ") + days.condition;
    // A missing and an empty code are one group; codes group without case.
    QSqlQuery q = db.query(QStringLiteral("SELECT min(coalesce(HSNCode, '')), coalesce(sum(TaxableAmt), 0), "
                                          "coalesce(sum(IGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                                          "coalesce(sum(SGSTAmount), 0), coalesce(sum(AdditionalTaxAmount), 0) FROM VAT") +
                               where +
                               QStringLiteral(" GROUP BY coalesce(HSNCode, '') COLLATE NOCASE "
                                              "ORDER BY coalesce(HSNCode, '') COLLATE NOCASE"),
                           params);
    struct Group {
        QString code;
        double taxable, igst, cgst, sgst, cess;
    };
    QList<Group> groups;
    while (q.next())
        groups.append({q.value(0).toString(), number(q.value(1)), number(q.value(2)), number(q.value(3)),
                       number(q.value(4)), number(q.value(5))});
    Result res;
    if (!groups.isEmpty()) {
        const HsnSummaries::CodeNames names = HsnSummaries::ReadCodeNames(db);
        // The purchased quantities of every code in the period, in one pass.
        QHash<QString, double> qty;
        QSqlQuery lines = db.query(QStringLiteral("SELECT HSNCode, coalesce(sum(MarketFeesRate), 0) FROM Inventory") +
                                       where + QStringLiteral(" GROUP BY HSNCode"),
                                   params);
        while (lines.next())
            qty[HsnSummaries::CodeKey(lines.value(0))] += number(lines.value(1));
        for (const Group &g : groups) {
            const QString key = HsnSummaries::CodeKey(g.code);
            res.rows.append({g.code, names.descriptionOf(key), names.uqcOf(key), PlainNumber(Round15(qty.value(key))),
                             Format2(g.taxable + g.igst + g.cgst + g.sgst + g.cess), Format2(g.taxable),
                             Format2(g.igst), Format2(g.cgst), Format2(g.sgst), Format2(g.cess)});
        }
    }
    // The strip in plain number text ("0" for an empty list).
    double sums[6] = {0, 0, 0, 0, 0, 0};
    static const int kSources[6] = {HsnQty, HsnTaxable, HsnIgst, HsnCgst, HsnSgst, HsnCess};
    for (const QStringList &r : res.rows)
        for (int i = 0; i < 6; ++i)
            sums[i] += Val(r.at(kSources[i]));
    sums[0] = Round15(sums[0]);
    for (int i = 1; i < 6; ++i)
        sums[i] = Round2(sums[i]);
    for (double s : sums)
        res.totals << PlainNumber(s);
    res.totals << PlainNumber(Round2(sums[2] + sums[3] + sums[4] + sums[5]));
    return res;
}

}  // namespace Gstr2Sections
