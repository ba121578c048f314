#include "books/CashBookData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace CashBook {

QStringList Accounts(const Db &db)
{
    QStringList names;
    DayBookSql::Reader r(db, QStringLiteral(
        "SELECT AccountName FROM Account WHERE AccountsGroupID IN (11, 12) OR AccountsGroupID IN "
        "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (11, 12)) ORDER BY AccountName"));
    while (r.next())
        names << r.text(0);
    return names;
}

Book Load(const Db &db, const QString &accountName, const QDate &from, const QDate &to)
{
    Book book;
    const QVariant id = db.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? ORDER BY AccountID LIMIT 1"),
                                  {accountName});
    if (!id.isValid() || id.isNull())
        return book;
    book.found = true;
    const qint64 accountId = id.toLongLong();
    Balance::Variant v;
    v.opening = Balance::Opening::Signed;
    v.books = Balance::Books::Main;
    v.bound = Balance::Bound::Before;
    book.opening = Balance::OfAccount(db, accountId, v, from).value_or(0);
    // The cash account's lines come from its own covering index, named so
    // that the planner's statistics (which see a year of lines of one
    // account) can't send it through the rows instead; a file without the
    // index reads as any other account. Another account's lines are found
    // through the index and then read in table order, which keeps a year of
    // lines from costing a random page read each. Either way they are put in
    // book order here.
    // The period's lines and the books are read as the balance service
    // reads them for the opening, so that one period closes where the next
    // opens (a line stored with a time on the last day, a books mark of
    // empty text).
    const QString columns = QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, DC, Amount, rowid FROM Ledger ");
    QVariantList days;
    const QString within = Balance::DaysCondition(from, to, &days) + QStringLiteral(" AND ") +
                           Balance::BooksCondition(Balance::Books::Main);
    std::optional<DayBookSql::Reader> cashReader;
    if (accountId == 1) {
        try {
            cashReader.emplace(db, columns + QStringLiteral("INDEXED BY ixLedgerCashBook WHERE AccountID = 1 AND ") + within,
                               days);
        } catch (const DbError &) {
        }
    }
    std::optional<DayBookSql::Reader> otherReader;
    if (!cashReader)
        otherReader.emplace(db, columns + QStringLiteral("WHERE rowid IN (SELECT rowid FROM Ledger WHERE AccountID = ? AND ") +
                                    within + QLatin1Char(')'),
                            QVariantList{accountId} + days);
    DayBookSql::Reader &r = cashReader ? *cashReader : *otherReader;
    // The lines are read straight into the book, with their row ids beside
    // them for the order of lines of one voucher on one day. The book is
    // sized first by the account's lines of the period in both books, counted
    // on the narrow account index: growing a year of lines as they come costs
    // several times the reading itself (every doubling moves the lines into
    // fresh memory).
    std::vector<Line> &lines = book.lines;
    std::vector<qint64> rowids;
    {
        QVariantList params{accountId};
        const QString period = Balance::DaysCondition(from, to, &params);
        DayBookSql::Reader count(db, QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = ? AND ") + period, params);
        if (count.next()) {
            lines.reserve(size_t(std::max<qint64>(0, count.int64(0))));
            rowids.reserve(lines.capacity());
        }
    }
    while (r.next()) {
        Line &l = lines.emplace_back();
        l.voucherId = r.int64(0);
        l.date = r.date(1);
        l.tranType = r.shared(2);
        l.otherSide = r.shared(3);
        l.narration = r.text(4);
        l.receipt = r.raw(5) == "D";
        l.amount = r.number(6);
        rowids.push_back(r.int64(7));
    }
    // Book order: date, voucher, row. The cash account's index gives the
    // lines in it but for the rare voucher with two lines of the account on
    // a day; only a book out of order is sorted.
    auto precedes = [&](size_t a, size_t b) {
        const Line &x = lines[a], &y = lines[b];
        if (x.date != y.date)
            return x.date < y.date;
        if (x.voucherId != y.voucherId)
            return x.voucherId < y.voucherId;
        return rowids[a] < rowids[b];
    };
    bool ordered = true;
    for (size_t i = 1; i < lines.size() && ordered; ++i)
        ordered = !precedes(i, i - 1);
    if (!ordered) {
        std::vector<size_t> order(lines.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), precedes);
        std::vector<Line> sorted;
        sorted.reserve(lines.size());
        for (size_t i : order)
            sorted.push_back(std::move(lines[i]));
        lines.swap(sorted);
    }
    double b = book.opening;
    for (Line &l : lines) {
        l.before = b;
        b = DayBookSql::AddAmounts(b, l.receipt ? l.amount : -l.amount);
        l.after = b;
    }
    book.closing = b;
    return book;
}

QString BalanceText(double balance)
{
    return FormatDrCr(balance, ZeroSide::Credit);
}

QString ColumnText(const Line &l, int column)
{
    switch (column) {
    case 0: return QString::number(l.voucherId);
    case 1: return FormatDMY(l.date);
    case 2: return GetShortVchType(l.tranType);
    case 3: return l.otherSide;
    case 4: return l.receipt ? Format2(l.amount) : QString();
    case 5: return l.receipt ? QString() : Format2(l.amount);
    case 6: return BalanceText(l.after);
    case 7: return l.narration;
    case 8: return l.before > 0 ? Format2(l.before) : QString();
    case 9: return l.before > 0 ? QString() : Format2(-l.before);
    case 10: return BalanceText(l.before);
    case 11: return l.after > 0 ? Format2(l.after) : QString();
    case 12: return l.after > 0 ? QString() : Format2(-l.after);
    default: return {};
    }
}

