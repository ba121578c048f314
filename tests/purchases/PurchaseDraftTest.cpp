// The bill's arithmetic on the plain struct: line value and GST, net rate,
// item totals, charges and the bill total, adding and changing lines.
#include <tuple>
#include "purchases/PurchaseDraft.h"

#include "common/AmountText.h"
#include "common/modFormat.h"

#include <gtest/gtest.h>

namespace Purchases {

namespace {

// A figure of a case table in paise, as its box shows it.
AmountText::Paise paiseOf(const char *text)
{
    return AmountText::ToPaise(Val(QString::fromLatin1(text)));
}

PurchaseDraft localDraft(const QString &taxation = QStringLiteral("Taxable"))
{
    PurchaseDraft d;
    d.kind = kPurchase;
    d.accountId = QStringLiteral("5001");
    d.accountName = QStringLiteral("Mehta Mills");
    d.billRegion = QStringLiteral("Local");
    d.billTaxationType = taxation;
    return d;
}

ItemRecord shirting()
{
    ItemRecord i;
    i.id = 7;
    i.name = QStringLiteral("Shirting");
    i.salePrice = 120;
    i.groupId = 3;
    i.groupName = QStringLiteral("Cloth");
    i.hasSlab = true;
    i.taxSystem = QStringLiteral("GST");
    i.sgst = 2.5;
    i.cgst = 2.5;
    i.igst = 5;
    return i;
}

LineEntry entryFor(const ItemRecord &item, const QString &qty, const QString &price)
{
    LineEntry e;
    TakeItem(e, item);
    e.qty = qty;
    e.price = price;
    return e;
}

}  // namespace

TEST(PurchaseLineValue, BasicAmountDiscountAndTaxable)
{
    struct Case {
        const char *qty, *price, *rate;
        const char *basic, *discount, *taxable;
    } cases[] = {
        // A price finer than a paisa is refused: nothing is worked out of it.
        {"1", "0.125", "", "", "0.00", ""},
        {"1", "0.13", "", "0.13", "0.00", "0.13"},
        {"4", "25", "12.5", "100.00", "12.50", "87.5"},
        {"", "25", "", "0.00", "0.00", "0"},
    };
    const PurchaseDraft d = localDraft();
    for (const Case &c : cases) {
        LineEntry e;
        e.qty = QString::fromLatin1(c.qty);
        e.price = QString::fromLatin1(c.price);
        e.discountRate = QString::fromLatin1(c.rate);
        CalculatAsBasicAmt(d, e);
        EXPECT_EQ(e.basicAmount, QString::fromLatin1(c.basic)) << c.qty << " x " << c.price;
        EXPECT_EQ(e.discountAmt, QString::fromLatin1(c.discount));
        EXPECT_EQ(e.taxableAmt, QString::fromLatin1(c.taxable));
    }
}

TEST(PurchaseLineValue, GstByRegionAndTaxationType)
{
    struct Case {
        const char *region, *taxation, *taxable;
        double sgst, cgst, igst, cess;
        const char *typedTax;
        const char *sgstAmt, *cgstAmt, *igstAmt, *cessAmt, *tax, *amount;
        const QString &kind = kPurchase;
    } cases[] = {
        {"Local", "Taxable", "99.99", 2.5, 2.5, 5, 1, "", "2.50", "2.50", "", "1.00", "6.00", "105.99"},
        {"Central", "Taxable", "99.99", 2.5, 2.5, 5, 1, "", "", "", "5.00", "1.00", "6.00", "105.99"},
        {"Local", "Taxable", "0.5", 2.5, 2.5, 5, 0, "", "0.01", "0.01", "", "0.00", "0.02", "0.52"},
        // "Tax Manual" computes like "Taxable" and overwrites a typed tax.
        {"Local", "Tax Manual", "100", 6, 6, 12, 0, "50.00", "6.00", "6.00", "", "0.00", "12.00", "112.00"},
        {"Central", "Inclusive", "100", 6, 6, 12, 0, "", "", "", "12.00", "0.00", "12.00", "112.00"},
        // A purchase under reverse charge is taxed as under "Taxable": the
        // shop pays the tax itself; a stock receipt pays none by it.
        {"Local", "Unregistered Dealer", "100", 6, 6, 12, 0, "50.00", "6.00", "6.00", "", "0.00", "12.00", "112.00"},
        {"Central", "Unregistered Dealer", "100", 6, 6, 12, 1, "", "", "", "12.00", "1.00", "13.00", "113.00"},
        {"Local", "Unregistered Dealer", "100", 6, 6, 12, 0, "", "", "", "", "", "", "100.00", kStockReceive},
        // Outside these types no amount is figured; a typed tax is kept.
        {"Local", "Exempt", "100", 6, 6, 12, 0, "3.00", "", "", "", "", "3.00", "103.00"},
        // No supplier yet: no tax box changes.
        {"", "Taxable", "100", 6, 6, 12, 0, "", "", "", "", "", "", "100.00"},
    };
    for (const Case &c : cases) {
        PurchaseDraft d = localDraft(QString::fromLatin1(c.taxation));
        d.kind = c.kind;
        d.billRegion = QString::fromLatin1(c.region);
        LineEntry e;
        e.taxableAmt = QString::fromLatin1(c.taxable);
        e.sgstRate = PlainNumber(c.sgst);
        e.cgstRate = PlainNumber(c.cgst);
        e.igstRate = PlainNumber(c.igst);
        e.cessRate = PlainNumber(c.cess);
        e.taxAmt = QString::fromLatin1(c.typedTax);
        CalculateTax(d, e);
        const QString label = QStringLiteral("%1 %2 %3 %4").arg(c.kind, c.region, c.taxation, c.taxable);
        EXPECT_EQ(e.sgstAmt, QString::fromLatin1(c.sgstAmt)) << label.toStdString();
        EXPECT_EQ(e.cgstAmt, QString::fromLatin1(c.cgstAmt)) << label.toStdString();
        EXPECT_EQ(e.igstAmt, QString::fromLatin1(c.igstAmt)) << label.toStdString();
        EXPECT_EQ(e.cessAmt, QString::fromLatin1(c.cessAmt)) << label.toStdString();
        EXPECT_EQ(e.taxAmt, QString::fromLatin1(c.tax)) << label.toStdString();
        EXPECT_EQ(e.subtotal, QString::fromLatin1(c.amount)) << label.toStdString();
    }
}

TEST(PurchaseLineValue, NetRateTakesOutTheIgstRateOnly)
{
    struct Case {
        const char *net, *igst, *price;
    } cases[] = {{"112", "12", "100.00"}, {"118", "18", "100.00"}, {"100", "5", "95.24"}, {"100", "", "100.00"}};
    for (const Case &c : cases)
        EXPECT_EQ(PriceFromNetRate(QString::fromLatin1(c.net), QString::fromLatin1(c.igst)), QString::fromLatin1(c.price))
            << c.net << " at " << c.igst;
}

TEST(PurchaseLines, AddedLinesCarryTheirColumnsAndNumbers)
{
    PurchaseDraft d = localDraft();
    LineEntry e = entryFor(shirting(), QStringLiteral("2"), QStringLiteral("150.50"));
    e.discountRate = QStringLiteral("5");
    CalculatAsBasicAmt(d, e);
    ASSERT_FALSE(AddValue(d, e, shirting()));
    ASSERT_EQ(d.lines.size(), 1);
    const PurchaseLine &l = d.lines[0];
    EXPECT_EQ(l.itemId, QStringLiteral("7"));
    EXPECT_EQ(l.price, 150.5);
    EXPECT_EQ(l.basicAmt, 30100);
    EXPECT_EQ(l.discountRate, 5.0);
    EXPECT_EQ(l.discountAmt, 1505);
    EXPECT_EQ(l.taxableAmt, 28595);
    EXPECT_EQ(l.sgstAmt, 715);
    EXPECT_EQ(l.taxPercent, 5.0);
    EXPECT_EQ(l.netPrice, 0.0);
    EXPECT_EQ(l.salePrice, 120.0);
    EXPECT_EQ(l.mrp, 0.0);
    EXPECT_EQ(l.groupName, QStringLiteral("Cloth"));
    EXPECT_EQ(l.transactionId, QStringLiteral("1"));
    EXPECT_EQ(l.columns().size(), 48);
    EXPECT_EQ(PurchaseLine::Captions().size(), 48);
    EXPECT_EQ(l.columns()[34], QStringLiteral("1"));
    // The discount rate waits for the next line; the rest of the row is empty.
    EXPECT_EQ(e.discountRate, QStringLiteral("5"));
    EXPECT_EQ(e.discountAmt, QStringLiteral("0.00"));
    EXPECT_TRUE(e.itemName.isEmpty() && e.qty.isEmpty() && e.price.isEmpty() && e.subtotal.isEmpty());

    for (int i = 0; i < 2; ++i) {
        LineEntry n = entryFor(shirting(), QStringLiteral("1"), QStringLiteral("10"));
        CalculatAsBasicAmt(d, n);
        ASSERT_FALSE(AddValue(d, n, shirting()));
    }
    RemoveLine(d, 0);
    LineEntry n = entryFor(shirting(), QStringLiteral("1"), QStringLiteral("10"));
    CalculatAsBasicAmt(d, n);
    ASSERT_FALSE(AddValue(d, n, shirting()));
    // A new line is numbered past the largest, never beside another.
    QStringList numbers;
    for (const PurchaseLine &x : d.lines)
        numbers << x.transactionId;
    EXPECT_EQ(numbers, (QStringList{"2", "3", "4"}));
}

TEST(PurchaseLines, RefusalsOfTheRow)
{
    PurchaseDraft d = localDraft();
    // A name naming no item: refused, and the row stays for correction.
    LineEntry e = entryFor(shirting(), QStringLiteral("2"), QStringLiteral("10"));
    e.itemName = QStringLiteral("Shirtin");
    CalculatAsBasicAmt(d, e);
    auto r = AddValue(d, e, std::nullopt);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, QStringLiteral("Please Select a Valid Item"));
    EXPECT_EQ(e.qty, QStringLiteral("2"));
    EXPECT_TRUE(d.lines.isEmpty());

