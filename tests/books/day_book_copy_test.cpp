// The day book and the ledger read a stretch at a time while another
// program puts a copy of the books in place over the file (`cp`, `cp -p`,
// `dd conv=notrunc`, or a block writer that writes only the blocks that
// differ, as `rsync --inplace` does; or moves it over the name, as `rsync`
// without it does, where Ctrl+End's threads open the file): a copy whose
// every line is marked, with more saves than the books, as many, or fewer.
// Between two stretches no read is open, so no read alone sees the copy
// come: the list would be of two files. Each read ends in the program's
// written-over words, or lists one file whole; none ends in the engine's
// "malformed" or "no such table". The tools run as processes of their own,
// and in the last test the reader is one too, reading back to back while
// the copies are written.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>

#include "books/DayBookData.h"
#include "books/LedgerView.h"
#include "common/Db.h"
#include "common/globals.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace day_book_copy_test {

const char *const kFileVar = "GARNAVO_DAYBOOK_COPY_FILE";
const char *const kStopVar = "GARNAVO_DAYBOOK_COPY_STOP";
const char *const kLinesVar = "GARNAVO_DAYBOOK_COPY_LINES";
const char *const kWayVar = "GARNAVO_DAYBOOK_COPY_WAY";

// What every line of the copy says in its remarks.
const char *const kMarked = "copied";

DayBook::Query Year()
{
    DayBook::Query q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.view = QStringLiteral("FULL DAY BOOK");
    return q;
}

// Which file a list is of: "books" (no line marked, as many lines as the
// books list), "copy" (every line marked, as many), else "mixed".
std::string FileOf(const std::vector<DayBook::Line> &lines, size_t expected)
{
    size_t marked = 0;
    for (const DayBook::Line &l : lines)
        marked += l.narration == QLatin1String(kMarked) ? 1 : 0;
    if (marked == 0 && lines.size() == expected)
        return "books";
    if (marked == lines.size() && lines.size() == expected)
        return "copy";
    return "mixed " + std::to_string(lines.size() - marked) + " of the books, " + std::to_string(marked) + " of the copy";
}

enum class Tool { Cp, CpP, Dd, BlockWriter, MovedOver };

