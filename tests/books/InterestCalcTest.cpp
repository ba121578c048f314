// The interest arithmetic over lines as shown: golden figures, day counts,
// grace days (the side's and a line's own), year days, ticks and totals; the
// load over the books by account id, also from the previous year's books;
// the account's rate; the journal lines of the net interest; the statement
// print's staging rows.
#include <gtest/gtest.h>

#include "LogBookFixture.h"
#include "books/InterestCalc.h"
#include "books/LogBookViews.h"
#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"

namespace interest_calc_test {

using InterestCalc::Line;
using InterestCalc::Options;

// Fills one side only. The side left empty matters: ComputeLine picks the rate, the grace and the
// interest column by the side that holds the amount.
Line Debit(const QDate &d, const QString &amount)
{
    Line l;
    l.date = d;
    l.debit = amount;
    return l;
}
Line Credit(const QDate &d, const QString &amount)
{
    Line l;
    l.date = d;
    l.credit = amount;
    return l;
}

// From 1 April 2023 to this date is 365 days, because 29 February 2024 falls in between. The round
// figures below, such as 1200.00 on 10000.00 at 12%, rest on that.
const QDate kYearEnd(2024, 3, 31);

struct LineCase {
    const char *what;
    Line line;
    Options options;
    const char *days;
    const char *drInt;
    const char *crInt;
};

// The texts are passed as they would stand in the input boxes, so an empty one is a case of its
// own. The to-date is fixed at kYearEnd, and a test that needs another one sets it afterwards.
Options Opts(const char *dr, const char *cr, const char *drGrace, const char *crGrace, const char *yearDays, bool on19,
             bool allowNegative = true)
{
    Options o;
    o.drRate = QString::fromLatin1(dr);
    o.crRate = QString::fromLatin1(cr);
    o.drGrace = QString::fromLatin1(drGrace);
    o.crGrace = QString::fromLatin1(crGrace);
    o.yearDays = QString::fromLatin1(yearDays);
    o.countLastDate = on19;
    o.allowNegativeDays = allowNegative;
    o.toDate = kYearEnd;
    return o;
}

TEST(InterestCalcLines, GoldenFiguresDaysAndSides)
{
    // Interest is amount x rate x days / (100 x year days), rounded to two decimals. The credit
    // case has 76 days from 15 January to 31 March 2024, less 10 grace days, so 5000 x 6 x 66 /
    // 36500 = 54.25. Grace can push days below zero: 5 - 10 = -5 gives -1.64, unless negative days
    // are disallowed, when they count as 0.
    const LineCase cases[] = {
        {"a year's debit at 12%", Debit(QDate(2023, 4, 1), "10000.00"), Opts("12", "", "", "", "365", false), "365", "1200.00", ""},
        {"the to-date counted (ON19)", Debit(QDate(2023, 4, 1), "10000.00"), Opts("12", "", "", "", "365", true), "366", "1203.29", ""},
        {"a credit less its grace days", Credit(QDate(2024, 1, 15), "5000.00"), Opts("", "6", "", "10", "365", false), "66", "", "54.25"},
        {"the debit grace leaves a credit alone", Credit(QDate(2024, 1, 15), "5000.00"), Opts("", "6", "30", "10", "365", false), "66", "", "54.25"},
        {"a 360-day year", Debit(QDate(2023, 4, 1), "10000.00"), Opts("12", "", "", "", "360", false), "365", "1216.67", ""},
        {"a posting on the to-date", Debit(kYearEnd, "5000.00"), Opts("12", "", "", "", "365", false), "0", "0.00", ""},
        {"a posting on the to-date with ON19", Debit(kYearEnd, "36500.00"), Opts("10", "", "", "", "365", true), "1", "10.00", ""},
        {"grace beyond the days", Debit(QDate(2024, 3, 26), "1000.00"), Opts("12", "", "10", "", "365", false), "-5", "-1.64", ""},
        {"negative days counted as 0 when not allowed", Debit(QDate(2024, 3, 26), "1000.00"), Opts("12", "", "10", "", "365", false, false), "0", "0.00", ""},
        {"empty rates", Debit(QDate(2023, 4, 1), "10000.00"), Opts("", "", "", "", "365", false), "365", "0.00", ""},
        {"rates read as the number they start with", Debit(QDate(2023, 4, 1), "10000.00"), Opts("12%", "", "", "", "365", false), "365", "1200.00", ""},
        {"a fractional grace", Debit(QDate(2024, 3, 6), "3650.00"), Opts("10", "", "0.5", "", "365", false), "24.5", "24.50", ""},
        {"a zero opening is a credit line", InterestCalc::OpeningLine(QDate(2023, 4, 1), 0), Opts("12", "6", "", "", "365", false), "365", "", "0.00"},
        {"a credit opening at the credit rate", InterestCalc::OpeningLine(QDate(2023, 4, 1), -10000), Opts("12", "6", "", "", "365", false), "365", "", "600.00"},
        {"an opening with a third decimal", InterestCalc::OpeningLine(QDate(2023, 4, 1), 10000.0049), Opts("12", "", "", "", "365", false), "365", "1200.00", ""},
    };
    for (const LineCase &c : cases) {
        // ComputeLine writes its results into the line, so it works on a copy of the constant
        // case.
        Line l = c.line;
        // YearDays has to yield a value before it is dereferenced. The cases here hold only 365
        // and 360; texts it refuses are tested through ComputeAll further down.
        InterestCalc::ComputeLine(l, c.options, *InterestCalc::YearDays(c.options.yearDays));
        // The column of the side without an amount must stay empty, not "0.00", so both interest
        // columns are compared in each case.
        EXPECT_EQ(l.days, QString::fromLatin1(c.days)) << c.what;
        EXPECT_EQ(l.drInt, QString::fromLatin1(c.drInt)) << c.what;
        EXPECT_EQ(l.crInt, QString::fromLatin1(c.crInt)) << c.what;
    }
}

// The sign of the balance picks the side and the text is shown without it: -250.125 becomes a
// credit of 250.125. Zero goes to the credit side as 0.00. A third decimal appears only when two
// cannot hold the value, so 1234.5 gives 1234.50 and 1234.5678 gives 1234.568.
TEST(InterestCalcLines, OpeningLineTakesTheTwoOrThreeDecimalForm)
{
    const struct {
        double balance;
        const char *debit;
        const char *credit;
    } cases[] = {{1234.5, "1234.50", ""}, {1234.5678, "1234.568", ""}, {0, "", "0.00"}, {-250.125, "", "250.125"}};
    for (const auto &c : cases) {
        const Line l = InterestCalc::OpeningLine(QDate(2025, 4, 1), c.balance);
        EXPECT_EQ(l.debit, QString::fromLatin1(c.debit)) << c.balance;
        EXPECT_EQ(l.credit, QString::fromLatin1(c.credit)) << c.balance;
        EXPECT_EQ(l.name, QStringLiteral("Opening Balance"));
    }
    // The interest is taken from the amount as shown: 0.005, not 0.0049.
    Line l = InterestCalc::OpeningLine(QDate(2023, 4, 1), 0.0049);
    EXPECT_EQ(l.debit, QStringLiteral("0.005"));
    // A rate of 100, a year of one day and one day elapsed make the interest equal the amount,
    // which leaves only the rounding to be seen: 0.005 becomes 0.01, while 0.0049 would have
    // become 0.00.
    Options o = Opts("100", "", "", "", "1", false);
    o.toDate = QDate(2023, 4, 2);
    InterestCalc::ComputeLine(l, o, 1);
    EXPECT_EQ(l.drInt, QStringLiteral("0.01"));
}

// The year-days text is read more strictly than a rate. Surrounding spaces are accepted, but
// "365days" is refused, whereas the rate "12%" above is read as 12. The error number tells a zero
// (11) from a text that is no number (13).
TEST(InterestCalcLines, YearDaysZeroOrNoNumberIsRefusedBeforeAnyDivision)
{
    const struct {
        const char *text;
        int number;  // 0: accepted
    } cases[] = {{"365", 0}, {"360", 0}, {" 360 ", 0}, {"0", 11}, {"0.0", 11}, {"abc", 13}, {"", 13}, {"365days", 13}};
    for (const auto &c : cases) {
        QList<Line> lines{Debit(QDate(2023, 4, 1), "100.00")};
        Options o = Opts("12", "", "", "", c.text, false);
        if (c.number == 0) {
            EXPECT_NO_THROW(InterestCalc::ComputeAll(lines, o)) << c.text;
            continue;
        }
        // Caught by hand rather than with EXPECT_THROW because the error's number is checked too,
        // and the line is inspected afterwards to see that the refusal came before any line was
        // computed.
        try {
            InterestCalc::ComputeAll(lines, o);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const InterestCalc::YearDaysError &e) {
            EXPECT_EQ(e.number(), c.number) << c.text;
            EXPECT_TRUE(lines[0].days.isEmpty()) << "a refused load computes nothing";
        }
    }
}

TEST(InterestCalcTotals, TickedLinesMakeTheNetOnItsSide)
{
    // The interest texts are set directly, without ComputeLine, so the totals are tested on the
    // shown figures apart from how those came about.
    auto line = [](const char *dr, const char *cr, const char *drInt, const char *crInt, bool ticked) {
        Line l;
        l.debit = QString::fromLatin1(dr);
        l.credit = QString::fromLatin1(cr);
        l.drInt = QString::fromLatin1(drInt);
        l.crInt = QString::fromLatin1(crInt);
        l.ticked = ticked;
        return l;
    };
    const struct {
        const char *what;
        QList<Line> lines;
        const char *totalDr, *totalCr, *intDr, *intCr, *net;
    } cases[] = {
        {"debit interest larger", {line("1000.005", "", "10.10", "", true), line("", "500.00", "", "2.05", true)},
         "1000.01", "500.00", "10.10", "2.05", "8.05 Dr."},
        {"credit interest larger", {line("100.00", "", "1.00", "", true), line("", "900.00", "", "9.50", true)},
         "100.00", "900.00", "1.00", "9.50", "8.50 Cr."},
        {"equal interest reads Cr.", {line("100.00", "", "1.00", "", true), line("", "100.00", "", "1.00", true)},
         "100.00", "100.00", "1.00", "1.00", "0.00 Cr."},
        {"an unticked line keeps its amount out of nothing but the interest",
         {line("100.00", "", "1.00", "", true), line("200.00", "", "5.00", "", false)}, "300.00", "0.00", "1.00", "0.00",
         "1.00 Dr."},
        {"every line unticked", {line("100.00", "", "1.00", "", false), line("", "50.00", "", "0.50", false)},
         "100.00", "50.00", "0.00", "0.00", "0.00 Cr."},
        {"negative interest lowers its side", {line("100.00", "", "5.00", "", true), line("100.00", "", "-1.64", "", true)},
         "200.00", "0.00", "3.36", "0.00", "3.36 Dr."},
    };
    for (const auto &c : cases) {
        const InterestCalc::Totals t = InterestCalc::TotInterestAmt(c.lines);
        EXPECT_EQ(t.totalDr, QString::fromLatin1(c.totalDr)) << c.what;
        EXPECT_EQ(t.totalCr, QString::fromLatin1(c.totalCr)) << c.what;
        EXPECT_EQ(t.intDr, QString::fromLatin1(c.intDr)) << c.what;
        EXPECT_EQ(t.intCr, QString::fromLatin1(c.intCr)) << c.what;
        EXPECT_EQ(t.net, QString::fromLatin1(c.net)) << c.what;
    }
    // With no lines the total is a bare "0", not the "0.00" that a list with lines but nothing on
    // that side gives.
    EXPECT_EQ(InterestCalc::TotInterestAmt({}).totalDr, QStringLiteral("0"));
}

// Neither 0.10 nor 0.01 has an exact binary form, so a running sum of doubles picks up error over
// 10000 additions. The totals must come out at exactly 1000.00 and 100.00.
TEST(InterestCalcTotals, ManyShownFiguresAddExactly)
{
    QList<Line> lines;
    // The tick is not set here, yet the interest is expected in the total: a new Line starts out
    // ticked.
    for (int i = 0; i < 10000; ++i) {
        Line l;
        l.debit = QStringLiteral("0.10");
        l.drInt = QStringLiteral("0.01");
        lines << l;
    }
    const InterestCalc::Totals t = InterestCalc::TotInterestAmt(lines);
    EXPECT_EQ(t.totalDr, QStringLiteral("1000.00"));
    EXPECT_EQ(t.intDr, QStringLiteral("100.00"));
}

// The answer takes the place of the side's 10 days and is not added to them: 365 - 5 = 360 days
// gives 1183.56, and 366 - 5 = 361 with the last date counted. An empty answer means zero grace,
// not a return to the side's 10 days.
TEST(InterestCalcGrace, F4AnswerReplacesTheSideGraceForTheLineOnly)
{
    const Options o = Opts("12", "6", "10", "10", "365", false);
    const Options on19 = Opts("12", "6", "10", "10", "365", true);
    const struct {
        const char *what;
        Line line;
        Options options;
        const char *answer;
        const char *days;
        const char *drInt;
        const char *crInt;
    } cases[] = {
        {"answered 5", Debit(QDate(2023, 4, 1), "10000.00"), o, "5", "360", "1183.56", ""},
        {"answered 5 with ON19", Debit(QDate(2023, 4, 1), "10000.00"), on19, "5", "361", "1186.85", ""},
        {"answered 0: no grace at all", Debit(QDate(2023, 4, 1), "10000.00"), o, "0", "365", "1200.00", ""},
        {"cancelled: no grace at all", Debit(QDate(2023, 4, 1), "10000.00"), o, "", "365", "1200.00", ""},
        {"a credit line at the credit rate", Credit(QDate(2024, 1, 15), "5000.00"), o, "6", "70", "", "57.53"},
    };
    for (const auto &c : cases) {
        Line l = c.line;
        // The line is first computed with the side's grace, as in a loaded list, so that the
        // answer has an earlier result to replace.
        InterestCalc::ComputeLine(l, c.options, 365);
        InterestCalc::ApplyOwnGrace(l, QString::fromLatin1(c.answer), c.options);
        EXPECT_EQ(l.days, QString::fromLatin1(c.days)) << c.what;
        EXPECT_EQ(l.drInt, QString::fromLatin1(c.drInt)) << c.what;
        EXPECT_EQ(l.crInt, QString::fromLatin1(c.crInt)) << c.what;
        // A later computation keeps the line's own grace.
        InterestCalc::ComputeLine(l, c.options, 365);
        EXPECT_EQ(l.days, QString::fromLatin1(c.days)) << c.what;
    }
    // A refused year-days box still rewrites the days and keeps the interest.
    Line l = Debit(QDate(2023, 4, 1), "10000.00");
    // With the side's grace the line has 365 - 10 = 355 days and 1167.12 interest. That figure
    // must survive the call below while the days move on to 360, so the two columns no longer
    // belong together. Unlike ComputeAll, ApplyOwnGrace does not throw on these year days.
    InterestCalc::ComputeLine(l, o, 365);
    Options bad = o;
    bad.yearDays = QStringLiteral("0");
    InterestCalc::ApplyOwnGrace(l, QStringLiteral("5"), bad);
    EXPECT_EQ(l.days, QStringLiteral("360"));
    EXPECT_EQ(l.drInt, QStringLiteral("1167.12"));

    // The side in the prompt follows the value of the debit text, not whether it is filled: "0.00"
    // reads as a credit balance. The date plays no part, so a null one will do.
    EXPECT_EQ(InterestCalc::GraceDaysPrompt(Debit(QDate(), "10.00")), QStringLiteral("Enter Grace Days (Dr. Balance)"));
    EXPECT_EQ(InterestCalc::GraceDaysPrompt(Credit(QDate(), "10.00")), QStringLiteral("Enter Grace Days (Cr. Balance)"));
    EXPECT_EQ(InterestCalc::GraceDaysPrompt(Debit(QDate(), "0.00")), QStringLiteral("Enter Grace Days (Cr. Balance)"));
}

// ---- Over the books ----

class InterestBooks : public LogBookBooks {};

// The two names differ by one trailing digit, so a lookup by pattern or prefix could mix their
// postings. The opening is the account's own 1000.00 Dr. less the 400.00 credited before the
// period, which gives 600.00.
TEST_F(InterestBooks, LoadListsTheOpeningAndTheAccountsPostingsById)
{
    const qint64 shop = AddAccount(gCompanyDb, "Shop #2", 1000.0, "D");
    const qint64 other = AddAccount(gCompanyDb, "Shop #20", 5000.0, "D");
    Post(gCompanyDb, 1, shop, "2025-04-10", "C", 400.0, "Receipt", "Cash");       // before the period
    Post(gCompanyDb, 2, shop, "2025-05-01", "D", 3650.0, "Sale", "Sales");
    // A posting with a Null amount is still listed, as 0.00 on the side its D or C names, so it
    // takes a row without changing the totals.
    Post(gCompanyDb, 3, shop, "2025-05-01", "C", QVariant(), "Journal", "Round");  // no amount
    Post(gCompanyDb, 4, shop, "2025-06-30", "C", 730.0, "Receipt", "Cash");
    Post(gCompanyDb, 5, other, "2025-05-02", "D", 999.0, "Sale", "Sales");
    Post(gCompanyDb, 6, shop, "2025-07-01", "D", 50.0, "Sale", "Sales");          // after the period

    const auto account = *LogBook::ResolveAccount(gCompanyDb, "shop #2");
    Options o = Opts("10", "10", "", "", "365", false);
    // Days are counted to the end of the period given here, not to the to-date that Opts put in
    // the options: 1 May to 30 June 2025 is the 60 days expected below. The opening then earns 600
    // x 10 x 60 / 36500 = 9.86.
    const auto v = InterestCalc::Load(gCompanyDb, account, {QDate(2025, 5, 1), QDate(2025, 6, 30)}, o);
    ASSERT_EQ(v.lines.size(), 4);
    EXPECT_EQ(v.lines[0].name, QStringLiteral("Opening Balance"));
    EXPECT_EQ(v.lines[0].dateText(), QStringLiteral("01-05-2025"));
    EXPECT_EQ(v.lines[0].debit, QStringLiteral("600.00"));
    EXPECT_EQ(v.lines[0].days, QStringLiteral("60"));
    EXPECT_EQ(v.lines[1].type, GetShortVchType("Sale"));
    EXPECT_EQ(v.lines[1].voucherId, 2);
    EXPECT_EQ(v.lines[1].name, QStringLiteral("Sales"));
    EXPECT_EQ(v.lines[1].debit, QStringLiteral("3650.00"));
    EXPECT_EQ(v.lines[1].drInt, QStringLiteral("60.00"));
    EXPECT_EQ(v.lines[2].credit, QStringLiteral("0.00"));
    EXPECT_EQ(v.lines[3].credit, QStringLiteral("730.00"));
    EXPECT_EQ(v.lines[3].days, QStringLiteral("0"));
    EXPECT_EQ(v.totals.totalDr, QStringLiteral("4250.00"));
    EXPECT_EQ(v.totals.totalCr, QStringLiteral("730.00"));
    EXPECT_EQ(v.totals.intDr, QStringLiteral("69.86"));  // 9.86 + 60.00
    EXPECT_EQ(v.totals.net, QStringLiteral("69.86 Dr."));

    // A period without postings: the opening line alone.
    const auto empty = InterestCalc::Load(gCompanyDb, account, {QDate(2025, 8, 1), QDate(2025, 8, 31)}, o);
    ASSERT_EQ(empty.lines.size(), 1);
    EXPECT_EQ(empty.lines[0].debit, QStringLiteral("3570.00"));
    EXPECT_EQ(empty.totals.totalDr, QStringLiteral("3570.00"));

    // A refused year-days text reads nothing.
    o.yearDays = QStringLiteral("abc");
    EXPECT_THROW(InterestCalc::Load(gCompanyDb, account, {QDate(2025, 5, 1), QDate(2025, 6, 30)}, o),
                 InterestCalc::YearDaysError);
}

// Last year's books close at 100 + 500 - 50 = 550.00, the same as this year's opening balance. The
// two stand for one amount, so a load that reaches across both years must count it once.
TEST_F(InterestBooks, PreviousYearStartAddsThisYearsEarlierPostings)
{
    const QString folder = MakePreviousYear();
    const qint64 old = AddAccount(prev(), "Ravi", 100.0, "D");
    Post(prev(), 1, old, "2025-03-10", "D", 500.0, "Sale", "Sales");
    Post(prev(), 2, old, "2024-06-01", "C", 50.0, "Receipt", "Cash");
    const qint64 ravi = AddAccount(gCompanyDb, "Ravi", 550.0, "D");
    Post(gCompanyDb, 7, ravi, "2025-04-05", "D", 200.0, "Sale", "Sales");
    Post(gCompanyDb, 8, ravi, "2025-05-05", "C", 100.0, "Receipt", "Cash");
    // The previous year's books have to be open before a load is given gPrevYearDb. The date
    // passed is the first day of the current year, where the two sets of books meet.
    LogBook::OpenPreviousYearBooks(gPrevYearDb, folder, QDate(2025, 4, 1));
    const auto account = *LogBook::ResolveAccount(gCompanyDb, "Ravi");
    const Options o = Opts("12", "12", "", "", "365", false);

    // From inside this year: last year's closing plus this year's earlier postings.
    const auto inYear = InterestCalc::Load(gCompanyDb, account, {QDate(2025, 5, 1), QDate(2025, 5, 31)}, o, &gPrevYearDb);
    ASSERT_EQ(inYear.lines.size(), 2);
    EXPECT_EQ(inYear.lines[0].debit, QStringLiteral("750.00"));

    // From the previous year: its postings first, then this year's.
    const auto across = InterestCalc::Load(gCompanyDb, account, {QDate(2025, 3, 1), QDate(2025, 5, 31)}, o, &gPrevYearDb);
    ASSERT_EQ(across.lines.size(), 4);
    EXPECT_EQ(across.lines[0].debit, QStringLiteral("50.00"));
    EXPECT_EQ(across.lines[1].dateText(), QStringLiteral("10-03-2025"));
    // The posting was stored as voucher 1, but lines from the previous year carry id 0. Code that
    // uses voucherId to reach a voucher in the current books has to expect that.
    EXPECT_EQ(across.lines[1].voucherId, 0);
    EXPECT_EQ(across.lines[2].dateText(), QStringLiteral("05-04-2025"));
    EXPECT_EQ(across.lines[3].credit, QStringLiteral("100.00"));

    // An account the previous year does not know ends the load.
    const auto newcomer = LogBook::ResolveAccount(gCompanyDb, "Ravi");
    LogBook::AccountRef stranger = *newcomer;
    // Only the name changes and the account id stays valid, so the failure shows that the previous
    // year's account is looked up by name.
    stranger.name = QStringLiteral("Nobody");
    EXPECT_THROW(InterestCalc::Load(gCompanyDb, stranger, {QDate(2025, 3, 1), QDate(2025, 5, 31)}, o, &gPrevYearDb), DbError);
}

// The result tells two cases apart: an account whose CSTNo was never filled gives "0", while a
// name that is not found gives no value. Letter case is ignored, but # and * are plain characters
// here, unlike in the day book's search boxes.
TEST_F(InterestBooks, AccountRateIsItsCstNoFoundByExactName)
{
    const qint64 a = AddAccount(gCompanyDb, "Shop #2", 0.0, "D");
    const qint64 b = AddAccount(gCompanyDb, "Shop #20", 0.0, "D");
    AddAccount(gCompanyDb, "Plain", 0.0, "D");
    gCompanyDb.exec("UPDATE Account SET CSTNo = '18' WHERE AccountID = ?", {a});
    gCompanyDb.exec("UPDATE Account SET CSTNo = '24' WHERE AccountID = ?", {b});
    EXPECT_EQ(InterestCalc::AccountRate(gCompanyDb, "shop #2"), std::optional<QString>(QStringLiteral("18")));
    EXPECT_EQ(InterestCalc::AccountRate(gCompanyDb, "Plain"), std::optional<QString>(QStringLiteral("0")));
    EXPECT_EQ(InterestCalc::AccountRate(gCompanyDb, "Shop #"), std::nullopt);
    EXPECT_EQ(InterestCalc::AccountRate(gCompanyDb, "Shop*"), std::nullopt);
}

// The larger interest decides the direction. A net debit debits the party and credits account 990;
// a net credit or a tie credits the party and debits 991. Amounts are written without trailing
// zeros, so 112.50 - 12.50 gives "100". The 0.30 - 0.10 case must give "0.2", although plain
// doubles yield 0.19999999999999998.
TEST_F(InterestBooks, JournalLinesPostTheNetBetweenPartyAndInterestAccount)
{
    AddAccount(gCompanyDb, "Ravi", 0.0, "D");
    // JournalLines finds the interest accounts by these ids, so both rows must exist with exactly
    // these numbers; the names expected in the lines are the ones stored here.
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName) VALUES (990, 'Interest Received'), (991, 'Interest Paid')");
    const struct {
        const char *intDr, *intCr;
        const char *partyDc, *partyDr, *partyCr;
        const char *otherId, *otherDc, *otherName, *otherDr, *otherCr;
    } cases[] = {
        {"112.50", "12.50", "D", "100", "", "990", "C", "Interest Received", "", "100"},
        {"12.50", "0.00", "D", "12.5", "", "990", "C", "Interest Received", "", "12.5"},
        {"0.00", "12.50", "C", "", "12.5", "991", "D", "Interest Paid", "12.5", ""},
        {"3.30", "3.30", "C", "", "0", "991", "D", "Interest Paid", "0", ""},
        {"0.10", "0.30", "C", "", "0.2", "991", "D", "Interest Paid", "0.2", ""},
    };
    for (const auto &c : cases) {
        // The name is passed in another letter case, and the line must carry the spelling stored
        // in the books.
        const auto lines = InterestCalc::JournalLines(gCompanyDb, "ravi", c.intDr, c.intCr);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].id, QStringLiteral("1")) << c.intDr;
        EXPECT_EQ(lines[0].name, QStringLiteral("Ravi"));
        EXPECT_EQ(lines[0].dc, QString::fromLatin1(c.partyDc)) << c.intDr;
        EXPECT_EQ(lines[0].debit, QString::fromLatin1(c.partyDr)) << c.intDr;
        EXPECT_EQ(lines[0].credit, QString::fromLatin1(c.partyCr)) << c.intDr;
        EXPECT_EQ(lines[1].id, QString::fromLatin1(c.otherId)) << c.intDr;
        EXPECT_EQ(lines[1].dc, QString::fromLatin1(c.otherDc)) << c.intDr;
        EXPECT_EQ(lines[1].name, QString::fromLatin1(c.otherName)) << c.intDr;
        EXPECT_EQ(lines[1].debit, QString::fromLatin1(c.otherDr)) << c.intDr;
        EXPECT_EQ(lines[1].credit, QString::fromLatin1(c.otherCr)) << c.intDr;
    }
    // Nothing is given when the party or the interest account is missing.
    EXPECT_THROW(InterestCalc::JournalLines(gCompanyDb, "Rav*", "1", "0"), DbError);
    // Only the interest account that the net calls for is needed. With 991 gone a net credit
    // fails, while a net debit still works through 990.
    gCompanyDb.exec("DELETE FROM Account WHERE AccountID = 991");
    EXPECT_THROW(InterestCalc::JournalLines(gCompanyDb, "Ravi", "0", "1"), DbError);
    EXPECT_NO_THROW(InterestCalc::JournalLines(gCompanyDb, "Ravi", "1", "0"));
}

