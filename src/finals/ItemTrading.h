#pragma once
// The item-wise trading account of a period: each item's opening stock,
// purchases, sales, closing stock (valued by the stock valuation engine) and
// profit with its share of the sales, plus the one-figure lists of the
// window's other pages, and the staging of the main list for printing.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace ItemTrading {

struct Request {
    QDate from, to;
    // Prefixes of the item name, company, group, tax slab name and HSN code.
    // A missing company compares as "0", the other missing texts as empty.
    QString item, company, group, taxSlab, hsn;
};

// Columns of the main list, in order.
enum Column {
    ColId, ColName, ColOpQty, ColOpStock, ColPrchQty, ColPurchaseVal, ColSaleQty, ColSaleVal, ColClQty, ColClVal,
    ColProfit, ColPrice, ColPercent, ColumnCount
};
QStringList MainHeadings();

struct MainResult {
    QList<QStringList> rows;   // item rows, then the three summary rows
    QStringList failedItems;   // items whose closing value could not be computed
    QString unvaluedMethod;    // the method, when it has no computation
    QDate from, to;            // the period the list was loaded for
};

// The main list. Items whose tax slab is of the "Services" category, or that
// have no slab, are left out. Grouped queries, none per item.
MainResult Main(const Db &db, const Request &request, const QString &method);

// "12.50 %" of a profit on a sale value; "0.00" when the sale value is 0.
QString ProfitPercent(double profit, double saleValue);

// One-figure lists ("Particulars", "Amt") of every item in name order.
using Figures = QList<QPair<QString, QString>>;
Figures OpeningValues(const Db &db);                     // the items' opening stock values
Figures PurchaseValues(const Db &db, const Request &r);  // purchase value of the period
// A column of a loaded main list (its item rows) as a one-figure list.
Figures FiguresOf(const MainResult &main, Column column);

// Stages the main list's item rows for printing (N1 = 1, 2, ...). Throws
// DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const MainResult &main, const QString &heading);

inline const QString kLayout = QStringLiteral("Item Wise Trading.rpt");

}  // namespace ItemTrading
