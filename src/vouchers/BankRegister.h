#pragma once
// The two report windows of the bank: the bank entry register (a period's
// bank entries by bank and kind, searched, totalled and printed) and the
// bank reconciliation statement (one bank's lines of a period, by the bank's
// id in one joined Ledger-Voucher query, with the balances as per the books,
// the totals waiting for clearance, the clearing dates and the print).

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

class Db;

namespace BankEntries {

// ---- Register ----

QString AllBanks();    // "---All Bank---"
QString AllEntries();  // "---All Entries---"
// The kind box: "---All Entries---", then each kind's caption.
QStringList RegisterKindChoices();
// The codes a kind choice selects (all seven for "---All Entries---").
QStringList RegisterKindCodes(const QString &choice);

struct RegisterQuery {
    QDate from, to;
    qint64 bankId = 0;  // 0: every bank
    QString kindChoice;
    // Search boxes: each a prefix of the column's text, without regard to
    // case and matched literally; amounts by their plain number text
    // ("1500", "1500.5"). An empty box adds no condition.
    QString party, chequeNo, remarks, amount, expenses, net;
};

struct RegisterRow {
    qint64 voucherId = 0;
    QString date, bank, entry, party, chequeNo, chequeDate, remarks, amount, expenses, net;
};
std::vector<RegisterRow> LoadRegister(const Db &db, const RegisterQuery &q);

struct RegisterTotals {
    QString amount = QStringLiteral("0"), expenses = QStringLiteral("0"), net = QStringLiteral("0");
};
// The sums of the cells as listed ("0" for an empty list).
RegisterTotals TotalRegister(const std::vector<RegisterRow> &rows);

// Empties Printing and stages the listed rows with the heading and period.
void StageRegister(const Db &catalog, const Db &company, const std::vector<RegisterRow> &rows, const QString &heading,
                   const QDate &from, const QDate &to);

// ---- Reconciliation ----

// The statement is one bank's position on the period's end date: a line is
// cleared at that date when its voucher carries a clearing date on or before
// it, and waits for the bank otherwise (no date, or a date after the end),
// whatever the line's own date. So the books' balance on the date, plus the
// cheques issued and less the deposits still waiting then, is the bank's.

struct StatementRow {
    qint64 voucherId = 0;
    QDate entryDate;
    QDate clearedOn;  // the voucher's clearing date; invalid while it has none
    // A line before the period, listed because it still waited at its end.
    bool broughtForward = false;
    QString date, type, party, chequeNo, chequeDate, remarks, deposit, withdrawal, cleared;
};
// Sets (or with an invalid date removes) a listed row's clearing date, its
// date and its "Clear Dt." text together.
void SetRowCleared(StatementRow &row, const QDate &date);

struct StatementQuery {
    qint64 bankId = 0;
    QDate from, to;
    QString search;  // cheque numbers beginning with it
    // "Clear Entries": lines cleared at the period's end; "Un-Clear Entries":
    // lines waiting then.
    bool showCleared = true, showUncleared = true;
};

struct Statement {
    QDate to;            // the period's end: the date the boxes are balances on
    double opening = 0;  // before the from-date
    double closing = 0;  // opening plus every line of the period found
    // The books' balance at the end of the period, whatever the search: the
    // opening, every line before the period and every line of it.
    double booksAtEnd = 0;
    // The deposits and the withdrawals of lines to the period's end that
    // wait for clearance then but are not listed (the search or the two check
    // boxes left them out): the waiting boxes count them all the same, so the
    // boxes are the statement on the date whatever the list shows.
    double unlistedDepositsWaiting = 0, unlistedWithdrawalsWaiting = 0;
    // The lines listed: first the lines before the period still waiting at
    // its end, then the period's.
    std::vector<StatementRow> rows;
};
// Throws DbError.
Statement LoadStatement(const Db &db, const StatementQuery &q);

// Whether a row waits for the bank at the statement's date.
bool WaitingAt(const StatementRow &row, const QDate &to);

struct StatementTotals {
    // The period's listed lines: the opening plus the deposits less the
    // withdrawals is the balance of the period's end.
    QString deposit = QStringLiteral("0"), withdrawal = QStringLiteral("0");
    // "Balance on Date as per our books": the books' balance on the period's end.
    QString booksOnDate = QStringLiteral("0.00");
    // Every deposit and every cheque issued still waiting at the period's
    // end, of the period or before it, listed or not.
    QString depositsWaiting = QStringLiteral("0"), withdrawalsWaiting = QStringLiteral("0");
    // "Balance as per bank statement": the books' balance on the date, less
    // the deposits waiting, plus the cheques issued waiting.
    QString bankStatement = QStringLiteral("0.00");
};
StatementTotals TotalStatement(const Statement &statement);

// A clearing date typed in a row: a typed year is kept; a day and month
// alone take the first such date on or after the row's entry date. No value
// for text that is no date (empty text is handled by the caller: removal).
std::optional<QDate> CompleteClearingDate(const QString &typed, const QDate &entryDate);
// Whether a typed character may enter the clearing-date box.
bool ClearingKeyAllowed(QChar c);
// Writes (or with an invalid date removes) a voucher's clearing date.
// False when no voucher has the id. Throws DbError.
bool SetClearingDate(const Db &db, qint64 voucherId, const QDate &date);
// Removes the clearing dates of the vouchers in one transaction; gives the
// number of vouchers changed. Throws DbError.
qint64 ClearAll(const Db &db, const std::vector<qint64> &voucherIds);

// Empties Printing and stages the listed rows for the bank's statement.
void StageStatement(const Db &catalog, const Db &company, const std::vector<StatementRow> &rows,
                    const QString &bankName, const QDate &from, const QDate &to);

}  // namespace BankEntries
