// The depreciation chart window driven offscreen: its starting state, OK,
// the rate chart on F2 and Esc, posting ticked rows (a second click posts
// nothing), the ledger and the account master from the list, Print, Excel.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "finals/frmDepriciation.h"
#include "masters/frmAccounts.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"
#include "ui/controls/period/PeriodPanel.h"

namespace depreciation_window_test {

// Lets a little time pass so that work the window has put off can finish before a test looks at
// the result.
void settleChart()
{
    PassTime(10);
}

// Sends the key straight to the widget, so it needs neither focus nor a visible screen. Delivery
// is finished when sendEvent returns, which is why the event can live on the stack. A key that
// closes the window may also end the widget, so it must not be used after that.
void pressChartKey(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    settleChart();
}

class DepreciationWindow : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The return keeps the inserts below from running after the base set-up has failed.
        if (HasFatalFailure())
            return;
        gCompanyDb.exec("DELETE FROM Ledger");
        gCompanyDb.exec("DELETE FROM Voucher");
        gCompanyDb.exec("DELETE FROM Company");
        gCompanyDb.exec("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '24ABCDE1234F1Z5')");
        // The one opening figure fills OpBal, OpBal1 and Amount1, which agree because each asset
        // opens in debit and has no lines.
        auto asset = [](qint64 id, const char *name, double op, double rate) {
            gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                            "OpBal, DC, OpBal1, Amount1, AnnualDR) VALUES (?, ?, 4, 'Fixed Assets', 4, ?, 'D', ?, ?, ?)",
                            {id, QString::fromLatin1(name), op, op, op, rate});
        };
        asset(50, "Machine", 10000, 15);
        // The zero rate makes this the row that posting and printing have to pass over.
        asset(51, "Land", 50000, 0);
        asset(52, "Computer", 2000, 40);
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        // Windows are closed while the company is still set up, since they may still work on its
        // data.
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
    // Opens the window by its registered name. The result is null if nothing opens or the window
    // is of another class, so callers assert on it first. The fixed size keeps the saved pictures
    // alike.
    frmDepriciation *open()
    {
        auto *w = qobject_cast<frmDepriciation *>(Windows::Show(QStringLiteral("frmDepriciation")));
        if (w)
            w->resize(1100, 600);
        return w;
    }
    // Finds a row by the name in column 1, so the tests do not depend on sort order. It returns -1
    // when the name is absent, for which topLevelItem gives null.
    static int rowOf(QTreeWidget *list, const QString &name)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1) == name)
                return i;
        return -1;
    }
};

TEST_F(DepreciationWindow, OpensOnTheYearsLastDayAndDrawsTheChartOnOk)
{
    frmDepriciation *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "DEPRICIATION CHART");
    EXPECT_EQ(w->txtDate->text(), "31-03-2026");
    EXPECT_EQ(w->halfYearDate(), QDate(2025, 10, 1));
    // Opening the window draws nothing; the list fills only on OK.
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->txtdepriciation->text(), "0");
    EXPECT_TRUE(w->fraInfo->isHidden());
    EXPECT_TRUE(w->Frame2->isHidden());
    // The net column is in the list but hidden, so column numbers still follow the chart's order.
    EXPECT_TRUE(w->Lv1->isColumnHidden(Depreciation::Net));
    EXPECT_TRUE(w->Label15->text().contains("[F1-Edit Account]"));

    w->cmdOK->click();
    settleChart();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    // Rows are sorted by name, not by account number: Computer is 52 yet comes first.
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(1), "Computer");
    EXPECT_EQ(w->Lv1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w->txtdepriciation->text(), "2300.00");  // 1500 + 800
    EXPECT_EQ(w->txtopvalue->text(), "62000.00");
    // 62000.00 less 2300.00; the land adds its full 50000.00 to both figures.
    EXPECT_EQ(w->txtbalance->text(), "59700.00");
    SaveWindowPng(w, "frmDepriciation");

    // F2 shows the rate chart; Esc closes it first, then the window.
    pressChartKey(w->Lv1, Qt::Key_F2);
    EXPECT_FALSE(w->fraInfo->isHidden());
    EXPECT_EQ(w->lvRates->topLevelItemCount(), 9);
    SaveWindowPng(w, "frmDepriciation_rate_chart");
    // The same key hides the rate chart again.
    pressChartKey(w->Lv1, Qt::Key_F2);
    EXPECT_TRUE(w->fraInfo->isHidden());
    pressChartKey(w->Lv1, Qt::Key_F2);
    pressChartKey(w->Lv1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraInfo->isHidden());
    // The first Esc was used up by the rate chart, so the window must still be registered.
    EXPECT_NE(Windows::Find("frmDepriciation"), nullptr);
    pressChartKey(w->Lv1, Qt::Key_Escape);
    // Looked up by name, because w may no longer point to a living window.
    EXPECT_EQ(Windows::Find("frmDepriciation"), nullptr);
}

