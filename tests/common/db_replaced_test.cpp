// Books replaced by another tool while a counter has them open: moved over,
// copied in beside and moved over, removed and copied in, or copied over the
// open file itself (by `cp` and `cp -p` as a shop runs them, another
// company's books of the same size, or an older copy of the same books),
// with or without another counter reading them meanwhile. The counter is a
// second process (this program started again as ReplacedBooksChild.Counter)
// that saves, then sits idle, tries a save, closes or is killed; the reader
// is a third (ReplacedBooksChild.Reader). The next opener must read the file
// now at the name as itself, and the counter's saves must all be in its own
// file. A write alone (a statement, a script, a change of layout) meets the
// same check as a transaction. The check is common/DbFile.cpp's.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <csignal>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

#include "common/Db.h"
#include "common/DbRowReader.h"

#include <memory>

namespace db_replaced_test {

const char *const kFileVar = "GARNAVO_REPLACED_BOOKS_FILE";
const char *const kSavesVar = "GARNAVO_REPLACED_BOOKS_SAVES";
const char *const kStopVar = "GARNAVO_REPLACED_BOOKS_STOP";
// The counter reads the file's times to the whole second, as a file system
// that keeps no finer times gives them (ext2 with small inodes, a USB
// stick's, some shares').
const char *const kWholeSecondsVar = "GARNAVO_REPLACED_BOOKS_WHOLE_SECONDS";
// A folder on such a file system (mounted for the purpose), where the
// whole-second cases are run on the file system itself instead.
const char *const kWholeSecondsFolderVar = "GARNAVO_WHOLE_SECONDS_FOLDER";

void MakeBooks(const QString &path, const QString &who, int rows, int padBytes)
{
    Db db(QStringLiteral("replaced-make"));
    db.open(path, true);
    db.execScript("CREATE TABLE IF NOT EXISTS Line (K INTEGER PRIMARY KEY, Who TEXT, Pad BLOB)");
    DbTransaction t(db);
    for (int i = 0; i < rows; ++i)
        db.exec("INSERT INTO Line (Who, Pad) VALUES (?, zeroblob(?))", {who, padBytes});
    t.commit();
}

void SaveOne(const Db &db, const QString &who)
{
    DbTransaction t(db);
    db.exec("INSERT INTO Line (Who, Pad) VALUES (?, zeroblob(2000))", {who});
    t.commit();
}

// The counter: saves, says "ready", then follows one word a line on its
// input: "save" (answers "saved" or "refused <number>"), "save 50" (fifty
// lines in one transaction, answered so), "read query" or "read rows" (a
// read of Db::query or one stepped on the engine, stepped once and left
// open: "reading"), "finish" (the read read to its end: "finished"),
// "finish told" (the same, answered "finished <rows read>" or "failed
// <number> <text>"), "count" (the rows by whose they are, in a read of its
// own: "counted A=<n> B=<n> F=<n>"), "close".
TEST(ReplacedBooksChild, Counter)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the replaced-books tests only";
    if (qEnvironmentVariableIntValue(kWholeSecondsVar) == 1)
        DbFile::SetWholeSecondTimesForTests(true);
    Db db(QStringLiteral("replaced-counter"));
    db.open(file);
    for (int i = 0, n = qEnvironmentVariableIntValue(kSavesVar); i < n; ++i)
        SaveOne(db, QStringLiteral("A"));
    std::cout << "ready" << std::endl;
    std::string word;
    QSqlQuery query;
    std::unique_ptr<DbRowReader> rows;
    int rowsRead = 0;
    while (std::getline(std::cin, word)) {
        if (word == "save 50") {
            try {
                DbTransaction t(db);
                for (int i = 0; i < 50; ++i)
                    db.exec("INSERT INTO Line (Who, Pad) VALUES ('A', zeroblob(2000))");
                t.commit();
                std::cout << "saved" << std::endl;
            } catch (const DbError &e) {
                std::cout << "refused " << e.number() << ' ' << e.text().toStdString() << std::endl;
            }
        } else if (word == "read query" || word == "read rows") {
            // As the program runs: a read may be open as a save begins.
            DbTransaction::SetOpenReadsRefused(false);
            const QString sql = QStringLiteral("SELECT K, Who FROM Line ORDER BY Who, K");
            rowsRead = 0;
            if (word == "read query") {
                query = db.query(sql);
                rowsRead += query.next() ? 1 : 0;
            } else {
                rows = std::make_unique<DbRowReader>(db, sql);
                rowsRead += rows->next() ? 1 : 0;
            }
            std::cout << "reading" << std::endl;
        } else if (word == "finish told") {
            try {
                while (query.isActive() && query.next())
                    ++rowsRead;
                while (rows && rows->next())
                    ++rowsRead;
                std::cout << "finished " << rowsRead << std::endl;
            } catch (const DbError &e) {
                std::cout << "failed " << e.number() << ' ' << e.text().toStdString() << std::endl;
            }
            query = QSqlQuery();
            rows.reset();
        } else if (word == "count") {
            try {
                int a = 0, b = 0, f = 0;
                QSqlQuery q = db.query("SELECT Who, count(*) FROM Line GROUP BY Who");
                while (q.next())
                    (q.value(0).toString() == "A" ? a : q.value(0).toString() == "B" ? b : f) += q.value(1).toInt();
                std::cout << "counted A=" << a << " B=" << b << " F=" << f << std::endl;
            } catch (const DbError &e) {
                std::cout << "failed " << e.number() << ' ' << e.text().toStdString() << std::endl;
            }
        } else if (word == "finish") {
            try {
                while (query.isActive() && query.next()) {
                }
                while (rows && rows->next()) {
                }
            } catch (const DbError &) {
            }
            query = QSqlQuery();
            rows.reset();
            std::cout << "finished" << std::endl;
        } else if (word == "save") {
            try {
                SaveOne(db, QStringLiteral("A"));
                std::cout << "saved" << std::endl;
            } catch (const DbError &e) {
                std::cout << "refused " << e.number() << ' ' << e.text().toStdString() << std::endl;
            }
        } else if (word == "close") {
            db.close();
            std::cout << "closed" << std::endl;
            return;
        }
    }
}

