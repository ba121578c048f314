#pragma once
// The stock required window: every item's stock in hand, purchase and sale
// order quantities and what is still to be ordered as on a date, with two
// prefix searches and the print.

#include <QtWidgets/QWidget>

#include "stock/StockRequired.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmStockRequiredAsOrder : public QWidget {
    Q_OBJECT
public:
    frmStockRequiredAsOrder();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();

    QLabel *lblHeader;
    PeriodPanel *period;
    QLineEdit *txtDate;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QTreeWidget *Lv1;
    QComboBox *cboSearch, *cboSearch1;
    QLineEdit *txtSearch, *txtSearch1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    StockRequired::Result m_result;
};
