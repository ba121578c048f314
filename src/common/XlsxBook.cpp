/*
 * Turns 1-based cell writes into libxlsxwriter calls and spreads long lists over several
 * worksheets. Each write checks its row, finds or makes the workbook format for its style, and may
 * count its length towards the column's width. Text that reads as a figure is parsed into a value
 * and a number format that repeats its shape. The widths and the current sheet are shared state:
 * columns are fitted before a sheet is added, because adding one clears the widths. The list
 * writer builds on this, giving out rows and remembering their ranges for formulas. A book reaches
 * its own path through close(); destroying it unclosed just frees it.
 */
#include "common/XlsxBook.h"

#include <string>

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <xlsxwriter.h>

#include "common/FileWrittenWhole.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"

namespace XlsxBookParts {
// Excel colour value (blue high) to the RGB value libxlsxwriter takes.
lxw_color_t rgbOf(unsigned int excel)
{
    // The two outer bytes change places: 255 (red, low byte) gives 0xFF0000, and 65535 (yellow)
    // gives 0xFFFF00.
    const unsigned int r = excel & 0xFF, g = (excel >> 8) & 0xFF, b = (excel >> 16) & 0xFF;
    return static_cast<lxw_color_t>((r << 16) | (g << 8) | b);
}
// Two styles with the same key share one workbook format, so a field added to XlsxCellStyle has to
// be added here, in sameStyle() and in format(); left out here, cells would take the look of
// whichever style came first.
QString styleKey(const XlsxCellStyle &s)
{
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(s.fill)
        .arg(s.fillColour)
        .arg(s.fontColourSet)
        .arg(s.fontColour)
        .arg(s.bold)
        .arg(s.border)
        .append(QStringLiteral("|%1|%2|%3|%4").arg(s.fontSize).arg(s.centred).arg(QString::fromLatin1(s.numFormat ? s.numFormat : "")).arg(s.rightAligned));
}

// A figure as the program writes one, and the number format that shows its
// value as that text stands.
struct ShownFigure {
    double value = 0;
    std::string format;
};

// Reads "[-]digits[,grouped][.places][ Dr.| Cr.]" as FormatIndianAmount,
// Format2, FormatThousands and FormatDrCr write them; the format repeats the
// text's own shape digit for digit (each figure a placeholder, each comma a
// literal one), so the cell shows the text it was given whatever the
// spreadsheet's locale. A side makes three sections (debit; credit; zero on
// the side the text named).
std::optional<ShownFigure> shownFigure(const QString &text)
{
    // Returning nothing means "write it as text", so each check below leaves a doubtful text as it
    // stands instead of changing it into a number.
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 40)
        return std::nullopt;
    // The side and the blanks before it, as the text writes them (" Dr.").
    QString side;
    if (t.endsWith(QLatin1String("Dr.")) || t.endsWith(QLatin1String("Cr.")) || t.endsWith(QLatin1String("Dr")) ||
        t.endsWith(QLatin1String("Cr"))) {
        // The dot after the side is optional, so 3 or 2 characters are cut, then the blanks before
        // them. "1,500.00 Dr." has 12 characters: 12 - 3 = 9, one blank less is 8, leaving
        // "1,500.00" and the side " Dr.".
        qsizetype figureEnd = t.size() - (t.endsWith(QLatin1Char('.')) ? 3 : 2);
        while (figureEnd > 0 && t.at(figureEnd - 1) == QLatin1Char(' '))
            --figureEnd;
        side = t.mid(figureEnd);
        t.truncate(figureEnd);
    }
    const bool negative = t.startsWith(QLatin1Char('-'));
    // The side already carries the sign, so a minus together with a side is not taken as a figure.
    if (negative && !side.isEmpty())
        return std::nullopt;
    const QString body = negative ? t.mid(1) : t;
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? body : body.left(point);
    const QString places = point < 0 ? QString() : body.mid(point + 1);
    // Refuses "5.", ".50" and ",500": digits must stand at both ends of the whole part, and a
    // point must have places after it.
    if (whole.isEmpty() || (point >= 0 && places.isEmpty()) || !whole.front().isDigit() || !whole.back().isDigit())
        return std::nullopt;
    // "0012" is a code, not an amount; "0.50" is an amount.
    if (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        return std::nullopt;
    // isDigit() above also accepts digits of other scripts; this loop holds the whole part to 0-9
    // and commas.
    for (const QChar c : whole)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char(','))
            return std::nullopt;
    for (const QChar c : places)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return std::nullopt;
    if (whole.contains(QLatin1Char(',')) && !IsDigitGrouping(whole))
        return std::nullopt;
    const std::optional<double> read = ReadFigure(body);
    if (!read)
        return std::nullopt;
    // The last whole digit becomes 0 and the others #, so "0.50" keeps its zero. As no longer
    // number begins with a zero, each # has a digit to show. "66,67,38,816.37" gives
    // ##\,##\,##\,##0.00; an unescaped comma would ask for the spreadsheet's own thousands
    // grouping instead.
    std::string shape;
    const qsizetype lastDigit = whole.size() - 1;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (whole.at(i) == QLatin1Char(','))
            shape += "\\,";
        else
            shape += i == lastDigit ? '0' : '#';
    }
    // Zeros, not #, keep trailing zeros in view: "12.500" is stored as 12.5 and shown by #0.000.
    if (!places.isEmpty())
        shape += '.' + std::string(size_t(places.size()), '0');
    ShownFigure f;
    if (side.isEmpty()) {
        // Zero is not negated, so "-0.00" stores a plain 0 and not a negative zero. The credit
        // case below does the same.
        f.value = negative && *read != 0 ? -*read : *read;
        f.format = shape;
        return f;
    }
    const bool debit = side.contains(QLatin1String("Dr"));
    // The opposite side keeps the blanks and the dot of the text, so " Dr." pairs with " Cr."
    // should the cell's value change sign later.
    QString other = side;
    other.replace(debit ? QLatin1String("Dr") : QLatin1String("Cr"), debit ? QLatin1String("Cr") : QLatin1String("Dr"));
    // Quotes make the side literal; bare letters such as D would be read as date codes.
    const auto quoted = [](const QString &s) { return '"' + s.toStdString() + '"'; };
    const std::string dr = quoted(debit ? side : other), cr = quoted(debit ? other : side);
    f.value = debit || *read == 0 ? *read : -*read;
    // The sections stand for positive, negative and zero. "250.00 Cr." is stored as -250 with
    // ##0.00" Dr.";##0.00" Cr.";##0.00" Cr.", and the second section shows it without a minus. The
    // third lets "0.00 Cr." keep its side, which a zero value can't tell.
    f.format = shape + dr + ';' + shape + cr + ';' + shape + (debit ? dr : cr);
    return f;
}
}  // namespace XlsxBookParts

