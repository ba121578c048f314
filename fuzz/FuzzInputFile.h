#pragma once
// The input of a fuzz target as a file, for readers that take a path: one
// file per process in the temporary folder, rewritten for each input and
// removed when the process ends.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cstddef>
#include <cstdint>

// The file's path, or an empty text when it cannot be written.
inline QString WriteFuzzInput(const char *stem, const uint8_t *data, size_t size)
{
    const QString path =
        QDir::temp().filePath(QStringLiteral("%1-%2.xlsx").arg(QLatin1String(stem)).arg(QCoreApplication::applicationPid()));
    static const struct Removed {
        QString path;
        ~Removed() { QFile::remove(path); }
    } removed{path};
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}
