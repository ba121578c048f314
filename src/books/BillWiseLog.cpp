/*
 * Builds one account's bill list in two queries and hands it to the print. Load first sums the
 * adjustments into a hash keyed by RefID and RefNo, then walks the bills, looks each one up there,
 * drops those Passes rejects and adds the rest to the totals. Amounts are turned into whole paise
 * before they are subtracted or summed, so the columns and totals agree to the last digit.
 * StagePrint works from the finished View and reads no bills again.
 */
#include "books/BillWiseLog.h"

#include <cmath>

#include <QtCore/QHash>

#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace BillWiseLog {

namespace {

// An amount shown "0.00", in paise: sums of shown amounts stay exact.
qint64 billWiseLogPaise(double amount) { return std::llround(Round2(amount) * 100.0); }
QString billWiseLogShow(qint64 paise) { return Format2(double(paise) / 100.0); }

// The bills of the account raised in the period, as a sub-query.
const char *const kBillWiseLogBills =
    "FROM Ref WHERE AccountID = ? AND Method = 'New Ref' AND EntryDate >= ? AND EntryDate < ?";

}  // namespace

bool Passes(const Filters &filters, double pending, qint64 days)
{
    // A remainder that rounds to 0.00 counts as settled. An over-adjusted bill, with a negative
    // pending amount, doesn't, so PendingOnly keeps it and ClearOnly drops it.
    const bool settled = Round2(pending) == 0;
    if (filters.settlement == Settlement::PendingOnly && settled)
        return false;
    if (filters.settlement == Settlement::ClearOnly && !settled)
        return false;
    // A bill due on the last day of the period has days 0 and is not past due. With both boxes
    // unticked every bill fails one of the next two tests and the list is empty.
    const bool pastDue = days > 0;
    if (!filters.dueBills && pastDue)
        return false;
    if (!filters.undueBills && !pastDue)
        return false;
    return true;
}

