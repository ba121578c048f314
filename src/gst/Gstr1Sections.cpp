#include "gst/Gstr1Sections.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/VoucherStore.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "gst/PlaceOfSupply.h"

namespace Gstr1Sections {

namespace gstr1_detail {

QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

double number(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// A rate as stored, in its shortest form (18, 2.5).
QString rate(const QVariant &v)
{
    return PlainNumber(number(v));
}

QString plainOf(const QString &cell)
{
    return PlainNumber(Val(cell));
}

bool isZero(double v)
{
    return std::abs(v) < 0.0000001;
}

}  // namespace gstr1_detail

using namespace gstr1_detail;

QString LongDate(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString ShortDate(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
}

QList<double> RoundedSums(const Rows &rows, const QList<int> &columns)
{
    QList<double> sums(columns.size(), 0.0);
    for (const QStringList &r : rows)
        for (qsizetype i = 0; i < columns.size(); ++i)
            sums[i] += Val(r.at(columns.at(i)));
    for (double &s : sums)
        s = Round2(s);
    return sums;
}

// ---------------------------------------------------------------- B2B

QStringList B2bHeadings()
{
    return {"GSTIN / UIN", "Inv. No.", "Inv. Dt.", "Name", "POS", "Bill Amt", "E-Commerce UIN", "Rate",
            "Taxable Amt", "IGST %", "IGST", "CGST %", "CGST", "SGST %", "SGST", "Cess", "Total Tax Amt",
            "VoucherID", "RCM", "AccountID"};
}

Rows B2bload(const Db &db, const QDate &from, const QDate &to, bool zeroRate, bool forFiling)
{
    // The party is joined, not looked up per row; a party that is gone
    // leaves the texts its tax rows carry (GSTIN, name), else empty ones.
    // The place of supply is the bill's, else the party's state. The return's
    // file reads these rows as they stand.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QString sql = QStringLiteral(
        "SELECT v.EntryDate, v.VoucherID, v.IGSTPercentage, v.CGSTPercentage, v.SGSTPercentage, v.TotalAmount, "
        "v.PurchaseBillNo, v.TaxationType, sum(v.TaxableAmt), sum(v.IGSTAmount), sum(v.CGSTAmount), "
        "sum(v.SGSTAmount), sum(v.AdditionalTaxAmount), sum(v.SpecialCessAmt), "
        "coalesce(nullif(%1, ''), %2), coalesce(a.AccountName, max(v.PartyName)), "
        "coalesce(nullif(trim(v.StateCode), ''), a.OT23), v.AccountID "
        "FROM VAT v LEFT JOIN Account a ON a.AccountID = v.AccountID "
        "WHERE ").arg(Gstin::OfSql(QStringLiteral("a.OT21")), Gstin::OfSql(QStringLiteral("max(v.GSTIN)"))) + days.condition + QStringLiteral(" AND v.TransactionType = 'Sale' AND v.TaxSystem = 'GST' "
        "AND v.InputTaxCredit = 'Y'");
    if (!zeroRate)
        sql += QStringLiteral(" AND coalesce(v.IGSTPercentage, 0) <> 0");
    if (forFiling)
        sql += QStringLiteral(" AND NOT (coalesce(v.IGSTPercentage, 0) = 0 AND "
                              "coalesce(v.ZeroTaxType, '') IN ('Nil Rated', 'Exempt', 'Non GST'))");
    sql += QStringLiteral(
        " GROUP BY v.EntryDate, v.VoucherID, v.AccountID, v.IGSTPercentage, v.CGSTPercentage, v.SGSTPercentage, "
        "v.AdditionalTaxPercentage, v.TotalAmount, v.PurchaseBillNo, v.TaxationType, v.StateCode "
        // A bill's rates in the order its lines were entered.
        "ORDER BY v.EntryDate, v.VoucherID, min(v.rowid)");
    QSqlQuery q = db.query(sql, days.values);
    Rows rows;
    while (q.next()) {
        QStringList r;
        r.reserve(B2bColumnCount);
        const double taxable = number(q.value(8)), igst = number(q.value(9)), cgst = number(q.value(10)),
                     sgst = number(q.value(11)), additional = number(q.value(12)), cess = number(q.value(13));
        r << text(q.value(14)) << text(q.value(6)) << LongDate(DbValue::fromStoredDate(q.value(0)))
          << text(q.value(15)) << PlaceOfSupply::Text(text(q.value(16))) << Format2(number(q.value(5))) << QString()
          << rate(q.value(2)) << Format2(taxable) << rate(q.value(2)) << Format2(igst) << rate(q.value(3))
          << Format2(cgst) << rate(q.value(4)) << Format2(sgst) << Format2(additional + cess)
          // The row's tax, both cesses with it (the taxable value is in its own column).
          << Format2(igst + cgst + sgst + additional + cess) << QString::number(q.value(1).toLongLong())
          << (text(q.value(7)).compare(QLatin1String("RCM"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Y")
                                                                                        : QStringLiteral("N"))
          << QString::number(q.value(17).toLongLong());
        rows.append(r);
    }
    return rows;
}

B2bTotals B2bTotal(const Rows &rows)
{
    double bills = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, additional = 0;
    QSet<QString> counted;
    for (const QStringList &r : rows) {
        if (!counted.contains(r.at(B2bVoucherId))) {
            counted.insert(r.at(B2bVoucherId));
            bills += Val(r.at(B2bBillAmount));
        }
        taxable += Val(r.at(B2bTaxable));
        igst += Val(r.at(B2bIgst));
        cgst += Val(r.at(B2bCgst));
        sgst += Val(r.at(B2bSgst));
        additional += Val(r.at(B2bCess));
    }
    B2bTotals t;
    t.bills = FormatIndianAmount(Round2(bills));
    t.taxable = FormatIndianAmount(Round2(taxable));
    t.igst = FormatIndianAmount(Round2(igst));
    t.cgst = FormatIndianAmount(Round2(cgst));
    t.sgst = FormatIndianAmount(Round2(sgst));
    t.additional = rows.isEmpty() ? QStringLiteral("0") : Format2(additional);
    t.tax = FormatIndianAmount(Round2(igst) + Round2(cgst) + Round2(sgst));
    return t;
}

QStringList B2bCsvHeadings()
{
    return {"GSTIN/UIN of Recipient", "Receiver Name", "Invoice Number", "Invoice date", "Invoice Value",
            "Place Of Supply", "Reverse Charge", "Applicable % of Tax Rate", "Invoice Type", "E-Commerce GSTIN",
            "Rate", "Taxable Value", "Cess Amount"};
}

Rows B2bCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows) {
        out.append({r.at(B2bGstin), r.at(B2bName), r.at(B2bInvoiceNo),
                    ShortDate(QLocale::c().toDate(r.at(B2bDate), QStringLiteral("dd-MMM-yyyy"))),
                    plainOf(r.at(B2bBillAmount)), r.at(B2bPlace), r.at(B2bRcm), QString(), QStringLiteral("Regular"),
                    r.at(B2bEcommerce), plainOf(r.at(B2bIgstRate)), plainOf(r.at(B2bTaxable)), plainOf(r.at(B2bCess))});
    }
    return out;
}

QStringList B2bSheetHeadings()
{
    return {"GSTIN/UIN of Recipient", "Invoice Number", "Invoice date", "Receiver Name", "Place Of Supply",
            "Invoice Value", "Reverse Charge", "Invoice Type", "E-Commerce GSTIN", "Rate", "Taxable Value",
            "Cess Amount"};
}

QList<QVariantList> B2bSheetRows(const Rows &rows)
{
    QList<QVariantList> out;
    for (const QStringList &r : rows) {
        if (r.at(B2bDate).isEmpty())
            continue;
        out.append({r.at(B2bGstin), r.at(B2bInvoiceNo), r.at(B2bDate), r.at(B2bName), r.at(B2bPlace),
                    Val(r.at(B2bBillAmount)), r.at(B2bRcm), QStringLiteral("Regular"), QString(), Val(r.at(B2bRate)),
                    Val(r.at(B2bTaxable)), Val(r.at(B2bCess))});
    }
    return out;
}

// ---------------------------------------------------------------- B2CS

QStringList B2csHeadings()
{
    return {"", "State Code", "Taxable Amt", "IGST %", "IGST Amt", "CGST %", "CGST Amt", "SGST %", "SGST Amt",
            "Add. Tax %", "Add. Tax Amt", "EC GSTIN"};
}

namespace gstr1_detail {
const QStringList &b2csKinds()
{
    return GstKinds::OutwardKinds();
}
}  // namespace gstr1_detail

namespace {
// The limit of a large invoice's value: 2,50,000 through the last day of
// July 2024, 1,00,000 from the day it fell. B2clLimit and B2clTest both
// read it from here.
const QDate kB2clLimitFell(2024, 8, 1);
constexpr double kB2clLimitBefore = 250000.0;
constexpr double kB2clLimitAfter = 100000.0;
}  // namespace

// The inter-state invoices of unregistered parties above the limit of their
// date.
QString B2clTest(const QString &vat)
{
    return QStringLiteral("(%1.Region = 'Central' AND %1.TransactionType = 'Sale' AND "
                          "coalesce(%1.TotalAmount, 0) > CASE WHEN %1.EntryDate < '%2' THEN %3 "
                          "ELSE %4 END)")
        .arg(vat, kB2clLimitFell.toString(Qt::ISODate), QString::number(kB2clLimitBefore, 'f', 0),
             QString::number(kB2clLimitAfter, 'f', 0));
}

QString B2clNoteTest(const QString &vat)
{
    // The note's original invoice is a bill of these books (an order or a
    // sale of that number, on its date when the note gives one) that the B2C
    // large section files. A note without the date (NULL, or the empty text
    // some saves wrote) is matched by the number alone.
    // Read from the note's own row first (by its key), so an invoice's row
    // or a note that names nothing costs one look-up.
    return QStringLiteral("(%1.TransactionType <> 'Sale' AND EXISTS (SELECT 1 FROM Voucher nh WHERE nh.VoucherID = "
                          "%1.VoucherID AND trim(coalesce(nh.OriginalInvoiceNo, '')) <> '' AND EXISTS (SELECT 1 FROM "
                          "Voucher ob CROSS JOIN VAT ov ON ov.VoucherID = ob.VoucherID WHERE ob.PurchaseBillNo = "
                          "nh.OriginalInvoiceNo AND ob.TransactionType IN ('Sale', 'Order') AND (trim(coalesce(nh.OriginalInvoiceDate, '')) "
                          "= '' OR date(ob.EntryDate) = date(nh.OriginalInvoiceDate)) AND ov.InputTaxCredit = 'N' AND ")
               .arg(vat) +
           B2clTest(QStringLiteral("ov")) + QStringLiteral(")))");
}

Rows B2csload(const Db &db, const QDate &from, const QDate &to, const QString &companyStateCode,
              const B2csOptions &options)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QVariantList params = days.values;
    QString sql = QStringLiteral(
        "SELECT v.StateCode, v.IGSTPercentage, v.SGSTPercentage, v.CGSTPercentage, v.AdditionalTaxPercentage, "
        "sum(v.TaxableAmt), sum(v.IGSTAmount), sum(v.SGSTAmount), sum(v.CGSTAmount), sum(v.AdditionalTaxAmount), "
        "sum(v.SpecialCessAmt) FROM VAT v WHERE ") + days.condition + QStringLiteral(" AND ");
    sql += GstKinds::InFilter(QStringLiteral("v.TransactionType"), b2csKinds(), params);
    sql += QStringLiteral(" AND v.InputTaxCredit = 'N'");
    if (!options.zeroRate)
        sql += QStringLiteral(" AND coalesce(v.IGSTPercentage, 0) <> 0");
    if (options.forFiling)
        sql += QStringLiteral(" AND NOT (coalesce(v.IGSTPercentage, 0) = 0 AND "
                              "v.ZeroTaxType IN ('Nil Rated', 'Exempt', 'Non GST'))");
    // A note against a large invoice goes with it: filed among the notes to
    // unregistered parties, not netted here.
    if (options.forFiling || options.largeApart)
        sql += QStringLiteral(" AND NOT ") + B2clTest(QStringLiteral("v")) + QStringLiteral(" AND NOT ") +
               B2clNoteTest(QStringLiteral("v"));
    sql += QStringLiteral(" GROUP BY v.StateCode, v.IGSTPercentage, v.SGSTPercentage, v.CGSTPercentage, "
                          "v.AdditionalTaxPercentage");
    QSqlQuery q = db.query(sql, params);
    // Groups merged by the written place of supply: "7", "07" and an empty
    // code of a company in Delhi are one place.
    struct Group {
        QString place;
        double igstRate = 0, sgstRate = 0, cgstRate = 0, addRate = 0;
        double taxable = 0, igst = 0, sgst = 0, cgst = 0, additional = 0;
    };
    std::map<std::tuple<QString, double, double, double, double>, Group> groups;
    while (q.next()) {
        const QString place = PlaceOfSupply::TextOrLocal(text(q.value(0)), companyStateCode);
        const double ir = number(q.value(1)), sr = number(q.value(2)), cr = number(q.value(3)), ar = number(q.value(4));
        Group &g = groups[{PlaceOfSupply::Code(place.section(QLatin1Char('-'), 0, 0)), ir, sr, cr, ar}];
        g.place = place;
        g.igstRate = ir;
        g.sgstRate = sr;
        g.cgstRate = cr;
        g.addRate = ar;
        g.taxable += number(q.value(5));
        g.igst += number(q.value(6));
        g.sgst += number(q.value(7));
        g.cgst += number(q.value(8));
        g.additional += number(q.value(9)) + number(q.value(10));
    }
    Rows rows;
    for (const auto &[key, g] : groups) {
        rows.append({QString(), g.place, Format2(g.taxable), PlainNumber(g.igstRate), Format2(g.igst),
                     PlainNumber(g.cgstRate), Format2(g.cgst), PlainNumber(g.sgstRate), Format2(g.sgst),
                     PlainNumber(g.addRate), Format2(g.additional), QString()});
    }
    return rows;
}

B2csTotals B2csTotal(const Rows &rows)
{
    const QList<double> sums = RoundedSums(rows, {B2csTaxable, B2csIgst, B2csCgst, B2csSgst, B2csAddAmount});
    B2csTotals t;
    t.aggregate = FormatIndianAmount(sums[0]);
    t.igst = FormatIndianAmount(sums[1]);
    t.cgst = FormatIndianAmount(sums[2]);
    t.sgst = FormatIndianAmount(sums[3]);
    t.additional = FormatIndianAmount(sums[4]);
    t.tax = FormatIndianAmount(sums[1] + sums[2] + sums[3]);
    return t;
}

QStringList B2csCsvHeadings()
{
    return {"Type", "Place Of Supply", "Rate", "Taxable Value", "Cess Amount", "E-Commerce GSTIN"};
}

Rows B2csCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        out.append({QStringLiteral("OE"), r.at(B2csPlace), r.at(B2csIgstRate), plainOf(r.at(B2csTaxable)),
                    plainOf(r.at(B2csAddAmount)), r.at(B2csEcGstin)});
    return out;
}

