/*
 * Reads and writes reminders and diary entries through a database the caller passes in, and works
 * out the month grid that shows them. Nothing changeable is kept between calls. DayNumbers lays
 * the month out in 42 cells, and DayTexts uses that layout to drop each open reminder into its
 * day. List lines are loaded first and then staged for printing under the same period.
 */
#include "messaging/ReminderBook.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "printing/ReportPrintPipeline.h"

namespace ReminderBook {

QList<Contact> Contacts(const Db &db)
{
    // The id as second sort key gives accounts of the same name a fixed order.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT AccountID, AccountName FROM Account WHERE AccountsGroupID IN (16, 17) "
        "OR AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (16, 17)) "
        "ORDER BY AccountName, AccountID"));
    QList<Contact> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

qint64 Save(const Db &db, const Reminder &r)
{
    // The new id is read and used inside one transaction, and the row stays only if commit is
    // reached.
    DbTransaction tx(db);
    const qint64 id = db.NextIdMaxPlusOne(QStringLiteral("Reminder"), QStringLiteral("ReminderID"));
    // Completed is stored as the text '1' or '0', which the queries below compare as text. Without
    // a chosen account a typed NULL is bound, so no account id of 0 gets stored.
    db.exec(QStringLiteral("INSERT INTO Reminder (ReminderID, AccountName, Subject, ReminderDate, Notes, Completed, AccountID) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id, DbValue::text(r.accountName), DbValue::text(r.subject), DbValue::isoDate(r.date), DbValue::text(r.notes),
             r.completed ? QStringLiteral("1") : QStringLiteral("0"),
             r.accountId ? QVariant(*r.accountId) : QVariant(QMetaType(QMetaType::LongLong))});
    tx.commit();
    return id;
}

}  // namespace ReminderBook

namespace MonthCalendar {

const QStringList &MonthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),     QStringLiteral("April"),
        QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

int DaysInMonth(const QString &monthName, int year)
{
    // indexOf gives -1 for an unknown name, which becomes 0 here. The match is exact, so "march"
    // is unknown.
    const int month = MonthNames().indexOf(monthName) + 1;
    if (month == 0)
        return 0;
    if (month == 2) {
        // 2024 and 2000 are leap years, 2023 and 1900 are not.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    // February's 0 only holds its place; that month has returned above.
    static const int days[] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1];
}

Cell CellOfDay(int day, int firstWeekday)
{
    // With the 1st on a Friday (5), day 1 gives k = 5, row 0, column 5, and day 3 gives k = 7, row
    // 1, column 0. The furthest case, day 31 with the 1st on a Saturday, gives k = 36, row 5,
    // column 1, so 42 cells are enough.
    const int k = firstWeekday + day - 1;
    return {k / 7, k % 7};
}

std::array<QString, 42> DayNumbers(int year, int month)
{
    std::array<QString, 42> out;
    const QDate first(year, month, 1);
    // A month outside 1 to 12 makes the date invalid and returns 42 empty texts; this check also
    // protects the at() call below.
    if (!first.isValid())
        return out;
    const int firstWeekday = first.dayOfWeek() % 7;  // Qt: Monday 1 .. Sunday 7
    const int n = DaysInMonth(MonthNames().at(month - 1), year);
    for (int d = 1; d <= n; ++d)
        out[CellOfDay(d, firstWeekday).index()] = QString::number(d);
    return out;
}

int MarkedCell(const std::array<QString, 42> &numbers, int todaysDay)
{
    // Text comparison works because DayNumbers writes its numbers the same way, without leading
    // zeros. Cells outside the month are empty and cannot match.
    const QString wanted = QString::number(todaysDay);
    for (int i = 0; i < 42; ++i)
        if (numbers[i] == wanted)
            return i;
    return -1;
}

