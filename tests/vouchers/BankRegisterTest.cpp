// The bank entry register (filters, searches, totals, print) and the bank
// reconciliation statement (balances, filters, cheque search, totals,
// clearing dates, print) over a small set of stored vouchers.
#include "vouchers/BankRegister.h"

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/ReportEngine.h"
#include "support/TestEnv.h"

#include <QtSql/QSqlQuery>

namespace BankEntries {

class BankRegisterTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('Test Tailors')"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
            "(5001, 'HDFC Bank', 12, 500, 'C', -500), (5002, 'Axis Bank', 12, 0, 'D', 0)"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, AccountID, AccountName, PartyName, ChequeNo, "
            "ChequeDate, LongNarration, TotalAmount, BillSundryAmount, BasicAmount, OD2) VALUES "
            "(1, '2025-06-01', 'Chq Issd', 5001, 'HDFC Bank', 'Ravi', '123', '01-06-2025', 'Rent', 15, 0, 15, '2025-06-03'), "
            "(2, '2025-06-02', 'DD Issd', 5001, 'HDFC Bank', 'Mohan', '1200', '', 'Fees', 1500.75, 0.5, 1500.25, NULL), "
            "(3, '2025-06-02', 'Chq Recd', 5002, 'Axis Bank', 'ravi', '312', '', 'rent', 150, 0, 150, NULL), "
            "(4, '2025-06-30', 'Online Trf', 5001, 'HDFC Bank', 'Ravi', NULL, NULL, NULL, 115, 0, 115, NULL), "
            "(5, '2025-07-01', 'Deposit', 5001, 'HDFC Bank', 'Cash', '', '', '', 15000, 0, 15000, NULL), "
            "(6, '2025-06-15', 'Journal', 5001, 'HDFC Bank', 'Ravi', '', '', '', 40, 0, 40, NULL), "
            "(7, '2025-06-16', 'Deposit', NULL, NULL, 'Cash', '', '', '', 9, 0, 9, NULL)"));
        // The bank's lines: before the period, in it (a journal of the second
        // books and a line of another bank among them) and after it.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, OM6, Amount, DC, Amount1, ON5) VALUES "
            "(9, '2025-05-01', 5001, 'HDFC Bank', 'Receipt', 'Old', '', 100, 'D', 100, 0), "
            "(1, '2025-06-01', 5001, 'HDFC Bank', 'Chq Issd', 'Ravi', 'Chq No. 123,Rent', 15, 'C', -15, 0), "
            "(2, '2025-06-02', 5001, 'HDFC Bank', 'DD Issd', 'Mohan', '1200Fees', 1500.75, 'C', -1500.75, 0), "
            "(6, '2025-06-15', 5001, 'HDFC Bank', 'Journal', 'Ravi', 'j', 40, 'D', 40, 1), "
            "(6, '2025-06-15', 5001, 'HDFC Bank', 'Journal', 'Ravi', 'k', 5, NULL, -5, 1), "
            "(3, '2025-06-02', 5002, 'Axis Bank', 'Chq Recd', 'ravi', '', 150, 'D', 150, 0), "
            "(5, '2025-07-01', 5001, 'HDFC Bank', 'Deposit', 'Cash', '', 15000, 'D', 15000, 0)"));
    }

    std::vector<qint64> ids(const RegisterQuery &q)
    {
        std::vector<qint64> out;
        for (const RegisterRow &r : LoadRegister(gCompanyDb, q))
            out.push_back(r.voucherId);
        return out;
    }
    RegisterQuery june()
    {
        RegisterQuery q;
        q.from = QDate(2025, 6, 1);
        q.to = QDate(2025, 6, 30);
        q.kindChoice = AllEntries();
        return q;
    }
};

