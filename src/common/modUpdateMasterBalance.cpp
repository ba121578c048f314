#include "common/modUpdateMasterBalance.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <sqlite3.h>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/globals.h"
#include "common/modFormat.h"

namespace Balance {

namespace {

// Texts are compared without regard to case by the schema; the side of an
// opening is exactly "D", so the comparison is made binary here.
QString openingExpr(Opening o)
{
    switch (o) {
    case Opening::None:
        return QStringLiteral("0");
    case Opening::Signed:
        return QStringLiteral("coalesce(a.OpBal1, 0)");
    case Opening::BySide:
        return QStringLiteral(
            "CASE WHEN a.DC = 'D' COLLATE BINARY THEN coalesce(a.OpBal, 0) ELSE -coalesce(a.OpBal, 0) END");
    case Opening::MySigned:
        return QStringLiteral("coalesce(a.MyOpBal1, 0)");
    case Opening::MyBySide:
        return QStringLiteral(
            "CASE WHEN a.DC1 = 'D' COLLATE BINARY THEN coalesce(a.MyOpBal, 0) ELSE -coalesce(a.MyOpBal, 0) END");
    case Opening::FullSigned:
        return QStringLiteral("(coalesce(a.OpBal1, 0) + coalesce(a.MyOpBal1, 0))");
    }
    return QStringLiteral("0");
}

// Filter on the ledger lines (alias l), with its bound parameters appended.
QString lineFilter(const Variant &v, const QDate &date, QVariantList *params)
{
    QString where;
    switch (v.books) {
    case Books::Main:
        where += QStringLiteral(" AND (l.ON5 IS NULL OR l.ON5 = 0 OR l.ON5 = '')");
        break;
    case Books::My:
        where += QStringLiteral(" AND l.ON5 = 1");
        break;
    case Books::Full:
        break;
    }
    // Dates are ISO text; "on or before a day" is "before the next day", so
    // only the day counts even when a stored value carries a time.
    switch (v.bound) {
    case Bound::None:
        break;
    case Bound::OnOrBefore:
        where += QStringLiteral(" AND l.EntryDate < ?");
        *params << DbValue::toIsoDate(date.addDays(1));
        break;
    case Bound::Before:
        where += QStringLiteral(" AND l.EntryDate < ?");
        *params << DbValue::toIsoDate(date);
        break;
    }
    if (v.excludeVoucherId != 0) {
        where += QStringLiteral(" AND (l.VoucherID IS NULL OR l.VoucherID <> ?)");
        *params << v.excludeVoucherId;
    }
    return where;
}

// The sum of the lines of the left-out kinds, subtracted from the sum of all
// lines: both sums are read from covering indexes (the kinds' index leads with
// TranType), where a filter on the kind would visit every line's row.
// "0" when no kind is left out.
QString excludedSum(const Variant &v, const QDate &date, const QString &accountMatch, QVariantList *params)
{
    if (v.excludedKinds.isEmpty())
        return QStringLiteral("0");
    QStringList marks;
    for (int i = 0; i < v.excludedKinds.size(); ++i)
        marks << QStringLiteral("?");
    QString sql = QStringLiteral("(SELECT coalesce(sum(x.Amount1), 0) FROM Ledger x WHERE x.TranType IN (%1) AND %2")
                      .arg(marks.join(QStringLiteral(", ")), accountMatch);
    for (const QString &kind : v.excludedKinds)
        *params << kind;
    QVariantList own;
    QString filter = lineFilter(v, date, &own);
    filter.replace(QStringLiteral("l."), QStringLiteral("x."));
    *params += own;
    return sql + filter + QLatin1Char(')');
}

double readNumber(const QVariant &v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

}  // namespace

std::optional<qint64> AccountIdFromText(const QString &text)
{
    const double v = Val(text);
    if (v != std::floor(v) || std::fabs(v) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(v);
}

namespace {

// The paise of a line's Amount1 in the given books, as the ledger's sums
// count them (see LedgerTotal in the schema).
QString linePaise(Books books)
{
    const QString paise = QStringLiteral("round(coalesce(Amount1, 0) * 100)");
    if (books == Books::Full)
        return paise;
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(BooksCondition(books), paise);
}

// The lines of the left-out kinds (alias x) that the variant's books and
// bound count, as a filter with its bound parameters appended. The date is
// written so that the account and date index is not the one read: the
// kinds' index (which leads with TranType) covers the whole-books sum.
QString excludedKindsFilter(const Variant &v, const QDate &date, QVariantList *params)
{
    QStringList marks;
    for (const QString &kind : v.excludedKinds) {
        marks << QStringLiteral("?");
        *params << kind;
    }
    QString filter = lineFilter(v, date, params);
    filter.replace(QStringLiteral("l.EntryDate"), QStringLiteral("+x.EntryDate"));
    filter.replace(QStringLiteral("l."), QStringLiteral("x."));
    return QStringLiteral("x.TranType IN (%1)%2").arg(marks.join(QStringLiteral(", ")), filter);
}

// The paise of a left-out line as the sums count a whole-paise line.
const char *const kExcludedPaise = "round(coalesce(x.Amount1, 0) * 100)";

// One statement straight on the engine, kept prepared on the connection:
// the stored sums are read for every balance asked for, where preparing the
// statement would cost more than the read itself. Reset when done.
class Statement {
public:
    Statement(const Db &db, const QByteArray &sql) : m_owner(db), m_db(db.handle()), m_st(db.cachedStatement(sql)) {}
    Statement(const Db &db, sqlite3_stmt *st) : m_owner(db), m_db(db.handle()), m_st(st) {}
    ~Statement()
    {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    void bind(int i, qint64 v) { sqlite3_bind_int64(m_st, i, v); }
    void bind(int i, const QByteArray &text) { sqlite3_bind_text(m_st, i, text.constData(), int(text.size()), SQLITE_TRANSIENT); }
    bool next()
    {
        const int rc = m_owner.step(m_st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw DbError(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
        return rc == SQLITE_ROW;
    }
    qint64 int64(int c) const { return sqlite3_column_int64(m_st, c); }
    sqlite3_stmt *handle() const { return m_st; }
    int type(int c) const { return sqlite3_column_type(m_st, c); }
    double number(int c) const { return sqlite3_column_double(m_st, c); }
    // A number as the readers take a value: NULL and text that is not a
    // number read as 0.
    double numberAsRead(int c) const
    {
        switch (type(c)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const double d = number(c);
            return std::isfinite(d) ? d : 0.0;
        }
        case SQLITE_TEXT: {
            bool ok = false;
            const double d = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_st, c)),
                                               sqlite3_column_bytes(m_st, c))
                                 .toDouble(&ok);
            return ok && std::isfinite(d) ? d : 0.0;
        }
        default:
            return 0.0;
        }
    }

private:
    const Db &m_owner;
    sqlite3 *m_db;
    sqlite3_stmt *m_st;
};

// Whether the file holds the sums' table with every trigger that keeps it.
// Asked again only when the file's layout changes (its schema cookie).
bool sumsAreKept(const Db &handle)
{
    sqlite3 *db = handle.handle();
    Statement version(handle, "PRAGMA schema_version");
    if (!version.next())
        return false;
    const qint64 cookie = version.int64(0);
    // The connection and file last found to keep them, at which cookie.
    static thread_local struct {
        sqlite3 *db = nullptr;
        QByteArray file;
        qint64 cookie = -1;
    } kept;
    const char *file = sqlite3_db_filename(db, "main");
    if (kept.db == db && kept.cookie == cookie && file && kept.file == file)
        return true;
    // The day sums of earlier releases (each day's row the sum up to it) were
    // rowid tables: sums of that shape, left by an upgrade that could not run
    // (the file locked or read-only), are not read with this one's meaning.
    Statement q(handle, "SELECT count(*) FROM sqlite_master WHERE name IN ('LedgerMonthTotal', 'LedgerDayTotal', "
                        "'trLedgerLineSums', 'trLedgerMonthInsert', 'trLedgerMonthDelete', 'trLedgerMonthUpdate') "
                        "AND (name <> 'LedgerDayTotal' OR sql LIKE '%WITHOUT ROWID%')");
    if (!q.next() || q.int64(0) != 6) {
        kept.db = nullptr;
        return false;
    }
    kept.db = db;
    kept.file = QByteArray(file ? file : "");
    kept.cookie = cookie;
    return true;
}

// The balance of an opening and a whole number of paise, exactly as
// Round15(opening + paise / 100.0) gives it, without the decimal rounding
// where it can't change the figure. Let s be that sum and T the opening's
// paise (rounded) plus the paise, with at most 15 digits: T / 100 is then a
// figure of 15 digits, the next of which lie at least 1e-15 |T / 100| away
// (half that below a power of ten), and c = T / 100.0 is within 2^-53 of it
// relatively. When s is within 3.8e-16 |c| of c (s - c is exact so near), it
// is nearer T / 100 than to any other 15-digit figure, so the rounding gives
// T / 100, read back as the double nearest it: c.
double paiseBalance(double opening, qint64 paise)
{
    const double sum = opening + double(paise) / 100.0;
    constexpr qint64 k15 = 1000000000000000LL;  // 10^15
    if (std::fabs(opening) < 1e13 && paise > -k15 && paise < k15) {
        const qint64 total = qint64(std::llround(opening * 100.0)) + paise;
        if (total > -k15 && total < k15) {
            const double c = double(total) / 100.0;
            if (std::fabs(sum - c) <= 3.8e-16 * std::fabs(c))
                return c;
        }
    }
    return Round15(sum);
}

// The bound's month and day as the stored sums place them: the month
// yyyymm, and the day DD, so that a line is before the bound exactly when its
// month is earlier, or it is of the bound's month and its day is below DD.
struct MonthDay {
    qint64 month = 0;
    qint64 day = 0;
};
MonthDay monthDayOf(const QDate &bound)
{
    return {qint64(bound.year()) * 100 + bound.month(), bound.day()};
}

// The balance from the account's stored monthly sums of lines: for a bound,
// the sums of the months before the bound's month and the stored sums of
// that month's days before the bound. False when the sums can't answer: the
// file has not got them (or not every trigger that keeps them), a line of the
// account is not a whole number of paise or (for a bound) has a date no month
// places, or the variant leaves out a voucher's lines. Lines of left-out
// kinds are taken off by their own sum. The figure is exact in paise, where a
// sum of the lines carries floating-point noise far below a paisa.
bool fromLedgerTotals(const Db &db, qint64 accountId, const Variant &v, const QDate &date, std::optional<double> *out)
{
    if (v.excludeVoucherId != 0)
        return false;
    const bool bounded = v.bound != Bound::None;
    const QDate bound = v.bound == Bound::OnOrBefore ? date.addDays(1) : date;
    // Months are kept for four-digit years, whose dates order as the months do.
    if (bounded && (!bound.isValid() || bound.year() < 1000 || bound.year() > 9999))
        return false;
    const char *column = v.books == Books::Main ? "MainPaise" : v.books == Books::My ? "MyPaise" : "FullPaise";
    try {
        // "Before the bound" is the lines' filter "EntryDate < bound": the
        // months before the bound's month, and in that month the day rows
        // before the bound's day. A line without a date is never before it.
        // The values are written so that the planner's statistics can't read
        // them (a value they read makes the kept statement be prepared again
        // whenever it changes, which costs more than the read itself).
        const QString sql =
            bounded
                ? QStringLiteral("SELECT %1, t.odd, t.irregular, t.paise, (SELECT sum(%2) FROM LedgerDayTotal WHERE Month = ?2 + 0 "
                                 "AND AccountID = ?1 + 0 AND Day < ?3 + 0) FROM Account a, "
                                 "(SELECT coalesce(sum(Odd), 0) AS odd, coalesce(sum(CASE WHEN Month = -1 THEN Lines END), 0) "
                                 "AS irregular, coalesce(sum(CASE WHEN Month BETWEEN 1 AND ?2 - 1 THEN %2 END), 0) AS paise "
                                 "FROM LedgerMonthTotal WHERE AccountID = ?1 + 0) t WHERE a.AccountID = ?1 + 0")
                      .arg(openingExpr(v.opening), QLatin1String(column))
                : QStringLiteral("SELECT %1, t.odd, 0, t.paise FROM Account a, (SELECT coalesce(sum(Odd), 0) AS odd, "
                                 "coalesce(sum(%2), 0) AS paise FROM LedgerMonthTotal WHERE AccountID = ?1 + 0) t "
                                 "WHERE a.AccountID = ?1 + 0")
                      .arg(openingExpr(v.opening), QLatin1String(column));
        Statement q(db, sql.toUtf8());
        q.bind(1, accountId);
        if (bounded) {
            const MonthDay at = monthDayOf(bound);
            q.bind(2, at.month);
            q.bind(3, at.day);
        }
        // Without the account's row (or with any check failing) the lines
        // are asked as before.
        if (!q.next() || q.int64(1) != 0 || q.int64(2) != 0 || q.type(3) != SQLITE_INTEGER || !sumsAreKept(db))
            return false;
        // An opening that is not a number is read by the lines' reader.
        if (q.type(0) != SQLITE_NULL && q.type(0) != SQLITE_INTEGER && q.type(0) != SQLITE_FLOAT)
            return false;
        const double opening = q.type(0) == SQLITE_NULL ? 0.0 : q.number(0);
        if (!std::isfinite(opening))
            return false;
        qint64 paise = q.int64(3);
        if (bounded && __builtin_add_overflow(paise, q.int64(4), &paise))
            return false;
        // The left-out kinds' lines taken off: whole paise, as every line of
        // the account is.
        if (!v.excludedKinds.isEmpty()) {
            QVariantList params{accountId};
            const QString filter = excludedKindsFilter(v, date, &params);
            const QVariant taken = db.scalar(
                QStringLiteral("SELECT coalesce(sum(%1), 0) FROM Ledger x WHERE x.AccountID = ? AND %2").arg(QLatin1String(kExcludedPaise), filter),
                params);
            paise -= qint64(taken.toDouble());
        }
        *out = paiseBalance(opening, paise);
        return true;
    } catch (const DbError &) {
        return false;  // a file without the sums; the lines' reader reports any other fault
    }
}

// The sums of every account, filled by the SQL functions below as the engine
// walks the month rows and the day sums of the bound's month, so that no row
// crosses into C++ by itself (each column fetched that way costs more than
// the sum). A slot per account, in ascending AccountID.
struct AllSums {
    enum : quint8 { Odd = 1, InMonth = 2 };
    std::vector<qint64> paise;  // the whole months counted
    std::vector<qint64> part;   // the bound's month before the bound
    std::vector<quint8> flags;
    // The slot of an account id: a table over the ids' span when they lie
    // close together (as accounts numbered in turn do), else a hash.
    qint64 firstId = 0;
    std::vector<qint32> dense;
    QHash<qint64, qint32> sparse;
    bool bounded = false;
    qint64 month = 0;      // the bound's month, yyyymm
    qint64 firstWhole = 0;  // the months counted whole
    qint64 lastWhole = 0;

    void placeAccounts(const std::vector<qint64> &ids)
    {
        const qsizetype n = qsizetype(ids.size());
        paise.assign(ids.size(), 0);
        part.assign(ids.size(), 0);
        flags.assign(ids.size(), 0);
        if (n == 0)
            return;
        firstId = ids.front();
        const quint64 span = quint64(ids.back()) - quint64(ids.front());
        if (span < quint64(8 * n + 65536)) {
            dense.assign(size_t(span) + 1, -1);
            for (qsizetype i = 0; i < n; ++i)
                dense[size_t(quint64(ids[size_t(i)]) - quint64(firstId))] = qint32(i);
        } else {
            sparse.reserve(n);
            for (qsizetype i = 0; i < n; ++i)
                sparse.insert(ids[size_t(i)], qint32(i));
        }
    }
    // -1 for an id no account has.
    qint32 slotOf(qint64 id) const
    {
        if (!dense.empty()) {
            const quint64 at = quint64(id) - quint64(firstId);
            return at < dense.size() ? dense[size_t(at)] : -1;
        }
        return sparse.value(id, -1);
    }
};

// The sums the functions below fill: set by the service on its own thread
// while it steps the statements that call them, and only then; a call at any
// other time is an error.
thread_local AllSums *tAllSums = nullptr;

// Sets the sums the functions fill for the life of one pass.
class FillingSums {
public:
    explicit FillingSums(AllSums *sums) { tAllSums = sums; }
    ~FillingSums() { tAllSums = nullptr; }
    FillingSums(const FillingSums &) = delete;
    FillingSums &operator=(const FillingSums &) = delete;
};

AllSums *allSumsOf(sqlite3_context *context)
{
    if (!tAllSums)
        sqlite3_result_error(context, "balance sums used outside the balance service", -1);
    return tAllSums;
}

// GarnavoMonthSums(AccountID, Month, Lines, Odd, Paise), once per month
// row: the row's paise added to its account when its month is counted whole.
// An account with a row the sums can't count (a value that is not a whole
// number, a line that is not whole paise, or for a bound a line with a date
// no month places, or sums past 64 bits) is summed from its lines; one with
// lines in the bound's month has that month's part read. A row of no
// account is passed over. Gives 0, so that no row is handed out.
void monthSumsFunction(sqlite3_context *context, int, sqlite3_value **argv) noexcept
{
    AllSums *sums = allSumsOf(context);
    if (!sums)
        return;
    sqlite3_result_int(context, 0);
    if (sqlite3_value_type(argv[0]) != SQLITE_INTEGER)
        return;
    const qint32 slot = sums->slotOf(sqlite3_value_int64(argv[0]));
    if (slot < 0)
        return;
    quint8 &flags = sums->flags[size_t(slot)];
    if (sqlite3_value_type(argv[1]) != SQLITE_INTEGER || sqlite3_value_type(argv[2]) != SQLITE_INTEGER ||
        sqlite3_value_type(argv[3]) != SQLITE_INTEGER || sqlite3_value_type(argv[4]) != SQLITE_INTEGER ||
        sqlite3_value_int64(argv[3]) != 0) {
        flags |= AllSums::Odd;
        return;
    }
    const qint64 m = sqlite3_value_int64(argv[1]);
    if (sums->bounded && sqlite3_value_int64(argv[2]) != 0) {
        if (m == -1)
            flags |= AllSums::Odd;
        else if (m == sums->month)
            flags |= AllSums::InMonth;
    }
    if (m >= sums->firstWhole && m <= sums->lastWhole &&
        __builtin_add_overflow(sums->paise[size_t(slot)], sqlite3_value_int64(argv[4]), &sums->paise[size_t(slot)]))
        flags |= AllSums::Odd;
}

// GarnavoPartWanted(AccountID): whether the account's day sums of the
// bound's month are read (it has lines in that month, and its sums answer it).
void partWantedFunction(sqlite3_context *context, int, sqlite3_value **argv) noexcept
{
    const AllSums *sums = allSumsOf(context);
    if (!sums)
        return;
    const qint32 slot = sqlite3_value_type(argv[0]) == SQLITE_INTEGER ? sums->slotOf(sqlite3_value_int64(argv[0])) : -1;
    sqlite3_result_int(context, slot >= 0 && (sums->flags[size_t(slot)] & (AllSums::Odd | AllSums::InMonth)) == AllSums::InMonth);
}

// GarnavoPartPaise(AccountID, Paise): the stored sum of the bound's month's
// days before the bound (NULL when the account has no line on them) added to
// its account's part. Gives NULL.
void partPaiseFunction(sqlite3_context *context, int, sqlite3_value **argv) noexcept
{
    AllSums *sums = allSumsOf(context);
    if (!sums || sqlite3_value_type(argv[0]) != SQLITE_INTEGER)
        return;
    const qint32 slot = sums->slotOf(sqlite3_value_int64(argv[0]));
    if (slot < 0)
        return;
    switch (sqlite3_value_type(argv[1])) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        if (!__builtin_add_overflow(sums->part[size_t(slot)], sqlite3_value_int64(argv[1]), &sums->part[size_t(slot)]))
            return;
        break;
    default:
        break;
    }
    sums->flags[size_t(slot)] |= AllSums::Odd;
}

// A statement that calls the functions above, which are made on the
// connection the first time one is asked for. They can't be called from the
// file's own triggers or views.
sqlite3_stmt *sumsStatement(const Db &db, const QByteArray &sql)
{
    try {
        return db.cachedStatement(sql);
    } catch (const DbError &e) {
        if (!e.text().contains(QLatin1String("no such function")))
            throw;
    }
    sqlite3 *h = db.handle();
    const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    if (sqlite3_create_function_v2(h, "GarnavoMonthSums", 5, flags, nullptr, monthSumsFunction, nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_create_function_v2(h, "GarnavoPartWanted", 1, flags, nullptr, partWantedFunction, nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_create_function_v2(h, "GarnavoPartPaise", 2, flags, nullptr, partPaiseFunction, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
        throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    return db.cachedStatement(sql);
}

// Every account's balance from the stored monthly sums, the way
// fromLedgerTotals answers one account: the months before the bound's month
// plus that month's days before the bound. Three passes, none of them a
// statement per account: the accounts with their openings; the month rows,
// summed by account as the engine walks the table; and the stored sum of the
// bound's month's days before the bound, of the accounts with lines in that
// month (a seek of the day sums each). Lines of left-out kinds are taken off by their own sum from
// the kinds' index. An account the sums can't answer (a line not a whole
// number of paise, a date no month places, an opening that is not a number)
// is summed from its lines. False when the sums can't answer at all: the
// file has not got them, the variant leaves out a voucher, or the bound is
// not a date of a four-digit year.
bool allFromLedgerTotals(const Db &db, const Variant &v, const QDate &date, QList<QPair<qint64, double>> *out)
{
    if (v.excludeVoucherId != 0)
        return false;
    const bool bounded = v.bound != Bound::None;
    const QDate bound = v.bound == Bound::OnOrBefore ? date.addDays(1) : date;
    if (bounded && (!bound.isValid() || bound.year() < 1000 || bound.year() > 9999))
        return false;
    if (!sumsAreKept(db))
        return false;
    const char *column = v.books == Books::Main ? "MainPaise" : v.books == Books::My ? "MyPaise" : "FullPaise";
    const MonthDay at = bounded ? monthDayOf(bound) : MonthDay{};
    AllSums sums;
    sums.bounded = bounded;
    sums.month = at.month;
    // The months counted whole: every month when there is no bound; else the
    // dated months before the bound's month.
    sums.firstWhole = bounded ? 1 : std::numeric_limits<qint64>::min();
    sums.lastWhole = !bounded ? std::numeric_limits<qint64>::max() : sums.month - 1;

    try {
        // The accounts and their openings, in ascending AccountID.
        std::vector<qint64> ids;
        std::vector<double> openings;  // NaN: not a number, summed from the lines
        {
            Statement accounts(db, QStringLiteral("SELECT a.AccountID, %1 FROM Account a ORDER BY a.AccountID")
                                       .arg(openingExpr(v.opening))
                                       .toUtf8());
            ids.reserve(8192);
            openings.reserve(8192);
            while (accounts.next()) {
                ids.push_back(accounts.int64(0));
                const int type = accounts.type(1);
                const double opening = type == SQLITE_NULL ? 0.0 : accounts.number(1);
                openings.push_back((type == SQLITE_NULL || type == SQLITE_INTEGER || type == SQLITE_FLOAT) && std::isfinite(opening)
                                       ? opening
                                       : std::numeric_limits<double>::quiet_NaN());
            }
        }
        sums.placeAccounts(ids);

        // One walk of the month rows (a dozen or so per account) in the
        // table's order, each added to its account's slot.
        {
            Statement months(db, sumsStatement(db, QStringLiteral("SELECT 0 FROM LedgerMonthTotal WHERE "
                                                                  "GarnavoMonthSums(AccountID, Month, Lines, Odd, %1)")
                                                       .arg(QLatin1String(column))
                                                       .toUtf8()));
            const FillingSums filling(&sums);
            while (months.next()) {
            }
        }

        // The part of the bound's month before the bound, of the accounts
        // with lines in that month: the sum of their day rows before the
        // bound's day, one seek each and the rows beside it.
        bool anyInMonth = false;
        for (quint8 f : sums.flags)
            anyInMonth = anyInMonth || (f & (AllSums::Odd | AllSums::InMonth)) == AllSums::InMonth;
        if (bounded && anyInMonth) {
            Statement part(db, sumsStatement(db, QStringLiteral("SELECT count(GarnavoPartPaise(a.AccountID, (SELECT sum(d.%1) FROM "
                                                                "LedgerDayTotal d WHERE d.Month = ?1 + 0 AND d.AccountID = a.AccountID "
                                                                "AND d.Day < ?2 + 0))) "
                                                                "FROM Account a WHERE GarnavoPartWanted(a.AccountID)")
                                                     .arg(QLatin1String(column))
                                                     .toUtf8()));
            part.bind(1, at.month);
            part.bind(2, at.day);
            const FillingSums filling(&sums);
            while (part.next()) {
            }
        }

        // The left-out kinds' lines, by account (see excludedSum).
        if (!v.excludedKinds.isEmpty()) {
            QVariantList params;
            const QString filter = excludedKindsFilter(v, date, &params);
            QSqlQuery q = db.query(QStringLiteral("SELECT x.AccountID, sum(%1) FROM Ledger x WHERE %2 GROUP BY +x.AccountID")
                                       .arg(QLatin1String(kExcludedPaise), filter),
                                   params);
            while (q.next()) {
                if (q.value(0).typeId() != QMetaType::LongLong && q.value(0).typeId() != QMetaType::Int)
                    continue;
                const qint32 slot = sums.slotOf(q.value(0).toLongLong());
                if (slot < 0 || (sums.flags[size_t(slot)] & AllSums::Odd))
                    continue;  // no account, or summed from the lines
                const qint64 taken = qint64(q.value(1).toDouble());
                if (__builtin_sub_overflow(sums.paise[size_t(slot)], taken, &sums.paise[size_t(slot)]))
                    sums.flags[size_t(slot)] |= AllSums::Odd;
            }
        }

        QList<QPair<qint64, double>> all;
        QList<qsizetype> fromLines;
        all.reserve(qsizetype(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i) {
            qint64 paise = sums.paise[i];
            const bool part = (sums.flags[i] & AllSums::InMonth) && bounded;
            if ((sums.flags[i] & AllSums::Odd) || std::isnan(openings[i]) ||
                (part && __builtin_add_overflow(paise, sums.part[i], &paise))) {
                fromLines << all.size();
                all.append({ids[i], 0.0});
                continue;
            }
            all.append({ids[i], paiseBalance(openings[i], paise)});
        }
        // Many accounts the sums can't answer are summed in one grouped read
        // of the lines (both lists are in ascending AccountID).
        if (fromLines.size() > 64) {
            const QList<QPair<qint64, double>> lines = OfAllAccountsFromLines(db, v, date);
            qsizetype j = 0;
            for (qsizetype i : std::as_const(fromLines)) {
                while (j < lines.size() && lines[j].first < all[i].first)
                    ++j;
                if (j < lines.size() && lines[j].first == all[i].first)
                    all[i].second = lines[j].second;
            }
        } else {
            for (qsizetype i : std::as_const(fromLines))
                all[i].second = OfAccountFromLines(db, all[i].first, v, date).value_or(0.0);
        }
        *out = std::move(all);
        return true;
    } catch (const DbError &) {
        return false;  // a file without the sums; the lines' reader reports any other fault
    }
}

}  // namespace

std::optional<QHash<qint64, Movements>> MovementsFromSums(const Db &db, const QDate &from, const QDate &to)
{
    const QDate until = to.addDays(1);
    for (const QDate &d : {from, until})
        if (!d.isValid() || d.year() < 1000 || d.year() > 9999)
            return std::nullopt;
    if (!sumsAreKept(db))
        return std::nullopt;
    const MonthDay first = monthDayOf(from), last = monthDayOf(until);
    // Each account's months before either bound, and the sum of its day rows
    // before each bound's day in that bound's month (one pass over each
    // bound's month's day rows, which lie in account order).
    static const QByteArray sql = QStringLiteral(
        "SELECT a.AccountID, %1, m.odd, m.d0, m.c0, m.d1, m.c1, d0.DebitPaise, d0.CreditPaise, d1.DebitPaise, "
        "d1.CreditPaise FROM Account a "
        "LEFT JOIN (SELECT AccountID, sum(CASE WHEN Month = -1 THEN Lines ELSE 0 END) + sum(OddSide) "
        "+ sum(DebitPaise IS NULL OR CreditPaise IS NULL OR OddSide IS NULL) AS odd, "
        "sum(CASE WHEN Month BETWEEN 1 AND ?1 - 1 THEN DebitPaise ELSE 0 END) AS d0, "
        "sum(CASE WHEN Month BETWEEN 1 AND ?1 - 1 THEN CreditPaise ELSE 0 END) AS c0, "
        "sum(CASE WHEN Month BETWEEN 1 AND ?3 - 1 THEN DebitPaise ELSE 0 END) AS d1, "
        "sum(CASE WHEN Month BETWEEN 1 AND ?3 - 1 THEN CreditPaise ELSE 0 END) AS c1 "
        "FROM LedgerMonthTotal GROUP BY AccountID) m ON m.AccountID = a.AccountID "
        "LEFT JOIN (SELECT AccountID, sum(DebitPaise) AS DebitPaise, sum(CreditPaise) AS CreditPaise FROM LedgerDayTotal "
        "WHERE Month = ?1 + 0 AND Day < ?2 + 0 GROUP BY AccountID) d0 ON d0.AccountID = a.AccountID "
        "LEFT JOIN (SELECT AccountID, sum(DebitPaise) AS DebitPaise, sum(CreditPaise) AS CreditPaise FROM LedgerDayTotal "
        "WHERE Month = ?3 + 0 AND Day < ?4 + 0 GROUP BY AccountID) d1 ON d1.AccountID = a.AccountID")
                                      .arg(openingExpr(Opening::BySide))
                                      .toUtf8();
    Statement q(db, sql);
    q.bind(1, first.month);
    q.bind(2, first.day);
    q.bind(3, last.month);
    q.bind(4, last.day);
    QHash<qint64, Movements> out;
    while (q.next()) {
        const int openingType = q.type(1);
        if (q.type(0) != SQLITE_INTEGER || (openingType != SQLITE_NULL && openingType != SQLITE_INTEGER && openingType != SQLITE_FLOAT) ||
            (q.type(2) != SQLITE_NULL && q.int64(2) != 0))
            continue;
        const double opening = openingType == SQLITE_NULL ? 0.0 : q.number(1);
        if (!std::isfinite(opening))
            continue;
        // The paise before each bound: the whole months and the days.
        qint64 d0, c0, d1, c1;
        if (__builtin_add_overflow(q.int64(3), q.int64(7), &d0) || __builtin_add_overflow(q.int64(4), q.int64(8), &c0) ||
            __builtin_add_overflow(q.int64(5), q.int64(9), &d1) || __builtin_add_overflow(q.int64(6), q.int64(10), &c1))
            continue;
        qint64 before, debits, credits;
        if (__builtin_sub_overflow(d0, c0, &before) || __builtin_sub_overflow(d1, d0, &debits) ||
            __builtin_sub_overflow(c1, c0, &credits))
            continue;
        out.insert(q.int64(0), Movements{paiseBalance(opening, before), paiseBalance(0.0, debits), paiseBalance(0.0, credits)});
    }
    return out;
}

std::optional<SidePaise> SidesFromSums(const Db &db, const QDate &from, const QDate &to)
{
    const QDate until = to.addDays(1);
    for (const QDate &d : {from, until})
        if (!d.isValid() || d.year() < 1000 || d.year() > 9999)
            return std::nullopt;
    if (from >= until)
        return SidePaise{};
    if (!sumsAreKept(db))
        return std::nullopt;
    const MonthDay first = monthDayOf(from), last = monthDayOf(until);
    try {
        // The sums leave out a line whose account is not a whole number; one
        // without an account or with a text for it is found on the account
        // index.
        {
            Statement q(db, QByteArrayLiteral("SELECT EXISTS (SELECT 1 FROM Ledger WHERE AccountID IS NULL) "
                                              "OR EXISTS (SELECT 1 FROM Ledger WHERE AccountID >= '')"));
            if (!q.next() || q.int64(0) != 0)
                return std::nullopt;
        }
        // The whole months from the first bound's month up to the last
        // bound's, and what no side or month can place anywhere in them.
        qint64 debit = 0, credit = 0;
        {
            Statement q(db, QByteArrayLiteral(
                                "SELECT coalesce(sum(CASE WHEN Month >= ?1 AND Month < ?2 THEN DebitPaise END), 0), "
                                "coalesce(sum(CASE WHEN Month >= ?1 AND Month < ?2 THEN CreditPaise END), 0), "
                                "coalesce(sum(CASE WHEN Month = -1 THEN Lines WHEN Month BETWEEN ?1 AND ?2 THEN "
                                "OddSide + (DebitPaise IS NULL OR CreditPaise IS NULL OR OddSide IS NULL) ELSE 0 END), 0) "
                                "FROM LedgerMonthTotal"));
            q.bind(1, first.month);
            q.bind(2, last.month);
            if (!q.next() || q.type(0) != SQLITE_INTEGER || q.type(1) != SQLITE_INTEGER || q.int64(2) != 0)
                return std::nullopt;
            debit = q.int64(0);
            credit = q.int64(1);
        }
        // In each bound's month, every account's day rows before the bound's
        // day: added at the last bound, taken off at the first.
        Statement days(db, QByteArrayLiteral(
                               "SELECT coalesce(sum(DebitPaise), 0), coalesce(sum(CreditPaise), 0) FROM LedgerDayTotal "
                               "WHERE Month = ?1 + 0 AND Day < ?2 + 0"));
        auto dayPart = [&](const MonthDay &at, qint64 *d, qint64 *c) {
            // A bound on the first of a month has before it, of that month,
            // only lines of a day below 01: mostly none, which one seek of
            // the date index tells without reading the month's day rows.
            if (at.day == 1) {
                const QByteArray month = QStringLiteral("%1-%2")
                                             .arg(at.month / 100, 4, 10, QLatin1Char('0'))
                                             .arg(at.month % 100, 2, 10, QLatin1Char('0'))
                                             .toLatin1();
                Statement none(db, QByteArrayLiteral("SELECT EXISTS (SELECT 1 FROM Ledger WHERE EntryDate >= ?1 AND "
                                                     "EntryDate < ?1 || '-01')"));
                none.bind(1, month);
                if (none.next() && none.int64(0) == 0) {
                    *d = *c = 0;
                    return true;
                }
            }
            days.bind(1, at.month);
            days.bind(2, at.day);
            const bool ok = days.next() && days.type(0) == SQLITE_INTEGER && days.type(1) == SQLITE_INTEGER;
            *d = ok ? days.int64(0) : 0;
            *c = ok ? days.int64(1) : 0;
            sqlite3_reset(days.handle());
            return ok;
        };
        qint64 d0, c0, d1, c1;
        if (!dayPart(first, &d0, &c0) || !dayPart(last, &d1, &c1))
            return std::nullopt;
        SidePaise out;
        if (__builtin_add_overflow(debit, d1, &out.debit) || __builtin_sub_overflow(out.debit, d0, &out.debit) ||
            __builtin_add_overflow(credit, c1, &out.credit) || __builtin_sub_overflow(out.credit, c0, &out.credit))
            return std::nullopt;
        return out;
    } catch (const DbError &) {
        return std::nullopt;  // a sum beyond the engine's integers; the lines give the figures
    }
}

std::optional<double> OfAccount(const Db &db, qint64 accountId, const Variant &variant, const QDate &date)
{
    std::optional<double> stored;
    if (fromLedgerTotals(db, accountId, variant, date, &stored))
        return stored;
    return OfAccountFromLines(db, accountId, variant, date);
}

std::optional<double> OfAccountFromLines(const Db &db, qint64 accountId, const Variant &variant, const QDate &date)
{
    QVariantList params;
    const QString filter = lineFilter(variant, date, &params);
    QVariantList all;
    all << accountId;
    all += params;
    const QString excluded = excludedSum(variant, date, QStringLiteral("x.AccountID = a.AccountID"), &all);
    all << accountId;
    const QString sql = QStringLiteral("SELECT %1, (SELECT coalesce(sum(l.Amount1), 0) FROM Ledger l "
                                       "WHERE l.AccountID = ?%2) - %3 FROM Account a WHERE a.AccountID = ?")
                            .arg(openingExpr(variant.opening), filter, excluded);
    // Kept prepared on the connection; a failure is asked again through the
    // usual query, which reports it.
    try {
        Statement fast(db, sql.toUtf8());
        for (int i = 0; i < all.size(); ++i) {
            const QVariant &p = all.at(i);
            if (p.typeId() == QMetaType::QString)
                fast.bind(i + 1, p.toString().toUtf8());
            else
                fast.bind(i + 1, p.toLongLong());
        }
        if (!fast.next())
            return std::nullopt;
        return Round15(fast.numberAsRead(0) + fast.numberAsRead(1));
    } catch (const DbError &) {
    }
    QSqlQuery q = db.query(sql, all);
    if (!q.next())
        return std::nullopt;
    return Round15(readNumber(q.value(0)) + readNumber(q.value(1)));
}

QList<QPair<qint64, double>> OfAllAccounts(const Db &db, const Variant &variant, const QDate &date)
{
    QList<QPair<qint64, double>> fromSums;
    if (allFromLedgerTotals(db, variant, date, &fromSums))
        return fromSums;
    return OfAllAccountsFromLines(db, variant, date);
}

QList<QPair<qint64, double>> OfAllAccountsFromLines(const Db &db, const Variant &variant, const QDate &date)
{
    QVariantList params;
    const QString filter = lineFilter(variant, date, &params);
    QString kinds;
    if (!variant.excludedKinds.isEmpty()) {
        QStringList marks;
        for (const QString &kind : variant.excludedKinds) {
            marks << QStringLiteral("?");
            params << kind;
        }
        QVariantList own;
        // "+" keeps the date and the grouping off the account index, so the
        // kinds' index is the one read.
        QString kindFilter = lineFilter(variant, date, &own);
        kindFilter.replace(QStringLiteral("l.EntryDate"), QStringLiteral("+l.EntryDate"));
        kinds = QStringLiteral(" AND l.TranType IN (%1)%2").arg(marks.join(QStringLiteral(", ")), kindFilter);
        params += own;
    }
    // The left-out kinds' sums are subtracted (see excludedSum).
    const QString sql =
        QStringLiteral("SELECT a.AccountID, %1, coalesce(s.total, 0) - coalesce(x.total, 0) FROM Account a "
                       "LEFT JOIN (SELECT l.AccountID AS AccountID, sum(l.Amount1) AS total FROM Ledger l "
                       "WHERE 1 = 1%2 GROUP BY l.AccountID) s ON s.AccountID = a.AccountID "
                       "LEFT JOIN (SELECT l.AccountID AS AccountID, sum(l.Amount1) AS total FROM Ledger l "
                       "WHERE %3 GROUP BY +l.AccountID) x ON x.AccountID = a.AccountID "
                       "ORDER BY a.AccountID")
            .arg(openingExpr(variant.opening), filter, kinds.isEmpty() ? QStringLiteral("0") : QStringLiteral("1 = 1") + kinds);
    QSqlQuery q = db.query(sql, params);
    QList<QPair<qint64, double>> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), Round15(readNumber(q.value(1)) + readNumber(q.value(2)))});
    return out;
}

namespace {

// Writes each balance into Account.Amount1 inside the caller's transaction.
// Checked: the first failure throws DbError; else a failed row is skipped.
// Gives the rows written.
int writeStoredAmount1(const Db &db, const QList<QPair<qint64, double>> &balances, bool checked)
{
    QSqlQuery upd(db.database());
    if (!upd.prepare(QStringLiteral("UPDATE Account SET Amount1 = ? WHERE AccountID = ?"))) {
        if (checked)
            throw DbError(-1, upd.lastError().text());
        return 0;
    }
    int written = 0;
    for (const auto &[id, balance] : balances) {
        upd.bindValue(0, balance);
        upd.bindValue(1, id);
        if (upd.exec())
            ++written;
        else if (checked)
            throw DbError(upd.lastError().nativeErrorCode().toInt(), upd.lastError().text());
    }
    return written;
}

}  // namespace

int StoreAmount1(const Db &db, const QList<QPair<qint64, double>> &balances)
{
    DbTransaction tx(db);
    const int written = writeStoredAmount1(db, balances, false);
    tx.commit();
    return written;
}

void MoveStoredAmount1(const Db &db, const QHash<qint64, double> &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const double change = Round15(it.value());
        if (change == 0)
            continue;
        // Both statements are kept on the connection: every save runs them
        // for every account it posts.
        const QVariant stored =
            db.scalarKept(QStringLiteral("SELECT coalesce(Amount1, 0) FROM Account WHERE AccountID = ?"), {it.key()});
        if (!stored.isValid())
            continue;  // no such account: nothing is stored for it
        db.execKept(QStringLiteral("UPDATE Account SET Amount1 = ? WHERE AccountID = ?"),
                    {Round15(stored.toDouble() + change), it.key()});
    }
}

QString BooksCondition(Books books, const QString &alias)
{
    const QString on5 = alias.isEmpty() ? QStringLiteral("ON5") : alias + QStringLiteral(".ON5");
    switch (books) {
    case Books::Main:
        return QStringLiteral("(%1 IS NULL OR %1 = 0 OR %1 = '')").arg(on5);
    case Books::My:
        return QStringLiteral("%1 = 1").arg(on5);
    case Books::Full:
        break;
    }
    return QStringLiteral("1 = 1");
}

namespace {
// A day is whole: a line is on or before a day when it is before the next
// one, whatever time it was stored with.
QString onOrAfter(const QString &column) { return column + QStringLiteral(" >= ?"); }
QString onOrBefore(const QString &column) { return column + QStringLiteral(" < ?"); }
QVariant dayAfter(const QDate &to) { return DbValue::isoDate(to.isValid() ? to.addDays(1) : to); }
}  // namespace

QString DaysCondition(const QDate &from, const QDate &to, QVariantList *params, const QString &alias)
{
    const QString date = alias.isEmpty() ? QStringLiteral("EntryDate") : alias + QStringLiteral(".EntryDate");
    QStringList parts;
    if (from.isValid()) {
        parts << onOrAfter(date);
        *params << DbValue::toIsoDate(from);
    }
    if (to.isValid()) {
        parts << onOrBefore(date);
        *params << dayAfter(to);
    }
    return parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" AND "));
}

