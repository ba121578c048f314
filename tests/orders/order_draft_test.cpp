// The order draft's rules with the screen's own figures: line tax by place of
// supply and taxation type, the roundings, net rates, totals with charges and
// the payment split, numbering and its duplicate message, the dates, the party
// look-ups, last rate and measurements, the clipboard paste, and the mends.

#include "common/AmountText.h"
#include "common/VoucherStore.h"
#include "common/Db.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "support/TestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtSql/QSqlQuery>

namespace order_draft_test {
using namespace Orders;

// The first row of fields is what goes into the draft, the second what its boxes must show
// afterwards. They stay text because the boxes hold text, so a difference such as "810" against
// "810.00" fails a case.
struct TaxCase {
    const char *name;
    const char *region, *taxation, *qty, *price, *discountRate, *sgst, *cgst, *igst, *roundEach, *typedTax;
    const char *basic, *discount, *taxable, *sgstAmt, *cgstAmt, *igstAmt, *tax, *amount;
};

// Works on the draft alone, without a database: the rates and the place of supply are typed
// straight in, and one call to OnPriceChanged has to fill every amount box.
TEST(OrderLineTax, TableOfPlacesTypesAndRoundings)
{
    // The first case runs 2 x 450 = 900.00, less 10% = 90.00, leaving 810. At 2.5% each half is
    // 20.25, so the tax is 40.50 and the amount 850.50. A Central line puts its tax in the IGST
    // box and leaves the two halves empty: 999 at 12% is 119.88.
    const TaxCase cases[] = {
        {"two at 450 less 10% local", "Local", "Taxable", "2", "450", "10", "2.5", "2.5", "5", "N", "",
         "900.00", "90.00", "810", "20.25", "20.25", "", "40.50", "850.50"},
        {"central 999 at 12", "Central", "Taxable", "1", "999", "", "6", "6", "12", "N", "",
         "999.00", "0.00", "999", "", "", "119.88", "119.88", "1118.88"},
        {"local 1000 at 2.5 + 2.5", "Local", "Taxable", "1", "1000", "", "2.5", "2.5", "5", "N", "",
         "1000.00", "0.00", "1000", "25.00", "25.00", "", "50.00", "1050.00"},
        {"2.5 on 999 rounds half away", "Local", "Inclusive", "1", "999", "", "2.5", "2.5", "5", "", "",
         "999.00", "0.00", "999", "24.98", "24.98", "", "49.96", "1048.96"},
        {"tax manual as taxable", "Local", "Tax Manual", "1", "1000", "", "2.5", "2.5", "5", "N", "",
         "1000.00", "0.00", "1000", "25.00", "25.00", "", "50.00", "1050.00"},
        {"each item rounded, 1050.40", "Local", "Taxable", "1", "1000", "", "2.52", "2.52", "5.04", "Y", "",
         "1000.00", "0.00", "1000", "25.20", "25.20", "", "50.40", "1050.00"},
        {"each item rounded, half to even down", "Local", "Taxable", "1", "100.5", "", "0", "0", "0", "Y", "",
         "100.50", "0.00", "100.5", "0.00", "0.00", "", "0.00", "100.00"},
        {"each item rounded, half to even up", "Local", "Taxable", "1", "101.5", "", "0", "0", "0", "Y", "",
         "101.50", "0.00", "101.5", "0.00", "0.00", "", "0.00", "102.00"},
        {"local other type keeps typed tax", "Local", "Exempt", "1", "100", "", "2.5", "2.5", "5", "N", "12",
         "100.00", "0.00", "100", "6.00", "6.00", "", "12", "112.00"},
        {"central other type keeps typed tax", "Central", "Exempt", "1", "100", "", "2.5", "2.5", "5", "N", "12",
         "100.00", "0.00", "100", "", "", "12.00", "12", "112.00"},
        {"local RCM splits by the rates", "Local", "RCM", "1", "100", "", "1", "3", "4", "N", "10.01",
         "100.00", "0.00", "100", "2.50", "7.51", "", "10.01", "110.01"},
        {"no party yet: no parts", "", "Taxable", "1", "100", "", "2.5", "2.5", "5", "N", "7",
         "100.00", "0.00", "100", "", "", "", "7", "107.00"},
        {"discount 10 on 999", "Local", "Taxable", "1", "999", "10", "0", "0", "0", "N", "",
         "999.00", "99.90", "899.1", "0.00", "0.00", "", "0.00", "899.10"},
    };
    // A draft starts afresh for each case, so a part box expected to be empty, such as IGST on a
    // local line, can't hold a figure left by the case before.
    for (const TaxCase &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft d;
        d.region = QString::fromUtf8(c.region);
        d.taxationType = QString::fromUtf8(c.taxation);
        d.roundEachItem = QString::fromUtf8(c.roundEach);
        d.entry.qty = QString::fromUtf8(c.qty);
        d.entry.discountRate = QString::fromUtf8(c.discountRate);
        d.entry.sgstPct = QString::fromUtf8(c.sgst);
        d.entry.cgstPct = QString::fromUtf8(c.cgst);
        d.entry.igstPct = QString::fromUtf8(c.igst);
        // The typed tax matters where the taxation type doesn't work one out. Local Exempt keeps
        // "12" as typed and splits it 6.00 and 6.00; local RCM at 1 and 3 splits 10.01 into 2.50
        // and 7.51. Without a region the typed 7 stays and no part is filled, even on a Taxable
        // line.
        d.entry.taxAmt = QString::fromUtf8(c.typedTax);
        // The price goes in last, just before its handler, because setting a field works nothing
        // out. The quantity, rates, region and rounding choice must already be in the draft when
        // OnPriceChanged reads them.
        d.entry.selectedPrice = QString::fromUtf8(c.price);
        OnPriceChanged(d);
        EXPECT_EQ(d.entry.basicAmount, QString::fromUtf8(c.basic));
        EXPECT_EQ(d.entry.discountAmt, QString::fromUtf8(c.discount));
        // The taxable amount drops trailing zeros ("810", "899.1"), while the basic and discount
        // amounts keep two decimals.
        EXPECT_EQ(d.entry.taxableAmt, QString::fromUtf8(c.taxable));
        EXPECT_EQ(d.entry.sgstAmt, QString::fromUtf8(c.sgstAmt));
        EXPECT_EQ(d.entry.cgstAmt, QString::fromUtf8(c.cgstAmt));
        EXPECT_EQ(d.entry.igstAmt, QString::fromUtf8(c.igstAmt));
        // The tax is the sum of the rounded halves. For 999 at 2.5% a half is 24.975, shown as
        // 24.98, so the tax is 49.96 and not the 49.95 that 5% of 999 would give.
        EXPECT_EQ(d.entry.taxAmt, QString::fromUtf8(c.tax));
        // With "Y" the amount alone goes to whole rupees and the tax boxes keep their paise:
        // 1050.40 becomes 1050.00 with the tax still 50.40. An exact half goes to the even rupee,
        // so 100.50 gives 100.00 and 101.50 gives 102.00.
        EXPECT_EQ(d.entry.subtotal, QString::fromUtf8(c.amount));
    }
}

// Starts from a basic amount already in its box, with no quantity or price, so the handler must
// build on that figure. 10% of 999.00 is 99.90, leaving 899.1; 2.5% of that is 22.4775, shown as
// 22.48, and 899.1 + 44.96 = 944.06.
TEST(OrderLineTax, DiscountRateChangeWritesAmountThenTax)
{
    OrderDraft d;
    d.region = QStringLiteral("Local");
    d.taxationType = QStringLiteral("Taxable");
    d.entry.basicAmount = QStringLiteral("999.00");
    d.entry.sgstPct = d.entry.cgstPct = QStringLiteral("2.5");
    d.entry.discountRate = QStringLiteral("10");
    OnDiscountRateChanged(d);
    EXPECT_EQ(d.entry.discountAmt, "99.90");
    EXPECT_EQ(d.entry.taxableAmt, "899.1");
    EXPECT_EQ(d.entry.sgstAmt, "22.48");
    EXPECT_EQ(d.entry.subtotal, "944.06");
}

// The net rate holds the tax, so the price is the net divided by 1 + rate / 100: 1120 / 1.12 =
// 1000.00 and 100 / 1.05 = 95.24. At a zero rate the two are the same.
TEST(OrderLineTax, NetRatesWorkBackThePrice)
{
    const struct {
        const char *net, *igst, *price;
    } cases[] = {{"1120", "12", "1000.00"}, {"100", "5", "95.24"}, {"500", "0", "500.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.net);
        OrderDraft d;
        d.region = QStringLiteral("Central");
        d.taxationType = QStringLiteral("Inclusive");
        d.entry.qty = QStringLiteral("1");
        d.entry.igstPct = QString::fromUtf8(c.igst);
        d.entry.netRate = QString::fromUtf8(c.net);
        // Raised beforehand so that the last expectation proves the call itself lowers the flag.
        d.entry.netRateShown = true;
        GetCalculateNetRate(d);
        EXPECT_EQ(d.entry.selectedPrice, QString::fromUtf8(c.price));
        EXPECT_FALSE(d.entry.netRateShown);
    }
}

// Builds a line for the totals tests without going through AddValue. Basic, taxable and final
// amount are one figure, so the row holds no tax, and the discount is only recorded beside it:
// lineWorth("810", "90.00", "2") still adds 810 to the net.
LineRow lineWorth(const char *amount, const char *discount = "0", const char *qty = "1")
{
    LineRow r;
    r[kE] = QStringLiteral("O");
    r[kQty] = QString::fromUtf8(qty);
    r[kBasicAmt] = QString::fromUtf8(amount);
    r[kDiscountAmt] = QString::fromUtf8(discount);
    r[kAmount] = QString::fromUtf8(amount);
    r[kTaxableAmt] = QString::fromUtf8(amount);
    return r;
}

// Fills just the sign and the amount. The name, rate and account stay unset, since the totals can
// be worked without them.
ChargeRow charge(const char *type, const char *amount)
{
    ChargeRow c;
    c[kType] = QString::fromUtf8(type);
    c[kChargeAmount] = QString::fromUtf8(amount);
    return c;
}

TEST(OrderTotals, BillRoundingChargesAndDiscounts)
{
    const struct {
        const char *name;
        std::vector<LineRow> lines;
        std::vector<ChargeRow> charges;
        const char *charges_, *net, *roundOff, *discount, *qty;
    } cases[] = {
        {"empty", {}, {}, "0.00", "0.00", "0.00", "0", "0"},
        {"850.50 down to even", {lineWorth("850.50")}, {}, "0.00", "850.00", "-0.50", "0", "1"},
        {"851.50 up to even", {lineWorth("851.50")}, {}, "0.00", "852.00", "0.50", "0", "1"},
        {"850.49", {lineWorth("850.49")}, {}, "0.00", "850.00", "-0.49", "0", "1"},
        {"charges + and -", {lineWorth("1000.00")}, {charge("+", "50"), charge("-", "20")}, "30.00", "1030.00",
         "0.00", "0", "1"},
        {"odd type subtracts, text amount 0", {lineWorth("1000.00")}, {charge("x", "20"), charge("+", "abc")},
         "-20.00", "980.00", "0.00", "0", "1"},
        {"discounts add up negative", {lineWorth("810", "90.00", "2"), lineWorth("90", "10.00", "0.5")}, {}, "0.00",
         "900.00", "0.00", "-100.00", "2.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft d;
        d.lines = c.lines;
        d.charges = c.charges;
        // The lines are totalled first and the charges after them; the net, the round-off and the
        // payment boxes are read when both calls are done. Code that changes lines or charges
        // directly, as here, has to make both calls itself.
        TotQtyAmt(d);
        Totalcharges(d);
        // Charges and discount are compared as numbers, so their text format is left open here.
        // The net, the round-off and the quantity must match as text.
        EXPECT_EQ(Num(d.totals.charges), Num(QString::fromUtf8(c.charges_)));
        EXPECT_EQ(d.totals.amount, QString::fromUtf8(c.net));
        EXPECT_EQ(d.totals.roundOff, QString::fromUtf8(c.roundOff));
        EXPECT_EQ(Num(d.totals.discount), Num(QString::fromUtf8(c.discount)));
        EXPECT_EQ(d.totals.qty, QString::fromUtf8(c.qty));
        // On a new order the whole net is put down as cash, written without trailing zeros, which
        // is why the balance is 0.00 in each case, the empty order included.
        EXPECT_EQ(d.payment.cash, PlainNumber(Num(d.totals.amount)));
        EXPECT_EQ(d.totals.balance, "0.00");
    }
}

// Follows one draft through a series of edits, so each step builds on the boxes left by the step
// before it.
TEST(OrderTotals, PaymentSplitFollowsTheNetOnANewOrderOnly)
{
    OrderDraft d;
    d.lines = {lineWorth("1500.00")};
    TotQtyAmt(d);
    Totalcharges(d);
    EXPECT_EQ(d.payment.cash, "1500");
    EXPECT_EQ(d.totals.receipt, "1500.00");
    EXPECT_EQ(d.totals.balance, "0.00");
    // A card amount doesn't lower the cash already proposed: 1500 cash and 500 card make a receipt
    // of 2000.00, and the balance is the net less the receipt, -500.00.
    d.payment.card = QStringLiteral("500");
    CalculateAllAmt(d);
    EXPECT_EQ(d.payment.cash, "1500");
    EXPECT_EQ(d.totals.receipt, "2000.00");
    EXPECT_EQ(d.totals.balance, "-500.00");
    // An empty box counts as nothing paid and is not refused. The 500 on the card remains, so
    // 1000.00 is still due.
    d.payment.cash.clear();
    CalculateAllAmt(d);
    EXPECT_EQ(d.totals.receipt, "500.00");
    EXPECT_EQ(d.totals.balance, "1000.00");
    // No receipt nor balance is worked from a box the save refuses (no
    // amount, never the number it begins with; below zero; finer than a
    // paisa): both show nothing until it is put right. Blanks around a
    // figure, no-break ones too, are none of it.
    for (const char *refused : {"12abc", "abc", "-50", "0.005", "1,2,00"}) {
        d.payment.cheque = QLatin1String(refused);
        CalculateAllAmt(d);
        EXPECT_EQ(d.totals.receipt, QString()) << refused;
        EXPECT_EQ(d.totals.balance, QString()) << refused;
    }
    // The cash box is still empty, so the receipt is 500 on the card plus this 12.
    d.payment.cheque = QString::fromUtf8("\u00a012");
    CalculateAllAmt(d);
    EXPECT_EQ(d.totals.receipt, "512.00");

    // A reopened order keeps its saved cash when lines change.
    d.updating = true;
    // The net still moves, from 1500.00 to 1600.00 with the added line; what must stay is the 300,
    // which would be lost if the cash were proposed afresh as on a new order.
    d.payment.cash = QStringLiteral("300");
    d.lines.push_back(lineWorth("100.00"));
    TotQtyAmt(d);
    Totalcharges(d);
    EXPECT_EQ(d.payment.cash, "300");
    EXPECT_EQ(d.totals.amount, "1600.00");
}

// Fixture for the rules that read the company database. Its helpers write master and voucher rows
// straight into the tables, so a test fixes the stored data without relying on the save code. The
// draft d belongs to the fixture object, and GoogleTest makes a new one for each test.
class OrderDraftDb : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base setup has to come first, because the statements below already use the company
        // database.
        CompanyTest::SetUp();
        // Replaces whatever year is stored, so the date rules work from 1 April 2025 to 31 March
        // 2026. BoundDates follows the insert to give d these limits; drafts that a test makes for
        // itself don't get them.
        db().exec(QStringLiteral("DELETE FROM FinancialYear"));
        db().exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        BoundDates(d, db());
    }
    const Db &db() { return gCompanyDb; }
    // Stores an item whose prices are distinct multiples of the sale price (purchase a half, basic
    // a quarter, MRP double), so a test can tell which column a price came from. Passing params
    // marks the item as measured and names its measurements. The short name is "S" and the item's
    // number.
    qint64 item(const QString &name, double sale, double igst = 5, std::initializer_list<QString> params = {})
    {
        // The slab takes the same number as its item, so items with equal rates still don't share
        // a row. The local halves are each half of the IGST rate.
        const qint64 id = db().NextIdMaxPlusOne(QStringLiteral("Items"), QStringLiteral("ItemID"));
        // Each item has its own slab; the rates come from the slab.
        db().exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage, "
                                 "AdditionalTaxPercentage) VALUES (?, ?, ?, ?, ?, 0)"),
                  {id, QStringLiteral("GST %1").arg(igst), igst, igst / 2, igst / 2});
        db().exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, SalePrice, PurchasePrice, BasicPrice, MRP, "
                                 "VatSlabID, VatSlabName, OpStock, ItemGroupID, ItemGroupName, SrNo, OM2) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 4, 3, 'Suits', ?, ?)"),
                  {id, name, sale, sale / 2, sale / 4, sale * 2, id, QStringLiteral("GST %1").arg(igst),
                   params.size() ? "Y" : "N",
                   QStringLiteral("S%1").arg(id)});
        int n = 1;
        // The measurements are numbered from 1 in the order given, which is the order the tests
        // expect in the entry grid.
        for (const QString &p : params)
            db().exec(QStringLiteral("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) VALUES (?, ?, ?, ?)"),
                      {id, name, n++, p});
        return id;
    }
    // The account opens with a balance of 100, which the ledger balance test counts on. Group 16
    // shows up in the party list; a test passes another group to see the account left out.
    qint64 party(const QString &name, const QString &state, const QString &gstin = {}, qint64 group = 16)
    {
        const qint64 id = db().NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
        db().exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, mobile, "
                                 "PartyType, OpBal1, Amount1, City) VALUES (?, ?, ?, ?, ?, '98200', 'Retail', 100, 0, 'Pune')"),
                  {id, name, group, state, gstin});
        return id;
    }
    // A null prefix is stored as NULL, so passing {} or QString() makes a sale type without any
    // prefix, while an empty but non-null string would be stored as text. Numbers are given in
    // order of insertion, and the numbering test relies on its two types being 1 and 2.
    qint64 saleType(const QString &name, const QString &prefix, const QString &taxation = QStringLiteral("Taxable"),
                    double deliveryDays = 0, double tryDays = 0, const QString &price = {})
    {
        const qint64 id = db().NextIdMaxPlusOne(QStringLiteral("SaleType"), QStringLiteral("SaleTypeID"));
        db().exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType, ON3, ON4, OT5) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {id, name, prefix.isNull() ? QVariant() : QVariant(prefix), taxation, deliveryDays, tryDays, price});
        return id;
    }
    // Stores an order voucher with a fixed party and a total of 1250.5, which the duplicate bill
    // message must repeat. Only the voucher row is written, with no lines or ledger entries.
    void order(qint64 id, qint64 vchNo, const QString &bill, qint64 saleTypeId = 1, const QString &date = "2025-05-02")
    {
        db().exec(QStringLiteral("INSERT INTO Voucher (VoucherID, VchNo, PurchaseBillNo, TransactionType, SubType, "
                                 "SaleTypeID, EntryDate, AccountName, TotalAmount) VALUES (?, ?, ?, 'Order', 'Target', ?, ?, "
                                 "'Ravi Kumar', 1250.5)"),
                  {id, vchNo, bill, saleTypeId, date});
    }
    OrderDraft d;
};

