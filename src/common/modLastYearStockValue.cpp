#include "common/modLastYearStockValue.h"

#include <QtSql/QSqlQuery>
#include <cmath>
#include <stdexcept>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/StockDateBound.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"

QString LoadPrevYearValuationPrice(const Db &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemValuationPrice FROM Options"));
    QString method;
    while (q.next())
        method = q.value(0).toString();
    return method;
}

QString LoadPrevYearValuationPrice()
{
    return LoadPrevYearValuationPrice(gPrevYearDb);
}

namespace {

double lastYearDivide(double a, double b)
{
    if (b == 0)
        throw std::runtime_error("Division by zero");
    return a / b;
}

}  // namespace

QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method, const Db &db,
                              const StockDateBound &bound)
{
    try {
        const double idValue = Val(batchId.toString());
        const qint64 id = idValue == std::floor(idValue) ? static_cast<qint64>(idValue) : -1;
        // The valuation engine's figures, every sum taken over the bound's lines.
        if (method == QLatin1String("Net Rate (Purchase)") || method == QLatin1String("Average Purchase Price")
            || method == QLatin1String("Average") || method == QLatin1String("PurchasePrice")
            || method == QLatin1String("SalePrice") || method == QLatin1String("MRP"))
            return ValueBatchFigures(ReadBatchStockFigures(db, id, bound, bound), method);
        if (method != QLatin1String("Opening + Net + Purchase Price")
            && method != QLatin1String("Opening + Average + SelfVal"))
            return QString();
        const BatchStockFigures b = ReadBatchStockFigures(db, id, bound, bound);
        const double units = b.factor * b.opStockQty;  // opening quantity in stock units
        double q = 0, r = 0;
        // These two round the opening rate, where the engine keeps it whole.
        if (method == QLatin1String("Opening + Net + Purchase Price")) {
            q = b.opStock + b.movesAll;
            if (b.opStock != 0 && b.opValue != 0)
                r = Round2(b.opValue / b.opStock);
            else
                r = b.purchaseTaxable == 0 ? b.purchasePrice
                                           : Round2(lastYearDivide(b.purchaseTaxable, b.purchaseQtyInPosition));
        } else {
            if (!b.found)
                throw std::runtime_error("No current record");
            q = units + b.movesMain;
            if (b.opStockQty != 0 && b.opValue != 0)
                r = Round2(lastYearDivide(b.opValue, units));
            else
                r = b.returnsQty == 0 ? Round2(b.purchasePrice) : Round2(b.returnsTaxable / b.returnsQty);
        }
        return Format2(q * r);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return QString();
    }
}

QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method, const Db &prevYearDb)
{
    return GetPrevYearBatchValue(batchId, method, prevYearDb, StockDateBound::None());
}

QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method)
{
    return GetPrevYearBatchValue(batchId, method, gPrevYearDb, StockDateBound::None());
}
