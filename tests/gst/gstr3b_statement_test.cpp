// The GSTR-3B statement's fixed-width lines, compared whole: tables 3.1, 4
// and 5 from figures, table 3.2 and the whole statement from books, the
// print rows and the output folder.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "Gstr3bFixture.h"
#include "gst/Gstr3bStatement.h"
#include "gst/ReturnFiles.h"

namespace gstr3b_statement_test {

using namespace gstr3b_fixture;
using Gstr3b::Figures;
using Gstr3b::Lines;

QString blanks(int n)
{
    // Expected lines are spelled out as padding plus amount, and the two together give the column
    // width: blanks(13) + "0.00" is a 17-character column, blanks(8) + "0.00" one of 12. Changing
    // a column's width means changing the blanks beside every amount in that column.
    return QString(n, QLatin1Char(' '));
}

QStringList texts(const Lines &lines)
{
    // The red flag is dropped and the order kept, so an index into this list is the same index
    // into the Lines it came from.
    QStringList out;
    for (const auto &l : lines)
        out << l.text;
    return out;
}

// Positions (from 1) of the bars of a line.
std::vector<int> bars(const QString &line)
{
    // Whole vectors are compared, so a missing or an extra bar fails the test as well as a shifted
    // one.
    std::vector<int> out;
    for (int i = 0; i < line.size(); ++i)
        if (line[i] == QLatin1Char('|'))
            out.push_back(i + 1);
    return out;
}

// Runs the two helpers in the order the tables need them: AmountText rounds to two decimals, then
// AlignAmount pads on the left to the column's width. An amount that rounds to zero must lose its
// minus sign, so -0.004 gives "0.00" and not "-0.00".
TEST(Gstr3bAmounts, TextAndAlignment)
{
    struct Case {
        double value;
        int width;
        const char *expected;
    };
    // Both 13-character texts sit in columns wider than themselves, 17 and 21, and still come back
    // without padding. The length of the result is therefore not guaranteed to equal the width
    // asked for, which is what moves the bars in the table 3.1 case with the large amount.
    const Case cases[] = {
        {0, 17, "             0.00"},
        {125000.5, 17, "        125000.50"},
        {-1500, 17, "         -1500.00"},
        {100.004, 12, "      100.00"},
        {0.005, 12, "        0.01"},  // halves away from zero
        {-0.004, 12, "        0.00"},
        {123456789.12, 12, "123456789.12"},   // 12 characters fill the column
        {1234567890.5, 17, "1234567890.50"},  // 13 characters stand unchanged
        {-123456789.5, 21, "-123456789.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Gstr3b::AlignAmount(Gstr3b::AmountText(c.value), c.width), QString::fromLatin1(c.expected)) << c.value;
}

TEST(Gstr3bTable31, AnEmptyPeriod)
{
    const QStringList lines = texts(Gstr3b::Table31(Figures{}));
    // An ASSERT, since the checks below index up to 12 and would read past the end of a shorter
    // list.
    ASSERT_EQ(lines.size(), 13);  // with the company line, the fourteen of the statement's head
    // The five amount columns of a row of zeros: the taxable value 17 wide, then four tax columns
    // 12 wide, each closed by its bar.
    const QString zeros = blanks(13) + "0.00|" + QString(blanks(8) + "0.00|").repeated(4);
    EXPECT_EQ(lines[6], "(b)Outward taxable supplies(zero rated)|" + zeros);
    EXPECT_EQ(lines[0], "3.1 Details of Outward Supplies and inward supplies liable to  reverse charge");
    EXPECT_EQ(lines[1], QString(110, QLatin1Char('=')));
    EXPECT_EQ(lines[11], "                                  Total|" + zeros);
    // One blank and 109 dashes make 110 characters, the same width as the rows above and below.
    EXPECT_EQ(lines[10], " " + QString(109, QLatin1Char('-')));
    EXPECT_EQ(lines[12], lines[10]);
    // Follows from the widths: a 39-character label puts the first bar at 40, 17 characters and a
    // bar lead to 58, and each 12-character column adds 13, giving 71, 84, 97 and 110.
    const std::vector<int> expectedBars{40, 58, 71, 84, 97, 110};
    // The title, the rules and the separators have no columns, so their indexes are left out of
    // this list.
    for (int i : {2, 4, 5, 6, 7, 8, 9, 11}) {
        EXPECT_EQ(lines[i].size(), 110) << i;
        EXPECT_EQ(bars(lines[i]), expectedBars) << lines[i].toStdString();
    }
    // Colour is not part of the text, so the Lines themselves are needed here. The title and the
    // total are red, a plain row is not.
    const Lines red = Gstr3b::Table31(Figures{});
    EXPECT_TRUE(red[0].red);
    EXPECT_TRUE(red[11].red);
    EXPECT_FALSE(red[4].red);
}

TEST(Gstr3bTable31, RowsAndTotals)
{
    struct Case {
        const char *name;
        // Receives a Figures with nothing filled in yet and sets what the case is about.
        std::function<void(Figures &)> fill;
        int row;  // index of the line checked
        QString expected;
        QString total;
    };
    // The braces fill a figure by position: taxable value, IGST, CGST, SGST, cess, special cess.
    // Values left out are zero, so {-1500} is a taxable value alone. The last two share one
    // column, as 10 and 2.5 shown as 12.50.
    const std::vector<Case> cases = {
        {"sale with CGST and SGST",
         [](Figures &f) { f.osupDet = {125000.50, 0, 11250.05, 11250.05}; }, 4,
         "(a)Outward txbl. supplies(other than   |" + blanks(8) + "125000.50|" + blanks(8) + "0.00|" + blanks(4) +
             "11250.05|" + blanks(4) + "11250.05|" + blanks(8) + "0.00|",
         "                                  Total|" + blanks(8) + "125000.50|" + blanks(8) + "0.00|" + blanks(4) +
             "11250.05|" + blanks(4) + "11250.05|" + blanks(8) + "0.00|"},
        {"zero-rated return", [](Figures &f) { f.osupZero = {-1500}; }, 6,
         "(b)Outward taxable supplies(zero rated)|" + blanks(9) + "-1500.00|" + QString(blanks(8) + "0.00|").repeated(4),
         "                                  Total|" + blanks(9) + "-1500.00|" + QString(blanks(8) + "0.00|").repeated(4)},
        {"totals add the amounts as shown",
         [](Figures &f) {
             // Each row rounds first and the total adds the rounded amounts: 100.00 + 50.00 =
             // 150.00. Adding the raw figures would give 150.008, shown as 150.01, and the column
             // would no longer add up on paper.
             f.osupDet.igst = 100.004;
             f.osupZero.igst = 50.004;
         },
         6, "(b)Outward taxable supplies(zero rated)|" + blanks(13) + "0.00|" + blanks(7) + "50.00|" +
                QString(blanks(8) + "0.00|").repeated(3),
         "                                  Total|" + blanks(13) + "0.00|" + blanks(6) + "150.00|" +
             QString(blanks(8) + "0.00|").repeated(3)},
        {"reverse charge counts in the total", [](Figures &f) { f.isupRev = {5000}; }, 8,
         "(d)Inward supp.(liable to Rev. charge) |" + blanks(10) + "5000.00|" + QString(blanks(8) + "0.00|").repeated(4),
         "                                  Total|" + blanks(10) + "5000.00|" + QString(blanks(8) + "0.00|").repeated(4)},
        {"cess with the special cess", [](Figures &f) { f.osupNonGst = {0, 0, 0, 0, 10, 2.5}; }, 9,
         "(e)Non-GST outward supplies            |" + blanks(13) + "0.00|" + QString(blanks(8) + "0.00|").repeated(3) +
             blanks(7) + "12.50|",
         "                                  Total|" + blanks(13) + "0.00|" + QString(blanks(8) + "0.00|").repeated(3) +
             blanks(7) + "12.50|"},
        {"a 13-character amount shifts the bars", [](Figures &f) { f.osupNilExmp = {1234567890.5}; }, 7,
         "(c)Other outward supp.(Nil rated,exmptd|1234567890.50|" + QString(blanks(8) + "0.00|").repeated(4),
         "                                  Total|1234567890.50|" + QString(blanks(8) + "0.00|").repeated(4)},
    };
    for (const Case &c : cases) {
        // A new Figures for each case keeps amounts from leaking into the next one's total.
        Figures f;
        c.fill(f);
        const QStringList lines = texts(Gstr3b::Table31(f));
        // In the case with the 13-character amount the first column is 13 wide instead of 17, so
        // the bars after it stand four places further left, in the row and in the total alike.
        EXPECT_EQ(lines[c.row], c.expected) << c.name;
        EXPECT_EQ(lines[11], c.total) << c.name;
    }
}

TEST(Gstr3bTable4, Lines)
{
    Figures empty;
    const QStringList lines = texts(Gstr3b::Table4(empty));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "4. Eligible ITC");
    // This rule is 111 characters, one more than the 110 of the rows below it.
    EXPECT_EQ(lines[1], QString(111, QLatin1Char('=')));
    // Table 4 has no taxable value column. Its four tax columns are 19, 15, 18 and 14 wide, which
    // puts the bars at 40, 60, 76, 95 and 110.
    EXPECT_EQ(lines[8], "  (3)Inward supplies liable to reverse |" + blanks(15) + "0.00|" + blanks(11) + "0.00|" +
                            blanks(14) + "0.00|" + blanks(10) + "0.00|");
    EXPECT_EQ(lines[18], lines[14]);
    EXPECT_EQ(lines[19], " " + QString(109, QLatin1Char('-')));
    const std::vector<int> expectedBars{40, 60, 76, 95, 110};
    // Stops before index 19, the closing line of dashes, which has no bars.
    for (int i = 2; i < 19; ++i) {
        if (i == 3)
            continue;  // the rule of "="
        EXPECT_EQ(lines[i].size(), 110) << i;
        EXPECT_EQ(bars(lines[i]), expectedBars) << lines[i].toStdString();
    }

    Figures f;
    // The first value has no column in this table. The others show as IGST 0.00, CGST -125.50,
    // SGST 0.00 and cess 10 + 2.5 = 12.50.
    f.itcAllOther = {0, 0, -125.50, 0, 10, 2.5};
    f.itcAllKinds = {0, 0, -125.50, 0, 10, 2.5};
    // Row (3) shows this 18.00, yet the net line (C) still expects 0.00 under IGST. The net line
    // is thus not a sum of the rows printed above it, and a test that needs a net amount has to
    // fill itcAllKinds as well.
    f.itcReverseCharge = {0, 18, 0, 0};
    const QStringList got = texts(Gstr3b::Table4(f));
    EXPECT_EQ(got[11], "  (5)All other ITC                     |" + blanks(15) + "0.00|" + blanks(8) + "-125.50|" +
                           blanks(14) + "0.00|" + blanks(9) + "12.50|");
    EXPECT_EQ(got[15], "(C) Net ITC Avaiable (A)-(B)           |" + blanks(15) + "0.00|" + blanks(8) + "-125.50|" +
                           blanks(14) + "0.00|" + blanks(9) + "12.50|");
    EXPECT_EQ(got[8], "  (3)Inward supplies liable to reverse |" + blanks(14) + "18.00|" + blanks(11) + "0.00|" +
                          blanks(14) + "0.00|" + blanks(10) + "0.00|");
}

TEST(Gstr3bTable5, Lines)
{
    Figures f;
    // The intra-state amount belongs in the right-hand column and the inter-state one in the left.
    // Giving each row just one of them shows at once if the columns are swapped.
    f.inwardExemptIntra = 12000;
    f.inwardNonGstInter = -500;
    const QStringList lines = texts(Gstr3b::Table5(f));
    ASSERT_EQ(lines.size(), 8);
    // A 55-character label, a column of 24 and a column of 26, each followed by its bar, make the
    // 108 characters checked below.
    EXPECT_EQ(lines[4], "From a supplier under composition scheme,Exempt and Nil|" + blanks(20) + "0.00|" + blanks(18) +
                            "12000.00|");
    EXPECT_EQ(lines[6], "Non GST supply" + blanks(41) + "|" + blanks(17) + "-500.00|" + blanks(22) + "0.00|");
    EXPECT_EQ(lines[2].size(), 108);
    EXPECT_EQ(lines[5].size(), 108);
    EXPECT_EQ(lines[7], " " + QString(107, QLatin1Char('-')));
}

class Gstr3bStatementBooksTest : public Gstr3bBooks {};

// The rows pile up in the same books from step to step, so each expectation includes what was
// inserted before it. Inserting a row earlier in the test changes the later totals.
TEST_F(Gstr3bStatementBooksTest, Table32BySections)
{
    const QDate d(2024, 6, 5), from(2024, 6, 1), to(2024, 6, 30);
    const QString prefix = "Supplies made to Unreg. Persons  | ";
    // Nothing inter-state to unregistered buyers: the heading and the closing line.
    QStringList lines = texts(Gstr3b::Table32(gCompanyDb, from, to));
    // Five heading lines, indexes 0 to 4, and the closing line. The first place row, once there is
    // one, is therefore at index 5.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], blanks(33) + "| Place of Supply(State/UT)|    Total Taxable Value|        Amounf of IGST|");
    EXPECT_EQ(lines[5], " " + QString(108, QLatin1Char('-')));

    vatRow("Sale", "", "Taxable", "Central", d, {1234.5, 222.21}, "N", "27", 9003);
    lines = texts(Gstr3b::Table32(gCompanyDb, from, to));
    // Five heading lines, one place row, a total block of three lines and the closing line.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[5], prefix + "27-Maharashtra" + blanks(10) + " | " + blanks(14) + "1234.50 | " + blanks(15) + "222.21|");
    // The total rule of this section has 83 dashes; the section of the composition dealers has 75.
    EXPECT_EQ(lines[6], blanks(33) + QString(83, QLatin1Char('-')));
    EXPECT_EQ(lines[7], blanks(33) + "|" + blanks(21) + "Total|  " + blanks(14) + "1234.50 | " + blanks(15) + "222.21|");
    // The total line is one character longer than a place row, because two blanks follow its
    // middle bar where a place row has one.
    EXPECT_EQ(lines[7].size(), 109);

    // Codes in text order, unpadded long names, an empty code, "7" apart from "07".
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "35", 9003);
    // Inserted out of order on purpose, so the sorted output cannot come from the order of
    // insertion. As text, "7" sorts after "35" and the empty code before "07".
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "12", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "07", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "7", 9003);
    // Not inter-state or registered: not in the table; a credit note to the
    // same kind of buyer there is, netted from the place's sales.
    vatRow("Sale", "", "Taxable", "Local", d, {100, 18}, "N", "27", 9003);
    // Inter-state like the others, but the buyer is registered ('Y'), so 24 must not appear as a
    // place.
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "Y", "24", 9002);
    // The note's amounts are stored negative, so a plain sum nets it: 1234.50 - 100 = 1134.50 and
    // 222.21 - 18 = 204.21 for place 27.
    vatRow("Credit Note", "", "Taxable", "Central", d, {-100, -18}, "N", "27", 9003);
    lines = texts(Gstr3b::Table32(gCompanyDb, from, to));
    const QString row100 = " | " + blanks(15) + "100.00 | " + blanks(16) + "18.00|";
    EXPECT_EQ(lines[5], prefix + row100.mid(0));  // the empty code first: no place text
    EXPECT_EQ(lines[6], prefix + "07-Delhi" + blanks(16) + row100);
    // This text has 20 characters, fewer than the 24 that "07-Delhi" is padded to, and still gets
    // no padding, so its figures start four places further left.
    EXPECT_EQ(lines[7], prefix + "12-Arunachal Pradesh" + row100);
    EXPECT_EQ(lines[8], prefix + "27-Maharashtra" + blanks(10) + " | " + blanks(14) + "1134.50 | " + blanks(15) + "204.21|");
    EXPECT_EQ(lines[9], prefix + "35-Andaman & Nicobar Islands" + row100);
    EXPECT_EQ(lines[10], prefix + "7-Delhi" + blanks(17) + row100);
    // Six place rows take indexes 5 to 10 and the rule 11. The total is 1134.50 + 5 x 100 =
    // 1634.50, and the IGST 204.21 + 5 x 18 = 294.21.
    EXPECT_EQ(lines[12], blanks(33) + "|" + blanks(21) + "Total|  " + blanks(14) + "1634.50 | " + blanks(15) + "294.21|");
}

