// The plain voucher screens driven as the user drives them: Ctrl+F5 opens a
// payment, two lines and a file are entered and saved; Ctrl+R opens the
// register, OK fills it, a double-click reopens the voucher, which is
// updated and deleted; a journal is copied as a new voucher; an automatic
// expense run is generated and saved. Pictures of each window.
#include "common/AmountText.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "vouchers/frmAutoExpVoucher.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmPaymentRegister.h"

#include <QtCore/QFile>
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/modFormat.h"
#include "common/globals.h"
#include "PlainVoucherFixture.h"
#include "PlainVoucherLine.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace payment_window_test {

// Drives the voucher windows through key presses, clicks and emitted signals, then checks both the
// boxes on screen and the rows in the company database. A line passes from the side, account and
// amount boxes into the window's list when Enter is sent to the short narration box, and from
// there into Voucher and Ledger on save. The fixture supplies the books, one financial year and a
// pinned date. The clock, the user's position and the message histories are global, so a test that
// counts messages clears them first. Windows are looked up by type, so an old one must be gone
// before a new one is checked.
void key(QWidget *w, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, m);
    QApplication::sendEvent(w, &press);
}

void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

// The table name is spliced into the SQL because a table name can't be a bound parameter; callers
// pass literals.
int count(const char *table)
{
    return gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

class PaymentWindowTest : public plain_voucher_fixture::PlainVoucherBooks {
protected:
    void SetUp() override
    {
        PlainVoucherBooks::SetUp();
        // A fatal failure in the base set-up ends only that function, so it has to be asked for
        // here; going on would run the statements below on books that were not set up.
        if (HasFatalFailure())
            return;
        // With this option the date box of a new voucher starts from the clock, which is pinned
        // below to 20 June 2025.
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date'"));
        // One year is left, April 2025 to March 2026, so a date typed without a year, such as 5-6,
        // has a known completion.
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, Amount1) "
            "VALUES (101, 'Rent', 25, 'Indirect Expenses', 0, 'D', 0, 0), (120, 'Office Expenses', 25, "
            "'Indirect Expenses', 0, 'D', 0, 0)"));
        // One narration for each of two kinds: the payment screen must list one of them, which
        // shows that its list is filtered by kind.
        gCompanyDb.exec(QStringLiteral("INSERT INTO StdNarration (StdNarrationID, StdNarrationName, Entry) VALUES "
                                       "(1, 'Paid in cash', 'Payment'), (2, 'Being journal', 'Journal')"));
        Clock::setNow(QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
    }
    void TearDown() override
    {
        // The windows go first, while the books and the pinned date they work with are still
        // there. The null time then takes the pinned date off, so it does not reach the tests that
        // follow.
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        PlainVoucherBooks::TearDown();
    }
};

