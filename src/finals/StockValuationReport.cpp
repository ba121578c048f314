/*
 * Values the batches that match a request as on a date, and turns them into grid cells, workbook
 * rows, a total and print rows. Load builds one StockValuation for the day, works out both
 * quantities of a batch, drops the signs the request leaves out and only then asks for the value.
 * The Result feeds WorkbookRows and Stage; Total sums its rows, and Stage takes that sum as text.
 * TypedAsOnDate stands apart and fits a typed day and month to a financial year.
 */
#include "finals/StockValuationReport.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "printing/ReportPrintPipeline.h"

namespace StockValuationReport {

namespace {
double stockValuationNum(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}
}  // namespace

QStringList Row::columns() const
{
    // The cells follow the order of Headings, so the two must change together. The cell under
    // "Per" stays empty.
    return {QString::number(itemId), itemName, batchNo, Format2(stock), primaryUnit, Format2(altStock), alternateUnit,
            price, QString(), value};
}

QStringList Headings()
{
    return {QStringLiteral("ID"),       QStringLiteral("Item Name"), QStringLiteral("BatchNo"), QStringLiteral("Stock"),
            QStringLiteral("Unt"),      QStringLiteral("Alt. Stock"), QStringLiteral("Unt"),    QStringLiteral("Price"),
            QStringLiteral("Per"),      QStringLiteral("Value")};
}

QList<QStringList> WorkbookRows(const Result &result)
{
    QList<QStringList> rows;
    // The empty first cell puts the title in the second column, above the item names.
    rows << QStringList{QString(), QStringLiteral("STOCK VALUATION AS ON ") + result.asOn.toString(QStringLiteral("dd-MM-yyyy"))};
    for (const Row &r : result.rows)
        rows << r.columns();
    return rows;
}

void Load(const Db &db, const Request &r, const QString &method, Result *out)
{
    // Clearing first keeps an earlier load's rows out of the list if the query or a valuation
    // throws.
    out->rows.clear();
    out->asOn = r.asOn;
    out->unvaluedMethod = HasValuationMethod(method) ? QString() : method;
    // Every batch's figures (movements within the day, both books) at once.
    const StockValuation all(db, r.asOn, QStringLiteral("end"));
    QSqlQuery q = db.query(
        QStringLiteral("SELECT BatchID, ItemID, ItemName, BatchNo, OpStockQty, ConversionFactor, PrimaryUnitName, "
                       "AlternateUnitName FROM Batch WHERE coalesce(ItemName,'') LIKE ? ESCAPE '\\' "
                       "AND coalesce(ItemGroupName,'') LIKE ? ESCAPE '\\' AND coalesce(ItemCompanyName,'') LIKE ? "
                       "ESCAPE '\\' ORDER BY ItemName, BatchNo, BatchID"),
        {DbPattern::likeLiteral(r.item) + QLatin1Char('%'), DbPattern::likeLiteral(r.group) + QLatin1Char('%'),
         DbPattern::likeLiteral(r.company) + QLatin1Char('%')});
    while (q.next()) {
        Row row;
        row.batchId = q.value(0).toLongLong();
        row.itemId = q.value(1).toLongLong();
        row.itemName = q.value(2).toString();
        row.batchNo = q.value(3).toString();
        const double opening = stockValuationNum(q.value(4));
        const double factor = stockValuationNum(q.value(5));
        row.primaryUnit = q.value(6).toString();
        row.alternateUnit = q.value(7).toString();
        // The movements are on the alternate scale; the primary quantity
        // takes them through the factor (an empty or 0 factor as 1).
        const double moves = all.figures(row.batchId).movesAll;
        // With an opening of 10, a factor of 12 and moves of 24, the alternate quantity is 10 * 12
        // + 24 = 144 and the primary one 10 + 24 / 12 = 12.
        row.altStock = Round15(Round15(opening * factor) + moves);
        row.stock = Round15(opening + moves / (factor == 0 ? 1 : factor));
        if ((row.altStock < 0 && !r.negative) || (row.altStock == 0 && !r.zeroBalance)
            || (row.altStock > 0 && !r.available))
            continue;
        // Valued after the sign filter, so a dropped batch costs no valuation.
        row.value = all.value(row.batchId, method);
        // The guard avoids a division by 0. The price is per alternate unit: a value of 720.00
        // over 144 gives 5.00.
        if (row.altStock != 0)
            row.price = Format2(Val(row.value) / row.altStock);
        out->rows << row;
    }
}

Result Load(const Db &db, const Request &request, const QString &method)
{
    Result r;
    Load(db, request, method, &r);
    return r;
}

QString Total(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return QStringLiteral("0");
    // Rounding after each addition keeps binary fractions from piling up over a long list.
    double sum = 0;
    for (const Row &r : rows)
        sum = Round15(sum + Val(r.value));
    return Format2(sum);
}

void Stage(const Db &catalog, const Db &company, const Result &result, const QString &total)
{
    QList<ReportPrintPipeline::StageRow> rows;
    // The grand total is repeated in T13 of every staged row.
    const double totalValue = Round2(Val(total));
    for (const Row &r : result.rows) {
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.itemName},
                    {QStringLiteral("t2"), r.batchNo},
                    {QStringLiteral("t3"), Round2(r.stock)},
                    {QStringLiteral("T5"), Round2(r.altStock)},
                    {QStringLiteral("T6"), r.alternateUnit},
                    {QStringLiteral("T7"), Val(r.price)},
                    {QStringLiteral("T8"), 0},
                    {QStringLiteral("t9"), Format2(Val(r.value))},
                    {QStringLiteral("T13"), Format2(totalValue)}};
        rows << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = QStringLiteral("STOCK VALUATION REPORT AS ON");
    h.period = result.asOn.toString(QStringLiteral("dd-MM-yyyy"));
    ReportPrintPipeline::Stage(catalog, &company, rows, h);
}

}  // namespace StockValuationReport

namespace StockValuationReport {

QDate TypedAsOnDate(const QString &typed, const QDate &minDate, const QDate &maxDate, int fyStartYear, int fyEndYear)
{
    QString t = typed.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    bool okDay = false, okMonth = false, okYear = true;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    int year = fyStartYear;
    if (parts.size() == 3) {
        year = parts[2].toInt(&okYear);
        // A two-digit year such as "24" becomes 2024. The typed year serves just to check that the
        // date exists.
        if (parts[2].size() == 2)
            year += 2000;
    }
    if (!okDay || !okMonth || !okYear || !QDate(year, month, day).isValid())
        return {};
    // For a year from 1 April 2023 to 31 March 2024, "15/06" gives 15-06-2023, while "10.02" falls
    // before the start and gives 10-02-2024. "29-02-24" is no date in 2023, so it too takes the
    // end year.
    const QDate inStart(fyStartYear, month, day);
    if (inStart.isValid() && inStart >= minDate && inStart <= maxDate)
        return inStart;
    return QDate(fyEndYear, month, day);
}

}  // namespace StockValuationReport