// Numbers come from the stored vouchers each time ProposeNumbers is called, so the test adds rows
// and changes the mode between calls and watches the proposal move.
TEST_F(OrderDraftDb, NumberingPerKindOrPerSaleTypeAndTheDuplicateMessage)
{
    saleType(QStringLiteral("Counter"), QStringLiteral("ORD/"));
    saleType(QStringLiteral("Bridal"), QString());
    d.numberingMode = GetVchNumber(db());
    d.saleTypeName = QStringLiteral("Counter");
    ProposeNumbers(d, db());
    EXPECT_EQ(d.vchNo, "1");
    EXPECT_EQ(d.billNo, "ORD/1");
    EXPECT_EQ(VoucherStore::NextVoucherId(db()), 1);

    order(1, 5, QStringLiteral("ORD/5"), 1);
    // A sale with a higher number and a higher id tells the two counters apart: the order number
    // skips it and goes from 5 to 6, while the voucher id is shared by all kinds and goes to 10.
    db().exec(QStringLiteral("INSERT INTO Voucher (VoucherID, VchNo, TransactionType) VALUES (9, 40, 'Sale')"));
    ProposeNumbers(d, db());
    EXPECT_EQ(d.vchNo, "6");
    EXPECT_EQ(VoucherStore::NextVoucherId(db()), 10);

    // TypeWise counts each sale type alone; the type in the box is looked up first.
    db().exec(QStringLiteral("UPDATE VoucherNumbering SET Sale = 'TypeWise'"));
    d.numberingMode = GetVchNumber(db());
    // The id is cleared so that ProposeNumbers has to find it from the name. No order is stored
    // for this type, so its own count starts at 1 although order 5 exists under the other.
    d.saleTypeName = QStringLiteral("Bridal");
    d.saleTypeId.clear();
    ProposeNumbers(d, db());
    EXPECT_EQ(d.saleTypeId, "2");
    EXPECT_EQ(d.vchNo, "1");
    EXPECT_EQ(d.billNo, "1");  // no prefix
    d.numberingMode = QStringLiteral("typewise");  // other case: across the kind
    ProposeNumbers(d, db());
    EXPECT_EQ(d.vchNo, "6");

    // Written in lower case to show that the comparison ignores case: it still meets the stored
    // ORD/5.
    d.billNo = QStringLiteral("ord/5");
    const QString msg = AlreadyBillNo(d, db());
    EXPECT_EQ(msg, QStringLiteral("Same Bill No. has been already issued to\rDt.= 02-05-25\rParty Name :- Ravi Kumar\r"
                                  "Bill Amt. : 1250.5"));
    // The last argument is the voucher to leave out. Without it an order being edited would be
    // reported as a duplicate of itself.
    EXPECT_TRUE(AlreadyBillNo(d, db(), 1).isEmpty()) << "the order's own number";
    d.billNo = QStringLiteral("ORD/6");
    EXPECT_TRUE(AlreadyBillNo(d, db()).isEmpty());

    // Once the draft is an update its bill number is left alone, or reopening an order would
    // renumber it.
    d.updating = true;
    d.billNo = QStringLiteral("kept");
    ProposeNumbers(d, db());
    EXPECT_EQ(d.billNo, "kept");
}

