// Colour arithmetic and geometry of the image button, value by value.

#include "ui/controls/button/ButtonMath.h"

#include <gtest/gtest.h>

using namespace lvb;

// Red and green move by the plain amount in both modes, and every channel is held within 0 to 255.
// With prop set, blue moves by amount * blue / 192, truncated: for white and -32 that is -42,
// giving 213, and for a blue of 96 and +48 it is +24, giving 120. A blue of 0 therefore stays 0.
TEST(ButtonMath, ShadeColorTable)
{
    struct Case {
        Colour in;
        int amount;
        bool prop;
        Colour out;
    } cases[] = {
        {kWhite, -32, false, Rgb(223, 223, 223)},
        {kWhite, -32, true, Rgb(223, 223, 213)},
        {kGray, 16, true, Rgb(144, 144, 138)},
        {kBlack, -40, false, kBlack},
        {kWhite, 40, false, kWhite},
        {Rgb(10, 20, 30), -20, false, Rgb(0, 0, 10)},
        {Rgb(0, 0, 96), 48, true, Rgb(48, 48, 120)},
        {Rgb(200, 200, 0), -32, true, Rgb(168, 168, 0)},
        {kGray, -16, false, Rgb(112, 112, 112)},
        {kGray, -26, false, Rgb(102, 102, 102)},
        {Rgb(223, 223, 223), 8, false, Rgb(231, 231, 231)},
        {Rgb(200, 200, 200), 40, false, Rgb(240, 240, 240)},
        {Rgb(200, 200, 200), -40, false, Rgb(160, 160, 160)},
        // A full blue channel moves by amount * 255 / 192, truncated.
        {Rgb(0, 0, 255), -10, true, Rgb(0, 0, 242)},
    };
    // The failure text prints the colour in hex and then switches back, because std::hex stays in
    // force on the stream and would also change how the amount is shown.
    for (const Case &c : cases)
        EXPECT_EQ(ShadeColor(c.in, c.amount, c.prop), c.out) << std::hex << c.in << " by " << std::dec << c.amount;
}

// An ordinary colour passes through unchanged, while a system colour constant is replaced by the
// SystemColour entry it refers to. For kSysMenu only a non-negative result is required, so that
// check does not depend on a particular menu colour.
TEST(ButtonMath, TranslateColorMapsSystemColoursOnly)
{
    EXPECT_EQ(TranslateColor(Rgb(1, 2, 3)), Rgb(1, 2, 3));
    EXPECT_EQ(TranslateColor(kSysButtonFace), SystemColour(15));
    EXPECT_EQ(TranslateColor(kSysButtonText), SystemColour(18));
    EXPECT_GE(TranslateColor(kSysMenu), 0);
}

TEST(ButtonMath, GradientBandColors)
{
    // One band is the start colour.
    EXPECT_EQ(GradientBandColors(1, Rgb(10, 20, 30), kWhite), QVector<Colour>{Rgb(10, 20, 30)});
    // Ends are exact, the middle is truncated.
    const QVector<Colour> c = GradientBandColors(3, kBlack, Rgb(255, 101, 0));
    // ASSERT stops the test here on a wrong size, since the lines below index up to c[2].
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[0], kBlack);
    // Halfway, 255 / 2 and 101 / 2 are cut to 127 and 50 rather than rounded up.
    EXPECT_EQ(c[1], Rgb(127, 50, 0));
    EXPECT_EQ(c[2], Rgb(255, 101, 0));
    // Falling channels.
    const QVector<Colour> d = GradientBandColors(5, kWhite, kGray);
    EXPECT_EQ(d.front(), kWhite);
    EXPECT_EQ(d.back(), kGray);
    // A falling channel may stay level between neighbouring bands but must not rise. Red is enough
    // to check, as both ends are neutral greys.
    for (int i = 1; i < d.size(); ++i)
        EXPECT_LE(RedOf(d[i]), RedOf(d[i - 1]));
    // Zero bands give an empty list, not a list holding the start colour.
    EXPECT_TRUE(GradientBandColors(0, kWhite, kBlack).isEmpty());
}

