// The log book's Interest and Bill Wise Log views driven as the user does:
// the account's rate on Enter, rates and grace days, OK, F4 with a scripted
// answer, ticks and "Select All", a refused year-days box, the interest
// journal placed on the voucher screen and saved there, the refusals that
// leave the voucher screen as it was, and both prints. Pictures of both views
// and of the filled journal.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include "LogBookFixture.h"
#include "books/frmLogBook.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "ui/controls/period/PeriodPanel.h"

namespace interest_window_test {

// sendEvent delivers the press before it returns, so a test can check the result on the next line.
// It does not take ownership, which is why the event may live on the stack. Modifiers are left out
// and no release follows.
void Key(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Books with one debtor whose figures are easy to work by hand: 10000.00 Dr. opening, one receipt
// of 5000.00 and two bills. The accounts 990 and 991 stand ready as the other side of an interest
// journal.
class InterestWindow : public LogBookBooks {
protected:
    void SetUp() override
    {
        LogBookBooks::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // looked for here before the books are used.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec("UPDATE Options SET ON19 = 0, OT15 = 'Show Current Date'");
        gCompanyDb.exec("DELETE FROM Ref");
        m_ravi = AddAccount(gCompanyDb, "Ravi", 10000.0, "D");
        gCompanyDb.exec("UPDATE Account SET CSTNo = '12' WHERE AccountID = ?", {m_ravi});
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, "
                        "Amount1) VALUES (990, 'Interest Received', 27, 'Indirect Incomes', 0, 'C', 0, 0), "
                        "(991, 'Interest Paid', 25, 'Indirect Expenses', 0, 'D', 0, 0)");
        // The single posting in the period. Up to 31 March 2026 it runs 75 days, the base of the
        // credit line's day count below.
        Post(gCompanyDb, 1, m_ravi, "2026-01-15", "C", 5000.0, "Receipt", "Cash");
        // AddAccount stores 0 in Amount1 and Post leaves accounts alone, so the stored balances
        // are worked out here. For Ravi this gives 10000 - 5000 = 5000. The save check further
        // down relies on every account agreeing at the start.
        gCompanyDb.exec("UPDATE Account SET Amount1 = IFNULL(OpBal1, 0) + (SELECT IFNULL(SUM(Amount1), 0) FROM Ledger "
                        "WHERE Ledger.AccountID = Account.AccountID)");
        // Rows sharing a RefID make up one bill. Bill 1 is raised for 700 and adjusted by 700, so
        // it is settled; bill 2 keeps its 300 open and falls due after the period.
        gCompanyDb.exec("INSERT INTO Ref (RefID, RefNo, VoucherID, TransactionType, AccountID, AccountName, Method, RefAmount, "
                        "DueDate, EntryDate, OT1) VALUES "
                        "(1, 1, 11, 'Sale', ?, 'Ravi', 'New Ref', 700, '2025-05-10', '2025-05-01', 'B-1'), "
                        "(2, 2, 12, 'Sale', ?, 'Ravi', 'New Ref', 300, '2026-04-30', '2025-06-01', 'B-2'), "
                        "(1, 1, 13, 'Receipt', ?, 'Ravi', 'Adjustment', 700, NULL, '2025-05-20', '')",
                        {m_ravi, m_ravi, m_ravi});
        Clock::setNow(QDateTime(QDate(2026, 3, 31), QTime(10, 0)));
    }
    // Windows go first, while the databases they read are still open. The clock and the user's
    // position are globals that outlive a test, so both are put back before the next one starts.
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        gUserPosition = QStringLiteral("SUPER USER");
        LogBookBooks::TearDown();
    }
    // Picks the account and the full year but does not press OK, so each test decides when the
    // lists load. The dates give the opening balance its 364 days, 1 April 2025 to 31 March 2026.
    frmLogBook *OpenOnRavi()
    {
        auto *w = Windows::Show<frmLogBook>();
        w->resize(1366, 700);
        w->cboAccountName->setCurrentText(QStringLiteral("Ravi"));
        w->period->dtpFromDate->setDate(QDate(2025, 4, 1));
        w->period->dtpToDate->setDate(QDate(2026, 3, 31));
        return w;
    }
    qint64 m_ravi = 0;
};

