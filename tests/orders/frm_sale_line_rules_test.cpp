// The ORDER screen keeping its line rules as the user works it, offscreen
// and with the window active, so focus moves as it does on a desk: a line
// of a reopened order taken up with a new quantity and left by a click in
// the Amount box; a tax typed under "Tax Manual" and under a series that
// computes none; a reopened order of a party whose state code changed since;
// the proposed number selected as its box takes the focus (on the ORDER and
// the PURCHASE screens, by keys and by a click) and a typed one kept when the
// party is chosen again; the try and delivery dates of the first order, its
// series never entered. A picture of each window.

#include "ui/controls/etextbox/AmountBox.h"
#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "orders/OrderReopen.h"
#include "orders/frmSale.h"
#include "purchases/frmPurchaseGST.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"
#include "FakePrintBill.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <tuple>

namespace frm_sale_line_rules_test {

void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void enter(QWidget *w) { key(w, Qt::Key_Return); }

void settle()
{
    PassTime(20);
}

// Keys typed where the focus is, as the keyboard sends them.
void typeHere(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        key(target, 0, QString(c));
    }
}

// Keys typed into a box that is emptied first.
void type(QLineEdit *e, const QString &text)
{
    e->clear();
    for (const QChar c : text)
        key(e, 0, QString(c));
}

void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    settle();
}

class FrmSaleLineRules : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType, ON3, ON4) VALUES "
                "(1, 'Counter', 'ORD/', 'Taxable', 7, 3), (2, 'Manual', 'M/', 'Tax Manual', 0, 0), "
                "(3, 'Tax Free', 'F/', 'Tax Free', 0, 0)");
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1, Amount1) VALUES "
                "(500, 'Ravi Kumar', 16, '07', 0, 0), (501, 'Mehta Sons', 16, '27', 0, 0)");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                "VALUES (1, 'GST 5', 5, 2.5, 2.5)");
        db.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) VALUES "
                "(2, 'Trouser', 900, 1, 'N', 4, 'Sales'), (3, 'Collar', 100, 1, 'N', 4, 'Sales')");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        if (!Windows::IsRegistered("frmPrintBill"))
            Windows::Register("frmPrintBill", [] { return static_cast<QWidget *>(new FakePrintBill); });
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }

    frmSale *open()
    {
        auto *w = Windows::Show<frmSale>();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        w->resize(1366, 768);
        activate(w);
        return w;
    }
    static void series(frmSale *w, const QString &name)
    {
        w->cboSaleTypeName->setEditText(name);
        enter(w->cboSaleTypeName);
    }
    static void party(frmSale *w, const QString &name)
    {
        w->txtAccount->setFocus();
        w->txtAccount->setText(name);
        enter(w->txtAccount);
        settle();
    }
    // A line through the boxes: item, quantity typed, Enter to the Amount box.
    static void line(frmSale *w, const QString &item, const QString &qty)
    {
        w->txtItemName->setFocus();
        w->txtItemName->setText(item);
        enter(w->txtItemName);
        w->txtQty->setFocus();
        type(w->txtQty, qty);
        enter(w->txtQty);
        enter(w->txtSelectedPrice);
        enter(w->txtBasicAmount);
        enter(w->txtDiscountRate);
        enter(w->txtDiscountAmt);
    }
    static bool saved(frmSale *w)
    {
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        w->cmdSave->click();
        settle();
        return !MsgBox::History().empty() && MsgBox::History().front().text == "Order Entry Saved";
    }
    qint64 lastOrder() { return value("SELECT max(VoucherID) FROM Voucher").toLongLong(); }
    std::string storedLine(qint64 id)
    {
        QSqlQuery q = gCompanyDb.query("SELECT Qty, SelectedPrice, BasicAmount, TaxableAmt, TaxAmount, SGSTAmount, "
                                       "CGSTAmount, IGSTAmount FROM Inventory WHERE VoucherID = ? ORDER BY TransactionID",
                                       {id});
        QStringList lines;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 8; ++i)
                cells << PlainNumber(q.value(i).toDouble());
            lines << cells.join(QLatin1Char('/'));
        }
        return lines.join(QLatin1Char('|')).toStdString();
    }
    // An order of two trousers at 900 for the party, saved through the window.
    qint64 twoTrousers(frmSale *w, const QString &partyName = QStringLiteral("Ravi Kumar"))
    {
        party(w, partyName);
        line(w, "Trouser", "2");
        enter(w->txtSubtotal);
        EXPECT_EQ(w->Lv1->rowCount(), 1);
        EXPECT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
        return lastOrder();
    }
};

