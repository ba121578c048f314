#include <gtest/gtest.h>

#include "common/Facades.h"
#include "common/StockDateBound.h"
#include "common/globals.h"
#include "common/modLastYearStockValue.h"
#include "support/TestEnv.h"

namespace {

class PrevYearValue : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Db &db = gCompanyDb;
        db.exec("DELETE FROM Batch");
        db.exec("DELETE FROM Inventory");
        // 1: opening 10 of value 1000, sold 4 (one of them in MyBooks), bought 2.
        db.exec("INSERT INTO Batch (BatchID, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, "
                "SalePrice, MRP) VALUES (1, 10, 10, 1, 1000, 90, 150, 160)");
        // 2: no opening, no lines, purchase price 10.557, opening stock 3 only by OpStock.
        db.exec("INSERT INTO Batch (BatchID, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, "
                "SalePrice, MRP) VALUES (2, 3, 0, NULL, 0, 10.557, 0, 0)");
        const struct {
            int batch;
            const char *kind;
            double rdf, taxable, sub, mfRate, mfAmt;
            int supplier;
        } lines[] = {
            {1, "Sale", -3, 450, 450, 0, 0, 0},
            {1, "Sale", -1, 150, 150, 0, 0, 1},
            {1, "Purchase", 2, 190, 200, 2, 190, 0},
        };
        for (const auto &l : lines)
            db.exec("INSERT INTO Inventory (BatchID, TransactionType, RDFRate, TaxableAmt, SubTotal, MarketFeesRate, "
                    "MarketFeesAmt, SupplierID) VALUES (?,?,?,?,?,?,?,?)",
                    {l.batch, l.kind, l.rdf, l.taxable, l.sub, l.mfRate, l.mfAmt, l.supplier});
    }
};

TEST_F(PrevYearValue, MethodsValueTheBatch)
{
    const Db &db = gCompanyDb;
    const struct {
        int batch;
        const char *method;
        const char *value;
    } cases[] = {
        {1, "Opening + Net + Purchase Price", "800.00"},  // q = 10 - 4 + 2, r = 100
        {1, "Opening + Average + SelfVal", "900.00"},     // q = 10 - 3 + 2 (MainBooks), r = 100
        {1, "Average Purchase Price", "760.00"},          // q = 8, r = 190 / 2
        {1, "Average", "760.00"},
        {1, "PurchasePrice", "810.00"},                   // q = 9, r = 90
        {1, "SalePrice", "1350.00"},
        {1, "MRP", "1440.00"},
        {1, "Net Rate (Purchase)", "800.00"},             // q = 8, r = 200 / 2
        {2, "Opening + Net + Purchase Price", "31.67"},   // 3 x 10.557, unrounded rate
        {2, "PurchasePrice", "0.00"},                     // no opening in stock units
        {2, "Average", "0.00"},
        {1, "average", ""},
        {1, "Average Sale Price", ""},
        {99, "MRP", "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetPrevYearBatchValue(c.batch, QString::fromLatin1(c.method), db), QString::fromLatin1(c.value))
            << c.batch << " " << c.method;
    EXPECT_TRUE(MsgBox::History().empty());
    // The method that needs the batch fails for a missing one, with the error box.
    EXPECT_EQ(GetPrevYearBatchValue(99, "Opening + Average + SelfVal", db), "");
    EXPECT_EQ(MsgBox::History().size(), 1u);
}

TEST_F(PrevYearValue, LoadingLastYearsMethodLeavesThisYearsAlone)
{
    gCompanyDb.exec("UPDATE Options SET ItemValuationPrice = 'MRP'");
    if (gCompanyDb.scalar("SELECT count(*) FROM Options").toInt() == 0)
        gCompanyDb.exec("INSERT INTO Options (ItemValuationPrice) VALUES ('MRP')");
    EXPECT_EQ(LoadPrevYearValuationPrice(gCompanyDb), "MRP");
}

TEST_F(PrevYearValue, ADateBoundCountsOnlyTheLinesItLetsThrough)
{
    // The closing year's file may hold lines dated after its last day.
    Db &db = gCompanyDb;
    db.exec("INSERT INTO Batch (BatchID, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, SalePrice) "
            "VALUES (3, 5, 5, 1, 0, 0, 10)");
    db.exec("INSERT INTO Inventory (BatchID, TransactionType, RDFRate, MarketFeesRate, MarketFeesAmt, SupplierID, EntryDate) "
            "VALUES (3, 'Sale', -1, 0, 0, 0, '2025-03-31'), (3, 'Sale', -2, 0, 0, 0, '2025-04-01'), "
            "(3, 'Purchase', 4, 4, 40, 0, '2025-03-20'), (3, 'Purchase', 1, 1, 100, 0, '2025-04-02')");
    const QDate last(2025, 3, 31), next(2025, 4, 1);
    const struct {
        const char *what;
        const char *method;
        StockDateBound bound;
        const char *value;
    } cases[] = {
        {"on or before the last day", "SalePrice", StockDateBound::ForMode(last, QString()), "80.00"},   // 5 - 1 + 4
        {"before the next first day", "SalePrice", StockDateBound::ForMode(next, "from"), "80.00"},
        {"on or before the next first day", "SalePrice", StockDateBound::ForMode(next, "to"), "60.00"},
        {"before the last day", "SalePrice", StockDateBound::Before(last), "90.00"},
        {"every line", "SalePrice", StockDateBound::None(), "70.00"},
        // The purchase rate counts the purchases up to the day as well: 40 / 4.
        {"rate up to the last day", "Average", StockDateBound::OnOrBefore(last), "80.00"},
        {"rate over every line", "Average", StockDateBound::None(), "196.00"},  // 7 x 140 / 5
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetPrevYearBatchValue(3, QString::fromLatin1(c.method), db, c.bound).toStdString(), c.value)
            << c.what;
    EXPECT_TRUE(MsgBox::History().empty());
}

}  // namespace
