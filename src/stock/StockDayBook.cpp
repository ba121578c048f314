#include "stock/StockDayBook.h"

#include <QtCore/QHash>

#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace StockDayBook {

namespace StockDayBookImpl {
QString Format2Text(double v)
{
    return Format2(v);
}
QString prefix(const QString &typed)
{
    return DbPattern::likeLiteral(typed) + QLatin1Char('%');
}
}  // namespace StockDayBookImpl

QStringList KindEntries()
{
    return {kAllKinds,
            QStringLiteral("Sale"),
            QStringLiteral("Sale Challan"),
            QStringLiteral("Sale Order"),
            QStringLiteral("Sale Return"),
            QStringLiteral("Sale Return Challan"),
            QStringLiteral("Stock Issue"),
            QStringLiteral("Purchase"),
            QStringLiteral("Purchase Challan"),
            QStringLiteral("Purchase Order"),
            QStringLiteral("Purchase Return"),
            QStringLiteral("Debit.Note"),
            QStringLiteral("Credit.Note"),
            QStringLiteral("Stock Receive")};
}

QStringList SearchEntries()
{
    return {QStringLiteral("BatchNo"), QStringLiteral("ItemCompanyName")};
}

QStringList Headings()
{
    return {QStringLiteral("VoucherID"), QStringLiteral("Type"), QStringLiteral("Date"),  QStringLiteral("Party"),
            QStringLiteral("Item"),      QStringLiteral("Pack"), QStringLiteral("Nug"),   QStringLiteral("Qty"),
            QStringLiteral("Free"),      QStringLiteral("Price"), QStringLiteral("Amount")};
}

Result Load(const Db &db, const Request &r)
{
    using namespace StockDayBookImpl;
    Result out;
    out.from = r.from;
    out.to = r.to;
    QString where = QStringLiteral("EntryDate >= ? AND EntryDate <= ?");
    QVariantList params{DbValue::toIsoDate(r.from), DbValue::toIsoDate(r.to)};
    if (r.kind == kAllKinds) {
        // A line without a kind is listed under no choice.
        where += QStringLiteral(" AND TransactionType NOT IN ('Production','Consumption','Clear Sale Challan',"
                                "'Clear Sale Order','Clear Purchase Challan','Clear Purchase Order')");
    } else {
        // The kind is matched as typed text, letter case ignored; a line
        // without a kind matches none.
        where += QStringLiteral(" AND TransactionType = ?");
        params << r.kind;
    }
    if (!r.party.isEmpty()) {
        where += QStringLiteral(" AND coalesce(PartyName,'') LIKE ? ESCAPE '\\'");
        params << prefix(r.party);
    }
    if (!r.item.isEmpty()) {
        where += QStringLiteral(" AND coalesce(ItemName,'') LIKE ? ESCAPE '\\'");
        params << prefix(r.item);
    }
    if (!r.text.isEmpty()) {
        const QString column =
            r.searchBy == QLatin1String("ItemCompanyName") ? QStringLiteral("ItemCompanyName") : QStringLiteral("BatchNo");
        where += QStringLiteral(" AND coalesce(%1,'') LIKE ? ESCAPE '\\'").arg(column);
        params << prefix(r.text);
    }
    // A year holds hundreds of thousands of lines: they are read straight off
    // the engine, and the few distinct numbers and dates are written once.
    DbRowReader q(db,
                  QStringLiteral("SELECT VoucherID, TransactionType, EntryDate, PartyName, ItemName, Qty, AltQty, Free, "
                                 "SelectedPrice, BasicAmount FROM Inventory WHERE %1 "
                                 "ORDER BY EntryDate, VchNo, VoucherID, TransactionID, rowid")
                      .arg(where),
                  params);
    QHash<QString, QString> dates;
    QHash<double, QString> plain, fixed2;
    auto cached = [](QHash<double, QString> &cache, double v, QString (*format)(double)) {
        auto it = cache.constFind(v);
        if (it == cache.constEnd())
            it = cache.insert(v, format(v));
        return *it;
    };
    while (q.next()) {
        const QString stored = q.text(2);
        auto d = dates.constFind(stored);
        if (d == dates.constEnd())
            d = dates.insert(stored, FormatDMY(DbValue::fromStoredDate(stored)));
        out.rows << QStringList{QString::number(q.whole(0)),
                                q.text(1),
                                *d,
                                q.text(3),
                                q.text(4),
                                QString(),
                                cached(plain, q.number(5), &PlainNumber),
                                cached(plain, q.number(6), &PlainNumber),
                                cached(plain, q.number(7), &PlainNumber),
                                cached(fixed2, q.number(8), &StockDayBookImpl::Format2Text),
                                cached(fixed2, q.number(9), &StockDayBookImpl::Format2Text)};
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QString &heading,
           const QDate &from, const QDate &to)
{
    static const char *const cells[] = {"t1", "t2", "t3", "t4", "T5", "T6", "T7", "T8", "t9", "t10"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &r : rows) {
        ReportPrintPipeline::StageRow s;
        for (int k = 0; k < 10; ++k)
            s.values << qMakePair(QString::fromLatin1(cells[k]), QVariant(r.value(ColType + k)));
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = heading;
    h.period = QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace StockDayBook
