// Reopening a saved order: a full order (delivered, due and sale lines,
// measurements, photographs, charges, the four payments with their accounts
// and references) reopened through the dispatcher into a screen showing
// another order and saved unchanged leaves every row and balance as it
// was; the payment split of the example; lines in line-number order; the
// charge accounts; a failure at each reading step or a missing order
// leaving the screen as it was.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderBookData.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "orders/OrderReopen.h"
#include "orders/frmSale.h"
#include "orders/frmSaleBills.h"
#include "orders/frmSaleSaving.h"
#include "support/TestEnv.h"
#include "vouchers/ModVoucherUpdate.h"
#include "FakePrintBill.h"
#include "ui/controls/period/PeriodPanel.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableWidget>
#include <stdexcept>

namespace order_reopen_test {
using namespace Orders;

// Fixed ids, so that the SQL texts and the checks can name them. 2006 and 2007 are also written as
// plain numbers in the BillSundry rows of SetUp and in an expected result below, and must be
// changed together.
enum : qint64 { kParty = 2001, kOther = 2002, kCard = 2003, kWallet = 2004, kBank = 2005, kFreight = 2006, kDiscount = 2007 };

// The helpers build an OrderDraft in memory, save it through SaveOrder and reopen it. What was
// stored is then compared as text by books(), or field by field on the screen or in the draft that
// was read back.
class OrderReopen : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The same state code as account 2001, whose lines carry SGST and CGST and no IGST.
        // Account 2002 is in state 27; its order uses the item taxed at 0, so the split filled in
        // by line() does not matter there.
        gCompanyStateCode = QStringLiteral("07");
        gCompanyCountry = QStringLiteral("India");
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        // Balances start from zero, so the amounts that books() lists come from the orders a test
        // saves.
        db.exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0");
        const struct {
            qint64 id;
            const char *name, *state, *gstin;
            qint64 group;
        } accounts[] = {
            {kParty, "D Kumar", "07", "07AAAPK1234A1Z5", 16}, {kOther, "C Mehta", "27", "", 16},
            {kCard, "HDFC Card", "", "", 12},                 {kWallet, "Paytm", "", "", 28},
            {kBank, "SBI", "", "", 12},                       {kFreight, "Freight", "", "", 23},
            {kDiscount, "Discount Allowed", "", "", 25},
        };
        for (const auto &a : accounts)
            db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, PartyType, OpBal1, Amount1, "
                    "mobile) VALUES (?,?,?,?,?,'Retail',0,0,'98100')",
                    {a.id, a.name, a.group, a.state, a.gstin});
        // The first slab splits evenly, 2.5 + 2.5 = 5, which is the split line() works out by
        // halving the rate.
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage) VALUES "
                "(1, 'GST 5', 2.5, 2.5, 5), (2, 'GST 0', 0, 0, 0)");
        // The shirt's BasicPrice of 800 differs from its sale price of 1000, so the reopened
        // screen can show that it reads the item's own price and not the price of the line.
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, SaleAccountName, "
                "BasicPrice, PurchasePrice, SalePrice, MRP, ItemGroupID, ItemGroupName, SrNo) VALUES "
                "(1, 'Shirt', '6205', 1, 'GST 5', 4, 'Sales', 800, 500, 1000, 1100, 3, 'Suits', 'Y'), "
                "(2, 'Trouser', '6203', 1, 'GST 5', 4, 'Sales', 500, 300, 600, 650, 3, 'Suits', 'Y'), "
                "(3, 'Stole', '6214', 2, 'GST 0', 4, 'Sales', 250, 200, 300, 320, 4, 'Stoles', 'N')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType) VALUES (1, 'Main', 'S', 'Taxable'), "
                "(2, 'Counter', 'C', 'Taxable')");
        db.exec("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, AccountID, AccountName) VALUES "
                "(1, 'Freight', '+', 2006, 'Freight'), (2, 'Discount', '-', 2007, 'Discount Allowed')");
        if (!Windows::IsRegistered("frmPrintBill"))
            Windows::Register("frmPrintBill", [] { return static_cast<QWidget *>(new FakePrintBill); });
        // Another test of this program may have replaced the loaders.
        ModVoucherUpdate::RegisterVoucherLoaders();
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        // The windows go first, while the company's database is still there for anything they do
        // on closing, and then the base class takes the rest down.
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    const Db &db() { return gCompanyDb; }

    // Works out a line the way it is expected on a saved order. For 2 trousers at 600 less 50 at 5
    // percent: basic 1200.00, taxable 1150, each tax half 28.75, tax 57.50 and amount 1207.50.
    static void line(OrderDraft &d, qint64 item, const QString &kind, double qty, double price, double discount, double rate,
                     const QString &status)
    {
        LineRow r;
        const double basic = Round2(qty * price);
        const double taxable = basic - discount;
        // One half is rounded and then doubled, so SGST and CGST add up exactly to the tax and to
        // the amount. Rounding the whole tax first could leave them a paisa apart.
        const double half = Round2(taxable * rate / 200);
        r[kItemID] = QString::number(item);
        r[kE] = kind;
        // The list is indexed by the item id, with a blank for 0, so this helper takes the ids 1
        // to 3 and no others.
        r[kItemName] = QStringList{"", "Shirt", "Trouser", "Stole"}[item];
        r[kDescriptions] = QStringLiteral("Line of %1").arg(item);
        r[kQty] = PlainNumber(qty);
        r[kPrice] = Format2(price);
        r[kBasicAmt] = Format2(basic);
        r[kDiscountAmt] = Format2(discount);
        r[kTaxPct] = PlainNumber(rate);
        r[kTax] = Format2(2 * half);
        r[kAmount] = Format2(taxable + 2 * half);
        r[kNetPrice] = Format2(price * (1 + rate / 100));
        // Taken before the row is added, so lines are numbered 1, 2, 3 in the order of the calls.
        // The measurements refer to their line by this number.
        r[kTransactionID] = QString::number(d.lines.size() + 1);
        r[kSGSTPct] = r[kCGSTPct] = PlainNumber(rate / 2);
        r[kIGSTPct] = PlainNumber(rate);
        r[kSGSTAmt] = r[kCGSTAmt] = Format2(half);
        r[kIGSTAmt] = QStringLiteral("0.00");
        r[kAddTaxPct1] = QStringLiteral("1");
        r[kAddTaxAmt] = Format2(taxable / 100);
        r[kTaxableAmt] = PlainNumber(taxable);
        r[kOT1] = QStringLiteral("Collar %1").arg(item);
        // The first and the tenth of these consecutive columns are filled, so a copy that stops
        // short of the last one loses a value.
        r[kOT1 + 9] = QStringLiteral("Tenth %1").arg(item);
        r[kStatus] = status;
        d.lines.push_back(r);
    }
    // Copies the item, quantity and line number from the finished line, so call it after line().
    // Passing an element of d.lines is fine, as rows are added to d.measurements and the reference
    // stays valid. Odd rows get a style and even rows an empty one, so both forms are stored and
    // read back.
    static void measure(OrderDraft &d, const LineRow &l, int count)
    {
        for (int i = 1; i <= count; ++i) {
            MeasureRow m;
            m[kMItemID] = l[kItemID];
            m[kMItemName] = l[kItemName];
            m[kMParameter] = QStringLiteral("P%1").arg(i);
            m[kMValue] = QString::number(30 + i);
            m[kMStyle] = i % 2 ? QStringLiteral("Slim") : QString();
            m[kMQty] = l[kQty];
            m[kMLine] = l[kTransactionID];
            m[kMAutoSrNo] = QString::number(i);
            d.measurements.push_back(m);
        }
    }
    // Id 1 is the freight, added to the bill; any other id is treated as the discount, taken off
    // it. The amount is given directly, so the rate and the value it would apply to are "0".
    static void charge(OrderDraft &d, qint64 id, double amount)
    {
        ChargeRow c;
        c[kChargeID] = QString::number(id);
        c[kParticulars] = id == 1 ? "Freight" : "Discount";
        c[kOnValue] = "0";
        c[kRate] = "0";
        c[kSymbol] = "0";
        c[kType] = id == 1 ? "+" : "-";
        c[kChargeAmount] = Format2(amount);
        c[kChargeAccountID] = QString::number(id == 1 ? kFreight : kDiscount);
        c[kChargeAccountName] = id == 1 ? "Freight" : "Discount Allowed";
        d.charges.push_back(c);
    }
    OrderDraft draft(const QString &bill, const QString &party)
    {
        OrderDraft d;
        d.date.value = QDate(2025, 6, 10);
        d.date.text = "10-06-2025";
        // The voucher number is the bill number without its one-letter series: "S17" gives "17".
        d.vchNo = bill.mid(1);
        d.billNo = bill;
        d.saleTypeName = "Main";
        d.saleTypeId = "1";
        d.taxationType = "Taxable";
        d.account = party;
        return d;
    }
    // Call it after the last line and charge. It first totals the lines and the charges, then sets
    // the four payments, and then lets CalculateAllAmt work out the rest from both. A line added
    // later would not be in the totals.
    void pay(OrderDraft &d, double cash, double card, double wallet, double cheque)
    {
        TotQtyAmt(d);
        Totalcharges(d);
        Payment &p = d.payment;
        p.cash = PlainNumber(cash);
        p.card = PlainNumber(card);
        p.ewallet = PlainNumber(wallet);
        p.cheque = PlainNumber(cheque);
        p.cardAccount = "HDFC Card";
        p.ewalletAccount = "Paytm";
        p.bankAccount = "SBI";
        CalculateAllAmt(d);
    }
    qint64 save(OrderDraft &d)
    {
        const PostingOutcome o = SaveOrder(d, db());
        // A failed save marks the test as failed but does not stop it; the message shown to the
        // user is printed as the reason.
        EXPECT_TRUE(o.done) << MsgBox::LastText().toStdString();
        return o.voucherId;
    }
    // An order with every field the screen keeps filled.
    qint64 saveFullOrder()
    {
        // The lines come to 1050.00 + 1207.50 + 300.00 = 2557.50, the charges add 100 and take off
        // 40, and the payments come to 1400. The order is therefore part paid, with each way of
        // paying in use.
        OrderDraft d = draft("S17", "D Kumar");
        line(d, 1, "O", 1, 1000, 0, 5, "Delivered");
        line(d, 2, "O", 2, 600, 50, 5, "Due");
        line(d, 3, "S", 1, 300, 0, 0, "");
        // The two lines of kind "O" get five measurements each, which gives the ten rows expected
        // on the screen. The sale line gets none.
        measure(d, d.lines[0], 5);
        measure(d, d.lines[1], 5);
        d.photos = {{"Front", "Images/17_1006_Front.jpg"}, {"Back", "Images/17_1006_Back.jpg"}};
        charge(d, 1, 100);
        charge(d, 2, 40);
        pay(d, 500, 300, 200, 400);
        d.payment.cardRef = "CARD-77";
        d.payment.ewalletRef = "UPI-55";
        // The leading zeros show that the number is kept as text: read as a number it would come
        // back as 4512.
        d.payment.chequeNo = "004512";
        d.payment.chequeDate = QDate(2025, 6, 12);
        d.customer = {"Walk In", "12 Mall Road", "Delhi", "011-2345", "98111", "ABCDE1234F", "1234 5678 9012"};
        for (int i = 0; i < 10; ++i)
            d.additional[i] = QStringLiteral("Field %1").arg(i + 1);
        d.deliveryMode = "Home";
        d.narration = "Rush order";
        d.deliveryDate.text = "20-06-2025";
        d.deliveryDate.value = QDate(2025, 6, 20);
        d.tryDate.text = "15-06-2025";
        d.tryDate.value = QDate(2025, 6, 15);
        return save(d);
    }
    qint64 savePlainOrder()
    {
        // Differs from the full order in party, sale type and bill number, and has no dates,
        // photographs, charges or measurements. It is paid in full: 3 x 300 = 900 in cash.
        OrderDraft d = draft("S18", "C Mehta");
        d.saleTypeName = "Counter";
        d.saleTypeId = "2";
        line(d, 3, "O", 3, 300, 0, 0, "");
        pay(d, 900, 0, 0, 0);
        return save(d);
    }
    // Every voucher row of the books, voucher by voucher in the order
    // written, and every stored balance.
    std::string books()
    {
        // Each table's name is written before its rows, so a difference can be placed. Rows are
        // sorted by their voucher and then by rowid, so lines written back in another order also
        // count as a change.
        std::string s;
        for (const QString &t : VoucherStore::AllVoucherTables())
            s += t.toStdString() + "\n"
                 + QueryRows(db(), QStringLiteral("SELECT * FROM [%1] ORDER BY %2, rowid").arg(t, VoucherStore::OwnerColumn(t)));
        // The balances are included because updating an order must take back its old postings
        // before making the new ones; if that were missed, the amounts would double here while the
        // voucher rows still agreed.
        return s + QueryRows(db(), "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID");
    }
    frmSale *open(qint64 id)
    {
        // Without an argument the dispatcher takes the id from this global, so it has to be set
        // before the call. The result is null if no order screen is open afterwards.
        gOpenRecordID = id;
        EXPECT_TRUE(OpenVoucherForEdit()) << MsgBox::LastText().toStdString();
        return Windows::Find<frmSale>();
    }
    static void saveOnScreen(frmSale *w)
    {
        // Answers are queued before the save, in the order the questions come up, because the save
        // asks them while it runs.
        MsgBox::ScriptAnswer(MsgBox::vbOK);  // "Order Entry Saved"
        MsgBox::ScriptAnswer(MsgBox::vbNo);  // no print
        OrderSaving::SaveRecord(w);
    }
};

