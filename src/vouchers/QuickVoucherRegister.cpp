#include "vouchers/QuickVoucherRegister.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace QuickRegister {

QString KindOfHeading(const QString &heading)
{
    static const QStringList kinds{QStringLiteral("Quick Payment"), QStringLiteral("Simple Payment"),
                                   QStringLiteral("Quick Receipt"), QStringLiteral("Simple Receipt")};
    for (const QString &k : kinds)
        if (heading == k.toUpper() + QStringLiteral(" REGISTER"))
            return k;
    return {};
}

QString ToggledHeading(const QString &heading)
{
    if (heading.startsWith(QLatin1String("QUICK ")) && !KindOfHeading(heading).isEmpty())
        return QStringLiteral("SIMPLE ") + heading.mid(6);
    if (heading.startsWith(QLatin1String("SIMPLE ")) && !KindOfHeading(heading).isEmpty())
        return QStringLiteral("QUICK ") + heading.mid(7);
    return heading;
}

namespace {

// A number column as its plain text (1500, 1500.5), missing as "0".
QString quickRegisterNumberText(const QString &column)
{
    return QStringLiteral("CASE WHEN %1 IS NULL OR %1 = '' THEN '0' WHEN %1 = CAST(%1 AS INTEGER) THEN "
                          "CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE CAST(%1 AS TEXT) END")
        .arg(column);
}

QString quickRegisterTextOrZero(const QString &column)
{
    return QStringLiteral("CASE WHEN coalesce(%1, '') = '' THEN '0' ELSE %1 END").arg(column);
}

// Prefix of the typed text; wildcards typed keep their meaning.
void quickRegisterCondition(QString &sql, QVariantList &params, const QString &expr, const QString &text)
{
    if (text.isEmpty())
        return;
    sql += QStringLiteral(" AND ACCESSLIKE(?, %1)").arg(expr);
    params << text + QLatin1Char('*');
}

}  // namespace

std::vector<Row> Load(const Db &db, const Query &qy)
{
    std::vector<Row> rows;
    if (qy.kind.isEmpty())
        return rows;
    // The party's account is joined as an outer join, so a voucher whose
    // party, payment mode or group is missing is still listed.
    QString sql = QStringLiteral(
        "SELECT v.VoucherID, v.EntryDate, coalesce(v.AccountName, ''), v.VchNo, coalesce(v.PartyName, ''), "
        "coalesce(v.ChequeNo, ''), coalesce(v.ChequeDate, ''), coalesce(v.BankName, ''), v.TotalAmount, "
        "v.BillSundryAmount, v.BasicAmount, coalesce(v.LongNarration, ''), coalesce(v.BrokerName, ''), "
        "coalesce(v.PartyID, 0) FROM Voucher v LEFT JOIN Account a ON a.AccountID = v.PartyID "
        "WHERE v.TransactionType = ? AND ");
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), qy.from, qy.to);
    sql += days.condition;
    QVariantList params{qy.kind};
    params << days.values;
    quickRegisterCondition(sql, params, QStringLiteral("coalesce(v.AccountName, '')"), qy.paymentMode);
    quickRegisterCondition(sql, params, QStringLiteral("coalesce(v.PartyName, '')"), qy.party);
    quickRegisterCondition(sql, params, QStringLiteral("coalesce(a.AccountsGroupName, '')"), qy.group);
    quickRegisterCondition(sql, params, quickRegisterTextOrZero(QStringLiteral("v.ChequeNo")), qy.chequeNo);
    quickRegisterCondition(sql, params, quickRegisterTextOrZero(QStringLiteral("v.BankName")), qy.bank);
    quickRegisterCondition(sql, params, quickRegisterNumberText(QStringLiteral("v.VchNo")), qy.slipNo);
    quickRegisterCondition(sql, params, quickRegisterTextOrZero(QStringLiteral("v.LongNarration")), qy.remarks);
    quickRegisterCondition(sql, params, quickRegisterTextOrZero(QStringLiteral("v.BrokerName")), qy.agent);
    quickRegisterCondition(sql, params, quickRegisterNumberText(QStringLiteral("v.TotalAmount")), qy.amount);
    quickRegisterCondition(sql, params, quickRegisterNumberText(QStringLiteral("v.BillSundryAmount")), qy.discount);
    quickRegisterCondition(sql, params, quickRegisterNumberText(QStringLiteral("v.BasicAmount")), qy.cash);
    sql += QStringLiteral(" ORDER BY v.EntryDate, v.VchNo, v.VoucherID");
    QSqlQuery q = db.query(sql, params);
    while (q.next()) {
        Row r;
        r.voucherId = q.value(0).toLongLong();
        r.date = DbValue::fromStoredDate(q.value(1)).toString(QStringLiteral("dd-MM-yyyy"));
        r.mode = q.value(2).toString();
        r.vchNo = q.value(3).isNull() ? QString() : PlainNumber(q.value(3).toDouble());
        r.party = q.value(4).toString();
        r.chequeNo = q.value(5).toString();
        r.chequeDate = q.value(6).toString();
        r.bank = q.value(7).toString();
        r.total = Format2(q.value(8).toDouble());
        r.discount = Format2(q.value(9).toDouble());
        r.cash = Format2(q.value(10).toDouble());
        r.remarks = q.value(11).toString();
        r.agent = q.value(12).toString();
        r.partyId = q.value(13).toLongLong();
        rows.push_back(std::move(r));
    }
    return rows;
}

Totals TotalsOf(const std::vector<Row> &rows)
{
    Totals t;
    for (const Row &r : rows)
        QuickVoucher::AddListedAmounts(t, r.total, r.discount, r.cash);
    return t;
}

void Stage(const Db &catalog, const Db &company, const std::vector<Row> &rows, const QString &heading)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const Row &r : rows) {
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.date},      {QStringLiteral("t2"), r.mode},
                    {QStringLiteral("t4"), r.party},     {QStringLiteral("T5"), r.chequeNo},
                    {QStringLiteral("T6"), r.chequeDate}, {QStringLiteral("T7"), r.bank},
                    {QStringLiteral("N2"), Val(r.total)}, {QStringLiteral("N3"), Val(r.discount)},
                    {QStringLiteral("N4"), Val(r.cash)},  {QStringLiteral("M2"), r.remarks},
                    {QStringLiteral("M3"), QString()},    {QStringLiteral("N5"), double(r.partyId)}};
        QSqlQuery a = company.query(QStringLiteral("SELECT coalesce(OT20, ''), coalesce(OT21, ''), coalesce(OT22, '') "
                                                   "FROM Account WHERE AccountID = ?"),
                                    {r.partyId});
        if (a.next())
            s.values << qMakePair(QStringLiteral("T20"), QVariant(a.value(0))) << qMakePair(QStringLiteral("t21"), QVariant(a.value(1)))
                     << qMakePair(QStringLiteral("T22"), QVariant(a.value(2)));
        staged << s;
    }
    ReportPrintPipeline::StageHeader header;
    header.heading = heading;
    ReportPrintPipeline::Stage(catalog, &company, staged, header);
}

}  // namespace QuickRegister
