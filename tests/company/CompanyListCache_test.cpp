// The company list's cache of the rows it reads from each company file: the
// rows kept are the rows the files give, every writer is seen, folders come
// and go, entries read in the tick of a write are read again, and a damaged
// cache never fails the list.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CompanyFixtures.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/CompanyListCache.h"
#include "company/frmCompanyList.h"
#include "company/modCompanyInfo.h"
#include "company/modCompanyScan.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

using namespace CompanyFixtures;

namespace {

// Entries count as settled 100 ms after the last write to their file, so a
// test need not wait the two seconds that coarse file clocks call for; the
// file clock's tick is far shorter than that.
constexpr qint64 kTestMarginMs = 100;

class CompanyListCacheTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        CompanyListCache::SetRacyMarginForTests(kTestMarginMs);
    }
    void TearDown() override
    {
        CompanyListCache::SetRacyMarginForTests(-1);
        ProgramFolderTest::TearDown();
    }
    QString data(const QString &rel = {}) const
    {
        return ProgramFolder::path(QStringLiteral("Data")) + (rel.isEmpty() ? QString() : QLatin1Char('/') + rel);
    }
    // One pass of the list over the data folder.
    QList<CompanyListRow> scan(CompanyScan::ReadCounts *counts = nullptr)
    {
        QStringList errors;
        CompanyScan::ReadCounts local;
        const auto rows =
            CompanyScan::ReadCompanyFiles(CompanyScan::WalkFolders(data()), &errors, counts ? counts : &local);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        return rows;
    }
    static void settle() { QThread::msleep(kTestMarginMs + 50); }
    // A company file in the data folder's sub-folder rel; gives the file.
    QString makeFirm(const QString &rel, const QString &name)
    {
        Firm f;
        f.name = name;
        return MakeCompanyFile(data(rel), f);
    }
    // "Firm 1" .. "Firm n" in "Data 1" .. "Data n", settled.
    void makeFirms(int n)
    {
        for (int i = 1; i <= n; ++i)
            makeFirm(QStringLiteral("Data %1").arg(i), QStringLiteral("Firm %1").arg(i));
        settle();
    }
    qint64 cacheEntries() const
    {
        Db db(QStringLiteral("cache-look"));
        db.open(CompanyListCache::FilePath(), false, true);
        return db.scalar(QStringLiteral("SELECT count(*) FROM CompanyFile")).toLongLong();
    }
};

QStringList names(const QList<CompanyListRow> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.companyName;
    return out;
}

// Every field of the rows, to compare the kept rows with the rows read.
QString dump(const QList<CompanyListRow> &rows)
{
    QString out;
    for (const auto &r : rows) {
        const QStringList fields{r.companyName, r.dbFile, r.folder, r.city, r.address, r.yearText, r.gstin, r.pan,
                                 r.state, r.stateCode, r.bank, r.add12, r.add14, r.add15, r.add16,
                                 QString::number(r.hiddenId), r.startDate.toString(Qt::ISODate),
                                 r.endDate.toString(Qt::ISODate), r.sortYear,
                                 // null and empty texts are told apart too
                                 QString::number(r.address.isNull()) + QString::number(r.add15.isNull())};
        out += fields.join(QLatin1Char('|')) + QLatin1Char('\n');
    }
    return out;
}

