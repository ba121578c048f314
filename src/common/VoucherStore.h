#pragma once
// The voucher tables as every writer and reader shares them. A voucher is one
// Voucher row and any number of rows carrying its VoucherID in Ledger,
// Inventory, VAT, Ref, BillSundryTransaction, Transaction1 and Barcode (where
// ItemID holds the voucher's id). This module owns the rules all writers
// follow: the key (largest id over the table set plus one), the number within
// a kind (and sale type under "TypeWise" numbering), removing a writer's own
// set of tables, the Ledger row copied from its account with Amount, DC and
// Amount1, the check that a voucher's Amount1 sum to zero to the paisa, and
// the stored balances (Account.Amount1) of every account a write posts or
// un-posts, refreshed through the balance service in the same transaction.
//
// A writer opens a VoucherWriter (one transaction holding the file's write
// lock), then takes every decision that depends on what is stored: the next
// number, a duplicate bill number, the key or the removal of the old rows of
// a rewrite. Then it adds its rows and commits; anything that goes wrong
// before the commit leaves the books exactly as they were. Another program
// writing the same file is waited for up to the busy timeout (DbError with
// busy() set after that).
// Database failures come back as DbError, refusals (an account that does not
// exist, a voucher that does not balance) as VoucherError.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <memory>
#include <optional>
#include <stdexcept>

#include "common/AmountText.h"

class Db;
class DbTransaction;

