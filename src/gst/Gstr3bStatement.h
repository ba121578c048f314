#pragma once
// The GSTR-3B statement as fixed-width text lines: the company line, table
// 3.1 (outward supplies and reverse charge), 3.2 (inter-state supplies to
// unregistered persons and composition dealers by place of supply), 4
// (eligible credit) and 5 (exempt, nil-rated and non-GST inward supplies).
// Tables 3.1, 4 and 5 are laid out from Gstr3bFigures; 3.2 from one grouped
// query per section, over the rows 3.1(a) counts. One amount rule serves every table: "0.00" text, right
// aligned in its column when it has at most 12 characters, standing unchanged
// (and shifting the bars after it) when longer. Totals add the amounts as
// shown. Also here: the statement's print rows and its output folder.
// Database failures throw DbError.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include "gst/Gstr3bFigures.h"

class Db;

namespace Gstr3b {

struct Line {
    QString text;
    bool red = false;
};
using Lines = QList<Line>;

// The amount text ("0.00", a sum without a value counts as 0) and its place
// in a column of the given width.
QString AmountText(double value);
QString AlignAmount(const QString &text, int width);

// The company line: "GSTIN : ", the GSTIN, six blanks, the legal name.
QString CompanyLine(const QString &gstin, const QString &companyName);

Lines Table31(const Figures &f);

// Table 3.2's sums of one place of supply, the code as the sales store it.
struct PlaceSums {
    QString code;
    double taxable = 0, igst = 0;
};
// The supplies of table 3.1(a) between states of the period to unregistered
// persons (composition: to composition dealers), net of the notes and returns
// to those buyers, by stored state code in text order.
QList<PlaceSums> Table32Groups(const Db &db, const QDate &from, const QDate &to, bool composition);
// The two grouped queries of table 3.2 over the period.
Lines Table32(const Db &db, const QDate &from, const QDate &to);
Lines Table4(const Figures &f);
Lines Table5(const Figures &f);

// The whole statement: the company line, then tables 3.1, 3.2, 4 and 5.
Lines Statement(const Db &db, const QDate &from, const QDate &to, const QString &gstin, const QString &companyName);

// The print: every line but the company line becomes one staged row of
// Printing with the company name and GSTIN, the year and month name of the
// period's first day and "From Date : .. To : .." (the period the statement
// was made for), under the company header of the Company row.
void StagePrint(const Db &catalog, const Db &company, const Lines &lines, const QDate &from, const QDate &to,
                const QString &companyName, const QString &gstin);
// The name of the print's layout in Reports/.
QString PrintLayout();

// A piece of a folder or file name made from the company's name or GSTIN:
// blanks and "/" become "_", as do characters a plain file name does not hold,
// and leading dots (so the piece never climbs out of its folder).
QString SafeNamePart(const QString &text);
// Makes a missing folder owner-only; an existing one is left as it is.
bool MakeFolder(const QString &path);

}  // namespace Gstr3b
