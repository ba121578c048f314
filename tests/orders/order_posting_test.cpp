// Saving, rewriting and deleting an order: the rows of every table with the
// golden figures of the payment split, taxes and round off, lines, sales
// groups, VAT groups, charges and measurements; the checks in their order;
// an update and a delete; a failure at each writing step; and generated
// orders whose postings must balance with stored balances equal to a sum.
// A line's tax follows its rate, value and the order's place of supply by
// whichever path it came in (party or series chosen before or after the
// line, or changed), and the save refuses a line whose tax contradicts it.

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "support/TestEnv.h"

#include <QtSql/QSqlQuery>
#include <random>

namespace order_posting_test {
using namespace Orders;

// Accounts and items are numbered apart, so the small item keys 1 to 5 can't be mistaken for
// accounts 2001 to 2010. The item and charge inserts in SetUp spell 2010, 2006 and 2007 out as
// plain numbers, and some checks do the same with 2001, 2006 and 2099; a changed value here has to
// be changed there too.
enum : qint64 {
    kPartyD = 2001,   // local, registered
    kPartyC = 2002,   // other state, unregistered
    kCard = 2003,
    kWallet = 2004,
    kBank = 2005,
    kFreight = 2006,
    kDiscount = 2007,
    kStitching = 2010,
    kShirt = 1,       // stitching sales, slab 5 %
    kTrouser = 2,     // no sales account, slab 5 %
    kStole = 3,       // stitching sales, slab 0 %
    kTie = 4,         // no slab, no HSN code
    kCoat = 5,        // stitching sales under another name, slab 12 %
};

// Fixture for the tests below. A test builds an order in a fixed sequence: draft(), then line()
// and charge(), then totals(), then save(), and afterwards reads the tables back. totals() has to
// follow the last line or charge, because the draft's sums and the payment split are worked out
// from the rows present at that moment. After a change to the rows it has to be called again
// before the next save.
class OrderPosting : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The company sits in state 07. A party whose OT23 is also 07 is local and taxed by SGST
        // and CGST; party C has 27 and is taxed by IGST. Changing this code would turn the
        // expected tax rows of both parties round.
        gCompanyStateCode = QStringLiteral("07");
        gCompanyCountry = QStringLiteral("India");
        const Db &db = gCompanyDb;
        // Accounts the tests use without inserting them, such as 1, 4, 32 and 901 to 903, are
        // already in the table. Their opening and stored balances are put to zero here, so a
        // stored balance after a save is the sum of what that test posted. It must run before the
        // inserts below, or party D would lose its opening 100.
        db.exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0");
        const struct {
            qint64 id;
            const char *name, *state, *gstin;
            qint64 group;
            double opening;
        } accounts[] = {
            {kPartyD, "D Kumar", "07", "07AAAPK1234A1Z5", 16, 100}, {kPartyC, "C Mehta", "27", "", 16, 0},
            {kCard, "HDFC Card", "", "", 12, 0},   {kWallet, "Paytm", "", "", 28, 0},
            {kBank, "SBI", "", "", 12, 0},          {kFreight, "Freight", "", "", 23, 0},
            {kDiscount, "Discount Allowed", "", "", 25, 0}, {kStitching, "Stitching Sales", "", "", 23, 0},
        };
        // The opening figure is bound twice, as OpBal1 and as Amount1, so that the stored balance
        // starts out equal to opening plus postings, the rule the generated orders check at the
        // end. Party D's 100 proves that a recalculation keeps the opening: after a delivery of 5
        // the balance has to read 105, not 5.
        for (const auto &a : accounts)
            db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                    "UnderGroupName, OT23, OT21, PartyType, OpBal1, Amount1, email) VALUES (?,?,?,?,?,?,?,?,'Retail',?,?,?)",
                    {a.id, a.name, a.group, QStringLiteral("Group %1").arg(a.group), 9, "Under", a.state, a.gstin,
                     a.opening, a.opening, QStringLiteral("%1@example.com").arg(a.id)});
        // In these slabs the IGST rate is the sum of the SGST and CGST rates (2.5 + 2.5 = 5, 6 + 6
        // = 12), so a change of state moves the tax to another account and leaves the rate as it
        // was.
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, ZeroTaxType, "
                "TaxCategory) VALUES (1, 'GST 5', 2.5, 2.5, 5, '', 'Goods'), (2, 'GST 0', 0, 0, 0, 'Exempt', 'Goods'), "
                "(3, 'GST 12', 6, 6, 12, '', 'Goods')");
        // The NULLs and the odd name are test cases in themselves. Trouser has no sales account,
        // so its sales must land on the default account 4. Tie has neither slab nor HSN code, so
        // its VAT row has a blank group. Coat shares account 2010 with Shirt under another name,
        // which must give it a ledger row of its own.
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, SaleAccountName, "
                "ItemGroupID, ItemGroupName) VALUES "
                "(1, 'Shirt', '6205', 1, 'GST 5', 2010, 'Stitching Sales', 3, 'Suits'), "
                "(2, 'Trouser', '6203', 1, 'GST 5', NULL, NULL, NULL, NULL), "
                "(3, 'Stole', '6214', 2, 'GST 0', 2010, 'Stitching Sales', 3, 'Suits'), "
                "(4, 'Tie', NULL, NULL, NULL, 2010, 'Stitching Sales', 3, 'Suits'), "
                "(5, 'Coat', '6201', 3, 'GST 12', 2010, 'Stitching Sales Old', 3, 'Suits')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType) VALUES (1, 'Main', 'S', 'Taxable')");
        db.exec("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, AccountID, AccountName) VALUES "
                "(1, 'Freight', '+', 2006, 'Freight'), (2, 'Discount', '-', 2007, 'Discount Allowed')");
    }
    const Db &db() { return gCompanyDb; }

    // Fills the header as if typed: the party goes in by name with no account id, so the save has
    // to find the account itself. The voucher number is the bill number without its first
    // character, "S17" giving "17". Any party other than kPartyD gives party C. The date is set as
    // value and as text because the checks read the value and the delete question shows the text.
    OrderDraft draft(qint64 party = kPartyD, const QString &bill = "S17")
    {
        OrderDraft d;
        d.date.value = QDate(2025, 6, 10);
        d.date.text = "10-06-2025";
        d.vchNo = bill.mid(1);
        d.billNo = bill;
        d.saleTypeName = "Main";
        d.saleTypeId = "1";
        d.taxationType = "Taxable";
        d.account = party == kPartyD ? "D Kumar" : "C Mehta";
        return d;
    }
    // A line as the line entry writes it: taxable value, the taxes of the
    // party's region and the amount (rounded to whole rupees on request).
    void line(OrderDraft &d, qint64 item, const QString &kind, double qty, double price, double discount = 0,
              double rate = 5, bool central = false, const QString &status = {})
    {
        LineRow r;
        const double basic = Round2(qty * price);
        const double taxable = Round15(basic - discount);
        // Local tax is halved first and each half is rounded to paise, while IGST is rounded once,
        // so the two can differ by a paisa. A taxable value of 100.25 at 5 % gives IGST 5.01, but
        // 2.50625 rounds to 2.51 twice, 5.02 in total.
        double sgst = 0, cgst = 0, igst = 0;
        if (central)
            igst = Round2(taxable * rate / 100);
        else
            sgst = cgst = Round2(taxable * rate / 200);
        const double tax = sgst + cgst + igst;
        r[kItemID] = QString::number(item);
        r[kE] = kind;
        r[kItemName] = QStringLiteral("Item %1").arg(item);
        r[kQty] = PlainNumber(qty);
        r[kPrice] = Format2(price);
        r[kBasicAmt] = Format2(basic);
        r[kDiscountAmt] = Format2(discount);
        r[kTaxPct] = PlainNumber(rate);
        r[kTax] = Format2(tax);
        // Reads roundEachItem at the moment the line is built, so a test that wants whole rupee
        // lines has to set it on the draft before calling line().
        r[kAmount] = Format2(d.roundEachItem == "Y" ? RoundRupee(taxable + tax) : taxable + tax);
        // Numbers the lines from 1 in the order they are added. The inventory test sorts by
        // TransactionID and relies on this to match the stored rows with its expected list.
        r[kTransactionID] = QString::number(d.lines.size() + 1);
        r[kSGSTPct] = PlainNumber(central ? 0 : rate / 2);
        r[kCGSTPct] = PlainNumber(central ? 0 : rate / 2);
        // The IGST rate is written for local lines too, while the SGST and CGST rates are 0 for an
        // interstate line. The three amounts tell which tax applies: for a local line the IGST
        // amount is 0 although its rate is 5.
        r[kIGSTPct] = PlainNumber(rate);
        r[kSGSTAmt] = Format2(sgst);
        r[kCGSTAmt] = Format2(cgst);
        r[kIGSTAmt] = Format2(igst);
        r[kTaxableAmt] = PlainNumber(taxable);
        r[kStatus] = status;
        d.lines.push_back(r);
    }
    // Id 1 is Freight and other ids are taken as Discount, in line with the BillSundry rows of
    // SetUp. The amount is given without a sign and the type says whether it adds to or lowers the
    // bill; a negative amount is refused by the save.
    void charge(OrderDraft &d, qint64 id, const QString &type, double amount)
    {
        ChargeRow c;
        c[kChargeID] = QString::number(id);
        c[kParticulars] = id == 1 ? "Freight" : "Discount";
        c[kOnValue] = "0";
        c[kRate] = "0";
        c[kSymbol] = "0";
        c[kType] = type;
        c[kChargeAmount] = Format2(amount);
        c[kChargeAccountID] = QString::number(id == 1 ? kFreight : kDiscount);
        c[kChargeAccountName] = id == 1 ? "Freight" : "Discount Allowed";
        d.charges.push_back(c);
    }
    // The totals as the screen keeps them; cash takes the whole bill, then
    // the payment split given.
    void totals(OrderDraft &d, std::optional<double> cash = std::nullopt, double card = 0, double wallet = 0,
                double cheque = 0)
    {
        // Lines are summed first, then charges, and the payment fields are filled before
        // CalculateAllAmt works out the rest. Leaving out cash keeps what the draft holds, the
        // whole bill on a new order, whereas passing 0 means nothing was received. The three
        // account names are filled in even when their amounts are 0, which is why a voucher header
        // can name a wallet that paid nothing.
        TotQtyAmt(d);
        Totalcharges(d);
        if (cash)
            d.payment.cash = PlainNumber(*cash);
        d.payment.card = PlainNumber(card);
        d.payment.ewallet = PlainNumber(wallet);
        d.payment.cheque = PlainNumber(cheque);
        d.payment.cardAccount = "HDFC Card";
        d.payment.ewalletAccount = "Paytm";
        d.payment.bankAccount = "SBI";
        CalculateAllAmt(d);
    }
    // Saves and hands back the voucher key. A refusal is recorded as a failure together with the
    // last message shown, but the test goes on, since gtest's ASSERT macros can't be used in a
    // function that returns a value. A caller that needs a real key has to check it itself.
    qint64 save(OrderDraft &d)
    {
        const PostingOutcome o = SaveOrder(d, db());
        EXPECT_TRUE(o.done) << MsgBox::LastText().toStdString();
        return o.voucherId;
    }
    // One ledger row as the tests compare it. amount has no sign and dc gives the side; amount1 is
    // the same figure signed, debit above zero and credit below, so a credit of 50 reads "C", 50,
    // -50. A balanced voucher is one whose amount1 values add up to zero.
    struct LedgerRow {
        qint64 account;
        QString dc;
        double amount, amount1;
        QString subType, ot5, om6, shortNarration;
    };
    // Rows come back in the order they were written (rowid), because the tests look them up by
    // position: payments first, then the party, taxes, round off, sales and finally charges.
    // Another write order in the save would break those positions even with correct amounts.
    std::vector<LedgerRow> ledger(qint64 id)
    {
        std::vector<LedgerRow> rows;
        QSqlQuery q = db().query("SELECT AccountID, DC, Amount, Amount1, SubType, OT5, OM6, ShortNarration FROM Ledger "
                                 "WHERE VoucherID = ? ORDER BY rowid", {id});
        while (q.next())
            rows.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                            q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString()});
        return rows;
    }
    QVariant value(const QString &sql, const QVariantList &p = {}) { return db().scalar(sql, p); }
    // The name is joined into the SQL because a table name can't be bound as a parameter. Pass it
    // fixed table names, nothing that comes from data.
    qint64 count(const QString &table) { return value("SELECT count(*) FROM [" + table + "]").toLongLong(); }
    // Everything a save or delete may change, to compare before and after.
    QString books()
    {
        QString s;
        // Row counts show a row added or lost in one of these tables. The account balances and the
        // voucher list appended below catch changes that leave the counts alone, such as a balance
        // recalculated or a bill total rewritten.
        for (const QString &t : {"Voucher", "Ledger", "Inventory", "VAT", "BillSundryTransaction", "Transaction1", "Barcode", "Ref"})
            s += t + "=" + QString::number(count(t)) + ";";
        QSqlQuery q = db().query("SELECT AccountID, coalesce(Amount1, 0) FROM Account ORDER BY AccountID");
        while (q.next())
            s += q.value(0).toString() + ":" + PlainNumber(q.value(1).toDouble()) + ",";
        // The coalesce calls matter: in SQL, text joined with NULL is NULL, and group_concat skips
        // NULLs, so a voucher without a number or total would drop out of the comparison
        // altogether.
        QSqlQuery v = db().query("SELECT group_concat(VoucherID || '/' || coalesce(VchNo,'') || '/' || coalesce(TotalAmount,'')) FROM Voucher");
        if (v.next())
            s += v.value(0).toString();
        return s;
    }
};

