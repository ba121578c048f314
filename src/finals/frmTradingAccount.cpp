/*
 * Supplies what the shared final-account window needs to become the trading account: the captions
 * and print constants, the computation against the company database, and the windows a
 * double-click leads to. The constructor hands the Kind to the base class, and the two overrides
 * supply the figures and the drill-down.
 */
#include "finals/frmTradingAccount.h"

#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "finals/FinalAccountsOutput.h"

GARNAVO_REGISTER_WINDOW(frmTradingAccount)

FinalAccountWindow::Kind frmTradingAccount::TradingKind()
{
    Kind k;
    k.className = QStringLiteral("frmTradingAccount");
    k.caption = QStringLiteral("TRADING ACCOUNT");
    k.printHeading = FinalAccountsOutput::kTradingHeading;
    k.layout = FinalAccountsOutput::kTradingLayout;
    k.workbookTitle = FinalAccountsOutput::kTradingTitle;
    k.trading = true;
    return k;
}

frmTradingAccount::frmTradingAccount() : FinalAccountWindow(TradingKind()) {}

FinalAccounts::Statement frmTradingAccount::compute(const FinalAccounts::Request &request) const
{
    return FinalAccounts::TradingAccount(gCompanyDb, request);
}

void frmTradingAccount::Lv2DoubleClick(QTreeWidgetItem *item)
{
    // With no rows there is no current item to fall back on.
    if (Lv2->topLevelItemCount() == 0)
        return;
    // A null item stands for the current row. The closing stock method goes along because it
    // decides which window the closing stock row opens.
    switch (FinalAccounts::DrillDown(lineOf(item ? item : Lv2->currentItem()), true, true, true, methods().closing)) {
    case FinalAccounts::DrillTarget::ClosingStockWindow: Windows::Show(QStringLiteral("frmClosingStock")); break;
    case FinalAccounts::DrillTarget::StockReport:
        // The stock report is reached by name; nothing while it is not built in.
        if (Windows::FactoryOf(QStringLiteral("frmStockReport")))
            Windows::Show(QStringLiteral("frmStockReport"));
        break;
    case FinalAccounts::DrillTarget::Ledger: LedgerEdit(Lv2); break;
    case FinalAccounts::DrillTarget::Nothing: break;
    }
}
