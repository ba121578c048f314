#pragma once
// The GSTR-3B annual summary: the year's sales, purchases, output tax, input
// tax and reverse-charge tax month by month (April to March) with a yearly
// column, laid out on one worksheet. The sales, purchases and output tax are
// each one conditional-sum query grouped by voucher kind and day, which the
// program adds up by month and for the yearly column (rows without a date
// count in the year alone); the input tax and the reverse-charge tax are each
// month's table 4 as GSTR-3B counts it (Gstr3b::Gstr3bMonthFigures), so the
// year is the sum of its months' returns. A Null zero-tax kind or taxation type counts as empty text,
// so such a sale is an ordinary taxable sale and such a purchase ordinary
// credit. Database failures throw DbError; a workbook that cannot be written
// throws std::runtime_error and leaves no file.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>

class Db;

namespace Gstr3bAnnual {

// Twelve months, April first, then the year's figure.
using Figures = std::array<double, 13>;

struct Row {
    int sheetRow;   // row of the worksheet
    QString label;  // column A
    bool total;     // a "Total" row, in the heading style
    Figures values;
};

struct Summary {
    QList<Row> rows;  // rows 8 to 38 that carry figures
};

Summary Compute(const Db &db);

struct Header {
    bool hasCompany = false;  // rows 2 to 4 only when the Company table has a row
    QString companyLine, gstinLine, periodLine;
};
Header ReadHeader(const Db &db, const QString &companyName, const QString &gstin, const QDate &fyStart,
                  const QDate &fyEnd);

// Writes the worksheet at path (replacing a file of that name).
void WriteWorkbook(const QString &path, const Header &header, const Summary &summary);

}  // namespace Gstr3bAnnual
