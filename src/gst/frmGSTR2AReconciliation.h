#pragma once
// "GSTR-2A": imports the portal's GSTR-2A workbook into GSTR2A and, for the
// period of the panel's pickers, lists the matched purchases, the purchases
// no supplier filed, or the invoices filed but not entered, with a strip of
// totals, an export of the grid to GSTR2A.csv on the desktop and a
// double-click that reopens a listed purchase. A failed load keeps the list
// and the strip that were shown.

#include <QtWidgets/QWidget>

#include "gst/Gstr2aReconciliation.h"

class LynxGrid;
class PeriodPanel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmGSTR2AReconciliation : public QWidget {
    Q_OBJECT
public:
    frmGSTR2AReconciliation();

    PeriodPanel *period;
    QPushButton *cmdImport, *cmdOK, *cmdExcel, *cmdClose;
    QProgressBar *ProgressBar1;
    QRadioButton *optMatch, *optSoftware, *optGSTR;
    LynxGrid *Grid;
    QLineEdit *txtV[7];   // txtV1 .. txtV7
    QLineEdit *txtPath;   // the last workbook chosen (never shown)

    const QList<Gstr2aRecon::Row> &rows() const { return m_rows; }

public Q_SLOTS:
    void cmdImport_Click();
    void cmdOK_Click();
    void cmdExcel_Click();
    void Grid_DblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Gstr2aRecon::List selectedList() const;
    QList<Gstr2aRecon::Row> m_rows;
};
