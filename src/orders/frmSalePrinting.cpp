// The ORDER screen's print side: the order on screen staged as the order
// bill (PrintRecord, also run by Save once the order is written) and the
// Print button, which stages what the screen shows, saved or not, and opens
// the bill print dialog on it.

#include "orders/frmSale.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/frmSaleSaving.h"
#include "printing/OrderBillBuffer.h"

namespace frmSalePrinting {

// The order bill as the draft holds it: lists and boxes in the texts shown.
OrderBillBuffer::Order BillOf(const Orders::OrderDraft &d, const QString &balanceCaption)
{
    using namespace Orders;
    OrderBillBuffer::Order o;
    o.date = d.date.value;
    o.partyName = d.account;
    o.billNo = d.billNo;
    o.deliveryDate = d.deliveryDate.text;
    o.tryDate = d.tryDate.text;
    o.balanceCaption = balanceCaption;
    o.vchNo = d.vchNo;
    o.deliveryMode = d.deliveryMode;
    // The draft keeps the account key as text, while the bill wants a number.
    o.accountId = static_cast<qint64>(Val(d.accountId));
    // The flag is set on an exact "Y" alone; an empty text or a small "y" leaves the party without
    // it.
    o.partyHasGstin = d.inputTaxCredit == QLatin1String("Y");
    o.region = d.region;
    for (const QString &f : d.additional)
        o.voucherFields << f;
    const Totals &t = d.totals;
    o.totalBasic = t.basic;
    o.totalCgst = t.cgst;
    o.totalIgst = t.igst;
    o.totalSgst = t.sgst;
    // The names part here: the draft's subAmount1 becomes the bill's chargesNet, and its amount
    // becomes netAmount below.
    o.chargesNet = t.subAmount1;
    o.netAmount = t.amount;
    o.totalTax = t.tax;
    o.totalDiscount = t.discount;
    o.totalTaxable = t.taxable;
    o.receipt = t.receipt;
    o.balance = t.balance;
    o.totalQty = t.qty;
    o.roundOff = t.roundOff;
    o.cash = d.payment.cash;
    o.card = d.payment.card;
    o.eWallet = d.payment.ewallet;
    o.cheque = d.payment.cheque;
    for (const LineRow &r : d.lines) {
        OrderBillBuffer::Line l;
        l.kind = r[kE];
        l.itemName = r[kItemName];
        l.description = r[kDescriptions];
        l.qty = r[kQty];
        l.price = r[kPrice];
        l.basicAmt = r[kBasicAmt];
        l.discountRate = r[kDiscountRate];
        l.discountAmt = r[kDiscountAmt];
        l.taxRate = r[kTaxPct];
        l.taxAmt = r[kTax];
        l.amount = r[kAmount];
        l.basicPrice = r[kBasicPrice];
        l.sgstRate = r[kSGSTPct];
        l.sgstAmt = r[kSGSTAmt];
        l.cgstRate = r[kCGSTPct];
        l.cgstAmt = r[kCGSTAmt];
        l.igstRate = r[kIGSTPct];
        l.igstAmt = r[kIGSTAmt];
        l.taxableAmt = r[kTaxableAmt];
        // The ten columns from kOT1 on are reached by offset, i = 3 reading kOT1 + 3, so they have
        // to stay neighbours and in order. A column put between them would shift the bill's extra
        // texts.
        for (int i = 0; i < 10; ++i)
            l.extra << r[kOT1 + i];
        l.itemId = r[kItemID];
        l.transactionId = r[kTransactionID];
        o.lines << l;
    }
    // Filled by position, here and for the measurements: the order of the values has to follow the
    // order of the struct's fields.
    for (const ChargeRow &c : d.charges)
        o.charges << OrderBillBuffer::Charge{c[kParticulars], c[kOnValue], c[kRate], c[kSymbol], c[kType], c[kChargeAmount]};
    for (const MeasureRow &m : d.measurements)
        o.measurements << OrderBillBuffer::Measurement{m[kMItemID], m[kMParameter], m[kMValue], m[kMStyle], m[kMLine]};
    return o;
}

}  // namespace frmSalePrinting

// Save finds this method by its name in the meta-object and reads the bool. On false it stops
// before the saved message and leaves the order in update mode.
bool frmSale::PrintRecord()
{
    try {
        const Orders::OrderDraft d = Draft();
        // The balance caption comes from the label, not from the draft, so the label has to be
        // current before this runs; Save writes it first for that reason.
        OrderBillBuffer::Stage(gCatalogDb, gCompanyDb, frmSalePrinting::BillOf(d, lblPartyBal->text()));
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

void frmSale::cmdPrint_Click()
{
    try {
        // The account key is looked up before the balance, both on the same m_draft. An exception
        // in these steps ends the click before anything is staged.
        gather();
        Orders::GETAccountID(m_draft, gCompanyDb);
        Orders::GetBalance(m_draft, gCompanyDb);
        publishParty();
        show();
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // PrintRecord has already shown its own error, so the click just ends and no dialog opens on a
    // failed staging.
    if (!PrintRecord())
        return;
    gPrintFormatType = txtTranType->text();
    OrderSaving::OpenPrintDialog(static_cast<qint64>(Val(txtVoucherID->text())), gPartyEmail);
}
