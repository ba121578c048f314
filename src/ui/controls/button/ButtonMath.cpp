/*
 * Computes a button's colours, outline regions, caption and picture boxes and bevel points as
 * plain values, without painting. BuildShapeRegions finds where slanted sides begin, and
 * LayoutCaptionAndPicture takes edges of the same names to keep text and picture clear of the
 * slants. Colours may be real ones or references into a system colour table, which TranslateColor
 * resolves. That table is the one piece of changeable state here and has no lock; the other
 * functions work from their arguments.
 */
#include "ui/controls/button/ButtonMath.h"

#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

namespace lvb {

namespace {

// The classic desktop colours; a theme may replace them.
Colour gSysColours[31] = {
    Rgb(200, 200, 200), // 0 scroll bar
    Rgb(58, 110, 165),  // 1 background
    Rgb(153, 180, 209), // 2 active caption
    Rgb(191, 205, 219), // 3 inactive caption
    Rgb(240, 240, 240), // 4 menu
    Rgb(255, 255, 255), // 5 window
    Rgb(100, 100, 100), // 6 window frame
    Rgb(0, 0, 0),       // 7 menu text
    Rgb(0, 0, 0),       // 8 window text
    Rgb(0, 0, 0),       // 9 caption text
    Rgb(180, 180, 180), // 10 active border
    Rgb(244, 247, 252), // 11 inactive border
    Rgb(171, 171, 171), // 12 app workspace
    Rgb(51, 153, 255),  // 13 highlight
    Rgb(255, 255, 255), // 14 highlight text
    Rgb(240, 240, 240), // 15 button face
    Rgb(160, 160, 160), // 16 button shadow
    Rgb(109, 109, 109), // 17 gray text
    Rgb(0, 0, 0),       // 18 button text
    Rgb(67, 78, 84),    // 19 inactive caption text
    Rgb(255, 255, 255), // 20 button highlight
    Rgb(105, 105, 105), // 21 3D dark shadow
    Rgb(227, 227, 227), // 22 3D light
    Rgb(0, 0, 0),       // 23 info text
    Rgb(255, 255, 225), // 24 info back
    Rgb(0, 0, 0),       // 25
    Rgb(0, 102, 204),   // 26 hot light
    Rgb(185, 209, 234), // 27 gradient active caption
    Rgb(215, 228, 242), // 28 gradient inactive caption
    Rgb(51, 153, 255),  // 29 menu highlight
    Rgb(240, 240, 240), // 30 menu bar
};

// Shading adds and subtracts freely, so each channel is brought back to 0..255 before it is
// packed; otherwise it could spill into its neighbour.
int clampChannel(int v) { return std::clamp(v, 0, 255); }

} // namespace

// An index outside 0..30 gives 0 instead of reading past the table.
Colour SystemColour(int index)
{
    if (index < 0 || index > 30)
        return 0;
    return gSysColours[index];
}

// An index outside the table is ignored. The mask keeps the low 24 bits, so a stored colour is
// never negative and cannot itself be taken for a reference by TranslateColor.
void SetSystemColour(int index, Colour rgb)
{
    if (index >= 0 && index <= 30)
        gSysColours[index] = rgb & 0xFFFFFF;
}

// A negative value is a reference whose low 8 bits are the table index; other values are already
// colours and come back unchanged. A reference with low bits 15 gives the button face.
Colour TranslateColor(Colour c)
{
    if (c < 0)
        return SystemColour(c & 255);
    return c;
}

QColor ToQColor(Colour c)
{
    const Colour t = TranslateColor(c);
    return QColor(RedOf(t), GreenOf(t), BlueOf(t));
}

// The alpha channel is dropped, so a translucent colour comes back as its opaque counterpart.
Colour FromQColor(const QColor &c) { return Rgb(c.red(), c.green(), c.blue()); }

// Lightens or darkens by a fixed amount per channel. With proportionalBlue, blue moves in
// proportion to its own value: white shaded by -32 gives red and green 223, but blue 255 - 42 =
// 213. A blue of 0 then stays 0 however large the amount. References are not resolved here, so
// pass a translated colour.
Colour ShadeColor(Colour c, int amount, bool proportionalBlue)
{
    const int r = clampChannel(RedOf(c) + amount);
    const int g = clampChannel(GreenOf(c) + amount);
    const int blue = BlueOf(c);
    const int b = clampChannel(proportionalBlue ? blue + (amount * blue) / 192 : blue + amount);
    return Rgb(r, g, b);
}

// Returns n colours from start towards end. The running values stay in double and are cut to int
// just for output, so fractions are not lost between bands: three bands from 0 to 255 step by
// 127.5 and give 0, 127, 255.
QVector<Colour> GradientBandColors(int n, Colour start, Colour end)
{
    QVector<Colour> out;
    if (n <= 0)
        return out;
    out.reserve(n);
    double r = RedOf(start), g = GreenOf(start), b = BlueOf(start);
    out.push_back(Rgb(int(r), int(g), int(b)));
    // A single band is the start colour; returning here also avoids dividing by n - 1 = 0 below.
    if (n == 1)
        return out;
    const double sr = (RedOf(end) - r) / (n - 1);
    const double sg = (GreenOf(end) - g) / (n - 1);
    const double sb = (BlueOf(end) - b) / (n - 1);
    for (int k = 1; k < n; ++k) {
        r = std::clamp(r + sr, 0.0, 255.0);
        g = std::clamp(g + sg, 0.0, 255.0);
        b = std::clamp(b + sb, 0.0, 255.0);
        out.push_back(Rgb(int(r), int(g), int(b)));
    }
    return out;
}

GradientBands GradientBandLayout(int size, int screenSize)
{
    if (size <= 0)
        return {0, 1};
    // Integer division decides. On a screen of 1080 a size of 200 gives 5 and so 200 and 1, while
    // a size of 300 gives 3 and so 150 and 2. The test above keeps a size of 0 out of the
    // division.
    if (screenSize / size > 3)
        return {size, 1};
    return {size / 2, 2};
}

// Relies on the default floating-point rounding mode, in which halves go to the even neighbour:
// 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(double v) { return int(std::nearbyint(v)); }

// Searches from the right, so the last marker wins: "&Save &As" gives A. A doubled "&&" stands for
// a literal ampersand and is stepped over as a pair, so "A && B" has no key and returns a null
// QChar.
QChar AccessKeyFromCaption(const QString &caption)
{
    int i = caption.size() - 1;
    while (i >= 0) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i > 0 && caption.at(i - 1) == QLatin1Char('&')) {
                i -= 2;
                continue;
            }
            // A lone "&" at the very end marks nothing.
            if (i + 1 < caption.size())
                return caption.at(i + 1);
        }
        --i;
    }
    return QChar();
}

