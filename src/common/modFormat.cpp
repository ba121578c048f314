#include "common/modFormat.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

NumberError::NumberError(const QString &text)
    : std::runtime_error(QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text).toStdString())
{
}

namespace {

// A finite double as its 15-significant-digit decimal form:
// value = (neg ? -1 : 1) * 0.d1 d2 d3 ... * 10^exp, i.e. exp is the number of
// digits before the decimal point (0 or negative for values below 1).
struct Decimal {
    bool neg = false;
    std::string digits;  // no leading zero unless the value is zero ("" = 0)
    int exp = 0;
};

Decimal toDecimal15(double v)
{
    Decimal d;
    if (!std::isfinite(v) || v == 0.0)
        return d;
    // to_chars is exact and ignores the process locale (a desktop locale
    // with a decimal comma must not change how amounts are read or written).
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    const char *p = buf;
    if (*p == '-') {
        d.neg = true;
        ++p;
    }
    d.digits.push_back(*p++);
    if (*p == '.')
        ++p;
    while (*p >= '0' && *p <= '9')
        d.digits.push_back(*p++);
    if (*p == 'e' || *p == 'E')
        ++p;
    d.exp = std::atoi(p) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d = Decimal();
    return d;
}

bool isZero(const Decimal &d)
{
    for (char c : d.digits)
        if (c != '0')
            return false;
    return true;
}

Decimal roundDecimal(Decimal d, int decimals, RoundMode mode)
{
    const int k = d.exp + decimals;  // digits kept
    if (k >= static_cast<int>(d.digits.size()))
        return d;
    if (k < 0)
        return Decimal();
    const char next = d.digits[static_cast<size_t>(k)];
    bool restNonZero = false;
    for (size_t i = static_cast<size_t>(k) + 1; i < d.digits.size(); ++i)
        if (d.digits[i] != '0') {
            restNonZero = true;
            break;
        }
    bool up;
    if (mode == RoundMode::HalfAwayFromZero) {
        up = next >= '5';
    } else if (next != '5') {
        up = next > '5';
    } else if (restNonZero) {
        up = true;
    } else {
        const int prev = k > 0 ? d.digits[static_cast<size_t>(k) - 1] - '0' : 0;
        up = (prev % 2) == 1;
    }
    d.digits.resize(static_cast<size_t>(k));
    if (up) {
        int i = k - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        return Decimal();
    return d;
}

// Integer and fraction digits of a decimal, the fraction padded or cut to
// `decimals` digits (the caller rounds first).
void splitFixed(const Decimal &d, int decimals, std::string *intPart, std::string *fracPart)
{
    intPart->clear();
    fracPart->clear();
    if (d.exp <= 0) {
        intPart->push_back('0');
    } else {
        for (int i = 0; i < d.exp; ++i)
            intPart->push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
    }
    for (int j = 0; j < decimals; ++j) {
        const int idx = d.exp + j;
        fracPart->push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)]
                                                                                 : '0');
    }
}

// Reads a C-locale number text; a leading '+' is allowed.
double parseDouble(const std::string &s)
{
    const char *b = s.data();
    const char *e = b + s.size();
    if (b != e && *b == '+')
        ++b;
    double v = 0;
    const auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc::result_out_of_range)
        return (b != e && *b == '-') ? -HUGE_VAL : HUGE_VAL;
    if (res.ec != std::errc())
        return 0.0;
    return v;
}

double decimalToDouble(const Decimal &d)
{
    if (d.digits.empty())
        return 0.0;
    std::string s = d.neg ? "-0." : "0.";
    s += d.digits;
    s += 'e';
    s += std::to_string(d.exp);
    return parseDouble(s);
}

bool isBlankForVal(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

}  // namespace

// ---- Reading ----

namespace {
// The grouping rule over figures and commas given one character at a time:
// the lengths of the groups are checked as they end, with no copy made.
template <typename At>
bool isDigitGrouping(qsizetype size, At at)
{
    qsizetype groups = 0, first = 0, middle = 0, length = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        const char c = i < size ? at(i) : ',';
        if (c >= '0' && c <= '9') {
            ++length;
            continue;
        }
        if (c != ',')
            return false;
        const bool last = i == size;
        if (groups == 0) {
            first = length;
            if (first < 1 || first > 3)
                return false;
        } else if (last) {
            if (length != 3)
                return false;
        } else {
            // The groups between the first and the last: all of two
            // (Indian) or all of three (western).
            if (middle == 0)
                middle = length;
            if (length != middle || (middle != 2 && middle != 3))
                return false;
        }
        ++groups;
        length = 0;
    }
    return groups >= 2 && (middle != 2 || first <= 2);
}
}  // namespace

