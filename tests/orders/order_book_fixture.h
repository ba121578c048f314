/*
 * Writes parties, orders and lines with plain SQL inserts, without going through the order
 * screens. Calls must go in that order: an order copies its party's name from the Account row, and
 * a line looks up its party through the Voucher row.
 */
#pragma once
// Orders written straight into the voucher tables for the order book,
// pending-orders, delivery and tracking tests: a few parties, orders with
// stitching ("Due"/"Delivered") and sale lines, and the open year 2025-26.

#include "common/Db.h"
#include "common/globals.h"
#include "support/TestEnv.h"

#include <QtCore/QDate>
#include <QtCore/QVariant>

namespace order_book_fixture {

// Callers fill this by position in braces, so moving or inserting a field shifts the values after
// it.
struct OrderSpec {
    qint64 id;
    QDate date;
    QString bill;
    qint64 party;
    // Passing QVariant() for an amount stores NULL instead of the default.
    QVariant total = 1000, received = 200, balance = 800;
    QVariant farmer = QVariant(), village = QVariant(), remarks = QVariant();
    QDate due = QDate();
};

// The opening balance goes into both OpBal1 and Amount1.
inline void AddParty(const Db &db, qint64 id, const QString &name, const QVariant &mobile, const QVariant &city,
                     double opening = 0)
{
    db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
            "UnderGroupName, Mobile, City, OT20, OpBal1, Amount1) VALUES (?,?,16,'Sundry Debtors',2,'Current Assets',?,?,"
            "'North',?,?)",
            {id, name, mobile, city, opening, opening});
}

inline void AddOrder(const Db &db, const OrderSpec &o)
{
    // With no matching account the SELECT yields no row and nothing is inserted. The id doubles as
    // VchNo, and the received amount fills both CommittedAmt and ON14.
    db.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, EntryDate, PurchaseBillNo, AccountID, "
            "AccountName, PartyID, PartyName, SupplierName, TotalQty, TotalAmount, CommittedAmt, ON12, ON14, ON15, ON8, "
            "ON16, MarginDiscountAmount, BasicAmount, FarmerName, VillageName, LongNarration, DueDate) "
            "SELECT ?, 'Order', 'Target', ?, ?, ?, ?, AccountName, ?, AccountName, 'Home', 3, ?, ?, ?, ?, 0, 0, 0, 10, 990, "
            "?, ?, ?, ? FROM Account WHERE AccountID = ?",
            {o.id, o.id, DbValue::isoDate(o.date), o.bill, o.party, o.party, o.total, o.received, o.balance, o.received,
             o.farmer, o.village, o.remarks, DbValue::isoDate(o.due), o.party});
}

// The amounts stay at 500 whatever the quantity.
inline void AddLine(const Db &db, qint64 order, qint64 tid, qint64 item, const char *salt, const QVariant &state,
                    double qty = 1)
{
    db.exec("INSERT INTO Inventory (VoucherID, TransactionID, ItemID, ItemName, Specification, Qty, SelectedPrice, "
            "BasicAmount, DiscountRate, DiscountAmt, Subtotal, SaltName, OT39, TransactionType, PartyID) "
            "VALUES (?,?,?,?,'',?,500,500,0,0,500,?,?,'Order',(SELECT PartyID FROM Voucher WHERE VoucherID = ?))",
            {order, tid, item, QStringLiteral("Item %1").arg(item), qty, QString::fromLatin1(salt), state, order});
}

}  // namespace order_book_fixture
