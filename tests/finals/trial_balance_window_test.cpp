// The trial balance window driven offscreen: the menu command and Ctrl+T on
// the home panel open it; OK in each mode and grouping shows and fills its
// view (a PNG of each); a mode button that is down does not reload; every
// load empties the three captions; Print by the selected mode; double-click
// and Enter on the rows of the grouped closing grid.

#include "trial_balance_fixture.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "app/frmCalender.h"
#include "books/frmLedger.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "finals/frmTrial.h"
#include "masters/MastersUi.h"
#include "masters/frmAccountsGroupDetails.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"
#include "support/PassTime.h"

namespace trial_balance_window_test {

using namespace trial_balance_fixture;

void settleTrial()
{
    PassTime(10);
}

class TrialWindow : public TrialBooks {
protected:
    void SetUp() override
    {
        TrialBooks::SetUp();
        if (HasFatalFailure())
            return;
        group(10, "Debtors");
        group(11, "Creditors");
        account(1, "Alpha", 10, 300, "D");
        account(2, "Beta", 11, 100, "C");
        line(1, QDate(2025, 6, 10), 50);
        line(2, QDate(2025, 6, 10), -50);
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate) VALUES (1, '2025-06-10')");
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        TrialBooks::TearDown();
    }
    frmTrial *open()
    {
        auto *w = qobject_cast<frmTrial *>(Windows::Show(QStringLiteral("frmTrial")));
        if (w)
            w->resize(1100, 640);
        return w;
    }
};

TEST_F(TrialWindow, MenuAndCtrlTOpenItAtItsStartingState)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnutrailbalnce"));
    settleTrial();
    auto *w = Windows::Find<frmTrial>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "TRIAL BALANCE");
    EXPECT_TRUE(w->cmdClosingTrial->isChecked());
    EXPECT_TRUE(w->chkGroups->isChecked());
    EXPECT_TRUE(w->chkHideZero->isChecked());
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->period->txtToDate->text(), "10-06-2025");  // the last voucher
    EXPECT_EQ(w->GridClosingGrouped->ItemCount(), 0);     // nothing loads at open
    Windows::Close(w);

    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->HandleKey(Qt::Key_T, Qt::ControlModifier));
    settleTrial();
    EXPECT_NE(Windows::Find("frmTrial"), nullptr);
}

TEST_F(TrialWindow, WithoutVouchersTheToDateStaysOnTheYearsFirstDay)
{
    gCompanyDb.exec("DELETE FROM Voucher");
    frmTrial *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->period->txtToDate->text(), "01-04-2025");
}

