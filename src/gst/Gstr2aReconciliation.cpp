/*
 * Compares the purchase rows of the books with the imported portal lines and prepares the result
 * for a grid and its totals. Load runs one of two SQL texts and turns each record into a Row; Sum
 * adds up such a list, and Cells and TotalTexts turn rows and sums into display texts. Both
 * queries select the same twelve columns in the same order, which Load reads by index and which
 * Cells and Headings repeat, so a column moved in one place must move in all of them. The
 * functions share no state.
 */
#include "gst/Gstr2aReconciliation.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace Gstr2aRecon {

namespace Gstr2aReconParts {

// The portal's GSTIN and invoice number meet the supplier's current GSTIN
// and the voucher's bill number; the text columns compare without regard to
// case (their collation), and the index on GSTR2A(GSTIN, inum) answers it.
const char *const kPurchaseRows =
    "SELECT v.VoucherID, v.GSTIN, v.PurchaseBillNo, v.EntryDate, v.TotalAmount, v.IGSTPercentage, v.TaxableAmt, "
    "v.IGSTAmount, v.CGSTAmount, v.SGSTAmount, v.AdditionalTaxAmount, v.StateCode "
    "FROM VAT v LEFT JOIN Account a ON a.AccountID = v.PartyID LEFT JOIN Voucher h ON h.VoucherID = v.VoucherID "
    "WHERE v.TransactionType = 'Purchase' AND %2 AND v.InputTaxCredit = 'Y' "
    "AND v.IGSTPercentage <> 0 AND %1 EXISTS (SELECT 1 FROM GSTR2A g WHERE g.GSTIN = coalesce(a.OT21, '') "
    "AND g.inum = coalesce(h.PurchaseBillNo, '')) "
    "ORDER BY v.EntryDate, v.rowid";

// An imported line is entered when a voucher of an account with its GSTIN
// carries its number. The first test goes through the indexes on
// Account(OT21) and Voucher(PartyID, PurchaseBillNo); a line with an empty
// GSTIN or number also meets a Null one, which only the second test sees.
const char *const kPortalRows =
    "SELECT 0, g.GSTIN, g.inum, g.idt, g.val, g.rt, g.txval, g.iamt, g.camt, g.samt, g.csamt, g.pos "
    "FROM GSTR2A g WHERE g.title = 'b2b' AND %1 "
    "AND NOT EXISTS (SELECT 1 FROM Account a JOIN Voucher h ON h.PartyID = a.AccountID "
    "WHERE a.OT21 = g.GSTIN AND h.PurchaseBillNo = g.inum) "
    "AND NOT ((coalesce(g.GSTIN, '') = '' OR coalesce(g.inum, '') = '') AND EXISTS (SELECT 1 FROM Account a "
    "JOIN Voucher h ON h.PartyID = a.AccountID WHERE coalesce(a.OT21, '') = coalesce(g.GSTIN, '') COLLATE NOCASE "
    "AND coalesce(h.PurchaseBillNo, '') = coalesce(g.inum, '') COLLATE NOCASE)) "
    "ORDER BY g.idt, g.rowid";

// Used for columns that may be Null, such as a tax row's bill number, which then show an empty
// cell.
QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

}  // namespace Gstr2aReconParts

