#pragma once
// Credit notes and sale returns to unregistered parties for GSTR-1 (cdnur):
// one row per tax row of a note, amounts shown positive; the cdnur CSV file
// and workbook.

#include "gst/GstSectionWindow.h"

class frmGSTCDNUR : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTCDNUR();
    QPushButton *cmdExcel, *cmdExport, *cmdClose;
public Q_SLOTS:
    void Lv1Load();
};
