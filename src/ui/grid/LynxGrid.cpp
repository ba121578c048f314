// The grid's tables and the members that read and change them: columns,
// rows, cells, their flags and shared styles, and the painting switches.
#include "ui/grid/LynxGrid.h"

#include "ui/grid/GridImageList.h"
#include "ui/grid/LynxGridDetail.h"

#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {
using namespace LynxGridDetail;

void setFlag(quint16 &word, quint16 mask, bool on)
{
    // The mask's complement is an int after promotion and is cast back to the 16-bit width of the
    // flag word.
    if (on) word |= mask;
    else word &= quint16(~mask);
}
}  // namespace

LynxGridError::LynxGridError(int number, const QString &text) : std::runtime_error(text.toStdString()), m_number(number) {}

// The default is given only for a name that is absent.
QVariant GridMemoryPropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue)
{
    auto it = values.constFind(name);
    return it == values.constEnd() ? defaultValue : it.value();
}

void GridMemoryPropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    // A value equal to its default is not kept, and an older entry goes too, so the bag holds just
    // the differences. The reader has to pass the same default to get the value back. An invalid
    // default switches this off and the value is stored.
    if (defaultValue.isValid() && value == defaultValue) {
        values.remove(name);
        return;
    }
    values.insert(name, value);
}

namespace {
// Where part c of an item lies; false when the item has fewer parts.
bool partOf(QStringView line, int c, qsizetype &from, qsizetype &len)
{
    if (line.isEmpty()) return false;
    qsizetype at = 0;
    // Steps over c tabs to the start of the part. In "A", tab, "B", tab, part 1 starts at 2 with
    // length 1, part 2 at 4 with length 0, and part 3 does not exist.
    for (int k = 0; k < c; ++k) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), at);
        if (tab < 0) return false;
        at = tab + 1;
    }
    const qsizetype tab = line.indexOf(QLatin1Char('\t'), at);
    from = at;
    len = (tab < 0 ? line.size() : tab) - at;
    return true;
}
}  // namespace

// A row keeps its texts in one of two forms: the whole tab-separated item in Line, or, once a cell
// was written, one string per cell in Detail->Texts. Readers must ask isCut() first, because Line
// is empty in a cut row.
QString LynxGrid::GridRow::text(int c) const
{
    if (isCut()) return Detail->Texts[size_t(c)];
    qsizetype from = 0, len = 0;
    // Parts is the number of cells the item filled when the row was added. A column added later
    // stays empty by this test, even when the item carried surplus parts that would now fall on
    // it.
    if (c >= Parts) return QString();
    // mid() shares the item when the part is all of it, and gives an empty
    // (not null) text for an empty part.
    return partOf(Line, c, from, len) ? Line.mid(from, len) : QString();
}

// Same lookup as text() without making a string. The view points into the row's own storage, so it
// must not be kept across a change to the row.
QStringView LynxGrid::GridRow::view(int c) const
{
    if (isCut()) return Detail->Texts[size_t(c)];
    qsizetype from = 0, len = 0;
    if (c >= Parts) return QStringView();
    return partOf(Line, c, from, len) ? QStringView(Line).sliced(from, len) : QStringView();
}

// Gives a writable cell text, cutting the row first when it still holds its item. Call it only to
// write, since the cut makes a string for each cell of the row. The reference does not survive a
// growth of Texts, as in AddColumn.
QString &LynxGrid::GridRow::textRef(int c)
{
    if (!isCut()) {
        std::vector<QString> texts(Cells.size());
        // The texts are gathered in a local vector while the row is still uncut, because text()
        // reads from Line. Only then are they moved in and Line dropped.
        for (size_t k = 0; k < texts.size(); ++k) texts[k] = text(int(k));
        detail().Texts = std::move(texts);
        Line = QString();
    }
    return Detail->Texts[size_t(c)];
}

LynxGrid::CellExtra *LynxGrid::GridRow::extra(int c) const
{
    // Reading does not create anything: a row without extras answers null, and callers fall back
    // to an empty value.
    return Detail && !Detail->Extras.empty() ? Detail->Extras[size_t(c)].get() : nullptr;
}

LynxGrid::RowDetail &LynxGrid::GridRow::detail()
{
    // Made on first use, so plain rows carry no detail record.
    if (!Detail) Detail = std::make_unique<RowDetail>();
    return *Detail;
}

LynxGrid::CellExtra &LynxGrid::GridRow::extraRef(int c)
{
    detail();
    // The first extra of a row makes a place for each of its cells. From then on Extras must stay
    // as long as Cells, which AddColumn sees to; the records themselves are still made singly.
    if (Detail->Extras.empty()) Detail->Extras.resize(Cells.size());
    auto &e = Detail->Extras[size_t(c)];
    if (!e) e = std::make_unique<CellExtra>();
    return *e;
}

// ---------------------------------------------------------------------------
// creation

LynxGrid::LynxGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before painting, so the drawing has to cover its whole
    // area.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);

    m_txtEdit = new QLineEdit(viewport());
    m_txtEdit->setObjectName(QStringLiteral("txtEdit"));
    m_txtEdit->setFrame(false);
    m_txtEdit->hide();
    // The grid sees the edit box's events before the box does.
    m_txtEdit->installEventFilter(this);

    // Built without a parent so that it can be a window of its own. Qt therefore does not delete
    // it with the grid; the destructor does.
    m_picToolTip = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_picToolTip->setObjectName(QStringLiteral("picToolTip"));
    m_picToolTip->setFrameShape(QFrame::Box);
    m_picToolTip->setLineWidth(1);
    m_picToolTip->setAutoFillBackground(true);
    m_picToolTip->setEnabled(false);
    m_picToolTip->hide();

    m_toolTipTimer = new QTimer(this);
    m_toolTipTimer->setSingleShot(true);
    // The row and column are read when the timer fires, so the tip is for the cell under the mouse
    // then. A cancel request holds for one firing and is cleared here.
    connect(m_toolTipTimer, &QTimer::timeout, this, [this] {
        m_toolTipWaiting = false;
        if (!m_toolTipCancel) ShowToolTip(m_mouseRow, m_mouseColPos);
        m_toolTipCancel = false;
    });
    m_dragTimer = new QTimer(this);
    m_dragTimer->setInterval(25);
    connect(m_dragTimer, &QTimer::timeout, this, &LynxGrid::DragAutoScrollStep);

    for (int bar = 0; bar < 2; ++bar) {
        // Index 0 is the horizontal bar and 1 the vertical one; m_sbPos and m_sbTrack use the same
        // numbering.
        QScrollBar *sb = bar == 0 ? horizontalScrollBar() : verticalScrollBar();
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, bar, sb](int action) {
            // Setting the slider position below can raise this signal again. Without the guard the
            // correction would be handled as a new scroll request.
            if (m_syncingBars) return;
            int request = -1;
            switch (action) {
            case QAbstractSlider::SliderSingleStepSub: request = 0; break;
            case QAbstractSlider::SliderSingleStepAdd: request = 1; break;
            case QAbstractSlider::SliderPageStepSub: request = 2; break;
            case QAbstractSlider::SliderPageStepAdd: request = 3; break;
            case QAbstractSlider::SliderMove: request = 5; break;
            case QAbstractSlider::SliderToMinimum: request = 6; break;
            case QAbstractSlider::SliderToMaximum: request = 7; break;
            default: break;
            }
            // The dragged position has to be stored before the request is handled; the request
            // itself carries only the bar and the kind of move.
            if (request == 5) m_sbTrack[bar] = sb->sliderPosition();
            if (request >= 0) HandleScrollRequest(bar, request, false);
            // The grid owns the position: put the slider where the grid says.
            m_syncingBars = true;
            sb->setSliderPosition(m_sbPos[bar]);
            m_syncingBars = false;
        });
        connect(sb, &QAbstractSlider::sliderReleased, this, [this] {
            if (!m_syncingBars) HandleScrollRequest(1, 8, false);
        });
    }

    // A newly placed grid reads its saved settings: every program grid is
    // loaded that way, so the read defaults apply.
    GridMemoryPropertyBag empty;
    ReadProperties(empty);
}