// Order Book, the order of 2 x 900 reopened, the line taken up, 3 typed in
// Qty, Enter, a click in the Amount box, Enter, Update: 2,700 and 135.
TEST_F(FrmSaleLineRules, AReopenedLineTakesItsNewQuantityIntoTheBasicAmount)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    const qint64 id = twoTrousers(w);
    ASSERT_EQ(storedLine(id), "2/900/1800/1800/90/45/45/0");

    ASSERT_TRUE(Orders::OpenOrderForEdit(gCompanyDb, id));
    settle();
    ASSERT_EQ(w->cmdSave->text(), "&Update");
    emit w->Lv1->cellDoubleClicked(0, 2);
    w->txtQty->setFocus();
    type(w->txtQty, "3");
    enter(w->txtQty);
    ASSERT_EQ(QApplication::focusWidget(), w->txtSelectedPrice);
    w->txtSubtotal->setFocus(Qt::MouseFocusReason);  // the click in the Amount box
    settle();
    EXPECT_EQ(w->txtBasicAmount->text(), "2700.00");
    EXPECT_EQ(w->txtTaxAmt->text(), "135.00");
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->Lv1->item(0, Orders::kBasicAmt - 1)->text(), "2700.00");
    SaveWindowPng(w, "frmSale_reopened_line_new_quantity");
    ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
    EXPECT_EQ(storedLine(id), "3/900/2700/2700/135/67.5/67.5/0");
}

// A tax typed in the Tax Amt box: kept under "Tax Manual" (and the order,
// reopened, saves again) and under a series computing none for a party of
// another state; the tax posted is the one typed.
TEST_F(FrmSaleLineRules, ATaxTypedInTheTaxBoxIsKeptWhereTheSeriesTakesOne)
{
    const struct {
        const char *series, *party, *typed, *stored;
    } cases[] = {
        {"Manual", "Ravi Kumar", "5.50", "1/100/100/100/5.5/2.75/2.75/0"},
        {"Tax Free", "Mehta Sons", "12", "1/100/100/100/12/0/0/12"},
        {"Counter", "Mehta Sons", "12", "1/100/100/100/5/0/0/5"},  // a series that computes: its tax
    };
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.series);
        series(w, c.series);
        party(w, c.party);
        line(w, "Collar", "1");
        w->txtTaxAmt->setFocus();
        type(w->txtTaxAmt, c.typed);
        enter(w->txtTaxAmt);
        enter(w->txtSubtotal);
        ASSERT_EQ(w->Lv1->rowCount(), 1);
        SaveWindowPng(w, QStringLiteral("frmSale_typed_tax_%1").arg(QString::fromLatin1(c.series).remove(' ')));
        ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
        const qint64 id = lastOrder();
        EXPECT_EQ(storedLine(id), c.stored);
        const double tax = Val(QString::fromLatin1(c.stored).section('/', 4, 4));
        EXPECT_DOUBLE_EQ(-value("SELECT sum(Amount1) FROM Ledger WHERE VoucherID = ? AND AccountID IN (901, 902, 903)", {id})
                              .toDouble(),
                         tax);
        // Reopened and updated as it stands.
        ASSERT_TRUE(Orders::OpenOrderForEdit(gCompanyDb, id));
        settle();
        w->cboVehicleNo->setEditText("DL1CA1234");
        ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
        EXPECT_EQ(storedLine(id), c.stored);
    }
}

// The party's state code changed after the order was made: the order,
// reopened with only its vehicle number changed, is saved again as made.
TEST_F(FrmSaleLineRules, AReopenedOrderSavesAgainAfterItsPartysStateCodeChanged)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    const qint64 id = twoTrousers(w);
    gCompanyDb.exec("UPDATE Account SET OT23 = '27' WHERE AccountID = 500");
    ASSERT_TRUE(Orders::OpenOrderForEdit(gCompanyDb, id));
    settle();
    w->ShowCharges();
    w->cboVehicleNo->setEditText("MH12AB1234");
    SaveWindowPng(w, "frmSale_reopened_after_state_change");
    ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
    EXPECT_EQ(value("SELECT VehicleNo FROM Voucher WHERE VoucherID = ?", {id}).toString(), "MH12AB1234");
    EXPECT_EQ(value("SELECT Region || '/' || StateCode FROM VAT WHERE VoucherID = ?", {id}).toString(), "Local/07");
    EXPECT_EQ(storedLine(id), "2/900/1800/1800/90/45/45/0");
}

