#pragma once
// The two monthly sale analyses of the financial year, April to March: the
// debits that "Sale" vouchers made to the accounts of seven fixed account
// groups, and the item lines of one kind by item company. A month column
// takes every line whose date has that month number, whatever its year (a
// company file holds one year). Each analysis is one grouped query; the
// functions give the list's rows as the windows show them (fifteen texts:
// id, name, the twelve months, the total) with the closing rows, and throw
// DbError. The print stages the rows as the GroupWiseSaleReport layout reads
// them.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "printing/ReportPrintPipeline.h"

class Db;

namespace SaleAnalysis {

// One row of a monthly list: fifteen texts.
using MonthlyRow = QStringList;
constexpr int kMonthlyColumns = 15;

// "04-2023" ... "12-2023", "01-2024" ... "03-2024" for the year 2023-24.
QStringList MonthHeadings(const QString &fyStartYear, const QString &fyEndYear);
// The fifteen column headings: "ID", "Group", the twelve months, "Total".
QStringList MonthlyColumnHeadings(const QString &fyStartYear, const QString &fyEndYear);

// The kind the group-wise analysis counts. The list of kinds is the
// analysis's own; sales are what its heading names.
inline const QString kGroupWiseKind = QStringLiteral("Sale");
// The groups listed: debtors, bank, cash, creditors and 28, 99, 100.
const QList<qint64> &GroupWiseGroups();
inline const QString kGroupWiseHeading = QStringLiteral("GROUP WISE MONTHLY SALES");
inline const QString kMonthlySeparator = QStringLiteral("-------");
inline const QString kGroupWiseTotals = QStringLiteral("Totals ");

// The groups in name order, each with its twelve months of debits of the
// kind and its total; then a separator row, the totals row and a second
// separator row.
QList<MonthlyRow> GroupWiseMonthlySales(const Db &db);

// The header captions of the company-wise window and the kind each chooses
// (exact, case-sensitive); any other caption chooses the empty kind.
inline const QString kCompanySaleHeader = QStringLiteral("MONTHLY SALES ANLAYSIS");
inline const QString kCompanyPurchaseHeader = QStringLiteral("MONTHLY PURCHASE ANALYSIS");
inline const QString kCompanyWiseHeading = QStringLiteral("COMPANY WISE MONTHLY SALES");
inline const QString kCompanyWiseTotals = QStringLiteral("       Total");
QString CompanyWiseKind(const QString &header);

// The item companies of a non-empty name in name order, each with the
// twelve months of SubTotal of its item lines of the kind and its total;
// then an empty row and the totals row.
QList<MonthlyRow> CompanyWiseMonthly(const Db &db, const QString &kind);

// The staging rows of a monthly list: t1 the name; t2..T5 April to July as
// shown; T6..T14 August to March and the total as numbers (the value of the
// text shown, so "-------" stages 0); t21 and T22..T33 the headings of
// columns 2 to 14; N1 the position. headings are the fifteen column headings.
QList<ReportPrintPipeline::StageRow> MonthlyPrintRows(const QList<MonthlyRow> &rows, const QStringList &headings);
// Stages them under the heading (T16) with the company header. Throws
// DbError / ReportError; a failure leaves Printing as it was.
void StageMonthlyPrint(const Db &catalog, const Db &company, const QList<MonthlyRow> &rows, const QStringList &headings,
                       const QString &heading);

}  // namespace SaleAnalysis
