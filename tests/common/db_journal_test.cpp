// How the books keep a save's pages until they are in the file: the engine's
// rollback journal for every file, on every folder, so that between saves
// nothing lies beside the file. A file an earlier release kept in the log's
// mode, its log still holding saves, is taken into the rollback journal at
// its first writable open with every save in it; two or three counters
// opening it at once all end on the rollback journal, a counter beside an
// earlier release holding the log shares it on this computer and says what
// to do on a network folder, and a save gets in beside a program saving
// back to back. The
// counters are real processes: this program started again as
// JournalChild.*. The rules are common/DbFile.cpp's.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <csignal>
#include <fcntl.h>
#include <algorithm>
#include <iostream>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/VoucherStore.h"

#include <fcntl.h>
#include <unistd.h>

namespace db_journal_test {

const char *const kFileVar = "GARNAVO_JOURNAL_FILE";
const char *const kGoVar = "GARNAVO_JOURNAL_GO";
const char *const kWhoVar = "GARNAVO_JOURNAL_WHO";
const char *const kHoldVar = "GARNAVO_JOURNAL_HOLD_MS";
const char *const kLimitVar = "GARNAVO_JOURNAL_LIMIT";
const char *const kNetworkVar = "GARNAVO_JOURNAL_NETWORK_FOLDER";
// The opener's pause after a refused switch (Db::SetRefusedSwitchPauseForTests).
const char *const kPauseVar = "GARNAVO_JOURNAL_REFUSED_SWITCH_PAUSE_MS";
const char *const kStopVar = "GARNAVO_JOURNAL_STOP";

void SaveOne(const Db &db, const QString &who)
{
    DbTransaction t(db);
    db.exec("INSERT INTO Line (Who) VALUES (?)", {who});
    t.commit();
}

// The books as this release makes them: one table of lines.
void MakeBooks(const QString &file)
{
    Db make(QStringLiteral("journal-make"));
    make.open(file, true);
    make.execScript("CREATE TABLE Line (K INTEGER PRIMARY KEY, Who TEXT)");
}

// The books as an earlier release left them: in the log's mode, with the
// log beside the file still holding the last saves (a counter that ended
// without folding them in). The `-shared` mark it may have left too.
void MakeYesterdaysFile(const QString &file, int savesInTheLog, bool marked = false)
{
    QFile::remove(file);
    for (const char *suffix : {"-wal", "-shm", "-journal", "-shared"})
        QFile::remove(file + QLatin1String(suffix));
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; CREATE TABLE Line (K INTEGER PRIMARY KEY, Who TEXT);"
                              "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint=0;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int i = 0; i < savesInTheLog; ++i)
        ASSERT_EQ(sqlite3_exec(h, "INSERT INTO Line (Who) VALUES ('yesterday')", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed as a killed counter leaves it: the log not folded in.
    sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(h);
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral("-wal")));
    if (savesInTheLog > 0)
        ASSERT_GT(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
    if (marked) {
        QFile mark(file + QStringLiteral("-shared"));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write("Opened from more than one computer.\n");
    }
}

// The header's own word for the journal: 1 for the rollback journal, 2 for
// the log.
int HeaderJournal(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(20);
    return head.size() == 20 ? int(head.at(18)) : -1;
}

QStringList Beside(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// A counter: waits for the go file, opens the books to write, saves one
// line and says what it found ("opened <journal mode> saved"), or the
// error it met.
TEST(JournalChild, Opener)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    const QString go = qEnvironmentVariable(kGoVar);
    // A folder this counter takes for one on the network.
    Db::SetNetworkFolderForTests(qEnvironmentVariable(kNetworkVar));
    Db::SetRefusedSwitchPauseForTests(qEnvironmentVariableIntValue(kPauseVar));
    for (int i = 0; i < 20000 && !QFileInfo::exists(go); ++i)
        QThread::usleep(500);
    try {
        Db db(QStringLiteral("journal-opener"));
        db.open(file);
        const QString mode = db.scalar("PRAGMA journal_mode").toString();
        SaveOne(db, qEnvironmentVariable(kWhoVar));
        std::cout << "opened " << mode.toStdString() << " saved" << std::endl;
    } catch (const DbError &e) {
        std::cout << "error " << e.number() << ' ' << e.text().toStdString() << std::endl;
    }
}

// An earlier release's counter: has the books open in the log's mode, and
// keeps them open until told "close" on its input. As the release before
// does, it marks them open (a shared lock of the byte 0x300 beyond the
// engine's lock bytes, on a descriptor of its own).
TEST(JournalChild, EarlierReleaseHoldingTheLog)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const int mark = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(mark, 0);
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0x40000000 + 0x300;
    l.l_len = 1;
    ASSERT_EQ(::fcntl(mark, F_OFD_SETLK, &l), 0);
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; INSERT INTO Line (Who) VALUES ('earlier release')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    std::cout << "holding" << std::endl;
    std::string word;
    while (std::getline(std::cin, word) && word != "close") {
    }
    sqlite3_close(h);
}

// A counter of an earlier release: the books in the rollback journal as this
// release keeps them, marked open as every release marks them (a shared lock
// of the byte 0x300 on a descriptor of its own) and, as 173ba94d marks them,
// with the series mark beside it (0x303) where GARNAVO_JOURNAL_WHO says
// "series"; c8ab728d, e586c28 and every release before them hold the open
// mark alone. Open until told "close" on its input.
TEST(JournalChild, EarlierReleaseHolding)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const int mark = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(mark, 0);
    const bool series = qEnvironmentVariable(kWhoVar) == QLatin1String("series");
    for (const off_t byte : {0x303, 0x300}) {
        if (byte == 0x303 && !series)
            continue;
        struct flock l {};
        l.l_type = F_RDLCK;
        l.l_whence = SEEK_SET;
        l.l_start = 0x40000000 + byte;
        l.l_len = 1;
        ASSERT_EQ(::fcntl(mark, F_OFD_SETLK, &l), 0);
    }
    ASSERT_EQ(sqlite3_exec(h, "INSERT INTO Line (Who) VALUES ('earlier release')", nullptr, nullptr, nullptr), SQLITE_OK);
    std::cout << "holding" << std::endl;
    std::string word;
    while (std::getline(std::cin, word) && word != "close") {
    }
    sqlite3_close(h);
    ::close(mark);
}

