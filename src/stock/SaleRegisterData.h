#pragma once
// The order and purchase register as plain functions over the company
// database: the item lines of one voucher kind over a period, narrowed by
// three search boxes and a choice of items, read with one query that joins
// each line to its voucher, and laid out as the register shows them (the
// voucher's date, bill number, party, bill amount and id on its first line
// only). Also its totals, the item choice, and the print staging of what
// the register shows. Functions throw DbError; they write nothing into the
// company file.
//
// Search boxes: each entry names one column by a fixed table; the typed
// text is matched literally as the start of that column, ignoring case. An
// empty text adds no condition, so lines whose party has no mobile or whose
// voucher has no narration are listed.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

class Db;

namespace SaleRegister {

inline const QString kOrderRegister = QStringLiteral("ORDER REGISTER");
inline const QString kPurchaseRegister = QStringLiteral("PURCHASE REGISTER");

// SQL that reads a number column as the text it shows ("12", "12.5"; NULL
// for none), so that a typed "12" finds it by its start and a workbook cell
// shows it without a trailing ".0".
QString NumberAsText(const QString &column);

// The voucher kind a header lists: "Purchase" for "PURCHASE REGISTER",
// otherwise "Order" (a window opened without a mode is the order register).
QString KindOfHeader(const QString &header);

// The entries of the first two search boxes and of the third, in the order
// the lists offer them.
const QStringList &SearchEntries();
const QStringList &NarrowEntries();

struct Search {
    QString entry;  // one of the box's entries
    QString text;   // literal; empty: no condition
};

// What a load asks for.
struct Request {
    QString header = kOrderRegister;
    QDate from, to;
    std::array<Search, 3> searches;  // boxes 1, 2 (SearchEntries) and 3 (NarrowEntries)
    QList<qint64> itemIds;           // empty: every item
};

// Columns of a list line.
enum Column {
    ColId = 0, ColDate, ColBillNo, ColName, ColEntry, ColItem, ColQty, ColPrice, ColBasic, ColDiscPct, ColDiscAmt,
    ColTaxPct, ColTaxAmt, ColNet, ColBillAmt, ColTaxable, ColVoucherId, ColumnCount
};
const QStringList &Captions();

struct Line {
    qint64 voucherId = 0;
    bool first = false;  // the first line of its voucher
    QStringList columns; // ColumnCount texts, as the list shows them
    // The figures the totals add, as stored (missing: 0).
    double qty = 0, basic = 0, discount = 0, taxable = 0, tax = 0, net = 0;
};

// The lines of the request's kind dated from..to (both included) meeting
// every search and the item choice, by date, number, voucher and line.
QList<Line> Load(const Db &db, const Request &request);

// The totals strip txtV1..txtV10: vouchers listed, lines, then the sums of
// quantity, basic amount, discount, taxable amount, tax and net amount as
// "0.00", and "0" twice.
std::array<QString, 10> Totals(const QList<Line> &lines);

struct ItemChoice {
    qint64 id = 0;
    QString name;
};
// The items that occur on a line of any kind in the period, by name.
QList<ItemChoice> LoadItems(const Db &db, const QDate &from, const QDate &to);

// Fills Printing with one row per line (N1 its position): the line's cells,
// its party's details on every line and its voucher's tax totals on the
// first line of each voucher, the heading "<header>From : dd-MM-yyyy To :
// dd-MM-yyyy" and the company header with its GSTIN. Gives the rows written.
// Throws DbError / ReportError and leaves Printing as it was.
int StagePrint(const Db &catalog, const Db &company, const QList<Line> &lines, const QString &header, const QDate &from,
               const QDate &to);

}  // namespace SaleRegister
