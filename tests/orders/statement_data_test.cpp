// The customer statement: the accounts offered, the period's ends and order,
// the opening and closing balances, plain numbers and totals, an account
// name holding pattern characters, and the row pairing of the print.

#include "common/Db.h"
#include "common/globals.h"
#include "order_registers_fixture.h"
#include "orders/StatementData.h"

#include <QtSql/QSqlQuery>

namespace statement_data_test {
using namespace order_book_fixture;
using namespace order_registers_fixture;

// Sets up one customer whose vouchers and ledger lines lie on, just before and just after the ends
// of June, then loads that month through june(). The voucher list, the credit list and the two
// balances come from one call, so a test can hold them against each other. Totals and StagePrint
// work on loaded rows, which lets the print test use made-up ones.
class StatementData : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddParty(db, 2001, "Sharma", "9876500001", "Pune", 1234.5);
        // Side D makes the opening amount count as plus, so it adds to the earlier ledger lines.
        // The case with side C further down comes out as Cr.
        db.exec("UPDATE Account SET OpBal = 1234.5, DC = 'D' WHERE AccountID = 2001");
        AddOrder(db, {100, QDate(2025, 5, 31), "S0", 2001});
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2001});
        // 103 goes in before 102 on the same date, so that insertion order cannot pass for voucher
        // order.
        AddOrder(db, {103, QDate(2025, 6, 10), "S3", 2001});
        AddOrder(db, {102, QDate(2025, 6, 10), "S2", 2001});
        AddOrder(db, {104, QDate(2025, 6, 30), "S4", 2001, 1250.5, 0, 1250.5});
        AddOrder(db, {105, QDate(2025, 7, 1), "S5", 2001});
        // A delivery carries the order's number and quantity and the money net of discount.
        db.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate, PurchaseBillNo, AccountID, AccountName, "
                "TotalQty, TotalAmount) VALUES (106, 'Delivery', '2025-06-20', 'S1', 2001, 'Sharma', 3, 150)");
        // Ledger amounts are signed: plus raises what the customer owes, minus lowers it. The
        // credit list shows the minus lines without their sign, -200 as 200.
        AddLedger(db, 100, QDate(2025, 5, 31), 2001, 1000);
        AddLedger(db, 90, QDate(2025, 5, 2), 2001, 100, QVariant(), 1);  // the second books count too
        AddLedger(db, 101, QDate(2025, 6, 1), 2001, -200, "Advance");
        AddLedger(db, 106, QDate(2025, 6, 30), 2001, -300.5);
        AddLedger(db, 105, QDate(2025, 7, 1), 2001, -50);
    }
    Statement::Loaded june(qint64 account = 2001)
    {
        return Statement::LoadStatement(gCompanyDb, account, QDate(2025, 6, 1), QDate(2025, 6, 30));
    }
};

TEST_F(StatementData, AccountsOfDebtorsCreditorsAndTheirSubGroupsByName)
{
    const Db &db = gCompanyDb;
    db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES "
            "(3001, 'Zed Traders', 32), (3002, 'Bata Supply', 34), (3003, 'Agent', 33), (3004, 'apex', 17)");
    QStringList names;
    for (const Statement::AccountChoice &a : Statement::StatementAccounts(db))
        names << a.name;
    // The order ignores case: apex comes first, where a plain comparison of character codes would
    // put it last. Agent, in group 33, is left out. The whole list is compared, so another account
    // in one of the accepted groups would fail the test too.
    EXPECT_EQ(names, (QStringList{"apex", "Bata Supply", "Sharma", "Zed Traders"}));
}

