#pragma once
// The stock report window: every stock item's opening, purchases, sales and
// closing for a period with the column totals, a pop-up search panel, the
// print and the workbook, and a double-click that hands an item to the
// item-wise stock window.

#include <QtWidgets/QWidget>

#include "stock/StockReport.h"

class PeriodPanel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmStockReport : public QWidget {
    Q_OBJECT
public:
    frmStockReport();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdOK1_Click();
    Q_INVOKABLE void cmdSearch_Click();
    Q_INVOKABLE void cmdPrint_Click();
    // The workbook written and opened (empty after a failure).
    Q_INVOKABLE QString cmdExcel_Click();
    Q_INVOKABLE void GetItemStock();
    Q_INVOKABLE void TotSum();
    // The double-click on the list: the selected item to the item-wise window.
    Q_INVOKABLE void Lv1_DblClick();

    QLabel *lblHeader, *lblClose;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QPushButton *cmdOK, *cmdPrint, *cmdSearch, *cmdExcel, *cmdClose, *cmdOK1;
    QProgressBar *progress;
    QTreeWidget *Lv1;
    QLineEdit *txtV1, *txtV2, *txtV3, *txtV4, *txtV5, *txtV6, *txtV7, *txtV8;
    QFrame *fraSearch;
    QComboBox *cboSearch, *cboCriticalLevel, *cboAsPer;
    QLineEdit *txtSearch;
    QCheckBox *chkNegativeStock, *chkAvailable, *chkZeroBalance, *chkShowUnits, *chkSoldItems;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSearch();
    QList<QLineEdit *> totalBoxes() const;
    StockReport::Result m_result;
};
