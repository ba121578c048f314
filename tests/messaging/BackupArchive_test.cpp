// The backup archive: names that never fall on one another, the default and
// configured folders, a consistent copy of the open company file that reads
// back with a voucher committed just before, a failure at each step leaving
// nothing behind and no stamp, and the folder made with its parents.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <archive.h>
#include <ctime>
#include <iostream>
#include <archive_entry.h>
#include <sqlite3.h>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "messaging/BackupArchive.h"
#include "support/TestEnv.h"

namespace backup_archive_test {

class BackupArchiveTest : public CompanyTest {
protected:
    void TearDown() override
    {
        BackupArchive::SetStepHook({});
        CompanyTest::TearDown();
    }
    QStringList tempLeftovers() const
    {
        return QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList(QDir::Files);
    }
};

TEST(BackupNames, NamesCarryYearDateAndSecondsSoNoneCollide)
{
    const QDate day(2025, 6, 5);
    const struct {
        const char *company;
        QDateTime at;
        const char *expected;
    } cases[] = {
        {"Om Fashions/2", QDateTime(day, QTime(9, 7)), "Om_Fashions_2_2425_20250605_090700"},
        {"Om Fashions/2", QDateTime(day, QTime(1, 15)), "Om_Fashions_2_2425_20250605_011500"},
        {"Om Fashions/2", QDateTime(day, QTime(11, 5)), "Om_Fashions_2_2425_20250605_110500"},
        {"Om Fashions/2", QDateTime(QDate(2025, 7, 5), QTime(11, 5)), "Om_Fashions_2_2425_20250705_110500"},
        {"../x", QDateTime(day, QTime(9, 7)), nullptr},
    };
    for (const auto &c : cases) {
        const QString name = BackupArchive::BaseName(QLatin1String(c.company), QStringLiteral("2425"), c.at);
        if (c.expected)
            EXPECT_EQ(name, QLatin1String(c.expected));
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
    }
}

TEST_F(BackupArchiveTest, DefaultAndConfiguredFolders)
{
    EXPECT_EQ(BackupArchive::DefaultFolder(QStringLiteral("Om Fashions/2"), QStringLiteral("2425")),
              ProgramFolder::path(QStringLiteral("Backup/Om_Fashions_2_2425")));
    gCatalogDb.exec("UPDATE Path SET BackupPath = NULL");
    EXPECT_EQ(BackupArchive::ConfiguredFolder(gCatalogDb), QString());
    gCatalogDb.exec("UPDATE Path SET BackupPath = '/srv/backups'");
    EXPECT_EQ(BackupArchive::ConfiguredFolder(gCatalogDb), QStringLiteral("/srv/backups"));
}

TEST_F(BackupArchiveTest, TheArchiveReadsBackWithTheLastVoucherAndNothingIsReplaced)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (4711, 'Sale', '2025-06-05')");
    // A folder picked without a final "/", two levels that do not exist yet.
    const QString folder = home() + QStringLiteral("/picked/Backups");
    const QString base = BackupArchive::BaseName(gCompanyName, gFYCode, QDateTime(QDate(2025, 6, 5), QTime(9, 7)));
    std::vector<int> progress;
    const QString first = BackupArchive::Make(gCompanyDb.path(), base, folder, [&](int p) { progress.push_back(p); });
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(QFileInfo(first).fileName(), base + QStringLiteral(".zip"));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(tempLeftovers().isEmpty()) << tempLeftovers().join(QLatin1Char(',')).toStdString();

    const QString copy = home() + QStringLiteral("/restored.mdb");
    BackupArchive::ExtractFirstEntry(first, copy);
    {
        Db restored(QStringLiteral("backup-restored"));
        restored.open(copy, false, true);
        EXPECT_EQ(restored.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(restored.scalar("SELECT TransactionType FROM Voucher WHERE VoucherID = 4711").toString(), QStringLiteral("Sale"));
    }

    // The same second twice more: each archive keeps a name of its own.
    const QByteArray firstBytes = [&] {
        QFile f(first);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString second = BackupArchive::Make(gCompanyDb.path(), base, folder);
    const QString third = BackupArchive::Make(gCompanyDb.path(), base, folder + QLatin1Char('/'));
    EXPECT_EQ(QFileInfo(second).fileName(), base + QStringLiteral("-2.zip"));
    EXPECT_EQ(QFileInfo(third).fileName(), base + QStringLiteral("-3.zip"));
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), firstBytes);
}

