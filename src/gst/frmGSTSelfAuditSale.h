#pragma once
// "GST SELF AUDIT (SALE)": orders, GST sales, sale returns and credit notes,
// one line per bill; the class boxes and "Blank  State Code" narrow the list.

#include "gst/GstSelfAuditWindow.h"

class frmGSTSelfAuditSale : public GstSelfAuditWindow {
    Q_OBJECT
public:
    frmGSTSelfAuditSale();
};
