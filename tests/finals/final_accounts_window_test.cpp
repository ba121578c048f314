// The trading account, profit and loss and closing stock values windows
// offscreen: the menu commands, the default period, OK, Print, Excel, the
// drill-down into a ledger and into the closing stock values, Enter in the
// month boxes and Update; a picture of each window.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "final_accounts_fixture.h"
#include "finals/frmClosingStock.h"
#include "finals/frmProfitLoss.h"
#include "finals/frmTradingAccount.h"
#include "ui/controls/period/PeriodPanel.h"

namespace final_accounts_window_test {

// Opens the windows offscreen through their menu entry or the window registry, clicks their
// buttons or sends them keys, then checks list texts, message history and database rows.
// openFromMenu looks up the entry and runs its command; an unknown item gives null, so the ASSERT
// after the cast catches a missing entry as well as a window of the wrong type. The seeded figures
// link the two reports: the trading account's gross profit of 3400 is the income side of the
// profit and loss window. OK has to come before a drill-down, because Enter and double-click act
// on the rows it fills.
QWidget *openFromMenu(const char *item)
{
    const MenuTable::Entry *e = MenuTable::Find(QString::fromLatin1(item));
    if (!e)
        return nullptr;
    return WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)});
}

// sendEvent delivers straight to the given widget and returns after its handlers have run, so the
// effect can be checked on the next line. It doesn't depend on which widget has the focus or on an
// active window. The event stays owned by this function, so it can live on the stack.
void press(QWidget *w, int key)
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Column 1 holds the name, between the account number in column 0 and the amount in column 2. The
// first top-level match is returned, or null if there is none, which the tests also use to prove
// that a row is absent.
QTreeWidgetItem *rowNamed(QTreeWidget *list, const QString &name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == name)
            return list->topLevelItem(i);
    return nullptr;
}

class FinalAccountsWindowTest : public final_accounts_fixture::FinalBooks {
protected:
    void SetUp() override
    {
        FinalBooks::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the seeding would go on against books that were not set up.
        if (HasFatalFailure())
            return;
        account(101, "Purchase A", 22, 1000.0);
        line(101, QDate(2024, 6, 1), 500);
        account(201, "Sales", 23);
        // Credits are negative. This date becomes the default end of the period, 10-03-2025, and
        // so the period ends in March, the month whose closing value is set below.
        line(201, QDate(2025, 3, 10), -4000);  // the latest voucher
        account(401, "Rent", 25);
        line(401, QDate(2024, 7, 1), 1200);
        // With 'Manual' the closing stock is the figure stored for the month, here 900, and not
        // one worked out from items. Both statements are updates, so the Options row and the row
        // for month 3 have to exist already.
        gCompanyDb.exec("UPDATE Options SET BillFooter1 = 'Items Opening Value', ClosingStockValuation = 'Manual'");
        gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = 900 WHERE Month = 3");
    }
    void TearDown() override
    {
        // Windows are closed while the fixture's books are still up, before the base class takes
        // them down.
        Windows::CloseAll();
        FinalBooks::TearDown();
    }
};

