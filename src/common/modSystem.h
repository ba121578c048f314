#pragma once
// Thin helpers over the system: the open company's data source, ending a
// companion program, the computer's name, a database password and the
// folder browser.

#include <QtCore/QList>
#include <QtCore/QString>

class QWidget;

// Kept for the company list, which calls it when a company opens. Company
// files are SQLite databases that the program opens by path; no data source
// registry exists for them, so there is nothing to register.
void RegisterCompanyDsn(const QString &companyFolder);

// Ends every running copy of one of the program's own companion programs
// (for example "AutoUp.exe" or "AutoUp"): only processes of this user whose
// program file lies in the program folder are touched, never the program
// itself. Gives the number of processes asked to end; none running is no
// error.
int TerminateProcessByName(const QString &programFileName);

// The processes of this user whose program name (the file name the process
// was started with, ".exe" and letter case ignored) is the given name: their
// ids, found by a scan of /proc.
QList<qint64> ProcessesNamed(const QString &processName);
// True while at least one process of this user has that program name.
bool IsProcessRunning(const QString &processName);

// The computer's name as the system reports it (empty when it reports none).
QString GetMachineName();

// Kept for start-up, which gives DBInfo.mdb its own password. SQLite files
// carry no password, so after the length check nothing is changed. A new
// password of more than 20 characters is refused with the message.
void ChangeDbPassword(const QString &databasePath, const QString &oldPassword, const QString &newPassword);

// The folder chooser: the chosen folder's path, or empty text on Cancel.
// The five options of the system's folder browser are accepted; a folder
// dialog always returns folders only.
QString PickFolder(QWidget *owner, const QString &startFolder, const QString &title, bool includeFiles = false,
                   bool newDialogStyle = false, bool dontGoBelowDomain = false, bool returnFsAncestors = false,
                   bool editBox = false);
// The browse flags those options stand for (1 always; 16384, 64, 2, 8, 16).
int PickFolderFlags(bool includeFiles, bool newDialogStyle, bool dontGoBelowDomain, bool returnFsAncestors,
                    bool editBox);
