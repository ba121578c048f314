#pragma once
// The data maintenance runs behind the rewrite-books and self-diagnostic
// windows, as plain functions over a company database:
//  - the count of a period's vouchers by kind and sub-kind, and the list of
//    the period's vouchers whose posting lines do not sum to zero;
//  - the deletion of unused items (no item line in any voucher, no opening
//    stock in any batch), with their batches and measurement rows, in one
//    transaction;
//  - the two diagnostic runs, each giving its rows (text, id, the run that
//    made them, heading or finding), and the repair of an orphaned voucher id,
//    which removes the id's rows from every voucher table in one
//    transaction, keeping the stored balances of the accounts whose lines go.
// Dates are bound as ISO text. Database failures come back as DbError; a
// failed write leaves the books as they were.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

class Db;

namespace RewriteBooks {

struct CountRow {
    QString kind, subType;
    qint64 count = 0;
};
// Vouchers dated from..to (both days included), "Clear Sale Challan" and
// "Clear Purchase Challan" left out, grouped by kind and sub-kind (no
// sub-kind first within a kind).
QList<CountRow> CountByKind(const Db &db, const QDate &from, const QDate &to);

struct MismatchRow {
    QString kind;
    QDate date;
    qint64 lines = 0;
    double diff = 0;  // the sum of the lines' Amount1, to the paisa
    qint64 voucherId = 0;
};
// The period's vouchers whose Ledger lines do not sum to zero to the paisa,
// in date and id order.
QList<MismatchRow> Mismatches(const Db &db, const QDate &from, const QDate &to);

// Items that no Inventory line names and whose batches hold no opening stock
// (quantity or value, in either books), in ItemID order.
QList<qint64> UnusedItems(const Db &db);
// Deletes those items with their Batch and Items1 rows in one transaction.
// Gives the number of items deleted.
int DeleteUnusedItems(const Db &db);

}  // namespace RewriteBooks

namespace SelfDiagnostic {

enum class Run { Accounts, Vouchers };
enum class RowKind { Heading, Summary, Finding };

struct Row {
    QString text;
    QString id;  // decimal AccountID or VoucherID; empty when none
    RowKind kind = RowKind::Finding;
    bool bold = false;
    Run run = Run::Accounts;
};

// GST numbers not 15 characters long, accounts without a Dr./Cr. side,
// ledger lines naming no account (by id, then by name) and accounts with an
// opening balance that no ledger line names.
QList<Row> AccountRun(const Db &db);
// Rows of Ledger, Inventory, VAT and Ref dated from..to whose VoucherID has
// no Voucher row.
QList<Row> VoucherRun(const Db &db, const QDate &from, const QDate &to);

// The voucher id a row's Delete acts on: a finding of the voucher run with
// an id above 0; 0 for any other row.
qint64 RepairableId(const Row &row);

enum class RepairOutcome { NotRepairable, VoucherExists, Deleted };
struct RepairResult {
    RepairOutcome outcome = RepairOutcome::NotRepairable;
    qint64 rowsRemoved = 0;
};
// Removes every row of the finding's voucher id from all voucher tables,
// only while no Voucher row carries the id. Throws DbError (nothing removed).
RepairResult Repair(const Db &db, const Row &row);

}  // namespace SelfDiagnostic
