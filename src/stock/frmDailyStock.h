#pragma once
// The daily stock window: every item the search finds with its stock before
// the period, its stock in and out within it and its stock at the end, and
// the print.

#include <QtWidgets/QWidget>

#include "stock/DailyStock.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmDailyStock : public QWidget {
    Q_OBJECT
public:
    frmDailyStock();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();

    QLabel *Label1;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QPushButton *cmdOK, *cmdPrint, *cmdExcel, *cmdClose;
    QProgressBar *progress;
    QTreeWidget *lv1;
    QComboBox *cboSearch;
    QLineEdit *txtSearch;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    DailyStock::Result m_result;
};
