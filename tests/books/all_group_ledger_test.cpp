/*
 * Checks the ledgers of several accounts at once, chosen by account name or by a stored value such
 * as group or city. Each test writes accounts and lines into the company database, loads the
 * display rows and compares them cell by cell, separators included. The print tests then pass the
 * loaded rows to Stage and read the Printing table of the catalog database back. Row positions
 * matter throughout: a block has a title, an opening, its lines and a total, with separators
 * between these parts.
 */
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "ContinueLedgerFixture.h"
#include "books/AllLedgerData.h"
#include "books/GroupLedgerData.h"

namespace all_group_ledger_test {

const QString kTen(10, QLatin1Char('-'));

using AllLedger = ContinueLedgerFixture;

// A row too short for the column gives an empty text here, so the comparison fails instead of the
// access.
QStringList column(const QList<QStringList> &rows, int c)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.value(c);
    return out;
}

TEST_F(AllLedger, AChosenAccountWithoutEntriesGetsItsWholeBlock)
{
    account(101, "Quiet Party");
    const auto rows = AllLedgerData::Load(gCompanyDb, "Quiet Party", d(2025, 4, 1), d(2026, 3, 31));
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0], (QStringList{"", kTen, kTen, QString(41, '-'), QString(38, '-'), kTen, kTen, kTen, kTen, kTen, ""}));
    EXPECT_EQ(rows[1], (QStringList{"101", "", "", "Quiet Party", "From 01-04-2025 To 31-03-2026", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[2], rows[0]);
    // A zero opening reads Cr. while the zero total below reads Dr., so the two texts are not
    // interchangeable. The account's id is in the last cell here but in the first cell of the
    // title row.
    EXPECT_EQ(rows[3], (QStringList{"", "01-04-2025", "", "Opening Balance", "", "", "", "", "0.00", "0.00 Cr.", "101"}));
    EXPECT_EQ(rows[5], (QStringList{"", "", "", "", "Total :", "0", "0.000", "0.000", "0.000", "0.00 Dr.", ""}));
    EXPECT_EQ(rows[6], rows[0]);
    // Nothing matches: the leading separator alone.
    EXPECT_EQ(AllLedgerData::Load(gCompanyDb, "Nobody", d(2025, 4, 1), d(2026, 3, 31)).size(), 1);
}

TEST_F(AllLedger, AllAccountsListsPeriodLinesAndBroughtForwardBalances)
{
    account(1, "Cash", 500.0, "D");
    account(101, "Brought forward");  // no opening, earlier lines only
    line(1, 101, d(2025, 5, 1), 300);
    account(102, "Nothing at all");
    account(103, "Opening only", 1234.567, "D");
    account(104, "Busy");
    // Busy starts the period at 10.00 Dr.; the credit of 4 brings it to 6.00 Dr. and the debit of
    // 2.5 to 8.50 Dr.
    line(2, 104, d(2025, 6, 30), 10);  // the day before: the opening
    line(3, 104, d(2025, 7, 1), -4, "Bank", "part", "Quick Receipt");
    line(4, 104, d(2025, 7, 2), 2.5, "Cash", "", "Sale", 1);
    const QDate from(2025, 7, 1), to(2025, 7, 31);

    auto rows = AllLedgerData::Load(gCompanyDb, AllLedgerData::AllAccountsItem(), from, to);
    QStringList titles;
    // Only a title has a first cell and no last one: postings fill both, the opening row only the
    // last, separators and totals neither.
    for (const auto &r : rows)
        if (!r[0].isEmpty() && r[10].isEmpty())
            titles << r[3];
    // The order is by name, not id: Busy is 104 and Opening only 103. An account with neither an
    // opening nor lines is left out.
    EXPECT_EQ(titles, (QStringList{"Brought forward", "Busy", "Opening only"}));  // cash: no line in the period

    const auto busy = AllLedgerData::Load(gCompanyDb, "Busy", from, to);
    ASSERT_EQ(busy.size(), 9);
    EXPECT_EQ(busy[3][7], "10.00");
    EXPECT_EQ(busy[3][9], "10.00 Dr.");
    EXPECT_EQ(busy[4], (QStringList{"3", "01-07-2025", "Rect", "Bank", "part", "", "", "", "4.00", "6.00 Dr.", "104"}));
    EXPECT_EQ(busy[5][2], "Sale");
    EXPECT_EQ(busy[5][9], "8.50 Dr.");
    // The totals cover the period's lines only, without the opening of 10, and always show three
    // decimals here; the balance beside them does include the opening.
    EXPECT_EQ(busy[7][7], "2.500");
    EXPECT_EQ(busy[7][8], "4.000");
    EXPECT_EQ(busy[7][9], "8.50 Dr.");

    const auto opening = AllLedgerData::Load(gCompanyDb, "Opening only", from, to);
    // Two decimals are the least shown, as in 10.00 above; a third appears when the amount has
    // one.
    EXPECT_EQ(opening[3][7], "1234.567");
    EXPECT_EQ(opening[3][9], "1234.567 Dr.");

    // With a line of its own in the period the cash account comes with its full opening.
    line(5, 1, d(2025, 7, 3), -100);
    rows = AllLedgerData::Load(gCompanyDb, AllLedgerData::AllAccountsItem(), from, to);
    EXPECT_EQ(column(rows, 3).count("Cash"), 2);  // its title and the Busy line's other side
    // The line of -100 leaves 400.00 Dr., so this text can only come from the opening row.
    EXPECT_TRUE(column(rows, 9).contains("500.00 Dr."));
}

TEST_F(AllLedger, TheBoxKeepsItsWildcardsAndThePrintStagesOpeningAndLines)
{
    account(101, "Party A", 5.0, "C");
    account(102, "Party B");
    account(103, "Other");
    line(9, 102, d(2025, 8, 1), 12);
    // The star stands for any ending and case is ignored, so both parties match and Other does
    // not.
    const auto rows = AllLedgerData::Load(gCompanyDb, "party*", d(2025, 4, 1), d(2026, 3, 31));
    QStringList titles;
    for (const auto &r : rows)
        if (r[4].startsWith("From "))
            titles << r[3];
    EXPECT_EQ(titles, (QStringList{"Party A", "Party B"}));

    // The dates given here differ from those loaded on purpose: they only fill the period heading
    // in T17, and the opening keeps its date of 01-04-2025.
    AllLedgerData::Stage(gCatalogDb, gCompanyDb, rows, d(2025, 5, 1), d(2025, 9, 30));
    // Reading by rowid checks the order in which the rows were staged.
    QSqlQuery q = gCatalogDb.query("SELECT t1, t3, T7, T16, T17, N1, N2, N3, N4, T27 FROM Printing ORDER BY rowid");
    QStringList seen;
    while (q.next())
        seen << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                            q.value(8).toString(), q.value(9).toString()}
                    .join('|');
    // Titles, separators and totals are not staged, which leaves three rows. N2 holds the debit
    // and N3 the credit, so Party A's opening of 5 Cr. gives 0 and 5; N4 is the account's id.
    EXPECT_EQ(seen, (QStringList{
                        "01-04-2025|Opening Balance|5.00 Cr.|Ledger of Party A|From : 01-05-2025 To 30-09-2025|0|0|5|101|Cr. Amount",
                        "01-04-2025|Opening Balance|0.00 Cr.|Ledger of Party B|From : 01-05-2025 To 30-09-2025|0|0|0|102|Cr. Amount",
                        "01-08-2025|Other|12.00 Dr.|Ledger of Party B|From : 01-05-2025 To 30-09-2025|9|12|0|102|Cr. Amount"}));
}

