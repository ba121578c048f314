#pragma once
// The date-wise GST register of the GSTR-1 and GSTR-2 menus: one line per
// day and rate of the kind in txtTranType (read at OK), the day's bill range
// and bill total on its first line, the four bill-class boxes, seven totals
// and a copy of the list into a workbook. No line opens a voucher.

#include "gst/GstSectionWindow.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;

class frmGSTRegisterDateWiseSale : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTRegisterDateWiseSale();
    QLabel *lblHeader1;
    QCheckBox *chkB2b, *chkB2C, *chkB2BInterstate, *chkB2CSInterstate;
    QLineEdit *txtTranType;
    QPushButton *cmdExcel, *cmdClose;
    QProgressBar *ProgressBar1;

public Q_SLOTS:
    void SimpleLoad();
    void TotalAmt();
    // Gives the workbook's path, or empty text after a failure.
    QString ExportWorkbook();
};
