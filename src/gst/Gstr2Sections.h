#pragma once
// The purchase-side sections of GSTR-2 computed from the company's VAT rows
// and the tax of the bills' charges for a period: purchases and expense
// vouchers from registered suppliers (B2B, one row per voucher, rate and tax
// category) and from unregistered suppliers (one row per tax row), each row
// valued at its bill's value and each bill counted once in the strip, the
// debit notes and purchase returns of registered and of
// unregistered suppliers (one row per tax row with the note's original
// invoice), the nil-rated / exempted / non-GST table of the same bills
// (always four rows) and
// the purchase HSN summary (one row per code). The import sections have
// columns only.
//
// Each loader is a function over the database that gives its complete rows
// and its totals strip as the texts the windows show ("0.00" amounts without
// grouping, plain rates such as 18 or 12.5, dates as "dd-MMM-yyyy"), or
// throws (DbError), so a window keeps its previous list when a load fails.
// Kinds, flags and dates are bound values; each section is one query (the
// HSN summary adds one grouped query each for its names and quantities).
// Missing bill numbers, parties, dates and notes without their Voucher row
// show empty cells; the load goes on. Column orders are the contract.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace Gstr2Sections {

using Rows = QList<QStringList>;

// What a window hands its loader: the pickers' dates and the region boxes
// (both or neither ticked: both regions).
struct Period {
    QDate from, to;
    bool local = true;
    bool central = true;
};

struct Result {
    Rows rows;
    QStringList totals;  // txtV1 .. txtV7
};

// A window's columns: headings, widths in twips (0 hides) and one alignment
// letter a column (l, r or c).
struct Columns {
    QStringList headings;
    QList<int> widths;
    QString alignment;
};

// The captions of the strip of the B2B, unregistered and notes windows, and
// of the import windows.
QStringList TaxTotalLabels();
QStringList ImportTotalLabels();

// ---- B2B: purchases and expense vouchers of registered suppliers ----
enum B2bCol {
    B2bVoucherId, B2bGstin, B2bInvoiceNo, B2bDate, B2bValue, B2bPlace, B2bReverse, B2bType, B2bRate, B2bTaxable,
    B2bIgst, B2bCgst, B2bSgst, B2bCess, B2bEligibility, B2bItcIgst, B2bItcSgst, B2bItcCgst, B2bItcCess,
    B2bColumnCount
};
Columns B2bColumns();
Result B2bLoad(const Db &db, const Period &period);

// ---- Purchases and expense vouchers of unregistered suppliers (same columns as B2B) ----
Columns UnregisteredColumns();
Result UnregisteredLoad(const Db &db, const Period &period);

// ---- Imports of services and goods: columns only ----
Columns ImpsColumns();
Columns ImpgColumns();

// ---- Debit notes and purchase returns ----
enum class Supplier { Registered, Unregistered };
// Registered suppliers' notes show the supplier's GSTIN and the original
// invoice's number; unregistered ones only the original invoice's date.
enum NoteCol {
    NoteVoucherId, NoteGstin, NoteNo, NoteDate, NoteOrigNo, NoteOrigDate, NotePreGst, NoteDocType, NoteReason,
    NoteSupplyType, NoteRefund, NoteRate, NoteTaxable, NoteIgst, NoteCgst, NoteSgst, NoteCess, NoteEligibility,
    NoteItcIgst, NoteItcSgst, NoteItcCgst, NoteItcCess, NoteColumnCount
};
Columns NoteColumns(Supplier supplier);
// The column of a note field in the supplier's list (-1: not shown).
int NoteColumn(Supplier supplier, NoteCol col);
Result NotesLoad(const Db &db, const Period &period, Supplier supplier);

// ---- Nil-rated, exempted and non-GST inward supplies: four rows ----
enum NilCol { NilDescription, NilNilRated, NilExempted, NilNonGst, NilColumnCount };
Columns NilColumns();
Rows NilLoad(const Db &db, const Period &period);

// ---- Purchase HSN summary ----
enum HsnCol {
    HsnCode, HsnDescription, HsnUqc, HsnQty, HsnTotalValue, HsnTaxable, HsnIgst, HsnCgst, HsnSgst, HsnCess,
    HsnColumnCount
};
Columns HsnColumns();
QStringList HsnTotalLabels();
Result HsnLoad(const Db &db, const Period &period);
// The portal's HSN summary file takes the first ten columns of these rows:
// HsnSummaries::HsnCsvHeadings and HsnCsvRows.

}  // namespace Gstr2Sections
