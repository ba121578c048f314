// The notice after a save: every write transaction on the company's books
// that changed rows reaches each loaded window that follows saves, once per
// handled event, after the saving code has returned; reads, rolled-back
// writes and other databases give none, and a window's own reload that writes
// gives no second notice.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "common/Db.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"

class SaveNoticeFollower : public QWidget {
    Q_OBJECT
public:
    int calls = 0;
    bool writeWhenTold = false;
    Q_INVOKABLE void FollowSaves()
    {
        ++calls;
        if (writeWhenTold) {
            // A reload that refreshes stored figures writes in a transaction.
            DbTransaction tx(gCompanyDb);
            gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = coalesce(Amount1, 0) WHERE AccountID = 1"));
            tx.commit();
        }
    }
};
GARNAVO_REGISTER_WINDOW(SaveNoticeFollower)

// A window without the member is left alone.
class SaveNoticeBystander : public QWidget {
    Q_OBJECT
};
GARNAVO_REGISTER_WINDOW(SaveNoticeBystander)

namespace {

class SaveNoticeTest : public CompanyTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        QCoreApplication::processEvents();
        CompanyTest::TearDown();
    }
    void write(const Db &db, const QString &sql, bool commit = true)
    {
        DbTransaction tx(db);
        db.exec(sql);
        if (commit)
            tx.commit();
    }
};

TEST_F(SaveNoticeTest, EverySaveReachesTheWindowsThatFollowOnceTheHandlerIsDone)
{
    auto *w = Windows::Get<SaveNoticeFollower>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(Windows::Get<SaveNoticeBystander>(), nullptr);
    QCoreApplication::processEvents();
    w->calls = 0;

    const struct {
        const char *what;
        const Db *db;
        const char *sql;
        bool commit;
        int calls;
    } cases[] = {
        {"a save", &gCompanyDb, "INSERT INTO Unit (UnitName) VALUES ('n1')", true, 1},
        {"a read", &gCompanyDb, "SELECT count(*) FROM Account", true, 0},
        {"a write that changed nothing", &gCompanyDb, "DELETE FROM Unit WHERE UnitName = 'none'", true, 0},
        {"a write rolled back", &gCompanyDb, "INSERT INTO Unit (UnitName) VALUES ('n2')", false, 0},
        {"another database", &gCatalogDb, "DELETE FROM Printing", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        w->calls = 0;
        if (c.db == &gCatalogDb)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('x')"));
        write(*c.db, QString::fromLatin1(c.sql), c.commit);
        EXPECT_EQ(w->calls, 0) << "nothing reloads under the saving code";
        QCoreApplication::processEvents();
        EXPECT_EQ(w->calls, c.calls);
    }

    // Several saves of one press give one reload; a nested transaction's
    // commit counts with the outer one.
    w->calls = 0;
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('a')"));
    {
        DbTransaction outer(gCompanyDb);
        {
            DbTransaction inner(gCompanyDb);
            gCompanyDb.exec(QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('b')"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_TRUE(SaveNotice::Pending());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->calls, 1);
    EXPECT_FALSE(SaveNotice::Pending());

    // A window that must show the figures at once takes the notice now.
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('c')"));
    SaveNotice::DeliverPending();
    EXPECT_EQ(w->calls, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->calls, 2);
}

TEST_F(SaveNoticeTest, AReloadThatWritesGivesNoEcho)
{
    auto *w = Windows::Get<SaveNoticeFollower>();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    w->calls = 0;
    w->writeWhenTold = true;
    gCompanyDb.exec(QStringLiteral("INSERT OR IGNORE INTO Account (AccountID, AccountName) VALUES (1, 'Cash')"));
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('d')"));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w->calls, 1);
    EXPECT_FALSE(SaveNotice::Pending());
}

}  // namespace

#include "save_notice_test.moc"
