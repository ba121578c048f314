#pragma once
// "GROUP WISE": the accounts of a group (and of the groups directly under it)
// with their closing balances as on a date; reports drill down into it.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class MastersDateBox;

class frmAccountsGroupDetails : public QWidget {
    Q_OBJECT
public:
    frmAccountsGroupDetails();

    QLineEdit *txtAccountsGroupID, *txtAccountsGroupName;
    QLabel *lblHeader;
    MastersDateBox *dtpToDate;
    QTreeWidget *Lv1;
    QLineEdit *txtTotalDr, *txtTotalCr, *txtBalance;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;

public Q_SLOTS:
    void Lv1Load();
    void TotalSum();
    void OpenSelectedLedger();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