TEST_F(OrderReopen, AFullOrderSavedUnchangedFromAScreenShowingAnotherKeepsEveryRowAndBalance)
{
    const qint64 full = saveFullOrder();
    const qint64 plain = savePlainOrder();
    // Taken once both orders are stored, so anything that the reopening or the second save alters
    // shows up in the last comparison.
    const std::string before = books();

    // The plain order is shown first so that its party, its "Counter" sale type and its cash are
    // on the screen. Any field the next reopening failed to replace would then be saved into the
    // full order.
    frmSale *w = open(plain);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtAccount->text(), "C Mehta");
    EXPECT_EQ(w->cboSaleTypeName->currentText(), "Counter");

    // The list hands its cell's text; the dispatcher takes the whole number.
    ASSERT_TRUE(OpenVoucherForEdit(QString::number(full) + ".7"));
    // The ".7" must be cut off and not rounded, since rounding up would give the next id.
    EXPECT_EQ(gOpenRecordID, full);
    // The open screen is used again for the second order; no second window is made.
    ASSERT_EQ(Windows::Find<frmSale>(), w);
    EXPECT_EQ(w->cmdSave->text(), "&Update");
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    EXPECT_EQ(w->txtVoucherID->text(), QString::number(full));
    EXPECT_EQ(w->txtBillNo->text(), "S17");
    EXPECT_EQ(w->txtDate->text(), "10-06-2025");
    EXPECT_EQ(w->txtAccount->text(), "D Kumar");
    EXPECT_EQ(w->txtAccountID->text(), QString::number(kParty));
    EXPECT_EQ(w->cboSaleTypeName->currentText(), "Main");
    EXPECT_EQ(w->cboDeliveryMode->currentText(), "Home");
    EXPECT_EQ(w->txtDeliveryDate->text(), "20-06-2025");
    EXPECT_EQ(w->txtTryDate->text(), "15-06-2025");
    EXPECT_EQ(w->cboCD[5]->currentText(), "ABCDE1234F");
    EXPECT_EQ(w->cboVA[9]->currentText(), "Field 10");
    EXPECT_EQ(w->txtCashAmt->text(), "500");
    EXPECT_EQ(w->txtCardAmt->text(), "300");
    EXPECT_EQ(w->txteWalletAmt->text(), "200");
    EXPECT_EQ(w->txtChequeAmt->text(), "400");
    EXPECT_EQ(w->cboCardAccountName1->currentText(), "HDFC Card");
    EXPECT_EQ(w->cboeWalletAccountName->currentText(), "Paytm");
    EXPECT_EQ(w->cboBankAccountName->currentText(), "SBI");
    EXPECT_EQ(w->txtCardTransactionNo1->text(), "CARD-77");
    EXPECT_EQ(w->txteWalletTransactionNo->text(), "UPI-55");
    EXPECT_EQ(w->txtChequeNo->text(), "004512");
    EXPECT_EQ(w->dtpChequeDate->date(), QDate(2025, 6, 12));
    ASSERT_EQ(w->Lv1->rowCount(), 3);
    // The table counts its columns from 0, one below the constants of the draft.
    EXPECT_EQ(w->Lv1->item(0, kStatus - 1)->text(), "Delivered");
    EXPECT_EQ(w->Lv1->item(1, kStatus - 1)->text(), "Due");
    EXPECT_EQ(w->Lv1->item(0, kBasicPrice - 1)->text(), "800");  // the item's price, for the bill print
    EXPECT_EQ(w->Lv2->rowCount(), 2);
    EXPECT_EQ(w->Lv4->rowCount(), 10);
    EXPECT_EQ(w->Lv6->rowCount(), 2);
    SaveWindowPng(w, "frmSale_reopened");

    saveOnScreen(w);
    // The history has been empty since SetUp, so the first message being this one also shows that
    // neither reopening put up a message.
    EXPECT_EQ(MsgBox::History().front().text, "Order Entry Saved");
    EXPECT_EQ(books(), before);
}