// Another counter reading the books over and over (a list, a report) until
// the stop file exists, each read held for a while; what it reads of a file
// being copied over may fail.
TEST(ReplacedBooksChild, Reader)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the replaced-books tests only";
    const QString stop = qEnvironmentVariable(kStopVar);
    Db db(QStringLiteral("replaced-reader"));
    db.open(file, false, true);
    std::cout << "ready" << std::endl;
    // Each read is held a while, as a report's is, with a moment between.
    while (!QFileInfo::exists(stop)) {
        try {
            DbTransaction read(db);
            db.scalar("SELECT count(*), sum(length(Pad)) FROM Line");
            QThread::msleep(150);
            read.commit();
        } catch (const DbError &) {
        }
        QThread::msleep(2);
    }
}

struct Counter {
    QProcess p;
    bool waitFor(const QByteArray &word)
    {
        m_seen += p.readAllStandardOutput();
        while (!m_seen.contains(word) && p.state() == QProcess::Running) {
            if (!p.waitForReadyRead(20000))
                break;
            m_seen += p.readAllStandardOutput();
        }
        m_seen += p.readAllStandardOutput();
        return m_seen.contains(word);
    }
    QByteArray said() const { return m_seen; }
    void say(const char *word)
    {
        p.write(word);
        p.write("\n");
        p.waitForBytesWritten();
    }
    QByteArray m_seen;
};

void StartCounter(Counter &c, const QString &file, int saves, bool wholeSeconds = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFileVar), file);
    env.insert(QString::fromLatin1(kSavesVar), QString::number(saves));
    env.insert(QString::fromLatin1(kWholeSecondsVar), wholeSeconds ? QStringLiteral("1") : QStringLiteral("0"));
    c.p.setProcessEnvironment(env);
    c.p.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ReplacedBooksChild.Counter"), QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(c.p.waitForStarted(10000));
    ASSERT_TRUE(c.waitFor("ready\n")) << c.p.readAllStandardError().toStdString();
}

void StartReader(Counter &c, const QString &file, const QString &stop)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFileVar), file);
    env.insert(QString::fromLatin1(kStopVar), stop);
    c.p.setProcessEnvironment(env);
    c.p.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ReplacedBooksChild.Reader"), QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(c.p.waitForStarted(10000));
    ASSERT_TRUE(c.waitFor("ready\n")) << c.p.readAllStandardError().toStdString();
}

int RowsIn(const QString &file)
{
    Db db(QStringLiteral("replaced-rows"));
    db.open(file, false, true);
    return db.scalar("SELECT count(*) FROM Line").toInt();
}

// The outside tool, run as a shop runs it.
void RunTool(const QString &tool, const QStringList &args)
{
    ASSERT_EQ(QProcess::execute(tool, args), 0) << tool.toStdString() << ' ' << args.join(' ').toStdString();
}

// Another company's books of the same size as the file: a copy of it, its
// rows renamed, given books of their own as a new company is.
void MakeSameSizeOtherBooks(const QString &file, const QString &other)
{
    QFile::remove(other);
    ASSERT_TRUE(QFile::copy(file, other));
    Db db(QStringLiteral("replaced-same-size"));
    db.open(other);
    db.giveNewIdentity();
    db.exec("UPDATE Line SET Who = 'O'");
    db.close();
    ASSERT_EQ(QFileInfo(other).size(), QFileInfo(file).size());
}

