// The stock valuation engine: every method on one batch at a date in both
// positions, the date rule (lines after the date never count, lines on it
// only in the closing position), the books each method counts, the missing
// batch and the divisions that fail, item sums, and the bulk reader agreeing
// with the one-batch reader.

#include <gtest/gtest.h>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "support/TestEnv.h"

namespace {

const QDate kValuationDay(2025, 6, 30);

class StockValuationTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Db &db = gCompanyDb;
        db.exec("DELETE FROM Batch");
        db.exec("DELETE FROM Inventory");
        const char *batchSql =
            "INSERT INTO Batch (BatchID, ItemID, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, "
            "BasicPrice, SalePrice, MRP, SelfVal) VALUES (?,?,?,?,?,?,?,?,?,?,?)";
        const QVariant null;
        const QList<QVariantList> batches = {
            {1, 1, 10, 10, 1, 250, 20, 18, 25, 30, 22},
            {2, 2, 0, 0, 1, 0, 7, null, null, null, null},
            {3, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0},
            {4, 4, 3, 3, 1, 100, 0, 0, 0, 0, 0},
            {5, 5, 10, 10, null, 0, 0, 0, 25, 0, 0},
            {6, 6, 3, 1, 3, 0, 100, 0, 0, 0, 0},
            {7, 7, 1, 1, 0, 50, 100, 0, 0, 0, 0},
            {8, 9, 4, 4, 1, 0, 0, 0, 25, 0, 0},
            {9, 9, 1, 1, 1, 0, 0, 0, 25.5, 0, 0},
            {10, 10, 0, 0, 1, 0, 0, 0, 10, 0, 0},
        };
        for (const QVariantList &b : batches)
            db.exec(batchSql, b);
        const char *lineSql =
            "INSERT INTO Inventory (BatchID, EntryDate, TransactionType, RDFRate, TaxableAmt, SubTotal, MarketFeesRate, "
            "MarketFeesAmt, SupplierID) VALUES (?,?,?,?,?,?,?,?,?)";
        const QList<QVariantList> lines = {
            {1, "2025-06-01", "Purchase", 5, 100, 110, 5, 100, 0},
            {1, "2025-06-30", "Sale", -3, 0, 0, 0, 0, null},
            {1, "2025-07-05", "Sale", -2, 0, 0, 0, 0, 0},          // after the date
            {1, "2025-07-05", "Purchase", 50, 9999, 9999, 50, 9999, 0},  // after the date
            {1, "2025-06-30", "Purchase", 1, 30, null, 1, 30, 1},  // second books, on the date
            {2, "2025-05-01", "Purchase", 30, 1000, 1000, 30, 1000, 0},
            {3, "2025-05-01", "Purchase", 3, 1000, 1000, 3, 1000, 0},
            {5, "2025-06-30", "Sale", -4, 0, 0, 0, 0, 0},
            {10, "2025-06-30 15:00:00", "Purchase", 2, 0, 0, 0, 0, 0},  // a stored time of day
        };
        for (const QVariantList &l : lines)
            db.exec(lineSql, l);
    }

    QString value(int batch, const char *method, const char *position = "end")
    {
        return GetBatchStockValue(gCompanyDb, batch, kValuationDay, QString::fromLatin1(position), QString::fromLatin1(method));
    }
};