// topLevelItem gives null for a row that is not there, so callers must ASSERT the row count before
// reading cells.
QString Cell(QTreeWidget *lv, int row, int col) { return lv->topLevelItem(row)->text(col); }

// One long session in which each stage builds on the figures left by the one before: the grace
// days answered to F4 reach the print and the journal, and the saved journal is the one reopened
// at the end. Moving a stage changes the expected numbers after it.
TEST_F(InterestWindow, RatesOkF4TicksJournalAndPrint)
{
    frmLogBook *w = OpenOnRavi();
    EXPECT_TRUE(w->cmdInterest->isEnabled());
    EXPECT_TRUE(w->lblPostInterest->isEnabled());
    w->cmdInterest->click();
    EXPECT_EQ(w->frames->currentWidget(), w->fraInterest);
    EXPECT_EQ(w->cboYearDays->currentText(), QStringLiteral("365"));
    // Switching to the view loads nothing; the list stays empty until OK.
    EXPECT_EQ(w->lvInterest->topLevelItemCount(), 0);

    // Enter in the account box: the account's rate into both boxes.
    Key(w->cboAccountName->lineEdit(), Qt::Key_Return);
    // The 12 is the text SetUp put in the account's CSTNo column.
    EXPECT_EQ(w->txtInterestRate->text(), QStringLiteral("12"));
    EXPECT_EQ(w->txtInterestRate1->text(), QStringLiteral("12"));
    // The second pair of boxes works on credit lines. Giving it another rate and its own grace
    // days makes a mix-up of the two sides show in the results.
    w->txtInterestRate1->setText(QStringLiteral("6"));
    w->txtGraceDays1->setText(QStringLiteral("10"));
    // Enter moves on through the boxes to OK and computes nothing.
    const QList<QWidget *> chain{w->txtInterestRate, w->txtInterestRate1, w->cboYearDays, w->txtGraceDays,
                                 w->txtGraceDays1, w->cmdOK};
    // The loop stops one short of the end, so Enter is not sent to OK itself. The year-days box is
    // an editable combo: its inner line edit takes the key and holds the focus, so it is used for
    // step 2 and mapped back to the combo when compared. The window's focusWidget works even if
    // the window is not active.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        Key(i == 2 ? w->cboYearDays->lineEdit() : chain[i], Qt::Key_Return);
        QWidget *f = w->focusWidget();
        EXPECT_EQ(f == w->cboYearDays->lineEdit() ? w->cboYearDays : f, chain[i + 1]) << i;
    }
    EXPECT_EQ(w->lvInterest->topLevelItemCount(), 0);

    // The opening line runs 364 days at 12 percent: 10000 x 0.12 x 364 / 365 = 1196.71.
    w->cmdOK->click();
    ASSERT_EQ(w->lvInterest->topLevelItemCount(), 2);
    EXPECT_EQ(Cell(w->lvInterest, 0, 3), QStringLiteral("Opening Balance"));
    EXPECT_EQ(Cell(w->lvInterest, 0, 4), QStringLiteral("10000.00"));
    EXPECT_EQ(Cell(w->lvInterest, 0, 6), QStringLiteral("364"));
    EXPECT_EQ(Cell(w->lvInterest, 0, 7), QStringLiteral("1196.71"));
    // The receipt has 75 days less 10 grace days, so 65, at the credit rate: 5000 x 0.06 x 65 /
    // 365 = 53.42.
    EXPECT_EQ(Cell(w->lvInterest, 1, 5), QStringLiteral("5000.00"));
    EXPECT_EQ(Cell(w->lvInterest, 1, 6), QStringLiteral("65"));
    EXPECT_EQ(Cell(w->lvInterest, 1, 8), QStringLiteral("53.42"));
    // These two boxes total the amounts, not the interest. The net is interest only: 1196.71 -
    // 53.42 = 1143.29, on the debit side.
    EXPECT_EQ(w->txtTotalDrInt->text(), QStringLiteral("10000.00"));
    EXPECT_EQ(w->txtTotalCrInt->text(), QStringLiteral("5000.00"));
    EXPECT_EQ(w->txtNetInterest->text(), QStringLiteral("1143.29 Dr."));

    // F4 on the opening line, answered 5.
    w->lvInterest->setCurrentItem(w->lvInterest->topLevelItem(0));
    // The answer has to be queued before the key is sent, because the prompt comes up while
    // sendEvent is still running.
    InputBox::ScriptAnswer(QStringLiteral("5"));
    Key(w->lvInterest, Qt::Key_F4);
    // Calling back() on an empty list is undefined, so this check must stop the test.
    ASSERT_FALSE(InputBox::Prompts().empty());
    EXPECT_EQ(InputBox::Prompts().back(), QStringLiteral("Enter Grace Days (Dr. Balance)"));
    // The 5 grace days come off this line alone: 364 - 5 = 359 days and 10000 x 0.12 x 359 / 365 =
    // 1180.27. The credit line keeps its 53.42, which leaves 1126.85.
    EXPECT_EQ(Cell(w->lvInterest, 0, 6), QStringLiteral("359"));
    EXPECT_EQ(Cell(w->lvInterest, 0, 7), QStringLiteral("1180.27"));
    EXPECT_EQ(w->txtNetInterest->text(), QStringLiteral("1126.85 Dr."));

    // Ticks: the credit line out, then every line out and back in.
    w->lvInterest->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // An unticked line stays in the list but drops out of the interest sums, so the net is the
    // debit interest alone.
    EXPECT_EQ(w->txtIntCr->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->txtNetInterest->text(), QStringLiteral("1180.27 Dr."));
    // This click clears the box and with it every line. A net of zero is written as Cr., and the
    // amount total keeps its 10000.00 because ticks only steer the interest.
    w->chkSelectAll->click();
    EXPECT_FALSE(w->chkSelectAll->isChecked());
    EXPECT_EQ(w->txtNetInterest->text(), QStringLiteral("0.00 Cr."));
    EXPECT_EQ(w->txtTotalDrInt->text(), QStringLiteral("10000.00"));
    // Ticking all brings back the credit line that was taken out by hand. The net returns to
    // 1126.85 and not 1143.29, so the F4 answer survives the ticks.
    w->chkSelectAll->click();
    EXPECT_EQ(w->txtNetInterest->text(), QStringLiteral("1126.85 Dr."));
    SaveWindowPng(w, QStringLiteral("log_book_interest"));

    // A refused year-days box tells and leaves the list as it was.
    MsgBox::History().clear();
    w->cboYearDays->setCurrentText(QStringLiteral("abc"));
    w->cmdOK->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error 13"))) << MsgBox::LastText().toStdString();
    // 359 is the telling value: a reload would have put the line back to 364 days.
    EXPECT_EQ(Cell(w->lvInterest, 0, 6), QStringLiteral("359"));
    w->cboYearDays->setCurrentText(QStringLiteral("365"));

    // Print: every line, the ticked totals.
    gCatalogDb.exec("DELETE FROM Printing");
    w->cmdPrint->click();
    // The table was emptied just before, so both rows come from this print.
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 2);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T15 FROM Printing WHERE N1 = 1").toDouble(), 1126.85);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing WHERE N1 = 2").toString(), QStringLiteral("Ravi"));
    EXPECT_NE(Windows::Find(QStringLiteral("frmPrint1")), nullptr);
    Windows::Close(QStringLiteral("frmPrint1"));

    // The journal: a fresh voucher on the voucher screen, dated on the to-date.
    w->lblPostInterest_Click();
    // The voucher screen is reached by window and object names only, so this test needs no header
    // of it. Renaming a control there breaks these lookups at run time, not at compile time.
    QWidget *pay = Windows::Find(QStringLiteral("frmPayment"));
    ASSERT_NE(pay, nullptr);
    auto *lines = pay->findChild<QTreeWidget *>(QStringLiteral("Lv1"));
    ASSERT_NE(lines, nullptr);
    // A debit net means Ravi owes interest: he is debited in column 3 and the income account 990
    // is credited in column 4 with the same 1126.85.
    ASSERT_EQ(lines->topLevelItemCount(), 2);
    EXPECT_EQ(Cell(lines, 0, 0), QString::number(m_ravi));
    EXPECT_EQ(Cell(lines, 0, 1), QStringLiteral("D"));
    EXPECT_EQ(Cell(lines, 0, 2), QStringLiteral("Ravi"));
    EXPECT_EQ(Cell(lines, 0, 3), QStringLiteral("1126.85"));
    EXPECT_EQ(Cell(lines, 1, 0), QStringLiteral("990"));
    EXPECT_EQ(Cell(lines, 1, 1), QStringLiteral("C"));
    EXPECT_EQ(Cell(lines, 1, 4), QStringLiteral("1126.85"));
    EXPECT_EQ(pay->windowTitle(), QStringLiteral("JOURNAL"));
    EXPECT_EQ(Windows::ControlText(pay, QStringLiteral("lblHeader")), QStringLiteral("JOURNAL"));
    EXPECT_EQ(Windows::ControlText(pay, QStringLiteral("txtTranType")), QStringLiteral("Journal"));
    EXPECT_EQ(Windows::ControlText(pay, QStringLiteral("txtDate")), QStringLiteral("31-03-2026"));
    EXPECT_EQ(Windows::ControlText(pay, QStringLiteral("txtTotalDrAmount")), QStringLiteral("1126.85"));
    EXPECT_EQ(Windows::ControlText(pay, QStringLiteral("txtTotalCrAmount")), QStringLiteral("1126.85"));
    EXPECT_EQ(Windows::ControlText(pay, QStringLiteral("txtVchNo")), QStringLiteral("1"));
    SaveWindowPng(pay, QStringLiteral("log_book_interest_journal"));

    // A second click while the screen holds the lines is refused.
    MsgBox::History().clear();
    w->lblPostInterest_Click();
    EXPECT_EQ(lines->topLevelItemCount(), 2);
    EXPECT_FALSE(MsgBox::History().empty());

    // Saved there: one balanced voucher, stored balances equal direct sums.
    ASSERT_TRUE(Windows::Call(pay, "Save"));
    // SetUp posted only a Receipt, so the highest Journal number is the voucher just saved. With
    // nothing saved MAX is NULL, which reads as 0 and fails the next check.
    const qint64 id = gCompanyDb.scalar("SELECT MAX(VoucherID) FROM Ledger WHERE TranType = 'Journal'").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT COUNT(*) FROM Ledger WHERE VoucherID = ?", {id}).toInt(), 2);
    // Amount1 carries the sign, so a balanced voucher adds up to zero: 1126.85 - 1126.85. The
    // tolerance allows for floating-point rounding.
    EXPECT_NEAR(gCompanyDb.scalar("SELECT SUM(Amount1) FROM Ledger WHERE VoucherID = ?", {id}).toDouble(), 0.0, 1e-9);
    // Counts the accounts whose stored balance differs from opening plus postings. SetUp made them
    // agree, so a difference here would come from the save. Ravi should now stand at 5000 +
    // 1126.85 = 6126.85.
    EXPECT_EQ(gCompanyDb.scalar("SELECT COUNT(*) FROM Account WHERE ABS(IFNULL(Amount1, 0) - (IFNULL(OpBal1, 0) + "
                                "(SELECT IFNULL(SUM(Amount1), 0) FROM Ledger WHERE Ledger.AccountID = Account.AccountID))) "
                                "> 0.001").toInt(),
              0);
    EXPECT_EQ(lines->topLevelItemCount(), 0);

    // A reopened voucher ("&Update") refuses the posting and stays as it was.
    gOpenRecordID = id;
    VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id);
    // The caption shows that the screen is in edit mode, the state the refusal below is about, so
    // the test stops if it was not reached.
    ASSERT_EQ(Windows::ControlText(pay, QStringLiteral("cmdSave")), QStringLiteral("&Update"));
    const int held = lines->topLevelItemCount();
    MsgBox::History().clear();
    w->lblPostInterest_Click();
    EXPECT_EQ(lines->topLevelItemCount(), held);
    EXPECT_FALSE(MsgBox::History().empty());
}