// ------------------------------------------------------------ golden rows

TEST_F(OrderPosting, PaymentSplitAndPartyRows)
{
    // The party row takes the difference between the bill and what was received. 1250 less 500
    // cash and 300 card leaves 450 owed, a debit. 950 paid with 1000 leaves 50 in the party's
    // favour, a credit with amount1 -50. When the cash equals the bill there is no party row, and
    // a payment kind of 0 gives no row either.
    const struct {
        const char *name;
        double bill, cash, card;
        std::vector<LedgerRow> rows;  // payment and party rows, in order
    } cases[] = {
        {"bill 1250 cash 500 card 300", 1250, 500, 300,
         {{1, "D", 500, 500, "Quick", "Sales", "Order No. = S17", "Order No. = S17"},
          {kCard, "D", 300, 300, "Quick", "Sales", "TX9 Order No. = S17", "TX9 Order No. = S17"},
          {kPartyD, "D", 450, 450, "Quick", "Sales", "Order No. = S17 Value: 1250, Rept Amt. = 800",
           "Order No. = S17 Value: 1250, Rept Amt. = 800"}}},
        {"950 paid with 1000", 950, 1000, 0,
         {{1, "D", 1000, 1000, "Quick", "Sales", "Order No. = S17", "Order No. = S17"},
          {kPartyD, "C", 50, -50, "Quick", "Sales", "Order No. = S17 Value: 950, Rept Amt. = 1000",
           "Order No. = S17 Value: 950, Rept Amt. = 1000"}}},
        {"whole bill in cash", 780, 780, 0, {{1, "D", 780, 780, "Quick", "Sales", "Order No. = S17", "Order No. = S17"}}},
        {"nothing received", 600, 0, 0,
         {{kPartyD, "D", 600, 600, "Quick", "Sales", "Order No. = S17 Value: 600, Rept Amt. = 0",
           "Order No. = S17 Value: 600, Rept Amt. = 0"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the bill number S17, and the duplicate check would refuse the second one
        // if the voucher of the first were still there.
        db().exec("DELETE FROM Voucher");
        db().exec("DELETE FROM Ledger");
        OrderDraft d = draft();
        line(d, kStole, "O", 1, c.bill, 0, 0);  // no tax: the bill is the line
        totals(d, c.cash, c.card);
        // The reference is set in the cases without a card as well. It must show up in the
        // narration of the card row and nowhere else, so a "TX9" in a cash row would fail here.
        d.payment.cardRef = "TX9";
        const qint64 id = save(d);
        const auto rows = ledger(id);
        // Stops the case before the loop reads past the end of a list that came back too short.
        // The exact number of rows is checked after the loop.
        ASSERT_GE(rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const LedgerRow &e = c.rows[i], &a = rows[i];
            EXPECT_EQ(a.account, e.account) << i;
            EXPECT_EQ(a.dc, e.dc) << i;
            EXPECT_EQ(a.amount, e.amount) << i;
            EXPECT_EQ(a.amount1, e.amount1) << i;
            EXPECT_EQ(a.subType, e.subType) << i;
            EXPECT_EQ(a.ot5, e.ot5) << i;
            EXPECT_EQ(a.om6, e.om6) << i;
            EXPECT_EQ(a.shortNarration, e.shortNarration) << i;
        }
        // The rest are the sales row of the line ("Target").
        ASSERT_EQ(rows.size(), c.rows.size() + 1);
        EXPECT_EQ(rows.back().account, kStitching);
        EXPECT_EQ(rows.back().subType, "Target");
    }
}

TEST_F(OrderPosting, TaxAndRoundOffRows)
{
    // The bill is rounded to whole rupees and the difference goes to account 32. 1000 at 5.04 %
    // gives 25.20 twice, 1050.40 in all, rounded to 1050: cash 1050 plus a debit of 0.40 meets
    // credits of 1000 + 50.40. 999.60 goes up to 1000, so the 0.40 is a credit.
    const struct {
        const char *name;
        qint64 party;
        double price, rate;
        std::vector<std::tuple<qint64, const char *, double, double>> rows;  // after the cash row, before the sales row
    } cases[] = {
        {"rounded down by 0.40", kPartyD, 1000, 5.04, {{901, "C", 25.2, -25.2}, {902, "C", 25.2, -25.2}, {32, "D", 0.4, 0.4}}},
        {"rounded up by 0.40", kPartyD, 999.6, 0, {{32, "C", 0.4, -0.4}}},
        {"local SGST and CGST 25", kPartyD, 1000, 5, {{901, "C", 25, -25}, {902, "C", 25, -25}}},
        {"interstate IGST 50", kPartyC, 1000, 5, {{903, "C", 50, -50}}},
        {"no tax, no round off", kPartyD, 1000, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No voucher is deleted between the cases, so count + 1 gives S1, S2 and so on, a fresh
        // bill number for each.
        OrderDraft d = draft(c.party, QStringLiteral("S%1").arg(count("Voucher") + 1));
        line(d, c.rate == 0 ? kStole : kShirt, "O", 1, c.price, 0, c.rate, c.party == kPartyC);
        totals(d);
        const qint64 id = save(d);
        const auto rows = ledger(id);
        // Two more than the expected rows: the cash row in front and the sales row at the end.
        // Cash covers the bill in these cases, so no party row comes between them, and a tax or
        // round off of 0 must not leave a row. The untaxed 1000 therefore has exactly two.
        ASSERT_EQ(rows.size(), c.rows.size() + 2);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const auto &[account, dc, amount, amount1] = c.rows[i];
            const LedgerRow &a = rows[i + 1];
            EXPECT_EQ(a.account, account);
            EXPECT_EQ(a.dc, dc);
            // Compared with a tolerance of a few units in the last place, because a figure such as
            // 0.40 may be the result of a subtraction like 1050.40 - 1050 and need not be the same
            // double as the literal.
            EXPECT_DOUBLE_EQ(a.amount, amount);
            EXPECT_DOUBLE_EQ(a.amount1, amount1);
            EXPECT_EQ(a.subType, "Target");
            EXPECT_EQ(a.ot5, d.account);
            EXPECT_EQ(a.om6, "Bill No. " + d.billNo + " ");  // an empty narration leaves one blank
            EXPECT_EQ(a.shortNarration, "");
        }
    }
    EXPECT_EQ(value("SELECT count(*) FROM Ledger WHERE AccountID = 906").toInt(), 0);
}

// The figures hang together. Goods come to 590 + 260 = 850 before discounts of 90 + 10, so
// ValueOfGoods and Subtotal are 750, and MarginDiscountAmount holds the discount as -100. Freight
// of 30 makes the total 780. The card pays 300, kept in CommittedAmt and ON15, and the open 480
// goes to ON12.
TEST_F(OrderPosting, VoucherHeaderRow)
{
    OrderDraft d = draft();
    line(d, kStole, "O", 1, 590, 90, 0);
    line(d, kStole, "O", 1, 260, 10, 0);
    charge(d, 1, "+", 30);
    d.deliveryMode = "Home";
    // The text alone is set, day first. The save has to parse it and store 2025-07-05 in OD1; the
    // delivery date is left blank and must be stored as NULL, not as an empty text.
    d.tryDate.text = "05-07-2025";
    d.customer = {"Walk In", "MG Road", "Pune", "020", "98200", "PAN1", "AAD1"};
    // The array counts from 0, so index 9 is the tenth field, stored in OT20.
    d.additional[9] = "Field 10";
    totals(d, 0, 300);  // card only
    d.payment.chequeNo = "";
    const qint64 id = save(d);
    // The checks below read by column position. A column put in or taken out of this list shifts
    // the numbers of those after it.
    QSqlQuery q = db().query("SELECT Subtotal, BillSundryAmount, TotalAmount, MarginDiscountAmount, ValueOfGoods, BasicAmount, "
                             "TransactionType, SubType, TaxSystem, DueDate, OD1, ON18, ON10, ON11, CommittedAmt, ON12, "
                             "PartyID, PartyName, TotalPacks, Charges, FarmerName, Address2, OT20, SupplierName, ON15, "
                             "StockID FROM Voucher WHERE VoucherID = ?", {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 750);
    EXPECT_EQ(q.value(1).toDouble(), 30);
    EXPECT_EQ(q.value(2).toDouble(), 780);
    EXPECT_EQ(q.value(3).toDouble(), -100);
    EXPECT_EQ(q.value(4).toDouble(), 750);
    EXPECT_EQ(q.value(5).toDouble(), 850);
    EXPECT_EQ(q.value(6).toString(), "Order");
    EXPECT_EQ(q.value(7).toString(), "Target");
    EXPECT_EQ(q.value(8).toString(), "GST");
    EXPECT_TRUE(q.value(9).isNull());  // no delivery date typed
    EXPECT_EQ(q.value(10).toString(), "2025-07-05");
    EXPECT_EQ(q.value(11).toLongLong(), kCard);
    EXPECT_EQ(q.value(12).toLongLong(), kWallet);  // named, though nothing paid by it
    EXPECT_EQ(q.value(13).toLongLong(), kBank);
    EXPECT_EQ(q.value(14).toDouble(), 300);
    EXPECT_EQ(q.value(15).toDouble(), 480);
    EXPECT_EQ(q.value(16).toLongLong(), kPartyD);
    EXPECT_EQ(q.value(17).toString(), "D Kumar");
    EXPECT_EQ(q.value(18).toDouble(), 2);
    EXPECT_EQ(q.value(19).toDouble(), 30);
    EXPECT_EQ(q.value(20).toString(), "Walk In");
    EXPECT_EQ(q.value(21).toString(), "AAD1");
    EXPECT_EQ(q.value(22).toString(), "Field 10");
    EXPECT_EQ(q.value(23).toString(), "Home");
    EXPECT_EQ(q.value(24).toDouble(), 300);
    EXPECT_TRUE(q.value(25).isNull());

    // The reopening gets the three accounts back by name.
    const StoredAccounts stored = StoredPaymentAccounts(db(), id);
    EXPECT_EQ(stored.card, "HDFC Card");
    EXPECT_EQ(stored.ewallet, "Paytm");
    EXPECT_EQ(stored.bank, "SBI");
    // A voucher key that doesn't exist gives empty names, not an error or the names of another
    // voucher.
    EXPECT_EQ(StoredPaymentAccounts(db(), id + 1).card, "");
}

TEST_F(OrderPosting, InventoryLinesByKind)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    line(d, kShirt, "S", 2, 500);
    line(d, kShirt, "o", 1, 100);  // not exactly "O": a sale line
    line(d, kTie, "O", 1, 100, 0, 5, false, "Delivered");
    totals(d);
    const qint64 id = save(d);
    // Sorted by TransactionID so that the rows meet the expected list in the order in which the
    // lines were added.
    QSqlQuery q = db().query("SELECT SaltName, OT40, OT39, RurevRate, RurevValue, RurevAmt, RDFRate, RDFValue, RDFAmt, "
                             "TransactionAccountID, TaxAccountID, HSNCode, TaxationType, TaxSystem, SubType, GSTIN, JFormNo, "
                             "ZeroTaxType, TaxCategory FROM Inventory WHERE VoucherID = ? ORDER BY TransactionID", {id});
    // Kind "O" is stored as "Order" and has the status "Due" unless the line brings one, as the
    // last row does with "Delivered". Other kinds, the small "o" among them, are stored as "Sale"
    // with status "Sale". Slab 0 belongs to the item without a slab; a NULL would read as 0 too.
    const struct {
        const char *kind, *ot40, *ot39;
        bool stock;
        double qty, value;
        qint64 slab;
    } expected[] = {
        {"O", "Order", "Due", false, 0, 0, 1}, {"S", "Sale", "Sale", true, 2, 1000, 1},
        {"o", "Sale", "Sale", true, 1, 100, 1}, {"O", "Order", "Delivered", false, 0, 0, 0},
    };
    for (const auto &e : expected) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), e.kind);
        EXPECT_EQ(q.value(1).toString(), e.ot40);
        EXPECT_EQ(q.value(2).toString(), e.ot39);
        // A sale line moves stock: the first three columns hold quantity, value and value, the
        // other three the same figures below zero. Two pieces at 500 give 2, 1000, 1000 and -2,
        // -1000, -1000. Despite its name, RurevRate holds the quantity, not the price.
        if (e.stock) {
            EXPECT_EQ(q.value(3).toDouble(), e.qty);
            EXPECT_EQ(q.value(4).toDouble(), e.value);
            EXPECT_EQ(q.value(5).toDouble(), e.value);
            EXPECT_EQ(q.value(6).toDouble(), -e.qty);
            EXPECT_EQ(q.value(7).toDouble(), -e.value);
            EXPECT_EQ(q.value(8).toDouble(), -e.value);
        } else {
            // An order line must leave these six columns NULL. A stored 0 would read as a number
            // and is not accepted here.
            for (int i = 3; i <= 8; ++i)
                EXPECT_TRUE(q.value(i).isNull()) << e.kind << " column " << i;
        }
        EXPECT_EQ(q.value(9).toLongLong(), kStitching);
        EXPECT_EQ(q.value(10).toLongLong(), e.slab);
        EXPECT_EQ(q.value(12).toString(), "Taxable");
        EXPECT_EQ(q.value(13).toString(), "GST");
        EXPECT_EQ(q.value(14).toString(), "Target");
        EXPECT_EQ(q.value(15).toString(), "07AAAPK1234A1Z5");
        EXPECT_EQ(q.value(16).toString(), "S17");
    }
    EXPECT_FALSE(q.next());
}

