#pragma once
// Readies generated books for the final accounts: the generator's expense
// accounts spread over the trading and profit and loss groups (22 to 27 and a
// sub-group under purchase) with openings, a few parties moved into capital
// (1) and fixed assets (4), every account's group name and parent copied,
// every ledger line given its account's group copies, a stock-in-hand
// account with an opening, the twelve month-end closing stock figures, and
// titles of the gross-profit-ratio closing stock.

class Db;

// titles: the number of TradingSettings titles (two left accounts and one
// right account each).
void PrepareFinalAccountsBooks(Db &db, int titles = 50);