TEST_F(PaymentWindowTest, PaymentSavedReopenedUpdatedAndDeleted)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuPayment"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+F5")));
    menu->trigger();
    // Lets the events queued by the menu run before the window is looked up.
    QCoreApplication::processEvents();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PAYMENT"));
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Payment"));
    EXPECT_EQ(w->txtDate->text(), QStringLiteral("20-06-2025"));
    EXPECT_EQ(w->cboShortNarration->count(), 1);
    EXPECT_FALSE(w->cmDelete->isVisible());

    // The date typed without a year becomes 5 June 2025. The picker is checked because it must
    // follow the text box.
    w->txtDate->setText(QStringLiteral("5-6"));
    enter(w->txtDate);
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 6, 5));
    // No voucher exists yet, so the numbering starts at 1.
    w->GetVchNo();
    EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("1"));

    // D Rent 100, then the proposed side C on cash.
    w->cboDC->setCurrentText(QStringLiteral("D"));
    enter(w->cboDC);
    // The debit side of a payment does not offer Cash; the credit side below does.
    EXPECT_EQ(w->cboAccountName->findText(QStringLiteral("Cash")), -1);
    w->cboAccountName->setCurrentText(QStringLiteral("Rent"));
    enter(w->cboAccountName);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    w->txtAmount->setText(QStringLiteral("100"));
    w->cboShortNarration->setEditText(QStringLiteral("June"));
    // Enter in the short narration box is what confirms the line. The list then holds a debit of
    // 100 with nothing against it, so the side moves to C by itself.
    enter(w->cboShortNarration);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("C"));
    enter(w->cboDC);
    w->cboAccountName->setCurrentText(QStringLiteral("Cash"));
    enter(w->cboAccountName);
    w->txtAmount->setText(QStringLiteral("100"));
    enter(w->cboShortNarration);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->txtTotalDrAmount->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->txtTotalCrAmount->text(), QStringLiteral("100.00"));
    // A line taken back by double-click and confirmed again goes to the end.
    emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(0), 0);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("D"));
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Rent"));
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->cboShortNarration->currentText(), QStringLiteral("June"));
    enter(w->cboShortNarration);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    // The list is now Cash, Rent; the lines are no longer in the order they were first typed.
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(2), QStringLiteral("Rent"));
    key(w->cboDC, Qt::Key_F4);
    // The leading space matters. On save this text is put behind the line's own narration, making
    // "June for June", and on reopening it is taken off again so the line shows "June".
    w->txtLongNarration->setText(QStringLiteral(" for June"));

    // A file in the attachment frame.
    const QString file = TestOutputDir() + QStringLiteral("/rent-bill.jpg");
    {
        // The inner block closes the file before the window is given its path, so the bytes are
        // written out by then.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
    }
    w->cmdAttach->click();
    EXPECT_TRUE(w->fraAttachements->isVisible());
    EXPECT_EQ(w->Grid2->ItemCount(), 11);
    // The path is queued before the button is pressed, because the file dialog asks for it during
    // the call. In the attachment grid, button column 2 picks a file, 4 opens it and 6 removes the
    // row.
    FileDialogs::ScriptPath(file);
    w->AttachmentButton(0, 2);
    EXPECT_EQ(w->Grid2->CellText(0, 1), QStringLiteral("rent-bill.jpg"));
    w->AttachmentButton(0, 4);
    ASSERT_FALSE(UrlOpener::History().empty());
    SaveWindowPng(w, QStringLiteral("payment_attachments"));
    w->cmdEdit7->click();
    // The caption counts the attachments. It has no ampersand here, while a reopened voucher shows
    // one, so the two texts are compared separately.
    EXPECT_EQ(w->cmdAttach->text(), QStringLiteral("Attach = 1"));

    // The import frame, hidden again by Esc without losing the lines.
    w->ShowImport();
    EXPECT_TRUE(w->fraImport->isVisible());
    EXPECT_FALSE(w->cmdImportData->isEnabled());
    SaveWindowPng(w, QStringLiteral("payment_import"));
    // Esc goes to a box outside the import frame and still closes the frame first; the two lines
    // entered must survive it.
    key(w->txtLongNarration, Qt::Key_Escape);
    EXPECT_FALSE(w->fraImport->isVisible());
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    SaveWindowPng(w, QStringLiteral("payment"));

    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Payment Entry Saved"));
    // One voucher, two ledger lines and, for the one attachment, one Barcode row. The last count
    // is checked again after the update and the delete.
    EXPECT_EQ(count("Voucher"), 1);
    EXPECT_EQ(count("Ledger"), 2);
    EXPECT_EQ(count("Barcode"), 1);
    // A successful save empties the screen for the next voucher, including the id, so a second
    // save would not go to the same voucher.
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_TRUE(w->txtVoucherID->text().isEmpty());
    EXPECT_EQ(w->cmdAttach->text(), QStringLiteral("&Attach"));

    // Ctrl+R: the register of the screen's kind.
    key(w->txtDate, Qt::Key_R, Qt::ControlModifier);
    auto *reg = Windows::Find<frmPaymentRegister>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->lblHeader->text(), QStringLiteral("PAYMENT REGISTER"));
    EXPECT_EQ(reg->windowTitle(), QStringLiteral("PAYMENT REGISTER"));
    // The register starts from the voucher's 5 June, not from the clock's 20 June.
    EXPECT_EQ(reg->period->fromDate(), QDate(2025, 6, 5));
    reg->period->cmdOK->click();
    ASSERT_EQ(reg->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(reg->Lv1->topLevelItem(0)->text(4), QStringLiteral("Cash"));  // credit first
    EXPECT_EQ(reg->txtTotalDr->text(), QStringLiteral("100.00"));
    SaveWindowPng(reg, QStringLiteral("payment_register"));

    // Double-click: back in the screen for change.
    emit reg->Lv1->itemDoubleClicked(reg->Lv1->topLevelItem(1), 0);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    // isVisibleTo asks whether the button would show if the window did, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_TRUE(w->cmDelete->isVisibleTo(w));
    EXPECT_EQ(w->txtVoucherID->text(), QStringLiteral("1"));
    EXPECT_EQ(w->cmdAttach->text(), QStringLiteral("&Attach = 1"));
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(5), QStringLiteral("June"));
    EXPECT_EQ(w->txtLongNarration->text(), QStringLiteral(" for June"));
    // The voucher number changes while the id stays 1, which tells an update in place from a
    // second voucher.
    w->txtVchNo->setText(QStringLiteral("7"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Payment Entry Saved"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = 1")).toInt(), 7);
    // The attachment was loaded and saved again, and must still be one row.
    EXPECT_EQ(count("Barcode"), 1);
    // The long narration is behind the short one once. Had it stayed on the line when the voucher
    // was reopened, this update would have stored "June for June for June".
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT ShortNarration FROM Ledger WHERE AccountID = 101")).toString(),
              QStringLiteral("June for June"));
    EXPECT_FALSE(w->cmDelete->isVisibleTo(w));

    // Reopen and delete.
    reg->period->cmdOK->click();
    emit reg->Lv1->itemDoubleClicked(reg->Lv1->topLevelItem(0), 0);
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    // The answer has to be queued before the click, as the question is asked while the click is
    // handled.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Payment Delete Sucessfully"));
    // Deleting the voucher takes its ledger lines and its attachment row with it, and the window
    // goes back to entering a new one.
    EXPECT_EQ(count("Voucher"), 0);
    EXPECT_EQ(count("Ledger"), 0);
    EXPECT_EQ(count("Barcode"), 0);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w->cmDelete->isVisibleTo(w));
}

