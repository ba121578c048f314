/*
 * Turns the fixed-asset accounts and their ledger lines into a depreciation chart, then books,
 * prints or exports that chart. One grouped query feeds the chart, which keeps its figures as
 * display texts; the totals, the print staging and the workbook read those texts back by column
 * position, so what they show agrees with the list. Posting works from separate rows holding an
 * account, a rate and an amount, and writes one two-sided journal for each amount above zero
 * within a single outer transaction. The posting routine does not call the permission and date
 * checks itself, so its caller has to run them first.
 */
#include "finals/Depreciation.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/VoucherStore.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "printing/ReportPrintPipeline.h"

namespace Depreciation {

namespace depreciation_chart {

// The company header of this print: the GSTIN (DutyType) in c7.
QStringList companyColumns()
{
    // Position matters here: DutyType reaches c7 because it is the seventh entry, so a column
    // inserted before it would shift it.
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("phone"),       QStringLiteral("mobile"),  QStringLiteral("DutyType")};
}

// A "0.00" text read back as the number it shows.
double shown(double value)
{
    return Val(Format2(value));
}

}  // namespace depreciation_chart

// Only the year of the start date is used: 1 April 2024 gives 1 October 2024. An invalid date
// gives an invalid date back.
QDate HalfYearDate(const QDate &yearStart)
{
    return yearStart.isValid() ? QDate(yearStart.year(), 10, 1) : QDate();
}

// Worked example at rate 15 with an opening of 100000 Dr, 20000 bought before the half-year date,
// 10000 after it and 5000 sold: net is 125000, the depreciation 15000 + 3000 + 750 = 18750, and
// the balance 106250.
Chart DepreciationChart(const Db &db, const QDate &asOn, const QDate &halfYear)
{
    namespace dc = depreciation_chart;
    // Both dates are bound by position, in the order h, h, d, group, d, group, so a placeholder
    // added to the SQL needs its value at the same place in the list. The LEFT JOIN keeps accounts
    // without ledger lines in the chart, and coalesce turns their missing sums into 0.
    const QString d = DbValue::toIsoDate(asOn);
    const QString h = DbValue::toIsoDate(halfYear);
    // One pass over the ledger lines of the group's accounts up to the as-on
    // date, summed by account and side: purchases (debits) before and from
    // the half-year date, sales (credits) before the as-on date itself.
    QSqlQuery q = db.query(
        QStringLiteral(
            "SELECT a.AccountID, a.AccountName, a.OpBal, a.DC, a.AnnualDR, "
            "coalesce(s.bef, 0), coalesce(s.aft, 0), coalesce(s.sold, 0) FROM Account a LEFT JOIN ("
            " SELECT l.AccountID AS id,"
            " sum(CASE WHEN l.DC = 'D' AND l.EntryDate < ? THEN l.Amount END) AS bef,"
            " sum(CASE WHEN l.DC = 'D' AND l.EntryDate >= ? THEN l.Amount END) AS aft,"
            " sum(CASE WHEN l.DC = 'C' AND l.EntryDate < ? THEN l.Amount END) AS sold"
            " FROM Ledger l WHERE l.AccountID IN (SELECT AccountID FROM Account WHERE AccountsGroupID = ?)"
            " AND l.EntryDate <= ? GROUP BY l.AccountID) s ON s.id = a.AccountID "
            "WHERE a.AccountsGroupID = ? ORDER BY a.AccountName, a.AccountID"),
        {h, h, d, kFixedAssetsGroup, d, kFixedAssetsGroup});
    Chart chart;
    while (q.next()) {
        ChartRow r;
        r.accountId = q.value(0).toLongLong();
        const double opBal = q.value(2).toDouble();
        // OpBal is signed by its DC mark: anything other than "D" counts as a credit and enters
        // the sums as a negative.
        const bool debit = q.value(3).toString() == QLatin1String("D");
        const double rate = q.value(4).toDouble();
        const double o = debit ? opBal : -opBal;
        const double b = q.value(5).toDouble();
        const double a = q.value(6).toDouble();
        const double s = q.value(7).toDouble();
        const double net = Round2(o + b + a - s);
        // Each part is rounded on its own, as the chart shows it; sales
        // reduce neither base.
        const double dO = Round2(rate * o / 100.0);
        // The half rate applies only to this part: at rate 15, 10000 bought from the half-year
        // date on gives 750, not 1500.
        const double dB = Round2(rate * b / 100.0);
        const double dA = Round2((rate / 2.0) * a / 100.0);
        // A credit opening makes its part negative, so the sum can fall to zero or below; posting
        // and print staging both pass over such a row.
        const double dep = dB + dO + dA;
        r.signedOpening = o;
        // The texts must stay in the order of the Column enum, since they are read back by that
        // index. The balance is taken from the two rounded figures as displayed, so Net less Dep.
        // Amt on a row gives exactly its Balance.
        r.cells = QStringList{QString::number(r.accountId),
                              q.value(1).toString(),
                              PlainNumber(opBal) + (debit ? QStringLiteral(" Dr.") : QStringLiteral(" Cr.")),
                              Format2(b),
                              Format2(a),
                              Format2(o + b + a),
                              Format2(s),
                              Format2(net),
                              PlainNumber(rate),
                              Format2(dep),
                              Format2(dc::shown(net) - dc::shown(dep))};
        chart.rows << r;
    }
    chart.totals = ChartTotals(chart.rows);
    return chart;
}

