#pragma once
#include <optional>
// Reads the first worksheet of an .xlsx workbook (libzip + QXmlStreamReader):
// each cell's stored value with its kind (text, number, date, yes/no), the
// row count of the used range, and the four ways the imports read a cell
// (as text, as its value, as the number at its start, as a date). Old binary
// .xls workbooks are refused with a message that says what to do. Errors are
// XlsxError exceptions carrying a text for the user.
//
// The workbook may come from anywhere: each part is unpacked as a stream and
// never past a cap (setting Workbooks/MaxPartMiB, 256 MiB when unset; "The
// workbook is too large"), a cell past column XFD or row 1,048,576 refuses the
// workbook, and so does a cell naming shared text the workbook lacks (with
// its row and column). A figure too large for a double is kept as an
// infinity for the imports to refuse. No text, number, attribute or comment
// of a part may be longer than a cell can hold (kMaxCellChars): such a part
// is refused as it is read, without being held ("... it holds a text or
// number longer than 32767 characters, more than a cell can hold"), and so
// is a part that declares a document type.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <functional>
#include <stdexcept>

class XlsxError : public std::runtime_error {
public:
    explicit XlsxError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

struct XlsxCell {
    enum class Kind { Empty, Text, Number, Date, Bool };
    Kind kind = Kind::Empty;
    QString text;       // the text of a text cell; the stored figure of others
    double number = 0;  // numbers, dates (the serial) and yes/no (1/0)
    QDate date;         // date cells
    bool isEmpty() const { return kind == Kind::Empty || (kind == Kind::Text && text.isEmpty()); }
};

class XlsxReader {
public:
    // Opens the workbook and reads its first worksheet whole. Throws
    // XlsxError (missing or unreadable file, an .xls workbook, no sheet, a
    // part larger than maxPartBytes unpacked, 0 for the setting).
    explicit XlsxReader(const QString &path, qint64 maxPartBytes = 0);
    // The same for the worksheet of the given name, found without regard to
    // letter case (XlsxError when the workbook has none of that name).
    XlsxReader(const QString &path, const QString &sheetName, qint64 maxPartBytes = 0);
    // The worksheet of the given name row by row, in the sheet's order: as
    // each row ends, visit is called with the reader holding that row's
    // cells alone (cell(), text(), amount() ... read them) and the row's
    // number, and the cells are let go when it returns. A sheet of any
    // length is read in the memory of one row; visit ends the read by
    // throwing. Only rows that hold a value are visited.
    using RowVisitor = std::function<void(const XlsxReader &book, int row)>;
    XlsxReader(const QString &path, const QString &sheetName, const RowVisitor &visit, qint64 maxPartBytes = 0);
    // The most characters a cell holds, and so the longest text, number,
    // attribute or comment a workbook part may hold.
    static constexpr int kMaxCellChars = 32767;
    // The cap on what one part may unpack to, from the settings.
    static qint64 DefaultMaxPartBytes();

    // The cell at a row and column counted from 1, as the sheets number them.
    XlsxCell cell(int row, int column) const;
    // The number of the last row of the used range (0 for an empty sheet).
    int usedRowCount() const { return m_lastRow; }
    // Whether any cell of the row holds a value.
    bool rowHasCells(int row) const { return m_rows.contains(row); }

    // The four cell rules of the imports:
    // text: the content as text; an empty cell gives empty text.
    QString text(int row, int column) const;
    // value: the content unchanged; an empty cell gives no value (invalid).
    QVariant value(int row, int column) const;
    // number: the cell's text read by the leading-number rule (Val: a text
    // that is a figure, grouped by commas or not, is that figure; in any
    // other the number it begins with, a comma ending it); no number gives 0.
    double number(int row, int column) const;
    // amount: number(), refused (XlsxError naming the row and column) when
    // a text cell holds no figure ("is not an amount") or the figure is past
    // what the books can hold (see HoldsBookAmount).
    double amount(int row, int column) const;
    // The same without the throw: no value, and why the cell is refused
    // ("is not an amount", "is larger than an amount the books can hold").
    std::optional<double> readAmount(int row, int column, QString *why) const;
    // A finite figure no larger than an amount box takes either way
    // (AmountText::kLargest): what the books store and the reports show.
    static bool HoldsBookAmount(double value);
    // date: the date of a date cell or of a text that reads as one (day
    // first); an empty cell gives an invalid date with ok = true, a cell that
    // holds no date an invalid date with ok = false.
    QDate date(int row, int column, bool *ok) const;

    // The text a number is shown with in a cell (1500, 0.5, 12345678901).
    static QString NumberText(double value);
    // The message of the refusal of an old binary workbook.
    static QString OldFormatMessage();

private:
    static qint64 cellKey(int row, int column);
    void load(const QString &path, const QString &sheetName, qint64 maxPartBytes, const RowVisitor &visit = {});
    void handOnRows(const RowVisitor &visit);
    QHash<qint64, XlsxCell> m_cells;
    QSet<int> m_rows;
    int m_lastRow = 0;
};

// The column letters of a column number (1 -> "A", 28 -> "AB").
QString XlsxColumnName(int column);
