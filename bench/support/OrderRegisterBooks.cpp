/*
 * Builds the measurement rows with one INSERT from a SELECT, so the number returned is the
 * statement's own row count.
 */
#include "support/OrderRegisterBooks.h"

#include "common/Db.h"

qint64 AddOrderMeasurements(const Db &db)
{
    DbTransaction t(db);
    const qint64 n = db.exec(QStringLiteral(
        "WITH p(n, name) AS (VALUES (1, 'Length'), (2, 'Chest'), (3, 'Waist'), (4, 'Shoulder'), (5, 'Sleeve')) "
        "INSERT INTO Transaction1 (VoucherID, TransactionType, VchNo, EntryDate, AccountID, AccountName, ItemId, ItemName, "
        "OT1, OT2, OT3, Qty, ON1, ON2) "
        "SELECT v.VoucherID, 'Order', v.VchNo, v.EntryDate, v.AccountID, v.AccountName, i.ItemId, i.ItemName, p.name, "
        "CAST(30 + (v.VoucherID + p.n) % 15 AS TEXT), 'Regular', 1, i.TransactionID, (i.TransactionID - 1) * 5 + p.n "
        "FROM Voucher v JOIN Inventory i ON i.VoucherID = v.VoucherID AND i.SaltName = 'O' CROSS JOIN p "
        "WHERE v.TransactionType = 'Order' ORDER BY v.VoucherID, i.TransactionID, p.n"));
    t.commit();
    return n;
}
