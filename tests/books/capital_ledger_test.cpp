/*
 * Checks the capital ledger, which gives a partner a header row, an opening, the period's entries
 * and a closing share of the result. The fixture writes accounts and entries to the company
 * database, the loader turns them into rows with a running balance and totals, and staging copies
 * those rows to the print table in the catalog database. In entries and in the net result a
 * negative amount is a credit.
 */
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "ContinueLedgerFixture.h"
#include "books/CapitalLedgerData.h"

namespace capital_ledger_test {

using namespace CapitalLedgerData;

class CapitalLedger : public ContinueLedgerFixture {
protected:
    void partner(qint64 id, const QString &name, const QVariant &percent, double opBal = 0, const QString &dc = "C")
    {
        // The percentage lives in HalfYearlyDR, so the account has to exist before the UPDATE can
        // set it. A null percentage stays null and is expected to give a share of 0.00.
        account(id, name, opBal, dc, 1);
        gCompanyDb.exec("UPDATE Account SET HalfYearlyDR = ? WHERE AccountID = ?", {percent, id});
    }
    LoadResult load(const QString &net) { return LoadList(gCompanyDb, d(2025, 4, 1), d(2026, 3, 31), net); }
};

TEST_F(CapitalLedger, TheShareIsThePartnersPartOfTheResult)
{
    // A net of -1000 at 60 percent credits 600.00; +1000 debits the same amount. An empty net
    // counts as zero and lands on the credit side.
    struct Case {
        const char *net;
        QVariant percent;
        const char *debit, *credit;
    } cases[] = {
        {"-1000", 60.0, "", "600.00"},   {"-1000", 0.0, "", "0.00"},    {"-1000", QVariant(), "", "0.00"},
        {"-1000", 100.0, "", "1000.00"}, {"1000", 60.0, "600.00", ""},  {"1000", 100.0, "1000.00", ""},
        {"1000", QVariant(), "0.00", ""}, {"", 60.0, "", "0.00"},       {"-333.335", 50.0, "", "166.67"},
    };
    group(1, "Capital Account");
    for (const Case &c : cases) {
        // Clearing the accounts lets partner 11 be inserted again and keeps the list at exactly
        // three rows.
        gCompanyDb.exec("DELETE FROM Account");
        partner(11, "Partner", c.percent);
        const LoadResult r = load(QString::fromLatin1(c.net));
        ASSERT_EQ(r.rows.size(), 3) << c.net;
        const ListRow &share = r.rows[2];
        EXPECT_EQ(share[Debit], c.debit) << c.net << " " << c.percent.toString().toStdString();
        EXPECT_EQ(share[Credit], c.credit) << c.net << " " << c.percent.toString().toStdString();
        EXPECT_EQ(share[Particulars], "Profit & Loss");
        EXPECT_EQ(share[Type], "Jrnl");
        EXPECT_EQ(share[Date], "31-03-2026");
    }
}

TEST_F(CapitalLedger, BlocksTotalsAndTheLastBalance)
{
    group(1, "Capital Account");
    group(16, "Debtors");
    partner(12, "Zoya", 40.0, 1000, "C");
    partner(11, "Amit", 60.0);
    account(20, "Not a partner", 50, "D", 16);
    line(1, 11, d(2025, 4, 1), -500, "Cash", "capital brought", "Receipt");
    line(2, 11, d(2025, 3, 31), 1, "X");  // before the period: the opening
    line(3, 12, d(2026, 3, 31), 1000, "Cash", "drawings", "Payment", 1);
    // Amit goes from 1.00 Dr. to 499.00 Cr. after the 500 receipt, then to 1099.00 Cr. with his
    // 600 share. Zoya's 1000 opening is cancelled by her drawings, leaving her 400 share.
    const LoadResult r = load("-1000");
    ASSERT_EQ(r.rows.size(), 8);
    EXPECT_EQ(r.rows[0], (ListRow{"", "", "", "A/c Name : Amit", "", "", "", "", ""}));
    EXPECT_EQ(r.rows[1], (ListRow{"01-04-2025", "", "", "Opening Balance", "1.00", "", "1.00 Dr.", "Amit", "11"}));
    EXPECT_EQ(r.rows[2], (ListRow{"01-04-2025", "Rect", "1", "capital brought", "", "500.00", "499.00 Cr.", "Amit", "11"}));
    EXPECT_EQ(r.rows[3][CapitalLedgerData::Balance], "1099.00 Cr.");
    EXPECT_EQ(r.rows[5][Credit], "1000.00");
    EXPECT_EQ(r.rows[6][CapitalLedgerData::Balance], "0.00 Cr.");  // a running zero reads as a credit
    EXPECT_EQ(r.rows[7][CapitalLedgerData::Balance], "400.00 Cr.");
    EXPECT_EQ(r.balance, "400.00 Cr.");
    // Openings and share rows count in the totals.
    EXPECT_EQ(r.totalDr, "1001");
    // 500 + 600 for Amit and 1000 + 400 for Zoya.
    EXPECT_EQ(r.totalCr, "2500");

    // The end date differs from the loaded one on purpose of the check: the printed period comes
    // from these arguments, not from the rows.
    Stage(gCatalogDb, gCompanyDb, r.rows, d(2025, 4, 1), d(2025, 12, 31));
    QSqlQuery q = gCatalogDb.query("SELECT N1, T16, T8, T17, N2, N3 FROM Printing ORDER BY rowid");
    QList<int> n1;
    while (q.next()) {
        n1 << q.value(0).toInt();
        EXPECT_EQ(q.value(3).toString(), "01-04-2025 To 31-12-2025");
    }
    EXPECT_EQ(n1, (QList<int>{1, 2, 3, 4, 5, 6}));  // headers left out, no gap between accounts
}

TEST_F(CapitalLedger, NoPartnerLeavesTheListEmpty)
{
    const LoadResult r = load("-1000");
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_EQ(r.totalDr, "0");
    EXPECT_EQ(r.totalCr, "0");
    // With no rows there is no last balance, which is distinct from a balance of zero.
    EXPECT_FALSE(r.balance.has_value());
    // Share returns the size without a sign; the debit or credit side is chosen apart from it.
    EXPECT_EQ(Share(-1000, 60), 600);
    EXPECT_EQ(Share(1000, 100), 1000);
}

}  // namespace capital_ledger_test
