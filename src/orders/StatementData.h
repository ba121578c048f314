#pragma once
// The customer statement as plain functions over the company database: the
// debtor and creditor accounts it can be drawn for, the vouchers and credits
// of one account in a period (found by the account's id, so a name holding a
// pattern character never pulls in another account), its opening and closing
// balances as named variants of the balance service, the nine total boxes,
// and the print staging that pairs the two lists row by row.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

class Db;

namespace Statement {

struct AccountChoice {
    qint64 id = 0;
    QString name;
};
// Accounts of the debtor and creditor groups (16, 17) and of their direct
// sub-groups, by name.
QList<AccountChoice> StatementAccounts(const Db &db);

// One list row: the voucher id (hidden column 0) and the shown columns.
struct Row {
    qint64 voucherId = 0;
    QStringList columns;  // column 0 is the id as text
};

struct Loaded {
    double opening = 0;       // signed, debit positive
    QList<Row> vouchers;      // Date, Vch, No of Items, Amount, Discount, Net Amt, Advance, Bal. Amt
    QList<Row> credits;       // Date, Narration, Amount
    double closing = 0;       // the ledger balance at the end of the period
};

// The statement of one account from..to (both days included): every voucher
// naming the account and every credit line of its ledger, by date and then
// voucher id; the opening is OpBal by its side plus the lines of both books
// dated before the from day; the closing is the signed opening plus the
// lines of both books up to the to day. Throws DbError.
Loaded LoadStatement(const Db &db, qint64 accountId, const QDate &from, const QDate &to);

// "1234.50 Dr." above 0, else the negation with " Cr." ("0.00 Cr.").
QString OpeningText(double opening);

// The nine boxes txtV1..txtV9 (index 0 = txtV1): the plain sums of the
// voucher columns 3..8 and of the credit amounts, the closing as a plain
// signed number, and the opening text.
std::array<QString, 9> Totals(const QList<Row> &vouchers, const QList<Row> &credits, double closing,
                              const QString &openingText);

// Fills Printing: staging row k pairs credit row k with voucher row k (as
// many rows as the longer list; N1 = k), the heading and period of the load,
// the company header and the nine totals on every row. Gives the rows written.
int StagePrint(const Db &catalog, const Db &company, const QString &accountName, const QDate &from, const QDate &to,
               const QList<Row> &vouchers, const QList<Row> &credits, const std::array<QString, 9> &totals);

}  // namespace Statement
