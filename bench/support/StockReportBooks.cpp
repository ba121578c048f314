/*
 * Generates items with their batches, then vouchers with their item lines, all from one random
 * generator seeded by the plan, so an added or removed draw changes the data that follows. Item
 * ids run on without gaps from firstItem, and the offset from it tells cloth from garment; the
 * voucher loop relies on this instead of reading the items back. Once the rows are committed, the
 * busiest cloth item is looked up and the planner's statistics are refreshed.
 */
#include "support/StockReportBooks.h"

#include <QtSql/QSqlQuery>
#include <random>

#include "common/Db.h"

namespace StockReportBooksImpl {
QSqlQuery stockBooksPrepare(const Db &db, const char *sql)
{
    QSqlQuery q(db.database());
    if (!q.prepare(QString::fromLatin1(sql)))
        throw DbError(0, QStringLiteral("cannot prepare the stock report books"));
    return q;
}
void stockBooksRun(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw DbError(0, QStringLiteral("cannot write the stock report books"));
}
}  // namespace StockReportBooksImpl

StockReportBooksSummary AddStockReportBooks(Db &db, const StockReportBooksPlan &plan)
{
    StockReportBooksSummary s;
    std::mt19937 rng(plan.seed);
    DbTransaction t(db);
    s.firstItem = db.NextIdMaxPlusOne(QStringLiteral("Items"), QStringLiteral("ItemID"));
    qint64 batchId = db.NextIdMaxPlusOne(QStringLiteral("Batch"), QStringLiteral("BatchID"));
    QSqlQuery item = StockReportBooksImpl::stockBooksPrepare(db, "INSERT INTO Items (ItemID, ItemName, SrNo, OpStockQty, OpStock, ItemGroupName, "
                                 "ItemCompanyName, VatSlabName, HSNCode, OM2, PrimaryUnitName, SalePrice, PurchasePrice) "
                                 "VALUES (?,?,?,?,?,?,?,'GST 5%',?,?,'Mtr',?,?)");
    QSqlQuery batch = StockReportBooksImpl::stockBooksPrepare(db, "INSERT INTO Batch (BatchID, ItemID, ItemName, BatchNo, OpStock, OpStockQty, "
                                  "ConversionFactor, PurchasePrice, SalePrice, HSNCode) VALUES (?,?,?,?,?,?,1,?,?,?)");
    for (int i = 0; i < plan.items; ++i) {
        const qint64 id = s.firstItem + i;
        // Even offsets are cloth, odd ones garments. The draws, the rebuilt names and the busiest
        // item's query below depend on this.
        const bool garment = i % 2 == 1;
        const double opening = garment ? 0 : double(rng() % 50);
        const double price = 50 + double(rng() % 400);
        const QString name = QStringLiteral("%1 %2").arg(garment ? QStringLiteral("Suit") : QStringLiteral("Cloth")).arg(i, 4, 10, QLatin1Char('0'));
        StockReportBooksImpl::stockBooksRun(item, {id, name, garment ? "Y" : "N", opening, opening, QStringLiteral("Group %1").arg(i % 9),
                   QStringLiteral("Maker %1").arg(i % 13), QStringLiteral("52%1").arg(i % 100, 2, 10, QLatin1Char('0')),
                   QStringLiteral("C%1").arg(i), price * 1.4, price});
        // Cloth alone gets a batch, with the same opening as its item, so the two agree; garments
        // open at 0 and need none.
        if (!garment)
            StockReportBooksImpl::stockBooksRun(batch, {batchId++, id, name, QStringLiteral("B%1").arg(i), opening, opening, price, price * 1.4,
                        QStringLiteral("52%1").arg(i % 100, 2, 10, QLatin1Char('0'))});
    }
    s.items = plan.items;

    qint64 voucherId = db.NextIdMaxPlusOne(QStringLiteral("Voucher"), QStringLiteral("VoucherID"));
    const qint64 maxInv = db.NextIdMaxPlusOne(QStringLiteral("Inventory"), QStringLiteral("VoucherID"));
    // Inventory may hold voucher ids above those in Voucher; starting past both keeps new lines
    // from joining old ones.
    voucherId = qMax(voucherId, maxInv);
    QSqlQuery vch = StockReportBooksImpl::stockBooksPrepare(db, "INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, EntryDate, PartyID, "
                                "PartyName, AccountName, TotalAmount) VALUES (?,?,'Target',?,?,?,?,?,?)");
    QSqlQuery line = StockReportBooksImpl::stockBooksPrepare(db, "INSERT INTO Inventory (VoucherID, TransactionID, TransactionType, EntryDate, VchNo, "
                                 "ItemId, ItemName, SaltName, Qty, SelectedPrice, BasicAmount, AccountName, PartyName, "
                                 "RurevRate, RurevAmt, MarketFeesRate, MarketFeesAmt, RDFRate, JFormNo, SupplierID) "
                                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Counts pairs of cloth and garment: 2000 items give 1000, so cloth ids end at firstItem +
    // 1998 and garment ids at firstItem + 1999. The plan needs at least 2 items, as the draws
    // divide by this.
    const int stockItems = plan.items / 2;
    // One line in thirty goes to the first item, whose ledger then holds
    // some five thousand lines.
    auto stockItem = [&] { return rng() % 30 == 0 ? s.firstItem : s.firstItem + 2 * qint64(rng() % stockItems); };
    // Rebuilds the name from the id just as the item was inserted, offset 7 giving "Suit 0007";
    // the two formats have to change together.
    auto itemName = [&](qint64 id) {
        const int i = int(id - s.firstItem);
        return QStringLiteral("%1 %2").arg(i % 2 ? QStringLiteral("Suit") : QStringLiteral("Cloth")).arg(i, 4, 10, QLatin1Char('0'));
    };
    const QVariant null;
    qint64 orderNo = 0, purchaseNo = 0;
    const qint64 total = plan.orders + plan.purchases;
    for (qint64 k = 0; k < total; ++k) {
        // Orders and purchases interleaved over the year.
        const bool order =
            orderNo < plan.orders && (purchaseNo >= plan.purchases || qint64(rng() % total) < plan.orders);
        const QString date = DbValue::toIsoDate(plan.yearStart.addDays(qint64(rng() % 365)));
        const QString party = QStringLiteral("Party %1").arg(rng() % 500);
        const qint64 id = voucherId++;
        // Each kind has its own numbers from 1. The draw above favours orders by their share,
        // 50,000 of 75,000 or two in three by default, until one kind is used up; the other then
        // takes the rest, so both planned counts are met exactly.
        const qint64 no = order ? ++orderNo : ++purchaseNo;
        const QString bill = QStringLiteral("%1-%2").arg(order ? "S" : "P").arg(no);
        const int books = rng() % 10 == 0 ? 1 : 0;
        StockReportBooksImpl::stockBooksRun(vch, {id, order ? "Order" : "Purchase", no, date, 1, party, party, 0});
        if (order) {
            const qint64 garment = s.firstItem + 2 * qint64(rng() % stockItems) + 1;
            StockReportBooksImpl::stockBooksRun(line, {id, 1, "Order", date, no, garment, itemName(garment), "O", 1, 800, 800, party, party, null, null,
                       null, null, null, bill, books});
            const qint64 cloth = stockItem();
            const double qty = 1 + double(rng() % 30) / 10;
            // A quantity of 2.5 writes 2.5 and 750 into the Rurev columns and -2.5 into RDFRate,
            // the signed movement.
            StockReportBooksImpl::stockBooksRun(line, {id, 2, "Order", date, no, cloth, itemName(cloth), "S", qty, 300, qty * 300, party, party, qty,
                       qty * 300, null, null, -qty, bill, books});
            s.lines += 2;
        } else {
            for (int j = 1; j <= 4; ++j) {
                const qint64 cloth = stockItem();
                const double qty = double(5 + rng() % 50);
                // The mirror of the sale: 10 writes 10 and 2,000 into the MarketFees columns and
                // +10 into RDFRate, so a sum of RDFRate nets what came in against what went out.
                StockReportBooksImpl::stockBooksRun(line, {id, j, "Purchase", date, no, cloth, itemName(cloth), null, qty, 200, qty * 200, party, party,
                           null, null, qty, qty * 200, qty, bill, books});
            }
            s.lines += 4;
        }
        ++s.vouchers;
    }
    t.commit();
    // The lower bound leaves out items that were in the books before, and the parity of firstItem
    // leaves out garments: with firstItem 101, the odd ids are cloth.
    QSqlQuery busiest = db.query(QStringLiteral("SELECT ItemId, count(*) AS n FROM Inventory WHERE ItemId >= ? "
                                                "AND ItemId % 2 = ? GROUP BY ItemId ORDER BY n DESC LIMIT 1"),
                                 {s.firstItem, s.firstItem % 2});
    // Without lines there is no row, and both figures stay 0.
    if (busiest.next()) {
        s.busiestItem = busiest.value(0).toLongLong();
        s.busiestItemLines = busiest.value(1).toLongLong();
    }
    // Ends the read before ANALYZE writes its statistics on the same database.
    busiest.finish();
    db.exec(QStringLiteral("ANALYZE"));
    return s;
}
