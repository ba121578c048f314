// The maintenance windows driven once through their real wiring: the Help
// menu items and F12 of the home panel, Apply, a count and a deletion, both
// diagnostic runs with Open and Delete.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "app/frmCalender.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmFreezeData.h"
#include "company/frmRewriteBooks.h"
#include "company/frmSelfDiagnostic.h"
#include "company/frmUpdateMasterBalance.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace {

// Opens four maintenance windows of the running main window and compares what the widgets show,
// what the message-box log recorded and what gCompanyDb holds. Each test follows one path: a menu
// command or key, settle(), a lookup with Windows::Find, then clicks on the window's own buttons.
// The database, the freeze date globals, the box history and the voucher loaders are state shared
// with the program, so the tests snapshot, clear or restore what they rely on. An answer to a
// question box has to be scripted before the click that raises it.
class MaintenanceWindows : public MainWindowTest {};

// The window may be destroyed by this call, so a caller must not use w afterwards, only look the
// window up again.
void pressEsc(QWidget *w)
{
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    // Deletion asked for with deleteLater waits for the event loop. Flushing it here, for every
    // receiver, lets Windows::Find give its answer straight after the key.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MaintenanceWindows, FreezeWindowAppliesAndEscKeepsTheRow)
{
    ASSERT_TRUE(main->RunMenuCommand("mnufreezedata"));
    settle();
    auto *w = Windows::Find<frmFreezeData>();
    // The fatal form is needed: the lines below dereference w.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("FREEZE DATA"));
    for (QCheckBox *c : {w->chkSaleEntries, w->chkAccounts, w->chkItems, w->chkPymntEntries, w->chkBankEntries,
                         w->chkJrnlEntries})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    // The fields show a date although no box is ticked, so a date on the screen is not by itself a
    // freeze.
    for (QDateEdit *d : {w->dtpSaleDate, w->dtpPymntDate, w->dtpBankDate, w->dtpJrnlDate})
        EXPECT_EQ(d->date(), QDate(2026, 3, 31));
    SaveWindowPng(w, QStringLiteral("frmFreezeData"));

    w->chkSaleEntries->setChecked(true);
    // A year earlier than the date the field opened with, so the checks below can't pass on the
    // default.
    w->dtpSaleDate->setDate(QDate(2025, 3, 31));
    w->cmdApply->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Data Freeze Settings applied"));
    EXPECT_EQ(gFreezeSaleDate, QDate(2025, 3, 31));
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT1 FROM FinancialYear").toString(), QStringLiteral("Y"));

    // Changes closed with Esc are not stored.
    const std::string row = QueryRows(gCompanyDb, "SELECT * FROM FinancialYear");
    // One box is cleared and another set, so a stray save would show in either direction: the sale
    // freeze lost or a journal freeze gained.
    w->chkSaleEntries->setChecked(false);
    w->chkJrnlEntries->setChecked(true);
    pressEsc(w);
    EXPECT_EQ(Windows::Find<frmFreezeData>(), nullptr);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT * FROM FinancialYear"), row);
    EXPECT_EQ(gFreezeSaleDate, QDate(2025, 3, 31));
    // An invalid QDate stands for no freeze on journal entries.
    EXPECT_FALSE(gFreezeJournalDate.isValid());
}

// A failed Apply shows the standard error box without an icon and leaves
// the row and the freeze as they were.
TEST_F(MaintenanceWindows, AFailedFreezeApplyShowsTheErrorBoxWithoutAnIcon)
{
    ASSERT_TRUE(main->RunMenuCommand("mnufreezedata"));
    settle();
    auto *w = Windows::Find<frmFreezeData>();
    ASSERT_NE(w, nullptr);
    const std::string row = QueryRows(gCompanyDb, "SELECT * FROM FinancialYear");
    // Read from the global, not assumed to be empty, as this test does not set it beforehand.
    const QDate frozenBefore = gFreezeSaleDate;
    // RAISE(ABORT) undoes the refused UPDATE and hands its text back as the database error, which
    // is how the box can be checked for the same words.
    gCompanyDb.exec("CREATE TRIGGER refuseFreeze BEFORE UPDATE ON FinancialYear BEGIN SELECT RAISE(ABORT, 'the year is locked'); END");
    w->chkSaleEntries->setChecked(true);
    w->dtpSaleDate->setDate(QDate(2025, 3, 31));
    // Emptied so that the count after the click covers that click alone.
    MsgBox::History().clear();
    w->cmdApply->click();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    const MsgBox::Shown &box = MsgBox::History().back();
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Error "))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("the year is locked"))) << box.text.toStdString();
    // The mask picks out the icon bits only, and the style's other bits stay free.
    EXPECT_EQ(box.style & (MsgBox::vbCritical | MsgBox::vbQuestion | MsgBox::vbExclamation | MsgBox::vbInformation), 0);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT * FROM FinancialYear"), row);
    EXPECT_EQ(gFreezeSaleDate, frozenBefore);
    EXPECT_EQ(Windows::Find<frmFreezeData>(), w);
    // While the trigger stands, every UPDATE of a FinancialYear row in this database fails.
    gCompanyDb.exec("DROP TRIGGER refuseFreeze");
}

TEST_F(MaintenanceWindows, UpdateMasterOpensWithF12AndRewritesBalances)
{
    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    ASSERT_NE(home, nullptr);
    // The key goes straight to the panel's handler, and the true it returns means the panel took
    // it.
    EXPECT_TRUE(home->HandleKey(Qt::Key_F12, Qt::NoModifier));
    settle();
    auto *w = Windows::Find<frmUpdateMasterBalance>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("UPDATE MASTER"));
    // A marker put in every account: a count of 0 after the update shows that no row was passed
    // over.
    gCompanyDb.exec("UPDATE Account SET Amount1 = 12345");
    w->cmdUpdate->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Master Balances Updated Scuessfully"));
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Update Master Balances"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Account WHERE Amount1 = 12345").toInt(), 0);
    SaveWindowPng(w, QStringLiteral("frmUpdateMasterBalance"));

    // A failure is told, not passed off as success.
    gCompanyDb.exec("CREATE TRIGGER upd_window_fail BEFORE UPDATE OF Amount1 ON Account BEGIN SELECT RAISE(ABORT, 'disk'); END");
    MsgBox::History().clear();
    w->cmdUpdate->click();
    // back() on an empty history would be undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("Error ")));
    // Exactly one box: the error was not followed by the success message.
    EXPECT_EQ(MsgBox::History().size(), 1u);
}

