// The GST voucher window's Save, reopening, Update and Delete as the user
// drives them: a sale saved with the print offer answered Yes, reopened from
// the books, updated, a delete answered No and then Yes; a picture after each.
// Beside it: a line's tax follows the series and the party whichever comes
// last, a rated line under no series is refused, and a credit note's proposed
// number is never one its series' invoices hold.
#include "vouchers/frmGSTEntry.h"

#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <fcntl.h>
#include <unistd.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace gst_voucher_save_window_test {

void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The head of a voucher entered by the window's boxes: the kind (the list's
// first when empty), the terms proposed, the party and the series, each
// taken with Enter.
void head(frmGSTEntry *w, const QString &kind, const QString &party, const QString &series)
{
    if (!kind.isEmpty())
        w->cboEntry->setCurrentText(kind);
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(party);
    enter(w->cboPartyName);
    w->cboSaleTypeName->setCurrentText(series);
    enter(w->cboSaleTypeName);
}

class GstVoucherSaveWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET YN3 = 1, OT24 = 'N', ON36 = 0, ON41 = 0, "
                                       "AskForBillPrinting = 'Y'"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, "
                                       "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES (9001, 'Aarav Textiles', "
                                       "16, '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(901, 'A GST Sale', 'Taxable', 'INV/'), (902, 'B Retail', 'Taxable', 'R/')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(61, 'GST 5%', 2.5, 2.5, 5, 0, 'GST')"));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
    QVariant value(const QString &sql, const QVariantList &args = {}) { return gCompanyDb.scalar(sql, args); }
};

TEST_F(GstVoucherSaveWindowTest, SaveReopenUpdateDelete)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->cmdNew->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());

    // A local sale: the second series, one line of 1000.50 at 5 %.
    head(w, QString(), QStringLiteral("Aarav Textiles"), QStringLiteral("B Retail"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("R/1"));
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
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("1051.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_before_save"));

    // Save; the print offer answered Yes: the window is cleared and the bill
    // dialog opens on the GST voucher formats.
    ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
    ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
    w->cmdNew->click();
    const auto &shown = ::MsgBox::History();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].text, QStringLiteral("Sale Entry Saved"));
    EXPECT_EQ(shown.back().text, QStringLiteral("Do You Want to Print"));
    const qint64 id = value(QStringLiteral("SELECT max(VoucherID) FROM Voucher WHERE SubType = 'GST Entry'")).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(), 1051.0);
    EXPECT_EQ(value(QStringLiteral("SELECT SaleTypeID FROM Voucher WHERE VoucherID = ?"), {id}).toLongLong(), 902);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(gPrintFormatType, QStringLiteral("GST Voucher"));
    EXPECT_GT(gCatalogDb.scalar(QStringLiteral("SELECT COUNT(*) FROM Printing")).toInt(), 0);
    QWidget *dialog = Windows::Find(QStringLiteral("frmPrintBill"));
    EXPECT_NE(dialog, nullptr);
    SaveWindowPng(w, QStringLiteral("gst_voucher_saved"));
    if (dialog)
        Windows::Close(dialog);

    // Reopened from the books: update mode with the stored series.
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    EXPECT_EQ(Windows::Find<frmGSTEntry>(), w);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(4), QStringLiteral("1000.50"));
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QStringLiteral("B Retail"));
    EXPECT_EQ(w->cboPartyName->currentText(), QStringLiteral("Aarav Textiles"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("R/1"));
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("1051.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_reopened"));

    // A failure inside the posting: the error is shown, the books, the window
    // and its update mode stay as they were.
    const std::string stored = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger ORDER BY rowid"));
    // (An update rewrites its ledger lines in their rows.)
    gCompanyDb.exec(QStringLiteral("CREATE TEMP TRIGGER gst_window_fail BEFORE UPDATE ON Ledger "
                                   "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    w->txtPurchaseBillNo->setText(QStringLiteral("R/55"));
    w->cmdNew->click();
    EXPECT_TRUE(::MsgBox::LastText().startsWith(QStringLiteral("Error "))) << ::MsgBox::LastText().toStdString();
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER gst_window_fail"));
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger ORDER BY rowid")), stored);
    EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
              QStringLiteral("R/1"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("R/55"));

    // Update with another bill number, print offer answered No.
    w->txtPurchaseBillNo->setText(QStringLiteral("R/77"));
    ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
    ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
    w->cmdNew->click();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE SubType = 'GST Entry'")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
              QStringLiteral("R/77"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    SaveWindowPng(w, QStringLiteral("gst_voucher_updated"));

    // A read that fails midway (the charges' table unreadable) shows the
    // error and leaves the window as it was, not in update mode.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE BillSundryTransaction RENAME TO BillSundryTransactionAway"));
    EXPECT_FALSE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    gCompanyDb.exec(QStringLiteral("ALTER TABLE BillSundryTransactionAway RENAME TO BillSundryTransaction"));
    EXPECT_TRUE(::MsgBox::LastText().startsWith(QStringLiteral("Error "))) << ::MsgBox::LastText().toStdString();
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->cmdDelete->isEnabled());

    // Delete answered No: nothing deleted, Delete disabled.
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
    w->cmdDelete->click();
    EXPECT_TRUE(::MsgBox::LastText().startsWith(QStringLiteral("Are You Sure To Delete Voucher")));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = ?"), {id}).toInt(), 1);
    SaveWindowPng(w, QStringLiteral("gst_voucher_delete_refused"));

    // Delete answered Yes.
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
    ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
    w->cmdDelete->click();
    EXPECT_EQ(::MsgBox::LastText(), QStringLiteral("Sale Entry Delete"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = ?"), {id}).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = ?"), {id}).toInt(), 0);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    SaveWindowPng(w, QStringLiteral("gst_voucher_deleted"));

    // An id without a voucher opens nothing and leaves the window as it is.
    EXPECT_FALSE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
}

