// The books' log of the vouchers whose lines were written (LedgerChange),
// which a list read beside another counter asks what moved: a line written
// adds its voucher and costs the write no statement journal; the log keeps
// its last 65,536 entries and at most 1,023 more; its key never goes back,
// whatever is taken out of it, beside two counters saving, one of them
// killed mid-save again and again.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <csignal>
#include <iostream>
#include <memory>
#include <random>
#include <sys/types.h>
#include <unistd.h>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "support/StatementLog.h"
#include "support/TestEnv.h"

namespace ledger_change_log_test {

constexpr qint64 kKept = 65536;  // the entries the log keeps at least
constexpr qint64 kAtMost = kKept + 1023;

// The lines of a voucher, as a save writes them: a credit and its debits.
void writeVoucher(const Db &db, qint64 voucher, int lines)
{
    for (int i = 0; i < lines; ++i) {
        const bool debit = i > 0;
        const double amount = debit ? 10.25 : 10.25 * (lines - 1);
        db.execKept(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, Amount, DC, Amount1, "
                                   "ON5, TranType, OM6) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 'Journal', 'Being goods sold')"),
                    {voucher, QStringLiteral("2025-%1-%2").arg(4 + voucher % 9, 2, 10, QLatin1Char('0')).arg(1 + voucher % 28, 2, 10, QLatin1Char('0')),
                     qint64(1 + i % 6), QStringLiteral("Party %1").arg(i % 6), amount,
                     debit ? QStringLiteral("D") : QStringLiteral("C"), debit ? amount : -amount});
    }
}

// Entries as a log that has been written to a while holds them: past its cap.
void fillLog(const Db &db, qint64 entries)
{
    DbTransaction tx(db);
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO LedgerChange (VoucherID) SELECT 900000 + i FROM n"),
            {entries});
    tx.commit();
}

// The engine's temporary files this process holds open (a statement
// journal spilled out of memory among them), by the names they had.
QStringList openTemporaryFiles()
{
    QStringList out;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (QFileInfo(target).fileName().startsWith(QLatin1String("etilqs_")))
            out << target;
    }
    return out;
}

struct LogState {
    qint64 count = 0, oldest = 0, newest = 0, sequence = 0;
};

LogState logState(const Db &db)
{
    LogState s;
    QSqlQuery q = db.query(QStringLiteral("SELECT count(*), coalesce(min(Seq), 0), coalesce(max(Seq), 0) FROM LedgerChange"));
    if (q.next()) {
        s.count = q.value(0).toLongLong();
        s.oldest = q.value(1).toLongLong();
        s.newest = q.value(2).toLongLong();
    }
    // The highest key the engine has given (none kept: -1).
    s.sequence = db.tableExists(QStringLiteral("sqlite_sequence"))
                     ? db.scalar(QStringLiteral("SELECT coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'LedgerChange'), -1)"))
                           .toLongLong()
                     : -1;
    return s;
}

class LedgerChangeLog : public CompanyTest {};

