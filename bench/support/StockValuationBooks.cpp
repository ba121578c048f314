/*
 * Derives the valuation columns from figures the books already hold, in one transaction, then
 * refreshes the planner's statistics.
 */
#include "support/StockValuationBooks.h"

#include "common/Db.h"

void ExtendBooksForStockValuation(Db &db)
{
    DbTransaction t(db);
    db.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabName, TaxCategory, VatPercentage) SELECT 'GST 5%', 'Goods', 5 "
                           "WHERE NOT EXISTS (SELECT 1 FROM VatSlab)"));
    db.exec(QStringLiteral("UPDATE VatSlab SET TaxCategory = 'Goods' WHERE TaxCategory IS NULL OR TaxCategory = ''"));
    // Comes after the two slab statements, so that min finds a slab even in books that had none.
    db.exec(QStringLiteral("UPDATE Items SET VatSlabID = (SELECT min(VatSlabID) FROM VatSlab), "
                           "OpStockQty = OpStock, ItemGroupName = 'Group ' || (ItemID % 7), "
                           "ItemCompanyName = 'Maker ' || (ItemID % 5)"));
    // max(OpStock, 1) keeps the division off zero. An opening of 20 worth 500 gives PurchasePrice
    // 25, BasicPrice 22.5, SalePrice 32.5, MRP 37.5 and SelfVal 27.5.
    db.exec(QStringLiteral(
        "UPDATE Batch SET OpStockQty = OpStock, ConversionFactor = CASE WHEN BatchID % 4 = 0 THEN 2 ELSE 1 END, "
        "PurchasePrice = round(OpStockValue / max(OpStock, 1), 2), BasicPrice = round(OpStockValue / max(OpStock, 1) * 0.9, 2), "
        "SalePrice = round(OpStockValue / max(OpStock, 1) * 1.3, 2), MRP = round(OpStockValue / max(OpStock, 1) * 1.5, 2), "
        "SelfVal = round(OpStockValue / max(OpStock, 1) * 1.1, 2), "
        "ItemName = (SELECT ItemName FROM Items WHERE Items.ItemID = Batch.ItemID), "
        "ItemGroupName = 'Group ' || (ItemID % 7), ItemCompanyName = 'Maker ' || (ItemID % 5), "
        "PrimaryUnitName = 'Box', AlternateUnitName = 'Pcs'"));
    db.exec(QStringLiteral("UPDATE Inventory SET MarketFeesRate = RDFRate, MarketFeesAmt = TaxableAmt, "
                           "SubTotal = round(TaxableAmt * 1.05, 2), RDFAmt = TaxableAmt WHERE TransactionType = 'Purchase'"));
    // Sales turn the signs round where purchases copy them: RDFRate -3 with TaxableAmt 900 gives
    // RurevRate 3, RurevAmt 900 and RDFAmt -900.
    db.exec(QStringLiteral("UPDATE Inventory SET RurevRate = -RDFRate, RurevAmt = TaxableAmt, RDFAmt = -TaxableAmt "
                           "WHERE TransactionType = 'Sale'"));
    db.exec(QStringLiteral("UPDATE Inventory SET BatchID = NULL WHERE BatchID IS NOT NULL AND rowid % 10 = 0"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}
