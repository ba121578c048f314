#pragma once
// "DAY BOOK DETAILED": the day book cum cash book. An options panel (the
// period and six option boxes) covers the window until OK builds the list;
// Esc or the back button brings the panel back, Esc on the panel closes.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <vector>

#include "books/DayBookDetailedData.h"

class DayBookRowsModel;
class PeriodPanel;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QTableView;

class frmDayBookDetailed : public QWidget {
    Q_OBJECT
public:
    frmDayBookDetailed();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void ShowOptions();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void PrintList();

    QFrame *fraDetails, *fraJForm, *fraTop;
    QLabel *lblHeader1, *lblHeader, *lblDate;
    PeriodPanel *period;
    QCheckBox *chkPrintItemDetails, *chkPrintBillNo, *chkCompanyName, *chkPrintDailySalePurchase, *chkShowCashEntries,
        *chkShowCreditEntries;
    QPushButton *cmdOK, *cmdClose, *cmdPrint, *cmdClose1;
    QTableView *Lv1;
    DayBookRowsModel *model;
    QProgressBar *ProgressBar1;

    const std::vector<DayBookDetailed::Row> &rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStackedLayout *m_layers;
    QWidget *m_listPage;
    std::vector<DayBookDetailed::Row> m_rows;
    QDate m_loadedFrom, m_loadedTo;
};
