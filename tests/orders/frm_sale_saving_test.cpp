// The ORDER screen's Save, Delete and Print, driven offscreen: save with Yes
// to the print offer (the print dialog holds and previews the saved order),
// the order reopened and updated, then deleted; the Print button of a
// reopened order; a picture after each step. A line entered before the
// party is taxed once the party is picked, and saved so.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/frmSale.h"
#include "orders/frmSaleSaving.h"
#include "orders/OrderReopen.h"
#include "printing/ReportEngine.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "support/TestEnv.h"
#include "FakePrintBill.h"

#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace frm_sale_saving_test {

QStringList pageTexts(const frmPrint1 *preview)
{
    QStringList texts;
    for (const Report::PaintOp &op : preview->document()->pages[0].ops)
        if (op.kind == Report::PaintOp::Text)
            texts << op.text;
    return texts;
}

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
    // The firm and the party's city for the bill, the shipped formats
    // without their extra parts.
    void seedBill()
    {
        const Db &db = gCompanyDb;
        db.exec("UPDATE Account SET City = 'Delhi' WHERE AccountID = 500");
        db.exec("DELETE FROM Company");
        db.exec("INSERT INTO Company (CompanyName, Address, City, DutyType) VALUES ('Test Tailors', 'Main Road', 'Delhi', '07AAAAA0000A1Z5')");
        db.exec("UPDATE Options SET ON13 = 0");
        db.exec("UPDATE Options1 SET ON3 = 0");
    }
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
    // Save with the saved message taken and printing declined.
    static void saveWithoutPrint(frmSale *w)
    {
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        w->cmdSave->click();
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
    // The emptied form holds no order to delete: the button is off and its
    // click does nothing (it used to give "Type mismatch").
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    MsgBox::History().clear();
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    EXPECT_EQ(rows("Voucher"), 1);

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

// A line taken up again keeps its letter whatever the entry type box shows,
// on a screen still holding the order and on a saved order reopened: the
// stock movement of a sale line survives the update.
TEST_F(FrmSaleSaving, AnUpdatedLineKeepsItsEntryTypeLetter)
{
    struct Case {
        const char *savedAs, *boxOnUpdate, *letter, *ot40;
        bool reopened;
        QVariant rdfRate;
    };
    const Case cases[] = {
        {"S - Sale", "O - Order", "S", "Sale", true, -2.0},
        {"O - Order", "S - Sale", "O", "Order", true, QVariant()},
        {"S - Sale", "O - Order", "S", "Sale", false, -2.0},
        {"O - Order", "S - Sale", "O", "Order", false, QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.savedAs) + (c.reopened ? " reopened" : " on screen"));
        gCompanyDb.exec("DELETE FROM Voucher");
        gCompanyDb.exec("DELETE FROM Inventory");
        gCompanyDb.exec("DELETE FROM Ledger");
        auto *w = Windows::Show<frmSale>();
        ASSERT_NE(w, nullptr);
        w->cboEntryType->setCurrentText(c.savedAs);
        enterOrder(w, "1");
        ASSERT_EQ(w->Lv1->rowCount(), 1);
        EXPECT_EQ(w->Lv1->item(0, 1)->text(), c.letter);
        if (c.reopened) {
            w->txtBillNo->setText("ORD/1");
            w->txtVchNo->setText("1");
            MsgBox::ScriptAnswer(MsgBox::vbOK);
            MsgBox::ScriptAnswer(MsgBox::vbNo);
            w->cmdSave->click();
            ASSERT_EQ(rows("Voucher"), 1) << MsgBox::LastText().toStdString();
            const qint64 id = gCompanyDb.scalar("SELECT VoucherID FROM Voucher").toLongLong();
            ASSERT_TRUE(Orders::OpenOrderForEdit(gCompanyDb, id));
            w = Windows::Find<frmSale>();
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->Lv1->rowCount(), 1);
        }
        w->cboEntryType->setCurrentText(c.boxOnUpdate);
        w->Lv1->setCurrentCell(0, 2);
        emit w->Lv1->cellDoubleClicked(0, 2);
        w->cboEntryType->setCurrentText(c.boxOnUpdate);
        w->txtQty->setText("2");
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
        ASSERT_EQ(w->Lv1->rowCount(), 1);
        EXPECT_EQ(w->Lv1->item(0, 1)->text(), c.letter);
        // Saved (a new order, or the update of the reopened one): the stored
        // line moves stock as its letter says.
        if (!c.reopened) {
            w->txtBillNo->setText("ORD/1");
            w->txtVchNo->setText("1");
        }
        saveWithoutPrint(w);
        ASSERT_FALSE(MsgBox::History().empty());
        EXPECT_EQ(MsgBox::History().front().text, "Order Entry Saved");
        EXPECT_EQ(rows("Voucher"), 1);
        EXPECT_EQ(gCompanyDb.scalar("SELECT OT40 FROM Inventory").toString(), c.ot40);
        const QVariant rdf = gCompanyDb.scalar("SELECT RDFRate FROM Inventory");
        if (c.rdfRate.isNull())
            EXPECT_TRUE(rdf.isNull());
        else
            EXPECT_EQ(rdf.toDouble(), c.rdfRate.toDouble());
        EXPECT_EQ(gCompanyDb.scalar("SELECT Qty FROM Inventory").toDouble(), 2);
        Windows::CloseAll();
    }
}