// What `rsync --inplace` does: only the blocks that differ written over the
// file in place, the file cut at the copy's end.
void WriteDifferingBlocks(const QString &from, const QString &to)
{
    QFile in(from), was(to);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_TRUE(was.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll(), old = was.readAll();
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    constexpr qsizetype kBlock = 8192;
    for (qsizetype at = 0; at < bytes.size(); at += kBlock) {
        const qsizetype n = std::min<qsizetype>(kBlock, bytes.size() - at);
        if (old.mid(at, n) == bytes.mid(at, n))
            continue;
        ASSERT_EQ(::pwrite(fd, bytes.constData() + at, size_t(n), off_t(at)), n);
    }
    ASSERT_EQ(::ftruncate(fd, off_t(bytes.size())), 0);
    ::close(fd);
}

// The copy put in place over the file as a shop's tool puts it, in a process
// of its own (the block writer in this one).
void PutInPlace(Tool tool, const QString &from, const QString &to)
{
    switch (tool) {
    case Tool::Cp:
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--"), from, to}), 0);
        break;
    case Tool::CpP:
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-p"), QStringLiteral("--"), from, to}), 0);
        break;
    case Tool::Dd:
        ASSERT_EQ(QProcess::execute(QStringLiteral("dd"), {QStringLiteral("if=") + from, QStringLiteral("of=") + to,
                                                           QStringLiteral("conv=notrunc"), QStringLiteral("bs=65536"),
                                                           QStringLiteral("status=none")}),
                  0);
        break;
    case Tool::BlockWriter:
        WriteDifferingBlocks(from, to);
        break;
    case Tool::MovedOver: {
        // As `rsync` without --inplace: copied beside, then moved over the name.
        const QString beside = to + QStringLiteral(".beside");
        QFile::remove(beside);
        ASSERT_TRUE(QFile::copy(from, beside));
        ASSERT_EQ(QProcess::execute(QStringLiteral("mv"), {QStringLiteral("-f"), beside, to}), 0);
        break;
    }
    }
}

quint32 ChangesCounted(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(100);
    if (h.size() < 28)
        return 0;
    const auto *b = reinterpret_cast<const unsigned char *>(h.constData()) + 24;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// Saves that change nothing a list shows.
void SaveNothing(const QString &file, int saves)
{
    Db db(QStringLiteral("copy-saves"));
    db.open(file);
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CopyTestSaves (n INTEGER)"));
    for (int i = 1; i < saves; ++i)
        db.exec(QStringLiteral("INSERT INTO CopyTestSaves VALUES (?)"), {i});
}

// A year of books, and copies of them whose every line is marked: one with
// more saves than the books, one with as many, one with fewer (the books
// then saved more since the copy was taken).
class DayBookCopy : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 60;
        plan.expenseAccounts = 5;
        plan.items = 4;
        plan.batchesPerItem = 1;
        plan.vouchers = 9000;
        GenerateBooks(gCompanyDb, plan);
        made = dir.filePath(QStringLiteral("made.mdb"));
        ASSERT_TRUE(QFile::copy(gCompanyDb.path(), made));
        Db db(QStringLiteral("copy-lines"));
        db.open(made, false, true);
        lines = DayBook::Load(db, Year()).size();
        LedgerView::Request cash;
        cash.accountId = 1;
        cash.from = Year().from;
        cash.to = Year().to;
        cashLines = LedgerView::Load(db, cash).lines.size();
        ASSERT_GT(lines, 15000u);
        ASSERT_GT(cashLines, 1000);
    }
    enum class Saves { More, AsMany, Fewer };
    // The books as the case begins, at `books`, and the copy, at `copy`.
    void Make(Saves saves, const QString &books, const QString &copy)
    {
        QFile::remove(books);
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(made, books));
        ASSERT_TRUE(QFile::copy(made, copy));
        {
            Db db(QStringLiteral("copy-mark"));
            db.open(copy);
            db.exec(QStringLiteral("UPDATE Ledger SET OM6 = ?"), {QString::fromLatin1(kMarked)});
        }
        if (saves == Saves::AsMany)
            SaveNothing(books, 1);
        if (saves == Saves::Fewer)
            SaveNothing(books, 3);
        const qint32 more = qint32(ChangesCounted(copy) - ChangesCounted(books));
        ASSERT_EQ(more, saves == Saves::More ? 1 : saves == Saves::AsMany ? 0 : -2);
    }
    QTemporaryDir dir;
    QString made;
    size_t lines = 0;
    qsizetype cashLines = 0;
};

// Each way of reading the year a stretch at a time, the copy put in place
// at its step-th stretch (or report of progress): the lines it listed, or
// the error it ended in.
struct Read {
    std::vector<DayBook::Line> lines;
    std::string file;  // "books", "copy" or "mixed ..."; empty when it ended in an error
    int error = 0;
    std::string text;
};

