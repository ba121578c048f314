/*
 * Tests the date rules against a pinned clock: financial year limits, freeze dates, parsing of
 * typed dates and completion of short ones. The functions under test read shared globals and the
 * Clock, and refusals are observed through the MsgBox history. A test therefore sets the globals
 * or clock first, calls the function, then inspects its result and any recorded messages.
 */
#include <gtest/gtest.h>

#include "common/Facades.h"
#include "common/globals.h"
#include "common/modDates.h"

namespace {

// Puts the clock, the freeze dates and the facades into a known state around each test. These are
// globals that outlive a single test, so a value left behind would change the outcome of the next
// one.
class DateRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        Facades::resetForTest();
        // Expected results below depend on this day: a bare day number takes December 2026, and
        // the 16th counts as today.
        Clock::setNow(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        gFYStart = QDate(2026, 4, 1);
        gFYEnd = QDate(2027, 3, 31);
        // A null QDate means that no freeze is set.
        gFreezeSaleDate = gFreezePaymentDate = gFreezeBankDate = gFreezeJournalDate = QDate();
    }
    void TearDown() override
    {
        Clock::setNow(QDateTime());
        gFreezeSaleDate = gFreezePaymentDate = gFreezeBankDate = gFreezeJournalDate = QDate();
        Facades::resetForTest();
    }
};

TEST_F(DateRules, FinancialYearIncludesBothEndsAndNamesThemWhenRefusing)
{
    EXPECT_TRUE(IsDateInFinancialYear(QDate(2026, 4, 1)));
    EXPECT_TRUE(IsDateInFinancialYear(QDate(2027, 3, 31)));
    EXPECT_TRUE(MsgBox::History().empty());

    EXPECT_FALSE(IsDateInFinancialYear(QDate(2026, 3, 31)));
    EXPECT_FALSE(IsDateInFinancialYear(QDate(2027, 4, 1)));
    // A null date is refused with a message like any date outside the year, which makes three
    // messages in total.
    EXPECT_FALSE(IsDateInFinancialYear(QDate()));
    ASSERT_EQ(MsgBox::History().size(), 3u);
    const auto &shown = MsgBox::History().front();
    EXPECT_EQ(shown.text, "The selected Date does not fall within current Finanical Year Limits.\n"
                          "Date must be within 01-04-2026 and 31-03-2027");
    EXPECT_EQ(shown.style, MsgBox::vbCritical);
    EXPECT_TRUE(shown.title.isEmpty());
    // QString tells empty from null, and the title has to be an empty string that was actually
    // passed.
    EXPECT_FALSE(shown.title.isNull());
}

TEST_F(DateRules, FreezeChecksRefuseOnOrBeforeTheFreezeDate)
{
    // Pairs each check with the global it reads, so one loop can set the freeze date through the
    // pointer and expect the matching words in the message.
    struct Check {
        bool (*fn)(const QDate &);
        QDate *freeze;
        const char *words;
    } checks[] = {
        {CheckSaleFreeze, &gFreezeSaleDate, "Sale & Prch"},
        {CheckPaymentFreeze, &gFreezePaymentDate, "Payment & Receipt"},
        {CheckBankFreeze, &gFreezeBankDate, "Bank Entries"},
        {CheckJournalFreeze, &gFreezeJournalDate, "Journal Entries"},
    };
    for (const Check &c : checks) {
        // History builds up across calls, so it is cleared for each check; the count of 2 below
        // then covers just its two refusals.
        MsgBox::History().clear();
        *c.freeze = QDate();
        EXPECT_TRUE(c.fn(QDate(2000, 1, 1))) << c.words;  // no freeze: every date passes
        *c.freeze = QDate(2024, 3, 31);
        EXPECT_TRUE(c.fn(QDate(2024, 4, 1))) << c.words;
        EXPECT_FALSE(c.fn(QDate(2024, 3, 31))) << c.words;
        EXPECT_FALSE(c.fn(QDate(2023, 1, 1))) << c.words;
        ASSERT_EQ(MsgBox::History().size(), 2u);
        const auto &shown = MsgBox::History().front();
        EXPECT_EQ(shown.title, "Can't be Delete or Modift Entries");
        EXPECT_EQ(shown.style, MsgBox::vbCritical);
        EXPECT_EQ(shown.text, QString::fromLatin1(c.words) +
                                  " Data Freeze Upto Date : 31-03-2024\n\n"
                                  "Go To Help---->Freeze Data----Set Freeeze Date\n"
                                  "Can't be Delete or Modift Entries");
        *c.freeze = QDate();
    }
}

