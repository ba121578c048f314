#pragma once
// The bill's item lines as a workbook: one row per Inventory line of the
// voucher under a fixed row of 43 headings, written to a temporary .xlsx in
// Temp/ that the spreadsheet program opens unsaved.

#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace BillWorkbook {

// The 43 headings of row 1, as the parties' workbooks expect them.
QStringList Headings();
// Writes the voucher's lines to the file. Throws std::runtime_error / DbError.
void Write(const Db &company, qint64 voucherId, const QString &path);
// Writes a new file in Temp/ and opens it; gives its path.
QString ExportAndOpen(const Db &company, qint64 voucherId);

}  // namespace BillWorkbook
