// Restoring a company's books from its backups: the backups of a folder
// newest first, a backup taken, the books changed, the backup restored and
// the books equal to it again (the changed books kept aside, the company
// list reading the restored ones); damaged archives, another company's or
// year's backup, and books open here refused with nothing changed; the
// restore window listing, asking and telling every path.
#include <gtest/gtest.h>

#include <csignal>

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/time.h>
#include <sqlite3.h>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <ctime>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"
#include "company/modCreateCompany.h"
#include "company/frmCompanyList.h"
#include "company/modOpenCompany.h"
#include "company/modYearChange.h"
#include "messaging/AllCompanyBackup.h"
#include "messaging/BackupArchive.h"
#include "messaging/BackupRestore.h"
#include "messaging/frmRestore.h"
#include "printing/ReportDesigns.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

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

// An archive of the entries as given, written as by hand (no check of them).
void writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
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
}

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The diary lines of a company file ("save-<n>"), as numbers.
QSet<int> savesIn(const QString &file)
{
    static int serial = 0;
    QSet<int> out;
    Db db(QStringLiteral("restore-test-saves-%1").arg(++serial));
    db.open(file, false, true);
    QSqlQuery q = db.query(QStringLiteral("SELECT Diary FROM Diary WHERE Diary LIKE 'save-%'"));
    while (q.next())
        out.insert(q.value(0).toString().mid(5).toInt());
    return out;
}

// Every table of a company file, row by row.
std::string booksOf(const QString &file)
{
    static int serial = 0;
    Db db(QStringLiteral("restore-test-books-%1").arg(++serial));
    db.open(file, false, true);
    QStringList tables;
    QSqlQuery q = db.query(QStringLiteral("SELECT name, sql LIKE '%WITHOUT ROWID%' FROM sqlite_master "
                                          "WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    QStringList keyed;
    while (q.next()) {
        tables << q.value(0).toString();
        if (q.value(1).toBool())
            keyed << q.value(0).toString();
    }
    std::string s;
    // A table without row ids is read in the order of its key.
    for (const QString &t : tables)
        s += t.toStdString() + "\n" +
             QueryRows(db, QStringLiteral("SELECT * FROM [%1]%2").arg(t, keyed.contains(t) ? QString() : QStringLiteral(" ORDER BY rowid"))) +
             "\n";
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
    const QByteArray books = bytesOf(file);
    writeZip(dir + QStringLiteral("/two.zip"), {{"a.mdb", books}, {"b.mdb", books}});
    writeZip(dir + QStringLiteral("/plain.zip"), {{"Sai.mdb", QByteArray("SQLite format 3") + char(0) + QByteArray(600, 'z')}});
    writeZip(dir + QStringLiteral("/climb.zip"), {{"../Razidudiru12.mdb", books}});
    // A file holding only a Company and a FinancialYear row of the right
    // name and year is no copy of the books.
    {
        const QString small = home() + QStringLiteral("/two-rows.mdb");
        Db db(QStringLiteral("restore-test-two-rows"));
        db.open(small, true);
        db.execScript(QStringLiteral("CREATE TABLE Company (CompanyName TEXT, DutyType TEXT); "
                                     "CREATE TABLE FinancialYear (StartDate TEXT, EndDate TEXT); "
                                     "INSERT INTO Company VALUES ('Sai Tailors', '27AAAAA0000A1Z5'); "
                                     "INSERT INTO FinancialYear VALUES ('2025-04-01', '2026-03-31');"));
        db.close();
        writeZip(dir + QStringLiteral("/notbooks.zip"), {{"Sai.mdb", bytesOf(small)}});
    }
    // Another year's books zipped by hand from a company file, in the log's
    // form: reading the copy makes its log and shared memory.
    writeZip(dir + QStringLiteral("/walform.zip"), {{"Sai.mdb", bytesOf(CompanyPaths::CompanyFile(otherFolder))}});
    // The backup itself, its books' entry marked as another kind of file.
    for (const auto &[kind, mode] : {std::pair{"fifo", 0010600u}, {"chardevice", 0020600u}, {"blockdevice", 0060600u},
                                     {"socket", 0140600u}, {"folder", 0040700u}, {"link", 0120777u}})
        writeBytes(dir + QStringLiteral("/%1.zip").arg(QLatin1String(kind)), WithFirstEntryMode(zip, mode));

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
        {"notbooks.zip", "is not a copy of the books"},
        {"walform.zip", "F.Y code 2425"},
        {"fifo.zip", "is a pipe, not a plain file"},
        {"chardevice.zip", "is a device, not a plain file"},
        {"blockdevice.zip", "is a device, not a plain file"},
        {"socket.zip", "is a socket, not a plain file"},
        {"folder.zip", "is a folder, not a plain file"},
        {"link.zip", "not a plain file"},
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
        // Nothing but the books (and what this test's own reads of them leave).
        for (const QString &f : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(f.startsWith(QStringLiteral("Razidudiru12.mdb"))) << f.toStdString();
    }
    EXPECT_EQ(booksOf(file), before);

    // A company renamed since its backup is still the same company by its GSTIN.
    BackupRestore::CompanyIdentity renamed = company;
    renamed.name = QStringLiteral("Sai Tailors & Sons");
    EXPECT_NO_THROW(BackupRestore::Restore(good, folder, renamed, QString(), QDateTime::currentDateTime()));
}

// A backup copied onto another computer, a pen drive or under another name
// keeps the time it was made: the stamp its books' entry is named with,
// else its own name's, else the time the archive gives the entry -- never
// the copy's file time; and F6's list and question show that time.
TEST_F(BackupRestoreTest, ACopiedBackupKeepsTheTimeItWasMade)
{
    const QString made = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(20, 6, 25)));
    gCompanyDb.close();
    const QString drive = home() + QStringLiteral("/pen drive");
    QDir().mkpath(drive);
    const QDateTime copiedAt = QDateTime::currentDateTime().addSecs(-60);
    const auto copy = [&](const QString &from, const QString &name) {
        const QString to = drive + QLatin1Char('/') + name;
        EXPECT_TRUE(QFile::copy(from, to));
        const timeval at[2] = {{time_t(copiedAt.toSecsSinceEpoch()), 0}, {time_t(copiedAt.toSecsSinceEpoch()), 0}};
        EXPECT_EQ(::utimes(QFile::encodeName(to).constData(), at), 0);
        return to;
    };
    // Kept name; renamed; an earlier release's entry of a bare name with a
    // time of its own, in an archive named by that release; neither.
    copy(made, QFileInfo(made).fileName());
    copy(made, QStringLiteral("books from the shop.zip"));
    {
        const QString old = home() + QStringLiteral("/old.zip");
        archive *a = archive_write_new();
        archive_write_set_format_zip(a);
        ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(old).constData()), ARCHIVE_OK);
        const QByteArray books = bytesOf(file);
        for (const char *entryName : {"Razidudiru12.mdb"}) {
            archive_entry *e = archive_entry_new();
            archive_entry_set_pathname(e, entryName);
            archive_entry_set_size(e, books.size());
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0600);
            archive_entry_set_mtime(e, QDateTime(QDate(2025, 5, 31), QTime(18, 30, 10)).toSecsSinceEpoch(), 0);
            archive_write_header(a, e);
            archive_write_data(a, books.constData(), size_t(books.size()));
            archive_entry_free(e);
        }
        archive_write_close(a);
        archive_write_free(a);
        copy(old, QStringLiteral("Sai_Tailors_2526_20250531_183000.zip"));
        copy(old, QStringLiteral("old backup.zip"));
    }
    const QMap<QString, QDateTime> expected{
        {QFileInfo(made).fileName(), QDateTime(QDate(2025, 6, 5), QTime(20, 6, 25))},
        {QStringLiteral("books from the shop.zip"), QDateTime(QDate(2025, 6, 5), QTime(20, 6, 25))},
        {QStringLiteral("Sai_Tailors_2526_20250531_183000.zip"), QDateTime(QDate(2025, 5, 31), QTime(18, 30))},
        {QStringLiteral("old backup.zip"), QDateTime(QDate(2025, 5, 31), QTime(18, 30, 10))},
    };
    QMap<QString, QDateTime> listed;
    for (const BackupRestore::BackupFile &b : BackupRestore::ListBackups(drive))
        listed.insert(b.fileName, b.madeAt);
    EXPECT_EQ(listed, expected);
    // Text that is no archive has only its file's time.
    writeBytes(drive + QStringLiteral("/notes.zip"), "not an archive");
    EXPECT_EQ(BackupRestore::MadeAt(drive + QStringLiteral("/notes.zip")), QFileInfo(drive + QStringLiteral("/notes.zip")).lastModified());

    auto *w = static_cast<frmRestore *>(Windows::Show(QStringLiteral("frmRestore")));
    ASSERT_NE(w, nullptr);
    Windows::SetControlText(w, QStringLiteral("txtSelectedPath"), folder);
    Windows::SetControlText(w, QStringLiteral("txtCompanyName"), QStringLiteral("Sai Tailors"));
    Windows::SetControlText(w, QStringLiteral("txtFYCode"), QStringLiteral("2526"));
    Windows::SetControlText(w, QStringLiteral("txtPath"), drive);
    w->GetLoadAllCompany();
    int found = 0;
    for (int i = 0; i < w->Lv1->topLevelItemCount(); ++i)
        if (w->Lv1->topLevelItem(i)->text(2) == QStringLiteral("books from the shop.zip")) {
            ++found;
            EXPECT_EQ(w->Lv1->topLevelItem(i)->text(0), QStringLiteral("05-06-2025 20:06:25"));
            w->Lv1->setCurrentItem(w->Lv1->topLevelItem(i));
        }
    ASSERT_EQ(found, 1);
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    EXPECT_FALSE(w->RestoreSelected());
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().front().text.contains(QStringLiteral("from the backup of 05-06-2025 20:06:25")))
        << MsgBox::History().front().text.toStdString();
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