TEST_F(StockValuationTest, MethodsValueABatchAtTheDate)
{
    const struct {
        int batch;
        const char *method;
        const char *position;
        const char *expected;
    } cases[] = {
        // Batch 1: opening 10 worth 250; +5 bought, -3 sold on the date, +1 in
        // the second books on the date; later lines never count.
        {1, "Opening + Net + Purchase Price", "end", "325.00"},  // 10 + 3 at 25
        {1, "Opening + Net + Purchase Price", "from", "375.00"}, // 10 + 5 at 25
        {1, "Net Rate (Purchase)", "end", "238.29"},             // 13 at 110 / 6 = 18.33
        {1, "Opening + Average + SelfVal", "end", "300.00"},     // 10 + 2 (main) at 25
        {1, "Average Purchase Price", "end", "281.71"},          // 13 at 130 / 6 = 21.67
        {1, "Average", "from", "325.05"},                        // 15 at 21.67
        {1, "Final Rate (Purchase)", "end", "281.71"},
        {1, "Final Rate (Sale)", "end", "281.71"},
        {1, "PurchasePrice", "end", "240.00"},                   // 12 (main) at 20
        {1, "Basic Price", "end", "216.00"},
        {1, "PurchasePrice/Conversion", "end", "240.00"},        // factor 1: the price itself
        {1, "SalePrice", "end", "300.00"},
        {1, "MRP", "end", "360.00"},
        {1, "SelfVal", "end", "264.00"},
        {1, "Opening + Average Purchase", "end", "285.00"},      // 12 at 380 / 16 = 23.75
        {1, "SalePrice", "closing", "300.00"},
        {1, "SalePrice", "", "300.00"},
        {1, "SalePrice", "From", "300.00"},                      // only "from" is the opening position
        {1, "SalePrice", "from", "375.00"},                      // 10 + 5 at 25
        // Without opening value: the purchases' rate, rounded before use.
        {2, "Opening + Net + Purchase Price", "end", "999.90"},  // 30 at 33.33
        {3, "Average Purchase Price", "end", "999.99"},          // 3 at 333.33
        {4, "Opening + Average Purchase", "end", "99.99"},       // 3 at 33.33
        {5, "SalePrice", "from", "0.00"},                        // no factor: no opening quantity
        {5, "SalePrice", "end", "-100.00"},                      // -4 on hand
        {6, "PurchasePrice/Conversion", "end", "100.00"},        // 3 at 100 / 3
        // A line of the valuation date counts by its day, whatever its time.
        {10, "SalePrice", "end", "20.00"},
        {10, "SalePrice", "from", "0.00"},
        // Texts without a computation give the empty text.
        {1, "Average Sale Price", "end", ""},
        {1, "Opening + Average Purchase - Sale", "end", ""},
        {1, "salePrice", "end", ""},
        {1, "SalePrice ", "end", ""},
        {1, "", "end", ""},
        // A batch that does not exist is worth nothing.
        {99, "SalePrice", "end", "0.00"},
        {99, "Opening + Net + Purchase Price", "end", "0.00"},
        {99, "Opening + Average Purchase", "end", "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(value(c.batch, c.method, c.position), QString::fromLatin1(c.expected))
            << c.batch << " " << c.method << " " << c.position;
}

TEST_F(StockValuationTest, FailuresReachTheCaller)
{
    try {
        value(99, "Opening + Average + SelfVal");
        FAIL() << "a missing batch must fail under this method";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), 3021);
    }
    try {
        value(7, "PurchasePrice/Conversion");
        FAIL() << "a factor of 0 divides by zero";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), 11);
    }
    // Opening value and quantity with a zero factor.
    EXPECT_THROW(value(7, "Opening + Average + SelfVal"), DbError);
}

TEST_F(StockValuationTest, ItemSumsAndTheOpenCompany)
{
    EXPECT_EQ(GetItemStockValue(gCompanyDb, 9, kValuationDay, QStringLiteral("end"), QStringLiteral("SalePrice")),
              QStringLiteral("125.5"));
    EXPECT_EQ(GetItemStockValue(gCompanyDb, 42, kValuationDay, QStringLiteral("end"), QStringLiteral("SalePrice")),
              QStringLiteral("0"));
    EXPECT_THROW(GetItemStockValue(gCompanyDb, 9, kValuationDay, QStringLiteral("end"), QStringLiteral("Net Rate (Sale)")),
                 NumberError);

    // The open company's method is read at every call; the item sum loads it
    // from Options first.
    gItemValuationPrice = QStringLiteral("MRP");
    EXPECT_EQ(GetBatchStockValue(QVariant(1), kValuationDay, QStringLiteral("end")), QStringLiteral("360.00"));
    gCompanyDb.exec("UPDATE Options SET ItemValuationPrice = 'SalePrice'");
    EXPECT_EQ(GetItemStockValue(9, kValuationDay, QStringLiteral("end")), QStringLiteral("125.5"));
    EXPECT_EQ(gItemValuationPrice, QStringLiteral("SalePrice"));
}

TEST_F(StockValuationTest, BulkReaderAgreesWithTheOneBatchReader)
{
    for (const char *position : {"from", "end"}) {
        const StockValuation all(gCompanyDb, kValuationDay, QString::fromLatin1(position));
        EXPECT_EQ(all.batchCount(), 10);
        for (const QString &method : ValuationMethodTexts())
            for (int batch : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}) {
                // A failure shows as its number, so failing batches compare too.
                auto outcome = [](auto compute) {
                    try {
                        return compute();
                    } catch (const DbError &e) {
                        return QStringLiteral("Error %1").arg(e.number());
                    }
                };
                const QString one = outcome(
                    [&] { return GetBatchStockValue(gCompanyDb, batch, kValuationDay, QString::fromLatin1(position), method); });
                EXPECT_EQ(outcome([&] { return all.value(batch, method); }), one)
                    << batch << " " << method.toStdString() << " " << position;
            }
    }
}

}  // namespace
