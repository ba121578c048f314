// The ORDER screen's wiring, driven offscreen from the main window: party,
// sale type, two lines (one measured with pasted values), a charge and a
// split; the draft it gathers; the Esc order and the cancel question; the
// new-party hand-back.

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmAccounts.h"
#include "orders/frmSale.h"
#include "orders/frmSaleBills.h"
#include "support/TestEnv.h"
#include "support/ScreenFit.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace frm_sale_test {

// Keys as the user types them: the event goes through the window's filter.
void keyClick(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void keyClicks(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        keyClick(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), QString(c));
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class FrmSaleTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        db.exec(QStringLiteral("DELETE FROM FinancialYear"));
        db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        db.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType, ON3, ON4) "
                               "VALUES (1, 'Counter', 'ORD/', 'Taxable', 7, 3)"));
        db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, mobile, OpBal1) "
                               "VALUES (500, 'Ravi Kumar', 16, '27', '98200', 250)"));
        db.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                               "VALUES (1, 'GST 5', 5, 2.5, 2.5)"));
        db.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo) VALUES "
                               "(1, 'Shirt', 450, 1, 'Y'), (2, 'Trouser', 600, 1, 'N')"));
        db.exec(QStringLiteral("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) VALUES (1, 'Shirt', 1, 'Length'), "
                               "(1, 'Shirt', 2, 'Chest')"));
        db.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Percentage, BillSundryType, Symbol, "
                               "AccountID, AccountName) VALUES (1, 'Packing', 5, '+', '%', 40, 'Packing A/c')"));
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    static void enter(QWidget *w) { keyClick(w, Qt::Key_Return); }
    static void type(QLineEdit *e, const QString &text)
    {
        e->clear();
        keyClicks(e, text);
    }
};

// The order puts no GST on a charge: one whose head bears GST goes in
// without tax and the screen says so at its Add; a head without GST goes in
// without a word.
TEST_F(FrmSaleTest, AChargeWhoseHeadBearsGstIsToldItGoesInWithoutTax)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Percentage, BillSundryType, "
                                   "Symbol, AccountID, AccountName, GSTApplicable, VatSlabID, VatSlabName) VALUES "
                                   "(2, 'Freight GST', 0, '+', '0', 40, 'Packing A/c', 1, 1, 'GST 5')"));
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->cmdCharges->click();
    for (const auto &[head, told] : {std::pair{"Packing", false}, std::pair{"Freight GST", true}}) {
        SCOPED_TRACE(head);
        MsgBox::History().clear();
        w->cboBillSundryName->setEditText(QString::fromLatin1(head));
        enter(w->cboBillSundryName);
        type(w->txtAmount, QStringLiteral("100"));
        const int before = w->Lv2->rowCount();
        w->cmdAdd->click();
        ASSERT_EQ(w->Lv2->rowCount(), before + 1);
        bool saidSo = false;
        for (const auto &m : MsgBox::History())
            if (m.title == QLatin1String("GST on Charges")) {
                saidSo = true;
                EXPECT_EQ(m.text, QStringLiteral("The charge head \"Freight GST\" bears GST (GST 5), but this window puts "
                                                 "no GST on a charge: the charge went in without tax, and no return "
                                                 "counts tax on it. Where the charge bears GST, take it out and enter it "
                                                 "as a line of GST 5 instead."));
            }
        EXPECT_EQ(saidSo, told);
    }
    SaveWindowPng(w, QStringLiteral("frmSale_charge_without_gst"));
}

