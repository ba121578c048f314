#include "common/AmountText.h"

#include "common/modFormat.h"

#include <cmath>
#include <limits>


namespace AmountText {

namespace {

// The figures of an amount text the one reading takes (ReadFigure, as
// typed), as views into the text: its sign, its whole rupees (commas and
// leading zeros still in) and the figures after the point. No value for a
// text that is none; empty figures for an empty or blank text. Nothing is
// copied: every box read by a keystroke or a save comes through here.
struct Figures {
    bool negative = false;
    QStringView whole, after;
};

std::optional<Figures> figuresOf(QStringView t)
{
    Figures f;
    if (t.isEmpty())
        return f;
    if (!ReadFigure(t))
        return std::nullopt;
    qsizetype i = 0;
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))
        f.negative = t.at(i++) == QLatin1Char('-');
    const qsizetype point = t.indexOf(QLatin1Char('.'), i);
    f.whole = t.sliced(i, (point < 0 ? t.size() : point) - i);
    if (point >= 0)
        f.after = t.sliced(point + 1);
    return f;
}

bool anyNonZero(QStringView figures)
{
    for (QChar c : figures)
        if (c != QLatin1Char('0') && c != QLatin1Char(','))
            return true;
    return false;
}

// Whether the figures are past kLargest, on the figures as written: a
// double can't tell 1000000000000000.01 from 10^15.
bool pastLargest(const Figures &f)
{
    // The significant whole figures: commas and leading zeros are none.
    qsizetype from = 0;
    while (from < f.whole.size() && (f.whole.at(from) == QLatin1Char('0') || f.whole.at(from) == QLatin1Char(',')))
        ++from;
    int count = 0;
    for (qsizetype i = from; i < f.whole.size(); ++i)
        count += f.whole.at(i) != QLatin1Char(',');
    constexpr int largestFigures = 16;  // 1000000000000000
    if (count != largestFigures)
        return count > largestFigures;
    // Sixteen figures: past unless they are a one and fifteen zeros with
    // nothing but zeros after the point.
    return f.whole.at(from) != QLatin1Char('1') || anyNonZero(f.whole.sliced(from + 1)) || anyNonZero(f.after);
}

// The paise of figures within kLargest, exact: the figures after the
// second past the point round the paisa half away from zero, as the "0.00"
// text of the amount shows it.
Paise paiseOf(const Figures &f)
{
    Paise p = 0;
    for (QChar c : f.whole)
        if (c != QLatin1Char(','))
            p = p * 10 + (c.unicode() - '0');
    for (int k = 0; k < kPaise; ++k)
        p = p * 10 + (k < f.after.size() ? f.after.at(k).unicode() - '0' : 0);
    if (f.after.size() > kPaise && f.after.at(kPaise) >= QLatin1Char('5'))
        ++p;
    return f.negative ? -p : p;
}

}  // namespace

std::optional<double> Read(const QString &text, Sign sign)
{
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return 0.0;  // an empty box is no amount typed: 0
    const std::optional<double> v = ReadFigure(t);
    if (!v)
        return std::nullopt;
    // Past kLargest on the figures as written: only a figure whose double
    // lies next to 10^15 needs its figures counted.
    const double size = std::fabs(*v);
    if (size > kLargest * (1 + 1e-9))
        return std::nullopt;
    if (size >= kLargest * (1 - 1e-9) && pastLargest(*figuresOf(t)))
        return std::nullopt;
    if (sign == Sign::NotNegative && *v < 0)
        return std::nullopt;
    return v;
}

std::optional<Paise> ReadPaise(const QString &text, Sign sign)
{
    const std::optional<Figures> f = figuresOf(QStringView(text).trimmed());
    if (!f || pastLargest(*f))
        return std::nullopt;
    // Below zero is any figure but zero after a minus, as Read takes it.
    if (sign == Sign::NotNegative && f->negative && (anyNonZero(f->whole) || anyNonZero(f->after)))
        return std::nullopt;
    return paiseOf(*f);
}

bool TooLarge(const QString &text)
{
    const std::optional<Figures> f = figuresOf(QStringView(text).trimmed());
    return f && pastLargest(*f);
}

Paise ToPaise(double rupees)
{
    // Past what paise can count (a product of two boxes on its way to a
    // refusal) the figure stops at the end of the range rather than turn
    // round to the other sign.
    const double paise = Round2(rupees) * 100.0;
    if (!(std::fabs(paise) < 9.2e18))
        return std::isnan(paise) ? 0 : paise > 0 ? std::numeric_limits<Paise>::max() : std::numeric_limits<Paise>::min();
    // Past ten thousand crore the fifteen figures Round2 works on hold no
    // paise, and rupees times a hundred is no longer exact: the whole rupees
    // are taken as they stand and the paise from what is left.
    if (std::fabs(rupees) >= 1e13) {
        const double whole = std::trunc(rupees);
        return Paise(whole) * 100 + Paise(std::llround((rupees - whole) * 100.0));
    }
    return Paise(std::llround(paise));
}

namespace {
// The rupees and paise of an amount written from its whole paise, so that a
// figure past what a double holds to the paisa is written as it stands.
QString shownOf(Paise paise, bool plain)
{
    // Written back to front into a buffer, one string made at the end: this
    // writes every amount of every line a voucher stores.
    char buf[32];
    char *end = buf + sizeof buf, *p = end;
    const bool negative = paise < 0;
    quint64 v = negative ? quint64(0) - quint64(paise) : quint64(paise);
    const int after = int(v % 100);
    v /= 100;
    if (!plain || after != 0) {
        if (!plain || after % 10 != 0)
            *--p = char('0' + after % 10);
        *--p = char('0' + after / 10);
        *--p = '.';
    }
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative && paise != 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}
}  // namespace

