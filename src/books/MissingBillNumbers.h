#pragma once
// Gaps in a numbering series: the numbers of a range that no voucher of a
// kind (and, for sale bills, of one sale type) bears. The numbers present
// are read with one query; the range is walked in memory. Ranges are 64-bit
// and limited to kMaxRange numbers, so a slip of the finger cannot make a
// list of billions.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace MissingBillNumbers {

constexpr qint64 kMaxRange = 1000000;

// The check of the two boxes; empty when the range can be searched, else the
// message and title to show.
struct Refusal {
    QString text, title;
};
struct Range {
    qint64 from = 0, to = 0;  // rounded, halves to even
};
// Reads the boxes' leading numbers; a refusal for 0 values, a reversed
// range or one longer than kMaxRange.
std::optional<Refusal> CheckRange(const QString &fromText, const QString &toText, Range *range);

// The sale types by name. Throws DbError.
QStringList SaleTypes(const Db &db);
// The id of the sale type of that whole name (any letter case); no value
// when there is none. Throws DbError.
std::optional<qint64> SaleTypeId(const Db &db, const QString &name);

// Numbers of the range without a "Sale" voucher of the sale type. Throws DbError.
QList<qint64> MissingSaleBills(const Db &db, qint64 saleTypeId, const Range &range);
// Numbers of the range without a "Quick Receipt". Throws DbError.
QList<qint64> MissingReceipts(const Db &db, const Range &range);

}  // namespace MissingBillNumbers
