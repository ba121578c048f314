// The reminder book, the month calendar's arithmetic, the reminder list with
// its staging, and the diary.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "messaging/ReminderBook.h"
#include "support/TestEnv.h"

namespace {

// Every row as "value|value|..." (NULL as "<null>"), one line per row.
QString valuesOf(const Db &db, const char *sql)
{
    QSqlQuery q = db.query(QString::fromLatin1(sql));
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        // NULL and empty text must stay apart here: an empty cell leaves nothing between two bars,
        // while NULL prints as "<null>". The save test relies on this to tell a cleared account
        // name from an absent account id.
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << cells.join(QLatin1Char('|'));
    }
    // The last row has no trailing newline, and a query without rows gives an empty string, the
    // same as one row with a single empty cell.
    return rows.join(QLatin1Char('\n'));
}

// Every test starts with no reminders and no diary texts. Accounts are left as the base class made
// them, so a test that depends on the exact contacts has to clear them itself.
class Reminders : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the statements below would still run on a database that may not be ready.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec("DELETE FROM Reminder");
        gCompanyDb.exec("DELETE FROM Diary");
    }
    // Inserts past ReminderBook::Save, so a test can pick the id and store what Save is not asked
    // to write here, such as a NULL date (an invalid QVariant) or a NULL completed flag.
    void reminder(qint64 id, const QVariant &date, const QVariant &subject, const QVariant &notes, const QVariant &completed,
                  const QVariant &name = QString())
    {
        gCompanyDb.exec("INSERT INTO Reminder (ReminderID, ReminderDate, Subject, Notes, Completed, AccountName) "
                        "VALUES (?,?,?,?,?,?)",
                        {id, date, subject, notes, completed, name});
    }
};

TEST_F(Reminders, ContactsAreDebtorsAndCreditorsOneLevelDeep)
{
    // The four groups cleared here are the ones whose accounts count as contacts in the starting
    // data. The empty list that follows proves that no other group feeds it.
    gCompanyDb.exec("DELETE FROM Account WHERE AccountsGroupID IN (16, 17, 32, 34)");
    EXPECT_TRUE(ReminderBook::Contacts(gCompanyDb).isEmpty());
    // Group 900 lies under 32. An account of 32 itself is a contact, but one of 900 is a level too
    // deep, so "Grandchild" must be missing from the result, as must "Rent" in group 25.
    gCompanyDb.exec("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) VALUES (900, 'Walk-in', 32)");
    const struct {
        qint64 id;
        const char *name;
        int group;
    } accounts[] = {{801, "Zeta Traders", 17}, {802, "Anil", 16}, {803, "Customer One", 32}, {804, "Grandchild", 900},
                    {805, "Rent", 25}};
    for (const auto &a : accounts)
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES (?,?,?)",
                        {a.id, QString::fromLatin1(a.name), a.group});
    QStringList names;
    for (const auto &c : ReminderBook::Contacts(gCompanyDb))
        names << c.name;
    // The accounts went in with Zeta first, so this order can only come from sorting by name.
    EXPECT_EQ(names, (QStringList{"Anil", "Customer One", "Zeta Traders"}));
}

TEST_F(Reminders, SaveTakesTheNextIdAndStoresTheFlagAsText)
{
    ReminderBook::Reminder r;
    r.accountName = QStringLiteral("Anil");
    r.accountId = 802;
    r.subject = QStringLiteral("Trial");
    r.date = QDate(2025, 3, 4);
    r.completed = true;
    // On the empty table the first id is 1, and the next save takes 2. The same struct is saved
    // twice, so an id is given by the save and not by the caller.
    EXPECT_EQ(ReminderBook::Save(gCompanyDb, r), 1);
    r.completed = false;
    r.accountName.clear();
    r.accountId.reset();
    EXPECT_EQ(ReminderBook::Save(gCompanyDb, r), 2);
    // The second row shows the two kinds of absence: the cleared name is stored as empty text, the
    // reset account id as NULL.
    EXPECT_EQ(valuesOf(gCompanyDb, "SELECT ReminderID, AccountName, ReminderDate, Completed, AccountID FROM Reminder "
                                   "ORDER BY ReminderID"),
              QStringLiteral("1|Anil|2025-03-04|1|802\n2||2025-03-04|0|<null>"));
    gCompanyDb.exec("CREATE TRIGGER reminder_fail BEFORE INSERT ON Reminder BEGIN SELECT RAISE(ABORT, 'disk'); END");
    // The trigger aborts the insert inside the database. Save has to let the DbError out, and the
    // count below shows that no third row was left.
    EXPECT_THROW(ReminderBook::Save(gCompanyDb, r), DbError);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Reminder").toInt(), 2);
}

