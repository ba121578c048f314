// The rules an order line keeps on every path, through the draft's steps and
// the save: the basic amount follows the quantity and the price (a line
// taken up and changed, a discount by rate, a basic typed by hand), a tax
// typed where the series takes one is kept and filed by the place of supply,
// a reopened order keeps the place of supply it was made with, a number the
// user typed stays, and a new order gets its try and delivery dates from the
// series it shows.

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "orders/OrderReopen.h"
#include "support/TestEnv.h"

#include <QtSql/QSqlQuery>

namespace order_line_rules_test {
using namespace Orders;

enum : qint64 { kLocal = 2001, kCentral = 2002 };

class OrderLineRules : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        gCompanyStateCode = QStringLiteral("07");
        gCompanyCountry = QStringLiteral("India");
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        db.exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0");
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, PartyType, OpBal1, Amount1) VALUES "
                "(2001, 'D Kumar', 16, '07', 'Retail', 0, 0), (2002, 'C Mehta', 16, '27', 'Retail', 0, 0)");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage) VALUES "
                "(1, 'GST 5', 2.5, 2.5, 5), (2, 'GST 12', 6, 6, 12)");
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SalePrice, SaleAccountID, "
                "SaleAccountName, SrNo) VALUES (1, 'Trouser', '6203', 1, 'GST 5', 900, 4, 'Sales', 'N'), "
                "(2, 'Collar', '6217', 1, 'GST 5', 100, 4, 'Sales', 'N'), "
                "(3, 'Coat', '6201', 2, 'GST 12', 1000, 4, 'Sales', 'N')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType, ON3, ON4) VALUES "
                "(1, 'Main', 'S', 'Taxable', 7, 3), (2, 'Manual', 'M', 'Tax Manual', 0, 0), "
                "(3, 'Free', 'F', 'Tax Free', 0, 0), (4, 'Exempt', 'E', 'Exempt', 0, 0), (5, 'Reverse', 'R', 'RCM', 0, 0), "
                "(6, 'Lower', 'L', 'Lower Rate', 0, 0)");
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    const Db &db() { return gCompanyDb; }

    // A new order as the screen begins one: date, series and party picked.
    OrderDraft begin(const QString &party, const QString &series = QStringLiteral("Main"))
    {
        OrderDraft d;
        d.date.value = QDate(2025, 6, 10);
        d.date.text = "10-06-2025";
        BoundDates(d, db());
        d.saleTypeName = series;
        EXPECT_TRUE(GetSaleTypeID(d, db()));
        d.account = party;
        EXPECT_TRUE(PickaccName(d, db()));
        return d;
    }
    // The item picked, the quantity and the price typed (their steps run).
    void draftLine(OrderDraft &d, const QString &item, const QString &qty, const QString &price = {})
    {
        d.entry.itemName = item;
        ASSERT_TRUE(PickItem(d, db()));
        d.entry.qty = qty;
        OnQtyChanged(d, &db());
        if (!price.isEmpty()) {
            d.entry.selectedPrice = price;
            OnPriceChanged(d, &db());
        }
    }
    void addLine(OrderDraft &d, const QString &item, const QString &qty, const QString &price = {})
    {
        draftLine(d, item, qty, price);
        ASSERT_EQ(AddValue(d, db()), QString());
    }
    PostingOutcome save(OrderDraft &d)
    {
        if (d.billNo.isEmpty())
            ProposeNumbers(d, db());
        TotQtyAmt(d);
        Totalcharges(d);
        if (!d.updating)
            d.payment.cash = PlainNumber(Num(d.totals.amount));
        CalculateAllAmt(d);
        MsgBox::History().clear();
        return SaveOrder(d, db());
    }
    qint64 saved(OrderDraft &d)
    {
        const PostingOutcome o = save(d);
        EXPECT_TRUE(o.done) << MsgBox::LastText().toStdString();
        return o.voucherId;
    }
    OrderDraft reopen(qint64 id)
    {
        std::optional<OrderDraft> d = ReadOrderForEdit(db(), id);
        EXPECT_TRUE(d.has_value());
        return d ? *d : OrderDraft{};
    }
    QVariant value(const QString &sql, const QVariantList &p = {}) { return db().scalar(sql, p); }
    double postedTax(qint64 id)
    {
        return -value("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE VoucherID = ? AND AccountID IN (901, 902, 903)", {id})
                    .toDouble();
    }
    QString storedLine(qint64 id)
    {
        QSqlQuery q = db().query("SELECT Qty, SelectedPrice, BasicAmount, DiscountAmt, TaxableAmt, TaxAmount, SGSTAmount, "
                                 "CGSTAmount, IGSTAmount, Subtotal FROM Inventory WHERE VoucherID = ? ORDER BY TransactionID",
                                 {id});
        QStringList lines;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 10; ++i)
                cells << PlainNumber(q.value(i).toDouble());
            lines << cells.join(QLatin1Char('/'));
        }
        return lines.join(QLatin1Char('|'));
    }
};

