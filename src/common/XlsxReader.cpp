#include "common/XlsxReader.h"

#include "common/AmountText.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QIODevice>
#include <algorithm>
#include <cmath>
#include <memory>
#include <zip.h>

#include "common/BoundedXmlReader.h"
#include "common/LazyLibraries.h"
#include "common/Settings.h"

#include "common/modDates.h"
#include "common/modFormat.h"

XlsxError::XlsxError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

namespace XlsxReaderParts {

// One workbook part read as a stream from the archive, so that a part is
// never held whole in memory. It refuses to give more than the cap: a part
// that unpacks past it (whatever size the archive declares) makes the reader
// fail with tooLarge set.
class PartDevice : public QIODevice {
public:
    PartDevice(zip_file_t *file, qint64 cap) : m_file(file), m_cap(cap) { open(QIODevice::ReadOnly); }
    ~PartDevice() override
    {
        close();
        zip_fclose(m_file);
    }
    bool isSequential() const override { return true; }
    bool tooLarge = false;
    bool failed = false;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (tooLarge || failed)
            return -1;
        const zip_int64_t got = zip_fread(m_file, data, static_cast<zip_uint64_t>(maxSize));
        if (got < 0) {
            failed = true;
            return -1;
        }
        m_total += got;
        if (m_total > m_cap) {
            tooLarge = true;
            return -1;
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *m_file;
    qint64 m_cap;
    qint64 m_total = 0;
};

[[noreturn]] void throwTooLarge(qint64 cap)
{
    throw XlsxError(QStringLiteral("The workbook is too large: a part of it unpacks to more than %1 MiB.")
                        .arg(cap / (1024 * 1024)));
}

// Opens a workbook part as a stream; null when the part is absent and not
// required. A part declared larger than the cap is refused before a byte is
// unpacked.
std::unique_ptr<PartDevice> openPart(zip_t *archive, const char *name, bool required, qint64 cap)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive, name, ZIP_FL_NOCASE, &st) != 0) {
        if (required)
            throw XlsxError(QStringLiteral("The workbook has no part %1.").arg(QString::fromUtf8(name).left(200)));
        return nullptr;
    }
    if ((st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(cap))
        throwTooLarge(cap);
    zip_file_t *f = zip_fopen(archive, name, ZIP_FL_NOCASE);
    if (!f)
        throw XlsxError(QStringLiteral("The workbook part %1 cannot be read.").arg(QString::fromUtf8(name).left(200)));
    return std::make_unique<PartDevice>(f, cap);
}

// After a part's XML was read: the cap, a damaged archive, then bad XML.
void checkPart(const BoundedXmlReader &r, const PartDevice &device, qint64 cap, const QString &what)
{
    if (device.tooLarge)
        throwTooLarge(cap);
    if (device.failed)
        throw XlsxError(QStringLiteral("The workbook is damaged: its %1 cannot be unpacked.").arg(what));
    if (r.tokenTooLong())
        throw XlsxError(QStringLiteral("The workbook's %1 cannot be read: %2, more than a cell can hold.")
                            .arg(what, r.errorString()));
    if (r.hasError())
        throw XlsxError(QStringLiteral("The workbook's %1 cannot be read: %2").arg(what, r.errorString()));
}

// Every part is read with the cell's length as the bound of its tokens.
class PartReader : public BoundedXmlReader {
public:
    explicit PartReader(QIODevice *device) : BoundedXmlReader(device, kMaxDepth, XlsxReader::kMaxCellChars) {}
};

// The largest row and column a worksheet can have (XFD1048576).
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

enum class RefRead { Ok, Bad, OutOfRange };

