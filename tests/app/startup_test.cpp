// Start-up on a fresh program folder, the splash with and without a release
// record, and the way from the splash through the login into the main
// window with its home panel.
#include <gtest/gtest.h>
#include <iostream>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/LoginLogic.h"
#include "app/MDIForm1.h"
#include "app/MakerService.h"
#include "app/StartUp.h"
#include "common/UpgradeDatabase.h"
#include "app/Updater.h"
#include "app/frmCalender.h"
#include "app/frmLogin.h"
#include "app/frmSplash.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/UserPassword.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/CompanyListCache.h"
#include "company/modCompanyScan.h"
#include "company/modCreateCompany.h"
#include "company/modOpenCompany.h"
#include "messaging/BackupArchive.h"
#include "printing/ReportLayouts.h"
#include "support/TestEnv.h"

#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <csignal>
#include <sqlite3.h>
#include <string>
#include <vector>

#include <QtCore/QDirIterator>
#include <sys/stat.h>

namespace {

void closeCommon()
{
    for (Db *db : {&gCatalogDb, &gPackageDb, &gLabelDb, &gSmsDb, &gReportDesignDb, &gWhatsAppDb, &gDbInfoDb})
        db->close();
}

// A program folder that holds nothing yet, as on the first start.
class StartUpTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        closeCommon();
        m_fresh = home() + QStringLiteral("/fresh");
        qputenv("GARNAVO_HOME", m_fresh.toUtf8());
        Settings::reset();
        MakerService::SetOnlineForTest(false);
        Updater::SetExitHandler([this](int code) { exitCode = code; });
        Updater::SetHandOverWaitMs(0);
        // No copy of this program file runs: copies of the test program beside
        // this one (other shards) do not keep the hand-over back.
        Updater::SetProgramFileCounted(home() + QStringLiteral("/no program"));
    }
    void TearDown() override
    {
        MakerService::SetOnlineForTest(std::nullopt);
        Updater::SetExitHandler(nullptr);
        Updater::SetHandOverWaitMs(2000);
        Updater::SetProgramFileCounted(QString());
        ProgramFolderTest::TearDown();
    }
    void installUpdater()
    {
        ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::root());
        QFile f(ProgramFolder::path("AutoUp.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
    }
    QString m_fresh;
    int exitCode = -1;
};

TEST_F(StartUpTest, FreshFolderMakesItsFilesOpensEveryHandleAndNeedsTheUpdater)
{
    ASSERT_FALSE(QFileInfo::exists(m_fresh));
    // The installer's layout, then start-up itself.
    ProgramFolder::EnsureLayout();
    StartUp::InstallCompanions();  // nothing built next to the tests: no updater
    EXPECT_EQ(StartUp::Main(), StartUp::Result::UpdaterMissing);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    const MsgBox::Shown &m = MsgBox::History().front();
    EXPECT_EQ(m.text, QStringLiteral("This application failed to start because AutoUpdate.exe was not found.\r\r"
                                     "Please Contact Your Programvendor"));
    EXPECT_EQ(m.style, MsgBox::vbExclamation);
    EXPECT_TRUE(m.title.trimmed().isEmpty());
    // Every database is open and the date form set before the refusal.
    for (Db *db : {&gCatalogDb, &gPackageDb, &gLabelDb, &gSmsDb, &gReportDesignDb, &gWhatsAppDb, &gDbInfoDb})
        EXPECT_TRUE(db->isOpen()) << db->connectionName().toStdString();
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path("Customize/Query Manager.mdb")));
    EXPECT_TRUE(gReportDesignDb.tableExists("ByProducts"));  // a copy of the company template
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path("DBInfo.mdb")));
    EXPECT_TRUE(gDbInfoDb.tableExists("Path"));  // a copy of the catalogue
    EXPECT_EQ(gShortDateFormat, QStringLiteral("dd-MMM-yy"));

    // With the updater in place start-up goes on; a second start keeps the
    // files it made.
    closeCommon();
    MsgBox::History().clear();
    gDbInfoDb.open(ProgramFolder::path("DBInfo.mdb"));
    gDbInfoDb.exec("INSERT INTO Path (OT2) VALUES ('kept@example.in')");
    gDbInfoDb.close();
    installUpdater();
    EXPECT_EQ(StartUp::Main(), StartUp::Result::Ready);
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(gDbInfoDb.scalar("SELECT count(*) FROM Path WHERE OT2 = 'kept@example.in'").toInt(), 1);
}