LynxGrid::~LynxGrid()
{
    // Painting is shut off before the members go, so that a late call does not draw a
    // half-destroyed grid.
    m_paintBusy = true;
    m_paintEnabled = false;
    m_redraw = false;
    // This label has no parent to delete it.
    delete m_picToolTip;
}

// ---------------------------------------------------------------------------
// painting switches

void LynxGrid::RequestRedraw()
{
    // With painting off, the work is only noted in the two pending marks, and setRedraw(true)
    // carries it out. Many rows can thus be added at the cost of one drawing.
    if (m_paintEnabled) {
        Refresh();
    } else {
        m_repaintPending = true;
        m_scrollBarsPending = true;
    }
}

// Ends an internal pause without overruling the host: painting returns only if m_redraw, the
// host's own setting, is on.
void LynxGrid::EnableRedraw(bool bEnable) { m_paintEnabled = bEnable ? m_redraw : false; }

void LynxGrid::Refresh()
{
    // Metrics are brought up to date before the bars and the drawing, which come last.
    CalcMetrics();
    UpdateScrollBars();
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setRedraw(bool vNewValue)
{
    // Both switches are set: m_redraw records the host's wish, m_paintEnabled is the working state
    // that EnableRedraw may lower for a while.
    m_paintEnabled = vNewValue;
    m_redraw = vNewValue;
    notify("Redraw");
    if (vNewValue) {
        if (m_scrollBarsPending) UpdateScrollBars();
        // Only changes that were held back lead to a drawing here; switching on an unchanged grid
        // draws nothing.
        if (m_repaintPending) {
            CalcMetrics();
            DrawGrid(true);
        }
    } else {
        // Starts a new pause with nothing owed; RequestRedraw sets the marks again as changes
        // arrive.
        m_repaintPending = false;
        m_scrollBarsPending = false;
    }
    // The first scrolled column must lie after the frozen ones. With m_freezeAtCol at 1 the
    // horizontal value is raised to at least 2.
    if (GetScrollValue(0) < m_freezeAtCol + 1) SetScrollValue(0, m_freezeAtCol + 1);
}

void LynxGrid::setCacheIncrement(int vNewValue)
{
    // A negative increment becomes 10. Zero is allowed and makes the row tables grow one row at a
    // time.
    m_cacheIncrement = vNewValue < 0 ? 10 : vNewValue;
    notify("CacheIncrement");
}

QString LynxGrid::GetInfo(int lInfo) const
{
    // The answers come from the default locale, except the date separator and the short date,
    // which are fixed texts. An unknown number gives an empty string.
    const QLocale loc;
    switch (lInfo) {
    case 0x1001: return QLocale::languageToString(loc.language());                      // English language name
    case 0x0002: case 0x0004: return loc.nativeLanguageName();                          // language names
    case 0x0006: return QLocale::territoryToString(loc.territory());                    // country
    case 0x000E: return loc.decimalPoint();                                             // decimal separator
    case 0x000F: return loc.groupSeparator();                                           // thousand separator
    case 0x001D: return QStringLiteral("-");                                            // date separator
    case 0x001F: return QStringLiteral("dd-MMM-yy");                                    // short date
    case 0x0014: return loc.currencySymbol();                                           // currency symbol
    default: return QString();
    }
}

// ---------------------------------------------------------------------------
// columns and rows

int LynxGrid::AddColumn(const QString &Caption, float Width, int Alignment, int DataType, const QString &Format,
                        const QString &InputFilter, int ImageAlignment, bool WordWrap, int Index, bool bVisible,
                        bool bLocked)
{
    // The new column is stored last, at index n, wherever it is shown. m_colOrder maps display
    // positions to these indexes, so indexes already handed out stay good.
    const int n = int(m_cols.size());
    m_cols.emplace_back();
    if (int(m_colOrder.size()) < n + 1) m_colOrder.resize(n + 1, 0);
    else if (n == 0) m_colOrder.assign(1, 0);
    m_totalsCols.emplace_back();
    m_colTotals.resize(n + 1, 0.0);
    int result;
    // Inserting moves only the order table. With three columns and Index 1, the order 0, 1, 2
    // becomes 0, 3, 1, 2. The result is then the display position 1, while the column's index in
    // m_cols is 3.
    if (Index > 0 && Index < n) {
        for (int p = n; p > Index; --p) m_colOrder[p] = m_colOrder[p - 1];
        m_colOrder[Index] = n;
        result = Index;
    } else {
        m_colOrder[n] = n;
        result = n;
    }
    GridColumn &c = m_cols[n];
    c.Caption = Caption;
    c.Width = Width + 1;
    // Judged from the width asked for, not from the stored one, which is a unit larger. A width of
    // 0 is stored as 1 but marked as no width and given 0 pixels.
    c.NoWidth = Width <= 0;
    c.WidthPx = c.NoWidth ? 0 : toPixelsX(c.Width);
    c.Alignment = Alignment;
    c.ImageAlignment = ImageAlignment;
    c.SortState = 0;
    c.DataType = qint16(DataType);
    c.Format = Format;
    // The caller's filter wins. Number and date columns get a default set of characters; other
    // types keep the filter a new GridColumn starts with.
    if (!InputFilter.isEmpty()) c.InputFilter = InputFilter;
    else if (DataType == dtNumber) c.InputFilter = QStringLiteral("1234567890.-,");
    else if (DataType == dtDate) c.InputFilter = QStringLiteral("1234567890./-");
    c.Flags = WordWrap ? kCellWrap : 0;
    c.Visible = bVisible;
    c.Locked = bLocked;
    // Without rows there are no cells to extend; AddRow will give new rows a cell for this column.
    if (m_lastRow == -1) {
        RequestRedraw();
        return result;
    }
    // The formatting below draws after each cell, so painting is paused until the column is
    // complete.
    EnableRedraw(false);
    // Walks the stored records, not display positions, as each one needs the new cell whatever its
    // place. Spare records past m_lastRow are left out because AddRow rebuilds them.
    for (int slot = 0; slot <= m_lastRow; ++slot) {
        GridRow &row = m_rows[slot];
        GridCell cell;
        cell.Alignment = qint16(Alignment);
        row.Cells.push_back(cell);
        // A row still holding its item gives the new column no part (Parts);
        // a cut row gets a null text, and a place for its extras.
        if (row.isCut()) row.Detail->Texts.emplace_back();
        // Extras, once present, must have one place per cell or extra() would index past its end.
        if (row.Detail && !row.Detail->Extras.empty()) row.Detail->Extras.emplace_back();
    }
    // FormatCells takes its values as text, so the colours pass through a decimal string that rVal
    // reads back.
    FormatCells(0, m_lastRow, n, n, fmBackColor, QString::number(m_backColor));
    FormatCells(0, m_lastRow, n, n, fmForeColor, QString::number(m_foreColor));
    FormatCells(0, m_lastRow, n, n, fmFontName, m_font.family());
    EnableRedraw(true);
    RequestRedraw();
    return result;
}

int LynxGrid::AddItem(const QString &vstrItem, int vRow, bool vbRowChecked, bool vbMarkAsNew, bool vbRowLocked,
                      bool vbRowVisible, int vRowData)
{
    return AddRow(vstrItem, vRow, vbRowChecked, vbMarkAsNew, vbRowLocked, vbRowVisible, vRowData);
}

int LynxGrid::AddRow(const QString &vstrItem, int vRow, bool vbRowChecked, bool vbMarkAsNew, bool vbRowLocked,
                     bool vbRowVisible, int vRowData)
{
    // A row needs at least one cell, so a grid without columns gets one as wide as the visible
    // area.
    if (m_cols.empty())
        AddColumn(QString(), float(VisibleWidth()), 4, 0, QString(), QString(), 4, false, 0, true, false);
    const int c = int(m_cols.size()) - 1;
    ++m_lastRow;
    // Grows with spare records so that not each added row resizes the tables. With an increment of
    // 10, a second row needing room makes 1 + 10 + 1 = 12 records.
    if (int(m_rows.size()) - 1 < m_lastRow) {
        const size_t newSize = size_t(m_lastRow) + size_t(std::max(m_cacheIncrement, 0)) + 1;
        m_rows.resize(newSize);
        m_rowOrder.resize(newSize, 0);
    }
    // A position outside the present rows, such as -1, appends.
    if (vRow < 0 || vRow >= m_lastRow) {
        m_rowOrder[m_lastRow] = m_lastRow;
        vRow = m_lastRow;
    } else {
        // The record itself goes to the end of m_rows; only the display order shifts. Inserting at
        // 1 into the order 0, 1, 2 gives 0, 3, 1, 2.
        for (int p = m_lastRow; p > vRow; --p) m_rowOrder[p] = m_rowOrder[p - 1];
        m_rowOrder[vRow] = m_lastRow;
    }
    GridRow &row = m_rows[m_lastRow];
    // A spare record may be reused, so it is reset before it is filled.
    row = GridRow();
    row.Height = m_defaultRowHeight;
    row.Cells.resize(size_t(c) + 1);
    int defaultStyle = -1;
    for (int j = 0; j <= c; ++j) {
        GridCell &cell = row.Cells[j];
        cell.Alignment = qint16(m_cols[j].Alignment);
        cell.Flags = m_cols[j].Flags;
        // The three style settings a new cell gets (back colour, fore colour,
        // font name, all the grid's own) land on one shared entry; it is
        // looked up once per row.
        if (defaultStyle < 0) {
            CellStyle a;
            a.BackColor = m_backColor;
            a.ForeColor = m_foreColor;
            a.FontName = m_font.family();
            defaultStyle = findOrMakeStyle(a);
        }
        cell.StyleIndex = qint16(defaultStyle);
        // UseCount is the number of cells that point to the entry. An entry at 0 may be
        // overwritten by findOrMakeStyle, so each stored index has to be counted.
        ++m_styles[defaultStyle].UseCount;
    }
    if (!vstrItem.isEmpty()) {
        // The row keeps the item itself; its parts are read here only for
        // the totals and the ticks. An item in a buffer far larger than its
        // text (a host reusing one reserved string) or in memory the string
        // does not own is copied instead.
        const qsizetype cap = vstrItem.capacity();
        // For a text of 20 characters the limit is 72: a larger buffer is copied down to size, a
        // smaller one is shared.
        row.Line = cap == 0 || cap > 2 * vstrItem.size() + 32 ? QString(vstrItem.constData(), vstrItem.size()) : vstrItem;
        const QStringView line(vstrItem);
        qsizetype from = 0;
        // from turns to -1 after the last part and ends the loop. Parts beyond the columns stay in
        // Line but are neither totalled nor shown. The item "A", tab, "5" in three columns sets
        // Parts to 2, adds 5 to the second total and leaves the third cell empty.
        for (int j = 0; j <= c && from >= 0; ++j) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
            const double v = rVal(line.sliced(from, (tab < 0 ? line.size() : tab) - from));
            from = tab < 0 ? -1 : tab + 1;
            // The word True reads as -1 and so ticks the cell, as does a non-zero figure.
            if (m_cols[j].DataType == dtBoolean) setFlag(row.Cells[j].Flags, kCellChecked, v != 0);
            m_colTotals[j] += v;
            row.Parts = j + 1;
        }
    }
    row.RowData = vRowData;
    if (vbRowChecked) row.Flags |= kRowChecked;
    if (vbRowLocked) row.Flags |= kRowLocked;
    if (vbMarkAsNew) row.Flags |= kRowNew;
    row.Visible = vbRowVisible;
    // Takes the display position, so the order table must already hold the new row.
    if (m_allowWordWrap) CalcRowHeight(vRow);
    RequestRedraw();
    emit RowCountChanged();
    return vRow;
}