TEST(ButtonMath, GradientBandLayout)
{
    // The screen size divided by the button size, as integers, decides the band width, and count
    // times width covers the size: 200 * 2 = 400. Size 0 has no such quotient, so it needs an
    // answer of its own: no bands, with the width still 1.
    struct Case {
        int size, screen, count, width;
    } cases[] = {
        {100, 1280, 100, 1}, // 1280 / 100 = 12 > 3: one-pixel bands
        {400, 1280, 200, 2}, // 1280 / 400 = 3: two-pixel bands
        {1, 1024, 1, 1},
        {0, 1024, 0, 1},
    };
    for (const Case &c : cases) {
        const GradientBands g = GradientBandLayout(c.size, c.screen);
        EXPECT_EQ(g.count, c.count) << c.size;
        EXPECT_EQ(g.width, c.width) << c.size;
    }
}

TEST(ButtonMath, AccessKeyFromCaption)
{
    // An empty QChar stands for "no key". The key keeps the case it has in the caption, so "E&xit"
    // gives a small x. Doubled ampersands have to be skipped as pairs; otherwise the later pair in
    // "&Save && Close" would displace the S.
    struct Case {
        const char *caption;
        QChar key;
    } cases[] = {
        {"&Save", QChar('S')},
        {"E&xit", QChar('x')},
        {"Save && Close", QChar()},         // only a literal ampersand
        {"&Save && Close", QChar('S')},     // a doubled pair after the single one
        {"Plain", QChar()},                 // no ampersand: no key
        {"Trailing&", QChar()},
        {"&Save Trailing&", QChar('S')},    // a lone one at the end marks nothing
        {"&Upd&ate", QChar('a')},           // the last single one wins
    };
    for (const Case &c : cases)
        EXPECT_EQ(AccessKeyFromCaption(QString::fromLatin1(c.caption)), c.key) << c.caption;
}

TEST(ButtonMath, DerivedFaceColours)
{
    // The base is neutral while the hover colour has three different channels, so a mix-up of the
    // two or of the channel order shows up.
    const Colour B = Rgb(200, 200, 200), HB = Rgb(100, 150, 200);
    // These styles use the base colour unchanged for both the raised and the pressed face.
    for (int style : {0, 1, 4, 5, 6}) {
        const FaceColours f = DeriveFaceColours(style, B, HB);
        EXPECT_EQ(f.face, B);
        EXPECT_EQ(f.down, B);
        EXPECT_EQ(f.hover, HB);
        EXPECT_EQ(f.checked, Rgb(223, 223, 223));
    }
    const FaceColours s2 = DeriveFaceColours(2, B, HB);
    // By the ShadeColor rule the face becomes (248, 248, 250), because blue gains 48 * 200 / 192 =
    // 50. The pressed colour starts from that lightened face, not from the base, and comes to
    // (216, 216, 209).
    EXPECT_EQ(s2.face, ShadeColor(B, 48, true));
    EXPECT_EQ(s2.down, ShadeColor(s2.face, -32, true));
    EXPECT_EQ(s2.checked, Rgb(223, 223, 213));
    const FaceColours s3 = DeriveFaceColours(3, B, HB);
    // The pressed face is 60 below the base of 200 in each channel.
    EXPECT_EQ(s3.down, Rgb(140, 140, 140));
    EXPECT_EQ(s3.checked, Rgb(171, 171, 171));
    const FaceColours s7 = DeriveFaceColours(7, B, HB);
    // The three style 7 results equal rows of ShadeColorTable: 223 raised by 8, kGray lowered by
    // 16, and kGray raised by 16 with prop set.
    EXPECT_EQ(s7.face, Rgb(231, 231, 231));
    EXPECT_EQ(s7.down, Rgb(112, 112, 112));
    EXPECT_EQ(s7.checked, Rgb(144, 144, 138));
}

