#include "books/LedgerView.h"

#include <QtCore/QHash>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <vector>
#include <algorithm>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace LedgerView {

namespace LedgerViewParts {

// Rows of one statement read on the engine itself, without a variant per
// value. Errors are DbError.
class LedgerRows {
public:
    LedgerRows(const Db &db, const QString &sql) : m_db(db), m_h(db.handle())
    {
        if (!m_h)
            throw DbError(0, QStringLiteral("No database"));
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_h, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
            m_db.throwEngineError();
    }
    ~LedgerRows() { sqlite3_finalize(m_st); }
    LedgerRows(const LedgerRows &) = delete;
    LedgerRows &operator=(const LedgerRows &) = delete;

    void bind(int at, qint64 v) { sqlite3_bind_int64(m_st, at, v); }
    void bind(int at, const QByteArray &v) { sqlite3_bind_text(m_st, at, v.constData(), int(v.size()), SQLITE_TRANSIENT); }
    bool next()
    {
        const int rc = m_db.step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(m_h)));
        return false;
    }
    bool isNull(int c) const { return sqlite3_column_type(m_st, c) == SQLITE_NULL; }
    qint64 integer(int c) const { return sqlite3_column_int64(m_st, c); }
    // A NULL reads 0.
    double number(int c) const { return sqlite3_column_double(m_st, c); }
    QString text(int c) const
    {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, c));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_st, c)) : QString();
    }
    // Whether the columns hold what the engine's ORDER BY takes as equal to
    // what they held in `key` (filled by the last call): numbers by value,
    // texts by bytes with ASCII letters folded (the columns compare without
    // case), NULLs with NULLs.
    bool sameAs(std::string *key, int first, int count) const
    {
        std::string now;
        for (int c = first; c < first + count; ++c) {
            const int type = sqlite3_column_type(m_st, c);
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(m_st, c);
                now += 'n';
                now.append(reinterpret_cast<const char *>(&v), sizeof v);
            } else if (type == SQLITE_NULL) {
                now += '0';
            } else {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, c));
                const int n = sqlite3_column_bytes(m_st, c);
                now += 't';
                now.append(reinterpret_cast<const char *>(&n), sizeof n);
                for (int i = 0; i < n; ++i)
                    now += (t[i] >= 'a' && t[i] <= 'z') ? char(t[i] - 'a' + 'A') : t[i];
            }
        }
        const bool same = now == *key;
        *key = std::move(now);
        return same;
    }
    // The side text is exactly "D".
    bool isD(int c) const
    {
        const auto *t = sqlite3_column_text(m_st, c);
        return t && sqlite3_column_bytes(m_st, c) == 1 && t[0] == 'D';
    }

private:
    const Db &m_db;
    sqlite3 *m_h = nullptr;
    sqlite3_stmt *m_st = nullptr;
};

// The cash account, whose book has an index of its own (ixLedgerCashBook).
constexpr int kCashAccountId = 1;

// The books filter of the period's lines, with the same reading of ON5 as
// the balance service (an empty mark is the main books).
QString booksFilter(View view)
{
    switch (view) {
    case View::Main:
        return QStringLiteral(" AND (ON5 IS NULL OR ON5 = 0 OR ON5 = '')");
    case View::My:
        return QStringLiteral(" AND ON5 = 1");
    case View::Full:
        break;
    }
    return QString();
}

// "dd-MM-yyyy" of a stored date; ISO text is rearranged without parsing.
QString dateText(const QString &t)
{
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        QString out(10, QLatin1Char('-'));
        QChar *o = out.data();
        const QChar *i = t.constData();
        o[0] = i[8], o[1] = i[9], o[3] = i[5], o[4] = i[6];
        o[6] = i[0], o[7] = i[1], o[8] = i[2], o[9] = i[3];
        return out;
    }
    return FormatDMY(DbValue::fromStoredDate(t));
}

// Whole cents of an amount that is already whole cents, as amounts nearly
// always are; no value for any other amount, which the shared "0.00" rule
// then writes. A busy ledger writes three amounts a line, so this spares
// the decimal conversion for the usual case.
std::optional<qint64> wholeCents(double v)
{
    const double x = v * 100.0;
    if (!(std::fabs(x) < 1e13))
        return std::nullopt;
    const double r = std::nearbyint(x);
    if (std::fabs(x - r) >= 1e-6)
        return std::nullopt;
    return static_cast<qint64>(r);
}