TEST_F(BankRegisterTest, FiltersAndSearches)
{
    using V = std::vector<qint64>;
    EXPECT_EQ(ids(june()), (V{1, 2, 3, 4}));  // drafts listed; a journal and a bankless row not
    RegisterQuery q = june();
    q.kindChoice = QStringLiteral("Draft Issued");
    EXPECT_EQ(ids(q), (V{2}));
    q = june();
    q.bankId = 5002;
    EXPECT_EQ(ids(q), (V{3}));
    struct Case {
        QString RegisterQuery::*box;
        const char *text;
        V expected;
    } cases[] = {
        {&RegisterQuery::amount, "15", {1, 2, 3}},      {&RegisterQuery::amount, "1500.00", {}},
        {&RegisterQuery::amount, ">1000", {}},          {&RegisterQuery::amount, "1500.7", {2}},
        {&RegisterQuery::net, "1500.25", {2}},          {&RegisterQuery::expenses, "0.5", {2}},
        {&RegisterQuery::party, "ravi", {1, 3, 4}},     {&RegisterQuery::party, "R%", {}},
        {&RegisterQuery::chequeNo, "12", {1, 2}},       {&RegisterQuery::remarks, "re", {1, 3}},
        {&RegisterQuery::chequeNo, "", {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        RegisterQuery s = june();
        s.*(c.box) = QString::fromLatin1(c.text);
        EXPECT_EQ(ids(s), c.expected) << c.text;
    }
}

TEST_F(BankRegisterTest, RowsTotalsAndPrint)
{
    const auto rows = LoadRegister(gCompanyDb, june());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].chequeNo, QString());
    EXPECT_EQ(rows[1].date, QStringLiteral("02-06-2025"));
    EXPECT_EQ(rows[1].amount, QStringLiteral("1500.75"));
    EXPECT_EQ(rows[1].entry, QStringLiteral("DD Issd"));
    const RegisterTotals t = TotalRegister(rows);
    EXPECT_EQ(t.amount, QStringLiteral("1780.75"));
    EXPECT_EQ(t.expenses, QStringLiteral("0.50"));
    EXPECT_EQ(TotalRegister({}).amount, QStringLiteral("0"));
    std::vector<RegisterRow> tenths(3);
    for (RegisterRow &r : tenths)
        r.amount = QStringLiteral("0.10");
    EXPECT_EQ(TotalRegister(tenths).amount, QStringLiteral("0.30"));

    StageRegister(gCatalogDb, gCompanyDb, rows, QStringLiteral("BANK ENTRY REGISTER"), QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t3, N2, N3, N4, T16, T17, c1 FROM Printing WHERE t3 = 'DD Issd'")),
              "t3=QString:DD Issd, N2=double:1500.75, N3=double:0.5, N4=double:1500.25, T16=QString:BANK ENTRY REGISTER, "
              "T17=QString: FROM DATE : 01-06-2025 TO : 30-06-2025, c1=QString:Test Tailors");
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/BankEntryRegister.rpt")));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    ASSERT_EQ(doc.pages.size(), 1u);
    Report::PaintLog log;
    Report::RenderPage(doc, 0, 1.0, &log);
    QStringList texts;
    for (const auto &e : log)
        texts << e.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("1780.75"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Mohan")));
}

TEST_F(BankRegisterTest, StatementBalancesFiltersAndSearch)
{
    StatementQuery q;
    q.bankId = 5001;
    q.from = QDate(2025, 6, 1);
    q.to = QDate(2025, 6, 30);
    Statement s = LoadStatement(gCompanyDb, q);
    EXPECT_DOUBLE_EQ(s.opening, -500 + 100);
    EXPECT_DOUBLE_EQ(s.closing, -400 - 15 - 1500.75 + 40 - 5);
    ASSERT_EQ(s.rows.size(), 4u);
    EXPECT_EQ(s.rows[0].type, QStringLiteral("Chq Issd"));
    EXPECT_EQ(s.rows[0].cleared, QStringLiteral("03-06-2025"));
    EXPECT_EQ(s.rows[0].chequeNo, QStringLiteral("123"));
    EXPECT_EQ(s.rows[2].type, QStringLiteral("Jrnl"));
    EXPECT_EQ(s.rows[2].deposit, QStringLiteral("40.00"));
    EXPECT_EQ(s.rows[3].withdrawal, QStringLiteral("5.00"));  // a side that is not "D" pays out
    StatementTotals t = TotalStatement(s);
    EXPECT_EQ(t.deposit, QStringLiteral("40.00"));
    EXPECT_EQ(t.withdrawal, QStringLiteral("1520.75"));
    EXPECT_EQ(t.net, QStringLiteral("-1480.75"));
    EXPECT_EQ(t.depositsWaiting, QStringLiteral("40.00"));
    EXPECT_EQ(t.withdrawalsWaiting, QStringLiteral("1505.75"));
    // The bank has cleared only the cheque of 15.00 so far: its statement
    // shows the balance before the period less that cheque.
    EXPECT_EQ(t.bankStatement, QStringLiteral("-415.00"));

    q.showCleared = false;
    s = LoadStatement(gCompanyDb, q);
    EXPECT_EQ(s.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(s.closing, -400 - 15 - 1500.75 + 40 - 5);  // the balance still covers every line
    t = TotalStatement(s);
    EXPECT_EQ(t.deposit, t.depositsWaiting);
    EXPECT_EQ(t.withdrawal, t.withdrawalsWaiting);

    q.showCleared = true;
    q.showUncleared = false;
    s = LoadStatement(gCompanyDb, q);
    ASSERT_EQ(s.rows.size(), 1u);
    t = TotalStatement(s);
    EXPECT_EQ(t.depositsWaiting, QStringLiteral("0"));
    EXPECT_EQ(t.withdrawalsWaiting, QStringLiteral("0"));
    EXPECT_EQ(t.bankStatement, QStringLiteral("-415.00"));  // hidden lines still wait for the bank

    q.showUncleared = true;
    q.search = QStringLiteral("12");
    s = LoadStatement(gCompanyDb, q);
    EXPECT_EQ(s.rows.size(), 2u);  // 123 and 1200, never 312
    EXPECT_DOUBLE_EQ(s.opening, -400);
    EXPECT_DOUBLE_EQ(s.closing, -400 - 15 - 1500.75);
    EXPECT_EQ(TotalStatement(s).bankStatement, QStringLiteral("-415.00"));  // the search never moves the bank

    StatementQuery empty;
    empty.bankId = 5002;
    empty.from = QDate(2025, 7, 1);
    empty.to = QDate(2025, 7, 31);
    s = LoadStatement(gCompanyDb, empty);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_DOUBLE_EQ(s.closing, s.opening);
    t = TotalStatement(s);
    EXPECT_EQ(t.deposit, QStringLiteral("0"));
    EXPECT_EQ(t.net, QStringLiteral("0.00"));
    EXPECT_EQ(FormatDrCr(0), QStringLiteral("0.00 Cr."));
}

// The bank's own figure starts from everything the books hold to the end of
// the period (the opening, the lines before it) and leaves out only what the
// bank has not cleared, whichever lines are listed.
TEST_F(BankRegisterTest, BankStatementFigureHoldsTheOpeningAndEarlierLines)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
        "(5003, 'State Bank', 12, 50000, 'D', 50000)"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, ChequeNo, OD2) VALUES "
        "(21, '2025-05-10', 'Deposit', '', '2025-05-11'), (22, '2025-06-05', 'Chq Recd', '700', NULL), "
        "(23, '2025-06-12', 'Chq Issd', '800', NULL)"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, Amount, DC, Amount1, ON5) VALUES "
        "(21, '2025-05-10', 5003, 'State Bank', 'Deposit', 'Cash', 5000, 'D', 5000, 0), "
        "(22, '2025-06-05', 5003, 'State Bank', 'Chq Recd', 'Ravi', 10000, 'D', 10000, 0), "
        "(23, '2025-06-12', 5003, 'State Bank', 'Chq Issd', 'Mohan', 2000, 'C', -2000, 0)"));
    StatementQuery q;
    q.bankId = 5003;
    q.from = QDate(2025, 6, 1);
    q.to = QDate(2025, 6, 30);
    const struct {
        const char *clear;  // voucher ids given a clearing date
        bool showCleared, showUncleared;
        const char *search;
        const char *expected;
    } cases[] = {
        {"", true, true, "", "55000.00"},           // nothing of June cleared: the bank holds the opening and May's deposit
        {"", false, true, "", "55000.00"},
        {"", true, false, "", "55000.00"},          // every waiting line hidden, still left out
        {"", true, true, "8", "55000.00"},          // the search lists the cheque issued alone
        {"22", true, true, "", "65000.00"},         // the cheque received is cleared
        {"22, 23", true, true, "", "63000.00"},     // both cleared: the bank agrees with the books
        {"22, 23", false, true, "", "63000.00"},
        {"23", true, true, "7", "53000.00"},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = NULL WHERE VoucherID IN (22, 23)"));
        if (*c.clear)
            gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-06-20' WHERE VoucherID IN (%1)")
                                .arg(QString::fromLatin1(c.clear)));
        q.showCleared = c.showCleared;
        q.showUncleared = c.showUncleared;
        q.search = QString::fromLatin1(c.search);
        const Statement s = LoadStatement(gCompanyDb, q);
        EXPECT_DOUBLE_EQ(s.booksAtEnd, 63000);
        EXPECT_EQ(TotalStatement(s).bankStatement, QString::fromLatin1(c.expected))
            << c.clear << " " << c.showCleared << c.showUncleared << " search " << c.search;
    }
}

