// Renders every look, shape and state of the image button offscreen into one
// picture per look (rows: shapes, columns: states), for the eye.

#include "SendMouse.h"
#include "ui/controls/button/lvButtons_H.h"

#include "support/TestEnv.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace lvb;

namespace {

// Paints a blue disc with a yellow square in its middle. The disc stops one pixel short of each
// side, so the corners keep the fill colour: magenta when keyBackground is set, white otherwise.
// With size 16 the square starts at 5 and is 5 wide, since 16 / 3 truncates.
QImage samplePicture(int size, bool keyBackground)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(keyBackground ? qRgb(255, 0, 255) : qRgb(255, 255, 255));
    QPainter p(&img);
    // Smoothing would mix the disc's rim with the background and leave pixels that equal neither
    // colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(0, 110, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(1, 1, size - 2, size - 2));
    p.setBrush(QColor(250, 200, 0));
    p.drawRect(size / 3, size / 3, size / 3, size / 3);
    return img;
}

// The index is the state number used below: it picks the column, and the switch in the second pass
// turns it into actions. A new entry needs the loop bound of 6, the host width and the switch
// changed too.
const char *kStates[] = {"normal", "default", "hovered", "pressed", "checked", "disabled"};

} // namespace

TEST(ButtonGallery, EveryStyleShapeAndState)
{
    const QImage smallPic = samplePicture(16, false);
    const QImage shapePic = samplePicture(48, true);
    // Each style gets its own host, whose destructor deletes the labels and buttons made with new.
    for (int style = 0; style <= 7; ++style) {
        QWidget host;
        host.setObjectName(QStringLiteral("gallery"));
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, QColor(212, 208, 200));
        host.setPalette(pal);
        const int cellW = 120, cellH = 64, left = 70, top = 24;
        host.resize(left + cellW * 6, top + cellH * 9);
        for (int s = 0; s < 6; ++s) {
            auto *l = new QLabel(QString::fromLatin1(kStates[s]), &host);
            l->move(left + s * cellW + 4, 4);
        }
        QList<std::pair<lvButtons_H *, int>> buttons;
        for (int shape = 0; shape <= 8; ++shape) {
            auto *l = new QLabel(QStringLiteral("shape %1").arg(shape), &host);
            l->move(4, top + shape * cellH + 20);
            for (int state = 0; state < 6; ++state) {
                auto *b = new lvButtons_H(QStringLiteral("cmd%1_%2").arg(shape).arg(state), &host);
                // The properties are set between the two DelayDrawing calls; the shape follows
                // after them, when size, caption and picture are already in place.
                b->DelayDrawing(true);
                b->move(left + state * cellW + 6, top + shape * cellH + 6);
                // Each size stays inside its 120 x 64 cell at an offset of 6: the widest button
                // ends at 106, the highest at 58.
                if (shape >= 7) {
                    b->resize(52, 52);
                } else if (shape >= 4) {
                    b->resize(96, 48);
                } else {
                    b->resize(100, 30);
                }
                b->setButtonStyle(style);
                b->setCaption(shape >= 4 && shape <= 6 ? QStringLiteral("&Go") : QStringLiteral("&Save"));
                if (shape <= 3) {
                    b->setPicture(smallPic);
                    b->setPictureAlign(1);
                }
                if (shape >= 7)
                    b->setPicture(shapePic);
                if (style == 2 || style == 7) {
                    b->setBackColor(Rgb(160, 200, 240));
                }
                // A hover colour of its own, so that the hovered column shows it.
                b->setHoverBackColor(style == 2 || style == 7 ? Rgb(200, 230, 255) : Rgb(255, 245, 200));
                // Mode 1 goes together with the setValue(true) that the second pass applies to
                // this column.
                if (state == 4)
                    b->setMode(1);
                b->DelayDrawing(false);
                b->setButtonShape(shape);
                buttons.push_back({b, state});
            }
        }
        // The window is shown and its pending events are handled before any state is applied, so
        // the mouse events below go to buttons that are already on display.
        host.show();
        QApplication::processEvents();
        for (auto [b, state] : buttons) {
            // The centre also lies inside the elliptical and slanted shapes, where a point near a
            // corner could fall outside the region.
            const QPoint c(b->width() / 2, b->height() / 2);
            switch (state) {
            case 1:
                b->setDisplayAsDefault(true);
                break;
            case 2:
                mouse(b, QEvent::MouseMove, Qt::NoButton, c);
                break;
            case 3:
                mouse(b, QEvent::MouseMove, Qt::NoButton, c);
                // The release is held back until the picture is saved, or the column would no
                // longer show a button being held down.
                mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, c);
                break;
            case 4:
                b->setValue(true);
                break;
            case 5:
                b->setEnabled(false);
                break;
            default:
                break;
            }
            EXPECT_EQ(b->ButtonStyle(), style);
        }
        // Repaints queued by the state changes get their turn before the window is saved.
        QApplication::processEvents();
        const QString path = SaveWindowPng(&host, QStringLiteral("button_style_%1").arg(style));
        // Reading the file back only proves that a valid image was written; nothing here compares
        // its content.
        EXPECT_FALSE(QImage(path).isNull());
        // Pressed buttons are released so that no capture stays behind.
        for (auto [b, state] : buttons)
            if (state == 3)
                mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2));
    }
}

