// The two accounts on generated books, for random periods and every pair of
// stock methods: the profit and loss account carries the trading account's
// gross result, each account's totals agree, and every account row equals a
// direct sum of the account's opening and its main-book lines of the period.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>
#include <cmath>
#include <random>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "finals/FinalAccounts.h"
#include "support/BooksGenerator.h"
#include "support/FinalAccountsBooks.h"
#include "support/StockValuationBooks.h"
#include "support/TestEnv.h"

namespace final_accounts_books_test {

class FinalAccountsBooksTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 40;
        plan.expenseAccounts = 21;
        plan.items = 15;
        plan.vouchers = 1500;
        GenerateBooks(gCompanyDb, plan);
        ExtendBooksForStockValuation(gCompanyDb);
        PrepareFinalAccountsBooks(gCompanyDb, 6);
    }

    // OpBal1 plus the main-book lines of the period.
    static double directSum(qint64 accountId, const QDate &from, const QDate &to)
    {
        return gCompanyDb
                   .scalar("SELECT coalesce((SELECT OpBal1 FROM Account WHERE AccountID = ?), 0) + coalesce((SELECT "
                           "sum(Amount1) FROM Ledger WHERE AccountID = ? AND EntryDate BETWEEN ? AND ? AND "
                           "coalesce(ON5, 0) = 0), 0)",
                           {accountId, accountId, DbValue::toIsoDate(from), DbValue::toIsoDate(to)})
            .toDouble();
    }

    static double total(const QList<FinalAccounts::Line> &lines)
    {
        double t = 0;
        for (const FinalAccounts::Line &l : lines)
            t += ParseNumber(l.amount);
        return t;
    }
};

TEST_F(FinalAccountsBooksTest, AccountsAgreeForRandomPeriodsAndEveryMethod)
{
    using namespace FinalAccounts;
    std::mt19937 rng(2024);
    const QStringList openings{kItemsOpeningValue, kManual, kAutomatic, QStringLiteral("Balance x Rate")};
    const QStringList closings{kAutomatic, kManual, kGPRatioWise, QStringLiteral("Fifo Method")};
    int accountRows = 0;
    for (int round = 0; round < 6; ++round) {
        QDate from = gFYStart.addDays(qint64(rng() % 365)), to = gFYStart.addDays(qint64(rng() % 365));
        if (to < from)
            std::swap(from, to);
        for (const QString &opening : openings) {
            for (const QString &closing : closings) {
                SCOPED_TRACE((from.toString(Qt::ISODate) + " " + to.toString(Qt::ISODate) + " " + opening + " / " + closing)
                                 .toStdString());
                Request r;
                r.from = from;
                r.to = to;
                r.openingMethod = opening;
                r.closingMethod = closing;
                r.valuationMethod = QStringLiteral("Average Purchase Price");
                const Statement t = TradingAccount(gCompanyDb, r);
                const Statement p = ProfitLoss(gCompanyDb, r);
                EXPECT_EQ(p.gross.result, t.gross.result);
                EXPECT_NEAR(ParseNumber(t.totalDr), ParseNumber(t.totalCr), 0.011);
                EXPECT_NEAR(ParseNumber(p.totalDr), ParseNumber(p.totalCr), 0.011);
                EXPECT_NEAR(ParseNumber(t.totalDr), total(t.left), 0.011);
                auto rowsMatch = [&](const QList<Line> &lines, double sign, bool magnitude) {
                    for (const Line &l : lines) {
                        if (l.accountId == QLatin1String("0"))
                            continue;
                        const double direct = directSum(l.accountId.toLongLong(), from, to);
                        EXPECT_DOUBLE_EQ(ParseNumber(l.amount), Round2(magnitude ? std::fabs(direct) : sign * direct))
                            << l.name.toStdString();
                        ++accountRows;
                    }
                };
                rowsMatch(t.left, 1.0, false);
                rowsMatch(t.right, -1.0, false);
                rowsMatch(p.left, 1.0, true);
                rowsMatch(p.right, 1.0, true);
            }
        }
    }
    EXPECT_GT(accountRows, 0);
}

}  // namespace final_accounts_books_test
