#pragma once
// "ALL LEDGER": the ledgers of every account with lines in the period or a
// balance brought forward into it (the cash account only with lines in the
// period), or of the accounts whose name matches the box's pattern, as one
// list of eleven columns: separators, a title, the opening, the lines with
// their running balance and the totals of each account. The print stages the
// opening and line rows (those with the account id in column 10).

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace AllLedgerData {

// The first item of the account box: every account.
QString AllAccountsItem();

// A list row: the item's own text and its ten sub-items.
using ListRow = QStringList;
constexpr int kColumns = 11;

// The short label of a voucher kind in this list (exact comparison).
QString TypeLabel(const QString &tranType);

// The list for the box's text (AllAccountsItem() or a name pattern whose
// wildcards are live) and the period. Throws DbError.
QList<ListRow> Load(const Db &db, const QString &boxText, const QDate &from, const QDate &to);

// Empties Printing and stages the list's opening and line rows, headed by
// the period of the pickers. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<ListRow> &rows, const QDate &from, const QDate &to);

}  // namespace AllLedgerData
