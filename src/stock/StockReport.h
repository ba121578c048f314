#pragma once
// The stock report of a period: every stock item (Items.SrNo "N") that the
// search finds, with its opening quantity and value, the quantities and
// values bought and sold in the period, and its closing quantity and value,
// narrowed by the sign of the closing quantity and by sales in the period.
// Quantities come from one grouped query over the item lines; values from
// the valuation engine at both dates, summed over the item's batches. Also
// the column totals, the staging for printing and the workbook. Nothing
// here writes the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace StockReport {

// The "Search by" entries, in the window's order.
QStringList SearchEntries();

struct Request {
    QDate from, to;
    QString searchBy = QStringLiteral("ItemName");  // one of SearchEntries()
    QString text;                                   // the prefix searched (empty: no condition)
    bool negative = true, available = true, zeroBalance = true;
    bool soldOnly = false;  // only items sold in the period
};

enum Column {
    ColId, ColName, ColOpQty, ColOpVal, ColInQty, ColPrchVal, ColOutQty, ColSaleVal, ColClQty, ColClVal, ColGroup,
    ColumnCount
};
QStringList Headings();

struct Result {
    QList<QStringList> rows;  // the list's eleven columns as shown, in item name order
    QDate from, to;           // the period the list was loaded for
};

// Runs the report. Throws DbError, ValuationMethodError (a method without
// a computation), NumberError; nothing is returned then.
Result Load(const Db &db, const Request &request, const QString &method);

// The eight total boxes from the list's columns 3 to 10: "0" each for an
// empty list, else "0.00" (an empty cell counts 0).
QStringList Totals(const QList<QStringList> &rows);

// Stages the list (as shown) with its totals for the period it was loaded
// for. One transaction. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QStringList &totals,
           const QDate &from, const QDate &to);

// The workbook: company name and title merged over A to I, the headings of
// the nine visible columns in white bold 12 on RGB(48, 141, 177), then one
// row per list row; every written cell bordered. Throws std::runtime_error.
void WriteWorkbook(const QString &path, const QString &companyName, const QString &header,
                   const QList<QStringList> &rows, const QDate &from, const QDate &to);
// The workbook title: the header, " FROM ", the from-date, " To ", the to-date.
QString WorkbookTitle(const QString &header, const QDate &from, const QDate &to);
// Fill colour of the heading row, as an Excel colour value.
inline constexpr unsigned int kHeadingFill = 0xB18D30u;

inline const QString kLayout = QStringLiteral("StockReport.rpt");

}  // namespace StockReport