// Turns "||" into a line break, so "Save||All" takes two lines. Ampersands are left in the text.
QString CaptionDisplayText(const QString &caption)
{
    QString t = caption;
    t.replace(QLatin1String("||"), QLatin1String("\n"));
    return t;
}

// Some colours build on others, so the order of assignments matters: style 2 derives down from
// face and style 3 derives checked from down. For style 2 a back of (240, 240, 240) gives a white
// face, as all channels reach the limit, and a down colour of (223, 223, 213).
FaceColours DeriveFaceColours(int style, Colour back, Colour hoverBack)
{
    FaceColours f;
    switch (style) {
    case 2:
        f.face = ShadeColor(back, 48, true);
        f.down = ShadeColor(f.face, -32, true);
        f.hover = ShadeColor(hoverBack, 48, true);
        f.checked = ShadeColor(kWhite, -32, true);
        break;
    case 3:
        f.face = back;
        f.down = ShadeColor(kGray, 12);
        f.hover = hoverBack;
        f.checked = ShadeColor(f.down, 31);
        break;
    case 7:
        f.face = ShadeColor(back, 31);
        f.down = ShadeColor(kGray, -16);
        f.hover = ShadeColor(hoverBack, 31);
        f.checked = ShadeColor(kGray, 16, true);
        break;
    default:
        f.face = back;
        f.down = back;
        f.hover = hoverBack;
        f.checked = ShadeColor(kWhite, -32);
        break;
    }
    return f;
}

