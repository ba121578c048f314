// Opening balances: the editor's cells and sign rules, its save, and the
// pick-ups of last year's closing balances and open bills.

#include <QtCore/QFile>

#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "masters/OpeningBalances.h"
#include "support/TestEnv.h"


namespace {

// Checks opening balances from cell text to stored account columns, and the figures picked up from
// last year's database. Helpers put accounts into a given database and read one account back as
// seven values. The editing tests load rows from gCompanyDb, change their text cells, and save or
// check them, while the parsing and totals tests build cells directly. The last two tests work on
// gPrevYearDb as well, so they call openPrevYear before touching it. Both databases are globals,
// and TearDown closes last year's before the base class takes down the rest.
class OpeningBalancesTest : public CompanyTest {
protected:
    // Only the exact side "D" stores a positive signed opening. Any other side, odd ones included,
    // is stored negative, so 75 with "Dr." gives OpBal1 -75. Amount1 starts equal to OpBal1, as
    // for an account without postings; a test that needs postings changes it afterwards. The group
    // name is built from the id, so group 16 is found as "G16".
    void addAccount(const Db &db, qint64 id, const QString &name, qint64 group, double opBal, const QString &dc,
                    double myOpBal = 0, const QString &dc1 = QStringLiteral("D"))
    {
        db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, City, "
                               "Address, OpBal, DC, OpBal1, Amount1, MyOpBal, DC1, MyOpBal1, Tag) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,'Y')"),
                {id, name, group, QStringLiteral("G%1").arg(group), QString(), QString(), opBal, dc,
                 dc == QLatin1String("D") ? opBal : -opBal, dc == QLatin1String("D") ? opBal : -opBal, myOpBal, dc1,
                 dc1 == QLatin1String("D") ? myOpBal : -myOpBal});
    }
    // Returns the values in the order of the SELECT, which the expected lists in the tests must
    // follow. An id that is not found gives an empty list, so a comparison fails instead of
    // reading a row that is not there.
    QVariantList account(qint64 id)
    {
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT OpBal, DC, OpBal1, Amount1, MyOpBal, DC1, MyOpBal1 FROM Account WHERE AccountID = ?"), {id});
        QVariantList v;
        if (q.next())
            for (int i = 0; i < 7; ++i)
                v << q.value(i);
        return v;
    }
    // Must return void, because ASSERT_TRUE can only be used in a function that does.
    void openPrevYear()
    {
        const QString folder = home() + QStringLiteral("/prev");
        // The folder has to exist before the copy, since QFile::copy creates no directories. It
        // also refuses to overwrite an existing target.
        ProgramFolder::MakeOwnerOnlyDir(folder);
        ASSERT_TRUE(QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")),
                                folder + QStringLiteral("/Razidudiru12.mdb")));
        gPrevYearPath = folder;
        gPrevYearDb.open(folder + QStringLiteral("/Razidudiru12.mdb"));
    }
    void TearDown() override
    {
        // Closed first, while the home folder holding its file is still in the base class's hands.
        // This also runs after tests that never opened it.
        gPrevYearDb.close();
        CompanyTest::TearDown();
    }
};

