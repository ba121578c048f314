#include "common/modTradingAccount.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <array>
#include <cmath>
#include <optional>

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/StockDateBound.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modLastYearStockValue.h"

namespace modTradingAccount_impl {

const QString kOpeningNetPurchase = QStringLiteral("Opening + Net + Purchase Price");
const QString kNetRatePurchase = QStringLiteral("Net Rate (Purchase)");
const QString kOpeningAverageSelfVal = QStringLiteral("Opening + Average + SelfVal");
const QString kPurchasePrice = QStringLiteral("PurchasePrice");
const QString kBasicPrice = QStringLiteral("Basic Price");
const QString kPurchasePerConversion = QStringLiteral("PurchasePrice/Conversion");
const QString kSalePrice = QStringLiteral("SalePrice");
const QString kMrp = QStringLiteral("MRP");
const QString kSelfVal = QStringLiteral("SelfVal");
const QString kOpeningAveragePurchase = QStringLiteral("Opening + Average Purchase");

bool isAverageArm(const QString &m)
{
    return m == QLatin1String("Average Purchase Price") || m == QLatin1String("Average")
           || m == QLatin1String("Final Rate (Purchase)") || m == QLatin1String("Final Rate (Sale)");
}

double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

double divide(double a, double b)
{
    if (b == 0)
        throw DbError(11, QStringLiteral("Division by zero"));
    return a / b;
}

// Main books: SupplierID 0 or empty.
const char *const kMainBooks = "(SupplierID IS NULL OR SupplierID = 0 OR SupplierID = '')";

// A stock line that names no batch (the order and purchase writers leave
// BatchID empty) counts for its item's first batch, the one with the lowest
// BatchID; otherwise every value would rest on the opening alone.
const char *const kUnlinkedLine = "(BatchID IS NULL OR BatchID = 0 OR BatchID = '')";

// The sums of stock lines, with their parameters appended in order: four sums
// follow the position, the others take every line up to and including the
// date, and no line after it counts at all. `from` names the lines' source,
// `tail` adds its condition (and grouping); the first column is `key`.
QString linesSql(const StockDateBound &inPosition, const StockDateBound &throughDate, const QString &key,
                 const QString &from, const QVariantList &fromParams, const QString &tail, QVariantList *params)
{
    QStringList within;
    for (int i = 0; i < 4; ++i)
        within << QStringLiteral("1 = 1") + inPosition.sqlCondition(QStringLiteral("EntryDate"), params);
    *params << fromParams;
    const QString upToDate = throughDate.sqlCondition(QStringLiteral("EntryDate"), params);
    return QStringLiteral(
               "SELECT %8,"
               " coalesce(sum(CASE WHEN %1 THEN RDFRate END),0),"
               " coalesce(sum(CASE WHEN %2 AND %7 THEN RDFRate END),0),"
               " coalesce(sum(CASE WHEN %3 AND TransactionType = 'Purchase' THEN TaxableAmt END),0),"
               " coalesce(sum(CASE WHEN %4 AND TransactionType = 'Purchase' THEN MarketFeesRate END),0),"
               " coalesce(sum(CASE WHEN TransactionType = 'Purchase' THEN SubTotal END),0),"
               " coalesce(sum(CASE WHEN TransactionType = 'Purchase' THEN MarketFeesRate END),0),"
               " coalesce(sum(CASE WHEN TransactionType IN ('Purchase','Sale Return','Credit Note') THEN TaxableAmt END),0),"
               " coalesce(sum(CASE WHEN TransactionType IN ('Purchase','Sale Return','Credit Note') THEN RDFRate END),0),"
               " coalesce(sum(CASE WHEN TransactionType IN ('Purchase','Purchase Challan','Purchase Return','Debit Note')"
               " THEN MarketFeesAmt END),0),"
               " coalesce(sum(CASE WHEN TransactionType IN ('Purchase','Purchase Challan','Purchase Return','Debit Note')"
               " THEN MarketFeesRate END),0)"
               " FROM %6 WHERE 1 = 1%5%9")
        .arg(within[0], within[1], within[2], within[3], upToDate, from, QLatin1String(kMainBooks), key, tail);
}

// Adds a row of line sums (a batch's linked lines, or its item's unlinked ones).
void addLineSums(const QSqlQuery &q, BatchStockFigures &f)
{
    f.movesAll += num(q.value(1));
    f.movesMain += num(q.value(2));
    f.purchaseTaxable += num(q.value(3));
    f.purchaseQtyInPosition += num(q.value(4));
    f.purchaseSubTotal += num(q.value(5));
    f.purchaseQty += num(q.value(6));
    f.returnsTaxable += num(q.value(7));
    f.returnsQty += num(q.value(8));
    f.buyValue += num(q.value(9));
    f.buyQty += num(q.value(10));
}

const char *const kBatchColumns =
    "SELECT BatchID, OpStock, OpStockQty, ConversionFactor, OpStockValue, PurchasePrice, BasicPrice, SalePrice, MRP, "
    "SelfVal";

void readBatchRow(const QSqlQuery &q, BatchStockFigures &f)
{
    f.found = true;
    f.opStock = num(q.value(1));
    f.opStockQty = num(q.value(2));
    f.factor = num(q.value(3));
    f.opValue = num(q.value(4));
    f.purchasePrice = num(q.value(5));
    f.basicPrice = num(q.value(6));
    f.salePrice = num(q.value(7));
    f.mrp = num(q.value(8));
    f.selfVal = num(q.value(9));
}

}  // namespace modTradingAccount_impl

