// The day book cum cash book: golden rows of days whose opening cash is
// below, at and above zero, receipts and payments side by side with and
// without narration rows, lines without a counter-line, item lines, the
// daily sale and purchase text and the print rows.

#include <gtest/gtest.h>

#include "DayBookFixture.h"
#include "books/DayBookDetailedData.h"

namespace DayBookDetailedTest {
using namespace DayBookFixture;
using DayBookDetailed::Row;

// Columns 1 to 9 of each row, joined by "|".
QStringList Shown(const std::vector<Row> &rows, size_t from = 0, size_t count = 1000)
{
    QStringList out;
    // Both limits apply, so a range reaching past the end gives a shorter list and a failed
    // comparison instead of a bad index.
    for (size_t i = from; i < rows.size() && i < from + count; ++i) {
        QStringList cells;
        for (int c = 1; c <= 9; ++c)
            cells << rows[i].cells[size_t(c)];
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Each test writes its own vouchers into emptied books and builds the list from them. The plain
// options turn off item details and the daily summary and leave the rest at their defaults, under
// which credit entries are shown and narration rows are not. A day in plain form has seven fixed
// rows around its opening and entries, so entries start at the fourth row.
class DetailedBook : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        plain.itemDetails = false;
        plain.dailySummary = false;
    }
    std::vector<Row> build(const QDate &from, const QDate &to, const DayBookDetailed::Options &o)
    {
        return DayBookDetailed::Build(gCompanyDb, from, to, o);
    }
    DayBookDetailed::Options plain;
    const QDate d1{2025, 6, 10}, d2{2025, 6, 11}, d3{2025, 6, 12};
};

// The middle cell holds a bar of its own, "  | ", so these texts have one bar more than the nine
// joined cells need. Cells 1 to 4 are the receipts side and 6 to 9 the payments side.
const QString kRule = QStringLiteral("||-----------------|----------------|  | |||-----------------|----------------");
const QString kDouble = QStringLiteral("==================|===========|===========|=========|  | |"
                                       "==================|===========|===========|=========");
const QString kSpacer = QStringLiteral("||||  | ||||");

TEST_F(DetailedBook, OpeningsBelowAtAndAboveZeroAndTheirPlaceInTheTotals)
{
    // The signed balance runs -100, then 50 after the receipt of 150, then 0 after the payment of
    // 50, which gives the three days a negative, a positive and a zero opening.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = -100 WHERE AccountID = 1"));
    AddLine(gCompanyDb, {1, d1, 1, "Cash", "D", 150, "Receipt"});
    AddLine(gCompanyDb, {1, d1, 2001, "Party A", "C", 150, "Receipt"});
    AddLine(gCompanyDb, {2, d2, 2002, "Party B", "D", 50, "Payment", 1});  // second books appear too
    AddLine(gCompanyDb, {2, d2, 1, "Cash", "C", 50, "Payment", 1});
    // Neither line touches cash. Both amounts land in the non-cash columns, 30.00 on each side,
    // and the closing stays at 0.00.
    AddLine(gCompanyDb, {3, d3, 9, "Expense", "D", 30, "Journal"});
    AddLine(gCompanyDb, {3, d3, 2001, "Party A", "C", 30, "Journal"});

    const auto rows = build(d1, d3, plain);
    // The opening of -100 joins the payments total, giving 150.00 against 100.00, and the
    // difference of 50.00 is the closing that the next day opens with.
    EXPECT_EQ(Shown(rows, 0, 10), QStringList({
                                      "Date : 10-06-2025||||  | |Date : 10-06-2025|||",
                                      kSpacer,
                                      "||||  | |Opening Balance||100.00|",  // below zero: payments side, unsigned
                                      "Party A|Rect|150.00||  | ||||",
                                      kSpacer,
                                      kRule,
                                      "|Total :|150.00|0.00|  | ||Total :|100.00|0.00",
                                      "||||  | |Closing Balance||50.00|",
                                      kRule,
                                      kDouble,
                                  }));
    // Above zero: receipts side and in the receipts' cash total; a zero closing on the payments side.
    EXPECT_EQ(Shown(rows, 12, 6), QStringList({
                                      "Opening Balance||50.00||  | ||||",
                                      "||||  | |Party B|Pmnt|50.00|",
                                      kSpacer,
                                      kRule,
                                      "|Total :|50.00|0.00|  | ||Total :|50.00|0.00",
                                      "||||  | |Closing Balance||0.00|",
                                  }));
    // Exactly zero: receipts side with 0.00, not in the total; non-cash on both sides.
    EXPECT_EQ(Shown(rows, 22, 6), QStringList({
                                      "Opening Balance||0.00||  | ||||",
                                      "Party A|Jrnl||30.00|  | |Expense|Jrnl||30.00",
                                      kSpacer,
                                      kRule,
                                      "|Total :|0.00|30.00|  | ||Total :|0.00|30.00",
                                      "||||  | |Closing Balance||0.00|",
                                  }));
    // Three days of ten rows each: date, spacer, opening, one entry row, spacer, rule, totals,
    // closing, rule and double rule.
    EXPECT_EQ(rows.size(), 30u);
    // Two builds give the same list.
    EXPECT_EQ(Shown(build(d1, d3, plain)), Shown(rows));
    // Without entries in the period there are no rows at all, not even an opening or a closing.
    EXPECT_TRUE(build(QDate(2025, 7, 1), QDate(2025, 7, 31), plain).empty());
}

TEST_F(DetailedBook, PaymentsStandBesideReceiptsRowForRow)
{
    // Vouchers 10, 11 and 12 become Party A, B and C through 'A' + v - 10, with the voucher number
    // as the amount. The temporary QByteArray lives until the call returns, so its constData stays
    // valid for that long.
    for (qint64 v : {10, 11, 12}) {
        AddLine(gCompanyDb, {v, d1, 1, "Cash", "D", double(v), "Receipt"});
        AddLine(gCompanyDb, {v, d1, 2000 + v, QByteArray("Party ").append(char('A' + v - 10)).constData(), "C", double(v),
                             "Receipt", 0, "r"});
    }
    AddLine(gCompanyDb, {13, d1, 2013, "Party D", "D", 5, "Payment", 0, "p1"});
    AddLine(gCompanyDb, {13, d1, 1, "Cash", "C", 5, "Payment"});

    // Three receipts to one payment: the payment beside the first receipt.
    auto rows = build(d1, d1, plain);
    // The entries begin at row 3, after the date, the spacer and the opening. The narrations "r"
    // and "p1" are stored but get no rows, as the plain options leave narration rows off.
    EXPECT_EQ(Shown(rows, 3, 4), QStringList({"Party A|Rect|10.00||  | |Party D|Pmnt|5.00|", "Party B|Rect|11.00||  | ||||",
                                              "Party C|Rect|12.00||  | ||||", kSpacer}));
    // A shared row stands for two vouchers, so the payment's number has a cell of its own.
    // VoucherAt picks by column: 10 on the receipts side, 13 on the payments side, and 0 for the
    // date row, which belongs to no voucher.
    EXPECT_EQ(rows[3].cells[16], "13");  // the payment's voucher on a shared row
    EXPECT_EQ(DayBookDetailed::VoucherAt(rows[3], 1), 10);
    EXPECT_EQ(DayBookDetailed::VoucherAt(rows[3], 8), 13);
    EXPECT_EQ(DayBookDetailed::VoucherAt(rows[4], 8), 11);  // no payment there: the receipt's
    EXPECT_EQ(DayBookDetailed::VoucherAt(rows[0], 1), 0);

    // One receipt to three payments, narration rows on: nothing is lost.
    EmptyBooks(gCompanyDb);
    // The opposite imbalance: the payments outnumber the receipts, so the receipts side has to be
    // filled up with empty cells.
    AddLine(gCompanyDb, {20, d1, 1, "Cash", "D", 100, "Receipt"});
    AddLine(gCompanyDb, {20, d1, 2020, "Party R", "C", 100, "Receipt", 0, "from R"});
    for (qint64 v : {21, 22, 23}) {
        AddLine(gCompanyDb, {v, d1, 2000 + v, "Party P", "D", double(v), "Payment",
                             0, QByteArray("to ").append(QByteArray::number(v)).constData()});
        AddLine(gCompanyDb, {v, d1, 1, "Cash", "C", double(v), "Payment"});
    }
    DayBookDetailed::Options narrated = plain;
    narrated.narrationRows = true;
    rows = build(d1, d1, narrated);
    // Each entry is followed by its narration, indented, and the two sides advance in pairs. The
    // middle cell is empty on the narration row that both sides share, but holds its bar where the
    // payment stands alone.
    EXPECT_EQ(Shown(rows, 3, 7), QStringList({
                                     "Party R|Rect|100.00||  | |Party P|Pmnt|21.00|",
                                     "       from R|||||       to 21|||",
                                     "||||  | |Party P|Pmnt|22.00|",
                                     "||||  | |       to 22|||",
                                     "||||  | |Party P|Pmnt|23.00|",
                                     "||||  | |       to 23|||",
                                     kSpacer,
                                 }));
    EXPECT_TRUE(rows[4].greyLeft && rows[4].greyRight);
    // 21 + 22 + 23 = 66, so the payments without a receipt beside them are in the total as well.
    EXPECT_EQ(Shown(rows, 11, 1), QStringList({"|Total :|100.00|0.00|  | ||Total :|66.00|0.00"}));
}

TEST_F(DetailedBook, LinesWithoutCounterLineAndTheFirstStoredCounterLineDecides)
{
    // Both lines of voucher 30 are on the same account, so neither finds another account to stand
    // against. They are shown with blank amounts and add nothing to the totals.
    AddLine(gCompanyDb, {30, d1, 2030, "Party Z", "C", 70, "Journal"});
    AddLine(gCompanyDb, {30, d1, 2030, "Party Z", "D", 70, "Journal"});
    // A voucher settled partly in cash: its first other account (the bank) decides.
    AddLine(gCompanyDb, {31, d1, 2031, "Party Y", "C", 90, "Receipt"});
    // The bank line has to be written before the cash line. As the first other account it makes
    // Party Y's 90 a non-cash entry, although 30 of it was paid in cash.
    AddLine(gCompanyDb, {31, d1, 3001, "Bank", "D", 60, "Receipt"});
    AddLine(gCompanyDb, {31, d1, 1, "Cash", "D", 30, "Receipt"});
    const auto rows = build(d1, d1, plain);
    // By kind first: the journal's row, then the receipt's.
    EXPECT_EQ(Shown(rows, 3, 3), QStringList({"Party Z|Jrnl|||  | |Party Z|Jrnl||", "Party Y|Rect||90.00|  | |Bank|Rect||60.00",
                                              kSpacer}));
    // The bank's 60.00 and the party's 90.00 are totalled as non-cash amounts; the cash line of 30
    // gets no row of its own.
    EXPECT_EQ(Shown(rows, 7, 1), QStringList({"|Total :|0.00|90.00|  | ||Total :|0.00|60.00"}));

    // Unticking "Show Credit Entries" leaves the non-cash entries out.
    DayBookDetailed::Options cashOnly = plain;
    cashOnly.creditEntries = false;
    // Voucher 30 remains because its lines have no counter-line that would make them credit
    // entries. The rows of Party Y and the bank are gone.
    EXPECT_EQ(Shown(build(d1, d1, cashOnly), 3, 1), QStringList({"Party Z|Jrnl|||  | |Party Z|Jrnl||"}));
}

TEST_F(DetailedBook, ItemLinesOfSalesAndPurchasesAndTheDailySummary)
{
    AddVoucher(gCompanyDb, 40, d1, "Sale", 1, 399.5);
    AddLine(gCompanyDb, {40, d1, 2040, "Party S", "D", 399.5, "Sale"});
    AddLine(gCompanyDb, {40, d1, 4, "Sales", "C", 399.5, "Sale"});
    // The order has an item line too, so the test can tell that details depend on the voucher's
    // kind and not on whether items exist.
    AddVoucher(gCompanyDb, 41, d1, "Order", 1, 500);
    AddLine(gCompanyDb, {41, d1, 2041, "Party O", "D", 500, "Order"});
    AddLine(gCompanyDb, {41, d1, 4, "Sales", "C", 500, "Order"});
    // The two items add up to the sale, 300 + 99.50 = 399.50. Item A is written first, and the
    // list is expected to show it last.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, ItemName, Qty, SelectedPrice, BasicAmount) VALUES "
                                   "(40, 'A', 2, 150, 300), (40, 'B', 1, 99.5, 99.5), (41, 'Shirt', 1, 500, 500)"));
    AddVoucher(gCompanyDb, 42, d2, "Purchase", 1, 120);
    AddVoucher(gCompanyDb, 43, d2, "Sale", 2, 0);
    AddLine(gCompanyDb, {42, d2, 5, "Purchase", "D", 120, "Purchase"});
    AddLine(gCompanyDb, {42, d2, 2042, "Party V", "C", 120, "Purchase"});
    AddVoucher(gCompanyDb, 44, d3, "Purchase", 2, 0);
    AddLine(gCompanyDb, {44, d3, 9, "Expense", "D", 1, "Journal"});

    DayBookDetailed::Options all;  // item details and the summary are ticked when the window opens
    const auto rows = build(d1, d3, all);
    // By kind the order's lines come first. The sale's Sales line (receipts)
    // stands beside its party line (payments); items B then A.
    const Row &entry = rows[4];
    EXPECT_EQ(entry.cells[1], "Sales");
    EXPECT_EQ(entry.cells[6], "Party S");
    // Names and figures are kept in parallel cells, 10 and 11 for the receipts side and 12 and 13
    // for the payments side. Each item ends in a carriage return, so the second name stands level
    // with the second figure: A beside 2 x 150 = 300.
    EXPECT_EQ(entry.cells[10], "B\rA\r");
    EXPECT_EQ(entry.cells[11], "(1 x 99.5 = 99.5\r(2 x 150 = 300\r");
    EXPECT_EQ(entry.cells[12], entry.cells[10]);
    EXPECT_EQ(entry.cells[13], entry.cells[11]);
    // The order gets no item details.
    EXPECT_EQ(rows[3].cells[6], "Party O");
    EXPECT_TRUE(rows[3].cells[10].isEmpty() && rows[3].cells[12].isEmpty());

    QStringList summaries;
    // Summary rows are found by the text they start with; the account row "Sales" lacks the equals
    // sign and is passed over. The suffix would appear if the middle cell were filled, so the
    // expected texts also require that cell to be empty.
    for (const Row &r : rows)
        if (r.cells[1].startsWith(QLatin1String("Sales = ")))
            summaries << r.cells[1] + (r.cells[5].isEmpty() ? "" : " (separator)");
    // The order's 500 is not in the first day's 399.50. The second day has sales of nothing beside
    // a purchase of 120, and on the third a purchase of zero adds no purchase text.
    EXPECT_EQ(summaries, QStringList({"Sales = 399.50", "Sales = 0.00Purchase = 120.00", "Sales = 0.00"}));
}