TEST_F(StatementData, PeriodEndsAreListedNotOpenedAndOneDateKeepsVoucherOrder)
{
    const Statement::Loaded s = june();
    QList<qint64> ids;
    for (const Statement::Row &r : s.vouchers)
        ids << r.voucherId;
    EXPECT_EQ(ids, (QList<qint64>{101, 102, 103, 106, 104}));
    ASSERT_EQ(s.credits.size(), 2);
    EXPECT_EQ(s.credits[0].columns, (QStringList{"101", "01-06-2025", "Advance", "200"}));
    EXPECT_EQ(s.credits[1].columns, (QStringList{"106", "30-06-2025", "", "300.5"}));
    // The opening: OpBal by its side and every line before the from day, of both books.
    EXPECT_DOUBLE_EQ(s.opening, 1234.5 + 1000 + 100);
    EXPECT_EQ(Statement::OpeningText(s.opening), "2334.50 Dr.");
    // The closing counts the to day's line and nothing after it.
    EXPECT_DOUBLE_EQ(s.closing, 1234.5 + 1000 + 100 - 200 - 300.5);
}

TEST_F(StatementData, PlainNumbersZerosForMissingFiguresAndTheTwoBalanceBoxes)
{
    const Statement::Loaded s = june();
    // Order without an advance; a delivery has only its quantity and net amount.
    EXPECT_EQ(s.vouchers[4].columns, (QStringList{"104", "30-06-2025", "S4", "3", "990", "10", "1250.5", "0", "1250.5"}));
    EXPECT_EQ(s.vouchers[3].columns, (QStringList{"106", "20-06-2025", "S1", "3", "0", "0", "150", "0", "0"}));
    // Five vouchers of 3 pieces give 15. The amounts are 1000 for each of 101, 102 and 103, then
    // 1250.5 and the delivery's 150, together 4400.5. The balances due are three times 800 plus
    // 1250.5, or 3650.5, as the delivery adds 0.
    const auto t = Statement::Totals(s.vouchers, s.credits, s.closing, Statement::OpeningText(s.opening));
    EXPECT_EQ(t[0], "15");
    EXPECT_EQ(t[3], "4400.5");
    EXPECT_EQ(t[5], "3650.5");  // "Total Amount": the sum of the balances due
    EXPECT_EQ(t[6], "500.5");
    // The lists alone would give 3650.5 - 500.5 = 3150. The box shows 2334.5 - 500.5 = 1834, the
    // opening less the month's credits.
    EXPECT_EQ(t[7], "1834");    // "Balance Amt": the ledger, not a sum of the lists
    EXPECT_EQ(t[8], "2334.50 Dr.");
}

TEST_F(StatementData, OpeningTextsAndAnAccountWithoutMovements)
{
    const Db &db = gCompanyDb;
    // A zero opening reads Cr. even when its side is D, so only an amount above zero gets Dr. The
    // accounts are written directly with OpBal and its side, and OpBal1 carries the same amount
    // with its sign.
    const struct {
        qint64 id;
        double opBal;
        const char *dc;
        const char *shown;
    } cases[] = {{3101, 0, "D", "0.00 Cr."}, {3102, 1234.5, "D", "1234.50 Dr."}, {3103, 500, "C", "500.00 Cr."}};
    for (const auto &c : cases) {
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES (?,?,16,?,?,?)",
                {c.id, QStringLiteral("Acc %1").arg(c.id), c.opBal, c.dc, QString(c.dc) == "D" ? c.opBal : -c.opBal});
        const Statement::Loaded s = june(c.id);
        EXPECT_EQ(Statement::OpeningText(s.opening), c.shown) << c.id;
        EXPECT_TRUE(s.vouchers.isEmpty());
        const auto t = Statement::Totals(s.vouchers, s.credits, s.closing, Statement::OpeningText(s.opening));
        // Only the first seven boxes are sums of the lists. Box 7 is the closing balance, which
        // equals the opening here and so is not 0 for two of the accounts, and box 8 is the
        // opening text.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(t[i], "0") << c.id << " box " << i;
    }
}