QStringList B2csSheetHeadings()
{
    return {"Type", "Place Of Supply", "Applicable % of Tax Rate", "Rate", "Taxable Value", "Cess Amount"};
}

QList<QVariantList> B2csSheetRows(const Rows &rows)
{
    QList<QVariantList> out;
    for (const QStringList &r : rows) {
        if (r.at(B2csPlace).isEmpty())
            continue;
        out.append({QStringLiteral("OE"), r.at(B2csPlace), QString(), Val(r.at(B2csIgstRate)), Val(r.at(B2csTaxable)),
                    Val(r.at(B2csAddAmount))});
    }
    return out;
}

// ---------------------------------------------------------------- B2CL

double B2clLimit(const QDate &invoiceDate)
{
    return invoiceDate < kB2clLimitFell ? kB2clLimitBefore : kB2clLimitAfter;
}

QStringList B2clHeadings()
{
    return {"VoucherID", "Invoice No.", "Invoice Dt.", "Value", "POS", "Tax %", "Taxable Amt", "Cess", "Ec. GSTIN",
            "IGST", "CGST", "SGST"};
}

B2clResult B2clload(const Db &db, const QDate &from, const QDate &to)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    const QString sql = QStringLiteral(
        "SELECT v.VoucherID, v.PurchaseBillNo, v.EntryDate, v.TotalAmount, v.StateCode, v.IGSTPercentage, "
        "sum(v.TaxableAmt), sum(v.IGSTAmount), sum(v.CGSTAmount), sum(v.SGSTAmount), "
        "sum(coalesce(v.AdditionalTaxAmount, 0) + coalesce(v.SpecialCessAmt, 0)) "
        "FROM VAT v WHERE ") + days.condition + QStringLiteral(" AND v.InputTaxCredit = 'N' AND ") +
                        B2clTest(QStringLiteral("v")) +
                        QStringLiteral(" GROUP BY v.VoucherID, v.PurchaseBillNo, v.EntryDate, v.TotalAmount, "
                                       "v.StateCode, v.IGSTPercentage ORDER BY v.EntryDate, v.VoucherID, "
                                       "min(v.rowid)");
    QSqlQuery q = db.query(sql, days.values);
    B2clResult res;
    double bills = 0, taxable = 0, igst = 0, tax = 0, additional = 0;
    QSet<qint64> counted;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const double value = number(q.value(3));
        if (!counted.contains(id)) {
            counted.insert(id);
            bills += value;
        }
        taxable += number(q.value(6));
        igst += number(q.value(7));
        tax += number(q.value(7)) + number(q.value(8)) + number(q.value(9));
        additional += number(q.value(10));
        res.rows.append({QString::number(id), text(q.value(1)), LongDate(DbValue::fromStoredDate(q.value(2))),
                         Format2(value), PlaceOfSupply::Text(text(q.value(4))), rate(q.value(5)),
                         Format2(number(q.value(6))), Format2(number(q.value(10))), QString(),
                         Format2(number(q.value(7))), Format2(number(q.value(8))), Format2(number(q.value(9)))});
    }
    res.bills = FormatIndianAmount(Round2(bills));
    res.taxable = FormatIndianAmount(Round2(taxable));
    res.igst = FormatIndianAmount(Round2(igst));
    res.additional = FormatIndianAmount(Round2(additional));
    res.tax = FormatIndianAmount(Round2(tax));
    return res;
}

