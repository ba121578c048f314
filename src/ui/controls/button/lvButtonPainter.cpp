/*
 * Draws a button into its m_buffer, one instance per painting pass. Paint picks a look by
 * m_buttonStyle; each look first lays the face through PaintFace, then the picture and caption,
 * then any bevel lines, because each step covers part of the one before. The clip that
 * PrepareFaceClip sets stays in force for the steps after it until something changes it. A look
 * hands its line colours on in a Slots array, where a negative entry means no line; slot 12 also
 * becomes frameColourSlot. ChooseScreenFrame reads that colour, so it has to run after Paint. A
 * result of 0 runs through all of this and means that the button moved and nothing was painted.
 */
#include "ui/controls/button/lvButtonPainter.h"

#include "ui/controls/button/lvButtons_H.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <cmath>

using namespace lvb;

namespace {

// Falls back to 1280 by 1024 without a primary screen, so that the gradient band layout still gets
// a usable size.
int screenExtent(bool horizontal)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return horizontal ? s->size().width() : s->size().height();
    return horizontal ? 1280 : 1024;
}

} // namespace

// The QPainter stays open on m_buffer as long as this object lives, so the buffer must already be
// a valid image. W and H are read once here; a resize during painting would not be noticed.
lvButtonPainter::lvButtonPainter(lvButtons_H &button)
    : b(button), p(&button.m_buffer), W(button.width()), H(button.height())
{
    // Lines are laid pixel by pixel from LinePixels and have to land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(b.CaptionFont());
}

lvButtonPainter::~lvButtonPainter() = default;

bool lvButtonPainter::pressed() const { return b.isPressedLook(); }

// A held button counts as checked when m_mode is above 0; in mode 0 holding it is merely pressed,
// and m_value alone decides.
bool lvButtonPainter::checkedLook() const { return b.m_value || (b.m_pressedByInput && b.m_mode > 0); }

void lvButtonPainter::ClipNone() { p.setClipping(false); }

// Whether the region exists is passed separately because clipping to an empty region would hide
// all drawing, the opposite of no clip.
void lvButtonPainter::ClipTo(const QRegion &r, bool exists)
{
    // Selecting a region that does not exist removes the clip.
    if (!exists)
        ClipNone();
    else
        p.setClipRegion(r);
}

// Right and bottom are exclusive, so Fill(0, 0, W, H, c) covers the whole button. An empty or
// inverted box draws nothing.
void lvButtonPainter::Fill(int l, int t, int r, int bt, Colour c)
{
    if (r <= l || bt <= t)
        return;
    p.fillRect(QRect(l, t, r - l, bt - t), ToQColor(c));
}

void lvButtonPainter::Pixel(int x, int y, Colour c)
{
    p.setPen(ToQColor(c));
    p.drawPoint(x, y);
}

// The end point is left out, as LinePixels does, so chained lines share no corner pixel and a
// closed outline still has no gap. A dotted line keeps pixels 0, 2, 4 and so on, counted afresh
// for each line.
void lvButtonPainter::Line(QPoint a, QPoint bb, Colour c, bool dotted)
{
    QVector<QPoint> pts = LinePixels(a, bb);
    if (dotted) {
        QVector<QPoint> d;
        for (int i = 0; i < pts.size(); i += 2)
            d.push_back(pts[i]);
        pts = d;
    }
    if (pts.isEmpty())
        return;
    p.setPen(QPen(ToQColor(c), 1));
    p.drawPoints(pts.constData(), int(pts.size()));
}

// Modes 1 and 2 run across the width, 3 and 4 down the height; 2 and 4 take the colours backwards.
// With three bands in mode 4, the topmost band gets colours[2]. Mode 0 would be drawn like 3, so
// PaintFace tests for it first.
void lvButtonPainter::PaintGradient(Colour start, Colour end, int mode)
{
    const bool horizontal = mode == 1 || mode == 2;
    const int size = horizontal ? W : H;
    const GradientBands bands = GradientBandLayout(size, screenExtent(horizontal));
    const QVector<Colour> colours = GradientBandColors(bands.count, start, end);
    const bool reverse = mode == 2 || mode == 4;
    for (int i = 0; i < bands.count; ++i) {
        const Colour c = colours[reverse ? bands.count - 1 - i : i];
        const int pos = i * bands.width;
        if (horizontal)
            Fill(pos, 0, pos + bands.width, H, c);
        else
            Fill(0, pos, W, pos + bands.width, c);
    }
}

// Works on the whole buffer and leaves it unclipped. Shapes 0 to 3 get no rim.
void lvButtonPainter::PaintShapeRim()
{
    ClipNone();
    if (b.m_buttonShape == 4 || b.m_buttonShape == 5 || b.m_buttonShape == 8) {
        PaintGradient(kWhite, kGray, 3);
    } else if (b.m_buttonShape == 6) {
        // With the clip on the region's one-pixel frame, filling the whole button colours just
        // that frame.
        p.setClipRegion(RegionFrame(b.m_windowRegion));
        Fill(0, 0, W, H, kBlack);
        ClipNone();
    } else if (b.m_buttonShape == 7) {
        p.setClipRegion(RegionFrame(b.m_windowRegion));
        Fill(0, 0, W, H, TranslateColor(b.m_backColor));
        ClipNone();
    }
}

