#include "common/modJson.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTimeZone>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>
#include <cmath>

#include "common/modFormat.h"

JsonError::JsonError(int number, const QString &source, const QString &description)
    : std::runtime_error(description.toStdString()), m_number(number), m_source(source), m_description(description)
{
}

// ===================================================================
// Reader
// ===================================================================

namespace {

// Ends a read; JsonParse turns it into "nothing".
struct ReadFailure {
    quint32 code = 0;
    QString description;
};

// Replies nest a few levels; a reply nested deeper than this is refused
// rather than allowed to exhaust the stack.
constexpr int kMaxDepth = 512;

inline bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

inline bool isNumberChar(char16_t u)
{
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u'e' || u == u'E';
}

int hexValue(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Converts a collected number text: an optional sign, digits with at most
// one point (at least one digit in all), and an optional exponent with digits.
bool convertNumber(const QChar *b, qsizetype len, double *out)
{
    char buf[128];
    std::string big;
    char *dst = buf;
    if (len >= static_cast<qsizetype>(sizeof buf)) {
        big.resize(static_cast<size_t>(len) + 1);
        dst = big.data();
    }
    qsizetype i = 0;
    qsizetype w = 0;
    if (i < len && (b[i] == QLatin1Char('+') || b[i] == QLatin1Char('-'))) {
        if (b[i] == QLatin1Char('-'))
            dst[w++] = '-';
        ++i;
    }
    bool digits = false;
    while (i < len && b[i].unicode() >= u'0' && b[i].unicode() <= u'9') {
        dst[w++] = static_cast<char>(b[i++].unicode());
        digits = true;
    }
    if (i < len && b[i] == QLatin1Char('.')) {
        dst[w++] = '.';
        ++i;
        while (i < len && b[i].unicode() >= u'0' && b[i].unicode() <= u'9') {
            dst[w++] = static_cast<char>(b[i++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < len && (b[i] == QLatin1Char('e') || b[i] == QLatin1Char('E'))) {
        dst[w++] = 'e';
        ++i;
        if (i < len && (b[i] == QLatin1Char('+') || b[i] == QLatin1Char('-')))
            dst[w++] = static_cast<char>(b[i++].unicode());
        bool expDigits = false;
        while (i < len && b[i].unicode() >= u'0' && b[i].unicode() <= u'9') {
            dst[w++] = static_cast<char>(b[i++].unicode());
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != len)
        return false;
    double v = 0;
    const auto res = std::from_chars(dst, dst + w, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: infinity or zero, as the
        // reply's magnitude says.
        bool tiny = false;
        for (qsizetype k = 0; k < w; ++k)
            if (dst[k] == 'e' && k + 1 < w && dst[k + 1] == '-')
                tiny = true;
        v = tiny ? 0.0 : (dst[0] == '-' ? -HUGE_VAL : HUGE_VAL);
    } else if (res.ec != std::errc() || res.ptr != dst + w) {
        return false;
    }
    *out = v;
    return true;
}

class Reader {
public:
    explicit Reader(const QString &text) : s(text.constData()), n(text.size()) {}

    JsonValue Parse()
    {
        JsonSkipSpace();
        if (p >= n)
            return JsonValue::nothing();
        if (s[p] == QLatin1Char('{'))
            return JsonParseObject(0);
        if (s[p] == QLatin1Char('['))
            return JsonParseArray(0);
        return JsonValue::nothing();
    }

private:
    const QChar *s;
    qsizetype n;
    qsizetype p = 0;  // 0-based; messages give p + 1

    [[noreturn]] void fail(const QString &why = QString()) { throw ReadFailure{0, why}; }
    QString restFrom() const { return QString(s + p, n - p); }
    QString position() const { return QString::number(p + 1); }

    void JsonSkipSpace()
    {
        while (p < n && isSpace(s[p]))
            ++p;
    }

    JsonValue JsonParseValue(int depth)
    {
        JsonSkipSpace();
        if (p >= n)
            fail(QStringLiteral("value missing at the end of the text"));
        switch (s[p].unicode()) {
        case u'{':
            return JsonParseObject(depth + 1);
        case u'[':
            return JsonParseArray(depth + 1);
        case u'"':
        case u'\'':
            return JsonParseString();
        case u't':
        case u'f':
            return JsonParseBoolean();
        case u'n':
            return JsonParseNull();
        default:
            return JsonParseNumber();
        }
    }

    JsonValue JsonParseObject(int depth)
    {
        if (depth > kMaxDepth)
            fail(QStringLiteral("it is nested more than %1 levels deep").arg(kMaxDepth));
        JsonSkipSpace();
        ++p;  // "{"
        // Members gather on a stack shared by all levels, so each object is
        // made at its final size in one allocation.
        const size_t base = m_members.size();
        for (;;) {
            JsonSkipSpace();
            if (p >= n)
                fail(QStringLiteral("object not closed"));
            if (s[p] == QLatin1Char('}')) {
                ++p;
                std::vector<JsonDictionary::Item> items(std::make_move_iterator(m_members.begin() + base),
                                                        std::make_move_iterator(m_members.end()));
                m_members.resize(base);
                if (items.size() >= kHashFrom)
                    m_keySets.remove(base);
                return JsonValue(std::make_shared<JsonDictionary>(std::move(items)));
            }
            if (s[p] == QLatin1Char(',')) {
                ++p;
                JsonSkipSpace();
            }
            QString key = JsonParseKey();
            JsonValue value = JsonParseValue(depth);
            if (holdsKey(base, key))
                fail(QStringLiteral("key %1 twice").arg(key));
            m_members.emplace_back(std::move(key), std::move(value));
        }
    }

    // Whether the object being read (its members from `base` on) already
    // has the key. Keys of one reply are mostly shared texts, so the same
    // text is recognised by its data before its characters are compared.
    bool holdsKey(size_t base, const QString &key)
    {
        const size_t count = m_members.size() - base;
        if (count < kHashFrom) {
            const QChar *kd = key.constData();
            const qsizetype ks = key.size();
            for (size_t i = base; i < m_members.size(); ++i) {
                const QString &k = m_members[i].first;
                if (k.size() == ks && (k.constData() == kd || std::memcmp(k.constData(), kd, size_t(ks) * 2) == 0))
                    return true;
            }
            return false;
        }
        // A large object: its keys go into a set of their own once.
        auto &set = m_keySets[base];
        if (set.isEmpty())
            for (size_t i = base; i < m_members.size(); ++i)
                set.insert(m_members[i].first);
        if (set.contains(key))
            return true;
        set.insert(key);
        return false;
    }
    static constexpr size_t kHashFrom = 16;
    std::vector<JsonDictionary::Item> m_members;
    QHash<size_t, QSet<QString>> m_keySets;  // of large objects, by their base
    std::vector<JsonValue> m_elements;

    JsonValue JsonParseArray(int depth)
    {
        if (depth > kMaxDepth)
            fail(QStringLiteral("it is nested more than %1 levels deep").arg(kMaxDepth));
        JsonSkipSpace();
        ++p;  // "["
        const size_t base = m_elements.size();
        for (;;) {
            JsonSkipSpace();
            if (p >= n)
                fail(QStringLiteral("array not closed"));
            if (s[p] == QLatin1Char(']')) {
                ++p;
                std::vector<JsonValue> items(std::make_move_iterator(m_elements.begin() + base),
                                             std::make_move_iterator(m_elements.end()));
                m_elements.resize(base);
                return JsonValue(std::make_shared<JsonCollection>(std::move(items)));
            }
            if (s[p] == QLatin1Char(',')) {
                ++p;
                JsonSkipSpace();
            }
            JsonValue v = JsonParseValue(depth);
            m_elements.push_back(std::move(v));
        }
    }

    // Keys may be double-quoted, single-quoted or bare; blanks are dropped
    // from them, and they know no escapes. A quote of the other kind inside
    // a quoted key is an ordinary character of the key.
    QString JsonParseKey()
    {
        JsonSkipSpace();
        // The usual key, "name": read in one piece and shared with the same
        // key of earlier members (replies repeat their keys thousands of
        // times).
        if (p < n && s[p] == QLatin1Char('"')) {
            qsizetype q = p + 1;
            while (q < n && s[q] != QLatin1Char('"') && s[q] != QLatin1Char('\'') && !isSpace(s[q]))
                ++q;
            if (q < n && s[q] == QLatin1Char('"')) {
                qsizetype r = q + 1;
                while (r < n && isSpace(s[r]))
                    ++r;
                if (r < n && s[r] == QLatin1Char(':')) {
                    const QStringView view(s + p + 1, q - p - 1);
                    p = r + 1;
                    return intern(view);
                }
            }
        }
        bool dq = false, sq = false;
        QString key;
        while (p < n) {
            const QChar c = s[p];
            if ((c == QLatin1Char('"') && !sq) || (c == QLatin1Char('\'') && !dq)) {
                bool &sw = (c == QLatin1Char('"')) ? dq : sq;
                sw = !sw;
                ++p;
                if (!sw) {
                    JsonSkipSpace();
                    if (p >= n || s[p] != QLatin1Char(':'))
                        throw ReadFailure{0x80040006u, QStringLiteral("char ") + position() + QStringLiteral(" : ") + key};
                }
                continue;
            }
            if (c == QLatin1Char(':') && !dq && !sq) {
                ++p;
                return key;
            }
            if (!isSpace(c))
                key += c;
            ++p;
        }
        fail(QStringLiteral("key not closed"));
    }

    // Shares the text of repeated keys and short values: a reply repeats its
    // keys thousands of times. A fixed table of recent texts, by hash.
    QString intern(QStringView view)
    {
        quint32 h = 2166136261u;
        for (QChar c : view)
            h = (h ^ c.unicode()) * 16777619u;
        QString &slot = m_interned[(h ^ (h >> 15)) & (kInternSlots - 1)];
        if (slot.size() == view.size() && std::memcmp(slot.constData(), view.data(), size_t(view.size()) * 2) == 0 &&
            !slot.isNull())
            return slot;
        slot = view.toString();
        return slot;
    }
    static constexpr size_t kInternSlots = 1024;
    std::vector<QString> m_interned = std::vector<QString>(kInternSlots);

    JsonValue JsonParseString()
    {
        const QChar delim = s[p];
        ++p;
        // The usual string: no escapes, read in one piece.
        {
            qsizetype q = p;
            while (q < n && s[q] != delim && s[q] != QLatin1Char('\\'))
                ++q;
            if (q < n && s[q] == delim) {
                const QStringView view(s + p, q - p);
                p = q + 1;
                return JsonValue(view.size() <= 12 ? intern(view) : view.toString());
            }
        }
        QString out;
        while (p < n) {
            // Copy the run of plain characters in one piece.
            qsizetype q = p;
            while (q < n && s[q] != delim && s[q] != QLatin1Char('\\'))
                ++q;
            if (q > p)
                out.append(s + p, q - p);
            p = q;
            if (p >= n)
                break;
            if (s[p] == delim) {
                ++p;
                return JsonValue(std::move(out));
            }
            // A backslash.
            ++p;
            if (p >= n)
                break;
            const char16_t e = s[p].unicode();
            switch (e) {
            case u'"':
                out += QLatin1Char('"');
                ++p;
                break;
            case u'/':
                out += QLatin1Char('/');
                ++p;
                break;
            case u'\\':
                out += QLatin1Char('\\');
                ++p;
                break;
            case u'b':
                out += QChar(8);
                ++p;
                break;
            case u'f':
                out += QChar(12);
                ++p;
                break;
            case u'n':
                out += QLatin1String("\r\n");
                ++p;
                break;
            case u'r':
                out += QChar(13);
                ++p;
                break;
            case u't':
                out += QChar(9);
                ++p;
                break;
            case u'u': {
                if (p + 4 >= n)
                    fail(QStringLiteral("escape u cut short"));
                int v = 0;
                for (int k = 1; k <= 4; ++k) {
                    const int h = hexValue(s[p + k].unicode());
                    if (h < 0)
                        fail(QStringLiteral("escape u without four hexadecimal digits"));
                    v = v * 16 + h;
                }
                out += QChar(static_cast<char16_t>(v));
                p += 5;
                break;
            }
            default:
                // The backslash is dropped; the character is read again as
                // if it stood alone (so \' ends a single-quoted string).
                break;
            }
        }
        return JsonValue(std::move(out));  // the text ended: what was read
    }

    JsonValue JsonParseNumber()
    {
        JsonSkipSpace();
        const qsizetype start = p;
        while (p < n && isNumberChar(s[p].unicode()))
            ++p;
        double v = 0;
        if (!convertNumber(s + start, p - start, &v))
            fail(QStringLiteral("not a number at char %1").arg(start + 1));
        return JsonValue(v);
    }

    bool matches(const char *word) const
    {
        qsizetype i = 0;
        for (; word[i]; ++i)
            if (p + i >= n || s[p + i] != QLatin1Char(word[i]))
                return false;
        return true;
    }

    JsonValue JsonParseBoolean()
    {
        if (matches("true")) {
            p += 4;
            return JsonValue(true);
        }
        if (matches("false")) {
            p += 5;
            return JsonValue(false);
        }
        throw ReadFailure{0x80040004u, QStringLiteral("char ") + position() + QStringLiteral(" : ") + restFrom()};
    }

    JsonValue JsonParseNull()
    {
        if (matches("null")) {
            p += 4;
            return JsonValue::null();
        }
        throw ReadFailure{0x80040005u, QStringLiteral("char ") + position() + QStringLiteral(" : ") + restFrom()};
    }
};

}  // namespace

JsonValue JsonParse(const QString &text)
{
    return JsonParse(text, nullptr);
}

JsonValue JsonParse(const QString &text, QString *why)
{
    if (why)
        why->clear();
    try {
        Reader r(text);
        JsonValue v = r.Parse();
        if (why && v.isNothing())
            *why = QStringLiteral("it does not begin with { or [");
        return v;
    } catch (const ReadFailure &f) {
        if (why)
            *why = f.description.isEmpty() ? QStringLiteral("it is not JSON") : f.description.left(200);
        return JsonValue::nothing();
    } catch (const std::bad_alloc &) {
        if (why)
            *why = QStringLiteral("it is too large");
        return JsonValue::nothing();
    }
}

// ===================================================================
// Writer
// ===================================================================

bool IsJsonUndefined(const JsonValue &value)
{
    return value.isEmpty() || value.isNothing();
}

bool IsLargeNumberText(const QString &text)
{
    const qsizetype len = text.size();
    if (len < 16 || len > 100)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'.' || u == u'E' || u == u'e'))
            return false;
    }
    return true;
}

namespace {

// A large number text goes out bare only when it is a number a receiver can
// read back as written: digits, at most one point, no leading zero before
// another digit, an optional exponent with digits. Anything else ("00123..."
// would lose its zeros, "1.2.3" would break the file) is written as a string.
bool isBareNumberText(const QString &t)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    const qsizetype intStart = i;
    while (i < n && t[i].isDigit())
        ++i;
    const qsizetype intDigits = i - intStart;
    if (intDigits == 0)
        return false;
    if (intDigits > 1 && t[intStart] == QLatin1Char('0'))
        return false;
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype f = i;
        while (i < n && t[i].isDigit())
            ++i;
        if (i == f)
            return false;
    }
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        const qsizetype e = i;
        while (i < n && t[i].isDigit())
            ++i;
        if (i == e)
            return false;
    }
    return i == n;
}

