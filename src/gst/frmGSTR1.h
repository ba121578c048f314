#pragma once
// B2B invoices of GSTR-1: GST sales to registered parties, one row per
// voucher and rates, with seven totals; the b2b CSV file and workbook; a
// double-click opens the voucher for modification.

#include "gst/GstSectionWindow.h"

class frmGSTR1 : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTR1();
    QPushButton *cmdcsv, *cmdxlsx, *cmdClose;
public Q_SLOTS:
    void B2bload();
    void TotalAmt();
    void OpenSelectedRecord();
};
