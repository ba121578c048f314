/*
 * Lists the charge rows of one head over a period, totals them and stages them for print. Load
 * reads each charge together with its voucher; ColumnText turns a row into cell texts, and
 * StagePrint uses those same texts. Total and StagePrint take the loaded rows, so neither reads
 * the charges again.
 */
#include "books/OtherChargeReportData.h"

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace OtherChargeReport {

QStringList Heads(const Db &db)
{
    QStringList names;
    DayBookSql::Reader r(db, QStringLiteral("SELECT BillSundryName FROM BillSundry ORDER BY BillSundryName"));
    while (r.next())
        names << r.text(0);
    return names;
}

std::vector<Row> Load(const Db &db, const QString &head, const QDate &from, const QDate &to)
{
    std::vector<Row> rows;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    // The order of the values must follow the order of the placeholders in the query: the head's
    // comes first, then those inside the day condition.
    QVariantList params{head};
    params << days.values;
    // The text columns compare without regard to case; "=" takes the name whole.
    DayBookSql::Reader r(db, QStringLiteral(
        "SELECT b.VoucherID, v.EntryDate, v.TransactionType, v.PurchaseBillNo, v.TotalAmount, v.PartyName, b.OnValue, "
        "b.Percentage, b.BillSundryType, b.Amount FROM BillSundryTransaction b JOIN Voucher v ON v.VoucherID = b.VoucherID "
        "WHERE coalesce(b.BillSundryName, '') = ? COLLATE NOCASE AND %1 "
        "ORDER BY v.EntryDate, b.VoucherID, b.rowid").arg(days.condition),
                         params);
    // The columns are read by position, so a change to the SELECT list has to be matched here. The
    // inner join leaves out a charge whose voucher does not exist.
    while (r.next()) {
        Row row;
        row.voucherId = r.int64(0);
        row.date = r.date(1);
        row.type = r.text(2);
        row.billNo = r.text(3);
        row.billAmount = r.number(4);
        row.party = r.text(5);
        row.onValue = r.number(6);
        row.percentage = r.number(7);
        row.sign = r.text(8);
        row.amount = r.number(9);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The column numbers are shared with StagePrint, whose field names are laid out in the same order;
// moving a case here moves the printed value to another field. A column outside 0 to 9 gives an
// empty text.
QString ColumnText(const Row &row, int column)
{
    switch (column) {
    case 0: return QString::number(row.voucherId);
    case 1: return FormatDMY(row.date);
    case 2: return row.type;
    case 3: return row.billNo;
    case 4: return PlainNumber(row.billAmount);
    case 5: return row.party;
    case 6: return Format2(row.onValue);
    case 7: return PlainNumber(row.percentage);
    case 8: return row.sign;
    case 9: return Format2(row.amount);
    default: return {};
    }
}

Totals Total(const std::vector<Row> &rows)
{
    double bill = 0, onValue = 0, amount = 0;
    for (const Row &r : rows) {
        bill += r.billAmount;
        // On Value and Amt are rounded row by row because their cells show two decimals: three
        // amounts of 1.004 show as 1.00 each and total 3, not 3.012. The bill amount is added
        // unrounded, as its cell is not cut to two decimals either.
        onValue += Round2(r.onValue);
        amount += Round2(r.amount);
    }
    Totals t;
    // The sums are replaced even for an empty list, where each becomes the text of zero.
    t.billAmount = PlainNumber(Round15(bill));
    t.onValue = PlainNumber(Round15(onValue));
    t.amount = PlainNumber(Round15(amount));
    return t;
}

void StagePrint(const Db &catalog, const Db &company, const std::vector<Row> &rows, const Totals &totals, const QString &head,
                const QDate &from, const QDate &to)
{
    // Position c names the print field for list column c. Column 0, the voucher id, is not
    // printed, so its slot is null and the loop below must start at 1; the array needs kColumns
    // entries.
    static const char *const columns[] = {nullptr, "t1", "t2", "t3", "t4", "T5", "T6", "T7", "T8", "t9"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const Row &r : rows) {
        ReportPrintPipeline::StageRow s;
        for (int c = 1; c < kColumns; ++c)
            s.values << qMakePair(QString::fromLatin1(columns[c]), QVariant(ColumnText(r, c)));
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = QStringLiteral("OTHER CHARGES REPORT");
    h.period = QStringLiteral("From ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    h.companyColumns = {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"),
                        QStringLiteral("City"),        QStringLiteral("phone"),   QStringLiteral("mobile"),
                        QStringLiteral("DutyType"),    QStringLiteral("email")};
    // The totals are taken as given, so the caller must pass those made from the same rows, and
    // likewise the head and dates used for loading.
    h.extra = {{QStringLiteral("T11"), totals.billAmount},
               {QStringLiteral("T12"), totals.onValue},
               {QStringLiteral("T13"), totals.amount},
               {QStringLiteral("M1"), QStringLiteral("Other Charges Head of ") + head}};
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace OtherChargeReport
