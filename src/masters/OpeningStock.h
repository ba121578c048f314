#pragma once
// Opening stock by batch, for both sets of books: the editor's rows (loaded
// from Batch, checked, saved with the items' sums in one transaction, or
// filled from the previous year's closing stock), and the item-wise opening
// stock list with its total and print rows.
//
// Quantities: a batch's opening quantity in primary units is (packs x factor
// + loose) / factor, where the factor is the number of loose pieces in a
// pack; a factor that is empty or 0 counts as 1, as the change of year reads
// it, so nothing divides by zero.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "masters/ItemMasters.h"
#include "masters/MastersUi.h"

class Db;

namespace OpeningStock {

// ---- the editor -----------------------------------------------------------

// One grid row. The numeric cells hold the texts of the grid.
struct EditorRow {
    qint64 itemId = 0, batchId = 0;
    QString itemName, company, batchNo, unit;
    QString packs, loose, value;        // main books
    QString factor;                     // the batch's conversion factor, unformatted
    QString myPacks, myLoose, myValue;  // second books
};

// "Box" for factor 1; otherwise "Box = 12 Pcs".
QString UnitText(const QString &primary, double factor, const QString &alternate);
// Batches whose item name begins with the search text (a pattern: its
// wildcards * ? # [..] stay live; any case), by item name. An empty text lists
// every batch that has an item name.
QList<EditorRow> LoadEditorRows(const Db &db, const QString &search);

// The three total boxes: sums of the main-book packs, loose and value
// cells, "0.00"; "0" for each when there are no rows. A cell the save
// refuses (CheckCells, CheckOpenings) counts in no total.
struct Totals {
    QString packs = QStringLiteral("0"), loose = QStringLiteral("0"), value = QStringLiteral("0");
};
Totals EditorTotals(const QList<EditorRow> &rows);

// The factor a save and the take-over count with: empty or 0 is 1.
double EffectiveFactor(double factor);
// (packs x factor + loose) / factor with the effective factor.
double OpeningQuantity(double packs, double loose, double factor);

// A numeric cell that is not a number (a comma included), or a figure no
// opening can be: the first one found, 0-based row, with the column's
// heading; nothing when every cell is sound. An opening's quantity, value
// and factor are never below zero (a book's side is its own column) and a
// value has paise at most.
struct BadCell {
    enum class Why { NotANumber, TooLarge, BelowZero, FinerThanPaisa };
    int row = 0;
    QString column;
    QString text;
    Why why = Why::NotANumber;
    // The refusal of the save, naming the row, and what the cell is, as a
    // tip beside the cell tells it while it is typed.
    QString message() const;
    QString cellMessage() const;
};
// A cell that is no figure, by the reading every money box takes, or one
// past what the books can hold (NotANumber, TooLarge); no value for an
// empty cell or a figure.
std::optional<BadCell::Why> CellFault(const QString &text);
std::optional<BadCell> CheckCells(const QList<EditorRow> &rows);
// A figure no opening can be (BelowZero, FinerThanPaisa where the cell is
// money: places, the figures after the point it may have, -1 for any); no
// value for any other text.
std::optional<BadCell::Why> OpeningFault(const QString &text, int places);
// The figures after the point a figure cell may have, by its column's
// heading: a value is money (paise); packs, loose pieces and the factor
// any (-1).
int CellPlaces(const QString &heading);
// The first cell of the rows whose figure is no opening.
std::optional<BadCell> CheckOpenings(const QList<EditorRow> &rows);
// Checks every cell (CheckCells, then CheckOpenings), then writes every
// row's Batch columns and the sums of their items (over all their batches,
// by one grouped statement) in one transaction. A bad cell refuses the whole save (not ok, its message).
// Throws DbError.
ItemMasters::Outcome SaveEditorRows(const Db &db, const QList<EditorRow> &rows);

// The previous year's closing stock of a batch split into the current
// year's packs and loose pieces. With a factor (effective) other than 1: the
// closing quantity (f x opening + movement) / f rounded to two decimals
// (halves away from zero), its whole packs (the greatest whole number not
// above it) and the rest times f as loose pieces (whole, halves to even).
// With factor 1 the packs are opening + movement, unrounded, and the loose
// cell keeps its value (looseKept).
struct Split {
    double packs = 0;
    double loose = 0;
    bool looseKept = false;
};
Split SplitClosing(double factor, double openingQty, double movement);

// Fills the rows from the previous year's file (read only), matching batches
// by BatchID: main packs, loose and value from the main-book closing stock,
// second-book packs and loose from the second books, and the second books'
// value equal to the main books' closing value. The factor is the current
// year's item's. Rows whose batch the previous year lacks keep their cells.
// The previous year's valuation method values the batches; the current
// year's method (gItemValuationPrice) is left as it is. Gives the number of
// rows filled. Throws DbError.
int TakeOver(const Db &previousYear, const Db &currentYear, QList<EditorRow> &rows);

// ---- the opening stock list ----------------------------------------------

struct ListRow {
    QString itemName, itemId, company, group, slab, stock, value;
};
// Every item by name, stock and value as stored ("0" when empty).
QList<ListRow> LoadListRows(const Db &db);
// The total box: the values added one by one, each sum written "##0.00#"
// (two to three decimals); "0" without rows.
QString ListTotal(const QList<ListRow> &rows);
QString FormatTotal(double value);
// The staging rows of the print (t1, t2, t3, T5, N1, N2, T16).
QList<MastersUi::PrintRow> PrintRows(const QList<ListRow> &rows);

}  // namespace OpeningStock
