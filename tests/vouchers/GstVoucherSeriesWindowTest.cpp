// The GST voucher window takes what its boxes show, however it came there:
// a series made in the masters while the window is open and picked with the
// mouse, a series picked with the mouse and saved without Enter (the bill
// number proposed all the same), the tax of the line being entered shown
// before the line is added, a line without an HSN code warned about and
// taken, and an old bill reopened after its party's state changed and saved
// with only its vehicle number changed.
#include "vouchers/frmGSTEntry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "masters/VoucherTypes.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"

namespace gst_series_window_test {

void gsSettle()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    SaveNotice::DeliverPending();
}

void gsClick(QWidget *w, const QPoint &at)
{
    // The window system focuses a box that takes clicks before it sees the press.
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    gsSettle();
    if (!QApplication::allWidgets().contains(w))
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    gsSettle();
}

void gsClick(QPushButton *b)
{
    gsClick(b, b->rect().center());
}

// A click on a box, then on an entry of its list: the mouse alone, no Enter.
void gsPick(QComboBox *box, const QString &entry)
{
    gsClick(box, box->rect().center());
    QAbstractItemView *view = box->view();
    if (!view->isVisible()) {
        box->showPopup();
        gsSettle();
    }
    ASSERT_TRUE(view->isVisible()) << box->objectName().toStdString();
    const int row = box->findText(entry, Qt::MatchFixedString);
    ASSERT_GE(row, 0) << entry.toStdString();
    const QModelIndex index = box->model()->index(row, box->modelColumn());
    view->scrollTo(index);
    PassTime(QApplication::doubleClickInterval() + 50);
    gsClick(view->viewport(), view->visualRect(index).center());
    if (view->isVisible())
        box->hidePopup();
    gsSettle();
    EXPECT_EQ(box->currentText(), entry);
}

void gsType(QLineEdit *e, const QString &text)
{
    e->setFocus(Qt::MouseFocusReason);
    e->clear();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
    gsSettle();
}

void gsKey(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    gsSettle();
}

class GstVoucherSeriesWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gFreezeSaleDate = QDate();
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET YN3 = 0, OT24 = 'N', ON36 = 1, ON41 = 0, "
                                       "AskForBillPrinting = 'N'"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, "
                                       "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES (9001, 'Aarav Textiles', "
                                       "16, '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM PurchaseType"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM SaleType"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(901, 'A GST Sale', 'Taxable', 'INV/'), (903, 'Comp Sale', 'Tax Free', 'CS-')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(60, 'GST 0%', 0, 0, 0, 0, 'GST'), (62, 'GST 18%', 9, 9, 18, 0, 'GST')"));
        m_frame = std::make_unique<MDIForm1>();
        m_frame->resize(1366, 768);
        m_frame->show();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        m_frame.reset();
        CompanyTest::TearDown();
    }
    frmGSTEntry *open()
    {
        auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
        gsSettle();
        return w;
    }
    QVariant value(const QString &sql, const QVariantList &args = {}) { return gCompanyDb.scalar(sql, args); }
    std::unique_ptr<MDIForm1> m_frame;
};

TEST_F(GstVoucherSeriesWindowTest, ASeriesMadeWhileTheVoucherIsOpenIsTheOneShownAndTaken)
{
    frmGSTEntry *w = open();
    ASSERT_NE(w, nullptr);
    gsPick(w->cboEntry, QStringLiteral("Purchase"));
    EXPECT_EQ(w->cboSaleTypeName->count(), 0);

    // "GST Purchase" made in the masters while the voucher stays open.
    VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Purchase);
    f.name = QStringLiteral("GST Purchase");
    f.taxationType = QStringLiteral("Taxable");
    ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Purchase, f, false).ok);
    gsSettle();

    gsPick(w->cboEntry, QStringLiteral("Purchase"));
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QStringLiteral("GST Purchase"));
    EXPECT_EQ(w->draft().saleTypeName, QStringLiteral("GST Purchase"));
    EXPECT_EQ(w->draft().voucherTaxationType, QStringLiteral("Taxable"));
    gsPick(w->cboPartyName, QStringLiteral("Aarav Textiles"));
    gsType(w->txtPurchaseBillNo, QStringLiteral("PB-1"));
    gsPick(w->cboVatSlabName, QStringLiteral("GST 18%"));
    gsType(w->txtHSNCode, QStringLiteral("6203"));
    gsType(w->txtBasicAmt, QStringLiteral("1000"));
    const size_t asked = ::MsgBox::History().size();
    gsClick(w->cmdAddLine);
    EXPECT_EQ(::MsgBox::History().size(), asked) << ::MsgBox::LastText().toStdString();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->draft().lines[0].sgstAmt, 9000);
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("1180.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_series_made_meanwhile"));

    // Another series made meanwhile shows up as soon as the box is reached.
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                   "(712, 'B URD Purchase', 'Unregistered Dealer')"));
    w->cboSaleTypeName->setFocus(Qt::TabFocusReason);
    gsSettle();
    EXPECT_EQ(w->cboSaleTypeName->count(), 2);
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QStringLiteral("GST Purchase"));
}

