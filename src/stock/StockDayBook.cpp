#include "stock/StockDayBook.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace StockDayBook {

namespace StockDayBookImpl {
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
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
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, TransactionType, EntryDate, PartyName, ItemName, Qty, AltQty, "
                                          "Free, SelectedPrice, BasicAmount FROM Inventory WHERE %1 "
                                          "ORDER BY EntryDate, VchNo, VoucherID, TransactionID, rowid")
                               .arg(where),
                           params);
    while (q.next())
        out.rows << QStringList{QString::number(q.value(0).toLongLong()),
                                q.value(1).toString(),
                                FormatDMY(DbValue::fromStoredDate(q.value(2))),
                                q.value(3).toString(),
                                q.value(4).toString(),
                                QString(),
                                PlainNumber(num(q.value(5))),
                                PlainNumber(num(q.value(6))),
                                PlainNumber(num(q.value(7))),
                                Format2(num(q.value(8))),
                                Format2(num(q.value(9)))};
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