const QStringList &ValuationMethodTexts()
{
    using namespace modTradingAccount_impl;
    static const QStringList texts{
        kSelfVal,
        kSalePrice,
        kPurchasePrice,
        kMrp,
        QStringLiteral("Average"),
        QStringLiteral("Average Purchase Price"),
        QStringLiteral("Average Sale Price"),
        QStringLiteral("Opening Stock Value / Qty"),
        kOpeningAverageSelfVal,
        kNetRatePurchase,
        QStringLiteral("Net Rate (Sale)"),
        QStringLiteral("Final Rate (Purchase)"),
        QStringLiteral("Final Rate (Sale)"),
        kBasicPrice,
        QStringLiteral("Minimum Sale Rate"),
        QStringLiteral("Avg. of Op. Value & Prch Rate"),
        kOpeningNetPurchase,
        kPurchasePerConversion,
        kOpeningAveragePurchase,
        QStringLiteral("Opening + Average Purchase - Sale"),
    };
    return texts;
}

bool HasValuationMethod(const QString &m)
{
    using namespace modTradingAccount_impl;
    return m == kOpeningNetPurchase || m == kNetRatePurchase || m == kOpeningAverageSelfVal || isAverageArm(m)
           || m == kPurchasePrice || m == kBasicPrice || m == kPurchasePerConversion || m == kSalePrice || m == kMrp
           || m == kSelfVal || m == kOpeningAveragePurchase;
}

QString ReadValuationMethod(const Db &db)
{
    // Any company file's Options row is read the same way as last year's.
    return LoadPrevYearValuationPrice(db);
}

void LoadStockValuationOptions()
{
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT ItemValuationPrice, ClosingStockValuation FROM Options"));
    while (q.next()) {
        gItemValuationPrice = q.value(0).toString();
        gClosingStockValuation = q.value(1).toString();
    }
}

QString ValuationMethodMessage(const QString &method)
{
    return QStringLiteral("The stock valuation method \"%1\" is not computed: choose another in the options.")
        .arg(method);
}

ValuationMethodError::ValuationMethodError(const QString &method)
    : NumberError(method), m_method(method), m_message(ValuationMethodMessage(method).toStdString())
{
}

BatchStockFigures ReadBatchStockFigures(const Db &db, qint64 batchId, const QDate &date, const QString &position)
{
    return ReadBatchStockFigures(db, batchId, StockDateBound::ForMode(date, position), StockDateBound::OnOrBefore(date));
}

