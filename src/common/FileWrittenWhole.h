#pragma once
// A file written for the user (a PDF, a workbook) under a working name in
// its own folder, ".<name>.garnavo-<process id>.part.<suffix>", and renamed to its name once
// it is whole: a write that fails, is cancelled or is killed leaves nothing
// at the name (or what was there before), never a part of a file. Until it
// is put in place, going removes the working file. While it is written the
// working file is locked (a lock of the open file, which the system lets go
// when the process ends, however it ends): what a killed writer left is told
// from a file being written, and removed by the next write into its folder
// and by the start.

#include <QtCore/QString>

// Removes from the folder the working files of this program's writers that
// no longer run: ".<name>.garnavo-<process id>.part[.<suffix>]", owned by
// this login, that no one locks, the process named in them running no more
// on this computer. Other programs' files stay, whatever they are named. In
// the program's own folders (ProgramFolder::root() and below), where no
// other program writes, the working files of earlier releases go too
// (".<name>.<process id>.part[.<suffix>]"); elsewhere their name is no sure
// mark of this program's and they stay. Gives the files removed.
int RemoveStaleWorkingFiles(const QString &folder);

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
    int m_lock = -1;  // the working file's descriptor that holds its lock
};