TEST_F(PaymentWindowTest, JournalCopiedAsANewVoucherAndMissingVoucherLeavesTheScreen)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, LongNarration) "
                                   "VALUES (5, 'Journal', 3, '2025-05-10', 'x')"));
    // Amount1 carries the sign, 80 for the debit and -80 for the credit, while Amount is positive
    // on both. The narrations end in the voucher's long text x, so the first line must show as
    // "a".
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1, ShortNarration) "
        "VALUES (5, 'Journal', '2025-05-10', 101, 'Rent', 80, 'D', 80, 'ax'), "
        "(5, 'Journal', '2025-05-10', 1, 'Cash', 80, 'C', -80, 'x')"));
    ASSERT_TRUE(VoucherOpeners::OpenWithLoader(QStringLiteral("Copy Journal"), 5));
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("JOURNAL"));
    // A copy is a new voucher: the button says Save rather than Update, and the number is the one
    // after 3.
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(5), QStringLiteral("a"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Journal Entry Saved"));
    EXPECT_EQ(count("Voucher"), 2);
    // The copy was stored under the next id, 6, beside voucher 5, which still counts as one of the
    // two.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = 6")).toInt(), 4);

    // Reopening by kind, then an id with no voucher: the screen stays as it was.
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, 5));
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    // The button text and the list are put into a state that a load would change. If the missing
    // voucher 99 touched the screen, either check below would show it.
    w->cmdSave->setText(QStringLiteral("&Save"));
    w->Lv1->clear();
    frmPayment::LoadPaymentForEdit(99);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
}

