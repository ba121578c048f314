#include "common/modJson.h"

#include <QtCore/QTimeZone>
#include <algorithm>
#include <charconv>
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
            fail(QStringLiteral("nested too deeply"));
        JsonSkipSpace();
        ++p;  // "{"
        auto dict = NewDictionary();
        for (;;) {
            JsonSkipSpace();
            if (p >= n)
                fail(QStringLiteral("object not closed"));
            if (s[p] == QLatin1Char('}')) {
                ++p;
                return JsonValue(dict);
            }
            if (s[p] == QLatin1Char(',')) {
                ++p;
                JsonSkipSpace();
            }
            QString key = JsonParseKey();
            JsonValue value = JsonParseValue(depth);
            if (!dict->add(key, std::move(value)))
                fail(QStringLiteral("key %1 twice").arg(key));
        }
    }

    JsonValue JsonParseArray(int depth)
    {
        if (depth > kMaxDepth)
            fail(QStringLiteral("nested too deeply"));
        JsonSkipSpace();
        ++p;  // "["
        auto coll = NewCollection();
        for (;;) {
            JsonSkipSpace();
            if (p >= n)
                fail(QStringLiteral("array not closed"));
            if (s[p] == QLatin1Char(']')) {
                ++p;
                return JsonValue(coll);
            }
            if (s[p] == QLatin1Char(',')) {
                ++p;
                JsonSkipSpace();
            }
            coll->add(JsonParseValue(depth));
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

    // Shares the text of repeated keys and short values.
    QString intern(QStringView view)
    {
        auto it = m_interned.constFind(view);
        if (it != m_interned.constEnd())
            return *it;
        QString text = view.toString();
        if (m_interned.size() < 8192)
            m_interned.insert(QStringView(text), text);
        return text;
    }
    QHash<QStringView, QString> m_interned;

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
    try {
        Reader r(text);
        return r.Parse();
    } catch (const ReadFailure &) {
        return JsonValue::nothing();
    } catch (const std::bad_alloc &) {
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

// The code units given are printable ASCII: one byte each.
inline void appendAscii(std::string &out, const QChar *s, qsizetype n)
{
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(n));
    char *dst = out.data() + at;
    for (qsizetype i = 0; i < n; ++i)
        dst[i] = static_cast<char>(s[i].unicode());
}

void appendEscaped(std::string &out, const QString &text)
{
    const QChar *s = text.constData();
    const qsizetype n = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u >= 32 && u <= 126 && u != u'"' && u != u'\\')
            continue;
        if (i > runStart)
            appendAscii(out, s + runStart, i - runStart);
        runStart = i + 1;
        switch (u) {
        case 8:
            out += "\\b";
            break;
        case 9:
            out += "\\t";
            break;
        case 10:
            out += "\\n";
            break;
        case 12:
            out += "\\f";
            break;
        case 13:
            out += "\\r";
            break;
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        default: {
            const char esc[6] = {'\\', 'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                                 kHex[u & 15]};
            out.append(esc, 6);
            break;
        }
        }
    }
    if (n > runStart)
        appendAscii(out, s + runStart, n - runStart);
}

class Writer {
public:
    explicit Writer(const JsonWhitespace &ws) : m_ws(ws), m_step(ws.step.toStdString()) {}

    void write(std::string &out, const JsonValue &v, int level) const
    {
        switch (v.kind()) {
        case JsonValue::Kind::Null:
            out += "null";
            return;
        case JsonValue::Kind::Date:
            out += '"';
            out += ConvertToIso(v.toDate()).toStdString();
            out += '"';
            return;
        case JsonValue::Kind::String: {
            const QString s = v.toString();
            if (IsLargeNumberText(s) && isBareNumberText(s)) {
                out += s.toStdString();
            } else {
                out += '"';
                appendEscaped(out, s);
                out += '"';
            }
            return;
        }
        case JsonValue::Kind::Bool:
            out += v.toBool() ? "true" : "false";
            return;
        case JsonValue::Kind::Number: {
            const double d = v.toDouble();
            // No JSON form exists for these; a receiver reads null.
            if (std::isfinite(d)) {
                char buf[40];
                out.append(buf, static_cast<size_t>(PlainNumberChars(d, buf)));
            } else {
                out += "null";
            }
            return;
        }
        case JsonValue::Kind::Integer:
            out += std::to_string(v.toInteger());
            return;
        case JsonValue::Kind::Currency:
            out += CurrencyText(v.currencyTicks()).toStdString();
            return;
        case JsonValue::Kind::Dictionary:
            writeObject(out, *v.dictionary(), level);
            return;
        case JsonValue::Kind::Collection:
            writeCollection(out, *v.collection(), level);
            return;
        case JsonValue::Kind::Array:
            writeArray(out, *v.array(), level);
            return;
        case JsonValue::Kind::Empty:
        case JsonValue::Kind::Nothing:
            return;
        }
    }

private:
    const JsonWhitespace &m_ws;
    std::string m_step;

    void newLine(std::string &out, int level) const
    {
        if (!m_ws.indented)
            return;
        out += "\r\n";
        for (int i = 0; i < level; ++i)
            out += m_step;
    }

    // A member's text: "null" in place of an undefined member's empty text.
    void writeMember(std::string &out, const JsonValue &m, int level) const
    {
        const qsizetype before = out.size();
        write(out, m, level);
        if (out.size() == before && IsJsonUndefined(m))
            out += "null";
    }

    void writeObject(std::string &out, const JsonDictionary &d, int level) const
    {
        out += '{';
        bool first = true;
        for (const auto &[key, value] : d.items()) {
            if (IsJsonUndefined(value))
                continue;  // an undefined member is left out (its text is empty)
            if (!first)
                out += ',';
            first = false;
            newLine(out, level + 1);
            out += '"';
            appendEscaped(out, key);
            out += '"';
            out += ':';
            if (m_ws.indented)
                out += ' ';
            write(out, value, level + 1);
        }
        newLine(out, level);
        out += '}';
    }

    void writeCollection(std::string &out, const JsonCollection &c, int level) const
    {
        out += '[';
        bool first = true;
        for (const JsonValue &m : c.items()) {
            if (!first)
                out += ',';
            first = false;
            newLine(out, level + 1);
            writeMember(out, m, level + 1);
        }
        newLine(out, level);
        out += ']';
    }

    void writeArray(std::string &out, const JsonArray &a, int level) const
    {
        out += '[';
        if (a.lower1 >= 0 && a.upper1 >= 0) {
            for (int i = a.lower1; i <= a.upper1; ++i) {
                if (i != a.lower1)
                    out += ',';
                if (a.lower2 < 0 || a.upper2 < 0) {
                    newLine(out, level + 1);
                    writeMember(out, a.at(i), level + 1);
                } else {
                    newLine(out, level + 1);
                    out += '[';
                    for (int j = a.lower2; j <= a.upper2; ++j) {
                        if (j != a.lower2)
                            out += ',';
                        newLine(out, level + 2);
                        writeMember(out, a.at(i, j), level + 2);
                    }
                    newLine(out, level + 1);
                    out += ']';
                }
            }
        }
        newLine(out, level);
        out += ']';
    }
};

}  // namespace

QString EscapeJsonString(const QString &text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) + 8);
    appendEscaped(out, text);
    return QString::fromStdString(out);
}

QByteArray MakeJsonUtf8(const JsonValue &value, const JsonWhitespace &whitespace, int level)
{
    std::string out;
    out.reserve(4096);
    Writer(whitespace).write(out, value, level);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

QString MakeJsonText(const JsonValue &value, const JsonWhitespace &whitespace, int level)
{
    std::string out;
    out.reserve(4096);
    Writer(whitespace).write(out, value, level);
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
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