    // No supplier confirmed: no line that silently carries no tax.
    PurchaseDraft noParty = localDraft();
    noParty.accountId.clear();
    noParty.billRegion.clear();
    LineEntry e2 = entryFor(shirting(), QStringLiteral("1"), QStringLiteral("10"));
    r = AddValue(noParty, e2, shirting());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, QStringLiteral("Party Name is not Valid"));

    // A VAT slab: the three-line message, and the row is discarded.
    ItemRecord vat = shirting();
    vat.taxSystem = QStringLiteral("VAT");
    LineEntry e3 = entryFor(vat, QStringLiteral("1"), QStringLiteral("10"));
    r = AddValue(d, e3, vat);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Orvanta"));
    EXPECT_EQ(r->message, QStringLiteral("GST Tax System is not specified for the selected item\nTax Slab = VAT System = "
                                         "VAT\nKindly configure your Tax Slab under GST system"));
    EXPECT_TRUE(e3.qty.isEmpty());
    EXPECT_TRUE(d.lines.isEmpty());
}

// No figure is worked out from a text the box refuses, however it came
// (typed key by key after a figure that was one, or pasted whole): the
// boxes it feeds show nothing, never the figures of the text before nor
// those of part of it ("1,2,00" as 1, "-50" as minus fifty). Add Line
// refuses the same texts, in the words the box tips with.
TEST(PurchaseLines, NoFigureIsWorkedOutFromARefusedTextAndAddLineRefusesIt)
{
    const struct {
        QString LineEntry::*box;
        const char *text, *refusal;
    } cases[] = {
        {&LineEntry::price, "1,2,00", "Price: \"1,2,00\" is not an amount. Type it in figures, such as 1200.50."},
        {&LineEntry::price, "-50", "Price can't be less than zero."},
        {&LineEntry::price, "0.005", "Price: \"0.005\" has more than 2 figures after the point. Type the amount in rupees and paise, such as 1200.50."},
        {&LineEntry::qty, "-2.5", "Qty can't be less than zero."},
        {&LineEntry::qty, "2,5", "Qty: \"2,5\" is not an amount. Type it in figures, such as 1200.50."},
        {&LineEntry::discountRate, "1,0", "Dis. [%]: \"1,0\" is not a rate. Type it in figures, such as 12.5."},
        {&LineEntry::discountRate, "1,2,00", "Dis. [%]: \"1,2,00\" is not a rate. Type it in figures, such as 12.5."},
        {&LineEntry::discountRate, "-50", "Dis. [%] can't be less than zero."},
        {&LineEntry::discountRate, "1,50,000.50", "Dis. [%] can't be more than 100."},
        {&LineEntry::discountRate, "100.5", "Dis. [%] can't be more than 100."},
        {&LineEntry::discountRate, "12.345",
         "Dis. [%]: \"12.345\" has more than 2 figures after the point. Type the rate to 2 places at most, such as 12.5."},
    };
    for (const auto &c : cases) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (pasted ? " pasted" : " typed"));
            PurchaseDraft d = localDraft();
            LineEntry e = entryFor(shirting(), QStringLiteral("2.5"), QStringLiteral("1"));
            if (!pasted) {
                // The figures of the text before: 2.5 x 1.
                CalculatAsBasicAmt(d, e);
                ASSERT_EQ(e.subtotal, QStringLiteral("2.62"));
            }
            e.*c.box = QLatin1String(c.text);
            c.box == &LineEntry::discountRate ? DiscountRateChanged(d, e) : CalculatAsBasicAmt(d, e);
            if (c.box != &LineEntry::discountRate)
                EXPECT_EQ(e.basicAmount, QString());
            else
                EXPECT_EQ(e.discountAmt, QString());
            EXPECT_EQ(e.taxableAmt, QString());
            EXPECT_EQ(e.taxAmt, QString());
            EXPECT_EQ(e.sgstAmt, QString());
            EXPECT_EQ(e.cgstAmt, QString());
            EXPECT_EQ(e.subtotal, QString());
            // A figure typed into the box the refused one works out stays
            // as typed, and still no amount is worked while the other
            // stands refused.
            QString LineEntry::*worked = c.box == &LineEntry::discountRate ? &LineEntry::discountAmt : &LineEntry::basicAmount;
            e.*worked = QStringLiteral("1.50");
            RecalculateTaxable(d, e);
            EXPECT_EQ(e.*worked, QStringLiteral("1.50"));
            EXPECT_EQ(e.subtotal, QString());
            const auto r = AddValue(d, e, shirting());
            ASSERT_TRUE(r);
            EXPECT_EQ(r->message, QLatin1String(c.refusal));
            EXPECT_TRUE(d.lines.isEmpty());
        }
    }
    // Put right, the line is worked out and taken.
    PurchaseDraft d = localDraft();
    LineEntry e = entryFor(shirting(), QStringLiteral("2.5"), QStringLiteral("1,2,00"));
    CalculatAsBasicAmt(d, e);
    e.price = QStringLiteral("1,200");
    CalculatAsBasicAmt(d, e);
    EXPECT_EQ(e.basicAmount, QStringLiteral("3000.00"));
    EXPECT_EQ(e.subtotal, QStringLiteral("3150.00"));
    ASSERT_FALSE(AddValue(d, e, shirting()));
    ASSERT_EQ(d.lines.size(), 1);
    EXPECT_DOUBLE_EQ(d.lines[0].price, 1200);
    // A discount rate is the rate typed, the whole of the line at most.
    for (const auto &[rate, discount, stored] : {std::tuple{"12.5", "375.00", 12.5}, std::tuple{"100", "3000.00", 100.0}}) {
        e = entryFor(shirting(), QStringLiteral("2.5"), QStringLiteral("1,200"));
        CalculatAsBasicAmt(d, e);
        e.discountRate = QLatin1String(rate);
        DiscountRateChanged(d, e);
        EXPECT_EQ(e.discountAmt, QLatin1String(discount));
        ASSERT_FALSE(AddValue(d, e, shirting())) << rate;
        EXPECT_DOUBLE_EQ(d.lines.last().discountRate, stored);
    }
}

