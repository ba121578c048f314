#pragma once
// GSTR-2 supplies from unregistered suppliers: one row per tax row.

#include "gst/Gstr2Window.h"

class frmGSTR2UR : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2UR();
public Q_SLOTS:
    void cmdOK_Click();
};
