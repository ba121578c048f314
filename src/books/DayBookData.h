#pragma once
// The day book: every posting line of a period, voucher by voucher in date
// order (credit lines before debit lines within a voucher, then as stored),
// in one of three views chosen by voucher kind, narrowed by four live search
// boxes, with its totals and its print rows. The window shows what Load
// gives; tests call these functions directly.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "common/DbFile.h"
#include "common/WorkSteps.h"

class Db;

namespace Report {
class RowSource;
}
// The rows of a print handed to the preview: given the layout's columns, their source.
using PrintRowsSource = std::function<std::unique_ptr<Report::RowSource>(const QStringList &columns)>;

namespace DayBook {

// The views F9 steps through, by their titles.
QString NextViewTitle(const QString &title);

struct Query {
    QDate from, to;
    QString view = QStringLiteral("DAY BOOK");  // "DAY BOOK", "MY DAY BOOK" or "FULL DAY BOOK"
    // Prefixes in the pattern language with live wildcards; a voucher is
    // listed when one of its lines matches every non-empty box. An empty box
    // adds no condition.
    QString account, kind, narration, amount;
};

struct Line {
    qint64 voucherId = 0;
    QDate date;
    QString tranType;
    QString accountName;
    QString narration;
    bool debit = false;  // DC is "D"; any other side is a credit
    double amount = 0;
    bool firstOfVoucher = false;
    // The order within a voucher: the side ("C" before "D"), then as stored.
    ushort side = 0;
    qint64 stored = 0;
};

// Reads a query's lines in the list's order a stretch of days at a time, so
// a window shows the first of a year's lines without reading the rest and
// a print walks them without holding them all. The lines of a stretch are
// ordered as Load orders them, voucher by voucher. Keeps the database and
// the query; throws DbError.
//
// Another counter may save while a pager reads: a stretch, and each slice
// of a long one, is a read of its own, so that the save waits for one read,
// not for the whole list. Each voucher's lines are still read whole in one
// read (a long stretch is sliced by voucher number, not by the table's
// order), and a voucher is listed once: one listed before and met again on
// a later day, which it was moved to after it was listed, keeps the lines
// it was listed with. One not met yet that a save moved to a day read
// already is not lost: a stretch read after any save (the books' version
// moved since the read before) reads the days read already too and lists
// the vouchers there not listed yet, with their lines as they stand, at the
// head of the stretch. Those are found by the books' log of the vouchers
// whose lines were written (LedgerChange): the vouchers written since the
// stretch before, read by their index, so a stretch beside a busy counter
// reads what moved, not every day again; a file that keeps no log, or a
// read that has fallen behind what the log keeps, reads those days again,
// in slices. The list is then every voucher as one save left it:
// none half, none twice, none that stood in the books all along missing,
// each balanced as it was saved.
class Pager {
public:
    Pager(const Db &db, const Query &query);
    // Where a pager has come to: another pager of the same query, on
    // another connection to the same file, goes on from there.
    struct Place {
        QDate next;
        qint64 span = 1;
        qint64 lastVoucher = 0;
        bool any = false;
        bool byLine = false;
        std::shared_ptr<const std::vector<qint64>> vouchers;
        std::shared_ptr<const std::vector<qint64>> listed;
        // The books' version as the last read saw them, on that connection.
        const Db *seenOn = nullptr;
        qint64 seen = 0, seenOwn = 0;
        // The newest entry of the books' log of written vouchers the last
        // read saw (-1: none seen, or the file keeps no log).
        qint64 logSeen = -1;
        // The file as the first stretch found it.
        DbReadNote file;
        // The lines read and not handed over yet (whole days from the first
        // day not handed over, `next` the day after them), of the moment of
        // the stretch that read them.
        std::shared_ptr<const std::vector<Line>> ahead;
    };
    Pager(const Db &db, const Query &query, const Place &from);
    Place place() const
    {
        return {m_next,   m_span,   m_lastVoucher, m_any,     m_byLine,  m_vouchers,
                m_listed, m_seenOn, m_seen,        m_seenOwn, m_logSeen, m_file, aheadLines()};
    }
    // Appends the lines of the following days, whole days, until at least
    // `atLeast` lines have been added or the period is read; false when
    // nothing was left. Fewer lines than a stretch asked for (a window's
    // screen) are handed over from a stretch of as many lines as a print
    // reads at a time, the rest kept for the next asks: beside a counter
    // saving, each read of its own costs a wait for that counter's commit
    // and the pages read again, so a screen's read is not one on its own.
    bool fetch(std::vector<Line> *out, size_t atLeast);
    // Appends the lines of every day before the day not read yet, in one
    // stretch (a list read again as far as it had been read).
    bool fetchBefore(std::vector<Line> *out, const QDate &day);
    bool atEnd() const { return !m_next.isValid() && m_aheadAt >= m_ahead.size(); }
    // The step a long read tells how far it has come (a year read to its
    // end): between two slices of a pass over the table, with no read open.
    // A step that stops it throws WorkCancelled; the lines are as before.
    void setStep(WorkStep step) { m_step = std::move(step); }
    // The first day not handed over yet; invalid once the period is read.
    QDate nextDay() const { return m_aheadAt < m_ahead.size() ? m_ahead[m_aheadAt].date : m_next; }

private:
    // The lines read ahead and not handed over yet: from m_aheadAt on.
    std::vector<Line> m_ahead;
    size_t m_aheadAt = 0;
    QDate m_aheadFrom;  // the first day of the stretch they were read in
    std::shared_ptr<const std::vector<Line>> aheadLines() const;
    // Hands over whole days of the lines read ahead until at least `atLeast`
    // lines are added, or the days before `before` where it is valid.
    void handAhead(std::vector<Line> *out, size_t atLeast, const QDate &before = {});
    size_t readStretch(std::vector<Line> *out, const QDate &last);
    void chooseSearch();
    const Db &m_db;
    Query m_query;
    QDate m_next;              // the first day not yet read; invalid at the end
    qint64 m_span = 1;         // days read at a time, doubled while they hold few lines
    qint64 m_lastVoucher = 0;  // the voucher of the line read last
    bool m_any = false;
    // With a search: each line's voucher tested by a look-up of its lines
    // (byLine), or the vouchers that have a line matching every box, in
    // order, found once by one pass over the lines; a stretch then keeps
    // the lines of these vouchers.
    bool m_byLine = false;
    std::shared_ptr<const std::vector<qint64>> m_vouchers;
    // The vouchers listed so far, in order.
    std::shared_ptr<const std::vector<qint64>> m_listed;
    void noteListed(const std::vector<Line> &out, size_t from);
    // The books' version (PRAGMA data_version, and this connection's own
    // changes) at the last read, and the connection it was read on.
    const Db *m_seenOn = nullptr;
    qint64 m_seen = 0, m_seenOwn = 0;
    bool savedSince(qint64 version, qint64 own) const;
    // The newest entry of the log of written vouchers seen (-1: none).
    qint64 m_logSeen = -1;
    // The lines, on the days read already, of the vouchers not listed yet
    // that the log holds after the entry `after` up to `upTo`, in the read
    // open (or one of their own).
    void readWritten(std::vector<Line> *out, qint64 after, qint64 upTo, const QVariantList &boxes,
                     const QString &exists);
    // The same a share of the log at a time, each share a read of its own,
    // while the log holds many more entries than the last one seen: a list
    // read again after a long pause beside a busy counter holds no read
    // long. Gives false when the log can't tell what was written since.
    bool catchUpWritten(std::vector<Line> *out, const QVariantList &boxes, const QString &exists);
    WorkStep m_step;
    // The file as the first stretch found it: a stretch read after another
    // program wrote over it (a copy put in place between two reads) ends in
    // the written-over error rather than list lines of two files.
    DbReadNote m_file;
};

// Whether a search box holds text (the lines are then tested one by one).
bool Searched(const Query &query);

// Every line of the period, in order. Throws DbError.
std::vector<Line> Load(const Db &db, const Query &query);

// The list's column texts: 0 id, 1 date, 2 short kind, 3 id (first line of a
// voucher only for 1 to 3), 4 account, 5 remarks, 6 debit, 7 credit.
QString ColumnText(const Line &line, int column);
// The same with columns 1 to 3 shown when `leads` (the first line of a
// voucher, or a later one that begins a workbook's sheet) and empty else.
QString ColumnText(const Line &line, int column, bool leads);
constexpr int kColumns = 8;

struct Totals {
    QString debit = QStringLiteral("0.00"), credit = QStringLiteral("0.00");  // Indian grouping
};
// Sums of the two-decimal amounts the list shows.
Totals Total(const std::vector<Line> &lines);
// The same sums over every line the query lists, without reading them where
// the ledger's stored sums by month and day give them exactly (the books
// without search boxes); else summed over the lines, a stretch at a time.
// Throws DbError.
Totals Total(const Db &db, const Query &query);
// The sums of lines read and of every line a pager has still to read (it
// is read to its end).
Totals Total(const std::vector<Line> &read, Pager *rest);
// The totals of a list read in part: those of the lines it lists and of
// every line of the days it has still to read, from the place its pager has
// come to (by the stored sums where they give them, else read); once it is
// read to its end, those of its lines alone. Another counter may save
// between two reads of the list: its totals stay those of its lines as
// they are listed. Throws DbError.
Totals Total(const Db &db, const Query &query, const std::vector<Line> &listed, const Pager::Place &rest);

// Stages the print rows (t1..T6 the list's columns, T11/T12 the totals on
// the last row, which the footer reads, T16 the title, T17 the period,
// c1..c7 the company with its GSTIN). Throws DbError or ReportError.
void StagePrint(const Db &catalog, const Db &company, const std::vector<Line> &lines, const Totals &totals,
                const QString &title, const QDate &from, const QDate &to);
// The same print of every line the query lists, its rows handed straight
// to the preview, read a stretch at a time as its pages are counted and
// shown (nothing staged). Other counters may save between two stretches:
// the totals under the lines are summed from the lines printed. Throws
// DbError or ReportError.
PrintRowsSource PrintRows(const Db &catalog, const Db &company, const Query &query, const QString &title);

// Writes the list as a workbook: the company name and the title (the view
// and the period) in merged rows 1 and 2, the headings in row 3, one row per
// line from row 4 (date, type, voucher, account, remarks, debit, credit as
// the list shows them), and the totals of the lines written under them.
// Every line of the query is read a stretch at a time and written row by
// row; more lines than a sheet holds go on over further sheets, each with
// the same three heading rows, the totals after the last line. Throws
// DbError, std::runtime_error or, when the step stops it, WorkCancelled
// (nothing is left at the path then). The step hears of the days written of
// the period's days after each stretch.
void WriteWorkbook(const QString &path, const QString &companyName, const Db &company, const Query &query,
                   const QString &title, const WorkStep &step = {});

// The lines a print or a workbook reads at a time (0: the usual); gives
// the number before. For tests.
size_t SetStretchForTests(size_t lines);

}  // namespace DayBook