// A missing year is taken from the financial year, so 15-6 falls in 2025 and 5-2 in 2026. A lone
// day takes its month and year from today, so "7" becomes 07-02-2026 although the order date is in
// May.
TEST_F(OrderDraftDb, TypedOrderDates)
{
    d.date.set(QDate(2025, 5, 1));
    // Today is passed in, so the result doesn't depend on the day the test runs.
    const QDate today(2026, 2, 10);
    const struct {
        const char *typed, *shown, *message;
    } cases[] = {
        {"15-6", "15-06-2025", ""},   {"5-2", "05-02-2026", ""},     {"1.4", "01-04-2025", ""},
        {"31-3", "31-03-2026", ""},   {"7", "07-02-2026", ""},       {"45-13", "45-13", "Date not valid!!!"},
        {"15-06-2020", "15-06-2025", ""},  // outside the year: the previous order date's year
        {"15-03-2027", "15-03-2027", "Date not valid!!!"},  // still outside: refused, box and picker agree
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The previous date is set again for each case, because an accepted date replaces it and
        // it supplies the year for a date outside the financial year. For 15-03-2027 that gives
        // 15-03-2025, still before 1 April 2025, so the date is refused.
        d.date.set(QDate(2025, 5, 1));
        d.date.text = QString::fromUtf8(c.typed);
        EXPECT_EQ(CompleteOrderDate(d, today), QString::fromUtf8(c.message));
        EXPECT_EQ(d.date.text, QString::fromUtf8(c.shown));
        // An empty message means the date was accepted, and the stored value must then agree with
        // the text. After a refusal the value is still the earlier date and the text stays as
        // typed for the user to correct.
        if (!*c.message)
            EXPECT_EQ(FormatDMY(d.date.value), d.date.text);
        else
            EXPECT_EQ(d.date.value, QDate(2025, 5, 1));
    }
}

