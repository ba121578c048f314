#pragma once
// The web, archive and workbook libraries are opened on their first call
// (LazyLibraries.cpp). One that can't be opened, or lacks a function the
// program calls, fails that call and every later one with a LibraryError,
// whose text names the library and what to do. No window sees it: each
// engine that calls such a library (the backup and the restore, the
// workbook reader and writers, the web and mail transports) turns it into
// its own error, which its callers report like any failure of the service.

#include <QtCore/QString>
#include <stdexcept>

class LibraryError : public std::runtime_error {
public:
    LibraryError(const QString &library, const QString &text);
    // The library's file name, as the program opens it ("libzip.so.4").
    QString library() const { return m_library; }
    QString text() const { return m_text; }

private:
    QString m_library;
    QString m_text;
};