// Works from the row texts alone, without the database, so it can total any list of chart rows.
// The opening is the exception: its text carries "Dr." or "Cr." after an unsigned number, so the
// signed field is summed instead. Openings of 5000 Dr. and 2000 Cr. total 3000.00.
Totals ChartTotals(const QList<ChartRow> &rows)
{
    Totals t;
    if (rows.isEmpty())
        return t;
    double op = 0, add = 0, add1 = 0, total = 0, sold = 0, net = 0, dep = 0, bal = 0;
    for (const ChartRow &r : rows) {
        // Openings add with their side: a credit opening lowers the value.
        op = Round15(op + r.signedOpening);
        add = Round15(add + Val(r.cells.value(PurchaseBefore)));
        add1 = Round15(add1 + Val(r.cells.value(PurchaseAfter)));
        total = Round15(total + Val(r.cells.value(Total)));
        sold = Round15(sold + Val(r.cells.value(Sold)));
        net = Round15(net + Val(r.cells.value(Net)));
        dep = Round15(dep + Val(r.cells.value(DepAmount)));
        bal = Round15(bal + Val(r.cells.value(Balance)));
    }
    t.opValue = Format2(op);
    t.addition = Format2(add);
    t.add1 = Format2(add1);
    t.total = Format2(total);
    t.sold = Format2(sold);
    t.net = Format2(net);
    t.depreciation = Format2(dep);
    t.balance = Format2(bal);
    return t;
}

// Reference text for display; the chart takes each account's rate from AnnualDR, not from here.
// The list is built on the first call and the reference stays valid afterwards. Two lines share 80
// %, so a rate does not identify a line.
const QList<RateLine> &RateChart()
{
    static const QList<RateLine> lines{
        {QStringLiteral("10 %"), QStringLiteral("Building, Furniture")},
        {QStringLiteral("15 %"), QStringLiteral("Plant & Machinery,Motor Car,Scooter,Motorcycle,Jeep")},
        {QStringLiteral("30 %"), QStringLiteral("Taxi,Bus,Lori Used For Rent Income")},
        {QStringLiteral("40 %"), QStringLiteral("Life Saving Medical Eqipment,Computer Or Any Other Software")},
        {QStringLiteral("50 %"), QStringLiteral("Plastic or Glass Container")},
        {QStringLiteral("60 %"), QStringLiteral("Gas Cylinder")},
        {QStringLiteral("80 %"), QStringLiteral("Rollers in Floor Mills,Iron or Steel Industry Rolling Mills Rolls")},
        {QStringLiteral("80 %"), QStringLiteral("Energy Saving Devices")},
        {QStringLiteral("100 %"), QStringLiteral("Temporary Structure,Water & Air Pollution Control Equipments")},
    };
    return lines;
}