TEST_F(DetailedBook, PrintRowsFollowTheList)
{
    // The heading's city and tax text are taken from the company's row, so the table is reduced to
    // one row with known values.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, DutyType) VALUES ('Test Tailors', 'Pune', '27AAA')"));
    AddLine(gCompanyDb, {1, d1, 1, "Cash", "D", 150, "Receipt"});
    AddLine(gCompanyDb, {1, d1, 2001, "Party A", "C", 150, "Receipt", 0, "advance"});
    const auto rows = build(d1, d1, plain);
    // The list was built for one day but is staged with d2 as the closing date, and the heading in
    // T16 shows the dates given here.
    DayBookDetailed::StagePrint(gCatalogDb, gCompanyDb, rows, d1, d2);
    // N1 counts the list's rows from 1, so N1 = 4 is rows[3], the first entry. Its narration is
    // staged in M4 although narration rows are off in the list.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, m8, t2, t3, M4, m9, T16, c4, c7 FROM Printing WHERE N1 IN (1, 4)")),
              "N1=double:1, M8=QString:Date : 10-06-2025, t2=QString:, t3=QString:, M4=QString:, "
              "M9=QString:Date : 10-06-2025, T16=QString:DAY BOOK CUM CASH BOOK From  10-06-2025 To  11-06-2025, "
              "c4=QString:Pune, c7=QString:27AAA\n"
              "N1=double:4, M8=QString:Party A, t2=QString:Rect, t3=QString:150.00, M4=QString:advance, M9=QString:, "
              "T16=QString:DAY BOOK CUM CASH BOOK From  10-06-2025 To  11-06-2025, c4=QString:Pune, c7=QString:27AAA");
    // Spacers, rules and totals are staged as well, one print row for each row of the list.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), int(rows.size()));
    size_t pages = 0;
    const QStringList texts = RenderedTexts(QStringLiteral("daybookcumcashbook.rpt"), &pages);
    EXPECT_EQ(pages, 1u);
    EXPECT_TRUE(texts.contains("Party A"));
    EXPECT_TRUE(texts.contains("Closing Balance"));
}

}  // namespace DayBookDetailedTest