// A position whose "GST Voucher" row refuses changes reopens a voucher
// without the Update button, and its Delete and Print follow the row; the
// save refuses an add it has no right to.
TEST_F(GstVoucherSaveWindowTest, RightsOfAReopenedVoucher)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, SubType, PaymentTerms, "
                                   "PartyName, EntryDate, PurchaseBillNo) VALUES (5, 'Sale', 1, 'GST Entry', 'Credit', "
                                   "'Aarav Textiles', '2025-05-01', 'INV/1')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO UserProfile (Position1, Entry, View1, Add1, Modify1, Delete1, Print1) "
                                   "VALUES ('CLERK', 'GST Voucher', 'Y', 'N', 'N', 'Y', 'N')"));
    gUserPosition = QStringLiteral("CLERK");
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, 5));
    auto *w = Windows::Find<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->cmdNew->isVisibleTo(w));
    EXPECT_TRUE(w->cmdDelete->isVisibleTo(w));
    EXPECT_FALSE(w->cmdPrint->isVisibleTo(w));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("INV/1"));
    w->SaveRecord();
    EXPECT_TRUE(::MsgBox::LastText().startsWith(QStringLiteral("You are not allowed"))) << ::MsgBox::LastText().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 1);
}

// The line entered by the window's boxes, Enter at the end adds it.
void addLine(frmGSTEntry *w, const QString &slab, const QString &amount)
{
    w->cboVatSlabName->setCurrentText(slab);
    enter(w->cboVatSlabName);
    w->txtDescription->setText(QStringLiteral("Stitching"));
    enter(w->txtDescription);
    enter(w->txtHSNCode);
    w->txtBasicAmt->setText(amount);
    enter(w->txtBasicAmt);
    enter(w->cboTransactionAccountName);
    enter(w->txtUnit);
    enter(w->txtWeight);
    enter(w->txtTotalValue);
}

