#pragma once
// One account's financial year month by month, April to March: the debits
// and credits of each month (rounded to two decimals, both books, every
// voucher kind, the month number alone deciding) and the running balance
// after it, from the account's opening (OpBal signed by DC, unrounded). The
// account is named; the name is resolved to its account once, ignoring
// case, and the twelve months come from one grouped query over the ledger's
// account index. Texts are as the summary window shows them.

#include <QtCore/QList>
#include <QtCore/QString>

#include "printing/ReportPrintPipeline.h"

class Db;

namespace MonthlySummary {

struct MonthRow {
    QString month;    // "April - 2025"
    QString debit;    // "0.00"
    QString credit;
    QString balance;  // "10.00 Dr."
};

struct Summary {
    QList<MonthRow> rows;  // always twelve
    // "500.00 Cr."; empty when no account bears the name.
    QString opening;
    bool accountFound = false;
    QString closing;  // the balance after March
};

// The month labels "April - " ... "March - ".
const QStringList &MonthLabels();

// Throws DbError.
Summary MonthLoad(const Db &db, const QString &accountName, const QString &fyStartYear, const QString &fyEndYear);

struct ColumnTotals {
    QString debit = QStringLiteral("0"), credit = QStringLiteral("0");
};
// The totals of the Debit and Credit cells, "0.00"; "0" for no rows.
ColumnTotals TotSum(const QList<MonthRow> &rows);

// One staging row per list row: t1..t4 the cells, T16 the heading
// "MONTHLY SUMMARY OF : " and the account's name, N1 the position.
QList<ReportPrintPipeline::StageRow> PrintRows(const QList<MonthRow> &rows, const QString &accountName);
// Company columns c1..c7 of the print (TINNo last).
QStringList CompanyColumns();
// Stages the print (Printing emptied first). Throws DbError / ReportError.
void StagePrint(const Db &catalog, const Db &company, const QList<MonthRow> &rows, const QString &accountName);

}  // namespace MonthlySummary
