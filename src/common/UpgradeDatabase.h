#pragma once
// Brings databases made by earlier releases up to the layout the program
// expects. Every statement is simply tried each time a company is opened: on
// a database that already has the layout it fails, and the failure is
// ignored. Works on the given company database and on the catalogue and
// package databases that start-up opened.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <functional>

class Db;

// What the upgrade tells of its way while it runs: the step under way (its
// title, as the user reads it) and how far it is, done of total (total 0
// while not known). It is told at each step's start and often within a long
// one, so that the window waiting on it stays alive; it never touches the
// company file. A step that a later release adds reports through it the
// same way.
using UpgradeProgress = std::function<void(const QString &step, qint64 done, qint64 total)>;

void UpgradeDatabase(Db &companyDb, const UpgradeProgress &progress = {});

// The tables of the company layout that the upgrade adds to a company file
// made before they were part of it: the one list of them. Every other table
// of the layout is in every company file any release has made, which is what
// makes a copy a copy of the books (a backup's check); a table the upgrade
// adds is named here, or the upgrade test of the older layouts fails.
const QStringList &TablesTheUpgradeAdds();

// Makes the ledger's month sums and the view and triggers that keep them (the
// company layout's section) in a file that has not got all of them as the
// layout of today makes them, text for text (an older text of a trigger, the
// per-account sums of an earlier layout, a part of these), filled from its
// lines, in one transaction. A file that differs only in triggers of an
// earlier text that gives today's figures (the layout's list of them) gets
// today's triggers and keeps its sums. Nothing changes when it fails. The lines are
// summed by groups, a share of them at a time in the order they lie in the
// file, each share told to progress.
void EnsureLedgerTotals(const Db &db, const UpgradeProgress &progress = {});

// Makes the stock's sums by batch, month and day (StockBatchTotal,
// StockMonthTotal, StockDayTotal: the company layout's section, with the
// views and triggers that keep them) in the same way, filled from the file's
// stock lines a share at a time, each share told to progress.
void EnsureStockTotals(const Db &db, const UpgradeProgress &progress = {});

// The earlier texts of the sums' triggers that the layout keeps as giving
// today's figures (company-earlier-rules.sql), in their order: each
// trigger's name (empty for an entry that names none) and its whole
// statement as written.
QList<QPair<QString, QString>> EarlierSumsTriggers();

// The tables EnsureStockTotals adds to a company file made before they were
// part of the layout (named in TablesTheUpgradeAdds too).
QStringList StockTotalsTables();
