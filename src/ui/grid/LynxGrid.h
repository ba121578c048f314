#pragma once
// LynxGrid: the program's own data grid, drawn by itself on a scroll area.
//
// Addressing (holds for every public member):
//  - a row argument or result is a row *display position* (0 = top row as
//    shown, counting hidden rows too); RowOrder maps it to the row's storage
//    slot. FormatCellsAlignment is the one member that takes storage slots.
//  - a column argument or result is a *column index* (the order in which the
//    columns were added); ColumnOrder maps a display position to it. Only
//    ToCol/FromCol of ColumnOrderChanged are display positions.
//  - vRow / vCol of -1 mean the current row / column. A row past the end is
//    taken as the last one; on a grid without rows a cell member gives its
//    empty value or does nothing.
// Widths and the minimum row height are in ScaleUnits (twips by default);
// everything else is in pixels. Colours are OLE colours: a value with the top
// bit set names a system colour by its low byte, any other is 0x00BBGGRR.
//
// Filling: setRedraw(false); AddColumn...; AddItem...; setCellText...;
// setRedraw(true). Clear() turns Redraw off again, so every refill ends by
// turning it on.
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractScrollArea>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

class QLineEdit;
class QLabel;
class QPainter;
class QTimer;
class QScrollBar;
class QSettings;
class GridImageList;

using OleColor = quint32;

// An error that a member reports to its caller (an index outside the tables,
// a value that does not fit its field). number follows the platform's
// run-time error numbers: 9 subscript out of range, 6 overflow, 5 invalid
// argument.
class LynxGridError : public std::runtime_error {
public:
    LynxGridError(int number, const QString &text);
    int number() const { return m_number; }

private:
    int m_number;
};

// A store of named values that a grid's design-time settings are saved to
// and read from (the host form's settings for this grid).
class GridPropertyBag {
public:
    virtual ~GridPropertyBag() = default;
    virtual QVariant ReadProperty(const QString &name, const QVariant &defaultValue) = 0;
    virtual void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = QVariant()) = 0;
};

// A bag kept in memory (also what tests use). A value written equal to its
// default is left out, as the host's bag may do.
class GridMemoryPropertyBag : public GridPropertyBag {
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override;
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = QVariant()) override;
    QVariantMap values;
};

class LynxGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Column data types.
    enum DataTypes { dtText = 0, dtNumber = 1, dtDate = 2, dtBoolean = 3, dtProgressBar = 4, dtCustom = 5, dtButton = 6 };
    // ThemeStyle: face of headers, caption bar and totals line.
    enum ThemeStyles {
        Style3D = 0, StyleFlat = 1, StyleXP = 2, StyleXPOffice = 3, StyleXPPlain = 4,
        StyleXPTheme = 5, StyleGradientTheme = 6, StyleGradientPlain = 7
    };
    // ThemeColor: a predefined colour scheme, custom colours, or the system's.
    enum ThemeColors { ColorBlue = 0, ColorSilver = 1, ColorOlive = 2, ColorGreen = 3, ColorGold = 4, ColorCustom = 5, ColorSystem = 6 };
    // Search modes of FindItem and FilterOn.
    enum SearchModes { smEquals = 0, smGreaterOrEqual = 1, smContains = 2, smNever = 3, smTypeAhead = 4, smBeginsWith = 5, smEndsWith = 6 };
    // FormatCells modes.
    enum FormatModes { fmBackColor = 1, fmForeColor = 4, fmImage = 8, fmFontName = 16, fmBold = 32, fmItalic = 64, fmUnderline = 128, fmHandPointer = 256, fmAlignment = 512 };
    // Text alignment flags (also ColAlignment/CellAlignment values).
    enum AlignFlags { alLeft = 0, alCenter = 1, alRight = 2, alTop = 0, alVCenter = 4, alBottom = 8 };

    explicit LynxGrid(QWidget *parent = nullptr);
    ~LynxGrid() override;

    // ----- data model -------------------------------------------------------
    int AddColumn(const QString &Caption, float Width = 500, int Alignment = 4, int DataType = 0,
                  const QString &Format = QString(), const QString &InputFilter = QString(), int ImageAlignment = 4,
                  bool WordWrap = false, int Index = 0, bool bVisible = true, bool bLocked = false);
    int AddRow(const QString &vstrItem = QString(), int vRow = -1, bool vbRowChecked = false, bool vbMarkAsNew = false,
               bool vbRowLocked = false, bool vbRowVisible = true, int vRowData = 0);
    int AddItem(const QString &vstrItem = QString(), int vRow = -1, bool vbRowChecked = false, bool vbMarkAsNew = false,
                bool vbRowLocked = false, bool vbRowVisible = true, int vRowData = 0);
    void RemoveRow(int vRow = -1);
    void RemoveItem(int vRow = -1);
    void Clear();
    void ClearAll();
    int ItemCount() const { return m_lastRow + 1; }
    int Rows() const { return m_lastRow + 1; }
    int Cols() const { return int(m_cols.size()); }
    int CacheIncrement() const { return m_cacheIncrement; }
    void setCacheIncrement(int vNewValue);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool vNewValue);
    void Refresh();
    // The user's locale information item lInfo (a Windows LOCALE_* number
    // for the items this program asks: language names, separators).
    QString GetInfo(int lInfo) const;

    // ----- cells, rows, columns ---------------------------------------------
    QString CellText(int vRow = -1, int vCol = -1) const;
    void setCellText(int vRow, int vCol, const QString &vNewValue);
    QString CellTag(int vRow = -1, int vCol = -1) const;
    void setCellTag(int vRow, int vCol, const QString &vNewValue);
    bool CellChecked(int vRow = -1, int vCol = -1) const;
    void setCellChecked(int vRow, int vCol, bool vNewValue);
    int CellAlignment(int vRow, int vCol) const;
    void setCellAlignment(int vRow, int vCol, int vNewValue);
    bool CellWordWrap(int vRow, int vCol) const;
    void setCellWordWrap(int vRow, int vCol, bool vNewValue);
    bool CellChanged(int vRow, int vCol) const;

    bool RowChecked(int vRow = -1) const;
    void setRowChecked(int vRow, bool vNewValue);
    bool RowSelected(int vRow = -1) const;
    void setRowSelected(int vRow, bool vNewValue);
    bool RowLocked(int vRow = -1) const;
    void setRowLocked(int vRow, bool vNewValue);
    bool RowVisible(int vRow = -1) const;
    void setRowVisible(int vRow, bool vNewValue);
    int RowData(int vRow = -1) const;
    void setRowData(int vRow, int vNewValue);
    QString RowTag(int vRow = -1) const;
    void setRowTag(int vRow, const QString &vNewValue);
    int RowGroupHeader(int vRow = -1) const;
    void setRowGroupHeader(int vRow, int vNewValue);
    bool RowAdded(int vRow) const;
    bool RowChanged(int vRow) const;

    QString ColHeading(int vCol) const;
    void setColHeading(int vCol, const QString &vNewValue);
    int ColAlignment(int vCol) const;
    void setColAlignment(int vCol, int vNewValue);
    int ColImageAlignment(int vCol) const;
    void setColImageAlignment(int vCol, int vNewValue);
    QString ColFormat(int vCol) const;
    void setColFormat(int vCol, const QString &vNewValue);
    QString ColInputFilter(int vCol) const;
    void setColInputFilter(int vCol, const QString &vNewValue);
    int ColType(int vCol) const;
    void setColType(int vCol, int vNewValue);
    bool ColVisible(int vCol) const;
    // A column given no width (added or set to a width of 0): it never shows.
    bool ColHasNoWidth(int vCol) const;
    void setColVisible(int vCol, bool vNewValue);
    bool ColLocked(int vCol) const;
    void setColLocked(int vCol, bool vNewValue);
    QString ColTag(int vCol) const;
    void setColTag(int vCol, const QString &vNewValue);
    bool ColWordWrap(int vCol) const;
    void setColWordWrap(int vCol, bool vNewValue);

    bool CellsChanged() const { return m_cellsChangedMark; }
    int CheckedCount() const;
    bool RowCheckBoxes() const { return m_rowCheckBoxes; }
    void setRowCheckBoxes(bool vNewValue);

    // ----- values and formats -----------------------------------------------
    // The lenient number reader used for totals and number sorting.
    static double rVal(const QString &vString) { return rVal(QStringView(vString)); }
    static double rVal(QStringView vString);
    QVariant CellValue(int vRow = -1, int vCol = -1) const;
    void setCellValue(int vRow, int vCol, const QVariant &vNewValue);
    void FormatCells(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int Mode = 8,
                     const QString &vNewValue = QString(), int vNewAlign = 4);
    // Row numbers are storage slots here (the order rows were added in).
    void FormatCellsAlignment(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int vAlignment = 4);

    // ----- cell styles, images, progress -------------------------------------
    OleColor CellBackColor(int vRow = -1, int vCol = -1) const;
    void setCellBackColor(int vRow, int vCol, OleColor vNewValue);
    OleColor CellForeColor(int vRow = -1, int vCol = -1) const;
    void setCellForeColor(int vRow, int vCol, OleColor vNewValue);
    QString CellFontName(int vRow = -1, int vCol = -1) const;
    void setCellFontName(int vRow, int vCol, const QString &vNewValue);
    bool CellHandPointer(int vRow = -1, int vCol = -1) const;
    void setCellHandPointer(int vRow, int vCol, bool vNewValue);
    int CellImage(int vRow = -1, int vCol = -1) const;
    void setCellImage(int vRow, int vCol, const QVariant &vNewValue);  // number or key
    bool CellFontBold(int vRow = -1, int vCol = -1) const;
    void setCellFontBold(int vRow, int vCol, bool vNewValue);
    bool CellFontItalic(int vRow = -1, int vCol = -1) const;
    void setCellFontItalic(int vRow, int vCol, bool vNewValue);
    bool CellFontUnderline(int vRow = -1, int vCol = -1) const;
    void setCellFontUnderline(int vRow, int vCol, bool vNewValue);
    int CellProgressValue(int vRow = -1, int vCol = -1) const;
    void setCellProgressValue(int vRow, int vCol, int vNewValue);
    void CellPicture(const QPixmap &picture, int vRow = -1, int vCol = -1);
    QPixmap CellPictureGet(int vRow = -1, int vCol = -1) const;
    void setRowBackColor(int vRow, OleColor vNewValue);
    void setRowForeColor(int vRow, OleColor vNewValue);
    void setRowFontBold(int vRow, bool vNewValue);
    QVariant RowImage(int vRow = -1) const;   // number, or the key it was set by
    void setRowImage(int vRow, const QVariant &vNewValue);
    GridImageList *ImageList() const { return m_imageList; }
    void setImageList(GridImageList *list);
    QVariant ExpandRowImage() const;
    void setExpandRowImage(const QVariant &vNewValue);
    bool CenterRowImage() const { return m_centerRowImage; }
    void setCenterRowImage(bool v);
    bool ApplySelectionToImages() const { return m_applySelectionToImages; }
    void setApplySelectionToImages(bool v);
    OleColor CellProgressBarColor() const { return m_progressBarColor; }
    void setCellProgressBarColor(OleColor v);

    // ----- themes and colours -------------------------------------------------
    int ThemeStyle() const { return m_themeStyle; }
    void setThemeStyle(int v);
    int ThemeColor() const { return m_themeColor; }
    void setThemeColor(int vData);
    OleColor ThemeCustomColorFrom() const { return m_themeFrom; }
    void setThemeCustomColorFrom(OleColor new_ColorFrom);
    OleColor ThemeCustomColorTo() const { return m_themeTo; }
    void setThemeCustomColorTo(OleColor new_ColorTo);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor v);
    OleColor BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(OleColor v);
    OleColor BackColorEvenRows() const { return m_backColorEvenRows; }
    void setBackColorEvenRows(OleColor v);
    bool BackColorEvenRowsEnabled() const { return m_backColorEvenRowsEnabled; }
    void setBackColorEvenRowsEnabled(bool v);
    OleColor BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(OleColor v);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor v);
    OleColor ForeColorHdr() const { return m_foreColorHdr; }
    void setForeColorHdr(OleColor v);
    OleColor ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(OleColor v);
    OleColor GridColor() const { return m_gridColor; }
    void setGridColor(OleColor v);
    int GridLines() const { return m_gridLines; }
    void setGridLines(int v);
    int GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int v);
    OleColor FocusRectColor() const { return m_focusRectColor; }
    void setFocusRectColor(OleColor v);
    bool FocusRectHide() const { return m_focusRectHide; }
    void setFocusRectHide(bool v);
    int FocusRectMode() const { return m_focusRectMode; }
    void setFocusRectMode(int v);
    int FocusRectStyle() const { return m_focusRectStyle; }
    void setFocusRectStyle(int v);
    bool FocusRowHighlight() const { return m_focusRowHighlight; }
    void setFocusRowHighlight(bool v);
    bool FocusRowHighlightKeepTextForecolor() const { return m_keepTextForecolor; }
    void setFocusRowHighlightKeepTextForecolor(bool v);
    int FocusRowHighlightStyle() const { return m_focusRowHighlightStyle; }
    void setFocusRowHighlightStyle(int v);
    bool AlphaBlendSelection() const { return m_alphaBlendSelection; }
    void setAlphaBlendSelection(bool v);
    int Appearance() const { return m_appearance; }
    void setAppearance(int udtValue);

    // Colour arithmetic (RGB values 0x00BBGGRR).
    QRgb TranslateColorRgb(OleColor c) const;  // as a QRgb
    static quint32 TranslateColor(OleColor c);  // OLE colour -> 0x00BBGGRR
    static quint32 OffsetColor(OleColor c, int step);
    static quint32 ShiftColor(quint32 rgb, int step);
    static quint32 BlendColor(quint32 c1, quint32 c2, int ratio);

    // ----- layout -------------------------------------------------------------
    bool ColumnHeaders() const { return m_columnHeaders; }
    void setColumnHeaders(bool v);
    int ColumnHeaderLines() const { return m_columnHeaderLines; }
    void setColumnHeaderLines(int v);
    bool ColumnHeaderSmall() const { return m_columnHeaderSmall; }
    void setColumnHeaderSmall(bool v) { m_columnHeaderSmall = v; }
    int MinRowHeight() const { return m_minRowHeight; }
    void setMinRowHeight(int v);
    int MinVerticalOffset() const { return m_minVerticalOffset; }
    void setMinVerticalOffset(int v);
    int MaxLineCount() const { return m_maxLineCount; }
    void setMaxLineCount(int v);
    int ScaleUnits() const { return m_scaleUnits; }
    void setScaleUnits(int v);
    float ColWidth(int vCol) const;
    void setColWidth(int vCol, float vNewValue);
    void ColWidthAutoSize(int vCol = -1);
    void ColForceFit();
    // Fits the columns to the width again whenever the visible area changes
    // size (a window resized, a scroll bar shown or hidden).
    void setKeepColumnsFitted(bool on);
    bool KeepColumnsFitted() const { return m_keepFitted; }
    float RowHeight(int vRow = -1) const;
    void setRowHeight(int vRow, float vNewValue);
    int VisibleWidth();
    int VisibleHeight();
    int RowFirstVisible() const { return m_rowFirstVisible; }
    int RowLastVisible() const { return m_rowLastVisible; }

    // ----- scrolling ----------------------------------------------------------
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int v);
    int ScrollBarStyle() const { return m_scrollBarStyle; }
    void setScrollBarStyle(int v);
    bool ScrollTrack() const { return m_scrollTrack; }
    void setScrollTrack(bool v);
    int FreezeAtCol() const { return m_freezeAtCol; }
    void setFreezeAtCol(int v);
    int SBLargeChange(int eBar) const;
    void setSBLargeChange(int eBar, int iLargeChange);

    // ----- selection and keyboard ---------------------------------------------
    int Row() const { return m_row; }
    void setRow(int vRow);
    int Col() const;
    void setCol(int vCol);
    void RowColSet(int lNewRow = -1, int lNewCol = -1);
    int MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(int vNewValue);
    int SelectedCount() const;
    void SelectedClearAll();
    void RowUnSelect();
    void DeleteSelected();
    bool AllowDelete() const { return m_allowDelete; }
    void setAllowDelete(bool v);
    bool AllowInsert() const { return m_allowInsert; }
    void setAllowInsert(bool v);

    // ----- editing ------------------------------------------------------------
    bool AllowEdit() const { return m_allowEdit; }
    void setAllowEdit(bool v);
    int EditTrigger() const { return m_editTrigger; }
    void setEditTrigger(int v);
    int EditMove() const { return m_editMove; }
    void setEditMove(int v);
    OleColor BackColorEdit() const { return m_backColorEdit; }
    void setBackColorEdit(OleColor v);
    OleColor ForeColorEdit() const { return m_foreColorEdit; }
    void setForeColorEdit(OleColor v);
    bool EditPending() const { return m_editPending; }
    // Binds a host control as the column's cell editor (nullptr unbinds).
    // MoveControl bits: 1 height, 2 width, 4 left, 8 top.
    void BindControl(int vCol, QWidget *Ctrl, int MoveControl = 15);
    bool UpdateCell(bool bAllowMove = false);
    void ForceCellEdit(int lNewRow = -1, int lNewCol = -1, bool bBlankCell = false);
    QLineEdit *editBox() const { return m_txtEdit; }
    QWidget *toolTipWindow() const;

    // ----- mouse --------------------------------------------------------------
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const;
    bool AllowColumnResizing() const { return m_allowColumnResizing; }
    void setAllowColumnResizing(bool v);
    bool AllowRowResizing() const { return m_allowRowResizing; }
    void setAllowRowResizing(bool v);
    bool AllowColumnSort() const { return m_allowColumnSort; }
    void setAllowColumnSort(bool v);
    bool AllowColumnSwap() const { return m_allowColumnSwap; }
    void setAllowColumnSwap(bool v);
    bool AllowColumnDrag() const { return m_allowColumnDrag; }
    void setAllowColumnDrag(bool v);
    bool AllowColumnHover() const { return m_allowColumnHover; }
    void setAllowColumnHover(bool v);
    bool AllowWordWrap() const { return m_allowWordWrap; }
    void setAllowWordWrap(bool v);

    // ----- sorting, find, filter, export --------------------------------------
    void Sort(int vCol1 = -1, int vCol1SortType = -1, int vCol2 = -1, int vCol2SortType = -1);
    int SortCol1() const { return m_sortCol1; }
    int SortCol2() const { return m_sortCol2; }
    int ColSortState(int vCol) const;
    int FindItem(const QString &SearchText, int SearchColumn = -1, int SearchMode = 0, bool MatchCase = false,
                 int StartingRow = 0) const;
    void FilterOn(const QString &FilterText, int SearchColumn, int SearchMode = 0, bool MatchCase = false,
                  int StartingRow = 0);
    void FilterOff(int StartingRow = 0);
    int SearchColumn() const { return m_searchColumn; }
    void setSearchColumn(int v);
    // Writes <desktop>/<strGridName>.csv and offers to open it.
    void ExportGrid(const QString &strGridName, bool vbVisibleColsOnly = true, bool vbVisibleRowsOnly = false,
                    bool vbBooleanAsText = true);
    // The text ExportGrid writes (the file's content before its encoding).
    QString ExportText(bool vbVisibleColsOnly = true, bool vbVisibleRowsOnly = false, bool vbBooleanAsText = true) const;
    bool AutoToolTips() const { return m_autoToolTips; }
    void setAutoToolTips(bool v);

    // ----- design-time properties ---------------------------------------------
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    int CaptionAlignment() const { return m_captionAlignment; }
    void setCaptionAlignment(int v);
    bool DisplayEllipsis() const { return m_displayEllipsis; }
    void setDisplayEllipsis(bool v);
    bool Enabled() const { return isEnabled(); }
    QFont Font() const { return m_font; }
    void setGridFont(const QFont &f);
    QFont FontHeader() const { return m_fontHeader; }
    void setFontHeader(const QFont &f);
    WId hWnd() const { return winId(); }
    void InitProperties();
    void ReadProperties(GridPropertyBag &bag);
    void WriteProperties(GridPropertyBag &bag) const;

    // ----- saved column layouts (the user's settings) --------------------------
    void ColWidthsSave(const QString &UniqueGridName);
    void ColWidthsLoad(const QString &UniqueGridName);
    void ColOrderSave(const QString &UniqueGridName);
    void ColOrderLoad(const QString &UniqueGridName);
    void ColOrderRestore(const QString &UniqueGridName = QString());
    // Where layouts are kept: the user's settings by default; tests point it
    // at a file of their own.
    static void setLayoutSettingsFile(const QString &iniPath);

    // ----- totals line and row numbers -------------------------------------------
    bool ShowRowNumbers() const { return m_showRowNumbers; }
    void setShowRowNumbers(bool v);
    bool ShowRowNumbersVary() const { return m_showRowNumbersVary; }
    void setShowRowNumbersVary(bool v);
    bool TotalsLineShow() const { return m_totalsLineShow; }
    void setTotalsLineShow(bool v);
    QString TotalsLineCaption(int Index) const;
    void setTotalsLineCaption(int Index, const QString &v);
    bool TotalsLineColAvg(int Index) const;
    void setTotalsLineColAvg(int Index, bool v);
    double TotalsCol(int vCol) const;
    // The text of a column's cell on the totals line: its caption and the
    // total (or average) in the column's display format.
    QString TotalsText(int vCol) const;
    // The same cell in the CSV file: the number in its plain form (up to 15
    // significant digits), whatever the column's format.
    QString TotalsCsvText(int vCol) const;

    // ----- geometry and state, for hosts that need them (and tests) -----------
    int ColumnOrderAt(int displayPos) const;   // column index shown there
    int RowOrderAt(int displayPos) const;      // storage slot shown there
    int ColumnPosition(int colIndex) const;    // display position of a column
    int CurrentColPos() const { return m_currentColPos; }
    bool FixRef(int &vRow, int &vCol) const;
    int ColumnAtX(double x) const;
    int RowAtY(double y) const;
    QRect CellPartRect(int row, int colPos, int rowTop, int kind) const;
    int RowTop(int R, int S = -1) const;
    int PageRowCount() const;
    int HeaderHeight() const { return m_headerHeight; }
    int CaptionHeight() const { return m_captionHeight; }
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    int LineHeight() const { return m_lineHeight; }
    int GutterWidth() const { return m_gutterWidth; }
    int RowNumberWidth() const { return m_rowNumberWidth; }
    int ColumnLeftPx(int colIndex) const;
    int ColumnWidthPx(int colIndex) const;
    // The pixels a column needs to show its heading whole, in the header's
    // font and lines, with the room a sort arrow takes.
    int HeadingNeedPx(int colIndex) const;
    int GetScrollValue(int bar) const;
    int GetScrollMin(int bar) const;
    int GetScrollMax(int bar) const;   // raw maximum, page included
    bool ScrollBarShown(int bar) const;
    void SetScrollValue(int bar, int value);
    void UpdateScrollBars();
    int StyleCount() const;
    int StyleUseCount(int styleIndex) const;
    int CellStyleIndex(int vRow, int vCol) const;
    bool RepaintPending() const { return m_repaintPending; }
    bool ScrollBarsPending() const { return m_scrollBarsPending; }
    int PaintCount() const { return m_paintCount; }
    int LastKeyCode() const { return m_lastKeyCode; }
    // Paints the whole grid now (or only marks a paint pending when PaintNow
    // is false) into the grid's picture and shows it.
    void DrawGrid(bool PaintNow, bool HideFocus = false);
    // Breaks text into lines narrower than width pixels (CR LF between them)
    // in the grid font; lineLimit -1 for no limit.
    QString EllipsizeText(const QString &text, int width, int lineLimit) const;
    // Key handling as the keyboard gives it (VB key codes, Shift bits 1 Shift,
    // 2 Ctrl, 4 Alt; KeyAscii the typed character). Used by the key events.
    void HandleKeyDown(int &KeyCode, int Shift);
    void HandleKeyPress(int &KeyAscii);
    void HandleKeyUp(int &KeyCode, int Shift);
    // Formats a cell text with a column format (numbers and dates).
    static QString FormatText(const QString &text, const QString &format);
    // A cell text read as a date (day-month-year first); false when it is none.
    static bool ReadDate(const QString &text, double &value);

