#pragma once
// The composition dealer's quarterly statement CMP-08 for a period: seven rows
// (outward supplies, split into the taxable sales and the nil-rated, exempt,
// zero-rated or non-GST sales; a blank row; the inward supplies on which tax
// is payable, split into the reverse-charge purchases and the inter-state
// purchases from unregistered dealers at 5 %), each with its taxable value and
// four tax sums, from one grouped query over the period's VAT rows. A Null
// ZeroTaxType or TaxationType counts as an empty text. Sales returns and
// credit notes are stored negative, so the outward rows are net of them.
//
// Also here: the statement as fixed-width lines for the GSTR-3B print layout,
// and the statement's workbook in the GSTR-3B table layout (sheets "Index",
// "3.1", "4", "5" and "Form-3B") from Gstr3bFigures. The portal JSON file is
// the GSTR-3B writer's layout, under a name of its own and without input tax
// credit (Gstr3b::JsonReturn::Cmp08). Database failures throw DbError, workbook
// failures std::runtime_error.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"

class Db;

namespace Cmp08 {

struct StatementRow {
    enum class Style { Heading, SubRow, Blank };
    QString particulars;
    Style style = Style::SubRow;
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    double totalTax() const { return igst + cgst + sgst + cess; }
};

// Grid headings, "Particulars" first.
QStringList Headings();

// The seven rows of the period from..to, both days included.
QList<StatementRow> Statement(const Db &db, const QDate &from, const QDate &to);

// The grid's cells of a row: the particulars and six "0.00" amounts (empty
// for the blank row).
QStringList Cells(const StatementRow &row);

// The print's lines: the company line (not printed), a title, a heading line
// and one line per statement row with its amounts in columns.
Gstr3b::Lines PrintLines(const QList<StatementRow> &rows, const QString &gstin, const QString &companyName);

// "CMP08_<GSTIN>_<company>_<MMM-yyyy of the period's last day>.xlsx": a name
// of its own beside the GSTR-3B books of the period's folder.
QString WorkbookName(const QString &gstin, const QString &companyName, const QDate &to);
// The workbook from the figures: "Index" B3 to B6 and "Form-3B" B1 to B4 the
// identity (the year and month of the from date), "3.1" rows 3 to 7 (B to F),
// "4" rows 6, 8 and 12 (B to E), "5" B3, C3, B5 and C5; amounts "0.00".
void WriteWorkbook(const QString &path, const Gstr3b::Figures &f, const QString &gstin, const QString &companyName,
                   const QDate &from);

}  // namespace Cmp08