TEST_F(InterestBooks, StatementPrintStagesEveryLineWithTheTickedTotals)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City, TINNo) VALUES ('Test Tailors', 'Pune', '27AAAAA0000A1Z5')");
    QList<Line> lines{InterestCalc::OpeningLine(QDate(2025, 4, 1), 1000), Debit(QDate(2025, 5, 1), "500.00"),
                      Credit(QDate(2025, 6, 1), "200.00")};
    lines[1].type = QStringLiteral("Sale");
    lines[1].name = QStringLiteral("Sales");
    Options o = Opts("12.5", "6", "", "", "365", false);
    o.toDate = QDate(2025, 6, 30);
    InterestCalc::ComputeAll(lines, o);
    lines[1].ticked = false;
    const LogBook::Period period{QDate(2025, 4, 1), QDate(2025, 6, 30)};

    // The net is overwritten with each suffix in turn, and T15 must hold the bare 12.5 both times.
    // The second pass also shows that staging replaces the earlier rows, since the count stays at
    // 3 instead of reaching 6.
    for (const char *net : {"12.50 Dr.", "12.50 Cr."}) {
        InterestCalc::Totals t = InterestCalc::TotInterestAmt(lines);
        t.net = QString::fromLatin1(net);
        InterestCalc::StagePrint(gCatalogDb, gCompanyDb, "Ravi", period, lines, t, o);
        EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 3);
        EXPECT_EQ(StagedPrintCell(1, "T15").toDouble(), 12.5) << net;
        EXPECT_EQ(StagedPrintCell(1, "t3"), QStringLiteral("Opening Balance"));
        EXPECT_EQ(StagedPrintCell(1, "t4").toDouble(), 1000);
        EXPECT_EQ(StagedPrintCell(1, "T5").toDouble(), 0);
        // The unticked line is printed with its interest; T13 holds the ticked lines' only.
        EXPECT_EQ(StagedPrintCell(2, "T7"), lines[1].drInt);
        EXPECT_EQ(StagedPrintCell(2, "t2"), QStringLiteral("Sale"));
        // Totals, rates, account name, period and column captions are read on the last row. The
        // credit interest total equals the third line's own figure, as that is the only credit
        // line: 200 x 6 x 29 / 36500 = 0.95.
        EXPECT_EQ(StagedPrintCell(3, "T13").toDouble(), Val(t.intDr));
        EXPECT_EQ(StagedPrintCell(3, "T14").toDouble(), Val(lines[2].crInt));
        EXPECT_EQ(StagedPrintCell(3, "t18").toDouble(), 12.5);
        EXPECT_EQ(StagedPrintCell(3, "T19").toDouble(), 6);
        EXPECT_EQ(StagedPrintCell(3, "T16"), QStringLiteral("Ravi"));
        EXPECT_EQ(StagedPrintCell(3, "T17"), QStringLiteral("From : 01-04-2025 To 30-06-2025"));
        EXPECT_EQ(StagedPrintCell(3, "t23"), QStringLiteral("Date"));
        EXPECT_EQ(StagedPrintCell(3, "T30"), QStringLiteral("Cr Int"));
        EXPECT_EQ(StagedPrintCell(3, "c1"), QStringLiteral("Test Tailors"));
    }
    // An empty list empties Printing.
    InterestCalc::StagePrint(gCatalogDb, gCompanyDb, QString(), period, {}, InterestCalc::Totals{}, o);
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 0);
}

}  // namespace interest_calc_test
