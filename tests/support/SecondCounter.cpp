/*
 * Holds a SQLite write lock from a thread with its own connection, so a save made meanwhile meets
 * a competing writer. The constructor blocks on a future until the lock is held or the attempt has
 * failed. The thread writes m_error without a lock, so finish() joins it before reading.
 */
#include "support/SecondCounter.h"

#include <chrono>
#include <future>
#include <sqlite3.h>

SecondCounter::SecondCounter(const QString &file, const QString &sql, int holdMs)
{
    std::promise<void> locked;
    std::future<void> ready = locked.get_future();
    const QByteArray path = file.toUtf8(), script = sql.toUtf8();
    m_thread = std::thread([this, path, script, holdMs, locked = std::move(locked)]() mutable {
        sqlite3 *h = nullptr;
        char *err = nullptr;
        bool signalled = false;
        if (sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(h, 10000);
            // IMMEDIATE takes the write lock at BEGIN, before the script's first statement.
            const QByteArray begin = "BEGIN IMMEDIATE; " + script;
            if (sqlite3_exec(h, begin.constData(), nullptr, nullptr, &err) == SQLITE_OK) {
                locked.set_value();
                signalled = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                sqlite3_exec(h, "COMMIT", nullptr, nullptr, &err);
            }
        }
        if (err) {
            m_error = QString::fromUtf8(err);
            sqlite3_free(err);
        } else if (!h || sqlite3_errcode(h) != SQLITE_OK) {
            m_error = QString::fromUtf8(h ? sqlite3_errmsg(h) : "out of memory");
        }
        // Closing rolls back a transaction that a failing script left open.
        sqlite3_close(h);
        // A failed attempt must signal too, or the constructor would wait for ever.
        if (!signalled)
            locked.set_value();
    });
    ready.wait();
}

QString SecondCounter::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_error;
}

SecondCounter::~SecondCounter()
{
    finish();
}
