/*
 * Turns a layout and table rows into pages of paint operations measured in millimetres, and paints
 * those pages on an image, a printer or a PDF file. Paginator does the layout: it takes main rows
 * one at a time from a Feed, keeps the row before beside the current one, and holds its whole
 * position in a Cursor. Paginate runs it once over rows in memory. PagedReport first runs it only
 * to count, saving a Cursor where each page begins, and later lays out single pages from those
 * while a Spool on disk gives the rows again. The page count is known only at the end, so texts
 * carry a placeholder until then.
 */
#include "printing/ReportEngine.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/FileWrittenWhole.h"
#include "printing/ReportSteps.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace Report {

// ---- data ----------------------------------------------------------------

QVariant Rows::value(size_t row, const QString &column) const
{
    // A row past the end and a column that was not set both give an invalid QVariant, so callers
    // read a missing cell as an empty one.
    if (row >= rows.size())
        return {};
    const auto it = index.find(column);
    return it == index.end() ? QVariant() : rows[row][*it];
}

// Replaces the columns and their index together. Rows already stored are not rearranged, and a
// name given twice is found at its later position.
void Rows::setColumns(const QStringList &cols)
{
    columns = cols;
    index.clear();
    for (int i = 0; i < cols.size(); ++i)
        index.insert(cols[i], i);
}

