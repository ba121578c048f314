// Restoring a company's books from its backups: the backups of a folder
// newest first, a backup taken, the books changed, the backup restored and
// the books equal to it again (the changed books kept aside, the company
// list reading the restored ones); damaged archives, another company's or
// year's backup, and books open here refused with nothing changed; the
// restore window listing, asking and telling every path.
#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <archive.h>
#include <archive_entry.h>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"
#include "messaging/BackupArchive.h"
#include "messaging/BackupRestore.h"
#include "messaging/frmRestore.h"
#include "support/TestEnv.h"

namespace backup_restore_test {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every table of a company file, row by row.
std::string booksOf(const QString &file)
{
    static int serial = 0;
    Db db(QStringLiteral("restore-test-books-%1").arg(++serial));
    db.open(file, false, true);
    QStringList tables;
    QSqlQuery q = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                          "ORDER BY name"));
    while (q.next())
        tables << q.value(0).toString();
    std::string s;
    for (const QString &t : tables)
        s += t.toStdString() + "\n" + QueryRows(db, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t)) + "\n";
    return s;
}

class BackupRestoreTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        folder = gCompanyPath;
        file = CompanyPaths::CompanyFile(folder);
        name(gCompanyDb, QStringLiteral("Sai Tailors"), QStringLiteral("27AAAAA0000A1Z5"));
        company = {QStringLiteral("Sai Tailors"), QStringLiteral("27AAAAA0000A1Z5"), QStringLiteral("2526")};
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
    static void name(const Db &db, const QString &companyName, const QString &gstin)
    {
        db.exec(QStringLiteral("DELETE FROM Company"));
        db.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType, City) VALUES (?, ?, 'Pune')"), {companyName, gstin});
    }
    // A backup of the books as they stand, as the backup on leaving writes it.
    QString backup(const QString &dbFile, const QString &companyName, const QDateTime &at)
    {
        return BackupArchive::Make(dbFile, BackupArchive::BaseName(companyName, QStringLiteral("2526"), at),
                                   BackupArchive::DefaultFolder(QStringLiteral("Sai Tailors"), QStringLiteral("2526")));
    }
    // The copies a restore unpacks beside the company file (hidden names).
    QStringList hiddenLeftovers() const
    {
        return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }

    QString folder, file;
    BackupRestore::CompanyIdentity company;
};