TEST_F(FrmSaleTest, AnOrderEnteredFromTheMainWindow)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    // Ctrl+S opens the order book, whose New opens the order screen.
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnusaleIn")));
    settle();
    auto *book = Windows::Find<frmSaleBills>();
    ASSERT_NE(book, nullptr);
    book->cmdNew->click();
    settle();
    auto *w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ORDER");
    EXPECT_TRUE(w->cmdSave->isEnabled());  // saving is wired; delete waits for a loaded order
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_FALSE(w->cmdPrint->isEnabled());
    EXPECT_EQ(w->txtDate->text(), "10-06-2025");

    // Header: sale type, party, numbers.
    EXPECT_EQ(w->cboSaleTypeName->currentText(), "Counter");
    enter(w->cboSaleTypeName);
    type(w->txtAccount, QStringLiteral("Ravi"));
    EXPECT_TRUE(w->fraAccount->isVisibleTo(w));
    ASSERT_EQ(w->LvAccount->rowCount(), 1);
    // Letters typed in the list go on the box; digits are dropped.
    type(w->txtAccount, QStringLiteral("R"));
    keyClicks(w->LvAccount, QStringLiteral("a1v"));
    EXPECT_EQ(w->txtAccount->text(), "Rav");
    EXPECT_EQ(w->LvAccount->rowCount(), 1);
    keyClick(w->LvAccount, Qt::Key_Backspace);
    EXPECT_TRUE(w->txtAccount->text().isEmpty());
    type(w->txtAccount, QStringLiteral("ravi kumar"));
    enter(w->txtAccount);
    EXPECT_EQ(w->txtAccount->text(), "Ravi Kumar");
    EXPECT_EQ(w->txtAccountID->text(), "500");
    EXPECT_EQ(w->lblPartyGSTNo->text(), "GST No.:  UNREGISTER  ");
    EXPECT_EQ(w->lblPartyBal->text(), "Balance : 250.00 Dr.");
    EXPECT_FALSE(w->fraAccount->isVisibleTo(w));
    w->txtBillNo->setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w->txtBillNo, &in);
    EXPECT_EQ(w->txtBillNo->text(), "ORD/1");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w->cboSaleTypeName, &out);
    EXPECT_EQ(w->txtDeliveryDate->text(), "17-06-2025");
    EXPECT_EQ(w->txtTryDate->text(), "13-06-2025");

    // Line 1: a measured shirt with pasted values and a discount.
    type(w->txtItemName, QStringLiteral("Sh"));
    EXPECT_TRUE(w->fraLvTemp->isVisibleTo(w));
    type(w->txtItemName, QStringLiteral("Shirt"));
    enter(w->txtItemName);
    EXPECT_TRUE(w->fraMeasurement->isVisibleTo(w));
    ASSERT_EQ(w->Grid->rowCount(), 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("30\r\n40\r\n"));
    keyClick(w->Grid, Qt::Key_F4);
    EXPECT_EQ(w->Grid->item(1, 1)->text(), "40");
    SaveWindowPng(w, QStringLiteral("frmSale_measurement"));
    // The last record of a new party is none: the pasted values stay.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->lblLastRecord, &click);
    EXPECT_EQ(w->Grid->item(0, 1)->text(), "30");
    type(w->txtQty, QStringLiteral("2"));
    EXPECT_EQ(w->txtSelectedPrice->text(), "450.00");
    enter(w->txtSelectedPrice);
    EXPECT_EQ(w->txtBasicAmount->text(), "900.00");
    type(w->txtDiscountRate, QStringLiteral("10"));
    EXPECT_EQ(w->txtDiscountAmt->text(), "90.00");
    EXPECT_EQ(w->txtTaxAmt->text(), "40.50");
    EXPECT_EQ(w->txtSubtotal->text(), "850.50");
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_FALSE(w->fraMeasurement->isVisibleTo(w));

    // Line 2: a sale line without measurements.
    w->cboEntryType->setCurrentIndex(1);
    type(w->txtItemName, QStringLiteral("Trouser"));
    enter(w->txtItemName);
    type(w->txtQty, QStringLiteral("1"));
    enter(w->txtSelectedPrice);
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 2);
    EXPECT_EQ(w->txtTotalAmount->text(), "1480.00");

    // A charge of 5 % on the basic amount.
    w->cmdCharges->click();
    EXPECT_TRUE(w->fraCharges->isVisibleTo(w));
    EXPECT_FALSE(w->fraItems->isVisibleTo(w));
    w->cboBillSundryName->setEditText(QStringLiteral("Packing"));
    enter(w->cboBillSundryName);
    EXPECT_EQ(w->txtOnValue->text(), "1500");
    enter(w->txtPercentage);
    EXPECT_EQ(w->txtAmount->text(), "75.00");
    w->cmdAdd->click();
    ASSERT_EQ(w->Lv2->rowCount(), 1);
    SaveWindowPng(w, QStringLiteral("frmSale_charges"));

    // The split: cash follows the net amount, a card part is change.
    w->cmdPaymentOptions->click();
    EXPECT_TRUE(w->fraPayment->isVisibleTo(w));
    // Each payment account box stands under its caption.
    for (const auto &[box, caption] : {std::pair{w->cboCardAccountName1, "Card Account"},
                                       std::pair{w->cboeWalletAccountName, "eWallet Account"},
                                       std::pair{w->cboBankAccountName, "Bank Account"}}) {
        const QLabel *over = nullptr;
        for (const QLabel *l : w->fraPayment->findChildren<QLabel *>())
            if (l->text() == QLatin1String(caption))
                over = l;
        ASSERT_NE(over, nullptr) << caption;
        EXPECT_EQ(over->parentWidget(), box->parentWidget()) << caption;
        EXPECT_LT(over->geometry().top(), box->geometry().top()) << caption;
    }
    type(w->txtCardAmt, QStringLiteral("500"));
    EXPECT_EQ(w->txtReceiptAmt->text(), "2056.00");
    EXPECT_EQ(w->txtBalanceAmt->text(), "-500.00");
    SaveWindowPng(w, QStringLiteral("frmSale_payment"));

    const Orders::OrderDraft d = w->Draft();
    ASSERT_EQ(d.lines.size(), 2u);
    const Orders::LineRow &l1 = d.lines[0];
    EXPECT_EQ(l1[Orders::kItemID], "1");
    EXPECT_EQ(l1[Orders::kE], "O");
    EXPECT_EQ(l1[Orders::kItemName], "Shirt");
    EXPECT_EQ(l1[Orders::kQty], "2");
    EXPECT_EQ(l1[Orders::kPrice], "450");
    EXPECT_EQ(l1[Orders::kBasicAmt], "900.00");
    EXPECT_EQ(l1[Orders::kDiscountRate], "10.00");
    EXPECT_EQ(l1[Orders::kDiscountAmt], "90.00");
    EXPECT_EQ(l1[Orders::kTaxPct], "5");
    EXPECT_EQ(l1[Orders::kTax], "40.50");
    EXPECT_EQ(l1[Orders::kAmount], "850.50");
    EXPECT_EQ(l1[Orders::kTransactionID], "1");
    EXPECT_EQ(l1[Orders::kSGSTAmt], "20.25");
    EXPECT_EQ(l1[Orders::kTaxableAmt], "810");
    EXPECT_EQ(d.lines[1][Orders::kE], "S");
    EXPECT_EQ(d.lines[1][Orders::kTransactionID], "2");
    ASSERT_EQ(d.measurements.size(), 2u);
    EXPECT_EQ(d.measurements[0][Orders::kMParameter], "Length");
    EXPECT_EQ(d.measurements[0][Orders::kMValue], "30");
    EXPECT_EQ(d.measurements[1][Orders::kMLine], "1");
    ASSERT_EQ(d.charges.size(), 1u);
    EXPECT_EQ(d.charges[0][Orders::kChargeAmount], "75");
    EXPECT_EQ(d.totals.amount, "1556.00");
    EXPECT_EQ(d.totals.roundOff, "0.50");
    EXPECT_EQ(d.payment.cash, "1556");
    EXPECT_EQ(w->Lv1->item(1, 2)->foreground().color(), QColor(9, 26, 205));

    // Esc: the item list, then the photo panel, then the question.
    QApplication::sendEvent(w->lblClose3, &click);
    EXPECT_FALSE(w->fraPayment->isVisibleTo(w));
    w->cmdItemsEntry->click();
    w->cmdAttach->click();
    // A photograph: the title made safe, the copy a JPEG in Images.
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString source = home() + QStringLiteral("/front.png");
    ASSERT_TRUE(picture.save(source, "PNG"));
    w->cmdAddPhoto->click();
    EXPECT_EQ(MsgBox::LastText(), "Enter First Photo Title");
    w->txtPhotoTitle->setText(QStringLiteral("../front"));
    FileDialogs::ScriptPath(source);
    w->cmdChoosePhoto->click();
    EXPECT_EQ(w->txtPath->text(), "1_1006__front.jpg");
    EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/Images/1_1006__front.jpg")));
    w->cmdAddPhoto->click();
    EXPECT_EQ(w->Lv6->rowCount(), 1);
    SaveWindowPng(w, QStringLiteral("frmSale_photo"));
    type(w->txtItemName, QStringLiteral("T"));
    EXPECT_TRUE(w->fraLvTemp->isVisibleTo(w));
    keyClick(w->txtItemName, Qt::Key_Escape);
    EXPECT_FALSE(w->fraLvTemp->isVisibleTo(w));
    EXPECT_TRUE(w->fraPhoto->isVisibleTo(w));
    keyClick(w->txtItemName, Qt::Key_Escape);
    EXPECT_FALSE(w->fraPhoto->isVisibleTo(w));
    SaveWindowPng(w, QStringLiteral("frmSale"));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    keyClick(w->txtItemName, Qt::Key_Escape);
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Do You Want to Cancel Entry?");
    ASSERT_EQ(Windows::Find<frmSale>(), w);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    keyClick(w->txtItemName, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find<frmSale>(), nullptr);
}