namespace XlsxBookParts {
// The last row of a worksheet, as the format counts them.
constexpr int kSheetRows = 1048576;
// Read by both rowOf() and XlsxListSheets::next(), so a lowered limit moves the refusal and the
// change of sheet together.
int gSheetRows = kSheetRows;

// Converts a row counted from 1 to the library's count from 0 (1 gives 0, 1048576 gives 1048575).
// The cell writers pass their row through here, so one outside the sheet throws before the library
// is called.
lxw_row_t rowOf(int row)
{
    if (row < 1 || row > gSheetRows)
        throw std::runtime_error(QStringLiteral("A worksheet holds %1 rows: row %2 cannot be written.")
                                     .arg(gSheetRows)
                                     .arg(row)
                                     .toStdString());
    return static_cast<lxw_row_t>(row - 1);
}

// The name of the sheet after n - 1 others: "Sheet<n>" after "Sheet1", else
// the first one's name and " (n)", within the 31 letters a name may have.
QString nthSheetName(const QString &first, int n)
{
    if (first == QLatin1String("Sheet1"))
        return QStringLiteral("Sheet%1").arg(n);
    // The name is cut by the length of the tail: a 31-letter name keeps 27 letters before " (2)"
    // and 26 before " (10)".
    const QString tail = QStringLiteral(" (%1)").arg(n);
    return first.left(31 - tail.size()) + tail;
}
}  // namespace XlsxBookParts

