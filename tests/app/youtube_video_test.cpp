// The help-video list: filled from the package database, refreshed from the
// maker's service, a row's "View" button opens its video in the browser.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "GridClicks.h"
#include "app/MakerService.h"
#include "app/frmYoutubeVideo.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "ui/controls/button/lvButtons_H.h"

namespace {

// Drives the help-video window against the package database and a local HTTP server that answers
// for the maker's service. A test puts rows in VideosLink, opens the window and clicks; on refresh
// the window asks the address that serve wrote into the settings, and the answer shows up in both
// the table and the grid. The window, the server and the online switch outlive a single step, so
// TearDown undoes them before the base fixture goes.
class YoutubeVideoTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        gPackageDb.exec("DELETE FROM VideosLink");
        // An unusual partner number, so that finding 4711 in PartnerNumber and later in the
        // request's partnerid proves that it was read from this row.
        gPackageDb.exec("UPDATE Develop SET ON10 = 4711");
        MakerService::SetOnlineForTest(true);
    }
    void TearDown() override
    {
        Windows::CloseAll();
        // Deletions asked for with deleteLater wait in the event queue. They are run here so that
        // no window is still alive when the server and the base fixture go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MakerService::SetOnlineForTest(std::nullopt);
        server.reset();
        ProgramFolderTest::TearDown();
    }
    void serve(const QByteArray &body, int status = 200)
    {
        // Body and status are captured by value because the handler runs after serve has returned.
        // A new server also starts with an empty request list, so request counts apply to the
        // latest serve call.
        server = std::make_unique<LocalHttpServer>([=](const LocalHttpServer::Request &) {
            LocalHttpServer::Reply r;
            r.status = status;
            r.contentType = "application/json";
            r.body = body;
            return r;
        });
        Settings::setValue("Services/MakerServiceBase", server->url(""));
    }
    void addVideo(int serial, const QString &title, const QString &link)
    {
        // Writes straight to the table; a window that is already open shows the row after its next
        // GridLoad.
        gPackageDb.exec("INSERT INTO VideosLink (SerialNo, Title, VideoLink) VALUES (?, ?, ?)", {serial, title, link});
    }
    frmYoutubeVideo *open()
    {
        auto *w = Windows::Show<frmYoutubeVideo>();
        w->resize(640, 360);
        QApplication::processEvents();
        return w;
    }
    static QStringList column(LynxGrid *g, int col)
    {
        QStringList out;
        // Cells are collected from the top row down, so comparing the list checks the row order
        // along with the texts.
        for (int r = 0; r < g->ItemCount(); ++r)
            out << g->CellText(r, col);
        return out;
    }
    std::unique_ptr<LocalHttpServer> server;
};

// The serials arrive as 3, 1, 2, with the numbers sent as strings, and the "GST returns" entry has
// no Description. Sorting, conversion and the missing field are thus all tested by one answer.
const QByteArray kThreeVideos = R"([
 {"id":"7","serialno":"3","title":"Printing bills","videolink":"https://videos.example.in/print","Description":"Bills","releasedate":"2025-06-02"},
 {"id":"5","serialno":"1","title":"First steps","videolink":"https://videos.example.in/start","Description":"Start","releasedate":"2025-05-01"},
 {"id":"6","serialno":"2","title":"GST returns","videolink":"https://videos.example.in/gst","releasedate":"2025-05-20"}
])";

TEST_F(YoutubeVideoTest, ListShowsTheStoredVideosInSerialOrder)
{
    // Serial 2 is stored first, so insertion order would give the wrong list.
    addVideo(2, "Orders", "https://videos.example.in/orders");
    addVideo(1, "Accounts", "https://videos.example.in/accounts");
    frmYoutubeVideo *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("YOUTUBE VIDEO LINK"));
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("YOUTUBE VIDEO LINKS"));
    EXPECT_EQ(w->PartnerNumber(), 4711);
    EXPECT_EQ(w->Grid->Cols(), 4);
    EXPECT_FALSE(w->Grid->ColVisible(2));
    EXPECT_EQ(w->Grid->ColType(3), LynxGrid::dtButton);
    EXPECT_EQ(column(w->Grid, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(w->Grid, 1), (QStringList{"Accounts", "Orders"}));
    EXPECT_EQ(column(w->Grid, 2), (QStringList{"https://videos.example.in/accounts", "https://videos.example.in/orders"}));
    SaveWindowPng(w, "frmYoutubeVideo");

    // The title does nothing; "View" opens the row's video.
    GridClickCell(w->Grid, 1, 1);
    EXPECT_TRUE(UrlOpener::History().empty());
    // Row 1 is serial 2, "Orders". The address comes from hidden column 2 of that row, not from
    // the button cell.
    GridClickCell(w->Grid, 1, 3);
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], QStringLiteral("https://videos.example.in/orders"));
}

