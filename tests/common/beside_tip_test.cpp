// The tip a box tells beside itself: where it goes beside the box (the
// screen's edge and the window's other boxes minded), and how long it stays
// (a key beside a cell written, its window moving).

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cmath>

#include "common/BesideTip.h"

namespace beside_tip_test {

// A tip of `chars` characters 7 pixels wide, in lines 16 pixels high, with
// 4 pixels of frame about it.
std::function<QSize(int)> tipOf(int chars)
{
    return [chars](int maxWidth) {
        const int inner = std::max(7, maxWidth - 8);
        const int whole = chars * 7;
        if (whole <= inner)
            return QSize(whole + 8, 24);
        const int lines = int(std::ceil(double(whole) / inner));
        return QSize(inner + 8, lines * 16 + 8);
    };
}

TEST(BesideTipPlace, BesideTheBoxOnTheScreenOverNoOtherBox)
{
    const QRect screen(0, 0, 1366, 768);
    // A form's column of boxes under one another, a column of lists left
    // of it, as the item master lays out its pricing.
    auto form = [](int left, int width, int listsRight) {
        QList<QRect> boxes;
        for (int y : {216, 244, 300, 328})
            boxes << QRect(left, y, width, 22);
        for (int y : {216, 244, 272, 300, 328})
            boxes << QRect(listsRight - 400, y, 400, 22);
        return boxes;
    };
    enum Side { Right, Left, Below, Above, Any };
    const struct {
        const char *what;
        QRect area;
        QList<QRect> boxes;
        int chars;
        Side side;
        bool wrapped;
    } cases[] = {
        {"room on the right", QRect(718, 272, 247, 22), form(718, 247, 615), 35, Right, false},
        {"a long text wrapped before the side bar",
         QRect(718, 272, 247, 22), form(718, 247, 615) << QRect(1198, 230, 164, 21) << QRect(1198, 254, 164, 21)
                                                       << QRect(1198, 278, 164, 21) << QRect(1198, 302, 164, 21),
         70, Right, true},
        {"the screen's right edge, room on the left", QRect(1100, 272, 262, 22), form(1100, 262, 800), 35, Left, false},
        {"the screen's right edge, a label's room on the left", QRect(1100, 272, 262, 22), form(1100, 262, 1005), 35, Left,
         true},
        {"the screen's right edge, a list beside it, nothing under it", QRect(1100, 272, 262, 22),
         QList<QRect>{QRect(700, 272, 396, 22), QRect(1100, 244, 262, 22)}, 35, Below, false},
        {"a box on every side", QRect(600, 300, 200, 22),
         QList<QRect>{QRect(0, 0, 1366, 296), QRect(0, 326, 1366, 442), QRect(0, 296, 596, 30), QRect(804, 296, 562, 30)},
         35, Any, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect tip = BesideTip::Place(c.area, tipOf(c.chars), screen, c.boxes);
        EXPECT_TRUE(screen.contains(tip)) << "readable whole";
        EXPECT_FALSE(tip.intersects(c.area)) << "never over its box";
        if (c.side != Any)
            for (const QRect &b : c.boxes)
                EXPECT_FALSE(tip.intersects(b));
        switch (c.side) {
        case Right: EXPECT_GT(tip.left(), c.area.right()); break;
        case Left: EXPECT_LT(tip.right(), c.area.left()); break;
        case Below: EXPECT_GT(tip.top(), c.area.bottom()); break;
        case Above: EXPECT_LT(tip.bottom(), c.area.top()); break;
        case Any: break;
        }
        EXPECT_EQ(tip.height() > 24, c.wrapped);
    }
}

class BesideTipShown : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(60, 60, 320, 120);
        box = new QLineEdit(&window);
        box->setGeometry(10, 10, 150, 22);
        cell = new QWidget(&window);
        cell->setFocusPolicy(Qt::StrongFocus);
        cell->setGeometry(10, 50, 300, 60);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    void TearDown() override { BesideTip::Hide(); }
    QWidget window;
    QLineEdit *box = nullptr;
    QWidget *cell = nullptr;
};

// A tip told beside an area that is no line edit (a grid's cell once
// written) goes at the next key; one told again by that key stays.
TEST_F(BesideTipShown, ATipBesideACellGoesAtTheNextKeyUnlessItIsToldAgain)
{
    cell->setFocus();
    QApplication::processEvents();
    BesideTip::ShowAt(cell, QRect(0, 0, 60, 20), QStringLiteral("\"Op. Packs\" holds \"-50\""));
    EXPECT_TRUE(BesideTip::IsVisible());
    QTest::keyClick(cell, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_FALSE(BesideTip::IsVisible());

    struct TellsAgain : QObject {
        QWidget *cell;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress)
                BesideTip::ShowAt(cell, QRect(0, 20, 60, 20), QStringLiteral("No entry begins with \"x\""));
            return false;
        }
    } again;
    again.cell = cell;
    cell->installEventFilter(&again);
    BesideTip::ShowAt(cell, QRect(0, 0, 60, 20), QStringLiteral("\"Op. Packs\" holds \"-50\""));
    QTest::keyClick(cell, Qt::Key_X);
    QApplication::processEvents();
    EXPECT_EQ(BesideTip::Text(), QStringLiteral("No entry begins with \"x\""));
    cell->removeEventFilter(&again);
}

// The tip follows its box when the window moves, and goes when the window
// hides.
TEST_F(BesideTipShown, ATipFollowsItsBoxAndGoesWithItsWindow)
{
    box->setFocus();
    QApplication::processEvents();
    BesideTip::Show(box, QStringLiteral("Sale Price can't be less than zero."));
    ASSERT_TRUE(BesideTip::IsVisible());
    const QRect before = BesideTip::Geometry();
    window.move(window.pos() + QPoint(40, 30));
    QApplication::processEvents();
    ASSERT_TRUE(BesideTip::IsVisible());
    EXPECT_EQ(BesideTip::Geometry(), before.translated(40, 30));
    window.hide();
    QApplication::processEvents();
    EXPECT_FALSE(BesideTip::IsVisible());
}

}  // namespace beside_tip_test