TEST_F(FinalAccountsWindowTest, TradingAccountDrawsPrintsExportsAndDrillsDown)
{
    auto *w = qobject_cast<frmTradingAccount *>(openFromMenu("mnuFinal(2)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "TRADING ACCOUNT");
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2024");
    EXPECT_EQ(w->period->txtToDate->text(), "10-03-2025");
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(1), "Purchase A");
    // The 1000 given with the account plus the June line of 500.
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(2), "1,500.00");
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(0), "101");
    // 1500 - 4000 + 0 - 900 (March)
    EXPECT_EQ(w->Lv1->topLevelItem(2)->text(1), "Gross Profit for the Period");
    EXPECT_EQ(w->Lv1->topLevelItem(2)->text(2), "3400.00");
    // Both sides balance: purchases 1500 + gross profit 3400 on the debit side, sales 4000 +
    // closing stock 900 on the credit side.
    EXPECT_EQ(w->txtTotalDr->text(), "4,900.00");
    EXPECT_EQ(w->txtTotalCr->text(), "4,900.00");
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, QStringLiteral("trading_account"));

    w->cmdPrint->click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("trading_account_preview"));
    // Three is the number of rows in Lv1, not the sum of both lists, as Lv2 holds at least the
    // closing stock row too.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing WHERE t4 = 'Purchase A'").toString(),
              "TRADING ACCOUNT AS ON :- 10-03-2025");
    // Called directly and not through a click because the return value is the path of the
    // workbook, which is then compared with the last path handed to UrlOpener.
    const QString book = w->cmdExcel_Click();
    EXPECT_TRUE(QFileInfo::exists(book)) << book.toStdString();
    ASSERT_FALSE(UrlOpener::History().empty());
    EXPECT_EQ(UrlOpener::History().back(), book);

    // Enter on a computed row opens nothing; on an account row its ledger for
    // the window's period.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    press(w->Lv1, Qt::Key_Return);
    // The check that nothing opened has to come before the account row is tried: once a ledger is
    // open, Find would return it whatever this key press did.
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmLedger")));
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(1));
    press(w->Lv1, Qt::Key_Return);
    QWidget *ledger = Windows::Find(QStringLiteral("frmLedger"));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(Windows::ControlText(ledger, QStringLiteral("txtAccountID")), "101");
    EXPECT_EQ(Windows::ControlText(ledger, QStringLiteral("txtAccountName")), "Purchase A");

    // "Closing Stock": Enter does nothing, a double-click opens the values.
    QTreeWidgetItem *closing = rowNamed(w->Lv2, QStringLiteral("Closing Stock"));
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->text(2), "900.00");
    w->Lv2->setCurrentItem(closing);
    press(w->Lv2, Qt::Key_Return);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmClosingStock")));
    // Emitting the signal runs the connected handler without a real mouse event, so no row
    // position on the screen is needed. The Enter case is checked first, while no values window
    // exists.
    Q_EMIT w->Lv2->itemDoubleClicked(closing, 1);
    auto *values = qobject_cast<frmClosingStock *>(Windows::Find(QStringLiteral("frmClosingStock")));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->txtMarch->text(), "900");
    SaveWindowPng(values, QStringLiteral("closing_stock_values"));

    // Esc closes the window.
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmTradingAccount")));
}

TEST_F(FinalAccountsWindowTest, ProfitLossDrawsAndOpensLedgersByEnterAndDoubleClick)
{
    auto *w = qobject_cast<frmProfitLoss *>(openFromMenu("mnuFinal(1)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "PROFIT & LOSS");
    w->cmdOK->click();
    // Gross: 1500 - 4000 - 900 = -3400, a profit; net 1200 - 3400.
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 1);
    // The gross profit is the only row on this side. Against it stand Rent 1200 and the net profit
    // 3400 - 1200 = 2200, so both totals come to 3400.
    EXPECT_EQ(w->Lv2->topLevelItem(0)->text(1), "Gross Profit for the Period");
    EXPECT_EQ(w->Lv2->topLevelItem(0)->text(2), "3,400.00");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(1), "Net Profit for the Period");
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(2), "2,200.00");
    EXPECT_EQ(w->txtTotalDr->text(), "3,400.00");
    EXPECT_EQ(w->txtTotalCr->text(), "3,400.00");
    SaveWindowPng(w, QStringLiteral("profit_loss"));

    w->cmdPrint->click();
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing LIMIT 1").toString(), "PROFIT & LOSS AS ON :- 10-03-2025");
    EXPECT_TRUE(QFileInfo::exists(w->cmdExcel_Click()));

    Q_EMIT w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(0), 1);
    QWidget *ledger = Windows::Find(QStringLiteral("frmLedger"));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(Windows::ControlText(ledger, QStringLiteral("txtAccountID")), "401");
    // A period changed after OK reaches the ledger.
    w->period->dtpFromDate->setDate(QDate(2024, 7, 1));
    Q_EMIT w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(0), 1);
    // The pointer from the first drill-down is read again, so the second one has to reuse the open
    // ledger and pass it the new date. The date is taken from the period panel at the
    // double-click, not from the last OK.
    EXPECT_EQ(Windows::ControlText(ledger, QStringLiteral("dtpFromDate")), "01-07-2024");
    // The account renamed since OK: said, no ledger reload.
    gCompanyDb.exec("UPDATE Account SET AccountName = 'Office Rent' WHERE AccountID = 401");
    // OK has not been clicked again, so the row was filled under the old name while the table now
    // holds the new one.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    press(w->Lv1, Qt::Key_Return);
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.contains("Rent"));
}

