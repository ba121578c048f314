#include "common/GstLineTax.h"

#include "common/modFormat.h"

namespace GstLineTax {

bool ComputesTax(const QString &taxationType)
{
    return taxationType == QLatin1String("Taxable") || taxationType == QLatin1String("Inclusive") ||
           taxationType == QLatin1String("Tax Manual");
}

void Apply(Boxes &b, const QString &region, const QString &taxationType, double taxable, const Rates &rates)
{
    const bool taxed = ComputesTax(taxationType);
    if (region == QLatin1String("Local")) {
        if (taxed) {
            b.sgstAmt = Format2(taxable * rates.sgst / 100.0);
            b.cgstAmt = Format2(taxable * rates.cgst / 100.0);
            b.cessAmt = Format2(taxable * rates.cess / 100.0);
            b.tax = Format2(Val(b.sgstAmt) + Val(b.cgstAmt) + Val(b.cessAmt));
            b.igstAmt.clear();
        }
    } else if (region == QLatin1String("Central")) {
        b.sgstAmt.clear();
        b.cgstAmt.clear();
        if (taxed) {
            b.igstAmt = Format2(taxable * rates.igst / 100.0);
            b.cessAmt = Format2(taxable * rates.cess / 100.0);
            b.tax = Format2(Val(b.igstAmt) + Val(b.cessAmt));
        }
    }
    b.amount = Format2(taxable + Val(b.tax));
}

}  // namespace GstLineTax