void LynxGrid::RemoveItem(int vRow) { RemoveRow(vRow); }

void LynxGrid::RemoveRow(int vRow)
{
    // Removing from an empty grid does nothing, whereas a bad position in a filled one throws.
    if (m_lastRow < 0) return;
    // -1 stands for the current row. If there is none, m_row is -1 too and the check below throws.
    if (vRow == -1) vRow = m_row;
    if (vRow < 0 || vRow > m_lastRow) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    const int t = m_rowOrder[vRow];
    const bool wasSelected = m_rows[t].Flags & kRowSelected;
    // The cells' style uses and their shares of the totals must be given back while the record
    // still exists.
    for (size_t i = 0; i < m_cols.size(); ++i) {
        const GridCell &cell = m_rows[t].Cells[i];
        if (cell.StyleIndex >= 0 && cell.StyleIndex < int(m_styles.size())) --m_styles[cell.StyleIndex].UseCount;
        m_colTotals[i] -= rVal(m_rows[t].view(int(i)));
    }
    // Close the gap in the row table (the spare slot at the end gets the
    // removed record, emptied).
    std::rotate(m_rows.begin() + t, m_rows.begin() + t + 1, m_rows.begin() + m_lastRow + 1);
    m_rows[m_lastRow] = GridRow();
    for (int p = vRow; p < m_lastRow; ++p) m_rowOrder[p] = m_rowOrder[p + 1];
    // Records behind the removed one moved down a slot, so their numbers drop by one. With the
    // order 2, 0, 1, removing position 1 frees slot 0: the table closes to 2, 1 and is then
    // renumbered to 1, 0.
    for (int p = 0; p < m_lastRow; ++p)
        if (m_rowOrder[p] > t) --m_rowOrder[p];
    --m_lastRow;
    if (m_lastRow < 0) {
        Clear();
    } else {
        // Gives memory back once the spare records exceed the increment. With 10 and a last row of
        // 1, tables of more than 12 entries are cut to 2.
        if (m_lastRow + m_cacheIncrement < int(m_rows.size()) - 1) {
            m_rows.resize(size_t(m_lastRow) + 1);
            m_rowOrder.resize(size_t(m_lastRow) + 1);
        }
        // In single selection the mark passes to the row now at the same position, or to the new
        // last row. In multiple selection nothing takes its place and the host is told.
        if (wasSelected) {
            if (m_multiSelect != 0) emit SelectionChanged();
            else rowAt(vRow > m_lastRow ? m_lastRow : vRow).Flags |= kRowSelected;
        }
        // After the last position went, the current cell moves one row up.
        if (vRow > m_lastRow) SetCurrentCell(m_row - 1, m_currentColPos, false, true);
    }
    EnableRedraw(true);
    RequestRedraw();
    emit RowCountChanged();
}

