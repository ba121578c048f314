// Geometry of the grid (metrics, row heights, column widths, positions) and
// its scroll model: row and column units on the two bars, with the maximum
// counting the page as the platform's scroll bars do.
#include "ui/grid/LynxGrid.h"

#include "ui/grid/GridImageList.h"
#include "ui/grid/LynxGridDetail.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <cmath>

namespace {
using namespace LynxGridDetail;
const QString kMeasure = QStringLiteral("ABCDWXYZ");
}  // namespace

// ---------------------------------------------------------------------------
// units

double LynxGrid::twipsPerPixelX() const
{
    // 1440 twips make an inch, so 96 dpi gives 15 twips per pixel. The fallback is that same 15,
    // and the result is never zero, so toPixelsX can divide by it.
    const int dpi = logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double LynxGrid::twipsPerPixelY() const
{
    const int dpi = logicalDpiY();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// Brings a length to twips as the common step between units and pixels: 2.54 in unit 7 gives 1440.
// Only unit 4 depends on the direction, 240 twips down against 120 across. Pixels must be handled
// before the call, since 3 would fall to the default and pass through as twips.
static double unitsToTwips(double v, int scaleUnits, bool vertical)
{
    switch (scaleUnits) {
    case 2: return v * 20.0;
    case 4: return v * (vertical ? 240.0 : 120.0);
    case 5: return v * 1440.0;
    case 6: return v * 1440.0 / 25.4;
    case 7: return v * 1440.0 / 2.54;
    default: return v;  // 1 twips (and 3 pixels, handled by the caller)
    }
}

// Goes through twips unless the unit is already pixels: 480 twips at 96 dpi are 480 / 15 = 32
// pixels.
int LynxGrid::toPixelsX(double v) const
{
    if (m_scaleUnits == 3) return roundEven(v);
    return roundEven(unitsToTwips(v, m_scaleUnits, false) / twipsPerPixelX());
}

int LynxGrid::toPixelsY(double v) const
{
    if (m_scaleUnits == 3) return roundEven(v);
    return roundEven(unitsToTwips(v, m_scaleUnits, true) / twipsPerPixelY());
}

// The conversion to twips is a plain factor, so the twips of one unit serve as the divisor for the
// way back. What toPixelsX rounded off is not recovered.
double LynxGrid::fromPixelsX(int px) const
{
    if (m_scaleUnits == 3) return px;
    const double twips = px * twipsPerPixelX();
    return twips / unitsToTwips(1.0, m_scaleUnits, false);
}

// The viewport leaves out the scroll bars, so this size changes whenever a bar is shown or hidden;
// code that shows a bar must measure again afterwards.
QSize LynxGrid::clientSize() const { return viewport()->size(); }

// ---------------------------------------------------------------------------
// metrics

void LynxGrid::CalcMetrics()
{
    m_checkBoxSize = m_defaultRowHeight > 16 ? 16 : m_defaultRowHeight - 4;
    // A gutter of 3 is a bare margin: IsGutterColumn counts a gutter from 4 pixels up. A 16 pixel
    // check box makes it 18.
    m_rowImageLeft = m_gutterWidth = m_rowCheckBoxes ? m_checkBoxSize + 2 : 3;
    if (!m_imageList) {
        m_hasImageList = false;
    } else {
        m_hasImageList = true;
        m_listImageHeight = m_imageList->ImageHeight();
        m_listImageWidth = m_imageList->ImageWidth();
        // One row with an image is enough to widen the gutter for the whole grid, and the break
        // keeps the width from being added again for further rows. Images 16 wide without check
        // boxes give 16 + 3 + 2 = 21.
        for (int s = 0; s <= m_lastRow; ++s) {
            if (m_rows[s].Image != 0) {
                m_gutterWidth = m_listImageWidth + m_gutterWidth + 2;
                break;
            }
        }
    }
    const QFontMetrics fh(m_fontHeader);
    m_lineHeight = fh.height();
    // Must be set before CalcHeaderHeight runs, which adds the caption height to its result.
    m_captionHeight = m_caption.isEmpty() ? 0 : roundEven(1.5 * m_lineHeight);
    m_headerHeight = CalcHeaderHeight(m_fontHeader);
    // The minimum is raised to one line of the heading font, then padded. With a 16 pixel line, no
    // larger minimum and an offset of 1 the default is 16 + 2 + 2 = 20. CalcRowHeight takes the
    // same padding off again to find the height of one text line.
    m_defaultRowHeight = toPixelsY(m_minRowHeight);
    if (m_defaultRowHeight < m_lineHeight) m_defaultRowHeight = m_lineHeight;
    m_defaultRowHeight += 2 * m_minVerticalOffset + 2;
    m_textFlagsExtra = m_displayEllipsis ? 0x40000 : 0;
}

// Includes the caption, so rows start at this height. For a 15 pixel font and two lines without a
// caption, the small form gives 15 * 2 / 3 + 15 = 25 and the normal one 15 * 2 + 15 = 45. Without
// column headers the caption height alone remains.
int LynxGrid::CalcHeaderHeight(const QFont &f) const
{
    if (!m_columnHeaders) return m_captionHeight;
    const int h = QFontMetrics(f).height();
    const int L = m_columnHeaderLines;
    if (m_columnHeaderSmall) return roundEven(double(h) * L / 3.0 + h + m_captionHeight);
    return h * L + h + m_captionHeight;
}

// Measures the row's cells and keeps the tallest. Does nothing without word wrap or for a row out
// of range, so the old height then stands. The scroll bars depend on the sum of the heights and
// are not refreshed here; setRowHeight does that after the call.
void LynxGrid::CalcRowHeight(int vRow)
{
    if (!m_allowWordWrap || vRow < 0 || vRow > m_lastRow) return;
    GridRow &row = rowAt(vRow);
    int M = 0;
    for (int c = 0; c < Cols(); ++c) {
        const GridCell &cell = row.Cells[c];
        QRect r;
        int flags;
        if (cell.Flags & 128) {
            r = QRect(QPoint(0, 2), QPoint(m_cols[c].WidthPx - 5 - 1, 2));
            flags = 0x410;
        } else {
            // QRect built from two points takes both corners as inside, hence the 1 taken off the
            // width here and added to bottom() below.
            r = QRect(QPoint(0, 0), QPoint(m_cols[c].WidthPx - 1, 0));
            flags = 0x400;
        }
        const QRect out = DrawCellText(nullptr, m_font, row.text(c), r, flags);
        M = std::max(M, out.bottom() + 1);
    }
    // Height of one text line, the unit for both limits below. With A = 16 and at most 3 lines, a
    // measured 10 becomes 16, 40 stays 40 and 60 is cut to 48. A line count of 0 or less sets no
    // upper limit.
    const int A = m_defaultRowHeight - 2 * m_minVerticalOffset - 2;
    int H;
    if (M < A) H = A;
    else if (m_maxLineCount > 0 && M > m_maxLineCount * A) H = m_maxLineCount * A;
    else H = M;
    row.Height = H + 2 * m_minVerticalOffset;
}

// Sizes a column to the widest formatted text among its rows, hidden ones included, and the totals
// line if it is shown. Columns of no width stay that way, and progress bars, buttons and an empty
// grid keep the width they have.
void LynxGrid::AutoSizeColumn(int C)
{
    if (C < 0 || C >= Cols()) return;
    const GridColumn &col = m_cols[C];
    if (col.NoWidth) return;
    if (col.DataType == dtBoolean) {
        setColWidth(C, 480);
        return;
    }
    if (col.DataType == dtProgressBar || col.DataType == dtButton || m_lastRow < 0) return;
    int W = 0;
    // The total can be wider than any of the numbers it sums, so caption and total set the
    // starting width.
    if (m_totalsLineShow && col.DataType == dtNumber) {
        const QString caption = m_totalsCols[C].Caption;
        QString num = QString::number(m_colTotals[C], 'g', 15);
        if (!col.Format.isEmpty()) num = FormatText(num, col.Format);
        W = QFontMetrics(m_font).horizontalAdvance(caption + num);
    }
    for (int s = 0; s <= m_lastRow; ++s) {
        const GridCell &cell = m_rows[s].Cells[C];
        // The font is built anew for each cell, because bold, italic and the style's font family
        // change the width of the same text.
        QFont f = m_font;
        f.setBold(cell.Flags & 16);
        f.setItalic(cell.Flags & 32);
        f.setUnderline(cell.Flags & 64);
        if (const CellStyle *st = styleOf(cell)) f.setFamily(st->FontName);
        const QString text = m_rows[s].text(C);
        const QString t = col.Format.isEmpty() ? text : FormatText(text, col.Format);
        int w = QFontMetrics(f).horizontalAdvance(t);
        // The first column carries the row's image; in the others the image comes from the cell's
        // style.
        if (C == 0 && m_rows[s].Image != 0) w += m_listImageWidth;
        else if (C != 0) {
            const CellStyle *st = styleOf(cell);
            if (st && st->Image != 0) w += m_listImageWidth;
        }
        W = std::max(W, w);
    }
    // With widths in twips the extra T acts as a margin: a 100 pixel text at 15 twips per pixel
    // gives (100 + 15) * 15 = 1725 twips, or 115 pixels.
    const double T = twipsPerPixelX();
    setColWidth(C, float((W + T) * T));
    // Read after setColWidth, which works out WidthPx. keepHeadingsWhole uses it as a floor, so
    // that a column sized to its texts is not cut below them for another's heading.
    m_cols[C].ContentPx = m_cols[C].WidthPx;
}

// In ScaleUnits, not pixels; ColumnWidthPx gives the pixel width.
float LynxGrid::ColWidth(int vCol) const
{
    checkCol(vCol);
    return m_cols[vCol].Width;
}

// Ignores a column out of range. A width of 1 or less takes the column out of view with 0 pixels,
// and later fits leave it out. The grid is redrawn, but the scroll bars are left to the caller, as
// ColWidthAutoSize shows.
void LynxGrid::setColWidth(int vCol, float vNewValue)
{
    if (vCol < 0 || vCol >= Cols()) return;
    // 1 is the width AddColumn gives a column added with none.
    m_cols[vCol].NoWidth = vNewValue <= 1;
    m_cols[vCol].Width = vNewValue;
    m_cols[vCol].WidthPx = m_cols[vCol].NoWidth ? 0 : toPixelsX(vNewValue);
    DrawGrid(m_paintEnabled);
}

void LynxGrid::ColWidthAutoSize(int vCol)
{
    // -1 stands for all columns; the bars are then updated once, after the last width is known.
    if (vCol == -1) {
        for (int c = 0; c < Cols(); ++c) AutoSizeColumn(c);
    } else {
        AutoSizeColumn(vCol);
    }
    UpdateScrollBars();
}

void LynxGrid::ColForceFit()
{
    // A fit may show or hide a scroll bar, which resizes the visible area:
    // such a resize asks for one more pass instead of fitting again inside
    // this one, and the passes stop once the area holds still.
    if (m_inForceFit) {
        m_fitPending = true;
        return;
    }
    // Sizes taken while hidden may not be final, so resizeEvent fits once more when the grid is
    // visible. That call comes through here and clears the flag.
    m_fitWhenPlaced = !isVisible();
    m_inForceFit = true;
    // The limit ends the case where a bar appears in one pass and goes in the next, which would
    // ask for a new pass forever.
    for (int pass = 0; pass < 3; ++pass) {
        m_fitPending = false;
        fitColumnsOnce();
        if (!m_fitPending) break;
    }
    // Dropped even if the last pass asked for another, or fitIfPending would start the whole fit
    // again.
    m_fitPending = false;
    m_inForceFit = false;
}

void LynxGrid::fitColumnsOnce()
{
    EnableRedraw(false);
    double S = 0;
    // A column of no width takes no part: scaled with the others, the width
    // it keeps could round up to a pixel, and a pixel-wide column would then
    // be widened to its heading.
    auto shares = [this](int c) { return m_cols[c].Visible && !m_cols[c].NoWidth; };
    for (int c = 0; c < Cols(); ++c)
        if (shares(c)) S = roundEven(S + m_cols[c].Width);
    // Has to precede VisibleWidth and room, which both take the row number width off the space to
    // share out.
    if (m_showRowNumbers && m_rowNumberWidth == 0) m_rowNumberWidth = 19;
    // Zero means that no column takes part, and the ratio below would divide by it.
    if (S != 0) {
        const double V = VisibleWidth();
        const double r = V / S;
        // The pixel widths are cut at the running edges, so that together
        // they fill the visible width exactly and never call for a sideways
        // scroll bar through rounding.
        const int room = std::max(0, clientSize().width() - 1 - m_rowNumberWidth);
        double edge = 0;
        int placed = 0;
        // Three equal columns in a room of 100 pixels have running edges at 33.3, 66.7 and 100,
        // cut at 33, 67 and 100: widths of 33, 34 and 33 with nothing left over.
        for (int c = 0; c < Cols(); ++c) {
            if (m_cols[c].NoWidth) {
                m_cols[c].WidthPx = 0;
                continue;
            }
            const float w = float(m_cols[c].Width * r);
            m_cols[c].Width = w;
            // A hidden column is scaled too, so it keeps its proportion for when it is shown, but
            // it does not move the running edge.
            if (!m_cols[c].Visible) {
                m_cols[c].WidthPx = toPixelsX(w);
                continue;
            }
            edge += w;
            // The edge can neither fall behind the one before nor pass the room. placed starts at
            // 0 and is itself a clamped value, so the lower bound never exceeds the upper.
            const int right = std::clamp(toPixelsX(edge), placed, room);
            m_cols[c].WidthPx = right - placed;
            placed = right;
        }
        // Runs last because it only moves pixels between columns and counts on the widths already
        // lying within the room.
        keepHeadingsWhole(room);
    }
    m_repaintPending = true;
    EnableRedraw(true);
    if (m_redraw) Refresh();
}

// Pixels a column needs to show its heading uncut; 0 for a blank caption or a column out of range,
// which then claims nothing in keepHeadingsWhole.
int LynxGrid::HeadingNeedPx(int colIndex) const
{
    if (colIndex < 0 || colIndex >= Cols())
        return 0;
    const QString caption = m_cols[colIndex].Caption;
    if (caption.trimmed().isEmpty())
        return 0;
    // The heading's text stands 5 pixels in from the left edge and 6 from
    // the right one, 13 where the sort arrow is drawn.
    const int margins = (colIndex == m_sortCol1 || colIndex == m_sortCol2) ? 18 : 11;
    const QFontMetrics fm(m_fontHeader);
    // A caption 60 pixels wide needs 71, or 78 in a sorted column.
    if (m_columnHeaderLines < 2)
        return fm.horizontalAdvance(caption) + margins;
    // Headings of several lines wrap at spaces: the longest word must fit,
    // and the words must go into the lines the header has.
    int longest = 0;
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &w : words)
        longest = std::max(longest, fm.horizontalAdvance(w));
    int width = longest;
    // Tries widths pixel by pixel from the longest word up. Words of 40, 30 and 20 with a space of
    // 4, in two lines: at 40 they take three lines, at 54 the last two share one, so the result is
    // 54 plus margins. The search ends at the latest when all words fit on one line.
    for (;; ++width) {
        int lines = 1, used = 0;
        for (const QString &w : words) {
            const int a = fm.horizontalAdvance(w);
            const int next = used == 0 ? a : used + fm.horizontalAdvance(QLatin1Char(' ')) + a;
            // A word that opens a line is placed whatever its width, so no empty line is ever
            // counted.
            if (next > width && used > 0) {
                ++lines;
                used = a;
            } else {
                used = next;
            }
        }
        if (lines <= m_columnHeaderLines)
            break;
    }
    return width + margins;
}

// A heading cut short cannot be read. Where the room allows every heading
// whole, a column narrower than its heading takes what it lacks from the
// columns wider than theirs and than the texts they were sized to, in
// proportion to what they have to spare; the columns still fill the room
// exactly.
void LynxGrid::keepHeadingsWhole(int room)
{
    if (!m_columnHeaders)
        return;
    // The three lists run in parallel: entry k of need and floor belongs to column shown[k].
    // Hidden columns and those of 0 pixels are left out.
    QList<int> shown;
    QList<int> need;
    QList<int> floor;  // what a column keeps when it gives: its heading, and texts it was sized to
    int used = 0, needed = 0;
    for (int c = 0; c < Cols(); ++c) {
        if (!m_cols[c].Visible || m_cols[c].WidthPx <= 0)
            continue;
        shown << c;
        need << std::min(HeadingNeedPx(c), room);
        floor << std::max(need.last(), m_cols[c].ContentPx);
        used += m_cols[c].WidthPx;
        needed += need.last();
    }
    // Even with perfect sharing the headings would not all fit, or the columns already overrun the
    // room; the widths then stay as fitted.
    if (needed > used || used > room)
        return;
    int lacking = 0, spare = 0;
    for (int k = 0; k < shown.size(); ++k) {
        const int w = m_cols[shown[k]].WidthPx;
        lacking += std::max(0, need[k] - w);
        spare += std::max(0, w - floor[k]);
    }
    // All or nothing: with too little to spare above the floors, no column is changed.
    if (lacking == 0 || spare < lacking)
        return;
    int given = 0;
    // Widths 40, 100 and 60 with needs, and floors, of 60, 50 and 40: 20 are lacking and 50 + 20 =
    // 70 to spare. The second gives 50 * 20 / 70 = 14, the third 20 * 20 / 70 = 5, and the loop
    // below takes the last pixel from the second, leaving 60, 85 and 55. The sum is still 200.
    for (int k = 0; k < shown.size(); ++k) {
        GridColumn &col = m_cols[shown[k]];
        if (col.WidthPx < need[k]) {
            col.WidthPx = need[k];
        } else if (col.WidthPx > floor[k]) {
            // The product is formed in 64 bits so that it cannot overflow; dividing downwards
            // means a column never gives more than it has to spare.
            const int give = int(qint64(col.WidthPx - floor[k]) * lacking / spare);
            col.WidthPx -= give;
            given += give;
        }
    }
    // What rounding left over comes from the columns with the most to spare.
    while (given < lacking) {
        int most = -1;
        for (int k = 0; k < shown.size(); ++k)
            if (most < 0 || m_cols[shown[k]].WidthPx - floor[k] > m_cols[shown[most]].WidthPx - floor[most])
                most = k;
        --m_cols[shown[most]].WidthPx;
        ++given;
    }
    // Width has to follow the pixels moved here, as the next fit scales from Width and not from
    // WidthPx.
    for (int k = 0; k < shown.size(); ++k)
        m_cols[shown[k]].Width = float(fromPixelsX(m_cols[shown[k]].WidthPx));
}

// Without a visible area yet there is nothing to fit to; resizeEvent then does the first fit,
// since it tests the same flag.
void LynxGrid::setKeepColumnsFitted(bool on)
{
    m_keepFitted = on;
    if (on && viewport()->width() > 0) ColForceFit();
}

// A resize met while the scroll bars were being placed is fitted once they
// stand.
void LynxGrid::fitIfPending()
{
    // While bars are being placed or a fit is running the request stays pending: the outer
    // UpdateScrollBars calls here again, and ColForceFit looks at the flag after each pass.
    if (m_fitPending && m_keepFitted && !m_inForceFit && !m_inUpdateBars) ColForceFit();
}

// In pixels, whatever ScaleUnits says; 0 for a row that FixRef turns down.
float LynxGrid::RowHeight(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return 0;
    return float(rowAt(vRow).Height);
}

// Takes pixels. -1 asks for the height the texts need, which changes nothing while word wrap is
// off. The bars are updated before drawing because the heights decide whether they are needed.
void LynxGrid::setRowHeight(int vRow, float vNewValue)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    if (vNewValue != -1) {
        rowAt(vRow).Height = roundEven(vNewValue);
    } else {
        CalcRowHeight(vRow);
    }
    UpdateScrollBars();
    DrawGrid(m_paintEnabled);
}