// The rows of the lines that name a place.
int shownCount(const QStringList &lines, const char *place)
{
    int n = 0;
    // A line counts once however often it holds the text, so the result is a number of lines. A
    // dealer listed in both sections would give 2.
    for (const QString &l : lines)
        n += l.contains(QString::fromLatin1(place)) ? 1 : 0;
    return n;
}

TEST_F(Gstr3bStatementBooksTest, Table32TotalsAndCompositionDealers)
{
    const QDate d(2024, 6, 5), from(2024, 6, 1), to(2024, 6, 30);
    const QString unreg = "Supplies made to Unreg. Persons  | ";
    const QString comp = "Supp. made to Composition Dealers| ";
    // A group summing to zero: its row, no total block.
    vatRow("Sale", "", "Taxable", "Central", d, {300, 54}, "N", "07", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {-300, -54}, "N", "07", 9003);
    QStringList lines = texts(Gstr3b::Table32(gCompanyDb, from, to));
    // Five heading lines, the Delhi row and the closing line: the place is listed although its
    // sales cancel out, and the three total lines are absent.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[5], unreg + "07-Delhi" + blanks(16) + " | " + blanks(17) + "0.00 | " + blanks(17) + "0.00|");
    // A composition dealer without GSTIN whose rows carry credit 'N' is in
    // its own section alone: each supply once. A negative total shows.
    vatRow("Sale", "", "Taxable", "Central", d, {-250, -45}, "N", "30", 9004);
    lines = texts(Gstr3b::Table32(gCompanyDb, from, to));
    // Heading 5, one row in each section, a total block of 3 for the composition dealers and the
    // closing line. The first section still sums to zero and still has no total block.
    ASSERT_EQ(lines.size(), 5 + 1 + 1 + 3 + 1) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[5], unreg + "07-Delhi" + blanks(16) + " | " + blanks(17) + "0.00 | " + blanks(17) + "0.00|");
    EXPECT_EQ(lines[6], comp + "30-Goa" + blanks(18) + " | " + blanks(14) + "-250.00 | " + blanks(15) + "-45.00|");
    EXPECT_EQ(lines[7], blanks(33) + QString(75, QLatin1Char('-')));
    EXPECT_EQ(lines[8], blanks(33) + "|" + blanks(21) + "Total|  " + blanks(14) + "-250.00 | " + blanks(15) + "-45.00|");
    EXPECT_EQ(shownCount(lines, "30-Goa"), 1);
    // A party typed "Composition" is not a composition dealer.
    gCompanyDb.exec("UPDATE Account SET PartyType = 'Composition' WHERE AccountID = 9004");
    // The dealer's row now counts as a supply to an unregistered person beside Delhi's: heading 5,
    // two rows, one total block of 3 and the closing line.
    EXPECT_EQ(texts(Gstr3b::Table32(gCompanyDb, from, to)).size(), 5 + 2 + 3 + 1);
}

