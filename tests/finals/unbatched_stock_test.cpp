// Stock bought for an item that never had an opening batch: the purchase line
// names no batch and the item's batch is made for it (when the item is saved,
// or when books saved without one are opened). Its closing stock is valued by
// the company's method in the stock report, the stock valuation, the trading
// account and the balance sheet.

#include "final_accounts_fixture.h"

#include "common/ItemBatches.h"
#include "common/modFormat.h"
#include "common/UpgradeDatabase.h"
#include "finals/BalanceSheet.h"
#include "finals/ItemTrading.h"
#include "finals/StockValuationReport.h"
#include "masters/ItemMaster.h"
#include "stock/StockReport.h"
#include "stock/StockRequired.h"
#include "stock/StockStatus.h"

#include <QtSql/QSqlQuery>

namespace unbatched_stock_test {

using namespace final_accounts_fixture;

class UnbatchedStock : public FinalBooks {
protected:
    void SetUp() override
    {
        FinalBooks::SetUp();
        if (HasFatalFailure())
            return;
        account(601, "Purchase", 22);
        account(602, "Sales", 23);
        account(603, "Mehta Mills", 17);
        account(604, "Ravi", 16);
    }
    static ItemMaster::ItemForm clothForm()
    {
        ItemMaster::ItemForm f;
        f.name = QStringLiteral("Cloth");
        f.slab = {0, QStringLiteral("GST 5%")};
        f.group = {0, QStringLiteral("Cloth")};
        f.saleHead = {0, QStringLiteral("Sales")};
        f.purchaseHead = {0, QStringLiteral("Purchase")};
        return f;
    }
    // Cloth: purchase price 200, sale price 300, no opening stock.
    void cloth(bool throughItemMaster)
    {
        if (throughItemMaster) {
            ItemMaster::ItemForm f = clothForm();
            f.salePrice = QStringLiteral("300");
            f.purchasePrice = QStringLiteral("200");
            const ItemMaster::Outcome o = ItemMaster::SaveItem(gCompanyDb, f);
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            itemId = o.id;
        } else {
            gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, PurchasePrice, SrNo) "
                            "VALUES (31, 'Cloth', 300, 200, 'N')");
            itemId = 31;
        }
    }
    // A purchase of 10 at 200 plus 5 % tax, on credit, with its stock line
    // as the purchase screen writes it (no batch); an order of 2 x 800 taken
    // as sales (a stitching line moves no stock).
    void day()
    {
        gCompanyDb.exec("INSERT INTO Inventory (VoucherID, ItemId, ItemName, EntryDate, TransactionType, Qty, "
                        "TaxableAmt, Subtotal, MarketFeesRate, MarketFeesValue, MarketFeesAmt, RDFRate, RDFValue, "
                        "RDFAmt) VALUES (90, ?, 'Cloth', '2024-06-10', 'Purchase', 10, 2000, 2100, 10, 2000, 2000, "
                        "10, 2000, 2000)",
                        {itemId});
        line(601, QDate(2024, 6, 10), 2000);
        line(603, QDate(2024, 6, 10), -2000);
        line(604, QDate(2024, 6, 11), 1600);
        line(602, QDate(2024, 6, 11), -1600);
    }
    qint64 itemId = 0;
};

struct MethodCase {
    const char *method;
    double closing;
};

TEST_F(UnbatchedStock, BoughtStockIsValuedByEveryComputingMethodInEveryReport)
{
    const MethodCase cases[] = {
        {"PurchasePrice", 2000},
        {"PurchasePrice/Conversion", 2000},
        {"SalePrice", 3000},
        {"Opening + Net + Purchase Price", 2000},
        {"Net Rate (Purchase)", 2100},
        {"Opening + Average + SelfVal", 2000},
        {"Average", 2000},
        {"Average Purchase Price", 2000},
        {"Opening + Average Purchase", 2000},
    };
    for (const bool throughItemMaster : {true, false}) {
        SCOPED_TRACE(throughItemMaster ? "item saved in the item master" : "books saved without a batch, reopened");
        gCompanyDb.exec("DELETE FROM Items");
        gCompanyDb.exec("DELETE FROM Batch");
        gCompanyDb.exec("DELETE FROM Inventory");
        gCompanyDb.exec("DELETE FROM Ledger");
        cloth(throughItemMaster);
        day();
        if (!throughItemMaster) {
            ASSERT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Batch").toInt(), 0);
            UpgradeDatabase(gCompanyDb);  // what opening the company runs
        }
        ASSERT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Batch WHERE ItemID = ?", {itemId}).toInt(), 1);
        for (const MethodCase &c : cases) {
            const QString method = QString::fromLatin1(c.method);
            SCOPED_TRACE(c.method);

            StockReport::Request sr;
            sr.from = QDate(2024, 4, 1);
            sr.to = QDate(2025, 3, 31);
            const StockReport::Result report = StockReport::Load(gCompanyDb, sr, method);
            ASSERT_EQ(report.rows.size(), 1);
            EXPECT_EQ(report.rows[0][StockReport::ColClQty], QStringLiteral("10.00"));
            EXPECT_DOUBLE_EQ(Val(report.rows[0][StockReport::ColClVal]), c.closing);

            StockValuationReport::Request vr;
            vr.asOn = QDate(2025, 3, 31);
            const StockValuationReport::Result valuation = StockValuationReport::Load(gCompanyDb, vr, method);
            ASSERT_EQ(valuation.rows.size(), 1);
            EXPECT_EQ(valuation.rows[0].itemName, QStringLiteral("Cloth"));
            EXPECT_DOUBLE_EQ(Val(valuation.rows[0].value), c.closing);

            FinalAccounts::Request tr = request(FinalAccounts::kAutomatic, FinalAccounts::kAutomatic);
            tr.valuationMethod = method;
            const FinalAccounts::Statement trading = FinalAccounts::TradingAccount(gCompanyDb, tr);
            EXPECT_DOUBLE_EQ(trading.gross.closing.value, c.closing);
            // Sales 1,600 less purchases 2,000 plus the closing stock.
            EXPECT_DOUBLE_EQ(-trading.gross.result, 1600 - 2000 + c.closing);

            BalanceSheet::Request br;
            br.from = QDate(2024, 4, 1);
            br.to = QDate(2025, 3, 31);
            br.methods = {FinalAccounts::kAutomatic, FinalAccounts::kAutomatic, method};
            const BalanceSheet::Sheet sheet = BalanceSheet::Load(gCompanyDb, br);
            EXPECT_DOUBLE_EQ(sheet.closingStock, c.closing);
        }
    }
}

