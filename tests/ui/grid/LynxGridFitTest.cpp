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

}  // namespace
