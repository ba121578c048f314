#pragma once
// The stock day book: every item line of a period in date and voucher
// number order, of one voucher kind or of all kinds but production,
// consumption and the clearing kinds, narrowed by prefixes of the party,
// the item and the batch or maker. The staging for printing. Nothing here
// writes the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace StockDayBook {

// The kind chooser's entries; the first means every kind.
QStringList KindEntries();
inline const QString kAllKinds = QStringLiteral("---Show All Entries----");
// The entries of the batch/maker search list.
QStringList SearchEntries();

struct Request {
    QDate from, to;
    QString kind = kAllKinds;
    // Prefixes; an empty text adds no condition.
    QString party, item;
    QString searchBy = QStringLiteral("BatchNo"), text;  // "BatchNo" or "ItemCompanyName"
};

enum Column { ColVoucherId, ColType, ColDate, ColParty, ColItem, ColPack, ColNug, ColQty, ColFree, ColPrice, ColAmount, ColumnCount };
QStringList Headings();

// One item line as read; its cells are written when asked for, so that a
// year of lines loads without formatting every cell.
struct Line {
    qint64 voucherId = 0;
    QString kind, date, party, item;  // date as "dd-MM-yyyy"
    double nug = 0, qty = 0, free = 0, price = 0, amount = 0;
    QString cell(int column) const;
    QStringList cells() const;
};

struct Result {
    QList<Line> lines;
    QDate from, to;  // the period the list was loaded for
    // The list's columns as shown.
    QList<QStringList> rows() const;
};
// Throws DbError.
Result Load(const Db &db, const Request &request);

// Stages the rows (t1..t10 the shown cells) under the heading and the
// period. One transaction. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QString &heading,
           const QDate &from, const QDate &to);

inline const QString kLayout = QStringLiteral("StockDayBook.rpt");

}  // namespace StockDayBook