TEST_F(OrderReopen, ThePaymentSplitComesFromTheHeaderOnceAndLinesInLineOrder)
{
    // Net 1000 with cash 500 and card 300; the ledger rows are made to
    // disagree, and the lines are stored out of order.
    OrderDraft d = draft("S20", "D Kumar");
    // The order comes to 400 + 600 = 1000 and 500 + 300 = 800 is paid, which leaves the balance of
    // 200 expected below.
    line(d, 3, "O", 1, 400, 0, 0, "");
    line(d, 3, "O", 1, 600, 0, 0, "");
    pay(d, 500, 300, 0, 0);
    const qint64 id = save(d);
    // Every ledger row of the order now says 999. Cash read back as 500 and card as 300 can then
    // have come from the header alone.
    db().exec("UPDATE Ledger SET Amount = 999 WHERE VoucherID = ?", {id});
    db().exec("UPDATE Inventory SET TransactionID = 3 - TransactionID WHERE VoucherID = ?", {id});

    const std::optional<OrderDraft> r = ReadOrderForEdit(db(), id);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->updating);
    EXPECT_EQ(r->payment.cash, "500");
    EXPECT_EQ(r->payment.card, "300");
    EXPECT_EQ(r->totals.amount, "1000.00");
    EXPECT_EQ(r->totals.receipt, "800.00");
    EXPECT_EQ(r->totals.balance, "200.00");
    ASSERT_EQ(r->lines.size(), 2u);
    EXPECT_EQ(r->lines[0][kTransactionID], "1");
    EXPECT_EQ(r->lines[0][kPrice], "600");
    EXPECT_EQ(r->lines[1][kPrice], "400");
}

