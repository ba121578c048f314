// The GST voucher window driven from the main window as the user drives it:
// Ctrl+G opens the list, New the window; a local sale with additional and
// transport fields, a taxable line, an inclusive line, a manual line and a
// charge; Esc steps; Print stages the rows; pictures of each frame.
#include "ui/controls/etextbox/AmountBox.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/frmGSTEntryList.h"
#include "printing/frmPrint1.h"

#include <QtGui/QAction>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowLayoutCheck.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_entry_window_test {

void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

void type(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->clear();
    e->insert(text);
}

class GstEntryWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date', YN3 = 0, OT24 = 'N', "
                                       "ON36 = 0, ON41 = 1, AskForBillPrinting = 'N'"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, "
                                       "PartyType, BillByBill, OpBal, DC, OpBal1) VALUES (9001, 'Aarav Textiles', 16, "
                                       "'27', '27ABCDE1234F1Z5', 'Regular', 1, 100, 'D', 100)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(901, 'A GST Sale', 'Taxable', 'INV/'), (902, 'B Manual', 'Tax Manual', '')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(61, 'GST 18%', 9, 9, 18, 0, 'GST')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Symbol, BillSundryType, "
                                       "AccountID, AccountName, Percentage) VALUES (81, 'AAA Packing', '%', '+', 7, "
                                       "'Bank Charges', 5)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Additional (MasterType, NoOfFields, OT1, OT2) VALUES "
                                       "('Sale', 2, 'Order Ref', 'Season')"));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(GstEntryWindowTest, LocalSaleFromTheMainWindow)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuGSTVoucher"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    menu->trigger();
    auto *list = Windows::Find<frmGSTEntryList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("GST VOUCHER LIST"));
    EXPECT_EQ(list->t4->text(), QStringLiteral("0"));
    SaveWindowPng(list, QStringLiteral("gst_voucher_list"));

    list->cmdNew->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmGSTEntryList>(), list) << "the list stays open behind the new voucher";
    auto *w = Windows::Find<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GST VOUCHER"));
    EXPECT_EQ(w->Lv1->columnCount(), 31);
    EXPECT_TRUE(w->cmdNew->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->txtDate->text(), QStringLiteral("01-04-2025"));  // no GST voucher yet: the year's first day
    EXPECT_EQ(w->cboPaymentTerms->currentText(), QStringLiteral("Credit"));
    EXPECT_EQ(w->cboEntry->findText(QStringLiteral("Income Voucher")), -1);
    for (const auto &[box, tip] : {std::pair<QWidget *, const char *>{w->cboPaymentTerms, "Select Payment Mode [Cash or Credit]"},
                                   {w->cboPartyName, "Select Party Name [Press F3 To Create a New Party]"},
                                   {w->cboSaleTypeName, "Select Sale Type"},
                                   {w->txtPurchaseBillNo, "Enter Bill No. Here"}})
        EXPECT_EQ(box->toolTip(), QString::fromLatin1(tip));

    // Header: kind, terms, party, series, the two additional fields, bill no.
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    ASSERT_GE(w->cboPartyName->findText(QStringLiteral("Aarav Textiles")), 0);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    EXPECT_EQ(w->draft().partyRegion, QStringLiteral("Local"));
    EXPECT_EQ(w->lblOpBalParty->text(), QStringLiteral("(Bal = 100.00 Dr.)"));
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    enter(w->cboSaleTypeName);
    EXPECT_TRUE(w->fraVoucherAdditional->isVisible());
    EXPECT_FALSE(w->cboVA[2]->isVisibleTo(w->fraVoucherAdditional));
    SaveWindowPng(w, QStringLiteral("gst_voucher_additional"));
    w->cboVA[0]->setEditText(QStringLiteral("R-7"));
    enter(w->cboVA[0]);
    w->cboVA[1]->setEditText(QStringLiteral("Winter"));
    enter(w->cboVA[1]);
    EXPECT_FALSE(w->fraVoucherAdditional->isVisible());
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("INV/1"));
    enter(w->txtPurchaseBillNo);
    EXPECT_TRUE(w->fraTransportInfo->isVisible());
    key(w->txtYesNo0, 0, QStringLiteral("y"));
    EXPECT_EQ(w->txtYesNo0->text(), QStringLiteral("Y"));
    EXPECT_FALSE(w->txtTransport[0]->isReadOnly());
    enter(w->txtYesNo0);
    w->txtTransport[0]->setText(QStringLiteral("Shree Roadways"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_transport"));
    for (int k = 0; k < 6; ++k)
        enter(w->txtTransport[k]);
    EXPECT_FALSE(w->fraTransportInfo->isVisible());
    EXPECT_EQ(w->draft().transport[0], QStringLiteral("Shree Roadways"));
    EXPECT_EQ(w->draft().additional[1], QStringLiteral("Winter"));

    // Line 1: taxable 1000 at 18 %.
    enter(w->cboVatSlabName);
    w->txtDescription->setText(QStringLiteral("Stitching"));
    enter(w->txtDescription);
    enter(w->txtHSNCode);
    type(w->txtBasicAmt, QStringLiteral("1000"));
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("180.00"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("1180.00"));
    enter(w->txtBasicAmt);
    EXPECT_TRUE(w->fraItemDetail->isVisible());
    EXPECT_EQ(w->txtSGSTAmt1->text(), QStringLiteral("90.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_more_information"));
    enter(w->cboTransactionAccountName);
    w->txtUnit->setText(QStringLiteral("2"));
    enter(w->txtUnit);
    enter(w->txtWeight);
    EXPECT_FALSE(w->fraItemDetail->isVisible());
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);

    // Line 2: the net value 118 backed out.
    enter(w->cboVatSlabName);
    enter(w->txtDescription);
    enter(w->txtHSNCode);
    key(w->txtBasicAmt, Qt::Key_F3);
    EXPECT_TRUE(w->fraNetRate->isVisible());
    w->txtNetRate->setText(QStringLiteral("118"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_net_value"));
    enter(w->txtNetRate);
    EXPECT_FALSE(w->fraNetRate->isVisible());
    EXPECT_EQ(w->txtBasicAmt->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("118.00"));
    // Esc closes the detail panel and returns to the HSN box.
    key(w->cboTransactionAccountName, Qt::Key_Escape);
    EXPECT_FALSE(w->fraItemDetail->isVisible());
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(24), QStringLiteral("118"));

    // Line 3: manual tax under the manual series.
    w->cboSaleTypeName->setCurrentText(QStringLiteral("B Manual"));
    w->GetTypeID();
    enter(w->cboVatSlabName);
    enter(w->txtDescription);
    enter(w->txtHSNCode);
    type(w->txtBasicAmt, QStringLiteral("100"));
    enter(w->txtBasicAmt);
    enter(w->cboTransactionAccountName);
    enter(w->txtUnit);
    enter(w->txtWeight);
    EXPECT_TRUE(w->fraVatManual->isVisible());
    w->txtSGSTAmount->setText(QStringLiteral("12.50"));
    enter(w->txtSGSTAmount);
    EXPECT_EQ(w->txtCGSTAmount->text(), QStringLiteral("12.5"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_manual_tax"));
    enter(w->txtCGSTAmount);
    enter(w->txtIGSTAmount);
    enter(w->txtAdditionalTaxAmount);
    enter(w->txtSpecialCessAmt);
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("125.00"));
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);

    // A 5 % charge on the net value.
    key(w->cboVatSlabName, Qt::Key_F2);
    w->cboBillSundryName->setEditText(QStringLiteral("AAA Packing"));
    enter(w->cboBillSundryName);
    EXPECT_EQ(w->txtOnValue->text(), QStringLiteral("1423"));
    enter(w->txtOnValue);
    enter(w->txtPercentage);
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("71.15"));
    w->cmdTotal->click();
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 1);

    const GstVouchers::GstVoucherDraft &d = w->draft();
    ASSERT_EQ(d.lines.size(), 3u);
    EXPECT_EQ(d.lines[0].description, QStringLiteral("Stitching(Sales)"));
    EXPECT_EQ(d.lines[0].accountId, QStringLiteral("4"));
    EXPECT_EQ(d.lines[0].unit, 2);
    EXPECT_EQ(d.lines[1].taxableAmt, 10000);
    EXPECT_EQ(d.lines[2].cgstAmt, 1250);
    EXPECT_EQ(d.lines[2].netAmt, 12500);
    EXPECT_EQ(w->lblTaxableAmt->text(), QStringLiteral("1200.00"));
    EXPECT_EQ(w->lblVatAmount->text(), QStringLiteral("223.00"));
    EXPECT_EQ(w->lblSubTotal->text(), QStringLiteral("1423.00"));
    EXPECT_EQ(w->lblSubAmount1->text(), QStringLiteral("71.15"));
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("1494.15"));
    EXPECT_EQ(w->lblTaxOnCharges->text(), QStringLiteral("0.00"));

    // Print stages one row per line.
    w->PrintVoucher();
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT COUNT(*) FROM Printing")).toInt(), 3);
    EXPECT_EQ(gPrintFormatType, QStringLiteral("GST Voucher"));

    // Esc with no panel open asks; No keeps the window.
    ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
    key(w->txtDate, Qt::Key_Escape);
    EXPECT_EQ(::MsgBox::LastText(), QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_NE(Windows::Find<frmGSTEntry>(), nullptr);
    SaveWindowPng(w, QStringLiteral("gst_voucher"));
}

