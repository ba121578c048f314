#pragma once
// The files of the GST return sections: a CSV file in the program folder's
// "gst returns" and a workbook in its "Temp", both named by the section's
// word and the moment's stamp ("b2b1812304512.csv"), then opened for the
// user. One writer serves every section.
//
// CSV: a header line, one line per row, fields joined by "," and lines ended
// by CR LF, text in the Windows-1252 code page the return's offline tool
// reads. A field holding a comma, a quote or a line break is quoted (quotes
// doubled), so a party name never shifts the columns. A character the code
// page cannot hold stops the export with a message naming its row; nothing
// is left behind. Files are written under a temporary name and renamed when
// complete, and a stamped name already taken gets a suffix ("-2"), so an
// earlier export is never overwritten.
//
// Workbook: the section's sheet with the title in row 1, the period in row
// 2, the column names in row 4 and the rows from row 5. Cells given as
// numbers are written as numbers, so the sheet can be summed.

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <stdexcept>

namespace SectionFiles {

// A failure of an export, with the text to show the user.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// "ddMMhhmmss": day, month, hour (00 to 23), minute and second.
QString Stamp(const QDateTime &moment);

// The field as written into a CSV line.
QString CsvField(const QString &text);
// The text in the Windows-1252 code page; false (bytes unchanged) when a
// character has no place in it.
bool ToWindows1252(const QString &text, QByteArray *bytes);

// A free name in the folder: word + stamp + extension, with "-2", "-3" ...
// before the extension when the name is taken.
QString FreePath(const QString &folder, const QString &word, const QString &stamp, const QString &extension);

// Writes the CSV file of a section into "gst returns" and gives its path.
// Throws ExportError.
QString WriteCsv(const QString &word, const QStringList &headers, const QList<QStringList> &rows);

struct Sheet {
    QString fileWord;   // "b2b": the file's name before the stamp
    QString sheetName;  // "b2b"
    QString title;      // row 1
    QString period;     // row 2
    QStringList headers;         // row 4
    QList<QVariantList> rows;    // from row 5; a double is a number cell
};
// Writes the workbook into "Temp" and gives its path. Throws ExportError.
QString WriteWorkbook(const Sheet &sheet);

// A file of the program folder's "Temp" named word + stamp + extension: the
// writer fills the temporary name it is given, which is renamed when the
// writer returns, and the final path is given back. When the writer throws,
// the partial file is removed and the writer's exception goes on unchanged;
// a folder or rename failure throws ExportError.
QString WriteTempFile(const QString &word, const QString &extension,
                      const std::function<void(const QString &path)> &write);

// "Period: 01-04-2024 To 31-03-2025".
QString PeriodText(const QDate &from, const QDate &to);

// Names a written file to the user with its path, then hands it to the
// desktop (the spreadsheet program); false when it could not be opened.
bool OpenForUser(const QString &path);

}  // namespace SectionFiles