// A counter of this release that has the books open to read (the company
// list's detail, a report) and keeps them open, idle, until told "close".
TEST(JournalChild, ReaderHolding)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    Db db(QStringLiteral("journal-reader"));
    db.open(file, false, true);
    std::cout << "holding " << db.scalar("SELECT count(*) FROM Line").toInt() << std::endl;
    std::string word;
    while (std::getline(std::cin, word) && word != "close") {
    }
}

// Another counter's long read (a report over the year): holds the read for
// GARNAVO_JOURNAL_HOLD_MS, then ends it.
TEST(JournalChild, LongRead)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "BEGIN; SELECT count(*) FROM Line;", nullptr, nullptr, nullptr), SQLITE_OK);
    std::cout << "reading" << std::endl;
    QThread::msleep(qEnvironmentVariableIntValue(kHoldVar));
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

// A program saving back to back (a rewrite of every balance, a loop over the
// items): short saves, each holding the write lock about 3 ms, with only
// the moment between one commit and the next begin free, until the stop
// file (GARNAVO_JOURNAL_GO) exists. Says "saving" once it has begun.
TEST(JournalChild, BackToBackSaver)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    const QString stop = qEnvironmentVariable(kGoVar);
    Db db(QStringLiteral("journal-back-to-back"));
    db.open(file);
    for (int n = 0; !QFileInfo::exists(stop); ++n) {
        DbTransaction t(db);
        db.exec("INSERT INTO Line (Who) VALUES ('back to back')");
        QElapsedTimer held;
        held.start();
        while (held.nsecsElapsed() < 3000000) {
        }
        t.commit();
        if (n == 0)
            std::cout << "saving" << std::endl;
    }
}

// A counter whose files may grow no larger than GARNAVO_JOURNAL_LIMIT bytes
// (a disk as full as that, or the system's limit on a file's size): saves a
// line of 4 KB at a time and says "saved <n>" for each, until a save fails
// ("refused <text>").
TEST(JournalChild, SaverOnAFullDisk)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    Db db(QStringLiteral("journal-full"));
    db.open(file);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(qEnvironmentVariableIntValue(kLimitVar)), rlim_t(qEnvironmentVariableIntValue(kLimitVar))};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    for (int n = 1; n < 10000; ++n) {
        try {
            DbTransaction t(db);
            db.exec("INSERT INTO Line (Who) VALUES (? || hex(randomblob(2000)))", {QStringLiteral("save %1 ").arg(n)});
            t.commit();
            std::cout << "saved " << n << std::endl;
        } catch (const DbError &e) {
            std::cout << "refused " << e.text().toStdString() << std::endl;
            return;
        }
    }
}

