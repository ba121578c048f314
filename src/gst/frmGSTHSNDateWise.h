#pragma once
// The HSN codes of a period's outward supplies for GSTR-1: one line per code
// with its description, unit code, quantity and amounts, blank codes shown
// in red and counted in the heading, seven totals, and the hsn CSV file.

#include "gst/GstSectionWindow.h"

class frmGSTHSNDateWise : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTHSNDateWise();
    QPushButton *cmdcsv, *cmdclose;
public Q_SLOTS:
    void HSNCodeload();
    void TotalSum();
};
