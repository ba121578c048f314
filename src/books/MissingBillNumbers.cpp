/*
 * Finds the whole numbers of a range that no matching voucher bears. The two typed texts go
 * through CheckRange, and the Range it fills goes to MissingSaleBills or MissingReceipts; for sale
 * bills, SaleTypeId turns a sale type's name into the id the search needs. Both searches read the
 * numbers present with one query and leave the comparison to gaps.
 */
#include "books/MissingBillNumbers.h"

#include <set>

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modFormat.h"

namespace MissingBillNumbers {

std::optional<Refusal> CheckRange(const QString &fromText, const QString &toText, Range *range)
{
    // Text without a leading number reads as 0, so the two checks that follow refuse it as blank.
    const double from = Val(fromText), to = Val(toText);
    if (from == 0)
        return Refusal{QStringLiteral("Fill Up From Bill No."), QStringLiteral("Don't Blank From Bill No.")};
    if (to == 0)
        return Refusal{QStringLiteral("Fill Up From To No."), QStringLiteral("Don't Blank From To No.")};
    if (to < from)
        return Refusal{QStringLiteral("Please Enter Min. Value In From Bill No."), QStringLiteral("Enter Min. From Bill No")};
    const qint64 first = RoundToInteger(from), last = RoundToInteger(to);
    // Both ends count: 1 to 1000000 holds exactly 1000000 numbers and passes, 1 to 1000001 is
    // refused.
    if (last - first + 1 > kMaxRange)
        return Refusal{QStringLiteral("A range can hold at most %1 numbers.").arg(kMaxRange),
                       QStringLiteral("Range too large")};
    // Written only once every check has passed, so a refusal leaves the caller's range as it was;
    // null is allowed when only the verdict matters.
    if (range)
        *range = Range{first, last};
    return std::nullopt;
}

QStringList SaleTypes(const Db &db)
{
    QStringList names;
    DayBookSql::Reader r(db, QStringLiteral("SELECT SaleTypeName FROM SaleType ORDER BY SaleTypeName"));
    while (r.next())
        names << r.text(0);
    return names;
}

std::optional<qint64> SaleTypeId(const Db &db, const QString &name)
{
    DayBookSql::Reader r(db, QStringLiteral("SELECT SaleTypeID FROM SaleType WHERE coalesce(SaleTypeName, '') = ? COLLATE NOCASE LIMIT 1"),
                         {name});
    if (!r.next())
        return std::nullopt;
    return r.int64(0);
}

namespace MissingBillNumbersParts {
QList<qint64> gaps(DayBookSql::Reader &present, const Range &range)
{
    std::set<qint64> numbers;
    while (present.next()) {
        // A number with a fraction fills no gap: 12.5 cuts to 12, which differs from 12.5, so 12
        // stays missing unless another voucher bears it.
        const double n = present.number(0);
        if (n == double(qint64(n)))
            numbers.insert(qint64(n));
    }
    QList<qint64> missing;
    for (qint64 n = range.from; n <= range.to; ++n)
        if (!numbers.count(n))
            missing << n;
    return missing;
}
}  // namespace MissingBillNumbersParts

QList<qint64> MissingSaleBills(const Db &db, qint64 saleTypeId, const Range &range)
{
    // A voucher without a sale type counts as type 0, so it fills no gap in the series of any
    // other id.
    DayBookSql::Reader r(db, QStringLiteral("SELECT DISTINCT VchNo FROM Voucher WHERE TransactionType = 'Sale' AND "
                                            "coalesce(SaleTypeID, 0) = ? AND VchNo BETWEEN ? AND ?"),
                         {saleTypeId, range.from, range.to});
    return MissingBillNumbersParts::gaps(r, range);
}

QList<qint64> MissingReceipts(const Db &db, const Range &range)
{
    DayBookSql::Reader r(db, QStringLiteral("SELECT DISTINCT VchNo FROM Voucher WHERE TransactionType = 'Quick Receipt' AND "
                                            "VchNo BETWEEN ? AND ?"),
                         {range.from, range.to});
    return MissingBillNumbersParts::gaps(r, range);
}

}  // namespace MissingBillNumbers