Totals Total(const std::vector<Line> &lines)
{
    Totals t;
    if (lines.empty())
        return t;
    qint64 receipt = 0, payment = 0;
    for (const Line &l : lines)
        (l.receipt ? receipt : payment) += DayBookSql::Paise(l.amount);
    t.receipt = Format2(double(receipt) / 100.0);
    t.payment = Format2(double(payment) / 100.0);
    t.netFlow = Format2(double(receipt - payment) / 100.0);
    return t;
}

void StagePrint(const Db &catalog, const Db &company, const Book &book, const QString &accountName, const QDate &from,
                const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> rows;
    for (const Line &l : book.lines) {
        ReportPrintPipeline::StageRow row;
        row.values = {{QStringLiteral("FromDate"), l.date},
                      {QStringLiteral("t2"), ColumnText(l, 2)},
                      {QStringLiteral("t3"), l.otherSide},
                      {QStringLiteral("t4"), ColumnText(l, 6)},
                      {QStringLiteral("T6"), l.narration},
                      {QStringLiteral("T11"), ColumnText(l, 10)},
                      {QStringLiteral("N2"), l.receipt ? Round2(l.amount) : 0.0},
                      {QStringLiteral("N3"), l.receipt ? 0.0 : Round2(l.amount)},
                      {QStringLiteral("N4"), Val(ColumnText(l, 8))},
                      {QStringLiteral("N5"), Val(ColumnText(l, 9))},
                      {QStringLiteral("N6"), Val(ColumnText(l, 11))}};
        rows << row;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = QStringLiteral("Account of ") + accountName + QStringLiteral(" From ") + FormatDMY(from) +
                QStringLiteral(" To ") + FormatDMY(to);
    h.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    // The opening keeps its side, so a credit opening does not print as cash in hand.
    h.extra = {{QStringLiteral("T8"), QStringLiteral("Op. Bal : ") + BalanceText(book.opening)}};
    ReportPrintPipeline::Stage(catalog, &company, rows, h);
}

// ---- Summary ----

Summary LoadSummary(const Db &db, const QDate &from, const QDate &to)
{
    Summary s;
    Balance::Variant v;
    v.opening = Balance::Opening::Signed;
    v.books = Balance::Books::Full;
    v.bound = Balance::Bound::Before;
    s.opening = Balance::OfAccount(db, 1, v, from).value_or(0);
    double running = s.opening;
    // The day's receipts and payments are the debit and credit sides of the
    // signed amounts, which the ledger's covering index holds: the rows then
    // agree with the balance service line for line.
    // Days are whole days, as the opening's bound counts them: a line stored
    // with a time belongs to its day's row.
    QVariantList params;
    const QString period = Balance::DaysCondition(from, to, &params);
    // Grouped by the stored text, which the cash account's index gives in
    // order without a sort; the texts of one day (a date, the same date with
    // a time) come next to each other in that order and are joined here.
    DayBookSql::Reader r(db, QStringLiteral(
        "SELECT substr(EntryDate, 1, 10), coalesce(sum(CASE WHEN Amount1 > 0 THEN Amount1 END), 0), "
        "coalesce(sum(CASE WHEN Amount1 < 0 THEN -Amount1 END), 0) FROM Ledger WHERE AccountID = 1 AND %1 "
        "GROUP BY EntryDate ORDER BY EntryDate").arg(period),
                         params);
    struct Sums {
        QDate date;
        double receipt = 0, payment = 0;
    };
    std::vector<Sums> days;
    while (r.next()) {
        const QDate date = r.date(0);
        if (!days.empty() && days.back().date == date) {
            days.back().receipt += r.number(1);
            days.back().payment += r.number(2);
        } else {
            days.push_back({date, r.number(1), r.number(2)});
        }
    }
    s.days.reserve(days.size());
    for (const Sums &sums : days) {
        Day d;
        d.date = sums.date;
        d.opening = running;
        d.receipt = Round15(sums.receipt);
        d.payment = Round15(sums.payment);
        d.closing = Round2(running + d.receipt - d.payment);
        running = d.closing;
        s.days.push_back(d);
    }
    s.closing = running;
    return s;
}

SummaryTotals TotalSummary(const Summary &summary)
{
    SummaryTotals t;
    t.opening = Format2(summary.opening);
    double receipt = 0, payment = 0;
    for (const Day &d : summary.days) {
        receipt += Round2(d.receipt);
        payment += Round2(d.payment);
    }
    if (!summary.days.empty()) {
        t.receipt = Format2(Round15(receipt));
        t.payment = Format2(Round15(payment));
    }
    t.closing = Format2(summary.closing);
    t.netFlow = Format2(Round15(receipt - payment));
    return t;
}

void StageSummaryPrint(const Db &catalog, const Db &company, const Summary &summary, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> rows;
    for (const Day &d : summary.days) {
        ReportPrintPipeline::StageRow row;
        row.values = {{QStringLiteral("t1"), FormatDMY(d.date)},       {QStringLiteral("N2"), Round2(d.opening)},
                      {QStringLiteral("N3"), Round2(d.receipt)},       {QStringLiteral("N4"), Round2(d.payment)},
                      {QStringLiteral("N5"), Round2(d.closing)},       {QStringLiteral("N6"), Round2(summary.opening)}};
        rows << row;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = QStringLiteral("CASH BOOK SUMMARY");
    h.period = QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    h.companyColumns = {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"),
                        QStringLiteral("City"),        QStringLiteral("phone"),   QStringLiteral("mobile"),
                        QStringLiteral("email"),       QStringLiteral("DutyType")};
    ReportPrintPipeline::Stage(catalog, &company, rows, h);
}

}  // namespace CashBook
