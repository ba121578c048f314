// Painting: the one paint pass (background, caption, headers, rows, cells,
// totals line, grid lines, focus rectangle), the header faces of each theme
// style, the colour schemes and the colour arithmetic.
#include "ui/grid/LynxGrid.h"

#include "ui/grid/GridImageList.h"
#include "ui/grid/LynxGridDetail.h"

#include <QtCore/QHash>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <qdrawutil.h>
#include <cmath>

namespace {
using namespace LynxGridDetail;

// Packed colours keep red in the low byte, green in the next and blue in the third, with the top
// byte ignored. So rgb(49, 106, 197) is 0xC56A31, the reverse of Qt's own QRgb order, and the two
// must not be mixed.
QColor rgbColor(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
quint32 toRgb(const QColor &c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }
// Nothing is masked here: a component outside 0 to 255 would spill into the neighbouring channel,
// so the colour arithmetic clamps each component before packing.
quint32 rgb(int r, int g, int b) { return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16); }

// Win32 rectangles are right/bottom exclusive; QRect is inclusive.
QRect winRect(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

// Horizontal and vertical lines leave out their end point: (0, 5) to (10, 5) paints x 0 to 9, so
// lines that share a corner can use exclusive right and bottom coordinates. Wider lines are filled
// as rectangles around the given coordinate; width 3 at y 10 covers rows 9 to 11, width 2 covers
// rows 9 and 10.
void drawLine(QPainter &p, int x1, int y1, int x2, int y2, quint32 colour, int width)
{
    // m_gridLineWidth is stored unchecked by its setter, so zero or a negative width is drawn as
    // one pixel.
    if (width <= 0) width = 1;
    QPen pen(rgbColor(colour));
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (y1 == y2) {  // the end point is not painted
        // A zero-length line paints nothing. Without this return xe would step to x2 + 1 and two
        // pixels would appear. The vertical branch needs no such test, because equal y values
        // always land here.
        if (x2 == x1) return;
        const int xe = x2 > x1 ? x2 - 1 : x2 + 1;
        if (width == 1) p.drawLine(x1, y1, xe, y2);
        else p.fillRect(QRect(QPoint(std::min(x1, xe), y1 - width / 2), QPoint(std::max(x1, xe), y1 - width / 2 + width - 1)), rgbColor(colour));
    } else if (x1 == x2) {
        const int ye = y2 > y1 ? y2 - 1 : y2 + 1;
        if (width == 1) p.drawLine(x1, y1, x2, ye);
        else p.fillRect(QRect(QPoint(x1 - width / 2, std::min(y1, ye)), QPoint(x1 - width / 2 + width - 1, std::max(y1, ye))), rgbColor(colour));
    } else {
        p.drawLine(x1, y1, x2, y2);
    }
}

void paintRect(QPainter &p, const QRect &r, quint32 colour, bool fill)
{
    if (fill) {
        p.fillRect(r, rgbColor(colour));
    } else {
        p.setPen(rgbColor(colour));
        p.setBrush(Qt::NoBrush);
        // drawRect with a one pixel pen paints one pixel beyond the rectangle's width and height,
        // so it is shrunk to keep the outline on the same pixels that the filled case covers.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void gradientRect(QPainter &p, const QRect &r, quint32 c1, quint32 c2, bool vertical)
{
    if (r.isEmpty()) return;
    // The gradient runs to one past the last pixel, the exclusive edge, so it spans the full
    // extent of the rectangle. With vertical set, the colour changes from top to bottom.
    QLinearGradient g(r.topLeft(), vertical ? QPointF(r.left(), r.bottom() + 1) : QPointF(r.right() + 1, r.top()));
    g.setColorAt(0, rgbColor(c1));
    g.setColorAt(1, rgbColor(c2));
    p.fillRect(r, g);
}
}  // namespace

// ---------------------------------------------------------------------------
// colours

quint32 LynxGrid::TranslateColor(OleColor c)
{
    // A set high bit marks a system colour whose index is in the low byte; anything else is a
    // packed colour. Indices are looked up in the application palette at each call, so a field
    // that stores an index follows palette changes while a stored packed colour does not.
    // Translating a result again returns it unchanged, which lets callers pass colours that are
    // already resolved.
    if (c & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        QColor q;
        switch (c & 0xFF) {
        case 0: q = pal.color(QPalette::Window); break;
        case 1: q = QColor(0, 78, 152); break;
        case 2: q = pal.color(QPalette::Highlight); break;
        case 3: q = pal.color(QPalette::Mid); break;
        case 4: q = pal.color(QPalette::Window); break;
        case 5: q = pal.color(QPalette::Base); break;
        case 6: q = pal.color(QPalette::Shadow); break;
        case 7: q = pal.color(QPalette::WindowText); break;
        case 8: q = pal.color(QPalette::Text); break;
        case 9: q = pal.color(QPalette::HighlightedText); break;
        case 10: case 11: q = pal.color(QPalette::Mid); break;
        case 12: q = QColor(171, 171, 171); break;
        case 13: q = pal.color(QPalette::Highlight); break;
        case 14: q = pal.color(QPalette::HighlightedText); break;
        case 15: q = pal.color(QPalette::Button); break;
        case 16: q = pal.color(QPalette::Dark); break;
        case 17: q = pal.color(QPalette::Disabled, QPalette::Text); break;
        case 18: q = pal.color(QPalette::ButtonText); break;
        case 19: q = pal.color(QPalette::Disabled, QPalette::WindowText); break;
        case 20: q = pal.color(QPalette::Light); break;
        case 21: q = pal.color(QPalette::Shadow); break;
        case 22: q = pal.color(QPalette::Midlight); break;
        case 23: q = pal.color(QPalette::ToolTipText); break;
        case 24: q = pal.color(QPalette::ToolTipBase); break;
        // An unknown index yields all bits set, which rgbColor turns into white because it reads
        // only the low three bytes.
        default: return 0xFFFFFFFFu;
        }
        return toRgb(q);
    }
    return c & 0xFFFFFF;
}

// Goes through QColor to swap the channels into Qt's QRgb order with full alpha.
QRgb LynxGrid::TranslateColorRgb(OleColor c) const { return rgbColor(TranslateColor(c)).rgb(); }

// Resolves system colours first, then moves each channel by step and clamps it. Stepping rgb(49,
// 106, 197) by -50 gives rgb(0, 56, 147). The step is narrowed to 16 bits before it is added.
quint32 LynxGrid::OffsetColor(OleColor c, int step)
{
    const quint32 t = TranslateColor(c);
    auto comp = [&](int shift) { return std::clamp(int((t >> shift) & 0xFF) + qint16(step), 0, 255); };
    return rgb(comp(0), comp(8), comp(16));
}

// Unlike OffsetColor this does not resolve system colours: an index such as 0x8000000F would be
// shifted as raw bytes, so pass it through TranslateColor first. Clamping only in the direction of
// the step is enough, since each byte starts within 0 to 255.
quint32 LynxGrid::ShiftColor(quint32 c, int step)
{
    auto comp = [&](int shift) {
        int v = int((c >> shift) & 0xFF) + step;
        if (step > 0) v = std::min(v, 255);
        if (step < 0) v = std::max(v, 0);
        return v;
    };
    return rgb(comp(0), comp(8), comp(16));
}

// ratio is the weight of c1 out of 255, with the rest going to c2: 255 gives c1, 0 gives c2 and
// 128 about half of each. Blending channels 203 and 125 at 128 gives 101.9 + 62.3, rounded to 164.
// Both colours must already be resolved.
quint32 LynxGrid::BlendColor(quint32 c1, quint32 c2, int ratio)
{
    auto comp = [&](int shift) {
        const double a = double((c1 >> shift) & 0xFF), b = double((c2 >> shift) & 0xFF);
        return std::clamp(roundEven(a * ratio / 255.0 + b * (255 - ratio) / 255.0), 0, 255);
    };
    return rgb(comp(0), comp(8), comp(16));
}

// Overwrites the back, text, selection, focus and grid colours together, so values given earlier
// through the individual setters are lost whenever a scheme is loaded. It neither notifies nor
// repaints; the calling setter has to do both.
void LynxGrid::SetDefaultThemeColor(int value)
{
    struct Scheme {
        quint32 from, to, bkg, sel, foreSel, focus;
    };
    // The table is indexed directly by the scheme value. The bkg entries may be system indices,
    // which stay unresolved in m_backColorBkg until something is painted with them.
    static const Scheme schemes[5] = {
        {rgb(203, 225, 252), rgb(125, 165, 224), 0x8000000C, rgb(49, 106, 197), rgb(255, 255, 255), rgb(254, 255, 150)},
        {rgb(244, 244, 251), rgb(130, 130, 146), 0x8000000C, rgb(178, 180, 191), rgb(0, 0, 0), rgb(57, 61, 67)},
        {rgb(247, 249, 225), rgb(139, 161, 105), 0x8000000C, rgb(147, 160, 112), rgb(255, 255, 255), rgb(254, 255, 150)},
        {rgb(248, 248, 242), rgb(150, 159, 124), rgb(106, 125, 106), rgb(119, 138, 119), rgb(247, 249, 225), rgb(254, 255, 150)},
        {rgb(255, 239, 165), rgb(160, 134, 73), rgb(102, 76, 15), rgb(142, 116, 55), rgb(249, 238, 225), rgb(254, 255, 150)},
    };
    // An out of range value returns before any field is touched, so the current colours stay as a
    // consistent set.
    if (value < 0 || value > 4) return;
    const Scheme &s = schemes[value];
    m_themeFrom = s.from;
    m_themeTo = s.to;
    m_backColorBkg = s.bkg;
    m_backColor = 0x80000005;
    m_foreColor = 0x80000008;
    m_backColorSel = s.sel;
    m_foreColorSel = s.foreSel;
    m_focusRectColor = s.focus;
    // Derived from m_themeTo, so it must come after that assignment: rgb(125, 165, 224) gives grid
    // lines of rgb(150, 190, 249).
    m_gridColor = OffsetColor(m_themeTo, 25);
    // Highlight styles 1 and 2 fade from the selection colour into the normal back colour, where
    // the scheme's selection text colour could lose its contrast. The palette's text colour is
    // used for every style but 0.
    if (m_focusRowHighlightStyle != 0) m_foreColorSel = 0x80000008;
}

// Following the system: Qt styles have no colour scheme name to read, so the
// scheme reads as "Classic", which maps to Blue while styles are drawn.
void LynxGrid::ApplyThemeColor()
{
    if (m_themeColor == ColorSystem) SetDefaultThemeColor(ColorBlue);
    else SetDefaultThemeColor(m_themeColor);
}

// The colour and style setters share one pattern: store, notify, then ask for a repaint. With
// m_paintEnabled false, DrawGrid only records that a repaint is pending. The style is not range
// checked; drawFace paints no face for a value it does not know.
void LynxGrid::setThemeStyle(int v) { m_themeStyle = v; notify("ThemeStyle"); DrawGrid(m_paintEnabled); }

void LynxGrid::setThemeColor(int vData)
{
    // Setting the current value again does nothing, so it cannot be used to reload a scheme over
    // colours that were changed one by one.
    if (vData == m_themeColor) return;
    m_themeColor = vData;
    notify("ThemeColor");
    // ApplyThemeColor reads m_themeColor, so the field has to be stored first, and the colours
    // must be loaded before the repaint.
    ApplyThemeColor();
    DrawGrid(m_paintEnabled);
}

// The colour is kept only while the theme colour is ColorCustom, so that has to be selected first;
// in other modes the call notifies and refreshes without storing anything. A system colour is
// resolved here once and does not follow later palette changes.
void LynxGrid::setThemeCustomColorFrom(OleColor c)
{
    const quint32 t = TranslateColor(c);
    notify("ThemeColorFrom");
    if (m_themeColor == ColorCustom) m_themeFrom = t;
    Refresh();
}

void LynxGrid::setThemeCustomColorTo(OleColor c)
{
    const quint32 t = TranslateColor(c);
    notify("ThemeColorTo");
    if (m_themeColor == ColorCustom) m_themeTo = t;
    Refresh();
}

// This also decides which cells count as having their own background: drawRowCells fills a cell
// only when its colour differs from this value.
void LynxGrid::setBackColor(OleColor v) { m_backColor = v; notify("BackColor"); DrawGrid(m_paintEnabled); }
void LynxGrid::setBackColorBkg(OleColor v) { m_backColorBkg = v; notify("BackColorBkg"); RequestRedraw(); }
// Requests no redraw itself; the new colour shows at the next paint pass. The same holds for the
// other setters here that only store and notify.
void LynxGrid::setBackColorEvenRows(OleColor v) { m_backColorEvenRows = v; notify("BackColorEvenRows"); }
void LynxGrid::setBackColorEvenRowsEnabled(bool v) { m_backColorEvenRowsEnabled = v; notify("BackColorEvenRowsEnabled"); }
void LynxGrid::setBackColorSel(OleColor v) { m_backColorSel = v; notify("BackColorSel"); RequestRedraw(); }
void LynxGrid::setForeColor(OleColor v) { m_foreColor = v; notify("ForeColor"); }
void LynxGrid::setForeColorHdr(OleColor v)
{
    m_foreColorHdr = v;
    notify("ForeColorHdr");
    // Repaints just the caption and headers on the canvas. Row numbers and the totals line use
    // this colour too, but pick it up at the next full pass.
    redrawHeaderRow(false);
}
void LynxGrid::setForeColorSel(OleColor v) { m_foreColorSel = v; notify("ForeColorSel"); RequestRedraw(); }
void LynxGrid::setGridColor(OleColor v) { m_gridColor = v; notify("GridColor"); DrawGrid(m_paintEnabled); }
void LynxGrid::setGridLines(int v) { m_gridLines = v; notify("GridLines"); RequestRedraw(); }
void LynxGrid::setGridLineWidth(int v) { m_gridLineWidth = v; notify("GridLineWidth"); DrawGrid(m_paintEnabled); }
void LynxGrid::setFocusRectColor(OleColor v) { m_focusRectColor = v; notify("FocusRectColor"); }
void LynxGrid::setFocusRectHide(bool v) { m_focusRectHide = v; notify("HideSelection"); RequestRedraw(); }
void LynxGrid::setFocusRectMode(int v) { m_focusRectMode = v; notify("FocusRectMode"); RequestRedraw(); }
void LynxGrid::setFocusRectStyle(int v) { m_focusRectStyle = v; notify("FocusRectStyle"); RequestRedraw(); }
void LynxGrid::setFocusRowHighlight(bool v) { m_focusRowHighlight = v; notify("FullRowSelect"); RequestRedraw(); }
void LynxGrid::setFocusRowHighlightKeepTextForecolor(bool v)
{
    m_keepTextForecolor = v;
    notify("FocusRowHighlightKeepTextForecolor");
    // Reloads the whole scheme, so individually set colours are replaced by those of the current
    // theme.
    ApplyThemeColor();
    RequestRedraw();
}
void LynxGrid::setFocusRowHighlightStyle(int v)
{
    m_focusRowHighlightStyle = v;
    notify("FocusRowHighlightStyle");
    // m_foreColorSel depends on the highlight style, so the scheme is reloaded after the field is
    // stored; this is also what brings back the scheme's own selection text colour on a return to
    // style 0.
    ApplyThemeColor();
    RequestRedraw();
}
void LynxGrid::setAlphaBlendSelection(bool v) { m_alphaBlendSelection = v; RequestRedraw(); notify("AlphaBlendSelection"); }
void LynxGrid::setAppearance(int udtValue)
{
    m_appearance = udtValue;
    setFrameShadow(udtValue == 0 ? QFrame::Plain : QFrame::Sunken);
    notify("Appearance");
}

// ---------------------------------------------------------------------------
// text

QRect LynxGrid::DrawCellText(QPainter *p, const QFont &font, const QString &textIn, QRect rect, int flags) const
{
    // The flag bits this method acts on are 1 for centred, 2 for right, 4 for vertically centred,
    // 8 for bottom, 0x10 for word wrap, 0x20 for single line, 0x400 for measuring only and 0x40000
    // for an ellipsis. Column and cell Alignment values are passed straight in, so they use the
    // same bits.
    flags |= m_textFlagsExtra | 0x800;
    const bool single = flags & 0x20;
    // Single line wins over word wrap when both bits are set.
    const bool wordBreak = (flags & 0x10) && !single;
    const QFontMetrics fm(font);
    QString text = textIn;
    if (single) {
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    } else {
        // Qt breaks lines at a line feed, so both other forms are reduced to it; the pair is
        // replaced first, otherwise each one would become two breaks.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    // Measuring returns before the painter is used, which is why callers can pass null with 0x410
    // (measure and wrap). The result keeps the top left of rect and takes the size of the text.
    if (flags & 0x400) {
        QRect out = rect;
        if (single) {
            out.setWidth(fm.horizontalAdvance(text));
            out.setHeight(fm.height());
        } else {
            // A width of zero or less is measured as one pixel, and the very tall rectangle lets
            // the text grow downwards freely. Empty text has width 0 but still the height of one
            // line, so height calculations keep a sensible minimum.
            const int w = std::max(rect.width(), 1);
            const QRect b = fm.boundingRect(QRect(0, 0, w, 100000), (wordBreak ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop, text);
            out.setWidth(text.isEmpty() ? 0 : b.width());
            out.setHeight(text.isEmpty() ? fm.height() : b.height());
        }
        return out;
    }
    if (!p) return rect;
    int qf = 0;
    if (flags & 1) qf |= Qt::AlignHCenter;
    else if (flags & 2) qf |= Qt::AlignRight;
    else qf |= Qt::AlignLeft;
    if (single) {
        if (flags & 4) qf |= Qt::AlignVCenter;
        else if (flags & 8) qf |= Qt::AlignBottom;
        else qf |= Qt::AlignTop;
        // The ellipsis applies to single line text only; wrapped text is limited beforehand by
        // EllipsizeText where that is wanted.
        if ((flags & 0x40000) && fm.horizontalAdvance(text) > rect.width())
            text = fm.elidedText(text, Qt::ElideRight, std::max(rect.width(), 0));
    } else {
        // Multi-line text starts at the top whatever vertical bits are set, so a caller that wants
        // it centred must measure it and move the rectangle, as DrawHeaderCell does.
        qf |= Qt::AlignTop;
        if (wordBreak) qf |= Qt::TextWordWrap;
    }
    // The font stays set on the painter afterwards. The pen is not touched, so the caller must
    // choose the text colour before the call.
    p->setFont(font);
    p->drawText(rect, qf, text);
    return rect;
}

// Wraps text greedily into pieces joined by CR LF. A lineLimit of -1 means no limit; otherwise at
// most that many pieces are built and the text is cut with three dots. drawRowCells uses the
// unlimited form just to learn whether the text would break at all.
QString LynxGrid::EllipsizeText(const QString &text, int width, int lineLimit) const
{
    const QFontMetrics fm(m_font);
    QString s = text.trimmed();
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    QString line, out;
    int brk = 0, count = 0;
    for (QChar ch : s) {
        line += ch;
        const bool letter = (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                            (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_');
        // A break is allowed after any character that is not an ASCII letter or underscore, so
        // digits, punctuation and accented letters count as well as spaces. brk is the length of
        // the line up to that point.
        if (!letter) brk = int(line.size());
        // For "ab cd" that reaches the width at "c", brk is 3: "ab" becomes a piece and "c" starts
        // the next line. A run with no break point has brk 0 and keeps growing past the width
        // rather than being split.
        if (fm.horizontalAdvance(line) >= width && brk > 0) {
            const QString piece = line.left(brk).trimmed();
            out = out.isEmpty() ? piece : out + QStringLiteral("\r\n") + piece;
            line = line.mid(brk).trimmed();
            brk = 0;
            if (lineLimit != -1) ++count;
        }
        if (lineLimit != -1 && count == lineLimit) break;
    }
    if (lineLimit == -1) {
        if (out.isEmpty()) return line;
        if (line.isEmpty()) return out;
        return out + QStringLiteral("\r\n") + line;
    }
    // Fewer pieces than the limit means the whole text was read, so the remainder becomes the last
    // line uncut.
    if (count < lineLimit) {
        if (out.isEmpty()) return line.trimmed();
        return out + QStringLiteral("\r\n") + line.trimmed();
    }
    // At the limit the last three characters make room for the dots. With limit 1 and "alpha beta
    // gamma" breaking at "g", t is "alpha beta " and the result is "alpha be...". The max keeps
    // very short text from giving a negative length.
    QString t = out;
    if (!line.isEmpty()) t += QLatin1Char(' ') + line.left(line.size() - 1);
    return t.left(std::max<qsizetype>(t.size() - 3, 0)).trimmed() + QStringLiteral("...");
}

// ---------------------------------------------------------------------------
// faces

void LynxGrid::DrawSortArrow(QPainter &p, int x, int y, int width, int height, int direction)
{
    if (direction == 0) return;
    const quint32 c = TranslateColor(0x80000015);
    // Draws a triangle from rows that lose a pixel on each side: width 9 and height 5 give 9, 7,
    // 5, 3 and 1 pixels. Direction 2 puts the widest row at the bottom, so the arrow points up;
    // other non-zero values point down.
    for (int k = 0; k < height; ++k) {
        const int yk = direction == 2 ? y + height - 1 - k : y + k;
        const int len = width - 2 * k;
        if (len <= 0) break;
        drawLine(p, x + k, yk, x + k + len, yk, c, 1);
    }
}

// State 1 is the normal face, 2 the hot one and 3 the pressed one; any other value paints nothing.
// With themed set, most fixed colours are replaced by or blended with the two theme colours. The
// fill has to come first, since the edge lines lie on top of it.
void LynxGrid::DrawThemedFace(QPainter &p, const QRect &rc, int state, bool caption, bool themed)
{
    const int L = rc.left(), T = rc.top(), R = rc.right() + 1, B = rc.bottom() + 1;
    const quint32 F = m_themeFrom, Tc = m_themeTo;
    const quint32 face = TranslateColor(0x8000000F);
    auto line = [&](int x1, int y1, int x2, int y2, quint32 c) { drawLine(p, x1, y1, x2, y2, c, 1); };
    if (state == 1) {
        if (caption) {
            paintRect(p, rc, themed ? BlendColor(F, Tc, 128) : face, true);
            line(L, B - 2, R, B - 2, themed ? BlendColor(Tc, rgb(172, 168, 153), 128) : rgb(172, 168, 153));
            line(L, B - 1, R, B - 1, themed ? BlendColor(F, rgb(224, 224, 224), 128) : rgb(255, 255, 255));
        } else {
            paintRect(p, rc, themed ? BlendColor(F, Tc, 128) : face, true);
            line(L, B - 1, R, B - 1, themed ? F : rgb(197, 194, 178));
            line(L, B - 2, R, B - 2, themed ? F : rgb(210, 207, 190));
            line(L, B - 3, R, B - 3, themed ? F : rgb(220, 216, 200));
            line(R - 2, T + 2, R - 2, B - 4, themed ? BlendColor(Tc, rgb(172, 168, 153), 128) : rgb(172, 168, 153));
            line(L, T + 2, L, B - 4, themed ? BlendColor(F, rgb(224, 224, 224), 128) : rgb(255, 255, 255));
        }
    } else if (state == 2) {
        paintRect(p, rc, themed ? BlendColor(F, rgb(250, 248, 243), 128) : rgb(250, 248, 243), true);
        // The three bottom lines are inset by 2, 1 and 0 pixels from the lowest up, which rounds
        // off the lower corners of the highlight bar.
        line(L + 2, B - 1, R - 2, B - 1, themed ? Tc : rgb(249, 177, 25));
        line(L + 1, B - 2, R - 1, B - 2, themed ? Tc : rgb(252, 194, 71));
        line(L, B - 3, R, B - 3, themed ? Tc : rgb(248, 169, 0));
        line(R - 2, T + 2, R - 2, B - 4, themed ? BlendColor(Tc, rgb(172, 168, 153), 128) : rgb(172, 168, 153));
        line(L, T + 2, L, B - 4, themed ? BlendColor(F, rgb(224, 224, 224), 128) : rgb(255, 255, 255));
    } else if (state == 3) {
        paintRect(p, rc, themed ? Tc : TranslateColor(0x80000016), true);
        line(L + 2, B - 1, R - 2, B - 1, themed ? rgb(249, 177, 25) : rgb(250, 210, 125));
        line(L + 1, B - 2, R - 1, B - 2, themed ? rgb(252, 194, 71) : rgb(252, 228, 177));
        line(L, B - 3, R, B - 3, themed ? rgb(248, 169, 0) : rgb(247, 200, 99));
        if (!themed) {
            line(R - 2, T + 2, R - 2, B - 4, rgb(128, 124, 113));
            line(L, T + 2, L, B - 4, rgb(204, 204, 204));
        }
    }
}

void LynxGrid::DrawCustomFrame(QPainter &p, QRect &rc, int state)
{
    auto line = [&](int x1, int y1, int x2, int y2, quint32 c) { drawLine(p, x1, y1, x2, y2, c, 1); };
    if (state == 1) {
        const int L = rc.left(), T = rc.top(), R = rc.right() + 1, B = rc.bottom() + 1;
        gradientRect(p, rc, m_themeFrom, m_themeTo, true);
        line(L, T, R, T, m_themeFrom);
        line(L, B - 1, R, B - 1, m_themeFrom);
        line(R - 2, T + 2, R - 2, B - 4, m_themeTo);
        line(L, T + 3, L, B - 3, rgb(255, 255, 255));
    } else if (state == 2 || state == 3) {
        // The hot and pressed faces are one pixel narrower. rc is a reference, so the caller's
        // rectangle shrinks too, and the edges must be computed after this line; drawFace passes
        // its own copy, so nothing further out changes.
        rc.setRight(rc.right() - 1);
        const int L = rc.left(), T = rc.top(), R = rc.right() + 1, B = rc.bottom() + 1;
        if (state == 2) gradientRect(p, rc, rgb(255, 255, 220), rgb(247, 192, 91), true);
        else gradientRect(p, rc, rgb(232, 127, 8), rgb(247, 218, 124), true);
        line(L, T, R, T, rgb(59, 97, 156));
        line(L, B - 1, R, B - 1, rgb(59, 97, 156));
        line(L, T + 3, L, B - 3, rgb(255, 255, 255));
    }
}

// plain takes its colours from the palette's button colour or fixed values instead of the theme.
// State 1 is the normal face, 2 and 3 the hot and pressed ones.
void LynxGrid::DrawHeaderGradient(QPainter &p, const QRect &rc, int state, bool caption, bool plain)
{
    const int L = rc.left(), T = rc.top(), R = rc.right() + 1, B = rc.bottom() + 1;
    auto line = [&](int x1, int y1, int x2, int y2, quint32 c) { drawLine(p, x1, y1, x2, y2, c, 1); };
    const quint32 face = TranslateColor(0x8000000F);
    if (state == 1) {
        const quint32 b = plain ? ShiftColor(face, -20) : m_themeTo;
        const quint32 d = plain ? ShiftColor(face, -25) : ShiftColor(m_themeTo, -5);
        if (caption) {
            gradientRect(p, rc, ShiftColor(b, 40), b, true);
            line(L + 2, B - 1, R - 2, B - 1, b);
        } else {
            // A header cell has three bands: a short highlight, a body and a short shadow. e comes
            // from the bottom coordinate B, so with T = 0 and B = 24 it is 3 and the bands are 0
            // to 3, 3 to 21 and 21 to 24.
            const int e = roundEven(0.12 * B);
            gradientRect(p, winRect(L, T, R, T + e), ShiftColor(b, 30), b, true);
            gradientRect(p, winRect(L, T + e, R, B - e), b, ShiftColor(d, 30), true);
            gradientRect(p, winRect(L, B - e, R, B), ShiftColor(d, 30), d, true);
            if (plain) line(L + 2, B - 1, R - 2, B - 1, rgb(191, 191, 191));
            line(R - 2, T + 2, R - 2, B - 4, d);
            line(L, T + 3, L, B - 3, rgb(255, 255, 255));
        }
    } else if (state == 2 || state == 3) {
        const quint32 l = plain ? rgb(204, 239, 251) : m_themeFrom;
        const quint32 d = plain ? rgb(124, 201, 230) : ShiftColor(m_themeFrom, -5);
        // With T = 0 and B = 24, e is 7: the first gradient covers 0 to 17 and the next starts at
        // 7 and paints over the overlap. Swapping the two calls would hide most of the lower
        // gradient.
        const int e = roundEven(0.28 * B);
        if (state == 2) {
            gradientRect(p, winRect(L, T, R - 1, B - e), ShiftColor(l, 15), ShiftColor(l, 5), true);
            gradientRect(p, winRect(L, T + e, R - 1, B), l, ShiftColor(d, 30), true);
        } else {
            gradientRect(p, winRect(L, T, R - 1, B - e), l, ShiftColor(l, -10), true);
            gradientRect(p, winRect(L, T + e, R - 1, B - 5), l, ShiftColor(d, 10), true);
            gradientRect(p, winRect(L, B - 5, R - 1, B), ShiftColor(d, 10), d, true);
        }
        // The outline is drawn last, because the gradients would otherwise cover it.
        paintRect(p, rc, m_themeTo, false);
    }
}

// One face for a header cell, the caption bar (caption) or the totals line
// (totals), by ThemeStyle.
void LynxGrid::drawFace(QPainter &p, QRect r, int state, bool caption, bool totals)
{
    const int ts = m_themeStyle;
    auto systemButton = [&](bool flat, bool hot, bool pushed) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.state = QStyle::State_Enabled | (pushed ? QStyle::State_Sunken : QStyle::State_Raised);
        if (hot) opt.state |= QStyle::State_MouseOver;
        if (flat) opt.features |= QStyleOptionButton::Flat;
        // Saving and restoring the painter keeps pen, brush and other changes made for the face
        // from reaching the caller. The hand-drawn faces used by the later styles do not do this,
        // so callers set their text pen after drawFace.
        p.save();
        if (flat && !hot && !pushed) {
            p.fillRect(r, rgbColor(TranslateColor(0x8000000F)));
            p.setPen(rgbColor(TranslateColor(0x80000010)));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            qDrawWinButton(&p, r, opt.palette, pushed, &opt.palette.brush(QPalette::Button));
        }
        p.restore();
    };
    switch (ts) {
    case Style3D:
        // The caption and totals line have no hot or pressed look, so they take the normal face in
        // each style whatever state is passed.
        if (caption || totals || state == 1) systemButton(false, false, false);
        else if (state == 2) systemButton(false, true, false);
        else if (state == 3) systemButton(false, false, true);
        break;
    case StyleFlat:
        if (caption || totals || state == 1) systemButton(true, false, false);
        else if (state == 2) systemButton(false, true, false);
        else if (state == 3) systemButton(false, false, true);
        break;
    case StyleXP: {
        QStyleOptionHeader opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
        if (state == 2) opt.state |= QStyle::State_MouseOver;
        if (state == 3) opt.state |= QStyle::State_Sunken;
        opt.position = QStyleOptionHeader::Middle;
        p.save();
        style()->drawControl(QStyle::CE_HeaderSection, &opt, &p, this);
        p.restore();
        break;
    }
    case StyleXPOffice: DrawCustomFrame(p, r, caption || totals ? 1 : state); break;
    case StyleXPPlain: DrawThemedFace(p, r, caption || totals ? 1 : state, caption, false); break;
    case StyleXPTheme: DrawThemedFace(p, r, caption || totals ? 1 : state, caption || totals, true); break;
    case StyleGradientTheme: DrawHeaderGradient(p, r, caption || totals ? 1 : state, caption || totals, false); break;
    case StyleGradientPlain: DrawHeaderGradient(p, r, caption || totals ? 1 : state, caption || totals, true); break;
    default: break;
    }
}

void LynxGrid::DrawCellButton(QPainter &p, QRect &r, int state)
{
    // The rectangle grows by one pixel to the right and bottom. It is passed by reference, and
    // drawRowCells then uses the grown rectangle for the button's text.
    r.adjust(0, 0, 1, 1);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = r;
    opt.state = QStyle::State_Enabled | (state == 3 ? QStyle::State_Sunken : QStyle::State_Raised);
    p.save();
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    p.restore();
}

void LynxGrid::drawCheckBox(QPainter &p, const QRect &r, bool checked)
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    // The box is square, at most 16 pixels and no larger than the space, then centred: a 20 by 18
    // area gives a 16 pixel box offset by 2 and 1. An area without width or height draws nothing.
    const int side = std::min({r.width(), r.height(), 16});
    if (side <= 0) return;
    opt.rect = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    opt.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    p.save();
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, this);
    p.restore();
}

// ---------------------------------------------------------------------------
// caption and headers

void LynxGrid::DrawCaption(QPainter &p)
{
    if (m_caption.isEmpty()) return;
    // The visible width is in twips and is converted to pixels before the row-number column is
    // added. The face starts at -1 so that its left edge falls outside the canvas.
    const int right = roundEven(VisibleWidth() / twipsPerPixelX()) + 1 + m_rowNumberWidth;
    QRect face = winRect(-1, 0, right, m_captionHeight);
    drawFace(p, face, 1, true, false);
    // Set after drawFace, which may leave another pen behind.
    p.setPen(rgbColor(TranslateColor(m_foreColorHdr)));
    const QRect tr = winRect(-1 + 15, m_captionHeight / 8, right - 15, m_captionHeight);
    DrawCellText(&p, m_fontHeader, m_caption, tr, m_captionAlignment);
}

// Returns the right edge of the painted columns including the row-number column, which paintAll
// uses as the right limit of every row. It also refreshes Left of each column it shows, so it has
// to run even when headers are hidden; DrawHeaderCell then returns without painting.
int LynxGrid::DrawHeaderRow(QPainter &p, bool singleLine)
{
    if (Cols() == 0) return 0;
    // All headers are about to be painted in their normal state, so no column may still be
    // recorded as hot.
    m_hotHeaderCol = -1;
    if (m_showRowNumbers) DrawHeaderCell(p, -1, 1, false, true);
    int x = 0;
    for (int i = 0; i < Cols(); ++i) {
        const int h = GetScrollValue(0);
        // Frozen columns are always shown and the rest start at the scroll position: with
        // m_freezeAtCol 1 and scroll value 4, positions 0, 1, 4, 5 and on are drawn. The row, grid
        // line and totals loops use the same test, which keeps them aligned with the headers.
        if (i >= h || i <= m_freezeAtCol) {
            GridColumn &c = m_cols[m_colOrder[i]];
            if (c.Visible) {
                // Left must be set before DrawHeaderCell, which reads it. It is measured without
                // the row-number column.
                c.Left = x;
                DrawHeaderCell(p, i, 1, singleLine, false);
                x += c.WidthPx;
            }
        }
    }
    return m_rowNumberWidth + x;
}

void LynxGrid::DrawHeaderCell(QPainter &p, int col, int state, bool singleLine, bool rowNumberHeader)
{
    if (!m_columnHeaders) return;
    if (col < 0 && !rowNumberHeader) return;
    // The column being swapped or dragged looks pressed whatever state was asked for. The next
    // test comes later on purpose: with sorting, swapping and dragging all off, headers are always
    // drawn normal.
    if (col >= 0 && (col == m_swapSourceCol || col == m_dragSourceCol)) state = 3;
    if (!m_allowColumnSort && !m_allowColumnSwap && !m_allowColumnDrag) state = 1;
    p.setPen(rgbColor(TranslateColor(m_foreColorHdr)));
    if (rowNumberHeader) {
        drawFace(p, winRect(-1, m_captionHeight, m_rowNumberWidth, m_headerHeight), 1, false, false);
        return;
    }
    const int ci = m_colOrder[col];
    const GridColumn &c = m_cols[ci];
    // m_headerHeight is the y coordinate where the rows begin and so includes the caption; the
    // header itself is m_headerHeight - m_captionHeight tall. The face starts one pixel early to
    // overlap the edge of its neighbour.
    QRect face = winRect(c.Left + m_rowNumberWidth - 1, m_captionHeight, c.Left + c.WidthPx + m_rowNumberWidth, m_headerHeight);
    drawFace(p, face, state, false, false);
    const int x = c.Left, w = c.WidthPx;
    int textRight;
    // Columns of 8 pixels or less have no room for a sort arrow. Otherwise the primary sort column
    // gets a 9 by 5 arrow and the secondary a 6 by 3 one. In a 100 pixel column the arrow starts
    // at 88 and the text ends at 87 instead of 94. Sort columns are compared by column index, not
    // by display position.
    if (w <= 8) {
        textRight = x + w - 6;
    } else if (ci == m_sortCol1) {
        DrawSortArrow(p, x + w + m_rowNumberWidth - 12, m_captionHeight + 6, 9, 5, c.SortState);
        textRight = x + w - 13;
    } else if (ci == m_sortCol2) {
        DrawSortArrow(p, x + w + m_rowNumberWidth - 12, m_captionHeight + 6, 6, 3, c.SortState);
        textRight = x + w - 13;
    } else {
        textRight = x + w - 6;
    }
    // Moves the text up a pixel when hot and down a pixel when pressed.
    int top = m_captionHeight + (state == 2 ? -1 : state == 3 ? 1 : 0);
    QRect tr = winRect(x + m_rowNumberWidth + 5, top, textRight + m_rowNumberWidth, m_headerHeight);
    p.setPen(rgbColor(TranslateColor(m_foreColorHdr)));
    if (m_columnHeaderLines < 2 || singleLine) {
        DrawCellText(&p, m_fontHeader, c.Caption, tr, c.Alignment | 0x20);
    } else {
        // The caption is broken and cut to the line limit first, then measured, then centred by
        // moving the rectangle, since wrapped text is drawn from the top. With 30 pixels of header
        // and 16 of text it moves down 7.
        const QString t = EllipsizeText(c.Caption, tr.width(), m_columnHeaderLines);
        const QRect m = DrawCellText(nullptr, m_fontHeader, t, QRect(0, 0, tr.width(), 0), 0x410);
        tr.moveTop(tr.top() + roundEven((m_headerHeight - m_captionHeight - m.height()) / 2.0));
        DrawCellText(&p, m_fontHeader, t, tr, c.Alignment | 0x10 | 0x40000);
    }
}

// Paints the caption and headers onto the canvas outside a full pass, leaving the rows as they
// were.
void LynxGrid::redrawHeaderRow(bool singleLine)
{
    ensureCanvas();
    QPainter p(&m_canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawCaption(p);
    DrawHeaderRow(p, singleLine);
    p.end();
    viewport()->update();
}

// col is a display position; values outside the column range are ignored. The cell is placed by
// the Left value from the last DrawHeaderRow, so the headers must have been laid out before.
void LynxGrid::redrawHeaderCell(int col, int state)
{
    if (col < 0 || col >= Cols()) return;
    ensureCanvas();
    QPainter p(&m_canvas);
    DrawHeaderCell(p, col, state, false, false);
    p.end();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// the paint pass

void LynxGrid::ensureCanvas()
{
    // A size of at least 1 by 1 keeps the pixmap valid, so a painter can be opened on it even when
    // the viewport is empty.
    const QSize s = viewport()->size().expandedTo(QSize(1, 1));
    if (m_canvas.size() != s) {
        QPixmap fresh(s);
        fresh.fill(rgbColor(TranslateColor(m_backColorBkg)));
        // After a resize the old picture is copied to the top left, so the grid stays visible
        // until the next paint pass; newly exposed space shows the background colour.
        if (!m_canvas.isNull()) {
            QPainter p(&fresh);
            p.drawPixmap(0, 0, m_canvas);
        }
        m_canvas = fresh;
    }
}

// Only copies the canvas. All drawing happens earlier in DrawGrid or the header redraw methods, so
// a change that is not painted there will not show however often the viewport updates.
void LynxGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (m_canvas.isNull()) p.fillRect(viewport()->rect(), rgbColor(TranslateColor(m_backColorBkg)));
    else p.drawPixmap(0, 0, m_canvas);
}

void LynxGrid::DrawGrid(bool PaintNow, bool HideFocus)
{
    // A call that arrives while a pass is running is dropped. paintAll can move the scroll bars,
    // and anything that answers by calling DrawGrid must not open a second painter on the same
    // canvas.
    if (m_paintBusy) return;
    m_paintBusy = true;
    // Without PaintNow the call only leaves this note that a repaint is owed.
    m_repaintPending = !PaintNow;
    if (!PaintNow) {
        m_paintBusy = false;
        return;
    }
    ensureCanvas();
    ++m_paintCount;
    bool wantRows = false;
    int wantRow = -1;
    {
        QPainter p(&m_canvas);
        paintAll(p, HideFocus);
        // The painter is closed before the viewport update and the signal, so that nothing reached
        // from there finds the canvas still being painted.
        p.end();
        // paintAll leaves in wantRow the row to ask for (-2: none).
        wantRow = m_rowLastVisibleAsk;
        wantRows = wantRow != -2;
    }
    viewport()->update();
    // Cleared before the signal, because a handler may add rows and call DrawGrid again at once;
    // with the flag still set that repaint would be lost.
    m_paintBusy = false;
    if (wantRows) emit RequestRowData(wantRow);
}

// The layers depend on order: background, caption and headers, rows, totals line, vertical lines,
// focus rectangle. The headers come before the rows because they supply the column positions and
// the right edge.
void LynxGrid::paintAll(QPainter &p, bool hideFocus)
{
    m_rowLastVisibleAsk = -2;
    int hpos = GetScrollValue(0);
    // A scroll position inside the frozen columns is moved to the first column after them: with
    // m_freezeAtCol 2, position 0 becomes 3. The scroll bar is updated to match, because
    // DrawHeaderRow reads it again.
    if (hpos < m_freezeAtCol) {
        hpos = m_freezeAtCol + 1;
        SetScrollValue(0, hpos);
    }
    const quint32 gridColour = TranslateColor(m_gridColor);
    int y = m_headerHeight;
    const int pageRows = PageRowCount();
    const QSize client = m_canvas.size();
    // row-number colours
    quint32 face;
    if (m_themeStyle == StyleXPOffice || m_themeStyle == StyleXPTheme) face = BlendColor(m_themeFrom, m_themeTo, 128);
    else if (m_themeStyle == StyleGradientTheme) face = ShiftColor(m_themeTo, 50);
    else face = TranslateColor(0x8000000F);
    const quint32 rule = ShiftColor(face, -40);
    p.fillRect(QRect(QPoint(0, 0), client), rgbColor(TranslateColor(m_backColorBkg)));
    // An empty grid gets only its caption and headers, and -1 asks DrawGrid to request the first
    // data.
    if (m_lastRow == -1) {
        DrawCaption(p);
        DrawHeaderRow(p, false);
        m_rowLastVisibleAsk = -1;
        return;
    }
    m_rowFirstVisible = GetScrollValue(1);
    int pageEnd = std::min(m_rowFirstVisible + pageRows, m_lastRow);
    // keep the current row in view after a Down arrow onto tall rows
    if ((m_allowWordWrap || m_allowRowResizing) && m_row > 0 && m_lastKeyCode == 40) {
        const int avail = roundEven(VisibleHeight() / twipsPerPixelY() - m_headerHeight);
        // The totals line takes one default row of the available height.
        int used = m_totalsLineShow ? m_defaultRowHeight : 0;
        int units = m_rowFirstVisible;
        for (int r = m_rowFirstVisible; r <= pageEnd; ++r) {
            if (rowAt(r).Visible) {
                // units counts rows in multiples of the default height, so a 60 pixel row counts
                // as 3 when the default is 20. The max guards against dividing by zero.
                units += roundEven(double(rowAt(r).Height) / std::max(m_defaultRowHeight, 1));
                used += rowAt(r).Height;
            }
            if (r == m_row) break;
        }
        if (units > pageEnd && used > avail) {
            // Scrolls by the excess but never past the current row. With first row 10, pageEnd 20,
            // current row 15 and six rows of 3 units, units is 28 and the result is min(18, 15) =
            // 15.
            m_rowFirstVisible = std::min(m_rowFirstVisible + units - pageEnd, m_row);
            SetScrollValue(1, m_rowFirstVisible);
            pageEnd = m_rowFirstVisible + pageRows;
        }
    }
    pageEnd = std::min(pageEnd, m_lastRow);
    if (!m_showRowNumbers) {
        m_rowNumberWidth = 0;
    } else {
        // Sized for the largest number on the page when it may vary, otherwise for the last row so
        // the width stays put while scrolling. It has to be settled before the caption and
        // headers, which are offset by it.
        const int n = m_showRowNumbersVary ? pageEnd + 1 : m_lastRow + 1;
        m_rowNumberWidth = std::max(roundEven(QFontMetrics(m_font).horizontalAdvance(QString::number(n)) + 5.0), 19);
    }
    DrawCaption(p);
    const int right = DrawHeaderRow(p, false);
    m_lastPaintRight = right;
    bool even = false;
    for (int r = m_rowFirstVisible; r <= m_lastRow; ++r)
        if (rowAt(r).Visible) {
            // Seeds the striping from the row index, so stripes stay with their rows when
            // scrolling. The loop flips the flag before use: first row 4 becomes true and gets the
            // normal colour, first row 5 becomes false and gets the even colour, matching its
            // displayed number 6.
            even = (r % 2) == 1;
            break;
        }
    int i = m_rowFirstVisible;
    bool ranPast = true;
    const quint32 backRgb = TranslateColor(m_backColor);
    const quint32 evenRgb = TranslateColor(m_backColorEvenRows);
    for (; i <= m_lastRow; ++i) {
        const GridRow &row = rowAt(i);
        // Group headers are painted even when their Visible flag is off.
        if (!row.Visible && !row.GroupHeader) continue;
        even = !even;
        const quint32 normal = (m_backColorEvenRowsEnabled && !even) ? evenRgb : backRgb;
        const int h = row.Height;
        if (m_showRowNumbers) {
            p.fillRect(winRect(0, y, m_rowNumberWidth, y + h), rgbColor(TranslateColor(face)));
            p.setPen(rgbColor(TranslateColor(m_foreColorHdr)));
            // 0x25 joins bits 1, 4 and 0x20 of DrawCellText: one line, centred both ways.
            DrawCellText(&p, m_font, QString::number(i + 1), winRect(0, y, m_rowNumberWidth - 3, y + h), 0x25);
        }
        // Bit 4 of the row flags marks a selected row, but it is shown only with multiple
        // selection or row highlighting on.
        const bool selected = (row.Flags & 4) && (m_multiSelect > 0 || m_focusRowHighlight);
        if (selected) {
            int start = m_rowNumberWidth;
            // With the first column scrolled into view, its gutter keeps the row's normal colour
            // and the selection bar starts after it. The gutter is limited to the column's width.
            if (hpos == 0 && Cols() > 0) {
                const int g = std::min(m_gutterWidth, m_cols[m_colOrder[0]].WidthPx);
                p.fillRect(winRect(m_rowNumberWidth, y + 1, m_rowNumberWidth + g, y + h + 1), rgbColor(normal));
                start = m_rowNumberWidth + g;
            }
            const QRect bar = winRect(start - 1, y + 1, right, y + h + 1);
            quint32 colour;
            if (!m_alphaBlendSelection) {
                colour = TranslateColor(m_backColorSel);
            } else {
                // The first stored cell stands for the whole row: if it has its own back colour
                // that colour is blended, otherwise the selection colour is. At 150 of 255 a
                // selection red of 49 over 255 becomes 134.
                const CellStyle *st = row.Cells.empty() ? nullptr : styleOf(row.Cells[0]);
                const OleColor c = st ? st->BackColor : m_backColor;
                colour = c == m_backColor ? BlendColor(TranslateColor(m_backColorSel), backRgb, 150)
                                          : BlendColor(TranslateColor(c), backRgb, 150);
            }
            if (m_focusRowHighlightStyle == 0) paintRect(p, bar, colour, true);
            else if (m_focusRowHighlightStyle == 1) gradientRect(p, bar, colour, backRgb, true);
            else if (m_focusRowHighlightStyle == 2) gradientRect(p, bar, colour, backRgb, false);
        } else {
            p.fillRect(winRect(m_rowNumberWidth, y + 1, right, y + h + 1), rgbColor(normal));
        }
        drawRowCells(p, i, y, h, selected, hpos);
        // drawRowCells leaves its last cell as the clip area; unless that is removed, the lines
        // and the next row's background would be cut to it.
        p.setClipping(false);
        // The line at the top of each row is drawn after the cells, whose fills would otherwise
        // cover it.
        if (m_gridLines == 1 || m_gridLines == 3) drawLine(p, m_rowNumberWidth, y, right, y, gridColour, m_gridLineWidth);
        if (m_showRowNumbers) drawLine(p, 0, y, m_rowNumberWidth, y, rule, m_gridLineWidth);
        y += h;
        // Stops at the first row that passes the bottom of the canvas. That row counts as the last
        // visible one although it may be only partly shown.
        if (y > client.height()) {
            ranPast = false;
            break;
        }
    }
    m_rowLastVisible = ranPast ? m_lastRow : i;
    // True when painting reached the last row or left space below it; DrawGrid then asks for more
    // data once the pass is over.
    const bool moreWanted = ranPast || i >= m_lastRow || y < client.height();
    int bottom = y;
    if (!m_totalsLineShow) {
        drawLine(p, 0, y, right, y, gridColour, m_gridLineWidth);
    } else if (ranPast) {
        // The totals line directly follows the last row, so it appears only when the loop ran
        // through all rows. bottom then carries the vertical lines down through it.
        drawTotalsLine(p, y, right, hpos);
        bottom = y + m_defaultRowHeight;
    }
    if (m_gridLines == 1 || m_gridLines == 2) {
        int x = m_rowNumberWidth;
        // Makes the next visible column after the frozen ones start with a line of double width,
        // which marks the freeze edge.
        bool dbl = false;
        for (int c = 0; c < Cols(); ++c) {
            const GridColumn &col = m_cols[m_colOrder[c]];
            if ((c <= m_freezeAtCol || c >= hpos) && col.Visible) {
                drawLine(p, x, m_headerHeight, x, bottom, gridColour, dbl ? 2 * m_gridLineWidth : m_gridLineWidth);
                dbl = false;
                x += col.WidthPx;
            }
            if (c == m_freezeAtCol) dbl = true;
        }
        drawLine(p, x, m_headerHeight, x, bottom, gridColour, m_gridLineWidth);
    }
    if (!hideFocus && m_row != -1 && m_focusRectMode != 0) {
        const int top = RowTop(m_row, m_rowFirstVisible);
        // -1 means the current row has no position on the page, so no focus rectangle is drawn.
        if (top != -1) {
            const int h = rowAt(m_row).Height;
            int left = 1, rgt = m_rowNumberWidth;
            bool ok = true;
            if (m_focusRectMode == 2) {
                if (m_currentColPos < 0) ok = false;
                else {
                    bool rw = false;
                    ColumnLeft(m_currentColPos, left, rgt, rw);
                    // When the current column has no place on screen, rgt is set so that the test
                    // below fails and nothing is drawn. Mode 2 frames the current cell; the other
                    // modes frame the row up to the right edge.
                    if (!rw) rgt = m_rowNumberWidth;
                }
            } else {
                rgt = right;
            }
            if (ok && rgt > m_rowNumberWidth) {
                const QRect fr = winRect(left, top + 1, rgt, top + h);
                const quint32 colour = m_focusRowHighlight ? TranslateColor(m_focusRectColor) : OffsetColor(m_backColorSel, -50);
                if (m_focusRectStyle == 0) {
                    QStyleOptionFocusRect o;
                    o.initFrom(this);
                    o.rect = fr;
                    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
                } else if (m_focusRectStyle == 1) {
                    QPen pen(rgbColor(colour));
                    pen.setWidth(3);
                    pen.setJoinStyle(Qt::MiterJoin);
                    p.setPen(pen);
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(fr.adjusted(1, 1, -1, -1));
                } else if (m_focusRectStyle == 2) {
                    paintRect(p, fr, colour, false);
                }
            }
        }
    }
    if (moreWanted) m_rowLastVisibleAsk = m_rowLastVisible;
}

// c is the display position and ci the storage index: freezing, scrolling and CellPartRect use the
// first, cell data and formats the second. Each path that leaves a shown column early must still
// add its width to x, or later cells would shift left.
void LynxGrid::drawRowCells(QPainter &p, int i, int y, int h, bool selected, int hpos)
{
    const GridRow &row = rowAt(i);
    const int client = m_canvas.width();
    int x = m_rowNumberWidth;
    const QColor foreSel = rgbColor(TranslateColor(m_foreColorSel));
    for (int c = 0; c < Cols(); ++c) {
        QColor textColour = foreSel;
        const int ci = m_colOrder[c];
        const GridColumn &col = m_cols[ci];
        if ((m_freezeAtCol < c && c < hpos) || !col.Visible) continue;
        const int w = col.WidthPx;
        const QRect cellRect = winRect(x, y, x + w, y + h);
        // Keeps text, images and pictures from running into the next cell. The caller removes the
        // clip afterwards.
        p.setClipRect(cellRect);
        const GridCell &cell = row.Cells[ci];
        const CellStyle *st = styleOf(cell);
        const OleColor cellBack = st ? st->BackColor : m_backColor;
        const OleColor cellFore = st ? st->ForeColor : m_foreColor;
        // On a selected row the cell backgrounds are not filled, so that the selection bar shows
        // through; only the text colour is chosen. Elsewhere a cell is filled only if its colour
        // differs from the grid's, which leaves the row stripes visible.
        if (selected) {
            if (m_keepTextForecolor) textColour = rgbColor(TranslateColor(cellFore));
        } else {
            if (cellBack != m_backColor) p.fillRect(cellRect, rgbColor(TranslateColor(cellBack)));
            textColour = rgbColor(TranslateColor(cellFore));
        }
        QRect tr;
        if (c > 0) {
            tr = winRect(x + 3, y, x + w - 3, y + h);
        } else {
            // The first displayed column also carries the row's check box and image, so its text
            // starts after the gutter. Bit 2 of the row flags is the checked state.
            if (m_rowCheckBoxes && !row.GroupHeader)
                drawCheckBox(p, winRect(m_rowNumberWidth + 3, y, m_rowNumberWidth + m_checkBoxSize, y + h), row.Flags & 2);
            if (m_hasImageList && row.Image != 0 && m_imageList) {
                const int iy = m_centerRowImage ? y + (h - m_listImageHeight) / 2 : y + m_minVerticalOffset;
                m_imageList->Draw(p, std::abs(row.Image), m_rowNumberWidth + m_rowImageLeft, iy,
                                  selected && m_applySelectionToImages ? 2 : 1);
            }
            tr = winRect(m_rowNumberWidth + m_gutterWidth + 3, y, x + w - 3, y + h);
        }
        int type = col.DataType;
        // Group headers leave boolean cells blank and show other types as plain text.
        if (row.GroupHeader && type == dtBoolean) {
            x += w;
            if (x > client) break;
            continue;
        }
        if (!row.GroupHeader) {
            if (type == dtBoolean) {
                drawCheckBox(p, CellPartRect(i, c, y, 1), cell.Flags & 2);
                x += w;
                if (x > client) break;
                continue;
            }
            if (type == dtButton) {
                QRect br = cellRect;
                DrawCellButton(p, br, (m_buttonDown && m_pressedRow == i && m_currentColPos == c) ? 3 : 1);
                textColour = rgbColor(TranslateColor(0x80000012));
                tr = br;
            } else if (type == dtProgressBar) {
                // In a progress bar column the cell's Flags holds the percentage rather than bits,
                // which is why the font styles below are switched off for it. At width 102 and
                // value 50 the bar runs from x + 2 up to x + 50.
                const int v = cell.Flags;
                if (v >= 1) {
                    const int pw = roundEven((w - 2) / 100.0 * v);
                    p.fillRect(winRect(x + 2, y + 2, x + pw, y + h - 2), rgbColor(TranslateColor(m_progressBarColor)));
                }
                tr = winRect(x + 3, y, x + w - 3, y + h);
            }
        }
        QFont f = m_font;
        if (st && !st->FontName.isEmpty() && st->FontName != f.family()) f.setFamily(st->FontName);
        const bool progress = type == dtProgressBar && !row.GroupHeader;
        f.setBold(!progress && (cell.Flags & 16));
        f.setItalic(!progress && (cell.Flags & 32));
        f.setUnderline(!progress && (cell.Flags & 64));
        const QString cellText = row.text(ci);
        const QString text = col.Format.isEmpty() ? cellText : FormatText(cellText, col.Format);
        // Cells start as single line text; the wrapping branch below replaces all flags, so
        // wrapped text is left aligned whatever the cell's alignment.
        int flags = cell.Alignment | 0x20;
        int image = st ? st->Image : 0;
        int avail = w - 15;
        bool hasBreak = text.contains(QLatin1Char('\r'));
        if (image != 0 || (c == 0 && row.Image != 0)) avail -= m_listImageWidth;
        const bool wraps = m_allowWordWrap && (cell.Flags & 128);
        // When row heights may grow and the text has no break of its own, a trial wrap finds out
        // whether it would need one.
        if (wraps && m_minRowHeight > 0 && !hasBreak)
            hasBreak = EllipsizeText(text, avail, -1).contains(QLatin1Char('\r'));
        if (wraps) {
            const int tw = QFontMetrics(f).horizontalAdvance(text);
            // Wraps only if the row is already taller than the default and the text is too wide,
            // or if there is a break. Otherwise a cell marked for wrapping stays on one line.
            if ((avail < tw + 6 && h > m_defaultRowHeight) || hasBreak) {
                const QRect m = DrawCellText(nullptr, f, text, QRect(0, 0, avail, h), 0x410);
                flags = 0x10;
                // In a wrapped cell the style's image gives way to m_expandRowImage when the text
                // is taller than one line, and to no image otherwise.
                image = m.height() > m_lineHeight ? m_expandRowImage : 0;
                tr.setTop(tr.top() + m_minVerticalOffset);
            }
        }
        const CellExtra *extra = row.extra(ci);
        // A picture stored with the cell takes precedence over an image from the image list.
        const QPixmap *pic = (extra && !extra->Picture.isNull()) ? &extra->Picture : nullptr;
        if (pic) {
            QRect box = CellPartRect(i, c, y, 0);
            double W = box.width(), H = box.height();
            const double r = double(pic->height()) / std::max(pic->width(), 1);
            // Fits the picture into the box without distorting it: a square picture in a 40 by 20
            // box becomes 20 by 20, while a 200 by 50 one becomes 40 by 10.
            if (H / std::max(W, 1.0) > r) H = r * W;
            else W = H / r;
            int left = box.left();
            const int pwPx = pic->width();
            if ((col.ImageAlignment == 2 || col.ImageAlignment == 6 || col.ImageAlignment == 10) && pwPx < w)
                left += w - pwPx - 5;
            else if (col.ImageAlignment == 5 && pwPx < w)
                left += roundEven(std::abs(w - W)) / 2 - 2;
            p.drawPixmap(QRect(left, box.top(), int(W), int(H)), *pic);
        } else if (image != 0 && m_imageList) {
            const QRect ir = CellPartRect(i, c, y, 2);
            const int iw = ir.width();
            int yo = m_minVerticalOffset;
            // Left and right alignments take the image's width off the text area; centred
            // alignment 5 does not, so the text may lie over the image. 4 to 6 centre it
            // vertically and 8 to 10 place it at the bottom.
            switch (col.ImageAlignment) {
            case 0: case 1: tr.setLeft(tr.left() + iw); break;
            case 2: tr.setRight(tr.right() - iw); break;
            case 4: yo = (h - m_listImageHeight) / 2; tr.setLeft(tr.left() + iw); break;
            case 5: yo = (h - m_listImageHeight - m_minVerticalOffset) / 2; break;
            case 6: yo = (h - m_listImageHeight) / 2; tr.setRight(tr.right() - iw); break;
            case 8: case 9: yo = h - m_listImageHeight - m_minVerticalOffset; tr.setLeft(tr.left() + iw); break;
            case 10: yo = h - m_listImageHeight - m_minVerticalOffset; tr.setRight(tr.right() - iw); break;
            default: break;
            }
            if (ir.left() >= 0)
                m_imageList->Draw(p, std::abs(image), ir.left(), y + yo, selected && m_applySelectionToImages ? 2 : 1);
        }
        // Set only now, since the fills, check boxes and images above may have changed the pen.
        p.setPen(textColour);
        DrawCellText(&p, f, text, tr, flags);
        x += w;
        if (x > client) break;
    }
}

// The face goes first, then the line above it, then the text pen, because both drawing calls may
// replace the pen. Columns are walked with the same visibility test as the rows, so each total
// stands under its column; an empty total still takes up its width.
void LynxGrid::drawTotalsLine(QPainter &p, int y, int right, int hpos)
{
    const QRect r = winRect(0, y + 1, right, y + m_defaultRowHeight + 1);
    drawFace(p, r, 1, false, true);
    drawLine(p, 0, y, right, y, TranslateColor(m_foreColorHdr), m_gridLineWidth);
    int x = m_rowNumberWidth;
    p.setPen(rgbColor(TranslateColor(m_foreColorHdr)));
    for (int c = 0; c < Cols(); ++c) {
        const int ci = m_colOrder[c];
        const GridColumn &col = m_cols[ci];
        if (!((c <= m_freezeAtCol || c >= hpos) && col.Visible)) continue;
        const int w = col.WidthPx;
        const QRect tr = winRect(x + 3, y + 3, x + w - 3, y + m_defaultRowHeight);
        const QString t = TotalsText(ci);
        if (!t.isEmpty()) DrawCellText(&p, m_font, t, tr, col.Alignment);
        x += w;
    }
}
