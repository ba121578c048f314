#pragma once
// The sale type master "SALE TYPE": the voucher-type window for sale types.

#include "masters/VoucherTypeWindow.h"

class frmSaleType : public VoucherTypeWindow {
    Q_OBJECT
public:
    frmSaleType();
};
