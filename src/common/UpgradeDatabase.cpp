#include "common/UpgradeDatabase.h"

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/ItemBatches.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMultiMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QPair>
#include <algorithm>
#include <optional>
#include <QtSql/QSqlQuery>

namespace {

// One best-effort statement: an unset handle, an existing column or table, a
// missing old column all end here quietly.
void tryExec(const Db &db, const char *sql)
{
    if (!db.isOpen())
        return;
    try {
        db.exec(QString::fromLatin1(sql));
    } catch (...) {
    }
}

// Indexes of earlier layouts whose every lookup a longer index of the same
// leading columns serves, each with that index: each cost every save a page
// or more of its own. One goes only where its longer index stands; all go in
// one transaction, or none. An earlier release that opens the file may make
// them again, which does no harm: the next opening here drops them again.
void DropServedIndexes(const Db &db)
{
    static const struct {
        const char *served, *by;
    } kServed[] = {{"ixLedgerGroup", "ixLedgerGroupCopies"},  {"ixLedgerAccountDateSide", "ixLedgerStatement"},
                   {"ixVoucherDate", "ixVoucherDateKindSub"}, {"ixVoucherParty", "ixVoucherPartyBillNo"},
                   {"ixInventoryItem", "ixInventoryItemStock"}, {"ixInventoryBatch", "ixInventoryBatchMoves"}};
    if (!db.isOpen())
        return;
    // The indexes to drop, from one read of the file's index names.
    const auto toDrop = [&db] {
        QSet<QString> names;
        QSqlQuery q = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
        while (q.next())
            names.insert(q.value(0).toString());
        QStringList out;
        for (const auto &s : kServed)
            if (names.contains(QLatin1String(s.served)) && names.contains(QLatin1String(s.by)))
                out << QLatin1String(s.served);
        return out;
    };
    try {
        // Asked first without the write lock, which an opening that finds
        // none of them (every opening after the first) never takes.
        if (toDrop().isEmpty())
            return;
        // The engine as built here zeroes every page it frees, and so writes
        // each page of a dropped index twice, journal and file: seconds on a
        // large file. The pages of an index copy columns the table keeps, so
        // only the pages written anyway are zeroed during the drop.
        const QVariant secure = db.scalar(QStringLiteral("PRAGMA secure_delete"));
        db.exec(QStringLiteral("PRAGMA secure_delete = FAST"));
        try {
            DbTransaction tx(db);
            for (const QString &name : toDrop())
                db.exec(QStringLiteral("DROP INDEX [%1]").arg(name));
            tx.commit();
        } catch (...) {
        }
        const int was = secure.toInt();
        db.exec(QStringLiteral("PRAGMA secure_delete = ") +
                QLatin1String(was == 0 ? "OFF" : was == 2 ? "FAST" : "ON"));
    } catch (...) {
    }
}

}  // namespace