// Two trousers at 900 reopened, the line taken up and its quantity made 3
// by every way the screen lets it be left: the basic amount, the discount
// by rate, the taxable value and the tax come along, and so does the save.
TEST_F(OrderLineRules, AChangedQuantityBringsTheBasicAmountAlongOnEveryPath)
{
    const struct {
        const char *name;
        std::function<void(OrderDraft &)> change;  // after the line is taken up
        const char *stored;
    } cases[] = {
        // Typed in the box and left by a click in the Amount box: no step
        // of the price ran, only the tax as the price box lost the focus.
        {"quantity left without a step", [this](OrderDraft &o) { o.entry.qty = "3"; CalculateTax(o, &db()); },
         "3/900/2700/0/2700/135/67.5/67.5/0/2835"},
        {"quantity typed", [this](OrderDraft &o) { o.entry.qty = "3"; OnQtyChanged(o, &db()); },
         "3/900/2700/0/2700/135/67.5/67.5/0/2835"},
        {"quantity after a discount by rate", [this](OrderDraft &o) {
             o.entry.discountRate = "10";
             OnDiscountRateChanged(o, &db());
             o.entry.qty = "3";
         },
         "3/900/2700/270/2430/121.5/60.75/60.75/0/2551.5"},
        {"price left without a step", [](OrderDraft &o) { o.entry.selectedPrice = "1000.00"; },
         "2/1000/2000/0/2000/100/50/50/0/2100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft d = begin("D Kumar");
        addLine(d, "Trouser", "2");
        ASSERT_EQ(d.lines[0][kBasicAmt], "1800.00");
        const qint64 id = saved(d);
        ASSERT_EQ(storedLine(id).toStdString(), "2/900/1800/0/1800/90/45/45/0/1890");
        OrderDraft o = reopen(id);
        ReopenLine(o, 0);
        c.change(o);
        ASSERT_EQ(AddValue(o, db()), QString());
        o.vehicleNo = "MH12";
        saved(o);
        EXPECT_EQ(storedLine(id).toStdString(), c.stored);
        EXPECT_DOUBLE_EQ(value("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?", {id}).toDouble(),
                         RoundRupee(Val(QString::fromLatin1(c.stored).section('/', 9, 9))));
    }
}

TEST_F(OrderLineRules, ABasicTypedAgainstQuantityAndPriceIsRefusedAndOneWithoutAPriceStays)
{
    OrderDraft d = begin("D Kumar");
    draftLine(d, "Trouser", "2");
    d.entry.basicAmount = "1500";
    OnBasicAmountChanged(d, &db());
    EXPECT_TRUE(TypedBasicContradicts(d.entry));
    EXPECT_EQ(AddValue(d, db()), "The Basic Amt. 1500.00 is not Qty 2 x Price 900.00 = 1800.00.\n"
                                 "Correct the quantity or the price, or empty the price to type the amount by hand.");
    EXPECT_TRUE(d.lines.empty());
    EXPECT_EQ(d.entry.basicAmount, "1500") << "the boxes are kept";
    // A changed quantity works the basic out again.
    d.entry.qty = "1";
    OnQtyChanged(d, &db());
    EXPECT_FALSE(TypedBasicContradicts(d.entry));
    EXPECT_EQ(d.entry.basicAmount, "900.00");

    // No price: the basic amount is the user's, and a quantity typed after
    // it leaves it.
    d.entry.selectedPrice.clear();
    d.entry.basicAmount = "500";
    OnBasicAmountChanged(d, &db());
    d.entry.qty = "2";
    OnQtyChanged(d, &db());
    EXPECT_EQ(d.entry.basicAmount, "500");
    ASSERT_EQ(AddValue(d, db()), QString());
    EXPECT_EQ(d.lines[0][kBasicAmt], "500.00");
    EXPECT_EQ(d.lines[0][kTax], "25.00");
    saved(d);
}

// No figure of the line is worked out from a text the box refuses, typed
// after a figure that was one or pasted whole: the boxes it feeds show
// nothing, never the figures of the text before nor of part of it. Add Line
// refuses the same texts, a price by the one rule of prices.
TEST_F(OrderLineRules, NoFigureIsWorkedOutFromARefusedTextAndAddLineRefusesIt)
{
    const struct {
        const char *price, *refusal;
    } cases[] = {
        {"1,2,00", "Price: \"1,2,00\" is not an amount. Type it in figures, such as 1200.50."},
        {"-50", "Price can't be less than zero."},
        {"0.005", "Price: \"0.005\" has more than 2 figures after the point. Type the amount in rupees and paise, such as 1200.50."},
        {"1e3", "Price: \"1e3\" is not an amount. Type it in figures, such as 1200.50."},
    };
    for (const auto &c : cases) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(std::string(c.price) + (pasted ? " pasted" : " typed"));
            OrderDraft d = begin("D Kumar");
            draftLine(d, "Trouser", "2.5", pasted ? QString() : QStringLiteral("1"));
            if (!pasted)
                ASSERT_EQ(d.entry.subtotal, "2.62");
            d.entry.selectedPrice = QLatin1String(c.price);
            OnPriceChanged(d, &db());
            for (const QString *box : {&d.entry.basicAmount, &d.entry.taxableAmt, &d.entry.taxAmt, &d.entry.sgstAmt,
                                       &d.entry.cgstAmt, &d.entry.subtotal})
                EXPECT_EQ(*box, QString());
            // Leaving the box taxes the line again: still nothing.
            RetaxEntry(d, &db());
            EXPECT_EQ(d.entry.subtotal, QString());
            EXPECT_EQ(d.entry.taxAmt, QString());
            // A basic typed while the price stands refused stays as typed,
            // and so does a discount amount typed while the discount rate
            // stands refused; still no amount is worked.
            d.entry.basicAmount = QStringLiteral("3.00");
            OnBasicAmountChanged(d, &db());
            EXPECT_EQ(d.entry.basicAmount, QStringLiteral("3.00"));
            EXPECT_EQ(d.entry.subtotal, QString());
            d.entry.discountRate = QStringLiteral("-50");
            OnDiscountRateChanged(d, &db());
            EXPECT_EQ(d.entry.discountAmt, QString());
            d.entry.discountAmt = QStringLiteral("1.50");
            OnDiscountAmtChanged(d, &db());
            EXPECT_EQ(d.entry.discountAmt, QStringLiteral("1.50"));
            EXPECT_EQ(d.entry.basicAmount, QStringLiteral("3.00"));
            EXPECT_EQ(d.entry.subtotal, QString());
            d.entry.discountRate.clear();
            EXPECT_EQ(AddValue(d, db()), QLatin1String(c.refusal));
            EXPECT_TRUE(d.lines.empty());
        }
    }
    // A quantity that is no amount after a price: the same.
    OrderDraft d = begin("D Kumar");
    draftLine(d, "Trouser", "2", "100");
    d.entry.qty = "1,2,00";
    OnQtyChanged(d, &db());
    EXPECT_EQ(d.entry.basicAmount, QString());
    EXPECT_EQ(d.entry.subtotal, QString());
    d.entry.qty = "1,200";
    OnQtyChanged(d, &db());
    EXPECT_EQ(d.entry.basicAmount, "120000.00");
    ASSERT_EQ(AddValue(d, db()), QString());
}

