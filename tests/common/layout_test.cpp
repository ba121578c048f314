#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "support/PeakMemory.h"
#include "support/TestEnv.h"

#include <pthread.h>
#include <sys/resource.h>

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

// Everything a database file holds, in a fixed order: its schema and the
// rows of every table.
QStringList fileContents(const QString &file)
{
    Db db(QStringLiteral("layout-contents"));
    db.open(file);
    QStringList out;
    QSqlQuery objects = db.query(QStringLiteral("SELECT type, name, coalesce(sql, '') FROM sqlite_master "
                                                "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"));
    QStringList tables;
    while (objects.next()) {
        out << objects.value(0).toString() + QLatin1Char(' ') + objects.value(1).toString() + QLatin1Char(' ') +
                   objects.value(2).toString();
        if (objects.value(0).toString() == QLatin1String("table"))
            tables << objects.value(1).toString();
    }
    objects.finish();
    for (const QString &t : tables) {
        QSqlQuery rows = db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t));
        while (rows.next()) {
            QStringList cells;
            for (int i = 0; i < rows.record().count(); ++i)
                cells << rows.value(i).toString();
            out << t + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    out << QStringLiteral("user_version %1").arg(db.scalar(QStringLiteral("PRAGMA user_version")).toLongLong());
    db.close();
    return out;
}

// A new file is a copy of the database its schema script lays out, made when
// the program was built: the same schema, seed rows and version as the
// script run on the spot (the way a file that exists already gets it).
TEST(FreshLayoutTest, NewFilesHoldWhatTheirScriptsLayOut)
{
    QTemporaryDir dir;
    for (const char *kind : {"catalog", "company", "package", "label", "sms", "whatsapp"}) {
        SCOPED_TRACE(kind);
        const QString copied = dir.filePath(QStringLiteral("copied-%1.mdb").arg(kind));
        ProgramFolder::CreateDatabaseFile(copied, QString::fromLatin1(kind));
        const QString scripted = dir.filePath(QStringLiteral("scripted-%1.mdb").arg(kind));
        ASSERT_TRUE(ProgramFolder::MakeOwnerOnlyFile(scripted));
        ProgramFolder::CreateDatabaseFile(scripted, QString::fromLatin1(kind));
        EXPECT_EQ(fileContents(copied), fileContents(scripted));
        EXPECT_EQ(QFileInfo(copied).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        EXPECT_FALSE(QFileInfo::exists(copied + QStringLiteral(".layout")));
    }
}

// A first start killed while it laid out a file leaves only the working
// copy, never a half-made file under the real name; the next start makes the
// file whole and removes what the killed one left (an earlier release's
// working names carry no process id).
TEST(FreshLayoutTest, AKilledLayoutLeavesNothingThatPassesForTheFile)
{
    QTemporaryDir dir;
    const QByteArray oldHome = qgetenv("GARNAVO_HOME");
    qputenv("GARNAVO_HOME", dir.path().toUtf8());
    Settings::reset();
    const QString file = ProgramFolder::path(QStringLiteral("Zedodurov12.mdb"));
    const char *const left[] = {".999999999.layout", ".999999999.layout-wal", ".layout", ".layout-journal"};
    for (const char *name : left) {
        QFile f(file + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a database");
    }
    ProgramFolder::EnsureLayout();
    for (const char *name : left)
        EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(name))) << name;
    Db db(QStringLiteral("layout-after-kill"));
    db.open(file);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")).toInt(), 0);
    db.close();
    qputenv("GARNAVO_HOME", oldHome);
    Settings::reset();
}

