#include "app/StartUp.h"

#include <QtCore/QFileInfo>

#include "common/ProgramFolder.h"
#include "common/globals.h"

namespace StartUp {

void OpenProgramFolder()
{
    ProgramFolder::EnsureLayout();
    gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
    gPackageDb.open(ProgramFolder::path(QStringLiteral("Package.mdb")));
    gLabelDb.open(ProgramFolder::path(QStringLiteral("BarDb/dbCake.mdb")));
    const QString sms = ProgramFolder::path(QStringLiteral("SMS.mdb"));
    if (QFileInfo::exists(sms))
        gSmsDb.open(sms);
}

}  // namespace StartUp
