// The ledger of one account: opening line, period lines, running balance,
// item lines, the four column layouts, the three book views and the totals.
#include "books/LedgerView.h"

#include "common/modFormat.h"
#include "ledger_fixture.h"

namespace ledger_view_test {

using namespace LedgerView;

// Tests here write an account and its lines through the inherited helpers, read them back with
// load(), and compare cells as formatted text. A change in number or date format therefore fails
// them just as a wrong sum does.
class LedgerViewTest : public LedgerFixture {
protected:
    // The defaults are the main view without item lines, so a test that leaves both out sees lines
    // of book 0 and no Inventory rows.
    Result load(qint64 id, const QDate &from, const QDate &to, View view = View::Main, bool items = false)
    {
        return Load(gCompanyDb, Request{id, from, to, view, items});
    }
    // Both bounds belong to the period: a line dated 1 May or 31 May shows, one of 30 April goes
    // into the opening, and one of 1 June is left out.
    const QDate from{2025, 5, 1}, to{2025, 5, 31};
};

// Opening line alone: its side, the totals and the counts it adds.
TEST_F(LedgerViewTest, EmptyPeriodShowsTheOpeningOnItsSide)
{
    struct Case {
        const char *name;
        // These are variants rather than a double and a string so that a null opening can be
        // stored too.
        QVariant opBal, dc;
        const char *debit, *credit, *balance, *totalDebit, *totalCredit;
        int debitCount, creditCount;
    };
    const Case cases[] = {
        {"debit 1500", 1500.0, "D", "1500.00", "", "1500.00 Dr.", "1500.00", "0.00", 1, 0},
        {"credit 250", 250.0, "C", "", "250.00", "250.00 Cr.", "0.00", "250.00", 0, 1},
        // An opening of nothing is shown under Credit but counts on neither side.
        {"zero", 0.0, "D", "", "0.00", "0.00 Cr.", "0.00", "0.00", 0, 0},
        {"null opening", QVariant(), "D", "", "0.00", "0.00 Cr.", "0.00", "0.00", 0, 0},
        {"lower-case side is credit", 40.0, "d", "", "40.00", "40.00 Cr.", "0.00", "40.00", 0, 1},
    };
    qint64 id = 5100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The id rises before each use (5101, 5102 and so on), so every case has its own account
        // and no earlier opening is read again.
        account(++id, QStringLiteral("Account %1").arg(id), c.opBal, c.dc);
        const Result r = load(id, from, to);
        // This asserts instead of expecting because first() below must not run on an empty list.
        ASSERT_EQ(r.lines.size(), 1);
        const Line &o = r.lines.first();
        EXPECT_EQ(o.kind, LineKind::Opening);
        EXPECT_EQ(o.cells[Id], QString());
        // An opening has no voucher date, so the line carries the first day of the period.
        EXPECT_EQ(o.cells[Date], QStringLiteral("01-05-2025"));
        EXPECT_EQ(o.cells[Name], QStringLiteral("Opening Balance"));
        EXPECT_EQ(o.cells[Debit], QString::fromLatin1(c.debit));
        EXPECT_EQ(o.cells[Credit], QString::fromLatin1(c.credit));
        EXPECT_EQ(o.cells[RunningBalance], QString::fromLatin1(c.balance));
        EXPECT_EQ(r.balance, QString::fromLatin1(c.balance));
        EXPECT_EQ(r.totals.debit, QString::fromLatin1(c.totalDebit));
        EXPECT_EQ(r.totals.credit, QString::fromLatin1(c.totalCredit));
        // Headings() takes the counts from the totals of the load, so this also checks what the
        // opening added to them: 1 and 0 for a debit of 1500, 0 and 0 for an opening of nothing.
        const QStringList h = Headings(Columns::NA, r.totals);
        EXPECT_EQ(h[Debit], QStringLiteral("Debit (%1)").arg(c.debitCount));
        EXPECT_EQ(h[Credit], QStringLiteral("Credit (%1)").arg(c.creditCount));
    }
    EXPECT_EQ(EntriesText(1, 1), QStringLiteral("1  \\  1"));
    EXPECT_EQ(EntriesText(5, 120), QStringLiteral("5  \\  120"));
}

