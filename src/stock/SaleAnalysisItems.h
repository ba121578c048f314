#pragma once
// Item sales of a period: the item-wise sale (quantity and BasicAmount sold
// of each item, narrowed by the beginning of the item's and its group's
// names) and the date against item grid (the quantity of each item sold on
// each day on which a sale voucher was made). A sale line is an Inventory
// line of the kind "Sale". Each is one grouped query over the lines of the
// period (plus the sale days); functions throw DbError.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "printing/ReportPrintPipeline.h"

class Db;

namespace SaleAnalysis {

// ---- Item-wise sale ----

struct ItemSaleRequest {
    QDate from, to;  // both included
    // Literal beginnings of ItemName and ItemGroupName, any letter case;
    // empty text adds no condition.
    QString itemPrefix, groupPrefix;
};

struct ItemSaleRow {
    QString itemId, name, group;
    QString qty;    // plain: 2.5, 3; "0" with no quantity
    QString unit;
    QString value;  // "0.00"
};

// The items with sale lines in the period, in name order.
QList<ItemSaleRow> ItemWiseSale(const Db &db, const ItemSaleRequest &r);

// "Total Qty" (plain) and "Total Amount" ("0.00"); "0" each for no rows.
struct ItemSaleTotals {
    QString qty = QStringLiteral("0"), value = QStringLiteral("0");
};
ItemSaleTotals ItemWiseSaleTotals(const QList<ItemSaleRow> &rows);

inline const QString kItemSaleHeading = QStringLiteral("ITEM WISE SALE ");
// "From Date : dd-MM-yyyy To : dd-MM-yyyy".
QString ItemSalePeriodText(const QDate &from, const QDate &to);
// One staging row per list row: t1 name, t2 group, t3 unit, N2 quantity, N3
// value, N1 the list position. The rows are written grouped by item group
// (list order within a group): the plain print reads them in N1 order, the
// grouped one as written, so both prints stage the same rows.
QList<ReportPrintPipeline::StageRow> ItemSalePrintRows(const QList<ItemSaleRow> &rows);
void StageItemSalePrint(const Db &catalog, const Db &company, const QList<ItemSaleRow> &rows, const QDate &from,
                        const QDate &to);

// ---- Date against item ----

struct DateItemRow {
    qint64 itemId = 0;
    QString name;
    QStringList cells;  // one per date: the plain sum, empty without a line
    QString total;      // the cells' sum, "0" when they are all empty
};

struct DateItemGrid {
    QList<QDate> dates;  // days with a sale voucher, ascending
    QList<DateItemRow> rows;  // items with sale lines in the period, in name order
};

// With altQty the cells sum AltQty, else Qty.
DateItemGrid DateWiseItemSale(const Db &db, const QDate &from, const QDate &to, bool altQty);
// The caption of a date column: "dd-MM".
QString DateColumnCaption(const QDate &date);

}  // namespace SaleAnalysis
