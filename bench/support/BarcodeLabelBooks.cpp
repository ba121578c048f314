/*
 * Fills generated books with batches, their stock lines and serials by prepared inserts inside one
 * transaction. New ids continue from the highest ones in the tables, and batches take their items
 * in turn from a list read before anything is written. A failed prepare or insert throws, so the
 * commit at the end is not reached. The random generator has a fixed seed, so equal books and an
 * equal batch count give equal rows.
 */
#include "support/BarcodeLabelBooks.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlQuery>

#include <random>
#include <stdexcept>

#include "common/Db.h"

namespace {

QSqlQuery barcodeBooksPrepare(const Db &db, const char *sql)
{
    QSqlQuery q(db.database());
    if (!q.prepare(QString::fromLatin1(sql)))
        throw std::runtime_error(sql);
    return q;
}

// Values bind by position, so each list must follow the column order of its INSERT exactly. The
// statement stays prepared and is run again with the next list.
void barcodeBooksRun(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw std::runtime_error("barcode label books: insert failed");
}

}  // namespace

BarcodeLabelBooks AddBarcodeLabelBooks(Db &db, qint64 batches)
{
    BarcodeLabelBooks out;
    QList<QPair<qint64, QString>> items;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName FROM Items ORDER BY ItemID"));
        while (q.next())
            items.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    if (items.isEmpty())
        throw std::runtime_error("barcode label books: no items");
    // On an empty table max() is null, and coalesce turns that into a first id of 1.
    const qint64 firstBatch = db.scalar(QStringLiteral("SELECT coalesce(max(BatchID), 0) + 1 FROM Batch")).toLongLong();
    qint64 serialId = db.scalar(QStringLiteral("SELECT coalesce(max(SerialID), 0) + 1 FROM Serials")).toLongLong();
    std::mt19937 rng(4747);
    const QDate start(2025, 4, 1);

    DbTransaction tx(db);
    QSqlQuery batch = barcodeBooksPrepare(db, "INSERT INTO Batch (BatchID, ItemID, ItemName, BatchNo, BatchCode, OpStock, "
                                              "OpStockQty, MRP, SalePrice, ItemCompanyName, ItemGroupName, OT1, OT2) "
                                              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    QSqlQuery line = barcodeBooksPrepare(db, "INSERT INTO Inventory (BatchID, ItemId, TransactionType, EntryDate, Qty, AltQty, "
                                             "RDFRate, PurchaseBillNo, VchNo, PartyName) VALUES (?,?,?,?,?,?,?,?,?,?)");
    QSqlQuery serial = barcodeBooksPrepare(db, "INSERT INTO Serials (ON10, ItemId, SerialID, SerialNo, TransactionType, "
                                               "EntryDate, Qty1) VALUES (?,?,?,?,?,?,?)");
    for (qint64 i = 0; i < batches; ++i) {
        const qint64 id = firstBatch + i;
        // Items repeat in turn: with 3 items, the batches at i = 0, 3 and 6 share the first. The
        // check for an empty list above keeps this modulo from dividing by zero.
        const auto &item = items.at(static_cast<int>(i % items.size()));
        const double mrp = 100 + static_cast<double>(rng() % 4900);
        const double op = static_cast<double>(rng() % 20);
        // The barcode is the batch id padded to seven digits, so id 42 gives BC0000042 and no two
        // batches share one. The batch number does repeat, after 97 batches.
        barcodeBooksRun(batch, {id, item.first, item.second, QStringLiteral("L%1").arg(i % 97),
                                QStringLiteral("BC%1").arg(id, 7, 10, QLatin1Char('0')), op, op, mrp, mrp * 0.9,
                                QStringLiteral("Maker %1").arg(i % 40), QStringLiteral("Group %1").arg(i % 25),
                                QStringLiteral("Size %1").arg(i % 6), QStringLiteral("Colour %1").arg(i % 9)});
        const int purchases = 1 + static_cast<int>(i % 2);
        for (int p = 0; p < purchases; ++p) {
            const double qty = 1 + static_cast<double>(rng() % 30);
            const QString date = start.addDays(static_cast<qint64>(rng() % 360)).toString(Qt::ISODate);
            // Doubling the id leaves room for two bills on each batch: batch 10 uses 20 and 21,
            // batch 11 uses 22 and 23, so the numbers don't collide.
            barcodeBooksRun(line, {id, item.first, QStringLiteral("Purchase"), date, qty, qty * 2, qty,
                                   QStringLiteral("PB-%1").arg(id * 2 + p), id * 2 + p, QStringLiteral("Supplier %1").arg(i % 50)});
            ++out.purchaseLines;
        }
        if (i % 7 == 0) {
            const QString date = start.addDays(static_cast<qint64>(rng() % 360)).toString(Qt::ISODate);
            barcodeBooksRun(line, {id, item.first, QStringLiteral("Production"), date, 5.0, 5.0, 5.0, QVariant(), id,
                                   QVariant()});
        }
        // The serial id runs on across batches: 25 batches give serials to i = 0, 10 and 20, nine
        // in all with consecutive ids.
        if (i % 10 == 0) {
            for (int s = 0; s < 3; ++s) {
                barcodeBooksRun(serial, {id, item.first, serialId, QStringLiteral("SR%1").arg(serialId), QStringLiteral("Purchase"),
                                         start.addDays(30).toString(Qt::ISODate), 1.0});
                ++serialId;
                ++out.serials;
            }
        }
        ++out.batches;
    }
    tx.commit();
    return out;
}