QStringList B2clCsvHeadings()
{
    return {"Invoice Number", "Invoice date", "Invoice Value", "Place Of Supply", "Applicable % of Tax Rate", "Rate",
            "Taxable Value", "Cess Amount", "E-Commerce GSTIN"};
}

Rows B2clCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        out.append({r.at(B2clInvoiceNo), ShortDate(QLocale::c().toDate(r.at(B2clDate), QStringLiteral("dd-MMM-yyyy"))),
                    plainOf(r.at(B2clValue)), r.at(B2clPlace), QString(), r.at(B2clRate), plainOf(r.at(B2clTaxable)),
                    plainOf(r.at(B2clCess)), QString()});
    return out;
}

// ---------------------------------------------------------------- documents issued

QStringList DocsHeadings()
{
    return {"Nature of Document", "Sr No From", "Sr No To", "Total Number", "Canceled", "ID"};
}

namespace gstr1_detail {

// The rows of the table for one nature of document (its kinds, and its
// series when one is given) dated in the period: one row per unbroken run
// of the printed numbers, as the return reads them. A printed number is its
// head, the prefix of its run as the numbering reads it
// (VoucherStore::SeriesPrefix), its number and its tail ("ST-" 11 ""); a
// run holds the numbers of one head and tail that the documents of one
// printed series (VoucherStore::SeriesKinds: orders, sales, credit notes and
// sale returns) carried in the period, whatever their kind. A nature's range
// runs from its first document of a run to its last: a number between them
// that another kind of the run holds (a note in the invoices' run) neither
// ends it nor counts in it, while a number no document of the run carried in
// the period (a bill of another month, a typed jump) ends it, so a range
// never runs backwards nor spans a number the series did not print in the
// period. A number typed apart from the series' (another head, or no digits
// at all) is a row of its own. A document without a bill number prints none
// and is not counted.
//
// The cancelled documents are the bills of the nature (and series) dated in
// the period that were issued and then deleted: the log the delete writes
// (DeletedVoucher), each bill number once, counted for the nature of the
// kind that carried it. A deleted number that a standing document of the
// nature (and of the same series) holds again was issued anew, not
// cancelled. A number no bill ever held is no document at all. Cancelled
// documents count in the total of their range and widen it to their
// numbers, so a cancelled first or last bill of the period is reported too.
struct IssuedDoc {
    QString bill;
    bool cancelled = false;
    // The printed number read apart; the head and tail case-folded.
    QString head, tail;
    qint64 no = 0;
    bool numbered = false;
};

IssuedDoc issuedDoc(const QString &bill, bool cancelled)
{
    IssuedDoc d{bill, cancelled, {}, {}, 0, false};
    const auto digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    qsizetype end = bill.size();
    while (end > 0 && !digit(bill.at(end - 1)))
        --end;
    const qsizetype start = VoucherStore::SeriesPrefix(bill.left(end)).size();
    bool ok = false;
    // More digits than a number holds read as no number: a row of its own.
    const qint64 no = end > start && end - start <= 18 ? bill.mid(start, end - start).toLongLong(&ok) : 0;
    d.numbered = ok;
    d.no = no;
    d.head = (ok ? bill.left(start) : bill).toCaseFolded();
    d.tail = ok ? bill.mid(end).toCaseFolded() : QString();
    return d;
}

// The numbers the documents of one printed series carried in the period,
// standing or deleted since, per head and tail, sorted and each once.
using RunNumbers = std::map<std::pair<QString, QString>, std::vector<qint64>>;

RunNumbers runNumbers(const Db &db, const QStringList &seriesKinds, const QDate &from, const QDate &to)
{
    RunNumbers runs;
    const auto read = [&](const QString &table) {
        QVariantList params;
        QString sql = QStringLiteral("SELECT PurchaseBillNo FROM %1 WHERE ").arg(table) +
                      GstKinds::InFilter(QStringLiteral("TransactionType COLLATE NOCASE"), seriesKinds, params);
        const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
        sql += QStringLiteral(" AND ") + days.condition + QStringLiteral(" AND coalesce(PurchaseBillNo, '') <> ''");
        params << days.values;
        QSqlQuery q = db.query(sql, params);
        while (q.next()) {
            const IssuedDoc d = issuedDoc(text(q.value(0)), false);
            if (d.numbered)
                runs[{d.head, d.tail}].push_back(d.no);
        }
    };
    read(QStringLiteral("Voucher"));
    read(QStringLiteral("DeletedVoucher"));
    for (auto &[key, nos] : runs) {
        std::sort(nos.begin(), nos.end());
        nos.erase(std::unique(nos.begin(), nos.end()), nos.end());
    }
    return runs;
}

// Whether b carries on the range that a ends: the same head and tail, and
// every number from a's to b's carried by a document of the run; a document
// without digits only beside its equal.
bool followsOn(const IssuedDoc &a, const IssuedDoc &b, const RunNumbers &runs)
{
    if (a.head != b.head || a.tail != b.tail || a.numbered != b.numbered)
        return false;
    if (!b.numbered || b.no <= a.no + 1)
        return true;
    const auto run = runs.find({a.head, a.tail});
    if (run == runs.end())
        return false;
    const std::vector<qint64> &nos = run->second;
    const auto first = std::lower_bound(nos.begin(), nos.end(), a.no);
    const auto last = std::lower_bound(nos.begin(), nos.end(), b.no);
    // Both numbers are the run's: no gap when the run holds each between.
    return first != nos.end() && last != nos.end() && *first == a.no && *last == b.no && last - first == b.no - a.no;
}

void cancelledDocs(const Db &db, const QStringList &kinds, const QVariant &series, const QDate &from, const QDate &to,
                   std::vector<IssuedDoc> &docs)
{
    QVariantList params;
    QString sql = QStringLiteral("SELECT d.PurchaseBillNo FROM DeletedVoucher d WHERE ") +
                  GstKinds::InFilter(QStringLiteral("d.TransactionType COLLATE NOCASE"), kinds, params);
    if (series.isValid()) {
        sql += QStringLiteral(" AND d.SaleTypeID = ?");
        params << series;
    }
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("d.EntryDate"), from, to);
    sql += QStringLiteral(" AND ") + days.condition +
           QStringLiteral(" AND coalesce(d.PurchaseBillNo, '') <> '' "
                          "AND NOT EXISTS (SELECT 1 FROM Voucher v WHERE v.PurchaseBillNo = d.PurchaseBillNo AND ");
    params << days.values;
    sql += GstKinds::InFilter(QStringLiteral("v.TransactionType COLLATE NOCASE"), kinds, params);
    // Issued anew only within the deleted bill's own series: another series
    // numbered without a prefix holds the same numbers as bills of its own.
    if (series.isValid())
        sql += QStringLiteral(" AND v.SaleTypeID = d.SaleTypeID");
    sql += QStringLiteral(") GROUP BY d.PurchaseBillNo ORDER BY 1");
    QSqlQuery q = db.query(sql, params);
    while (q.next())
        docs.push_back(issuedDoc(text(q.value(0)), true));
}

