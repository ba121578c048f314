// Books replaced by another tool while a counter has them open: moved over,
// copied in beside and moved over, removed and copied in, or copied over the
// open file itself. The counter is a second process (this program started
// again as ReplacedBooksChild.Counter) that saves, then sits idle, tries a
// save, closes or is killed; the next opener must read the file now at the
// name as itself, and the counter's saves must all be in its own file.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

#include "common/Db.h"

namespace db_replaced_test {

const char *const kFileVar = "GARNAVO_REPLACED_BOOKS_FILE";
const char *const kSavesVar = "GARNAVO_REPLACED_BOOKS_SAVES";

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
// input: "save" (answers "saved" or "refused <number>"), "close".
TEST(ReplacedBooksChild, Counter)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the replaced-books tests only";
    Db db(QStringLiteral("replaced-counter"));
    db.open(file);
    for (int i = 0, n = qEnvironmentVariableIntValue(kSavesVar); i < n; ++i)
        SaveOne(db, QStringLiteral("A"));
    std::cout << "ready" << std::endl;
    std::string word;
    while (std::getline(std::cin, word)) {
        if (word == "save") {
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

void StartCounter(Counter &c, const QString &file, int saves)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFileVar), file);
    env.insert(QString::fromLatin1(kSavesVar), QString::number(saves));
    c.p.setProcessEnvironment(env);
    c.p.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ReplacedBooksChild.Counter"), QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(c.p.waitForStarted(10000));
    ASSERT_TRUE(c.waitFor("ready\n")) << c.p.readAllStandardError().toStdString();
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

enum class Replace { MovedOver, CopiedBesideAndMoved, RemovedAndCopied, CopiedOverInPlace };
enum class Then { SitsIdle, TriesASave, Closes, IsKilled };

TEST(ReplacedBooks, TheNextOpenerReadsTheFileAtTheNameAsItself)
{
    const struct {
        const char *name;
        Replace how;
        Then then;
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
        Counter counter;
        StartCounter(counter, file, counterSaves);
        if (HasFatalFailure())
            return;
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
        ExpectReadAsItself(file, otherRows, QStringLiteral("O"));
        // Every save the counter reported is in its own file.
        {
            Db own(QStringLiteral("replaced-own"));
            own.open(kept, false, true);
            EXPECT_EQ(own.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            EXPECT_EQ(own.scalar("SELECT count(*) FROM Line WHERE Who = 'A'").toInt(), counterSaves);
        }
        if (counter.p.state() == QProcess::Running) {
            counter.say("close");
            EXPECT_TRUE(counter.waitFor("closed\n")) << counter.said().toStdString() << counter.p.readAllStandardError().toStdString();
            EXPECT_TRUE(counter.p.waitForFinished(10000) || counter.p.state() == QProcess::NotRunning);
            EXPECT_EQ(counter.p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(counter.p.exitCode(), 0);
            // Its close leaves the file at the name as it was.
            ExpectReadAsItself(file, otherRows + 1, QStringLiteral("O"));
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

}  // namespace db_replaced_test