BatchStockFigures ReadBatchStockFigures(const Db &db, qint64 batchId, const StockDateBound &inPosition,
                                        const StockDateBound &throughDate)
{
    using namespace modTradingAccount_impl;
    BatchStockFigures f;
    QVariant itemId;
    bool firstOfItem = false;
    {
        QSqlQuery q = db.query(QLatin1String(kBatchColumns)
                                   + QStringLiteral(", ItemID, (SELECT min(b2.BatchID) FROM Batch b2 WHERE b2.ItemID = "
                                                    "Batch.ItemID) FROM Batch WHERE BatchID = ?"),
                               {batchId});
        if (q.next()) {
            readBatchRow(q, f);
            itemId = q.value(10);
            firstOfItem = !itemId.isNull() && q.value(11).toLongLong() == batchId;
        }
    }
    // The batch's own lines, then (for the item's first batch) the item's
    // lines that name no batch; the bulk reader adds the same two sums.
    {
        QVariantList params;
        const QString sql = linesSql(inPosition, throughDate, QStringLiteral("0"), QStringLiteral("Inventory"), {},
                                     QStringLiteral(" AND BatchID = ?"), &params);
        params << batchId;
        QSqlQuery q = db.query(sql, params);
        if (q.next())
            addLineSums(q, f);
    }
    if (firstOfItem) {
        QVariantList params;
        const QString sql = linesSql(inPosition, throughDate, QStringLiteral("0"), QStringLiteral("Inventory"), {},
                                     QStringLiteral(" AND ItemId = ? AND %1").arg(QLatin1String(kUnlinkedLine)), &params);
        params << itemId;
        QSqlQuery q = db.query(sql, params);
        if (q.next())
            addLineSums(q, f);
    }
    return f;
}

QString ValueBatchFigures(const BatchStockFigures &f, const QString &m)
{
    using namespace modTradingAccount_impl;
    if (!HasValuationMethod(m))
        return QString();
    if (m == kOpeningAverageSelfVal && !f.found)
        throw DbError(3021, QStringLiteral("No current record."));
    if (!f.found)
        return QStringLiteral("0.00");  // no batch row: nothing on hand

    // Quantities pass through their 15-digit text form before use.
    const double units = Round15(f.opStockQty * f.factor);  // opening quantity in stock units
    auto result = [](double qty, double rate) { return Format2(Round2(Round15(qty) * rate)); };

    if (m == kOpeningNetPurchase) {
        const double q = f.opStock + f.movesAll;
        double r = 0;
        if (f.opValue == 0 || f.opStock == 0) {
            if (f.purchaseTaxable == 0)
                r = f.purchasePrice;
            else
                r = Round2(divide(f.purchaseTaxable, f.purchaseQtyInPosition));
        } else {
            r = f.opValue / f.opStock;
        }
        return result(q, r);
    }
    if (m == kNetRatePurchase) {
        // The purchases' sub-totals over the purchased quantity; without
        // purchases, the opening value over the opening quantity.
        const double q = units + f.movesAll;
        double r = 0;
        if (f.purchaseSubTotal != 0)
            r = f.purchaseQty != 0 ? Round2(f.purchaseSubTotal / f.purchaseQty) : 0;
        else
            r = (f.opValue != 0 && units != 0) ? Round2(f.opValue / units) : 0;
        return result(q, r);
    }
    if (m == kOpeningAverageSelfVal) {
        const double q = units + f.movesMain;
        double r = 0;
        if (f.opValue == 0 || f.opStockQty == 0)
            r = f.returnsQty == 0 ? Round2(f.purchasePrice) : Round2(f.returnsTaxable / f.returnsQty);
        else
            r = divide(f.opValue, units);
        return result(q, r);
    }
    if (isAverageArm(m)) {
        const double q = units + f.movesAll;
        const double r = f.buyQty == 0 ? 0 : Round2(f.buyValue / f.buyQty);
        return result(q, r);
    }
    if (m == kOpeningAveragePurchase) {
        // Runs past its own failures: a pooled quantity of 0 gives rate 0.
        const double q = units + f.movesMain;
        const double pooledQty = units + f.buyQty;
        const double pooledValue = Round15(f.opValue + f.buyValue);
        const double r = pooledQty == 0 ? 0 : Round2(pooledValue / pooledQty);
        const double v = Round2(Round15(q) * r);
        return Format2(std::isfinite(v) ? v : 0);
    }
    // The batch-price arms: main-book movements only.
    const double q = units + f.movesMain;
    double r = 0;
    if (m == kPurchasePrice)
        r = f.purchasePrice;
    else if (m == kBasicPrice)
        r = f.basicPrice;
    else if (m == kPurchasePerConversion)
        r = f.factor == 1 ? f.purchasePrice : divide(f.purchasePrice, f.factor);
    else if (m == kSalePrice)
        r = f.salePrice;
    else if (m == kMrp)
        r = f.mrp;
    else
        r = f.selfVal;
    return result(q, r);
}

