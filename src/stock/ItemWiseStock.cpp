/*
 * Answers the item picker's look-ups, builds one item's running ledger and stages it for print.
 * The opening sums the signed RDFRate of earlier lines, while the period's lines use Qty with the
 * direction decided by IsInKind, so the two paths rest on different columns. Load fills the
 * caller's Ledger step by step: opening, lines, totals, then the value. The cells follow enum
 * Column, which Headings and Stage also depend on.
 */
#include "stock/ItemWiseStock.h"

#include <QtSql/QSqlQuery>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "printing/ReportPrintPipeline.h"

namespace ItemWiseStock {

namespace ItemWiseStockImpl {

// NULL quantities and openings count as 0, so they leave the balance unchanged.
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The pattern is only valid in a LIKE that declares backslash as its escape character, as the
// queries here do.
QString prefixPattern(const QString &typed)
{
    return DbPattern::likeLiteral(typed) + QLatin1Char('%');
}

// Expects the query to stand on a row and to select id, name and alias in that order; each picker
// query keeps to it.
PickedItem picked(const QSqlQuery &q)
{
    PickedItem p;
    p.itemId = q.value(0).toLongLong();
    p.name = q.value(1).toString();
    p.alias = q.value(2).toString();
    return p;
}

// The kinds the ledger never lists: orders, notes and the clearing kinds.
// Their signed movement still counts in the opening.
const char *const kLeftOut =
    "'Clear Sale Challan','Clear Sale Order','Clear Purchase Challan','Clear Purchase Order','Sale Order',"
    "'Purchase Order','Credit Note','Debit Note'";

}  // namespace ItemWiseStockImpl

// The pattern is bound once per LIKE, so twice when the alias is searched too. A missing name is
// read as empty text, because LIKE on NULL would drop the item even for an empty search.
QList<PickedItem> PickerItems(const Db &db, const QString &typed, bool matchAlias)
{
    using namespace ItemWiseStockImpl;
    // An alias that is missing reads as "0", so a lone 0 also lists the
    // items without one.
    const QString where = matchAlias ? QStringLiteral("coalesce(ItemName,'') LIKE ? ESCAPE '\\' OR "
                                                      "coalesce(nullif(OM2,''),'0') LIKE ? ESCAPE '\\'")
                                     : QStringLiteral("coalesce(ItemName,'') LIKE ? ESCAPE '\\'");
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName, coalesce(OM2,'') FROM Items WHERE ") + where
                               + QStringLiteral(" ORDER BY ItemName, ItemID LIMIT %1").arg(kPickerLimit),
                           matchAlias ? QVariantList{prefixPattern(typed), prefixPattern(typed)}
                                      : QVariantList{prefixPattern(typed)});
    QList<PickedItem> out;
    while (q.next())
        out << picked(q);
    return out;
}

// Uses the same condition and order as PickerItems without the alias, so the result is the first
// row that list would show.
std::optional<PickedItem> FirstItemStartingWith(const Db &db, const QString &typed)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName, coalesce(OM2,'') FROM Items WHERE "
                                          "coalesce(ItemName,'') LIKE ? ESCAPE '\\' ORDER BY ItemName, ItemID LIMIT 1"),
                           {ItemWiseStockImpl::prefixPattern(typed)});
    if (!q.next())
        return std::nullopt;
    return ItemWiseStockImpl::picked(q);
}

// The whole name must match and wildcards have no meaning here. Where several items share a name,
// the one with the lowest ItemID is taken.
std::optional<PickedItem> ItemNamed(const Db &db, const QString &name)
{
    // ItemName is declared without case, so = ignores case as the look-up must.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT ItemID, ItemName, coalesce(OM2,'') FROM Items WHERE ItemName = ? ORDER BY ItemID LIMIT 1"),
        {name});
    if (!q.next())
        return std::nullopt;
    return ItemWiseStockImpl::picked(q);
}

// Reads the Options row with the highest rowid. NULL, empty text, "0" and "false" in any letter
// case mean off; any other value, such as "-1", means on.
bool AliasSwitch(const Db &db)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT YN7 FROM Options ORDER BY rowid DESC LIMIT 1"));
    return !v.isNull() && v.toString() != QLatin1String("0") && v.toString().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0
           && !v.toString().isEmpty();
}

// An empty or unknown kind is not an in kind, so Load subtracts its quantity. A new kind that
// brings stock in must be added here, or it would lower the balance and land in the Qty Out
// column.
bool IsInKind(const QString &k)
{
    // Compared exactly, letter case included.
    return k == QLatin1String("Purchase") || k == QLatin1String("Production") || k == QLatin1String("Purchase Challan")
           || k == QLatin1String("Stock Receive") || k == QLatin1String("Sale Return");
}

QStringList Headings()
{
    return {QStringLiteral("Date"),  QStringLiteral("Type"),   QStringLiteral("Voucher ID"),
            QStringLiteral("Bill No."), QStringLiteral("Name"), QStringLiteral("Price"),
            QStringLiteral("Qty In"), QStringLiteral("Qty Out"), QStringLiteral("Balance")};
}

