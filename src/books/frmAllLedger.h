#pragma once
// "ALL LEDGER": the ledgers of all accounts with lines or a balance in the
// period, or of the accounts the box names, in one list; and its print.

#include <QtWidgets/QWidget>

#include "books/ContinueLedgerPeriod.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmAllLedger : public QWidget {
    Q_OBJECT
public:
    explicit frmAllLedger(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QComboBox *cboAccountName = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTreeWidget *lvw1 = nullptr;

public Q_SLOTS:
    void LoadAllAccount();
    void cmdOK_Click();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ContinueLedgerPeriod::LoadedPeriod m_loaded;
};