// Moves a mode 0 button one pixel when pressed and back when released. True is returned just for
// the press that moves it: that pass is dropped and update() asks for a new one, which finds
// m_movedByCustomClick set and paints normally.
bool lvButtonPainter::MoveOnCustomClick()
{
    if (b.m_customClick == 0 || b.m_mode != 0)
        return false;
    // m_customClick is used as an index, so it must lie in 0 to 8. A value of 4 gives {1, 1}, one
    // pixel right and one down.
    static const int steps[9][2] = {{0, 0}, {0, -1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {0, 1}, {-1, 0}};
    const int dx = steps[b.m_customClick][0], dy = steps[b.m_customClick][1];
    if (pressed() && !b.m_movedByCustomClick) {
        b.move(b.pos() + QPoint(dx, dy));
        b.m_movedByCustomClick = true;
        b.update();
        return true;
    }
    // The flag makes the way back happen once per press; without it every unpressed repaint would
    // shift the button further.
    if (!pressed() && b.m_movedByCustomClick) {
        b.move(b.pos() - QPoint(dx, dy));
        b.m_movedByCustomClick = false;
    }
    return false;
}

// Sets the clip for the face and paints any rim that must lie under it. Returns 0 when painting
// must stop, 1 with no clip, 3 with the clip on the face region and 4 with it on the inner region.
// Where the shape has no such region, 3 and 4 also leave the painter unclipped.
int lvButtonPainter::PrepareFaceClip()
{
    if (MoveOnCustomClick())
        return 0;
    int result = 1;
    const int style = b.m_buttonStyle, shape = b.m_buttonShape;
    // Style 5 at rest is flat, so it gets neither rim nor clip.
    if (style == 5 && !b.m_hovering && !pressed() && !b.m_value) {
        ClipNone();
        return 1;
    }
    ClipNone();
    // The rim is painted over the whole buffer, and the face then covers its middle. The 4 set
    // here reaches the caller just for a checked shape 6 without hover; the branches below replace
    // it in the other cases.
    if (style == 5 && (b.m_value || (shape != 6 && shape != 7))) {
        PaintGradient(kWhite, kGray, 3);
        ClipTo(b.m_innerRegion, b.m_hasFaceRegion);
        result = 4;
    }
    // Sunken rim: the gradient runs from gray at the top to white at the bottom across the face
    // region, then the clip narrows to the inner region. The face painted next leaves the ring
    // between the two showing.
    if ((pressed() || b.m_value) && shape != 6 && shape != 7) {
        ClipTo(b.m_faceRegion, b.m_hasFaceRegion);
        PaintGradient(kGray, kWhite, 3);
        ClipTo(b.m_innerRegion, b.m_hasFaceRegion);
        return 4;
    }
    if (shape == 7 || (shape == 6 && b.m_hovering)) {
        p.setClipRegion(RegionFrame(b.m_windowRegion));
        Fill(0, 0, W, H, shape == 6 ? kBlack : TranslateColor(b.m_backColor));
        ClipTo(b.m_faceRegion, b.m_hasFaceRegion);
        return 3;
    }
    if (shape == 6)
        return result;
    ClipTo(b.m_faceRegion, b.m_hasFaceRegion);
    return 3;
}

// Lays the face and reports its state: 2 pressed, 1 default, 0 neither, with pressed winning over
// default. The looks adjust this state afterwards to choose their bevel. On result 0 nothing has
// been drawn and the caller must return.
lvButtonPainter::FaceResult lvButtonPainter::PaintFace(Colour base, Colour gradientTarget, Colour hover)
{
    FaceResult fr;
    fr.result = PrepareFaceClip();
    if (fr.result == 0)
        return fr;
    fr.faceState = pressed() ? 2 : ((b.m_stateFlags & lvButtons_H::ShowAsDefaultFlag) ? 1 : 0);
    if (hover < 0)
        hover = base;
    // A checked button and a held mode 0 button keep their base colour under the pointer; an
    // unchecked button of another mode shows the hover colour even while held.
    const Colour face = (b.m_hovering && !b.m_value && !(b.m_mode == 0 && pressed())) ? hover : base;
    if (b.m_value || b.m_buttonShape >= 7 || b.m_gradientMode == 0) {
        if (b.m_buttonStyle == 2 && (b.isEnabled() || b.m_mode > 0)) {
            // Each row is darkened a little more, by at most 25 at the bottom. With H = 50, row 1
            // gives -0.5, which rounds to 0, and row 3 gives -1.5, which rounds to -2.
            for (int y = 0; y < H; ++y)
                Fill(0, y, W, y + 1, ShadeColor(face, RoundHalfEven(-(25.0 / H) * y), true));
        } else {
            Fill(0, 0, W, H, face);
        }
    } else if (b.m_hovering && !pressed() && b.m_gradientColor != b.m_hoverBackColor) {
        // Hovering replaces the gradient with a flat face, unless the gradient colour equals the
        // hover back colour; then the gradient stays.
        Fill(0, 0, W, H, face);
    } else {
        // A missing target makes both ends the base colour, which yields a flat face.
        PaintGradient(base, gradientTarget < 0 ? base : gradientTarget, b.m_gradientMode);
    }
    return fr;
}

void lvButtonPainter::DrawText(const Box &box, Colour c, int dx, int dy)
{
    // The caption box is measured from the font's height; letters that reach below it (a J in a
    // tight tab) must still show whole, so only the button itself clips.
    int flags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignTop | Qt::TextDontClip;
    // Any alignment other than 0 (left) and 1 (right) is centred.
    flags |= b.m_captionAlign == 0 ? Qt::AlignLeft : (b.m_captionAlign == 1 ? Qt::AlignRight : Qt::AlignHCenter);
    QRect r = box.toQRect().translated(dx, dy);
    p.setPen(ToQColor(c));
    p.drawText(r, flags, CaptionDisplayText(b.m_caption));
}

// Draws the picture and then the caption, so text lies over the picture where they meet. A
// negative captionColour means the look sets none; plainDisabled leaves out the second gray copy
// of a disabled caption that has its own colour.
void lvButtonPainter::DrawCaption(Colour face, Colour captionColour, bool isChecked, bool plainDisabled)
{
    Box cap = b.m_layout.caption;
    Box pic = b.m_layout.picture;
    // A sunken button shifts its contents one pixel down, and for shapes 0 to 3 also one right.
    // Copies of the layout are moved, so the stored boxes do not drift. DrawFocusIndicator repeats
    // this shift and must change with it.
    if ((isChecked || pressed()) && b.m_buttonStyle != 3) {
        const int dx = b.m_buttonShape <= 3 ? 1 : 0;
        cap.moveBy(dx, 1);
        pic.moveBy(dx, 1);
    }
    if (!(b.m_value && b.m_buttonShape >= 7))
        DrawButtonPicture(pic);
    // Shapes above 4 show their caption just while checked.
    if (b.m_caption.isEmpty() || (b.m_buttonShape > 4 && !b.m_value))
        return;
    if (b.isEnabled()) {
        // The hover colour comes first, then the colour Style7 passes in, then m_foreColor. Style7
        // relies on this order when it swaps m_hoverForeColor.
        Colour text;
        if (b.m_hovering && !pressed())
            text = TranslateColor(b.m_hoverForeColor);
        else if (b.m_buttonStyle == 7 && (b.m_value || b.m_gradientMode == 0) && captionColour >= 0)
            text = captionColour;
        else
            text = TranslateColor(b.m_foreColor);
        // Two shaded copies lie to the upper left and lower right of the text, which is drawn last
        // to cover their overlap. On a face of Rgb(128, 128, 128), caption style 2 puts 168 at the
        // upper left and 88 at the lower right; style 1 swaps them.
        if (b.m_captionStyle == 1 || b.m_captionStyle == 2) {
            const int d = b.m_captionStyle == 2 ? 40 : -40;
            DrawText(cap, ShadeColor(face, d), -1, 0);
            DrawText(cap, ShadeColor(face, -d), 1, 2);
            DrawText(cap, text, 0, 1);
        } else {
            DrawText(cap, text, 0, 0);
        }
        return;
    }
    // The white copy, one pixel right and down, goes under the gray one so that it shows as a
    // light edge.
    if (captionColour < 0 || b.m_gradientMode != 0) {
        DrawText(cap, kWhite, 1, 1);
        DrawText(cap, kGray, 0, 0);
    } else {
        DrawText(cap, captionColour, 0, 0);
        if (!plainDisabled)
            DrawText(cap, kGray, -1, -1);
    }
}

void lvButtonPainter::DrawButtonPicture(Box r)
{
    if (b.m_pictureWidth + b.m_pictureHeight == 0)
        return;
    // Picture shapes ignore the layout box: the picture fills the button, drawn in by one pixel on
    // each side while pressed.
    if (b.m_buttonShape >= 7) {
        r = Box{0, 0, W, H};
        if (pressed())
            r = Box{1, 1, W - 1, H - 1};
    }
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The cached copy is built at the size first needed. While it stands, drawImage stretches it
    // to other targets, such as the smaller pressed box.
    if (b.m_pictureType == 0 && b.m_pictureCache.isNull())
        b.BuildPictureCache(r.width(), r.height(), nullptr);
    const QImage &src = b.m_pictureType == 1 ? b.m_picture : b.m_pictureCache;
    if (src.isNull())
        return;
    const QRect target = r.toQRect();
    if (b.isEnabled()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(target, src);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        return;
    }
    // Disabled: the picture becomes a gray silhouette. It is drawn on white,
    // then gray goes where the picture is dark and the face stays where it
    // is white (pattern where the source is black, destination where white).
    QImage scratch(target.size(), QImage::Format_RGB32);
    // The white ground makes transparent parts of the picture count as white, so the face shows
    // through there.
    scratch.fill(Qt::white);
    {
        QPainter sp(&scratch);
        sp.setRenderHint(QPainter::SmoothPixmapTransform, true);
        sp.drawImage(QRect(QPoint(0, 0), target.size()), src);
    }
    QImage mixed(target.size(), QImage::Format_RGB32);
    // Reads back what is already in the buffer, so the face has to be painted before the picture.
    const QImage &dst = b.m_buffer;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const int bx = target.x() + x, by = target.y() + y;
            const QRgb s = scratch.pixel(x, y);
            const QRgb d = dst.valid(bx, by) ? dst.pixel(bx, by) : qRgb(255, 255, 255);
            // Works bit by bit in each channel: source 0 gives 128 and source 255 keeps the face.
            // Values between mix bits rather than average: source 240 over face 200 gives 192.
            auto mix = [](int pat, int sv, int dv) { return (pat & ~sv) | (dv & sv); };
            mixed.setPixel(x, y,
                           qRgb(mix(128, qRed(s), qRed(d)), mix(128, qGreen(s), qGreen(d)),
                                mix(128, qBlue(s), qBlue(d))));
        }
    }
    p.drawImage(target.topLeft(), mixed);
}

