#include "books/DayBookData.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

#include "books/DayBookSql.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "common/XlsxBook.h"
#include "printing/ReportPrintPipeline.h"

namespace DayBook {

namespace DayBookDataParts {
// The kinds kept outside the main books.
const char *const kMyBookKinds = "('Stock Issue', 'Stock Receive', 'Simple Payment', 'Simple Receipt')";
}  // namespace DayBookDataParts

QString NextViewTitle(const QString &title)
{
    if (title == QLatin1String("DAY BOOK"))
        return QStringLiteral("MY DAY BOOK");
    if (title == QLatin1String("MY DAY BOOK"))
        return QStringLiteral("FULL DAY BOOK");
    return QStringLiteral("DAY BOOK");
}

namespace DayBookDataParts {
bool searched(const Query &q)
{
    return !q.account.isEmpty() || !q.kind.isEmpty() || !q.narration.isEmpty() || !q.amount.isEmpty();
}

// The statement of the lines of a stretch of days (two parameters, the
// first day and the day after the last). A long stretch reads most of the
// ledger: one pass over the index of the voucher, in slices of voucher
// numbers (VoucherSlices), is several times quicker then than a look-up per
// line through the date index, the lines of a voucher lying together in the
// table as they were saved. A shorter
// one finds its lines through the index of the date (or, for the second
// books' kinds, of the kind and date) and reads them as the table keeps
// them, not one random page per line. A search that found few vouchers
// reads their lines through the index of the voucher instead.
bool scansTable(const Query &query, bool longStretch, const std::vector<qint64> *few)
{
    return !few && longStretch && query.view != QLatin1String("MY DAY BOOK");
}

QString linesSql(const Query &query, bool longStretch, const std::vector<qint64> *few)
{
    QString sql = QStringLiteral(
        "SELECT l.VoucherID, l.EntryDate, l.TranType, l.AccountName, l.OM6, l.DC, l.Amount, l.rowid FROM Ledger l");
    if (few) {
        QStringList ids;
        ids.reserve(qsizetype(few->size()));
        for (const qint64 id : *few)
            ids << QString::number(id);
        sql += QStringLiteral(" WHERE l.VoucherID IN (%1) AND l.EntryDate >= ?1 AND l.EntryDate < ?2")
                   .arg(ids.join(QLatin1Char(',')));
        if (query.view == QLatin1String("MY DAY BOOK"))
            sql += QStringLiteral(" AND l.TranType IN ") + QLatin1String(kMyBookKinds);
    } else if (scansTable(query, longStretch, few))
        sql += QStringLiteral(" INDEXED BY ixLedgerVoucher WHERE l.EntryDate >= ?1 AND l.EntryDate < ?2");
    else if (query.view == QLatin1String("MY DAY BOOK"))
        sql += QStringLiteral(" WHERE l.rowid IN (SELECT rowid FROM Ledger WHERE TranType IN %1 AND EntryDate >= ?1 AND "
                              "EntryDate < ?2) AND l.TranType IN %1")
                   .arg(QLatin1String(kMyBookKinds));
    else
        sql += QStringLiteral(" WHERE l.rowid IN (SELECT rowid FROM Ledger WHERE EntryDate >= ?1 AND EntryDate < ?2)");
    if (query.view == QLatin1String("DAY BOOK"))
        sql += QStringLiteral(" AND coalesce(l.TranType, '') NOT IN ") + QLatin1String(kMyBookKinds);
    return sql;
}

// The test of every non-empty box on a line of the table (a prefix such
// as "s."), by the engine's function of the live wildcards; the boxes'
// patterns are added to the parameters.
QString matchOf(const Query &query, const char *table, QVariantList *boxes)
{
    QStringList match;
    auto box = [&](const QString &text, const char *column, const char *around = "%1%2") {
        if (text.isEmpty())
            return;
        match << QStringLiteral("ACCESSLIKE(?, %1)")
                     .arg(QString::fromLatin1(around).arg(QLatin1String(table), QLatin1String(column)));
        *boxes << text + QLatin1Char('*');
    };
    box(query.account, "AccountName");
    box(query.kind, "TranType");
    box(query.narration, "OM6");
    box(query.amount, "Amount", "PLAINNUMBER(%1%2)");
    return match.join(QStringLiteral(" AND "));
}

// A pass over every line of the table reads about this many lines at a
// time, each slice a read of its own: the engine lets go of its read lock
// between two slices, so a save of another counter (which waits for every read
// under way to end before it writes the file) waits for one slice, a few
// milliseconds, not for the whole pass.
constexpr qint64 kSliceRows = 4096;

// Runs the statement (whose WHERE ends where the slice's two rowid bounds,
// added as its last parameters, can be ANDed on) once per slice of the
// table's rowids, in rowid order, handing each row to the reader's step.
// Between two slices, with no read open, the work step hears of the slices
// read of all of them.
template <typename Step>
void eachSlice(const Db &db, const QString &sql, const char *rowid, const QVariantList &params, Step step,
               const WorkStep &work = {})
{
    qint64 first = 0, last = -1;
    {
        DayBookSql::Reader bounds(db, QStringLiteral("SELECT min(rowid), max(rowid) FROM Ledger"));
        if (bounds.next() && !bounds.isNull(0)) {
            first = bounds.int64(0);
            last = bounds.int64(1);
        }
    }
    const QString sliced = sql + QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(QLatin1String(rowid));
    for (qint64 from = first; from <= last; from += kSliceRows) {
        {
            QVariantList p = params;
            p << from << from + kSliceRows;
            DayBookSql::Reader r(db, sliced, p);
            while (r.next())
                step(r);
        }
        TellStep(work, (from - first) / kSliceRows + 1, (last - first) / kSliceRows + 1);
    }
}

// The slices of a pass over the lines by voucher number: every voucher's
// lines -- wherever the table keeps them, a line given to a voucher later
// lying at its end -- are in one slice, read in one read, so another
// counter's save between two slices leaves no voucher read half before it
// and half after, nor twice. The bounds are the vouchers met at every
// rowsPerSlice rows of the table (its lines lie there in about the order
// of their vouchers), so the slices hold about as many lines each however
// the numbers run; the first range has no lower end, the last no upper end
// (vouchers saved since the pass began), and a slice of its own reads the
// lines of no voucher.
struct VoucherSlices {
    std::vector<qint64> bounds;  // in order, each once
    qint64 count() const { return qint64(bounds.size()) + 2; }
    // The condition ANDed on slice k's statement, its bounds added to the parameters.
    QString where(qint64 k, QVariantList *params) const
    {
        const qint64 ranges = qint64(bounds.size()) + 1;
        if (k == ranges)
            return QStringLiteral(" AND l.VoucherID IS NULL");
        if (bounds.empty())
            return QStringLiteral(" AND l.VoucherID IS NOT NULL");
        if (k == 0) {
            *params << bounds.front();
            return QStringLiteral(" AND l.VoucherID < ?");
        }
        *params << bounds[size_t(k - 1)];
        if (k == ranges - 1)
            return QStringLiteral(" AND l.VoucherID >= ?");
        *params << bounds[size_t(k)];
        return QStringLiteral(" AND l.VoucherID >= ? AND l.VoucherID < ?");
    }
};

VoucherSlices voucherSlices(const Db &db, qint64 rowsPerSlice)
{
    VoucherSlices s;
    qint64 first = 0, last = -1;
    {
        DayBookSql::Reader r(db, QStringLiteral("SELECT min(rowid) FROM Ledger"));
        if (r.next() && !r.isNull(0))
            first = r.int64(0);
    }
    {
        DayBookSql::Reader r(db, QStringLiteral("SELECT max(rowid) FROM Ledger"));
        if (r.next() && !r.isNull(0))
            last = r.int64(0);
    }
    for (qint64 at = first + rowsPerSlice; at <= last; at += rowsPerSlice) {
        DayBookSql::Reader r(
            db, QStringLiteral("SELECT VoucherID FROM Ledger WHERE rowid >= ? AND typeof(VoucherID) = 'integer' LIMIT 1"),
            {at});
        if (r.next())
            s.bounds.push_back(r.int64(0));
    }
    std::sort(s.bounds.begin(), s.bounds.end());
    s.bounds.erase(std::unique(s.bounds.begin(), s.bounds.end()), s.bounds.end());
    return s;
}

// eachSlice's pass by voucher slices, on the one connection.
template <typename Step>
void eachVoucherSlice(const Db &db, const QString &sql, const QVariantList &params, Step step, const WorkStep &work)
{
    const VoucherSlices slices = voucherSlices(db, kSliceRows);
    const qint64 count = slices.count();
    for (qint64 k = 0; k < count; ++k) {
        {
            QVariantList p = params;
            const QString where = slices.where(k, &p);
            DayBookSql::Reader r(db, sql + where, p);
            while (r.next())
                step(r);
        }
        TellStep(work, k + 1, count);
    }
}

// The memory of the lines of a slice read aside, taken from the system by
// pages and given back to it as the slice is let go: the slices are moved
// into the list one after another, and a year's lines are then held once,
// not once in the list and once more in slices the heap keeps freed.
template <typename T>
struct SlicePages {
    using value_type = T;
    SlicePages() = default;
    template <typename U>
    SlicePages(const SlicePages<U> &) noexcept
    {
    }
    T *allocate(size_t n)
    {
        void *p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t n) noexcept { ::munmap(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const SlicePages<U> &) const noexcept
    {
        return true;
    }
};
using SliceLines = std::vector<Line, SlicePages<Line>>;

// The threads that read a long pass over the table's slices beside the
// window's: each on a connection of its own, so a year read to its end
// takes a share of the processor for each, on a busy computer too.
// The lines a thread aside reads in one slice: a round of the threads'
// slices together is about as long as one slice of one reader.
constexpr qint64 kRoundSliceRows = 2048;

// The page cache of a thread's connection, in KiB.
constexpr int kAsideCacheKiB = 2048;

int threadsAside()
{
    return int(std::clamp<unsigned>(std::thread::hardware_concurrency() / 2, 1, 8));
}

// Runs body(thread, stop) on as many threads aside, while this thread
// tells the work step how far they have come (done() of total), the
// windows answering, until every thread has ended. A body that throws, or
// a step that stops the work, sets stop (a body looks at it between its
// parts); the first failure is thrown here once every thread has ended.
void runAside(int threads, const std::function<void(int thread, const std::atomic<bool> &stop)> &body,
              const WorkStep &work, const std::function<qint64()> &done, qint64 total)
{
    std::atomic<int> ended{0};
    std::atomic<bool> stop{false};
    std::mutex failed;
    std::exception_ptr failure;
    auto fail = [&](std::exception_ptr e) {
        const std::lock_guard<std::mutex> hold(failed);
        if (!failure)
            failure = std::move(e);
        stop = true;
    };
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            try {
                body(t, stop);
            } catch (...) {
                fail(std::current_exception());
            }
            ++ended;
        });
    while (!stop && ended < threads) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        try {
            TellStep(work, done(), total);
        } catch (...) {
            fail(std::current_exception());
        }
    }
    for (std::thread &t : running)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// The same pass as eachVoucherSlice, its slices read on threads of their
// own, each thread on a read-only connection of its own to the file, a
// slice a read.
// The threads read in rounds, a slice each, and wait for each other at the
// end of a round: the engine's connections of one program share the
// program's read lock of the file, which a writer of another program waits
// to see let go, so the slices of one round end together and a save of
// another counter waits for one round, as it waits for one slice of one
// reader, not for the whole pass. This thread meanwhile tells the work step
// of the slices read, the windows answering; a step that stops the work,
// or a slice that fails, stops every thread before the failure is thrown.
// readerOf() gives a slice's reader, and reader(row, lines, connection)
// appends a row's line to the slice's lines; the slices' lines are given in
// their order.
template <typename ReaderOf>
std::vector<SliceLines> slicesAside(const Db &db, const QString &sql, const QVariantList &params,
                                           ReaderOf readerOf, const WorkStep &work)
{
    const VoucherSlices bounds = voucherSlices(db, kRoundSliceRows);
    const qint64 count = bounds.count();
    std::vector<SliceLines> slices(static_cast<size_t>(count));
    const QString path = db.path();
    std::atomic<qint64> claimed{0}, read{0};
    const int threads = int(std::min<qint64>(threadsAside(), std::max<qint64>(count, 1)));
    std::barrier<> round(threads);
    runAside(
        threads,
        [&](int thread, const std::atomic<bool> &stop) {
            try {
                Db own(QStringLiteral("day-book-aside-%1-%2").arg(quintptr(&slices), 0, 16).arg(thread));
                own.open(path, false, true);
                {
                    // Each slice's pages are read once: a small cache, not
                    // the one a writer's connection keeps, so the threads
                    // together hold no more than one reader does.
                    DayBookSql::Reader cache(own, QStringLiteral("PRAGMA cache_size=-%1").arg(kAsideCacheKiB));
                    cache.next();
                }
                for (qint64 k = claimed++; k < count && !stop; k = claimed++) {
                    {
                        QVariantList p = params;
                        const QString where = bounds.where(k, &p);
                        DayBookSql::Reader r(own, sql + where, p);
                        SliceLines &lines = slices[size_t(k)];
                        lines.reserve(size_t(kRoundSliceRows));
                        auto take = readerOf();
                        while (r.next())
                            take(r, &lines, own);
                    }
                    ++read;
                    round.arrive_and_wait();
                }
            } catch (...) {
                round.arrive_and_drop();
                throw;
            }
            // The rounds go on without this thread.
            round.arrive_and_drop();
        },
        work, [&read] { return read.load(); }, count);
    TellStep(work, count, count);
    return slices;
}

// The list's order: by day, voucher, side, then as stored.
bool listOrder(const Line &a, const Line &b)
{
    if (a.date != b.date)
        return a.date < b.date;
    if (a.voucherId != b.voucherId)
        return a.voucherId < b.voucherId;
    if (a.side != b.side)
        return a.side < b.side;
    return a.stored < b.stored;
}

// Runs part(k) for every k below parts on the threads aside, while this
// thread tells the work step (done of total, the windows answering); what
// a part throws is thrown here once every thread has ended.
void eachPartAside(qint64 parts, const std::function<void(qint64)> &part, const WorkStep &work, qint64 done, qint64 total)
{
    std::atomic<qint64> claimed{0};
    runAside(
        int(std::min<qint64>(threadsAside(), std::max<qint64>(parts, 1))),
        [&](int, const std::atomic<bool> &stop) {
            for (qint64 k = claimed++; k < parts && !stop; k = claimed++)
                part(k);
        },
        work, [done] { return done; }, total);
}

// The parts of the period's days in which appendInOrder hands the slices'
// lines over to the list, each of about as many lines.
constexpr int kHandOverParts = 16;

// Appends the lines of a stretch's slices in the list's order, holding
// them once. Each slice's lines are put in the order of their days (a day
// before the stretch's first, or none, going with the first, one after its
// last with the last) and counted by day, which gives each line its place:
// the days in order, a day's lines slice by slice. The days are then handed
// over part by part (about as many lines each): the list grows by the part,
// every slice moves its lines of the part to their places and gives back
// the pages it moved; then each day's lines are put in order by themselves.
// The same order as one sort of them all, for much less than a sort of a
// year's lines. The work is done on the threads aside while this thread
// tells the work step.
void appendInOrder(std::vector<SliceLines> &slices, const QDate &from, const QDate &to, std::vector<Line> *out,
                   const WorkStep &work)
{
    const qint64 firstDay = from.toJulianDay(), days = std::max<qint64>(from.daysTo(to) + 1, 1);
    auto dayOf = [&](const Line &l) {
        const qint64 jd = l.date.isValid() ? l.date.toJulianDay() : firstDay;
        return size_t(std::clamp<qint64>(jd - firstDay, 0, days - 1));
    };
    const qint64 count = qint64(slices.size());
    std::vector<std::vector<size_t>> place(slices.size(), std::vector<size_t>(size_t(days), 0));
    eachPartAside(
        count, [&](qint64 k) {
            for (const Line &l : slices[size_t(k)])
                ++place[size_t(k)][dayOf(l)];
        },
        work, count, count);
    // The parts (whole days, about as many lines each), and where each
    // slice's lines of each part begin in the slice.
    std::vector<size_t> dayStart(size_t(days) + 1, 0);
    size_t all = 0;
    for (size_t d = 0; d < size_t(days); ++d) {
        dayStart[d] = all;
        for (const std::vector<size_t> &slice : place)
            all += slice[d];
    }
    dayStart[size_t(days)] = all;
    if (all == 0)
        return;
    std::vector<size_t> partEndDay;
    for (size_t d = 0; d < size_t(days); ++d)
        if (dayStart[d + 1] * kHandOverParts >= all * (partEndDay.size() + 1) || d + 1 == size_t(days))
            partEndDay.push_back(d + 1);
    const size_t parts = partEndDay.size();
    std::vector<std::vector<size_t>> inSlice(slices.size(), std::vector<size_t>(parts + 1, 0));
    for (size_t k = 0; k < slices.size(); ++k)
        for (size_t g = 0, d = 0; g < parts; ++g) {
            size_t n = 0;
            for (; d < partEndDay[g]; ++d)
                n += place[k][d];
            inSlice[k][g + 1] = inSlice[k][g] + n;
        }
    // Each slice's lines of a part together, in the order of the parts.
    std::vector<quint16> partOf(size_t(days), 0);
    for (size_t g = 0, d = 0; g < parts; ++g)
        for (; d < partEndDay[g]; ++d)
            partOf[d] = quint16(g);
    eachPartAside(
        count, [&](qint64 k) {
            SliceLines &slice = slices[size_t(k)];
            std::vector<size_t> next(inSlice[size_t(k)].begin(), inSlice[size_t(k)].end() - 1);
            for (size_t g = 0; g < parts; ++g)
                for (size_t i = next[g]; i < inSlice[size_t(k)][g + 1]; i = next[g]) {
                    const size_t h = partOf[dayOf(slice[i])];
                    if (h == g)
                        ++next[g];
                    else
                        std::swap(slice[i], slice[next[h]++]);
                }
        },
        work, count, count);
    // Where each slice's next line of a day goes.
    for (size_t d = 0, at = 0; d < size_t(days); ++d)
        for (std::vector<size_t> &slice : place) {
            const size_t n = slice[d];
            slice[d] = at;
            at += n;
        }
    const size_t before = out->size();
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    std::vector<size_t> letGo(slices.size(), 0);  // bytes of each slice given back
    // Stopped on the way: the lines are as they were.
    try {
        out->reserve(before + all);
        // The threads hand the parts over together: one makes room in the
        // list for the part, then each takes slices; the part is done when
        // every thread is. Whether to go on is decided by the one that makes
        // room, so that every thread stops at the same part.
        const int threads = int(std::min<qint64>(threadsAside(), std::max<qint64>(count, 1)));
        std::barrier<> together(threads);
        std::vector<std::atomic<qint64>> claimed(parts);
        bool quit = false;
        std::exception_ptr noRoom;
        runAside(
            threads,
            [&](int thread, const std::atomic<bool> &stop) {
                for (size_t g = 0; g < parts; ++g) {
                    if (thread == 0) {
                        quit = stop;
                        if (!quit) {
                            try {
                                out->resize(before + dayStart[partEndDay[g]]);
                            } catch (...) {
                                noRoom = std::current_exception();
                                quit = true;
                            }
                        }
                    }
                    together.arrive_and_wait();
                    if (quit)
                        break;
                    for (qint64 k = claimed[g]++; k < count; k = claimed[g]++) {
                        SliceLines &slice = slices[size_t(k)];
                        std::vector<size_t> &next = place[size_t(k)];
                        const size_t a = inSlice[size_t(k)][g], b = inSlice[size_t(k)][g + 1];
                        for (size_t i = a; i < b; ++i)
                            (*out)[before + next[dayOf(slice[i])]++] = std::move(slice[i]);
                    }
                    together.arrive_and_wait();
                    // The pages of lines moved go back to the system (what
                    // is left of a line moved holds nothing), given back by
                    // one thread while the others wait: the system then has
                    // no other thread of the program running to tell.
                    if (thread == 0 && g + 1 == parts)
                        for (SliceLines &slice : slices)
                            SliceLines().swap(slice);
                    else if (thread == 0)
                        for (size_t k = 0; k < slices.size(); ++k) {
                            const size_t done = (inSlice[k][g + 1] * sizeof(Line)) / page * page;
                            if (done > letGo[k]) {
                                ::madvise(reinterpret_cast<char *>(slices[k].data()) + letGo[k], done - letGo[k],
                                          MADV_DONTNEED);
                                letGo[k] = done;
                            }
                        }
                }
                if (thread == 0 && noRoom)
                    std::rethrow_exception(noRoom);
            },
            work, [count] { return count; }, count);
        for (SliceLines &slice : slices)
            SliceLines().swap(slice);
        eachPartAside(
            days, [&](qint64 d) {
                std::sort(out->begin() + qsizetype(before + dayStart[size_t(d)]),
                          out->begin() + qsizetype(before + dayStart[size_t(d) + 1]), listOrder);
            },
            work, count, count);
    } catch (...) {
        out->resize(before);
        throw;
    }
}

// The vouchers that have a line matching every box (a line of any day or
// kind), in order: one pass over the lines.
std::vector<qint64> matchingVouchers(const Db &db, const Query &query)
{
    QVariantList boxes;
    const QString match = matchOf(query, "", &boxes);
    std::vector<qint64> out;
    eachSlice(db, QStringLiteral("SELECT VoucherID FROM Ledger NOT INDEXED WHERE ") + match, "rowid", boxes,
              [&](DayBookSql::Reader &r) {
                  if (!r.isNull(0))
                      out.push_back(r.int64(0));
              });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

qint64 firstNumber(const Db &db, const QString &sql, const QVariantList &params = {})
{
    DayBookSql::Reader r(db, sql, params);
    return r.next() ? r.int64(0) : 0;
}

// A search over a period with more than this share of the lines (one in
// so many) finds its vouchers in one pass over the lines: a line's test of
// its voucher costs about as much as the pass spends on eight lines.
constexpr qint64 kShareForOnePass = 8;

// The most vouchers a search reads by their index, each stretch's lines
// found among theirs (a look-up each): more, and one pass over the
// stretch's days is quicker.
constexpr size_t kFewVouchers = 4096;

// The most lines the list takes room for ahead of reading them.
constexpr qint64 kMostLinesRoomed = 50'000'000;

// The lines of a day stretch held at most at once by a reader that only
// sums or prints them, each stretch a read of its own: few enough that a
// save of another counter, which waits for the read under way to end,
// waits a few milliseconds, as it does beside no reader.
constexpr size_t kStretch = 1024;
size_t gStretch = kStretch;
}  // namespace DayBookDataParts

size_t SetStretchForTests(size_t lines)
{
    const size_t was = DayBookDataParts::gStretch;
    DayBookDataParts::gStretch = lines > 0 ? lines : DayBookDataParts::kStretch;
    return was;
}

Pager::Pager(const Db &db, const Query &query) : m_db(db), m_query(query)
{
    if (query.from.isValid() && query.to.isValid() && query.from <= query.to)
        m_next = query.from;
}

Pager::Pager(const Db &db, const Query &query, const Place &from)
    : m_db(db), m_query(query), m_next(from.next), m_span(from.span), m_lastVoucher(from.lastVoucher), m_any(from.any),
      m_byLine(from.byLine), m_vouchers(from.vouchers), m_listed(from.listed), m_seenOn(from.seenOn), m_seen(from.seen),
      m_seenOwn(from.seenOwn), m_logSeen(from.logSeen), m_file(from.file)
{
    if (from.ahead && !from.ahead->empty()) {
        m_ahead = *from.ahead;
        m_aheadFrom = m_ahead.front().date;
    }
}

std::shared_ptr<const std::vector<Line>> Pager::aheadLines() const
{
    if (m_aheadAt >= m_ahead.size())
        return {};
    return std::make_shared<const std::vector<Line>>(m_ahead.begin() + qsizetype(m_aheadAt), m_ahead.end());
}

void Pager::handAhead(std::vector<Line> *out, size_t atLeast, const QDate &before)
{
    // Whole days: a stretch's lines of the vouchers moved to days read
    // already, at its head, go with its first day.
    size_t end = m_aheadAt;
    for (size_t handed = 0; end < m_ahead.size(); ++end, ++handed) {
        const Line &l = m_ahead[end];
        const bool dayBegins =
            end > m_aheadAt && l.date != m_ahead[end - 1].date && l.date.isValid() && l.date >= m_aheadFrom;
        if (dayBegins && (before.isValid() ? l.date >= before : handed >= atLeast))
            break;
    }
    out->insert(out->end(), std::make_move_iterator(m_ahead.begin() + qsizetype(m_aheadAt)),
                std::make_move_iterator(m_ahead.begin() + qsizetype(end)));
    m_aheadAt = end;
    if (m_aheadAt >= m_ahead.size()) {
        m_ahead.clear();
        m_aheadAt = 0;
    }
}

bool Pager::savedSince(qint64 version, qint64 own) const
{
    return m_seenOn != &m_db || version != m_seen || own != m_seenOwn;
}

bool Searched(const Query &query)
{
    return DayBookDataParts::searched(query);
}

namespace DayBookDataParts {
// Whether the lines of a voucher met in a read go into the list: not when
// the list has it already (listed, in order) from a day before the days
// read now and the voucher has no line on those days any more -- another
// counter moved it to a later day since, and it stays as it was listed. A
// voucher that keeps lines on both (its lines dated apart) goes on. A read
// that goes over the days read already too (`again`) takes there the lines
// of the vouchers not listed yet -- moved there by a save after those days
// were read -- and none of a voucher listed. Asked on the connection of the
// read, while its statement is open, so the answer is of the same read; the
// answer for the last voucher is kept, its lines coming one after another.
class ListedBefore {
public:
    ListedBefore(const std::vector<qint64> *listed, const QDate &from, const QDate &next, bool again)
        : m_listed(listed && !listed->empty() ? listed : nullptr), m_from(DbValue::toIsoDate(from)),
          m_next(DbValue::toIsoDate(next)), m_nextDay(next), m_again(again)
    {
    }
    bool takes(const Db &db, DayBookSql::Reader &r)
    {
        if (!m_listed || r.isNull(0))
            return true;
        const qint64 id = r.int64(0);
        if (!m_known || id != m_voucher) {
            m_known = true;
            m_voucher = id;
            m_isListed = std::binary_search(m_listed->begin(), m_listed->end(), id);
            m_stillKnown = false;
        }
        if (!m_isListed)
            return true;
        if (m_again && r.date(1) < m_nextDay)
            return false;  // listed with these lines already
        if (!m_stillKnown) {
            m_stillKnown = true;
            m_takes = stillListedBefore(db, id);
        }
        return m_takes;
    }

private:
    bool stillListedBefore(const Db &db, qint64 id) const
    {
        DayBookSql::Reader r(db,
                             QStringLiteral("SELECT 1 FROM Ledger WHERE VoucherID = ? AND EntryDate >= ? AND EntryDate < ? LIMIT 1"),
                             {id, m_from, m_next});
        return r.next();
    }
    const std::vector<qint64> *m_listed;
    QString m_from, m_next;
    QDate m_nextDay;
    bool m_again = false;
    bool m_known = false, m_isListed = false, m_stillKnown = false, m_takes = true;
    qint64 m_voucher = 0;
};

// A line of a read appended to the lines (the columns of linesSql).
template <typename Lines>
void appendLine(DayBookSql::Reader &r, Lines *into)
{
    Line &l = into->emplace_back();
    l.voucherId = r.int64(0);
    l.date = r.date(1);
    l.tranType = r.shared(2);
    l.accountName = r.shared(3);
    if (!r.isNull(4))
        l.narration = r.text(4);
    const std::string_view dc = r.raw(5);
    l.side = dc.empty() ? 0 : ushort(QChar::toUpper(uint(uchar(dc.front()))));
    l.debit = dc == "D";
    l.amount = r.number(6);
    l.stored = r.int64(7);
}

// Whether the file keeps the log of the vouchers whose lines were written
// (its table and both triggers), asked again only when the connection's
// file or its layout changes.
bool keepsWrittenLog(const Db &db)
{
    thread_local struct {
        const Db *db = nullptr;
        QString path;
        qint64 layout = -1;
        bool kept = false;
    } known;
    const qint64 layout = firstNumber(db, QStringLiteral("PRAGMA schema_version"));
    if (known.db != &db || known.path != db.path() || known.layout != layout) {
        known.db = &db;
        known.path = db.path();
        known.layout = layout;
        known.kept = firstNumber(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('LedgerChange', "
                                                    "'trLedgerChangeInsert', 'trLedgerChangeUpdate')")) == 3;
    }
    return known.kept;
}

// The log of written vouchers as a read sees it: its newest and oldest
// entries. The statement that reads them is left open in `open`, so the
// statements run meanwhile on the connection read the same books.
struct WrittenLog {
    bool kept = false;
    qint64 newest = 0, oldest = 0;
    // Whether the log holds every entry after `seen` (the newest one an
    // earlier read saw): the oldest go only once far more have come, so
    // the log holds them unless a read has fallen that far behind.
    bool tellsSince(qint64 seen) const
    {
        return kept && seen >= 0 && newest >= seen && (newest == seen || oldest <= seen + 1);
    }
};

WrittenLog writtenLog(const Db &db, std::optional<DayBookSql::Reader> *open)
{
    WrittenLog log;
    log.kept = keepsWrittenLog(db);
    if (!log.kept)
        return log;
    open->emplace(db, QStringLiteral("SELECT coalesce((SELECT max(Seq) FROM LedgerChange), 0), "
                                     "coalesce((SELECT min(Seq) FROM LedgerChange), 0)"));
    if ((*open)->next()) {
        log.newest = (*open)->int64(0);
        log.oldest = (*open)->int64(1);
    }
    return log;
}

// The entries of the log a list read again takes at most in one read: the
// lines of about as many vouchers, each found by its index.
constexpr qint64 kWrittenAtOnce = 2048;

// The statement of the lines of the vouchers written between two entries
// of the log (?3, after, and ?4, up to) on a stretch of days (?1 the first,
// ?2 the day after the last), of the query's view: each voucher of the log
// found by its index.
QString writtenLinesSql(const Query &query)
{
    QString sql = QStringLiteral(
        "SELECT l.VoucherID, l.EntryDate, l.TranType, l.AccountName, l.OM6, l.DC, l.Amount, l.rowid FROM Ledger l "
        "INDEXED BY ixLedgerVoucher WHERE l.VoucherID IN (SELECT VoucherID FROM LedgerChange WHERE Seq > ?3 AND "
        "Seq <= ?4) AND l.EntryDate >= ?1 AND l.EntryDate < ?2");
    if (query.view == QLatin1String("MY DAY BOOK"))
        sql += QStringLiteral(" AND l.TranType IN ") + QLatin1String(kMyBookKinds);
    else if (query.view == QLatin1String("DAY BOOK"))
        sql += QStringLiteral(" AND coalesce(l.TranType, '') NOT IN ") + QLatin1String(kMyBookKinds);
    return sql;
}
}  // namespace DayBookDataParts

void Pager::readWritten(std::vector<Line> *out, qint64 after, qint64 upTo, const QVariantList &boxes,
                        const QString &exists)
{
    QVariantList params{DbValue::toIsoDate(m_query.from), DbValue::toIsoDate(m_next), after, upTo};
    params += boxes;
    DayBookDataParts::ListedBefore look(m_listed.get(), m_query.from, m_next, true);
    const std::vector<qint64> *vouchers = m_vouchers.get();
    DayBookSql::Reader r(m_db, DayBookDataParts::writtenLinesSql(m_query) + exists, params);
    while (r.next()) {
        if (vouchers && !std::binary_search(vouchers->begin(), vouchers->end(), r.int64(0)))
            continue;
        if (look.takes(m_db, r))
            DayBookDataParts::appendLine(r, out);
    }
}

bool Pager::catchUpWritten(std::vector<Line> *out, const QVariantList &boxes, const QString &exists)
{
    for (;;) {
        const size_t share = out->size();
        {
            std::optional<DayBookSql::Reader> open;
            const DayBookDataParts::WrittenLog log = DayBookDataParts::writtenLog(m_db, &open);
            if (!log.tellsSince(m_logSeen))
                return false;
            if (log.newest - m_logSeen <= DayBookDataParts::kWrittenAtOnce)
                return true;
            readWritten(out, m_logSeen, m_logSeen + DayBookDataParts::kWrittenAtOnce, boxes, exists);
        }
        // Taken once: a voucher written again in a later share is listed.
        noteListed(*out, share);
        m_logSeen += DayBookDataParts::kWrittenAtOnce;
    }
}

size_t Pager::readStretch(std::vector<Line> *out, const QDate &last)
{
    const size_t before = out->size();
    m_file.begin(m_db);
    qint64 seen = 0, seenOwn = 0, logSeen = -1;
    // A read that fails leaves the pager where it was (the lines read of
    // the log's shares are the caller's to let go).
    struct KeepPlace {
        Pager *pager;
        std::shared_ptr<const std::vector<qint64>> listed;
        qint64 logSeen;
        bool done = false;
        ~KeepPlace()
        {
            if (!done) {
                pager->m_listed = std::move(listed);
                pager->m_logSeen = logSeen;
            }
        }
    } keep{this, m_listed, m_logSeen};
    {
        const bool longStretch = m_next.daysTo(last) > 62;
        const std::vector<qint64> *few = nullptr;
        QString exists;
        QVariantList boxes;
        if (DayBookDataParts::searched(m_query)) {
            chooseSearch();
            if (m_byLine)
                exists = QStringLiteral(" AND EXISTS (SELECT 1 FROM Ledger s WHERE s.VoucherID = l.VoucherID AND ") +
                         DayBookDataParts::matchOf(m_query, "s.", &boxes) + QLatin1Char(')');
            else if (m_vouchers->size() <= DayBookDataParts::kFewVouchers)
                few = m_vouchers.get();
        }
        // A voucher not met yet may have been moved by a save to a day read
        // already. The log of written vouchers tells which were written
        // since the read before.
        const bool behind = m_next > m_query.from;
        // The books' version as this read sees them: the statement that
        // tells it stays open through a read of one statement, which then
        // reads the same books; a pass in slices lets go of it first. So
        // does the statement that reads the log.
        std::optional<DayBookSql::Reader> version, logRead;
        DayBookDataParts::WrittenLog log;
        for (int round = 0;; ++round) {
            version.emplace(m_db, QStringLiteral("PRAGMA data_version"));
            seen = version->next() ? version->int64(0) : 0;
            seenOwn = DayBookDataParts::firstNumber(m_db, QStringLiteral("SELECT total_changes()"));
            log = DayBookDataParts::writtenLog(m_db, &logRead);
            // A list far behind the log takes what was written a share at
            // a time, each a read of its own, then reads its stretch (with
            // what came meanwhile, however much a counter saving faster
            // than the list reads wrote).
            if (!behind || round == 4 || DayBookDataParts::scansTable(m_query, longStretch, few) ||
                !log.tellsSince(m_logSeen) || log.newest - m_logSeen <= DayBookDataParts::kWrittenAtOnce)
                break;
            version.reset();
            logRead.reset();
            catchUpWritten(out, boxes, exists);
        }
        logSeen = log.kept ? log.newest : -1;
        const bool logTells = behind && log.tellsSince(m_logSeen);
        // After a save the log can't tell of, the days read already are read
        // again: in slices of the table where the view allows.
        const bool readAgain = behind && !logTells && savedSince(seen, seenOwn);
        const bool readsLong = longStretch || (readAgain && DayBookDataParts::scansTable(m_query, true, few));
        const bool scan = DayBookDataParts::scansTable(m_query, readsLong, few);
        if (scan) {
            version.reset();
            logRead.reset();
        }
        // In every pass in slices (a save may come between two), the read
        // goes over the days read already too and takes the vouchers there
        // not listed yet; so does a read after a save the log can't tell
        // of. With no save beside, a stretch read by the date reads its
        // days alone, and after saves the log tells of, its days and the
        // lines of the vouchers written since on the days read already.
        const bool again = behind && (scan || readAgain);
        const bool written = !scan && !again && logTells && log.newest > m_logSeen;
        QVariantList params{DbValue::toIsoDate(again ? m_query.from : m_next), DbValue::toIsoDate(last.addDays(1))};
        params += boxes;
        const QString sql = DayBookDataParts::linesSql(m_query, readsLong, few) + exists;
        const bool bySet = m_vouchers && !few;
        const std::vector<qint64> *listed = m_listed.get();
        const QDate from = m_query.from, next = m_next;
        // Reads nothing but the row and the vouchers found: slices read
        // aside take their lines by it too, each reader with its own look
        // at the vouchers listed before.
        auto take = [bySet, vouchers = m_vouchers.get()](DayBookSql::Reader &r, auto *into,
                                                         DayBookDataParts::ListedBefore &listedBefore, const Db &on) {
            if (bySet && (r.isNull(0) || !std::binary_search(vouchers->begin(), vouchers->end(), r.int64(0))))
                return;
            if (listedBefore.takes(on, r))
                DayBookDataParts::appendLine(r, into);
        };
        // A stretch read by one pass over the table is read in slices; one
        // whose progress is told (a window's list read to its end, with the
        // person waiting for it) on threads beside this one. A search or a
        // print reads on one connection, which a newer key stops at once.
        if (scan) {
            const QString path = m_db.path();
            if (m_step && !path.isEmpty() && path != QLatin1String(":memory:")) {
                std::vector<DayBookDataParts::SliceLines> slices = DayBookDataParts::slicesAside(
                    m_db, sql, params,
                    // Each slice's read with a look of its own at the vouchers listed before.
                    [&] {
                        return [&take, look = DayBookDataParts::ListedBefore(listed, from, next, again)](
                                   DayBookSql::Reader &r, DayBookDataParts::SliceLines *into, const Db &on) mutable {
                            take(r, into, look, on);
                        };
                    },
                    m_step);
                DayBookDataParts::appendInOrder(slices, m_next, last, out, m_step);
            } else {
                DayBookDataParts::eachVoucherSlice(
                    m_db, sql, params,
                    [&, look = std::make_shared<DayBookDataParts::ListedBefore>(listed, from, next, again)](
                        DayBookSql::Reader &r) { take(r, out, *look, m_db); },
                    m_step);
            }
        } else {
            if (written)
                readWritten(out, m_logSeen, log.newest, boxes, exists);
            DayBookDataParts::ListedBefore look(listed, from, next, again);
            DayBookSql::Reader r(m_db, sql, params);
            while (r.next())
                take(r, out, look, m_db);
        }
    }
    // Every read of the stretch read the file the first stretch read.
    try {
        m_file.check(m_db);
    } catch (const DbError &) {
        out->resize(before);
        throw;
    }
    // The order of the list is made here, not by the engine's sorter (the
    // slices read aside are in order already).
    if (!std::is_sorted(out->begin() + qsizetype(before), out->end(), DayBookDataParts::listOrder))
        std::sort(out->begin() + qsizetype(before), out->end(), DayBookDataParts::listOrder);
    for (size_t i = before; i < out->size(); ++i) {
        Line &l = (*out)[i];
        l.firstOfVoucher = !m_any || l.voucherId != m_lastVoucher;
        m_lastVoucher = l.voucherId;
        m_any = true;
    }
    noteListed(*out, before);
    m_seenOn = &m_db;
    m_seen = seen;
    m_seenOwn = seenOwn;
    m_logSeen = logSeen;
    keep.done = true;
    m_next = last < m_query.to ? last.addDays(1) : QDate();
    return out->size() - before;
}

void Pager::noteListed(const std::vector<Line> &out, size_t from)
{
    if (from >= out.size())
        return;
    std::vector<qint64> added;
    added.reserve(out.size() - from);
    for (size_t i = from; i < out.size(); ++i)
        if (i == from || out[i].voucherId != out[i - 1].voucherId)
            added.push_back(out[i].voucherId);
    std::sort(added.begin(), added.end());
    auto all = std::make_shared<std::vector<qint64>>();
    all->reserve((m_listed ? m_listed->size() : 0) + added.size());
    if (m_listed)
        std::set_union(m_listed->begin(), m_listed->end(), added.begin(), added.end(), std::back_inserter(*all));
    else
        std::unique_copy(added.begin(), added.end(), std::back_inserter(*all));
    all->erase(std::unique(all->begin(), all->end()), all->end());
    m_listed = std::move(all);
}

void Pager::chooseSearch()
{
    if (m_byLine || m_vouchers)
        return;
    // A period that holds a small part of the lines tests its own lines'
    // vouchers one by one; a longer one finds the vouchers in one pass over
    // every line (the period's count and the table's size both come from
    // indexes).
    const qint64 inPeriod =
        DayBookDataParts::firstNumber(m_db, QStringLiteral("SELECT count(*) FROM Ledger WHERE EntryDate >= ? AND EntryDate < ?"),
                                   {DbValue::toIsoDate(m_query.from), DbValue::toIsoDate(m_query.to.addDays(1))});
    const qint64 all = DayBookDataParts::firstNumber(m_db, QStringLiteral("SELECT coalesce(max(rowid), 0) FROM Ledger"));
    if (inPeriod * DayBookDataParts::kShareForOnePass < all)
        m_byLine = true;
    else
        m_vouchers = std::make_shared<const std::vector<qint64>>(DayBookDataParts::matchingVouchers(m_db, m_query));
}

bool Pager::fetch(std::vector<Line> *out, size_t atLeast)
{
    const size_t start = out->size();
    // Every line asked for: the rest of the period is one stretch, and the
    // list takes room at once for as many lines as the months' sums count
    // (a year's million lines otherwise move each time the list grows). The
    // sums count every kind's lines: a search, or the second books' few
    // kinds, keeps a small part of them and grows as it reads.
    if (atLeast == std::numeric_limits<size_t>::max() && m_next.isValid()) {
        m_span = std::max<qint64>(m_span, m_next.daysTo(m_query.to) + 1);
        qint64 counted = 0;
        if (!DayBookDataParts::searched(m_query) && m_query.view != QLatin1String("MY DAY BOOK")) {
            try {
                counted = DayBookDataParts::firstNumber(
                    m_db,
                    QStringLiteral("SELECT coalesce(sum(Lines), 0) FROM LedgerMonthTotal WHERE Month >= ? AND Month <= ?"),
                    {m_next.year() * 100 + m_next.month(), m_query.to.year() * 100 + m_query.to.month()});
            } catch (const DbError &) {
                counted = 0;  // no sums to go by: the list grows as it reads
            }
        }
        if (counted > 0 && counted < DayBookDataParts::kMostLinesRoomed)
            out->reserve(start + size_t(counted));
    }
    const size_t want = std::max<size_t>(atLeast, 1);
    // A few lines asked for (a window's screen): a stretch of as many as a
    // print reads is read ahead of them.
    const bool ahead = want < DayBookDataParts::gStretch;
    const size_t target = ahead ? DayBookDataParts::gStretch : want;
    // A read that fails or is stopped leaves the lines as they were: those
    // handed over in this call, and those of the stretches read whole before
    // it, are kept for the next ask (their vouchers are listed).
    size_t good = start;
    QDate goodFrom = m_aheadAt < m_ahead.size() ? m_aheadFrom : QDate();
    try {
        for (;;) {
            if (m_aheadAt < m_ahead.size() && out->size() - start < want)
                handAhead(out, want - (out->size() - start));
            good = out->size();
            if (!m_next.isValid() || out->size() - start >= want)
                break;
            if (!goodFrom.isValid())
                goodFrom = m_next;
            size_t read = 0;
            if (ahead) {
                m_ahead.clear();
                m_aheadAt = 0;
                m_aheadFrom = m_next;
                read = readStretch(&m_ahead, std::min(m_query.to, m_next.addDays(m_span - 1)));
            } else
                read = readStretch(out, std::min(m_query.to, m_next.addDays(m_span - 1)));
            // Few lines in the stretch: the next one takes twice the days.
            if (read < target && m_span < 4096)
                m_span *= 2;
        }
    } catch (...) {
        // What the failed read gave is let go; the lines read ahead before
        // it, handed over in this call, are not.
        std::vector<Line> kept(std::make_move_iterator(out->begin() + qsizetype(start)),
                               std::make_move_iterator(out->begin() + qsizetype(good)));
        m_ahead.swap(kept);
        m_aheadAt = 0;
        m_aheadFrom = goodFrom;
        out->resize(start);
        throw;
    }
    return out->size() > start;
}

bool Pager::fetchBefore(std::vector<Line> *out, const QDate &day)
{
    if (atEnd() || !day.isValid() || day <= nextDay())
        return false;
    const size_t start = out->size();
    if (m_aheadAt < m_ahead.size())
        handAhead(out, 0, day);
    if (m_aheadAt >= m_ahead.size() && m_next.isValid() && day > m_next)
        readStretch(out, std::min(m_query.to, day.addDays(-1)));
    return out->size() > start;
}

std::vector<Line> Load(const Db &db, const Query &query)
{
    std::vector<Line> lines;
    Pager pager(db, query);
    pager.fetch(&lines, std::numeric_limits<size_t>::max());
    return lines;
}

QString ColumnText(const Line &line, int column)
{
    return ColumnText(line, column, line.firstOfVoucher);
}

QString ColumnText(const Line &line, int column, bool leads)
{
    switch (column) {
    case 0: return QString::number(line.voucherId);
    case 1: return leads ? FormatDMY(line.date) : QString();
    case 2: return leads ? GetShortVchType(line.tranType) : QString();
    case 3: return leads ? QString::number(line.voucherId) : QString();
    case 4: return line.accountName;
    case 5: return line.narration;
    case 6: return line.debit ? Format2(line.amount) : QString();
    case 7: return line.debit ? QString() : Format2(line.amount);
    default: return {};
    }
}

namespace DayBookDataParts {
Totals totalsOf(qint64 debit, qint64 credit)
{
    Totals t;
    t.debit = FormatIndianAmount(double(debit) / 100.0);
    t.credit = FormatIndianAmount(double(credit) / 100.0);
    return t;
}

// The sums of lines, line by line, in whole paise as the list shows each
// amount: the list's totals and those of the lines printed or written.
struct Summed {
    qint64 debit = 0, credit = 0;
    void add(const Line &l) { (l.debit ? debit : credit) += DayBookSql::Paise(l.amount); }
    Totals totals() const { return totalsOf(debit, credit); }
};
}  // namespace DayBookDataParts

Totals Total(const std::vector<Line> &lines)
{
    DayBookDataParts::Summed sums;
    for (const Line &l : lines)
        sums.add(l);
    return sums.totals();
}

namespace DayBookDataParts {
// The sums of every line the query lists from the ledger's stored sums by
// month and day, where they give them exactly (the books without search
// boxes); the day book proper then takes off the second books' kinds, read
// through the kind's index (the same test of the kind as the list's).
std::optional<Summed> storedSums(const Db &db, const Query &query)
{
    if (searched(query) || query.view == QLatin1String("MY DAY BOOK"))
        return std::nullopt;
    const std::optional<Balance::SidePaise> all = Balance::SidesFromSums(db, query.from, query.to);
    if (!all)
        return std::nullopt;
    Summed sums{all->debit, all->credit};
    if (query.view == QLatin1String("DAY BOOK")) {
        DayBookSql::Reader r(db,
                             QStringLiteral("SELECT DC, Amount FROM Ledger WHERE TranType IN %1 AND "
                                            "coalesce(TranType, '') IN %1 AND EntryDate >= ? AND EntryDate < ?")
                                 .arg(QLatin1String(kMyBookKinds)),
                             {DbValue::toIsoDate(query.from), DbValue::toIsoDate(query.to.addDays(1))});
        while (r.next())
            (r.raw(0) == "D" ? sums.debit : sums.credit) -= DayBookSql::Paise(r.number(1));
    }
    return sums;
}

// Adds every line a pager has still to read, a stretch at a time.
void addRest(Pager *rest, Summed *sums)
{
    std::vector<Line> stretch;
    while (rest->fetch(&stretch, gStretch)) {
        for (const Line &l : stretch)
            sums->add(l);
        stretch.clear();
    }
}
}  // namespace DayBookDataParts

Totals Total(const Db &db, const Query &query)
{
    if (const std::optional<DayBookDataParts::Summed> stored = DayBookDataParts::storedSums(db, query))
        return stored->totals();
    Pager pager(db, query);
    return Total(std::vector<Line>{}, &pager);
}

Totals Total(const std::vector<Line> &read, Pager *rest)
{
    DayBookDataParts::Summed sums;
    for (const Line &l : read)
        sums.add(l);
    DayBookDataParts::addRest(rest, &sums);
    return sums.totals();
}

Totals Total(const Db &db, const Query &query, const std::vector<Line> &listed, const Pager::Place &rest)
{
    DayBookDataParts::Summed sums;
    for (const Line &l : listed)
        sums.add(l);
    // The days not read yet: the list reads them as whole days. Where the
    // stored sums give them, the lines read ahead of the list (the days
    // before `next`) are added apart; else a pager goes on from the place,
    // and that pager hands the lines read ahead first, so they are counted
    // as it hands them and nowhere else.
    std::optional<DayBookDataParts::Summed> stored;
    if (rest.next.isValid()) {
        Query days = query;
        days.from = rest.next;
        stored = DayBookDataParts::storedSums(db, days);
        if (!stored) {
            Pager pager(db, query, rest);
            DayBookDataParts::addRest(&pager, &sums);
            return sums.totals();
        }
        sums.debit += stored->debit;
        sums.credit += stored->credit;
    }
    if (rest.ahead)
        for (const Line &l : *rest.ahead)
            sums.add(l);
    return sums.totals();
}

namespace DayBookDataParts {
void printRow(const Line &l, ReportPrintPipeline::StageRow *row)
{
    row->values = {{QStringLiteral("t1"), ColumnText(l, 1)}, {QStringLiteral("t2"), ColumnText(l, 2)},
                   {QStringLiteral("t3"), l.accountName},    {QStringLiteral("t4"), ColumnText(l, 6)},
                   {QStringLiteral("T5"), ColumnText(l, 7)}, {QStringLiteral("T6"), l.narration}};
}

ReportPrintPipeline::StageHeader printHeader(const QString &title, const QDate &from, const QDate &to)
{
    ReportPrintPipeline::StageHeader h;
    h.heading = title;
    h.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    h.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    h.companyColumns.last() = QStringLiteral("DutyType");
    return h;
}

QList<QPair<QString, QVariant>> totalCells(const Totals &totals)
{
    return {{QStringLiteral("T11"), totals.debit}, {QStringLiteral("T12"), totals.credit}};
}
}  // namespace DayBookDataParts

void StagePrint(const Db &catalog, const Db &company, const std::vector<Line> &lines, const Totals &totals,
                const QString &title, const QDate &from, const QDate &to)
{
    size_t at = 0;
    ReportPrintPipeline::Stage(
        catalog, &company,
        [&](ReportPrintPipeline::StageRow &row) {
            if (at >= lines.size())
                return false;
            DayBookDataParts::printRow(lines[at++], &row);
            return true;
        },
        [&] {
            // The totals go on the last row, as the print read in stretches gives them.
            ReportPrintPipeline::StageHeader h = DayBookDataParts::printHeader(title, from, to);
            h.closing = [totals] { return DayBookDataParts::totalCells(totals); };
            return h;
        }());
}

namespace DayBookDataParts {
// Every line the query lists as print rows, read a stretch at a time, and
// the totals of the lines handed over. Another counter may save between
// two stretches: the totals are summed from the lines as they are printed,
// so the footer adds up the lines above it.
struct PrintReading {
    PrintReading(const Db &db, const Query &q) : pager(db, q) {}
    Pager pager;
    std::vector<Line> stretch;
    size_t at = 0;
    Summed sums;
};

std::function<bool(ReportPrintPipeline::StageRow &)> rowsOf(const std::shared_ptr<PrintReading> &r)
{
    return [r](ReportPrintPipeline::StageRow &row) {
        if (r->at >= r->stretch.size()) {
            r->stretch.clear();
            r->at = 0;
            if (!r->pager.fetch(&r->stretch, gStretch))
                return false;
        }
        const Line &l = r->stretch[r->at++];
        r->sums.add(l);
        printRow(l, &row);
        return true;
    };
}
}  // namespace DayBookDataParts

PrintRowsSource PrintRows(const Db &catalog, const Db &company, const Query &query, const QString &title)
{
    auto reading = std::make_shared<DayBookDataParts::PrintReading>(company, query);
    ReportPrintPipeline::StageHeader h = DayBookDataParts::printHeader(title, query.from, query.to);
    h.closing = [reading] { return DayBookDataParts::totalCells(reading->sums.totals()); };
    return ReportPrintPipeline::StreamedRows(catalog, &company, DayBookDataParts::rowsOf(reading), h);
}

void WriteWorkbook(const QString &path, const QString &companyName, const Db &company, const Query &query,
                   const QString &title, const WorkStep &step)
{
    XlsxBook book(path, QString(), true);
    const XlsxCellStyle head = XlsxReportStyle::Title();
    const QString heading = title + QStringLiteral(" FROM ") + FormatDMY(query.from) + QStringLiteral(" To ") + FormatDMY(query.to);
    const XlsxCellStyle heads = XlsxReportStyle::Heading(0xB18D30);
    // Every sheet begins with the titles and the headings; rows go out in
    // order: the merged titles first, counted in column A's width.
    XlsxListSheets sheets(book, 3, [&](XlsxBook &b) {
        b.merged(1, 1, 7, companyName, &head);
        b.widen(1, int(companyName.size()));
        b.merged(2, 1, 7, heading);
        b.widen(1, int(heading.size()));
        static const char *const kHeadings[] = {"Date", "Type", "VoucherID", "Account", "Remarks", "Debit", "Credit"};
        for (int c = 0; c < 7; ++c)
            b.text(3, c + 1, QString::fromLatin1(kHeadings[c]), &heads);
    });
    const XlsxCellStyle cell = XlsxReportStyle::Cell();
    XlsxCellStyle figure = cell;
    figure.rightAligned = true;
    // The totals are those of the lines written: another counter may save
    // between two stretches.
    DayBookDataParts::Summed sums;
    Pager pager(company, query);
    const qint64 days = query.from.daysTo(query.to) + 1;
    std::vector<Line> stretch;
    while (pager.fetch(&stretch, DayBookDataParts::gStretch)) {
        for (const Line &l : stretch) {
            const int row = sheets.next();
            // A voucher that runs over a sheet's end shows its date, type
            // and number again at the top of the next.
            const bool leads = sheets.leads(l.firstOfVoucher);
            for (int c = 1; c <= 5; ++c)
                book.text(row, c, ColumnText(l, c, leads), &cell);
            book.figure(row, 6, ColumnText(l, 6), &figure);
            book.figure(row, 7, ColumnText(l, 7), &figure);
            sums.add(l);
        }
        stretch.clear();
        // How far into the period's days the book has come.
        TellStep(step, pager.atEnd() ? days : query.from.daysTo(pager.nextDay()), days);
    }
    XlsxCellStyle total = figure;
    total.bold = true;
    const Totals totals = sums.totals();
    const int row = sheets.next();
    book.text(row, 4, QStringLiteral("Total"), &total);
    book.figure(row, 6, totals.debit, &total);
    book.figure(row, 7, totals.credit, &total);
    book.fitColumns();
    // The book's last write (the whole file packed) runs with the windows
    // answering.
    WaitInSteps(step, days, days, [&book] { book.close(); });
}

}  // namespace DayBook