namespace {

// Sums kept by triggers: the section of the company layout that makes them
// (their tables, the views and triggers that keep them) and sums the lines
// already in a file, the tables of lines it reads (as columns it needs, for a
// file of memory), every name they have had and how the older ones go.
struct KeptSums {
    const char *begin;
    const char *end;
    const char *linesTables;
    const char *names;
    const char *drops;
    // How the upgrade sums the lines already in a file, a share at a time:
    // the step as the user reads it, the table of lines, and the statement
    // that hands lines to the rule one at a time, ending in WHERE (for a
    // share the layout's grouped statement can't sum).
    const char *step;
    const char *linesTable;
    const char *handOver;
};

const KeptSums kLedgerSums{
    "-- BEGIN ledger totals", "-- END ledger totals",
    "CREATE TABLE Ledger (AccountID INTEGER, EntryDate TEXT, Amount1 REAL, ON5 REAL, DC TEXT, Amount REAL);",
    // Every name the month sums have had, and the per-account sums before them.
    "'LedgerTotal', 'LedgerTotalMove', 'trLedgerTotalMove', 'trLedgerTotalInsert', 'trLedgerTotalDelete', "
    "'trLedgerTotalUpdate', 'LedgerMonthTotal', 'LedgerLineMove', 'trLedgerLineMove', 'trLedgerMonthInsert', "
    "'trLedgerMonthDelete', 'trLedgerMonthUpdate', 'sqlite_autoindex_LedgerMonthTotal_1', 'LedgerDayTotal', "
    "'sqlite_autoindex_LedgerDayTotal_1', 'LedgerLineSums', 'trLedgerLineSums'",
    "DROP TRIGGER IF EXISTS trLedgerTotalInsert; DROP TRIGGER IF EXISTS trLedgerTotalDelete; "
    "DROP TRIGGER IF EXISTS trLedgerTotalUpdate; DROP VIEW IF EXISTS LedgerTotalMove; DROP TABLE IF EXISTS LedgerTotal; "
    "DROP TRIGGER IF EXISTS trLedgerMonthInsert; DROP TRIGGER IF EXISTS trLedgerMonthDelete; "
    "DROP TRIGGER IF EXISTS trLedgerMonthUpdate; DROP VIEW IF EXISTS LedgerLineMove; "
    "DROP VIEW IF EXISTS LedgerLineSums; DROP TABLE IF EXISTS LedgerMonthTotal; DROP TABLE IF EXISTS LedgerDayTotal;",
    "Summing the ledger's lines", "Ledger",
    "INSERT INTO LedgerLineMove SELECT 1, AccountID, EntryDate, Amount1, ON5, DC, Amount FROM Ledger WHERE "};

const KeptSums kStockSums{
    "-- BEGIN stock totals", "-- END stock totals",
    "CREATE TABLE Inventory (BatchID INTEGER, TransactionType TEXT COLLATE NOCASE, RDFRate REAL, TaxableAmt REAL, "
    "SubTotal REAL, MarketFeesRate REAL, MarketFeesAmt REAL, SupplierID INTEGER, EntryDate TEXT COLLATE NOCASE, "
    "ItemId INTEGER);",
    "'StockBatchTotal', 'StockMonthTotal', 'StockDayTotal', 'sqlite_autoindex_StockBatchTotal_1', "
    "'sqlite_autoindex_StockMonthTotal_1', 'sqlite_autoindex_StockDayTotal_1', "
    "'StockLineMove', 'StockLineSums', 'trStockLineMove', 'trStockLineSums', 'trStockLineInsert', "
    "'trStockLineDelete', 'trStockLineUpdate'",
    "DROP TRIGGER IF EXISTS trStockLineInsert; DROP TRIGGER IF EXISTS trStockLineDelete; "
    "DROP TRIGGER IF EXISTS trStockLineUpdate; DROP VIEW IF EXISTS StockLineMove; DROP VIEW IF EXISTS StockLineSums; "
    "DROP TABLE IF EXISTS StockBatchTotal; DROP TABLE IF EXISTS StockMonthTotal; DROP TABLE IF EXISTS StockDayTotal;",
    "Summing the stock's lines", "Inventory",
    "INSERT INTO StockLineMove SELECT 1, BatchID, ItemId, EntryDate, TransactionType, SupplierID, RDFRate, TaxableAmt, "
    "SubTotal, MarketFeesRate, MarketFeesAmt FROM Inventory WHERE "};

// The layout's section of the sums; empty when the layout has none.
QString sumsSection(const KeptSums &sums)
{
    const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
    const qsizetype from = schema.indexOf(QLatin1String(sums.begin));
    const qsizetype to = schema.indexOf(QLatin1String(sums.end));
    if (from < 0 || to < from)
        return {};
    return schema.mid(from, to - from);
}

// What a file holds of the sums when it keeps them as the layout of today
// makes them: each object's name and the text the engine keeps of it, as the
// section leaves them in a file of memory (made once for each).
QMap<QString, QString> currentObjects(const KeptSums &sums)
{
    QMap<QString, QString> out;
    const QString section = sumsSection(sums);
    if (section.isEmpty())
        return out;
    Db scratch(QStringLiteral("kept-sums-layout"));
    scratch.open(QStringLiteral(":memory:"), true);
    scratch.execScript(QLatin1String(sums.linesTables) + section);
    QSqlQuery q = scratch.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name NOT IN ('Ledger', 'Inventory')"));
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1).toString());
    return out;
}

const QMap<QString, QString> &currentLedgerTotals()
{
    static const QMap<QString, QString> objects = currentObjects(kLedgerSums);
    return objects;
}

const QMap<QString, QString> &currentStockTotals()
{
    static const QMap<QString, QString> objects = currentObjects(kStockSums);
    return objects;
}

// The earlier texts of the sums' triggers that give today's figures, by the
// trigger's name, each as the engine keeps its text: put in place of today's
// trigger in a file of memory that holds today's section. Made only when a
// file's sums are not today's. An entry of the other sums, or one that
// today's tables can't take, is left out.
QMultiMap<QString, QString> earlierObjects(const KeptSums &sums, const QMap<QString, QString> &want)
{
    QMultiMap<QString, QString> out;
    const QList<QPair<QString, QString>> earlier = EarlierSumsTriggers();
    if (earlier.isEmpty())
        return out;
    Db scratch(QStringLiteral("kept-sums-earlier"));
    scratch.open(QStringLiteral(":memory:"), true);
    scratch.execScript(QLatin1String(sums.linesTables) + sumsSection(sums));
    for (const auto &[name, statement] : earlier) {
        const QString today = want.value(name);
        if (!today.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive))
            continue;
        scratch.exec(QStringLiteral("SAVEPOINT earlier"));
        try {
            scratch.exec(QStringLiteral("DROP TRIGGER [%1]").arg(name));
            scratch.exec(statement);
            const QString kept = scratch.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}).toString();
            if (!kept.isEmpty() && kept != today)
                out.insert(name, kept);
        } catch (const DbError &) {
        }
        scratch.exec(QStringLiteral("ROLLBACK TO earlier"));
        scratch.exec(QStringLiteral("RELEASE earlier"));
    }
    return out;
}

