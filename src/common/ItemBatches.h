#pragma once
// Every item has a batch of its own: the stock valuation, the stock reports
// and the trading account value stock batch by batch, and the stock lines the
// entry screens write name no batch but count for their item's first batch.

#include <QtCore/QtGlobal>

class Db;

namespace ItemBatches {

// Makes the batch of each item that has none (all items, or the one given),
// from the item's own prices, units and opening stock. Returns how many
// batches were made.
int MakeMissing(const Db &db, qint64 itemId = 0);

// Keeps an item's only batch in step with the item master's prices after a
// save (its opening and units are the opening stock editor's). An item with
// several batches keeps them as they are; an item with none gets one.
void FollowItem(const Db &db, qint64 itemId);

}  // namespace ItemBatches