void LynxGrid::Clear()
{
    // Removes the rows but keeps the columns and their order. One empty record stays in the
    // tables, which the next AddRow uses without growing them.
    m_rows.clear();
    m_rows.emplace_back();
    m_rowOrder.assign(1, 0);
    m_styles.assign(1, CellStyle());
    // Zeroes the totals and keeps at least one per column, as AddRow adds to them by column index.
    m_colTotals.assign(m_colOrder.size(), 0.0);
    if (m_colTotals.size() < m_cols.size()) m_colTotals.resize(m_cols.size(), 0.0);
    // -1 means none in these fields. Positions from the old rows would point past the emptied
    // tables.
    m_mouseRow = m_pressedHeaderCol = m_pressedRow = m_currentColPos = m_row = m_hotHeaderCol = -1;
    m_swapSourceCol = m_dragSourceCol = m_resizeCol = m_resizeRow = m_sortCol1 = m_sortCol2 = -1;
    m_dragScrollDirection = 0;
    if (m_dragTimer) m_dragTimer->stop();
    m_lastRow = -1;
    // Clearing also switches the host's Redraw setting off. Later changes stay undrawn until
    // setRedraw(true); the call at the end still shows the empty grid once.
    m_redraw = false;
    m_paintEnabled = false;
    m_editPending = false;
    if (m_txtEdit) m_txtEdit->hide();
    m_cellsChangedMark = false;
    hideToolTip();
    DrawGrid(true);
}

void LynxGrid::ClearAll()
{
    m_cols.clear();
    m_totalsCols.clear();
    m_styles.assign(1, CellStyle());
    // Has to be reset before Clear(), which sizes the totals by the order table. The single entry
    // is reused by the next AddColumn.
    m_colOrder.assign(1, 0);
    Clear();
}

// ---------------------------------------------------------------------------
// addressing helpers

bool LynxGrid::FixRef(int &vRow, int &vCol) const
{
    // Turns a caller's reference into a usable one, in place. A negative row means the current
    // row, or row 0 without one, and a row past the end becomes the last: 9 in a grid of five rows
    // turns into 4. Columns are not clamped, so one too high gives false. On true, vRow is a
    // display position and vCol an index into m_cols.
    if (m_lastRow == -1) return false;
    if (vRow < 0) vRow = m_row == -1 ? 0 : m_row;
    if (vRow > m_lastRow) vRow = m_lastRow;
    if (vCol >= 0) return vCol <= int(m_cols.size()) - 1;
    // The current column is kept as a display position and must be translated to a column index.
    vCol = m_currentColPos == -1 ? 0 : m_colOrder[m_currentColPos];
    return !m_cols.empty();
}

void LynxGrid::checkCol(int vCol) const
{
    // The strict check of the column members: they index m_cols directly, so it has to come first.
    // There is no current-column meaning for -1 here.
    if (vCol < 0 || vCol >= int(m_cols.size())) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
}

int LynxGrid::ColumnOrderAt(int displayPos) const
{
    return displayPos >= 0 && displayPos < int(m_colOrder.size()) ? m_colOrder[displayPos] : -1;
}

int LynxGrid::RowOrderAt(int displayPos) const
{
    // Compared with m_lastRow and not with the table's size, because the table may hold spare
    // entries.
    return displayPos >= 0 && displayPos <= m_lastRow ? m_rowOrder[displayPos] : -1;
}

int LynxGrid::ColumnPosition(int colIndex) const
{
    // The reverse of ColumnOrderAt, found by search. An index that no position holds also gives 0.
    for (int p = 0; p < int(m_cols.size()); ++p)
        if (m_colOrder[p] == colIndex) return p;
    return 0;
}

void LynxGrid::MarkCellChanged(int vRow, int vCol, bool bChanged)
{
    // The change is noted on three levels, the cell, the grid and the row, so that each can be
    // asked without searching the cells.
    setFlag(cellAt(vRow, vCol).Flags, kCellChanged, bChanged);
    m_cellsChangedMark = true;
    rowAt(vRow).Flags |= kRowChanged;
}

bool LynxGrid::SelectRowRange(bool bSelect, int &RowFrom, int &RowTo)
{
    // -1 stands for the first or the last row, and the resolved values go back to the caller
    // through the references.
    if (RowFrom == -1) RowFrom = 0;
    if (RowTo == -1) RowTo = m_lastRow;
    bool changed = false;
    if (m_lastRow < 0) return false;
    // The range may run either way: from 5 to 2 visits 5, 4, 3 and 2. The loop ends by equality
    // with RowTo after handling it, and positions outside the grid are skipped on the way.
    const int step = RowFrom <= RowTo ? 1 : -1;
    for (int p = RowFrom;; p += step) {
        if (p >= 0 && p <= m_lastRow) {
            GridRow &r = rowAt(p);
            // Only a real difference counts as a change, so the result tells the caller whether
            // the selection altered.
            if (bool(r.Flags & kRowSelected) != bSelect) {
                setFlag(r.Flags, kRowSelected, bSelect);
                changed = true;
            }
        }
        if (p == RowTo) break;
    }
    return changed;
}

// ---------------------------------------------------------------------------
// cell members

QString LynxGrid::CellText(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return QString();
    return rowAt(vRow).text(vCol);
}

void LynxGrid::setCellText(int vRow, int vCol, const QString &vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    GridCell &cell = cellAt(vRow, vCol);
    // The new value is read once, for the tick of a boolean cell as well as for the total.
    const double nv = rVal(vNewValue);
    if (m_cols[vCol].DataType == dtBoolean) setFlag(cell.Flags, kCellChecked, nv != 0);
    QString &text = rowAt(vRow).textRef(vCol);
    // The old text must be read before it is overwritten. With a total of 100, replacing 30 by 45
    // gives 100 - 30 + 45 = 115, without adding up the column again.
    m_colTotals[vCol] = m_colTotals[vCol] - rVal(text) + nv;
    text = vNewValue;
    CalcRowHeight(vRow);
    MarkCellChanged(vRow, vCol, true);
    DrawGrid(m_paintEnabled);
}

QString LynxGrid::CellTag(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return QString();
    const CellExtra *e = rowAt(vRow).extra(vCol);
    return e ? e->Tag : QString();
}

void LynxGrid::setCellTag(int vRow, int vCol, const QString &vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    // The first tag on a cell makes its extras record; CellTag reads without making one.
    rowAt(vRow).extraRef(vCol).Tag = vNewValue;
}

bool LynxGrid::CellChecked(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return false;
    return cellAt(vRow, vCol).Flags & kCellChecked;
}

void LynxGrid::setCellChecked(int vRow, int vCol, bool vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    GridCell &c = cellAt(vRow, vCol);
    setFlag(c.Flags, kCellChecked, vNewValue);
    if (m_cols[vCol].DataType == dtBoolean) {
        // In a boolean column the text follows the tick, so CellValue and CellText agree with what
        // CellChecked reports.
        rowAt(vRow).textRef(vCol) = vNewValue ? QStringLiteral("True") : QStringLiteral("False");
        CalcRowHeight(vRow);
    }
    MarkCellChanged(vRow, vCol, true);
    DrawGrid(m_paintEnabled);
}

static void checkCell(int lastRow, int cols, int vRow, int vCol)
{
    // The strict counterpart of FixRef: nothing is adjusted, and -1 throws instead of meaning the
    // current row or column.
    if (vRow < 0 || vRow > lastRow || vCol < 0 || vCol >= cols)
        throw LynxGridError(9, QStringLiteral("Subscript out of range"));
}

int LynxGrid::CellAlignment(int vRow, int vCol) const
{
    // This getter throws on a bad reference, while the setter below resolves or ignores it through
    // FixRef.
    checkCell(m_lastRow, Cols(), vRow, vCol);
    return cellAt(vRow, vCol).Alignment;
}