// Each write of lines, with the log past its cap: its voucher logged for
// each line, no statement journal kept while the lines go in (a spilled one
// is a temporary file held open to the transaction's end; a statement that
// deletes in the triggers of every line made each insert keep one), and the
// log's last 65,536 entries all there, with no more than 1,023 besides.
TEST_F(LedgerChangeLog, ALineWrittenAddsItsVoucherAndKeepsNoStatementJournal)
{
    fillLog(gCompanyDb, 70000);
    // The trim, run by an entry of every 1,024, seeks the bottom of the key.
    const QString trim = gCompanyDb.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'trLedgerChangeTrim'")).toString();
    ASSERT_TRUE(trim.contains(QLatin1String("DELETE FROM LedgerChange WHERE Seq <= NEW.Seq - 65536")));
    EXPECT_EQ(QueryPlan(gCompanyDb, QStringLiteral("DELETE FROM LedgerChange WHERE Seq <= ?1 - 65536")).join(QLatin1Char('|')),
              QStringLiteral("SEARCH LedgerChange USING INTEGER PRIMARY KEY (rowid<?)"));
    qint64 voucher = 1;
    const struct {
        const char *name;
        int lines;
        bool changed;  // the lines written before given another narration
    } cases[] = {{"a voucher's 30 lines", 30, false},
                 {"an import's 5,000 lines", 5000, false},
                 {"2,000 lines changed in place", 2000, true},
                 {"a voucher again, past another trim", 30, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LogState before = logState(gCompanyDb);
        const qint64 firstRow = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(max(rowid), 0) + 1 FROM Ledger")).toLongLong();
        {
            DbTransaction tx(gCompanyDb);
            if (c.changed)
                gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET OM6 = OM6 || '.' WHERE rowid IN (SELECT rowid FROM Ledger "
                                               "ORDER BY rowid DESC LIMIT ?)"),
                                {c.lines});
            else
                for (int written = 0; written < c.lines; written += 30)
                    writeVoucher(gCompanyDb, voucher++, std::min(30, c.lines - written));
            EXPECT_EQ(openTemporaryFiles(), QStringList());
            tx.commit();
        }
        const LogState after = logState(gCompanyDb);
        EXPECT_EQ(after.newest, before.newest + c.lines);
        EXPECT_GE(after.count, kKept);
        EXPECT_LE(after.count, kAtMost);
        EXPECT_EQ(after.newest - after.oldest + 1, after.count) << "the last entries, every one";
        // The newest entries are the vouchers of the lines written, in order.
        const QString logged = gCompanyDb
                                   .scalar(QStringLiteral("SELECT group_concat(VoucherID) FROM (SELECT VoucherID FROM "
                                                          "LedgerChange WHERE Seq > ? ORDER BY Seq)"),
                                           {before.newest})
                                   .toString();
        const QString lines =
            gCompanyDb
                .scalar(c.changed ? QStringLiteral("SELECT group_concat(VoucherID) FROM (SELECT VoucherID FROM Ledger "
                                                   "ORDER BY rowid DESC LIMIT ?)")
                                  : QStringLiteral("SELECT group_concat(VoucherID) FROM (SELECT VoucherID FROM Ledger "
                                                   "WHERE rowid >= ? ORDER BY rowid)"),
                        {c.changed ? QVariant(c.lines) : QVariant(firstRow)})
                .toString();
        if (c.changed)
            EXPECT_EQ(QStringList(logged.split(QLatin1Char(','))).size(), c.lines);
        else
            EXPECT_EQ(logged, lines);
    }
}

// Whatever is taken out of the log, the next entry's key is above every key
// it gave before: a list that saw a key trusts the entries after it.
TEST_F(LedgerChangeLog, TheKeyNeverGoesBack)
{
    const struct {
        const char *name;
        const char *sql;
    } cases[] = {
        {"the log emptied", "DELETE FROM LedgerChange"},
        {"its newest entries taken out", "DELETE FROM LedgerChange WHERE Seq > (SELECT max(Seq) - 10 FROM LedgerChange)"},
        {"emptied and the file compacted", "DELETE FROM LedgerChange; VACUUM"},
    };
    qint64 voucher = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            DbTransaction tx(gCompanyDb);
            writeVoucher(gCompanyDb, voucher++, 30);
            tx.commit();
        }
        const qint64 top = logState(gCompanyDb).newest;
        ASSERT_GT(top, 0);
        gCompanyDb.execScript(QString::fromLatin1(c.sql));
        const qint64 next = voucher++;
        DbTransaction tx(gCompanyDb);
        writeVoucher(gCompanyDb, next, 3);
        tx.commit();
        // Its lines' entries come right after the highest key given.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT min(Seq), max(Seq) FROM LedgerChange WHERE VoucherID = ?"), {next});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toLongLong(), top + 1);
        EXPECT_EQ(q.value(1).toLongLong(), top + 3);
    }
}

// A counter writing vouchers of 30 lines, one a transaction, as fast as it
// can until it is killed or told to stop; its vouchers numbered from the
// number given, apart from the other counter's.
const char *const kFileVar = "GARNAVO_LEDGER_LOG_FILE";
const char *const kFromVar = "GARNAVO_LEDGER_LOG_FROM";
const char *const kStopVar = "GARNAVO_LEDGER_LOG_STOP";

TEST(LedgerChangeLogChild, SavesUntilKilled)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the log's test of two counters only";
    Db db(QStringLiteral("ledger-log-saver"));
    db.open(file);
    qint64 voucher = qEnvironmentVariable(kFromVar).toLongLong();
    const QString stop = qEnvironmentVariable(kStopVar);
    for (int saves = 0; !QFileInfo::exists(stop); ++saves) {
        try {
            DbTransaction tx(db);
            writeVoucher(db, voucher, 30);
            tx.commit();
            ++voucher;
        } catch (const DbError &e) {
            if (!e.busy())
                throw;
        }
        if (saves == 0)
            std::cout << "saving" << std::endl;
    }
}