// The try and delivery dates the program proposed follow the order date
// whenever it changes (the series has 3 try days and 7 delivery days); a date
// the user typed stays, and so does it when the party is picked. A reopened
// order keeps its dates.
TEST_F(FrmSaleTest, TheProposedTryAndDeliveryDatesFollowTheOrderDate)
{
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    settle();
    const auto dates = [w] { return QStringList{w->txtTryDate->text(), w->txtDeliveryDate->text()}; };
    const auto orderDate = [&](const QString &typed) {
        w->txtDate->setFocus();
        type(w->txtDate, typed);
        enter(w->txtDate);
        settle();
    };
    // The series is left before the date is typed: its days count from the
    // date then shown, and again from each date typed after.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w->cboSaleTypeName, &out);
    EXPECT_EQ(dates(), (QStringList{"13-06-2025", "17-06-2025"}));
    orderDate(QStringLiteral("15-06-2025"));
    EXPECT_EQ(w->txtDate->text(), "15-06-2025");
    EXPECT_EQ(dates(), (QStringList{"18-06-2025", "22-06-2025"}));
    orderDate(QStringLiteral("20-6"));
    EXPECT_EQ(dates(), (QStringList{"23-06-2025", "27-06-2025"}));
    // A try date typed is the user's: only the delivery date follows, and
    // the walk from the date through the series box keeps it.
    type(w->txtTryDate, QStringLiteral("25-06-2025"));
    enter(w->txtTryDate);
    orderDate(QStringLiteral("21-06-2025"));
    EXPECT_EQ(dates(), (QStringList{"25-06-2025", "28-06-2025"}));
    type(w->txtAccount, QStringLiteral("Ravi Kumar"));
    enter(w->txtAccount);
    settle();
    EXPECT_EQ(dates(), (QStringList{"25-06-2025", "28-06-2025"}));
    // Both typed: neither moves.
    type(w->txtDeliveryDate, QStringLiteral("01-07-2025"));
    enter(w->txtDeliveryDate);
    orderDate(QStringLiteral("22-06-2025"));
    EXPECT_EQ(dates(), (QStringList{"25-06-2025", "01-07-2025"}));
    // A reopened order keeps the dates it was saved with.
    w->cmdSave->setText(QStringLiteral("&Update"));
    w->txtDeliveryDate->setText(QStringLiteral("28-06-2025"));
    w->txtTryDate->setText(QStringLiteral("24-06-2025"));
    orderDate(QStringLiteral("23-06-2025"));
    EXPECT_EQ(dates(), (QStringList{"24-06-2025", "28-06-2025"}));
    w->cmdSave->setText(QStringLiteral("&Save"));
    SaveWindowPng(w, QStringLiteral("frmSale_following_dates"));
    w->CleanBox();
}