// A slant takes up height + 1 pixels of width, and at least 5 more must remain beside it. A
// narrower button grows in steps of 5: width 20 at height 24 goes to 25 and then 30, where 30 - 25
// = 5 is enough.
int SlantedWidth(int width, int height)
{
    const int s = height + 1;
    if (width - s >= 5)
        return width;
    int w = width;
    while (w - s < 5)
        w += 5;
    return w;
}

namespace {

// Pixels (x, y) of the corner triangle with legs n at a corner; dx, dy give
// the direction into the button.
QRegion cornerTriangle(int cornerX, int cornerY, int dx, int dy, int n)
{
    QRegion r;
    for (int row = 0; row < n; ++row) {
        const int len = n - row;
        const int y = cornerY + dy * row;
        // On a right-hand corner the run must end at cornerX, so it starts len - 1 pixels earlier:
        // corner 99 with length 3 covers 97 to 99.
        const int x0 = dx > 0 ? cornerX : cornerX - len + 1;
        r += QRegion(x0, y, len, 1);
    }
    return r;
}

QRegion pixel(int x, int y) { return QRegion(x, y, 1, 1); }

} // namespace

// Shapes 4 to 6 are ellipses with three nested regions; shapes 0 to 3 are a rectangle with no, a
// left, a right or both sides slanted. Any other shape gets empty regions, with the edges at 0 and
// w.
ShapeRegions BuildShapeRegions(int shape, int style, bool enabled, int w, int h)
{
    ShapeRegions out;
    out.leftEdgeX = 0;
    out.rightEdgeX = w;
    if (shape >= 4 && shape <= 6) {
        out.window = QRegion(0, 0, w, h, QRegion::Ellipse);
        // Each ellipse is one pixel further in on every side. The lower limit of 0 keeps tiny
        // buttons from producing negative sizes.
        out.face = QRegion(1, 1, std::max(0, w - 2), std::max(0, h - 2), QRegion::Ellipse);
        out.inner = QRegion(2, 2, std::max(0, w - 4), std::max(0, h - 4), QRegion::Ellipse);
        out.hasFace = true;
        return out;
    }
    if (shape < 0 || shape > 3)
        return out;
    QRegion r;
    if (shape == 0) {
        r = QRegion(0, 0, w + 1, h + 1);
    } else {
        // The slant moves as far sideways as it does down, h + 1, which makes it 45 degrees. With
        // w 80 and h 24, s is 25 and e is 55: the left side runs from (0, 0) to (25, 25) and the
        // right from (56, 0) to (81, 25).
        const int s = h + 1;
        const int e = w - s;
        QPolygon poly;
        poly << QPoint(0, 0) << QPoint(0, h + 1) << QPoint(w + 1, h + 1) << QPoint(w + 1, 0);
        if (shape == 1 || shape == 3) {
            poly[1] = QPoint(s, h + 1);
            out.leftEdgeX = s;
        }
        if (shape == 2 || shape == 3) {
            poly[3] = QPoint(e + 1, 0);
            out.rightEdgeX = e;
        }
        r = QRegion(poly, Qt::WindingFill);
    }
    // Corner trims: which sides keep an upright edge.
    const bool leftUpright = shape == 0 || shape == 2;
    const bool rightUpright = shape == 0 || shape == 1;
    const bool singlePixels = style == 1 || (style == 3 && enabled);
    const bool triangles = style == 2 || style == 7;
    if (singlePixels) {
        if (leftUpright) {
            // Style 1 loses one pixel at each upright corner. An enabled style 3 keeps the top
            // left and bottom right ones and loses the other two.
            if (style != 3)
                r -= pixel(0, 0);
            r -= pixel(0, h - 1);
        }
        if (rightUpright) {
            if (style != 3)
                r -= pixel(w - 1, h - 1);
            r -= pixel(w - 1, 0);
        }
    } else if (triangles) {
        if (leftUpright) {
            // The top corners lose 2 + 1 pixels and the bottom corners 3 + 2 + 1, so the bottom
            // looks rounder.
            r -= cornerTriangle(0, 0, 1, 1, 2);
            r -= cornerTriangle(0, h - 1, 1, -1, 3);
        }
        if (rightUpright) {
            r -= cornerTriangle(w - 1, 0, -1, 1, 2);
            r -= cornerTriangle(w - 1, h - 1, -1, -1, 3);
        }
    }
    out.window = r;
    // The right edge comes out as 0 when a right-slanted button is exactly h + 1 wide, for example
    // 25 by 24; the full width is used then.
    if (out.rightEdgeX == 0)
        out.rightEdgeX = w;
    return out;
}

