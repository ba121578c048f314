#pragma once
// The stock status window: every item's stock as on a date with the total,
// the print, prefix searches on name and group, and the hand-over of a
// line's item to the item-wise stock window.

#include <QtWidgets/QWidget>

#include "stock/StockStatus.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmStockStatus : public QWidget {
    Q_OBJECT
public:
    frmStockStatus();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void SimpleLvwload();
    Q_INVOKABLE void TotSum();
    Q_INVOKABLE void cmdPrint_Click();
    // Double-click or Enter on the list: the item to the item-wise window.
    Q_INVOKABLE void HandOverItem();

    QLabel *lblHeader;
    PeriodPanel *period;
    QLineEdit *txtDate;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QTreeWidget *Lv1;
    QLineEdit *txtTotal;
    QComboBox *cboSearch, *cboSearch1;
    QLineEdit *txtSearch, *txtSearch1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StockStatus::Result m_result;
};