// A cell reference ("AB12") as row and column counted from 1, each within
// the worksheet's limits; a reference past them is told apart from one that
// is no reference at all.
RefRead splitRef(QStringView ref, int *row, int *column)
{
    qint64 c = 0, r = 0;
    qsizetype i = 0;
    bool beyond = false;
    while (i < ref.size() && ref[i].isLetter()) {
        const char16_t u = QChar::toUpper(ref[i].unicode());
        if (u < u'A' || u > u'Z')
            return RefRead::Bad;
        if (c <= kMaxColumn)
            c = c * 26 + (u - u'A' + 1);
        beyond = beyond || c > kMaxColumn;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return RefRead::Bad;
    for (; i < ref.size(); ++i) {
        const char16_t u = ref[i].unicode();
        if (u < u'0' || u > u'9')
            return RefRead::Bad;
        if (r <= kMaxRow)
            r = r * 10 + (u - u'0');
        beyond = beyond || r > kMaxRow;
    }
    if (beyond)
        return RefRead::OutOfRange;
    if (r == 0)
        return RefRead::Bad;
    *row = static_cast<int>(r);
    *column = static_cast<int>(c);
    return RefRead::Ok;
}

[[noreturn]] void throwOutOfRange(QStringView ref)
{
    throw XlsxError(QStringLiteral("The worksheet has a cell (%1) past the last column (XFD) or row (1048576) "
                                   "a workbook can have.")
                        .arg(ref.left(24).toString()));
}

// Number formats that show a date: the built-in ones and any custom format
// with day, month or year parts outside quotes and brackets.
bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    QString plain;
    bool quoted = false;
    int bracket = 0;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code[i];
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (ch == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (ch == QLatin1Char('['))
            ++bracket;
        else if (ch == QLatin1Char(']'))
            --bracket;
        else if (bracket == 0)
            plain += ch.toLower();
    }
    return plain.contains(QLatin1Char('d')) || plain.contains(QLatin1Char('y')) ||
           (plain.contains(QLatin1Char('m')) && !plain.contains(QLatin1Char('h')) && !plain.contains(QLatin1Char('s')));
}

QStringList sharedStrings(zip_t *archive, qint64 cap)
{
    QStringList out;
    const auto part = openPart(archive, "xl/sharedStrings.xml", false, cap);
    if (!part)
        return out;  // a workbook of numbers and inline strings has none
    PartReader r(part.get());
    QString current;
    bool inSi = false, inRph = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (r.name() == QLatin1String("rPh")) {
                inRph = true;  // phonetic runs are not part of the text
            } else if (r.name() == QLatin1String("t") && inSi && !inRph) {
                current += r.readElementText(QXmlStreamReader::IncludeChildElements);
                // A text of many runs is one cell's text all the same.
                if (current.size() > XlsxReader::kMaxCellChars)
                    r.refuseLongText();
            }
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("si")) {
                out << current;
                inSi = false;
            } else if (r.name() == QLatin1String("rPh")) {
                inRph = false;
            }
        }
    }
    checkPart(r, *part, cap, QStringLiteral("shared strings"));
    return out;
}

// The style indexes (cellXfs positions) whose number format shows a date.
QSet<int> dateStyles(zip_t *archive, qint64 cap)
{
    QSet<int> out;
    const auto part = openPart(archive, "xl/styles.xml", false, cap);
    if (!part)
        return out;
    QHash<int, QString> custom;
    PartReader r(part.get());
    bool inXfs = false;
    int xf = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("numFmt")) {
                custom.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                              r.attributes().value(QLatin1String("formatCode")).toString());
            } else if (r.name() == QLatin1String("cellXfs")) {
                inXfs = true;
            } else if (inXfs && r.name() == QLatin1String("xf")) {
                const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
                if (isDateFormat(id, custom.value(id)))
                    out.insert(xf);
                ++xf;
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            inXfs = false;
        }
    }
    checkPart(r, *part, cap, QStringLiteral("styles"));
    return out;
}

