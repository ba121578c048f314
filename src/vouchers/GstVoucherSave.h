#pragma once
// Saving, rewriting and deleting a GST voucher. Every check runs before the
// first write: the checks of the save road in their order (lines, financial
// year, party, state codes, freeze of the date shown and, on an update, of
// the stored date), then the series, every on-account head, every charge's
// account and each fixed account a posting line of the kind needs. Once the
// writer holds the write lock the numbers are settled: those left to the
// program are proposed again, a bill of the shop's own series (every kind but
// "Purchase") never goes without a number, and a number its series has used
// (VoucherNumberingStore) is refused unless the bill holds it itself. The
// voucher is then written in one transaction through VoucherStore: on an
// update its eight tables are cleared and it is written again under its id
// and number; the Voucher row, one VAT row per tax line (amounts negated for
// the four note and return kinds), the double entry of its kind (the posting
// tables) and the charges. The voucher must balance to the paisa; stored
// balances of every account posted or un-posted move in the same
// transaction. A refused or failed save leaves the books and the caller's
// draft as they were.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class Db;

namespace GstVouchers {

struct GstVoucherDraft;
struct GstPostingInput;

// What the save needs of the open company and the user.
struct GstSaveContext {
    QString companyStateCode, companyStateCodeText, companyCountry;
    QDate yearStart, yearEnd;
    QDate freezeDate;  // sales and purchases; invalid when not frozen
    QString userId, userName;
};
GstSaveContext CurrentGstSaveContext();

// Called with a step's name after it is written, inside the transaction
// ("deleted", "voucher", "vat", "posting" after each posting row, "charge"
// after each charge row); a test throws from it to prove a failure there
// leaves everything as it was.
using GstSaveHook = std::function<void(const char *step)>;

struct GstSaveOutcome {
    bool saved = false;
    qint64 voucherId = 0, vchNo = 0;
    QString billNo;  // as stored (a proposed number may have moved on)
    // What the saved message adds: the number shown, left to the program,
    // moved on under the write lock (VoucherStore::MovedNumberNotice), a
    // counter of an earlier release beside (VoucherStore::EarlierCounterNotice).
    QString notice;
    // A save refused before any write: the message and its title.
    QString refusal, title;
};

// The tables cleared before a rewrite and on a delete, in that order.
const QStringList &GstRewriteSet();
const QStringList &GstDeleteSet();

// Saves the draft: new when draft.updating is false, else the rewrite of
// draft.voucherId under the same id and number. The party and the series are
// looked up again from their names; a reopened bill of its own party keeps
// the place of supply it was made with. The draft is not changed. Database
// failures throw DbError, a voucher that does not balance VoucherError;
// either way nothing was written.
GstSaveOutcome SaveGstVoucher(const Db &db, const GstVoucherDraft &draft,
                              const GstSaveContext &ctx = CurrentGstSaveContext(), const GstSaveHook &hook = {});

// The figures the posting reads, from a draft whose party is looked up
// (signs as stored: the heads' taxable values negated for notes and returns).
GstPostingInput PostingInputOf(const GstVoucherDraft &d, qint64 voucherId, qint64 vchNo);

struct GstDeleteOutcome {
    bool deleted = false;
    QString refusal, title;
};
// Deletes the stored voucher after the freeze check on its stored date.
GstDeleteOutcome DeleteGstVoucher(const Db &db, qint64 voucherId, const GstSaveContext &ctx = CurrentGstSaveContext());

// The question asked before a delete.
QString GstDeleteQuestion(const GstVoucherDraft &d);
// The freeze refusal of sales and purchases, and its title.
QString GstFreezeMessage(const QDate &freezeDate);
QString GstFreezeTitle();

}  // namespace GstVouchers
