// The grid's readings of cell texts: the lenient number reader, dates, and
// the display formats of columns.
#include "ui/grid/LynxGrid.h"
#include "common/Facades.h"
#include "common/modFormat.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <charconv>
#include <cstring>
#include <cmath>
#include <optional>

namespace {

// A cell's text as a number: the &H / &O prefixes for hexadecimal and octal
// integers, else the one reading of a figure (modFormat's ReadFigure, the
// exponent form allowed), so that a cell holds the amount a money box would
// take and nothing that is no amount.
std::optional<double> convertNumber(const char *t, int n)
{
    if (n <= 0) return std::nullopt;
    // The prefix is matched in capitals only, so callers raise the case first: rVal with its own
    // up(), FormatText with toUpper().
    if (n >= 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'O')) {
        const bool hex = t[1] == 'H';
        const int len = n - 2;
        // Eight hexadecimal digits fill 32 bits. Eleven octal digits can hold 33, which is why the
        // value is checked against 0xFFFFFFFF as well.
        if (len <= 0 || len > (hex ? 8 : 11)) return std::nullopt;
        unsigned long long v = 0;
        const auto res = std::from_chars(t + 2, t + n, v, hex ? 16 : 8);
        if (res.ec != std::errc() || res.ptr != t + n || v > 0xFFFFFFFFull) return std::nullopt;
        // Short values wrap as signed 16-bit numbers: &HFFFF gives -1. Written with more than four
        // hexadecimal digits, as &H0000FFFF, the same value stays 65535. For octal the digit count
        // does not matter.
        if (v <= 0xFFFF && (!hex || len <= 4)) return double(qint16(quint16(v)));
        // Larger values wrap at 32 bits, so &HFFFFFFFF is -1 too.
        return double(qint32(quint32(v)));
    }
    return ReadFigure(QLatin1StringView(t, n), FigureForm::Written);
}

std::optional<double> convertNumber(const QString &t)
{
    const QByteArray b = t.toLatin1();
    if (b.size() > 150) return std::nullopt;
    return convertNumber(b.constData(), int(b.size()));
}

// Rounds a plain decimal number text to `decimals` places, halves away from
// zero on the decimal digits as written (so 0.125 gives 0.13).
QString fixedText(double v, int decimals)
{
    const bool neg = v < 0;
    QString s = QString::number(std::fabs(v), 'f', std::min(decimals + 3, 17));
    // Use 15 significant digits first, as the platform's conversion does.
    const QString g = QString::number(std::fabs(v), 'g', 15);
    // The 'g' form turns to an exponent for very small and very large values, and the digit work
    // below needs a plain text. 0.00001234 comes as 1.234e-05 and is written out again with 15
    // decimals.
    if (!g.contains(QLatin1Char('e'))) s = g;
    else s = QString::number(std::fabs(v), 'f', 15);
    int dot = int(s.indexOf(QLatin1Char('.')));
    if (dot < 0) {
        dot = int(s.size());
        s += QLatin1Char('.');
    }
    QString intPart = s.left(dot);
    QString frac = s.mid(dot + 1);
    if (frac.size() > decimals) {
        // The decision looks at the first dropped digit of the text, not at the binary value.
        // 2.675 to 2 places has the decimals 675, the third is 5, so the result is 2.68 although
        // the double lies slightly below 2.675.
        const bool up = frac[decimals] >= QLatin1Char('5');
        frac = frac.left(decimals);
        if (up) {
            QString all = intPart + frac;
            int k = int(all.size()) - 1;
            // Adds one to the last kept digit and carries through nines. For 9.995 to 2 places,
            // 999 becomes 000 and k runs out, so a 1 goes in front: 1000, cut again into 10 and
            // 00.
            while (k >= 0) {
                if (all[k] == QLatin1Char('9')) {
                    all[k] = QLatin1Char('0');
                    --k;
                } else {
                    all[k] = QChar(all[k].unicode() + 1);
                    break;
                }
            }
            if (k < 0) all.prepend(QLatin1Char('1'));
            intPart = all.left(all.size() - decimals);
            frac = all.right(decimals);
        }
    }
    while (frac.size() < decimals) frac += QLatin1Char('0');
    if (intPart.isEmpty()) intPart = QStringLiteral("0");
    QString out = decimals > 0 ? intPart + QLatin1Char('.') + frac : intPart;
    // A negative value that rounds to nothing loses its sign: -0.001 to 2 places is 0.00, not
    // -0.00.
    bool allZero = true;
    for (QChar c : out)
        if (c != QLatin1Char('0') && c != QLatin1Char('.')) allZero = false;
    if (neg && !allZero) out.prepend(QLatin1Char('-'));
    return out;
}