// The archive path of the workbook's first worksheet, or of the one named.
QString firstSheetPath(zip_t *archive, qint64 cap, const QString &sheetName = QString())
{
    QString rid;
    {
        const auto wb = openPart(archive, "xl/workbook.xml", true, cap);
        PartReader r(wb.get());
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("sheet")) {
                // Sheet names are unique without regard to case, and are
                // found that way, as the spreadsheet programs find them.
                if (!sheetName.isEmpty() &&
                    r.attributes().value(QLatin1String("name")).compare(sheetName, Qt::CaseInsensitive) != 0)
                    continue;
                for (const QXmlStreamAttribute &a : r.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                break;
            }
        }
        // A damaged list is reported only when no sheet was found before
        // the damage.
        if (rid.isEmpty())
            checkPart(r, *wb, cap, QStringLiteral("list of worksheets"));
        if (wb->tooLarge)
            throwTooLarge(cap);
    }
    if (rid.isEmpty())
        throw XlsxError(sheetName.isEmpty() ? QStringLiteral("The workbook has no worksheet.")
                                            : QStringLiteral("The workbook has no worksheet %1.").arg(sheetName.left(100)));
    const auto rels = openPart(archive, "xl/_rels/workbook.xml.rels", false, cap);
    if (!rels)
        return QStringLiteral("xl/worksheets/sheet1.xml");
    PartReader r(rels.get());
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship") &&
            r.attributes().value(QLatin1String("Id")) == rid) {
            QString target = r.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    checkPart(r, *rels, cap, QStringLiteral("relations"));
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

QDate serialToDate(double serial)
{
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(serial)));
}

}  // namespace XlsxReaderParts

QString XlsxReader::OldFormatMessage()
{
    return QStringLiteral("Old Excel workbooks (.xls) cannot be read. Open the file in your spreadsheet program, "
                          "save it as an Excel Workbook (.xlsx) and select that file.");
}

qint64 XlsxReader::DefaultMaxPartBytes()
{
    // Read only where the installation has its settings file, so that a
    // reader used before the program folder exists never creates one.
    qint64 mib = 256;
    if (QFileInfo::exists(Settings::filePath())) {
        bool ok = false;
        const qint64 v = Settings::value(QStringLiteral("Workbooks/MaxPartMiB"), 256).toLongLong(&ok);
        if (ok && v > 0 && v <= 64 * 1024)
            mib = v;
    }
    return mib * 1024 * 1024;
}

XlsxReader::XlsxReader(const QString &path, qint64 maxPartBytes)
{
    load(path, QString(), maxPartBytes);
}

XlsxReader::XlsxReader(const QString &path, const QString &sheetName, qint64 maxPartBytes)
{
    load(path, sheetName.isEmpty() ? QStringLiteral(" ") : sheetName, maxPartBytes);
}

XlsxReader::XlsxReader(const QString &path, const QString &sheetName, const RowVisitor &visit, qint64 maxPartBytes)
{
    load(path, sheetName.isEmpty() ? QStringLiteral(" ") : sheetName, maxPartBytes, visit);
}

void XlsxReader::handOnRows(const RowVisitor &visit)
{
    // A row's cells normally name that row; a cell naming another row is
    // handed on with it, in row order.
    QList<int> rows(m_rows.cbegin(), m_rows.cend());
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        visit(*this, row);
    m_cells.clear();
    m_rows.clear();
}

