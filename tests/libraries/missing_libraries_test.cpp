// The program run against stand-ins for the libraries it opens on first use
// (web, backup archive, workbook reading and writing), found by the loader
// before the system's own through LD_LIBRARY_PATH: in one run each stand-in
// needs a library that is not there, so none can be loaded; in the other
// each is a library of the right name without a single function. The
// program starts, and every use of such a library fails as that service's
// error, which the window shows, and the program carries on with its books
// as they were. GARNAVO_STAND_INS names the run ("unloadable",
// "incomplete"); ctest sets both.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <dlfcn.h>
#include <functional>

#include "LazyLibraryNames.h"
#include "app/ProgramApplication.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/LazyLibraries.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "gst/frmGSTR2AReconciliation.h"
#include "messaging/BackupArchive.h"
#include "messaging/BackupRestore.h"
#include "messaging/frmAutoBackup.h"
#include "messaging/frmRestore.h"
#include "support/TestEnv.h"

namespace missing_libraries_test {

QString standIns()
{
    return qEnvironmentVariable("GARNAVO_STAND_INS");
}

// What the message of a library that fails says in this run.
QString failurePhrase()
{
    return standIns() == QLatin1String("unloadable") ? QStringLiteral("could not be loaded") : QStringLiteral("has no function");
}

void expectNamesLibrary(const QString &text, const char *soname)
{
    EXPECT_TRUE(text.contains(QLatin1String(soname))) << text.toStdString();
    EXPECT_TRUE(text.contains(failurePhrase())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Reinstall the program's packages"))) << text.toStdString();
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

class MissingLibraries : public CompanyTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIns() == QLatin1String("unloadable") || standIns() == QLatin1String("incomplete"))
            << "run through ctest, which puts the stand-ins first on the loader's path";
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec("DELETE FROM Company");
        gCompanyDb.exec("INSERT INTO Company (CompanyName, City) VALUES ('Test Tailors', 'Pune')");
        gCompanyDb.exec("DELETE FROM FinancialYear");
        gCompanyDb.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        companyFile = gCompanyDb.path();
        backups = ProgramFolder::path(QStringLiteral("Backup/Test_Tailors_2526"));
        QDir().mkpath(backups);
        // A backup as the folder lists it; it is never opened, as the
        // archive library is not there to open it.
        archive = backups + QStringLiteral("/Test_Tailors_2526_20250604_180000.zip");
        writeFile(archive, QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        CompanyTest::TearDown();
    }
    QString companyFile, backups, archive;
};

// The stand-ins are what this process finds under the libraries' names:
// what every other case relies on.
TEST_F(MissingLibraries, TheLoaderFindsTheStandIns)
{
    const struct {
        const char *soname;
        const char *function;
    } libraries[] = {{GARNAVO_SONAME_CURL, "curl_easy_init"},
                     {GARNAVO_SONAME_ARCHIVE, "archive_read_new"},
                     {GARNAVO_SONAME_ZIP, "zip_open"},
                     {GARNAVO_SONAME_XLSXWRITER, "workbook_new"}};
    for (const auto &l : libraries) {
        SCOPED_TRACE(l.soname);
        void *h = dlopen(l.soname, RTLD_NOW | RTLD_LOCAL);
        if (standIns() == QLatin1String("unloadable")) {
            EXPECT_EQ(h, nullptr);
        } else {
            ASSERT_NE(h, nullptr) << dlerror();
            EXPECT_EQ(dlsym(h, l.function), nullptr);
            dlclose(h);
        }
    }
}

// The program itself starts on a fresh folder, shows its first window and
// leaves cleanly: none of these libraries is needed to start.
TEST_F(MissingLibraries, TheProgramStarts)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARNAVO_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("GARNAVO_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(GARNAVO_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

// Every engine that calls one of the libraries fails as its own service,
// with a message naming the library, and changes nothing.
TEST_F(MissingLibraries, EachEngineFailsAsItsOwnService)
{
    gCompanyDb.close();
    const QByteArray before = fileHash(companyFile);
    const QString workbook = home() + QStringLiteral("/accounts.xlsx");
    writeFile(workbook, QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    const QString written = home() + QStringLiteral("/written.xlsx");
    BackupRestore::CompanyIdentity company{QStringLiteral("Test Tailors"), QString(), QStringLiteral("2526")};

    const struct {
        const char *name;
        const char *soname;
        std::function<QString()> use;  // the engine's error text
    } cases[] = {
        {"the restore", GARNAVO_SONAME_ARCHIVE,
         [&] {
             try {
                 BackupRestore::Restore(archive, gCompanyPath, company, QString(), QDateTime(QDate(2025, 6, 5), QTime(9, 0)));
             } catch (const BackupError &e) {
                 EXPECT_TRUE(e.text().contains(QStringLiteral("Nothing was restored"))) << e.text().toStdString();
                 return e.text();
             }
             return QStringLiteral("restored");
         }},
        {"whose books a backup holds", GARNAVO_SONAME_ARCHIVE,
         [&] {
             try {
                 BackupRestore::ArchiveIdentity(archive);
             } catch (const BackupError &e) {
                 return e.text();
             }
             return QStringLiteral("read");
         }},
        {"a copy unpacked from a backup", GARNAVO_SONAME_ARCHIVE,
         [&] {
             try {
                 BackupArchive::ExtractFirstEntry(archive, home() + QStringLiteral("/copy.mdb"));
             } catch (const BackupError &e) {
                 return e.text();
             }
             return QStringLiteral("unpacked");
         }},
        {"the backup", GARNAVO_SONAME_ARCHIVE,
         [&] {
             try {
                 BackupArchive::Make(companyFile, QStringLiteral("Test_Tailors_2526_20250605_090000"), backups);
             } catch (const BackupError &e) {
                 return e.text();
             }
             return QStringLiteral("made");
         }},
        {"a workbook read", GARNAVO_SONAME_ZIP,
         [&] {
             try {
                 XlsxReader book(workbook);
             } catch (const XlsxError &e) {
                 EXPECT_TRUE(e.text().contains(workbook)) << e.text().toStdString();
                 return e.text();
             }
             return QStringLiteral("read");
         }},
        {"a workbook read row by row", GARNAVO_SONAME_ZIP,
         [&] {
             try {
                 XlsxReader book(workbook, QStringLiteral("b2b"), [](const XlsxReader &, int) {});
             } catch (const XlsxError &e) {
                 return e.text();
             }
             return QStringLiteral("read");
         }},
        {"a workbook written", GARNAVO_SONAME_XLSXWRITER,
         [&] {
             try {
                 XlsxBook book(written);
                 book.text(1, 1, QStringLiteral("Cash"));
                 book.close();
             } catch (const std::runtime_error &e) {
                 return QString::fromStdString(e.what());
             }
             return QStringLiteral("written");
         }},
        {"a web call", GARNAVO_SONAME_CURL,
         [&] {
             const Http::Response r = Http::Get(QStringLiteral("http://127.0.0.1:9/status"));
             EXPECT_FALSE(r.ok);
             EXPECT_TRUE(r.error.contains(QStringLiteral("127.0.0.1 was not called"))) << r.error.toStdString();
             return r.error;
         }},
        {"a web post", GARNAVO_SONAME_CURL,
         [&] {
             const Http::Response r = Http::Post(QStringLiteral("https://gst.example.test/token"), "{}", "application/json");
             EXPECT_FALSE(r.ok);
             return r.error;
         }},
        {"a mail", GARNAVO_SONAME_CURL,
         [&] {
             Smtp::Message m;
             m.server = QStringLiteral("smtp.example.test");
             m.from = QStringLiteral("shop@example.test");
             m.to = {QStringLiteral("owner@example.test")};
             m.subject = QStringLiteral("Backup");
             const Smtp::Result r = Smtp::Send(m);
             EXPECT_FALSE(r.ok);
             return r.error;
         }},
    };
    // Twice: the second use of a library that failed fails alike.
    for (int round = 1; round <= 2; ++round) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", use " + std::to_string(round));
            expectNamesLibrary(c.use(), c.soname);
        }
    }
    EXPECT_EQ(fileHash(companyFile), before);
    // Nothing beside the books but the engine's own log (the backup read them).
    QStringList beside = QDir(gCompanyPath).entryList(QDir::Files | QDir::Hidden);
    beside.removeIf([](const QString &f) { return f.endsWith(QLatin1String("-wal")) || f.endsWith(QLatin1String("-shm")); });
    EXPECT_EQ(beside, QStringList{QStringLiteral("Razidudiru12.mdb")});
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(archive).fileName()});
    EXPECT_FALSE(QFileInfo::exists(written));
}