// Takes the conditions for posting one at a time: a loaded list, the right to add vouchers and an
// existing interest account. While any is lacking, frmPayment must not open.
TEST_F(InterestWindow, JournalNeedsALoadAndTheRight)
{
    frmLogBook *w = OpenOnRavi();
    // Never loaded: nothing happens, the voucher screen is not opened.
    w->cmdInterest->click();
    w->lblPostInterest_Click();
    EXPECT_EQ(Windows::Find(QStringLiteral("frmPayment")), nullptr);
    // An empty interest print still empties Printing and shows the preview.
    gCatalogDb.exec("INSERT INTO Printing (t1) VALUES ('old')");
    w->cmdPrint->click();
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 0);
    Windows::Close(QStringLiteral("frmPrint1"));

    w->cmdOK->click();
    ASSERT_EQ(w->lvInterest->topLevelItemCount(), 2);
    // Without "Account Voucher" Add the click is refused.
    gCompanyDb.exec("DELETE FROM UserProfile");
    // The clerk holds every right except Add, so the refusal can only come from that one.
    gCompanyDb.exec("INSERT INTO UserProfile (Position1, Entry, Add1, Modify1, Delete1, Print1, View1) "
                    "VALUES ('CLERK', 'Account Voucher', 'N', 'Y', 'Y', 'Y', 'Y')");
    gUserPosition = QStringLiteral("CLERK");
    MsgBox::History().clear();
    w->lblPostInterest_Click();
    EXPECT_EQ(Windows::Find(QStringLiteral("frmPayment")), nullptr);
    EXPECT_FALSE(MsgBox::History().empty());
    // With full rights again, the next refusal cannot be put down to the user's position.
    gUserPosition = QStringLiteral("SUPER USER");
    // A missing interest account is found before the voucher screen opens
    // (rates left empty: a net of 0.00 Cr. goes against 991).
    EXPECT_EQ(w->txtNetInterest->text(), QStringLiteral("0.00 Cr."));
    // Account 990 stays in place, so a lookup on the wrong side would still find an account and
    // open the voucher screen.
    gCompanyDb.exec("DELETE FROM Account WHERE AccountID = 991");
    w->lblPostInterest_Click();
    EXPECT_EQ(Windows::Find(QStringLiteral("frmPayment")), nullptr);
}

