#pragma once
// GSTR-2 purchases from registered suppliers (B2B): one row per voucher, rate
// and tax category; a double-click opens the voucher for modification.

#include "gst/Gstr2Window.h"

class frmGSTR2 : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2();
public Q_SLOTS:
    void cmdOK_Click();
    void Lvw1_DblClick();
};