// What still waits for the bank at the period's end counts whatever its date:
// a cheque issued in April and not paid by the end of May is missing from
// May's bank statement, so a statement of May alone and one of April and
// May to the same day show the bank the same.
TEST_F(BankRegisterTest, ChequesWaitingFromBeforeThePeriodStillWait)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
        "(5004, 'Canara Bank', 12, 10000, 'D', 10000)"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, ChequeNo, OD2) VALUES "
        "(31, '2025-04-20', 'Chq Issd', '111', NULL), (32, '2025-05-08', 'Deposit', '', '2025-05-09'), "
        "(33, '2025-04-25', 'Chq Recd', '222', ''), (34, '2025-04-28', 'Chq Issd', '333', '02-05-2025')"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, Amount, DC, Amount1, ON5) VALUES "
        "(31, '2025-04-20', 5004, 'Canara Bank', 'Chq Issd', 'Mohan', 3000, 'C', -3000, 0), "
        "(32, '2025-05-08', 5004, 'Canara Bank', 'Deposit', 'Cash', 2000, 'D', 2000, 0), "
        "(33, '2025-04-25', 5004, 'Canara Bank', 'Chq Recd', 'Ravi', 400, 'D', 400, 1), "
        "(34, '2025-04-28', 5004, 'Canara Bank', 'Chq Issd', 'Gopal', 100, 'C', -100, 0)"));
    const struct {
        QDate from;
        const char *books, *bank;
    } cases[] = {
        // The books hold 10,000 - 3,000 + 2,000 + 400 - 100; the bank has
        // neither paid cheque 111 nor collected cheque 222 (an empty date
        // waits), and cleared cheque 333 (a date in the older form).
        {QDate(2025, 5, 1), "9300.00", "11900.00"},
        {QDate(2025, 4, 1), "9300.00", "11900.00"},
    };
    for (const auto &c : cases) {
        StatementQuery q;
        q.bankId = 5004;
        q.from = c.from;
        q.to = QDate(2025, 5, 31);
        const Statement s = LoadStatement(gCompanyDb, q);
        EXPECT_EQ(Format2(s.booksAtEnd), QString::fromLatin1(c.books)) << c.from.toString().toStdString();
        EXPECT_EQ(TotalStatement(s).bankStatement, QString::fromLatin1(c.bank)) << c.from.toString().toStdString();
    }
    // Paid at last: May's bank agrees with April and May's again.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-05-30' WHERE VoucherID IN (31, 33)"));
    StatementQuery q;
    q.bankId = 5004;
    q.from = QDate(2025, 5, 1);
    q.to = QDate(2025, 5, 31);
    EXPECT_EQ(TotalStatement(LoadStatement(gCompanyDb, q)).bankStatement, QStringLiteral("9300.00"));
}

