// The stock's sums by batch and day: kept by the one rule the triggers hand
// every stock line to, they are the plain sums of the lines they stand for at
// every date, under random inserts, changes and deletes (lines without a
// batch, of odd kinds and cases, undated or oddly dated, with figures the sums
// can't take), under a writer killed at any moment, and after the upgrade of a
// file of the release before (which has none); the valuation read from them
// is the valuation read from the lines, batch by batch.
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <cmath>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "CompanyFixtures.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "common/modTradingAccount.h"
#include "support/TestEnv.h"

using namespace CompanyFixtures;

namespace {

// The sums' columns, and what each sums of the lines (by the lines' own
// columns, the kinds compared as TransactionType compares them).
struct SumColumn {
    const char *stored;
    const char *lines;
};
const SumColumn kSums[] = {
    {"Moved", "RDFRate"},
    {"MovedMain", "CASE WHEN SupplierID IS NULL OR SupplierID = 0 OR SupplierID = '' THEN RDFRate END"},
    {"BoughtTaxable", "CASE WHEN TransactionType = 'Purchase' THEN TaxableAmt END"},
    {"BoughtQty", "CASE WHEN TransactionType = 'Purchase' THEN MarketFeesRate END"},
    {"BoughtSubTotal", "CASE WHEN TransactionType = 'Purchase' THEN SubTotal END"},
    {"InTaxable", "CASE WHEN TransactionType IN ('Purchase', 'Sale Return', 'Credit Note') THEN TaxableAmt END"},
    {"InQty", "CASE WHEN TransactionType IN ('Purchase', 'Sale Return', 'Credit Note') THEN RDFRate END"},
    {"BuyValue", "CASE WHEN TransactionType IN ('Purchase', 'Purchase Challan', 'Purchase Return', 'Debit Note') "
                 "THEN MarketFeesAmt END"},
    {"BuyQty", "CASE WHEN TransactionType IN ('Purchase', 'Purchase Challan', 'Purchase Return', 'Debit Note') "
               "THEN MarketFeesRate END"},
};

// Random stock lines: a few batches and items, every kind in two cases,
// figures mostly in paise and thousandths, now and then one the sums can't
// take; dates over a year and a bit, with times, undated and malformed.
struct Lines {
    explicit Lines(unsigned seed) : rng(seed) {}
    std::mt19937 rng;
    int pick(int n) { return int(rng() % unsigned(n)); }
    QVariant figure()
    {
        const int k = pick(200);
        if (k < 15)
            return QVariant();
        if (k == 15)
            return 1.0 / 3.0;  // not a whole number of ten-thousandths
        if (k == 16)
            return pick(2) ? QVariant(QStringLiteral("n/a")) : QVariant(2e9);
        if (k < 60)
            return (pick(2000) - 1000) / 1000.0;
        return (pick(200000) - 50000) / 100.0;
    }
    QVariant date()
    {
        const int k = pick(200);
        if (k < 6)
            return QVariant();
        if (k == 6)
            return QStringLiteral("31/12/2025");
        if (k == 7)
            return QStringLiteral("2025-13-01");
        const QDate d = QDate(2025, 3, 20).addDays(pick(400));
        QString text = d.toString(Qt::ISODate);
        if (k < 20)
            text += QStringLiteral(" 23:59:59");
        return text;
    }
    QVariantList line()
    {
        static const char *const kinds[] = {"Purchase", "PURCHASE", "Sale", "Sale Return", "credit note", "Purchase Challan",
                                            "Purchase Return", "debit note", "Order", "Stock Transfer"};
        static const QVariant batches[] = {QVariant(), 0, QStringLiteral(""), 1, 2, 3, 4, 5, 99};
        static const QVariant suppliers[] = {QVariant(), 0, QStringLiteral(""), 1, 2};
        return {batches[pick(9)], QString::fromLatin1(kinds[pick(10)]), figure(), figure(), figure(), figure(), figure(),
                suppliers[pick(5)], date(), pick(8) ? QVariant(1 + pick(3)) : QVariant()};
    }
};

const char *const kInsert = "INSERT INTO Inventory (BatchID, TransactionType, RDFRate, TaxableAmt, SubTotal, MarketFeesRate, "
                            "MarketFeesAmt, SupplierID, EntryDate, ItemId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// One random write of the lines (or, now and then, of the batches the
// lines without a batch count for).
void write(const Db &db, Lines &l)
{
    const int k = l.pick(20);
    if (k < 10) {
        db.exec(QString::fromLatin1(kInsert), l.line());
    } else if (k < 14) {
        db.exec(QStringLiteral("DELETE FROM Inventory WHERE rowid = (SELECT rowid FROM Inventory ORDER BY rowid LIMIT 1 OFFSET ?)"),
                {l.pick(int(db.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toLongLong()) + 1)});
    } else if (k < 19) {
        const QVariantList v = l.line();
        static const char *const columns[] = {"BatchID", "TransactionType", "RDFRate", "TaxableAmt", "SubTotal",
                                              "MarketFeesRate", "MarketFeesAmt", "SupplierID", "EntryDate", "ItemId"};
        const int c = l.pick(10);
        db.exec(QStringLiteral("UPDATE Inventory SET %1 = ? WHERE rowid = (SELECT rowid FROM Inventory ORDER BY rowid "
                               "LIMIT 1 OFFSET ?)")
                    .arg(QLatin1String(columns[c])),
                {v[c], l.pick(int(db.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toLongLong()) + 1)});
    } else if (l.pick(2)) {
        db.exec(QStringLiteral("INSERT OR IGNORE INTO Batch (BatchID, ItemID, OpStock, OpStockQty, ConversionFactor) "
                               "VALUES (?, ?, 10, 10, 1)"),
                {1 + l.pick(5), 1 + l.pick(3)});
    } else {
        db.exec(QStringLiteral("DELETE FROM Batch WHERE BatchID = ?"), {1 + l.pick(5)});
    }
}

// Where the stored sums and the lines' plain sums differ before each day
// start of the dates asked (none when they agree): for every batch id and
// item id whose lines the sums take, each sum of the month and day rows
// before the date against the lines dated before it, in ten-thousandths.
QStringList drift(const Db &db, const QList<QDate> &days, int minimum = 50)
{
    QStringList out;
    QString stored, lines;
    for (const SumColumn &c : kSums) {
        stored += QStringLiteral(", coalesce((SELECT sum(%1) FROM StockMonthTotal m WHERE m.BatchID = k.BatchID AND "
                                 "m.ItemId = k.ItemId AND m.Month < ?), 0) + "
                                 "coalesce((SELECT sum(%1) FROM StockDayTotal d WHERE d.BatchID = k.BatchID AND "
                                 "d.ItemId = k.ItemId AND d.Month = ? AND d.Day < ?), 0)")
                      .arg(QLatin1String(c.stored));
        lines += QStringLiteral(", CAST(round(coalesce((SELECT sum(%1) FROM Inventory i WHERE "
                                "CASE WHEN i.BatchID IS NULL THEN 0 ELSE i.BatchID END IS k.BatchID AND "
                                "CASE WHEN i.ItemId IS NULL THEN '' ELSE i.ItemId END IS k.ItemId AND "
                                "i.EntryDate < ?), 0) * 10000) AS INTEGER)")
                     .arg(QLatin1String(c.lines));
    }
    // Every key the lines have (a key the sums lack reads 0 there).
    const QString keys = QStringLiteral(
        "SELECT DISTINCT CASE WHEN BatchID IS NULL THEN 0 ELSE BatchID END AS BatchID, "
        "CASE WHEN ItemId IS NULL THEN '' ELSE ItemId END AS ItemId FROM Inventory");
    int checked = 0;
    for (const QDate &day : days) {
        const qint64 month = qint64(day.year()) * 100 + day.month();
        QVariantList params;
        for (int i = 0; i < 9; ++i)
            params << month << month << day.day();
        for (int i = 0; i < 9; ++i)
            params << day.toString(Qt::ISODate);
        QSqlQuery q = db.query(QStringLiteral("SELECT k.BatchID, k.ItemId, coalesce((SELECT Odd FROM StockBatchTotal o "
                                              "WHERE o.BatchID = k.BatchID AND o.ItemId = k.ItemId), 0)%1%2 FROM (%3) k")
                                   .arg(stored, lines, keys),
                               params);
        while (q.next()) {
            if (q.value(2).toLongLong() != 0)
                continue;  // valued from its lines
            for (int i = 0; i < 9; ++i) {
                ++checked;
                if (q.value(3 + i).toLongLong() != q.value(12 + i).toLongLong())
                    out << QStringLiteral("%1/%2 before %3: %4 %5, lines %6")
                               .arg(q.value(0).toString(), q.value(1).toString(), day.toString(Qt::ISODate),
                                    QLatin1String(kSums[i].stored), q.value(3 + i).toString(), q.value(12 + i).toString());
            }
        }
    }
    if (checked < minimum)
        out << QStringLiteral("only %1 sums checked").arg(checked);
    return out;
}

// Where the valuation read from the sums and the one read from the lines
// differ, at each date and both positions.
QStringList valuationDrift(const Db &db, const QList<QDate> &days)
{
    QStringList out;
    for (const QDate &day : days) {
        for (const QString &position : {QStringLiteral("from"), QStringLiteral("end")}) {
            const StockValuation sums(db, day, position);
            const StockValuation lines(db, day, position, StockValuation::FromLines{});
            if (sums.batchCount() != lines.batchCount())
                out << QStringLiteral("%1: %2 batches, lines %3").arg(day.toString(Qt::ISODate)).arg(sums.batchCount()).arg(lines.batchCount());
            for (qint64 id : lines.batchIds()) {
                const BatchStockFigures a = sums.figures(id), b = lines.figures(id);
                const double pairs[][2] = {{a.movesAll, b.movesAll},
                                           {a.movesMain, b.movesMain},
                                           {a.purchaseTaxable, b.purchaseTaxable},
                                           {a.purchaseQtyInPosition, b.purchaseQtyInPosition},
                                           {a.purchaseSubTotal, b.purchaseSubTotal},
                                           {a.purchaseQty, b.purchaseQty},
                                           {a.returnsTaxable, b.returnsTaxable},
                                           {a.returnsQty, b.returnsQty},
                                           {a.buyValue, b.buyValue},
                                           {a.buyQty, b.buyQty}};
                for (int i = 0; i < 10; ++i)
                    if (std::fabs(pairs[i][0] - pairs[i][1]) > 1e-6 * std::max(1.0, std::fabs(pairs[i][1])))
                        out << QStringLiteral("batch %1 %2 %3: figure %4 is %5, lines %6")
                                   .arg(id)
                                   .arg(position, day.toString(Qt::ISODate))
                                   .arg(i)
                                   .arg(pairs[i][0], 0, 'g', 17)
                                   .arg(pairs[i][1], 0, 'g', 17);
            }
        }
    }
    return out;
}

// Day starts over the lines' dates: month edges, the last days of months,
// and days between.
QList<QDate> someDays()
{
    QList<QDate> days;
    for (QDate d(2025, 3, 1); d <= QDate(2026, 6, 1); d = d.addDays(11))
        days << d;
    for (const QDate &d : {QDate(2025, 4, 1), QDate(2025, 4, 30), QDate(2025, 5, 1), QDate(2025, 5, 31), QDate(2025, 6, 30),
                           QDate(2025, 7, 1), QDate(2026, 1, 1), QDate(2026, 3, 31), QDate(2030, 1, 1), QDate(2000, 1, 1)})
        days << d;
    return days;
}

class StockDayRuleTest : public ProgramFolderTest {
protected:
    // A company file with items 1 to 3 and their batches (item 1 has two).
    QString makeBooks(const QString &folder)
    {
        const QString file = MakeCompanyFile(home() + QLatin1Char('/') + folder);
        Db db(QStringLiteral("stock-rule-setup"));
        db.open(file);
        db.exec(QStringLiteral("DELETE FROM Batch"));
        db.exec(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, OpStock, OpStockQty, ConversionFactor, OpStockValue, "
                               "PurchasePrice) VALUES (1, 1, 10, 10, 1, 500, 50), (2, 1, 0, 0, 1, 0, 40), "
                               "(3, 2, 5, 5, 2, 100, 20), (4, 3, 0, 0, 1, 0, 0)"));
        db.close();
        return file;
    }
};

