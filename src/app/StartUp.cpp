#include "app/StartUp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include "app/Updater.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "company/modCompanyPaths.h"
#include "company/modCreateCompany.h"
#include "messaging/BackupArchive.h"

namespace StartUp {

namespace {
QString at(const char *relative)
{
    return ProgramFolder::path(QLatin1String(relative));
}

template <class F>
void ignoringErrors(F &&f)
{
    try {
        f();
    } catch (...) {
    }
}
}  // namespace

void OpenProgramFolder()
{
    ProgramFolder::EnsureLayout();
    gCatalogDb.open(at("Zedodurov12.mdb"));
    gPackageDb.open(at("Package.mdb"));
    gLabelDb.open(at("BarDb/dbCake.mdb"));
    if (QFileInfo::exists(at("SMS.mdb")))
        gSmsDb.open(at("SMS.mdb"));
}

void SetSystemDateFormat()
{
    // Dates turned into text without a format of their own come out as
    // "dd-MMM-yy" in English month names, whatever the desktop's locale.
    gShortDateFormat = QStringLiteral("dd-MMM-yy");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
}

void InstallCompanions()
{
    // The companions built next to the program: the updater and the bill printer.
    const QString updater = Updater::UpdaterPath();
    const QString bill = at("Print Bill.exe");
    ProgramFolder::LayoutBatch batch;
    for (const auto &[built, installed] : {std::pair{QStringLiteral("/AutoUp.exe"), updater}, std::pair{QStringLiteral("/Print Bill.exe"), bill}}) {
        const QString from = QCoreApplication::applicationDirPath() + built;
        if (!QFileInfo::exists(installed) && QFileInfo::exists(from))
            ProgramFolder::CopyWholeFile(from, installed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    batch.commit();  // a companion that could not be copied is missed where it is needed
}

namespace {
// The files made as copies of laid-out ones (the register designs from the
// company template, the books' information from the catalogue): a step of
// the folder's layout, so that a first start puts them on the disk with the
// rest, and again at every start for a folder that lacks them.
void layOutCopies()
{
    ignoringErrors([] {
        ProgramFolder::LayoutBatch batch;
        BackupArchive::LayOutDesignsFile();
        if (!QFileInfo::exists(at("DBInfo.mdb")))
            ProgramFolder::CopyWholeFile(at("Zedodurov12.mdb"), at("DBInfo.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        batch.commit();
    });
}

[[maybe_unused]] const bool kCopiesLaidOut = ProgramFolder::AddLayoutStep(&layOutCopies);
[[maybe_unused]] const bool kCompanionsInstalled = ProgramFolder::AddLayoutStep([] {
    if (QCoreApplication::instance())
        InstallCompanions();
});
}  // namespace

Result Main()
{
    layOutCopies();
    gCatalogDb.open(at("Zedodurov12.mdb"));
    gPackageDb.open(at("Package.mdb"));
    gLabelDb.open(at("BarDb/dbCake.mdb"));
    if (QFileInfo::exists(at("SMS.mdb")))
        gSmsDb.open(at("SMS.mdb"));
    ignoringErrors([] {
        if (QFileInfo::exists(at("Customize/Query Manager.mdb")))
            gReportDesignDb.open(at("Customize/Query Manager.mdb"));
    });
    ignoringErrors([] {
        if (QFileInfo::exists(at("wa/WaDB.mdb")))
            gWhatsAppDb.open(at("wa/WaDB.mdb"));
    });
    SetSystemDateFormat();
    // What a creation or restore of a company that was killed left in the
    // data folder goes, as a killed start's working files do.
    ignoringErrors([] {
        QStringList folders{CompanyPaths::ResolveDataFolder(QStringLiteral("Data"))};
        const QString shop = CompanyPaths::ResolveDataFolder(CompanyPaths::ReadPathRow().defaultPath);
        if (!folders.contains(shop))
            folders << shop;
        for (const QString &f : folders)
            CreateCompany::RemoveStaleWorkFolders(f);
    });
    // SQLite files carry no password of their own: the file's owner-only
    // permissions protect it, so the password step has nothing to change.
    ignoringErrors([] { gDbInfoDb.open(at("DBInfo.mdb")); });
    if (!QFileInfo::exists(Updater::UpdaterPath())) {
        MsgBox::Show(QStringLiteral("This application failed to start because AutoUpdate.exe was not found.") +
                         QStringLiteral("\r\r") + QStringLiteral("Please Contact Your Programvendor"),
                     MsgBox::vbExclamation | MsgBox::vbOKOnly, QStringLiteral(" "));
        return Result::UpdaterMissing;
    }
    return Result::Ready;
}

}  // namespace StartUp