// A counter that reads or writes once, as GARNAVO_JOURNAL_WHO says, when
// the go file exists ("going" just before): "query" (a read of Db::query
// stepped once and left open), "rows" (a read stepped on the engine, read to
// its end), "save" (a transaction's save), "alone" (a write outside any
// transaction). Says "done" once it has, then sits with the books open until
// the stop file exists.
TEST(JournalChild, OnceWhenGo)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the journal tests only";
    const QString go = qEnvironmentVariable(kGoVar), stop = qEnvironmentVariable(kStopVar);
    const QString who = qEnvironmentVariable(kWhoVar);
    DbTransaction::SetOpenReadsRefused(false);
    Db db(QStringLiteral("journal-once"));
    db.open(file);
    std::cout << "open" << std::endl;
    while (!QFileInfo::exists(go))
        QThread::msleep(2);
    std::cout << "going" << std::endl;
    QSqlQuery open;
    if (who == QLatin1String("query")) {
        open = db.query("SELECT K FROM Line ORDER BY K");
        open.next();
    } else if (who == QLatin1String("rows")) {
        DbRowReader rows(db, "SELECT K FROM Line ORDER BY K");
        while (rows.next()) {
        }
    } else if (who == QLatin1String("save")) {
        SaveOne(db, QStringLiteral("waited"));
    } else {
        db.exec("INSERT INTO Line (Who) VALUES ('alone')");
    }
    std::cout << "done" << std::endl;
    while (!QFileInfo::exists(stop))
        QThread::msleep(2);
}

// Whether a program holds the mark "a program waits to write" on the file
// (the byte beside the open mark, in the page the engine keeps for its
// locks), asked on a descriptor of this program's own.
bool WaitMarkHeld(int fd)
{
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0x40000000 + 0x301;
    l.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

std::unique_ptr<QProcess> StartChild(const char *test, const QString &file, const QString &go = {},
                                     const QString &who = {}, const QProcessEnvironment &more = {})
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(more);
    env.insert(QString::fromLatin1(kFileVar), file);
    env.insert(QString::fromLatin1(kGoVar), go);
    env.insert(QString::fromLatin1(kWhoVar), who);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=JournalChild.") + QLatin1String(test), QStringLiteral("--gtest_color=no")});
    return p;
}

// A counter of this release tells a program of an earlier release that has
// the books open beside it from one of this release or of 173ba94d: by the
// mark those hold beside the open mark. Which earlier release it is can't be
// seen (c8ab728d numbers notes in the shared series, e586c28 and the
// releases before it apart), so a save says which releases number them
// apart, once while that program stays, and again once it has gone and one
// is found beside again. Beside a program of this release as well, the
// earlier one can't be told (each mark is a shared lock: that another holds
// it is all that shows).
TEST(DbJournal, AProgramOfAnEarlierReleaseBesideIsTold)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    MakeBooks(file);
    Db db(QStringLiteral("journal-series"));
    db.open(file);
    struct Child {
        const char *test, *who;
    };
    const Child thisRelease{"ReaderHolding", ""}, release173ba94d{"EarlierReleaseHolding", "series"},
        releaseC8ab728d{"EarlierReleaseHolding", ""}, releaseE586c28{"EarlierReleaseHolding", ""};
    const struct {
        const char *name;
        QList<Child> beside;
        bool earlierBeside;
    } cases[] = {
        {"alone", {}, false},
        {"beside a counter of this release", {thisRelease}, false},
        {"beside 173ba94d", {release173ba94d}, false},
        {"beside c8ab728d", {releaseC8ab728d}, true},
        {"beside e586c28", {releaseE586c28}, true},
        {"beside e586c28 again", {releaseE586c28}, true},
        {"beside c8ab728d and this release", {releaseC8ab728d, thisRelease}, false},
        {"beside c8ab728d and 173ba94d", {releaseC8ab728d, release173ba94d}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<QProcess>> children;
        for (const Child &child : c.beside) {
            children.push_back(StartChild(child.test, file, {}, QString::fromLatin1(child.who)));
            QProcess &p = *children.back();
            ASSERT_TRUE(p.waitForStarted(10000));
            QByteArray said;
            while (!said.contains("holding") && p.waitForReadyRead(20000))
                said += p.readAllStandardOutput();
            ASSERT_TRUE(said.contains("holding")) << child.test << p.readAllStandardError().toStdString();
        }
        EXPECT_EQ(db.earlierReleaseBeside(), c.earlierBeside);
        // Six saves of the shared series, as the windows ask after each:
        // the first says it, the others not.
        const QString first = VoucherStore::EarlierCounterNotice(db, QStringLiteral("Credit Note"));
        EXPECT_EQ(!first.isEmpty(), c.earlierBeside) << first.toStdString();
        if (c.earlierBeside) {
            EXPECT_TRUE(first.startsWith(QStringLiteral("Another counter has these books open with an earlier release "
                                                        "of the program. The releases up to e586c28 number credit "
                                                        "notes and sale returns apart")))
                << first.toStdString();
            EXPECT_TRUE(first.contains(QStringLiteral("c8ab728d and the releases after it number them in this series")))
                << first.toStdString();
        }
        for (const char *kind : {"Order", "Sale", "Sale Return", "Credit Note", "Order"})
            EXPECT_TRUE(VoucherStore::EarlierCounterNotice(db, QString::fromLatin1(kind)).isEmpty()) << kind;
        // A kind of its own numbers as every release did.
        EXPECT_TRUE(VoucherStore::EarlierCounterNotice(db, QStringLiteral("Debit Note")).isEmpty());
        for (auto &p : children) {
            p->write("close\n");
            p->closeWriteChannel();
            ASSERT_TRUE(p->waitForFinished(20000));
        }
        EXPECT_FALSE(db.earlierReleaseBeside()) << "once it has let the books go";
        // A save with none beside: the next one found is told again.
        EXPECT_TRUE(VoucherStore::EarlierCounterNotice(db, QStringLiteral("Sale")).isEmpty());
    }
}