namespace modTradingAccount_impl {
qint64 batchKey(const QVariant &batchId)
{
    const double v = Val(batchId.toString());
    return v == std::floor(v) && std::fabs(v) < 9e15 ? static_cast<qint64>(v) : -1;
}
}  // namespace modTradingAccount_impl

QString GetBatchStockValue(const Db &db, const QVariant &batchId, const QDate &date, const QString &position,
                           const QString &method)
{
    if (!HasValuationMethod(method))
        return QString();  // no method, no query
    using namespace modTradingAccount_impl;
    return ValueBatchFigures(ReadBatchStockFigures(db, batchKey(batchId), date, position), method);
}

QString GetBatchStockValue(const QVariant &batchId, const QDate &date, const QString &position, const QString &)
{
    return GetBatchStockValue(gCompanyDb, batchId, date, position, gItemValuationPrice);
}

QString GetItemStockValue(const Db &db, qint64 itemId, const QDate &date, const QString &position,
                          const QString &method)
{
    QList<qint64> batches;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT BatchID FROM Batch WHERE ItemID = ?"), {itemId});
        while (q.next())
            batches << q.value(0).toLongLong();
    }
    double sum = 0;
    for (qint64 b : batches) {
        const QString v = GetBatchStockValue(db, QVariant(b), date, position, method);
        if (v.isEmpty())
            throw ValuationMethodError(method);
        double d = 0;
        if (!TryParseNumber(v, &d))
            throw NumberError(v);
        sum = Round15(sum + d);
    }
    return PlainNumber(sum);
}

QString GetItemStockValue(qint64 itemId, const QDate &date, const QString &position, const QString &)
{
    LoadStockValuationOptions();
    return GetItemStockValue(gCompanyDb, itemId, date, position, gItemValuationPrice);
}

namespace modTradingAccount_impl {

// The stock's sums by batch and month are kept (their tables and every
// trigger that keeps them).
bool stockSumsKept(const Db &db)
{
    // Day sums of an earlier release's shape (rowid tables, each day's row the
    // sum up to it), left by an upgrade that could not run, are not read.
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('StockBatchTotal', 'StockDayTotal', "
                                    "'StockMonthTotal', 'trStockLineMove', 'trStockLineSums', 'trStockLineInsert', "
                                    "'trStockLineDelete', 'trStockLineUpdate') "
                                    "AND (name <> 'StockDayTotal' OR sql LIKE '%WITHOUT ROWID%')"))
               .toLongLong() == 8;
}

// The first day a bound leaves out ("EntryDate < day"), when the stored sums
// can place it: a bounded day of a four-digit year, whose dates order as the
// months do.
std::optional<QDate> sumsBound(const StockDateBound &b)
{
    if (!b.isBounded())
        return std::nullopt;
    const QDate day = b.beforeDay ? b.date : b.date.addDays(1);
    if (!day.isValid() || day.year() < 1000 || day.year() > 9999)
        return std::nullopt;
    return day;
}

// The figures the sums hold, in ten-thousandths, in the order of the line
// sums: four within the position, six through the date.
using StockSums = std::array<qint64, 10>;

void addStockSums(const StockSums &sums, BatchStockFigures &f)
{
    const auto at = [&sums](int i) { return double(sums[size_t(i)]) / 10000.0; };
    f.movesAll += at(0);
    f.movesMain += at(1);
    f.purchaseTaxable += at(2);
    f.purchaseQtyInPosition += at(3);
    f.purchaseSubTotal += at(4);
    f.purchaseQty += at(5);
    f.returnsTaxable += at(6);
    f.returnsQty += at(7);
    f.buyValue += at(8);
    f.buyQty += at(9);
}