// A line typed at 5 % and then given 18 % carries 18 % and its amounts,
// whether the slab was picked by mouse, with Enter, or on a line taken back.
// The list's four boxes add sales, a credit note and a purchase return
// alike (Taxable 3,500.00 for sales of 3,000): beside them the window says
// so, naming the kinds; with one Entry chosen they are that kind's total and
// the words go. The words fit beside the boxes at both screen sizes.
TEST_F(GstEntryWindowTest, TheListSaysWhatItsTotalsAdd)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, SubType, TransactionType, VchNo, EntryDate, PaymentTerms, PartyName, "
        "PurchaseBillNo, BasicAmount, VatAmount, BillSundryAmount, TotalAmount) VALUES "
        "(701, 'GST Entry', 'Sale', 1, '2025-11-05', 'Cash', 'Aarav Textiles', 'INV/1', 1000, 50, 0, 1050), "
        "(702, 'GST Entry', 'Sale', 2, '2025-11-05', 'Cash', 'Aarav Textiles', 'INV/2', 2000, 100, 0, 2100), "
        "(703, 'GST Entry', 'Credit Note', 3, '2025-11-05', 'Cash', 'Aarav Textiles', 'CN/1', 200, 10, 0, 210), "
        "(704, 'GST Entry', 'Purchase Return', 4, '2025-11-05', 'Cash', 'Aarav Textiles', 'PR/1', 300, 15, 0, 315)"));
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        MDIForm1 frame;
        frame.resize(size);
        frame.show();
        auto *list = static_cast<frmGSTEntryList *>(Windows::Show(QStringLiteral("frmGSTEntryList")));
        ASSERT_NE(list, nullptr);
        list->period->cmdOK->click();
        QApplication::processEvents();
        EXPECT_EQ(list->Lv1->topLevelItemCount(), 4);
        EXPECT_EQ(list->t1->text(), QStringLiteral("3500.00"));
        EXPECT_TRUE(list->lblTotalsOf->isVisible());
        EXPECT_EQ(list->lblTotalsOf->text(),
                  QStringLiteral("The totals add every voucher listed alike, whatever its kind (Sale, Purchase Return, "
                                 "Credit Note). Choose one Entry to total one kind."));
        const QStringList faults = WindowLayoutCheck::LayoutFaults(list, frame.mdiArea());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        SaveWindowPng(&frame, QStringLiteral("gst_voucher_list_kinds_%1").arg(size.width()));
        list->cboTransactionType->setCurrentText(QStringLiteral("Sale"));
        list->period->cmdOK->click();
        QApplication::processEvents();
        EXPECT_EQ(list->t1->text(), QStringLiteral("3000.00"));
        EXPECT_FALSE(list->lblTotalsOf->isVisible());
        Windows::CloseAll();
    }
    // Printed, the list's Total row says the same under it: the preview
    // opens on the shipped layout, the last row carrying the sentence.
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    auto *list = static_cast<frmGSTEntryList *>(Windows::Show(QStringLiteral("frmGSTEntryList")));
    ASSERT_NE(list, nullptr);
    list->period->cmdOK->click();
    QApplication::processEvents();
    MsgBox::History().clear();
    list->cmdPrint->click();
    QApplication::processEvents();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->pageCount(), 1);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T18 FROM Printing ORDER BY N1 DESC LIMIT 1")).toString(),
              list->lblTotalsOf->text());
    SaveWindowPng(preview, QStringLiteral("gst_voucher_list_print"));
    Windows::CloseAll();
}

