// The balance sheet window driven offscreen: the menu command opens it at
// its starting state; OK provisional and Final (a PNG of each); the Final
// box stored at once and put back when the write fails; each drill-down;
// the arrow keys; Print and Excel; Esc.

#include "balance_sheet_fixture.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "books/frmCapitalLedger.h"
#include "books/frmLedger.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "finals/frmBalanceSheet.h"
#include "masters/frmAccounts.h"
#include "masters/frmAccountsGroup.h"
#include "masters/frmAccountsGroupDetails.h"
#include "ui/controls/period/PeriodPanel.h"
#include "support/PassTime.h"

namespace balance_sheet_window_test {

using namespace balance_sheet_fixture;

// Called after clicks and key presses, so that work they leave to the event loop can run before
// the checks look at the windows.
void settleSheet()
{
    PassTime(10);
}

void pressSheetKey(QWidget *w, int key)
{
    // The event goes straight to the given widget, whether or not it has the focus, and no key
    // release follows. The widget is not used after that, since a key such as Esc can close the
    // window it belongs to.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    settleSheet();
}

class BalanceSheetWindow : public SheetBooks {
protected:
    void SetUp() override
    {
        SheetBooks::SetUp();
        // A fatal failure in the base set-up ends only that function, so it has to be asked for
        // here before the books are filled.
        if (HasFatalFailure())
            return;
        // Up to the last voucher, 20 July, cash is 10000 + 1000 - 500 = 10500, the bank 500 and
        // the closing stock 500: assets of 11500. Against that stand 10000 of capital and a profit
        // of 1000 + 500. The checks below rest on these figures.
        account(101, "Anil", 1, -6000);
        account(102, "Bina", 1, -4000);
        account(110, "Cash", 11, 10000);
        account(111, "Bank", 12, 0);
        account(120, "Commission", 27, 0);
        voucher(1, QDate(2025, 6, 10), 110, 120, 1000);
        voucher(2, QDate(2025, 7, 20), 111, 110, 500);
        gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = 500 WHERE Month = 7");
        // The message history is shared by the tests, so it starts empty here; later checks then
        // see their own messages alone.
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        // The windows go first, so that none is still open while the base class takes down its
        // part.
        Windows::CloseAll();
        SheetBooks::TearDown();
    }
    frmBalanceSheet *open()
    {
        // The cast gives null when no window of this class came back, so each test asserts the
        // result before using it.
        auto *w = qobject_cast<frmBalanceSheet *>(Windows::Show(QStringLiteral("frmBalanceSheet")));
        if (w)
            w->resize(1100, 640);
        return w;
    }
    // Compares the whole caption in column 1, including the five leading spaces of an account
    // line, and returns the first match or -1.
    static int rowOf(QTreeWidget *list, const QString &caption)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1) == caption)
                return i;
        return -1;
    }
    static void select(QTreeWidget *list, const QString &caption)
    {
        const int row = rowOf(list, caption);
        // A failed ASSERT leaves this function, not the test that called it; the list then keeps
        // its former current line.
        ASSERT_GE(row, 0) << caption.toStdString();
        list->setCurrentItem(list->topLevelItem(row));
    }
};

TEST_F(BalanceSheetWindow, MenuOpensItWithTheStoredFinalMarkAndEmptyLists)
{
    // The mark is stored before the window exists, so a ticked box proves that it was read from
    // the company row on opening.
    gCompanyDb.exec("UPDATE Company SET ON20 = 1");
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnuFinal(0)"));
    settleSheet();
    auto *w = Windows::Find<frmBalanceSheet>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "BALANCE SHEET");
    EXPECT_TRUE(w->chkFinalBalanceSheet->isChecked());
    EXPECT_TRUE(w->chkExpand->isChecked());
    EXPECT_FALSE(w->chkExpand->isEnabled());
    EXPECT_EQ(w->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->txtToDate->text(), "20-07-2025");  // the last voucher
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    // Until the first OK the list has this heading and no lines; drawing the sheet changes it to
    // "Liability".
    EXPECT_EQ(w->Lv1->headerItem()->text(1), "Name");
    EXPECT_FALSE(w->lblDifference->isVisible());
    EXPECT_EQ(w->methods().closing, "Manual");

    ASSERT_TRUE(frame.RunMenuCommand("mnuFinal(4)"));
    settleSheet();
    EXPECT_NE(Windows::Find("frmDepriciation"), nullptr);
}