// A new computer: the program laid out afresh, no company in it, and the
// shop's backup on a pen drive. F6 in the empty company list offers the
// archive, names what it holds and restores it as that company and year:
// a company of its own, its books byte for byte the backup's, listed and
// opened. The same backup picked again goes into those books (kept aside
// first); archives that are not a backup of one company's books are refused
// with nothing left in the data folder.
TEST_F(BackupRestoreTest, OnAFreshProgramFolderF6RestoresAPickedBackupAsItsCompany)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (44, 'Sale', '2025-06-05')");
    const QString penDrive = home() + QStringLiteral("/pen drive");
    const QString archive = BackupArchive::Make(
        file, BackupArchive::BaseName(QStringLiteral("Sai Tailors"), QStringLiteral("2526"), QDateTime(QDate(2025, 6, 5), QTime(18, 0))),
        penDrive);
    const std::string books = booksOf(file);
    // The disk failed: no company, no backup, no catalogue row.
    ClearCompanyState();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QDir(ProgramFolder::path(QStringLiteral("Backup"))).removeRecursively();
    gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    const auto dataEntries = [&] {
        return QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(dataEntries().isEmpty()) << dataEntries().join(' ').toStdString();

    auto *list = Windows::Show<frmCompanyList>();
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 0);
    FileDialogs::ScriptPath(archive);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(list->Lv1, &f6);
    auto *w = Windows::Find<frmRestore>();
    ASSERT_NE(w, nullptr);
    SaveWindowPng(w, QStringLiteral("frmRestore_new_computer"));
    ASSERT_EQ(MsgBox::History().size(), 2u);
    const QString asked = MsgBox::History().front().text;
    EXPECT_TRUE(asked.contains(QStringLiteral("the books of Sai Tailors (F.Y code 2526), GSTIN 27AAAAA0000A1Z5"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(archive)) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("a new company in ") + QDir::cleanPath(data))) << asked.toStdString();
    const QStringList made = QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1) << made.join(' ').toStdString();
    const QString restoredFolder = QDir(data).filePath(made.front());
    const QString restored = CompanyPaths::CompanyFile(restoredFolder);
    const QString told = MsgBox::History().back().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("The books are restored from %1\ninto %2.").arg(archive, restored))) << told.toStdString();
    EXPECT_EQ(dataEntries(), made);  // no work folder left
    EXPECT_EQ(booksOf(restored), books);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT CompanyName || '|' || path || '|' || StartDate FROM Company")).toString(),
              QStringLiteral("Sai Tailors|Data/%1|2025-04-01").arg(made.front()));
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 1);
    EXPECT_EQ(list->Lv1->CellText(0, 0), QStringLiteral("Sai Tailors"));
    Windows::Close(w);

    // Picked again, the backup goes into the books it restored.
    gCompanyDb.close();
    {
        Db changed(QStringLiteral("fresh-folder-changed"));
        changed.open(restored);
        changed.exec(QStringLiteral("DELETE FROM Voucher"));
    }
    const BackupRestore::Outcome again = BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now());
    EXPECT_FALSE(again.newCompany);
    EXPECT_EQ(again.restored, restored);
    EXPECT_FALSE(again.keptAside.isEmpty());
    EXPECT_EQ(booksOf(restored), books);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(), 1);

    // Archives that are no backup of one company's books: nothing is left.
    const QByteArray copy = bytesOf(restored);
    const QString bad = penDrive + QStringLiteral("/bad.zip");
    const struct {
        const char *name;
        QList<QPair<QByteArray, QByteArray>> entries;
    } refused[] = {
        {"a path out of the folder", {{"../Razidudiru12.mdb", copy}}},
        {"an absolute path", {{"/tmp/Razidudiru12.mdb", copy}}},
        {"a folder inside", {{"Data 1/Razidudiru12.mdb", copy}}},
        {"two files", {{"a.mdb", copy}, {"b.mdb", copy}}},
        {"not a database", {{"Sai.mdb", QByteArray("plain text, not books")}}},
        {"a database that is no books", {{"Sai.mdb", bytesOf(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")))}}},
        {"nothing in it", {}},
    };
    const QStringList before = dataEntries();
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        QFile::remove(bad);
        writeZip(bad, c.entries);
        EXPECT_THROW(BackupRestore::RestoreAsItsCompany(bad, QStringLiteral("Data"), QString(), Clock::now()), BackupError);
        EXPECT_EQ(dataEntries(), before);
        EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(), 1);
    }
    // Through the window, the refusal is told and nothing asked.
    MsgBox::History().clear();
    w = static_cast<frmRestore *>(Windows::Show(QStringLiteral("frmRestore")));
    Windows::SetControlText(w, QStringLiteral("txtSelectedPath"), QString());
    FileDialogs::ScriptPath(bad);
    EXPECT_FALSE(w->PickArchive());
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History().back().text.contains(bad)) << MsgBox::History().back().text.toStdString();
    EXPECT_EQ(dataEntries(), before);
}

// The shop's register designs live in the program folder, not in the books:
// every backup carries them, and the restore on a new computer merges them
// with the designs already there, losing neither (a design of the same name
// but other columns comes under a free name; one already there stays one).
// A backup of yesterday's release, without them, restores as before; a
// backup whose designs are damaged or come first is refused with nothing
// changed.
TEST_F(BackupRestoreTest, TheShopsReportDesignsTravelWithTheBackupAndMergeWithThoseHere)
{
    using ReportDesigns::DesignColumn;
    const auto design = [](const QString &name, const QList<DesignColumn> &columns) {
        ReportDesigns::ReportDesign d;
        d.name = name;
        d.path = QStringLiteral("Register.rpt");
        d.kind = QStringLiteral("Sale Register");
        d.format = ReportDesigns::kRegisterFormat;
        d.columns = columns;
        return d;
    };
    const QList<DesignColumn> billCols{{QStringLiteral("Bill No"), QStringLiteral("Bill"), QStringLiteral("900"), QStringLiteral("Left"), QStringLiteral("Text")},
                                       {QStringLiteral("Net Amount"), QStringLiteral("Net"), QStringLiteral("1400"), QStringLiteral("Right"), QStringLiteral("Numeric")}};
    const QList<DesignColumn> partyCols{{QStringLiteral("Party Name"), QStringLiteral("Party"), QStringLiteral("2000"), QStringLiteral("Left"), QStringLiteral("Text")}};
    const QString designsFile = BackupArchive::DesignsFile();
    const auto freshDesigns = [&] {
        QFile::remove(designsFile);
        ASSERT_TRUE(ProgramFolder::CopyWholeFile(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), designsFile,
                                                 QFile::ReadOwner | QFile::WriteOwner));
    };
    const auto designsHere = [&] {
        Db db(QStringLiteral("designs-here"));
        db.open(designsFile, false, true);
        QStringList out;
        QSqlQuery q = db.query(QStringLiteral("SELECT b.OT1, group_concat(r.OT4 || '=' || r.OT5 || '/' || r.OT7, ';') FROM ByProducts b "
                                              "LEFT JOIN (SELECT * FROM RawMaterial ORDER BY ON1) r ON r.ProcessID = b.ProcessID "
                                              "GROUP BY b.ProcessID ORDER BY b.OT1"));
        while (q.next())
            out << q.value(0).toString() + QStringLiteral(": ") + q.value(1).toString();
        return out;
    };
    gReportDesignDb.close();
    freshDesigns();
    {
        Db shop(QStringLiteral("designs-shop"));
        shop.open(designsFile);
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(shop, design(QStringLiteral("Daily Bills"), billCols), false).ok);
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(shop, design(QStringLiteral("Parties"), partyCols), false).ok);
    }
    gReportDesignDb.open(designsFile);  // open in the program, as it is all day
    const QString penDrive = home() + QStringLiteral("/pen drive");
    const QDateTime at(QDate(2025, 6, 5), QTime(18, 0));
    const QString archive = BackupArchive::Make(file, BackupArchive::BaseName(QStringLiteral("Sai Tailors"), QStringLiteral("2526"), at),
                                                penDrive, {}, designsFile);
    const QString yesterdays = BackupArchive::Make(
        file, BackupArchive::BaseName(QStringLiteral("Sai Tailors"), QStringLiteral("2526"), at.addDays(-1)), penDrive);
    EXPECT_FALSE(ZipEntry(archive, BackupArchive::kDesignsEntry).isEmpty());
    EXPECT_TRUE(ZipEntry(yesterdays, BackupArchive::kDesignsEntry).isEmpty());
    const QStringList shopDesigns = designsHere();
    ASSERT_EQ(shopDesigns.size(), 2);

    // The new computer: no books, and designs of its own, one of them of a
    // name the shop's has too.
    ClearCompanyState();
    gReportDesignDb.close();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
    freshDesigns();
    {
        Db here(QStringLiteral("designs-new-computer"));
        here.open(designsFile);
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(here, design(QStringLiteral("Parties"), billCols), false).ok);
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(here, design(QStringLiteral("Cutting List"), partyCols), false).ok);
    }
    const QStringList before = designsHere();
    gReportDesignDb.open(designsFile);
    const BackupRestore::Outcome out = BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now());
    EXPECT_TRUE(out.newCompany);
    EXPECT_TRUE(out.designsCarried);
    EXPECT_TRUE(out.designsProblem.isEmpty()) << out.designsProblem.toStdString();
    EXPECT_EQ(out.designs.added, (QStringList{QStringLiteral("Daily Bills"), QStringLiteral("Parties (2)")}));
    EXPECT_EQ(out.designs.renamed, QStringList{QStringLiteral("Parties as Parties (2)")});
    QStringList expected = before;
    expected << shopDesigns[0] << QString(shopDesigns[1]).replace(QStringLiteral("Parties:"), QStringLiteral("Parties (2):"));
    expected.sort();
    QStringList merged = designsHere();
    merged.sort();
    EXPECT_EQ(merged.join('\n').toStdString(), expected.join('\n').toStdString());
    // The menu and the register find the restored design by its name.
    EXPECT_EQ(gReportDesignDb.scalar(QStringLiteral("SELECT OT9 FROM ByProducts WHERE OT1 = 'Daily Bills'")).toString(),
              ReportDesigns::kRegisterFormat);

    // Restored again, nothing doubles; yesterday's backup restores and
    // leaves the designs alone.
    const BackupRestore::Outcome again = BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now());
    EXPECT_FALSE(again.newCompany);
    EXPECT_TRUE(again.designs.added.isEmpty());
    EXPECT_EQ(again.designs.alreadyThere, 2);
    const BackupRestore::Outcome old = BackupRestore::RestoreAsItsCompany(yesterdays, QStringLiteral("Data"), QString(), Clock::now());
    EXPECT_FALSE(old.designsCarried);
    merged = designsHere();
    merged.sort();
    EXPECT_EQ(merged.join('\n').toStdString(), expected.join('\n').toStdString());

    // Designs that are damaged, or stand where the books belong: refused.
    const QByteArray books = bytesOf(out.restored);
    const QByteArray goodDesigns = bytesOf(designsFile);
    const QString bad = penDrive + QStringLiteral("/bad.zip");
    const struct {
        const char *name;
        QList<QPair<QByteArray, QByteArray>> entries;
    } refused[] = {
        {"damaged designs", {{"Sai.mdb", books}, {BackupArchive::kDesignsEntry, QByteArray("not a database")}}},
        {"designs that are no designs", {{"Sai.mdb", books}, {BackupArchive::kDesignsEntry, bytesOf(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")))}}},
        {"designs first", {{BackupArchive::kDesignsEntry, goodDesigns}, {"Sai.mdb", books}}},
        {"another file after the books", {{"Sai.mdb", books}, {"Other.mdb", goodDesigns}}},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        QFile::remove(bad);
        writeZip(bad, c.entries);
        EXPECT_THROW(BackupRestore::RestoreAsItsCompany(bad, QStringLiteral("Data"), QString(), Clock::now()), BackupError);
        EXPECT_EQ(bytesOf(out.restored), books);
        merged = designsHere();
        merged.sort();
        EXPECT_EQ(merged.join('\n').toStdString(), expected.join('\n').toStdString());
    }
}

// The restoring program of the kill test below: this test program started
// again for this test alone, restoring GARNAVO_RESTORE_ARCHIVE as its
// company into the program folder GARNAVO_HOME.
TEST(RestoreAsItsCompanyChild, DISABLED_Restores)
{
    const QString archive = qEnvironmentVariable("GARNAVO_RESTORE_ARCHIVE");
    ASSERT_FALSE(archive.isEmpty());
    gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
    BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), QDateTime::currentDateTime());
    gCatalogDb.close();
}

// Starts the restoring program above on the archive.
void startRestoreChild(QProcess &child, const QString &archive)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARNAVO_RESTORE_ARCHIVE"), archive);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=RestoreAsItsCompanyChild.*")});
}