// The order number proposed as its box takes the focus is selected, by keys
// (after "Enter Bill No.") and by a click: what is typed replaces it.
TEST_F(FrmSaleLineRules, TheProposedOrderNumberIsReplacedByWhatIsTyped)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    party(w, "Ravi Kumar");
    ASSERT_EQ(QApplication::focusWidget(), w->txtBillNo);
    EXPECT_EQ(w->txtBillNo->text(), "ORD/1");
    EXPECT_EQ(w->txtBillNo->selectedText(), "ORD/1");
    line(w, "Trouser", "1");
    enter(w->txtSubtotal);

    // Save with the box emptied: "Enter Bill No." hands it the focus.
    w->txtBillNo->clear();
    w->txtItemName->setFocus();
    MsgBox::History().clear();
    w->cmdSave->click();
    settle();
    ASSERT_EQ(MsgBox::LastText(), "Enter Bill No.");
    ASSERT_EQ(QApplication::focusWidget(), w->txtBillNo);
    EXPECT_EQ(w->txtBillNo->selectedText(), "ORD/1");
    typeHere("1GS1");
    EXPECT_EQ(w->txtBillNo->text(), "1GS1");

    // A click: the number typed is selected too, and typing replaces it.
    w->txtItemName->setFocus();
    settle();
    QTest::mouseClick(w->txtBillNo, Qt::LeftButton, Qt::NoModifier, w->txtBillNo->rect().center());
    settle();
    ASSERT_EQ(QApplication::focusWidget(), w->txtBillNo);
    EXPECT_EQ(w->txtBillNo->text(), "1GS1") << "a typed number stays";
    EXPECT_EQ(w->txtBillNo->selectedText(), "1GS1");
    typeHere("1GS2");
    SaveWindowPng(w, "frmSale_typed_order_number");
    ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
    EXPECT_EQ(value("SELECT PurchaseBillNo FROM Voucher").toString(), "1GS2");
}

TEST_F(FrmSaleLineRules, APurchaseBillNumberTypedReplacesTheProposal)
{
    gCompanyDb.exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                    "(41, 'GST Purchase', 'Taxable')");
    for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::MouseFocusReason}) {
        SCOPED_TRACE(reason);
        auto *p = Windows::Show<frmPurchaseGST>();
        ASSERT_NE(p, nullptr);
        p->resize(1366, 768);
        activate(p);
        p->txtDate->setFocus();
        settle();
        if (reason == Qt::MouseFocusReason)
            QTest::mouseClick(p->txtBillNo, Qt::LeftButton, Qt::NoModifier, p->txtBillNo->rect().center());
        else
            p->txtBillNo->setFocus();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), p->txtBillNo);
        EXPECT_EQ(p->txtBillNo->text(), "1");
        EXPECT_EQ(p->txtBillNo->selectedText(), "1");
        typeHere("MT-101");
        EXPECT_EQ(p->txtBillNo->text(), "MT-101");
        SaveWindowPng(p, "frmPurchaseGST_typed_bill_number");
        MsgBox::ScriptAnswer(MsgBox::vbYes);  // give the entry up
        Windows::Close(p);
        settle();
    }
}

// ST-9 typed over the proposed number stays when the party is chosen again.
TEST_F(FrmSaleLineRules, ANumberTypedStaysWhenThePartyIsChosenAgain)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    party(w, "Ravi Kumar");
    EXPECT_EQ(w->txtBillNo->text(), "ORD/1");
    typeHere("ST-9");
    party(w, "Mehta Sons");
    EXPECT_EQ(w->txtBillNo->text(), "ST-9");
    party(w, "Ravi Kumar");
    EXPECT_EQ(w->txtBillNo->text(), "ST-9");
    SaveWindowPng(w, "frmSale_typed_number_kept");
}

