// The day book's loader: order and grouping of a voucher's lines, the views
// by voucher kind, the live search boxes, the totals and the print rows.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "DayBookFixture.h"
#include "books/DayBookData.h"

namespace DayBookTest {
using namespace DayBookFixture;

// Each test starts from the base class's set-up followed by EmptyBooks, so the ids, orders and
// totals expected below come from the lines that the test adds itself.
class DayBookLoad : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
    }
    const QDate day{2025, 6, 10};
    std::vector<DayBook::Line> load(const QString &account = {}, const QString &kind = {}, const QString &amount = {},
                                    const QString &narration = {}, const QString &view = QStringLiteral("DAY BOOK"))
    {
        DayBook::Query q;
        q.from = day;
        // The period asked for is 10-06-2025 to 12-06-2025, wide enough for the voucher dated one
        // day later in the first test. The print test passes the same two dates for its heading.
        q.to = day.addDays(2);
        q.view = view;
        q.account = account;
        q.kind = kind;
        q.amount = amount;
        q.narration = narration;
        return DayBook::Load(gCompanyDb, q);
    }
    // Reduces the lines to voucher ids in listed order, dropping an id only when it repeats the
    // one just before it. Ids 7, 7, 5, 5 give {7, 5}, but 7, 5, 7 stays {7, 5, 7}, so a voucher
    // whose lines were split apart would fail the comparison.
    static std::vector<qint64> vouchers(const std::vector<DayBook::Line> &lines)
    {
        std::vector<qint64> ids;
        for (const auto &l : lines)
            if (ids.empty() || ids.back() != l.voucherId)
                ids.push_back(l.voucherId);
        return ids;
    }
};

TEST_F(DayBookLoad, AVoucherShowsItsDateAndTypeOnceAndItsIdOnEveryLineCreditsFirst)
{
    // Stored debit first; the list puts the credit lines first, then as stored.
    AddLine(gCompanyDb, {7, day, 2001, "Party A", "D", 100, "Sale"});
    AddLine(gCompanyDb, {7, day, 4, "Sales", "C", 80, "Sale"});
    AddLine(gCompanyDb, {7, day, 901, "SGST", "C", 10, "Sale"});
    AddLine(gCompanyDb, {7, day, 902, "CGST", "C", 10, "Sale"});
    // The lower id has the later date, so voucher 7 coming first shows that the date outranks the
    // id in the order.
    AddLine(gCompanyDb, {5, day.addDays(1), 1, "Cash", "C", 50, "Payment"});
    AddLine(gCompanyDb, {5, day.addDays(1), 2001, "Party A", "D", 50, "Payment"});

    const auto lines = load();
    ASSERT_EQ(lines.size(), 6u);
    QStringList shown;
    for (const auto &l : lines) {
        QStringList cols;
        for (int c = 0; c < DayBook::kColumns; ++c)
            cols << DayBook::ColumnText(l, c);
        shown << cols.join(QLatin1Char('|'));
    }
    // The first column repeats the id on every line, while date, type and the fourth column's
    // number are filled only on a voucher's first line. The last two columns are debit and credit,
    // and the side not used stays blank rather than 0.00.
    EXPECT_EQ(shown, QStringList({"7|10-06-2025|Sale|7|Sales|||80.00", "7||||SGST|||10.00", "7||||CGST|||10.00",
                                  "7||||Party A||100.00|", "5|11-06-2025|Pmnt|5|Cash|||50.00", "5||||Party A||50.00|"}));
}

TEST_F(DayBookLoad, SearchBoxesKeepWholeVouchersByPrefixWithLiveWildcards)
{
    const struct {
        qint64 id;
        const char *account;
        double amount;
        const char *kind;
        const char *narration;
    } books[] = {
        {1, "CANARA BANK", 10, "Payment", "rent june"},  {2, "Cash", 100, "Receipt", nullptr},
        {3, "Party B", 1000, "Journal", "Rent july"},     {4, "Party C", 10.5, "Payment", ""},
        {5, "Party D", 105, "Sale", "misc"},              {6, "Party E", 1500, "Payment", "x"},
        {7, "Party F", 2010, "Payment", "y"},
    };
    for (const auto &b : books) {
        AddLine(gCompanyDb, {b.id, day, 3000 + b.id, b.account, "D", b.amount, b.kind, 0, b.narration});
        // The second line shares the kind and amount but is given no narration, so a narration
        // search can match only the first one.
        AddLine(gCompanyDb, {b.id, day, 9, "Other Side", "C", b.amount, b.kind});
    }
    using V = std::vector<qint64>;
    struct Case {
        const char *account, *kind, *amount, *narration;
        V expected;
    };
    // The amount box matches the plain number, not the two-decimal form shown in the list: "10."
    // finds 10.5 alone, where a match on "10.00" would bring in voucher 1 too. In the "party ?"
    // case, voucher 7 fits the account but its 2010 does not fit "1#".
    const Case cases[] = {
        {"", "", "", "", V{1, 2, 3, 4, 5, 6, 7}},  // empty boxes add no condition
        {"ca", "", "", "", V{1, 2}},               // any letter case, the whole voucher listed
        {"", "", "10", "", V{1, 2, 3, 4, 5}},      // 10, 100, 1000, 10.5, 105 (not 2010)
        {"", "", ">1000", "", V{}},                // the examples are text only
        {"", "", "10.", "", V{4}},
        {"", "pay", "", "", V{1, 4, 6, 7}},
        {"", "", "", "rent", V{1, 3}},             // narration by prefix
        {"party ?", "", "1#", "", V{3, 4, 5, 6}},  // wildcards stay live
        {"other", "journal", "", "", V{3}},        // all boxes on one line
    };
    for (const Case &c : cases)
        EXPECT_EQ(vouchers(load(c.account, c.kind, c.amount, c.narration)), c.expected)
            << c.account << "/" << c.kind << "/" << c.amount << "/" << c.narration;
}

