/*
 * Turns the Inventory lines of one voucher into a spreadsheet. One table, kColumns, drives both
 * the heading row and the data rows, so a heading, its database column and its way of writing the
 * value stay together. Write reads the lines in one query whose select list follows that table,
 * then fills the sheet row by row. ExportAndOpen prepares the folder, picks a file name, calls
 * Write and hands the finished file to the system.
 */
#include "printing/BillWorkbook.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"

namespace BillWorkbook {

namespace BillWorkbookColumns {
// Text writes the value's string, with NULL as an empty string. Number writes a numeric cell, with
// NULL as 0. Value lets the stored type decide between the two, and None has no data behind it.
enum class Kind { Text, Number, Value, None };
struct Column {
    const char *heading;
    // A null column marks a heading without data: it still takes up a sheet column, but is left
    // out of the SELECT.
    const char *column;
    Kind kind;
};
// Literal headings, the trailing blank of "Additional Tax On " and the two
// spellings of the sub item titles included.
const Column kColumns[] = {
    {"ItemName", "ItemName", Kind::Text},
    {"ItemCompanyName", "ItemCompanyName", Kind::Text},
    {"1st Sub Item Title", "BatchNo", Kind::Text},
    {"Qty", "Qty", Kind::Text},
    {"AltQty", "AltQty", Kind::Text},
    {"Free", "Free", Kind::Text},
    {"SelectedPrice", "SelectedPrice", Kind::Number},
    {"Per", "Per", Kind::Text},
    {"DiscountRate", "DiscountRate", Kind::Number},
    {"VatPercentage", "VatPercentage", Kind::Number},
    {"BasicPrice", "BasicPrice", Kind::Number},
    {"PurchasePrice", "PurchasePrice", Kind::Number},
    {"SalePrice", "SalePrice", Kind::Number},
    {"MRP", "MRP", Kind::Number},
    {"ExpiryDate", "ExpiryDate", Kind::Text},
    {"ItemGroupName", "ItemGroupName", Kind::Text},
    {"SaltName", "SaltName", Kind::Text},
    {"PrimaryUnitName", "PrimaryUnitName", Kind::Text},
    {"AlternateUnitName", "AlterNateUnitName", Kind::Text},
    {"ConversionFactor", "ConversionFactor", Kind::Text},
    {"Mfg. Date", "MfgDate", Kind::Text},
    {"Barcode", "BatchCode", Kind::Text},
    {"Additional Field 1", "OT1", Kind::Text},
    {"Additional Field 2", "OT2", Kind::Text},
    {"Additional Field 3", "OT3", Kind::Text},
    {"Additional Field 4", "OT4", Kind::Text},
    {"Additional Field 5", "OT5", Kind::Text},
    {"Additional Field 6", "OT6", Kind::Text},
    {"Additional Field 7", "OT7", Kind::Text},
    {"Additional Field 8", "OT8", Kind::Text},
    {"Additional Field 9", "OT9", Kind::Text},
    {"Additional Field 10", "OT10", Kind::Text},
    {"HSN Code", "HSNCode", Kind::Value},
    {"SGST%", "SGSTPercentage", Kind::Number},
    {"CGST%", "CGSTPercentage", Kind::Number},
    {"IGST%", "IGSTPercentage", Kind::Number},
    {"Additional Tax %", "AdditionalTaxPercentage", Kind::Number},
    {"Additional Tax On ", "AdditionalTaxOn", Kind::Text},
    {"TaxSystem", "TaxSystem", Kind::Value},
    {"2nd Subitem Title", nullptr, Kind::None},
    {"3rd Subitem Title", nullptr, Kind::None},
    {"4th Subitem Title", nullptr, Kind::None},
    {"5th Subitem Title", nullptr, Kind::None},
};
}  // namespace BillWorkbookColumns

QStringList Headings()
{
    QStringList out;
    for (const auto &c : BillWorkbookColumns::kColumns)
        out << QLatin1String(c.heading);
    return out;
}

// A voucher without lines still gives a workbook, holding the heading row alone.
void Write(const Db &company, qint64 voucherId, const QString &path, bool fixedZeroPrices)
{
    using BillWorkbookColumns::Kind;
    using BillWorkbookColumns::kColumns;
    // This list must skip the same entries as the row loop below, because values are fetched by
    // position and not by name.
    QStringList select;
    for (const auto &c : kColumns)
        if (c.column)
            select << QLatin1String(c.column);
    XlsxBook book(path);
    int col = 0;
    for (const auto &c : kColumns)
        book.text(1, ++col, QLatin1String(c.heading));
    QSqlQuery q = company.query(QStringLiteral("SELECT %1 FROM Inventory WHERE VoucherID = ? ORDER BY rowid").arg(select.join(QLatin1Char(','))),
                                {voucherId});
    // Row 1 holds the headings, so the first line lands in row 2.
    int row = 1;
    while (q.next()) {
        ++row;
        // Two counters run side by side: col is the sheet column, counted from 1 for each heading,
        // while i is the query's column, counted from 0 for entries that have one.
        int i = 0;
        col = 0;
        for (const auto &c : kColumns) {
            ++col;
            if (!c.column)
                continue;
            // The index moves on before the zero-price test, so a replaced price still uses up its
            // query value. MRP in sheet column 14 therefore reads query value 13 either way.
            const QVariant v = q.value(i++);
            // Columns 11 to 13 are BasicPrice, PurchasePrice and SalePrice by their place in
            // kColumns. Inserting or moving an entry before them means changing these numbers too.
            if (fixedZeroPrices && col >= 11 && col <= 13) {
                book.text(row, col, QStringLiteral("0"));
                continue;
            }
            switch (c.kind) {
            case Kind::Text: book.text(row, col, v.isNull() ? QString() : v.toString()); break;
            case Kind::Number: book.number(row, col, v.isNull() ? 0.0 : v.toDouble()); break;
            case Kind::Value:
                if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                    break;  // an empty column leaves the cell empty
                // A code stored as the text "0402" keeps its leading zero as text, while one
                // stored as the number 8471 becomes a numeric cell.
                if (v.typeId() == QMetaType::QString)
                    book.text(row, col, v.toString());
                else
                    book.number(row, col, v.toDouble());
                break;
            case Kind::None: break;
            }
        }
    }
    // ExportAndOpen opens the file as soon as this function returns, so the book has to be closed
    // here.
    book.close();
}

QString ExportAndOpen(const Db &company, qint64 voucherId)
{
    const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
    // The folder is made before Write, which creates its file inside it.
    ProgramFolder::MakeOwnerOnlyDir(dir);
    // The time down to the millisecond goes into the name, so a later export does not write over a
    // workbook that is still open.
    const QString path = dir + QStringLiteral("/Bill Items %1.xlsx").arg(Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    Write(company, voucherId, path);
    UrlOpener::Open(path);
    return path;
}

}  // namespace BillWorkbook
