/*
 * Loads log book views from small books, stages each for printing and reads the rows back from the
 * Printing table of the catalog database. Each stage call is expected to replace what the one
 * before left, so the row counts are absolute and the order of the blocks matters only for that.
 * Headings and totals are repeated on the staged rows, while voucher details appear only on rows
 * they belong to.
 */
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "LogBookFixture.h"
#include "books/LogBookPrints.h"
#include "books/LogBookViews.h"
#include "books/MonthlySummary.h"
#include "common/Db.h"
#include "common/globals.h"

namespace {

using LogBook::Period;

// A NULL cell reads as empty text here, so the checks against "" do not tell NULL from an empty
// string.
QString StagedCell(int row, const char *column)
{
    return gCatalogDb.scalar(QStringLiteral("SELECT %1 FROM Printing WHERE N1 = ?").arg(QString::fromLatin1(column)), {row})
        .toString();
}
int StagedRows() { return gCatalogDb.scalar(QStringLiteral("SELECT COUNT(*) FROM Printing")).toInt(); }

class LogBookPrints : public LogBookBooks {};

// The period crosses the year end, so the rows come from two files whose voucher numbers overlap.
// Details must be matched by number within this year's file only.
TEST_F(LogBookPrints, LedgerPrintHeadsRowsWithTheLoadedAccountAndPeriod)
{
    const qint64 cash = AddAccount(gCompanyDb, "Cash", 0.0, "D");
    gCompanyDb.exec("UPDATE Account SET email = 'cash@shop.in', City = 'Pune' WHERE AccountID = ?", {cash});
    // With a single company row left, the heading columns can only come from the one inserted
    // next.
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, DutyType, email) VALUES ('Test Tailors', '27AAAAA0000A1Z5', 'shop@x.in')");
    Post(gCompanyDb, 11, cash, "2025-05-01", "D", 1000.25, "Sale", "Ravi");
    Post(gCompanyDb, 12, cash, "2025-05-02", "D", 250.25, "Receipt", "Ravi");
    // Voucher 12 gets no such row on purpose; its line must still be staged, with the details
    // empty.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, OT11, BrokerName) VALUES (11, 'Wedding', 'Mohan')");
    // A previous-year row has the id 11 too, of the other file.
    const QString folder = MakePreviousYear();
    const qint64 old = AddAccount(prev(), "Cash", 0.0, "D");
    Post(prev(), 11, old, "2025-03-30", "C", 5.0, "Payment");
    LogBook::OpenPreviousYearBooks(gPrevYearDb, folder, QDate(2025, 4, 1));

    // 1 March to 31 May 2025 takes in the old file's payment of 30 March and both May postings.
    const Period period{QDate(2025, 3, 1), QDate(2025, 5, 31)};
    // The result is dereferenced unchecked, so the account must already exist under this name.
    const auto account = *LogBook::ResolveAccount(gCompanyDb, "Cash");
    const auto view = LogBook::LoadLedger(gCompanyDb, "Cash", period, &gPrevYearDb);
    ASSERT_EQ(view.rows.size(), 3);
    const QString email = LogBookPrint::StageLedger(gCatalogDb, gCompanyDb, account, period, view);
    EXPECT_EQ(email, "cash@shop.in");
    ASSERT_EQ(StagedRows(), 3);
    // Every row carries the same heading and totals. Debits are 1000.25 + 250.25 = 1250.50; less
    // the payment of 5.00 that leaves 1245.50 Dr. An opening of zero is written as Cr.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(StagedCell(i, "M1"), "Account of Cash");
        EXPECT_EQ(StagedCell(i, "T17"), "From 01-03-2025 To 31-05-2025");
        EXPECT_EQ(StagedCell(i, "T8").toDouble(), 1250.5);
        EXPECT_EQ(StagedCell(i, "t10"), "1245.50 Dr.");
        EXPECT_EQ(StagedCell(i, "T12"), "0.00 Cr.");
        EXPECT_EQ(StagedCell(i, "T22"), "Pune");
        EXPECT_EQ(StagedCell(i, "c1"), "Test Tailors");
        EXPECT_EQ(StagedCell(i, "c7"), "27AAAAA0000A1Z5");
        EXPECT_EQ(StagedCell(i, "c8"), "shop@x.in");
    }
    // Rows are in date order, so the old payment comes first. It shares number 11 with the wedding
    // sale and would show "Wedding" if the details were matched by number alone.
    EXPECT_EQ(StagedCell(1, "t2"), "Payment");
    EXPECT_EQ(StagedCell(1, "T30"), "");  // no voucher details on the previous year's row
    EXPECT_EQ(StagedCell(1, "T36"), "");
    EXPECT_EQ(StagedCell(2, "T30"), "Wedding");
    EXPECT_EQ(StagedCell(2, "T36"), "Mohan");
    EXPECT_EQ(StagedCell(3, "T30"), "");
}

