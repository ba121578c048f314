#include "common/modSystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "common/Facades.h"
#include "common/ProgramFolder.h"

void RegisterCompanyDsn(const QString &companyFolder)
{
    // Nothing reads a data source of the company: every part of the program
    // opens the company's file by its path. Deliberately no action.
    Q_UNUSED(companyFolder);
}

namespace {

bool sameProgramName(const QString &running, const QString &wanted)
{
    auto bare = [](QString s) {
        if (s.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            s.chop(4);
        return s;
    };
    return bare(running).compare(bare(wanted), Qt::CaseInsensitive) == 0;
}

}  // namespace

int TerminateProcessByName(const QString &programFileName)
{
    const QString wanted = QFileInfo(programFileName).fileName();
    if (wanted.isEmpty())
        return 0;
    const QString home = QDir(ProgramFolder::root()).canonicalPath();
    if (home.isEmpty())
        return 0;
    const uid_t me = getuid();
    const qint64 self = QCoreApplication::applicationPid();
    int asked = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid <= 1 || pid == self)
            continue;
        const QString procDir = QStringLiteral("/proc/") + entry;
        const QFileInfo procInfo(procDir);
        if (procInfo.ownerId() != me)
            continue;
        const QString exe = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
        if (exe.isEmpty())
            continue;
        // Only the program's own companions: their program file lies in the
        // program folder. A same-named program elsewhere is not ours.
        if (!exe.startsWith(home + QLatin1Char('/')))
            continue;
        if (!sameProgramName(QFileInfo(exe).fileName(), wanted))
            continue;
        if (::kill(static_cast<pid_t>(pid), SIGTERM) == 0)
            ++asked;
    }
    return asked;
}

QList<qint64> ProcessesNamed(const QString &processName)
{
    QList<qint64> out;
    const uid_t me = getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        if (QFileInfo(QStringLiteral("/proc/") + entry).ownerId() != me)
            continue;
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmd.open(QIODevice::ReadOnly))
            continue;
        const QByteArray argv0 = cmd.readAll().split('\0').value(0);
        if (argv0.isEmpty())
            continue;
        if (sameProgramName(QFileInfo(QString::fromLocal8Bit(argv0)).fileName(), processName))
            out << pid;
    }
    return out;
}

bool IsProcessRunning(const QString &processName)
{
    return !ProcessesNamed(processName).isEmpty();
}

QString GetMachineName()
{
    return QSysInfo::machineHostName();
}

void ChangeDbPassword(const QString &databasePath, const QString &oldPassword, const QString &newPassword)
{
    Q_UNUSED(databasePath);
    Q_UNUSED(oldPassword);
    if (newPassword.size() > 20) {
        MsgBox::Show(QStringLiteral("Your password is too long and must be 20 characters or less."
                                    "  Please try again with a new password"),
                     MsgBox::vbCritical);
        return;
    }
    // SQLite files have no password of their own; access to them is guarded
    // by the owner-only permissions of the program folder. Nothing to change.
}

int PickFolderFlags(bool includeFiles, bool newDialogStyle, bool dontGoBelowDomain, bool returnFsAncestors,
                    bool editBox)
{
    int flags = 1;
    if (includeFiles)
        flags += 16384;
    if (newDialogStyle)
        flags += 64;
    if (dontGoBelowDomain)
        flags += 2;
    if (returnFsAncestors)
        flags += 8;
    if (editBox)
        flags += 16;
    return flags;
}

QString PickFolder(QWidget *owner, const QString &startFolder, const QString &title, bool includeFiles,
                   bool newDialogStyle, bool dontGoBelowDomain, bool returnFsAncestors, bool editBox)
{
    Q_UNUSED(includeFiles);
    Q_UNUSED(newDialogStyle);
    Q_UNUSED(dontGoBelowDomain);
    Q_UNUSED(returnFsAncestors);
    Q_UNUSED(editBox);
    return FileDialogs::Folder(owner, title, startFolder);
}