// No figure of a line goes below zero, nor its discount past its basic
// amount: a minus in Qty, Basic Amt, Dis Amt. or a typed Tax Amt, or a
// discount of more than the basic, leaves the line's amount empty (never a
// line below zero) and Add refuses it in the box's words; a discount of the
// whole basic is taken.
TEST_F(OrderLineRules, ALineNeverGoesBelowZeroNorItsDiscountPastItsBasic)
{
    const struct {
        const char *name;
        QString LineEntry::*box;
        const char *text;
        void (*step)(OrderDraft &, const Db *);
        QString refusal;  // empty: taken
    } cases[] = {
        {"a quantity below zero", &LineEntry::qty, "-2", &OnQtyChanged, AmountText::BelowZeroMessage("Qty")},
        {"a basic below zero", &LineEntry::basicAmount, "-100", &OnBasicAmountChanged,
         AmountText::BelowZeroMessage("Basic Amt")},
        {"a discount below zero", &LineEntry::discountAmt, "-10", &OnDiscountAmtChanged,
         AmountText::BelowZeroMessage("Dis Amt.")},
        {"a discount past the basic", &LineEntry::discountAmt, "1800.01", &OnDiscountAmtChanged,
         "Dis Amt. can't be more than the Basic Amt (1800.00)."},
        {"a tax typed below zero", &LineEntry::taxAmt, "-5", &OnTaxAmtChanged, AmountText::BelowZeroMessage("Tax Amt")},
        {"the whole basic off", &LineEntry::discountAmt, "1,800", &OnDiscountAmtChanged, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Under a series taking typed tax, so that a tax typed stays typed.
        OrderDraft d = begin("D Kumar", QStringLiteral("Manual"));
        draftLine(d, "Trouser", "2", "900");
        ASSERT_EQ(d.entry.basicAmount, "1800.00");
        if (c.box == &LineEntry::basicAmount) {
            d.entry.selectedPrice.clear();  // a basic typed by hand
            d.entry.qty.clear();
        }
        d.entry.*c.box = QLatin1String(c.text);
        c.step(d, &db());
        RetaxEntry(d, &db());
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(d.entry.subtotal, "0.00");
            ASSERT_EQ(AddValue(d, db()), QString());
            ASSERT_EQ(d.lines.size(), 1u);
            EXPECT_EQ(d.lines[0][kAmount], "0.00");
            continue;
        }
        EXPECT_EQ(d.entry.subtotal, QString());
        EXPECT_EQ(AddValue(d, db()), c.refusal);
        EXPECT_TRUE(d.lines.empty());
    }
}

