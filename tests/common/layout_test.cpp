#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace {

using LayoutTest = ProgramFolderTest;

QString kindFileName(const QString &kind)
{
    static const QHash<QString, QString> files = {
        {"catalog", "Zedodurov12.mdb"}, {"package", "Package.mdb"}, {"label", "BarDb/dbCake.mdb"},
        {"sms", "SMS.mdb"},             {"whatsapp", "wa/WaDB.mdb"}, {"company", "DB/Razidudiru12_Backup.mdb"},
    };
    return files.value(kind);
}

TEST(FreshLayoutTest, FirstStartLaysOutFoldersAndDatabases)
{
    QTemporaryDir empty;
    const QByteArray oldHome = qgetenv("GARNAVO_HOME");
    qputenv("GARNAVO_HOME", (empty.path() + "/garnavo").toUtf8());
    ProgramFolder::EnsureLayout();
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path("Garnavo.ini")));
    for (const char *folder : {"Reports", "gst returns", "Temp", "JSON", "PDFs", "Images", "Updates", "DB", "BarDb", "wa"})
        EXPECT_TRUE(QFileInfo(ProgramFolder::path(folder)).isDir()) << folder;
    EXPECT_EQ(QFileInfo(ProgramFolder::root()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // Every database holds every table and column it should.
    QFile expected(":/schema/EXPECTED_TABLES.txt");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    int tables = 0;
    for (const QByteArray &raw : expected.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.trimmed().split('\t');
        if (parts.size() < 2 || raw.startsWith('#'))
            continue;
        const QString file = kindFileName(QString::fromUtf8(parts[0]));
        ASSERT_FALSE(file.isEmpty()) << raw.constData();
        Db db("layout-check");
        db.open(ProgramFolder::path(file));
        const QString table = QString::fromUtf8(parts[1]);
        EXPECT_TRUE(db.tableExists(table)) << file.toStdString() << " " << table.toStdString();
        if (parts.size() > 2) {
            for (const QByteArray &col : parts[2].split(',')) {
                if (!col.trimmed().isEmpty()) {
                    EXPECT_TRUE(db.columnExists(table, QString::fromUtf8(col.trimmed())))
                        << table.toStdString() << "." << col.constData();
                }
            }
        }
        ++tables;
    }
    EXPECT_GT(tables, 0);
    qputenv("GARNAVO_HOME", oldHome);
}

TEST_F(LayoutTest, ExistingFilesAreNeverOverwritten)
{
    gCatalogDb.exec("CREATE TABLE IF NOT EXISTS Marker (x TEXT)");
    gCatalogDb.exec("INSERT INTO Marker VALUES ('kept')");
    ProgramFolder::EnsureLayout();
    EXPECT_EQ(gCatalogDb.scalar("SELECT x FROM Marker").toString(), "kept");
}

TEST_F(LayoutTest, TemplateCarriesFixedAccounts)
{
    Db tmpl("template-check");
    tmpl.open(ProgramFolder::path("DB/Razidudiru12_Backup.mdb"));
    for (int id : {1, 4, 5, 7, 18, 32, 42, 90, 901, 902, 903, 906, 990, 991})
        EXPECT_EQ(tmpl.scalar("SELECT count(*) FROM Account WHERE AccountID = ?", {id}).toInt(), 1) << id;
    for (int id : {1, 11, 12, 15, 16, 17, 31})
        EXPECT_EQ(tmpl.scalar("SELECT count(*) FROM AccountsGroup WHERE AccountsGroupID = ?", {id}).toInt(), 1) << id;
    EXPECT_EQ(tmpl.scalar("SELECT count(*) FROM Options").toInt(), 1);
    EXPECT_EQ(tmpl.scalar("SELECT count(*) FROM Options1").toInt(), 1);
    EXPECT_EQ(tmpl.scalar("SELECT count(*) FROM VoucherNumbering").toInt(), 1);
}

TEST_F(LayoutTest, SettingsFileIsOwnerOnlyAndHoldsTheSecrets)
{
    EXPECT_EQ(Settings::text("Database/Password"), "quillorbex");
    Settings::setValue("Services/MakerServiceBase", "http://127.0.0.1:9");
    EXPECT_EQ(QFileInfo(Settings::filePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    Settings::reset();
    EXPECT_EQ(Settings::text("Services/MakerServiceBase"), "http://127.0.0.1:9");
}

}  // namespace
