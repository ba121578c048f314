#pragma once
// "MONTHLY SALE": the item lines of each item company month by month over
// the financial year (SaleAnalysis::CompanyWiseMonthly). The header label
// chooses the kind when OK is pressed: "MONTHLY SALES ANLAYSIS" sales,
// "MONTHLY PURCHASE ANALYSIS" purchases (the purchase menu item writes it).
// Printed on the GroupWiseSaleReport layout.

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class frmSaleCompanyWise : public QWidget {
    Q_OBJECT
public:
    frmSaleCompanyWise();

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