std::optional<double> XlsxFigureOf(const QString &shown)
{
    if (const std::optional<XlsxBookParts::ShownFigure> f = XlsxBookParts::shownFigure(shown))
        return f->value;
    return std::nullopt;
}

int XlsxSheetRows()
{
    return XlsxBookParts::gSheetRows;
}

int SetSheetRowsForTests(int rows)
{
    const int was = XlsxBookParts::gSheetRows;
    // Zero or less restores the real limit, and a larger value is cut to it.
    XlsxBookParts::gSheetRows = rows > 0 ? std::min(rows, XlsxBookParts::kSheetRows) : XlsxBookParts::kSheetRows;
    return was;
}

// Holds the state of one book. The workbook owns the sheets and formats these raw pointers name,
// so they are valid until workbook_close(). Formats serve the whole book, while ws, sheetName and
// widths belong to the sheet being written.
struct XlsxBook::Impl {
    // The book is written under a working name and put at its own when
    // closed whole: one abandoned after a failure or a cancel leaves nothing.
    std::unique_ptr<FileWrittenWhole> file;
    lxw_workbook *wb = nullptr;
    lxw_worksheet *ws = nullptr;
    QString sheetName;
    lxw_format *dateFormat = nullptr;
    QHash<QString, lxw_format *> formats;
    QMap<int, int> widths;  // column -> longest content in characters
    bool closed = false;

    // Looks first in the four recent styles, then in the map by key, and makes a format when
    // neither has it. A null style gives a null format, which the library takes as the default
    // look.
    lxw_format *format(const XlsxCellStyle *s)
    {
        if (!s)
            return nullptr;
        // A sheet's cells take a few styles over and over; building the key
        // for every cell of a large sheet costs more than writing the cell.
        for (const Recent &r : recent)
            if (r.format && sameStyle(*s, r))
                return r.format;
        const QString key = XlsxBookParts::styleKey(*s);
        if (lxw_format *f = formats.value(key))
            return remember(*s, f);
        lxw_format *f = workbook_add_format(wb);
        if (s->fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, XlsxBookParts::rgbOf(s->fillColour));
        }
        if (s->fontColourSet)
            format_set_font_color(f, XlsxBookParts::rgbOf(s->fontColour));
        if (s->bold)
            format_set_bold(f);
        if (s->border)
            format_set_border(f, LXW_BORDER_THIN);
        if (s->fontSize > 0)
            format_set_font_size(f, s->fontSize);
        // Centring wins when a style asks for both alignments.
        if (s->centred)
            format_set_align(f, LXW_ALIGN_CENTER);
        else if (s->rightAligned)
            format_set_align(f, LXW_ALIGN_RIGHT);
        if (s->numFormat)
            format_set_num_format(f, s->numFormat);
        formats.insert(key, f);
        return remember(*s, f);
    }
    // Overwrites the oldest of four slots in turn. A style found through the map is put here too,
    // so the next cells with it skip building the key.
    lxw_format *remember(const XlsxCellStyle &s, lxw_format *f)
    {
        // The number format is kept as a copy: the caller's text may not outlive the call.
        recent[nextRecent] = {s, std::string(s.numFormat ? s.numFormat : ""), f};
        nextRecent = (nextRecent + 1) % 4;
        return f;
    }
    // Declared ahead because the signature below names it before its definition.
    struct Recent;
    static bool sameStyle(const XlsxCellStyle &a, const Recent &r)
    {
        const XlsxCellStyle &b = r.style;
        return a.fill == b.fill && a.fillColour == b.fillColour && a.fontColourSet == b.fontColourSet &&
               a.fontColour == b.fontColour && a.bold == b.bold && a.border == b.border && a.fontSize == b.fontSize &&
               a.centred == b.centred && a.rightAligned == b.rightAligned &&
               r.numFormat == (a.numFormat ? a.numFormat : "");
    }
    struct Recent {
        // Its numFormat pointer may dangle once the caller's text is gone; compare numFormat below
        // and never read the pointer.
        XlsxCellStyle style;
        std::string numFormat;
        lxw_format *format = nullptr;
    };
    Recent recent[4];
    int nextRecent = 0;
    // A column not seen before starts at 0, and the width only grows until addSheet() clears it.
    void note(int column, int length)
    {
        int &w = widths[column];
        w = std::max(w, length);
    }
};