namespace ReportEngineData {

// Reads only the columns the layout uses, in the layout's order, so a value's place in a row is
// its column's place in Rows::columns. A column the table lacks is reported with its line in the
// layout before the rows are queried.
Rows readTable(const Db &db, const Layout &layout, const QString &table, bool orderByN1)
{
    const QStringList needed = layout.columnsOf(table);
    // Only the name printing1 picks the fixed table; any other name reads the table the layout
    // states. The layout itself is still asked by the name passed in.
    const QString tableName = table.compare(QLatin1String("printing1"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Printing1")
                                                                                                   : layout.table;
    // The table's names are lowered but the layout's are compared as they stand, so those have to
    // be in lower case to be found.
    QSet<QString> present;
    for (const QString &c : db.columns(tableName))
        present.insert(c.toLower());
    for (const QString &c : needed)
        if (!present.contains(c))
            throw ReportError(QStringLiteral("%1 line %2: the column %3 is not in %4")
                                  .arg(layout.file)
                                  .arg(layout.lineOfColumn(table, c))
                                  .arg(c, tableName));
    Rows rows;
    rows.setColumns(needed);
    QStringList select;
    for (const QString &c : needed)
        select << QLatin1Char('"') + c + QLatin1Char('"');  // names checked against the table above
    // A layout without columns still needs one row for each table row, because rows drive the
    // detail bands. NULL keeps the statement valid, and n stays 0, so its value is not read.
    if (select.isEmpty())
        select << QStringLiteral("NULL");
    // N1 is used for ordering only where the table has it. rowid settles rows of equal N1, so that
    // repeated reads come in the same order.
    const bool byN1 = orderByN1 && present.contains(QStringLiteral("n1"));
    QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                               .arg(select.join(QLatin1Char(',')), tableName, byN1 ? QStringLiteral("N1, rowid") : QStringLiteral("rowid")));
    const int n = int(needed.size());
    while (q.next()) {
        QVector<QVariant> r(n);
        for (int i = 0; i < n; ++i)
            r[i] = q.value(i);
        rows.rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace ReportEngineData

// The sub table is read only when a SubDetail band exists, so a layout without one does not need
// that table. Sub rows are put in N1 order whatever the caller asked for the main rows.
ReportData Snapshot(const Db &catalog, const Layout &layout, bool orderByN1)
{
    ReportData d;
    d.main = ReportEngineData::readTable(catalog, layout, QStringLiteral("printing"), orderByN1 || layout.orderByN1);
    bool sub = false;
    for (const Band &b : layout.bands)
        sub = sub || b.kind == BandKind::SubDetail;
    if (sub)
        d.sub = ReportEngineData::readTable(catalog, layout, QStringLiteral("printing1"), true);
    return d;
}

// Gives the text printed for one cell. Text and Date are dealt with first because they fall back
// on the value's own string; the remaining formats work on a number.
QString FormatValue(const QVariant &value, ValueFormat format, bool blankZero)
{
    if (format == ValueFormat::Text) {
        // Text is blanked only when it parses as a number equal to zero; text that does not parse
        // is printed as it is.
        if (blankZero && value.isValid() && !value.isNull()) {
            const QString s = value.toString();
            double d = 0;
            if (TryParseNumber(s, &d) && d == 0)
                return {};
        }
        return value.toString();
    }
    if (format == ValueFormat::Date) {
        // A value that does not read as a date is shown as it stands, so odd data stays visible on
        // the report.
        const QDate d = DbValue::fromStoredDate(value);
        return d.isValid() ? FormatDMY(d) : value.toString();
    }
    // In the number formats an empty cell prints nothing, with or without blankZero; otherwise it
    // would come out as a zero amount.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()))
        return {};
    const bool numeric = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                         value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Float;
    const double v = numeric ? value.toDouble() : Val(value.toString());
    // The value is rounded before the test, so a tiny remainder of floating-point sums that
    // Round15 removes is blanked like a true zero.
    if (blankZero && Round15(v) == 0)
        return {};
    switch (format) {
    case ValueFormat::Fixed2:
        return Format2(v);
    case ValueFormat::Indian:
        return FormatIndianAmount(v);
    case ValueFormat::Plain:
        return PlainNumber(v);
    case ValueFormat::DrCr:
        return FormatDrCr(v);
    case ValueFormat::DrCrIndian:
        return FormatDrCr(v, ZeroSide::Credit, true);
    default:
        return value.toString();
    }
}

// The pointer leads into objects and is good only while this band is being formatted, since
// Paginator fills the same BandFormat again for the next band. An index out of range gives null.
FormattedObject *BandFormat::object(int i)
{
    return i >= 0 && size_t(i) < objects.size() ? &objects[size_t(i)] : nullptr;
}

// Finds the first object of that name, ignoring case, or gives null when the band has none.
FormattedObject *BandFormat::object(const QString &name)
{
    for (FormattedObject &o : objects)
        if (o.def && o.def->name.compare(name, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

// Lets a hook read any column of the row being formatted, including those the band does not print.
// The name is lowered to match the form the columns are kept in.
QVariant BandFormat::value(const QString &column) const
{
    return rows ? rows->value(row, column.toLower()) : QVariant();
}

// ---- pagination ----------------------------------------------------------

namespace ReportEnginePages {

// Placeholders filled once the page (number) and the whole report (count)
// are known.
const QChar kPageNo(0x2);
// These characters are replaced only in operations marked pageCount, so report data that happens
// to contain them is left alone.
const QChar kPageCount(0x1);
// One dot is 25.4 / 1200, about 0.021 mm. Measuring at one fixed resolution makes line breaks and
// page breaks independent of the device painted on later.
const double kRefDpi = 1200.0;  // text is measured at printer resolution

// The size is passed apart from the spec so that PaintPage can ask for the same font scaled by its
// zoom.
QFont qfont(const FontSpec &s, double pointSize)
{
    QFont f(s.family);
    f.setPointSizeF(pointSize);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    return f;
}

// Measures text in millimetres by font index. The three vectors run parallel to Document::fonts,
// so ensure has to be called after a font is added and before its index is used here. The metrics
// are made for ref, which gives them their resolution.
struct Measurer {
    QImage ref{1, 1, QImage::Format_RGB32};
    std::vector<std::unique_ptr<QFontMetricsF>> metrics;
    std::vector<double> lineHeights;
    // Each font's advance of every printable ASCII character, in mm.
    std::vector<std::array<double, 128>> advances;
    // QImage takes dots per metre: 1200 / 0.0254 is 47244.09, set as 47244.
    Measurer()
    {
        ref.setDotsPerMeterX(qRound(kRefDpi / 0.0254));
        ref.setDotsPerMeterY(qRound(kRefDpi / 0.0254));
    }
    // Measures only the fonts added since the last call. This relies on the document's font list
    // growing at its end and not being reordered. A height of 200 dots becomes 200 / 1200 * 25.4 =
    // 4.23 mm.
    void ensure(const Document &doc)
    {
        while (metrics.size() < doc.fonts.size()) {
            const FontSpec &s = doc.fonts[metrics.size()];
            metrics.push_back(std::make_unique<QFontMetricsF>(qfont(s, s.size), &ref));
            lineHeights.push_back(metrics.back()->height() / kRefDpi * 25.4);
            std::array<double, 128> a{};
            // Places outside 32 to 126 stay zero; fits does not add them, as it turns to real
            // measuring at the first such character.
            for (int c = 32; c < 127; ++c)
                a[size_t(c)] = metrics.back()->horizontalAdvance(QChar(c)) / kRefDpi * 25.4;
            advances.push_back(a);
        }
    }
    double width(int font, const QString &text) const { return metrics[size_t(font)]->horizontalAdvance(text) / kRefDpi * 25.4; }
    // Whether the text is no wider than `width`, shaped only when it may
    // not be: a text of printable ASCII whose characters' advances add up
    // to well inside the width fits whatever the pairs' kerning does.
    bool fits(int font, const QString &text, double width) const
    {
        const std::array<double, 128> &a = advances[size_t(font)];
        double sum = 0;
        bool plain = true;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 32 || u >= 127) {
                plain = false;
                break;
            }
            sum += a[u];
        }
        // With advances adding up to 20 mm, a 23 mm box passes at once because 22 <= 23. For a 21
        // mm box 22 is too much, so the text is shaped and measured exactly.
        if (plain && sum * kFitMargin <= width)
            return true;
        return this->width(font, text) <= width;
    }
    static constexpr double kFitMargin = 1.1;
};

// A figure: digits with their grouping, sign and paise, a "Dr."/"Cr." after,
// spaces around (read by hand: every text printed is asked).
bool isFigure(const QString &text)
{
    // Walks once through the text and accepts it only if the walk ends at the last character.
    // "1,25,000.00 Dr." and "(1,250.00)" pass; "12." fails because a point must be followed by a
    // digit, and "Total 5" fails because no digit comes first.
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData()), *const e = p + text.size();
    auto digit = [&] { return p < e && *p >= u'0' && *p <= u'9'; };
    auto spaces = [&] {
        while (p < e && (*p == u' ' || (*p >= u'\t' && *p <= u'\r')))
            ++p;
    };
    spaces();
    if (p < e && (*p == u'-' || *p == u'+' || *p == u'('))
        ++p;
    if (!digit())
        return false;
    while (digit() || (p < e && *p == u','))
        ++p;
    if (p < e && *p == u'.') {
        ++p;
        if (!digit())
            return false;
        while (digit())
            ++p;
    }
    if (p < e && *p == u')')
        ++p;
    // "12 Crates" matches the two letters here but is refused in the end, since p then stands at
    // the "a" and not at the end of the text.
    const char16_t *const beforeSide = p;
    spaces();
    if (e - p >= 2 && (p[0] == u'D' || p[0] == u'C') && p[1] == u'r') {
        p += 2;
        if (p < e && *p == u'.')
            ++p;
    } else {
        p = beforeSide;
    }
    spaces();
    return p == e;
}

// Fills each line with as many words as fit and gives back at least one line, even for empty text.
// Paginator counts these lines to grow a band, so counting and real layout must both break lines
// here.
QStringList wrapLine(const Measurer &m, int font, const QString &line, double width)
{
    // A width of zero or less means no limit, so the text stays on one line.
    if (width <= 0 || m.fits(font, line, width))
        return {line};
    QStringList out;
    QString current;
    const QStringList words = line.split(QLatin1Char(' '));
    for (const QString &word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (m.fits(font, candidate, width)) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            out << current;
        current = word;
        // A word wider than the box is cut into the longest pieces that fit. If three letters fit,
        // "ABCDEFGH" gives ABC and DEF, and GH stays in current, where the next word may join it.
        // A piece has at least one character, which makes the loop end even in a box narrower than
        // a letter.
        while (current.size() > 1 && m.width(font, current) > width) {
            int n = int(current.size()) - 1;
            while (n > 1 && m.width(font, current.left(n)) > width)
                --n;
            out << current.left(n);
            current = current.mid(n);
        }
    }
    out << current;
    return out;
}

// One scope's running sums (by the place of the column in sumColumns) and
// its number of rows.
struct Acc {
    std::vector<double> sums;
    qint64 count = 0;
    // Zeroes the sums but keeps their number, because accumulate and layoutBand index them by
    // column without checking the size.
    void reset()
    {
        std::fill(sums.begin(), sums.end(), 0.0);
        count = 0;
    }
};

// One band laid out with positions relative to its own top left corner. put later adds the place
// on the page, so the same layout can go to the current page or to a new one.
struct Laid {
    double height = 0;
    // Set when the band has data objects and they all came out blank. A band of only fixed text,
    // dates, counts or page numbers is not empty in this sense.
    bool empty = false;
    bool off = false;  // the band's onlyWith / onlyWithout leaves this row out
    std::vector<PaintOp> ops;
    std::vector<QImage> images;  // the pictures of the band's image ops, by op.image
};

// Where the layout stands before a main row: everything the pages from
// there on depend on, so a page can be laid out again from the state before
// the row its page began on.
struct Cursor {
    qint64 next = 0;     // the main row laid out next
    // The row before is needed again on resuming, to find group changes and to print the footers
    // of groups that end.
    qint64 prevAt = -1;  // where the row before it is read from
    int page = -1;       // the open page; -1 before the first
    double y = 0;
    // bodyOnPage tells whether a new page would gain room: a band too tall for any page is placed
    // on a page without body and not pushed on for ever. breakPending holds a break asked for
    // after a band until another band comes, so the report does not end with a blank page.
    bool bodyOnPage = false, breakPending = false;
    int acrossCol = 0;
    double acrossTop = 0, acrossHeight = 0;
    qint64 current = 0;  // the main row placed last
    // The running sums are part of the state, so a page laid out alone shows the same totals as it
    // would in a full run.
    Acc reportAcc, pageAcc;
    std::vector<Acc> groups;
    bool ended = false;  // the report's end is laid out
};

// The main rows in order, each with the place it is read again from.
class Feed {
public:
    virtual ~Feed() = default;
    virtual bool read(QVector<QVariant> &row) = 0;
    // Where the row read last is read again from.
    virtual qint64 lastAt() const = 0;
    // The cells the report's end shows in place of the last row's, once
    // read gave false.
    virtual std::vector<std::pair<int, QVariant>> closing() const { return {}; }
};

class RowsFeed : public Feed {
public:
    // Holds a reference, so the rows must outlive the feed.
    explicit RowsFeed(const Rows &rows) : m_rows(rows) {}
    bool read(QVector<QVariant> &row) override
    {
        if (size_t(m_next) >= m_rows.rows.size())
            return false;
        // The row is copied and the stored one stays whole. Its place is simply its index.
        row = m_rows.rows[size_t(m_next)];
        m_last = m_next++;
        return true;
    }
    qint64 lastAt() const override { return m_last; }

private:
    const Rows &m_rows;
    qint64 m_next = 0, m_last = -1;
};

enum class Mode {
    Keep,   // every page laid out and handed to the sink
    Count,  // pages counted, the state before each page's first row kept
    One,    // the one page asked for laid out
};

// Places bands from top to bottom, opening pages as needed. After construction and the setters,
// step is called until it gives false; one object makes one run. The layout, the sub rows and the
// hook are held by reference and must outlive it.
class Paginator {
public:
    // A finished page; false stops the layout.
    using Sink = std::function<bool(int page, Page &&ops)>;

    Paginator(const Layout &l, const QStringList &mainColumns, const Rows &sub, const BandHook &hook, Mode mode,
              const std::vector<FontSpec> &fonts = {})
        : L(l), sub(sub), H(hook), mode(mode)
    {
        // Two slots are enough, as nothing here looks further back than the row before the current
        // one.
        win.setColumns(mainColumns);
        win.rows.resize(2, QVector<QVariant>(int(mainColumns.size())));
        doc.widthMm = l.pageWidth;
        doc.heightMm = l.pageHeight;
        doc.landscape = l.landscape;
        // Fonts handed in take the first places, so paginators started with the same list give the
        // bands the same font indexes.
        doc.fonts = fonts;
        groupHeaders.resize(size_t(l.groupColumns.size()));
        groupFooters.resize(groupHeaders.size());
        double footer = 0;
        for (const Band &b : l.bands) {
            fontsOf[&b] = fontIndexes(b);
            switch (b.kind) {
            case BandKind::ReportHeader: reportHeaders.push_back(&b); break;
            case BandKind::PageHeader: pageHeaders.push_back(&b); break;
            case BandKind::GroupHeader: groupHeaders[size_t(b.groupLevel)].push_back(&b); break;
            case BandKind::Detail: details.push_back(&b); break;
            case BandKind::SubDetail:
                // Sub bands go in both lists: details keeps their order among the detail bands for
                // layRow, while subDetails serves the link index below and the bands printed at
                // the end.
                subDetails.push_back(&b);
                details.push_back(&b);
                break;
            case BandKind::GroupFooter: groupFooters[size_t(b.groupLevel)].push_back(&b); break;
            case BandKind::PageFooter:
                pageFooters.push_back(&b);
                footer += b.height;
                break;
            case BandKind::ReportFooter: reportFooters.push_back(&b); break;
            }
            for (const ReportObject &o : b.objects)
                if (o.kind == ObjectKind::Sum)
                    sumColumns << o.column;
        }
        // Objects that sum the same column share one running sum.
        sumColumns.removeDuplicates();
        for (int i = 0; i < sumColumns.size(); ++i)
            sumIndex.insert(sumColumns[i], i);
        // A column the main rows lack gets -1; mainValue then gives an invalid value, which
        // compares as empty text and adds zero to a sum.
        for (const QString &c : l.groupColumns)
            groupAt.push_back(win.index.value(c, -1));
        for (const QString &c : sumColumns)
            sumAt.push_back(win.index.value(c, -1));
        // The room for the page footers is set aside in advance. A page of 297 mm with a bottom
        // margin of 10 and footers of 8 and 7 leaves the body down to 272.
        bodyBottom = l.pageHeight - l.marginBottom - footer;
        measure.ensure(doc);
        // Groups the sub rows by the text of their link column, so layRow finds a main row's sub
        // rows without going through the whole table. A band with no link column keeps all of them
        // under one key, and layRow looks up that same key, so it prints them for every main row.
        for (const Band *b : subDetails) {
            auto &idx = subIndex[b];
            for (size_t i = 0; i < sub.rows.size(); ++i)
                idx[b->linkChild.isEmpty() ? QString() : sub.value(i, b->linkChild).toString()].push_back(i);
        }
        // Each accumulator is given one sum per column here; later code only resets or copies
        // them.
        s.reportAcc.sums.assign(size_t(sumColumns.size()), 0.0);
        s.pageAcc = s.reportAcc;
        s.groups.assign(groupHeaders.size(), s.reportAcc);
    }

    void setSink(Sink sink) { m_sink = std::move(sink); }
    // The pages of the report when known: filled into the page footers.
    void setTotal(int pages) { total = pages > 0 ? QString::number(pages) : QString(); }
    // The page laid out in One mode.
    void setTarget(int page) { target = page; }
    // Where each page begins (Count mode), by page.
    void setCheckpoints(std::vector<Cursor> *out) { checkpoints = out; }
    // Starts from a kept state; the feed gives the row before it first
    // when there is one.
    void resume(const Cursor &from, Feed &feed)
    {
        // The feed must start at the place of the row before the cursor's next row. That row is
        // read into its slot first, so layRow can compare with it as in an unbroken run.
        s = from;
        if (s.next > 0 && !feed.read(rowAt(s.next - 1)))
            throw ReportError(QStringLiteral("The rows of the report could not be read again"));
    }

    // Lays out the next main row, or the report's end after the last;
    // false once the report's end is laid out or the sink stopped it.
    bool step(Feed &feed)
    {
        if (stopped || s.ended)
            return false;
        if (checkpoints) {
            // The state is copied before the row is read. startPage keeps this copy if a page
            // opens during the step, so a page that begins in the middle of a row is resumed from
            // before the whole row. The row's earlier bands are then laid out again for the
            // previous page and their operations dropped.
            pending = s;
            if (s.next > 0)
                pending.prevAt = lastAt;
        }
        const qint64 i = s.next;
        // The row is read before the first page is started, since that page's headers already show
        // it.
        const bool got = !stopped && feed.read(rowAt(i));
        // The first page's headers show the first row.
        if (s.page < 0)
            startPage(0);
        if (got) {
            lastAt = feed.lastAt();
            layRow(i);
            s.current = i;
            s.next = i + 1;
            return !stopped;
        }
        if (!stopped) {
            // The footers show the last row with the figures of the end (a
            // report of no rows has no row to show them on, as when staged).
            if (i > 0) {
                QVector<QVariant> &last = rowAt(i - 1);
                for (const auto &[column, value] : feed.closing())
                    if (column >= 0 && column < last.size())
                        last[column] = value;
            }
            layEnd();
        }
        // Set when the rows have run out, so a further step gives false at once and does not lay
        // the end out twice.
        s.ended = true;
        return false;
    }

    // Its pages stay empty, because they go to the sink one by one; fonts and images collect here.
    const Document &document() const { return doc; }
    Document takeDocument() { return std::move(doc); }
    qint64 rowsRead() const { return s.next; }
    bool ended() const { return s.ended; }
    // Pictures of pages handed over are let go.
    void dropImages() { doc.images.clear(); }

private:
    // Rows 6 and 7 sit in slots 0 and 1, and row 8 then overwrites row 6. Only the current row and
    // the one before it may be read.
    QVector<QVariant> &rowAt(qint64 i) { return win.rows[size_t(i & 1)]; }
    QVariant mainValue(qint64 i, int column) const
    {
        return column < 0 ? QVariant() : win.rows[size_t(i & 1)][column];
    }

    // The order matters: footers of the groups that end show the previous row and their finished
    // sums, then new groups are reset and headed, then the details print, and the row is added to
    // the sums last.
    void layRow(qint64 i)
    {
        const int nGroups = int(groupHeaders.size());
        // Becomes the outermost group whose value differs; that group and the deeper ones all end.
        // With three groups and a change in group 1, footers 2 and 1 print, then headers 1 and 2,
        // and group 0 runs on.
        int changed = nGroups;
        // The first row opens every group and has no row before it whose footers could print.
        if (i == 0)
            changed = 0;
        else
            for (int g = 0; g < nGroups; ++g)
                if (mainValue(i, groupAt[size_t(g)]).toString() != mainValue(i - 1, groupAt[size_t(g)]).toString()) {
                    changed = g;
                    break;
                }
        if (i > 0)
            for (int g = nGroups - 1; g >= changed; --g)
                for (const Band *b : groupFooters[size_t(g)])
                    placeMain(*b, i - 1);
        for (int g = changed; g < nGroups; ++g) {
            // The sums may be cleared only here, after the footers above have shown them and
            // before this row is added.
            s.groups[size_t(g)].reset();
            // A header kept together moves to the next page unless the detail bands fit below it
            // as well, so it is not left alone at the foot of a page.
            for (const Band *b : groupHeaders[size_t(g)])
                placeMain(*b, i, b->keepTogether ? firstDetailHeight() : 0);
        }
        // Detail bands and the sub-bands of linked rows, in the file's order.
        for (const Band *b : details) {
            if (b->atEnd)
                continue;
            if (b->kind == BandKind::Detail) {
                placeMain(*b, i);
                continue;
            }
            const auto &idx = subIndex[b];
            // The link is compared as text, so a number and a string that read alike match.
            const auto it = idx.find(b->linkChild.isEmpty() ? QString() : win.value(size_t(i & 1), b->linkParent).toString());
            if (it != idx.end())
                for (size_t r : *it)
                    place(*b, sub, r);
        }
        // Adding the row after its bands are placed means that a page break caused by the row
        // prints the old page's footer without it, and the row counts on the new page.
        accumulate(i);
    }

    // Closes the groups innermost first with the last row, then prints the sub bands held back for
    // the end, then the report footers, and ends the last page. A report without rows skips the
    // group footers and shows its report footers on an empty row.
    void layEnd()
    {
        const qint64 n = s.next;
        if (n > 0)
            for (int g = int(groupHeaders.size()) - 1; g >= 0; --g)
                for (const Band *b : groupFooters[size_t(g)])
                    placeMain(*b, n - 1);
        for (const Band *b : subDetails)
            if (b->atEnd)
                for (size_t r = 0; r < sub.rows.size(); ++r)
                    place(*b, sub, r);
        for (const Band *b : reportFooters)
            placeMain(*b, n == 0 ? 0 : n - 1);
        endPage();
    }

    // The document's index of a font, added when it has none yet.
    int fontIndex(const FontSpec &f)
    {
        // Fonts are only appended, so indexes already stored in fontsOf and in paint operations
        // stay good.
        for (size_t i = 0; i < doc.fonts.size(); ++i)
            if (doc.fonts[i] == f)
                return int(i);
        doc.fonts.push_back(f);
        return int(doc.fonts.size()) - 1;
    }

    // Gives one index for each object, lines and boxes included, so that the place in this vector
    // matches the place in the band's objects. A family or size not set on the object comes from
    // the layout.
    std::vector<int> fontIndexes(const Band &b)
    {
        std::vector<int> out;
        for (const ReportObject &o : b.objects)
            out.push_back(fontIndex({o.fontFamily.isEmpty() ? L.fontFamily : o.fontFamily,
                                     o.fontSize > 0 ? o.fontSize : L.fontSize, o.bold, o.italic, o.underline}));
        return out;
    }

    // The font a text is printed in so it fits width: the font given, or the
    // same one in the largest size (by tenths of a point) it fits at.
    int fittedFont(int font, const QString &text, double width)
    {
        // The caller must pass a width above zero. Once this test fails the text is known to be
        // wider than that, so the division below has a divisor above zero.
        if (measure.fits(font, text, width))
            return font;
        FontSpec f = doc.fonts[size_t(font)];
        int idx = font;
        // A 10 point text of 50 mm in a 40 mm box starts at 10 * 40 / 50 * 10 = 80 tenths, which
        // is 8.0 points. Widths do not shrink exactly with the size, so it is measured again and
        // lowered by tenths if needed. The search stops at 1 point, even if the text is still too
        // wide there.
        for (int tenths = int(std::floor(f.size * width / measure.width(font, text) * 10.0)); tenths >= 10; --tenths) {
            f.size = tenths / 10.0;
            idx = fontIndex(f);
            measure.ensure(doc);
            if (measure.width(idx, text) <= width)
                break;
        }
        return idx;
    }

    // The lines of a box that does not grow all print inside its height:
    // lines that fit at the font's own spacing keep it; more are set closer,
    // down to kMinPitchEm of the font's size apart, and beyond that in the
    // size whose closest spacing fits. A font whose lines stand taller (a
    // fresh machine's family in place of the layout's) never drops a line
    // of an address.
    static constexpr double kMinPitchEm = 1.15;
    // A point is 1/72 inch, so 10 points are 3.53 mm.
    static double emMm(double points) { return points * 25.4 / 72.0; }
    void fitLines(int &font, double &pitch, int count, double height)
    {
        // The small addition keeps a height that is an exact multiple of the pitch from losing a
        // line to rounding: 12 mm at a pitch of 4 holds three lines.
        if (count <= int(height / pitch + 0.01))
            return;
        // Four lines in 12 mm get a pitch of 3 mm. An 8 point font needs at least 2.82 * 1.15 =
        // 3.25 mm, so the size drops to 3 / (0.3528 * 1.15) = 7.39, rounded down to 7.3 points.
        pitch = height / count;
        const FontSpec &given = doc.fonts[size_t(font)];
        if (pitch >= emMm(given.size) * kMinPitchEm)
            return;
        // A copy is needed because fontIndex may add to doc.fonts, which can move the list and
        // leave the reference pointing at nothing.
        FontSpec f = given;
        f.size = qMax(1.0, std::floor(pitch / (emMm(1.0) * kMinPitchEm) * 10.0) / 10.0);
        font = fontIndex(f);
        measure.ensure(doc);
        // The smaller font may need less than the shared-out height; its own spacing is then used
        // and the block ends higher.
        pitch = qMin(pitch, measure.lineHeights[size_t(font)]);
    }

    // Uses the heights given in the layout, before any growth, and leaves sub bands out.
    double firstDetailHeight() const
    {
        double h = 0;
        for (const Band *b : details)
            if (b->kind == BandKind::Detail)
                h += b->height;
        return h;
    }

    // Adds the row to the report, to the page and to every group level at once; each is reset at
    // its own time. Text cells are read with Val, so amounts stored as strings add up too.
    void accumulate(qint64 row)
    {
        auto add = [&](Acc &a) {
            for (size_t k = 0; k < sumAt.size(); ++k) {
                const QVariant v = mainValue(row, sumAt[k]);
                a.sums[k] += v.typeId() == QMetaType::QString ? Val(v.toString()) : v.toDouble();
            }
            a.count += 1;
        };
        add(s.reportAcc);
        add(s.pageAcc);
        for (Acc &g : s.groups)
            add(g);
    }

    // A level below zero means the innermost group, and one beyond the last is held to it: with
    // three groups, level 5 uses group 2. A group sum in a layout without groups falls back on the
    // report's sums.
    const Acc &accFor(const ReportObject &o) const
    {
        if (o.scope == SumScope::Page)
            return s.pageAcc;
        if (o.scope == SumScope::Group && !s.groups.empty())
            return s.groups[size_t(o.groupLevel < 0 ? int(s.groups.size()) - 1 : qMin(o.groupLevel, int(s.groups.size()) - 1))];
        return s.reportAcc;
    }

    // An image column comes first and may hold the picture's bytes or a file name; then comes a
    // column that names a file, then the file fixed in the layout. What cannot be loaded gives a
    // null image, which is not drawn.
    QImage pictureOf(const ReportObject &o, const Rows &rows, size_t row) const
    {
        QImage img;
        if (!o.column.isEmpty()) {
            const QVariant v = rows.value(row, o.column);
            if (v.typeId() == QMetaType::QByteArray)
                img.loadFromData(v.toByteArray());
            else if (!v.toString().isEmpty())
                img = imageFile(v.toString());
            return img;
        }
        return imageFile(o.fileColumn.isEmpty() ? o.file : rows.value(row, o.fileColumn).toString());
    }

    // A picture named by report data is a bare name in the program's Images
    // folder: anything with a path in it is not looked up.
    static QImage imageFile(const QString &name)
    {
        // A name is accepted only if SafeFileName gives it back unchanged; any other gives a null
        // image and the band goes on without a picture.
        const QString n = name.trimmed();
        if (n.isEmpty() || n != ProgramFolder::SafeFileName(n))
            return {};
        return QImage(ProgramFolder::path(QStringLiteral("Images/") + n));
    }

    // Zero and blanks count as a value; only a null or missing cell and empty text do not.
    static bool holdsValue(const Rows &rows, size_t row, const QString &column)
    {
        const QVariant v = rows.value(row, column);
        return !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
    }

    // The band laid out for a row (of rows, at its place there). Counting
    // pages needs the band's height and whether it prints, not its paint
    // operations.
    Laid layoutBand(const Band &b, const Rows &rows, size_t row)
    {
        // Works in two passes: the first puts each object's text or picture in the shared
        // BandFormat, the second turns them into paint operations. Height, emptiness and off have
        // to come out the same when only measuring, otherwise the pages counted would not match
        // the pages laid out.
        const bool measureOnly = mode == Mode::Count || (mode == Mode::One && s.page != target);
        if ((!b.onlyWith.isEmpty() && !holdsValue(rows, row, b.onlyWith)) ||
            (!b.onlyWithout.isEmpty() && holdsValue(rows, row, b.onlyWithout))) {
            // A row left out is settled before anything is formatted, so the hook is not called
            // for it.
            Laid out;
            out.off = true;
            out.empty = true;
            return out;
        }
        // One BandFormat is reused for all bands to spare allocations. Its objects still hold the
        // previous band's content, so text, picture and visibility are set anew for each one.
        BandFormat &bf = format;
        bf.band = &b;
        bf.rows = &rows;
        bf.row = row;
        bf.objects.resize(b.objects.size());
        bool anyData = false, anyValue = false;
        for (size_t i = 0; i < b.objects.size(); ++i) {
            const ReportObject &o = b.objects[i];
            FormattedObject &fo = bf.objects[i];
            fo.def = &o;
            fo.visible = !o.hidden;
            fo.text.clear();
            fo.picture = QImage();
            switch (o.kind) {
            case ObjectKind::Text: fo.text = o.text; break;
            case ObjectKind::Field:
                fo.text = FormatValue(rows.value(row, o.column), o.format, o.blankZero);
                anyData = true;
                anyValue = anyValue || !fo.text.isEmpty();
                break;
            case ObjectKind::GroupValue: {
                if (!L.groupColumns.isEmpty()) {
                    const int g = o.groupLevel < 0 ? int(L.groupColumns.size()) - 1 : o.groupLevel;
                    // In a band on the main rows, row is already the slot. In a sub band it counts
                    // sub rows, so the group value has to come from the main row being printed.
                    const qint64 mainRow = &rows == &win ? qint64(row) : s.current;
                    fo.text = FormatValue(win.rows[size_t(mainRow & 1)].value(groupAt[size_t(g)]), o.format, o.blankZero);
                }
                anyData = true;
                anyValue = anyValue || !fo.text.isEmpty();
                break;
            }
            case ObjectKind::Date: fo.text = FormatDMY(Clock::today()); break;
            case ObjectKind::PageNumber: fo.text = QString(kPageNo); break;
            case ObjectKind::PageCount: fo.text = QString(kPageCount); break;
            case ObjectKind::PageOfPages: fo.text = QStringLiteral("Page %1 of %2").arg(kPageNo).arg(kPageCount); break;
            case ObjectKind::Sum: {
                const Acc &a = accFor(o);
                const int at = sumIndex.value(o.column, -1);
                // Sums are rounded before formatting to drop floating-point remainders, and one
                // whose format is Text is shown as Fixed2.
                fo.text = FormatValue(at < 0 ? 0.0 : Round15(a.sums[size_t(at)]),
                                      o.format == ValueFormat::Text ? ValueFormat::Fixed2 : o.format, o.blankZero);
                anyData = true;
                anyValue = anyValue || !fo.text.isEmpty();
                break;
            }
            case ObjectKind::Count: fo.text = QString::number(accFor(o).count); break;
            case ObjectKind::Picture:
                // Counting needs a picture only where it decides whether the band prints.
                if (!measureOnly || b.suppressWhenEmpty || H)
                    fo.picture = pictureOf(o, rows, row);
                anyData = true;
                // If the picture was not loaded because only measuring is done, the band is taken
                // as filled. That changes nothing, since emptiness matters only with
                // suppressWhenEmpty, and then the picture is loaded.
                anyValue = anyValue || !fo.picture.isNull() || (measureOnly && !b.suppressWhenEmpty && !H);
                break;
            case ObjectKind::Line:
            case ObjectKind::Box: break;
            }
        }
        // The hook runs before wrapping and measuring, so texts it changes are measured as they
        // will print. It is called while counting as well as in the real layout, and again when a
        // band is laid out twice, so it must give the same result for the same row.
        if (H)
            H(bf);
        Laid out;
        // Judged by the values as formatted above, before the hook changed any of them.
        out.empty = anyData && !anyValue;
        out.height = b.height;
        if (measureOnly && !b.canGrow)
            return out;  // its height is the band's
        const std::vector<int> &fonts = fontsOf[&b];
        measure.ensure(doc);
        for (size_t i = 0; i < bf.objects.size(); ++i) {
            FormattedObject &fo = bf.objects[i];
            if (!fo.visible)
                continue;
            const ReportObject &o = *fo.def;
            PaintOp op;
            op.x = float(o.x);
            op.y = float(o.y);
            op.w = float(o.w);
            op.h = float(o.h);
            op.pen = float(o.penWidth);
            switch (o.kind) {
            case ObjectKind::Line:
                if (measureOnly)
                    continue;
                op.kind = PaintOp::Line;
                // A line keeps its extent in w and h, which may be negative for a line running
                // left or upwards.
                op.w = float(o.x2 - o.x);
                op.h = float(o.y2 - o.y);
                out.ops.push_back(op);
                continue;
            case ObjectKind::Box:
                if (measureOnly)
                    continue;
                op.kind = PaintOp::Box;
                out.ops.push_back(op);
                continue;
            case ObjectKind::Picture:
                if (measureOnly || fo.picture.isNull())
                    continue;
                op.kind = PaintOp::Image;
                // The index is local to this band; put shifts it when the images join the
                // document's.
                out.images.push_back(std::move(fo.picture));
                op.image = int(out.images.size()) - 1;
                out.ops.push_back(op);
                continue;
            default: break;
            }
            if (fo.text.isEmpty())
                continue;
            const int font = fonts[i];
            const double lineH = measure.lineHeights[size_t(font)];
            QStringList lines;
            const bool multi = fo.text.contains(QLatin1Char('\n')) || fo.text.contains(QLatin1Char('\r'));
            // Getting here while measuring means the band can grow, because a fixed one has
            // returned already.
            if (!multi && !o.wrap) {
                if (measureOnly) {
                    out.height = qMax(out.height, o.y + lineH);
                    continue;
                }
                lines << fo.text;
            } else {
                QString t = fo.text;
                // CR LF is replaced first; otherwise each pair would count as two line breaks.
                t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                for (const QString &line : t.split(QLatin1Char('\n')))
                    lines << (o.wrap ? wrapLine(measure, font, line, o.w) : QStringList{line});
            }
            if (measureOnly) {
                if (b.canGrow)
                    out.height = qMax(out.height, o.y + lines.size() * lineH);
                continue;
            }
            // A figure never loses digits to its box: one too wide for it is
            // printed in the size it fits, the box's font otherwise.
            int shownFont = font;
            if (lines.size() == 1 && o.w > 0 && isFigure(lines.front()))
                shownFont = fittedFont(font, lines.front(), o.w);
            double pitch = lineH;
            if (!b.canGrow && lines.size() > 1 && o.h > 0)
                fitLines(shownFont, pitch, int(lines.size()), o.h);
            const bool placeholders = o.kind == ObjectKind::PageNumber || o.kind == ObjectKind::PageCount ||
                                      o.kind == ObjectKind::PageOfPages;
            for (int li = 0; li < lines.size(); ++li) {
                PaintOp t = op;
                t.kind = PaintOp::Text;
                t.font = shownFont;
                t.align = o.align;
                t.y = float(o.y + li * pitch);
                // Text is drawn from the top of its rectangle, so the extra height of a single
                // line does not move it.
                t.h = float(lines.size() == 1 ? qMax(lineH, o.h) : measure.lineHeights[size_t(shownFont)]);
                t.text = lines[li];
                t.pageCount = placeholders;
                out.ops.push_back(std::move(t));
            }
            if (b.canGrow)
                out.height = qMax(out.height, o.y + lines.size() * lineH);
        }
        return out;
    }

    void startPage(qint64 row)
    {
        ++s.page;
        // Pages open in order from 0, so the entry at index k is the state for page k.
        if (checkpoints && size_t(s.page) == checkpoints->size())
            checkpoints->push_back(pending);
        open = Page();
        // Page sums restart before the headers are laid out, so a page header shows them at zero.
        s.pageAcc.reset();
        s.y = L.marginTop;
        s.bodyOnPage = false;
        s.acrossCol = 0;
        if (s.page == 0)
            for (const Band *b : reportHeaders)
                emitHeader(*b, row);
        for (const Band *b : pageHeaders)
            emitHeader(*b, row);
        // Headers do not count as body, so the first band after them is placed on this page even
        // if it is too tall for the room left.
        s.bodyOnPage = false;
    }

    void endPage()
    {
        // A row of side-by-side bands that is only partly filled is closed first.
        flushAcross();
        double fy = bodyBottom;
        for (const Band *b : pageFooters) {
            Laid laid = layoutBand(*b, win, size_t(s.current & 1));
            if (!laid.off && !(b->suppressWhenEmpty && laid.empty))
                put(laid, L.marginLeft, fy);
            // A footer that is not printed still takes up its height, so the footers below it keep
            // their places from page to page.
            fy += b->height;
        }
        if (mode == Mode::Count)
            return;
        if (mode == Mode::One && s.page != target)
            return;
        if (m_sink && !m_sink(s.page, std::move(open)))
            stopped = true;
        if (mode == Mode::One)
            stopped = true;
    }

    void flushAcross()
    {
        // Moves below the tallest band of the row; does nothing between rows.
        if (s.acrossCol > 0) {
            s.y = s.acrossTop + s.acrossHeight;
            s.acrossCol = 0;
        }
    }

    void newPage(qint64 row)
    {
        endPage();
        startPage(row);
    }

    void placeMain(const Band &b, qint64 row, double keepWith = 0)
    {
        // Set before placing, because a page opened for this band and the group values in its
        // headers and footers read s.current.
        s.current = row;
        place(b, win, size_t(row & 1), keepWith, row);
    }

    // Lays a band out and places it on the current page, opening a new page
    // when it does not fit (a band is never split).
    void place(const Band &b, const Rows &rows, size_t row, double keepWith = 0, qint64 mainRow = -1)
    {
        if (stopped)
            return;
        // When a sub band opens a page, the new headers show the main row it belongs to.
        const qint64 pageRow = mainRow >= 0 ? mainRow : s.current;
        Laid laid = layoutBand(b, rows, row);
        if (laid.off || (b.suppressWhenEmpty && laid.empty))
            return;
        if (b.across > 1 && b.kind == BandKind::Detail) {
            // Room is checked only at the first column, so bands side by side are not parted by a
            // page break.
            if (s.acrossCol == 0) {
                if (s.breakPending || (s.bodyOnPage && s.y + laid.height > bodyBottom)) {
                    s.breakPending = false;
                    newPage(pageRow);
                    if (stopped)
                        return;
                }
                s.acrossTop = s.y;
                s.acrossHeight = laid.height;
            }
            // With three across and a width of 70, the bands start 0, 70 and 140 mm from the left
            // margin; after the third, flushAcross moves down to the next row.
            put(laid, L.marginLeft + s.acrossCol * b.acrossWidth, s.acrossTop);
            s.acrossHeight = qMax(s.acrossHeight, laid.height);
            s.bodyOnPage = true;
            if (++s.acrossCol >= b.across)
                flushAcross();
            return;
        }
        flushAcross();
        // Apart from a pending break, a new page needs a body on this one. Without that condition
        // a band taller than the page would open pages without end, and a break before a band at
        // the top would leave a blank page.
        if (s.breakPending || (b.pageBreakBefore && s.bodyOnPage) || (s.bodyOnPage && s.y + laid.height + keepWith > bodyBottom)) {
            s.breakPending = false;
            const bool wasTarget = s.page == target;
            newPage(pageRow);
            if (stopped)
                return;
            // Page sums restart on the new page: a band showing them is laid
            // out again (the page number is filled in when placed anyway), as
            // is a band measured only for a page before the one laid out.
            if (hasPageTotals(b) || (mode == Mode::One && !wasTarget && s.page == target))
                laid = layoutBand(b, rows, row);
        }
        put(laid, L.marginLeft, s.y);
        s.y += laid.height;
        s.bodyOnPage = true;
        // Only noted here; the next band that prints carries it out.
        if (b.pageBreakAfter)
            s.breakPending = true;
    }

    static bool hasPageTotals(const Band &b)
    {
        for (const ReportObject &o : b.objects)
            if ((o.kind == ObjectKind::Sum || o.kind == ObjectKind::Count) && o.scope == SumScope::Page)
                return true;
        return false;
    }

    // A header band of the page (no page break, no body mark).
    void emitHeader(const Band &b, qint64 row)
    {
        // A header is placed without testing the room, because opening a page from here would
        // place the headers again and go round for ever.
        Laid laid = layoutBand(b, win, size_t(row & 1));
        if (laid.off || (b.suppressWhenEmpty && laid.empty))
            return;
        put(laid, L.marginLeft, s.y);
        s.y += laid.height;
    }

    void put(Laid &laid, double x0, double y0)
    {
        // Only wanted pages keep their operations, so counting a long report does not pile up
        // pages in memory.
        if (mode == Mode::Count || (mode == Mode::One && s.page != target))
            return;
        QString pageNo;
        // Moves the band's pictures behind those the document holds: with three there already, the
        // band's image 0 becomes 3.
        const int firstImage = int(doc.images.size());
        for (QImage &img : laid.images)
            doc.images.push_back(std::move(img));
        laid.images.clear();
        for (PaintOp &op : laid.ops) {
            op.x += float(x0);
            op.y += float(y0);
            if (op.image >= 0)
                op.image += firstImage;
            // Pages are counted from 0 but printed from 1. The total goes in only when known;
            // until then its placeholder stays.
            if (op.pageCount) {
                if (pageNo.isEmpty())
                    pageNo = QString::number(s.page + 1);
                op.text.replace(kPageNo, pageNo);
                if (!total.isEmpty())
                    op.text.replace(kPageCount, total);
            }
            open.ops.push_back(std::move(op));
        }
        laid.ops.clear();
    }

    const Layout &L;
    const Rows &sub;
    const BandHook &H;
    const Mode mode;
    Rows win;  // the main row laid out and the one before it, at row & 1
    Document doc;
    Page open;
    Measurer measure;
    BandFormat format;
    QHash<const Band *, std::vector<int>> fontsOf;
    std::vector<const Band *> reportHeaders, pageHeaders, details, subDetails, pageFooters, reportFooters;
    std::vector<std::vector<const Band *>> groupHeaders, groupFooters;
    QHash<const Band *, QHash<QString, std::vector<size_t>>> subIndex;
    QStringList sumColumns;
    QHash<QString, int> sumIndex;
    std::vector<int> groupAt, sumAt;  // the main row's place of each group and sum column
    double bodyBottom = 0;
    // s is the live state; pending is the state as it was at the start of the current step, kept
    // when a page opens.
    Cursor s, pending;
    // The place of the main row read last, which a checkpoint needs as prevAt.
    qint64 lastAt = -1;
    std::vector<Cursor> *checkpoints = nullptr;
    Sink m_sink;
    QString total;
    int target = -1;
    bool stopped = false;
};

}  // namespace ReportEnginePages

// Lays out the whole report in memory. The total is known only after the last page, so a second
// pass over the marked operations puts it in place of the placeholder.
Document Paginate(const Layout &layout, const ReportData &data, const BandHook &hook)
{
    using namespace ReportEnginePages;
    Paginator p(layout, data.main.columns, data.sub, hook, Mode::Keep);
    std::vector<Page> pages;
    p.setSink([&](int, Page &&page) {
        pages.push_back(std::move(page));
        return true;
    });
    RowsFeed feed(data.main);
    while (p.step(feed)) {
    }
    Document doc = p.takeDocument();
    doc.pages = std::move(pages);
    const QString total = QString::number(doc.pages.size());
    for (Page &pg : doc.pages)
        for (PaintOp &op : pg.ops)
            if (op.pageCount)
                op.text.replace(kPageCount, total);
    return doc;
}

namespace ReportEngineLazy {

using ReportEnginePages::Cursor;
using ReportEnginePages::Feed;
using ReportEnginePages::Mode;
using ReportEnginePages::Paginator;

// Gives each stored row away by moving it, so it can be run through once only.
class RowsSource : public RowSource {
public:
    explicit RowsSource(Rows rows) : m_rows(std::move(rows)) {}
    bool next(QVector<QVariant> &row) override
    {
        if (m_at >= m_rows.rows.size())
            return false;
        row = std::move(m_rows.rows[m_at++]);
        return true;
    }

private:
    Rows m_rows;
    size_t m_at = 0;
};

// The rows read from the source, written one after another into a file of
// their own: a row is its length and its values, each a kind byte and its
// data (text as UTF-8). A row is read again from where it starts.
class Spool {
public:
    // The rows can be taken from the source just once, while pages are laid out in any order,
    // hence the file. QTemporaryFile deletes it when the Spool goes.
    Spool(std::unique_ptr<RowSource> source, int columns) : m_source(std::move(source)), m_columns(columns)
    {
        m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/garnavo-print-XXXXXX"));
        if (!m_file.open())
            throw ReportError(QStringLiteral("%1: the report's rows could not be written: %2")
                                  .arg(m_file.fileTemplate(), m_file.errorString()));
    }

    // Reads the row that starts at `at` (reading on from the source when it
    // is the next one); gives where the following row starts, or -1 after
    // the last.
    qint64 read(qint64 at, QVector<QVariant> &row)
    {
        // Places are counted as if the file and the tail were one stretch of bytes. A place at or
        // past the end makes the source give more rows until the row is there. The place must be 0
        // or one returned earlier, as nothing marks a row's start in the data.
        while (at >= m_end) {
            if (m_sourceDone || !pull())
                return -1;
        }
        const char *p = bytesAt(at, 4);
        // The length is copied out with memcpy, as a row may start at an address not aligned for
        // an integer.
        quint32 len;
        memcpy(&len, p, 4);
        // Asked for again with the full length, since the buffer may hold only the first four
        // bytes; the old pointer is no longer good after this call.
        p = bytesAt(at, 4 + qint64(len)) + 4;
        decode(p, len, row);
        // A row with 30 bytes of values at place 100 is followed by one at 134.
        return at + 4 + len;
    }

    bool sourceDone() const { return m_sourceDone; }
    // What the source gave for the report's end, once it ended.
    const std::vector<std::pair<int, QVariant>> &closing() const { return m_closing; }

private:
    bool pull()
    {
        m_row.resize(m_columns);
        if (!m_source->next(m_row)) {
            m_sourceDone = true;
            // The closing values are taken before the source is let go; releasing it here frees
            // what it holds as soon as its rows are stored.
            m_closing = m_source->closing();
            m_source.reset();
            flush();
            return false;
        }
        const qsizetype start = m_tail.size();
        // Four bytes are kept free for the length, known only after the values are written. The
        // start is remembered as an offset, because appending may move the tail's memory.
        m_tail.append(4, '\0');
        for (int c = 0; c < m_columns; ++c)
            encode(c < m_row.size() ? m_row[c] : QVariant());
        const quint32 len = quint32(m_tail.size() - start - 4);
        memcpy(m_tail.data() + start, &len, 4);
        m_end += 4 + len;
        // Written out only between rows, past 1 MiB, so that a row does not lie partly in the file
        // and partly in the tail.
        if (m_tail.size() > (1 << 20))
            flush();
        return true;
    }

    void flush()
    {
        if (m_tail.isEmpty())
            return;
        // Reading back moves the file's position, so each write first seeks to the end of what was
        // written. A short write counts as a failure.
        if (!m_file.seek(m_written) || m_file.write(m_tail) != m_tail.size())
            throw ReportError(QStringLiteral("%1: the report's rows could not be written: %2")
                                  .arg(m_file.fileName(), m_file.errorString()));
        m_written += m_tail.size();
        m_tail.clear();
    }

    // The bytes from `at` on, at least n of them (a row is wholly in the
    // file or wholly in the tail not written yet).
    const char *bytesAt(qint64 at, qint64 n)
    {
        // The pointer is good only until the next read or the next row added, as either may change
        // the memory behind it.
        if (at >= m_written)
            return m_tail.constData() + (at - m_written);
        // Reads a window of 256 KiB, or the whole row if longer, but not past what is written.
        // Rows following one another are then mostly served from memory. Bytes once written do not
        // change, so the window needs no refreshing.
        if (at < m_bufAt || at + n > m_bufAt + m_buf.size()) {
            const qint64 size = qMin(qMax<qint64>(n, 256 * 1024), m_written - at);
            m_buf.resize(qsizetype(size));
            if (size < n || !m_file.seek(at) || m_file.read(m_buf.data(), size) != size)
                throw ReportError(QStringLiteral("%1: the report's rows could not be read again: %2")
                                      .arg(m_file.fileName(), m_file.errorString()));
            m_bufAt = at;
        }
        return m_buf.constData() + (at - m_bufAt);
    }

    // These codes and the numbers in native byte order are read back only by this same object, so
    // the format needs no version or conversion.
    enum Kind : char { Null, ShortText, Text, Real, Integer, Bytes };

    void encode(const QVariant &v)
    {
        if (v.isNull() || !v.isValid()) {
            m_tail.append(char(Null));
            return;
        }
        // Values come back in fewer types: a float as a double, whole numbers and booleans as
        // 64-bit integers. Types without a case, such as dates, are stored as their text.
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            m_tail.append(char(Real));
            m_tail.append(reinterpret_cast<const char *>(&d), 8);
            return;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool: {
            const qint64 i = v.toLongLong();
            m_tail.append(char(Integer));
            m_tail.append(reinterpret_cast<const char *>(&i), 8);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            const quint32 n = quint32(b.size());
            m_tail.append(char(Bytes));
            m_tail.append(reinterpret_cast<const char *>(&n), 4);
            m_tail.append(b);
            return;
        }
        default: {
            const QByteArray u = v.toString().toUtf8();
            // Short text has its length in one byte, so five ASCII letters take seven bytes with
            // the kind. The limit of 255 is in UTF-8 bytes, not characters.
            if (u.size() < 256) {
                m_tail.append(char(ShortText));
                m_tail.append(char(quint8(u.size())));
            } else {
                const quint32 n = quint32(u.size());
                m_tail.append(char(Text));
                m_tail.append(reinterpret_cast<const char *>(&n), 4);
            }
            m_tail.append(u);
        }
        }
    }

    // Must follow encode byte for byte, as the values carry no marks between them. encode writes
    // all columns, nulls too, so a reused row keeps nothing from the row it held before.
    void decode(const char *p, quint32 len, QVector<QVariant> &row) const
    {
        const char *end = p + len;
        row.resize(m_columns);
        for (int c = 0; c < m_columns && p < end; ++c) {
            const char kind = *p++;
            switch (kind) {
            case Null: row[c] = QVariant(); break;
            case Real: {
                double d;
                memcpy(&d, p, 8);
                p += 8;
                row[c] = d;
                break;
            }
            case Integer: {
                qint64 i;
                memcpy(&i, p, 8);
                p += 8;
                row[c] = i;
                break;
            }
            case Bytes: {
                quint32 n;
                memcpy(&n, p, 4);
                p += 4;
                row[c] = QByteArray(p, qsizetype(n));
                p += n;
                break;
            }
            case ShortText: {
                const quint8 n = quint8(*p++);
                row[c] = QString::fromUtf8(p, n);
                p += n;
                break;
            }
            // Stands for Text, the one kind without a case of its own.
            default: {
                quint32 n;
                memcpy(&n, p, 4);
                p += 4;
                row[c] = QString::fromUtf8(p, qsizetype(n));
                p += n;
            }
            }
        }
    }

    std::unique_ptr<RowSource> m_source;
    const int m_columns;
    QTemporaryFile m_file;
    QByteArray m_tail;  // written after m_written, not yet in the file
    // m_written is the length of the file, m_end that length plus the tail.
    qint64 m_written = 0, m_end = 0;
    QByteArray m_buf;  // read back from the file, from m_bufAt
    qint64 m_bufAt = -1;
    QVector<QVariant> m_row;
    bool m_sourceDone = false;
    std::vector<std::pair<int, QVariant>> m_closing;
};

// The spool read on from a place.
class SpoolFeed : public Feed {
public:
    // Each feed keeps its own place, so the counter and a page being laid out can read one spool
    // in turn.
    SpoolFeed(Spool &spool, qint64 at) : m_spool(spool), m_at(at) {}
    bool read(QVector<QVariant> &row) override
    {
        if (m_at < 0)
            return false;
        const qint64 next = m_spool.read(m_at, row);
        if (next < 0) {
            // Marks the end, so further reads give false without asking the spool.
            m_at = -1;
            return false;
        }
        // Remembers where the row just read starts, which is what a checkpoint keeps for resuming.
        m_last = m_at;
        m_at = next;
        return true;
    }
    qint64 lastAt() const override { return m_last; }
    std::vector<std::pair<int, QVariant>> closing() const override { return m_spool.closing(); }

private:
    Spool &m_spool;
    qint64 m_at = 0, m_last = -1;
};

// What a PagedReport keeps between calls. The counter and its feed hold references to the layout,
// sub rows, hook and spool, so those are declared earlier and destroyed later, and a State must
// stay where it was built.
struct State {
    Layout layout;
    QStringList columns;
    Rows sub;
    BandHook hook;
    Spool spool;
    std::vector<Cursor> checkpoints;
    std::unique_ptr<Paginator> counter;
    std::unique_ptr<SpoolFeed> counterFeed;
    bool counted = false;
    std::vector<FontSpec> fonts;  // the fonts every band starts with, as the counter found them
    // The pages laid out last, newest first, and whether their page count was known.
    struct Kept {
        int page = -1;
        bool final = false;
        Document doc;
    };
    std::vector<Kept> kept;

    State(const Layout &l, const QStringList &c, std::unique_ptr<RowSource> rows, Rows s, BandHook h)
        : layout(l), columns(c), sub(std::move(s)), hook(std::move(h)), spool(std::move(rows), int(c.size()))
    {
        // Given the members and not the constructor's arguments, because the counter keeps
        // references to them. Counting starts only when it is asked for.
        counter = std::make_unique<Paginator>(layout, columns, sub, hook, Mode::Count);
        counter->setCheckpoints(&checkpoints);
        counterFeed = std::make_unique<SpoolFeed>(spool, 0);
        // Copied before counting, which may add fonts shrunk to fit a box.
        fonts = counter->document().fonts;
    }

    // Counts on until more than `pages` pages are known (the page asked
    // for is then whole), or to the end.
    void countPast(size_t pages)
    {
        // Page k is complete once page k + 1 has begun. One step can open more than one page, so
        // more pages than asked for may be known afterwards.
        while (!counted && checkpoints.size() <= pages)
            if (!counter->step(*counterFeed)) {
                counted = true;
                // The counter is dropped at the end of the report, so counted has to be tested
                // before it is used.
                counter.reset();
                counterFeed.reset();
            }
    }

    // Counts for about ms milliseconds, or to the end when ms is zero or less, and tells whether
    // the count is complete. The clock is read only every 64 steps, so a call goes through at
    // least that many unless the report ends.
    bool countOn(int ms)
    {
        if (counted)
            return true;
        QElapsedTimer t;
        t.start();
        for (int n = 1;; ++n) {
            if (!counter->step(*counterFeed)) {
                counted = true;
                counter.reset();
                counterFeed.reset();
                return true;
            }
            if (ms > 0 && (n & 63) == 0 && t.elapsed() >= ms)
                return false;
        }
    }

    // Lays out one page from the state before its first row.
    Document layOut(int k)
    {
        // k must have a checkpoint. A paginator of its own leaves the counter's state untouched,
        // and the same starting fonts give the bands the same indexes.
        auto p = std::make_unique<Paginator>(layout, columns, sub, hook, Mode::One, fonts);
        p->setTarget(k);
        if (counted)
            p->setTotal(int(checkpoints.size()));
        const Cursor &from = checkpoints[size_t(k)];
        // Starts at the row before the page's first row, which resume reads in; at the beginning
        // of the report there is none.
        SpoolFeed feed(spool, from.next > 0 ? from.prevAt : 0);
        p->resume(from, feed);
        Page page;
        bool got = false;
        p->setSink([&](int, Page &&ops) {
            page = std::move(ops);
            got = true;
            // One page is enough, so the layout is stopped as soon as it is handed over.
            return false;
        });
        while (p->step(feed)) {
        }
        if (!got)
            throw ReportError(QStringLiteral("Page %1 of the report could not be laid out").arg(k + 1));
        Document doc = p->takeDocument();
        doc.pages.clear();
        doc.pages.push_back(std::move(page));
        // Until the report is counted the page shows dots for the total; PagedReport::page lays it
        // out anew once the number is known.
        if (!counted)
            for (PaintOp &op : doc.pages[0].ops)
                if (op.pageCount)
                    op.text.replace(ReportEnginePages::kPageCount, QStringLiteral("..."));
        return doc;
    }
};

}  // namespace ReportEngineLazy

std::unique_ptr<RowSource> SourceOf(Rows rows)
{
    return std::make_unique<ReportEngineLazy::RowsSource>(std::move(rows));
}

PagedReport::PagedReport(const Layout &layout, const QStringList &columns, std::unique_ptr<RowSource> rows, Rows sub,
                         BandHook hook)
    : d(std::make_unique<ReportEngineLazy::State>(layout, columns, std::move(rows), std::move(sub), std::move(hook)))
{
}

PagedReport::~PagedReport() = default;

double PagedReport::widthMm() const
{
    return d->layout.pageWidth;
}

double PagedReport::heightMm() const
{
    return d->layout.pageHeight;
}

bool PagedReport::countOn(int ms)
{
    return d->countOn(ms);
}

bool PagedReport::counted() const
{
    return d->counted;
}

int PagedReport::pagesKnown() const
{
    // Includes the page being filled, so before the count is complete the last one may not be
    // whole yet.
    return int(d->checkpoints.size());
}

int PagedReport::countTo(int pages)
{
    // Gives more than the number asked for unless the report ends first; a negative number is
    // taken as 0.
    d->countPast(size_t(qMax(0, pages)));
    return int(d->checkpoints.size());
}

int PagedReport::pageCount()
{
    d->countOn(0);
    return int(d->checkpoints.size());
}

// The document returned stays in the kept list and may be replaced by the next call, so a caller
// that needs it longer must copy it.
const Document &PagedReport::page(int k)
{
    // Page 2 needs pages 0 to 3 begun: only when page 3 has started, or the report has ended, is
    // page 2 known to be whole.
    d->countPast(size_t(qMax(0, k)) + 1);
    if (k < 0 || size_t(k) >= d->checkpoints.size())
        throw ReportError(QStringLiteral("The report has no page %1").arg(k + 1));
    auto &kept = d->kept;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].page != k)
            continue;
        // A page laid out without the total serves only as long as the total is still unknown.
        if (kept[i].final || !d->counted) {
            // Moves the page to the front and keeps the order of the others, so the last in the
            // list is the one used longest ago.
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return kept.front().doc;
        }
        kept.erase(kept.begin() + qsizetype(i));  // laid out before the count was known
        break;
    }
    ReportEngineLazy::State::Kept fresh;
    fresh.page = k;
    fresh.final = d->counted;
    fresh.doc = d->layOut(k);
    kept.insert(kept.begin(), std::move(fresh));
    // Four pages are kept, which serves turning back and forth without holding a long report in
    // memory.
    if (kept.size() > 4)
        kept.pop_back();
    return kept.front().doc;
}

