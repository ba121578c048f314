#pragma once
// B2C small invoices of GSTR-1: supplies to parties without a GSTIN, summed
// by place of supply and rates, with six totals; the b2cs CSV file and
// workbook.

#include "gst/GstSectionWindow.h"

class frmGSTR1B : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTR1B();
    QPushButton *cmdcsv, *cmdxlsx, *cmdclose;
public Q_SLOTS:
    void B2csload();
    void TotalAmt();
};