TEST_F(GstVoucherSeriesWindowTest, ASalePickedWithTheMouseIsSavedWithItsSeriesNumber)
{
    frmGSTEntry *w = open();
    ASSERT_NE(w, nullptr);
    gsPick(w->cboPaymentTerms, QStringLiteral("Cash"));
    gsPick(w->cboPartyName, QStringLiteral("Aarav Textiles"));
    gsPick(w->cboSaleTypeName, QStringLiteral("Comp Sale"));
    EXPECT_EQ(w->draft().voucherTaxationType, QStringLiteral("Tax Free"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("CS-1"));
    gsPick(w->cboVatSlabName, QStringLiteral("GST 0%"));
    gsType(w->txtHSNCode, QStringLiteral("6203"));
    gsType(w->txtBasicAmt, QStringLiteral("10000"));
    gsClick(w->cmdAddLine);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1) << ::MsgBox::LastText().toStdString();
    // The bill box emptied by hand: the save proposes the series' number.
    w->txtPurchaseBillNo->clear();
    gsClick(w->cmdNew);
    EXPECT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Saved"));
    EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE SubType = 'GST Entry'")).toString(),
              QStringLiteral("CS-1"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_saved_by_mouse"));

    // The next one, the same way: the following number.
    gsType(w->txtBasicAmt, QStringLiteral("500"));
    gsClick(w->cmdAddLine);
    gsClick(w->cmdNew);
    EXPECT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Saved"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(PurchaseBillNo, ' ') FROM (SELECT PurchaseBillNo FROM Voucher "
                                   "ORDER BY VoucherID)"))
                  .toString(),
              QStringLiteral("CS-1 CS-2"));
}

TEST_F(GstVoucherSeriesWindowTest, TheTaxOfTheLineBeingEnteredShowsBeforeItIsAdded)
{
    frmGSTEntry *w = open();
    ASSERT_NE(w, nullptr);
    // The party typed into the list the keyboard walk opens, the series and
    // slab chosen in their lists by keys, the value typed and Tab pressed:
    // no Enter.
    w->cboPartyName->setFocus(Qt::TabFocusReason);
    gsSettle();
    ASSERT_TRUE(w->cboPartyName->view()->isVisible());
    EXPECT_EQ(w->cboPartyName->currentText(), QString()) << "the list opened takes nothing by itself";
    QTest::keyClicks(w->cboPartyName->view(), QStringLiteral("Aarav"));
    QTest::keyClick(w->cboPartyName->view(), Qt::Key_Tab);
    gsSettle();
    for (int i = 0; i < 3 && CloseOpenPickList(); ++i)
        gsSettle();
    EXPECT_EQ(w->cboPartyName->currentText(), QStringLiteral("Aarav Textiles"));
    w->cboSaleTypeName->setCurrentIndex(w->cboSaleTypeName->findText(QStringLiteral("A GST Sale")));
    w->cboVatSlabName->setCurrentIndex(w->cboVatSlabName->findText(QStringLiteral("GST 18%")));
    gsType(w->txtBasicAmt, QStringLiteral("1000"));
    gsKey(w->txtBasicAmt, Qt::Key_Tab);
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("180.00"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("1180.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_tax_before_add"));

    // The slab changed after the value: the tax follows at once.
    w->cboVatSlabName->setCurrentIndex(w->cboVatSlabName->findText(QStringLiteral("GST 0%")));
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("1000.00"));
}

