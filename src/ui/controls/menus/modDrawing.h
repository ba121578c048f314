#pragma once
// Drawing primitives of the owner-drawn menus: rectangles, text with a
// shortcut column, 3D edges, icons (plain, transparent or embossed), the two
// menu fonts, the side-bar gradient and the check mark. They draw on one
// module-wide drawing surface, which the menu engine sets before use.

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

class QPainter;

namespace menus {

// Menu rectangle: left, top, right (exclusive), bottom (exclusive).
struct MRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
};

void SetDrawDC(QPainter *p);
QPainter *DrawDC();

// Pen and brush of the surface; a rectangle is drawn in both (border in the
// pen, inside in the brush).
void SetMenuPen(const QColor &c);
void SetMenuBrush(const QColor &c);
void DrawMenuRect(int left, int top, int right, int bottom);

// Text with an optional shortcut part, top-aligned; centred text is placed
// between `indent` and the rectangle's former right edge. R changes as the
// callers expect (final left and right of the caption).
void DrawMenuText(int x, int y, MRect &R, const QString &caption, const QString &shortcut, int offset,
                  const QColor &colour, bool centred, int indent);
// The left edge DrawMenuText gives a centred text of `textWidth` pixels.
int CentredTextLeft(int rectLeft, int rectRight, int indent, int textWidth);

// Two strokes: light top-left and dark bottom-right (raised), or the reverse
// (sunken); not shown draws both in the menu colour.
void DrawBevel(int left, int top, int right, int bottom, bool shown, bool sunken);

// Draws an image at (R.left + dx, R.top + dy) at w x h. Mode 2 (or an icon
// with mode below 2) draws it plain; otherwise a bitmap is drawn without its
// transparent colour (-1: its top-left pixel). Disabled draws it embossed.
void DrawMenuIcon(const QImage &image, bool isIcon, const MRect &R, bool disabled, int mode, int dx, int dy, int w,
                  int h, QColor transparent = QColor());
// The image with its transparent colour cleared (invalid colour: the colour
// of its top-left pixel).
QImage TransparentCopy(const QImage &image, const QColor &transparent);

// Font 0: the system menu font; font 1: the title font (Tahoma, 10 pixels).
QFont MenuFont(int index);
void SelectMenuFont(bool select, int index = 0);

// The colours of the rows of a side-bar gradient of `height` rows from
// `start` (RGB with red in the low byte); the darkening accumulates.
QVector<QRgb> SideBarGradientRows(qint32 start, int height);
void DrawSideBarGradient(qint32 start, const MRect &R);

// The pixels of the check mark polyline for a left edge and top.
QVector<QPoint> CheckMarkPixels(int left, int top);
void DrawCheckMark(const MRect &R, const QColor &colour, int left);

// System colours used by the menus.
QColor MenuSysColour(int index);

} // namespace menus
