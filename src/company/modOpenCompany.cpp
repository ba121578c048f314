#include "company/modOpenCompany.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "common/UpgradeDatabase.h"
#include "common/Db.h"
#include "common/globals.h"
#include "common/modSystem.h"
#include "company/modCompanyPaths.h"

namespace OpenCompany {

void RunSchemaUpgrade(Db &db, const UpgradeProgress &progress)
{
    // Best effort: the upgrade ignores its own errors, so it never fails an opening.
    UpgradeDatabase(db, progress);
}

void OpenCompanyFolder(const QString &folder, const UpgradeProgress &progress)
{
    const QString clean = QDir::cleanPath(folder);
    const QString file = CompanyPaths::CompanyFile(clean);
    if (!QFileInfo(file).isFile())
        throw DbError(3024, QStringLiteral("Could not find file '%1'.").arg(file));
    {
        // Try the file on a connection of its own first, so that a damaged or
        // foreign file leaves the open company untouched.
        Db probe(QStringLiteral("company-open-probe"));
        probe.open(file);
        if (!probe.tableExists(QStringLiteral("Company")))
            throw DbError(3078, QStringLiteral("'%1' is not a company database.").arg(file));
    }
    RegisterCompanyDsn(clean);
    ClearCompanyState();
    try {
        gCompanyDb.open(file);
        gCompanyPath = clean;
        RunSchemaUpgrade(gCompanyDb, progress);
    } catch (...) {
        // A company that could not be opened is not left half open: the
        // list stays on screen with no connection holding its file.
        ClearCompanyState();
        throw;
    }
}

}  // namespace OpenCompany
