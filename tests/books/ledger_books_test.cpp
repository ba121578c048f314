// The ledger and Refresh Balance over the generator's books: for every
// account and view the totals' difference is the closing balance shown, and
// the main and full views close on the balance service's figure; Refresh
// Balance stores each account's main-books balance up to today, and a
// refresh that cannot commit changes nothing.
#include <QtSql/QSqlQuery>
#include <cmath>

#include "books/LedgerList.h"
#include "books/LedgerView.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "ledger_fixture.h"
#include "support/BooksGenerator.h"

namespace ledger_books_test {

using namespace LedgerView;

// Runs over generated books, so no expected figure can be written by hand. Each test gets it a
// second way instead: from the balance service, from a sum in SQL, or from a copy of the rows
// taken beforehand.
class LedgerBooksTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the generator would run on a company that failed to open.
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 30;
        plan.expenseAccounts = 4;
        plan.items = 5;
        plan.vouchers = 400;
        plan.myBooksShare = 0.3;
        books = GenerateBooks(gCompanyDb, plan);
    }
    QList<qint64> accountIds()
    {
        QList<qint64> ids;
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountID FROM Account ORDER BY AccountID"));
        while (q.next())
            ids << q.value(0).toLongLong();
        return ids;
    }
    BooksSummary books;
};

// Turns a shown balance back into a signed number, debit positive: "179.50 Dr." gives 179.5 and
// "500.00 Cr." gives -500. Whatever does not end in " Dr." counts as credit.
double signedText(const QString &balance)
{
    return balance.endsWith(QLatin1String(" Dr.")) ? Val(balance) : -Val(balance);
}

TEST_F(LedgerBooksTest, TotalsMatchTheClosingAndTheBalanceService)
{
    const QDate from(2025, 7, 1), to(2025, 12, 31);
    int checked = 0;
    for (qint64 id : accountIds()) {
        for (View view : {View::Main, View::My, View::Full}) {
            SCOPED_TRACE(QStringLiteral("account %1 view %2").arg(id).arg(static_cast<int>(view)).toStdString());
            const Result r = Load(gCompanyDb, Request{id, from, to, view, false});
            // Both sides are compared as two-decimal text, so the binary noise of subtracting two
            // totals cannot fail the test.
            EXPECT_EQ(Format2(Val(r.totals.debit) - Val(r.totals.credit)), Format2(signedText(r.balance)));
            EXPECT_EQ(r.lines.last().cells[RunningBalance], r.balance);
            // The My view opens with the earlier lines of both books but then adds the second
            // books' lines alone, so its closing is neither of the two figures asked for below.
            if (view == View::My)
                continue;
            // OnOrBefore counts the lines of the last day too, as the period does; a bound before
            // that day would drop them.
            const Balance::Variant v{Balance::Opening::BySide, view == View::Main ? Balance::Books::Main : Balance::Books::Full,
                                     Balance::Bound::OnOrBefore};
            EXPECT_EQ(r.balance, BalanceText(*Balance::OfAccount(gCompanyDb, id, v, to)));
            ++checked;
        }
    }
    // Two views are counted for each account, so this needs at least 31 accounts and keeps an
    // empty account list from passing unnoticed.
    EXPECT_GT(checked, 60);
}

TEST_F(LedgerBooksTest, RefreshStoresMainBooksBalancesUpToToday)
{
    // Today is fixed because the SQL below has the same day, 2025-10-15, written into it; the two
    // must be changed together.
    Clock::setNow(QDateTime(QDate(2025, 10, 15), QTime(11, 0)));
    // A voucher dated tomorrow stays out of today's balance.
    account(9001, QStringLiteral("Tomorrow Party"), 100.0, "D");
    line(900001, 9001, QDate(2025, 10, 16), "D", 50);
    line(900001, 1, QDate(2025, 10, 16), "C", 50);
    LedgerList::RefreshBalances(gCompanyDb, Clock::today());
    // Works out the expected balance apart from the refresh: the opening signed by its side, plus
    // the main-books lines up to the day, debits added and credits taken off.
    QSqlQuery q = gCompanyDb.query(QStringLiteral(
        "SELECT a.AccountID, coalesce(a.Amount1, 0), CASE WHEN a.DC = 'D' COLLATE BINARY THEN coalesce(a.OpBal, 0) "
        "ELSE -coalesce(a.OpBal, 0) END + coalesce((SELECT sum(CASE WHEN l.DC = 'D' THEN l.Amount ELSE -l.Amount END) "
        "FROM Ledger l WHERE l.AccountID = a.AccountID AND (l.ON5 IS NULL OR l.ON5 = 0) AND l.EntryDate <= '2025-10-15'), 0) "
        "FROM Account a"));
    int n = 0;
    while (q.next()) {
        EXPECT_NEAR(q.value(1).toDouble(), q.value(2).toDouble(), 0.005) << "account " << q.value(0).toLongLong();
        ++n;
    }
    EXPECT_GT(n, 30);
    // The opening of 100 alone; 150 would mean that tomorrow's debit of 50 had been counted.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 9001")).toDouble(), 100.0);
    // An invalid time replaces the fixed October moment, so that it does not stay set for later
    // tests.
    Clock::setNow(QDateTime());
}

TEST_F(LedgerBooksTest, ARefreshThatCannotCommitChangesNothing)
{
    // Gives each account a stored figure that is not its balance, so an update left behind by the
    // failed refresh would show.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = AccountID * 3"));
    const std::string before = QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
    // A deferred foreign key that is broken by the first update makes the
    // commit itself fail.
    gCompanyDb.exec(QStringLiteral("CREATE TABLE RefreshGuardParent (id INTEGER PRIMARY KEY)"));
    gCompanyDb.exec(QStringLiteral("CREATE TABLE RefreshGuard (p INTEGER REFERENCES RefreshGuardParent(id) "
                                   "DEFERRABLE INITIALLY DEFERRED)"));
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER RefreshGuardTrigger AFTER UPDATE ON Account BEGIN "
                                   "INSERT INTO RefreshGuard VALUES (1); END"));
    gCompanyDb.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    EXPECT_THROW(LedgerList::RefreshBalances(gCompanyDb, QDate(2026, 3, 31)), DbError);
    gCompanyDb.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID")), before);
}

}  // namespace ledger_books_test
