#pragma once
// The list of sale types in front of the sale type master.

#include "masters/VoucherTypeListWindow.h"

class frmSaleTypeList : public VoucherTypeListWindow {
    Q_OBJECT
public:
    frmSaleTypeList();

public Q_SLOTS:
    void Lv1Load() { LoadList(); }
};
