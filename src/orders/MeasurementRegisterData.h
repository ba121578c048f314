#pragma once
// The measurement register as plain functions over the company database:
// the measurement rows of the orders of a period, narrowed by three search
// fields, read with one joined query (the order's number and the customer's
// mobile come with each row) and grouped for display: the date, number, name
// and mobile of an order stand on the first line of its group only. Also the
// print staging of what the register shows.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

class Db;

namespace MeasurementRegister {

// The modes of each search field, in the order the lists offer them.
const QStringList &SearchModes();

struct Search {
    QString mode;  // one of SearchModes()
    QString text;  // its wildcards (*, ?, #, [..]) keep their meaning; empty: no condition
};

struct Line {
    qint64 voucherId = 0;
    // ID, Date, Ordr No., Name, Mobile, Item, Parameter's, Value, Style.
    QStringList columns;
};

// The measurement rows of orders dated from..to (both included) meeting
// every search, by date, order number and entry sequence (ON2). Every
// "Mobile" search reads the account's mobile. Throws DbError.
QList<Line> Load(const Db &db, const QDate &from, const QDate &to, const std::array<Search, 3> &searches);

// Fills Printing with one row per line (N1 its position): the eight shown
// texts, the party's address data and the order's tax totals, the heading
// "<header>From : dd-MM-yyyy To : dd-MM-yyyy" of the load and the company
// header with its GSTIN. Gives the rows written.
int StagePrint(const Db &catalog, const Db &company, const QList<Line> &lines, const QString &header,
               const QDate &from, const QDate &to);

}  // namespace MeasurementRegister
