// The valuation engine on small batches, one per figure worth checking: each
// method's rate and quantity, the position, the books counted, lines that
// name no batch, the item sum and the method that has no computation; then
// every batch of generated books valued at once against one at a time.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "support/BooksGenerator.h"
#include "support/StockValuationBooks.h"
#include "support/TestEnv.h"

namespace stock_engine_test {

const QDate kDay(2025, 6, 30);

class StockEngineTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Db &db = gCompanyDb;
        db.exec("DELETE FROM Batch");
        db.exec("DELETE FROM Inventory");
        const QVariant null;
        // BatchID, ItemID, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, SalePrice
        const QList<QVariantList> batches = {
            {1, 1, 10, 10, 1, 250, 20, 25},    // opening worth 250, +5 -3
            {2, 2, 0, 0, 1, 0, 7, 0},          // purchases 1000 for 30
            {3, 3, 10, 10, 1, 0, 0, 25},       // a purchase of 5 on the day
            {4, 4, 0, 0, 1, 0, 0, 0},          // purchases 1000 for 3
            {5, 5, 1, 1, 3, 0, 100, 0},        // factor 3
            {6, 6, 10, 10, 1, 0, 0, 25},       // -4 sold on the day
            {7, 7, 10, 10, null, 0, 0, 25},    // the same without a factor
            {8, 8, 3, 3, 1, 100, 0, 0},        // opening 3 worth 100
            {9, 9, 0, 0, 1, 0, 9, 0},          // bought in both books
            {11, 11, 4, 4, 1, 100, 0, 0},      // opening only
            {12, 12, 1, 1, 1, 0, 0, 10},       // more sold than held
            {20, 20, 0, 0, 1, 0, 0, 10},       // item 20's first batch
            {21, 20, 0, 0, 1, 0, 0, 10},       // and its second
        };
        for (const QVariantList &b : batches)
            db.exec("INSERT INTO Batch (BatchID, ItemID, OpStock, OpStockQty, ConversionFactor, OpStockValue, "
                    "PurchasePrice, SalePrice) VALUES (?,?,?,?,?,?,?,?)",
                    b);
        // BatchID, ItemId, EntryDate, TransactionType, RDFRate, TaxableAmt, SubTotal, MarketFeesRate, MarketFeesAmt, SupplierID
        const QList<QVariantList> lines = {
            {1, 1, "2025-06-10", "Purchase", 5, 125, 130, 5, 125, 0},
            {1, 1, "2025-06-20", "Sale", -3, 90, 90, null, null, null},
            {2, 2, "2025-06-01", "Purchase", 30, 1000, 1000, 30, 1000, 0},
            {3, 3, "2025-06-30", "Purchase", 5, 100, 100, 5, 100, 0},
            {4, 4, "2025-06-01", "Purchase", 3, 1000, 1000, 3, 1000, 0},
            {6, 6, "2025-06-30", "Sale", -4, 0, 0, null, null, 0},
            {7, 7, "2025-06-30", "Sale", -4, 0, 0, null, null, 0},
            {9, 9, "2025-06-01", "Purchase", 2, 40, 40, 2, 40, 0},
            {9, 9, "2025-06-01", "Purchase", 2, 60, 60, 2, 60, 1},  // second books
            {12, 12, "2025-06-15", "Sale", -3, 0, 0, null, null, 0},
            {null, 20, "2025-06-01", "Purchase", 4, 40, 40, 4, 40, 0},  // names no batch
            {21, 20, "2025-07-01", "Purchase", 9, 90, 90, 9, 90, 0},    // after the day
        };
        for (const QVariantList &l : lines)
            db.exec("INSERT INTO Inventory (BatchID, ItemId, EntryDate, TransactionType, RDFRate, TaxableAmt, SubTotal, "
                    "MarketFeesRate, MarketFeesAmt, SupplierID) VALUES (?,?,?,?,?,?,?,?,?,?)",
                    l);
    }

    static QString value(int batch, const char *method, const char *position)
    {
        return GetBatchStockValue(gCompanyDb, batch, kDay, QString::fromLatin1(position), QString::fromLatin1(method));
    }
};

