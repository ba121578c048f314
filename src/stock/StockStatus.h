#pragma once
// The stock status: every item with its stock as on a date (its opening
// quantity plus the signed movements of the main books up to and including
// the date), the total of the shown stocks and the staging for printing.
// One grouped query; nothing here writes the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace StockStatus {

// The entries of both search lists.
QStringList SearchEntries();

struct Request {
    QDate asOn;
    // Two prefix searches, each on "ItemName" or "ItemGroupName"; an empty
    // text adds no condition.
    QString searchBy = QStringLiteral("ItemName"), text;
    QString searchBy1 = QStringLiteral("ItemGroupName"), text1;
};

enum Column { ColId, ColName, ColGroup, ColSlab, ColHsn, ColStock, ColUnit, ColumnCount };
QStringList Headings();

struct Result {
    QList<QStringList> rows;  // the list's columns as shown, in item name order
    QDate asOn;               // the date the list was loaded for
};
// Throws DbError.
Result Load(const Db &db, const Request &request);

// The total of the shown stocks in the plain number form ("0" for none).
QString Total(const QList<QStringList> &rows);

// Stages the rows: t1 name, t2 group, t3 slab, t4 HSN code, T5 unit, N1 the
// position, N2 the stock, under "STOCK STATUS AS ON" and the date. One
// transaction. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &asOn);

inline const QString kLayout = QStringLiteral("StockStatus.rpt");

}  // namespace StockStatus