TEST_F(StockDayRuleTest, TheSumsAreTheLinesSumsAtEveryDateUnderEveryWrite)
{
    const QString file = makeBooks(QStringLiteral("Data"));
    Db db(QStringLiteral("stock-rule"));
    db.open(file);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Lines l(seed);
        for (int step = 0; step < 300; ++step)
            write(db, l);
        EXPECT_EQ(drift(db, someDays()), QStringList());
        EXPECT_EQ(valuationDrift(db, someDays()), QStringList());
    }
    // Lines the sums can't take are there, and their batches were valued
    // from the lines above.
    EXPECT_GT(db.scalar(QStringLiteral("SELECT sum(Odd) FROM StockBatchTotal")).toLongLong(), 0);
    // Every line taken out leaves no sum behind.
    db.exec(QStringLiteral("DELETE FROM Inventory"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM StockBatchTotal WHERE Lines <> 0 OR Odd <> 0")).toLongLong(), 0);
    for (const char *table : {"StockMonthTotal", "StockDayTotal"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Moved <> 0 OR MovedMain <> 0 OR "
                                           "BoughtTaxable <> 0 OR BoughtQty <> 0 OR BoughtSubTotal <> 0 OR InTaxable <> 0 OR "
                                           "InQty <> 0 OR BuyValue <> 0 OR BuyQty <> 0")
                                .arg(QLatin1String(table)))
                      .toLongLong(),
                  0)
            << table;
}