// The window puts no GST on a charge: a charge whose head bears GST goes in
// without tax and the window says so at Add Item, in every kind; a head
// without GST goes in without a word.
TEST_F(GstEntryWindowTest, AChargeWhoseHeadBearsGstIsToldItGoesInWithoutTax)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Symbol, BillSundryType, "
                                   "AccountID, AccountName, GSTApplicable, VatSlabID, VatSlabName, IGSTPercentage) "
                                   "VALUES (82, 'Freight GST', '0', '+', 7, 'Bank Charges', 1, 61, 'GST 18%', 18)"));
    auto *w = Windows::Show<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    for (const char *kind : {"Sale", "Credit Note", "Purchase"}) {
        SCOPED_TRACE(kind);
        w->cboEntry->setCurrentText(QString::fromLatin1(kind));
        enter(w->cboEntry);
        for (const auto &[head, told] : {std::pair{"AAA Packing", false}, std::pair{"Freight GST", true}}) {
            SCOPED_TRACE(head);
            ::MsgBox::History().clear();
            key(w->cboVatSlabName, Qt::Key_F2);
            w->cboBillSundryName->setEditText(QString::fromLatin1(head));
            enter(w->cboBillSundryName);
            type(w->txtAmount, QStringLiteral("100"));
            const size_t before = w->draft().charges.size();
            w->cmdTotal->click();
            ASSERT_EQ(w->draft().charges.size(), before + 1);
            EXPECT_EQ(w->lblTaxOnCharges->text(), QStringLiteral("0.00"));
            bool saidSo = false;
            for (const auto &m : ::MsgBox::History())
                if (m.title == QLatin1String("GST on Charges")) {
                    saidSo = true;
                    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The charge head \"Freight GST\" bears GST (GST 18%), "
                                                                 "but this window puts no GST on a charge")))
                        << m.text.toStdString();
                }
            EXPECT_EQ(saidSo, told);
            EXPECT_EQ(w->focusWidget(), w->cboBillSundryName);
        }
    }
    SaveWindowPng(w, QStringLiteral("gst_voucher_charge_without_gst"));
}