// Width left for columns, in twips: 601 pixels without row numbers at 96 dpi give 600 * 15 = 9000.
// While painting is off the bars may be out of date, so they are settled before measuring.
int LynxGrid::VisibleWidth()
{
    if (!m_paintEnabled) UpdateScrollBars();
    const double T = twipsPerPixelX();
    return roundEven((clientSize().width() - 1 - m_rowNumberWidth) * T);
}

// In twips, with the header's height still included.
int LynxGrid::VisibleHeight()
{
    if (!m_paintEnabled) UpdateScrollBars();
    return roundEven(clientSize().height() * twipsPerPixelY());
}

int LynxGrid::PageRowCount() const
{
    if (m_defaultRowHeight <= 0) return 0;
    const int b = m_borderStyle == 1 ? 4 : 0;
    // Counts in default rows and rounds, so a row cut off at the bottom may be included: 375
    // pixels at 20 each are 18.75, counted as 19. Rows with heights of their own can make the real
    // number differ.
    return roundEven(double(clientSize().height() - m_headerHeight - b) / m_defaultRowHeight);
}

// Top edge of row R when row S is the first one shown; S = -1 takes the current scroll position. A
// row above S gives -1, and hidden rows add nothing. With a header of 30 and rows of 20, row 8
// under S = 5 stands at 30 + 60 = 90.
int LynxGrid::RowTop(int R, int S) const
{
    if (S == -1) S = GetScrollValue(1);
    if (R < S) return -1;
    int y = m_headerHeight;
    for (int r = std::max(S, 0); r < R && r <= m_lastRow; ++r)
        if (rowAt(r).Visible) y += rowAt(r).Height;
    return y;
}

