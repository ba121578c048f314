// A workbook is written under a working name beside its own and put at its
// name only once whole: one abandoned (a failure, a cancel) leaves nothing
// there, nor its working file, and a file already at the name stays as it
// was. The working file of a writer killed midway goes with the next write
// into its folder and with the start; a running writer's stays. A part of a
// long work run aside keeps the step told and ends before the work stops.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/FileWrittenWhole.h"
#include "common/ProgramFolder.h"
#include "common/WorkSteps.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"

namespace FileWrittenWholeTest {

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(FileWrittenWhole, AWorkbookIsAtItsNameOnlyOnceWhole)
{
    struct Case {
        const char *name;
        bool before;  // a file is at the name already
        bool closed;  // the book is closed whole
    };
    const Case cases[] = {
        {"closed", false, true},
        {"abandoned", false, false},
        {"closed over an earlier file", true, true},
        {"abandoned over an earlier file", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Day Book.xlsx"));
        if (c.before) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("earlier");
        }
        {
            XlsxBook book(path, QString(), true);
            book.text(1, 1, QStringLiteral("written"));
            // Nothing at the name meanwhile, but the working file.
            EXPECT_EQ(filesIn(dir.path()).filter(QRegularExpression(QStringLiteral("^[^.]"))).size(), c.before ? 1 : 0);
            if (c.closed)
                book.close();
        }
        const QStringList want = c.closed || c.before ? QStringList{QStringLiteral("Day Book.xlsx")} : QStringList{};
        EXPECT_EQ(filesIn(dir.path()), want);
        if (c.closed) {
            const XlsxReader x(path);
            EXPECT_EQ(x.text(1, 1), QStringLiteral("written"));
        } else if (c.before) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("earlier"));
        }
    }
}

// A writer of a file for the user (a year's PDF, the day book's workbook):
// this test program started again. It writes the first megabyte of the file
// at GARNAVO_WRITER_FILE, says "writing", and, told "done" on its input,
// writes the rest and puts the file at its name.
TEST(WorkingFileChild, WritesHalfAndWaits)
{
    const QString path = qEnvironmentVariable("GARNAVO_WRITER_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "started by the working file test only";
    FileWrittenWhole file(path);
    QFile out(file.working());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(1 << 20, 'a'));
    out.flush();
    std::cout << "writing" << std::endl;
    std::string word;
    while (std::getline(std::cin, word) && word != "done") {
    }
    out.write(QByteArray(1 << 20, 'b'));
    out.close();
    file.putInPlace();
}

std::unique_ptr<QProcess> StartWriter(const QString &path)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARNAVO_WRITER_FILE"), path);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=WorkingFileChild.WritesHalfAndWaits"), QStringLiteral("--gtest_color=no")});
    return p;
}

QString WorkingName(const QString &stem, const QString &suffix, qint64 pid)
{
    return QStringLiteral(".%1.garnavo-%2.part.%3").arg(stem).arg(pid).arg(suffix);
}

