#pragma once
// The GST of one bill line as the purchase side figures it (the purchase
// screen and the GST voucher screen's purchases share it): SGST and CGST for
// a Local supplier, IGST for a Central one, the additional tax (cess) on the
// taxable value in both, each amount rounded to paise on its own and the
// line's tax the sum of the rounded amounts. Only the taxation types that
// carry tax on top of the price compute amounts; any other type leaves the
// amounts and the tax box as they stand and only rewrites the line amount.
// The amounts live as the text the screen's boxes hold ("0.00" or empty).

#include <QtCore/QString>

namespace GstLineTax {

// "Taxable", "Inclusive" and "Tax Manual" compute the amounts.
bool ComputesTax(const QString &taxationType);

struct Rates {
    double sgst = 0, cgst = 0, igst = 0, cess = 0;  // percent
};

// The boxes of a line the rule writes.
struct Boxes {
    QString sgstAmt, cgstAmt, igstAmt, cessAmt;
    QString tax;     // the line's tax, "0.00"
    QString amount;  // taxable value + tax, "0.00"
};

// Rewrites the boxes for the taxable value. region is "Local" or "Central";
// any other region (no supplier known yet) leaves the tax boxes alone.
void Apply(Boxes &boxes, const QString &region, const QString &taxationType, double taxable, const Rates &rates);

}  // namespace GstLineTax
