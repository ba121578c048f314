/*
 * Paints the parts of a menu item with the painter held in gDrawDC; the drawing routines return at
 * once when that pointer is null. A caller sets the painter with SetDrawDC, draws, and sets null
 * again before the painter goes away, because the pointer is only borrowed. SetMenuPen and
 * SetMenuBrush store colours that DrawMenuRect reads on its next call, while text, bevels and
 * check marks are given or look up their own. The calculations, such as CentredTextLeft,
 * SideBarGradientRows and CheckMarkPixels, need no painter.
 */
#include "ui/controls/menus/modDrawing.h"

#include "ui/controls/button/ButtonMath.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>

namespace menus {

namespace {
QPainter *gDrawDC = nullptr;
QColor gPen = Qt::black;
QColor gBrush = Qt::white;
bool gFontsMade = false;
QFont gMenuFonts[2];

// Joins neighbouring points and draws the pixels of all segments in one call. Fewer than two
// points make no segment, so nothing is drawn.
void polyline(const QVector<QPoint> &pts, const QColor &c)
{
    if (!gDrawDC)
        return;
    QVector<QPoint> px;
    for (int i = 0; i + 1 < pts.size(); ++i)
        px += lvb::LinePixels(pts[i], pts[i + 1]);
    gDrawDC->setPen(QPen(c, 1));
    if (!px.isEmpty())
        gDrawDC->drawPoints(px.constData(), int(px.size()));
}

int textFlags() { return Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip; }

} // namespace

QColor MenuSysColour(int index) { return lvb::ToQColor(lvb::SystemColour(index)); }

void SetDrawDC(QPainter *p) { gDrawDC = p; }
QPainter *DrawDC() { return gDrawDC; }
void SetMenuPen(const QColor &c) { gPen = c; }
void SetMenuBrush(const QColor &c) { gBrush = c; }

void DrawMenuRect(int left, int top, int right, int bottom)
{
    if (!gDrawDC || right <= left || bottom <= top)
        return;
    gDrawDC->fillRect(QRect(left, top, right - left, bottom - top), gBrush);
    gDrawDC->setPen(gPen);
    gDrawDC->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's size, hence the -1. With left
    // 0 and right 10, the fill and the border both cover columns 0 to 9.
    gDrawDC->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

// Splits the space that is left between `indent` and the right edge. For rectLeft 0, rectRight
// 200, indent 20 and a 60-pixel text the result is 20 + (200 - 20 - 60) / 2 = 80, which leaves 60
// pixels on either side.
int CentredTextLeft(int rectLeft, int rectRight, int indent, int textWidth)
{
    const int measuredRight = rectLeft + textWidth;
    return indent + (rectRight - indent - measuredRight) / 2;
}

void DrawMenuText(int x, int y, MRect &R, const QString &caption, const QString &shortcut, int offset,
                  const QColor &colour, bool centred, int indent)
{
    if (!gDrawDC)
        return;
    const QFontMetrics fm(gDrawDC->font());
    // The oversized rectangle keeps the measurement independent of R. The flags are those used for
    // drawing, so a mnemonic's ampersand is left out of the width in both.
    const QRect m = fm.boundingRect(QRect(0, 0, 10000, 1000), textFlags(), caption);
    if (centred) {
        const int left = CentredTextLeft(R.left, R.right, indent, m.width());
        R.right = R.left + m.width() + left;
        R.left = left;
        R.right = m.width() + R.left;
    } else {
        R.left = x + indent;
    }
    R.top = y;
    R.bottom = y + m.height();
    gDrawDC->setPen(colour);
    gDrawDC->drawText(QRect(R.left, R.top, 10000, m.height()), textFlags(), caption);
    if (!shortcut.isEmpty()) {
        // For left-aligned text this comes to x + offset, as the indent added above is taken off
        // again. R.left then no longer marks the caption, so a caller that needs the caption's
        // edge must pass an empty shortcut.
        R.left = R.left + offset - indent;
        R.top = y;
        gDrawDC->drawText(QRect(R.left, R.top, 10000, m.height()), textFlags(), shortcut);
    }
}

void DrawBevel(int left, int top, int right, int bottom, bool shown, bool sunken)
{
    if (!gDrawDC)
        return;
    const QColor menu = MenuSysColour(4), hi = MenuSysColour(20), shadow = MenuSysColour(16);
    // When not shown, both strokes take the menu colour, which paints over a bevel drawn at the
    // same place earlier.
    const QColor first = !shown ? menu : (sunken ? shadow : hi);
    const QColor second = !shown ? menu : (sunken ? hi : shadow);
    polyline({QPoint(left + 2, bottom), QPoint(left + 2, top), QPoint(right - 2, top)}, first);
    polyline({QPoint(right - 2, top), QPoint(right - 2, bottom), QPoint(left + 2, bottom)}, second);
}

QImage TransparentCopy(const QImage &image, const QColor &transparent)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    // Null images have returned above, so pixel (0, 0) exists. The comparison ignores alpha and
    // needs an exact colour match; matching pixels become fully transparent.
    const QRgb key = transparent.isValid() ? transparent.rgb() : image.pixel(0, 0);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                line[x] = 0;
    }
    return out;
}

