// The trial balance over generated books whose openings balance: every
// closing view balances without a difference row, each grouped balance is
// the balance service's, and the summary's opening plus debits less credits
// is its closing and the consolidated view's.

#include "trial_balance_fixture.h"

#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "support/BooksGenerator.h"
#include "support/TrialBalanceBooks.h"

namespace trial_balance_books_test {

using namespace TrialBalance;

class TrialGeneratedBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 60;
        plan.expenseAccounts = 6;
        plan.items = 4;
        plan.batchesPerItem = 1;
        plan.vouchers = 1500;
        GenerateBooks(gCompanyDb, plan);
        PrepareTrialBalanceBooks(gCompanyDb);
    }
    static TrialRequest request(Mode mode, bool groups, const QDate &from, const QDate &to)
    {
        TrialRequest r;
        r.mode = mode;
        r.groups = groups;
        r.from = from;
        r.to = to;
        r.hideZero = false;
        return r;
    }
};

// The signed balance a grid row shows.
double shownBalance(const GridRow &g)
{
    return Val(g.dr) - Val(g.cr);
}

TEST_F(TrialGeneratedBooks, ClosingViewsBalanceAndMatchTheBalanceService)
{
    for (const QDate &to : {QDate(2025, 9, 30), QDate(2026, 3, 31)}) {
        const Loaded alpha = ClosingAlphabetical(gCompanyDb, request(Mode::Closing, false, QDate(2025, 4, 1), to));
        EXPECT_TRUE(alpha.difference.isEmpty()) << alpha.difference.toStdString();
        EXPECT_EQ(alpha.totals[0], alpha.totals[1]);
        const Loaded grouped = ClosingGrouped(gCompanyDb, request(Mode::Closing, true, QDate(2025, 4, 1), to));
        EXPECT_TRUE(grouped.difference.isEmpty()) << grouped.difference.toStdString();
        EXPECT_EQ(grouped.totals[0], grouped.totals[1]);
        const Balance::Variant closing{Balance::Opening::Signed, Balance::Books::Full, Balance::Bound::OnOrBefore};
        int accounts = 0;
        for (const GridRow &g : grouped.grid) {
            if (g.kind != QLatin1String("Account"))
                continue;
            ++accounts;
            const double expected = Balance::OfAccount(gCompanyDb, g.id.toLongLong(), closing, to).value_or(0);
            EXPECT_EQ(Format2(shownBalance(g)), Format2(expected)) << g.head.toStdString();
        }
        EXPECT_GT(accounts, 60);
    }
}

TEST_F(TrialGeneratedBooks, SummaryAddsUpToItsClosingAndTheConsolidatedView)
{
    const QDate from(2025, 7, 1), to(2025, 12, 31);
    const Loaded summary = Summary(gCompanyDb, request(Mode::Summary, false, from, to));
    const Loaded consolidated = Consolidated(gCompanyDb, request(Mode::Consolidated, false, from, to));
    ASSERT_EQ(summary.list.size(), consolidated.list.size());
    ASSERT_GT(summary.list.size(), 60);
    for (qsizetype i = 0; i < summary.list.size(); ++i) {
        const QStringList &s = summary.list[i];
        const QStringList &c = consolidated.list[i];
        ASSERT_EQ(s.value(0), c.value(0));
        const double opening = Val(s[3]) - Val(s[4]);
        const double closing = Val(s[7]) - Val(s[8]);
        EXPECT_EQ(Format2(opening + Val(s[5]) - Val(s[6])), Format2(closing)) << s.value(1).toStdString();
        EXPECT_EQ(s.mid(3, 2), c.mid(3, 2)) << s.value(1).toStdString();
        EXPECT_EQ(s.mid(7, 2), c.mid(5, 2)) << s.value(1).toStdString();
    }
    // The books balance: opening and closing debits equal their credits.
    EXPECT_EQ(Format2(Val(consolidated.totals[0])), Format2(Val(consolidated.totals[1])));
    EXPECT_EQ(Format2(Val(consolidated.totals[2])), Format2(Val(consolidated.totals[3])));
}

// The summary and the consolidated view read from the stored sums by month
// and day give the figures their lines give, for periods whose ends fall on
// a month's first or last day, inside a month or in another year, with the
// boxes filled or not; an account with a line the sums can't take (a side
// other than "D" or "C", an amount of part of a paisa, a date no month
// places) is read from its lines.
TEST_F(TrialGeneratedBooks, PeriodViewsFromTheStoredSumsAreTheLinesFigures)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET ON5 = 1 WHERE rowid % 7 = 0"));
    gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET EntryDate = EntryDate || ' 10:30:00' WHERE rowid % 11 = 0"));
    const QList<qint64> odd = {
        gCompanyDb.scalar(QStringLiteral("SELECT min(AccountID) FROM Ledger WHERE AccountID > 1")).toLongLong(),
        gCompanyDb.scalar(QStringLiteral("SELECT max(AccountID) FROM Ledger")).toLongLong(),
        gCompanyDb.scalar(QStringLiteral("SELECT max(AccountID) FROM Ledger WHERE AccountID < (SELECT max(AccountID) FROM Ledger)")).toLongLong()};
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, DC, Amount, Amount1) VALUES "
                                   "(?, '2025-08-10', 'd', 15, 15), (?, '2025-08-10', 'D', 0.125, 0.125), (?, '2025-8-10', 'C', 4, -4)"),
                    {odd[0], odd[1], odd[2]});
    struct Period {
        QDate from, to;
    };
    const Period periods[] = {{QDate(2025, 4, 1), QDate(2026, 3, 31)},   {QDate(2025, 7, 1), QDate(2025, 12, 31)},
                              {QDate(2025, 7, 15), QDate(2025, 11, 20)}, {QDate(2025, 8, 10), QDate(2025, 8, 10)},
                              {QDate(2025, 9, 30), QDate(2025, 10, 1)},  {QDate(2025, 12, 31), QDate(2026, 1, 1)},
                              {QDate(2024, 1, 1), QDate(2027, 6, 30)},   {QDate(2025, 6, 1), QDate(2025, 5, 31)}};
    const QString boxes[][3] = {{QString(), QString(), QString()}, {QStringLiteral("Party 1"), QString(), QString()},
                                {QString(), QStringLiteral("S"), QString()}};
    QList<Loaded> stored;
    auto load = [&](QList<Loaded> *out) {
        for (const Period &p : periods)
            for (const auto &box : boxes)
                for (Mode mode : {Mode::Summary, Mode::Consolidated}) {
                    TrialRequest r = request(mode, false, p.from, p.to);
                    r.account = box[0];
                    r.group = box[1];
                    r.city = box[2];
                    *out << Load(gCompanyDb, r);
                }
    };
    load(&stored);
    // Without the sums (a file that lost a trigger keeping them) the views
    // read the lines.
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER trLedgerLineSums"));
    QList<Loaded> lines;
    load(&lines);
    ASSERT_EQ(stored.size(), lines.size());
    int rows = 0;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        ASSERT_EQ(stored[i].list.size(), lines[i].list.size()) << i;
        for (qsizetype j = 0; j < stored[i].list.size(); ++j, ++rows)
            EXPECT_EQ(stored[i].list[j], lines[i].list[j]) << "view " << i << " row " << j;
        EXPECT_EQ(stored[i].totals, lines[i].totals) << i;
    }
    EXPECT_GT(rows, 1000);
}

}  // namespace trial_balance_books_test
