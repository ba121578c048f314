#pragma once
// Simple interest on one account over a period, as the log book's Interest
// view shows it. Every line (the opening balance, then each posting) earns
// interest from its own date to the period's end: debit lines at the debit
// rate, credit lines at the credit rate, each less its side's grace days (or
// the line's own, given with F4), over the chosen days of a year. Ticked
// lines make the net interest.
//
// The arithmetic is a pure function over the lines as shown: each amount is
// read back from its cell text (the opening's "##0.00#" form included), each
// interest is rounded to paise as written, and the totals add the shown
// figures. The view, F4, the ticks and the tests all call the same functions.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <stdexcept>

#include "books/LogBookViews.h"

class Db;

namespace InterestCalc {

// A load refused before any division: the year-days text is no number or 0.
class YearDaysError : public std::runtime_error {
public:
    explicit YearDaysError(const QString &yearDays);
    // 11 (division by zero) for 0, 13 (type mismatch) for a text that is no number.
    int number() const { return m_number; }
    QString text() const { return m_text; }

private:
    int m_number;
    QString m_text;
};

// The boxes of the view, as typed.
struct Options {
    QString drRate;     // txtInterestRate, per cent a year
    QString crRate;     // txtInterestRate1
    QString drGrace;    // txtGraceDays
    QString crGrace;    // txtGraceDays1
    QString yearDays = QStringLiteral("365");  // cboYearDays
    bool countLastDate = false;  // the option ON19 = 1: day counts include the to-date
    // "Allow (-) Days": unticked, a day count below 0 counts as 0.
    bool allowNegativeDays = true;
    QDate toDate;
};

// The year days of a text: a whole number text other than 0; none otherwise.
std::optional<double> YearDays(const QString &text);

struct Line {
    QDate date;            // the from-date on the opening line
    QString type;          // short label of the kind; empty on the opening line
    qint64 voucherId = 0;  // 0 on the opening line and previous-year lines
    QString name;          // "Opening Balance" or the posting's other account
    QString debit;         // as shown: "##0.00#" on the opening, "0.00" on postings
    QString credit;
    bool ticked = true;
    // Grace days given to this line alone (F4); 0 means none at all.
    std::optional<double> ownGrace;
    // Computed by ComputeLine.
    QString days;
    QString drInt;
    QString crInt;

    // A line whose Credit cell is empty is a debit line.
    bool isDebit() const { return credit.isEmpty(); }
    QString dateText() const { return date.toString(QStringLiteral("dd-MM-yyyy")); }
};

// The opening line of a signed balance (debit positive): above zero under
// Debit, otherwise negated under Credit (a zero opening is a credit "0.00").
Line OpeningLine(const QDate &from, double balance);

// Days and interest of one line from the options; yearDays from YearDays().
void ComputeLine(Line &line, const Options &options, double yearDays);
// Every line; throws YearDaysError (nothing changed) for a refused year-days text.
void ComputeAll(QList<Line> &lines, const Options &options);

struct Totals {
    QString totalDr = QStringLiteral("0");  // txtTotalDrInt: Debit of every line
    QString totalCr = QStringLiteral("0");  // txtTotalCrInt
    QString intDr = QStringLiteral("0");    // txtIntDr: Dr. Int. of the ticked lines
    QString intCr = QStringLiteral("0");    // txtIntCr
    QString net;                            // txtNetInterest: "##0.00#" and " Dr." or " Cr."
};
Totals TotInterestAmt(const QList<Line> &lines);

// F4 on a line: the prompt (also the title) and the answer's effect. The
// answer replaces the side's grace days for this line only; 0, an empty
// answer or Cancel (empty) leaves it without grace days. The interest is
// recomputed at the current boxes; a refused year-days text keeps the old
// interest (the days are still rewritten).
QString GraceDaysPrompt(const Line &line);
void ApplyOwnGrace(Line &line, const QString &answer, const Options &options);

// The account's rate: the text of its CSTNo, "0" when empty; none when no
// account bears the name. Throws DbError.
std::optional<QString> AccountRate(const Db &db, const QString &accountName);

struct View {
    QList<Line> lines;
    Totals totals;
};

// The opening line and the postings of the period, computed. With prevYear
// (the previous year's books, read-only) the opening and the postings begin
// there: that year's balance at the from-date plus this year's postings
// before it, then that year's postings of the period, then this year's.
// Throws YearDaysError before reading anything, DbError for the books.
View Load(const Db &db, const LogBook::AccountRef &account, const LogBook::Period &period, const Options &options,
          const Db *prevYear = nullptr);

// ---- The interest journal ----

// The accounts the net interest is posted against.
constexpr qint64 kInterestIncomeAccount = 990;   // interest charged to the party
constexpr qint64 kInterestExpenseAccount = 991;  // interest allowed to the party

// One line of the voucher screen's list: ID, DC, Account Name, Debit, Credit.
struct JournalLine {
    QString id, dc, name, debit, credit;
};

// The two lines of the net interest N = Int. Dr. less Int. Cr.: above 0 the
// party debited and 990 credited with N, otherwise the party credited and
// 991 debited with -N; amounts in their plain form ("12.5", "100"). Both
// accounts are looked up before any line is given: throws DbError when the
// party (exact name, ignoring case) or the interest account is missing.
QList<JournalLine> JournalLines(const Db &db, const QString &partyName, const QString &intDr, const QString &intCr);

// ---- The statement print ----

inline const QString kLayout = QStringLiteral("SimpleInterest.rpt");

// Stages the lines as shown (ticked and unticked) with the boxes' numbers,
// headed with the account and period loaded. Throws DbError / ReportError.
void StagePrint(const Db &catalog, const Db &company, const QString &accountName, const LogBook::Period &period,
                const QList<Line> &lines, const Totals &totals, const Options &options);

}  // namespace InterestCalc
