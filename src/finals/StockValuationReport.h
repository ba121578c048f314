#pragma once
// The stock valuation list: every batch valued as on a date by the company's
// valuation method, narrowed by item, group and company prefixes and by the
// sign of its alternate quantity, totalled and staged for printing.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace StockValuationReport {

struct Request {
    QDate asOn;
    QString item, group, company;  // prefixes; a missing stored name counts as empty text
    bool zeroBalance = true;       // keep batches whose alternate quantity is 0
    bool available = true;         // keep batches whose alternate quantity is above 0
    bool negative = true;          // keep batches whose alternate quantity is below 0
};

struct Row {
    qint64 batchId = 0, itemId = 0;
    QString itemName, batchNo, primaryUnit, alternateUnit;
    double stock = 0, altStock = 0;  // primary and alternate quantities
    QString price;                   // value / alternate quantity, "0.00"; empty for a zero quantity
    QString value;                   // the engine's text, unchanged (empty: method not computed)
    // The list's ten columns, as the window shows them.
    QStringList columns() const;
};

struct Result {
    QList<Row> rows;
    QDate asOn;              // the date the list was loaded for
    QString unvaluedMethod;  // set when the method has no computation (values empty)
};

// Lists the batches in item name, batch number order. Rows are appended to
// out as they are valued: a failure (DbError) leaves those already listed.
void Load(const Db &db, const Request &request, const QString &method, Result *out);
Result Load(const Db &db, const Request &request, const QString &method);

// The Value column's total: "0" for no row, else "0.00".
QString Total(const QList<Row> &rows);

// The list's headings, in column order.
QStringList Headings();
// The workbook's rows: a title with the date the list was loaded for, then
// the list's rows as the window shows them (hidden columns too).
QList<QStringList> WorkbookRows(const Result &result);

// Fills the catalogue's Printing table with the list (one row per batch,
// headed with the date the list was loaded for). Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const Result &result, const QString &total);

inline const QString kLayout = QStringLiteral("StockValuation.rpt");

}  // namespace StockValuationReport

namespace StockValuationReport {
// A date typed into the as-on box ("." as "-"): only its day and month count;
// the year is the financial year's start year when that day lies within the
// bounds, else its end year. Invalid when the text is no date.
QDate TypedAsOnDate(const QString &typed, const QDate &minDate, const QDate &maxDate, int fyStartYear, int fyEndYear);
}  // namespace StockValuationReport
