#pragma once
// The day book: every posting line of a period, voucher by voucher in date
// order (credit lines before debit lines within a voucher, then as stored),
// in one of three views chosen by voucher kind, narrowed by four live search
// boxes, with its totals and its print rows. The window shows what Load
// gives; tests call these functions directly.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <vector>

class Db;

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

// Throws DbError.
std::vector<Line> Load(const Db &db, const Query &query);

// The list's column texts: 0 id, 1 date, 2 short kind, 3 id (first line of a
// voucher only for 1 to 3), 4 account, 5 remarks, 6 debit, 7 credit.
QString ColumnText(const Line &line, int column);
constexpr int kColumns = 8;

struct Totals {
    QString debit = QStringLiteral("0.00"), credit = QStringLiteral("0.00");  // Indian grouping
};
// Sums of the two-decimal amounts the list shows.
Totals Total(const std::vector<Line> &lines);

// Stages the print rows (t1..T6 the list's columns, T11/T12 the totals, T16
// the title, T17 the period, c1..c7 the company with its GSTIN). Throws
// DbError or ReportError.
void StagePrint(const Db &catalog, const Db &company, const std::vector<Line> &lines, const Totals &totals,
                const QString &title, const QDate &from, const QDate &to);

}  // namespace DayBook