// Whole cents written "0.00", without a sign.
QString centsText(qint64 c)
{
    const qint64 a = c < 0 ? -c : c;
    const qint64 frac = a % 100;
    QString t = QString::number(a / 100);
    t += QLatin1Char('.');
    t += QLatin1Char(static_cast<char>('0' + frac / 10));
    t += QLatin1Char(static_cast<char>('0' + frac % 10));
    return t;
}

// An amount in the "0.00" form.
QString amountText(double v)
{
    if (const std::optional<qint64> c = wholeCents(v))
        return (*c < 0 ? QStringLiteral("-") : QString()) + centsText(*c);
    return Format2(v);
}

// The running balance: whole cents are summed exactly, anything finer
// beside them, so a balance that returns to nothing reads 0.00 Cr. rather
// than the noise of a binary sum.
struct RunningSum {
    qint64 cents = 0;
    double finer = 0;
    void add(double v)
    {
        if (const std::optional<qint64> c = wholeCents(v))
            cents += *c;
        else
            finer = Round15(finer + v);
    }
    double value() const { return Round15(static_cast<double>(cents) / 100.0 + finer); }
    QString text() const
    {
        if (finer != 0)
            return BalanceText(value());
        if (cents == 0)
            return QStringLiteral("0.00 Cr.");
        return centsText(cents) + (cents > 0 ? QStringLiteral(" Dr.") : QStringLiteral(" Cr."));
    }
};

// An amount cell ("0.00") in whole cents: the lists' amounts are written
// with two decimals, so they are read back exactly and summed without
// rounding noise. A cell that is not such an amount gives no value.
std::optional<qint64> cents(const QString &cell)
{
    const qsizetype n = cell.size();
    if (n < 4 || cell.at(n - 3) != QLatin1Char('.'))
        return std::nullopt;
    qint64 v = 0;
    bool negative = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = cell.at(i).unicode();
        if (i == 0 && c == u'-') {
            negative = true;
            continue;
        }
        if (i == n - 3)
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -v : v;
}

}  // namespace LedgerViewParts

std::optional<Columns> ColumnsOf(const QString &entryType)
{
    if (entryType.isEmpty() || entryType == QLatin1String("N.A"))
        return Columns::NA;
    if (entryType == QLatin1String("Unit"))
        return Columns::Unit;
    if (entryType == QLatin1String("Weight"))
        return Columns::Weight;
    if (entryType == QLatin1String("Both"))
        return Columns::Both;
    return std::nullopt;
}

std::array<int, 10> ColumnTwips(Columns columns)
{
    switch (columns) {
    case Columns::NA:
        return {0, 1350, 1000, 2800, 4200, 0, 0, 1700, 1700, 2000};
    case Columns::Unit:
        return {0, 1200, 1000, 3000, 2500, 1500, 0, 1600, 1600, 1800};
    case Columns::Weight:
        return {0, 1200, 1000, 3000, 4000, 0, 1500, 1600, 1600, 1800};
    case Columns::Both:
        return {0, 1200, 1000, 3000, 2600, 800, 1000, 1600, 1600, 1800};
    }
    return {};
}

QStringList BaseHeadings(Columns columns)
{
    return {columns == Columns::NA ? QStringLiteral("ID") : QStringLiteral("id"),
            QStringLiteral("Date"),
            QStringLiteral("Type"),
            QStringLiteral("Name"),
            QStringLiteral("Particulars"),
            QStringLiteral("Unit"),
            QStringLiteral("Weight"),
            QStringLiteral("Debit"),
            QStringLiteral("Credit"),
            QStringLiteral("Balance")};
}

View ViewOf(const QString &tranType)
{
    if (tranType == QLatin1String("MY LEDGER"))
        return View::My;
    if (tranType == QLatin1String("FULL LEDGER"))
        return View::Full;
    return View::Main;
}

QString HeaderPrefix(View view)
{
    switch (view) {
    case View::My:
        return QStringLiteral("MY LEDGER : ");
    case View::Full:
        return QStringLiteral("FULL LEDGER : ");
    case View::Main:
        break;
    }
    return QStringLiteral("LEDGER : ");
}