// The points form three rings, 0 to 4, 5 to 9 and 10 to 14, each drawn by four slots: 1 to 4, 5 to
// 8 and 9 to 12. The tables skip the jumps from point 4 to 5 and from 9 to 10. Slot 0 is unused,
// and dottedOuter affects the last ring alone.
void lvButtonPainter::DrawBevelLines(const std::array<QPoint, 16> &P, const Slots &s, bool dottedOuter)
{
    static const int from[13] = {0, 0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13};
    static const int to[13] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14};
    for (int slot = 1; slot <= 12; ++slot) {
        if (s[slot] < 0)
            continue;
        Line(P[from[slot]], P[to[slot]], s[slot], dottedOuter && slot >= 9);
    }
    // Line omits its end point, so the outline is carried on from point 14 to point 15 in the
    // colour of slot 12.
    if (s[12] >= 0)
        Line(P[14], P[15], s[12], dottedOuter);
}

void lvButtonPainter::DottedFocusRect(int l, int t, int r, int bt)
{
    // The standard focus rectangle: every other pixel of its outline
    // inverted.
    p.save();
    // Combining with white by XOR inverts each channel, turning 200 into 55. The mode would spoil
    // later drawing, hence the save and restore.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(Qt::white);
    QVector<QPoint> pts;
    // The count runs on around the corners so that the dots stay evenly spaced. Each side starts
    // one pixel past the last corner; in a box at least two pixels each way no pixel is inverted
    // twice, which would undo it. With l = 0 and r = 5 the top has dots at 0, 2 and 4, and the
    // right side goes on at t + 2.
    int i = 0;
    for (int x = l; x < r; ++x, ++i)
        if (i % 2 == 0)
            pts.push_back(QPoint(x, t));
    for (int y = t + 1; y < bt; ++y, ++i)
        if (i % 2 == 0)
            pts.push_back(QPoint(r - 1, y));
    for (int x = r - 2; x >= l; --x, ++i)
        if (i % 2 == 0)
            pts.push_back(QPoint(x, bt - 1));
    for (int y = bt - 2; y > t; --y, ++i)
        if (i % 2 == 0)
            pts.push_back(QPoint(l, y));
    if (!pts.isEmpty())
        p.drawPoints(pts.constData(), int(pts.size()));
    p.restore();
}

