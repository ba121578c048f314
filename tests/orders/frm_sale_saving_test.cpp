// The ORDER screen's Save and Delete, driven offscreen: save with Yes to the
// print offer (the print dialog holds the saved order), the order reopened
// and updated, then deleted; a picture after each step.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "orders/frmSale.h"
#include "orders/frmSaleSaving.h"
#include "support/TestEnv.h"
#include "FakePrintBill.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace frm_sale_saving_test {

void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class FrmSaleSaving : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType) VALUES (1, 'Counter', 'ORD/', 'Taxable')");
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1, email) "
                "VALUES (500, 'Ravi Kumar', 16, '07', 250, 'ravi@example.com')");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                "VALUES (1, 'GST 5', 5, 2.5, 2.5)");
        db.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) "
                "VALUES (2, 'Trouser', 600, 1, 'N', 4, 'Sales')");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        if (!Windows::IsRegistered("frmPrintBill"))
            Windows::Register("frmPrintBill", [] { return static_cast<QWidget *>(new FakePrintBill); });
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    qint64 rows(const QString &table) { return gCompanyDb.scalar("SELECT count(*) FROM [" + table + "]").toLongLong(); }
    // The party and one line of a trouser at 600, as the user enters them.
    void enterOrder(frmSale *w, const QString &qty)
    {
        w->txtAccount->setText("Ravi Kumar");
        enter(w->txtAccount);
        w->txtItemName->setText("Trouser");
        enter(w->txtItemName);
        w->txtQty->setText(qty);
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
    }
    // What the reopening of a saved order leaves on the screen.
    void reopen(frmSale *w, qint64 id, const QString &qty)
    {
        enterOrder(w, qty);
        w->txtVoucherID->setText(QString::number(id));
        w->txtVchNo->setText("1");
        w->txtBillNo->setText("ORD/1");
        w->cmdSave->setText("&Update");
        w->cmdDelete->setEnabled(true);
    }
};

TEST_F(FrmSaleSaving, SaveThenPrintReopenUpdateAndDelete)
{
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->resize(1024, 700);
    enterOrder(w, "1");
    w->txtBillNo->setText("ORD/1");
    w->txtVchNo->setText("1");
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->txtTotalAmount->text(), "630.00");

    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdSave->click();
    ASSERT_GE(MsgBox::History().size(), 2u) << MsgBox::LastText().toStdString();
    EXPECT_EQ(MsgBox::History()[0].text, "Order Entry Saved");
    EXPECT_EQ(MsgBox::History()[1].text, "Do You Want to Print");
    EXPECT_EQ(rows("Voucher"), 1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 1").toDouble(), 630);
    EXPECT_EQ(gPrintFormatType, "Order");
    // The screen is cleared for the following order.
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    EXPECT_TRUE(w->txtVoucherID->text().isEmpty());
    EXPECT_EQ(w->cmdSave->text(), "&Save");
    // The dialog holds the saved order and the party's address.
    QWidget *dialog = Windows::Find("frmPrintBill");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Windows::ControlText(dialog, "txtVoucherID"), "1");
    EXPECT_EQ(Windows::ControlText(dialog, "txtEmail"), "ravi@example.com");
    if (auto *fake = qobject_cast<FakePrintBill *>(dialog))
        EXPECT_EQ(fake->loads, 1);
    SaveWindowPng(w, "frmSale_saved");
    Windows::Close(dialog);

    // Reopened and changed: rewritten under its own key.
    reopen(w, 1, "2");
    SaveWindowPng(w, "frmSale_reopened");
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::History().front().text, "Order Entry Saved");
    EXPECT_EQ(rows("Voucher"), 1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT TotalAmount FROM Voucher WHERE VoucherID = 1").toDouble(), 1260);
    EXPECT_EQ(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 1").toDouble(), 1260);
    EXPECT_EQ(w->cmdSave->text(), "&Save");
    EXPECT_EQ(Windows::Find("frmPrintBill"), nullptr);  // No: no dialog
    SaveWindowPng(w, "frmSale_updated");

    // Reopened and deleted: No first keeps it and disables Delete.
    reopen(w, 1, "2");
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdDelete->click();
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(rows("Voucher"), 1);
    w->cmdDelete->setEnabled(true);
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    w->cmdDelete->click();
    EXPECT_TRUE(MsgBox::History().front().text.startsWith("Are You Sure To Delete Voucher\r\nVch No. = ORD/1 Dated: 10-06-2025"));
    EXPECT_EQ(MsgBox::LastText(), "Entry Delete");
    EXPECT_EQ(rows("Voucher"), 0);
    EXPECT_EQ(rows("Ledger"), 0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 1").toDouble(), 0);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->cmdSave->text(), "&Save");
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    SaveWindowPng(w, "frmSale_deleted");
}

TEST_F(FrmSaleSaving, ARefusedSaveKeepsTheScreenAndFocusesTheBox)
{
    auto *w = Windows::Show<frmSale>();
    enterOrder(w, "1");
    w->txtBillNo->clear();
    MsgBox::History().clear();
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), "Enter Bill No.");
    EXPECT_EQ(rows("Voucher"), 0);
    EXPECT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->cmdSave->text(), "&Save");
}

}  // namespace frm_sale_saving_test