bool LynxGrid::IsGutterColumn(int N) const { return m_gutterWidth >= 4 && N == 0; }

// P is a display position, which m_colOrder turns into a column index. For a column scrolled out
// to the left, or none at all, left is one pixel short of the column area, right is not touched
// and rightWritten stays false. Callers must test that before using right.
void LynxGrid::ColumnLeft(int P, int &left, int &right, bool &rightWritten) const
{
    rightWritten = false;
    if (P < 0 || P >= Cols()) {
        left = m_rowNumberWidth - 1;
        return;
    }
    const int s = GetScrollValue(0);
    const int F = m_freezeAtCol;
    int x = m_rowNumberWidth;
    if (F < 0) {
        if (P < s && s > 0) {
            left = m_rowNumberWidth - 1;
            return;
        }
        for (int q = s; q < P; ++q)
            if (m_cols[m_colOrder[q]].Visible) x += m_cols[m_colOrder[q]].WidthPx;
    } else {
        if (P < s && P > F && s > 0) {
            left = m_rowNumberWidth - 1;
            return;
        }
        for (int q = 0; q < P; ++q) {
            // Frozen columns 0 to F stay in place, and the rest go on from the scroll position.
            // With F = 1 and s = 4, column 5 stands after 0, 1 and 4.
            if (q > F && q < s) continue;
            if (m_cols[m_colOrder[q]].Visible) x += m_cols[m_colOrder[q]].WidthPx;
        }
    }
    const int w = m_cols[m_colOrder[P]].WidthPx;
    // In the first column the content starts behind the gutter, while the right edge is still
    // measured from the column's own start.
    if (IsGutterColumn(P)) {
        left = m_gutterWidth + m_rowNumberWidth;
        right = m_rowNumberWidth + w;
    } else {
        left = x;
        right = x + w;
    }
    rightWritten = true;
}