// A line stored with a time on the period's last day is of the period: the
// statement's lines and its closing balance agree.
TEST_F(BankRegisterTest, ALineWithATimeOnTheLastDayIsOfThePeriod)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
        "(5005, 'Union Bank', 12, 1000, 'D', 1000)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, AccountID, AccountName, "
                                   "ChequeNo, OD2) VALUES (41, '2025-06-30 16:45:00', 'Deposit', 5005, 'Union Bank', '', "
                                   "'2025-06-30')"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, Amount, DC, Amount1, ON5) VALUES "
        "(41, '2025-06-30 16:45:00', 5005, 'Union Bank', 'Deposit', 'Cash', 250, 'D', 250, '')"));
    StatementQuery q;
    q.bankId = 5005;
    q.from = QDate(2025, 6, 1);
    q.to = QDate(2025, 6, 30);
    const Statement s = LoadStatement(gCompanyDb, q);
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0].date, QStringLiteral("30-06-2025"));
    EXPECT_DOUBLE_EQ(s.closing, 1250);
    EXPECT_DOUBLE_EQ(s.booksAtEnd, 1250);
    EXPECT_EQ(TotalStatement(s).bankStatement, QStringLiteral("1250.00"));
    RegisterQuery r;
    r.from = q.from;
    r.to = q.to;
    r.bankId = 5005;
    r.kindChoice = AllEntries();
    EXPECT_EQ(LoadRegister(gCompanyDb, r).size(), 1u);
}

