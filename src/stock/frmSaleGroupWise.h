#pragma once
// "GROUP WISE MONTHLY SALES": the sales to the accounts of seven fixed groups
// month by month over the financial year (SaleAnalysis::GroupWiseMonthlySales),
// printed on the GroupWiseSaleReport layout. Reads the books only.

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class frmSaleGroupWise : public QWidget {
    Q_OBJECT
public:
    frmSaleGroupWise();

    QLabel *lblHeader;
    QTreeWidget *lv1;
    QWidget *Picture1;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