bool IsDigitGrouping(QStringView figures)
{
    return isDigitGrouping(figures.size(), [figures](qsizetype i) {
        const char16_t c = figures.at(i).unicode();
        return c < 128 ? char(c) : '\x7f';
    });
}

namespace {
// The one reading of a figure, over its characters given one at a time
// (ASCII, anything else as DEL): a sign only in front, whole figures plain
// or grouped (isDigitGrouping), a point and figures after it, and with
// `exponent` an "E" or "D" power of ten after ungrouped figures. False for
// anything else, for no figure at all and for a figure too large to hold.
// The figures are gathered as a whole number and scaled by one exact power
// of ten when both fit a double exactly (the result is then the correctly
// rounded one, as the decimal conversion gives); longer figures go to it.
template <typename At>
bool readFigure(qsizetype n, At at, bool exponent, double *out)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (at(i) == '+' || at(i) == '-'))
        negative = at(i++) == '-';
    const qsizetype wholeFrom = i;
    std::uint64_t mantissa = 0;
    int figures = 0;  // significant figures gathered in mantissa
    bool long_ = false, comma = false, anyDigit = false;
    int scale = 0;  // the power of ten the mantissa is scaled by
    const auto gather = [&](char c) {
        anyDigit = true;
        if (figures == 0 && c == '0')
            return true;
        if (figures < 19) {
            mantissa = mantissa * 10 + std::uint64_t(c - '0');
            ++figures;
            return true;
        }
        long_ = true;
        return false;
    };
    for (; i < n; ++i) {
        const char c = at(i);
        if (c >= '0' && c <= '9') {
            if (!gather(c))
                ++scale;
        } else if (c == ',') {
            comma = true;
        } else {
            break;
        }
    }
    if (comma && !isDigitGrouping(i - wholeFrom, [&at, wholeFrom](qsizetype k) { return at(wholeFrom + k); }))
        return false;
    if (i < n && at(i) == '.') {
        for (++i; i < n && at(i) >= '0' && at(i) <= '9'; ++i)
            if (gather(at(i)))
                --scale;
    }
    if (!anyDigit)
        return false;
    int power = 0;
    if (exponent && !comma && i < n && (at(i) == 'e' || at(i) == 'E' || at(i) == 'd' || at(i) == 'D')) {
        ++i;
        bool below = false;
        if (i < n && (at(i) == '+' || at(i) == '-'))
            below = at(i++) == '-';
        const qsizetype from = i;
        for (; i < n && at(i) >= '0' && at(i) <= '9'; ++i)
            power = power < 100000 ? power * 10 + (at(i) - '0') : power;
        if (i == from)
            return false;
        if (below)
            power = -power;
    }
    if (i != n)
        return false;
    double v = 0;
    const int shift = scale + power;
    constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!long_ && mantissa <= (std::uint64_t(1) << 53) && shift >= -22 && shift <= 22) {
        v = shift >= 0 ? double(mantissa) * exact[shift] : double(mantissa) / exact[-shift];
    } else {
        // The figures as written, for the exact decimal conversion.
        std::string s;
        s.reserve(size_t(n));
        for (qsizetype k = wholeFrom; k < n; ++k) {
            const char c = at(k);
            if (c == 'd' || c == 'D')
                s.push_back('e');
            else if (c != ',')
                s.push_back(c);
        }
        v = parseDouble(s);
    }
    if (!std::isfinite(v))
        return false;
    if (out)
        *out = negative ? -v : v;
    return true;
}

inline char asciiAt(QStringView text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    return c < 128 ? char(c) : '\x7f';
}

template <typename View>
View trimmedView(View text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && QChar(text.at(a)).isSpace())
        ++a;
    while (b > a && QChar(text.at(b - 1)).isSpace())
        --b;
    return text.sliced(a, b - a);
}
}  // namespace

std::optional<double> ReadFigure(QStringView text, FigureForm form)
{
    const QStringView t = trimmedView(text);
    double v = 0;
    if (!readFigure(t.size(), [t](qsizetype i) { return asciiAt(t, i); }, form == FigureForm::Written, &v))
        return std::nullopt;
    return v;
}