void docsRow(const Db &db, Rows &rows, const QString &nature, const QString &kind, const QStringList &kinds,
             const QVariant &series, const RunNumbers &runs, const QDate &from, const QDate &to)
{
    QVariantList params;
    QString where = GstKinds::InFilter(QStringLiteral("TransactionType COLLATE NOCASE"), kinds, params);
    if (series.isValid()) {
        where += QStringLiteral(" AND SaleTypeID = ?");
        params << series;
    }
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    where += QStringLiteral(" AND ") + days.condition;
    params << days.values;
    std::vector<IssuedDoc> docs;
    QSqlQuery q = db.query(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE ") + where +
                               QStringLiteral(" AND coalesce(PurchaseBillNo, '') <> '' ORDER BY coalesce(VchNo, 0), VoucherID"),
                           params);
    while (q.next())
        docs.push_back(issuedDoc(text(q.value(0)), false));
    cancelledDocs(db, kinds, series, from, to, docs);
    // By printed number; of one number the standing documents before the
    // cancelled.
    std::stable_sort(docs.begin(), docs.end(), [](const IssuedDoc &a, const IssuedDoc &b) {
        return std::tuple(a.head, a.tail, a.numbered, a.no, a.cancelled) <
               std::tuple(b.head, b.tail, b.numbered, b.no, b.cancelled);
    });
    for (size_t i = 0; i < docs.size();) {
        size_t end = i + 1;
        while (end < docs.size() && followsOn(docs[end - 1], docs[end], runs))
            ++end;
        qint64 cancelled = 0;
        for (size_t k = i; k < end; ++k)
            cancelled += docs[k].cancelled ? 1 : 0;
        rows.append({nature, docs[i].bill, docs[end - 1].bill, QString::number(end - i), QString::number(cancelled),
                     kind});
        i = end;
    }
}

}  // namespace gstr1_detail