XlsxBook::XlsxBook(const QString &path, const QString &sheetName) : XlsxBook(path, sheetName, false) {}

XlsxBook::XlsxBook(const QString &path, const QString &sheetName, bool rowByRow) : d(std::make_unique<Impl>())
{
    d->file = std::make_unique<FileWrittenWhole>(path);
    const QByteArray file = QFile::encodeName(d->file->working());
    lxw_workbook_options options{};
    options.constant_memory = rowByRow ? LXW_TRUE : LXW_FALSE;
    d->wb = workbook_new_opt(file.constData(), &options);
    // Throwing from the constructor skips ~XlsxBook(), so no null workbook is closed; d is still
    // destroyed and takes the file object with it.
    if (!d->wb)
        throw std::runtime_error("The workbook could not be made.");
    d->sheetName = sheetName.isEmpty() ? QStringLiteral("Sheet1") : sheetName;
    const QByteArray name = d->sheetName.toUtf8();
    d->ws = workbook_add_worksheet(d->wb, name.constData());
    d->dateFormat = workbook_add_format(d->wb);
    format_set_num_format(d->dateFormat, "dd-mm-yyyy");
}

// The library must finish with the working file before the file object goes: the body runs first,
// and d is destroyed after it.
XlsxBook::~XlsxBook()
{
    if (!d->closed && d->wb) {
        // A book abandoned after a failure is still finished, so libxlsxwriter
        // frees what it holds; its working file then goes.
        workbook_close(d->wb);
    }
}

void XlsxBook::text(int row, int column, const QString &value, const XlsxCellStyle *style)
{
    const QByteArray utf8 = value.toUtf8();
    worksheet_write_string(d->ws, XlsxBookParts::rowOf(row), static_cast<lxw_col_t>(column - 1), utf8.constData(),
                           d->format(style));
    d->note(column, static_cast<int>(value.size()));
}

void XlsxBook::number(int row, int column, double value, const XlsxCellStyle *style)
{
    worksheet_write_number(d->ws, XlsxBookParts::rowOf(row), static_cast<lxw_col_t>(column - 1), value, d->format(style));
    // The width comes from the plain number, not from the style's number format; a format that
    // shows more characters needs widen().
    d->note(column, static_cast<int>(PlainNumber(value).size()));
}

void XlsxBook::merged(int row, int firstColumn, int lastColumn, const QString &value, const XlsxCellStyle *style)
{
    // Works on a copy, so the caller's style is not changed. The length is not noted, else a long
    // title would widen a single column. The library refuses to merge a single cell, so lastColumn
    // must lie beyond firstColumn.
    XlsxCellStyle centred = style ? *style : XlsxCellStyle{};
    centred.centred = true;
    const QByteArray utf8 = value.toUtf8();
    const lxw_row_t at = XlsxBookParts::rowOf(row);
    worksheet_merge_range(d->ws, at, static_cast<lxw_col_t>(firstColumn - 1), at, static_cast<lxw_col_t>(lastColumn - 1),
                          utf8.constData(),
                          d->format(&centred));
}