// The first order of the screen: the series shown is preset and never
// entered, the party picked; Try and Deliver take the series' days.
TEST_F(FrmSaleLineRules, TheFirstOrderGetsItsTryAndDeliveryDates)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboSaleTypeName->currentText(), "Counter");
    party(w, "Ravi Kumar");
    EXPECT_EQ(w->txtTryDate->text(), "13-06-2025");
    EXPECT_EQ(w->txtDeliveryDate->text(), "17-06-2025");
    SaveWindowPng(w, "frmSale_first_order_dates");
    line(w, "Trouser", "1");
    enter(w->txtSubtotal);
    ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
    EXPECT_EQ(value("SELECT OD1 || '/' || DueDate FROM Voucher").toString(), "2025-06-13/2025-06-17");
    // The next order alike; a date typed stays.
    EXPECT_TRUE(w->txtTryDate->text().isEmpty());
    w->txtTryDate->setText("20-06-2025");
    party(w, "Mehta Sons");
    EXPECT_EQ(w->txtTryDate->text(), "20-06-2025");
    EXPECT_EQ(w->txtDeliveryDate->text(), "17-06-2025");
}

// The ORDER screen's number boxes take only amounts: a comma or a letter
// typed is refused with a message naming the box; a text that is no amount
// put there all the same ("1,2", which the leading-number reading takes as
// 1) keeps the line out, and a payment box holding one stops the save with
// nothing written. Figures and a point go in and are saved.
TEST_F(FrmSaleLineRules, ATextThatIsNoAmountIsRefusedNotReadAsItsLeadingNumber)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    party(w, "Ravi Kumar");
    w->txtItemName->setFocus();
    w->txtItemName->setText("Trouser");
    enter(w->txtItemName);
    w->txtQty->setFocus();
    MsgBox::History().clear();
    AmountBox::Told().clear();
    type(w->txtQty, "1,2");
    EXPECT_EQ(w->txtQty->text(), "1,2");  // on the way to a grouped figure
    EXPECT_TRUE(AmountBox::Told().empty());
    w->txtQty->clear();
    type(w->txtQty, "1,2,");
    EXPECT_EQ(w->txtQty->text(), "1,2,");  // kept as typed, told, refused by the line
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), "Qty: \"1,2,\" is not an amount. Type it in figures, such as 1200.50.");
    type(w->txtSelectedPrice, "9x");
    EXPECT_EQ(w->txtSelectedPrice->text(), "9x");
    EXPECT_EQ(AmountBox::Told().back(), "Price: \"9x\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, "frmSale_amount_box_tells_a_comma");
    w->txtQty->clear();
    w->txtSelectedPrice->clear();

    line(w, "Trouser", "2");
    w->txtQty->setText("1,2");
    MsgBox::History().clear();
    enter(w->txtSubtotal);
    EXPECT_EQ(MsgBox::LastText(), "Qty: \"1,2\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    w->txtQty->setText("2.5");
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);

    w->txtCashAmt->setText("1,00,0");
    EXPECT_FALSE(saved(w));
    EXPECT_EQ(MsgBox::History().front().text, "Cash Amt.: \"1,00,0\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_EQ(value("SELECT count(*) FROM Voucher").toInt(), 0);
    type(w->txtCashAmt, "1000");
    ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
    EXPECT_EQ(storedLine(lastOrder()), "2.5/900/2250/2250/112.5/56.25/56.25/0");
    EXPECT_DOUBLE_EQ(value("SELECT ON14 FROM Voucher").toDouble(), 1000);
}


// The party typed whole (in small letters) and left by Tab or by a click in
// the item box, never by Enter: it is taken as Enter takes it (its order
// number proposed), the focus stays where the user sent it, and Save stores
// that party and number.
TEST_F(FrmSaleLineRules, APartyTypedWholeIsTakenWhenItsBoxIsLeft)
{
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "left by Tab" : "left by a click");
        frmSale *w = open();
        ASSERT_NE(w, nullptr);
        w->txtAccount->setFocus();
        settle();
        typeHere("ravi kumar");
        settle();
        ASSERT_TRUE(w->LvAccount->isVisible());
        QWidget *wentTo = w->txtItemName;
        if (byTab) {
            QTest::keyClick(w->txtAccount, Qt::Key_Tab);
            wentTo = QApplication::focusWidget();
        } else {
            QTest::mouseClick(w->txtItemName, Qt::LeftButton, Qt::NoModifier, w->txtItemName->rect().center());
        }
        settle();
        EXPECT_EQ(w->txtAccount->text(), "Ravi Kumar");
        EXPECT_EQ(w->Draft().accountId, "500");
        EXPECT_EQ(QApplication::focusWidget(), wentTo);
        line(w, "Trouser", "1");
        enter(w->txtSubtotal);
        ASSERT_EQ(w->Lv1->rowCount(), 1);
        EXPECT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
        const qint64 id = lastOrder();
        EXPECT_EQ(value("SELECT AccountID FROM Voucher WHERE VoucherID = ?", {id}).toLongLong(), 500);
        EXPECT_FALSE(value("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?", {id}).toString().isEmpty());
        Windows::CloseAll();
        settle();
    }
}