// The arguments of BuildShapeRegions are shape, style, enabled, width and height. Trims are tested
// pixel by pixel, because cutting a few corner pixels leaves the bounding rectangle as it was.
TEST(ButtonMath, RectangleCornerTrims)
{
    // 75 x 23 in style 1: the four corner pixels are cut.
    ShapeRegions r = BuildShapeRegions(0, 1, true, 75, 23);
    // The region reaches one pixel past the button on the right and at the bottom, so the last
    // real pixel, (74, 22), lies inside it unless trimmed.
    EXPECT_EQ(r.window.boundingRect(), QRect(0, 0, 76, 24));
    for (QPoint p : {QPoint(0, 0), QPoint(0, 22), QPoint(74, 22), QPoint(74, 0)})
        EXPECT_FALSE(r.window.contains(p)) << p.x() << "," << p.y();
    EXPECT_TRUE(r.window.contains(QPoint(1, 0)));
    // A rectangle has no separate face region; EllipseRegions below covers a shape that has one.
    EXPECT_FALSE(r.hasFace);

    // Style 3 cuts only bottom-left and top-right while enabled.
    r = BuildShapeRegions(0, 3, true, 75, 23);
    EXPECT_TRUE(r.window.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.window.contains(QPoint(0, 22)));
    EXPECT_FALSE(r.window.contains(QPoint(74, 0)));
    EXPECT_TRUE(r.window.contains(QPoint(74, 22)));
    // The same style with enabled off keeps all four corners, so the region depends on the enabled
    // state and not on size and shape alone.
    r = BuildShapeRegions(0, 3, false, 75, 23);
    for (QPoint p : {QPoint(0, 0), QPoint(0, 22), QPoint(74, 22), QPoint(74, 0)})
        EXPECT_TRUE(r.window.contains(p));

    // Styles 2 and 7: two-pixel triangles on top, three-pixel ones below.
    for (int style : {2, 7}) {
        r = BuildShapeRegions(0, style, true, 75, 23);
        // On top (0, 0), (1, 0) and (0, 1) go while (2, 0) and (1, 1) stay. Below, the cut reaches
        // x = 2 in row 22 and up to row 20 in column 0. The right side mirrors this: 74 - 1 = 73
        // on top and 74 - 2 = 72 below.
        EXPECT_FALSE(r.window.contains(QPoint(0, 0)));
        EXPECT_FALSE(r.window.contains(QPoint(1, 0)));
        EXPECT_FALSE(r.window.contains(QPoint(0, 1)));
        EXPECT_TRUE(r.window.contains(QPoint(2, 0)));
        EXPECT_TRUE(r.window.contains(QPoint(1, 1)));
        EXPECT_FALSE(r.window.contains(QPoint(2, 22)));
        EXPECT_FALSE(r.window.contains(QPoint(0, 20)));
        EXPECT_TRUE(r.window.contains(QPoint(3, 22)));
        EXPECT_FALSE(r.window.contains(QPoint(73, 0)));
        EXPECT_FALSE(r.window.contains(QPoint(72, 22)));
        EXPECT_TRUE(r.window.contains(QPoint(71, 22)));
    }
    // Styles 0, 4, 5, 6: no trims.
    for (int style : {0, 4, 5, 6}) {
        r = BuildShapeRegions(0, style, true, 75, 23);
        EXPECT_TRUE(r.window.contains(QPoint(0, 0)));
        EXPECT_TRUE(r.window.contains(QPoint(74, 22)));
    }
}

