#pragma once
// "ITEM WISE SALE": the quantity and value sold of each item in a period,
// narrowed by the beginning of the item's and its group's names
// (SaleAnalysis::ItemWiseSale), with the two totals; printed as a plain
// list (ItemWiseSale) or under the item groups (ItemGroupSale), headed with
// the period the list was loaded for.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "stock/SaleAnalysisItems.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class PeriodPanel;

class frmItemsSale : public QWidget {
    Q_OBJECT
public:
    frmItemsSale();

    QLabel *lblHeader;
    QLineEdit *txtSearch, *txtSearch1;
    PeriodPanel *period;
    QTreeWidget *lv1;
    QLineEdit *txt1, *txt2;
    QPushButton *cmdOK, *cmdPrint, *cmdGroup, *cmdClose;
    QWidget *Picture2;

public Q_SLOTS:
    void Lvwload();
    void TotSum();
    void cmdPrint_Click();
    void cmdGroup_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void print(const QString &layout, bool byN1);
    QList<SaleAnalysis::ItemSaleRow> m_rows;
    QDate m_loadedFrom, m_loadedTo;
};
