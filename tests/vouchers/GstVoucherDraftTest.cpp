// The tax lines, the charges and the totals of a GST voucher on the plain
// struct, and its look-ups and numbering over a company database.
#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/TestEnv.h"
#include "vouchers/GstLineFigures.h"
#include "vouchers/GstVoucherDraft.h"

#include "common/HsnCode.h"

#include <gtest/gtest.h>

namespace GstVouchers {

namespace {

const SlabRecord kGst18{3, QStringLiteral("GST 18%"), 9, 9, 18, 0, QStringLiteral("GST")};

GstVoucherDraft localSale()
{
    GstVoucherDraft d;
    d.partyRegion = QStringLiteral("Local");
    d.voucherTaxationType = QStringLiteral("Taxable");
    d.roundBillTotal = QStringLiteral("N");
    d.slabTaxSystem = QStringLiteral("GST");
    ApplySlab(d, kGst18);
    d.entry.slabName = kGst18.name;
    d.entry.accountName = QStringLiteral("Sales");
    return d;
}

void typeLine(GstVoucherDraft &d, const char *taxable, const char *description = "", const char *unit = "")
{
    d.entry.taxableAmt = QString::fromLatin1(taxable);
    CalculateTax(d);
    d.entry.description = QString::fromLatin1(description);
    d.entry.unit = QString::fromLatin1(unit);
}

const SlabRecord kGst5{5, QStringLiteral("GST 5%"), 2.5, 2.5, 5, 0, QStringLiteral("GST")};

// A local sale at 5 %, its line's taxable amount typed and taxed.
GstVoucherDraft localSaleAt5(const char *taxable)
{
    GstVoucherDraft d = localSale();
    ApplySlab(d, kGst5);
    d.entry.slabName = kGst5.name;
    typeLine(d, taxable);
    return d;
}

GstCharge chargeRow(const char *type, AmountText::Paise amount)
{
    GstCharge c;
    c.type = QString::fromLatin1(type);
    c.amount = amount;
    return c;
}

}  // namespace

TEST(GstVoucherLines, AddedLineColumnsAndTotals)
{
    GstVoucherDraft d = localSale();
    typeLine(d, "1000", "Stitching", "5 pcs");
    ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
    typeLine(d, "500", "", "pcs");
    ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
    ASSERT_EQ(d.lines.size(), 2u);
    const GstLine &a = d.lines[0];
    EXPECT_EQ(a.vatSlabId, QStringLiteral("3"));
    EXPECT_EQ(a.description, QStringLiteral("Stitching(Sales)"));
    EXPECT_EQ(d.lines[1].description, QStringLiteral("(Sales)"));
    EXPECT_EQ(a.taxableAmt, 100000);
    EXPECT_EQ(a.sgstRate, 9);
    EXPECT_EQ(a.sgstAmt, 9000);
    EXPECT_EQ(a.igstAmt, 0);
    EXPECT_EQ(a.taxRate, 18);
    EXPECT_EQ(a.taxAmt, 18000);
    EXPECT_EQ(a.netAmt, 118000);
    EXPECT_EQ(a.accountId, QStringLiteral("4"));
    EXPECT_EQ(a.unit, 5);
    EXPECT_EQ(d.lines[1].unit, 0);
    EXPECT_EQ(d.totals.taxableAmt, 150000);
    EXPECT_EQ(d.totals.vatAmount, 27000);
    EXPECT_EQ(d.totals.subTotal, 177000);
    EXPECT_EQ(d.totals.sgstAmount, 13500);
    EXPECT_EQ(d.totals.totQty, 500);
    EXPECT_EQ(d.totals.totalAmount, 177000);
    // The boxes are emptied, the slab and head stay for the next line.
    EXPECT_TRUE(d.entry.taxableAmt.isEmpty());
    EXPECT_TRUE(d.entry.totalValue.isEmpty());
    EXPECT_EQ(d.entry.slabName, kGst18.name);
    EXPECT_EQ(d.entry.accountName, QStringLiteral("Sales"));

    DeleteLine(d, 1);
    DeleteLine(d, 0);
    DeleteLine(d, 0);  // nothing left: nothing happens
    EXPECT_EQ(d.totals.taxableAmt, 0);
    EXPECT_EQ(d.totals.subTotal, 0);
    EXPECT_EQ(d.totals.totalAmount, 0);
}

TEST(GstVoucherLines, Refusals)
{
    struct Case {
        const char *what;
        const char *totalValue, *slabName, *taxSystem;
        bool slabFound, headFound;
        const char *message;
    } cases[] = {
        {"empty net value", "", "GST 18%", "GST", true, true, "Please Select a Valid Item"},
        {"empty slab box", "118.00", "", "GST", true, true, "Please Select a Valid Item"},
        {"VAT slab", "118.00", "GST 18%", "VAT", true, true,
         "GST Tax System is not specified for the selected item\rTax Slab = VAT System = VAT\r"
         "Kindly configure your Tax Slab under GST system"},
        {"no slab looked up yet", "118.00", "GST 18%", "", true, true,
         "GST Tax System is not specified for the selected item\rTax Slab =  System = VAT\r"
         "Kindly configure your Tax Slab under GST system"},
        {"unknown slab", "118.00", "Gone", "GST", false, true, "Please Select a Valid Item"},
        {"unknown head", "118.00", "GST 18%", "GST", true, false, "Please Select a Valid On Account Head"},
        {"a line of 0.00", "0.00", "GST 18%", "GST", true, true, "Enter the line's amount: a line of 0.00 adds nothing."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d = localSale();
        d.entry.slabName = QString::fromLatin1(c.slabName);
        d.entry.totalValue = QString::fromLatin1(c.totalValue);
        d.slabTaxSystem = QString::fromLatin1(c.taxSystem);
        const auto slab = c.slabFound ? std::optional<SlabRecord>(kGst18) : std::nullopt;
        const auto head = c.headFound ? std::optional<qint64>(4) : std::nullopt;
        EXPECT_EQ(AddLine(d, slab, head), QString::fromLatin1(c.message));
        EXPECT_TRUE(d.lines.empty());
        if (!c.slabFound) {
            EXPECT_TRUE(d.entry.vatSlabId.isEmpty());
        }
    }
}

// A line's tax follows its rate, value and the voucher's place of supply:
// a rated line under no series is refused, a change of place of supply or
// series works the listed lines out again, and the save's check names a line
// whose tax contradicts its rate or is split the wrong way.
TEST(GstVoucherLines, ALinesTaxFollowsItsRateAndThePlaceOfSupply)
{
    GstVoucherDraft d = localSale();
    d.voucherTaxationType.clear();
    typeLine(d, "1000");
    EXPECT_EQ(d.entry.taxAmt, QString());
    EXPECT_EQ(AddLine(d, kGst18, qint64(4)), kGstLineNeedsType);
    EXPECT_TRUE(d.lines.empty());
    d.voucherTaxationType = QStringLiteral("Taxable");
    typeLine(d, "1000");
    ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
    EXPECT_EQ(LineTaxRefusal(d), QString());

    d.partyRegion = QStringLiteral("Central");
    EXPECT_EQ(LineTaxRefusal(d), QStringLiteral("Line 1 (GST 18%, 18 %) can't be saved: its tax is split as SGST 90.00 + "
                                                "CGST 90.00 + IGST 0.00 where the place of supply gives SGST 0.00 + "
                                                "CGST 0.00 + IGST 180.00."));
    EXPECT_TRUE(RetaxLines(d));
    EXPECT_EQ(d.lines[0].igstAmt, 18000);
    EXPECT_EQ(d.lines[0].sgstAmt, 0);
    EXPECT_EQ(d.totals.igstAmount, 18000);
    EXPECT_EQ(LineTaxRefusal(d), QString());

    d.lines[0].taxAmt = 0;
    EXPECT_EQ(LineTaxRefusal(d),
              QStringLiteral("Line 1 (GST 18%, 18 %) can't be saved: it carries tax 0.00 where its rate and value give 180.00."));
    d.voucherTaxationType.clear();
    EXPECT_EQ(LineTaxRefusal(d), QStringLiteral("Line 1 (GST 18%, 18 %) can't be saved: no series (sale or purchase type) "
                                                "says how its tax is charged."));
    // Amounts typed by hand stay as typed.
    d.voucherTaxationType = QStringLiteral("Tax Manual");
    EXPECT_FALSE(RetaxLines(d));
    EXPECT_EQ(LineTaxRefusal(d), QString());
}

// A line carries the figures of its boxes, read once as it is added; the
// list shows them as the boxes showed them (money to the paisa, the other
// figures plain, a special cess left empty as no column at all and one of 0
// as 0.00), and a line taken back and added again unchanged carries the same.
TEST(GstVoucherLines, AListedLineShowsTheFiguresItWasTypedWith)
{
    const struct {
        const char *what, *roundEach, *specialCess;
        // columns 4 taxable, 6 SGST, 13 tax rate, 14 tax, 17 special cess,
        // 18 net, 19 round off, 22 unit, 23 weight, 24 net rate
        QStringList shown;
        AmountText::Paise tax, net, roundOff;
    } cases[] = {
        {"no special cess", "N", nullptr,
         {"1000.50", "90.05", "18", "180.10", "", "1180.60", "0", "2.5", "1.25", "1180.6"}, 18010, 118060, 0},
        {"a special cess of 0", "N", "0",
         {"1000.50", "90.05", "18", "180.10", "0.00", "1180.60", "0", "2.5", "1.25", "1180.6"}, 18010, 118060, 0},
        {"a special cess of 5", "N", "5",
         {"1000.50", "90.05", "18", "185.10", "5.00", "1185.60", "0", "2.5", "1.25", "1180.6"}, 18510, 118560, 0},
        {"each line rounded", "Y", nullptr,
         {"1000.50", "90.05", "18", "180.10", "", "1181.00", "0.4", "2.5", "1.25", "1180.6"}, 18010, 118100, 40},
    };
    const int columns[] = {4, 6, 13, 14, 17, 18, 19, 22, 23, 24};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d = localSale();
        d.roundEachLine = QString::fromLatin1(c.roundEach);
        typeLine(d, "1000.5", "Stitching", "2.50");
        d.entry.weight = QStringLiteral("1.250");
        d.entry.netRate = QStringLiteral("1180.6");
        if (c.specialCess) {
            d.entry.specialCessAmt = QString::fromLatin1(c.specialCess);
            SpecialCessChanged(d);
        }
        ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
        ASSERT_EQ(d.lines.size(), 1u);
        const GstLine first = d.lines[0];
        EXPECT_EQ(first.taxAmt, c.tax);
        EXPECT_EQ(first.netAmt, c.net);
        EXPECT_EQ(first.roundOff, c.roundOff);
        EXPECT_EQ(first.specialCessAmt.has_value(), c.specialCess != nullptr);
        EXPECT_EQ(first.unit, 2.5);
        EXPECT_EQ(first.weight, 1.25);
        const QStringList shown = LineColumnTexts(first);
        ASSERT_EQ(shown.size(), 25);
        QStringList got;
        for (int k : columns)
            got << shown[k];
        EXPECT_EQ(got, c.shown);
        EXPECT_EQ(d.totals.vatAmount, c.tax);
        EXPECT_EQ(d.totals.subTotal, c.net);
        EXPECT_EQ(TotalCess(d), c.specialCess ? AmountText::Paise(Val(QString::fromLatin1(c.specialCess)) * 100) : 0);

        // Taken back, the boxes show the list's texts; added again, the
        // line is the one it was.
        TakeLineBack(d, 0, kGst18);
        EXPECT_EQ(d.entry.taxableAmt, shown[4]);
        EXPECT_EQ(d.entry.taxAmt, shown[14]);
        EXPECT_EQ(d.entry.specialCessAmt, shown[17]);
        EXPECT_EQ(d.entry.roundOff, shown[19]);
        EXPECT_EQ(d.entry.unit, shown[22]);
        ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
        ASSERT_EQ(d.lines.size(), 1u);
        EXPECT_EQ(LineColumnTexts(d.lines[0]), shown);
    }
}

TEST(GstVoucherLines, TakenBackLineIsRewrittenInPlace)
{
    GstVoucherDraft d = localSale();
    for (const char *t : {"100", "200", "300"}) {
        typeLine(d, t, "x");
        ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
    }
    // A reopened line: the window has not looked up a slab yet.
    d.slabTaxSystem.clear();
    d.lines[1].cessRate = 1;
    d.lines[1].cessAmt = 200;
    // Its cess in its tax, as the save takes it.
    d.lines[1].taxAmt += 200;
    d.lines[1].netAmt += 200;
    TakeLineBack(d, 1, kGst18);
    EXPECT_EQ(d.entry.taxableAmt, QStringLiteral("200.00"));
    EXPECT_EQ(d.entry.cessAmt, QStringLiteral("2.00"));
    EXPECT_EQ(d.entry.description, QStringLiteral("x(Sales)"));
    d.entry.accountName = QStringLiteral("Job Work");
    // Whatever row is selected, the line goes back where it came from.
    ASSERT_EQ(AddLine(d, kGst18, qint64(40)), QString());
    ASSERT_EQ(d.lines.size(), 3u);
    EXPECT_EQ(d.lines[1].taxableAmt, 20000);
    EXPECT_EQ(d.lines[1].description, QStringLiteral("x(Sales)"));
    EXPECT_EQ(d.lines[1].accountId, QStringLiteral("40"));
    EXPECT_EQ(d.lines[1].accountName, QStringLiteral("Job Work"));
    EXPECT_EQ(d.lines[1].cessAmt, 200);
    EXPECT_EQ(d.lines[2].taxableAmt, 30000);
    EXPECT_FALSE(d.entry.updating);
}

// A line taken back shows its own amounts in the copies beside it, not the
// tax of its taxable value at the rates the boxes held before (the last
// line's slab).
TEST(GstVoucherLines, ALineTakenBackShowsItsOwnAmountsBesideIt)
{
    GstVoucherDraft d = localSale();
    typeLine(d, "1000");
    ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
    ApplySlab(d, kGst5);
    d.entry.slabName = kGst5.name;
    typeLine(d, "200");
    ASSERT_EQ(AddLine(d, kGst5, qint64(4)), QString());
    ASSERT_EQ(d.entry.sgstAmt1, QString());  // emptied with the line boxes
    TakeLineBack(d, 0, kGst18);
    EXPECT_EQ(d.entry.sgstAmt, QStringLiteral("90.00"));
    EXPECT_EQ(d.entry.sgstAmt1, QStringLiteral("90.00"));
    EXPECT_EQ(d.entry.cgstAmt1, QStringLiteral("90.00"));
    EXPECT_EQ(d.entry.cessAmt1, QStringLiteral("0.00"));
    d.partyRegion = QStringLiteral("Central");
    RetaxLines(d);
    TakeLineBack(d, 1, kGst5);
    EXPECT_EQ(d.entry.igstAmt1, QStringLiteral("10.00"));
}

// A line computed at one slab and then given another carries the new
// slab's rates and the amounts they give, whichever way the slab changed.
TEST(GstVoucherLines, AChangedSlabRecomputesTheAmounts)
{
    const SlabRecord &gst5 = kGst5;
    const SlabRecord gst12{12, QStringLiteral("GST 12%"), 6, 6, 12, 0, QStringLiteral("GST")};
    enum How { Mouse, Keys, SameSlab };
    const struct {
        const char *what;
        bool takenBack;
        How how;
        const char *rate, *sgst, *tax, *net;
    } cases[] = {
        {"new line, picked by mouse", false, Mouse, "12", "60.00", "120.00", "1120.00"},
        {"new line, Enter in the slab box", false, Keys, "12", "60.00", "120.00", "1120.00"},
        {"line taken back, picked by mouse", true, Mouse, "12", "60.00", "120.00", "1120.00"},
        {"line taken back, Enter in the slab box", true, Keys, "12", "60.00", "120.00", "1120.00"},
        {"line taken back, slab kept", true, SameSlab, "5", "25.00", "50.00", "1050.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d = localSaleAt5("1000");
        ASSERT_EQ(d.entry.sgstAmt, QStringLiteral("25.00"));
        if (c.takenBack) {
            ASSERT_EQ(AddLine(d, gst5, qint64(4)), QString());
            TakeLineBack(d, 0, gst5);
        }
        if (c.how != SameSlab) {
            d.entry.slabName = gst12.name;
            if (c.how == Keys)
                ApplySlab(d, gst12);
        }
        const SlabRecord &looked = c.how == SameSlab ? gst5 : gst12;
        ASSERT_EQ(AddLine(d, looked, qint64(4)), QString());
        ASSERT_EQ(d.lines.size(), 1u);
        const GstLine &l = d.lines[0];
        EXPECT_EQ(l.slabName, looked.name);
        EXPECT_EQ(l.vatSlabId, QString::number(looked.id));
        EXPECT_EQ(l.taxRate, GstLineFigures::Figure(c.rate));
        EXPECT_EQ(l.sgstAmt, GstLineFigures::Money(c.sgst));
        EXPECT_EQ(l.cgstAmt, GstLineFigures::Money(c.sgst));
        EXPECT_EQ(l.taxAmt, GstLineFigures::Money(c.tax));
        EXPECT_EQ(l.netAmt, GstLineFigures::Money(c.net));
        EXPECT_EQ(l.taxableAmt, 100000);
        EXPECT_EQ(Format2(AmountText::Rupees(d.totals.subTotal)), QString::fromLatin1(c.net));
    }
}

// A line is taken at the taxable amount it holds: its tax is worked again
// from that amount, however the amount came into the entry (a line taken
// back and given another amount before its tax was worked), and a taxable
// amount beyond paise is refused, never cut to the figure the line stores.
TEST(GstVoucherLines, ALineIsTakenAtItsTaxableAmount)
{
    const SlabRecord &gst5 = kGst5;
    const struct {
        const char *what, *taxable;
        bool takenBack;
        const char *refusal, *tax, *net;  // refusal empty: the line is taken
    } cases[] = {
        {"a new line", "1200", false, "", "60.00", "1260.00"},
        {"a line taken back", "1200", true, "", "60.00", "1260.00"},
        {"a line taken back, paise", "1200.50", true, "", "60.02", "1260.52"},
        {"figures typed after the loaded amount", "1000.001200", true,
         "Taxable Amt: \"1000.001200\" has more than 2 figures after the point. Type the amount in rupees and paise, "
         "such as 1200.50.",
         "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d = localSaleAt5("1000");
        if (c.takenBack) {
            ASSERT_EQ(AddLine(d, gst5, qint64(4)), QString());
            TakeLineBack(d, 0, gst5);
            ASSERT_EQ(d.entry.taxAmt, QStringLiteral("50.00"));
        }
        // The amount written in, its tax not worked yet.
        d.entry.taxableAmt = QString::fromLatin1(c.taxable);
        EXPECT_EQ(AddLine(d, gst5, qint64(4)), QString::fromLatin1(c.refusal));
        if (*c.refusal) {
            if (c.takenBack)
                EXPECT_EQ(d.lines[0].taxableAmt, 100000) << "the line stays as it was";
            continue;
        }
        ASSERT_EQ(d.lines.size(), 1u);
        EXPECT_EQ(d.lines[0].taxableAmt, GstLineFigures::Money(c.taxable));
        EXPECT_EQ(d.lines[0].taxAmt, GstLineFigures::Money(c.tax));
        EXPECT_EQ(d.lines[0].netAmt, GstLineFigures::Money(c.net));
    }
}

// A line is added only as its save would take it, whatever its boxes were
// left holding: a net value typed is worked back into its taxable value and
// tax (1,120 at 12 %: 1,000.00 + 60 + 60), never taken as a line of 0.00; a
// figure below zero or no amount is refused naming its box, and no tax is
// shown worked out of it; a tax typed over the one the rate gives is refused
// in the save's words, where the series computes tax ("Tax Manual" keeps
// what is typed).
TEST(GstVoucherLines, ALineIsAddedOnlyAsItsSaveWouldTakeIt)
{
    const SlabRecord gst12{4, QStringLiteral("GST 12%"), 6, 6, 12, 0, QStringLiteral("GST")};
    const struct {
        const char *what;
        const SlabRecord &slab;
        const char *series;
        const char *taxable, *tax, *sgst, *cgst, *net;  // as the boxes were left; nullptr: as worked out
        const char *shownTax, *shownNet;  // the live figures before adding
        const char *refusal;              // empty: taken
        const char *lineTaxable, *lineTax, *lineNet;
    } cases[] = {
        {"a net value typed, its box not left", gst12, "Taxable", nullptr, nullptr, nullptr, nullptr, "1,120", "", "", "",
         "1000.00", "120.00", "1120.00"},
        {"a net value typed where the tax is typed by hand", gst12, "Tax Manual", nullptr, "120", "60", "60", "1,120", "",
         "", "", "1000.00", "120.00", "1120.00"},
        {"a net value below zero", gst12, "Taxable", nullptr, nullptr, nullptr, nullptr, "-1120", "", "",
         "Net Value can't be less than zero.", "", "", ""},
        {"a net value that is no amount", gst12, "Taxable", nullptr, nullptr, nullptr, nullptr, "1,12,0", "", "",
         "Net Value: \"1,12,0\" is not an amount. Type it in figures, such as 1200.50.", "", "", ""},
        {"a taxable value below zero", kGst5, "Taxable", "-50", nullptr, nullptr, nullptr, nullptr, "", "",
         "Taxable Amt can't be less than zero.", "", "", ""},
        {"the tax proposed", kGst5, "Taxable", "5407", nullptr, nullptr, nullptr, nullptr, "270.36", "5677.36", "",
         "5407.00", "270.36", "5677.36"},
        {"a tax typed over the one proposed", kGst5, "Taxable", "5407", "1000", nullptr, nullptr, nullptr, "270.36",
         "5677.36",
         "This line (GST 5%, 5 %) can't be added: it carries tax 1000.00 where its rate and value give 270.36.", "", "",
         ""},
        {"a tax below zero", kGst5, "Taxable", "5407", "-270.36", nullptr, nullptr, nullptr, "270.36", "5677.36",
         "Tax Amt can't be less than zero.", "", "", ""},
        {"tax typed by hand under \"Tax Manual\"", kGst5, "Tax Manual", "5407", "1000", "500", "500", "6407", "270.36",
         "5677.36", "", "5407.00", "1000.00", "6407.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d = localSale();
        d.voucherTaxationType = QString::fromLatin1(c.series);
        ApplySlab(d, c.slab);
        d.entry.slabName = c.slab.name;
        if (c.taxable)
            typeLine(d, c.taxable);
        EXPECT_EQ(d.entry.taxAmt, QString::fromLatin1(c.shownTax));
        EXPECT_EQ(d.entry.totalValue, QString::fromLatin1(c.shownNet));
        const auto type = [](QString &box, const char *text) {
            if (text)
                box = QString::fromLatin1(text);
        };
        type(d.entry.taxAmt, c.tax);
        type(d.entry.sgstAmt, c.sgst);
        type(d.entry.cgstAmt, c.cgst);
        type(d.entry.totalValue, c.net);
        EXPECT_EQ(AddLine(d, c.slab, qint64(4)), QString::fromLatin1(c.refusal));
        if (*c.refusal) {
            EXPECT_TRUE(d.lines.empty());
            continue;
        }
        ASSERT_EQ(d.lines.size(), 1u);
        EXPECT_EQ(d.lines[0].taxableAmt, GstLineFigures::Money(c.lineTaxable));
        EXPECT_EQ(d.lines[0].taxAmt, GstLineFigures::Money(c.lineTax));
        EXPECT_EQ(d.lines[0].netAmt, GstLineFigures::Money(c.lineNet));
        EXPECT_EQ(LineTaxRefusal(d), QString()) << "the save takes what Add Line took";
    }
}

// The net value typed and its box left (by Tab, a click, the window left)
// shows the line worked back at once; the box left again untouched works
// nothing.
TEST(GstVoucherLines, ANetValueTypedIsWorkedBackWhenItsBoxIsLeft)
{
    GstVoucherDraft d = localSale();
    const SlabRecord gst12{4, QStringLiteral("GST 12%"), 6, 6, 12, 0, QStringLiteral("GST")};
    ApplySlab(d, gst12);
    d.entry.slabName = gst12.name;
    d.entry.totalValue = QStringLiteral("1,120");
    ASSERT_TRUE(NetValueTyped(d));
    EXPECT_EQ(d.entry.taxableAmt, QStringLiteral("1000.00"));
    EXPECT_EQ(d.entry.sgstAmt, QStringLiteral("60.00"));
    EXPECT_EQ(d.entry.cgstAmt, QStringLiteral("60.00"));
    EXPECT_EQ(d.entry.taxAmt, QStringLiteral("120.00"));
    EXPECT_EQ(d.entry.totalValue, QStringLiteral("1120.00"));
    EXPECT_FALSE(NetValueTyped(d));
    EXPECT_EQ(d.entry.taxableAmt, QStringLiteral("1000.00"));
}

TEST(GstVoucherCharges, Totals)
{
    struct Case {
        const char *what;
        AmountText::Paise subTotal;
        const char *roundBill;
        std::vector<GstCharge> charges;
        AmountText::Paise subAmount1, roundOff, totalAmount;  // paise
    } cases[] = {
        {"5 % of 2000", 200000, "N", {chargeRow("+", 10000)}, 10000, 0, 210000},
        {"-50 and +30", 100000, "N", {chargeRow("-", 5000), chargeRow("+", 3000)}, -2000, 0, 98000},
        {"1000.50 rounded", 100050, "Y", {}, 0, -50, 100000},
        {"1001.50 rounded", 100150, "Y", {}, 0, 50, 100200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GstVoucherDraft d;
        d.totals.subTotal = c.subTotal;
        d.roundBillTotal = QString::fromLatin1(c.roundBill);
        d.charges = c.charges;
        Totalcharges(d);
        EXPECT_EQ(d.totals.subAmount1, c.subAmount1);
        EXPECT_EQ(d.totals.roundOff, c.roundOff);
        EXPECT_EQ(d.totals.totalAmount, c.totalAmount);
        EXPECT_EQ(d.totals.taxOnCharges, 0);
    }
}

TEST(GstVoucherCharges, SymbolsAndAdding)
{
    GstVoucherDraft d;
    d.roundBillTotal = QStringLiteral("N");
    d.totals.subTotal = 200000;
    ChargeRecord pct{7, QStringLiteral("Packing"), QStringLiteral("%"), QStringLiteral("+"), QStringLiteral("Packing A/c"), 70, 5};
    d.charge.name = pct.name;
    ChooseCharge(d, pct);
    EXPECT_EQ(d.charge.onValue, QStringLiteral("2000"));
    EXPECT_EQ(d.charge.percentage, QStringLiteral("5"));
    ChargeRateEntered(d);
    EXPECT_EQ(d.charge.amount, QStringLiteral("100.00"));
    ASSERT_EQ(AddCharge(d), QString());
    EXPECT_EQ(d.totals.totalAmount, 210000);
    EXPECT_EQ(d.charges[0].onValue, 200000);
    EXPECT_EQ(d.charges[0].accountId, QStringLiteral("70"));

    ChargeRecord perUnit{8, QStringLiteral("Cartage"), QStringLiteral("2"), QStringLiteral("+"), QStringLiteral("Cartage A/c"), 71, 3};
    ChooseCharge(d, perUnit);
    EXPECT_TRUE(d.charge.onValue.isEmpty());
    d.charge.onValue = QStringLiteral("40");
    ChargeRateEntered(d);
    EXPECT_EQ(d.charge.amount, QStringLiteral("120.00"));
    // No amount from a rate Add refuses, never from the number it begins
    // with; Add refuses it in a rate's words.
    for (const char *refused : {"1,2,00", "-3", "3 per bag"}) {
        d.charge.percentage = QLatin1String(refused);
        ChargeRateEntered(d);
        EXPECT_EQ(d.charge.amount, QString()) << refused;
        d.charge.amount = QStringLiteral("120");
        EXPECT_EQ(AddCharge(d), AmountText::Refusal({AmountText::Rate(QStringLiteral("Charge Rate"), QLatin1String(refused))}));
        EXPECT_EQ(d.charges.size(), 1u);
    }
    d.charge.percentage = QStringLiteral("3");
    ChargeRateEntered(d);
    EXPECT_EQ(d.charge.amount, QStringLiteral("120.00"));

    ChargeRecord weight{9, QStringLiteral("Hamali"), QStringLiteral("3"), QStringLiteral("+"), QString(), 72, 2};
    d.charge.amount.clear();
    ChooseCharge(d, weight);
    d.charge.onValue = QStringLiteral("40");
    ChargeRateEntered(d);
    EXPECT_TRUE(d.charge.amount.isEmpty());

    ChargeRecord absolute{10, QStringLiteral("Freight"), QStringLiteral("0"), QStringLiteral("-"), QString(), 73, 4};
    ChooseCharge(d, absolute);
    EXPECT_EQ(d.charge.onValue, QStringLiteral("0"));
    EXPECT_EQ(d.charge.percentage, QStringLiteral("0"));
    EXPECT_TRUE(d.charge.valueBoxesLocked);
    EXPECT_EQ(AddCharge(d), QStringLiteral("Pls Enter Amount"));
    EXPECT_EQ(d.charges.size(), 1u);

    // Taken back and added unchanged: at the end of the list, same totals.
    d.charge.amount = QStringLiteral("10");
    ASSERT_EQ(AddCharge(d), QString());
    EXPECT_EQ(d.totals.subAmount1, 9000);
    TakeChargeBack(d, 0);
    EXPECT_EQ(d.totals.subAmount1, -1000);
    ASSERT_EQ(AddCharge(d), QString());
    EXPECT_EQ(d.charges[1].name, QStringLiteral("Packing"));
    EXPECT_EQ(d.totals.subAmount1, 9000);
    DeleteCharge(d, 0);
    EXPECT_EQ(d.totals.subAmount1, 10000);
}

// A charge's amount and the value it is worked on are never below zero
// (its type says whether it adds or takes off): Add Item refuses a minus
// naming the box, by the verdict the save keeps.
TEST(GstVoucherCharges, AChargeBelowZeroIsRefusedNamingItsBox)
{
    const struct {
        const char *onValue, *amount, *refusal;
    } cases[] = {
        {"0", "-50", "Charge Amount can't be less than zero."},
        {"0", "-0.01", "Charge Amount can't be less than zero."},
        {"-100", "5", "On Value can't be less than zero."},
        {"0", "50", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        GstVoucherDraft d;
        d.roundBillTotal = QStringLiteral("N");
        d.totals.subTotal = 437533;
        Totalcharges(d);
        ChooseCharge(d, ChargeRecord{81, QStringLiteral("Freight"), QStringLiteral("0"), QStringLiteral("+"),
                                     QStringLiteral("Freight A/c"), 73, 0});
        d.charge.onValue = QString::fromLatin1(c.onValue);
        d.charge.amount = QString::fromLatin1(c.amount);
        EXPECT_EQ(AddCharge(d), QString::fromLatin1(c.refusal));
        EXPECT_EQ(d.charges.size(), *c.refusal ? 0u : 1u);
        EXPECT_EQ(d.totals.totalAmount, *c.refusal ? 437533 : 442533);
    }
}

TEST(GstVoucherKinds, TableAndHeads)
{
    EXPECT_EQ(OfferedEntryKinds(), (QStringList{"Sale", "Sale Return", "Purchase", "Purchase Return", "Debit Note",
                                                "Credit Note", "Exp. Voucher"}));
    EXPECT_EQ(NumberingColumn(QStringLiteral("Sale Return")), QStringLiteral("SaleReturn"));
    EXPECT_EQ(NumberingColumn(QStringLiteral("Credit Note")), QStringLiteral("Sale"));
    EXPECT_EQ(NumberingColumn(QStringLiteral("Purchase")), QStringLiteral("Purchase"));
    EXPECT_EQ(OnAccountGroups(QStringLiteral("Debit Note")), (std::vector<int>{22, 23, 4, 24, 25, 26, 27}));
    EXPECT_TRUE(OnAccountGroups(QStringLiteral("Income Voucher")).empty());
    EXPECT_TRUE(FindEntryKind(QStringLiteral("Credit Note"))->negatedTaxRows);
}

class GstVoucherDbTest : public CompanyTest {};

TEST_F(GstVoucherDbTest, LookupsAreExactWithoutCase)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                   "(31, 'GST 12%', 6, 6, 12, NULL, 'GST'), (32, 'GST 1%', NULL, NULL, 1, 1, NULL)"));
    const auto s = LookupSlab(gCompanyDb, QStringLiteral("gst 12%"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id, 31);
    EXPECT_EQ(s->cess, 0);
    EXPECT_EQ(s->taxSystem, QStringLiteral("GST"));
    EXPECT_FALSE(LookupSlab(gCompanyDb, QStringLiteral("GST 1")));
    EXPECT_FALSE(LookupSlab(gCompanyDb, QStringLiteral("GST%")));
    EXPECT_EQ(SlabNames(gCompanyDb), (QStringList{"GST 1%", "GST 12%"}));

    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES "
                                   "(9001, 'Zari Work', 23), (9002, 'Z_ Odd', 11)"));
    EXPECT_EQ(LookupAccountId(gCompanyDb, QStringLiteral("ZARI WORK")).value_or(0), 9001);
    EXPECT_FALSE(LookupAccountId(gCompanyDb, QStringLiteral("Z%")));
    EXPECT_TRUE(OnAccountNames(gCompanyDb, QStringLiteral("Sale")).contains(QStringLiteral("Zari Work")));
    EXPECT_FALSE(OnAccountNames(gCompanyDb, QStringLiteral("Sale")).contains(QStringLiteral("Z_ Odd")));
    EXPECT_TRUE(OnAccountNames(gCompanyDb, QStringLiteral("Income Voucher")).isEmpty());
}

TEST_F(GstVoucherDbTest, Numbering)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM VoucherNumbering"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VoucherNumbering (Sale, Purchase, SaleReturn) VALUES "
                                   "('TypeWise', 'Automatic', 'Manual')"));
    EXPECT_EQ(NumberingMode(gCompanyDb, QStringLiteral("Sale")), QStringLiteral("TypeWise"));
    EXPECT_EQ(NumberingMode(gCompanyDb, QStringLiteral("Credit Note")), QStringLiteral("TypeWise"));
    EXPECT_EQ(NumberingMode(gCompanyDb, QStringLiteral("Sale Return")), QStringLiteral("Manual"));
    EXPECT_EQ(NextVchNo(gCompanyDb, QStringLiteral("Purchase"), QStringLiteral("Automatic"), QString()), 1);
    // Purchase bills of the purchase screen numbered up to 40.
    for (int n = 1; n <= 40; ++n)
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, SaleTypeID) "
                                       "VALUES (?, 'Purchase', ?, 0)"),
                        {n, n});
    EXPECT_EQ(NextVchNo(gCompanyDb, QStringLiteral("Purchase"), QStringLiteral("Automatic"), QString()), 41);
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, SaleTypeID) VALUES "
                                   "(100, 'Sale', 7, 1), (101, 'Sale', 3, 2)"));
    EXPECT_EQ(NextVchNo(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("TypeWise"), QStringLiteral("2")), 4);
    EXPECT_EQ(NextVchNo(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("TypeWise"), QStringLiteral("3")), 1);
    EXPECT_EQ(NextVchNo(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("Daily"), QStringLiteral("3")), 8);
}

}  // namespace GstVouchers