using GroupLedger = ContinueLedgerFixture;

TEST_F(GroupLedger, ChoicesAreTheStoredValues)
{
    group(16, "Debtors");
    group(17, "Creditors");
    account(101, "A");
    account(102, "B", 0.0, "D", 16, "");
    // The names come sorted, and Creditors is offered although no account is in it.
    EXPECT_EQ(GroupLedgerData::Choices(gCompanyDb, GroupLedgerData::Grouping::Group), (QStringList{"Creditors", "Debtors"}));
    EXPECT_TRUE(GroupLedgerData::Choices(gCompanyDb, GroupLedgerData::Grouping::City).isEmpty());
    // No city to choose: the empty text takes the accounts whose city is empty, not unset.
    const auto rows = GroupLedgerData::Load(gCompanyDb, GroupLedgerData::Grouping::City, "", d(2025, 4, 1), d(2026, 3, 31));
    EXPECT_EQ(column(rows, GroupLedgerData::Name).count("B"), 1);
    EXPECT_EQ(column(rows, GroupLedgerData::Name).count("A"), 0);
}

TEST_F(GroupLedger, AnEmptyAccountGetsItsFullBlockAndOpeningsKeepAThirdDecimal)
{
    using namespace GroupLedgerData;
    group(16, "Debtors");
    account(101, "Empty");
    account(102, "Three", 1234.567, "D");
    account(103, "Half", 1234.5, "D");
    const auto rows = Load(gCompanyDb, Grouping::Group, "debtors", d(2025, 4, 1), d(2026, 3, 31));
    const QString d35(35, '-');
    // The separators around a title leave the first cell empty; those around the total fill it
    // with dashes.
    const QStringList top{"", kTen, d35, d35, kTen, kTen, kTen, "", "", ""};
    const QStringList closing{kTen, kTen, d35, d35, kTen, kTen, kTen, "", "", ""};
    // One leading separator, then six rows for each account: title, separator, opening, separator,
    // total, separator. The openings are therefore at rows 3, 9 and 15.
    ASSERT_EQ(rows.size(), 1 + 3 * 6);
    EXPECT_EQ(rows[0], top);
    EXPECT_EQ(rows[1], (QStringList{"", "", "Empty", "From 01-04-2025 To 31-03-2026", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[2], top);
    // The ninth cell joins name and city, and the city is empty here. The Y is absent from the
    // title, separator and total rows.
    EXPECT_EQ(rows[3], (QStringList{"01-04-2025", "", "Opening Balance", "", "", "0.00", "0.00 Cr.", "101", "Empty : ", "Y"}));
    EXPECT_EQ(rows[4], closing);
    EXPECT_EQ(rows[5], (QStringList{"", "", "", "Total :", "0.000", "0.000", "0.00 Dr.", "", "", ""}));
    EXPECT_EQ(rows[6], closing);
    // Blocks follow the names, so Half (103) comes before Three (102).
    EXPECT_EQ(rows[9][Debit], "1234.50");
    EXPECT_EQ(rows[15][Debit], "1234.567");
    EXPECT_EQ(rows[15][GroupLedgerData::Balance], "1234.567 Dr.");
}

TEST_F(GroupLedger, TheChoiceMatchesWholeIgnoringCase)
{
    using namespace GroupLedgerData;
    struct Case {
        // Unlike the account box of the other ledger, a choice has no wildcards: the hash, star
        // and brackets match only themselves. Shop 22 and M would be listed if they were read as
        // patterns.
        const char *city, *choice;
        bool listed;
    } cases[] = {{"Shop #2", "Shop #2", true}, {"Shop 22", "Shop #2", false}, {"D'Souza Nagar", "d'souza nagar", true},
                 {"[Main]", "[Main]", true},   {"M", "[Main]", false},        {"Pune", "Pun*", false}};
    qint64 id = 100;
    for (const Case &c : cases) {
        // Each case starts with empty tables, so the one account added below decides the result.
        gCompanyDb.exec("DELETE FROM Account");
        gCompanyDb.exec("DELETE FROM Ledger");
        account(++id, "Tailor", 0.0, "D", 16, QString::fromUtf8(c.city));
        line(1, id, d(2025, 5, 1), 10);
        const auto rows = Load(gCompanyDb, Grouping::City, QString::fromUtf8(c.choice), d(2025, 4, 1), d(2026, 3, 31));
        // A match adds a block after the leading separator; without one there is a single row.
        EXPECT_EQ(rows.size() > 1, c.listed) << c.city << " / " << c.choice;
    }
    // No match: the top separator alone.
    EXPECT_EQ(Load(gCompanyDb, Grouping::Agent, "Nobody", d(2025, 4, 1), d(2026, 3, 31)).size(), 1);
}

TEST_F(GroupLedger, ThePrintStagesMarkedRowsUnderTheChoice)
{
    using namespace GroupLedgerData;
    group(16, "Debtors");
    account(101, "Tailor", 0.0, "D", 16, "Pune");
    line(4, 101, d(2025, 5, 1), -20, "Cash", "paid");
    const auto rows = Load(gCompanyDb, Grouping::Group, "Debtors", d(2025, 4, 1), d(2026, 3, 31));
    // The end date differs from the loaded one, which shows that the heading takes its period from
    // this call.
    Stage(gCatalogDb, gCompanyDb, rows, "Debtors", d(2025, 4, 1), d(2025, 6, 30));
    QSqlQuery q = gCatalogDb.query("SELECT t1, t3, M1, N2, N3, T7, N4, T16, T17, t18 FROM Printing ORDER BY rowid");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "Opening Balance");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), "paid");
    EXPECT_EQ(q.value(3).toDouble(), 0.0);
    // The line of -20 is staged unsigned in the credit column, with the debit at 0.
    EXPECT_EQ(q.value(4).toDouble(), 20.0);
    EXPECT_EQ(q.value(5).toString(), "20.00 Cr.");
    EXPECT_EQ(q.value(6).toInt(), 101);
    EXPECT_EQ(q.value(7).toString(), "Ledger of Tailor : Pune");
    EXPECT_EQ(q.value(8).toString(), "From : 01-04-2025 To 30-06-2025");
    EXPECT_EQ(q.value(9).toString(), "Debtors");
    // Two rows in all, the opening and the one line.
    EXPECT_FALSE(q.next());
}

}  // namespace all_group_ledger_test