TEST_F(Gstr3bStatementBooksTest, WholeStatementFromPostedVouchers)
{
    const QDate d(2024, 6, 5);
    everyKind(d);
    // A sale whose zero-tax kind has no value at all counts as taxable.
    vatRow("Sale", QVariant(), "Taxable", "Local", d, {100, 0, 9, 9});
    const Lines lines = Gstr3b::Statement(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), "27AAACT1234A1Z1", "Test Tailors");
    // The company line takes index 0, so table 3.1 stands one further down than in its own tests:
    // row (a) is at 5 and row (d) at 9.
    EXPECT_EQ(lines[0].text, "GSTIN : 27AAACT1234A1Z1      Legal Name of registered person : Test Tailors");
    // 14 head lines, 3.2 with both sections (the composition dealer in its
    // own alone), 20 of table 4, 8 of table 5.
    EXPECT_EQ(lines.size(), 14 + (5 + 1 + 3 + 1 + 3 + 1) + 20 + 8);
    // The sale with the null kind is in these figures, 100 of the 15600.00 and 9 of each 819.00.
    // If null were not treated as taxable, the row would fall short by those amounts.
    EXPECT_EQ(lines[5].text, "(a)Outward txbl. supplies(other than   |" + blanks(9) + "15600.00|" + blanks(5) + "1170.00|" +
                                 blanks(6) + "819.00|" + blanks(6) + "819.00|" + blanks(7) + "12.50|");
    EXPECT_EQ(lines[9].text, "(d)Inward supp.(liable to Rev. charge) |" + blanks(10) + "2100.00|" + blanks(8) + "0.00|" +
                                 blanks(6) + "189.00|" + blanks(6) + "189.00|" + blanks(8) + "0.00|");
    // Index 4 of table 5's eight lines, counted from the end so that the varying length of table
    // 3.2 does not matter.
    const QString table5Row = lines[lines.size() - 4].text;
    EXPECT_EQ(table5Row, "From a supplier under composition scheme,Exempt and Nil|" + blanks(17) + "2500.00|" + blanks(19) +
                             "1200.00|");
}