void XlsxBook::date(int row, int column, const QDate &value)
{
    if (!value.isValid())
        return;
    lxw_datetime dt{value.year(), value.month(), value.day(), 0, 0, 0.0};
    worksheet_write_datetime(d->ws, XlsxBookParts::rowOf(row), static_cast<lxw_col_t>(column - 1), &dt, d->dateFormat);
    // Ten is the length of dd-mm-yyyy.
    d->note(column, 10);
}

void XlsxBook::date(int row, int column, const QDate &value, const XlsxCellStyle &style)
{
    if (!value.isValid())
        return;
    lxw_datetime dt{value.year(), value.month(), value.day(), 0, 0, 0.0};
    worksheet_write_datetime(d->ws, XlsxBookParts::rowOf(row), static_cast<lxw_col_t>(column - 1), &dt, d->format(&style));
    d->note(column, 10);
}

void XlsxBook::figure(int row, int column, const QString &shown, const XlsxCellStyle *style)
{
    const std::optional<XlsxBookParts::ShownFigure> f = XlsxBookParts::shownFigure(shown);
    if (!f) {
        text(row, column, shown, style);
        return;
    }
    XlsxCellStyle shaped = style ? *style : XlsxCellStyle{};
    // Replaces any number format in the given style. The pointer leads into f, which outlives the
    // format() call, and remember() keeps its own copy of the text.
    shaped.numFormat = f->format.c_str();
    worksheet_write_number(d->ws, XlsxBookParts::rowOf(row), static_cast<lxw_col_t>(column - 1), f->value,
                           d->format(&shaped));
    d->note(column, static_cast<int>(shown.trimmed().size()));
}

void XlsxBook::entry(int row, int column, const QString &value, const XlsxCellStyle *style)
{
    // Tried first so that "1,500.00" keeps its commas and places. "1E+15" fails here on its E and
    // goes on to TryParseNumber, which gives a number in the caller's style.
    if (XlsxBookParts::shownFigure(value)) {
        figure(row, column, value, style);
        return;
    }
    double n = 0;
    const QString t = value.trimmed();
    if (!t.isEmpty() && TryParseNumber(t, &n))
        number(row, column, n, style);
    else
        text(row, column, value, style);
}

// The result's length is not known here, so no width is noted; a column holding long totals needs
// widen().
void XlsxBook::formula(int row, int column, const QString &formula, const XlsxCellStyle *style)
{
    const QByteArray utf8 = formula.toUtf8();
    worksheet_write_formula(d->ws, XlsxBookParts::rowOf(row), static_cast<lxw_col_t>(column - 1), utf8.constData(),
                            d->format(style));
}

void XlsxBook::widen(int column, int characters)
{
    d->note(column, characters);
}

void XlsxBook::freezePanes(int rows, int columns)
{
    // Counts pass unchanged: the library wants the first scrolling row counted from 0, so 1 frozen
    // row is row index 1.
    worksheet_freeze_panes(d->ws, static_cast<lxw_row_t>(rows), static_cast<lxw_col_t>(columns));
}

void XlsxBook::fitColumns()
{
    for (auto it = d->widths.constBegin(); it != d->widths.constEnd(); ++it) {
        const lxw_col_t c = static_cast<lxw_col_t>(it.key() - 1);
        // Two characters of room are added and the width stops at 80: a longest content of 10
        // gives 12, and 100 gives 80. Columns with nothing noted keep the default width.
        worksheet_set_column(d->ws, c, c, std::min(80, it.value() + 2) * 1.0, nullptr);
    }
}

void XlsxBook::addSheet(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(d->wb, utf8.constData());
    // The library gives null for a name it refuses, such as a duplicate. The check comes before
    // any change, so the book still writes to the former sheet.
    if (!ws)
        throw std::runtime_error("The worksheet could not be added.");
    d->ws = ws;
    d->sheetName = name;
    d->widths.clear();
}

QString XlsxBook::sheetName() const
{
    return d->sheetName;
}