TEST_F(OrderReopen, EmptyDatesStayEmptyAndAChargeTakesItsMastersAccount)
{
    OrderDraft d = draft("S21", "D Kumar");
    line(d, 3, "O", 1, 500, 0, 0, "");
    charge(d, 1, 50);
    charge(d, 2, 20);
    // Settles the order exactly: 500 + 50 - 20 = 530. No delivery or try date is set, and both
    // must come back as empty texts.
    pay(d, 530, 0, 0, 0);
    const qint64 id = save(d);
    // Freight now posts elsewhere; the discount head is gone.
    db().exec("UPDATE BillSundry SET AccountID = 2002, AccountName = 'C Mehta' WHERE BillSundryID = 1");
    // With its head deleted, the discount has no master to ask and keeps the account stored with
    // the order, 2007. The freight still has its head and takes the new account, 2002.
    db().exec("DELETE FROM BillSundry WHERE BillSundryID = 2");

    const std::optional<OrderDraft> r = ReadOrderForEdit(db(), id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->deliveryDate.text, "");
    EXPECT_EQ(r->tryDate.text, "");
    ASSERT_EQ(r->charges.size(), 2u);
    const struct {
        const char *amount, *accountId, *accountName;
    } expected[] = {{"50.00", "2002", "C Mehta"}, {"20.00", "2007", "Discount Allowed"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r->charges[i][kChargeAmount], expected[i].amount);
        EXPECT_EQ(r->charges[i][kChargeAccountID], expected[i].accountId);
        EXPECT_EQ(r->charges[i][kChargeAccountName], expected[i].accountName);
    }
    // An id without a voucher gives an empty result and no exception.
    EXPECT_FALSE(ReadOrderForEdit(db(), 9999));
}

