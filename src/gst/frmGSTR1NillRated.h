#pragma once
// Nil-rated, exempt and non-GST outward supplies of GSTR-1: four rows by
// region and registration, three amounts each; the exemp CSV file and
// workbook.

#include "gst/GstSectionWindow.h"

class frmGSTR1NillRated : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTR1NillRated();
    QPushButton *cmdPrint, *cmdJSON, *cmdClose;
public Q_SLOTS:
    void l1Load();
};
