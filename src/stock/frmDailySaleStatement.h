#pragma once
// "DAILY SALES STATEMENT": a period's cash, credit and total sales day by
// day, optionally for one agent, with the three totals; with "Expand
// Detail" ticked, OK lists each day's sales, purchases, payments, receipts,
// quantity and cash balance instead (SaleAnalysis::DailySales/DailyDetail).
// Print follows the view the list holds: a sales list goes to the
// DailySaleStatement layout headed with the period it was loaded for, an
// expanded list to a workbook.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class PeriodPanel;

class frmDailySaleStatement : public QWidget {
    Q_OBJECT
public:
    frmDailySaleStatement();

    QLabel *lblHeader;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QComboBox *cboBrokerName;
    QCheckBox *chkExpand;
    QLineEdit *txtCashAmt, *txtNetAmount, *txtTotalAmt;
    QTreeWidget *lv1;
    QWidget *Picture1;

    enum class View { None, Sales, Detail };
    View shownView() const { return m_view; }
    // The workbook the last Print of an expanded list wrote (empty: none).
    QString lastWorkbook() const { return m_lastWorkbook; }

public Q_SLOTS:
    void LoadAllBroker();
    void cmdOK_Click();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    View m_view = View::None;
    QDate m_loadedFrom, m_loadedTo;
    QString m_lastWorkbook;
};