// Scales by the tighter of the two ratios, which keeps the proportions: 64 by 32 into 40 by 40
// uses 0.625 and gives 40 by 20. Small pictures are enlarged too. An empty picture returns early,
// before the divisions.
QSize FitPicture(int pictureWidth, int pictureHeight, int mw, int mh)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return QSize(0, 0);
    const double ratio = std::min(double(mw) / pictureWidth, double(mh) / pictureHeight);
    return QSize(RoundHalfEven(pictureWidth * ratio), RoundHalfEven(pictureHeight * ratio));
}

// Works in stages: the usable span, the room for the picture, the caption's size, the horizontal
// and then the vertical places, and last the limits. The picture may be placed relative to the
// caption, so the caption's horizontal move has to come first.
LayoutResult LayoutCaptionAndPicture(const LayoutInput &in)
{
    LayoutResult out;
    const int W = in.width, H = in.height;
    const int s = in.leftEdgeX, e = in.rightEdgeX;
    // Lf and Rt bound the usable span and Av is the width used for centring. Text may reach a
    // third of the way into a slant: with W 80, s 25 and e 55, shape 3 gives Lf = 25 - 8 + 3 = 20,
    // Rt = 55 + 8 = 63 and Av = 43.
    int Lf = 0, Rt = W, Av = e;
    switch (in.shape) {
    case 1:
        Lf = s - s / 3 + 3;
        Rt = W;
        Av = W - Lf;
        break;
    case 2:
        Lf = 0;
        Rt = e + (W - e) / 3;
        Av = Rt;
        break;
    case 3:
        Lf = s - s / 3 + 3;
        Rt = e + (W - e) / 3;
        Av = Rt - Lf;
        break;
    case 7:
    case 8:
        Lf = 3;
        Rt = e - 3;
        Av = e - 3;
        break;
    default:
        break;
    }
    const bool hasPicture = in.pictureWidth + in.pictureHeight > 0;
    const int P = in.pictureSizePx;
    int PL = 0, PR = 0, PT = 0, PB = 0;
    bool beside = false, stacked = false;
    // At most one of PL, PR, PT and PB becomes nonzero, which lets the sums below add them without
    // asking where the picture is. Sizes above 32 reserve nothing, so the caption is laid out as
    // if it had the whole face.
    if (hasPicture && P <= 32) {
        switch (in.pictureAlign) {
        case 0:
        case 1:
            PL = P;
            beside = true;
            break;
        case 2:
        case 3:
            PR = P;
            beside = true;
            break;
        case 4:
            PT = P;
            stacked = true;
            break;
        case 5:
            PB = P;
            stacked = true;
            break;
        default:
            break;
        }
    }
    int tw = 0, th = 0;
    const bool hasCaption = !in.caption.isEmpty();
    if (hasCaption) {
        // Leaves 4 pixels free on each side plus the picture's room: Av 100 with a 16 pixel
        // picture beside the text allows 76.
        const int maxW = Av - 8 - (beside ? P : 0);
        const int maxH = H - 8 - ((stacked && in.pictureAlign > 3) ? P : 0);
        QSize sz = in.measure ? in.measure(CaptionDisplayText(in.caption), maxW, maxH) : QSize();
        tw = sz.width();
        th = sz.height();
        // A styled caption needs 2 more pixels each way than the measured text.
        if (in.captionStyle != 0) {
            tw += 2;
            th += 2;
        }
    }
    Box cap{0, 0, tw, th};
    if (hasCaption) {
        int dx = 0;
        switch (in.captionAlign) {
        case 0:
            dx = Lf + 4 + PL + (PL > 0 ? 4 : 0);
            break;
        case 1:
            dx = Rt - PR - 4 - tw - (PR > 0 ? 4 : 0);
            break;
        default:
            // With picture alignment 1 or 3, picture, gap and text are centred as one group. For
            // Av 100, Lf 0, a text of 40 and a picture of 16, the text starts at 20 + 4 + 16 = 40
            // and the picture lands at 20, so the group spans 20 to 80. Otherwise the text is
            // centred in the room the picture leaves.
            if (PL > 0 && in.pictureAlign == 1)
                dx = (Av - (tw + PL + 4)) / 2 + Lf + 4 + PL;
            else if (PR > 0 && in.pictureAlign == 3)
                dx = (Av - (tw + PR + 4)) / 2 + Lf;
            else
                dx = (Av - PL - PR - tw) / 2 + Lf + PL;
            break;
        }
        cap.moveBy(dx, 0);
    }
    Box pic;
    if (hasPicture) {
        int x = 0;
        switch (in.pictureAlign) {
        case 0:
            x = Lf + 4;
            break;
        case 1:
            x = hasCaption ? cap.left - 4 - PL : Lf + 4;
            break;
        case 2:
            x = Rt - 4 - PR;
            break;
        case 3:
            x = hasCaption ? cap.right + 4 : Rt - 4 - PR;
            break;
        default:
            break;
        }
        int top = 0;
        // Picture and text are centred together as a stack. With H 48, text height 14 and a
        // picture of 16, t is 9: a picture on top covers 9 to 25 and the text 27 to 41; a picture
        // below covers 27 to 43 and the text 11 to 25.
        if (in.pictureAlign == 4) {
            const int t = (H - (th + PT)) / 2;
            top = t;
            cap.moveBy(0, t + 2 + PT);
        } else if (in.pictureAlign == 5) {
            const int t = (H - (th + PB)) / 2;
            top = t + th + 4;
            cap.moveBy(0, t + 2);
        } else {
            cap.moveBy(0, (H - th) / 2);
            top = (H - P) / 2;
        }
        if (in.pictureAlign == 4 || in.pictureAlign == 5)
            x = (Av - P) / 2 + Lf;
        pic = Box{x, top, x + P, top + P};
    } else {
        cap.moveBy(0, (H - th) / 2);
    }
    // These limits cut the box's edges rather than move it, so an oversized caption is cropped to
    // the usable span.
    cap.top = std::max(cap.top, 4);
    cap.left = std::max(cap.left, Lf + 4);
    cap.right = std::min(cap.right, Rt - 4);
    cap.bottom = std::min(cap.bottom, H - 5);
    out.caption = cap;

    if (P <= 32) {
        if (hasPicture) {
            pic.top = std::max(pic.top, 4);
            pic.left = std::max(pic.left, Lf + 4);
            pic.right = std::min(pic.right, Rt - 4);
            pic.bottom = std::min(pic.bottom, H - 5);
        }
    } else if (P == 40) {
        pic = in.shape == 6 ? Box{1, 1, W - 1, H - 1} : Box{3, 3, W - 3, H - 3};
        out.rebuildPicture = true;
    } else if (P == 48) {
        if (in.shape == 7 || in.shape == 8) {
            pic = Box{0, 0, W, H};
        } else if (hasPicture) {
            // Size 48 keeps the proportions inside a margin of 6 per side. For Av 100, Lf 0 and H
            // 44, a picture of 64 by 32 fits at its own size and is placed at (18, 6).
            const QSize f = FitPicture(in.pictureWidth, in.pictureHeight, Av - 12, H - 12);
            const int x = (Av - f.width()) / 2 + Lf;
            const int y = (H - f.height()) / 2;
            pic = Box{x, y, x + f.width(), y + f.height()};
            out.rebuildPicture = true;
        }
    }
    out.picture = pic;
    return out;
}

