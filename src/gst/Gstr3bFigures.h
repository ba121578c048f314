#pragma once
// The period sums of the GSTR-3B return, taken from the VAT rows of a period
// in one grouped pass: the outward supplies of table 3.1, the input tax
// credit of table 4 and the exempt and non-GST inward supplies of table 5.
// The statement window, the three workbooks, the portal JSON file and the
// composition return read these figures; none of them sums VAT on its own.
//
// A sum over no rows is 0. A Null ZeroTaxType or TaxationType counts as an
// empty text, so a sale without a zero-tax kind is an ordinary taxable sale
// and a purchase without a taxation type is ordinary credit. Notes and returns
// are stored negative, so every figure that takes them in is net of them.
// Kinds and types are compared without regard to case, as the columns are.
// Database failures throw DbError.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>

class Db;

namespace Gstr3b {

// The sums of one figure's rows.
struct Sums {
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0, specialCess = 0;
    // The cess with the special cess added, as the statement and the
    // workbooks show it (the portal file takes the cess alone).
    double cessWithSpecial() const { return cess + specialCess; }
};

struct Figures {
    // Table 3.1.
    Sums osupDet;      // sales and credit notes, taxable (no zero-tax kind)
    Sums osupZero;     // the same kinds, "Zero Rated"
    Sums osupNilExmp;  // the same kinds, "Exempt" or "Nil Rated"
    Sums isupRev;      // purchases and expense vouchers under reverse charge
    Sums osupNonGst;   // the sale kinds, "Non GST"
    // Table 4.
    Sums itcReverseCharge;  // every kind under reverse charge
    Sums itcAllOther;       // the credit (CountsAsItc) other than reverse charge
    Sums itcAllKinds;       // the credit (CountsAsItc), reverse charge included
    // Table 5: taxable values of the purchase-side kinds (expense vouchers
    // included), exempt, nil-rated and zero-rated or non-GST, by region.
    double inwardExemptInter = 0, inwardExemptIntra = 0;
    double inwardNonGstInter = 0, inwardNonGstIntra = 0;
};

// The figures of the period from..to, both days included.
Figures Gstr3bFigures(const Db &db, const QDate &from, const QDate &to);
// The figures of every month of the books, April first, by the same pass and
// rule as a period's: each day counts in its month whatever its year, and
// the last entry is every row's, those without a date included (the year of
// the annual summary, which is the sum of its months' tables).
std::array<Figures, 13> Gstr3bMonthFigures(const Db &db);

// The tax on a purchase's charges (freight, packing) as the books post it
// with the bill's tax: one row per taxed charge of a purchase-side bill, in
// VAT's column names (VoucherID, TransactionType, EntryDate, GSTIN,
// PurchaseBillNo, PartyName, StateCode, TaxCategory, ZeroTaxType,
// IGSTPercentage, TaxableAmt, IGSTAmount, CGSTAmount, SGSTAmount,
// AdditionalTaxAmount, SpecialCessAmt, TotalAmount, InputTaxCredit,
// TaxationType, Region) and RowOrder (after every VAT row), the bill's marks
// taken from its first VAT row and a deduction's figures negative. A return
// reads its credit from VAT and these rows together. With chargesOf (an SQL
// list of voucher ids, a subquery), the rows of those vouchers' charges
// only, found by the charges' voucher index.
QString ChargeTaxRowsSql(const QString &chargesOf = QString());
// VAT's rows (those columns, RowOrder their rowid) and the charges' tax rows
// together: the source of a return that lists purchase-side bills.
QString InwardTaxRowsSql();

// The sale-side kinds of table 3.1: sales and the notes and returns that
// reduce them.
const QStringList &SaleKinds();
// Whether rows of a sale-side kind and zero-tax type count in table 3.1(a),
// the taxable outward supplies; table 3.2 lists a part of exactly these.
bool OutwardTaxable(const QString &kind, const QString &zeroTaxType);
// The purchase-side kinds and the reverse-charge taxation type, and whether
// the tax of a row counts as input tax credit in table 4(A): the one rule of
// eligible credit (InputCredit), which GSTR-2's lists follow ("Inputs"
// exactly for these rows, "Ineligible" for the others).
bool PurchaseSideKind(const QString &kind);
bool ReverseCharge(const QString &taxationType);
bool CountsAsItc(const QString &kind, const QString &inputTaxCredit, const QString &taxationType);

// One classified group of VAT rows, as the grouped pass reads it; exposed so
// that the classification can be tested row by row.
struct VatGroup {
    QString kind, zeroTaxType, taxationType, region;
    Sums sums;
    QString inputTaxCredit;  // "Y", "N" or empty
};
void AddGroup(Figures &figures, const VatGroup &group);

}  // namespace Gstr3b