// The bills fall into separate groups: B-1 is settled and past due, B-2 is open and not yet due.
// Each filter therefore removes a known one.
TEST_F(InterestWindow, BillWiseLogWithFiltersAndPrint)
{
    frmLogBook *w = OpenOnRavi();
    EXPECT_TRUE(w->cmdBillWiseLog->isEnabled());
    w->cmdBillWiseLog->click();
    EXPECT_EQ(w->frames->currentWidget(), w->fraBillWiseLog);
    EXPECT_TRUE(w->optShowAll->isChecked());
    EXPECT_TRUE(w->chkDueBills->isChecked());
    EXPECT_TRUE(w->chkUndueBills->isChecked());
    w->cmdOK->click();
    ASSERT_EQ(w->lv15->topLevelItemCount(), 2);
    EXPECT_EQ(Cell(w->lv15, 0, 3), QStringLiteral("B-1"));
    EXPECT_EQ(Cell(w->lv15, 0, 8), QStringLiteral("0.00"));
    // Days past due on 31 March 2026: 325 from 10 May 2025 for B-1, and -30 for B-2, which falls
    // due on 30 April.
    EXPECT_EQ(Cell(w->lv15, 0, 10), QStringLiteral("325"));
    EXPECT_EQ(Cell(w->lv15, 1, 10), QStringLiteral("-30"));
    // Bills raised, 700 + 300, against 700 adjusted leave 300. The label below shows the ledger
    // balance instead, 10000 - 5000, so the two figures need not agree.
    EXPECT_EQ(w->txtTotalDr15->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(w->txtTotalCr15->text(), QStringLiteral("700.00"));
    EXPECT_EQ(w->txtBalance15->text(), QStringLiteral("300.00"));
    EXPECT_EQ(w->lblBalance15->text(), QStringLiteral("Balance : 5000.00 Dr."));

    // Pending leaves out bills with nothing open, here B-1. The filter takes effect at the next
    // OK.
    w->optPending->click();
    w->cmdOK->click();
    ASSERT_EQ(w->lv15->topLevelItemCount(), 1);
    EXPECT_EQ(Cell(w->lv15, 0, 3), QStringLiteral("B-2"));
    SaveWindowPng(w, QStringLiteral("log_book_bill_wise_log"));
    gCatalogDb.exec("DELETE FROM Printing");
    w->cmdPrint->click();
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 1);
    EXPECT_EQ(gCatalogDb.scalar("SELECT t3 FROM Printing WHERE N1 = 1").toString(), QStringLiteral("B-2"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing").toString(), QStringLiteral("Account of Ravi"));
    EXPECT_NE(Windows::Find(QStringLiteral("frmPrint1")), nullptr);

    // B-2 is the last bill left and is not due, so the list becomes empty. The total then reads a
    // plain 0 without decimals.
    w->chkUndueBills->click();
    w->cmdOK->click();
    EXPECT_EQ(w->lv15->topLevelItemCount(), 0);
    EXPECT_EQ(w->txtTotalDr15->text(), QStringLiteral("0"));
}

TEST_F(InterestWindow, LastYearBoxStartsInThePreviousYearsBooks)
{
    // The previous year's file is filled and its connection closed, and the path is set, before
    // the window opens. The last-year box is expected to show on that basis.
    const QString folder = MakePreviousYear();
    const qint64 old = AddAccount(prev(), "Ravi", 9000.0, "D");
    Post(prev(), 1, old, "2025-03-01", "D", 1000.0, "Sale", "Sales");
    prev().close();
    gPrevYearPath = folder;
    frmLogBook *w = OpenOnRavi();
    w->cmdInterest->click();
    // isVisibleTo asks whether the box would show with its window, so the check does not hang on
    // the window being on screen.
    ASSERT_TRUE(w->chkLastYearInterest->isVisibleTo(w));
    w->txtInterestRate->setText(QStringLiteral("12"));
    w->chkLastYearInterest->click();
    // The lower limit moves to the start of the previous year. Without that the date edit would
    // not accept 1 February 2025 in the next step.
    EXPECT_EQ(w->period->dtpFromDate->minimumDate(), QDate(2024, 4, 1));
    w->period->dtpFromDate->setDate(QDate(2025, 2, 1));
    w->cmdOK->click();
    // Three lines: the old books' opening of 9000.00, their sale of 1 March and this year's
    // receipt. This year's own opening of 10000.00 is 9000 + 1000 carried forward and must not
    // appear as a fourth line.
    ASSERT_EQ(w->lvInterest->topLevelItemCount(), 3);
    EXPECT_EQ(Cell(w->lvInterest, 0, 4), QStringLiteral("9000.00"));
    EXPECT_EQ(Cell(w->lvInterest, 1, 0), QStringLiteral("01-03-2025"));
    EXPECT_EQ(Cell(w->lvInterest, 2, 0), QStringLiteral("15-01-2026"));

    // Books that cannot be opened end the load: the list stays as it was.
    gPrevYearDb.close();
    gPrevYearPath = home() + QStringLiteral("/gone");
    MsgBox::History().clear();
    w->cmdOK->click();
    EXPECT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(w->lvInterest->topLevelItemCount(), 3);
    // The path is a global, so it is cleared to keep later tests from finding a previous year.
    gPrevYearPath.clear();
}

}  // namespace interest_window_test