// What is received and the line's discount by rate are refused as the
// charge box refuses its amount: "-50" in Cash Amt. is told at once in the
// box's words, the receipt and the change show nothing (never "Receipt Amt.
// -50.00" and a change of the whole bill and more), and the save refuses it
// in the same words with the cursor put back in the box; a discount rate
// below zero or past 100 is told and keeps the line out.
TEST_F(FrmSaleLineRules, APaymentBelowZeroAndADiscountRatePastAllAreToldAndRefused)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    party(w, "Ravi Kumar");
    line(w, "Trouser", "2");
    for (const auto &[typed, told] :
         {std::pair{"-5", AmountText::BelowZeroMessage(QStringLiteral("Dis. [%]"))},
          std::pair{"150", AmountText::AboveMostMessage(QStringLiteral("Dis. [%]"), 100)},
          std::pair{"1,2,00", AmountText::NotARateMessage(QStringLiteral("Dis. [%]"), QStringLiteral("1,2,"))}}) {
        SCOPED_TRACE(typed);
        AmountBox::Told().clear();
        type(w->txtDiscountRate, QLatin1String(typed));
        ASSERT_FALSE(AmountBox::Told().empty());
        EXPECT_EQ(AmountBox::Told().front(), told);
        EXPECT_EQ(w->txtDiscountAmt->text(), QString());
        EXPECT_EQ(w->txtSubtotal->text(), QString());
        MsgBox::History().clear();
        enter(w->txtSubtotal);
        EXPECT_EQ(MsgBox::LastText(), AmountText::Refusal({AmountText::DiscountRate(QStringLiteral("Dis. [%]"), QLatin1String(typed))}));
        EXPECT_EQ(w->Lv1->rowCount(), 0);
    }
    type(w->txtDiscountRate, "10");
    EXPECT_EQ(w->txtDiscountAmt->text(), "180.00");
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);

    AmountBox::Told().clear();
    w->txtCashAmt->setFocus();
    type(w->txtCashAmt, "-50");
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().front(), AmountText::BelowZeroMessage(QStringLiteral("Cash Amt.")));
    EXPECT_EQ(w->txtReceiptAmt->text(), QString());
    EXPECT_EQ(w->txtBalanceAmt->text(), QString());
    SaveWindowPng(w, "frmSale_cash_below_zero");
    w->txtItemName->setFocus();
    EXPECT_FALSE(saved(w));
    EXPECT_EQ(MsgBox::History().front().text, AmountText::BelowZeroMessage(QStringLiteral("Cash Amt.")));
    EXPECT_EQ(QApplication::focusWidget(), w->txtCashAmt);
    EXPECT_EQ(value("SELECT count(*) FROM Voucher").toInt(), 0);
    type(w->txtCashAmt, "500");
    EXPECT_EQ(w->txtReceiptAmt->text(), "500.00");
    ASSERT_TRUE(saved(w)) << MsgBox::LastText().toStdString();
    EXPECT_DOUBLE_EQ(value("SELECT DiscountRate FROM Inventory").toDouble(), 10);
}

