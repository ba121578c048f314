#pragma once
// "CASH BOOK": the book of one cash or bank account over a period, with its
// opening balance, running balance and totals, the print and the reopening
// of a line's voucher.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "books/CashBookData.h"

class DayBookRowsModel;
class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

class frmCashBankBook : public QWidget {
    Q_OBJECT
public:
    frmCashBankBook();

    Q_INVOKABLE void cboLoadAllAccount();
    Q_INVOKABLE void LoadBook();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void PrintBook();

    QLabel *lblHeader;
    QComboBox *cboAccountName;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QTableView *Lv1;
    DayBookRowsModel *model;
    QProgressBar *ProgressBar1;
    QLineEdit *txtOpBal, *txtTotalReceipt, *txtTotalPayment, *txtBalance, *txtNetFlow;

    const CashBook::Book &book() const { return m_book; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CashBook::Book m_book;
    QString m_loadedAccount;
    QDate m_loadedFrom, m_loadedTo;
};