TEST_F(GstEntryWindowTest, AChangedSlabRecomputesTheLine)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES (62, 'GST 5%', 2.5, 2.5, 5, 0, 'GST')"));
    auto *w = Windows::Show<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 700);
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    enter(w->cboSaleTypeName);
    ASSERT_EQ(w->draft().partyRegion, QStringLiteral("Local"));
    auto typeAtFive = [&] {
        w->cboVatSlabName->setCurrentText(QStringLiteral("GST 5%"));
        enter(w->cboVatSlabName);
        type(w->txtBasicAmt, QStringLiteral("1000"));
        EXPECT_EQ(w->txtSGSTAmount->text(), QStringLiteral("25.00"));
        EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("1050.00"));
    };
    // By mouse: the list's pick without Enter.
    typeAtFive();
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 18%"));
    enter(w->txtTotalValue);
    // By keys: Enter in the slab box looks the slab up.
    typeAtFive();
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 18%"));
    enter(w->cboVatSlabName);
    enter(w->txtTotalValue);
    // A line at 5 % taken back and given 18 %.
    typeAtFive();
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(2), 1);
    EXPECT_EQ(w->cboVatSlabName->currentText(), QStringLiteral("GST 5%"));
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 18%"));
    enter(w->txtTotalValue);
    // By keys as by the mouse: Enter, the space bar or F2 on a saved line
    // takes it back for change, and it is saved again as it was.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_F2}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
        w->Lv1->setFocus();
        w->Lv1->setCurrentItem(w->Lv1->topLevelItem(1));
        QTest::keyClick(w->Lv1, key);
        EXPECT_TRUE(w->draft().entry.updating);
        EXPECT_EQ(w->draft().entry.updatingRow, 1);
        EXPECT_EQ(w->cboVatSlabName->currentText(), QStringLiteral("GST 18%"));
        EXPECT_EQ(AmountText::Value(w->txtBasicAmt->text()), 1000);
        enter(w->txtTotalValue);
    }

    const GstVouchers::GstVoucherDraft &d = w->draft();
    ASSERT_EQ(d.lines.size(), 3u);
    for (const GstVouchers::GstLine &l : d.lines) {
        SCOPED_TRACE(l.description.toStdString());
        EXPECT_EQ(l.slabName, QStringLiteral("GST 18%"));
        EXPECT_EQ(l.vatSlabId, QStringLiteral("61"));
        EXPECT_EQ(l.taxRate, 18);
        EXPECT_EQ(l.sgstRate, 9);
        EXPECT_EQ(l.sgstAmt, 9000);
        EXPECT_EQ(l.taxAmt, 18000);
        EXPECT_EQ(l.netAmt, 118000);
    }
    EXPECT_EQ(w->lblSubTotal->text(), QStringLiteral("3540.00"));
}