TEST_F(OrderDraftDb, DeliveryAndTryDatesKeepATypedYearAndFollowTheOrderDate)
{
    d.date.set(QDate(2025, 12, 20));
    const struct {
        const char *typed, *shown;
    } cases[] = {{"05-01", "05-01-2026"}, {"25.12", "25-12-2025"}, {"05-01-2026", "05-01-2026"},
                 {"05-01-2025", "05-01-2025"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        d.deliveryDate.text = QString::fromUtf8(c.typed);
        EXPECT_TRUE(CompleteFollowingDate(d, d.deliveryDate).isEmpty());
        EXPECT_EQ(d.deliveryDate.text, QString::fromUtf8(c.shown));
    }
    // The 31st of February is no date in any year, so it is refused. An empty box is accepted,
    // since these dates are optional.
    d.tryDate.text = QStringLiteral("31-02");
    EXPECT_EQ(CompleteFollowingDate(d, d.tryDate), "Date not valid!!!");
    d.tryDate.text.clear();
    EXPECT_TRUE(CompleteFollowingDate(d, d.tryDate).isEmpty());
}

// The sale type's day counts are added to the order date: 10 June plus 7 gives the 17th for
// delivery, plus 3 the 13th for the try.
TEST_F(OrderDraftDb, DefaultDatesFromTheSaleType)
{
    saleType(QStringLiteral("Stitching"), {}, QStringLiteral("Taxable"), 7, 3);
    saleType(QStringLiteral("TryOnly"), {}, QStringLiteral("Taxable"), 0, 3);
    d.saleTypeName = QStringLiteral("Stitching");
    d.date.set(QDate(2025, 6, 10));
    EXPECT_TRUE(GetDelievryDays(d, db()).isEmpty());
    EXPECT_EQ(d.deliveryDate.text, "17-06-2025");
    EXPECT_EQ(d.tryDate.text, "13-06-2025");

    // A sale type with no delivery days proposes no delivery date, so what is already in that box
    // must survive.
    d.saleTypeName = QStringLiteral("TryOnly");
    d.deliveryDate.text = QStringLiteral("typed");
    EXPECT_TRUE(GetDelievryDays(d, db()).isEmpty());
    EXPECT_EQ(d.deliveryDate.text, "typed");

    d.saleTypeName = QStringLiteral("Stitching");
    // Seven days after 28 March 2026 is 4 April, past the end of the year. Neither box is changed,
    // although the try date of 31 March would still fit: both dates are written or none.
    d.date.set(QDate(2026, 3, 28));
    d.deliveryDate.text = d.tryDate.text = QStringLiteral("kept");
    EXPECT_TRUE(GetDelievryDays(d, db()).startsWith("Error "));
    EXPECT_EQ(d.deliveryDate.text, "kept");
    EXPECT_EQ(d.tryDate.text, "kept");
}

// The stored order is older than the stored sale, which separates the policies: the largest date
// looks at every kind of voucher, the last voucher date at orders alone. A policy text that isn't
// recognised leaves the box as it is.
TEST_F(OrderDraftDb, DefaultOrderDateByOption)
{
    order(1, 1, QStringLiteral("1"), 1, QStringLiteral("2025-07-01"));
    db().exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (2, 'Sale', '2025-08-09')"));
    const struct {
        const char *policy, *shown;
    } cases[] = {{"Show Max Date", "09-08-2025"}, {"Show Last Voucher Date", "01-07-2025"},
                 {"Show Current Date", "03-03-2026"}, {"Other", "unchanged"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.policy);
        // An UPDATE, so it relies on the options row being there already; the policy is read again
        // on each call to ProposeOrderDate.
        db().exec(QStringLiteral("UPDATE Options SET OT15 = ?"), {QString::fromUtf8(c.policy)});
        d.date.text = QStringLiteral("unchanged");
        ProposeOrderDate(d, db(), QDate(2026, 3, 3));
        EXPECT_EQ(d.date.text, QString::fromUtf8(c.shown));
    }
}

// The place of supply compares the party's state with the company's as numbers, so "7" and "07"
// are both Local. A party without a state counts as Local too, and one without a GSTIN is shown as
// unregistered with its input tax credit set to N.
TEST_F(OrderDraftDb, PlaceOfSupplyAndPartyLabels)
{
    gCompanyStateCode = QStringLiteral("07");
    party(QStringLiteral("Delhi Numeric"), QStringLiteral("7"), QStringLiteral("07ABCDE1234F1Z5"));
    party(QStringLiteral("Mumbai Party"), QStringLiteral("27"));
    party(QStringLiteral("No State"), QString());
    const struct {
        const char *name, *region, *itc, *gst;
    } cases[] = {{"delhi numeric", "Local", "Y", "GST No.: 07ABCDE1234F1Z5"},
                 {"Mumbai Party", "Central", "N", "GST No.:  UNREGISTER  "},
                 {"No State", "Local", "N", "GST No.:  UNREGISTER  "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        d.account = QString::fromUtf8(c.name);
        // Look-up ignores case, so "delhi numeric" finds its account. The test stops here on
        // failure, because the labels below would still describe the party before.
        ASSERT_TRUE(PickaccName(d, db()));
        EXPECT_EQ(d.region, QString::fromUtf8(c.region));
        EXPECT_EQ(d.inputTaxCredit, QString::fromUtf8(c.itc));
        EXPECT_EQ(d.gstLabel, QString::fromUtf8(c.gst));
        EXPECT_EQ(d.mobileLabel, "Mobile : 98200");
    }
    EXPECT_EQ(d.account, "No State");
    // A name that names no account clears the party, so nothing is posted
    // to the party looked up before.
    d.account = QStringLiteral("Nobody");
    EXPECT_FALSE(GETAccountID(d, db()));
    EXPECT_TRUE(d.accountId.isEmpty());
    EXPECT_TRUE(d.region.isEmpty());
    EXPECT_TRUE(d.partyType.isEmpty());
}

// The opening 100 plus 500 less 50 gives 550.00 Dr. Once voucher 1 is the order on screen its 500
// is left out and 50.00 remains, so an order being edited isn't counted against its own party.
TEST_F(OrderDraftDb, BalanceLeavesOutTheOrderOnScreenAndListFiltersGroups)
{
    const qint64 id = party(QStringLiteral("Ravi Kumar"), QStringLiteral("27"));
    party(QStringLiteral("Ravi Bank"), QStringLiteral("27"), {}, 12);
    db().exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, Amount1, EntryDate) VALUES (1, ?, 500, '2025-05-01'), "
                             "(2, ?, -50, '2025-05-02')"),
              {id, id});
    d.account = QStringLiteral("Ravi Kumar");
    PickaccName(d, db());
    GetBalance(d, db());
    EXPECT_EQ(d.balanceLabel, "Balance : 550.00 Dr.");
    d.voucherId = QStringLiteral("1");
    GetBalance(d, db());
    EXPECT_EQ(d.balanceLabel, "Balance : 50.00 Dr.");

    // "Ravi Bank" begins with the same text but is in group 12, which the list leaves out, so one
    // hit remains.
    const auto hits = AccountLoad(db(), QStringLiteral("ravi"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name, "Ravi Kumar");
    // The list takes its balance from the account's Amount1 and not from the ledger, hence 0.00
    // here although GetBalance has just shown 50.00. Zero is written with Cr., as is a negative
    // figure such as the -12.5 below.
    EXPECT_EQ(hits[0].balance, "0.00 Cr.");
    EXPECT_TRUE(AccountLoad(db(), QStringLiteral("r%")).empty()) << "typed wildcards are literal";

    // The details strip reads the hit's hidden columns.
    db().exec(QStringLiteral("UPDATE Account SET Address = '4 Mill Rd', Address2 = NULL, phone = '2211', ITPAN = 'ABCDE1234F', "
                             "OT22 = '9999', OT21 = '27ABCDE1234F1Z5', Amount1 = -12.5 WHERE AccountID = ?"),
              {id});
    const AccountHit h = AccountLoad(db(), QStringLiteral("Ravi K")).at(0);
    EXPECT_EQ(h.address, "4 Mill Rd");
    // Address2 was stored as NULL and has to arrive as empty text.
    EXPECT_EQ(h.address2, "");
    EXPECT_EQ(h.phone, "2211");
    EXPECT_EQ(h.pan, "ABCDE1234F");
    EXPECT_EQ(h.adhar, "9999");
    EXPECT_EQ(h.stateCode, "27");
    EXPECT_EQ(h.gstin, "27ABCDE1234F1Z5");
    EXPECT_EQ(h.balance, "12.50 Cr.");
    EXPECT_EQ(h.amount1, -12.5);
}

