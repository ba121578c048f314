/*
 * Rewrites the open company's year dates and removes a company's folder together with its
 * catalogue rows. Both report an expected refusal as message text, empty meaning go ahead, while
 * failures during the work surface as exceptions. Delete repeats none of the checks made by
 * Refusal, so a caller must get empty text from Refusal for the same folder first.
 */
#include "company/modCompanyYear.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>
#include <stdexcept>

#include "common/Db.h"
#include "common/Settings.h"
#include "common/LoginState.h"
#include "common/globals.h"
#include "company/modCompanyPaths.h"

namespace CompanyYear {

QString ResetFinancialYear(const QDate &start, const QDate &end)
{
    // Equal dates pass, so a year of one day is accepted; an invalid date gets the same message as
    // a reversed pair.
    if (!start.isValid() || !end.isValid() || end < start)
        return QStringLiteral("The last day of the year must not come before its first day.");
    DbTransaction t(gCompanyDb);
    gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = ?, EndDate = ?"),
                    {DbValue::isoDate(start), DbValue::isoDate(end)});
    t.commit();
    // Every year value of the login state follows at once, derived exactly
    // as the login derives it (dates, texts, years, code and caption).
    LoginLogic::LoadYearGlobals(gCompanyDb);
    return {};
}

}  // namespace CompanyYear

namespace DeleteCompany {

QString Refusal(const QString &folder, const QString &typedWord)
{
    if (gUserPosition.compare(QLatin1String("SUPER USER"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Only the super user can delete a company");
    const QString word = Settings::text(QStringLiteral("Access/DeleteCompanyWord"));
    // With no word configured every deletion is refused, even when the typed text is empty too.
    // The match is case-sensitive, unlike the position test above.
    if (word.isEmpty() || typedWord != word)
        return QStringLiteral("Please Enter [%1] to confirm delete").arg(word);
    const QString clean = QDir::cleanPath(folder);
    if (!QFileInfo(CompanyPaths::CompanyFile(clean)).isFile())
        return QStringLiteral("This folder holds no company database");
    const CompanyPaths::PathRow row = CompanyPaths::ReadPathRow();
    const QString dataFolder = CompanyPaths::ResolveDataFolder(row.defaultPath);
    const QString programData = CompanyPaths::ResolveDataFolder(QStringLiteral("Data"));
    for (const QString &guarded : {dataFolder, programData}) {
        // Parents of a guarded folder are refused as well: with data in /srv/books/Data, deleting
        // /srv/books is stopped. The added slash keeps /srv/boo from matching.
        if (CompanyPaths::SameFolder(clean, guarded) || guarded.startsWith(clean + QLatin1Char('/')))
            return QStringLiteral("The data folder itself cannot be deleted");
    }
    if (!gCompanyPath.isEmpty() && CompanyPaths::SameFolder(clean, gCompanyPath))
        return QStringLiteral("The open company cannot be deleted; close it first");
    // The folder's own company file is passed over; the first one found at any depth below it
    // refuses. The paths are compared as text, so folder must be absolute.
    QDirIterator it(clean, {QLatin1String(CompanyPaths::kCompanyFileName)}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).absolutePath() != clean)
            return QStringLiteral("This folder holds other companies; delete them one by one");
    }
    return {};
}

void Delete(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    DbTransaction t(gCatalogDb);
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT CompanyID, path FROM Company"));
    // Paths are matched by SameFolder rather than in SQL, so the ids are gathered first; several
    // rows naming the folder all go.
    QVariantList ids;
    while (q.next())
        if (CompanyPaths::SameFolder(q.value(1).toString(), clean))
            ids << q.value(0);
    for (const QVariant &id : ids)
        gCatalogDb.exec(QStringLiteral("DELETE FROM Company WHERE CompanyID = ?"), {id});
    // Removing files can't be rolled back, so it comes after the row deletions have succeeded and
    // before the commit. If it fails, some files may already be gone, but the row deletions stay
    // uncommitted.
    if (!QDir(clean).removeRecursively())
        throw std::runtime_error("The company folder could not be removed completely.");
    t.commit();
}

}  // namespace DeleteCompany