// Takes a column index, not a display position as ColumnLeft does, and returns the stored edge
// without working it out.
int LynxGrid::ColumnLeftPx(int colIndex) const
{
    if (colIndex < 0 || colIndex >= Cols()) return 0;
    return m_cols[colIndex].Left;
}

int LynxGrid::ColumnWidthPx(int colIndex) const
{
    if (colIndex < 0 || colIndex >= Cols()) return 0;
    return m_cols[colIndex].WidthPx;
}

// ---------------------------------------------------------------------------
// layout properties

void LynxGrid::setColumnHeaders(bool v)
{
    m_columnHeaders = v;
    notify("ShowColumnHeaders");
    CalcMetrics();
    RequestRedraw();
}

// Anything below 1 falls back to one line, and then no change is notified.
void LynxGrid::setColumnHeaderLines(int v)
{
    if (v <= 0) {
        m_columnHeaderLines = 1;
    } else {
        m_columnHeaderLines = v;
        notify("ColumnHeaderLines");
    }
    CalcMetrics();
    RequestRedraw();
}

void LynxGrid::setMinRowHeight(int v)
{
    m_minRowHeight = v;
    m_defaultRowHeight = 0;
    notify("MinRowHeight");
    CalcMetrics();
    RequestRedraw();
}

void LynxGrid::setMinVerticalOffset(int v)
{
    m_minVerticalOffset = v;
    m_defaultRowHeight = 0;
    notify("MinVerticalOffset");
    CalcMetrics();
    RequestRedraw();
}