// The order's number boxes are the shared amount box: a key passes when the
// box's text with it may still become an amount. A grouping comma is taken
// where it may still group the figures ("1,50,000"); one that can group
// nothing ("1234,") is refused.
TEST(OrderScreen, AmountBoxesTakeOnlyWhatKeepsANumber)
{
    // The last column is the answer for the box's text with the key added at its end. "1,50" could
    // still grow into 1,50,000 but takes no decimal point, since its last group is unfinished;
    // "1,5000" can no longer be grouped and is refused.
    const struct {
        const char *box, *typed;
        bool passes;
    } cases[] = {{"", "1", true},     {"12", "a", false},   {"12", ".", true},  {"12.", "5", true},
                 {"12.5", ".", false}, {"", "-", true},     {"-", "5", true},   {"", ".", true},
                 {"12", "-", false},  {"12", "e", false},   {"1", "2", true},   {"abc", "1", false},
                 {"1", ",", true},    {"1,5", "0", true},   {"1,500", "0", false}, {"1234", ",", false},
                 {"1,50", ".", false}};
    for (const auto &c : cases)
        EXPECT_EQ(AmountText::MayBecomeAmount(QString::fromUtf8(c.box) + QString::fromUtf8(c.typed)), c.passes)
            << c.box << " + " << c.typed;
}

// One long run over a single draft: the picked item, its grid and the party carry over from step
// to step, so a new step has to be put where the state it needs is in place.
TEST_F(OrderDraftDb, LastRateLastMeasurementsAndPaste)
{
    const qint64 shirt = item(QStringLiteral("Shirt"), 450, 5, {QStringLiteral("Length"), QStringLiteral("Chest"),
                                                                 QStringLiteral("Sleeve")});
    const qint64 ravi = party(QStringLiteral("Ravi Kumar"), QStringLiteral("27"));
    // The later of the party's two orders supplies the last rate, 425.50; the sale at 999 is newer
    // still but isn't an order. For the stock, the opening 4 with RDFRate figures of -1, -2 and 0
    // comes to 1.00.
    db().exec(QStringLiteral("INSERT INTO Inventory (VoucherID, TransactionType, PartyID, ItemID, SelectedPrice, RDFRate) "
                             "VALUES (1, 'Order', ?, ?, 400, -1), (2, 'Order', ?, ?, 425.5, -2), (3, 'Sale', ?, ?, 999, 0)"),
              {ravi, shirt, ravi, shirt, ravi, shirt});
    // Length is stored twice, so the row with the later date must win with both its value and its
    // style. Sleeve has no row and has to stay empty.
    db().exec(QStringLiteral("INSERT INTO Transaction1 (AccountID, ItemId, OT1, OT2, OT3, EntryDate) VALUES "
                             "(?, ?, 'Length', '30', 'slim', '2025-05-01'), (?, ?, 'Length', '31', 'loose', '2025-06-01'), "
                             "(?, ?, 'Chest', '40', '', '2025-05-01')"),
              {ravi, shirt, ravi, shirt, ravi, shirt});
    d.account = QStringLiteral("Ravi Kumar");
    PickaccName(d, db());
    d.entry.itemName = QStringLiteral("sh");
    ASSERT_TRUE(PickItem(d, db()));
    EXPECT_EQ(d.entry.itemName, "Shirt") << "the first item whose name begins with the text";
    EXPECT_EQ(d.entry.sgstPct, "2.5");
    EXPECT_TRUE(d.entry.measured);
    EXPECT_EQ(d.entry.lastRate, "Last Rate. = 425.50");
    EXPECT_EQ(d.entry.pts, "Sale Price.= 450");
    EXPECT_EQ(d.entry.vat, " Tax = 5 % ");
    EXPECT_EQ(d.entry.group, "Group.: Suits");
    EXPECT_EQ(d.entry.measurement, "Measurement : Y");
    EXPECT_EQ(d.entry.available, "Stock : 1.00");
    EXPECT_EQ(d.entry.selectedPrice, "450.00");
    ASSERT_EQ(d.entry.grid.size(), 3u);
    // The draft remembers whose measurements the grid holds. That lets a second pick of the same
    // item keep the typed values, while another item gets a grid of its own.
    EXPECT_EQ(d.measurementItemId, shirt);
    GetLastMeasurementRecord(d, db());
    EXPECT_EQ(d.entry.grid[0].value, "31");
    EXPECT_EQ(d.entry.grid[0].style, "loose");
    EXPECT_EQ(d.entry.grid[1].value, "40");
    EXPECT_TRUE(d.entry.grid[2].value.isEmpty());

    // Picking the same item again keeps the grid and its values.
    d.entry.grid[2].value = QStringLiteral("typed");
    ASSERT_TRUE(PickItem(d, db()));
    EXPECT_EQ(d.entry.grid[2].value, "typed");
    // Emptied again, because the paste below has two lines for three rows and the third is then
    // expected to be empty.
    d.entry.grid[2].value.clear();

    // The list finds names and short names by their beginning, wildcards literal.
    item(QStringLiteral("Shawl"), 300);
    // The names come back in alphabetical order, so Shawl stands before Shirt although it was
    // stored later.
    const auto byName = LoadItem(db(), QStringLiteral("SH"));
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName[0].name, "Shawl");
    EXPECT_EQ(byName[1].slab, "GST 5");
    const auto byShort = LoadItem(db(), QStringLiteral("s%1").arg(shirt));
    ASSERT_EQ(byShort.size(), 1u);
    EXPECT_EQ(byShort[0].name, "Shirt");
    // In an SQL LIKE pattern an underscore stands for any one character, so taken as a pattern
    // "S_" would find both items.
    EXPECT_TRUE(LoadItem(db(), QStringLiteral("S_")).empty());
    OrderDraft none;
    none.entry.itemName = QStringLiteral("Zz");
    EXPECT_FALSE(PickItem(none, db()));

    PasteMeasurements(d, QStringLiteral("32\r\n41\n"));
    EXPECT_EQ(d.entry.grid[0].value, "32");
    EXPECT_EQ(d.entry.grid[1].value, "41");
    EXPECT_TRUE(d.entry.grid[2].value.isEmpty());
    // A carriage return, a line feed or the two together is one line break. Two returns in a row
    // leave an empty entry, which keeps the values after it on their own rows, and a break at the
    // very end adds none.
    EXPECT_EQ(SplitClipboard(QStringLiteral("a\r\rb\nc\r")), (QStringList{"a", "", "b", "c"}));
    EXPECT_EQ(SplitClipboard(QString()), QStringList{});
}