void LynxGrid::setCellAlignment(int vRow, int vCol, int vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    // The cell stores the alignment in 16 bits, so a larger value is refused before the cast could
    // change it.
    if (vNewValue < -32768 || vNewValue > 32767) throw LynxGridError(6, QStringLiteral("Overflow"));
    cellAt(vRow, vCol).Alignment = qint16(vNewValue);
    DrawGrid(m_paintEnabled);
}

bool LynxGrid::CellWordWrap(int vRow, int vCol) const
{
    checkCell(m_lastRow, Cols(), vRow, vCol);
    return cellAt(vRow, vCol).Flags & kCellWrap;
}

void LynxGrid::setCellWordWrap(int vRow, int vCol, bool vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    setFlag(cellAt(vRow, vCol).Flags, kCellWrap, vNewValue);
    DrawGrid(m_paintEnabled);
}

bool LynxGrid::CellChanged(int vRow, int vCol) const
{
    checkCell(m_lastRow, Cols(), vRow, vCol);
    return cellAt(vRow, vCol).Flags & kCellChanged;
}

// ---------------------------------------------------------------------------
// row members

bool LynxGrid::RowChecked(int vRow) const
{
    // The row members need only a row. A column of -1 makes FixRef fill in the current one, which
    // is then not used, though the grid must have at least one column for the call to succeed.
    int c = -1;
    if (!FixRef(vRow, c)) return false;
    return rowAt(vRow).Flags & kRowChecked;
}

void LynxGrid::setRowChecked(int vRow, bool vNewValue)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    setFlag(rowAt(vRow).Flags, kRowChecked, vNewValue);
    DrawGrid(m_paintEnabled);
}

bool LynxGrid::RowSelected(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return false;
    return rowAt(vRow).Flags & kRowSelected;
}

void LynxGrid::setRowSelected(int vRow, bool vNewValue)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    setFlag(rowAt(vRow).Flags, kRowSelected, vNewValue);
    DrawGrid(m_paintEnabled);
}

bool LynxGrid::RowLocked(int vRow) const
{
    // A row counts as locked while row moves are blocked, and also when the reference cannot be
    // resolved. Callers can thus refuse a change without a separate check.
    if (m_rowMoveBlocked) return true;
    int c = -1;
    if (!FixRef(vRow, c)) return true;
    return rowAt(vRow).Flags & kRowLocked;
}

void LynxGrid::setRowLocked(int vRow, bool vNewValue)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    setFlag(rowAt(vRow).Flags, kRowLocked, vNewValue);
    DrawGrid(m_paintEnabled);
}

bool LynxGrid::RowVisible(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return false;
    return rowAt(vRow).Visible;
}

void LynxGrid::setRowVisible(int vRow, bool vNewValue)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    // Leaves early when nothing changes, because showing or hiding a row also means working out
    // the scroll bars again.
    if (rowAt(vRow).Visible == vNewValue) return;
    rowAt(vRow).Visible = vNewValue;
    UpdateScrollBars();
    DrawGrid(m_paintEnabled);
}

int LynxGrid::RowData(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return 0;
    return rowAt(vRow).RowData;
}

void LynxGrid::setRowData(int vRow, int vNewValue)
{
    int c = -1;
    if (FixRef(vRow, c)) rowAt(vRow).RowData = vNewValue;
}

QString LynxGrid::RowTag(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return QString();
    const GridRow &row = rowAt(vRow);
    // Rows without a detail record have no tag; reading does not make one.
    return row.Detail ? row.Detail->Tag : QString();
}

void LynxGrid::setRowTag(int vRow, const QString &vNewValue)
{
    int c = -1;
    // detail() makes the record on the first tag.
    if (FixRef(vRow, c)) rowAt(vRow).detail().Tag = vNewValue;
}

int LynxGrid::RowGroupHeader(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return 0;
    return rowAt(vRow).GroupHeader;
}

void LynxGrid::setRowGroupHeader(int vRow, int vNewValue)
{
    int c = -1;
    if (FixRef(vRow, c)) rowAt(vRow).GroupHeader = qint16(vNewValue);
}

bool LynxGrid::RowAdded(int vRow) const
{
    // Strict, unlike the members above: -1 does not mean the current row but throws.
    if (vRow < 0 || vRow > m_lastRow) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    return rowAt(vRow).Flags & kRowNew;
}

bool LynxGrid::RowChanged(int vRow) const
{
    if (vRow < 0 || vRow > m_lastRow) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    return rowAt(vRow).Flags & kRowChanged;
}

int LynxGrid::CheckedCount() const
{
    int n = 0;
    // Goes by storage slots since the order does not affect a count, and stops at m_lastRow to
    // leave out the spare records.
    for (int s = 0; s <= m_lastRow; ++s)
        if (m_rows[s].Flags & kRowChecked) ++n;
    return n;
}

void LynxGrid::setRowCheckBoxes(bool vNewValue)
{
    m_rowCheckBoxes = vNewValue;
    notify("CheckBoxes");
    RequestRedraw();
}

// ---------------------------------------------------------------------------
// column members

QString LynxGrid::ColHeading(int vCol) const { checkCol(vCol); return m_cols[vCol].Caption; }
// In the column members vCol is the column's index in m_cols, the order of adding, not its display
// position. ColumnOrderAt and ColumnPosition translate between the two.
void LynxGrid::setColHeading(int vCol, const QString &v) { checkCol(vCol); m_cols[vCol].Caption = v; DrawGrid(m_paintEnabled); }
int LynxGrid::ColAlignment(int vCol) const { checkCol(vCol); return m_cols[vCol].Alignment; }
void LynxGrid::setColAlignment(int vCol, int v) { checkCol(vCol); m_cols[vCol].Alignment = v; DrawGrid(m_paintEnabled); }
int LynxGrid::ColImageAlignment(int vCol) const { checkCol(vCol); return m_cols[vCol].ImageAlignment; }
void LynxGrid::setColImageAlignment(int vCol, int v) { checkCol(vCol); m_cols[vCol].ImageAlignment = v; DrawGrid(m_paintEnabled); }
QString LynxGrid::ColFormat(int vCol) const { checkCol(vCol); return m_cols[vCol].Format; }
void LynxGrid::setColFormat(int vCol, const QString &v) { checkCol(vCol); m_cols[vCol].Format = v; DrawGrid(m_paintEnabled); }
QString LynxGrid::ColInputFilter(int vCol) const { checkCol(vCol); return m_cols[vCol].InputFilter; }
void LynxGrid::setColInputFilter(int vCol, const QString &v) { checkCol(vCol); m_cols[vCol].InputFilter = v; }
int LynxGrid::ColType(int vCol) const { checkCol(vCol); return m_cols[vCol].DataType; }
void LynxGrid::setColType(int vCol, int v)
{
    // Changes only how the column is read from now on; the cells keep their texts, flags and total
    // as they are.
    checkCol(vCol);
    if (v < -32768 || v > 32767) throw LynxGridError(6, QStringLiteral("Overflow"));
    m_cols[vCol].DataType = qint16(v);
}
bool LynxGrid::ColVisible(int vCol) const { checkCol(vCol); return m_cols[vCol].Visible; }
bool LynxGrid::ColHasNoWidth(int vCol) const { checkCol(vCol); return m_cols[vCol].NoWidth; }
void LynxGrid::setColVisible(int vCol, bool v) { checkCol(vCol); m_cols[vCol].Visible = v; DrawGrid(m_paintEnabled); }
bool LynxGrid::ColLocked(int vCol) const
{
    // -1, meaning no column, counts as locked and must be answered before checkCol, which would
    // throw on it.
    if (vCol == -1 || m_colMoveBlocked) return true;
    checkCol(vCol);
    return m_cols[vCol].Locked;
}
void LynxGrid::setColLocked(int vCol, bool v) { checkCol(vCol); m_cols[vCol].Locked = v; DrawGrid(m_paintEnabled); }
QString LynxGrid::ColTag(int vCol) const { checkCol(vCol); return m_cols[vCol].Tag; }
void LynxGrid::setColTag(int vCol, const QString &v) { checkCol(vCol); m_cols[vCol].Tag = v; }
bool LynxGrid::ColWordWrap(int vCol) const { checkCol(vCol); return m_cols[vCol].Flags & kCellWrap; }
// Sets the default that AddRow copies into new cells. Existing cells keep their own flag, which
// setCellWordWrap changes.
void LynxGrid::setColWordWrap(int vCol, bool v) { checkCol(vCol); setFlag(m_cols[vCol].Flags, kCellWrap, v); }

