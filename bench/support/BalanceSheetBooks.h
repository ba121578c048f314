#pragma once
// Readies generated books for the balance sheet and the depreciation chart:
// two partners' capital accounts and a reserve in a sub-group of capital, a
// stock-in-hand account holding the opening stock, fixed assets with rates,
// openings, purchases before and after the half-year date and a sale each,
// every account's primary group and group name, the group copies on every
// ledger line, openings balanced by a capital account, and twelve month-end
// closing stock figures.

#include <QtCore/QtGlobal>

class Db;

struct BalanceSheetBooksMade {
    qint64 firstAsset = 0;
    int assets = 0;
};

BalanceSheetBooksMade PrepareBalanceSheetBooks(Db &db, int fixedAssets = 200);