TEST_F(LedgerViewTest, PeriodBoundsOrderAndRunningBalance)
{
    account(5007, QStringLiteral("Ravi Tailors"), 1500.0, "D");
    // Its 100 joins the stored 1500 on the debit side, which makes the opening 1600.00 Dr.
    line(1, 5007, QDate(2025, 4, 30), "D", 100);                      // before: opening
    // The period lines are written neither in date order nor in id order. Reading them back as 30,
    // 10, 20, 40 needs a sort by date first and by id within a date.
    line(30, 5007, QDate(2025, 5, 1), "C", 600, 0, "Receipt", "Cash", QStringLiteral("part payment"));
    line(20, 5007, QDate(2025, 5, 10), "C", 500);                     // same date, higher id
    line(10, 5007, QDate(2025, 5, 10), "C", 500.0, 0, "Payment");
    line(40, 5007, QDate(2025, 5, 31), "C", 100.25, 0, "Quick Receipt");
    line(50, 5007, QDate(2025, 6, 1), "D", 999);                      // after: left out

    const Result r = load(5007, from, to);
    ASSERT_EQ(r.lines.size(), 5);
    EXPECT_EQ(r.lines[0].cells[RunningBalance], QStringLiteral("1600.00 Dr."));
    // There is no debit field because all four lines are credits. The balance runs 1600 - 600 =
    // 1000, then 500, then 0, which reads Cr., and last -100.25, shown as 100.25 Cr.
    const struct {
        const char *id, *date, *type, *credit, *balance;
    } expected[] = {
        {"30", "01-05-2025", "Rect", "600.00", "1000.00 Dr."},
        {"10", "10-05-2025", "Pmnt", "500.00", "500.00 Dr."},
        {"20", "10-05-2025", "Jrnl", "500.00", "0.00 Cr."},
        {"40", "31-05-2025", "Rect", "100.25", "100.25 Cr."},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Line &l = r.lines[i + 1];
        EXPECT_EQ(l.kind, LineKind::Posting);
        EXPECT_EQ(l.cells[Id], QString::fromLatin1(expected[i].id));
        EXPECT_EQ(l.cells[Date], QString::fromLatin1(expected[i].date));
        EXPECT_EQ(l.cells[Type], QString::fromLatin1(expected[i].type));
        // The unused side of a posting stays empty rather than showing 0.00.
        EXPECT_EQ(l.cells[Debit], QString());
        EXPECT_EQ(l.cells[Credit], QString::fromLatin1(expected[i].credit));
        EXPECT_EQ(l.cells[RunningBalance], QString::fromLatin1(expected[i].balance));
    }
    EXPECT_EQ(r.lines[1].cells[Name], QStringLiteral("Cash"));
    EXPECT_EQ(r.lines[1].cells[Particulars], QStringLiteral("part payment"));
    EXPECT_EQ(r.lines[2].cells[Particulars], QString());
    EXPECT_EQ(r.balance, QStringLiteral("100.25 Cr."));
    // The opening takes part in the totals: their difference is the closing.
    EXPECT_EQ(r.totals.debit, QStringLiteral("1600.00"));
    // 600 + 500 + 500 + 100.25 = 1700.25, and 1600.00 less that gives the closing 100.25 Cr.
    EXPECT_EQ(r.totals.credit, QStringLiteral("1700.25"));
    // The single debit counted is the opening; the period itself has none.
    EXPECT_EQ(r.totals.debitCount, 1);
    EXPECT_EQ(r.totals.creditCount, 4);
}

