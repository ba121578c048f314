// The backup archive: names that never fall on one another, the default and
// configured folders, a consistent copy of the open company file that reads
// back with a voucher committed just before, a failure at each step leaving
// nothing behind and no stamp, and the folder made with its parents.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "messaging/BackupArchive.h"
#include "support/TestEnv.h"

namespace backup_archive_test {

class BackupArchiveTest : public CompanyTest {
protected:
    void TearDown() override
    {
        BackupArchive::SetStepHook({});
        CompanyTest::TearDown();
    }
    QStringList tempLeftovers() const
    {
        return QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList(QDir::Files);
    }
};

TEST(BackupNames, NamesCarryYearDateAndSecondsSoNoneCollide)
{
    const QDate day(2025, 6, 5);
    const struct {
        const char *company;
        QDateTime at;
        const char *expected;
    } cases[] = {
        {"Om Fashions/2", QDateTime(day, QTime(9, 7)), "Om_Fashions_2_2425_20250605_090700"},
        {"Om Fashions/2", QDateTime(day, QTime(1, 15)), "Om_Fashions_2_2425_20250605_011500"},
        {"Om Fashions/2", QDateTime(day, QTime(11, 5)), "Om_Fashions_2_2425_20250605_110500"},
        {"Om Fashions/2", QDateTime(QDate(2025, 7, 5), QTime(11, 5)), "Om_Fashions_2_2425_20250705_110500"},
        {"../x", QDateTime(day, QTime(9, 7)), nullptr},
    };
    for (const auto &c : cases) {
        const QString name = BackupArchive::BaseName(QLatin1String(c.company), QStringLiteral("2425"), c.at);
        if (c.expected)
            EXPECT_EQ(name, QLatin1String(c.expected));
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
    }
}

TEST_F(BackupArchiveTest, DefaultAndConfiguredFolders)
{
    EXPECT_EQ(BackupArchive::DefaultFolder(QStringLiteral("Om Fashions/2"), QStringLiteral("2425")),
              ProgramFolder::path(QStringLiteral("Backup/Om_Fashions_2_2425")));
    gCatalogDb.exec("UPDATE Path SET BackupPath = NULL");
    EXPECT_EQ(BackupArchive::ConfiguredFolder(gCatalogDb), QString());
    gCatalogDb.exec("UPDATE Path SET BackupPath = '/srv/backups'");
    EXPECT_EQ(BackupArchive::ConfiguredFolder(gCatalogDb), QStringLiteral("/srv/backups"));
}

TEST_F(BackupArchiveTest, TheArchiveReadsBackWithTheLastVoucherAndNothingIsReplaced)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (4711, 'Sale', '2025-06-05')");
    // A folder picked without a final "/", two levels that do not exist yet.
    const QString folder = home() + QStringLiteral("/picked/Backups");
    const QString base = BackupArchive::BaseName(gCompanyName, gFYCode, QDateTime(QDate(2025, 6, 5), QTime(9, 7)));
    std::vector<int> progress;
    const QString first = BackupArchive::Make(gCompanyDb.path(), base, folder, [&](int p) { progress.push_back(p); });
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(QFileInfo(first).fileName(), base + QStringLiteral(".zip"));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(tempLeftovers().isEmpty()) << tempLeftovers().join(QLatin1Char(',')).toStdString();

    const QString copy = home() + QStringLiteral("/restored.mdb");
    BackupArchive::ExtractFirstEntry(first, copy);
    {
        Db restored(QStringLiteral("backup-restored"));
        restored.open(copy, false, true);
        EXPECT_EQ(restored.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(restored.scalar("SELECT TransactionType FROM Voucher WHERE VoucherID = 4711").toString(), QStringLiteral("Sale"));
    }

    // The same second twice more: each archive keeps a name of its own.
    const QByteArray firstBytes = [&] {
        QFile f(first);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString second = BackupArchive::Make(gCompanyDb.path(), base, folder);
    const QString third = BackupArchive::Make(gCompanyDb.path(), base, folder + QLatin1Char('/'));
    EXPECT_EQ(QFileInfo(second).fileName(), base + QStringLiteral("-2.zip"));
    EXPECT_EQ(QFileInfo(third).fileName(), base + QStringLiteral("-3.zip"));
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), firstBytes);
}

TEST_F(BackupArchiveTest, AFailureAtEachStepLeavesNoArchiveAndNoWorkingCopy)
{
    const QString folder = home() + QStringLiteral("/bk");
    for (const auto step : {BackupArchive::Step::Folder, BackupArchive::Step::Copy, BackupArchive::Step::Zip, BackupArchive::Step::Move,
                            BackupArchive::Step::ReadBack}) {
        SCOPED_TRACE(int(step));
        BackupArchive::SetStepHook([step](BackupArchive::Step s) {
            if (s == step)
                throw BackupError(QStringLiteral("injected"));
        });
        EXPECT_THROW(BackupArchive::Make(gCompanyDb.path(), QStringLiteral("Test_Tailors_2526_x"), folder), BackupError);
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(tempLeftovers().isEmpty());
    }
    BackupArchive::SetStepHook({});
    // A file where the folder should be: the backup is refused.
    QFile blocker(home() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(BackupArchive::Make(gCompanyDb.path(), QStringLiteral("n"), home() + QStringLiteral("/blocked/inner")), BackupError);
}

TEST_F(BackupArchiveTest, TheStampGoesIntoEveryPathRow)
{
    const QDateTime at(QDate(2025, 6, 5), QTime(9, 7, 3));
    BackupArchive::StampLastBackup(gCatalogDb, at);
    EXPECT_EQ(gCatalogDb.scalar("SELECT OD1 FROM Path").toString(), QStringLiteral("2025-06-05 09:07:03"));
}

}  // namespace backup_archive_test
