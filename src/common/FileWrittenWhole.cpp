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

void FileWrittenWhole::putInPlace()
{
    const QByteArray work = QFile::encodeName(m_working);
    const int fd = ::open(work.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(QStringLiteral("%1: the file was not written.").arg(m_path).toStdString());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || ::rename(work.constData(), QFile::encodeName(m_path).constData()) != 0)
        throw std::runtime_error(
            QStringLiteral("%1: the file could not be put in place (%2).").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)))
                .toStdString());
    m_placed = true;
}
