/*
 * Builds the twelve-month summary of one account and prepares it for print. MonthLoad finds the
 * account, signs its opening, reads the month sums in one query and walks April to March carrying
 * the balance; debits are positive and credits negative until BalanceText makes the text. TotSum
 * and PrintRows work from the finished row texts, so totals and print agree with the list without
 * another read of the ledger.
 */
#include "books/MonthlySummary.h"

#include <QtSql/QSqlQuery>

#include "books/LedgerView.h"
#include "common/Db.h"
#include "common/modFormat.h"

namespace MonthlySummary {

// The order is that of the financial year, and MonthLoad picks a label by its loop position, not
// by calendar month. The list is built once, so the returned reference stays valid between calls.
const QStringList &MonthLabels()
{
    static const QStringList labels{"April - ", "May - ",      "June - ",     "July - ",    "August - ",   "September - ",
                                    "October - ", "November - ", "December - ", "January - ", "February - ", "March - "};
    return labels;
}

Summary MonthLoad(const Db &db, const QString &accountName, const QString &fyStartYear, const QString &fyEndYear)
{
    // With no account found, the ledger is not read, yet twelve rows of zeros still come back and
    // the opening text stays empty.
    Summary s;
    double opening = 0;
    qint64 accountId = 0;
    // Names are unique; were there two, the later row decides, as it would
    // when the rows are read one after another.
    QSqlQuery a = db.query(QStringLiteral("SELECT AccountID, OpBal, DC FROM Account WHERE AccountName = ? COLLATE NOCASE "
                                          "ORDER BY AccountID"),
                           {accountName});
    while (a.next()) {
        s.accountFound = true;
        accountId = a.value(0).toLongLong();
        const double v = a.value(1).isNull() ? 0.0 : a.value(1).toDouble();
        // The side is exactly "D"; a lower-case "d" is a credit.
        const bool debit = a.value(2).toString() == QLatin1String("D");
        s.opening = Format2(v) + (debit ? QStringLiteral(" Dr.") : QStringLiteral(" Cr."));
        opening = debit ? v : -v;
    }

    // Indexed by calendar month, 1 to 12; slot 0 is unused. Months without entries keep their
    // zeros.
    double debit[13] = {}, credit[13] = {};
    if (s.accountFound) {
        // The month number alone decides, whatever the year.
        QSqlQuery m = db.query(
            QStringLiteral("SELECT CAST(substr(EntryDate, 6, 2) AS INTEGER) AS m, "
                           "sum(CASE WHEN Amount1 > 0 THEN Amount1 ELSE 0 END), "
                           "sum(CASE WHEN Amount1 < 0 THEN -Amount1 ELSE 0 END) "
                           "FROM Ledger WHERE AccountID = ? GROUP BY m"),
            {accountId});
        while (m.next()) {
            const int month = m.value(0).toInt();
            // An entry whose date is empty or holds no month yields 0 here and is left out of
            // every month, and so out of the closing balance.
            if (month < 1 || month > 12)
                continue;
            debit[month] = m.value(1).toDouble();
            credit[month] = m.value(2).toDouble();
        }
    }

    double b = opening;
    const QStringList &labels = MonthLabels();
    for (int i = 0; i < 12; ++i) {
        // Turns the position in the financial year into a calendar month: 0 gives 4 (April), 8
        // gives 12 (December), 9 gives 1 (January) and 11 gives 3 (March). The same split at 9
        // chooses the year put after the label.
        const int month = i < 9 ? i + 4 : i - 8;
        // The rounded month totals are shown and carried into the balance.
        const double d = Round2(debit[month]), c = Round2(credit[month]);
        // An opening of 500 Cr. starts b at -500; an April debit of 200 makes it -300, and a May
        // credit of 50 makes it -350, a credit balance again.
        b = Round15(b + d - c);
        s.rows << MonthRow{labels.at(i) + (i < 9 ? fyStartYear : fyEndYear), Format2(d), Format2(c),
                           LedgerView::BalanceText(b)};
    }
    s.closing = LedgerView::BalanceText(b);
    return s;
}

ColumnTotals TotSum(const QList<MonthRow> &rows)
{
    ColumnTotals t;
    double d = 0, c = 0;
    for (const MonthRow &r : rows) {
        // Adds the cells as shown, so the total equals what a reader gets by adding up the column.
        d = Round15(d + Val(r.debit));
        c = Round15(c + Val(r.credit));
        t.debit = Format2(d);
        t.credit = Format2(c);
    }
    return t;
}

QStringList CompanyColumns()
{
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("phone"),       QStringLiteral("mobile"),  QStringLiteral("TINNo")};
}

QList<ReportPrintPipeline::StageRow> PrintRows(const QList<MonthRow> &rows, const QString &accountName)
{
    QList<ReportPrintPipeline::StageRow> out;
    const QString heading = QStringLiteral("MONTHLY SUMMARY OF : ") + accountName;
    int n = 0;
    for (const MonthRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(r.month)) << qMakePair(QStringLiteral("t2"), QVariant(r.debit))
                 << qMakePair(QStringLiteral("t3"), QVariant(r.credit)) << qMakePair(QStringLiteral("t4"), QVariant(r.balance))
                 << qMakePair(QStringLiteral("T16"), QVariant(heading)) << qMakePair(QStringLiteral("N1"), QVariant(++n));
        out << s;
    }
    return out;
}

// The company database supplies the company columns named in the header, while the staged rows
// come only from the list passed in.
void StagePrint(const Db &catalog, const Db &company, const QList<MonthRow> &rows, const QString &accountName)
{
    ReportPrintPipeline::StageHeader head;
    head.companyColumns = CompanyColumns();
    ReportPrintPipeline::Stage(catalog, &company, PrintRows(rows, accountName), head);
}

}  // namespace MonthlySummary
