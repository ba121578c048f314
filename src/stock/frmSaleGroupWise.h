#pragma once
// "GROUP WISE MONTHLY SALES": the sales to the accounts of seven fixed groups
// month by month over the financial year (SaleAnalysis::GroupWiseMonthlySales),
// printed on the GroupWiseSaleReport layout. Reads the books only.

#include "stock/SaleAnalysisMonthlyWindow.h"

class frmSaleGroupWise : public SaleAnalysisMonthlyWindow {
    Q_OBJECT
public:
    frmSaleGroupWise();

protected:
    QList<QStringList> analyse() override;
    QString printHeading() const override;
};
