#pragma once
// "GST SELF AUDIT (PURCHASE)": purchase bills, GST purchases, purchase
// returns, debit notes and expense vouchers, one line per bill. Its four
// class boxes narrow the list as the sale audit's do; "B2C (L)" and
// "Adv. Paid", which no purchase line can carry, are shown disabled.

#include "gst/GstSelfAuditWindow.h"

class frmGSTSelfAuditPurchase : public GstSelfAuditWindow {
    Q_OBJECT
public:
    frmGSTSelfAuditPurchase();
};