// A minus typed into a line's Basic Amt or Dis Amt. and a discount past the
// basic amount are told at once beside the box, the line's amount shows
// nothing (never a line below zero), and Enter in the Amount box refuses
// it in the same words; a discount of the whole basic goes in.
TEST_F(FrmSaleLineRules, AMinusInALineBoxAndADiscountPastTheBasicAreToldAndRefused)
{
    frmSale *w = open();
    ASSERT_NE(w, nullptr);
    party(w, "Ravi Kumar");
    line(w, "Trouser", "2");
    ASSERT_EQ(w->txtBasicAmount->text(), "1800.00");
    for (const auto &[box, typed, told] :
         {std::tuple{w->txtDiscountAmt, "2000", QStringLiteral("Dis Amt. can't be more than the Basic Amt (1800.00).")},
          std::tuple{w->txtDiscountAmt, "-5", AmountText::BelowZeroMessage(QStringLiteral("Dis Amt."))},
          std::tuple{w->txtTaxAmt, "-5", AmountText::BelowZeroMessage(QStringLiteral("Tax Amt"))},
          std::tuple{w->txtQty, "-2", AmountText::BelowZeroMessage(QStringLiteral("Qty"))}}) {
        SCOPED_TRACE(typed);
        AmountBox::Told().clear();
        box->setFocus();
        type(box, QLatin1String(typed));
        ASSERT_FALSE(AmountBox::Told().empty());
        EXPECT_EQ(AmountBox::Told().back(), told);
        if (box != w->txtTaxAmt)
            EXPECT_EQ(w->txtSubtotal->text(), QString());
        SaveWindowPng(w, "frmSale_line_below_zero");
        MsgBox::History().clear();
        enter(w->txtSubtotal);
        EXPECT_EQ(MsgBox::LastText(), told);
        EXPECT_EQ(w->Lv1->rowCount(), 0);
        type(box, box == w->txtQty ? QStringLiteral("2") : QString());
    }
    AmountBox::Told().clear();
    type(w->txtDiscountAmt, "1,800");
    EXPECT_TRUE(AmountBox::Told().empty()) << AmountBox::Told().front().toStdString();
    EXPECT_EQ(w->txtSubtotal->text(), "0.00");
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
}