TEST_F(BalanceSheetWindow, OkDrawsTheSheetProvisionalOrFinal)
{
    frmBalanceSheet *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    // The second click must rebuild the lists, not add to them.
    w->cmdOK->click();  // twice: the same five columns once
    settleSheet();
    for (QTreeWidget *l : {w->Lv1, w->Lv2}) {
        EXPECT_EQ(l->columnCount(), 5);
        EXPECT_TRUE(l->isColumnHidden(0));
        EXPECT_TRUE(l->isColumnHidden(4));
        EXPECT_EQ(l->headerItem()->text(3), "Amount");
    }
    EXPECT_EQ(w->Lv1->headerItem()->text(1), "Liability");
    EXPECT_EQ(w->Lv2->headerItem()->text(1), "Assets");
    // Profit 1000 commission plus 500 closing stock.
    EXPECT_GE(rowOf(w->Lv1, "Net Profit for the Period"), 0);
    EXPECT_EQ(w->Lv1->topLevelItem(rowOf(w->Lv1, "Net Profit for the Period"))->text(3), "1500.00");
    EXPECT_EQ(w->Lv2->topLevelItem(rowOf(w->Lv2, "Closing Stock"))->text(3), "500.00");
    EXPECT_EQ(w->txtLiabilitiesTotal->text(), "11500.00");
    EXPECT_EQ(w->txtAssetsTotal->text(), "11500.00");
    EXPECT_EQ(w->txtNetProfit->text(), "-1500");
    EXPECT_EQ(w->Lv1->topLevelItem(0)->foreground(1).color(), QColor(128, 0, 0));
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, "frmBalanceSheet_provisional");

    // The Final box is stored at once; the lists change at the next OK.
    w->chkFinalBalanceSheet->click();
    // The store comes from the click alone, with no OK in between. The net profit line is still
    // there, because the lists keep the layout they were last drawn with.
    EXPECT_EQ(gCompanyDb.scalar("SELECT ON20 FROM Company").toInt(), 1);
    EXPECT_GE(rowOf(w->Lv1, "Net Profit for the Period"), 0);
    w->cmdOK->click();
    settleSheet();
    EXPECT_LT(rowOf(w->Lv1, "Net Profit for the Period"), 0);
    // The capital is now 10000 + 1500 = 11500, and Anil has 6000 plus half of the profit, 6750.
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(3), "11500.00");
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(2), "6750.00");
    EXPECT_EQ(w->txtNetProfit->text(), "-1500");
    SaveWindowPng(w, "frmBalanceSheet_final");
    w->chkFinalBalanceSheet->click();
    EXPECT_EQ(gCompanyDb.scalar("SELECT ON20 FROM Company").toInt(), 0);

    // Openings out of agreement show the label.
    gCompanyDb.exec("UPDATE Account SET OpBal = 9000, OpBal1 = 9000 WHERE AccountID = 110");
    w->cmdOK->click();
    // isHidden() looks at the label's own state, whether or not its window is on screen.
    EXPECT_FALSE(w->lblDifference->isHidden());
    EXPECT_EQ(w->lblDifference->text(), "Diff. In Op. Bal : 1000.00");
}

