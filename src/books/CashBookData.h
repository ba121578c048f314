#pragma once
// The book of one cash or bank account over a period (main books only): its
// opening balance, every line of the period with receipts, payments and the
// balance before and after it, and the totals; the cash account day by day
// (both books) with its totals; and the print rows of both.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class Db;

namespace CashBook {

// The cash and bank accounts: groups 11 and 12 and the groups directly
// under them, by name. Throws DbError.
QStringList Accounts(const Db &db);

struct Line {
    qint64 voucherId = 0;
    QDate date;
    QString tranType;
    QString otherSide;  // OT5
    QString narration;  // OM6
    bool receipt = false;  // DC is "D"; any other side pays out
    double amount = 0;
    double before = 0, after = 0;  // signed balances, debit positive
};

struct Book {
    bool found = false;  // an account has the name
    double opening = 0;
    std::vector<Line> lines;
    double closing = 0;
};

// The account is found by its name (whole name, any letter case). Throws DbError.
Book Load(const Db &db, const QString &accountName, const QDate &from, const QDate &to);

// The list's thirteen column texts (0 id ... 12 credit balance after).
QString ColumnText(const Line &line, int column);
constexpr int kColumns = 13;
// A balance as the book writes it: "1500.00 Dr.", a zero or credit "0.00 Cr.".
QString BalanceText(double balance);

struct Totals {
    QString receipt = QStringLiteral("0"), payment = QStringLiteral("0"), netFlow = QStringLiteral("0.00");
};
Totals Total(const std::vector<Line> &lines);

// The print rows of "Cash Book": the heading names the account and period
// the book was loaded for, T8 the opening with its side. Throws.
void StagePrint(const Db &catalog, const Db &company, const Book &book, const QString &accountName, const QDate &from,
                const QDate &to);

// ---- The cash account day by day ----

struct Day {
    QDate date;
    double opening = 0, receipt = 0, payment = 0, closing = 0;
};
struct Summary {
    double opening = 0;
    std::vector<Day> days;
    double closing = 0;
};
// Account 1 over both books: the opening before the from-date, then one row
// per date that has a line of the account. Throws DbError.
Summary LoadSummary(const Db &db, const QDate &from, const QDate &to);
struct SummaryTotals {
    QString opening, receipt = QStringLiteral("0"), payment = QStringLiteral("0"), netFlow, closing;
};
SummaryTotals TotalSummary(const Summary &summary);
// The print rows of "CashBookSummary". Throws.
void StageSummaryPrint(const Db &catalog, const Db &company, const Summary &summary, const QDate &from, const QDate &to);

}  // namespace CashBook
