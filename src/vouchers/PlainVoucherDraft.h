#pragma once
// The plain double-entry voucher (payment, receipt, journal, contra, and the
// plain debit and credit notes) as one struct, and the rules of its screen:
// the six kinds and their headings, the accounts each side offers, the
// balance label, the standard narrations, adding and taking back lines with
// the same-account rule, the totals and the side they propose, the number
// proposal, saving, deleting and reading a stored voucher back. An amount is
// read once, as a typed line is added (or a stored one read back), and from
// then on the lines and the totals carry it in whole paise: the balance test,
// the totals and the posting take those figures, and the screen writes its
// cells and total boxes from them.
//
// Messages of the checks (freeze, year, balance, empty voucher) are shown
// through the message facade by the functions that make the checks, so tests
// read them from its history.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include "common/AmountText.h"

#include <optional>
#include <vector>

class Db;

namespace PlainVouchers {

// ---- Kinds ----

struct Kind {
    const char *word;     // stored as Voucher.TransactionType, Ledger.TranType
    const char *heading;  // caption and header ("PAYMENT")
};
const std::vector<Kind> &Kinds();
// The kind word of a heading ("JOURNAL" -> "Journal"); empty for any other text.
QString KindOfHeading(const QString &heading);

// The tables a plain voucher owns, in the order an update or a delete
// removes its rows.
const QStringList &PlainVoucherTables();

// ---- Account lists, balance, narrations ----

// The first column of a query's rows as text, in the query's order.
QStringList TextColumn(const Db &db, const QString &sql, const QVariantList &params = {});

// The account names the heading offers on a side ("D" or "C"), by name. Any
// other heading or side gives an empty list. Throws DbError.
QStringList AccountList(const Db &db, const QString &heading, const QString &side);
// The balance of an account as the label shows it: the opening by its side
// plus the lines of both books dated on or before the entry date (every line
// when no date is given). No value when no account has the name.
std::optional<double> PartyBalance(const Db &db, const QString &accountName, const QDate &onOrBefore = {});
// "(Bal = 500.00 Cr.)": a balance above 0 is "Dr.", anything else "Cr.".
QString BalanceLabel(double balance);
// The standard narrations of the heading's kind, in the table's order.
QStringList StandardNarrations(const Db &db, const QString &heading);

// ---- Lines and totals ----

struct Line {
    QString id;                    // AccountID as text
    QString dc;                    // "D" or "C"; a stored line of any other side is a credit
    QString name;                  // account name
    AmountText::Paise amount = 0;  // unsigned, on the line's side
    QString narration;             // short narration
    bool isDebit() const { return dc == QLatin1String("D"); }
    // The Debit and Credit cells of the list and the print: the amount as
    // "0.00" on the line's side, empty on the other.
    QString debitText() const;
    QString creditText() const;
};

struct Attachment {
    QString title, path;
};

struct Draft {
    QString heading = QStringLiteral("PAYMENT");
    QString tranType = QStringLiteral("Payment");
    QString voucherId;  // the voucher being changed, or the last one saved
    QString vchNo;
    // The number the program last proposed; the save proposes again, under
    // the write lock, a number still equal to it.
    QString proposedVchNo;
    QDate date;
    QString longNarration;
    std::vector<Line> lines;
    AmountText::Paise totalDr = 0, totalCr = 0;  // the lines' sums (TotalQtyAmt)
    QString side = QStringLiteral("D");  // the side the totals propose
    bool updating = false;         // a saved voucher is open ("&Update")
    // The attachment grid and the state its button shows: "&Attach" (nothing
    // pending), "Attach = n" (frame closed with files), "&Attach = n" (read
    // back with the voucher).
    std::vector<Attachment> attachments;
    QString attachCaption = QStringLiteral("&Attach");
};

// Recomputes both totals from the lines and proposes the side: "C" when the
// credit total is below the debit total, else "D".
void TotalQtyAmt(Draft &d);
// A total as its box shows it: "0" while the voucher has no line, else "0.00".
QString TotalText(const Draft &d, AmountText::Paise total);
// The amount that balances the voucher, never below zero.
AmountText::Paise ProposedAmount(const Draft &d);

enum class AddResult { Added, NoSide, NeedAmount, SameAccount, NoAccount, NegativeAmount, ZeroAmount, NotAnAmount };
// A line's amount as its box tells it and Add refuses it: money, never below
// zero (the line's side is its Dr./Cr.), paise at most.
inline constexpr AmountText::Sign kLineAmountSign = AmountText::Sign::NotNegative;
AmountText::Field LineAmountField(const QString &text = QString());
// Adds a typed line, reading the amount box's text once into the line's
// paise. A side that is neither "D" nor "C", an empty amount, an amount box's
// text that is no amount (AmountText: never read as the number it begins
// with), an account used on the other side, a name that names no account or
// an amount not above zero to the paisa adds nothing (the window shows the
// matching message). The totals are recomputed.
AddResult AddLine(const Db &db, Draft &d, const QString &dc, const QString &accountName, const QString &amountText,
                  const QString &narration);
// No line names the account (exact text) on a side other than dc.
bool chkAlreadyParty(const Draft &d, const QString &accountName, const QString &dc);
// Takes a line back into the entry boxes: removes it and gives it.
Line TakeLineBack(Draft &d, int row);
void RemoveLine(Draft &d, int row);

// ---- Numbering ----

// The numbering mode of the screen (VoucherNumbering.Journal, the last row).
QString NumberingMode(const Db &db);
// The number a new voucher of the heading gets: the largest VchNo of its kind
// plus one. No value in "Manual" mode or for an unknown heading.
std::optional<qint64> ProposedVchNo(const Db &db, const QString &heading, const QString &mode);

// ---- Saving, deleting, reading back ----

enum class SaveResult { Saved, Refused };
// Runs the checks in order (freeze on the date shown and, for an update, on
// the stored date; balance; lines; year), then writes the voucher in one
// transaction: a new voucher takes a new id, an update rewrites its rows
// under its own id. On success the draft's voucherId holds the id. Any
// database failure throws and leaves the books as they were.
SaveResult SaveVoucher(const Db &db, Draft &d);

// The freeze tests of a delete: the date shown and the stored date.
bool DeleteAllowed(const Db &db, qint64 voucherId, const QDate &shownDate);
// Removes the voucher's rows in one transaction; gives the rows removed.
qint64 DeleteVoucher(const Db &db, qint64 voucherId);

// Reads a stored voucher completely: its lines in stored order, each short
// narration without the long narration the save appended, its header and
// every attachment. No value when no Voucher row has the id. Throws DbError.
std::optional<Draft> ReadVoucher(const Db &db, qint64 voucherId);

// The reset after a save or delete: lines, totals, narration and attachments
// emptied, back to a new voucher; kind, date and number stay.
void Clear(Draft &d);

// ---- Print ----

// The company columns of the header of the voucher and register prints
// (c1 to c7, the GSTIN last).
QStringList PrintCompanyColumns();
// Stages the voucher as the screen shows it for the "Journal" layout.
void StagePrint(const Db &catalogDb, const Db &companyDb, const Draft &d);

// ---- Excel import frame ----

// The number of used rows of the first worksheet of a workbook; throws on a
// file that cannot be read.
int WorkbookUsedRows(const QString &path);

}  // namespace PlainVouchers