// What a copy does to the file it copies over: the same file, cut to
// nothing and written anew.
void CopyInPlace(const QString &from, const QString &to)
{
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

// The file at the name, read by the next opener: whole, and the other books'.
void ExpectReadAsItself(const QString &file, int rows, const QString &who)
{
    Db next(QStringLiteral("replaced-next"));
    next.open(file);
    EXPECT_EQ(next.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(next.scalar("SELECT count(*) FROM Line").toInt(), rows);
    EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = ?", {who}).toInt(), rows);
    SaveOne(next, who);
    next.close();
    next.open(file);
    EXPECT_EQ(next.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = ?", {who}).toInt(), rows + 1);
}

enum class Replace {
    MovedOver,
    CopiedBesideAndMoved,
    RemovedAndCopied,
    CopiedOverInPlace,
    CpOver,              // `cp other file`: another company's books, of another size
    CpPSameSizeOver,     // `cp -p other file`: another company's books of the same size
    MvOver,              // `mv other file`
    CpOlderCopyOver,     // `cp older file`: the same books as they were some saves ago
};
enum class Then { SitsIdle, TriesASave, Closes, IsKilled };

TEST(ReplacedBooks, TheNextOpenerReadsTheFileAtTheNameAsItself)
{
    const struct {
        const char *name;
        Replace how;
        Then then;
        bool reader = false;  // another counter reads the books meanwhile
    } cases[] = {
        {"moved over, the counter idle", Replace::MovedOver, Then::SitsIdle},
        {"moved over, the counter tries a save", Replace::MovedOver, Then::TriesASave},
        {"moved over, the counter closes", Replace::MovedOver, Then::Closes},
        {"moved over, the counter killed", Replace::MovedOver, Then::IsKilled},
        {"copied beside and moved over, the counter idle", Replace::CopiedBesideAndMoved, Then::SitsIdle},
        {"copied beside and moved over, the counter killed", Replace::CopiedBesideAndMoved, Then::IsKilled},
        {"removed and copied in, the counter idle", Replace::RemovedAndCopied, Then::SitsIdle},
        {"removed and copied in, the counter tries a save", Replace::RemovedAndCopied, Then::TriesASave},
        {"removed and copied in, the counter killed", Replace::RemovedAndCopied, Then::IsKilled},
        {"copied over in place, the counter tries a save", Replace::CopiedOverInPlace, Then::TriesASave},
        {"copied over in place, the counter killed", Replace::CopiedOverInPlace, Then::IsKilled},
        {"cp over, the counter tries a save", Replace::CpOver, Then::TriesASave},
        {"cp over while another reads, the counter tries a save", Replace::CpOver, Then::TriesASave, true},
        {"cp -p of the same size over, the counter tries a save", Replace::CpPSameSizeOver, Then::TriesASave},
        {"cp -p of the same size over while another reads, the counter tries a save", Replace::CpPSameSizeOver,
         Then::TriesASave, true},
        {"cp -p of the same size over while another reads, the counter killed", Replace::CpPSameSizeOver,
         Then::IsKilled, true},
        {"mv over while another reads, the counter tries a save", Replace::MvOver, Then::TriesASave, true},
        {"mv over while another reads, the counter closes", Replace::MvOver, Then::Closes, true},
        {"an older copy of the same books cp over, the counter tries a save", Replace::CpOlderCopyOver,
         Then::TriesASave},
        {"an older copy of the same books cp over while another reads, the counter tries a save",
         Replace::CpOlderCopyOver, Then::TriesASave, true},
    };
    const int counterSaves = 150, otherRows = 40;
    const QString only = qEnvironmentVariable("GARNAVO_REPLACED_BOOKS_CASE");
    for (const auto &c : cases) {
        if (!only.isEmpty() && !QString::fromLatin1(c.name).contains(only))
            continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        const QString other = dir.filePath(QStringLiteral("other.mdb"));
        const QString kept = dir.filePath(QStringLiteral("kept.mdb"));  // a second name of the counter's file
        MakeBooks(file, QStringLiteral("F"), 20, 100);
        MakeBooks(other, QStringLiteral("O"), otherRows, 10);
        const QString older = dir.filePath(QStringLiteral("older.mdb"));
        const QString stop = dir.filePath(QStringLiteral("stop"));
        Counter counter, reader;
        StartCounter(counter, file, counterSaves);
        if (HasFatalFailure())
            return;
        int saves = counterSaves;
        const auto saveMore = [&](int n) {
            for (int i = 0; i < n; ++i, ++saves) {
                counter.say("save");
                ASSERT_TRUE(counter.waitFor("saved\n")) << counter.said().toStdString();
                counter.m_seen.clear();
            }
        };
        if (c.reader) {
            // The counter saves while the other reads.
            StartReader(reader, file, stop);
            if (HasFatalFailure())
                return;
            saveMore(5);
            if (HasFatalFailure())
                return;
        }
        // What the file at the name holds once it is replaced: its rows,
        // and whose they are ("" for an older copy of the counter's own).
        int rowsAtTheName = otherRows;
        QString whoAtTheName = QStringLiteral("O");
        if (c.how == Replace::CpPSameSizeOver) {
            MakeSameSizeOtherBooks(file, other);
            rowsAtTheName = RowsIn(other);
            // Its time the file's too: `cp -p` leaves the file's size and
            // time as they were.
            RunTool(QStringLiteral("touch"), {QStringLiteral("-r"), file, other});
        }
        if (c.how == Replace::CpOlderCopyOver) {
            ASSERT_TRUE(QFile::copy(file, older));
            rowsAtTheName = RowsIn(older);
            whoAtTheName.clear();
            saveMore(3);
            if (HasFatalFailure())
                return;
        }
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(kept).constData()), 0);
        switch (c.how) {
        case Replace::MovedOver:
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
            break;
        case Replace::CopiedBesideAndMoved:
            ASSERT_TRUE(QFile::copy(other, file + QStringLiteral(".part")));
            ASSERT_EQ(::rename(QFile::encodeName(file + QStringLiteral(".part")).constData(), QFile::encodeName(file).constData()), 0);
            break;
        case Replace::RemovedAndCopied:
            ASSERT_TRUE(QFile::remove(file));
            ASSERT_TRUE(QFile::copy(other, file));
            break;
        case Replace::CopiedOverInPlace:
            // The counter's own file is cut; a copy of it as it was is kept
            // under the second name instead.
            QFile::remove(kept);
            ASSERT_TRUE(QFile::copy(file, kept));
            CopyInPlace(other, file);
            break;
        case Replace::CpOver:
        case Replace::CpPSameSizeOver:
        case Replace::CpOlderCopyOver:
            QFile::remove(kept);
            ASSERT_TRUE(QFile::copy(file, kept));
            RunTool(QStringLiteral("cp"), {c.how == Replace::CpPSameSizeOver ? QStringLiteral("-p") : QStringLiteral("--"),
                                           c.how == Replace::CpOlderCopyOver ? older : other, file});
            break;
        case Replace::MvOver:
            RunTool(QStringLiteral("mv"), {other, file});
            break;
        }
        if (c.reader) {
            // The reader goes on reading the file at the name a while.
            QThread::msleep(30);
        }
        switch (c.then) {
        case Then::SitsIdle:
            break;
        case Then::TriesASave:
            counter.say("save");
            EXPECT_TRUE(counter.waitFor("refused ")) << counter.said().toStdString();
            EXPECT_TRUE(counter.said().contains("refused 1032 The books were restored or replaced")) << counter.said().toStdString();
            EXPECT_EQ(counter.p.state(), QProcess::Running) << "the counter ended: " << counter.p.exitCode();
            break;
        case Then::Closes:
            counter.say("close");
            EXPECT_TRUE(counter.waitFor("closed\n"));
            counter.p.waitForFinished(10000);
            break;
        case Then::IsKilled:
            ::kill(pid_t(counter.p.processId()), SIGKILL);
            counter.p.waitForFinished(10000);
            break;
        }
        if (c.reader) {
            QFile(stop).open(QIODevice::WriteOnly);
            EXPECT_TRUE(reader.p.waitForFinished(20000));
        }
        if (whoAtTheName.isEmpty()) {
            // The older copy, read as itself: none of the later saves.
            Db next(QStringLiteral("replaced-older"));
            next.open(file);
            EXPECT_EQ(next.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            EXPECT_EQ(next.scalar("SELECT count(*) FROM Line").toInt(), rowsAtTheName);
        } else {
            ExpectReadAsItself(file, rowsAtTheName, whoAtTheName);
            ++rowsAtTheName;
        }
        // Every save the counter reported is in its own file.
        {
            Db own(QStringLiteral("replaced-own"));
            own.open(kept, false, true);
            EXPECT_EQ(own.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            EXPECT_EQ(own.scalar("SELECT count(*) FROM Line WHERE Who = 'A'").toInt(), saves);
        }
        if (counter.p.state() == QProcess::Running) {
            counter.say("close");
            EXPECT_TRUE(counter.waitFor("closed\n")) << counter.said().toStdString() << counter.p.readAllStandardError().toStdString();
            EXPECT_TRUE(counter.p.waitForFinished(10000) || counter.p.state() == QProcess::NotRunning);
            EXPECT_EQ(counter.p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(counter.p.exitCode(), 0);
            // Its close leaves the file at the name as it was.
            if (!whoAtTheName.isEmpty())
                ExpectReadAsItself(file, rowsAtTheName, whoAtTheName);
        }
    }
}

quint32 ChangesCounted(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(28);
    return head.size() < 28 ? 0
                            : (quint32(quint8(head[24])) << 24) | (quint32(quint8(head[25])) << 16) |
                                  (quint32(quint8(head[26])) << 8) | quint32(quint8(head[27]));
}

// Seconds since the epoch, by the system's clock.
qint64 WallSecond()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000;
}

// A copy of the same books that has had exactly as many saves since they
// parted as the open books, and as many pages, copied over them in place:
// the file's count of changes is the one the counter saw, so the engine
// would keep the pages it read of its own file, show them to the counter's
// reads and write them back over the copy. The counter's next read shows
// the copy, and its next save lands in the copied-in books, which stay
// whole: the copy's rows and the save, none of the overwritten saves mixed
// back in. On a file system that keeps whole seconds (as the counter reads
// them here, or on one mounted for it), `cp` in the same second as the
// counter's last save leaves the file's size and times as the counter
// noted them too.
TEST(ReplacedBooks, ACopyOfTheSameBooksWithAsManySavesCopiedOverStaysWhole)
{
    const QString wholeSecondsFolder = qEnvironmentVariable(kWholeSecondsFolderVar);
    for (const bool wholeSeconds : {false, true}) {
        for (const bool keepTime : {false, true}) {
            SCOPED_TRACE(std::string(keepTime ? "cp -p" : "cp") + (wholeSeconds ? ", whole-second times" : ""));
            // The case under test on whole seconds is a copy in the second
            // of the counter's last save; a round that missed it (a loaded
            // machine) is run again.
            for (int round = 0; round < 4; ++round) {
                const bool onFolder = wholeSeconds && !wholeSecondsFolder.isEmpty();
                QTemporaryDir dir(onFolder ? wholeSecondsFolder + QStringLiteral("/replaced-XXXXXX") : QString());
                ASSERT_TRUE(dir.isValid());
                const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
                const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
                MakeBooks(file, QStringLiteral("F"), 20, 100);
                const int counterSaves = 150, parted = 7;
                Counter counter;
                StartCounter(counter, file, counterSaves, wholeSeconds && !onFolder);
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(QFile::copy(file, copy));
                {
                    Db elsewhere(QStringLiteral("replaced-elsewhere"));
                    elsewhere.open(copy);
                    for (int i = 0; i < parted; ++i)
                        SaveOne(elsewhere, QStringLiteral("B"));
                }
                if (keepTime && wholeSeconds) {
                    // The copy's time is the second of the counter's last save too.
                    QThread::msleep(1100 - QDateTime::currentMSecsSinceEpoch() % 1000);
                }
                qint64 lastSave = 0;
                for (int i = 0; i < parted; ++i) {
                    if (i == parted - 1 && wholeSeconds && !keepTime)
                        QThread::msleep(1020 - QDateTime::currentMSecsSinceEpoch() % 1000);
                    lastSave = WallSecond();
                    counter.say("save");
                    ASSERT_TRUE(counter.waitFor("saved\n")) << counter.said().toStdString();
                    counter.m_seen.clear();
                }
                ASSERT_EQ(ChangesCounted(copy), ChangesCounted(file)) << "as many saves on both since they parted";
                ASSERT_EQ(QFileInfo(copy).size(), QFileInfo(file).size());
                if (keepTime && wholeSeconds)
                    RunTool(QStringLiteral("touch"), {QStringLiteral("-r"), file, copy});
                RunTool(QStringLiteral("cp"), {keepTime ? QStringLiteral("-p") : QStringLiteral("--"), copy, file});
                if (wholeSeconds && WallSecond() != lastSave && round < 3) {
                    counter.say("close");
                    counter.waitFor("closed\n");
                    counter.p.waitForFinished(10000);
                    continue;
                }
                // Its reads show the books at the name.
                counter.say("count");
                ASSERT_TRUE(counter.waitFor("\n")) << counter.said().toStdString();
                EXPECT_EQ(counter.said().trimmed().toStdString(), "counted A=150 B=7 F=20");
                counter.m_seen.clear();
                counter.say("save");
                ASSERT_TRUE(counter.waitFor("\n")) << counter.said().toStdString();
                QThread::msleep(50);
                const bool saved = counter.said().contains("saved");
                if (!saved)
                    EXPECT_TRUE(counter.said().contains("refused 1032")) << counter.said().toStdString();
                counter.say("close");
                EXPECT_TRUE(counter.waitFor("closed\n")) << counter.said().toStdString();
                counter.p.waitForFinished(10000);
                Db next(QStringLiteral("replaced-same-count"));
                next.open(file, false, true);
                EXPECT_EQ(next.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'B'").toInt(), parted) << "the copy's saves";
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'A'").toInt(), counterSaves + (saved ? 1 : 0))
                    << "none of the overwritten saves mixed back in";
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'F'").toInt(), 20);
                break;
            }
        }
    }
}

// A copy of the same books that has had more saves since they parted, put
// in place by `cp` while a read of the counter is still open: the engine
// looks at the file's header only as a read begins, so a save begun under
// the open read would write the pages the read holds of the overwritten
// books into the copy. The save is refused with a plain message, or lands
// in the copy whole; once the read is done the next save lands in the copy,
// which stays whole. So too for a copy with as many saves on a file system
// of whole seconds, put in place in the second of the counter's last save,
// where the file's count, size and times are all as the counter noted them.
TEST(ReplacedBooks, ACopyPutInPlaceUnderAnOpenReadTakesNoneOfTheOverwrittenPages)
{
    const struct {
        const char *name;
        int elsewhere;      // the copy's saves since they parted (the counter makes 200)
        bool wholeSeconds;
    } cases[] = {{"more saves", 230, false}, {"as many saves, whole-second times", 200, true}};
    for (const auto &c : cases) {
        for (const char *read : {"read query", "read rows"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + read);
            for (int round = 0; round < 4; ++round) {
                QTemporaryDir dir;
                const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
                const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
                MakeBooks(file, QStringLiteral("F"), 300, 100);
                {
                    Db index(QStringLiteral("replaced-index"));
                    index.open(file);
                    index.execScript("CREATE INDEX ixLineWho ON Line (Who)");
                }
                Counter counter;
                StartCounter(counter, file, 0, c.wholeSeconds);
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(QFile::copy(file, copy));
                {
                    Db other(QStringLiteral("replaced-elsewhere"));
                    other.open(copy);
                    for (int i = 0; i < c.elsewhere; ++i)
                        SaveOne(other, QStringLiteral("B"));
                }
                qint64 lastSave = 0;
                for (int i = 0; i < 200; ++i) {
                    if (i == 199 && c.wholeSeconds)
                        QThread::msleep(1020 - QDateTime::currentMSecsSinceEpoch() % 1000);
                    lastSave = WallSecond();
                    counter.say("save");
                    ASSERT_TRUE(counter.waitFor("saved\n")) << counter.said().toStdString();
                    counter.m_seen.clear();
                }
                if (c.elsewhere > 200)
                    ASSERT_GT(ChangesCounted(copy), ChangesCounted(file)) << "more saves on the copy since they parted";
                else
                    ASSERT_EQ(ChangesCounted(copy), ChangesCounted(file)) << "as many saves on both since they parted";
                counter.say(read);
                ASSERT_TRUE(counter.waitFor("reading\n")) << counter.said().toStdString();
                counter.m_seen.clear();
                RunTool(QStringLiteral("cp"), {QStringLiteral("--"), copy, file});
                if (c.wholeSeconds && WallSecond() != lastSave && round < 3) {
                    counter.say("close");
                    counter.waitFor("closed\n");
                    counter.p.waitForFinished(10000);
                    continue;
                }
                counter.say("save 50");
                ASSERT_TRUE(counter.waitFor("\n")) << counter.said().toStdString();
                const bool saved = counter.said().startsWith("saved");
                if (!saved)
                    EXPECT_TRUE(counter.said().startsWith("refused 1034")) << counter.said().toStdString();
                counter.m_seen.clear();
                counter.say("finish");
                ASSERT_TRUE(counter.waitFor("finished\n")) << counter.said().toStdString();
                counter.m_seen.clear();
                counter.say("save");
                ASSERT_TRUE(counter.waitFor("\n")) << counter.said().toStdString();
                EXPECT_TRUE(counter.said().startsWith("saved")) << counter.said().toStdString();
                counter.say("close");
                EXPECT_TRUE(counter.waitFor("closed\n")) << counter.said().toStdString();
                counter.p.waitForFinished(10000);
                Db next(QStringLiteral("replaced-under-read"));
                next.open(file, false, true);
                EXPECT_EQ(next.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'F'").toInt(), 300);
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'B'").toInt(), c.elsewhere) << "the copy's saves";
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'A'").toInt(), (saved ? 50 : 0) + 1)
                    << "none of the overwritten saves mixed back in";
                break;
            }
        }
    }
}

// What a block writer does: the other file's bytes written over the file
// in place, from its start, without cutting it first (cut at the end only
// where the other is shorter).
void WriteBlocksOver(const QString &from, const QString &to)
{
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    for (qsizetype at = 0; at < bytes.size(); at += 65536) {
        const qsizetype n = std::min<qsizetype>(65536, bytes.size() - at);
        ASSERT_EQ(::pwrite(fd, bytes.constData() + at, size_t(n), off_t(at)), n);
    }
    ASSERT_EQ(::ftruncate(fd, off_t(bytes.size())), 0);
    ::close(fd);
}

// A read of the counter under way (a list, a report) when a copy of the
// same books is put in place beneath it, by `cp`, `cp -p` or a block
// writer: one with more saves than the books it replaces, one with as many
// and one with fewer. The engine reads the pages it has not read yet from
// the copy, and would end the read with "database disk image is malformed"
// or give a list of rows of both files. The read ends in the program's own
// words instead, and the counter's next read reads the copy, whole.
TEST(ReplacedBooks, AReadUnderWhichACopyIsPutInPlaceEndsInTheProgramsWords)
{
    enum class Saves { More, AsMany, Fewer };
    enum class Tool { Cp, CpP, BlockWriter };
    const struct {
        const char *name;
        Saves saves;
    } copies[] = {{"more saves", Saves::More}, {"as many saves", Saves::AsMany}, {"fewer saves", Saves::Fewer}};
    const struct {
        const char *name;
        Tool tool;
    } tools[] = {{"cp", Tool::Cp}, {"cp -p", Tool::CpP}, {"a block writer", Tool::BlockWriter}};
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("made.mdb"));
    MakeBooks(made, QStringLiteral("F"), 20000, 100);
    {
        Db index(QStringLiteral("replaced-index"));
        index.open(made);
        index.execScript("CREATE INDEX ixLineWho ON Line (Who)");
    }
    const auto saveOn = [](const QString &file, const QString &who, int saves) {
        Db db(QStringLiteral("replaced-saves"));
        db.open(file);
        for (int i = 0; i < saves; ++i)
            SaveOne(db, who);
    };
    const auto removeRows = [](const QString &file) {
        Db db(QStringLiteral("replaced-remove"));
        db.open(file);
        db.exec("DELETE FROM Line WHERE K BETWEEN 500 AND 15000");
    };
    for (const auto &c : copies) {
        // The books the counter opens, and the copy put in place.
        const QString books = dir.filePath(QStringLiteral("books.mdb"));
        const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
        QFile::remove(books);
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(made, books));
        ASSERT_TRUE(QFile::copy(made, copy));
        switch (c.saves) {
        case Saves::More:
            removeRows(copy);
            saveOn(copy, QStringLiteral("B"), 20);
            break;
        case Saves::AsMany:
            saveOn(books, QStringLiteral("A"), 21);
            removeRows(copy);
            saveOn(copy, QStringLiteral("B"), 20);
            ASSERT_EQ(ChangesCounted(copy), ChangesCounted(books));
            break;
        case Saves::Fewer:
            saveOn(books, QStringLiteral("A"), 30);
            removeRows(copy);
            break;
        }
        const int copyRows = RowsIn(copy);
        for (const auto &t : tools) {
            for (const char *read : {"read query", "read rows"}) {
                SCOPED_TRACE(std::string(c.name) + ", " + t.name + ", " + read);
                const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
                QFile::remove(file);
                ASSERT_TRUE(QFile::copy(books, file));
                Counter counter;
                StartCounter(counter, file, 0);
                if (HasFatalFailure())
                    return;
                counter.say(read);
                ASSERT_TRUE(counter.waitFor("reading\n")) << counter.said().toStdString();
                counter.m_seen.clear();
                switch (t.tool) {
                case Tool::Cp:
                    RunTool(QStringLiteral("cp"), {QStringLiteral("--"), copy, file});
                    break;
                case Tool::CpP:
                    RunTool(QStringLiteral("cp"), {QStringLiteral("-p"), copy, file});
                    break;
                case Tool::BlockWriter:
                    WriteBlocksOver(copy, file);
                    break;
                }
                counter.say("finish told");
                ASSERT_TRUE(counter.waitFor("\n")) << counter.said().toStdString();
                const QByteArray said = counter.said();
                EXPECT_TRUE(said.startsWith("failed 1035 The books' file ") && said.contains("was written over by another program"))
                    << said.toStdString();
                EXPECT_FALSE(said.contains("malformed")) << said.toStdString();
                counter.m_seen.clear();
                // Read again, the books at the name are read whole.
                counter.say("count");
                ASSERT_TRUE(counter.waitFor("\n")) << counter.said().toStdString();
                EXPECT_TRUE(counter.said().startsWith("counted ")) << counter.said().toStdString();
                const QList<QByteArray> counts = counter.said().trimmed().split(' ');
                int total = 0;
                for (const QByteArray &n : counts.mid(1))
                    total += n.mid(2).toInt();
                EXPECT_EQ(total, copyRows) << counter.said().toStdString();
                counter.say("close");
                EXPECT_TRUE(counter.waitFor("closed\n")) << counter.said().toStdString();
                counter.p.waitForFinished(10000);
                EXPECT_EQ(RowsIn(file), copyRows);
            }
        }
    }
}

// A script writes as a statement does: never into a file that went.
TEST(ReplacedBooks, AScriptIsRefusedOnAReplacedFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    const QString other = dir.filePath(QStringLiteral("other.mdb"));
    MakeBooks(file, QStringLiteral("F"), 3, 10);
    MakeBooks(other, QStringLiteral("O"), 5, 10);
    Db db(QStringLiteral("replaced-script"));
    db.open(file);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    try {
        db.execScript("INSERT INTO Line (Who) VALUES ('S'); INSERT INTO Line (Who) VALUES ('S');");
        ADD_FAILURE() << "the script wrote into the file that went";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), Db::kReplacedFileError);
    }
    // Let go: every later use says so, until it is opened again.
    EXPECT_THROW(db.scalar("SELECT count(*) FROM Line"), DbError);
    db.open(file);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Line WHERE Who = 'O'").toInt(), 5);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Line WHERE Who = 'S'").toInt(), 0);
}