signals:
    void Click();
    // A double-click on a row; in a grid that takes no editing, also Enter
    // on its current row, so a list whose rows open does so by the keys as by
    // the mouse.
    void DblClick();
    void KeyDown(int &KeyCode, int &Shift);
    void KeyPress(int &KeyAscii);
    void KeyUp(int &KeyCode, int &Shift);
    void MouseDown(int &Button, int &Shift, float &X, float &Y);
    void MouseMove(int &Button, int &Shift, float &X, float &Y);
    void MouseUp(int &Button, int &Shift, float &X, float &Y);
    void CellButtonClick(int Row, int Col);
    void CellImageClick(int Row, int Col);
    void CellHandClick(int Row, int Col, int &Shift);
    void CellClick(int Row, int Col, int &Shift);
    void ColumnClick(int Col);
    void ColumnSizeChanged(int Col, int MoveControl);
    void CustomSort(bool &Ascending, int &Col, QString &Value1, QString &Value2, bool &Swap);
    void ColumnOrderChanged(int ToCol, int FromCol);
    void RowCheckChanged(int Row);
    void RowCountChanged();
    void MouseEnter();
    void MouseLeave();
    void RowColChanged();
    void Scroll();
    void SelectionChanged();
    void SortComplete();
    void ThemeChanged();
    void EditKeyPress(int Col, int &KeyAscii);
    void BeforeEdit(int Row, int Col, bool &Cancel);
    void AfterEdit(int Row, int Col, QString &vNewValue, bool &Cancel);
    void BeforeDelete(int Row, bool &Cancel);
    void AfterDelete();
    void BeforeInsert(int Row, bool &Cancel);
    void AfterInsert(int Row);
    void RequestRowData(int Row);
    void RequestEdit(int Row, int Col, bool &Cancel);
    void RequestUpdate(int Row, int Col, QString &NewValue, bool &Cancel);
    // The property-changed notice, under the property's stored name.
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void scrollContentsBy(int, int) override {}