// A start removes the work folder a company creation killed on this
// computer left in the data folder, and keeps a running one's.
TEST_F(StartUpTest, AStartRemovesTheWorkFolderOfAKilledCompanyCreation)
{
    ProgramFolder::EnsureLayout();
    installUpdater();
    const QString data = ProgramFolder::path("Data");
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished(10000));
    const QString running = QFileInfo(CreateCompany::NewCompanyWorkFolder(data)).fileName();
    const QString pid = QStringLiteral("-%1-").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(running.contains(pid));
    QString killed = running;
    killed.replace(pid, QStringLiteral("-%1-").arg(gone.processId())).replace(QStringLiteral("XXXXXX"), QStringLiteral("Ab12Cd"));
    QString mine = running;
    mine.replace(QStringLiteral("XXXXXX"), QStringLiteral("Ef34Gh"));
    for (const QString &f : {killed, mine})
        ASSERT_TRUE(QDir(data).mkpath(f + QStringLiteral("/inside")));
    EXPECT_EQ(StartUp::Main(), StartUp::Result::Ready);
    EXPECT_EQ(QDir(data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{mine});
}

// The release before, running on the program folder GARNAVO_LAYOUT_HOME: it
// keeps the folder's own files in the log's mode, a save of its own in each
// log, for as long as it runs; says "holding", and quits at "close" on its
// input.
TEST(EarlierReleaseChild, DISABLED_HoldsTheProgramFolderInTheLog)
{
    const QString home = qEnvironmentVariable("GARNAVO_LAYOUT_HOME");
    ASSERT_FALSE(home.isEmpty());
    std::vector<sqlite3 *> held;
    for (const char *name : {"Zedodurov12.mdb", "DBInfo.mdb", "Package.mdb", "SMS.mdb"}) {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(home + QLatin1Char('/') + QLatin1String(name)).constData(), &h,
                                  SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        sqlite3_busy_timeout(h, 5000);
        ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS EarlierRelease (K INTEGER);"
                                  "INSERT INTO EarlierRelease VALUES (1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << name << ' ' << sqlite3_errmsg(h);
        held.push_back(h);
    }
    std::cout << "holding" << std::endl;
    std::string word;
    while (std::getline(std::cin, word) && word != "close") {
    }
    for (sqlite3 *h : held)
        sqlite3_close(h);
}