// Marks the button that has ShowAsDefaultFlag, except for picture shapes. The colour matters for
// solid and slanted outlines; the dotted one inverts what lies under it.
void lvButtonPainter::DrawFocusIndicator(Colour colour, bool solid, bool aroundCaption, const std::array<QPoint, 16> &)
{
    if (!(b.m_stateFlags & lvButtons_H::ShowAsDefaultFlag) || b.m_buttonShape > 6)
        return;
    if (colour < 0)
        colour = kBlack;
    const int shape = b.m_buttonShape;
    if (shape >= 4) {
        if (b.m_buttonStyle == 2)
            return;
        aroundCaption = true;
    }
    // The clip left by the face could cut the outline off. It is not put back afterwards.
    ClipNone();
    const int L = b.m_leftEdgeX, R = b.m_rightEdgeX;
    if (shape >= 1 && shape <= 3) {
        // l0 is 1 where the left side is upright and wr is 1 where the right side slants. With L =
        // 0 the left line stands at x = 4, and the closing line aims at x = 3 because Line stops
        // one pixel before its end.
        const int l0 = L == 0 ? 1 : 0, wr = W > R ? 1 : 0;
        const QPoint pts[5] = {QPoint(L + 6 * l0 - 2, H - 5), QPoint(L != 0 ? 8 : 4, 4), QPoint(R + 4 * wr - 5, 4),
                               QPoint(W - 5 - 6 * wr, H - 5), QPoint(L + 4 * l0 - 1, H - 5)};
        for (int i = 0; i < 4; ++i)
            Line(pts[i], pts[i + 1], colour);
        return;
    }
    if (aroundCaption) {
        Box r = b.m_layout.caption;
        if (b.m_caption.isEmpty()) {
            r = b.m_layout.picture;
            r.bottom = std::min(r.bottom, H - 4);
            r.right = std::min(r.right, W - 4);
        }
        // The outline stands two pixels off the box where both sides leave room, else one. bb and
        // c repeat the sunken shift of DrawCaption.
        const int a = (r.right < R - 4 && r.left > L + 4) ? 2 : 1;
        const int bb = ((b.m_value || pressed()) && b.m_buttonStyle != 3) ? 1 : 0;
        const int c = shape < 4 ? 1 : 0;
        // Moves the box out by the margin, then widens it by twice that. With a margin of 2 and no
        // shift, a box from 20 to 60 becomes 18 to 62.
        r.moveBy(c * bb - a, bb - a);
        r.right += 2 * a + c * bb;
        r.bottom += 2 * a + bb;
        if (solid) {
            const QPoint pts[5] = {QPoint(r.left, r.top), QPoint(r.right - 1, r.top), QPoint(r.right - 1, r.bottom - 1),
                                   QPoint(r.left, r.bottom - 1), QPoint(r.left, r.top)};
            for (int i = 0; i < 4; ++i)
                Line(pts[i], pts[i + 1], colour);
            Pixel(r.left, r.top, colour);
        } else {
            DottedFocusRect(r.left, r.top, r.right, r.bottom);
        }
        return;
    }
    const int l = L + 4, t = 4, r = R - 4, bt = H - 4;
    if (solid) {
        const QPoint pts[5] = {QPoint(l, bt), QPoint(l, t), QPoint(r, t), QPoint(r, bt), QPoint(l, bt)};
        for (int i = 0; i < 4; ++i)
            Line(pts[i], pts[i + 1], colour);
    } else {
        DottedFocusRect(l, t, r, bt);
    }
}

