#pragma once
// Advances of GSTR-1 (received, and adjusted against invoices): the period,
// the columns and the totals strip. The books record no advances against
// tax, so there is nothing to list; OK and the exports do nothing.

#include "gst/GstSectionWindow.h"

class frmGSTR1TaxAdvance : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTR1TaxAdvance();
    QPushButton *cmdExcel, *cmdxlsx, *cmdClose;
};