TEST_F(GstVoucherSaveWindowTest, ALinesTaxFollowsSeriesAndPartyAndACreditNoteTakesAFreeNumber)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM PurchaseType"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES (62, 'GST 18%', 9, 9, 18, 0, 'GST')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, PartyType, "
                                   "BillByBill, OpBal, DC, OpBal1, Amount1) VALUES (9002, 'Kiran Fabrics', 16, '24', "
                                   "'24ABCDE1234F1Z5', 'Regular', 0, 0, 'D', 0, 0)"));
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);

    // A purchase with no purchase type: the 18 % line is refused at once,
    // instead of going in with no tax.
    head(w, QStringLiteral("Purchase"), QStringLiteral("Aarav Textiles"), QString());
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QString());
    w->txtPurchaseBillNo->setText(QStringLiteral("PB-9"));
    addLine(w, QStringLiteral("GST 18%"), QStringLiteral("1000"));
    EXPECT_EQ(::MsgBox::LastText(), GstVouchers::kGstLineNeedsType);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    SaveWindowPng(w, QStringLiteral("gst_voucher_line_needs_type"));
    // The refused line's figure is still in its box: the close asks first.
    ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
    Windows::Close(w);
    ASSERT_EQ(Windows::Find(QStringLiteral("frmGSTEntry")), nullptr);

    // A sale: the line entered under one party, then the party changed to
    // one of another state: the line's tax moves from SGST + CGST to IGST.
    w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);
    head(w, QString(), QStringLiteral("Aarav Textiles"), QStringLiteral("A GST Sale"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("INV/1"));
    enter(w->txtPurchaseBillNo);
    addLine(w, QStringLiteral("GST 18%"), QStringLiteral("1000"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->draft().lines[0].sgstAmt, 9000);
    w->cboPartyName->setCurrentText(QStringLiteral("Kiran Fabrics"));
    enter(w->cboPartyName);
    ASSERT_EQ(w->draft().lines.size(), 1u);
    EXPECT_EQ(w->draft().partyRegion, QStringLiteral("Central"));
    EXPECT_EQ(w->draft().lines[0].igstAmt, 18000);
    EXPECT_EQ(w->draft().lines[0].sgstAmt, 0);
    EXPECT_EQ(w->draft().lines[0].taxAmt, 18000);
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("1180.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_line_retaxed"));
    ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
    ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
    w->cmdNew->click();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE PurchaseBillNo = 'INV/1'")).toInt(), 1)
        << ::MsgBox::LastText().toStdString();
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT coalesce(sum(IGSTAmount), 0) FROM VAT")).toDouble(), 180);

    // A credit note of the same series continues its printed run: never
    // the number the invoice carries.
    head(w, QStringLiteral("Credit Note"), QStringLiteral("Aarav Textiles"), QStringLiteral("A GST Sale"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("INV/2"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_credit_note_number"));

    // Then a purchase on the same screen, with no purchase type: the sale
    // series' taxation does not stay behind to tax its line.
    head(w, QStringLiteral("Purchase"), QStringLiteral("Aarav Textiles"), QString());
    w->txtPurchaseBillNo->setText(QStringLiteral("PB-10"));
    addLine(w, QStringLiteral("GST 18%"), QStringLiteral("1000"));
    EXPECT_EQ(::MsgBox::LastText(), GstVouchers::kGstLineNeedsType);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
}

// After a reopened voucher is updated, the window's next new voucher posts
// its line to the head a voucher begun afresh proposes, not to the account
// the reopening left in the head box: a credit note's line debits what the
// first note's did (not Purchase), a sale's credits what the first sale's
// did (not Bank Charges). Each kind is saved fresh, reopened, updated, and a
// new one entered without touching the head box; the ledgers compared.
TEST_F(GstVoucherSaveWindowTest, ANewVoucherAfterAnUpdatePostsItsLineToTheProposedHead)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES "
                                   "(9201, 'Alteration Charges', 23), (9202, 'Bank Charges', 25)"));
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);
    const auto saveNoPrint = [w] {
        // A note without its original invoice is asked about first.
        if (w->cboEntry->currentText() == QLatin1String("Credit Note"))
            ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
        ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
        ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
        w->cmdNew->click();
    };
    // The accounts of the voucher's ledger but the party's, with their sides.
    const auto heads = [this](qint64 id) {
        return value(QStringLiteral("SELECT group_concat(a, ' ') FROM (SELECT AccountID || DC AS a FROM Ledger "
                                    "WHERE VoucherID = ? AND AccountID <> 9001 ORDER BY AccountID, DC)"),
                     {id})
            .toString();
    };
    const auto lastId = [this] {
        return value(QStringLiteral("SELECT max(VoucherID) FROM Voucher WHERE SubType = 'GST Entry'")).toLongLong();
    };
    for (const char *kind : {"Sale", "Credit Note"}) {
        SCOPED_TRACE(kind);
        head(w, QString::fromLatin1(kind), QStringLiteral("Aarav Textiles"), QStringLiteral("A GST Sale"));
        addLine(w, QStringLiteral("GST 5%"), QStringLiteral("500"));
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        saveNoPrint();
        const qint64 fresh = lastId();
        const QString freshHeads = heads(fresh);
        ASSERT_FALSE(freshHeads.isEmpty());

        ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, fresh));
        ASSERT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
        saveNoPrint();
        ASSERT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
        EXPECT_EQ(heads(fresh), freshHeads);

        // The next one, its head box left as the window shows it.
        addLine(w, QStringLiteral("GST 5%"), QStringLiteral("500"));
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        SaveWindowPng(w, QStringLiteral("gst_voucher_new_after_update_") + QString::fromLatin1(kind).remove(QLatin1Char(' ')));
        saveNoPrint();
        const qint64 next = lastId();
        ASSERT_NE(next, fresh);
        EXPECT_EQ(value(QStringLiteral("SELECT TransactionType FROM Voucher WHERE VoucherID = ?"), {next}).toString(),
                  QString::fromLatin1(kind));
        EXPECT_EQ(heads(next), freshHeads);
    }
}