std::optional<double> ReadFigure(QLatin1StringView text, FigureForm form)
{
    const QLatin1StringView t = trimmedView(text);
    const char *d = t.data();
    double v = 0;
    if (!readFigure(t.size(), [d](qsizetype i) { return d[i] & 0x80 ? '\x7f' : d[i]; }, form == FigureForm::Written, &v))
        return std::nullopt;
    return v;
}

double Val(const QString &text)
{
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        // Every blank is skipped, a no-break one (copied from a bill) too.
        if (isBlankForVal(c) || (c.unicode() > 127 && c.isSpace()))
            continue;
        if (c.unicode() > 127)
            break;  // nothing numeric beyond ASCII; the number ends here
        s.push_back(static_cast<char>(c.unicode()));
    }
    const size_t n = s.size();
    // A text that is a figure as a whole reads as the one reading gives it;
    // any other by the leading number alone.
    {
        double whole = 0;
        if (readFigure(qsizetype(n), [&s](qsizetype k) { return s[size_t(k)]; }, true, &whole))
            return whole;
    }
    size_t i = 0;
    if (n >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        unsigned long long v = 0;
        int count = 0;
        for (i = 2; i < n; ++i) {
            const char c = s[i];
            int digit;
            if (c >= '0' && c <= '7')
                digit = c - '0';
            else if (hex && (c == '8' || c == '9'))
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            v = v * (hex ? 16 : 8) + static_cast<unsigned long long>(digit);
            ++count;
            if (v > 0xFFFFFFFFULL)
                return 0.0;  // too large for a whole number of the language
        }
        if (count == 0)
            return 0.0;
        if (v <= 0xFFFF)
            return static_cast<double>(static_cast<qint16>(static_cast<quint16>(v)));
        return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
    }
    // The leading number: whole figures grouped by commas as a figure is
    // ("1,50,000 Dr." -> 150000, "1,00,000/-" -> 100000); a comma that
    // groups nothing, like any character that cannot continue the number,
    // ends it ("1,2,00" -> 1).
    std::string num;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool anyDigit = false, grouped = false;
    {
        size_t j = i;
        while (j < n && ((s[j] >= '0' && s[j] <= '9') || s[j] == ','))
            ++j;
        const size_t end = (j > i && s[j - 1] == ',') ? j - 1 : j;  // a comma closing the run groups nothing
        if (std::find(s.begin() + qsizetype(i), s.begin() + qsizetype(end), ',') != s.begin() + qsizetype(end) &&
            isDigitGrouping(qsizetype(end - i), [&s, i](qsizetype k) { return s[i + size_t(k)]; })) {
            for (; i < end; ++i)
                if (s[i] != ',')
                    num.push_back(s[i]);
            anyDigit = grouped = true;
        }
    }
    while (!grouped && i < n && s[i] >= '0' && s[i] <= '9') {
        num.push_back(s[i++]);
        anyDigit = true;
    }
    if (i < n && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            num.push_back(s[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (!grouped && i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ex.push_back(s[j++]);
        bool expDigit = false;
        while (j < n && s[j] >= '0' && s[j] <= '9') {
            ex.push_back(s[j++]);
            expDigit = true;
        }
        if (expDigit)
            num += ex;
    }
    const double v = parseDouble(num);
    return std::isfinite(v) ? v : 0.0;
}

bool TryParseNumber(const QString &text, double *out)
{
    const std::optional<double> v = ReadFigure(text, FigureForm::Written);
    if (!v)
        return false;
    if (out)
        *out = *v;
    return true;
}

double ParseNumber(const QString &text)
{
    double v = 0;
    if (!TryParseNumber(text, &v))
        throw NumberError(text);
    return v;
}

// ---- Rounding ----

double Round15(double value)
{
    if (!std::isfinite(value))
        return value;
    return decimalToDouble(toDecimal15(value));
}

double RoundTo(double value, int decimals, RoundMode mode)
{
    if (!std::isfinite(value))
        return value;
    return decimalToDouble(roundDecimal(toDecimal15(value), decimals, mode));
}

qint64 RoundToInteger(double value)
{
    const double r = RoundTo(value, 0, RoundMode::HalfEven);
    if (r >= 9.2e18 || r <= -9.2e18)
        return r > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

// ---- Writing ----

QString FormatFixed(double value, int decimals, RoundMode mode)
{
    if (decimals < 0)
        decimals = 0;
    // Amounts already held to the paisa (the usual case) are written from
    // their whole number of paise; within a millionth of a paisa of it the
    // 15-digit form rounds to the same two decimals.
    if (decimals == 2 && mode == RoundMode::HalfAwayFromZero && std::fabs(value) < 1e9) {
        const double scaled = value * 100.0;
        const double paise = std::round(scaled);
        if (std::fabs(scaled - paise) < 1e-6) {
            // Written right to left into one buffer: one allocation per text.
            const long long p = static_cast<long long>(std::fabs(paise));
            char buf[24];
            char *const end = buf + sizeof buf;
            char *w = end;
            *--w = char('0' + p % 10);
            *--w = char('0' + p % 100 / 10);
            *--w = '.';
            long long rupees = p / 100;
            do {
                *--w = char('0' + rupees % 10);
                rupees /= 10;
            } while (rupees != 0);
            if (paise < 0 && p != 0)
                *--w = '-';
            return QString::fromLatin1(w, end - w);
        }
    }
    const Decimal d = roundDecimal(toDecimal15(value), decimals, mode);
    std::string ip, fp;
    splitFixed(d, decimals, &ip, &fp);
    QString out;
    if (d.neg && !isZero(d))
        out += QLatin1Char('-');
    out += QString::fromLatin1(ip.data(), static_cast<qsizetype>(ip.size()));
    if (decimals > 0) {
        out += QLatin1Char('.');
        out += QString::fromLatin1(fp.data(), static_cast<qsizetype>(fp.size()));
    }
    return out;
}

QString FormatTwoOrThreeDecimals(double value)
{
    QString s = FormatFixed(value, 3);
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

int PlainNumberChars(double value, char *buf)
{
    auto put = [&](const char *t) {
        const int n = static_cast<int>(std::strlen(t));
        std::memcpy(buf, t, static_cast<size_t>(n));
        return n;
    };
    if (std::isnan(value))
        return put("NaN");
    if (std::isinf(value))
        return put(value > 0 ? "Infinity" : "-Infinity");
    const Decimal d = toDecimal15(value);
    if (d.digits.empty())
        return put("0");
    const int e10 = d.exp - 1;
    const int nd = static_cast<int>(d.digits.size());
    int w = 0;
    if (d.neg)
        buf[w++] = '-';
    if (e10 >= 15 || e10 < -4) {
        buf[w++] = d.digits[0];
        if (nd > 1) {
            buf[w++] = '.';
            for (int i = 1; i < nd; ++i)
                buf[w++] = d.digits[static_cast<size_t>(i)];
        }
        buf[w++] = 'E';
        buf[w++] = e10 < 0 ? '-' : '+';
        const int a = std::abs(e10);
        if (a < 10)
            buf[w++] = '0';
        const auto r = std::to_chars(buf + w, buf + w + 4, a);
        w = static_cast<int>(r.ptr - buf);
    } else if (d.exp <= 0) {
        buf[w++] = '0';
        buf[w++] = '.';
        for (int i = d.exp; i < 0; ++i)
            buf[w++] = '0';
        for (int i = 0; i < nd; ++i)
            buf[w++] = d.digits[static_cast<size_t>(i)];
    } else {
        for (int i = 0; i < d.exp; ++i)
            buf[w++] = i < nd ? d.digits[static_cast<size_t>(i)] : '0';
        if (nd > d.exp) {
            buf[w++] = '.';
            for (int i = d.exp; i < nd; ++i)
                buf[w++] = d.digits[static_cast<size_t>(i)];
        }
    }
    return w;
}

QString PlainNumber(double value)
{
    char buf[40];
    const int n = PlainNumberChars(value, buf);
    return QString::fromLatin1(buf, n);
}

QString GroupIndianDigits(const QString &digits)
{
    const int len = digits.size();
    if (len <= 3)
        return digits;
    QString out = digits.right(3);
    const QString rest = digits.left(len - 3);
    int pos = rest.size();
    int groups = 0;
    while (pos > 0) {
        if (groups < 4 && pos > 2) {
            out.prepend(rest.mid(pos - 2, 2) + QLatin1Char(','));
            pos -= 2;
            ++groups;
        } else {
            out.prepend(rest.left(pos) + QLatin1Char(','));
            pos = 0;
        }
    }
    return out;
}

namespace modformat_grouping {
// Two decimals, halves away from zero, the integer digits grouped by the
// given rule; a negative value that rounds to zero has no sign.
QString groupedAmount(double value, QString (*group)(const QString &))
{
    const Decimal d = roundDecimal(toDecimal15(value), 2, RoundMode::HalfAwayFromZero);
    std::string ip, fp;
    splitFixed(d, 2, &ip, &fp);
    QString out;
    if (d.neg && !isZero(d))
        out += QLatin1Char('-');
    out += group(QString::fromLatin1(ip.data(), static_cast<qsizetype>(ip.size())));
    out += QLatin1Char('.');
    out += QString::fromLatin1(fp.data(), static_cast<qsizetype>(fp.size()));
    return out;
}

QString groupThousands(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}
}  // namespace modformat_grouping

QString FormatIndianAmount(double value)
{
    return modformat_grouping::groupedAmount(value, &GroupIndianDigits);
}

QString FormatIndianAmount(const QString &valueText)
{
    return FormatIndianAmount(ParseNumber(valueText));
}

QString FormatThousands(double value)
{
    return modformat_grouping::groupedAmount(value, &modformat_grouping::groupThousands);
}

// ---- Balances ----

QString DrCrSuffix(double balance, ZeroSide zero)
{
    const double r = Round2(balance);
    const bool debit = r > 0 || (r == 0 && zero == ZeroSide::Debit);
    return debit ? QStringLiteral(" Dr.") : QStringLiteral(" Cr.");
}

QString FormatDrCr(double balance, ZeroSide zero, bool grouped)
{
    const double a = std::fabs(balance);
    return (grouped ? FormatIndianAmount(a) : Format2(a)) + DrCrSuffix(balance, zero);
}

// ---- States ----

namespace {
// One table serves both directions, Ladakh and the newer Andhra Pradesh
// included, so a code written to a return can always be read back.
const char *const kStates[] = {
    "Jammu & Kashmir", "Himachal Pradesh", "Punjab", "Chandigarh", "Uttarakhand", "Haryana", "Delhi",
    "Rajasthan", "Uttar Pradesh", "Bihar", "Sikkim", "Arunachal Pradesh", "Nagaland", "Manipur",
    "Mizoram", "Tripura", "Meghalaya", "Assam", "West Bengal", "Jharkhand", "Odisha", "Chhattisgarh",
    "Madhya Pradesh", "Gujarat", "Daman & Diu", "Dadra & Nagar Haveli", "Maharashtra", "Andhra Pradesh",
    "Karnataka", "Goa", "Lakshadweep", "Kerala", "Tamil Nadu", "Puducherry", "Andaman & Nicobar Islands",
    "Telengana", "Andhra Pradesh (New)", "Ladakh",
};
constexpr int kStateCount = static_cast<int>(sizeof kStates / sizeof kStates[0]);
}  // namespace

int StateCount()
{
    return kStateCount;
}

QString StateCodeToName(const QString &code)
{
    const double v = Val(code);
    if (!(v > -1e9 && v < 1e9))
        return QString();
    const qint64 n = RoundToInteger(v);
    if (n < 1 || n > kStateCount)
        return QString();
    return QString::fromLatin1(kStates[n - 1]);
}

QString StateNameToCode(const QString &name)
{
    for (int i = 0; i < kStateCount; ++i)
        if (name == QLatin1String(kStates[i]))
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    // The older spelling that stored returns may still carry.
    if (name == QLatin1String("Andrapradesh(New)"))
        return QStringLiteral("37");
    return QString();
}

// ---- Voucher kinds ----

QString GetShortVchType(const QString &kind)
{
    struct Row {
        const char *kind;
        const char *label;
    };
    static const Row rows[] = {
        {"Quick Payment", "Pmnt"},   {"Quick Receipt", "Rect"},        {"Sale", "Sale"},
        {"Journal", "Jrnl"},         {"Payment", "Pmnt"},              {"Receipt", "Rect"},
        {"Purchase", "Prch"},        {"Purchase Return", "P.Ret"},     {"Sale Return", "S.Ret"},
        {"J Form", "J Form"},        {"I Form", "I Form"},             {"Exp. Voucher", "E.Vch"},
        {"Chq Issd", "Chq Issd"},    {"Chq Recd", "Chq Recd"},         {"Bank Exp.", "Bank Exp."},
        {"Online Trf", "O Trf."},    {"Purchase Challan", "Prch Chln"}, {"Stock Issue", "S. Iss."},
        {"Stock Receive", "S. Rec."}, {"Simple Payment", "S.Pmnt"},    {"Simple Receipt", "S.Rect"},
        {"Withdrawl", "W.rawl"},
    };
    for (const Row &r : rows)
        if (kind == QLatin1String(r.kind))
            return QString::fromLatin1(r.label);
    return kind;
}
