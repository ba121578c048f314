#pragma once
// "MONTHLY SALE": the item lines of each item company month by month over
// the financial year (SaleAnalysis::CompanyWiseMonthly). The header label
// chooses the kind when OK is pressed: "MONTHLY SALES ANLAYSIS" sales,
// "MONTHLY PURCHASE ANALYSIS" purchases (the purchase menu item writes it).
// Printed on the GroupWiseSaleReport layout under one heading for both.

#include "stock/SaleAnalysisMonthlyWindow.h"

class frmSaleCompanyWise : public SaleAnalysisMonthlyWindow {
    Q_OBJECT
public:
    frmSaleCompanyWise();

protected:
    QList<QStringList> analyse() override;
    QString printHeading() const override;
};
