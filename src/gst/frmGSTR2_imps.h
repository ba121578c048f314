#pragma once
// GSTR-2 import of services: the section's columns; nothing is computed.

#include "gst/Gstr2Window.h"

class frmGSTR2_imps : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2_imps();
};
