// The ORDER screen's printing: Save with Yes to the print offer stages the
// saved order and the bill dialog previews it; the Print button of a saved
// order taken up again stages what the screen shows and hands its key over.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "orders/frmSale.h"
#include "printing/ReportEngine.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "support/TestEnv.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace frm_sale_printing_test {

// Drives the order window offscreen from typed entry to the print dialog, and in the first test on
// to the page preview. Both tests start from the books the fixture seeds and the same typed order,
// then read the Printing rows in gCatalogDb that the bill is staged in. Key presses and clicks are
// delivered synchronously, so each check can follow its action directly. The clock, the open
// windows and gPrintFormatType are shared by the whole process, so the fixture resets them after
// each test.
void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

QStringList pageTexts(const frmPrint1 *preview)
{
    // Reads the first page only and needs the document to have one. Each text operation stays a
    // separate entry, so a later contains() matches a whole printed string, not a part of one.
    QStringList texts;
    for (const Report::PaintOp &op : preview->document()->pages[0].ops)
        if (op.kind == Report::PaintOp::Text)
            texts << op.text;
    return texts;
}

class FrmSalePrinting : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        // Leaves the seeded year as the only one; the clock set below, 10 June 2025, falls inside
        // it.
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType) VALUES (1, 'Counter', 'ORD/', 'Taxable')");
        // OT23 '07' equals gCompanyStateCode, so the slab's 5 % is charged as SGST 2.5 and CGST
        // 2.5 rather than as IGST.
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1, email, City) "
                "VALUES (500, 'Ravi Kumar', 16, '07', 250, 'ravi@example.com', 'Delhi')");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                "VALUES (1, 'GST 5', 5, 2.5, 2.5)");
        db.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) "
                "VALUES (2, 'Trouser', 600, 1, 'N', 4, 'Sales')");
        db.exec("DELETE FROM Company");
        db.exec("INSERT INTO Company (CompanyName, Address, City, DutyType) VALUES ('Test Tailors', 'Main Road', 'Delhi', '07AAAAA0000A1Z5')");
        db.exec("UPDATE Options SET ON13 = 0");
        db.exec("UPDATE Options1 SET ON3 = 0");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        // Left set, "Order" would let the next test's check of it pass without Print having run.
        gPrintFormatType.clear();
        CompanyTest::TearDown();
    }
    // The party goes in before the item, so the line is taxed as it is entered. The Enters in the
    // price and subtotal boxes complete the line, and the numbers are then fixed so that tests can
    // expect ORD/1.
    void enterOrder(frmSale *w)
    {
        w->txtAccount->setText("Ravi Kumar");
        enter(w->txtAccount);
        w->txtItemName->setText("Trouser");
        enter(w->txtItemName);
        w->txtQty->setText("2");
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
        w->txtBillNo->setText("ORD/1");
        w->txtVchNo->setText("1");
    }
};

TEST_F(FrmSalePrinting, SaveWithYesPreviewsTheSavedOrder)
{
    auto *w = Windows::Show<frmSale>();
    w->resize(1024, 700);
    enterOrder(w);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    MsgBox::History().clear();
    // Queued before the click, which returns only once both boxes are answered: OK for the saved
    // message, then Yes for the print offer.
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdSave->click();
    ASSERT_EQ(MsgBox::History().size(), 2u) << MsgBox::LastText().toStdString();
    const qint64 id = gCompanyDb.scalar("SELECT VoucherID FROM Voucher").toLongLong();
    ASSERT_GT(id, 0);

    // The buffer holds the order as saved, one row for its one line.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 1);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing").toString(), "Trouser");
    EXPECT_EQ(gCatalogDb.scalar("SELECT t10 FROM Printing").toString(), "ORD/1");
    EXPECT_EQ(gCatalogDb.scalar("SELECT t4 FROM Printing").toString(), "Delhi");
    // 2 x 600 = 1200, plus SGST 30 and CGST 30, gives 1260.00.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T35 FROM Printing").toString(), "1260.00");

    auto *dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtVoucherID->text(), QString::number(id));
    EXPECT_EQ(dlg->txtEmail->text(), "ravi@example.com");
    ASSERT_GE(dlg->cboFormat->count(), 1);
    // Qt emits activated only for a user's choice, not for an index set in code, so the test emits
    // it itself.
    emit dlg->cboFormat->activated(0);  // the user picks the first format
    dlg->cmdPreview->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    const QStringList texts = pageTexts(preview);
    for (const char *t : {"Ravi Kumar", "Trouser", "1260.00", "Test Tailors"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    SaveWindowPng(dlg, "frmPrintBill_saved_order");
    SaveWindowPng(preview, "frmPrint1_saved_order");
}

TEST_F(FrmSalePrinting, PrintButtonStagesTheScreenAndHandsTheKeyOver)
{
    auto *w = Windows::Show<frmSale>();
    w->resize(1024, 700);
    EXPECT_FALSE(w->cmdPrint->isEnabled());  // a new order prints through Save
    // A leftover row: the count of 1 and "Trouser" below show that staging replaces the buffer
    // instead of adding to it.
    gCatalogDb.exec("INSERT INTO Printing (N1, T16) VALUES (1, 'another bill')");
    enterOrder(w);
    // This test saves no order, so the 42 expected in the dialog can come only from this box.
    w->txtVoucherID->setText("42");
    w->ApplyModifyRights();  // as a saved order taken up again
    ASSERT_TRUE(w->cmdPrint->isEnabled());
    w->cmdPrint->click();
    EXPECT_EQ(gPrintFormatType, "Order");
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 1);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing").toString(), "Trouser");
    auto *dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_EQ(dlg->txtVoucherID->text(), "42");
    EXPECT_EQ(dlg->txtEmail->text(), "ravi@example.com");
    // The screen keeps the order: Print clears nothing.
    EXPECT_EQ(w->Lv1->rowCount(), 1);
    // Closed so that the next Find cannot return this dialog, still holding 42.
    Windows::Close(dlg);

    // An order not saved hands "0" over.
    w->txtVoucherID->clear();
    // click() does nothing on a disabled button, so this relies on Print still being enabled from
    // above.
    w->cmdPrint->click();
    dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtVoucherID->text(), "0");
    SaveWindowPng(w, "frmSale_print_button");
}

}  // namespace frm_sale_printing_test