// ---- the journal ------------------------------------------------------------

QString Narration(const QString &rate)
{
    return QStringLiteral("Dep @ ") + PlainNumber(Val(rate));
}

// The checks run in this order and stop at the first refusal, so the user meets one message at a
// time.
bool PostingAllowed(const QDate &date)
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Add))
        return false;
    if (!IsDateInFinancialYear(date))
        return false;
    return CheckJournalFreeze(date);
}

QList<Posted> PostDepreciation(const Db &db, const QList<PostRow> &rows, const QDate &date, const QString &userId,
                               const QString &userName)
{
    using VoucherStore::VoucherError;
    static const QString kJournal = QStringLiteral("Journal");
    // Holds pointers into the caller's rows, which must therefore stay unchanged until the posting
    // returns. The test is on the rounded amount, so 0.004 counts as nothing to post.
    QList<const PostRow *> due;
    for (const PostRow &r : rows)
        if (Round2(Val(r.amount)) > 0)
            due << &r;
    QList<Posted> posted;
    // Leaves before the transaction opens and before the depreciation account is looked up, so a
    // missing account 18 is no error when nothing is due.
    if (due.isEmpty())
        return posted;

    // Spans all the vouchers: a throw anywhere in the loop leaves before tx.commit(), so the
    // vouchers already written in this run are not kept either.
    DbTransaction tx(db);
    const auto depAccount = VoucherStore::ReadAccount(db, kDepreciationAccount);
    if (!depAccount)
        throw VoucherError(QStringLiteral("The depreciation account (account %1) is not in the books: nothing was posted.")
                               .arg(kDepreciationAccount));
    const VoucherStore::Row user{{QStringLiteral("UserID"), DbValue::text(userId)},
                                 {QStringLiteral("UserName"), DbValue::text(userName)}};
    for (const PostRow *r : due) {
        const auto asset = VoucherStore::ReadAccount(db, r->accountId);
        if (!asset)
            throw VoucherError(QStringLiteral("The account \"%1\" is no longer in the books: nothing was posted.")
                                   .arg(r->accountName));
        const double amount = Round2(Val(r->amount));
        const QString narration = Narration(r->rate);

        VoucherStore::VoucherWriter w(db);
        const qint64 id = w.takeNewId();
        // Asked for inside the loop, after the previous voucher's head has been inserted, rather
        // than counted up from one starting number.
        const qint64 vchNo = VoucherStore::NextVchNo(db, kJournal);
        VoucherStore::Row head{{QStringLiteral("VoucherID"), id},
                               {QStringLiteral("TransactionType"), kJournal},
                               {QStringLiteral("VchNo"), vchNo},
                               {QStringLiteral("EntryDate"), DbValue::isoDate(date)}};
        head << user;
        w.insert(QStringLiteral("Voucher"), head);
        // Both postings share this head, which ties them to the voucher row by the same id, date
        // and type.
        const VoucherStore::VoucherHead vh{id, date, kJournal};

        VoucherStore::Posting credit;
        credit.account = *asset;
        // The entry carries the account name from the chart row, not the one just read from the
        // books; the debit side's ot5 takes the same name.
        credit.account.name = r->accountName;
        credit.amount = amount;
        credit.dc = QStringLiteral("C");
        credit.ot5 = QStringLiteral("Depriciation");
        credit.om6 = narration;
        credit.shortNarration = narration;
        credit.extra = user;
        w.post(vh, credit);

        // Same amount, date and narration as the credit, on the opposite side; this is what keeps
        // the voucher balanced, so change the two together.
        VoucherStore::Posting debit;
        debit.account = *depAccount;
        debit.amount = amount;
        debit.dc = QStringLiteral("D");
        debit.ot5 = r->accountName;
        debit.om6 = narration;
        debit.shortNarration = narration;
        debit.extra = user;
        w.post(vh, debit);
        // Finishes this voucher only; the batch as a whole is settled by tx.commit() after the
        // loop.
        w.commit();
        // listIndex lets the caller match each voucher to its row in the list, since rows without
        // an amount leave gaps.
        posted << Posted{r->listIndex, id, vchNo};
    }
    tx.commit();
    return posted;
}