TEST_F(LedgerViewTest, ItemLinesFollowTheirPostingAndCountInEntriesOnly)
{
    account(5007, QStringLiteral("Ravi Tailors"), 0.0, "D");
    line(60, 5007, QDate(2025, 5, 3), "D", 900, 0, "Sale", "Sales");
    line(61, 5007, QDate(2025, 5, 4), "C", 100);
    // The voucher is fixed at 60, so posting 61 has no items and must be followed by none.
    const char *insert = "INSERT INTO Inventory (VoucherID, ItemName, Qty, AltQty, Per, SelectedPrice, SubTotal) "
                         "VALUES (60, ?, ?, ?, ?, ?, ?)";
    gCompanyDb.exec(QString::fromLatin1(insert), {"Silk", 2.0, QVariant(), "Mtr", 150.5, 301.0});
    // A null unit leaves two spaces before the @, and a null SubTotal shows as 0.00. The amount is
    // not worked out from 1.5 x 100.
    gCompanyDb.exec(QString::fromLatin1(insert), {"Lining", 1.5, 3.0, QVariant(), 100.0, QVariant()});
    gCompanyDb.exec(QString::fromLatin1(insert), {"Buttons", 12.0, 0.0, "Pcs", 25.0, 299.0});

    const Result plain = load(5007, from, to);
    const Result withItems = load(5007, from, to, View::Main, true);
    ASSERT_EQ(plain.lines.size(), 3);
    // The opening and two postings make 3 lines, and the three items of voucher 60 bring them to
    // 6. The items take indexes 2 to 4, which pushes posting 61 to index 5.
    ASSERT_EQ(withItems.lines.size(), 6);
    EXPECT_EQ(withItems.lines[1].kind, LineKind::Posting);
    for (int i = 2; i <= 4; ++i) {
        const Line &l = withItems.lines[i];
        EXPECT_EQ(l.kind, LineKind::Item);
        // An item line repeats the id of its voucher, so the line can be traced back to it.
        EXPECT_EQ(l.cells[Id], QStringLiteral("60"));
        for (int c : {Date, Type, Name, Unit, Weight, Debit, Credit, RunningBalance})
            EXPECT_TRUE(l.cells[c].isEmpty()) << i << " " << c;
    }
    // A null AltQty shows as (0). Quantity and price drop trailing zeros, while the amount keeps
    // two decimals.
    EXPECT_EQ(withItems.lines[2].cells[Particulars], QStringLiteral("       Silk          2 (0) Mtr @ 150.5 = 301.00"));
    EXPECT_EQ(withItems.lines[3].cells[Particulars], QStringLiteral("       Lining          1.5 (3)  @ 100 = 0.00"));
    EXPECT_EQ(withItems.lines[5].kind, LineKind::Posting);
    // Item lines change neither the balance nor the counts.
    EXPECT_EQ(withItems.balance, plain.balance);
    EXPECT_EQ(withItems.totals.debitCount, plain.totals.debitCount);
    EXPECT_EQ(withItems.totals.creditCount, plain.totals.creditCount);
    // The item amounts, 301 + 0 + 299, are not added to the 900 of the posting.
    EXPECT_EQ(withItems.totals.debit, QStringLiteral("900.00"));
}

