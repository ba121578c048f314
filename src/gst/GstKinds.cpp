/*
 * Turns a menu's kind list into names, and names into an IN test with bound values. Parse scans
 * the text once, character by character; ParseQuoted lets only wholly quoted lists through to it;
 * InFilter writes nothing but question marks and the column name into the SQL. The two preset
 * lists are built on first use and live until the program ends, so their references stay valid.
 */
#include "gst/GstKinds.h"

#include <QtCore/QRegularExpression>

namespace GstKinds {

const QStringList &OutwardKinds()
{
    static const QStringList kinds{QStringLiteral("Sale"), QStringLiteral("Sale Return"), QStringLiteral("Credit Note"),
                                   QStringLiteral("Credit.Note"), QStringLiteral("CREDIT-NOTE")};
    return kinds;
}

const QStringList &InwardKinds()
{
    static const QStringList kinds = Parse(kPurchaseList);
    return kinds;
}

QStringList Parse(const QString &list)
{
    QStringList kinds;
    QString item;
    bool quoted = false;        // inside '...'
    qsizetype quotedEnd = -1;   // the item's length when its quotes closed
    // Example: 'Sale' x closes its quotes at length 4 and collects "Sale x"; the first 4
    // characters stay and the trimmed rest is joined on, giving "Salex".
    auto finish = [&] {
        // An unquoted item and what follows a closing quote are trimmed; the
        // quoted text stays as written.
        const QString name = quotedEnd < 0 ? item.trimmed() : item.left(quotedEnd) + item.mid(quotedEnd).trimmed();
        if (!name.isEmpty())
            kinds.append(name);
        item.clear();
        quotedEnd = -1;
    };
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (quoted) {
            if (c == QLatin1Char('\'')) {
                // The first quote of a pair is kept and the second skipped, or it would be read as
                // the closing one.
                if (i + 1 < list.size() && list.at(i + 1) == QLatin1Char('\'')) {
                    item.append(c);
                    ++i;
                } else {
                    quoted = false;
                    quotedEnd = item.size();
                }
            } else {
                // Commas inside quotes land here too, so they do not split the item.
                item.append(c);
            }
        } else if (c == QLatin1Char('\'') && quotedEnd < 0 && item.trimmed().isEmpty()) {
            // Drops blanks collected before the opening quote, since quoted text is not trimmed
            // later.
            item.clear();
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            finish();
        } else {
            item.append(c);
        }
    }
    // The last item has no comma behind it. For an empty list this adds nothing.
    finish();
    return kinds;
}

QStringList ParseQuoted(const QString &list)
{
    // "'Sale',Purchase" and "'Sale'," both fail the pattern and give no names.
    static const QRegularExpression whole(
        QStringLiteral("^\\s*'(?:[^']|'')*'\\s*(?:,\\s*'(?:[^']|'')*'\\s*)*$"));
    return whole.match(list).hasMatch() ? Parse(list) : QStringList();
}

QString InFilter(const QString &column, const QStringList &kinds, QVariantList &params)
{
    if (kinds.isEmpty())
        return QStringLiteral("0 = 1");
    QStringList marks;
    marks.reserve(kinds.size());
    for (const QString &k : kinds) {
        marks.append(QStringLiteral("?"));
        // Values are appended behind those already in params, so the caller must place the
        // returned text after the marks of those earlier values.
        params.append(k);
    }
    return column + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString InFilter(const QString &column, const QString &list, QVariantList &params)
{
    return InFilter(column, Parse(list), params);
}

}  // namespace GstKinds