// Files of a batch take their names only at its end, all of them; a batch
// left without its end (an error meanwhile) leaves nothing, not even its
// working files; a file that can't be put in place is named with its reason.
TEST(FreshLayoutTest, ABatchPutsItsFilesInPlaceAtItsEndOnly)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.rpt")), b = dir.filePath(QStringLiteral("sub/b.mdb"));
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const QString source = dir.filePath(QStringLiteral("source"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("first");
    }
    {
        ProgramFolder::LayoutBatch batch;
        ASSERT_TRUE(ProgramFolder::WriteWholeFile(a, "first", QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(ProgramFolder::CopyWholeFile(source, b, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_FALSE(QFileInfo::exists(a));
        EXPECT_FALSE(QFileInfo::exists(b));
        EXPECT_TRUE(batch.commit().isEmpty());
    }
    for (const QString &f : {a, b}) {
        QFile in(f);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << f.toStdString();
        EXPECT_EQ(in.readAll(), QByteArray("first"));
        EXPECT_EQ(in.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
    {
        ProgramFolder::LayoutBatch batch;
        ASSERT_TRUE(ProgramFolder::WriteWholeFile(a, "second", QFile::ReadOwner | QFile::WriteOwner));
    }
    QFile kept(a);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("first"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("a.rpt"), QStringLiteral("source")}));
    {
        ProgramFolder::LayoutBatch batch;
        ASSERT_TRUE(ProgramFolder::WriteWholeFile(b, "third", QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("sub"))).removeRecursively());
        const QStringList failed = batch.commit();
        ASSERT_EQ(failed.size(), 1);
        EXPECT_TRUE(failed.front().startsWith(b + QStringLiteral(": "))) << failed.front().toStdString();
    }
}

// A batch opened while another is open joins it: its files take their names
// at the outer batch's end, with the outer batch's files; a copy of a file
// still waiting in the batch is a copy of what the batch will put there.
TEST(FreshLayoutTest, ABatchWithinABatchWaitsForTheOuterOne)
{
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("made.mdb")), copy = dir.filePath(QStringLiteral("copy.mdb")),
                  inner = dir.filePath(QStringLiteral("inner.rpt"));
    ProgramFolder::LayoutBatch outer;
    ASSERT_TRUE(ProgramFolder::WriteWholeFile(made, "template", QFile::ReadOwner | QFile::WriteOwner));
    {
        ProgramFolder::LayoutBatch nested;
        ASSERT_TRUE(ProgramFolder::WriteWholeFile(inner, "inner", QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(ProgramFolder::CopyWholeFile(made, copy, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_TRUE(nested.commit().isEmpty());
    }
    for (const QString &f : {made, copy, inner})
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_TRUE(outer.commit().isEmpty());
    for (const auto &[f, bytes] : {std::pair{made, QByteArray("template")}, std::pair{copy, QByteArray("template")},
                                   std::pair{inner, QByteArray("inner")}}) {
        QFile in(f);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << f.toStdString();
        EXPECT_EQ(in.readAll(), bytes);
    }
}

// A batch put in place where the system can make no more threads (its
// address space spent here) still puts every file in place: the waits no
// thread could be made for are done by the committing thread, and the
// threads that were made are joined, whether none, one or a few could be.
TEST(FreshLayoutTest, ABatchIsPutInPlaceWhereFewerThreadsCanBeMade)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's own mappings need an unlimited address space";
#endif
    pthread_attr_t attr;
    size_t stack = 0;
    ASSERT_EQ(pthread_getattr_default_np(&attr), 0);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    ASSERT_GT(stack, 0u);
    constexpr int kFiles = 24;
    for (const int threadsThatFit : {0, 1, 3}) {
        SCOPED_TRACE(threadsThatFit);
        QTemporaryDir dir;
        const PeakMemory::ChildRun run = PeakMemory::RunInChild([&] {
            ProgramFolder::LayoutBatch batch;
            for (int i = 0; i < kFiles; ++i)
                if (!ProgramFolder::WriteWholeFile(dir.filePath(QStringLiteral("f%1.rpt").arg(i)), "whole",
                                                   QFile::ReadOwner | QFile::WriteOwner))
                    return QByteArray("not written");
            // Room for the threads that fit, and half a thread's stack for
            // the rest of the work.
            const rlim_t room = rlim_t(PeakMemory::StatusKb("VmSize:")) * 1024 + rlim_t(threadsThatFit) * stack + stack / 2;
            const rlimit limit{room, room};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                return QByteArray("no limit");
            return QByteArray::number(batch.commit().size());
        });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.said, QByteArray("0"));
        for (int i = 0; i < kFiles; ++i) {
            QFile in(dir.filePath(QStringLiteral("f%1.rpt").arg(i)));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << i;
            EXPECT_EQ(in.readAll(), QByteArray("whole"));
        }
    }
}

}  // namespace