TEST_F(CompanyListCacheTest, KeptRowsAreTheRowsTheFilesGive)
{
    // Companies unlike each other: a hidden id, status fields, a file of two
    // Company rows, one without a year row, one with odd texts and NULLs.
    Firm a;
    a.name = QStringLiteral("Alpha Garments");
    a.hiddenId = 7;
    a.add12 = QStringLiteral("Monthly");
    a.add14 = QStringLiteral("Audit");
    MakeCompanyFile(data(QStringLiteral("Data 1")), a);
    makeFirm(QStringLiteral("Data 2"), QStringLiteral("Beta Stitch"));
    Exec(data(QStringLiteral("Data 2")),
         QStringLiteral("INSERT INTO Company (CompanyName, City, Address, Stockist, ITPAN) "
                        "VALUES ('Beta Stitch Annexe', 'Nashik', 'Shop 4, \"Main\" Road', 'SBI', 'ABCDE1234F')"));
    makeFirm(QStringLiteral("Old/Data 3"), QStringLiteral("Chandra Fabrics ₹ ǅ"));
    Exec(data(QStringLiteral("Old/Data 3")), QStringLiteral("DELETE FROM FinancialYear"));
    Exec(data(QStringLiteral("Old/Data 3")), QStringLiteral("UPDATE Company SET City = NULL, Address = '', Add15 = NULL"));
    settle();

    CompanyScan::ReadCounts first, second;
    const QList<CompanyListRow> read = scan(&first);
    const QList<CompanyListRow> kept = scan(&second);
    EXPECT_EQ(first.read, 3);
    EXPECT_EQ(first.kept, 0);
    EXPECT_EQ(second.read, 0);
    EXPECT_EQ(second.kept, 3);
    ASSERT_EQ(read.size(), 4);
    EXPECT_EQ(dump(kept), dump(read));
    EXPECT_EQ(read[2].companyName, QStringLiteral("Beta Stitch Annexe"));
    EXPECT_TRUE(read[3].yearText.isEmpty());

    // Read again without the cache: the same rows.
    ASSERT_TRUE(QFile::remove(CompanyListCache::FilePath()));
    CompanyScan::ReadCounts direct;
    EXPECT_EQ(dump(scan(&direct)), dump(read));
    EXPECT_EQ(direct.read, 3);
}

