// The three ledger windows driven as a user drives them: from the main
// window's Reports menu through the list's search and period panel into the
// ledger, its keys (F2, F9, F8, Alt+P, Alt+E, Enter, double-click, Ctrl+C),
// and the monthly summary.
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "books/frmLedger.h"
#include "books/frmLedgerList.h"
#include "books/frmMonthlySummary.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "ledger_fixture.h"
#include "masters/AddressBook.h"
#include "masters/frmAccounts.h"
#include "printing/frmPrint1.h"
#include "support/ScreenFit.h"

namespace ledger_windows_test {

void key(QWidget *w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    for (QChar c : text)
        key(box, c.unicode(), Qt::NoModifier, QString(c));
    key(box, Qt::Key_Return);
}

class LedgerWindowsTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('Test Tailors')"));
        account(5007, QStringLiteral("Ravi Tailors"), 1500.0, "D", QStringLiteral("Pune"));
        account(5008, QStringLiteral("Rakesh Kumar"), 0.0, "C");
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET TDSCategoryName = '31-03-2025' WHERE AccountID = 5007"));
        line(11, 5007, QDate(2025, 5, 2), "C", 500, 0, "Receipt", "Cash", QStringLiteral("May rent"));
        line(12, 5007, QDate(2025, 6, 3), "D", 120, 0, "Journal", "Rakesh Kumar");
        line(13, 5007, QDate(2025, 6, 4), "D", 80, 1, "Journal", "Rakesh Kumar");
        gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, ItemName, Qty, SelectedPrice, SubTotal) "
                                       "VALUES (11, 'Silk', 1, 500, 500)"));
        main = std::make_unique<MDIForm1>();
        main->show();
        main->MnuItemEnable();
    }
    void TearDown() override
    {
        // The loaders a test stood in for are put back.
        for (auto it = savedLoaders.cbegin(); it != savedLoaders.cend(); ++it)
            VoucherOpeners::RegisterLoader(it.key(), it.value());
        Windows::CloseAll();
        main.reset();
        LedgerFixture::TearDown();
    }
    // Replaces the loader of a key for this test (an empty one removes it).
    void standIn(const QString &key, VoucherOpeners::Loader loader)
    {
        if (!savedLoaders.contains(key))
            savedLoaders.insert(key, VoucherOpeners::LoaderOf(key));
        VoucherOpeners::RegisterLoader(key, std::move(loader));
    }
    std::unique_ptr<MDIForm1> main;
    QHash<QString, VoucherOpeners::Loader> savedLoaders;
};