// A West Bengal shop's order for "Cash" (an account the party list leaves
// out, so it is typed whole and never picked) of a Kurta of 240 at 12 %, by
// each way the party and the series come in: the line entered first and
// the party typed after it, the box left by a click or Save clicked at once;
// the party left by Tab before the line; the series chosen from its list or
// typed, after a line under a series computing none, and Save clicked at
// once. Before Save the window shows the tax the save posts (28.80 on 240,
// 269.00 with the round off), and the books hold what it showed. A cash
// amount typed below zero is refused at the save in its tip's words and
// stays in its box; the one typed then is the one posted.
TEST_F(FrmSaleLineRules, TheBillShownIsTheBillSavedHoweverThePartyAndSeriesComeIn)
{
    gCompanyStateCode = "19";
    gCompanyDb.exec("UPDATE Account SET OT23 = '19' WHERE AccountID = 1");  // as the company's creation sets it
    gCompanyDb.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType, ON3, ON4) "
                    "VALUES (4, 'Retail', 'R/', 'Taxable', 0, 0)");
    gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                    "VALUES (2, 'GST 12', 12, 6, 6)");
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) "
                    "VALUES (4, 'Kurta', 240, 2, 'N', 4, 'Sales')");
    enum class Way { LineThenPartyLeftByClick, LineThenPartySavedAtOnce, PartyLeftByTabThenLine, SeriesPickedSavedAtOnce,
                     SeriesTypedSavedAtOnce };
    const struct {
        const char *name;
        Way way;
        bool cashTyped;  // "-50" typed in Cash Amt. before the first Save
    } cases[] = {
        {"line, then the party typed and left by a click", Way::LineThenPartyLeftByClick, true},
        {"line, then the party typed and Save clicked", Way::LineThenPartySavedAtOnce, false},
        {"the party typed and left by Tab, then the line", Way::PartyLeftByTabThenLine, true},
        {"the series picked from its list and Save clicked", Way::SeriesPickedSavedAtOnce, false},
        {"the series typed and Save clicked", Way::SeriesTypedSavedAtOnce, true},
    };
    auto clickSave = [](frmSale *w) {
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton, Qt::NoModifier, w->cmdSave->rect().center());
        settle();
    };
    auto typeParty = [](frmSale *w) {
        w->txtAccount->setFocus();
        settle();
        typeHere("Cash");
        settle();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        gCompanyDb.exec("DELETE FROM Voucher");
        frmSale *w = open();
        ASSERT_NE(w, nullptr);
        const bool seriesLater = c.way == Way::SeriesPickedSavedAtOnce || c.way == Way::SeriesTypedSavedAtOnce;
        series(w, seriesLater ? "Tax Free" : "Retail");
        w->txtBillNo->setFocus();  // the order number proposed
        settle();
        ASSERT_FALSE(w->txtBillNo->text().isEmpty());
        if (c.way == Way::PartyLeftByTabThenLine || seriesLater) {
            typeParty(w);
            QTest::keyClick(w->txtAccount, Qt::Key_Tab);
            settle();
        }
        line(w, "Kurta", "1");
        enter(w->txtSubtotal);
        ASSERT_EQ(w->Lv1->rowCount(), 1);
        if (c.way == Way::LineThenPartyLeftByClick || c.way == Way::LineThenPartySavedAtOnce)
            typeParty(w);
        if (c.way == Way::LineThenPartyLeftByClick) {
            QTest::mouseClick(w->txtItemName, Qt::LeftButton, Qt::NoModifier, w->txtItemName->rect().center());
            settle();
        }
        if (c.way == Way::SeriesPickedSavedAtOnce) {
            EXPECT_EQ(w->txtTotalTaxAmt->text(), "0.00");  // no tax under a series computing none
            const int at = w->cboSaleTypeName->findText("Retail");
            ASSERT_GE(at, 0);
            // The row clicked in its open list: the box keeps the focus.
            FocusWithoutList(w->cboSaleTypeName);
            settle();
            w->cboSaleTypeName->setCurrentIndex(at);
            emit w->cboSaleTypeName->activated(at);
        }
        if (c.way == Way::SeriesTypedSavedAtOnce) {
            FocusWithoutList(w->cboSaleTypeName);
            settle();
            w->cboSaleTypeName->lineEdit()->selectAll();
            typeHere("Retail");
            settle();
        }
        settle();
        // What the window shows before Save is pressed.
        EXPECT_EQ(w->Lv1->item(0, Orders::kTax - 1)->text(), "28.80");
        EXPECT_EQ(w->Lv1->item(0, Orders::kAmount - 1)->text(), "268.80");
        EXPECT_EQ(w->txtTotalTaxAmt->text(), "28.80");
        EXPECT_EQ(w->txtTotalAmount->text(), "269.00");
        if (c.cashTyped) {
            w->cmdPaymentOptions->click();
            settle();
            ASSERT_EQ(QApplication::focusWidget(), w->txtCashAmt);
            type(w->txtCashAmt, "-50");
            SaveWindowPng(w, "frmSale_typed_party_cash_below_zero");
            clickSave(w);
            ASSERT_FALSE(MsgBox::History().empty());
            EXPECT_EQ(MsgBox::History().front().text, AmountText::BelowZeroMessage(QStringLiteral("Cash Amt.")));
            EXPECT_EQ(value("SELECT count(*) FROM Voucher").toInt(), 0);
            EXPECT_EQ(w->txtCashAmt->text(), "-50");
            EXPECT_EQ(QApplication::focusWidget(), w->txtCashAmt);
            type(w->txtCashAmt, "200");
            EXPECT_EQ(w->txtBalanceAmt->text(), "69.00");
        }
        clickSave(w);
        ASSERT_FALSE(MsgBox::History().empty());
        ASSERT_EQ(MsgBox::History().front().text, "Order Entry Saved");
        const qint64 id = lastOrder();
        EXPECT_EQ(value("SELECT AccountID FROM Voucher WHERE VoucherID = ?", {id}).toLongLong(), 1);
        EXPECT_DOUBLE_EQ(value("SELECT VatAmount FROM Voucher WHERE VoucherID = ?", {id}).toDouble(), 28.8);
        EXPECT_DOUBLE_EQ(value("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?", {id}).toDouble(), 269);
        EXPECT_DOUBLE_EQ(value("SELECT ON14 FROM Voucher WHERE VoucherID = ?", {id}).toDouble(), c.cashTyped ? 200 : 269);
        // The cash received, then (Cash being the party) what it owes.
        EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE VoucherID = ? AND AccountID = 1 ORDER BY rowid LIMIT 1", {id})
                             .toDouble(),
                         c.cashTyped ? 200 : 269);
        Windows::CloseAll();
        settle();
    }
}

}  // namespace frm_sale_line_rules_test