const char kHex[] = "0123456789ABCDEF";

// The text being written, in a container (QString or QByteArray) sized ahead
// and written through a raw pointer, and cut to the used length at the end.
// It is sized for what the tree looks to need (see roomFor): room that is
// never written is never touched, so it costs next to nothing, while every
// growth would copy the text so far into fresh memory. Should it still run
// short, it grows eightfold. Everything written is ASCII except the
// indentation step, which is written in the container's own encoding.
template <typename Container, typename Char>
class OutBuffer {
public:
    explicit OutBuffer(qsizetype initial)
    {
        m_s.resize(qMax<qsizetype>(initial, 64));
        rebase(0);
    }

    void put(char c)
    {
        if (m_p == m_end)
            grow(1);
        *m_p++ = static_cast<Char>(static_cast<unsigned char>(c));
    }
    // Called at each object and list: makes the next megabyte ahead of the
    // writing ready in one request to the system, rather than letting every
    // fresh 4 KB page fault on its first write (which, on a busy or virtual
    // machine, costs as much as writing the text). Where the request is not
    // known it does nothing, and the pages fault in as usual.
    void prepareAhead()
    {
#ifdef MADV_POPULATE_WRITE
        if (m_p + kAhead / 2 < m_ready || m_ready >= m_end)
            return;
        constexpr quintptr kPage = 4096;
        const quintptr from = (reinterpret_cast<quintptr>(std::max(m_p, m_ready)) + kPage - 1) & ~(kPage - 1);
        Char *target = std::min(m_end, m_p + kAhead);
        const quintptr to = reinterpret_cast<quintptr>(target) & ~(kPage - 1);
        if (to > from)
            madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
        m_ready = target;
#endif
    }
    void put(const char *s, size_t n)
    {
        if (static_cast<size_t>(m_end - m_p) < n)
            grow(static_cast<qsizetype>(n));
        for (size_t i = 0; i < n; ++i)
            m_p[i] = static_cast<Char>(static_cast<unsigned char>(s[i]));
        m_p += n;
    }
    template <size_t N>
    void put(const char (&literal)[N])
    {
        put(literal, N - 1);
    }
    // Code units known to be ASCII (or, for a QString, any code units).
    void putUnits(const QChar *s, qsizetype n)
    {
        if (m_end - m_p < n)
            grow(n);
        if constexpr (sizeof(Char) == sizeof(QChar)) {
            // Most runs are a few characters (keys, codes): copied in line.
            if (n <= 16) {
                for (qsizetype i = 0; i < n; ++i)
                    m_p[i] = s[i].unicode();
            } else {
                std::memcpy(m_p, s, static_cast<size_t>(n) * sizeof(Char));
            }
        } else {
            for (qsizetype i = 0; i < n; ++i)
                m_p[i] = static_cast<Char>(s[i].unicode());
        }
        m_p += n;
    }
    void putText(const QString &s) { putUnits(s.constData(), s.size()); }
    void put(const std::basic_string<Char> &s)
    {
        const qsizetype n = static_cast<qsizetype>(s.size());
        if (m_end - m_p < n)
            grow(n);
        std::memcpy(m_p, s.data(), s.size() * sizeof(Char));
        m_p += n;
    }