TEST(ButtonGallery, LooksDifferByStyle)
{
    // The same button in each look paints a different picture.
    QWidget host;
    host.resize(200, 60);
    QList<QImage> looks;
    for (int style = 0; style <= 7; ++style) {
        lvButtons_H b(QStringLiteral("cmd"), &host);
        b.resize(90, 28);
        b.setButtonStyle(style);
        b.setCaption(QStringLiteral("&Save"));
        b.setDisplayAsDefault(true);
        // The deep copy keeps the picture independent of the button, which is destroyed at the end
        // of each pass.
        looks.push_back(b.backBuffer().copy());
    }
    // Starting j at i + 1 compares each pair once: 28 comparisons for 8 styles.
    for (int i = 0; i < looks.size(); ++i)
        for (int j = i + 1; j < looks.size(); ++j)
            EXPECT_NE(looks[i], looks[j]) << "styles " << i << " and " << j;
}

TEST(ButtonGallery, DisabledCaptionIsEmbossed)
{
    // The host is declared before the button so that the button is destroyed first and leaves its
    // parent. In the reverse order the host would try to delete an object on the stack.
    QWidget host;
    lvButtons_H b(QStringLiteral("cmd"), &host);
    b.resize(90, 28);
    // This grey differs from both colours searched for, so a plain background pixel cannot satisfy
    // either check.
    b.setBackColor(Rgb(200, 200, 200));
    b.setCaption(QStringLiteral("MMMM"));
    b.setEnabled(false);
    const QImage img = b.backBuffer();
    bool white = false, gray = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 4; x < img.width() - 4; ++x) {
            const QRgb p = img.pixel(x, y);
            // White counts only in rows 5 to 23 of the 28, which keeps light lines along the top
            // and bottom edges from passing for part of the caption.
            if (y > 4 && y < img.height() - 4 && p == qRgb(255, 255, 255))
                white = true;
            if (p == qRgb(128, 128, 128))
                gray = true;
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(gray);
}

TEST(ButtonGallery, CheckedStyle0Bevel)
{
    QWidget host;
    lvButtons_H b(QStringLiteral("chk"), &host);
    // At this size the last column is 74 and the last row 22. The probes at x = 30 and y = 10 stay
    // clear of the corners, where the lines meet.
    b.resize(75, 23);
    b.setMode(1);
    b.setValue(true);
    const QImage img = b.backBuffer();
    // Black top and left outer lines, white bottom and right, light middle
    // right and bottom lines.
    EXPECT_EQ(img.pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(30, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(74, 10), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(30, 22), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(73, 10), qRgb(233, 233, 233));
    EXPECT_EQ(img.pixel(30, 21), qRgb(233, 233, 233));
}

TEST(ButtonGallery, GradientBands)
{
    QWidget host;
    lvButtons_H b(QStringLiteral("cmd"), &host);
    b.resize(100, 30);
    // With no text, the caption cannot cover the sampled pixels.
    b.setCaption(QString());
    b.setBackColor(Rgb(255, 255, 255));
    b.setGradientColor(Rgb(0, 0, 0));
    b.setGradientMode(2); // right to left: gradient colour at the left
    const QImage img = b.backBuffer();
    EXPECT_EQ(img.pixel(5, 15), img.pixel(5, 15));
    // Both end colours are neutral, so red alone is enough to compare brightness.
    EXPECT_LT(qRed(img.pixel(5, 15)), qRed(img.pixel(95, 15)));
    // Mode 1 runs the other way, so the dark end must now be on the right. The buffer is fetched
    // again because img was taken in mode 2.
    b.setGradientMode(1);
    EXPECT_GT(qRed(b.backBuffer().pixel(5, 15)), qRed(b.backBuffer().pixel(95, 15)));
}

