#include "printing/ReportEngine.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>
#include <cmath>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace Report {

// ---- data ----------------------------------------------------------------

QVariant Rows::value(size_t row, const QString &column) const
{
    if (row >= rows.size())
        return {};
    const auto it = index.find(column);
    return it == index.end() ? QVariant() : rows[row][*it];
}

void Rows::setColumns(const QStringList &cols)
{
    columns = cols;
    index.clear();
    for (int i = 0; i < cols.size(); ++i)
        index.insert(cols[i], i);
}

namespace ReportEngineData {

Rows readTable(const Db &db, const Layout &layout, const QString &table, bool orderByN1)
{
    const QStringList needed = layout.columnsOf(table);
    const QString tableName = table.compare(QLatin1String("printing1"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Printing1")
                                                                                                   : layout.table;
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
    if (select.isEmpty())
        select << QStringLiteral("NULL");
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

QString FormatValue(const QVariant &value, ValueFormat format, bool blankZero)
{
    if (format == ValueFormat::Text) {
        if (blankZero && value.isValid() && !value.isNull()) {
            const QString s = value.toString();
            double d = 0;
            if (TryParseNumber(s, &d) && d == 0)
                return {};
        }
        return value.toString();
    }
    if (format == ValueFormat::Date) {
        const QDate d = DbValue::fromStoredDate(value);
        return d.isValid() ? FormatDMY(d) : value.toString();
    }
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()))
        return {};
    const bool numeric = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                         value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Float;
    const double v = numeric ? value.toDouble() : Val(value.toString());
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

FormattedObject *BandFormat::object(int i)
{
    return i >= 0 && size_t(i) < objects.size() ? &objects[size_t(i)] : nullptr;
}

FormattedObject *BandFormat::object(const QString &name)
{
    for (FormattedObject &o : objects)
        if (o.def && o.def->name.compare(name, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

QVariant BandFormat::value(const QString &column) const
{
    return rows ? rows->value(row, column.toLower()) : QVariant();
}

// ---- pagination ----------------------------------------------------------

namespace ReportEnginePages {

// Placeholders filled once the page (number) and the whole report (count)
// are known.
const QChar kPageNo(0x2);
const QChar kPageCount(0x1);
const double kRefDpi = 1200.0;  // text is measured at printer resolution

QFont qfont(const FontSpec &s, double pointSize)
{
    QFont f(s.family);
    f.setPointSizeF(pointSize);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    return f;
}

struct Measurer {
    QImage ref{1, 1, QImage::Format_RGB32};
    std::vector<std::unique_ptr<QFontMetricsF>> metrics;
    std::vector<double> lineHeights;
    Measurer()
    {
        ref.setDotsPerMeterX(qRound(kRefDpi / 0.0254));
        ref.setDotsPerMeterY(qRound(kRefDpi / 0.0254));
    }
    void ensure(const Document &doc)
    {
        while (metrics.size() < doc.fonts.size()) {
            const FontSpec &s = doc.fonts[metrics.size()];
            metrics.push_back(std::make_unique<QFontMetricsF>(qfont(s, s.size), &ref));
            lineHeights.push_back(metrics.back()->height() / kRefDpi * 25.4);
        }
    }
    double width(int font, const QString &text) const { return metrics[size_t(font)]->horizontalAdvance(text) / kRefDpi * 25.4; }
};

// A figure: digits with their grouping, sign and paise, a "Dr."/"Cr." after.
bool isFigure(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^\\s*[-+(]?[0-9][0-9,]*(\\.[0-9]+)?\\)?(\\s*(Dr|Cr)\\.?)?\\s*$"));
    return figure.match(text).hasMatch();
}

QStringList wrapLine(const Measurer &m, int font, const QString &line, double width)
{
    if (width <= 0 || m.width(font, line) <= width)
        return {line};
    QStringList out;
    QString current;
    const QStringList words = line.split(QLatin1Char(' '));
    for (const QString &word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (m.width(font, candidate) <= width) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            out << current;
        current = word;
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

struct Acc {
    double sum = 0;
    qint64 count = 0;
};
using AccMap = QHash<QString, Acc>;

struct Laid {
    double height = 0;
    bool empty = false;
    bool off = false;  // the band's onlyWith / onlyWithout leaves this row out
    std::vector<PaintOp> ops;
};

class Paginator {
public:
    Paginator(const Layout &l, const ReportData &d, const BandHook &hook) : L(l), D(d), H(hook)
    {
        doc.widthMm = l.pageWidth;
        doc.heightMm = l.pageHeight;
        doc.landscape = l.landscape;
        groups.resize(size_t(l.groupColumns.size()));
        groupHeaders.resize(groups.size());
        groupFooters.resize(groups.size());
        double footer = 0;
        for (const Band &b : l.bands) {
            fontsOf[&b] = fontIndexes(b);
            switch (b.kind) {
            case BandKind::ReportHeader: reportHeaders.push_back(&b); break;
            case BandKind::PageHeader: pageHeaders.push_back(&b); break;
            case BandKind::GroupHeader: groupHeaders[size_t(b.groupLevel)].push_back(&b); break;
            case BandKind::Detail: details.push_back(&b); break;
            case BandKind::SubDetail:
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
        sumColumns.removeDuplicates();
        bodyBottom = l.pageHeight - l.marginBottom - footer;
        measure.ensure(doc);
        for (const Band *b : subDetails) {
            auto &idx = subIndex[b];
            for (size_t i = 0; i < D.sub.rows.size(); ++i)
                idx[b->linkChild.isEmpty() ? QString() : D.sub.value(i, b->linkChild).toString()].push_back(i);
        }
    }

    Document run()
    {
        const size_t n = D.main.rows.size();
        startPage(0);
        for (size_t i = 0; i < n; ++i) {
            int changed = int(groups.size());
            if (i == 0)
                changed = 0;
            else
                for (int g = 0; g < int(groups.size()); ++g)
                    if (D.main.value(i, L.groupColumns[g]).toString() != D.main.value(i - 1, L.groupColumns[g]).toString()) {
                        changed = g;
                        break;
                    }
            if (i > 0)
                for (int g = int(groups.size()) - 1; g >= changed; --g)
                    for (const Band *b : groupFooters[size_t(g)])
                        place(*b, D.main, i - 1);
            for (int g = changed; g < int(groups.size()); ++g) {
                groups[size_t(g)].clear();
                for (const Band *b : groupHeaders[size_t(g)])
                    place(*b, D.main, i, b->keepTogether ? firstDetailHeight() : 0);
            }
            // Detail bands and the sub-bands of linked rows, in the file's order.
            for (const Band *b : details) {
                if (b->atEnd)
                    continue;
                if (b->kind == BandKind::Detail) {
                    place(*b, D.main, i);
                    continue;
                }
                const auto &idx = subIndex[b];
                const auto it = idx.find(b->linkChild.isEmpty() ? QString() : D.main.value(i, b->linkParent).toString());
                if (it != idx.end())
                    for (size_t r : *it)
                        place(*b, D.sub, r);
            }
            accumulate(i);
            current = i;
        }
        if (n > 0)
            for (int g = int(groups.size()) - 1; g >= 0; --g)
                for (const Band *b : groupFooters[size_t(g)])
                    place(*b, D.main, n - 1);
        for (const Band *b : subDetails)
            if (b->atEnd)
                for (size_t r = 0; r < D.sub.rows.size(); ++r)
                    place(*b, D.sub, r);
        for (const Band *b : reportFooters)
            place(*b, D.main, n == 0 ? 0 : n - 1);
        endPage();
        const QString total = QString::number(doc.pages.size());
        for (Page &p : doc.pages)
            for (PaintOp &op : p.ops)
                if (op.pageCount)
                    op.text.replace(kPageCount, total);
        return std::move(doc);
    }

private:
    // The document's index of a font, added when it has none yet.
    int fontIndex(const FontSpec &s)
    {
        for (size_t i = 0; i < doc.fonts.size(); ++i)
            if (doc.fonts[i] == s)
                return int(i);
        doc.fonts.push_back(s);
        return int(doc.fonts.size()) - 1;
    }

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
        if (measure.width(font, text) <= width)
            return font;
        FontSpec s = doc.fonts[size_t(font)];
        int idx = font;
        for (int tenths = int(std::floor(s.size * width / measure.width(font, text) * 10.0)); tenths >= 10; --tenths) {
            s.size = tenths / 10.0;
            idx = fontIndex(s);
            measure.ensure(doc);
            if (measure.width(idx, text) <= width)
                break;
        }
        return idx;
    }

    double firstDetailHeight() const
    {
        double h = 0;
        for (const Band *b : details)
            if (b->kind == BandKind::Detail)
                h += b->height;
        return h;
    }

    void accumulate(size_t row)
    {
        auto add = [&](AccMap &m) {
            for (const QString &c : sumColumns) {
                const QVariant v = D.main.value(row, c);
                Acc &a = m[c];
                a.sum += v.typeId() == QMetaType::QString ? Val(v.toString()) : v.toDouble();
            }
            m[QString()].count += 1;
        };
        add(reportAcc);
        add(pageAcc);
        for (AccMap &g : groups)
            add(g);
    }

    const AccMap &accFor(const ReportObject &o) const
    {
        if (o.scope == SumScope::Page)
            return pageAcc;
        if (o.scope == SumScope::Group && !groups.empty())
            return groups[size_t(o.groupLevel < 0 ? int(groups.size()) - 1 : qMin(o.groupLevel, int(groups.size()) - 1))];
        return reportAcc;
    }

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
        const QString n = name.trimmed();
        if (n.isEmpty() || n != ProgramFolder::SafeFileName(n))
            return {};
        return QImage(ProgramFolder::path(QStringLiteral("Images/") + n));
    }

    static bool holdsValue(const Rows &rows, size_t row, const QString &column)
    {
        const QVariant v = rows.value(row, column);
        return !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
    }

    Laid layoutBand(const Band &b, const Rows &rows, size_t row)
    {
        if ((!b.onlyWith.isEmpty() && !holdsValue(rows, row, b.onlyWith)) ||
            (!b.onlyWithout.isEmpty() && holdsValue(rows, row, b.onlyWithout))) {
            Laid out;
            out.off = true;
            out.empty = true;
            return out;
        }
        BandFormat bf;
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
                    fo.text = FormatValue(D.main.value(row, L.groupColumns[g]), o.format, o.blankZero);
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
                const AccMap &m = accFor(o);
                const auto it = m.find(o.column);
                fo.text = FormatValue(it == m.end() ? 0.0 : Round15(it->sum), o.format == ValueFormat::Text ? ValueFormat::Fixed2 : o.format,
                                      o.blankZero);
                anyData = true;
                anyValue = anyValue || !fo.text.isEmpty();
                break;
            }
            case ObjectKind::Count: {
                const AccMap &m = accFor(o);
                const auto it = m.find(QString());
                fo.text = QString::number(it == m.end() ? 0 : it->count);
                break;
            }
            case ObjectKind::Picture:
                fo.picture = pictureOf(o, rows, row);
                anyData = true;
                anyValue = anyValue || !fo.picture.isNull();
                break;
            case ObjectKind::Line:
            case ObjectKind::Box: break;
            }
        }
        if (H)
            H(bf);
        Laid out;
        out.empty = anyData && !anyValue;
        out.height = b.height;
        const std::vector<int> &fonts = fontsOf[&b];
        measure.ensure(doc);
        for (size_t i = 0; i < bf.objects.size(); ++i) {
            const FormattedObject &fo = bf.objects[i];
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
                op.kind = PaintOp::Line;
                op.w = float(o.x2 - o.x);
                op.h = float(o.y2 - o.y);
                out.ops.push_back(op);
                continue;
            case ObjectKind::Box:
                op.kind = PaintOp::Box;
                out.ops.push_back(op);
                continue;
            case ObjectKind::Picture:
                if (fo.picture.isNull())
                    continue;
                op.kind = PaintOp::Image;
                doc.images.push_back(fo.picture);
                op.image = int(doc.images.size()) - 1;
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
            if (!multi && !o.wrap) {
                lines << fo.text;
            } else {
                QString t = fo.text;
                t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                for (const QString &line : t.split(QLatin1Char('\n')))
                    lines << (o.wrap ? wrapLine(measure, font, line, o.w) : QStringList{line});
            }
            // A figure never loses digits to its box: one too wide for it is
            // printed in the size it fits, the box's font otherwise.
            int shownFont = font;
            if (lines.size() == 1 && o.w > 0 && isFigure(lines.front()))
                shownFont = fittedFont(font, lines.front(), o.w);
            if (!b.canGrow) {
                const int fit = qMax(1, int(o.h / lineH + 0.01));
                if (lines.size() > fit)
                    lines = lines.mid(0, fit);
            }
            const bool placeholders = o.kind == ObjectKind::PageNumber || o.kind == ObjectKind::PageCount ||
                                      o.kind == ObjectKind::PageOfPages;
            for (int li = 0; li < lines.size(); ++li) {
                PaintOp t = op;
                t.kind = PaintOp::Text;
                t.font = shownFont;
                t.align = o.align;
                t.y = float(o.y + li * lineH);
                t.h = float(qMax(lineH, lines.size() == 1 ? o.h : lineH));
                t.text = lines[li];
                t.pageCount = placeholders;
                out.ops.push_back(std::move(t));
            }
            if (b.canGrow)
                out.height = qMax(out.height, o.y + lines.size() * lineH);
        }
        return out;
    }

    void startPage(size_t row)
    {
        doc.pages.emplace_back();
        pageAcc.clear();
        y = L.marginTop;
        bodyOnPage = false;
        acrossCol = 0;
        if (doc.pages.size() == 1)
            for (const Band *b : reportHeaders)
                emitHeader(*b, D.main, row);
        for (const Band *b : pageHeaders)
            emitHeader(*b, D.main, row);
        bodyOnPage = false;
    }

    void endPage()
    {
        flushAcross();
        double fy = bodyBottom;
        for (const Band *b : pageFooters) {
            Laid laid = layoutBand(*b, D.main, current);
            if (!laid.off && !(b->suppressWhenEmpty && laid.empty))
                put(laid, L.marginLeft, fy);
            fy += b->height;
        }
    }

    void flushAcross()
    {
        if (acrossCol > 0) {
            y = acrossTop + acrossHeight;
            acrossCol = 0;
        }
    }

    void newPage(size_t row)
    {
        endPage();
        startPage(row);
    }

    // Lays a band out and places it on the current page, opening a new page
    // when it does not fit (a band is never split).
    void place(const Band &b, const Rows &rows, size_t row, double keepWith = 0)
    {
        if (&rows == &D.main)
            current = row;
        Laid laid = layoutBand(b, rows, row);
        if (laid.off || (b.suppressWhenEmpty && laid.empty))
            return;
        if (b.across > 1 && b.kind == BandKind::Detail) {
            if (acrossCol == 0) {
                if (breakPending || (bodyOnPage && y + laid.height > bodyBottom)) {
                    breakPending = false;
                    newPage(row);
                }
                acrossTop = y;
                acrossHeight = laid.height;
            }
            put(laid, L.marginLeft + acrossCol * b.acrossWidth, acrossTop);
            acrossHeight = qMax(acrossHeight, laid.height);
            bodyOnPage = true;
            if (++acrossCol >= b.across)
                flushAcross();
            return;
        }
        flushAcross();
        if (breakPending || (b.pageBreakBefore && bodyOnPage) || (bodyOnPage && y + laid.height + keepWith > bodyBottom)) {
            breakPending = false;
            newPage(row);
            // Page sums restart on the new page: a band showing them is laid
            // out again (the page number is filled in when placed anyway).
            if (hasPageTotals(b))
                laid = layoutBand(b, rows, row);
        }
        put(laid, L.marginLeft, y);
        y += laid.height;
        bodyOnPage = true;
        if (b.pageBreakAfter)
            breakPending = true;
    }

    static bool hasPageTotals(const Band &b)
    {
        for (const ReportObject &o : b.objects)
            if ((o.kind == ObjectKind::Sum || o.kind == ObjectKind::Count) && o.scope == SumScope::Page)
                return true;
        return false;
    }

    // A header band of the page (no page break, no body mark).
    void emitHeader(const Band &b, const Rows &rows, size_t row)
    {
        Laid laid = layoutBand(b, rows, row);
        if (laid.off || (b.suppressWhenEmpty && laid.empty))
            return;
        put(laid, L.marginLeft, y);
        y += laid.height;
    }

    void put(Laid &laid, double x0, double y0)
    {
        Page &p = doc.pages.back();
        const QString pageNo = QString::number(doc.pages.size());
        for (PaintOp &op : laid.ops) {
            op.x += float(x0);
            op.y += float(y0);
            if (op.pageCount)
                op.text.replace(kPageNo, pageNo);
            p.ops.push_back(std::move(op));
        }
    }

    const Layout &L;
    const ReportData &D;
    const BandHook &H;
    Document doc;
    Measurer measure;
    QHash<const Band *, std::vector<int>> fontsOf;
    std::vector<const Band *> reportHeaders, pageHeaders, details, subDetails, pageFooters, reportFooters;
    std::vector<std::vector<const Band *>> groupHeaders, groupFooters;
    QHash<const Band *, QHash<QString, std::vector<size_t>>> subIndex;
    QStringList sumColumns;
    AccMap reportAcc, pageAcc;
    std::vector<AccMap> groups;
    double y = 0, bodyBottom = 0;
    bool bodyOnPage = false, breakPending = false;
    int acrossCol = 0;
    double acrossTop = 0, acrossHeight = 0;
    size_t current = 0;
};

}  // namespace ReportEnginePages

Document Paginate(const Layout &layout, const ReportData &data, const BandHook &hook)
{
    ReportEnginePages::Paginator p(layout, data, hook);
    return p.run();
}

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
    if (page < 0 || size_t(page) >= doc.pages.size())
        return;
    QPaintDevice *dev = painter.device();
    const double k = (dev ? dev->logicalDpiX() : 96) / 25.4 * zoom;
    const double ky = (dev ? dev->logicalDpiY() : 96) / 25.4 * zoom;
    std::vector<QFont> fonts;
    fonts.reserve(doc.fonts.size());
    for (const FontSpec &s : doc.fonts)
        fonts.push_back(ReportEnginePages::qfont(s, s.size * zoom));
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
    QImage img(qMax(1, qRound(doc.widthMm / 25.4 * dpi * zoom)), qMax(1, qRound(doc.heightMm / 25.4 * dpi * zoom)), QImage::Format_RGB32);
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
    const QSizeF portrait(qMin(doc.widthMm, doc.heightMm), qMax(doc.widthMm, doc.heightMm));
    const bool landscape = doc.widthMm > doc.heightMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void paintAll(QPagedPaintDevice &device, QPainter &p, const Document &doc, PaintLog *log)
{
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw ReportError(QStringLiteral("A new page could not be started"));
        PaintPage(p, doc, int(i), 1.0, log);
    }
}

}  // namespace ReportEngineOut

void PrintDocument(const Document &doc, QPrinter &printer, PaintLog *log)
{
    printer.setFullPage(true);
    printer.setPageLayout(ReportEngineOut::pageLayout(doc));
    QPainter p;
    if (!p.begin(&printer))
        throw ReportError(QStringLiteral("The printer could not be started"));
    ReportEngineOut::paintAll(printer, p, doc, log);
    p.end();
}

void WritePdf(const Document &doc, const QString &path, PaintLog *log)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageLayout(ReportEngineOut::pageLayout(doc));
    writer.setCreator(QStringLiteral("Garnavo"));
    QPainter p;
    if (!p.begin(&writer))
        throw ReportError(QStringLiteral("%1: the PDF file could not be written").arg(path));
    ReportEngineOut::paintAll(writer, p, doc, log);
    if (!p.end() || !QFileInfo(path).isFile())
        throw ReportError(QStringLiteral("%1: the PDF file could not be written").arg(path));
}

}  // namespace Report
