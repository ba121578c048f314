#pragma once
// "GROUP LEDGER": the ledgers of the accounts of one group, city, area or
// agent over a period, one block per account (title, opening, lines with the
// running balance, totals), and their print. The choice is one of the values
// the choice list offers, so it is matched as a whole value, ignoring case:
// no character of it acts as a wildcard.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace GroupLedgerData {

enum class Grouping { Group, City, Area, Agent };

// The values offered for a grouping, ascending: every group name, or the
// distinct non-empty cities, areas or agents of the accounts. Throws DbError.
QStringList Choices(const Db &db, Grouping grouping);

// Columns of a list row: seven shown, then the hidden account id, ledger
// heading and print mark ("Y" on opening and line rows).
enum Column { Date, Type, Name, Remarks, Debit, Credit, Balance, AccountId, Heading, PrintMark, ColumnCount };
using ListRow = QStringList;

// The list for the choice and the period. Throws DbError.
QList<ListRow> Load(const Db &db, Grouping grouping, const QString &choice, const QDate &from, const QDate &to);

// Empties Printing and stages the rows marked "Y". Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<ListRow> &rows, const QString &choice, const QDate &from,
           const QDate &to);

}  // namespace GroupLedgerData