// A writer killed in the middle of its saves leaves the sums equal to the
// lines that were saved: the triggers write inside its own transaction.
TEST_F(StockDayRuleTest, AWriterKilledAtAnyMomentLeavesTheSumsEqualToTheLines)
{
    const QString file = makeBooks(QStringLiteral("Killed"));
    const QByteArray path = QFile::encodeName(file);
    std::mt19937 pauses(7);
    for (unsigned kill = 1; kill <= 6; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The engine alone: saves of a few lines each, for ever.
            sqlite3 *db = nullptr;
            if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                _exit(2);
            sqlite3_busy_timeout(db, 5000);
            // As the program's own connections in the tests: a kill, not a
            // power cut, is what is tested, and the syncs of the rollback
            // journal would leave few saves to kill on a busy machine.
            sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
            Lines l(100 + kill);
            for (;;) {
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                for (int i = 0; i < 5; ++i) {
                    sqlite3_stmt *st = nullptr;
                    sqlite3_prepare_v2(db, kInsert, -1, &st, nullptr);
                    const QVariantList v = l.line();
                    for (int c = 0; c < v.size(); ++c) {
                        const QVariant &x = v[c];
                        if (x.isNull())
                            sqlite3_bind_null(st, c + 1);
                        else if (x.typeId() == QMetaType::QString) {
                            const QByteArray t = x.toString().toUtf8();
                            sqlite3_bind_text(st, c + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                        } else if (x.typeId() == QMetaType::Double)
                            sqlite3_bind_double(st, c + 1, x.toDouble());
                        else
                            sqlite3_bind_int64(st, c + 1, x.toLongLong());
                    }
                    sqlite3_step(st);
                    sqlite3_finalize(st);
                }
                sqlite3_exec(db, "DELETE FROM Inventory WHERE rowid IN (SELECT rowid FROM Inventory ORDER BY random() LIMIT 2)",
                             nullptr, nullptr, nullptr);
                sqlite3_exec(db, "UPDATE Inventory SET RDFRate = RDFRate + 1.25, EntryDate = '2025-06-15' WHERE rowid = "
                                 "(SELECT max(rowid) FROM Inventory)",
                             nullptr, nullptr, nullptr);
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }
        }
        usleep(useconds_t(50000 + pauses() % 250000));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
        // A writer killed before its first save leaves nothing to check.
        Db db(QStringLiteral("stock-rule-after-kill"));
        db.open(file);
        EXPECT_EQ(drift(db, someDays(), 0), QStringList());
        db.close();
    }
    Db db(QStringLiteral("stock-rule-killed"));
    db.open(file);
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toLongLong(), 50);
    EXPECT_EQ(drift(db, someDays()), QStringList());
}