// The Dr. and Cr. totals count only the cells the save takes: a cell it
// refuses (below zero, finer than a paisa, no figure) adds nothing, on
// either side and in either books.
TEST(OpeningBalanceTotals, ACellTheSaveRefusesCountsInNoTotal)
{
    // An empty cell is not refused yet adds nothing, so "refused" and "adds nothing" are separate
    // expectations. For "50" the total is 100 + 50 = 150.00; for "-50" it stays 100.00 and does
    // not drop to 50.00.
    const struct {
        const char *cell;
        bool refused;
        const char *total;  // with a sound 100 beside it
    } cases[] = {
        {"50", false, "150.00"},      {"1,50,000.50", false, "150100.50"}, {"", false, "100.00"},
        {"-50", true, "100.00"},      {"0.005", true, "100.00"},           {"3 118.10", true, "100.00"},
        {"12,50", true, "100.00"},    {"1,2,00", true, "100.00"},          {"99999999999999999", true, "100.00"},
        {"abc", true, "100.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell);
        const QString cell = QString::fromLatin1(c.cell);
        OpeningBalances::Row sound, typed;
        sound.dr = sound.cr = sound.myDr = sound.myCr = QStringLiteral("100");
        // The same text goes in all four columns, so one expected total serves the debit and
        // credit sides of both books.
        typed.dr = typed.cr = typed.myDr = typed.myCr = cell;
        EXPECT_EQ(OpeningBalances::CheckCells({typed}).has_value(), c.refused);
        const QPair<QString, QString> total(QLatin1String(c.total), QLatin1String(c.total));
        EXPECT_EQ(OpeningBalances::Totals({sound, typed}, false), total);
        // The flag chooses the books: false adds the dr and cr cells, true the myDr and myCr
        // cells.
        EXPECT_EQ(OpeningBalances::Totals({sound, typed}, true), total);
    }
}

TEST_F(OpeningBalancesTest, CellsShowTheStoredSide)
{
    addAccount(gCompanyDb, 2001, QStringLiteral("Debit One"), 16, 150, QStringLiteral("D"), 20, QStringLiteral("C"));
    // "Dr." is neither "D" nor "C", so the row has no side to show its 75 on and both main cells
    // come back empty.
    addAccount(gCompanyDb, 2002, QStringLiteral("Odd Side"), 16, 75, QStringLiteral("Dr."));
    // Filters combine, and an empty text lets any value through. "g16" finding "G16" shows that
    // case is ignored. The true flag on Address keeps these two accounts, which have no address.
    const QList<OpeningBalances::Row> rows = OpeningBalances::Load(gCompanyDb, {{QStringLiteral("AccountName"), QString()},
                                              {QStringLiteral("Group"), QStringLiteral("g16")},
                                              {QStringLiteral("Address"), QString(), true}});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, QStringLiteral("Debit One"));
    EXPECT_EQ(rows[0].dr, QStringLiteral("150.00"));
    EXPECT_EQ(rows[0].cr, QStringLiteral("0"));
    EXPECT_EQ(rows[0].myDr, QStringLiteral("0"));
    EXPECT_EQ(rows[0].myCr, QStringLiteral("20.00"));
    EXPECT_TRUE(rows[1].dr.isEmpty());
    EXPECT_TRUE(rows[1].cr.isEmpty());
    // The odd row's 75 is in neither total, because its cells are empty.
    EXPECT_EQ(OpeningBalances::Totals(rows, false), qMakePair(QStringLiteral("150.00"), QStringLiteral("0.00")));
    // With no rows the totals are a plain "0", not "0.00".
    EXPECT_EQ(OpeningBalances::Totals({}, false), qMakePair(QStringLiteral("0"), QStringLiteral("0")));
    // The first two lists drop accounts without an address; the third reads them as "0".
    EXPECT_TRUE(OpeningBalances::Load(gCompanyDb, {{QStringLiteral("Address"), QString()}}).isEmpty());
    EXPECT_FALSE(OpeningBalances::Load(gCompanyDb, {{QStringLiteral("Address"), QString(), true}}).isEmpty());
    // Two of the sixteen are added above; the other fourteen come with the company the fixture
    // sets up.
    EXPECT_EQ(OpeningBalances::Load(gCompanyDb, {{QStringLiteral("City"), QStringLiteral("0")}}).size(), 16);  // every account lacks a city
    // The underscore is taken literally. As an SQL LIKE wildcard it would match any name with at
    // least one character.
    EXPECT_TRUE(OpeningBalances::Load(gCompanyDb, {{QStringLiteral("AccountName"), QStringLiteral("_")}}).isEmpty());
}