TEST_F(PaymentWindowTest, SeeOpensOnlyExistingFilesThatAreNoPrograms)
{
    auto *w = Windows::Show<frmPayment>();
    ASSERT_NE(w, nullptr);
    const QString dir = TestOutputDir();
    // Writes a one-byte file and returns its full path. The permissions are set outright, so
    // whether the execute bit is on does not depend on the system's defaults.
    auto make = [&](const QString &name, bool executable) {
        QFile f(dir + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        f.setPermissions(executable ? (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
                                    : (QFile::ReadOwner | QFile::WriteOwner));
        return f.fileName();
    };
    struct Case {
        QString path;
        bool opens;
        const char *message;
    };
    // Two separate grounds for refusal: tool.bin has an ordinary name but the execute bit, and
    // setup.sh has no execute bit but a script's extension. A folder exists, yet is answered as a
    // file not found.
    const Case cases[] = {{make(QStringLiteral("scan.pdf"), false), true, ""},
                          {make(QStringLiteral("tool.bin"), true), false, "Programs and scripts"},
                          {make(QStringLiteral("setup.sh"), false), false, "Programs and scripts"},
                          {dir + QStringLiteral("/gone.jpg"), false, "The attached file was not found"},
                          {dir, false, "The attached file was not found"}};
    w->cmdAttach->click();
    for (const Case &c : cases) {
        // Both histories are emptied for each path, so a count of one belongs to this press and
        // not to an earlier case.
        UrlOpener::History().clear();
        MsgBox::History().clear();
        // The path is written straight into column 3, where the open button reads it, so no file
        // dialog is needed.
        w->Grid2->setCellText(0, 3, c.path);
        w->AttachmentButton(0, 4);
        EXPECT_EQ(UrlOpener::History().size(), c.opens ? 1u : 0u) << c.path.toStdString();
        if (!c.opens) {
            ASSERT_EQ(MsgBox::History().size(), 1u) << c.path.toStdString();
            EXPECT_TRUE(MsgBox::History()[0].text.startsWith(QLatin1String(c.message))) << c.path.toStdString();
        }
    }
    // Del removes the row and closes the gap.
    w->Grid2->setCellText(1, 1, QStringLiteral("second"));
    // The grid had 11 rows; one goes, and the second row's text moves up to row 0.
    w->AttachmentButton(0, 6);
    EXPECT_EQ(w->Grid2->CellText(0, 1), QStringLiteral("second"));
    EXPECT_EQ(w->Grid2->ItemCount(), 10);
}

TEST_F(PaymentWindowTest, ButtonsFollowTheRightsOfAccountVouchers)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate) VALUES "
                                   "(5, 'Receipt', 3, '2025-05-10')"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1) VALUES "
        "(5, 'Receipt', '2025-05-10', 1, 'Cash', 80, 'D', 80), (5, 'Receipt', '2025-05-10', 101, 'Rent', 80, 'C', -80)"));
    struct Case {
        const char *add, *modify, *del, *print;
        bool save, remove, printable;
    };
    // The voucher is opened for change, so saving it needs the Modify right; the first case has
    // Add alone and the save button must stay hidden. The second case lacks Add and still shows
    // it.
    const Case cases[] = {{"Y", "N", "N", "N", false, false, false}, {"N", "Y", "Y", "Y", true, true, true}};
    for (const Case &c : cases) {
        Windows::CloseAll();
        // Closing may leave the window waiting for deletion. Sending the deferred deletes destroys
        // it now, so the lookup below can't find a window built under the previous case's rights.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old row goes first, so CLERK has a single set of rights in each case.
        gCompanyDb.exec(QStringLiteral("DELETE FROM UserProfile"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO UserProfile (Position1, Entry, Add1, Modify1, Delete1, Print1, View1) "
                                       "VALUES ('CLERK', 'Account Voucher', ?, ?, ?, ?, 'Y')"),
                        {c.add, c.modify, c.del, c.print});
        gUserPosition = QStringLiteral("CLERK");
        ASSERT_TRUE(frmPayment::LoadPaymentForEdit(5));
        auto *w = Windows::Find<frmPayment>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->lblHeader->text(), QStringLiteral("RECEIPT"));
        EXPECT_EQ(w->cmdSave->isVisibleTo(w), c.save) << c.modify;
        EXPECT_EQ(w->cmDelete->isVisibleTo(w), c.remove) << c.del;
        // A print button that is shown but disabled counts as not printable.
        EXPECT_EQ(w->cmdPrint->isVisibleTo(w) && w->cmdPrint->isEnabled(), c.printable) << c.print;
    }
    // The position is a global that outlives this test, so it is put back for the next one.
    gUserPosition = QStringLiteral("SUPER USER");
}

TEST_F(PaymentWindowTest, AutoExpenseRunGeneratedAndSaved)
{
    auto *w = Windows::Show<frmAutoExpVoucher>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("AUTO EXP. VOUCHER"));
    EXPECT_EQ(w->txtToDate->text(), QStringLiteral("31-03-2026"));
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("D"));
    // Fixes the random draw, so a run gives the same entries each time.
    w->seed(5);
    w->cboAccountName->setCurrentText(QStringLiteral("Office Expenses"));
    // The end date is brought in from the year's last day to 30 April, which leaves 30 days for
    // the run.
    w->txtToDate->setText(QStringLiteral("30-04"));
    enter(w->txtToDate);
    EXPECT_EQ(w->dtpToDate->date(), QDate(2025, 4, 30));
    w->txtMinAmt->setText(QStringLiteral("100"));
    w->txtMaxAmt->setText(QStringLiteral("200"));
    w->txtMaxDay->setText(QStringLiteral("7"));
    w->txtNarration->setText(QStringLiteral("Tea"));
    w->cmdGenerate->click();
    // 30 days hold four whole spans of 7, so there are four entries, and three rows of the total
    // block follow them. The entry at index 3 is the last, dated 28 April, which is 4 * 7.
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 7);
    EXPECT_EQ(w->Lv1->topLevelItem(3)->text(2), QStringLiteral("28-04-2025"));
    SaveWindowPng(w, QStringLiteral("auto_exp_voucher"));
    // Index 5 lies behind the four entries, in the total block; the key acts on the current row,
    // so that is set first.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(5));
    key(w->Lv1, Qt::Key_0);  // the total row goes, the entries stay
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 6);
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("4 Enties Saved"));
    // Each entry becomes a voucher of its own, with one line on the expense account 120.
    EXPECT_EQ(count("Voucher"), 4);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = 120")).toInt(), 4);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    // The amount is cleared for the next run while the narration is kept.
    EXPECT_TRUE(w->txtMaxAmt->text().isEmpty());
    EXPECT_EQ(w->txtNarration->text(), QStringLiteral("Tea"));
}