// A file of the release before has neither the sums nor their triggers: the
// upgrade makes them from its lines, as today's layout makes them, and they
// keep the next writes.
TEST_F(StockDayRuleTest, TheUpgradeMakesTheSumsOfAFileOfTheReleaseBefore)
{
    const QString file = makeBooks(QStringLiteral("Before"));
    Db db(QStringLiteral("stock-rule-before"));
    db.open(file);
    const QString objectsSql = QStringLiteral(
        "SELECT group_concat(name || ':' || coalesce(sql, ''), '|') FROM (SELECT name, sql FROM sqlite_master "
        "WHERE name LIKE '%Stock%Total%' OR name LIKE '%StockLine%' ORDER BY name)");
    const QString today = db.scalar(objectsSql).toString();
    ASSERT_TRUE(today.contains(QLatin1String("StockDayTotal")));
    db.execScript(QStringLiteral("DROP TRIGGER trStockLineInsert; DROP TRIGGER trStockLineDelete; "
                                 "DROP TRIGGER trStockLineUpdate; DROP VIEW StockLineMove; DROP VIEW StockLineSums; "
                                 "DROP TABLE StockBatchTotal; DROP TABLE StockMonthTotal; DROP TABLE StockDayTotal;"));
    Lines l(21);
    for (int i = 0; i < 250; ++i)
        write(db, l);
    // Without the sums the valuation reads the lines.
    const StockValuation before(db, QDate(2025, 9, 30), QStringLiteral("end"));
    UpgradeDatabase(db);
    EXPECT_EQ(db.scalar(objectsSql).toString(), today);
    EXPECT_EQ(drift(db, someDays()), QStringList());
    EXPECT_EQ(valuationDrift(db, someDays()), QStringList());
    const StockValuation after(db, QDate(2025, 9, 30), QStringLiteral("end"));
    for (qint64 id : before.batchIds())
        EXPECT_NEAR(after.figures(id).movesAll, before.figures(id).movesAll, 1e-6) << id;
    for (int i = 0; i < 150; ++i)
        write(db, l);
    EXPECT_EQ(drift(db, someDays()), QStringList());
    // A file that keeps today's sums is left as it is.
    const qint64 layout = db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
    UpgradeDatabase(db);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(), layout);
    // The backup's check takes a copy without them for books.
    EXPECT_TRUE(TablesTheUpgradeAdds().contains(QStringLiteral("StockBatchTotal")));
    for (const QString &table : StockTotalsTables())
        EXPECT_TRUE(TablesTheUpgradeAdds().contains(table)) << table.toStdString();
}