TEST_F(DateRules, ParseUserDateReadsTheFormsUsersType)
{
    // A missing year comes from the clock, so 5-3 gives 2026. Two-digit years split between 29 and
    // 30: 29 becomes 2029 and 30 becomes 1930. Digits without separators, such as 1203, are
    // refused here although CompleteShortDate accepts them. Days that don't exist, such as 31-04,
    // give a null date.
    const struct {
        const char *text;
        QDate expected;
    } cases[] = {
        {"12/03/2026", QDate(2026, 3, 12)}, {"12-Mar-26", QDate(2026, 3, 12)}, {"12 March 2026", QDate(2026, 3, 12)},
        {"2026-03-12", QDate(2026, 3, 12)}, {"5-3", QDate(2026, 3, 5)},        {"5.3.29", QDate(2029, 3, 5)},
        {"5-3-30", QDate(1930, 3, 5)},      {"Mar 5 2026", QDate(2026, 3, 5)}, {"29-02-2024", QDate(2024, 2, 29)},
        {"29-02-2026", QDate()},            {"1203", QDate()},                 {"5", QDate()},
        {"", QDate()},                      {"ab", QDate()},                   {"31-04-2026", QDate()},
        {"12/03/2026 x", QDate()},          {"1-2-3-4", QDate()},              {"12#03#2026", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseUserDate(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(FormatShortDate(QDate(2026, 12, 5)), "05-Dec-26");
    EXPECT_EQ(FormatDMY(QDate(2026, 12, 5)), "05-12-2026");
}

TEST_F(DateRules, CompleteShortDateByLength)
{
    // Digits are split by count: 1 or 2 are a day, 3 or 4 add the month, 5 to 8 add the year, so
    // 512 is 5 December and 50399 is 5 March 1999. With keepPast false, a date before today moves
    // on by one month only, even if it is still past: 12/03/2026 becomes 12-Apr-26. Today itself
    // stays. Input that gives no valid date returns an empty string.
    const struct {
        const char *text;
        bool keepPast;
        const char *expected;
    } cases[] = {
        {"5", true, "05-Dec-26"},   {"5", false, "05-Jan-27"},    {"16", true, "16-Dec-26"},
        {"16", false, "16-Dec-26"}, {"31", true, "31-Dec-26"},    {"0", true, ""},
        {"1203", true, "12-Mar-26"}, {"5032026", true, "05-Mar-26"}, {"050326", true, "05-Mar-26"},
        {"512", true, "05-Dec-26"}, {"", true, ""},               {"ab", true, ""},
        {"123456789", true, ""},    {"12/03/2026", true, "12-Mar-26"}, {"12/03/2026", false, "12-Apr-26"},
        {"3101", false, "28-Feb-26"}, {"31122026", true, "31-Dec-26"}, {"1332", true, ""},
        {"29022024", true, "29-Feb-24"}, {"29022026", true, ""},  {"50399", true, "05-Mar-99"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompleteShortDate(QString::fromLatin1(c.text), c.keepPast), QString::fromLatin1(c.expected))
            << c.text << " keepPast=" << c.keepPast;
}

TEST_F(DateRules, CompleteShortDateChecksTheDaysOfTheCurrentMonth)
{
    // Overrides the fixture's clock; SetUp pins it again before the next test.
    Clock::setNow(QDateTime(QDate(2026, 11, 10), QTime(9, 0)));  // November: 30 days
    EXPECT_EQ(CompleteShortDate("31", true), "");
    EXPECT_EQ(CompleteShortDate("30", true), "30-Nov-26");
    Clock::setNow(QDateTime(QDate(2028, 2, 10), QTime(9, 0)));  // leap February
    EXPECT_EQ(CompleteShortDate("29", true), "29-Feb-28");
    EXPECT_EQ(CompleteShortDate("30", true), "");
    Clock::setNow(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));  // year rollover
    // The 30th is already past on 31 December, so one month is added and the year changes with it.
    EXPECT_EQ(CompleteShortDate("30", false), "30-Jan-27");
    Clock::setNow(QDateTime(QDate(2027, 2, 15), QTime(9, 0)));  // end of month clamps
    // 31 January 2027 is past, and a month later there is no 31st, so the day drops to 28.
    EXPECT_EQ(CompleteShortDate("3101", false), "28-Feb-27");
}

}  // namespace