Rows LISTOFDOCS(const Db &db, const QDate &from, const QDate &to)
{
    // Each nature of document its own rows: orders and sales are the shop's
    // invoices, credit notes (however spelt) and sale returns its credit
    // notes. They print one series (VoucherStore::SeriesKinds, the
    // numbering's own notion of it), so the numbers of the whole series make
    // the runs that a nature's range may not cross a gap of.
    const QStringList outward = VoucherStore::SeriesKinds(QStringLiteral("Sale"));
    QStringList invoiceKinds, noteKinds;
    for (const QString &k : outward)
        (k.compare(QLatin1String("Order"), Qt::CaseInsensitive) == 0 ||
                 k.compare(QLatin1String("Sale"), Qt::CaseInsensitive) == 0
             ? invoiceKinds
             : noteKinds)
            .append(k);
    const RunNumbers outwardRuns = runNumbers(db, outward, from, to);
    const QString invoices = QStringLiteral("Invoices for outward supply");
    Rows rows;
    QList<QVariant> series;
    QSqlQuery s = db.query(QStringLiteral("SELECT SaleTypeID FROM SaleType ORDER BY SaleTypeName, SaleTypeID"));
    while (s.next())
        series << s.value(0);
    for (const QVariant &id : series)
        docsRow(db, rows, invoices, QStringLiteral("1"), invoiceKinds, id, outwardRuns, from, to);
    const QStringList iForm = VoucherStore::SeriesKinds(QStringLiteral("I Form"));
    docsRow(db, rows, invoices, QStringLiteral("1"), iForm, QVariant(), runNumbers(db, iForm, from, to), from, to);
    docsRow(db, rows, QStringLiteral("Credit Note"), QStringLiteral("8"), noteKinds, QVariant(), outwardRuns, from, to);
    return rows;
}

