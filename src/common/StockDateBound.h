#pragma once
// Which stock movements count when a batch is valued at a date. The mode
// "from" asks for the stock at the start of the day: the movements dated
// before it. Any other mode asks for the stock at the end of the day: the
// movements dated on or before it. A bound without a date counts every
// movement. Every valuation of a batch at a date takes its lines (quantities
// and purchase rates alike) by this one rule.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariantList>

struct StockDateBound {
    QDate date;              // invalid: every movement counts
    bool beforeDay = false;  // true: before the date; false: on or before it

    static StockDateBound None() { return {}; }
    static StockDateBound OnOrBefore(const QDate &day) { return {day, false}; }
    static StockDateBound Before(const QDate &day) { return {day, true}; }
    // The bound of a valuation's date and mode text ("from" exactly, or any other).
    static StockDateBound ForMode(const QDate &date, const QString &mode);

    bool isBounded() const { return date.isValid(); }
    // " AND <column> < ?" for a stored (ISO text) date column, its parameter
    // appended to params; empty text when unbounded. An undated line never
    // counts under a bound.
    QString sqlCondition(const QString &column, QVariantList *params) const;
};
