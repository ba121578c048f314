/*
 * Turns a day book request into one query on the Inventory table, reads the result into numeric
 * line records and formats them for a list or for printing. Load grows the WHERE text and the
 * bound values side by side, so every condition must add its values in the order its placeholders
 * appear. Figures stay numbers until Line::cell writes them; Result::rows collects those texts,
 * and Stage takes rows of that shape to the print pipeline without the voucher id. The Column enum
 * ties the parts together: Headings, cell and Stage all rely on its order.
 */
#include "stock/StockDayBook.h"

#include <QtCore/QHash>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace StockDayBook {

namespace StockDayBookImpl {
// The wildcard is appended after likeLiteral has handled the typed text, so typing AB gives a
// pattern ending in % that finds values beginning with AB. The conditions that use it name the
// backslash as their escape character.
QString prefix(const QString &typed)
{
    return DbPattern::likeLiteral(typed) + QLatin1Char('%');
}
}  // namespace StockDayBookImpl

// Apart from the first entry, each text is bound unchanged against TransactionType in Load, so its
// spelling, down to the dot in "Debit.Note", decides which lines are found.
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

QString Line::cell(int column) const
{
    // A number outside the enum also gives an empty text, so cells() can run from 0 to ColumnCount
    // without a special case for the pack.
    switch (column) {
    case ColVoucherId: return QString::number(voucherId);
    case ColType: return kind;
    case ColDate: return date;
    case ColParty: return party;
    case ColItem: return item;
    case ColNug: return PlainNumber(nug);
    case ColQty: return PlainNumber(qty);
    case ColFree: return PlainNumber(free);
    case ColPrice: return Format2(price);
    case ColAmount: return Format2(amount);
    default: return QString();  // the pack is never filled
    }
}

QStringList Line::cells() const
{
    QStringList out;
    for (int c = 0; c < ColumnCount; ++c)
        out << cell(c);
    return out;
}

QList<QStringList> Result::rows() const
{
    QList<QStringList> out;
    out.reserve(lines.size());
    for (const Line &l : lines)
        out << l.cells();
    return out;
}

Result Load(const Db &db, const Request &r)
{
    using namespace StockDayBookImpl;
    Result out;
    out.from = r.from;
    out.to = r.to;
    // The from-date fills the first placeholder. sqlCondition then receives the same list and adds
    // what its own text needs, so the list must exist before the condition is built.
    QVariantList params{DbValue::toIsoDate(r.from)};
    QString where = QStringLiteral("EntryDate >= ?") +
                    StockDateBound::OnOrBefore(r.to).sqlCondition(QStringLiteral("EntryDate"), &params);
    // In SQL a NULL compared with NOT IN gives NULL rather than true, which is why this branch
    // drops lines without a kind even though they are not in the excluded list.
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
        // A column name cannot be a bound value, so it is picked from two fixed names; a searchBy
        // other than "ItemCompanyName" searches the batch number.
        const QString column =
            r.searchBy == QLatin1String("ItemCompanyName") ? QStringLiteral("ItemCompanyName") : QStringLiteral("BatchNo");
        where += QStringLiteral(" AND coalesce(%1,'') LIKE ? ESCAPE '\\'").arg(column);
        params << prefix(r.text);
    }
    // A year holds hundreds of thousands of lines: they are read straight off
    // the engine in the order of the date index, and each distinct date is
    // written once.
    DbRowReader q(db,
                  QStringLiteral("SELECT VoucherID, TransactionType, EntryDate, PartyName, ItemName, Qty, AltQty, Free, "
                                 "SelectedPrice, BasicAmount FROM Inventory WHERE %1 ORDER BY EntryDate, VchNo, rowid")
                      .arg(where),
                  params);
    QHash<QString, QString> dates;
    while (q.next()) {
        Line l;
        l.voucherId = q.whole(0);
        l.kind = q.text(1);
        const QString stored = q.text(2);
        // Both paths leave d on the formatted text: either the entry found or the one insert has
        // just returned.
        auto d = dates.constFind(stored);
        if (d == dates.constEnd())
            d = dates.insert(stored, FormatDMY(DbValue::fromStoredDate(stored)));
        l.date = *d;
        l.party = q.text(3);
        l.item = q.text(4);
        // The names cross here: the table's Qty fills nug and AltQty fills qty. The indexes follow
        // the SELECT list, so a column added there shifts those after it.
        l.nug = q.number(5);
        l.qty = q.number(6);
        l.free = q.number(7);
        l.price = q.number(8);
        l.amount = q.number(9);
        out.lines << l;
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
        // The first cell takes ColType (1) and the tenth ColAmount (10), so t1 to t10 cover all
        // columns but the voucher id. A row that is too short gives empty values.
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
