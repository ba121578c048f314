// The log book driven from the main window: Ctrl+L opens it on the ledger
// view; each view shown and loaded, OK, Print, F1 and the last-year box over
// a previous year's file; the login years never move. Pictures of the nine
// frames.
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include "LogBookFixture.h"
#include "app/MDIForm1.h"
#include "books/frmLogBook.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "ui/controls/period/PeriodPanel.h"

namespace log_book_window_test {

// sendEvent delivers straight to the widget before it returns, whether or not the widget has
// focus, so the caller can check the effect at once. It does not take ownership, which is why the
// event can live on the stack.
void Key(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Adds a Cash account to both years so that they join up: 100 + 50 closes the old file on 150, the
// opening stored for this year.
class LogBookWindow : public LogBookBooks {
protected:
    void SetUp() override
    {
        LogBookBooks::SetUp();
        // A fatal failure in the base set-up only returns from there; without this check the code
        // below would run on books that were not made.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec("UPDATE Options SET OT15 = 'Show Last Voucher Date'");
        m_prevFolder = MakePreviousYear();
        const qint64 old = AddAccount(prev(), "Cash", 100.0, "D");
        Post(prev(), 1, old, "2025-03-20", "D", 50.0, "Quick Receipt", "Ravi");
        // Closed before a window opens the same file on its own connection.
        prev().close();
        gPrevYearPath = m_prevFolder;
        const qint64 cash = AddAccount(gCompanyDb, "Cash", 150.0, "D");
        const qint64 ravi = AddAccount(gCompanyDb, "Ravi", 0.0, "D");
        Post(gCompanyDb, 5, cash, "2025-04-10", "D", 200.0, "Sale", "Ravi", "bill 5");
        Post(gCompanyDb, 5, ravi, "2025-04-10", "C", 200.0, "Sale", "Cash");
        Post(gCompanyDb, 6, cash, "2025-05-02", "C", 70.0, "Payment", "Rent");
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, PaymentTerms, TotalAmount, PartyName) "
                        "VALUES (5, '2025-04-10', 'Sale', 'Credit', 200, 'Cash'), (6, '2025-05-02', 'Payment', '', 70, 'Rent')");
    }
    void TearDown() override
    {
        // Windows are closed first, before the base class takes down the books they read; the path
        // is cleared so that no later test finds a previous year.
        Windows::CloseAll();
        gPrevYearPath.clear();
        LogBookBooks::TearDown();
    }
    QString m_prevFolder;
};

