// The year's day book read beside another counter that saves every few
// milliseconds, each save moving a voucher to another day of the year,
// adding a journal or deleting the one added before (a process of its own on
// the same books, started again from this program): the year's lines read
// as the print reads them (a stretch at a time), as the window's list reads
// them scrolled screen by screen to its end, and written as the workbook;
// each alone and beside the saver. Beside it, save_max_ms and save_p90_ms
// are the longest save and the 90th percentile of the saves made during the
// read (each from its begin to its commit: the wait for the reader's lock
// is in it); "nothing read" gives the saver's own figures beside no reader.
// On the generated books of about a million lines (GARNAVO_BENCH_VOUCHERS
// sizes them).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

#include "books/DayBookData.h"
#include "common/Db.h"
#include "common/globals.h"
#include "support/BooksGenerator.h"

namespace day_book_beside_saver_bench {

namespace {

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

struct BesideBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

BesideBooks &books()
{
    static std::unique_ptr<BesideBooks> b;
    if (!b) {
        b = std::make_unique<BesideBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        gCompanyDb.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
        // On the disk before the saves begin: the first ones would otherwise
        // wait for the pages just made at their syncs.
        QFile file(gCompanyDb.path());
        if (file.open(QIODevice::ReadOnly))
            ::fsync(file.handle());
    }
    return *b;
}

const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31);

// The other counter: saves until the stop file appears, pausing
// GARNAVO_BENCH_SAVER_PAUSE_US between two saves, then writes the number of
// saves and each save's microseconds to the result file.
int saveUntilStopped()
{
    const QString file = qEnvironmentVariable("GARNAVO_BENCH_BOOKS_OPEN");
    const QString ready = qEnvironmentVariable("GARNAVO_BENCH_HELPER_READY");
    const QString stop = qEnvironmentVariable("GARNAVO_BENCH_SAVER_STOP");
    const QString result = qEnvironmentVariable("GARNAVO_BENCH_SAVER_RESULT");
    const int pauseUs = qEnvironmentVariableIntValue("GARNAVO_BENCH_SAVER_PAUSE_US");
    Db db(QStringLiteral("bench-saver"));
    db.open(file);
    // What a save waits for is the reader's lock, not the disk.
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    const qint64 last = db.scalar(QStringLiteral("SELECT max(VoucherID) FROM Ledger")).toLongLong();
    const qint64 added = last + 1000000;
    std::mt19937 random(7);
    std::vector<qint64> us;
    for (qint64 n = 0; !QFileInfo::exists(stop); ++n) {
        const QString day = DbValue::toIsoDate(kYearStart.addDays(int(random() % 365)));
        QElapsedTimer t;
        t.start();
        DbTransaction save(db);
        switch (n % 3) {
        case 0:
            db.exec(QStringLiteral("UPDATE Ledger SET EntryDate = ? WHERE VoucherID = ?"),
                    {day, qint64(1 + random() % quint64(last))});
            break;
        case 1:
            db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, Amount, DC, Amount1, "
                                   "ON5, TranType) VALUES (?, ?, 1, 'Cash', 250, 'D', 250, 0, 'Journal'), "
                                   "(?, ?, 4, 'Sales', 250, 'C', -250, 0, 'Journal')"),
                    {added + n, day, added + n, day});
            break;
        default:
            db.exec(QStringLiteral("DELETE FROM Ledger WHERE VoucherID = ?"), {added + n - 1});
        }
        save.commit();
        us.push_back(t.nsecsElapsed() / 1000);
        if (n == 0)
            QFile(ready).open(QIODevice::WriteOnly);
        if (pauseUs > 0)
            QThread::usleep(ulong(pauseUs));
    }
    // The journals still added go, so the books are as they were.
    db.exec(QStringLiteral("DELETE FROM Ledger WHERE VoucherID >= ?"), {added});
    QFile out(result + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (const qint64 u : us)
        out.write(QByteArray::number(u) + '\n');
    out.close();
    return QFile::rename(result + QStringLiteral(".part"), result) ? 0 : 1;
}
const BenchHelper kSaver("day-book-saver", saveUntilStopped);

