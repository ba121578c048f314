#pragma once
// "BALANCE SHEET": liabilities (Lv1) against assets (Lv2) as at the To date,
// provisional or "&Final " (the net result carried into the capital
// accounts; the mark is kept in Company.ON20 the moment it changes). OK
// draws the sheet with BalanceSheet::Load; Enter or a double-click on a line
// opens its ledger, group or the capital ledger, F1 its master; Print and
// Excel take the lines as they were drawn.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "finals/BalanceSheet.h"

class PeriodPanel;
class PeriodPicker;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmBalanceSheet : public QWidget {
    Q_OBJECT
public:
    frmBalanceSheet();

    QLabel *Label3 = nullptr;
    QCheckBox *chkFinalBalanceSheet = nullptr, *chkExpand = nullptr;
    PeriodPanel *period = nullptr;
    QLineEdit *txtFromDate = nullptr, *txtToDate = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdExcel = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr, *Lv2 = nullptr;
    QWidget *Picture1 = nullptr, *Picture2 = nullptr;
    QLineEdit *txtLiabilitiesTotal = nullptr, *txtAssetsTotal = nullptr;
    QLabel *lblDifference = nullptr;
    QFrame *fraNetProfit = nullptr;
    QLineEdit *txtNetProfit = nullptr;

    // The stock methods read when the window opened.
    const FinalAccounts::Methods &methods() const { return m_methods; }
    // The request the boxes make now.
    BalanceSheet::Request request() const;
    // The lines as the last OK drew them, and the period they were drawn for.
    const BalanceSheet::Sheet &sheet() const { return m_sheet; }
    QString lastWorkbook() const { return m_lastWorkbook; }
    // The line a list shows at a row.
    BalanceSheet::Line LineAt(QTreeWidget *list, int row) const;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();
    void cmdExcel_Click();
    void chkFinalBalanceSheet_Click();
    // Enter or a double-click (Open) or F1 (Master) on the list's current line.
    void DrillDown(QTreeWidget *list, BalanceSheet::Action action);
    void maxdaterecord();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColumns(QTreeWidget *list, const QString &captionHeading, bool design);
    void fillList(QTreeWidget *list, const QList<BalanceSheet::Line> &lines);

    FinalAccounts::Methods m_methods;
    BalanceSheet::Sheet m_sheet;
    QDate m_from, m_to;  // the period of the lines shown
    QString m_lastWorkbook;
};