// The payment's amount box is the shared amount box: a letter typed is
// refused with a message, and a line whose amount box holds text that is no
// amount is not added (never as the number the text begins with).
TEST_F(PaymentWindowTest, LettersInTheAmountAreRefusedAndNoLineIsAdded)
{
    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnuPayment"))->trigger();
    QCoreApplication::processEvents();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->cboDC->setCurrentText(QStringLiteral("D"));
    enter(w->cboDC);
    w->cboAccountName->setCurrentText(QStringLiteral("Rent"));
    enter(w->cboAccountName);
    w->txtAmount->clear();
    MsgBox::History().clear();
    AmountBox::Told().clear();
    // The key helper sends no text, so typing needs events that carry the character. The box is
    // left to build up its text from them.
    for (const QChar c : QStringLiteral("12a")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w->txtAmount, &press);
    }
    // The letter stays in the box; refusing it means telling the user. The telling goes through
    // AmountBox and not through a message box, which the empty history below confirms.
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("12a"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), QStringLiteral("Amount: \"12a\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_TRUE(MsgBox::History().empty());
    // A minus is told at once, as the GST voucher's charge box tells one.
    w->txtAmount->clear();
    AmountBox::Told().clear();
    for (const QChar c : QStringLiteral("-50")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w->txtAmount, &press);
    }
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("-50"));
    ASSERT_FALSE(AmountBox::Told().empty());
    // The first message is the one to check: it must come from the minus itself, before 5 and 0
    // are typed.
    EXPECT_EQ(AmountBox::Told().front(), QStringLiteral("Amount can't be less than zero."));
    // Setting the text directly sends no keys, so the check made at typing is passed by and the
    // one made when the line is added has to catch it.
    w->txtAmount->setText(QStringLiteral("12abc"));
    enter(w->cboShortNarration);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Amount: \"12abc\" is not an amount. Type it in figures, such as 1200.50."));
    SaveWindowPng(w, QStringLiteral("payment_amount_letters"));
    // The window must still take a proper amount after the refusal, with the side and account left
    // in place.
    w->txtAmount->setText(QStringLiteral("12"));
    enter(w->cboShortNarration);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->txtTotalDrAmount->text(), QStringLiteral("12.00"));
}

// A line refused at Enter keeps the side the user picked, against the side
// the totals propose, and the box the refusal names keeps the focus: the
// line put right goes in on that side.
TEST_F(PaymentWindowTest, ARefusedLineKeepsTheSideThatWasPicked)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnuJournal"))->trigger();
    QCoreApplication::processEvents();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    // The focus is checked below, and focusWidget answers for the active window.
    w->activateWindow();
    plain_voucher_fixture::TypeLine(w, "D", "Rent", "100");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("C"));  // proposed by the totals
    const struct {
        const char *amount, *refusal;
    } cases[] = {
        {"12abc", "Amount: \"12abc\" is not an amount. Type it in figures, such as 1200.50."},
        {"0", "Enter an amount above zero"},
        {"100000000000000000", "Amount: \"100000000000000000\" is larger than an amount the books can hold."},
        // The side is the Dr./Cr. box: a minus is refused in the words the
        // box tells it with.
        {"-50", "Amount can't be less than zero."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        // D is picked against the proposed C in each round, so a refusal that falls back to the
        // proposal shows up at once.
        w->cboDC->setCurrentText(QStringLiteral("D"));
        enter(w->cboDC);
        w->cboAccountName->setCurrentText(QStringLiteral("Office Expenses"));
        enter(w->cboAccountName);
        w->txtAmount->setText(QString::fromLatin1(c.amount));
        enter(w->cboShortNarration);
        EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
        EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("D"));
        // The focus stays where the user has to correct the text.
        EXPECT_EQ(QApplication::focusWidget(), w->txtAmount);
    }
    // Only the amount is put right here. The line must go in as D from the side and account still
    // standing, taking the debits from 100 to 150.
    w->txtAmount->setText(QStringLiteral("50"));
    enter(w->cboShortNarration);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(1), QStringLiteral("D"));
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(3), QStringLiteral("50.00"));
    EXPECT_EQ(w->txtTotalDrAmount->text(), QStringLiteral("150.00"));
}