TEST_F(DayBookCopy, AReadOverWhichACopyLandsBetweenTwoStretchesSaysSoAndListsNoTwoFiles)
{
    const struct {
        const char *name;
        Saves saves;
    } copies[] = {{"more saves", Saves::More}, {"as many saves", Saves::AsMany}, {"fewer saves", Saves::Fewer}};
    const struct {
        const char *name;
        Tool tool;
    } tools[] = {{"cp", Tool::Cp},
                 {"cp -p", Tool::CpP},
                 {"dd conv=notrunc", Tool::Dd},
                 {"a block writer", Tool::BlockWriter},
                 {"a copy moved over the name", Tool::MovedOver}};
    const DayBook::Query q = Year();
    const size_t stretch = DayBook::SetStretchForTests(2048);
    // Whether a read may end whole: a pass on threads may be over before
    // the copy is written.
    const struct {
        const char *name;
        bool mayEndWhole;
        std::function<Read(const Db &, const std::function<void()> &, int)> read;
    } reads[] = {
        {"a stretch at a time, as a print or the totals of the rest read", false,
         [&](const Db &db, const std::function<void()> &put, int step) {
             Read r;
             std::vector<DayBook::Line> part;
             DayBook::Pager pager(db, q);
             for (int k = 1; pager.fetch(&part, 2048); ++k) {
                 r.lines.insert(r.lines.end(), part.begin(), part.end());
                 part.clear();
                 if (k == step)
                     put();
             }
             return r;
         }},
        {"the workbook", false,
         [&](const Db &db, const std::function<void()> &put, int step) {
             Read r;
             int k = 0;
             DayBook::WriteWorkbook(dir.filePath(QStringLiteral("year.xlsx")), QStringLiteral("Copy Test"), db, q,
                                    QStringLiteral("FULL DAY BOOK"), [&](qint64, qint64) {
                                        if (++k == step)
                                            put();
                                        return true;
                                    });
             r.file = "written without a word";
             return r;
         }},
        {"as Ctrl+End reads it, its threads told the copy at their step", true,
         [&](const Db &db, const std::function<void()> &put, int step) {
             Read r;
             DayBook::Pager first(db, q);
             first.fetch(&r.lines, 200);
             DayBook::Pager rest(db, q, first.place());
             int k = 0;
             rest.setStep([&](qint64, qint64) {
                 if (++k == step)
                     put();
                 return true;
             });
             rest.fetch(&r.lines, std::numeric_limits<size_t>::max());
             return r;
         }},
        {"the cash ledger a stretch at a time", false,
         [&](const Db &db, const std::function<void()> &put, int step) {
             Read r;
             LedgerView::Request cash;
             cash.accountId = 1;
             cash.from = q.from;
             cash.to = q.to;
             LedgerView::Pager pager(db, cash, 0);
             QList<LedgerView::Line> out;
             for (int k = 1; pager.fetch(&out, 300); ++k)
                 if (k == step)
                     put();
             qsizetype marked = 0;
             for (const LedgerView::Line &l : out)
                 marked += l.cells[LedgerView::Particulars] == QLatin1String(kMarked) ? 1 : 0;
             r.file = marked == 0 && out.size() + 1 == cashLines         ? "books"
                      : marked == out.size() && out.size() + 1 == cashLines ? "copy"
                                                                           : "mixed " + std::to_string(out.size() - marked) +
                                                                                 " of the books, " + std::to_string(marked) +
                                                                                 " of the copy";
             return r;
         }},
    };
    const QString books = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
    int cases = 0, toldSo = 0;
    for (const auto &c : copies) {
        for (const auto &t : tools) {
            for (const auto &rd : reads) {
                for (const int step : {1, 3}) {
                    SCOPED_TRACE(std::string(c.name) + ", " + t.name + ", " + rd.name + ", at step " + std::to_string(step));
                    Make(c.saves, books, copy);
                    if (HasFatalFailure())
                        return;
                    Read r;
                    bool put = false;
                    {
                        Db db(QStringLiteral("copy-read"));
                        db.open(books);
                        try {
                            r = rd.read(db, [&] {
                                put = true;
                                PutInPlace(t.tool, copy, books);
                            }, step);
                            if (r.file.empty())
                                r.file = FileOf(r.lines, lines);
                        } catch (const DbError &e) {
                            r.error = e.number();
                            r.text = e.text().toStdString();
                        }
                    }
                    ++cases;
                    ASSERT_TRUE(put) << "the read ended before its step";
                    if (r.error != 0) {
                        EXPECT_EQ(r.error, Db::kWrittenOverUnderReadError) << r.text;
                        EXPECT_NE(r.text.find("was written over by another program"), std::string::npos) << r.text;
                        ++toldSo;
                    } else {
                        EXPECT_TRUE(rd.mayEndWhole && (r.file == "books" || r.file == "copy")) << r.file;
                    }
                    // Read again, the copy is read whole.
                    Db again(QStringLiteral("copy-again"));
                    again.open(books);
                    EXPECT_EQ(FileOf(DayBook::Load(again, q), lines), "copy");
                }
            }
        }
    }
    DayBook::SetStretchForTests(stretch);
    std::cout << cases << " reads, " << toldSo << " told the file was written over" << std::endl;
}