// Three debits (10, 20, 30) and five credits (1 to 5) are staged in four layouts. The totals of 60
// and 15 give the 45.00 Dr. seen in several of them.
TEST_F(LogBookPrints, TLedgerStatementHandyAndMonthlyRows)
{
    const qint64 a = AddAccount(gCompanyDb, "Ravi", 0.0, "D");
    for (int k = 1; k <= 3; ++k)
        Post(gCompanyDb, k, a, QStringLiteral("2025-05-0%1").arg(k), "D", 10.0 * k, "Sale");
    for (int k = 1; k <= 5; ++k)
        Post(gCompanyDb, 10 + k, a, QStringLiteral("2025-06-0%1").arg(k), "C", 1.0 * k, "Receipt");
    // Voucher 11 is a receipt. It is given details so that leaving them out of the statement can
    // be seen.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, OT11, OT18) VALUES (1, 'one', 'eight'), (11, 'not a sale', '')");
    const Period year{QDate(2025, 4, 1), QDate(2026, 3, 31)};
    const auto account = *LogBook::ResolveAccount(gCompanyDb, "Ravi");

    LogBookPrint::StageTLedger(gCatalogDb, gCompanyDb, account, year, LogBook::LoadTLedger(gCompanyDb, "Ravi", year));
    // The two sides run next to each other, so the longer one sets the row count: five credits
    // against three debits. From row 4 on the debit half is empty.
    ASSERT_EQ(StagedRows(), 5);
    EXPECT_EQ(StagedCell(4, "t1"), "");
    EXPECT_EQ(StagedCell(4, "t4"), "");
    EXPECT_EQ(StagedCell(4, "T6"), "04-06-2025");
    EXPECT_EQ(StagedCell(5, "t9"), "5.00");
    EXPECT_EQ(StagedCell(1, "T16"), "Account of Ravi");
    EXPECT_EQ(StagedCell(1, "T13"), "45.00 Dr.");

    LogBookPrint::StageStatement(gCatalogDb, gCompanyDb, account, year, LogBook::LoadStatement(gCompanyDb, "Ravi", year));
    ASSERT_EQ(StagedRows(), 9);  // the opening line and eight vouchers
    EXPECT_EQ(StagedCell(1, "t3"), "Opening Balance");
    // Row 1 is the opening line, so the sales 1 to 3 stand on rows 2 to 4 and the first receipt,
    // voucher 11, on row 5.
    EXPECT_EQ(StagedCell(2, "T20"), "one");  // a sale gets its voucher's fields
    EXPECT_EQ(StagedCell(2, "T27"), "eight");
    EXPECT_EQ(StagedCell(5, "T20"), "");     // a receipt does not
    // The debit total, 10 + 20 + 30, is already on the first row.
    EXPECT_EQ(StagedCell(1, "t10").toDouble(), 60.0);

    LogBookPrint::StageHandy(gCatalogDb, gCompanyDb, account, year, LogBook::LoadHandyLedger(gCompanyDb, "Ravi", year));
    // Eight rows and not nine: this layout has no opening line and starts with the first sale.
    ASSERT_EQ(StagedRows(), 8);
    EXPECT_EQ(StagedCell(1, "t3"), "Sale");
    EXPECT_EQ(StagedCell(1, "T17"), "From 01-04-2025 To 31-03-2026");

    MonthlySummary::StagePrint(gCatalogDb, gCompanyDb, MonthlySummary::MonthLoad(gCompanyDb, "Ravi", "2025", "2026").rows,
                               account.name);
    // Every month of the year gets a row, with or without postings. April is row 1, so May is row
    // 2 and June, where the balance reaches 45.00 Dr., is row 3.
    ASSERT_EQ(StagedRows(), 12);
    EXPECT_EQ(StagedCell(1, "T16"), "MONTHLY SUMMARY OF : Ravi");
    EXPECT_EQ(StagedCell(2, "t1"), "May - 2025");
    EXPECT_EQ(StagedCell(3, "t4"), "45.00 Dr.");

    // An empty view stages nothing.
    LogBookPrint::StageTLedger(gCatalogDb, gCompanyDb, account, year, LogBook::TLedgerView{});
    // The twelve monthly rows must be gone too, so an empty view still clears the table.
    EXPECT_EQ(StagedRows(), 0);
}

}  // namespace
