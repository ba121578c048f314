#pragma once
// Posting the delivery of finished garments of an order: one "Delivery"
// voucher that points at its order (StockID both ways), the ticked lines of
// the order marked "Delivered" and the money received posted as the quick
// receipt does: cash debited with the amount received, the discount account
// debited with the discount, the party credited with both. Every delivery
// balances, so a discount lowers what the customer owes. The checks run
// first (rights, a ticked line, amounts, the date, the accounts), so a
// refused posting writes nothing; the write itself is one transaction
// through VoucherStore.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class Db;

namespace Orders {

inline constexpr qint64 kDeliveryCashAccount = 1;
inline constexpr qint64 kDeliveryDiscountAccount = 42;

struct DeliveryLine {
    qint64 voucherId = 0;      // the order the line belongs to
    qint64 itemId = 0;
    qint64 transactionId = 0;  // the line's number within the order
    bool ticked = true;
};

// What the delivery panel holds when Save is clicked.
struct DeliveryDraft {
    qint64 orderId = 0;
    qint64 accountId = 0;
    QDate date;
    QString deliveredTo, remarks, mobile;
    QString amountReceived, discount;  // as typed; read by their leading number
    QList<DeliveryLine> lines;
};

struct DeliveryOutcome {
    bool done = false;
    qint64 voucherId = 0;
    qint64 vchNo = 0;
    QString focus;  // control to focus after a refusal
};

// The next delivery's key and number (the largest plus one, 1 for the first).
qint64 NextDeliveryVoucherId(const Db &db);
qint64 NextDeliveryVchNo(const Db &db);

// Called after each writing step inside the transaction; a test throws from
// it to prove that a failure leaves the books unchanged.
using DeliveryStepHook = std::function<void(const char *step)>;

// Checks and posts the delivery. Refusals are shown through the message box
// facade and write nothing; database failures come back as DbError.
DeliveryOutcome PostDelivery(const DeliveryDraft &d, const Db &db, const DeliveryStepHook &hook = {});

}  // namespace Orders
