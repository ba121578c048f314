#pragma once
// The voucher loaders of the reopening hand-over: each reads the voucher
// whose id stands in gOpenRecordID, fills its entry window and puts it into
// update mode (the convention is told in common/VoucherOpeners.h). The
// dispatcher reaches them through the loader registry, under the keys
// registered here; a list that knows the kind may call one directly.

namespace ModVoucherUpdate {

// A saved order into the ORDER screen (registry key "Order").
void LoadOrderForEdit();
// A saved purchase bill or stock receipt into the purchase window
// (registry key "Purchase").
void LoadPurchaseForEdit();

// Registers the loaders above (done once at start-up; tests that replace a
// loader call it to put the real ones back).
void RegisterVoucherLoaders();

}  // namespace ModVoucherUpdate