// Sales are posted at taxable value, one credit per pair of account id and account name. Shirt
// brings 1000 + 200 = 1200 under one name. Coat's 400 has the same id 2010 but another name and
// stays apart, and Trouser's 300 falls to account 4. Grouping by id alone would merge the last two
// expected rows into 1600.
TEST_F(OrderPosting, SalesRowsGroupedByAccount)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    line(d, kShirt, "S", 1, 200);         // same account: summed with the order line
    line(d, kTrouser, "O", 1, 300);       // no sales account: the default sales account
    line(d, kCoat, "O", 1, 400, 0, 12);   // same id, another name: a group of its own
    totals(d);
    const qint64 id = save(d);
    // SubType 'Target' leaves out the payment and party rows, which are 'Quick', and the list of
    // ids leaves out taxes and round off. This order has no charges, so what remains are the sales
    // rows.
    QSqlQuery q = db().query("SELECT AccountID, AccountName, Amount, DC, Amount1, OM6, AccountsGroupID FROM Ledger "
                             "WHERE VoucherID = ? AND SubType = 'Target' AND AccountID NOT IN (901, 902, 903, 32) "
                             "ORDER BY AccountID, AccountName", {id});
    const struct {
        qint64 account;
        const char *name;
        double amount;
    } expected[] = {{4, "Sales", 300}, {kStitching, "Stitching Sales", 1200}, {kStitching, "Stitching Sales Old", 400}};
    for (const auto &e : expected) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toLongLong(), e.account);
        EXPECT_EQ(q.value(1).toString(), e.name);
        EXPECT_EQ(q.value(2).toDouble(), e.amount);
        EXPECT_EQ(q.value(3).toString(), "C");
        EXPECT_EQ(q.value(4).toDouble(), -e.amount);
        // No blank after the number here, unlike the tax and round off rows, whose narration ends
        // in one. The two texts are built differently, and the tests hold both as they are.
        EXPECT_EQ(q.value(5).toString(), "Bill No. S17");
        EXPECT_FALSE(q.value(6).isNull());
    }
    EXPECT_FALSE(q.next());
}