// ---------------------------------------------------------------------------
// values and styles

QVariant LynxGrid::CellValue(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return QVariant();
    const QStringView t = rowAt(vRow).view(vCol);
    // A boolean cell answers true or false: blank is false, the two words are taken in either
    // case, and a number is true when not 0. Other text gives an invalid QVariant, so a host can
    // tell it from false.
    if (m_cols[vCol].DataType == dtBoolean) {
        if (t.isEmpty()) return false;
        const QString u = t.trimmed().toString().toUpper();
        if (u == QLatin1String("TRUE")) return true;
        if (u == QLatin1String("FALSE")) return false;
        bool ok = false;
        const double d = u.toDouble(&ok);
        if (ok) return d != 0;
        return QVariant();
    }
    // For the other types the answer is a double, and text that is no figure comes out as 0. Use
    // CellText to see the text itself.
    return rVal(t);
}

void LynxGrid::setCellValue(int vRow, int vCol, const QVariant &vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    QString t;
    if (vNewValue.typeId() == QMetaType::Bool) t = vNewValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else if (vNewValue.typeId() == QMetaType::Double || vNewValue.typeId() == QMetaType::Float)
        t = QString::number(vNewValue.toDouble(), 'g', 15);
    else t = vNewValue.toString();
    // The cell keeps the figure that rVal reads, not the text passed in. A bool true becomes True,
    // reads as -1 and is stored as -1; a word without a figure is stored as 0. Use setCellText to
    // keep a text.
    const double x = rVal(t);
    const QString xs = QString::number(x, 'g', 15);
    GridCell &cell = cellAt(vRow, vCol);
    QString &text = rowAt(vRow).textRef(vCol);
    if (m_cols[vCol].DataType == dtBoolean) {
        text = xs;
        setFlag(cell.Flags, kCellChecked, x != 0);
    }
    m_colTotals[vCol] = m_colTotals[vCol] - rVal(text) + x;
    text = xs;
    CalcRowHeight(vRow);
    MarkCellChanged(vRow, vCol, true);
    DrawGrid(m_paintEnabled);
}

// Changes one attribute of a cell's shared style. It expects a storage slot, so callers pass
// m_rowOrder[vRow] and not the display position.
void LynxGrid::ApplyCellFormat(int slot, int vCol, int Mode, const QVariant &value)
{
    if (m_lastRow < 0) return;
    GridCell &cell = m_rows[slot].Cells[vCol];
    const int cur = cell.StyleIndex;
    CellStyle a;
    // A cell without a style starts from the grid's own colours and font, so the other attributes
    // look as before.
    if (cur == -1) {
        a.BackColor = m_backColor;
        a.ForeColor = m_foreColor;
        a.FontName = m_font.family();
        a.HandPointer = false;
        a.Image = 0;
    } else {
        // Works on a copy, because other cells may use the same entry; writing into it would
        // recolour them all.
        a = m_styles[cur];
    }
    switch (Mode) {
    case fmBackColor: a.BackColor = OleColor(value.toLongLong()); break;
    case fmForeColor: a.ForeColor = OleColor(value.toLongLong()); break;
    case fmImage: a.Image = qint16(value.toInt()); break;
    case fmFontName: a.FontName = value.toString(); break;
    case fmHandPointer: a.HandPointer = value.toBool(); break;
    default: break;
    }
    // May throw when the table is full. No count or index has been touched by then, so the cell
    // keeps its old style.
    const int match = findOrMakeStyle(a);
    // Moves one use from the old entry to the new one. If two cells share entry 3 and one turns
    // red, entry 3 drops to 1 use and the red entry gains 1. Setting the same value again changes
    // nothing.
    if (match != cur) {
        ++m_styles[match].UseCount;
        if (cur != -1) --m_styles[cur].UseCount;
    }
    cell.StyleIndex = qint16(match);
}

// The first entry equal to the attributes, or the first free entry met
// before one (written with them), or a new entry at the end.
int LynxGrid::findOrMakeStyle(const CellStyle &a)
{
    // An unused entry ends the search, so equal attributes can occur twice in the table. Compare
    // styles by their attributes, not by index.
    int match = -1, freeSlot = -1;
    for (int i = 0; i < int(m_styles.size()); ++i) {
        const CellStyle &s = m_styles[i];
        if (s.ForeColor == a.ForeColor && s.BackColor == a.BackColor && s.HandPointer == a.HandPointer &&
            s.FontName == a.FontName && s.Image == a.Image) {
            match = i;
            break;
        }
        if (s.UseCount == 0) {
            freeSlot = i;
            break;
        }
    }
    if (match >= 0) return match;
    if (freeSlot < 0) {
        // Cells hold the index in 16 bits, so the table must not grow past 32767 entries.
        if (m_styles.size() + 10 > 32767) throw LynxGridError(6, QStringLiteral("Overflow"));
        freeSlot = int(m_styles.size());
        // Growing may move the entries, so pointers obtained from styleOf() must not be held
        // across this call.
        m_styles.resize(m_styles.size() + 10);
    }
    // The count is kept apart from the attributes: a comes with a count of its own, and the caller
    // adds the use when it stores the index.
    const int uses = m_styles[freeSlot].UseCount;
    m_styles[freeSlot] = a;
    m_styles[freeSlot].UseCount = uses;
    return freeSlot;
}

const LynxGrid::CellStyle *LynxGrid::styleOf(const GridCell &c) const
{
    // Null means the cell has no entry of its own, and the getters then answer with the grid's
    // settings. The pointer is for immediate use only.
    if (c.StyleIndex < 0 || c.StyleIndex >= int(m_styles.size())) return nullptr;
    return &m_styles[c.StyleIndex];
}

int LynxGrid::StyleCount() const { return int(m_styles.size()); }
int LynxGrid::StyleUseCount(int i) const { return i >= 0 && i < int(m_styles.size()) ? m_styles[i].UseCount : 0; }
int LynxGrid::CellStyleIndex(int vRow, int vCol) const
{
    // An unresolved reference gives -1, the same answer as a cell without a style.
    if (!FixRef(vRow, vCol)) return -1;
    return cellAt(vRow, vCol).StyleIndex;
}

