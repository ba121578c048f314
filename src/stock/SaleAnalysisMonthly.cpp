#include "stock/SaleAnalysisMonthly.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <array>

#include "common/Db.h"
#include "common/modFormat.h"

namespace SaleAnalysisMonthlyParts {

// The month numbers in column order: April to December, January to March.
constexpr std::array<int, 12> kMonthOrder = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};

using MonthSums = std::array<double, 13>;  // by month number 1..12

// Sums of a grouped query giving (key, month number, sum), by key.
QHash<qint64, MonthSums> readMonthSums(QSqlQuery &q)
{
    QHash<qint64, MonthSums> sums;
    while (q.next()) {
        const int month = q.value(1).toInt();
        if (month < 1 || month > 12)
            continue;
        auto it = sums.find(q.value(0).toLongLong());
        if (it == sums.end())
            it = sums.insert(q.value(0).toLongLong(), MonthSums{});
        (*it)[size_t(month)] += q.value(2).toDouble();
    }
    return sums;
}

// A list row: the id, the name, each month as "0.00" and the row total,
// which after each month is that month's value plus the total so far,
// rounded to two decimals (the list's "0.00" form read back).
SaleAnalysis::MonthlyRow monthRow(qint64 id, const QString &name, const MonthSums *sums)
{
    SaleAnalysis::MonthlyRow row{QString::number(id), name};
    double total = 0;
    for (int month : kMonthOrder) {
        const double v = sums ? (*sums)[size_t(month)] : 0.0;
        row << Format2(v);
        total = Round2(total + v);
    }
    row << Format2(total);
    return row;
}

SaleAnalysis::MonthlyRow textRow(const QString &name, const QString &cells)
{
    SaleAnalysis::MonthlyRow row{QString(), name};
    for (int c = 2; c < SaleAnalysis::kMonthlyColumns; ++c)
        row << cells;
    return row;
}

// The totals row: each amount column summed over every row above as its
// text reads ("-------" and empty cells count 0).
SaleAnalysis::MonthlyRow totalsRow(const QList<SaleAnalysis::MonthlyRow> &rows, const QString &label)
{
    SaleAnalysis::MonthlyRow row{QString(), label};
    for (int c = 2; c < SaleAnalysis::kMonthlyColumns; ++c) {
        double sum = 0;
        for (const SaleAnalysis::MonthlyRow &r : rows)
            sum = Round15(sum + Val(r.value(c)));
        row << Format2(sum);
    }
    return row;
}

}  // namespace SaleAnalysisMonthlyParts