// A counter reading the year's day book back to back, in one way ("load":
// at once on one connection; "ctrl-end": its first screens, then the rest on
// threads; "query": the lines by one statement of the connection's, as a
// report reads them), until the stop file exists: one word a read, the file
// it listed ("books", "copy", "mixed ..."), "written-over", or "error
// <number> <text>".
TEST(DayBookCopyChild, ReadsUntilTold)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the day book's tests of a copy put in place only";
    const QString stop = qEnvironmentVariable(kStopVar);
    const size_t expected = size_t(qEnvironmentVariableIntValue(kLinesVar));
    const QString way = qEnvironmentVariable(kWayVar);
    const DayBook::Query q = Year();
    Db db(QStringLiteral("copy-counter"));
    db.open(file);
    std::cout << "ready" << std::endl;
    while (!QFileInfo::exists(stop)) {
        try {
            std::vector<DayBook::Line> lines;
            if (way == QLatin1String("query")) {
                QSqlQuery read = db.query(QStringLiteral("SELECT OM6 FROM Ledger WHERE EntryDate >= ? AND EntryDate < ?"),
                                          {DbValue::toIsoDate(q.from), DbValue::toIsoDate(q.to.addDays(1))});
                while (read.next()) {
                    DayBook::Line &l = lines.emplace_back();
                    l.narration = read.value(0).toString();
                }
            } else if (way == QLatin1String("ctrl-end")) {
                DayBook::Pager first(db, q);
                first.fetch(&lines, 200);
                DayBook::Pager rest(db, q, first.place());
                rest.setStep([](qint64, qint64) { return true; });
                rest.fetch(&lines, std::numeric_limits<size_t>::max());
            } else {
                lines = DayBook::Load(db, q);
            }
            std::cout << FileOf(lines, expected) << std::endl;
        } catch (const DbError &e) {
            if (e.number() == Db::kWrittenOverUnderReadError)
                std::cout << "written-over" << std::endl;
            else
                std::cout << "error " << e.number() << ' ' << e.text().toStdString() << std::endl;
        }
    }
}

