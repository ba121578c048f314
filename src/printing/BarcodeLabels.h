#pragma once
// Label lines of the barcode label window: which batches (or serials) of the
// company's stock get labels, how many, and the text of each grid cell. The
// window gathers its source list, filter boxes, period and chosen items into
// a LabelFilter; LoadLabelRows reads the rows with one grouped query per
// source; the barcode box's rule and the label count are plain functions.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <optional>

#include "common/AmountText.h"

class Db;

namespace BarcodeLabels {

// The grid's columns, in order.
enum Column { ColItem, ColBatch, ColQty, ColRate, ColMrp, ColTax, ColBarcode, ColCompany, ColBatchId, ColItemId, ColumnCount };
QStringList ColumnCaptions();

// The stock sources, in the order of the source list.
enum class Source {
    OpeningMain,
    OpeningAlt,
    PurchasedRecordAlt,
    PurchasedRecordMain,
    PurchaseBillAlt,
    PurchaseBillMain,
    Production,
    BalanceAlt,
    BalanceMain,
    MasterPlanMain,
    MasterPlanAlt,
    ProductionDateWise,
    ReceiveEntriesMain,
    ReceiveEntriesAlt,
    ReceiveBalanceMain,
    ReceiveBalanceAlt,
    SerialStock,
};
constexpr int kSourceCount = 17;
QStringList SourceCaptions();
// Whether the source reads the From date, the To date (for the list or the
// count) and the "Bill No." box.
bool UsesFromDate(Source source);
bool UsesToDate(Source source);

// Which parts of the date panel Enter in the source list shows, by the
// list's text compared exactly: none for the opening stock, both dates for
// the sources of a period, the To date alone for the stock balance, and no
// change for the rest (or a text that is no entry).
enum class DateParts { Unchanged, None, Both, ToOnly };
DateParts DatePartsFor(const QString &sourceText);

struct LabelFilter {
    QString itemName, company, group, barcode, mrp, salePrice, billNo;
    QString batchNo;                   // first batch parameter
    std::array<QString, 4> params;     // batch OT1..OT4
    QDate from, to;                    // both days included
    QList<qint64> selectedItemIds;     // empty: every item
};

// The barcode box's condition.
struct BarcodeRule {
    enum Kind { HasBarcode, Range, List, Prefix } kind = HasBarcode;
    QStringList values;  // Range: low, high; List: the pieces; Prefix: the text
};
// Reads the barcode box: empty -> has a barcode; a dash -> the range of the
// first two pieces (nullopt when either is empty: "Enter Valid Barcode
// Range"); a comma -> exactly one of the pieces, blanks kept; else a prefix.
std::optional<BarcodeRule> ParseBarcodeRule(const QString &text);

struct LabelRow {
    std::array<QString, ColumnCount> cells;
};

// The rows of a source under a filter, by item name. Throws DbError on a
// database failure and std::invalid_argument for a refused barcode range.
QList<LabelRow> LoadLabelRows(const Db &companyDb, Source source, const LabelFilter &filter);

// A row's "Qty" as the print reads it: a whole count of labels, never below
// zero, by the one reading of a figure (an empty cell prints none). The rule
// its cell tips by and the print refuses by (AmountText::Count).
AmountText::Field QtyRule(const QString &text = QString());
// The labels a "Qty" text prints; no value for a text the print refuses
// ("2.5", "-1", "12abc": never the 2, 0 or 12 it would be cut to).
std::optional<qint64> LabelCopies(const QString &qty);
// "Count": the labels the ticked rows print, each row's "Qty" read as the
// print reads it; a row whose "Qty" the print refuses counts none (the
// print names it).
qint64 LabelCount(const QStringList &ticked);
// "Count : " and the number.
QString LabelCountText(qint64 count);

// Why a load listed no label, for the line under the source row: with no
// barcode range typed only batches with a barcode are listed, so batches
// without one are named, with the two ways of giving them one.
QString EmptyListHint(const Db &companyDb, const LabelFilter &f);

// The batch parameter captions of the "Parameters" definition.
struct ParameterFields {
    bool defined = false;
    int count = 0;
    std::array<QString, 5> captions;
};
ParameterFields ReadParameterFields(const Db &companyDb);

}  // namespace BarcodeLabels
