#pragma once
// Stock required as per orders: every item with its stock in hand, the
// quantities on purchase orders and on sale orders, and what is still to
// be ordered (sale orders less purchase orders less stock in hand, left
// empty below 0), all counted up to an as-on date. One grouped query;
// nothing here writes the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace StockRequired {

// The entries of the two search lists, in the window's order.
QStringList SearchEntries();
QStringList SearchEntries1();

struct Request {
    QDate asOn;
    // Two prefix searches on item (or batch) columns; an empty text adds no
    // condition.
    QString searchBy = QStringLiteral("ItemName"), text;
    QString searchBy1 = QStringLiteral("Barcode"), text1;
};

enum Column { ColId, ColName, ColShortName, ColGroup, ColCompany, ColStock, ColPurchaseOrder, ColSaleOrder, ColToOrder, ColumnCount };
QStringList Headings();

// Qty To Order from the three shown quantities: "0.00" text, or empty when
// below 0.
QString QtyToOrder(double stockInHand, double purchaseOrder, double saleOrder);

struct Result {
    QList<QStringList> rows;
    QDate asOn;  // the date the list was loaded for
};
// Throws DbError.
Result Load(const Db &db, const Request &request);

// Stages the rows under "STOCK REQUIRED AS PER ORDERS" and the date, the
// company header ending in its GSTIN. One transaction. Throws DbError /
// ReportError.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &asOn);

inline const QString kLayout = QStringLiteral("Stock Required.rpt");

}  // namespace StockRequired