void PagedReport::eachPage(const std::function<void(const Document &onePage, int page)> &take)
{
    using namespace ReportEnginePages;
    // Counting fully first lets the total go straight into each page. The rows then come from the
    // spool in one run from the start, with no resuming page by page.
    d->countOn(0);
    Paginator p(d->layout, d->columns, d->sub, d->hook, Mode::Keep, d->fonts);
    p.setTotal(int(d->checkpoints.size()));
    ReportEngineLazy::SpoolFeed feed(d->spool, 0);
    Document one;
    one.widthMm = d->layout.pageWidth;
    one.heightMm = d->layout.pageHeight;
    one.landscape = d->layout.landscape;
    one.pages.resize(1);
    // One Document is filled again for each page, so take must copy what it wants to keep. Fonts
    // are copied each time because a page may have added shrunk ones.
    p.setSink([&](int k, Page &&ops) {
        const Document &laid = p.document();
        one.fonts = laid.fonts;
        one.images = laid.images;
        one.pages[0] = std::move(ops);
        take(one, k);
        one.pages[0] = Page();
        one.images.clear();
        // Emptying the paginator's images makes the next page number its pictures from 0 again, to
        // match the copy handed out.
        p.dropImages();
        return true;
    });
    while (p.step(feed)) {
    }
}

