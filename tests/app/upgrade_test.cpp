#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include <QtCore/QSet>

#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"

namespace {

using UpgradeDatabaseTest = CompanyTest;

// A company file of an older release: Login still has LoginTime, Warning
// exists, and the catalogue and package files lack the newer parts.
TEST_F(UpgradeDatabaseTest, BringsAnOldCompanyUpToDateKeepingLoginTimes)
{
    gCompanyDb.exec("DROP TABLE Login");
    gCompanyDb.exec("CREATE TABLE Login (LoginNo INTEGER PRIMARY KEY, UserID INTEGER, LoginTime TEXT, LogOut TEXT)");
    gCompanyDb.exec("INSERT INTO Login (LoginNo, UserID, LoginTime) VALUES (1, 2, '2024-05-01 10:00:00')");
    gCompanyDb.exec("CREATE TABLE IF NOT EXISTS Warning (x TEXT)");
    gPackageDb.exec("DROP TABLE IF EXISTS VideosLink");
    gPackageDb.exec("DROP TABLE IF EXISTS MainVideos");
    if (gCatalogDb.columnExists("Printing", "P1"))
        gCatalogDb.exec("ALTER TABLE Printing DROP COLUMN P1");
    if (gPackageDb.columnExists("Develop", "VideoLink"))
        gPackageDb.exec("ALTER TABLE Develop DROP COLUMN VideoLink");

    UpgradeDatabase(gCompanyDb);

    EXPECT_FALSE(gCompanyDb.tableExists("Warning"));
    EXPECT_TRUE(gCompanyDb.columnExists("Login", "LoginDateTime"));
    EXPECT_FALSE(gCompanyDb.columnExists("Login", "LoginTime"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT LoginDateTime FROM Login WHERE LoginNo = 1").toString(),
              QStringLiteral("2024-05-01 10:00:00"));
    EXPECT_TRUE(gCatalogDb.columnExists("Printing", "P1"));
    EXPECT_TRUE(gPackageDb.columnExists("Develop", "VideoLink"));
    for (const char *t : {"VideosLink", "MainVideos"}) {
        ASSERT_TRUE(gPackageDb.tableExists(t)) << t;
        for (const char *c : {"id", "SerialNo", "Title", "VideoLink", "Description", "ReleaseDate"})
            EXPECT_TRUE(gPackageDb.columnExists(t, c)) << t << "." << c;
    }
    EXPECT_TRUE(gPackageDb.columnExists("MainVideos", "ON1"));
    EXPECT_FALSE(gPackageDb.columnExists("VideosLink", "ON1"));
}

// Every company opening runs it again: nothing changes, nothing is lost,
// nothing is reported; unset handles are skipped.
TEST_F(UpgradeDatabaseTest, RunsAgainHarmlesslyAndSkipsUnsetHandles)
{
    gCompanyDb.exec("INSERT INTO Login (LoginNo, UserID, LoginDateTime) VALUES (7, 2, '2025-06-01 09:00:00')");
    gPackageDb.exec("INSERT INTO VideosLink (SerialNo, Title) VALUES (1, 'Kept')");
    UpgradeDatabase(gCompanyDb);
    UpgradeDatabase(gCompanyDb);
    EXPECT_EQ(gCompanyDb.scalar("SELECT LoginDateTime FROM Login WHERE LoginNo = 7").toString(),
              QStringLiteral("2025-06-01 09:00:00"));
    EXPECT_EQ(gPackageDb.scalar("SELECT Title FROM VideosLink").toString(), QStringLiteral("Kept"));

    gPackageDb.close();
    gCatalogDb.close();
    EXPECT_NO_THROW(UpgradeDatabase(gCompanyDb));
    Db closed(QStringLiteral("never-opened"));
    EXPECT_NO_THROW(UpgradeDatabase(closed));
}

// The company file of every earlier release, as its layout's script made
// it: the upgrade brings it to today's layout, every table it adds is one
// the list of added tables names (so a backup's check asks no copy for it),
// every other table is in the oldest file too, and the ledger's sums agree
// with the lines, the lines summed a share at a time with each share told.
TEST_F(UpgradeDatabaseTest, EveryEarlierReleasesFileIsBroughtUpToDate)
{
    const QStringList today = CompanyLayoutTables();
    const QSet<QString> added(TablesTheUpgradeAdds().cbegin(), TablesTheUpgradeAdds().cend());
    for (const QString &t : added)
        EXPECT_TRUE(today.contains(t)) << t.toStdString() << " is named as added but is not in the layout";
    const QList<OldLayout> layouts = OldCompanyLayouts();
    ASSERT_GE(layouts.size(), 5);
    for (const OldLayout &layout : layouts) {
        SCOPED_TRACE(layout.name.toStdString());
        // The oldest has few lines; one has accounts of more lines than a share.
        const int lines = layout.name.endsWith(QLatin1String("ee8b10e")) ? 11000 : 40;
        const QString file = home() + QStringLiteral("/%1.mdb").arg(layout.name);
        MakeOldCompanyFile(layout, file, QStringLiteral("Old Tailors"), QString(), lines);
        Db db(QStringLiteral("upgrade-test-old"));
        db.open(file);
        const QStringList before = TablesOf(db);
        for (const QString &t : today)
            if (!added.contains(t))
                EXPECT_TRUE(before.contains(t)) << t.toStdString() << " is not in this release's file: the upgrade adds it, "
                                                                      "and the list of added tables must name it";
        struct Told {
            QString step;
            qint64 done, total;
        };
        QList<Told> told;
        UpgradeDatabase(db, [&](const QString &step, qint64 done, qint64 total) { told.append({step, done, total}); });
        const QStringList after = TablesOf(db);
        EXPECT_EQ(after, today);
        for (const QString &t : after)
            if (!before.contains(t))
                EXPECT_TRUE(added.contains(t)) << "the upgrade adds " << t.toStdString()
                                               << ", which the list of added tables does not name";
        const QStringList wrong = LedgerSumsMismatches(db);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(db.scalar("SELECT sum(Lines) FROM LedgerMonthTotal").toLongLong(), 6 * lines);

        // What was told: the layout's statements, then the sums from none
        // to all of the lines, never going back, then the items' batches.
        QList<Told> sums;
        for (const Told &t : told)
            if (t.step == QLatin1String("Summing the ledger's lines"))
                sums << t;
        ASSERT_GE(sums.size(), 2);
        EXPECT_EQ(sums.first().done, 0);
        EXPECT_EQ(sums.last().done, 6 * lines);
        for (qsizetype i = 1; i < sums.size(); ++i) {
            EXPECT_EQ(sums[i].total, 6 * lines);
            EXPECT_GE(sums[i].done, sums[i - 1].done);
        }
        // The lines are summed in shares of ten thousand, each told.
        if (lines > 10000)
            EXPECT_GE(sums.size(), 1 + (6 * lines + 9999) / 10000) << "the lines in shares of ten thousand";
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.first().step, QStringLiteral("Bringing the layout up to date"));
        EXPECT_EQ(told.last().step, QStringLiteral("Giving every item a batch"));

        // Opened again, it is up to date: the sums are not made again.
        told.clear();
        UpgradeDatabase(db, [&](const QString &step, qint64 done, qint64 total) { told.append({step, done, total}); });
        EXPECT_TRUE(std::none_of(told.begin(), told.end(), [](const Told &t) { return t.step.startsWith(QLatin1String("Summing")); }));
        // The log of written vouchers, which a list read beside a saver
        // asks what moved, keeps a line written from now on.
        db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, Amount, DC) VALUES (987654, "
                               "'2025-04-01', 1, 10, 'D')"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT VoucherID FROM LedgerChange ORDER BY Seq DESC LIMIT 1")).toLongLong(), 987654);
        db.close();
    }
}

// The books' log of written vouchers in yesterday's files: the release
// before's (its key without AUTOINCREMENT, its oldest entry let go by the
// triggers of every line, past its cap) and the older ones' (no log) are
// brought to today's form, the release before's entries kept under their
// keys; the release before's own look at its log (its three names) still
// finds it whole, so its opening leaves it as it is. From then on a line's
// key comes after every key given, however the log was emptied, and
// another opening changes nothing.
TEST_F(UpgradeDatabaseTest, EveryEarlierReleasesLogIsBroughtToTodaysFormKeepingItsEntries)
{
    const auto logLayout = [](const Db &db) {
        QStringList out;
        QSqlQuery q = db.query(QStringLiteral("SELECT type || ' ' || name || ': ' || sql FROM sqlite_master WHERE "
                                              "name LIKE '%LedgerChange%' ORDER BY name"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    Db fresh(QStringLiteral("upgrade-test-fresh-log"));
    fresh.open(QStringLiteral(":memory:"), true);
    fresh.execScript(ProgramFolder::SchemaScript(QStringLiteral("company")));
    const QStringList todays = logLayout(fresh);
    ASSERT_EQ(todays.size(), 4);

    QList<OldLayout> layouts{ReleaseLayout(QStringLiteral("173ba94d"))};
    for (const OldLayout &old : OldCompanyLayouts())
        layouts << old;
    for (const OldLayout &layout : layouts) {
        SCOPED_TRACE(layout.name.toStdString());
        ASSERT_FALSE(layout.script.isEmpty());
        const QString file = home() + QStringLiteral("/log-%1.mdb").arg(layout.name);
        MakeOldCompanyFile(layout, file, QStringLiteral("Old Tailors"), QString());
        Db db(QStringLiteral("upgrade-test-log"));
        db.open(file);
        const bool kept = db.tableExists(QStringLiteral("LedgerChange"));
        const QString entries = QStringLiteral("SELECT count(*) || ' ' || coalesce(min(Seq), 0) || ' ' || "
                                               "coalesce(max(Seq), 0) || ' ' || coalesce(sum(Seq * (VoucherID % 997)), 0) "
                                               "FROM LedgerChange");
        QString before;
        if (kept) {
            // Past its cap, its last line written by its own triggers.
            db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
                                   "INSERT INTO LedgerChange (VoucherID) SELECT 500000 + i FROM n"));
            db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, Amount, DC) VALUES (4321, "
                                   "'2025-05-01', 1, 10, 'D')"));
            before = db.scalar(entries).toString();
            EXPECT_TRUE(before.startsWith(QLatin1String("65536 "))) << before.toStdString();
        }
        UpgradeDatabase(db);
        EXPECT_EQ(logLayout(db), todays);
        if (kept)
            EXPECT_EQ(db.scalar(entries).toString(), before) << "the entries and their keys";
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('LedgerChange', "
                                           "'trLedgerChangeInsert', 'trLedgerChangeUpdate')"))
                      .toInt(),
                  3);
        const qint64 layoutVersion = db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
        UpgradeDatabase(db);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(), layoutVersion);

        const auto lineKey = [&db](qint64 voucher) {
            db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, Amount, DC) VALUES (?, "
                                   "'2025-05-02', 1, 10, 'D')"),
                    {voucher});
            return db.scalar(QStringLiteral("SELECT max(Seq) FROM LedgerChange WHERE VoucherID = ?"), {voucher}).toLongLong();
        };
        const qint64 top = db.scalar(QStringLiteral("SELECT coalesce(max(Seq), 0) FROM LedgerChange")).toLongLong();
        const qint64 first = lineKey(987654);
        EXPECT_EQ(first, top + 1);
        db.exec(QStringLiteral("DELETE FROM LedgerChange"));
        EXPECT_EQ(lineKey(987655), first + 1) << "the key went back";
        db.close();
    }
}

}  // namespace