QPoint PopupPlace(const QRect &cell, const Cell &at, const QSize &popup)
{
    // One pixel stands for the 15-twip gap.
    const int left = at.col == 6 ? cell.left() + cell.width() - popup.width() : cell.left();
    // A cell in row 4 with top 400 and a pop-up 120 high gives 279, leaving one pixel between
    // them. In column 6, a cell at left 600, 100 wide, puts a 250 wide pop-up at 450.
    const int top = at.row <= 3 ? cell.top() + cell.height() + 1 : cell.top() - popup.height() - 1;
    return {left, top};
}

std::array<QString, 42> DayTexts(const Db &db, int year, int month)
{
    std::array<QString, 42> out;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return out;
    const std::array<QString, 42> numbers = DayNumbers(year, month);
    // Both bounds count, hence the last day is the first plus the month's length less one.
    QSqlQuery q = db.query(QStringLiteral("SELECT ReminderDate, Subject, Notes FROM Reminder "
                                          "WHERE Completed = '0' AND ReminderDate BETWEEN ? AND ? ORDER BY Subject"),
                           {DbValue::isoDate(first), DbValue::isoDate(first.addDays(first.daysInMonth() - 1))});
    while (q.next()) {
        const QDate d = DbValue::fromStoredDate(q.value(0));
        if (!d.isValid())
            continue;
        const QString text = q.value(1).toString() + QLatin1Char('\n') + q.value(2).toString();
        // The day's number finds its cell, so the placing agrees with the grid DayNumbers gives
        // for the same month.
        const int cell = MarkedCell(numbers, d.day());
        if (cell < 0)
            continue;
        // Each later reminder goes in front, so a day reads in descending
        // subject order; a line break keeps two reminders apart.
        out[cell] = out[cell].isEmpty() ? text : text + QLatin1Char('\n') + out[cell];
    }
    return out;
}

QString MonthHeader(int year, int month)
{
    // value() gives an empty name for a month out of range, where at() would assert.
    return MonthNames().value(month - 1) + QStringLiteral(", ") + QString::number(year);
}

QString LongDate(const QDate &date)
{
    // The locale is fixed, so the names are English whatever the system's language.
    return QLocale(QLocale::English).toString(date, QStringLiteral("dddd - MMMM dd, yyyy"));
}

}  // namespace MonthCalendar

