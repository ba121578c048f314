#pragma once
// The day book cum cash book: each day of a period with postings laid out as
// one page of a two-sided cash book. The day's credit lines (receipts) fill
// the left half and its debit lines (payments) the right half, row beside
// row; each amount is cash when the first stored line of its voucher for
// another account is the cash account (id 1), else non-cash. A day opens
// with the cash in hand before it (both books), closes with the column
// totals and the cash at its end, and may carry item lines, narration rows
// and the day's sale and purchase totals. The cash account's own lines are
// never listed. Counter-lines, item lines and day totals are read once for
// the period, not per line.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <array>
#include <vector>

class Db;

namespace DayBookDetailed {

constexpr int kColumns = 17;

struct Options {
    bool itemDetails = true;       // "Print Item Details"
    bool narrationRows = false;    // "Show Bill No. && Narration Each Entry"
    bool dailySummary = true;      // "Print Daily Sale and Purchase Summary"
    // "Show Cash Entries" and "Show Credit Entries": an entry settled in cash,
    // or otherwise, is listed (and totalled) only while its box is ticked.
    bool cashEntries = true, creditEntries = true;
};

struct Row {
    std::array<QString, kColumns> cells;
    bool greyLeft = false, greyRight = false;  // narration rows: column 1 or 6 in dark grey
    qint64 leftVoucherId = 0, rightVoucherId = 0;  // the entries of an entry row, each side
};

// The voucher of the entry on the side of the column clicked; the row's
// other entry when that side has none; 0 for rows without entries.
qint64 VoucherAt(const Row &row, int column);

// Column headings (the hidden ones included).
QString Heading(int column);
// Width in twips; 0 for the hidden columns.
int WidthTwips(int column);

// Throws DbError.
std::vector<Row> Build(const Db &db, const QDate &from, const QDate &to, const Options &options);

// The print heading of the period.
QString PrintHeading(const QDate &from, const QDate &to);
// The print rows of "daybookcumcashbook"; T17 is "Y" when the company name
// goes on every page, else "N" (the first page only). Throws.
void StagePrint(const Db &catalog, const Db &company, const std::vector<Row> &rows, const QDate &from, const QDate &to,
                bool companyOnEveryPage = true);

}  // namespace DayBookDetailed