// Every row of the stock's sums that holds something, each value with its
// type, in the order of the keys.
QString heldStockSums(const Db &db)
{
    QString out;
    const QString figures = QStringLiteral("Moved <> 0 OR MovedMain <> 0 OR BoughtTaxable <> 0 OR BoughtQty <> 0 OR "
                                           "BoughtSubTotal <> 0 OR InTaxable <> 0 OR InQty <> 0 OR BuyValue <> 0 OR BuyQty <> 0");
    const QString values = QStringLiteral("quote(Moved), quote(MovedMain), quote(BoughtTaxable), quote(BoughtQty), "
                                          "quote(BoughtSubTotal), quote(InTaxable), quote(InQty), quote(BuyValue), quote(BuyQty)");
    for (const QString &sql :
         {QStringLiteral("SELECT quote(BatchID), quote(ItemId), quote(Lines), quote(Odd) FROM StockBatchTotal "
                         "WHERE Lines <> 0 OR Odd <> 0 ORDER BY BatchID, ItemId"),
          QStringLiteral("SELECT quote(BatchID), quote(ItemId), quote(Month), %1 FROM StockMonthTotal WHERE %2 "
                         "ORDER BY BatchID, ItemId, Month")
              .arg(values, figures),
          QStringLiteral("SELECT quote(Month), quote(BatchID), quote(ItemId), quote(Day), %1 FROM StockDayTotal WHERE %2 "
                         "ORDER BY Month, BatchID, ItemId, Day")
              .arg(values, figures)}) {
        QSqlQuery q = db.query(sql);
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i)
                out += q.value(i).toString() + QLatin1Char(i < n - 1 ? '|' : '\n');
        out += QStringLiteral("--\n");
    }
    return out;
}

// The upgrade sums a file's stock lines by groups, a share at a time, where
// the triggers sum them one by one: the sums are the same, value for value,
// for lines of every batch, kind, date and figure (those the sums can't take
// among them), and for books of more lines than a share, whose batch, item
// and date groups the shares cut through.
TEST_F(StockDayRuleTest, TheUpgradeSumsTheLinesByGroupsAsTheTriggersSumThemOneByOne)
{
    const QString kept = makeBooks(QStringLiteral("Kept"));
    const QString made = makeBooks(QStringLiteral("Made"));
    Db k(QStringLiteral("stock-grouped-kept")), m(QStringLiteral("stock-grouped-made"));
    k.open(kept);
    Lines l(5);
    for (int i = 0; i < 600; ++i)
        write(k, l);
    {
        DbTransaction t(k);
        for (int i = 0; i < 12000; ++i) {
            QVariantList line = l.line();
            line[9] = 2;  // the busy item
            k.execKept(QString::fromLatin1(kInsert), line);
        }
        t.commit();
    }
    m.open(made);
    m.execScript(QStringLiteral("DROP TRIGGER trStockLineInsert; DROP TRIGGER trStockLineDelete; DROP TRIGGER trStockLineUpdate; "
                                "DROP VIEW StockLineMove; DROP VIEW StockLineSums; DROP TABLE StockBatchTotal; "
                                "DROP TABLE StockMonthTotal; DROP TABLE StockDayTotal; DELETE FROM Inventory;"));
    m.exec(QStringLiteral("ATTACH DATABASE ? AS lines"), {kept});
    m.exec(QStringLiteral("INSERT INTO Inventory SELECT * FROM lines.Inventory ORDER BY rowid"));
    m.exec(QStringLiteral("DETACH DATABASE lines"));
    qint64 told = -1, of = -1;
    EnsureStockTotals(m, [&](const QString &, qint64 done, qint64 total) {
        EXPECT_GE(done, told);
        told = done;
        of = total;
    });
    const qint64 lines = m.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toLongLong();
    EXPECT_EQ(of, lines);
    EXPECT_EQ(told, lines);
    EXPECT_GT(k.scalar(QStringLiteral("SELECT sum(Odd) FROM StockBatchTotal")).toLongLong(), 0);
    EXPECT_EQ(heldStockSums(m), heldStockSums(k));
}

}  // namespace