// One VAT row is expected per HSN code, rates and slab, whatever the kind of the line. The three
// shirts of 100, 200 and 300 make one row with value 600, quantity 3 and tax 30, which is 15 + 15
// for the local party and 30 IGST for the other. The two ties at 50 have a row of their own with
// value 100 and quantity 2.
TEST_F(OrderPosting, VatRowsGroupedByHsnRatesAndSlab)
{
    const struct {
        qint64 party;
        const char *region, *itc;
    } parties[] = {{kPartyD, "Local", "Y"}, {kPartyC, "Central", "N"}};
    for (const auto &p : parties) {
        SCOPED_TRACE(p.region);
        OrderDraft d = draft(p.party, p.party == kPartyD ? "S1" : "S2");
        const bool central = p.party == kPartyC;
        for (int i = 0; i < 3; ++i)
            line(d, kShirt, i == 2 ? "S" : "O", 1, 100 * (i + 1), 0, 5, central);  // one group, both kinds
        line(d, kTie, "O", 2, 50, 0, 5, central);  // no slab, no HSN code
        totals(d);
        const qint64 id = save(d);
        QSqlQuery q = db().query("SELECT HSNCode, TaxSlabID, TaxSlabName, TaxableAmt, SGSTAmount, IGSTAmount, TaxAmount, ON10, "
                                 "TotalAmount, TransactionType, SubType, Region, InputTaxCredit, TaxationType, OT5, StateCode "
                                 "FROM VAT WHERE VoucherID = ? ORDER BY HSNCode", {id});
        // The row with the blank HSN code sorts first, so the tie's row is read before the
        // shirt's. Its slab must read as 0 and its slab name as empty.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "");
        EXPECT_EQ(q.value(1).toLongLong(), 0);
        EXPECT_EQ(q.value(2).toString(), "");
        EXPECT_EQ(q.value(3).toDouble(), 100);
        EXPECT_EQ(q.value(7).toDouble(), 2);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "6205");
        EXPECT_EQ(q.value(1).toLongLong(), 1);
        EXPECT_EQ(q.value(2).toString(), "GST 5");
        EXPECT_EQ(q.value(3).toDouble(), 600);
        EXPECT_EQ(q.value(4).toDouble(), central ? 0 : 15);
        EXPECT_EQ(q.value(5).toDouble(), central ? 30 : 0);
        EXPECT_EQ(q.value(6).toDouble(), 30);
        EXPECT_EQ(q.value(7).toDouble(), 3);
        // TotalAmount repeats the bill, 735 here (700 of goods and 35 of tax), on both rows.
        // Adding this column up over a voucher would count the bill once per group.
        EXPECT_EQ(q.value(8).toDouble(), Num(d.totals.amount));  // the whole bill on every row
        EXPECT_EQ(q.value(9).toString(), "Sale");
        EXPECT_EQ(q.value(10).toString(), "Target");
        EXPECT_EQ(q.value(11).toString(), p.region);
        EXPECT_EQ(q.value(12).toString(), p.itc);
        EXPECT_EQ(q.value(13).toString(), "Taxable");
        EXPECT_EQ(q.value(14).toString(), "Retail");
        EXPECT_FALSE(q.next());
    }
}

// 1000 of goods, 50 of tax, 50 freight and 20 discount give 1080; the charges themselves are not
// taxed. Debits are 1080 on the party and 20 on the discount account, credits 1000 sales, 25 + 25
// tax and 50 freight, so both sides come to 1100.
TEST_F(OrderPosting, ChargesPostAndRecordAndBalanceThe1080Example)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    charge(d, 1, "+", 50);
    charge(d, 2, "-", 20);
    totals(d, 0);  // nothing received
    EXPECT_EQ(d.totals.amount, "1080.00");
    const qint64 id = save(d);
    const auto rows = ledger(id);
    EXPECT_EQ(rows.front().account, kPartyD);
    EXPECT_EQ(rows.front().amount, 1080);
    // Charges are written last, in the order they were added, so the final two rows are theirs. A
    // "+" charge is a credit to its account and a "-" charge a debit.
    const LedgerRow &plus = rows[rows.size() - 2], &minus = rows.back();
    EXPECT_EQ(plus.account, kFreight);
    EXPECT_EQ(plus.dc, "C");
    EXPECT_EQ(plus.amount1, -50);
    EXPECT_EQ(minus.account, kDiscount);
    EXPECT_EQ(minus.dc, "D");
    EXPECT_EQ(minus.amount1, 20);
    EXPECT_EQ(minus.om6, "Bill No. S17");
    EXPECT_TRUE(VoucherStore::VoucherTotals(db(), id).balanced());
    // Besides their ledger rows the charges are recorded here as entered: the type carries the
    // sign, the amount has none, OT2 keeps the account id as text and OT3 its name.
    QSqlQuery q = db().query("SELECT BillSundryType, Amount, OT2, OT3, OnValue FROM BillSundryTransaction WHERE VoucherID = ? "
                             "ORDER BY rowid", {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "+");
    EXPECT_EQ(q.value(1).toDouble(), 50);
    EXPECT_EQ(q.value(2).toString(), QString::number(kFreight));
    EXPECT_EQ(q.value(3).toString(), "Freight");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "-");
    EXPECT_FALSE(q.next());
}

TEST_F(OrderPosting, EightMeasurementRowsAndTwoPhotographs)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    line(d, kTrouser, "O", 2, 500);
    const char *params[] = {"Length", "Chest", "Waist", "Sleeve", "Collar", "Length", "Waist", "Seat"};
    for (int i = 0; i < 8; ++i) {
        MeasureRow m;
        m[kMItemID] = i < 5 ? "1" : "2";
        m[kMItemName] = i < 5 ? "Shirt" : "Trouser";
        m[kMParameter] = params[i];
        // The fourth value is left blank on purpose: a measurement without a value must still be
        // stored, as an empty text, so that eight rows come back. The "32 1/2" shows that values
        // are kept as text and not turned into numbers.
        m[kMValue] = i == 3 ? "" : "32 1/2";
        m[kMStyle] = "Slim";
        m[kMQty] = i < 5 ? "1" : "2";
        m[kMLine] = i < 5 ? "1" : "2";
        m[kMAutoSrNo] = QString::number(i + 1);
        d.measurements.push_back(m);
    }
    d.photos = {{"Front", "17_1006_Front.jpg"}, {"Back", "17_1006_Back.jpg"}};
    totals(d);
    const qint64 id = save(d);
    QSqlQuery q = db().query("SELECT ON1, ON2, OT1, OT2, Qty, TransactionType, VchNo, SaleTypeName, AccountID, EntryDate "
                             "FROM Transaction1 WHERE VoucherID = ? ORDER BY ON2", {id});
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), i < 5 ? 1 : 2);
        EXPECT_EQ(q.value(1).toInt(), i + 1);
        EXPECT_EQ(q.value(2).toString(), params[i]);
        EXPECT_EQ(q.value(3).toString(), i == 3 ? "" : "32 1/2");
        EXPECT_EQ(q.value(4).toDouble(), i < 5 ? 1 : 2);
        EXPECT_EQ(q.value(5).toString(), "Order");
        EXPECT_EQ(q.value(6).toInt(), 17);
        EXPECT_EQ(q.value(7).toString(), "Main");
        EXPECT_EQ(q.value(8).toLongLong(), kPartyD);
        EXPECT_EQ(q.value(9).toString(), "2025-06-10");
    }
    EXPECT_FALSE(q.next());
    // For photographs the voucher key is stored in Barcode.ItemID. The delete and the rewrite have
    // to look for them by that column, since a search by VoucherID would not find these rows.
    EXPECT_EQ(value("SELECT group_concat(OT1 || '=' || OM1) FROM Barcode WHERE ItemID = ?", {id}).toString(),
              "Front=17_1006_Front.jpg,Back=17_1006_Back.jpg");
}

// ------------------------------------------------------------ checks