TEST_F(LedgerWindowsTest, FromTheMenuThroughTheListIntoTheLedger)
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuLedger")));
    auto *list = Windows::Find<frmLedgerList>();
    ASSERT_NE(list, nullptr);
    const int all = list->RowCount();
    EXPECT_EQ(list->lblHeader->text(), QStringLiteral("LIST OF ALL ACCOUNTS (%1)").arg(all));
    EXPECT_EQ(list->txtFromDate->text(), QStringLiteral("01-04-2025"));
    SaveWindowPng(list, QStringLiteral("frmLedgerList"));

    // Search: the list follows every keystroke; Esc hides the frame and keeps the filter.
    list->cmdSearch->click();
    EXPECT_TRUE(list->fraSearch->isVisible());
    list->txtSearch1->setText(QStringLiteral("ra"));
    EXPECT_EQ(list->RowCount(), 2);
    SaveWindowPng(list, QStringLiteral("frmLedgerList_search"));
    key(list->txtSearch1, Qt::Key_Escape);
    EXPECT_FALSE(list->fraSearch->isVisible());
    EXPECT_NE(Windows::Find<frmLedgerList>(), nullptr);
    EXPECT_EQ(list->RowCount(), 2);
    // Type-ahead in the list: a letter narrows, a digit does nothing, Backspace clears.
    key(list->Lv1, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    EXPECT_EQ(list->txtSearch1->text(), QStringLiteral("rav"));
    EXPECT_EQ(list->RowCount(), 1);
    key(list->Lv1, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(list->txtSearch1->text(), QStringLiteral("rav"));
    key(list->Lv1, Qt::Key_Backspace);
    EXPECT_EQ(list->RowCount(), all);
    list->txtSearch1->setText(QStringLiteral("ravi"));
    ASSERT_EQ(list->RowCount(), 1);

    // Enter on the row asks for the period; Enter in both boxes reaches OK.
    list->SelectRow(0);
    EXPECT_EQ(list->lblAccountName->text(), QStringLiteral("Ravi Tailors"));
    EXPECT_EQ(list->lblTotalDebit->text(), QStringLiteral("120.00"));
    key(list->Lv1, Qt::Key_Return);
    EXPECT_TRUE(list->fraDateRange->isVisible());
    EXPECT_EQ(list->lblName->text(), QStringLiteral("Ravi Tailors"));
    typeInto(list->txtFromDate, QStringLiteral("1-5"));
    typeInto(list->txtToDate, QStringLiteral("30-06-2025"));
    EXPECT_EQ(QApplication::focusWidget(), list->cmdOK1);
    SaveWindowPng(list, QStringLiteral("frmLedgerList_period"));
    list->cmdOK1->click();
    EXPECT_FALSE(list->fraDateRange->isVisible());

    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->lblHeader->text(), QStringLiteral("LEDGER : Ravi Tailors"));
    EXPECT_EQ(ledger->txtTranType->text(), QStringLiteral("LEDGER"));
    EXPECT_EQ(ledger->lblDate->text(), QStringLiteral("01-05-2025 To : 30-06-2025"));
    EXPECT_EQ(ledger->lblAuditDt->text(), QStringLiteral("31-03-2025"));
    ASSERT_EQ(ledger->LineCount(), 3);  // opening, receipt, main-books journal
    EXPECT_EQ(ledger->lblBalance->text(), QStringLiteral("1120.00 Dr."));
    EXPECT_EQ(ledger->HeadingText(LedgerView::Debit), QStringLiteral("Debit (2)"));
    EXPECT_EQ(ledger->lblTotalEntires->text(), QStringLiteral("1  \\  3"));
    SaveWindowPng(ledger, QStringLiteral("frmLedger"));

    // F2: the period panel, a new period, OK.
    key(ledger->Lv1, Qt::Key_F2);
    EXPECT_TRUE(ledger->fraDateRange->isVisible());
    EXPECT_EQ(ledger->lblName->text(), QStringLiteral("Ravi Tailors"));
    typeInto(ledger->txtFromDate, QStringLiteral("1-6"));
    typeInto(ledger->txtToDate, QStringLiteral("30-06-2025"));
    EXPECT_EQ(QApplication::focusWidget(), ledger->cmdOK1);
    SaveWindowPng(ledger, QStringLiteral("frmLedger_period"));
    ledger->cmdOK1->click();
    EXPECT_FALSE(ledger->fraDateRange->isVisible());
    EXPECT_EQ(ledger->lblDate->text(), QStringLiteral("01-06-2025 To : 30-06-2025"));
    EXPECT_EQ(ledger->LineText(0, LedgerView::RunningBalance), QStringLiteral("1000.00 Dr."));

    // F9 changes the header only; OK applies the view.
    key(ledger->Lv1, Qt::Key_F9);
    EXPECT_EQ(ledger->lblHeader->text(), QStringLiteral("MY LEDGER : Ravi Tailors"));
    EXPECT_EQ(ledger->LineCount(), 2);
    ledger->cmdOK2->click();
    ASSERT_EQ(ledger->LineCount(), 2);
    EXPECT_EQ(ledger->LineText(1, LedgerView::Id), QStringLiteral("13"));

    // Alt+P prints what the load showed.
    EXPECT_EQ(ledger->cmdPrint->shortcut(), QKeySequence(Qt::ALT | Qt::Key_P));
    key(ledger->Lv1, Qt::Key_F9);  // header now FULL, list still MY
    ledger->cmdPrint->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr);
    {
        // The two lines of the load, handed straight to the preview.
        QStringList texts;
        for (const Report::PaintOp &op : preview->document()->pages[0].ops)
            texts << op.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("Account of Ravi Tailors    From  01-06-2025 To : 30-06-2025")));
        EXPECT_EQ(texts.count(QStringLiteral("Opening Balance")), 1);
        EXPECT_EQ(preview->pageCount(), 1);
    }
    EXPECT_TRUE(preview->lblRPTFileName->text().endsWith(QStringLiteral("Reports/Ledger.rpt"))) << preview->lblRPTFileName->text().toStdString();
    Windows::Close(preview);

    // Alt+E writes the workbook headed with the view the list was loaded in.
    key(ledger->Lv1, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QFile::exists(ledger->LastWorkbook()));
    EXPECT_TRUE(UrlOpener::History().back() == ledger->LastWorkbook());

    // F8: the monthly summary of the account, the ledger unchanged.
    key(ledger->Lv1, Qt::Key_F8);
    auto *summary = Windows::Find<frmMonthlySummary>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->cboSearch->currentText(), QStringLiteral("Ravi Tailors"));
    ASSERT_EQ(summary->Lv1->topLevelItemCount(), 12);
    EXPECT_EQ(summary->txtOpBal->text(), QStringLiteral("1500.00 Dr."));
    EXPECT_EQ(summary->txtTotalDr->text(), QStringLiteral("200.00"));
    EXPECT_EQ(summary->txtBalance->text(), QStringLiteral("1200.00 Dr."));
    EXPECT_EQ(ledger->LineCount(), 2);
    SaveWindowPng(summary, QStringLiteral("frmMonthlySummary"));
}

