#pragma once
// "TRADING ACCOUNT": opening stock, purchases and direct expenses against
// sales, direct incomes and closing stock for a period, with the gross
// profit or loss (FinalAccounts::TradingAccount). A double-click on the
// "Closing Stock" row opens where the figure comes from: the closing stock
// values under "Manual", the stock report under "Automatic".

#include "finals/FinalAccountWindow.h"

class frmTradingAccount : public FinalAccountWindow {
    Q_OBJECT
public:
    frmTradingAccount();
    static Kind TradingKind();

protected:
    FinalAccounts::Statement compute(const FinalAccounts::Request &request) const override;
    void Lv2DoubleClick(QTreeWidgetItem *item) override;
};