// Another counter saves into the series after this window proposed its bill
// number: the bill is saved under the next free one, the saved message says
// what happened (the number shown taken, or the series gone on past it), and
// the bill staged for print carries the number stored. The proposal itself
// reads the whole series, whichever kinds printed it.
TEST_F(GstVoucherSaveWindowTest, ANumberTakenMeanwhileIsToldAndPrinted)
{
    struct Case {
        const char *name, *kind;
        int before;                 // orders INV/1.. in the books as the window opens
        int othersFrom, othersTo;   // the orders the other counter saves meanwhile
        const char *shown, *stored, *message;
    };
    const Case cases[] = {
        {"the number shown taken", "Sale", 0, 1, 1, "INV/1", "INV/2",
         "Sale Entry Saved\rSaved as Bill No. INV/2: INV/1 was taken by an Order meanwhile."},
        {"the series gone on past it", "Sale Return", 0, 1, 51,
         "INV/1", "INV/52", "Sale Return Entry Saved\rSaved as Bill No. INV/52: the series had gone on to INV/51 meanwhile."},
        {"a number above the one shown", "Credit Note", 52, 302, 302, "INV/53", "INV/303",
         "Credit Note Entry Saved\rSaved as Bill No. INV/303: the series had gone on to INV/302 meanwhile."},
    };
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
        const QVariant day = gCompanyDb.scalar(QStringLiteral("SELECT StartDate FROM FinancialYear"));
        const auto order = [&](const Db &db, qint64 id, int n) {
            db.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo, EntryDate, "
                                   "SaleTypeID) VALUES (?, 'Order', ?, ?, ?, 901)"),
                    {id, n, QStringLiteral("INV/%1").arg(n), day});
        };
        for (int n = 1; n <= c.before; ++n)
            order(gCompanyDb, 7000 + n, n);
        auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
        ASSERT_NE(w, nullptr);
        head(w, QString::fromLatin1(c.kind), QStringLiteral("Aarav Textiles"), QStringLiteral("A GST Sale"));
        ASSERT_EQ(w->txtPurchaseBillNo->text(), QString::fromLatin1(c.shown));
        addLine(w, QStringLiteral("GST 5%"), QStringLiteral("1000"));
        {
            // The other counter, on a connection of its own.
            Db other(QStringLiteral("gst-window-other-counter"));
            other.open(gCompanyDb.path());
            for (int n = c.othersFrom; n <= c.othersTo; ++n)
                order(other, 8000 + n, n);
            other.close();
        }
        ::MsgBox::History().clear();
        const bool note = QByteArray(c.kind) != "Sale";
        if (note)
            ::MsgBox::ScriptAnswer(::MsgBox::vbYes);  // saved without naming its invoice
        ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
        ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
        w->cmdNew->click();
        ASSERT_GE(::MsgBox::History().size(), note ? 2u : 1u);
        EXPECT_EQ(::MsgBox::History()[note ? 1 : 0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE TransactionType = ?"),
                        {QString::fromLatin1(c.kind)})
                      .toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT group_concat(DISTINCT t10) FROM Printing")).toString(),
                  QString::fromLatin1(c.stored));
        Windows::CloseAll();
    }
}

