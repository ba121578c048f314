/*
 * Supplies the company-wise rows and print heading to the shared monthly sale window, which is
 * given its name, title and first header here; analyse reads the header label again on each call,
 * so changing its text changes the analysis.
 */
#include "stock/frmSaleCompanyWise.h"

#include <QtWidgets/QLabel>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisMonthly.h"

GARNAVO_REGISTER_WINDOW(frmSaleCompanyWise)

frmSaleCompanyWise::frmSaleCompanyWise()
    : SaleAnalysisMonthlyWindow(QStringLiteral("frmSaleCompanyWise"), QStringLiteral("MONTHLY SALE"),
                                SaleAnalysis::kCompanySaleHeader)
{
}

QList<QStringList> frmSaleCompanyWise::analyse()
{
    // The header at this moment chooses the kind.
    return SaleAnalysis::CompanyWiseMonthly(gCompanyDb, SaleAnalysis::CompanyWiseKind(lblHeader->text()));
}

QString frmSaleCompanyWise::printHeading() const
{
    return SaleAnalysis::kCompanyWiseHeading;
}