const QMultiMap<QString, QString> &earlierLedgerTriggers()
{
    static const QMultiMap<QString, QString> objects = earlierObjects(kLedgerSums, currentLedgerTotals());
    return objects;
}

const QMultiMap<QString, QString> &earlierStockTriggers()
{
    static const QMultiMap<QString, QString> objects = earlierObjects(kStockSums, currentStockTotals());
    return objects;
}

// The sums' objects a file holds: each name and the text the engine keeps.
QMap<QString, QString> objectsHeld(const Db &db, const KeptSums &sums)
{
    QMap<QString, QString> have;
    QSqlQuery q = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name IN (%1)").arg(QLatin1String(sums.names)));
    while (q.next())
        have.insert(q.value(0).toString(), q.value(1).toString());
    return have;
}

// The triggers of a file that differ from today's, when each is an earlier
// text of the same figures and nothing else differs; nullopt otherwise.
std::optional<QStringList> earlierTriggersHeld(const QMap<QString, QString> &have, const QMap<QString, QString> &want,
                                               const QMultiMap<QString, QString> &earlier)
{
    if (have.size() != want.size())
        return std::nullopt;
    QStringList names;
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        const auto held = have.constFind(it.key());
        if (held == have.cend())
            return std::nullopt;
        if (held.value() == it.value())
            continue;
        if (!earlier.contains(it.key(), held.value()))
            return std::nullopt;
        names << it.key();
    }
    return names;
}

// Today's triggers put in place of earlier texts of the same figures, when
// those are all the file's sums differ in: the sums are right and are kept.
// Decided again inside the write lock, where another opener may have done
// it already. False when the file has anything else, or the swap fails.
bool swapEarlierTriggers(const Db &db, const KeptSums &sums, const QMap<QString, QString> &have,
                         const QMap<QString, QString> &want, const QMultiMap<QString, QString> &earlier)
{
    if (earlier.isEmpty() || !earlierTriggersHeld(have, want, earlier))
        return false;
    try {
        DbTransaction tx(db);
        const QMap<QString, QString> now = objectsHeld(db, sums);
        const std::optional<QStringList> names = earlierTriggersHeld(now, want, earlier);
        if (!names)
            return false;
        for (const QString &name : *names) {
            db.exec(QStringLiteral("DROP TRIGGER [%1]").arg(name));
            db.exec(want.value(name));
        }
        tx.commit();
        return true;
    } catch (const DbError &) {
        return false;
    }
}

// The layout's section ends in the statements that sum the lines already in
// a file at once, by groups of lines; the upgrade runs them a share of the
// lines at a time (fillSums), with the share's filter in place of the 1 of
// the one statement that reads the lines. Statements before that one (a
// table of the connection's own made) run once before the shares, a DROP at
// the end once after them. The whole section is run when it has no such
// statements.
const QLatin1String kLinesSummedMark("-- The sums of the lines already in the file");
const QLatin1String kShareFilter("WHERE 1 AND ");

// How many lines a share of the summing takes: small enough for the window
// waiting on the upgrade to be painted a few times a second.
constexpr qint64 kLinesPerShare = 10000;

// The statements of the end of the section, in their order: each ends at a
// semicolon that ends its line.
QStringList statementsOf(const QString &text)
{
    QStringList out;
    for (const QString &part : text.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString &line : part.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                lines << line;
        const QString statement = lines.join(QLatin1Char('\n')).trimmed();
        if (!statement.isEmpty())
            out << (statement.endsWith(QLatin1Char(';')) ? statement.chopped(1) : statement);
    }
    return out;
}

