#pragma once
// The stock valuation window: every batch valued as on a date, filtered,
// totalled, copied to a workbook and printed.

#include <QtWidgets/QWidget>

#include "finals/StockValuationReport.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmStockValuation : public QWidget {
    Q_OBJECT
public:
    frmStockValuation();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();
    Q_INVOKABLE QString cmdExcel_Click();  // the workbook written (empty after a failure)
    // Enter in the date box: takes the typed date; false when it is no date.
    bool AcceptTypedDate();

    QLabel *lblHeader;
    QLineEdit *txtDate, *txtSearch, *txtSearch1, *txtSearch2, *txtTotal;
    QDateEdit *dtpDate;
    QCheckBox *chkZeroBalance, *chkAvailable, *chkNegativeStock;
    QPushButton *cmdOK, *cmdPrint, *cmdExcel, *cmdClose;
    QTreeWidget *lv1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TotSum();
    StockValuationReport::Result m_result;
};