// A line whose stored figures contradict each other is refused by the save,
// naming the line; the books stay as they were.
TEST_F(OrderLineRules, TheSaveRefusesALineWhoseAmountContradictsItsQuantityAndPrice)
{
    const struct {
        const char *name;
        std::function<void(LineRow &)> change;
        const char *message;
    } cases[] = {
        {"basic of the old quantity", [](LineRow &r) { r[kQty] = "3"; },
         "Line 1 (Trouser, Tax 5 %) can't be saved: its basic amount is 1800.00 where 3 x 900 gives 2700.00."},
        {"taxable beside the discount", [](LineRow &r) { r[kDiscountAmt] = "100.00"; },
         "Line 1 (Trouser, Tax 5 %) can't be saved: its taxable value is 1800.00 where basic 1800.00 less discount "
         "100.00 gives 1700.00."},
        {"a discount past the basic", [](LineRow &r) { r[kDiscountAmt] = "2000.00"; r[kTaxableAmt] = "-200"; },
         "Line 1 (Trouser, Tax 5 %) can't be saved: its discount 2000.00 is more than its basic amount 1800.00."},
        {"a quantity below zero",
         [](LineRow &r) {
             r[kQty] = "-2";
             r[kBasicAmt] = "-1800.00";
             r[kTaxableAmt] = "-1800";
         },
         "Line 1 (Trouser, Tax 5 %) can't be saved: its quantity -2 is below zero."},
        {"as the rule gives", [](LineRow &) {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft d = begin("D Kumar");
        addLine(d, "Trouser", "2");
        c.change(d.lines[0]);
        const qint64 before = value("SELECT count(*) FROM Voucher").toLongLong();
        const PostingOutcome o = save(d);
        if (*c.message) {
            EXPECT_FALSE(o.done);
            EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.message));
            EXPECT_EQ(value("SELECT count(*) FROM Voucher").toLongLong(), before);
        } else {
            EXPECT_TRUE(o.done) << MsgBox::LastText().toStdString();
        }
    }
}