TEST_F(GstVoucherSeriesWindowTest, ALineWithoutAnHsnCodeIsWarnedAboutAndTaken)
{
    frmGSTEntry *w = open();
    ASSERT_NE(w, nullptr);
    gsPick(w->cboPartyName, QStringLiteral("Aarav Textiles"));
    gsPick(w->cboSaleTypeName, QStringLiteral("A GST Sale"));
    gsPick(w->cboVatSlabName, QStringLiteral("GST 18%"));
    gsType(w->txtBasicAmt, QStringLiteral("1000"));
    const size_t asked = ::MsgBox::History().size();
    gsClick(w->cmdAddLine);
    ASSERT_EQ(::MsgBox::History().size(), asked + 1);
    EXPECT_TRUE(::MsgBox::LastText().contains(QStringLiteral("4 to 8 digits"))) << ::MsgBox::LastText().toStdString();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    // With a code of the return's form nothing is said.
    gsType(w->txtHSNCode, QStringLiteral("62034200"));
    gsType(w->txtBasicAmt, QStringLiteral("500"));
    gsClick(w->cmdAddLine);
    EXPECT_EQ(::MsgBox::History().size(), asked + 1) << ::MsgBox::LastText().toStdString();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
}

TEST_F(GstVoucherSeriesWindowTest, AnOldBillKeepsItsPlaceOfSupplyAfterThePartyMoves)
{
    frmGSTEntry *w = open();
    ASSERT_NE(w, nullptr);
    gsPick(w->cboPartyName, QStringLiteral("Aarav Textiles"));
    gsPick(w->cboSaleTypeName, QStringLiteral("A GST Sale"));
    gsPick(w->cboVatSlabName, QStringLiteral("GST 18%"));
    gsType(w->txtHSNCode, QStringLiteral("6203"));
    gsType(w->txtBasicAmt, QStringLiteral("1000"));
    gsClick(w->cmdAddLine);
    gsClick(w->cmdNew);
    ASSERT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Saved"));
    const qint64 id = value(QStringLiteral("SELECT VoucherID FROM Voucher WHERE SubType = 'GST Entry'")).toLongLong();

    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = '24' WHERE AccountID = 9001"));
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    gsSettle();
    EXPECT_EQ(w->draft().partyRegion, QStringLiteral("Local"));
    // The party box visited on the way: the bill's party, its own place.
    w->cboPartyName->setFocus(Qt::TabFocusReason);
    gsSettle();
    if (QApplication::activePopupWidget())
        w->cboPartyName->hidePopup();
    EXPECT_EQ(w->draft().partyRegion, QStringLiteral("Local"));
    w->txtTransport[2]->setText(QStringLiteral("MH-12-AB-1234"));
    gsClick(w->cmdNew);
    EXPECT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Saved"));
    EXPECT_EQ(value(QStringLiteral("SELECT VehicleNo FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
              QStringLiteral("MH-12-AB-1234"));
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%s %s %.2f %.2f', Region, StateCode, SGSTAmount, IGSTAmount) "
                                   "FROM VAT WHERE VoucherID = ?"),
                    {id})
                  .toString(),
              QStringLiteral("Local 27 90.00 0.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_old_bill_saved"));
}

