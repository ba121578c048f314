#pragma once
// The bill-wise GST register of the GSTR-1 and GSTR-2 menus: one line per
// bill of the kinds in txtTranType (read at OK) with a column group for
// every set of tax rates of the period, the four bill-class boxes, columns
// adding up to zero hidden; a double-click reopens the bill; Excel writes
// the list with a totals row.

#include "gst/GstRegisters.h"
#include "gst/GstSectionWindow.h"

class QCheckBox;
class QLineEdit;

class frmGSTRegisterBillWise : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTRegisterBillWise();
    QLabel *lblHeader1;
    QCheckBox *chkB2b, *chkB2CS, *chkB2BC, *chkB2CSC;
    QLineEdit *txtTranType;
    QPushButton *cmdExcel, *cmdClose;
    const GstRegisters::Columns &columns() const { return m_columns; }

public Q_SLOTS:
    void Lv1Load();
    void OpenSelectedRecord();
    // Gives the workbook's path, or empty text after a failure.
    QString ExportWorkbook();

private:
    GstRegisters::Columns m_columns;
};