QString Shown(Paise paise)
{
    return shownOf(paise, false);
}

QString ShownPlain(Paise paise)
{
    return shownOf(paise, true);
}

Paise PaiseOf(const QString &text)
{
    return ReadPaise(text).value_or(0);
}

bool IsAmount(const QString &text, Sign sign)
{
    return Read(text, sign).has_value();
}

double Value(const QString &text)
{
    return Read(text).value_or(0.0);
}

bool MayBecomeAmount(const QString &text, Sign sign)
{
    if (IsAmount(text, sign))
        return true;
    const QString t = text.trimmed();
    if (sign == Sign::NotNegative && t.startsWith(QLatin1Char('-')))
        return false;
    // The beginnings of an amount that are no amount yet: a sign or a point
    // alone, or whole figures whose last group of a grouping is still being
    // typed ("1,5" on the way to "1,50,000", "150," to "150,000").
    if (t == QLatin1String("-") || t == QLatin1String("+") || t == QLatin1String(".") || t == QLatin1String("-.")
        || t == QLatin1String("+."))
        return true;
    if (t.contains(QLatin1Char('.')))
        return false;
    for (const char *more : {"0", "00", "000"})
        if (IsAmount(t + QLatin1String(more), sign))
            return true;
    return false;
}

int Places(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(t.size() - point - 1);
}

QString TooManyPlacesMessage(const QString &field, const QString &text, int places)
{
    return QStringLiteral("%1: \"%2\" has more than %3 figures after the point. Type the amount in rupees and paise, "
                          "such as 1200.50.")
        .arg(field, text.trimmed())
        .arg(places);
}

QString NotAnAmountMessage(const QString &field, const QString &text)
{
    return QStringLiteral("%1: \"%2\" is not an amount. Type it in figures, such as 1200.50.").arg(field, text.trimmed());
}

QString BelowZeroMessage(const QString &field)
{
    return QStringLiteral("%1 can't be less than zero.").arg(field);
}

QString TooLargeMessage(const QString &field, const QString &text)
{
    return QStringLiteral("%1: \"%2\" is larger than an amount the books can hold.").arg(field, text.trimmed());
}

QString NotARateMessage(const QString &field, const QString &text)
{
    return QStringLiteral("%1: \"%2\" is not a rate. Type it in figures, such as 12.5.").arg(field, text.trimmed());
}

QString RateTooManyPlacesMessage(const QString &field, const QString &text, int places)
{
    return QStringLiteral("%1: \"%2\" has more than %3 figures after the point. Type the rate to %3 places at most, "
                          "such as 12.5.")
        .arg(field, text.trimmed())
        .arg(places);
}

QString AboveMostMessage(const QString &field, double most)
{
    return QStringLiteral("%1 can't be more than %2.").arg(field, PlainNumber(most));
}

bool NamesField(const QString &refusal, const QString &field)
{
    if (field.isEmpty() || !refusal.startsWith(field))
        return false;
    const QStringView rest = QStringView(refusal).mid(field.size());
    return rest.startsWith(QLatin1String(": \"")) || rest.startsWith(QLatin1String(" can't be less than zero.")) ||
           rest.startsWith(QLatin1String(" can't be more than "));
}

QString NotACountMessage(const QString &field, const QString &text)
{
    return QStringLiteral("%1: \"%2\" is not a count. Type it in whole figures, such as 12.").arg(field, text.trimmed());
}

QString NotAWholeCountMessage(const QString &field, const QString &text)
{
    return QStringLiteral("%1: \"%2\" is not a whole count. Type it in whole figures, such as 12.").arg(field, text.trimmed());
}

QString AboveBoxMessage(const QString &field, const QString &box, double most)
{
    return QStringLiteral("%1 can't be more than the %2 (%3).").arg(field, box, Shown(ToPaise(most)));
}

Field LineDiscount(const QString &name, const QString &text, const QString &basicName, const QString &basicText)
{
    Field f{name, text, Sign::NotNegative, kPaise};
    if (const std::optional<Paise> basic = ReadPaise(basicText, Sign::NotNegative);
        basic && Places(basicText) <= kPaise) {
        f.most = Rupees(*basic);
        f.mostOf = basicName;
    }
    return f;
}

QString Refusal(std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        if (const std::optional<double> v = Read(f.text, f.sign)) {
            if (f.places >= 0 && Places(f.text) > f.places)
                return f.rate ? RateTooManyPlacesMessage(f.name, f.text, f.places)
                              : TooManyPlacesMessage(f.name, f.text, f.places);
            if (f.count && std::floor(*v) != *v)
                return NotAWholeCountMessage(f.name, f.text);
            // Against another box's amount the paise are compared, exact.
            if (f.mostOf.isEmpty() ? *v > f.most : ReadPaise(f.text).value_or(0) > ToPaise(f.most))
                return f.mostOf.isEmpty() ? AboveMostMessage(f.name, f.most) : AboveBoxMessage(f.name, f.mostOf, f.most);
            continue;
        }
        if (IsAmount(f.text))
            return BelowZeroMessage(f.name);
        if (TooLarge(f.text))
            return TooLargeMessage(f.name, f.text);
        return f.rate ? NotARateMessage(f.name, f.text)
               : f.count ? NotACountMessage(f.name, f.text)
                         : NotAnAmountMessage(f.name, f.text);
    }
    return {};
}

}  // namespace AmountText
