#pragma once
// The peak of resident memory a piece of work costs, measured in a child
// process of its own: the child starts with its peak at what it holds, so
// its peak at the end, less what it held at the start, is what the work
// took at its worst, whatever ran before in the test program.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace PeakMemory {

// A line of /proc/self/status in kB ("VmRSS:", "VmHWM:"), -1 when unread.
inline qint64 StatusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

struct ChildRun {
    bool finished = false;    // the child ended normally
    qint64 peakGrowthKb = -1; // its peak less what it held at its start
    QByteArray said;          // what the work returned
};

// Runs work in a forked child. The work must not need other threads of the
// program (the child has none) nor its event loop.
inline ChildRun RunInChild(const std::function<QByteArray()> &work)
{
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The peak is set back to what is held now where the kernel allows.
        if (FILE *f = ::fopen("/proc/self/clear_refs", "w")) {
            ::fputs("5", f);
            ::fclose(f);
        }
        const qint64 start = StatusKb("VmRSS:");
        const QByteArray said = work();
        const qint64 peak = StatusKb("VmHWM:");
        const QByteArray out = QByteArray::number(peak - start) + '\n' + said;
        qsizetype done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        return run;
    }
    QByteArray all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        all.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const qsizetype nl = all.indexOf('\n');
    if (nl > 0) {
        run.peakGrowthKb = all.left(nl).toLongLong();
        run.said = all.mid(nl + 1);
    }
    return run;
}

}  // namespace PeakMemory
