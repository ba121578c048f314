#include "common/FileWrittenWhole.h"

#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

FileWrittenWhole::FileWrittenWhole(const QString &path) : m_path(path)
{
    const QFileInfo f(path);
    // The suffix stays last: a printer tells the kind of file it writes by it.
    const QString suffix = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    m_working = f.dir().filePath(QLatin1Char('.') + f.completeBaseName() + QLatin1Char('.') + QString::number(::getpid()) +
                                 QStringLiteral(".part") + suffix);
    QFile::remove(m_working);  // what an earlier write of this process left
}

FileWrittenWhole::~FileWrittenWhole()
{
    if (!m_placed)
        QFile::remove(m_working);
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
    if (!QFileInfo::exists(m_working))
        throw std::runtime_error(QStringLiteral("%1: the file was not written.").arg(m_path).toStdString());
    if (!PutWholeFileInPlace(m_working, m_path))
        throw std::runtime_error(
            QStringLiteral("%1: the file could not be put in place (%2).").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)))
                .toStdString());
    m_placed = true;
}
