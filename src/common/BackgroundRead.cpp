#include "common/BackgroundRead.h"

#include <sqlite3.h>

#include <QtCore/QMetaObject>

#include "common/Db.h"

namespace BackgroundReadParts {
// The engine's steps between two looks at the stale mark: a few
// milliseconds of a scan at most.
constexpr int kStepsBetweenLooks = 2000;

int stopWhenStale(void *mark)
{
    return static_cast<std::atomic<bool> *>(mark)->load(std::memory_order_relaxed) ? 1 : 0;
}
}  // namespace BackgroundReadParts

BackgroundRead::BackgroundRead(QObject *parent) : QObject(parent) {}

BackgroundRead::~BackgroundRead()
{
    for (Run &r : m_runs)
        r.stale->store(true);
    for (Run &r : m_runs)
        if (r.thread.joinable())
            r.thread.join();
}

void BackgroundRead::reap()
{
    for (auto it = m_runs.begin(); it != m_runs.end();) {
        if (it->ended->load()) {
            it->thread.join();
            it = m_runs.erase(it);
        } else {
            ++it;
        }
    }
}

void BackgroundRead::cancel()
{
    for (Run &r : m_runs)
        if (!r.stale->exchange(true) && !r.ended->load())
            ++m_stale;
    m_busy = false;
    reap();
}

void BackgroundRead::start(const QString &path, Job job, Failed failed)
{
    cancel();
    const quint64 id = ++m_latest;
    m_busy = true;
    Run &run = m_runs.emplace_back();
    auto stale = run.stale;
    auto ended = run.ended;
    // The owner's thread takes what the read gives only while it is the
    // latest read: a result that comes after a newer start is dropped.
    auto handBack = [this, id, stale](std::function<void()> step) {
        QMetaObject::invokeMethod(
            this,
            [this, id, stale, step = std::move(step)] {
                if (stale->load() || id != m_latest)
                    return;
                m_busy = false;
                reap();
                step();
            },
            Qt::QueuedConnection);
    };
    run.thread = std::thread([path, job = std::move(job), failed = std::move(failed), stale, ended, handBack, id] {
        std::function<void()> done;
        try {
            Db db(QStringLiteral("background-read-%1-%2")
                      .arg(reinterpret_cast<quintptr>(stale.get()), 0, 16)
                      .arg(id));
            db.open(path, false, true);
            sqlite3_progress_handler(db.handle(), BackgroundReadParts::kStepsBetweenLooks,
                                     &BackgroundReadParts::stopWhenStale, stale.get());
            done = job(db);
            sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
        } catch (const std::exception &e) {
            // A stale read stops with the engine's interruption: nothing to say.
            if (!stale->load()) {
                auto error = std::make_shared<std::runtime_error>(e.what());
                const DbError *dbError = dynamic_cast<const DbError *>(&e);
                std::shared_ptr<DbError> asDb = dbError ? std::make_shared<DbError>(*dbError) : nullptr;
                done = [failed, error, asDb] {
                    if (asDb)
                        failed(*asDb);
                    else
                        failed(*error);
                };
            }
        } catch (...) {
            // Anything else a job throws ends the read as a failure too: a
            // throw leaving the thread would end the program.
            if (!stale->load())
                done = [failed] { failed(std::runtime_error("The read could not be finished.")); };
        }
        if (done && !stale->load())
            handBack(std::move(done));
        ended->store(true);
    });
}