TEST_F(OrderPosting, ChecksRefuseInOrderAndWriteNothing)
{
    // Rows the cases need: an order that already holds bill number S5, for the duplicate check,
    // and a party without a state code. They go in before the snapshot is taken, so they count as
    // part of the books that must stay unchanged.
    db().exec("INSERT INTO Voucher (VoucherID, VchNo, PurchaseBillNo, TransactionType, SubType, EntryDate, AccountName, "
              "TotalAmount) VALUES (50, 5, 'S5', 'Order', 'Target', '2025-05-02', 'X', 10)");
    db().exec("INSERT INTO Account (AccountID, AccountName) VALUES (2099, 'No State')");
    // A case usually breaks one thing in a draft that would otherwise save. The case "outside the
    // year" breaks two, the date and the bill number, and expects the message for the number,
    // which pins that check ahead of the date check. An empty message means the wording isn't
    // compared, just that exactly one message came up.
    const struct {
        const char *name;
        std::function<void(OrderDraft &)> change;
        const char *message;
        const char *focus;
    } cases[] = {
        {"no lines", [](OrderDraft &d) { d.lines.clear(); }, "No Item To Save", ""},
        {"empty party", [](OrderDraft &d) { d.account.clear(); }, "Party Name is not Valid", "txtAccount"},
        {"unknown party keeps no old id", [](OrderDraft &d) { d.account = "Nobody"; d.accountId = "2001"; },
         "Party Name is not Valid", "txtAccount"},
        {"no bill number", [](OrderDraft &d) { d.billNo.clear(); }, "Enter Bill No.", "txtBillNo"},
        {"outside the year", [](OrderDraft &d) { d.date.value = QDate(2026, 4, 1); d.billNo.clear(); }, "Enter Bill No.",
         "txtBillNo"},
        {"date outside the year", [](OrderDraft &d) { d.date.value = QDate(2026, 4, 1); },
         "The selected Date does not fall within current Finanical Year Limits.", ""},
        {"party without state code", [](OrderDraft &d) { d.account = "No State"; },
         "Account Master State Code can't be blank", ""},
        {"frozen date", [](OrderDraft &d) { gFreezeSaleDate = QDate(2025, 6, 30); (void)d; }, "", ""},
        {"duplicate bill number", [](OrderDraft &d) { d.billNo = "S5"; }, "Same Bill No. has been already issued to", "txtBillNo"},
        {"negative payment", [](OrderDraft &d) { d.payment.cheque = "-10"; }, "Cheque Amt can't be less than zero.", "txtChequeAmt"},
        {"card paid, no account", [](OrderDraft &d) { d.payment.card = "10"; d.payment.cardAccount = ""; },
         "Card Account is not Valid", "cboCardAccountName1"},
        {"card paid, unknown account", [](OrderDraft &d) { d.payment.card = "10"; d.payment.cardAccount = "Amex"; },
         "Card Account is not Valid", "cboCardAccountName1"},
        {"delivery date not a date", [](OrderDraft &d) { d.deliveryDate.text = "31-02-2025"; }, "Deliver Date is not valid",
         "txtDeliveryDate"},
        {"try date not a date", [](OrderDraft &d) { d.tryDate.text = "99"; }, "Try Date is not valid", "txtTryDate"},
        {"fixed account missing", [this](OrderDraft &) { db().exec("DELETE FROM Account WHERE AccountID = 901"); },
         "The SGST account (901) is missing from the chart of accounts", ""},
        {"a charge below zero", [](OrderDraft &d) { d.charges[0][kChargeAmount] = "-50.00"; },
         "The amount of the charge \"Freight\" can't be less than zero.", ""},
        {"charge account missing", [this](OrderDraft &) { db().exec("DELETE FROM Account WHERE AccountID = 2006"); },
         "The account of the charge Freight is missing from the chart of accounts", ""},
    };
    const QString before = books();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft d = draft();
        line(d, kShirt, "O", 1, 1000);
        charge(d, 1, "+", 50);
        totals(d);
        db().exec("BEGIN");  // undoes what a case does to the masters
        // The freeze date is a global and not part of the database, so the ROLLBACK below can't
        // bring it back. Left at 30 June, it would refuse the later cases, which are dated 10
        // June, for the wrong reason.
        const QDate freeze = gFreezeSaleDate;
        c.change(d);
        // Cleared after the draft is built and changed, so that the count of messages below covers
        // the save alone.
        MsgBox::History().clear();
        // Copied after the change, so the comparison is with what the save was given. A refused
        // save must not leave a voucher key in the draft or alter its update mode, or the next
        // attempt would write to the wrong place.
        const OrderDraft kept = d;
        const PostingOutcome o = SaveOrder(d, db());
        gFreezeSaleDate = freeze;
        db().exec("ROLLBACK");
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.focus, c.focus);
        ASSERT_EQ(MsgBox::History().size(), 1u);  // exactly one message: the first failing check
        if (*c.message)
            EXPECT_TRUE(MsgBox::History().front().text.startsWith(c.message)) << MsgBox::History().front().text.toStdString();
        EXPECT_EQ(d.voucherId, kept.voucherId);
        EXPECT_EQ(d.updating, kept.updating);
        EXPECT_EQ(books(), before);
    }
}

// The clerk's profile starts without the right to add, so the first save is refused and no voucher
// appears. With Add1 set to 'Y' the same draft saves. Delete1 stays 'N', so deleting that order is
// refused and the voucher count stays at 1.
TEST_F(OrderPosting, RightsAreCheckedBeforeAnythingElse)
{
    gUserPosition = "Clerk";
    db().exec("INSERT INTO UserProfile (Position1, Entry, Add1, Modify1, Delete1) VALUES ('Clerk', 'Order', 'N', 'Y', 'N')");
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    totals(d);
    MsgBox::History().clear();
    EXPECT_FALSE(SaveOrder(d, db()).done);
    EXPECT_EQ(count("Voucher"), 0);
    db().exec("UPDATE UserProfile SET Add1 = 'Y'");
    const qint64 id = save(d);
    d.updating = true;
    d.voucherId = QString::number(id);
    EXPECT_FALSE(DeleteOrder(d, db()).done);
    EXPECT_EQ(count("Voucher"), 1);
}

// ------------------------------------------------------------ update and delete

TEST_F(OrderPosting, AFrozenStoredDateRefusesUpdateAndDeleteWhateverTheDateShown)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    totals(d);
    const qint64 id = save(d);
    const QString before = books();
    // The order is stored under 10 June, inside the freeze, while the draft is moved to 20 June,
    // past it. Both calls have to look at the stored date: judging by the date on the screen would
    // let a frozen order be rewritten by typing a later one.
    gFreezeSaleDate = QDate(2025, 6, 15);
    d.updating = true;
    d.voucherId = QString::number(id);
    d.date.value = QDate(2025, 6, 20);  // moved past the freeze on screen
    MsgBox::History().clear();
    EXPECT_FALSE(SaveOrder(d, db()).done);
    EXPECT_EQ(MsgBox::History().size(), 1u);
    EXPECT_FALSE(DeleteOrder(d, db()).done);
    EXPECT_EQ(MsgBox::History().size(), 2u);
    EXPECT_TRUE(d.updating);
    // With the freeze lifted the same draft deletes, which shows that the freeze and nothing else
    // in the draft was behind the two refusals.
    gFreezeSaleDate = QDate();
    EXPECT_EQ(books(), before);
    EXPECT_TRUE(DeleteOrder(d, db()).done);
}

TEST_F(OrderPosting, UpdateKeepsKeyNumberAndDeliveredLinesAndNoOldRow)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    line(d, kTrouser, "O", 1, 500);
    charge(d, 1, "+", 50);
    d.photos = {{"Front", "a.jpg"}};
    totals(d, 500, 300);
    // The test doesn't put the key into the draft by hand before the rewrite. It relies on the
    // save having left it in d.voucherId and sets nothing but the update flag.
    const qint64 id = save(d);
    // Without a later voucher, an update that took the next free key or number might come out with
    // the same ones by chance. With key id + 1 and number 18 in use, a new number would show up,
    // as the order must keep 17.
    db().exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo) VALUES (?, 'Order', 18)", {id + 1});  // a later order

    // Reopened: the first line was delivered meanwhile; one line less, no charge, paid by cheque.
    d.updating = true;
    d.lines.erase(d.lines.begin() + 1);
    d.lines[0][kStatus] = "Delivered";
    d.charges.clear();
    d.photos.clear();
    // What is left is the shirt, 1000 + 50 tax = 1050, paid in full by cheque. Cash, card and
    // freight drop out, so their ledger rows must be gone and the bank is the account that
    // received the money.
    totals(d, 0, 0, 0, 1050);
    ASSERT_TRUE(SaveOrder(d, db()).done) << MsgBox::LastText().toStdString();
    EXPECT_EQ(d.voucherId, QString::number(id));
    // A finished update leaves update mode, though the draft still holds the key of the voucher
    // just saved.
    EXPECT_FALSE(d.updating);
    EXPECT_EQ(value("SELECT count(*) FROM Voucher WHERE VoucherID = ?", {id}).toInt(), 1);
    EXPECT_EQ(value("SELECT VchNo FROM Voucher WHERE VoucherID = ?", {id}).toInt(), 17);
    EXPECT_EQ(value("SELECT group_concat(OT39) FROM Inventory WHERE VoucherID = ?", {id}).toString(), "Delivered");
    EXPECT_EQ(value("SELECT count(*) FROM BillSundryTransaction WHERE VoucherID = ?", {id}).toInt(), 0);
    EXPECT_EQ(value("SELECT count(*) FROM Barcode WHERE ItemID = ?", {id}).toInt(), 0);
    EXPECT_EQ(value("SELECT count(*) FROM Ledger WHERE VoucherID = ? AND AccountID IN (1, ?, ?)", {id, kCard, kFreight}).toInt(), 0);
    EXPECT_EQ(value("SELECT Amount1 FROM Ledger WHERE VoucherID = ? AND AccountID = ?", {id, kBank}).toDouble(), 1050);
    // Stored balances of accounts no longer posted are true again.
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 1").toDouble(), 0);
    // The new posting no longer touches the card account. Its balance can come back to 0 only if
    // the update also recalculates the accounts of the old rows, not just those of the new ones.
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {kCard}).toDouble(), 0);
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {kBank}).toDouble(), 1050);
}

