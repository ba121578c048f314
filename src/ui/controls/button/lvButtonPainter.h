#pragma once
// The painting steps and the eight style painters of lvButtons_H. Everything
// is drawn into the button's back buffer; the button shows the buffer.

#include "ui/controls/button/ButtonMath.h"

#include <QtGui/QPainter>

#include <array>

class lvButtons_H;

class lvButtonPainter {
public:
    explicit lvButtonPainter(lvButtons_H &button);
    ~lvButtonPainter();

    // Paints the current look; returns the paint result (0 nothing shown, 1
    // painted, 3/4 painted with the region outline wanted).
    int Paint();
    // The outline that the button frames on top of the shown buffer.
    void ChooseScreenFrame(QRegion &region, QColor &colour) const;
    // The outer rim that the region builder leaves in the buffer for round
    // and picture shapes.
    void PaintShapeRim();

    using Slots = std::array<lvb::Colour, 13>; // 1..12 used

private:
    struct FaceResult {
        int faceState = 0;
        int result = 1;
    };
    int PrepareFaceClip();
    bool MoveOnCustomClick();
    FaceResult PaintFace(lvb::Colour base, lvb::Colour gradientTarget, lvb::Colour hover);
    void PaintGradient(lvb::Colour start, lvb::Colour end, int mode);
    void DrawCaption(lvb::Colour face, lvb::Colour captionColour, bool isChecked, bool plainDisabled);
    void DrawButtonPicture(lvb::Box r);
    void DrawBevelLines(const std::array<QPoint, 16> &pts, const Slots &slots, bool dottedOuter);
    void DrawFocusIndicator(lvb::Colour colour, bool solid, bool aroundCaption, const std::array<QPoint, 16> &pts);
    void Line(QPoint a, QPoint b, lvb::Colour c, bool dotted = false);
    void Pixel(int x, int y, lvb::Colour c);
    void Fill(int l, int t, int r, int b, lvb::Colour c);
    void ClipNone();
    void ClipTo(const QRegion &r, bool exists);
    void DrawText(const lvb::Box &box, lvb::Colour c, int dx, int dy);
    void DottedFocusRect(int l, int t, int r, int b);

    int Style0(Slots &s);
    int Style1(Slots &s);
    int Style2(Slots &s);
    int Style3(Slots &s);
    int Style4(Slots &s);
    int Style5(Slots &s);
    int Style6(Slots &s);
    int Style7(Slots &s);
    void OutlineRule(Slots &s, int &result);
    bool PlainStart(lvb::Colour &base, lvb::Colour &cap, FaceResult &fr);
    lvb::Colour PlainFocusColour(lvb::Colour cap, lvb::Colour base) const;

    bool pressed() const;
    bool checkedLook() const;

    lvButtons_H &b;
    QPainter p;
    lvb::Colour frameColourSlot = lvb::kNone;
    int W, H;
};
