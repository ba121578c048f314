// The day books and cash books driven offscreen from the main window: each
// command opens its window; load, print, reopen a voucher; F9 in the day
// book; Esc through the detailed book's two layers; the missing-number
// windows' messages. A PNG of every window (both layers of the detailed book).

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "DayBookFixture.h"
#include "app/MDIForm1.h"
#include "app/frmCalender.h"
#include "books/DayBookRowsModel.h"
#include "books/MissingBillNoForm.h"
#include "books/frmCashBankBook.h"
#include "books/frmCashBookSummary.h"
#include "books/frmDayBook.h"
#include "books/frmDayBookDetailed.h"
#include "books/frmOtherChargeReport.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "printing/frmPrint1.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace BooksWindowsTest {
using namespace DayBookFixture;

// Sends a key press straight to the widget, whether or not it has the focus, and returns once it
// has been handled. A key that the widget ignores travels on to its parents, as Qt does for key
// events. The event carries no text, so this is for command keys and not for typing.
void key(QWidget *w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(w, &press);
}

// Handling one event can post others, such as showing or laying out a window, so a few passes are
// made instead of one.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Gives the tests a main window over a small set of books with two ledger vouchers, one sundry
// charge and a few numbered bills and receipts. Tests open windows by menu command through open,
// press their buttons, and check the models, the boxes and the print preview. Reopening a voucher
// ends in the registered loaders, which just note its id in opened. The clock, the date mode and
// the loaders are global, so TearDown puts them back.
class BooksWindows : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        m_mode = gReportDateMode;
        gReportDateMode = QStringLiteral("Show Max Date");
        // Today is 20 June while the vouchers are dated 12 June, so a window that opens on
        // 12-06-2025 took its date from the books and not from the clock.
        Clock::setNow(QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
        const QDate d(2025, 6, 12);
        AddVoucher(gCompanyDb, 1, d, "Receipt", 1, 1500);
        // Cash gets 1500 from voucher 1 and pays 2000 in voucher 2, so it ends 500 in credit. Both
        // vouchers have two balanced lines, which makes four ledger lines and 3500 on either side.
        AddLine(gCompanyDb, {1, d, 1, "Cash", "D", 1500, "Receipt", 0, "advance", "Party A"});
        AddLine(gCompanyDb, {1, d, 2001, "Party A", "C", 1500, "Receipt", 0, "advance", "Cash"});
        AddVoucher(gCompanyDb, 2, d, "Payment", 1, 2000);
        AddLine(gCompanyDb, {2, d, 9, "Rent", "D", 2000, "Payment", 0, "june rent", "Cash"});
        AddLine(gCompanyDb, {2, d, 1, "Cash", "C", 2000, "Payment", 0, "june rent", "Rent"});
        gCompanyDb.exec(QStringLiteral("DELETE FROM BillSundry"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryName) VALUES ('Packing')"));
        // The charge belongs to voucher 1: 2 percent of 1000 is 20. The receipt's own 1500 is a
        // different figure, so the report's two totals can't be confused.
        gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundryTransaction (VoucherID, BillSundryName, OnValue, Percentage, "
                                       "BillSundryType, Amount) VALUES (1, 'Packing', 1000, 2, '+', 20)"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM SaleType"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName) VALUES (1, 'Retail')"));
        // These two vouchers have no ledger lines. They serve the missing-number windows and leave
        // the day book at four rows.
        AddVoucher(gCompanyDb, 3, d, "Sale", 1, 0, 1);
        AddVoucher(gCompanyDb, 4, d, "Quick Receipt", 2);
        MsgBox::History().clear();
        // The loaders capture this fixture, so TearDown must replace them before the fixture is
        // destroyed.
        VoucherOpeners::RegisterLoader("Receipt", [this](qint64 id) { opened << id; });
        VoucherOpeners::RegisterLoader("Payment", [this](qint64 id) { opened << id; });
        frame = std::make_unique<MDIForm1>();
        frame->show();
        frame->MnuItemEnable();
    }
    void TearDown() override
    {
        VoucherOpeners::RegisterLoader("Receipt", {});
        VoucherOpeners::RegisterLoader("Payment", {});
        // The windows are closed while the main window that opened them still exists, and before
        // the base fixture is torn down.
        Windows::CloseAll();
        frame.reset();
        gReportDateMode = m_mode;
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    // Runs a menu command and returns the window of type T, or null if none is open. A refused
    // command is reported without stopping the test, so callers assert the pointer before they use
    // it.
    template <class T>
    T *open(const char *command)
    {
        EXPECT_TRUE(frame->RunMenuCommand(QString::fromLatin1(command))) << command;
        settle();
        return Windows::Find<T>();
    }
    // Checks that the open preview uses the given layout, then closes it so that a later call
    // can't find the old one. The name is matched at the end of the path, as the folder in front
    // may differ. A failed assertion leaves this helper but not the calling test.
    void expectPreview(const char *layout)
    {
        auto *preview = Windows::Find<frmPrint1>();
        ASSERT_NE(preview, nullptr) << layout;
        EXPECT_TRUE(preview->lblRPTFileName->text().endsWith(QStringLiteral("Reports/%1.rpt").arg(QLatin1String(layout))))
            << preview->lblRPTFileName->text().toStdString();
        Windows::Close(preview);
    }
    std::unique_ptr<MDIForm1> frame;
    QList<qint64> opened;
    QString m_mode;
};