TEST_F(OrderPosting, DeleteTouchesNoRefAndNoDelivery)
{
    OrderDraft d = draft();
    line(d, kShirt, "O", 1, 1000);
    totals(d, 0);
    const qint64 id = save(d);
    // Its delivery, and a bill reference of another writer carrying the same key.
    {
        // Writes a balanced delivery straight through the writer: 5 to the party's debit and 5 to
        // the credit of account 1, linked to the order by StockID. Its key is the next one, id +
        // 1, which the check after the delete counts on. The inner block ends the writer's life
        // before the order is deleted.
        VoucherStore::VoucherWriter w(db());
        w.takeNewId();
        w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Delivery"}, {"StockID", id}});
        const VoucherStore::VoucherHead head{w.id(), QDate(2025, 6, 12), "Delivery"};
        for (const auto &[account, dc] : {std::pair{qint64(kPartyD), "D"}, std::pair{qint64(1), "C"}}) {
            VoucherStore::Posting p;
            p.account = *VoucherStore::ReadAccount(db(), account);
            p.amount = 5;
            p.dc = dc;
            w.post(head, p);
        }
        w.commit();
    }
    // This reference has the order's own key in VoucherID, so a delete that went through the
    // tables by VoucherID and included Ref would remove it. It belongs to another writer and must
    // survive.
    db().exec("INSERT INTO Ref (RefID, VoucherID, AccountID, Method) VALUES (?, ?, ?, 'New Ref')", {id, id, kPartyD});
    EXPECT_EQ(DeleteQuestion(d), "Are You Sure To Delete Voucher\r\nVch No. = S17 Dated: 10-06-2025\r\n Party Name : D Kumar"
                                 "\r\nDeleting this voucher will erase all information about this voucher");
    d.voucherId = QString::number(id);
    ASSERT_TRUE(DeleteOrder(d, db()).done);
    for (const char *t : {"Voucher", "Ledger", "Inventory", "VAT"})
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM [%1] WHERE VoucherID = ?").arg(t), {id}).toInt(), 0) << t;
    EXPECT_EQ(value("SELECT count(*) FROM Ref WHERE VoucherID = ?", {id}).toInt(), 1);
    // Both rows of the delivery remain. For the party, the order's debit of 1050 goes and the
    // delivery's 5 stays on top of the opening 100.
    EXPECT_EQ(value("SELECT count(*) FROM Ledger WHERE VoucherID = ?", {id + 1}).toInt(), 2);
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {kPartyD}).toDouble(), 105);  // opening 100 + delivery 5

    MsgBox::History().clear();
    d.voucherId.clear();  // nothing on the screen: the empty id is reported
    EXPECT_FALSE(DeleteOrder(d, db()).done);
    EXPECT_TRUE(MsgBox::LastText().startsWith("Error 13"));
}

TEST_F(OrderPosting, AFailureAtEachStepLeavesBooksAndModeAsTheyWere)
{
    // The names the save hands to its callback at its steps, in their order. One that is misspelt
    // or no longer used would throw nothing, the save would go through and the check on o.done
    // would fail, so a renamed step can't go unnoticed.
    const char *steps[] = {"Mode", "Voucher", "Payments", "Taxes", "Inventory", "VAT", "Sales", "Measurements", "Photographs",
                           "Charges"};
    OrderDraft saved = draft();
    line(saved, kShirt, "O", 1, 1000);
    charge(saved, 1, "+", 50);
    totals(saved, 500, 300);
    const qint64 id = save(saved);
    for (bool updating : {false, true}) {
        for (const char *failAt : steps) {
            SCOPED_TRACE(std::string(failAt) + (updating ? " (update)" : " (new)"));
            OrderDraft d = saved;
            // A new order needs a number that isn't taken; S18 can be used for the ten failures in
            // turn because none of them leaves a voucher behind. The update keeps S17, its own
            // number, which must not count as a duplicate of itself.
            d.billNo = updating ? "S17" : "S18";
            d.updating = updating;
            d.voucherId = updating ? QString::number(id) : QString();
            const QString before = books();
            MsgBox::History().clear();
            const PostingOutcome o = SaveOrder(d, db(), [&](const char *step) {
                // Throwing from the callback stops the save at that step, after the earlier steps
                // have done their work. Code 5 is SQLite's "busy", so the user has to see the busy
                // text and not the raw database message.
                if (qstrcmp(step, failAt) == 0)
                    throw DbError(5, "database is locked");
            });
            EXPECT_FALSE(o.done);
            EXPECT_EQ(books(), before);
            EXPECT_EQ(d.updating, updating);
            EXPECT_EQ(d.voucherId, updating ? QString::number(id) : QString());
            // The file's write lock held elsewhere past the wait: the plain busy message.
            EXPECT_EQ(MsgBox::LastText(), DbError::busyText());
        }
    }
}

// ------------------------------------------------------------ generated orders

TEST_F(OrderPosting, GeneratedOrdersBalanceAndStoredBalancesEqualADirectSum)
{
    // The fixed seed gives the same orders on each run of a build, so a failure can be repeated.
    // SCOPED_TRACE(n) then names the order that failed.
    std::mt19937 rng(2024);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int n = 0; n < 60; ++n) {
        SCOPED_TRACE(n);
        OrderDraft d = draft(pick(2) ? kPartyD : kPartyC, QStringLiteral("S%1").arg(100 + n));
        d.roundEachItem = pick(2) ? "Y" : "N";
        const bool central = d.account == "C Mehta";
        const int lines = 1 + pick(6);
        for (int i = 0; i < lines; ++i) {
            const qint64 items[] = {kShirt, kTrouser, kStole, kTie, kCoat};
            const qint64 item = items[pick(5)];
            // The rate has to match the item: 0 for Stole, 12 for Coat, 5 for the rest, Tie
            // included although it has no slab. The tax figures are then worked out from this
            // rate, since the save refuses a line whose tax doesn't follow from its rate and
            // value.
            const double rate = item == kStole ? 0 : item == kCoat ? 12 : 5;
            // Prices start at 99.99 and discounts end at 49.99, so a line keeps a taxable value of
            // at least 50. The "-" charge further down is at most 10.99, and the bill therefore
            // stays above zero.
            line(d, item, pick(3) ? "O" : "S", 1 + pick(3), 99.99 + pick(200000) / 100.0, pick(4) ? 0 : pick(5000) / 100.0,
                 rate, central);
        }
        if (pick(2))
            charge(d, 1, "+", 1 + pick(10000) / 100.0);
        if (pick(3) == 0)
            charge(d, 2, "-", 1 + pick(1000) / 100.0);
        totals(d);
        const double bill = Num(d.totals.amount);
        // totals() has already run once, which gives the bill to split. Cash above the bill leaves
        // a credit to the party, the split of four kinds leaves a remainder, 0 puts the whole bill
        // on the party, and the last case keeps the proposed cash, the full amount.
        switch (pick(4)) {
        case 0:  // change due
            totals(d, bill + 1 + pick(500));
            break;
        case 1:  // all four kinds
            totals(d, bill / 4, Round2(bill / 5), 10, 20);
            break;
        case 2:  // on credit
            totals(d, 0);
            break;
        default:
            break;
        }
        const qint64 id = save(d);
        EXPECT_TRUE(VoucherStore::VoucherTotals(db(), id).balanced());
        if (pick(4) == 0) {  // some are rewritten, some deleted
            d.updating = true;
            d.voucherId = QString::number(id);
            if (pick(2)) {
                d.lines.pop_back();
                if (d.lines.empty())
                    line(d, kShirt, "O", 1, 10);
                totals(d, 0);
                save(d);
            } else {
                ASSERT_TRUE(DeleteOrder(d, db()).done);
            }
        }
    }
    // Works out what the balance should be without using the stored one: the opening plus the sum
    // of the account's ledger rows. An account without rows gives NULL for that sum, hence the
    // inner coalesce. Orders that were rewritten or deleted are included, so a balance left over
    // from old rows shows up here.
    QSqlQuery q = db().query("SELECT a.AccountID, coalesce(a.Amount1, 0), coalesce(a.OpBal1, 0) + "
                             "coalesce((SELECT sum(l.Amount1) FROM Ledger l WHERE l.AccountID = a.AccountID), 0) FROM Account a");
    int checked = 0;
    while (q.next()) {
        // Sums of doubles depend on the order of adding, so a difference far below a paisa is
        // allowed.
        EXPECT_NEAR(q.value(1).toDouble(), q.value(2).toDouble(), 1e-6) << "account " << q.value(0).toLongLong();
        ++checked;
    }
    // A query that returned no accounts would let the loop pass without a single comparison.
    EXPECT_GT(checked, 10);
    EXPECT_NEAR(value("SELECT sum(Amount1) FROM Ledger").toDouble(), 0, 1e-6);
}

// ------------------------------------------------------------ line tax

// A line as the screen enters it, through the draft's own steps: the item
// picked, quantity and price typed, the amounts worked out, the line added.
void enterLine(OrderDraft &d, const Db &db, const QString &item, double qty, double price)
{
    d.entry.itemName = item;
    // A failed ASSERT leaves enterLine and not the calling test, so the test goes on without the
    // line. That is why a caller may check the number of lines before it reads the first one.
    ASSERT_TRUE(PickItem(d, db));
    d.entry.qty = PlainNumber(qty);
    d.entry.selectedPrice = Format2(price);
    CalculatAsBasicAmt(d, &db);
    // AddValue answers with the text of its refusal; an empty one means that the line is in the
    // draft.
    ASSERT_EQ(AddValue(d, db), QString());
}