    qsizetype size() const { return m_p - m_base; }

    Container take()
    {
        m_s.resize(size());
        m_s.squeeze();
        m_p = m_base = m_end = nullptr;
        return std::move(m_s);
    }

private:
    Container m_s;
    Char *m_base = nullptr;
    Char *m_p = nullptr;
    Char *m_end = nullptr;
    Char *m_ready = nullptr;  // memory made ready up to here
    static constexpr qsizetype kAhead = (qsizetype(1) << 20) / qsizetype(sizeof(Char));

    void rebase(qsizetype used)
    {
        m_base = reinterpret_cast<Char *>(m_s.data());
        m_p = m_base + used;
        m_end = m_base + m_s.size();
        m_ready = m_p;
    }

    void grow(qsizetype n)
    {
        const qsizetype used = size();
        m_s.resize(qMax(m_s.size() * 8, used + n));
        rebase(used);
    }

};

using Utf16Out = OutBuffer<QString, char16_t>;
using Utf8Out = OutBuffer<QByteArray, char>;

template <typename Out>
void appendEscaped(Out &out, const QString &text)
{
    const QChar *s = text.constData();
    const qsizetype n = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u >= 32 && u <= 126 && u != u'"' && u != u'\\')
            continue;
        if (i > runStart)
            out.putUnits(s + runStart, i - runStart);
        runStart = i + 1;
        switch (u) {
        case 8:
            out.put("\\b");
            break;
        case 9:
            out.put("\\t");
            break;
        case 10:
            out.put("\\n");
            break;
        case 12:
            out.put("\\f");
            break;
        case 13:
            out.put("\\r");
            break;
        case u'"':
            out.put("\\\"");
            break;
        case u'\\':
            out.put("\\\\");
            break;
        default: {
            const char esc[6] = {'\\', 'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                                 kHex[u & 15]};
            out.put(esc, 6);
            break;
        }
        }
    }
    if (n > runStart)
        out.putUnits(s + runStart, n - runStart);
}

