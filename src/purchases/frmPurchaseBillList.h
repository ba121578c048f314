#pragma once
// The register of purchase bills "PURCHASE BILLS" and, after F9, of stock
// receive entries: the bills of the period panel's dates, filtered by terms
// and two prefix searches, with the cash and credit totals and the item lines
// of the selected bill. New starts a bill of the listed kind in the purchase
// screen; the ticked bills can be deleted or written as an invoice sheet; the
// list can be printed or written as a workbook. The window gathers its
// controls and calls the plain functions of PurchaseBillList.

#include <QtWidgets/QWidget>

#include "purchases/PurchaseBillList.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class PeriodPanel;

class frmPurchaseBillList : public QWidget {
    Q_OBJECT
public:
    frmPurchaseBillList();

    // The query the controls describe.
    Purchases::BillListQuery listQuery() const;
    // The ids of the ticked rows, in list order.
    QList<qint64> tickedIds() const;

    Q_INVOKABLE void Lvwload();
    Q_INVOKABLE void Totalclosing();
    Q_INVOKABLE void ShowSelectedItem();
    // Double-click or Enter on a bill: it opens for change in its window.
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void LoadAllBroker();
    Q_INVOKABLE void SwitchMode();
    Q_INVOKABLE void NewBill();
    Q_INVOKABLE void DeleteBills();
    Q_INVOKABLE void PrintList();
    Q_INVOKABLE void SendToExcel();
    Q_INVOKABLE void ExportBills();

    QString DesignedListFormat = QStringLiteral("N");

    QCheckBox *chkCashBill, *chkCreditBill, *chkSelectAll, *chkFastSearch, *chkDueBills, *chkUndueBills;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QDateEdit *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK, *cmdPrint, *cmdClose, *cmdDelete, *cmdNew;
    QLabel *lblHeader;
    QLineEdit *txtTranType;
    QTreeWidget *Lv1, *Lv2;
    QRadioButton *optAll, *optPending, *optClear;
    QLineEdit *txtCashAmt, *txtNetAmount;
    QProgressBar *ProgressBar1;
    QPushButton *cmdPrintBills, *cmdSlips, *cmdSheet, *cmdEwayBill, *cmdExport, *cmdImport, *cmdAssignTo, *cmdSendtoExcel;
    QComboBox *cboSearch, *cboSearch1;
    QLineEdit *txtSearch, *txtSearch1;
    // The agent frame.
    QFrame *fraAgent;
    QLabel *lblClose2;
    QComboBox *cboBrokerName;
    QPushButton *cmdAssign;
    // The import frame: a file choice; the import itself is not offered.
    QFrame *fraImport;
    QLabel *lblClose1;
    QLineEdit *txtExcelFilePath;
    QPushButton *cmdSelectExcelFile, *cmdImportData;
    QRadioButton *optNew, *optOverwrite;
    QComboBox *cboTemplateName;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyProposedPeriod();
    QList<Purchases::BillListRow> m_rows;
};