// The selection text picks the price column. "Cutting Price" reads the basic price and "Stiching
// Price" the MRP, and the spellings must stay as they are because they are matched as text. No
// selection means the sale price.
TEST_F(OrderDraftDb, PriceBySaleTypeSelection)
{
    item(QStringLiteral("Kurta"), 1000, 12);  // sale 1000, purchase 500, cutting 250, stitching 2000
    const struct {
        const char *selection, *price;
    } cases[] = {{"", "1000.00"},           {"Sale Price", "1000.00"}, {"SalePrice", "1000.00"},
                 {"MRP", "2000.00"},        {"Stiching Price", "2000.00"}, {"Purchase Price", "500.00"},
                 {"PurchasePrice", "500.00"}, {"Cutting Price", "250.00"}, {"sale price ", "1000.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection);
        OrderDraft o;
        o.priceSelection = QString::fromUtf8(c.selection);
        o.entry.qty = QStringLiteral("1");
        o.entry.itemName = QStringLiteral("Kurta");
        ASSERT_TRUE(PickItem(o, db()));
        EXPECT_EQ(o.entry.selectedPrice, QString::fromUtf8(c.price));
    }
    // Inclusive: the stored price holds tax.
    OrderDraft o;
    // The stored 1000 becomes the net rate and the price is worked back from it: 1000 / 1.12 =
    // 892.86. No region is set here, so that step doesn't wait for a party.
    o.taxationType = QStringLiteral("Inclusive");
    o.entry.qty = QStringLiteral("1");
    o.entry.itemName = QStringLiteral("Kurta");
    saleType(QStringLiteral("Incl"), {}, QStringLiteral("Inclusive"));
    o.saleTypeName = QStringLiteral("Incl");
    ASSERT_TRUE(PickItem(o, db()));
    EXPECT_EQ(o.entry.netRate, "1000.00");
    EXPECT_EQ(o.entry.selectedPrice, "892.86");
}

// Without a sale type there is no taxation type to say how tax is charged, so a line whose item
// has a rate is refused. An item at 0% has nothing to charge and goes through.
TEST_F(OrderDraftDb, ATaxedLineWaitsForASeriesThatSaysHowTaxIsCharged)
{
    item(QStringLiteral("Shirt"), 800, 5);
    item(QStringLiteral("Button"), 10, 0);
    party(QStringLiteral("Ravi"), QStringLiteral("27"));
    struct Case {
        const char *name, *item, *series;
        bool added;
        const char *tax, *amount;
    };
    const Case cases[] = {
        {"taxed item, no series", "Shirt", "", false, "", ""},
        {"untaxed item, no series", "Button", "", true, "0.00", "20.00"},
        {"taxed item, taxable series", "Shirt", "Retail", true, "80.00", "1680.00"},
    };
    saleType(QStringLiteral("Retail"), {}, QStringLiteral("Taxable"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft o;
        o.account = QStringLiteral("Ravi");
        o.region = QStringLiteral("Local");
        o.saleTypeName = QString::fromLatin1(c.series);
        o.entry.itemName = QString::fromLatin1(c.item);
        o.entry.qty = QStringLiteral("2");
        ASSERT_TRUE(PickItem(o, db()));
        // The database is handed over because this draft has the name of its series but no
        // taxation type. With the Retail series 2 x 800 = 1600 is taxed at 5%, which makes 80.00
        // and 1680.00.
        CalculatAsBasicAmt(o, &db());
        const QString refusal = AddValue(o, db());
        if (!c.added) {
            EXPECT_EQ(refusal, kOrderNeedsSaleType);
            EXPECT_TRUE(o.lines.empty());
            EXPECT_EQ(o.entry.qty, "2") << "the boxes stay for the series to be chosen";
            continue;
        }
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        ASSERT_EQ(o.lines.size(), 1u);
        EXPECT_EQ(o.lines[0][kTax], QLatin1String(c.tax));
        EXPECT_EQ(o.lines[0][kAmount], QLatin1String(c.amount));
    }
}

// Follows the lines and their measurement rows together. They are tied by the line's own number
// and not by its position, so replacing or deleting one line must leave the others' rows alone.
TEST_F(OrderDraftDb, LinesAddReopenAndDeleteByTheirNumbers)
{
    item(QStringLiteral("Shirt"), 450, 5, {QStringLiteral("Length"), QStringLiteral("Chest")});
    item(QStringLiteral("Trouser"), 600, 5);
    party(QStringLiteral("Ravi"), QStringLiteral("27"));
    d.account = QStringLiteral("Ravi");
    d.region = QStringLiteral("Local");
    d.taxationType = QStringLiteral("Taxable");

    // Fills the quantity and discount before PickItem, because picking sets the price and the line
    // is worked out from the boxes as they then stand.
    auto enter = [&](const QString &name, const QString &qty, const QString &discount = {}) {
        d.entry.itemName = name;
        d.entry.qty = qty;
        d.entry.discountRate = discount;
        EXPECT_TRUE(PickItem(d, db()));
        return AddValue(d, db());
    };
    // Written out instead of calling enter, since the measurement has to be typed between the two
    // calls: PickItem builds the grid and AddValue copies it to the line.
    d.entry.itemName = QStringLiteral("Shirt");
    d.entry.qty = QStringLiteral("2");
    d.entry.discountRate = QStringLiteral("10");
    ASSERT_TRUE(PickItem(d, db()));
    d.entry.grid[0].value = QStringLiteral("30");
    d.entry.descriptions = QStringLiteral("Full sleeve");
    EXPECT_TRUE(AddValue(d, db()).isEmpty());
    // The description went with its line; the next line starts without it.
    EXPECT_TRUE(d.entry.descriptions.isEmpty());
    enter(QStringLiteral("Trouser"), QStringLiteral("1"));
    ASSERT_EQ(d.lines.size(), 2u);
    // A reference into the vector, valid only until lines are added or removed, so it is read
    // before the next change.
    const LineRow &first = d.lines[0];
    EXPECT_EQ(first[kDescriptions], "Full sleeve");
    EXPECT_EQ(d.lines[1][kDescriptions], "");
    EXPECT_EQ(first[kE], "O");
    EXPECT_EQ(first[kBasicAmt], "900.00");
    EXPECT_EQ(first[kTax], "40.50");
    EXPECT_EQ(first[kAmount], "850.50");
    EXPECT_EQ(first[kTaxPct], "5");
    EXPECT_EQ(first[kSGSTPct], "2.5");
    EXPECT_EQ(first[kTaxableAmt], "810");
    // The item's basic price is stored with the line: a quarter of 450.
    EXPECT_EQ(first[kBasicPrice], "112.5");
    EXPECT_EQ(first[kGroupName], "Suits");
    EXPECT_EQ(first[kTransactionID], "1");
    // A measured line stores a row for each row of its grid, even an empty one, so Shirt gives two
    // although only Length was filled. Trouser isn't measured and adds none.
    EXPECT_EQ(d.measurements.size(), 2u);
    EXPECT_EQ(d.measurements[0][kMValue], "30");
    EXPECT_EQ(d.measurements[1][kMAutoSrNo], "2");
    EXPECT_EQ(d.totals.amount, "1480.00");  // 850.50 + 630.00 = 1480.50, to even
    EXPECT_EQ(d.totals.roundOff, "-0.50");

    // An item name naming no item is refused and the boxes stay.
    d.entry.itemName = QStringLiteral("Unknown");
    d.entry.qty = QStringLiteral("3");
    EXPECT_EQ(AddValue(d, db()), "Please Select a Valid Item");
    EXPECT_EQ(d.entry.qty, "3");
    EXPECT_EQ(d.lines.size(), 2u);
    // The refused entry is still in the boxes and has to be emptied before a stored line is taken
    // up.
    CleanItemRecord(d);

    // Taking line 1 up restores its rates; the add overwrites line 1 even
    // though another row would be selected on screen.
    ReopenLine(d, 0);
    EXPECT_EQ(d.entry.addValue, "Update");
    EXPECT_EQ(d.entry.sgstPct, "2.5");
    EXPECT_EQ(d.entry.taxAmt, "40.50");
    EXPECT_EQ(d.entry.grid.size(), 2u);
    // The line stays in the list while it is being edited, but its measurement rows move to the
    // entry grid. The add below puts them back; if they stayed here as well they would be doubled.
    EXPECT_TRUE(d.measurements.empty());
    d.entry.qty = QStringLiteral("3");
    // 3 x 450 = 1350 less 10% is 1215; 2.5% of that is 30.375, shown as 30.38, and twice that is
    // 60.76.
    CalculatAsBasicAmt(d);
    EXPECT_EQ(d.entry.taxAmt, "60.76") << "the restored rates keep the tax";
    EXPECT_TRUE(AddValue(d, db()).isEmpty());
    ASSERT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[0][kQty], "3");
    EXPECT_EQ(d.lines[0][kTransactionID], "1");
    EXPECT_EQ(d.lines[1][kItemName], "Trouser");
    EXPECT_EQ(d.measurements.size(), 2u);

    // After deleting line 1 a new line takes the largest number plus one.
    DeleteLine(d, 0);
    EXPECT_TRUE(d.measurements.empty());
    d.entry.entryType = QStringLiteral("S - Sale");
    enter(QStringLiteral("Trouser"), QStringLiteral("1"));
    EXPECT_EQ(d.lines.back()[kTransactionID], "3");
    EXPECT_EQ(d.lines.back()[kE], "S");
    DeleteLine(d, 7);  // no such line: nothing happens
    EXPECT_EQ(d.lines.size(), 2u);
}

// The letter is fixed when a line is first added. A later update takes the new quantity from the
// boxes but keeps the letter and the number, even when the entry type box shows the other type or
// nothing.
TEST_F(OrderDraftDb, AnUpdatedLineKeepsItsLetterWhateverTheEntryTypeBoxShows)
{
    item(QStringLiteral("Trouser"), 600, 5);
    // Trouser is taxed at 5%, so the drafts below need a sale type with a taxation type before
    // AddValue accepts a line.
    saleType(QStringLiteral("Counter"), QStringLiteral("ORD/"));
    const struct {
        const char *added, *shownOnUpdate, *letter;
    } cases[] = {
        {"S - Sale", "O - Order", "S"},
        {"O - Order", "S - Sale", "O"},
        {"S - Sale", "", "S"},
        {"O - Order", "O - Order", "O"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.added) + " / " + c.shownOnUpdate);
        OrderDraft o;
        o.saleTypeName = QStringLiteral("Counter");
        o.entry.entryType = QString::fromLatin1(c.added);
        o.entry.itemName = QStringLiteral("Trouser");
        o.entry.qty = QStringLiteral("1");
        ASSERT_TRUE(PickItem(o, db()));
        ASSERT_TRUE(AddValue(o, db()).isEmpty());
        ReopenLine(o, 0);
        // Set after ReopenLine, so that whatever the reopening puts in the box is overwritten and
        // the update sees a type that may disagree with the line.
        o.entry.entryType = QString::fromLatin1(c.shownOnUpdate);
        o.entry.qty = QStringLiteral("2");
        CalculatAsBasicAmt(o);
        ASSERT_TRUE(AddValue(o, db()).isEmpty());
        ASSERT_EQ(o.lines.size(), 1u);
        EXPECT_EQ(o.lines[0][kE], c.letter);
        EXPECT_EQ(o.lines[0][kQty], "2");
        EXPECT_EQ(o.lines[0][kTransactionID], "1");
    }
}