Document PagedReport::whole()
{
    Document all;
    all.widthMm = d->layout.pageWidth;
    all.heightMm = d->layout.pageHeight;
    all.landscape = d->layout.landscape;
    eachPage([&](const Document &one, int) {
        // The pictures of each page follow the earlier pages'.
        const int first = int(all.images.size());
        all.images.insert(all.images.end(), one.images.begin(), one.images.end());
        // The font list only grows, so the last page's list serves the indexes of the earlier
        // pages too.
        all.fonts = one.fonts;
        Page page = one.pages[0];
        for (PaintOp &op : page.ops)
            if (op.image >= 0)
                op.image += first;
        all.pages.push_back(std::move(page));
    });
    return all;
}

// Uses the measuring of the layout itself, so the result agrees with where the paginator breaks
// and shrinks text.
double TextWidthMm(const FontSpec &font, const QString &text)
{
    ReportEnginePages::Measurer m;
    Document doc;
    doc.fonts.push_back(font);
    m.ensure(doc);
    return m.width(0, text);
}

// ---- painting ------------------------------------------------------------

void PaintPage(QPainter &painter, const Document &doc, int page, double zoom, PaintLog *log)
{
    // A page that does not exist paints nothing and is no error.
    if (page < 0 || size_t(page) >= doc.pages.size())
        return;
    QPaintDevice *dev = painter.device();
    // Dots per millimetre, taken for each direction apart, as a device may differ between them: at
    // 96 dpi and zoom 1 it is 3.78.
    const double k = (dev ? dev->logicalDpiX() : 96) / 25.4 * zoom;
    const double ky = (dev ? dev->logicalDpiY() : 96) / 25.4 * zoom;
    std::vector<QFont> fonts;
    fonts.reserve(doc.fonts.size());
    // Only the zoom is applied to the point size; Qt brings in the device's resolution itself.
    for (const FontSpec &s : doc.fonts)
        fonts.push_back(ReportEnginePages::qfont(s, s.size * zoom));
    // Positions are logged in millimetres to one decimal, after dividing the scale out again, so a
    // log does not depend on device or zoom.
    auto round1 = [](double v) { return qRound(v * 10.0) / 10.0; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    int currentFont = -1;
    for (const PaintOp &op : doc.pages[size_t(page)].ops) {
        const QRectF r(op.x * k, op.y * ky, op.w * k, op.h * ky);
        switch (op.kind) {
        case PaintOp::Text:
            if (op.font != currentFont) {
                painter.setFont(fonts[size_t(op.font)]);
                currentFont = op.font;
            }
            painter.setPen(Qt::black);
            painter.drawText(r, op.align | Qt::AlignTop | Qt::TextSingleLine, op.text);
            if (log)
                log->push_back({QStringLiteral("T"), op.text, round1(r.x() / k), round1(r.y() / ky)});
            break;
        case PaintOp::Line:
            // A pen is at least one dot wide, so thin lines do not vanish at a small zoom.
            painter.setPen(QPen(Qt::black, qMax(1.0, op.pen * k)));
            painter.drawLine(QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y() + r.height()));
            if (log)
                log->push_back({QStringLiteral("L"), QString(), round1(r.x() / k), round1(r.y() / ky)});
            break;
        case PaintOp::Box:
            painter.setPen(QPen(Qt::black, qMax(1.0, op.pen * k)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            if (log)
                log->push_back({QStringLiteral("B"), QString(), round1(r.x() / k), round1(r.y() / ky)});
            break;
        case PaintOp::Image: {
            const QImage &img = doc.images[size_t(op.image)];
            // Keeps the picture's proportions and centres it in its box: one of 200 by 100 in a 40
            // by 40 box is drawn 40 by 20 with 10 free above and below.
            const QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2, s.width(), s.height()), img);
            if (log)
                log->push_back({QStringLiteral("I"), QString(), round1(r.x() / k), round1(r.y() / ky)});
            break;
        }
        }
    }
    painter.restore();
}

