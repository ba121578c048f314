// Columns kept fitted to the width: a resize that shows or hides a scroll
// bar must settle, and the fitted columns must never call for a sideways bar.
#include "GridFixture.h"

#include <QtCore/QElapsedTimer>

namespace {

using FitTest = GridFixture;

int visibleColumnsPx(const LynxGrid &g)
{
    int w = 0;
    for (int c = 0; c < g.Cols(); ++c)
        if (g.ColVisible(c)) w += g.ColumnWidthPx(c);
    return w;
}

struct FitCase {
    const char *name;
    int rows;
    bool rowNumbers;
    std::vector<float> widths;  // 0 is a hidden key column
};

TEST_F(FitTest, ResizesSettleWithoutSidewaysBarAtEverySize)
{
    const std::vector<FitCase> cases{
        {"trial balance columns", 40, false, {7400, 0, 2270, 2270}},
        {"many narrow columns", 25, false, {900, 1100, 700, 1300, 800, 950, 1000}},
        {"row numbers shown", 30, true, {3000, 1700, 1700}},
        {"a few rows", 6, false, {4400, 1500, 1500, 1500}},
    };
    for (const FitCase &fc : cases) {
        SCOPED_TRACE(fc.name);
        grid = std::make_unique<LynxGrid>();
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        grid->setGridFont(f);
        grid->setShowRowNumbers(fc.rowNumbers);
        grid->setRedraw(false);
        for (size_t c = 0; c < fc.widths.size(); ++c)
            grid->AddColumn(QStringLiteral("C%1").arg(c), fc.widths[c]);
        for (int r = 0; r < fc.rows; ++r)
            grid->AddItem(QStringLiteral("Row %1").arg(r));
        grid->setRedraw(true);
        grid->resize(500, 300);
        grid->show();
        QApplication::processEvents();
        grid->setKeepColumnsFitted(true);

        QElapsedTimer t;
        t.start();
        // Heights around the one where the rows just fit, widths in odd steps:
        // each bar appears and goes on the way.
        for (int h = 80; h <= 700; h += 37) {
            for (int w = 260; w <= 1300; w += 113) {
                grid->resize(w, h);
                QApplication::processEvents();
                ASSERT_LT(t.elapsed(), 20000) << "resizing did not settle at " << w << "x" << h;
                EXPECT_FALSE(grid->ScrollBarShown(0)) << w << "x" << h;
                const int room = grid->viewport()->width() - 1 - grid->RowNumberWidth();
                EXPECT_LE(visibleColumnsPx(*grid), room) << w << "x" << h;
                EXPECT_GE(visibleColumnsPx(*grid), room - 1) << w << "x" << h;
            }
        }
        grid->hide();
    }
}

TEST_F(FitTest, FitCalledFromAResizeOfTheViewportDoesNotReenter)
{
    // A host that fits on every viewport resize itself, as windows did before
    // the grid kept its own fit.
    struct Fitter : QObject {
        LynxGrid *g;
        int depth = 0, deepest = 0;
        explicit Fitter(LynxGrid *grid) : g(grid) {}
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == g->viewport() && e->type() == QEvent::Resize) {
                ++depth;
                deepest = std::max(deepest, depth);
                g->ColForceFit();
                --depth;
            }
            return false;
        }
    };
    fill(std::vector<QString>(30, QStringLiteral("x")), 3);
    Fitter fitter(grid.get());
    grid->viewport()->installEventFilter(&fitter);
    for (int h = 90; h <= 600; h += 23) {
        grid->resize(333 + h % 97, h);
        QApplication::processEvents();
    }
    grid->viewport()->removeEventFilter(&fitter);
    EXPECT_LE(fitter.deepest, 2);
    EXPECT_FALSE(grid->ScrollBarShown(0));
}

// A column given no width (the trial balance's "AccountID" between its head
// and its amounts, the grouped view's "Group" and "GroupName") shows no
// pixel through every fit, auto-size and stored layout; the others still
// fill the width. Fitted as a share of the width, such a column used to
// round up to a pixel at some widths and then be widened to its heading.
TEST_F(FitTest, AColumnOfNoWidthStaysHiddenThroughEveryFit)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "alphabetical");
        grid = std::make_unique<LynxGrid>();
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        grid->setGridFont(f);
        grid->setFontHeader(f);
        grid->setRedraw(false);
        grid->AddColumn(QStringLiteral("Account Head"), 7400);
        grid->AddColumn(QStringLiteral("AccountID"), 0);
        grid->AddColumn(QStringLiteral("Dr. Amt."), 2270, 6, LynxGrid::dtNumber);
        grid->AddColumn(QStringLiteral("Cr. Amt."), 2270, 6, LynxGrid::dtNumber);
        if (grouped) {
            grid->AddColumn(QStringLiteral("Group"), 0);
            grid->AddColumn(QStringLiteral("GroupName"), 0);
        }
        for (int r = 0; r < 12; ++r) {
            const int at = grid->AddItem(QStringLiteral("Account %1").arg(r));
            grid->setCellText(at, 1, QString::number(900 + r));
        }
        grid->setRedraw(true);
        grid->resize(500, 300);
        grid->show();
        QApplication::processEvents();
        grid->setKeepColumnsFitted(true);
        const std::vector<int> hidden = grouped ? std::vector<int>{1, 4, 5} : std::vector<int>{1};
        for (int w = 300; w <= 1200; ++w) {
            grid->resize(w, 300);
            QApplication::processEvents();
            for (int c : hidden)
                ASSERT_EQ(grid->ColumnWidthPx(c), 0) << "column " << c << " at " << w;
            ASSERT_NEAR(visibleColumnsPx(*grid), grid->viewport()->width() - 1, 1) << w;
        }
        grid->ColWidthAutoSize(-1);
        grid->ColForceFit();
        for (int c : hidden) {
            EXPECT_TRUE(grid->ColHasNoWidth(c)) << c;
            EXPECT_EQ(grid->ColumnWidthPx(c), 0) << c;
        }
        // Given a width, the column shows and takes part in the fit.
        grid->setColWidth(1, 1500);
        grid->ColForceFit();
        EXPECT_FALSE(grid->ColHasNoWidth(1));
        EXPECT_GT(grid->ColumnWidthPx(1), 0);
    }
}

}  // namespace