// After Add Line the focus waits in the entry type box with its list shut
// (the next line mostly keeps the type), and the description box is empty
// for the next line; the walk into the box by Enter still opens the list.
TEST_F(FrmSaleTest, AnAddedLineLeavesTheEntryTypeShutAndNoDescriptionBehind)
{
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    settle();
    w->cboSaleTypeName->setFocus();
    enter(w->cboSaleTypeName);
    for (const char *description : {"Pleated", "Slim fit"}) {
        SCOPED_TRACE(description);
        type(w->txtItemName, QStringLiteral("Trouser"));
        enter(w->txtItemName);
        settle();
        ASSERT_TRUE(w->txtDescriptions->text().isEmpty());
        type(w->txtDescriptions, QString::fromLatin1(description));
        type(w->txtQty, QStringLiteral("1"));
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
        settle();
        EXPECT_TRUE(w->cboEntryType->hasFocus());
        EXPECT_FALSE(w->cboEntryType->view()->isVisible());
        EXPECT_TRUE(w->txtDescriptions->text().isEmpty());
    }
    ASSERT_EQ(w->Lv1->rowCount(), 2);
    QStringList shown;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < w->Lv1->columnCount(); ++c)
            if (w->Lv1->item(r, c) && w->Lv1->horizontalHeaderItem(c) &&
                w->Lv1->horizontalHeaderItem(c)->text() == QLatin1String("Descriptions"))
                shown << w->Lv1->item(r, c)->text();
    EXPECT_EQ(shown, (QStringList{"Pleated", "Slim fit"}));
    SaveWindowPng(w, QStringLiteral("frmSale_line_added"));
    w->txtTryDate->setFocus();
    enter(w->txtTryDate);
    settle();
    EXPECT_TRUE(w->cboEntryType->view()->isVisible());
    w->cboEntryType->hidePopup();
    w->CleanBox();
}