TEST(BackupRestoreList, BackupsNewestFirstWithTheirSizes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto make = [&](const QString &n, int bytes) { writeBytes(dir.filePath(n), QByteArray(bytes, 'x')); };
    make(QStringLiteral("Sai_Tailors_2526_20250605_090700.zip"), 10);
    make(QStringLiteral("Sai_Tailors_2526_20250605_110500.zip"), 2048);
    make(QStringLiteral("Sai_Tailors_2526_20250605_110500-2.zip"), 5);
    make(QStringLiteral("Sai_Tailors_2526_20250701_080000.zip.part"), 5);  // half written
    make(QStringLiteral("notes.txt"), 5);
    QDir(dir.path()).mkdir(QStringLiteral("folder.zip"));
    QFile::link(dir.filePath(QStringLiteral("Sai_Tailors_2526_20250605_090700.zip")), dir.filePath(QStringLiteral("link.zip")));
    const QList<BackupRestore::BackupFile> found = BackupRestore::ListBackups(dir.path());
    QStringList names;
    for (const auto &b : found)
        names << b.fileName;
    EXPECT_EQ(names, (QStringList{"Sai_Tailors_2526_20250605_110500-2.zip", "Sai_Tailors_2526_20250605_110500.zip",
                                  "Sai_Tailors_2526_20250605_090700.zip"}));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[1].madeAt, QDateTime(QDate(2025, 6, 5), QTime(11, 5)));
    EXPECT_EQ(found[1].size, 2048);
    EXPECT_EQ(found[1].path, dir.filePath(QStringLiteral("Sai_Tailors_2526_20250605_110500.zip")));
    EXPECT_TRUE(BackupRestore::ListBackups(dir.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(BackupRestore::ListBackups(QString()).isEmpty());
    EXPECT_EQ(BackupRestore::SizeText(512), QStringLiteral("512 bytes"));
    EXPECT_EQ(BackupRestore::SizeText(820 * 1024), QStringLiteral("820 KB"));
    EXPECT_EQ(BackupRestore::SizeText(1468006), QStringLiteral("1.4 MB"));
}

// A backup, a change, the restore: the books equal the backup; the changed
// books are kept aside under a dated name; the company list reads the
// restored books.
TEST_F(BackupRestoreTest, TheRestoredBooksEqualTheBackup)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (41, 'Sale', '2025-06-05')");
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(18, 0)));
    gCompanyDb.close();
    const std::string backedUp = booksOf(file);

    gCompanyDb.open(file);
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (42, 'Purchase', '2025-06-06')");
    gCompanyDb.exec("DELETE FROM Voucher WHERE VoucherID = 41");
    name(gCompanyDb, QStringLiteral("Sai Tailors"), QStringLiteral("27AAAAA0000A1Z5"));
    // Books open here are not replaced under the program.
    EXPECT_THROW(BackupRestore::Restore(archive, folder, company, gCompanyDb.path(), QDateTime::currentDateTime()), BackupError);
    gCompanyDb.close();
    const std::string changed = booksOf(file);
    ASSERT_NE(changed, backedUp);

    const QDateTime at(QDate(2025, 6, 7), QTime(10, 30, 5));
    const BackupRestore::Outcome out = BackupRestore::Restore(archive, folder, company, QString(), at);
    EXPECT_EQ(out.archive, archive);
    EXPECT_EQ(out.restored, file);
    EXPECT_EQ(out.keptAside, QDir(folder).filePath(QStringLiteral("Razidudiru12_before_restore_20250607_103005.mdb")));
    EXPECT_EQ(booksOf(file), backedUp);
    EXPECT_EQ(booksOf(out.keptAside), changed);
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    EXPECT_TRUE(hiddenLeftovers().isEmpty()) << hiddenLeftovers().join(QLatin1Char(',')).toStdString();
    {
        Db reopened(QStringLiteral("restore-test-reopened"));
        reopened.open(file);
        EXPECT_EQ(reopened.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(reopened.scalar("SELECT group_concat(VoucherID) FROM Voucher").toString(), QStringLiteral("41"));
    }
    const QList<CompanyListRow> rows = CompanyScan::ReadCompanyFiles({folder});
    ASSERT_EQ(rows.size(), 1);  // the books kept aside are no second company
    EXPECT_EQ(rows[0].companyName, QStringLiteral("Sai Tailors"));

    // The same second again: the second restore keeps its own aside name.
    const BackupRestore::Outcome again = BackupRestore::Restore(archive, folder, company, QString(), at);
    EXPECT_EQ(QFileInfo(again.keptAside).fileName(), QStringLiteral("Razidudiru12_before_restore_20250607_103005-2.mdb"));
    EXPECT_EQ(booksOf(file), backedUp);
}

