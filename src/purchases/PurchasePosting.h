#pragma once
// Saving a purchase or stock-receive bill into the voucher tables with its
// whole double entry, and deleting one. Everything the rows need (the
// supplier, the fixed accounts, each charge's account, the default purchase
// account for items without one, a due date that reads as a date) is looked
// up before the first write, so a refused save writes nothing. The rows are
// written in one transaction through VoucherStore, in a fixed order: the
// bill total credited to the supplier (credit terms) or to cash, the tax and
// round-off debits (under reverse charge the supplier or cash takes the bill
// less its tax, and that tax is credited to account 90 after the tax
// debits), the bill reference of a credit bill with a due date, the
// Voucher row, one Inventory row per item line, the VAT rows grouped from the
// stored lines, the purchase-account debits grouped from the stored lines,
// the charge postings and the charge rows. The voucher must balance to the
// paisa; the stored balances of every account posted or un-posted move in
// the same transaction. An update rewrites the bill under its id and number.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class Db;

namespace Purchases {

struct PurchaseDraft;

// Called after each writing step with its name, inside the transaction; a
// test throws from it to prove a failure there leaves the books as they were.
using PurchaseSaveHook = std::function<void(const char *step)>;

struct PurchaseSaveOutcome {
    bool saved = false;
    qint64 voucherId = 0;
    qint64 vchNo = 0;
    // A save refused before any write: the message and the box to focus.
    QString refusal;
    QString title;
    QString focus;
};

// Saves the draft: a new bill, or (update) the rewrite of draft.voucherId
// under the same id and number. companyStateCode decides the bill's place of
// supply against the supplier's state code. On success the draft holds the
// id and number; on a refusal or a failure it is unchanged. Database
// failures throw DbError, a voucher that does not balance VoucherError;
// either way nothing was written.
PurchaseSaveOutcome SavePurchase(const Db &db, PurchaseDraft &draft, bool update, const QString &companyStateCode,
                                 const PurchaseSaveHook &hook = {});

// The tables a purchase bill writes, in the order they are removed before a
// rewrite and on a delete.
const QStringList &PurchaseTableSet();

}  // namespace Purchases