// A line's amount is read once, as the line is added: the list and the
// totals show the figure the line carries, and the save stores that figure,
// whatever the list's cells hold by then. Delete on a line takes it out of
// the voucher and its totals.
TEST_F(PaymentWindowTest, ALinesAmountIsReadOnceAsItIsAdded)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnuJournal"))->trigger();
    QCoreApplication::processEvents();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->txtDate->setText(QStringLiteral("5-6"));
    enter(w->txtDate);
    // Names the side itself each time, so the lines do not depend on what the totals propose.
    const auto addLine = [w](const char *dc, const char *account, const char *amount) {
        plain_voucher_fixture::TypeLine(w, dc, account, amount);
    };
    // Indian digit grouping is accepted, and the figure is shown without its commas as 150000.50.
    addLine("D", "Rent", "1,50,000.50");
    addLine("D", "Office Expenses", "0.005");  // finer than a paisa: refused, never cut
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(MsgBox::LastText(), AmountText::TooManyPlacesMessage(QStringLiteral("Amount"), QStringLiteral("0.005"), 2));
    addLine("D", "Office Expenses", "0.01");
    // 150000.50 + 0.01 must meet this credit exactly; a paisa lost in either debit would leave the
    // totals unequal.
    addLine("C", "Cash", "150000.51");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(3), QStringLiteral("150000.50"));
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(3), QStringLiteral("0.01"));
    // A line fills one of the two amount columns: the debit cell of a credit line is blank, not
    // 0.00.
    EXPECT_EQ(w->Lv1->topLevelItem(2)->text(3), QString());
    EXPECT_EQ(w->Lv1->topLevelItem(2)->text(4), QStringLiteral("150000.51"));
    EXPECT_EQ(w->txtTotalDrAmount->text(), QStringLiteral("150000.51"));
    EXPECT_EQ(w->txtTotalCrAmount->text(), QStringLiteral("150000.51"));

    // This extra line puts the voucher 5.00 out of balance, and deleting it must bring the debits
    // back to 150000.51.
    addLine("D", "Office Expenses", "5");
    EXPECT_EQ(w->txtTotalDrAmount->text(), QStringLiteral("150005.51"));
    w->Lv1->setFocus();
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(3));
    key(w->Lv1, Qt::Key_Delete);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    // The draft is checked as well as the list, because the save works from the draft's lines; a
    // row gone from the list alone would still be stored.
    EXPECT_EQ(w->draft().lines.size(), 3u);
    EXPECT_EQ(w->txtTotalDrAmount->text(), QStringLiteral("150000.51"));

    // A cell written over after the line was added is not read again.
    w->Lv1->topLevelItem(0)->setText(3, QStringLiteral("1.00"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Journal Entry Saved"));
    // The expected rows are built by a query too, so both sides come back in the same form. The
    // column names are given because the rows are compared whole, and rowid keeps the order in
    // which the lines were stored.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountName, DC, Amount FROM Ledger ORDER BY rowid")),
              QueryRows(gCompanyDb, QStringLiteral("SELECT 'Rent' AS AccountName, 'D' AS DC, 150000.5 AS Amount UNION ALL "
                                                   "SELECT 'Office Expenses', 'D', 0.01 UNION ALL SELECT 'Cash', 'C', 150000.51")));
}

