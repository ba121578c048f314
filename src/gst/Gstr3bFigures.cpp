/*
 * Turns the VAT rows of a period, or of the whole books, into the figures of the return in two
 * stages. SQL first sums the rows into groups that share kind, zero-tax type, taxation type,
 * region and credit mark; AddGroup then decides which figures each group counts in, and one group
 * may count in several. The tax on a bill's charges is brought into VAT's column shape, so it
 * passes through the same query and the same classification. The credit rules themselves are asked
 * of InputCredit.
 */
#include "gst/Gstr3bFigures.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/InputCredit.h"
#include "common/modUpdateMasterBalance.h"

namespace Gstr3b {

namespace Gstr3bFiguresParts {

bool is(const QString &value, const char *text)
{
    return value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

bool isAnyOf(const QString &value, const QStringList &texts)
{
    for (const QString &t : texts)
        if (value.compare(t, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isAnyOf(const QString &value, std::initializer_list<const char *> texts)
{
    for (const char *t : texts)
        if (is(value, t))
            return true;
    return false;
}

void add(Sums &to, const Sums &s)
{
    to.taxable += s.taxable;
    to.igst += s.igst;
    to.cgst += s.cgst;
    to.sgst += s.sgst;
    to.cess += s.cess;
    to.specialCess += s.specialCess;
}

// The kinds present in VAT, each found by one seek of the kind-and-date
// index, so that the period's sums read only the period's index entries.
QVariantList presentKinds(const Db &db)
{
    QVariantList kinds;
    // Each step looks up the smallest kind above the last one; after the greatest, min gives Null,
    // which stops the recursion and is dropped by the outer WHERE. With "Purchase" and "Sale"
    // stored, the steps are Purchase, Sale, Null. An empty table gives Null at once and so no
    // kinds. A row whose kind is Null is never found here, so it reaches no figure.
    QSqlQuery q = db.query(QStringLiteral(
        "WITH RECURSIVE k(t) AS (SELECT min(TransactionType) FROM VAT "
        "UNION ALL SELECT (SELECT min(TransactionType) FROM VAT WHERE TransactionType > k.t) FROM k "
        "WHERE k.t IS NOT NULL) SELECT t FROM k WHERE t IS NOT NULL"));
    while (q.next())
        kinds << q.value(0);
    return kinds;
}

// The grouped pass over the period's VAT rows and its charges' tax rows:
// `take` gets each group with its day (a null day when not read by day).
template <typename Take>
void eachGroup(const Db &db, const Balance::DaySpan &days, bool byDay, Take take)
{
    const QVariantList kinds = presentKinds(db);
    // An empty VAT leaves nothing to list in IN (...). Returning here loses no charge either,
    // since a charge row is joined to a VAT row of its bill.
    if (kinds.isEmpty())
        return;
    QString marks;
    for (qsizetype i = 0; i < kinds.size(); ++i)
        marks += i ? QStringLiteral(",?") : QStringLiteral("?");
    // Values are bound by position: the kinds come first because the IN list stands before the day
    // condition in the statement.
    QVariantList params = kinds;
    params << days.values;
    // By day the groups follow the returns' index (kind, day, mark, region,
    // zero-tax kind, taxation type), so the pass needs no sorting; a group of
    // a Null text and one of an empty text classify alike.
    const QString day = byDay ? QStringLiteral(", EntryDate") : QString();
    // The numbers point at the coalesced columns of the select list, so they must follow its order
    // if a column is added or moved.
    const QString groups = byDay ? QStringLiteral("TransactionType, EntryDate, InputTaxCredit, Region, ZeroTaxType, TaxationType")
                                 : QStringLiteral("1, 2, 3, 4, 5");
    const QString select =
        QStringLiteral("SELECT TransactionType, coalesce(ZeroTaxType,''), coalesce(TaxationType,''), coalesce(Region,''), "
                       "coalesce(InputTaxCredit,''), "
                       "coalesce(sum(TaxableAmt),0), coalesce(sum(IGSTAmount),0), coalesce(sum(CGSTAmount),0), "
                       "coalesce(sum(SGSTAmount),0), coalesce(sum(AdditionalTaxAmount),0), coalesce(sum(SpecialCessAmt),0)") +
        day + QStringLiteral(" FROM %1 WHERE TransactionType IN (%2) AND %3 GROUP BY ") + groups;
    // Both sources offer the same column names, so one statement text serves the two; AddGroup
    // adds their groups up without knowing which source they came from.
    const QString sources[2] = {QStringLiteral("VAT"), QStringLiteral("(") + ChargeTaxRowsSql() + QStringLiteral(")")};
    for (const QString &from : sources) {
        QSqlQuery q = db.query(select.arg(from, marks, days.condition), params);
        while (q.next()) {
            VatGroup g;
            g.kind = q.value(0).toString();
            g.zeroTaxType = q.value(1).toString();
            g.taxationType = q.value(2).toString();
            g.region = q.value(3).toString();
            g.inputTaxCredit = q.value(4).toString();
            g.sums = {q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(),
                      q.value(8).toDouble(), q.value(9).toDouble(), q.value(10).toDouble()};
            // Column 11 is selected only when reading by day, so it may be read only then.
            take(g, byDay ? q.value(11) : QVariant());
        }
    }
}

}  // namespace Gstr3bFiguresParts

QString ChargeTaxRowsSql(const QString &chargesOf)
{
    static const QString sql = [] {
        QStringList kinds;
        for (const char *k : {"Purchase", "Purchase Return", "Debit Note", "Exp. Voucher"}) {
            Q_ASSERT(InputCredit::PurchaseSideKind(QLatin1String(k)));
            kinds << QStringLiteral("'%1'").arg(QLatin1String(k));
        }
        // Only '+' adds; another type, or a Null one, takes the ELSE branch and is deducted. A '-'
        // charge with 18.00 of CGST thus comes out as -18.00.
        const QString sign = QStringLiteral("(CASE WHEN b.BillSundryType = '+' THEN 1 ELSE -1 END)");
        // Despite its name this sums nothing: it writes the expression for one column of one
        // charge, signed and under VAT's column name.
        auto signedSum = [&](const char *column) {
            return QStringLiteral("%1 * coalesce(b.%2,0) AS %2").arg(sign, QLatin1String(column));
        };
        // The join takes the bill's lowest VAT rowid alone, so a charge is counted once however
        // many tax rows its bill has: with three VAT rows, a charge taxed 90.00 gives 90.00, not
        // 270.00. A charge with all four tax amounts zero yields no row, so its taxable value is
        // not summed either.
        return QStringLiteral("SELECT v.VoucherID AS VoucherID, v.TransactionType AS TransactionType, "
                              "v.EntryDate AS EntryDate, v.GSTIN AS GSTIN, v.PurchaseBillNo AS PurchaseBillNo, "
                              "v.PartyName AS PartyName, "
                              "v.StateCode AS StateCode, b.TaxCategory AS TaxCategory, b.ZeroTaxType AS ZeroTaxType, "
                              "coalesce(b.IGSTPercentage,0) AS IGSTPercentage, %1, %2, %3, %4, %5, "
                              "0 AS SpecialCessAmt, v.TotalAmount AS TotalAmount, v.InputTaxCredit AS InputTaxCredit, "
                              "v.TaxationType AS TaxationType, v.Region AS Region, "
                              "9007199254740992 + b.rowid AS RowOrder "
                              "FROM BillSundryTransaction b "
                              "JOIN VAT v ON v.rowid = (SELECT min(rowid) FROM VAT WHERE VoucherID = b.VoucherID) "
                              "WHERE (coalesce(b.IGSTAmount,0) <> 0 OR coalesce(b.CGSTAmount,0) <> 0 OR "
                              "coalesce(b.SGSTAmount,0) <> 0 OR coalesce(b.AdditionalTaxAmount,0) <> 0) "
                              "AND v.TransactionType IN (%6)")
            .arg(signedSum("TaxableAmt"), signedSum("IGSTAmount"), signedSum("CGSTAmount"), signedSum("SGSTAmount"),
                 signedSum("AdditionalTaxAmount"), kinds.join(QLatin1Char(',')));
    }();
    // The extra condition is simply appended, so the statement above must go on ending in its
    // WHERE clause; a GROUP BY or ORDER BY there would break this.
    return chargesOf.isEmpty() ? sql : sql + QStringLiteral(" AND b.VoucherID IN (%1)").arg(chargesOf);
}

QString InwardTaxRowsSql()
{
    // UNION pairs columns by position, so this list must keep the order of ChargeTaxRowsSql. ALL
    // keeps rows that look alike, which are separate entries and all count.
    return QStringLiteral("SELECT VoucherID, TransactionType, EntryDate, GSTIN, PurchaseBillNo, PartyName, StateCode, "
                          "TaxCategory, ZeroTaxType, IGSTPercentage, TaxableAmt, IGSTAmount, CGSTAmount, SGSTAmount, "
                          "AdditionalTaxAmount, SpecialCessAmt, TotalAmount, InputTaxCredit, TaxationType, Region, "
                          "rowid AS RowOrder FROM VAT UNION ALL ") +
           ChargeTaxRowsSql();
}

const QStringList &SaleKinds()
{
    // Comparison ignores case but not the hyphen, so both spellings of the credit note must be
    // listed.
    static const QStringList kinds{QStringLiteral("Sale"), QStringLiteral("Sale Return"), QStringLiteral("Credit Note"),
                                   QStringLiteral("CREDIT-NOTE")};
    return kinds;
}

bool OutwardTaxable(const QString &kind, const QString &zeroTaxType)
{
    using namespace Gstr3bFiguresParts;
    // Taxable is what remains: an empty or unknown zero-tax type counts as taxable.
    return isAnyOf(kind, SaleKinds()) && !isAnyOf(zeroTaxType, {"Zero Rated", "Exempt", "Nil Rated", "Non GST"});
}

bool PurchaseSideKind(const QString &kind)
{
    return InputCredit::PurchaseSideKind(kind);
}

bool ReverseCharge(const QString &taxationType)
{
    return InputCredit::ReverseCharge(taxationType);
}

bool CountsAsItc(const QString &kind, const QString &inputTaxCredit, const QString &taxationType)
{
    return InputCredit::Counts(kind, inputTaxCredit, taxationType);
}

// The sale, reverse-charge, credit and purchase blocks are independent, not alternatives. A
// "Purchase" of 1000.00 under reverse charge goes into itcReverseCharge and isupRev, and also into
// itcAllKinds when its credit counts, but not into itcAllOther.
void AddGroup(Figures &f, const VatGroup &g)
{
    using namespace Gstr3bFiguresParts;
    const bool saleKind = isAnyOf(g.kind, SaleKinds());
    const bool purchaseKind = PurchaseSideKind(g.kind);
    const bool reverseCharge = ReverseCharge(g.taxationType);
    const bool credit = CountsAsItc(g.kind, g.inputTaxCredit, g.taxationType);
    const bool zeroRated = is(g.zeroTaxType, "Zero Rated");
    const bool exemptOrNil = isAnyOf(g.zeroTaxType, {"Exempt", "Nil Rated"});
    const bool nonGst = is(g.zeroTaxType, "Non GST");
    if (saleKind) {
        if (zeroRated)
            add(f.osupZero, g.sums);
        else if (exemptOrNil)
            add(f.osupNilExmp, g.sums);
        else if (nonGst)
            add(f.osupNonGst, g.sums);
        else if (OutwardTaxable(g.kind, g.zeroTaxType))
            add(f.osupDet, g.sums);
    }
    // The credit mark is not asked here, while itcAllKinds below depends on it, so
    // itcReverseCharge and itcAllOther need not add up to itcAllKinds. Returns and debit notes do
    // not touch isupRev.
    if (reverseCharge) {
        add(f.itcReverseCharge, g.sums);
        if (isAnyOf(g.kind, {"Exp. Voucher", "Purchase"}))
            add(f.isupRev, g.sums);
    }
    if (credit) {
        add(f.itcAllKinds, g.sums);
        if (!reverseCharge)
            add(f.itcAllOther, g.sums);
    }
    // Only taxable values are kept for table 5. A purchase with no zero-tax type adds nothing, nor
    // does one whose region is neither "Central" nor "Local".
    if (purchaseKind) {
        const bool central = is(g.region, "Central");
        const bool local = is(g.region, "Local");
        if (zeroRated || exemptOrNil) {
            if (central)
                f.inwardExemptInter += g.sums.taxable;
            else if (local)
                f.inwardExemptIntra += g.sums.taxable;
        } else if (nonGst) {
            if (central)
                f.inwardNonGstInter += g.sums.taxable;
            else if (local)
                f.inwardNonGstIntra += g.sums.taxable;
        }
    }
}

Figures Gstr3bFigures(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr3bFiguresParts;
    Figures f;
    eachGroup(db, Balance::DaysOf(QStringLiteral("EntryDate"), from, to), false,
              [&f](const VatGroup &g, const QVariant &) { AddGroup(f, g); });
    return f;
}

std::array<Figures, 13> Gstr3bMonthFigures(const Db &db)
{
    using namespace Gstr3bFiguresParts;
    std::array<Figures, 13> months{};
    Balance::DaySpan every;
    // A condition true for every row, with no values to bind, also lets in the rows without a
    // date, which a range of days would miss.
    every.condition = QStringLiteral("1 = 1");
    eachGroup(db, every, true, [&months](const VatGroup &g, const QVariant &stored) {
        const QDate day = DbValue::fromStoredDate(stored);
        // Months are counted from April: April gives 0, December 8, January 9 and March 11. A row
        // without a valid date skips this step but still reaches entry 12 below.
        if (day.isValid())
            AddGroup(months[size_t(day.month() >= 4 ? day.month() - 4 : day.month() + 8)], g);
        AddGroup(months[12], g);
    });
    return months;
}

}  // namespace Gstr3b
