/*
 * Paints the menu pictures in code: one painter routine maps an icon number to a small drawing,
 * and the list is built by calling it for the numbers 1 to 61 in turn. Two helpers draw the figure
 * and the carton that several pictures share. A number with no drawing still yields an image,
 * fully transparent, so list positions and icon numbers never drift apart.
 */
#include "app/MenuIcons.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace MenuIcons {

namespace {

// Highest icon number drawn. A case added to draw() above this number never reaches the list until
// this is raised too.
constexpr int kCount = 61;

// The figure takes 9 pixels from x + 0.5, so x = 3 spans 3.5 to 12.5, centred on 8. It changes the
// brush but keeps the caller's pen for the outline.
void person(QPainter &p, qreal x, QColor c)
{
    p.setBrush(c);
    p.drawEllipse(QRectF(x + 2.5, 1.5, 5, 5));
    p.drawRoundedRect(QRectF(x + 0.5, 7.5, 9, 7), 3, 3);
}

// The lid line sits a third of the way down: a box from y = 3.5 with height 10 gets it at about
// 6.8.
void box(QPainter &p, QRectF r, QColor c)
{
    p.setBrush(c);
    p.drawRect(r);
    p.drawLine(QPointF(r.left(), r.top() + r.height() / 3), QPointF(r.right(), r.top() + r.height() / 3));
}

QImage draw(int n)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting; this is also
    // what makes an undrawn number blank.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel pen centred on a half coordinate covers one whole pixel row or column, which is
    // why most shapes below use .5 values; on whole numbers antialiasing would smear it over two.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    switch (n) {
    case 2: {  // folder
        QPainterPath path;
        path.moveTo(1.5, 3.5);
        path.lineTo(6.5, 3.5);
        path.lineTo(8, 5.5);
        path.lineTo(14.5, 5.5);
        path.lineTo(14.5, 13.5);
        path.lineTo(1.5, 13.5);
        path.closeSubpath();
        p.setBrush(QColor(240, 190, 60));
        p.drawPath(path);
        break;
    }
    case 6:  // a person
        person(p, 3, QColor(50, 110, 200));
        break;
    case 7:  // a group of people
        // The paler figure is painted first so that the second one overlaps it and appears in
        // front.
        person(p, 5.5, QColor(120, 160, 220));
        person(p, 0.5, QColor(50, 110, 200));
        break;
    case 8:  // an item
        box(p, QRectF(2.5, 3.5, 11, 10), QColor(200, 150, 90));
        break;
    case 9:  // plus and minus
        p.setPen(QPen(QColor(0, 130, 60), 2));
        p.drawLine(QPointF(2, 5), QPointF(8, 5));
        p.drawLine(QPointF(5, 2), QPointF(5, 8));
        p.setPen(QPen(QColor(190, 30, 30), 2));
        p.drawLine(QPointF(8, 12), QPointF(14, 12));
        break;
    case 10:  // a member card
        p.setBrush(QColor(230, 230, 250));
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 2, 2);
        person(p, 3, QColor(120, 80, 160));
        break;
    case 11: {  // per cent
        QFont f(QStringLiteral("Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        // drawText colours the glyph with the pen, not the brush.
        p.setPen(QColor(170, 30, 30));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("%"));
        break;
    }
    case 12:  // a group of items
        box(p, QRectF(6.5, 1.5, 8, 7), QColor(220, 180, 120));
        box(p, QRectF(1.5, 7.5, 8, 7), QColor(200, 150, 90));
        break;
    case 13:  // settings
        p.setBrush(QColor(140, 140, 150));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        break;
    case 21:  // clean up
        p.setBrush(QColor(230, 120, 150));
        p.drawRoundedRect(QRectF(2.5, 6.5, 11, 6), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 6.5, 4, 6));
        break;
    case 26:  // money in
    case 28: {  // money out
        p.setBrush(QColor(250, 210, 70));
        p.drawEllipse(QRectF(1.5, 5.5, 9, 9));
        const bool in = n == 26;
        // Set after the coin is drawn, so the coin keeps the thin dark outline and just the arrow
        // gets the thick coloured line.
        p.setPen(QPen(in ? QColor(0, 140, 60) : QColor(200, 40, 40), 2));
        p.drawLine(QPointF(12, 1.5), QPointF(12, 9));
        if (in) {
            p.drawLine(QPointF(9.5, 6.5), QPointF(12, 9));
            p.drawLine(QPointF(14.5, 6.5), QPointF(12, 9));
        } else {
            p.drawLine(QPointF(9.5, 4), QPointF(12, 1.5));
            p.drawLine(QPointF(14.5, 4), QPointF(12, 1.5));
        }
        break;
    }
    case 50:  // an order slip
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(QColor(60, 100, 180));
        // Gives three lines of writing, at 4.5, 7.5 and 10.5; the next y, 13, ends the loop.
        for (int y = 4; y <= 12; y += 3)
            p.drawLine(QPointF(5, y + 0.5), QPointF(11, y + 0.5));
        break;
    case 61:  // options
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        // Tracks at 3.5, 8 and 12.5; the three knobs below are 4 high and centred on them, for
        // example 6 to 10 around 8.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(2, 3.5 + i * 4.5), QPointF(14, 3.5 + i * 4.5));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(60, 120, 210));
        p.drawRect(QRectF(4.5, 1.5, 3, 4));
        p.drawRect(QRectF(9.5, 6, 3, 4));
        p.drawRect(QRectF(6, 10.5, 3, 4));
        break;
    default:
        break;
    }
    return img;
}

}  // namespace

// Number n lands at element n - 1, so a caller with icon number 6 takes element 5.
QList<QImage> Images1()
{
    QList<QImage> out;
    out.reserve(kCount);
    for (int n = 1; n <= kCount; ++n)
        out << draw(n);
    return out;
}

}  // namespace MenuIcons