TEST_F(OpeningBalancesTest, SignRulesOfAPairOfCells)
{
    // A zero pair is still written and lands on the credit side, because only a positive debit
    // gives "D". One "0" beside an empty cell is enough to write zero, while two empty cells write
    // nothing. A negative figure on either side gives no result.
    struct Case {
        const char *dr, *cr;
        bool written;
        double amount;
        const char *dc;
        double signedAmount;
    } cases[] = {
        {"100", "0", true, 100, "D", 100},     {"0", "250.5", true, 250.5, "C", -250.5},
        {"10", "20", true, 10, "D", 10},       // a positive debit wins
        {"0", "0", true, 0, "C", 0},           {"", "0", true, 0, "C", 0},
        {"-5", "0", false, 0, "", 0},          {"0", "-5", false, 0, "", 0},
        {"", "", false, 0, "", 0},             // an untouched odd side stays
        {"1,200.50", "", true, 1200.5, "D", 1200.5},
    };
    for (const Case &c : cases) {
        const auto o = OpeningBalances::FromCells(QString::fromLatin1(c.dr), QString::fromLatin1(c.cr));
        ASSERT_EQ(o.has_value(), c.written) << c.dr << "/" << c.cr;
        // Nothing to compare when the pair is not written, and reading an empty optional would be
        // undefined.
        if (!o)
            continue;
        EXPECT_DOUBLE_EQ(o->amount, c.amount) << c.dr << "/" << c.cr;
        EXPECT_EQ(o->dc, QString::fromLatin1(c.dc)) << c.dr << "/" << c.cr;
        EXPECT_DOUBLE_EQ(o->signedAmount, c.signedAmount) << c.dr << "/" << c.cr;
    }
}

TEST_F(OpeningBalancesTest, ACellThatIsNoAmountIsNamed)
{
    // Both "1,50,000.50" and "150,000" are accepted groupings, and empty cells are sound. Each
    // refused row has just one bad cell, placed in a different column each time, so the reported
    // column is unambiguous.
    struct Case {
        const char *dr, *cr, *myDr, *myCr;
        const char *column;  // the cell refused; none when every cell is sound
        const char *text;
    } cases[] = {
        {"1,50,000.50", "0", "", "150,000", nullptr, nullptr},
        {"12,50", "", "", "", "Dr. Balance", "12,50"},
        {"0", "1.234,56", "", "", "Cr. Balance", "1.234,56"},
        {"0", "0", "Rs 100", "", "My Dr. Bal", "Rs 100"},
        {"0", "0", "", "1,2,00", "My Cr. Bal", "1,2,00"},
    };
    for (const Case &c : cases) {
        // A good row stands in front so that the reported row must be 1, counted from zero, and
        // cannot be a default 0.
        OpeningBalances::Row sound;
        sound.dr = QStringLiteral("100");
        OpeningBalances::Row r;
        r.dr = QString::fromLatin1(c.dr);
        r.cr = QString::fromLatin1(c.cr);
        r.myDr = QString::fromLatin1(c.myDr);
        r.myCr = QString::fromLatin1(c.myCr);
        const auto bad = OpeningBalances::CheckCells({sound, r});
        ASSERT_EQ(bad.has_value(), c.column != nullptr) << c.dr << "/" << c.cr << "/" << c.myDr << "/" << c.myCr;
        if (!bad)
            continue;
        EXPECT_EQ(bad->row, 1);
        EXPECT_EQ(bad->column, QLatin1String(c.column));
        EXPECT_EQ(bad->text, QLatin1String(c.text));
    }
}

