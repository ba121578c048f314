#pragma once
// The GST bill register of the GSTR-1 and GSTR-2 menus: the kinds the menu
// wrote into txtTranType (read at OK), one line per voucher or, with
// "Expand", one per tax line; returns and notes in red or left out; seven
// totals; Enter or a double-click reopens the voucher; Excel writes the list
// under the company and the period it was loaded for.

#include <QtCore/QDate>

#include "gst/GstRegisters.h"
#include "gst/GstSectionWindow.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;

class frmGSTRegister : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTRegister();
    QLabel *lblHeader1;
    QCheckBox *chkSaleReturn, *chkExpand;
    QLineEdit *txtTranType;
    QPushButton *cmdExcel, *cmdClose;
    QProgressBar *ProgressBar1;
    // Whether the rows shown are the expanded view's.
    bool expandedShown() const { return m_expanded; }
    bool reversedRow(int row) const { return m_reversed.value(row); }

public Q_SLOTS:
    void SimpleLoad();
    void ExpandLoad();
    void TotalAmt();
    void OpenSelectedRecord();
    // Gives the workbook's path, or empty text after a failure.
    QString ExportWorkbook();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void present(const GstRegisters::BillRegister &r, bool expanded);
    bool m_expanded = false;
    QList<bool> m_reversed;
    QDate m_loadedFrom, m_loadedTo;
};
