#pragma once
// A file written for the user (a PDF, a workbook) under a working name in
// its own folder, ".<name>.<process id>.part.<suffix>", and renamed to its name once
// it is whole: a write that fails, is cancelled or is killed leaves nothing
// at the name (or what was there before), never a part of a file. Until it
// is put in place, going removes the working file.

#include <QtCore/QString>

// A working file written whole put on the disk, renamed over its name, and
// the rename on the disk with its folder: false (errno set) when a step
// fails, the file at the name then as it was.
bool PutWholeFileInPlace(const QString &working, const QString &path);

class FileWrittenWhole {
public:
    explicit FileWrittenWhole(const QString &path);
    ~FileWrittenWhole();
    FileWrittenWhole(const FileWrittenWhole &) = delete;
    FileWrittenWhole &operator=(const FileWrittenWhole &) = delete;

    // The name to write the file under.
    const QString &working() const { return m_working; }
    // The file's own name.
    const QString &path() const { return m_path; }
    // The working file on the disk and renamed over the name. Throws
    // std::runtime_error naming the path when it can't be.
    void putInPlace();

private:
    QString m_path, m_working;
    bool m_placed = false;
};
