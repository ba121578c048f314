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
#include "common/modUpdateMasterBalance.h"
#include "finals/FinalAccounts.h"
#include "masters/AccountMaster.h"
#include "support/BooksGenerator.h"
#include "support/FinalAccountsBooks.h"
#include "support/StockValuationBooks.h"
#include "support/TestEnv.h"

namespace final_accounts_books_test {

// The books are generated and not written by hand, so the expected figures cannot be listed. Each
// test works them out a second way, with plain SQL over accounts and ledger lines, and compares
// the result with the statements.
class FinalAccountsBooksTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        // Set before generating. The 1500 vouchers are there to give many accounts lines in a
        // randomly chosen period.
        BooksPlan plan;
        plan.parties = 40;
        plan.expenseAccounts = 21;
        plan.items = 15;
        plan.vouchers = 1500;
        GenerateBooks(gCompanyDb, plan);
        // The order matters: this step and the next add to the books that GenerateBooks has just
        // filled.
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

    // Adds the amounts as shown, parsed back from text, so it checks what a reader of the
    // statement would add up.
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
    // A fixed seed draws the same periods on every run, so a failure can be repeated.
    std::mt19937 rng(2024);
    // Four opening and four closing methods over six periods give 96 pairs of statements.
    const QStringList openings{kItemsOpeningValue, kManual, kAutomatic, QStringLiteral("Balance x Rate")};
    const QStringList closings{kAutomatic, kManual, kGPRatioWise, QStringLiteral("Fifo Method")};
    int accountRows = 0;
    for (int round = 0; round < 6; ++round) {
        // The remainder lies between 0 and 364, so a date runs from the first day of the year to
        // 364 days later.
        QDate from = gFYStart.addDays(qint64(rng() % 365)), to = gFYStart.addDays(qint64(rng() % 365));
        // The two dates are drawn independently and may come out reversed; equal dates stay as a
        // period of one day.
        if (to < from)
            std::swap(from, to);
        for (const QString &opening : openings) {
            for (const QString &closing : closings) {
                // Puts the period and both methods into the message of a failing check inside this
                // block.
                SCOPED_TRACE((from.toString(Qt::ISODate) + " " + to.toString(Qt::ISODate) + " " + opening + " / " + closing)
                                 .toStdString());
                Request r;
                r.from = from;
                r.to = to;
                r.openingMethod = opening;
                r.closingMethod = closing;
                r.valuationMethod = QStringLiteral("Average Purchase Price");
                // Both statements are built from the same request, otherwise their gross results
                // could not be compared.
                const Statement t = TradingAccount(gCompanyDb, r);
                const Statement p = ProfitLoss(gCompanyDb, r);
                // Compared exactly, without a tolerance: the gross result must be carried over and
                // not worked out again by another rounding.
                EXPECT_EQ(p.gross.result, t.gross.result);
                // The totals are parsed from rounded text; 0.011 accepts a difference of one
                // hundredth plus the noise of doubles, but not two hundredths.
                EXPECT_NEAR(ParseNumber(t.totalDr), ParseNumber(t.totalCr), 0.011);
                EXPECT_NEAR(ParseNumber(p.totalDr), ParseNumber(p.totalCr), 0.011);
                EXPECT_NEAR(ParseNumber(t.totalDr), total(t.left), 0.011);
                // Compares each account row with its direct sum. With magnitude set the sign is
                // ignored; otherwise sign turns the debit-positive sum into the way that side
                // shows it.
                auto rowsMatch = [&](const QList<Line> &lines, double sign, bool magnitude) {
                    for (const Line &l : lines) {
                        // Rows with account number 0 have no account behind them, so there is
                        // nothing to sum.
                        if (l.accountId == QLatin1String("0"))
                            continue;
                        const double direct = directSum(l.accountId.toLongLong(), from, to);
                        EXPECT_DOUBLE_EQ(ParseNumber(l.amount), Round2(magnitude ? std::fabs(direct) : sign * direct))
                            << l.name.toStdString();
                        ++accountRows;
                    }
                };
                rowsMatch(t.left, 1.0, false);
                // Credit balances are negative in the ledger, so -500 has to appear as 500 on this
                // side.
                rowsMatch(t.right, -1.0, false);
                // The profit and loss rows show amounts without a sign on both sides, so sign has
                // no effect in these two calls.
                rowsMatch(p.left, 1.0, true);
                rowsMatch(p.right, 1.0, true);
            }
        }
    }
    // Without this the test would pass even if the statements held no account rows at all.
    EXPECT_GT(accountRows, 0);
}