TEST_F(StockEngineTest, EachArmValuesItsBatch)
{
    const struct {
        int batch;
        const char *method, *position, *expected;
    } cases[] = {
        {1, "Opening + Net + Purchase Price", "end", "300.00"},    // 12 at 250 / 10
        {2, "Opening + Net + Purchase Price", "end", "999.90"},    // 30 at 33.33
        {1, "Net Rate (Purchase)", "end", "312.00"},               // 12 at 130 / 5
        {11, "Net Rate (Purchase)", "end", "100.00"},              // no purchases: 100 / 4
        {7, "Net Rate (Purchase)", "end", "0.00"},                 // no factor, no opening rate
        {9, "Opening + Average + SelfVal", "end", "50.00"},        // 2 (main books) at 100 / 4
        {3, "SalePrice", "from", "250.00"},                        // the day's purchase left out
        {3, "SalePrice", "end", "375.00"},
        {3, "SalePrice", "From", "375.00"},                        // only "from" opens the day
        {4, "Average Purchase Price", "end", "999.99"},            // 3 at 333.33
        {4, "Final Rate (Sale)", "end", "999.99"},
        {5, "PurchasePrice/Conversion", "end", "100.00"},          // 3 at 100 / 3, unrounded
        {6, "SalePrice", "from", "250.00"},
        {6, "SalePrice", "end", "150.00"},
        {7, "SalePrice", "end", "-100.00"},                        // no factor: -4 on hand
        {8, "Opening + Average Purchase", "end", "99.99"},         // 3 at 33.33
        {12, "SalePrice", "end", "-20.00"},
        {99, "SalePrice", "end", "0.00"},                          // no such batch
        {99, "Average", "end", "0.00"},
        // A line without a batch counts for its item's first batch only.
        {20, "SalePrice", "end", "40.00"},
        {20, "Average Purchase Price", "end", "40.00"},
        {21, "SalePrice", "end", "0.00"},
        // Texts without a computation, or not exactly a method's text.
        {1, "Net Rate (Sale)", "end", ""},
        {1, "salePrice", "end", ""},
        {1, "SalePrice ", "end", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(value(c.batch, c.method, c.position), QString::fromLatin1(c.expected))
            << c.batch << " " << c.method << " " << c.position;
}

TEST_F(StockEngineTest, ItemSumsAndUnvaluedMethods)
{
    gCompanyDb.exec("UPDATE Batch SET ItemID = 30, SalePrice = 10, OpStockQty = 10, ConversionFactor = 1 WHERE BatchID = 4");
    gCompanyDb.exec("UPDATE Batch SET ItemID = 30, SalePrice = 2.55, OpStockQty = 10, ConversionFactor = 1 WHERE BatchID = 5");
    // 13 at 10 (the batch's purchases count) and 10 at 2.55.
    EXPECT_EQ(GetItemStockValue(gCompanyDb, 30, kDay, "end", "SalePrice"), QStringLiteral("155.5"));
    EXPECT_EQ(GetItemStockValue(gCompanyDb, 77, kDay, "end", "Net Rate (Sale)"), QStringLiteral("0"));
    try {
        GetItemStockValue(gCompanyDb, 30, kDay, "end", "Net Rate (Sale)");
        FAIL() << "an item valued by a method without computation";
    } catch (const ValuationMethodError &e) {
        EXPECT_EQ(e.method(), QStringLiteral("Net Rate (Sale)"));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("\"Net Rate (Sale)\" is not computed")));
    }
}

TEST_F(StockEngineTest, OptionsLoadBothMethods)
{
    gCompanyDb.exec("UPDATE Options SET ItemValuationPrice = 'MRP', ClosingStockValuation = 'GP Ratio Wise'");
    gItemValuationPrice.clear();
    gClosingStockValuation.clear();
    LoadStockValuationOptions();
    EXPECT_EQ(gItemValuationPrice, QStringLiteral("MRP"));
    EXPECT_EQ(gClosingStockValuation, QStringLiteral("GP Ratio Wise"));
    gCompanyDb.exec("DELETE FROM Options");
    LoadStockValuationOptions();  // no row: both kept
    EXPECT_EQ(gClosingStockValuation, QStringLiteral("GP Ratio Wise"));
}

TEST_F(StockEngineTest, AllBatchesAtOnceMatchOneAtATime)
{
    // Batch 7 has no factor: "PurchasePrice/Conversion" divides by zero.
    gCompanyDb.exec("DELETE FROM Batch WHERE BatchID = 7");
    for (const char *position : {"from", "end"})
        for (const QString &method : ValuationMethodTexts()) {
            const QHash<qint64, QString> all = ValueAllBatches(gCompanyDb, kDay, QString::fromLatin1(position), method);
            EXPECT_EQ(all.size(), 12);
            for (auto it = all.begin(); it != all.end(); ++it)
                EXPECT_EQ(it.value(), GetBatchStockValue(gCompanyDb, it.key(), kDay, QString::fromLatin1(position), method))
                    << it.key() << " " << method.toStdString() << " " << position;
        }
    gCompanyDb.exec("UPDATE Batch SET ConversionFactor = 0 WHERE BatchID = 5");
    EXPECT_THROW(ValueAllBatches(gCompanyDb, kDay, "end", "PurchasePrice/Conversion"), DbError);
}

// Generated books: every batch, method and position valued at once equals
// the one-batch valuation, and each item equals the sum of its batches.
class StockEngineBooksTest : public CompanyTest {};

TEST_F(StockEngineBooksTest, BulkEqualsOneByOneOnGeneratedBooks)
{
    BooksPlan plan;
    plan.parties = 20;
    plan.items = 40;
    plan.vouchers = 1500;
    GenerateBooks(gCompanyDb, plan);
    ExtendBooksForStockValuation(gCompanyDb);
    auto outcome = [](auto compute) {
        try {
            return compute();
        } catch (const DbError &e) {
            return QStringLiteral("Error %1").arg(e.number());
        }
    };
    QList<qint64> items;
    {
        QSqlQuery q = gCompanyDb.query("SELECT DISTINCT ItemID FROM Batch ORDER BY ItemID");
        while (q.next())
            items << q.value(0).toLongLong();
    }
    for (const QDate &day : {QDate(2025, 9, 15), QDate(2026, 3, 31)})
        for (const char *position : {"from", "end"})
            for (const QString &method : ValuationMethodTexts()) {
                const QString pos = QString::fromLatin1(position);
                const StockValuation all(gCompanyDb, day, pos);
                for (qint64 b : all.batchIds())
                    ASSERT_EQ(outcome([&] { return all.value(b, method); }),
                              outcome([&] { return GetBatchStockValue(gCompanyDb, b, day, pos, method); }))
                        << b << " " << method.toStdString() << " " << position;
                if (!HasValuationMethod(method))
                    continue;
                for (qint64 item : items) {
                    double sum = 0;
                    QSqlQuery q = gCompanyDb.query("SELECT BatchID FROM Batch WHERE ItemID = ?", {item});
                    while (q.next())
                        sum = Round15(sum + Val(all.value(q.value(0).toLongLong(), method)));
                    EXPECT_EQ(GetItemStockValue(gCompanyDb, item, day, pos, method), PlainNumber(sum))
                        << item << " " << method.toStdString();
                }
            }
}

}  // namespace stock_engine_test