TEST_F(UnbatchedStock, AnItemsOwnBatchFollowsTheItemMastersPrices)
{
    // A new item's batch takes the item's opening stock and prices.
    ItemMaster::ItemForm f = clothForm();
    f.purchasePrice = QStringLiteral("200");
    f.opStock = QStringLiteral("4");
    f.opValue = QStringLiteral("800");
    const ItemMaster::Outcome o = ItemMaster::SaveItem(gCompanyDb, f);
    ASSERT_TRUE(o.ok);
    itemId = o.id;
    f.id = itemId;
    f.purchasePrice = QStringLiteral("220");
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, f).ok);
    QSqlQuery q = gCompanyDb.query("SELECT PurchasePrice, OpStock, OpStockQty, OpStockValue, ConversionFactor, ItemName "
                                   "FROM Batch WHERE ItemID = ?",
                                   {itemId});
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 220);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 4);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 4);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 800);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("Cloth"));
    EXPECT_FALSE(q.next()) << "one batch, not a second";

    // An item with batches of its own keeps them as they are.
    gCompanyDb.exec("INSERT INTO Batch (ItemID, ItemName, PurchasePrice, BatchNo) VALUES (?, 'Cloth', 190, 'B2')", {itemId});
    f.purchasePrice = QStringLiteral("250");
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, f).ok);
    EXPECT_EQ(gCompanyDb.scalar("SELECT group_concat(PurchasePrice) FROM (SELECT PurchasePrice FROM Batch "
                                "WHERE ItemID = ? ORDER BY BatchID)",
                                {itemId})
                  .toString(),
              QStringLiteral("220.0,190.0"));
    EXPECT_EQ(ItemBatches::MakeMissing(gCompanyDb), 0);
}

// The item master writes the opening quantity into OpStock alone: every
// report that shows an item's opening quantity reads it from there, beside
// the opening value the same save wrote.
TEST_F(UnbatchedStock, TheItemMastersOpeningIsTheOpeningQuantityOfEveryStockReport)
{
    ItemMaster::ItemForm f = clothForm();
    f.purchasePrice = QStringLiteral("200");
    f.opStock = QStringLiteral("4");
    f.opValue = QStringLiteral("800");
    const ItemMaster::Outcome o = ItemMaster::SaveItem(gCompanyDb, f);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    itemId = o.id;
    ASSERT_TRUE(gCompanyDb.scalar("SELECT OpStockQty FROM Items WHERE ItemID = ?", {itemId}).isNull())
        << "the fixture no longer shows the item master's write";
    day();

    StockReport::Request sr;
    sr.from = QDate(2024, 4, 1);
    sr.to = QDate(2025, 3, 31);
    const StockReport::Result report = StockReport::Load(gCompanyDb, sr, QStringLiteral("PurchasePrice"));
    ASSERT_EQ(report.rows.size(), 1);
    EXPECT_EQ(report.rows[0][StockReport::ColOpQty], QStringLiteral("4.00"));
    EXPECT_EQ(report.rows[0][StockReport::ColOpVal], QStringLiteral("800.00"));
    EXPECT_EQ(report.rows[0][StockReport::ColClQty], QStringLiteral("14.00"));

    StockRequired::Request rq;
    rq.asOn = QDate(2025, 3, 31);
    const StockRequired::Result required = StockRequired::Load(gCompanyDb, rq);
    ASSERT_EQ(required.rows.size(), 1);
    EXPECT_EQ(required.rows[0][StockRequired::ColStock], QStringLiteral("14.00"));

    StockStatus::Request st;
    st.asOn = QDate(2025, 3, 31);
    const StockStatus::Result status = StockStatus::Load(gCompanyDb, st);
    ASSERT_EQ(status.rows.size(), 1);
    EXPECT_TRUE(status.rows[0].contains(QStringLiteral("14.00"))) << status.rows[0].join(QLatin1Char('|')).toStdString();

    // The item trading lists goods only: the item's slab says so.
    gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxCategory) VALUES (77, 'GST 5% Goods', 'Goods')");
    gCompanyDb.exec("UPDATE Items SET VatSlabID = 77 WHERE ItemID = ?", {itemId});
    ItemTrading::Request tr;
    tr.from = QDate(2024, 4, 1);
    tr.to = QDate(2025, 3, 31);
    const ItemTrading::MainResult trading = ItemTrading::Main(gCompanyDb, tr, QStringLiteral("PurchasePrice"));
    ASSERT_GE(trading.rows.size(), 1);  // the item, then the summary rows
    ASSERT_EQ(trading.rows[0][ItemTrading::ColName], QStringLiteral("Cloth"));
    EXPECT_EQ(trading.rows[0][ItemTrading::ColOpQty], QStringLiteral("4.00"));
    EXPECT_EQ(trading.rows[0][ItemTrading::ColClQty], QStringLiteral("14.00"));
}

}  // namespace unbatched_stock_test
