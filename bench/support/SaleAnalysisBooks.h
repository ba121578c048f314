#pragma once
// Readies generated books for the sale analyses: item companies given to the
// item lines (by item), alternate quantities and line values, agents (group
// 50) on a share of the vouchers, payment terms on sales and purchases
// ("Cash", "Credit", and every fifth something else), the vouchers' basic
// amounts and quantities from their lines, and every ledger line its
// account's group.

#include <QtCore/QtGlobal>

class Db;

struct SaleAnalysisExtras {
    int itemCompanies = 0;
    int agents = 0;
};

SaleAnalysisExtras AddSaleAnalysisDetails(Db &db, int itemCompanies = 12, int agents = 8);
