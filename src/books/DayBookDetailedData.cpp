/*
 * Turns a period's ledger lines into the display rows of a two-sided cash book and stages those
 * rows for printing. Build first reads what it needs into tables keyed by day or by voucher, then
 * lays the days out in date order, carrying the cash balance from one day into the next. Within a
 * day the credits are appended first, and the debits then fill the right half of the same rows.
 * Cell numbers are the contract between the functions: Build fills them, Heading and WidthTwips
 * describe them and StagePrint maps them to print columns, so moving a cell means changing all
 * four.
 */
#include "books/DayBookDetailedData.h"

#include <QtCore/QHash>
#include <QtCore/QMap>

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace DayBookDetailed {

namespace DayBookDetailedParts {

// The queries in Build write this id as a literal 1, so a change here has to be made in their text
// too.
constexpr qint64 kCashAccount = 1;
const QString kSeparator = QStringLiteral("  | ");

// One ledger line of an account other than cash. The side is kept as a flag, so the amount is
// shown and totalled as stored, without a sign for the side.
struct Entry {
    QDate date;
    qint64 accountId = 0;
    QString accountName, tranType, narration;
    qint64 voucherId = 0;
    double amount = 0;
    bool credit = false;
};

// The item texts of one voucher. Both strings hold one piece per item line, ended by a carriage
// return and in the same order, so the nth name belongs to the nth quantity.
struct Items {
    QString names, quantities;
};

bool isSaleOrPurchase(const QString &kind)
{
    return kind.compare(QLatin1String("Sale"), Qt::CaseInsensitive) == 0 ||
           kind.compare(QLatin1String("Purchase"), Qt::CaseInsensitive) == 0;
}

// Where an entry's amount goes: the cash column, the other amount column, or neither. None means
// the voucher has no line for a different account; such an entry is listed by name, but its amount
// is neither shown nor totalled.
enum class Kind { Cash, NonCash, None };

// Appends to the caller's vector, which has to outlive it. The references that append and at
// return point into that vector, so a later append may leave them dangling: finish a row before
// adding the next, or hold an index as the debit pass does.
class Layout {
public:
    explicit Layout(std::vector<Row> &rows) : m_rows(rows) {}
    Row &append(bool separator = true)
    {
        m_rows.emplace_back();
        if (separator)
            m_rows.back().cells[5] = kSeparator;
        return m_rows.back();
    }
    Row &at(size_t i) { return m_rows[i]; }
    size_t size() const { return m_rows.size(); }
    // Dashes under the four amount columns, the same cells on both halves.
    void rule()
    {
        Row &r = append();
        r.cells[3] = r.cells[8] = QString(17, QLatin1Char('-'));
        r.cells[4] = r.cells[9] = QString(16, QLatin1Char('-'));
    }
    void doubleRule()
    {
        Row &r = append();
        r.cells[1] = r.cells[6] = QString(18, QLatin1Char('='));
        r.cells[2] = r.cells[7] = r.cells[3] = r.cells[8] = QString(11, QLatin1Char('='));
        r.cells[4] = r.cells[9] = QString(9, QLatin1Char('='));
    }

private:
    std::vector<Row> &m_rows;
};

QString narrationLine(const QString &narration)
{
    return QString(7, QLatin1Char(' ')) + narration;
}

}  // namespace DayBookDetailedParts

QString Heading(int column)
{
    static const char *const headings[kColumns] = {"VoucherID",     "Particulars",  "Type",          "Cash",
                                                   "Amount",        "",             "Particulars",   "Type",
                                                   "Cash",          "Amount",       "LeftItemName",  "LeftQty",
                                                   "RightItemName", "RightQty",     "LeftNarration", "RightNarration",
                                                   "VoucherId"};
    return column >= 0 && column < kColumns ? QString::fromLatin1(headings[column]) : QString();
}

int WidthTwips(int column)
{
    static const int widths[kColumns] = {0, 2500, 1500, 1500, 1400, 500, 2500, 1500, 1500, 1400, 0, 0, 0, 0, 0, 0, 0};
    return column >= 0 && column < kColumns ? widths[column] : 0;
}

// Gives no rows when the period has no postings, even if there is cash in hand. A day whose only
// lines are cash lines still gets its page, with balances and totals but no entries.
std::vector<Row> Build(const Db &db, const QDate &from, const QDate &to, const Options &options)
{
    using namespace DayBookDetailedParts;
    // Every read below takes the period's lines by their day, whatever time
    // a line was stored with.
    const Balance::DaySpan within = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // Each query below puts the condition in its text exactly once, so this one list of values
    // fits them all. Using the condition twice in a query would need the values twice.
    const QVariantList &period = within.values;

    // The days with postings: a day once, however its lines' dates are stored.
    std::vector<QDate> days;
    {
        DayBookSql::Reader r(db, QStringLiteral("SELECT DISTINCT EntryDate FROM Ledger WHERE %1 ORDER BY 1").arg(within.condition),
                             period);
        while (r.next()) {
            // Comparing with the last day alone relies on the ORDER BY to bring the stored forms
            // of one day together.
            const QDate day = r.date(0);
            if (days.empty() || days.back() != day)
                days.push_back(day);
        }
    }
    std::vector<Row> rows;
    if (days.empty())
        return rows;

    // The cash account's movement per day (both books); the opening of each
    // day is the closing of the one before.
    Balance::Variant opening;
    opening.opening = Balance::Opening::Signed;
    opening.books = Balance::Books::Full;
    opening.bound = Balance::Bound::Before;
    // Taken before the first day with postings rather than before the start of the period; no line
    // lies between the two, so the balance is the same. An account without a balance starts at 0.
    double cash = Balance::OfAccount(db, kCashAccount, opening, days.front()).value_or(0);
    QHash<QDate, double> cashMoved;
    {
        DayBookSql::Reader r(db, QStringLiteral("SELECT EntryDate, coalesce(sum(Amount1), 0) FROM Ledger WHERE AccountID = 1 "
                                                "AND %1 GROUP BY EntryDate")
                                     .arg(within.condition),
                             period);
        // Added up rather than assigned, because one day stored in several forms comes back as
        // several groups.
        while (r.next())
            cashMoved[r.date(0)] += r.number(1);
    }

    // The accounts of each voucher's lines in stored order, for the first
    // counter-line of a line.
    QHash<qint64, std::vector<qint64>> voucherAccounts;
    {
        // The inner query picks vouchers by the period, but the outer one reads every line of
        // them. A missing account becomes 0, which differs from cash and so counts as a non-cash
        // counter-line.
        DayBookSql::Reader r(db, QStringLiteral("SELECT VoucherID, coalesce(AccountID, 0) FROM Ledger WHERE VoucherID IN "
                                                "(SELECT VoucherID FROM Ledger WHERE %1) "
                                                "ORDER BY VoucherID, rowid")
                                     .arg(within.condition),
                             period);
        while (r.next())
            voucherAccounts[r.int64(0)].push_back(r.int64(1));
    }
    // The first stored line for a different account decides, and later ones are not looked at.
    // With a voucher stored as accounts 7, 1, 9, the entry of 7 meets 1 first and is cash, while
    // the entry of 9 meets 7 first and is non-cash.
    auto classify = [&](const Entry &e) {
        const auto it = voucherAccounts.constFind(e.voucherId);
        if (it != voucherAccounts.cend())
            for (qint64 account : *it)
                if (account != e.accountId)
                    return account == kCashAccount ? Kind::Cash : Kind::NonCash;
        return Kind::None;
    };

    // Item lines of the sale and purchase vouchers; each line read is put in
    // front of the ones before it.
    QHash<qint64, Items> items;
    if (options.itemDetails) {
        DayBookSql::Reader r(db, QStringLiteral("SELECT VoucherID, ItemName, Qty, SelectedPrice, BasicAmount FROM Inventory "
                                                "WHERE VoucherID IN (SELECT VoucherID FROM Ledger WHERE %1 "
                                                "AND TranType IN ('Sale', 'Purchase')) ORDER BY VoucherID, rowid")
                                     .arg(within.condition),
                             period);
        while (r.next()) {
            Items &it = items[r.int64(0)];
            // Names and quantities are both prepended so that they stay in step: Pen stored before
            // Ink gives Ink, then Pen, in both texts.
            it.names.prepend(r.text(1) + QLatin1Char('\r'));
            it.quantities.prepend(QLatin1Char('(') + PlainNumber(r.number(2)) + QStringLiteral(" x ") +
                                  PlainNumber(r.number(3)) + QStringLiteral(" = ") + PlainNumber(r.number(4)) +
                                  QLatin1Char('\r'));
        }
    }

    // The day's sale and purchase totals.
    QHash<QDate, std::pair<double, double>> salePurchase;
    // Summed from the vouchers, not from the entries listed, so the cash and credit entry options
    // don't change these figures.
    if (options.dailySummary) {
        DayBookSql::Reader r(db, QStringLiteral("SELECT EntryDate, TransactionType, coalesce(sum(TotalAmount), 0) FROM Voucher "
                                                "WHERE %1 AND TransactionType IN ('Sale', 'Purchase') "
                                                "GROUP BY EntryDate, TransactionType")
                                     .arg(within.condition),
                             period);
        while (r.next()) {
            auto &sp = salePurchase[r.date(0)];
            (r.text(1).compare(QLatin1String("Sale"), Qt::CaseInsensitive) == 0 ? sp.first : sp.second) += r.number(2);
        }
    }

    // The entries: every line of another account than cash, by day, side,
    // kind, voucher and amount from the largest.
    QMap<QDate, std::vector<Entry>> entries;
    {
        // A line without an account is left out as well, since NULL <> 1 is not true in SQL. The
        // order by side, kind, voucher and amount is the order in which entries appear down each
        // half.
        DayBookSql::Reader r(db, QStringLiteral("SELECT EntryDate, AccountID, AccountName, TranType, VoucherID, Amount, DC, OM6 "
                                                "FROM Ledger WHERE %1 AND AccountID <> 1 AND DC IN ('C', 'D') "
                                                "ORDER BY EntryDate, DC, TranType, VoucherID, Amount DESC")
                                     .arg(within.condition),
                             period);
        while (r.next()) {
            Entry e;
            e.date = r.date(0);
            e.accountId = r.int64(1);
            e.accountName = r.shared(2);
            e.tranType = r.shared(3);
            e.voucherId = r.int64(4);
            e.amount = r.number(5);
            e.credit = r.text(6).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
            e.narration = r.text(7);
            entries[e.date].push_back(std::move(e));
        }
    }

    Layout list(rows);
    for (const QDate &day : days) {
        double cashIn = 0, otherIn = 0, cashOut = 0, otherOut = 0;
        const double open = cash;
        const QString header = QStringLiteral("Date : ") + FormatDMY(day);
        Row &h = list.append();
        h.cells[1] = h.cells[6] = header;
        list.append();
        Row &o = list.append();
        // Cash in hand stands on the receipts side. An overdrawn balance goes to the payments side
        // with its sign turned, so -300 shows there as 300.
        if (open >= 0) {
            o.cells[1] = QStringLiteral("Opening Balance");
            o.cells[3] = FormatIndianAmount(open);
        } else {
            o.cells[6] = QStringLiteral("Opening Balance");
            o.cells[8] = FormatIndianAmount(-open);
        }
        const std::vector<Entry> &dayEntries = entries[day];
        // The row where the day's first credit will go, and so where the debits start too. It is
        // an index because the rows may move in memory as more are appended.
        size_t cursor = list.size();
        // An entry of kind None passes whatever the options are. Entries held back here also stay
        // out of the column totals, but the opening and closing balances come from the cash
        // account's own lines and don't change.
        auto shown = [&](Kind k) {
            return (k != Kind::Cash || options.cashEntries) && (k != Kind::NonCash || options.creditEntries);
        };
        for (const Entry &e : dayEntries) {
            const Kind kind = classify(e);
            if (!e.credit || !shown(kind))
                continue;
            Row &r = list.append();
            r.cells[1] = e.accountName;
            r.cells[2] = GetShortVchType(e.tranType);
            switch (kind) {
            case Kind::Cash: r.cells[3] = FormatIndianAmount(e.amount); cashIn += e.amount; break;
            case Kind::NonCash: r.cells[4] = FormatIndianAmount(e.amount); otherIn += e.amount; break;
            case Kind::None: break;
            }
            // The item texts go on every credit line of the voucher that is listed, not just its
            // first. A voucher without item lines gives empty texts.
            if (options.itemDetails && isSaleOrPurchase(e.tranType)) {
                const Items it = items.value(e.voucherId);
                r.cells[10] += it.names;
                r.cells[11] += it.quantities;
            }
            r.cells[14] = e.narration;
            r.cells[16] = QString::number(e.voucherId);
            r.leftVoucherId = e.voucherId;
            if (options.narrationRows) {
                // From here on the entry row's reference must not be used, as this append may move
                // the rows.
                Row &n = list.append(false);
                n.cells[1] = narrationLine(e.narration);
                n.greyLeft = true;
            }
        }
        // The second pass writes the debits beside the credits already placed. With narration rows
        // on, an entry takes two rows on either side, so both halves keep step: if the cursor
        // starts at 3, credits stand at 3 and 5, their narrations at 4 and 6, and the first debit
        // and its narration at 3 and 4.
        for (const Entry &e : dayEntries) {
            const Kind kind = classify(e);
            if (e.credit || !shown(kind))
                continue;
            // Rows are added only once the debits run past the credits. The cursor never goes
            // beyond the end of the list, so one new row is enough.
            if (list.size() <= cursor)
                list.append();
            Row &r = list.at(cursor);
            r.cells[5] = kSeparator;
            r.cells[6] = e.accountName;
            r.cells[7] = GetShortVchType(e.tranType);
            if (options.itemDetails && isSaleOrPurchase(e.tranType)) {
                const Items it = items.value(e.voucherId);
                r.cells[12] += it.names;
                r.cells[13] += it.quantities;
            }
            switch (kind) {
            case Kind::Cash: r.cells[8] = FormatIndianAmount(e.amount); cashOut += e.amount; break;
            case Kind::NonCash: r.cells[9] = FormatIndianAmount(e.amount); otherOut += e.amount; break;
            case Kind::None: break;
            }
            r.cells[15] = e.narration;
            // On a row shared with a credit this replaces the credit's voucher number in the cell.
            // The separate left and right ids keep both, and VoucherAt reads those.
            r.cells[16] = QString::number(e.voucherId);
            r.rightVoucherId = e.voucherId;
            if (options.narrationRows) {
                if (list.size() <= cursor + 1)
                    list.append();
                Row &n = list.at(cursor + 1);
                n.cells[6] = narrationLine(e.narration);
                n.greyRight = true;
                cursor += 2;
            } else {
                cursor += 1;
            }
        }
        list.append();
        list.rule();
        Row &t = list.append();
        t.cells[2] = t.cells[7] = QStringLiteral("Total :");
        // The opening balance counts in the total of the side it was shown on. Opening 500 with
        // 200 received gives 700 here; opening -300 with 100 paid gives 100 - (-300) = 400 on the
        // payments side.
        t.cells[3] = FormatIndianAmount(Round15(open > 0 ? open + cashIn : cashIn));
        t.cells[4] = FormatIndianAmount(Round15(otherIn));
        t.cells[8] = FormatIndianAmount(Round15(open < 0 ? cashOut - open : cashOut));
        t.cells[9] = FormatIndianAmount(Round15(otherOut));

        // Moves the balance on to the next day's opening, so it has to run for each day, in order.
        // A day without cash lines adds 0.
        cash = Round15(open + cashMoved.value(day));
        Row &c = list.append();
        // The closing stands on the side opposite to an opening of the same sign, which makes the
        // halves agree: 500 opening and 200 in make 700, against 150 out and 550 closing.
        if (cash >= 0) {
            c.cells[6] = QStringLiteral("Closing Balance");
            c.cells[8] = FormatIndianAmount(cash);
        } else {
            c.cells[1] = QStringLiteral("Closing Balance");
            c.cells[3] = FormatIndianAmount(-cash);
        }
        list.rule();
        list.doubleRule();
        if (options.dailySummary) {
            const auto sp = salePurchase.value(day);
            Row &s = list.append(false);
            s.cells[1] = QStringLiteral("Sales = ") + Format2(sp.first);
            // Purchases are mentioned only when they don't round to zero; sales are printed even
            // at zero.
            if (Round15(sp.second) != 0)
                s.cells[1] += QStringLiteral("Purchase = ") + Format2(sp.second);
            list.doubleRule();
        }
    }
    return rows;
}

// The separator column 5 counts as the left half, and an id of 0 means that side has no entry. On
// a row with only a right voucher 42, a click in column 1 still gives 42.
qint64 VoucherAt(const Row &row, int column)
{
    const bool left = column <= 5;
    const qint64 side = left ? row.leftVoucherId : row.rightVoucherId;
    return side ? side : (left ? row.rightVoucherId : row.leftVoucherId);
}

QString PrintHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("DAY BOOK CUM CASH BOOK From  ") + FormatDMY(from) + QStringLiteral(" To  ") + FormatDMY(to);
}