TEST_F(OpeningBalancesTest, SaveWritesBothBooksKeepsOddSidesAndMovesTheCachedBalance)
{
    addAccount(gCompanyDb, 2001, QStringLiteral("One"), 16, 100, QStringLiteral("D"));
    // Amount1 is the opening plus postings: 100 + 60 = 160. Save has to shift it by the change in
    // the opening, not overwrite it.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 160 WHERE AccountID = 2001"));  // postings of 60
    addAccount(gCompanyDb, 2002, QStringLiteral("Odd"), 16, 75, QStringLiteral("Dr."), 5, QStringLiteral("?"));
    addAccount(gCompanyDb, 2003, QStringLiteral("Negative"), 16, 30, QStringLiteral("C"));
    QList<OpeningBalances::Row> rows = OpeningBalances::Load(gCompanyDb, {{QStringLiteral("Group"), QStringLiteral("G16")}});
    ASSERT_EQ(rows.size(), 3);
    // Rows by name: Negative, Odd, One.
    rows[2].dr = QStringLiteral("0");
    // The signed opening goes from 100 to -40, a change of -140, so Amount1 must move from 160 to
    // 20.
    rows[2].cr = QStringLiteral("40");
    rows[2].myDr = QStringLiteral("12");
    // A pair left empty keeps the stored opening.
    rows[0].dr.clear();
    rows[0].cr.clear();
    // An empty result means the save went through; a value would describe the refused cell.
    ASSERT_FALSE(OpeningBalances::Save(gCompanyDb, rows));
    EXPECT_EQ(account(2001), (QVariantList{40.0, "C", -40.0, 20.0, 12.0, "D", 12.0}));  // postings of 60 kept
    // Both pairs of this account loaded as empty cells, so its odd sides and its amounts stay
    // exactly as stored.
    EXPECT_EQ(account(2002), (QVariantList{75.0, "Dr.", -75.0, -75.0, 5.0, "?", -5.0}));
    // The main pair was cleared and is kept. The other books' pair still held zero, so it was
    // written, and its side went from "D" to "C" as a zero pair does.
    EXPECT_EQ(account(2003), (QVariantList{30.0, "C", -30.0, -30.0, 0.0, "C", 0.0}));
}

// A balance's side is its column: a figure below zero in any of the four
// columns, or one finer than a paisa, refuses the save naming its row and
// column, with nothing written (it was left out without a word, and the
// window said the openings were updated).
TEST_F(OpeningBalancesTest, AFigureBelowZeroOrFinerThanAPaisaRefusesTheSave)
{
    addAccount(gCompanyDb, 2001, QStringLiteral("One"), 16, 100, QStringLiteral("D"));
    addAccount(gCompanyDb, 2002, QStringLiteral("Two"), 16, 30, QStringLiteral("C"));
    const struct {
        // A pointer to member lets one loop put the bad text into a different column for each
        // case.
        QString OpeningBalances::Row::*cell;
        const char *heading, *text, *why;
    } cases[] = {
        {&OpeningBalances::Row::dr, "Dr. Balance", "-50", "less than zero"},
        {&OpeningBalances::Row::cr, "Cr. Balance", "-50", "less than zero"},
        {&OpeningBalances::Row::myDr, "My Dr. Bal", "-50", "less than zero"},
        {&OpeningBalances::Row::myCr, "My Cr. Bal", "-0.50", "less than zero"},
        {&OpeningBalances::Row::dr, "Dr. Balance", "0.005", "finer than a paisa"},
        {&OpeningBalances::Row::myCr, "My Cr. Bal", "12.125", "finer than a paisa"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " " + c.text);
        // Loaded afresh for each case, so an edit from the previous case cannot carry over.
        QList<OpeningBalances::Row> rows = OpeningBalances::Load(gCompanyDb, {{QStringLiteral("Group"), QStringLiteral("G16")}});
        ASSERT_EQ(rows.size(), 2);
        // This valid change sits before the bad row, so a save that wrote rows as it went would
        // leave 75 behind.
        rows[0].dr = QStringLiteral("75");  // a change the refusal keeps out too
        rows[1].*c.cell = QLatin1String(c.text);
        const auto bad = OpeningBalances::Save(gCompanyDb, rows);
        ASSERT_TRUE(bad.has_value());
        EXPECT_EQ(bad->row, 1);
        EXPECT_EQ(bad->column, QLatin1String(c.heading));
        // The message counts rows from one, so index 1 reads as "Row 2".
        EXPECT_TRUE(bad->message().startsWith(QStringLiteral("Row 2: \"%1\" holds \"%2\", which is %3")
                                                   .arg(QLatin1String(c.heading), QLatin1String(c.text), QLatin1String(c.why))))
            << bad->message().toStdString();
        EXPECT_EQ(account(2001), (QVariantList{100.0, "D", 100.0, 100.0, 0.0, "D", 0.0}));
        EXPECT_EQ(account(2002), (QVariantList{30.0, "C", -30.0, -30.0, 0.0, "D", 0.0}));
    }
}