// A tax typed on a line of 100 at 5 %: kept and filed by the place of supply
// where the series takes typed tax, replaced where it computes the tax; the
// order saved, reopened and saved again unchanged.
TEST_F(OrderLineRules, ATaxTypedIsKeptWhereTheSeriesTakesOne)
{
    const struct {
        const char *series, *party, *typed;
        const char *tax, *sgst, *cgst, *igst;
    } cases[] = {
        {"Manual", "D Kumar", "5.50", "5.50", "2.75", "2.75", "0"},
        {"Manual", "C Mehta", "5.50", "5.50", "0", "0", "5.5"},
        {"Manual", "D Kumar", "", "5.00", "2.5", "2.5", "0"},  // nothing typed: the proposal
        {"Free", "C Mehta", "12", "12.00", "0", "0", "12"},
        {"Exempt", "D Kumar", "12", "12.00", "6", "6", "0"},
        {"Reverse", "C Mehta", "3", "3.00", "0", "0", "3"},
        {"Lower", "C Mehta", "2.5", "2.50", "0", "0", "2.5"},
        {"Free", "D Kumar", "", "0.00", "0", "0", "0"},
        {"Main", "D Kumar", "5.50", "5.00", "2.5", "2.5", "0"},  // the rule binds a type that computes
        {"Main", "C Mehta", "5.50", "5.00", "0", "0", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + c.party + " " + c.typed);
        OrderDraft d = begin(QString::fromLatin1(c.party), QString::fromLatin1(c.series));
        draftLine(d, "Collar", "1");
        if (*c.typed) {
            d.entry.taxAmt = QString::fromLatin1(c.typed);
            OnTaxAmtChanged(d, &db());
        }
        ASSERT_EQ(AddValue(d, db()), QString());
        const LineRow &r = d.lines[0];
        EXPECT_EQ(r[kTax], QString::fromLatin1(c.tax));
        EXPECT_EQ(r[kSGSTAmt] + "/" + r[kCGSTAmt] + "/" + r[kIGSTAmt],
                  QString::fromLatin1(c.sgst) + "/" + c.cgst + "/" + c.igst);
        EXPECT_EQ(Num(r[kAmount]), 100 + Num(r[kTax]));
        const qint64 id = saved(d);
        ASSERT_GT(id, 0);
        EXPECT_DOUBLE_EQ(postedTax(id), Num(c.tax));
        OrderDraft o = reopen(id);
        EXPECT_EQ(Num(o.lines[0][kTax]), Num(c.tax));
        o.vehicleNo = "DL1";
        EXPECT_TRUE(save(o).done) << MsgBox::LastText().toStdString();
        EXPECT_DOUBLE_EQ(postedTax(id), Num(c.tax));
    }
}

TEST_F(OrderLineRules, ATypedTaxMovesWithThePartyAndAMisfiledOneIsRefused)
{
    OrderDraft d = begin("D Kumar", "Manual");
    draftLine(d, "Collar", "1");
    d.entry.taxAmt = "5.50";
    OnTaxAmtChanged(d, &db());
    EXPECT_EQ(d.entry.subtotal, "105.50");
    ASSERT_EQ(AddValue(d, db()), QString());
    d.account = "C Mehta";
    ASSERT_TRUE(PickaccName(d, db()));
    EXPECT_EQ(d.lines[0][kTax], "5.50");
    EXPECT_EQ(d.lines[0][kIGSTAmt], "5.5");
    EXPECT_EQ(d.lines[0][kSGSTAmt], "0");
    EXPECT_EQ(LineRefusal(d), QString());
    // Taken up again, the line keeps its tax until an amount changes.
    ReopenLine(d, 0);
    CalculateTax(d, &db());
    EXPECT_EQ(d.entry.taxAmt, "5.50");
    d.entry.qty = "2";
    OnQtyChanged(d, &db());
    EXPECT_EQ(d.entry.taxAmt, "10.00") << "a new value: the tax is proposed again";
    ASSERT_EQ(AddValue(d, db()), QString());

    d.lines[0][kSGSTAmt] = "5";
    d.lines[0][kCGSTAmt] = "5";
    d.lines[0][kIGSTAmt] = "0";
    EXPECT_EQ(LineRefusal(d), "Line 1 (Collar, Tax 5 %) can't be saved: its tax 10.00 is split as SGST 5.00 + CGST 5.00 + "
                              "IGST 0.00 where the place of supply (Central) takes it as IGST.");
}