TEST_F(MaintenanceWindows, RewriteBooksCountsAndDeletesUnusedItems)
{
    gCompanyDb.exec("DELETE FROM Voucher");
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, SubType) VALUES "
                    "(1, '2025-05-02', 'Sale', 'Target'), (2, '2025-05-02', 'Payment', ''), (3, '2025-05-10', 'Sale', 'Target')");
    // With no stock lines left, no line can make item 9001 count as used.
    gCompanyDb.exec("DELETE FROM Inventory");
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName) VALUES (9001, 'Unused Cloth')");
    ASSERT_TRUE(main->RunMenuCommand("mnuRewriteBooks"));
    settle();
    auto *w = Windows::Find<frmRewriteBooks>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("REWRITE BOOKS"));
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("10-05-2025"));  // the last voucher's day
    EXPECT_FALSE(w->cmdOK->isEnabled());
    // Moved back from 10 May so that the vouchers of 2 May fall within the dates as well.
    w->dtpFromDate->setDate(QDate(2025, 5, 1));
    w->cmdOK1->click();
    w->cmdOK1->click();  // twice: the same list
    // One row for each transaction type. Had the second click added to the list instead of
    // refilling it, there would be 4.
    ASSERT_EQ(w->LV1->topLevelItemCount(), 2);
    EXPECT_EQ(w->LV1->topLevelItem(0)->text(0), QStringLiteral("Payment"));
    // Vouchers 1 and 3 are the two sales. Payment stands above them with its single voucher.
    EXPECT_EQ(w->LV1->topLevelItem(1)->text(2), QStringLiteral("2"));
    SaveWindowPng(w, QStringLiteral("frmRewriteBooks"));

    // The refusal is tried first, while the item still exists. The same click after a Yes then
    // removes it.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdDeleteUnusedItems->click();
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Items WHERE ItemID = 9001").toInt(), 1);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDeleteUnusedItems->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Unused Items Deleted Sucessfully"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Items WHERE ItemID = 9001").toInt(), 0);

    // The mismatch list.
    gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, Amount1) VALUES (1, 1, '2025-05-02', 10.01), "
                    "(1, 4, '2025-05-02', -10)");
    w->chkMismatch->setChecked(true);
    w->cmdOK1->click();
    // Voucher 1 has ledger lines of 10.01 and -10, which do not cancel out.
    ASSERT_EQ(w->LV1->topLevelItemCount(), 1);
    EXPECT_EQ(w->LV1->columnCount(), 5);
    // The hidden column holds the voucher's id, which can still be read from the row as text.
    EXPECT_TRUE(w->LV1->isColumnHidden(4));
    // In doubles 10.01 - 10 falls slightly short of 0.01, so the figure is expected rounded to two
    // places.
    EXPECT_EQ(w->LV1->topLevelItem(0)->text(3), QStringLiteral("0.01"));
    EXPECT_EQ(w->LV1->topLevelItem(0)->text(4), QStringLiteral("1"));
    SaveWindowPng(w, QStringLiteral("frmRewriteBooks_mismatch"));
}