TEST_F(FrmSaleTest, AnEmptyOrderClosesWithoutAQuestionAndF3HandsANewPartyBack)
{
    auto *w = Windows::Show<frmSale>();
    keyClick(w->txtAccount, Qt::Key_F3);
    settle();
    auto *accounts = Windows::Find<frmAccounts>();
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->cboAccountsGroupName->currentText(), "CUSTOMERS");
    accounts->txtAccountName->setText(QStringLiteral("Walk-in Meena"));
    // A customer is a debtor, and a debtor's state is asked for.
    accounts->cboState->setStateText(QStringLiteral("Karnataka"));
    accounts->cmdAdd->click();
    settle();
    EXPECT_EQ(w->txtAccount->text(), "Walk-in Meena");
    // F1 opens the named party in the account master for change.
    keyClick(w->txtAccount, Qt::Key_F1);
    settle();
    accounts = Windows::Find<frmAccounts>();
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->txtAccountName->text(), "Walk-in Meena");
    EXPECT_EQ(accounts->cmdAdd->text(), "&Update");
    Windows::Close(accounts);
    settle();
    w->txtAccount->clear();
    // The hand-back refilled the party list: the first Esc hides it.
    ASSERT_TRUE(w->fraAccount->isVisibleTo(w));
    keyClick(w->txtDate, Qt::Key_Escape);
    EXPECT_FALSE(w->fraAccount->isVisibleTo(w));
    EXPECT_EQ(Windows::Find<frmSale>(), w);

    // The walk-in customer's panel has its command; Enter runs through it.
    w->cmdCustomer->click();
    EXPECT_TRUE(w->fraCashDetails->isVisibleTo(w));
    w->cboCD[0]->setEditText(QStringLiteral("Meena"));
    for (int i = 0; i < 7; ++i)
        keyClick(w->cboCD[i], Qt::Key_Return);
    EXPECT_FALSE(w->fraCashDetails->isVisibleTo(w));
    EXPECT_EQ(w->cboCD[0]->currentText(), "Meena");
    EXPECT_EQ(w->Draft().customer[0], "Meena");
    w->cmdVoucherAdditional->click();
    EXPECT_TRUE(w->fraVoucherAdditional->isVisibleTo(w));
    SaveWindowPng(w, QStringLiteral("frmSale_additional"));
    keyClick(w->txtDate, Qt::Key_Escape);
    EXPECT_FALSE(w->fraVoucherAdditional->isVisibleTo(w));

    // F3 in the bill number asks for the voucher number.
    InputBox::ScriptAnswer(QStringLiteral("77"));
    keyClick(w->txtBillNo, Qt::Key_F3);
    EXPECT_EQ(w->txtVchNo->text(), "77");
    // Letters never reach a date box.
    keyClicks(w->txtTryDate, QStringLiteral("1a-6"));
    EXPECT_EQ(w->txtTryDate->text(), "1-6");
    w->txtTryDate->clear();

    // F1 on an empty party box asks for a name and opens nothing.
    w->cmdEditParty->click();
    EXPECT_EQ(MsgBox::LastText(), "Fill Up Proper AccountName");

    MsgBox::History().clear();
    w->cboSaleTypeName->setEditText(QStringLiteral("changed"));
    keyClick(w->txtDate, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(Windows::Find<frmSale>(), nullptr);
}