inline bool undefined(const JsonValue &v)
{
    const JsonValue::Kind k = v.kind();
    return k == JsonValue::Kind::Empty || k == JsonValue::Kind::Nothing;
}

template <typename Out, typename Char>
class Writer {
public:
    explicit Writer(const JsonWhitespace &ws) : m_indented(ws.indented), m_quoteLarge(ws.quoteLargeNumberTexts)
    {
        if constexpr (sizeof(Char) == sizeof(QChar)) {
            m_step.assign(reinterpret_cast<const Char *>(ws.step.constData()), static_cast<size_t>(ws.step.size()));
        } else {
            const QByteArray step = ws.step.toUtf8();
            m_step.assign(step.constData(), static_cast<size_t>(step.size()));
        }
    }

    void write(Out &out, const JsonValue &v, int level)
    {
        switch (v.kind()) {
        case JsonValue::Kind::Null:
            out.put("null");
            return;
        case JsonValue::Kind::Date:
            out.put('"');
            out.putText(ConvertToIso(v.toDate()));
            out.put('"');
            return;
        case JsonValue::Kind::String: {
            const QString &s = *v.stringIf();
            if (!m_quoteLarge && s.size() >= 16 && IsLargeNumberText(s) && isBareNumberText(s)) {
                out.putText(s);
            } else {
                out.put('"');
                appendEscaped(out, s);
                out.put('"');
            }
            return;
        }
        case JsonValue::Kind::Bool:
            if (v.toBool())
                out.put("true");
            else
                out.put("false");
            return;
        case JsonValue::Kind::Number: {
            const double d = v.toDouble();
            // No JSON form exists for these; a receiver reads null.
            if (std::isfinite(d)) {
                char buf[40];
                out.put(buf, static_cast<size_t>(PlainNumberChars(d, buf)));
            } else {
                out.put("null");
            }
            return;
        }
        case JsonValue::Kind::Integer: {
            char buf[24];
            const auto r = std::to_chars(buf, buf + sizeof buf, v.toInteger());
            out.put(buf, static_cast<size_t>(r.ptr - buf));
            return;
        }
        case JsonValue::Kind::Currency:
            out.putText(CurrencyText(v.currencyTicks()));
            return;
        case JsonValue::Kind::Dictionary:
            writeObject(out, *v.dictionaryIf(), level);
            return;
        case JsonValue::Kind::Collection:
            writeCollection(out, *v.collectionIf(), level);
            return;
        case JsonValue::Kind::Array:
            writeArray(out, *v.arrayIf(), level);
            return;
        case JsonValue::Kind::Empty:
        case JsonValue::Kind::Nothing:
            return;
        }
    }

private:
    bool m_indented;
    bool m_quoteLarge;
    std::basic_string<Char> m_step;
    std::vector<std::basic_string<Char>> m_lines;  // CR LF and the indentation, by level

