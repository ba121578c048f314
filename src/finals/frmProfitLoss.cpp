/*
 * Supplies the profit and loss variant of FinalAccountWindow: the constructor hands the base its
 * captions and layout, and compute fetches the statement for a request.
 */
#include "finals/frmProfitLoss.h"

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "finals/FinalAccountsOutput.h"

GARNAVO_REGISTER_WINDOW(frmProfitLoss)

FinalAccountWindow::Kind frmProfitLoss::ProfitLossKind()
{
    Kind k;
    k.className = QStringLiteral("frmProfitLoss");
    k.caption = QStringLiteral("PROFIT && LOSS");
    k.printHeading = FinalAccountsOutput::kProfitLossHeading;
    k.layout = FinalAccountsOutput::kProfitLossLayout;
    k.workbookTitle = FinalAccountsOutput::kProfitLossTitle;
    k.trading = false;
    return k;
}

// ProfitLossKind has to be static, because it runs before the base part exists.
frmProfitLoss::frmProfitLoss() : FinalAccountWindow(ProfitLossKind()) {}

FinalAccounts::Statement frmProfitLoss::compute(const FinalAccounts::Request &request) const
{
    return FinalAccounts::ProfitLoss(gCompanyDb, request);
}