namespace VoucherStore {

// A write refused before the books change; the text is shown to the user,
// under the title and with the focus on the box the refusal names, if any.
class VoucherError : public std::runtime_error {
public:
    explicit VoucherError(const QString &text, const QString &title = {}, const QString &focus = {});
    QString text() const { return m_text; }
    QString title() const { return m_title; }
    QString focus() const { return m_focus; }

private:
    QString m_text, m_title, m_focus;
};

// Every table that holds voucher rows, the eight of every kind first, then
// the extra tables some writers keep (journal masters, serials).
const QStringList &AllVoucherTables();
// The column that ties a table's rows to their voucher: ItemID in Barcode,
// VoucherID everywhere else.
QString OwnerColumn(const QString &table);

// The order's table sets, in the order their rows are removed before a
// rewrite and on a delete.
const QStringList &OrderRewriteSet();
const QStringList &OrderDeleteSet();

// The key of a new voucher: the largest id held by any voucher table, plus
// one (1 for empty books), so that rows an older file left without a voucher
// are never adopted by the next one.
qint64 NextVoucherId(const Db &db);

// The numbering mode of a class of document: the column of the one
// VoucherNumbering row ("Sale" for orders). Empty when the row or the column
// is missing.
QString NumberingMode(const Db &db, const QString &column);
// The next number within a kind: the largest VchNo of the kind's Voucher
// rows plus one (1 when there is none). With a sale type the count runs
// within that sale type as well ("TypeWise"). A rewrite asks it without
// its own voucher, whose row it keeps until it is written again.
qint64 NextVchNo(const Db &db, const QString &kind, std::optional<qint64> saleTypeId = std::nullopt,
                 qint64 exceptVoucherId = 0);

// The kinds whose documents print their numbers in one series with the
// kind's: the documents a shop issues to its customers (orders, sales, credit
// notes however their kind is spelt, sale returns), whatever their kind, so
// that no two of them print one number; debit notes and every other kind are
// a series of their own. Within these kinds a series is told by its prefix
// (SeriesPrefix): notes entered under a series whose prefix only they carry
// ("CN/") run apart from the invoices, notes under the invoices' prefix
// continue the invoices' run, as the release before numbered them. The
// returns read a run as the documents of these kinds with one prefix.
QStringList SeriesKinds(const QString &kind);
// The prefix of a printed bill number: the text before its trailing digits
// ("INV/12" -> "INV/", "12" -> "", "5A" -> "5A").
QString SeriesPrefix(const QString &billNo);
// The bill numbers a series has used, and the number a writer proposes from
// them, are read by VoucherNumberingStore::UsedBillNo and FreeBillNo.

// Whether the number a draft shows was left to the program: the program
// proposed one, and the box is empty or still holds it. Such a number is proposed again once the
// writer holds the write lock, since another counter may have taken it
// meanwhile; a number typed by hand is kept and checked for duplicates.
bool LeftToProgram(const QString &shown, const QString &proposed);
// What the series held, read under the write lock before a save writes,
// when the number a window showed was left to the program: the kind of the
// document that holds (or held, since deleted) the number shown, and the
// largest number the series has printed under the shown number's prefix (0
// for a kind that numbers by its own count). VoucherNumberingStore reads it.
struct SeriesAtSave {
    QString takenByKind;  // empty: no document of the series holds the number shown
    qint64 top = 0;
};
// What a save's message adds when the number the window showed, left to the
// program, was not the one the save could give it under the write lock: the
// series had gone on past it ("Saved as Bill No. 52: the series had gone on
// to 51 meanwhile."), or another document took it ("Saved as Bill No. S18:
// S17 was taken by an Order meanwhile."). Empty when it is stored as shown,
// none was shown, or the number moved to another series (a prefix chosen
// after it was shown, which the saved box shows).
QString MovedNumberNotice(const QString &what, const QString &shown, const QString &stored, const SeriesAtSave &series);

// What a save of a document of the shop's one printed series (SeriesKinds)
// adds to its message, asked once the save is written, when it is the first
// save of the connection to find a counter of an earlier release with the
// books open (Db::earlierReleaseNewlyBeside): which earlier release can't be
// seen, so it says which releases number credit notes and sale returns
// apart from the orders and sales (and may print a number the series
// carries already). Said once while that counter stays, again after a save
// found none beside; empty for other kinds, or when none is seen.
QString EarlierCounterNotice(const Db &db, const QString &kind);

// A charge's (bill sundry's) amount is never below zero: its type says
// whether it adds to the bill ("+") or takes off it ("-"), so a minus on the
// amount would take off what the charge list shows as added, or the other
// way. Empty where the amount may stand, else the refusal naming the field
// (the box where it is typed, or the charge a save finds it on). Every
// window's Add Item asks it of the charge box, and every writer's
// BillSundryTransaction row is refused by it (VoucherWriter::insert).
QString ChargeAmountRefusal(const QString &field, double amount);
// The same verdict as a save gives it, naming the charge.
QString ChargeRefusal(const QString &chargeName, double amount);
// The sign a charge's amount box and its on-value box take, in every window.
inline constexpr AmountText::Sign kChargeSign = AmountText::Sign::NotNegative;

// One row to append: columns in the order they are written.
using Row = QList<QPair<QString, QVariant>>;
// Appends the row to the table with bound values. Throws DbError.
void Insert(const Db &db, const QString &table, const Row &row);

// Removes the voucher's rows from each table of the set, in the set's order.
// Gives the number of rows removed.
qint64 DeleteRows(const Db &db, qint64 voucherId, const QStringList &tables);

// The account columns a Ledger row copies.
struct AccountCopy {
    qint64 id = 0;
    QString name;
    QVariant groupId, groupName, underGroupId, underGroupName;
};
std::optional<AccountCopy> ReadAccount(const Db &db, qint64 accountId);
// The first account whose name matches, without regard to case.
std::optional<AccountCopy> ReadAccountByName(const Db &db, const QString &name);

// The columns every Ledger row of a voucher repeats.
struct VoucherHead {
    qint64 voucherId = 0;
    QDate date;
    QString tranType;
};

// One posting line. Amount is written as given and DC names the side:
// Amount1 is +Amount for "D" and -Amount for "C" (a writer may post a
// negative amount on its side; Amount1 keeps the rule).
struct Posting {
    AccountCopy account;
    double amount = 0;
    QString dc;  // "D" or "C"
    QString subType, ot5, om6;
    std::optional<QString> shortNarration;  // written only when set
    Row extra;                              // further columns of the writer
};
// The signed amount of a side: +amount for "D", -amount for "C".
double SignedAmount(double amount, const QString &dc);
// The Ledger row of a posting, columns in the writer's order.
Row LedgerRow(const VoucherHead &head, const Posting &p);

// The sum of the voucher's Amount1 rounded to the paisa, and the two sides.
struct LedgerTotals {
    double debit = 0, credit = 0, net = 0;
    bool balanced() const { return net == 0; }
};
LedgerTotals VoucherTotals(const Db &db, qint64 voucherId);
// Refuses (VoucherError) a voucher whose Amount1 do not sum to zero to the paisa.
void CheckBalanced(const Db &db, qint64 voucherId);

// Whether the voucher posts no amount and moves or hands over no goods: every
// Ledger line zero to the paisa, no Inventory line with a quantity and no
// quantity on its Voucher row (a delivery paid before records the goods
// handed over and nothing else). Such a voucher of nothing is refused
// (VoucherError) by CheckHoldsSomething.
bool HoldsNothing(const Db &db, qint64 voucherId);
void CheckHoldsSomething(const Db &db, qint64 voucherId);

// The sum of Amount1 of the voucher's Ledger rows, per account posted.
QHash<qint64, double> PostedSums(const Db &db, qint64 voucherId);

// One voucher write in one transaction. Construction begins the transaction;
// destruction without commit() rolls everything back.
class VoucherWriter {
public:
    explicit VoucherWriter(const Db &db);
    ~VoucherWriter();
    VoucherWriter(const VoucherWriter &) = delete;
    VoucherWriter &operator=(const VoucherWriter &) = delete;