TEST_F(BooksWindows, DayBookLoadsTogglesViewsPrintsAndReopens)
{
    auto *w = open<frmDayBook>("mnudaybook");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "DAY BOOK");
    EXPECT_EQ(w->period->txtFromDate->text(), "12-06-2025");
    EXPECT_EQ(w->model->rowCount(), 0);  // nothing until OK or a search box
    w->cmdOK->click();
    EXPECT_EQ(w->model->rowCount(), 4);
    // 1500 + 2000, the sum of one side of the four lines.
    EXPECT_EQ(w->txtV1->text(), "3,500.00");
    // Polls for at most 3000 x 10 ms, about 30 seconds, and lets events run so that the typing
    // delay can elapse. It reports nothing on timeout; the row count checked next shows it.
    auto searched = [w] {
        for (int i = 0; i < 3000 && w->Searching(); ++i)
            QTest::qWait(10);
    };
    w->txtSearch->setText(QStringLiteral("re"));  // read once typing pauses
    EXPECT_TRUE(w->Searching());
    searched();
    EXPECT_EQ(w->model->rowCount(), 2);
    SaveWindowPng(w, "frmDayBook");
    w->txtSearch->clear();
    searched();

    // F9 changes the heading at once but leaves the loaded rows alone, so for a while the heading
    // and the list belong to different views. The print that follows must go by the list.
    key(w->txtSearch, Qt::Key_F9);
    EXPECT_EQ(w->lblHeader->text(), "MY DAY BOOK");
    EXPECT_EQ(w->model->rowCount(), 4);  // the view takes effect at the next load
    w->cmdPrint->click();
    settle();
    // Headed with the view the list was loaded for, its rows handed
    // straight to the preview.
    {
        auto *preview = Windows::Find<frmPrint1>();
        ASSERT_NE(preview, nullptr);
        QStringList texts;
        // The texts are read from the page's paint operations, which shows what is really printed
        // and not just which layout was chosen.
        for (const Report::PaintOp &op : preview->document()->pages[0].ops)
            texts << op.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("DAY BOOK")));
        EXPECT_FALSE(texts.contains(QStringLiteral("MY DAY BOOK")));
    }
    expectPreview("DayBook");
    w->cmdOK->click();
    // The load now uses the new view, and none of the fixture's lines belong to it.
    EXPECT_EQ(w->model->rowCount(), 0);
    // Two presses don't lead back to the empty view, so F9 is no simple switch between two. The
    // view reached has the four rows that the next step needs.
    key(w, Qt::Key_F9);
    key(w, Qt::Key_F9);
    w->cmdOK->click();

    // The fourth row belongs to voucher 2. Return must call its loader and also leave the id in
    // gOpenRecordID.
    w->Lv1->setCurrentIndex(w->model->index(3, 4));
    key(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>{2});
    EXPECT_EQ(gOpenRecordID, 2);
    key(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find<frmDayBook>(), nullptr);
}

