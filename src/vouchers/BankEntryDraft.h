#pragma once
// A bank entry as one plain struct, and the rules of the seven kinds: the
// caption and code of each kind with the panels and party list it shows, the
// posting table (rows, sides, amount, other-side name, narration rule), the
// save checks in their order, the save, update and delete through
// VoucherStore (one transaction each, stored balances kept true), the
// reading back of a stored entry for change, cheque books and their leaves,
// the duplicate-cheque warning, the typed cheque and entry dates, the day
// list, the two balance labels and the staging of cheques and bank vouchers.
//
// The amount and the charges are figures in paise, read once from their
// boxes as the window hands the entry over (TakeAmounts); the window shows
// them from the figures.
// A "Chq Issd" entry keeps its cheque leaf's ChequeStatusID in ON1, and the
// leaf list leaves out exactly the leaves some entry holds that way.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "common/AmountText.h"
#include <vector>

class Db;

namespace BankEntries {

// ---- Kinds ----

struct BankKind {
    const char *caption;  // in the kind box
    const char *code;     // Voucher.TransactionType, Ledger.TranType
    bool cashParty;       // the party list holds the cash accounts (group 11)
    bool expenses;        // fraExpenses: the bank's charges post a third row
    bool cheque;          // fraCheque
    bool chequeBook;      // fraChqBook
    int widths[8];        // day list columns in twips (0: hidden)
};
// The seven kinds in the order of the kind box.
const std::vector<BankKind> &Kinds();
const BankKind *KindByCaption(const QString &caption);
const BankKind *KindByCode(const QString &code);
QStringList KindCaptions();
QStringList KindCodes();
// The six kinds whose latest date "Show Last Voucher Date" proposes (drafts
// issued do not count).
QStringList ProposalCodes();

// Account groups: the banks the entry window and the reconciliation offer,
// and the cash group.
inline constexpr int kCashGroup = 11;
inline constexpr int kBankChargesAccount = 7;
const std::vector<int> &BankGroups();  // 12, 28, 20

// ---- The entry ----

struct BankEntryDraft {
    qint64 voucherId = 0;  // the stored entry being changed (update), else 0
    bool update = false;
    QDate storedDate;      // the stored entry's date (update)
    QDate date;
    QString code;          // the kind's code
    QString bankName, partyName;
    qint64 bankId = 0, partyId = 0;  // ids as the boxes hold them
    AmountText::Paise amount = 0, charges = 0;  // the boxes' figures (TakeAmounts)
    QString chequeBook = QStringLiteral("N.A.");
    QString chequeNo, chequeDate, narration;
    double storedTotal = 0;  // TotalAmount as stored (read back for change)
};

// Figures computed at save: the amount, the charges that post (those of an
// online transfer or a draft, 0 for the other kinds) and their sum.
struct BankTotals {
    double basic = 0, charges = 0, total = 0;
};
BankTotals ComputeTotals(const BankEntryDraft &d);

// The narration (Ledger.OM6) of every row of an entry.
QString PostingNarration(const QString &code, const QString &chequeNo, const QString &remarks);

// One row of the posting table.
struct PlannedRow {
    enum Account { Bank, Party, Charges } account;
    double amount = 0;
    QString dc;
    QString ot5;  // the name of the account on the other side
};
std::vector<PlannedRow> PostingPlan(const BankEntryDraft &d);

// ---- Save checks ----

enum class SaveStop { None, Freeze, Amount, Charges, Party, Bank, Year };
// The checks of Save in their order, each showing its own message: the bank
// freeze (on the screen date, and on the stored date of an update); the
// amount and charges boxes' texts read into the draft's figures, once, as
// the window hands the entry over (the charges only for a kind that has
// them: what the hidden panel of another kind holds is not read), a text
// that is no amount refused naming its box and never read as the number it
// begins with; an amount above zero, charges not below zero, the party, the
// bank, the financial year (screen date, and the stored date of an update).
SaveStop CheckSave(BankEntryDraft &d, const QString &amountText, const QString &chargesText);
// The two date checks of Delete on the stored date (freeze).
bool CheckDelete(const QDate &storedDate);

// ---- Writing ----

// Saves a new entry (gives its VoucherID) or rewrites the stored one under
// its own id, in one transaction with the stored balances. The accounts are
// found by name; a name that is no account refuses the save (VoucherError).
qint64 SaveEntry(const Db &db, const BankEntryDraft &d, const QString &userId, const QString &userName);
// Deletes the bank entry with that id in one transaction; false (nothing
// removed) when the id names no bank entry.
bool DeleteEntry(const Db &db, qint64 voucherId);
// The stored date of a bank entry, or no value when the id names none.
std::optional<QDate> StoredEntryDate(const Db &db, qint64 voucherId);

// ---- Reading back ----

// The stored entry as the window shows it for change; no value when the id
// names no bank entry. Read completely before any box is written. Throws
// DbError.
std::optional<BankEntryDraft> ReadEntry(const Db &db, qint64 voucherId);

// ---- Accounts, books and leaves ----

struct NamedId {
    qint64 id = 0;
    QString name;
};
std::vector<NamedId> BankAccounts(const Db &db, const std::vector<int> &groups);
std::vector<NamedId> PartyAccounts(const Db &db, bool cashOnly);
std::optional<qint64> AccountIdByName(const Db &db, const QString &name);
// "N.A." first, then the bank's books by name.
QStringList ChequeBookNames(const Db &db, qint64 bankId);
// The leaves of the book not held by any cheque issued, in number order.
QStringList UnusedLeaves(const Db &db, qint64 bankId, const QString &book);
// The leaf of (bank, book, number), or no value.
std::optional<qint64> LeafId(const Db &db, qint64 bankId, const QString &book, const QString &number);
// A new cheque book of the bank with its leaves first..last (numbers keep
// the width typed, "000101"); one transaction. Throws VoucherError with the
// reason (empty name, no bank, a range that is no range or too long, a book
// of that name for that bank already).
void AddChequeBook(const Db &db, qint64 bankId, const QString &bookName, const QString &firstLeaf,
                   const QString &lastLeaf);
// The warning text when a cheque issued already used the number on this
// bank (by name), else empty text.
QString DuplicateChequeWarning(const Db &db, const QString &bankName, const QString &chequeNo);
// The narrations filed under a kind's caption.
QStringList Narrations(const Db &db, const QString &caption);

// ---- Dates ----

// The entry date proposed at open by Options.OT15: with "Show Last Voucher
// Date" the latest date of the six proposal kinds taken together (today when
// there is none); the other settings as every entry screen has them. No
// value: the picker keeps its date.
std::optional<QDate> ProposedEntryDate(const Db &db, const QDate &minDate, const QDate &maxDate, const QDate &today);

// Enter in the entry date box: a day alone takes the current month; a day
// and month the year of the financial year whose date lies in it. No value
// for text that is no date.
struct TypedDate {
    bool valid = false;
    QString boxText;
    QDate date;  // what the picker takes
};
TypedDate CompleteEntryDate(const QString &typed, const QDate &today, const QDate &yearStart, const QDate &yearEnd,
                            const QDate &pickerDate);
// Enter in the cheque date box: a typed year is kept; a day and month take
// the start year when that date lies in the financial year, else the end
// year. Empty text is no date and no error (valid, empty box).
TypedDate CompleteChequeDate(const QString &typed, const QDate &yearStart, const QDate &yearEnd);

// ---- Day list and balances ----

struct DayRow {
    qint64 voucherId = 0;
    QString partyName, chequeNo, chequeDate, amount, expenses, total, remarks;
};
std::vector<DayRow> DayList(const Db &db, qint64 bankId, const QString &code, const QDate &date);
// "(Bal = 1250.50 Cr.)".
QString BalanceText(double balance);
// The bank as on the entry date (signed opening, both books); the party as
// on the entry date too (opening by side, both books), over all its lines
// when no date is given.
double BankBalance(const Db &db, qint64 bankId, const QDate &date);
double PartyBalance(const Db &db, qint64 partyId, const QDate &onOrBefore = {});

// ---- Cheques and bank vouchers ----

// One ticked day-list row: its position (from 1) and its cells.
struct TickedRow {
    int position = 0;
    DayRow row;
};
// Empties Printing and stages the ticked rows in one transaction.
void StageCheques(const Db &catalog, const Db &company, const std::vector<TickedRow> &rows, const QDate &date);
// The layouts of the frame's two choices.
QString ChequeLayout();   // "BankCheque.rpt"
QString VoucherLayout();  // "BankTran.rpt"

}  // namespace BankEntries