QStringList DocsCsvHeadings()
{
    return {"Nature of Document", "Sr No. From", "Sr No. To", "Total Number", "Cancelled"};
}

Rows DocsCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        out.append({r.at(DocsNature), r.at(DocsFrom), r.at(DocsTo), r.at(DocsTotal), plainOf(r.at(DocsCancelled))});
    return out;
}

QList<QVariantList> DocsSheetRows(const Rows &rows)
{
    QList<QVariantList> out;
    for (const QStringList &r : rows)
        out.append({r.at(DocsNature), r.at(DocsFrom), r.at(DocsTo), Val(r.at(DocsTotal)), Val(r.at(DocsCancelled))});
    return out;
}

// ---------------------------------------------------------------- nil rated

QStringList NilHeadings()
{
    return {"Description", "Nill Rated", "Exempted", "NON GST"};
}

Rows l1Load(const Db &db, const QDate &from, const QDate &to)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT Region, InputTaxCredit, ZeroTaxType, sum(TaxableAmt) FROM VAT "
                       "WHERE TransactionType = 'Sale' AND coalesce(IGSTPercentage, 0) = 0 AND %1 "
                       "AND ZeroTaxType IN ('Nil Rated', 'Exempt', 'Non GST') AND Region IN ('Central', 'Local') "
                       "AND InputTaxCredit IN ('Y', 'N') GROUP BY 1, 2, 3")
            .arg(days.condition),
        days.values);
    QHash<QString, double> sums;  // "Central|Y|Nil Rated"
    while (q.next())
        sums[(text(q.value(0)) + QLatin1Char('|') + text(q.value(1)) + QLatin1Char('|') + text(q.value(2))).toLower()] +=
            number(q.value(3));
    struct Line {
        const char *description, *region, *registered;
    } lines[] = {{"Inter-State supplies to registered persons", "Central", "Y"},
                 {"Intra-State supplies to registered persons", "Local", "Y"},
                 {"Inter-State supplies to unregistered persons", "Central", "N"},
                 {"Intra-State supplies to unregistered persons", "Local", "N"}};
    Rows rows;
    for (const Line &l : lines) {
        QStringList r{QString::fromLatin1(l.description)};
        for (const char *kind : {"Nil Rated", "Exempt", "Non GST"})
            r << Format2(sums.value(QStringLiteral("%1|%2|%3").arg(l.region, l.registered, kind).toLower()));
        rows.append(r);
    }
    return rows;
}