TEST_F(BooksWindows, DetailedBookLayersAndEsc)
{
    auto *w = open<frmDayBookDetailed>("mnudaybookcashbook");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "DAY BOOK DETAILED");
    EXPECT_TRUE(w->fraDetails->isVisible());
    EXPECT_FALSE(w->Lv1->isVisible());
    EXPECT_TRUE(w->chkPrintItemDetails->isChecked());
    EXPECT_FALSE(w->chkPrintBillNo->isChecked());
    // The doubled ampersand is how Qt shows a literal one; a single one would mark a shortcut
    // letter.
    EXPECT_EQ(w->chkPrintBillNo->text(), "Show Bill No. && Narration Each Entry");
    SaveWindowPng(w, "frmDayBookDetailed_options");
    key(w->chkShowCashEntries, Qt::Key_Return);
    // This asks for the window's own focus child, which is set even when the window isn't the
    // active one, as can happen offscreen.
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget *>(w->chkShowCreditEntries));
    key(w->chkShowCreditEntries, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget *>(w->cmdOK));

    w->cmdOK->click();
    settle();
    EXPECT_FALSE(w->fraDetails->isVisible());
    EXPECT_TRUE(w->Lv1->isVisible());
    EXPECT_EQ(w->lblDate->text(), "From 12-06-2025 To 12-06-2025");
    // Fatal on failure, because the cells of row 3 are read next.
    ASSERT_GT(w->model->rowCount(), 5);
    // One row holds both sides of the book: the receipt from Party A on the left and the Rent
    // payment on the right. They come from different vouchers.
    EXPECT_EQ(w->model->text(3, 1), "Party A");
    EXPECT_EQ(w->model->text(3, 6), "Rent");
    SaveWindowPng(w, "frmDayBookDetailed_list");
    // Enter opens the entry of the side clicked.
    w->Lv1->setCurrentIndex(w->model->index(3, 1));
    key(w->Lv1, Qt::Key_Return);
    // Same row, other side: column 1 opened voucher 1, and column 7 must open voucher 2.
    w->Lv1->setCurrentIndex(w->model->index(3, 7));
    key(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, (QList<qint64>{1, 2}));
    w->chkCompanyName->setChecked(false);  // the company name heads the first page only
    w->cmdPrint->click();
    settle();
    // The cleared company name box travels to the print as "N" in the staged row.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing LIMIT 1").toString(), "N");
    expectPreview("daybookcumcashbook");

    const int rows = w->model->rowCount();
    // The first Esc goes back from the list to the options, and the second closes the window. The
    // row count is noted before, to prove that the list was hidden and not emptied.
    key(w, Qt::Key_Escape);
    EXPECT_TRUE(w->fraDetails->isVisible());
    EXPECT_EQ(w->model->rowCount(), rows);  // the list keeps its rows
    key(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find<frmDayBookDetailed>(), nullptr);
}

TEST_F(BooksWindows, CashBookFromTheMenuTheSideBarAndTheHomePanel)
{
    auto *w = open<frmCashBankBook>("mnuCashBankBook");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "CASH BOOK");
    EXPECT_EQ(w->cboAccountName->currentText(), "Cash");
    // The cash book opens on a range from 1 April to the last voucher date, unlike the day book,
    // which starts on that date.
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->period->txtToDate->text(), "12-06-2025");
    w->cmdOK->click();
    ASSERT_EQ(w->model->rowCount(), 2);
    EXPECT_EQ(w->txtTotalReceipt->text(), "1500.00");
    // 1500 received less 2000 paid is -500, written as an amount with its side instead of a sign.
    EXPECT_EQ(w->txtBalance->text(), "500.00 Cr.");
    // The narration ends inside the list, not cut at the window's edge.
    w->show();
    QApplication::processEvents();
    // The columns together must fit the visible width, while the last one keeps a minimum; 2000 /
    // 15 is an integer division, so that is 133 pixels.
    EXPECT_LE(w->Lv1->horizontalHeader()->length(), w->Lv1->viewport()->width());
    EXPECT_GE(w->Lv1->columnWidth(7), 2000 / 15);
    SaveWindowPng(w, "frmCashBankBook");
    w->Lv1->setCurrentIndex(w->model->index(1, 3));
    w->OpenSelectedRecord();
    EXPECT_EQ(opened, QList<qint64>{2});
    w->cmdPrint->click();
    settle();
    expectPreview("Cash Book");
    // Closed first, so that finding the window after the shortcut proves that the shortcut opened
    // it. The same is done before the home panel's key.
    Windows::Close(w);

    EXPECT_TRUE(frame->ClickShortcut(11));
    settle();
    EXPECT_NE(Windows::Find<frmCashBankBook>(), nullptr);
    Windows::Close("frmCashBankBook");
    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->HandleKey(Qt::Key_C, Qt::ControlModifier));
    EXPECT_NE(Windows::Find<frmCashBankBook>(), nullptr);
    EXPECT_TRUE(home->HandleKey(Qt::Key_K, Qt::AltModifier));
    EXPECT_NE(Windows::Find<frmCashBookSummary>(), nullptr);
}

