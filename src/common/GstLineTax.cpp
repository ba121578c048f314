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
    return v;
}

Variant Variant::Purchase()
{
    return Variant{};
}

Variant Variant::Order(bool roundEachLine)
{
    Variant v;
    v.cess = false;
    v.emptyBeforeSteps = true;
    v.roundEachLine = roundEachLine;
    v.emptyStateCodeIsLocal = true;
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

}  // namespace GstLineTax