DaySpan DaysOf(const QString &column, const QDate &from, const QDate &to)
{
    return {onOrAfter(column) + QStringLiteral(" AND ") + onOrBefore(column), {DbValue::isoDate(from), dayAfter(to)}};
}

}  // namespace Balance

using namespace Balance;

void UpdateAllBalances(const QDate &date)
{
    try {
        const Variant v{Opening::BySide, Books::Main, Bound::OnOrBefore};
        StoreAmount1(gCompanyDb, OfAllAccounts(gCompanyDb, v, date));
    } catch (const std::exception &) {
        // A rewrite of cached balances that can't run changes nothing; the
        // screens that need exact figures compute them from the ledger.
    }
}

int UpdateAllBalancesChecked(const Db &db, const QDate &date)
{
    const Variant v{Opening::BySide, Books::Main, Bound::OnOrBefore};
    DbTransaction tx(db);
    const int written = writeStoredAmount1(db, OfAllAccounts(db, v, date), true);
    tx.commit();
    return written;
}

void UpdateAccountBalance(const QVariant &accountId)
{
    try {
        const auto id = AccountIdFromText(accountId.toString());
        if (!id)
            return;
        const auto b = OfAccount(gCompanyDb, *id, Variant{Opening::Signed, Books::Full, Bound::None});
        if (b)
            StoreAmount1(gCompanyDb, {{*id, *b}});
    } catch (const std::exception &) {
    }
}

namespace {

double readBalance(const QString &accountId, const Variant &v, const QDate &date)
{
    try {
        const auto id = AccountIdFromText(accountId);
        if (!id)
            return 0.0;
        return OfAccount(gCompanyDb, *id, v, date).value_or(0.0);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return 0.0;
    }
}

}  // namespace

double GetClosingBalance(const QString &accountId, const QDate &date)
{
    return readBalance(accountId, Variant{Opening::Signed, Books::Full, Bound::OnOrBefore}, date);
}

double GetOpeningBalance(const QString &accountId, const QDate &date)
{
    return readBalance(accountId, Variant{Opening::Signed, Books::Full, Bound::Before}, date);
}

double GetCurrentBalance(const QString &accountId)
{
    return readBalance(accountId, Variant{Opening::Signed, Books::Full, Bound::None}, QDate());
}