// Row heights already worked out are not touched here; the limit applies when CalcRowHeight next
// runs for a row.
void LynxGrid::setMaxLineCount(int v)
{
    m_maxLineCount = v;
    notify("MaxLineCount");
    RequestRedraw();
}

// Nothing is converted: stored widths keep their numbers and are read in the new unit from now on,
// while WidthPx stays until a width is next set or fitted.
void LynxGrid::setScaleUnits(int v)
{
    m_scaleUnits = v;
    notify("ScaleUnits");
}

void LynxGrid::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Fitting in the middle of placing bars would measure a size that is still changing, so the
    // resize is only noted and picked up by fitIfPending or the next pass.
    if ((m_keepFitted || (m_fitWhenPlaced && isVisible())) && viewport()->width() > 0) {
        if (m_inUpdateBars || m_inForceFit) m_fitPending = true;
        else ColForceFit();
    }
    // A resize caused by showing or hiding a bar ends here; going on would move the scroll
    // position while UpdateScrollBars is working it out.
    if (m_inUpdateBars || !m_scrollAttached) return;
    // Brings the current row to the top, or the first row if there is none, as far as
    // SetScrollValue's limits allow.
    if (m_row != -1) SetScrollValue(1, m_row);
    else if (m_lastRow >= 0) SetScrollValue(1, 0);
    Refresh();
    if (m_editPending) PositionEditor();
}

// ---------------------------------------------------------------------------
// the scroll model

int LynxGrid::maxScrollPos(int bar) const
{
    // The stored maximum includes the page, so it is taken off again: SetScrollMax with 9 and a
    // page of 10 stores 19, and the last position is 19 - 10 + 1 = 10. Never below the minimum,
    // which std::clamp needs of its bounds.
    const int page = m_sbPage[bar];
    const int m = page >= 1 ? m_sbMax[bar] - page + 1 : m_sbMax[bar];
    return std::max(m, m_sbMin[bar]);
}

void LynxGrid::syncScrollBar(int bar)
{
    QScrollBar *sb = bar == 0 ? horizontalScrollBar() : verticalScrollBar();
    // Marks value changes as coming from the model and not from the user. The old state is put
    // back, so nested calls do not clear it early.
    const bool old = m_syncingBars;
    m_syncingBars = true;
    // The range goes first, because QScrollBar holds a new value to the range it has at that
    // moment.
    sb->setRange(m_sbMin[bar], maxScrollPos(bar));
    sb->setPageStep(std::max(m_sbPage[bar], 1));
    sb->setSingleStep(1);
    sb->setValue(m_sbPos[bar]);
    m_syncingBars = old;
}

// The vertical value serves as the index of the top row, so it is held to the last row; an empty
// grid gives -1.
int LynxGrid::GetScrollValue(int bar) const
{
    const int v = m_sbPos[bar];
    if (bar == 1 && v > m_lastRow) return m_lastRow;
    return v;
}

int LynxGrid::GetScrollMin(int bar) const { return m_sbMin[bar]; }
// Counts the page, so it can lie beyond the last position that can be reached; SetScrollValue cuts
// it down when it is passed on.
int LynxGrid::GetScrollMax(int bar) const { return m_sbMax[bar]; }
bool LynxGrid::ScrollBarShown(int bar) const { return m_sbShown[bar]; }

