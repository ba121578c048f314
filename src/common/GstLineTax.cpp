#include "common/GstLineTax.h"

#include "common/modFormat.h"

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

Variant Variant::Purchase()
{
    Variant v;
    v.manualAmountsTyped = true;
    return v;
}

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

bool ComputesTax(const QString &taxationType, const Variant &variant)
{
    return taxationType == QLatin1String("Taxable") || taxationType == QLatin1String("Inclusive") ||
           taxationType == QLatin1String("Tax Manual") ||
           (variant.unregisteredDealerComputes && taxationType == QLatin1String("Unregistered Dealer"));
}

bool ComputesTax(const QString &taxationType)
{
    return ComputesTax(taxationType, Variant::Purchase());
}

QString UpkeepTax(const Boxes &b)
{
    return Format2(Val(b.sgstAmt) + Val(b.cgstAmt) + Val(b.igstAmt) + Val(b.cessAmt) + Val(b.specialCess));
}

void Apply(Boxes &b, const QString &region, const QString &taxationType, double taxable, const Rates &rates,
           const Variant &v)
{
    if (v.emptyBeforeSteps) {
        b.sgstAmt.clear();
        b.cgstAmt.clear();
        b.cessAmt.clear();
        b.igstAmt.clear();
    }
    const bool taxed = ComputesTax(taxationType, v);
    const double cessRate = v.cess ? rates.cess : 0.0;
    if (region == QLatin1String("Local")) {
        if (taxed) {
            b.sgstAmt = Format2(taxable * rates.sgst / 100.0);
            b.cgstAmt = Format2(taxable * rates.cgst / 100.0);
            if (v.cess)
                b.cessAmt = Format2(taxable * cessRate / 100.0);
            b.tax = Format2(Val(b.sgstAmt) + Val(b.cgstAmt) + Val(b.cessAmt));
            // Emptying an IGST box that held text is a change the upkeep sees.
            const bool igstHeldText = !b.igstAmt.isEmpty();
            b.igstAmt.clear();
            if (v.taxUpkeep && igstHeldText)
                b.tax = UpkeepTax(b);
        }
    } else if (region == QLatin1String("Central")) {
        const bool localHeldText = !b.sgstAmt.isEmpty() || !b.cgstAmt.isEmpty();
        b.sgstAmt.clear();
        b.cgstAmt.clear();
        if (taxed) {
            b.igstAmt = Format2(taxable * rates.igst / 100.0);
            if (v.cess)
                b.cessAmt = Format2(taxable * cessRate / 100.0);
            b.tax = Format2(Val(b.igstAmt) + Val(b.cessAmt));
        } else if (v.emptyBeforeSteps) {
            b.tax = Format2(Val(b.igstAmt) + Val(b.cessAmt));
        } else if (v.taxUpkeep && localHeldText) {
            b.tax = UpkeepTax(b);
        }
    }
    if (!v.roundEachLine) {
        b.amount = Format2(taxable + Val(b.tax));
        return;
    }
    const double net = RoundRupee(taxable + Val(b.tax));
    b.amount = Format2(net);
    b.roundOff = PlainNumber(Val(Format2(net - taxable - Val(b.tax))));
}

void Apply(Boxes &b, const QString &region, const QString &taxationType, double taxable, const Rates &rates)
{
    Apply(b, region, taxationType, taxable, rates, Variant::Purchase());
}

QString TaxableFromNet(double net, const Rates &rates, const Variant &v)
{
    const double r = Round15(rates.igst + (v.netRateCountsCess ? rates.cess : 0.0));
    const double d = Round15(100.0 + r);
    const double t = v.netRateRoundsTax ? Val(Format2(net * r / d)) : Round15(net * r / d);
    return Format2(net - t);
}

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
    const bool rated = rates.sgst != 0 || rates.cgst != 0 || rates.igst != 0 || (v.cess && rates.cess != 0);
    const auto paise = [](const QString &text) { return Val(Format2(Val(text))); };
    const double tax = paise(carried.tax);
    if (taxationType.trimmed().isEmpty()) {
        if (rated && taxable != 0)
            return QStringLiteral("no series (sale or purchase type) says how its tax is charged");
        return tax == 0 ? QString() : QStringLiteral("it carries tax %1 under no series").arg(Format2(tax));
    }
    // A type that computes no tax leaves the amounts to the user, and so do
    // the hand-typed amounts of "Tax Manual" where the screen takes them.
    if (!ComputesTax(taxationType, v) || (v.manualAmountsTyped && taxationType == QLatin1String("Tax Manual")))
        return {};
    const bool placed = region == QLatin1String("Local") || region == QLatin1String("Central");
    if (!placed && rated && taxable != 0)
        return QStringLiteral("the party's place of supply is not known yet");
    Boxes b;
    Apply(b, region, taxationType, taxable, rates, v);
    if (paise(b.tax) != tax)
        return QStringLiteral("it carries tax %1 where its rate and value give %2").arg(Format2(tax), Format2(paise(b.tax)));
    // The same tax split the wrong way (SGST and CGST to another state) is
    // filed wrong all the same.
    if (paise(b.sgstAmt) != paise(carried.sgstAmt) || paise(b.cgstAmt) != paise(carried.cgstAmt) ||
        paise(b.igstAmt) != paise(carried.igstAmt))
        return QStringLiteral("its tax is split as SGST %1 + CGST %2 + IGST %3 where the place of supply gives "
                              "SGST %4 + CGST %5 + IGST %6")
            .arg(Format2(paise(carried.sgstAmt)), Format2(paise(carried.cgstAmt)), Format2(paise(carried.igstAmt)),
                 Format2(paise(b.sgstAmt)), Format2(paise(b.cgstAmt)), Format2(paise(b.igstAmt)));
    return {};
}

bool BasicFollows(double qty, double price) { return qty != 0 && price != 0; }

double BasicOf(double qty, double price) { return Val(Format2(qty * price)); }

QString CheckBasic(double qty, double price, double basic, double discount, double taxable)
{
    const auto paise = [](double v) { return Val(Format2(v)); };
    if (BasicFollows(qty, price) && paise(basic) != BasicOf(qty, price))
        return QStringLiteral("its basic amount is %1 where %2 x %3 gives %4")
            .arg(Format2(basic), PlainNumber(qty), PlainNumber(price), Format2(BasicOf(qty, price)));
    if (paise(taxable) != paise(basic - discount))
        return QStringLiteral("its taxable value is %1 where basic %2 less discount %3 gives %4")
            .arg(Format2(taxable), Format2(basic), Format2(discount), Format2(paise(basic - discount)));
    return {};
}

}  // namespace GstLineTax
