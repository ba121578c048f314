#pragma once
// The list of purchase types in front of the purchase type master.

#include "masters/VoucherTypeListWindow.h"

class frmPurchaseTypeList : public VoucherTypeListWindow {
    Q_OBJECT
public:
    frmPurchaseTypeList();

public Q_SLOTS:
    void Lvwload() { LoadList(); }
};
