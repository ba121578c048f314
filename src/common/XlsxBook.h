#pragma once
// Writes one worksheet of an .xlsx workbook through libxlsxwriter: text,
// number and date cells addressed by row and column counted from 1, header
// cells with a fill, font colour, bold type and a thin border, and column
// widths fitted to what was written. Colours are given as the screens give
// them, Excel colour values with blue in the high byte (255 red, 65535
// yellow, 16777215 white). Errors are std::runtime_error.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

struct XlsxCellStyle {
    bool fill = false;
    unsigned int fillColour = 0;  // Excel colour value
    bool fontColourSet = false;
    unsigned int fontColour = 0;
    bool bold = false;
    bool border = false;  // continuous thin border all round
    double fontSize = 0;  // 0: the sheet's default size
    bool centred = false;
    bool rightAligned = false;
    const char *numFormat = nullptr;  // an Excel number format ("#,##0.00"), or none
};

class XlsxBook {
public:
    // Starts a workbook at the path with one worksheet of the given name
    // (empty: "Sheet1"). Throws when the file cannot be made.
    explicit XlsxBook(const QString &path, const QString &sheetName = QString());
    // rowByRow: the rows go to disk as they are written, so a long sheet is
    // not held; each row is then written whole before the next, in order.
    XlsxBook(const QString &path, const QString &sheetName, bool rowByRow);
    ~XlsxBook();
    XlsxBook(const XlsxBook &) = delete;
    XlsxBook &operator=(const XlsxBook &) = delete;

    void text(int row, int column, const QString &value, const XlsxCellStyle *style = nullptr);
    void number(int row, int column, double value, const XlsxCellStyle *style = nullptr);
    // Text across the columns of one row, merged into one centred cell.
    void merged(int row, int firstColumn, int lastColumn, const QString &value, const XlsxCellStyle *style = nullptr);
    // A date cell shown as dd-mm-yyyy; an invalid date writes nothing.
    void date(int row, int column, const QDate &value);
    // A date cell in the style given (its numFormat shows the date).
    void date(int row, int column, const QDate &value, const XlsxCellStyle &style);
    // A figure as the program shows it ("3,354.96", "-250.00", "12.500",
    // "66,67,38,816.37", a balance "1,500.00 Dr." or "250.00 Cr."): a
    // number cell, debits positive, whose number format shows it as the
    // text stands (its grouping, its places, the side after it), so the
    // sheet reads as the window and a spreadsheet sums it. Any other text
    // (a blank, a code with leading zeros, a word) is written as text.
    void figure(int row, int column, const QString &shown, const XlsxCellStyle *style = nullptr);
    // Text as a typed entry takes it: a figure as the program shows it as
    // figure() writes it; else a number when the whole text is a figure
    // ("1E+15"; TryParseNumber); else the text.
    void entry(int row, int column, const QString &value, const XlsxCellStyle *style = nullptr);
    // A formula cell ("=SUM($E$2:$E$41)").
    void formula(int row, int column, const QString &formula, const XlsxCellStyle *style = nullptr);
    // Counts a text of that many characters in the column's fitted width
    // (a title that is merged across columns after the fit).
    void widen(int column, int characters);
    // Keeps the first rows and columns in view while the sheet scrolls.
    void freezePanes(int rows, int columns);
    // Sets every written column's width to its longest content.
    void fitColumns();
    // Adds a worksheet after the others; the following writes go to it.
    void addSheet(const QString &name);
    // The name of the worksheet written to.
    QString sheetName() const;
    // Finishes and writes the file; throws on failure.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The number XlsxBook::figure() writes for a text shown ("1,500.00 Dr." ->
// 1500, "250.00 Cr." -> -250), or none where it writes the text.
std::optional<double> XlsxFigureOf(const QString &shown);

// The rows a worksheet holds (1,048,576): a cell below the last is refused
// with a plain message, never dropped. A test may make the limit small (0
// gives the real one back); gives the limit before.
int XlsxSheetRows();
int SetSheetRowsForTests(int rows);

// A list of any length written over as many worksheets as it needs: each
// sheet begins with the heading rows (the caller's function writes them at
// rows 1 to headingRows) and the lines follow; once a sheet is full its
// columns are fitted and the next sheet ("Sheet2", or the first one's name
// with " (2)") begins with the headings again. Rows kept together (a line
// and its totals) go on one sheet.
class XlsxListSheets {
public:
    XlsxListSheets(XlsxBook &book, int headingRows, std::function<void(XlsxBook &)> headings);
    // The row the following `rows` rows start at, on a new sheet when they
    // do not fit on this one.
    int next(int rows = 1);
    // Rows of a group (a voucher's lines) whose first row alone shows the
    // group's leading cells (its date, type and number): whether the row
    // next() gave last shows them, being the group's first row or a later
    // one that begins a sheet the group runs on to, so that no sheet begins
    // with lines of no voucher.
    bool leads(bool firstOfGroup) const { return firstOfGroup || m_at == m_headingRows + 1; }
    // The sheets begun.
    int sheets() const { return m_sheets; }
    // The rows of the lines on each sheet, in order (a formula's ranges).
    struct Span {
        QString sheet;
        int first = 0, last = 0;
    };
    const QList<Span> &spans() const { return m_spans; }
    // A formula of a function over one column's lines on every sheet
    // ("SUM" of column E: =SUM($E$4:$E$40) on one sheet, else
    // =SUM('Sheet1'!$E$4:$E$40,'Sheet2'!$E$4:$E$9)); "0" without lines.
    QString over(const QString &function, int column) const;

private:
    XlsxBook &m_book;
    const int m_headingRows;
    std::function<void(XlsxBook &)> m_headings;
    QString m_firstName;
    int m_row = 0;  // the last row written on the sheet
    int m_at = 0;   // the row next() gave last
    int m_sheets = 1;
    QList<Span> m_spans;
};

// The cells of the report workbooks: the title (bold, size 12, bordered),
// the heading (white bold size-12 type on the given fill, bordered) and the
// bordered line cell.
namespace XlsxReportStyle {
XlsxCellStyle Title();
XlsxCellStyle Heading(unsigned int fillColour);
XlsxCellStyle Cell();
}  // namespace XlsxReportStyle