void StagePrint(const Db &catalog, const Db &company, const std::vector<Row> &rows, const QDate &from, const QDate &to,
                bool companyOnEveryPage)
{
    // Print column against cell number. Cells 0, 5 and 16 (the unused first cell, the separator
    // and the voucher number) are not staged, nor are the grey flags.
    static const std::pair<const char *, int> map[] = {{"m8", 1}, {"t2", 2},  {"t3", 3},  {"t4", 4},  {"m9", 6},
                                                       {"T7", 7}, {"T8", 8},  {"t9", 9},  {"M2", 10}, {"M3", 11},
                                                       {"M6", 12}, {"M7", 13}, {"M4", 14}, {"M5", 15}};
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(qsizetype(rows.size()));
    for (const Row &r : rows) {
        ReportPrintPipeline::StageRow s;
        for (const auto &[column, cell] : map)
            s.values << qMakePair(QString::fromLatin1(column), QVariant(r.cells[size_t(cell)]));
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = PrintHeading(from, to);
    // The period field carries the company name flag here; the dates themselves are already in the
    // heading.
    h.period = companyOnEveryPage ? QStringLiteral("Y") : QStringLiteral("N");
    h.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    // Replaces the last of the standard company columns and keeps the others in place, so it
    // depends on that list not being empty and on what stands last in it.
    h.companyColumns.last() = QStringLiteral("DutyType");
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace DayBookDetailed