// The charges page's transport details and the narration: saved with the
// order, the narration on its tax lines, kept (transport) or emptied
// (narration) for the following order, and restored on reopening.
TEST_F(FrmSaleSaving, TransportDetailsAndNarrationAreSavedAndReopened)
{
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    enterOrder(w, "1");
    w->txtBillNo->setText("ORD/1");
    w->txtVchNo->setText("1");
    w->cmdCharges->click();
    ASSERT_TRUE(w->fraCharges->isVisible());
    ASSERT_TRUE(w->fraTransportDetails->isVisible());
    w->cboTransport->setEditText("Shree Roadways");
    w->cboStation->setEditText("Karol Bagh");
    w->cboGRRRNo->setEditText("GR-101");
    w->cboVehicleNo->setEditText("DL01AB2345");
    w->cboLongNarration->setEditText("Deliver before Diwali");
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
        w->resize(size);
        QApplication::processEvents();
        EXPECT_TRUE(w->cboLongNarration->isVisible());
        EXPECT_GT(w->cboVehicleNo->width(), 40) << size.width();
        SaveWindowPng(w, QStringLiteral("frmSale_charges_transport_%1").arg(size.width()));
    }
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdSave->click();
    ASSERT_EQ(rows("Voucher"), 1) << MsgBox::LastText().toStdString();
    EXPECT_EQ(gCompanyDb.scalar("SELECT Transport || '|' || Station || '|' || GRRRNo || '|' || VehicleNo || '|' || LongNarration "
                                "FROM Voucher").toString(),
              "Shree Roadways|Karol Bagh|GR-101|DL01AB2345|Deliver before Diwali");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE OM6 = 'Bill No. ORD/1 Deliver before Diwali'").toInt(), 2)
        << "the SGST and CGST lines carry the narration";
    // Cleared for the following order: the narration goes, transport stays.
    EXPECT_TRUE(w->cboLongNarration->currentText().isEmpty());
    EXPECT_EQ(w->cboTransport->currentText(), "Shree Roadways");
    EXPECT_EQ(w->cboVehicleNo->currentText(), "DL01AB2345");

    w->cboTransport->setEditText("Other");
    w->cboGRRRNo->setEditText("");
    const qint64 id = gCompanyDb.scalar("SELECT VoucherID FROM Voucher").toLongLong();
    ASSERT_TRUE(Orders::OpenOrderForEdit(gCompanyDb, id));
    w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdSave->text(), "&Update");
    EXPECT_EQ(w->cboTransport->currentText(), "Shree Roadways");
    EXPECT_EQ(w->cboStation->currentText(), "Karol Bagh");
    EXPECT_EQ(w->cboGRRRNo->currentText(), "GR-101");
    EXPECT_EQ(w->cboVehicleNo->currentText(), "DL01AB2345");
    EXPECT_EQ(w->cboLongNarration->currentText(), "Deliver before Diwali");
    // An update keeps what it restored.
    w->cboVehicleNo->setEditText("DL02CD6789");
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdSave->click();
    EXPECT_EQ(gCompanyDb.scalar("SELECT Transport || '|' || VehicleNo || '|' || LongNarration FROM Voucher").toString(),
              "Shree Roadways|DL02CD6789|Deliver before Diwali");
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

