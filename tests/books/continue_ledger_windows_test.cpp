/*
 * Drives the ledger windows as a user would, by clicking their controls, and checks the lists on
 * screen, the layout named in the preview and the rows left in the Printing table. The fixture
 * seeds one capital account, two parties in Pune and a single journal voucher, and all expected
 * counts and balances follow from these. Each window loads its list first and prints from it
 * afterwards, so several checks change an option or a date between the two steps. An empty message
 * box history at the end shows that no step raised a message.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "ContinueLedgerFixture.h"
#include "app/MDIForm1.h"
#include "books/CapitalLedgerData.h"
#include "books/frmAllLedger.h"
#include "books/frmCapitalLedger.h"
#include "books/frmContinueLedger.h"
#include "books/frmGroupLedger.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "printing/frmPrint1.h"
#include "ui/controls/period/PeriodPanel.h"

namespace continue_ledger_windows_test {

class ContinueLedgerWindows : public ContinueLedgerFixture {
protected:
    void SetUp() override
    {
        ContinueLedgerFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here before the books are written to.
        if (HasFatalFailure())
            return;
        group(1, "Capital Account");
        group(16, "Sundry Debtors");
        account(11, "Amit", 1000.0, "C", 1);
        // Read by the capital ledger as a percentage: 60 gives this account 600 of a result of
        // 1000.
        gCompanyDb.exec("UPDATE Account SET HalfYearlyDR = 60 WHERE AccountID = 11");
        account(101, "Asha Tailors", 250.0, "D", 16, "Pune");
        account(102, "Zero Party", 0.0, "D", 16, "Pune");
        line(1, 101, d(2025, 6, 10), 1200, "Sales", "coat");
        line(1, 11, d(2025, 6, 10), -1200, "Asha Tailors", "coat");
        // The ledger lines alone are not enough: the continuous ledger takes its closing date from
        // the latest voucher, 10 June.
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (1, '2025-06-10', 'Journal')");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        // Windows waiting on deleteLater are destroyed now, while the base fixture is still up,
        // instead of at some later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ContinueLedgerFixture::TearDown();
    }
    // Gives an empty string when no preview is open, so the checks on the layout name fail instead
    // of reading through a null pointer.
    static QString previewLabel()
    {
        auto *p = Windows::Find<frmPrint1>();
        return p ? p->lblRPTFileName->text() : QString();
    }
};

TEST_F(ContinueLedgerWindows, TheMenuOpensTheThreeLedgers)
{
    MDIForm1 main;
    main.show();
    main.MnuItemEnable();
    const struct {
        const char *item, *window, *caption;
    } cases[] = {{"mnuAB(12)", "frmContinueLedger", "LEDGER"},
                 {"mnuAB(17)", "frmAllLedger", "ALL LEDGER"},
                 {"mnuAB(18)", "frmGroupLedger", "GROUP LEDGER"}};
    for (const auto &c : cases) {
        EXPECT_TRUE(main.RunMenuCommand(c.item)) << c.item;
        QWidget *w = Windows::Find(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_EQ(w->windowTitle(), c.caption);
    }
    // The main window is a local, so the windows it opened are closed while it still exists.
    Windows::CloseAll();
}

TEST_F(ContinueLedgerWindows, ContinuousLedgerTicksAndPrintsTheListsKind)
{
    auto *w = Windows::Show<frmContinueLedger>();
    // The year's first day to the latest voucher.
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->period->txtToDate->text(), "10-06-2025");
    w->cmdGo->click();  // no option: nothing happens
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    w->opaccount->setChecked(true);
    w->chkSelectAll->setChecked(true);
    w->cmdGo->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(0), "Amit");
    EXPECT_TRUE(w->tickedIds().isEmpty());  // new rows come unticked
    // The box was already checked before the list was filled, so the first click unchecks it and
    // the second checks it again.
    w->chkSelectAll->click();                // clears
    w->chkSelectAll->click();                // ticks every row
    EXPECT_EQ(w->tickedIds(), (QList<qint64>{11, 101, 102}));
    // With today in December the June voucher counts: account 11 stands at 2200 Cr. and 101 at
    // 1450 Dr., while 102 is at zero and loses its tick.
    Clock::setNow(QDateTime(d(2025, 12, 1), QTime(9, 0)));
    w->chkRemove->click();
    Clock::setNow(QDateTime());
    EXPECT_EQ(w->tickedIds(), (QList<qint64>{11, 101}));
    SaveWindowPng(w, "frmContinueLedger");

    w->chkPrintNewPage->setChecked(true);
    // Switching the option without Go must not change what is printed; the kind of the loaded list
    // decides.
    w->opgroup->setChecked(true);  // the list still holds accounts
    w->cmdPrint->click();
    EXPECT_TRUE(previewLabel().startsWith("RPT File :"));
    EXPECT_TRUE(previewLabel().endsWith("Reports/LedgerContinous1.rpt")) << previewLabel().toStdString();
    // An opening and one line for each of the two ticked accounts.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 4);
    EXPECT_EQ(gCatalogDb.scalar("SELECT max(N1) FROM Printing").toInt(), 2);  // account rows are numbered
    SaveWindowPng(Windows::Find<frmPrint1>(), "frmPrint1_continue_ledger");

    w->chkPrintNewPage->setChecked(false);
    w->cmdGo->click();  // now the groups
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    w->chkSelectAll->click();
    w->chkSelectAll->click();
    w->cmdPrint->click();
    EXPECT_TRUE(previewLabel().endsWith("Reports/LedgerContinous.rpt"));
    // Two rows each for Amit and Asha Tailors and the bare opening of Zero Party. The count is 5,
    // not 9, because staging replaces the rows of the print before.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 5);
    EXPECT_EQ(gCatalogDb.scalar("SELECT max(N1) FROM Printing").toInt(), 0);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

TEST_F(ContinueLedgerWindows, AllAndGroupLedgersListAndPrint)
{
    auto *all = Windows::Show<frmAllLedger>();
    EXPECT_EQ(all->period->txtFromDate->text(), "01-04-2025");
    // Unlike the continuous ledger, this window opens on the whole financial year.
    EXPECT_EQ(all->period->txtToDate->text(), "31-03-2026");
    EXPECT_EQ(all->cboAccountName->itemText(0), "------ All Account ------");
    all->cmdOK->click();
    EXPECT_EQ(all->lvw1->topLevelItemCount(), 1 + 2 * 7);  // Amit and Asha with entries; Zero Party left out
    SaveWindowPng(all, "frmAllLedger");
    all->cmdPrint->click();
    EXPECT_TRUE(previewLabel().endsWith("Reports/AllLedger.rpt"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 4);

    auto *grp = Windows::Show<frmGroupLedger>();
    EXPECT_TRUE(grp->optGroup->isChecked());
    EXPECT_EQ(grp->cboAccountName->count(), 2);
    // Choosing the city option refills the combo box, here with the one city both parties share.
    grp->optCity->click();
    EXPECT_EQ(grp->cboAccountName->currentText(), "Pune");
    grp->cmdOK->click();
    // Zero Party is listed here even without entries, in one row fewer than the seven of Asha
    // Tailors; the all ledger above leaves it out.
    EXPECT_EQ(grp->lv1->topLevelItemCount(), 1 + 7 + 6);
    SaveWindowPng(grp, "frmGroupLedger");
    grp->cmdPrint->click();
    EXPECT_TRUE(previewLabel().endsWith("Reports/GroupLedger.rpt"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT t18 FROM Printing").toString(), "Pune");
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

TEST_F(ContinueLedgerWindows, CapitalLedgerLoadsOnTheBalanceSheetsHandOver)
{
    // What the balance sheet does: show, write its net result, call Lv1Load.
    QWidget *w = Windows::Show(QStringLiteral("frmCapitalLedger"));
    // The result has to be in the box before Lv1Load runs, because the partner's share is worked
    // out from it. A negative figure ends up on the credit side.
    ASSERT_TRUE(Windows::SetControlText(w, "txtGrossProfit", "-1000"));
    ASSERT_TRUE(Windows::Call(w, "Lv1Load"));
    // The window was opened by name and comes back as a plain QWidget; the cast relies on that
    // name standing for this class.
    auto *cap = static_cast<frmCapitalLedger *>(w);
    ASSERT_EQ(cap->Lv1->topLevelItemCount(), 4);
    EXPECT_EQ(cap->Lv1->topLevelItem(3)->text(CapitalLedgerData::Credit), "600.00");
    // Opening 1000, voucher 1200 and share 600, all credit.
    EXPECT_EQ(cap->txtBalance->text(), "2800.00 Cr.");
    EXPECT_EQ(cap->txtTotalCr->text(), "2800");
    // OK keeps the handed-over result for another period.
    cap->period->dtpToDate->setDate(d(2025, 5, 31));
    cap->cmdOK->click();
    EXPECT_EQ(cap->Lv1->topLevelItemCount(), 3);
    // Closing on 31 May drops the voucher of 10 June: 1000 + 600. Without the kept result it would
    // be 1000.
    EXPECT_EQ(cap->txtBalance->text(), "1600.00 Cr.");
    SaveWindowPng(cap, "frmCapitalLedger");
    cap->period->dtpToDate->setDate(d(2025, 6, 10));  // changed without OK
    EXPECT_EQ(cap->period->txtToDate->text(), "10-06-2025");  // the box keeps its text
    cap->cmdPrint->click();
    // The print states the period the list was last loaded for, not the date now in the box.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing").toString(), "01-04-2025 To 31-05-2025");
    EXPECT_TRUE(previewLabel().endsWith("Reports/CapitalLedger.rpt"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 2);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

}  // namespace continue_ledger_windows_test