TEST_F(BooksWindows, CashBookSummaryBuildsColoursAndPrints)
{
    gCompanyDb.exec("UPDATE Account SET OpBal1 = 100 WHERE AccountID = 1");
    auto *w = open<frmCashBookSummary>("mnucashbooksummary");
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->Rows(), 1);
    // 100 opening + 1500 received - 2000 paid = -400. Both vouchers fall on one day, so there is
    // one row, and its negative balance gives it the light red colour.
    EXPECT_EQ(w->Grid->CellText(0, 4), "-400.00");
    EXPECT_EQ(w->Grid->CellBackColor(0, 1), OleColor(0xC0C0FF));  // light red
    EXPECT_EQ(w->t1->text(), "100.00");
    EXPECT_EQ(w->t4->text(), "-400.00");
    SaveWindowPng(w, "frmCashBookSummary");
    w->cmdPrint->click();
    settle();
    expectPreview("CashBookSummary");
}

// A cash line stored with a time on the period's last day, marked for the
// main books with empty text, is in the book and the summary of its period:
// the quarter closes where July opens.
TEST_F(BooksWindows, CashBookAndSummaryCloseWhereTheNextPeriodOpens)
{
    // 700 into cash at 18:20 on 30 June. An end date compared as plain midnight would leave this
    // line out of June, and it would be missing from July as well.
    gCompanyDb.exec("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, TranType, ON5) "
                    "VALUES (5, '2025-06-30 18:20:00', 1, 'Cash', 'D', 700, 700, 'Receipt', '')");
    // Sets the date pickers and the text boxes to the same dates, so the period is the same
    // whichever of them the window reads.
    auto period = [](PeriodPanel *p, const QDate &from, const QDate &to) {
        p->dtpFromDate->setDate(from);
        p->dtpToDate->setDate(to);
        p->txtFromDate->setText(from.toString(QStringLiteral("dd-MM-yyyy")));
        p->txtToDate->setText(to.toString(QStringLiteral("dd-MM-yyyy")));
    };
    auto *w = open<frmCashBankBook>("mnuCashBankBook");
    ASSERT_NE(w, nullptr);
    period(w->period, QDate(2025, 4, 1), QDate(2025, 6, 30));
    w->cmdOK->click();
    EXPECT_EQ(w->model->rowCount(), 3);
    // -500 + 700 = 200, now on the debit side.
    EXPECT_EQ(w->txtBalance->text(), "200.00 Dr.");
    SaveWindowPng(w, "frmCashBankBook_last_day");
    period(w->period, QDate(2025, 7, 1), QDate(2025, 7, 31));
    w->cmdOK->click();
    // July has to open with exactly the amount that June closed with, the late line included.
    EXPECT_EQ(w->txtOpBal->text(), "200.00 Dr.");
    Windows::Close(w);

    auto *s = open<frmCashBookSummary>("mnucashbooksummary");
    ASSERT_NE(s, nullptr);
    period(s->period, QDate(2025, 4, 1), QDate(2025, 6, 30));
    s->cmdOK->click();
    ASSERT_EQ(s->Grid->Rows(), 2);
    // The second row is the late line's day, grouped by date alone: the time of 18:20 doesn't
    // show.
    EXPECT_EQ(s->Grid->CellText(1, 0), "30-06-2025");
    EXPECT_EQ(s->t4->text(), "200.00");
    SaveWindowPng(s, "frmCashBookSummary_last_day");
}

