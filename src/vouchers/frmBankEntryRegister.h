#pragma once
// "BANK ENTRY REGISTER": the bank entries of a period by bank and kind,
// searched by party, cheque number, remarks and the three amounts, with the
// totals of the list, its print, and Enter or double-click reopening a row
// in the bank entry window.

#include <QtWidgets/QWidget>
#include <vector>

#include "vouchers/BankRegister.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmBankEntryRegister : public QWidget {
    Q_OBJECT
public:
    frmBankEntryRegister();

    Q_INVOKABLE void LoadAllBank();
    Q_INVOKABLE void Lv1Load();
    Q_INVOKABLE void TotalAmt();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void PrintList();

    QLabel *lblHeader;
    PeriodPanel *period;
    QComboBox *cboAccountName1, *cboEntryType;
    QLineEdit *txtSearch1, *txtSearch2, *txtSearch, *txtSearch5, *txtSearch6, *txtSearch7;
    QLineEdit *txtV1, *txtV2, *txtV3;
    QPushButton *cmdPrint, *cmdClose;
    QTreeWidget *Lv1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::vector<BankEntries::RegisterRow> m_rows;
};