// A restore onto a new computer killed at any moment: the data folder holds
// no company of it or the whole company, the designs are whole and never
// doubled, and the next restore completes.
TEST_F(BackupRestoreTest, ARestoreAsItsCompanyKilledAtAnyMomentLeavesWholeBooks)
{
    {
        Db shop(QStringLiteral("kill-designs"));
        ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Customize")));
        QFile::remove(BackupArchive::DesignsFile());
        ASSERT_TRUE(ProgramFolder::CopyWholeFile(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")),
                                                 BackupArchive::DesignsFile(), QFile::ReadOwner | QFile::WriteOwner));
        shop.open(BackupArchive::DesignsFile());
        ReportDesigns::ReportDesign d;
        d.name = QStringLiteral("Daily Bills");
        d.path = QStringLiteral("Register.rpt");
        d.kind = QStringLiteral("Sale Register");
        d.format = ReportDesigns::kRegisterFormat;
        d.columns = {{QStringLiteral("Bill No"), QStringLiteral("Bill"), QStringLiteral("900"), QStringLiteral("Left"), QStringLiteral("Text")}};
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(shop, d, false).ok);
    }
    const QString archive = BackupArchive::Make(
        file, BackupArchive::BaseName(QStringLiteral("Sai Tailors"), QStringLiteral("2526"), QDateTime(QDate(2025, 6, 5), QTime(18, 0))),
        home() + QStringLiteral("/pen drive"), {}, BackupArchive::DesignsFile());
    const std::string books = booksOf(file);
    ClearCompanyState();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
    {
        Db here(QStringLiteral("kill-designs-empty"));
        here.open(BackupArchive::DesignsFile());
        here.exec(QStringLiteral("DELETE FROM ByProducts"));
        here.exec(QStringLiteral("DELETE FROM RawMaterial"));
    }
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    const auto check = [&] {
        const QStringList companies = QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_LE(companies.size(), 1) << companies.join(' ').toStdString();
        for (const QString &c : companies)
            EXPECT_EQ(booksOf(CompanyPaths::CompanyFile(QDir(data).filePath(c))), books) << c.toStdString();
        EXPECT_LE(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(), 1);
        Db designs(QStringLiteral("kill-designs-check"));
        designs.open(BackupArchive::DesignsFile(), false, true);
        EXPECT_EQ(designs.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        EXPECT_LE(designs.scalar(QStringLiteral("SELECT count(*) FROM ByProducts")).toInt(), 1);
        return companies.size();
    };
    for (const int killAfterMs : {0, 2, 5, 10, 20, 35, 60, 100, 150, 250}) {
        SCOPED_TRACE(killAfterMs);
        QProcess child;
        startRestoreChild(child, archive);
        ASSERT_TRUE(child.waitForStarted());
        if (!child.waitForFinished(killAfterMs))
            ::kill(pid_t(child.processId()), SIGKILL);
        EXPECT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished(60000));
        check();
    }
    const BackupRestore::Outcome done = BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now());
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(booksOf(done.restored), books);
    Db designs(QStringLiteral("kill-designs-last"));
    designs.open(BackupArchive::DesignsFile(), false, true);
    EXPECT_EQ(designs.scalar(QStringLiteral("SELECT group_concat(OT1) FROM ByProducts")).toString(), QStringLiteral("Daily Bills"));
}

// A restore as a new company killed (kill -9) while its copy is unpacked
// leaves its work folder in the data folder: the next restore removes it
// first, even while the killed process is not yet reaped and its id still
// taken; a work folder another running restore marks stays, whatever id its
// name carries.
TEST_F(BackupRestoreTest, AKilledRestoresWorkFolderGoesWithTheNextRestore)
{
    const QString archive = BackupArchive::Make(
        file, BackupArchive::BaseName(QStringLiteral("Sai Tailors"), QStringLiteral("2526"), QDateTime(QDate(2025, 6, 5), QTime(18, 0))),
        home() + QStringLiteral("/pen drive"));
    ClearCompanyState();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    const auto hidden = [&] {
        return QDir(data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression(QStringLiteral("^\\.new-company-")));
    };
    const auto state = [](qint64 pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 'X';
        const QByteArray line = stat.readAll();
        const qsizetype at = line.lastIndexOf(')');
        return at > 0 && at + 2 < line.size() ? line.at(at + 2) : 'X';
    };
    int caught = 0;
    for (int round = 0; round < 40 && caught < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        startRestoreChild(child, archive);
        ASSERT_TRUE(child.waitForStarted());
        const qint64 pid = child.processId();
        // Waits by the clock, not by a count of tries: on a loaded machine
        // the child takes seconds to start and to die.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000 && hidden().isEmpty() && state(pid) != 'Z' && state(pid) != 'X')
            QThread::usleep(200 + 37 * (round % 5));
        ::kill(pid_t(pid), SIGKILL);
        // Dead, not reaped: its id stays taken until the wait below.
        waited.restart();
        while (waited.elapsed() < 60000 && state(pid) != 'Z' && state(pid) != 'X')
            QThread::usleep(200);
        const QStringList left = hidden();
        if (!left.isEmpty() && state(pid) == 'Z') {
            ++caught;
            {
                BackupRestore::UnpackedBackup next(archive, QStringLiteral("Data"));
                const QStringList now = hidden();
                EXPECT_EQ(now.size(), 1) << now.join(' ').toStdString();
                for (const QString &f : left)
                    EXPECT_FALSE(now.contains(f)) << f.toStdString();
            }
            EXPECT_TRUE(hidden().isEmpty()) << hidden().join(' ').toStdString();
        }
        child.waitForFinished(30000);
        CreateCompany::RemoveStaleWorkFolders(data);
        EXPECT_TRUE(hidden().isEmpty()) << hidden().join(' ').toStdString();
    }
    EXPECT_GE(caught, 3) << "the child was killed while it unpacked the backup";

    // A running restore's folder stays, named with any id; let go, it goes.
    const QString running = QString(CreateCompany::NewCompanyWorkFolder(data))
                                .replace(QStringLiteral("-%1-").arg(QCoreApplication::applicationPid()), QStringLiteral("-999999999-"));
    {
        QTemporaryDir work(running);
        ASSERT_TRUE(work.isValid());
        work.setAutoRemove(false);
        const CreateCompany::WorkFolderInUse inUse(work.path());
        EXPECT_EQ(CreateCompany::RemoveStaleWorkFolders(data), 0);
        EXPECT_EQ(hidden().size(), 1);
    }
    EXPECT_EQ(CreateCompany::RemoveStaleWorkFolders(data), 1);
    EXPECT_TRUE(hidden().isEmpty());
    // One killed before its mark, and not yet reaped (a zombie, as a loaded
    // machine leaves it for a while), runs no more: its folder goes too.
    const pid_t zombie = ::fork();
    ASSERT_GE(zombie, 0);
    if (zombie == 0)
        ::_exit(0);
    QElapsedTimer ended;
    ended.start();
    while (state(zombie) != 'Z' && ended.elapsed() < 60000)
        QThread::usleep(200);
    ASSERT_EQ(state(zombie), 'Z');
    EXPECT_FALSE(ProgramFolder::ProcessRuns(zombie));
    const QString unmarked = QString(CreateCompany::NewCompanyWorkFolder(data))
                                 .replace(QStringLiteral("-%1-").arg(QCoreApplication::applicationPid()),
                                          QStringLiteral("-%1-").arg(zombie));
    {
        QTemporaryDir work(unmarked);
        ASSERT_TRUE(work.isValid());
        work.setAutoRemove(false);
        EXPECT_EQ(CreateCompany::RemoveStaleWorkFolders(data), 1);
        EXPECT_TRUE(hidden().isEmpty()) << hidden().join(' ').toStdString();
    }
    ::waitpid(zombie, nullptr, 0);
    // The restore completes, and its company's folder holds no mark.
    const BackupRestore::Outcome done = BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now());
    EXPECT_TRUE(done.newCompany || !done.restored.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(done.restored).absolutePath() + QLatin1Char('/') + QLatin1String(CreateCompany::kWorkFolderMark)));
}