// A hidden bar does not move, so a position must be reset before its bar is hidden. Sideways,
// positions of frozen columns are refused: with columns 0 and 1 frozen, 2 is the lowest accepted.
void LynxGrid::SetScrollValue(int bar, int value)
{
    if (!m_scrollAttached || !ScrollBarShown(bar)) return;
    if (bar == 0 && value <= m_freezeAtCol) return;
    if (value == GetScrollValue(bar)) return;
    m_sbPos[bar] = std::clamp(value, m_sbMin[bar], maxScrollPos(bar));
    syncScrollBar(bar);
}

// value is the maximum without the page, which is added here. A position beyond the new end is
// pulled back.
void LynxGrid::SetScrollMax(int bar, int value)
{
    if (!m_scrollAttached) return;
    m_sbMax[bar] = value + m_sbPage[bar];
    m_sbPos[bar] = std::clamp(m_sbPos[bar], m_sbMin[bar], maxScrollPos(bar));
    syncScrollBar(bar);
}

void LynxGrid::SetScrollMin(int bar, int value)
{
    if (!m_scrollAttached) return;
    m_sbMin[bar] = value;
    m_sbMax[bar] = m_sbMax[bar] + m_sbPage[bar];
    m_sbPos[bar] = std::clamp(m_sbPos[bar], m_sbMin[bar], maxScrollPos(bar));
    syncScrollBar(bar);
}

void LynxGrid::ShowScrollBarOf(int bar, bool show)
{
    m_sbShown[bar] = show;
    const bool old = m_inUpdateBars;
    // Changing the policy can resize the viewport at once and so call resizeEvent, which must see
    // this flag to leave the scroll position alone.
    m_inUpdateBars = true;
    if (bar == 0) setHorizontalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    else setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_inUpdateBars = old;
    // resizeEvent returned before its Refresh, so the canvas is matched to the new size here.
    if (m_canvas.size() != viewport()->size()) ensureCanvas();
    fitIfPending();
}

int LynxGrid::SBLargeChange(int eBar) const { return m_sbPage[eBar == 0 ? 0 : 1]; }

void LynxGrid::setSBLargeChange(int eBar, int iLargeChange)
{
    const int bar = eBar == 0 ? 0 : 1;
    // The maximum without the page stays the same: a stored 19 with page 10 becomes 14 with page
    // 5, and the last position is 10 both times.
    const int keep = m_sbMax[bar] - m_sbPage[bar];
    m_sbPage[bar] = iLargeChange;
    m_sbMax[bar] = keep + iLargeChange;
    m_sbPos[bar] = std::clamp(m_sbPos[bar], m_sbMin[bar], maxScrollPos(bar));
    notify("SBLargeChange");
    syncScrollBar(bar);
}

// Works out both ranges from the pixel widths and row heights, then shows or hides the bars.
// Without rows both are hidden straight away.
void LynxGrid::UpdateScrollBars()
{
    if (m_lastRow == -1) {
        ShowScrollBarOf(0, false);
        ShowScrollBarOf(1, false);
        return;
    }
    if (!m_scrollAttached) return;
    const bool old = m_inUpdateBars;
    m_inUpdateBars = true;
    const QSize client = clientSize();
    int W = 0;
    for (const GridColumn &c : m_cols)
        if (c.Visible) W += c.WidthPx;
    const int lastCol = Cols() - 1;
    bool hNeeded;
    if (client.width() < W) {
        SetScrollMax(0, lastCol - 1);
        hNeeded = true;
    } else {
        SetScrollMax(0, lastCol);
        // Even when all columns fit, the bar stays while the grid is scrolled sideways, or there
        // would be no way back to the first columns.
        hNeeded = GetScrollValue(0) > GetScrollMin(0);
    }
    // One text line is added to header and rows, so the vertical bar appears slightly before the
    // rows fill the height.
    int Htot = roundEven(double(QFontMetrics(m_font).height()) + m_headerHeight);
    for (int p = 0; p <= m_lastRow; ++p)
        if (rowAt(p).Visible) Htot += rowAt(p).Height;
    bool vNeeded;
    if (client.height() >= Htot) {
        SetScrollMax(1, m_lastRow);
        // Has to come before the bar is hidden below, as SetScrollValue ignores hidden bars.
        SetScrollValue(1, 0);
        vNeeded = false;
    } else {
        int y = m_headerHeight, n = 0;
        // Counts from the bottom how many rows fit under the header. Hidden rows add no height but
        // are counted, as scroll positions count them too. With 100 rows of 20, a header of 30 and
        // 430 pixels, n is 20 and the maximum 99 - 20 = 79; with a page set, maxScrollPos makes
        // that 80, showing rows 80 to 99. A totals line adds two more positions.
        for (int p = m_lastRow; p >= 0; --p) {
            if (rowAt(p).Visible) y += rowAt(p).Height;
            if (client.height() >= y) ++n;
            else break;
        }
        SetScrollMax(1, m_totalsLineShow ? m_lastRow - n + 2 : m_lastRow - n);
        vNeeded = true;
    }
    // Mode 0 allows the horizontal bar, 1 the vertical and 2 both.
    ShowScrollBarOf(0, hNeeded && (m_scrollBars == 0 || m_scrollBars == 2));
    ShowScrollBarOf(1, vNeeded && (m_scrollBars == 1 || m_scrollBars == 2));
    // The flag is restored first, since fitIfPending does nothing while it is set; in a nested
    // call the fit waits for the outer one.
    m_inUpdateBars = old;
    fitIfPending();
}

// Takes effect at the next UpdateScrollBars.
void LynxGrid::setScrollBars(int v)
{
    m_scrollBars = v;
    notify("ScrollBars");
}

void LynxGrid::setScrollBarStyle(int v)
{
    m_scrollBarStyle = v;
    notify("ScrollBarStyle");
    ShowScrollBarOf(0, false);
    ShowScrollBarOf(1, false);
    // Flat and standard bars are the same bars here.
    ShowScrollBarOf(0, m_scrollBars != 1);
    ShowScrollBarOf(1, m_scrollBars != 0);
}

