// Balance lines that follow every save, driven as the user drives the
// screens: the payment form's line after its own Save and Update, the GST
// voucher's party balance after its save, and the quick payment's cash
// balance on opening (in the books of its kind) and after a payment saved
// from another screen. Pictures of each at both screen sizes.
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmBankReconciliation.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmQuickPayment.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "PlainVoucherFixture.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace balances_follow_saves_test {

void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// What the event loop does once a save's handler has returned.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class BalancesFollowSaves : public plain_voucher_fixture::PlainVoucherBooks, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        PlainVoucherBooks::SetUp();
        if (HasFatalFailure())
            return;
        Clock::setNow(QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date', YN3 = 1, OT24 = 'N', ON36 = 0, "
                                       "ON41 = 0, AskForBillPrinting = 'N'"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        // Cash: 1,000 opening, 500 taken in the main books and 70 in the
        // second books before today.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 1000, DC = 'D', OpBal1 = 1000 WHERE AccountID = 1"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, Amount1, "
            "OT23, OT21, PartyType) VALUES (101, 'Rent', 25, 'Indirect Expenses', 0, 'D', 0, 0, '', '', ''), "
            "(9001, 'Aarav Textiles', 16, 'SUNDRY DEBTORS', 0, 'D', 0, 0, '27', '27ABCDE1234F1Z5', 'Regular')"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1, ON5) VALUES "
            "(801, 'Receipt', '2025-05-02', 1, 'Cash', 500, 'D', 500, 0), "
            "(802, 'Receipt', '2025-05-03', 1, 'Cash', 70, 'D', 70, 1)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(902, 'B Retail', 'Taxable', 'R/')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(61, 'GST 5%', 2.5, 2.5, 5, 0, 'GST')"));
        frame = OpenMainWindow(GetParam());
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        frame.reset();
        Clock::setNow(QDateTime());
        PlainVoucherBooks::TearDown();
    }
    void picture(const char *name)
    {
        settle();
        SaveWindowPng(frame.get(), QStringLiteral("balances_follow_saves_%1_%2").arg(QLatin1String(name)).arg(GetParam().width()));
    }
    // A line of the payment form: side, account, amount.
    void line(frmPayment *w, const char *dc, const char *account, const char *amount)
    {
        w->cboDC->setCurrentText(QString::fromLatin1(dc));
        enter(w->cboDC);
        w->cboAccountName->setCurrentText(QString::fromLatin1(account));
        enter(w->cboAccountName);
        w->txtAmount->setText(QString::fromLatin1(amount));
        enter(w->cboShortNarration);
    }
    // Rent chosen in the account box: its balance line shows.
    static void showBalanceOfRent(frmPayment *w)
    {
        w->cboDC->setCurrentText(QStringLiteral("D"));
        enter(w->cboDC);
        w->cboAccountName->setCurrentText(QStringLiteral("Rent"));
        enter(w->cboAccountName);
        EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Rent"));
    }
    std::unique_ptr<MDIForm1> frame;
};

TEST_P(BalancesFollowSaves, QuickPaymentAndThePaymentForm)
{
    // The quick payment opens on cash, in the main books of its kind.
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuQuickPayment")));
    settle();
    auto *quick = Windows::Find<frmQuickPayment>();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->cboAccountName1->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(quick->lblBalance1->text(), QStringLiteral("(Bal = 1500.00 Dr.)"));
    picture("quick_payment_opened");

    // A payment of rent from the payment form, the quick payment still open.
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuPayment")));
    settle();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    line(w, "D", "Rent", "100");
    line(w, "C", "Cash", "100");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    showBalanceOfRent(w);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    w->cmdSave->click();
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Payment'")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    settle();
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Rent"));
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 100.00 Dr.)"));
    EXPECT_EQ(quick->lblBalance1->text(), QStringLiteral("(Bal = 1400.00 Dr.)"));
    picture("payment_saved");

    // Reopened, the rent raised to 150 and updated.
    const qint64 id = gCompanyDb.scalar(QStringLiteral("SELECT VoucherID FROM Voucher WHERE TransactionType = 'Payment'"))
                          .toLongLong();
    ASSERT_TRUE(frmPayment::LoadPaymentForEdit(id));
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    while (w->Lv1->topLevelItemCount() > 0)
        w->TakeLineBack(0);
    line(w, "D", "Rent", "150");
    line(w, "C", "Cash", "150");
    showBalanceOfRent(w);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 100.00 Dr.)"));
    w->cmdSave->click();
    settle();
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Ledger WHERE AccountID = 101")).toDouble(), 150);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 150.00 Dr.)"));
    EXPECT_EQ(quick->lblBalance1->text(), QStringLiteral("(Bal = 1350.00 Dr.)"));
    picture("payment_updated");
}

