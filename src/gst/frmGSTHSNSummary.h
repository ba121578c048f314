#pragma once
// The date-wise HSN summary: one line per date, HSN code and rate of the
// kinds the opening menu wrote into txtTranType (read at OK), seven totals,
// and a copy of the list into a workbook.

#include "gst/GstSectionWindow.h"

class QLineEdit;

class frmGSTHSNSummary : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTHSNSummary();
    QLineEdit *txtTranType;
    QPushButton *cmdExcel, *cmdClose;
public Q_SLOTS:
    void Lvw1Load();
    void TotalSum();
};