public:
    // ----- the grid's tables (public so that helpers of this folder and tests
    // can check invariants; hosts use the members above) ------------------------
    struct CellExtra {
        QString Tag;
        QPixmap Picture;
    };
    // What a cell holds besides its text (six bytes: a grid of a year's
    // register has a million cells).
    struct GridCell {
        qint16 Alignment = 4;
        qint16 StyleIndex = -1;
        quint16 Flags = 0;
    };
    // The texts of a row once one of them was written, the row's tag and the
    // cells' tags and pictures; most rows never get one.
    struct RowDetail {
        QString Tag;
        std::vector<QString> Texts;                     // empty: cut from Line
        std::vector<std::unique_ptr<CellExtra>> Extras;  // empty: none yet
    };
    // A row keeps its item as given (Line, shared with the caller's string)
    // and cuts a cell's text from it when the text is read: a row costs one
    // string instead of one per cell. The item's tab-separated parts go to
    // the columns in order (parts past the last column are dropped); a column
    // past the last part, and every column of an empty item, has a null
    // text. Writing a cell cuts the whole row into Detail->Texts for good.
    struct GridRow {
        int Height = 0;
        int Image = 0;
        int RowData = 0;
        quint16 Flags = 0;
        qint16 GroupHeader = 0;
        bool Visible = true;
        int Parts = 0;  // the columns Line gave texts to (those there were then)
        QString Line;
        std::unique_ptr<RowDetail> Detail;
        std::vector<GridCell> Cells;

        bool isCut() const { return Detail && !Detail->Texts.empty(); }
        // The text of column c, as CellText gives it.
        QString text(int c) const;
        // The same without a copy (valid while the row is unchanged).
        QStringView view(int c) const;
        // The text of column c to write to (the row is cut first).
        QString &textRef(int c);
        RowDetail &detail();
        CellExtra *extra(int c) const;
        CellExtra &extraRef(int c);
    };
    struct GridColumn {
        QPointer<QWidget> BoundControl;
        float Width = 0;
        int WidthPx = 0;
        // The width its texts took when it was last sized to them: a fit
        // that keeps other headings whole takes none of it.
        int ContentPx = 0;
        int Left = 0;
        int Alignment = 4;
        int ImageAlignment = 4;
        int SortState = 0;
        qint16 DataType = 0;
        quint16 Flags = 0;
        quint16 MoveControl = 15;
        bool Visible = true;
        // Given no width (a key column kept beside the shown ones): it stays
        // at no width through every fit, auto-size and stored layout.
        bool NoWidth = false;
        QString Caption;
        QString Format;
        QString InputFilter;
        QString Tag;
        bool Locked = false;
    };
    struct CellStyle {
        OleColor BackColor = 0;
        OleColor ForeColor = 0;
        QString FontName;
        bool HandPointer = false;
        int UseCount = 0;
        qint16 Image = 0;
    };
    struct TotalsLineColumn {
        bool ColAvg = false;
        QString Caption;
    };

