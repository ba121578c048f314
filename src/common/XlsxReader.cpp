#include "common/XlsxReader.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>
#include <cmath>
#include <zip.h>

#include "common/modDates.h"
#include "common/modFormat.h"

XlsxError::XlsxError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

namespace XlsxReaderParts {

// One workbook part read whole from the archive; empty when it is absent.
QByteArray readPart(zip_t *archive, const char *name, bool required)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive, name, ZIP_FL_NOCASE, &st) != 0) {
        if (required)
            throw XlsxError(QStringLiteral("The workbook has no part %1.").arg(QString::fromLatin1(name)));
        return {};
    }
    zip_file_t *f = zip_fopen(archive, name, ZIP_FL_NOCASE);
    if (!f)
        throw XlsxError(QStringLiteral("The workbook part %1 cannot be read.").arg(QString::fromLatin1(name)));
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.size));
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size)
        throw XlsxError(QStringLiteral("The workbook part %1 cannot be read.").arg(QString::fromLatin1(name)));
    return data;
}

// A cell reference ("AB12") as row and column counted from 1.
bool splitRef(QStringView ref, int *row, int *column)
{
    int c = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || c == 0)
        return false;
    *row = r;
    *column = c;
    return true;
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

QStringList sharedStrings(const QByteArray &xml)
{
    QStringList out;
    if (xml.isEmpty())
        return out;  // a workbook of numbers and inline strings has none
    QXmlStreamReader r(xml);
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
    if (r.hasError())
        throw XlsxError(QStringLiteral("The workbook's shared strings cannot be read."));
    return out;
}

// The style indexes (cellXfs positions) whose number format shows a date.
QSet<int> dateStyles(const QByteArray &xml)
{
    QSet<int> out;
    if (xml.isEmpty())
        return out;
    QHash<int, QString> custom;
    QXmlStreamReader r(xml);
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
    return out;
}

// The archive path of the workbook's first worksheet, or of the one named.
QString firstSheetPath(zip_t *archive, const QString &sheetName = QString())
{
    const QByteArray wb = readPart(archive, "xl/workbook.xml", true);
    QString rid;
    {
        QXmlStreamReader r(wb);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("sheet")) {
                if (!sheetName.isEmpty() && r.attributes().value(QLatin1String("name")) != sheetName)
                    continue;
                for (const QXmlStreamAttribute &a : r.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                break;
            }
        }
    }
    if (rid.isEmpty())
        throw XlsxError(sheetName.isEmpty() ? QStringLiteral("The workbook has no worksheet.")
                                            : QStringLiteral("The workbook has no worksheet %1.").arg(sheetName));
    const QByteArray rels = readPart(archive, "xl/_rels/workbook.xml.rels", false);
    QXmlStreamReader r(rels);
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

XlsxReader::XlsxReader(const QString &path)
{
    load(path, QString());
}

XlsxReader::XlsxReader(const QString &path, const QString &sheetName)
{
    load(path, sheetName.isEmpty() ? QStringLiteral(" ") : sheetName);
}

void XlsxReader::load(const QString &path, const QString &sheetName)
{
    using namespace XlsxReaderParts;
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

    const QStringList strings = sharedStrings(readPart(archive, "xl/sharedStrings.xml", false));
    const QSet<int> dates = dateStyles(readPart(archive, "xl/styles.xml", false));
    const QString sheetPath = firstSheetPath(archive, sheetName);
    const QByteArray sheet = readPart(archive, sheetPath.toUtf8().constData(), true);

    QXmlStreamReader r(sheet);
    int dimensionRow = 0;
    int rowNumber = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("dimension")) {
            const QString ref = r.attributes().value(QLatin1String("ref")).toString();
            const QString last = ref.section(QLatin1Char(':'), -1);
            int row = 0, column = 0;
            if (splitRef(last, &row, &column))
                dimensionRow = row;
        } else if (r.name() == QLatin1String("row")) {
            const int n = r.attributes().value(QLatin1String("r")).toInt();
            rowNumber = n > 0 ? n : rowNumber + 1;
        } else if (r.name() == QLatin1String("c")) {
            int row = rowNumber, column = 0;
            const QString ref = r.attributes().value(QLatin1String("r")).toString();
            if (!splitRef(ref, &row, &column))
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
                const int i = raw.toInt();
                cell.kind = XlsxCell::Kind::Text;
                cell.text = (i >= 0 && i < strings.size()) ? strings.at(i) : QString();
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
                if (!ok)
                    continue;
                if (dates.contains(style)) {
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
            m_cells.insert((static_cast<qint64>(row) << 16) | column, cell);
            m_rows.insert(row);
            m_lastRow = std::max(m_lastRow, row);
        }
    }
    if (r.hasError())
        throw XlsxError(QStringLiteral("The worksheet cannot be read: %1").arg(r.errorString()));
    m_lastRow = std::max(m_lastRow, dimensionRow);
}

XlsxCell XlsxReader::cell(int row, int column) const
{
    return m_cells.value((static_cast<qint64>(row) << 16) | column);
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