void Load(const Db &db, qint64 itemId, const QDate &from, const QDate &to, const QString &method, Ledger *out)
{
    using namespace ItemWiseStockImpl;
    *out = Ledger();
    // The result was reset just before, so nothing of a previously shown item survives when a
    // later step throws.
    out->itemId = itemId;
    out->from = from;
    out->to = to;
    const QString fromIso = DbValue::toIsoDate(from);

    double balance = 0;
    {
        // The subquery adds up every earlier movement whatever its kind. The item id is bound
        // twice, around the from date, to follow the placeholders.
        QSqlQuery q = db.query(QStringLiteral("SELECT %1, (SELECT coalesce(sum(RDFRate),0) FROM Inventory "
                                              "WHERE ItemId = ? AND EntryDate < ?) FROM Items WHERE ItemID = ?")
                                   .arg(ItemBatches::OpeningQtySql()),
                               {itemId, fromIso, itemId});
        // A master opening of 100 with earlier movements of -12.5 gives 87.50. Without an item row
        // the opening text stays empty and the running balance starts at 0.
        if (q.next()) {
            // The balance runs on from the opening as shown.
            balance = Round2(Round15(num(q.value(0)) + num(q.value(1))));
            out->opening = Format2(balance);
        }
    }

    QVariantList params{itemId, fromIso};
    const QString upTo = StockDateBound::OnOrBefore(to).sqlCondition(QStringLiteral("EntryDate"), &params);
    // A NULL kind is read as empty text because NOT IN on NULL would silently drop the line. The
    // order by date, voucher number and voucher id matters, since each balance cell builds on the
    // line before it.
    QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, coalesce(TransactionType,''), VoucherID, JFormNo, "
                                          "ProcessName, AccountName, SelectedPrice, Qty FROM Inventory "
                                          "WHERE ItemId = ? AND EntryDate >= ?%2 "
                                          "AND coalesce(TransactionType,'') NOT IN (%1) "
                                          "ORDER BY EntryDate, VchNo, VoucherID")
                               .arg(QLatin1String(kLeftOut), upTo),
                           params);
    double totalIn = 0, totalOut = 0;
    while (q.next()) {
        const QString kind = q.value(1).toString();
        const double qty = num(q.value(7));
        const bool in = IsInKind(kind);
        // From 10, a Purchase of 5 gives 15 and a following Consumption of 3 gives 12. The
        // quantity enters as stored, not as rounded for its cell.
        balance = Round15(in ? balance + qty : balance - qty);
        // Consumption and Production lines show the process name in the Name column; other kinds
        // show the account name.
        const bool process = kind == QLatin1String("Consumption") || kind == QLatin1String("Production");
        Line line;
        line.voucherId = q.value(2).toLongLong();
        // A NULL price stays blank, so it can be told from a stored 0. Only one of the two
        // quantity cells is filled.
        line.cells = QStringList{FormatDMY(DbValue::fromStoredDate(q.value(0))),
                                 GetShortVchType(kind),
                                 QString::number(line.voucherId),
                                 q.value(3).toString(),
                                 (process ? q.value(4) : q.value(5)).toString(),
                                 q.value(6).isNull() ? QString() : PlainNumber(q.value(6).toDouble()),
                                 in ? Format2(qty) : QString(),
                                 in ? QString() : Format2(qty),
                                 Format2(balance)};
        // The totals add the cells as shown.
        (in ? totalIn : totalOut) += Val(line.cells[in ? ColQtyIn : ColQtyOut]);
        out->lines << line;
    }
    out->balance = Format2(balance);
    if (!out->lines.isEmpty()) {
        out->totalIn = Format2(Round15(totalIn));
        out->totalOut = Format2(Round15(totalOut));
    }
    // Comes last because the valuation can throw; by then the lines, totals and balance are
    // already in the caller's ledger.
    out->value = Format2(Val(GetItemStockValue(db, itemId, to, QStringLiteral("end"), method)));
}

// If the build throws, the partly filled ledger is lost with this local; callers that want to keep
// it need the overload with the out pointer.
Ledger Load(const Db &db, qint64 itemId, const QDate &from, const QDate &to, const QString &method)
{
    Ledger l;
    Load(db, itemId, from, to, method, &l);
    return l;
}

// Rows are read by column position, so they must come in the order of enum Column. The voucher id
// is in the row but is not staged.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const PrintBoxes &b)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &r : rows) {
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.value(ColDate)},
                    {QStringLiteral("t2"), r.value(ColType)},
                    {QStringLiteral("t3"), r.value(ColBillNo)},
                    {QStringLiteral("t4"), r.value(ColName)},
                    {QStringLiteral("T5"), r.value(ColQtyIn)},
                    {QStringLiteral("T6"), r.value(ColQtyOut)},
                    {QStringLiteral("T7"), r.value(ColBalance)},
                    {QStringLiteral("T8"), Format2(Val(r.value(ColPrice)))}};
        staged << s;
    }
    // The heading stands in T15 and the period in T16 in this report.
    ReportPrintPipeline::StageHeader h;
    // The period text travels in the heading field here, while the report's title goes out through
    // the extra values below.
    h.heading = QStringLiteral("From Date : ") + FormatDMY(b.from) + QStringLiteral(" To : ") + FormatDMY(b.to);
    h.extra = {{QStringLiteral("t10"), QString(QStringLiteral("Op Stock : ") + b.opStock)},
               {QStringLiteral("T11"), b.totalIn},
               {QStringLiteral("T12"), b.totalOut},
               {QStringLiteral("T13"), b.balance},
               {QStringLiteral("T14"), b.itemName},
               {QStringLiteral("T15"), QStringLiteral("ITEM WISE STOCK ")}};
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace ItemWiseStock