// Writes the first sheet's headings at once, so the book must stand at the sheet meant for the
// list. The book is held by reference and must outlive this object.
XlsxListSheets::XlsxListSheets(XlsxBook &book, int headingRows, std::function<void(XlsxBook &)> headings)
    : m_book(book), m_headingRows(headingRows), m_headings(std::move(headings)), m_firstName(book.sheetName()),
      m_row(headingRows)
{
    if (m_headings)
        m_headings(m_book);
}

int XlsxListSheets::next(int rows)
{
    rows = std::max(rows, 1);
    // With 10 rows to a sheet and 3 of headings, next(3) after row 8 would reach 11, so it begins
    // a new sheet and returns 4. The second condition keeps a block too tall for any sheet from
    // leaving a headings-only sheet behind; its rows past the limit are refused by rowOf() when
    // written.
    if (m_row + rows > XlsxSheetRows() && m_row > m_headingRows) {
        // Fitting has to come before addSheet(), which clears the widths. Just the sheets left
        // behind are fitted here; the last one is the caller's to fit.
        m_book.fitColumns();
        m_book.addSheet(XlsxBookParts::nthSheetName(m_firstName, ++m_sheets));
        m_row = m_headingRows;
        if (m_headings)
            m_headings(m_book);
    }
    const int at = m_row + 1;
    m_at = at;
    m_row += rows;
    const QString sheet = m_book.sheetName();
    // One span per sheet grows with each call. All rows given out count, so a totals row taken
    // through next() falls inside the range over() gives afterwards.
    if (m_spans.isEmpty() || m_spans.back().sheet != sheet)
        m_spans.push_back({sheet, at, m_row});
    else
        m_spans.back().last = m_row;
    return at;
}

QString XlsxListSheets::over(const QString &function, int column) const
{
    // A plain 0 without the equals sign, as there is no range to name.
    if (m_spans.isEmpty())
        return QStringLiteral("0");
    const QString letters = XlsxColumnName(column);
    QStringList ranges;
    for (const Span &s : m_spans) {
        QString sheet = s.sheet;
        // A quote inside a quoted sheet name is written twice: Year's becomes 'Year''s'!.
        sheet.replace(QLatin1Char('\''), QStringLiteral("''"));
        // A single range carries no sheet name, so its formula must stand on the same sheet as the
        // lines.
        ranges << (m_spans.size() == 1 ? QString() : QLatin1Char('\'') + sheet + QStringLiteral("'!")) +
                      QStringLiteral("$%1$%2:$%1$%3").arg(letters).arg(s.first).arg(s.last);
    }
    return QLatin1Char('=') + function + QLatin1Char('(') + ranges.join(QLatin1Char(',')) + QLatin1Char(')');
}

void XlsxBook::close()
{
    if (d->closed)
        return;
    // Set before the library call, so that after a failure neither a second close() nor the
    // destructor closes the freed workbook again. Nothing may be written after this point, as the
    // sheet and formats are freed too.
    d->closed = true;
    const lxw_error err = workbook_close(d->wb);
    d->wb = nullptr;
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(err));
    // Reached only when the library reported no error, so an incomplete workbook is not put at the
    // book's own path.
    d->file->putInPlace();
}

namespace XlsxReportStyle {

XlsxCellStyle Title()
{
    XlsxCellStyle s;
    s.bold = true;
    s.fontSize = 12;
    s.border = true;
    return s;
}

XlsxCellStyle Heading(unsigned int fillColour)
{
    // Starts from Title(), so a change to the title's size, weight or border changes the headings
    // as well.
    XlsxCellStyle s = Title();
    s.fontColourSet = true;
    s.fontColour = 0xFFFFFF;
    s.fill = true;
    s.fillColour = fillColour;
    return s;
}

XlsxCellStyle Cell()
{
    XlsxCellStyle s;
    s.border = true;
    return s;
}

}  // namespace XlsxReportStyle
