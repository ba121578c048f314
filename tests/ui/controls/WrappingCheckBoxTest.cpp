// A check box that wraps its caption: where its caption fits on one line it
// is a plain check box, narrower it takes the lines and the height its
// caption then needs, in a layout too, and is clicked on any of its lines.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "ui/controls/button/WrappingCheckBox.h"

namespace {

// The "&" marks the access key and takes no room of its own when drawn, so measurements of this
// text need Qt::TextShowMnemonic to agree with the painting.
const QString kCaption = QStringLiteral("Set &Focus on date after each quick and bank entry");

// The rows of a picture, from `top` down, that hold a dark (text) pixel.
bool inkBelow(const QImage &picture, int top, int left)
{
    // Stops at the first pixel with a grey value under 128. Starting at `left` keeps the check
    // box's own square and frame out of the search, as they are dark too.
    for (int y = top; y < picture.height(); ++y)
        for (int x = left; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                return true;
    return false;
}

}  // namespace

// Compares the size with that of a plain check box of the same caption, then asks the height at
// widths going from roomy to least. The widths come from the size hint and not from fixed pixels,
// so the test holds for any font.
TEST(WrappingCheckBox, TakesTheHeightOfTheLinesItsWidthGivesTheCaption)
{
    WrappingCheckBox box(kCaption);
    const QCheckBox plain(kCaption);
    const QSize one = plain.sizeHint();
    ASSERT_EQ(box.sizeHint(), one) << "on one line, the size of a plain check box";
    ASSERT_TRUE(box.sizePolicy().hasHeightForWidth()) << "layouts ask its height only then";
    const QFontMetrics fm(box.font());
    const int least = box.minimumSizeHint().width();
    EXPECT_LT(least, one.width());
    // CaptionRoom gives what a width leaves for the text beside the square. Even at the least
    // width a whole word must go in.
    EXPECT_GE(box.CaptionRoom(least), fm.horizontalAdvance(QStringLiteral("Focus"))) << "a word is never broken";

    struct Case {
        const char *name;
        int width;
        bool oneLine;
    };
    const Case cases[] = {
        {"wider than its caption", one.width() + 80, true},
        {"as wide as its caption", one.width(), true},
        {"a pixel short", one.width() - 1, false},
        {"half as wide", one.width() / 2, false},
        {"as narrow as it gets", least, false},
    };
    // The cases must stay in order from widest to narrowest: each height is compared with the one
    // before it, and 0 lets the first pass.
    int previous = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int high = box.heightForWidth(c.width);
        if (c.oneLine) {
            EXPECT_EQ(high, one.height());
        } else {
            // One pixel of slack is allowed, so two lines need one line's height plus a line
            // spacing less 1.
            EXPECT_GE(high, one.height() + fm.lineSpacing() - 1) << "a second line at least";
            // The caption's lines at this width, wrapped where text wraps,
            // stand within the room and the height it asks.
            const QRect lines = fm.boundingRect(QRect(0, 0, box.CaptionRoom(c.width), 100000),
                                                Qt::TextWordWrap | Qt::TextShowMnemonic, kCaption);
            // Word wrap does not split a word, so a word wider than the room would make this
            // rectangle wider than the room and fail here.
            EXPECT_LE(lines.width(), box.CaptionRoom(c.width));
            EXPECT_LE(lines.height(), high);
        }
        EXPECT_GE(high, previous) << "narrower is never lower";
        previous = high;
    }
}

// Both boxes stand in one shown host at the same size, so their pictures can be compared pixel for
// pixel. Then the wrapping box is halved in width and its picture searched for text below the
// first line.
TEST(WrappingCheckBox, DrawsAsAPlainCheckBoxWhereItsCaptionFitsAndOnMoreLinesWhereNot)
{
    QWidget host;
    WrappingCheckBox box(kCaption, &host);
    QCheckBox plain(kCaption, &host);
    const QSize one = plain.sizeHint();
    box.setGeometry(QRect(QPoint(0, 0), one));
    plain.setGeometry(QRect(QPoint(0, one.height() + 10), one));
    host.resize(one.width() + 20, 4 * one.height());
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(box.grab().toImage(), plain.grab().toImage());

    const int narrow = one.width() / 2;
    box.resize(narrow, box.heightForWidth(narrow));
    QApplication::processEvents();
    // The caption's room ends at the right edge, so the width less that room is where the text
    // begins.
    const int captionLeft = narrow - box.CaptionRoom(narrow);
    EXPECT_TRUE(inkBelow(box.grab().toImage(), one.height(), captionLeft)) << "the caption goes on below its first line";
}

TEST(WrappingCheckBox, InALayoutGetsTheHeightOfItsLines)
{
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    auto *box = new WrappingCheckBox(kCaption, &host);
    auto *below = new QLineEdit(&host);
    v->addWidget(box);
    v->addWidget(below);
    v->addStretch(1);
    const int one = box->sizeHint().width();
    // The same host is first wide and then narrow, so the layout has to ask for the height again
    // and not keep the one-line height it gave first.
    for (const int width : {one + 100, one / 2}) {
        SCOPED_TRACE(width);
        host.resize(width, 400);
        host.show();
        QApplication::processEvents();
        EXPECT_GE(box->height(), box->heightForWidth(box->width()));
        // QRect::bottom() is y + height - 1, so a box below that directly touches this one still
        // passes.
        EXPECT_GE(below->y(), box->geometry().bottom()) << "the box below stays clear of its lines";
    }
}

TEST(WrappingCheckBox, IsClickedOnAnyOfItsLinesAndOnlyOnItsCaptionWhereItFitsOnOne)
{
    QWidget host;
    WrappingCheckBox box(kCaption, &host);
    const QSize one = box.sizeHint();
    host.resize(one.width() + 200, 200);
    host.show();

    box.setGeometry(0, 0, one.width() + 150, one.height());
    QApplication::processEvents();
    // The click falls at one.width() + 145, well past the size a plain check box asks for though
    // still inside the widget. It must leave the box unchecked, as the next click has to be the
    // one that checks it.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 5, one.height() / 2));
    EXPECT_FALSE(box.isChecked()) << "beyond the end of its caption, as a plain check box";

    const int narrow = one.width() / 2;
    box.setGeometry(0, 0, narrow, box.heightForWidth(narrow));
    QApplication::processEvents();
    // Three pixels above the lower edge is on the last wrapped line, a place a hit area of one
    // line's height would miss.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(narrow / 2, box.height() - 3));
    EXPECT_TRUE(box.isChecked()) << "on its last line";
}
