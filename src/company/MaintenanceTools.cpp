/*
 * Queries a company's books for voucher counts, unbalanced vouchers and unused items, and builds a
 * diagnostic list of accounts and entries that do not fit together. The reporting functions only
 * read; DeleteUnusedItems and Repair also delete, each inside one transaction. Date limits come
 * from Balance::DaysOf as a condition put into the SQL text plus values bound to it, so the two
 * must stay together and in order. A diagnostic run returns rows carrying their run, kind and id,
 * and Repair later acts on one such row, checking the database again before it deletes.
 */
#include "company/MaintenanceTools.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/VoucherStore.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace RewriteBooks {

QList<CountRow> CountByKind(const Db &db, const QDate &from, const QDate &to)
{
    // Empty and missing sub-kinds are one group; the empty one sorts first.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // The coalesce in the NOT IN test keeps vouchers without a TransactionType in the count: in
    // SQL, NULL NOT IN (...) is not true, so the bare column would drop them.
    QSqlQuery q = db.query(QStringLiteral(
                               "SELECT TransactionType, coalesce(SubType, '') AS st, count(*) FROM Voucher "
                               "WHERE %1 "
                               "AND coalesce(TransactionType, '') NOT IN ('Clear Sale Challan', 'Clear Purchase Challan') "
                               "GROUP BY TransactionType, st ORDER BY TransactionType, st")
                               .arg(days.condition),
                           days.values);
    QList<CountRow> out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()});
    return out;
}

// Adds up the signed Amount1 of each voucher's ledger lines; a balanced voucher comes to zero.
// Lines of 100.00 and -99.99 leave 0.01 and are listed. Only lines dated within the span are
// summed, and because of the inner join a voucher with no such line does not appear.
QList<MismatchRow> Mismatches(const Db &db, const QDate &from, const QDate &to)
{
    const Balance::DaySpan lines = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // The same span is made a second time for the outer query, where EntryDate needs the alias v.
    const Balance::DaySpan vouchers = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    // The bound values follow the order of the conditions in the text: the subquery's first, then
    // the voucher's. The limit of 0.005 drops what floating-point sums leave behind, such as
    // 0.0000001.
    QSqlQuery q = db.query(QStringLiteral(
                               "SELECT v.VoucherID, v.TransactionType, v.EntryDate, s.n, s.total FROM Voucher v "
                               "JOIN (SELECT VoucherID, count(*) AS n, coalesce(sum(Amount1), 0) AS total FROM Ledger "
                               "      WHERE %1 GROUP BY VoucherID) s ON s.VoucherID = v.VoucherID "
                               "WHERE %2 AND abs(s.total) >= 0.005 "
                               "ORDER BY v.EntryDate, v.VoucherID")
                               .arg(lines.condition, vouchers.condition),
                           lines.values + vouchers.values);
    QList<MismatchRow> out;
    while (q.next()) {
        const double diff = Round2(q.value(4).toDouble());
        // A total that passed the limit in the SQL but rounds to zero is not reported as a
        // difference of 0.
        if (diff == 0)
            continue;
        out.append({q.value(1).toString(), DbValue::fromStoredDate(q.value(2)), q.value(3).toLongLong(), diff,
                    q.value(0).toLongLong()});
    }
    return out;
}

namespace {

// An item is in use when any item line names it or any of its batches holds
// opening stock: deleting it would change the year's stock.
const char *const kUnusedItemsSql =
    "SELECT i.ItemID FROM Items i "
    "WHERE NOT EXISTS (SELECT 1 FROM Inventory n WHERE n.ItemID = i.ItemID) "
    "AND NOT EXISTS (SELECT 1 FROM Batch b WHERE b.ItemID = i.ItemID AND ("
    "  coalesce(b.OpStock, 0) <> 0 OR coalesce(b.OpStockQty, 0) <> 0 OR coalesce(b.OpStockValue, 0) <> 0 "
    "  OR coalesce(b.ON5, 0) <> 0 OR coalesce(b.OpStockAlt, 0) <> 0)) "
    "ORDER BY i.ItemID";

}  // namespace