TEST_F(FinalAccountsWindowTest, MethodsWithoutARuleAreSaidOnce)
{
    gCompanyDb.exec("UPDATE Options SET BillFooter1 = 'Balance x Rate', ClosingStockValuation = 'Fifo Method'");
    auto *w = qobject_cast<frmTradingAccount *>(openFromMenu("mnuFinal(2)"));
    ASSERT_TRUE(w);
    w->cmdOK->click();
    // Two methods without a rule, for opening and for closing stock, share a single message, and
    // the closing stock row is left out of the list.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History()[0].text.contains("Balance x Rate"));
    EXPECT_TRUE(MsgBox::History()[0].text.contains("Fifo Method"));
    EXPECT_FALSE(rowNamed(w->Lv2, QStringLiteral("Closing Stock")));

    // A valuation method the engine does not compute stops the run.
    gCompanyDb.exec("UPDATE Options SET BillFooter1 = 'Automatic', ClosingStockValuation = 'Automatic'");
    Windows::Close(w);
    batch(1, 1, 10);
    // The valuation method is a global that outlasts this test. It is put back right after the
    // click, before the assertions, because a failing ASSERT returns at once and would leave the
    // changed value to later tests.
    const QString kept = gItemValuationPrice;
    gItemValuationPrice = QStringLiteral("Net Rate (Sale)");
    w = qobject_cast<frmTradingAccount *>(openFromMenu("mnuFinal(2)"));
    w->cmdOK->click();
    gItemValuationPrice = kept;
    // The history still holds the message of the first run, so the new one is at index 1.
    ASSERT_EQ(MsgBox::History().size(), 2u);
    EXPECT_TRUE(MsgBox::History()[1].text.contains("Net Rate (Sale)")) << MsgBox::History()[1].text.toStdString();
    // The window was closed and opened anew, and its list is empty before OK, so zero rows means
    // the stopped run added none.
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
}

TEST_F(FinalAccountsWindowTest, NoVoucherOpensOnTheYearsFirstDay)
{
    gCompanyDb.exec("DELETE FROM Voucher");
    auto *w = qobject_cast<frmProfitLoss *>(openFromMenu("mnuFinal(1)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2024");
    EXPECT_EQ(w->period->txtToDate->text(), "01-04-2024");
    // A print before OK stages no rows and still shows the preview.
    gCatalogDb.exec("INSERT INTO Printing (t1) VALUES ('left over')");
    w->cmdPrint->click();
    // The row planted above is gone as well: printing empties the table before it stages anything,
    // so an old report can't show up in a new preview.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
    EXPECT_TRUE(Windows::Find(QStringLiteral("frmPrint1")));
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(FinalAccountsWindowTest, ClosingStockValuesEnterMovesOnAndUpdateWrites)
{
    gCompanyDb.exec("DELETE FROM ClosingStock WHERE Month = 10");
    auto *w = qobject_cast<frmClosingStock *>(Windows::Show(QStringLiteral("frmClosingStock")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "CLOSING STOCK VALUES");
    EXPECT_EQ(w->txtApril->text(), "0");
    EXPECT_EQ(w->txtOctober->text(), "");  // no row
    // One step from the first month, one from the middle, and the last month of the financial
    // year, March, from which Enter goes to the Update button.
    const struct {
        QLineEdit *box;
        QWidget *next;
    } moves[] = {{w->txtApril, w->txtMay}, {w->txtSeptember, w->txtOctober}, {w->txtMarch, w->cmdUpdate}};
    for (const auto &m : moves) {
        m.box->setFocus();
        press(m.box, Qt::Key_Return);
        // focusWidget gives the child that would take the focus in this window even when the
        // window is not active, so the check holds offscreen, where hasFocus might not.
        EXPECT_EQ(w->focusWidget(), m.next) << m.box->objectName().toStdString();
    }
    w->txtApril->setText(QStringLiteral("7 500"));
    w->txtJune->setText(QStringLiteral("12,500"));
    w->txtJuly->setText(QStringLiteral("abc"));
    EXPECT_FALSE(w->cmdUpdate_Click());
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History()[0].text.contains("July"));
    // April holds a valid figure and comes before July, yet it is still 0 in the table: one bad
    // box keeps all the values from being written.
    EXPECT_EQ(gCompanyDb.scalar("SELECT ClosingStockValue FROM ClosingStock WHERE Month = 4").toDouble(), 0.0);
    w->txtJuly->clear();
    // July is now empty and October was never filled, so blank boxes are accepted. Spaces and
    // commas are dropped from the others: "7 500" is stored as 7500 and "12,500" as 12500.
    EXPECT_TRUE(w->cmdUpdate_Click());
    EXPECT_EQ(MsgBox::History().back().text, "Closing Stock Values Updated");
    EXPECT_EQ(gCompanyDb.scalar("SELECT ClosingStockValue FROM ClosingStock WHERE Month = 4").toDouble(), 7500.0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT ClosingStockValue FROM ClosingStock WHERE Month = 6").toDouble(), 12500.0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT ClosingStockValue FROM ClosingStock WHERE Month = 10").toDouble(), 0.0);
    EXPECT_EQ(w->txtApril->text(), "7 500");  // the boxes keep what was typed
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmClosingStock")));
}

}  // namespace final_accounts_window_test