// After a debit line the side moves to C on its own (or by a click): the
// account box follows the side, never keeping the account just debited, so
// the credit line is added as the box shows it. The debit is the first
// account of its list, the one a list merely refilled would propose again.
TEST_F(PaymentWindowTest, TheAccountBoxFollowsTheSideSoTheCreditLineIsAdded)
{
    // The credit side needs a second account where the one just debited comes first in its list
    // too; the size check further down relies on it.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, "
                                   "DC, OpBal1, Amount1) VALUES (130, 'HDFC Bank', 12, 'Bank Accounts', 0, 'D', 0, 0)"));
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    for (const char *menu : {"mnuPayment", "mnuReceipt", "mnuJournal", "mnuContra"}) {
        SCOPED_TRACE(menu);
        Windows::CloseAll();
        // All four menus open the same window type, so the previous window has to be destroyed
        // before the next is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.menuAction(QString::fromLatin1(menu))->trigger();
        QCoreApplication::processEvents();
        auto *w = Windows::Find<frmPayment>();
        ASSERT_NE(w, nullptr);
        MsgBox::History().clear();
        w->cboDC->setCurrentText(QStringLiteral("D"));
        enter(w->cboDC);
        ASSERT_GT(w->cboAccountName->count(), 0);
        // Copied before the line is added, since the list is filled afresh when the side changes.
        const QString debited = w->cboAccountName->itemText(0);
        w->cboAccountName->setCurrentIndex(0);
        enter(w->cboAccountName);
        w->txtAmount->setText(QStringLiteral("100"));
        enter(w->cboShortNarration);
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("C"));
        // The next line's account is the user's pick: none is proposed.
        EXPECT_EQ(w->cboAccountName->currentText(), QString());
        // Takes the second account when the debited one leads this list as well, and the first
        // otherwise, which includes a list that does not offer it (findText gives -1).
        const int credited = w->cboAccountName->findText(debited) == 0 ? 1 : 0;
        ASSERT_GT(w->cboAccountName->count(), credited);
        w->cboAccountName->setCurrentIndex(credited);
        const QString picked = w->cboAccountName->currentText();
        EXPECT_NE(picked, debited);

        // A click on D and back on C: the box follows both ways, the
        // account picked kept while the side offers it, else none.
        w->cboDC->setCurrentText(QStringLiteral("D"));
        // Whether the debit side offers the account depends on the kind of voucher, so the test
        // asks the list instead of fixing an answer for each menu.
        const bool offered = w->cboAccountName->findText(picked) >= 0;
        EXPECT_EQ(w->cboAccountName->currentText(), offered ? picked : QString());
        w->cboDC->setCurrentText(QStringLiteral("C"));
        // An account dropped on the way to D is not remembered: back on C the box stays empty,
        // though the list offers the account again.
        EXPECT_EQ(w->cboAccountName->currentText(), offered ? picked : QString());
        // Picks the account once more, as it may just have been dropped; where it was kept this
        // changes nothing.
        w->cboAccountName->setCurrentIndex(w->cboAccountName->findText(picked));

        // Straight on to the amount, as the mouse goes: the credit is added.
        w->txtAmount->setText(QStringLiteral("100"));
        enter(w->cboShortNarration);
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
        for (const auto &m : MsgBox::History())
            EXPECT_NE(m.text, QStringLiteral("Same account cannot be debited and credited in a single voucher"));
        // 100 on both sides. An account or side out of step with its box would leave the two
        // totals apart.
        EXPECT_EQ(w->txtTotalDrAmount->text(), w->txtTotalCrAmount->text());
    }
}

// The save posts the figures the run drew, for the rows the list still
// holds: a row taken out with 0 is no entry, and a cell written over after
// the run is not read again.
TEST_F(PaymentWindowTest, AutoExpenseRunSavesTheFiguresOfTheRowsLeft)
{
    auto *w = Windows::Show<frmAutoExpVoucher>();
    ASSERT_NE(w, nullptr);
    w->seed(7);
    w->cboAccountName->setCurrentText(QStringLiteral("Office Expenses"));
    w->txtMinAmt->setText(QStringLiteral("100"));
    w->txtMaxAmt->setText(QStringLiteral("200"));
    // The end date is left at 31 March, so the run covers 365 days, which hold four whole spans of
    // 80.
    w->txtMaxDay->setText(QStringLiteral("80"));
    w->txtNarration->setText(QStringLiteral("Tea"));
    w->cmdGenerate->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 7);  // four entries and the total block
    // The second entry goes, so a save that merely took the first rows, or all of those drawn,
    // would post a different sum.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(1));
    key(w->Lv1, Qt::Key_0);
    ASSERT_EQ(w->rows().size(), 6u);
    AmountText::Paise kept = 0;
    // Adds up the paise held behind the rows, passing over the total block, before any cell is
    // altered.
    for (const auto &r : w->rows())
        kept += r.isEntry() ? r.paise : 0;
    // A save that read the cells would see this entry as nothing and post less than the kept sum.
    w->Lv1->topLevelItem(0)->setText(4, QStringLiteral("0.00"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("3 Enties Saved"));
    // The database adds the amounts as floating-point numbers, so the comparison allows for the
    // last few bits.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT sum(Amount) FROM Ledger WHERE AccountID = 120")).toDouble(),
                     AmountText::Rupees(kept));
}

