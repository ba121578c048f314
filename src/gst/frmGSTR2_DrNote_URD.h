#pragma once
// GSTR-2 debit notes and purchase returns of unregistered suppliers, with the
// original invoice's date. The three kind boxes select nothing.

#include "gst/Gstr2Window.h"

class frmGSTR2_DrNote_URD : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2_DrNote_URD();
    QCheckBox *chkDrNote, *chkCrNote, *chkPurchaseReturn;
public Q_SLOTS:
    void Lvwload();
};