TEST_F(Reminders, MonthArithmetic)
{
    // 2100 divides by 100 but not by 400, so its February has 28 days, while 2000 divides by 400
    // and has 29. A misspelt or lower-case month name is not recognised and gives 0.
    const struct {
        const char *month;
        int year, days;
    } cases[] = {{"February", 2100, 28}, {"February", 2028, 29}, {"February", 2000, 29}, {"February", 2026, 28},
                 {"April", 2025, 30},    {"December", 2025, 31}, {"Febuary", 2025, 0},   {"march", 2025, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(MonthCalendar::DaysInMonth(QString::fromLatin1(c.month), c.year), c.days) << c.month << c.year;

    // March 2025 begins on a Saturday: the 30th and 31st fall into row 5.
    const auto march = MonthCalendar::DayNumbers(2025, 3);
    // Cells run row by row from Sunday, seven to a row. With the 1st on a Saturday (cell 6), day d
    // stands in cell d + 5: the 30th in 35, the 31st in 36.
    EXPECT_EQ(march[6], QStringLiteral("1"));
    EXPECT_EQ(march[35], QStringLiteral("30"));
    EXPECT_EQ(march[36], QStringLiteral("31"));
    EXPECT_EQ(march[0], QString());
    // February 2026 begins on a Sunday: rows 4 and 5 stay empty.
    const auto feb = MonthCalendar::DayNumbers(2026, 2);
    // Here the 1st is in cell 0, so day d stands in cell d - 1 and the 28th closes row 3 at cell
    // 27.
    EXPECT_EQ(feb[0], QStringLiteral("1"));
    EXPECT_EQ(feb[27], QStringLiteral("28"));
    for (int i = 28; i < 42; ++i)
        EXPECT_EQ(feb[i], QString()) << i;

    // Today's day number is marked in any month, nowhere when the month is shorter.
    EXPECT_EQ(MonthCalendar::MarkedCell(march, 4), 9);
    // February 2026 has no 30th, so there is no cell to mark and the result is -1. In March above,
    // day 4 gives 4 + 5 = 9.
    EXPECT_EQ(MonthCalendar::MarkedCell(feb, 30), -1);

    // In rows 0 to 3 the pop-up opens one pixel below the cell: 200 + 66 + 1 = 267. In rows 4 and
    // 5 it opens one pixel above: 200 - 121 - 1 = 78. In the last column its right edge lines up
    // with the cell's, which gives x = 100 + 80 - 216 = -36 for this made-up cell.
    const QRect cell(100, 200, 80, 66);
    const QSize popup(216, 121);
    struct Place {
        int row, col, x, y;
    } places[] = {{0, 0, 100, 267}, {3, 2, 100, 267}, {4, 1, 100, 78}, {5, 6, 100 + 80 - 216, 78}, {2, 6, 100 + 80 - 216, 267}};
    for (const auto &p : places)
        EXPECT_EQ(MonthCalendar::PopupPlace(cell, {p.row, p.col}, popup), QPoint(p.x, p.y)) << p.row << "," << p.col;

    EXPECT_EQ(MonthCalendar::MonthHeader(2025, 3), QStringLiteral("March, 2025"));
    EXPECT_EQ(MonthCalendar::LongDate(QDate(2024, 3, 4)), QStringLiteral("Monday - March 04, 2024"));
}

TEST_F(Reminders, DayTextsHoldTheMonthsOpenRemindersSubjectsDescending)
{
    reminder(1, "2025-03-04", "A", "first", "0");
    reminder(2, "2025-03-04", "B", "second", "0");
    reminder(3, "2025-03-05", "Done", "x", "1");
    // Has the same day number as reminders 1 and 2. If the month were ignored, its text would turn
    // up in cell 9 along with theirs.
    reminder(4, "2025-04-04", "Next month", "x", "0");
    reminder(5, QVariant(), "Dateless", "x", "0");
    reminder(6, "2025-03-31", QVariant(), "only notes", "0");
    const auto texts = MonthCalendar::DayTexts(gCompanyDb, 2025, 3);
    EXPECT_EQ(texts[9], QStringLiteral("B\nsecond\nA\nfirst"));  // the 4th
    EXPECT_EQ(texts[10], QString());                             // completed
    // A NULL subject still takes its line, so the text begins with the line break before the
    // notes.
    EXPECT_EQ(texts[36], QStringLiteral("\nonly notes"));        // the 31st
    int filled = 0;
    for (const QString &t : texts)
        filled += t.isEmpty() ? 0 : 1;
    // Only the 4th and the 31st may hold text. The count catches a dateless or foreign reminder
    // that landed in a cell not looked at above.
    EXPECT_EQ(filled, 2);
}

TEST_F(Reminders, ListReadsThePeriodWithMobilesAndStatus)
{
    // Two accounts differ only in case. A reminder for "Twin" matches both, and the lower id, 910,
    // must supply the mobile.
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, mobile) VALUES (910, 'Twin', '111'), (911, 'twin', '222'), "
                    "(912, 'Anil', '9876543210')");
    reminder(1, "2025-06-01", "From day", "n1", "0", "ANIL");
    reminder(2, "2025-06-30", "To day", "n2", "1", "Twin");
    reminder(3, "2025-06-15", QVariant(), QVariant(), QVariant(), QVariant());
    reminder(4, "2025-07-01", "Outside", "", "0", "Anil");
    reminder(5, "2025-06-20", "Nobody", "", "", "No Such Party");
    const QDate from(2025, 6, 1), to(2025, 6, 30), today(2025, 6, 16);
    auto load = [&](ReminderList::Filter f) { return ReminderList::Load(gCompanyDb, from, to, f, today); };
    const auto all = load({});
    // Both ends of the period belong to it: the 1st and the 30th are in, 1 July is out. The lines
    // come by date, so the ids run 1, 3, 5, 2.
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].reminderId, 1);
    EXPECT_EQ(all[0].mobile, QStringLiteral("9876543210"));  // name without case
    EXPECT_EQ(all[0].status(), QStringLiteral("Pending"));
    EXPECT_EQ(all[1].reminderId, 3);
    EXPECT_EQ(all[1].contact, QString());
    EXPECT_EQ(all[1].status(), QStringLiteral("Pending"));  // empty counts as pending
    EXPECT_EQ(all[2].mobile, QString());                     // no such account
    EXPECT_EQ(all[3].mobile, QStringLiteral("111"));         // the first by id
    EXPECT_EQ(all[3].status(), QStringLiteral("Complete"));
    // A period that ends before it starts gives an empty list; the two dates are not swapped.
    EXPECT_TRUE(ReminderList::Load(gCompanyDb, to, from, {}, today).isEmpty());

    // The first flag lets completed lines through, the second pending ones; with both off nothing
    // is left. Seen from 16 June, the 20th and 30th are upcoming, the 1st and 15th past. Ids 3 and
    // 5, with a NULL and an empty flag, are filtered as pending too.
    struct Case {
        ReminderList::Filter filter;
        QList<qint64> ids;
    } cases[] = {
        {{ReminderList::View::Upcoming, true, true}, {5, 2}},
        {{ReminderList::View::Past, true, true}, {1, 3}},
        {{ReminderList::View::All, true, false}, {2}},
        {{ReminderList::View::All, false, true}, {1, 3, 5}},
        {{ReminderList::View::All, false, false}, {}},
    };
    for (const Case &c : cases) {
        QList<qint64> ids;
        for (const auto &l : load(c.filter))
            ids << l.reminderId;
        EXPECT_EQ(ids, c.ids);
    }

    ReminderList::ToggleCompleted(gCompanyDb, 1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT Completed FROM Reminder WHERE ReminderID = 1").toString(), QStringLiteral("1"));
    ReminderList::ToggleCompleted(gCompanyDb, 1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT Completed FROM Reminder WHERE ReminderID = 1").toString(), QStringLiteral("0"));
    ReminderList::Remove(gCompanyDb, 5);
    // Five reminders were inserted, the one outside the period included, so removing one leaves
    // four.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Reminder").toInt(), 4);
}

TEST_F(Reminders, StagingWritesOneRowPerLineWithTheLoadedPeriod)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City) VALUES ('Test Tailors', 'Pune')");
    ReminderList::Line l;
    l.subject = QStringLiteral("not staged");
    l.date = QDate(2025, 6, 2);
    l.contact = QStringLiteral("Anil");
    l.mobile = QStringLiteral("98");
    l.notes = QStringLiteral("call");
    l.completed = true;
    // The second line is default-made: it has no date, which must stage as empty text, and its
    // status reads Pending. It still gets a row of its own.
    ReminderList::Stage(gCatalogDb, gCompanyDb, {l, ReminderList::Line{}}, QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_EQ(valuesOf(gCatalogDb, "SELECT t1, t2, t3, t4, T5, T16, T17, c1, c4 FROM Printing ORDER BY N1"),
              QStringLiteral("02-06-2025|Anil|98|call|Complete|REMINDER LIST FROM : |01-06-2025 TO : 30-06-2025|Test Tailors|Pune\n"
                             "||||Pending|REMINDER LIST FROM : |01-06-2025 TO : 30-06-2025|Test Tailors|Pune"));
    // Staging replaces what the last run left in Printing. An empty list therefore has to clear
    // the two rows above, or the next print would show them.
    ReminderList::Stage(gCatalogDb, gCompanyDb, {}, QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

TEST_F(Reminders, DiaryKeepsOneTextPerDay)
{
    const QDate today(2025, 6, 16);
    EXPECT_EQ(Diary::TextAtOpening(gCompanyDb, today), QString());
    Diary::Save(gCompanyDb, today, QStringLiteral("first"));
    Diary::Save(gCompanyDb, today, QStringLiteral("second"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Diary").toInt(), 1);
    EXPECT_EQ(Diary::TextOf(gCompanyDb, today), QStringLiteral("second"));
    Diary::Save(gCompanyDb, today.addDays(3), QStringLiteral("future"));   // after today: not shown at opening
    Diary::Save(gCompanyDb, today.addDays(-5), QStringLiteral("earlier"));  // written last
    // Today has the text "second", yet "earlier" is expected: among the days up to today, the text
    // written last wins, not the one with the latest date.
    EXPECT_EQ(Diary::TextAtOpening(gCompanyDb, today), QStringLiteral("earlier"));
    Diary::Save(gCompanyDb, today.addDays(-5), QString());  // an empty save
    EXPECT_EQ(Diary::TextOf(gCompanyDb, today.addDays(-5)), QString());
    // Saving an empty text keeps a row for the day instead of removing it.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Diary WHERE \"Date\" = ?", {today.addDays(-5).toString(Qt::ISODate)}).toInt(), 1);

    // A failure between the delete and the insert keeps the day's old text.
    gCompanyDb.exec("CREATE TRIGGER diary_fail BEFORE INSERT ON Diary BEGIN SELECT RAISE(ABORT, 'disk'); END");
    // Save deletes the day's row before it inserts the new one, so both steps must be undone
    // together when the insert fails.
    EXPECT_THROW(Diary::Save(gCompanyDb, today, QStringLiteral("lost?")), DbError);
    EXPECT_EQ(Diary::TextOf(gCompanyDb, today), QStringLiteral("second"));

    Diary::SetShowsAtStartup(gCompanyDb, true);
    EXPECT_TRUE(Diary::ShowsAtStartup(gCompanyDb));
    gCompanyDb.exec("UPDATE Options SET OT40 = 'Y'");
    // OT40 is set between the two calls, so this second write of the flag would show if it
    // overwrote other columns of the Options row.
    Diary::SetShowsAtStartup(gCompanyDb, false);
    EXPECT_FALSE(Diary::ShowsAtStartup(gCompanyDb));
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT40 FROM Options").toString(), QStringLiteral("Y"));  // the serial title stays
}

}  // namespace
