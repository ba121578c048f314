/*
 * Builds the statement of one account as text rows, then turns such rows into sums and print rows.
 * LoadStatement asks the balance service for the opening and closing and reads the two lists
 * itself. Totals and StagePrint work on the rows they are given, so they depend on the column
 * positions LoadStatement sets: figures in 3 to 8 of a voucher row, the amount in 3 of a credit
 * row. StagePrint takes the nine boxes in the order Totals returns them.
 */
#include "orders/StatementData.h"

#include <QtSql/QSqlQuery>
#include <stdexcept>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace Statement {

namespace statement_data {

// A NULL amount becomes a zero, not an empty cell.
QString plain(const QVariant &v)
{
    return PlainNumber(v.isNull() ? 0.0 : v.toDouble());
}

QString shownDate(const QVariant &v)
{
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? FormatDMY(d) : QString();
}

// The groups a statement is drawn for: debtors, creditors and the groups
// directly under them.
const char *const kPartyGroups =
    "SELECT AccountsGroupID FROM AccountsGroup WHERE AccountsGroupID IN (16, 17) OR UnderGroupID IN (16, 17)";

}  // namespace statement_data

// Only one level of sub-groups is reached: a group under a sub-group of 16 or 17 is not matched.
QList<AccountChoice> StatementAccounts(const Db &db)
{
    QList<AccountChoice> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName, '') FROM Account "
                                          "WHERE AccountsGroupID IN (%1) ORDER BY AccountName, AccountID")
                               .arg(QLatin1String(statement_data::kPartyGroups)));
    while (q.next())
        out << AccountChoice{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

Loaded LoadStatement(const Db &db, qint64 accountId, const QDate &from, const QDate &to)
{
    using namespace statement_data;
    Loaded s;
    // Every line counts, whatever its books: the opening by the account's side,
    // the closing from the signed opening, as the account's ledger shows them.
    const Balance::Variant opening{Balance::Opening::BySide, Balance::Books::Full, Balance::Bound::Before};
    const Balance::Variant closing{Balance::Opening::Signed, Balance::Books::Full, Balance::Bound::OnOrBefore};
    // The opening stops before the from day and the closing includes the to day. For 1 to 30 April
    // the opening ends with 31 March and the closing takes in 30 April. No value here ends the
    // load before either list is read.
    const std::optional<double> open = Balance::OfAccount(db, accountId, opening, from);
    if (!open)
        throw std::runtime_error("The account of the statement is not in the books.");
    s.opening = *open;

    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // The account id goes first because its placeholder stands before the period's in both queries
    // that share this list.
    const QVariantList period = QVariantList{accountId} + days.values;
    QSqlQuery v = db.query(QStringLiteral("SELECT VoucherID, EntryDate, coalesce(PurchaseBillNo, ''), TotalQty, BasicAmount, "
                                          "MarginDiscountAmount, TotalAmount, CommittedAmt, ON12 FROM Voucher "
                                          "WHERE AccountID = ? AND %1 "
                                          "ORDER BY EntryDate, VoucherID")
                               .arg(days.condition),
                           period);
    while (v.next()) {
        Row r;
        r.voucherId = v.value(0).toLongLong();
        r.columns << QString::number(r.voucherId) << shownDate(v.value(1)) << v.value(2).toString();
        // Query position and list position are the same number, so a column added to the SELECT in
        // the middle would shift what Totals and StagePrint read.
        for (int c = 3; c <= 8; ++c)
            r.columns << plain(v.value(c));
        s.vouchers << r;
    }
    // Only credit lines are listed. Their amount lands in column 3, which in a voucher row is the
    // item quantity, so the two lists need separate summing.
    QSqlQuery l = db.query(QStringLiteral("SELECT VoucherID, EntryDate, coalesce(OM6, ''), Amount FROM Ledger "
                                          "WHERE AccountID = ? AND %1 "
                                          "AND DC = 'C' ORDER BY EntryDate, VoucherID")
                               .arg(days.condition),
                           period);
    while (l.next()) {
        Row r;
        r.voucherId = l.value(0).toLongLong();
        r.columns << QString::number(r.voucherId) << shownDate(l.value(1)) << l.value(2).toString() << plain(l.value(3));
        s.credits << r;
    }
    // The account was found when the opening was read, so 0.0 is only a fallback should this
    // second reading give no value.
    s.closing = Balance::OfAccount(db, accountId, closing, to).value_or(0.0);
    return s;
}

QString OpeningText(double opening)
{
    return FormatDrCr(opening, ZeroSide::Credit);
}

std::array<QString, 9> Totals(const QList<Row> &vouchers, const QList<Row> &credits, double closing,
                              const QString &openingText)
{
    // Slots 0 to 5 hold voucher columns 3 to 8 and slot 6 the credit amounts. Vouchers with 1000
    // and 250.5 in column 6 give sums[3] = 1250.5.
    std::array<double, 7> sums{};
    for (const Row &r : vouchers)
        for (int c = 3; c <= 8; ++c)
            sums[c - 3] = Round15(sums[c - 3] + Val(r.columns.value(c)));
    for (const Row &r : credits)
        sums[6] = Round15(sums[6] + Val(r.columns.value(3)));
    std::array<QString, 9> out;
    for (int i = 0; i < 7; ++i)
        out[i] = PlainNumber(sums[i]);
    out[7] = PlainNumber(Round15(closing));
    out[8] = openingText;
    return out;
}

int StagePrint(const Db &catalog, const Db &company, const QString &accountName, const QDate &from, const QDate &to,
               const QList<Row> &vouchers, const QList<Row> &credits, const std::array<QString, 9> &totals)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = QStringLiteral("Account Statement ") + accountName;
    head.period = QStringLiteral(" From : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    // The boxes as shown: the opening with its side, the sums as plain numbers.
    static const char *const boxColumns[9] = {"t21", "T22", "t23", "T24", "T25", "T26", "T27", "T28", "T29"};
    for (int i = 0; i < 9; ++i)
        head.extra << qMakePair(QString::fromLatin1(boxColumns[i]), QVariant(totals[i]));
    static const char *const voucherColumns[8] = {"t1", "t2", "t4", "T5", "T6", "T7", "T8", "t9"};
    QList<ReportPrintPipeline::StageRow> rows;
    // Rows are paired by position alone, so a credit need not belong to the voucher beside it.
    // Five vouchers and two credits make five rows, the last three without credit values.
    const qsizetype n = std::max(vouchers.size(), credits.size());
    for (qsizetype k = 0; k < n; ++k) {
        ReportPrintPipeline::StageRow s;
        if (k < credits.size()) {
            s.values << qMakePair(QStringLiteral("T11"), QVariant(credits[k].columns.value(1)))
                     << qMakePair(QStringLiteral("T14"), QVariant(PlainNumber(Val(credits[k].columns.value(3)))));
        }
        if (k < vouchers.size()) {
            const QStringList &c = vouchers[k].columns;
            s.values << qMakePair(QString::fromLatin1(voucherColumns[0]), QVariant(c.value(1)))
                     << qMakePair(QString::fromLatin1(voucherColumns[1]), QVariant(c.value(2)));
            // The names skip the id column, so list column i goes to entry i - 1: column 3 to t4,
            // column 8 to t9.
            for (int i = 3; i <= 8; ++i)
                s.values << qMakePair(QString::fromLatin1(voucherColumns[i - 1]), QVariant(PlainNumber(Val(c.value(i)))));
        }
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, head);
    return int(rows.size());
}

}  // namespace Statement
