#pragma once
// The item-wise trading account window: six pages behind a row of tab
// buttons (the main account, opening stock, purchases, sales, closing stock
// and profitability), each a list and, but the first, a chart of it; OK fills
// the shown page for the period and filters, Print prints the main list.

#include <QtWidgets/QWidget>

#include "finals/ItemTrading.h"

class PeriodPanel;
class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class frmItemTrading : public QWidget {
    Q_OBJECT
public:
    frmItemTrading();

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();
    // Shows page 0 (Home) to 5 (Profitability).
    void ShowPage(int page);
    int ShownPage() const { return m_page; }

    QLabel *lblHeader;
    PeriodPanel *period;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtSearch3, *txtSearch4;
    QCheckBox *chkAltQty;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QPushButton *tabs[6];  // cmdHome, cmdOpStock, cmdPurchase, cmdSales, cmdClStock, cmdProfitability
    QStackedWidget *pages;
    QTreeWidget *lists[6];  // lv1 .. lv6
    QChartView *charts[6];  // none on Home
    QProgressBar *progress;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ItemTrading::Request request() const;
    void fillMain();
    void fillFigures(int page, const ItemTrading::Figures &figures);
    ItemTrading::MainResult m_main;
    int m_page = 0;
};
