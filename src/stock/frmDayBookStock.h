#pragma once
// The stock day book window: every item line of a period, of one kind or of
// all, narrowed by party, item and batch or maker prefixes, and its print.

#include <QtWidgets/QWidget>

#include "stock/StockDayBook.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class DayBookRowsModel;

class frmDayBookStock : public QWidget {
    Q_OBJECT
public:
    frmDayBookStock();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();

    QLabel *lblHeader;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QComboBox *cboSearch2, *cboSearch;
    QPushButton *cmdOK, *cmdPrint, *cmdExcel, *cmdClose;
    QProgressBar *progress;
    // A year holds hundreds of thousands of lines: the list shows them
    // through a model over the loaded rows.
    QTableView *lv1;
    DayBookRowsModel *model;
    QLineEdit *txtSearch, *txtSearch2, *txtSearch3;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    StockDayBook::Result m_result;
};