void LynxGrid::setScrollTrack(bool v)
{
    m_scrollTrack = v;
    notify("ScrollTrack");
}

void LynxGrid::setFreezeAtCol(int v)
{
    m_freezeAtCol = v;
    notify("FreezeAtCol");
    // The scrolled part starts right after the frozen columns: freezing at 1 moves a position of 0
    // to 2.
    if (GetScrollValue(0) < m_freezeAtCol + 1) SetScrollValue(0, m_freezeAtCol + 1);
}

// ---------------------------------------------------------------------------
// moving the current cell

bool LynxGrid::SetCurrentCell(int row, int col, bool bScroll, bool bSet)
{
    // False means nothing was done: the row is locked or the cell is already current. col is a
    // display position.
    if (RowLocked(row)) return false;
    if (col == m_currentColPos && row == m_row) return false;
    if (col != -1) {
        // A column that cannot be entered is replaced by the current one and noted in
        // m_colMoveBlocked, so the row part of the move still goes through. The row is treated the
        // same way below.
        if (col < 0 || col >= Cols() || !m_cols[m_colOrder[col]].Visible || m_cols[m_colOrder[col]].Locked) {
            col = m_currentColPos;
            m_colMoveBlocked = true;
        }
    }
    if (row != -1) {
        if (row < 0 || row > m_lastRow || !rowAt(row).Visible) {
            row = m_row;
            m_rowMoveBlocked = true;
        }
    }
    // Without bSet the call only scrolls towards the cell and the current one stays.
    if (bSet) {
        m_currentColPos = col;
        m_row = row;
        emit RowColChanged();
    }
    if (bScroll) {
        if (col >= 0) {
            int left = 0, right = 0;
            bool rw = false;
            ColumnLeft(col, left, right, rw);
            const int s = GetScrollValue(0);
            const int cw = clientSize().width();
            if (left >= m_rowNumberWidth) {
                // The count bounds the loop, because SetScrollValue may refuse to move, as with a
                // hidden bar, and the test would then never change.
                const int times = GetScrollMax(0) - s + 1;
                for (int k = 0; k < times; ++k) {
                    if (!(cw <= left + m_cols[m_colOrder[col]].WidthPx)) break;
                    SetScrollValue(0, GetScrollValue(0) + 1);
                    ColumnLeft(col, left, right, rw);
                }
            } else {
                const int times = s - GetScrollMin(0) + 1;
                for (int k = 0; k < times; ++k) {
                    // ColumnLeft gives a difference of -1 while the column is scrolled out and 0
                    // once it is the first one, so the loop goes one further. Without frozen
                    // columns, moving to column 3 from position 5 ends at 2, with the column
                    // before it in view.
                    if (!(left - m_rowNumberWidth < 1)) break;
                    SetScrollValue(0, GetScrollValue(0) - 1);
                    ColumnLeft(col, left, right, rw);
                }
            }
            // Back at the start, a bar that was kept only for the way back can go.
            if (GetScrollValue(0) == GetScrollMin(0)) UpdateScrollBars();
        }
        // The rows move by one position per call, whatever the distance.
        const int v = GetScrollValue(1);
        if (row < v) SetScrollValue(1, v - 1);
        else if (row > v + PageRowCount() - 1) SetScrollValue(1, v + 1);
        emit Scroll();
    }
    return true;
}

// Looks from the current row downwards in strides of step, which must be positive: from row 4 with
// step 3 it tries 7, 10 and so on. Hidden rows are passed over, and rows flagged 512 too unless
// flags has that bit (0x200). If none is found the last row is returned untested.
int LynxGrid::NextSelectableRow(int step, int flags) const
{
    int c = m_row < m_lastRow ? m_row + step : m_row;
    while (c <= m_lastRow) {
        if (c >= 0 && rowAt(c).Visible && ((flags & 0x200) || !(rowAt(c).Flags & 512))) return c;
        c += step;
    }
    return m_lastRow;
}

// The upward counterpart. The first try is held at row 0, so row 2 with step 3 tries 0; if none is
// found, 0 is returned untested.
int LynxGrid::PrevSelectableRow(int step, int flags) const
{
    int c = m_row > 0 ? std::max(m_row - step, 0) : m_row;
    while (c >= 0) {
        if (c <= m_lastRow && rowAt(c).Visible && ((flags & 0x200) || !(rowAt(c).Flags & 512))) return c;
        c -= step;
    }
    return 0;
}

// Steps back through display positions and wraps from the first to the last, so position 0 of 5
// columns starts at 4. After a full round without a visible, unlocked column the starting position
// is returned as it is. The result is also kept in m_rememberedCol.
int LynxGrid::PrevEditableColumn(bool fromEnd)
{
    const int last = Cols() - 1;
    if (last < 0) return 0;
    int start = fromEnd ? last : (m_currentColPos < 1 ? last : m_currentColPos - 1);
    auto ok = [&](int p) { return m_cols[m_colOrder[p]].Visible && !m_cols[m_colOrder[p]].Locked; };
    int result = start;
    if (!ok(start)) {
        int p = start;
        while (true) {
            p = p - 1 < 0 ? last : p - 1;
            if (p == start) {
                result = start;
                break;
            }
            if (ok(p)) {
                result = p;
                break;
            }
        }
    }
    m_rememberedCol = result;
    return result;
}

// Same search forwards, wrapping from the last column to the first. Callers that must not wrap
// have to compare the result with where they began.
int LynxGrid::NextEditableColumn(bool fromStart)
{
    const int last = Cols() - 1;
    if (last < 0) return 0;
    const int start = (fromStart || m_currentColPos >= last) ? 0 : m_currentColPos + 1;
    auto ok = [&](int p) { return m_cols[m_colOrder[p]].Visible && !m_cols[m_colOrder[p]].Locked; };
    int result = start;
    if (!ok(start)) {
        int p = start;
        while (true) {
            p = p + 1 > last ? 0 : p + 1;
            if (p == start) {
                result = start;
                break;
            }
            if (ok(p)) {
                result = p;
                break;
            }
        }
    }
    m_rememberedCol = result;
    return result;
}