// The list entered by Tab shows its current row marked (the first after a
// reload let the current row go), and Down moves on to the next row, as a
// list does, also after a search reloaded the list.
// The list's "Closing Bal." and the panel's "Balance Amt" of an account with
// lines in both books are one figure, the main books' (the books the ledger
// opens on and the panel's totals sum), whatever the stored balance a save
// of either books last left.
TEST_F(LedgerWindowsTest, TheListAndItsPanelShowOneBalanceOfAnAccount)
{
    // As the saves leave it: the opening and the lines of both books.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = 1500, Amount1 = 1200 WHERE AccountID = 5007"));
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuLedger")));
    auto *list = Windows::Find<frmLedgerList>();
    ASSERT_NE(list, nullptr);
    list->txtSearch1->setText(QStringLiteral("ravi"));
    ASSERT_EQ(list->RowCount(), 1);
    list->SelectRow(0);
    EXPECT_EQ(list->lblTotalDebit->text(), QStringLiteral("120.00"));
    EXPECT_EQ(list->lblTotalCredit->text(), QStringLiteral("500.00"));
    EXPECT_EQ(list->lblBalanceAmt->text(), QStringLiteral("1120.00 Dr."));
    EXPECT_EQ(list->RowText(0, 5), list->lblBalanceAmt->text());
    SaveWindowPng(list, QStringLiteral("frmLedgerList_one_balance"));
}

TEST_F(LedgerWindowsTest, TheListEnteredByTabMarksItsRowAndDownMovesOn)
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuLedger")));
    auto *list = Windows::Find<frmLedgerList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->RowCount(), 3);
    QWidget *top = list->window();
    top->show();
    QApplication::setActiveWindow(top);
    for (const bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "after a reload" : "as opened");
        list->cmdClose->setFocus();
        QApplication::processEvents();
        if (reloaded) {
            list->SelectRow(2);
            list->txtSearch1->setText(QStringLiteral("r"));  // the list is read again
            list->txtSearch1->setText(QString());
        }
        list->Lv1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(list->Lv1->hasFocus());
        EXPECT_EQ(list->CurrentRow(), 0);
        EXPECT_TRUE(list->Lv1->selectionModel()->isRowSelected(0, QModelIndex()));
        QTest::keyClick(list->Lv1, Qt::Key_Down);
        EXPECT_EQ(list->CurrentRow(), 1);
        EXPECT_TRUE(list->Lv1->selectionModel()->isRowSelected(1, QModelIndex()));
        EXPECT_EQ(list->lblAccountName->text(), list->RowText(1, 1));
    }
    SaveWindowPng(list, QStringLiteral("frmLedgerList_down_after_tab"));
}