TEST_F(LedgerViewTest, LayoutsHideColumnsButStillSumThem)
{
    struct Case {
        const char *entryType;
        std::optional<Columns> columns;
        const char *firstHeading;
        int unitTwips, weightTwips;
    };
    // "N.A" and an empty text give the same layout. The match is case-sensitive: "unit" gives no
    // layout at all.
    const Case cases[] = {
        {"N.A", Columns::NA, "ID", 0, 0},     {"", Columns::NA, "ID", 0, 0},
        {"Unit", Columns::Unit, "id", 1500, 0}, {"Weight", Columns::Weight, "id", 0, 1500},
        {"Both", Columns::Both, "id", 800, 1000}, {"unit", std::nullopt, "", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entryType);
        EXPECT_EQ(ColumnsOf(QString::fromLatin1(c.entryType)), c.columns);
        // An unknown text has no layout to dereference, so the column checks are skipped.
        if (!c.columns)
            continue;
        EXPECT_EQ(BaseHeadings(*c.columns).first(), QString::fromLatin1(c.firstHeading));
        // A width of 0 hides a column. Id has 0 in every layout, yet its cell is still filled.
        EXPECT_EQ(ColumnTwips(*c.columns)[Unit], c.unitTwips);
        EXPECT_EQ(ColumnTwips(*c.columns)[Weight], c.weightTwips);
        EXPECT_EQ(ColumnTwips(*c.columns)[Id], 0);
    }
    account(5007, QStringLiteral("Ravi Tailors"), 0.0, "D");
    line(1, 5007, QDate(2025, 5, 3), "D", 10, 0, "Sale", "Sales", QVariant(), 2.5, 1.25);
    line(2, 5007, QDate(2025, 5, 4), "D", 10, 0, "Sale", "Sales", QVariant(), 3.0, QVariant());
    // The request names no layout, so unit and weight are filled and summed whichever columns a
    // window shows: 2.5 + 3.0 = 5.5, and 1.25 plus a null weight stays 1.25.
    const Result r = load(5007, from, to);
    EXPECT_EQ(r.lines[1].cells[Unit], QStringLiteral("2.5"));
    EXPECT_EQ(r.lines[2].cells[Weight], QStringLiteral("0"));
    EXPECT_EQ(r.totals.unit, QStringLiteral("5.5"));
    EXPECT_EQ(r.totals.weight, QStringLiteral("1.25"));
}