TEST_F(TrialWindow, OkShowsAndFillsTheViewOfEachModeAndGrouping)
{
    frmTrial *w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        QPushButton *frmTrial::*button;
        bool groups;
        const char *frame;
        const char *png;
    } cases[] = {
        {&frmTrial::cmdClosingTrial, true, "fraClosingGrouped", "frmTrial_closing_grouped"},
        {&frmTrial::cmdClosingTrial, false, "fraClosingAlphabetical", "frmTrial_closing_alphabetical"},
        {&frmTrial::cmdOpeningTrial, true, "fraOpeningGrouped", "frmTrial_opening_grouped"},
        {&frmTrial::cmdOpeningTrial, false, "fraOpeningAlphabetical", "frmTrial_opening_alphabetical"},
        {&frmTrial::cmdSummary, true, "fraSummary", "frmTrial_summary"},
        {&frmTrial::cmdConsolidated, true, "fraConsolidatedAlphabetical", "frmTrial_consolidated"},
    };
    for (const auto &c : cases) {
        (w->*c.button)->click();
        w->chkGroups->setChecked(c.groups);
        w->cmdOK->click();
        settleTrial();
        EXPECT_EQ(w->views->currentWidget()->objectName(), QString::fromLatin1(c.frame)) << c.png;
        SaveWindowPng(w, QString::fromLatin1(c.png));
    }
    EXPECT_EQ(w->GridClosingGrouped->ItemCount(), 8);  // two groups, their totals, the difference and a blank row
    EXPECT_EQ(w->txtTotalDr->text(), "350.00");
    EXPECT_EQ(w->txtTotalCr->text(), "350.00");
    EXPECT_EQ(w->GridOpeningAlphabetical->ItemCount(), 4);  // two accounts, the difference and a blank row
    EXPECT_EQ(w->lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->lvConsolidatedAlphabetical->topLevelItemCount(), 2);
    EXPECT_EQ(w->txtClDebit2->text(), "350");
    // Every load empties the three captions, whatever view it loads.
    w->cmdClosingTrial->click();
    EXPECT_EQ(w->lblDiffrence2->text(), "Difference in Op. Balances = 200.00 Cr.");
    w->cmdSummary->click();
    EXPECT_TRUE(w->lblDiffrence->text().isEmpty());
    EXPECT_TRUE(w->lblDiffrence1->text().isEmpty());
    EXPECT_TRUE(w->lblDiffrence2->text().isEmpty());
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(TrialWindow, EveryViewSettlesInTheShopsScreenSizes)
{
    // Enough accounts for the grids to need a scroll bar, which the column
    // fit must not chase round and round.
    for (int i = 0; i < 45; ++i) {
        account(100 + i, QStringLiteral("Party %1").arg(i, 2, 10, QLatin1Char('0')), i % 2 ? 10 : 11, 10 + i, i % 2 ? "D" : "C");
        line(100 + i, QDate(2025, 6, 10), i % 2 ? 5.0 : -5.0);
    }
    const struct {
        QPushButton *frmTrial::*button;
        bool groups;
        const char *png;
    } views[] = {
        {&frmTrial::cmdClosingTrial, true, "closing"},
        {&frmTrial::cmdOpeningTrial, true, "opening"},
        {&frmTrial::cmdSummary, true, "summary"},
        {&frmTrial::cmdConsolidated, true, "consolidated"},
        {&frmTrial::cmdClosingTrial, false, "closing_alphabetical"},
    };
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        QMdiArea area;
        area.resize(size);
        area.show();
        Windows::SetMdiArea(&area);
        auto *w = qobject_cast<frmTrial *>(Windows::Show(QStringLiteral("frmTrial")));
        ASSERT_NE(w, nullptr);
        for (const auto &v : views) {
            SCOPED_TRACE(v.png);
            QElapsedTimer t;
            t.start();
            (w->*v.button)->click();
            w->chkGroups->setChecked(v.groups);
            w->cmdOK->click();
            // Run to idle: a resize that keeps feeding itself never gets here.
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_LT(t.elapsed(), 10000);
            for (LynxGrid *g : w->findChildren<LynxGrid *>())
                if (g->isVisible())
                    EXPECT_FALSE(g->ScrollBarShown(0)) << g->objectName().toStdString();
            SaveWindowPng(&area, QStringLiteral("frmTrial_%1_%2").arg(QLatin1String(v.png)).arg(size.width()));
        }
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Windows::SetMdiArea(nullptr);
    }
}

TEST_F(TrialWindow, AModeButtonThatIsDownDoesNotReload)
{
    frmTrial *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdSummary->click();
    settleTrial();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 2);
    // The window follows every save, so a row added to the books no longer
    // tells whether the button read them again: a mark on a shown row does
    // (a reload makes the rows anew).
    w->lv1->topLevelItem(0)->setData(0, Qt::UserRole + 99, QStringLiteral("shown"));
    w->cmdSummary->click();
    settleTrial();
    EXPECT_TRUE(w->cmdSummary->isChecked());
    ASSERT_EQ(w->lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->lv1->topLevelItem(0)->data(0, Qt::UserRole + 99).toString(), QStringLiteral("shown"));
    account(3, "Gamma", 10, 5, "D");
    settleTrial();
    EXPECT_EQ(w->lv1->topLevelItemCount(), 3) << "the saved account shows without OK";
    w->cmdOK->click();
    EXPECT_EQ(w->lv1->topLevelItemCount(), 3);
}