View Load(const Db &db, const LogBook::AccountRef &account, const LogBook::Period &period, const Filters &filters)
{
    // Bound by both queries to the placeholders of kBillWiseLogBills, in this order. The end is
    // the day after the period, compared with <, so a bill stored with a time on the last day is
    // still taken in.
    const QVariantList params{account.id, DbValue::isoDate(period.from), DbValue::isoDate(period.to.addDays(1))};

    // Every adjustment of every bill of the list, summed in one pass over
    // the covering index of Ref(RefID, RefNo, Method, RefAmount).
    // Keyed by RefID and RefNo; an empty one on the bill matches as 0.
    QHash<QPair<qint64, qint64>, double> adjusted;
    {
        // DISTINCT matters: two bills sharing RefID and RefNo would otherwise join the same
        // adjustments twice, and 400.00 would come out as 800.00.
        DbRowReader r(db, QStringLiteral("SELECT b.k1, b.k2, SUM(a.RefAmount) FROM "
                                         "(SELECT DISTINCT IFNULL(RefID, 0) AS k1, IFNULL(RefNo, 0) AS k2 ")
                              + QLatin1String(kBillWiseLogBills)
                              + QStringLiteral(") b JOIN Ref a ON a.RefID = b.k1 AND a.RefNo = b.k2 "
                                               "AND a.Method = 'Adjustment' GROUP BY b.k1, b.k2"),
                      params);
        while (r.next())
            adjusted.insert({r.whole(0), r.whole(1)}, r.number(2));
    }

    View v;
    qint64 totalDr = 0, totalCr = 0, balance = 0;
    // The day is cut out of EntryDate so that a time of day can't put bills of one date out of
    // RefNo order.
    DbRowReader r(db, QStringLiteral("SELECT RefID, RefNo, EntryDate, TransactionType, OT1, VoucherID, RefAmount, DueDate ")
                          + QLatin1String(kBillWiseLogBills)
                          + QStringLiteral(" ORDER BY substr(EntryDate, 1, 10), RefNo"),
                  params);
    while (r.next()) {
        Row row;
        row.refId = r.whole(0);
        const qint64 refNo = r.whole(1);
        const QDate date = LogBook::StoredDay(r.text(2));
        const QDate due = LogBook::StoredDay(r.text(7));
        // Days can't be worked out without a due date, so one such bill stops the whole load, even
        // if the filters would have hidden it. The message names the bill by OT1, or by RefNo
        // where that is empty.
        if (!due.isValid())
            throw DbError(3265, QStringLiteral("The bill %1 of %2 has no due date.")
                                    .arg(r.text(4).isEmpty() ? QString::number(refNo) : r.text(4), r.text(2)));
        row.date = date.toString(QStringLiteral("dd-MM-yyyy"));
        row.type = r.text(3);
        row.billNo = r.text(4);
        row.voucherId = r.whole(5);
        // Both amounts are rounded before the subtraction, so pending is the exact difference of
        // the two texts shown: 1000.00 less 400.00 leaves 60000 paise, "600.00". A bill with no
        // entry in the hash has 0 adjusted.
        const qint64 total = billWiseLogPaise(r.number(6));
        const qint64 adj = billWiseLogPaise(adjusted.value({row.refId, refNo}, 0.0));
        row.total = billWiseLogShow(total);
        row.adjusted = billWiseLogShow(adj);
        row.pending = billWiseLogShow(total - adj);
        row.dueDate = due.toString(QStringLiteral("dd-MM-yyyy"));
        // Due on the 1st with the period ending on the 11th gives 10; a due date after the end
        // gives a negative number.
        row.days = due.daysTo(period.to);
        // Filtered before the sums below, so the totals cover just the rows listed.
        if (!Passes(filters, double(total - adj) / 100.0, row.days))
            continue;
        totalDr += total;
        totalCr += adj;
        balance += total - adj;
        v.rows.append(row);
    }
    // An empty list keeps the View's default "0" texts instead of "0.00".
    if (!v.rows.isEmpty()) {
        v.totalDr = billWiseLogShow(totalDr);
        v.totalCr = billWiseLogShow(totalCr);
        v.balance = billWiseLogShow(balance);
    }
    // Taken from the ledger and not from the bills, so neither the filters nor an empty list
    // changes it.
    const double b = Balance::OfAccount(db, account.id,
                                        Balance::Variant{Balance::Opening::Signed, Balance::Books::Full,
                                                         Balance::Bound::OnOrBefore},
                                        period.to)
                         .value_or(0.0);
    v.balanceLine = QStringLiteral("Balance : ") + FormatDrCr(b);
    return v;
}

void StagePrint(const Db &catalog, const Db &company, const QString &accountName, const LogBook::Period &period,
                const View &view)
{
    ReportPrintPipeline::StageHeader header;
    header.heading = QStringLiteral("Account of ") + accountName;
    header.period = QStringLiteral("From ") + period.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ")
                    + period.to.toString(QStringLiteral("dd-MM-yyyy"));
    // The pending total in view.balance isn't staged; the balance line here is the ledger's.
    header.extra << qMakePair(QStringLiteral("t10"), QVariant(view.balanceLine))
                 << qMakePair(QStringLiteral("T11"), QVariant(view.totalCr))
                 << qMakePair(QStringLiteral("T12"), QVariant(view.totalDr));
    QList<ReportPrintPipeline::StageRow> rows;
    rows.reserve(view.rows.size());
    for (const Row &r : view.rows) {
        ReportPrintPipeline::StageRow s;
        s.values = {{"t1", r.date},     {"t2", r.type},     {"t3", r.billNo},  {"t4", r.remarks},
                    {"T5", r.total},    {"T6", r.adjusted}, {"T7", r.pending}, {"T8", r.dueDate},
                    {"t9", QString::number(r.days)}};
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

}  // namespace BillWiseLog
