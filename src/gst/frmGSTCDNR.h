#pragma once
// Credit notes and sale returns to registered parties for GSTR-1 (cdnr):
// one row per tax row of a note, amounts shown positive; the cdnr CSV file
// and workbook.

#include "gst/GstSectionWindow.h"

class frmGSTCDNR : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTCDNR();
    QPushButton *cmdExcel, *cmdExport, *cmdClose;
public Q_SLOTS:
    void ListOfCDNR();
};
