#pragma once
// B2C large invoices of GSTR-1: inter-state invoices to unregistered parties
// above the portal's limit for the invoice date, by invoice and rate, with
// five totals; the b2cl CSV file and workbook.

#include "gst/GstSectionWindow.h"

class frmGSTR1A : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTR1A();
    QPushButton *cmdExcel, *cmdxlsx, *cmdClose;
public Q_SLOTS:
    void B2clload();
};