TEST_F(DayBookLoad, ViewsChooseVoucherKinds)
{
    // Voucher ids are the position here plus one. The first two views split these six kinds
    // between them without overlap, and "Simple Payment" must not be taken for "Payment".
    const char *kinds[] = {"Stock Issue", "Simple Receipt", "Payment", "Simple Payment", "Stock Receive", "Order"};
    for (qint64 i = 0; i < 6; ++i)
        AddLine(gCompanyDb, {i + 1, day, 2001, "Party A", "D", 10, kinds[i]});
    using V = std::vector<qint64>;
    EXPECT_EQ(vouchers(load({}, {}, {}, {}, "DAY BOOK")), (V{3, 6}));
    EXPECT_EQ(vouchers(load({}, {}, {}, {}, "MY DAY BOOK")), (V{1, 2, 4, 5}));
    EXPECT_EQ(vouchers(load({}, {}, {}, {}, "FULL DAY BOOK")), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DayBook::NextViewTitle("DAY BOOK"), "MY DAY BOOK");
    EXPECT_EQ(DayBook::NextViewTitle("MY DAY BOOK"), "FULL DAY BOOK");
    EXPECT_EQ(DayBook::NextViewTitle("FULL DAY BOOK"), "DAY BOOK");
}

TEST_F(DayBookLoad, TotalsInIndianGroupingAndPrintRows)
{
    AddLine(gCompanyDb, {1, day, 2001, "Party A", "D", 123456.5, "Journal", 0, "note"});
    AddLine(gCompanyDb, {1, day, 9, "Expense", "C", 123456.5, "Journal"});
    const auto lines = load();
    const DayBook::Totals t = DayBook::Total(lines);
    EXPECT_EQ(t.debit, "1,23,456.50");
    EXPECT_EQ(t.credit, "1,23,456.50");
    EXPECT_EQ(DayBook::Total({}).debit, "0.00");

    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '27ABCDE1234F1Z5')"));
    // The loaded lines go in as listed, so the credit line becomes row 1 although the debit was
    // added first. Amounts in the rows stay ungrouped (123456.50); only the totals carry the
    // grouping (1,23,456.50), and T11 is Null on every row but the last.
    DayBook::StagePrint(gCatalogDb, gCompanyDb, lines, t, QStringLiteral("MY DAY BOOK"), day, day.addDays(2));
    // The totals on the last row, which the footer reads.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, t1, t2, t3, t4, T5, T6, T11, T16, T17, c7 FROM Printing ORDER BY N1")),
              "N1=double:1, t1=QString:10-06-2025, t2=QString:Jrnl, t3=QString:Expense, t4=QString:, T5=QString:123456.50, "
              "T6=QString:, T11=NULL, T16=QString:MY DAY BOOK, T17=QString:10-06-2025 To 12-06-2025, "
              "c7=QString:27ABCDE1234F1Z5\n"
              "N1=double:2, t1=QString:, t2=QString:, t3=QString:Party A, t4=QString:123456.50, T5=QString:, "
              "T6=QString:note, T11=QString:1,23,456.50, T16=QString:MY DAY BOOK, T17=QString:10-06-2025 To 12-06-2025, "
              "c7=QString:27ABCDE1234F1Z5");

    // The shipped layout prints them.
    size_t pages = 0;
    const QStringList texts = RenderedTexts(QStringLiteral("DayBook.rpt"), &pages);
    EXPECT_EQ(pages, 1u);
    EXPECT_TRUE(texts.contains("MY DAY BOOK"));
    EXPECT_TRUE(texts.contains("1,23,456.50"));
}

}  // namespace DayBookTest
