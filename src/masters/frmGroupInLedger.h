#pragma once
// "GROUP LEDGER": the accounts of one group (named in c1) with their balance
// up to a date, debit and credit in separate columns, with the totals.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class MastersDateBox;

class frmGroupInLedger : public QWidget {
    Q_OBJECT
public:
    frmGroupInLedger();

    QLabel *c1;
    MastersDateBox *dtp2;
    QTreeWidget *Lvw1;
    QLineEdit *txttotdr, *txttotalcr, *txtbalance;
    QPushButton *cmdok, *cmdprint, *cmdclose;

public Q_SLOTS:
    void Lvwload();
    void TotQtyAmt();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