TEST_F(BankRegisterTest, ClearingDates)
{
    const QDate entry(2023, 5, 1);
    const struct {
        const char *typed;
        QDate expected;
    } cases[] = {{"5-6", QDate(2023, 6, 5)},         {"5-2", QDate(2024, 2, 5)},  {"5.2", QDate(2024, 2, 5)},
                 {"15-03-2023", QDate(2023, 3, 15)}, {"05-06-2022", QDate(2022, 6, 5)},
                 {"05-04", QDate(2024, 4, 5)},       {"1-5", QDate(2023, 5, 1)}, {"29-2", QDate(2024, 2, 29)}};
    for (const auto &c : cases)
        EXPECT_EQ(CompleteClearingDate(QString::fromLatin1(c.typed), entry), c.expected) << c.typed;
    for (const char *bad : {"31-02", "abc", "12", "99-99-2024"})
        EXPECT_FALSE(CompleteClearingDate(QString::fromLatin1(bad), entry)) << bad;
    EXPECT_FALSE(ClearingKeyAllowed(QLatin1Char('a')));
    EXPECT_TRUE(ClearingKeyAllowed(QLatin1Char('.')));

    EXPECT_TRUE(SetClearingDate(gCompanyDb, 2, QDate(2025, 6, 9)));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OD2 FROM Voucher WHERE VoucherID = 2")).toString(),
              QStringLiteral("2025-06-09"));
    EXPECT_TRUE(SetClearingDate(gCompanyDb, 2, QDate()));
    EXPECT_TRUE(gCompanyDb.scalar(QStringLiteral("SELECT OD2 FROM Voucher WHERE VoucherID = 2")).isNull());
    EXPECT_FALSE(SetClearingDate(gCompanyDb, 404, QDate(2025, 6, 9)));
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-06-20' WHERE VoucherID IN (3, 4)"));
    EXPECT_EQ(ClearAll(gCompanyDb, {1, 3, 2}), 2);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE OD2 IS NOT NULL")).toInt(), 1);
}

TEST_F(BankRegisterTest, StatementPrint)
{
    StatementQuery q;
    q.bankId = 5001;
    q.from = QDate(2025, 6, 1);
    q.to = QDate(2025, 6, 30);
    q.showUncleared = false;
    const Statement s = LoadStatement(gCompanyDb, q);
    StageStatement(gCatalogDb, gCompanyDb, s.rows, QStringLiteral("HDFC Bank"), q.from, q.to);
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1, t2, t4, T7, T8, T16, T17 FROM Printing")),
              "t1=QString:01-06-2025, t2=QString:Chq Issd, t4=QString:123, T7=QString:15.00, T8=QString:03-06-2025, "
              "T16=QString:Bank Reconcilation Statment of HDFC Bank, T17=QString:From 01-06-2025 To 30-06-2025");
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/BankReconciliation.rpt")));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    ASSERT_EQ(doc.pages.size(), 1u);
    StageStatement(gCatalogDb, gCompanyDb, {}, QStringLiteral("HDFC Bank"), q.from, q.to);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 0);
}

}  // namespace BankEntries