// The other counter of the two-program test below: this test program started
// again for this test alone. It saves a diary line every few milliseconds
// into the company file GARNAVO_SAVER_FILE through the program's own writer
// until the file GARNAVO_SAVER_STOP exists, and writes each outcome to
// GARNAVO_SAVER_LOG as it is told it: "<n> saved <began> <ended>" (the
// machine's monotonic clock, ns) or "<n> refused <text>". With
// GARNAVO_SAVER_REOPEN=1 it opens the file afresh for each save.
TEST(RestoreSaver, DISABLED_SavesUntilStopped)
{
    const QString file = qEnvironmentVariable("GARNAVO_SAVER_FILE");
    const QString stop = qEnvironmentVariable("GARNAVO_SAVER_STOP");
    QFile log(qEnvironmentVariable("GARNAVO_SAVER_LOG"));
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const bool reopen = qEnvironmentVariableIntValue("GARNAVO_SAVER_REOPEN") == 1;
    Db db(QStringLiteral("restore-saver"));
    for (int n = 1; !QFileInfo::exists(stop) && n < 100000; ++n) {
        const qint64 began = monotonicNs();
        try {
            if (!db.isOpen())
                db.open(file);
            DbTransaction t(db);
            db.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', ?)"), {QStringLiteral("save-%1").arg(n)});
            t.commit();
            log.write(QStringLiteral("%1 saved %2 %3\n").arg(n).arg(began).arg(monotonicNs()).toUtf8());
        } catch (const DbError &e) {
            log.write(QStringLiteral("%1 refused %2\n").arg(n).arg(e.text().simplified()).toUtf8());
        }
        if (reopen)
            db.close();
        QThread::msleep(3);
    }
}

// Two programs: one keeps the company open and saves every few
// milliseconds while the other restores; then one that opens the company
// for each save. A restore is refused while the books are open elsewhere,
// and a save the other program was told is saved is never missing: it is in
// the books, or in the copy a restore kept aside when it took the books
// after that save; every save begun after the last restore is in the books.
TEST_F(BackupRestoreTest, ASecondProgramSavingMeanwhileLosesNothing)
{
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    gCompanyDb.close();
    struct Save {
        int n;
        qint64 began, ended;
    };
    const auto run = [&](bool reopen, const std::function<void(const std::function<QList<Save>()> &)> &restoreMeanwhile) {
        const QString log = home() + QStringLiteral("/saver-%1.log").arg(reopen);
        const QString stop = home() + QStringLiteral("/saver-%1.stop").arg(reopen);
        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GARNAVO_SAVER_FILE"), file);
        env.insert(QStringLiteral("GARNAVO_SAVER_LOG"), log);
        env.insert(QStringLiteral("GARNAVO_SAVER_STOP"), stop);
        env.insert(QStringLiteral("GARNAVO_SAVER_REOPEN"), reopen ? QStringLiteral("1") : QStringLiteral("0"));
        saver.setProcessEnvironment(env);
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=RestoreSaver.*")});
        EXPECT_TRUE(saver.waitForStarted());
        const auto saves = [&] {
            QList<Save> out;
            for (const QByteArray &line : bytesOf(log).split('\n')) {
                const QList<QByteArray> f = line.split(' ');
                if (f.size() == 4 && f[1] == "saved")
                    out << Save{f[0].toInt(), f[2].toLongLong(), f[3].toLongLong()};
            }
            return out;
        };
        for (int i = 0; i < 500 && saves().size() < 10; ++i)
            QThread::msleep(10);
        EXPECT_GE(saves().size(), 10) << "the other program saves";
        restoreMeanwhile(saves);
        writeBytes(stop, "stop");
        EXPECT_TRUE(saver.waitForFinished(20000));
        return saves();
    };

    // Open all along: every restore refused, every save in the books.
    const QList<Save> kept = run(false, [&](const auto &) {
        for (int i = 0; i < 5; ++i) {
            try {
                BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(10, 0, i)));
                ADD_FAILURE() << "restored under the other program";
            } catch (const BackupError &e) {
                EXPECT_TRUE(e.text().contains(QStringLiteral("in use by another counter or program"))) << e.text().toStdString();
            }
            QThread::msleep(30);
        }
    });
    const QSet<int> inBooks = savesIn(file);
    for (const Save &s : kept)
        EXPECT_TRUE(inBooks.contains(s.n)) << "save " << s.n << " reported saved, not in the books";
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*_before_restore_*")}, QDir::Files).isEmpty());

    // Opened for each save: restores go through between the saves.
    struct Done {
        qint64 began, ended;
        QString aside;
    };
    QList<Done> restores;
    const QList<Save> each = run(true, [&](const auto &saves) {
        for (int i = 0; i < 200 && restores.size() < BackupRestore::kKeptAsideCopies; ++i) {
            const qint64 began = monotonicNs();
            try {
                const auto out = BackupRestore::Restore(archive, folder, company, QString(),
                                                        QDateTime(QDate(2025, 6, 8), QTime(10, 0, i % 60)).addSecs(60 * (i / 60)));
                restores << Done{began, monotonicNs(), out.keptAside};
            } catch (const BackupError &e) {
                EXPECT_TRUE(e.text().contains(QStringLiteral("in use by another counter or program"))) << e.text().toStdString();
            }
            QThread::msleep(15);
        }
        // Saves begun after the last restore.
        const int before = saves().size();
        for (int i = 0; i < 300 && saves().size() < before + 5; ++i)
            QThread::msleep(10);
    });
    ASSERT_FALSE(restores.isEmpty());
    const QSet<int> books = savesIn(file);
    for (const Save &s : each) {
        // The first restore that took the books after the save ended holds
        // it in its kept-aside copy; without one, the books hold it.
        const Done *took = nullptr;
        for (const Done &r : restores)
            if (r.began > s.ended) {
                took = &r;
                break;
            }
        const bool during = std::any_of(restores.begin(), restores.end(), [&](const Done &r) { return s.ended >= r.began && s.began <= r.ended; });
        if (during) {
            bool somewhere = books.contains(s.n);
            for (const Done &r : restores)
                somewhere = somewhere || savesIn(r.aside).contains(s.n);
            EXPECT_TRUE(somewhere) << "save " << s.n << " reported saved, found nowhere";
        } else if (took) {
            EXPECT_TRUE(savesIn(took->aside).contains(s.n)) << "save " << s.n << " not in the books the restore took";
        } else {
            EXPECT_TRUE(books.contains(s.n)) << "save " << s.n << " after the last restore, not in the books";
        }
    }
    EXPECT_GT(std::count_if(each.begin(), each.end(), [&](const Save &s) { return s.began > restores.last().ended; }), 0);
}