QList<qint64> UnusedItems(const Db &db)
{
    QSqlQuery q = db.query(QString::fromLatin1(kUnusedItemsSql));
    QList<qint64> out;
    while (q.next())
        out.append(q.value(0).toLongLong());
    return out;
}

// Returns the number of items removed, not of the Batch and Items1 rows that went with them; 0
// when every item is in use.
int DeleteUnusedItems(const Db &db)
{
    DbTransaction tx(db);
    // The selection is made inside the transaction, so what is deleted is
    // what was unused at that moment.
    const QList<qint64> ids = UnusedItems(db);
    for (const qint64 id : ids) {
        // An unused item may still have batches, namely those whose opening figures are all zero
        // or missing. They go first, so that no batch is left naming an item that is gone.
        db.exec(QStringLiteral("DELETE FROM Batch WHERE ItemID = ?"), {id});
        // A new item takes the largest id plus one and would otherwise
        // inherit these measurement rows.
        db.exec(QStringLiteral("DELETE FROM Items1 WHERE ItemID = ?"), {id});
        db.exec(QStringLiteral("DELETE FROM Items WHERE ItemID = ?"), {id});
    }
    tx.commit();
    return static_cast<int>(ids.size());
}

}  // namespace RewriteBooks

namespace SelfDiagnostic {

namespace {

Row heading(const QString &text, Run run)
{
    return {text, QString(), RowKind::Heading, true, run};
}

// A null id becomes an empty text rather than 0, which RepairableId then refuses. An id of 42 is
// kept as "42".
Row finding(const QString &text, const QVariant &id, Run run)
{
    return {text, id.isNull() ? QString() : QString::number(id.toLongLong()), RowKind::Finding, false, run};
}

// Used for voucher ids as well as account ids; a null shows as nothing.
QString accountIdText(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

// The query must give the account id in column 0 and the name in column 1. Each result row makes
// one finding, so an unknown account on three ledger lines is listed three times.
void addLedgerAccountFindings(const Db &db, QList<Row> &out, const QString &sql)
{
    QSqlQuery q = db.query(sql);
    while (q.next())
        out.append(finding(QStringLiteral("Checking Missing Tag ") + q.value(1).toString() +
                               QStringLiteral("    |   Account ID = ") + accountIdText(q.value(0)),
                           q.value(0), Run::Accounts));
}

// One table to search for rows whose voucher is gone. The names are pasted into the SQL as text,
// not bound, so they must stay fixed identifiers.
struct OrphanCheck {
    const char *table;
    const char *kindColumn;
    // Read from result column 4 onward; orphanTail relies on their order.
    const char *extraColumns;
};

// A table added here needs its own branch in orphanTail, unless its first extra column is an
// amount that the last branch can print.
const OrphanCheck kOrphanChecks[] = {
    {"Ledger", "TranType", "Amount, DC"},
    {"Inventory", "TransactionType", "ItemName, Qty, AltQty, Price"},
    {"VAT", "TransactionType", "TaxableAmt, SGSTAmount, CGSTAmount, IGSTAmount"},
    {"Ref", "TransactionType", "RefAmount"},
};

double numberOf(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

QString orphanTail(const QString &table, const QSqlQuery &q)
{
    // The table's own columns follow the four every check reads.
    auto number = [&q](int i) { return numberOf(q.value(4 + i)); };
    // Column 5 is DC, completed by the "r." that follows: D reads as "Dr.".
    if (table == QLatin1String("Ledger"))
        return QStringLiteral("  Amount : ") + PlainNumber(number(0)) + QStringLiteral("   ") + q.value(5).toString() +
               QStringLiteral("r.");
    // The item's name takes column 4, so the figures start at number(1), which is Qty in column 5.
    if (table == QLatin1String("Inventory"))
        return QStringLiteral("  Item : ") + q.value(4).toString() + QStringLiteral(" Qty : ") + PlainNumber(number(1)) +
               QStringLiteral(" Alt Qty : ") + PlainNumber(number(2)) + QStringLiteral(" Price : ") + Format2(number(3));
    if (table == QLatin1String("VAT"))
        return QStringLiteral("  Taxable Amt : ") + Format2(number(0)) + QStringLiteral("  SGST = ") + Format2(number(1)) +
               QStringLiteral("  CGST = ") + Format2(number(2)) + QStringLiteral("  IGST = ") + Format2(number(3));
    return QStringLiteral("  Amount : ") + Format2(number(0));
}

}  // namespace

QList<Row> AccountRun(const Db &db)
{
    QList<Row> out;
    out.append(heading(QStringLiteral("Checking Account Masters"), Run::Accounts));
    out.append(heading(QStringLiteral("Checking GST Numbers"), Run::Accounts));
    {
        const QString gstin = Gstin::OfSql(QStringLiteral("OT21"));
        // Only the length is tested: a number of 14 characters is listed, while any of 15 passes
        // whatever it holds. An empty one is no finding. The finding shows OT21 as stored, not the
        // expression that was measured.
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, OT21 FROM Account "
                                              "WHERE %1 <> '' AND length(%1) <> 15 ORDER BY AccountName")
                                   .arg(gstin));
        while (q.next())
            out.append(finding(QStringLiteral("     Party Name :  ") + q.value(1).toString() +
                                   QStringLiteral("    |   GST Number = ") + q.value(2).toString(),
                               q.value(0), Run::Accounts));
    }
    out.append(heading(QStringLiteral("Missing Dr./Cr. Tags"), Run::Accounts));
    {
        // A side that is missing is as missing as an empty one.
        QSqlQuery q = db.query(QStringLiteral(
            "SELECT AccountID, AccountName, OT21 FROM Account WHERE coalesce(DC, '') = '' ORDER BY AccountName"));
        while (q.next())
            out.append(finding(QStringLiteral("Checking Missing Tag ") + q.value(1).toString() +
                                   QStringLiteral("    |   GST Number = ") + q.value(2).toString(),
                               q.value(0), Run::Accounts));
    }
    // The distinct ids and names are read from the ledger's indexes, so the
    // look-up in Account runs once per account named, not once per line.
    out.append(heading(QStringLiteral("Missing Account From Ledger Table"), Run::Accounts));
    // Lines with a null AccountID are fetched by the second SELECT, since IN never matches a null;
    // for the same reason UNION ALL lists no line twice.
    addLedgerAccountFindings(
        db, out,
        QStringLiteral("SELECT l.AccountID, l.AccountName FROM Ledger l "
                       "WHERE l.AccountID IN (SELECT d.AccountID FROM (SELECT DISTINCT AccountID FROM Ledger) d "
                       "  WHERE NOT EXISTS (SELECT 1 FROM Account a WHERE a.AccountID = d.AccountID)) "
                       "UNION ALL SELECT l.AccountID, l.AccountName FROM Ledger l WHERE l.AccountID IS NULL "
                       "ORDER BY 2"));
    out.append(heading(QStringLiteral("Missing Account Name From Ledger Table"), Run::Accounts));
    // The same search by name. A line whose AccountID is known but whose AccountName differs from
    // the one in Account is found here and not by the search above.
    addLedgerAccountFindings(
        db, out,
        QStringLiteral("SELECT l.AccountID, l.AccountName FROM Ledger l "
                       "WHERE l.AccountName IN (SELECT d.AccountName FROM (SELECT DISTINCT AccountName FROM Ledger) d "
                       "  WHERE NOT EXISTS (SELECT 1 FROM Account a WHERE a.AccountName = d.AccountName)) "
                       "UNION ALL SELECT l.AccountID, l.AccountName FROM Ledger l WHERE l.AccountName IS NULL "
                       "ORDER BY 2"));
    out.append(heading(QStringLiteral("Missing Account Name From Ledger Table"), Run::Accounts));
    // This query reads Account instead of Ledger, but gives the same two columns the helper
    // expects. An account is listed when it has an opening balance and no ledger line bears its
    // name.
    addLedgerAccountFindings(
        db, out,
        QStringLiteral("SELECT a.AccountID, a.AccountName FROM Account a WHERE coalesce(a.OpBal, 0) <> 0 "
                       "AND NOT EXISTS (SELECT 1 FROM Ledger l WHERE l.AccountName = a.AccountName) "
                       "ORDER BY a.AccountName"));
    return out;
}

QList<Row> VoucherRun(const Db &db, const QDate &from, const QDate &to)
{
    QList<Row> out;
    out.append(heading(QStringLiteral("Checking All Voucher"), Run::Vouchers));
    out.append(heading(QStringLiteral("Checking ID Integrity"), Run::Vouchers));
    // The date tested is the entry's own, as an orphan has no voucher to take one from.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("t.EntryDate"), from, to);
    for (const OrphanCheck &c : kOrphanChecks) {
        const QString table = QString::fromLatin1(c.table);
        // Orphan ids come from the table's VoucherID index (one probe of
        // Voucher per id); only their rows are then read and dated.
        const QString columns = QStringLiteral("t.VoucherID, t.EntryDate, t.%1, t.AccountName, %2")
                                    .arg(QLatin1String(c.kindColumn), QLatin1String(c.extraColumns));
        // The second SELECT brings in rows with a null VoucherID, which IN cannot match. All three
        // markers are filled by one arg call, so text put in for one is not searched for the next.
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 t WHERE t.VoucherID IN (SELECT d.VoucherID FROM "
                           "(SELECT DISTINCT VoucherID FROM %2) d WHERE NOT EXISTS "
                           "(SELECT 1 FROM Voucher v WHERE v.VoucherID = d.VoucherID)) AND %3 "
                           "UNION ALL SELECT %1 FROM %2 t WHERE t.VoucherID IS NULL AND %3 "
                           "ORDER BY 1")
                .arg(columns, table, days.condition);
        // The date condition stands in both halves of the UNION, so its values are bound twice.
        QSqlQuery q = db.query(sql, days.values + days.values);
        // Held back until the query is read through, because the summary with their number goes
        // above them.
        QList<Row> found;
        while (q.next()) {
            const QString head = QStringLiteral("     VoucherID = ") + accountIdText(q.value(0)) + QStringLiteral(" Date : ") +
                                 FormatDMY(DbValue::fromStoredDate(q.value(1))) + QStringLiteral("  Type : ") +
                                 q.value(2).toString() + QStringLiteral("  Name : ") + q.value(3).toString();
            found.append(finding(head + orphanTail(table, q), q.value(0), Run::Vouchers));
        }
        const QString tail = QStringLiteral(" Entries Found in %1 but these are missing in Voucher").arg(table);
        if (found.isEmpty())
            out.append({QStringLiteral(" 0") + tail, QString(), RowKind::Summary, false, Run::Vouchers});
        else
            out.append({QStringLiteral(" ") + QString::number(found.size()) + tail, QString(), RowKind::Summary, true,
                        Run::Vouchers});
        out += found;
    }
    out.append(heading(QStringLiteral("Checking Duplicates Vouchers"), Run::Vouchers));
    out.append(heading(QStringLiteral("Checking 0 VoucherID in Voucher Table"), Run::Vouchers));
    return out;
}

// Gives 0 for whatever Repair must leave alone. The run is checked because account findings carry
// ids too: account 7 must not be taken for voucher 7. Headings, summaries and findings with an
// empty, zero or negative id also give 0.
qint64 RepairableId(const Row &row)
{
    if (row.run != Run::Vouchers || row.kind != RowKind::Finding)
        return 0;
    bool ok = false;
    const qint64 id = row.id.toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

// A row that cannot be repaired returns the result as first constructed, before any transaction is
// begun.
RepairResult Repair(const Db &db, const Row &row)
{
    RepairResult r;
    const qint64 id = RepairableId(row);
    if (id <= 0)
        return r;
    DbTransaction tx(db);
    // Decided inside the transaction: a voucher saved since the run keeps
    // its rows.
    if (db.scalar(QStringLiteral("SELECT 1 FROM Voucher WHERE VoucherID = ?"), {id}).isValid()) {
        r.outcome = RepairOutcome::VoucherExists;
        return r;
    }
    // Works by voucher id alone: neither the table nor the date of the chosen finding is passed
    // on, so one repair can remove more than the line shown.
    r.rowsRemoved = VoucherStore::DeleteVoucher(db, id, VoucherStore::AllVoucherTables());
    tx.commit();
    // Set only after the commit has returned, so Deleted is not reported for a removal that was
    // not committed.
    r.outcome = RepairOutcome::Deleted;
    return r;
}

}  // namespace SelfDiagnostic
