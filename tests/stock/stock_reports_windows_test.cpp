// The six stock report windows as the user drives them: the menu items and
// side-bar labels that open them, the stock report's search panel and Esc
// order, the double-click into the item-wise window, the item picker, an
// order reopened from the item ledger, each window's OK and print, and a
// picture of each window.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "StockReportsFixture.h"
#include "app/MDIForm1.h"
#include "books/DayBookRowsModel.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "masters/frmItems.h"
#include "orders/frmSale.h"
#include "orders/order_book_fixture.h"
#include "printing/frmPrint1.h"
#include "stock/frmDailyStock.h"
#include "stock/frmDayBookStock.h"
#include "stock/frmItemWiseStock.h"
#include "stock/frmStockReport.h"
#include "stock/frmStockRequiredAsOrder.h"
#include "stock/frmStockStatus.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/ModVoucherUpdate.h"

namespace stock_reports_windows_test {

using namespace stock_reports_fixture;

// Drives the stock report windows through their own widgets and reads the results back from lists,
// text boxes and message history. SetUp seeds two items with one movement each, and the tests open
// windows through the Windows registry, click or press keys, and call settle where posted events
// or closed windows must be dealt with first. The database, clock, valuation method and message
// history are shared state, set before each test; TearDown closes the windows and replaces the
// clock setting.
void press(QWidget *w, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent handles the key before it returns and does not take ownership, so the event can
    // live on the stack.
    QApplication::sendEvent(w, &down);
}

// Several passes are made because handling one event can post another. Deferred deletes are sent
// explicitly, since processEvents does not run them outside an event loop; without that a closed
// window could still exist when a test looks for it.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Apron opens at 10 and gives out 2, Belt opens at 3 and takes in 4, so they close at 8 and 7.
// Most figures expected below come from these four numbers.
class StockReportsWindowsTest : public StockReportsTest {
protected:
    void SetUp() override
    {
        StockReportsTest::SetUp();
        if (HasFatalFailure())
            return;
        const Db &db = gCompanyDb;
        // Two weeks after the latest voucher of 30 June, so a window that filled its dates from
        // the clock would not show 30-06-2025.
        Clock::setNow(QDateTime(QDate(2025, 7, 15), QTime(10, 0)));
        // The method is held both in this global and in the Options row, and the two are kept
        // equal here and in the failure test.
        gItemValuationPrice = QStringLiteral("SalePrice");
        db.exec("UPDATE Options SET ItemValuationPrice = 'SalePrice'");
        AddItem(db, 1, "Apron", {{"OpStockQty", 10}, {"ItemGroupName", "Linen"}});
        AddItem(db, 2, "Belt", {{"OpStockQty", 3}});
        AddBatch(db, 11, 1, {{"SalePrice", 10}, {"OpStockQty", 10}, {"ConversionFactor", 1}});
        order_book_fixture::AddParty(db, 2001, "D'Souza", "9876500001", "Pune");
        order_book_fixture::AddOrder(db, {101, QDate(2025, 6, 30), "S1", 2001});
        // VoucherID 101 ties this line to the order added above, which is what the item ledger
        // test reopens from it.
        AddLine(db, 1, QDate(2025, 6, 30), "Order", -2,
                {{"VoucherID", 101}, {"TransactionID", 1}, {"Qty", 2}, {"SaltName", "S"}, {"ItemName", "Apron"},
                 {"SelectedPrice", 500}, {"BasicAmount", 1000}, {"PartyID", 2001}, {"PartyName", "D'Souza"},
                 {"AccountName", "D'Souza"}, {"VchNo", 101}, {"RurevRate", 2}, {"RurevAmt", 1000}});
        AddLine(db, 2, QDate(2025, 5, 2), "Purchase", 4, {{"Qty", 4}, {"MarketFeesRate", 4}, {"ItemName", "Belt"}});
        // Several tests read an empty history as proof that no message appeared, so they must not
        // start with older ones.
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        ModVoucherUpdate::RegisterVoucherLoaders();
        // Windows are closed and their deferred deletes run before the base TearDown, so none of
        // them outlives the fixture's data.
        Windows::CloseAll();
        settle();
        // Replaces the fixed time with a null one so that 15 July 2025 is not carried into later
        // tests.
        Clock::setNow(QDateTime());
        StockReportsTest::TearDown();
    }
};

TEST_F(StockReportsWindowsTest, MenuItemsAndSideBarLabelsOpenTheSixWindows)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    const struct {
        const char *command, *window, *caption;
    } cases[] = {{"mnuStock(1)", "frmStockReport", "STOCK REPORT"},
                 {"mnuStock(3)", "frmItemWiseStock", "ITEM WISE STOCK"},
                 {"mnuStock(5)", "frmStockStatus", "STOCK STATUS"},
                 {"mnuStock(7)", "frmDayBookStock", "STOCK DAY BOOK"},
                 {"mnuStock(8)", "frmDailyStock", "DAILY STOCK"},
                 {"mnuStock(14)", "frmStockRequiredAsOrder", "STOCK REQUIRED"}};
    for (const auto &c : cases) {
        // Fatal, since a command that did not run leaves no window for the checks that follow.
        ASSERT_TRUE(frame.RunMenuCommand(QString::fromLatin1(c.command))) << c.command;
        settle();
        QWidget *w = Windows::Find(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
        SaveWindowPng(w, QString::fromLatin1(c.window));
        // Closed before the next command, so each window is found because its own command opened
        // it.
        Windows::Close(w);
        settle();
    }
    const struct {
        int label;
        const char *window;
    } labels[] = {{16, "frmStockReport"}, {17, "frmItemWiseStock"}};
    // The loop above closed both windows, so finding them again proves that the labels opened
    // them.
    for (const auto &l : labels) {
        ASSERT_TRUE(frame.ClickShortcut(l.label)) << l.label;
        settle();
        EXPECT_NE(Windows::Find(QString::fromLatin1(l.window)), nullptr) << l.window;
    }
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

TEST_F(StockReportsWindowsTest, StockReportPanelEscOrderAndDoubleClickIntoTheItemLedger)
{
    auto *w = Windows::Show<frmStockReport>();
    // The year's first day to the latest voucher date.
    EXPECT_EQ(w->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->txtToDate->text(), "30-06-2025");
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->fraSearch->isVisible());
    w->cmdSearch->click();
    EXPECT_TRUE(w->fraSearch->isVisible());
    EXPECT_EQ(w->cboSearch->currentText(), "ItemName");
    EXPECT_EQ(w->cboAsPer->currentText(), "Item Name");
    EXPECT_TRUE(w->chkZeroBalance->isChecked());
    EXPECT_FALSE(w->chkSoldItems->isChecked());
    SaveWindowPng(w, "frmStockReport-search");
    // The panel's own OK both runs the report and hides the panel.
    w->cmdOK1->click();
    EXPECT_FALSE(w->fraSearch->isVisible());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    // Apron: 10 opening less 2 ordered.
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(StockReport::ColClQty), "8.00");
    // Total of the opening quantities, 10 + 3.
    EXPECT_EQ(w->txtV1->text(), "13.00");
    SaveWindowPng(w, "frmStockReport-run");