// Gives three nested outlines, each running bottom left, top left, top right, bottom right: points
// 0 to 3 innermost, 5 to 8 one pixel out, 10 to 13 at the border. For shape 0 at 80 by 24 with L 0
// and R 80 they start at (2, 21), (1, 22) and (0, 23). sL and sR are 1 for a slanted side and
// shift the points to follow it.
std::array<QPoint, 16> BevelPoints(int shape, int W, int H, int L, int R)
{
    const int sL = (shape == 1 || shape == 3) ? 1 : 0;
    const int sR = (shape == 2 || shape == 3) ? 1 : 0;
    std::array<QPoint, 16> p;
    p[0] = QPoint(L - 4 * sL + 2, H - 3);
    p[1] = QPoint(2 * sL + 2, 2);
    p[2] = QPoint(R + 3 * sR - 3, 2);
    p[3] = QPoint(W - 3 - 3 * sR, H - 3);
    p[4] = QPoint(L - 4 * sL + 1, H - 3);
    // Points 5 to 9 are computed from points 0 to 4, so those must be set first.
    p[5] = QPoint(p[0].x() + sL - 1, p[0].y() + 1);
    p[6] = QPoint(p[1].x() - sL - 1, p[1].y() - 1);
    p[7] = QPoint(p[2].x() + 1 - sR, p[2].y() - 1);
    p[8] = QPoint(p[3].x() + sR + 1, p[3].y() + 1);
    p[9] = QPoint(p[4].x() - 1, p[4].y() + 1);
    p[10] = QPoint(L - sL, H - 1 + sL);
    p[11] = QPoint(0, 0);
    p[12] = QPoint(R + sR - 1, 0);
    p[13] = QPoint(W - 1, H - 1 + sR);
    p[14] = QPoint(L - 2 * sL - 1, H - 1);
    p[15] = QPoint(W - 1, H - 1);
    return p;
}

