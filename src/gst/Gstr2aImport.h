#pragma once
// The portal's GSTR-2A workbook into the table GSTR2A: the sheet "b2b"
// (found whatever its letter case) is read from row 7 to the last used row,
// and every row whose taxable value (column I) reads as a number other than
// 0 becomes one GSTR2A row. The whole sheet is read and checked first; only
// then is the table emptied and refilled in one transaction, so a file that
// cannot be read, a sheet that is missing, a date that is no date or a
// figure the books cannot hold leaves the previous import whole.
//
// The workbook comes from outside: its size, the rows it may give and the
// length of its texts are bounded, and every failure is an ImportError with
// a text for the user that names the sheet row where one is at fault.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <stdexcept>

class Db;
struct XlsxCell;

namespace Gstr2aImport {

class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// One invoice line of the portal: columns A, B, C, D, E, G, H, I, J, K, L, M
// of its sheet row. Texts are never null (an empty cell gives "").
struct PortalRow {
    int sheetRow = 0;
    QString gstin, inum, pos, invType;
    QDate idt;  // invalid when the cell is empty
    double val = 0, rt = 0, txval = 0, iamt = 0, samt = 0, camt = 0, csamt = 0;
};

// Bounds on what one workbook may bring.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
constexpr int kMaxRows = 200000;      // invoice lines taken
constexpr int kMaxTextChars = 100;    // GSTIN, invoice number, place, type
constexpr int kFirstRow = 7;          // rows 1 to 6 are the portal's headings

// How a cell is read as a number: a number cell as its value; a text as the
// number at its start, with digit-grouping commas inside the figure read
// through ("1,250.00" is 1250, "12,34,567" is 1234567); a per-cent sign or
// any other character ends it ("18%" is 18); no number reads 0.
double CellNumber(const XlsxCell &cell);

// The invoice lines of the workbook's "b2b" sheet, in sheet order. Throws
// ImportError (file missing, too large or unreadable, no sheet "b2b", more
// than kMaxRows lines, an invoice date that is no date, a text longer than
// kMaxTextChars, a figure the books cannot hold).
QList<PortalRow> ReadWorkbook(const QString &path);

// Replaces every GSTR2A row by the rows given, in one transaction under the
// write lock; a failure leaves the table as it was (DbError).
void ReplaceRows(const Db &db, const QList<PortalRow> &rows);

// ReadWorkbook, then ReplaceRows: the number of rows imported.
int Import(const Db &db, const QString &path);

// The message after a committed import.
QString SuccessText(int count);

}  // namespace Gstr2aImport