// The tax the order's rows must post: each line's SGST and CGST (or IGST)
// on its taxable value, each put to paise on its own.
double ruleTax(const OrderDraft &d, bool central)
{
    double tax = 0;
    for (const LineRow &r : d.lines) {
        const double taxable = Num(r[kTaxableAmt]), rate = Num(r[kTaxPct]);
        // SGST and CGST are equal, so one half is rounded and then doubled. For 428.57 at 5 % that
        // is 10.71 twice, 21.42, while IGST rounds 21.4285 once to 21.43. Rounding the sum of all
        // lines instead would give other paise than the rows that are posted.
        tax += central ? Round2(taxable * rate / 100) : 2 * Round2(taxable * (rate / 2) / 100);
    }
    return Round2(tax);
}

double postedTax(const Db &db, qint64 id)
{
    // Tax is a credit and so negative in Amount1; the minus sign makes it comparable with the
    // bill's tax. An order without tax has no such rows, and coalesce turns the missing sum into
    // 0.
    return -db.scalar("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE VoucherID = ? AND AccountID IN (901, 902, 903)",
                      {id})
                .toDouble();
}

TEST_F(OrderPosting, ALineEnteredBeforeThePartyOrTheSeriesIsTaxedOnceTheyAreChosen)
{
    // Before the party: no place of supply, so no tax yet; picking the party
    // works it out, and a party of another state moves it to IGST.
    OrderDraft d = draft();
    d.account.clear();
    enterLine(d, db(), "Coat", 1, 1000);
    ASSERT_EQ(d.lines.size(), 1u);
    // The line keeps its rate of 12 although its tax is still 0.00. That rate is what the tax is
    // worked out from once the party is known.
    EXPECT_EQ(d.lines[0][kTaxPct], "12");
    EXPECT_EQ(d.lines[0][kTax], "0.00");
    d.account = "D Kumar";
    ASSERT_TRUE(PickaccName(d, db()));
    // Picking the party rewrites the lines already entered and the bill's total: 6 % of 1000 twice
    // is 120, so the amount goes from 1000 to 1120. The next pick clears SGST and puts the same
    // 120 under IGST; adding it on top would make 240.
    EXPECT_EQ(d.lines[0][kSGSTAmt], "60");
    EXPECT_EQ(d.lines[0][kTax], "120.00");
    EXPECT_EQ(d.lines[0][kAmount], "1120.00");
    EXPECT_EQ(d.totals.amount, "1120.00");
    d.account = "C Mehta";
    ASSERT_TRUE(PickaccName(d, db()));
    EXPECT_EQ(d.lines[0][kSGSTAmt], "0");
    EXPECT_EQ(d.lines[0][kIGSTAmt], "120");
    EXPECT_EQ(d.lines[0][kTax], "120.00");
    d.account = "D Kumar";
    ASSERT_TRUE(PickaccName(d, db()));
    totals(d);
    const qint64 id = save(d);
    EXPECT_DOUBLE_EQ(postedTax(db(), id), 120);
    EXPECT_DOUBLE_EQ(value("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?", {id}).toDouble(), 1120);

    // Drafted before a series: worked out without one (no tax), then added
    // after one is chosen: the line goes in with the series' tax.
    OrderDraft e = draft(kPartyD, "S18");
    e.saleTypeName.clear();
    e.taxationType.clear();
    ASSERT_TRUE(PickaccName(e, db()));
    e.entry.itemName = "Shirt";
    ASSERT_TRUE(PickItem(e, db()));
    e.entry.qty = "1";
    e.entry.selectedPrice = "1000.00";
    CalculatAsBasicAmt(e, &db());
    EXPECT_EQ(Num(e.entry.taxAmt), 0);  // worked out with no series: none
    // A rated line is refused while there is no series, and the entry stays as it was, so the
    // second call can add it without typing it again. The test sets the series by name alone;
    // AddValue has to read its taxation and work the tax out anew, or the line would go in with
    // the 0 from before.
    EXPECT_EQ(AddValue(e, db()), kOrderNeedsSaleType);
    e.saleTypeName = "Main";
    ASSERT_EQ(AddValue(e, db()), QString());
    EXPECT_EQ(e.lines[0][kTax], "50.00");
    EXPECT_EQ(e.lines[0][kAmount], "1050.00");
}

TEST_F(OrderPosting, TheSaveRefusesALineWhoseTaxContradictsItsRate)
{
    // The correct tax is 12 % of 1000, that is 120. The messages say "Item 5" because line() names
    // an item by its key and 5 is Coat. The last case changes nothing and must save, which shows
    // that the refusals come from the change and not from the way the draft is built.
    const struct {
        const char *name;
        std::function<void(OrderDraft &)> change;
        const char *message;  // empty: saved
    } cases[] = {
        {"12 % with no tax", [](OrderDraft &d) { d.lines[0][kTax] = "0.00"; d.lines[0][kSGSTAmt] = d.lines[0][kCGSTAmt] = "0"; },
         "Line 1 (Item 5, Tax 12 %) can't be saved: it carries tax 0.00 where its rate and value give 120.00."},
        {"tax of another rate", [](OrderDraft &d) { d.lines[0][kTax] = "50.00"; },
         "Line 1 (Item 5, Tax 12 %) can't be saved: it carries tax 50.00 where its rate and value give 120.00."},
        {"no series", [](OrderDraft &d) { d.saleTypeName.clear(); d.taxationType.clear(); },
         "Line 1 (Item 5, Tax 12 %) can't be saved: no series (sale or purchase type) says how its tax is charged."},
        {"as the rule gives", [](OrderDraft &) {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDraft d = draft(kPartyD, QStringLiteral("S%1").arg(count("Voucher") + 40));
        ASSERT_TRUE(PickaccName(d, db()));  // the party as the screen holds it
        line(d, kCoat, "O", 1, 1000, 0, 12);
        // The change comes before totals(), so the bill's sums agree with the altered line. The
        // save can't find the error by comparing the total with the lines; it has to hold the
        // line's tax against its rate and value.
        c.change(d);
        totals(d);
        const QString before = books();
        MsgBox::History().clear();
        const PostingOutcome o = SaveOrder(d, db());
        if (*c.message) {
            EXPECT_FALSE(o.done);
            EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.message));
            EXPECT_EQ(books(), before);
        } else {
            EXPECT_TRUE(o.done) << MsgBox::LastText().toStdString();
            EXPECT_DOUBLE_EQ(postedTax(db(), o.voucherId), 120);
        }
    }
}

// Orders entered through the draft's steps in every order of party, series
// and lines (a line before the party, before the series, the party changed
// to another state midway): every saved order posts the tax its lines' rates
// and values give at its place of supply.
TEST_F(OrderPosting, GeneratedOrdersPostTheTaxTheirRatesGiveWhateverTheOrderOfEntry)
{
    std::mt19937 rng(80);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char *items[] = {"Shirt", "Coat", "Stole", "Trouser"};
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        OrderDraft d = draft(kPartyD, QStringLiteral("S%1").arg(300 + n));
        d.roundEachItem = pick(2) ? "Y" : "N";
        d.account.clear();
        d.saleTypeName.clear();
        d.taxationType.clear();
        const QString party = pick(2) ? "D Kumar" : "C Mehta";
        const int lines = 1 + pick(4);
        // A position from 0 to lines: the party or the series is chosen before the line of that
        // index, and the value lines means after the last one. With 3 lines and partyAt 3, the
        // three lines go in while no party is known.
        const int partyAt = pick(lines + 1), seriesAt = pick(lines + 1);
        const bool switchParty = pick(3) == 0;
        // Runs one pass more than there are lines, for a party or series chosen at the very end.
        // The break further down stops that pass before it enters another line.
        for (int i = 0; i <= lines; ++i) {
            if (i == partyAt) {
                // When the party is to be switched, the other one is chosen first and the final
                // one after the last line, so that the lines already taxed move from one state's
                // tax to the other's.
                d.account = switchParty ? (party == "D Kumar" ? "C Mehta" : "D Kumar") : party;
                ASSERT_TRUE(PickaccName(d, db()));
            }
            if (i == seriesAt) {
                d.saleTypeName = "Main";
                ASSERT_TRUE(GetSaleTypeID(d, db()));
            }
            if (i == lines)
                break;
            // A rated line is refused while no series is chosen; the series is
            // then chosen, as the message asks.
            d.entry.itemName = items[pick(4)];
            ASSERT_TRUE(PickItem(d, db()));
            d.entry.qty = QString::number(1 + pick(3));
            d.entry.selectedPrice = Format2(10 + pick(500000) / 100.0);
            d.entry.discountRate = pick(3) ? QString() : QStringLiteral("7.5");
            CalculatAsBasicAmt(d, &db());
            QString refused = AddValue(d, db());
            if (refused == kOrderNeedsSaleType) {
                d.saleTypeName = "Main";
                refused = AddValue(d, db());
            }
            ASSERT_EQ(refused, QString());
        }
        if (switchParty) {
            d.account = party;
            ASSERT_TRUE(PickaccName(d, db()));
        }
        totals(d);
        const qint64 id = save(d);
        // save() reports a refusal but lets the test go on. This stops it before the tax of a
        // voucher that doesn't exist is read.
        ASSERT_GT(id, 0);
        // The expected tax is worked out from the final party, whichever one was picked on the
        // way. Tax left over from an earlier party, or a line entered before the series and not
        // worked out again, would make the two differ.
        EXPECT_DOUBLE_EQ(postedTax(db(), id), ruleTax(d, party == "C Mehta"));
        EXPECT_EQ(LineTaxRefusal(d), QString());
    }
}

