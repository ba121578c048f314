/*
 * Evaluates a typed expression in one pass by recursive descent, computing values as it reads and
 * building no tree. Each precedence level is a method that calls the next tighter one: additive,
 * modulo, intDivision, multiplicative, unary, power, primary; a parenthesis or function argument
 * starts again at additive. The methods share the text and one read position, which moves forward
 * as tokens are taken. A refusal is thrown as Fail from whatever depth and becomes an empty result
 * in Evaluate, and FormatValue turns a finished number into display text.
 */
#include "app/CalculatorEval.h"

#include <QtCore/QHash>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace CalculatorEval {

namespace {

// Carries no detail because Evaluate turns every refusal into the same empty result.
struct Fail : std::runtime_error {
    Fail() : std::runtime_error("calc") {}
};

// Rounds halves to the even neighbour, as integer operands are rounded.
double roundEven(double v)
{
    // nearbyint follows the current rounding mode, which is half-to-even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return std::nearbyint(v);
}

// Serves one expression: the position is never reset, so a second parse needs a new object.
class Parser {
public:
    explicit Parser(const QString &s) : m_s(s) {}

    double parse()
    {
        const double v = additive();
        skip();
        // Text left over means the grammar stopped early, as at the second point of "1.2.3" or the
        // extra bracket of "2)"; without this check the part read so far would pass as the answer.
        if (m_i != m_s.size())
            throw Fail();
        return v;
    }

private:
    void skip()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }
    // Skips blanks first and moves on only when the character matches, so callers can try one
    // operator after another at the same place.
    bool eat(QChar c)
    {
        skip();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    bool eatWord(const char *w)
    {
        skip();
        const QString word = QString::fromLatin1(w);
        if (m_s.mid(m_i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const int end = m_i + word.size();
        // The word must end here, so "10 Mod3" is not read as Mod followed by 3; "10Mod 3" is
        // accepted and gives 1.
        if (end < m_s.size() && (m_s[end].isLetterOrNumber() || m_s[end] == QLatin1Char('_')))
            return false;
        m_i = end;
        return true;
    }

    // + and - (lowest of the arithmetic operators)
    double additive()
    {
        double v = modulo();
        for (;;) {
            if (eat(QLatin1Char('+')))
                v += modulo();
            else if (eat(QLatin1Char('-')))
                v -= modulo();
            else
                return v;
        }
    }
    // Both operands are rounded before the remainder is taken: 7.5 Mod 2 becomes 8 Mod 2, which is
    // 0. The remainder takes the sign of the left operand, so -7 Mod 3 is -1.
    double modulo()
    {
        double v = intDivision();
        while (eatWord("Mod")) {
            const double d = roundEven(intDivision());
            if (d == 0)
                throw Fail();
            v = std::fmod(roundEven(v), d);
        }
        return v;
    }
    double intDivision()
    {
        double v = multiplicative();
        while (eat(QLatin1Char('\\'))) {
            const double d = roundEven(multiplicative());
            // Tested after rounding, because a divisor such as 0.5 is not zero as typed but rounds
            // to 0.
            if (d == 0)
                throw Fail();
            v = std::trunc(roundEven(v) / d);
        }
        return v;
    }
    double multiplicative()
    {
        double v = unary();
        for (;;) {
            if (eat(QLatin1Char('*'))) {
                v *= unary();
            } else if (eat(QLatin1Char('/'))) {
                const double d = unary();
                if (d == 0)
                    throw Fail();
                v /= d;
            } else {
                return v;
            }
        }
    }
    double unary()
    {
        // Calls itself so that signs can be stacked ("--5" is 5), and reaches power only after the
        // signs, which makes -2^2 equal -4.
        if (eat(QLatin1Char('-')))
            return -unary();
        if (eat(QLatin1Char('+')))
            return unary();
        return power();
    }
    // ^ binds tighter than the sign and groups from the left.
    double power()
    {
        // The loop folds from the left, so 2^3^2 is 8^2 = 64.
        double v = primary();
        while (eat(QLatin1Char('^'))) {
            double e;
            // A sign straight after ^ belongs to that exponent alone: 2^-1 is 0.5, and 2^-2^2 is
            // 0.25^2 = 0.0625. A single sign is taken here; a second one is refused by primary.
            if (eat(QLatin1Char('-')))
                e = -primary();
            else {
                eat(QLatin1Char('+'));
                e = primary();
            }
            v = std::pow(v, e);
            // Checked at every step because an infinity could vanish later: 1/10^400 would
            // otherwise end as a finite 0. It also refuses results that are not real, such as
            // (-8)^0.5.
            if (!std::isfinite(v))
                throw Fail();
        }
        return v;
    }
    // Looks at one character to choose between a bracket, a number and a function name. An operand
    // that is missing, as after the plus in "2+", ends in the refusal at the bottom.
    double primary()
    {
        skip();
        if (eat(QLatin1Char('('))) {
            const double v = additive();
            if (!eat(QLatin1Char(')')))
                throw Fail();
            return v;
        }
        if (m_i < m_s.size() && (m_s[m_i].isDigit() || m_s[m_i] == QLatin1Char('.')))
            return number();
        if (m_i < m_s.size() && m_s[m_i].isLetter())
            return function();
        throw Fail();
    }
    double number()
    {
        const int start = m_i;
        while (m_i < m_s.size() && m_s[m_i].isDigit())
            ++m_i;
        if (m_i < m_s.size() && m_s[m_i] == QLatin1Char('.')) {
            ++m_i;
            while (m_i < m_s.size() && m_s[m_i].isDigit())
                ++m_i;
        }
        // The exponent is taken only when a digit follows the letter and optional sign. For "2e"
        // the position stays before the e, and the leftover letter then makes parse refuse the
        // text.
        if (m_i < m_s.size() && (m_s[m_i] == QLatin1Char('e') || m_s[m_i] == QLatin1Char('E'))) {
            int j = m_i + 1;
            if (j < m_s.size() && (m_s[j] == QLatin1Char('+') || m_s[j] == QLatin1Char('-')))
                ++j;
            if (j < m_s.size() && m_s[j].isDigit()) {
                m_i = j;
                while (m_i < m_s.size() && m_s[m_i].isDigit())
                    ++m_i;
            }
        }
        bool ok = false;
        const double v = m_s.mid(start, m_i - start).toDouble(&ok);
        // Catches text the scan lets through but that is no number, such as a lone point.
        if (!ok)
            throw Fail();
        return v;
    }
    // A name must be followed by a bracket, since there are no named constants. Arguments are full
    // expressions, and their number is checked in call, so "abs()" gets this far and is refused
    // there.
    double function()
    {
        const int start = m_i;
        while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == QLatin1Char('_')))
            ++m_i;
        const QString name = m_s.mid(start, m_i - start).toLower();
        if (!eat(QLatin1Char('(')))
            throw Fail();
        std::vector<double> args;
        if (!eat(QLatin1Char(')'))) {
            do
                args.push_back(additive());
            while (eat(QLatin1Char(',')));
            if (!eat(QLatin1Char(')')))
                throw Fail();
        }
        return call(name, args);
    }
    static double call(const QString &name, const std::vector<double> &a)
    {
        // Fetches the argument of a one-argument function and refuses any other count.
        auto one = [&a] {
            if (a.size() != 1)
                throw Fail();
            return a[0];
        };
        if (name == QLatin1String("abs"))
            return std::fabs(one());
        // int and fix differ below zero: for -2.5, int gives -3 and fix gives -2.
        if (name == QLatin1String("int"))
            return std::floor(one());
        if (name == QLatin1String("fix"))
            return std::trunc(one());
        if (name == QLatin1String("sgn")) {
            const double x = one();
            return x > 0 ? 1 : (x < 0 ? -1 : 0);
        }
        if (name == QLatin1String("sqr")) {
            const double x = one();
            if (x < 0)
                throw Fail();
            return std::sqrt(x);
        }
        if (name == QLatin1String("exp"))
            return std::exp(one());
        if (name == QLatin1String("log")) {
            const double x = one();
            if (x <= 0)
                throw Fail();
            return std::log(x);
        }
        if (name == QLatin1String("sin"))
            return std::sin(one());
        if (name == QLatin1String("cos"))
            return std::cos(one());
        if (name == QLatin1String("tan"))
            return std::tan(one());
        if (name == QLatin1String("atn"))
            return std::atan(one());
        if (name == QLatin1String("cint") || name == QLatin1String("clng"))
            return roundEven(one());
        if (name == QLatin1String("cdbl") || name == QLatin1String("csng"))
            return one();
        if (name == QLatin1String("round")) {
            if (a.empty() || a.size() > 2)
                throw Fail();
            // A fractional number of places is cut, so 2.9 counts as 2.
            const int places = a.size() == 2 ? static_cast<int>(a[1]) : 0;
            if (places < 0 || places > 15)
                throw Fail();
            const double scale = std::pow(10.0, places);
            // Scales, rounds half to even and scales back: round(0.125, 2) goes through 12.5 and
            // 12 to 0.12.
            return roundEven(a[0] * scale) / scale;
        }
        throw Fail();
    }

    QString m_s;
    int m_i = 0;
};

}  // namespace

std::optional<double> Evaluate(const QString &expression)
{
    if (expression.trimmed().isEmpty())
        return std::nullopt;
    try {
        const double v = Parser(expression).parse();
        // Catches overflow outside power, such as exp(1000) or a product too large for a double.
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    } catch (const Fail &) {
        return std::nullopt;
    }
}

QString FormatValue(double value)
{
    // Also covers negative zero, which "-0" evaluates to and which would otherwise show its sign.
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen digits hide binary noise: 0.1+0.2 shows as 0.3.
    QString s = QString::number(value, 'g', 15);
    // Exponent form as the calculator's users know it: 1E+16, 1.5E-07.
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const QChar sign = exp.startsWith(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('+');
        // The sign was noted above, so the digits can be padded alone to at least two and the sign
        // put back in front.
        exp.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        while (exp.size() < 2)
            exp.prepend(QLatin1Char('0'));
        s = mant + QLatin1Char('E') + sign + exp;
    }
    return s;
}

}  // namespace CalculatorEval
