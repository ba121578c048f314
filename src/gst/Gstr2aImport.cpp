/*
 * Turns the invoice lines of a workbook sheet into the rows of the table GSTR2A. Import drives two
 * halves in a fixed order: ReadWorkbook gathers checked PortalRow values in memory through a
 * callback handed to XlsxReader, then ReplaceRows writes them. The cell readers amountAt, textAt
 * and dateAt each take a row and a column, and refuse bad content by throwing an ImportError that
 * where() gives its place. Nothing is kept between calls; the list of rows is all that passes from
 * one half to the other.
 */
#include "gst/Gstr2aImport.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "common/Db.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"

namespace Gstr2aImport {

// The base class holds the text as UTF-8 for what(), while m_text keeps the QString for text().
ImportError::ImportError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

namespace Gstr2aImportParts {

// Only the reader is given this constant; the messages and the title stored by ReplaceRows spell
// the name out themselves.
const QString kSheet = QStringLiteral("b2b");

// The figure a text holds with the commas that group its whole part's
// digits left out; other commas stay and end the figure as before.
QString withoutGrouping(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool inFraction = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.'))
            inFraction = true;
        // A comma is dropped only with a digit directly on both sides and no point before it:
        // "12,34,567.5" gives "1234567.5", while "1,,2" and "1.5,2" stay as they are. The
        // neighbours are looked up in the source text, not in the output built so far.
        if (c == QLatin1Char(',') && !inFraction && i > 0 && i + 1 < text.size() && text.at(i - 1).isDigit() &&
            text.at(i + 1).isDigit())
            continue;
        out += c;
    }
    return out;
}

QString where(int row, int column)
{
    return QStringLiteral("Row %1 of the sheet b2b, column %2").arg(row).arg(XlsxColumnName(column));
}

double amountAt(const XlsxReader &book, int row, int column)
{
    const XlsxCell c = book.cell(row, column);
    const double v = CellNumber(c);
    const bool overflows = c.kind == XlsxCell::Kind::Text && std::isinf(withoutGrouping(c.text).trimmed().toDouble());
    if (!XlsxReader::HoldsBookAmount(v) || overflows)
        throw ImportError(QStringLiteral("%1: \"%2\" is not an amount the books can hold.")
                              .arg(where(row, column), book.text(row, column).left(40)));
    return v;
}

QString textAt(const XlsxReader &book, int row, int column)
{
    const XlsxCell c = book.cell(row, column);
    QString t;
    if (c.kind == XlsxCell::Kind::Date)
        t = c.date.toString(QStringLiteral("dd-MM-yyyy"));
    else if (c.kind == XlsxCell::Kind::Number)
        t = XlsxReader::NumberText(c.number);
    else if (c.kind != XlsxCell::Kind::Empty)
        t = c.text;
    // A text of exactly kMaxTextChars passes; a longer one stops the import instead of being cut,
    // since a shortened invoice number would no longer match its bill.
    if (t.size() > kMaxTextChars)
        throw ImportError(QStringLiteral("%1: the text is longer than %2 characters.").arg(where(row, column)).arg(kMaxTextChars));
    // Qt binds a null QString as SQL NULL, so an empty cell is given a text that is empty but not
    // null.
    return t.isNull() ? QStringLiteral("") : t;
}

QDate dateAt(const XlsxReader &book, int row, int column)
{
    const XlsxCell c = book.cell(row, column);
    // An empty cell is a line without a date and gives an invalid QDate; whatever else the cell
    // holds must yield a real date or the import stops.
    if (c.isEmpty())
        return {};
    // Day numbers count from 30 December 1899; one outside the years a
    // spreadsheet can show (1900 to 9999) is no date.
    if (c.kind == XlsxCell::Kind::Number && !(std::isfinite(c.number) && c.number >= 1 && c.number < 2958466))
        throw ImportError(QStringLiteral("%1: the invoice date \"%2\" is not a date.")
                              .arg(where(row, column), book.text(row, column).left(40)));
    bool ok = false;
    const QDate d = book.date(row, column, &ok);
    if (!ok || !d.isValid())
        throw ImportError(QStringLiteral("%1: the invoice date \"%2\" is not a date.")
                              .arg(where(row, column), book.text(row, column).left(40)));
    return d;
}

}  // namespace Gstr2aImportParts