QColor baseOf(QWidget *w) { return w->palette().color(QPalette::Base); }

void focusTo(QWidget *w, bool in)
{
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

TEST_F(FrmSaleTest, BoxColoursNumberFilterPartyStripAndThePaymentPanelsLinks)
{
    const Db &db = gCompanyDb;
    db.exec(QStringLiteral("UPDATE Account SET Address = '12 Park St', phone = '2211', ITPAN = 'ABCDE1234F', OT22 = '9999' "
                           "WHERE AccountID = 500"));
    db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES (600, 'Suresh Agent', 33)"));
    db.exec(QStringLiteral("INSERT INTO Additional (MasterType, NoOfFields, OT1) VALUES ('Items', 3, 'Fabric'), "
                           "('Order', 0, 'Occasion')"));
    auto *w = Windows::Show<frmSale>();

    // Colours: ordinary boxes white with the focus, the header pair, the
    // order date's own colour without it.
    const struct {
        QWidget *box;
        QColor in, out;
    } colours[] = {{w->txtQty, QColor(255, 255, 255), QColor(243, 247, 254)},
                   {w->txtItemName, QColor(255, 255, 255), QColor(243, 247, 254)},
                   {w->txtAccount, QColor(220, 250, 250), QColor(254, 255, 242)},
                   {w->txtBillNo, QColor(220, 250, 250), QColor(254, 255, 242)},
                   {w->cboSaleTypeName, QColor(220, 250, 250), QColor(254, 255, 242)},
                   {w->txtDeliveryDate, QColor(220, 250, 250), QColor(254, 255, 242)},
                   {w->txtDate, QColor(255, 255, 255), QColor(237, 243, 243)}};
    for (const auto &c : colours) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(baseOf(c.box), c.out);
        focusTo(c.box, true);
        EXPECT_EQ(baseOf(c.box), c.in);
        focusTo(c.box, false);
        EXPECT_EQ(baseOf(c.box), c.out);
    }
    // The navigation panel comes and goes with the bill number box.
    EXPECT_FALSE(w->fraNavigation->isVisibleTo(w));
    focusTo(w->txtBillNo, true);
    EXPECT_TRUE(w->fraNavigation->isVisibleTo(w));
    ASSERT_EQ(w->cmdNavigation.size(), 4);
    EXPECT_EQ(w->cmdNavigation[3]->text(), ">|");
    SaveWindowPng(w, QStringLiteral("frmSale_navigation"));
    focusTo(w->txtBillNo, false);
    EXPECT_FALSE(w->fraNavigation->isVisibleTo(w));

    // The amount boxes keep what is typed, and tell what leaves no number.
    AmountBox::Told().clear();
    type(w->txtBasicAmount, QStringLiteral("12a.5."));
    EXPECT_EQ(w->txtBasicAmount->text(), "12a.5.");
    EXPECT_FALSE(AmountBox::Told().empty());
    w->txtBasicAmount->setText(QStringLiteral("12.5"));
    keyClick(w->txtBasicAmount, Qt::Key_Backspace);
    EXPECT_EQ(w->txtBasicAmount->text(), "12.");
    type(w->txtQty, QStringLiteral("x2"));
    EXPECT_EQ(w->txtQty->text(), "x2");
    w->txtQty->setText(QStringLiteral("2"));
    type(w->txtDiscountRate, QStringLiteral("1x"));
    EXPECT_EQ(w->txtDiscountRate->text(), "1x") << "the rate box has no filter";

    // The party's details strip follows the selected row.
    type(w->txtAccount, QStringLiteral("Ravi"));
    ASSERT_EQ(w->LvAccount->rowCount(), 1);
    EXPECT_EQ(w->LvAccount->item(0, 4)->text(), "0.00 Cr.");
    w->LvAccount->setCurrentCell(0, 1);
    EXPECT_EQ(w->lblAddress[0]->text(), "12 Park St");
    EXPECT_EQ(w->lblAddress[2]->text(), "2211");
    EXPECT_EQ(w->lblAddress[3]->text(), "98200");
    EXPECT_EQ(w->lblAddress[4]->text(), "9999");
    EXPECT_EQ(w->lblAddress[5]->text(), "27");
    EXPECT_EQ(w->lblAddress[6]->text(), "ABCDE1234F");
    SaveWindowPng(w, QStringLiteral("frmSale_party"));

    // The dormant salesman box and the additional fields' shapes.
    EXPECT_EQ(w->cboBrokerName->currentText(), "N.A.");
    EXPECT_EQ(w->cboBrokerName->itemText(1), "Suresh Agent");
    EXPECT_FALSE(w->fraBroker->isVisibleTo(w));
    EXPECT_EQ(w->lblF[0]->text(), "Fabric");
    EXPECT_FALSE(w->txtItemAdditional[2]->isHidden());
    EXPECT_TRUE(w->txtItemAdditional[3]->isHidden());
    EXPECT_EQ(w->fraAdditional->maximumHeight(), 1935 / 15);
    EXPECT_EQ(w->lblVA[0]->text(), "Occasion");
    EXPECT_FALSE(w->cboVA[9]->isHidden()) << "a count of 0 keeps all ten boxes";
    EXPECT_EQ(w->lblVA[1]->text(), "");

    // The item box: Enter on an empty box lists every item, Down goes into
    // the list, a selected row shows its stock, Up on the first row returns.
    w->txtItemName->clear();
    w->fraLvTemp->hide();
    enter(w->txtItemName);
    EXPECT_TRUE(w->fraLvTemp->isVisibleTo(w));
    EXPECT_EQ(w->LvItem->rowCount(), 2);
    EXPECT_TRUE(w->txtItemID->text().isEmpty()) << "no item is picked";
    keyClick(w->txtItemName, Qt::Key_Down);
    EXPECT_EQ(w->LvItem->currentRow(), 0);
    EXPECT_EQ(w->txtItemID->text(), "1");
    EXPECT_EQ(w->lblAvailable->text(), "Stock : 0.00");
    keyClick(w->LvItem, Qt::Key_F1);
    settle();
    EXPECT_EQ(gOpenContext, "ITEM ENTRY");
    EXPECT_EQ(gOpenRecordName, "Shirt");
    if (QWidget *items = Windows::Find(QStringLiteral("frmItems")))
        Windows::Close(items);
    settle();
    w->txtItemName->clear();
    keyClick(w->txtItemName, Qt::Key_F1);
    EXPECT_EQ(MsgBox::LastText(), "Fill Up Proper Item Name");
    // F3 in the price asks for the net price.
    keyClick(w->txtSelectedPrice, Qt::Key_F3);
    EXPECT_TRUE(w->fraNetRate->isVisibleTo(w));

    // The payment panel's picture opens the order's sale type for change.
    w->cmdPaymentOptions->click();
    w->cmdEditSaleType->click();
    settle();
    EXPECT_EQ(gOpenContext, "Voucher");
    EXPECT_EQ(gOpenRecordName, "Counter");
    QWidget *saleType = Windows::Find(QStringLiteral("frmSaleType"));
    ASSERT_NE(saleType, nullptr);
    Windows::Close(saleType);
    settle();

    // The cheque date is part of the split and of its Enter path.
    w->dtpChequeDate->setDate(QDate(2025, 6, 12));
    EXPECT_EQ(w->Draft().payment.chequeDate, QDate(2025, 6, 12));
    SaveWindowPng(w, QStringLiteral("frmSale_payment_cheque"));

    // The save's state-code guard: the company's code first, then the party's.
    gCompanyCountry = QStringLiteral("India");
    gCompanyStateCodeText.clear();
    EXPECT_FALSE(w->GetCheckStateCode());
    EXPECT_TRUE(MsgBox::LastText().startsWith("Company State Code can't be blank"));
    EXPECT_EQ(MsgBox::History().back().title, "Enter State Name & State Code");
    EXPECT_EQ(MsgBox::History().back().style, MsgBox::vbCritical);
    gCompanyStateCodeText = QStringLiteral("27");
    EXPECT_FALSE(w->GetCheckStateCode()) << "no party picked yet";
    EXPECT_TRUE(MsgBox::LastText().startsWith("Account Master State Code can't be blank"));
    type(w->txtAccount, QStringLiteral("Ravi Kumar"));
    enter(w->txtAccount);
    EXPECT_TRUE(w->GetCheckStateCode());
    EXPECT_EQ(gPartyStateCode, "27") << "the pick publishes the party";
    gPartyStateCode.clear();
    gCompanyCountry.clear();
    gCompanyStateCodeText.clear();
}