// No figure of a line goes below zero, nor its discount past its basic
// amount: "-10" or "1000.01" in Dis Amt. on a basic of 1000, a basic typed
// below zero, a tax typed below zero under "Tax Manual" leave the line's
// amount empty (never "-500.00") and Add Line refuses them in the box's
// words; the whole basic taken off is a line of nothing, taken.
TEST(PurchaseLines, ALineNeverGoesBelowZeroNorItsDiscountPastItsBasic)
{
    const struct {
        const char *name;
        QString LineEntry::*box;
        const char *text;
        QString refusal;  // empty: taken
    } cases[] = {
        {"a discount below zero", &LineEntry::discountAmt, "-10", AmountText::BelowZeroMessage("Dis Amt.")},
        {"a discount past the basic", &LineEntry::discountAmt, "1000.01",
         "Dis Amt. can't be more than the Basic Amt (1000.00)."},
        {"a discount far past it", &LineEntry::discountAmt, "1,50,000.50",
         "Dis Amt. can't be more than the Basic Amt (1000.00)."},
        {"a basic below zero", &LineEntry::basicAmount, "-100", AmountText::BelowZeroMessage("Basic Amt")},
        {"a tax typed below zero", &LineEntry::taxAmt, "-5", AmountText::BelowZeroMessage("Tax Amt")},
        {"the whole basic off", &LineEntry::discountAmt, "1,000", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseDraft d = localDraft(QStringLiteral("Tax Manual"));
        LineEntry e = entryFor(shirting(), QStringLiteral("2"), QStringLiteral("500"));
        CalculatAsBasicAmt(d, e);
        ASSERT_EQ(e.basicAmount, QStringLiteral("1000.00"));
        if (c.box == &LineEntry::basicAmount)
            e.qty = e.price = QString();  // a value typed by hand
        e.*c.box = QLatin1String(c.text);
        if (c.box == &LineEntry::taxAmt)
            FollowLine(d, e);
        else
            RecalculateTaxable(d, e);
        const auto r = AddValue(d, e, shirting());
        if (c.refusal.isEmpty()) {
            ASSERT_FALSE(r) << r->message.toStdString();
            ASSERT_EQ(d.lines.size(), 1);
            EXPECT_EQ(d.lines[0].amount, 0);
            continue;
        }
        EXPECT_EQ(e.subtotal, QString());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->message, c.refusal);
        EXPECT_TRUE(d.lines.isEmpty());
    }
}