// Today's release starts beside the release before, which holds the program
// folder's files in the log's mode for as long as it runs: the start opens
// them at once (no wait before any window is shown), saves into them beside
// the other, and once the other has quit the last connection takes each into
// the rollback journal with every save of both.
TEST_F(StartUpTest, AStartBesideTheReleaseBeforeOpensTheProgramFolderAtOnce)
{
    ProgramFolder::EnsureLayout();
    installUpdater();
    ASSERT_EQ(StartUp::Main(), StartUp::Result::Ready);
    ASSERT_TRUE(gSmsDb.isOpen());
    closeCommon();
    const QString folder = ProgramFolder::root();
    QProcess earlier;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARNAVO_LAYOUT_HOME"), folder);
    earlier.setProcessEnvironment(env);
    earlier.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=EarlierReleaseChild.DISABLED_HoldsTheProgramFolderInTheLog")});
    ASSERT_TRUE(earlier.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("holding") && earlier.waitForReadyRead(30000))
        said += earlier.readAllStandardOutput();
    ASSERT_TRUE(said.contains("holding")) << earlier.readAllStandardError().toStdString();

    MsgBox::History().clear();
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(StartUp::Main(), StartUp::Result::Ready);
    EXPECT_LT(took.elapsed(), 3000) << "the start waited for the release before";
    EXPECT_TRUE(MsgBox::History().empty());
    for (Db *db : {&gCatalogDb, &gDbInfoDb, &gPackageDb, &gSmsDb}) {
        SCOPED_TRACE(db->path().toStdString());
        ASSERT_TRUE(db->isOpen());
        EXPECT_EQ(db->scalar("SELECT count(*) FROM EarlierRelease").toInt(), 1);
        DbTransaction t(*db);
        db->exec("INSERT INTO EarlierRelease VALUES (2)");
        t.commit();
    }
    earlier.write("close\n");
    ASSERT_TRUE(earlier.waitForFinished(20000));
    closeCommon();
    for (const char *name : {"Zedodurov12.mdb", "DBInfo.mdb", "Package.mdb", "SMS.mdb"}) {
        SCOPED_TRACE(name);
        const QString file = ProgramFolder::path(QLatin1String(name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(int(f.read(20).at(18)), 1) << "taken into the rollback journal";
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
        Db look(QStringLiteral("startup-beside-look"));
        look.open(file, false, true);
        EXPECT_EQ(look.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        EXPECT_EQ(look.scalar("SELECT group_concat(K) FROM (SELECT K FROM EarlierRelease ORDER BY K)").toString(),
                  QStringLiteral("1,2"));
    }
}

// The first start of another program, for the test below: lays out the
// program folder GARNAVO_LAYOUT_HOME as a first start does, and ends.
TEST(FirstStartChild, DISABLED_LaysOutTheProgramFolder)
{
    const QByteArray home = qgetenv("GARNAVO_LAYOUT_HOME");
    ASSERT_FALSE(home.isEmpty());
    qputenv("GARNAVO_HOME", home);
    Settings::reset();
    ProgramFolder::EnsureLayout();
    StartUp::InstallCompanions();
    StartUp::Main();
}

// First starts killed at moments spread over their laying out: what a kill
// leaves under a file's own name is whole -- each report layout the shipped
// one, each database passing its check -- and the next start lays out the
// rest, leaving no working copy behind.
TEST_F(StartUpTest, AFirstStartKilledAtAnyMomentLeavesOnlyWholeFiles)
{
    const auto layOut = [&](const QString &folder, int killAfterMs) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GARNAVO_LAYOUT_HOME"), folder);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                              QStringLiteral("--gtest_filter=FirstStartChild.*")});
        EXPECT_TRUE(child.waitForStarted());
        QElapsedTimer took;
        took.start();
        if (killAfterMs >= 0 && !child.waitForFinished(killAfterMs))
            ::kill(pid_t(child.processId()), SIGKILL);
        // A start that ended before its kill is already finished, and a
        // second wait on it reports false.
        EXPECT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished(60000));
        return took.elapsed();
    };
    const qint64 whole = layOut(home() + QStringLiteral("/whole"), -1);
    ASSERT_GT(whole, 0);
    QHash<QString, QByteArray> shipped;
    for (const QString &name : ReportLayouts::ShippedNames()) {
        QFile f(QStringLiteral(":/reports/") + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        shipped.insert(name, f.readAll());
    }
    const int kills = 10;
    for (int i = 0; i < kills; ++i) {
        const QString folder = home() + QStringLiteral("/killed-%1").arg(i);
        const int at = int(whole * (i + 1) / (kills + 1));
        SCOPED_TRACE(at);
        layOut(folder, at);
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
            QFile f(folder + QStringLiteral("/Reports/") + it.key());
            if (f.open(QIODevice::ReadOnly))
                EXPECT_EQ(f.readAll(), it.value()) << it.key().toStdString() << " is not whole";
        }
        QDirIterator files(folder, {QStringLiteral("*.mdb")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            Db db(QStringLiteral("killed-start-check"));
            try {
                db.open(file, false, true);
                EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok")) << file.toStdString();
            } catch (const DbError &e) {
                ADD_FAILURE() << file.toStdString() << ": " << e.text().toStdString();
            }
        }
        // The program's own next start.
        layOut(folder, -1);
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
            QFile f(folder + QStringLiteral("/Reports/") + it.key());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == it.value()) << it.key().toStdString();
        }
        for (const char *made : {"DBInfo.mdb", "Customize/Query Manager.mdb", "Zedodurov12.mdb", "DB/Razidudiru12_Backup.mdb"})
            EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(made))) << made;
        QDirIterator work(folder, {QStringLiteral("*.layout"), QStringLiteral("*.layout-*")}, QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
        EXPECT_FALSE(work.hasNext()) << work.next().toStdString();
    }
}