// The customer line shows a registered party's GSTIN, mobile and balance
// whole on both screens, and the entry screen still fits without scrolling.
class FrmSaleFit : public FrmSaleTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(FrmSaleFit, TheCustomerLineShowsARegisteredPartyWhole)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, mobile, OpBal1) "
                                   "VALUES (501, 'Mehta Fabrics', 16, '27', '27ABCDE1234F1Z5', '9820012345', 1234567.5)"));
    const QSize size = GetParam();
    const QString sizeText = ScreenFit::SizeText(size);
    MDIForm1 frame;
    frame.resize(size);
    frame.show();
    frame.MnuItemEnable();
    auto *w = static_cast<frmSale *>(Windows::Show(QStringLiteral("frmSale")));
    ASSERT_NE(w, nullptr);
    settle();
    type(w->txtAccount, QStringLiteral("Mehta Fabrics"));
    enter(w->txtAccount);
    settle();
    EXPECT_EQ(w->lblPartyGSTNo->text(), QStringLiteral("GST No.: 27ABCDE1234F1Z5"));
    EXPECT_EQ(w->lblPartyPANNo->text(), QStringLiteral("Mobile : 9820012345"));
    EXPECT_EQ(w->lblPartyBal->text(), QStringLiteral("Balance : 1234567.50 Dr."));
    SaveWindowPng(&frame, QStringLiteral("frmSale_registered_party_%1").arg(sizeText));
    const QStringList faults = ScreenFit::Faults(w, frame.mdiArea(), true);
    EXPECT_TRUE(faults.isEmpty()) << sizeText.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, FrmSaleFit, ScreenFit::Sizes(), ScreenFit::CaseName);

}  // namespace frm_sale_test
