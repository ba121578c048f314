#include "common/modAmountInWords.h"

#include <algorithm>
#include <cmath>

#include "common/modFormat.h"

namespace {

int digitAt(const QString &s, int i)
{
    if (i < 0 || i >= s.size())
        return -1;
    const QChar c = s[i];
    return c.isDigit() ? c.digitValue() : -1;
}

// A whole number's words by three-digit groups taken from the right.
QString numberInWords(const QString &digits)
{
    static const char *const groupWords[] = {"", " Thousand ", " Million ", " Billion ", " Trillion "};
    QString words;
    int end = digits.size();
    int k = 0;
    while (end > 0 && k < 5) {
        const int start = std::max(0, end - 3);
        const QString group = HundredsInWords(digits.mid(start, end - start));
        if (!group.isEmpty())
            words = group + QString::fromLatin1(groupWords[k]) + words;
        end = start;
        ++k;
    }
    return words;
}

// A whole number on the Indian scale: the crore text (" One Crore " or the
// count's words and " Crores "), the lakh text (" One Lakh " or the words and
// " Lakhs ") and the words of the rest below one lakh, unchanged. A count of
// a lakh crores and more is itself spelled on the Indian scale, so 10^12
// reads " One Lakh  Crores ".
struct IndianWords {
    QString crore, lakh, rest;
    QString joined() const { return crore + lakh + rest; }
};

IndianWords indianWords(qint64 whole)
{
    const qint64 crores = whole / 10000000;
    const qint64 lakhs = (whole % 10000000) / 100000;
    const qint64 rest = whole % 100000;
    IndianWords w;
    if (crores) {
        const QString count =
            crores < 100000 ? numberInWords(QString::number(crores)) : indianWords(crores).joined();
        w.crore = count == QLatin1String("One") ? QStringLiteral(" One Crore ") : count + QStringLiteral(" Crores ");
    }
    if (lakhs) {
        const QString count = numberInWords(QString::number(lakhs));
        w.lakh = count == QLatin1String("One") ? QStringLiteral(" One Lakh ") : count + QStringLiteral(" Lakhs ");
    }
    if (rest)
        w.rest = numberInWords(QString::number(rest));
    return w;
}

}  // namespace

QString DigitInWords(const QString &digit)
{
    static const char *const units[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    bool ok = false;
    const int v = digit.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 9)
        return QString();
    return QString::fromLatin1(units[v - 1]);
}

QString TensInWords(const QString &twoDigits)
{
    static const char *const teens[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                        "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    static const char *const tens[] = {"Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ",
                                       "Seventy ", "Eighty ", "Ninety "};
    const int first = digitAt(twoDigits, 0);
    const int second = digitAt(twoDigits, 1);
    if (first == 1)
        return second >= 0 ? QString::fromLatin1(teens[second]) : QString();
    QString out;
    if (first >= 2)
        out = QString::fromLatin1(tens[first - 2]);
    return out + DigitInWords(twoDigits.mid(1, 1));
}

QString HundredsInWords(const QString &digits)
{
    bool ok = false;
    const int v = digits.toInt(&ok);
    if (!ok || v == 0)
        return QString();
    const QString three = digits.rightJustified(3, QLatin1Char('0'));
    QString out;
    if (three[0] != QLatin1Char('0'))
        out = DigitInWords(three.mid(0, 1)) + QStringLiteral(" Hundred ");
    if (three[1] != QLatin1Char('0'))
        out += TensInWords(three.mid(1, 2));
    else
        out += DigitInWords(three.mid(2, 1));
    return out;
}

QString AmountInWords(double amount)
{
    if (!std::isfinite(amount))
        amount = 0;
    if (amount < 0 && Round2(amount) != 0)
        return QStringLiteral("Minus ") + AmountInWords(-amount);
    amount = std::fabs(amount);

    // The plain decimal text; amounts that would need an exponent are read as
    // whole rupees (very large) or as nothing (below a hundredth of a paisa).
    QString text = PlainNumber(amount);
    if (text.contains(QLatin1Char('E')))
        text = amount >= 1 ? FormatFixed(amount, 0, RoundMode::HalfEven) : QStringLiteral("0");
    QString intPart = text;
    QString paiseWords;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        intPart = text.left(point);
        paiseWords = TensInWords(text.mid(point + 1, 2).leftJustified(2, QLatin1Char('0')));
    }

    // Crores, lakhs and the rest below one lakh, for every size of amount (a
    // 64-bit split, so large amounts stay on the Indian scale).
    const IndianWords words = indianWords(intPart.toLongLong());
    const QString &croreText = words.crore, &lakhText = words.lakh;
    QString restText, paiseText;
    // "Zero" only stands for an amount below one rupee, never after crores or lakhs.
    if (words.rest.isEmpty())
        restText = (croreText.isEmpty() && lakhText.isEmpty()) ? QStringLiteral("Zero ") : QString();
    else if (words.rest == QLatin1String("One"))
        restText = QStringLiteral("One ");
    else
        restText = words.rest;
    if (paiseWords.isEmpty())
        paiseText = QStringLiteral(" Only ");
    else if (paiseWords == QLatin1String("One"))
        paiseText = QStringLiteral(" & One Paisa Only ");
    else
        paiseText = QStringLiteral(" & ") + paiseWords + QStringLiteral(" Paise Only ");
    return croreText + lakhText + restText + paiseText;
}

QString AmountInWords(const QString &amountText)
{
    return AmountInWords(Val(amountText));
}