// Working files of every step of a start, as starts killed at those steps
// leave them, go at the next start; those of a start still running stay.
TEST_F(StartUpTest, TheNextStartRemovesEveryWorkingFileAKilledStartLeft)
{
    ProgramFolder::EnsureLayout();
    const QString running = QString::number(QCoreApplication::applicationPid());
    const QStringList left = {QStringLiteral("DBInfo.mdb.999999999.layout"),
                              QStringLiteral("Customize/Query Manager.mdb.999999999.layout"),
                              QStringLiteral("Reports/Bill.rpt.999999999.layout"),
                              QStringLiteral("DB/Razidudiru12_Backup.mdb.999999999.layout-wal"),
                              QStringLiteral("AutoUp.exe.layout"),  // an earlier release's, without an id
                              QStringLiteral("wa/wa.exe.999999999.layout")};
    const QStringList kept = {QStringLiteral("SMS.mdb.") + running + QStringLiteral(".layout"),
                              QStringLiteral("Reports/Notes.layout.txt")};
    for (const QString &name : left + kept) {
        QFile f(ProgramFolder::path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write("part");
    }
    EXPECT_EQ(ProgramFolder::RemoveStaleLayoutFiles(), left.size());
    for (const QString &name : left)
        EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path(name))) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(name))) << name.toStdString();
}

