// The stock reports over generated books: each stock item closes at the
// same quantity in the stock report and in the daily stock report, and no
// run or print of the six reports changes a row of the company file.
#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <sqlite3.h>

#include "StockReportsFixture.h"
#include "stock/DailyStock.h"
#include "stock/ItemWiseStock.h"
#include "stock/StockDayBook.h"
#include "stock/StockReport.h"
#include "stock/StockRequired.h"
#include "stock/StockStatus.h"
#include "support/BooksGenerator.h"
#include "support/StockReportBooks.h"
#include "support/StockValuationBooks.h"

namespace stock_reports_books_test {

// Checks the stock reports against each other on generated books instead of hand-worked figures.
// SetUp builds the books in gCompanyDb in three passes, then one test compares closings across
// three reports and the other runs and stages all six. Staging goes to gCatalogDb, which leaves
// gCompanyDb free to be watched for changes.
const QString kMethod = QStringLiteral("Average Purchase Price");

class StockReportsBooksTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 30;
        plan.items = 20;
        plan.vouchers = 600;
        // The order matters: the base books are generated first, and the next two calls add to the
        // same database.
        GenerateBooks(gCompanyDb, plan);
        ExtendBooksForStockValuation(gCompanyDb);
        StockReportBooksPlan stock;
        stock.items = 40;
        stock.orders = 400;
        stock.purchases = 200;
        made = AddStockReportBooks(gCompanyDb, stock);
    }
    // Filled by SetUp; one test uses its line count and the other its busiest item.
    StockReportBooksSummary made;
};

TEST_F(StockReportsBooksTest, TheStockReportAndTheDailyStockCloseAlike)
{
    // Guards against reports that agree only because the books are nearly empty.
    ASSERT_GT(made.lines, 1000);
    // A full year, a quarter with movements on both sides of it, and a single day where from and
    // to are equal.
    const QDate periods[][2] = {{QDate(2025, 4, 1), QDate(2026, 3, 31)},
                                {QDate(2025, 7, 1), QDate(2025, 9, 30)},
                                {QDate(2025, 12, 5), QDate(2025, 12, 5)}};
    for (const auto &p : periods) {
        StockReport::Request s;
        s.from = p[0];
        s.to = p[1];
        DailyStock::Request d;
        d.from = p[0];
        d.to = p[1];
        QHash<QString, QString> daily;
        // rows is a data member, so the loop keeps the whole temporary result alive while it runs.
        for (const QStringList &row : DailyStock::Load(gCompanyDb, d).rows)
            daily.insert(row[DailyStock::ColId], row[DailyStock::ColClosing]);
        const StockReport::Result report = StockReport::Load(gCompanyDb, s, kMethod);
        // The figure equals plan.items in SetUp and leaves out the 40 of stock.items.
        ASSERT_EQ(report.rows.size(), 20);  // the stock items, not the garments
        for (const QStringList &row : report.rows) {
            // Compares the written texts. An item missing from the daily report yields an empty
            // string from value() and so fails here.
            EXPECT_EQ(row[StockReport::ColClQty], daily.value(row[StockReport::ColId])) << row[1].toStdString();
            // The item ledger of the period ends where the report closes
            // when its opening and lines count the same movements.
            const ItemWiseStock::Ledger l =
                ItemWiseStock::Load(gCompanyDb, row[StockReport::ColId].toLongLong(), p[0], p[1], kMethod);
            EXPECT_EQ(l.balance, row[StockReport::ColClQty]) << row[1].toStdString();
            EXPECT_EQ(l.value, row[StockReport::ColClVal]) << row[1].toStdString();
        }
    }
}

TEST_F(StockReportsBooksTest, NoRunOrPrintChangesTheCompanyFile)
{
    sqlite3 *h = gCompanyDb.handle();
    ASSERT_NE(h, nullptr);
    // SQLite counts the rows inserted, updated or deleted on this connection since it was opened.
    // Reading the count after SetUp leaves out the generated books, and a change that was later
    // reversed would still raise it.
    const int before = sqlite3_total_changes(h);
    const QDate from(2025, 4, 1), to(2026, 3, 31);
    StockReport::Request s;
    s.from = from;
    s.to = to;
    const StockReport::Result report = StockReport::Load(gCompanyDb, s, kMethod);
    StockReport::Stage(gCatalogDb, gCompanyDb, report.rows, StockReport::Totals(report.rows), from, to);
    const ItemWiseStock::Ledger l = ItemWiseStock::Load(gCompanyDb, made.busiestItem, from, to, kMethod);
    QList<QStringList> lines;
    // Stage takes plain rows of text, so only the cells of each ledger line are passed on.
    for (const auto &line : l.lines)
        lines << line.cells;
    ItemWiseStock::Stage(gCatalogDb, gCompanyDb, lines, {"x", l.opening, l.totalIn, l.totalOut, l.balance, from, to});
    StockStatus::Request st;
    st.asOn = to;
    StockStatus::Stage(gCatalogDb, gCompanyDb, StockStatus::Load(gCompanyDb, st).rows, to);
    StockDayBook::Request db;
    db.from = from;
    db.to = to;
    StockDayBook::Stage(gCatalogDb, gCompanyDb, StockDayBook::Load(gCompanyDb, db).rows(), "STOCK DAY BOOK", from, to);
    DailyStock::Request d;
    d.from = from;
    d.to = to;
    DailyStock::Stage(gCatalogDb, gCompanyDb, DailyStock::Load(gCompanyDb, d).rows, from, to);
    StockRequired::Request r;
    r.asOn = to;
    StockRequired::Stage(gCatalogDb, gCompanyDb, StockRequired::Load(gCompanyDb, r).rows, to);
    EXPECT_EQ(sqlite3_total_changes(h), before);
    // Shows that the ledger had real lines to load and stage, so the unchanged count means
    // something.
    EXPECT_GT(l.lines.size(), 20);
}

}  // namespace stock_reports_books_test