TEST_F(BooksWindows, OtherChargesListPrintAndReopen)
{
    auto *w = open<frmOtherChargeReport>("mnuAB(21)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboAccountName->currentText(), "Packing");
    w->cmdOK->click();
    ASSERT_EQ(w->model->rowCount(), 1);
    // The first total is the amount of voucher 1, the second the charge of 20 on it.
    EXPECT_EQ(w->txtV4->text(), "1500");
    EXPECT_EQ(w->txtV6->text(), "20");
    SaveWindowPng(w, "frmOtherChargeReport");
    w->Lv1->setCurrentIndex(w->model->index(0, 1));
    w->OpenSelectedRecord();
    EXPECT_EQ(opened, QList<qint64>{1});
    w->cmdPrint->click();
    settle();
    expectPreview("OtherChargesReport");
}

TEST_F(BooksWindows, MissingNumberWindowsMessagesAndTitles)
{
    auto *sale = open<frmMissingSaleBillNo>("mnuOther(1)");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->windowTitle(), "Missing Bill No.");
    EXPECT_EQ(sale->cboSaleType->currentText(), "Retail");
    struct Case {
        const char *from, *to, *text, *title;
    };
    // An empty start, an empty end, and a start above the end. All three must be refused with one
    // message, and the history is cleared for every case so that the count of one is exact.
    const Case refusals[] = {
        {"", "4", "Fill Up From Bill No.", "Don't Blank From Bill No."},
        {"1", "", "Fill Up From To No.", "Don't Blank From To No."},
        {"5", "1", "Please Enter Min. Value In From Bill No.", "Enter Min. From Bill No"},
    };
    for (const Case &c : refusals) {
        MsgBox::History().clear();
        sale->txtFromBill->setText(QString::fromLatin1(c.from));
        sale->txtToBill->setText(QString::fromLatin1(c.to));
        sale->cmdOK->click();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History()[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(MsgBox::History()[0].title, QString::fromLatin1(c.title));
    }
    // Letters after the digits are swallowed.
    sale->txtToBill->setText(QStringLiteral("4"));
    // Built by hand because a line edit inserts the event's text. The key helper sends none, so
    // with it the box would stay at "4" even if letters were let through.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(sale->txtToBill, &letter);
    EXPECT_EQ(sale->txtToBill->text(), "4");
    MsgBox::History().clear();
    sale->txtFromBill->setText(QStringLiteral("1"));
    sale->cmdOK->click();
    // Of 1 to 4, number 1 is used by the sale voucher, so 2, 3 and 4 are listed. The items keep a
    // trailing comma.
    EXPECT_EQ(sale->lv1->count(), 3);
    EXPECT_EQ(sale->lv1->item(0)->text(), "2,");
    EXPECT_EQ(sale->t1->text(), "3");
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History()[0].text, "Find 3 Missing Bill No. ");
    EXPECT_EQ(MsgBox::History()[0].title, "Sale Type : Retail");
    SaveWindowPng(sale, "frmMissingSaleBillNo");

    auto *rect = open<frmMissingRectNo>("mnuOther(2)");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->windowTitle(), "Missing Receipt No.");
    MsgBox::History().clear();
    rect->txtFromBill->setText(QStringLiteral("1"));
    rect->txtToBill->setText(QStringLiteral("3"));
    rect->cmdOK->click();
    // The range is 1 to 3 and two numbers are reported, so one counts as used, although the
    // fixture has both a Receipt and a Quick Receipt.
    EXPECT_EQ(rect->t1->text(), "2");
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History()[0].text, "Find 2 Missing Rect No. ");
    // Receipts have no sale type to name, so the title stays empty.
    EXPECT_EQ(MsgBox::History()[0].title, "");
    SaveWindowPng(rect, "frmMissingRectNo");
    key(rect, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find<frmMissingRectNo>(), nullptr);
}

}  // namespace BooksWindowsTest