// Goes through a charge's whole course in the order the screen does: the name brings in the stored
// settings, the rate works out the amount, and the add checks both and renews the totals.
TEST_F(OrderDraftDb, ChargesByPercentAbsoluteAndTheirRefusals)
{
    db().exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Percentage, BillSundryType, Symbol, "
                             "AccountID, AccountName) VALUES (1, 'Packing', 5, '+', '%', 40, 'Packing A/c'), "
                             "(2, 'Discount', 0, '-', '0', 41, 'Discount A/c')"));
    // The lines are totalled first, because a percentage charge takes its base from them.
    d.lines = {lineWorth("2000.00")};
    TotQtyAmt(d);
    Totalcharges(d);
    EXPECT_EQ(AddCharge(d, db()), "Pls Select Proper Charges Type");
    // Found regardless of case, yet the row keeps the name as it was typed, which the last steps
    // use to recognise it.
    d.charge.name = QStringLiteral("packing");
    ChargeNameEnter(d, db());
    EXPECT_EQ(d.charge.onValue, "2000");
    ChargeRateEnter(d);
    EXPECT_EQ(d.charge.amount, "100.00");
    EXPECT_TRUE(AddCharge(d, db()).isEmpty());
    ASSERT_EQ(d.charges.size(), 1u);
    EXPECT_EQ(d.charges[0][kOnValue], "2000");
    EXPECT_EQ(d.charges[0][kRate], "5");
    // The row stores a plain "100" where the box showed "100.00".
    EXPECT_EQ(d.charges[0][kChargeAmount], "100");
    EXPECT_EQ(d.charges[0][kType], "+");
    EXPECT_EQ(d.charges[0][kChargeAccountID], "40");
    EXPECT_EQ(d.totals.amount, "2100.00");

    // A typed rate stays on the row with the amount worked from it.
    d.charge.name = QStringLiteral("Packing");
    ChargeNameEnter(d, db());
    // No amount from a rate Add refuses (never the number it begins with),
    // and Add refuses it in a rate's words.
    for (const char *refused : {"1,2,00", "-2", "2%"}) {
        d.charge.percentage = QLatin1String(refused);
        ChargeRateEnter(d);
        EXPECT_EQ(d.charge.amount, QString()) << refused;
        // An amount is put in on purpose, so that the refusal can only be about the rate and not
        // about a missing amount.
        d.charge.amount = QStringLiteral("40");
        EXPECT_EQ(AddCharge(d, db()), AmountText::Refusal({AmountText::Rate(QStringLiteral("Charge Rate"), QLatin1String(refused))}));
        EXPECT_EQ(d.charges.size(), 1u);
    }
    // The base is still the 2000 of the lines and not the 2100 that includes the first charge, so
    // 2% gives 40 and not 42.
    d.charge.percentage = QStringLiteral("2");
    ChargeRateEnter(d);
    EXPECT_TRUE(AddCharge(d, db()).isEmpty());
    EXPECT_EQ(d.charges[1][kRate], "2");
    EXPECT_EQ(d.charges[1][kChargeAmount], "40");

    d.charge.name = QStringLiteral("Discount");
    ChargeNameEnter(d, db());
    // A charge without the percent symbol is a fixed sum: its rate is locked, its base is 0 and
    // the amount must be typed by hand.
    EXPECT_TRUE(d.charge.locked);
    EXPECT_EQ(d.charge.onValue, "0");
    EXPECT_EQ(AddCharge(d, db()), "Pls Enter Adj Amount");
    d.charge.amount = QStringLiteral("40");
    EXPECT_TRUE(AddCharge(d, db()).isEmpty());
    // Packing adds 100 and 40 and the discount takes 40 away, which leaves 100.00.
    EXPECT_EQ(d.totals.charges, "100.00");
    EXPECT_EQ(d.totals.amount, "2100.00");

    // Unlike a line, a reopened charge leaves the list until it is added again. The net falls to
    // 2000 + 40 - 40 = 2000.00, and the add puts the charge back at the end.
    ReopenCharge(d, 0);
    EXPECT_EQ(d.charges.size(), 2u);
    EXPECT_EQ(d.totals.amount, "2000.00");
    EXPECT_TRUE(AddCharge(d, db()).isEmpty());
    EXPECT_EQ(d.charges.back()[kParticulars], "packing");
    DeleteCharge(d, 0);
    // There is no row 9, so the call does nothing and the two rows left by the delete before it
    // remain.
    DeleteCharge(d, 9);
    EXPECT_EQ(d.charges.size(), 2u);
}

