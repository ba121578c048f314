#pragma once
// "CAPITAL LEDGER": the ledgers of the accounts of the capital group over a
// period, each closed by a profit-share row carrying the partner's share of
// the net result the balance sheet handed over (debit positive: a positive
// result is a loss). The share is |N| x R / 100 with R the partner's
// percentage: credited for a profit, debited for a loss. Nothing is written
// to the books.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace CapitalLedgerData {

enum Column { Date, Type, VoucherId, Particulars, Debit, Credit, Balance, Name, Id, ColumnCount };
using ListRow = QStringList;

struct LoadResult {
    QList<ListRow> rows;
    QString totalDr = QStringLiteral("0"), totalCr = QStringLiteral("0");
    // The last balance text written; none when the list has no account.
    std::optional<QString> balance;
};

// The share of a net result (debit positive) for a percentage, unrounded.
double Share(double netResult, double percent);

// Lv1Load: the list for the period and the net result text. Throws DbError.
LoadResult LoadList(const Db &db, const QDate &from, const QDate &to, const QString &netResultText);

// TotAmt: the sums of the Debit and Credit columns as plain numbers.
QPair<QString, QString> Totals(const QList<ListRow> &rows);

// Empties Printing and stages every row that has an account id, N1 running
// on across the accounts. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db &company, const QList<ListRow> &rows, const QDate &from, const QDate &to);

}  // namespace CapitalLedgerData
