#pragma once
// "BANK RECONCILIATION": one bank's lines of a period with the balances as
// per the books, the deposits and withdrawals waiting for clearance, the
// clearing date typed row by row (Enter on a row opens the box over its
// "Clear Dt." cell), "Clear All Entries" and the statement's print.

#include <QtWidgets/QWidget>
#include <vector>

#include "vouchers/BankRegister.h"

class PeriodPanel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmBankReconciliation : public QWidget {
    Q_OBJECT
public:
    frmBankReconciliation();

    Q_INVOKABLE void LoadCashBankAccount();
    Q_INVOKABLE void Lv1Load();
    Q_INVOKABLE void TotSum();
    // After a save anywhere: a statement on show is loaded again.
    Q_INVOKABLE void FollowSaves();
    Q_INVOKABLE void OpenClearingBox();
    Q_INVOKABLE void ClearAllEntries();
    Q_INVOKABLE void PrintStatement();
    // Enter in the clearing-date box: stores, removes or keeps the box open.
    Q_INVOKABLE void StoreClearingDate();

    const std::vector<BankEntries::StatementRow> &rows() const { return m_statement.rows; }

    QLabel *lblHeader, *lblClear;
    PeriodPanel *period;
    QComboBox *cboAccountName;
    QTreeWidget *Lv1;
    QLineEdit *txtSearch, *txtOpBal, *txtBalance, *txtV1, *txtV2, *txtX1, *txtX2, *txtX3, *txtX4;
    QCheckBox *chkClear, *chkUnClear;
    QPushButton *cmdPrint, *cmdClose;
    QLineEdit *txtOD2, *txtIndex;
    QDateEdit *dtpOD2;
    QFrame *Frame1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showRow(int index);
    BankEntries::Statement m_statement;  // the last load: its rows are the list's
};
