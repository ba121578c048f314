#pragma once
// Readies generated books for the trial balance: every account gets its
// group's name copied and a city (every seventh account none), every ledger
// line its account's group, and the openings of the main books are made to
// balance by one more opening on a capital account, so a complete trial
// balance of the books shows no difference.

#include <QtCore/QtGlobal>

class Db;

// Gives the id of the balancing capital account.
qint64 PrepareTrialBalanceBooks(Db &db);