// A whole year's run from 0 to 20 draws some entries of 0.00: they are left
// out, the message says how many, and every other entry is saved.
TEST_F(PaymentWindowTest, AutoExpenseRunLeavesOutItsZeroDraws)
{
    auto *w = Windows::Show<frmAutoExpVoucher>();
    ASSERT_NE(w, nullptr);
    // This seed has to yield at least two zero draws, or the message would not be the plural one
    // compared below; the check on the count guards that.
    w->seed(11);
    w->cboAccountName->setCurrentText(QStringLiteral("Office Expenses"));
    w->txtMinAmt->setText(QStringLiteral("0"));
    w->txtMaxAmt->setText(QStringLiteral("20"));
    w->txtMaxDay->setText(QStringLiteral("4"));
    w->txtNarration->setText(QStringLiteral("Tea"));
    w->cmdGenerate->click();
    int entries = 0, zero = 0;
    for (const auto &r : w->rows())
        if (r.isEntry()) {
            ++entries;
            zero += Val(r.amount) == 0 ? 1 : 0;
        }
    // The year's 365 days hold 91 whole spans of 4.
    EXPECT_EQ(entries, 91);
    ASSERT_GT(zero, 1);
    SaveWindowPng(w, QStringLiteral("auto_exp_voucher_zero_draws"));
    w->cmdSave->click();
    // The two numbers must add up to the 91 entries drawn, so no entry drops out without being
    // mentioned.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("%1 Enties Saved\n%2 entries of 0.00 were left out: a voucher of "
                                                 "nothing is not saved.")
                                      .arg(entries - zero)
                                      .arg(zero));
    EXPECT_EQ(count("Voucher"), entries - zero);
    // Counting the vouchers alone would not show which entries were left out; this makes sure that
    // no zero got through in place of a real one.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = 120 AND Amount = 0")).toInt(), 0);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
}

// A register a payment was opened from follows the payment's update: its
// lines are those the voucher now holds, without OK pressed again, and the
// line that was current stays so.
TEST_F(PaymentWindowTest, RegisterFollowsTheUpdateOfAPaymentOpenedFromIt)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, LongNarration) "
                                   "VALUES (9, 'Payment', 4, '2025-06-05', 'June rent')"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1, ShortNarration) "
        "VALUES (9, 'Payment', '2025-06-05', 101, 'Rent', 1200, 'D', 1200, 'June'), "
        "(9, 'Payment', '2025-06-05', 1, 'Cash', 1200, 'C', -1200, 'June')"));
    auto *reg = qobject_cast<frmPaymentRegister *>(Windows::Show(QStringLiteral("frmPaymentRegister")));
    ASSERT_NE(reg, nullptr);
    // The period is set by hand to cover 5 June, the date of the voucher inserted above.
    reg->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    reg->period->dtpToDate->setDate(QDate(2025, 6, 30));
    reg->period->cmdOK->click();
    ASSERT_EQ(reg->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(reg->txtTotalDr->text(), QStringLiteral("1200.00"));
    // Emitting the double-click does not make a row current, as a real one would, so that is done
    // first; the last check on this register needs it.
    reg->Lv1->setCurrentItem(reg->Lv1->topLevelItem(1));
    emit reg->Lv1->itemDoubleClicked(reg->Lv1->topLevelItem(1), 0);
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    // Both lines taken back and entered again at 1,500.
    for (int i = 0; i < 2; ++i) {
        // Index 0 both times: the line entered again goes to the end, so the next pass finds the
        // other one in front.
        emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(0), 0);
        w->txtAmount->setText(QStringLiteral("1500"));
        enter(w->cboShortNarration);
    }
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    w->cmdSave->click();
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("Payment Entry Saved"));
    // The register is given the chance to handle the save before it is read; OK is not pressed
    // again.
    QCoreApplication::processEvents();
    ASSERT_EQ(reg->Lv1->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString dr = reg->Lv1->topLevelItem(i)->text(5), cr = reg->Lv1->topLevelItem(i)->text(6);
        // Each line has its amount in one of the two columns, and which line is the debit depends
        // on the order, so either column will do.
        EXPECT_TRUE(dr == QStringLiteral("1500.00") || cr == QStringLiteral("1500.00")) << dr.toStdString() << " / " << cr.toStdString();
    }
    EXPECT_EQ(reg->txtTotalDr->text(), QStringLiteral("1500.00"));
    EXPECT_EQ(reg->txtTotalCr->text(), QStringLiteral("1500.00"));
    // The rows were filled anew, so the current line is checked by its position, not by the old
    // item.
    EXPECT_EQ(reg->Lv1->indexOfTopLevelItem(reg->Lv1->currentItem()), 1);
    SaveWindowPng(reg, QStringLiteral("payment_register_after_update"));

    // A register not yet shown stays empty.
    Windows::Close(reg);
    QCoreApplication::processEvents();
    auto *fresh = qobject_cast<frmPaymentRegister *>(Windows::Show(QStringLiteral("frmPaymentRegister")));
    ASSERT_NE(fresh, nullptr);
    // The books do hold a payment, but this register has not been filled with OK yet, so news of a
    // save must not fill it.
    fresh->FollowSaves();
    EXPECT_EQ(fresh->Lv1->topLevelItemCount(), 0);
}

}  // namespace payment_window_test
