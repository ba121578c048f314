/*
 * Wraps the base company set-up and tear-down: the design database opens after the first and
 * closes before the second.
 */
#include "ReportDesignTestDb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

void ReportDesignDbTest::SetUp()
{
    CompanyTest::SetUp();
    const QString file = ProgramFolder::path(QStringLiteral("Customize/Query Manager.mdb"));
    ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Customize")));
    // QFile::copy does not overwrite, so a file left at this path would fail the assertion below
    // and end the set-up before the database is opened.
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    gReportDesignDb.open(file);
}

void ReportDesignDbTest::TearDown()
{
    Windows::CloseAll();
    // Objects released with deleteLater normally wait for an event loop. Delivering the deletes
    // here destroys them while the design database is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gReportDesignDb.close();
    CompanyTest::TearDown();
}