class Saver {
public:
    Saver(const QString &file, qint64 from, const QString &stop)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFileVar), file);
        env.insert(QString::fromLatin1(kFromVar), QString::number(from));
        env.insert(QString::fromLatin1(kStopVar), stop);
        m_child.setProcessEnvironment(env);
        m_child.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=LedgerChangeLogChild.SavesUntilKilled"), QStringLiteral("--gtest_color=no")});
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("saving") && waited.elapsed() < 30000 && m_child.state() != QProcess::NotRunning) {
            m_child.waitForReadyRead(100);
            said += m_child.readAllStandardOutput();
        }
        m_began = said.contains("saving");
    }
    ~Saver()
    {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished(10000);
        }
    }
    bool began() const { return m_began; }
    void kill()
    {
        ::kill(pid_t(m_child.processId()), SIGKILL);
        m_child.waitForFinished(10000);
    }
    // Waits for it to see the stop file; its status.
    bool stopped()
    {
        return m_child.waitForFinished(30000) && m_child.exitStatus() == QProcess::NormalExit && m_child.exitCode() == 0;
    }

private:
    QProcess m_child;
    bool m_began = false;
};

// Two counters save vouchers of 30 lines back to back; one is killed mid-save
// at random moments and started again; an outside tool empties the log
// midway. The log holds every entry after its oldest (a killed save's
// entries went with its lines), its last 65,536 and no more than 1,023
// besides, each the voucher of a line; every key after the emptying is above
// every key before it; and the books are whole.
TEST_F(LedgerChangeLog, TwoCountersOneKilledMidSaveAndTheLogEmptiedKeepItsKeyGoingUp)
{
    const QString file = gCompanyDb.path();
    fillLog(gCompanyDb, 70000);
    QTemporaryDir dir;
    const QString stop = dir.filePath(QStringLiteral("stop"));
    Db look(QStringLiteral("ledger-log-look"));
    look.open(file);
    std::mt19937 random(5);
    qint64 from = 1;
    auto steady = std::make_unique<Saver>(file, 2000000000, stop);
    ASSERT_TRUE(steady->began());
    qint64 lastTop = 0, emptiedAt = -1, rowsBefore = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        auto killed = std::make_unique<Saver>(file, from, stop);
        from += 10000000;
        ASSERT_TRUE(killed->began());
        QThread::msleep(40 + random() % 200);
        killed->kill();
        const LogState s = logState(look);
        EXPECT_GE(s.newest, lastTop) << "the key went back";
        EXPECT_EQ(s.newest - s.oldest + 1, s.count) << "an entry missing";
        EXPECT_EQ(s.sequence, s.newest);
        EXPECT_LE(s.count, kAtMost);
        if (emptiedAt < 0)
            EXPECT_GE(s.count, kKept);
        EXPECT_EQ(look.scalar(QStringLiteral("SELECT count(*) FROM LedgerChange c WHERE NOT EXISTS (SELECT 1 FROM Ledger l "
                                             "WHERE l.VoucherID = c.VoucherID) AND c.VoucherID < 900000")).toLongLong(),
                  0)
            << "an entry of lines not in the books";
        lastTop = s.newest;
        if (round == 3) {
            // As a shop's tool would: the highest key given, then the log emptied.
            DbTransaction tx(look);
            emptiedAt = logState(look).newest;
            rowsBefore = look.scalar(QStringLiteral("SELECT max(rowid) FROM Ledger")).toLongLong();
            look.exec(QStringLiteral("DELETE FROM LedgerChange"));
            tx.commit();
        }
    }
    QFile(stop).open(QIODevice::WriteOnly);
    EXPECT_TRUE(steady->stopped());
    EXPECT_EQ(look.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const LogState s = logState(look);
    EXPECT_GT(s.oldest, emptiedAt) << "a key given again after the log was emptied";
    EXPECT_EQ(s.sequence, s.newest);
    // Every line written since the emptying, each in the log once, in order.
    const qint64 since = look.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE rowid > ?"), {rowsBefore}).toLongLong();
    EXPECT_GT(since, 0);
    if (since < kKept)
        EXPECT_EQ(s.count, since);
    EXPECT_EQ(s.newest - s.oldest + 1, s.count);
    // Each voucher whole: its 30 lines, or none of a save killed.
    EXPECT_EQ(look.scalar(QStringLiteral("SELECT count(*) FROM (SELECT VoucherID FROM Ledger GROUP BY VoucherID "
                                         "HAVING count(*) <> 30)")).toLongLong(),
              0);
}

}  // namespace ledger_change_log_test
