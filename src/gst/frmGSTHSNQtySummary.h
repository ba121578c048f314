#pragma once
// The sale-side GST register by HSN code with quantities: one line per tax
// row of the kinds the menu wrote into txtTranType, seven totals, its own
// workbook, and a line's voucher reopened by a double-click or Enter.

#include "gst/GstSectionWindow.h"

class QLineEdit;

class frmGSTHSNQtySummary : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTHSNQtySummary();
    QLineEdit *txtTranType;
    QPushButton *cmdExcel, *cmdClose;
public Q_SLOTS:
    void SimpleLoad();
    void TotalAmt();
    void OpenSelectedRecord();
    void ExportWorkbook();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