    // "Company Wise": OK leaves the list, the double-click does nothing.
    w->cboAsPer->setCurrentText("Company Wise");
    // No item begins with "zz", so a run would empty the list. The two rows still there after OK
    // show that nothing was run.
    w->txtSearch->setText("zz");
    w->cmdOK->click();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    w->Lv1_DblClick();
    EXPECT_EQ(Windows::Find("frmItemWiseStock"), nullptr);
    w->cboAsPer->setCurrentText("Item Name");
    // The current row is still Apron; only the "Item Name" choice has changed since the
    // double-click that did nothing.
    w->Lv1_DblClick();
    auto *iw = Windows::Find<frmItemWiseStock>();
    ASSERT_NE(iw, nullptr);
    EXPECT_EQ(iw->txtItemName->text(), "Apron");
    EXPECT_EQ(iw->lv1->topLevelItemCount(), 0);  // the ledger waits for OK
    EXPECT_EQ(iw->lvwTemp->topLevelItem(0)->text(0), "Apron");

    // Esc: first the panel, then the window.
    w->cmdSearch->click();
    // The panel is opened again so that the first Esc has something to hide and the window stays;
    // the second Esc then closes it.
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_NE(Windows::Find("frmStockReport"), nullptr);
    press(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find("frmStockReport"), nullptr);
}