// Each refusal names the archive and changes nothing: the company file's
// bytes are as they were and no copy is left in its folder.
TEST_F(BackupRestoreTest, DamagedOrForeignBackupsAreRefusedWithNothingChanged)
{
    const QString good = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    const QString dir = QFileInfo(good).absolutePath();
    const QByteArray zip = bytesOf(good);
    ASSERT_GT(zip.size(), 200);

    // Another company's books, and the same company's other year.
    const QString otherFolder = ProgramFolder::path(QStringLiteral("Data/Data 9"));
    MakeCompanyAt(otherFolder, QStringLiteral("Om Fashions"));
    name(gCompanyDb, QStringLiteral("Om Fashions"), QStringLiteral("24BBBBB0000B1Z5"));
    const QString foreign = backup(CompanyPaths::CompanyFile(otherFolder), QStringLiteral("Om Fashions"),
                                   QDateTime(QDate(2025, 6, 5), QTime(9, 1)));
    name(gCompanyDb, QStringLiteral("Sai Tailors"), QStringLiteral("27AAAAA0000A1Z5"));
    gCompanyDb.exec("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31'");
    const QString otherYear = backup(CompanyPaths::CompanyFile(otherFolder), QStringLiteral("Sai Tailors"),
                                     QDateTime(QDate(2025, 6, 5), QTime(9, 2)));
    gCompanyDb.close();

    // Damaged ones: a flipped byte inside the copy, a cut archive, text.
    QByteArray flipped = zip;
    flipped[zip.size() / 2] = char(flipped[zip.size() / 2] ^ 0x5a);
    writeBytes(dir + QStringLiteral("/flipped.zip"), flipped);
    writeBytes(dir + QStringLiteral("/cut.zip"), zip.left(zip.size() / 2));
    writeBytes(dir + QStringLiteral("/text.zip"), "not an archive");
    // An archive of two files, and one whose entry is no company file.
    const auto writeZip = [&](const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries) {
        archive *a = archive_write_new();
        archive_write_set_format_zip(a);
        ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
        for (const auto &[entryName, data] : entries) {
            archive_entry *e = archive_entry_new();
            archive_entry_set_pathname(e, entryName.constData());
            archive_entry_set_size(e, data.size());
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0600);
            archive_write_header(a, e);
            archive_write_data(a, data.constData(), size_t(data.size()));
            archive_entry_free(e);
        }
        archive_write_close(a);
        archive_write_free(a);
    };
    const QByteArray books = bytesOf(file);
    writeZip(dir + QStringLiteral("/two.zip"), {{"a.mdb", books}, {"b.mdb", books}});
    writeZip(dir + QStringLiteral("/plain.zip"), {{"Sai.mdb", QByteArray("SQLite format 3") + char(0) + QByteArray(600, 'z')}});
    writeZip(dir + QStringLiteral("/climb.zip"), {{"../Razidudiru12.mdb", books}});

    const std::string before = booksOf(file);
    const QByteArray beforeBytes = bytesOf(file);
    const struct {
        const char *archive;
        const char *says;
    } cases[] = {
        {"flipped.zip", "damaged"},
        {"cut.zip", "damaged"},
        {"text.zip", "damaged"},
        {"two.zip", "more than one file"},
        {"plain.zip", "damaged or is not a copy of the books"},
        {"climb.zip", "does not hold a company file"},
        {nullptr, "not of Sai Tailors"},  // the other company's
        {"", "F.Y code 2425"},           // the other year's
    };
    for (const auto &c : cases) {
        const QString path = !c.archive ? foreign : QString::fromLatin1(c.archive).isEmpty() ? otherYear
                                                                                             : dir + QLatin1Char('/') + QLatin1String(c.archive);
        SCOPED_TRACE(path.toStdString());
        try {
            BackupRestore::Restore(path, folder, company, QString(), QDateTime::currentDateTime());
            ADD_FAILURE() << "restored";
        } catch (const BackupError &e) {
            EXPECT_TRUE(e.text().contains(QLatin1String(c.says))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("nothing was restored"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(path)) << e.text().toStdString();
        }
        EXPECT_EQ(bytesOf(file), beforeBytes);
        EXPECT_TRUE(hiddenLeftovers().isEmpty()) << hiddenLeftovers().join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*_before_restore_*")}, QDir::Files).isEmpty());
    }
    EXPECT_EQ(booksOf(file), before);

    // A company renamed since its backup is still the same company by its GSTIN.
    BackupRestore::CompanyIdentity renamed = company;
    renamed.name = QStringLiteral("Sai Tailors & Sons");
    EXPECT_NO_THROW(BackupRestore::Restore(good, folder, renamed, QString(), QDateTime::currentDateTime()));
}