TEST_F(MaintenanceWindows, SelfDiagnosticRunsOpenAndRepair)
{
    gCompanyDb.exec("DELETE FROM Ref");
    gCompanyDb.exec("INSERT INTO Ref (VoucherID, EntryDate, RefAmount) VALUES (0, '2025-06-01', 50)");
    // The account shares the number 700 with the ledger line's missing voucher below. A Delete
    // that took an account's id for a voucher's would therefore remove that line and be noticed.
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, DC, OT21, OpBal) VALUES (700, 'Short Gst', 'D', '27ABC', 0)");
    gCompanyDb.exec("DELETE FROM Voucher");
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (5, '2025-06-30', 'Journal')");
    gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, Amount, DC, Amount1, TranType) "
                    "VALUES (700, 1, 'Cash', '2025-06-10', 25, 'D', 25, 'Receipt')");

    std::vector<QString> loaderCalls;
    // Kept for putting back at the end, because the replacement refers to loaderCalls, a local of
    // this test.
    const auto realAccount = VoucherOpeners::LoaderOf("Account Master");
    VoucherOpeners::RegisterLoader("Account Master", [&](qint64 id) { loaderCalls.push_back("account " + QString::number(id)); });

    ASSERT_TRUE(main->RunMenuCommand("mnuSelfTool"));
    settle();
    auto *w = Windows::Find<frmSelfDiagnostic>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SELF DIAGNOSTIC"));
    EXPECT_EQ(w->Grid->Rows(), 26);
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Account Masters"));
    w->cmdOK->click();
    // Stays -1 when no row matches, which the assertion after the loop turns into a failure.
    int gstRow = -1;
    for (int i = 0; i < w->Grid->Rows(); ++i)
        if (w->Grid->CellText(i, 0).contains(QStringLiteral("Short Gst")))
            gstRow = i;
    ASSERT_GE(gstRow, 0);
    EXPECT_EQ(w->Grid->CellText(gstRow, 1), QStringLiteral("700"));
    SaveWindowPng(w, QStringLiteral("frmSelfDiagnostic_accounts"));

    // Switching the choice box does not change what a row of the account run opens.
    w->cboEntry->setCurrentIndex(1);
    // The signal is emitted directly in place of a mouse click. Column 2 is Open and column 3 is
    // Delete.
    emit w->Grid->CellButtonClick(gstRow, 2);
    ASSERT_EQ(loaderCalls.size(), 1u);
    EXPECT_EQ(loaderCalls[0], QStringLiteral("account 700"));
    // Delete on an account finding or a heading removes nothing.
    emit w->Grid->CellButtonClick(gstRow, 3);
    emit w->Grid->CellButtonClick(0, 3);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE VoucherID = 700").toInt(), 1);
    EXPECT_TRUE(MsgBox::History().empty());

    // Puts the start before the ledger line of 10 June and the bill of 1 June, so the voucher run
    // can report both.
    w->dtpFromDate->setDate(QDate(2025, 4, 1));
    w->cmdOK->click();
    int orphanRow = -1, refRow = -1;
    for (int i = 0; i < w->Grid->Rows(); ++i) {
        if (w->Grid->CellText(i, 0).startsWith(QStringLiteral("     VoucherID = 700")))
            orphanRow = i;
        // The prefix can't match the row of voucher 700, where a 7 follows the equals sign and
        // space.
        if (w->Grid->CellText(i, 0).startsWith(QStringLiteral("     VoucherID = 0")))
            refRow = i;
    }
    ASSERT_GE(orphanRow, 0);
    ASSERT_GE(refRow, 0);
    SaveWindowPng(w, QStringLiteral("frmSelfDiagnostic_vouchers"));
    emit w->Grid->CellButtonClick(refRow, 3);  // the opening bills' id 0
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ref WHERE VoucherID = 0").toInt(), 1);
    EXPECT_TRUE(MsgBox::History().empty());
    emit w->Grid->CellButtonClick(orphanRow, 2);  // no voucher: opens nothing
    // Still the one call made from the account row earlier.
    EXPECT_EQ(loaderCalls.size(), 1u);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    emit w->Grid->CellButtonClick(orphanRow, 3);
    // At least the question and the closing message, so that index 0 below is valid.
    ASSERT_GE(MsgBox::History().size(), 2u);
    EXPECT_EQ(MsgBox::History()[0].text, QStringLiteral("Are You Sure To Delete Voucher"));
    EXPECT_EQ(MsgBox::History()[0].title, QStringLiteral("VoucherID = 700"));
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Entry Delete"));
    // The same count was 1 after Delete on the account row. Only the voucher finding removes the
    // line.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE VoucherID = 700").toInt(), 0);
    EXPECT_EQ(w->Grid->CellText(orphanRow, 1), QStringLiteral("700"));  // the grid is not refreshed

    VoucherOpeners::RegisterLoader("Account Master", realAccount);
}

}  // namespace
