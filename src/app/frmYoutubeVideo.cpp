#include "app/frmYoutubeVideo.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/AppLook.h"
#include "app/MakerService.h"
#include "app/WebLink.h"
#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmYoutubeVideo)

namespace {
constexpr int kColLink = 2;
constexpr int kColView = 3;
}  // namespace

frmYoutubeVideo::frmYoutubeVideo()
{
    setObjectName(QStringLiteral("frmYoutubeVideo"));
    setWindowTitle(QStringLiteral("YOUTUBE VIDEO LINK"));
    resize(640, 480);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    lblHeader = AppLook::MakeHeader(this, QStringLiteral("YOUTUBE VIDEO LINKS"));
    v->addWidget(lblHeader);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setKeepColumnsFitted(true);
    v->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdRefresh = AppLook::MakeButton(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = AppLook::MakeButton(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);

    connect(cmdRefresh, &lvButtons_H::clicked, this, &frmYoutubeVideo::cmdRefresh_Click);
    connect(cmdClose, &lvButtons_H::clicked, this, [this] { Windows::Close(this); });
    connect(Grid, &LynxGrid::CellButtonClick, this, [this](int, int) { Grid_CellButtonClick(); });

    Grid->AddColumn(QStringLiteral("S.R"), 1000, 5);
    Grid->AddColumn(QStringLiteral("Title"), 7500, 4, LynxGrid::dtText, QString(), QString(), 4, false, 0, true, true);
    Grid->AddColumn(QStringLiteral("Link"), 0, 4, LynxGrid::dtText, QString(), QString(), 4, false, 0, false, false);
    Grid->AddColumn(QStringLiteral("View"), 800, 5, LynxGrid::dtButton);
    Grid->setThemeStyle(5);
    Grid->setCacheIncrement(20);
    Grid->setMinRowHeight(2);
    Grid->setMinVerticalOffset(2);
    Grid->ColForceFit();
    Grid->setRedraw(true);
    GridLoad();
    GetBrandingProductName();
}

void frmYoutubeVideo::GridLoad()
{
    Grid->setRedraw(false);
    Grid->Clear();
    try {
        QSqlQuery q = gPackageDb.query(
            QStringLiteral("SELECT SerialNo, Title, VideoLink FROM VideosLink ORDER BY SerialNo, id"));
        while (q.next()) {
            const int r = Grid->AddItem(q.value(0).toString());
            Grid->setCellText(r, 1, q.value(1).toString());
            Grid->setCellText(r, kColLink, q.value(2).toString());
        }
    } catch (const std::exception &) {
        // No list to show: the grid stays empty.
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
}

void frmYoutubeVideo::GetBrandingProductName()
{
    m_partnerId = MakerService::PartnerNumber();
}

void frmYoutubeVideo::cmdRefresh_Click()
{
    if (!MakerService::IsOnline())
        return;
    try {
        // The list is replaced only once the answer has been read.
        if (MakerService::RefreshVideosLink(gPackageDb, m_partnerId))
            GridLoad();
    } catch (const std::exception &) {
    }
}

void frmYoutubeVideo::Grid_CellButtonClick()
{
    if (Grid->Col() != kColView || Grid->Row() < 0 || Grid->ItemCount() == 0)
        return;
    // Only a web link is handed to the browser.
    WebLink::Open(Grid->CellText(Grid->Row(), kColLink));
}

void frmYoutubeVideo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
