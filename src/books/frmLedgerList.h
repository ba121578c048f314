#pragma once
// The list of all accounts "LEDGER" (Reports > Ledger): seven live searches,
// the details of the selected account, Refresh Balance, the list's
// workbook (Alt+X), the account master (F1 to change, F3 for a new one),
// and the way into an account's ledger: Enter or a double-click asks for a
// period and hands the account to frmLedger in the main-books view. The
// rules live in LedgerList.

#include <QtWidgets/QWidget>

#include "books/LedgerList.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class PeriodPanel;
class frmLedgerListModel;

class frmLedgerList : public QWidget {
    Q_OBJECT
public:
    frmLedgerList();

    QLabel *lblHeader, *Label15;
    QPushButton *cmdRefresh, *cmdSearch, *cmdClose;
    QWidget *Picture1;
    QTreeView *Lv1;
    // Details panel.
    QLabel *lblAccountName, *lblGroupName, *lblGSTNo, *lblITPan, *lblCity, *lblPhone, *lblMobile, *lblContactPerson,
        *lblEmailID, *lblTotalDebit, *lblTotalCredit, *lblBalanceAmt, *lblAccountNo, *lblBankDetail;
    // Search frame.
    QFrame *fraSearch;
    QLabel *lblClose1;
    QLineEdit *txtSearch1, *txtSearch2, *txtSearch3, *txtSearch4, *txtSearch5, *txtSearch6, *txtSearch7;
    QPushButton *cmdOK;
    // Period dialog.
    QFrame *fraDateRange;
    QLabel *lblName;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QDateEdit *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK1, *cmdClose1;
    // Hand-over boxes.
    QLineEdit *txtAccountID, *txtAccountName, *txtAccountGroupName, *txtMeaserment;

    int RowCount() const;
    QString RowText(int row, int column) const;
    void SelectRow(int row);
    int CurrentRow() const;
    QString LastWorkbook() const { return m_lastWorkbook; }

public Q_SLOTS:
    void LoadAllAccount();
    void Clear();
    void datepickaa();
    void GetExportToExcel();
    void RefreshBalance();
    void ChooseAccount();
    void cmdOK1_Click();
    void EditAccount();
    void ShowSearch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showDetails(int row);
    void markCurrentRow();
    bool windowKey(QKeyEvent *event);
    QList<QLineEdit *> searchBoxes() const;
    frmLedgerListModel *m_model = nullptr;
    QString m_lastWorkbook;
};
