#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace {

using UpgradeDatabaseTest = CompanyTest;

// A company file of an older release: Login still has LoginTime, Warning
// exists, and the catalogue and package files lack the newer parts.
TEST_F(UpgradeDatabaseTest, BringsAnOldCompanyUpToDateKeepingLoginTimes)
{
    gCompanyDb.exec("DROP TABLE Login");
    gCompanyDb.exec("CREATE TABLE Login (LoginNo INTEGER PRIMARY KEY, UserID INTEGER, LoginTime TEXT, LogOut TEXT)");
    gCompanyDb.exec("INSERT INTO Login (LoginNo, UserID, LoginTime) VALUES (1, 2, '2024-05-01 10:00:00')");
    gCompanyDb.exec("CREATE TABLE IF NOT EXISTS Warning (x TEXT)");
    gPackageDb.exec("DROP TABLE IF EXISTS VideosLink");
    gPackageDb.exec("DROP TABLE IF EXISTS MainVideos");
    if (gCatalogDb.columnExists("Printing", "P1"))
        gCatalogDb.exec("ALTER TABLE Printing DROP COLUMN P1");
    if (gPackageDb.columnExists("Develop", "VideoLink"))
        gPackageDb.exec("ALTER TABLE Develop DROP COLUMN VideoLink");

    UpgradeDatabase(gCompanyDb);

    EXPECT_FALSE(gCompanyDb.tableExists("Warning"));
    EXPECT_TRUE(gCompanyDb.columnExists("Login", "LoginDateTime"));
    EXPECT_FALSE(gCompanyDb.columnExists("Login", "LoginTime"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT LoginDateTime FROM Login WHERE LoginNo = 1").toString(),
              QStringLiteral("2024-05-01 10:00:00"));
    EXPECT_TRUE(gCatalogDb.columnExists("Printing", "P1"));
    EXPECT_TRUE(gPackageDb.columnExists("Develop", "VideoLink"));
    for (const char *t : {"VideosLink", "MainVideos"}) {
        ASSERT_TRUE(gPackageDb.tableExists(t)) << t;
        for (const char *c : {"id", "SerialNo", "Title", "VideoLink", "Description", "ReleaseDate"})
            EXPECT_TRUE(gPackageDb.columnExists(t, c)) << t << "." << c;
    }
    EXPECT_TRUE(gPackageDb.columnExists("MainVideos", "ON1"));
    EXPECT_FALSE(gPackageDb.columnExists("VideosLink", "ON1"));
}

// Every company opening runs it again: nothing changes, nothing is lost,
// nothing is reported; unset handles are skipped.
TEST_F(UpgradeDatabaseTest, RunsAgainHarmlesslyAndSkipsUnsetHandles)
{
    gCompanyDb.exec("INSERT INTO Login (LoginNo, UserID, LoginDateTime) VALUES (7, 2, '2025-06-01 09:00:00')");
    gPackageDb.exec("INSERT INTO VideosLink (SerialNo, Title) VALUES (1, 'Kept')");
    UpgradeDatabase(gCompanyDb);
    UpgradeDatabase(gCompanyDb);
    EXPECT_EQ(gCompanyDb.scalar("SELECT LoginDateTime FROM Login WHERE LoginNo = 7").toString(),
              QStringLiteral("2025-06-01 09:00:00"));
    EXPECT_EQ(gPackageDb.scalar("SELECT Title FROM VideosLink").toString(), QStringLiteral("Kept"));

    gPackageDb.close();
    gCatalogDb.close();
    EXPECT_NO_THROW(UpgradeDatabase(gCompanyDb));
    Db closed(QStringLiteral("never-opened"));
    EXPECT_NO_THROW(UpgradeDatabase(closed));
}

}  // namespace
