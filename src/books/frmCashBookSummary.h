#pragma once
// "CASH BOOK SUMMARY": the cash account day by day over a period (opening,
// receipts, payments, closing; a day that closes below zero in light red),
// the period's totals and the print.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "books/CashBookData.h"

class LynxGrid;
class PeriodPanel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmCashBookSummary : public QWidget {
    Q_OBJECT
public:
    frmCashBookSummary();

    Q_INVOKABLE void BuildSummary();
    Q_INVOKABLE void PrintSummary();

    QLabel *lblHeader;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    LynxGrid *Grid;
    QLineEdit *t1, *t2, *t3, *txtNetFlow, *t4;
    QProgressBar *ProgressBar1;

    const CashBook::Summary &summary() const { return m_summary; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CashBook::Summary m_summary;
    QDate m_loadedFrom, m_loadedTo;
};