// On a network folder, a counter of this release that has the books open to
// read, found out of the log, is no opener that takes them out of it: beside
// an earlier release that took them into the log since, the open is still
// refused at once.
TEST(DbJournal, OnANetworkFolderAReaderBesideAnEarlierReleaseHoldingTheLogIsNotWaitedFor)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    MakeBooks(file);
    Db::SetNetworkFolderForTests(dir.path());
    struct Reset {
        ~Reset() { Db::SetNetworkFolderForTests({}); }
    } reset;
    std::vector<std::unique_ptr<QProcess>> children;
    for (const char *child : {"ReaderHolding", "EarlierReleaseHoldingTheLog"}) {
        children.push_back(StartChild(child, file));
        QProcess &p = *children.back();
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("holding") && p.waitForReadyRead(20000))
            said += p.readAllStandardOutput();
        ASSERT_TRUE(said.contains("holding")) << child << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(HeaderJournal(file), 2);
    Db db(QStringLiteral("journal-beside-reader"));
    db.setBusyTimeoutMs(4000);
    QElapsedTimer clock;
    clock.start();
    try {
        db.open(file);
        ADD_FAILURE() << "opened in the log on a network folder";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), Db::kLogInUseError) << e.text().toStdString();
    }
    EXPECT_LT(clock.elapsed(), 2000) << "waited for a reader that never takes the books out of the log";
    for (auto &p : children) {
        p->write("close\n");
        EXPECT_TRUE(p->waitForFinished(10000));
    }
}

