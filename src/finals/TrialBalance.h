#pragma once
// The trial balance as plain functions over the company database: the six
// views (closing and opening, each alphabetical or by group, the summary and
// the consolidated list) built from a TrialRequest, their totals read back
// from the "0.00" texts the rows hold, the print staging of the three
// printable views, and the rules of the window: which view a mode shows,
// which print it has and where a grouped row drills down to.
//
// Balances come from one grouped query per view (the balance service for the
// closing views, conditional sums by side for the summary and consolidated
// views), never from a query per account. Searches are bound prefix matches
// of the typed text taken literally; an empty box filters nothing and a
// missing name, group name or city reads as empty text.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace TrialBalance {

enum class Mode { Closing, Opening, Summary, Consolidated };
enum class View { ClosingAlphabetical, ClosingGrouped, OpeningAlphabetical, OpeningGrouped, Summary, Consolidated };
enum class Print { None, Grouped, Summary, Consolidated };

struct TrialRequest {
    Mode mode = Mode::Closing;
    bool groups = true;
    QDate from, to;
    QString account, group, city;  // the three search boxes
    bool hideZero = true;
};

// One row of the four grids: columns "Account Head", "AccountID", "Dr. Amt.",
// "Cr. Amt." and, in the grouped grids, "Group" (the kind) and "GroupName".
struct GridRow {
    enum class Look { Plain, Header, Account, Bold };
    QString head, id, dr, cr, kind, groupName;
    Look look = Look::Plain;
};

struct Loaded {
    View view = View::ClosingAlphabetical;
    QList<GridRow> grid;         // the grid views
    QList<QStringList> list;     // the summary (10 columns) and consolidated (7) lists
    QStringList totals;          // the view's total boxes, left to right
    QString difference;          // the difference caption ("" when none)
};

// The caption of the balancing row and the head of its label.
inline const char *const kDifferenceText = "Difference in Op. Balances";

// The frame a mode shows and the print it has.
View ViewOf(Mode mode, bool groups);
Print PrintOf(Mode mode, bool groups);

// Each view. Throw DbError.
Loaded ClosingAlphabetical(const Db &db, const TrialRequest &r);
Loaded ClosingGrouped(const Db &db, const TrialRequest &r);
Loaded OpeningAlphabetical(const Db &db, const TrialRequest &r);
Loaded OpeningGrouped(const Db &db, const TrialRequest &r);
Loaded Summary(const Db &db, const TrialRequest &r);
Loaded Consolidated(const Db &db, const TrialRequest &r);
// The view of the request's mode and grouping.
Loaded Load(const Db &db, const TrialRequest &r);

// The two "0.00" totals of grid rows, read back from their texts; with
// onlyAccounts, rows of other kinds than "Account" are passed over. "0"
// each when no row counts.
QStringList GridTotals(const QList<GridRow> &rows, bool onlyAccounts);
// Plain-number sums of the given list columns ("0" when no row).
QStringList ListTotals(const QList<QStringList> &rows, const QList<int> &columns);

// Where a row of the grouped closing grid leads.
struct DrillTarget {
    enum class Kind { None, Group, Account } kind = Kind::None;
    qint64 id = 0;
    QString name;  // the group's name
};
DrillTarget DrillOf(const GridRow &row);

// The staging of the three prints: one Printing row per printed grid or list
// row, with the company header c1..c8 and the heading of the period the view
// was loaded for in T17. Give the rows written. Throw DbError / ReportError.
int StageGrouped(const Db &catalog, const Db &company, const QList<GridRow> &rows, const QString &totalDr,
                 const QString &totalCr, const QDate &to);
int StageSummary(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &from,
                 const QDate &to);
int StageConsolidated(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &from,
                      const QDate &to);

// The layouts of the three prints, in Reports/.
inline const char *const kGroupedLayout = "Trial Balance - Grouped.rpt";
inline const char *const kSummaryLayout = "Trial Balance - Summary.rpt";
inline const char *const kConsolidatedLayout = "Trial Balance - Consolidated.rpt";

}  // namespace TrialBalance
