#pragma once
// Brings databases made by earlier releases up to the layout the program
// expects. Every statement is simply tried each time a company is opened: on
// a database that already has the layout it fails, and the failure is
// ignored. Works on the given company database and on the catalogue and
// package databases that start-up opened.

class Db;

void UpgradeDatabase(Db &companyDb);

// Makes the ledger's per-account sums and the triggers that keep them (the
// company layout's section) in a file that has not got all of them, filled
// from its lines, in one transaction. Nothing changes when it fails.
void EnsureLedgerTotals(const Db &db);
