// The stock valuation and item-wise trading windows through their menu
// commands: OK, Print, Excel and every page, with a picture of each.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "finals/frmItemTrading.h"
#include "finals/frmStockValuation.h"
#include "support/BooksGenerator.h"
#include "support/StockValuationBooks.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace finals_windows_test {

// Runs the stock valuation and item-wise trading windows on generated books, from the menu command
// through OK to the Excel file, the print preview and the staged print rows. finalsMenu returns
// null for an unknown item, which the ASSERT after the cast reports. A list stays empty until OK
// fills it, so each test sets its date before clicking. The row counts follow from the size of the
// books made in SetUp and change with it.
QWidget *finalsMenu(const char *item)
{
    const MenuTable::Entry *e = MenuTable::Find(QString::fromLatin1(item));
    if (!e)
        return nullptr;
    return WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)});
}

class FinalsWindowsTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        // The 12 items decide the item trading counts: 12 rows on each single-figure page and 15
        // on the main one. Changing this number means changing those expectations too.
        plan.parties = 10;
        plan.items = 12;
        plan.vouchers = 300;
        GenerateBooks(gCompanyDb, plan);
        ExtendBooksForStockValuation(gCompanyDb);
        // The valuation method is kept both in the Options row and in a global, and the two are
        // set alike so that they can't disagree.
        gCompanyDb.exec("UPDATE Options SET ItemValuationPrice = 'SalePrice'");
        gItemValuationPrice = QStringLiteral("SalePrice");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(FinalsWindowsTest, StockValuationListsPrintsAndExports)
{
    auto *w = qobject_cast<frmStockValuation *>(finalsMenu("mnuStock(9)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("STOCK VALUATION"));
    EXPECT_EQ(w->lv1->topLevelItemCount(), 0);  // nothing until OK
    w->dtpDate->setDate(QDate(2026, 3, 31));
    w->cmdOK->click();
    EXPECT_EQ(w->lv1->topLevelItemCount(), 24);
    EXPECT_NE(w->txtTotal->text(), QStringLiteral("0"));
    SaveWindowPng(w, QStringLiteral("stock_valuation"));
    const QString book = w->cmdExcel_Click();
    EXPECT_TRUE(QFileInfo::exists(book)) << book.toStdString();
    w->cmdPrint->click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("stock_valuation_preview"));
    // One staged row for each of the 24 rows in the list.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 24);
    // A typed date keeps its day and month in the financial year.
    w->txtDate->setText(QStringLiteral("15-06-2019"));
    EXPECT_TRUE(w->AcceptTypedDate());
    // Only the year is replaced: 15 June 2019 becomes 15 June 2025, as June of the year from April
    // 2025 to March 2026 falls in 2025.
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 6, 15));
    w->txtDate->setText(QStringLiteral("xx"));
    EXPECT_FALSE(w->AcceptTypedDate());
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Date not valid!!!"));
}

TEST_F(FinalsWindowsTest, ItemTradingFillsEveryPage)
{
    auto *w = qobject_cast<frmItemTrading *>(finalsMenu("mnuFinal(5)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ITEM WISE TRADING ACCOUNT"));
    EXPECT_EQ(w->period->dtpFromDate->date(), QDate(2025, 4, 1));
    w->period->dtpToDate->setDate(QDate(2026, 3, 31));
    w->cmdOK->click();
    // The three extra rows are the total and the dashed lines above and below it.
    EXPECT_EQ(w->lists[0]->topLevelItemCount(), 12 + 3);
    SaveWindowPng(w, QStringLiteral("item_trading_home"));
    const char *names[6] = {"home", "op_stock", "purchase", "sales", "cl_stock", "profitability"};
    for (int page = 1; page < 6; ++page) {
        // The tab has to be clicked before OK, because OK fills the page that is showing. Starting
        // at 1 skips the main page, filled and pictured above.
        w->tabs[page]->click();
        EXPECT_EQ(w->ShownPage(), page);
        w->cmdOK->click();
        EXPECT_EQ(w->lists[page]->topLevelItemCount(), 12) << page;
        SaveWindowPng(w, QStringLiteral("item_trading_%1").arg(QLatin1String(names[page])));
    }
    // Pages keep their rows; Print prints the main list from any page.
    w->tabs[0]->click();
    EXPECT_EQ(w->lists[0]->topLevelItemCount(), 15);
    w->tabs[3]->click();
    w->cmdPrint->click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("item_trading_preview"));
    // The main list has 15 rows but only its 12 items are staged; the total and the dashed lines
    // are left out.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 12);
}

}  // namespace finals_windows_test
