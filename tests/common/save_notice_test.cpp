// The notice after a save: every write transaction on the company's books
// that changed rows reaches each loaded window that follows saves, once per
// handled event, after the saving code has returned; reads, rolled-back
// writes and other databases give none, and a window's own reload that writes
// gives no second notice. A window that is hidden or minimised is read once
// when it is shown again; a list that follows through SaveNotice::Follow
// keeps its current row and scroll, and only once its OK has filled it.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "common/Db.h"
#include "common/Facades.h"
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

// A register as the program's are made: OK fills the list of units (an "ID"
// column, not the first, is the key), and it follows saves by its OK.
class SaveNoticeList : public QWidget {
    Q_OBJECT
public:
    SaveNoticeList()
    {
        auto *root = new QVBoxLayout(this);
        list = new QTreeWidget(this);
        list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("ID")});
        ok = new QPushButton(QStringLiteral("OK"), this);
        root->addWidget(list);
        root->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] {
            ++loads;
            list->clear();
            QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT UnitName, UnitID FROM Unit ORDER BY UnitID"));
            while (q.next())
                new QTreeWidgetItem(list, {q.value(0).toString(), q.value(1).toString()});
            if (list->topLevelItemCount() == 0)
                MsgBox::Show(QStringLiteral("No Record Found"));
            list->setFocus();  // as many registers do after OK
        });
        SaveNotice::Follow(this, ok);
        resize(300, 200);
    }
    QTreeWidget *list;
    QPushButton *ok;
    int loads = 0;
};
GARNAVO_REGISTER_WINDOW(SaveNoticeList)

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
    // Shown: a window that is loaded but hidden waits until it is shown.
    auto *w = Windows::Show<SaveNoticeFollower>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(Windows::Show<SaveNoticeBystander>(), nullptr);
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
        {"a write outside any transaction", &gCompanyDb, "INSERT INTO Unit (UnitName) VALUES ('n3')", true, 1},
        {"a write outside any transaction that changed nothing", &gCompanyDb, "DELETE FROM Unit WHERE UnitName = 'none'",
         true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        w->calls = 0;
        if (c.db == &gCatalogDb)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('x')"));
        if (QByteArray(c.what).contains("outside"))
            c.db->exec(QString::fromLatin1(c.sql));
        else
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
    auto *w = Windows::Show<SaveNoticeFollower>();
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

TEST_F(SaveNoticeTest, AHiddenOrMinimisedWindowIsReadOnceWhenShownAgain)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    Windows::SetMdiArea(&area);
    struct Unset {
        ~Unset() { Windows::SetMdiArea(nullptr); }
    } unset;
    auto *w = Windows::Show<SaveNoticeFollower>();
    ASSERT_NE(w, nullptr);
    QMdiSubWindow *frame = area.subWindowList().value(0);
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();

    const struct {
        const char *what;
        std::function<void()> away, back;
    } cases[] = {
        {"minimised", [frame] { frame->showMinimized(); }, [frame] { frame->showNormal(); }},
        {"hidden", [w] { w->hide(); }, [w] { w->show(); }},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.away();
        QCoreApplication::processEvents();
        w->calls = 0;
        for (int i = 0; i < 3; ++i) {
            write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('h%1')").arg(++n));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(w->calls, 0) << "a window out of sight is not read on every save";
        c.back();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(w->calls, 1) << "read once when it is seen again";
        c.away();
        c.back();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(w->calls, 1) << "and not again without a save";
    }
}

TEST_F(SaveNoticeTest, AListFollowsOnceItsOkHasFilledItKeepingItsPlace)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Unit"));
    auto *w = Windows::Show<SaveNoticeList>();
    ASSERT_NE(w, nullptr);
    auto *typing = new QLineEdit;  // another window the user types in
    typing->show();
    QApplication::setActiveWindow(typing);
    typing->setFocus();
    QCoreApplication::processEvents();

    // Never asked for: a save does not read it.
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitID, UnitName) VALUES (1, 'u1')"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->loads, 0);

    w->ok->click();
    ASSERT_EQ(w->list->topLevelItemCount(), 1);
    for (int i = 2; i <= 60; ++i)
        gCompanyDb.exec(QStringLiteral("INSERT INTO Unit (UnitID, UnitName) VALUES (%1, 'same')").arg(i));
    QCoreApplication::processEvents();
    ASSERT_EQ(w->list->topLevelItemCount(), 60) << "a write alone is a save as well";
    // The user is on unit 40 (named as many others), scrolled down.
    w->list->setCurrentItem(w->list->topLevelItem(39));
    w->list->scrollToItem(w->list->topLevelItem(39));
    const int scrolled = w->list->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    typing->setFocus();
    QCoreApplication::processEvents();

    // A unit before it deleted elsewhere.
    const int loads = w->loads;
    write(gCompanyDb, QStringLiteral("DELETE FROM Unit WHERE UnitID = 10"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->loads, loads + 1);
    ASSERT_EQ(w->list->topLevelItemCount(), 59);
    ASSERT_NE(w->list->currentItem(), nullptr);
    EXPECT_EQ(w->list->currentItem()->text(1), QStringLiteral("40")) << "found again by its ID, not by its name";
    EXPECT_EQ(w->list->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(QApplication::focusWidget(), typing) << "the reload takes no focus from where the user types";

    // Emptied: the reload tells no one "No Record Found".
    MsgBox::History().clear();
    write(gCompanyDb, QStringLiteral("DELETE FROM Unit"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->list->topLevelItemCount(), 0);
    EXPECT_TRUE(MsgBox::History().empty());
    delete typing;
}

TEST_F(SaveNoticeTest, ANoticeWaitsForTheHandlerThatShowsAMessage)
{
    auto *w = Windows::Show<SaveNoticeFollower>();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    w->calls = 0;
    // The saving handler saves, then shows "Entry Saved" (an event loop of
    // its own) before it returns.
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('m')"));
    QEventLoop box;
    int callsWhileShown = -1;
    QTimer::singleShot(200, &box, [&] {
        callsWhileShown = w->calls;
        box.quit();
    });
    box.exec();
    EXPECT_EQ(callsWhileShown, 0) << "nothing reloads under the message";
    QElapsedTimer t;
    t.start();
    while (w->calls == 0 && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(w->calls, 1) << "once the handler is done";
}

TEST_F(SaveNoticeTest, AListWhoseBoxWasChangedAfterItsOkIsNotReadForIt)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Unit"));
    auto *w = Windows::Show<SaveNoticeList>();
    ASSERT_NE(w, nullptr);
    auto *box = new QLineEdit(w);  // a period or search box of the list
    w->layout()->addWidget(box);
    w->ok->click();
    QCoreApplication::processEvents();
    const int loads = w->loads;
    box->setText(QStringLiteral("typed, OK not pressed"));
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitID, UnitName) VALUES (1, 'u1')"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->loads, loads) << "the typed box is not yet the list's filter";
    w->ok->click();
    EXPECT_EQ(w->list->topLevelItemCount(), 1);
    write(gCompanyDb, QStringLiteral("INSERT INTO Unit (UnitID, UnitName) VALUES (2, 'u2')"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->list->topLevelItemCount(), 2) << "confirmed by OK, it follows again";
}

}  // namespace

#include "save_notice_test.moc"