// The date, the sale type and the card account carry over to the next order, so they must not
// count as an entry: HoldsEntry has to turn false while they are still filled.
TEST(OrderScreen, CleanBoxEmptiesTheOrderAndKeepsTheSession)
{
    OrderDraft d;
    d.date.text = QStringLiteral("01-05-2025");
    d.saleTypeName = QStringLiteral("Counter");
    d.account = QStringLiteral("Ravi");
    d.billNo = QStringLiteral("ORD/1");
    d.lines = {lineWorth("10")};
    d.payment.cash = QStringLiteral("10");
    d.payment.card = QStringLiteral("5");
    d.payment.cardAccount = QStringLiteral("HDFC");
    d.payment.chequeNo = QStringLiteral("123");
    d.customer[0] = QStringLiteral("walk-in");
    d.additional[3] = QStringLiteral("x");
    d.tryDate.text = QStringLiteral("03-05-2025");
    d.partyGSTIN = QStringLiteral("27ABCDE1234F1Z5");
    d.gstLabel = QStringLiteral("GST No. : 27ABCDE1234F1Z5");
    d.mobileLabel = QStringLiteral("Mobile : 9800000002");
    d.balanceLabel = QStringLiteral("Balance : 80.00 Dr.");
    d.entry.descriptions = QStringLiteral("Full sleeve");
    EXPECT_TRUE(HoldsEntry(d));
    CleanBox(d);
    // Nothing of the last customer stays for the next one.
    for (const QString *s : {&d.tryDate.text, &d.partyGSTIN, &d.gstLabel, &d.mobileLabel, &d.balanceLabel,
                             &d.entry.descriptions})
        EXPECT_TRUE(s->isEmpty()) << s->toStdString();
    EXPECT_FALSE(HoldsEntry(d));
    EXPECT_EQ(d.date.text, "01-05-2025");
    EXPECT_EQ(d.saleTypeName, "Counter");
    EXPECT_EQ(d.payment.cardAccount, "HDFC");
    EXPECT_TRUE(d.payment.card.isEmpty());
    EXPECT_TRUE(d.payment.chequeNo.isEmpty());
    EXPECT_TRUE(d.customer[0].isEmpty());
    EXPECT_TRUE(d.additional[3].isEmpty());
    // Codes made of digits are compared as numbers. Codes in letters must match as written, so a
    // difference in case makes them different states.
    EXPECT_TRUE(SameStateCode(QStringLiteral("7"), QStringLiteral("07")));
    EXPECT_FALSE(SameStateCode(QStringLiteral("DL"), QStringLiteral("dl")));
}

// The file name is built from the voucher number, the day and month of the order and the title, so
// 5 June gives 12_0506. Characters that could act as a path separator are taken out of the title,
// while the leading part stays whole.
TEST(OrderPhotos, NamesStayInTheFolderAndNoFileIsReplaced)
{
    OrderDraft d;
    d.vchNo = QStringLiteral("12");
    d.date.value = QDate(2025, 6, 5);
    EXPECT_EQ(PhotoFileName(d, QStringLiteral("Front view")), "12_0506_Front view.jpg");
    const QString hostile = PhotoFileName(d, QStringLiteral("../../etc/passwd"));
    EXPECT_FALSE(hostile.contains(QLatin1Char('/')));
    EXPECT_TRUE(hostile.startsWith(QLatin1String("12_0506_")));
    EXPECT_FALSE(PhotoFileName(d, QStringLiteral("a\\b:c")).contains(QLatin1Char('\\')));

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(source, "PNG"));
    const QString folder = dir.filePath(QStringLiteral("Images"));
    // The Images folder doesn't exist yet, so StorePhoto has to create it. It returns the name it
    // used and not the full path, and a name already taken gets _2, _3 and so on before the
    // extension.
    EXPECT_EQ(StorePhoto(source, folder, QStringLiteral("12_0506_Front.jpg")), "12_0506_Front.jpg");
    EXPECT_EQ(StorePhoto(source, folder, QStringLiteral("12_0506_Front.jpg")), "12_0506_Front_2.jpg");
    EXPECT_EQ(StorePhoto(source, folder, QStringLiteral("12_0506_Front.jpg")), "12_0506_Front_3.jpg");
    QFile stored(QDir(folder).filePath(QStringLiteral("12_0506_Front.jpg")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The source is a PNG, so a plain copy under a .jpg name would fail here; the picture must be
    // encoded again.
    EXPECT_TRUE(stored.read(2) == QByteArray("\xFF\xD8", 2)) << "a real JPEG";
    EXPECT_TRUE(StorePhoto(dir.filePath(QStringLiteral("missing.png")), folder, QStringLiteral("x.jpg")).isEmpty());

    // The title is asked for before the photo. AddPhoto takes the path as given: no file of this
    // name was made, and the entry is still accepted.
    EXPECT_EQ(AddPhoto(d, QString(), QStringLiteral("x.jpg")), "Enter First Photo Title");
    EXPECT_EQ(AddPhoto(d, QStringLiteral("Front"), QString()), "Select Photo");
    EXPECT_TRUE(AddPhoto(d, QStringLiteral("Front"), QStringLiteral("x.jpg")).isEmpty());
    ASSERT_EQ(d.photos.size(), 1u);
    EXPECT_EQ(d.photos[0].path, "x.jpg");
}

// A height belongs to a number of fields, from 1 to 10, and the line and order panels have their
// own sets. No fields, or 11 of them, gives a height of 0.
TEST(OrderScreen, AdditionalPanelHeightsAndStateCodeGuard)
{
    const int line[] = {0, 975, 1455, 1935, 2415, 2895, 3375, 3875, 4335, 4815, 5655, 0};
    const int order[] = {0, 1150, 1575, 1955, 2435, 2920, 3395, 3895, 4355, 4815, 5675, 0};
    for (int n = 0; n <= 11; ++n) {
        EXPECT_EQ(AdditionalPanelHeight(false, n), line[n]) << n;
        EXPECT_EQ(AdditionalPanelHeight(true, n), order[n]) << n;
    }
    // The messages are compared by how they begin. An empty country is treated like India and a
    // country such as Nepal is let through without codes. When both codes are blank the company's
    // is reported first.
    const struct {
        const char *country, *company, *party, *start;
    } cases[] = {{"India", "27", "27", ""},
                 {"", "", "27", "Company State Code can't be blank\nEnter State Code in Master -----> Company Info"},
                 {"India", "", "", "Company State Code can't be blank"},
                 {"India", "27", "", "Account Master State Code can't be blank\nEnter State Code in Master -----> Account"},
                 {"Nepal", "", "", ""}};
    for (const auto &c : cases) {
        const QString msg = GetCheckStateCode(QString::fromUtf8(c.country), QString::fromUtf8(c.company),
                                              QString::fromUtf8(c.party));
        EXPECT_TRUE(*c.start ? msg.startsWith(QString::fromUtf8(c.start)) : msg.isEmpty()) << c.country << c.company;
    }
}

// A missing row for the lines is reported as -1 and one for the order as 0, so code that loops
// over the line count must allow for a negative number.
TEST_F(OrderDraftDb, AdditionalFieldsShapeFromTheirRows)
{
    AdditionalShape none = LoadNoOfAdditionalField(db());
    EXPECT_EQ(none.lineCount, -1);
    EXPECT_EQ(none.orderCount, 0);
    db().exec(QStringLiteral("INSERT INTO Additional (MasterType, NoOfFields, OT1, OT2) VALUES ('Items', 2, 'Fabric', 'Colour'), "
                             "('Order', 1, 'Occasion', NULL)"));
    const AdditionalShape s = LoadNoOfAdditionalField(db());
    EXPECT_EQ(s.lineCount, 2);
    // The captions are read with value(), which gives an empty text for a missing index instead of
    // failing.
    EXPECT_EQ(s.lineCaptions.value(1), "Colour");
    EXPECT_EQ(s.orderCount, 1);
    EXPECT_EQ(s.orderCaptions.value(0), "Occasion");
}

}  // namespace order_draft_test
