#pragma once
// Account groups as plain functions over a company database: the group row
// the group master writes, the rewrite of the copies of a group's name and
// under group, the delete guards, and the lists and balances of a group's
// accounts that the group windows show.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class Db;

namespace AccountGroups {

struct GroupForm {
    qint64 id = 0;          // txtAccountsGroupID (update)
    QString name;           // txtAccountsGroupName
    bool primary = false;   // chkPrimaryGroup
    QString underGroup;     // cboUnderGroup ("N.A." for none)
    bool annexure = false;  // OpAnnexure (else OpDetailed)
    QString tag;            // txtTag (update)
};

struct GroupRow {
    qint64 id = 0;
    QString name;
    bool primary = false;
    qint64 underGroupId = 0;
    QString underGroup;
    QString dc;
    QString tag;
    QString ot1;
};

// Every group by name (the group master's list).
QList<GroupRow> AllGroups(const Db &db);
// "N.A." followed by every group's name, by name.
QStringList UnderGroupChoices(const Db &db);
std::optional<GroupRow> GroupById(const Db &db, qint64 id);
std::optional<GroupRow> GroupByName(const Db &db, const QString &name);

struct SaveResult {
    bool ok = false;
    qint64 id = 0;
    QString message;  // refusal
};
// Saves a new group (isNew) or the group form.id, in one transaction. Names
// are unique (exact, without regard to case); the under group must exist and
// may not be the group itself or one below it. On an update the copies of
// the name in Account, Ledger and Ref, the under-group copies of the group's
// accounts and the under-group name of the groups below it follow.
// Throws DbError.
SaveResult SaveGroup(const Db &db, const GroupForm &form, bool isNew);

enum class DeleteOutcome { Deletable, Deleted, InUse, PreDefined, NotFound };
struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::NotFound;
    QString message;
};
// A pre-defined group, a group with accounts and a group with groups under
// it stay.
DeleteResult CheckDeletable(const Db &db, qint64 id);
DeleteResult DeleteGroup(const Db &db, qint64 id);

// ---- a group's accounts with balances --------------------------------------

struct AccountBalanceRow {
    qint64 accountId = 0;
    QString name;
    double balance = 0;  // signed, debit positive
};

// The accounts of a group and of the groups directly under it, by name, each
// with its closing balance as on the date (opening plus both books' lines up
// to that day). Accounts with a zero balance are listed.
QList<AccountBalanceRow> GroupAccountsWithBalances(const Db &db, qint64 groupId, const QDate &asOn);

// The accounts whose copy of the group name equals the name (without regard
// to case), by name, with their balance up to the date: opening by its side
// plus the posting lines (both books) up to that day. Accounts whose balance
// is 0 are left out.
QList<AccountBalanceRow> GroupLedgerBalances(const Db &db, const QString &groupName, const QDate &upTo);

struct Totals {
    double debit = 0;
    double credit = 0;
    QString balanceText;  // "0.00 Dr." / "0.00 Cr."
};
// Debit and credit column totals and the net balance; a net of 0 is " Cr.".
Totals TotalsOf(const QList<AccountBalanceRow> &rows);

// ---- the accounts-of-a-group list ----------------------------------------

struct GroupListRow {
    qint64 accountId = 0;
    int serial = 0;  // running number among the accounts read
    QString name, city, gstin, pan, phone;
};
// Accounts of the group whose name begins with the search text (letter case
// ignored, the text matched literally); with blankStateCodeOnly, only those
// without a state code are returned (serial numbers keep their count).
QList<GroupListRow> GroupAccountList(const Db &db, const QString &groupName, const QString &search,
                                     bool blankStateCodeOnly);

}  // namespace AccountGroups