void DrawMenuIcon(const QImage &image, bool isIcon, const MRect &R, bool disabled, int mode, int dx, int dy, int w,
                  int h, QColor transparent)
{
    if (!gDrawDC || image.isNull() || w <= 0 || h <= 0)
        return;
    // Scaling comes before the colour is cleared, so without a given transparent colour the corner
    // pixel of the scaled copy decides.
    const QImage copy = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool plain = mode == 2 || (isIcon && mode < 2);
    const QImage drawn = plain ? copy : TransparentCopy(copy, transparent);
    const QPoint at(R.left + dx, R.top + dy);
    if (!disabled) {
        gDrawDC->drawImage(at, drawn);
        return;
    }
    // Embossed: where the picture is dark, button highlight one pixel down
    // and right, then button shadow at its place; light parts stay unpainted.
    QImage work(w, h, QImage::Format_RGB32);
    // White counts as light, so pixels that are transparent in the picture stay out of the
    // silhouette.
    work.fill(Qt::white);
    {
        QPainter wp(&work);
        wp.drawImage(0, 0, drawn);
    }
    auto silhouette = [&work](const QColor &c) {
        QImage s(work.size(), QImage::Format_ARGB32);
        for (int y = 0; y < work.height(); ++y)
            for (int x = 0; x < work.width(); ++x)
                s.setPixel(x, y, qGray(work.pixel(x, y)) < 128 ? c.rgba() : 0);
        return s;
    };
    gDrawDC->drawImage(at + QPoint(1, 1), silhouette(MenuSysColour(20)));
    gDrawDC->drawImage(at, silhouette(MenuSysColour(16)));
}

// Builds both fonts on the first call and keeps them, so a later change of the application's menu
// font is not picked up. Index 1 or -1 gives the title font, any other index the menu font.
QFont MenuFont(int index)
{
    if (!gFontsMade) {
        gMenuFonts[0] = QApplication::font("QMenu");
        QFont title = gMenuFonts[0];
        title.setFamily(QStringLiteral("Tahoma"));
        title.setPixelSize(10);
        gMenuFonts[1] = title;
        gFontsMade = true;
    }
    return gMenuFonts[std::abs(index) == 1 ? 1 : 0];
}

void SelectMenuFont(bool select, int index)
{
    if (!gDrawDC)
        return;
    // Deselecting sets font 0, not the font the painter had before; the caller's save and restore
    // must bring that one back.
    if (!select) {
        gDrawDC->setFont(MenuFont(0));
        return;
    }
    gDrawDC->setFont(MenuFont(index));
}

QVector<QRgb> SideBarGradientRows(qint32 start, int height)
{
    QVector<QRgb> rows;
    int r = start & 255, g = (start >> 8) & 255, b = (start >> 16) & 255;
    for (int i = 1; i <= height; ++i) {
        // The step grows from 0 to 2 down the bar, with halves rounded to even. For 100 rows it is
        // 0 up to row 25, 1 for rows 26 to 74 and 2 from row 75, so a channel of 255 ends at 154.
        // A height of 0 skips the loop and its division.
        const int d = int(std::nearbyint(2.0 * i / height));
        r = std::clamp(r - d, 0, 255);
        g = std::clamp(g - d, 0, 255);
        b = std::clamp(b - d, 0, 255);
        rows.push_back(qRgb(r, g, b));
    }
    return rows;
}

// Starts at row 0 and column 0 and uses just R.right and R.bottom, so the painter's origin must
// already be the top left of the panel.
void DrawSideBarGradient(qint32 start, const MRect &R)
{
    if (!gDrawDC)
        return;
    const QVector<QRgb> rows = SideBarGradientRows(start, R.bottom);
    for (int i = 0; i < rows.size(); ++i)
        gDrawDC->fillRect(QRect(0, i, R.right, 1), QColor(rows[i]));
}

QVector<QPoint> CheckMarkPixels(int left, int top)
{
    // The sum is cut to 16 bits, so coordinates above 32767 wrap. For left 0 and top 0 the tick
    // starts at (7, 10), reaches its lowest row at 12 and ends at (13, 6).
    const int x0 = qint16(left + 6), y0 = qint16(top + 6);
    const QVector<QPoint> pts = {QPoint(x0 + 1, y0 + 4), QPoint(x0 + 2, y0 + 4), QPoint(x0 + 2, y0 + 5),
                                 QPoint(x0 + 3, y0 + 5), QPoint(x0 + 3, y0 + 6), QPoint(x0 + 4, y0 + 6),
                                 QPoint(x0 + 4, y0 + 4), QPoint(x0 + 5, y0 + 4), QPoint(x0 + 5, y0 + 2),
                                 QPoint(x0 + 6, y0 + 2), QPoint(x0 + 6, y0 + 1), QPoint(x0 + 7, y0 + 1),
                                 QPoint(x0 + 7, y0)};
    QVector<QPoint> px;
    for (int i = 0; i + 1 < pts.size(); ++i)
        px += lvb::LinePixels(pts[i], pts[i + 1]);
    return px;
}

void DrawCheckMark(const MRect &R, const QColor &colour, int left)
{
    if (!gDrawDC)
        return;
    const QVector<QPoint> px = CheckMarkPixels(left, R.top);
    gDrawDC->setPen(QPen(colour, 1));
    gDrawDC->drawPoints(px.constData(), int(px.size()));
}

} // namespace menus