TEST_F(TrialWindow, PrintGoesBySelectedModeAndHeadsWithTheLoadedPeriod)
{
    frmTrial *w = open();
    ASSERT_NE(w, nullptr);
    gCatalogDb.exec("DELETE FROM Printing");
    gCatalogDb.exec("INSERT INTO Printing (t1) VALUES ('kept')");
    w->cmdOpeningTrial->click();
    w->cmdPrint->click();
    w->cmdClosingTrial->click();
    w->chkGroups->setChecked(false);
    w->cmdPrint->click();
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 1);  // nothing printed
    EXPECT_EQ(Windows::Find("frmPrint1"), nullptr);

    w->cmdSummary->click();
    settleTrial();
    w->period->dtpToDate->setDate(QDate(2025, 9, 30));  // changed after the load
    w->cmdPrint->click();
    settleTrial();
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 2);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing").toString(),
              "TRIAL BALANCE SUMMARY FROM 01-04-2025 To 10-06-2025");
    QWidget *preview = Windows::Find("frmPrint1");
    ASSERT_NE(preview, nullptr);
    SaveWindowPng(preview, "frmTrial_summary_preview");
    Windows::Close(preview);

    w->cmdClosingTrial->click();  // loads the alphabetical view: "Show in Groups" is unticked
    w->chkGroups->setChecked(true);
    w->cmdOK->click();
    w->cmdPrint->click();
    settleTrial();
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);  // two accounts and the difference
    ASSERT_NE(Windows::Find("frmPrint1"), nullptr);
    SaveWindowPng(Windows::Find("frmPrint1"), "frmTrial_grouped_preview");
    Windows::Close("frmPrint1");
    w->cmdConsolidated->click();
    w->cmdPrint->click();
    settleTrial();
    ASSERT_NE(Windows::Find("frmPrint1"), nullptr);
    SaveWindowPng(Windows::Find("frmPrint1"), "frmTrial_consolidated_preview");
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

TEST_F(TrialWindow, DoubleClickAndEnterDrillFromGroupRowsOnly)
{
    frmTrial *w = open();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    LynxGrid *g = w->GridClosingGrouped;
    ASSERT_EQ(g->CellText(0, 4), "Group");
    ASSERT_EQ(g->CellText(0, 0), "Creditors");

    // A total row opens nothing.
    g->setRow(2);
    Q_EMIT g->DblClick();
    EXPECT_EQ(Windows::Find("frmAccountsGroupDetails"), nullptr);

    g->setRow(0);
    Q_EMIT g->DblClick();
    auto *details = Windows::Find<frmAccountsGroupDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->txtAccountsGroupID->text(), "11");
    EXPECT_EQ(details->txtAccountsGroupName->text(), "Creditors");
    EXPECT_EQ(details->lblHeader->text(), "Creditors");
    EXPECT_EQ(details->dtpToDate->date(), QDate(2025, 6, 10));
    Windows::Close(details);

    g->setRow(3);  // Debtors, by Enter
    g->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(g, &enter);
    details = Windows::Find<frmAccountsGroupDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->txtAccountsGroupID->text(), "10");

    // An account row opens its ledger for the period.
    g->setRow(4);
    ASSERT_EQ(g->CellText(4, 0), "Alpha");
    Q_EMIT g->DblClick();
    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->txtAccountID->text(), "1");
    EXPECT_EQ(ledger->lblHeader->text(), "LEDGER : Alpha");
    EXPECT_EQ(ledger->txtEntryType->text(), "N.A");
    SaveWindowPng(ledger, "frmTrial_ledger_drill");
    Windows::Close(ledger);

    // An account deleted since the load gives a message and opens no ledger.
    gCompanyDb.exec("DELETE FROM Account WHERE AccountID = 2");
    g->setRow(1);
    ASSERT_EQ(g->CellText(1, 0), "Beta");
    Q_EMIT g->DblClick();
    EXPECT_EQ(MsgBox::LastText(), "The account of this row is no longer in the books.");
    EXPECT_EQ(Windows::Find("frmLedger"), nullptr);
}

}  // namespace trial_balance_window_test
