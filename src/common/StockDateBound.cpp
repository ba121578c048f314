#include "common/StockDateBound.h"

#include "common/Db.h"

StockDateBound StockDateBound::ForMode(const QDate &date, const QString &mode)
{
    return mode == QLatin1String("from") ? Before(date) : OnOrBefore(date);
}

QString StockDateBound::sqlCondition(const QString &column, QVariantList *params) const
{
    if (!isBounded())
        return QString();
    // "On or before a day" is "before the next day", so a stored value that
    // carries a time still counts by its day.
    *params << DbValue::toIsoDate(beforeDay ? date : date.addDays(1));
    return QStringLiteral(" AND %1 < ?").arg(column);
}
