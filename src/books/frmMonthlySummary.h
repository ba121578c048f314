#pragma once
// "MONTHLY SUMMARY": one account's debits, credits and running balance for
// each month of the financial year (MonthlySummary), with the opening, the
// column totals and the closing balance, and its print. The account box
// lists every account, read when the window loads; the ledger's F8 hands an
// account over through ShowAccount.

#include <QtWidgets/QWidget>

#include "books/MonthlySummary.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QTreeWidget;

class frmMonthlySummary : public QWidget {
    Q_OBJECT
public:
    frmMonthlySummary();

    QLabel *lblHeader;
    QComboBox *cboSearch;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QWidget *Picture1;
    QTreeWidget *Lv1;
    QLineEdit *txtOpBal, *txtTotalDr, *txtTotalCr, *txtBalance;

public Q_SLOTS:
    void LaodAllAccount();
    void TotSum();
    void MonthLoad();
    void cmdPrint_Click();
    // Selects the account in the box (reloading the names when the box
    // lacks it) and computes its summary.
    void ShowAccount(const QString &accountName);

    // The account the list was computed for; the print is headed with it.
    QString ShownAccount() const { return m_shownAccount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill(const QString &accountName);
    QString m_shownAccount;
};