QString NextViewText(const QString &tranType)
{
    if (tranType == QLatin1String("LEDGER"))
        return QStringLiteral("MY LEDGER");
    if (tranType == QLatin1String("MY LEDGER"))
        return QStringLiteral("FULL LEDGER");
    if (tranType == QLatin1String("FULL LEDGER"))
        return QStringLiteral("LEDGER");
    return QString();
}

QString BalanceText(double balance)
{
    // A balance of whole cents other than zero needs no decimal conversion;
    // a zero or a fraction of a cent is judged on its 15-digit form.
    if (const std::optional<qint64> c = LedgerViewParts::wholeCents(balance); c && *c != 0)
        return LedgerViewParts::centsText(*c) + (*c > 0 ? QStringLiteral(" Dr.") : QStringLiteral(" Cr."));
    const double b = Round15(balance);
    return b > 0 ? Format2(b) + QStringLiteral(" Dr.") : Format2(-b) + QStringLiteral(" Cr.");
}

QString EntriesText(int position, int count)
{
    return QStringLiteral("%1  \\  %2").arg(position).arg(count);
}

QString ItemText(const QString &itemName, double qty, double altQty, const QString &per, double price, double subtotal)
{
    return QStringLiteral("       ") + itemName + QStringLiteral("          ") + PlainNumber(qty) + QStringLiteral(" (") +
           PlainNumber(altQty) + QStringLiteral(") ") + per + QStringLiteral(" @ ") + PlainNumber(price) +
           QStringLiteral(" = ") + Format2(subtotal);
}

namespace LedgerViewParts {

// The opening of the period and its line. Throws DbError 3021 when no
// account has the id.
Line openingLine(const Db &db, const Request &request, double *value)
{
    // The opening: the main view counts the earlier main-books lines only,
    // so that its closing balance is the one the final accounts use.
    const Balance::Variant openingVariant{Balance::Opening::BySide,
                                          request.view == View::Main ? Balance::Books::Main : Balance::Books::Full,
                                          Balance::Bound::Before};
    const std::optional<double> opening = Balance::OfAccount(db, request.accountId, openingVariant, request.from);
    if (!opening)
        throw DbError(3021, QStringLiteral("No current record."));
    *value = *opening;
    Line open;
    open.kind = LineKind::Opening;
    open.cells[Date] = FormatDMY(request.from);
    open.cells[Name] = QStringLiteral("Opening Balance");
    if (*opening > 0) {
        open.cells[Debit] = Format2(*opening);
        open.cells[RunningBalance] = Format2(*opening) + QStringLiteral(" Dr.");
    } else {
        open.cells[Credit] = Format2(-*opening);
        open.cells[RunningBalance] = Format2(-*opening) + QStringLiteral(" Cr.");
    }
    return open;
}

using TotalsSum = LedgerView::LineSums;

}  // namespace LedgerViewParts

Pager::Pager(const Db &db, const Request &request, double opening) : m_db(db), m_request(request)
{
    LedgerViewParts::RunningSum b;
    b.add(opening);
    m_cents = b.cents;
    m_finer = b.finer;
    if (request.from.isValid() && request.to.isValid() && request.from <= request.to)
        m_next = request.from;
}

double Pager::balance() const
{
    return LedgerViewParts::RunningSum{m_cents, m_finer}.value();
}

QString Pager::balanceText() const
{
    return LedgerViewParts::RunningSum{m_cents, m_finer}.text();
}

bool Pager::fetch(QList<Line> *out, qsizetype atLeast)
{
    return fetchUpTo(out, atLeast, QDate());
}

bool Pager::fetchBefore(QList<Line> *out, const QDate &day)
{
    if (!m_next.isValid() || !day.isValid() || day <= m_next)
        return false;
    const qint64 span = m_span;
    m_span = m_next.daysTo(day);
    const bool read = fetchUpTo(out, std::numeric_limits<qsizetype>::max() - 1, day);
    m_span = span;
    return read;
}

