#pragma once
// Opening balances of both sets of books as plain functions: the rows of the
// opening balance editor with its three searches, the sign rules by which a
// pair of debit/credit cells becomes OpBal/DC/OpBal1 (and MyOpBal/DC1/
// MyOpBal1), and the pick-ups of last year's closing balances and open bills.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "masters/OpeningStock.h"

class Db;

namespace OpeningBalances {

// A search: the field chosen in a search list and the text typed.
// `missingAsZero` is the third list's rule for "Address" (an account without
// an address reads as "0"); "City" always reads a missing city as "0".
struct Search {
    QString field;  // "AccountName", "Group", "Address", "City", "OpBal", "DC"
    QString text;
    bool thirdList = false;
};

struct Row {
    qint64 accountId = 0;
    QString name, group, city, mobile;
    // Cells as the grid shows them: "0.00" form on the stored side and "0"
    // on the other; both empty when the stored side is neither "D" nor "C".
    QString dr, cr, myDr, myCr;
};

// The accounts that pass all three searches (each a prefix, letter case
// ignored, the typed text matched literally), by name.
QList<Row> Load(const Db &db, const QList<Search> &searches);

// The stored opening of one book from its two cells.
struct BookOpening {
    double amount = 0;  // never negative
    QString dc;         // "D" or "C"
    double signedAmount = 0;
    bool operator==(const BookOpening &) const = default;
};
// A positive debit wins, then a positive credit; both exactly 0 give a zero
// credit opening. A pair with a negative amount and nothing positive, or two
// empty cells (an account whose stored side is neither "D" nor "C" and that
// was left alone), gives no value: the stored opening stays as it is.
std::optional<BookOpening> FromCells(const QString &dr, const QString &cr);

// The first cell of either book that holds text and no amount (an amount as
// every money box reads it: "1,50,000.50" is one, "12,50" is not), with its
// 0-based row and the column's heading; nothing when every cell is sound.
// A figure below zero is such a cell too (a balance's side is its column),
// as is one finer than a paisa. The save refuses the whole grid on such a
// cell.
std::optional<OpeningStock::BadCell> CheckCells(const QList<Row> &rows);
// What is wrong with one cell's text by that rule; nothing for an amount
// the save takes.
std::optional<OpeningStock::BadCell::Why> CellFault(const QString &text);

// Checks every cell (CheckCells), then writes the openings of both books of
// every row, in one transaction: the refused cell, with nothing written, or
// no value once written. The cached balance Amount1 moves with a change of
// the main opening. Throws DbError (nothing is then written).
std::optional<OpeningStock::BadCell> Save(const Db &db, const QList<Row> &rows);

// Debit and credit totals of a column pair, in the "0.00" form ("0" when
// there is no row). A cell the save refuses counts in no total.
QPair<QString, QString> Totals(const QList<Row> &rows, bool myBooks);

// ---- the previous year ----------------------------------------------------

struct Closing {
    double main = 0;  // signed, debit positive
    double my = 0;
};
// Last year's closing balance of each account id (the account keeps its id
// from year to year) in both books: opening by its side plus the posting
// lines of that book. Accounts of the sales, purchase, expense and income
// groups (22 to 27) last year are not carried; ids not found are absent.
QHash<qint64, Closing> PreviousYearClosing(const Db &prevYear, const QList<qint64> &accountIds);

// Sets the cells of a row from a signed closing balance: above 0 a debit,
// otherwise a credit of its magnitude (a zero closing gives "0.00" twice).
void PutClosing(Row &row, const Closing &c);

// Rebuilds the carried opening bill references (RefID below 0, "New Ref")
// from last year's open bills with their remaining amounts, in one
// transaction. Settlements typed this year against a carried bill are kept.
// Gives the number of references carried. Throws DbError.
int CarryOpenBills(const Db &company, const Db &prevYear);

}  // namespace OpeningBalances
