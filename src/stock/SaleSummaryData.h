#pragma once
// The sale summary as plain functions over the company database: the item
// lines of the heading's voucher kinds over a period summed per item (and,
// expanded, per batch of each item), filtered by two search fields and an
// agent, sorted and valued as chosen; its six totals, the agent list and the
// print staging. Searches, sorts and valuations map to columns by fixed
// tables; typed texts are bound literal prefixes, an empty text adds no
// condition. Functions throw DbError and write nothing into the company file.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

class Db;

namespace SaleSummary {

inline const QString kSaleSummary = QStringLiteral("SALE SUMMARY");
inline const QString kPurchaseSummary = QStringLiteral("PURCHASE SUMMARY");
inline const QString kAllAgents = QStringLiteral("<<Agent Wise Report>>");

// The voucher kinds a heading sums ("MY" the second books' kinds, "FULL"
// both); none for any other text.
QStringList KindsOfHeading(const QString &heading);
// F9: the next heading of its family (plain, "MY", "FULL", plain again); any
// other text stays.
QString NextHeading(const QString &heading);

const QStringList &SortEntries();
const QStringList &ValuationEntries();
const QStringList &SearchFields();

struct Search {
    QString field;  // one of SearchFields()
    QString text;   // literal; empty: no condition
};

struct Request {
    QString heading = kSaleSummary;
    QDate from, to;
    std::array<Search, 2> searches;
    QString agent = kAllAgents;  // an agent's name, matched whole without regard to case
    QString sort;                // one of SortEntries() (empty: the first)
    QString valuation;           // one of ValuationEntries() (empty: the first)
    bool expand = false;         // batch rows under each item
};

enum Column { ColKey = 0, ColName, ColQty, ColValue, ColRetQty, ColRetValue, ColNetQty, ColNetValue, ColCompany, ColGroup, ColumnCount };
const QStringList &Captions();

struct Row {
    bool batch = false;
    QString itemName;     // the item's name (a batch row's too): what the drill-down hands over
    QStringList columns;  // ColumnCount texts, as the list shows them
    double qty = 0;       // Sale Qty
    double value = 0;     // Value (0 when the cell is empty)
};

// Item rows in the chosen order (ties by name), each followed by its batch
// rows when expanded.
QList<Row> Load(const Db &db, const Request &request);

// txtV1..txtV6: quantity, value, return quantity, return value, net quantity,
// net value, over the item rows (batch rows only break an item row down).
// All "0" for an empty list.
std::array<QString, 6> Totals(const QList<Row> &rows);

// "<<Agent Wise Report>>", then the accounts of the agents' group by name.
QStringList LoadAgents(const Db &db);

// Fills Printing with one row per list row (N1 its position), the totals on
// every row, the heading "<heading> From Date : dd-MM-yyyy To : dd-MM-yyyy"
// and the company header with its TIN. Gives the rows written. Throws
// DbError / ReportError and leaves Printing as it was.
int StagePrint(const Db &catalog, const Db &company, const QList<Row> &rows, const std::array<QString, 6> &totals,
               const QString &heading, const QDate &from, const QDate &to);

}  // namespace SaleSummary