// A basic typed by hand with no price is the user's figure: a quantity
// that is no amount leaves it as typed, and only what follows from a
// refused box is left empty.
TEST(PurchaseLines, ABasicTypedWithoutAPriceStaysWhateverTheQuantity)
{
    PurchaseDraft d = localDraft();
    LineEntry e = entryFor(shirting(), QStringLiteral("abc"), QString());
    e.basicAmount = QStringLiteral("100");
    RecalculateTaxable(d, e);
    EXPECT_EQ(e.basicAmount, QStringLiteral("100"));
    EXPECT_EQ(e.subtotal, QStringLiteral("105.00"));
    e.basicAmount = QStringLiteral("-100");
    RecalculateTaxable(d, e);
    EXPECT_EQ(e.basicAmount, QStringLiteral("-100"));
    EXPECT_EQ(e.taxableAmt, QString());
    EXPECT_EQ(e.subtotal, QString());
}

TEST(PurchaseLines, ATypedNameTakesItsOwnItemNotTheLastPick)
{
    PurchaseDraft d = localDraft();
    LineEntry e = entryFor(shirting(), QStringLiteral("1"), QStringLiteral("100"));
    ItemRecord suiting = shirting();
    suiting.id = 9;
    suiting.name = QStringLiteral("Suiting");
    suiting.sgst = 6;
    suiting.cgst = 6;
    suiting.igst = 12;
    e.itemName = QStringLiteral("suiting");
    CalculatAsBasicAmt(d, e);
    ASSERT_FALSE(AddValue(d, e, suiting));
    EXPECT_EQ(d.lines[0].itemId, QStringLiteral("9"));
    EXPECT_EQ(d.lines[0].itemName, QStringLiteral("Suiting"));
    EXPECT_EQ(d.lines[0].tax, 1200);
    EXPECT_EQ(d.lines[0].amount, 11200);
}

TEST(PurchaseLines, ALineTakenBackIsRewrittenByItsNumberWithItsRates)
{
    PurchaseDraft d = localDraft();
    ItemRecord cess = shirting();
    cess.cess = 1;
    for (const char *price : {"10", "20", "30"}) {
        LineEntry e = entryFor(cess, QStringLiteral("1"), QString::fromLatin1(price));
        CalculatAsBasicAmt(d, e);
        ASSERT_FALSE(AddValue(d, e, cess));
    }
    LineEntry back = TakeLineBack(d, 1);
    EXPECT_EQ(d.editingLine, 2);
    EXPECT_EQ(back.sgstRate, QStringLiteral("2.5"));
    EXPECT_EQ(back.cgstRate, QStringLiteral("2.5"));
    EXPECT_EQ(back.cessRate, QStringLiteral("1"));
    EXPECT_EQ(back.price, QStringLiteral("20.00"));
    back.qty = QStringLiteral("2");
    CalculatAsBasicAmt(d, back);
    // Whatever row is selected now, line 2 is the one rewritten.
    ASSERT_FALSE(AddValue(d, back, cess));
    ASSERT_EQ(d.lines.size(), 3);
    EXPECT_EQ(d.lines[1].transactionId, QStringLiteral("2"));
    EXPECT_EQ(d.lines[1].basicAmt, 4000);
    EXPECT_EQ(d.lines[1].sgstAmt, 100);
    EXPECT_EQ(d.lines[1].cessAmt, 40);
    EXPECT_EQ(d.lines[1].amount, 4240);
    EXPECT_EQ(d.lines[0].basicAmt, 1000);
    EXPECT_EQ(d.editingLine, 0);
}

