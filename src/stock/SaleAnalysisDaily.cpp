/*
 * Reads a period's vouchers into rows of formatted text and derives totals and print rows from
 * that text. DailyRequestFor builds the request, and periodWhere turns it into the same condition
 * for DailySales and DailyDetail. DailyDetail also merges the ledger's cash sums into the voucher
 * days. DailySalesTotals and DailyPrintRows run no query: they read columns 2 to 4 back as
 * numbers, so they expect the rows of DailySales.
 */
#include "stock/SaleAnalysisDaily.h"

#include <QtCore/QMap>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace SaleAnalysisDailyParts {

// The period's bounds and the agent's condition: dates are ISO text, the
// end bound is "before the day after", so a stored time never drops a day.
QString periodWhere(const SaleAnalysis::DailyRequest &r, QVariantList *params)
{
    // The question marks and the values added to params must stay in the same order, as they are
    // matched by position. Callers splice this text into their SQL, so the agent's name travels as
    // a parameter.
    QString where = QStringLiteral("EntryDate >= ? AND EntryDate < ?");
    *params << DbValue::toIsoDate(r.from) << DbValue::toIsoDate(r.to.addDays(1));
    if (r.byAgent) {
        where += QStringLiteral(" AND BrokerName = ?");  // the column ignores case
        *params << DbValue::text(r.agent);
    }
    return where;
}

QString dayText(const QVariant &stored)
{
    const QDate d = DbValue::fromStoredDate(stored);
    // A stored value that does not read as a date is shown as it stands, so its row keeps its
    // place and figures.
    return d.isValid() ? FormatDMY(d) : stored.toString();
}

}  // namespace SaleAnalysisDailyParts

namespace SaleAnalysis {

DailyRequest DailyRequestFor(const QDate &from, const QDate &to, const QString &agentBoxText)
{
    DailyRequest r;
    r.from = from;
    r.to = to;
    // The comparison is exact: only the full marker text means every agent, and an empty box text
    // asks for an agent with an empty name.
    r.byAgent = agentBoxText != kAllAgents;
    r.agent = r.byAgent ? agentBoxText : QString();
    return r;
}

QStringList DailySalesHeadings()
{
    return {QStringLiteral("Date"), QStringLiteral("Cash Sales"), QStringLiteral("Credit Sales"),
            QStringLiteral("Total Sales Amount")};
}

QStringList DailyDetailHeadings()
{
    return {QStringLiteral("Date"),           QStringLiteral("Cash Sales"),      QStringLiteral("Credit Sales"),
            QStringLiteral("Cash Purchase"),  QStringLiteral("Credit Purchase"), QStringLiteral("Payments"),
            QStringLiteral("Receipts"),       QStringLiteral("Total Qty"),       QStringLiteral("CashBalance")};
}

QStringList AgentNames(const Db &db)
{
    QStringList names;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN (50) "
                                          "ORDER BY AccountName, AccountID"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QList<DailyRow> DailySales(const Db &db, const DailyRequest &r)
{
    QVariantList params;
    const QString where = SaleAnalysisDailyParts::periodWhere(r, &params);
    // Read through the date-first covering index (the unary + keeps the kind
    // index, which would visit every sale's row, out of the plan).
    QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, "
                                          "coalesce(sum(CASE WHEN PaymentTerms = 'Cash' THEN BasicAmount END), 0), "
                                          "coalesce(sum(CASE WHEN PaymentTerms = 'Credit' THEN BasicAmount END), 0), "
                                          "coalesce(sum(BasicAmount), 0) "
                                          "FROM Voucher WHERE +TransactionType = 'Sale' AND %1 "
                                          "GROUP BY EntryDate ORDER BY EntryDate")
                               .arg(where),
                           params);
    // A day with 100 cash, 50 credit and 25 on other terms gives "100.00", "50.00" and "175.00".
    QList<DailyRow> rows;
    while (q.next())
        rows << DailyRow{SaleAnalysisDailyParts::dayText(q.value(0)), Format2(q.value(1).toDouble()),
                         Format2(q.value(2).toDouble()), Format2(q.value(3).toDouble())};
    return rows;
}

