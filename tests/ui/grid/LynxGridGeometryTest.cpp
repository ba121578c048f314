// Scroll ranges, metrics and hit testing.
#include "GridFixture.h"

namespace {

using GeometryTest = GridFixture;

// Sizes the grid so that its client area is exactly w x h pixels.
void setClient(LynxGrid &g, int w, int h)
{
    // A resize can show or hide a scroll bar, which changes the viewport by the width of the bar.
    // Further passes correct what remains; once the size is right the difference is 0 and the
    // resize changes nothing.
    for (int i = 0; i < 3; ++i) {
        const QSize vp = g.viewport()->size();
        g.resize(g.width() + (w - vp.width()), g.height() + (h - vp.height()));
        QApplication::processEvents();
    }
}

TEST_F(GeometryTest, VerticalRangeLeavesTheLastRowsFillingTheWindow)
{
    fill(std::vector<QString>(10, QStringLiteral("x")));
    // Ten rows of 20 pixels over 80 pixels of room: four fit, so the last top row is 10 - 4 = 6.
    for (int r = 0; r < 10; ++r) grid->setRowHeight(r, 20);
    setClient(*grid, 400, grid->HeaderHeight() + 80);
    grid->UpdateScrollBars();
    ASSERT_TRUE(grid->ScrollBarShown(1));
    // The furthest position works out as the maximum less the page step plus 1: (5 + step) - step
    // + 1 = 6.
    EXPECT_EQ(grid->GetScrollMax(1), 5 + grid->SBLargeChange(1));
    grid->SetScrollValue(1, 100);
    EXPECT_EQ(grid->GetScrollValue(1), 6);  // rows 6 to 9 fill the window
    // The totals line takes room from the rows, so fewer fit and the last top row moves down from
    // 6 to 8.
    grid->setTotalsLineShow(true);
    grid->UpdateScrollBars();
    grid->SetScrollValue(1, 100);
    EXPECT_EQ(grid->GetScrollValue(1), 8);
    grid->setSBLargeChange(1, 1);
    grid->SetScrollValue(1, 100);
    EXPECT_EQ(grid->GetScrollValue(1), 8);
    grid->setSBLargeChange(1, 0);
    grid->SetScrollValue(1, 100);
    EXPECT_EQ(grid->GetScrollValue(1), 7);
}

TEST_F(GeometryTest, BarsHideWhenEverythingFitsOrWhenTheGridIsEmpty)
{
    fill({QStringLiteral("a"), QStringLiteral("b")});
    grid->UpdateScrollBars();
    EXPECT_FALSE(grid->ScrollBarShown(1));
    EXPECT_FALSE(grid->ScrollBarShown(0));
    fill(std::vector<QString>(40, QStringLiteral("x")));
    grid->UpdateScrollBars();
    EXPECT_TRUE(grid->ScrollBarShown(1));
    grid->setScrollBars(0);
    grid->UpdateScrollBars();
    EXPECT_FALSE(grid->ScrollBarShown(1));
    grid->SetScrollValue(1, 5);
    EXPECT_EQ(grid->GetScrollValue(1), 0);  // a hidden bar does not move
    grid->setScrollBars(2);
    grid->Clear();
    grid->UpdateScrollBars();
    EXPECT_FALSE(grid->ScrollBarShown(0));
    EXPECT_FALSE(grid->ScrollBarShown(1));
}

TEST_F(GeometryTest, HorizontalBarAndFrozenColumns)
{
    grid->setRedraw(false);
    for (int c = 0; c < 8; ++c) grid->AddColumn(QStringLiteral("C%1").arg(c), 1500);
    for (int r = 0; r < 3; ++r) grid->AddItem(QStringLiteral("a\tb\tc\td\te\tf\tg\th"));
    // Freezing at column 1 holds columns 0 and 1 in place, which makes 2 the lowest scroll
    // position.
    grid->setFreezeAtCol(1);
    grid->setRedraw(true);
    ASSERT_TRUE(grid->ScrollBarShown(0));
    EXPECT_EQ(grid->GetScrollValue(0), 2);  // raised past the frozen columns
    grid->SetScrollValue(0, 1);
    EXPECT_EQ(grid->GetScrollValue(0), 2);  // inside the frozen columns: ignored
    grid->SetScrollValue(0, 4);
    grid->DrawGrid(true);
    // Frozen columns first, then the columns from the scroll position on.
    EXPECT_EQ(grid->ColumnLeftPx(0), 0);
    // Column 4 follows the two frozen columns directly, since 2 and 3 are scrolled away.
    EXPECT_EQ(grid->ColumnLeftPx(4), 2 * grid->ColumnWidthPx(0));
    // Five pixels in clears the border's resize zone, which would still answer with the column on
    // the left.
    EXPECT_EQ(grid->ColumnAtX(2 * grid->ColumnWidthPx(0) + 5), 4);
}

TEST_F(GeometryTest, HitTests)
{
    fill({QStringLiteral("a\t1"), QStringLiteral("b\t2"), QStringLiteral("c\t3")});
    grid->DrawGrid(true);
    const int hh = grid->HeaderHeight();
    const int rh = grid->RowHeight(0);
    // Row bands start one pixel below the header: with a header of 30 and rows of 20, y 30 is no
    // row, 31 to 50 are row 0 and 51 is row 1.
    EXPECT_EQ(grid->RowAtY(hh), -1);
    EXPECT_EQ(grid->RowAtY(hh + 1), 0);
    EXPECT_EQ(grid->RowAtY(hh + rh), 0);
    EXPECT_EQ(grid->RowAtY(hh + rh + 1), 1);
    EXPECT_EQ(grid->RowAtY(hh + 3 * rh + 1), -1);
    // The hidden row takes no height, so the same y now finds row 2; the answer is the row's
    // index, not its place among the visible rows.
    grid->setRowVisible(1, false);
    EXPECT_EQ(grid->RowAtY(hh + rh + 1), 2);
    const int w0 = grid->ColumnWidthPx(0);
    EXPECT_EQ(grid->ColumnAtX(0), -1);
    EXPECT_EQ(grid->ColumnAtX(1), 0);
    EXPECT_EQ(grid->ColumnAtX(w0 + 4), 0);  // the resize zone belongs to the left column
    EXPECT_EQ(grid->ColumnAtX(w0 + 5), 1);
    grid->setColVisible(1, false);
    EXPECT_EQ(grid->ColumnAtX(w0 + 5), 2);
    grid->ClearAll();
    EXPECT_EQ(grid->ColumnAtX(50), 0);
    EXPECT_EQ(grid->RowAtY(50), -1);
}

TEST_F(GeometryTest, MetricsFollowTheHeaderFont)
{
    const int lh = grid->LineHeight();
    EXPECT_EQ(grid->HeaderHeight(), 2 * lh);
    grid->setColumnHeaderSmall(true);
    grid->Refresh();
    EXPECT_EQ(grid->HeaderHeight(), int(std::nearbyint(lh / 3.0 + lh)));
    grid->setColumnHeaderSmall(false);
    grid->setCaption(QStringLiteral("Caption"));
    // With a line height of 15 the caption adds 22, not 23: nearbyint takes 22.5 to the even
    // neighbour in the default rounding mode.
    EXPECT_EQ(grid->HeaderHeight(), 2 * lh + int(std::nearbyint(1.5 * lh)));
    grid->setColumnHeaders(false);
    grid->setCaption(QString());
    EXPECT_EQ(grid->HeaderHeight(), 0);
    grid->setColumnHeaders(true);
    EXPECT_EQ(grid->DefaultRowHeight(), lh + 6);
    grid->setColumnHeaderLines(0);
    EXPECT_EQ(grid->ColumnHeaderLines(), 1);
}

TEST_F(GeometryTest, PageUpAndPageDownMoveTheViewOnly)
{
    fill(std::vector<QString>(50, QStringLiteral("x")));
    grid->setRow(0);
    grid->DrawGrid(true);
    const int last = grid->RowLastVisible();
    key(Qt::Key_PageDown);
    // The last row in view becomes the top row, so the two pages have that row in common.
    EXPECT_EQ(grid->GetScrollValue(1), last);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->SelectedCount(), 1);
    key(Qt::Key_PageUp);
    EXPECT_LT(grid->GetScrollValue(1), last);
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(GeometryTest, WheelMovesThreeRows)
{
    fill(std::vector<QString>(50, QStringLiteral("x")));
    int scrolls = 0;
    QObject::connect(grid.get(), &LynxGrid::Scroll, [&] { ++scrolls; });
    // An angle delta of -120 is one notch towards the user; it moves three rows but emits Scroll
    // once.
    QWheelEvent wheel(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(grid->GetScrollValue(1), 3);
    EXPECT_EQ(scrolls, 1);
}

}  // namespace