TEST_F(OrderReopen, AFailureAtAnyStepOrAMissingOrderLeavesTheScreenAsItWas)
{
    const qint64 full = saveFullOrder();
    const qint64 plain = savePlainOrder();
    // These must be the exact names the reopening passes to its callback. With a name it does not
    // use, nothing would be thrown, the order would open and the check on the result would fail.
    const char *steps[] = {"Header", "Lines", "Payment references", "Measurements", "Photographs",
                           "Charges", "Series",  "Party",              "Totals"};
    // A screen holding a half-typed new order, and one holding a reopened order.
    for (bool reopened : {false, true}) {
        // The second round must not find the screen of the first, or the half-typed text would
        // still be on it.
        Windows::CloseAll();
        frmSale *w = nullptr;
        if (reopened) {
            w = open(plain);
        } else {
            w = Windows::Show<frmSale>();
            w->txtAccount->setText("Half typed");
        }
        ASSERT_NE(w, nullptr);
        // Noted before any failure. The caption tells a new order from a reopened one, so a screen
        // switched over too early is caught even if its fields are the same.
        const QString caption = w->cmdSave->text(), account = w->txtAccount->text(), id = w->txtVoucherID->text();
        const int lines = w->Lv1->rowCount();
        // Run after each failed attempt: the same window must be there, with the same caption,
        // account, id and number of lines.
        auto unchanged = [&](const char *what) {
            SCOPED_TRACE(what);
            EXPECT_EQ(Windows::Find<frmSale>(), w);
            EXPECT_EQ(w->cmdSave->text(), caption);
            EXPECT_EQ(w->txtAccount->text(), account);
            EXPECT_EQ(w->txtVoucherID->text(), id);
            EXPECT_EQ(w->Lv1->rowCount(), lines);
        };
        for (const char *step : steps) {
            // Emptied for each step, so the message checked below belongs to this failure and not
            // to an earlier one.
            MsgBox::History().clear();
            // The callback is told each step by name and throws at the chosen one, so the reading
            // gets as far as that step and then fails as a database error would.
            const bool opened = OpenOrderForEdit(db(), full, [step](const char *at) {
                if (QString::fromLatin1(at) == QLatin1String(step))
                    throw DbError(3021, QStringLiteral("No current record."));
            });
            EXPECT_FALSE(opened) << step;
            ASSERT_FALSE(MsgBox::History().empty()) << step;
            EXPECT_TRUE(MsgBox::History().back().text.startsWith("Error 3021")) << step;
            unchanged(step);
        }
        // A failing table, and an id without a voucher.
        db().exec("ALTER TABLE Barcode RENAME TO BarcodeAway");
        // Here the failure comes from a real query and not from the callback. The table gets its
        // name back straight after, since the next round of the loop needs it.
        EXPECT_FALSE(OpenOrderForEdit(db(), full));
        db().exec("ALTER TABLE BarcodeAway RENAME TO Barcode");
        unchanged("table missing");
        MsgBox::History().clear();
        EXPECT_FALSE(OpenOrderForEdit(db(), 9999));
        // An order that is not there is turned down without a message, unlike a failed read, which
        // shows its error.
        EXPECT_TRUE(MsgBox::History().empty());
        unchanged("no voucher");
    }
}