// Indian digit grouping of an integer text: 12,34,567.
QString groupIndian(const QString &digits)
{
    // The last three digits form one group and the rest goes in pairs from the right. 1234567
    // leaves 567 and the head 1234; 34 is split off, then 12 remains, giving 12,34,567. Expects
    // bare digits without a sign or point.
    if (digits.size() <= 3) return digits;
    QString head = digits.left(digits.size() - 3);
    QString out = digits.right(3);
    while (head.size() > 2) {
        out.prepend(head.right(2) + QLatin1Char(','));
        head.chop(2);
    }
    if (!head.isEmpty()) out.prepend(head + QLatin1Char(','));
    return out;
}

// Writes a value by one section of a format. The section is cut into prefix, pattern and suffix,
// the value is rounded by fixedText to the pattern's decimals, then zeros are padded or trimmed
// and the digits grouped.
QString formatNumberSection(double v, const QString &sec)
{
    // Split into literal prefix, number pattern and literal suffix.
    QString prefix, pattern, suffix;
    // State 0 collects the prefix, 1 the number pattern, 2 the suffix. It moves forward only, so a
    // 0 or # after the suffix has begun is a literal.
    int state = 0;
    bool percent = false;
    for (int i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == QLatin1Char('"')) {
            int j = int(sec.indexOf(QLatin1Char('"'), i + 1));
            // An unclosed quote takes the rest of the section as literal text.
            if (j < 0) j = int(sec.size());
            (state == 0 ? prefix : suffix) += sec.mid(i + 1, j - i - 1);
            if (state == 1) state = 2;
            i = j;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < sec.size()) {
            (state == 0 ? prefix : suffix) += sec[++i];
            if (state == 1) state = 2;
            continue;
        }
        // A comma counts as part of the pattern only once the pattern has begun; before that it is
        // a literal of the prefix.
        const bool numChar = c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') ||
                             (c == QLatin1Char(',') && state == 1);
        if (numChar && state < 2) {
            state = 1;
            pattern += c;
        } else {
            if (c == QLatin1Char('%')) percent = true;
            if (state == 1) state = 2;
            (state == 0 ? prefix : suffix) += c;
        }
    }
    // An unquoted percent sign scales the value and is still shown as a literal: 0.125 by 0.00%
    // becomes 12.50%.
    if (percent) v *= 100;
    // Without a digit place the section is pure text and the value does not appear.
    if (pattern.isEmpty()) return prefix + suffix;
    const int dot = int(pattern.indexOf(QLatin1Char('.')));
    const QString ip = dot < 0 ? pattern : pattern.left(dot);
    const QString fp = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool grouping = ip.contains(QLatin1Char(','));
    int minInt = 0;
    for (QChar c : ip)
        if (c == QLatin1Char('0')) ++minInt;
    // maxDec counts the decimal places, minDec reaches to the last 0 among them. In 0.0# they are
    // 2 and 1, so 2.5 is first written 2.50 and then trimmed to 2.5.
    int maxDec = 0, minDec = 0;
    for (QChar c : fp) {
        if (c == QLatin1Char('0')) {
            ++maxDec;
            minDec = maxDec;
        } else if (c == QLatin1Char('#')) {
            ++maxDec;
        }
    }
    QString t = fixedText(v, maxDec);
    // The sign is taken from the rounded text, so a value rounded to zero shows no minus.
    const bool neg = t.startsWith(QLatin1Char('-'));
    if (neg) t.remove(0, 1);
    int d = int(t.indexOf(QLatin1Char('.')));
    QString ipart = d < 0 ? t : t.left(d);
    QString fpart = d < 0 ? QString() : t.mid(d + 1);
    while (fpart.size() > minDec && fpart.endsWith(QLatin1Char('0'))) fpart.chop(1);
    // A pattern with no 0 before the point drops a lone zero: 0.5 by #.00 gives .50.
    if (ipart == QLatin1String("0") && minInt == 0) ipart.clear();
    while (ipart.size() < minInt) ipart.prepend(QLatin1Char('0'));
    // One comma anywhere in the integer part turns on the Indian grouping; the comma's own place
    // has no effect.
    if (grouping) ipart = groupIndian(ipart);
    QString out = ipart;
    if (!fpart.isEmpty() || dot >= 0) out += QLatin1Char('.') + fpart;
    // Takes back the point when no decimals are left: 3 by 0.## is first 3. and then 3.
    if (out.endsWith(QLatin1Char('.')) && fpart.isEmpty() && minDec == 0) out.chop(1);
    // The minus stands before the prefix, not directly before the digits.
    return (neg ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

QString formatNumber(double v, const QString &format)
{
    const QString f = format.trimmed();
    const QString lf = f.toLower();
    if (lf == QLatin1String("general number")) return LynxGrid::FormatText(QString::number(v, 'g', 15), QString());
    if (lf == QLatin1String("fixed")) return fixedText(v, 2);
    if (lf == QLatin1String("standard")) return formatNumberSection(v, QStringLiteral("#,##0.00"));
    if (lf == QLatin1String("currency")) return formatNumberSection(v, QStringLiteral("#,##0.00"));
    if (lf == QLatin1String("percent")) return formatNumberSection(v, QStringLiteral("0.00%"));
    // Sections are for positive, negative and zero values in that order. A missing or empty second
    // or third section falls back to the first.
    QStringList secs = format.split(QLatin1Char(';'));
    // The negative section gets the value without its sign and supplies its own mark: -5 by
    // 0.00;(0.00) gives (5.00).
    if (v < 0 && secs.size() >= 2 && !secs[1].isEmpty()) return formatNumberSection(-v, secs[1]);
    if (v == 0 && secs.size() >= 3 && !secs[2].isEmpty()) return formatNumberSection(v, secs[2]);
    return formatNumberSection(v, secs[0]);
}

bool looksLikeDateFormat(const QString &f)
{
    const QString l = f.toLower();
    if (l == QLatin1String("short date") || l == QLatin1String("medium date") || l == QLatin1String("long date") ||
        l == QLatin1String("general date"))
        return true;
    // A wide test, since one of these letters anywhere is enough. FormatText therefore also looks
    // for 0 or # before it writes a number as a date: 0.00 "Dr" holds a d but is a number format.
    for (QChar c : l)
        if (c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('m') || c == QLatin1Char('h') ||
            c == QLatin1Char('n') || c == QLatin1Char('s'))
            return true;
    return false;
}

QString formatDate(double value, const QString &format)
{
    // Day 0 is 30 December 1899, the same base ReadDate counts from, so the two must change
    // together. 45306.5 is noon on 15 January 2024.
    const QDate base(1899, 12, 30);
    // floor, not truncation, keeps the time part at zero or above for days before the base: -0.25
    // is day -1 at 18:00.
    const qint64 days = qint64(std::floor(value));
    const QDate d = base.addDays(days);
    double frac = value - double(days);
    int secs = int(std::lround(frac * 86400.0));
    const int hh = secs / 3600, nn = (secs / 60) % 60, ss = secs % 60;
    const QString l = format.toLower();
    if (l == QLatin1String("short date")) return d.toString(QStringLiteral("dd-MM-yyyy"));
    if (l == QLatin1String("medium date")) return d.toString(QStringLiteral("dd-MMM-yy"));
    if (l == QLatin1String("long date")) return d.toString(QStringLiteral("dddd, d MMMM yyyy"));
    static const char *const mons[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char *const monsL[] = {"January", "February", "March", "April", "May", "June", "July",
                                       "August", "September", "October", "November", "December"};
    static const char *const days3[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const daysL[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    QString out;
    // Lets m and mm mean minutes after an hour, as in hh:mm. Separators do not clear it, so the
    // colon between them does no harm; a day, month or year does. Longer runs of m are month names
    // even then.
    bool lastWasHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        // Counts equal letters without regard to case; the length of the run picks the form, as d,
        // dd, ddd or dddd. The quote and backslash branches below set i themselves and do not use
        // it.
        int run = 1;
        while (i + run < format.size() && format[i + run].toLower() == lc) ++run;
        if (c == QLatin1Char('"')) {
            int j = int(format.indexOf(QLatin1Char('"'), i + 1));
            if (j < 0) j = int(format.size());
            out += format.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
            continue;
        }
        if (lc == QLatin1Char('d')) {
            if (run == 1) out += QString::number(d.day());
            else if (run == 2) out += QString::asprintf("%02d", d.day());
            else if (run == 3) out += QLatin1String(days3[d.dayOfWeek() - 1]);
            else out += QLatin1String(daysL[d.dayOfWeek() - 1]);
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            if (lastWasHour && run <= 2) out += run == 1 ? QString::number(nn) : QString::asprintf("%02d", nn);
            else if (run == 1) out += QString::number(d.month());
            else if (run == 2) out += QString::asprintf("%02d", d.month());
            else if (run == 3) out += QLatin1String(mons[d.month() - 1]);
            else out += QLatin1String(monsL[d.month() - 1]);
            lastWasHour = false;
        } else if (lc == QLatin1Char('y')) {
            if (run <= 2) out += QString::asprintf("%02d", d.year() % 100);
            else out += QString::number(d.year());
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            out += run == 1 ? QString::number(hh) : QString::asprintf("%02d", hh);
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            out += run == 1 ? QString::number(nn) : QString::asprintf("%02d", nn);
        } else if (lc == QLatin1Char('s')) {
            out += run == 1 ? QString::number(ss) : QString::asprintf("%02d", ss);
        } else {
            // Separators and letters without a meaning here are copied as they stand.
            out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

// Returns 1 to 12, or 0 for no month, which ReadDate uses as a yes or no. Takes short and full
// English names in either case, and SEPT besides SEP.
int monthOfName(const QString &s)
{
    static const char *const mons[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const char *const full[] = {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY",
                                       "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    const QString u = s.toUpper();
    for (int i = 0; i < 12; ++i)
        if (u == QLatin1String(mons[i]) || u == QLatin1String(full[i]) || (i == 8 && u == QLatin1String("SEPT")))
            return i + 1;
    return 0;
}

}  // namespace

// Reads a cell text leniently: collects the figure's characters in a buffer and lets convertNumber
// judge them. What cannot be read counts as 0, so totals can be added without error handling.
double LynxGrid::rVal(QStringView vString)
{
    // Upper case, outer spaces off; then keep the characters a number may
    // hold (skipping currency signs, spaces and slashes) up to the first other
    // one. Kept short texts stay on the stack: this runs for every cell added.
    const QChar *d = vString.constData();
    qsizetype a = 0, b = vString.size();
    // Every blank around the figure is off, no-break ones (copied from a
    // bill) too, as an amount box takes them.
    while (a < b && d[a].isSpace()) ++a;
    while (b > a && d[b - 1].isSpace()) --b;
    if (a == b) return 0;
    char buf[140];
    int n = 0;
    qsizetype i = a;
    auto up = [](ushort u) -> ushort { return (u >= 'a' && u <= 'z') ? ushort(u - 32) : u; };
    bool hex = false;
    if (b - a >= 2 && d[a] == QLatin1Char('&') && (up(d[a + 1].unicode()) == 'H' || up(d[a + 1].unicode()) == 'O')) {
        buf[n++] = '&';
        buf[n++] = char(up(d[a + 1].unicode()));
        hex = buf[1] == 'H';
        i = a + 2;
    }
    for (; i < b; ++i) {
        ushort u = d[i].unicode();
        if (u < 0x80) u = up(u);
        // A plus is kept only as the first character. The letters A to F are digits only after &H;
        // otherwise E is the one letter kept, for the exponent form.
        if ((u >= '0' && u <= '9') || u == 'E' || u == ',' || u == '-' || u == '.' || (u == '+' && n == 0) ||
            (hex && u >= 'A' && u <= 'F')) {
            // A figure too long for the buffer reads as 0 and is not cut short, since a shortened
            // figure would be a different amount.
            if (n >= 140) return 0;
            buf[n++] = char(u);
        } else if (d[i].isSpace() && n > 0 && !hex) {
            // A blank ends the figure ("1,50,000 Dr."); figures after it
            // make the cell no figure ("1 234", which no amount box takes),
            // never the figures run together. A blank is any the box takes
            // as one: a no-break or narrow no-break space copied from a bill
            // ("1<no-break space>234") is no figure either, never 1.
            qsizetype k = i;
            while (k < b && d[k].isSpace()) ++k;
            if (k < b && d[k].unicode() >= '0' && d[k].unicode() <= '9') return 0;
            break;
        } else if (u == '$' || u == 0xA3 || d[i].isSpace() || u == '/') {
            continue;
        } else {
            break;
        }
    }
    if (n > 0) return convertNumber(buf, n).value_or(0.0);
    // Reached when no figure character was collected. TRUE is -1, so tests for a non-zero value
    // see it as set; other words are 0.
    return QStringView(d + a, b - a).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? -1.0 : 0.0;
}

// Reads a date, a time or both into days since 30 December 1899 plus a fraction of a day. The
// value is written only when the result is true, so a caller's variable survives a failed reading.
bool LynxGrid::ReadDate(const QString &text, double &value)
{
    QString s = text.trimmed();
    if (s.isEmpty()) return false;
    // Split off a time part.
    double timeFrac = 0;
    // The pattern is tied to the end of the text, so a time is recognised only after the date or
    // alone.
    const QRegularExpression timeRe(QStringLiteral("\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?$"));
    const auto tm = timeRe.match(s);
    if (tm.hasMatch()) {
        int h = tm.captured(1).toInt(), m = tm.captured(2).toInt(), sec = tm.captured(3).toInt();
        const QString ap = tm.captured(4).toUpper();
        // 12 PM stays 12 and 12 AM becomes 0; the other PM hours move up by 12. An hour already
        // above 12 passes unchanged, so 18:30 PM is 18:30.
        if (ap == QLatin1String("PM") && h < 12) h += 12;
        if (ap == QLatin1String("AM") && h == 12) h = 0;
        if (h > 23 || m > 59 || sec > 59) return false;
        timeFrac = (h * 3600 + m * 60 + sec) / 86400.0;
        s = s.left(tm.capturedStart()).trimmed();
        if (s.isEmpty()) {
            // A time alone is a bare fraction on day 0: 18:30 gives 66600 / 86400, about 0.7708.
            value = timeFrac;
            return true;
        }
    }
    static const QRegularExpression sepRe(QStringLiteral("[-/. ,]+"));
    const QStringList parts = s.split(sepRe, Qt::SkipEmptyParts);
    // Two parts are a day and a month, with the year taken from Clock::today().
    if (parts.size() < 2 || parts.size() > 3) return false;
    auto num = [](const QString &p, bool &ok) {
        ok = !p.isEmpty();
        for (QChar c : p)
            if (!c.isDigit()) ok = false;
        return ok ? p.toInt() : 0;
    };
    // One- and two-digit years turn at 30: 29 is 2029, 30 is 1930. Longer ones are taken as
    // written.
    auto fixYear = [](int y, int len) { return len <= 2 ? (y < 30 ? 2000 + y : 1900 + y) : y; };
    int d = 0, m = 0, y = Clock::today().year();
    bool ok0, ok1, ok2 = true;
    const int a = num(parts[0], ok0);
    const int b = num(parts[1], ok1);
    const int c = parts.size() == 3 ? num(parts[2], ok2) : 0;
    QDate date;
    if (!ok1 && ok0 && monthOfName(parts[1])) {  // 15-Jan-2024
        d = a;
        m = monthOfName(parts[1]);
        if (parts.size() == 3) {
            if (!ok2) return false;
            y = fixYear(c, int(parts[2].size()));
        }
        date = QDate(y, m, d);
    } else if (!ok0 && ok1 && monthOfName(parts[0])) {  // Jan 15 2024
        m = monthOfName(parts[0]);
        d = b;
        if (parts.size() == 3) {
            if (!ok2) return false;
            y = fixYear(c, int(parts[2].size()));
        }
        date = QDate(y, m, d);
    } else if (ok0 && ok1 && ok2) {
        // Four characters in the first part mark the year-first order, which must be tested before
        // the day-first reading.
        if (parts.size() == 3 && parts[0].size() == 4) {  // yyyy-mm-dd
            date = QDate(a, b, c);
        } else {
            if (parts.size() == 3) y = fixYear(c, int(parts[2].size()));
            date = QDate(y, b, a);                 // day-month-year first
            // 03/04/2024 is 3 April because day first is tried first. 01/15/2024 has no month 15
            // and so falls to 15 January.
            if (!date.isValid()) date = QDate(y, a, b);  // then month-day-year
        }
    }
    if (!date.isValid() || date.year() < 100) return false;
    value = double(QDate(1899, 12, 30).daysTo(date)) + timeFrac;
    return true;
}

// Gives the text in a column's display format. The number reading comes first, the date reading
// second, and a text that is neither comes back unchanged, so words in a formatted column still
// show.
QString LynxGrid::FormatText(const QString &text, const QString &format)
{
    if (format.isEmpty() || text.isEmpty()) return text;
    const QString t = text.trimmed();
    // Upper case is needed for the &H and &O prefixes, which convertNumber knows only in capitals.
    if (auto v = convertNumber(t.toUpper())) {
        // A 0 or # settles that it is a number format even when date letters occur in its
        // literals.
        if (!looksLikeDateFormat(format) || format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#')))
            return formatNumber(*v, format);
        return formatDate(*v, format);
    }
    double dv = 0;
    if (looksLikeDateFormat(format) && ReadDate(t, dv)) return formatDate(dv, format);
    return text;
}
