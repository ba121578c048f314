#pragma once
// Documents issued in a period for GSTR-1: per sale series (sales and
// orders), the "I Form" kind and credit notes, the first and last bill
// number, the count and the cancelled count; the docs CSV file and workbook.

#include "gst/GstSectionWindow.h"

class frmGSTDocIssued : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTDocIssued();
    QPushButton *cmdExcel, *cmdExport, *cmdClose;
public Q_SLOTS:
    void LISTOFDOCS();
};