TEST_F(OrderReopen, TheRightsOfTheOrderEntryDecideTheScreenAndItsButtons)
{
    const qint64 full = saveFullOrder();
    // Each case gives four rights and what must follow from them. The last one has modify, delete
    // and print but no view, and the order must still not open.
    const struct {
        const char *name, *view, *modify, *remove, *print;
        bool opens, save, del, prints;
    } cases[] = {
        {"all rights", "Y", "Y", "Y", "Y", true, true, true, true},
        {"no modify, no delete", "Y", "N", "N", "Y", true, false, false, true},
        {"no print", "Y", "Y", "Y", "N", true, true, true, false},
        {"no view", "N", "Y", "Y", "Y", false, false, false, false},
    };
    gUserPosition = "Clerk";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the screen opened for one case would still be found in the next, and the
        // "no view" case could not show that none was opened.
        Windows::CloseAll();
        // The profile is written anew for each case, so there is just one row for this position
        // and entry.
        db().exec("DELETE FROM UserProfile");
        db().exec("INSERT INTO UserProfile (Position1, Entry, Add1, View1, Modify1, Delete1, Print1) "
                  "VALUES ('Clerk', 'Order', 'Y', ?, ?, ?, ?)",
                  {c.view, c.modify, c.remove, c.print});
        EXPECT_EQ(OpenOrderForEdit(db(), full), c.opens);
        frmSale *w = Windows::Find<frmSale>();
        if (!c.opens) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        // isVisibleTo asks whether the button would show if the screen did, so the answer depends
        // on the right and not on the state of the window itself.
        EXPECT_EQ(w->cmdSave->isVisibleTo(w), c.save);
        EXPECT_EQ(w->cmdDelete->isVisibleTo(w), c.del);
        EXPECT_EQ(w->cmdPrint->isVisibleTo(w), c.prints);
        EXPECT_EQ(w->cmdSave->text(), "&Update");
    }
}