    void newLine(Out &out, int level)
    {
        if (!m_indented)
            return;
        if (level < 0)
            level = 0;
        while (static_cast<int>(m_lines.size()) <= level) {
            std::basic_string<Char> line;
            line.push_back(Char('\r'));
            line.push_back(Char('\n'));
            for (size_t i = 0; i < m_lines.size(); ++i)
                line += m_step;
            m_lines.push_back(std::move(line));
        }
        out.put(m_lines[static_cast<size_t>(level)]);
    }

    // A member's text: "null" in place of an undefined member's empty text.
    void writeMember(Out &out, const JsonValue &m, int level)
    {
        const qsizetype before = out.size();
        write(out, m, level);
        if (out.size() == before && undefined(m))
            out.put("null");
    }

    void writeObject(Out &out, const JsonDictionary &d, int level)
    {
        out.prepareAhead();
        out.put('{');
        bool first = true;
        for (const auto &[key, value] : d.items()) {
            if (undefined(value))
                continue;  // an undefined member is left out (its text is empty)
            if (!first)
                out.put(',');
            first = false;
            newLine(out, level + 1);
            out.put('"');
            appendEscaped(out, key);
            out.put('"');
            out.put(':');
            if (m_indented)
                out.put(' ');
            write(out, value, level + 1);
        }
        newLine(out, level);
        out.put('}');
    }

