#pragma once
// Reopening a saved order for change. The whole order is read into an
// OrderDraft before the ORDER screen is touched: its lines in line-number
// order (with the item's prices and group, the additional tax and the
// delivered or due state of each line), the header, the customer details
// and additional fields, the delivery and try dates, the payment split with
// its card, e-wallet and bank accounts, the card and e-wallet references
// and the cheque, the measurements, photographs and charges (each charge's
// account from its master, or the account it was posted with when the
// master is gone); then the series, the party and the totals are derived
// as the screen derives them, except the place of supply: the order keeps
// the one it was saved with (its tax rows, else its lines' split), whatever
// its party's master says now. Saved unchanged, the draft writes the
// order's rows as they were.
//
// The screen takes the draft whole and enters update mode (frmSale::
// LoadForUpdate); a read that fails or finds no order leaves the screen as
// it was.

#include <QtCore/QtGlobal>
#include <functional>
#include <optional>

class Db;

namespace Orders {

struct OrderDraft;

// Called before each reading step with its name ("Header", "Lines",
// "Payment references", "Measurements", "Photographs", "Charges",
// "Series", "Party", "Totals"); a test throws from it to prove that a
// failure at any step leaves the screen as it was.
using ReopenStepHook = std::function<void(const char *step)>;

// The saved order as the screen shows it, in update mode; no value when no
// Voucher row has the id. Throws DbError.
std::optional<OrderDraft> ReadOrderForEdit(const Db &db, qint64 voucherId, const ReopenStepHook &hook = {});

// The order loader: checks the right to open the ORDER screen, reads the
// order, then opens the screen on it in update mode. A failed read shows
// the error box; false when the screen was not given an order.
bool OpenOrderForEdit(const Db &db, qint64 voucherId, const ReopenStepHook &hook = {});

}  // namespace Orders