// Settles the result and the frame colour for the looks that call it. Shapes below 6 end with 1
// whatever the face reported; shape 6 gets a black frame while hovered or pressed, and shapes
// above 6 always. Those shapes draw no bevel, so slot 12 serves ChooseScreenFrame alone.
void lvButtonPainter::OutlineRule(Slots &s, int &result)
{
    const int shape = b.m_buttonShape;
    if (shape < 6)
        result = 1;
    else if (shape == 6) {
        if (b.m_hovering || pressed())
            s[12] = kBlack;
        else
            result = 1;
    } else {
        s[12] = kBlack;
    }
}

static void setSlots(lvButtonPainter::Slots &s, std::initializer_list<int> which, Colour c)
{
    for (int i : which)
        s[i] = c;
}

// The one thin outer frame of the flat looks: raised (light top-left) or
// sunken.
static void setThinFrame(lvButtonPainter::Slots &s, bool raised)
{
    setSlots(s, {9, 10}, raised ? kWhite : kGray);
    setSlots(s, {11, 12}, raised ? kGray : kWhite);
}

// On false, cap has not been assigned, so the caller must return at once.
bool lvButtonPainter::PlainStart(Colour &base, Colour &cap, FaceResult &fr)
{
    // The face, picture and caption shared by the plain looks (0, 1, 4, 5, 6).
    base = (b.m_mode > 0 && b.m_value) ? b.m_faces.checked : b.m_faces.face;
    fr = PaintFace(base, TranslateColor(b.m_gradientColor), b.m_faces.hover);
    if (fr.result == 0)
        return false;
    cap = (b.isEnabled() || b.m_mode == 0) ? kNone : kGray;
    DrawCaption(base, cap, b.m_value, b.m_mode > 0);
    return true;
}

// A negative cap passed through here becomes black in DrawFocusIndicator.
Colour lvButtonPainter::PlainFocusColour(Colour cap, Colour base) const
{
    if (checkedLook())
        return kBlack;
    if (b.m_buttonShape >= 1 && b.m_buttonShape <= 3)
        return ShadeColor(base, -48);
    return cap;
}

// The face states 0 to 3 are raised, default, pressed and checked, each with its own set of slots.
int lvButtonPainter::Style0(Slots &s)
{
    Colour base, cap;
    FaceResult fr;
    if (!PlainStart(base, cap, fr))
        return 0;
    if (checkedLook())
        fr.faceState = 3;
    const std::array<QPoint, 16> pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape <= 3) {
        const Colour L1 = Rgb(233, 233, 233);
        switch (fr.faceState) {
        case 0:
            setSlots(s, {5, 6}, L1);
            setSlots(s, {7, 8}, kGray);
            setSlots(s, {9, 10}, kWhite);
            setSlots(s, {11, 12}, kBlack);
            break;
        case 1:
            // The raised bevel moves one ring inwards, each colour four slots lower (white from 9
            // and 10 to 5 and 6), which frees the outer ring for a black border.
            setSlots(s, {1, 2}, L1);
            setSlots(s, {3, 4}, kGray);
            setSlots(s, {5, 6}, kWhite);
            setSlots(s, {7, 8, 9, 10, 11, 12}, kBlack);
            break;
        case 2:
            setSlots(s, {7, 8}, kGray);
            setSlots(s, {9, 10}, (b.m_stateFlags & lvButtons_H::ShowAsDefaultFlag) ? kBlack : kWhite);
            setSlots(s, {11, 12}, kBlack);
            break;
        default:
            setSlots(s, {7, 8}, L1);
            setSlots(s, {9, 10}, kBlack);
            setSlots(s, {11, 12}, kWhite);
            break;
        }
        DrawBevelLines(pts, s, false);
    }
    OutlineRule(s, fr.result);
    DrawFocusIndicator(PlainFocusColour(cap, base), b.m_value, false, pts);
    return fr.result;
}

// Knows two states, raised (1) and sunken (2); a default button looks like a plain raised one. The
// two inner rings share their colours and so form a bevel twice as thick inside a black line.
int lvButtonPainter::Style1(Slots &s)
{
    Colour base, cap;
    FaceResult fr;
    if (!PlainStart(base, cap, fr))
        return 0;
    if (checkedLook())
        fr.faceState = 2;
    else if (fr.faceState < 2)
        fr.faceState = 1;
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape <= 3) {
        const bool raised = fr.faceState == 1;
        setSlots(s, {1, 2, 5, 6}, raised ? kWhite : kGray);
        setSlots(s, {3, 4, 7, 8}, raised ? kGray : kWhite);
        setSlots(s, {9, 10, 11, 12}, kBlack);
        DrawBevelLines(pts, s, false);
    }
    OutlineRule(s, fr.result);
    DrawFocusIndicator(PlainFocusColour(cap, base), b.m_value, false, pts);
    return fr.result;
}

