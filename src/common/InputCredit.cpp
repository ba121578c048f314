/*
 * Sorts a row's tax into credit, cost or neither from its kind, party mark and taxation type, in
 * C++ for one voucher and as SQL text for queries. Small yes-or-no tests feed Counts, TaxIsCost is
 * its opposite within the purchase kinds, and NoCreditNotice speaks only where TaxIsCost holds. A
 * rule that has both forms must be changed in both, or windows and queries will disagree.
 */
#include "common/InputCredit.h"

namespace InputCredit {

namespace {
// Ignores letter case and blanks at either end, so " purchase " matches "Purchase".
bool same(const QString &value, const char *text)
{
    return value.trimmed().compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}
}  // namespace

bool PurchaseSideKind(const QString &kind)
{
    for (const char *k : {"Purchase", "Purchase Return", "Debit Note", "Exp. Voucher"})
        if (same(kind, k))
            return true;
    return false;
}

bool ReverseCharge(const QString &taxationType)
{
    return same(taxationType, "Unregistered Dealer");
}

bool PaysReverseCharge(const QString &kind, const QString &taxationType)
{
    return (same(kind, "Purchase") || same(kind, "Exp. Voucher")) && ReverseCharge(taxationType);
}

bool FromUnregistered(const QString &inputTaxCredit)
{
    return same(inputTaxCredit, "N");
}

// Reverse charge outweighs the mark: a "Purchase" marked "N" counts under "Unregistered Dealer"
// and under no other type.
bool Counts(const QString &kind, const QString &inputTaxCredit, const QString &taxationType)
{
    return PurchaseSideKind(kind) && (ReverseCharge(taxationType) || !FromUnregistered(inputTaxCredit));
}

// Also false for a sale, so false alone does not mean the tax is credit.
bool TaxIsCost(const QString &kind, const QString &inputTaxCredit, const QString &taxationType)
{
    return PurchaseSideKind(kind) && !Counts(kind, inputTaxCredit, taxationType);
}

QString PaysReverseChargeSql(const QString &vat)
{
    const QString p = vat.isEmpty() ? QString() : vat + QLatin1Char('.');
    return QStringLiteral("(%1TaxationType = 'Unregistered Dealer' AND %1TransactionType IN ('Purchase', 'Exp. Voucher'))")
        .arg(p);
}

// Leaves the kind untested: the query must limit its rows to the purchase side itself.
QString PartySql(const QString &vat)
{
    const QString p = vat.isEmpty() ? QString() : vat + QLatin1Char('.');
    return QStringLiteral("(%1TaxationType = 'Unregistered Dealer' OR NOT %2)").arg(p, FromUnregisteredSql(vat));
}

QString FromUnregisteredSql(const QString &vat)
{
    // The mark as the program writes it ("N") is found by the column's own
    // comparison; one with blanks around it, which no writer leaves, is read
    // as FromUnregistered reads it, and only such a one is trimmed.
    const QString c = (vat.isEmpty() ? QString() : vat + QLatin1Char('.')) + QStringLiteral("InputTaxCredit");
    // IS yields 0 for a NULL mark where = would yield NULL, and coalesce does the same for the
    // length, so the NOT in PartySql turns an unmarked row into true.
    return QStringLiteral("(%1 IS 'N' COLLATE NOCASE OR (coalesce(length(%1), 0) > 1 AND "
                          "upper(trim(%1, char(9, 10, 11, 12, 13, 32, 160))) = 'N'))")
        .arg(c);
}

QString NoCreditNotice(const QString &kind, const QString &inputTaxCredit, const QString &taxationType, bool hasTax)
{
    if (!hasTax || !TaxIsCost(kind, inputTaxCredit, taxationType))
        return {};
    return QStringLiteral("The party has no GSTIN: a supplier without one issues no tax invoice, so the tax on "
                          "this bill is no input tax credit. The books post it with the cost of the goods or expense "
                          "it was paid on, not to the input tax accounts; GSTR-3B leaves it out of table 4 and GSTR-2 reads it "
                          "\"Ineligible\". Where you pay the tax under reverse charge, take the bill under a "
                          "purchase type (series) of \"Unregistered Dealer\" taxation.");
}

}  // namespace InputCredit
