#include "common/FileWrittenWhole.h"

#include "common/ProgramFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// Whether another open file holds a lock on the file at the name.
bool lockedElsewhere(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return true;  // not a file this may judge
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    ::close(fd);
    return !asked || lock.l_type != F_UNLCK;
}

// Whether the file belongs to the login this runs under: a folder shared by
// several logins keeps the others' files.
bool ownedHere(const QString &file)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0 && st.st_uid == ::geteuid();
}

// Whether the folder is the program's own or one of its folders.
bool programsOwn(const QString &folder)
{
    const QString own = QFileInfo(ProgramFolder::root()).canonicalFilePath();
    const QString at = QFileInfo(folder).canonicalFilePath();
    return !own.isEmpty() && !at.isEmpty() && (at == own || at.startsWith(own + QLatin1Char('/')));
}

}  // namespace

int RemoveStaleWorkingFiles(const QString &folder)
{
    // The name a writer of this program gives its working file, and the one
    // earlier releases gave it, which other programs' files may bear too.
    static const QRegularExpression working(QStringLiteral("^\\..+\\.garnavo-(\\d+)\\.part(?:\\.[^.]*)?$"));
    static const QRegularExpression earlier(QStringLiteral("^\\..+\\.(\\d+)\\.part(?:\\.[^.]*)?$"));
    const bool own = programsOwn(folder);
    int removed = 0;
    for (const QFileInfo &e : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QRegularExpressionMatch m = working.match(e.fileName());
        if (!m.hasMatch() && own)
            m = earlier.match(e.fileName());
        if (!m.hasMatch() || e.isSymLink() || !ownedHere(e.absoluteFilePath()))
            continue;
        // A writer of this release locks its file from its making; one of
        // the earlier release, or one about to take its lock, locks nothing
        // while its process runs.
        if (ProgramFolder::ProcessRuns(m.captured(1).toLongLong()) || lockedElsewhere(e.absoluteFilePath()))
            continue;
        if (QFile::remove(e.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

FileWrittenWhole::FileWrittenWhole(const QString &path) : m_path(path)
{
    const QFileInfo f(path);
    // The suffix stays last: a printer tells the kind of file it writes by it.
    const QString suffix = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    m_working = f.dir().filePath(QLatin1Char('.') + f.completeBaseName() + QStringLiteral(".garnavo-") +
                                 QString::number(::getpid()) + QStringLiteral(".part") + suffix);
    // What killed writers left in the folder goes, and what an earlier write
    // of this process left.
    RemoveStaleWorkingFiles(f.absolutePath());
    QFile::remove(m_working);
    // Made and locked here; the writer writes it over (the same file), and
    // the lock stays with it until it is put in place or goes.
    m_lock = ::open(QFile::encodeName(m_working).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (m_lock >= 0) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(m_lock, F_OFD_SETLK, &lock);
    }
}

FileWrittenWhole::~FileWrittenWhole()
{
    if (!m_placed)
        QFile::remove(m_working);
    if (m_lock >= 0)
        ::close(m_lock);
}

bool PutWholeFileInPlace(const QString &working, const QString &path)
{
    const QByteArray name = QFile::encodeName(working);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        const int why = errno;
        ::close(fd);
        errno = why;
    }
    if (!synced || ::rename(name.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void FileWrittenWhole::putInPlace()
{
    // Made empty here: a writer that wrote nothing wrote no file.
    if (QFileInfo(m_working).size() <= 0)
        throw std::runtime_error(QStringLiteral("%1: the file was not written.").arg(m_path).toStdString());
    if (!PutWholeFileInPlace(m_working, m_path))
        throw std::runtime_error(
            QStringLiteral("%1: the file could not be put in place (%2).").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)))
                .toStdString());
    m_placed = true;
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}