// An order saved under "Tax Manual" by an earlier release holds its typed tax
// with parts worked out from the rates, which do not add up to it. Reopened,
// its parts are split afresh from the typed tax and the order's own place of
// supply, shown so, and saved so; a line whose parts add up keeps them. A line
// given parts that contradict its tax is still refused, saying what does not
// add up.
TEST_F(OrderLineRules, AnOldTaxManualOrderSavesAgainWithItsTaxSplitAfresh)
{
    const struct {
        const char *party;
        const char *storedSgst, *storedCgst, *storedIgst;  // as the earlier release stored them
        const char *sgst, *cgst, *igst;                    // reopened and saved
    } cases[] = {
        {"D Kumar", "2.5", "2.5", "0", "2.75", "2.75", "0"},
        {"C Mehta", "0", "0", "5", "0", "0", "5.5"},
        {"D Kumar", "2.75", "2.75", "0", "2.75", "2.75", "0"},  // parts that add up are kept
        {"D Kumar", "3", "2.5", "0", "3", "2.5", "0"},          // kept too: another split of the same tax
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.party) + " " + c.storedSgst + "/" + c.storedCgst + "/" + c.storedIgst);
        OrderDraft d = begin(QString::fromLatin1(c.party), QStringLiteral("Manual"));
        draftLine(d, "Collar", "1");
        d.entry.taxAmt = QStringLiteral("5.50");
        OnTaxAmtChanged(d, &db());
        ASSERT_EQ(AddValue(d, db()), QString());
        const qint64 id = saved(d);
        ASSERT_GT(id, 0);
        db().exec("UPDATE Inventory SET SGSTAmount = ?, CGSTAmount = ?, IGSTAmount = ? WHERE VoucherID = ?",
                  {Num(c.storedSgst), Num(c.storedCgst), Num(c.storedIgst), id});
        OrderDraft o = reopen(id);
        ASSERT_EQ(o.lines.size(), 1u);
        EXPECT_EQ(Num(o.lines[0][kTax]), 5.5);
        EXPECT_EQ(o.lines[0][kSGSTAmt] + "/" + o.lines[0][kCGSTAmt] + "/" + o.lines[0][kIGSTAmt],
                  QString::fromLatin1(c.sgst) + "/" + c.cgst + "/" + c.igst);
        o.lines[0][kStatus] = QStringLiteral("Delivered");
        o.vehicleNo = "DL1";
        EXPECT_TRUE(save(o).done) << MsgBox::LastText().toStdString();
        EXPECT_EQ(storedLine(id).section(QLatin1Char('/'), 5, 8),
                  QStringLiteral("5.5/") + c.sgst + "/" + c.cgst + "/" + c.igst);
        EXPECT_DOUBLE_EQ(postedTax(id), 5.5);
    }
    // A line whose parts contradict its tax is refused, naming the sum.
    OrderDraft d = begin("D Kumar", "Manual");
    draftLine(d, "Collar", "1");
    d.entry.taxAmt = QStringLiteral("5.50");
    OnTaxAmtChanged(d, &db());
    ASSERT_EQ(AddValue(d, db()), QString());
    d.lines[0][kSGSTAmt] = "2.5";
    d.lines[0][kCGSTAmt] = "2.5";
    EXPECT_EQ(LineRefusal(d), "Line 1 (Collar, Tax 5 %) can't be saved: its tax is 5.50 but its parts SGST 2.50 + "
                              "CGST 2.50 + IGST 0.00 add up to 5.00.");
    const qint64 before = value("SELECT count(*) FROM Voucher").toLongLong();
    EXPECT_FALSE(save(d).done);
    EXPECT_EQ(value("SELECT count(*) FROM Voucher").toLongLong(), before);
}