TEST_F(YoutubeVideoTest, OnlyWebLinksAreOpenedAndAnEmptyListIsInert)
{
    frmYoutubeVideo *w = open();
    EXPECT_EQ(w->Grid->ItemCount(), 0);
    // The handler is called directly because an empty grid has no button to click; it has to cope
    // with there being no current row.
    w->Grid_CellButtonClick();
    addVideo(1, "Bad", "file:///etc/passwd");
    addVideo(2, "Local", "/usr/bin/xterm");
    w->GridLoad();
    // One link has a file scheme and the other is a bare path, so neither may reach the browser.
    for (int r = 0; r < 2; ++r)
        GridClickCell(w->Grid, r, 3);
    EXPECT_TRUE(UrlOpener::History().empty());
}

TEST_F(YoutubeVideoTest, RefreshReplacesTheListFromTheService)
{
    addVideo(1, "Old video", "https://videos.example.in/old");
    frmYoutubeVideo *w = open();
    // The service address is set after the window has opened, so the refresh must read the setting
    // at the time of the click.
    serve(kThreeVideos);
    w->cmdRefresh->click();
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].target,
              QByteArray("/test/json.php?type=videolinks&software=garnavo&partnerid=4711"));
    EXPECT_EQ(column(w->Grid, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(w->Grid, 1), (QStringList{"First steps", "GST returns", "Printing bills"}));
    QSqlQuery q = gPackageDb.query("SELECT id, Description, ReleaseDate FROM VideosLink WHERE SerialNo = 2");
    ASSERT_TRUE(q.next());
    // The id is the service's own, 6 for serial 2, and is not derived from the serial number.
    EXPECT_EQ(q.value(0).toInt(), 6);
    EXPECT_EQ(q.value(1).toString(), QString());  // no Description in the answer
    // A field missing from the answer is stored as empty text, not as NULL.
    EXPECT_FALSE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("2025-05-20"));
    // Ends the open SELECT before the next refresh rewrites the same table.
    q.finish();
    SaveWindowPng(w, "frmYoutubeVideo_refreshed");

    // "null": the dealer has no videos now.
    serve("null");
    w->cmdRefresh->click();
    EXPECT_EQ(w->Grid->ItemCount(), 0);
    EXPECT_EQ(gPackageDb.scalar("SELECT COUNT(*) FROM VideosLink").toInt(), 0);
}

TEST_F(YoutubeVideoTest, AFailedRefreshKeepsTheListSilently)
{
    addVideo(1, "Kept video", "https://videos.example.in/kept");
    frmYoutubeVideo *w = open();
    // Three ways to fail: an error status, a good status with a body that isn't JSON, and valid
    // JSON that is an object instead of a list. A bare "null" is not among them, since that
    // empties the list.
    struct Case {
        QByteArray body;
        int status;
    } cases[] = {{"<html><body>Service down</body></html>", 500},
                 {"<html><body>Maintenance</body></html>", 200},
                 {R"({"id":1,"serialno":1})", 200}};
    for (const Case &c : cases) {
        serve(c.body, c.status);
        w->cmdRefresh->click();
        EXPECT_EQ(server->requests().size(), 1u);
        EXPECT_EQ(column(w->Grid, 1), QStringList{"Kept video"}) << c.body.constData();
        EXPECT_EQ(gPackageDb.scalar("SELECT Title FROM VideosLink").toString(), QStringLiteral("Kept video"));
    }
    // Offline nothing is asked at all.
    MakerService::SetOnlineForTest(false);
    // The answer on offer would replace the list with three videos, so a request made by mistake
    // would show in the grid too.
    serve(kThreeVideos);
    w->cmdRefresh->click();
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(w->Grid->ItemCount(), 1);
    // Checked once at the end, which covers the three failed answers and the offline click
    // together.
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(YoutubeVideoTest, EscapeCloses)
{
    frmYoutubeVideo *w = open();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    // Runs pending deletions first, so the lookup can't find a window that is merely waiting to be
    // deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find("frmYoutubeVideo"), nullptr);
}

}  // namespace
