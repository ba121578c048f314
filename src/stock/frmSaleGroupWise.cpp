/*
 * Fills in the monthly sales window's base class for account groups: one heading constant serves
 * the constructor and the print, and analyse() returns the rows read from the company database.
 */
#include "stock/frmSaleGroupWise.h"

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisMonthly.h"

GARNAVO_REGISTER_WINDOW(frmSaleGroupWise)

frmSaleGroupWise::frmSaleGroupWise()
    : SaleAnalysisMonthlyWindow(QStringLiteral("frmSaleGroupWise"), SaleAnalysis::kGroupWiseHeading,
                                SaleAnalysis::kGroupWiseHeading)
{
}

QList<QStringList> frmSaleGroupWise::analyse()
{
    return SaleAnalysis::GroupWiseMonthlySales(gCompanyDb);
}

QString frmSaleGroupWise::printHeading() const
{
    return SaleAnalysis::kGroupWiseHeading;
}
