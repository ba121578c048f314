/*
 * Creates and updates Batch rows from their Items rows, and supplies the SQL pieces by which
 * queries read opening stock and find the batch of a stock line. FollowItem is the path for one
 * item: MakeMissing first, then a price update if the batch was already there, then
 * CodeByShortName. All state is in the database, and an item with several batches is left
 * untouched.
 */
#include "common/ItemBatches.h"

#include "common/Db.h"

namespace ItemBatches {

namespace {

// The batch columns an item's own batch takes from the item row `i`.
const char *const kItemBatchColumns =
    "ItemID, ItemName, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, SalePrice, MRP, "
    "BasicPrice, SelfVal, ItemGroupName, ItemCompanyName, SaltName, PrimaryUnitID, PrimaryUnitName, "
    "AlternateUnitID, AlternateUnitName, PerUnitID, PerUnitName, HSNCode";
// Matched to kItemBatchColumns by position, so the two lists must change together. OpStock fills
// both OpStock and OpStockQty, with a ConversionFactor of 1.
const char *const kItemBatchValues =
    "i.ItemID, i.ItemName, coalesce(i.OpStock, 0), coalesce(i.OpStock, 0), 1, coalesce(i.OpStockValue, 0), "
    "coalesce(i.PurchasePrice, 0), coalesce(i.SalePrice, 0), coalesce(i.MRP, 0), coalesce(i.BasicPrice, 0), "
    "coalesce(i.SelfVal, 0), i.ItemGroupName, i.ItemCompanyName, i.SaltName, i.PrimaryUnitID, i.PrimaryUnitName, "
    "i.AlternateUnitID, i.AlternateUnitName, i.PerUnitID, i.PerUnitName, i.HSNCode";

}  // namespace

// A stored OpStock of 0 is kept; OpStockQty is read only where OpStock is NULL.
QString OpeningQtySql(const QString &alias)
{
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("coalesce(%1OpStock, %1OpStockQty)").arg(p);
}

// The alias is required here, unlike in OpeningQtySql. For an item with batches 7 and 12, a line
// with BatchID 0 counts for 7; if the item has no batch the result is NULL.
QString LineBatchSql(const QString &alias, const QString &schema)
{
    const QString batch = schema.isEmpty() ? QStringLiteral("Batch") : schema + QStringLiteral(".Batch");
    return QStringLiteral("CASE WHEN %1.BatchID IS NULL OR %1.BatchID = 0 OR %1.BatchID = '' THEN "
                          "(SELECT min(fb.BatchID) FROM %2 fb WHERE fb.ItemID = %1.ItemId) ELSE %1.BatchID END")
        .arg(alias, batch);
}

int MakeMissing(const Db &db, qint64 itemId)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("Batch")) || !db.tableExists(QStringLiteral("Items")))
        return 0;
    // NOT EXISTS makes a repeated run add nothing.
    QString sql = QStringLiteral("INSERT INTO Batch (%1) SELECT %2 FROM Items i WHERE i.ItemID IS NOT NULL AND NOT EXISTS "
                                 "(SELECT 1 FROM Batch b WHERE b.ItemID = i.ItemID)")
                      .arg(QLatin1String(kItemBatchColumns), QLatin1String(kItemBatchValues));
    QVariantList params;
    if (itemId != 0) {
        sql += QStringLiteral(" AND i.ItemID = ?");
        params << itemId;
    }
    return int(db.exec(sql + QStringLiteral(" ORDER BY i.ItemID"), params));
}

void FollowItem(const Db &db, qint64 itemId)
{
    // A batch just made already has the item's prices, so the update is needed only when none was
    // made.
    if (MakeMissing(db, itemId) == 0) {
        if (db.scalar(QStringLiteral("SELECT count(*) FROM Batch WHERE ItemID = ?"), {itemId}).toLongLong() != 1)
            return;
        // Only the prices: the batch's opening and units are the opening
        // stock editor's.
        db.exec(QStringLiteral("UPDATE Batch SET (PurchasePrice, SalePrice, MRP, BasicPrice) = (SELECT coalesce(i.PurchasePrice, 0), "
                               "coalesce(i.SalePrice, 0), coalesce(i.MRP, 0), coalesce(i.BasicPrice, 0) FROM Items i "
                               "WHERE i.ItemID = Batch.ItemID) WHERE ItemID = ?"),
                {itemId});
    }
    CodeByShortName(db, itemId);
}

int CodeByShortName(const Db &db, qint64 itemId)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("Batch")) || !db.tableExists(QStringLiteral("Options")) ||
        !db.columnExists(QStringLiteral("Options"), QStringLiteral("ON43")))
        return 0;
    // Only the first Options row is read, and a NULL there counts as off.
    if (db.scalar(QStringLiteral("SELECT coalesce(ON43, 0) FROM Options LIMIT 1")).toDouble() != 1)
        return 0;
    // An item's only batch takes its short name; an item of several
    // batches keeps theirs, one without a short name keeps what it had.
    QString sql = QStringLiteral(
        "UPDATE Batch SET BatchCode = (SELECT trim(i.OM2) FROM Items i WHERE i.ItemID = Batch.ItemID) "
        "WHERE (SELECT count(*) FROM Batch b2 WHERE b2.ItemID = Batch.ItemID) = 1 AND "
        "(SELECT coalesce(trim(i.OM2), '') FROM Items i WHERE i.ItemID = Batch.ItemID) <> '' AND "
        "coalesce(BatchCode, '') IS NOT (SELECT trim(i.OM2) FROM Items i WHERE i.ItemID = Batch.ItemID)");
    // The last condition of the UPDATE skips batches that already carry the short name, so the
    // count returned is of real changes. The item filter can simply be appended because the
    // statement ends in its WHERE clause.
    QVariantList params;
    if (itemId != 0) {
        sql += QStringLiteral(" AND ItemID = ?");
        params << itemId;
    }
    return int(db.exec(sql, params));
}

}  // namespace ItemBatches
