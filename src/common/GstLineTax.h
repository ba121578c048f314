#pragma once
// The GST of one bill line, the one rule the screens that take tax lines
// share: SGST and CGST for a Local party, IGST for a Central one, the
// additional tax (cess) on the taxable value, each amount rounded to paise on
// its own and the line's tax the sum of the rounded amounts; then the line's
// value, rounded to whole rupees where the screen rounds each line. The
// screens differ only in the points a Variant names (which taxation types
// compute, cess, what a Central line of another type shows, line rounding,
// the tax box kept up to date from its components, the net-rate entry).
// The amounts are figures in whole paise; a component box may also be
// empty, which the upkeep of the tax box tells from a box holding 0.00.

#include <QtCore/QString>

#include <optional>

#include "common/AmountText.h"

namespace GstLineTax {

struct Variant {
    // "Unregistered Dealer" computes like "Taxable" (besides "Taxable",
    // "Inclusive" and "Tax Manual", which every screen computes).
    bool unregisteredDealerComputes = false;
    // The cess rate applies; without it the cess box is emptied and counts 0.
    bool cess = true;
    // Every amount box is emptied before the steps run.
    bool emptyBeforeSteps = false;
    // Each change of a component box rewrites the tax box as the sum of the
    // five (SGST, CGST, IGST, cess, special cess).
    bool taxUpkeep = false;
    // The line value goes to whole rupees (halves to the even rupee) and the
    // difference into the line's round off.
    bool roundEachLine = false;
    // Net-rate entry: the cess rate counts in the backed-out rate, and the
    // backed-out tax is put to paise before it is taken off.
    bool netRateCountsCess = false;
    bool netRateRoundsTax = false;
    // A party without a state code when the company has one is Local.
    bool emptyStateCodeIsLocal = false;
    // "Tax Manual" amounts are typed by hand, so the rates do not bind them.
    bool manualAmountsTyped = false;

    static Variant GstVoucher(bool roundEachLine);
    // The purchase screen: "Unregistered Dealer" computes, as in the GST
    // voucher, on a bill whose tax the shop pays by reverse charge
    // (InputCredit::PaysReverseCharge: a purchase, not a stock receipt).
    static Variant Purchase(bool reverseCharge);
    static Variant Order(bool roundEachLine);
};

// Whether the taxation type computes amounts under the variant.
bool ComputesTax(const QString &taxationType, const Variant &variant);

struct Rates {
    double sgst = 0, cgst = 0, igst = 0, cess = 0;  // percent
};

using Paise = AmountText::Paise;

// The boxes of a line the rule reads and writes, as figures.
struct Boxes {
    // No value: the box is empty.
    std::optional<Paise> sgstAmt, cgstAmt, igstAmt, cessAmt;
    std::optional<Paise> tax;  // the line's tax
    Paise amount = 0;       // taxable value + tax
    Paise specialCess = 0;  // typed by hand only; counts in the upkeep
    Paise roundOff = 0;     // the line's round off
};

// A box as the rule takes it from its text: empty text is an empty box, any
// other the paise the box's own reading gives (AmountText::PaiseOf: 0 for a
// text that is no amount); and the text the box shows
// after the rule: what it held where the figure stayed (so a box the rule
// left alone keeps the user's text), else the "0.00" form, or empty.
std::optional<Paise> BoxFigure(const QString &text);
QString BoxText(const std::optional<Paise> &amount, const QString &held = QString());

// Rewrites the boxes for the taxable value. region is "Local" or "Central";
// any other region (no party known yet) runs no tax step, only the line
// value.
void ApplyPaise(Boxes &boxes, const QString &region, const QString &taxationType, Paise taxable, const Rates &rates,
           const Variant &variant);
// The same for a taxable value in rupees (to the paisa).
void Apply(Boxes &boxes, const QString &region, const QString &taxationType, double taxable, const Rates &rates,
           const Variant &variant);

// The tax box as the sum of the five component boxes.
Paise UpkeepTax(const Boxes &boxes);

// The taxable value inside a tax-inclusive value.
Paise TaxableFromNet(double net, const Rates &rates, const Variant &variant);

// Place of supply: a party whose state code equals the company's (two empty
// codes are equal) is Local; a party without a code is Central when the
// company has one, unless the variant counts it Local.
QString RegionOf(const QString &partyStateCode, const QString &companyStateCode, const Variant &variant);

// The rule every save of tax lines keeps, whichever path filled the line:
// the tax a line carries, and its split into SGST, CGST and IGST, are what
// Apply works out from its rates and taxable value under the voucher's place
// of supply and taxation type, where that type computes tax (the amounts of
// other types, and typed "Tax Manual" amounts where the variant takes them,
// are the user's). A rated line under no taxation type yet, or with no place
// of supply yet, can carry no right tax at all. carried holds the line's
// amounts (only tax, sgstAmt, cgstAmt and igstAmt are read; an empty box
// counts 0). Gives empty text when they follow the rule, else the reason,
// for a refusal that names the line.
QString CheckLinePaise(const Boxes &carried, const QString &region, const QString &taxationType, Paise taxable,
                  const Rates &rates, const Variant &variant);
QString CheckLine(const Boxes &carried, const QString &region, const QString &taxationType, double taxable,
                  const Rates &rates, const Variant &variant);

}  // namespace GstLineTax

namespace GstLineTax {

// A line's basic amount from its quantity and price, to paise. A line with
// no quantity or no price has its basic amount typed by hand (a service, a
// value without a count), so nothing is worked out for it.
bool BasicFollows(double qty, double price);
double BasicOf(double qty, double price);

// The rule every save of item lines keeps beside the tax: where the line has
// a quantity and a price its basic amount is their product; no figure of
// the line is below zero, and its discount is at most its basic amount (a
// line is never worth less than nothing); and its taxable value is the
// basic amount less the discount. Gives empty text when the line follows,
// else the reason, for a refusal that names the line.
QString CheckBasic(double qty, double price, double basic, double discount, double taxable, double tax = 0);

}  // namespace GstLineTax
