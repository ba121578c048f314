#include "books/AllLedgerData.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "books/ContinueLedgerData.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace AllLedgerData {

namespace AllLedgerDataParts {

constexpr qint64 kCashAccount = 1;

ListRow separator()
{
    const QString ten(10, QLatin1Char('-'));
    return {QString(), ten, ten, QString(41, QLatin1Char('-')), QString(38, QLatin1Char('-')), ten, ten, ten, ten, ten, QString()};
}

ListRow blank()
{
    return ListRow(kColumns);
}

// Entry and total rows: a zero balance reads as a debit.
QString balanceText(double balance)
{
    return FormatDrCr(balance, ZeroSide::Debit, false);
}

struct Head {
    qint64 id = 0;
    QString name;
};

}  // namespace AllLedgerDataParts

QString AllAccountsItem()
{
    return QStringLiteral("------ All Account ------");
}

QString TypeLabel(const QString &tranType)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Quick Receipt"), QStringLiteral("Rect")},     {QStringLiteral("Quick Payment"), QStringLiteral("Pmnt")},
        {QStringLiteral("AMC Bill"), QStringLiteral("Bill")},          {QStringLiteral("Cash Receipt"), QStringLiteral("Cash Rect")},
        {QStringLiteral("Cash Payment"), QStringLiteral("Cash Pmnt")}, {QStringLiteral("Purchase"), QStringLiteral("Prch")},
        {QStringLiteral("Credit.Note"), QStringLiteral("Cr. Note")},   {QStringLiteral("Purchase Return"), QStringLiteral("Pr Rt")}};
    return labels.value(tranType, tranType);
}

QList<ListRow> Load(const Db &db, const QString &boxText, const QDate &from, const QDate &to)
{
    using namespace AllLedgerDataParts;
    QList<ListRow> out{separator()};
    const bool all = boxText == AllAccountsItem();
    QList<Head> heads;
    QList<qint64> ids;
    {
        QSqlQuery q = all ? db.query(QStringLiteral("SELECT AccountID, AccountName FROM Account ORDER BY AccountName"))
                          : db.query(QStringLiteral("SELECT AccountID, AccountName FROM Account WHERE ACCESSLIKE(?, AccountName) "
                                                    "ORDER BY AccountName"),
                                     {boxText});
        while (q.next()) {
            heads.push_back({q.value(0).toLongLong(), q.value(1).toString()});
            ids.push_back(heads.back().id);
        }
    }
    if (heads.isEmpty())
        return out;
    const QHash<qint64, double> openings = ContinueLedgerData::OpeningsAt(db, from);
    const QList<ContinueLedgerData::Posting> lines = ContinueLedgerData::PeriodPostings(db, all ? QList<qint64>() : ids, from, to);
    const auto spans = ContinueLedgerData::AccountSpans(lines);
    out.reserve(lines.size() + 7 * heads.size() + 1);
    const QString periodLine = QStringLiteral("From ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    for (const Head &h : heads) {
        const double opening = openings.value(h.id);
        const ContinueLedgerData::Span own = spans.value(h.id);
        const bool hasLines = own.count > 0;
        // Every account with lines in the period, or with a balance brought
        // into it; the cash account only with lines of its own.
        if (all && !hasLines && (opening == 0 || h.id == kCashAccount))
            continue;
        const QString id = QString::number(h.id);
        ListRow title = blank();
        title[0] = id;
        title[3] = h.name;
        title[4] = periodLine;
        out << title << separator();
        ListRow o = blank();
        o[1] = FormatDMY(from);
        o[3] = QStringLiteral("Opening Balance");
        if (opening > 0) {
            o[7] = FormatTwoOrThreeDecimals(opening);
            o[9] = o[7] + QStringLiteral(" Dr.");
        } else {
            o[8] = FormatTwoOrThreeDecimals(-opening);
            o[9] = o[8] + QStringLiteral(" Cr.");
        }
        o[10] = id;
        out << o;
        double balance = opening, totalDr = 0, totalCr = 0;
        {
            for (qsizetype i = own.first; i < own.first + own.count; ++i) {
                const ContinueLedgerData::Posting &p = lines[i];
                ListRow r = blank();
                r[0] = QString::number(p.voucherId);
                r[1] = p.dateText;
                r[2] = TypeLabel(p.tranType);
                r[3] = p.otherSide;
                r[4] = p.narration;
                if (p.debit) {
                    r[7] = Format2(p.amount);
                    balance += p.amount;
                    totalDr += p.amount;
                } else {
                    r[8] = Format2(p.amount);
                    balance -= p.amount;
                    totalCr += p.amount;
                }
                balance = Round15(balance);
                r[9] = balanceText(balance);
                r[10] = id;
                out.push_back(std::move(r));
            }
        }
        ListRow total = blank();
        total[4] = QStringLiteral("Total :");
        total[5] = QStringLiteral("0");
        total[6] = QStringLiteral("0.000");
        total[7] = FormatFixed(totalDr, 3);
        total[8] = FormatFixed(totalCr, 3);
        total[9] = balanceText(balance);
        out << separator() << total << separator();
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<ListRow> &rows, const QDate &from, const QDate &to)
{
    QHash<qint64, QString> names;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT AccountID, AccountName FROM Account"));
        while (q.next())
            names.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    QList<ReportPrintPipeline::StageRow> staged;
    for (const ListRow &r : rows) {
        if (r.value(10).isEmpty())
            continue;  // separators, titles and totals
        const qint64 account = qint64(Val(r.value(10)));
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.value(1)},
                    {QStringLiteral("t2"), r.value(2)},
                    {QStringLiteral("t3"), r.value(3)},
                    {QStringLiteral("T6"), r.value(4)},
                    {QStringLiteral("T7"), r.value(9)},
                    {QStringLiteral("T16"), QStringLiteral("Ledger of ") + names.value(account)},
                    {QStringLiteral("N1"), Val(r.value(0))},
                    {QStringLiteral("N2"), Val(r.value(7))},
                    {QStringLiteral("N3"), Val(r.value(8))},
                    {QStringLiteral("N4"), Val(r.value(10))},
                    {QStringLiteral("N5"), Val(r.value(5))},
                    {QStringLiteral("N6"), Val(r.value(6))}};
        staged.push_back(std::move(s));
    }
    ReportPrintPipeline::StageHeader header;
    header.period = QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    header.companyColumns = {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"),
                             QStringLiteral("City"),        QStringLiteral("phone"),   QStringLiteral("mobile"),
                             QStringLiteral("DutyType")};
    header.extra = {{QStringLiteral("t23"), QStringLiteral("Date")},       {QStringLiteral("T24"), QStringLiteral("Type")},
                    {QStringLiteral("T25"), QStringLiteral("Account")},    {QStringLiteral("T26"), QStringLiteral("Dr. Amount")},
                    {QStringLiteral("T27"), QStringLiteral("Cr. Amount")}, {QStringLiteral("T28"), QStringLiteral("Balance")}};
    ReportPrintPipeline::Stage(catalog, &company, staged, header);
}

}  // namespace AllLedgerData