// Another program saving back to back leaves the lock free only for moments
// between its saves: a save here, and a write of a handle opened on the
// engine directly (a restore's), get in within the busy timeout, every one.
TEST(DbJournal, ASaveGetsInBesideAProgramSavingBackToBack)
{
    const struct {
        const char *name;
        bool rawHandle;
    } cases[] = {
        {"a save of a connection", false},
        {"a write of a handle opened on the engine", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        const QString stop = dir.filePath(QStringLiteral("stop"));
        MakeBooks(file);
        auto saver = StartChild("BackToBackSaver", file, stop);
        ASSERT_TRUE(saver->waitForStarted(10000));
        QByteArray said;
        while (!said.contains("saving") && saver->waitForReadyRead(20000))
            said += saver->readAllStandardOutput();
        ASSERT_TRUE(said.contains("saving")) << saver->readAllStandardError().toStdString();
        // The wait a shop has unless it sets another.
        const int busyMs = 10000, saves = 6;
        int saved = 0;
        qint64 longest = 0;
        if (c.rawHandle) {
            sqlite3 *h = nullptr;
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            DbWaitForLocks(h, busyMs);
            for (int i = 0; i < saves; ++i) {
                QElapsedTimer clock;
                clock.start();
                if (sqlite3_exec(h, "BEGIN IMMEDIATE; INSERT INTO Line (Who) VALUES ('here'); COMMIT", nullptr, nullptr,
                                 nullptr) == SQLITE_OK)
                    ++saved;
                else
                    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
                longest = std::max(longest, clock.elapsed());
            }
            sqlite3_close(h);
        } else {
            Db db(QStringLiteral("journal-beside"));
            db.setBusyTimeoutMs(busyMs);
            db.open(file);
            for (int i = 0; i < saves; ++i) {
                QElapsedTimer clock;
                clock.start();
                try {
                    SaveOne(db, QStringLiteral("here"));
                    ++saved;
                } catch (const DbError &e) {
                    EXPECT_TRUE(e.busy()) << e.text().toStdString();
                }
                longest = std::max(longest, clock.elapsed());
            }
        }
        QFile(stop).open(QIODevice::WriteOnly);
        ASSERT_TRUE(saver->waitForFinished(20000));
        std::cout << c.name << ": " << saved << " of " << saves << " saves got in, the longest waited " << longest
                  << " ms" << std::endl;
        EXPECT_EQ(saved, saves) << "refused as busy beside the other's saves";
        Db books(QStringLiteral("journal-beside-books"));
        books.open(file, false, true);
        EXPECT_EQ(books.scalar("SELECT count(*) FROM Line WHERE Who = 'here'").toInt(), saved);
        EXPECT_GT(books.scalar("SELECT count(*) FROM Line WHERE Who = 'back to back'").toInt(), 0);
    }
}

// A counter that waits for another's lock holds the mark that lets it go
// first only while a write of it waits for the file's write lock: a save
// about to begin gives way to a program waiting to write, never to a reader
// (which shares the lock with the save and gains nothing by it). Once the
// waiter has the lock the mark goes, whichever way the statement was
// stepped, and stays gone while the counter sits with the books open.
TEST(DbJournal, OnlyAWriteWaitingForTheLockHoldsTheWaitMark)
{
    const struct {
        const char *who;
        bool writes;
    } cases[] = {
        {"query", false},
        {"rows", false},
        {"save", true},
        {"alone", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        const QString go = dir.filePath(QStringLiteral("go")), stop = dir.filePath(QStringLiteral("stop"));
        MakeBooks(file);
        {
            Db fill(QStringLiteral("journal-fill"));
            fill.open(file);
            for (int i = 0; i < 20; ++i)
                SaveOne(fill, QStringLiteral("before"));
        }
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kStopVar), stop);
        auto counter = StartChild("OnceWhenGo", file, go, QString::fromLatin1(c.who), env);
        ASSERT_TRUE(counter->waitForStarted(10000));
        QByteArray said;
        const auto waitFor = [&](const char *word) {
            while (!said.contains(word) && counter->waitForReadyRead(20000))
                said += counter->readAllStandardOutput();
            return said.contains(word);
        };
        ASSERT_TRUE(waitFor("open")) << counter->readAllStandardError().toStdString();
        // The other program holds the file whole, as a commit does: the
        // counter's read and write both wait.
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        QFile(go).open(QIODevice::WriteOnly);
        ASSERT_TRUE(waitFor("going"));
        // A writer is given the time it needs to be seen waiting; a reader
        // as long, less than the wait.
        bool markedWhileWaiting = false;
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < (c.writes ? 5000 : 600) && !(c.writes && markedWhileWaiting)) {
            markedWhileWaiting = markedWhileWaiting || WaitMarkHeld(fd);
            QThread::msleep(1);
        }
        EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        EXPECT_TRUE(waitFor("done")) << said.toStdString() << counter->readAllStandardError().toStdString();
        EXPECT_EQ(markedWhileWaiting, c.writes);
        bool markedAfter = false;
        for (int i = 0; i < 50; ++i) {
            markedAfter = markedAfter || WaitMarkHeld(fd);
            QThread::msleep(2);
        }
        EXPECT_FALSE(markedAfter) << "the mark held once the counter had the lock";
        ::close(fd);
        QFile(stop).open(QIODevice::WriteOnly);
        EXPECT_TRUE(counter->waitForFinished(20000));
    }
}

