// A workbook is written under a working name beside its own and put at its
// name only once whole: one abandoned (a failure, a cancel) leaves nothing
// there, nor its working file, and a file already at the name stays as it
// was. A part of a long work run aside keeps the step told and ends before
// the work stops.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "common/FileWrittenWhole.h"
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
            EXPECT_EQ(filesIn(dir.path()).size(), c.before ? 1 : 0);  // nothing at the name meanwhile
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