double CellNumber(const XlsxCell &cell)
{
    switch (cell.kind) {
    case XlsxCell::Kind::Empty:
        // In ReadWorkbook this makes a row with an empty taxable value count as 0, and so be
        // passed over.
        return 0;
    case XlsxCell::Kind::Number:
    case XlsxCell::Kind::Date:
    case XlsxCell::Kind::Bool:
        return cell.number;
    case XlsxCell::Kind::Text:
        break;
    }
    return Val(Gstr2aImportParts::withoutGrouping(cell.text));
}

QList<PortalRow> ReadWorkbook(const QString &path)
{
    using namespace Gstr2aImportParts;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        throw ImportError(QStringLiteral("The file %1 was not found.").arg(path.left(200)));
    // The size is tested before the reader opens the file; exactly 64 MiB is still accepted.
    if (info.size() > kMaxFileBytes)
        throw ImportError(QStringLiteral("The workbook is larger than %1 MiB and was not read.").arg(kMaxFileBytes / (1024 * 1024)));
    QList<PortalRow> rows;
    try {
        // Row by row as the sheet is read: a sheet of more lines than are
        // taken is refused at the line past the limit, having held no more
        // than the lines taken.
        const XlsxReader reader(path, kSheet, [&rows](const XlsxReader &book, int r) {
            if (r < kFirstRow)
                return;
            // The taxable value is read first because it decides whether the row counts. A row
            // passed over here never has its other cells checked, so a stray text or date in it
            // cannot fail the import.
            const double txval = amountAt(book, r, 9);
            if (txval == 0)
                return;
            // Rows passed over above do not use up the limit: the line after the first kMaxRows
            // taken is the one that throws.
            if (rows.size() >= kMaxRows)
                throw ImportError(QStringLiteral("The sheet b2b holds more than %1 invoice lines; nothing was imported.").arg(kMaxRows));
            PortalRow p;
            p.sheetRow = r;
            p.gstin = textAt(book, r, 1);
            p.inum = textAt(book, r, 2);
            p.idt = dateAt(book, r, 3);
            p.val = amountAt(book, r, 4);
            p.pos = textAt(book, r, 5);
            p.invType = textAt(book, r, 7);
            p.rt = amountAt(book, r, 8);
            p.txval = txval;
            p.iamt = amountAt(book, r, 10);
            p.samt = amountAt(book, r, 11);
            p.camt = amountAt(book, r, 12);
            p.csamt = amountAt(book, r, 13);
            rows.append(p);
        });
    } catch (const XlsxError &e) {
        // Callers have one exception type to handle for a bad workbook; the reader's text is
        // passed on unchanged.
        throw ImportError(e.text());
    }
    return rows;
}

void ReplaceRows(const Db &db, const QList<PortalRow> &rows)
{
    DbTransaction tx(db);
    // An empty list still empties the table, so a workbook without a taxable line replaces the
    // previous import by nothing.
    db.exec(QStringLiteral("DELETE FROM GSTR2A"));
    const QString sql = QStringLiteral(
        "INSERT INTO GSTR2A (GSTIN, title, val, inv_typ, pos, idt, rchrg, inum, rt, txval, samt, camt, iamt, csamt) "
        "VALUES (?, 'b2b', ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?)");
    // Prepared once and bound anew for each row.
    QSqlQuery q(db.database());
    if (!q.prepare(sql))
        throw DbError(1, q.lastError().text());
    for (const PortalRow &p : rows) {
        // The order is that of the question marks, not of the column list: title and rchrg are
        // literals in the SQL and take no value here. A column added to the statement needs its
        // value at the same place.
        const QVariantList values = {p.gstin,   p.val,  p.invType, p.pos,  DbValue::isoDate(p.idt), p.inum,
                                     p.rt,      p.txval, p.samt,   p.camt, p.iamt,                  p.csamt};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        // One failing row gives up the whole import, as the throw leaves before the commit. The
        // sheet row is named because it is not stored in the table.
        if (!q.exec())
            throw DbError(q.lastError().nativeErrorCode().toInt(),
                          QStringLiteral("Row %1 of the sheet b2b could not be stored: %2").arg(p.sheetRow).arg(q.lastError().text()));
    }
    tx.commit();
}

int Import(const Db &db, const QString &path)
{
    // Must finish before ReplaceRows starts: an ImportError thrown here leaves the database
    // untouched.
    const QList<PortalRow> rows = ReadWorkbook(path);
    ReplaceRows(db, rows);
    return int(rows.size());
}

QString SuccessText(int count)
{
    return QStringLiteral("%1 Record Import Sucessfully").arg(count);
}

}  // namespace Gstr2aImport
