#include "common/AmountText.h"

#include "common/modFormat.h"

#include <cmath>
#include <limits>


namespace AmountText {

std::optional<double> Read(const QString &text, Sign sign)
{
    const std::optional<double> v = ReadFigure(text);
    if (v && std::fabs(*v) > kLargest)
        return std::nullopt;
    if (!v) {
        for (QChar c : text)
            if (!c.isSpace())
                return std::nullopt;
        return 0.0;  // an empty box is no amount typed: 0
    }
    if (sign == Sign::NotNegative && *v < 0)
        return std::nullopt;
    return v;
}

Paise ToPaise(double rupees)
{
    // Past what paise can count (a product of two boxes on its way to a
    // refusal) the figure stops at the end of the range rather than turn
    // round to the other sign.
    const double paise = Round2(rupees) * 100.0;
    if (!(std::fabs(paise) < 9.2e18))
        return std::isnan(paise) ? 0 : paise > 0 ? std::numeric_limits<Paise>::max() : std::numeric_limits<Paise>::min();
    return Paise(std::llround(paise));
}

QString Shown(Paise paise)
{
    return Format2(Rupees(paise));
}

QString ShownPlain(Paise paise)
{
    return PlainNumber(Rupees(paise));
}

Paise PaiseOf(const QString &text)
{
    return ToPaise(Val(text));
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

QString PlacesNotTakenMessage(const QString &field, const QString &refused, const QString &kept, int places)
{
    const QString stays = kept.trimmed().isEmpty() ? QStringLiteral("The box stays empty.")
                                                   : QStringLiteral("The box keeps %1.").arg(kept.trimmed());
    return QStringLiteral("%1: \"%2\" is not taken: an amount has at most %3 figures after the point. %4")
        .arg(field, refused.trimmed())
        .arg(places)
        .arg(stays);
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

QString Refusal(std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        if (IsAmount(f.text, f.sign)) {
            if (f.places >= 0 && Places(f.text) > f.places)
                return TooManyPlacesMessage(f.name, f.text, f.places);
            continue;
        }
        if (IsAmount(f.text))
            return BelowZeroMessage(f.name);
        if (const std::optional<double> v = ReadFigure(f.text); v && std::fabs(*v) > kLargest)
            return TooLargeMessage(f.name, f.text);
        return NotAnAmountMessage(f.name, f.text);
    }
    return {};
}

}  // namespace AmountText
