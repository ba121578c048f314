#pragma once
// The print and the workbook of a drawn-up trading or profit and loss
// account. Both copy the lines as the window shows them: line k of the debit
// side and line k of the credit side share staging row k and sheet row 4 + k.
// They are headed with the period the statement was drawn up for, not with
// whatever the period boxes hold by then.

#include <QtCore/QList>
#include <QtCore/QString>

#include "finals/FinalAccounts.h"
#include "printing/ReportPrintPipeline.h"

class Db;

namespace FinalAccountsOutput {

inline const QString kTradingLayout = QStringLiteral("TradingAccount.rpt");
inline const QString kProfitLossLayout = QStringLiteral("ProfitLoss.rpt");
inline const QString kTradingHeading = QStringLiteral("TRADING ACCOUNT AS ON :- ");
inline const QString kProfitLossHeading = QStringLiteral("PROFIT & LOSS AS ON :- ");
inline const QString kTradingTitle = QStringLiteral("TRADING ACCOUNT FROM ");
inline const QString kProfitLossTitle = QStringLiteral("PROFIT LOSS FROM ");

// The staging rows: t1/t3 the credit line's name and amount, t4/T5 the debit
// line's, as many rows as the longer side has lines; a side's columns stay
// empty past its end.
QList<ReportPrintPipeline::StageRow> StageRows(const FinalAccounts::Statement &s);
// The heading T16: the heading text and the To date as dd-MM-yyyy.
QString PrintHeading(const QString &headingText, const FinalAccounts::Statement &s);
// Empties Printing and stages the statement with the totals (T6 credit, T7
// debit), the heading, the period (T17) and the company header. Throws
// DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const FinalAccounts::Statement &s, const QString &headingText);

// A2 of the workbook: the first Company row's Address, ", " and City.
QString AddressLine(const Db &company);
// A3: the title, the From date, " To ", the To date (dd-MM-yyyy).
QString WorkbookTitle(const QString &title, const FinalAccounts::Statement &s);
// Writes the workbook: A1 the company's name and A2 the address (size 12,
// bold, bordered), A3 the title, each merged over A:F and centred; the
// headings "Name"/"Amount" in A4:B4 and D4:E4 (white bold on RGB 96, 73,
// 123); the debit lines from A5, the credit lines from D5, each cell
// bordered. Throws std::runtime_error.
void WriteWorkbook(const QString &path, const FinalAccounts::Statement &s, const QString &companyName,
                   const QString &addressLine, const QString &title);

}  // namespace FinalAccountsOutput
