#pragma once
// GSTR-2 import of goods: the section's columns; nothing is computed.

#include "gst/Gstr2Window.h"

class frmGSTR2_impg : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2_impg();
};
