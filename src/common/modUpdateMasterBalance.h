#pragma once
// Account balances from the ledger. A balance is a signed amount in rupees,
// debit positive: the account's opening term plus the sum of Ledger.Amount1
// of its posting lines that pass a books filter and a date bound, rounded to
// 15 significant digits. One service computes every variant a screen needs;
// each caller names its variant (which opening, which books, which bound).
// The five classic procedures below are fixed variants of it.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <optional>

class Db;

namespace Balance {

// Which posting lines count: MainBooks (ON5 0 or empty), MyBooks (ON5 = 1)
// or both (the "FULL" view).
enum class Books { Main, My, Full };

// The opening term.
enum class Opening {
    None,        // 0
    Signed,      // OpBal1 (signed, debit positive)
    BySide,      // OpBal, positive when DC is exactly "D", else negative
    MySigned,    // MyOpBal1
    MyBySide,    // MyOpBal, positive when DC1 is exactly "D", else negative
    FullSigned,  // OpBal1 + MyOpBal1
};

// Which days count: all, up to the end of the given day, or before it.
enum class Bound { None, OnOrBefore, Before };

struct Variant {
    Opening opening = Opening::Signed;
    Books books = Books::Full;
    Bound bound = Bound::None;
    // Lines of this voucher are left out (0: none), so a screen holding a
    // voucher being changed shows the balance without it.
    qint64 excludeVoucherId = 0;
    // Lines of these transaction kinds are left out (a line without a kind
    // always counts).
    QStringList excludedKinds = {};
};

// The balance of one account, or no value when no account has the id.
// Throws DbError when the database can't be read.
// Answered from the account's stored sums of its lines by month and by day
// of the bound's month (less the lines of left-out kinds) when it can (exact
// in paise), else as OfAccountFromLines.
std::optional<double> OfAccount(const Db &db, qint64 accountId, const Variant &variant, const QDate &date = {});
// The same balance summed from the account's lines alone.
std::optional<double> OfAccountFromLines(const Db &db, qint64 accountId, const Variant &variant, const QDate &date = {});

// The balance of every account, in ascending AccountID. Throws DbError.
// Answered from the stored monthly sums as OfAccount answers one account
// (the same figures, exact in paise), each account the sums can't answer
// from its lines; else as OfAllAccountsFromLines.
QList<QPair<qint64, double>> OfAllAccounts(const Db &db, const Variant &variant, const QDate &date = {});
// The same balances from one grouped query over the ledger's lines.
QList<QPair<qint64, double>> OfAllAccountsFromLines(const Db &db, const Variant &variant, const QDate &date = {});

// An account's period as the trial balance reads it, each line by its side:
// the opening before the first day (OpBal by its side, plus Amount of the
// lines whose DC is "D" less Amount of the others), and the Amount of the
// period's lines whose DC is "D" (debits) and of those whose DC is "C"
// (credits), each figure rounded to 15 significant digits.
struct Movements {
    double opening = 0;
    double debits = 0;
    double credits = 0;
};
// Every account's movements from..to (whole days) from the stored sums of
// its lines by month and day, exact in paise. An account whose lines the
// sums can't take (a side other than exactly "D" or "C", an amount that is
// not a whole number of paise, a date no month places, an opening that is not
// a number) is left out: its lines give its figures. No value when the sums
// can't answer at all (a file without them, a day not of a four-digit year).
// Throws DbError when the database can't be read.
std::optional<QHash<qint64, Movements>> MovementsFromSums(const Db &db, const QDate &from, const QDate &to);

// The paise of every line of the days from..to, whichever its account, by
// side: the lines whose DC is exactly "D" and those whose DC is exactly "C",
// from the stored sums by month and day. No value when the sums can't answer
// exactly: a file without them, a day not of a four-digit year, a line of the
// period's months of another side or not a whole number of paise, a line no
// month places or one without a whole-number account (the sums leave it
// out). Throws DbError when the database can't be read.
struct SidePaise {
    qint64 debit = 0;
    qint64 credit = 0;
};
std::optional<SidePaise> SidesFromSums(const Db &db, const QDate &from, const QDate &to);

// Stores balances in Account.Amount1, all in one transaction. Rows that fail
// are skipped. Gives the number of accounts written.
int StoreAmount1(const Db &db, const QList<QPair<qint64, double>> &balances);

// Moves Account.Amount1 of each account by the change a voucher write made
// to the sum of its posting lines (new lines less removed ones), inside the
// caller's transaction. A stored balance that was the account's signed
// opening plus all its lines stays exactly that, without reading the
// account's other lines. Throws DbError, so the caller's write rolls back.
void MoveStoredAmount1(const Db &db, const QHash<qint64, double> &changes);

// An account id as screens pass it: the number at the start of the text;
// no value when that is not a whole number (it can match no account).
std::optional<qint64> AccountIdFromText(const QString &text);

// The service's readings of a line for readers that list lines rather than
// sum them (a book, a statement), so that a book's lines and its opening
// agree: which lines are of the books (Main: ON5 NULL, 0 or empty text), and
// which lie within the days from..to. A day is whole: "on or before a day"
// is "before the next day", so a line stored with a time on the last day is
// of the period. Conditions over the Ledger row named `alias` (empty:
// unqualified columns); the days' parameters are appended. An invalid from
// or to leaves that end open.
QString BooksCondition(Books books, const QString &alias = {});
QString DaysCondition(const QDate &from, const QDate &to, QVariantList *params, const QString &alias = {});

// The same days over any stored date column (a voucher's, a line's, an
// order's due date, a return's invoice date), for statements that bind their
// values in their own order: "column >= ? AND column < ?" and its two values,
// from and the day after to. Both ends are closed: an invalid date binds NULL
// and the condition then holds for no row. A column bare of a function keeps
// the statement on the column's index, as BETWEEN did.
struct DaySpan {
    QString condition;
    QVariantList values;
};
DaySpan DaysOf(const QString &column, const QDate &from, const QDate &to);

}  // namespace Balance

// Rewrites Account.Amount1 of every account of the open company as its
// MainBooks balance at the end of the day: OpBal signed by DC plus the lines
// whose ON5 is 0 or empty, dated on or before the day. One grouped query and
// one transaction. Failures are skipped silently.
void UpdateAllBalances(const QDate &date);
// The same rewrite as a checked run (the balance update window): one
// transaction in which every account's update must succeed; any failure
// rolls the whole run back and comes back as DbError. Gives the accounts
// written.
int UpdateAllBalancesChecked(const Db &db, const QDate &date);
// Rewrites Account.Amount1 of one account as OpBal1 plus all its lines of
// both books. The id may be a number or a text (its leading number).
void UpdateAccountBalance(const QVariant &accountId);
// OpBal1 plus the lines of both books dated on or before the day. 0 when no
// account has the id; a failure shows the error box and gives 0.
double GetClosingBalance(const QString &accountId, const QDate &date);
// OpBal1 plus the lines of both books dated before the day.
double GetOpeningBalance(const QString &accountId, const QDate &date);
// OpBal1 plus all lines of both books.
double GetCurrentBalance(const QString &accountId);
