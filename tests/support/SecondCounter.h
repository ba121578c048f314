#pragma once
// Another program writing the same company file: it takes the file's write
// lock, runs its statements, holds the lock for a moment and commits. A save
// started meanwhile waits for it (the busy timeout) and must then see what it
// stored, as two counters on one shared folder do.

#include <QtCore/QString>
#include <memory>
#include <thread>

class SecondCounter {
public:
    // Returns once the statements have run and the lock is held.
    SecondCounter(const QString &file, const QString &sql, int holdMs = 300);
    ~SecondCounter();  // waits for the commit
    SecondCounter(const SecondCounter &) = delete;
    SecondCounter &operator=(const SecondCounter &) = delete;
    // The error text of the other program, empty when it committed.
    QString finish();

private:
    std::thread m_thread;
    QString m_error;
};