QImage RenderPage(const Document &doc, int page, double zoom, PaintLog *log)
{
    const double dpi = 96.0;
    // A width of 210 mm gives 794 pixels at zoom 1. At least one pixel is kept, because a painter
    // cannot start on an empty image.
    QImage img(qMax(1, qRound(doc.widthMm / 25.4 * dpi * zoom)), qMax(1, qRound(doc.heightMm / 25.4 * dpi * zoom)), QImage::Format_RGB32);
    // The image keeps 96 dpi whatever the zoom, as PaintPage already applies it; raising both
    // would enlarge the page twice.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPage(p, doc, page, zoom, log);
    return img;
}

namespace ReportEngineOut {

QPageLayout pageLayout(const Document &doc)
{
    // The size is given upright and the orientation turns it: 297 by 210 becomes 210 by 297 with
    // Landscape. The margins are zero because the operations already include the layout's.
    const QSizeF portrait(qMin(doc.widthMm, doc.heightMm), qMax(doc.widthMm, doc.heightMm));
    const bool landscape = doc.widthMm > doc.heightMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void paintAll(QPagedPaintDevice &device, QPainter &p, const Document &doc, PaintLog *log)
{
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        // Starting the painter has opened the first page, so a new one is asked for only from the
        // second on.
        if (i > 0 && !device.newPage())
            throw ReportError(QStringLiteral("A new page could not be started"));
        PaintPage(p, doc, int(i), 1.0, log);
    }
}

// Both kinds of document, painted page after page.
using PaintAll = std::function<void(QPagedPaintDevice &device, QPainter &p)>;

void printOn(QPrinter &printer, const Document &frame, const PaintAll &paint)
{
    // Puts the origin at the edge of the paper, where the layout's positions are measured from.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(frame));
    // A print to a file is written whole, as a PDF file is: a print stopped
    // on the way leaves nothing at the file's name.
    const QString named = printer.outputFileName();
    std::optional<FileWrittenWhole> file;
    // The working name must be set before the painter starts, as that opens the output. The
    // caller's name is set back on every way out, so the printer can be used again.
    if (!named.isEmpty()) {
        file.emplace(named);
        printer.setOutputFileName(file->working());
    }
    QPainter p;
    if (!p.begin(&printer)) {
        printer.setOutputFileName(named);
        throw ReportError(QStringLiteral("The printer could not be started"));
    }
    try {
        paint(printer, p);
    } catch (...) {
        printer.abort();  // a printer's job stopped is not printed
        p.end();
        printer.setOutputFileName(named);
        throw;
    }
    // The painter is ended first, so the output is complete before the file is put at its own
    // name.
    p.end();
    printer.setOutputFileName(named);
    if (file) {
        try {
            file->putInPlace();
        } catch (const std::runtime_error &e) {
            throw ReportError(QString::fromLocal8Bit(e.what()));
        }
    }
}

void pdfOf(const QString &path, const Document &frame, const PaintAll &paint)
{
    const auto failed = [&path] { return ReportError(QStringLiteral("%1: the PDF file could not be written").arg(path)); };
    // Written under a working name and put at its own once whole.
    FileWrittenWhole file(path);
    {
        // The inner block closes the writer before the file is put in place. Leaving it by an
        // exception skips that step, so a PDF file not finished does not get the final name.
        QPdfWriter writer(file.working());
        writer.setResolution(300);
        writer.setPageLayout(pageLayout(frame));
        writer.setCreator(QStringLiteral("Garnavo"));
        QPainter p;
        if (!p.begin(&writer))
            throw failed();
        paint(writer, p);
        // Ending the painter finishes the file, so a failure there counts as a failed write.
        if (!p.end() || !QFileInfo(file.working()).isFile())
            throw failed();
    }
    try {
        file.putInPlace();
    } catch (const std::runtime_error &) {
        throw failed();
    }
}

// Carries only the page size, which is all that printOn and pdfOf take from it; the pages come
// through the paint function.
Document frameOf(const PagedReport &report)
{
    Document frame;
    frame.widthMm = report.widthMm();
    frame.heightMm = report.heightMm();
    return frame;
}

// The pages counted first, a slice at a time with the count told between.
void countWith(PagedReport &report, const WorkStep &step)
{
    if (!step) {
        report.pageCount();
        return;
    }
    // Counts in slices of 50 ms so that progress is told in between; the total is given as 0
    // because it is not known yet.
    while (!report.countOn(50))
        TellStep(step, report.pagesKnown(), 0);
}

PaintAll pagesOf(PagedReport &report, PaintLog *log, const WorkStep &step)
{
    // Holds the report and the step by reference, so it may be run only while both exist. The
    // callers use it within the call that made it.
    return [&report, log, &step](QPagedPaintDevice &device, QPainter &p) {
        // Read when painting starts and not when the function is made. countWith has run by then,
        // so this is the full number.
        const qint64 pages = report.pagesKnown();
        report.eachPage([&](const Document &one, int page) {
            if (page > 0 && !device.newPage())
                throw ReportError(QStringLiteral("A new page could not be started"));
            // The document handed over holds a single page, so its index is 0 whatever the page's
            // number in the report.
            PaintPage(p, one, 0, 1.0, log);
            TellStep(step, page + 1, pages);
        });
    };
}

}  // namespace ReportEngineOut

