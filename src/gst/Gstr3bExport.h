#pragma once
// The GSTR-3B return written out of the program: the portal's JSON file and
// three workbooks (the government's format and the import workbooks of the
// SmartGST and CompuTax filing tools), all from Gstr3bFigures.
//
// The JSON text is one line in the portal's layout (bare commas between
// members, ", " between array elements, CR LF at the end), every amount
// rounded to two decimals and written in the plain shortest form. The
// reverse-charge credit stands in its own "ISRC" row, so the net credit is the
// available credit less the reversed. The portal refuses negative table-5
// values, and negative table-3.1 values before the return of September 2024;
// such a period is refused with a message naming the table and the figure.
// So is a table-3.2 group the file cannot carry (no valid place of supply),
// and whatever the portal refuses in every return file (PortalCheck).
//
// Each workbook is written by the program (no template is read): the sheet
// names and cells of its format, our labels beside them, amounts as numbers
// shown "0.00". Files are written whole (a temporary file, then renamed), so a
// failure leaves no half-written file and an older file of the name intact.
// Failures throw std::runtime_error (DbError from the figures).

#include <QtCore/QDate>
#include <QtCore/QString>
#include <functional>

#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"

namespace Gstr3b {

// ---- JSON ----

// Table 3.2 as the file carries it ("inter_sup"): the statement's groups with
// the place of supply as two digits ("7" and "07" one row); a row of nothing
// (0.00 and 0.00) is left out. A group whose place is no state code cannot be
// filed: it is named in unfiled, and the file is refused.
struct InterStateSupplies {
    QList<PlaceSums> unregistered, composition;
    QStringList unfiled;
};
InterStateSupplies InterStateSuppliesOf(const Db &db, const QDate &from, const QDate &to);

// The JSON text of the figures, with its closing CR LF. The return period is
// the month of the period's last day ("062024" for April to June 2024).
QByteArray Gstr3bJsonText(const Figures &f, const QString &gstin, const QDate &from, const QDate &to,
                          const InterStateSupplies &interState = {});
// Why the portal would refuse the period's file for its figures (empty when
// it would not).
QString JsonRefusal(const Figures &f, const QDate &to, const InterStateSupplies &interState = {});
// The returns filed in this layout: GSTR-3B itself and the composition
// dealer's CMP-08. A composition dealer takes no input tax credit, so the
// CMP-08 file carries none, whatever the period's purchases.
enum class JsonReturn { Gstr3b, Cmp08 };
// The figures as the return's file carries them.
Figures FiledFigures(Figures f, JsonReturn r);
// "GSTR3B_<dd-MM-yyyy of the first day>_<GSTIN>.json", "CMP08_..." for the
// CMP-08 file: the two returns of a period never replace each other's file.
QString JsonFileName(const QDate &from, const QString &gstin, JsonReturn r = JsonReturn::Gstr3b);
// Takes the period's figures and table 3.2 from the books, writes the file
// into <programFolder>/JSON (made when missing) and gives its full path.
// Throws PortalCheck::Refused naming what to mend when the portal would
// refuse the file (nothing is written), else on a failure to write.
QString WriteJsonFile(const Db &db, const QString &programFolder, const QString &gstin, const QDate &from,
                      const QDate &to, JsonReturn r = JsonReturn::Gstr3b);
// The question shown after the file is written.
QString JsonWrittenQuestion(const QString &programFolder, const QString &fileName);

// ---- Workbooks ----

enum class Book { Government, SmartGst, CompuTax };

// "<prefix><GSTIN>_<company>_<MMM-yyyy of the period's last day>.xlsx", a
// prefix of its own for each book ("GSTR3B_", "GSTR3B_SmartGST_",
// "GSTR3B_Computax_"), so one period's books never replace each other.
QString WorkbookName(Book book, const QString &gstin, const QString &companyName, const QDate &to);
// Writes the workbook at path (replacing a file of that name). Its year and
// month are those of the period's first day: a quarter is headed by its
// first month, as the workbooks' own tools read it (the file name and the
// portal file's return period carry the quarter's last month).
void WriteWorkbook(Book book, const QString &path, const Figures &f, const QString &gstin, const QString &companyName,
                   const QDate &from);

// The statement as the window shows it (tables 3.1, 3.2, 4 and 5), the
// window's "Export to Excel": a format of its own beside the three books,
// "GSTR3B_Statement_<GSTIN>_<company>_<MMM-yyyy of the period's last day>.xlsx".
QString StatementWorkbookName(const QString &gstin, const QString &companyName, const QDate &to);
// Writes the statement's lines at path, one row per line: each column of a
// line (between its bars) in a cell of its own, amounts as numbers, the red
// title and total lines in bold; the rules between the rows are left out.
void WriteStatementWorkbook(const QString &path, const Lines &lines);

// Whether a file may be written at folder + name: true when there is none,
// else the answer to the question naming it (No by default).
bool MayReplaceFile(const QString &folder, const QString &name);

// Writes bytes to path whole: a temporary file beside it, then renamed over it.
void WriteFileWhole(const QString &path, const QByteArray &bytes);
// The same for a workbook: writer fills the file at the temporary path it is
// given; a failure removes it and leaves a file at path as it was.
void WriteWorkbookWhole(const QString &path, const std::function<void(const QString &)> &writer);

}  // namespace Gstr3b