TEST_F(Gstr3bStatementBooksTest, PrintRowsAreTheLinesAfterTheCompanyLine)
{
    everyKind(QDate(2024, 5, 5));
    const QDate from(2024, 4, 1), to(2024, 6, 30);
    const Lines lines = Gstr3b::Statement(gCompanyDb, from, to, "27AAACT1234A1Z1", "Test Tailors");
    // Leaves a single company row with a known city, which is what c4 is compared with below.
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City) VALUES ('Test Tailors', 'Pune')");
    Gstr3b::StagePrint(gCatalogDb, gCompanyDb, lines, from, to, "Test Tailors", "27AAACT1234A1Z1");
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, T16, c1, c4 FROM Printing ORDER BY N1");
    int i = 1;
    while (q.next()) {
        // Stops the test before an extra print row would index past the end of the lines.
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(q.value(0).toString(), lines[i].text) << i;
        EXPECT_EQ(q.value(1).toString(), "Test Tailors");
        EXPECT_EQ(q.value(2).toString(), "27AAACT1234A1Z1");
        EXPECT_EQ(q.value(3).toString(), "2024");
        // A period of several months is headed by its first month, while T16 carries both of its
        // dates.
        EXPECT_EQ(q.value(4).toString(), "April");
        EXPECT_EQ(q.value(5).toString(), "From Date : 01-04-2024 To : 30-06-2024");
        EXPECT_EQ(q.value(6).toString(), "Test Tailors");
        EXPECT_EQ(q.value(7).toString(), "Pune");
        ++i;
    }
    // The counter ends at the number of lines only if every line after the first had its row. An
    // empty Printing table would leave it at 1.
    EXPECT_EQ(i, lines.size());
}