bool Pager::fetchUpTo(QList<Line> *out, qsizetype atLeast, const QDate &stop)
{
    using namespace LedgerViewParts;
    const qsizetype start = out->size();
    const int postingsBefore = m_postings;
    const QString filter = booksFilter(m_request.view);
    RunningSum b{m_cents, m_finer};
    QHash<QString, QString> shortTypes;
    // Every line asked for: the rest of the period is one stretch.
    if (atLeast == std::numeric_limits<qsizetype>::max() && m_next.isValid())
        m_span = std::max<qint64>(m_span, m_next.daysTo(m_request.to) + 1);
    while (m_next.isValid() && (!stop.isValid() || m_next < stop) &&
           m_postings - postingsBefore < std::max<qsizetype>(atLeast, 1)) {
        QDate last = std::min(m_request.to, m_next.addDays(m_span - 1));
        if (stop.isValid())
            last = std::min(last, stop.addDays(-1));
        m_file.begin(m_db);
        const QByteArray from = DbValue::toIsoDate(m_next).toLatin1();
        // Dates are ISO text: the day after the stretch's end bounds it, so
        // a stored time of day still counts on its day.
        const QByteArray dayAfter = DbValue::toIsoDate(last.addDays(1)).toLatin1();
        auto bindPeriod = [&](LedgerRows &q) {
            q.bind(1, m_request.accountId);
            q.bind(2, from);
            q.bind(3, dayAfter);
        };
        // Item lines of the stretch's vouchers, read at once and handed out by voucher.
        QHash<qint64, QStringList> items;
        if (m_request.itemDetails) {
            LedgerRows iq(m_db, QStringLiteral("SELECT VoucherID, ItemName, Qty, AltQty, Per, SelectedPrice, SubTotal FROM "
                                               "Inventory WHERE VoucherID IN (SELECT VoucherID FROM Ledger WHERE AccountID = ? "
                                               "AND EntryDate >= ? AND EntryDate < ?%1) ORDER BY VoucherID, rowid")
                                    .arg(filter));
            bindPeriod(iq);
            while (iq.next())
                items[iq.integer(0)] << ItemText(iq.text(1), iq.number(2), iq.number(3), iq.text(4), iq.number(5), iq.number(6));
        }
        // The cash account carries a line of most vouchers: its lines are
        // read from its book's index alone, and the few with a quantity
        // from the statement index, rather than from rows spread over the
        // whole table (a year's list read most of the file page by page).
        const bool cash = m_request.accountId == kCashAccountId;
        QHash<qint64, std::pair<QString, QString>> quantities;
        if (cash) {
            LedgerRows qq(m_db, QStringLiteral("SELECT rowid, unit, Weight FROM Ledger WHERE AccountID = %1 AND EntryDate >= ?2 "
                                               "AND EntryDate < ?3%2 AND (unit IS NOT NULL OR Weight IS NOT NULL)")
                                    .arg(kCashAccountId)
                                    .arg(filter));
            bindPeriod(qq);
            while (qq.next())
                quantities.insert(qq.integer(0), {qq.isNull(1) ? QStringLiteral("0") : PlainNumber(qq.number(1)),
                                                  qq.isNull(2) ? QStringLiteral("0") : PlainNumber(qq.number(2))});
        }
        // The stretch's lines are read straight from the engine in the
        // statement index's order, a busy account's tens of thousands. The
        // index gives the order of date and voucher; the few lines of one
        // voucher on a day are put in stored order here, as the engine's
        // sorter would hold every line of the stretch to order them so.
        // The cash account's lines are read from its book's index alone.
        LedgerRows q(m_db, cash ? QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, rowid, NULL, Amount, DC, rowid "
                                                 "FROM Ledger INDEXED BY ixLedgerCashBook WHERE AccountID = %1 AND "
                                                 "EntryDate >= ?2 AND EntryDate < ?3%2 ORDER BY EntryDate, VoucherID")
                                      .arg(kCashAccountId)
                                      .arg(filter)
                                : QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, unit, Weight, Amount, DC, rowid "
                                                 "FROM Ledger WHERE AccountID = ? AND "
                                                 "EntryDate >= ? AND EntryDate < ?%1 ORDER BY EntryDate, VoucherID")
                                      .arg(filter));
        bindPeriod(q);
        struct Read {
            Line line;
            double amount = 0;
            bool debit = false;
            qint64 stored = 0;
            bool sameVoucherAsBefore = false;
        };
        std::vector<Read> read;
        std::string key;
        while (q.next()) {
            Read &r = read.emplace_back();
            r.sameVoucherAsBefore = q.sameAs(&key, 0, 2) && read.size() > 1;
            Line &l = r.line;
            l.kind = LineKind::Posting;
            l.voucherId = q.integer(0);
            l.cells[Id] = QString::number(l.voucherId);
            l.cells[Date] = dateText(q.text(1));
            const QString kind = q.text(2);
            auto st = shortTypes.constFind(kind);
            if (st == shortTypes.constEnd())
                st = shortTypes.insert(kind, GetShortVchType(kind));
            l.cells[Type] = *st;
            l.cells[Name] = q.text(3);
            l.cells[Particulars] = q.text(4);
            if (cash) {
                const auto qt = quantities.constFind(q.integer(5));
                l.cells[Unit] = qt == quantities.constEnd() ? QStringLiteral("0") : qt->first;
                l.cells[Weight] = qt == quantities.constEnd() ? QStringLiteral("0") : qt->second;
            } else {
                l.cells[Unit] = q.isNull(5) ? QStringLiteral("0") : PlainNumber(q.number(5));
                l.cells[Weight] = q.isNull(6) ? QStringLiteral("0") : PlainNumber(q.number(6));
            }
            r.amount = q.number(7);
            // The side is exactly "D"; anything else is a credit.
            r.debit = q.isD(8);
            r.stored = q.integer(9);
        }
        // The stretch's reads and every one before read the file the first read.
        m_file.check(m_db);
        for (size_t at = 0; at < read.size();) {
            size_t end = at + 1;
            while (end < read.size() && read[end].sameVoucherAsBefore)
                ++end;
            if (end - at > 1)
                std::stable_sort(read.begin() + qsizetype(at), read.begin() + qsizetype(end),
                                 [](const Read &a, const Read &b) { return a.stored < b.stored; });
            at = end;
        }
        const int stretchStart = m_postings;
        out->reserve(out->size() + qsizetype(read.size()));
        for (Read &r : read) {
            Line &l = r.line;
            (r.debit ? l.cells[Debit] : l.cells[Credit]) = amountText(r.amount);
            b.add(r.debit ? r.amount : -r.amount);
            l.cells[RunningBalance] = b.text();
            const qint64 voucherId = l.voucherId;
            const QString id = l.cells[Id];
            *out << std::move(l);
            ++m_postings;
            const auto it = items.constFind(voucherId);
            if (it != items.constEnd()) {
                for (const QString &text : *it) {
                    Line item;
                    item.kind = LineKind::Item;
                    item.voucherId = voucherId;
                    item.cells[Id] = id;
                    item.cells[Particulars] = text;
                    *out << item;
                }
            }
        }
        // Few postings in the stretch: the next one takes twice the days.
        if (m_postings - stretchStart < std::max<qsizetype>(atLeast, 1) && m_span < 4096)
            m_span *= 2;
        m_next = last < m_request.to ? last.addDays(1) : QDate();
    }
    m_cents = b.cents;
    m_finer = b.finer;
    return out->size() > start;
}

