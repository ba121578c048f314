#pragma once
// The daily sales statement: for a period, optionally for one agent, one row
// per day with the day's cash, credit and total sales (BasicAmount of the
// "Sale" vouchers by payment terms), or, expanded, one row per day on which
// any voucher was made with its cash and credit sales and purchases,
// payments, receipts, the quantity sold and the cash balance at the end of
// the day. An agent restricts the days and every figure but the cash
// balance, which is always the whole balance of the cash account (1): its
// balance at the eve of the first day, carried by the day's cash lines, so
// it equals GetClosingBalance on every listed day. Each view is one grouped
// query over the period's vouchers through the covering index
// Voucher(EntryDate, TransactionType, PaymentTerms, BrokerName, amounts);
// functions throw DbError.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "printing/ReportPrintPipeline.h"

class Db;

namespace SaleAnalysis {

inline const QString kAllAgents = QStringLiteral("<<Agent Wise Report>>");
inline const QString kDailyPrintHeading = QStringLiteral("DAILY SALE STATEMENT");
constexpr qint64 kDailyCashAccount = 1;

struct DailyRequest {
    QDate from, to;  // both included
    // With byAgent, only vouchers whose BrokerName is the agent (letter case
    // aside) count; without it every voucher counts, with or without one.
    bool byAgent = false;
    QString agent;
};
// The request for the agent box's text: "<<Agent Wise Report>>" is no agent.
DailyRequest DailyRequestFor(const QDate &from, const QDate &to, const QString &agentBoxText);

// A row: the day as "dd-MM-yyyy" and the figures as shown.
using DailyRow = QStringList;

QStringList DailySalesHeadings();   // Date, Cash Sales, Credit Sales, Total Sales Amount
QStringList DailyDetailHeadings();  // ... Total Qty, CashBalance

// The agents: names of the accounts of group 50 in name order.
QStringList AgentNames(const Db &db);

// The sales view: days with a sale voucher; cash, credit and every-terms
// sums of BasicAmount in "0.00". A sale whose terms are neither "Cash" nor
// "Credit" counts in the total alone.
QList<DailyRow> DailySales(const Db &db, const DailyRequest &r);
// The expanded view: days with a voucher of any kind; the nine columns, the
// cash balance in its plain form (15230.5, -200, 0).
QList<DailyRow> DailyDetail(const Db &db, const DailyRequest &r);

// The three total boxes: the running sums of columns 2 to 4 in "0.00",
// "0" each for no rows.
struct DailyTotals {
    QString cash = QStringLiteral("0"), credit = QStringLiteral("0"), total = QStringLiteral("0");
};
DailyTotals DailySalesTotals(const QList<DailyRow> &rows);

// "dd-MM-yyyy To dd-MM-yyyy".
QString DailyPeriodText(const QDate &from, const QDate &to);
// One staging row per sales-view row: t1 the day, N2..N4 the values of
// columns 2 to 4, N1 the position.
QList<ReportPrintPipeline::StageRow> DailyPrintRows(const QList<DailyRow> &rows);
// Stages them under "DAILY SALE STATEMENT" and the period (T17) with the
// company header. Throws DbError / ReportError; a failure stages nothing.
void StageDailyPrint(const Db &catalog, const Db &company, const QList<DailyRow> &rows, const QDate &from,
                     const QDate &to);

}  // namespace SaleAnalysis