TEST_F(FrmSaleSaving, SaveWithYesPreviewsTheSavedOrder)
{
    seedBill();
    auto *w = Windows::Show<frmSale>();
    w->resize(1024, 700);
    enterOrder(w, "2");
    w->txtBillNo->setText("ORD/1");
    w->txtVchNo->setText("1");
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    MsgBox::History().clear();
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
    EXPECT_EQ(gCatalogDb.scalar("SELECT T35 FROM Printing").toString(), "1260.00");

    auto *dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtVoucherID->text(), QString::number(id));
    EXPECT_EQ(dlg->txtEmail->text(), "ravi@example.com");
    ASSERT_GE(dlg->cboFormat->count(), 1);
    emit dlg->cboFormat->activated(0);  // the user picks the first format
    dlg->cmdPreview->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    const QStringList texts = pageTexts(preview);
    for (const char *t : {"Ravi Kumar", "Trouser", "1260.00", "Test Tailors"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    SaveWindowPng(dlg, "frmPrintBill_saved_order");
    SaveWindowPng(preview, "frmPrint1_saved_order");
    gPrintFormatType.clear();
}

TEST_F(FrmSaleSaving, PrintButtonStagesTheScreenAndHandsTheKeyOver)
{
    seedBill();
    auto *w = Windows::Show<frmSale>();
    w->resize(1024, 700);
    EXPECT_FALSE(w->cmdPrint->isEnabled());  // a new order prints through Save
    gCatalogDb.exec("INSERT INTO Printing (N1, T16) VALUES (1, 'another bill')");
    enterOrder(w, "2");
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
    Windows::Close(dlg);

    // An order not saved hands "0" over.
    w->txtVoucherID->clear();
    w->cmdPrint->click();
    dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtVoucherID->text(), "0");
    SaveWindowPng(w, "frmSale_print_button");
    gPrintFormatType.clear();
}

// The line first, the party after: the line is entered with no place of
// supply (no tax yet), and picking the party works its 12 % out, on the
// screen and in the saved books.
TEST_F(FrmSaleSaving, ALineEnteredBeforeThePartyIsTaxedOnceThePartyIsPicked)
{
    gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                    "VALUES (2, 'GST 12', 12, 6, 6)");
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) "
                    "VALUES (3, 'Sherwani', 1000, 2, 'N', 4, 'Sales')");
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 768);
    EXPECT_EQ(w->cboSaleTypeName->currentText(), "Counter");
    w->txtItemName->setText("Sherwani");
    enter(w->txtItemName);
    w->txtQty->setText("1");
    enter(w->txtSelectedPrice);
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->Draft().lines[0][Orders::kTaxPct], "12");
    EXPECT_EQ(w->Draft().lines[0][Orders::kTax], "0.00");

    w->txtAccount->setText("Ravi Kumar");
    enter(w->txtAccount);
    EXPECT_EQ(w->Draft().lines[0][Orders::kTax], "120.00");
    EXPECT_EQ(w->Lv1->item(0, Orders::kTax - 1)->text(), "120.00");
    EXPECT_EQ(w->txtTotalAmount->text(), "1120.00");
    SaveWindowPng(w, "frmSale_line_before_party");
    w->txtBillNo->setText("ORD/1");
    w->txtVchNo->setText("1");
    saveWithoutPrint(w);
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().front().text, "Order Entry Saved");
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT TotalAmount FROM Voucher").toDouble(), 1120);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT -sum(Amount1) FROM Ledger WHERE AccountID IN (901, 902, 903)").toDouble(), 120);
}

