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
// Writes the voucher's lines to the file. With fixedZeroPrices (the E-Bill
// sheet) the three price columns hold the text "0" instead of the line's
// prices. Throws std::runtime_error / DbError.
void Write(const Db &company, qint64 voucherId, const QString &path, bool fixedZeroPrices = false);
// Writes a new file in Temp/ and opens it; gives its path.
QString ExportAndOpen(const Db &company, qint64 voucherId);

}  // namespace BillWorkbook