TEST_F(LedgerWindowsTest, LinesOpenTheirVouchersAndJournalsCopy)
{
    QList<qint64> opened, copied;
    standIn(QStringLiteral("Journal"), [&](qint64 id) { opened << id; });
    standIn(QStringLiteral("Receipt"), [&](qint64 id) { opened << id; });
    standIn(QStringLiteral("Copy Journal"), {});
    QWidget *w = LedgerWindow::OpenLedger(5007, QDate(2025, 4, 1), QDate(2026, 3, 31), QStringLiteral("N.A"),
                                          QStringLiteral("FULL LEDGER"));
    auto *ledger = qobject_cast<frmLedger *>(w);
    ASSERT_NE(ledger, nullptr);
    ledger->chkItemDetail->setChecked(true);
    ledger->cmdOK2->click();
    ASSERT_EQ(ledger->LineCount(), 5);  // opening, receipt, its item, two journals
    EXPECT_EQ(ledger->lblHeader->text(), QStringLiteral("FULL LEDGER : Ravi Tailors"));

    // The opening line opens nothing, by Enter or by double-click.
    ledger->SelectLine(0);
    key(ledger->Lv1, Qt::Key_Return);
    Q_EMIT ledger->Lv1->doubleClicked(ledger->Lv1->model()->index(0, 1));
    EXPECT_TRUE(opened.isEmpty());
    // An item line opens its voucher.
    ledger->SelectLine(2);
    key(ledger->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, (QList<qint64>{11}));

    // Ctrl+C: off until the payment window's loader is there; then only a journal copies.
    ledger->SelectLine(3);
    key(ledger->Lv1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(copied.isEmpty());
    standIn(QStringLiteral("Copy Journal"), [&](qint64 id) { copied << id; });
    key(ledger->Lv1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied, (QList<qint64>{12}));
    EXPECT_EQ(gOpenRecordID, 12);
    ledger->SelectLine(1);  // a receipt
    key(ledger->Lv1, Qt::Key_C, Qt::ControlModifier);
    ledger->SelectLine(0);  // the opening line
    key(ledger->Lv1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied.size(), 1);
}

// With the payment window installed, Ctrl+C on a journal line opens a new
// journal copied from it.
TEST_F(LedgerWindowsTest, CtrlCCopiesAJournalIntoANewVoucher)
{
    ASSERT_TRUE(VoucherOpeners::HasLoader(QStringLiteral("Copy Journal")));
    auto *ledger = qobject_cast<frmLedger *>(LedgerWindow::OpenLedger(5007, QDate(2025, 4, 1), QDate(2026, 3, 31)));
    ASSERT_NE(ledger, nullptr);
    ASSERT_EQ(ledger->LineText(2, LedgerView::Id), QStringLiteral("12"));
    ledger->SelectLine(2);
    key(ledger->Lv1, Qt::Key_C, Qt::ControlModifier);
    QWidget *payment = Windows::Find(QStringLiteral("frmPayment"));
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(Windows::ControlText(payment, QStringLiteral("cmdSave")), QStringLiteral("&Save"));
    EXPECT_EQ(Windows::ControlText(payment, QStringLiteral("txtVchNo")), QStringLiteral("14"));
    SaveWindowPng(payment, QStringLiteral("frmLedger_copied_journal"));
}

TEST_F(LedgerWindowsTest, SelectingALineShowsItsDetailsAndPosition)
{
    for (int i = 0; i < 119; ++i)
        line(100 + i, 5008, QDate(2025, 4, 1).addDays(i), i % 2 ? "D" : "C", 10 + i, 0, "Journal",
             QStringLiteral("Party %1").arg(i), QStringLiteral("note %1").arg(i));
    auto *ledger = qobject_cast<frmLedger *>(LedgerWindow::OpenLedger(5008, QDate(2025, 4, 1), QDate(2026, 3, 31)));
    ASSERT_NE(ledger, nullptr);
    ASSERT_EQ(ledger->LineCount(), 120);
    ledger->SelectLine(4);
    EXPECT_EQ(ledger->lblTotalEntires->text(), QStringLiteral("5  \\  120"));
    EXPECT_EQ(ledger->lblOppositeAccountName->text(), QStringLiteral("Party 3"));
    EXPECT_EQ(ledger->lblNarration->text(), QStringLiteral("note 3"));
    // F9 on a window whose view box is empty does nothing.
    EXPECT_EQ(ledger->txtTranType->text(), QString());
    key(ledger->Lv1, Qt::Key_F9);
    EXPECT_EQ(ledger->lblHeader->text(), QStringLiteral("LEDGER : Rakesh Kumar"));
    // Esc with the period panel shown closes the window.
    key(ledger->Lv1, Qt::Key_F2);
    key(ledger->txtFromDate, Qt::Key_Escape);
    EXPECT_EQ(Windows::Find<frmLedger>(), nullptr);
}

TEST_F(LedgerWindowsTest, MonthlySummaryFromTheMenu)
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuMonthlySummary")));
    auto *w = Windows::Find<frmMonthlySummary>();
    ASSERT_NE(w, nullptr);
    // The alphabetically first name, nothing computed yet.
    EXPECT_EQ(w->cboSearch->currentIndex(), 0);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->txtOpBal->text(), QString());
    key(w->cboSearch, Qt::Key_Return);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    w->cboSearch->setCurrentText(QStringLiteral("Ravi Tailors"));
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 12);
    EXPECT_EQ(w->txtTotalCr->text(), QStringLiteral("500.00"));
    // A name chosen after OK does not head the earlier account's rows.
    w->cboSearch->setCurrentText(QStringLiteral("Rakesh Kumar"));
    w->cmdPrint->click();
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 12);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T16 FROM Printing WHERE N1 = 12")).toString(),
              QStringLiteral("MONTHLY SUMMARY OF : Ravi Tailors"));
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->lblRPTFileName->text().endsWith(QStringLiteral("Reports/AccountMonthlySummary.rpt")));
    Windows::CloseAll();
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuMonthlySummary")));
    w = Windows::Find<frmMonthlySummary>();
    key(w->Lv1, Qt::Key_Escape);
    EXPECT_EQ(Windows::Find<frmMonthlySummary>(), nullptr);
}

