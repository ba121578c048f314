#pragma once
// "Date Vs Item Sale": a grid of the quantities (or alternate quantities)
// sold of each item on each day of a period on which a sale voucher was
// made (SaleAnalysis::DateWiseItemSale), with each item's total and the
// grid's totals line; its columns are rebuilt on each OK. Excel writes the
// grid to "DateVsItemSale.csv" on the desktop.

#include <QtWidgets/QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class LynxGrid;
class PeriodPanel;

namespace SaleAnalysis {
struct DateItemGrid;
}

class frmDateWiseItemSale : public QWidget {
    Q_OBJECT
public:
    frmDateWiseItemSale();

    QGroupBox *fraParty;
    QLabel *lblHeader;
    PeriodPanel *period;
    QCheckBox *chkAltQty;
    QPushButton *cmdOK, *cmdExcel, *cmdClose;
    LynxGrid *Grid;

public Q_SLOTS:
    // Rebuilds the columns for the period and fills the rows.
    void GetGridColHeader();
    void cmdExcel_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyGridSettings();
    void fillRows(const SaleAnalysis::DateItemGrid &g);
};