// A credit note after invoices, in the window: its number continues the
// series' printed run (above the deleted invoice's too), and the invoice it corrects is offered from the
// party's bills below the bill number. A bill picked with the mouse brings
// its date, one typed by its number with the keys too (as the bill is
// numbered); the note is saved with it. A note left without one is asked
// about at Save: No leaves it unsaved with the focus in the box, Yes saves
// it without.
TEST_F(GstVoucherSeriesWindowTest, ACreditNoteContinuesItsSeriesAndNamesTheInvoiceItCorrects)
{
    frmGSTEntry *w = open();
    ASSERT_NE(w, nullptr);
    gsPick(w->cboPartyName, QStringLiteral("Aarav Textiles"));
    gsPick(w->cboSaleTypeName, QStringLiteral("A GST Sale"));
    EXPECT_FALSE(w->fraOriginalInvoice->isVisibleTo(w));
    for (int n = 1; n <= 3; ++n) {
        gsPick(w->cboVatSlabName, QStringLiteral("GST 18%"));
        gsType(w->txtHSNCode, QStringLiteral("6203"));
        gsType(w->txtBasicAmt, QStringLiteral("1000"));
        gsClick(w->cmdAddLine);
        gsClick(w->cmdNew);
        ASSERT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Saved"));
    }
    const qint64 second =
        value(QStringLiteral("SELECT VoucherID FROM Voucher WHERE PurchaseBillNo = 'INV/2'")).toLongLong();
    ASSERT_GT(second, 0);
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, second));
    gsSettle();
    ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
    ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
    gsClick(w->cmdDelete);
    ASSERT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Delete"));

    gsPick(w->cboEntry, QStringLiteral("Credit Note"));
    gsPick(w->cboSaleTypeName, QStringLiteral("A GST Sale"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("INV/4"));
    ASSERT_TRUE(w->fraOriginalInvoice->isVisibleTo(w));
    w->txtPurchaseBillNo->setFocus(Qt::MouseFocusReason);
    gsKey(w->txtPurchaseBillNo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->cboOriginalInvoiceNo) << ::MsgBox::LastText().toStdString();
    QStringList offered;
    for (int i = 0; i < w->cboOriginalInvoiceNo->count(); ++i)
        offered << w->cboOriginalInvoiceNo->itemText(i);
    EXPECT_EQ(offered, (QStringList{"INV/3", "INV/1"}));  // the deleted bill is gone
    const QString billDate = w->txtDate->text();

    // Picked with the mouse.
    gsPick(w->cboOriginalInvoiceNo, QStringLiteral("INV/3"));
    EXPECT_EQ(w->cboOriginalInvoiceNo->currentText(), QStringLiteral("INV/3"));
    EXPECT_EQ(w->txtOriginalInvoiceDate->text(), billDate);
    SaveWindowPng(w, QStringLiteral("gst_voucher_credit_note_original_invoice_picked"));
    // Typed by the keys: the bill's own number and date.
    w->cboOriginalInvoiceNo->setFocus(Qt::TabFocusReason);
    w->txtOriginalInvoiceDate->clear();
    w->cboOriginalInvoiceNo->setEditText(QStringLiteral("inv/1"));
    gsKey(w->cboOriginalInvoiceNo, Qt::Key_Return);
    EXPECT_EQ(w->cboOriginalInvoiceNo->currentText(), QStringLiteral("INV/1"));
    EXPECT_EQ(w->txtOriginalInvoiceDate->text(), billDate);
    EXPECT_EQ(QApplication::focusWidget(), w->txtOriginalInvoiceDate);
    gsKey(w->txtOriginalInvoiceDate, Qt::Key_Return);
    // On to the slab box, whose list opens as the walk reaches it.
    EXPECT_TRUE(w->cboVatSlabName->hasFocus() || w->cboVatSlabName->view()->isVisible());
    w->cboVatSlabName->hidePopup();
    gsSettle();
    gsPick(w->cboVatSlabName, QStringLiteral("GST 18%"));
    gsType(w->txtHSNCode, QStringLiteral("6203"));
    gsType(w->txtBasicAmt, QStringLiteral("100"));
    gsClick(w->cmdAddLine);
    SaveWindowPng(w, QStringLiteral("gst_voucher_credit_note_original_invoice_typed"));
    gsClick(w->cmdNew);
    ASSERT_EQ(::MsgBox::LastText(), QStringLiteral("Credit Note Entry Saved"));
    EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo || ' ' || OriginalInvoiceNo || ' ' || OriginalInvoiceDate "
                                   "FROM Voucher WHERE TransactionType = 'Credit Note'"))
                  .toString(),
              QStringLiteral("INV/4 INV/1 ") + QDate::fromString(billDate, QStringLiteral("dd-MM-yyyy")).toString(Qt::ISODate));
    // The next note starts empty.
    EXPECT_TRUE(w->cboOriginalInvoiceNo->currentText().isEmpty());
    EXPECT_TRUE(w->txtOriginalInvoiceDate->text().isEmpty());

    // A note without its original invoice.
    gsPick(w->cboVatSlabName, QStringLiteral("GST 18%"));
    gsType(w->txtHSNCode, QStringLiteral("6203"));
    gsType(w->txtBasicAmt, QStringLiteral("50"));
    gsClick(w->cmdAddLine);
    ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
    gsClick(w->cmdNew);
    EXPECT_TRUE(::MsgBox::LastText().startsWith(QStringLiteral("Original Invoice No. is blank")))
        << ::MsgBox::LastText().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->cboOriginalInvoiceNo);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Credit Note'")).toInt(), 1);
    ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
    gsClick(w->cmdNew);
    EXPECT_EQ(::MsgBox::LastText(), QStringLiteral("Credit Note Entry Saved"));
    EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo || '|' || coalesce(OriginalInvoiceNo, '') FROM Voucher "
                                   "WHERE TransactionType = 'Credit Note' ORDER BY VoucherID DESC LIMIT 1"))
                  .toString(),
              QStringLiteral("INV/5|"));
}

}  // namespace gst_series_window_test
