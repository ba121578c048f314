/*
 * Turns a section's rows into a stamped CSV file or workbook that appears under its final name
 * only when complete. The CSV path quotes and encodes every line in memory first, and only then
 * makes the folder and saves. The workbook path picks the free name first, lets a writer fill a
 * ".part" file beside it and finishes with a rename. Folder, encoding and saving failures travel
 * as ExportError, whose text can be shown as it is.
 */
#include "gst/SectionFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "gst/ReturnFiles.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"

namespace SectionFiles {

// The base class gets the text as UTF-8 for what(); m_text keeps the QString, so text() needs no
// conversion back.
ExportError::ExportError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

// 5 April, 14:07:09 gives "0504140709". The year is not part of it, so a stamp can come round
// again; FreePath deals with a name already in use.
QString Stamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("ddMMHHmmss"));
}

QString CsvField(const QString &text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // too: A "B", C becomes "A ""B"", C".
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

bool ToWindows1252(const QString &text, QByteArray *bytes)
{
    // The code page's bytes 0x80 to 0x9F; the others equal Latin-1. Zero
    // marks the five bytes the code page leaves undefined.
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These code points equal their byte. U+0080 to U+009F are left out on purpose: they are
        // control characters in Unicode, while the code page uses those bytes for the characters
        // in the table.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (high[i] != 0 && high[i] == u)
                found = i;
        // The rupee sign (U+20B9) ends here, and so does a character outside the 16-bit range,
        // since neither half of its surrogate pair is in the table.
        if (found < 0)
            return false;
        // The place in the table gives the byte: the euro sign at 0 becomes 0x80, the trade mark
        // sign at 25 becomes 0x99.
        out.append(static_cast<char>(0x80 + found));
    }
    *bytes = out;
    return true;
}

QString FreePath(const QString &folder, const QString &word, const QString &stamp, const QString &extension)
{
    const QString base = folder + QLatin1Char('/') + word + stamp;
    QString path = base + extension;
    // The first name tried has no suffix, so the second file of one second is "-2". The extension
    // must bring its own dot.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n) + extension;
    return path;
}

namespace {

QString sectionFolder(const QString &name)
{
    const QString folder = ProgramFolder::path(name);
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw ExportError(QStringLiteral("The folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(folder)));
    return folder;
}

}  // namespace

QString WriteCsv(const QString &word, const QStringList &headers, const QList<QStringList> &rows)
{
    // The whole file is gathered here before the disk is touched, so a character that cannot be
    // encoded stops the export with no folder made and no file begun.
    QByteArray bytes;
    auto addLine = [&bytes](const QStringList &fields, int row) {
        QStringList written;
        written.reserve(fields.size());
        for (const QString &f : fields)
            written.append(CsvField(f));
        QByteArray line;
        if (!ToWindows1252(written.join(QLatin1Char(',')), &line)) {
            // Row 0 is the heading, so row 1 is the first data row. The number is filled in before
            // the fields: put in last, a field that itself holds "%1" is shown unchanged.
            throw ExportError(row == 0 ? QStringLiteral("The heading holds a character the CSV file cannot hold.")
                                       : QStringLiteral("Row %1 holds a character the CSV file cannot hold:\n%2")
                                             .arg(row)
                                             .arg(fields.join(QStringLiteral(", "))));
        }
        bytes.append(line);
        bytes.append("\r\n");
    };
    addLine(headers, 0);
    for (qsizetype i = 0; i < rows.size(); ++i)
        addLine(rows.at(i), int(i + 1));

    const QString folder = sectionFolder(QStringLiteral("gst returns"));
    const QString path = FreePath(folder, word, Stamp(Clock::now()), QStringLiteral(".csv"));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and takes the final name at commit; when an earlier
    // step fails, its destructor discards what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ExportError(QStringLiteral("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(path)));
    return path;
}

QString PeriodText(const QDate &from, const QDate &to)
{
    return QStringLiteral("Period: ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
}

QString WriteTempFile(const QString &word, const QString &extension,
                      const std::function<void(const QString &path)> &write)
{
    const QString folder = sectionFolder(QStringLiteral("Temp"));
    const QString path = FreePath(folder, word, Stamp(Clock::now()), extension);
    // Built under a temporary name: a failure leaves no half-made file that
    // could be taken for a finished one.
    const QString partial = path + QStringLiteral(".part");
    try {
        write(partial);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename refuses to replace an existing file, so a file that took the name while the
    // writer ran is kept and the export fails instead.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw ExportError(QStringLiteral("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(path)));
    }
    return path;
}

QString WriteWorkbook(const Sheet &sheet)
{
    return WriteTempFile(sheet.fileWord, QStringLiteral(".xlsx"), [&sheet](const QString &partial) {
        // Other exceptions become ExportError here because WriteTempFile passes on whatever its
        // writer throws.
        try {
            XlsxBook book(partial, sheet.sheetName);
            XlsxCellStyle title;
            title.bold = true;
            title.fontSize = 12;
            XlsxCellStyle heading;
            heading.bold = true;
            heading.border = true;
            heading.fill = true;
            heading.fillColour = 0xF3F3ED;
            XlsxCellStyle cell;
            cell.border = true;
            XlsxCellStyle amount = cell;
            amount.numFormat = "0.00";
            book.text(1, 1, sheet.title, &title);
            book.text(2, 1, sheet.period);
            for (qsizetype c = 0; c < sheet.headers.size(); ++c)
                book.text(4, int(c + 1), sheet.headers.at(c), &heading);
            int r = 5;
            for (const QVariantList &row : sheet.rows) {
                for (qsizetype c = 0; c < row.size(); ++c) {
                    const QVariant &v = row.at(c);
                    // Only a QVariant holding a double becomes a number cell; an int or a numeric
                    // string is written as text, so amounts must be supplied as doubles.
                    if (v.typeId() == QMetaType::Double)
                        book.number(r, int(c + 1), v.toDouble(), &amount);
                    else
                        book.text(r, int(c + 1), v.toString(), &cell);
                }
                ++r;
            }
            book.fitColumns();
            // The book is closed inside the writer because the rename follows as soon as the
            // writer returns.
            book.close();
        } catch (const ExportError &) {
            // ExportError is itself a std::exception; caught first, its text goes on without a
            // second "could not be written" in front.
            throw;
        } catch (const std::exception &e) {
            throw ExportError(
                QStringLiteral("The workbook could not be written: %1").arg(QString::fromStdString(e.what())));
        }
    });
}

bool OpenForUser(const QString &path)
{
    // Named first: with no desktop opener the user would otherwise see nothing.
    MsgBox::Show(ReturnFiles::WrittenText(path), MsgBox::vbInformation);
    return UrlOpener::Open(path);
}

}  // namespace SectionFiles