// A program folder filled by the program itself, whatever the umask: the
// first start, a company created and open, the company list (and its cache
// of every company's name, address and tax numbers), a backup. Every file
// and folder in it is its owner's alone.
TEST_F(StartUpTest, EveryFileAndFolderTheProgramMakesIsTheOwnersAlone)
{
    for (const mode_t mask : {mode_t(000), mode_t(022)}) {
        SCOPED_TRACE(mask);
        const mode_t before = ::umask(mask);
        const QString folder = m_fresh + QStringLiteral("-%1").arg(mask, 3, 8, QLatin1Char('0'));
        qputenv("GARNAVO_HOME", folder.toUtf8());
        Settings::reset();
        ProgramFolder::EnsureLayout();
        {
            QFile updater(ProgramFolder::path("AutoUp.exe"));  // the installer's, owner-only
            ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
            updater.write("#!/bin/sh\nexit 0\n");
            updater.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        ASSERT_EQ(StartUp::Main(), StartUp::Result::Ready);
        CreateCompany::Input in;
        in.companyName = QStringLiteral("Shree Tailors");
        in.city = QStringLiteral("Nashik");
        in.state = QStringLiteral("Maharashtra");
        in.stateCode = QStringLiteral("27");
        in.gstNo = QStringLiteral("27ABCDE1234F1Z5");
        in.bankDetails = QStringLiteral("SBI 1234567890");
        in.startDate = QDate(2025, 4, 1);
        in.endDate = QDate(2026, 3, 31);
        in.password = QStringLiteral("Needle7");
        const CreateCompany::Result made = CreateCompany::Create(in, QStringLiteral("Data"));
        OpenCompany::OpenCompanyFolder(made.folder);
        gCompanyDb.exec("UPDATE Company SET City = 'Nashik Road'");  // the books open, their log written
        QStringList errors;
        const QList<CompanyListRow> listed =
            CompanyScan::ReadCompanyFiles(CompanyScan::WalkFolders(ProgramFolder::path("Data")), &errors);
        ASSERT_EQ(listed.size(), 1) << errors.join(' ').toStdString();
        BackupArchive::Make(gCompanyDb.path(), QStringLiteral("Shree_Tailors_2526"),
                            BackupArchive::DefaultFolder(QStringLiteral("Shree Tailors"), QStringLiteral("2526")));

        // The cache open as a list holds it, with its log and shared memory.
        CompanyListCache::Session held;
        QStringList open, modes;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        modes << QStringLiteral("%1 .").arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'));
        if (st.st_mode & 077)
            open << QStringLiteral(".");
        while (it.hasNext()) {
            const QString path = it.next();
            ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
            const QString rel = QDir(folder).relativeFilePath(path);
            modes << QStringLiteral("%1 %2").arg(st.st_mode & 0777, 3, 8, QLatin1Char('0')).arg(rel);
            if (st.st_mode & 077)
                open << QStringLiteral("%1 %2").arg(st.st_mode & 0777, 3, 8, QLatin1Char('0')).arg(rel);
        }
        std::cout << "umask " << QStringLiteral("%1").arg(mask, 3, 8, QLatin1Char('0')).toStdString() << ":\n  "
                  << modes.join(QStringLiteral("\n  ")).toStdString() << std::endl;
        EXPECT_TRUE(modes.contains(QStringLiteral("600 CompanyListCache.db"))) << "the cache was made";
        // Open, the cache and the books are kept with the rollback journal:
        // nothing lies beside them between saves.
        for (const QString &m : modes)
            EXPECT_FALSE(m.endsWith(QStringLiteral("-shm")) || m.endsWith(QStringLiteral("-wal"))) << m.toStdString();
        EXPECT_TRUE(modes.contains(QStringLiteral("700 Backup")));
        EXPECT_TRUE(open.isEmpty()) << "open to others:\n  " << open.join(QStringLiteral("\n  ")).toStdString();
        gCompanyDb.close();
        closeCommon();
        ::umask(before);
        EXPECT_FALSE(made.folder.isEmpty());
    }
}

TEST_F(StartUpTest, WithoutSmsOrWhatsAppFilesTheirHandlesStayUnset)
{
    ProgramFolder::EnsureLayout();
    QFile::remove(ProgramFolder::path("SMS.mdb"));
    QFile::remove(ProgramFolder::path("wa/WaDB.mdb"));
    installUpdater();
    EXPECT_EQ(StartUp::Main(), StartUp::Result::Ready);
    EXPECT_FALSE(gSmsDb.isOpen());
    EXPECT_FALSE(gWhatsAppDb.isOpen());
    EXPECT_TRUE(gCatalogDb.isOpen());
}

// A first start lays out every database with an identity of its own, the
// copies apart from what they are copies of, so that its opening finds them
// as books and writes (and waits for the disk) no more; a copy made at a
// later start from a file already in use is other books as well.
TEST_F(StartUpTest, AFirstStartLaysOutEachDatabaseWithAnIdentityOfItsOwn)
{
    const char *const files[] = {"Zedodurov12.mdb", "Package.mdb", "BarDb/dbCake.mdb", "SMS.mdb", "wa/WaDB.mdb",
                                 "DB/Razidudiru12_Backup.mdb", "DBInfo.mdb", "Customize/Query Manager.mdb"};
    const auto identities = [&] {
        QMap<QString, qint64> out;
        for (const char *f : files) {
            QFile in(ProgramFolder::path(QLatin1String(f)));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << f;
            const QByteArray h = in.read(100);
            out.insert(QLatin1String(f), h.size() == 100 ? qint64(quint8(h[68])) << 24 | quint8(h[69]) << 16 |
                                                               quint8(h[70]) << 8 | quint8(h[71])
                                                         : -1);
        }
        return out;
    };
    ProgramFolder::EnsureLayout();
    const QMap<QString, qint64> laid = identities();
    QSet<qint64> distinct;
    for (auto i = laid.begin(); i != laid.end(); ++i) {
        EXPECT_GT(i.value(), 0) << i.key().toStdString();
        distinct.insert(i.value());
    }
    EXPECT_EQ(distinct.size(), laid.size());
    installUpdater();
    ASSERT_EQ(StartUp::Main(), StartUp::Result::Ready);
    EXPECT_EQ(identities(), laid);
    // Copies made at a later start, of files held open.
    closeCommon();
    for (const char *f : {"DBInfo.mdb", "Customize/Query Manager.mdb"})
        ASSERT_TRUE(QFile::remove(ProgramFolder::path(QLatin1String(f))));
    ASSERT_EQ(StartUp::Main(), StartUp::Result::Ready);
    const QMap<QString, qint64> again = identities();
    EXPECT_NE(again.value("DBInfo.mdb"), again.value("Zedodurov12.mdb"));
    EXPECT_NE(again.value("Customize/Query Manager.mdb"), again.value("DB/Razidudiru12_Backup.mdb"));
    EXPECT_GT(again.value("DBInfo.mdb"), 0);
}

TEST_F(StartUpTest, AMissingCatalogueEndsStartUp)
{
    ProgramFolder::EnsureLayout();
    // A catalogue that can't be opened (a folder in its place) ends start-up
    // with the engine's error before anything else is made (the layout's copy
    // of the sound catalogue goes with it).
    QFile::remove(ProgramFolder::path("DBInfo.mdb"));
    QFile::remove(ProgramFolder::path("Zedodurov12.mdb"));
    QDir().mkpath(ProgramFolder::path("Zedodurov12.mdb"));
    QFile::setPermissions(ProgramFolder::root(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(StartUp::Main(), std::exception);
    QFile::setPermissions(ProgramFolder::root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path("DBInfo.mdb")));
}

// The splash leaves for the company list after 3500 ms when no record comes,
// and waits for the user when one does.
class SplashTest : public StartUpTest {
protected:
    void SetUp() override
    {
        StartUpTest::SetUp();
        ProgramFolder::EnsureLayout();
        installUpdater();
        ASSERT_EQ(StartUp::Main(), StartUp::Result::Ready);
    }
    // Runs the event loop until the splash leaves or the time is up; gives
    // the milliseconds it took, or -1 when it stayed.
    qint64 waitForLeave(frmSplash *s, int limitMs, QElapsedTimer t = {})
    {
        bool left = false;
        s->SetOnLeave([&left] { left = true; });
        if (!t.isValid())
            t.start();
        s->show();
        while (!left && t.elapsed() < limitMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The callback points at this frame's flag: a later Leave must not write there.
        if (!left)
            s->SetOnLeave(nullptr);
        return left ? t.elapsed() : -1;
    }
    void serve(const QByteArray &body, int status = 200, const QByteArray &type = "application/json")
    {
        server = std::make_unique<LocalHttpServer>([=](const LocalHttpServer::Request &) {
            LocalHttpServer::Reply r;
            r.status = status;
            r.contentType = type;
            r.body = body;
            return r;
        });
        Settings::setValue("Services/MakerServiceBase", server->url(""));
        MakerService::SetOnlineForTest(true);
    }
    std::unique_ptr<LocalHttpServer> server;
};

TEST_F(SplashTest, OfflineTheCompanyListFollowsAfter3500ms)
{
    QElapsedTimer sinceLoad;
    sinceLoad.start();
    auto *s = new frmSplash;
    EXPECT_EQ(gAppVersion, QStringLiteral("030524"));
    EXPECT_FALSE(s->FrameShown());
    const qint64 ms = waitForLeave(s, 6000, sinceLoad);
    EXPECT_GE(ms, 3400);
    EXPECT_LT(ms, 4600);
}

TEST_F(SplashTest, NullAnswerOrErrorPageBehaveAsNoRecord)
{
    for (auto [body, status] : {std::pair<QByteArray, int>{"null", 200},
                                {"<html><body>500 Internal Server Error</body></html>", 500}}) {
        serve(body, status, "text/html");
        auto *s = new frmSplash;
        EXPECT_FALSE(s->FrameShown()) << body.constData();
        EXPECT_TRUE(s->Timer1->isActive());
        EXPECT_EQ(server->requests().size(), 1u);
        EXPECT_EQ(server->requests()[0].target, QByteArray("/test/json.php?type=releasedetails24&software=garnavo"));
        s->Leave();
    }
}

TEST_F(SplashTest, AReleaseRecordWaitsForTheUser)
{
    serve(R"([{"title":"Festive release","whatsnew":"Faster [GST] returns","version":"040125","askupdate":"1",)"
          R"("version1":"23","notification":"","jpgfilename":"../../evil/pic.jpg"}])");
    auto *s = new frmSplash;
    EXPECT_TRUE(s->FrameShown());
    EXPECT_FALSE(s->Timer1->isActive());
    SaveWindowPng(s, "frmSplash_release");
    EXPECT_EQ(s->lblTitle->text(), QStringLiteral("Festive release"));
    EXPECT_EQ(s->lblWhatsNew->text(), QStringLiteral("Faster GST returns"));
    EXPECT_EQ(s->lblNewVersion->text(), QStringLiteral("Release Version : #040125"));
    EXPECT_EQ(s->lblCurrentVersion->text(), QStringLiteral("Current Version : #030524"));
    EXPECT_EQ(gLatestVersion, QStringLiteral("040125"));
    EXPECT_TRUE(s->cmdUpdateSoftware->isVisibleTo(s));
    // The picture's name from the service is only a bare name inside Updates.
    EXPECT_EQ(gUpdateImageFile, QStringLiteral("pic.jpg"));
    EXPECT_EQ(waitForLeave(s, 4200), -1);
    // "Update Software" with an empty answer sends nothing.
    InputBox::ScriptAnswer(QString());
    s->cmdUpdateSoftware_Click();
    EXPECT_EQ(server->requests().size(), 1u);
    s->cmdContinue->click();
    QApplication::processEvents();
}

TEST_F(SplashTest, SameVersionHidesTheOfferAndAnotherSeriesStopsTheProgram)
{
    serve(R"([{"title":"t","version":"030524","askupdate":1,"version1":23}])");
    auto *s = new frmSplash;
    EXPECT_TRUE(s->FrameShown());
    EXPECT_FALSE(s->cmdUpdateSoftware->isVisibleTo(s));
    EXPECT_EQ(exitCode, -1);
    s->Leave();

    for (const QByteArray body : {QByteArray(R"([{"version":"1","version1":"24","notification":"Please renew"}])"),
                                  QByteArray(R"([{"version":"1","notification":"Please renew"}])")}) {
        MsgBox::History().clear();
        exitCode = -1;
        serve(body);
        auto *stopped = new frmSplash;
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History()[0].text, QStringLiteral("Please renew"));
        EXPECT_EQ(MsgBox::History()[0].style & MsgBox::vbCritical, MsgBox::vbCritical);
        EXPECT_EQ(exitCode, 0);
        stopped->Leave();
    }
}

TEST_F(SplashTest, UpdateOfferSendsTheRequestAndHandsOver)
{
    serve(R"([{"title":"t","version":"040125","askupdate":1,"version1":23}])");
    auto *s = new frmSplash;
    InputBox::ScriptAnswer(QStringLiteral("98765 43210"));
    s->cmdUpdateSoftware_Click();
    ASSERT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(server->requests()[1].target,
              QByteArray("/test/json.php?type=getautoupdate&companyid=0&keyno=0&mobile=98765%2043210&software=garnavo"));
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(Companions::History().empty());
    EXPECT_EQ(Companions::History().back().program, Updater::UpdaterPath());
    QFile soft(ProgramFolder::path("software.txt")), temp(ProgramFolder::path("temp.txt"));
    ASSERT_TRUE(soft.open(QIODevice::ReadOnly));
    ASSERT_TRUE(temp.open(QIODevice::ReadOnly));
    EXPECT_EQ(soft.readAll(), QByteArray("garnavo\r\n"));
    EXPECT_EQ(temp.readAll(), LoginLogic::ProgramName().toUtf8() + "\r\n");
    s->Leave();
}

// The whole way: start-up, splash, main window without a company, a company
// opened, a wrong and a right password, the home panel, and leaving again.
TEST_F(SplashTest, FromStartUpThroughTheLoginToTheHomePanel)
{
    MDIForm1 main;
    auto *s = new frmSplash;
    bool left = false;
    s->SetOnLeave([&] {
        left = true;
        main.show();
    });
    s->show();
    s->Leave();
    ASSERT_TRUE(left);
    EXPECT_EQ(main.windowTitle(), LoginLogic::ProgramName());
    EXPECT_FALSE(main.menuAction("mnuDisplay")->isEnabled());
    EXPECT_FALSE(main.PicSideBar->isVisible());

    // The company list opens the company: its file, the upgrade, the login.
    ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path("Data/Data 1"));
    const QString file = ProgramFolder::path("Data/Data 1/Razidudiru12.mdb");
    ASSERT_TRUE(QFile::copy(ProgramFolder::path("DB/Razidudiru12_Backup.mdb"), file));
    gCompanyDb.open(file);
    gCompanyPath = ProgramFolder::path("Data/Data 1");
    UpgradeDatabase(gCompanyDb);
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City) VALUES ('Shree Tailors', 'Nashik')");
    const QString hash = HashUserPassword("Needle7");
    gCompanyDb.exec("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1) VALUES (2, 'Admin', "
                    "'SUPER USER', ?, ?)",
                    {hash, hash});
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate) VALUES (1, '2025-05-02'), (2, '2025-07-19')");
    gPackageDb.exec("INSERT INTO MainVideos (Title, Description, VideoLink) VALUES ('Taking a measurement order', "
                    "'How to book an order with measurements and try dates.', 'https://video.example/1')");
    Clock::setNow(QDateTime(QDate(2025, 8, 14), QTime(11, 30)));

    auto *login = qobject_cast<frmLogin *>(Windows::Show("frmLogin"));
    ASSERT_NE(login, nullptr);
    SaveWindowPng(&main, "MDIForm1_login");
    login->txtUserName->setText("admin");
    login->txtPassword->setText("needle");
    EXPECT_FALSE(login->cmdLogin_Click());
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Invalid Password"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Login").toInt(), 0);
    login->txtPassword->setText("NEEDLE7");
    EXPECT_TRUE(login->cmdLogin_Click());
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Login").toInt(), 1);
    EXPECT_EQ(gLoginNo, 1);
    EXPECT_TRUE(main.windowTitle().contains("[Shree Tailors,Nashik ]"));
    EXPECT_TRUE(main.menuAction("mnuDisplay")->isEnabled());

    auto *home = qobject_cast<frmCalender *>(Windows::Find("frmCalender"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->lblDate->text(), QStringLiteral("14"));
    EXPECT_EQ(home->lblDay->text(), QStringLiteral("Thursday"));
    EXPECT_EQ(home->lblMonth->text(), QStringLiteral("August-2025"));
    EXPECT_EQ(home->lblPrinter->text(), QStringLiteral("|     Last Bkp:      |     ,Entry Upto : 19-07-2025,2"));
    EXPECT_TRUE(home->fraVideo->isVisibleTo(home));
    EXPECT_EQ(home->lblVideoTitle->text(), QStringLiteral("Taking a measurement order"));
    main.PicSideBar->show();  // the rights of the position show it
    main.resize(1280, 800);
    QApplication::processEvents();
    const QString png = SaveWindowPng(&main, "MDIForm1_home_panel");
    EXPECT_TRUE(QFileInfo::exists(png));
    home->ExpandNavigation(true);
    SaveWindowPng(&main, "MDIForm1_home_panel_navigation");
    home->ExpandNavigation(false);

    // F1 on the home panel leaves the company: log-out time, menus off.
    Clock::setNow(QDateTime(QDate(2025, 8, 14), QTime(18, 5)));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(home, &f1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT LogOut FROM Login WHERE LoginNo = 1").toString(),
              QStringLiteral("2025-08-14 18:05:00"));
    EXPECT_FALSE(main.menuAction("mnuDisplay")->isEnabled());
    EXPECT_TRUE(main.menuAction("File")->isVisible());
    // The backup window is the door out; Esc in it leaves without an archive.
    QWidget *backup = Windows::Find("frmAutoBackup");
    ASSERT_NE(backup, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(backup, &esc);
    EXPECT_EQ(main.windowTitle(), LoginLogic::ProgramName());
    Clock::setNow(QDateTime());
    Windows::CloseAll();
}

}  // namespace