void XlsxReader::load(const QString &path, const QString &sheetName, qint64 maxPartBytes, const RowVisitor &visit)
try {
    using namespace XlsxReaderParts;
    const qint64 cap = maxPartBytes > 0 ? maxPartBytes : DefaultMaxPartBytes();
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        throw XlsxError(QStringLiteral("The workbook %1 cannot be opened.").arg(path));
    const QByteArray magic = probe.read(8);
    probe.close();
    // The old binary format is a compound document (D0 CF 11 E0 ...).
    if (magic.startsWith(QByteArray::fromHex("D0CF11E0")) || QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        throw XlsxError(OldFormatMessage());

    int err = 0;
    const QByteArray file = QFile::encodeName(path);
    zip_t *archive = zip_open(file.constData(), ZIP_RDONLY, &err);
    if (!archive)
        throw XlsxError(QStringLiteral("The file %1 is not an Excel workbook (.xlsx).").arg(path));
    struct Closer {
        zip_t *a;
        ~Closer() { zip_discard(a); }
    } closer{archive};

    const QStringList strings = sharedStrings(archive, cap);
    const QSet<int> dates = dateStyles(archive, cap);
    const QString sheetPath = firstSheetPath(archive, cap, sheetName);
    const auto sheet = openPart(archive, sheetPath.toUtf8().constData(), true, cap);

    PartReader r(sheet.get());
    int dimensionRow = 0;
    int rowNumber = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (visit && r.isEndElement() && r.name() == QLatin1String("row") && !m_rows.isEmpty())
            handOnRows(visit);
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("dimension")) {
            // The used range only lengthens the row count; a range past the
            // limits is no range.
            const QString ref = r.attributes().value(QLatin1String("ref")).toString();
            const QString last = ref.section(QLatin1Char(':'), -1);
            int row = 0, column = 0;
            if (splitRef(last, &row, &column) == RefRead::Ok)
                dimensionRow = row;
        } else if (r.name() == QLatin1String("row")) {
            const QStringView given = r.attributes().value(QLatin1String("r"));
            bool ok = false;
            const qint64 n = given.toLongLong(&ok);
            if (ok && n > kMaxRow)
                throwOutOfRange(given);
            rowNumber = ok && n > 0 ? static_cast<int>(n) : rowNumber + 1;
            if (rowNumber > kMaxRow)
                throwOutOfRange(QString::number(rowNumber));
        } else if (r.name() == QLatin1String("c")) {
            int row = rowNumber, column = 0;
            const QStringView ref = r.attributes().value(QLatin1String("r"));
            const RefRead read = splitRef(ref, &row, &column);
            if (read == RefRead::OutOfRange)
                throwOutOfRange(ref);
            if (read != RefRead::Ok)
                continue;
            const QString type = r.attributes().value(QLatin1String("t")).toString();
            const int style = r.attributes().value(QLatin1String("s")).toInt();
            QString raw;
            bool hasValue = false;
            while (!(r.isEndElement() && r.name() == QLatin1String("c")) && !r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("v")) {
                    raw = r.readElementText();
                    hasValue = true;
                } else if (r.isStartElement() && r.name() == QLatin1String("is")) {
                    raw = r.readElementText(QXmlStreamReader::IncludeChildElements);
                    hasValue = true;
                }
            }
            if (!hasValue)
                continue;
            XlsxCell cell;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const qint64 i = raw.trimmed().toLongLong(&ok);
                if (!ok || i < 0 || i >= strings.size())
                    throw XlsxError(QStringLiteral("Row %1, column %2: the cell names shared text %3, which the "
                                                   "workbook does not hold.")
                                        .arg(row)
                                        .arg(XlsxColumnName(column), raw.left(24)));
                cell.kind = XlsxCell::Kind::Text;
                cell.text = strings.at(i);
            } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e")) {
                cell.kind = XlsxCell::Kind::Text;
                cell.text = raw;
            } else if (type == QLatin1String("b")) {
                cell.kind = XlsxCell::Kind::Bool;
                cell.number = raw.trimmed() == QLatin1String("1") ? 1 : 0;
                cell.text = cell.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
            } else {
                bool ok = false;
                cell.number = raw.trimmed().toDouble(&ok);
                // A figure too large for a double stays in the cell as an
                // infinity, for the imports to refuse by row and column,
                // rather than vanishing as an empty cell.
                if (!ok && !std::isinf(cell.number))
                    continue;
                if (dates.contains(style) && std::isfinite(cell.number)) {
                    cell.kind = XlsxCell::Kind::Date;
                    cell.date = serialToDate(cell.number);
                    cell.text = FormatDMY(cell.date);
                } else {
                    cell.kind = XlsxCell::Kind::Number;
                    cell.text = NumberText(cell.number);
                }
            }
            if (cell.kind == XlsxCell::Kind::Text && cell.text.isEmpty())
                continue;
            m_cells.insert(cellKey(row, column), cell);
            m_rows.insert(row);
            m_lastRow = std::max(m_lastRow, row);
        }
    }
    checkPart(r, *sheet, cap, QStringLiteral("worksheet"));
    m_lastRow = std::max(m_lastRow, dimensionRow);
    if (visit && !m_rows.isEmpty())
        handOnRows(visit);
} catch (const LibraryError &e) {
    throw XlsxError(e.text() + QStringLiteral("\nThe workbook was not read: ") + path);
}