// A writer whose company file was replaced under it -- another file renamed
// over it, or its link led elsewhere -- refuses its next save and writes
// nothing; opened again, it saves into the file there.
TEST_F(BackupRestoreTest, AWriterWhoseFileWasReplacedIsRefused)
{
    const QString realFolder = home() + QStringLiteral("/elsewhere");
    QDir().mkpath(realFolder);
    const struct {
        const char *name;
        bool throughLink;
    } cases[] = {{"another file renamed over it", false}, {"its link led to another file", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString opened = file;
        if (c.throughLink) {
            gCompanyDb.close();
            QFile::remove(realFolder + QStringLiteral("/a.mdb"));
            ASSERT_TRUE(QFile::copy(file, realFolder + QStringLiteral("/a.mdb")));
            ASSERT_TRUE(QFile::copy(file, realFolder + QStringLiteral("/b.mdb")) || QFileInfo::exists(realFolder + QStringLiteral("/b.mdb")));
            opened = home() + QStringLiteral("/link.mdb");
            QFile::remove(opened);
            ASSERT_TRUE(QFile::link(realFolder + QStringLiteral("/a.mdb"), opened));
            gCompanyDb.open(opened);
        }
        {
            DbTransaction t(gCompanyDb);
            gCompanyDb.exec("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'save-1')");
            t.commit();
        }
        // Another tool puts other books in its place.
        const QString other = c.throughLink ? realFolder + QStringLiteral("/b.mdb") : folder + QStringLiteral("/other.mdb");
        if (!c.throughLink)
            ASSERT_TRUE(QFile::copy(CompanyPaths::CompanyFile(folder), other));
        const QSet<int> before = savesIn(other);
        if (c.throughLink) {
            QFile::remove(opened);
            ASSERT_TRUE(QFile::link(other, opened));
        } else {
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
        }
        try {
            DbTransaction t(gCompanyDb);
            gCompanyDb.exec("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'save-2')");
            t.commit();
            ADD_FAILURE() << "saved into the file that went";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), Db::kReplacedFileError);
            EXPECT_TRUE(e.text().contains(QStringLiteral("restored or replaced"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("Close the company and open it again"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(opened)) << e.text().toStdString();
        }
        // A write outside a transaction is a transaction of its own: refused
        // the same way.
        try {
            gCompanyDb.exec("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'save-2')");
            ADD_FAILURE() << "wrote alone into the file that went";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), Db::kReplacedFileError);
        }
        gCompanyDb.close();
        EXPECT_EQ(savesIn(opened), before);
        gCompanyDb.open(opened);
        {
            DbTransaction t(gCompanyDb);
            gCompanyDb.exec("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'save-3')");
            t.commit();
        }
        EXPECT_TRUE(savesIn(opened).contains(3));
        gCompanyDb.close();
        gCompanyDb.open(file);
    }
}

// The company file is a link to the books elsewhere: they are restored
// there, the link stays the link, and the books it held are kept aside
// beside them.
TEST_F(BackupRestoreTest, BooksReachedThroughALinkAreRestoredWhereItLeads)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (41, 'Sale', '2025-06-05')");
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(18, 0)));
    gCompanyDb.exec("DELETE FROM Voucher");
    gCompanyDb.close();
    const QString realFolder = home() + QStringLiteral("/shared books");
    QDir().mkpath(realFolder);
    const QString real = realFolder + QStringLiteral("/Razidudiru12.mdb");
    ASSERT_TRUE(QFile::rename(file, real));
    ASSERT_TRUE(QFile::link(real, file));

    const BackupRestore::Outcome out = BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(10, 30, 5)));
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), real);
    EXPECT_EQ(out.restored, real);
    EXPECT_EQ(out.keptAside, realFolder + QStringLiteral("/Razidudiru12_before_restore_20250607_103005.mdb"));
    EXPECT_FALSE(QFileInfo(out.keptAside).isSymLink());
    EXPECT_TRUE(savesIn(out.keptAside).isEmpty());
    Db books(QStringLiteral("restore-test-linked"));
    books.open(file, false, true);
    EXPECT_EQ(books.scalar("SELECT group_concat(VoucherID) FROM Voucher").toString(), QStringLiteral("41"));
    Db before(QStringLiteral("restore-test-linked-before"));
    before.open(out.keptAside, false, true);
    EXPECT_EQ(before.scalar("SELECT count(*) FROM Voucher").toInt(), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("Razidudiru12.mdb")});
    // Books that are open here through the link are open here.
    gCompanyDb.open(real);
    EXPECT_THROW(BackupRestore::Restore(archive, folder, company, gCompanyDb.path(), QDateTime::currentDateTime()), BackupError);
    gCompanyDb.close();
}

// Ten restores in a row keep the last three copies aside; what a killed
// restore left (the hidden copy, its log, the unpacking's temporary) goes
// with the next restore, and with the company list's read once it is old.
TEST_F(BackupRestoreTest, KeptAsideCopiesAreBoundedAndLeftoversRemoved)
{
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    gCompanyDb.close();
    const QStringList leftovers{QStringLiteral(".Razidudiru12.mdb.restoring"), QStringLiteral(".Razidudiru12.mdb.restoring-wal"),
                                QStringLiteral(".Razidudiru12.mdb.restoring-shm"), QStringLiteral("..Razidudiru12.mdb.restoring.Ab3dQz")};
    const auto leave = [&](qint64 ageSeconds) {
        for (const QString &l : leftovers) {
            writeBytes(QDir(folder).filePath(l), QByteArray(4096, 'x'));
            const timeval old[2] = {{time(nullptr) - ageSeconds, 0}, {time(nullptr) - ageSeconds, 0}};
            ::utimes(QFile::encodeName(QDir(folder).filePath(l)).constData(), old);
        }
    };
    writeBytes(QDir(folder).filePath(QStringLiteral(".Razidudiru12.mdb.notes")), "kept");  // not a restore's
    leave(0);
    QStringList told;
    for (int i = 0; i < 10; ++i) {
        const auto out = BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(10, i)));
        told << QFileInfo(out.keptAside).fileName();
        EXPECT_TRUE(QFileInfo::exists(out.keptAside));
        if (i == 0)
            EXPECT_EQ(hiddenLeftovers(), QStringList{QStringLiteral(".Razidudiru12.mdb.notes")});
    }
    QStringList asides = QDir(folder).entryList({QStringLiteral("Razidudiru12_before_restore_*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(asides, told.mid(7));

    // The list's read leaves a fresh leftover (a restore may be running
    // elsewhere) and removes one older than a restore's check takes.
    leave(0);
    CompanyScan::ReadCompanyFiles({folder});
    EXPECT_EQ(hiddenLeftovers().size(), leftovers.size() + 1);
    leave(CompanyScan::kRestoreLeftoverAgeSeconds + 60);
    CompanyScan::ReadCompanyFiles({folder});
    EXPECT_EQ(hiddenLeftovers(), QStringList{QStringLiteral(".Razidudiru12.mdb.notes")});
}

// The backup of a company file made by each earlier release -- zipped as the
// backup writes it, as every backup of a company not opened since the
// update is -- is the books: the restore takes it (as F6 on a damaged
// company's row reads whose books it holds), and the next opening brings it
// up to date with its ledger's sums made from its lines.
TEST_F(BackupRestoreTest, BackupsMadeByEveryEarlierReleaseRestoreAndAreUpgraded)
{
    gCompanyDb.close();
    const QStringList today = CompanyLayoutTables();
    int n = 0;
    for (const OldLayout &layout : OldCompanyLayouts()) {
        SCOPED_TRACE(layout.name.toStdString());
        const QString old = home() + QStringLiteral("/old-%1/Razidudiru12.mdb").arg(layout.name);
        QDir().mkpath(QFileInfo(old).absolutePath());
        MakeOldCompanyFile(layout, old, QStringLiteral("Sai Tailors"), QStringLiteral("27AAAAA0000A1Z5"));
        const QString archive = backup(old, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, ++n)));
        const std::string books = booksOf(old);
        try {
            EXPECT_EQ(BackupRestore::ArchiveIdentity(archive).name, QStringLiteral("Sai Tailors"));
            const BackupRestore::Outcome out =
                BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(10, n)));
            EXPECT_EQ(out.restored, file);
        } catch (const BackupError &e) {
            ADD_FAILURE() << e.text().toStdString();
            continue;
        }
        EXPECT_EQ(booksOf(file), books);
        OpenCompany::OpenCompanyFolder(folder);
        EXPECT_EQ(TablesOf(gCompanyDb), today);
        const QStringList wrong = LedgerSumsMismatches(gCompanyDb);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(gCompanyDb.scalar("SELECT sum(Lines) FROM LedgerMonthTotal").toInt(), 6 * 40);
        gCompanyDb.close();
    }
    EXPECT_GE(n, 5);
}

