/*
 * Turns the XML text of a report layout into a Layout value and tells which staging columns such a
 * layout reads. LoadLayout reads the file and gives its bytes to ParseLayout, which walks the XML
 * once, forward, with one Reader that it lends to readPage, readBand and readObject. These take an
 * element's attributes first and then move the reader to that element's end, so the caller's loop
 * meets the next sibling. The Layout being filled is lent along with the Reader, because bands and
 * objects can add group columns to it. A value that is not accepted ends the parse with a
 * ReportError from Reader::fail.
 */
#include "printing/ReportLayout.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include "common/BoundedXmlReader.h"

// The base class keeps the message as UTF-8 for what(), while m_text keeps the QString, so text()
// needs no conversion back.
ReportError::ReportError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

namespace Report {

namespace ReportLayoutFile {

// Keeps the XML cursor together with the file name, so that each parse step can raise a message
// that names its place. The attribute helpers look at the element the cursor stands on, so they
// must be called before the cursor moves on.
struct Reader {
    BoundedXmlReader xml;
    QString fileName;

    // A negative line stands for the cursor's present line. Because of [[noreturn]], functions
    // such as parseFormat may end in a call to fail with no return after it.
    [[noreturn]] void fail(const QString &what, qint64 line = -1) const
    {
        throw ReportError(QStringLiteral("%1 line %2: %3").arg(fileName).arg(line < 0 ? xml.lineNumber() : line).arg(what));
    }
    // An absent attribute and one written empty both come back as an empty string. Callers that
    // must tell them apart ask has() first.
    QString attr(const char *name) const { return xml.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char *name) const { return xml.attributes().hasAttribute(QLatin1String(name)); }
    double number(const char *name, double fallback) const
    {
        // The fallback is for an absent attribute only. One that is present but empty does not
        // convert to a number and is reported.
        if (!has(name))
            return fallback;
        bool ok = false;
        const double v = attr(name).trimmed().toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("attribute %1 is not a number").arg(QLatin1String(name)));
        return v;
    }
    bool flag(const char *name, bool fallback = false) const
    {
        // As in number(), only an absent attribute takes the fallback. An empty one matches
        // neither list of words below and ends in fail.
        if (!has(name))
            return fallback;
        const QString v = attr(name).trimmed().toLower();
        if (v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes"))
            return true;
        if (v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("no"))
            return false;
        fail(QStringLiteral("attribute %1 is not a yes/no value").arg(QLatin1String(name)));
    }
};

ValueFormat parseFormat(Reader &r, const QString &f)
{
    const QString k = f.trimmed();
    // An object without a format attribute arrives here as an empty string and becomes Text. The
    // word formats ignore letter case, but 0.00 and the date pattern must match exactly, so
    // DD-MM-YYYY is refused.
    if (k.isEmpty() || k.compare(QLatin1String("text"), Qt::CaseInsensitive) == 0)
        return ValueFormat::Text;
    if (k == QLatin1String("0.00"))
        return ValueFormat::Fixed2;
    if (k.compare(QLatin1String("indian"), Qt::CaseInsensitive) == 0)
        return ValueFormat::Indian;
    if (k.compare(QLatin1String("plain"), Qt::CaseInsensitive) == 0)
        return ValueFormat::Plain;
    if (k.compare(QLatin1String("drcr"), Qt::CaseInsensitive) == 0)
        return ValueFormat::DrCr;
    if (k.compare(QLatin1String("drcr-indian"), Qt::CaseInsensitive) == 0)
        return ValueFormat::DrCrIndian;
    if (k == QLatin1String("dd-MM-yyyy"))
        return ValueFormat::Date;
    r.fail(QStringLiteral("unknown format \"%1\"").arg(f));
}

BandKind parseBandKind(Reader &r, const QString &k)
{
    static const QHash<QString, BandKind> kinds = {
        {QStringLiteral("reportheader"), BandKind::ReportHeader}, {QStringLiteral("pageheader"), BandKind::PageHeader},
        {QStringLiteral("groupheader"), BandKind::GroupHeader},   {QStringLiteral("detail"), BandKind::Detail},
        {QStringLiteral("subdetail"), BandKind::SubDetail},       {QStringLiteral("groupfooter"), BandKind::GroupFooter},
        {QStringLiteral("pagefooter"), BandKind::PageFooter},     {QStringLiteral("reportfooter"), BandKind::ReportFooter},
    };
    // The keys are lower case, so the attribute is lowered first: pageHeader finds pageheader. A
    // band without a kind looks up the empty string and fails.
    const auto it = kinds.find(k.trimmed().toLower());
    if (it == kinds.end())
        r.fail(QStringLiteral("unknown band kind \"%1\"").arg(k));
    return *it;
}

int groupLevelOf(Layout &layout, const QString &column)
{
    // A level is an index into groupColumns, given in the order of first mention. With T2 and then
    // T5, t2 is level 0 and t5 is level 1, and a later T2 gives 0 again. Entries are only
    // appended, which keeps the levels already stored in bands and objects valid.
    const QString c = column.trimmed().toLower();
    int i = int(layout.groupColumns.indexOf(c));
    if (i < 0) {
        layout.groupColumns << c;
        i = int(layout.groupColumns.size()) - 1;
    }
    return i;
}

ReportObject readObject(Reader &r, Layout &layout)
{
    static const QHash<QString, ObjectKind> kinds = {
        {QStringLiteral("text"), ObjectKind::Text},           {QStringLiteral("field"), ObjectKind::Field},
        {QStringLiteral("pagenumber"), ObjectKind::PageNumber}, {QStringLiteral("pagecount"), ObjectKind::PageCount},
        {QStringLiteral("pageofpages"), ObjectKind::PageOfPages}, {QStringLiteral("date"), ObjectKind::Date},
        {QStringLiteral("groupvalue"), ObjectKind::GroupValue}, {QStringLiteral("sum"), ObjectKind::Sum},
        {QStringLiteral("count"), ObjectKind::Count},         {QStringLiteral("line"), ObjectKind::Line},
        {QStringLiteral("box"), ObjectKind::Box},             {QStringLiteral("picture"), ObjectKind::Picture},
    };
    const QString tag = r.xml.name().toString();
    const auto it = kinds.find(tag.toLower());
    if (it == kinds.end())
        r.fail(QStringLiteral("unknown object <%1>").arg(tag));
    ReportObject o;
    o.kind = *it;
    // Taken while the cursor is still on the start tag. lineOfColumn later returns it, when the
    // reader is long gone.
    o.line = int(r.xml.lineNumber());
    o.name = r.attr("name");
    // The start may be written as x1 and y1, and x and y win when both are there. The inner call
    // runs first in either case, so a malformed x1 is reported even beside a good x.
    o.x = r.number("x", r.number("x1", 0));
    o.y = r.number("y", r.number("y1", 0));
    o.w = r.number("w", 0);
    o.h = r.number("h", 0);
    // Needs x, y, w and h read before it, since the end point defaults to the far corner: x 10 and
    // w 30 without an x2 give 40.
    o.x2 = r.number("x2", o.x + o.w);
    o.y2 = r.number("y2", o.y + o.h);
    // Lower case is the form groupColumns and the band columns have too. The duplicate test in
    // addColumn and the comparison in lineOfColumn are exact and rely on it.
    o.column = r.attr("column").trimmed().toLower();
    o.format = parseFormat(r, r.attr("format"));
    o.blankZero = r.flag("blankZero");
    o.fontFamily = r.attr("font");
    o.fontSize = r.number("size", 0);
    o.bold = r.flag("bold");
    o.italic = r.flag("italic");
    o.underline = r.flag("underline");
    o.wrap = r.flag("wrap");
    o.hidden = r.flag("hidden");
    o.penWidth = r.number("pen", 0.2);
    const QString align = r.attr("align").trimmed().toLower();
    if (align.isEmpty() || align == QLatin1String("left"))
        o.align = Qt::AlignLeft;
    else if (align == QLatin1String("right"))
        o.align = Qt::AlignRight;
    else if (align == QLatin1String("center") || align == QLatin1String("centre"))
        o.align = Qt::AlignHCenter;
    else
        r.fail(QStringLiteral("unknown alignment \"%1\"").arg(align));
    const QString scope = r.attr("scope").trimmed().toLower();
    if (scope.isEmpty() || scope == QLatin1String("report"))
        o.scope = SumScope::Report;
    else if (scope == QLatin1String("page"))
        o.scope = SumScope::Page;
    else if (scope == QLatin1String("group"))
        o.scope = SumScope::Group;
    else
        r.fail(QStringLiteral("unknown scope \"%1\"").arg(scope));
    // Without the attribute the level stays -1. A column not mentioned before is added as the new
    // innermost level.
    if (r.has("group"))
        o.groupLevel = groupLevelOf(layout, r.attr("group"));
    o.file = r.attr("file");
    o.fileColumn = r.attr("fileColumn").trimmed().toLower();
    if ((o.kind == ObjectKind::Field || o.kind == ObjectKind::Sum) && o.column.isEmpty())
        r.fail(QStringLiteral("<%1> needs a column").arg(tag));
    // A named picture without a source is filled by a band-format hook.
    if (o.kind == ObjectKind::Picture && o.column.isEmpty() && o.fileColumn.isEmpty() && o.file.isEmpty() && o.name.isEmpty())
        r.fail(QStringLiteral("<picture> needs a column, a fileColumn, a file or a name"));
    // Both branches leave the cursor on this object's end tag, which the loop in readBand depends
    // on. They come last because the attributes can be read only from the start tag. For a text
    // object, text inside nested elements is taken in as well.
    if (o.kind == ObjectKind::Text)
        o.text = r.xml.readElementText(QXmlStreamReader::IncludeChildElements);
    else
        r.xml.skipCurrentElement();
    return o;
}

Band readBand(Reader &r, Layout &layout, int number)
{
    Band b;
    b.number = number;
    b.line = int(r.xml.lineNumber());
    b.kind = parseBandKind(r, r.attr("kind"));
    b.name = r.attr("name");
    // Hooks pick a band by its name, so an unnamed one gets a name from its position: the second
    // band of the file is Section2.
    if (b.name.isEmpty())
        b.name = QStringLiteral("Section%1").arg(number);
    b.height = r.number("height", 0);
    b.canGrow = r.flag("canGrow");
    b.keepTogether = r.flag("keepTogether");
    b.pageBreakBefore = r.flag("pageBreakBefore");
    b.pageBreakAfter = r.flag("pageBreakAfter");
    b.suppressWhenEmpty = r.flag("suppressWhenEmpty");
    // A fraction is cut off and anything below 1 is raised to 1, so 3.7 gives 3 and 0 gives 1.
    b.across = qMax(1, int(r.number("across", 1)));
    b.acrossWidth = r.number("acrossWidth", 0);
    b.onlyWith = r.attr("onlyWith").trimmed().toLower();
    b.onlyWithout = r.attr("onlyWithout").trimmed().toLower();
    if (b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter) {
        if (!r.has("group"))
            r.fail(QStringLiteral("a group band needs a group column"));
        // A header and a footer naming the same column get the same level, which is what pairs
        // them.
        b.groupLevel = groupLevelOf(layout, r.attr("group"));
    }
    if (b.kind == BandKind::SubDetail) {
        b.table = r.attr("table").trimmed().toLower();
        if (b.table.isEmpty())
            b.table = QStringLiteral("printing1");
        b.atEnd = r.flag("atEnd");
        const QString link = r.attr("link");
        if (!link.isEmpty()) {
            // N5=N1 gives the child column n5 and the parent column n1. Text with no equals sign
            // gives one part and text with two gives three, and both are refused.
            const QStringList parts = link.split(QLatin1Char('='));
            if (parts.size() != 2)
                r.fail(QStringLiteral("a link reads child=parent"));
            b.linkChild = parts[0].trimmed().toLower();
            b.linkParent = parts[1].trimmed().toLower();
        }
    }
    // This moves the cursor off the band's start tag, so the band's own attributes have to be read
    // above. The loop also ends on broken XML, which ParseLayout notices after its own loop.
    while (r.xml.readNextStartElement())
        b.objects.push_back(readObject(r, layout));
    return b;
}

void readPage(Reader &r, Layout &l)
{
    const QString size = r.attr("size").trimmed().toUpper();
    // A4 upright is the starting point, also for an absent size and for CUSTOM. A width or height
    // attribute then replaces either measure by itself, whatever the named size.
    double w = 210, h = 297;
    if (size == QLatin1String("A5")) {
        w = 148;
        h = 210;
    } else if (size == QLatin1String("A3")) {
        w = 297;
        h = 420;
    } else if (size == QLatin1String("LETTER")) {
        w = 215.9;
        h = 279.4;
    } else if (!size.isEmpty() && size != QLatin1String("A4") && size != QLatin1String("CUSTOM")) {
        r.fail(QStringLiteral("unknown page size \"%1\"").arg(size));
    }
    w = r.number("width", w);
    h = r.number("height", h);
    if (w <= 0 || h <= 0)
        r.fail(QStringLiteral("the page needs a width and a height"));
    const QString o = r.attr("orientation").trimmed().toLower();
    l.landscape = o == QLatin1String("landscape");
    if (!o.isEmpty() && !l.landscape && o != QLatin1String("portrait"))
        r.fail(QStringLiteral("unknown orientation \"%1\"").arg(o));
    // Landscape puts the longer side across: A4 becomes 297 by 210, and measures already written
    // as 297 by 210 stay so. Portrait keeps the two as given, even if the width is the larger.
    l.pageWidth = l.landscape ? qMax(w, h) : w;
    l.pageHeight = l.landscape ? qMin(w, h) : h;
    // The present value is the fallback, so a margin that is not written keeps the default from
    // Layout.
    l.marginLeft = r.number("left", l.marginLeft);
    l.marginTop = r.number("top", l.marginTop);
    l.marginRight = r.number("right", l.marginRight);
    l.marginBottom = r.number("bottom", l.marginBottom);
    r.xml.skipCurrentElement();
}

}  // namespace ReportLayoutFile

Layout ParseLayout(const QByteArray &xmlText, const QString &fileName)
{
    using namespace ReportLayoutFile;
    Reader r;
    r.fileName = fileName;
    r.xml.addData(xmlText);
    Layout l;
    l.file = fileName;
    // Malformed or empty text gives the reader's own error, and well-formed XML with another root
    // gets the plain message.
    if (!r.xml.readNextStartElement() || r.xml.name() != QLatin1String("report"))
        r.fail(r.xml.hasError() ? r.xml.errorString() : QStringLiteral("not a report layout"));
    if (!r.has("version"))
        r.fail(QStringLiteral("the layout has no version"));
    l.version = int(r.number("version", 0));
    if (l.version < 1 || l.version > kLayoutVersion)
        r.fail(QStringLiteral("layout version %1 is not supported").arg(l.version));
    l.name = r.attr("name");
    l.orderByN1 = r.attr("order").trimmed().compare(QLatin1String("N1"), Qt::CaseInsensitive) == 0;
    if (r.has("table")) {
        // Only the two print buffers: the name goes into the renderer's query.
        const QString t = r.attr("table").trimmed();
        // One of two literals is stored and not the attribute's text, so the spelling is the same
        // whatever letter case the file uses.
        if (t.compare(QLatin1String("Printing"), Qt::CaseInsensitive) == 0)
            l.table = QStringLiteral("Printing");
        else if (t.compare(QLatin1String("Cake"), Qt::CaseInsensitive) == 0)
            l.table = QStringLiteral("Cake");
        else
            r.fail(QStringLiteral("unknown table %1").arg(t));
    }
    int number = 0;
    while (r.xml.readNextStartElement()) {
        const QString tag = r.xml.name().toString();
        if (tag == QLatin1String("page")) {
            readPage(r, l);
        } else if (tag == QLatin1String("font")) {
            if (r.has("family"))
                l.fontFamily = r.attr("family");
            l.fontSize = r.number("size", l.fontSize);
            r.xml.skipCurrentElement();
        } else if (tag == QLatin1String("group")) {
            // Group elements placed before the bands fix the order from outer to inner. A band
            // read earlier would already have claimed a level for its column.
            groupLevelOf(l, r.attr("column"));
            r.xml.skipCurrentElement();
        } else if (tag == QLatin1String("band")) {
            // Only bands are counted, so a page or font element between them does not shift the
            // numbers.
            l.bands.push_back(readBand(r, l, ++number));
        } else {
            r.fail(QStringLiteral("unknown element <%1>").arg(tag));
        }
    }
    // The loops end in the same way at the closing tag and at an XML error. Without this test a
    // file cut off in the middle would come back as a shorter layout.
    if (r.xml.hasError())
        r.fail(r.xml.errorString());
    return l;
}

Layout LoadLayout(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("%1: the report layout cannot be opened").arg(path));
    return ParseLayout(f.readAll(), path);
}

