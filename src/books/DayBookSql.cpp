/*
 * Runs one SQLite statement per Reader and hands out its columns as plain values. The constructor
 * prepares and binds, next() steps, and the getters read the current row, so they may be called
 * only after next() has returned true. shared() and date() keep caches that live as long as the
 * reader and serve all its columns. Paise() and AddAmounts() stand apart from it: both try exact
 * arithmetic in whole hundredths first and fall back on the common rounding functions.
 */
#include "books/DayBookSql.h"

#include <sqlite3.h>

#include <cmath>

#include "common/Db.h"
#include "common/modFormat.h"

namespace DayBookSql {

namespace DayBookSqlParts {
// The slots of the recent texts (a power of two): more than the names of
// most books, few enough to stay in the processor's cache.
constexpr size_t kRecentSlots = 4096;
}  // namespace DayBookSqlParts

// The Db is kept by reference and used at each step, so it must outlive the reader.
Reader::Reader(const Db &db, const QString &sql, const QVariantList &params) : m_owner(db), m_db(db.handle())
{
    if (!m_db)
        throw DbError(0, QStringLiteral("The database is not open."));
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
        m_owner.throwEngineError();
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool: rc = sqlite3_bind_int64(m_st, i + 1, v.toLongLong()); break;
        case QMetaType::Double: rc = sqlite3_bind_double(m_st, i + 1, v.toDouble()); break;
        case QMetaType::QDate: {
            const QByteArray d = DbValue::toIsoDate(v.toDate()).toUtf8();
            // SQLite has to copy the bytes (SQLITE_TRANSIENT), because the array is gone at the
            // end of this case, well before the first step. Parameters count from 1, hence i + 1.
            rc = sqlite3_bind_text(m_st, i + 1, d.constData(), int(d.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            if (v.isNull()) {
                rc = sqlite3_bind_null(m_st, i + 1);
                break;
            }
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK) {
            // The error is taken before finalizing, which can change the connection's last error.
            // The statement is finalized by hand because the destructor does not run when a
            // constructor throws.
            const DbError e(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
            sqlite3_finalize(m_st);
            throw e;
        }
    }
}

Reader::~Reader()
{
    sqlite3_finalize(m_st);
}

bool Reader::next()
{
    const int rc = m_owner.step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    // Anything but a row or the end throws, so a false from here means the result was read to its
    // end.
    if (rc != SQLITE_DONE)
        throw DbError(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
    return false;
}

bool Reader::isNull(int column) const
{
    return sqlite3_column_type(m_st, column) == SQLITE_NULL;
}

qint64 Reader::int64(int column) const
{
    return sqlite3_column_int64(m_st, column);
}

double Reader::number(int column) const
{
    return sqlite3_column_double(m_st, column);
}

QString Reader::text(int column) const
{
    // The text must be fetched before its length: the first call may convert the value to UTF-8,
    // and the byte count then refers to that form.
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, column));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_st, column)) : QString();
}

std::string_view Reader::raw(int column) const
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, column));
    return t ? std::string_view(t, size_t(sqlite3_column_bytes(m_st, column))) : std::string_view();
}

QString Reader::shared(int column)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, column));
    if (!t)
        return {};
    const std::string_view key(t, size_t(sqlite3_column_bytes(m_st, column)));
    // FNV-1a over the bytes picks the slot.
    quint32 h = 2166136261u;
    for (const char c : key)
        h = (h ^ quint32(uchar(c))) * 16777619u;
    // The slots are made on the first call, so a reader that never shares texts does not pay for
    // them.
    if (m_recent.empty())
        m_recent.resize(DayBookSqlParts::kRecentSlots);
    // The mask 4095 keeps the low 12 bits of the hash, which covers exactly the slots 0 to 4095.
    Recent &slot = m_recent[h & (DayBookSqlParts::kRecentSlots - 1)];
    // Different texts can fall into one slot, so the bytes are compared in full. The used flag
    // tells a slot never filled from one holding an empty text.
    if (slot.used && slot.bytes == key)
        return slot.text;
    auto it = m_texts.find(key);
    if (it == m_texts.end())
        it = m_texts.emplace(std::string(key), QString::fromUtf8(key.data(), qsizetype(key.size()))).first;
    // A text that collides takes the slot over. The one pushed out stays in m_texts, so its next
    // request still finds the same shared string.
    slot.bytes.assign(key);
    slot.text = it->second;
    slot.used = true;
    return it->second;
}

QDate Reader::date(int column)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, column));
    if (!t)
        return {};
    const std::string_view key(t, size_t(sqlite3_column_bytes(m_st, column)));
    // One remembered value serves all columns, so reading two differing date columns in turn
    // replaces it each time.
    if (key == m_lastDateText)
        return m_lastDate;
    m_lastDateText.assign(key);
    // Dates are stored as ISO text; read that form directly and leave the
    // older forms to the shared reader.
    auto digits = [&](size_t at, size_t n) {
        // A character that is no digit gives -1, so the tests for above 0 below refuse bad
        // characters and zero parts alike.
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (key[i] < '0' || key[i] > '9')
                return -1;
            v = v * 10 + (key[i] - '0');
        }
        return v;
    };
    // The length is tested first, which makes the fixed positions valid to index. A well-formed
    // but impossible date such as 2023-02-30 fails isValid() and goes on to the shared reader.
    if (key.size() == 10 && key[4] == '-' && key[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y > 0 && m > 0 && d > 0) {
            m_lastDate = QDate(y, m, d);
            if (m_lastDate.isValid())
                return m_lastDate;
        }
    }
    m_lastDate = DbValue::fromStoredDate(QString::fromUtf8(key.data(), qsizetype(key.size())));
    return m_lastDate;
}

namespace DayBookSqlParts {
bool wholePaise(double amount, qint64 *paise)
{
    const double scaled = amount * 100.0;
    // Written as a negated "less than" so that NaN is refused too. Below 9e15 a double still holds
    // whole numbers exactly.
    if (!(std::fabs(scaled) < 9e15))
        return false;
    // Binary fractions leave a little noise: 1.1 * 100 gives 110.00000000000001, which counts as
    // 110, while 12.345 ends about half a paisa off and is refused.
    const double r = std::nearbyint(scaled);
    if (std::fabs(scaled - r) > 1e-6)
        return false;
    *paise = qint64(r);
    return true;
}
}  // namespace DayBookSqlParts

qint64 Paise(double amount)
{
    qint64 p;
    if (DayBookSqlParts::wholePaise(amount, &p))
        return p;
    // The product can land just beside a whole number, so it is rounded to the nearest; a plain
    // cast could lose one paisa.
    return qint64(std::llround(Round2(amount) * 100.0));
}

double AddAmounts(double a, double b)
{
    qint64 pa, pb;
    // 0.1 and 0.2 become 10 + 20 = 30 and give 0.3, where adding the doubles gives
    // 0.30000000000000004. Two values below 9e15 cannot overflow the sum.
    if (DayBookSqlParts::wholePaise(a, &pa) && DayBookSqlParts::wholePaise(b, &pb))
        return double(pa + pb) / 100.0;
    return Round15(a + b);
}

}  // namespace DayBookSql