// Every batch's line sums from the stored sums by batch, month and day: for
// each bound, the sums of the months before the bound's month and of that
// month's days before the bound. Each row counts for the batch the one batch
// rule gives it; a batch with a line the sums can't take is read from its
// lines. False when the sums can't answer (the file has not got them, a
// bound they can't place, a sum beyond their range): the lines are read.
bool stockFromSums(const Db &db, const StockDateBound &inPosition, const StockDateBound &throughDate,
                   QHash<qint64, BatchStockFigures> *figures)
{
    const std::optional<QDate> first = sumsBound(inPosition), second = sumsBound(throughDate);
    if (!first || !second)
        return false;
    try {
        if (!stockSumsKept(db))
            return false;
        // For each bound (its month and its day), the sums of the months
        // before the bound's month and of that month's days before the bound,
        // each summed by batch id and item id in one pass of its rows; the
        // sums of one bound serve both when the bounds are one. The values are
        // written so that the planner's statistics can't read them.
        const qint64 months[2] = {qint64(first->year()) * 100 + first->month(),
                                  qint64(second->year()) * 100 + second->month()};
        const qint64 days[2] = {first->day(), second->day()};
        const bool oneBound = months[0] == months[1] && days[0] == days[1];
        static const QString summed = [] {
            QStringList out;
            for (const char *c : {"Moved", "MovedMain", "BoughtTaxable", "BoughtQty", "BoughtSubTotal", "InTaxable", "InQty",
                                  "BuyValue", "BuyQty"})
                out << QStringLiteral("sum(%1) AS %1").arg(QLatin1String(c));
            return out.join(QStringLiteral(", "));
        }();
        const auto rowsOf = [](const QString &n) {
            return QStringLiteral(" LEFT JOIN (SELECT BatchID, ItemId, %2 FROM StockMonthTotal WHERE Month < ? + 0 "
                                  "GROUP BY BatchID, ItemId) m%1 ON m%1.BatchID = t.BatchID AND m%1.ItemId = t.ItemId"
                                  " LEFT JOIN (SELECT BatchID, ItemId, %2 FROM StockDayTotal WHERE Month = ? + 0 AND Day < ? + 0 "
                                  "GROUP BY BatchID, ItemId) d%1 ON d%1.BatchID = t.BatchID AND d%1.ItemId = t.ItemId")
                .arg(n, summed);
        };
        const auto sum = [oneBound](int bound, const char *column) {
            const QString n = QString::number(oneBound ? 1 : bound);
            return QStringLiteral("coalesce(m%1.%2, 0) + coalesce(d%1.%2, 0)").arg(n, QLatin1String(column));
        };
        QStringList columns{ItemBatches::LineBatchSql(QStringLiteral("t")), QStringLiteral("t.Odd")};
        for (const char *c : {"Moved", "MovedMain", "BoughtTaxable", "BoughtQty"})
            columns << sum(1, c);
        for (const char *c : {"BoughtSubTotal", "BoughtQty", "InTaxable", "InQty", "BuyValue", "BuyQty"})
            columns << sum(2, c);
        QString sql = QStringLiteral("SELECT %1 FROM StockBatchTotal t").arg(columns.join(QStringLiteral(", "))) +
                      rowsOf(QStringLiteral("1"));
        QVariantList params{months[0], months[0], days[0]};
        if (!oneBound) {
            sql += rowsOf(QStringLiteral("2"));
            params << months[1] << months[1] << days[1];
        }
        QSqlQuery q = db.query(sql, params);
        QHash<qint64, StockSums> sums;
        QSet<qint64> fromLines;
        while (q.next()) {
            if (q.value(0).isNull())
                continue;  // lines no batch of the file stands for
            const qint64 batch = q.value(0).toLongLong();
            if (!figures->contains(batch) || fromLines.contains(batch))
                continue;
            if (q.value(1).toLongLong() != 0) {
                fromLines.insert(batch);
                continue;
            }
            StockSums &into = sums[batch];
            for (int i = 0; i < 10; ++i)
                if (__builtin_add_overflow(into[size_t(i)], q.value(2 + i).toLongLong(), &into[size_t(i)]))
                    fromLines.insert(batch);
        }
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            if (!fromLines.contains(it.key()))
                addStockSums(it.value(), (*figures)[it.key()]);
        for (qint64 batch : std::as_const(fromLines))
            (*figures)[batch] = ReadBatchStockFigures(db, batch, inPosition, throughDate);
        return true;
    } catch (const DbError &) {
        return false;  // a sum beyond the sums' range, a file without them: the lines answer
    }
}

}  // namespace modTradingAccount_impl