// "Show Current Date" proposes the program clock's day, not the machine's.
// The net value typed into its panel (F3 on Taxable Amt) is taken however
// the box is left: Enter, Tab or a click on another box work the taxable
// value back from it alike.
TEST_F(GstEntryWindowTest, ANetValueTypedIsTakenHoweverItsBoxIsLeft)
{
    auto *w = Windows::Show<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 700);
    QApplication::setActiveWindow(w);
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    enter(w->cboSaleTypeName);
    enum Leave { Enter, Tab, Click };
    for (const Leave leave : {Enter, Tab, Click}) {
        SCOPED_TRACE(leave == Enter ? "Enter" : leave == Tab ? "Tab" : "a click");
        w->cboVatSlabName->setCurrentText(QStringLiteral("GST 18%"));
        enter(w->cboVatSlabName);
        w->txtBasicAmt->clear();
        w->txtBasicAmt->setFocus();
        key(w->txtBasicAmt, Qt::Key_F3);
        ASSERT_TRUE(w->fraNetRate->isVisible());
        w->txtNetRate->setFocus(Qt::TabFocusReason);
        w->txtNetRate->clear();
        QTest::keyClicks(w->txtNetRate, QStringLiteral("118"));
        if (leave == Enter)
            enter(w->txtNetRate);
        else if (leave == Tab)
            QTest::keyClick(w->txtNetRate, Qt::Key_Tab);
        else
            w->txtDescription->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(w->fraNetRate->isVisible());
        EXPECT_EQ(w->txtBasicAmt->text(), QStringLiteral("100.00"));
        EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("118.00"));
    }
}

TEST_F(GstEntryWindowTest, TheProposedDateIsTheClocksDay)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date'"));
    for (const QDate today : {QDate(2025, 6, 10), QDate(2026, 2, 1)}) {
        Clock::setNow(QDateTime(today, QTime(10, 0)));
        auto *w = Windows::Show<frmGSTEntry>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->txtDate->text(), today.toString(QStringLiteral("dd-MM-yyyy")));
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Clock::setNow(QDateTime());
}

QString childText(const QString &window, const char *box)
{
    QWidget *w = Windows::Find(window);
    if (!w)
        return QStringLiteral("<not open>");
    if (auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(box)))
        return e->text();
    if (auto *c = w->findChild<QComboBox *>(QString::fromLatin1(box)))
        return c->currentText();
    return QStringLiteral("<no box>");
}