// A writer killed (kill -9) in the middle of its file leaves its working
// file: it goes with the next file written into that folder, and with the
// start in the program's folders. A writer still running keeps its own,
// and so does a working file that carries a running process's id without a
// lock (an earlier release's writer). Other programs' hidden files named
// as earlier releases named a working file (".<name>.<digits>.part") stay
// in a folder of the user's; in the program's own folders, where only the
// program writes, such a file of a killed earlier release goes.
TEST(FileWrittenWhole, AKilledWritersWorkingFileGoesWithTheNextWriteAndTheStart)
{
    struct Case {
        const char *name;
        bool start;  // swept by the start, else by the next write there
    };
    for (const Case c : {Case{"the next write into the folder", false}, Case{"the start", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        const QString folder = home.filePath(c.start ? QStringLiteral("PDFs") : QStringLiteral("Year end"));
        ASSERT_TRUE(QDir().mkpath(folder));
        auto killed = StartWriter(folder + QStringLiteral("/Sai Tailors 2025-26.pdf"));
        auto running = StartWriter(folder + QStringLiteral("/Day Book.xlsx"));
        for (auto *p : {killed.get(), running.get()}) {
            ASSERT_TRUE(p->waitForStarted(30000));
            QByteArray said;
            while (!said.contains("writing") && p->waitForReadyRead(60000))
                said += p->readAllStandardOutput();
            ASSERT_TRUE(said.contains("writing")) << p->readAllStandardError().toStdString();
        }
        const QString killedWorking = WorkingName(QStringLiteral("Sai Tailors 2025-26"), QStringLiteral("pdf"), killed->processId());
        const QString runningWorking = WorkingName(QStringLiteral("Day Book"), QStringLiteral("xlsx"), running->processId());
        const QString earlier = WorkingName(QStringLiteral("Ledger"), QStringLiteral("pdf"), running->processId());
        QFile(folder + QLatin1Char('/') + earlier).open(QIODevice::WriteOnly);
        // No process runs under these numbers (above the largest a process
        // can have).
        const QStringList othersOrEarlier{QStringLiteral(".Quarterly report.4194400.part"),
                                          QStringLiteral(".holiday photos.4194401.part.jpg"),
                                          QStringLiteral(".tax.9999999.part.pdf"),
                                          QStringLiteral(".Ledger.9999998.garnavo.part.pdf")};
        for (const QString &name : othersOrEarlier) {
            QFile f(folder + QLatin1Char('/') + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("someone's");
        }
        ::kill(pid_t(killed->processId()), SIGKILL);
        ASSERT_TRUE(killed->waitForFinished(60000));
        ASSERT_TRUE(filesIn(folder).contains(killedWorking)) << filesIn(folder).join(' ').toStdString();

        if (c.start) {
            const QByteArray was = qgetenv("GARNAVO_HOME");
            qputenv("GARNAVO_HOME", QFile::encodeName(home.path()));
            ProgramFolder::EnsureLayout();
            qputenv("GARNAVO_HOME", was);
        } else {
            XlsxBook next(folder + QStringLiteral("/Cash Book.xlsx"));
            next.text(1, 1, QStringLiteral("cash"));
            next.close();
        }
        const QStringList left = filesIn(folder);
        EXPECT_FALSE(left.contains(killedWorking)) << left.join(' ').toStdString();
        EXPECT_TRUE(left.contains(runningWorking)) << left.join(' ').toStdString();
        EXPECT_TRUE(left.contains(earlier)) << left.join(' ').toStdString();
        for (const QString &name : othersOrEarlier) {
            // The last is no name of any writer of the program's.
            const bool stays = !c.start || name == othersOrEarlier.back();
            EXPECT_EQ(left.contains(name), stays) << name.toStdString() << ": " << left.join(' ').toStdString();
            QFile::remove(folder + QLatin1Char('/') + name);
        }

        running->write("done\n");
        running->closeWriteChannel();
        ASSERT_TRUE(running->waitForFinished(60000));
        EXPECT_EQ(running->exitCode(), 0) << running->readAllStandardOutput().toStdString();
        EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Day Book.xlsx")).size(), 2 << 20);
        QFile::remove(folder + QLatin1Char('/') + earlier);
        EXPECT_TRUE(filesIn(folder).filter(QRegularExpression(QStringLiteral("^\\."))).isEmpty())
            << filesIn(folder).join(' ').toStdString();
    }
}

TEST(WaitInSteps, ThePartEndsBeforeTheWorkStopsAndItsFailureComesBack)
{
    // Without a step the part runs in place.
    bool ran = false;
    WaitInSteps({}, 0, 0, [&] { ran = true; });
    EXPECT_TRUE(ran);

    // A step that asks to stop: the part still ends, then the work stops.
    std::atomic<bool> ended{false};
    int told = 0;
    EXPECT_THROW(WaitInSteps(
                     [&](qint64 done, qint64 total) {
                         EXPECT_EQ(done, 7);
                         EXPECT_EQ(total, 9);
                         ++told;
                         return false;
                     },
                     7, 9,
                     [&] {
                         std::this_thread::sleep_for(std::chrono::milliseconds(50));
                         ended = true;
                     }),
                 WorkCancelled);
    EXPECT_TRUE(ended);
    EXPECT_EQ(told, 1);  // asked once; the part was then waited for

    // What the part throws is thrown here.
    EXPECT_THROW(WaitInSteps([](qint64, qint64) { return true; }, 0, 0, [] { throw std::runtime_error("full disk"); }),
                 std::runtime_error);

    // A step that fails (its line can't be made) is a failure of the work,
    // thrown here once the part has ended, not a thread left running.
    ended = false;
    try {
        WaitInSteps([](qint64, qint64) -> bool { throw std::length_error("no line"); }, 0, 0, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
        });
        ADD_FAILURE() << "the step's failure was not thrown";
    } catch (const std::length_error &) {
        EXPECT_TRUE(ended);
    }
}

}  // namespace FileWrittenWholeTest
