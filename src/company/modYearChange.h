#pragma once
// The change of financial year: the following year's company file is built
// from the template in a folder of its own, the masters and settings of the
// closing year are copied into it, the closing position of that year becomes
// the opening of the new one (account balances in both books, stock by batch,
// open bills, serials in stock), and it is registered in the catalogue as a
// company of its own. The whole change is one unit: it is built in a hidden
// temporary folder, the catalogue row is added last, and any failure removes
// everything it made; the closing year's file is only read. A run killed
// halfway leaves nothing the company list shows (ChangeFinancialYear).

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class Db;

namespace YearChange {

// What the window shows while the change runs. Unset members are -1 / empty.
struct Progress {
    int step = 0;           // 1..15, the steps of the change
    QString message;        // progress line (null: unchanged)
    int barMaximum = -1;    // show the bar at 0 with this maximum
    int barValue = -1;
    bool hideBar = false;
    qint64 companyId = 0;   // the new company number, once chosen
    qint64 refId = 0;       // the last carried bill reference id
};

// Values a batch's stock from the closing year's file: batch id, date, mode
// (the lines counted are those StockDateBound::ForMode lets through: "from"
// those before the date, anything else those on or before it) and valuation
// method; gives the value as text, empty when the method is unknown.
using BatchValuer = std::function<QString(const Db &closingYear, qint64 batchId, const QDate &date,
                                          const QString &mode, const QString &method)>;
// Batches are valued by the stock valuation engine (GetBatchStockValue);
// another valuation can be registered here, and an empty valuer brings the
// engine back.
void SetBatchStockValuer(BatchValuer valuer);
BatchValuer BatchStockValuer();

// Points of the change where a kill would leave the most behind: the
// finished year just moved into its folder, and its catalogue row just
// written. Tests stop the change there the way a kill would.
enum class Checkpoint { FolderMoved, RowWritten };

struct Request {
    QString oldFolder;     // the closing year's folder (holding Razidudiru12.mdb)
    QString dataPathText;  // the data path as stored ("Data" = program folder's Data)
    QDate newStart, newEnd;
    QDate oldLastDate;     // last day of the closing year
    std::function<void(const Progress &)> progress;  // may throw to stop the change
    BatchValuer valuer;    // overrides the registered valuation (tests)
    std::function<void(Checkpoint)> checkpoint;  // tests
};

struct Result {
    qint64 companyId = 0;
    QString folder;         // absolute folder of the new year
    QString cataloguePath;  // the catalogue's `path`
};

// Runs the change. Throws DbError / std::runtime_error; then nothing is left
// behind (no folder, no catalogue row) and the closing year is unchanged.
//
// The catalogue row is the point of no return. The year is built in a hidden
// work folder and moved into its "Data N" folder still marked pending (the
// company list does not show a pending folder); then its catalogue row is
// written, and then the mark is taken away. A run killed on the way leaves
// a work folder or a pending folder, which the next change (or the company
// list when the program starts) tidies away: a pending folder whose row was
// written is finished, any other is removed, so a retry makes the year once.
Result ChangeFinancialYear(const Request &request);

// Tidies what interrupted changes left in the data folder (see above). A
// change running in another copy of the program holds the data folder's
// change lock: then nothing is touched. Nothing pending is removed when the
// catalogue cannot be read. Failures are skipped: the next run tries again.
void TidyInterruptedChanges(const QString &dataFolder);

// The tables copied whole from the closing year, in their order.
const QStringList &CopyList();

// The carries, run on the new year's connection with the closing year
// attached as "old" (exposed for tests).
struct CarryContext {
    const Db &newYear;
    const Db &oldYear;  // the closing year's file, opened read-only
    Request request;
    void report(const Progress &p) const;
};
void CopyTables(const CarryContext &c);
void CarryBalances(const CarryContext &c);
void CarryStock(const CarryContext &c);
void CarryBillReferences(const CarryContext &c);
void CarrySerials(const CarryContext &c);

// Number rules of the carries.
double Sig15(double v);               // 15 significant digits
double RoundHalfAway(double v, int decimals);
double RoundHalfEven(double v);       // to a whole number
// Splits a closing quantity in packs into whole packs and loose units.
void SplitPacks(double packs, double factor, double *whole, double *loose);

}  // namespace YearChange