TEST(ButtonMath, SlantedShapes)
{
    // A 23-pixel-high button has a slant of 24; 26 wide grows to 31.
    EXPECT_EQ(SlantedWidth(26, 23), 31);
    // Widths that are large enough are returned unchanged. 29 is kept although a narrower button
    // grows to 31, so the limit for growing lies below the width it grows to.
    EXPECT_EQ(SlantedWidth(100, 23), 100);
    EXPECT_EQ(SlantedWidth(29, 23), 29);

    // Shape 1 slants the left side only: the edge starts at the top-left corner and moves right on
    // its way down, so leftEdgeX is the slant, 24, and rightEdgeX stays at the full width.
    ShapeRegions r = BuildShapeRegions(1, 0, true, 100, 23);
    EXPECT_EQ(r.leftEdgeX, 24);
    EXPECT_EQ(r.rightEdgeX, 100);
    EXPECT_TRUE(r.window.contains(QPoint(5, 1)));    // top-left corner kept
    EXPECT_FALSE(r.window.contains(QPoint(1, 22)));  // bottom-left cut away
    EXPECT_TRUE(r.window.contains(QPoint(99, 22)));

    // Shape 2 slants the right side only, leaning the same way: the top ends at 100 - 24 = 76 and
    // the bottom reaches the full width.
    r = BuildShapeRegions(2, 0, true, 100, 23);
    EXPECT_EQ(r.leftEdgeX, 0);
    EXPECT_EQ(r.rightEdgeX, 76);
    EXPECT_FALSE(r.window.contains(QPoint(98, 1)));
    EXPECT_TRUE(r.window.contains(QPoint(98, 22)));

    // Shape 3 joins both slants, so its upright middle part runs from 24 to 76.
    r = BuildShapeRegions(3, 1, true, 100, 23);
    EXPECT_EQ(r.leftEdgeX, 24);
    EXPECT_EQ(r.rightEdgeX, 76);
    // Shape 3 has no trims in any style.
    EXPECT_EQ(r.window, BuildShapeRegions(3, 0, true, 100, 23).window);
    EXPECT_EQ(r.window, BuildShapeRegions(3, 7, true, 100, 23).window);
    // Style 1 on shape 2 trims only the upright left corners.
    r = BuildShapeRegions(2, 1, true, 100, 23);
    // The left side of shape 2 is upright, so it still has corners of the kind that style 1 cuts
    // from a rectangle.
    EXPECT_FALSE(r.window.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.window.contains(QPoint(0, 22)));
}

TEST(ButtonMath, EllipseRegions)
{
    const ShapeRegions r = BuildShapeRegions(4, 0, true, 60, 40);
    // The face and inner rectangles below mean something only when the shape has a face region.
    ASSERT_TRUE(r.hasFace);
    // The three regions are nested, each one pixel further in on every side: 60 x 40, 58 x 38, 56
    // x 36. The rings between them are what the outline can occupy.
    EXPECT_EQ(r.window.boundingRect(), QRect(0, 0, 60, 40));
    EXPECT_EQ(r.face.boundingRect(), QRect(1, 1, 58, 38));
    EXPECT_EQ(r.inner.boundingRect(), QRect(2, 2, 56, 36));
    EXPECT_FALSE(r.window.contains(QPoint(0, 0)));
    EXPECT_TRUE(r.window.contains(QPoint(30, 20)));
}

TEST(ButtonMath, FitPicture)
{
    // The smaller of the two ratios wins and keeps the proportions: 100 / 40 = 2.5 against 100 /
    // 20 = 5, so 40 x 20 grows to 100 x 50.
    EXPECT_EQ(FitPicture(40, 20, 100, 100), QSize(100, 50));
    EXPECT_EQ(FitPicture(64, 64, 88, 28), QSize(28, 28));
    // An empty picture gives an empty size, as there is no ratio to form from a width of 0.
    EXPECT_EQ(FitPicture(0, 10, 50, 50), QSize(0, 0));
}

