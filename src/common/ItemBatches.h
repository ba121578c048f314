#pragma once
// Every item has a batch of its own: the stock valuation, the stock reports
// and the trading account value stock batch by batch, and the stock lines the
// entry screens write name no batch but count for their item's first batch.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class Db;

namespace ItemBatches {

// Makes the batch of each item that has none (all items, or the one given),
// from the item's own prices, units and opening stock. Returns how many
// batches were made.
int MakeMissing(const Db &db, qint64 itemId = 0);

// The item's opening quantity as every stock report reads it, in SQL over the
// Items row named `alias` (empty: unqualified columns). The item master
// writes OpStock alone; the opening stock editor and the year change write
// OpStock and OpStockQty alike.
QString OpeningQtySql(const QString &alias = {});

// The batch a stock line counts for, in SQL over the Inventory row named
// `alias`: its own BatchID, or for a line that names none its item's first
// batch (the lowest BatchID). Every reader of stock movements by batch goes
// through it, so that a bought or sold line without a batch id counts the
// same in the valuation, the reports, the opening stock and the change of
// year. `schema` names the attached database the lines come from (empty:
// the main one), whose own batches then decide.
QString LineBatchSql(const QString &alias, const QString &schema = {});

// Keeps an item's only batch in step with the item master's prices after a
// save (its opening and units are the opening stock editor's). An item with
// several batches keeps them as they are; an item with none gets one. With
// the company's option "Generate Barcode as Per Short Name" (Options.ON43)
// the only batch also takes the item's short name as its barcode (BatchCode),
// which the barcode labels print; an item without a short name keeps the
// barcode it had.
void FollowItem(const Db &db, qint64 itemId);

// With the option "Generate Barcode as Per Short Name" stored on, gives the
// only batch of each item (all items, or the one given) its item's short
// name as its barcode, as FollowItem does for an item saved; items saved
// before the option was ticked get theirs when the option is applied.
// Returns how many batches changed; with the option off, none. The caller
// holds the transaction.
int CodeByShortName(const Db &db, qint64 itemId = 0);

}  // namespace ItemBatches
