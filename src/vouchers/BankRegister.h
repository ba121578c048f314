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

struct StatementRow {
    qint64 voucherId = 0;
    QDate entryDate;
    QString date, type, party, chequeNo, chequeDate, remarks, deposit, withdrawal, cleared;
};

struct StatementQuery {
    qint64 bankId = 0;
    QDate from, to;
    QString search;  // cheque numbers beginning with it
    bool showCleared = true, showUncleared = true;
};

struct Statement {
    double opening = 0;  // before the from-date
    double closing = 0;  // opening plus every line of the period found
    // The books' balance at the end of the period, whatever the search: the
    // opening, every line before the period and every line of it.
    double booksAtEnd = 0;
    // The net (deposits less withdrawals) of the period's lines that wait for
    // clearance but are not listed (the search or the two check boxes left
    // them out): the bank's figure leaves them out as it does the listed ones.
    double unlistedWaiting = 0;
    // The net of the lines before the period that still wait for clearance:
    // the bank has not cleared them by the period's end either.
    double waitingBefore = 0;
    std::vector<StatementRow> rows;  // the lines listed
};
// Throws DbError.
Statement LoadStatement(const Db &db, const StatementQuery &q);

struct StatementTotals {
    QString deposit = QStringLiteral("0"), withdrawal = QStringLiteral("0");
    QString net = QStringLiteral("0.00");
    QString depositsWaiting = QStringLiteral("0"), withdrawalsWaiting = QStringLiteral("0");
    // What the bank's own statement should show at the end of the period:
    // the books' balance then (the opening and every line before the period
    // included) less the deposits the bank has not cleared yet, plus the
    // cheques issued it has not paid yet, of the period or before it.
    QString bankStatement = QStringLiteral("0.00");
};
// The totals of the listed rows; the bank statement's figure starts from the
// books' balance at the end of the period and leaves out every line still
// waiting for clearance then, listed or not, of the period or before it.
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