TEST_F(DepreciationWindow, PostingBooksTheTickedRowsOnce)
{
    frmDepriciation *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    const int machine = rowOf(w->Lv1, "Machine"), land = rowOf(w->Lv1, "Land");
    w->Lv1->topLevelItem(machine)->setCheckState(0, Qt::Checked);
    w->Lv1->topLevelItem(land)->setCheckState(0, Qt::Checked);  // no depreciation: passed over
    w->lblPost->click();
    // One message for the whole click, although two rows were ticked.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    // The count covers the vouchers written, not the ticks: the land has no depreciation.
    EXPECT_EQ(MsgBox::History().back().text, "1 Entries Posted Sucessfully");
    EXPECT_EQ(MsgBox::History().back().title, "");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = 'Journal'").toInt(), 1);
    // The journal takes the date of the chart, here the last day of the year.
    EXPECT_EQ(gCompanyDb.scalar("SELECT EntryDate FROM Voucher").toString(), "2026-03-31");
    // Posting clears the tick, and this is what stops a second click from booking the machine
    // again.
    EXPECT_EQ(w->Lv1->topLevelItem(machine)->checkState(0), Qt::Unchecked);
    // The set-up removed all vouchers, so journal numbers start at 1.
    EXPECT_EQ(w->txtVchNo->text(), "1");

    w->lblPost->click();
    EXPECT_EQ(MsgBox::History().back().text, "0 Entries Posted Sucessfully");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toInt(), 1);

    // Without the right nothing is written.
    gCompanyDb.exec("INSERT INTO UserProfile (Position1, Entry, View1, Add1, Modify1, Delete1, Print1) "
                    "VALUES ('CLERK', 'Account Voucher', 'Y', 'N', 'Y', 'Y', 'Y')");
    gUserPosition = QStringLiteral("CLERK");
    // Ticked again so that only the missing right can keep the voucher from being written.
    w->Lv1->topLevelItem(machine)->setCheckState(0, Qt::Checked);
    w->lblPost->click();
    // The position is a global and is put back before the checks.
    gUserPosition = QStringLiteral("SUPER USER");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toInt(), 1);
    // A refused row keeps its tick, so the user does not have to choose it again.
    EXPECT_EQ(w->Lv1->topLevelItem(machine)->checkState(0), Qt::Checked);
}

TEST_F(DepreciationWindow, ListOpensTheLedgerAndTheAccountMaster)
{
    frmDepriciation *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    // The keys act on the current row, so one has to be set before Return or F1 is sent.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(rowOf(w->Lv1, "Machine")));
    pressChartKey(w->Lv1, Qt::Key_Return);
    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->lblHeader->text(), "LEDGER : Machine");
    EXPECT_EQ(ledger->lblGroupName->text(), "Fixed Assets");
    // The ledger covers the whole open year.
    EXPECT_EQ(ledger->lblDate->text(), "01-04-2025 To : 31-03-2026");
    // Closed first, so that finding a ledger below proves the double click opened it and not the
    // earlier Return.
    Windows::Close(ledger);
    // The signal is raised directly, which avoids working out where the row lies on the screen.
    emit w->Lv1->itemDoubleClicked(w->Lv1->currentItem(), 1);
    settleChart();
    EXPECT_NE(Windows::Find<frmLedger>(), nullptr);

    pressChartKey(w->Lv1, Qt::Key_F1);
    auto *master = Windows::Find<frmAccounts>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->txtAccountName->text(), "Machine");
    // The button text shows that the master holds an existing account for change, not a blank one
    // to be added.
    EXPECT_EQ(master->cmdAdd->text(), "&Update");
}

TEST_F(DepreciationWindow, PrintAndExcelTakeTheChartAsDrawn)
{
    frmDepriciation *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    // No OK follows, so the chart on display is still the one for 31 March 2026, and print has to
    // use that date and not the one in the box.
    w->dtpDate->setDate(QDate(2025, 12, 31));  // changed after the OK
    w->cmdPrint->click();
    settleChart();
    // Three assets less the one without depreciation.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 2);  // Land has no depreciation
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing").toString(), "31-03-2026");
    QWidget *preview = Windows::Find("frmPrint1");
    ASSERT_NE(preview, nullptr);
    SaveWindowPng(preview, "frmDepriciation_preview");
    // The preview is closed before the Excel step goes on with the chart window.
    Windows::Close(preview);

    // Cleared so that the count below covers only what the Excel button opens.
    UrlOpener::History().clear();
    w->cmdExcel->click();
    // An empty path would make the next check meaningless, so the test stops here.
    ASSERT_FALSE(w->lastWorkbook().isEmpty());
    EXPECT_TRUE(QFile::exists(w->lastWorkbook()));
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    // Neither printing nor the workbook showed a message, so neither reported a problem.
    EXPECT_TRUE(MsgBox::History().empty());
}

}  // namespace depreciation_window_test