TEST_F(StockReportsWindowsTest, StockReportRunFailureIsReportedAndTheListKept)
{
    auto *w = Windows::Show<frmStockReport>();
    // A good run first, so there is a list that the failing run could lose.
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    QString unvalued;
    for (const QString &m : ValuationMethodTexts())
        if (!HasValuationMethod(m))
            unvalued = m;
    gCompanyDb.exec("UPDATE Options SET ItemValuationPrice = ?", {unvalued});
    // Both places that hold the method are changed, as in SetUp, so the window meets the
    // unsupported one whichever it reads.
    gItemValuationPrice = unvalued;
    w->cmdOK->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::LastText().contains(unvalued)) << MsgBox::LastText().toStdString();
    // The two rows are those of the first run; the failed one neither cleared nor replaced them.
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
}

TEST_F(StockReportsWindowsTest, ItemLedgerPickerOkAndEnterReopeningAnOrder)
{
    // Registered before the ledger is used, because Enter on a line further down reopens the
    // voucher behind it.
    ModVoucherUpdate::RegisterVoucherLoaders();
    auto *w = Windows::Show<frmItemWiseStock>();
    w->show();
    settle();
    EXPECT_TRUE(w->PickerShown());
    EXPECT_EQ(w->lvwTemp->topLevelItemCount(), 2);
    EXPECT_EQ(w->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->txtToDate->text(), "30-06-2025");
    SaveWindowPng(w, "frmItemWiseStock-picker");

    // OK with an empty or unknown name stops without running.
    w->cmdOK->click();
    EXPECT_EQ(MsgBox::LastText(), "Fill Up ItemName");
    // Typing narrows the picker to names beginning with the text, here Apron alone, but OK still
    // wants a full item name.
    w->txtItemName->setText("Apr");
    EXPECT_EQ(w->lvwTemp->topLevelItemCount(), 1);
    w->cmdOK->click();
    EXPECT_EQ(MsgBox::LastText(), "Fill Up Proper Item Name");
    EXPECT_EQ(w->lv1->topLevelItemCount(), 0);
    // Enter takes the first name that begins with the text.
    press(w->txtItemName, Qt::Key_Return);
    EXPECT_EQ(w->txtItemName->text(), "Apron");
    EXPECT_EQ(w->txtItemID->text(), "1");
    EXPECT_FALSE(w->PickerShown());
    w->cmdOK->click();
    // The single line is the order; the opening of 10 stands in its own box and not in the list.
    ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->txtOpStock->text(), "10.00");
    EXPECT_EQ(w->txtTotalOut->text(), "2.00");
    EXPECT_EQ(w->txtBalance->text(), "8.00");
    // The balance of 8 at the batch's SalePrice of 10.
    EXPECT_EQ(w->txtValue->text(), "80.00");
    SaveWindowPng(w, "frmItemWiseStock");

    w->lv1->setCurrentItem(w->lv1->topLevelItem(0));
    press(w->lv1, Qt::Key_Return);
    settle();
    auto *order = Windows::Find<frmSale>();
    ASSERT_NE(order, nullptr) << MsgBox::LastText().toStdString();
    // The caption shows that an existing order was loaded, not a blank one for entry.
    EXPECT_EQ(order->cmdSave->text(), "&Update");
    Windows::Close(order);
    settle();

    // F1 opens the item in its master; with no name it asks for one.
    press(w->txtItemName, Qt::Key_F1);
    settle();
    auto *master = Windows::Find<frmItems>();
    ASSERT_NE(master, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_EQ(master->txtItemName->text(), "Apron");
    Windows::Close(master);
    settle();
    w->txtItemName->clear();
    press(w->txtItemName, Qt::Key_F1);
    EXPECT_EQ(MsgBox::LastText(), "Fill Up Proper Item Name");

    // Esc hides the picker first, then closes the window.
    w->txtItemName->setFocus();
    w->txtItemName->setText("B");
    // Down in the name box brings the picker back, giving the first Esc something to hide.
    press(w->txtItemName, Qt::Key_Down);
    EXPECT_TRUE(w->PickerShown());
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(w->PickerShown());
    EXPECT_NE(Windows::Find("frmItemWiseStock"), nullptr);
    press(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find("frmItemWiseStock"), nullptr);
}

