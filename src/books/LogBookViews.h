#pragma once
// The log book's views of one account, as plain functions over a company
// database: each takes the account (resolved once, by exact name ignoring
// case) and the period, and gives the rows and box texts the window shows.
// Rows are read by AccountID, so a name holding LIKE wildcards or sharing a
// prefix with another account never pulls in the other's rows. Failures come
// back as DbError; the window shows them in its message box.
//
// The ledger and the statement can start in the previous financial year: the
// caller passes that year's company file (opened read-only by
// OpenPreviousYearBooks) and the running balance carries on from its rows into
// this year's. The balance of both passes travels in the returned view, never
// in a member shared between loads.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <utility>

class Db;

namespace LogBook {

// The account a view shows.
struct AccountRef {
    qint64 id = 0;
    QString name;        // as stored
    double opBal = 0;    // unsigned, Null as 0
    QString dc;          // side of the opening
    QString auditUpTo;   // TDSCategoryName, empty when none
    // Positive when the side is exactly "D", as the balance service reads it.
    double signedOpening() const { return dc == QLatin1String("D") ? opBal : -opBal; }
};

struct Period {
    QDate from;
    QDate to;
};

// The account whose name equals the text, ignoring case; none when no account
// bears it. Throws DbError when the database can't be read.
std::optional<AccountRef> ResolveAccount(const Db &db, const QString &name);
// The same, throwing DbError ("No account named ...") when there is none.
AccountRef RequireAccount(const Db &db, const QString &name);

// "Audit UpTo : <date text>", or empty for an account without an audit note.
QString AuditNote(const AccountRef &account);

// Balance texts: the absolute value and " Dr." above zero, " Cr." otherwise.
QString BalanceText(double balance);               // "0.00" form
QString OpeningBalanceText(double balance);        // "##0.00#" form
// "##0.00#": two decimals, a third one only when the value has it.
QString FormatTwoOrThree(double value);

// A stored day: ISO text read without the general date parser (lists of
// tens of thousands of rows read one per row), else the older text forms.
QDate StoredDay(const QString &stored);

// The account's signed opening (OpBal by DC) plus its postings (Amount by
// DC, both books) dated before the day.
double OpeningAt(const Db &db, const AccountRef &account, const QDate &day);

// Opens the previous year's company file "Razidudiru12.mdb" in the folder,
// read-only, into target. Refuses (DbError with a clear text) a missing file,
// a file without the company tables, and a file whose financial year does not
// end before currentYearStart. Gives that year's first day.
QDate OpenPreviousYearBooks(Db &target, const QString &folder, const QDate &currentYearStart);

// A load that starts in the previous year's books: the account as those
// books know it (by name: ids differ between the two files) and the opening
// at the day, that year's balance plus this year's postings before the day.
// Throws DbError when the account is not in the previous year's books.
std::pair<AccountRef, double> PreviousYearStart(const Db &db, const Db &prevYear, const AccountRef &account,
                                                const QDate &from);

// ---- Ledger ----

struct LedgerRow {
    QString date;        // dd-MM-yyyy
    QString type;        // short label; the full kind on previous-year rows
    qint64 voucherId = 0;  // 0 on previous-year rows: they open nothing
    QString name;        // OT5
    QString remarks;     // OM6
    QString debit;
    QString credit;
    QString balance;
    QString receipts;    // OM7
    bool previousYear = false;
};

struct LedgerView {
    QList<LedgerRow> rows;
    QString opening;     // txtOpBal
    QString totalDr;     // "0.00"
    QString totalCr;
    QString closing;     // txtBalance
    double closingBalance = 0;
};

// The ledger from the period's first day. With prevYear given, the opening
// and the rows begin in the previous year's books (Stock Issue rows of that
// year are left out of the list but count in the opening), and this year's
// rows follow on the same balance. When the from-date lies in this year, the
// opening is the previous year's closing plus this year's earlier postings.
LedgerView LoadLedger(const Db &db, const QString &accountName, const Period &period, const Db *prevYear = nullptr);

// ---- Statement ----

struct StatementRow {
    qint64 voucherId = 0;  // 0 on the opening line and previous-year lines
    QString date;
    QString type;
    QString name;
    QString items;         // item names, each ended by "\r"
    QString quantities;    // one detail text per item, each ended by "\r"
    QString cashBill;
    QString debit;
    QString credit;
    QString balance;
    QString narration;     // tax line and charge lines
    bool previousYear = false;
};

struct StatementView {
    QList<StatementRow> rows;
    QString totalCash;
    QString totalDr;
    QString totalCr;
    QString closing;
    double closingBalance = 0;
};

StatementView LoadStatement(const Db &db, const QString &accountName, const Period &period, const Db *prevYear = nullptr);

// ---- T-ledger ----

struct TLedgerRow {
    QString drDate, drType, drParticulars, drAmount;
    QString crDate, crType, crParticulars, crAmount;
};

struct TLedgerView {
    QList<TLedgerRow> rows;
    QString opening;   // "##0.00#" with side
    QString totalDr;   // "0" when the list is empty
    QString totalCr;
    QString closing;
    double closingBalance = 0;
};

TLedgerView LoadTLedger(const Db &db, const QString &accountName, const Period &period);

// ---- Handy ledger ----

struct HandyRow {
    QString date;
    QString type;      // the full kind
    QString debit;
    QString credit;
    QString balance;
};

struct HandyView {
    QList<HandyRow> rows;
    QString opening;   // "##0.00#" with side
    QString totalDr;   // "0" when the list is empty
    QString totalCr;
    QString closing;
    double closingBalance = 0;
};

HandyView LoadHandyLedger(const Db &db, const QString &accountName, const Period &period);

// ---- Daily balance ----

struct DailyRow {
    QString date;
    QString balance;
    double value = 0;
};

// One line per date with postings (both books), the balance at the end of
// the day from the signed opening OpBal1 and Amount1, as one running sum.
QList<DailyRow> LoadDailyBalance(const Db &db, const AccountRef &account, const Period &period);

// The monthly summary is MonthlySummary::MonthLoad (books/MonthlySummary.h).

// ---- Nutshell ----

struct NutshellPair {
    QString text;
    QString value;
    QString amount;  // third column of the item lists
};

struct NutshellView {
    QStringList contact;          // lv14, nineteen items
    QList<NutshellPair> sales;    // lv8
    QList<NutshellPair> saleItems;  // lv9
    QList<NutshellPair> saleTax;  // lv10
    QList<NutshellPair> purchases;  // lv11
    QList<NutshellPair> purchaseItems;  // lv12
    QList<NutshellPair> purchaseTax;  // lv13
};

NutshellView LoadNutshell(const Db &db, const QString &accountName, const Period &period);

}  // namespace LogBook