// Applies one attribute to a block of cells through the single-cell setters, so rows are display
// positions. Each setter draws while painting is on; pause painting around large blocks, as
// AddColumn does.
void LynxGrid::FormatCells(int RowFrom, int RowTo, int ColFrom, int ColTo, int Mode, const QString &vNewValue,
                           int vNewAlign)
{
    if (m_lastRow < 0) return;
    // -1 as an end means the last row or column. An end before its start leaves the loops without
    // work.
    if (RowTo == -1) RowTo = m_lastRow;
    if (ColTo == -1) ColTo = int(m_cols.size()) - 1;
    for (int r = RowFrom; r <= RowTo; ++r) {
        for (int c = ColFrom; c <= ColTo; ++c) {
            // A failure in one cell is passed over so that the rest of the block is still
            // formatted; the caller does not hear of it.
            try {
                switch (Mode) {
                // The colour arrives as decimal text or in the &H form, is read as a double and
                // rounded to a whole number.
                case fmBackColor: setCellBackColor(r, c, OleColor(qint64(std::llround(rVal(vNewValue))))); break;
                case fmForeColor: setCellForeColor(r, c, OleColor(qint64(std::llround(rVal(vNewValue))))); break;
                // The value goes through rVal first, so an image has to be given by number here;
                // keys work in setCellImage.
                case fmImage: setCellImage(r, c, rVal(vNewValue)); break;
                case fmFontName:
                    // A blank name leaves the font as it is.
                    if (!vNewValue.trimmed().isEmpty()) setCellFontName(r, c, vNewValue);
                    break;
                case fmBold: setCellFontBold(r, c, rVal(vNewValue) != 0); break;
                case fmItalic: setCellFontItalic(r, c, rVal(vNewValue) != 0); break;
                case fmUnderline: setCellFontUnderline(r, c, rVal(vNewValue) != 0); break;
                case fmHandPointer: setCellHandPointer(r, c, rVal(vNewValue) != 0); break;
                case fmAlignment: setCellAlignment(r, c, vNewAlign); break;
                default: break;
                }
            } catch (const std::exception &) {
            }
        }
    }
}

void LynxGrid::FormatCellsAlignment(int RowFrom, int RowTo, int ColFrom, int ColTo, int vAlignment)
{
    if (m_lastRow < 0) return;
    if (ColTo == -1) ColTo = int(m_cols.size()) - 1;
    if (RowTo == -1) RowTo = m_lastRow;
    // The whole block is checked before the first write, so a call that throws has changed
    // nothing. Unlike FormatCells, it draws once at the end.
    if (RowTo > m_lastRow || ColTo >= int(m_cols.size()) || RowFrom < 0 || ColFrom < 0)
        throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    for (int s = RowFrom; s <= RowTo; ++s)
        for (int c = ColFrom; c <= ColTo; ++c) m_rows[s].Cells[c].Alignment = qint16(vAlignment);
    DrawGrid(m_paintEnabled);
}

// ---------------------------------------------------------------------------
// cell styles, images and progress bars

#define GRID_STYLE_SETTER(Name, Mode, Type, Conv)                      \
    void LynxGrid::set##Name(int vRow, int vCol, Type vNewValue)       \
    {                                                                  \
        if (!FixRef(vRow, vCol)) return;                               \
        ApplyCellFormat(m_rowOrder[vRow], vCol, Mode, Conv(vNewValue)); \
        DrawGrid(m_paintEnabled);                                      \
    }

// These setters share one course: resolve the reference, translate the row to its slot, change the
// style entry, draw. An unresolved reference is ignored without an error.
GRID_STYLE_SETTER(CellBackColor, fmBackColor, OleColor, QVariant::fromValue)
GRID_STYLE_SETTER(CellForeColor, fmForeColor, OleColor, QVariant::fromValue)
GRID_STYLE_SETTER(CellFontName, fmFontName, const QString &, QVariant)
GRID_STYLE_SETTER(CellHandPointer, fmHandPointer, bool, QVariant)
#undef GRID_STYLE_SETTER

static void checkStyleArgs(int lastRow, int cols, int vRow, int vCol)
{
    checkCell(lastRow, cols, vRow, vCol);
}

OleColor LynxGrid::CellBackColor(int vRow, int vCol) const
{
    // The result of FixRef is not needed, because the check after it throws for what could not be
    // resolved: an empty grid or a column too high. A negative row or column still means the
    // current one.
    FixRef(vRow, vCol);
    checkStyleArgs(m_lastRow, Cols(), vRow, vCol);
    const CellStyle *s = styleOf(cellAt(vRow, vCol));
    return s ? s->BackColor : m_backColor;
}

OleColor LynxGrid::CellForeColor(int vRow, int vCol) const
{
    FixRef(vRow, vCol);
    checkStyleArgs(m_lastRow, Cols(), vRow, vCol);
    const CellStyle *s = styleOf(cellAt(vRow, vCol));
    return s ? s->ForeColor : m_foreColor;
}

QString LynxGrid::CellFontName(int vRow, int vCol) const
{
    FixRef(vRow, vCol);
    checkStyleArgs(m_lastRow, Cols(), vRow, vCol);
    const CellStyle *s = styleOf(cellAt(vRow, vCol));
    return s ? s->FontName : m_font.family();
}

bool LynxGrid::CellHandPointer(int vRow, int vCol) const
{
    FixRef(vRow, vCol);
    checkStyleArgs(m_lastRow, Cols(), vRow, vCol);
    const CellStyle *s = styleOf(cellAt(vRow, vCol));
    // The grid has no pointer setting of its own to fall back on, so a cell without a style
    // answers false.
    return s && s->HandPointer;
}

int LynxGrid::CellImage(int vRow, int vCol) const
{
    FixRef(vRow, vCol);
    checkStyleArgs(m_lastRow, Cols(), vRow, vCol);
    const CellStyle *s = styleOf(cellAt(vRow, vCol));
    return s ? s->Image : 0;
}

// Turns an image reference into a number. Numbers and numeric texts are taken as they are, without
// a look at the list; other texts are searched as keys. Throws when a key is given but there is no
// list or no such key.
int LynxGrid::resolveImage(const QVariant &v, bool *byKey) const
{
    if (byKey) *byKey = false;
    bool ok = false;
    // The numeric reading comes first, so a key made of digits, such as "5", means image 5 and
    // cannot be reached as a key.
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double) return int(ok ? d : v.toDouble());
    if (!m_imageList) throw LynxGridError(91, QStringLiteral("Object variable not set"));
    const int idx = m_imageList->IndexOfKey(v.toString());
    if (idx <= 0) throw LynxGridError(35601, QStringLiteral("Element not found"));
    // Set only after the key was found; it tells setRowImage to remember that a key was used.
    if (byKey) *byKey = true;
    return idx;
}

void LynxGrid::setCellImage(int vRow, int vCol, const QVariant &vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    int img = 0;
    try {
        img = resolveImage(vNewValue, nullptr);
    } catch (const LynxGridError &) {
        // An unknown key leaves the cell without a picture, since image numbers start at 1, and
        // the host gets no error.
        img = 0;
    }
    ApplyCellFormat(m_rowOrder[vRow], vCol, fmImage, qint16(img));
    DrawGrid(m_paintEnabled);
}

#define GRID_FLAG_MEMBER(Name, Mask)                                                      \
    bool LynxGrid::Name(int vRow, int vCol) const                                         \
    {                                                                                     \
        FixRef(vRow, vCol);                                                               \
        checkStyleArgs(m_lastRow, Cols(), vRow, vCol);                                    \
        return cellAt(vRow, vCol).Flags & Mask;                                           \
    }                                                                                     \
    void LynxGrid::set##Name(int vRow, int vCol, bool vNewValue)                          \
    {                                                                                     \
        if (!FixRef(vRow, vCol)) return;                                                  \
        setFlag(cellAt(vRow, vCol).Flags, Mask, vNewValue);                               \
        DrawGrid(m_paintEnabled);                                                         \
    }

// Bold, italic and underline are bits in the cell's own flags and not part of the shared style, so
// they do not touch the style table. The getters throw on a bad reference; the setters ignore it.
GRID_FLAG_MEMBER(CellFontBold, kCellBold)
GRID_FLAG_MEMBER(CellFontItalic, kCellItalic)
GRID_FLAG_MEMBER(CellFontUnderline, kCellUnderline)
#undef GRID_FLAG_MEMBER

