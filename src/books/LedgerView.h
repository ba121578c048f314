#pragma once
// The ledger of one account over a period, as the ledger window lists it:
// an opening line, one line per posting of the period in the chosen books
// with the running balance after it, optionally the item lines of each
// posting's voucher, and the totals that the window shows below the list.
// Every cell is the text the window shows ("0.00" amounts without digit
// grouping, balances ending in " Dr." or " Cr."). Openings come from the
// balance service; the period's postings and item lines are two queries.
// The window, its print and its workbook all work from these rows.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

#include "common/DbFile.h"

class Db;

namespace LedgerView {

// The quantity columns of the list, chosen by the account's measurement kind.
enum class Columns { NA, Unit, Weight, Both };
// "N.A" or empty, "Unit", "Weight", "Both" (exact); no value for any other
// text, which keeps the headings the previous load set.
std::optional<Columns> ColumnsOf(const QString &entryType);
// Widths of the ten list columns in twips (0 hides a column).
std::array<int, 10> ColumnTwips(Columns columns);
// The ten headings before the totals add their counts: "ID" in the "N.A"
// layout, "id" in the other three.
QStringList BaseHeadings(Columns columns);

// The book view: main books (ON5 0 or empty), the second books (ON5 = 1)
// or both.
enum class View { Main, My, Full };
// "MY LEDGER" and "FULL LEDGER" name their views; anything else is the
// main books.
View ViewOf(const QString &tranType);
// "LEDGER : ", "MY LEDGER : ", "FULL LEDGER : ".
QString HeaderPrefix(View view);
// The F9 cycle: "LEDGER" -> "MY LEDGER" -> "FULL LEDGER" -> "LEDGER"; an
// empty text for a view box outside the cycle (F9 then does nothing).
QString NextViewText(const QString &tranType);

enum class LineKind { Opening, Posting, Item };

// Cell indexes of a line, as the list's columns.
enum Cell { Id = 0, Date, Type, Name, Particulars, Unit, Weight, Debit, Credit, RunningBalance };

struct Line {
    LineKind kind = LineKind::Posting;
    qint64 voucherId = 0;  // 0 on the opening line
    std::array<QString, 10> cells;
};

struct Totals {
    QString debit = QStringLiteral("0"), credit = QStringLiteral("0");
    QString unit = QStringLiteral("0"), weight = QStringLiteral("0");
    int debitCount = 0, creditCount = 0;
};

struct Request {
    qint64 accountId = 0;
    QDate from, to;  // both ends belong to the period
    View view = View::Main;
    bool itemDetails = false;
};

struct Result {
    QList<Line> lines;   // the opening line first
    Totals totals;
    double closing = 0;  // the running balance after the last posting
    QString balance;     // closing as balance text
    int postings = 0;
};

// Builds the ledger. The opening is the account's OpBal signed by DC plus
// its earlier lines: of the main books in the main view (so the closing
// balance is the main-books balance), of both books in the other two.
// Throws DbError, number 3021 when no account has the id.
Result Load(const Db &db, const Request &request);

// What Load gives but the lines after the opening: the opening line, the
// totals, the closing and the number of postings, read from the ledger's
// statement index alone (side, amount and quantities, each taken as its
// list cell would show and total it) without reading the rows or making
// their texts.
struct Summary {
    Line opening;
    double openingValue = 0;
    Totals totals;
    double closing = 0;
    QString balance;
    int postings = 0;
    int lines = 0;  // the list's lines: the opening, the postings and their item lines
};
// Throws DbError, number 3021 when no account has the id.
Summary Summarize(const Db &db, const Request &request);
// The opening line of the period alone, its value in *value (as Summarize
// gives them). Throws DbError, number 3021 when no account has the id.
Line OpeningLine(const Db &db, const Request &request, double *value);

// Reads the lines after the opening in the list's order, a stretch of days
// at a time, each posting with its running balance from the opening on and
// its item lines: a window shows the first of a busy year without reading
// the rest. Keeps the database; throws DbError.
class Pager {
public:
    Pager(const Db &db, const Request &request, double opening);
    // Appends the lines of the following whole days until at least
    // `atLeast` postings have been added or the period is read; false when
    // nothing was left.
    bool fetch(QList<Line> *out, qsizetype atLeast);
    // Appends the lines of every day before the day not read yet (a list
    // read again as far as it had been read).
    bool fetchBefore(QList<Line> *out, const QDate &day);
    bool atEnd() const { return !m_next.isValid(); }
    // The first day not read yet; invalid once the period is read.
    QDate nextDay() const { return m_next; }
    // The running balance after the last posting read, as a number and as
    // its balance text.
    double balance() const;
    QString balanceText() const;
    int postings() const { return m_postings; }

private:
    bool fetchUpTo(QList<Line> *out, qsizetype atLeast, const QDate &stop);
    const Db &m_db;
    Request m_request;
    QDate m_next;       // the first day not yet read; invalid at the end
    qint64 m_span = 1;  // days read at a time, doubled while they hold few postings
    qint64 m_cents = 0; // the running balance: whole cents, and anything finer
    double m_finer = 0;
    int m_postings = 0;
    // The file as the first stretch found it: a stretch read after another
    // program wrote over it (a copy put in place between two reads) ends in
    // the written-over error rather than list lines of two files.
    DbReadNote m_file;
};

// The totals of the lines: sums of the Unit, Weight, Debit and Credit
// cells (opening and item lines included) and the number of lines with a
// Debit or a Credit cell (an opening of nothing counts on neither side).
Totals TotAmt(const QList<Line> &lines);
// The same totals of lines added one at a time (a print's, as it reads).
struct LineSums {
    double unit = 0, weight = 0;
    qint64 debitCents = 0, creditCents = 0;
    double debitOther = 0, creditOther = 0;  // cells not in the "0.00" form
    int debitCount = 0, creditCount = 0;
    void add(const Line &line);
    Totals totals() const;

private:
    static void add(const QString &cell, qint64 *whole, double *other);
};
// The headings with the counts: "Debit (12)", "Credit (3)".
QStringList Headings(Columns columns, const Totals &totals);

// A signed balance (debit positive) as "1500.00 Dr." or "250.00 Cr."; a
// zero balance reads "0.00 Cr.".
QString BalanceText(double balance);
// "5  \  120": the selected line's position and the number of lines.
QString EntriesText(int position, int count);
// The item text of an item line.
QString ItemText(const QString &itemName, double qty, double altQty, const QString &per, double price, double subtotal);

}  // namespace LedgerView
