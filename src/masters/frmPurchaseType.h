#pragma once
// The purchase type master "PURCHASE TYPE": the voucher-type window for purchase types.

#include "masters/VoucherTypeWindow.h"

class frmPurchaseType : public VoucherTypeWindow {
    Q_OBJECT
public:
    frmPurchaseType();
};