// The save reads the party and the series again as their boxes name them; a
// bill they work out to other figures than the draft holds (the window's
// figures) is refused as it stands, with the figures both ways, and the
// books stay as they were: a line entered before the party, the party then
// typed and never picked; a series whose taxation changed since it was
// read; a party moved to another state since it was picked (the same tax,
// filed as IGST). Read again as the window then reads it, the bill saves
// with the figures it shows.
TEST_F(OrderPosting, TheSaveRefusesABillItsReadingAgainWorksToOtherFigures)
{
    // The second case needs a series that charges no tax when the line is entered and is turned
    // into a taxable one afterwards, behind the draft's back.
    db().exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType) VALUES (2, 'Free', 'F', 'Tax Free')");
    // An empty "shown" marks the case that saves at once. In the third one the total and the tax
    // are the same both ways, 1120.00 and 120.00, and just the split moves from 60 + 60 to IGST
    // 120, so comparing totals would let it pass; the save has to compare the taxes one by one.
    const struct {
        const char *name;
        std::function<void(OrderDraft &)> make;
        const char *shown, *worked;  // the bill's tax and total before and after the reading again
        double tax;                  // posted at last
    } cases[] = {
        {"a line before the party, the party typed",
         [this](OrderDraft &d) {
             d.account.clear();
             enterLine(d, db(), "Coat", 1, 1000);
             d.account = "D Kumar";
         },
         "tax 0.00 (SGST 0.00, CGST 0.00, IGST 0.00) and total 1000.00",
         "tax 120.00 (SGST 60.00, CGST 60.00, IGST 0.00) and total 1120.00", 120},
        {"the series' taxation changed since it was read",
         [this](OrderDraft &d) {
             d.saleTypeName = "Free";
             ASSERT_TRUE(GetSaleTypeID(d, db()));
             ASSERT_TRUE(PickaccName(d, db()));
             enterLine(d, db(), "Coat", 1, 1000);
             db().exec("UPDATE SaleType SET TaxationType = 'Taxable' WHERE SaleTypeID = 2");
         },
         "tax 0.00 (SGST 0.00, CGST 0.00, IGST 0.00) and total 1000.00",
         "tax 120.00 (SGST 60.00, CGST 60.00, IGST 0.00) and total 1120.00", 120},
        {"the party moved to another state since it was picked",
         [this](OrderDraft &d) {
             ASSERT_TRUE(PickaccName(d, db()));
             enterLine(d, db(), "Coat", 1, 1000);
             db().exec("UPDATE Account SET OT23 = '27' WHERE AccountID = ?", {kPartyD});
         },
         "tax 120.00 (SGST 60.00, CGST 60.00, IGST 0.00) and total 1120.00",
         "tax 120.00 (SGST 0.00, CGST 0.00, IGST 120.00) and total 1120.00", 120},
        {"as the window shows it", [this](OrderDraft &d) {
             ASSERT_TRUE(PickaccName(d, db()));
             enterLine(d, db(), "Coat", 1, 1000);
         },
         "", "", 120},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what an earlier case did to the series and to the party's state, so that a case
        // doesn't depend on those before it. This runs before make(), which reads both.
        db().exec("UPDATE SaleType SET TaxationType = 'Tax Free' WHERE SaleTypeID = 2");
        db().exec("UPDATE Account SET OT23 = '07' WHERE AccountID = ?", {kPartyD});
        OrderDraft d = draft(kPartyD, QStringLiteral("S%1").arg(500 + n++));
        c.make(d);
        // Taken before the save, to prove afterwards that the refusal left the draft with the
        // figures that were on display. The save may work out the bill again for its comparison
        // but must not write the result back.
        const std::vector<LineRow> shownLines = d.lines;
        const Totals shownTotals = d.totals;
        const QString before = books();
        MsgBox::History().clear();
        PostingOutcome o = SaveOrder(d, db());
        if (*c.shown) {
            EXPECT_FALSE(o.done);
            EXPECT_TRUE(o.reworked);
            EXPECT_EQ(books(), before);
            EXPECT_EQ(MsgBox::LastText(),
                      QStringLiteral("Worked out with the party \"D Kumar\" and the series \"%1\" the boxes hold, this bill "
                                     "has %2, where the window showed %3.\nNothing was saved: the window now shows the bill "
                                     "worked out again. Check it and save again.")
                          .arg(d.saleTypeName, QLatin1String(c.worked), QLatin1String(c.shown)));
            // The draft is the bill as it was shown.
            ASSERT_EQ(d.lines.size(), shownLines.size());
            EXPECT_EQ(d.lines[0].cells, shownLines[0].cells);
            EXPECT_EQ(d.totals.amount, shownTotals.amount);
            // The window reads them again and shows the bill so; it saves.
            ReadPartyAndSeries(d, db());
            MsgBox::History().clear();
            o = SaveOrder(d, db());
        }
        // Reached by all the cases: those refused at first have been read again by now and must
        // save with the new figures, the last one with its first. A save that goes through must
        // not report the bill as reworked.
        ASSERT_TRUE(o.done) << MsgBox::LastText().toStdString();
        EXPECT_FALSE(o.reworked);
        EXPECT_DOUBLE_EQ(postedTax(db(), o.voucherId), c.tax);
        EXPECT_DOUBLE_EQ(value("SELECT VatAmount FROM Voucher WHERE VoucherID = ?", {o.voucherId}).toDouble(), Num(d.totals.tax));
        EXPECT_DOUBLE_EQ(value("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?", {o.voucherId}).toDouble(),
                         Num(d.totals.amount));
    }
}

// The bill's total is proposed in the cash box of a new order until the
// user types there; what they typed stays as the bill changes, at the save
// too: "-50" is refused in the box's words however the save reworks the
// bill, and the amount typed then is the cash posted.
TEST_F(OrderPosting, ACashAmountTypedStaysAndIsRefusedInItsBoxsWords)
{
    // The coat comes to 1120. The shirt at 428.57 adds 10.71 twice, 449.99, which makes 1569.99
    // and a bill of 1570. An untouched cash box follows from 1120 to 1570, while one that was
    // typed in keeps its text, even an empty one.
    const struct {
        const char *name;
        bool typed;
        const char *cash, *after;  // the cash box before and after a second line
    } proposals[] = {
        {"left to the program", false, "", "1570"},
        {"typed", true, "300", "300"},
        {"typed and emptied", true, "", ""},
        {"typed below zero", true, "-50", "-50"},
    };
    for (const auto &c : proposals) {
        SCOPED_TRACE(c.name);
        OrderDraft d = draft();
        ASSERT_TRUE(PickaccName(d, db()));
        enterLine(d, db(), "Coat", 1, 1000);
        if (c.typed) {
            d.payment.cash = QLatin1String(c.cash);
            // The flag and not the text tells a typed amount from a proposed one. Without it an
            // emptied box would look like one nobody has touched and would be filled again.
            d.payment.cashTyped = true;
        } else {
            EXPECT_EQ(d.payment.cash, "1120");
        }
        enterLine(d, db(), "Shirt", 1, 428.57);
        EXPECT_EQ(d.totals.amount, "1570.00");
        EXPECT_EQ(d.payment.cash, QLatin1String(c.after));
        CleanBox(d);
        // Clearing the screen must reset the flag too, or the next new order would get no proposal
        // in its cash box.
        EXPECT_FALSE(d.payment.cashTyped);
    }

    OrderDraft d = draft();
    d.account.clear();
    enterLine(d, db(), "Coat", 1, 1000);
    d.account = "D Kumar";  // typed, never picked
    d.payment.cash = "-50";
    d.payment.cashTyped = true;
    const QString before = books();
    MsgBox::History().clear();
    PostingOutcome o = SaveOrder(d, db());
    EXPECT_FALSE(o.done);
    // Two things are wrong with this draft, the party that was never picked and the -50. The first
    // save reports the differing figures, so that comparison comes before the check of the cash
    // amount; the -50 is reported on the next save, once the bill has been read again.
    EXPECT_TRUE(o.reworked);
    EXPECT_EQ(d.payment.cash, "-50");
    ReadPartyAndSeries(d, db());
    EXPECT_EQ(d.totals.amount, "1120.00");
    EXPECT_EQ(d.payment.cash, "-50");
    MsgBox::History().clear();
    o = SaveOrder(d, db());
    EXPECT_FALSE(o.done);
    EXPECT_EQ(MsgBox::LastText(), AmountText::BelowZeroMessage(QStringLiteral("Cash Amt.")));
    EXPECT_EQ(o.focus, "txtCashAmt");
    EXPECT_EQ(books(), before);
    d.payment.cash = "500";
    // The amount was changed by hand in the draft, so the split has to be worked out again before
    // the save. 500 of the 1120 is then posted to account 1 and stored in ON14.
    CalculateAllAmt(d);
    o = SaveOrder(d, db());
    ASSERT_TRUE(o.done) << MsgBox::LastText().toStdString();
    EXPECT_DOUBLE_EQ(value("SELECT ON14 FROM Voucher WHERE VoucherID = ?", {o.voucherId}).toDouble(), 500);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE VoucherID = ? AND AccountID = 1", {o.voucherId}).toDouble(), 500);
    EXPECT_DOUBLE_EQ(value("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?", {o.voucherId}).toDouble(), 1120);
}

}  // namespace order_posting_test