namespace ReminderList {

QList<Line> Load(const Db &db, const QDate &from, const QDate &to, const Filter &filter, const QDate &today)
{
    QString where = QStringLiteral("r.ReminderDate BETWEEN ? AND ?");
    QVariantList params{DbValue::isoDate(from), DbValue::isoDate(to)};
    // The view narrows the period further: for the 1st to the 30th with today the 10th, Upcoming
    // gives the 10th to the 30th and Past the 1st to the 9th. Each condition adds its parameter at
    // the same moment, because values are bound by position.
    if (filter.view == View::Upcoming) {
        where += QStringLiteral(" AND r.ReminderDate >= ?");
        params << DbValue::isoDate(today);
    } else if (filter.view == View::Past) {
        where += QStringLiteral(" AND r.ReminderDate < ?");
        params << DbValue::isoDate(today);
    }
    // NULL, empty and '0' all count as pending. The same expression filters the rows and is
    // selected as the last column, so the two cannot disagree.
    const QString pending = QStringLiteral("coalesce(r.Completed, '') IN ('', '0')");
    // With both kinds switched off nothing can match, so the database is not asked.
    if (!filter.completed && !filter.pending)
        return {};
    if (!filter.completed)
        where += QStringLiteral(" AND ") + pending;
    else if (!filter.pending)
        where += QStringLiteral(" AND NOT ") + pending;
    // The mobile comes in the same query: the first account of the name.
    QSqlQuery q = db.query(QStringLiteral("SELECT r.ReminderID, r.Subject, r.ReminderDate, r.AccountName, "
                                          "(SELECT a.mobile FROM Account a WHERE a.AccountName = r.AccountName "
                                          " ORDER BY a.AccountID LIMIT 1), r.Notes, %1 FROM Reminder r WHERE %2 "
                                          "ORDER BY r.ReminderDate, r.ReminderID")
                               .arg(pending, where),
                           params);
    QList<Line> out;
    while (q.next()) {
        Line l;
        l.reminderId = q.value(0).toLongLong();
        l.subject = q.value(1).toString();
        l.date = DbValue::fromStoredDate(q.value(2));
        l.contact = q.value(3).toString();
        l.mobile = q.value(4).toString();
        l.notes = q.value(5).toString();
        // The column holds the result of the pending test, 1 or 0, so 0 means completed.
        l.completed = q.value(6).toInt() == 0;
        out.append(l);
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<Line> &lines, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> rows;
    rows.reserve(lines.size());
    for (const Line &l : lines)
        rows.append({{{QStringLiteral("t1"), FormatDMY(l.date)},
                      {QStringLiteral("t2"), l.contact},
                      {QStringLiteral("t3"), l.mobile},
                      {QStringLiteral("t4"), l.notes},
                      {QStringLiteral("T5"), l.status()}}});
    ReportPrintPipeline::StageHeader header;
    header.heading = QStringLiteral("REMINDER LIST FROM : ");
    // The period printed is the one passed in, not taken from the lines: pass the dates used in
    // Load. An empty list still stages its heading.
    header.period = FormatDMY(from) + QStringLiteral(" TO : ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

void ToggleCompleted(const Db &db, qint64 reminderId)
{
    // Uses the pending test of Load, so a reminder with NULL becomes '1' on the first call and '0'
    // on the second. Flipping within the statement needs no read beforehand.
    db.exec(QStringLiteral("UPDATE Reminder SET Completed = CASE WHEN coalesce(Completed, '') IN ('', '0') THEN '1' "
                           "ELSE '0' END WHERE ReminderID = ?"),
            {reminderId});
}

void Remove(const Db &db, qint64 reminderId)
{
    db.exec(QStringLiteral("DELETE FROM Reminder WHERE ReminderID = ?"), {reminderId});
}

}  // namespace ReminderList

namespace Diary {

QString TextAtOpening(const Db &db, const QDate &today)
{
    // Of the entries up to today, the one written last: rows are only ever
    // added, so the largest rowid is the latest written.
    return db.scalar(QStringLiteral("SELECT Diary FROM Diary WHERE \"Date\" <= ? ORDER BY rowid DESC LIMIT 1"),
                     {DbValue::isoDate(today)})
        .toString();
}

QString TextOf(const Db &db, const QDate &day)
{
    return db.scalar(QStringLiteral("SELECT Diary FROM Diary WHERE \"Date\" = ? ORDER BY rowid DESC LIMIT 1"),
                     {DbValue::isoDate(day)})
        .toString();
}

void Save(const Db &db, const QDate &day, const QString &text)
{
    DbTransaction tx(db);
    // Clears all rows of the day before adding the new one. Inserting afresh, instead of updating,
    // normally gives the row the largest rowid, which TextAtOpening relies on: rewriting the 3rd
    // after the 5th makes the 3rd's text the one shown on the 6th.
    db.exec(QStringLiteral("DELETE FROM Diary WHERE \"Date\" = ?"), {DbValue::isoDate(day)});
    db.exec(QStringLiteral("INSERT INTO Diary (\"Date\", Diary) VALUES (?, ?)"), {DbValue::isoDate(day), DbValue::text(text)});
    tx.commit();
}

bool ShowsAtStartup(const Db &db)
{
    // Exactly "Y" means on; NULL, a missing row or "y" means off.
    return db.scalar(QStringLiteral("SELECT DiaryAtStartup FROM Options LIMIT 1")).toString() == QLatin1String("Y");
}

void SetShowsAtStartup(const Db &db, bool on)
{
    // No WHERE, so all rows of Options agree and it does not matter which one ShowsAtStartup
    // reads.
    db.exec(QStringLiteral("UPDATE Options SET DiaryAtStartup = ?"), {on ? QStringLiteral("Y") : QStringLiteral("N")});
}

}  // namespace Diary