void focus(QWidget *w, bool in)
{
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

void closeWindow(const QString &name)
{
    if (QWidget *w = Windows::Find(name))
        Windows::Close(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor base(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

// F1/F3 open the masters with their context words, the party list follows the
// account table on every focus, F3 in the bill box retypes the voucher
// number, and the shaded boxes turn white only while focused.
TEST_F(GstEntryWindowTest, MastersVoucherNumberAndFocusColours)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                   "(911, 'P GST Purchase', 'Taxable')"));
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);

    // Colours: shaded boxes, white with the focus; the bill box stays shaded;
    // the charge boxes are not shaded.
    const QColor shade = VbColor(0xF3F3ED), white = VbColor(0xFFFFFF);
    for (QWidget *box : std::initializer_list<QWidget *>{w->txtDate, w->cboPartyName, w->txtDescription,
                                                         w->txtBasicAmt, w->cboTransactionAccountName, w->txtWeight}) {
        EXPECT_EQ(base(box), shade) << box->objectName().toStdString();
        focus(box, true);
        EXPECT_EQ(base(box), white) << box->objectName().toStdString();
        focus(box, false);
        EXPECT_EQ(base(box), shade) << box->objectName().toStdString();
    }
    focus(w->txtPurchaseBillNo, true);
    EXPECT_EQ(base(w->txtPurchaseBillNo), shade);
    EXPECT_NE(base(w->txtAmount), shade);

    // A party added while the window is open is listed at the next focus.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES "
                                   "(9002, 'Bela Fabrics', 16)"));
    EXPECT_EQ(w->cboPartyName->findText(QStringLiteral("Bela Fabrics")), -1);
    focus(w->cboPartyName, true);
    EXPECT_GE(w->cboPartyName->findText(QStringLiteral("Bela Fabrics")), 0);

    // F1 in an empty party box opens nothing.
    w->cboPartyName->clear();
    key(w->cboPartyName, Qt::Key_F1);
    EXPECT_EQ(Windows::Find(QStringLiteral("frmAccounts")), nullptr);

    // F3: new party and new on-account head, both under CUSTOMERS.
    const struct {
        QComboBox *box;
        const char *word;
    } newAccounts[] = {{w->cboPartyName, "GST VOUCHER PARTY"}, {w->cboTransactionAccountName, "GST VOUCHER ONACCOUNT"}};
    for (const auto &c : newAccounts) {
        key(c.box, Qt::Key_F3);
        EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtEntryFocus"), QString::fromLatin1(c.word));
        EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "cboAccountsGroupName").toUpper(), QStringLiteral("CUSTOMERS"));
        EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtAccountName"), QString());
        closeWindow(QStringLiteral("frmAccounts"));
    }

    // F1 opens the party for change.
    focus(w->cboPartyName, true);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    key(w->cboPartyName, Qt::Key_F1);
    EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtAccountName"), QStringLiteral("Aarav Textiles"));
    SaveWindowPng(Windows::Find(QStringLiteral("frmAccounts")), QStringLiteral("gst_voucher_party_f1"));
    closeWindow(QStringLiteral("frmAccounts"));

    // F1 in the type box opens the type master of the kind's side.
    w->cboEntry->setCurrentText(QStringLiteral("Sale"));
    enter(w->cboEntry);
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    key(w->cboSaleTypeName, Qt::Key_F1);
    EXPECT_EQ(childText(QStringLiteral("frmSaleType"), "txtSaleTypeName"), QStringLiteral("A GST Sale"));
    closeWindow(QStringLiteral("frmSaleType"));
    w->cboEntry->setCurrentText(QStringLiteral("Debit Note"));
    enter(w->cboEntry);
    ASSERT_GE(w->cboSaleTypeName->findText(QStringLiteral("P GST Purchase")), 0);
    w->cboSaleTypeName->setCurrentText(QStringLiteral("P GST Purchase"));
    key(w->cboSaleTypeName, Qt::Key_F1);
    EXPECT_EQ(childText(QStringLiteral("frmPurchaseType"), "txtPurchaseTypeName"), QStringLiteral("P GST Purchase"));
    EXPECT_EQ(Windows::Find(QStringLiteral("frmSaleType")), nullptr);
    closeWindow(QStringLiteral("frmPurchaseType"));

    // F3 in the slab box: the slab master's entry face, empty; F1: the slab.
    key(w->cboVatSlabName, Qt::Key_F3);
    QWidget *slab = Windows::Find(QStringLiteral("frmGSTSlab"));
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(childText(QStringLiteral("frmGSTSlab"), "txtEntryFocus"), QStringLiteral("GST ENTRY"));
    EXPECT_TRUE(slab->findChild<QWidget *>(QStringLiteral("fraInformation"))->isVisibleTo(slab));
    EXPECT_FALSE(slab->findChild<QWidget *>(QStringLiteral("fraList"))->isVisibleTo(slab));
    EXPECT_EQ(slab->findChild<QPushButton *>(QStringLiteral("cmdNew"))->text(), QStringLiteral("&Save"));
    SaveWindowPng(slab, QStringLiteral("gst_voucher_slab_f3"));
    closeWindow(QStringLiteral("frmGSTSlab"));
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 18%"));
    key(w->cboVatSlabName, Qt::Key_F1);
    EXPECT_EQ(childText(QStringLiteral("frmGSTSlab"), "txtVatSlabName"), QStringLiteral("GST 18%"));
    EXPECT_EQ(childText(QStringLiteral("frmGSTSlab"), "txtEntryFocus"), QStringLiteral("GSTENTRY"));
    closeWindow(QStringLiteral("frmGSTSlab"));

    // F3 in the bill box: a typed number replaces the voucher number, an
    // empty answer keeps it.
    ::InputBox::ScriptAnswer(QStringLiteral("77"));
    key(w->txtPurchaseBillNo, Qt::Key_F3);
    ASSERT_FALSE(::InputBox::Prompts().empty());
    EXPECT_EQ(::InputBox::Prompts().back(), QStringLiteral("Enter Voucher No."));
    EXPECT_EQ(w->draft().vchNo, QStringLiteral("77"));
    ::InputBox::ScriptAnswer(QString());
    key(w->txtPurchaseBillNo, Qt::Key_F3);
    EXPECT_EQ(w->draft().vchNo, QStringLiteral("77"));
}

}  // namespace gst_entry_window_test