int lvButtonPainter::Style2(Slots &s)
{
    const bool enabled = b.isEnabled();
    Colour F;
    if (b.m_mode == 0) {
        // With a gradient, a pressed button keeps its normal face colour as the start of the
        // gradient.
        F = (pressed() && b.m_gradientMode == 0) ? b.m_faces.down : b.m_faces.face;
        if (!enabled)
            F = ShadeColor(F, -24, true);
    } else {
        F = b.m_value ? b.m_faces.checked : b.m_faces.face;
    }
    Colour target = F;
    if (b.m_buttonShape < 7 && b.m_gradientMode != 0)
        target = ShadeColor(TranslateColor(b.m_gradientColor), 48, true);
    FaceResult fr = PaintFace(F, target, b.m_faces.hover);
    if (fr.result == 0)
        return 0;
    const Colour cap = enabled ? kNone : ShadeColor(F, -104, true);
    DrawCaption(F, cap, b.m_value, true);
    const bool showDefault = b.m_stateFlags & lvButtons_H::ShowAsDefaultFlag;
    // These shapes have no bevel; slot 12 carries the colour of the frame that ChooseScreenFrame
    // picks. Hover wins over default, and with neither the slot stays empty.
    if (b.m_buttonShape >= 4) {
        if (showDefault && !b.m_hovering)
            s[12] = Rgb(107, 130, 239);
        else if (b.m_hovering)
            s[12] = Rgb(231, 150, 0);
        else
            fr.result = 1;
        return fr.result;
    }
    // In mode 0 the bevel is shaded from the normal face, so pressing or disabling the button does
    // not shift its tones twice.
    const Colour S = b.m_mode == 0 ? b.m_faces.face : F;
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    Colour outer;
    if (enabled) {
        if (checkedLook())
            fr.faceState = showDefault ? 1 : 2;
        // The pointer inside with the left button up outranks checked and default. Otherwise the
        // default ring falls back to state 0 when m_showFocusRect is off.
        if ((b.m_stateFlags & lvButtons_H::MouseInsideFlag) && !(b.m_stateFlags & lvButtons_H::LeftButtonDownFlag))
            fr.faceState = 3;
        else if (fr.faceState == 1 && !b.m_showFocusRect)
            fr.faceState = 0;
        auto sh = [&](int a) { return ShadeColor(S, a, true); };
        switch (fr.faceState) {
        case 0:
            s[1] = sh(-10); s[2] = sh(10); s[3] = sh(-24); s[4] = sh(-32);
            s[5] = sh(-5); s[6] = sh(16); s[7] = sh(-36); s[8] = sh(-48);
            break;
        case 1:
            s[1] = Rgb(181, 209, 240); s[2] = Rgb(189, 215, 247); s[3] = Rgb(181, 209, 240); s[4] = Rgb(140, 174, 231);
            s[5] = Rgb(140, 174, 231); s[6] = Rgb(191, 223, 255); s[7] = Rgb(140, 174, 231); s[8] = Rgb(107, 130, 239);
            break;
        case 2:
            s[1] = sh(-22); s[2] = sh(-24); s[3] = S; s[4] = sh(10);
            s[5] = sh(-32); s[6] = sh(-32); s[7] = sh(5); s[8] = sh(16);
            break;
        default:
            s[1] = Rgb(255, 203, 107); s[2] = Rgb(255, 219, 140); s[3] = Rgb(255, 203, 107); s[4] = Rgb(255, 178, 49);
            s[5] = Rgb(255, 178, 49); s[6] = Rgb(255, 233, 166); s[7] = Rgb(255, 178, 49); s[8] = Rgb(231, 150, 0);
            break;
        }
        outer = Rgb(0, 60, 115);
    } else {
        outer = ShadeColor(S, -84, true);
    }
    setSlots(s, {9, 10, 11, 12}, outer);
    DrawBevelLines(pts, s, false);
    // Fills the pixel diagonally inside each corner of an upright end, which makes the corner look
    // rounded. It follows the bevel lines so that they do not paint over it.
    if (b.m_leftEdgeX == 0) {
        Pixel(1, H - 2, outer);
        Pixel(1, 1, outer);
    }
    if (W == b.m_rightEdgeX) {
        Pixel(W - 2, H - 2, outer);
        Pixel(W - 2, 1, outer);
    }
    return fr.result;
}