// Every write, not only a transaction's, meets the check: after `cp -p` of
// another company's books of the same size over the open file, or `cp` of
// an older copy of the same books, a statement alone, a count of changed
// rows, a change of layout, a script and a setting kept in the file are each
// refused with the replaced message, and the file at the name keeps the
// copy's rows.
TEST(ReplacedBooks, AWriteAloneIsRefusedOnACopiedInFile)
{
    const struct {
        const char *name;
        std::function<void(const Db &)> write;
    } writes[] = {
        {"a statement alone", [](const Db &db) { db.exec("UPDATE Line SET Who = 'W' WHERE K = 1"); }},
        {"a statement counting its rows", [](const Db &db) { db.execKept("DELETE FROM Line WHERE K = 2"); }},
        {"a change of layout", [](const Db &db) { db.exec("CREATE TABLE Written (K INTEGER)"); }},
        {"a script alone", [](const Db &db) { db.execScript("INSERT INTO Line (Who) VALUES ('W'); UPDATE Line SET Who = 'W';"); }},
        {"a setting kept in the file", [](const Db &db) { db.exec("PRAGMA user_version = 77"); }},
    };
    for (const bool older : {false, true}) {
        for (const auto &w : writes) {
            SCOPED_TRACE(std::string(w.name) + (older ? ", an older copy" : ", another company's books"));
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
            const QString other = dir.filePath(QStringLiteral("other.mdb"));
            MakeBooks(file, QStringLiteral("F"), 30, 200);
            Db db(QStringLiteral("replaced-alone"));
            db.open(file);
            if (older) {
                ASSERT_TRUE(QFile::copy(file, other));
                SaveOne(db, QStringLiteral("A"));
            } else {
                SaveOne(db, QStringLiteral("A"));
                MakeSameSizeOtherBooks(file, other);
                if (HasFatalFailure())
                    return;
            }
            RunTool(QStringLiteral("cp"), {QStringLiteral("-p"), other, file});
            try {
                w.write(db);
                ADD_FAILURE() << "written into the copied-in file";
            } catch (const DbError &e) {
                EXPECT_EQ(e.number(), Db::kReplacedFileError) << e.text().toStdString();
                EXPECT_TRUE(e.text().contains(QStringLiteral("The books were restored or replaced"))) << e.text().toStdString();
            }
            db.close();
            Db next(QStringLiteral("replaced-alone-next"));
            next.open(file, false, true);
            EXPECT_EQ(next.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            EXPECT_EQ(next.scalar("SELECT count(*) FROM Line").toInt(), older ? 30 : 31);
            EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'W'").toInt(), 0);
            EXPECT_EQ(next.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Written'").toInt(), 0);
            EXPECT_EQ(next.scalar("PRAGMA user_version").toInt(), 0);
            if (!older)
                EXPECT_EQ(next.scalar("SELECT count(*) FROM Line WHERE Who = 'O'").toInt(), 31);
        }
    }
}

// A plain `cp` of another company's books over the open file, nothing else
// reading: the next save is refused with the replaced message, never taken
// for damaged books.
TEST(ReplacedBooks, ASaveAfterAPlainCopyOverIsRefusedAsReplaced)
{
    for (const int otherRows : {5, 400}) {
        SCOPED_TRACE(otherRows);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        const QString other = dir.filePath(QStringLiteral("other.mdb"));
        MakeBooks(file, QStringLiteral("F"), 60, 3000);
        MakeBooks(other, QStringLiteral("O"), otherRows, 10);
        Db db(QStringLiteral("replaced-plain-cp"));
        db.open(file);
        SaveOne(db, QStringLiteral("A"));
        RunTool(QStringLiteral("cp"), {other, file});
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                // A save reads what it shows before it takes the lock.
                db.scalar("SELECT count(*), max(K) FROM Line");
                DbTransaction t(db);
                db.scalar("SELECT count(*) FROM Line");
                db.exec("INSERT INTO Line (Who) VALUES ('A')");
                t.commit();
                ADD_FAILURE() << "saved into the copied-in file";
            } catch (const DbError &e) {
                EXPECT_EQ(e.number(), Db::kReplacedFileError) << e.text().toStdString();
                EXPECT_FALSE(e.text().contains(QStringLiteral("malformed"))) << e.text().toStdString();
            }
        }
        db.close();
        db.open(file, false, true);
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line WHERE Who = 'O'").toInt(), otherRows);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Line").toInt(), otherRows);
    }
}

}  // namespace db_replaced_test