namespace gst_entry_window_test {

// The small master buttons, the pick lists opening on focus, the charge and
// transport boxes' colours, the bill number proposed when its box gets the
// focus, and the party kept when its list is filled again.
TEST_F(GstEntryWindowTest, ButtonsListsColoursAndBillNumber)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Symbol, BillSundryType, "
                                   "AccountID, AccountName, Percentage) VALUES (82, 'Hamali', '0', '+', 7, "
                                   "'Bank Charges', 0)"));
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);

    // New party and new head; the party and the head opened for change.
    struct Button {
        int index;
        const char *word, *name;
    } buttons[] = {{0, "GST VOUCHER PARTY", ""}, {8, "GST VOUCHER ONACCOUNT", ""}};
    for (const Button &b : buttons) {
        ASSERT_NE(w->cmdEdit[b.index], nullptr);
        w->cmdEdit[b.index]->click();
        EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtEntryFocus"), QString::fromLatin1(b.word));
        EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtAccountName"), QString::fromLatin1(b.name));
        closeWindow(QStringLiteral("frmAccounts"));
    }
    focus(w->cboPartyName, true);
    w->cboPartyName->hidePopup();
    focus(w->cboPartyName, false);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    w->cmdEdit[4]->click();
    EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtAccountName"), QStringLiteral("Aarav Textiles"));
    closeWindow(QStringLiteral("frmAccounts"));
    w->cboTransactionAccountName->setCurrentText(QStringLiteral("Sales"));
    w->cmdEdit[9]->click();
    EXPECT_EQ(childText(QStringLiteral("frmAccounts"), "txtAccountName"), QStringLiteral("Sales"));
    closeWindow(QStringLiteral("frmAccounts"));

    // The party list filled again on focus keeps the chosen party; the list
    // drops open once the focus has settled in the box.
    w->activateWindow();
    QCoreApplication::processEvents();
    w->cboPartyName->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->cboPartyName->currentText(), QStringLiteral("Aarav Textiles"));
    EXPECT_TRUE(w->cboPartyName->view()->isVisible());
    w->cboPartyName->hidePopup();
    focus(w->cboPartyName, false);
    // Enter in the open list picks the entry and goes on as Enter in the box.
    w->activateWindow();
    QCoreApplication::processEvents();
    w->cboSaleTypeName->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->cboSaleTypeName->view()->isVisible());
    w->cboSaleTypeName->view()->setCurrentIndex(
        w->cboSaleTypeName->model()->index(w->cboSaleTypeName->findText(QStringLiteral("B Manual")), 0));
    enter(w->cboSaleTypeName->view());
    EXPECT_FALSE(w->cboSaleTypeName->view()->isVisible());
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QStringLiteral("B Manual"));
    EXPECT_EQ(w->draft().voucherTaxationType, QStringLiteral("Tax Manual"));
    focus(w->cboSaleTypeName, false);

    // The bill number proposed on focus, kept once typed over.
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    w->GetTypeID();
    w->txtPurchaseBillNo->clear();
    focus(w->txtPurchaseBillNo, true);
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("INV/1"));
    w->txtPurchaseBillNo->setText(QStringLiteral("MY-9"));
    focus(w->txtPurchaseBillNo, false);
    focus(w->txtPurchaseBillNo, true);
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("MY-9"));
    focus(w->txtPurchaseBillNo, false);

    // Charge boxes: a fixed-amount charge locks and greys its value boxes;
    // the type box is always locked.
    const QColor grey = VbColor(0xC0C0C0), shade = VbColor(0xF3F3ED), white = VbColor(0xFFFFFF);
    EXPECT_EQ(base(w->txtOnValue), shade);
    EXPECT_EQ(base(w->txtBillSundryType), grey);
    w->cboBillSundryName->setEditText(QStringLiteral("Hamali"));
    enter(w->cboBillSundryName);
    EXPECT_EQ(base(w->txtOnValue), grey);
    EXPECT_TRUE(w->txtPercentage->isReadOnly());
    w->cboBillSundryName->setEditText(QStringLiteral("AAA Packing"));
    enter(w->cboBillSundryName);
    EXPECT_EQ(base(w->txtOnValue), shade);
    EXPECT_FALSE(w->txtOnValue->isReadOnly());

    // Transport boxes: white and open under "Y", shaded and locked otherwise.
    EXPECT_EQ(base(w->txtTransport[0]), shade);
    w->txtYesNo0->setText(QStringLiteral("Y"));
    EXPECT_EQ(base(w->txtTransport[0]), white);
    EXPECT_FALSE(w->txtTransport[5]->isReadOnly());
    w->txtYesNo0->setText(QStringLiteral("N"));
    EXPECT_EQ(base(w->txtTransport[5]), shade);
    EXPECT_TRUE(w->txtTransport[5]->isReadOnly());
    // A click on the frame's title closes it.
    w->fraTransportInfo->show();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->lblTransportTitle, &click);
    EXPECT_FALSE(w->fraTransportInfo->isVisible());
}