TEST(DbJournal, EveryFileIsKeptWithTheRollbackJournal)
{
    const struct {
        const char *name;
        int savesInTheLog;  // < 0: a file of this release
        bool marked;
    } cases[] = {
        {"a new file", -1, false},
        {"an earlier release's file, its log holding saves", 12, false},
        {"an earlier release's file on a folder it marked for other computers", 7, true},
        {"an earlier release's file with an empty log", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        int rows = 0;
        if (c.savesInTheLog < 0) {
            MakeBooks(file);
        } else {
            MakeYesterdaysFile(file, c.savesInTheLog, c.marked);
            if (HasFatalFailure())
                return;
            rows = c.savesInTheLog;
            // A read-only look leaves the file as it is.
            Db look(QStringLiteral("journal-look"));
            look.open(file, false, true);
            EXPECT_EQ(look.scalar("SELECT count(*) FROM Line").toInt(), rows);
            look.close();
            EXPECT_EQ(HeaderJournal(file), 2);
        }
        Db db(QStringLiteral("journal-mode"));
        db.open(file);
        EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
        EXPECT_EQ(HeaderJournal(file), 1);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line").toInt(), rows) << "every save of the log is in the file";
        SaveOne(db, QStringLiteral("today"));
        // Nothing but the books (and an earlier release's mark, read by no
        // one) lies beside them between saves.
        QStringList expected{QStringLiteral("Razidudiru12.mdb")};
        if (c.marked)
            expected << QStringLiteral("Razidudiru12.mdb-shared");
        EXPECT_EQ(Beside(dir.path()), expected);
        db.close();
        EXPECT_EQ(Beside(dir.path()), expected);
        Db again(QStringLiteral("journal-again"));
        again.open(file, false, true);
        EXPECT_EQ(again.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(again.scalar("SELECT count(*) FROM Line").toInt(), rows + 1);
    }
}

// Counters opening an earlier release's file at the same moment: each takes
// it into the rollback journal or waits for the one that does; none keeps
// the log, and every save is in the books. On a network folder, where none
// may keep the log, each waits for the other and none is refused.
TEST(DbJournal, CountersOpeningAnEarlierReleasesFileAtOnceAllKeepTheRollbackJournal)
{
    const int rounds = qEnvironmentVariableIntValue("GARNAVO_JOURNAL_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("GARNAVO_JOURNAL_ROUNDS")
                           : 8;
    for (const bool network : {false, true})
    for (const int counters : {2, 3}) {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(QStringLiteral("%1 counters%2, round %3")
                             .arg(counters)
                             .arg(network ? QStringLiteral(" on a network folder") : QString())
                             .arg(round)
                             .toStdString());
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
            const QString go = dir.filePath(QStringLiteral("go"));
            MakeYesterdaysFile(file, 5);
            if (HasFatalFailure())
                return;
            std::vector<std::unique_ptr<QProcess>> children;
            QProcessEnvironment env;
            if (network)
                env.insert(QString::fromLatin1(kNetworkVar), dir.path());
            for (int i = 0; i < counters; ++i) {
                children.push_back(StartChild("Opener", file, go, QStringLiteral("counter %1").arg(i), env));
                ASSERT_TRUE(children.back()->waitForStarted(10000));
            }
            // Every child is waiting on the go file by now, or soon will.
            QThread::msleep(150);
            QFile(go).open(QIODevice::WriteOnly);
            for (auto &p : children) {
                ASSERT_TRUE(p->waitForFinished(60000));
                const QByteArray said = p->readAllStandardOutput();
                // Each takes it into the rollback journal, or, meeting
                // another that holds it in the log at that moment, keeps
                // it there with it, shared on this computer.
                EXPECT_TRUE(said.contains("opened delete saved") || (!network && said.contains("opened wal saved")))
                    << said.toStdString() << p->readAllStandardError().toStdString();
            }
            // The last out, or the next opener, takes it into the rollback
            // journal.
            Db books(QStringLiteral("journal-books"));
            books.open(file);
            EXPECT_EQ(HeaderJournal(file), 1);
            EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
            EXPECT_EQ(books.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            EXPECT_EQ(books.scalar("SELECT count(*) FROM Line WHERE Who = 'yesterday'").toInt(), 5);
            EXPECT_EQ(books.scalar("SELECT count(*) FROM Line WHERE Who LIKE 'counter %'").toInt(), counters);
        }
    }
}

// Counters of this release opening an earlier release's file at once on a
// network folder, each looking a moment late at who holds the file after its
// switch into the rollback journal was refused: the other that held it then
// may have let it go by the look (closed to try again, the log still beside
// the file), and is still no earlier release. Each holds its mark that it may
// have the file in the log from before the engine opens the file until the
// file is in the rollback journal, across its tries, so none is refused.
TEST(DbJournal, CountersOpeningAtOnceOnANetworkFolderAreNeverTakenForAnEarlierRelease)
{
    const int rounds = qEnvironmentVariableIntValue("GARNAVO_JOURNAL_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("GARNAVO_JOURNAL_ROUNDS")
                           : 6;
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(QStringLiteral("round %1").arg(round).toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        const QString go = dir.filePath(QStringLiteral("go"));
        MakeYesterdaysFile(file, 5);
        if (HasFatalFailure())
            return;
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kNetworkVar), dir.path());
        env.insert(QString::fromLatin1(kPauseVar), QStringLiteral("40"));
        const int counters = 3;
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < counters; ++i) {
            children.push_back(StartChild("Opener", file, go, QStringLiteral("counter %1").arg(i), env));
            ASSERT_TRUE(children.back()->waitForStarted(10000));
        }
        QThread::msleep(150);
        QFile(go).open(QIODevice::WriteOnly);
        for (auto &p : children) {
            ASSERT_TRUE(p->waitForFinished(60000));
            const QByteArray said = p->readAllStandardOutput();
            refused += said.contains("error 1033") ? 1 : 0;
            EXPECT_TRUE(said.contains("opened delete saved")) << said.toStdString() << p->readAllStandardError().toStdString();
        }
        Db books(QStringLiteral("journal-books"));
        books.open(file);
        EXPECT_EQ(HeaderJournal(file), 1);
        EXPECT_EQ(books.scalar("SELECT count(*) FROM Line WHERE Who LIKE 'counter %'").toInt(), counters);
    }
    EXPECT_EQ(refused, 0);
}

// An empty log beside books in the rollback journal (an opener in the log's
// mode made it anew as another's switch removed it) is no log to the engine,
// which neither reads nor removes it: the books open at once, on this
// computer and on a network folder, and nothing is left beside them. Before,
// every open found it there, tried again until the busy timeout and was
// refused as if an earlier release held the books.
TEST(DbJournal, AnEmptyLogBesideTheBooksIsRemovedAtTheOpen)
{
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "on a network folder" : "on this computer");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        MakeBooks(file);
        {
            Db one(QStringLiteral("journal-empty-log-make"));
            one.open(file);
            one.exec("INSERT INTO Line (Who) VALUES ('today')");
        }
        QFile(file + QStringLiteral("-wal")).open(QIODevice::WriteOnly);
        ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral("-wal")));
        Db::SetNetworkFolderForTests(network ? dir.path() : QString());
        struct Reset {
            ~Reset() { Db::SetNetworkFolderForTests({}); }
        } reset;
        Db db(QStringLiteral("journal-empty-log"));
        db.setBusyTimeoutMs(1500);
        QElapsedTimer clock;
        clock.start();
        ASSERT_NO_THROW(db.open(file));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line").toInt(), 1);
    }
}