QStringList NilCsvHeadings()
{
    return {"Description", "Nil Rated Supplies", "Exempted(other than nil rated/non GST supply)", "Non-GST Supplies"};
}

// ---------------------------------------------------------------- exports

QStringList ExportHeadings()
{
    return {"VoucherID", "Export Type", "Invoice No.", "Invoice Dt.", "Value", "Port Code", "Shipping Bill No.",
            "Shipping Bill Dt", "Rate", "Taxable Amt", "Cess"};
}

Rows LoadAllExportInvoice(const Db &db, const QDate &from, const QDate &to)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.PurchaseBillNo, v.EntryDate, v.TotalAmount, v.IGSTPercentage, "
                       "v.TaxableAmt FROM VAT v WHERE v.TransactionType = 'Sale' AND %1 "
                       "AND v.SaleTypeID IN (SELECT SaleTypeID FROM SaleType WHERE Region = 'Central' "
                       "AND TypeOfCentralTransaction = 'Export') ORDER BY v.EntryDate, v.VoucherID, v.rowid")
            .arg(days.condition),
        days.values);
    Rows rows;
    while (q.next()) {
        const QString date = LongDate(DbValue::fromStoredDate(q.value(2)));
        const double r = number(q.value(4));
        // Export without payment of tax at rate 0, with payment otherwise.
        rows.append({QString::number(q.value(0).toLongLong()), isZero(r) ? QStringLiteral("WOPAY") : QStringLiteral("WPAY"),
                     text(q.value(1)), date, Format2(number(q.value(3))), QString(), QString(), date, Format2(r),
                     Format2(number(q.value(5))), QString()});
    }
    return rows;
}

QStringList ExportCsvHeadings()
{
    return {"Export Type", "Invoice Number", "Invoice date", "Invoice Value", "Port Code", "Shipping Bill Number",
            "Shipping Bill Date", "Rate", "Taxable Value", "Cess Amount"};
}

Rows ExportCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        out.append({r.at(ExpType), r.at(ExpInvoiceNo),
                    ShortDate(QLocale::c().toDate(r.at(ExpDate), QStringLiteral("dd-MMM-yyyy"))), plainOf(r.at(ExpValue)),
                    r.at(ExpPort), r.at(ExpShippingBillNo),
                    ShortDate(QLocale::c().toDate(r.at(ExpShippingBillDate), QStringLiteral("dd-MMM-yyyy"))),
                    plainOf(r.at(ExpRate)), plainOf(r.at(ExpTaxable)), r.at(ExpCess)});
    return out;
}

}  // namespace Gstr1Sections
