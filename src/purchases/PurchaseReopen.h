#pragma once
// Reopening a saved purchase bill or stock receipt for change. The whole
// bill is read into a PurchaseDraft before the purchase window is touched:
// its item lines in line-number order (with their ten additional fields and
// their cess), the header with the transport, e-way and additional fields,
// the due date and terms, and the charges with their GST (each charge's
// account from its master, or the account it was posted with when the
// master is gone); then the supplier, the purchase type and the totals are
// derived as the window derives them. Saved unchanged, the draft writes the
// bill's rows as they were.
//
// The window takes the draft whole and enters update mode
// (frmPurchaseGST::LoadDraft); a read that fails or finds no bill leaves the
// window as it was.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <functional>
#include <optional>

class Db;

namespace Purchases {

struct PurchaseDraft;

// Called before each reading step with its name ("Header", "Lines",
// "Charges", "Supplier", "Purchase type", "Totals"); a test throws from it
// to prove that a failure at any step leaves the window as it was.
using PurchaseReopenHook = std::function<void(const char *step)>;

// The saved bill as the window shows it; no value when no Voucher row has
// the id. Throws DbError.
std::optional<PurchaseDraft> ReadPurchaseForEdit(const Db &db, qint64 voucherId, const QString &companyStateCode,
                                                 const PurchaseReopenHook &hook = {});

// The saved bills of the ids, each as ReadPurchaseForEdit reads it, in date
// order (a bill no Voucher row has is not there): each table is read once for
// all of them, for a look over many bills. Throws DbError.
QList<PurchaseDraft> ReadPurchasesForEdit(const Db &db, const QList<qint64> &voucherIds, const QString &companyStateCode);

// What the purchase window tells the shop when it opens a bill whose lines'
// tax was worked out at the reading (PurchaseDraft::reverseChargeTaxNotHeld):
// that the bill was saved without its reverse-charge tax, that the tax shown
// comes from its lines' own rates, and that nothing is posted until Update;
// or of a bill under reverse charge that holds its tax but owes none of it on
// GST Payable (Reverse Charge) (PurchaseDraft::reverseChargeTaxOwedNowhere),
// that Update posts it as such a bill. Empty for any other bill.
QString ReverseChargeTaxNotice(const PurchaseDraft &bill);

// The purchase loader: checks the right to open the purchase window, reads
// the bill, then opens the window on it in update mode. A failed read shows
// the error box; false when the window was not given a bill.
bool OpenPurchaseForEdit(const Db &db, qint64 voucherId, const PurchaseReopenHook &hook = {});

}  // namespace Purchases
