#include "common/AmountText.h"

#include "common/modFormat.h"

namespace AmountText {

std::optional<double> Read(const QString &text, Sign sign)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    double v = 0;
    if (!TryParseNumber(text, &v))
        return std::nullopt;
    // An exponent reads as a number but is never typed as an amount.
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    if (sign == Sign::NotNegative && v < 0)
        return std::nullopt;
    return v;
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
    if (sign == Sign::NotNegative)
        return t == QLatin1String(".") || t == QLatin1String("+") || t == QLatin1String("+.");
    return t == QLatin1String("-") || t == QLatin1String("+") || t == QLatin1String(".") || t == QLatin1String("-.")
           || t == QLatin1String("+.");
}

QString NotAnAmountMessage(const QString &field, const QString &text)
{
    return QStringLiteral("%1: \"%2\" is not an amount. Type it in figures, such as 1200.50.").arg(field, text.trimmed());
}

QString BelowZeroMessage(const QString &field)
{
    return QStringLiteral("%1 can't be less than zero.").arg(field);
}

}  // namespace AmountText
