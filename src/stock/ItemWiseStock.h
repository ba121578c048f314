#pragma once
// One item's stock ledger for a period: the opening quantity (the master's
// opening plus every signed movement before the period), each stock line of
// the period with its quantity in or out by its voucher kind and the running
// balance, the totals, the closing balance and the stock's value at the end
// of the period by the company's valuation method. Also the item picker's
// queries (a prefix of the name, optionally of the alias) and the staging of
// the ledger for printing. Nothing here writes the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace ItemWiseStock {

// ---- the item picker ----

struct PickedItem {
    qint64 itemId = 0;
    QString name, alias;  // alias: the item's short name, empty when it has none
};
// At most kPickerLimit items in name order whose name begins with the typed
// text (case ignored, typed wildcards taken literally); with matchAlias also
// those whose alias begins with it, an item without an alias counting as "0".
inline constexpr int kPickerLimit = 200;
QList<PickedItem> PickerItems(const Db &db, const QString &typed, bool matchAlias);
// The first item in name order whose name begins with the typed text.
std::optional<PickedItem> FirstItemStartingWith(const Db &db, const QString &typed);
// The item whose name equals the text, case ignored.
std::optional<PickedItem> ItemNamed(const Db &db, const QString &name);
// The alias switch: Options.YN7 set (an empty value counts as no).
bool AliasSwitch(const Db &db);

// ---- the ledger ----

// Kinds that bring stock in; every other listed kind takes it out.
bool IsInKind(const QString &transactionType);

enum Column { ColDate, ColType, ColVoucherId, ColBillNo, ColName, ColPrice, ColQtyIn, ColQtyOut, ColBalance, ColumnCount };
QStringList Headings();

struct Line {
    QStringList cells;  // the list's nine columns as shown
    qint64 voucherId = 0;
};

struct Ledger {
    // "0.00" text; empty when the item has no row (the window then keeps
    // what its box shows).
    QString opening;
    QList<Line> lines;
    QString totalIn = QStringLiteral("0"), totalOut = QStringLiteral("0");  // "0" for no line, else "0.00"
    QString balance;  // after the last line (the opening without lines)
    QString value;    // the stock's value at the end of the to-date, "0.00"
    qint64 itemId = 0;
    QDate from, to;   // the period the ledger was built for
};

// Builds the ledger of an item. What was built before a failure stays in
// *out; the failure is thrown (DbError, ValuationMethodError when the
// method has no computation, NumberError).
void Load(const Db &db, qint64 itemId, const QDate &from, const QDate &to, const QString &method, Ledger *out);
Ledger Load(const Db &db, qint64 itemId, const QDate &from, const QDate &to, const QString &method);

// What the print takes from the window as it stands.
struct PrintBoxes {
    QString itemName, opStock, totalIn, totalOut, balance;
    QDate from, to;  // the period the ledger was built for
};
// Stages the list's rows (as shown, hidden voucher id included) with the
// boxes. One transaction: a failure leaves Printing as it was. Throws
// DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<QStringList> &rows, const PrintBoxes &boxes);

inline const QString kLayout = QStringLiteral("ItemWiseStock.rpt");

}  // namespace ItemWiseStock
