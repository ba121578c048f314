/*
 * Builds a company of generated vouchers for the test, asks the balance service for the closing of
 * each account, and holds four ledger loaders to those closings. The fixture fills the account ids
 * and signed closings during setup, and the test then only reads them. Debit and credit totals are
 * checked against plain SQL sums over the same dates. Accounts are moved between groups before any
 * closing is taken, so the ledgers and the expected values see the same data.
 */
#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "books/AllLedgerData.h"
#include "books/CapitalLedgerData.h"
#include "books/ContinueLedgerData.h"
#include "books/GroupLedgerData.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace ledgers_property_test {

// Generated books, read mid-year: every ledger of many accounts closes each
// account where the balance service does, and its totals are direct sums.
class LedgersOnGeneratedBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 24;
        plan.expenseAccounts = 4;
        plan.items = 6;
        plan.vouchers = 700;
        books = GenerateBooks(gCompanyDb, plan);
        // Three parties become partners; group names are copied as masters keep them.
        gCompanyDb.exec("UPDATE Account SET AccountsGroupID = 1 WHERE AccountID BETWEEN ? AND ?",
                        {books.firstPartyId, books.firstPartyId + 2});
        // Has to follow the group change above, or the three new partners would keep the name of
        // their former group.
        gCompanyDb.exec("UPDATE Account SET AccountsGroupName = (SELECT AccountsGroupName FROM AccountsGroup g "
                        "WHERE g.AccountsGroupID = Account.AccountsGroupID)");
        QSqlQuery q = gCompanyDb.query("SELECT AccountID FROM Account ORDER BY AccountID");
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            ids << id;
            // The closing is cut off only at the end date, so entries before the start date count
            // too. A ledger that loses its brought-forward balance would therefore disagree.
            closing.insert(id, *Balance::OfAccount(gCompanyDb, id, {Balance::Opening::BySide, Balance::Books::Full,
                                                                    Balance::Bound::OnOrBefore},
                                                   to));
        }
    }
    // Returns debit first, credit second. A row whose DC is not 'D', null included, counts as
    // credit, and an account without entries gives 0 and 0. Both dates are inside the range.
    QPair<double, double> sums(qint64 id)
    {
        QSqlQuery q = gCompanyDb.query("SELECT coalesce(sum(CASE WHEN DC = 'D' THEN Amount END), 0), "
                                       "coalesce(sum(CASE WHEN DC = 'D' THEN 0 ELSE Amount END), 0) FROM Ledger "
                                       "WHERE AccountID = ? AND EntryDate BETWEEN ? AND ?",
                                       {id, DbValue::isoDate(from), DbValue::isoDate(to)});
        q.next();
        return {q.value(0).toDouble(), q.value(1).toDouble()};
    }
    BooksSummary books;
    QList<qint64> ids;
    QHash<qint64, double> closing;
    const QDate from{2025, 7, 1}, to{2025, 12, 31};
};

TEST_F(LedgersOnGeneratedBooks, ClosingsAndTotalsAgreeWithTheBooks)
{
    // Continuous ledger: the last row of each account.
    QHash<qint64, ContinueLedgerData::Row> last;
    // Each row overwrites the earlier one of its account, so the hash ends up with the last row,
    // which carries the closing.
    for (const auto &r : ContinueLedgerData::AccountRows(gCompanyDb, ids, {from, to, false}))
        last[r.n4] = r;
    // Checked first because operator[] below would quietly insert an empty row for a missing
    // account.
    ASSERT_EQ(last.size(), ids.size());
    for (qint64 id : ids) {
        const auto &r = last[id];
        // The two kinds of row differ in the side a zero balance is given and in the last
        // formatting flag.
        const QString expected = r.n1 == 1 ? FormatDrCr(closing[id], ZeroSide::Credit, false)
                                           : FormatDrCr(closing[id], ZeroSide::Debit, true);
        EXPECT_EQ(r.t7, expected) << id;
    }

    // All ledger: the total row of each account.
    const auto all = AllLedgerData::Load(gCompanyDb, AllLedgerData::AllAccountsItem(), from, to);
    int checked = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i][4] != QLatin1String("Total :"))
            continue;
        // A total row has no id that is read here; the id comes from column 10 two rows higher.
        const qint64 id = all[i - 2][10].toLongLong();
        const auto s = sums(id);
        EXPECT_EQ(all[i][9], FormatDrCr(closing[id], ZeroSide::Debit)) << id;
        EXPECT_EQ(all[i][7], FormatFixed(s.first, 3)) << id;
        EXPECT_EQ(all[i][8], FormatFixed(s.second, 3)) << id;
        ++checked;
    }
    // Without this count the loop would pass even if no total row was found.
    EXPECT_GT(checked, 20);

    // Group ledger: every group's accounts.
    for (const QString &g : GroupLedgerData::Choices(gCompanyDb, GroupLedgerData::Grouping::Group)) {
        const auto rows = GroupLedgerData::Load(gCompanyDb, GroupLedgerData::Grouping::Group, g, from, to);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i][GroupLedgerData::Remarks] != QLatin1String("Total :"))
                continue;
            // Same layout as above: the account id stands two rows before its total.
            const qint64 id = rows[i - 2][GroupLedgerData::AccountId].toLongLong();
            EXPECT_EQ(rows[i][GroupLedgerData::Balance], FormatDrCr(closing[id], ZeroSide::Debit)) << id;
            EXPECT_EQ(rows[i][GroupLedgerData::Debit], FormatFixed(sums(id).first, 3)) << id;
        }
    }

    // Capital ledger: the row before each share row.
    const auto capital = CapitalLedgerData::LoadList(gCompanyDb, from, to, "0");
    int partners = 0;
    for (qsizetype i = 0; i < capital.rows.size(); ++i) {
        if (capital.rows[i][CapitalLedgerData::Particulars] != QLatin1String("Profit & Loss"))
            continue;
        const qint64 id = capital.rows[i][CapitalLedgerData::Id].toLongLong();
        // The closing is on the row just before "Profit & Loss", while the id is read from the
        // share row itself.
        EXPECT_EQ(capital.rows[i - 1][CapitalLedgerData::Balance], FormatDrCr(closing[id], ZeroSide::Credit)) << id;
        ++partners;
    }
    // Setup moved three accounts into group 1; the generated books may hold more partners, hence
    // at least three.
    EXPECT_GE(partners, 3);
}

}  // namespace ledgers_property_test
