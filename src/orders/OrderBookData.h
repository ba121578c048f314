#pragma once
// The queries behind the order book, the pending-orders list and the voucher
// tracking grid, as plain functions over the company database: the rows as
// the lists show them (texts already formatted), the order book's filters,
// totals, default period and print staging, the pending rule (an order with
// a stitching line still "Due") and the audit rows of one voucher. Windows
// fill their lists from these; tests call them directly.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

class Db;

namespace Orders {

// ---- Order book ----

// The choices of the two filter rows, in the order the lists show them.
const QStringList &OrderBookFilterChoices(int row);  // row 1 or 2

struct OrderBookFilter {
    QDate from, to;
    bool byDueDate = false;  // the period applies to the delivery date
    QString choice1 = QStringLiteral("Mobile"), text1;
    QString choice2 = QStringLiteral("Customer Name"), text2;
};

// One list row: the key and the fifteen columns as shown (column 0 the key).
struct OrderBookRow {
    qint64 voucherId = 0;
    QStringList columns;
};

// The orders of the period matching both filter rows, by date and number.
// An empty filter text adds no condition.
QList<OrderBookRow> LoadOrderBook(const Db &db, const OrderBookFilter &f);

// The ten total boxes (Total Bills .. Balance Amt): all "0" for an empty
// list; otherwise the count and the sums of the shown columns as "0.00".
std::array<QString, 10> OrderBookTotals(const QList<OrderBookRow> &rows);

// The proposed period for the Options "Pick Date" setting, within the year.
struct ProposedPeriod {
    QDate from, to;
};
ProposedPeriod ProposeOrderBookPeriod(const Db &db, const QString &ot53, const QDate &fyStart, const QDate &fyEnd,
                                      const QDate &today);
// The caption of the second date basis: Options.OT67 when set.
QString DueDateCaption(const QString &ot67);

// Fills Printing of the catalog database with one row per list row (every
// row, in list order) with the totals, the period and the company header,
// in one transaction. Gives the number of rows written.
int StageOrderBookPrint(const Db &catalogDb, const Db &companyDb, const QList<OrderBookRow> &rows,
                        const std::array<QString, 10> &totals, const QString &header, const QDate &from,
                        const QDate &to);

// ---- Pending orders ----

const QStringList &PendingSearchChoices();

struct PendingOrderRow {
    qint64 voucherId = 0;
    QStringList columns;  // the ten columns as shown, column 0 the key
};
// Orders with at least one line still "Due", matching the search (an empty
// text adds no condition), by date and number.
QList<PendingOrderRow> LoadPendingOrders(const Db &db, const QString &choice, const QString &text);

struct PendingLineRow {
    qint64 voucherId = 0, itemId = 0, transactionId = 0, partyId = 0;
    double qty = 0;
    QStringList columns;  // the eleven columns as shown
};
// The order's stitching lines not yet delivered.
QList<PendingLineRow> LoadPendingLines(const Db &db, qint64 orderId);

struct OrderDetails {
    bool found = false;
    QString billNo, orderDate, bill, deliveryDate, tryDate, deliveryMode, party, mobile, totalQty;
    QString ledgerBalance, orderBalance;
};
// The delivery panel's details of the order, the party's balance as
// " Dr."/" Cr." (a zero balance reads as credit).
OrderDetails LoadOrderDetails(const Db &db, qint64 orderId, qint64 accountId);

// The delivery date proposed when the pending window opens: today, or the
// nearest bound of the year when today lies outside it.
QDate ProposedDeliveryDate(const QDate &today, const QDate &fyStart, const QDate &fyEnd);

// ---- Voucher tracking ----

// One audit row: Date, Time, Entry, Action, User, Computer, Vch No,
// Description, Value; a missing value shows as an empty cell ("0.00" for
// the value).
QList<QStringList> LoadTracking(const Db &db, qint64 voucherId);

}  // namespace Orders