TEST_F(StatementData, AnAccountNamedWithPatternCharactersShowsOnlyItsOwnRows)
{
    const Db &db = gCompanyDb;
    AddParty(db, 2002, "A*", "", "Pune");
    AddParty(db, 2003, "AB", "", "Pune");
    AddParty(db, 2004, "A[B]", "", "Pune");
    AddOrder(db, {201, QDate(2025, 6, 5), "A1", 2002});
    AddOrder(db, {202, QDate(2025, 6, 5), "B1", 2003});
    AddOrder(db, {203, QDate(2025, 6, 5), "C1", 2004});
    // Read as a pattern, A* would also match AB. These two lines would then bring a credit of 75
    // and an opening of 40 into the statement of account 2002.
    AddLedger(db, 202, QDate(2025, 6, 5), 2003, -75);
    AddLedger(db, 202, QDate(2025, 5, 5), 2003, 40);
    const Statement::Loaded s = june(2002);
    ASSERT_EQ(s.vouchers.size(), 1);
    EXPECT_EQ(s.vouchers[0].voucherId, 201);
    EXPECT_TRUE(s.credits.isEmpty());
    EXPECT_DOUBLE_EQ(s.opening, 0);
}

TEST_F(StatementData, AnAccountThatIsGoneIsAnError)
{
    // An unknown account must throw, unlike a known one without movements, which loads with empty
    // lists. The check accepts whatever type derives from std::exception.
    EXPECT_THROW(june(9999), std::exception);
}

TEST_F(StatementData, PrintPairsCreditRowKWithVoucherRowK)
{
    // Cell c of row k holds k * 10 + c, so a value read back tells its row and column: 28 is row
    // 2, column 8. The date text has a fixed leading zero, which limits n to 9.
    auto rows = [](int n, int width) {
        QList<Statement::Row> out;
        for (int k = 1; k <= n; ++k) {
            Statement::Row r;
            r.voucherId = k;
            r.columns << QString::number(k) << QStringLiteral("0%1-06-2025").arg(k);
            for (int c = 2; c < width; ++c)
                r.columns << QString::number(k * 10 + c);
            out << r;
        }
        return out;
    };
    std::array<QString, 9> totals{"1", "2", "3", "4", "5", "6", "7", "-8.5", "12.00 Dr."};
    // The longer list decides the number of staged rows, whichever side it is on. The three cases
    // share one table, so each run must also remove the rows of the run before; the last case
    // would otherwise still find five.
    const struct {
        int vouchers, credits, staged;
    } cases[] = {{2, 5, 5}, {5, 2, 5}, {0, 0, 0}};
    for (const auto &c : cases) {
        const int n = Statement::StagePrint(gCatalogDb, gCompanyDb, "Sharma", QDate(2025, 6, 1), QDate(2025, 6, 30),
                                            rows(c.vouchers, 9), rows(c.credits, 4), totals);
        EXPECT_EQ(n, c.staged);
        // Field numbers do not simply follow column numbers: t1 takes voucher column 1, but t4
        // takes column 3 and t9 column 8. T11 and T14 take the credit's date and amount.
        QSqlQuery q = gCatalogDb.query("SELECT N1, t1, t2, t4, t9, T11, T14, T16, T17, T28, T29 FROM Printing ORDER BY N1");
        int k = 0;
        while (q.next()) {
            ++k;
            EXPECT_EQ(q.value(0).toInt(), k);
            // Past the end of the shorter list its cells must read as empty. A NULL also reads as
            // an empty string here, so either form passes.
            const bool voucher = k <= c.vouchers, credit = k <= c.credits;
            EXPECT_EQ(q.value(1).toString(), voucher ? QStringLiteral("0%1-06-2025").arg(k) : QString()) << k;
            EXPECT_EQ(q.value(3).toString(), voucher ? QString::number(k * 10 + 3) : QString()) << k;
            EXPECT_EQ(q.value(4).toString(), voucher ? QString::number(k * 10 + 8) : QString()) << k;
            EXPECT_EQ(q.value(5).toString(), credit ? QStringLiteral("0%1-06-2025").arg(k) : QString()) << k;
            EXPECT_EQ(q.value(6).toString(), credit ? QString::number(k * 10 + 3) : QString()) << k;
            EXPECT_EQ(q.value(7).toString(), "Account Statement Sharma");
            EXPECT_EQ(q.value(8).toString(), " From : 01-06-2025 To : 30-06-2025");
            EXPECT_EQ(q.value(9).toString(), "-8.5");
            EXPECT_EQ(q.value(10).toString(), "12.00 Dr.");
        }
        EXPECT_EQ(k, c.staged);
    }
}

}  // namespace statement_data_test