TEST_F(BalanceSheetWindow, AFailedWriteOfTheFinalMarkPutsTheBoxBack)
{
    frmBalanceSheet *w = open();
    ASSERT_NE(w, nullptr);
    // The trigger makes any update of the company row fail, which is what storing the mark has to
    // do.
    gCompanyDb.exec("CREATE TRIGGER balance_sheet_window_test_fail BEFORE UPDATE ON Company "
                    "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    w->chkFinalBalanceSheet->click();
    EXPECT_FALSE(w->chkFinalBalanceSheet->isChecked());
    // Exactly one message: putting the box back must not try to store the mark again, as that
    // would fail too and bring a second one.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History().back().text.startsWith("Error "));
    gCompanyDb.exec("DROP TRIGGER balance_sheet_window_test_fail");
}

TEST_F(BalanceSheetWindow, LinesOpenTheirLedgerGroupCapitalLedgerOrMaster)
{
    frmBalanceSheet *w = open();
    ASSERT_NE(w, nullptr);
    w->show();
    w->cmdOK->click();
    settleSheet();

    // An account line of the assets: its ledger for the sheet's period.
    select(w->Lv2, "     Cash");
    emit w->Lv2->itemDoubleClicked(w->Lv2->currentItem(), 1);
    settleSheet();
    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->lblHeader->text(), "LEDGER : Cash");
    EXPECT_EQ(ledger->lblGroupName->text(), "Cash-in-hand");
    EXPECT_EQ(ledger->txtEntryType->text(), "N.A");
    EXPECT_EQ(ledger->lblDate->text(), "01-04-2025 To : 20-07-2025");
    Windows::Close(ledger);

    // A group line: the group window as on the To date, its list focused.
    select(w->Lv2, "Bank Accounts");
    pressSheetKey(w->Lv2, Qt::Key_Return);
    auto *group = Windows::Find<frmAccountsGroupDetails>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->lblHeader->text(), "Bank Accounts");
    EXPECT_EQ(group->txtAccountsGroupID->text(), "12");
    Windows::Close(group);

    // The capital group: the capital ledger with the profit, debit positive.
    select(w->Lv1, "Capital Account");
    pressSheetKey(w->Lv1, Qt::Key_Return);
    auto *capital = Windows::Find<frmCapitalLedger>();
    ASSERT_NE(capital, nullptr);
    // The capital ledger receives the result with the books' sign, so the profit of 1500 arrives
    // as a negative figure.
    EXPECT_EQ(capital->txtGrossProfit->text(), "-1500");
    EXPECT_GT(capital->Lv1->topLevelItemCount(), 0);
    Windows::Close(capital);

    // Computed lines open nothing.
    const int before = int(Windows::Loaded().size());
    select(w->Lv2, "Closing Stock");
    emit w->Lv2->itemDoubleClicked(w->Lv2->currentItem(), 1);
    pressSheetKey(w->Lv2, Qt::Key_F1);
    select(w->Lv1, "Net Profit for the Period");
    pressSheetKey(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(int(Windows::Loaded().size()), before);

    // F1: the masters for modification; on the capital group its group master.
    select(w->Lv1, "     Anil");
    pressSheetKey(w->Lv1, Qt::Key_F1);
    auto *master = Windows::Find<frmAccounts>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->txtAccountName->text(), "Anil");
    // The caption "&Update" shows that the master stands on the existing record and is not waiting
    // for a new one.
    EXPECT_EQ(master->cmdAdd->text(), "&Update");
    select(w->Lv1, "Capital Account");
    pressSheetKey(w->Lv1, Qt::Key_F1);
    auto *groupMaster = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(groupMaster, nullptr);
    EXPECT_EQ(groupMaster->cmdAdd->text(), "&Update");
    // Enter on this same line opened the capital ledger above; that window was closed, so finding
    // none now shows that F1 took the other way.
    EXPECT_EQ(Windows::Find<frmCapitalLedger>(), nullptr);
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(BalanceSheetWindow, ArrowsMoveBetweenTheListsAndEscCloses)
{
    frmBalanceSheet *w = open();
    ASSERT_NE(w, nullptr);
    w->show();
    // A widget has the focus only in the active window, so the hasFocus() checks need this.
    w->activateWindow();
    w->cmdOK->click();
    w->Lv1->setFocus();
    pressSheetKey(w->Lv1, Qt::Key_Right);
    EXPECT_TRUE(w->Lv2->hasFocus());
    // There is no list further right, so the focus stays and does not wrap round.
    pressSheetKey(w->Lv2, Qt::Key_Right);
    EXPECT_TRUE(w->Lv2->hasFocus());
    pressSheetKey(w->Lv2, Qt::Key_Left);
    EXPECT_TRUE(w->Lv1->hasFocus());
    pressSheetKey(w->chkFinalBalanceSheet, Qt::Key_Return);
    EXPECT_TRUE(w->txtFromDate->hasFocus());
    pressSheetKey(w->txtFromDate, Qt::Key_Escape);
    EXPECT_EQ(Windows::Find("frmBalanceSheet"), nullptr);
}

TEST_F(BalanceSheetWindow, PrintAndWorkbookTakeTheSheetAsDrawn)
{
    frmBalanceSheet *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    settleSheet();
    // The new date is not confirmed with OK. The print title must still say 20-07-2025, the date
    // the lists were drawn for, or the heading would not fit the figures beneath it.
    w->dtpToDate->setDate(QDate(2025, 9, 30));  // changed after the OK
    w->cmdPrint->click();
    settleSheet();
    // The staging pairs the two lists row by row, so the longer one sets the number of rows.
    const int rows = std::max(w->Lv1->topLevelItemCount(), w->Lv2->topLevelItemCount());
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), rows);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing").toString(), "BALANCE SHEET AS ON :- 20-07-2025");
    QWidget *preview = Windows::Find("frmPrint1");
    ASSERT_NE(preview, nullptr);
    SaveWindowPng(preview, "frmBalanceSheet_preview");
    Windows::Close(preview);

    // The history of opened files is shared as well; clearing it makes the count of one below
    // belong to this click.
    UrlOpener::History().clear();
    w->cmdExcel->click();
    ASSERT_FALSE(w->lastWorkbook().isEmpty());
    EXPECT_TRUE(QFile::exists(w->lastWorkbook()));
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History().back(), w->lastWorkbook());
    EXPECT_TRUE(MsgBox::History().empty());
}

}  // namespace balance_sheet_window_test