// The GST voucher's number boxes take only amounts: a comma or a letter
// typed is kept and told beside the box, naming it; a taxable amount that
// is no amount ("1,0a"; "1,00,0", which the leading-number reading takes as
// 1) keeps the line out. Figures and a point go in.
TEST_F(GstEntryWindowTest, ATextThatIsNoAmountIsRefusedNotReadAsItsLeadingNumber)
{
    auto *w = Windows::Show<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 700);
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    enter(w->cboSaleTypeName);
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 18%"));
    enter(w->cboVatSlabName);
    w->txtBasicAmt->setFocus();
    w->txtBasicAmt->clear();
    MsgBox::History().clear();
    AmountBox::Told().clear();
    for (const QChar c : QStringLiteral("1,0a"))
        key(w->txtBasicAmt, 0, QString(c));
    EXPECT_EQ(w->txtBasicAmt->text(), QStringLiteral("1,0a"));
    ASSERT_EQ(AmountBox::Told().size(), 1u);
    EXPECT_EQ(AmountBox::Told().back(),
              QStringLiteral("Taxable Amt: \"1,0a\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, QStringLiteral("gst_voucher_amount_box_tells_a_letter"));
    MsgBox::History().clear();
    enter(w->txtTotalValue);
    EXPECT_EQ(MsgBox::LastText(),
              QStringLiteral("Taxable Amt: \"1,0a\" is not an amount. Type it in figures, such as 1200.50."));

    // A comma left grouping nothing is refused by the line, and the cursor
    // goes back into the box the refusal names.
    w->txtBasicAmt->setText(QStringLiteral("1,00,0"));
    w->txtTotalValue->setFocus();
    MsgBox::History().clear();
    enter(w->txtTotalValue);
    EXPECT_EQ(MsgBox::LastText(),
              QStringLiteral("Taxable Amt: \"1,00,0\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->focusWidget(), w->txtBasicAmt);
    type(w->txtBasicAmt, QStringLiteral("1,000.50"));
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->draft().lines[0].netAmt, 118060);  // 1000.50 and 90.05 twice
}

}  // namespace gst_entry_window_test