StockValuation::StockValuation(const Db &db, const QDate &date, const QString &position)
{
    using namespace modTradingAccount_impl;
    const QHash<qint64, qint64> firstBatch = readBatches(db);
    const StockDateBound inPosition = StockDateBound::ForMode(date, position);
    const StockDateBound throughDate = StockDateBound::OnOrBefore(date);
    // The stored sums, which every write of a line keeps; without them (or
    // where they can't answer) the lines themselves.
    if (stockFromSums(db, inPosition, throughDate, &m_figures))
        return;
    readLineSums(db, inPosition, throughDate, firstBatch);
}

StockValuation::StockValuation(const Db &db, const QDate &date, const QString &position, FromLines)
{
    using namespace modTradingAccount_impl;
    const QHash<qint64, qint64> firstBatch = readBatches(db);
    readLineSums(db, StockDateBound::ForMode(date, position), StockDateBound::OnOrBefore(date), firstBatch);
}

QHash<qint64, qint64> StockValuation::readBatches(const Db &db)
{
    using namespace modTradingAccount_impl;
    QHash<qint64, qint64> firstBatch;  // item -> its lowest BatchID
    QSqlQuery q = db.query(QLatin1String(kBatchColumns) + QStringLiteral(", ItemID FROM Batch"));
    while (q.next()) {
        BatchStockFigures f;
        readBatchRow(q, f);
        const qint64 id = q.value(0).toLongLong();
        m_figures.insert(id, f);
        if (!q.value(10).isNull()) {
            const qint64 item = q.value(10).toLongLong();
            const auto it = firstBatch.find(item);
            if (it == firstBatch.end() || id < *it)
                firstBatch[item] = id;
        }
    }
    return firstBatch;
}

void StockValuation::readLineSums(const Db &db, const StockDateBound &inPosition, const StockDateBound &throughDate,
                                  const QHash<qint64, qint64> &firstBatch)
{
    using namespace modTradingAccount_impl;
    // Linked lines by their batch, unlinked ones by their item's first batch.
    {
        QVariantList params;
        const QString sql = linesSql(inPosition, throughDate, QStringLiteral("BatchID"), QStringLiteral("Inventory"), {},
                                     QStringLiteral(" AND NOT %1 GROUP BY BatchID").arg(QLatin1String(kUnlinkedLine)),
                                     &params);
        QSqlQuery q = db.query(sql, params);
        while (q.next()) {
            const auto it = m_figures.find(q.value(0).toLongLong());
            if (it != m_figures.end())
                addLineSums(q, *it);
        }
    }
    QVariantList params;
    const QString sql = linesSql(inPosition, throughDate, QStringLiteral("ItemId"), QStringLiteral("Inventory"), {},
                                 QStringLiteral(" AND %1 AND ItemId IS NOT NULL GROUP BY ItemId").arg(QLatin1String(kUnlinkedLine)),
                                 &params);
    QSqlQuery q = db.query(sql, params);
    while (q.next()) {
        const auto first = firstBatch.find(q.value(0).toLongLong());
        if (first == firstBatch.end())
            continue;
        const auto it = m_figures.find(*first);
        if (it != m_figures.end())
            addLineSums(q, *it);
    }
}

BatchStockFigures StockValuation::figures(qint64 batchId) const
{
    return m_figures.value(batchId);
}

QString StockValuation::value(qint64 batchId, const QString &method) const
{
    if (!HasValuationMethod(method))
        return QString();
    return ValueBatchFigures(figures(batchId), method);
}

QHash<qint64, QString> ValueAllBatches(const Db &db, const QDate &date, const QString &position, const QString &method)
{
    QHash<qint64, QString> values;
    if (!HasValuationMethod(method)) {
        // No computation: every batch is the empty text, and no lines are read.
        QSqlQuery q = db.query(QStringLiteral("SELECT BatchID FROM Batch"));
        while (q.next())
            values.insert(q.value(0).toLongLong(), QString());
        return values;
    }
    const StockValuation all(db, date, position);
    for (qint64 id : all.batchIds())
        values.insert(id, all.value(id, method));
    return values;
}

QHash<qint64, QString> ValueAllBatches(const QDate &date, const QString &position)
{
    return ValueAllBatches(gCompanyDb, date, position, gItemValuationPrice);
}
