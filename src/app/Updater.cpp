/*
 * Fetches a new updater program, installs it only if its signature matches the configured public
 * key, and hands over to it when an update is wanted. The hand-over ends running updaters, makes
 * sure no other copy of this program is open, writes two small text files, waits, starts the
 * updater and exits. Exit, wait time and counted program file are held in file-wide variables that
 * callers can replace.
 */
#include "app/Updater.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>
#include <sodium.h>
#include <sys/types.h>
#include <unistd.h>

#include "app/AppSettings.h"
#include "app/LoginLogic.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modSystem.h"
#include "common/modWeb.h"

namespace Updater {

namespace {
std::function<void(int)> g_exit;
int g_waitMs = 2000;
// Empty means the running program's own file is counted.
QString g_counted;

// Accepts the 32-byte key as 64 hex digits or as Base64; text that decodes to another length gives
// an empty key, which callers take as no key.
QByteArray decodeKey(const QString &text)
{
    const QByteArray t = text.trimmed().toLatin1();
    QByteArray raw;
    if (t.size() == 2 * crypto_sign_PUBLICKEYBYTES)
        raw = QByteArray::fromHex(t);
    else
        raw = QByteArray::fromBase64(t);
    return raw.size() == crypto_sign_PUBLICKEYBYTES ? raw : QByteArray();
}

bool download(const QString &url, const QString &file, qint64 maxBytes = 0)
{
    return DownloadUrlFile(url, file, maxBytes);
}
}  // namespace

QString UpdaterPath()
{
    return ProgramFolder::path(QStringLiteral("AutoUp.exe"));
}

bool WriteHandOverFiles()
{
    bool ok = true;
    const QList<QPair<QString, QString>> files = {
        {QStringLiteral("software.txt"), QStringLiteral("garnavo")},
        {QStringLiteral("temp.txt"), LoginLogic::ProgramName()},
    };
    for (const auto &f : files) {
        QSaveFile out(ProgramFolder::path(f.first));
        if (!out.open(QIODevice::WriteOnly)) {
            ok = false;
            continue;
        }
        out.write(f.second.toUtf8() + "\r\n");
        // commit() stands first so that it still runs when an earlier file has failed; the other
        // way round, && would skip it.
        ok = out.commit() && ok;
    }
    return ok;
}

int isRunning(const QString &processName)
{
    return static_cast<int>(ProcessesNamed(processName).size());
}

int RunningCopiesOf(const QString &programFile)
{
    const QFileInfo file(programFile);
    const QString self = file.canonicalFilePath();
    // A missing file has an empty canonical path. Without this return, a process whose exe link
    // can't be resolved, also empty, would count as a match.
    if (self.isEmpty())
        return 0;
    int n = 0;
    // The name only narrows the search; the resolved /proc exe link decides, so a program of the
    // same name in another folder isn't counted.
    for (qint64 pid : ProcessesNamed(file.fileName()))
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == self)
            ++n;
    return n;
}

int RunningCopiesOfThisProgram()
{
    return RunningCopiesOf(g_counted.isEmpty() ? QCoreApplication::applicationFilePath() : g_counted);
}

void SetProgramFileCounted(const QString &programFile)
{
    g_counted = programFile;
}

void EndRunningUpdaters()
{
    TerminateProcessByName(QStringLiteral("AutoUp.exe"));
}

void SetExitHandler(std::function<void(int)> handler)
{
    g_exit = std::move(handler);
}

void ExitProgram(int code)
{
    if (g_exit) {
        g_exit(code);
        return;
    }
    ::_exit(code);
}

void SetHandOverWaitMs(int ms)
{
    g_waitMs = ms;
}

bool GetUpdateSoftware()
{
    EndRunningUpdaters();
    // This process is itself in the count, so 1 means alone and 2 means another copy is open.
    // Running updaters have been ended by then even when the answer is false.
    if (RunningCopiesOfThisProgram() > 1)
        return false;
    WriteHandOverFiles();
    if (g_waitMs > 0)
        QThread::msleep(static_cast<unsigned long>(g_waitMs));
    Companions::StartDetached(UpdaterPath(), {}, ProgramFolder::root());
    ExitProgram(0);
    // Reached only when an exit handler is set and returns.
    return true;
}

// Checks a detached Ed25519 signature over the whole program. The signature may be 64 raw bytes or
// 128 hex digits; a key or signature of the wrong length gives false before any check is made.
bool SignatureVerifies(const QByteArray &program, const QByteArray &signature, const QString &publicKey)
{
    if (sodium_init() < 0)
        return false;
    const QByteArray key = decodeKey(publicKey);
    if (key.isEmpty())
        return false;
    QByteArray sig = signature;
    if (sig.size() == 2 * crypto_sign_BYTES)
        sig = QByteArray::fromHex(sig.trimmed());
    if (sig.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.constData()),
                                       reinterpret_cast<const unsigned char *>(program.constData()),
                                       static_cast<unsigned long long>(program.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

bool InstallUpdater(const QByteArray &program, const QByteArray &signature)
{
    // The bytes checked here are the same ones written below; nothing is read again from disk in
    // between.
    if (program.isEmpty() || !SignatureVerifies(program, signature, AppSettings::UpdaterPublicKey()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the installed updater as it was.
    QSaveFile out(UpdaterPath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(program);
    if (!out.commit())
        return false;
    // The saved file isn't given the execute right by the write itself, and the hand-over has to
    // be able to start it.
    QFile::setPermissions(UpdaterPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

void DownloadUpdateFiles()
{
    try {
        const QString pictureBase = AppSettings::MakerPictureBase();
        if (!gUpdateImageFile.isEmpty() && !pictureBase.isEmpty()) {
            // The picture's name is reduced to a plain file name first, since it becomes part of
            // both the address and a local path.
            const QString name = ProgramFolder::SafeFileName(gUpdateImageFile);
            ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Updates")));
            download(pictureBase + QStringLiteral("/updateimage/garnavo/") + Http::Encode(name),
                     ProgramFolder::path(QStringLiteral("Updates/")) + name);
        }
        const QString base = AppSettings::MakerServiceBase();
        // Without the maker's key nothing could verify: nothing is fetched.
        if (base.isEmpty() || AppSettings::UpdaterPublicKey().isEmpty())
            return;
        QTemporaryFile program(QDir::tempPath() + QStringLiteral("/garnavo-updater-XXXXXX"));
        QTemporaryFile signature(QDir::tempPath() + QStringLiteral("/garnavo-updater-sig-XXXXXX"));
        if (!program.open() || !signature.open())
            return;
        // Opening made the files and fixed their names; they are closed so that the download can
        // write to them by name. They are deleted when the two objects go out of scope.
        program.close();
        signature.close();
        if (!download(base + QStringLiteral("/updates/AutoUp.exe"), program.fileName(), Http::kProgramDownloadBytes) ||
            !download(base + QStringLiteral("/updates/AutoUp.exe.sig"), signature.fileName()))
            return;
        QFile p(program.fileName()), s(signature.fileName());
        if (!p.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly))
            return;
        InstallUpdater(p.readAll(), s.readAll());
    } catch (...) {
    }
}

}  // namespace Updater
