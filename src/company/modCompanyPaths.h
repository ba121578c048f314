#pragma once
// The data path and the other program-wide settings of the one-row `Path`
// table of the common database, and the rules by which a company folder is
// named and found: "Data" means the program folder's Data folder, a company
// and each of its years live in "Data <number>" directly in the data folder.

#include <QtCore/QDate>
#include <QtCore/QString>

namespace CompanyPaths {

struct PathRow {
    bool found = false;
    QString defaultPath;  // the data path as stored ("Data" = program folder's Data)
    QString backupPath;   // folder of the automatic local backups ("" = their own)
    QString autoBackup;   // OT1: "Y"/"N"; empty counts as on
    QString sortOrder;    // the company list's sort order (CompanySortOrder)
};

// Reads the Path row of gCatalogDb (the last row wins). Throws DbError.
PathRow ReadPathRow();
// Stores the company list's sort order in every Path row (a row is added
// when the table is empty). It has a column of its own: OT7 belongs to the
// direct bill print, which hands its report file to the bill printer there.
// A common database from before that column gets it here; until then the
// order it kept in OT7 is read from there.
void WriteSortOrder(const QString &sortOrder);
// The sort orders the company list knows.
bool IsSortOrder(const QString &text);
// Stores the data path, backup folder and automatic backup switch.
void WriteDataPaths(const QString &defaultPath, const QString &backupPath, bool autoBackup);

// The folder a data path text names: "Data" (exactly) and an empty text are
// the program folder's Data folder; a relative text is taken inside the
// program folder; Windows separators become '/'.
QString ResolveDataFolder(const QString &dataPathText);
// A stored company folder (catalogue `path`, `OM1`) as an absolute, clean path.
QString ResolveStoredFolder(const QString &stored);
// The catalogue form of a company folder: the data path as stored, "/Data "
// and the number ("Data/Data 7").
QString CatalogueFolder(const QString &dataPathText, qint64 id);
// "Data <id>" inside the data folder.
QString CompanyFolder(const QString &dataFolder, qint64 id);
// The next company number: the catalogue's largest CompanyID plus one, raised
// past every "Data <n>" folder that already exists in the data folder.
qint64 NextFreeCompanyId(const QString &dataFolder);
// True when the two paths name the same folder (after resolving).
bool SameFolder(const QString &a, const QString &b);

// The company the catalogue registered for a folder (its Company row whose
// path is the folder): for a company file that cannot say so itself. False
// when none is found or the catalogue can't be read.
struct CatalogueCompany {
    QString name;
    QDate start, end;
};
bool FindCatalogueCompany(const QString &folder, CatalogueCompany *found);

inline constexpr const char *kCompanyFileName = "Razidudiru12.mdb";
// The company file of a company folder.
QString CompanyFile(const QString &folder);
inline constexpr const char *kTemplateFile = "DB/Razidudiru12_Backup.mdb";

}  // namespace CompanyPaths