    void writeCollection(Out &out, const JsonCollection &c, int level)
    {
        out.prepareAhead();
        out.put('[');
        bool first = true;
        for (const JsonValue &m : c.items()) {
            if (!first)
                out.put(',');
            first = false;
            newLine(out, level + 1);
            writeMember(out, m, level + 1);
        }
        newLine(out, level);
        out.put(']');
    }

    void writeArray(Out &out, const JsonArray &a, int level)
    {
        out.prepareAhead();
        out.put('[');
        if (a.lower1 >= 0 && a.upper1 >= 0) {
            for (int i = a.lower1; i <= a.upper1; ++i) {
                if (i != a.lower1)
                    out.put(',');
                if (a.lower2 < 0 || a.upper2 < 0) {
                    newLine(out, level + 1);
                    writeMember(out, a.at(i), level + 1);
                } else {
                    newLine(out, level + 1);
                    out.put('[');
                    for (int j = a.lower2; j <= a.upper2; ++j) {
                        if (j != a.lower2)
                            out.put(',');
                        newLine(out, level + 2);
                        writeMember(out, a.at(i, j), level + 2);
                    }
                    newLine(out, level + 1);
                    out.put(']');
                }
            }
        }
        newLine(out, level);
        out.put(']');
    }
};

// The room to make for the text of a value: every string character counted
// as escaped and every number at its longest, `step` characters an
// indentation step (0 in the compact layout). Long lists are judged by
// their first members rather than walked twice: a tree that outgrows the
// guess only costs the buffer one growth.
constexpr size_t kRoomSample = 16;

