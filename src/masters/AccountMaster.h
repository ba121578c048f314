#pragma once
// The account master's data rules as plain functions over a company
// database: the column map of the Account row and the boxes it comes from,
// the group and state look-ups, the field rules (name capitalisation, PAN and
// party type from the GSTIN), the duplicate-name check, the save with the
// rewrite of every copy of the account's name and group, and the delete with
// its in-use guards. The window gathers its boxes into an AccountForm and
// calls these; tests call them directly.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "common/AmountText.h"

class Db;

namespace AccountMaster {

// How a box's text becomes a column value.
enum class Kind { Text, Number, Date };

struct ColumnMap {
    const char *column;   // Account column
    const char *control;  // box of frmAccounts
    Kind kind;
};

// Every column the account master writes, in the order it writes them, with
// the box each comes from. AccountID, Tag, Amount1, OpBal1 and DC are set by
// the save itself and are not in this list.
const QList<ColumnMap> &AccountColumns();

// The boxes of the window by control name (txtAccountName, cboDC, cboVA0 ..).
// Hidden boxes: txtAccountID, txtTag, txtAccountsGroupID, txtUnderGroupID,
// txtUnderGroupName. cboDC holds "Dr." or "Cr.".
using AccountForm = QHash<QString, QString>;

// ---- look-ups -------------------------------------------------------------

struct GroupOfAccount {
    qint64 groupId = 0;
    QString underGroupId;  // empty for the stock groups (written as 0)
    QString underGroupName;
    QString dc;            // the group's nature, "D" or other
};
// The group named (exactly, without regard to case) and the under group an
// account of it takes: the debtors and creditors groups (16, 17) themselves,
// the stock groups (15, 31) none, a primary group itself, any other its parent.
std::optional<GroupOfAccount> FindGroup(const Db &db, const QString &groupName);

// The GST state code of a state name (exact, without regard to case).
std::optional<QString> StateCodeOf(const Db &db, const QString &stateName);
// The state a GSTIN is registered in: the state table's row whose code the
// GSTIN begins with. No value when the GSTIN begins with no code the table
// holds.
struct GstinState {
    QString name, code;
};
std::optional<GstinState> StateOfGstin(const Db &db, const QString &gstin);

// The groups offered by the master's group box: all but 2 and 3, by name.
QStringList GroupNames(const Db &db);
QStringList StateNames(const Db &db);

// ---- field rules ----------------------------------------------------------

// Proper case unless the name holds no lower-case letter: the first letter
// after the start, a blank, a tab or a line break upper, the others lower.
QString ProperCaseName(const QString &name);

// The PAN inside a GSTIN: its characters 3 to 12.
QString PanFromGstin(const QString &gstin);

// What leaving the GSTIN box sets: the GSTIN upper-cased, the party type
// ("GST Dealer" with a GSTIN, "Un-Registered Person" without, "N.A." when the
// company has no state code) and the PAN.
struct GstinRule {
    QString gstin;
    QString partyType;
    QString pan;
};
GstinRule OnGstinLeft(const QString &typed, const QString &companyStateCode);

// A GSTIN of the registry's form: 15 characters, a known state code, a PAN
// pattern, "Z" in place 14 and a correct check character.
bool GstinWellFormed(const QString &gstin);

// The state rule: debtors and creditors (group or under group 16 or 17) need
// a state while the company is Indian (country "India" or empty).
bool StateRequired(qint64 groupId, qint64 underGroupId, const QString &companyCountry, const QString &state);

// ---- duplicate names ------------------------------------------------------

// The account that already bears this name (exact, without regard to case),
// other than the account `exceptId`; no value when the name is free.
std::optional<qint64> AccountNamed(const Db &db, const QString &name, qint64 exceptId = 0);

// ---- save -----------------------------------------------------------------

// A saved purchase-side bill of the party (purchase, its return, a debit
// note, an expense voucher) whose party mark (VAT.InputTaxCredit) is not what
// the party's GSTIN now gives: a bill keeps the mark it was saved with.
struct MarkedBill {
    qint64 voucherId = 0;
    QString kind;    // its TransactionType
    QString billNo;  // the supplier's bill number, else the voucher number
    QDate date;
    bool markedRegistered = false;  // counted as from a supplier with a GSTIN
};

// Why a save was refused (the text the window shows) or the saved id.
struct SaveResult {
    bool ok = false;
    qint64 accountId = 0;
    QString message;  // refusal text when not ok
    QString title;
    QString focus;  // the box the refusal is about, when it is one box
    // A save that adds, changes or takes off the party's GSTIN: its taxed
    // bills whose mark now differs from the master (reverse charge aside,
    // whose tax counts either way), oldest first, and the words the window
    // shows after its saved message (empty when there are none).
    QList<MarkedBill> marksDiffer;
    QString marksNotice;
};

// The party's taxed purchase-side bills whose mark differs from what its
// GSTIN, as stored now, gives (Gstin::Registered), oldest first.
QList<MarkedBill> BillsMarkedOtherwise(const Db &db, qint64 accountId);
// What the account's save tells the shop of such bills: which they are and
// how to take them right (each saved again where its invoice carried the
// GSTIN, or did not). Empty for no bills.
QString MarksNotice(const QList<MarkedBill> &bills, bool registeredNow);

// The account's boxes that hold an amount or a count, by their captions: a
// save refuses a text in them that is no amount, a figure below zero, or
// money with more figures after the point than paise. Every one is
// unsigned: the opening's side is the Dr./Cr. box, never a minus.
struct AmountBoxCaption {
    const char *control;
    const char *caption;
    int places = -1;  // the figures after the point it takes; -1: any
    AmountText::Sign sign = AmountText::Sign::NotNegative;
};
const QList<AmountBoxCaption> &AmountBoxes();

// Saves a new account (isNew) or the changed account of form["txtAccountID"],
// in one transaction: the group is looked up first (GETGroupID), then on a
// change every copy of the name and group is rewritten, then the row itself.
// OpBal/DC/OpBal1 follow the Dr./Cr. box; Amount1 is OpBal1 for a new account
// and moves with a change of the opening for a changed one. A name that
// another account bears is refused. Throws DbError on a database failure
// (nothing is then written).
SaveResult SaveAccount(const Db &db, const AccountForm &form, bool isNew);

// One row of the table of name copies: table, copy column, key column.
struct CopyColumn {
    const char *table;
    const char *column;
    const char *key;
};
// Every copy of an account's name (and the group copies of Ledger and Ref)
// that a change of the account rewrites.
const QList<CopyColumn> &NameCopies();
// Rewrites those copies for an account's new name and group, inside the
// caller's transaction (the save does it; so do the imports and the member
// window when they change an account).
void RewriteCopies(const Db &db, qint64 accountId, const QString &name, qint64 groupId, qint64 underGroupId,
                   const QString &underGroupName, const QString &groupName);

// ---- load -----------------------------------------------------------------

// The boxes of a stored account, as the window shows them; no value when
// no account has the id.
std::optional<AccountForm> LoadAccount(const Db &db, qint64 accountId);

// ---- delete ---------------------------------------------------------------

struct InUse {
    bool used = false;
    QString message;  // "This Master has been use in ... Can't be Deleted"
};
// The in-use guard: every table that points at the account by id, first the
// vouchers and the ledger, then the other users of an account. Opening bill
// references (RefID below 0) do not count: they go with the account.
InUse AccountInUse(const Db &db, qint64 accountId);

enum class DeleteOutcome { Deletable, Deleted, InUse, PreDefined, NotDeletable };
struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::NotDeletable;
    QString message;  // refusal text (InUse, PreDefined)
};
// Whether the account may go: the in-use guard first, then its tag ("Y" made
// by a user may go, "N" pre-defined may not, anything else is left alone).
DeleteResult CheckDeletable(const Db &db, qint64 accountId);
// Deletes a deletable account with its opening bill references (RefID below
// 0), in one transaction, checking again inside it. Throws DbError.
DeleteResult DeleteAccount(const Db &db, qint64 accountId);

// The name of an account, empty when there is none.
QString AccountNameOf(const Db &db, qint64 accountId);

}  // namespace AccountMaster