// A restore on a counter whose clock reads earlier than the names of the
// copies kept aside before (set back, or behind the clock of the counter
// that made them on a shared folder) keeps the copy it has just made -- the
// only copy of the books as they stood -- and the newest others up to the
// bound; a clock ahead of them keeps the newest as ever.
TEST_F(BackupRestoreTest, TheCopyJustKeptAsideStaysWhateverTheClockSays)
{
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    gCompanyDb.close();
    const auto restoreAt = [&](const QDateTime &at, const QString &marker) {
        // The books as they stand before the restore carry a mark of their own.
        {
            Db db(QStringLiteral("restore-test-mark"));
            db.open(file);
            db.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', ?)"), {marker});
        }
        return BackupRestore::Restore(archive, folder, company, QString(), at);
    };
    const auto asides = [&] {
        return QDir(folder).entryList({QStringLiteral("Razidudiru12_before_restore_*.mdb")}, QDir::Files, QDir::Name);
    };
    // Three copies named by a clock a year ahead.
    for (int i = 0; i < 3; ++i)
        restoreAt(QDateTime(QDate(2026, 6, 7), QTime(10, i)), QStringLiteral("ahead-%1").arg(i));
    ASSERT_EQ(asides().size(), 3);

    const struct {
        const char *name;
        QDateTime at;
        QStringList stay;  // besides the copy just made
    } cases[] = {
        {"a clock set back", QDateTime(QDate(2025, 6, 7), QTime(10, 0)),
         {"Razidudiru12_before_restore_20260607_100100.mdb", "Razidudiru12_before_restore_20260607_100200.mdb"}},
        {"set back further", QDateTime(QDate(2025, 1, 2), QTime(8, 0)),
         {"Razidudiru12_before_restore_20260607_100100.mdb", "Razidudiru12_before_restore_20260607_100200.mdb"}},
        {"a clock ahead of them all", QDateTime(QDate(2027, 1, 1), QTime(9, 0)),
         {"Razidudiru12_before_restore_20260607_100100.mdb", "Razidudiru12_before_restore_20260607_100200.mdb"}},
    };
    int i = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString marker = QStringLiteral("before-%1").arg(++i);
        const BackupRestore::Outcome out = restoreAt(c.at, marker);
        ASSERT_TRUE(QFileInfo::exists(out.keptAside)) << out.keptAside.toStdString();
        EXPECT_EQ(QFileInfo(out.keptAside).fileName(),
                  QStringLiteral("Razidudiru12_before_restore_%1.mdb").arg(c.at.toString(QStringLiteral("yyyyMMdd_HHmmss"))));
        // The copy holds the books as they stood before this restore.
        {
            Db kept(QStringLiteral("restore-test-kept-%1").arg(i));
            kept.open(out.keptAside, false, true);
            EXPECT_EQ(kept.scalar(QStringLiteral("SELECT count(*) FROM Diary WHERE Diary = ?"), {marker}).toInt(), 1);
        }
        QStringList expected = c.stay;
        expected << QFileInfo(out.keptAside).fileName();
        expected.sort();
        EXPECT_EQ(asides().join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    }
}

// The books are kept with the rollback journal, where a counter that has
// them open holds no lock of the engine's between its saves: a restore is
// still refused while another program has them open (saving or idle, here
// or in another process), and goes through once it has closed or died.
TEST_F(BackupRestoreTest, ARestoreIsRefusedWhileTheBooksAreOpenElsewhere)
{
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    gCompanyDb.close();
    const QString log = home() + QStringLiteral("/network-saver.log");
    const QString stop = home() + QStringLiteral("/network-saver.stop");
    const auto savesLogged = [&] {
        QSet<int> out;
        for (const QByteArray &line : bytesOf(log).split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 4 && f[1] == "saved")
                out << f[0].toInt();
        }
        return out;
    };
    const auto startSaver = [&](QProcess &saver) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GARNAVO_SAVER_FILE"), file);
        env.insert(QStringLiteral("GARNAVO_SAVER_LOG"), log);
        env.insert(QStringLiteral("GARNAVO_SAVER_STOP"), stop);
        saver.setProcessEnvironment(env);
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=RestoreSaver.*")});
        EXPECT_TRUE(saver.waitForStarted());
        const int before = savesLogged().size();
        for (int i = 0; i < 500 && savesLogged().size() < before + 10; ++i)
            QThread::msleep(10);
        EXPECT_GE(savesLogged().size(), before + 10) << "the other program saves";
    };
    const auto expectRefused = [&](const char *while_) {
        try {
            BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(10, 0)));
            ADD_FAILURE() << "restored while " << while_;
        } catch (const BackupError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("in use by another counter or program"))) << e.text().toStdString();
        }
    };
    {
        QProcess saver;
        startSaver(saver);
        for (int i = 0; i < 5; ++i) {
            expectRefused("another program saves");
            QThread::msleep(20);
        }
        writeBytes(stop, "stop");
        EXPECT_TRUE(saver.waitForFinished(20000));
        QFile::remove(stop);
    }
    const QSet<int> inBooks = savesIn(file);
    for (int n : savesLogged())
        EXPECT_TRUE(inBooks.contains(n)) << "save " << n << " reported saved, not in the books";
    {
        Db idle(QStringLiteral("restore-network-idle"));
        idle.open(file);
        EXPECT_EQ(idle.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
        expectRefused("the books are open and idle here");
    }
    {
        QProcess saver;
        startSaver(saver);
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished(10000);
    }
    const auto out = BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(11, 0)));
    EXPECT_TRUE(QFileInfo::exists(out.keptAside));
    EXPECT_TRUE(savesIn(file).isEmpty());
}

// The pids holding a lock of the engine's on the file (a read's shared lock
// or a writer's), as the system tells another process (`cat /proc/locks`).
QSet<qint64> EngineLockHolders(const QString &file)
{
    QSet<qint64> pids;
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return pids;
    QProcess cat;
    cat.start(QStringLiteral("cat"), {QStringLiteral("/proc/locks")});
    if (!cat.waitForFinished(10000))
        return pids;
    // "1: POSIX  ADVISORY  READ 1234 08:02:5678 1073741826 1073742335"
    const qint64 shared = 0x40000002, sharedEnd = shared + 510;
    for (const QByteArray &line : cat.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f[1] != "POSIX" || f[5].split(':').value(2).toULongLong() != quint64(st.st_ino))
            continue;
        const qint64 from = f[6].toLongLong();
        const qint64 to = f[7] == "EOF" ? std::numeric_limits<qint64>::max() : f[7].toLongLong();
        if (from < sharedEnd && to >= shared)
            pids.insert(f[4].toLongLong());
    }
    return pids;
}

// A read held on the open books keeps the engine's lock on them while every
// path of the program that opens the books again, and lets them go, runs
// beside it: the company list and its detail panel, the restore's check and
// its refusal, a backup and a change of year. Another counter therefore
// never finds the books unheld while they are read here.
TEST_F(BackupRestoreTest, TheEnginesLockOnOpenBooksStaysWhileOtherPathsOpenThem)
{
    const qint64 me = QCoreApplication::applicationPid();
    gCompanyDb.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'held')"));
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    QSqlQuery held = gCompanyDb.query(QStringLiteral("SELECT name FROM sqlite_master"));
    ASSERT_TRUE(held.next());
    ASSERT_TRUE(EngineLockHolders(file).contains(me)) << "the held read holds the engine's lock";
    const struct {
        const char *name;
        std::function<void()> run;
    } paths[] = {
        {"the company list",
         [] {
             QStringList errors;
             const auto rows = CompanyScan::ReadCompanyFiles(
                 CompanyScan::WalkFolders(ProgramFolder::path(QStringLiteral("Data"))), &errors);
             EXPECT_FALSE(rows.isEmpty());
         }},
        {"the list's detail panel", [this] { CompanyScan::ReadCompanyDetail(folder); }},
        {"the restore's look at the books", [this] { EXPECT_EQ(BackupRestore::ReadIdentity(file).name, QStringLiteral("Sai Tailors")); }},
        {"the open mark asked", [this] { EXPECT_TRUE(Db::OpenElsewhere(file)) << "the books are open here"; }},
        {"a restore refused",
         [&] {
             EXPECT_THROW(BackupRestore::Restore(archive, folder, company, QString(), QDateTime(QDate(2025, 6, 7), QTime(10, 0))),
                          BackupError);
         }},
        {"a backup", [this] { backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 6), QTime(9, 0))); }},
        {"a change of year",
         [this] {
             YearChange::Request r;
             r.oldFolder = folder;
             r.dataPathText = QStringLiteral("Data");
             r.newStart = QDate(2026, 4, 1);
             r.newEnd = QDate(2027, 3, 31);
             r.oldLastDate = QDate(2026, 3, 31);
             try {
                 YearChange::ChangeFinancialYear(r);
             } catch (const DbError &e) {
                 // Its write into the closing year waits for the read held
                 // here and gives up, having opened the books and let them
                 // go on the way.
                 EXPECT_TRUE(e.busy()) << e.text().toStdString();
             }
         }},
    };
    for (const auto &p : paths) {
        SCOPED_TRACE(p.name);
        p.run();
        EXPECT_TRUE(EngineLockHolders(file).contains(me)) << "the engine's lock went with " << p.name;
        EXPECT_TRUE(held.isActive());
    }
    held.finish();
}

// A counter killed in the middle of a save leaves its journal beside the
// books, hot: the engine's to play back. The company list reads the books
// whole (the journal played back, the killed save gone), names them as they
// are, calls nothing damaged, and the restore's look reads them too.
TEST(HotJournalChild, DISABLED_KilledMidSave)
{
    const QString file = qEnvironmentVariable("GARNAVO_HOT_FILE");
    ASSERT_FALSE(file.isEmpty());
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // A cache of a few pages: the save's pages spill into the file before
    // its commit, as a long save's do.
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(sqlite3_exec(h, "INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'killed-' || hex(randomblob(500)))",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    std::cout << "mid" << std::endl;
    QThread::sleep(60);
}

// Starts a counter (this test program again) that stays in the middle of a
// save of the books: another connection reading them finds them busy until
// the counter is killed, and then finds its journal.
void startMidSave(QProcess &child, const QString &file)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARNAVO_HOT_FILE"), file);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=HotJournalChild.*")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("mid") && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("mid")) << child.readAllStandardError().toStdString();
}

