#pragma once
// "PROFIT && LOSS": the gross result carried from the trading groups, the
// indirect expense and income accounts on the side of their balance, and the
// net profit or loss for a period (FinalAccounts::ProfitLoss).

#include "finals/FinalAccountWindow.h"

class frmProfitLoss : public FinalAccountWindow {
    Q_OBJECT
public:
    frmProfitLoss();
    static Kind ProfitLossKind();

protected:
    FinalAccounts::Statement compute(const FinalAccounts::Request &request) const override;
};
