#pragma once
// "CAPITAL LEDGER": the capital accounts with their share of the net result
// that the balance sheet writes into txtGrossProfit before it calls Lv1Load.

#include <QtWidgets/QWidget>

#include "books/ContinueLedgerPeriod.h"

class PeriodPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmCapitalLedger : public QWidget {
    Q_OBJECT
public:
    explicit frmCapitalLedger(QWidget *parent = nullptr);

    QLabel *lblGroup = nullptr, *lblReplacementBalance = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QLineEdit *txtTotalDr = nullptr, *txtTotalCr = nullptr, *txtBalance = nullptr, *txtGrossProfit = nullptr;

public Q_SLOTS:
    void Lv1Load();
    void TotAmt();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    ContinueLedgerPeriod::LoadedPeriod m_loaded;
};