// While a counter of an earlier release has the books open (it marks them
// open as every release does, without this release's mark beside it), the
// first saved message of a document of the shared series says so, and the
// saves after it while that counter stays do not; once it has let them go,
// the message is plain, and a counter found beside again is told again.
TEST_F(GstVoucherSaveWindowTest, ASaveBesideACounterOfAnEarlierReleaseSaysSo)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    const QString earlier = QStringLiteral("Another counter has these books open with an earlier release of the program");
    const struct {
        const char *kind;
        bool beside, told;
    } saves[] = {
        {"Sale", true, true},         {"Credit Note", true, false}, {"Sale Return", true, false},
        {"Sale", true, false},        {"Sale", false, false},       {"Credit Note", true, true},
        {"Sale", true, false},
    };
    // The earlier release's mark, on a descriptor of its own.
    const int mark = ::open(QFile::encodeName(gCompanyDb.path()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(mark, 0);
    int n = 0;
    for (const auto &c : saves) {
        SCOPED_TRACE(std::to_string(++n) + ". " + c.kind + (c.beside ? " beside an earlier release" : " alone"));
        struct flock l {};
        l.l_type = c.beside ? F_RDLCK : F_UNLCK;
        l.l_whence = SEEK_SET;
        l.l_start = 0x40000000 + 0x300;
        l.l_len = 1;
        ASSERT_EQ(::fcntl(mark, F_OFD_SETLK, &l), 0);
        auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
        ASSERT_NE(w, nullptr);
        head(w, QString::fromLatin1(c.kind), QStringLiteral("Aarav Textiles"), QStringLiteral("A GST Sale"));
        addLine(w, QStringLiteral("GST 5%"), QStringLiteral("1000"));
        ::MsgBox::History().clear();
        const bool note = QByteArray(c.kind) != "Sale";
        if (note)
            ::MsgBox::ScriptAnswer(::MsgBox::vbYes);  // saved without naming its invoice
        ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
        ::MsgBox::ScriptAnswer(::MsgBox::vbNo);
        w->cmdNew->click();
        ASSERT_GE(::MsgBox::History().size(), note ? 2u : 1u);
        const QString said = ::MsgBox::History()[note ? 1 : 0].text;
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.kind) + QStringLiteral(" Entry Saved"))) << said.toStdString();
        EXPECT_EQ(said.contains(earlier), c.told) << said.toStdString();
        Windows::CloseAll();
    }
    ::close(mark);
}

}  // namespace gst_voucher_save_window_test
