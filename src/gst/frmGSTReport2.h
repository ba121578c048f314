#pragma once
// The GSTR-2 menu: the purchase-side return windows, the registers and HSN
// summary set to purchases, the purchase self-audit and the portal pages.

#include "gst/GstMenuWindow.h"

class frmGSTReport2 : public GstMenuWindow {
    Q_OBJECT
public:
    frmGSTReport2();
};
