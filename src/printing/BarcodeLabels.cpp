#include "BarcodeLabels.h"

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modFormat.h"

#include <QtSql/QSqlQuery>

#include <cmath>
#include <stdexcept>

namespace BarcodeLabels {

namespace {

enum class LabelSet { All, Purchased, Produced, Serial };
enum class LabelQty { Opening, Purchased, PurchasedAlt, Produced, Balance, Serial };

struct LabelSourceInfo {
    const char *caption;
    LabelSet set;
    LabelQty qty;
};

constexpr LabelSourceInfo kLabelSources[kSourceCount] = {
    {"As per Opening Stock (Main Unit)", LabelSet::All, LabelQty::Opening},
    {"As per Opening Stock (Alternate Unit)", LabelSet::All, LabelQty::Opening},
    {"Purchased Items Record (Alt)", LabelSet::Purchased, LabelQty::PurchasedAlt},
    {"Purchased Items Record (Main)", LabelSet::Purchased, LabelQty::Purchased},
    {"Purchase Bill Details (Alt)", LabelSet::Purchased, LabelQty::PurchasedAlt},
    {"Purchase Bill Details (Main)", LabelSet::Purchased, LabelQty::Purchased},
    {"As Per Production", LabelSet::All, LabelQty::Opening},
    {"Available Stock Balance (Alternate Unit)", LabelSet::All, LabelQty::Balance},
    {"Available Stock Balance (Main Unit)", LabelSet::All, LabelQty::Balance},
    {"As Per Master Plan (Main Unit)", LabelSet::All, LabelQty::Opening},
    {"As Per Master Plan (Alternate Unit)", LabelSet::All, LabelQty::Opening},
    {"Production (Date Wise)", LabelSet::Produced, LabelQty::Produced},
    {"Stock Receive Entries (Main)", LabelSet::Purchased, LabelQty::Opening},
    {"Stock Receive Entries (Alt)", LabelSet::Purchased, LabelQty::Opening},
    {"Stock Receive Balance(Main)", LabelSet::All, LabelQty::Opening},
    {"Stock Receive Balance(Alt)", LabelSet::All, LabelQty::Opening},
    {"As per Serial No. Stock", LabelSet::Serial, LabelQty::Serial},
};

const LabelSourceInfo &labelSourceInfo(Source s)
{
    return kLabelSources[static_cast<int>(s)];
}

// A stored number as its plain text (150, 12.5), so that a typed "1" finds
// 1, 10, 12.5 and 150 by their leading characters.
QString labelNumberText(const QString &col)
{
    return QStringLiteral("CASE WHEN %1 = CAST(%1 AS INTEGER) THEN CAST(CAST(%1 AS INTEGER) AS TEXT) "
                          "ELSE CAST(%1 AS TEXT) END")
        .arg(col);
}

// The period as a half-open range of ISO texts, so stored times on the last
// day still count and the date index serves the comparison.
QVariantList labelPeriod(const LabelFilter &f)
{
    return {DbValue::toIsoDate(f.from), DbValue::toIsoDate(f.to.addDays(1))};
}

QString labelInList(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

QStringList ColumnCaptions()
{
    return {QStringLiteral("Item"),    QStringLiteral("Batch"),   QStringLiteral("Qty"),     QStringLiteral("Rate"),
            QStringLiteral("MRP"),     QStringLiteral("Tax %"),   QStringLiteral("Barcode"), QStringLiteral("Company"),
            QStringLiteral("BatchID"), QStringLiteral("ItemID")};
}

QStringList SourceCaptions()
{
    QStringList out;
    for (const auto &s : kLabelSources)
        out << QString::fromLatin1(s.caption);
    return out;
}

bool UsesFromDate(Source source)
{
    const LabelSet set = labelSourceInfo(source).set;
    return set != LabelSet::All;
}

bool UsesToDate(Source source)
{
    return UsesFromDate(source) || labelSourceInfo(source).qty == LabelQty::Balance;
}

DateParts DatePartsFor(const QString &sourceText)
{
    const QStringList captions = SourceCaptions();
    const int i = static_cast<int>(captions.indexOf(sourceText));  // exact, case counts
    if (i < 0)
        return DateParts::Unchanged;
    switch (static_cast<Source>(i)) {
    case Source::OpeningMain:
    case Source::OpeningAlt:
        return DateParts::None;
    case Source::BalanceMain:
    case Source::BalanceAlt:
        return DateParts::ToOnly;
    default:
        return UsesFromDate(static_cast<Source>(i)) ? DateParts::Both : DateParts::Unchanged;
    }
}

std::optional<BarcodeRule> ParseBarcodeRule(const QString &text)
{
    BarcodeRule r;
    if (text.isEmpty())
        return r;
    if (text.contains(QLatin1Char('-'))) {
        const QStringList parts = text.split(QLatin1Char('-'));
        if (parts.at(0).isEmpty() || parts.at(1).isEmpty())
            return std::nullopt;
        r.kind = BarcodeRule::Range;
        r.values = {parts.at(0), parts.at(1)};
        return r;
    }
    if (text.contains(QLatin1Char(','))) {
        r.kind = BarcodeRule::List;
        r.values = text.split(QLatin1Char(','));
        return r;
    }
    r.kind = BarcodeRule::Prefix;
    r.values = {text};
    return r;
}

QList<LabelRow> LoadLabelRows(const Db &companyDb, Source source, const LabelFilter &f)
{
    const std::optional<BarcodeRule> rule = ParseBarcodeRule(f.barcode);
    if (!rule)
        throw std::invalid_argument("Enter Valid Barcode Range");
    const LabelSourceInfo &info = labelSourceInfo(source);

    QString qtyExpr = QStringLiteral("coalesce(b.OpStock, 0)");
    QString joins;
    QVariantList joinParams;
    switch (info.qty) {
    case LabelQty::Opening:
        break;
    case LabelQty::Purchased:
    case LabelQty::PurchasedAlt:
    case LabelQty::Produced: {
        const QString kinds = info.qty == LabelQty::Produced ? QStringLiteral("('Production', 'Stock Journal')")
                                                             : QStringLiteral("('Purchase')");
        const QString col = info.qty == LabelQty::PurchasedAlt ? QStringLiteral("AltQty") : QStringLiteral("Qty");
        joins = QStringLiteral(" LEFT JOIN (SELECT %3 AS BatchID, iv.ItemId, sum(iv.%1) AS s FROM Inventory iv "
                               "WHERE iv.TransactionType IN %2 AND iv.EntryDate >= ? AND iv.EntryDate < ? "
                               "GROUP BY 1, iv.ItemId) q ON q.BatchID = b.BatchID AND q.ItemId = b.ItemID")
                    .arg(col, kinds, ItemBatches::LineBatchSql(QStringLiteral("iv")));
        joinParams << labelPeriod(f);
        qtyExpr = QStringLiteral("coalesce(q.s, 0)");
        break;
    }
    case LabelQty::Balance:
        // The balance runs to the To date from the opening stock; the From
        // date plays no part.
        joins = QStringLiteral(" LEFT JOIN (SELECT %1 AS BatchID, sum(iv.RDFRate) AS s FROM Inventory iv "
                               "WHERE iv.EntryDate < ? GROUP BY 1) q ON q.BatchID = b.BatchID")
                    .arg(ItemBatches::LineBatchSql(QStringLiteral("iv")));
        joinParams << DbValue::toIsoDate(f.to.addDays(1));
        qtyExpr = QStringLiteral("coalesce(b.OpStockQty, 0) + coalesce(q.s, 0)");
        break;
    case LabelQty::Serial:
        joins = QStringLiteral(" JOIN (SELECT DISTINCT ON10, ItemId, SerialID, SerialNo FROM Serials) sp "
                               "ON sp.ON10 = b.BatchID AND sp.ItemId = b.ItemID "
                               "JOIN (SELECT SerialID, sum(coalesce(Qty1, 0)) AS q FROM Serials GROUP BY SerialID) sq "
                               "ON sq.SerialID = sp.SerialID");
        qtyExpr = QStringLiteral("sq.q");
        break;
    }

    QStringList where;
    QVariantList whereParams;
    // An empty box adds no condition; a typed one is a pattern whose
    // wildcards keep their meaning.
    auto like = [&](const QString &box, const QString &expr) {
        if (box.isEmpty())
            return;
        where << QStringLiteral("ACCESSLIKE(?, %1)").arg(expr);
        whereParams << box + QLatin1Char('*');
    };
    like(f.itemName, QStringLiteral("b.ItemName"));
    like(f.company, QStringLiteral("b.ItemCompanyName"));
    like(f.group, QStringLiteral("b.ItemGroupName"));
    like(f.mrp, labelNumberText(QStringLiteral("b.MRP")));
    like(f.salePrice, labelNumberText(QStringLiteral("b.SalePrice")));
    like(f.batchNo, QStringLiteral("b.BatchNo"));
    for (int i = 0; i < 4; ++i) {
        const QString col = QStringLiteral("b.OT%1").arg(i + 1);
        like(f.params[static_cast<size_t>(i)],
             source == Source::OpeningMain ? QStringLiteral("coalesce(nullif(%1, ''), '0')").arg(col) : col);
    }
    switch (rule->kind) {
    case BarcodeRule::HasBarcode:
        where << QStringLiteral("coalesce(b.BatchCode, '') <> ''");
        break;
    case BarcodeRule::Range:
        where << QStringLiteral("b.BatchCode >= ? AND b.BatchCode <= ?");
        whereParams << rule->values.at(0) << rule->values.at(1);
        break;
    case BarcodeRule::List:
        where << QStringLiteral("b.BatchCode IN ") + labelInList(static_cast<int>(rule->values.size()));
        for (const QString &v : rule->values)
            whereParams << v;
        break;
    case BarcodeRule::Prefix:
        where << QStringLiteral("ACCESSLIKE(?, b.BatchCode)");
        whereParams << rule->values.at(0) + QLatin1Char('*');
        break;
    }
    if (!f.selectedItemIds.isEmpty()) {
        where << QStringLiteral("b.ItemID IN ") + labelInList(static_cast<int>(f.selectedItemIds.size()));
        for (const qint64 id : f.selectedItemIds)
            whereParams << id;
    }
    // The purchase and order writers leave a line's batch empty: such a line
    // counts for its item's first batch, as in the stock valuation.
    const QString lineBatch = ItemBatches::LineBatchSql(QStringLiteral("i"));
    switch (info.set) {
    case LabelSet::All:
        break;
    case LabelSet::Purchased: {
        QString c = QStringLiteral("EXISTS (SELECT 1 FROM Inventory i WHERE %1 = b.BatchID AND i.TransactionType = "
                                   "'Purchase' AND i.EntryDate >= ? AND i.EntryDate < ?")
                        .arg(lineBatch);
        whereParams << labelPeriod(f);
        if (!f.billNo.isEmpty()) {
            c += QStringLiteral(" AND ACCESSLIKE(?, coalesce(nullif(i.PurchaseBillNo, ''), '0'))");
            whereParams << f.billNo + QLatin1Char('*');
        }
        where << c + QLatin1Char(')');
        break;
    }
    case LabelSet::Produced: {
        // A production line without a voucher number never qualifies.
        QString c = QStringLiteral("EXISTS (SELECT 1 FROM Inventory i WHERE %1 = b.BatchID AND i.TransactionType IN "
                                   "('Production', 'Stock Journal') AND i.EntryDate >= ? AND i.EntryDate < ? "
                                   "AND coalesce(CAST(i.VchNo AS TEXT), '') <> ''")
                        .arg(lineBatch);
        whereParams << labelPeriod(f);
        if (!f.billNo.isEmpty()) {
            c += QStringLiteral(" AND ACCESSLIKE(?, CAST(i.VchNo AS TEXT))");
            whereParams << f.billNo + QLatin1Char('*');
        }
        where << c + QLatin1Char(')');
        break;
    }
    case LabelSet::Serial:
        where << QStringLiteral("sq.q > 0")
              << QStringLiteral("EXISTS (SELECT 1 FROM Serials s2 WHERE s2.ON10 = b.BatchID AND s2.TransactionType = "
                                "'Purchase' AND s2.EntryDate >= ? AND s2.EntryDate < ?)");
        whereParams << labelPeriod(f);
        break;
    }

    QString sql = QStringLiteral("SELECT b.ItemName, b.BatchNo, %1, b.SalePrice, b.MRP, %2, b.ItemCompanyName, b.BatchID, "
                                 "b.ItemID FROM Batch b")
                      .arg(qtyExpr, info.set == LabelSet::Serial ? QStringLiteral("sp.SerialNo") : QStringLiteral("b.BatchCode"));
    sql += joins;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += info.set == LabelSet::Serial ? QStringLiteral(" ORDER BY b.ItemName, b.BatchID, sp.SerialID")
                                        : QStringLiteral(" ORDER BY b.ItemName, b.BatchID");

    QSqlQuery q = companyDb.query(sql, joinParams + whereParams);
    QList<LabelRow> rows;
    while (q.next()) {
        LabelRow r;
        r.cells[ColItem] = q.value(0).toString();
        r.cells[ColBatch] = q.value(1).toString();
        r.cells[ColQty] = PlainNumber(q.value(2).toDouble());
        r.cells[ColRate] = Format2(q.value(3).toDouble());
        r.cells[ColMrp] = Format2(q.value(4).toDouble());
        r.cells[ColBarcode] = q.value(5).toString();
        r.cells[ColCompany] = q.value(6).toString();
        r.cells[ColBatchId] = QString::number(q.value(7).toLongLong());
        r.cells[ColItemId] = QString::number(q.value(8).toLongLong());
        rows << r;
    }
    return rows;
}

AmountText::Field QtyRule(const QString &text)
{
    return AmountText::Count(ColumnCaptions().at(ColQty), text);
}

std::optional<qint64> LabelCopies(const QString &qty)
{
    // The count's rule (QtyRule) read once: Count reads every ticked row at
    // each key typed in the grid.
    const std::optional<double> v = AmountText::Read(qty, AmountText::Sign::NotNegative);
    if (!v || std::floor(*v) != *v)
        return std::nullopt;
    return static_cast<qint64>(*v);
}

qint64 LabelCount(const QStringList &ticked)
{
    qint64 total = 0;
    for (const QString &t : ticked)
        total += LabelCopies(t).value_or(0);
    return total;
}

QString LabelCountText(qint64 count)
{
    return QStringLiteral("Count : ") + QString::number(count);
}

QString EmptyListHint(const Db &companyDb, const LabelFilter &f)
{
    if (f.barcode.isEmpty()) {
        QString sql = QStringLiteral("SELECT count(DISTINCT ItemID) FROM Batch WHERE coalesce(BatchCode, '') = ''");
        QVariantList params;
        if (!f.selectedItemIds.isEmpty()) {
            sql += QStringLiteral(" AND ItemID IN ") + labelInList(static_cast<int>(f.selectedItemIds.size()));
            for (const qint64 id : f.selectedItemIds)
                params << id;
        }
        const qint64 uncoded = companyDb.scalar(sql, params).toLongLong();
        if (uncoded > 0)
            return QStringLiteral("No label listed: %1 %2 no barcode. Give %3 a barcode in the item master, or tick "
                                  "\"Generate Barcode as Per Short Name\" in Options and apply it.")
                .arg(uncoded)
                .arg(uncoded == 1 ? QStringLiteral("item has") : QStringLiteral("items have"))
                .arg(uncoded == 1 ? QStringLiteral("it") : QStringLiteral("each"));
    }
    return QStringLiteral("No label listed: no stock row matches this choice.");
}

ParameterFields ReadParameterFields(const Db &companyDb)
{
    ParameterFields p;
    QSqlQuery q = companyDb.query(QStringLiteral("SELECT NoOfFields, OT1, OT2, OT3, OT4, OT5 FROM Additional "
                                                 "WHERE MasterType = 'Parameters' LIMIT 1"));
    if (!q.next())
        return p;
    p.defined = true;
    p.count = q.value(0).toInt();
    for (int i = 0; i < 5; ++i)
        p.captions[static_cast<size_t>(i)] = q.value(i + 1).toString();
    return p;
}

}  // namespace BarcodeLabels
