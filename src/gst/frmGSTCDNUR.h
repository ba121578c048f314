#pragma once
// Credit notes and sale returns to unregistered parties for GSTR-1 (cdnur):
// one row per tax row of a note the return files here (against a large
// invoice), amounts shown positive; the cdnur CSV file and workbook. The
// notes against small bills, netted into B2C small, are counted in a line
// beside the period, not listed.

#include "gst/GstSectionWindow.h"

class frmGSTCDNUR : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTCDNUR();
    QPushButton *cmdExcel, *cmdExport, *cmdClose;
    QLabel *lblNetted;
public Q_SLOTS:
    void Lv1Load();
};