namespace SaleAnalysis {

QStringList MonthHeadings(const QString &fyStartYear, const QString &fyEndYear)
{
    QStringList h;
    for (int month : SaleAnalysisMonthlyParts::kMonthOrder)
        h << QStringLiteral("%1-").arg(month, 2, 10, QLatin1Char('0')) + (month >= 4 ? fyStartYear : fyEndYear);
    return h;
}

QStringList MonthlyColumnHeadings(const QString &fyStartYear, const QString &fyEndYear)
{
    return QStringList{QStringLiteral("ID"), QStringLiteral("Group")} + MonthHeadings(fyStartYear, fyEndYear) +
           QStringList{QStringLiteral("Total")};
}

const QList<qint64> &GroupWiseGroups()
{
    static const QList<qint64> groups{16, 12, 11, 17, 28, 99, 100};
    return groups;
}

QList<MonthlyRow> GroupWiseMonthlySales(const Db &db)
{
    using namespace SaleAnalysisMonthlyParts;
    QStringList ids;
    for (qint64 g : GroupWiseGroups())
        ids << QString::number(g);
    const QString in = ids.join(QLatin1Char(','));  // fixed numbers, not user text
    // One pass over the kind's debits through the covering index
    // (TranType, DC, AccountsGroupID, EntryDate, Amount).
    QSqlQuery s = db.query(QStringLiteral("SELECT AccountsGroupID, CAST(strftime('%m', EntryDate) AS INTEGER), sum(Amount) "
                                          "FROM Ledger WHERE TranType = ? AND DC = 'D' AND AccountsGroupID IN (%1) "
                                          "GROUP BY 1, 2")
                               .arg(in),
                           {kGroupWiseKind});
    const QHash<qint64, MonthSums> sums = readMonthSums(s);
    QSqlQuery g = db.query(QStringLiteral("SELECT AccountsGroupID, AccountsGroupName FROM AccountsGroup "
                                          "WHERE AccountsGroupID IN (%1) ORDER BY AccountsGroupName, AccountsGroupID")
                               .arg(in));
    QList<MonthlyRow> rows;
    while (g.next()) {
        const qint64 id = g.value(0).toLongLong();
        const auto it = sums.constFind(id);
        rows << monthRow(id, g.value(1).toString(), it == sums.constEnd() ? nullptr : &*it);
    }
    rows << textRow(kMonthlySeparator, kMonthlySeparator);
    rows << totalsRow(rows, kGroupWiseTotals);
    rows << textRow(kMonthlySeparator, kMonthlySeparator);
    return rows;
}

QString CompanyWiseKind(const QString &header)
{
    if (header == kCompanySaleHeader)
        return QStringLiteral("Sale");
    if (header == kCompanyPurchaseHeader)
        return QStringLiteral("Purchase");
    return QString();
}

QList<MonthlyRow> CompanyWiseMonthly(const Db &db, const QString &kind)
{
    using namespace SaleAnalysisMonthlyParts;
    // The empty kind matches lines whose kind is the empty text, not lines
    // without one.
    QSqlQuery s = db.query(QStringLiteral("SELECT ItemCompanyID, CAST(strftime('%m', EntryDate) AS INTEGER), sum(SubTotal) "
                                          "FROM Inventory WHERE TransactionType = ? AND ItemCompanyID IS NOT NULL "
                                          "GROUP BY 1, 2"),
                           {kind.isNull() ? QString(QLatin1String("")) : kind});
    const QHash<qint64, MonthSums> sums = readMonthSums(s);
    QSqlQuery c = db.query(QStringLiteral("SELECT ItemCompanyID, ItemCompanyName FROM ItemCompany "
                                          "WHERE ItemCompanyName <> '' ORDER BY ItemCompanyName, ItemCompanyID"));
    QList<MonthlyRow> rows;
    while (c.next()) {
        const qint64 id = c.value(0).toLongLong();
        const auto it = sums.constFind(id);
        rows << monthRow(id, c.value(1).toString(), it == sums.constEnd() ? nullptr : &*it);
    }
    const MonthlyRow totals = totalsRow(rows, kCompanyWiseTotals);
    rows << textRow(QString(), QString());
    rows << totals;
    return rows;
}

QList<ReportPrintPipeline::StageRow> MonthlyPrintRows(const QList<MonthlyRow> &rows, const QStringList &headings)
{
    static const char *const textColumns[] = {"t1", "t2", "t3", "t4", "T5"};
    static const char *const numberColumns[] = {"T6", "T7", "T8", "t9", "t10", "T11", "T12", "T13", "T14"};
    static const char *const headingColumns[] = {"t21", "T22", "t23", "T24", "T25", "T26", "T27",
                                                 "T28", "T29", "T30", "T31", "T32", "T33"};
    QList<ReportPrintPipeline::StageRow> out;
    int n = 0;
    for (const MonthlyRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        for (int i = 0; i < 5; ++i)
            s.values << qMakePair(QString::fromLatin1(textColumns[i]), QVariant(r.value(i + 1)));
        // These columns hold text in the staging table: the value is staged in
        // its plain form, so 1234.50 stages as 1234.5 and "-------" as 0.
        for (int i = 0; i < 9; ++i)
            s.values << qMakePair(QString::fromLatin1(numberColumns[i]), QVariant(PlainNumber(Val(r.value(i + 6)))));
        for (int i = 0; i < 13; ++i)
            s.values << qMakePair(QString::fromLatin1(headingColumns[i]), QVariant(headings.value(i + 1)));
        s.values << qMakePair(QStringLiteral("N1"), QVariant(++n));
        out << s;
    }
    return out;
}

void StageMonthlyPrint(const Db &catalog, const Db &company, const QList<MonthlyRow> &rows, const QStringList &headings,
                       const QString &heading)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = heading;
    ReportPrintPipeline::Stage(catalog, &company, MonthlyPrintRows(rows, headings), head);
}

}  // namespace SaleAnalysis
