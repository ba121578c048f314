/*
 * Fills the item lines by two updates in one transaction, the first giving lines their missing
 * party and the second deriving other columns from it.
 */
#include "support/SaleRegisterBooks.h"

#include "common/Db.h"

qint64 CompleteRegisterLines(const Db &db)
{
    DbTransaction t(db);
    db.exec(QStringLiteral("UPDATE Inventory SET PartyID = (SELECT PartyID FROM Voucher v WHERE v.VoucherID = Inventory.VoucherID) "
                           "WHERE PartyID IS NULL"));
    // PartyID must be filled by now, as AccountID and the names are read from it. A BasicAmount of
    // 200 gives TaxAmount 10 and SubTotal 210. The count returned is this statement's alone.
    const qint64 n = db.exec(QStringLiteral(
        "UPDATE Inventory SET "
        "AccountID = PartyID, "
        "AccountName = (SELECT AccountName FROM Account a WHERE a.AccountID = Inventory.PartyID), "
        "PartyName = (SELECT AccountName FROM Account a WHERE a.AccountID = Inventory.PartyID), "
        "BrokerName = CASE VoucherID % 4 WHEN 0 THEN 'Agent A' WHEN 1 THEN 'Agent B' ELSE NULL END, "
        "TaxPercentage = 5, TaxAmount = round(coalesce(BasicAmount, 0) * 0.05, 2), "
        "SubTotal = round(coalesce(BasicAmount, 0) * 1.05, 2), Free = VoucherID % 2, "
        "BatchNo = (SELECT BatchNo FROM Batch b WHERE b.BatchID = Inventory.BatchID), "
        "VchNo = (SELECT VchNo FROM Voucher v WHERE v.VoucherID = Inventory.VoucherID) "
        "WHERE TransactionType IN ('Order', 'Sale', 'Purchase')"));
    t.commit();
    return n;
}
