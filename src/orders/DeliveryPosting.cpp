#include "orders/DeliveryPosting.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/UserRights.h"

#include <tuple>

namespace Orders {

namespace delivery_posting {

const QString kKind = QStringLiteral("Delivery");

bool refuse(DeliveryOutcome &out, const QString &text, const QString &focus)
{
    MsgBox::Show(text, MsgBox::vbInformation, QString());
    out.focus = focus;
    return false;
}

void step(const DeliveryStepHook &hook, const char *name)
{
    if (hook)
        hook(name);
}

}  // namespace delivery_posting

qint64 NextDeliveryVoucherId(const Db &db)
{
    return VoucherStore::NextVoucherId(db);
}

qint64 NextDeliveryVchNo(const Db &db)
{
    return VoucherStore::NextVchNo(db, delivery_posting::kKind);
}

DeliveryOutcome PostDelivery(const DeliveryDraft &d, const Db &db, const DeliveryStepHook &hook)
{
    using namespace delivery_posting;
    using VoucherStore::Posting;
    DeliveryOutcome out;

    if (!UserRights::RequireAction(UserRights::kDelivery, UserRights::Right::Add))
        return out;
    if (d.orderId == 0) {
        refuse(out, QStringLiteral("First Select Order"), QStringLiteral("cmdFinalDelivery"));
        return out;
    }
    bool anyTicked = false;
    for (const DeliveryLine &l : d.lines)
        anyTicked = anyTicked || l.ticked;
    if (!anyTicked) {
        refuse(out, QStringLiteral("Tick at least one line to deliver"), QStringLiteral("Lv2"));
        return out;
    }
    // A text that is no amount is refused, never read as the number it
    // begins with.
    for (const auto &[field, text, focus] : {std::tuple{QStringLiteral("Amount Received"), d.amountReceived,
                                                        QStringLiteral("txtAmountReceived")},
                                             std::tuple{QStringLiteral("Discount"), d.discount, QStringLiteral("txtDiscount")}}) {
        const QString notAmount = AmountText::Refusal({{field, text, AmountText::Sign::Any, AmountText::kPaise}});
        if (!notAmount.isEmpty()) {
            refuse(out, notAmount, focus);
            return out;
        }
    }
    const double received = Round2(Val(d.amountReceived));
    const double discount = Round2(Val(d.discount));
    if (received < 0) {
        refuse(out, QStringLiteral("Amount Received can not be negative"), QStringLiteral("txtAmountReceived"));
        return out;
    }
    if (discount < 0) {
        refuse(out, QStringLiteral("Discount can not be negative"), QStringLiteral("txtDiscount"));
        return out;
    }
    if (!d.date.isValid()) {
        refuse(out, QStringLiteral("Date not valid!!!"), QStringLiteral("dtpDate"));
        return out;
    }
    if (!IsDateInFinancialYear(d.date) || !CheckSaleFreeze(d.date)) {
        out.focus = QStringLiteral("dtpDate");
        return out;
    }
    QVariant billNo, totalQty;
    {
        // The read is over before the write begins: one still open would
        // make the write be refused as busy at once by another counter.
        QSqlQuery order = db.query(QStringLiteral("SELECT PurchaseBillNo, TotalQty FROM Voucher WHERE VoucherID = ? "
                                                  "AND TransactionType = 'Order'"),
                                   {d.orderId});
        if (!order.next()) {
            refuse(out, QStringLiteral("The order no longer exists"), QStringLiteral("Lv1"));
            return out;
        }
        billNo = order.value(0);
        totalQty = order.value(1);
    }
    // The delivery holds the quantity of the lines it delivers, as its panel
    // shows it: a part delivery is not the order's whole quantity.
    {
        double ticked = 0;
        bool any = false;
        for (const DeliveryLine &l : d.lines) {
            if (!l.ticked)
                continue;
            const QVariant qty = db.scalar(QStringLiteral("SELECT Qty FROM Inventory WHERE VoucherID = ? AND ItemID = ? "
                                                          "AND TransactionID = ?"),
                                           {l.voucherId, l.itemId, l.transactionId});
            ticked = Round15(ticked + qty.toDouble());
            any = true;
        }
        if (any)
            totalQty = ticked;
    }
    const auto party = VoucherStore::ReadAccount(db, d.accountId);
    if (!party) {
        refuse(out, QStringLiteral("Party of the order not found"), QStringLiteral("Lv1"));
        return out;
    }
    std::optional<VoucherStore::AccountCopy> cash, discountAccount;
    if (received > 0) {
        cash = VoucherStore::ReadAccount(db, kDeliveryCashAccount);
        if (!cash) {
            refuse(out, QStringLiteral("Cash account not found"), QStringLiteral("txtAmountReceived"));
            return out;
        }
    }
    if (discount > 0) {
        discountAccount = VoucherStore::ReadAccount(db, kDeliveryDiscountAccount);
        if (!discountAccount) {
            refuse(out, QStringLiteral("Discount account not found"), QStringLiteral("txtDiscount"));
            return out;
        }
    }

    VoucherStore::VoucherWriter w(db);
    const qint64 id = w.takeNewId();
    const qint64 vchNo = NextDeliveryVchNo(db);
    const double total = Round2(received + discount);
    w.insert(QStringLiteral("Voucher"),
             {
                 {QStringLiteral("VoucherID"), id},
                 {QStringLiteral("TransactionType"), kKind},
                 {QStringLiteral("VchNo"), vchNo},
                 {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
                 {QStringLiteral("LongNarration"), DbValue::text(d.remarks)},
                 {QStringLiteral("PurchaseBillNo"), billNo},
                 {QStringLiteral("TotalQty"), totalQty},
                 {QStringLiteral("ItemsAmount"), received},
                 {QStringLiteral("BillSundryAmount"), discount},
                 {QStringLiteral("TotalAmount"), total},
                 {QStringLiteral("AccountID"), party->id},
                 {QStringLiteral("AccountName"), party->name},
                 {QStringLiteral("PartyID"), party->id},
                 {QStringLiteral("PartyName"), party->name},
                 {QStringLiteral("StockID"), d.orderId},
                 {QStringLiteral("OT1"), DbValue::text(d.deliveredTo)},
                 {QStringLiteral("OT2"), DbValue::text(d.mobile)},
                 {QStringLiteral("SubType"), QStringLiteral("Target")},
                 {QStringLiteral("TaxSystem"), QStringLiteral("GST")},
             });
    step(hook, "voucher");
    db.exec(QStringLiteral("UPDATE Voucher SET StockID = ? WHERE VoucherID = ?"), {id, d.orderId});
    step(hook, "link");
    for (const DeliveryLine &l : d.lines) {
        if (!l.ticked)
            continue;
        db.exec(QStringLiteral("UPDATE Inventory SET OT39 = 'Delivered' WHERE VoucherID = ? AND ItemID = ? "
                               "AND TransactionID = ?"),
                {l.voucherId, l.itemId, l.transactionId});
    }
    step(hook, "lines");

    const VoucherStore::VoucherHead head{id, d.date, kKind};
    const QString narration = QStringLiteral("Vch No. = %1").arg(vchNo);
    auto posting = [&](const VoucherStore::AccountCopy &account, double amount, const char *dc) {
        Posting p;
        p.account = account;
        p.amount = amount;
        p.dc = QString::fromLatin1(dc);
        p.subType = QStringLiteral("Quick");
        p.ot5 = kKind;
        p.om6 = narration;
        p.shortNarration = narration;
        w.post(head, p);
    };
    if (received > 0)
        posting(*cash, received, "D");
    if (total > 0)
        posting(*party, total, "C");
    if (discount > 0)
        posting(*discountAccount, discount, "D");
    step(hook, "ledger");
    w.commit();

    out.done = true;
    out.voucherId = id;
    out.vchNo = vchNo;
    MsgBox::Show(QStringLiteral("Order Delivered Sucessfully"), MsgBox::vbInformation, QString());
    return out;
}

}  // namespace Orders