Result Load(const Db &db, const Request &request)
{
    Result r;
    double opening = 0;
    r.lines << LedgerViewParts::openingLine(db, request, &opening);
    Pager pager(db, request, opening);
    pager.fetch(&r.lines, std::numeric_limits<qsizetype>::max());
    r.postings = pager.postings();
    r.totals = TotAmt(r.lines);
    r.closing = pager.balance();
    r.balance = pager.balanceText();
    return r;
}

Summary Summarize(const Db &db, const Request &request)
{
    using namespace LedgerViewParts;
    Summary s;
    s.opening = openingLine(db, request, &s.openingValue);
    TotalsSum sum;
    sum.add(s.opening);
    RunningSum b;
    b.add(s.openingValue);
    // The postings' figures read from the statement index alone, each as
    // its list line would show and total it, without making the lines.
    LedgerRows q(db, QStringLiteral("SELECT DC, Amount, unit, Weight FROM Ledger WHERE AccountID = ? AND EntryDate >= ? "
                                    "AND EntryDate < ?%1")
                         .arg(booksFilter(request.view)));
    q.bind(1, request.accountId);
    q.bind(2, DbValue::toIsoDate(request.from).toLatin1());
    q.bind(3, DbValue::toIsoDate(request.to.addDays(1)).toLatin1());
    auto quantity = [&](int column, double *total) {
        if (q.isNull(column))
            return;  // the cell reads "0"
        const QString cell = PlainNumber(q.number(column));
        if (cell != QLatin1String("0"))
            *total = Round15(*total + Val(cell));
    };
    while (q.next()) {
        const bool debit = q.isD(0);
        const double amount = q.number(1);
        if (const std::optional<qint64> c = wholeCents(amount)) {
            // The cell and the running balance take the same whole cents.
            (debit ? sum.debitCents : sum.creditCents) += *c;
            ++(debit ? sum.debitCount : sum.creditCount);
            b.cents += debit ? *c : -*c;
        } else {
            Line l;
            (debit ? l.cells[Debit] : l.cells[Credit]) = amountText(amount);
            sum.add(l);
            b.add(debit ? amount : -amount);
        }
        quantity(2, &sum.unit);
        quantity(3, &sum.weight);
        ++s.postings;
    }
    s.totals = sum.totals();
    s.closing = b.value();
    s.balance = b.text();
    s.lines = 1 + s.postings;
    if (request.itemDetails) {
        // Each posting is followed by its voucher's item lines.
        LedgerRows items(db, QStringLiteral("SELECT coalesce(sum((SELECT count(*) FROM Inventory i WHERE i.VoucherID = "
                                            "l.VoucherID)), 0) FROM Ledger l WHERE AccountID = ? AND EntryDate >= ? "
                                            "AND EntryDate < ?%1")
                                 .arg(booksFilter(request.view)));
        items.bind(1, request.accountId);
        items.bind(2, DbValue::toIsoDate(request.from).toLatin1());
        items.bind(3, DbValue::toIsoDate(request.to.addDays(1)).toLatin1());
        if (items.next())
            s.lines += int(items.integer(0));
    }
    return s;
}

