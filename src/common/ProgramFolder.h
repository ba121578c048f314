#pragma once
// The program folder: the installation's data root ($GARNAVO_HOME, else
// ~/.local/share/garnavo). It holds the common databases, the company
// template, the report layouts and the working folders; the executable lives
// elsewhere.

#include <QtCore/QByteArray>
#include <QtCore/QFileDevice>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>
#include <vector>

namespace ProgramFolder {

// Absolute path of the program folder (no trailing slash).
QString root();
// Path of a file or folder inside it; relative parts use '/'.
QString path(const QString &relative);

// Lays out a fresh program folder as an installer would: folders created
// owner-only, the common databases and the company template made from the
// built-in schema. Existing files are never overwritten; an existing database
// only gets the tables and columns it lacks. Throws DbError / std::runtime_error
// when a database file cannot be made.
void EnsureLayout();

// Further installer steps of folders linked into the program (the report
// layouts of printing/), run by EnsureLayout after the folders exist. Each
// step must leave files the user has edited as they are.
using LayoutStep = void (*)();
bool AddLayoutStep(LayoutStep step);

// The built-in schema script of one database kind: "catalog", "company",
// "package", "label", "sms", "whatsapp".
QString SchemaScript(const QString &kind);
// Creates (or completes) an SQLite database file from a schema kind.
void CreateDatabaseFile(const QString &filePath, const QString &kind);

// Puts a file of the program folder in place whole: written under a working
// name beside it ("<name>.<process id>.layout", owner-only from its first byte), on the
// disk, then renamed over the name, so that a start killed meanwhile leaves
// nothing at the name, or what was there, and never a part of the file.
// False (errno set, nothing at the name changed) when it can't be written.
bool WriteWholeFile(const QString &filePath, const QByteArray &bytes, QFileDevice::Permissions permissions);
// The same with the bytes of another file (one still waiting in an open batch
// is read from its working copy); the copy of a database is given an
// identity of its own.
bool CopyWholeFile(const QString &from, const QString &to, QFileDevice::Permissions permissions);

// While a batch is open, the files put in place whole (WriteWholeFile,
// CopyWholeFile, CreateDatabaseFile) wait under their working names; commit
// puts them on the disk together and then each at its name, so a start that
// lays out many files waits for the disk about once rather than once a file.
// A file of the batch is not at its name before commit. Gives the files that
// could not be put in place ("<path>: <reason>"); a batch left without
// commit removes its working files. A batch opened while another is open
// joins it: its files wait for the outer batch's commit, and its own commit
// puts nothing in place.
class LayoutBatch {
public:
    LayoutBatch();
    ~LayoutBatch();
    LayoutBatch(const LayoutBatch &) = delete;
    LayoutBatch &operator=(const LayoutBatch &) = delete;
    QStringList commit();
    void add(const QString &work, const QString &filePath);
    // The working copy a file of this batch waits under; empty for a file
    // the batch does not hold.
    QString waiting(const QString &filePath) const;

private:
    LayoutBatch *m_outer = nullptr;
    std::vector<std::pair<QString, QString>> m_files;
};

// Reduces outside text (a name from a service, a company name) to a bare file
// name that cannot leave its folder: no separators, no "..", no control
// characters, nothing that is not a plain name. Empty input gives "file".
QString SafeFileName(const QString &name);

// A company's name as it stands in its backups' names ("Sai_Tailors"), and
// the folder its backups go to when no other is set:
// Backup/<name part>_<year code> in the program folder.
QString BackupNamePart(const QString &companyName);
QString CompanyBackupFolder(const QString &companyName, const QString &yearCode);

// Makes a folder (and parents) with owner-only permissions.
bool MakeOwnerOnlyDir(const QString &dir);
// Makes an empty file readable and writable by its owner alone where none
// is, whatever the umask, so that a database made in it (and the log and
// shared memory the engine makes with the database's mode) is never open to
// others, not even for a moment. An existing file is left as it is. True
// when the file is there afterwards.
bool MakeOwnerOnlyFile(const QString &file);

// Installs a companion program built with this one: builtDir/program is
// copied to the program folder's relative path (owner-only, executable)
// when that path holds nothing yet; a file there is never replaced. True
// when the companion is in place afterwards.
bool InstallCompanion(const QString &builtDir, const QString &program, const QString &relative);

// The working folder of this process for a kind of work ("Backup"):
// Temp/Work/<process id>/<kind>, made owner-only. A login that can't make
// it there (the folder is another login's) has one of its own instead:
// Temp/Work-<user id>/..., else <system temporary folder>/garnavo-<user
// id>/.... Plain copies of the books live there only while the work runs;
// a run that is killed leaves them for the next start to remove. Empty when
// no such folder can be made.
QString WorkFolder(const QString &kind);
// Why work that needs a working folder can't be done when WorkFolder()
// finds none, in the words every such work says it with: "no working
// folder can be made for this login (…)", naming the folders tried.
QString NoWorkFolderText();
// Removes the working folders of processes that no longer run, and the
// working copies older backups left in Temp ("<name>-<process id>.mdb",
// "...zip.part"). Run at every start (EnsureLayout). Gives the entries removed.
int RemoveStaleWorkFolders();

// Whether a process of this id runs on this computer (another copy of the
// program among them); a process of another user counts as running, one
// that has ended and is not yet reaped (a zombie) does not. What a
// working name carries the id of is another run's work while it runs, and
// what a killed run left once it does not.
bool ProcessRuns(qint64 pid);

// Removes the working files ("<name>.<process id>.layout", and a log or
// journal beside one) that starts no longer running left in the folders a
// start lays out, whichever step of the start wrote them. Run at every start
// (EnsureLayout). Gives the files removed.
int RemoveStaleLayoutFiles();

// A new file in the program's Temp folder (made owner-only): "<stem> <the
// clock's moment>.<extension>", with "-2", "-3", ... added when that name is
// taken, so an export never replaces an earlier one.
QString NewTempFile(const QString &stem, const QString &extension = QStringLiteral("xlsx"));

}  // namespace ProgramFolder
