#pragma once
// The report renderer: the staged rows a layout reads are taken once into a
// ReportData snapshot, laid out once into pages of paint operations in
// millimetres (Paginate), and the same pages are painted with QPainter to the
// preview, the printer and a PDF file. A paint log of what was painted (text
// runs and their positions, in millimetres as measured on the device) lets
// tests compare the three targets.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "printing/ReportLayout.h"

class Db;
class QPainter;
class QPrinter;

namespace Report {

// Rows of one staging table, only the columns a layout reads (lower case).
struct Rows {
    QStringList columns;
    QHash<QString, int> index;
    std::vector<QVector<QVariant>> rows;
    QVariant value(size_t row, const QString &column) const;
    void setColumns(const QStringList &cols);
};

struct ReportData {
    Rows main;  // Printing
    Rows sub;   // Printing1, when a sub-band reads it
};

// Reads the rows of the layout's buffer (Printing and Printing1, or Cake of
// the label database, whichever database the caller hands over) that the
// layout shows, in N1 order when the layout or the caller asks for it, else
// as staged. A column the table lacks is a ReportError naming the layout file
// and line.
ReportData Snapshot(const Db &catalog, const Layout &layout, bool orderByN1 = false);

// Formats a value by a layout format with the shared helpers.
QString FormatValue(const QVariant &value, ValueFormat format, bool blankZero);

// The band-format hook: runs each time a band is laid out, before it is
// measured. It may change the text, the picture or the visibility of the
// band's objects, found by index or by name.
struct FormattedObject {
    const ReportObject *def = nullptr;
    QString text;
    QImage picture;
    bool visible = true;
};
struct BandFormat {
    const Band *band = nullptr;
    const Rows *rows = nullptr;
    size_t row = 0;  // the row the band shows (of rows)
    std::vector<FormattedObject> objects;
    FormattedObject *object(int index);
    FormattedObject *object(const QString &name);
    QVariant value(const QString &column) const;
};
using BandHook = std::function<void(BandFormat &)>;

struct PaintOp {
    enum Kind : unsigned char { Text, Line, Box, Image };
    Kind kind = Text;
    int align = 0;
    int font = 0;   // index into Document::fonts
    int image = -1; // index into Document::images
    bool pageCount = false;  // text filled in once all pages are known
    float x = 0, y = 0, w = 0, h = 0;  // mm on the page; a line runs (x,y)-(x+w,y+h)
    float pen = 0.2f;
    QString text;
};
struct FontSpec {
    QString family;
    double size = 9;
    bool bold = false, italic = false, underline = false;
    bool operator==(const FontSpec &o) const
    {
        return family == o.family && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline;
    }
};
struct Page {
    std::vector<PaintOp> ops;
};
struct Document {
    double widthMm = 210, heightMm = 297;
    bool landscape = false;
    std::vector<FontSpec> fonts;
    std::vector<QImage> images;
    std::vector<Page> pages;
};

Document Paginate(const Layout &layout, const ReportData &data, const BandHook &hook = {});

// The main rows of a report handed over one at a time, in the order they
// print: the values of the columns it was made for, in that order.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Fills the next row; false after the last. Throws what its reading throws.
    virtual bool next(QVector<QVariant> &row) = 0;
    // The cells the report's end shows in place of the last row's, by
    // their place in the row: figures known only once every row is given
    // (the totals of the rows handed over). Asked once, after next gave
    // false; the report footers and the last group footers show them.
    virtual std::vector<std::pair<int, QVariant>> closing() { return {}; }
};
// The rows of a Snapshot handed over as a source.
std::unique_ptr<RowSource> SourceOf(Rows rows);

namespace ReportEngineLazy {
struct State;
}

// A report laid out a page at a time, so the first page of a long report
// shows without the rest and no more than a few pages are held: the rows
// are read once, as pages are counted or asked for, into a file of their
// own the pages are laid out again from; the state the layout had before
// each page's first row is kept. A page is laid out when it is asked for;
// the last few are kept.
class PagedReport {
public:
    // columns: the layout's columns of its main buffer, as the source gives them.
    PagedReport(const Layout &layout, const QStringList &columns, std::unique_ptr<RowSource> rows, Rows sub = {},
                BandHook hook = {});
    ~PagedReport();
    PagedReport(const PagedReport &) = delete;
    PagedReport &operator=(const PagedReport &) = delete;

    double widthMm() const;
    double heightMm() const;
    // Counts pages on for about ms milliseconds (to the end when ms <= 0);
    // true once every page is known.
    bool countOn(int ms);
    bool counted() const;
    // The pages found so far; every page once counted.
    int pagesKnown() const;
    // Counts to the end first.
    int pageCount();
    // Counts on until more than `pages` pages are known, or to the end;
    // gives the pages known.
    int countTo(int pages);
    // Page k (counted on to it first) as a document of that one page: its
    // fonts, pictures and pages[0]. Until every page is counted, a page
    // count prints as "...". Throws ReportError for a page past the last.
    const Document &page(int k);
    // Lays out every page in order (counted first) and hands each over as
    // the document of that one page, let go after it.
    void eachPage(const std::function<void(const Document &onePage, int page)> &take);
    // Every page at once (a short report's).
    Document whole();

private:
    std::unique_ptr<ReportEngineLazy::State> d;
};

// The width in mm of a text in a font as the renderer measures it when it
// lays out pages (at printer resolution).
double TextWidthMm(const FontSpec &font, const QString &text);

// One painted text run, line or box, in mm measured back from the device.
struct PaintLogEntry {
    QString kind;
    QString text;
    double x = 0, y = 0;
    bool operator==(const PaintLogEntry &o) const { return kind == o.kind && text == o.text && x == o.x && y == o.y; }
};
using PaintLog = std::vector<PaintLogEntry>;

// Paints one page at the painter's device resolution, scaled by zoom
// (1.15 = 115 %), with the page's top left at the device's origin.
void PaintPage(QPainter &painter, const Document &doc, int page, double zoom = 1.0, PaintLog *log = nullptr);
// A page as a picture at screen resolution (96 dots per inch) and zoom.
QImage RenderPage(const Document &doc, int page, double zoom, PaintLog *log = nullptr);
// Prints every page on the printer (set up by the caller). Throws ReportError.
void PrintDocument(const Document &doc, QPrinter &printer, PaintLog *log = nullptr);
// Writes every page to a PDF file. Throws ReportError.
void WritePdf(const Document &doc, const QString &path, PaintLog *log = nullptr);
// The same of a report laid out a page at a time.
void PrintDocument(PagedReport &report, QPrinter &printer, PaintLog *log = nullptr);
void WritePdf(PagedReport &report, const QString &path, PaintLog *log = nullptr);

}  // namespace Report
