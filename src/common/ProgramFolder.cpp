#include "common/ProgramFolder.h"
#include "common/Facades.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <limits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <thread>
#include <vector>

#include "common/Db.h"
#include "common/FileWrittenWhole.h"
#include "common/Settings.h"

namespace ProgramFolder {

QString root()
{
    QString r = qEnvironmentVariable("GARNAVO_HOME");
    if (r.isEmpty())
        r = QDir::homePath() + QStringLiteral("/.local/share/garnavo");
    return QDir::cleanPath(QDir(r).absolutePath());
}

QString path(const QString &relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(root() + QLatin1Char('/') + rel);
}

bool MakeOwnerOnlyDir(const QString &dir)
{
    QDir d;
    if (!d.mkpath(dir))
        return false;
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool MakeOwnerOnlyFile(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST;
    // The umask may have taken bits the owner needs.
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

QString SchemaScript(const QString &kind)
{
    QFile f(QStringLiteral(":/schema/%1.sql").arg(kind));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no built-in schema for " + kind.toStdString());
    return QString::fromUtf8(f.readAll());
}

namespace {

// The name a file of the program folder is written under until it is
// whole: "<name>.<process id>.layout". The process's id tells the next start
// whether the copy is another start's work still under way (two starts at
// once) or what a killed one left.
QString workingName(const QString &filePath)
{
    return filePath + QLatin1Char('.') + QString::number(::getpid()) + QStringLiteral(".layout");
}

// The folders of the program folder that a start lays files out in.
const char *const kLayoutFolders[] = {"", "DB", "BarDb", "wa", "Customize", "Reports"};

// The batch that files put in place wait in, if one is open.
LayoutBatch *gOpenBatch = nullptr;

// The working file on the disk, renamed over the file's name, and the
// rename on the disk: false (errno set) when a step fails. In a batch the
// file waits for the batch's end.
bool putInPlace(const QString &work, const QString &filePath)
{
    if (gOpenBatch) {
        gOpenBatch->add(work, filePath);
        return true;
    }
    return PutWholeFileInPlace(work, filePath);
}

// Waits for the writes of the descriptors by a few threads side by side,
// whose waits the file system's log serves with one commit; a wait that fails
// leaves its errno beside its descriptor. A thread the system can't make (out
// of threads or memory) leaves its share to this one: the waits take longer,
// the files are the same, and every thread made is joined before the vector
// goes.
void waitSideBySide(const std::vector<int> &fds, std::vector<int> &errors, int (*sync)(int))
{
    const size_t threads = std::min<size_t>(fds.size(), 16);
    const auto wait = [&](size_t k) {
        for (size_t i = k; i < fds.size(); i += threads)
            if (fds[i] >= 0 && sync(fds[i]) != 0)
                errors[i] = errno;
    };
    std::vector<std::thread> waiters;
    size_t started = 0;
    try {
        waiters.reserve(threads);
        for (; started < threads; ++started)
            waiters.emplace_back(wait, started);
    } catch (...) {
    }
    for (size_t k = started; k < threads; ++k)
        wait(k);
    for (std::thread &t : waiters)
        t.join();
}

}  // namespace

LayoutBatch::LayoutBatch() : m_outer(gOpenBatch)
{
    gOpenBatch = this;
}

LayoutBatch::~LayoutBatch()
{
    if (gOpenBatch == this)
        gOpenBatch = m_outer;
    // Not put in place (an error left the batch): nothing whole was promised.
    for (const auto &f : m_files)
        QFile::remove(f.first);
}

void LayoutBatch::add(const QString &work, const QString &filePath)
{
    if (m_outer) {
        m_outer->add(work, filePath);
        return;
    }
    m_files.emplace_back(work, filePath);
}

QString LayoutBatch::waiting(const QString &filePath) const
{
    if (m_outer)
        return m_outer->waiting(filePath);
    const QString wanted = QDir::cleanPath(filePath);
    for (auto f = m_files.rbegin(); f != m_files.rend(); ++f)
        if (QDir::cleanPath(f->second) == wanted)
            return f->first;
    return {};
}

QStringList LayoutBatch::commit()
{
    if (gOpenBatch == this)
        gOpenBatch = m_outer;
    std::vector<std::pair<QString, QString>> files;
    files.swap(m_files);
    // The writes of every file are begun at once, then waited for side by
    // side: each file synced on its own waited for a commit of the file
    // system's log of its own, most of a first start's time.
    std::vector<int> fds, syncError(files.size(), 0);
    fds.reserve(files.size());
    for (const auto &f : files) {
        const int fd = ::open(QFile::encodeName(f.first).constData(), O_RDONLY | O_CLOEXEC);
        syncError[fds.size()] = fd < 0 ? errno : 0;
#ifdef __linux__
        if (fd >= 0)
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        fds.push_back(fd);
    }
    waitSideBySide(fds, syncError, ::fdatasync);
    QStringList failed;
    QStringList folders;
    for (size_t i = 0; i < files.size(); ++i) {
        const QByteArray work = QFile::encodeName(files[i].first);
        const bool synced = fds[i] >= 0 && syncError[i] == 0;
        if (fds[i] >= 0)
            ::close(fds[i]);
        if (!synced || ::rename(work.constData(), QFile::encodeName(files[i].second).constData()) != 0) {
            const int why = synced ? errno : syncError[i];
            ::unlink(work.constData());
            failed << QStringLiteral("%1: %2").arg(files[i].second, QString::fromLocal8Bit(strerror(why)));
            continue;
        }
        const QString folder = QFileInfo(files[i].second).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    // The renames on the disk, each folder once, the folders side by side.
    std::vector<int> dirs, dirError(size_t(folders.size()), 0);
    for (const QString &folder : folders)
        dirs.push_back(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    waitSideBySide(dirs, dirError, ::fsync);
    for (const int dir : dirs)
        if (dir >= 0)
            ::close(dir);
    return failed;
}

void CreateDatabaseFile(const QString &filePath, const QString &kind)
{
    MakeOwnerOnlyDir(QFileInfo(filePath).absolutePath());
    // One transaction for the whole script: hundreds of statements each
    // synced on their own would take seconds.
    const auto script = [&kind] { return QStringLiteral("BEGIN;\n") + SchemaScript(kind) + QStringLiteral("\nCOMMIT;"); };
    if (QFileInfo::exists(filePath)) {
        Db db(QStringLiteral("layout-") + kind);
        db.open(filePath, true);
        db.execScript(script());
        db.close();
        return;
    }
    // A new file is made under a working name and takes its own name only
    // once it is whole and on the disk: a start killed meanwhile leaves
    // nothing that passes for the file (the next start makes it again). It
    // is a copy of the script's database made when the program was built,
    // where there is one, which spares a first start the script.
    const QString work = workingName(filePath);
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(work + QLatin1String(suffix));
    // Owner-only from the first byte.
    MakeOwnerOnlyFile(work);
    QFile image(QStringLiteral(":/schema-image/%1.mdb").arg(kind));
    if (image.open(QIODevice::ReadOnly)) {
        QByteArray bytes = image.readAll();
        GiveDatabaseBytesNewIdentity(bytes);
        QFile out(work);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
            throw std::runtime_error(QStringLiteral("Could not lay out %1: %2").arg(filePath, out.errorString()).toStdString());
    } else {
        Db db(QStringLiteral("layout-") + kind);
        db.open(work, true);
        db.execScript(QStringLiteral("PRAGMA synchronous=OFF;"));
        db.execScript(script());
        db.close();
    }
    if (!putInPlace(work, filePath))
        throw std::runtime_error(QStringLiteral("Could not lay out %1: %2")
                                     .arg(filePath, QString::fromLocal8Bit(strerror(errno)))
                                     .toStdString());
}

bool WriteWholeFile(const QString &filePath, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    const QString work = workingName(filePath);
    QFile::remove(work);
    if (!MakeOwnerOnlyFile(work))
        return false;
    QFile out(work);
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (!written || !QFile::setPermissions(work, permissions) || !putInPlace(work, filePath)) {
        const int why = errno;
        QFile::remove(work);
        errno = why;
        return false;
    }
    return true;
}

bool CopyWholeFile(const QString &from, const QString &to, QFileDevice::Permissions permissions)
{
    const QString waiting = gOpenBatch ? gOpenBatch->waiting(from) : QString();
    QFile in(waiting.isEmpty() ? from : waiting);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // A copy of a database is other books than its source's.
    QByteArray bytes = in.readAll();
    GiveDatabaseBytesNewIdentity(bytes);
    return WriteWholeFile(to, bytes, permissions);
}

static std::vector<LayoutStep> &programFolderLayoutSteps()
{
    static std::vector<LayoutStep> steps;
    return steps;
}

bool AddLayoutStep(LayoutStep step)
{
    programFolderLayoutSteps().push_back(step);
    return true;
}

void EnsureLayout()
{
    MakeOwnerOnlyDir(root());
    static const char *const folders[] = {"DB", "BarDb", "wa", "Customize", "Reports", "gst returns",
                                          "Temp", "JSON", "PDFs", "Images", "Updates", "Data", "Backup"};
    for (const char *f : folders)
        MakeOwnerOnlyDir(path(QLatin1String(f)));
    // What a killed run left of its working copies goes first, and the
    // working files of PDFs and workbooks killed writers left where the
    // program writes them.
    RemoveStaleLayoutFiles();
    RemoveStaleWorkFolders();
    RemoveStaleWorkingFiles(root());
    for (const char *f : folders)
        RemoveStaleWorkingFiles(path(QLatin1String(f)));
    // Every file laid out goes on the disk in one batch.
    LayoutBatch batch;

    struct File {
        const char *name;
        const char *kind;
    };
    // DBInfo.mdb and Customize/Query Manager.mdb are made by start-up's own
    // step (as copies), as on an installed system.
    static const File files[] = {
        {"Zedodurov12.mdb", "catalog"}, {"Package.mdb", "package"},   {"BarDb/dbCake.mdb", "label"},
        {"SMS.mdb", "sms"},             {"wa/WaDB.mdb", "whatsapp"}, {"DB/Razidudiru12_Backup.mdb", "company"},
    };
    for (const File &f : files) {
        const QString p = path(QLatin1String(f.name));
        if (!QFileInfo::exists(p))
            CreateDatabaseFile(p, QLatin1String(f.kind));
    }
    // The installation's settings file, with its defaults written out.
    Settings::store();
    for (LayoutStep step : programFolderLayoutSteps())
        step();
    // A database that could not be put in place ends the start, as one that
    // could not be made does; the steps' files are conveniences.
    for (const QString &failure : batch.commit())
        for (const File &f : files)
            if (failure.startsWith(path(QLatin1String(f.name)) + QStringLiteral(": ")))
                throw std::runtime_error(QStringLiteral("Could not lay out %1").arg(failure).toStdString());
}

QString SafeFileName(const QString &name)
{
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);  // only the last element of a path
    QString out;
    for (const QChar c : base) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
            c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('&') ||
            c == QLatin1Char(','))
            out += c;
        else
            out += QLatin1Char('_');
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.size() > 200)
        out.truncate(200);
    if (out.isEmpty())
        out = QStringLiteral("file");
    return out;
}

}  // namespace ProgramFolder

namespace ProgramFolder {

bool InstallCompanion(const QString &builtDir, const QString &program, const QString &relative)
{
    const QString installed = path(relative);
    if (QFileInfo::exists(installed))
        return true;
    const QString built = builtDir + QLatin1Char('/') + program;
    return QFileInfo::exists(built) && CopyWholeFile(built, installed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ProcessRuns(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // A process that has ended keeps its id until its parent reaps it (a
    // zombie, "Z", or one being reaped, "X"), however long that takes on a
    // loaded machine: it runs no more, and what it left is a killed run's.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;  // reaped meanwhile, or hidden
    const QByteArray line = stat.read(4096);
    const qsizetype name = line.lastIndexOf(')');
    if (name < 0 || name + 2 >= line.size())
        return true;
    const char state = line.at(name + 2);
    return state != 'Z' && state != 'X';
}

namespace program_folder_work {

bool processRuns(qint64 pid)
{
    return ProcessRuns(pid);
}

QString workRoot()
{
    return path(QStringLiteral("Temp/Work"));
}

// Where the working folders may lie, in the order they are tried: the
// program folder's own (owner-only at every level, so the first login to
// work there owns it), one of this login's own beside it, and one in the
// system's temporary folder, for a login that can write neither.
QStringList workRoots()
{
    const QString user = QString::number(::geteuid());
    return {workRoot(), path(QStringLiteral("Temp/Work-") + user),
            QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/garnavo-") + user};
}

// Whether a folder, not a link, owned by this login lies at the name.
bool ownedFolder(const QByteArray &name)
{
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Whether the folder is one of this login's own (made here when missing):
// a folder, not a link, owned by this login and made owner-only. Another's
// folder at the name is never used: the copies are the books themselves.
bool ownFolder(const QString &dir)
{
    const QByteArray name = QFile::encodeName(dir);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST && !QDir().mkpath(dir))
        return false;
    if (!ownedFolder(name))
        return false;
    return ::chmod(name.constData(), 0700) == 0 && ::access(name.constData(), W_OK | X_OK) == 0;
}

}  // namespace program_folder_work

QString WorkFolder(const QString &kind)
{
    for (const QString &root : program_folder_work::workRoots()) {
        if (!program_folder_work::ownFolder(root))
            continue;
        const QString dir = root + QLatin1Char('/') + QString::number(::getpid()) + QLatin1Char('/') + SafeFileName(kind);
        // Every level owner-only: the copies are the books themselves.
        if (!MakeOwnerOnlyDir(dir) || !QFileInfo(dir).isWritable())
            continue;
        for (QString up = QFileInfo(dir).absolutePath(); up.startsWith(root); up = QFileInfo(up).absolutePath())
            QFile::setPermissions(up, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dir;
    }
    return {};
}

QString NoWorkFolderText()
{
    QStringList tried;
    for (const QString &root : program_folder_work::workRoots())
        tried << QDir::toNativeSeparators(root);
    return QStringLiteral("no working folder can be made for this login (%1, %2 and, in the system's temporary folder, "
                          "%3 are another login's, links or can't be written)")
        .arg(tried.value(0), tried.value(1), tried.value(2));
}

int RemoveStaleWorkFolders()
{
    using program_folder_work::processRuns;
    int removed = 0;
    for (const QString &root : program_folder_work::workRoots()) {
        // Only folders of this login's own are swept (the program folder's
        // own as it always was).
        if (root != program_folder_work::workRoot() && !program_folder_work::ownedFolder(QFile::encodeName(root)))
            continue;
        const QDir work(root);
        for (const QFileInfo &e : work.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            bool isNumber = false;
            const qint64 pid = e.fileName().toLongLong(&isNumber);
            if (isNumber && processRuns(pid))
                continue;
            const bool gone = e.isDir() && !e.isSymLink() ? QDir(e.absoluteFilePath()).removeRecursively()
                                                          : QFile::remove(e.absoluteFilePath());
            removed += gone ? 1 : 0;
        }
    }
    // Working copies that backups made directly in Temp before they had a
    // folder of their own: "<name>_<year>_<yyyyMMdd_HHmmss>-<process
    // id>.mdb" and ".zip.part".
    static const QRegularExpression leftover(QStringLiteral("_\\d{8}_\\d{6}-(\\d+)\\.(mdb|zip\\.part)$"));
    const QDir temp(path(QStringLiteral("Temp")));
    for (const QFileInfo &e : temp.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = leftover.match(e.fileName());
        if (m.hasMatch() && !processRuns(m.captured(1).toLongLong()) && QFile::remove(e.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

int RemoveStaleLayoutFiles()
{
    using program_folder_work::processRuns;
    // "<name>.<process id>.layout", and the log, shared memory or journal
    // of a database made under it; an earlier release's "<name>.layout"
    // carries no id and is always a killed start's.
    static const QRegularExpression working(QStringLiteral("\\.(?:(\\d+)\\.)?layout(?:-wal|-shm|-journal)?$"));
    int removed = 0;
    for (const char *folder : kLayoutFolders) {
        const QDir dir(*folder ? path(QLatin1String(folder)) : root());
        for (const QFileInfo &e : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch m = working.match(e.fileName());
            if (!m.hasMatch() || (!m.captured(1).isEmpty() && processRuns(m.captured(1).toLongLong())))
                continue;
            if (QFile::remove(e.absoluteFilePath()))
                ++removed;
        }
    }
    return removed;
}

QString NewTempFile(const QString &stem, const QString &extension)
{
    const QString dir = path(QStringLiteral("Temp"));
    MakeOwnerOnlyDir(dir);
    const QString base = dir + QLatin1Char('/') + stem + QLatin1Char(' ') +
                         Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString candidate = base + QLatin1Char('.') + extension;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QStringLiteral("-%1.").arg(n) + extension;
    return candidate;
}

QString BackupNamePart(const QString &companyName)
{
    QString n = companyName;
    n.replace(QLatin1Char(' '), QLatin1Char('_'));
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    return SafeFileName(n);
}

QString CompanyBackupFolder(const QString &companyName, const QString &yearCode)
{
    return path(QStringLiteral("Backup/") + BackupNamePart(companyName) + QLatin1Char('_') + yearCode);
}

}  // namespace ProgramFolder
