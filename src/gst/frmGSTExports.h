#pragma once
// Export invoices of GSTR-1: the tax rows of sales under an export sale
// type; the exp CSV file and workbook.

#include "gst/GstSectionWindow.h"

class frmGSTExports : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTExports();
    QPushButton *cmdExcel, *cmdExport, *cmdClose;
public Q_SLOTS:
    void LoadAllExportInvoice();
};
