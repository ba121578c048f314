#pragma once
// A long read of a database file on a thread of its own, on a connection of
// its own, so that a window stays live while it runs (a search over a year
// of lines typed into a box). The read that was started last is the one
// that counts: a newer start, a cancel or the owner going makes every
// earlier read stale, and a stale read stops at the engine's next step
// (the connection's progress handler) and hands nothing back. What a read
// gives is handed to the owner's thread once it is done; a failure comes
// back the same way, as the error it was.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <thread>

class Db;

class BackgroundRead : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRead(QObject *parent = nullptr);
    // Makes every read stale and waits for their threads (a stale read
    // stops within a few thousand of the engine's steps).
    ~BackgroundRead() override;

    // What a read does on its thread with its connection; it gives back
    // what the owner's thread then does with the result.
    using Job = std::function<std::function<void()>(const Db &db)>;
    using Failed = std::function<void(const std::exception &e)>;
    // Opens the file read-only on a new connection and runs the job there.
    void start(const QString &path, Job job, Failed failed);
    // Makes the running read, if any, stale.
    void cancel();
    // A read started and not yet handed back nor made stale.
    bool busy() const { return m_busy; }
    // Reads started so far that were made stale before they ended (tests).
    int staleCount() const { return m_stale; }

private:
    struct Run {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> stale = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    };
    void reap();
    std::list<Run> m_runs;
    quint64 m_latest = 0;
    bool m_busy = false;
    int m_stale = 0;
};
