#pragma once
// The ledgers of many accounts at once. The readers at the top serve the
// continuous, all, group and capital ledgers alike: the openings of every
// account at a day come from the balance service in one grouped query (the
// master's OpBal on its DC side plus the lines of both books before the
// day), the lines of a period come in one pass ordered by account, date and
// voucher, and the item lines of the period's vouchers are read once. No
// query runs per account or per line.
//
// Below them, the continuous ledger: its two staging builders (one for
// ticked accounts, one for ticked groups), the zero-balance tick and the
// staging of the rows into Printing.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class Db;

namespace ContinueLedgerData {

// ---- Shared readers ----

struct Posting {
    qint64 accountId = 0;
    QDate date;
    QString dateText;  // "dd-MM-yyyy"
    qint64 voucherId = 0;
    QString tranType, accountName, otherSide, narration;  // TranType, AccountName, OT5, OM6
    bool debit = false;                                   // DC is exactly "D"
    double amount = 0;                                    // Amount, 0 when empty
    double unit = 0, weight = 0;
    qint64 rowId = 0;  // the line's key, the last tie-break of the order
};

// Every account's balance (debit positive) at the start of the day: OpBal on
// its DC side plus the lines of both books dated before it. Accounts without
// a row in the result have none. Throws DbError.
QHash<qint64, double> OpeningsAt(const Db &db, const QDate &from);

// The lines of the accounts dated from..to (both days), in AccountID, date,
// voucher order; with ids empty, the lines of every account. Throws DbError.
QList<Posting> PeriodPostings(const Db &db, const QList<qint64> &accountIds, const QDate &from, const QDate &to);

// Where each account's lines stand in a list sorted by account.
struct Span {
    qsizetype first = 0, count = 0;
};
QHash<qint64, Span> AccountSpans(const QList<Posting> &sorted);

// The item detail text of every voucher with lines dated from..to that has
// item lines: one line per Inventory row, "Item  Qty (AltQty) Per @ Price =
// Subtotal" and a lone carriage return, the lines reversed against the
// table's key order. Throws DbError.
QHash<qint64, QString> ItemDetails(const Db &db, const QDate &from, const QDate &to);
// One item detail line, carriage return included.
QString ItemDetailLine(const QString &item, double qty, double altQty, const QString &per, double price, double subtotal);

// ---- The continuous ledger ----

// One Printing row of the continuous ledger; unset numbers stay empty.
struct Row {
    QString t1, t2, t3, t4;
    std::optional<double> n2, n3;
    QString t7;
    std::optional<double> n7, n8;
    QString m1;
    QString t16, t20;
    qint64 n1 = 0;
    qint64 n4 = 0;
};

struct Period {
    QDate from, to;
    bool itemDetail = false;
};

// "From 01-04-2024To 31-03-2025": no blank before "To ".
QString PeriodLine(const QDate &from, const QDate &to);

// The rows of the ticked accounts in list order, each opening at the from
// date with the lines before it brought forward. N1 counts 1 for the opening
// and on for the lines; T16/T20 of a line carry the name stored in the line.
// An id that names no account writes nothing. Throws DbError.
QList<Row> AccountRows(const Db &db, const QList<qint64> &accountIds, const Period &period);
// The rows of the ticked groups in list order, each group's direct accounts
// by name; N1 is 0 and T16/T20 carry the master's name. Throws DbError.
QList<Row> GroupRows(const Db &db, const QList<qint64> &groupIds, const Period &period);

// Empties Printing and writes the rows with the company header (c1..c7 with
// TINNo) and the period line. Throws DbError / ReportError.
void StageRows(const Db &catalog, const Db &company, const QList<Row> &rows, const QDate &from, const QDate &to);

// The kind of rows the list holds, as the last Go filled it.
enum class ListKind { None, Accounts, Groups };

// The zero-balance tick: stores every account's MainBooks balance at the end
// of the day in Account.Amount1 in one transaction (all or nothing), then
// gives for each listed id whether its row is ticked: an account by its own
// balance, a group when one of its direct accounts has a non-zero balance;
// no value for an id that names nothing (the row keeps its tick). Throws
// DbError, with no balance changed.
QList<std::optional<bool>> ZeroBalanceTicks(const Db &db, ListKind kind, const QList<qint64> &ids, const QDate &day);

// The layout of the print: each account on a new page or one after another.
QString LayoutName(bool newPagePerAccount);

}  // namespace ContinueLedgerData
