#pragma once
// The item list's workbook: a header row of 60 columns and one row per item
// batch (by item name), with the batch's item data, and the batch's opening
// stock, its closing stock today, or no stock. Written to the program
// folder's Temp folder and opened in the user's spreadsheet program, unsaved
// by the program otherwise: nothing reads it back. Any number of batches.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace ItemWorkbook {

enum class StockMode { Opening, Closing, NoStock, None };

// The 60 headers, in column order.
const QStringList &Headers();
// Whether column n (0-based) has a red, white, bold, bordered header.
bool HeaderHighlighted(int column);

// Writes the workbook to path. In the closing mode "Op. Packs" is the
// closing quantity in packs ((factor x OpStockQty + net movement) / factor,
// two decimals; nothing for factor 0) and "Op. Stock Value" the batch's value
// at the date by the method (the stock valuation engine, closing position).
// Throws DbError or std::runtime_error.
void WriteWorkbook(const Db &db, const QString &path, StockMode mode, const QDate &date, const QString &method);

// The export of the open company: a new workbook in Temp, opened for the
// user; gives its path. Throws as WriteWorkbook.
QString ExportItems(StockMode mode);

}  // namespace ItemWorkbook
