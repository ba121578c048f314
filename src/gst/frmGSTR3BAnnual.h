#pragma once
// The GSTR-3B annual summary (caption "GSTR-1", as the shop knows it): on the
// left a button that writes the year's month-by-month workbook into Temp and
// opens it, on the right the filing status of each month's GSTR-3B as the GST
// provider reports it ("&Show"). Esc closes the window.

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class frmGSTR3BAnnual : public QWidget {
    Q_OBJECT
public:
    frmGSTR3BAnnual();

    QLabel *lblHeader, *lblFinancial, *Label2, *lblHeader1;
    QPushButton *cmdGenerateJSON, *cmdShow, *cmdClose;
    QTreeWidget *LvStatus;

    // Writes the workbook and opens it; gives its path (empty after a failure).
    Q_INVOKABLE QString GetGenerateExcelFile();
    // The GSTIN check, then the provider's answer into the list.
    Q_INVOKABLE void cmdShow_Click();
    Q_INVOKABLE void GetGST3BStatus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
