#pragma once
// Saving, rewriting and deleting an order in the voucher tables with its
// whole double entry. The save checks the draft in a fixed order (the
// order's rights, lines, party, bill number and its duplicates, the year and
// freeze dates, the state codes, the bill against the party and series read
// again (it stores only the figures the window showed), each line's basic
// amount and tax, then every look-up the rows will need), so
// that a refused save writes nothing; then it writes, in one transaction
// through VoucherStore: the Voucher row, the payment and party postings, the
// tax and round-off postings, one Inventory row per line, the VAT rows and
// the sales postings grouped from the stored lines, the measurements and
// photographs, and the charges. The voucher must balance to the paisa and
// the stored balances of every account posted or un-posted are refreshed
// before the commit. The window calls SaveOrder and DeleteOrder and does
// the rest (balance label, print buffer, messages, clearing).
//
// Refusals are shown here through the message box facade (the checks shared
// with other screens show their own), so the window and the tests see the
// same words; the outcome says whether the books changed and where the
// focus goes.

#include <QtCore/QString>
#include <functional>

class Db;

namespace Orders {

struct OrderDraft;

struct PostingOutcome {
    bool done = false;      // the books changed (saved, or deleted)
    qint64 voucherId = 0;   // the order's key
    QString focus;          // control to focus after a refusal ("txtBillNo", ...)
    // For the saved message: the bill number the save stored when another
    // voucher took the one shown meanwhile, else empty.
    QString notice;
    // Refused because the party and the series the boxes name, read again
    // by the save, work the bill to other figures than the draft held: the
    // window takes them again (ReadPartyAndSeries) to show the bill so.
    bool reworked = false;
};

// Called after each writing step with its name, inside the transaction; a
// test throws from it to prove that a failure at that step leaves the books
// and the draft as they were.
using SaveStepHook = std::function<void(const char *step)>;

// Checks the draft and writes the order: a new voucher when !d.updating,
// else the rewrite of d.voucherId under the same key. On success the draft
// holds the key and leaves update mode; on a refusal or a failure it is as it
// was (only the party look-up of the first step refreshes its party state).
// A saved order is made with its place of supply (OrderDraft::madePlace).
PostingOutcome SaveOrder(OrderDraft &d, const Db &db, const SaveStepHook &hook = {});

// The question asked before a delete.
QString DeleteQuestion(const OrderDraft &d);
// Deletes the order d.voucherId (the question answered Yes): the rights and
// the freeze date of the date shown and the stored date are checked first.
// Touches no Ref row and no other voucher (its deliveries stay).
PostingOutcome DeleteOrder(OrderDraft &d, const Db &db);

// The card, e-wallet and bank accounts an order stored (ON18, ON10, ON11),
// as names for the reopening to put back in the payment boxes, so that an
// update posts its card, e-wallet and cheque rows to the same accounts.
// Empty where none was stored or the account is gone.
struct StoredAccounts {
    QString card, ewallet, bank;
};
StoredAccounts StoredPaymentAccounts(const Db &db, qint64 voucherId);

}  // namespace Orders