Line OpeningLine(const Db &db, const Request &request, double *value)
{
    return LedgerViewParts::openingLine(db, request, value);
}

void LineSums::add(const QString &cell, qint64 *whole, double *other)
{
    if (cell.isEmpty())
        return;
    if (const std::optional<qint64> c = LedgerViewParts::cents(cell))
        *whole += *c;
    else
        *other = Round15(*other + Val(cell));
}

void LineSums::add(const Line &l)
{
    if (!l.cells[Unit].isEmpty() && l.cells[Unit] != QLatin1String("0"))
        unit = Round15(unit + Val(l.cells[Unit]));
    if (!l.cells[Weight].isEmpty() && l.cells[Weight] != QLatin1String("0"))
        weight = Round15(weight + Val(l.cells[Weight]));
    add(l.cells[Debit], &debitCents, &debitOther);
    add(l.cells[Credit], &creditCents, &creditOther);
    // A line counts on the side of its amount. An opening of nothing
    // (shown as 0.00 under Credit so that the totals foot) brings no
    // amount forward and counts on neither side.
    if (l.kind == LineKind::Opening && Round15(Val(l.cells[Debit])) == 0 && Round15(Val(l.cells[Credit])) == 0)
        return;
    if (!l.cells[Debit].isEmpty())
        ++debitCount;
    if (!l.cells[Credit].isEmpty())
        ++creditCount;
}

Totals LineSums::totals() const
{
    Totals t;
    t.debitCount = debitCount;
    t.creditCount = creditCount;
    t.unit = PlainNumber(unit);
    t.weight = PlainNumber(weight);
    t.debit = Format2(Round15(static_cast<double>(debitCents) / 100.0 + debitOther));
    t.credit = Format2(Round15(static_cast<double>(creditCents) / 100.0 + creditOther));
    return t;
}

Totals TotAmt(const QList<Line> &lines)
{
    LedgerViewParts::TotalsSum sum;
    for (const Line &l : lines)
        sum.add(l);
    return sum.totals();
}

QStringList Headings(Columns columns, const Totals &totals)
{
    QStringList h = BaseHeadings(columns);
    h[Debit] = QStringLiteral("Debit (%1)").arg(totals.debitCount);
    h[Credit] = QStringLiteral("Credit (%1)").arg(totals.creditCount);
    return h;
}

}  // namespace LedgerView
