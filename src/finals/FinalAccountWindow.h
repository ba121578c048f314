#pragma once
// What the trading account and the profit and loss windows share: the period
// panel, the two side lists Lv1 (debit) and Lv2 (credit) with their totals,
// OK, Print, Excel and Close, and the drill-down from a row into its ledger.
// Each window names its account function, heading, layout and workbook title;
// the lists show a FinalAccounts::Statement, and the print and the workbook
// are made from the statement last drawn up, headed with its period.

#include <QtWidgets/QWidget>

#include "finals/FinalAccounts.h"

class PeriodPanel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FinalAccountWindow : public QWidget {
    Q_OBJECT
public:
    struct Kind {
        QString className;      // "frmTradingAccount"
        QString caption;        // window caption and header
        QString printHeading;   // T16 before the date
        QString layout;         // report layout in Reports/
        QString workbookTitle;  // A3 before the period
        bool trading = false;
    };

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdClose = nullptr, *cmdPrint = nullptr, *cmdExcel = nullptr;
    QTreeWidget *Lv1 = nullptr, *Lv2 = nullptr;
    QLineEdit *txtTotalDr = nullptr, *txtTotalCr = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    // The methods read when the window loaded.
    const FinalAccounts::Methods &methods() const { return m_methods; }
    // The statement the lists show (empty before the first OK).
    const FinalAccounts::Statement &statement() const { return m_statement; }
    // The request OK makes now: the pickers' period and the loaded methods.
    FinalAccounts::Request request() const;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();
    // Writes the workbook into Temp and opens it; gives its path (empty
    // after a failure).
    QString cmdExcel_Click();
    // Opens the ledger of the selected row of the list (an account row only).
    void LedgerEdit(QTreeWidget *list);

protected:
    FinalAccountWindow(const Kind &kind);
    // The account of the request; may throw.
    virtual FinalAccounts::Statement compute(const FinalAccounts::Request &request) const = 0;
    // Double-click on a row of Lv2 (the trading account dispatches its
    // "Closing Stock" row).
    virtual void Lv2DoubleClick(QTreeWidgetItem *item);
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    FinalAccounts::Line lineOf(const QTreeWidgetItem *item) const;

private:
    void show(const FinalAccounts::Statement &s);
    Kind m_kind;
    FinalAccounts::Methods m_methods;
    FinalAccounts::Statement m_statement;
};