// The lines already in the file summed by the layout's grouped statements,
// a share at a time, each share told to progress. The shares follow the
// table's own order, which is the order its rows lie in the file: each the
// next lines from the first row id not yet summed, found by a seek of its row
// id and as many steps as the share has lines, so that the file is read once
// from end to end and no share is found by counting lines off from the start.
// A share the grouped statements can't sum (a sum beyond 64 bits) is taken
// back and handed to the rule a line at a time. The statements are prepared
// once: preparing a write into the rule compiles its triggers.
void fillSums(const Db &db, const KeptSums &sums, const QStringList &statements, const UpgradeProgress &progress)
{
    const QString step = QLatin1String(sums.step);
    const QString table = QLatin1String(sums.linesTable);
    const qint64 total = db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLongLong();
    if (progress)
        progress(step, 0, total);
    const QString filter = QStringLiteral("rowid >= ? AND rowid <= ?");
    qsizetype reading = -1, after = statements.size();
    for (qsizetype i = 0; i < statements.size(); ++i)
        if (statements[i].contains(kShareFilter))
            reading = i;
    while (after > reading + 1 && statements[after - 1].startsWith(QLatin1String("DROP ")))
        --after;
    for (qsizetype i = 0; i < reading; ++i)
        db.exec(statements[i]);
    const QString share = QString(statements[reading]).replace(kShareFilter, QStringLiteral("WHERE %1 AND ").arg(filter));
    const QString lastOfShare = QStringLiteral("SELECT max(r), count(*) FROM (SELECT rowid AS r FROM %1 WHERE rowid >= ? "
                                               "ORDER BY rowid LIMIT %2)")
                                    .arg(table)
                                    .arg(kLinesPerShare);
    const QString nextRow = QStringLiteral("SELECT min(rowid) FROM %1 WHERE rowid > ?").arg(table);
    qint64 done = 0;
    QVariant from = db.scalar(QStringLiteral("SELECT min(rowid) FROM %1").arg(table));
    while (!from.isNull()) {
        QVariant to;
        qint64 lines = 0;
        {
            QSqlQuery q = db.query(lastOfShare, {from});
            if (q.next()) {
                to = q.value(0);
                lines = q.value(1).toLongLong();
            }
        }
        if (to.isNull())
            break;
        db.exec(QStringLiteral("SAVEPOINT share_of_lines"));
        try {
            db.execKept(share, {from, to});
            for (qsizetype i = reading + 1; i < after; ++i)
                db.execKept(statements[i]);
        } catch (const DbError &) {
            db.exec(QStringLiteral("ROLLBACK TO share_of_lines"));
            db.execKept(QLatin1String(sums.handOver) + filter, {from, to});
        }
        db.exec(QStringLiteral("RELEASE share_of_lines"));
        done += lines;
        if (progress)
            progress(step, done, total);
        from = db.scalar(nextRow, {to});
    }
    for (qsizetype i = after; i < statements.size(); ++i)
        db.exec(statements[i]);
}

// Kept as today's layout makes them, text for text, or differing only in
// earlier texts of triggers of the same figures (which are swapped for
// today's), the sums are left as they are. Anything else -- an older text of
// a trigger of other figures, the sums of an earlier layout, a part of
// these, none at all -- is made anew from the
// lines, by the section of the layout run as a file made today runs it (the
// lines handed over a share at a time), in one transaction; a file that
// can't take them is read from its lines.
void ensureSums(const Db &db, const KeptSums &sums, const QMap<QString, QString> &want,
                const QMultiMap<QString, QString> &(*earlier)(), const UpgradeProgress &progress)
{
    if (!db.isOpen())
        return;
    try {
        if (want.isEmpty())
            return;
        const QMap<QString, QString> have = objectsHeld(db, sums);
        if (have == want || swapEarlierTriggers(db, sums, have, want, earlier()))
            return;
        DbTransaction tx(db);
        db.execScript(QLatin1String(sums.drops));
        const QString section = sumsSection(sums);
        const qsizetype mark = section.indexOf(kLinesSummedMark);
        const QStringList statements = mark < 0 ? QStringList() : statementsOf(section.mid(mark));
        if (statements.isEmpty() || section.count(kShareFilter) != 1) {
            db.execScript(section);
        } else {
            db.execScript(section.left(mark));
            fillSums(db, sums, statements, progress);
        }
        tx.commit();
    } catch (...) {
        // The sums of an earlier shape must not be read with this one's
        // meaning: without them the readers sum the lines themselves, and
        // the next opening makes them again.
        try {
            db.execScript(QLatin1String(sums.drops));
        } catch (...) {
        }
    }
}

}  // namespace

void EnsureLedgerTotals(const Db &db, const UpgradeProgress &progress)
{
    ensureSums(db, kLedgerSums, currentLedgerTotals(), &earlierLedgerTriggers, progress);
}

void EnsureStockTotals(const Db &db, const UpgradeProgress &progress)
{
    ensureSums(db, kStockSums, currentStockTotals(), &earlierStockTriggers, progress);
}

QList<QPair<QString, QString>> EarlierSumsTriggers()
{
    QList<QPair<QString, QString>> out;
    QFile f(QStringLiteral(":/schema/company-earlier-rules.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    static const QRegularExpression named(QStringLiteral("^\\s*CREATE\\s+TRIGGER\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (lines.isEmpty() && (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1String("--"))))
            continue;
        lines << line;
        if (line.trimmed() == QLatin1String("END;")) {
            const QString statement = lines.join(QLatin1Char('\n'));
            out.append({named.match(statement).captured(1), statement});
            lines.clear();
        }
    }
    return out;
}