TEST_F(Gstr3bStatementBooksTest, OutputFolders)
{
    // The workbooks go into the one folder of the return files: the company
    // and year, then the return month with its year.
    struct Case {
        const char *company;
        QDate to;
        const char *folder;
    };
    // Blanks, slashes, backslashes and colons each become one underscore, so " / " turns into
    // three, while "&" and the dot in "Co." stay. A name made of dots alone is replaced too: ".."
    // gives "__", and with "_2425" the three underscores expected here.
    const Case cases[] = {
        {"A/B Traders and Sons", QDate(2024, 6, 30), "gst returns/A_B_Traders_and_Sons_2425/Jun-2024"},
        {"City Fashion / Studio", QDate(2025, 3, 31), "gst returns/City_Fashion___Studio_2425/Mar-2025"},
        {"Raj & Co.", QDate(2024, 12, 31), "gst returns/Raj_&_Co._2425/Dec-2024"},
        {"..", QDate(2024, 4, 30), "gst returns/___2425/Apr-2024"},
        {"Shop: 1\\2", QDate(2024, 4, 30), "gst returns/Shop__1_2_2425/Apr-2024"},
    };
    for (const Case &c : cases) {
        const QString path = ReturnFiles::MakePeriodFolder(home(), QString::fromUtf8(c.company), "2425", c.to);
        EXPECT_EQ(path, home() + "/" + c.folder);
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
        // A company name must not lead out of the folder of the return files, which ".." or a
        // slash would do if it were kept.
        EXPECT_TRUE(path.startsWith(home() + "/gst returns/"));
    }
    // An existing folder is used again as it is.
    const QString again = ReturnFiles::MakePeriodFolder(home(), "A/B Traders and Sons", "2425", QDate(2024, 6, 1));
    EXPECT_EQ(again, home() + "/gst returns/A_B_Traders_and_Sons_2425/Jun-2024");
}

}  // namespace gstr3b_statement_test