TEST_F(LedgerWindowsTest, MastersRefreshRightsAndTheHandOverByName)
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuLedger")));
    auto *list = Windows::Find<frmLedgerList>();
    list->txtSearch1->setText(QStringLiteral("Ravi"));
    ASSERT_EQ(list->RowCount(), 1);
    // The list reads the main books, not the stored balance no refresh has
    // written yet.
    EXPECT_EQ(list->RowText(0, 5), QStringLiteral("1120.00 Dr."));

    // Refresh Balance stores the main-books balance and says so.
    Clock::setNow(QDateTime(QDate(2025, 6, 3), QTime(10, 0)));
    list->cmdRefresh->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Master Balances Updated Scuessfully"));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 5007")).toDouble(), 1120.0);
    EXPECT_EQ(list->RowText(0, 5), QStringLiteral("1120.00 Dr."));
    Clock::setNow(QDateTime());

    // F1 on the row opens the account for change; F3 an empty master.
    list->SelectRow(0);
    key(list->Lv1, Qt::Key_F1);
    auto *master = Windows::Find<frmAccounts>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->txtAccountName->text(), QStringLiteral("Ravi Tailors"));
    Windows::Close(master);

    // The ledger's F1 finds the account by its name.
    LedgerWindow::OpenLedger(5008, QDate(2025, 4, 1), QDate(2026, 3, 31));
    key(Windows::Find<frmLedger>()->Lv1, Qt::Key_F1);
    master = Windows::Find<frmAccounts>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->txtAccountName->text(), QStringLiteral("Rakesh Kumar"));
    Windows::CloseAll();

    // Windows that write the hand-over boxes by name (the address book) still load.
    AddressBook::LedgerRequest r;
    r.accountId = 5007;
    r.accountName = QStringLiteral("Ravi Tailors");
    r.from = QDate(2025, 6, 1);
    r.to = QDate(2025, 6, 30);
    AddressBook::OpenLedger(r);
    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->dtpFromDate->date(), QDate(2025, 6, 1));
    EXPECT_EQ(ledger->LineCount(), 2);
    EXPECT_EQ(ledger->LineText(0, LedgerView::RunningBalance), QStringLiteral("1000.00 Dr."));
    Windows::CloseAll();

    // A position without rights opens none of the three.
    gUserPosition = QStringLiteral("CLERK");
    EXPECT_EQ(LedgerWindow::OpenLedger(5007, QDate(2025, 4, 1), QDate(2026, 3, 31)), nullptr);
    EXPECT_FALSE(main->RunMenuCommand(QStringLiteral("mnuLedger")) && Windows::Find<frmLedgerList>());
}