qsizetype roomFor(const JsonValue &v, int level, qsizetype step)
{
    // A line break and the indentation of a level.
    const auto line = [step](int lv) -> qsizetype { return step ? 2 + step * qMax(lv, 0) : 0; };
    // The members' room, from the first kRoomSample of them when there are more.
    const auto members = [](size_t count, auto &&roomOf) -> qsizetype {
        qsizetype n = 0;
        const size_t seen = count < kRoomSample ? count : kRoomSample;
        for (size_t i = 0; i < seen; ++i)
            n += roomOf(i);
        return seen == count ? n : n / qsizetype(seen) * qsizetype(count) * 3 / 2;
    };
    switch (v.kind()) {
    case JsonValue::Kind::Null:
    case JsonValue::Kind::Bool:
        return 5;
    case JsonValue::Kind::Number:
    case JsonValue::Kind::Integer:
    case JsonValue::Kind::Currency:
        return 32;
    case JsonValue::Kind::Date:
        return 28;
    case JsonValue::Kind::String:
        return 6 * v.stringIf()->size() + 2;
    case JsonValue::Kind::Dictionary: {
        const auto &items = v.dictionaryIf()->items();
        return 2 + line(level) + members(items.size(), [&](size_t i) {
                   return 6 * items[i].first.size() + 5 + line(level + 1) + roomFor(items[i].second, level + 1, step);
               });
    }
    case JsonValue::Kind::Collection: {
        const auto &items = v.collectionIf()->items();
        return 2 + line(level) + members(items.size(), [&](size_t i) {
                   return 5 + line(level + 1) + roomFor(items[i], level + 1, step);
               });
    }
    case JsonValue::Kind::Array: {
        const JsonArray &a = *v.arrayIf();
        qsizetype n = 2 + line(level) + members(a.elements.size(), [&](size_t i) {
                          return 5 + line(level + 2) + roomFor(a.elements[i], level + 2, step);
                      });
        if (a.lower2 >= 0 && a.upper2 >= 0 && a.upper1 >= a.lower1)
            n += (a.upper1 - a.lower1 + 1) * (3 + 2 * line(level + 1));
        return n;
    }
    case JsonValue::Kind::Empty:
    case JsonValue::Kind::Nothing:
        return 0;
    }
    return 0;
}

template <typename Container, typename Char>
Container writeJson(const JsonValue &value, const JsonWhitespace &whitespace, int level)
{
    using Out = OutBuffer<Container, Char>;
    qsizetype step = 0;
    if (whitespace.indented)
        step = sizeof(Char) == 1 ? whitespace.step.toUtf8().size() : whitespace.step.size();
    Out out(roomFor(value, level, step));
    Writer<Out, Char>(whitespace).write(out, value, level);
    return out.take();
}

}  // namespace

QString EscapeJsonString(const QString &text)
{
    Utf16Out out(text.size() + 8);
    appendEscaped(out, text);
    return out.take();
}

QByteArray MakeJsonUtf8(const JsonValue &value, const JsonWhitespace &whitespace, int level)
{
    return writeJson<QByteArray, char>(value, whitespace, level);
}

QString MakeJsonText(const JsonValue &value, const JsonWhitespace &whitespace, int level)
{
    return writeJson<QString, char16_t>(value, whitespace, level);
}

// ---- Dates ----

QDateTime ConvertToUtc(const QDateTime &local)
{
    if (!local.isValid())
        throw JsonError(10012, QStringLiteral("UtcConverter.ConvertToUtc"),
                        QStringLiteral("UTC conversion error: 5 - the date is not valid"));
    QDateTime utc = local.toUTC();
    const QTime t = utc.time();
    utc.setTime(QTime(t.hour(), t.minute(), t.second()));
    return utc;
}

QString ConvertToIso(const QDateTime &date)
{
    try {
        const QDateTime utc = ConvertToUtc(date);
        return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral(".000Z");
    } catch (const JsonError &e) {
        throw JsonError(10014, QStringLiteral("UtcConverter.ConvertToIso"),
                        QStringLiteral("ISO 8601 conversion error: %1 - %2").arg(e.number()).arg(e.description()));
    }
}