TEST_F(LogBookWindow, ViewsOkPrintAndTheLastYearBox)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuLogBook"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    menu->trigger();
    auto *w = Windows::Find<frmLogBook>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("LOG BOOK"));

    // The opening state: the ledger down and shown, nothing loaded, every
    // view offered.
    EXPECT_TRUE(w->cmdLedger->isChecked());
    EXPECT_EQ(w->frames->currentWidget(), w->fraLedger);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_TRUE(w->cmdInterest->isEnabled());
    EXPECT_TRUE(w->cmdBillWiseLog->isEnabled());
    // isVisibleTo asks whether the box would show inside its window, apart from whether the window
    // itself is on the screen.
    EXPECT_TRUE(w->chkLastYear->isVisibleTo(w));
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Cash"));
    // This range takes in both Cash postings: 150 + 200 - 70 = 280.
    w->period->dtpFromDate->setDate(QDate(2025, 4, 1));
    w->period->dtpToDate->setDate(QDate(2025, 5, 31));

    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->txtOpBal->text(), QStringLiteral("150.00 Dr."));
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("280.00 Dr."));
    EXPECT_EQ(w->txtAccountID->text(), QStringLiteral("1"));
    SaveWindowPng(w, QStringLiteral("log_book_ledger"));

    // Immediate views load on their button; the others only show.
    const struct {
        QPushButton *button;
        QFrame *frame;
        QTreeWidget *list;
        // The row count after the view's button and before OK. The statement has 3 (the opening
        // line and two vouchers), the T ledger 1, since one debit and one credit share a line; 0
        // marks a view that waits for OK.
        int rowsAtOnce;
        const char *png;
    } views[] = {
        {w->cmdStatement, w->fraStatement, w->Lv2, 3, "log_book_statement"},
        {w->cmdTLedger, w->fraTLedger, w->lvTLedger, 1, "log_book_t_ledger"},
        {w->cmdHandyLedger, w->fraHandyLedger, w->Lv3, 2, "log_book_handy_ledger"},
        {w->cmdNutshell, w->fraNutshell, w->lv8, 3, "log_book_nutshell"},
        {w->cmdDailyBalance, w->fraDailyBalance, w->lv5, 0, "log_book_daily_balance"},
        {w->cmdMonthlySummary, w->fraMonthlySummary, w->Lv6, 0, "log_book_monthly_summary"},
    };
    for (const auto &v : views) {
        v.button->click();
        EXPECT_EQ(w->frames->currentWidget(), v.frame) << v.png;
        EXPECT_EQ(v.list->topLevelItemCount(), v.rowsAtOnce) << v.png;
        w->cmdOK->click();
        EXPECT_GT(v.list->topLevelItemCount(), 0) << v.png;
        SaveWindowPng(w, QString::fromLatin1(v.png));
    }
    // A line for 10 April and one for 2 May, then twelve months, then the nutshell's contact list.
    EXPECT_EQ(w->lv5->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv6->topLevelItemCount(), 12);
    EXPECT_EQ(w->lv14->topLevelItemCount(), 19);
    // These two are put on top directly; they are pictured but not loaded.
    for (QFrame *empty : {w->fraInterest, w->fraBillWiseLog}) {
        w->frames->setCurrentWidget(empty);
        SaveWindowPng(w, QStringLiteral("log_book_") + empty->objectName());
    }

    // Print: nothing for the daily balance and the nutshell; a preview for
    // the monthly summary.
    gCatalogDb.exec("DELETE FROM Printing");
    w->cmdDailyBalance->click();
    w->cmdPrint->click();
    w->cmdNutshell->click();
    w->cmdPrint->click();
    // The table was emptied above, so a zero count proves that both prints staged nothing; the
    // message history shows they gave no notice either.
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 0);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    w->cmdMonthlySummary->click();
    w->cmdPrint->click();
    // One row per month, without another click on OK.
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 12);
    EXPECT_NE(Windows::Find(QStringLiteral("frmPrint1")), nullptr);
    Windows::Close(QStringLiteral("frmPrint1"));

    // The statement reopens its voucher; the opening line opens nothing.
    qint64 opened = 0;
    // The loader registered below writes to a local variable by reference, so the saved one must
    // go back before that variable is gone. Only EXPECT checks lie between, and a failed one still
    // reaches the restore.
    const auto saved = VoucherOpeners::LoaderOf(QStringLiteral("Payment"));
    VoucherOpeners::RegisterLoader(QStringLiteral("Payment"), [&](qint64 id) { opened = id; });
    w->cmdStatement->click();
    w->Lv2->setCurrentItem(w->Lv2->topLevelItem(0));
    Key(w->Lv2, Qt::Key_Return);
    EXPECT_EQ(opened, 0);
    // Item 0 is the opening line and item 1 the sale; item 2 is the payment, voucher 6, the kind
    // whose loader was replaced.
    w->Lv2->setCurrentItem(w->Lv2->topLevelItem(2));
    Key(w->Lv2, Qt::Key_Return);
    EXPECT_EQ(opened, 6);
    VoucherOpeners::RegisterLoader(QStringLiteral("Payment"), saved);

    // The last-year box widens only this window's pickers; the login years
    // stay through ticking, unticking, activation and deactivation.
    w->cmdLedger->click();
    w->chkLastYear->click();
    EXPECT_EQ(w->period->dtpFromDate->minimumDate(), QDate(2024, 4, 1));
    EXPECT_EQ(w->startYear(), 2024);
    // Called directly, in the order of leaving the window and coming back; the widened range has
    // to survive both.
    w->Form_Deactivate();
    w->Form_Activate();
    EXPECT_EQ(w->period->dtpFromDate->minimumDate(), QDate(2024, 4, 1));
    EXPECT_EQ(gFYStartYear, QStringLiteral("2025"));
    EXPECT_EQ(gFYEndYear, QStringLiteral("2026"));
    // A typed day and month completes with the previous year's start year
    // here, while other windows keep completing with the login years.
    w->period->txtFromDate->setText(QStringLiteral("10-6"));
    Key(w->period->txtFromDate, Qt::Key_Return);
    EXPECT_EQ(w->period->dtpFromDate->date(), QDate(2024, 6, 10));
    EXPECT_EQ(w->period->txtFromDate->text(), QStringLiteral("10-06-2024"));
    EXPECT_EQ(gFYStartYear, QStringLiteral("2025"));
    w->period->dtpFromDate->setDate(QDate(2025, 3, 1));
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(1), QStringLiteral("Quick Receipt"));
    // The old file opens on 100 and its receipt adds 50; then + 200 - 70 gives the same 280 as
    // this year's books alone.
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("280.00 Dr."));
    SaveWindowPng(w, QStringLiteral("log_book_ledger_last_year"));
    w->chkLastYear->click();
    EXPECT_EQ(w->period->dtpFromDate->minimumDate(), QDate(2025, 4, 1));
    EXPECT_EQ(w->startYear(), 2025);
    w->Form_Deactivate();
    EXPECT_EQ(gFYStartYear, QStringLiteral("2025"));
    EXPECT_EQ(gFYEndYear, QStringLiteral("2026"));

    // F1 opens the account master on the account.
    Key(w->cboAccountName, Qt::Key_F1);
    QWidget *master = Windows::Find(QStringLiteral("frmAccounts"));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(Windows::ControlText(master, QStringLiteral("txtEntryFocus")), QStringLiteral("LOGBOOK"));
}

TEST_F(LogBookWindow, MissingPreviousYearFileIsToldAndTheBoxesHideWithoutAPath)
{
    // The path is set, so the box is offered, but no folder is there: the tick has to fail, keep
    // this year's date range and say why.
    gPrevYearPath = home() + QStringLiteral("/gone");
    auto *w = Windows::Show<frmLogBook>();
    w->chkLastYear->click();
    EXPECT_EQ(w->period->dtpFromDate->minimumDate(), QDate(2025, 4, 1));
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("previous year"))) << MsgBox::LastText().toStdString();
    Windows::Close(w);
    gPrevYearPath.clear();
    // A new window is opened, as the closed one was built while a path was set.
    w = Windows::Show<frmLogBook>();
    for (QCheckBox *b : {w->chkLastYear, w->chkLastYear2, w->chkLastYear3})
        EXPECT_FALSE(b->isVisibleTo(w));
}

}  // namespace log_book_window_test
