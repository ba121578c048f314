/*
 * Turns a row of the System Settings window into a command ready to start. The captions and the
 * row definitions are two separate tables matched by position; CommandFor picks the definition and
 * builds either a file-manager call on a folder or a command line from the settings. Nothing is
 * started here, and an empty command means the row has nothing to run.
 */
#include "app/SystemShortcuts.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>

#include "app/AppSettings.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"

namespace SystemShortcuts {

namespace {

// What each row opens: a folder under the program folder, a folder from the
// state or the settings, or a settings command.
enum class Kind { ProgramSubfolder, CompanyFolder, CompanyBackup, ProgramFolder, SecondDrive, SettingsCommand };

// The arg is used by just two kinds, ProgramSubfolder and SettingsCommand; the others leave it ""
// and take their folder elsewhere.
struct RowDef {
    Kind kind;
    const char *arg;  // subfolder or settings key
};

// Must stay in step with Rows(): element 0 here is the row numbered 1 there. Inserting a row in
// one table alone would shift the commands under the wrong captions.
const RowDef kRows[] = {
    {Kind::ProgramSubfolder, "Data"},
    {Kind::CompanyFolder, ""},
    {Kind::ProgramSubfolder, "Report"},
    {Kind::ProgramSubfolder, "Reports"},
    {Kind::ProgramSubfolder, "gst returns"},
    {Kind::ProgramSubfolder, "JSON"},
    {Kind::ProgramSubfolder, "Backup"},
    {Kind::CompanyBackup, ""},
    {Kind::ProgramFolder, ""},
    {Kind::SecondDrive, ""},
    {Kind::SettingsCommand, "ControlPanel"},
    {Kind::SettingsCommand, "AddRemovePrograms"},
    {Kind::SettingsCommand, "DateTimeSettings"},
    {Kind::SettingsCommand, "NetworkSettings"},
    {Kind::SettingsCommand, "DevicesAndPrinters"},
    {Kind::SettingsCommand, "DisplaySettings"},
    {Kind::SettingsCommand, "RegionalSettings"},
};

// Stays empty when there is no folder (no company open, say) or no file manager is configured. The
// folder is not checked for existence.
Command folderCommand(const QString &folder)
{
    Command c;
    if (folder.isEmpty())
        return c;
    c.line = StartProgram::Split(AppSettings::FileManagerProgram());
    if (c.line.isEmpty())
        return c;
    c.folder = QDir::cleanPath(folder);
    // Appended after the arguments the setting already holds, so the folder is the last one: a
    // setting "fm --new" gives fm with "--new" and then the folder.
    c.line.arguments << QDir::toNativeSeparators(c.folder);
    return c;
}

}  // namespace

const QList<Row> &Rows()
{
    static const QList<Row> rows = {
        {1, "Open Main Data Folder"},
        {2, "Open Current Company Data Folder"},
        {3, "Open Barcode Setting Folder"},
        {4, "Open Reports Folder"},
        {5, "Open GST Return Reports Folder"},
        {6, "Open JSON Folder"},
        {7, "Open Main Backup Folder"},
        {8, "Open Current Company Backup Folder"},
        {9, "Software Folder"},
        {10, "Open D: Drive"},
        {11, "Open Control Panel"},
        {12, "Open Add or Remove Programs"},
        {13, "Open Date/Time Properties"},
        {14, "Open Network Settings"},
        {15, "Open Device and Printers"},
        {16, "Open Display Settings"},
        {17, "Open Regional & Language Settings"},
    };
    return rows;
}

QString CompanyBackupFolder(const QDate &today)
{
    // The company's name becomes one plain folder name: a name holding "/"
    // or ".." can't lead the file manager out of the backup folder.
    if (gCompanyName.trimmed().isEmpty())
        return {};
    // Uses the system locale, not the default one the program sets at start-up, so the day's name
    // follows the user's language: a Monday gives "Mon" on an English system. Code that writes
    // these folders has to name them the same way.
    const QString day = QLocale::system().toString(today, QStringLiteral("ddd"));
    return ProgramFolder::path(QStringLiteral("Backup")) + QLatin1Char('/') +
           ProgramFolder::SafeFileName(gCompanyName) + QLatin1Char('/') + day;
}

Command CommandFor(int index, const QDate &today)
{
    // An index outside the table gives an empty command, the same answer as a row that isn't
    // configured.
    if (index < 0 || index >= int(std::size(kRows)))
        return {};
    const RowDef &s = kRows[index];
    switch (s.kind) {
    case Kind::ProgramSubfolder:
        return folderCommand(ProgramFolder::path(QString::fromLatin1(s.arg)));
    case Kind::CompanyFolder:
        return folderCommand(gCompanyPath);
    case Kind::CompanyBackup:
        return folderCommand(CompanyBackupFolder(today));
    case Kind::ProgramFolder:
        return folderCommand(ProgramFolder::root());
    case Kind::SecondDrive:
        return folderCommand(AppSettings::SecondDriveFolder());
    case Kind::SettingsCommand: {
        Command c;
        // The folder stays empty here, which tells a settings row from a folder row.
        c.line = StartProgram::Split(AppSettings::SettingsCommand(QString::fromLatin1(s.arg)));
        return c;
    }
    }
    return {};
}

}  // namespace SystemShortcuts