QList<Row> Load(const Db &db, List list, const QDate &from, const QDate &to)
{
    using namespace Gstr2aReconParts;
    QList<Row> rows;
    // An unset or reversed period returns the empty list without querying the database.
    if (!from.isValid() || !to.isValid() || from > to)
        return rows;
    const bool portal = list == List::PortalOnly;
    // The condition is written for the date column of the table that leads the query: the import's
    // own date for portal lines, the entry date for purchases.
    const Balance::DaySpan days = Balance::DaysOf(portal ? QStringLiteral("g.idt") : QStringLiteral("v.EntryDate"), from, to);
    // The first argument fills %1 and the second %2, although %2 stands earlier in the purchase
    // text. Matched and SoftwareOnly differ only in the NOT before EXISTS, so a purchase row of
    // the period that passes the other conditions falls in exactly one of the two lists. As EXISTS
    // only tests, a portal bill imported as several rate lines does not repeat the purchase row.
    const QString sql = portal ? QString::fromLatin1(kPortalRows).arg(days.condition)
                               : QString::fromLatin1(kPurchaseRows)
                                     .arg(list == List::Matched ? QString() : QStringLiteral("NOT"), days.condition);
    QSqlQuery q = db.query(sql, days.values);
    while (q.next()) {
        Row r;
        // The portal query selects a constant 0 here, and Sum and Cells tell portal lines from
        // purchases by it.
        r.voucherId = q.value(0).toLongLong();
        // For a purchase this and the number below come from the VAT row, while the match uses the
        // account's and the voucher's texts, so the grid may show something other than what was
        // compared.
        r.gstin = text(q.value(1));
        r.invoiceNo = text(q.value(2));
        r.date = DbValue::fromStoredDate(q.value(3));
        // A Null number converts to 0.
        r.value = q.value(4).toDouble();
        r.rate = q.value(5).toDouble();
        r.taxable = q.value(6).toDouble();
        r.igst = q.value(7).toDouble();
        r.cgst = q.value(8).toDouble();
        r.sgst = q.value(9).toDouble();
        r.cess = q.value(10).toDouble();
        // A purchase without a state code shows 0, as its number columns do.
        r.pos = !portal && q.value(11).isNull() ? QStringLiteral("0") : text(q.value(11));
        rows.append(r);
    }
    return rows;
}

Totals Sum(const QList<Row> &rows)
{
    Totals t;
    QSet<qint64> vouchers;
    QSet<QString> invoices;
    for (const Row &r : rows) {
        // Each row of a bill carries the value of the whole bill, so only the first row met adds
        // it. A voucher of 1128 split into taxable 600 and 400 adds 1128 once to billValue, but
        // 1000 to taxable. The separator keeps the pairs "AB", "1C" and "AB1", "C" apart, which
        // would otherwise both read "ab1c". Portal lines with neither GSTIN nor number share one
        // key and count as one bill.
        const bool first = r.voucherId != 0
                               ? !vouchers.contains(r.voucherId)
                               : !invoices.contains(r.gstin.toLower() + QChar(0x1f) + r.invoiceNo.toLower());
        if (first) {
            t.billValue += r.value;
            if (r.voucherId != 0)
                vouchers.insert(r.voucherId);
            else
                invoices.insert(r.gstin.toLower() + QChar(0x1f) + r.invoiceNo.toLower());
        }
        // These are the row's own share of the bill and are added for every row, first or not.
        t.taxable += r.taxable;
        t.igst += r.igst;
        t.cgst += r.cgst;
        t.sgst += r.sgst;
        t.cess += r.cess;
    }
    return t;
}

QStringList TotalTexts(const Totals &totals, bool empty)
{
    // The caller says whether the list is empty, because the sums cannot tell: rows that add up to
    // zero show "0.00" in all seven boxes.
    if (empty)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0.00")};
    return {Format2(totals.billValue), Format2(totals.taxable), Format2(totals.igst), Format2(totals.cgst),
            Format2(totals.sgst),      Format2(totals.cess),    Format2(totals.tax())};
}

QStringList Cells(const Row &r)
{
    // Portal lines have no voucher, so their first cell stays empty instead of showing 0; a line
    // without a date likewise gets an empty cell.
    return {r.voucherId != 0 ? QString::number(r.voucherId) : QString(),
            r.gstin,
            r.invoiceNo,
            r.date.isValid() ? r.date.toString(QStringLiteral("dd-MM-yyyy")) : QString(),
            PlainNumber(r.value),
            PlainNumber(r.rate),
            PlainNumber(r.taxable),
            PlainNumber(r.igst),
            PlainNumber(r.cgst),
            PlainNumber(r.sgst),
            PlainNumber(r.cess),
            r.pos};
}

QStringList Headings()
{
    // One heading for each cell of Cells, in the same order.
    return {QStringLiteral("VoucherID"), QStringLiteral("GSTIN / UIN"), QStringLiteral("Invoice No."),
            QStringLiteral("Invoice Dt."), QStringLiteral("Value"),     QStringLiteral("Tax %"),
            QStringLiteral("Taxable Amt"), QStringLiteral("IGST"),      QStringLiteral("CGST"),
            QStringLiteral("SGST"),        QStringLiteral("Cess"),      QStringLiteral("POS")};
}

}  // namespace Gstr2aRecon