void PrintDocument(const Document &doc, QPrinter &printer, PaintLog *log)
{
    ReportEngineOut::printOn(printer, doc, [&](QPagedPaintDevice &device, QPainter &p) {
        ReportEngineOut::paintAll(device, p, doc, log);
    });
}

void WritePdf(const Document &doc, const QString &path, PaintLog *log)
{
    ReportEngineOut::pdfOf(path, doc, [&](QPagedPaintDevice &device, QPainter &p) {
        ReportEngineOut::paintAll(device, p, doc, log);
    });
}

void PrintDocument(PagedReport &report, QPrinter &printer, PaintLog *log)
{
    // An empty step makes countWith count in one go.
    PrintDocument(report, printer, WorkStep(), log);
}

void WritePdf(PagedReport &report, const QString &path, PaintLog *log)
{
    WritePdf(report, path, WorkStep(), log);
}

void PrintDocument(PagedReport &report, QPrinter &printer, const WorkStep &step, PaintLog *log)
{
    // Counting comes first, so an error in reading or laying out the rows shows up before a print
    // job is started.
    ReportEngineOut::countWith(report, step);
    ReportEngineOut::printOn(printer, ReportEngineOut::frameOf(report), ReportEngineOut::pagesOf(report, log, step));
}

void WritePdf(PagedReport &report, const QString &path, const WorkStep &step, PaintLog *log)
{
    // As with printing, the count is finished before the output file is begun.
    ReportEngineOut::countWith(report, step);
    ReportEngineOut::pdfOf(path, ReportEngineOut::frameOf(report), ReportEngineOut::pagesOf(report, log, step));
}

}  // namespace Report
