#pragma once
// The daily stock report: for every item the search finds, the stock before
// the period, what came in and went out within it and the stock at its end.
// In and out are the signed movements of the period's lines of every kind,
// as the opening counts them, so one period's closing is the next one's
// opening. One grouped query; nothing here writes the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace DailyStock {

// "ItemName" and "ItemCompanyName": the Items column searched.
QStringList SearchEntries();

struct Request {
    QDate from, to;
    QString searchBy = QStringLiteral("ItemName");
    // The beginning of the searched column, its pattern characters (*, ?,
    // #, [..]) live; an empty text adds no condition.
    QString text;
};

enum Column { ColId, ColName, ColGroup, ColOpening, ColPurchases, ColSales, ColClosing, ColumnCount };
QStringList Headings();

struct Result {
    QList<QStringList> rows;
    QDate from, to;  // the period the list was loaded for
};
// Throws DbError.
Result Load(const Db &db, const Request &request);

// Stages the rows (t1 name, t2 group, t3 opening, t4 purchases, T5 sales,
// T6 the closing as a plain number) with the period in T17. One
// transaction. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &from, const QDate &to);

inline const QString kLayout = QStringLiteral("DailyStockReport.rpt");

}  // namespace DailyStock
