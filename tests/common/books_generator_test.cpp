#include <gtest/gtest.h>

#include "common/globals.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace {

using BooksGeneratorTest = CompanyTest;

TEST_F(BooksGeneratorTest, EveryVoucherBalancesAndRowsAreCounted)
{
    BooksPlan plan;
    plan.parties = 20;
    plan.items = 10;
    plan.vouchers = 500;
    const BooksSummary s = GenerateBooks(gCompanyDb, plan);
    EXPECT_EQ(s.vouchers, 500);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger").toLongLong(), s.ledgerLines);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM VAT").toLongLong(), s.vatRows);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM (SELECT VoucherID FROM Ledger GROUP BY VoucherID "
                                "HAVING abs(sum(Amount1)) > 0.001)")
                  .toInt(),
              0);
    EXPECT_GT(gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE ON5 = 1").toInt(), 0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT min(EntryDate) >= '2025-04-01' AND max(EntryDate) <= '2026-03-31' FROM Ledger")
                  .toInt(),
              1);
}

}  // namespace
