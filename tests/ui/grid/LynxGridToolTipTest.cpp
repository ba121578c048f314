// Tooltips for cut-off cell texts: shown after the pause over a cell whose
// text does not fit, never for a text that fits, and not after a press.
#include "GridFixture.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

namespace {

using ToolTipTest = GridFixture;

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST_F(ToolTipTest, ShowsTheWholeTextOfACutOffCellAfterThePause)
{
    grid->AddColumn(QStringLiteral("Name"), 900);
    grid->AddColumn(QStringLiteral("Short"), 1500);
    grid->AddItem(QStringLiteral("Embroidered sherwani with churidar\tok"));
    grid->setRedraw(true);
    mouse(QEvent::MouseMove, cellCentre(0, 0), Qt::NoButton);
    waitMs(200);
    EXPECT_FALSE(grid->toolTipWindow()->isVisible());  // not before the pause
    waitMs(1500);
    EXPECT_TRUE(grid->toolTipWindow()->isVisible());
    // Moving to a cell whose text fits hides it and shows none.
    mouse(QEvent::MouseMove, cellCentre(0, 1), Qt::NoButton);
    EXPECT_FALSE(grid->toolTipWindow()->isVisible());
    waitMs(1700);
    EXPECT_FALSE(grid->toolTipWindow()->isVisible());
}

TEST_F(ToolTipTest, APressDuringThePauseShowsNone)
{
    grid->AddColumn(QStringLiteral("Name"), 900);
    grid->AddItem(QStringLiteral("Embroidered sherwani with churidar"));
    grid->setRedraw(true);
    mouse(QEvent::MouseMove, cellCentre(0, 0), Qt::NoButton);
    waitMs(300);
    click(cellCentre(0, 0));
    waitMs(1500);
    EXPECT_FALSE(grid->toolTipWindow()->isVisible());
}

}  // namespace
