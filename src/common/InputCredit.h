#pragma once
// The one rule of eligible input tax credit, for every return and for the
// windows that take a purchase: which rows' tax a shop may claim. A row is
// known by its kind (VAT.TransactionType), its party mark (VAT.InputTaxCredit:
// "Y" a supplier with a GSTIN, "N" one without) and its taxation type
// ("Unregistered Dealer" being the reverse-charge type).

#include <QtCore/QString>

namespace InputCredit {

// The purchase-side kinds: purchases, expense vouchers, and the returns and
// debit notes to suppliers (whose negative tax lowers what they count in).
bool PurchaseSideKind(const QString &kind);
// Whether a taxation type marks its rows as taxed under reverse charge.
bool ReverseCharge(const QString &taxationType);
// Whether the shop itself owes the tax of a voucher by reverse charge: a
// purchase or an expense voucher under a type of reverse charge. Its tax is
// worked out on the lines as on any taxed bill; the supplier is owed the
// bill less that tax, which the books owe on the reverse-charge tax account
// (90) while the input tax accounts take it as credit. Returns and debit
// notes never post reverse charge.
bool PaysReverseCharge(const QString &kind, const QString &taxationType);
// GST Payable (Reverse Charge), the fixed account that owes it.
inline constexpr qint64 kReverseChargeTaxAccount = 90;
// Whether a party mark is that of a party without a GSTIN ("N").
bool FromUnregistered(const QString &inputTaxCredit);
// Whether a row's tax counts as input tax credit: a purchase-side row from a
// registered supplier, or one the shop pays under reverse charge. A supplier
// without a GSTIN issues no tax invoice, so the tax on his bill, and on the
// returns and notes against it, is no credit. Rows that carry no party mark
// (older books) count as registered.
bool Counts(const QString &kind, const QString &inputTaxCredit, const QString &taxationType);
// Whether a row's tax is part of what the goods or service cost the shop: a
// purchase-side row whose tax does not count (Counts). The books post such
// tax with the value it was paid on, never to the input tax accounts, so
// those accounts hold only the credit the returns set off.
bool TaxIsCost(const QString &kind, const QString &inputTaxCredit, const QString &taxationType);
// The party half of the rule as an SQL condition over VAT (by its alias, or
// none): reverse charge, or a supplier not marked unregistered.
QString PartySql(const QString &vat = QString());
// FromUnregistered as an SQL condition over VAT (by its alias, or none): the
// rows of a party without a GSTIN; every other row, a row without a mark
// included, is of a registered one.
QString FromUnregisteredSql(const QString &vat = QString());
// PaysReverseCharge as an SQL condition over VAT (by its alias, or none):
// the rows of a purchase or expense voucher the shop pays the tax of itself.
QString PaysReverseChargeSql(const QString &vat = QString());
// What a window taking a purchase-side voucher tells the shop when it enters
// tax on it from a party without a GSTIN that it does not pay under reverse
// charge: empty when the tax is credit (or there is no tax).
QString NoCreditNotice(const QString &kind, const QString &inputTaxCredit, const QString &taxationType, bool hasTax);

}  // namespace InputCredit
