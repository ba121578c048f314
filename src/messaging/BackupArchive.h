#pragma once
// The backup archive of a company file, one routine for the backup on leaving
// a company and the backup of several companies:
//   1. a consistent copy of the database (SQLite's online backup: it reads a
//      snapshot that includes every committed page, also those still in the
//      WAL, while the program keeps the file open) in the process's working
//      folder (ProgramFolder::WorkFolder: owner-only, and removed by the
//      next start when a kill leaves it);
//   2. that copy zipped there by libarchive into "<name>.zip.part";
//   3. the archive moved into the backup folder under a name no file has
//      (it never replaces or extends an earlier archive);
//   4. the archive read back from there (every entry's data and CRC);
//   5. the working copy removed.
// Any failure throws BackupError and removes what the run made, so no half
// archive is left. The time of the last backup (Path.OD1 of the catalogue)
// is stamped by the caller only after Make returned.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <functional>
#include <stdexcept>

class Db;

class BackupError : public std::runtime_error {
public:
    explicit BackupError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

namespace BackupArchive {

// A company name in a file name: blanks and "/" become "_", and the rest is
// reduced to a safe bare file name.
QString NamePart(const QString &companyName);
// "<name>_<year code>_<yyyyMMdd_HHmmss>" (no extension): distinct for every
// second, month and year, so no backup's name falls on another's.
QString BaseName(const QString &companyName, const QString &yearCode, const QDateTime &at);

// The default backup folder of a company and year: the program folder's
// Backup/<name>_<year code>.
QString DefaultFolder(const QString &companyNameText, const QString &yearCode);
// The catalogue's BackupPath (first Path row), empty when unset.
QString ConfiguredFolder(const Db &catalog);

// The steps of one archive, for progress and for tests that make a step fail.
enum class Step { Folder, Copy, Zip, Move, ReadBack };
using StepHook = std::function<void(Step)>;
// Tests: called before each step; a hook that throws makes that step fail.
void SetStepHook(StepHook hook);

// The entry that carries the shop's report designs beside the books: they
// live in the program folder, not in the company file, and the company's
// designed registers need them on another computer.
inline constexpr const char *kDesignsEntry = "Query Manager.mdb";
// The program folder's report design database, which every backup carries.
QString DesignsFile();
// Makes the program folder's report design database, as a copy of the company
// template, where it has none. False when it is missing and could not be made.
bool LayOutDesignsFile();

using Progress = std::function<void(int percent)>;
// Archives the database file into the folder (made with parents, owner-only)
// as baseName + ".zip" (a free name: "-2", "-3", ... added when taken) and
// gives the archive's full path. The archive's first entry is baseName +
// ".mdb"; with a designs file that exists, a consistent copy of it follows
// as kDesignsEntry. Throws BackupError.
QString Make(const QString &databaseFile, const QString &baseName, const QString &folder, const Progress &progress = {},
             const QString &designsFile = {});

// Writes the time of the last backup into every Path row of the catalogue.
void StampLastBackup(const Db &catalog, const QDateTime &at);

// The most a restored copy may unpack to: the setting Backup/MaxExtractMiB
// (1024 MiB when unset).
qint64 DefaultMaxExtractBytes();
// The name and time of an archive's first entry (the books) as its zip
// directory records them; false for an archive whose directory can't be read.
bool FirstEntry(const QString &archive, QString *name, QDateTime *time);
// Refuses (BackupError) an archive with an entry that is not a plain file by
// what its zip directory records (a folder, a link, a pipe, a device, a
// socket): the extractions and the restore take only plain files.
void CheckPlainEntries(const QString &archive);
// Extracts the one entry of an archive to a file (tests, and a restore made
// by hand). The copy is written under a temporary name beside the file and
// renamed over it only when whole, so a kill, a damaged archive or a refusal
// leaves the file as it was. Refused: a link, a folder or any entry that is
// not a plain file; an empty entry or one that is not a company file (an
// SQLite database); a copy that unpacks past maxBytes (0: the default
// bound). Throws BackupError.
void ExtractFirstEntry(const QString &archive, const QString &toFile, qint64 maxBytes = 0);
// The same for the archive's report designs (kDesignsEntry, never its first
// entry): false, with nothing written, for an archive without them (the
// backups of earlier releases). Throws BackupError.
bool ExtractDesigns(const QString &archive, const QString &toFile, qint64 maxBytes = 0);

}  // namespace BackupArchive
