#pragma once
// Brings databases made by earlier releases up to the layout the program
// expects. Every statement is simply tried each time a company is opened: on
// a database that already has the layout it fails, and the failure is
// ignored. Works on the given company database and on the catalogue and
// package databases that start-up opened.

#include <QtCore/QStringList>

class Db;

void UpgradeDatabase(Db &companyDb);

// The tables of the company layout that the upgrade adds to a company file
// made before they were part of it.
QStringList TablesTheUpgradeAdds();

// Makes the ledger's month sums and the view and triggers that keep them (the
// company layout's section) in a file that has not got all of them as the
// layout of today makes them, text for text (an older text of a trigger, the
// per-account sums of an earlier layout, a part of these), filled from its
// lines, in one transaction. Nothing changes when it fails.
void EnsureLedgerTotals(const Db &db);

// Makes the stock's sums by batch, month and day (StockBatchTotal,
// StockMonthTotal, StockDayTotal:
// the company layout's section, with the views and triggers that keep them)
// in the same way, filled from the file's stock lines.
void EnsureStockTotals(const Db &db);

// The tables EnsureStockTotals adds to a company file made before they were
// part of the layout.
QStringList StockTotalsTables();