// F6's window: the restore refused with the library named, the wait cursor
// off, the window still up and the books as they were; for books that can't
// say whose they are (the backup is asked) as for readable ones.
TEST_F(MissingLibraries, TheRestoreWindowTellsAndStays)
{
    gCompanyDb.close();
    const struct {
        const char *name;
        bool readable;
        const char *told;
    } cases[] = {{"readable books", true, "Nothing was restored"},
                 {"damaged books", false, "The company to restore is not known, so nothing was restored."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.readable)
            writeFile(companyFile, QByteArray("not a database any more"));
        const QByteArray before = fileHash(companyFile);
        Windows::Show(QStringLiteral("frmRestore"));
        auto *w = Windows::Find<frmRestore>();
        ASSERT_NE(w, nullptr);
        w->txtSelectedPath->setText(gCompanyPath);
        w->txtPath->setText(backups);
        if (c.readable) {
            w->txtCompanyName->setText(QStringLiteral("Test Tailors"));
            w->txtFYCode->setText(QStringLiteral("2526"));
        }
        w->GetLoadAllCompany();
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        w->cmdRestore->click();
        ASSERT_FALSE(MsgBox::History().empty());
        const QString told = MsgBox::History().back().text;
        expectNamesLibrary(told, GARNAVO_SONAME_ARCHIVE);
        EXPECT_TRUE(told.contains(QLatin1String(c.told))) << told.toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Windows::Find<frmRestore>(), w);
        EXPECT_EQ(fileHash(companyFile), before);
        SaveWindowPng(w, QStringLiteral("frmRestore-") + standIns() + (c.readable ? QString() : QStringLiteral("-damaged")));
        Windows::Close(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An import of a workbook: the window tells the workbook could not be read,
// naming the library, and the earlier import stays.
TEST_F(MissingLibraries, AWorkbookImportTellsAndKeepsTheEarlierImport)
{
    gCompanyDb.exec("INSERT INTO GSTR2A (GSTIN, title, inum, txval) VALUES ('27AAAAA0000A1Z5', 'b2b', 'A-1', 100)");
    const QString workbook = home() + QStringLiteral("/GSTR2A.xlsx");
    writeFile(workbook, QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    Windows::Show(QStringLiteral("frmGSTR2AReconciliation"));
    auto *w = Windows::Find<frmGSTR2AReconciliation>();
    ASSERT_NE(w, nullptr);
    FileDialogs::ScriptPath(workbook);
    MsgBox::History().clear();
    w->cmdImport->click();
    ASSERT_FALSE(MsgBox::History().empty());
    const QString told = MsgBox::History().back().text;
    expectNamesLibrary(told, GARNAVO_SONAME_ZIP);
    EXPECT_TRUE(told.contains(QStringLiteral("The earlier import is kept unchanged."))) << told.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(gCompanyDb.scalar("SELECT group_concat(inum) FROM GSTR2A").toString(), QStringLiteral("A-1"));
    SaveWindowPng(w, QStringLiteral("frmGSTR2AReconciliation-") + standIns());
}

// The backup on leaving a company: the window tells the archive library is
// missing, no archive is written and the last backup's time stays unset.
TEST_F(MissingLibraries, TheBackupWindowTellsAndStampsNothing)
{
    gCatalogDb.exec("UPDATE Path SET BackupPath = '', OD1 = NULL");
    auto *w = Windows::Show<frmAutoBackup>();
    ASSERT_NE(w, nullptr);
    MsgBox::History().clear();
    EXPECT_TRUE(w->GetDataBackup().isEmpty());
    ASSERT_FALSE(MsgBox::History().empty());
    expectNamesLibrary(MsgBox::History().back().text, GARNAVO_SONAME_ARCHIVE);
    EXPECT_EQ(gCatalogDb.scalar("SELECT coalesce(OD1, '') FROM Path").toString(), QString());
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(archive).fileName()});
    EXPECT_EQ(Windows::Find<frmAutoBackup>(), w);
    SaveWindowPng(w, QStringLiteral("frmAutoBackup-") + standIns());
}

// The last guard: a failure that still leaves an event handler is shown,
// the wait cursor it left on is taken off, and the next event is handled.
TEST_F(MissingLibraries, AFailureLeavingAnEventHandlerIsShownAndTheProgramCarriesOn)
{
    class Throwing : public QObject {
    public:
        int handled = 0;
        bool event(QEvent *e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            ++handled;
            if (handled == 1) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                throw LibraryError(QStringLiteral("libexample.so.1"), QStringLiteral("The example library failed."));
            }
            return true;
        }
    } receiver;
    const int caught = ProgramApplication::CaughtCount();
    MsgBox::History().clear();
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
    EXPECT_EQ(receiver.handled, 2);
    EXPECT_EQ(ProgramApplication::CaughtCount(), caught + 1);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History().front().text.contains(QStringLiteral("The example library failed.")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace missing_libraries_test
