#pragma once
// The hand-over to the updater program AutoUp.exe in the program folder, and
// its renewal. The program writes software.txt ("garnavo") and temp.txt (the
// program's own name), starts the updater and ends; a downloaded updater
// replaces the installed one only when its Ed25519 signature verifies
// against the maker's public key from the settings.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

namespace Updater {

// Path of the installed updater.
QString UpdaterPath();

// Writes the two hand-over files, each one line ended by CR LF.
bool WriteHandOverFiles();

// Number of running processes of this user whose program name is the given
// name (a trailing ".exe" on either side is ignored).
int isRunning(const QString &processName);
// Running processes of this user started from the given program file (the
// same file, not another of the same name).
int RunningCopiesOf(const QString &programFile);
// Running copies of this very program file (this one included): the program
// file counted is this program's own, or the one tests name (an empty name
// goes back to this program's).
int RunningCopiesOfThisProgram();
void SetProgramFileCounted(const QString &programFile);
// Ends every running updater of this user.
void EndRunningUpdaters();

// Hands the update over: ends running updaters; with at most one copy of
// this program running, writes the files, waits, starts AutoUp.exe and ends
// the program. Returns false (and does nothing more) when other copies run.
bool GetUpdateSoftware();

// Does the signature (64 bytes, raw or as hex) of the program verify against
// the maker's public key (hex or base64)? An empty or bad key never verifies.
bool SignatureVerifies(const QByteArray &program, const QByteArray &signature, const QString &publicKey);
// Replaces the installed updater with the downloaded one when it verifies.
bool InstallUpdater(const QByteArray &program, const QByteArray &signature);

// At the login window's opening: the release picture named by the release
// record into Updates, and a new updater when one verifies. Best effort.
void DownloadUpdateFiles();

// How the program ends after a hand-over (tests replace it), and the wait
// before the updater starts.
void SetExitHandler(std::function<void(int)> handler);
void ExitProgram(int code);
void SetHandOverWaitMs(int ms);

}  // namespace Updater