// A counter reads the year back to back while the books and a copy of them
// are put in place over the file by turns, each tool many times: every read
// lists one file whole or says the file was written over.
TEST_F(DayBookCopy, AReadBegunWhileACopyIsWrittenSaysSoNeverMalformed)
{
    const struct {
        const char *name;
        Tool tool;
    } tools[] = {{"cp", Tool::Cp}, {"cp -p", Tool::CpP}, {"dd conv=notrunc", Tool::Dd}, {"a block writer", Tool::BlockWriter}};
    const QString books = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
    Make(Saves::More, books, copy);
    if (HasFatalFailure())
        return;
    for (const char *way : {"load", "ctrl-end", "query"}) {
        for (const auto &t : tools) {
            SCOPED_TRACE(std::string(way) + ", " + t.name);
            ASSERT_TRUE(QFile::remove(books));
            ASSERT_TRUE(QFile::copy(made, books));
            const QString stop = dir.filePath(QStringLiteral("stop"));
            QFile::remove(stop);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kFileVar), books);
            env.insert(QString::fromLatin1(kStopVar), stop);
            env.insert(QString::fromLatin1(kLinesVar), QString::number(lines));
            env.insert(QString::fromLatin1(kWayVar), QString::fromLatin1(way));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=DayBookCopyChild.ReadsUntilTold"), QStringLiteral("--gtest_color=no")});
            ASSERT_TRUE(child.waitForStarted(10000));
            QByteArray said;
            QElapsedTimer waited;
            waited.start();
            while (!said.contains("ready\n") && waited.elapsed() < 30000 && child.state() == QProcess::Running) {
                child.waitForReadyRead(100);
                said += child.readAllStandardOutput();
            }
            ASSERT_TRUE(said.contains("ready\n")) << child.readAllStandardError().toStdString();
            // The copy and the books by turns, each put in place while the
            // counter reads, a moment apart.
            for (int i = 0; i < 16; ++i) {
                PutInPlace(t.tool, i % 2 == 0 ? copy : made, books);
                QThread::msleep(15 + 7 * (i % 5));
                said += child.readAllStandardOutput();
            }
            QThread::msleep(300);
            QFile(stop).open(QIODevice::WriteOnly);
            ASSERT_TRUE(child.waitForFinished(60000));
            said += child.readAllStandardOutput();
            std::map<std::string, int> outcomes;
            for (const QByteArray &line : said.split('\n')) {
                const std::string word = line.trimmed().toStdString();
                if (word.empty() || word == "ready" || word.rfind("Note:", 0) == 0 || word.rfind("[", 0) == 0)
                    continue;
                ++outcomes[word == "books" || word == "copy" || word == "written-over" ? word : "fault: " + word];
            }
            std::string faults;
            for (const auto &[word, n] : outcomes) {
                std::cout << way << ", " << t.name << ": " << n << " × " << word << std::endl;
                if (word.rfind("fault: ", 0) == 0)
                    faults += word + "\n";
            }
            EXPECT_EQ(faults, "");
            EXPECT_GT(outcomes["books"] + outcomes["copy"], 0);
        }
    }
}

// Books damaged in the middle of the file before they are read, which stay
// as they are: no copy is being written, and each read, by the day book's
// stretches or by a statement of the connection, ends in the engine's own
// words, which tell the shop its books are damaged.
TEST_F(DayBookCopy, DamagedBooksThatStayAsTheyAreKeepTheEnginesWords)
{
    const QString books = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    QFile::remove(books);
    ASSERT_TRUE(QFile::copy(made, books));
    {
        const int fd = ::open(QFile::encodeName(books).constData(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const QByteArray junk(64 * 4096, char(0xA5));
        const off_t at = off_t(QFileInfo(books).size() / 2 / 4096 * 4096);
        ASSERT_EQ(::pwrite(fd, junk.constData(), size_t(junk.size()), at), junk.size());
        ::close(fd);
    }
    Db db(QStringLiteral("copy-damaged"));
    db.open(books);
    const DayBook::Query q = Year();
    const struct {
        const char *name;
        std::function<void()> read;
    } reads[] = {
        {"the day book's stretches", [&] { DayBook::Load(db, q); }},
        {"a statement of the connection",
         [&] {
             // The table's pages, then those of the index the day book reads by.
             for (const char *sql : {"SELECT OM6, Amount FROM Ledger ORDER BY rowid",
                                     "SELECT VoucherID, OM6 FROM Ledger INDEXED BY ixLedgerVoucher ORDER BY VoucherID"}) {
                 QSqlQuery r = db.query(QString::fromLatin1(sql));
                 while (r.next()) {
                 }
                 // A step that fails ends the rows, its error on the query.
                 if (r.lastError().type() != QSqlError::NoError)
                     throw DbError(r.lastError().nativeErrorCode().toInt(), r.lastError().databaseText());
             }
         }},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.name);
        try {
            r.read();
            ADD_FAILURE() << "the damaged books were read whole";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number() & 0xff, 11) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("malformed"))) << e.text().toStdString();
        }
    }
}

}  // namespace day_book_copy_test