QList<DailyRow> DailyDetail(const Db &db, const DailyRequest &r)
{
    QVariantList params;
    const QString where = SaleAnalysisDailyParts::periodWhere(r, &params);
    // A CASE without ELSE yields null, which sum skips, and coalesce turns a day without a
    // matching voucher into 0. A day whose vouchers are all of other kinds therefore still gets a
    // row of zeros.
    QSqlQuery q = db.query(
        QStringLiteral(
            "SELECT EntryDate, "
            "coalesce(sum(CASE WHEN TransactionType = 'Sale' AND PaymentTerms = 'Cash' THEN BasicAmount END), 0), "
            "coalesce(sum(CASE WHEN TransactionType = 'Sale' AND PaymentTerms = 'Credit' THEN BasicAmount END), 0), "
            "coalesce(sum(CASE WHEN TransactionType = 'Purchase' AND PaymentTerms = 'Cash' THEN BasicAmount END), 0), "
            "coalesce(sum(CASE WHEN TransactionType = 'Purchase' AND PaymentTerms = 'Credit' THEN BasicAmount END), 0), "
            "coalesce(sum(CASE WHEN TransactionType IN ('Quick Payment', 'Payment') THEN TotalAmount END), 0), "
            "coalesce(sum(CASE WHEN TransactionType IN ('Quick Receipt', 'Receipt') THEN TotalAmount END), 0), "
            "coalesce(sum(CASE WHEN TransactionType = 'Sale' THEN TotalQty1 END), 0) "
            "FROM Voucher WHERE %1 GROUP BY EntryDate ORDER BY EntryDate")
            .arg(where),
        params);
    QList<DailyRow> rows;
    // Runs parallel to rows, index for index, because the balance loop needs real dates and not
    // the display text. Invalid dates are added too, or the two lists would drift apart.
    QList<QDate> days;
    while (q.next()) {
        DailyRow row{SaleAnalysisDailyParts::dayText(q.value(0))};
        for (int c = 1; c <= 7; ++c)
            row << Format2(q.value(c).toDouble());
        rows << row;
        days << DbValue::fromStoredDate(q.value(0));
    }
    if (rows.isEmpty())
        return rows;

    // The cash balance: the eve of the first day once, then the cash lines of
    // each day of the period carried forward (every agent, both books).
    const Balance::Variant eve{Balance::Opening::Signed, Balance::Books::Full, Balance::Bound::Before};
    // Without an account 1 every balance is 0, as GetClosingBalance gives.
    const std::optional<double> opening = Balance::OfAccount(db, kDailyCashAccount, eve, r.from);
    double balance = opening.value_or(0.0);
    // The agent is left out of this condition on purpose of the balance covering the whole
    // account. The date order is required by the single forward pass below.
    QSqlQuery c = db.query(QStringLiteral("SELECT EntryDate, coalesce(sum(Amount1), 0) FROM Ledger "
                                          "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? "
                                          "GROUP BY EntryDate ORDER BY EntryDate"),
                           {kDailyCashAccount, DbValue::toIsoDate(r.from), DbValue::toIsoDate(r.to.addDays(1))});
    QList<QPair<QString, double>> cash;
    while (c.next())
        cash << qMakePair(c.value(0).toString(), c.value(1).toDouble());
    // Moves only forward, so each ledger sum is added once, and cash days without a row of their
    // own are taken up by the next listed day. With an opening of 1000, cash sums of 200 on the
    // 1st and -50 on the 2nd, and rows for the 1st and 3rd, the balances are 1200 and 1150.
    qsizetype next = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The lines dated before the next day, as the balance service bounds them.
        if (days.at(i).isValid()) {
            // ISO dates sort as text in date order, so a plain string comparison is enough. A row
            // without a valid date repeats the balance carried so far.
            const QString bound = DbValue::toIsoDate(days.at(i).addDays(1));
            while (next < cash.size() && cash.at(next).first < bound)
                balance = Round15(balance + cash.at(next++).second);
        }
        // opening is tested again because the loop above adds ledger lines to balance even when
        // there was no opening value.
        rows[i] << PlainNumber(opening ? balance : 0.0);
    }
    return rows;
}

DailyTotals DailySalesTotals(const QList<DailyRow> &rows)
{
    DailyTotals t;
    // The sums start from the rounded text, so the boxes agree with the listed figures: two days
    // of 0.004 show "0.00" each and total "0.00", where the raw amounts would give 0.01.
    double cash = 0, credit = 0, total = 0;
    for (const DailyRow &r : rows) {
        // Each box takes its own text's number plus the row's, shown in "0.00".
        cash = Round2(cash + Val(r.value(1)));
        credit = Round2(credit + Val(r.value(2)));
        total = Round2(total + Val(r.value(3)));
        // Set inside the loop so that an empty list keeps the defaults of DailyTotals.
        t.cash = Format2(cash);
        t.credit = Format2(credit);
        t.total = Format2(total);
    }
    return t;
}

QString DailyPeriodText(const QDate &from, const QDate &to)
{
    return FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
}

QList<ReportPrintPipeline::StageRow> DailyPrintRows(const QList<DailyRow> &rows)
{
    QList<ReportPrintPipeline::StageRow> out;
    int n = 0;
    for (const DailyRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(r.value(0)))
                 << qMakePair(QStringLiteral("N2"), QVariant(Val(r.value(1))))
                 << qMakePair(QStringLiteral("N3"), QVariant(Val(r.value(2))))
                 << qMakePair(QStringLiteral("N4"), QVariant(Val(r.value(3))))
                 << qMakePair(QStringLiteral("N1"), QVariant(++n));
        out << s;
    }
    return out;
}

void StageDailyPrint(const Db &catalog, const Db &company, const QList<DailyRow> &rows, const QDate &from,
                     const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = kDailyPrintHeading;
    // The dates only label the print and do not filter rows, so they have to be the ones the rows
    // were read with.
    head.period = DailyPeriodText(from, to);
    ReportPrintPipeline::Stage(catalog, &company, DailyPrintRows(rows), head);
}

}  // namespace SaleAnalysis