TEST_F(OpeningBalancesTest, PreviousYearClosingIsMatchedByIdAndSkipsRevenueGroups)
{
    openPrevYear();
    addAccount(gPrevYearDb, 2001, QStringLiteral("Old Name"), 16, 100, QStringLiteral("D"), 10, QStringLiteral("C"));
    addAccount(gPrevYearDb, 2002, QStringLiteral("Sales Head"), 23, 500, QStringLiteral("C"));
    addAccount(gPrevYearDb, 2003, QStringLiteral("Capital"), 1, 0, QStringLiteral("C"));
    // ON5 splits the postings between the books. Rows with 0 or NULL go to the main one: 100 - 30
    // + 5 = 75. The row with 1 goes to the other: -10 + 50 = 40.
    gPrevYearDb.exec(QStringLiteral("INSERT INTO Ledger (AccountID, Amount, DC, ON5) VALUES "
                                    "(2001, 30, 'C', 0), (2001, 5, 'D', NULL), (2001, 50, 'D', 1), (2003, 0, 'D', 0)"));
    addAccount(gCompanyDb, 2001, QStringLiteral("New Name"), 16, 0, QStringLiteral("D"));
    const QHash<qint64, OpeningBalances::Closing> c = OpeningBalances::PreviousYearClosing(gPrevYearDb, {2001, 2002, 2003, 2004});
    ASSERT_TRUE(c.contains(2001));  // renamed this year, found by its id
    EXPECT_DOUBLE_EQ(c[2001].main, 75);
    EXPECT_DOUBLE_EQ(c[2001].my, 40);
    // Group 23 is left out even though the account exists with a balance of 500. Account 2004 is
    // absent because last year has no such account.
    EXPECT_FALSE(c.contains(2002));
    EXPECT_FALSE(c.contains(2004));
    // A closing of zero is still reported, so it can replace an opening already in the cells.
    ASSERT_TRUE(c.contains(2003));

    OpeningBalances::Row r;
    OpeningBalances::PutClosing(r, c[2001]);
    EXPECT_EQ(r.dr, QStringLiteral("75.00"));
    EXPECT_EQ(r.cr, QStringLiteral("0.00"));
    EXPECT_EQ(r.myDr, QStringLiteral("40.00"));
    // The row is reused on purpose: its 75.00 must be overwritten, which shows that PutClosing
    // sets both cells of a pair.
    OpeningBalances::PutClosing(r, c[2003]);
    EXPECT_EQ(r.dr, QStringLiteral("0.00"));
    EXPECT_EQ(r.cr, QStringLiteral("0.00"));
    EXPECT_EQ(*OpeningBalances::FromCells(r.dr, r.cr), (OpeningBalances::BookOpening{0, QStringLiteral("C"), 0}));
}