// A line is worked out as it is taken, whichever boxes were left stale: a
// quantity typed and the Amount box clicked without Enter in the price, a
// line taken up again, a basic amount typed over quantity x price. What is
// typed where the line has no quantity or price, and a "Tax Manual" tax on
// the value it was typed for, stay as typed.
TEST(PurchaseLines, ALineIsWorkedOutAsItIsTaken)
{
    struct Case {
        const char *name, *region, *taxation;
        const char *qty, *price, *basic, *discountRate, *discountAmt, *typedTax;
        const char *lineBasic, *lineDiscount, *taxable, *igst, *sgst, *tax, *amount;
    } cases[] = {
        // Party of another state, Qty 5, price 200 proposed, the Amount box
        // clicked: the boxes still hold what the empty quantity gave.
        {"stale quantity", "Central", "Taxable", "5", "200", "0.00", "", "0.00", "0.00",
         "1000.00", "0.00", "1000", "50", "0", "50.00", "1050.00"},
        {"stale quantity, local", "Local", "Taxable", "5", "200", "0.00", "", "0.00", "0.00",
         "1000.00", "0.00", "1000", "0", "25", "50.00", "1050.00"},
        {"stale quantity with a discount rate", "Central", "Taxable", "4", "25", "50.00", "12.5", "6.25", "",
         "100.00", "12.50", "87.5", "4.38", "0", "4.38", "91.88"},
        {"basic typed over quantity x price", "Central", "Taxable", "2", "100", "150.00", "", "0.00", "",
         "200.00", "0.00", "200", "10", "0", "10.00", "210.00"},
        {"a value without a quantity", "Central", "Taxable", "", "", "500.00", "", "0.00", "",
         "500.00", "0.00", "500", "25", "0", "25.00", "525.00"},
        {"a typed discount on a basic that follows", "Central", "Taxable", "2", "100", "200.00", "", "15.00", "",
         "200.00", "15.00", "185", "9.25", "0", "9.25", "194.25"},
        // ... and split by the place of supply, so the bill balances.
        {"Tax Manual tax on the value it was typed for", "Central", "Tax Manual", "2", "100", "200.00", "", "0.00", "7.00",
         "200.00", "0.00", "200", "7", "0", "7.00", "207.00"},
        {"Tax Manual tax typed, local", "Local", "Tax Manual", "2", "100", "200.00", "", "0.00", "7.01",
         "200.00", "0.00", "200", "0", "3.51", "7.01", "207.01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseDraft d = localDraft(QString::fromLatin1(c.taxation));
        d.billRegion = QString::fromLatin1(c.region);
        LineEntry e = entryFor(shirting(), QString::fromLatin1(c.qty), QString::fromLatin1(c.price));
        e.basicAmount = QString::fromLatin1(c.basic);
        e.discountRate = QString::fromLatin1(c.discountRate);
        e.discountAmt = QString::fromLatin1(c.discountAmt);
        // What the boxes show: the taxable value and tax of the stale basic.
        e.taxableAmt = PlainNumber(Val(e.basicAmount) - Val(e.discountAmt));
        e.taxAmt = QString::fromLatin1(c.typedTax);
        e.subtotal = Format2(Val(e.taxableAmt) + Val(e.taxAmt));
        ASSERT_FALSE(AddValue(d, e, shirting()));
        ASSERT_EQ(d.lines.size(), 1);
        const PurchaseLine &l = d.lines[0];
        EXPECT_EQ(l.columns()[6], QLatin1String(c.lineBasic));
        EXPECT_EQ(l.columns()[8], QLatin1String(c.lineDiscount));
        EXPECT_EQ(l.columns()[47], QLatin1String(c.taxable));
        EXPECT_EQ(l.igstAmt, paiseOf(c.igst));
        EXPECT_EQ(l.sgstAmt, paiseOf(c.sgst));
        EXPECT_EQ(l.columns()[10], QLatin1String(c.tax));
        EXPECT_EQ(l.columns()[11], QLatin1String(c.amount));
        EXPECT_EQ(LineBasicRefusal(d), QString());
        EXPECT_EQ(LineTaxRefusal(d, d.billRegion, d.billTaxationType), QString());
        // Taken up again and taken with Enter in the Amount box: the same line.
        const PurchaseLine before = l;
        LineEntry back = TakeLineBack(d, 0);
        ASSERT_FALSE(AddValue(d, back, shirting()));
        EXPECT_EQ(d.lines[0].columns(), before.columns());
    }
}

// The save's rule beside the tax: a line's basic amount is its quantity x
// price where it has both, its taxable value the basic less the discount;
// the refusal names the line.
TEST(PurchaseLines, TheBasicAmountRuleRefusesALineThatContradictsIt)
{
    struct Case {
        const char *qty, *price, *basic, *discount, *taxable;
        bool refused;
        const char *tax = "0";
    } cases[] = {
        {"5", "200", "1000.00", "0.00", "1000", false},
        {"1", "0.125", "0.13", "0.00", "0.13", false},
        {"4", "25", "100.00", "12.50", "87.5", false},
        {"0", "0", "750.00", "0.00", "750", false},  // a value typed without a count
        {"5", "200", "0.00", "0.00", "0", true},     // the old amount of a changed quantity
        {"5", "200", "1000.00", "0.00", "900", true},
        {"3", "33.33", "100.00", "0.00", "100", true},
        // No line below zero: a discount past the basic, a basic or a tax
        // below zero, each figure beside the others as the line keeps it.
        {"2", "500", "1000.00", "1500.00", "-500", true},
        {"0", "0", "-100.00", "0.00", "-100", true},
        {"2", "500", "1000.00", "1000.00", "0", false},
        {"2", "500", "1000.00", "0.00", "1000", true, "-5"},
    };
    for (const Case &c : cases) {
        PurchaseDraft d = localDraft();
        PurchaseLine l;
        l.transactionId = QStringLiteral("3");
        l.itemName = QStringLiteral("Shirting");
        l.qty = Val(QString::fromLatin1(c.qty));
        l.price = Val(QString::fromLatin1(c.price));
        l.basicAmt = paiseOf(c.basic);
        l.discountAmt = paiseOf(c.discount);
        l.taxableAmt = paiseOf(c.taxable);
        l.tax = paiseOf(c.tax);
        d.lines << l;
        const QString why = LineBasicRefusal(d);
        EXPECT_EQ(!why.isEmpty(), c.refused) << c.qty << " x " << c.price << ": " << why.toStdString();
        if (c.refused) {
            EXPECT_TRUE(why.startsWith(QStringLiteral("Line 3 (Shirting, Qty "))) << why.toStdString();
        }
    }
}

TEST(PurchaseTotals, ItemTotals)
{
    PurchaseDraft d = localDraft();
    TotQtyAmt(d);
    EXPECT_EQ(d.totals.count, 0);
    EXPECT_EQ(d.totals.basicAmount, 0);
    EXPECT_EQ(d.totals.taxableAmt, 0);
    EXPECT_EQ(d.totals.marginDiscount, 0);

    PurchaseLine a, b;
    a.qty = 1.5;
    a.basicAmt = 10000;
    a.discountAmt = 1000;
    a.tax = 450;
    a.amount = 9450;
    a.sgstAmt = 225;
    a.cgstAmt = 225;
    b.qty = 2.0;
    b.basicAmt = 5000;
    b.discountAmt = 250;
    b.tax = 570;
    b.amount = 5320;
    b.igstAmt = 570;
    b.cessAmt = 50;
    d.lines = {a, b};
    TotQtyAmt(d);
    EXPECT_EQ(d.totals.count, 2);
    EXPECT_EQ(d.totals.packs, 3.5);
    EXPECT_EQ(d.totals.marginDiscount, -1250);
    EXPECT_EQ(d.totals.taxableAmt, 13750);
    EXPECT_EQ(d.totals.vatAmount, 1020);
    EXPECT_EQ(d.totals.subTotal, 14770);
    EXPECT_EQ(d.totals.totalSgst, 225);
    EXPECT_EQ(d.totals.totalIgst, 570);
    EXPECT_EQ(d.totals.cessAmount, 50);
    EXPECT_EQ(d.totals.eachItemRoundOff, 0);
    EXPECT_FALSE(d.totals.free.has_value());
}

namespace {

PurchaseDraft billOfNet(AmountText::Paise net)
{
    PurchaseDraft d = localDraft();
    PurchaseLine l;
    l.qty = 1.0;
    l.basicAmt = net;
    l.amount = net;
    d.lines = {l};
    return d;
}

PurchaseCharge charge(const char *type, const char *amount)
{
    PurchaseCharge c;
    c.type = QString::fromLatin1(type);
    c.amount = paiseOf(amount);
    return c;
}

}  // namespace

TEST(PurchaseTotals, ChargesAndBillTotalRoundToEvenRupees)
{
    struct Case {
        const char *net;
        const char *type, *amount;
        AmountText::Paise charges, total, roundOff;
    } cases[] = {
        {"1000.00", "+", "48.50", 4850, 104800, -50},
        {"1000.00", "+", "49.50", 4950, 105000, 50},
        {"1000.00", "-", "100.00", -10000, 90000, 0},
        {"1000.40", nullptr, nullptr, 0, 100000, -40},
    };
    for (const Case &c : cases) {
        PurchaseDraft d = billOfNet(paiseOf(c.net));
        if (c.type)
            d.charges = {charge(c.type, c.amount)};
        TotQtyAmt(d);
        Totalcharges(d);
        EXPECT_EQ(d.totals.charges, c.charges) << c.net;
        EXPECT_EQ(d.totals.totalAmount, c.total) << c.net;
        EXPECT_EQ(d.totals.roundOff, c.roundOff) << c.net;
    }
}

TEST(PurchaseTotals, ChargeTaxesCountWithTheirSignAndTheCess)
{
    PurchaseDraft d = billOfNet(100000);
    d.lines[0].sgstAmt = 2500;
    d.lines[0].cgstAmt = 2500;
    PurchaseCharge freight = charge("+", "119.00");
    freight.sgstAmt = 900;
    freight.cgstAmt = 900;
    freight.cessAmt = 100;
    PurchaseCharge discount = charge("-", "59.00");
    discount.sgstAmt = 450;
    discount.cgstAmt = 450;
    d.charges = {freight, discount};
    TotQtyAmt(d);
    Totalcharges(d);
    EXPECT_EQ(d.totals.totalSgst, 2950);
    EXPECT_EQ(d.totals.totalCgst, 2950);
    EXPECT_EQ(d.totals.cessAmount, 100);
    EXPECT_EQ(d.totals.charges, 6000);
    EXPECT_EQ(d.totals.totalAmount, 106000);
    // Removing the charges brings the taxes back to the items' own.
    RemoveCharge(d, 0);
    RemoveCharge(d, 0);
    EXPECT_EQ(d.totals.totalSgst, 2500);
    EXPECT_EQ(d.totals.charges, 0);
    EXPECT_EQ(d.totals.totalAmount, 100000);
}

TEST(PurchaseCharges, AmountFromOnValueAndRate)
{
    struct Case {
        const char *symbol, *type, *onValue, *rate;
        bool roundOff;
        const char *amount;  // nullptr: not figured
    } cases[] = {
        {"%", "+", "1001", "2.5", false, "25.02"},
        {"%", "+", "1001", "2.5", true, "25.00"},
        {"%", "-", "1001", "2.5", false, "25.03"},
        {"%", "-", "1001", "2.5", true, "25.00"},
        {"2", "+", "5", "1.5", false, "8.00"},
        {"3", "-", "3", "1.5", false, "4.00"},
        {"0", "+", "0", "0", false, nullptr},
        {"1", "+", "5", "1.5", false, nullptr},
        // No amount from a rate or a value Add refuses: the box is emptied.
        {"%", "+", "1001", "-2.5", false, ""},
        {"%", "-", "1001", "1,2,00", false, ""},
        {"2", "+", "-5", "1.5", false, ""},
        {"%", "+", "1,2,00", "2.5", false, ""},
    };
    for (const Case &c : cases) {
        ChargeEntry e;
        e.symbol = QString::fromLatin1(c.symbol);
        e.type = QString::fromLatin1(c.type);
        e.onValue = QString::fromLatin1(c.onValue);
        e.rate = QString::fromLatin1(c.rate);
        e.roundOff = c.roundOff;
        const auto a = FigureChargeAmount(e);
        if (c.amount)
            EXPECT_EQ(a.value_or(QStringLiteral("none")), QString::fromLatin1(c.amount)) << c.symbol << c.type << c.rate;
        else
            EXPECT_FALSE(a) << c.symbol;
    }
}

TEST(PurchaseCharges, OnValueFollowsTheHeadsBase)
{
    PurchaseDraft d = billOfNet(100000);
    d.lines[0].discountAmt = 10000;
    d.lines[0].amount = 95000;
    d.lines[0].qty = 5.0;
    TotQtyAmt(d);
    struct Case {
        const char *symbol, *applyOn, *onValue;
    } cases[] = {{"%", "Net", "950"},          {"%", "Basic Amount", "1000"}, {"%", "Taxable Amount", "900"},
                 {"%", "Tax Amount", ""},      {"2", "", "5"},               {"0", "", "0"}};
    for (const Case &c : cases) {
        ChargeHead h;
        h.id = 4;
        h.name = QStringLiteral("Freight");
        h.symbol = QString::fromLatin1(c.symbol);
        h.type = QStringLiteral("+");
        h.applyOn = QString::fromLatin1(c.applyOn);
        ChargeEntry e;
        ChooseCharge(d, e, h);
        EXPECT_EQ(e.onValue, QString::fromLatin1(c.onValue)) << c.symbol << " " << c.applyOn;
    }
}

TEST(PurchaseCharges, GstOfACharge)
{
    PurchaseDraft d = localDraft();
    ChargeEntry e;
    e.sgstRate = QStringLiteral("9");
    e.cgstRate = QStringLiteral("9");
    e.igstRate = QStringLiteral("18");
    e.gst[4] = QStringLiteral("2");
    e.gst[0] = QStringLiteral("100");
    FigureChargeGst(d, e);
    EXPECT_EQ(e.gst[1], QStringLiteral("9.00"));
    EXPECT_EQ(e.gst[2], QStringLiteral("9.00"));
    EXPECT_TRUE(e.gst[3].isEmpty());
    EXPECT_EQ(e.amount, QStringLiteral("120.00"));  // the cess box is part of it
    d.billRegion = QStringLiteral("Central");
    e.gst[4].clear();
    FigureChargeGst(d, e);
    EXPECT_TRUE(e.gst[1].isEmpty());
    EXPECT_EQ(e.gst[3], QStringLiteral("18.00"));
    EXPECT_EQ(e.amount, QStringLiteral("118.00"));
    // No tax and no amount from a value the box refuses (never SGST -3.00
    // from "-50"), nor an amount from a refused cess.
    d.billRegion = QStringLiteral("Local");
    for (const char *taxable : {"-50", "1,2,00", "50.005", "12abc"}) {
        e.gst[0] = QLatin1String(taxable);
        e.gst[4].clear();
        FigureChargeGst(d, e);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(e.gst[i], QString()) << taxable << " " << i;
        EXPECT_EQ(e.amount, QString()) << taxable;
    }
    e.gst[0] = QStringLiteral("100");
    e.gst[4] = QStringLiteral("-2");
    FigureChargeGst(d, e);
    EXPECT_EQ(e.gst[1], QStringLiteral("9.00"));
    EXPECT_EQ(e.amount, QString());
}

TEST(PurchaseCharges, AddRefusalsAndTaxInCharges)
{
    struct Case {
        const char *region, *taxation, *account;
        bool headNamed;
        const char *amount, *type, *id;
        const char *message;  // nullptr: added
        const char *title;
    } cases[] = {
        {"Local", "Taxable", "30", true, "10", "+", "", "Pls Select Proper Charges Type", ""},
        {"Local", "Taxable", "30", true, "", "+", "4", "Pls Enter Adj Amount", ""},
        {"Local", "Taxable", "30", true, "10", "", "4", "Pls Select Proper Charges Type", ""},
        {"Local", "Taxable", "30", false, "10", "+", "4", "Pls Select Proper Charges Type", ""},
        {"Local", "Tax In Charges", "903", true, "10", "+", "4",
         "You are Enter IGST Charges in Invoice to Local Party\rName = Mehta Mills", "Enter Only SGST Or CGST Charges"},
        {"Local", "Tax In Charges", "901", true, "10", "+", "4", nullptr, nullptr},
        {"Central", "Tax In Charges", "902", true, "10", "+", "4",
         "You are Enter SGST & CGST Charges in Invoice to Out-of-State Party\rName = Mehta Mills", "Enter Only IGST Charges"},
        {"Central", "Tax In Charges", "903", true, "10", "+", "4", nullptr, nullptr},
        {"Central", "Taxable", "901", true, "10", "+", "4", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        PurchaseDraft d = localDraft(QString::fromLatin1(c.taxation));
        d.billRegion = QString::fromLatin1(c.region);
        ChargeEntry e;
        e.billSundryId = QString::fromLatin1(c.id);
        e.name = QStringLiteral("Tax");
        e.accountId = QString::fromLatin1(c.account);
        e.amount = QString::fromLatin1(c.amount);
        e.type = QString::fromLatin1(c.type);
        const auto r = AddCharge(d, e, c.headNamed);
        if (c.message) {
            ASSERT_TRUE(r) << c.account;
            EXPECT_EQ(r->message, QString::fromLatin1(c.message));
            EXPECT_EQ(r->title, QString::fromLatin1(c.title));
            EXPECT_TRUE(d.charges.isEmpty());
        } else {
            EXPECT_FALSE(r) << c.region << c.account;
            EXPECT_EQ(d.charges.size(), 1);
        }
    }
}

// The GST boxes of a charge are amounts of money like its amount: a text
// that is no amount, a figure finer than a paisa or below zero, is refused
// naming the box, never read as the number it begins with or rounded
// unseen; its rate is a rate.
TEST(PurchaseCharges, TheGstBoxesOfAChargeAreAmounts)
{
    const struct {
        int box;
        const char *text;
        const char *message;  // nullptr: added
    } cases[] = {
        {0, "1,000.50", nullptr},
        {1, "9.005", "SGST Amount: \"9.005\" has more than 2 figures after the point"},
        {0, "1000.555", "Taxable Amt: \"1000.555\" has more than 2 figures after the point"},
        {3, "12abc", "IGST Amount: \"12abc\" is not an amount. Type it in figures, such as 1200.50."},
        {4, "1,2,00", "Addl Tax Amt.: \"1,2,00\" is not an amount. Type it in figures, such as 1200.50."},
        // Never below zero, as the charge's amount is.
        {0, "-50", "Taxable Amt can't be less than zero."},
        {1, "-3", "SGST Amount can't be less than zero."},
        {-1, "-5", "Charge Rate can't be less than zero."},
        {-1, "1,2,00", "Charge Rate: \"1,2,00\" is not a rate. Type it in figures, such as 12.5."},
        {-1, "0.125", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        PurchaseDraft d = localDraft(QStringLiteral("Taxable"));
        ChargeEntry e;
        e.billSundryId = QStringLiteral("4");
        e.name = QStringLiteral("Freight");
        e.accountId = QStringLiteral("30");
        e.amount = QStringLiteral("10");
        e.type = QStringLiteral("+");
        (c.box < 0 ? e.rate : e.gst[size_t(c.box)]) = QString::fromLatin1(c.text);
        const auto r = AddCharge(d, e, true);
        if (c.message) {
            ASSERT_TRUE(r);
            EXPECT_TRUE(r->message.startsWith(QString::fromLatin1(c.message))) << r->message.toStdString();
            EXPECT_TRUE(d.charges.isEmpty());
        } else {
            EXPECT_FALSE(r);
            ASSERT_EQ(d.charges.size(), 1);
        }
    }
}

// A charge's GST box read as its check reads it: an SGST typed after a
// no-break space (copied from a PDF bill) is the 45.00 beside CGST 45.00 in
// the charge and its amount, never 0.00.
TEST(PurchaseCharges, AFigureAfterANoBreakSpaceIsTheFigure)
{
    for (const char *space : {"\u00a0", "\u202f"}) {
        SCOPED_TRACE(space);
        PurchaseDraft d = billOfNet(100000);
        ChargeEntry e;
        e.billSundryId = QStringLiteral("4");
        e.name = QStringLiteral("Freight");
        e.type = QStringLiteral("+");
        e.symbol = QStringLiteral("0");
        e.accountId = QStringLiteral("30");
        e.gst[0] = QStringLiteral("500");
        e.gst[1] = QString::fromUtf8(space) + QStringLiteral("45.00");
        e.gst[2] = QStringLiteral("45.00");
        e.amount = QString::fromUtf8(space) + QStringLiteral("590.00");
        ASSERT_FALSE(AddCharge(d, e, true));
        EXPECT_EQ(d.charges[0].sgstAmt, 4500);
        EXPECT_EQ(d.charges[0].cgstAmt, 4500);
        EXPECT_EQ(d.charges[0].amount, 59000);
        EXPECT_EQ(d.totals.totalSgst, 4500);
    }
}

TEST(PurchaseCharges, TakingBackKeepsTheGst)
{
    PurchaseDraft d = billOfNet(100000);
    ChargeEntry e;
    e.billSundryId = QStringLiteral("4");
    e.name = QStringLiteral("Freight");
    e.type = QStringLiteral("+");
    e.symbol = QStringLiteral("0");
    e.accountId = QStringLiteral("30");
    e.sgstRate = QStringLiteral("9");
    e.cgstRate = QStringLiteral("9");
    e.gst[0] = QStringLiteral("100");
    FigureChargeGst(d, e);
    ASSERT_FALSE(AddCharge(d, e, true));
    EXPECT_EQ(d.totals.totalSgst, 900);
    EXPECT_EQ(d.charges[0].columns().size(), 22);
    ChargeEntry back = TakeChargeBack(d, 0);
    EXPECT_TRUE(d.charges.isEmpty());
    EXPECT_EQ(d.totals.totalSgst, 0);
    EXPECT_EQ(back.gst[1], QStringLiteral("9"));
    EXPECT_EQ(back.amount, QStringLiteral("118"));
    ASSERT_FALSE(AddCharge(d, back, true));
    EXPECT_EQ(d.charges[0].sgstAmt, 900);
    EXPECT_EQ(d.charges[0].sgstPercent, 9.0);
    EXPECT_EQ(d.totals.totalSgst, 900);
    EXPECT_EQ(d.totals.totalAmount, 111800);
}

// The quantity, price and amount boxes are the shared amount box, taking no
// sign: a key passes when the box's text with it may still become an amount
// of zero or more; a point may begin one (".5"), a comma where it may still
// group the figures ("1,5" on the way to "1,500").
TEST(PurchaseKeys, NumberBoxesTakeOnlyWhatKeepsANumber)
{
    struct Case {
        const char *text;
        char key;
        bool allowed;
    } cases[] = {{"", '1', true},     {"", '-', false},   {"", '.', true},    {"12", '.', true},
                 {"1.5", '.', false}, {"1.5", '7', true}, {"12", 'a', false}, {"1", ',', true},
                 {"1,500", '0', false}, {"1234", ',', false}};
    for (const Case &c : cases)
        EXPECT_EQ(AmountText::MayBecomeAmount(QString::fromLatin1(c.text) + QChar::fromLatin1(c.key),
                                              AmountText::Sign::NotNegative),
                  c.allowed)
            << "'" << c.text << "' + " << c.key;
}

TEST(PurchaseBill, CleanBoxForgetsTheSupplierButKeepsDateTermsAndType)
{
    PurchaseDraft d = billOfNet(1000);
    d.date = QDate(2025, 5, 10);
    d.terms = QStringLiteral("Cash");
    d.purchaseTypeName = QStringLiteral("GST Purchase");
    d.billTaxationType = QStringLiteral("Taxable");
    d.billNo = QStringLiteral("77");
    d.eway[0] = QStringLiteral("EWB1");
    d.transport = QStringLiteral("Road");
    CleanBox(d);
    EXPECT_TRUE(d.lines.isEmpty());
    EXPECT_TRUE(d.accountId.isEmpty() && d.billRegion.isEmpty() && d.accountName.isEmpty());
    EXPECT_TRUE(d.billNo.isEmpty() && d.eway[0].isEmpty());
    EXPECT_EQ(d.transport, QStringLiteral("Road"));
    EXPECT_EQ(d.date, QDate(2025, 5, 10));
    EXPECT_EQ(d.terms, QStringLiteral("Cash"));
    EXPECT_EQ(d.billTaxationType, QStringLiteral("Taxable"));
}

// Ganesh Traders has no GSTIN: the tax entered on his bill is no credit, and
// the window says so at the first taxed line; a registered supplier's bill,
// or one under the reverse-charge type, is not remarked on.
TEST(PurchaseLines, TaxFromASupplierWithoutAGstinIsNoCredit)
{
    struct Case {
        const char *mark, *taxation;
        bool told;
    };
    const Case cases[] = {{"N", "Taxable", true}, {"Y", "Taxable", false}, {"N", "Unregistered Dealer", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mark) + "/" + c.taxation);
        PurchaseDraft d = localDraft(QString::fromLatin1(c.taxation));
        d.billInputTaxCredit = QString::fromLatin1(c.mark);
        LineEntry e = entryFor(shirting(), QStringLiteral("10"), QStringLiteral("100"));
        CalculatAsBasicAmt(d, e);
        ASSERT_FALSE(AddValue(d, e, shirting()));
        ASSERT_EQ(d.lines.size(), 1);
        EXPECT_EQ(!NoCreditWarning(d).isEmpty(), c.told && d.lines[0].sgstAmt != 0);
        if (c.told)
            EXPECT_EQ(d.lines[0].sgstAmt, 2500);  // 25 + 25 on 1,000 at 5 %, entered all the same
        LineEntry n = entryFor(shirting(), QStringLiteral("1"), QStringLiteral("100"));
        CalculatAsBasicAmt(d, n);
        ASSERT_FALSE(AddValue(d, n, shirting()));
        EXPECT_EQ(NoCreditWarning(d), QString());
    }
}

}  // namespace Purchases
