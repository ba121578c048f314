#pragma once
// Rows for the statement, register, summary and customer tests, written
// straight into the voucher tables: measurements keyed to their line
// (Transaction1.ON1 = the line's TransactionID), ledger lines of one
// account, photographs and garment items.

#include "order_book_fixture.h"

namespace order_registers_fixture {

inline void AddMeasurement(const Db &db, qint64 order, qint64 line, qint64 item, qint64 seq, const QString &param,
                           const QVariant &value, const QVariant &style = QVariant())
{
    db.exec("INSERT INTO Transaction1 (VoucherID, TransactionType, VchNo, EntryDate, AccountID, AccountName, ItemId, ItemName, "
            "OT1, OT2, OT3, Qty, ON1, ON2) SELECT VoucherID, 'Order', VchNo, EntryDate, AccountID, AccountName, ?, ?, ?, ?, ?, "
            "1, ?, ? FROM Voucher WHERE VoucherID = ?",
            {item, QStringLiteral("Item %1").arg(item), param, value, style, line, seq, order});
}

// One ledger line of an account: positive amounts are debits.
inline void AddLedger(const Db &db, qint64 voucher, const QDate &date, qint64 account, double signedAmount,
                      const QVariant &narration = QVariant(), int books = 0)
{
    db.exec("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, Amount, DC, Amount1, OM6, ON5) "
            "VALUES (?,?,?,?,?,?,?,?)",
            {voucher, DbValue::isoDate(date), account, std::abs(signedAmount), signedAmount >= 0 ? "D" : "C", signedAmount,
             narration, books});
}

inline void AddGarment(const Db &db, qint64 id, const QString &name, const char *srNo)
{
    db.exec("INSERT INTO Items (ItemID, ItemName, SrNo) VALUES (?,?,?)", {id, name, QString::fromLatin1(srNo)});
}

}  // namespace order_registers_fixture
