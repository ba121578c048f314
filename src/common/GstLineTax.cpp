/*
 * Works out the GST of one line from its taxable value, rates, region and taxation type, and
 * checks lines that already carry figures. Apply and CheckLine convert to whole paise and hand on
 * to their Paise forms, which add and compare in integers. ApplyPaise changes the boxes in place,
 * so what they held before can count in the result; a Variant sets how the kinds of entry differ.
 * CheckLinePaise runs the same ApplyPaise on fresh boxes and compares, so a change to the
 * calculation changes the check too. The checks return an empty string when they have nothing to
 * report.
 */
#include "common/GstLineTax.h"

#include "common/modFormat.h"

#include <cmath>
#include <limits>

namespace GstLineTax {

Variant Variant::GstVoucher(bool roundEachLine)
{
    Variant v;
    v.unregisteredDealerComputes = true;
    v.taxUpkeep = true;
    v.roundEachLine = roundEachLine;
    v.netRateCountsCess = true;
    v.netRateRoundsTax = true;
    v.manualAmountsTyped = true;
    return v;
}

// An unregistered dealer's line is taxed only under reverse charge; otherwise ComputesTax is false
// for it and no tax is calculated.
Variant Variant::Purchase(bool reverseCharge)
{
    Variant v;
    v.unregisteredDealerComputes = reverseCharge;
    v.manualAmountsTyped = true;
    return v;
}

// Orders compute no cess, and emptying the boxes first keeps amounts of an earlier calculation out
// of the new tax.
Variant Variant::Order(bool roundEachLine)
{
    Variant v;
    v.cess = false;
    v.emptyBeforeSteps = true;
    v.roundEachLine = roundEachLine;
    v.emptyStateCodeIsLocal = true;
    v.manualAmountsTyped = true;
    return v;
}

// The match is exact, case and blanks included; any other text computes no tax.
bool ComputesTax(const QString &taxationType, const Variant &variant)
{
    return taxationType == QLatin1String("Taxable") || taxationType == QLatin1String("Inclusive") ||
           taxationType == QLatin1String("Tax Manual") ||
           (variant.unregisteredDealerComputes && taxationType == QLatin1String("Unregistered Dealer"));
}

// Empty text and a zero are kept apart, because ApplyPaise asks whether a box held anything, not
// how much.
std::optional<Paise> BoxFigure(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return AmountText::PaiseOf(text);
}

// Text that already reads as the amount is kept as it stands, so a recalculation doesn't reformat
// it.
QString BoxText(const std::optional<Paise> &amount, const QString &held)
{
    if (BoxFigure(held) == amount)
        return held;
    return amount ? AmountText::Shown(*amount) : QString();
}

namespace {

// The tax at a rate (percent) on a taxable value, to the paisa (halves away
// from zero), worked exactly in whole paise and millionths of a percent: a
// double holds no paise past ten thousand crore, and 12 % of
// 999999999999999 is 119999999999999.88, not the 120000000000000 its
// fifteen figures round to.
Paise gstLineTaxOf(Paise taxable, double rate)
{
    // A rate of 2.5 becomes 2500000. On 10050 paise the product is 25125000000, which divided by
    // 100000000 gives 251 with 25000000 left, under half, so the tax is 251.
    const __int128 micro = std::llround(Round15(rate) * 1e6);
    const __int128 exact = __int128(taxable) * micro;
    constexpr __int128 whole = 100 * 1000000;
    __int128 tax = exact / whole;
    const __int128 left = exact % whole;
    // The remainder has the sign of the product, so its size is compared and the step goes away
    // from zero: 5 % of 10 paise gives 1, and of -10 gives -1.
    if (2 * (left < 0 ? -left : left) >= whole)
        tax += exact < 0 ? -1 : 1;
    // A result beyond the range of Paise is held at the limit, as narrowing it would give an
    // unrelated number.
    constexpr __int128 most = std::numeric_limits<Paise>::max();
    return Paise(tax > most ? most : tax < -most ? -most : tax);
}

// Whole rupees of an amount in paise, halves to the even rupee.
Paise rupeeRounded(Paise p)
{
    Paise r = p / 100, left = p % 100;
    // Division cuts towards zero, so a negative amount is first moved to the rupee below: -150
    // becomes -2 rupees and 50 paise, and as -2 is even the result is -200. Likewise 250 gives 200
    // and 350 gives 400.
    if (left < 0) {
        left += 100;
        --r;
    }
    if (left > 50 || (left == 50 && (r % 2 != 0)))
        ++r;
    return r * 100;
}

}  // namespace

// Special cess is counted only here; the sums ApplyPaise forms itself leave it out.
Paise UpkeepTax(const Boxes &b)
{
    return b.sgstAmt.value_or(0) + b.cgstAmt.value_or(0) + b.igstAmt.value_or(0) + b.cessAmt.value_or(0) +
           b.specialCess;
}

void Apply(Boxes &b, const QString &region, const QString &taxationType, double taxable, const Rates &rates,
           const Variant &v)
{
    ApplyPaise(b, region, taxationType, AmountText::ToPaise(taxable), rates, v);
}

// A region other than Local or Central skips the tax steps, yet the amount is still refreshed from
// the tax held.
void ApplyPaise(Boxes &b, const QString &region, const QString &taxationType, Paise taxable, const Rates &rates,
           const Variant &v)
{
    if (v.emptyBeforeSteps) {
        b.sgstAmt.reset();
        b.cgstAmt.reset();
        b.cessAmt.reset();
        b.igstAmt.reset();
    }
    const bool taxed = ComputesTax(taxationType, v);
    const double cessRate = v.cess ? rates.cess : 0.0;
    if (region == QLatin1String("Local")) {
        if (taxed) {
            b.sgstAmt = gstLineTaxOf(taxable, rates.sgst);
            b.cgstAmt = gstLineTaxOf(taxable, rates.cgst);
            if (v.cess)
                b.cessAmt = gstLineTaxOf(taxable, cessRate);
            b.tax = *b.sgstAmt + *b.cgstAmt + b.cessAmt.value_or(0);
            // Emptying an IGST box that held text is a change the upkeep sees.
            const bool igstHeldText = b.igstAmt.has_value();
            // Emptied before the upkeep, or the old IGST would be added to the new SGST and CGST.
            // On 100000 paise at 9 % each, with special cess 500 and no other cess, the tax is
            // 18000, but 18500 when upkeep is on and the IGST box held something.
            b.igstAmt.reset();
            if (v.taxUpkeep && igstHeldText)
                b.tax = UpkeepTax(b);
        }
    } else if (region == QLatin1String("Central")) {
        const bool localHeldText = b.sgstAmt.has_value() || b.cgstAmt.has_value();
        // These two go even when the type computes no tax, whereas the Local branch leaves IGST
        // alone in that case.
        b.sgstAmt.reset();
        b.cgstAmt.reset();
        if (taxed) {
            b.igstAmt = gstLineTaxOf(taxable, rates.igst);
            if (v.cess)
                b.cessAmt = gstLineTaxOf(taxable, cessRate);
            b.tax = *b.igstAmt + b.cessAmt.value_or(0);
        } else if (v.emptyBeforeSteps) {
            // Both boxes were emptied at the top, so this sets the tax to zero in place of what
            // was held.
            b.tax = b.igstAmt.value_or(0) + b.cessAmt.value_or(0);
        } else if (v.taxUpkeep && localHeldText) {
            b.tax = UpkeepTax(b);
        }
    }
    // When no step above set it, this is the tax the boxes came in with.
    const Paise tax = b.tax.value_or(0);
    if (!v.roundEachLine) {
        b.amount = taxable + tax;
        return;
    }
    b.amount = rupeeRounded(taxable + tax);
    // Taxable 10050 and tax 1809 make 11859, rounded to 11900 with a round-off of 41. Without line
    // rounding, roundOff keeps its old value.
    b.roundOff = b.amount - taxable - tax;
}

// Takes the tax out of a price that includes it: net 118 at IGST 18 holds 118 x 18 / 118 = 18 of
// tax, leaving 100. The SGST and CGST rates aren't read, so igst must hold the full rate for a
// local party too.
Paise TaxableFromNet(double net, const Rates &rates, const Variant &v)
{
    const double r = Round15(rates.igst + (v.netRateCountsCess ? rates.cess : 0.0));
    const double d = Round15(100.0 + r);
    const double t = v.netRateRoundsTax ? AmountText::Rupees(AmountText::ToPaise(net * r / d)) : Round15(net * r / d);
    return AmountText::ToPaise(net - t);
}

// Two empty codes are equal and so Local; an empty party code against a filled company code is
// Central unless the variant says otherwise.
QString RegionOf(const QString &partyStateCode, const QString &companyStateCode, const Variant &v)
{
    if (partyStateCode == companyStateCode)
        return QStringLiteral("Local");
    if (partyStateCode.isEmpty() && v.emptyStateCodeIsLocal)
        return QStringLiteral("Local");
    return QStringLiteral("Central");
}

QString CheckLine(const Boxes &carried, const QString &region, const QString &taxationType, double taxable,
                  const Rates &rates, const Variant &v)
{
    return CheckLinePaise(carried, region, taxationType, AmountText::ToPaise(taxable), rates, v);
}

QString CheckLinePaise(const Boxes &carried, const QString &region, const QString &taxationType, Paise taxable,
                  const Rates &rates, const Variant &v)
{
    const bool rated = rates.sgst != 0 || rates.cgst != 0 || rates.igst != 0 || (v.cess && rates.cess != 0);
    const auto shown = AmountText::Shown;
    const Paise tax = carried.tax.value_or(0);
    if (taxationType.trimmed().isEmpty()) {
        if (rated && taxable != 0)
            return QStringLiteral("no series (sale or purchase type) says how its tax is charged");
        return tax == 0 ? QString() : QStringLiteral("it carries tax %1 under no series").arg(shown(tax));
    }
    // A type that computes no tax leaves the amounts to the user, and so do
    // the hand-typed amounts of "Tax Manual" where the screen takes them.
    if (!ComputesTax(taxationType, v) || (v.manualAmountsTyped && taxationType == QLatin1String("Tax Manual")))
        return {};
    const bool placed = region == QLatin1String("Local") || region == QLatin1String("Central");
    // With no rate or no value there is no tax to place, so an unknown region passes here;
    // ApplyPaise then computes none, and a carried tax is still reported below.
    if (!placed && rated && taxable != 0)
        return QStringLiteral("the party's place of supply is not known yet");
    Boxes b;
    ApplyPaise(b, region, taxationType, taxable, rates, v);
    if (b.tax.value_or(0) != tax)
        return QStringLiteral("it carries tax %1 where its rate and value give %2").arg(shown(tax), shown(b.tax.value_or(0)));
    // The same tax split the wrong way (SGST and CGST to another state) is
    // filed wrong all the same.
    const Paise cs = carried.sgstAmt.value_or(0), cc = carried.cgstAmt.value_or(0), ci = carried.igstAmt.value_or(0);
    const Paise ws = b.sgstAmt.value_or(0), wc = b.cgstAmt.value_or(0), wi = b.igstAmt.value_or(0);
    // A local line of 100000 paise at 9 % each that carries 18000 as IGST passes the total above
    // and is caught here, since 9000 + 9000 is due.
    if (ws != cs || wc != cc || wi != ci)
        return QStringLiteral("its tax is split as SGST %1 + CGST %2 + IGST %3 where the place of supply gives "
                              "SGST %4 + CGST %5 + IGST %6")
            .arg(shown(cs), shown(cc), shown(ci), shown(ws), shown(wc), shown(wi));
    return {};
}

// With either figure zero the basic amount stands on its own, and CheckBasic doesn't hold it to
// the product.
bool BasicFollows(double qty, double price) { return qty != 0 && price != 0; }

double BasicOf(double qty, double price) { return Val(Format2(qty * price)); }

QString CheckBasic(double qty, double price, double basic, double discount, double taxable, double tax)
{
    // Both sides of a comparison get the same two-decimal rounding, so stray binary digits of a
    // double don't count as a difference.
    const auto paise = [](double v) { return Val(Format2(v)); };
    if (BasicFollows(qty, price) && paise(basic) != BasicOf(qty, price))
        return QStringLiteral("its basic amount is %1 where %2 x %3 gives %4")
            .arg(Format2(basic), PlainNumber(qty), PlainNumber(price), Format2(BasicOf(qty, price)));
    if (qty < 0)
        return QStringLiteral("its quantity %1 is below zero").arg(PlainNumber(qty));
    // The taxable value needs no sign test of its own: the later checks keep the discount within
    // the basic amount and the taxable value equal to their difference.
    const struct {
        const char *what;
        double figure;
    } money[] = {{"basic amount", basic}, {"discount", discount}, {"tax", tax}};
    for (const auto &m : money)
        if (paise(m.figure) < 0)
            return QStringLiteral("its %1 %2 is below zero").arg(QLatin1String(m.what), Format2(m.figure));
    if (paise(discount) > paise(basic))
        return QStringLiteral("its discount %1 is more than its basic amount %2").arg(Format2(discount), Format2(basic));
    if (paise(taxable) != paise(basic - discount))
        return QStringLiteral("its taxable value is %1 where basic %2 less discount %3 gives %4")
            .arg(Format2(taxable), Format2(basic), Format2(discount), Format2(paise(basic - discount)));
    return {};
}

}  // namespace GstLineTax