// The caption never sinks in this look; pressing shows in the face colour and in slots 5 and 6,
// where the white highlight gives way to the face colour.
int lvButtonPainter::Style3(Slots &s)
{
    Colour base;
    if (b.m_mode == 0)
        base = pressed() ? b.m_faces.down : b.m_faces.face;
    else
        base = b.m_value ? b.m_faces.checked : b.m_faces.face;
    FaceResult fr = PaintFace(base, TranslateColor(b.m_gradientColor), b.m_faces.hover);
    if (fr.result == 0)
        return 0;
    const Colour cap = b.isEnabled() ? kGray : ShadeColor(kGray, -16);
    DrawCaption(base, cap, false, true);
    const Colour D = ShadeColor(kGray, -26);
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape <= 3) {
        if (b.isEnabled() || b.m_mode > 0) {
            if (b.m_mode > 0)
                fr.faceState = (b.m_value || b.m_pressedByInput) ? 2 : 3;
            if (fr.faceState < 2)
                fr.faceState = 1;
            setSlots(s, {5, 6}, fr.faceState == 2 ? base : kWhite);
            setSlots(s, {7, 8, 9, 10}, D);
            setSlots(s, {11, 12}, kWhite);
        } else {
            // Giving the inner rings the face colour leaves a single dark line around a disabled
            // button.
            setSlots(s, {1, 2, 3, 4, 5, 6, 7, 8}, base);
            setSlots(s, {9, 10, 11, 12}, D);
        }
        DrawBevelLines(pts, s, false);
    }
    OutlineRule(s, fr.result);
    DrawFocusIndicator(Rgb(153, 153, 204), true, true, pts);
    return fr.result;
}

int lvButtonPainter::Style4(Slots &s)
{
    Colour base, cap;
    FaceResult fr;
    if (!PlainStart(base, cap, fr))
        return 0;
    if (checkedLook())
        fr.faceState = 2;
    else if (fr.faceState < 2)
        fr.faceState = 1;
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape <= 3) {
        setThinFrame(s, fr.faceState == 1);
        DrawBevelLines(pts, s, false);
    }
    OutlineRule(s, fr.result);
    DrawFocusIndicator(PlainFocusColour(cap, base), b.m_value, false, pts);
    return fr.result;
}

// Stays without a frame until the pointer is inside or the button is checked. In design mode a
// dotted outline, shaded from the container's colour, shows where the button lies.
int lvButtonPainter::Style5(Slots &s)
{
    Colour base, cap;
    FaceResult fr;
    if (!PlainStart(base, cap, fr))
        return 0;
    const Colour container = b.m_containerColor;
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape >= 4 && b.m_buttonShape <= 6 && b.m_designMode) {
        ClipNone();
        p.setPen(QPen(ToQColor(ShadeColor(container, -32)), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(0, 0, W - 1, H - 1));
        // The ellipse needed the whole buffer, so the face clip is put back after it.
        ClipTo(b.m_faceRegion, b.m_hasFaceRegion);
    }
    if (b.m_buttonShape <= 3) {
        if ((b.m_stateFlags & lvButtons_H::MouseInsideFlag) || b.m_value) {
            if (checkedLook())
                fr.faceState = 2;
            else if (fr.faceState < 2)
                fr.faceState = 1;
            setThinFrame(s, fr.faceState == 1);
        } else if (b.m_designMode) {
            Colour c = ShadeColor(container, -64);
            // On a dark container the shade clamps to black, as Rgb(60, 60, 60) does, and white is
            // used instead.
            if (c == kBlack)
                c = kWhite;
            setSlots(s, {9, 10, 11, 12}, c);
        }
        DrawBevelLines(pts, s, b.m_designMode);
    }
    OutlineRule(s, fr.result);
    const Colour focus = (!(b.m_mode > 0 && b.m_value) && b.m_buttonShape > 0) ? ShadeColor(container, -32) : kBlack;
    DrawFocusIndicator(focus, b.m_value, false, pts);
    return fr.result;
}

// Light and gray alternate between the two outer rings, which reads as a ridge; pressing or
// checking swaps them. The default state does not change the bevel.
int lvButtonPainter::Style6(Slots &s)
{
    Colour base, cap;
    FaceResult fr;
    if (!PlainStart(base, cap, fr))
        return 0;
    Colour focus = cap;
    if (checkedLook()) {
        fr.faceState = 1;
        focus = kBlack;
    } else {
        fr.faceState = pressed() ? 1 : 0;
        if (b.m_buttonShape >= 1 && b.m_buttonShape <= 3)
            focus = ShadeColor(base, -48);
    }
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape <= 3) {
        const Colour Lt = ShadeColor(Rgb(223, 223, 223), 8);
        setSlots(s, {5, 6, 9, 10}, fr.faceState == 0 ? Lt : kGray);
        setSlots(s, {7, 8, 11, 12}, fr.faceState == 0 ? kGray : Lt);
        DrawBevelLines(pts, s, false);
    }
    OutlineRule(s, fr.result);
    DrawFocusIndicator(focus, b.m_value, false, pts);
    return fr.result;
}