TEST_F(OrderReopen, ADoubleClickOrEnterInTheOrderBookOpensTheOrderOnTheScreen)
{
    const qint64 full = saveFullOrder();
    savePlainOrder();
    auto *book = Windows::Show<frmSaleBills>();
    ASSERT_NE(book, nullptr);
    book->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    book->period->dtpToDate->setDate(QDate(2025, 6, 30));
    book->period->cmdOK->click();
    // The row is looked up by the id in column 0, so the test does not depend on how the book
    // sorts its orders. It stays -1 when the order is not listed, and the assertion stops the test
    // before that is used as a row.
    int row = -1;
    for (int r = 0; r < book->Lv1->rowCount(); ++r)
        if (book->Lv1->item(r, 0)->text() == QString::number(full))
            row = r;
    ASSERT_GE(row, 0);
    book->Lv1->setCurrentCell(row, 1);
    emit book->Lv1->itemDoubleClicked(book->Lv1->item(row, 1));
    frmSale *w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtVoucherID->text(), QString::number(full));
    EXPECT_EQ(w->cmdSave->text(), "&Update");
    // Closed so that the screen found after Enter must have been opened by Enter and not be left
    // over from the double click.
    Windows::Close(w);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the list, whose current row is still the one set before the double click.
    QApplication::sendEvent(book->Lv1, &enter);
    w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtBillNo->text(), "S17");
}