// The three views: which period lines show, and the opening each starts from.
TEST_F(LedgerViewTest, BookViewsAndTheMainBooksOpening)
{
    account(5007, QStringLiteral("Ravi Tailors"), 1000.0, "D");
    // The last argument is the book: 0 for the main books, 1 for the second.
    line(1, 5007, QDate(2025, 4, 10), "D", 200, 0);  // earlier main books
    line(2, 5007, QDate(2025, 4, 11), "D", 50, 1);   // earlier second books
    line(3, 5007, QDate(2025, 5, 2), "C", 300, 0);
    line(4, 5007, QDate(2025, 5, 3), "C", 20, 1);
    struct Case {
        View view;
        const char *opening;
        QStringList ids;
        const char *closing;
    };
    // Main opens at 1000 + 200 and closes at 1200 - 300 = 900. My lists second-book lines alone
    // but opens from both books, 1000 + 200 + 50, and closes at 1250 - 20 = 1230. Full takes both
    // lines: 1250 - 300 - 20 = 930.
    const Case cases[] = {
        // The main view opens from the main books alone: its closing is the
        // main-books balance.
        {View::Main, "1200.00 Dr.", {"3"}, "900.00 Dr."},
        {View::My, "1250.00 Dr.", {"4"}, "1230.00 Dr."},
        {View::Full, "1250.00 Dr.", {"3", "4"}, "930.00 Dr."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        const Result r = load(5007, from, to, c.view);
        EXPECT_EQ(r.lines[0].cells[RunningBalance], QString::fromLatin1(c.opening));
        QStringList ids;
        for (int i = 1; i < r.lines.size(); ++i)
            ids << r.lines[i].cells[Id];
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(r.balance, QString::fromLatin1(c.closing));
    }
    // An empty view text loads as the main view, but NextViewText() below gives it no successor,
    // so the cycle of three cannot be entered from it.
    EXPECT_EQ(ViewOf(QString()), View::Main);
    EXPECT_EQ(ViewOf(QStringLiteral("LEDGER")), View::Main);
    EXPECT_EQ(ViewOf(QStringLiteral("MY LEDGER")), View::My);
    EXPECT_EQ(NextViewText(QStringLiteral("LEDGER")), QStringLiteral("MY LEDGER"));
    EXPECT_EQ(NextViewText(QStringLiteral("MY LEDGER")), QStringLiteral("FULL LEDGER"));
    EXPECT_EQ(NextViewText(QStringLiteral("FULL LEDGER")), QStringLiteral("LEDGER"));
    EXPECT_EQ(NextViewText(QString()), QString());
}

TEST(LedgerBalanceText, SideAndRoundingByCase)
{
    // The side comes from the balance before it is cut to two decimals: 0.004 reads 0.00 Dr.,
    // while 0 and -0.004 read 0.00 Cr. Halves round away from zero, so 1.005 gives 1.01 on either
    // side.
    const struct {
        double balance;
        const char *text;
    } cases[] = {
        {1500, "1500.00 Dr."},       {-250, "250.00 Cr."},          {0, "0.00 Cr."},
        {0.004, "0.00 Dr."},         {-0.004, "0.00 Cr."},          {1.005, "1.01 Dr."},
        {-1.005, "1.01 Cr."},        {12345.678, "12345.68 Dr."},
        {-12345.678, "12345.68 Cr."}, {9999999.995, "10000000.00 Dr."}, {123456789012.34, "123456789012.34 Dr."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BalanceText(c.balance), QString::fromLatin1(c.text)) << c.balance;
    // Any sum of amounts in cents reads as the shared "0.00" rule writes it.
    double b = 0;
    for (int i = 1; i < 5000; ++i) {
        // Every seventh amount is subtracted: i = 1 adds 0.37, i = 7 takes off 2.59. The sum is
        // never reset, so binary error can build up over the run.
        b += (i % 7 == 0 ? -1 : 1) * (i * 37 % 100000) / 100.0;
        // Rounding comes before the choice of side, so that a tiny binary remainder does not turn
        // a zero balance into a debit.
        const double r = Round15(b);
        const QString expected = r > 0 ? Format2(r) + QStringLiteral(" Dr.") : Format2(-r) + QStringLiteral(" Cr.");
        ASSERT_EQ(BalanceText(b), expected) << i;
    }
}

// Amounts whose binary sum is not exactly zero still bring the balance back to it.
TEST_F(LedgerViewTest, ABalanceBackAtZeroReadsCredit)
{
    account(5007, QStringLiteral("Ravi Tailors"), 0.1, "D");
    line(1, 5007, QDate(2025, 5, 2), "D", 0.2);
    // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which is above zero and would read Dr. if
    // it were not rounded away.
    line(2, 5007, QDate(2025, 5, 3), "C", 0.3);
    // Half a cent or less still counts: the cell shows 0.00, but the balance of 0.0045 is a debit
    // until the next line takes it back.
    line(3, 5007, QDate(2025, 5, 4), "D", 0.0045);
    line(4, 5007, QDate(2025, 5, 5), "C", 0.0045);
    const Result r = load(5007, from, to);
    ASSERT_EQ(r.lines.size(), 5);
    EXPECT_EQ(r.lines[2].cells[RunningBalance], QStringLiteral("0.00 Cr."));
    EXPECT_EQ(r.lines[3].cells[RunningBalance], QStringLiteral("0.00 Dr."));
    EXPECT_EQ(r.lines[3].cells[Debit], QStringLiteral("0.00"));
    EXPECT_EQ(r.balance, QStringLiteral("0.00 Cr."));
    // The comparison is exact, so a closing that is merely close to zero fails.
    EXPECT_EQ(r.closing, 0.0);
}

TEST_F(LedgerViewTest, AnAccountWithoutARowIsAnError)
{
    // The exception is caught by hand because its number is checked as well as its type. No
    // account 404 is written, so load() has to throw before it returns a result.
    try {
        load(404, from, to);
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), 3021);
    }
}

}  // namespace ledger_view_test