// The party moved to another state by another counter after it was picked:
// Save finds the bill's tax filed otherwise (IGST for SGST and CGST) and
// refuses it as shown, the window then shows the bill worked out again, and
// the next Save stores what it shows.
TEST_F(FrmSaleSaving, ABillTheSaveWorksOutAgainIsRefusedAndShownSo)
{
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 768);
    enterOrder(w, "1");
    w->txtBillNo->setText("ORD/1");
    w->txtVchNo->setText("1");
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->Lv1->item(0, Orders::kSGSTAmt - 1)->text(), "15");
    gCompanyDb.exec("UPDATE Account SET OT23 = '27' WHERE AccountID = 500");
    saveWithoutPrint(w);
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().front().text.startsWith(
        "Worked out with the party \"Ravi Kumar\" and the series \"Counter\" the boxes hold, this bill has tax 30.00 "
        "(SGST 0.00, CGST 0.00, IGST 30.00) and total 630.00, where the window showed tax 30.00 (SGST 15.00, CGST 15.00, "
        "IGST 0.00) and total 630.00."))
        << MsgBox::History().front().text.toStdString();
    EXPECT_EQ(rows("Voucher"), 0);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->Lv1->item(0, Orders::kSGSTAmt - 1)->text(), "0");
    EXPECT_EQ(w->Lv1->item(0, Orders::kIGSTAmt - 1)->text(), "30");
    SaveWindowPng(w, "frmSale_bill_worked_out_again");
    saveWithoutPrint(w);
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().front().text, "Order Entry Saved");
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT -sum(Amount1) FROM Ledger WHERE AccountID = 903").toDouble(), 30);
}