// The order book keeps the figures of what is stored: an order opened from
// it and updated shows its new figures in the book, which stays on the same
// order with the user's ticks.
TEST_F(OrderReopen, TheOrderBookShowsAnOrderUpdatedFromIt)
{
    const qint64 full = saveFullOrder();
    const qint64 plain = savePlainOrder();
    auto *book = Windows::Show<frmSaleBills>();
    ASSERT_NE(book, nullptr);
    book->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    book->period->dtpToDate->setDate(QDate(2025, 6, 30));
    book->period->cmdOK->click();
    // Looks the row up afresh at each call, because the book may fill its list again after an
    // update and a row number kept from before could then point at another order.
    auto rowOf = [&](qint64 id) {
        for (int r = 0; r < book->Lv1->rowCount(); ++r)
            if (book->Lv1->item(r, 0)->text() == QString::number(id))
                return r;
        return -1;
    };
    // Gives an empty list when the order is not in the book, as the loop does not start for a row
    // of -1.
    auto shown = [&](qint64 id) {
        QStringList cells;
        const int r = rowOf(id);
        for (int c = 0; r >= 0 && c < book->Lv1->columnCount(); ++c)
            cells << book->Lv1->item(r, c)->text();
        return cells;
    };
    // Reads the same period as the book directly from the database, as the measure for what the
    // book should show.
    auto stored = [&](qint64 id) {
        Orders::OrderBookFilter f;
        f.from = QDate(2025, 6, 1);
        f.to = QDate(2025, 6, 30);
        for (const Orders::OrderBookRow &r : Orders::LoadOrderBook(gCompanyDb, f))
            if (r.voucherId == id)
                return r.columns;
        return QStringList();
    };
    ASSERT_GE(rowOf(full), 0);
    const QStringList before = shown(full);
    // Shown and stored figures must agree before the update, or the comparison at the end would
    // prove nothing about the refresh.
    ASSERT_EQ(before, stored(full));
    // The tick is put on the other order, so keeping it depends on the rows the update did not
    // touch.
    book->Lv1->item(rowOf(plain), 0)->setCheckState(Qt::Checked);
    book->Lv1->setCurrentCell(rowOf(full), 1);
    emit book->Lv1->itemDoubleClicked(book->Lv1->item(rowOf(full), 1));
    frmSale *w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->cmdSave->text(), "&Update");
    w->txtCashAmt->setText(QStringLiteral("100"));
    // setText does not raise textEdited, so it is emitted by hand for the screen to work out its
    // figures again. Cash goes from 500 to 100, so the payments fall from 1400 to 1000.
    emit w->txtCashAmt->textEdited(w->txtCashAmt->text());  // as typed
    saveOnScreen(w);
    ASSERT_EQ(MsgBox::History().front().text, "Order Entry Saved") << MsgBox::LastText().toStdString();
    // Lets waiting events run first, so a refresh that was queued by the save is done before the
    // book is read.
    QCoreApplication::processEvents();
    // Guards the next check: if the update had changed nothing, a book that was not refreshed
    // would pass it too.
    ASSERT_NE(stored(full), before) << "the update changed no figure of the book";
    EXPECT_EQ(shown(full), stored(full));
    EXPECT_EQ(book->Lv1->currentRow(), rowOf(full));
    EXPECT_EQ(book->Lv1->item(rowOf(plain), 0)->checkState(), Qt::Checked);
    SaveWindowPng(book, "frmSaleBills_after_update");
}

}  // namespace order_reopen_test