// The trading figure and the net result are taken over the accounts' balances
// by the accounts' groups; summed over the lines by the groups stored on the
// lines they are the same, also after an account moves to another group
// (the master's save rewrites the group of each of its lines).
TEST_F(FinalAccountsBooksTest, GroupSumsOverAccountsEqualTheLinesStoredGroups)
{
    using namespace FinalAccounts;
    // The program's own condition for main-book lines, placed in the SQL below so that both sides
    // of the comparison leave out the same entries.
    const QString main = Balance::BooksCondition(Balance::Books::Main);
    // Returns the trading figure first and the net figure second, each as openings plus lines. The
    // openings use the group on the account, the lines the group stored on the line itself.
    auto byStoredGroups = [&](const QDate &from, const QDate &to) {
        // The end is moved one day on because the queries use a strict less-than; a period to 31
        // March is asked for as before 1 April and still includes 31 March.
        const QVariantList period{DbValue::toIsoDate(from), DbValue::toIsoDate(to.addDays(1))};
        // An account counts if it is in one of the four trading groups or in a group placed
        // directly under one of them.
        const double tradingOpenings =
            gCompanyDb.scalar("SELECT coalesce(sum(OpBal1), 0) FROM Account WHERE AccountsGroupID IN (22, 23, 24, 26) OR "
                              "AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (22, 23, 24, 26))")
                .toDouble();
        const double tradingLines =
            gCompanyDb.scalar(QStringLiteral("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE (AccountsGroupID IN (22, 23, 24, 26) OR "
                                             "AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN "
                                             "(22, 23, 24, 26))) AND EntryDate >= ? AND EntryDate < ? AND %1")
                                  .arg(main),
                              period)
                .toDouble();
        // The rest under group 9: the four trading groups are taken out so that no amount is
        // counted twice, and the group must exist in AccountsGroup.
        const double netOpenings = gCompanyDb.scalar("SELECT coalesce(sum(OpBal1), 0) FROM Account WHERE UnderGroupID = 9 AND "
                                                     "AccountsGroupID NOT IN (22, 23, 24, 26) AND AccountsGroupID IN "
                                                     "(SELECT AccountsGroupID FROM AccountsGroup)")
                                       .toDouble();
        const double netLines =
            gCompanyDb.scalar(QStringLiteral("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE UnderGroupID = 9 AND AccountsGroupID "
                                             "NOT IN (22, 23, 24, 26) AND AccountsGroupID IN (SELECT AccountsGroupID FROM "
                                             "AccountsGroup) AND EntryDate >= ? AND EntryDate < ? AND %1")
                                  .arg(main),
                              period)
                .toDouble();
        return std::make_pair(tradingOpenings + tradingLines, netOpenings + netLines);
    };
    auto check = [&](const QDate &from, const QDate &to) {
        SCOPED_TRACE((from.toString(Qt::ISODate) + " " + to.toString(Qt::ISODate)).toStdString());
        // The stock methods are left at their defaults, since only the accounts' sums are being
        // tested.
        Request r;
        r.from = from;
        r.to = to;
        const auto [trading, netAccounts] = byStoredGroups(from, to);
        const Statement p = ProfitLoss(gCompanyDb, r);
        // The tolerance is only for the order in which doubles are added.
        EXPECT_NEAR(p.gross.trading, trading, 1e-6);
        // The gross result is rounded to two decimals before it joins the accounts' sum. Adding it
        // unrounded could differ by up to half a hundredth, far above the tolerance.
        EXPECT_NEAR(p.net, Round15(netAccounts + Round2(p.gross.result)), 1e-6);
    };
    std::mt19937 rng(7);
    // The full year comes first, then four random periods, and the same five are used again after
    // the move.
    QList<std::pair<QDate, QDate>> periods{{gFYStart, gFYEnd}};
    for (int i = 0; i < 4; ++i) {
        QDate from = gFYStart.addDays(qint64(rng() % 365)), to = gFYStart.addDays(qint64(rng() % 365));
        if (to < from)
            std::swap(from, to);
        periods.append({from, to});
    }
    for (const auto &[from, to] : periods)
        check(from, to);

    // A trading account and a profit and loss account with lines trade places.
    auto busiest = [](const char *groups) {
        return gCompanyDb
            .scalar(QStringLiteral("SELECT a.AccountID FROM Account a JOIN Ledger l ON l.AccountID = a.AccountID WHERE "
                                   "a.AccountsGroupID IN (%1) GROUP BY a.AccountID ORDER BY count(*) DESC LIMIT 1")
                        .arg(QLatin1String(groups)))
            .toLongLong();
    };
    const qint64 trading = busiest("22, 23"), indirect = busiest("25, 27");
    // Both accounts need lines, or the move would change no stored group and the second round
    // would prove nothing.
    ASSERT_GT(trading, 0);
    ASSERT_GT(indirect, 0);
    // Moves an account the way a save in the master would, reading the names and the parent from
    // the target group so that the account and its lines carry the same values.
    auto move = [](qint64 id, qint64 group) {
        const QString name = gCompanyDb.scalar("SELECT AccountName FROM Account WHERE AccountID = ?", {id}).toString();
        const QString groupName = gCompanyDb.scalar("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = ?", {group}).toString();
        const qint64 under = gCompanyDb.scalar("SELECT UnderGroupID FROM AccountsGroup WHERE AccountsGroupID = ?", {group}).toLongLong();
        const QString underName = gCompanyDb.scalar("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = ?", {under}).toString();
        // The copies and the account itself change together. If either statement throws, commit is
        // not reached and the account is not left in one group with its lines in another.
        DbTransaction tx(gCompanyDb);
        AccountMaster::RewriteCopies(gCompanyDb, id, name, group, under, underName, groupName);
        gCompanyDb.exec("UPDATE Account SET AccountsGroupID = ?, AccountsGroupName = ?, UnderGroupID = ?, UnderGroupName = ? "
                        "WHERE AccountID = ?",
                        {group, groupName, under, underName, id});
        tx.commit();
    };
    // Both groups are read before the first move. Read after it, this one would already give the
    // other account's group and the exchange would be lost.
    const qint64 tradingGroup = gCompanyDb.scalar("SELECT AccountsGroupID FROM Account WHERE AccountID = ?", {trading}).toLongLong();
    const qint64 indirectGroup = gCompanyDb.scalar("SELECT AccountsGroupID FROM Account WHERE AccountID = ?", {indirect}).toLongLong();
    move(trading, indirectGroup);
    move(indirect, tradingGroup);
    // Both figures are worked out afresh for each period, so the statement and the stored groups
    // have to agree on the new placing.
    for (const auto &[from, to] : periods)
        check(from, to);
}

}  // namespace final_accounts_books_test