TEST_F(BackupArchiveTest, AFailureAtEachStepLeavesNoArchiveAndNoWorkingCopy)
{
    const QString folder = home() + QStringLiteral("/bk");
    for (const auto step : {BackupArchive::Step::Folder, BackupArchive::Step::Copy, BackupArchive::Step::Zip, BackupArchive::Step::Move,
                            BackupArchive::Step::ReadBack}) {
        SCOPED_TRACE(int(step));
        BackupArchive::SetStepHook([step](BackupArchive::Step s) {
            if (s == step)
                throw BackupError(QStringLiteral("injected"));
        });
        EXPECT_THROW(BackupArchive::Make(gCompanyDb.path(), QStringLiteral("Test_Tailors_2526_x"), folder), BackupError);
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(tempLeftovers().isEmpty());
    }
    BackupArchive::SetStepHook({});
    // A file where the folder should be: the backup is refused.
    QFile blocker(home() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(BackupArchive::Make(gCompanyDb.path(), QStringLiteral("n"), home() + QStringLiteral("/blocked/inner")), BackupError);
}

// A run killed part-way (the hook throws what no cleanup catches, as a kill
// leaves the files) leaves no plain copy of the books in Temp: the copy is
// in the process's owner-only working folder, which the next start removes,
// with the loose copies older backups left in Temp.
TEST_F(BackupArchiveTest, AKilledRunLeavesItsCopyInAWorkingFolderTheNextStartRemoves)
{
    const QString folder = home() + QStringLiteral("/bk");
    for (const auto step : {BackupArchive::Step::Zip, BackupArchive::Step::Move, BackupArchive::Step::ReadBack}) {
        SCOPED_TRACE(int(step));
        BackupArchive::SetStepHook([step](BackupArchive::Step s) {
            if (s == step)
                throw 9;  // no std::exception: nothing of the run's own cleanup runs
        });
        EXPECT_ANY_THROW(BackupArchive::Make(gCompanyDb.path(), QStringLiteral("Test_Tailors_2526_20250605_090700"), folder));
        EXPECT_TRUE(tempLeftovers().isEmpty()) << tempLeftovers().join(QLatin1Char(',')).toStdString();
    }
    BackupArchive::SetStepHook({});
    const QString work = ProgramFolder::WorkFolder(QStringLiteral("Backup"));
    ASSERT_FALSE(work.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/Test_Tailors_2526_20250605_090700.mdb")));
    const QString perProcess = QFileInfo(work).absolutePath();
    for (const QString &dir : {work, perProcess, QFileInfo(perProcess).absolutePath()})
        EXPECT_EQ(QFileInfo(dir).permissions() & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
                  QFile::Permissions())
            << dir.toStdString();

    // The process that made them is gone; loose copies of an older backup
    // lie in Temp beside an export of the user, which stays.
    const QString gone = QFileInfo(perProcess).absolutePath() + QStringLiteral("/999999999");
    ASSERT_TRUE(QDir().rename(perProcess, gone));
    const QString temp = ProgramFolder::path(QStringLiteral("Temp"));
    for (const char *name : {"Old_Co_2425_20250101_101010-999999998.mdb", "Old_Co_2425_20250101_101010-999999998.zip.part",
                             "Ledger 20250101.xlsx"}) {
        QFile f(temp + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ProgramFolder::EnsureLayout();  // what every start runs
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_EQ(tempLeftovers(), QStringList{QStringLiteral("Ledger 20250101.xlsx")});
    // A running process's folder stays.
    const QString mine = ProgramFolder::WorkFolder(QStringLiteral("Backup"));
    ProgramFolder::EnsureLayout();
    EXPECT_TRUE(QFileInfo(mine).isDir());
}

namespace {

struct Entry {
    const char *name;
    int type = AE_IFREG;
    QByteArray data;
    qint64 zeros = 0;              // > 0: that many zero bytes after data
    const char *link = nullptr;    // a symbolic link's target
};

void writeZip(const QString &path, const std::vector<Entry> &entries)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const Entry &en : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, en.name);
        archive_entry_set_filetype(e, static_cast<unsigned>(en.type));
        archive_entry_set_perm(e, 0600);
        if (en.link)
            archive_entry_set_symlink(e, en.link);
        archive_entry_set_size(e, en.type == AE_IFREG ? en.data.size() + en.zeros : 0);
        ASSERT_EQ(archive_write_header(a, e), ARCHIVE_OK);
        archive_entry_free(e);
        if (en.type != AE_IFREG)
            continue;
        archive_write_data(a, en.data.constData(), size_t(en.data.size()));
        const QByteArray block(1 << 20, '\0');
        for (qint64 left = en.zeros; left > 0; left -= block.size())
            archive_write_data(a, block.constData(), size_t(std::min<qint64>(left, block.size())));
    }
    archive_write_close(a);
    archive_write_free(a);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

}  // namespace

// Extraction of hostile or damaged archives: each is refused with its
// message, the target keeps what it held (or stays absent) and no working
// file is left beside it.
TEST_F(BackupArchiveTest, ExtractionRefusesWhatIsNoWholeCompanyFile)
{
    const QString good = BackupArchive::Make(gCompanyDb.path(), QStringLiteral("Test_Tailors_2526_x"), home() + QStringLiteral("/bk"));
    // The same archive with bytes of its compressed data changed.
    const QString damaged = home() + QStringLiteral("/damaged.zip");
    {
        QByteArray bytes = fileBytes(good);
        ASSERT_GT(bytes.size(), 4000);
        for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The whole archive, its entry marked as another kind of file.
    for (const auto &[kind, mode] : {std::pair{"fifo", 0010600u}, {"device", 0020600u}, {"socket", 0140600u}}) {
        QFile f(home() + QStringLiteral("/%1.zip").arg(QLatin1String(kind)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WithFirstEntryMode(fileBytes(good), mode));
    }
    const QByteArray sqliteHead("SQLite format 3\0", 16);
    const struct Case {
        const char *what;
        std::vector<Entry> entries;  // empty: the file named by path
        QString path;
        const char *says;
        qint64 bound = 1 << 20;
    } cases[] = {
        {"a symbolic link", {{"Test.mdb", AE_IFLNK, {}, 0, "/etc/passwd"}}, {}, "not a plain file"},
        {"a folder", {{"Test.mdb/", AE_IFDIR}}, {}, "not a plain file"},
        {"an empty entry", {{"Test.mdb", AE_IFREG, {}}}, {}, "not a company file"},
        {"a text entry", {{"Test.mdb", AE_IFREG, "these are not the books\n"}}, {}, "not a company file"},
        // 4 MiB of zeros (a few kilobytes packed) against a 1 MiB bound, as
        // a 2 GiB bomb against the default bound.
        {"a bomb", {{"Test.mdb", AE_IFREG, sqliteHead, 4 << 20}}, {}, "than 1 MiB, so nothing was restored"},
        {"damaged data", {}, damaged, "damaged", 0},
        {"a pipe", {}, home() + QStringLiteral("/fifo.zip"), "is a pipe, not a plain file"},
        {"a device", {}, home() + QStringLiteral("/device.zip"), "is a device, not a plain file"},
        {"a socket", {}, home() + QStringLiteral("/socket.zip"), "is a socket, not a plain file"},
        {"no archive", {}, home() + QStringLiteral("/nothing.zip"), "cannot be opened"},
    };
    const QString target = home() + QStringLiteral("/restore/Restored.mdb");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    for (const bool targetExisted : {false, true}) {
        if (targetExisted) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("the books restored earlier");
        }
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (targetExisted ? ", over a file" : ""));
            QString path = c.path;
            if (!c.entries.empty()) {
                path = home() + QStringLiteral("/case.zip");
                writeZip(path, c.entries);
            }
            const QByteArray before = fileBytes(target);
            try {
                BackupArchive::ExtractFirstEntry(path, target, c.bound);
                ADD_FAILURE() << "extracted";
            } catch (const BackupError &e) {
                EXPECT_TRUE(e.text().contains(QLatin1String(c.says))) << e.text().toStdString();
            }
            EXPECT_EQ(fileBytes(target), before);
            EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), targetExisted ? 1 : 0);
        }
    }
    // The bound of an extraction without one of its own holds no 2 GiB bomb.
    EXPECT_LT(BackupArchive::DefaultMaxExtractBytes(), 2LL << 30);
    // A whole archive replaces the file, owner-only.
    BackupArchive::ExtractFirstEntry(good, target);
    EXPECT_TRUE(fileBytes(target).startsWith(sqliteHead));
    EXPECT_EQ(QFileInfo(target).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(BackupArchiveTest, TheStampGoesIntoEveryPathRow)
{
    const QDateTime at(QDate(2025, 6, 5), QTime(9, 7, 3));
    BackupArchive::StampLastBackup(gCatalogDb, at);
    EXPECT_EQ(gCatalogDb.scalar("SELECT OD1 FROM Path").toString(), QStringLiteral("2025-06-05 09:07:03"));
}

namespace {
qint64 monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
}  // namespace

// A backup of books another connection keeps locked for longer than a save
// waits is refused in the program's words, leaving nothing; once the lock is
// let go the backup is made.
TEST_F(BackupArchiveTest, ABackupOfBooksKeptLockedIsRefusedInPlainWords)
{
    Settings::setValue(QStringLiteral("Database/BusyTimeoutSeconds"), 1);
    const QString file = gCompanyDb.path();
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString folder = home() + QStringLiteral("/bk-locked");
    try {
        BackupArchive::Make(file, QStringLiteral("Test_Tailors_2526_20250605_090700"), folder);
        ADD_FAILURE() << "made";
    } catch (const BackupError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("The company file was kept busy by another counter's saves for longer than the second a "
                                           "save waits, so no backup was made; back up again once the other counters have saved: ") +
                                file);
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(ProgramFolder::WorkFolder(QStringLiteral("Backup"))).isEmpty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NO_THROW(BackupArchive::Make(file, QStringLiteral("Test_Tailors_2526_20250605_090701"), folder));
}

// The other counter of the test below: this test program started again for
// this test alone. Every GARNAVO_SAVER_PAUSE_MS it saves, through the
// program's own writer, a pair of lines that cancel out (and a mark of the
// save) into GARNAVO_SAVER_FILE, until GARNAVO_SAVER_STOP exists, and writes
// each outcome to GARNAVO_SAVER_LOG: "<n> saved <ms the save took>" or
// "<n> refused <text>".
TEST(BackupSaver, DISABLED_SavesUntilStopped)
{
    const QString file = qEnvironmentVariable("GARNAVO_SAVER_FILE");
    const QString stop = qEnvironmentVariable("GARNAVO_SAVER_STOP");
    const int pause = qEnvironmentVariableIntValue("GARNAVO_SAVER_PAUSE_MS");
    QFile log(qEnvironmentVariable("GARNAVO_SAVER_LOG"));
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    Db db(QStringLiteral("backup-saver"));
    db.open(file);
    for (int n = 1; !QFileInfo::exists(stop) && n < 100000; ++n) {
        const qint64 began = monotonicMs();
        try {
            DbTransaction t(db);
            db.exec(QStringLiteral("INSERT INTO Line (Account, Amount, Note) VALUES (1, ?, randomblob(3000)), (2, ?, randomblob(3000))"),
                    {n * 7, -n * 7});
            db.exec(QStringLiteral("INSERT INTO Saved (N) VALUES (?)"), {n});
            t.commit();
            log.write(QStringLiteral("%1 saved %2\n").arg(n).arg(monotonicMs() - began).toUtf8());
        } catch (const DbError &e) {
            log.write(QStringLiteral("%1 refused %2\n").arg(n).arg(e.text().simplified()).toUtf8());
        }
        QThread::msleep(pause);
    }
}

// A backup beside a counter that saves every 150 ms (and one saving faster
// than the whole file can be copied) into books big enough to be copied in
// many steps: every backup is made, each archive holds whole books of one
// moment (the engine's check passes, the lines add up, the saves in it are
// the first n), and every save of the other counter goes through, none
// waiting long for the backup.
TEST_F(BackupArchiveTest, ABackupBesideACounterSavingIsMadeAndTheSavesGoOn)
{
    // About 48 MB: some fifty steps of the copy. GARNAVO_BACKUP_BIG_LINES
    // measures the saves' waits beside books of another size (84000 lines:
    // about 500 MB), where the bound below is not asked.
    const int bigLines = qEnvironmentVariableIntValue("GARNAVO_BACKUP_BIG_LINES") > 0
                             ? qEnvironmentVariableIntValue("GARNAVO_BACKUP_BIG_LINES")
                             : 8000;
    for (const int pauseMs : {150, 30}) {
    SCOPED_TRACE(pauseMs);
    const QString file = home() + QStringLiteral("/big-%1/Razidudiru12.mdb").arg(pauseMs);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        Db db(QStringLiteral("backup-big-%1").arg(pauseMs));
        db.open(file, true);
        db.exec(QStringLiteral("CREATE TABLE Line (ID INTEGER PRIMARY KEY, Account INTEGER, Amount INTEGER, Note BLOB)"));
        db.exec(QStringLiteral("CREATE TABLE Saved (N INTEGER PRIMARY KEY)"));
        DbTransaction t(db);
        db.exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1) "
                               "INSERT INTO Line (Account, Amount, Note) SELECT 1 + i % 2, CASE i % 2 WHEN 1 THEN i ELSE -(i - 1) END, "
                               "randomblob(6000) FROM k")
                    .arg(bigLines));
        t.commit();
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT sum(Amount) FROM Line")).toLongLong(), 0);
    }
    const QString log = home() + QStringLiteral("/saver-%1.log").arg(pauseMs);
    const QString stop = home() + QStringLiteral("/saver-%1.stop").arg(pauseMs);
    QProcess saver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARNAVO_SAVER_FILE"), file);
    env.insert(QStringLiteral("GARNAVO_SAVER_LOG"), log);
    env.insert(QStringLiteral("GARNAVO_SAVER_STOP"), stop);
    env.insert(QStringLiteral("GARNAVO_SAVER_PAUSE_MS"), QString::number(pauseMs));
    saver.setProcessEnvironment(env);
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=BackupSaver.*")});
    ASSERT_TRUE(saver.waitForStarted());
    const auto lines = [&] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
    };
    const auto saved = [&] {
        int n = 0;
        for (const QByteArray &l : lines())
            n += l.contains(" saved ") ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 1000 && saved() < 3; ++i)
        QThread::msleep(10);
    ASSERT_GE(saved(), 3) << "the other counter saves";
    QStringList made;
    QList<int> savedBefore;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        savedBefore << saved();
        try {
            made << BackupArchive::Make(file, QStringLiteral("Big_2526_20250605_09%1%2").arg(pauseMs % 60, 2, 10, QLatin1Char('0')).arg(round, 2, 10, QLatin1Char('0')), home() + QStringLiteral("/bk-%1").arg(pauseMs));
        } catch (const BackupError &e) {
            ADD_FAILURE() << e.text().toStdString();
        }
        // The other counter saved during the backup.
        EXPECT_GT(saved(), savedBefore.last());
    }
    {
        QFile f(stop);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(saver.waitForFinished(30000));
    qint64 longest = 0;
    int refused = 0;
    for (const QByteArray &l : lines()) {
        const QList<QByteArray> f = l.split(' ');
        if (f.size() >= 3 && f[1] == "saved")
            longest = std::max(longest, f[2].toLongLong());
        else if (f.size() >= 2 && f[1] == "refused")
            ++refused, ADD_FAILURE() << l.toStdString();
    }
    EXPECT_EQ(refused, 0);
    // A save waits for one short step of the copy, or for the copy of the
    // whole file from memory, not for the backup.
    if (bigLines == 8000)
        EXPECT_LT(longest, 1000) << "the longest save took " << longest << " ms";
    std::cout << "books of " << QFileInfo(file).size() / (1024 * 1024) << " MB, saving every " << pauseMs
              << " ms, the longest save beside the backups took " << longest << " ms\n";
    for (qsizetype i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i].toStdString());
        const QString copy = home() + QStringLiteral("/check-%1-%2.mdb").arg(pauseMs).arg(i);
        BackupArchive::ExtractFirstEntry(made[i], copy);
        Db db(QStringLiteral("backup-big-check-%1-%2").arg(pauseMs).arg(i));
        db.open(copy, false, true);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(Amount) FROM Line")).toLongLong(), 0);
        const int n = db.scalar(QStringLiteral("SELECT count(*) FROM Saved")).toInt();
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT coalesce(max(N), 0) FROM Saved")).toInt(), n);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Line")).toInt(), bigLines + 2 * n);
        EXPECT_GE(n, savedBefore[i]);
    }
    }
}

}  // namespace backup_archive_test
