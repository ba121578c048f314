#include "common/modLastYearStockValue.h"

#include <QtSql/QSqlQuery>
#include <cmath>
#include <stdexcept>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/StockDateBound.h"
#include "common/globals.h"
#include "common/modFormat.h"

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

double lastYearNum(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

double lastYearDivide(double a, double b)
{
    if (b == 0)
        throw std::runtime_error("Division by zero");
    return a / b;
}

struct BatchRow {
    bool found = false;
    double opStock = 0, opStockQty = 0, factor = 0, opValue = 0, purchase = 0, sale = 0, mrp = 0;
    double movesAll = 0, movesMain = 0;
};

BatchRow readBatch(const Db &db, qint64 id, const StockDateBound &bound)
{
    BatchRow b;
    QVariantList params{id};
    const QString allLines = bound.sqlCondition(QStringLiteral("EntryDate"), &params);
    params << id;
    const QString mainLines = bound.sqlCondition(QStringLiteral("EntryDate"), &params);
    params << id;
    QSqlQuery q = db.query(QStringLiteral(
                               "SELECT OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, SalePrice, MRP, "
                               "(SELECT coalesce(sum(RDFRate),0) FROM Inventory WHERE BatchID = ?%1), "
                               "(SELECT coalesce(sum(RDFRate),0) FROM Inventory WHERE BatchID = ? AND "
                               "(SupplierID IS NULL OR SupplierID = 0 OR SupplierID = '')%2) "
                               "FROM Batch WHERE BatchID = ?")
                               .arg(allLines, mainLines),
                           params);
    if (q.next()) {
        b.found = true;
        b.opStock = lastYearNum(q.value(0));
        b.opStockQty = lastYearNum(q.value(1));
        b.factor = lastYearNum(q.value(2));
        b.opValue = lastYearNum(q.value(3));
        b.purchase = lastYearNum(q.value(4));
        b.sale = lastYearNum(q.value(5));
        b.mrp = lastYearNum(q.value(6));
        b.movesAll = lastYearNum(q.value(7));
        b.movesMain = lastYearNum(q.value(8));
    }
    return b;
}

// Sums of two columns over the batch's lines of the given kinds.
std::pair<double, double> kindSums(const Db &db, qint64 id, const StockDateBound &bound, const QString &valueCol,
                                   const QString &qtyCol, const QStringList &kinds)
{
    QString marks;
    QVariantList params{id};
    for (const QString &k : kinds) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        params << k;
    }
    const QString dated = bound.sqlCondition(QStringLiteral("EntryDate"), &params);
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(sum(%1),0), coalesce(sum(%2),0) FROM Inventory "
                                          "WHERE BatchID = ? AND TransactionType IN (%3)%4")
                               .arg(valueCol, qtyCol, marks, dated),
                           params);
    q.next();
    return {lastYearNum(q.value(0)), lastYearNum(q.value(1))};
}

}  // namespace

QString GetPrevYearBatchValue(const QVariant &batchId, const QString &method, const Db &db,
                              const StockDateBound &bound)
{
    try {
        const double idValue = Val(batchId.toString());
        const qint64 id = idValue == std::floor(idValue) ? static_cast<qint64>(idValue) : -1;
        const BatchRow b = readBatch(db, id, bound);
        const double units = b.factor * b.opStockQty;  // opening quantity in stock units
        double q = 0, r = 0;
        if (method == QLatin1String("Opening + Net + Purchase Price")) {
            q = b.opStock + b.movesAll;
            if (b.opStock != 0 && b.opValue != 0) {
                r = Round2(b.opValue / b.opStock);
            } else {
                const auto [a, qty] = kindSums(db, id, bound, QStringLiteral("TaxableAmt"), QStringLiteral("MarketFeesRate"),
                                               {QStringLiteral("Purchase")});
                r = a == 0 ? b.purchase : Round2(lastYearDivide(a, qty));
            }
        } else if (method == QLatin1String("Net Rate (Purchase)")) {
            // The rate rests on the purchase lines' sub-totals over the
            // purchased quantity; without purchases, on the opening value
            // over the opening quantity in stock units.
            q = units + b.movesAll;
            const auto [s, qty] = kindSums(db, id, bound, QStringLiteral("SubTotal"), QStringLiteral("MarketFeesRate"),
                                           {QStringLiteral("Purchase")});
            if (s == 0)
                r = (b.opValue != 0 && units != 0) ? Round2(b.opValue / units) : 0;
            else
                r = qty != 0 ? Round2(s / qty) : 0;
        } else if (method == QLatin1String("Opening + Average + SelfVal")) {
            if (!b.found)
                throw std::runtime_error("No current record");
            q = units + b.movesMain;
            if (b.opStockQty != 0 && b.opValue != 0) {
                r = Round2(lastYearDivide(b.opValue, units));
            } else {
                const auto [a, qty] =
                    kindSums(db, id, bound, QStringLiteral("TaxableAmt"), QStringLiteral("RDFRate"),
                             {QStringLiteral("Purchase"), QStringLiteral("Sale Return"), QStringLiteral("Credit Note")});
                r = qty == 0 ? Round2(b.purchase) : Round2(a / qty);
            }
        } else if (method == QLatin1String("Average Purchase Price") || method == QLatin1String("Average")) {
            q = units + b.movesAll;
            const auto [a, qty] = kindSums(db, id, bound, QStringLiteral("MarketFeesAmt"), QStringLiteral("MarketFeesRate"),
                                           {QStringLiteral("Purchase"), QStringLiteral("Purchase Challan"),
                                            QStringLiteral("Purchase Return"), QStringLiteral("Debit Note")});
            r = qty == 0 ? 0 : Round2(a / qty);
        } else if (method == QLatin1String("PurchasePrice")) {
            q = units + b.movesMain;
            r = b.purchase;
        } else if (method == QLatin1String("SalePrice")) {
            q = units + b.movesMain;
            r = b.sale;
        } else if (method == QLatin1String("MRP")) {
            q = units + b.movesMain;
            r = b.mrp;
        } else {
            return QString();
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