// The ledger of an account with its lines fits both screens, its headings
// (the debit and credit ones with their counts) whole.
class LedgerFit : public LedgerWindowsTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(LedgerFit, TheLedgerWithItsLinesFits)
{
    const QString sizeText = ScreenFit::SizeText(GetParam());
    main->resize(GetParam());
    QApplication::processEvents();
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuLedger")));
    auto *list = Windows::Find<frmLedgerList>();
    ASSERT_NE(list, nullptr);
    list->txtSearch1->setText(QStringLiteral("ravi"));
    ASSERT_EQ(list->RowCount(), 1);
    list->SelectRow(0);
    key(list->Lv1, Qt::Key_Return);
    typeInto(list->txtFromDate, QStringLiteral("1-4"));
    typeInto(list->txtToDate, QStringLiteral("31-03-2026"));
    list->cmdOK1->click();
    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    ASSERT_GT(ledger->LineCount(), 2);
    QApplication::processEvents();
    SaveWindowPng(main.get(), QStringLiteral("frmLedger_fit_%1").arg(sizeText));
    const QStringList faults = ScreenFit::Faults(ledger, main->mdiArea(), false);
    EXPECT_TRUE(faults.isEmpty()) << sizeText.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

// Figures of 99 crore with their paise, in every money cell and total of
// the ledger, show whole, and the ledger still fits the screen.
TEST_P(LedgerFit, CroreFiguresShowWholeInEveryMoneyCell)
{
    const QString sizeText = ScreenFit::SizeText(GetParam());
    main->resize(GetParam());
    QApplication::processEvents();
    account(5020, QStringLiteral("Crore Traders"), 0.0, "D", QString(), QStringLiteral("Both"));
    // Names and narrations longer than their columns: the list can't show
    // every text whole, and the figures are not to be what gives way.
    const QString narration = QStringLiteral("Bill of the wedding party's sherwanis and lehengas, fitted twice");
    line(21, 5020, QDate(2025, 5, 2), "D", 999999999.99, 0, "Sale", "Sales Account of the Main Showroom", narration);
    line(22, 5020, QDate(2025, 5, 3), "C", 999999999.99, 0, "Receipt", "Cash Account of the Main Showroom", narration);
    line(23, 5020, QDate(2025, 5, 4), "D", 10640000.0, 0, "Sale", "Sales Account of the Main Showroom", narration);
    ASSERT_NE(LedgerWindow::OpenLedger(5020, QDate(2025, 4, 1), QDate(2026, 3, 31), QStringLiteral("Both")), nullptr);
    auto *ledger = Windows::Find<frmLedger>();
    ASSERT_NE(ledger, nullptr);
    ASSERT_EQ(ledger->LineCount(), 4);
    QApplication::processEvents();
    SaveWindowPng(main.get(), QStringLiteral("frmLedger_crore_%1").arg(sizeText));
    EXPECT_EQ(ledger->LineText(1, LedgerView::Debit), QStringLiteral("999999999.99"));
    EXPECT_EQ(ledger->LineText(1, LedgerView::RunningBalance), QStringLiteral("999999999.99 Dr."));
    EXPECT_EQ(ledger->LineText(2, LedgerView::Credit), QStringLiteral("999999999.99"));
    // A cell's text and the view's margins on both sides of it.
    const QFontMetrics fm(ledger->Lv1->font());
    const int margins = 2 * (ledger->Lv1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ledger->Lv1) + 1);
    for (int row = 0; row < ledger->LineCount(); ++row)
        for (const int c : {LedgerView::Debit, LedgerView::Credit, LedgerView::RunningBalance}) {
            const QString text = ledger->LineText(row, c);
            EXPECT_LE(fm.horizontalAdvance(text) + margins, ledger->Lv1->columnWidth(c))
                << sizeText.toStdString() << " row " << row << " column " << c << ": " << text.toStdString();
        }
    for (QLabel *total : {ledger->lblTotalDebit, ledger->lblTotalCredit, ledger->lblBalance})
        EXPECT_LE(total->fontMetrics().horizontalAdvance(total->text()), total->contentsRect().width())
            << sizeText.toStdString() << ": " << total->text().toStdString();
    EXPECT_EQ(ledger->lblTotalDebit->text(), QStringLiteral("1010639999.99"));
    const QStringList faults = ScreenFit::Faults(ledger, main->mdiArea(), false);
    EXPECT_TRUE(faults.isEmpty()) << sizeText.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, LedgerFit, ScreenFit::Sizes(), ScreenFit::CaseName);

}  // namespace ledger_windows_test