// An order of a party whose state code changes afterwards: reopened, it keeps
// the place of supply it was made with and saves again with only the vehicle
// number changed; choosing another party moves the place, choosing its own
// party again brings it back; a new order takes the master's place.
TEST_F(OrderLineRules, AReopenedOrderKeepsThePlaceOfSupplyItWasMadeWith)
{
    OrderDraft d = begin("D Kumar");
    addLine(d, "Trouser", "2");
    const qint64 id = saved(d);
    db().exec("UPDATE Account SET OT23 = '27' WHERE AccountID = 2001");

    OrderDraft o = reopen(id);
    EXPECT_EQ(o.region, "Local");
    EXPECT_EQ(o.partyStateCode, "07");
    o.vehicleNo = "MH12AB1234";
    ASSERT_TRUE(save(o).done) << MsgBox::LastText().toStdString();
    EXPECT_EQ(value("SELECT VehicleNo FROM Voucher WHERE VoucherID = ?", {id}).toString(), "MH12AB1234");
    EXPECT_EQ(value("SELECT Region || '/' || StateCode FROM VAT WHERE VoucherID = ?", {id}).toString(), "Local/07");
    EXPECT_EQ(storedLine(id), "2/900/1800/0/1800/90/45/45/0/1890");

    o = reopen(id);
    o.account = "C Mehta";
    ASSERT_TRUE(PickaccName(o, db()));
    EXPECT_EQ(o.region, "Central");
    EXPECT_EQ(o.lines[0][kIGSTAmt], "90");
    o.account = "D Kumar";
    ASSERT_TRUE(PickaccName(o, db()));
    EXPECT_EQ(o.region, "Local") << "the order's own party: its place as made";
    EXPECT_EQ(o.lines[0][kSGSTAmt], "45");
    o.account = "C Mehta";
    ASSERT_TRUE(PickaccName(o, db()));
    ASSERT_TRUE(save(o).done) << MsgBox::LastText().toStdString();
    EXPECT_EQ(value("SELECT Region || '/' || StateCode FROM VAT WHERE VoucherID = ?", {id}).toString(), "Central/27");

    // An order whose tax rows are gone shows its place in its lines' split.
    OrderDraft e = begin("D Kumar");
    EXPECT_EQ(e.region, "Central") << "a new order: the master's place";
    db().exec("UPDATE Account SET OT23 = '07' WHERE AccountID = 2001");
    e = begin("D Kumar");
    addLine(e, "Trouser", "1");
    const qint64 old = saved(e);
    db().exec("UPDATE Account SET OT23 = '27' WHERE AccountID = 2001");
    db().exec("DELETE FROM VAT WHERE VoucherID = ?", {old});
    OrderDraft r = reopen(old);
    EXPECT_EQ(r.region, "Local");
    EXPECT_EQ(LineRefusal(r), QString());
}

TEST_F(OrderLineRules, ANumberTypedOverTheProposalStays)
{
    OrderDraft d = begin("D Kumar");
    ProposeNumbers(d, db());
    EXPECT_EQ(d.billNo, "S1");
    // Untouched, the proposal follows the series.
    d.saleTypeName = "Manual";
    GetSaleTypeID(d, db());
    ProposeNumbers(d, db());
    EXPECT_EQ(d.billNo, "M1");
    d.billNo = "ST-9";
    ProposeNumbers(d, db());
    EXPECT_EQ(d.billNo, "ST-9");
    d.vchNo = "40";  // through F3
    ProposeNumbers(d, db());
    EXPECT_EQ(d.vchNo, "40");
    EXPECT_EQ(d.billNo, "ST-9");
    d.billNo.clear();
    ProposeNumbers(d, db());
    EXPECT_EQ(d.billNo, "M40");
}

TEST_F(OrderLineRules, ANewOrderTakesTheDatesOfTheSeriesItShows)
{
    OrderDraft d = begin("D Kumar");
    EXPECT_EQ(ProposeMissingDates(d, db()), QString());
    EXPECT_EQ(d.deliveryDate.text, "17-06-2025");
    EXPECT_EQ(d.tryDate.text, "13-06-2025");

    OrderDraft typed = begin("D Kumar");
    typed.tryDate.text = "20-06-2025";
    typed.tryDate.set(QDate(2025, 6, 20));
    ProposeMissingDates(typed, db());
    EXPECT_EQ(typed.tryDate.text, "20-06-2025");
    EXPECT_EQ(typed.deliveryDate.text, "17-06-2025");

    OrderDraft old = begin("D Kumar");
    old.updating = true;
    ProposeMissingDates(old, db());
    EXPECT_TRUE(old.deliveryDate.text.isEmpty());
}

}  // namespace order_line_rules_test