namespace {

// A stock line moves the sums of its own month and day only: a line early in
// the year changes its month's row and its day's, not the later months' or
// days', and the sums still answer the stock at every date.
TEST_F(StockDayRuleTest, ALineMovesTheSumsOfItsOwnMonthAndDayOnly)
{
    const QString file = makeBooks(QStringLiteral("Own"));
    Db db(QStringLiteral("stock-own-day"));
    db.open(file);
    for (int month = 4; month <= 12; ++month)
        for (int day = 1; day <= 28; day += 3)
            db.exec(QString::fromLatin1(kInsert),
                    {1, QStringLiteral("Purchase"), 2.5, 100, 105, 2.5, 0, 0,
                     QStringLiteral("2025-%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0')), 1});
    const auto snapshot = [&](const char *table) {
        return db.scalar(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT Month || '|' || coalesce(%1, '') || '|' || Moved "
                                        "|| '|' || BoughtTaxable AS r FROM %2 ORDER BY 1)")
                             .arg(QLatin1String(QLatin1String(table) == QLatin1String("StockDayTotal") ? "Day" : "NULL"), QLatin1String(table)))
            .toString()
            .split(QLatin1Char(';'));
    };
    const QStringList months = snapshot("StockMonthTotal"), days = snapshot("StockDayTotal");
    db.exec(QString::fromLatin1(kInsert), {1, QStringLiteral("Sale"), -1, 50, 52.5, 0, 0, 0, QStringLiteral("2025-04-02"), 1});
    for (const auto &[table, before] : {std::pair{"StockMonthTotal", months}, std::pair{"StockDayTotal", days}}) {
        const QStringList after = snapshot(table);
        int changed = 0;
        for (const QString &row : after)
            changed += !before.contains(row);
        EXPECT_EQ(changed, 1) << table;
    }
    EXPECT_EQ(drift(db, someDays()), QStringList());
}

}  // namespace

namespace {

// The stock's section of today's layout, after a table of lines with the
// columns (and so the affinities) the section reads.
QString stockSection()
{
    const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
    const qsizetype from = schema.indexOf(QLatin1String("-- BEGIN stock totals"));
    const qsizetype to = schema.indexOf(QLatin1String("-- END stock totals"));
    EXPECT_GT(from, 0);
    EXPECT_GT(to, from);
    return QStringLiteral("CREATE TABLE Inventory (BatchID INTEGER, TransactionType TEXT COLLATE NOCASE, RDFRate REAL, "
                          "TaxableAmt REAL, SubTotal REAL, MarketFeesRate REAL, MarketFeesAmt REAL, SupplierID INTEGER, "
                          "EntryDate TEXT COLLATE NOCASE, ItemId INTEGER);\n") +
           schema.mid(from, to - from);
}

// The earlier texts the layout keeps of the stock's triggers: each name and
// its text as written.
QList<QPair<QString, QString>> earlierStockRules()
{
    QList<QPair<QString, QString>> out;
    for (const auto &rule : EarlierSumsTriggers())
        if (rule.first.startsWith(QLatin1String("trStock")))
            out.append(rule);
    return out;
}

// Every row of the stock's sums, each value with its type, in key order.
QStringList everyStockSum(const Db &db)
{
    QStringList out;
    for (const char *sql : {"SELECT 'b', quote(BatchID), quote(ItemId), quote(Lines), quote(Odd) FROM StockBatchTotal "
                            "ORDER BY BatchID, ItemId",
                            "SELECT 'm', quote(BatchID), quote(ItemId), quote(Month), quote(Moved), quote(MovedMain), "
                            "quote(BoughtTaxable), quote(BoughtQty), quote(BoughtSubTotal), quote(InTaxable), quote(InQty), "
                            "quote(BuyValue), quote(BuyQty) FROM StockMonthTotal ORDER BY BatchID, ItemId, Month",
                            "SELECT 'd', quote(Month), quote(BatchID), quote(ItemId), quote(Day), quote(Moved), "
                            "quote(MovedMain), quote(BoughtTaxable), quote(BoughtQty), quote(BoughtSubTotal), "
                            "quote(InTaxable), quote(InQty), quote(BuyValue), quote(BuyQty) FROM StockDayTotal "
                            "ORDER BY Month, BatchID, ItemId, Day"}) {
        QSqlQuery q = db.query(QString::fromLatin1(sql));
        const int n = q.record().count();
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < n; ++i)
                row << q.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Values of every awkward shape a line's columns may hold, and ordinary ones
// drawn at random.
struct AwkwardLines {
    explicit AwkwardLines(unsigned seed) : rng(seed) {}
    std::mt19937_64 rng;
    int pick(int n) { return int(rng() % unsigned(n)); }
    QVariant oneOf(const std::initializer_list<QVariant> &list) { return *(list.begin() + pick(int(list.size()))); }
    static QVariant blob(const char *bytes) { return QByteArray(bytes); }

    QVariant date()
    {
        static const QVariant odd[] = {
            QVariant(), 20250506, 2025.5, 2025, -2025, 0, QStringLiteral("2025-05-06"), QStringLiteral("2025-05-06 10:30:00"),
            QStringLiteral("2025-05-06T23:59"), QStringLiteral("2025-00-10"), QStringLiteral("2025-13-01"),
            QStringLiteral("2025-12-31"), QStringLiteral("2025-01-01"), QStringLiteral("2025-05-00"),
            QStringLiteral("2025-05-32"), QStringLiteral("2025-05-39"), QStringLiteral("2025-05-40"),
            QStringLiteral("2025-05-99"), QStringLiteral("2025-5-6"), QStringLiteral("2025-05"), QStringLiteral("2025-1"),
            QStringLiteral("2025-"), QStringLiteral("2025"), QStringLiteral("2025-12"), QStringLiteral("2025-13"),
            QStringLiteral("2025-12-"), QStringLiteral("2025-00"), QStringLiteral("0999-05-06"), QStringLiteral("999-05-06"),
            QStringLiteral("10000-01-01"), QStringLiteral(" 2025-05-06"), QStringLiteral("+2025-05-06"),
            QStringLiteral("2025/05/06"), QStringLiteral("06/05/2025"), QStringLiteral("2025-05-06x"),
            QStringLiteral("2025-05-0"), QStringLiteral("2025-05-3"), QStringLiteral("2025-05-4"), QStringLiteral("2025-05-3x"),
            QStringLiteral("2025-05-"), QStringLiteral("2025-0"), QStringLiteral("2025-1x"), QStringLiteral("2025-05-06\n"),
            QStringLiteral("9999-12-31"), QStringLiteral("1000-01-01"), QStringLiteral(""), QStringLiteral("abc"),
            QStringLiteral("2025-05-06   "), QStringLiteral("2025-O5-06"), QStringLiteral("2025-05-3\xC3\xA9"),
            QStringLiteral("2025-12-31 23:59:59.999"), QStringLiteral("2025-\xE0\xA5\xA6" "5-06"), blob("2025-05-06"),
            blob(""), QStringLiteral("2025-10-1"), QStringLiteral("2025-09-39"), QStringLiteral("2025-10-00")};
        if (pick(3) == 0)
            return odd[pick(int(std::size(odd)))];
        // An ordinary day, now and then with a time.
        const QDate d = QDate(2024, 1, 1).addDays(pick(900));
        return d.toString(Qt::ISODate) + (pick(6) ? QString() : QStringLiteral(" 12:00:00"));
    }
    QVariant kind()
    {
        static const QVariant kinds[] = {QVariant(), QStringLiteral("Purchase"), QStringLiteral("PURCHASE"),
                                         QStringLiteral("purchase"), QStringLiteral("Sale"), QStringLiteral("Sale Return"),
                                         QStringLiteral("SALE RETURN"), QStringLiteral("Credit Note"), QStringLiteral("credit note"),
                                         QStringLiteral("Purchase Challan"), QStringLiteral("purchase challan"),
                                         QStringLiteral("Purchase Return"), QStringLiteral("Debit Note"),
                                         QStringLiteral("DEBIT NOTE"), QStringLiteral("Order"), QStringLiteral("Stock Transfer"),
                                         QStringLiteral(""), QStringLiteral("Purchase "), QStringLiteral(" Purchase"),
                                         QStringLiteral("Purchas"), 5, blob("Purchase")};
        return kinds[pick(int(std::size(kinds)))];
    }
    QVariant supplier()
    {
        static const QVariant s[] = {QVariant(), 0, QStringLiteral(""), 1, QStringLiteral("0"), 0.0, QStringLiteral("abc"), 7,
                                     QStringLiteral(" "), blob("")};
        return s[pick(int(std::size(s)))];
    }
    QVariant figure()
    {
        static const QVariant odd[] = {QVariant(), 0, 1, -1, 3, 0.5, -0.5, 0.00005, -0.00005, 0.00015, -0.00025, 1.23456,
                                       1e-7, -1e-7, 0.0001, 12.3456, 99999999.9999, -99999999.9999, 1e8, -1e8, 99999999.99995,
                                       1e15, -1e15, 1e300, -1e300, 2e9, 1.0 / 3.0, 0.00004999, 0.99995, 2.00005, -2.00005,
                                       QStringLiteral("n/a"), QStringLiteral("5"), QStringLiteral(""), blob("\x01"),
                                       qint64(9223372036854775807LL), qint64(-9223372036854775807LL - 1), qint64(99999999),
                                       qint64(100000000), 1e-300, 4.9999999e-5, 0.000150000001};
        if (pick(4) == 0)
            return odd[pick(int(std::size(odd)))];
        switch (pick(3)) {
        case 0:
            return (pick(2000001) - 1000000) / 100.0;  // paise
        case 1:
            return (pick(200001) - 100000) / 1000.0;  // thousandths
        default:
            return (pick(20001) - 10000) / 10000.0;  // ten-thousandths
        }
    }
    QVariant batch() { return oneOf({QVariant(), 0, QStringLiteral(""), 1, 2, 3, QStringLiteral("x"), 2.5}); }
    QVariant item() { return oneOf({QVariant(), QStringLiteral(""), 1, 2, 3, QStringLiteral("A")}); }
    // The line's columns in the order of kInsert.
    QVariantList line()
    {
        return {batch(), kind(), figure(), figure(), figure(), figure(), figure(), supplier(), date(), item()};
    }
};

// The same writes, in the same order, on a file of memory with today's rule
// and on one with each earlier text of it: inserts, changes and deletes of
// lines of every awkward shape (dates of every type, months 00 and 13, days
// 00 to 99, blobs, kinds in odd cases and unknown, suppliers NULL, 0, '' and
// others, figures huge, negative, past four places, text) and lines handed
// to the rule as they are, not as the table's affinities store them. The
// sums are the same, row for row and value for value.
TEST_F(StockDayRuleTest, TheRuleGivesTheFiguresOfEachEarlierTextOfIt)
{
    const QList<QPair<QString, QString>> rules = earlierStockRules();
    ASSERT_FALSE(rules.isEmpty()) << "the layout keeps no earlier text of a stock trigger";
    const QString section = stockSection();
    int n = 0;
    for (const auto &[name, text] : rules) {
        SCOPED_TRACE(name.toStdString());
        Db today(QStringLiteral("stock-rule-today-%1").arg(++n)), earlier(QStringLiteral("stock-rule-earlier-%1").arg(n));
        for (Db *db : {&today, &earlier}) {
            db->open(QStringLiteral(":memory:"), true);
            db->execScript(section);
        }
        const auto sqlOf = [&](const Db &db) {
            return db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}).toString();
        };
        earlier.exec(QStringLiteral("DROP TRIGGER [%1]").arg(name));
        earlier.exec(text);
        ASSERT_NE(sqlOf(earlier), sqlOf(today)) << "an entry the same as today's text";

        AwkwardLines l(1234 + n);
        const QString insert = QString::fromLatin1(kInsert);
        const QString handed = QStringLiteral("INSERT INTO StockLineMove VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        static const char *const columns[] = {"BatchID", "TransactionType", "RDFRate", "TaxableAmt", "SubTotal",
                                              "MarketFeesRate", "MarketFeesAmt", "SupplierID", "EntryDate", "ItemId"};
        qint64 rows = 0;
        for (int step = 0; step < 6000; ++step) {
            const int k = l.pick(10);
            QString sql;
            QVariantList params;
            if (k < 5 || rows < 20) {
                sql = insert;
                params = l.line();
                ++rows;
            } else if (k < 7) {
                const QVariantList v = l.line();
                const int c = l.pick(10);
                sql = QStringLiteral("UPDATE Inventory SET %1 = ? WHERE rowid = ?").arg(QLatin1String(columns[c]));
                params = {v[c], 1 + l.pick(int(rows))};
            } else if (k < 8) {
                sql = QStringLiteral("DELETE FROM Inventory WHERE rowid = ?");
                params = {1 + l.pick(int(rows))};
            } else {
                // As the rule is handed a line, with its date of any type.
                const QVariantList v = l.line();
                sql = handed;
                params = {l.pick(2) ? 1 : -1, v[0], v[9], v[8], v[1], v[7], v[2], v[3], v[4], v[5], v[6]};
                if (l.pick(3) == 0)
                    params[3] = l.oneOf({20250506, 2025.5, 202505.06, -1, 0, 1e20});
            }
            for (Db *db : {&today, &earlier})
                db->execKept(sql, params);
        }
        const QStringList a = everyStockSum(today), b = everyStockSum(earlier);
        EXPECT_GT(a.size(), 2000);
        EXPECT_EQ(a.size(), b.size());
        QStringList differ;
        for (qsizetype i = 0; i < std::min(a.size(), b.size()) && differ.size() < 10; ++i)
            if (a.at(i) != b.at(i))
                differ << QStringLiteral("today %1, earlier %2").arg(a.at(i), b.at(i));
        EXPECT_EQ(differ, QStringList());
        // The lines were of every kind of outcome: taken by the sums, and not.
        EXPECT_GT(today.scalar(QStringLiteral("SELECT sum(Odd) FROM StockBatchTotal")).toLongLong(), 100);
        EXPECT_GT(today.scalar(QStringLiteral("SELECT count(*) FROM StockDayTotal WHERE Day IN (0, 32, 39)")).toLongLong(), 0);
        EXPECT_GT(today.scalar(QStringLiteral("SELECT count(*) FROM StockMonthTotal WHERE BoughtQty <> 0")).toLongLong(), 0);
    }
}

}  // namespace

namespace {

// A file whose stock rule is an earlier text of today's opens with today's
// rule and keeps the sums the earlier one made (a row set wrong on purpose
// stays wrong, where sums made anew would mend it), and today's rule then
// keeps them exact under every write.
TEST_F(StockDayRuleTest, AFileOfAnEarlierRuleOpensWithTodaysAndKeepsItsSums)
{
    const QList<QPair<QString, QString>> rules = earlierStockRules();
    ASSERT_FALSE(rules.isEmpty());
    int n = 0;
    for (const auto &[name, text] : rules) {
        SCOPED_TRACE(name.toStdString());
        const QString file = makeBooks(QStringLiteral("Earlier %1").arg(++n));
        Db db(QStringLiteral("stock-earlier-open-%1").arg(n));
        db.open(file);
        const auto sqlOf = [&] {
            return db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}).toString();
        };
        const QString today = sqlOf();
        db.exec(QStringLiteral("DROP TRIGGER [%1]").arg(name));
        db.exec(text);
        Lines l(40 + n);
        for (int i = 0; i < 300; ++i)
            write(db, l);
        EXPECT_EQ(drift(db, someDays()), QStringList());
        db.exec(QStringLiteral("INSERT INTO StockMonthTotal (BatchID, ItemId, Month, Moved, MovedMain, BoughtTaxable, BoughtQty, "
                               "BoughtSubTotal, InTaxable, InQty, BuyValue, BuyQty) VALUES (77, 77, 202507, 1, 1, 1, 1, 1, 1, 1, 1, 1)"));
        const QStringList held = everyStockSum(db);
        const qint64 layout = db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();

        UpgradeDatabase(db);
        EXPECT_EQ(sqlOf(), today);
        EXPECT_EQ(everyStockSum(db), held);
        EXPECT_GT(db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(), layout);
        db.exec(QStringLiteral("DELETE FROM StockMonthTotal WHERE BatchID = 77"));
        for (int i = 0; i < 300; ++i)
            write(db, l);
        EXPECT_EQ(drift(db, someDays()), QStringList());
        EXPECT_EQ(valuationDrift(db, someDays()), QStringList());
    }
}

}  // namespace