QString PostedMessage(int count)
{
    return QString::number(count) + QStringLiteral(" Entries Posted Sucessfully");
}

// ---- print and workbook -----------------------------------------------------

int StageChart(const Db &catalog, const Db &company, const QList<ChartRow> &rows, const Totals &totals,
               const QDate &asOn)
{
    // One name per column from Account to Balance, indexed by c - Account: Account takes "t1" and
    // Balance "t10". A new column in the enum needs a name here too.
    static const char *const kLineColumns[] = {"t1", "t2", "t3", "t4", "T5", "T6", "T7", "T8", "t9", "t10"};
    ReportPrintPipeline::StageHeader head;
    head.heading = QStringLiteral("DEPRICIATION CHART AS ON ");
    head.period = FormatDMY(asOn);
    head.companyColumns = depreciation_chart::companyColumns();
    // These are the totals as handed in, covering the rows skipped below as well. Field t21 is
    // worked out here from both purchase totals: 20000.00 and 10000.00 give 30000. The total of
    // the Net column is not staged.
    head.extra = {{QStringLiteral("t18"), totals.opValue},
                  {QStringLiteral("T19"), totals.addition},
                  {QStringLiteral("T20"), totals.add1},
                  {QStringLiteral("t21"), PlainNumber(Round15(Val(totals.add1) + Val(totals.addition)))},
                  {QStringLiteral("T22"), totals.total},
                  {QStringLiteral("t23"), totals.sold},
                  {QStringLiteral("T24"), totals.depreciation},
                  {QStringLiteral("T25"), totals.balance}};
    QList<ReportPrintPipeline::StageRow> staged;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &cells = rows.at(i).cells;
        if (!(Val(cells.value(DepAmount)) > 0))
            continue;
        ReportPrintPipeline::StageRow s;
        for (int c = Account; c <= Balance; ++c)
            s.values << qMakePair(QString::fromLatin1(kLineColumns[c - Account]), QVariant(cells.value(c)));
        // Numbered by place in the list, not by count staged: if the second of three rows is
        // skipped, the others keep 1 and 3.
        s.values << qMakePair(QStringLiteral("N1"), QVariant(i + 1));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

void WriteChartWorkbook(const QString &path, const QString &companyName, const QList<ChartRow> &rows,
                        const QDate &asOn)
{
    static const char *const kHeadings[] = {"Account", "Op Bal", "Purchase Bef.", "Purchase Aft.", "Total",
                                            "Sold",    "Net",    "Dep. @",        "Dep. Amt",      "Balance"};
    const QString title = QStringLiteral("DEPRICATION CHART AS ON ") + FormatDMY(asOn);
    XlsxBook book(path);
    const XlsxCellStyle name = XlsxReportStyle::Title();
    // Written plainly first, so that column A is fitted to the titles too;
    // merged over A to I once the columns are fitted.
    book.text(1, 1, companyName, &name);
    book.text(2, 1, title);
    // The colour is packed with blue in the high byte and red in the low one: B1 is 177, 8D is 141
    // and 30 is 48.
    const XlsxCellStyle head = XlsxReportStyle::Heading(0xB18D30);  // RGB(48, 141, 177)
    for (int c = 0; c < 10; ++c)
        book.text(3, c + 1, QString::fromLatin1(kHeadings[c]), &head);
    const XlsxCellStyle cell = XlsxReportStyle::Cell();
    int row = 4;
    for (const ChartRow &r : rows) {
        book.text(row, Account, r.cells.value(Account), &cell);
        // The enum values double as sheet columns, Account being 1 (A) and Balance 10 (J), so the
        // order must also match kHeadings.
        for (int c = Account + 1; c <= Balance; ++c)
            book.figure(row, c, r.cells.value(c), &cell);
        ++row;
    }
    // Has to follow the last cell written, or later texts would not count towards the widths.
    book.fitColumns();
    book.merged(1, 1, 9, companyName, &name);
    book.merged(2, 1, 9, title);
    book.close();
}

}  // namespace Depreciation
