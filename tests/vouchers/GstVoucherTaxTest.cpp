// The tax of a GST voucher's line, as a table of golden values, and the
// table of the screens' variants of the one rule.
#include "common/GstLineTax.h"
#include "common/modFormat.h"
#include "purchases/PurchaseDraft.h"
#include "vouchers/GstVoucherDraft.h"

#include <gtest/gtest.h>

namespace GstVouchers {

namespace {

// Puts fixed lines through the GST calculation and compares the resulting boxes as exact text, so
// a blank box and 0.00 count as different results. A table row becomes a voucher draft with its
// region, type, rates and earlier box values set; then either the taxable value or the net value
// goes in and the matching calculation is called. The variants test goes one level lower and calls
// GstLineTax::Apply on boxes held in paise, once for each set of flags. The last test compares the
// purchase screen's own calculation with that same rule instead of with literals.
struct TaxCase {
    const char *what;
    const char *region, *type, *roundEachLine;
    // A row gives all four rates and the region decides which apply: Local uses SGST and CGST,
    // Central uses IGST, and the boxes of the other side stay blank.
    double sgst, cgst, igst, cess;
    const char *taxable;   // typed into the taxable box
    const char *netRate;   // non-empty: entered as a net value instead
    // The boxes held before (the Exempt case keeps them).
    const char *igstBefore, *cessBefore;
    // Expected.
    const char *sgstAmt, *cgstAmt, *igstAmt, *cessAmt, *taxAmt, *totalValue, *roundOff, *taxableAfter;
};

// Amounts worked out have two decimals, while a typed one stays as typed: 100 remains 100, but a
// net value of 118 yields 100.00. Net 100 with 18 tax and 12 cess gives 100 * 100 / 130 = 76.92;
// SGST and CGST are then 6.92 and cess 9.23, and these parts, rounded to the paisa one by one, add
// up to 99.99. With rounding on, 0.01 brings the value to 100.00. The round off is blank while the
// option is off; with it on, a line that needs none shows 0.
const TaxCase kTaxCases[] = {
    {"empty taxable", "Local", "Taxable", "N", 2.5, 2.5, 5, 0, "", "", "", "",
     "0.00", "0.00", "", "0.00", "0.00", "0.00", "", ""},
    {"101 at 9+9", "Local", "Taxable", "N", 9, 9, 18, 0, "101.00", "", "", "",
     "9.09", "9.09", "", "0.00", "18.18", "119.18", "", "101.00"},
    {"101 at 9+9 rounded", "Local", "Taxable", "Y", 9, 9, 18, 0, "101.00", "", "", "",
     "9.09", "9.09", "", "0.00", "18.18", "119.00", "-0.18", "101.00"},
    {"100.50 no tax rounded down to even", "Local", "Taxable", "Y", 0, 0, 0, 0, "100.50", "", "", "",
     "0.00", "0.00", "", "0.00", "0.00", "100.00", "-0.5", "100.50"},
    {"101.50 no tax rounded up to even", "Local", "Taxable", "Y", 0, 0, 0, 0, "101.50", "", "", "",
     "0.00", "0.00", "", "0.00", "0.00", "102.00", "0.5", "101.50"},
    {"100 at 2.5+2.5 rounded", "Local", "Taxable", "Y", 2.5, 2.5, 5, 0, "100", "", "", "",
     "2.50", "2.50", "", "0.00", "5.00", "105.00", "0", "100"},
    {"central 18 on 100", "Central", "Taxable", "N", 9, 9, 18, 0, "100", "", "", "",
     "", "", "18.00", "0.00", "18.00", "118.00", "", "100"},
    {"central Exempt keeps IGST and cess", "Central", "Exempt", "N", 9, 9, 18, 0, "100", "", "7.00", "1.00",
     "", "", "7.00", "1.00", "", "100.00", "", "100"},
    {"Unregistered Dealer taxed", "Local", "Unregistered Dealer", "N", 9, 9, 18, 0, "100", "", "", "",
     "9.00", "9.00", "", "0.00", "18.00", "118.00", "", "100"},
    {"net 118 at 18", "Central", "Inclusive", "N", 9, 9, 18, 0, "", "118", "", "",
     "", "", "18.00", "0.00", "18.00", "118.00", "", "100.00"},
    {"net 100 at 18 with 12 cess", "Local", "Inclusive", "N", 9, 9, 18, 12, "", "100", "", "",
     "6.92", "6.92", "", "9.23", "23.07", "99.99", "", "76.92"},
    {"net 100 at 18 with 12 cess rounded", "Local", "Inclusive", "Y", 9, 9, 18, 12, "", "100", "", "",
     "6.92", "6.92", "", "9.23", "23.07", "100.00", "0.01", "76.92"},
    {"no party yet: no tax step", "", "Taxable", "N", 9, 9, 18, 0, "100", "", "", "",
     "", "", "", "", "", "100.00", "", "100"},
    // A taxable text that is no amount shows no tax and no value (never the
    // tax of the number it begins with), nor does a figure finer than a paisa.
    {"taxable 1,000,00 is no amount", "Local", "Taxable", "N", 6, 6, 12, 0, "1,000,00", "", "", "",
     "", "", "", "", "", "", "", "1,000,00"},
    {"taxable 1, is no amount", "Central", "Taxable", "N", 6, 6, 12, 0, "1,", "", "", "",
     "", "", "", "", "", "", "", "1,"},
    {"taxable finer than a paisa", "Central", "Taxable", "N", 6, 6, 12, 0, "100.005", "", "", "",
     "", "", "", "", "", "", "", "100.005"},
    // The largest taxable value, its tax worked in paise.
    {"largest taxable at 12", "Central", "Taxable", "N", 6, 6, 12, 0, "999999999999999", "", "", "",
     "", "", "119999999999999.88", "0.00", "119999999999999.88", "1119999999999998.88", "", "999999999999999"},
    // A no-break space copied in front of the figure is none of it.
    {"taxable after a no-break space", "Central", "Taxable", "N", 9, 9, 18, 0, "\u00a0100", "", "", "",
     "", "", "18.00", "0.00", "18.00", "118.00", "", "\u00a0100"},
};

// Leaves the taxable and net values unset, as the caller fills one of them. The IGST and cess
// boxes are filled beforehand so the Exempt row can tell boxes left alone from boxes cleared.
GstVoucherDraft draftFor(const TaxCase &c)
{
    GstVoucherDraft d;
    d.partyRegion = QString::fromLatin1(c.region);
    d.voucherTaxationType = QString::fromLatin1(c.type);
    d.roundEachLine = QString::fromLatin1(c.roundEachLine);
    d.entry.sgstRate = PlainNumber(c.sgst);
    d.entry.cgstRate = PlainNumber(c.cgst);
    d.entry.igstRate = PlainNumber(c.igst);
    d.entry.cessRate = PlainNumber(c.cess);
    d.entry.igstAmt = QString::fromLatin1(c.igstBefore);
    d.entry.cessAmt = QString::fromLatin1(c.cessBefore);
    return d;
}

}  // namespace

TEST(GstVoucherTax, GoldenValues)
{
    for (const TaxCase &c : kTaxCases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d = draftFor(c);
        // Looks at the first character, which is the terminating null for an empty string. A null
        // pointer would crash here, so unused text columns must hold "".
        if (*c.netRate) {
            d.entry.netRate = QString::fromLatin1(c.netRate);
            NetRateEntered(d);
        } else {
            // UTF-8 here and in the taxable check below, because one row starts with a no-break
            // space, which takes two bytes; read as Latin-1 it would become two characters.
            d.entry.taxableAmt = QString::fromUtf8(c.taxable);
            CalculateTax(d);
        }
        EXPECT_EQ(d.entry.sgstAmt, QString::fromLatin1(c.sgstAmt));
        EXPECT_EQ(d.entry.cgstAmt, QString::fromLatin1(c.cgstAmt));
        EXPECT_EQ(d.entry.igstAmt, QString::fromLatin1(c.igstAmt));
        EXPECT_EQ(d.entry.cessAmt, QString::fromLatin1(c.cessAmt));
        EXPECT_EQ(d.entry.taxAmt, QString::fromLatin1(c.taxAmt));
        EXPECT_EQ(d.entry.totalValue, QString::fromLatin1(c.totalValue));
        EXPECT_EQ(d.entry.roundOff, QString::fromLatin1(c.roundOff));
        EXPECT_EQ(d.entry.taxableAmt, QString::fromUtf8(c.taxableAfter));
    }
}

TEST(GstVoucherTax, ShownCopiesFollowTheRegion)
{
    GstVoucherDraft d;
    d.partyRegion = QStringLiteral("Local");
    d.voucherTaxationType = QStringLiteral("Taxable");
    d.entry.sgstRate = d.entry.cgstRate = QStringLiteral("9");
    d.entry.igstRate = QStringLiteral("18");
    d.entry.cessRate = QStringLiteral("1");
    d.entry.taxableAmt = QStringLiteral("200");
    CalculateTax(d);
    EXPECT_EQ(d.entry.sgstAmt1, QStringLiteral("18.00"));
    EXPECT_EQ(d.entry.cgstAmt1, QStringLiteral("18.00"));
    EXPECT_EQ(d.entry.cessAmt1, QStringLiteral("2.00"));
    // The same draft is taxed again for the other region. 200 at 18 gives 36.00, and with the 2.00
    // cess the tax is 38.00, so the SGST and CGST of the first run are not added in.
    d.partyRegion = QStringLiteral("Central");
    CalculateTax(d);
    EXPECT_EQ(d.entry.igstAmt1, QStringLiteral("36.00"));
    EXPECT_EQ(d.entry.taxAmt, QStringLiteral("38.00"));
}

TEST(GstVoucherTax, ManualTax)
{
    GstVoucherDraft d;
    d.partyRegion = QStringLiteral("Local");
    d.voucherTaxationType = QStringLiteral("Tax Manual");
    d.roundEachLine = QStringLiteral("Y");
    d.entry.sgstRate = d.entry.cgstRate = QStringLiteral("9");
    d.entry.igstRate = QStringLiteral("18");
    d.entry.taxableAmt = QStringLiteral("101");
    CalculateTax(d);
    // 119.18 was rounded to 119.00. This must hold first, or the round off of 0 checked further
    // down would prove nothing.
    ASSERT_EQ(d.entry.roundOff, QStringLiteral("-0.18"));

    // Enter on 12.50 in the SGST box puts 12.5 in the CGST box.
    d.entry.sgstAmt = QStringLiteral("12.50");
    ManualSgstEnter(d);
    EXPECT_EQ(d.entry.cgstAmt, QStringLiteral("12.5"));
    EXPECT_EQ(d.entry.taxAmt, QStringLiteral("25.00"));

    // A special cess enters the tax and the unrounded net value, and the
    // stale round off goes to 0 so the value holds what is posted.
    d.entry.specialCessAmt = QStringLiteral("5");
    // The tax is now 12.50 + 12.50 + 5 and the value 101 + 30 = 131.00, with the -0.18 no longer
    // part of it.
    SpecialCessChanged(d);
    EXPECT_EQ(d.entry.taxAmt, QStringLiteral("30.00"));
    EXPECT_EQ(d.entry.totalValue, QStringLiteral("131.00"));
    EXPECT_EQ(d.entry.roundOff, QStringLiteral("0"));

    // Added, the line keeps its special cess in its own column; the next line
    // starts without it.
    d.entry.slabName = QStringLiteral("GST 18%");
    d.slabTaxSystem = QStringLiteral("GST");
    d.entry.accountName = QStringLiteral("Sales");
    SlabRecord slab{3, QStringLiteral("GST 18%"), 9, 9, 18, 0, QStringLiteral("GST")};
    // AddLine answers with a text, and an empty one means the line went in. The stored line holds
    // paise, so 5 becomes 500 and 131.00 becomes 13100.
    ASSERT_EQ(AddLine(d, slab, qint64(4)), QString());
    EXPECT_EQ(d.lines[0].specialCessAmt, 500);
    EXPECT_EQ(d.lines[0].roundOff, 0);
    EXPECT_EQ(d.lines[0].netAmt, 13100);
    EXPECT_TRUE(d.entry.specialCessAmt.isEmpty());
    // 9 + 9 on 100 is 18.00; a special cess carried over from the line before would make it 23.00.
    d.entry.taxableAmt = QStringLiteral("100");
    CalculateTax(d);
    ManualTaxChanged(d);
    EXPECT_EQ(d.entry.taxAmt, QStringLiteral("18.00"));
}

// One rule, three screens: the points where the screens differ.
TEST(GstVoucherTax, VariantsTable)
{
    using GstLineTax::Variant;
    struct Row {
        const char *screen;
        Variant v;
        bool unregisteredComputes, cess, upkeep, emptyCodeLocal;
        const char *centralExemptTax;  // tax box after a Central line of another type, from "5.00"
        const char *roundedValue;      // 101 at 9+9 with the line rounding option on
    };
    const Row rows[] = {
        {"GST voucher", Variant::GstVoucher(true), true, true, true, false, "5.00", "119.00"},
        {"purchase", Variant::Purchase(false), false, true, false, false, "5.00", "119.18"},
        {"purchase under reverse charge", Variant::Purchase(true), true, true, false, false, "5.00", "119.18"},
        {"order", Variant::Order(true), false, false, false, true, "0.00", "119.00"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.screen);
        EXPECT_EQ(GstLineTax::ComputesTax(QStringLiteral("Unregistered Dealer"), r.v), r.unregisteredComputes);
        EXPECT_EQ(r.v.cess, r.cess);
        EXPECT_EQ(r.v.taxUpkeep, r.upkeep);
        // An empty first code against 27 is where the variants part. Equal codes, different codes
        // and two empty ones give the same answer in every row.
        EXPECT_EQ(GstLineTax::RegionOf(QString(), QStringLiteral("27"), r.v),
                  r.emptyCodeLocal ? QStringLiteral("Local") : QStringLiteral("Central"));
        EXPECT_EQ(GstLineTax::RegionOf(QStringLiteral("27"), QStringLiteral("27"), r.v), QStringLiteral("Local"));
        EXPECT_EQ(GstLineTax::RegionOf(QStringLiteral("24"), QStringLiteral("27"), r.v), QStringLiteral("Central"));
        EXPECT_EQ(GstLineTax::RegionOf(QString(), QString(), r.v), QStringLiteral("Local"));

        GstLineTax::Boxes b;
        // 500 paise stands for tax left by an earlier calculation. An Exempt line works out none,
        // so the box shows whether the variant keeps the old figure or, as the order does, puts it
        // to 0.00.
        b.tax = 500;
        GstLineTax::Apply(b, QStringLiteral("Central"), QStringLiteral("Exempt"), 100, {9, 9, 18, 0}, r.v);
        EXPECT_EQ(GstLineTax::BoxText(b.tax), QString::fromLatin1(r.centralExemptTax));

        GstLineTax::Boxes l;
        // The taxable value goes in as rupees and the results come out in paise. The rates are in
        // the order SGST, CGST, IGST, cess.
        GstLineTax::Apply(l, QStringLiteral("Local"), QStringLiteral("Taxable"), 101, {9, 9, 18, 0}, r.v);
        EXPECT_EQ(Format2(AmountText::Rupees(l.amount)), QString::fromLatin1(r.roundedValue));

        GstLineTax::Boxes c;
        // 18 tax and 12 cess on 100 make 3000 paise; the order variant leaves the cess out and
        // stays at 1800.
        GstLineTax::Apply(c, QStringLiteral("Local"), QStringLiteral("Taxable"), 100, {9, 9, 18, 12}, r.v);
        EXPECT_EQ(c.tax, r.cess ? 3000 : 1800);
    }
}

// The purchase screen's own line follows the purchase flags of the rule.
TEST(GstVoucherTax, PurchaseScreenFollowsItsVariant)
{
    Purchases::PurchaseDraft pd;
    pd.kind = Purchases::kPurchase;
    pd.billRegion = QStringLiteral("Local");
    Purchases::LineEntry e;
    e.taxableAmt = QStringLiteral("101");
    e.sgstRate = e.cgstRate = QStringLiteral("9");
    e.igstRate = QStringLiteral("18");
    e.cessRate = QStringLiteral("12");
    for (const char *type : {"Taxable", "Unregistered Dealer"}) {
        SCOPED_TRACE(type);
        pd.billTaxationType = QString::fromLatin1(type);
        // A fresh copy for each type, so the second does not start from the boxes the first one
        // filled.
        Purchases::LineEntry pe = e;
        Purchases::CalculateTax(pd, pe);
        GstLineTax::Boxes b;
        // 101 gives 9.09 + 9.09 + 12.12 = 30.30 tax and 131.30 in all. The flag has to be true for
        // Unregistered Dealer: with Purchase(false) the rule does not tax that type, as the
        // variants table shows.
        GstLineTax::Apply(b, pd.billRegion, pd.billTaxationType, 101, {9, 9, 18, 12}, GstLineTax::Variant::Purchase(true));
        EXPECT_EQ(pe.taxAmt, GstLineTax::BoxText(b.tax));
        EXPECT_EQ(pe.subtotal, Format2(AmountText::Rupees(b.amount)));
    }
    EXPECT_EQ(Purchases::PriceFromNetRate(QStringLiteral("118"), QStringLiteral("18")), QStringLiteral("100.00"));
}

}  // namespace GstVouchers
