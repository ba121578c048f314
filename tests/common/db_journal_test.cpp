// How the books keep a save's pages until they are in the file: the log on
// a folder of this computer, the rollback journal on a folder other
// computers open (by the folder's file system type, or the mark a counter on
// the network left beside the file), one rule for every counter of a folder.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "common/Db.h"

namespace db_journal_test {

quint64 g_type = 0;
quint64 TypeSet(const QString &)
{
    return g_type;
}

class DbJournal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
        Db make(QStringLiteral("journal-make"));
        make.open(file, true);
        make.execScript("CREATE TABLE Line (K INTEGER PRIMARY KEY, Who TEXT)");
        make.close();
        Db::SetFileSystemTypeReader(&TypeSet);
    }
    void TearDown() override { Db::SetFileSystemTypeReader(nullptr); }
    static void save(const Db &db, const QString &who)
    {
        DbTransaction t(db);
        db.exec("INSERT INTO Line (Who) VALUES (?)", {who});
        t.commit();
    }
    QStringList besideTheFile() const
    {
        return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    }
    QTemporaryDir dir;
    QString file;
};

TEST_F(DbJournal, TheFileSystemTypeTellsAFolderOtherComputersOpen)
{
    const struct {
        const char *name;
        quint64 type;
        bool shared;
    } cases[] = {
        {"nfs", 0x6969, true},          {"cifs", 0xff534d42, true},   {"smb2", 0xfe534d42, true},
        {"smbfs", 0x517b, true},        {"fuse (sshfs)", 0x65735546, true}, {"9p", 0x01021997, true},
        {"ceph", 0x00c36400, true},     {"ext4", 0xef53, false},      {"xfs", 0x58465342, false},
        {"btrfs", 0x9123683e, false},   {"tmpfs", 0x01021994, false}, {"overlayfs", 0x794c7630, false},
        {"unknown (0)", 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Db::SharedByComputers(c.type), c.shared) << c.name;
    // This machine's own folder, read for real.
    Db::SetFileSystemTypeReader(nullptr);
    EXPECT_NE(Db::FileSystemTypeOf(dir.path()), 0u);
}

TEST_F(DbJournal, TheModeFollowsTheFolder)
{
    const struct {
        const char *name;
        quint64 type;
        bool marked;
        Db::JournalMode mode;
    } cases[] = {
        {"a local disk", 0xef53, false, Db::JournalMode::Wal},
        {"memory", 0x01021994, false, Db::JournalMode::Wal},
        {"nfs", 0x6969, false, Db::JournalMode::Rollback},
        {"cifs", 0xff534d42, false, Db::JournalMode::Rollback},
        {"sshfs", 0x65735546, false, Db::JournalMode::Rollback},
        {"the disk of the computer holding a marked folder", 0xef53, true, Db::JournalMode::Rollback},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Db::SharedFolderMark(file));
        if (c.marked) {
            QFile mark(Db::SharedFolderMark(file));
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        }
        g_type = c.type;
        Db db(QStringLiteral("journal-mode"));
        db.open(file);
        EXPECT_EQ(db.journalMode(), c.mode);
        EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(),
                  c.mode == Db::JournalMode::Wal ? QStringLiteral("wal") : QStringLiteral("delete"));
        save(db, QString::fromLatin1(c.name));
        const bool rollback = c.mode == Db::JournalMode::Rollback;
        // After a save nothing but the books (and the mark) lies beside
        // them in the rollback journal's mode; in the log's, the log is empty.
        if (rollback) {
            EXPECT_EQ(besideTheFile(), (QStringList{"Razidudiru12.mdb", "Razidudiru12.mdb-shared"}));
        } else {
            EXPECT_EQ(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
            EXPECT_FALSE(QFileInfo::exists(Db::SharedFolderMark(file)));
        }
        db.close();
        Db again(QStringLiteral("journal-mode-again"));
        again.open(file, false, true);
        EXPECT_EQ(again.scalar("SELECT count(*) FROM Line WHERE Who = ?", {QString::fromLatin1(c.name)}).toInt(), 1);
    }
}

// One rule for the folder: a counter on the network can't share the books
// with one that has them open in the log's mode; once that one closes, the
// network counter leaves its mark, and the computer holding the folder keeps
// the rollback journal from its next open on.
TEST_F(DbJournal, OneRuleForEveryCounterOfTheFolder)
{
    g_type = 0xef53;
    Db local(QStringLiteral("journal-local"));
    local.open(file);
    ASSERT_EQ(local.journalMode(), Db::JournalMode::Wal);
    save(local, QStringLiteral("local"));

    g_type = 0xff534d42;
    Db network(QStringLiteral("journal-network"));
    try {
        network.open(file);
        ADD_FAILURE() << "opened in the rollback journal's mode beside a counter in the log's";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), Db::kSharedFolderError);
        EXPECT_TRUE(e.text().contains(file)) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("close the company on every other computer"))) << e.text().toStdString();
    }
    EXPECT_FALSE(network.isOpen());
    // The local counter goes on saving.
    save(local, QStringLiteral("local"));
    local.close();

    network.open(file);
    EXPECT_EQ(network.journalMode(), Db::JournalMode::Rollback);
    save(network, QStringLiteral("network"));
    EXPECT_TRUE(QFileInfo::exists(Db::SharedFolderMark(file)));

    g_type = 0xef53;
    Db holder(QStringLiteral("journal-holder"));
    holder.open(file);
    EXPECT_EQ(holder.journalMode(), Db::JournalMode::Rollback);
    save(holder, QStringLiteral("local"));
    EXPECT_EQ(network.scalar("SELECT count(*) FROM Line").toInt(), 4);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
}

}  // namespace db_journal_test
