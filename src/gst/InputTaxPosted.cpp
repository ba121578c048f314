/*
 * Finds purchase-side bills whose tax stands wrongly in the books and words the notices that tell
 * the user of them. One search compares, for each bill, the input tax credit its VAT and charge
 * rows give with what the ledger holds on the four tax accounts; the other reads purchases under
 * reverse-charge series that have no ledger row on the reverse-charge account. Both return bills
 * carrying four-part Tax figures, walked by an index from 0 to 3, so the account list, the names,
 * the SQL columns and figure() must keep one order. Notice works from those lists alone, without
 * the database, and relies on their date order.
 */
#include "gst/InputTaxPosted.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <cmath>
#include <functional>
#include <optional>

#include "common/Db.h"
#include "common/InputCredit.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "common/VoucherOpeners.h"
#include "gst/Gstr3bFigures.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseReopen.h"

namespace InputTaxPosted {

namespace {

// The four accounts in the order of Tax's figures.
constexpr qint64 kAccounts[] = {901, 902, 903, 906};
// Printed by partsOf under the index that figure() uses, so a change of order here needs the same
// change in kAccounts, in figure() and in the taxes array of the first search.
const char *const kNames[] = {"SGST", "CGST", "IGST", "Cess"};
using InputCredit::kReverseChargeTaxAccount;

// Returns a reference, so one loop over the index can both fill and sum the four figures. An index
// outside 0 to 2 lands on cess, which is why callers must keep to 0 to 3.
double &figure(Tax &t, int i)
{
    return i == 0 ? t.sgst : i == 1 ? t.cgst : i == 2 ? t.igst : t.cess;
}

double figure(const Tax &t, int i)
{
    return i == 0 ? t.sgst : i == 1 ? t.cgst : i == 2 ? t.igst : t.cess;
}

// Both sides are rounded before they are compared, and the half-paisa limit then absorbs what
// binary fractions leave over: 34.004 against 34.00 is no difference, 34.01 against 34.00 is one.
bool differs(double a, double b)
{
    return std::abs(Round2(a) - Round2(b)) >= 0.005;
}

}  // namespace

// A bill comes back when at least one of the four heads differs between credit and ledger. With
// both dates invalid the search covers all days; with one valid date the span is still applied.
QList<Bill> BillsPostedOtherwise(const Db &db, const QDate &from, const QDate &to)
{
    QVariantList params;
    QStringList kinds;
    for (const char *k : {"Purchase", "Purchase Return", "Debit Note", "Exp. Voucher"}) {
        // Checked in debug builds only: a kind listed here has to be one the shared credit rule
        // also takes as purchase side.
        Q_ASSERT(InputCredit::PurchaseSideKind(QLatin1String(k)));
        kinds << QStringLiteral("?");
        // The kinds are bound before the dates because the statement's first condition lists the
        // kinds and the second the days; the values must follow the order of the question marks.
        params << QString::fromLatin1(k);
    }
    // A condition that holds for every row keeps the chain of ANDs valid when no dates are given.
    QString days = QStringLiteral("1 = 1");
    if (from.isValid() || to.isValid()) {
        const Balance::DaySpan span = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
        days = span.condition;
        params << span.values;
    }
    const QString party = InputCredit::PartySql();
    // Two stored columns make one figure, as Tax has a single cess part and it is compared with
    // the one account 906.
    const QString cess = QStringLiteral("(coalesce(AdditionalTaxAmount,0) + coalesce(SpecialCessAmt,0))");
    const QString taxes[] = {QStringLiteral("coalesce(SGSTAmount,0)"), QStringLiteral("coalesce(CGSTAmount,0)"),
                             QStringLiteral("coalesce(IGSTAmount,0)"), cess};
    QStringList credit, posted;
    for (int i = 0; i < 4; ++i) {
        // A row that fails the party condition adds 0, not its tax. A bill with SGST 34.00 on such
        // a row alone thus has a credit of 0 there, and 34.00 on account 901 makes it differ. The
        // aliases c0 to c3 serve the bill's own rows and its charge rows alike, so that the outer
        // query can add them pair by pair.
        credit << QStringLiteral("sum(CASE WHEN %1 THEN %2 ELSE 0 END) AS c%3").arg(party, taxes[i]).arg(i);
        // These sums carry no alias and are read by position through p.*, so their order in the
        // list is what ties them to the figures.
        posted << QStringLiteral("sum(CASE WHEN AccountID = %1 THEN coalesce(Amount1,0) ELSE 0 END)").arg(kAccounts[i]);
    }
    // The returns' rows of a bill are its VAT rows and its charges' tax
    // rows (Gstr3b::InwardTaxRowsSql), which carry the marks of its first VAT
    // row: a bill with tax the returns do not count has a VAT row of such a
    // mark. Only those bills are read whole, each table by its voucher index
    // (the charges' too), not every purchase of the days.
    const QString sql =
        QStringLiteral("WITH cand AS MATERIALIZED (SELECT DISTINCT VoucherID FROM VAT WHERE TransactionType IN (%1) "
                       "AND %2 AND NOT %3), "
                       "billRows AS (SELECT VoucherID, min(TransactionType) AS kind, min(EntryDate) AS day, "
                       "max(coalesce(PurchaseBillNo,'')) AS billNo, max(coalesce(PartyName,'')) AS party, %4 "
                       "FROM VAT WHERE VoucherID IN (SELECT VoucherID FROM cand) GROUP BY VoucherID), "
                       "chargeRows AS (SELECT VoucherID, %4 FROM (%5) GROUP BY VoucherID), "
                       "posted AS (SELECT VoucherID, %6 FROM Ledger WHERE VoucherID IN (SELECT VoucherID FROM cand) "
                       "AND AccountID IN (901, 902, 903, 906) GROUP BY VoucherID) "
                       "SELECT r.VoucherID, r.kind, r.day, r.billNo, r.party, "
                       "r.c0 + coalesce(c.c0,0), r.c1 + coalesce(c.c1,0), r.c2 + coalesce(c.c2,0), r.c3 + coalesce(c.c3,0), "
                       "p.*, (SELECT VchNo FROM Voucher WHERE VoucherID = r.VoucherID) "
                       "FROM billRows r LEFT JOIN chargeRows c ON c.VoucherID = r.VoucherID "
                       "LEFT JOIN posted p ON p.VoucherID = r.VoucherID ORDER BY r.day, r.VoucherID")
            .arg(kinds.join(QLatin1Char(',')), days, party, credit.join(QStringLiteral(", ")),
                 Gstr3b::ChargeTaxRowsSql(QStringLiteral("SELECT VoucherID FROM cand")), posted.join(QStringLiteral(", ")));
    QSqlQuery q = db.query(sql, params);
    QList<Bill> out;
    while (q.next()) {
        Bill b;
        b.voucherId = q.value(0).toLongLong();
        b.kind = q.value(1).toString();
        b.date = DbValue::fromStoredDate(q.value(2));
        b.billNo = q.value(3).toString().trimmed();
        // A bill without a supplier's number is named by its voucher number, the last column of
        // the query.
        if (b.billNo.isEmpty())
            b.billNo = QString::number(q.value(14).toLongLong());
        b.party = q.value(4).toString().trimmed();
        bool other = false;
        // Columns 5 to 8 are the credit and 10 to 13 the posted sums. Column 9 between them is the
        // voucher id that p.* brings along, so adding or moving a selected column shifts these
        // offsets.
        for (int i = 0; i < 4; ++i) {
            figure(b.credit, i) = Round2(q.value(5 + i).toDouble());
            figure(b.posted, i) = Round2(q.value(10 + i).toDouble());
            // Each head is judged by itself, so opposite differences do not cancel: 10.00 too much
            // SGST with 10.00 too little IGST still lists the bill.
            other = other || differs(figure(b.posted, i), figure(b.credit, i));
        }
        if (other)
            out << b;
    }
    return out;
}

// Works in two steps: a query narrows the vouchers down to candidate ids, then the reader of the
// purchase window loads those bills and its flag decides which are returned.
QList<Bill> BillsWithoutReverseChargeTax(const Db &db, const QString &companyStateCode, const QDate &from,
                                         const QDate &to)
{
    // The series under which the shop pays a purchase's tax by reverse
    // charge, by the one rule; a line names its bill's series.
    QStringList names;
    QVariantList params;
    {
        QSqlQuery t = db.query(QStringLiteral("SELECT PurchaseTypeName, TaxationType FROM PurchaseType"));
        while (t.next())
            if (InputCredit::PaysReverseCharge(Purchases::kPurchase, t.value(1).toString()) && !t.value(0).isNull()) {
                names << QStringLiteral("?");
                // Bound as stored, without trimming, because the query compares it with the series
                // name on the item lines.
                params << t.value(0).toString();
            }
    }
    // Without such a series no bill can qualify, and the IN list below would have nothing in it.
    if (names.isEmpty())
        return {};
    // Only the bills the purchase window opens as purchases (its opener's
    // kind and sub-type) whose lines name such a series are read whole, and
    // of those only the ones that post nothing to GST Payable (Reverse
    // Charge): a bill saved with its reverse-charge tax owes it there. The
    // purchases of a few months are found by their date, each looked up by
    // its lines; those of longer spans (a year, the books) by the lines that
    // name such a series, read once, which costs the same whatever the span.
    const QString named = QStringLiteral("SELECT VoucherID FROM Inventory WHERE PurchaseTypeName IN (%1)")
                              .arg(names.join(QLatin1Char(',')));
    // Stands as it is when no dates are given; otherwise it is rebuilt or extended below.
    QString which = QStringLiteral("v.VoucherID IN (%1)").arg(named);
    if (from.isValid() || to.isValid()) {
        const Balance::DaySpan span = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
        constexpr qint64 kByDateDays = 92;
        // Both ends must be given for the search by date. From 1 July to 30 September daysTo gives
        // 91, so the dates lead; to 1 October it gives 92 and the lines lead.
        const bool byDate = from.isValid() && to.isValid() && from.daysTo(to) < kByDateDays;
        // The text in named ends inside its WHERE clause, which is what lets a further AND tie it
        // to the voucher within EXISTS.
        which = byDate ? QStringLiteral("%1 AND EXISTS (%2 AND VoucherID = v.VoucherID)").arg(span.condition, named)
                       : QStringLiteral("%1 AND %2").arg(which, span.condition);
        // Searching by date puts the day condition ahead of the series names, so the bound values
        // have to change places too; in the other form the days come last and are simply appended.
        if (byDate) {
            const QVariantList series = params;
            params = span.values;
            params << series;
        } else {
            params << span.values;
        }
    }
    // The ledger test asks only whether a row exists on the reverse-charge account, so a row of
    // any amount keeps the voucher out. The order by date carries over to the ids.
    const QString sql =
        QStringLiteral("SELECT v.VoucherID, v.TransactionType, v.SubType FROM Voucher v WHERE %1 "
                       "AND v.TransactionType = 'Purchase' AND v.SubType = 'Target' "
                       "AND NOT EXISTS (SELECT 1 FROM Ledger l WHERE l.VoucherID = v.VoucherID AND l.AccountID = %2) "
                       "ORDER BY v.EntryDate, v.VoucherID")
            .arg(which)
            .arg(kReverseChargeTaxAccount);
    QList<qint64> ids;
    {
        QSqlQuery q = db.query(sql, params);
        // The opener's own rule has the last word on each pair of kind and sub-type, on top of the
        // conditions in the query.
        while (q.next())
            if (VoucherOpeners::OpenerKey(q.value(1).toString(), q.value(2).toString()) == QLatin1String("Purchase"))
                ids << q.value(0).toLongLong();
    }
    // Read a slice at a time, each table once for the slice's bills.
    constexpr int kSlice = 512;
    QList<Bill> out;
    // The last slice may be short, as mid stops at the end of the list: 1100 ids are read as 512,
    // 512 and 76.
    for (int first = 0; first < ids.size(); first += kSlice) {
        for (const Purchases::PurchaseDraft &d :
             Purchases::ReadPurchasesForEdit(db, ids.mid(first, kSlice), companyStateCode)) {
            // The query's candidates are only possible cases; the flag on the loaded bill settles
            // it.
            if (!d.reverseChargeTaxOwedNowhere)
                continue;
            Bill b;
            b.voucherId = d.voucherId.toLongLong();
            b.kind = d.kind;
            b.date = d.date;
            b.billNo = d.billNo.trimmed().isEmpty() ? d.vchNo : d.billNo.trimmed();
            b.party = d.accountName.trimmed();
            // Filled only when the reader found tax the bill does not hold. Otherwise notHeld
            // keeps its default, and holdsAll later sorts the bill by that. The braces fill Tax by
            // position: SGST, CGST, IGST, cess.
            if (const auto &t = d.reverseChargeTaxNotHeld)
                b.notHeld = {AmountText::Rupees(t->sgst), AmountText::Rupees(t->cgst), AmountText::Rupees(t->igst),
                             AmountText::Rupees(t->cess)};
            // The bill's whole tax, kept beside notHeld because the two notices each quote a
            // different one of these figures.
            const Purchases::PurchaseTotals &all = d.totals;
            b.owedNowhere = {AmountText::Rupees(all.totalSgst), AmountText::Rupees(all.totalCgst),
                             AmountText::Rupees(all.totalIgst), AmountText::Rupees(all.cessAmount)};
            out << b;
        }
    }
    return out;
}

namespace {

// The parts of a tax that are not nothing, as "SGST 34.00, CGST 34.00".
QString partsOf(const Tax &tax)
{
    // Heads that round to nothing are left out, while negative ones stay, as "IGST -18.00". A tax
    // of nothing at all gives an empty text.
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        if (differs(figure(tax, i), 0))
            parts << QStringLiteral("%1 %2").arg(QLatin1String(kNames[i]), Format2(Round2(figure(tax, i))));
    return parts.join(QStringLiteral(", "));
}

// The first twenty bills by name, each with the tax it is told of, and the
// rest counted with the days whose self audit lists them; the tax of every
// bill summed into all.
QString namedBills(const QList<Bill> &bills, const std::function<Tax(const Bill &)> &toldOf, Tax &all)
{
    constexpr int kNamed = 20;
    QStringList lines;
    for (int i = 0; i < bills.size(); ++i) {
        const Bill &b = bills.at(i);
        const Tax told = toldOf(b);
        // Summed before the limit on named bills is tested, so the total in a notice covers the
        // bills that are only counted. The sums are added onto whatever all already holds.
        for (int t = 0; t < 4; ++t)
            figure(all, t) += figure(told, t);
        // The texts go in through a single arg call, so a party name that happens to contain "%1"
        // is not taken for a place marker.
        if (i < kNamed)
            lines << QStringLiteral("    %1 %2 of %3, %4: %5")
                         .arg(b.kind, b.billNo, b.date.toString(QStringLiteral("dd-MM-yyyy")), b.party, partsOf(told));
    }
    // With 25 bills, 20 are named and the line says 5 more, dated from the 21st bill to the last.
    // Those two dates span the rest only if the list is in date order.
    if (bills.size() > kNamed)
        lines << QStringLiteral("    and %1 more, from %2 to %3: the GST self audit (purchase) of those days lists them all")
                     .arg(bills.size() - kNamed)
                     .arg(bills.at(kNamed).date.toString(QStringLiteral("dd-MM-yyyy")),
                          bills.last().date.toString(QStringLiteral("dd-MM-yyyy")));
    return lines.join(QLatin1Char('\n'));
}

QString postedOtherwiseNotice(const QList<Bill> &bills)
{
    // What the accounts hold beyond the credit, as the shop reads them off
    // the accounts: a return or a note lowers it.
    Tax beyond;
    // Has to run before the heading is put together, since namedBills is what fills the total that
    // the heading quotes.
    const QString lines = namedBills(
        bills,
        [](const Bill &b) {
            // Only heads that differ are carried over, so fractions below a paisa do not pile up
            // in the total. A posted 34.00 against a credit of 0 tells 34.00; a posted -34.00
            // takes the same amount off again.
            Tax t;
            for (int i = 0; i < 4; ++i)
                figure(t, i) = differs(figure(b.posted, i), figure(b.credit, i)) ? figure(b.posted, i) - figure(b.credit, i) : 0;
            return t;
        },
        beyond);
    const QString count = bills.size() == 1 ? QStringLiteral("1 saved bill keeps")
                                            : QStringLiteral("%1 saved bills keep").arg(bills.size());
    return count +
           QStringLiteral(" tax on the input tax accounts that no return counts as input tax credit (%1 in all):\n")
               .arg(partsOf(beyond)) +
           lines +
           QStringLiteral("\nAn earlier release of the program posted the tax on a bill from a supplier without a "
                          "GSTIN to those accounts, and took a GSTIN of blanks for one. A supplier without one "
                          "issues no tax invoice, so the tax on such a bill is no input tax credit: GSTR-3B leaves it "
                          "out of table 4 and GSTR-2 reads it \"Ineligible\", though a return filed for its month "
                          "before the update may have counted it. Open each bill and save it again: its tax is then "
                          "posted with the cost of the goods or expense it was paid on, and the input tax accounts "
                          "hold the credit the returns count. The GST self audit (purchase) names such bills while "
                          "any remain.");
}

QString withoutReverseChargeTaxNotice(const QList<Bill> &bills)
{
    // Totals the missing tax only, not the tax the bills already hold, so the figure is what
    // saving them again would add.
    Tax notHeld;
    const QString lines = namedBills(bills, [](const Bill &b) { return b.notHeld; }, notHeld);
    const QString count =
        bills.size() == 1
            ? QStringLiteral("1 saved purchase bill under a reverse-charge series does not hold the tax its lines' own rates give")
            : QStringLiteral("%1 saved purchase bills under a reverse-charge series do not hold the tax their lines' own "
                             "rates give")
                  .arg(bills.size());
    return count + QStringLiteral(" (%1 in all):\n").arg(partsOf(notHeld)) + lines +
           QStringLiteral("\nAn earlier release of the program saved a purchase bill under a series of \"Unregistered "
                          "Dealer\" taxation without working out its tax. The shop owes that tax itself by reverse "
                          "charge, but such a bill owes none of it on GST Payable (Reverse Charge), and GSTR-3B counts "
                          "the bill in 3.1(d) and 4(A)(3) short of it. Open each bill and Update it: the purchase "
                          "window works its tax out from its lines' rates as it opens it, Update posts it (the "
                          "supplier is then owed the bill less its tax, as on every bill under reverse charge), and "
                          "the returns count it. The GST self audit (purchase) names such bills while any remain.");
}

QString owedNowhereNotice(const QList<Bill> &bills)
{
    // Here the tax is on the bills already, so the total is their whole tax rather than a
    // shortfall.
    Tax owed;
    const QString lines = namedBills(bills, [](const Bill &b) { return b.owedNowhere; }, owed);
    const QString count =
        bills.size() == 1
            ? QStringLiteral("1 saved purchase bill under a reverse-charge series owes its tax to the supplier and none "
                             "on GST Payable (Reverse Charge)")
            : QStringLiteral("%1 saved purchase bills under a reverse-charge series owe their tax to the supplier and "
                             "none on GST Payable (Reverse Charge)")
                  .arg(bills.size());
    return count + QStringLiteral(" (%1 in all):\n").arg(partsOf(owed)) + lines +
           QStringLiteral("\nAn earlier release of the program posted the tax typed on a purchase bill under a series "
                          "of \"Unregistered Dealer\" taxation as though the supplier were owed it. The shop owes that "
                          "tax itself by reverse charge, and GSTR-3B counts it in 3.1(d) and 4(A)(3), but the books "
                          "owe it to the supplier and nothing on GST Payable (Reverse Charge). Open each bill and "
                          "Update it: the supplier is then owed the bill less its tax, and GST Payable (Reverse "
                          "Charge) owes the tax. The GST self audit (purchase) names such bills while any remain.");
}

// True when none of the four notHeld figures is worth a paisa or more, in either direction.
bool holdsAll(const Bill &b)
{
    for (int i = 0; i < 4; ++i)
        if (differs(figure(b.notHeld, i), 0))
            return false;
    return true;
}

}  // namespace

QString Notice(const QList<Bill> &postedOtherwise, const QList<Bill> &withoutReverseChargeTax)
{
    QStringList parts;
    if (!postedOtherwise.isEmpty())
        parts << postedOtherwiseNotice(postedOtherwise);
    QList<Bill> untaxed, owedNowhere;
    // Each bill goes to exactly one of the two lists. One with 9.00 SGST and 9.00 CGST not held is
    // told of as untaxed; one with nothing missing is told of for owing its tax to the supplier.
    // Appending one by one keeps the date order within both.
    for (const Bill &b : withoutReverseChargeTax)
        (holdsAll(b) ? owedNowhere : untaxed) << b;
    if (!untaxed.isEmpty())
        parts << withoutReverseChargeTaxNotice(untaxed);
    if (!owedNowhere.isEmpty())
        parts << owedNowhereNotice(owedNowhere);
    // A blank line parts the notices; with no bills at all the result is an empty text.
    return parts.join(QStringLiteral("\n\n"));
}

QString Notice(const QList<Bill> &bills)
{
    // The empty second list drops both reverse-charge notices.
    return Notice(bills, {});
}

}  // namespace InputTaxPosted
