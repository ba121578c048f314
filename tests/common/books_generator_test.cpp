/*
 * Fills the test company's database through GenerateBooks and reads the result back with SQL. One
 * test holds the returned summary to the table counts and the vouchers to a zero sum; the other
 * compares the balance stored on each account with the one Balance::OfAllAccounts works out.
 */
#include <gtest/gtest.h>

#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace {

using BooksGeneratorTest = CompanyTest;

// Small books: 20 parties, 10 items, 500 vouchers.
BooksSummary smallBooks()
{
    BooksPlan plan;
    plan.parties = 20;
    plan.items = 10;
    plan.vouchers = 500;
    return GenerateBooks(gCompanyDb, plan);
}

TEST_F(BooksGeneratorTest, EveryVoucherBalancesAndRowsAreCounted)
{
    const BooksSummary s = smallBooks();
    EXPECT_EQ(s.vouchers, 500);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger").toLongLong(), s.ledgerLines);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM VAT").toLongLong(), s.vatRows);
    // Counts the vouchers whose lines do not cancel out, so 0 is the good result. The 0.001 leaves
    // room for rounding in summed doubles.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM (SELECT VoucherID FROM Ledger GROUP BY VoucherID "
                                "HAVING abs(sum(Amount1)) > 0.001)")
                  .toInt(),
              0);
    EXPECT_GT(gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE ON5 = 1").toInt(), 0);
    // Both end dates are allowed. On an empty Ledger the comparison is NULL, which reads as 0 and
    // fails.
    EXPECT_EQ(gCompanyDb.scalar("SELECT min(EntryDate) >= '2025-04-01' AND max(EntryDate) <= '2026-03-31' FROM Ledger")
                  .toInt(),
              1);
}

// The generated books store every account's balance as the savers do: the
// ledger list reads Cash and the parties at what their lines sum to.
TEST_F(BooksGeneratorTest, StoredBalancesAreTheLedgers)
{
    smallBooks();
    int moved = 0;
    for (const auto &[id, balance] : Balance::OfAllAccounts(gCompanyDb, Balance::Variant{})) {
        const double stored =
            gCompanyDb.scalar("SELECT coalesce(Amount1, 0) FROM Account WHERE AccountID = ?", {id}).toDouble();
        EXPECT_NEAR(stored, balance, 0.005) << "account " << id;
        moved += balance != 0 ? 1 : 0;
    }
    // The loop above would also pass if all balances were zero; this rules that out.
    EXPECT_GT(moved, 20);
    EXPECT_NE(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 1").toDouble(), 0);  // Cash
}

}  // namespace