    // A new voucher: takes the key now, inside the transaction.
    qint64 takeNewId();
    // A rewrite: removes the voucher's rows from the writer's set (the
    // accounts they posted are refreshed at the commit); the id is kept.
    // A clearing date (Voucher.OD2) the bank reconciliation gave the old
    // Voucher row goes onto the new one at the commit, unless the writer
    // set one itself: rewriting a voucher never undoes reconciliation work.
    // Its ledger and stock lines are rewritten in their own rows instead: the
    // new lines in turn take the old lines' rows, in the old lines' order,
    // each changed in the columns where it differs (a line as it was is not
    // written at all), so that the sums the lines keep, and the indexes, move
    // only for what changed; the old lines left over go at the flush. The
    // books read as if the old lines were removed and the new ones added.
    void rewrite(qint64 voucherId, const QStringList &tables);
    qint64 id() const { return m_id; }

    // Appends a row. A ledger or stock line of a rewrite waits until the
    // writer writes into another table or flushes.
    void insert(const QString &table, const Row &row);
    void post(const VoucherHead &head, const Posting &p);
    // Writes the waiting lines of a rewrite and removes the old lines no new
    // line took, of the table (of both when none is named): a writer reading
    // its own ledger or stock lines back before the commit flushes them first.
    void flush(const QString &table = {});

    // Checks the balance and that the voucher holds something, moves the stored balance of every account posted
    // before or after by the change of its lines, and commits.
    void commit();

private:
    // The old lines of a table of a rewrite, and the new lines waiting.
    struct KeptLines {
        QString table;
        QList<qint64> rows;  // the old lines' row ids, in order
        qsizetype taken = 0;  // how many of them new lines took
        QList<Row> waiting;
        QStringList columns;   // the table's columns
        QList<bool> asGiven;   // whether each holds a value as given (no affinity)
        QList<bool> key;       // whether each is the table's key of its own
    };
    KeptLines *keptFor(const QString &table);
    void writeWaiting(KeptLines &k);
    void writeInPlace(KeptLines &k, qint64 rowId, const Row &row);

    const Db &m_db;
    std::unique_ptr<DbTransaction> m_tx;
    qint64 m_id = 0;
    QHash<qint64, double> m_removed;  // sums of the rows a rewrite removed
    QVariant m_keptClearing;           // OD2 of the Voucher row a rewrite removed
    QList<KeptLines> m_kept;
};

// Deletes a voucher's rows from the set in one transaction, with the stored
// balances of the accounts it posted. When the set holds the Voucher table,
// the voucher's kind, series, number, bill number and date go into the log
// DeletedVoucher first (its cancelled documents for the returns). Gives the
// rows removed.
qint64 DeleteVoucher(const Db &db, qint64 voucherId, const QStringList &tables);

}  // namespace VoucherStore