// The drag auto-scroll runs as a 25 ms timer; a press, a release or a move
// back over the rows sets the direction to 0, which ends it.
void LynxGrid::StartDragAutoScroll(int direction)
{
    // Repeated calls in the same direction must not add steps of their own, or the speed would
    // depend on how often they come.
    if (m_dragScrollDirection == direction && m_dragTimer->isActive()) return;
    m_dragScrollDirection = direction;
    DragAutoScrollStep();
    // The step emits signals whose handlers may change the direction, so it is tested again before
    // the timer starts.
    if (m_dragScrollDirection == direction) m_dragTimer->start();
}

void LynxGrid::DragAutoScrollStep()
{
    const int direction = m_dragScrollDirection;
    if (direction == 0 || m_lastRow < 0) {
        m_dragTimer->stop();
        return;
    }
    const int v = GetScrollValue(1);
    if (direction == 1) {
        if (GetScrollMin(1) >= v) {
            m_dragTimer->stop();
            return;
        }
        // PrevSelectableRow searches from m_row, so the top row is put there first. With multiple
        // selection m_row stays on the old top row; otherwise it moves to the new one.
        m_row = v;
        SetScrollValue(1, PrevSelectableRow(1, 0));
        const int f = GetScrollValue(1);
        if (m_multiSelect) {
            rowAt(f).Flags |= 4;
            m_row = v;
        } else {
            m_row = f;
            int a = -1, b = -1;
            SelectRowRange(false, a, b);
            rowAt(f).Flags |= 4;
        }
    } else {
        if (v >= GetScrollMax(1)) {
            m_dragTimer->stop();
            return;
        }
        const int p = PageRowCount();
        m_row = v;
        SetScrollValue(1, NextSelectableRow(1, 0));
        const int f = GetScrollValue(1);
        if (m_multiSelect) {
            // Marks the whole page from the new top down, cut at the last row so that rowAt is not
            // asked for a row beyond it.
            for (int r = f; r <= std::min(f + p, m_lastRow); ++r) rowAt(r).Flags |= 4;
            m_row = v;
        } else {
            // The bottom row of the page becomes current: top row 10 with 18 rows to a page gives
            // 27, or the last row if that comes first.
            m_row = std::min(f + p - 1, m_lastRow);
            int a = -1, b = -1;
            SelectRowRange(false, a, b);
            if (m_row >= 0) rowAt(m_row).Flags |= 4;
        }
    }
    emit RowColChanged();
    emit SelectionChanged();
    emit Scroll();
    DrawGrid(m_paintEnabled);
}

void LynxGrid::HandleScrollRequest(int bar, int request, bool wheel)
{
    m_lastKeyCode = 0;
    // Kept to tell at the end whether anything moved; if not, there is no Scroll signal and no
    // repaint.
    const int h0 = GetScrollValue(0), v0 = GetScrollValue(1);
    hideToolTip();
    bool repaintAfter = true;
    const int s = GetScrollValue(bar);
    switch (request) {
    case 0:
    case 1:
        if (!ScrollBarShown(bar)) break;
        if (bar == 1) {
            // The row search starts from m_row, so the top row is lent to it and the current row
            // put back at once.
            const int saved = m_row;
            m_row = s;
            // -1 has all bits set, so rows flagged 512 count as scroll stops. The wheel moves in
            // strides of three.
            int t = request == 0 ? PrevSelectableRow(wheel ? 3 : 1, -1) : NextSelectableRow(wheel ? 3 : 1, -1);
            m_row = saved;
            if (request == 0) {
                if (t > s) t = 0;
                SetScrollValue(1, std::max(t, GetScrollMin(1)));
            } else {
                if (t < s) t = GetScrollMax(1);
                SetScrollValue(1, std::min(t, GetScrollMax(1)));
            }
        } else {
            const int saved = m_currentColPos;
            m_currentColPos = s;
            int t = request == 0 ? PrevEditableColumn(false) : NextEditableColumn(false);
            m_currentColPos = saved;
            if (request == 0) {
                // PrevEditableColumn wraps round: from position 0 it starts at the last column,
                // and a result above s shows this and is turned into 0. The other direction goes
                // to the maximum likewise.
                if (t > s) t = 0;
                SetScrollValue(0, std::max(t, GetScrollMin(0)));
            } else {
                if (t < s) t = GetScrollMax(0);
                SetScrollValue(0, std::min(t, GetScrollMax(0)));
            }
        }
        break;
    case 2: SetScrollValue(bar, s - SBLargeChange(bar)); break;
    case 3: SetScrollValue(bar, s + SBLargeChange(bar)); break;
    case 5:
        // The position follows the drag either way; with tracking off the painting waits for
        // request 8.
        SetScrollValue(bar, m_sbTrack[bar]);
        repaintAfter = m_scrollTrack;
        break;
    case 6: SetScrollValue(bar, GetScrollMin(bar)); break;
    case 7: SetScrollValue(bar, GetScrollMax(bar)); break;
    case 8:
        // Nothing moves in this request, so the return below would skip the painting put off
        // during the drag; it is done here instead.
        if (!m_scrollTrack) {
            DrawGrid(m_paintEnabled);
            repaintAfter = false;
        }
        break;
    default: break;
    }
    if (GetScrollValue(0) == h0 && GetScrollValue(1) == v0) return;
    UpdateCell(false);
    if (repaintAfter) DrawGrid(m_paintEnabled, false);
    emit Scroll();
}