TEST_F(BackupRestoreTest, ABooksJournalLeftByAKilledSaveIsPlayedBackNeverCalledDamaged)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'saved')"));
    gCompanyDb.close();
    const QString journal = file + QStringLiteral("-journal");
    const auto killMidSave = [&] {
        QProcess child;
        startMidSave(child, file);
        if (HasFatalFailure())
            return;
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
        ASSERT_GT(QFileInfo(journal).size(), 0) << "the killed save left its journal";
    };
    const auto expectWhole = [&] {
        EXPECT_FALSE(QFileInfo::exists(journal)) << "the journal was played back";
        Db look(QStringLiteral("hot-look"));
        look.open(file, false, true);
        EXPECT_EQ(look.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(look.scalar("SELECT count(*) FROM Diary WHERE Diary = 'saved'").toInt(), 1);
        EXPECT_EQ(look.scalar("SELECT count(*) FROM Diary WHERE Diary LIKE 'killed-%'").toInt(), 0);
    };
    {
        SCOPED_TRACE("the company list");
        killMidSave();
        if (HasFatalFailure())
            return;
        QStringList errors;
        QList<CompanyListRow> unreadable;
        const auto rows = CompanyScan::ReadCompanyFiles(CompanyScan::WalkFolders(ProgramFolder::path(QStringLiteral("Data"))),
                                                        &errors, nullptr, &unreadable);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(unreadable.isEmpty());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].companyName, QStringLiteral("Sai Tailors"));
        EXPECT_TRUE(rows[0].unreadable.isEmpty()) << rows[0].unreadable.toStdString();
        EXPECT_FALSE(rows[0].busy);
        EXPECT_FALSE(rows[0].leftMidSave);
        expectWhole();
    }
    {
        SCOPED_TRACE("the restore's look at the books");
        killMidSave();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(BackupRestore::ReadIdentity(file).name, QStringLiteral("Sai Tailors"));
        expectWhole();
    }
    {
        SCOPED_TRACE("the books opened for work");
        killMidSave();
        if (HasFatalFailure())
            return;
        OpenCompany::OpenCompanyFolder(folder);
        expectWhole();
    }
}

// Makes a folder one this program can't write (owner-only read for a plain
// user; the file system's immutable mark for the superuser, whom modes
// don't stop) for as long as the object lives; held() is false where that
// can't be done here.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &folder) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            m_held = ::chmod(QFile::encodeName(folder).constData(), 0500) == 0;
            return;
        }
        m_held = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
        m_immutable = m_held;
    }
    ~UnwritableFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        else if (m_held)
            ::chmod(QFile::encodeName(m_folder).constData(), 0700);
    }
    bool held() const { return m_held; }

private:
    QString m_folder;
    bool m_held = false, m_immutable = false;
};

// Books a killed save left with its journal in a folder this program can't
// write: the company list's row names the company (its books read from a
// private copy with the save played back) and says it was left in the
// middle of a save, its detail panel reads the copy too, the restore's look
// at the books reads whose they are, the all-company backup lists them and
// backs them up whole, and the books and their journal stay as they were.
// A login that can't make the program folder's working folder (another
// login's) makes one of its own; one that can write no working folder at
// all is told plainly that the books are whole and can't be read here, and
// why, never that they are damaged: by the list's row, by the look at whose
// books they are and by a backup alike, in the same words (a folder of its
// own the system's temporary folder can't have, or a link planted at its
// name).
TEST_F(BackupRestoreTest, BooksLeftMidSaveInAFolderThatCantBeWrittenAreReadByTheirName)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'saved')"));
    gCompanyDb.close();
    const QString journal = file + QStringLiteral("-journal");
    {
        QProcess child;
        startMidSave(child, file);
        if (HasFatalFailure())
            return;
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
    }
    ASSERT_GT(QFileInfo(journal).size(), 0) << "the killed save left its journal";
    const QByteArray journalBytes = bytesOf(journal);
    const QString work = ProgramFolder::path(QStringLiteral("Temp/Work"));
    const QString mine = work + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
    const QString ownBeside = ProgramFolder::path(QStringLiteral("Temp/Work-%1").arg(::geteuid()));
    QTemporaryDir systemTemp;
    struct Case {
        const char *name;
        bool workIsAnothers;  // the program folder's working folder can't be used
        bool noWorkFolder;    // nor any other this login could make
        bool linkPlanted = false;  // the system's temporary one a link to another folder
    };
    const Case cases[] = {
        {"the program folder's working folder", false, false},
        {"its working folder another login's", true, false},
        {"no working folder this login can write", true, true},
        {"no working folder, a link planted in the system's temporary folder", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.workIsAnothers && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << c.name << ": another login's folder is made here as the superuser only\n";
            continue;
        }
        QDir(mine).removeRecursively();
        QDir(ownBeside).removeRecursively();
        const QByteArray tmpWas = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(systemTemp.path()));
        struct RestoreTmp {
            QByteArray was;
            ~RestoreTmp() { qputenv("TMPDIR", was); }
        } restoreTmp{tmpWas};
        std::optional<UnwritableFolder> workLocked, tempLocked, systemLocked;
        if (c.workIsAnothers) {
            ASSERT_TRUE(QDir().mkpath(work));
            workLocked.emplace(work);
            ASSERT_TRUE(workLocked->held());
        }
        QTemporaryDir elsewhere;
        const QString planted = systemTemp.path() + QStringLiteral("/garnavo-%1").arg(::geteuid());
        QFile::remove(planted);
        if (c.linkPlanted)
            ASSERT_TRUE(QFile::link(elsewhere.path(), planted));
        struct Unplant {
            QString link;
            ~Unplant() { QFile::remove(link); }
        } unplant{c.linkPlanted ? planted : QString()};
        if (c.noWorkFolder) {
            tempLocked.emplace(ProgramFolder::path(QStringLiteral("Temp")));
            if (!c.linkPlanted)
                systemLocked.emplace(systemTemp.path());
            ASSERT_TRUE(tempLocked->held() && (c.linkPlanted || systemLocked->held()));
            EXPECT_TRUE(ProgramFolder::WorkFolder(QStringLiteral("Books")).isEmpty());
        }
        const UnwritableFolder locked(folder);
        if (!locked.held())
            GTEST_SKIP() << "no folder can be made unwritable here";
        QStringList errors;
        QList<CompanyListRow> unreadable;
        const auto rows = CompanyScan::ReadCompanyFiles(CompanyScan::WalkFolders(ProgramFolder::path(QStringLiteral("Data"))),
                                                        &errors, nullptr, &unreadable);
        EXPECT_TRUE(rows.isEmpty());
        ASSERT_EQ(unreadable.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(unreadable[0].leftMidSave);
        EXPECT_EQ(unreadable[0].folder, QDir::cleanPath(folder));
        const CompanyDetail detail = CompanyScan::ReadCompanyDetail(folder);
        AllCompanyBackup::Found all = AllCompanyBackup::Search(QStringLiteral("Data"));
        if (c.noWorkFolder) {
            EXPECT_EQ(unreadable[0].companyName, QFileInfo(folder).fileName());
            // One sentence says why, wherever work needs a working folder.
            const QString why = ProgramFolder::NoWorkFolderText();
            EXPECT_TRUE(why.contains(QDir::toNativeSeparators(planted))) << why.toStdString();
            EXPECT_TRUE(unreadable[0].notReadHere.contains(QStringLiteral("They are whole, but can't be read here")))
                << unreadable[0].notReadHere.toStdString();
            EXPECT_TRUE(unreadable[0].notReadHere.contains(why)) << unreadable[0].notReadHere.toStdString();
            try {
                BackupRestore::ReadIdentity(file);
                ADD_FAILURE() << "read without a working folder";
            } catch (const BackupError &e) {
                EXPECT_TRUE(e.text().contains(QStringLiteral("can't be read here"))) << e.text().toStdString();
                EXPECT_TRUE(e.text().contains(why)) << e.text().toStdString();
                EXPECT_FALSE(e.text().contains(QStringLiteral("damaged"))) << e.text().toStdString();
            }
            try {
                BackupArchive::Make(file, QStringLiteral("Sai Tailors"), home() + QStringLiteral("/pen drive"));
                ADD_FAILURE() << "backed up without a working folder";
            } catch (const BackupError &e) {
                EXPECT_EQ(e.text(), QStringLiteral("No backup was made: ") + why + QStringLiteral(" to copy the books into."));
            }
            EXPECT_FALSE(detail.yearRead || detail.voucherRead || detail.companyRead);
            auto *list = Windows::Show<frmCompanyList>();
            list->ScanPending();
            ASSERT_EQ(list->Lv1->Rows(), 1);
            EXPECT_EQ(list->Lv1->CellText(0, 0),
                      QFileInfo(folder).fileName() + QStringLiteral(" - left in the middle of a save: whole, but can't be read here"));
            list->SelectRow(0);
            EXPECT_TRUE(list->lblLastEntry->text().contains(QStringLiteral("can't be read here")))
                << list->lblLastEntry->text().toStdString();
            SaveWindowPng(list, QStringLiteral("frmCompanyList_left_mid_save_not_read_here"));
            Windows::Close(list);
            EXPECT_TRUE(all.entries.isEmpty());
            ASSERT_EQ(all.readErrors.size(), 1);
            EXPECT_TRUE(all.readErrors[0].contains(QStringLiteral("can't be read here"))) << all.readErrors[0].toStdString();
            EXPECT_FALSE(all.readErrors[0].contains(QStringLiteral("Error 776"))) << all.readErrors[0].toStdString();
        } else {
            EXPECT_EQ(unreadable[0].companyName, QStringLiteral("Sai Tailors"));
            EXPECT_EQ(unreadable[0].gstin, QStringLiteral("27AAAAA0000A1Z5"));
            EXPECT_EQ(CompanyScan::YearCode(unreadable[0].startDate, unreadable[0].endDate), QStringLiteral("2526"));
            const BackupRestore::CompanyIdentity id = BackupRestore::ReadIdentity(file);
            EXPECT_EQ(id.name, QStringLiteral("Sai Tailors"));
            EXPECT_EQ(id.yearCode, QStringLiteral("2526"));
            EXPECT_TRUE(detail.yearRead && detail.voucherRead && detail.companyRead);
            EXPECT_EQ(detail.fyCode, QStringLiteral("2526"));
            // The list's panel shows what the copy holds.
            auto *list = Windows::Show<frmCompanyList>();
            list->ScanPending();
            ASSERT_EQ(list->Lv1->Rows(), 1);
            EXPECT_TRUE(list->Lv1->CellText(0, 0).startsWith(QStringLiteral("Sai Tailors - left in the middle of a save")))
                << list->Lv1->CellText(0, 0).toStdString();
            list->SelectRow(0);
            EXPECT_EQ(list->lblGSTNo->text(), QStringLiteral("GST No. :   27AAAAA0000A1Z5"));
            EXPECT_TRUE(list->lblLastEntry->text().startsWith(QStringLiteral("Last Entry Date :"))) << list->lblLastEntry->text().toStdString();
            SaveWindowPng(list, QStringLiteral("frmCompanyList_left_mid_save"));
            Windows::Close(list);
            EXPECT_TRUE(all.readErrors.isEmpty()) << all.readErrors.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(all.entries.size(), 1);
            EXPECT_EQ(all.entries[0].company, QStringLiteral("Sai Tailors"));
            EXPECT_EQ(all.entries[0].yearCode, QStringLiteral("2526"));
            // Backed up whole: the save played back in the copy.
            const QString archive = BackupArchive::Make(all.entries[0].dbFile,
                                                        BackupArchive::BaseName(QStringLiteral("Sai Tailors"), QStringLiteral("2526"),
                                                                                QDateTime(QDate(2025, 6, 5), QTime(18, 0))),
                                                        home() + QStringLiteral("/pen drive"));
            EXPECT_EQ(BackupRestore::ArchiveIdentity(archive).name, QStringLiteral("Sai Tailors"));
            // No copy is left in the working folder.
            const QString left = ProgramFolder::WorkFolder(QStringLiteral("Books"));
            EXPECT_EQ(left.startsWith(ownBeside + QLatin1Char('/')), c.workIsAnothers) << left.toStdString();
            EXPECT_TRUE(QDir(left).isEmpty());
        }
        EXPECT_EQ(bytesOf(journal), journalBytes);
    }
    QDir(ownBeside).removeRecursively();
    // Opened where it can be written, the save is played back.
    Db look(QStringLiteral("left-mid-save-look"));
    look.open(file, false, true);
    EXPECT_EQ(look.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(look.scalar("SELECT count(*) FROM Diary WHERE Diary LIKE 'killed-%'").toInt(), 0);
    EXPECT_FALSE(QFileInfo::exists(journal));
}