// Bresenham's line in any direction, without the end point b, so joined segments do not repeat
// their shared pixel. From (0, 0) to (3, 1) it yields (0, 0), (1, 0) and (2, 1); equal points
// yield nothing. dy is kept negative so that one error term serves both axes.
QVector<QPoint> LinePixels(QPoint a, QPoint b)
{
    QVector<QPoint> out;
    int x0 = a.x(), y0 = a.y();
    const int x1 = b.x(), y1 = b.y();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x1 && y0 == y1)) {
        out.push_back(QPoint(x0, y0));
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return out;
}

// Strips the space character alone, unlike QString::trimmed, which also removes tabs and line
// breaks. For a text of blanks a meets b and the result is empty.
QString TrimBlanks(const QString &text)
{
    int a = 0, b = int(text.size());
    while (a < b && text.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && text.at(b - 1) == QLatin1Char(' '))
        --b;
    return text.mid(a, b - a);
}

// A pixel is inner when its four direct neighbours also belong to the region; the rest form an
// outline one pixel thick. A 4 by 4 square keeps 12 pixels, and a strip one or two pixels wide is
// returned whole.
QRegion RegionFrame(const QRegion &r)
{
    const QRegion inner = r & r.translated(1, 0) & r.translated(-1, 0) & r.translated(0, 1)
                          & r.translated(0, -1);
    return r - inner;
}

} // namespace lvb
