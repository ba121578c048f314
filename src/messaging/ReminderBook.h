#pragma once
// The reminder book (Reminder) and the diary (Diary) of the company
// database, as plain functions the four windows call:
//  - the contacts offered (accounts of the debtors' and creditors' groups and
//    of the groups directly under them) and the save of one reminder;
//  - the month calendar's arithmetic: days in a month, the cell of a day,
//    the marked cell, the pop-up's place, and the texts of the month's open
//    reminders by day;
//  - the reminder list of a period with each contact's mobile (read in the
//    same query) and its staging for the call list;
//  - the diary's read at opening, a day's text and the save of a day.
// Dates are ISO text, always bound; "today" comes from the caller. Database
// failures come back as DbError; a failed write changes nothing.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

class Db;

namespace ReminderBook {

struct Contact {
    qint64 accountId = 0;
    QString name;
};
// By name; deeper groups than one level under 16 and 17 are not offered.
QList<Contact> Contacts(const Db &db);

struct Reminder {
    QString accountName;
    std::optional<qint64> accountId;  // the contact's account, when one was chosen
    QString subject;
    QDate date;
    QString notes;
    bool completed = false;
};
// Adds the reminder under the largest id plus one, in one transaction.
// Gives the id. Throws DbError.
qint64 Save(const Db &db, const Reminder &r);

}  // namespace ReminderBook

namespace MonthCalendar {

// The English month names, January first.
const QStringList &MonthNames();
// 28-31 for a month name, with the Gregorian leap years; 0 for another name.
int DaysInMonth(const QString &monthName, int year);

struct Cell {
    int row = 0, col = 0;  // row 0-5, column 0 Sunday .. 6 Saturday
    int index() const { return row * 7 + col; }
};
// The cell of day d of a month whose 1st falls on weekday firstWeekday
// (0 Sunday .. 6 Saturday).
Cell CellOfDay(int day, int firstWeekday);
// The 42 day numbers of the month ("" for cells outside it).
std::array<QString, 42> DayNumbers(int year, int month);
// The cell whose number is today's day of the month, whatever month is
// shown; -1 when the shown month has no such day.
int MarkedCell(const std::array<QString, 42> &numbers, int todaysDay);
// Where the pop-up goes for a cell: below rows 0-3, above rows 4-5, its right
// edge on the cell's in the Saturday column.
QPoint PopupPlace(const QRect &cell, const Cell &at, const QSize &popup);

// The open reminders of the month, day by day: each day's texts (subject, a
// line break, notes) in descending subject order, two reminders of a day
// separated by a line break. Throws DbError.
std::array<QString, 42> DayTexts(const Db &db, int year, int month);

// "March, 2025" and "Monday - March 04, 2024".
QString MonthHeader(int year, int month);
QString LongDate(const QDate &date);

}  // namespace MonthCalendar

namespace ReminderList {

enum class View { Upcoming, Past, All };
struct Filter {
    View view = View::All;
    bool completed = true, pending = true;
};

struct Line {
    qint64 reminderId = 0;
    QString subject;
    QDate date;
    QString contact, mobile, notes;
    bool completed = false;
    QString status() const { return completed ? QStringLiteral("Complete") : QStringLiteral("Pending"); }
};
// The reminders dated from..to, both days included, by date; each with the
// mobile of the first account (lowest id) of the contact's name, matched
// without regard to case. Upcoming: from today on; Past: before today.
QList<Line> Load(const Db &db, const QDate &from, const QDate &to, const Filter &filter, const QDate &today);

// Stages the lines for the call list, headed with the period they were
// loaded for. Throws DbError.
void Stage(const Db &catalog, const Db &company, const QList<Line> &lines, const QDate &from, const QDate &to);

// Flips the completed flag of one reminder; removes one reminder.
void ToggleCompleted(const Db &db, qint64 reminderId);
void Remove(const Db &db, qint64 reminderId);

}  // namespace ReminderList

namespace Diary {

// The text shown at opening: of the rows dated on or before today, the one
// written last (empty when none).
QString TextAtOpening(const Db &db, const QDate &today);
// The day's entry (empty when none).
QString TextOf(const Db &db, const QDate &day);
// Replaces the day's entry by the text, in one transaction. Throws DbError.
void Save(const Db &db, const QDate &day, const QString &text);

// The start-up switch of the options ("Y" on).
bool ShowsAtStartup(const Db &db);
void SetShowsAtStartup(const Db &db, bool on);

}  // namespace Diary