TEST_F(StockReportsWindowsTest, EachWindowRunsAndPrints)
{
    // Checks one print and tidies up after it. The layout is recognised by the end of the file
    // name, so its folder does not matter, and an empty message history means nothing was reported
    // on the way.
    auto printed = [](const char *layout) {
        settle();
        auto *p = Windows::Find<frmPrint1>();
        EXPECT_NE(p, nullptr) << layout << " " << MsgBox::LastText().toStdString();
        // EXPECT_NE does not stop the lambda, so the pointer is tested again before it is used.
        if (p)
            EXPECT_TRUE(p->lblRPTFileName->text().endsWith(QString::fromLatin1(layout))) << layout;
        EXPECT_TRUE(MsgBox::History().empty()) << layout << " " << MsgBox::LastText().toStdString();
        // Closed each time, so the next print cannot be mistaken for this one.
        Windows::Close("frmPrint1");
        settle();
    };
    {
        auto *w = Windows::Show<frmStockReport>();
        w->cmdOK->click();
        w->cmdPrint_Click();
        printed("StockReport.rpt");
        // The click handler returns the path of the workbook, which is then opened as a zip
        // archive to see that it holds a sheet.
        const QString book = w->cmdExcel_Click();
        EXPECT_FALSE(book.isEmpty());
        EXPECT_FALSE(ZipEntry(book, "xl/worksheets/sheet1.xml").isEmpty());
    }
    {
        auto *w = Windows::Show<frmItemWiseStock>();
        // A full name in another case is accepted by OK, unlike the partial "Apr" in the ledger
        // test.
        w->txtItemName->setText("apron");
        w->cmdOK->click();
        ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
        w->cmdPrint_Click();
        printed("ItemWiseStock.rpt");
    }
    {
        auto *w = Windows::Show<frmStockStatus>();
        EXPECT_EQ(w->txtDate->text(), "30-06-2025");
        w->cmdOK->click();
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
        // Closings of both items, 8 + 7, shown without decimals.
        EXPECT_EQ(w->txtTotal->text(), "15");
        SaveWindowPng(w, "frmStockStatus");
        w->cmdPrint_Click();
        printed("StockStatus.rpt");
        // Enter on a line hands its item to the item-wise window.
        w->Lv1->setCurrentItem(w->Lv1->topLevelItem(1));
        press(w->Lv1, Qt::Key_Return);
        EXPECT_EQ(Windows::Get<frmItemWiseStock>()->txtItemName->text(), "Belt");
    }
    {
        auto *w = Windows::Show<frmDayBookStock>();
        EXPECT_EQ(w->txtFromDate->text(), "30-06-2025");
        // The window opens on the latest voucher day alone. Moving the start to 1 April brings in
        // Belt's purchase of 2 May, which makes two rows.
        w->period->dtpFromDate->setDate(QDate(2025, 4, 1));
        w->cmdOK->click();
        EXPECT_EQ(w->model->rowCount(), 2);
        SaveWindowPng(w, "frmDayBookStock");
        w->cmdPrint_Click();
        printed("StockDayBook.rpt");
    }
    {
        auto *w = Windows::Show<frmDailyStock>();
        // An early start again, so that the movements of both May and June fall within the period.
        w->period->dtpFromDate->setDate(QDate(2025, 4, 1));
        w->cmdOK->click();
        EXPECT_EQ(w->lv1->topLevelItemCount(), 2);
        SaveWindowPng(w, "frmDailyStock");
        w->cmdPrint_Click();
        printed("DailyStockReport.rpt");
    }
    {
        auto *w = Windows::Show<frmStockRequiredAsOrder>();
        EXPECT_EQ(w->txtDate->text(), "30-06-2025");
        w->cmdOK->click();
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
        SaveWindowPng(w, "frmStockRequiredAsOrder");
        w->cmdPrint_Click();
        printed("Stock Required.rpt");
    }
    // Nothing the windows did wrote the books.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Inventory").toInt(), 2);
}

}  // namespace stock_reports_windows_test