qint64 XlsxReader::cellKey(int row, int column)
{
    // Columns stop at XFD (16,384), so sixteen bits hold any column and no
    // two cells share a key.
    return (static_cast<qint64>(row) << 16) | static_cast<qint64>(column & 0xffff);
}

XlsxCell XlsxReader::cell(int row, int column) const
{
    if (row < 1 || column < 1 || column > 16384)
        return {};
    return m_cells.value(cellKey(row, column));
}

QString XlsxReader::NumberText(double value)
{
    return PlainNumber(value);
}

QString XlsxReader::text(int row, int column) const
{
    const XlsxCell c = cell(row, column);
    return c.kind == XlsxCell::Kind::Empty ? QString() : c.text;
}

QVariant XlsxReader::value(int row, int column) const
{
    const XlsxCell c = cell(row, column);
    switch (c.kind) {
    case XlsxCell::Kind::Empty:
        return {};
    case XlsxCell::Kind::Text:
        return c.text;
    case XlsxCell::Kind::Number:
        return c.number;
    case XlsxCell::Kind::Date:
        return c.date;
    case XlsxCell::Kind::Bool:
        return c.number != 0;
    }
    return {};
}

double XlsxReader::number(int row, int column) const
{
    const XlsxCell c = cell(row, column);
    if (c.kind == XlsxCell::Kind::Number || c.kind == XlsxCell::Kind::Date)
        return c.number;
    return Val(text(row, column));
}

bool XlsxReader::HoldsBookAmount(double value)
{
    return std::isfinite(value) && std::fabs(value) <= AmountText::kLargest;
}

std::optional<double> XlsxReader::readAmount(int row, int column, QString *why) const
{
    const XlsxCell c = cell(row, column);
    double v = 0;
    bool large = false;
    if (c.kind == XlsxCell::Kind::Text) {
        // A figure typed as text is read by the one rule of figures; a text
        // that is none ("1,2,00", "500 Dr", "Rs. 500") is refused, never
        // taken as the number it begins with. A blank cell is 0.
        if (!c.text.trimmed().isEmpty()) {
            const std::optional<double> figure = ReadFigure(c.text, FigureForm::Written);
            if (!figure) {
                if (why)
                    *why = QStringLiteral("is not an amount");
                return std::nullopt;
            }
            v = *figure;
            // Past the limit on the figures as written: a double can't tell
            // 1000000000000000.01 from 10^15.
            large = AmountText::TooLarge(c.text);
        }
    } else {
        v = number(row, column);
    }
    if (large || !HoldsBookAmount(v)) {
        if (why)
            *why = QStringLiteral("is larger than an amount the books can hold");
        return std::nullopt;
    }
    return v;
}

double XlsxReader::amount(int row, int column) const
{
    QString why;
    const std::optional<double> v = readAmount(row, column, &why);
    if (!v)
        throw XlsxError(QStringLiteral("Row %1, column %2: \"%3\" %4.\nNothing was imported.")
                            .arg(row)
                            .arg(XlsxColumnName(column), text(row, column).left(40), why));
    return *v;
}

QDate XlsxReader::date(int row, int column, bool *ok) const
{
    const XlsxCell c = cell(row, column);
    *ok = true;
    if (c.isEmpty())
        return {};
    if (c.kind == XlsxCell::Kind::Date)
        return c.date;
    if (c.kind == XlsxCell::Kind::Number)
        return XlsxReaderParts::serialToDate(c.number);
    const QDate d = ParseUserDate(c.text);
    *ok = d.isValid();
    return d;
}

QString XlsxColumnName(int column)
{
    QString out;
    while (column > 0) {
        const int rem = (column - 1) % 26;
        out.prepend(QChar('A' + rem));
        column = (column - 1) / 26;
    }
    return out;
}
