#pragma once
// Colour arithmetic and geometry of the image button lvButtons_H, kept free of
// widgets so that they can be checked value by value.
//
// Colours are COLORREF values: red in the low byte, then green, then blue.
// A value of the form 0x800000nn (negative as a signed 32-bit number) is the
// system colour nn; -1 means "no colour" where a caller says so.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QRegion>

#include <array>
#include <functional>

namespace lvb {

using Colour = qint32;

constexpr Colour kNone = -1;
constexpr Colour kSysButtonFace = qint32(0x8000000F);
constexpr Colour kSysButtonText = qint32(0x80000012);
constexpr Colour kSysMenu = qint32(0x80000004);
constexpr Colour kSysMenuText = qint32(0x80000007);
constexpr Colour kSysHighlight = qint32(0x8000000D);
constexpr Colour kSysHighlightText = qint32(0x8000000E);
constexpr Colour kSysGrayText = qint32(0x80000011);
constexpr Colour kSysWindow = qint32(0x80000005);

constexpr Colour Rgb(int r, int g, int b) { return Colour(r | (g << 8) | (b << 16)); }
constexpr int RedOf(Colour c) { return c & 255; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 255; }
constexpr int BlueOf(Colour c) { return (c >> 16) & 255; }

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kGray = Rgb(128, 128, 128);

// The current value of system colour `index` (the classic desktop values
// unless a theme has replaced them through SetSystemColour).
Colour SystemColour(int index);
void SetSystemColour(int index, Colour rgb);

// A negative colour is a system colour and is replaced by its RGB value;
// every other value is returned unchanged.
Colour TranslateColor(Colour c);
QColor ToQColor(Colour c);
Colour FromQColor(const QColor &c);

// Lighter (amount > 0) or darker copy of an RGB colour, each channel clamped.
// With proportionalBlue the blue channel moves by amount * blue / 192.
Colour ShadeColor(Colour c, int amount, bool proportionalBlue = false);

// Colours of n gradient bands from start to end (band 0 is start).
QVector<Colour> GradientBandColors(int n, Colour start, Colour end);

// Number of bands and their width for a gradient across `size` pixels on a
// screen `screenSize` pixels wide (or high).
struct GradientBands {
    int count;
    int width;
};
GradientBands GradientBandLayout(int size, int screenSize);

// Rounding as the button's arithmetic does it: halves go to the even
// neighbour.
int RoundHalfEven(double v);

// Access key of a caption: the character after the last single "&" (a
// doubled "&&" is a literal ampersand). None when the caption shows none: a
// key the caption no longer shows must not press the button.
QChar AccessKeyFromCaption(const QString &caption);

// "||" in a caption stands for a line break.
QString CaptionDisplayText(const QString &caption);

struct FaceColours {
    Colour face = 0;
    Colour down = 0;
    Colour hover = 0;
    Colour checked = 0;
};
// Derived face colours of a style from the translated back and hover back
// colours.
FaceColours DeriveFaceColours(int buttonStyle, Colour back, Colour hoverBack);

// Width of a slanted button after widening: the slant is H + 1 and at least
// five pixels of upright face must remain.
int SlantedWidth(int width, int height);

struct ShapeRegions {
    QRegion window;
    QRegion face;   // empty when the shape has none
    QRegion inner;  // empty when the shape has none
    int leftEdgeX = 0;
    int rightEdgeX = 0;
    bool hasFace = false;
};
// Window, face and inner regions of shapes 0 to 6 for a button of w x h
// pixels (w already widened for slanted shapes). Picture shapes (7, 8) are
// cut from their picture by the button itself.
ShapeRegions BuildShapeRegions(int shape, int style, bool enabled, int w, int h);

// Picture scaled into mw x mh keeping its proportions.
QSize FitPicture(int pictureWidth, int pictureHeight, int mw, int mh);

struct LayoutInput {
    int width = 0, height = 0;
    int shape = 0;
    int leftEdgeX = 0, rightEdgeX = 0;
    QString caption;
    int captionAlign = 2;
    int captionStyle = 0;
    int pictureAlign = 0;
    int pictureSizePx = 16;
    int pictureWidth = 0, pictureHeight = 0;
    // Measures text in a box of the given maximum size (word-wrapped).
    std::function<QSize(const QString &, int maxWidth, int maxHeight)> measure;
};
// A rectangle as the drawing code keeps it: right and bottom are exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    void moveBy(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const Box &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
struct LayoutResult {
    Box caption;
    Box picture;
    bool rebuildPicture = false;
};
LayoutResult LayoutCaptionAndPicture(const LayoutInput &in);

// The sixteen bevel points of a w x h button with the given edges.
std::array<QPoint, 16> BevelPoints(int shape, int w, int h, int leftEdgeX, int rightEdgeX);

// The pixels of a line from a to b without b itself, as the platform's line
// drawing lays them.
QVector<QPoint> LinePixels(QPoint a, QPoint b);

// Text trimmed of blanks (spaces only) at both ends.
QString TrimBlanks(const QString &text);

// The one-pixel frame of a region (pixels of the region with a 4-neighbour
// outside it).
QRegion RegionFrame(const QRegion &r);

} // namespace lvb
