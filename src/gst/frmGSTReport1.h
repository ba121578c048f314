#pragma once
// The GSTR-1 menu: the JSON file and workbook of the return, the GST
// summary, the section windows, the note lists, HSN summaries, registers,
// the sale self-audit, the tax-slab monthly workbook and the portal pages.

#include "gst/GstMenuWindow.h"

class frmGSTReport1 : public GstMenuWindow {
    Q_OBJECT
public:
    frmGSTReport1();
public Q_SLOTS:
    // The tax-slab-wise monthly summary workbook (entry 24).
    void GetGenerateTaxSlabWiseExcelFile();
};
