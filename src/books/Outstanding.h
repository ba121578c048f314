#pragma once
// The outstanding analysis: the parties' balances as on a date, receivable
// (debit balances) or payable (credit balances), alphabetical or under their
// account groups. Parties are the accounts of the groups 16 (debtors) and 17
// (creditors) and of the groups directly under them. Every view first fills
// the missing signed openings (one helper, one transaction), then takes all
// balances from one grouped query of the balance service (signed opening,
// both books, on or before the date). Search boxes match by prefix in any
// letter case; a group or city selection is a bound list of any length, and
// a selection mode with nothing picked is the search mode. The window gathers
// its boxes into a request, shows the rows, and prints them via StageRows.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "printing/ReportPrintPipeline.h"

class Db;

namespace Outstanding {

enum class SelectionMode { None, Group, City };
struct Selection {
    SelectionMode mode = SelectionMode::None;
    QStringList values;  // group ids, or city names
    bool active() const { return mode != SelectionMode::None && !values.isEmpty(); }
};

// An entry of the selection list: its text (group or city name) and its id
// (the group's id; empty for a city).
struct ListEntry {
    QString text, id;
};
// The values a selection keeps of the ticked entries, in list order: the ids
// for groups, the names that are not empty for cities.
QStringList SelectionValues(SelectionMode mode, const QList<ListEntry> &ticked);
// The party groups by name, and the distinct cities of their accounts.
QList<ListEntry> AllGroups(const Db &company);
QList<ListEntry> AllCities(const Db &company);

// Fills OpBal1 of every party account whose OpBal1 is empty or 0 from OpBal
// signed by DC ("D" debit, anything else credit) and moves its Amount1 by
// the same change, as the account master does; all in one transaction
// (nothing changes when it fails). Gives the number of accounts written.
// Throws DbError.
int RepairSignedOpenings(const Db &company);

struct AlphaRequest {
    bool receivable = true;
    QDate asOn;
    bool customers = true, suppliers = true;
    QString search;   // account name (payables: or agent name)
    QString group;    // the account's group name
    QString city;     // an account without a city reads as "0"
    QString lessThan, greaterThan;  // receivables only; 0 or no number sets no bound
    Selection selection;
};
struct AlphaRow {
    qint64 id = 0;
    QString name, city, mobile, groupName;
    QString balance;  // "0.00", always positive
};
// Throws DbError.
QList<AlphaRow> LoadAlphabetical(const Db &company, const AlphaRequest &request);

struct GroupedRequest {
    bool receivable = true;
    QDate asOn;
    QString search, group;  // receivables only
    Selection selection;    // receivables only; a city selection keeps the accounts of those cities
};
struct GroupedRow {
    bool isGroup = false;
    QString head;  // group or account name
    qint64 id = 0;
    QString mobile, balance, groupName;
    QString kind() const { return isGroup ? QStringLiteral("Group") : QStringLiteral("Account"); }
};
// Group rows in id order, each followed by its listed accounts by name.
// Throws DbError.
QList<GroupedRow> LoadGrouped(const Db &company, const GroupedRequest &request);

// The total of a list's balance cells, ticked or not, in Indian digit
// grouping with two decimals.
QString TotalText(const QStringList &balanceCells);

// ---- Prints and slips ----
enum class View { Receivable, Payable, None };
enum class Routine { None, ReceivableAlpha, ReceivableGroup, PayableAlpha };
struct PrintPlan {
    Routine routine = Routine::None;
    QString layout;
};
// Which list and which layout a command prints: the payable prints and the
// slips always take the alphabetical list of their view.
PrintPlan PrintOf(bool slips, View view, bool groups);

// A row of a list as the print reads it.
struct PrintLine {
    QString head, id, balance, mobile, city, groupName, kind;
    bool checked = true;
};
// The staging rows: ticked rows of the receivable lists (account rows only
// in the grouped one), every row of the payable list.
QList<ReportPrintPipeline::StageRow> StageRows(const Db &company, Routine routine, const QList<PrintLine> &lines);
// The heading, with the date the list was loaded for, and the company header.
ReportPrintPipeline::StageHeader PrintHeader(Routine routine, const QDate &asOn);

}  // namespace Outstanding