// An earlier release that holds the books open in the log's mode keeps
// them there for as long as it runs. On this computer the log is shared
// through the engine's shared memory: a counter of this release opens them
// at once in the log's mode, saves beside it, and takes them into the
// rollback journal once the last program lets them go, every save of both
// kept. On a network folder the log can't be shared: the open is refused at
// once, without the busy wait, with what to do, and writes nothing; once the
// earlier release has quit, the books open in the rollback journal.
TEST(DbJournal, ACounterBesideAnEarlierReleaseHoldingTheLog)
{
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "on a network folder" : "on this computer");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        MakeYesterdaysFile(file, 3);
        if (HasFatalFailure())
            return;
        Db::SetNetworkFolderForTests(network ? dir.path() : QString());
        struct Reset {
            ~Reset() { Db::SetNetworkFolderForTests({}); }
        } reset;
        auto holder = StartChild("EarlierReleaseHoldingTheLog", file);
        ASSERT_TRUE(holder->waitForStarted(10000));
        QByteArray said;
        while (!said.contains("holding") && holder->waitForReadyRead(20000))
            said += holder->readAllStandardOutput();
        ASSERT_TRUE(said.contains("holding")) << holder->readAllStandardError().toStdString();

        Db db(QStringLiteral("journal-beside-earlier"));
        db.setBusyTimeoutMs(4000);
        QElapsedTimer clock;
        clock.start();
        if (network) {
            try {
                db.open(file);
                ADD_FAILURE() << "opened in the log on a network folder";
            } catch (const DbError &e) {
                EXPECT_EQ(e.number(), Db::kLogInUseError);
                EXPECT_TRUE(e.text().contains(file)) << e.text().toStdString();
                EXPECT_TRUE(e.text().contains(QStringLiteral("quit the earlier release on every other counter")))
                    << e.text().toStdString();
            }
            EXPECT_LT(clock.elapsed(), 2000) << "no wait for what lasts as long as the earlier release runs";
            EXPECT_FALSE(db.isOpen());
            EXPECT_EQ(HeaderJournal(file), 2);
        } else {
            db.open(file);
            EXPECT_LT(clock.elapsed(), 2000) << "opened without waiting for the earlier release";
            EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
            EXPECT_EQ(db.scalar("SELECT count(*) FROM Line").toInt(), 4);
            SaveOne(db, QStringLiteral("today"));
            SaveOne(db, QStringLiteral("today"));
            // Closed while the earlier release still holds them: the log
            // stays with its file.
            db.close();
            EXPECT_EQ(HeaderJournal(file), 2);
            db.open(file);
            SaveOne(db, QStringLiteral("today"));
        }
        holder->write("close\n");
        ASSERT_TRUE(holder->waitForFinished(10000));
        if (!network) {
            // The last program out takes the books into the rollback journal.
            db.close();
            EXPECT_EQ(HeaderJournal(file), 1);
            EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
        }
        db.open(file);
        EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line WHERE Who = 'yesterday'").toInt(), 3);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line WHERE Who = 'earlier release'").toInt(), 1);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line WHERE Who = 'today'").toInt(), network ? 0 : 3);
        SaveOne(db, QStringLiteral("after"));
        db.close();
        EXPECT_EQ(HeaderJournal(file), 1);
    }
}