// Generated orders entered through the window: one or two lines of two
// rates, the customer (of this state or another) picked before, between or
// after them. Each saved order posts the tax its lines' rates and values give
// at the customer's place of supply.
TEST_F(FrmSaleSaving, GeneratedOrdersThroughTheWindowPostTheirRatesTax)
{
    gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                    "VALUES (2, 'GST 12', 12, 6, 6)");
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) "
                    "VALUES (3, 'Sherwani', 1000, 2, 'N', 4, 'Sales')");
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1) "
                    "VALUES (501, 'Mehta Sons', 16, '27', 0)");
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 768);
    std::mt19937 rng(80);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const bool central = pick(2);
        const int lines = 1 + pick(2), partyAt = pick(lines + 1);
        double expected = 0;
        for (int i = 0; i <= lines; ++i) {
            if (i == partyAt) {
                w->txtAccount->setText(central ? "Mehta Sons" : "Ravi Kumar");
                enter(w->txtAccount);
            }
            if (i == lines)
                break;
            const bool coat = pick(2);
            const int qty = 1 + pick(3);
            w->txtItemName->setText(coat ? "Sherwani" : "Trouser");
            enter(w->txtItemName);
            w->txtQty->setText(QString::number(qty));
            enter(w->txtSelectedPrice);
            enter(w->txtSubtotal);
            const double taxable = qty * (coat ? 1000.0 : 600.0), rate = coat ? 12 : 5;
            expected += central ? Round2(taxable * rate / 100) : 2 * Round2(taxable * (rate / 2) / 100);
        }
        ASSERT_EQ(w->Lv1->rowCount(), lines);
        w->txtBillNo->setText(QStringLiteral("ORD/%1").arg(n + 1));
        w->txtVchNo->setText(QString::number(n + 1));
        saveWithoutPrint(w);
        ASSERT_FALSE(MsgBox::History().empty());
        ASSERT_EQ(MsgBox::History().front().text, "Order Entry Saved");
        const qint64 id = gCompanyDb.scalar("SELECT max(VoucherID) FROM Voucher").toLongLong();
        EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT -sum(Amount1) FROM Ledger WHERE VoucherID = ? AND AccountID IN (901, 902, 903)",
                                           {id})
                             .toDouble(),
                         expected);
        EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE VoucherID = ? AND AccountID = 903", {id}).toDouble(),
                         central ? 1 : 0);
    }
    SaveWindowPng(w, "frmSale_generated");
}

}  // namespace frm_sale_saving_test
namespace frm_sale_saving_test {

// Another counter saves an order under the numbers this window proposed
// while the clerk is still at it: left as proposed, the order is saved
// under the next free ones, the saved message says so and the bill staged
// for print (from the window's boxes) carries the numbers stored; typed by
// hand, the same number is refused and nothing is saved.
TEST_F(FrmSaleSaving, ANumberTakenMeanwhileIsDecidedAgainUnlessTyped)
{
    struct Case {
        const char *name;
        const char *typedBillNo;  // nullptr: left as the window proposed it
        const char *othersBillNo;
        QString firstMessage;
        QString stored;
        QString staged;  // bill and voucher numbers of the print's rows
    };
    const Case cases[] = {
        {"proposed", nullptr, "ORD/1", "Order Entry Saved\rSaved as Order No. ORD/2: ORD/1 was taken by an Order meanwhile.",
         "900/1/ORD/1 ; 901/2/ORD/2", "ORD/2 2"},
        {"gone on", nullptr, "ORD/5", "Order Entry Saved\rSaved as Order No. ORD/6: the series had gone on to ORD/5 meanwhile.",
         "900/1/ORD/5 ; 902/2/ORD/6", "ORD/6 2"},
        {"typed", "ORD/7", "ORD/7", "Same Bill No. has been already issued to", "900/1/ORD/7", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        gCompanyDb.exec("DELETE FROM Voucher");
        gCatalogDb.exec("DELETE FROM Printing");
        auto *w = Windows::Show<frmSale>();
        ASSERT_NE(w, nullptr);
        w->resize(1024, 700);
        enterOrder(w, "1");
        w->txtBillNo->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(w->txtVchNo->text(), "1");
        ASSERT_EQ(w->txtBillNo->text(), "ORD/1");
        if (c.typedBillNo) {
            w->txtBillNo->selectAll();
            QTest::keyClicks(w->txtBillNo, QString::fromLatin1(c.typedBillNo));
        }
        // The other counter's order.
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo, EntryDate, SaleTypeID) "
                        "VALUES (900, 'Order', 1, ?, '2025-06-10', 1)",
                        {QString::fromLatin1(c.othersBillNo)});
        saveWithoutPrint(w);
        ASSERT_FALSE(MsgBox::History().empty());
        EXPECT_TRUE(MsgBox::History()[0].text.startsWith(c.firstMessage)) << MsgBox::History()[0].text.toStdString();
        EXPECT_EQ(gCompanyDb.scalar("SELECT group_concat(VoucherID || '/' || VchNo || '/' || PurchaseBillNo, ' ; ') "
                                    "FROM (SELECT * FROM Voucher ORDER BY VoucherID)")
                      .toString(),
                  c.stored);
        EXPECT_EQ(gCatalogDb.scalar("SELECT group_concat(DISTINCT t10 || ' ' || CAST(N13 AS INTEGER)) FROM Printing").toString(), c.staged);
        Windows::CloseAll();
    }
}

// Orders saved while a counter of an earlier release has the books open (it
// marks them open as every release does, without this release's mark beside
// it): the first saved message says so, the next while it stays does not.
TEST_F(FrmSaleSaving, TheFirstSaveBesideACounterOfAnEarlierReleaseSaysSo)
{
    const QString earlier = QStringLiteral("Another counter has these books open with an earlier release of the program");
    const int mark = ::open(QFile::encodeName(gCompanyDb.path()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(mark, 0);
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0x40000000 + 0x300;
    l.l_len = 1;
    ASSERT_EQ(::fcntl(mark, F_OFD_SETLK, &l), 0);
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "the first" : "the second");
        auto *w = Windows::Show<frmSale>();
        ASSERT_NE(w, nullptr);
        enterOrder(w, "1");
        w->txtBillNo->setFocus();
        QApplication::processEvents();
        saveWithoutPrint(w);
        ASSERT_FALSE(MsgBox::History().empty());
        const QString said = MsgBox::History().front().text;
        EXPECT_TRUE(said.startsWith(QStringLiteral("Order Entry Saved"))) << said.toStdString();
        EXPECT_EQ(said.contains(earlier), told) << said.toStdString();
        Windows::CloseAll();
    }
    ::close(mark);
    EXPECT_EQ(rows(QStringLiteral("Voucher")), 2);
}

}  // namespace frm_sale_saving_test
