#pragma once
// The list of all accounts behind Reports > Ledger: seven live searches
// (account name, group, city, area, mobile, GST number, state), each the
// box's text followed by "*" in the pattern language with its wildcards
// live, and an empty city, area, mobile, GSTIN or state taken as "0"; each
// account's balance as balance text; the details of one account; the
// refresh of every stored balance; and the list's workbook.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "common/modUpdateMasterBalance.h"

class Db;

namespace LedgerList {

struct Search {
    QString name, group, city, area, mobile, gstNo, state;
};

struct Row {
    qint64 id = 0;
    QString name, group, area, city;
    QString balance;      // ShownBalance as "1234.50 Dr."
    QString measurement;  // OT7
};

// The one balance the window shows of an account, in the list's "Closing
// Bal." and the panel's "Balance Amt" alike: the main books (the books the
// ledger opens on, and the lines the panel's totals sum), the opening by its
// side and every line whatever its day, from the balance service. The
// stored Amount1 is whatever the last save or refresh left (a save moves it
// by both books' lines), so it is read by neither.
const Balance::Variant &ShownBalance();

// The seven list headings, hidden ones included.
const QStringList &Headings();
// Widths of the seven columns in twips (0 hides a column).
const QList<int> &ColumnTwips();

// The matching accounts in name order, each with its ShownBalance. Throws
// DbError.
QList<Row> LoadAllAccount(const Db &db, const Search &search);
// "LIST OF ALL ACCOUNTS (n)".
QString HeaderText(int rows);

// The details panel of one account; no value when it has no row.
struct Details {
    QString accountName, groupName, gstNo, pan, city, phone, mobile, contactPerson, email;
    QString totalDebit, totalCredit;  // sums of its main-books debit and credit lines
    QString balance;                  // ShownBalance, as balance text
    QString accountNo, bankDetail;    // OT2, OT1
    QString auditUpto;                // TDSCategoryName
};
std::optional<Details> DetailsOf(const Db &db, qint64 accountId);

// Rewrites Account.Amount1 of every account as its main-books balance at
// the end of the day (OpBal by DC and the main-books lines dated up to it),
// in one transaction. Throws DbError when it cannot: nothing is then changed.
void RefreshBalances(const Db &db, const QDate &day);

// The workbook of the list: company name (A1:I1) and header (A2:I2) merged
// and centred, the five visible headings in row 3, one row per account from
// row 4, every cell the list's text. Throws std::runtime_error.
void WriteWorkbook(const QString &path, const QString &companyName, const QString &header, const QList<Row> &rows);

// Type-ahead in the list: a letter is appended to the account-name box;
// Backspace empties it; anything else leaves it. Gives the new text.
QString TypeAhead(const QString &box, QChar typed, bool backspace);

}  // namespace LedgerList