// The window as F6 fills it: the backups listed with date and size, No
// changes nothing, Yes restores and tells every file with its real path.
TEST_F(BackupRestoreTest, TheRestoreWindowListsAsksAndRestores)
{
    const QString older = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (43, 'Sale', '2025-06-05')");
    const QString newer = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 6), QTime(9, 0)));
    gCompanyDb.exec("DELETE FROM Voucher");
    gCompanyDb.close();
    const QByteArray changedBytes = bytesOf(file);

    auto *w = static_cast<frmRestore *>(Windows::Show(QStringLiteral("frmRestore")));
    ASSERT_NE(w, nullptr);
    Windows::SetControlText(w, QStringLiteral("txtSelectedPath"), folder);
    Windows::SetControlText(w, QStringLiteral("lblCompany"), QStringLiteral("Restore Co. Name : Sai Tailors  F.Y : 01-04-2025 To 31-03-2026"));
    Windows::SetControlText(w, QStringLiteral("txtPath"), BackupArchive::DefaultFolder(QStringLiteral("Sai Tailors"), QStringLiteral("2526")));
    Windows::SetControlText(w, QStringLiteral("txtCompanyName"), QStringLiteral("Sai Tailors"));
    Windows::SetControlText(w, QStringLiteral("txtFYCode"), QStringLiteral("2526"));
    Windows::Call(w, "GetLoadAllCompany");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(0), QStringLiteral("06-06-2025 09:00:00"));
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QFileInfo(newer).fileName());
    EXPECT_TRUE(w->Lv1->topLevelItem(1)->text(1).endsWith(QStringLiteral("KB"))) << w->Lv1->topLevelItem(1)->text(1).toStdString();
    EXPECT_TRUE(w->cmdRestore->isEnabled());
    EXPECT_LE(w->width(), 1024);
    EXPECT_LE(w->height(), 768);
    SaveWindowPng(w, QStringLiteral("restore_window"));

    MsgBox::ScriptAnswer(MsgBox::vbNo);
    EXPECT_FALSE(w->RestoreSelected());
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.contains(newer));
    EXPECT_TRUE(MsgBox::History().back().text.contains(file));
    EXPECT_EQ(bytesOf(file), changedBytes);

    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdRestore->click();
    ASSERT_EQ(MsgBox::History().size(), 2u);
    const QString told = MsgBox::History().back().text;
    EXPECT_TRUE(told.contains(newer)) << told.toStdString();
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir(folder).filePath(QStringLiteral("Razidudiru12_before_restore_")))) << told.toStdString();
    {
        Db restored(QStringLiteral("restore-window-restored"));
        restored.open(file, false, true);
        EXPECT_EQ(restored.scalar("SELECT group_concat(VoucherID) FROM Voucher").toString(), QStringLiteral("43"));
    }

    // The older backup of another company's name in the folder is refused
    // with its reason, and the books stay as they are.
    const QByteArray restoredBytes = bytesOf(file);
    Windows::SetControlText(w, QStringLiteral("txtCompanyName"), QStringLiteral("Om Fashions"));
    Windows::SetControlText(w, QStringLiteral("txtGSTNo"), QString());
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(1));
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    EXPECT_FALSE(w->RestoreSelected());
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.contains(older)) << MsgBox::History().back().text.toStdString();
    EXPECT_EQ(bytesOf(file), restoredBytes);

    // An empty folder says so.
    Windows::SetControlText(w, QStringLiteral("txtPath"), home() + QStringLiteral("/none"));
    w->GetLoadAllCompany();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->cmdRestore->isEnabled());
    EXPECT_TRUE(w->lblCount->text().contains(home() + QStringLiteral("/none")));
}

}  // namespace backup_restore_test