// Restored as its company, a backup whose books another counter holds just
// now (in the middle of a save) is refused as books in use, never placed
// beside them as the same company twice; once that counter is killed its
// journal is played back and the backup goes into those books. Books that
// can't be read at all may be the backup's too: refused, naming them, and
// without them the backup of a company the data path lacks is a new one.
TEST_F(BackupRestoreTest, RestoredAsItsCompanyBooksHeldOrUnreadableAreNeverMadeACompanyTwice)
{
    name(gCompanyDb, QStringLiteral("Om Fabrics"), QStringLiteral("29BBBBB0000B1Z5"));
    const QString otherArchive = backup(file, QStringLiteral("Om Fabrics"), QDateTime(QDate(2025, 6, 4), QTime(9, 0)));
    name(gCompanyDb, QStringLiteral("Sai Tailors"), QStringLiteral("27AAAAA0000A1Z5"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'saved')"));
    const QString archive = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
    const std::string books = booksOf(file);
    gCompanyDb.close();
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    const auto dataEntries = [&] {
        return QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const auto companies = [] { return gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(); };
    const QStringList before = dataEntries();
    const int listed = companies();
    const auto expectRefused = [&](const QString &backupFile, const QString &words) {
        try {
            BackupRestore::RestoreAsItsCompany(backupFile, QStringLiteral("Data"), QString(), Clock::now());
            ADD_FAILURE() << "restored";
        } catch (const BackupError &e) {
            EXPECT_TRUE(e.text().contains(words)) << e.text().toStdString();
        }
        EXPECT_EQ(dataEntries(), before);
        EXPECT_EQ(companies(), listed);
    };
    {
        SCOPED_TRACE("another counter holds the books");
        QProcess counter;
        startMidSave(counter, file);
        if (HasFatalFailure())
            return;
        expectRefused(archive, QStringLiteral("in use by another counter or program"));
        // Through the window the refusal is told, and nothing asked.
        MsgBox::History().clear();
        auto *w = static_cast<frmRestore *>(Windows::Show(QStringLiteral("frmRestore")));
        Windows::SetControlText(w, QStringLiteral("txtSelectedPath"), QString());
        FileDialogs::ScriptPath(archive);
        EXPECT_FALSE(w->PickArchive());
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_TRUE(MsgBox::History().back().text.contains(QStringLiteral("in use by another counter or program")))
            << MsgBox::History().back().text.toStdString();
        Windows::Close(w);
        EXPECT_EQ(dataEntries(), before);
        ::kill(pid_t(counter.processId()), SIGKILL);
        counter.waitForFinished(10000);
        ASSERT_GT(QFileInfo(file + QStringLiteral("-journal")).size(), 0) << "the killed save left its journal";
    }
    {
        SCOPED_TRACE("the books left in the middle of a save");
        const BackupRestore::Outcome out = BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now());
        EXPECT_FALSE(out.newCompany);
        EXPECT_EQ(out.restored, file);
        EXPECT_FALSE(out.keptAside.isEmpty());
        EXPECT_EQ(booksOf(file), books);
        EXPECT_EQ(dataEntries(), before);
        EXPECT_EQ(companies(), listed);
    }
    {
        SCOPED_TRACE("books of the data path that can't be read");
        const QString damaged = CompanyPaths::CompanyFile(QDir(data).filePath(QStringLiteral("Data 9")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(damaged).absolutePath()));
        writeBytes(damaged, QByteArray(8192, 'x'));
        const QStringList withDamaged = dataEntries();
        try {
            BackupRestore::RestoreAsItsCompany(otherArchive, QStringLiteral("Data"), QString(), Clock::now());
            ADD_FAILURE() << "restored beside books that can't be read";
        } catch (const BackupError &e) {
            EXPECT_TRUE(e.text().contains(damaged)) << e.text().toStdString();
        }
        EXPECT_EQ(dataEntries(), withDamaged);
        EXPECT_EQ(companies(), listed);
        // A company's own books found are restored all the same.
        EXPECT_FALSE(BackupRestore::RestoreAsItsCompany(archive, QStringLiteral("Data"), QString(), Clock::now()).newCompany);
        ASSERT_TRUE(QDir(QFileInfo(damaged).absolutePath()).removeRecursively());
        const BackupRestore::Outcome out = BackupRestore::RestoreAsItsCompany(otherArchive, QStringLiteral("Data"), QString(), Clock::now());
        EXPECT_TRUE(out.newCompany);
        EXPECT_EQ(BackupRestore::ReadIdentity(out.restored).name, QStringLiteral("Om Fabrics"));
        EXPECT_EQ(companies(), listed + 1);
    }
}

// Restored as its company, the backup is unpacked and read once: the books
// the question names are the books restored, whatever the backup's file
// holds by the time the answer comes, into the company's books or as a new
// company.
TEST_F(BackupRestoreTest, ABackupRestoredAsItsCompanyIsTheCopyReadForTheQuestion)
{
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    const struct {
        const char *name;
        bool companyThere;
    } cases[] = {{"into the company's books", true}, {"as a new company", false}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!gCompanyDb.isOpen())
            gCompanyDb.open(file);
        gCompanyDb.exec(QStringLiteral("DELETE FROM Diary"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES ('2025-06-05', 'asked')"));
        const QString asked = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(9, ++n)));
        const std::string books = booksOf(file);
        gCompanyDb.exec(QStringLiteral("UPDATE Diary SET Diary = 'later'"));
        const QString later = backup(file, QStringLiteral("Sai Tailors"), QDateTime(QDate(2025, 6, 5), QTime(10, n)));
        gCompanyDb.close();
        if (!c.companyThere) {
            ClearCompanyState();
            ASSERT_TRUE(QDir(folder).removeRecursively());
            gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
        }
        BackupRestore::UnpackedBackup unpacked(asked, QStringLiteral("Data"));
        EXPECT_EQ(unpacked.identity().name, QStringLiteral("Sai Tailors"));
        EXPECT_EQ(unpacked.companyFolder().isEmpty(), !c.companyThere);
        // The answer comes after the backup's file changed.
        ASSERT_TRUE(QFile::remove(asked));
        ASSERT_TRUE(QFile::copy(later, asked));
        const BackupRestore::Outcome out = unpacked.restore(QString(), Clock::now());
        EXPECT_EQ(out.newCompany, !c.companyThere);
        EXPECT_EQ(booksOf(out.restored), books);
        EXPECT_THROW(unpacked.restore(QString(), Clock::now()), BackupError);
        // No work folder is left in the data folder.
        EXPECT_TRUE(QDir(data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral(".new-company")).isEmpty());
        file = out.restored;
        folder = QFileInfo(file).absolutePath();
    }
}

}  // namespace backup_restore_test
