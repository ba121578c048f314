#include "books/DayBookData.h"

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace DayBook {

namespace DayBookDataParts {
// The kinds kept outside the main books.
const char *const kMyBookKinds = "('Stock Issue', 'Stock Receive', 'Simple Payment', 'Simple Receipt')";
}  // namespace DayBookDataParts

QString NextViewTitle(const QString &title)
{
    if (title == QLatin1String("DAY BOOK"))
        return QStringLiteral("MY DAY BOOK");
    if (title == QLatin1String("MY DAY BOOK"))
        return QStringLiteral("FULL DAY BOOK");
    return QStringLiteral("DAY BOOK");
}

std::vector<Line> Load(const Db &db, const Query &query)
{
    QString sql = QStringLiteral(
        "SELECT l.VoucherID, l.EntryDate, l.TranType, l.AccountName, l.OM6, l.DC, l.Amount FROM Ledger l "
        "WHERE l.EntryDate BETWEEN ? AND ?");
    QVariantList params{query.from, query.to};
    if (query.view == QLatin1String("DAY BOOK"))
        sql += QStringLiteral(" AND coalesce(l.TranType, '') NOT IN ") + QLatin1String(DayBookDataParts::kMyBookKinds);
    else if (query.view == QLatin1String("MY DAY BOOK"))
        sql += QStringLiteral(" AND l.TranType IN ") + QLatin1String(DayBookDataParts::kMyBookKinds);
    QStringList match;
    auto box = [&](const QString &text, const char *column) {
        if (text.isEmpty())
            return;
        match << QStringLiteral("ACCESSLIKE(?, %1)").arg(QLatin1String(column));
        params << text + QLatin1Char('*');
    };
    box(query.account, "s.AccountName");
    box(query.kind, "s.TranType");
    box(query.narration, "s.OM6");
    box(query.amount, "PLAINNUMBER(s.Amount)");
    if (!match.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Ledger s WHERE s.VoucherID = l.VoucherID AND ") +
               match.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY l.EntryDate, l.VoucherID, l.DC, l.rowid");

    std::vector<Line> lines;
    DayBookSql::Reader r(db, sql, params);
    qint64 previous = 0;
    while (r.next()) {
        Line l;
        l.voucherId = r.int64(0);
        l.date = r.date(1);
        l.tranType = r.shared(2);
        l.accountName = r.shared(3);
        l.narration = r.text(4);
        l.debit = r.text(5) == QLatin1String("D");
        l.amount = r.number(6);
        l.firstOfVoucher = lines.empty() || l.voucherId != previous;
        previous = l.voucherId;
        lines.push_back(std::move(l));
    }
    return lines;
}

QString ColumnText(const Line &line, int column)
{
    switch (column) {
    case 0: return QString::number(line.voucherId);
    case 1: return line.firstOfVoucher ? FormatDMY(line.date) : QString();
    case 2: return line.firstOfVoucher ? GetShortVchType(line.tranType) : QString();
    case 3: return line.firstOfVoucher ? QString::number(line.voucherId) : QString();
    case 4: return line.accountName;
    case 5: return line.narration;
    case 6: return line.debit ? Format2(line.amount) : QString();
    case 7: return line.debit ? QString() : Format2(line.amount);
    default: return {};
    }
}

Totals Total(const std::vector<Line> &lines)
{
    double debit = 0, credit = 0;
    for (const Line &l : lines)
        (l.debit ? debit : credit) += Round2(l.amount);
    Totals t;
    t.debit = FormatIndianAmount(Round15(debit));
    t.credit = FormatIndianAmount(Round15(credit));
    return t;
}

void StagePrint(const Db &catalog, const Db &company, const std::vector<Line> &lines, const Totals &totals,
                const QString &title, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> rows;
    rows.reserve(qsizetype(lines.size()));
    for (const Line &l : lines) {
        ReportPrintPipeline::StageRow row;
        row.values = {{QStringLiteral("t1"), ColumnText(l, 1)}, {QStringLiteral("t2"), ColumnText(l, 2)},
                      {QStringLiteral("t3"), l.accountName},    {QStringLiteral("t4"), ColumnText(l, 6)},
                      {QStringLiteral("T5"), ColumnText(l, 7)}, {QStringLiteral("T6"), l.narration}};
        rows << row;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = title;
    h.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    h.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    h.companyColumns.last() = QStringLiteral("DutyType");
    h.extra = {{QStringLiteral("T11"), totals.debit}, {QStringLiteral("T12"), totals.credit}};
    ReportPrintPipeline::Stage(catalog, &company, rows, h);
}

}  // namespace DayBook