TEST_P(BalancesFollowSaves, GstVoucherPartyBalanceAfterItsSave)
{
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    EXPECT_EQ(w->lblOpBalParty->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    w->cboSaleTypeName->setCurrentText(QStringLiteral("B Retail"));
    enter(w->cboSaleTypeName);
    enter(w->txtPurchaseBillNo);
    enter(w->cboVatSlabName);
    w->txtDescription->setText(QStringLiteral("Stitching"));
    enter(w->txtDescription);
    enter(w->txtHSNCode);
    w->txtBasicAmt->setText(QStringLiteral("1000.50"));
    enter(w->txtBasicAmt);
    enter(w->cboTransactionAccountName);
    enter(w->txtUnit);
    enter(w->txtWeight);
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    ASSERT_EQ(w->lblTotalAmount->text(), QStringLiteral("1051.00"));
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    w->cmdNew->click();
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE SubType = 'GST Entry'")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    settle();
    EXPECT_EQ(w->cboPartyName->currentText(), QStringLiteral("Aarav Textiles"));
    EXPECT_EQ(w->lblOpBalParty->text(), QStringLiteral("(Bal = 1051.00 Dr.)"));
    picture("gst_voucher_saved");
}

// The bank entry's balance of its bank follows a payment made from the bank
// in the payment form while the bank entry stays open.
TEST_P(BalancesFollowSaves, BankEntryBalanceAfterAPaymentElsewhere)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, "
                                   "DC, OpBal1, Amount1) VALUES (5001, 'HDFC Bank', 12, 'Bank Accounts', 1000, 'D', 1000, 1000)"));
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnubankentry")));
    settle();
    auto *bank = Windows::Find<frmBankEntry>();
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->cboAccountName1->currentText(), QStringLiteral("HDFC Bank"));
    EXPECT_TRUE(bank->lblBalance->text().isEmpty());
    enter(bank->cboAccountName1);
    EXPECT_TRUE(bank->lblBalance1->text().contains(QStringLiteral("1000.00"))) << bank->lblBalance1->text().toStdString();
    // The bank's reconciliation statement of the month, loaded.
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuAB(15)")));
    settle();
    auto *rec = Windows::Find<frmBankReconciliation>();
    ASSERT_NE(rec, nullptr);
    rec->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    rec->period->dtpToDate->setDate(QDate(2025, 6, 30));
    rec->period->txtFromDate->setText(QStringLiteral("01-06-2025"));
    rec->period->txtToDate->setText(QStringLiteral("30-06-2025"));
    rec->period->cmdOK->click();
    EXPECT_EQ(rec->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1000.00"));

    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuPayment")));
    settle();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    line(w, "D", "Rent", "100");
    line(w, "C", "HDFC Bank", "100");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    w->cmdSave->click();
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = 5001")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    settle();
    EXPECT_TRUE(bank->lblBalance1->text().contains(QStringLiteral("900.00"))) << bank->lblBalance1->text().toStdString();
    EXPECT_TRUE(bank->lblBalance->text().isEmpty()) << "no party asked for, no party balance shown";
    ASSERT_EQ(rec->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(rec->txtBalance->text(), QStringLiteral("900.00 Dr."));
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("100.00"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1000.00"));  // the bank has not paid it yet
    Windows::Show(QStringLiteral("frmBankReconciliation"));
    picture("bank_reconciliation_after_payment");
    Windows::Show(QStringLiteral("frmBankEntry"));
    picture("bank_entry_after_payment");
}

INSTANTIATE_TEST_SUITE_P(BothScreens, BalancesFollowSaves, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace balances_follow_saves_test
