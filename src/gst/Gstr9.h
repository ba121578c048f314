#pragma once
// The annual return GSTR-9 as grid rows of text: table 4 read from the
// sections GSTR-1 files, each by its own reader (A: B2C small with its
// netted notes and B2C large; B: B2B; I: the credit notes of CDNR and the
// filed CDNUR; G: the inward supplies under reverse charge as GSTR-3B's
// 3.1(d) counts them; the sub-totals H, M and N), tables 5 and 6
// as their labelled rows,
// and the HSN tables 17 (outward) and 18 (inward), one row per code and rate.
// An HSN table is one grouped query, one unit look-up for all its codes and
// one quantity query: the quantity of a group is the Inventory quantity of the
// lines carrying its code and rate on the group's vouchers. Also the GSTR-9
// workbook (sheets "4 Outward", "18 HSN Inward", "17 HSN Outward") and its
// name. Database failures throw DbError; a workbook failure std::runtime_error.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QStringList>

class Db;

namespace Gstr9 {

using Rows = QList<QStringList>;

// 14 rows of seven cells: section, nature, taxable, central, state,
// integrated tax, cess; A, B, G, H, I, J, M and N carry figures, the other rows
// none (empty cells).
Rows Table4(const Db &db, const QDate &from, const QDate &to);
// The labelled rows of tables 5 (14 rows) and 6 (22 rows), figures empty.
Rows Table5();
Rows Table6();

enum class Hsn { Inward /* table 18 */, Outward /* table 17 */ };
// One row of eleven cells per code and rate, by code then rate: code,
// "General", unit code, quantity, taxable, "No", rate, IGST, CGST, SGST, cess.
Rows HsnTable(const Db &db, Hsn table, const QDate &from, const QDate &to);

// "GSTR9_<GSTIN>_<company>_<MMM>[ To <MMM>]-<yyyy>.xlsx".
QString ExportName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to);
// Writes the workbook at path from table 4 and the two HSN tables.
void WriteWorkbook(const QString &path, const Rows &table4, const Rows &inward, const Rows &outward);

}  // namespace Gstr9
