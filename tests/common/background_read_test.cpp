// A read on a thread and a connection of its own: what it gives comes back
// to the owner's thread; a newer start or a cancel stops the read under
// way within moments, and it hands nothing back; a failure comes back as
// the error it was; the owner going waits for its reads.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <atomic>

#include "common/BackgroundRead.h"
#include "common/Db.h"

namespace background_read_test {

// A statement that runs for minutes unless it is stopped.
const char *const kEndless =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000000000) SELECT count(*) FROM n";

class BackgroundReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("books.mdb"));
        Db db(QStringLiteral("background-read-make"));
        db.open(path, true);
        db.execScript("CREATE TABLE Line (K INTEGER PRIMARY KEY, Name TEXT);"
                      "INSERT INTO Line (Name) VALUES ('Party 1'), ('Party 2'), ('Cash');");
    }
    // Runs the owner's events until the condition holds or 20 s pass.
    static bool waitFor(const std::function<bool()> &done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return done();
    }
    QTemporaryDir dir;
    QString path;
};

qint64 scalarOf(const Db &db, const char *sql)
{
    return db.scalar(QString::fromLatin1(sql)).toLongLong();
}

TEST_F(BackgroundReadTest, GivesItsResultOnTheOwnersThread)
{
    BackgroundRead read;
    qint64 got = -1;
    Qt::HANDLE reader = nullptr, owner = nullptr;
    read.start(
        path,
        [&](const Db &db) -> std::function<void()> {
            reader = QThread::currentThreadId();
            const qint64 n = scalarOf(db, "SELECT count(*) FROM Line WHERE Name LIKE 'Party%'");
            return [&, n] {
                got = n;
                owner = QThread::currentThreadId();
            };
        },
        [](const std::exception &e) { ADD_FAILURE() << e.what(); });
    EXPECT_TRUE(read.busy());
    ASSERT_TRUE(waitFor([&] { return got >= 0; }));
    EXPECT_EQ(got, 2);
    EXPECT_EQ(owner, QThread::currentThreadId());
    EXPECT_NE(reader, owner);
    EXPECT_FALSE(read.busy());
}

// A read made stale by a newer one, by a cancel or by its owner going
// stops at once: the newer read's result is the one handed back.
TEST_F(BackgroundReadTest, AStaleReadStopsAndHandsNothingBack)
{
    std::atomic<int> begun{0}, stopped{0};
    int handed = 0;
    QString failure;
    auto endless = [&](const Db &db) -> std::function<void()> {
        ++begun;
        try {
            scalarOf(db, kEndless);
        } catch (const DbError &) {
            ++stopped;
            throw;
        }
        return [&] { ++handed; };
    };
    auto failed = [&](const std::exception &e) { failure = QString::fromUtf8(e.what()); };
    QElapsedTimer t;
    t.start();
    {
        BackgroundRead read;
        read.start(path, endless, failed);
        ASSERT_TRUE(waitFor([&] { return begun == 1; }));
        qint64 last = -1;
        read.start(
            path,
            [](const Db &db) -> std::function<void()> {
                const qint64 n = scalarOf(db, "SELECT count(*) FROM Line");
                return [n] { (void)n; };
            },
            failed);
        read.start(
            path,
            [&](const Db &db) -> std::function<void()> {
                const qint64 n = scalarOf(db, "SELECT max(K) FROM Line");
                return [&, n] { last = n; };
            },
            failed);
        ASSERT_TRUE(waitFor([&] { return last >= 0 && stopped == 1; }));
        EXPECT_EQ(last, 3);
        EXPECT_GE(read.staleCount(), 1);

        read.start(path, endless, failed);
        ASSERT_TRUE(waitFor([&] { return begun == 2; }));
        read.cancel();
        ASSERT_TRUE(waitFor([&] { return stopped == 2; }));
        EXPECT_FALSE(read.busy());

        read.start(path, endless, failed);
        ASSERT_TRUE(waitFor([&] { return begun == 3; }));
    }  // the owner goes while the read runs
    EXPECT_EQ(stopped, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(handed, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_LT(t.elapsed(), 15000);
}

TEST_F(BackgroundReadTest, AFailureComesBackAsItsError)
{
    BackgroundRead read;
    QString failure;
    bool done = false;
    read.start(
        path,
        [](const Db &db) -> std::function<void()> {
            scalarOf(db, "SELECT count(*) FROM NoSuchTable");
            return [] {};
        },
        [&](const std::exception &e) {
            failure = QString::fromUtf8(e.what());
            EXPECT_NE(dynamic_cast<const DbError *>(&e), nullptr);
            done = true;
        });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(failure.contains(QStringLiteral("NoSuchTable"))) << failure.toStdString();

    // A file that is not there: the open's error.
    done = false;
    read.start(dir.filePath(QStringLiteral("gone.mdb")), [](const Db &) -> std::function<void()> { return [] {}; },
               [&](const std::exception &e) {
                   failure = QString::fromUtf8(e.what());
                   done = true;
               });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(failure.contains(QStringLiteral("gone.mdb"))) << failure.toStdString();

    // A job that throws what is no standard error: a failure all the same,
    // not the end of the program.
    done = false;
    failure.clear();
    read.start(path, [](const Db &) -> std::function<void()> { throw 42; },
               [&](const std::exception &e) {
                   failure = QString::fromUtf8(e.what());
                   done = true;
               });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(failure.isEmpty());
}

}  // namespace background_read_test