// What another counter's long read costs a save: the save waits for the
// read to end (a commit needs every reader out of the file) up to the busy
// timeout, and then, still held, is refused with the plain busy message,
// nothing of it in the books; the next save after the read goes through.
TEST(DbJournal, ASaveWaitsForALongReadElsewhereUpToTheBusyTimeout)
{
    const struct {
        const char *name;
        int holdMs, busyMs;
        bool saved;
    } cases[] = {
        {"a read shorter than the wait", 600, 5000, true},
        {"a read longer than the wait", 3000, 500, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        MakeBooks(file);
        QProcessEnvironment hold;
        hold.insert(QString::fromLatin1(kHoldVar), QString::number(c.holdMs));
        auto reader = StartChild("LongRead", file, {}, {}, hold);
        ASSERT_TRUE(reader->waitForStarted(10000));
        QByteArray said;
        while (!said.contains("reading") && reader->waitForReadyRead(20000))
            said += reader->readAllStandardOutput();
        ASSERT_TRUE(said.contains("reading")) << reader->readAllStandardError().toStdString();
        QElapsedTimer clock;
        clock.start();
        Db db(QStringLiteral("journal-waits"));
        db.setBusyTimeoutMs(c.busyMs);
        db.open(file);
        try {
            SaveOne(db, QStringLiteral("waited"));
            EXPECT_TRUE(c.saved) << "saved while the read was held";
        } catch (const DbError &e) {
            EXPECT_FALSE(c.saved) << e.text().toStdString();
            EXPECT_TRUE(e.busy());
            // The reader is another program of this computer, on a local disk.
            EXPECT_EQ(e.text(), DbError::busyTextOnThisComputer());
        }
        const qint64 waited = clock.elapsed();
        std::cout << c.name << ": the save waited " << waited << " ms" << std::endl;
        if (!c.saved)
            EXPECT_GE(waited, c.busyMs);
        ASSERT_TRUE(reader->waitForFinished(20000));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line").toInt(), c.saved ? 1 : 0);
        SaveOne(db, QStringLiteral("after"));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line").toInt(), c.saved ? 2 : 1);
    }
}

// A save the file system refuses to write (the disk full, the limit on a
// file's size) is told with the system's reason and that the save was not
// kept; every save reported before it is in the books, which stay whole and
// take the next save once there is room.
TEST(DbJournal, ASaveThatCantBeWrittenSaysWhyAndTheEarlierSavesStay)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    MakeBooks(file);
    QProcessEnvironment limit;
    limit.insert(QString::fromLatin1(kLimitVar), QString::number(QFileInfo(file).size() + 96 * 1024));
    auto saver = StartChild("SaverOnAFullDisk", file, {}, {}, limit);
    ASSERT_TRUE(saver->waitForFinished(60000));
    const QString said = QString::fromUtf8(saver->readAllStandardOutput());
    int reported = 0;
    QString refused;
    for (const QString &line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("saved ")))
            EXPECT_EQ(line, QStringLiteral("saved %1").arg(++reported));
        else if (line.startsWith(QStringLiteral("refused ")))
            refused = line;
    }
    EXPECT_TRUE(refused.startsWith(QStringLiteral("refused The books could not be written into their file (File too large)")))
        << said.toStdString() << saver->readAllStandardError().toStdString();
    EXPECT_TRUE(refused.contains(file)) << refused.toStdString();
    EXPECT_GT(reported, 3);
    Db books(QStringLiteral("journal-full-books"));
    books.open(file);
    EXPECT_EQ(books.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(books.scalar("SELECT count(*) FROM Line").toInt(), reported);
    for (int n = 1; n <= reported; ++n)
        EXPECT_EQ(books.scalar("SELECT count(*) FROM Line WHERE Who LIKE ?", {QStringLiteral("save %1 %").arg(n)}).toInt(), 1) << n;
    SaveOne(books, QStringLiteral("room again"));
    EXPECT_EQ(books.scalar("SELECT count(*) FROM Line").toInt(), reported + 1);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

}  // namespace db_journal_test