int lvButtonPainter::Style7(Slots &s)
{
    const bool enabled = b.isEnabled();
    const bool pressedCommand = pressed() && b.m_mode == 0;
    Colour base;
    if (b.m_mode == 0)
        base = pressed() ? b.m_faces.down : b.m_faces.face;
    else
        base = b.m_value ? b.m_faces.checked : b.m_faces.face;
    Colour target;
    if (b.m_value || b.m_gradientMode == 0) {
        target = base;
    } else {
        // The gradient ends in a lighter shade of its colour, and a pressed button starts it from
        // the normal face rather than the pressed one.
        target = ShadeColor(TranslateColor(b.m_gradientColor), 31);
        if (pressed())
            base = b.m_faces.face;
    }
    FaceResult fr = PaintFace(base, target, b.m_faces.hover);
    if (fr.result == 0)
        return 0;
    Colour C;
    if (pressedCommand || b.m_value) {
        if (enabled)
            C = b.m_faces.face;
        else if (b.m_value)
            C = ShadeColor(base, -32, true);
        else
            C = b.m_faces.face;
    } else if (enabled) {
        C = TranslateColor(b.m_foreColor);
    } else {
        C = b.m_mode == 0 ? kNone : kGray;
    }
    Colour focus = kNone;
    // DrawCaption would prefer m_hoverForeColor under the pointer. When that is no different from
    // the normal colour, or the button is checked, C is put in its place for the one call. The
    // saved value must be restored, since it is the button's own setting.
    if (b.m_hoverForeColor == b.m_foreColor || b.m_value) {
        const Colour saved = b.m_hoverForeColor;
        b.m_hoverForeColor = C;
        DrawCaption(base, C, b.m_value, b.m_mode > 0);
        b.m_hoverForeColor = saved;
        focus = saved;
    } else {
        DrawCaption(base, C, b.m_value, b.m_mode > 0);
    }
    const auto pts = BevelPoints(b.m_buttonShape, W, H, b.m_leftEdgeX, b.m_rightEdgeX);
    if (b.m_buttonShape <= 3) {
        if (checkedLook())
            fr.faceState = b.m_value ? 2 : 0;
        Colour Hi = kWhite, Li = ShadeColor(base, 31, true), Dk = ShadeColor(base, -64, true), Fc = base;
        // The pressed edge is built from darker tones. Without a gradient, Fc is 128 in each
        // channel, which gives Hi 96, Li 64 and Dk 112.
        if (fr.faceState == 2) {
            Fc = b.m_gradientMode != 0 ? b.m_faces.face : kGray;
            Hi = ShadeColor(Fc, -32);
            Li = ShadeColor(Fc, -64);
            Dk = ShadeColor(Fc, -16);
        }
        setSlots(s, {1, 2}, Hi);
        setSlots(s, {3, 4}, Fc);
        setSlots(s, {5, 6}, Li);
        setSlots(s, {7, 8}, Dk);
        setSlots(s, {9, 10, 11, 12}, kBlack);
        DrawBevelLines(pts, s, false);
        // Single pixels soften the corners of upright ends; slanted ends get none. They go over
        // the finished bevel lines.
        if (b.m_leftEdgeX == 0) {
            Pixel(3, 3, Hi);
            Pixel(1, H - 3, Fc);
            Pixel(2, 2, Li);
            Pixel(1, H - 2, kBlack);
            Pixel(1, 1, kBlack);
        }
        if (W == b.m_rightEdgeX) {
            Pixel(W - 4, H - 4, Fc);
            Pixel(W - 3, 1, Fc);
            Pixel(W - 3, H - 3, Dk);
            Pixel(W - 2, H - 2, kBlack);
            Pixel(W - 2, 1, kBlack);
        }
    }
    OutlineRule(s, fr.result);
    DrawFocusIndicator(focus, b.m_value, true, pts);
    return fr.result;
}

int lvButtonPainter::Paint()
{
    Slots s;
    // Slots that a look leaves alone must read as no line, and slot 12 as no frame colour.
    s.fill(kNone);
    int result = 1;
    switch (b.m_buttonStyle) {
    case 1: result = Style1(s); break;
    case 2: result = Style2(s); break;
    case 3: result = Style3(s); break;
    case 4: result = Style4(s); break;
    case 5: result = Style5(s); break;
    case 6: result = Style6(s); break;
    case 7: result = Style7(s); break;
    // Style 0 and any unknown style share the default look.
    default: result = Style0(s); break;
    }
    frameColourSlot = s[12];
    return result;
}

// An empty region means no frame, as for shapes 0 to 3, whose edges Paint has already drawn as
// bevel lines.
void lvButtonPainter::ChooseScreenFrame(QRegion &region, QColor &colour) const
{
    region = QRegion();
    Colour c = frameColourSlot;
    const int shape = b.m_buttonShape;
    const bool isPressed = b.isPressedLook();
    if (shape >= 7) {
        // Outside style 2 the frame takes the hover colour and is dropped where that equals the
        // back colour; style 2 is framed in either case.
        if (b.m_hovering && !isPressed) {
            if (b.m_buttonStyle != 2)
                c = b.m_faces.hover;
            if (c != TranslateColor(b.m_backColor) || b.m_buttonStyle == 2)
                region = RegionFrame(b.m_windowRegion);
        } else if (b.m_stateFlags & lvButtons_H::ShowAsDefaultFlag) {
            region = RegionFrame(shape == 8 ? b.m_innerRegion : b.m_faceRegion);
            if (b.m_value && b.m_buttonStyle != 2)
                c = ShadeColor(b.m_faces.down, -32);
        }
    } else if (shape >= 4) {
        // Shapes 4 and 5 get a frame just in style 2 while not pressed; shape 6 otherwise falls
        // back to the frame of its window region.
        if (b.m_buttonStyle == 2 && !isPressed)
            region = RegionFrame(b.m_faceRegion);
        else if (shape == 6)
            region = RegionFrame(b.m_windowRegion);
    }
    colour = ToQColor(c < 0 ? kBlack : c);
}
