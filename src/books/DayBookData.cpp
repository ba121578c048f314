#include "books/DayBookData.h"

#include <algorithm>

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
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
    // A long period reads most of the ledger: one pass over the table is
    // several times quicker then than a look-up per line through the date
    // index. A shorter one finds its lines through the index and reads them
    // in table order, not one random page per line. The order of the list
    // is made here, not by the engine's sorter.
    const bool wholeTable = query.from.isValid() && query.to.isValid() && query.from.daysTo(query.to) > 62;
    QString sql = QStringLiteral(
        "SELECT l.VoucherID, l.EntryDate, l.TranType, l.AccountName, l.OM6, l.DC, l.Amount, l.rowid FROM Ledger l");
    const Balance::DaySpan days =
        Balance::DaysOf(wholeTable ? QStringLiteral("l.EntryDate") : QStringLiteral("EntryDate"), query.from, query.to);
    sql += wholeTable ? QStringLiteral(" NOT INDEXED WHERE ") + days.condition
                      : QStringLiteral(" WHERE l.rowid IN (SELECT rowid FROM Ledger WHERE %1)").arg(days.condition);
    QVariantList params = days.values;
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

    std::vector<Line> lines;
    DayBookSql::Reader r(db, sql, params);
    while (r.next()) {
        Line &l = lines.emplace_back();
        l.voucherId = r.int64(0);
        l.date = r.date(1);
        l.tranType = r.shared(2);
        l.accountName = r.shared(3);
        if (!r.isNull(4))
            l.narration = r.text(4);
        const std::string_view dc = r.raw(5);
        l.side = dc.empty() ? 0 : ushort(QChar::toUpper(uint(uchar(dc.front()))));
        l.debit = dc == "D";
        l.amount = r.number(6);
        l.stored = r.int64(7);
    }
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (a.voucherId != b.voucherId)
            return a.voucherId < b.voucherId;
        if (a.side != b.side)
            return a.side < b.side;
        return a.stored < b.stored;
    });
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].firstOfVoucher = i == 0 || lines[i].voucherId != lines[i - 1].voucherId;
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
    qint64 debit = 0, credit = 0;
    for (const Line &l : lines)
        (l.debit ? debit : credit) += DayBookSql::Paise(l.amount);
    Totals t;
    t.debit = FormatIndianAmount(double(debit) / 100.0);
    t.credit = FormatIndianAmount(double(credit) / 100.0);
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