QStringList StockTotalsTables()
{
    return {QStringLiteral("StockBatchTotal"), QStringLiteral("StockMonthTotal"), QStringLiteral("StockDayTotal")};
}

const QStringList &TablesTheUpgradeAdds()
{
    static const QStringList tables =
        QStringList{QStringLiteral("DeletedVoucher"), QStringLiteral("LedgerMonthTotal"), QStringLiteral("LedgerDayTotal"),
                    QStringLiteral("LedgerChange")} +
        StockTotalsTables();
    return tables;
}

void UpgradeDatabase(Db &companyDb, const UpgradeProgress &progress)
{
    // The layout's statements are quick on a file that has what they make,
    // and each may take a while on large books that lack it: the bar runs
    // without a length until the lines are summed.
    const QString layoutStep = QStringLiteral("Bringing the layout up to date");
    qint64 statements = 0;
    const auto tryExec = [&](const Db &db, const char *sql) {
        if (progress)
            progress(layoutStep, ++statements, 0);
        ::tryExec(db, sql);
    };
    tryExec(gCatalogDb, "ALTER TABLE Printing ADD COLUMN P1 BLOB");
    tryExec(gCatalogDb, "ALTER TABLE Path ADD COLUMN CompanySortOrder TEXT COLLATE NOCASE");
    tryExec(companyDb, "DROP TABLE Warning");
    // A rename in place keeps the column's data and type. It fails (and is
    // ignored) when the old column is gone or the new name already exists.
    tryExec(companyDb, "ALTER TABLE Login RENAME COLUMN LoginTime TO LoginDateTime");
    // Indexes of the voucher-type and charge-head look-ups, for files made
    // before they were part of the layout.
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS ixVoucherSaleType ON Voucher(SaleTypeID)",
                            "CREATE INDEX IF NOT EXISTS ixVoucherPurchaseType ON Voucher(PurchaseTypeID)",
                            "CREATE INDEX IF NOT EXISTS ixInventorySaleType ON Inventory(SaleTypeID)",
                            "CREATE INDEX IF NOT EXISTS ixInventoryPurchaseType ON Inventory(PurchaseTypeID)",
                            "CREATE INDEX IF NOT EXISTS ixVatSaleType ON VAT(SaleTypeID)",
                            "CREATE INDEX IF NOT EXISTS ixVatPurchaseType ON VAT(PurchaseTypeID)",
                            "CREATE INDEX IF NOT EXISTS ixBillSundryTransactionHead ON BillSundryTransaction(BillSundryID)",
                            "CREATE INDEX IF NOT EXISTS ixIFormSettingDetailsHead ON IFormSettingDetails(BillSundryID)",
                            "CREATE INDEX IF NOT EXISTS ixVoucherSubTypeDate ON Voucher(SubType, EntryDate)"})
        tryExec(companyDb, sql);
    // Indexes of the voucher key and numbers: the new key is the largest id
    // over every voucher table, the next number the largest of its kind.
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS ixVoucherKindSaleTypeNo ON Voucher(TransactionType, SaleTypeID, VchNo)",
                            "CREATE INDEX IF NOT EXISTS ixVoucherKindSaleTypeDateNo ON Voucher(TransactionType, SaleTypeID, EntryDate, VchNo)",
                            "CREATE INDEX IF NOT EXISTS ixInventoryVoucherHsnQty ON Inventory(VoucherID, HSNCode, Qty)",
                            "CREATE INDEX IF NOT EXISTS ixItemsHsnGroupUnit ON Items(HSNCode, ItemGroupID, PrimaryUnitName)",
                            "CREATE INDEX IF NOT EXISTS ixLedgerVoucher ON Ledger(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixInventoryVoucher ON Inventory(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixInventoryDue ON Inventory(OT39, VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixVoucherKindStockMoney ON Voucher(TransactionType, StockID, "
                            "ItemsAmount, TotalAmount)",
                            "CREATE INDEX IF NOT EXISTS ixVatVoucher ON VAT(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixRefVoucher ON Ref(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixBillSundryTransactionVoucher ON BillSundryTransaction(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixTransaction1Voucher ON Transaction1(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixBarcodeOwner ON Barcode(ItemID)",
                            "CREATE INDEX IF NOT EXISTS ixSerialsVoucher ON Serials(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixTran1Voucher ON Tran1(VoucherID)",
                            "CREATE INDEX IF NOT EXISTS ixVoucherMasterVoucher ON VoucherMaster(VoucherID)"})
        tryExec(companyDb, sql);
    // The log of the vouchers whose lines were written, which a list read
    // beside another counter asks what moved (the layout's own section, so
    // the file gets the same table and triggers as a new one). A log kept
    // by an earlier layout (its key without AUTOINCREMENT, its oldest let go
    // by the triggers of every line) is made anew with its entries and its
    // keys: a list read beside goes on from the key it saw.
    if (companyDb.isOpen()) {
        if (progress)
            progress(layoutStep, ++statements, 0);
        const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
        const qsizetype from = schema.indexOf(QLatin1String("-- BEGIN ledger changes"));
        const qsizetype to = schema.indexOf(QLatin1String("-- END ledger changes"));
        // Asked first without the write lock, which an opening of a file
        // that has them never takes, and again inside it.
        const auto held = [&companyDb] {
            return companyDb
                       .scalar(QStringLiteral(
                           "SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = 'LedgerChange' AND "
                           "sql LIKE '%AUTOINCREMENT%') OR (type = 'trigger' AND name IN ('trLedgerChangeInsert', "
                           "'trLedgerChangeUpdate') AND sql NOT LIKE '%DELETE%') OR (type = 'trigger' AND name = "
                           "'trLedgerChangeTrim')"))
                       .toInt() == 4;
        };
        try {
            if (from >= 0 && to > from && !held()) {
                DbTransaction tx(companyDb);
                if (!held()) {
                    for (const char *sql : {"DROP TRIGGER IF EXISTS trLedgerChangeInsert",
                                            "DROP TRIGGER IF EXISTS trLedgerChangeUpdate",
                                            "DROP TRIGGER IF EXISTS trLedgerChangeTrim"})
                        companyDb.exec(QString::fromLatin1(sql));
                    const bool earlier = companyDb
                                             .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                                                    "AND name = 'LedgerChange' AND sql NOT LIKE '%AUTOINCREMENT%'"))
                                             .toInt() == 1;
                    if (earlier) {
                        companyDb.exec(QStringLiteral("DROP TABLE IF EXISTS temp.LedgerChangeBefore"));
                        companyDb.exec(QStringLiteral("CREATE TEMP TABLE LedgerChangeBefore AS SELECT Seq, VoucherID FROM "
                                                      "main.LedgerChange"));
                        companyDb.exec(QStringLiteral("DROP TABLE main.LedgerChange"));
                    }
                    companyDb.execScript(schema.mid(from, to - from));
                    if (earlier) {
                        companyDb.exec(QStringLiteral("INSERT INTO main.LedgerChange (Seq, VoucherID) SELECT Seq, VoucherID "
                                                      "FROM temp.LedgerChangeBefore ORDER BY Seq"));
                        companyDb.exec(QStringLiteral("DROP TABLE temp.LedgerChangeBefore"));
                    }
                }
                tx.commit();
            }
        } catch (...) {
        }
    }
    // The log of deleted vouchers, read as the cancelled documents of GSTR-1.
    tryExec(companyDb, "CREATE TABLE IF NOT EXISTS DeletedVoucher (VoucherID INTEGER, TransactionType TEXT COLLATE NOCASE, "
                       "SaleTypeID INTEGER, VchNo INTEGER, PurchaseBillNo TEXT COLLATE NOCASE, EntryDate TEXT COLLATE NOCASE, "
                       "DeletedOn TEXT COLLATE NOCASE, UserName TEXT COLLATE NOCASE)");
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixDeletedVoucherKindDate ON DeletedVoucher(TransactionType, EntryDate)");
    // Every save of a bill number asks whether a deleted voucher held it.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixDeletedVoucherBillNo ON DeletedVoucher(PurchaseBillNo, TransactionType)");
    // Every proposal of a bill number reads the top of its printed run.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixVoucherBillRun ON Voucher(TransactionType, "
                       "rtrim(PurchaseBillNo, '0123456789') COLLATE NOCASE, "
                       "CAST(substr(PurchaseBillNo, length(rtrim(PurchaseBillNo, '0123456789')) + 1) AS INTEGER))");
    // The SMS owner switch and the diary's start-up switch each have a column
    // of their own, apart from the GST round-off (YN3) and the first serial
    // number's title (OT40).
    tryExec(companyDb, "ALTER TABLE Options ADD COLUMN SmsToOwner INTEGER");
    tryExec(companyDb, "ALTER TABLE Options ADD COLUMN DiaryAtStartup TEXT COLLATE NOCASE");
    tryExec(gPackageDb, "ALTER TABLE Develop ADD COLUMN VideoLink TEXT COLLATE NOCASE");
    tryExec(gPackageDb,
            "CREATE TABLE VideosLink(id INTEGER PRIMARY KEY AUTOINCREMENT, SerialNo REAL, "
            "Title TEXT COLLATE NOCASE, VideoLink TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE, "
            "ReleaseDate TEXT)");
    tryExec(gPackageDb,
            "CREATE TABLE MainVideos(id INTEGER PRIMARY KEY AUTOINCREMENT, SerialNo REAL, "
            "Title TEXT COLLATE NOCASE, VideoLink TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE, "
            "ReleaseDate TEXT, ON1 REAL)");
    // Quick vouchers: numbers within a kind, a party's open bills and the
    // adjustments of a bill.
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS ixVoucherKindNo ON Voucher(TransactionType, VchNo)",
                            "CREATE INDEX IF NOT EXISTS ixRefAccountMethod ON Ref(AccountID, Method, RefID)",
                            "CREATE INDEX IF NOT EXISTS ixRefBillMethod ON Ref(RefID, Method)"})
        tryExec(companyDb, sql);
    // The plain vouchers' registers.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerKindDate ON Ledger(TranType, EntryDate, VoucherID, DC)");
    // Covering indexes of the stock valuation's movement and purchase sums.
    for (const char *sql :
         {"CREATE INDEX IF NOT EXISTS ixInventoryBatchMoves ON Inventory(BatchID, EntryDate, SupplierID, RDFRate)",
          "CREATE INDEX IF NOT EXISTS ixInventoryBatchKinds ON Inventory(BatchID, TransactionType, EntryDate, "
          "SupplierID, MarketFeesAmt, MarketFeesRate, TaxableAmt, SubTotal, RDFRate)"})
        tryExec(companyDb, sql);
    // The barcode labels' stock sums per batch and serial.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixInventoryBatchLabels ON Inventory(BatchID, TransactionType, EntryDate, "
                       "Qty, AltQty, RDFRate)");
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixSerialsBatchLabels ON Serials(ON10, ItemId, SerialID, Qty1)");
    // The kinds the trial balance's closing view leaves out.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerKindAccount ON Ledger(TranType, AccountID, EntryDate, Amount1)");
    // The log book's nutshell: a party's sales and purchases by name.
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS ixVoucherPartyNameKind ON Voucher(PartyName, TransactionType)",
                            "CREATE INDEX IF NOT EXISTS ixInventoryPartyNameKind ON Inventory(PartyName, TransactionType)",
                            "CREATE INDEX IF NOT EXISTS ixVatPartyNameKind ON VAT(PartyName, TransactionType, EntryDate)"})
        tryExec(companyDb, sql);
    // Kind and date, covering the item sums of the registers, the sale summary
    // and the sale analysis: it replaces the kind-and-date index (same prefix).
    // The old one goes only once the new one stands.
    if (companyDb.isOpen()) {
        try {
            if (progress)
                progress(layoutStep, ++statements, 0);
            companyDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ixInventoryKindDateItem ON Inventory(TransactionType, "
                                          "EntryDate, ItemId, Qty, Free, AltQty, BasicAmount, DiscountAmt, SubTotal)"));
            companyDb.exec(QStringLiteral("DROP INDEX IF EXISTS ixInventoryKindDate"));
        } catch (...) {
        }
    }
    // The sale analysis: one kind's debits by account group and month, and
    // each day's vouchers by kind, terms and agent with their amounts.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerKindSideGroup ON Ledger(TranType, DC, AccountsGroupID, "
                       "EntryDate, Amount)");
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixVoucherDateDaily ON Voucher(EntryDate, TransactionType, PaymentTerms, "
                       "BrokerName, BasicAmount, TotalAmount, TotalQty1)");
    // The final accounts' group sums over the ledger rows' group copies.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerGroupCopies ON Ledger(AccountsGroupID, UnderGroupID, EntryDate, "
                       "ON5, Amount1)");
    // The stock reports: an item's movements by date, kind and books, and
    // the stock day book's lines of a period.
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS ixInventoryItemStock ON Inventory(ItemId, EntryDate, "
                            "TransactionType, SupplierID, RDFRate, Qty)",
                            "CREATE INDEX IF NOT EXISTS ixInventoryDateNo ON Inventory(EntryDate, VchNo)"})
        tryExec(companyDb, sql);
    // Kind and date, covering the sums of the GST returns: it replaces the
    // kind-and-date index of VAT (same prefix) once it stands.
    if (companyDb.isOpen()) {
        try {
            if (progress)
                progress(layoutStep, ++statements, 0);
            companyDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ixVatReturns ON VAT(TransactionType, EntryDate, "
                                          "InputTaxCredit, Region, ZeroTaxType, TaxationType, IGSTPercentage, TaxableAmt, "
                                          "IGSTAmount, CGSTAmount, SGSTAmount, AdditionalTaxAmount, SpecialCessAmt)"));
            companyDb.exec(QStringLiteral("DROP INDEX IF EXISTS ixVatKindDate"));
        } catch (...) {
        }
    }
    // The purchased quantities of the purchase HSN summary, by code.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixInventoryHsnKindDate ON Inventory(HSNCode, TransactionType, EntryDate, "
                       "MarketFeesRate)");
    // The composition return's inward list reads a period's purchases with
    // the columns it shows from the index alone.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixVatInwardList ON VAT(TransactionType, EntryDate, Date, VchNo, "
                       "VoucherID, AccountID, PurchaseBillNo, TotalAmount, IGSTPercentage, TaxableAmt, IGSTAmount, "
                       "CGSTAmount, SGSTAmount, AdditionalTaxAmount, StateCode)");
    // The date-wise HSN summary groups a period's tax rows by day, code and
    // rate in index order; the date-wise GST register reads each day's bill
    // range and sums by rate in the grouping's order, and tests a voucher's
    // tax rows by class, from indexes alone.
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS ixVatDateHsn ON VAT(EntryDate, HSNCode, IGSTPercentage, "
                            "TransactionType, TaxableAmt, IGSTAmount, SGSTAmount, CGSTAmount, AdditionalTaxAmount)",
                            "CREATE INDEX IF NOT EXISTS ixVatDateWise ON VAT(TransactionType, EntryDate, "
                            "coalesce(IGSTPercentage, 0), InputTaxCredit, Region, PurchaseBillNo, IGSTPercentage, "
                            "TaxableAmt, SGSTAmount, CGSTAmount, IGSTAmount, AdditionalTaxAmount, SpecialCessAmt)",
                            "CREATE INDEX IF NOT EXISTS ixVatVoucherClass ON VAT(VoucherID, EntryDate, InputTaxCredit, Region)"})
        tryExec(companyDb, sql);
    // The bill-wise log sums the adjustments of a period's bills.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixRefBillAdjusted ON Ref(RefID, RefNo, Method, RefAmount)");
    // The maintenance tools: ledger lines by account name (the account
    // check) and a period's vouchers by kind and sub-kind (the count).
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerAccountName ON Ledger(AccountName)");
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixVoucherDateKindSub ON Voucher(EntryDate, TransactionType, SubType)");
    // The GSTR-2A reconciliation: a supplier's vouchers by bill number and
    // the accounts of a GSTIN.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixVoucherPartyBillNo ON Voucher(PartyID, PurchaseBillNo)");
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixAccountGstin ON Account(OT21)");
    // An account's statement: its totals from the index alone, its lines in order.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerStatement ON Ledger(AccountID, EntryDate, VoucherID, ON5, DC, "
                       "Amount, unit, Weight)");
    // The cash account's book read from an index alone.
    tryExec(companyDb, "CREATE INDEX IF NOT EXISTS ixLedgerCashBook ON Ledger(AccountID, EntryDate, VoucherID, ON5, "
                       "TranType, OT5, OM6, DC, Amount) WHERE AccountID = 1");
    DropServedIndexes(companyDb);
    // A GSTIN of blanks (Gstin::Of: white space, or characters that show
    // nothing, such as a byte-order mark or a zero-width space) is none.
    // Accounts an earlier release saved with one keep none, and the tax rows
    // it marked as from a registered party by such a GSTIN (the row's own
    // copy of it is blanks) are marked as what they are: the invoice carried
    // no GSTIN. The accounts are looked at first, so books without such an
    // account read no tax row.
    if (companyDb.isOpen()) {
        try {
            const QString blanks = QStringLiteral("(coalesce(%1, '') <> '' AND %2 = '')");
            const QString account = blanks.arg(QStringLiteral("OT21"), Gstin::OfSql(QStringLiteral("OT21")));
            if (companyDb.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Account WHERE %1)").arg(account)).toBool()) {
                if (progress)
                    progress(layoutStep, ++statements, 0);
                DbTransaction tx(companyDb);
                companyDb.exec(QStringLiteral("UPDATE VAT SET InputTaxCredit = 'N', GSTIN = '' "
                                              "WHERE upper(InputTaxCredit) = 'Y' AND %1")
                                   .arg(blanks.arg(QStringLiteral("GSTIN"), Gstin::OfSql(QStringLiteral("GSTIN")))));
                companyDb.exec(QStringLiteral("UPDATE Account SET OT21 = '' WHERE %1").arg(account));
                tx.commit();
            }
        } catch (...) {
        }
    }
    // The ledger's sums per account, which balances at a date start from.
    EnsureLedgerTotals(companyDb, progress);
    // The stock's sums per batch, month and day, which the valuation at a date
    // reads (the batches made below need none of their own: the sums keep
    // the lines' batch ids, and the batch they count for is asked as they
    // are read).
    EnsureStockTotals(companyDb, progress);
    // Books saved while items were made without a batch: each such item gets
    // its own, so that its bought and sold stock is valued.
    if (progress)
        progress(QStringLiteral("Giving every item a batch"), 0, 0);
    try {
        ItemBatches::MakeMissing(companyDb);
    } catch (...) {
    }
}