// The saver started beside: its saves' microseconds once stopped.
class SaverBeside {
public:
    explicit SaverBeside(int pauseUs)
    {
        const QString ready = m_dir.filePath(QStringLiteral("ready"));
        m_stop = m_dir.filePath(QStringLiteral("stop"));
        m_result = m_dir.filePath(QStringLiteral("result"));
        m_pid = StartBenchHelper("day-book-saver", {{"GARNAVO_BENCH_BOOKS_OPEN", gCompanyDb.path().toStdString()},
                                                    {"GARNAVO_BENCH_HELPER_READY", ready.toStdString()},
                                                    {"GARNAVO_BENCH_SAVER_STOP", m_stop.toStdString()},
                                                    {"GARNAVO_BENCH_SAVER_RESULT", m_result.toStdString()},
                                                    {"GARNAVO_BENCH_SAVER_PAUSE_US", std::to_string(pauseUs)}});
        for (int i = 0; i < 6000 && !QFileInfo::exists(ready); ++i)
            QThread::msleep(10);
        m_began = QFileInfo::exists(ready);
    }
    ~SaverBeside() { StopBenchHelper(m_pid); }
    bool began() const { return m_began; }
    std::vector<double> stop()
    {
        QFile(m_stop).open(QIODevice::WriteOnly);
        for (int i = 0; i < 6000 && !QFileInfo::exists(m_result); ++i)
            QThread::msleep(10);
        std::vector<double> ms;
        QFile f(m_result);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    ms.push_back(line.toDouble() / 1000.0);
        return ms;
    }

private:
    QTemporaryDir m_dir;
    QString m_stop, m_result;
    long m_pid = 0;
    bool m_began = false;
};

DayBook::Query yearQuery()
{
    DayBook::Query q;
    q.from = kYearStart;
    q.to = kYearEnd;
    return q;
}

// The year's lines read one way; gives the lines read.
size_t readYear(int kind, const QString &workbook)
{
    const DayBook::Query q = yearQuery();
    switch (kind) {
    case 1: {
        // As the print and the totals of the rest read them: a stretch at
        // a time, summed.
        DayBook::Pager pager(gCompanyDb, q);
        benchmark::DoNotOptimize(DayBook::Total(std::vector<DayBook::Line>{}, &pager));
        return 0;
    }
    case 2: {
        // As the window's list reads them scrolled to its end: a screen's
        // lines at a time (the window's 200), kept.
        DayBook::Pager pager(gCompanyDb, q);
        std::vector<DayBook::Line> lines;
        while (pager.fetch(&lines, 200)) {
        }
        return lines.size();
    }
    case 3:
        DayBook::WriteWorkbook(workbook, QStringLiteral("Bench Company"), gCompanyDb, q, QStringLiteral("DAY BOOK"));
        return size_t(QFileInfo(workbook).size());
    default: QThread::msleep(3000); return 0;
    }
}

void putSaves(benchmark::State &state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["saves"] = double(ms.size());
    state.counters["save_max_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["save_p90_ms"] = ms.empty() ? 0 : ms[ms.size() * 9 / 10];
    state.counters["save_median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
}

// range(0): 0 nothing read (three seconds), 1 the print's rows, 2 the
// list's screens, 3 the workbook; range(1): 1 beside the saver (a save
// every 2 ms), 0 alone.
void BM_DayBookYearBesideASaver(benchmark::State &state)
{
    books();
    const int kind = int(state.range(0));
    const bool beside = state.range(1) != 0;
    const QString workbook = books().dir.filePath(QStringLiteral("day-book.xlsx"));
    readYear(kind == 0 ? 1 : kind, workbook);  // the pages read once before timing
    for (auto _ : state) {
        std::unique_ptr<SaverBeside> saver;
        if (beside) {
            saver = std::make_unique<SaverBeside>(2000);
            if (!saver->began()) {
                state.SkipWithError("the saver did not begin");
                return;
            }
        }
        QElapsedTimer t;
        t.start();
        const size_t read = readYear(kind, workbook);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.counters["lines_or_bytes"] = double(read);
        if (saver)
            putSaves(state, saver->stop());
        QFile::remove(workbook);
    }
    state.counters["ledger_lines"] = double(books().summary.ledgerLines);
}
BENCHMARK(BM_DayBookYearBesideASaver)
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace

}  // namespace day_book_beside_saver_bench