// Each writer of a company file, through the program's own save or from
// another connection or program, is seen at the next pass.
// The rows of one company file as the query object reads them: every column
// of the Company rows by name, a value as its text, NULL as a null text.
QString rowsAsTheQueryObjectReadsThem(const QString &folder)
{
    Db db(QStringLiteral("cache-rows-by-query"));
    db.open(QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb")), false, true);
    QDate start, end;
    QSqlQuery fy = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear LIMIT 1"));
    if (fy.next()) {
        start = DbValue::fromStoredDate(fy.value(0));
        end = DbValue::fromStoredDate(fy.value(1));
    }
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM Company ORDER BY CompanyName"));
    const QSqlRecord record = q.record();
    auto text = [&](const char *name) {
        const int at = record.indexOf(QLatin1String(name));
        if (at < 0)
            return QString();
        const QVariant v = q.value(at);
        return v.isNull() ? QString() : v.toString();
    };
    QList<CompanyListRow> rows;
    while (q.next()) {
        CompanyListRow r;
        r.companyName = text("CompanyName");
        r.city = text("City");
        r.address = text("Address");
        r.gstin = text("DutyType");
        r.pan = text("ITPAN");
        r.state = text("EnableSED");
        r.stateCode = text("SubName");
        r.bank = text("Stockist");
        r.add12 = text("Add12");
        r.add14 = text("Add14");
        r.add15 = text("Add15");
        r.add16 = text("Add16");
        r.hiddenId = CompanyScan::HiddenIdValue(text("BEDRate"));
        r.startDate = start;
        r.endDate = end;
        r.dbFile = QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb"));
        r.folder = QDir::cleanPath(folder);
        if (start.isValid() || end.isValid())
            r.yearText = start.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ") +
                         end.toString(QStringLiteral("dd-MM-yyyy"));
        if (start.isValid())
            r.sortYear = start.toString(QStringLiteral("yyyy"));
        rows << r;
    }
    return dump(rows);
}

// Values of every kind in the columns the list reads, and a file of a layout
// without some of them: the rows read are the rows the query object gives.
TEST_F(CompanyListCacheTest, RowsAreReadAsTheQueryObjectReadsThem)
{
    makeFirm(QStringLiteral("Data 1"), QStringLiteral("Alpha"));
    Exec(data(QStringLiteral("Data 1")),
         QStringLiteral("INSERT INTO Company (CompanyName, City, Address, DutyType, ITPAN, EnableSED, SubName, Stockist, "
                        "Add12, Add14, Add15, Add16, BEDRate) VALUES ('alpha', 42, NULL, 7.5, x'41420043', '', ' ', "
                        "'\u20b9 \u01c5', 1e20, -0.0, 3, 'Adv', 7.5), "
                        "('ALPHA', NULL, '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '12abc'), "
                        "(NULL, 'x', 'y', 'z', '', '', '', '', '', '', '', '', x'3132'), "
                        "('Beta', 'c', 'a', 'g', 'p', 's', 'sc', 'b', 'r', 'au', 'st', 'ad', 1e300)"));
    makeFirm(QStringLiteral("Data 2"), QStringLiteral("Gamma"));
    Exec(data(QStringLiteral("Data 2")), QStringLiteral("UPDATE Company SET Add15 = 'kept', BEDRate = 2"));
    Exec(data(QStringLiteral("Data 2")), QStringLiteral("ALTER TABLE Company DROP COLUMN Add16"));
    Exec(data(QStringLiteral("Data 2")), QStringLiteral("ALTER TABLE Company DROP COLUMN Address"));
    Exec(data(QStringLiteral("Data 2")), QStringLiteral("ALTER TABLE Company ADD COLUMN Address REAL"));
    Exec(data(QStringLiteral("Data 2")), QStringLiteral("UPDATE Company SET Address = 100"));
    makeFirm(QStringLiteral("Data 3"), QStringLiteral("Delta"));
    Exec(data(QStringLiteral("Data 3")), QStringLiteral("UPDATE FinancialYear SET StartDate = '2024-04-01 00:00:00', EndDate = NULL"));
    settle();
    const QList<CompanyListRow> rows = scan();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(dump(rows), rowsAsTheQueryObjectReadsThem(data(QStringLiteral("Data 1"))) +
                              rowsAsTheQueryObjectReadsThem(data(QStringLiteral("Data 2"))) +
                              rowsAsTheQueryObjectReadsThem(data(QStringLiteral("Data 3"))));
    EXPECT_EQ(rows[5].add15, QStringLiteral("kept"));
    EXPECT_EQ(rows[5].hiddenId, 2);
    EXPECT_TRUE(rows[5].add16.isNull());
    EXPECT_EQ(rows[5].address, QStringLiteral("100"));  // a real, as the query object writes it
}

TEST_F(CompanyListCacheTest, EveryWriterIsSeenAtTheNextPass)
{
    const QString folder = data(QStringLiteral("Data 1"));
    struct Case {
        const char *what;
        std::function<void()> write;
        std::function<QString(const CompanyListRow &)> field;
        QString expected;
    } cases[] = {
        {"company details saved",
         [&] {
             gCompanyDb.open(QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb")));
             CompanyInfo::Row row = CompanyInfo::Load();
             row.companyName = QStringLiteral("Saved Name");
             CompanyInfo::Save(row);
         },
         [](const CompanyListRow &r) { return r.companyName; }, QStringLiteral("Saved Name")},
        {"raw write from another connection",
         [&] { Exec(folder, QStringLiteral("UPDATE Company SET CompanyName = 'Raw Name'")); },
         [](const CompanyListRow &r) { return r.companyName; }, QStringLiteral("Raw Name")},
        {"year changed",
         [&] { Exec(folder, QStringLiteral("UPDATE FinancialYear SET StartDate = '2030-04-01', EndDate = '2031-03-31'")); },
         [](const CompanyListRow &r) { return r.yearText; }, QStringLiteral("01-04-2030 To 31-03-2031")},
        {"GST status stored",
         [&] { CompanyScan::WriteCompanyStatus(folder, {QStringLiteral("Quaterly"), {}, {}, {}}); },
         [](const CompanyListRow &r) { return r.add12; }, QStringLiteral("Quaterly")},
        {"a backup restored over the file",
         [&] {
             const QString spare = makeFirm(QStringLiteral("Spare"), QStringLiteral("Restored Name"));
             const QString file = QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb"));
             gCompanyDb.close();
             QFile::remove(file + QStringLiteral("-wal"));
             QFile::remove(file + QStringLiteral("-shm"));
             QFile::remove(file);
             QFile::rename(spare, file);
             QDir(data(QStringLiteral("Spare"))).removeRecursively();
         },
         [](const CompanyListRow &r) { return r.companyName; }, QStringLiteral("Restored Name")},
    };
    makeFirm(QStringLiteral("Data 1"), QStringLiteral("Old Name"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        settle();
        scan();
        CompanyScan::ReadCounts before;
        scan(&before);
        ASSERT_EQ(before.kept, 1);  // the entry is in use before the write
        c.write();
        CompanyScan::ReadCounts after;
        const QList<CompanyListRow> rows = scan(&after);
        EXPECT_EQ(after.read, 1);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(c.field(rows[0]), c.expected);
    }
    gCompanyDb.close();
}

TEST_F(CompanyListCacheTest, FoldersThatComeAndGo)
{
    makeFirms(3);
    scan();
    EXPECT_EQ(cacheEntries(), 3);

    // A new company: read; the others kept.
    makeFirm(QStringLiteral("Data 4"), QStringLiteral("Firm 4"));
    CompanyScan::ReadCounts added;
    EXPECT_EQ(names(scan(&added)), (QStringList{QStringLiteral("Firm 1"), QStringLiteral("Firm 2"),
                                                QStringLiteral("Firm 3"), QStringLiteral("Firm 4")}));
    EXPECT_EQ(added.read, 1);
    EXPECT_EQ(added.kept, 3);

    // A folder removed: its row goes, and so does its entry.
    ASSERT_TRUE(QDir(data(QStringLiteral("Data 2"))).removeRecursively());
    EXPECT_EQ(names(scan()), (QStringList{QStringLiteral("Firm 1"), QStringLiteral("Firm 3"), QStringLiteral("Firm 4")}));
    EXPECT_EQ(cacheEntries(), 3);

    // A year whose change has not finished is not listed, entry or not.
    QFile mark(data(QStringLiteral("Data 3/.year-change-pending")));
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();
    EXPECT_EQ(names(scan()), (QStringList{QStringLiteral("Firm 1"), QStringLiteral("Firm 4")}));

    // A file that cannot be read is reported each time, never listed from
    // an earlier read.
    settle();
    scan();
    QFile broken(data(QStringLiteral("Data 4/Razidudiru12.mdb")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    for (int pass = 0; pass < 2; ++pass) {
        QStringList errors;
        const auto rows = CompanyScan::ReadCompanyFiles(CompanyScan::WalkFolders(data()), &errors);
        EXPECT_EQ(names(rows), QStringList{QStringLiteral("Firm 1")});
        EXPECT_EQ(errors.size(), 1);
    }
}

// An entry is trusted only when the file's times are safely older than the
// read: a write in the same tick of the file clock leaves them unchanged.
TEST_F(CompanyListCacheTest, EntriesReadInTheTickOfAWriteAreReadAgain)
{
    CompanyListCache::SetRacyMarginForTests(-1);  // the real two seconds
    Firm f;
    MakeCompanyFile(data(QStringLiteral("Data 1")), f);
    CompanyScan::ReadCounts first, second;
    scan(&first);
    scan(&second);
    EXPECT_EQ(first.read, 1);
    EXPECT_EQ(second.read, 1);  // written a moment ago: not trusted
    EXPECT_EQ(second.kept, 0);

    // The rule itself, on entries of known times.
    const QString file = data(QStringLiteral("Data 1/Razidudiru12.mdb"));
    const qint64 second_ = 1000000000;
    const struct {
        qint64 fileAge;  // how much older the file's times are than the read
        bool trusted;
    } rules[] = {{0, false}, {second_ / 2, false}, {2 * second_ - 1, false}, {2 * second_ + 1, true}, {-second_, false}};
    for (const auto &r : rules) {
        SCOPED_TRACE(r.fileAge);
        CompanyListCache::FileState state;
        state.valid = true;
        state.identity = "same";
        state.takenNs = 50 * second_;
        state.newestNs = state.takenNs - r.fileAge;
        CompanyListRow row;
        row.companyName = QStringLiteral("Kept");
        {
            CompanyListCache::Session s;
            s.store(file, state, {row});
            s.save();
        }
        CompanyListCache::Session s;
        QList<CompanyListRow> rows;
        EXPECT_EQ(s.find(file, state, &rows), r.trusted);
        CompanyListCache::FileState moved = state;
        moved.identity = "moved";
        EXPECT_FALSE(s.find(file, moved, &rows));
    }
}

// Whatever lies where the cache should be, the list reads the files and
// shows every company; a damaged cache is made anew.
TEST_F(CompanyListCacheTest, ADamagedCacheNeverFailsTheList)
{
    makeFirms(2);
    const QString cache = CompanyListCache::FilePath();
    auto writeBytes = [&](const QByteArray &bytes) {
        QFile::remove(cache + QStringLiteral("-wal"));
        QFile::remove(cache + QStringLiteral("-shm"));
        QFile out(cache);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    auto damage = [&](const QString &sql) {
        Db db(QStringLiteral("cache-damage"));
        db.open(cache);
        db.execScript(sql);
    };
    const struct {
        const char *what;
        std::function<void()> harm;
        bool rebuilt;  // the next pass keeps the rows again
    } cases[] = {
        {"not a database", [&] { writeBytes(QByteArray(8192, 'z')); }, true},
        {"cut short", [&] { writeBytes(FileBytes(cache).left(1000)); }, true},
        {"an older form",
         [&] { damage(QStringLiteral("DROP TABLE CompanyFile; CREATE TABLE CompanyFile (Path TEXT); "
                                     "PRAGMA user_version = 0;")); },
         true},
        {"rows that do not read", [&] { damage(QStringLiteral("UPDATE CompanyFile SET Rows = x'00ffffff01';")); }, true},
        {"a folder in its place",
         [&] {
             QFile::remove(cache);
             QDir().mkpath(cache);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(cache).removeRecursively();
        QFile::remove(cache);
        scan();
        CompanyScan::ReadCounts ready;
        scan(&ready);
        ASSERT_EQ(ready.kept, 2);
        c.harm();
        CompanyScan::ReadCounts harmed, next;
        EXPECT_EQ(names(scan(&harmed)), (QStringList{QStringLiteral("Firm 1"), QStringLiteral("Firm 2")}));
        EXPECT_EQ(harmed.read, 2);
        EXPECT_EQ(names(scan(&next)), (QStringList{QStringLiteral("Firm 1"), QStringLiteral("Firm 2")}));
        EXPECT_EQ(next.kept, c.rebuilt ? 2 : 0);
    }
    QDir(cache).removeRecursively();
}

// Another program holding the cache file with an exclusive lock (a tool
// looking into it): the cache is left at once and the list reads the files,
// within a second, as often as the list opens; once the lock is gone the
// cache serves again.
TEST_F(CompanyListCacheTest, ALockedCacheIsLeftAtOnce)
{
    makeFirms(2);
    scan();
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const QByteArray cache = QFile::encodeName(CompanyListCache::FilePath());
    const pid_t tool = ::fork();
    if (tool == 0) {
        ::close(locked[0]);
        ::close(release[1]);
        sqlite3 *h = nullptr;
        const bool held = sqlite3_open(cache.constData(), &h) == SQLITE_OK &&
                          sqlite3_exec(h, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM CompanyFile;",
                                       nullptr, nullptr, nullptr) == SQLITE_OK;
        const char said = held ? 'L' : 'x';
        (void)!::write(locked[1], &said, 1);
        char c;
        (void)!::read(release[0], &c, 1);  // until the test closes its end
        sqlite3_close(h);
        ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char said = 0;
    ASSERT_EQ(::read(locked[0], &said, 1), 1);
    ASSERT_EQ(said, 'L') << "the tool could not lock the cache";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        QElapsedTimer clock;
        clock.start();
        CompanyScan::ReadCounts counts;
        const QList<CompanyListRow> rows = scan(&counts);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(names(rows), (QStringList{QStringLiteral("Firm 1"), QStringLiteral("Firm 2")}));
        EXPECT_EQ(counts.read, 2);
    }
    ::close(release[1]);
    ::close(locked[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(tool, &status, 0), tool);
    CompanyScan::ReadCounts after;
    scan(&after);
    EXPECT_EQ(after.kept, 2) << "the entries were kept through the lock";
}

// A cache an earlier version left readable by everyone is made the owner's
// alone at the next pass, its log and shared memory with it.
TEST_F(CompanyListCacheTest, ACacheOpenToOthersIsClosedToThem)
{
    makeFirms(1);
    scan();
    const QString cache = CompanyListCache::FilePath();
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(cache, open));
    Db other(QStringLiteral("cache-holder"));  // keeps the log and shared memory there
    other.open(cache, false, true);
    other.scalar(QStringLiteral("SELECT count(*) FROM CompanyFile"));
    for (const char *suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(cache + QLatin1String(suffix)))
            ASSERT_TRUE(QFile::setPermissions(cache + QLatin1String(suffix), open));
    scan();
    for (const char *suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        if (QFileInfo::exists(cache + QLatin1String(suffix)))
            EXPECT_EQ(QFile::permissions(cache + QLatin1String(suffix)) &
                          (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                           QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                      QFile::ReadOwner | QFile::WriteOwner);
    }
    other.close();
}

// A company file reached through a link: the engine keeps its journal
// beside the file the link leads to, and a rename another counter saves
// through the link (its books still open) is seen at the next pass.
TEST_F(CompanyListCacheTest, AFileReachedThroughALinkShowsItsSavedName)
{
    Firm f;
    f.name = QStringLiteral("Linked Tailors");
    const QString real = MakeCompanyFile(home() + QStringLiteral("/Elsewhere/Books"), f);
    ASSERT_TRUE(QDir().mkpath(data(QStringLiteral("Data 3"))));
    const QString link = data(QStringLiteral("Data 3/Razidudiru12.mdb"));
    ASSERT_TRUE(QFile::link(real, link));
    settle();
    scan();
    CompanyScan::ReadCounts kept;
    EXPECT_EQ(names(scan(&kept)), QStringList{QStringLiteral("Linked Tailors")});
    ASSERT_EQ(kept.kept, 1);

    // The other counter renames the company through the link, with a third
    // reading meanwhile: the save's journal lies beside the real file while
    // it is made, and nothing is left beside either name after it.
    Db reading(QStringLiteral("reading-counter"));
    reading.open(link, false, true);
    reading.scalar(QStringLiteral("SELECT count(*) FROM Company"));
    Db other(QStringLiteral("other-counter"));
    other.open(link);
    other.exec(QStringLiteral("UPDATE Company SET CompanyName = 'Renamed Tailors'"));
    for (const char *suffix : {"-wal", "-journal"}) {
        EXPECT_FALSE(QFileInfo::exists(real + QLatin1String(suffix))) << suffix;
        EXPECT_FALSE(QFileInfo::exists(link + QLatin1String(suffix))) << suffix;
    }
    CompanyScan::ReadCounts renamed;
    EXPECT_EQ(names(scan(&renamed)), QStringList{QStringLiteral("Renamed Tailors")});
    EXPECT_EQ(renamed.read, 1);
    other.close();
}

// The window: a company renamed through its own save shows its new name
// when the list opens again, though the list kept its rows from the first
// opening.
TEST_F(CompanyListCacheTest, ListOpenedAgainShowsTheSavedName)
{
    makeFirm(QStringLiteral("Data 2"), QStringLiteral("Beta Stitch"));
    gCompanyDb.open(makeFirm(QStringLiteral("Data 1"), QStringLiteral("Alpha Garments")));
    settle();
    auto open = [] {
        auto *w = Windows::Show<frmCompanyList>();
        w->ScanPending();
        QStringList shown;
        for (int i = 0; i < w->Lv1->Rows(); ++i)
            shown << w->Lv1->CellText(i, 0);
        shown.sort();
        return std::make_pair(w, shown);
    };
    auto [first, before] = open();
    EXPECT_EQ(before, (QStringList{QStringLiteral("Alpha Garments"), QStringLiteral("Beta Stitch")}));
    Windows::Close(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cacheEntries(), 2);

    CompanyInfo::Row row = CompanyInfo::Load();
    row.companyName = QStringLiteral("Alpha Couture");
    CompanyInfo::Save(row);
    auto [second, after] = open();
    EXPECT_EQ(after, (QStringList{QStringLiteral("Alpha Couture"), QStringLiteral("Beta Stitch")}));
    SaveWindowPng(second, QStringLiteral("frmCompanyList_after_save"));
    gCompanyDb.close();
}

}  // namespace