private:
    friend class LynxGridPainter;
    // model helpers
    void RequestRedraw();
    void EnableRedraw(bool bEnable);
    void MarkCellChanged(int vRow, int vCol, bool bChanged);
    bool SelectRowRange(bool bSelect, int &RowFrom, int &RowTo);
    void ApplyCellFormat(int slot, int vCol, int Mode, const QVariant &value);
    GridCell &cellAt(int vRow, int vCol) { return m_rows[m_rowOrder[vRow]].Cells[vCol]; }
    const GridCell &cellAt(int vRow, int vCol) const { return m_rows[m_rowOrder[vRow]].Cells[vCol]; }
    GridRow &rowAt(int vRow) { return m_rows[m_rowOrder[vRow]]; }
    const GridRow &rowAt(int vRow) const { return m_rows[m_rowOrder[vRow]]; }
    const CellStyle *styleOf(const GridCell &c) const;
    int findOrMakeStyle(const CellStyle &a);
    void checkCol(int vCol) const;
    void notify(const char *name) { emit PropertyChanged(QString::fromLatin1(name)); }
    int resolveImage(const QVariant &v, bool *byKey) const;
    // layout
    void CalcMetrics();
    int CalcHeaderHeight(const QFont &f) const;
    void CalcRowHeight(int vRow);
    void AutoSizeColumn(int C);
    bool IsGutterColumn(int N) const;
    void ColumnLeft(int P, int &left, int &right, bool &rightWritten) const;
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;
    int toPixelsX(double v) const;
    int toPixelsY(double v) const;
    double fromPixelsX(int px) const;
    QSize clientSize() const;
    // scrolling
    void SetScrollMax(int bar, int value);
    void SetScrollMin(int bar, int value);
    void ShowScrollBarOf(int bar, bool show);
    void fitColumnsOnce();
    void keepHeadingsWhole(int room);
    void fitIfPending();
    void syncScrollBar(int bar);
    int maxScrollPos(int bar) const;
    bool SetCurrentCell(int row, int col, bool bScroll, bool bSet);
    int NextSelectableRow(int step, int flags) const;
    int PrevSelectableRow(int step, int flags) const;
    int PrevEditableColumn(bool fromEnd);
    int NextEditableColumn(bool fromStart);
    void DragAutoScrollStep();
    void StartDragAutoScroll(int direction);
    void HandleScrollRequest(int bar, int request, bool wheel);
    // keyboard / editing
    int NextUnlockedRow(bool bUp) const;
    int PageUpRow(int fromRow) const;
    bool CanEdit() const { return m_allowEdit && m_lastRow >= 0; }
    void StartEdit(int row, int colPos);
    bool EditOrCommit(bool bMove);
    void PositionEditor();
    void DiscardEdit();
    void txtEdit_KeyPress(int &KeyAscii);
    void TypeAhead(QChar ch);
    // mouse
    void SetHandCursor(bool on);
    void HandlePress(int Button, int Shift, float X, float Y);
    void HandleRelease(int Button, int Shift, float X, float Y);
    void HandleClick();
    void HandleDblClick();
    void HandleMove(int Button, int Shift, float X, float Y);
    void HeaderRelease(int c);
    void CellRelease(float X, float Y);
    // tooltip
    void CheckToolTip(int row, int col);
    void ShowToolTip(int row, int col);
    void hideToolTip();
    // sorting
    void SortRange(int first, int last, int col, int direction);
    void SortRuns();
    // painting (LynxGridPaint.cpp)
    void paintAll(QPainter &p, bool hideFocus);
    void DrawCaption(QPainter &p);
    int DrawHeaderRow(QPainter &p, bool singleLine);
    void DrawHeaderCell(QPainter &p, int col, int state, bool singleLine, bool rowNumberHeader);
    void redrawHeaderRow(bool singleLine = false);
    void redrawHeaderCell(int col, int state);
    void drawRowCells(QPainter &p, int i, int y, int h, bool selected, int hpos);
    void drawCheckBox(QPainter &p, const QRect &r, bool checked);
    void drawTotalsLine(QPainter &p, int y, int right, int hpos);
    QString totalsText(int vCol, bool formatted) const;
    void drawFace(QPainter &p, QRect r, int state, bool caption, bool totals);
    void DrawThemedFace(QPainter &p, const QRect &r, int state, bool caption, bool themed);
    void DrawCustomFrame(QPainter &p, QRect &r, int state);
    void DrawHeaderGradient(QPainter &p, const QRect &r, int state, bool caption, bool plain);
    void DrawSortArrow(QPainter &p, int x, int y, int width, int height, int direction);
    void DrawCellButton(QPainter &p, QRect &r, int state);
    QRect DrawCellText(QPainter *p, const QFont &font, const QString &text, QRect rect, int flags) const;
    void ApplyThemeColor();
    void SetDefaultThemeColor(int value);
    void ensureCanvas();

    // tables
    std::vector<GridColumn> m_cols;
    std::vector<int> m_colOrder{0};
    // size = upper bound + 1. Rows stay where they were made as the table
    // grows (a vector would move them all, touching twice their memory).
    std::deque<GridRow> m_rows;
    std::vector<int> m_rowOrder;      // same size as m_rows
    std::vector<CellStyle> m_styles;
    std::vector<double> m_colTotals;
    std::vector<TotalsLineColumn> m_totalsCols;
    int m_lastRow = -1;
    int m_row = -1;
    int m_currentColPos = -1;
    int m_cacheIncrement = 10;
    bool m_redraw = false;
    bool m_paintEnabled = false;
    bool m_repaintPending = false;
    bool m_scrollBarsPending = false;
    bool m_cellsChangedMark = false;
    bool m_paintBusy = false;
    int m_paintCount = 0;

    // properties
    bool m_rowCheckBoxes = false;
    int m_themeStyle = 2;
    int m_themeColor = 6;
    OleColor m_themeFrom = 0x404080, m_themeTo = 0xC0E0FF;
    OleColor m_backColor = 0x80000005, m_backColorBkg = 0x8000000C, m_backColorEvenRows = 0xEDEBE0;
    bool m_backColorEvenRowsEnabled = true;
    OleColor m_backColorSel = 0x8000000D, m_foreColor = 0x80000008, m_foreColorHdr = 0x80000008,
             m_foreColorSel = 0x8000000E, m_gridColor = 0xC0C0C0, m_focusRectColor = 0xFFFF;
    int m_gridLines = 1, m_gridLineWidth = 1;
    bool m_focusRectHide = false;
    int m_focusRectMode = 0, m_focusRectStyle = 1;
    bool m_focusRowHighlight = true, m_keepTextForecolor = false;
    int m_focusRowHighlightStyle = 0;
    bool m_alphaBlendSelection = false;
    int m_appearance = 1;
    GridImageList *m_imageList = nullptr;
    int m_expandRowImage = 0;
    bool m_centerRowImage = true, m_applySelectionToImages = false;
    OleColor m_progressBarColor = 0x8080FF;
    bool m_columnHeaders = true;
    int m_columnHeaderLines = 1;
    bool m_columnHeaderSmall = false;
    int m_minRowHeight = 0, m_minVerticalOffset = 2, m_maxLineCount = 0, m_scaleUnits = 1;
    int m_scrollBars = 2, m_scrollBarStyle = 0;
    bool m_scrollTrack = true;
    int m_freezeAtCol = -1;
    int m_multiSelect = 0;
    bool m_allowDelete = false, m_allowInsert = false, m_allowEdit = false;
    int m_editTrigger = 52, m_editMove = 0;
    OleColor m_backColorEdit = 0x80000018, m_foreColorEdit = 0x80000017;
    bool m_allowColumnResizing = false, m_allowRowResizing = false, m_allowColumnSort = false,
         m_allowColumnSwap = false, m_allowColumnDrag = false, m_allowColumnHover = true, m_allowWordWrap = false;
    int m_searchColumn = 0;
    bool m_autoToolTips = true;
    int m_borderStyle = 1;
    QString m_caption;
    int m_captionAlignment = 5;
    bool m_displayEllipsis = true;
    bool m_keyInputEnabled = true;
    QFont m_font, m_fontHeader;
    bool m_showRowNumbers = false, m_showRowNumbersVary = true, m_totalsLineShow = false;

    // layout state
    int m_lineHeight = 0, m_captionHeight = 0, m_headerHeight = 0, m_defaultRowHeight = 0;
    int m_checkBoxSize = 0, m_rowImageLeft = 3, m_gutterWidth = 3;
    bool m_hasImageList = false;
    int m_listImageWidth = 0, m_listImageHeight = 0;
    int m_textFlagsExtra = 0;
    int m_rowNumberWidth = 0;
    int m_rowFirstVisible = 0, m_rowLastVisible = 0;
    int m_lastPaintRight = 0;
    int m_rowLastVisibleAsk = -2;

    // scroll state (Win32-style: the maximum includes the page)
    int m_sbMin[2] = {0, 0}, m_sbMax[2] = {0, 0}, m_sbPage[2] = {5, 5}, m_sbPos[2] = {0, 0};
    bool m_sbShown[2] = {false, false};
    int m_sbTrack[2] = {0, 0};
    bool m_inUpdateBars = false;
    bool m_keepFitted = false, m_inForceFit = false, m_fitPending = false;
    // A fit asked for before the grid stood at its place on screen is done
    // again once it does: fitted to a hidden grid's default size, the
    // columns would stay squashed.
    bool m_fitWhenPlaced = false;
    bool m_scrollAttached = false;
    bool m_syncingBars = false;
    bool m_rowMoveBlocked = false, m_colMoveBlocked = false;
    int m_dragScrollDirection = 0;
    QTimer *m_dragTimer = nullptr;
    int m_rememberedCol = 0;

    // keyboard / editing state
    int m_lastKeyCode = 0;
    int m_lastShift = 0;
    QString m_typeAheadText;
    QElapsedTimer m_typeAheadClock;
    bool m_typeAheadStarted = false;
    bool m_typeAheadBlocked = false;
    bool m_editPending = false;
    int m_editRow = -1, m_editColPos = -1;
    QLineEdit *m_txtEdit = nullptr;
    QPointer<QWidget> m_editorOldParent;

    // mouse state
    int m_mouseRow = -1, m_mouseColPos = 0, m_pressedRow = -1, m_pressedHeaderCol = -1;
    bool m_buttonDown = false;
    int m_resizeCol = -1, m_resizeOriginX = 0, m_resizeRow = -1, m_resizeOriginY = 0;
    bool m_zoneScanBusy = false;
    int m_swapSourceCol = -1, m_dragSourceCol = -1, m_hotHeaderCol = -1;
    int m_mousePointer = 0;
    bool m_mouseInside = false;
    bool m_pressWasDouble = false;

    // sort state
    int m_sortCol1 = -1, m_sortCol2 = -1;

    // tooltip
    QLabel *m_picToolTip = nullptr;
    QTimer *m_toolTipTimer = nullptr;
    bool m_toolTipWaiting = false, m_toolTipCancel = false;

    // the grid's picture (what DrawGrid drew last)
    QPixmap m_canvas;
};
