#pragma once
// GSTR-2 debit notes and purchase returns of registered suppliers, with the
// original invoice of each note. The three kind boxes select nothing.

#include "gst/Gstr2Window.h"

class frmGSTR2_DrNote : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2_DrNote();
    QCheckBox *chkPurchaseReturn, *chkCrNote, *chkDrNote;
public Q_SLOTS:
    void Lvwload();
};
