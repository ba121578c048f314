/*
 * Reads, checks and interprets GSTIN texts. One list of blanks serves both the C++ trimming and
 * the SQL expression, so a party counts as registered by the same rule in code and in a query. The
 * full check runs from the pattern through the state number to the check character. Proposing a
 * state trims the text first, while the full check takes it exactly as given.
 */
#include "common/Gstin.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <utility>

namespace Gstin {

namespace {

// The characters a GSTIN box may hold that show nothing: Unicode's white
// space, as QChar::isSpace() reads it, and the invisible format characters
// a paste or an imported cell brings along (the soft hyphen, the byte-order
// mark, the zero-width space, joiners and direction marks, the word joiner
// and the invisible operators).
const QList<char16_t> &Blanks()
{
    static const QList<char16_t> blanks = [] {
        QList<char16_t> b{9,    10,   11,   12,   13,   32,   133,  160,  5760, 8192, 8193, 8194, 8195,
                          8196, 8197, 8198, 8199, 8200, 8201, 8202, 8232, 8233, 8239, 8287, 12288};
        for (char16_t u : {0x00AD, 0x061C, 0x180E, 0xFEFF})
            b << u;
        for (auto [from, to] : {std::pair{0x200B, 0x200F}, std::pair{0x202A, 0x202E}, std::pair{0x2060, 0x2064},
                                std::pair{0x2066, 0x206F}})
            for (int u = from; u <= to; ++u)
                b << char16_t(u);
        return b;
    }();
    return blanks;
}

bool blank(QChar c)
{
    return Blanks().contains(c.unicode());
}

}  // namespace

QString Of(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

bool Registered(const QString &text)
{
    return !Of(text).isEmpty();
}

// Gives trim(coalesce(column, ''), char(9, 10, ...)), so NULL and a text of blanks both become ''.
QString OfSql(const QString &column)
{
    // The same characters as a constant text, built once per statement.
    static const QString blanks = [] {
        QStringList codes;
        for (char16_t u : Blanks())
            codes << QString::number(int(u));
        return QStringLiteral("char(%1)").arg(codes.join(QStringLiteral(", ")));
    }();
    return QStringLiteral("trim(coalesce(%1, ''), %2)").arg(column, blanks);
}

QString RegisteredSql(const QString &column)
{
    return QStringLiteral("(%1 <> '')").arg(OfSql(column));
}

// A null QChar stands for no result: fewer than 14 characters, or one outside 0-9 and A-Z, small
// letters included.
QChar CheckCharacter(const QString &first14)
{
    static const QString kChars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (first14.size() < 14)
        return {};
    int sum = 0;
    for (int i = 0; i < 14; ++i) {
        const int v = int(kChars.indexOf(first14.at(i)));
        if (v < 0)
            return {};
        const int product = v * (i % 2 == 0 ? 1 : 2);
        // Adds the two base-36 digits of the product: 'Z' in the fourteenth place is 35 * 2 = 70,
        // which adds 1 + 34 = 35.
        sum += product / 36 + product % 36;
    }
    // A sum of 159 leaves 15, and 36 - 15 = 21 picks 'L'. The outer remainder turns 36 into 0 when
    // the sum divides evenly.
    return kChars.at((36 - sum % 36) % 36);
}

bool CheckCharacterFits(const QString &gstin)
{
    if (gstin.size() != 15)
        return false;
    const QChar check = CheckCharacter(gstin.left(14));
    return !check.isNull() && check == gstin.at(14);
}

bool WellFormed(const QString &gstin)
{
    // "$" also matches before a final newline; the length test in CheckCharacterFits turns such a
    // text away.
    static const QRegularExpression form(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][0-9A-Z]Z[0-9A-Z]$"));
    if (!form.match(gstin).hasMatch())
        return false;
    const int state = gstin.left(2).toInt();
    if (state < 1 || (state > 38 && state != 97 && state != 99))
        return false;
    return CheckCharacterFits(gstin);
}

QString StateCodeOf(const QString &gstin)
{
    const QString lead = Of(gstin).left(2);
    // isDigit() also takes the digits of other scripts, so the code is held to ASCII as well.
    if (lead.size() == 2 && lead.at(0).isDigit() && lead.at(1).isDigit() && lead.at(0).unicode() < 128 &&
        lead.at(1).unicode() < 128)
        return lead;
    return QString();
}

std::optional<State> ProposedState(const QString &gstin, const std::function<QString(const QString &code)> &nameOf)
{
    const QString code = StateCodeOf(gstin);
    // Calling an empty std::function would throw, so a missing nameOf gives no value.
    if (code.isEmpty() || !nameOf)
        return std::nullopt;
    const QString name = nameOf(code);
    if (name.isEmpty())
        return std::nullopt;
    return State{name, code};
}

}  // namespace Gstin
