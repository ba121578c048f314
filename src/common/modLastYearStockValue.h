#pragma once
// The closing value of one batch in the previous year's company file, by the
// valuation method of that year, so that the opening stock editor can carry
// last year's closing stock into this year.

#include <QtCore/QString>
#include <QtCore/QVariant>

class Db;
struct StockDateBound;

// The valuation method stored in the previous year's Options (the last row
// read). The current year's method in gItemValuationPrice is left alone:
// the caller passes this method to GetPrevYearBatchValue. Empty text when
// the table has no row. Throws DbError when the file can't be read.
QString LoadPrevYearValuationPrice(const Db &prevYearDb);
// Uses the open previous year's file, gPrevYearDb.
QString LoadPrevYearValuationPrice();

// The batch's closing value by the method, as text with two decimals
// ("1250.00", "-37.50"), or empty text for a method not valued here. Only
// the lines the date bound lets through count, in the quantity and in the
// purchase rates alike. A failure (no file, no batch under a method that
// needs one, a division by zero) shows the error box and gives empty text.
QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method, const Db &prevYearDb,
                              const StockDateBound &bound);
// Over every line of the previous year's file (the opening stock editor's
// take-over of last year's closing stock).
QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method, const Db &prevYearDb);
QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method);