int LynxGrid::CellProgressValue(int vRow, int vCol) const
{
    FixRef(vRow, vCol);
    checkStyleArgs(m_lastRow, Cols(), vRow, vCol);
    // In a progress bar column the Flags word holds the percentage itself and so has no room for
    // the flag bits. For other columns the word is not a value and the answer is 0.
    if (m_cols[vCol].DataType != dtProgressBar) return 0;
    return cellAt(vRow, vCol).Flags;
}

void LynxGrid::setCellProgressValue(int vRow, int vCol, int vNewValue)
{
    if (!FixRef(vRow, vCol)) return;
    if (m_cols[vCol].DataType != dtProgressBar) return;
    // Replaces the whole word and limits the value: 150 is stored as 100, -5 as 0.
    cellAt(vRow, vCol).Flags = quint16(std::clamp(vNewValue, 0, 100));
    DrawGrid(m_paintEnabled);
}

void LynxGrid::CellPicture(const QPixmap &picture, int vRow, int vCol)
{
    if (!FixRef(vRow, vCol)) return;
    // Stores the picture in the cell's extras, made on first use, and does not draw.
    rowAt(vRow).extraRef(vCol).Picture = picture;
}

QPixmap LynxGrid::CellPictureGet(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return QPixmap();
    const CellExtra *e = rowAt(vRow).extra(vCol);
    return e ? e->Picture : QPixmap();
}

void LynxGrid::setRowBackColor(int vRow, OleColor v)
{
    int c = -1;
    // Resolves the row once, so the loop below works on a fixed position. Each cell setter then
    // takes its own style entry.
    if (!FixRef(vRow, c)) return;
    for (int i = 0; i < Cols(); ++i) setCellBackColor(vRow, i, v);
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setRowForeColor(int vRow, OleColor v)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    for (int i = 0; i < Cols(); ++i) setCellForeColor(vRow, i, v);
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setRowFontBold(int vRow, bool v)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    for (int i = 0; i < Cols(); ++i) setCellFontBold(vRow, i, v);
    DrawGrid(m_paintEnabled);
}

QVariant LynxGrid::RowImage(int vRow) const
{
    int c = -1;
    if (!FixRef(vRow, c)) return QVariant();
    const int n = rowAt(vRow).Image;
    // The sign tells how the image was given: positive for a number, negative for a key. An image
    // set by the key of number 3 is held as -3 and read back as the key, which needs the list.
    if (n < 0) {
        if (!m_imageList) throw LynxGridError(91, QStringLiteral("Object variable not set"));
        return m_imageList->Key(-n);
    }
    return n;
}

void LynxGrid::setRowImage(int vRow, const QVariant &v)
{
    int c = -1;
    if (!FixRef(vRow, c)) return;
    int stored = 0;
    try {
        bool byKey = false;
        const int n = resolveImage(v, &byKey);
        stored = byKey ? -n : n;
    } catch (const LynxGridError &) {
        // A reference that cannot be resolved removes the row's image.
        stored = 0;
    }
    rowAt(vRow).Image = stored;
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setImageList(GridImageList *list)
{
    // Only the pointer is kept, so the list has to live as long as the grid uses it, or be
    // replaced by null first. Rows and cells keep their numbers, which now refer to the new list.
    m_imageList = list;
    RequestRedraw();
}

QVariant LynxGrid::ExpandRowImage() const
{
    if (m_expandRowImage < 0) {
        if (!m_imageList) throw LynxGridError(91, QStringLiteral("Object variable not set"));
        return m_imageList->Key(-m_expandRowImage);
    }
    return m_expandRowImage;
}

void LynxGrid::setExpandRowImage(const QVariant &v)
{
    try {
        // A key is turned into its number here and is not remembered as a key, unlike in
        // setRowImage.
        m_expandRowImage = qint16(resolveImage(v, nullptr));
    } catch (const LynxGridError &) {
        // A bad reference keeps the former image, where the row and cell setters would clear it.
        return;
    }
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setCenterRowImage(bool v) { m_centerRowImage = v; notify("CenterRowImage"); }
void LynxGrid::setApplySelectionToImages(bool v) { m_applySelectionToImages = v; notify("ApplySelectionToImages"); DrawGrid(m_paintEnabled); }
void LynxGrid::setCellProgressBarColor(OleColor v) { m_progressBarColor = v; notify("ProgressBarColor"); DrawGrid(m_paintEnabled); }

// ---------------------------------------------------------------------------
// totals line and row numbers

void LynxGrid::setShowRowNumbers(bool v)
{
    // Ignored while an edit is pending, so neither the setting nor the drawing changes under the
    // open edit box.
    if (m_editPending) return;
    m_showRowNumbers = v;
    notify("ShowRowNumbers");
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setShowRowNumbersVary(bool v)
{
    // Held back during an edit in the same way as setShowRowNumbers.
    if (m_editPending) return;
    m_showRowNumbersVary = v;
    notify("ShowRowNumbersVary");
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setTotalsLineShow(bool v)
{
    m_totalsLineShow = v;
    notify("TotalsLineShow");
    DrawGrid(m_paintEnabled);
}

QString LynxGrid::TotalsLineCaption(int Index) const
{
    // Reading with a bad index throws, while the setter below skips the write.
    checkCol(Index);
    return m_totalsCols[Index].Caption;
}

void LynxGrid::setTotalsLineCaption(int Index, const QString &v)
{
    // A bad index is passed over without an error; the drawing still follows.
    if (Index >= 0 && Index < Cols()) m_totalsCols[Index].Caption = v;
    DrawGrid(m_paintEnabled);
}

bool LynxGrid::TotalsLineColAvg(int Index) const
{
    checkCol(Index);
    return m_totalsCols[Index].ColAvg;
}

void LynxGrid::setTotalsLineColAvg(int Index, bool v)
{
    if (Index >= 0 && Index < Cols()) m_totalsCols[Index].ColAvg = v;
    DrawGrid(m_paintEnabled);
}

double LynxGrid::TotalsCol(int vCol) const
{
    // Asking for a column that does not exist gives 0 and does not throw.
    if (vCol < 0 || vCol >= Cols() || vCol >= int(m_colTotals.size())) return 0;
    // A running total, kept by the members that add, change and remove rows. Code that writes a
    // cell's text directly must adjust m_colTotals itself.
    return m_colTotals[vCol];
}

QString LynxGrid::TotalsText(int vCol) const
{
    return totalsText(vCol, true);
}

QString LynxGrid::TotalsCsvText(int vCol) const
{
    return totalsText(vCol, false);
}

// Builds the totals text for the screen and for CSV; they differ only in the column format. With
// #,##0.00 the screen shows 12,34,567.50 where CSV gets 1234567.5.
QString LynxGrid::totalsText(int vCol, bool formatted) const
{
    if (vCol < 0 || vCol >= Cols()) return QString();
    const GridColumn &c = m_cols[vCol];
    const TotalsLineColumn &t = m_totalsCols[vCol];
    // Other column types show just their caption, even though a total is kept for them.
    if (c.DataType != dtNumber) return t.Caption;
    double v = TotalsCol(vCol);
    // m_lastRow is a position, so the number of rows is one more. Hidden rows count too: a total
    // of 300 over four rows averages 75.
    if (t.ColAvg) v = v / double(m_lastRow + 1);
    QString num = QString::number(v, 'g', 15);
    if (formatted && !c.Format.isEmpty()) num = FormatText(num, c.Format);
    // With the caption Avg and the value 75 the text is "Avg 75"; without a caption there is no
    // leading blank.
    return t.Caption.isEmpty() ? num : t.Caption + QLatin1Char(' ') + num;
}