namespace {
// A measure that makes every character 6 x 13 and breaks only at newlines.
QSize fakeMeasure(const QString &t, int, int)
{
    int w = 0;
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (const QString &l : lines) {
        QString plain = l;
        // The ampersand marks a key and takes no room of its own, so "&Save" measures 4 * 6 = 24.
        plain.remove(QLatin1Char('&'));
        w = std::max(w, int(plain.size()) * 6);
    }
    // The width is that of the longest line, while the height grows with the number of lines.
    return QSize(w, 13 * int(lines.size()));
}

// Describes an upright button, whose edges are 0 and the full width. Fields not set here keep the
// defaults of LayoutInput until a test changes them.
LayoutInput baseInput(int w, int h, const QString &caption)
{
    LayoutInput in;
    in.width = w;
    in.height = h;
    in.leftEdgeX = 0;
    in.rightEdgeX = w;
    in.caption = caption;
    in.measure = fakeMeasure;
    return in;
}
} // namespace

TEST(ButtonMath, LayoutTable)
{
    // Right and bottom are exclusive, so a caption from 38 to 62 is 24 wide. A pw and ph of 0 mean
    // no picture. "pic-left-edge" centres the caption between the picture's end and the right
    // margin: (20 + 96 - 24) / 2 = 46. "pic-beside" centres 16 + 4 + 24 = 44 as one block,
    // starting at 28. In "two-lines" the double bar must become a newline before measuring,
    // because fakeMeasure breaks at nothing else.
    struct Case {
        const char *name;
        int w, h;
        const char *caption;
        int captionAlign, captionStyle, pictureAlign, pictureSizePx, pw, ph;
        Box caption_, picture;
    } cases[] = {
        // Centred caption, no picture: (100 - 24) / 2 = 38, (40 - 13) / 2 = 13.
        {"plain", 100, 40, "&Save", 2, 0, 0, 16, 0, 0, {38, 13, 62, 26}, {0, 0, 0, 0}},
        // Left-aligned: Lf + 4.
        {"left", 100, 40, "Save", 0, 0, 0, 16, 0, 0, {4, 13, 28, 26}, {0, 0, 0, 0}},
        // Right-aligned: Rt - 4 - tw.
        {"right", 100, 40, "Save", 1, 0, 0, 16, 0, 0, {72, 13, 96, 26}, {0, 0, 0, 0}},
        // Picture at the left edge: picture x = 4, caption centred in the rest.
        {"pic-left-edge", 100, 40, "Save", 2, 0, 0, 16, 32, 32, {46, 13, 70, 26}, {4, 12, 20, 28}},
        // Picture left of the caption: centred together with a 4-pixel gap.
        {"pic-beside", 100, 40, "Save", 2, 0, 1, 16, 32, 32, {48, 13, 72, 26}, {28, 12, 44, 28}},
        // Picture above: caption starts 18 below the picture top.
        {"pic-above", 100, 60, "Save", 2, 0, 4, 16, 32, 32, {38, 33, 62, 46}, {42, 15, 58, 31}},
        // Picture below the caption.
        {"pic-below", 100, 60, "Save", 2, 0, 5, 16, 32, 32, {38, 17, 62, 30}, {42, 32, 58, 48}},
        // Engraved captions are 2 pixels wider and higher.
        {"engraved", 100, 40, "Save", 2, 1, 0, 16, 0, 0, {37, 12, 63, 27}, {0, 0, 0, 0}},
        // Fitted picture: 64 x 64 in 100 x 40 gives 28 x 28 at (36, 6).
        {"fitted", 100, 40, "", 2, 0, 0, 48, 64, 64, {4, 20, 0, 20}, {36, 6, 64, 34}},
        // Stretched picture on a rectangle.
        {"stretched", 100, 40, "", 2, 0, 0, 40, 64, 64, {4, 20, 0, 20}, {3, 3, 97, 37}},
        // Two lines.
        {"two-lines", 100, 40, "Save||Exit", 2, 0, 0, 16, 0, 0, {38, 7, 62, 33}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        LayoutInput in = baseInput(c.w, c.h, QString::fromLatin1(c.caption));
        in.captionAlign = c.captionAlign;
        in.captionStyle = c.captionStyle;
        in.pictureAlign = c.pictureAlign;
        in.pictureSizePx = c.pictureSizePx;
        in.pictureWidth = c.pw;
        in.pictureHeight = c.ph;
        const LayoutResult r = LayoutCaptionAndPicture(in);
        // The edges are compared one at a time so that a failure names both the case and the edge
        // that moved.
        EXPECT_EQ(r.caption.left, c.caption_.left) << c.name;
        EXPECT_EQ(r.caption.top, c.caption_.top) << c.name;
        EXPECT_EQ(r.caption.right, c.caption_.right) << c.name;
        EXPECT_EQ(r.caption.bottom, c.caption_.bottom) << c.name;
        EXPECT_EQ(r.picture.left, c.picture.left) << c.name;
        EXPECT_EQ(r.picture.top, c.picture.top) << c.name;
        EXPECT_EQ(r.picture.right, c.picture.right) << c.name;
        EXPECT_EQ(r.picture.bottom, c.picture.bottom) << c.name;
    }
}

// On an ellipse the stretched picture comes within one pixel of each side, where the rectangle in
// LayoutTable leaves three.
TEST(ButtonMath, StretchedPictureOnEllipse)
{
    LayoutInput in = baseInput(60, 40, QString());
    in.shape = 6;
    in.pictureSizePx = 40;
    in.pictureWidth = in.pictureHeight = 10;
    const LayoutResult r = LayoutCaptionAndPicture(in);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(r.picture, (Box{1, 1, 59, 39}));
    EXPECT_TRUE(r.rebuildPicture);
}

TEST(ButtonMath, BevelPointsUprightAndSlanted)
{
    // Points 0 to 3 run from bottom left over the top to bottom right, two pixels inside the last
    // row and column: 74 - 2 = 72 and 22 - 2 = 20. Points 11 to 14 follow the outer edge clockwise
    // from the top left, and the last one ends one pixel beyond the left side, at -1.
    auto p = BevelPoints(0, 75, 23, 0, 75);
    EXPECT_EQ(p[0], QPoint(2, 20));
    EXPECT_EQ(p[1], QPoint(2, 2));
    EXPECT_EQ(p[2], QPoint(72, 2));
    EXPECT_EQ(p[3], QPoint(72, 20));
    EXPECT_EQ(p[11], QPoint(0, 0));
    EXPECT_EQ(p[12], QPoint(74, 0));
    EXPECT_EQ(p[13], QPoint(74, 22));
    EXPECT_EQ(p[14], QPoint(-1, 22));
    // With both sides slanted, x moves one pixel per row: from row 2 to row 20 the left line goes
    // from 4 to 22 and the right one from 76 to 94, 18 each.
    p = BevelPoints(3, 100, 23, 24, 76);
    EXPECT_EQ(p[0], QPoint(22, 20));
    EXPECT_EQ(p[1], QPoint(4, 2));
    EXPECT_EQ(p[2], QPoint(76, 2));
    EXPECT_EQ(p[3], QPoint(94, 20));
    EXPECT_EQ(p[10], QPoint(23, 23));
    EXPECT_EQ(p[13], QPoint(99, 23));
}

TEST(ButtonMath, RegionFrameIsOnePixelBorder)
{
    // In a 10 x 5 region the first and last pixels, (0, 0) and (9, 4), belong to the frame, while
    // (1, 1), one step in from the corner, is already interior.
    const QRegion f = RegionFrame(QRegion(0, 0, 10, 5));
    EXPECT_TRUE(f.contains(QPoint(0, 0)));
    EXPECT_TRUE(f.contains(QPoint(9, 4)));
    EXPECT_FALSE(f.contains(QPoint(1, 1)));
    EXPECT_FALSE(f.contains(QPoint(5, 2)));
}
