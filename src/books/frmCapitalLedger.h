#pragma once
// "CAPITAL LEDGER": the capital accounts with their share of the net result
// that the balance sheet writes into txtGrossProfit before it calls Lv1Load.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

class PeriodPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmCapitalLedger : public QWidget {
    Q_OBJECT
public:
    explicit frmCapitalLedger(QWidget *parent = nullptr);

    QLabel *lblGroup = nullptr, *lblReplacementBalance = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QLineEdit *txtTotalDr = nullptr, *txtTotalCr = nullptr, *txtBalance = nullptr, *txtGrossProfit = nullptr;

public Q_SLOTS:
    void Lv1Load();
    void TotAmt();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The period the list was last loaded for: the print is headed with it.
    QDate m_loadedFrom, m_loadedTo;
    // Before any load: the pickers' period.
    QDate printedFrom() const;
    QDate printedTo() const;
};
