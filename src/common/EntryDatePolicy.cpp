/*
 * Works out an entry screen's proposed date from the Options rows, the vouchers and the picker's
 * bounds. ProposedDate turns each setting into a candidate, through LatestVoucherDate where
 * vouchers count, and keeps it only if it lies within the bounds. Database failures caught here
 * end as a missing value, so a caller can't tell them from empty books.
 */
#include "common/EntryDatePolicy.h"

#include "common/Db.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

namespace EntryDatePolicy {

namespace {

// Both bounds are inclusive, and an invalid bound limits nothing. An invalid d is refused even
// without bounds.
bool entryDatePolicyInside(const QDate &d, const QDate &minDate, const QDate &maxDate)
{
    return d.isValid() && (!minDate.isValid() || d >= minDate) && (!maxDate.isValid() || d <= maxDate);
}

}  // namespace

std::optional<std::pair<QDate, QDate>> YearBounds(const Db &db)
{
    std::optional<std::pair<QDate, QDate>> bounds;
    try {
        QSqlQuery q = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
        while (q.next()) {
            const QDate s = DbValue::fromStoredDate(q.value(0)), e = DbValue::fromStoredDate(q.value(1));
            // A later complete row replaces the pair; an incomplete one leaves it standing.
            if (s.isValid() && e.isValid())
                bounds = std::make_pair(s, e);
        }
    } catch (const DbError &) {
    }
    return bounds;
}

std::optional<QDate> LatestVoucherDate(const Db &db, const QString &kind)
{
    try {
        // max() over no vouchers still gives one row, holding NULL, so the date's validity decides
        // whether one was found.
        const QVariant v = kind.isEmpty()
                               ? db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher"))
                               : db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher WHERE TransactionType = ?"),
                                           {kind});
        const QDate d = DbValue::fromStoredDate(v);
        if (d.isValid())
            return d;
    } catch (const DbError &) {
    }
    return std::nullopt;
}

std::optional<QDate> ProposedDate(const Db &db, const QString &kind, const QDate &minDate, const QDate &maxDate,
                                  const QDate &today)
{
    return ProposedDate(db, kind, minDate, maxDate, today, QDate());
}

std::optional<QDate> ProposedDate(const Db &db, const QString &kind, const QDate &minDate, const QDate &maxDate,
                                  const QDate &today, const QDate &noVoucherFallback)
{
    QStringList settings;
    try {
        QSqlQuery q = db.query(QStringLiteral("SELECT OT15 FROM Options ORDER BY rowid"));
        while (q.next())
            settings << q.value(0).toString();
    } catch (const DbError &) {
        return std::nullopt;
    }
    std::optional<QDate> picked;
    for (const QString &s : settings) {
        std::optional<QDate> d;
        // May itself be invalid when neither a fallback nor a lower bound is given; the check
        // below then drops it.
        const QDate none = noVoucherFallback.isValid() ? noVoucherFallback : minDate;
        if (s == QLatin1String("Show Max Date")) {
            d = LatestVoucherDate(db);
            if (!d && noVoucherFallback.isValid())
                d = noVoucherFallback;
        } else if (s == QLatin1String("Show Last Voucher Date")) {
            // An empty kind goes straight to the fallback, because LatestVoucherDate would read it
            // as all vouchers. A failed lookup ends in the fallback too.
            d = kind.isEmpty() ? none : LatestVoucherDate(db, kind).value_or(none);
        } else if (s == QLatin1String("Show Current Date")) {
            d = today;
        }
        // The last acceptable candidate wins. With "Show Current Date" followed by "Show Max
        // Date", today stands if the latest voucher lies outside the year.
        if (d && entryDatePolicyInside(*d, minDate, maxDate))
            picked = d;
    }
    return picked;
}

QString WithCurrentMonth(const QString &typed, const QDate &today)
{
    QString t = typed;
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    static const QRegularExpression day(QStringLiteral("^\\d{1,2}$"));
    // Only the digit count is checked, not the day's range. In March "5" becomes "5-03", while
    // "5.3" becomes "5-3" and gets no month.
    if (day.match(t).hasMatch())
        t += QStringLiteral("-%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    return t;
}

}  // namespace EntryDatePolicy