TEST_F(OpeningBalancesTest, OpenBillsAreCarriedWithTheirRemainingAmounts)
{
    openPrevYear();
    // id, DC, amount, adjustments on the opposite side, on the same side
    gPrevYearDb.exec(QStringLiteral(
        "INSERT INTO Ref (RefID, RefNo, AccountID, AccountName, Method, RefAmount, DC, DueDate, EntryDate, TransactionType) VALUES "
        "(11, 1, 5001, 'P', 'New Ref', 1000, 'D', '2025-01-10', '2025-01-01', 'Sale'),"
        "(11, 1, 5001, 'P', 'Adjustment', 600, 'C', NULL, '2025-02-01', 'Receipt'),"
        "(12, 2, 5001, 'P', 'New Ref', 1000, 'C', NULL, '2025-01-02', 'Purchase'),"
        "(12, 2, 5001, 'P', 'Adjustment', 600, 'D', NULL, NULL, 'Payment'),"
        "(13, 3, 5001, 'P', 'New Ref', 1000, 'D', NULL, '2025-01-03', 'Sale'),"
        "(13, 3, 5001, 'P', 'Adjustment', 1200, 'C', NULL, NULL, 'Receipt'),"
        "(14, 4, 5001, 'P', 'New Ref', 500, 'D', NULL, NULL, 'Sale'),"
        "(14, 4, 5001, 'P', 'Adjustment', 500, 'C', NULL, NULL, 'Receipt'),"
        "(15, 5, 5001, 'P', 'New Ref', 0.3, 'D', NULL, NULL, 'Sale'),"
        "(15, 5, 5001, 'P', 'Adjustment', 0.1, 'C', NULL, NULL, 'Receipt'),"
        "(15, 5, 5001, 'P', 'Adjustment', 0.2, 'C', NULL, NULL, 'Receipt')"));
    // A carried bill of an earlier pick-up and a settlement made against it this year.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, AccountID, Method, RefAmount, DC) VALUES "
                                   "(-1, 5001, 'New Ref', 999, 'D'), (-1, 5001, 'Adjustment', 100, 'C')"));
    // Bill 11 leaves 1000 - 600 = 400 on D and bill 12 leaves 400 on C. Bill 13 is over-settled by
    // 200, so it changes side to C. Bill 14 is settled in full. Bill 15 is too, though 0.3 - 0.1 -
    // 0.2 is not exactly zero in floating point, so the tiny remainder must not count as an open
    // bill.
    EXPECT_EQ(OpeningBalances::CarryOpenBills(gCompanyDb, gPrevYearDb), 3);
    // Carried bills get negative ids counting down from -1, so descending order returns them in
    // the order they were carried.
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT RefID, RefNo, RefAmount, DC, VoucherID, VchNo, DueDate, EntryDate "
                                                  "FROM Ref WHERE Method = 'New Ref' ORDER BY RefID DESC"));
    struct Want {
        int id, no;
        double amount;
        const char *dc;
    } want[] = {{-1, 1, 400, "D"}, {-2, 2, 400, "C"}, {-3, 3, 200, "C"}};
    for (const Want &w : want) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), w.id);
        EXPECT_EQ(q.value(1).toInt(), w.no);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), w.amount);
        EXPECT_EQ(q.value(3).toString(), QLatin1String(w.dc));
        EXPECT_EQ(q.value(4).toInt(), 0);
        EXPECT_EQ(q.value(5).toInt(), 0);
    }
    // A fourth row would mean that a settled bill was carried or that the old 999 bill survived.
    EXPECT_FALSE(q.next());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT DueDate FROM Ref WHERE RefID = -1 AND Method = 'New Ref'")).toString(),
              QStringLiteral("2025-01-10"));
    // The one left is this year's settlement against -1. The rebuild replaces the carried bills
    // but keeps settlements, and last year's adjustments are not copied.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE Method = 'Adjustment'")).toInt(), 1);
    // Again: rebuilt from -1, nothing doubled.
    EXPECT_EQ(OpeningBalances::CarryOpenBills(gCompanyDb, gPrevYearDb), 3);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE Method = 'New Ref'")).toInt(), 3);
}

}  // namespace