#include "vouchers/GstVoucherFields.h"

namespace GstVouchers {

TEST(GstVoucherFields, FrameHeightsSwitchAndShownFields)
{
    EXPECT_EQ(AdditionalFrameHeight(3), 1955);
    EXPECT_EQ(AdditionalFrameHeight(10), 5675);
    EXPECT_EQ(AdditionalFrameHeight(0), 0);
    EXPECT_EQ(AdditionalFrameHeight(11), 0);
    EXPECT_EQ(YesNoKey(QStringLiteral("N"), QLatin1Char('y')), QStringLiteral("Y"));
    EXPECT_EQ(YesNoKey(QStringLiteral("Y"), QLatin1Char(' ')), QStringLiteral("N"));
    EXPECT_EQ(YesNoKey(QStringLiteral("N"), QLatin1Char(' ')), QStringLiteral("Y"));
    EXPECT_EQ(YesNoKey(QStringLiteral("N"), QLatin1Char('q')), QStringLiteral("N"));
    EXPECT_EQ(YesNoKey(QStringLiteral("N"), QChar(8)), QString());

    GstVoucherDraft d;
    for (int k = 0; k < 10; ++k)
        d.additional[k] = QString::number(k);
    KeepShownAdditionalFields(d, 5);
    EXPECT_EQ(d.additional[4], QStringLiteral("4"));
    EXPECT_TRUE(d.additional[5].isEmpty());
    EXPECT_TRUE(d.additional[9].isEmpty());
}

// A line's HSN code is taken trimmed, and the warning of the entry screen is
// the return's own rule on it: a line warned about is one the GSTR-1 file
// refuses, and a line taken without a warning is one it files.
TEST(GstVoucherLines, TheHsnCodeTakenIsTheOneTheWarningJudged)
{
    for (const char *typed : {" 6203 ", "6203", "998", " ", "62AB "}) {
        SCOPED_TRACE(typed);
        GstVoucherDraft d = localSale();
        typeLine(d, "1000", "Stitching");
        d.entry.hsnCode = QString::fromLatin1(typed);
        const bool warned = !HsnCodeWarning(d.entry.hsnCode).isEmpty();
        ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
        ASSERT_EQ(d.lines.size(), 1u);
        EXPECT_EQ(d.lines[0].hsnCode, QString::fromLatin1(typed).trimmed());
        EXPECT_EQ(IsFilableHsnCode(d.lines[0].hsnCode), !warned);
    }
}

// Tax entered on a purchase from a party without a GSTIN is no credit: the
// window says so at the first taxed line (the line goes in all the same),
// not for a registered supplier, a sale, reverse charge or a line without tax.
TEST(GstVoucherLines, TaxFromAPartyWithoutAGstinIsNoCredit)
{
    struct Case {
        const char *kind, *mark, *taxation, *taxable;
        bool told;
    };
    const Case cases[] = {
        {"Purchase", "N", "Taxable", "1000", true},
        {"Exp. Voucher", "N", "Taxable", "1000", true},
        {"Debit Note", "N", "Taxable", "1000", true},
        {"Purchase", "Y", "Taxable", "1000", false},
        {"Purchase", "N", "Unregistered Dealer", "1000", false},
        {"Sale", "N", "Taxable", "1000", false},
        {"Purchase", "N", "Tax Free", "1000", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.mark + "/" + c.taxation + "/" + c.taxable);
        GstVoucherDraft d = localSale();
        d.entryKind = QString::fromLatin1(c.kind);
        d.partyInputTaxCredit = QString::fromLatin1(c.mark);
        d.voucherTaxationType = QString::fromLatin1(c.taxation);
        typeLine(d, c.taxable);
        ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
        const QString first = NoCreditWarning(d);
        EXPECT_EQ(!first.isEmpty(), c.told) << first.toStdString();
        if (c.told)
            EXPECT_TRUE(first.contains(QStringLiteral("no input tax credit")));
        // Told once a voucher: not again at the second taxed line.
        typeLine(d, c.taxable);
        ASSERT_EQ(AddLine(d, kGst18, qint64(4)), QString());
        EXPECT_EQ(NoCreditWarning(d), QString());
    }
}

}  // namespace GstVouchers