static void addColumn(QStringList &out, const QString &c)
{
    // Keeps the order of first mention, with each column once, and drops the empty names of
    // attributes that were not written.
    if (!c.isEmpty() && !out.contains(c))
        out << c;
}

QStringList Layout::columnsOf(const QString &table) const
{
    const QString t = table.toLower();
    QStringList out;
    const bool main = t == QLatin1String("printing");
    if (main) {
        for (const QString &g : groupColumns)
            addColumn(out, g);
        if (orderByN1)
            addColumn(out, QStringLiteral("n1"));
    }
    for (const Band &b : bands) {
        const bool sub = b.kind == BandKind::SubDetail;
        // The two sides of a link belong to different tables. With link N5=N1 on a printing1 band,
        // n5 is listed for printing1 and n1 for printing.
        if (sub && b.table == t)
            addColumn(out, b.linkChild);
        if (sub && main)
            addColumn(out, b.linkParent);
        // Objects and the onlyWith pair of a sub-band count for its own linked table, and those of
        // the other bands count for printing.
        if ((sub && b.table != t) || (!sub && !main))
            continue;
        addColumn(out, b.onlyWith);
        addColumn(out, b.onlyWithout);
        for (const ReportObject &o : b.objects) {
            addColumn(out, o.column);
            addColumn(out, o.fileColumn);
        }
    }
    return out;
}

int Layout::lineOfColumn(const QString &table, const QString &column) const
{
    const QString t = table.toLower();
    for (const Band &b : bands) {
        const bool sub = b.kind == BandKind::SubDetail;
        // The column is compared as it comes, so the caller passes it in lower case. A link has no
        // object of its own, so the line of its band is given.
        if (sub && (b.linkChild == column || b.linkParent == column))
            return b.line;
        if (sub != (t != QLatin1String("printing")))
            continue;
        for (const ReportObject &o : b.objects)
            if (o.column == column || o.fileColumn == column)
                return o.line;
    }
    // A column named only by a group element, the order or an onlyWith has no object to point at,
    // and the message then gives the first line.
    return 1;
}

}  // namespace Report
