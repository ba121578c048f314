/*
 * Checks how amounts are read from text, rounded and written back, then the state and voucher-kind
 * lookups that share the same header. The tests keep no state between them, and most run a table
 * of inputs and expected results, naming the failing input. Reading comes in two strengths: Val
 * takes what it can and otherwise gives 0, while ParseNumber refuses. The writers round first and
 * only then choose sign, grouping or side, so a failure in the rounding test usually explains
 * failures further down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/modFormat.h"

namespace {

// Val stops at the first character that can't continue the number, so "12abc" gives 12. Blanks are
// skipped even between digits or after a minus: "1 2 3" gives 123. An exponent without digits is
// dropped, as is one after grouped figures. Four hex digits read as a signed 16-bit number, so
// &HFFFF is -1, while &H10000 is 65536.
TEST(Val, ReadsTheLeadingNumberOfAText)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"", 0},          {"abc", 0},         {"12abc", 12},      {"  7", 7},         {"07", 7},
        {"-5", -5},       {"+5", 5},          {"--5", 0},         {"1,234", 1234},    {"1 2 3", 123},
        {"12.5.6", 12.5}, {".5", 0.5},        {"-.5", -0.5},      {"1e3", 1000},      {"1E", 1},
        {"2.5e-1x", 0.25}, {"1d2", 100},      {"&HFF", 255},      {"&HFFFF", -1},     {"&O17", 15},
        {"&H10000", 65536}, {"\t 3\n4", 34},  {"07AAACT1234F1Z5", 7}, {"₹ 5", 0},     {"- 7", -7},
        // Figures grouped as shops write them are read whole, a text that is
        // such a figure and the figure a text begins with alike; a comma
        // that groups nothing ends the leading number.
        {"1,50,000.50", 150000.5}, {"150,000.50", 150000.5}, {"-12,34,567 Dr.", -1234567}, {"1,2", 1},
        {"1,2,3", 1},     {"1234,567", 1234}, {"12,345,67", 12}, {"1,000,00", 1}, {"1,00,000,000", 1},
        {"1,50,000 Dr.", 150000}, {"1,00,000/-", 100000}, {"1,234.50 Cr", 1234.5}, {"2,500 m cloth", 2500},
        {"1,234,", 1234}, {"1,000E3", 1000},
        // A no-break space (a figure copied from a bill) is a blank like any.
        {"\u00a045.00", 45}, {"\u202f1,50,000", 150000}, {"\u00a01,50,000 Dr.", 150000},
    };
    // The table holds a rupee sign and no-break spaces, which a Latin-1 conversion would split
    // into several characters each.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// "Whole" means the whole text must be the number, not that it must be an integer: 1.5E3 and
// 123456.5 are taken.
TEST(ParseNumber, AcceptsWholeNumbersOnlyAndThrowsTypeMismatch)
{
    double v = 0;
    EXPECT_TRUE(TryParseNumber(" 1,23,456.50 ", &v));
    EXPECT_DOUBLE_EQ(v, 123456.5);
    EXPECT_TRUE(TryParseNumber("-12", &v));
    EXPECT_DOUBLE_EQ(v, -12);
    EXPECT_TRUE(TryParseNumber("1.5E3", &v));
    EXPECT_DOUBLE_EQ(v, 1500);
    // Val would give 12 for "12a" and 1 for "1e"; here a leftover character or a missing exponent
    // refuses the entire text.
    for (const char *bad : {"", " ", "12a", "abc", ",12", "1.2.3", "1e", "-", "."})
        EXPECT_FALSE(TryParseNumber(QString::fromLatin1(bad), &v)) << bad;
    // Caught by hand because the error's number is checked too, not just its type.
    try {
        ParseNumber(QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const NumberError &e) {
        EXPECT_EQ(e.number(), 13);
    }
}

TEST(Rounding, NamedModesWorkOnTheDecimalForm)
{
    const struct {
        double value;
        int decimals;
        RoundMode mode;
        double expected;
    } cases[] = {
        {0.125, 2, RoundMode::HalfAwayFromZero, 0.13},
        {-0.125, 2, RoundMode::HalfAwayFromZero, -0.13},
        {1.005, 2, RoundMode::HalfAwayFromZero, 1.01},  // binary 1.00499999.. reads as 1.005
        {2.675, 2, RoundMode::HalfAwayFromZero, 2.68},
        {2.5, 0, RoundMode::HalfEven, 2},
        {3.5, 0, RoundMode::HalfEven, 4},
        {-2.5, 0, RoundMode::HalfEven, -2},
        {0.5, 0, RoundMode::HalfEven, 0},
        {100.50000000000001, 0, RoundMode::HalfEven, 100},
        {2.5, 0, RoundMode::HalfAwayFromZero, 3},
        {0.285, 2, RoundMode::HalfEven, 0.28},
        {0.295, 2, RoundMode::HalfEven, 0.30},
        {999.996, 2, RoundMode::HalfAwayFromZero, 1000},
        {0.004, 2, RoundMode::HalfAwayFromZero, 0},
        {123456789012345.6, 0, RoundMode::HalfEven, 123456789012346},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundTo(c.value, c.decimals, c.mode), c.expected) << c.value << " @" << c.decimals;
    EXPECT_DOUBLE_EQ(Round15(0.1 + 0.2), 0.3);
    EXPECT_DOUBLE_EQ(Round15(-1234.5600000000002), -1234.56);
    EXPECT_EQ(RoundToInteger(7.5), 8);
    EXPECT_EQ(RoundToInteger(6.5), 6);
    // Whole rupees also settle a tie on the even side: half away from zero would give 1235.
    EXPECT_DOUBLE_EQ(RoundRupee(1234.5), 1234);
    EXPECT_DOUBLE_EQ(Round2(10.555), 10.56);
}

// Format2 rounds half away from zero (31.665 gives 31.67) and drops the minus when the result is
// zero. PlainNumber keeps the value unrounded to paise, and turns to an exponent of at least two
// digits from 1E+15 upwards and below 0.0001.
TEST(Format, FixedTwoDecimalsAndPlainForms)
{
    const struct {
        double value;
        const char *fixed2;
        const char *plain;
    } cases[] = {
        {0, "0.00", "0"},
        {5, "5.00", "5"},
        {1234.5, "1234.50", "1234.5"},
        {-37.5, "-37.50", "-37.5"},
        {0.125, "0.13", "0.125"},
        {-0.001, "0.00", "-0.001"},
        {0.1 + 0.2, "0.30", "0.3"},
        {1e15, "1000000000000000.00", "1E+15"},
        {123456789012345, "123456789012345.00", "123456789012345"},
        {0.0001, "0.00", "0.0001"},
        {0.00009, "0.00", "9E-05"},
        {-2.5e-7, "0.00", "-2.5E-07"},
        {1.5e20, "150000000000000000000.00", "1.5E+20"},
        {31.665, "31.67", "31.665"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Format2(c.value), QString::fromLatin1(c.fixed2)) << c.value;
        EXPECT_EQ(PlainNumber(c.value), QString::fromLatin1(c.plain)) << c.value;
    }
    EXPECT_EQ(FormatFixed(2.5, 0, RoundMode::HalfEven), "2");
    EXPECT_EQ(FormatFixed(1234.5678, 3), "1234.568");
}

// The last three digits form one group and those before them pairs, but the pairs stop at the
// fourteenth digit: 12345678901234 begins with "123", not "1,23". Rounding comes before grouping,
// so 99999.995 gains a group and becomes 1,00,000.00.
TEST(FormatIndianAmount, GroupsTheIndianWay)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {5, "5.00"},
        {0, "0.00"},
        {1234.5, "1,234.50"},
        {123456, "1,23,456.00"},
        {12345678.9, "1,23,45,678.90"},
        {-123.4, "-123.40"},
        {-12345, "-12,345.00"},
        {-12345678.9, "-1,23,45,678.90"},
        {999.996, "1,000.00"},
        {99999.995, "1,00,000.00"},
        {1234567890, "1,23,45,67,890.00"},
        {1234567890123, "12,34,56,78,90,123.00"},
        {9999999999999.99, "99,99,99,99,99,999.99"},
        {12345678901234, "123,45,67,89,01,234.00"},
        {-0.004, "0.00"},
        {0.005, "0.01"},
        {100000, "1,00,000.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatIndianAmount(c.value), QString::fromLatin1(c.expected)) << c.value;
    EXPECT_EQ(FormatIndianAmount(QStringLiteral("1,23,456.5")), "1,23,456.50");
    EXPECT_EQ(FormatIndianAmount(QStringLiteral(" -42 ")), "-42.00");
    // The text form parses strictly: an empty text or a trailing unit throws instead of being
    // shown as 0.00 or 12.00.
    EXPECT_THROW(FormatIndianAmount(QString()), NumberError);
    EXPECT_THROW(FormatIndianAmount(QStringLiteral("12 kg")), NumberError);
}

// The side replaces the sign: above zero is Dr., below zero is Cr. Zero has no side of its own, so
// the caller picks it, with credit as the default.
TEST(FormatDrCr, WritesTheSideAfterTheAmount)
{
    EXPECT_EQ(FormatDrCr(1500), "1500.00 Dr.");
    EXPECT_EQ(FormatDrCr(-250), "250.00 Cr.");
    EXPECT_EQ(FormatDrCr(0), "0.00 Cr.");
    EXPECT_EQ(FormatDrCr(0, ZeroSide::Debit), "0.00 Dr.");
    EXPECT_EQ(FormatDrCr(-0.001), "0.00 Cr.");
    EXPECT_EQ(FormatDrCr(-123456.785, ZeroSide::Credit, true), "1,23,456.79 Cr.");
    // The side follows the rounded amount: 0.004 shows as 0.00, so it takes the zero side and not
    // Dr.
    EXPECT_EQ(DrCrSuffix(0.004, ZeroSide::Credit), " Cr.");
}

// The code is the leading number of the text, so a longer registration number finds its state by
// its first two digits. A fraction rounds half to even: 6.5 finds state 6 and 7.5 finds state 8.
// Numbers outside the table give an empty name.
TEST(States, OneTableServesBothDirections)
{
    const struct {
        const char *code;
        const char *name;
    } byCode[] = {
        {"07", "Delhi"},         {"7", "Delhi"},    {" 7", "Delhi"},  {"38", "Ladakh"},
        {"37", "Andhra Pradesh (New)"}, {"36", "Telengana"}, {"01", "Jammu & Kashmir"},
        {"27AAECE1234F1Z5", "Maharashtra"}, {"6.5", "Haryana"}, {"7.5", "Rajasthan"},
        {"39", ""}, {"0", ""}, {"", ""}, {"AB", ""}, {"-1", ""},
    };
    for (const auto &c : byCode)
        EXPECT_EQ(StateCodeToName(QString::fromLatin1(c.code)), QString::fromLatin1(c.name)) << c.code;

    // Going there and back also catches two codes sharing one name, since a name can return only
    // one of them.
    for (int code = 1; code <= StateCount(); ++code) {
        const QString two = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(StateNameToCode(StateCodeToName(two)), two);
    }
    EXPECT_EQ(StateCount(), 38);
    // A second spelling of the name leads to 37 as well; otherwise names must match exactly,
    // including case.
    EXPECT_EQ(StateNameToCode("Andrapradesh(New)"), "37");
    EXPECT_EQ(StateNameToCode("Ladakh"), "38");
    EXPECT_EQ(StateNameToCode("delhi"), "");
    EXPECT_EQ(StateNameToCode("0"), "");
    EXPECT_EQ(StateNameToCode(""), "");
}

TEST(GetShortVchType, LabelsKnownKindsExactly)
{
    EXPECT_EQ(GetShortVchType("Quick Payment"), "Pmnt");
    EXPECT_EQ(GetShortVchType("Purchase Return"), "P.Ret");
    EXPECT_EQ(GetShortVchType("Online Trf"), "O Trf.");
    EXPECT_EQ(GetShortVchType("Withdrawl"), "W.rawl");
    // A kind without a short label comes back unchanged, so "payment" in lower case is not
    // shortened.
    for (const char *same : {"Contra", "Deposit", "Order", "Credit Note", "payment", ""})
        EXPECT_EQ(GetShortVchType(QString::fromLatin1(same)), QString::fromLatin1(same));
}

}  // namespace
