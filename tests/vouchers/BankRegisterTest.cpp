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
#include <random>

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
    // "Balance on Date as per our books" is the books' balance on the
    // period's end, the opening of -400 included, not the period's deposits
    // less its withdrawals: with it the boxes add up to the bank's figure.
    EXPECT_EQ(t.booksOnDate, QStringLiteral("-1880.75"));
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
    // The waiting boxes are the statement on the date, not of the rows the
    // check boxes show: the hidden lines still wait for the bank and are
    // counted, so the boxes add up to the bank's figure on the screen
    // (-1,880.75 + 1,505.75 - 40 = -415), as they did before any box was
    // unticked.
    EXPECT_EQ(t.depositsWaiting, QStringLiteral("40.00"));
    EXPECT_EQ(t.withdrawalsWaiting, QStringLiteral("1505.75"));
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
    // No line of July, but June's cheque received still waits at July's end:
    // it is listed (and counted) as brought forward, the period's totals
    // stay those of no line, and the books' balance is the bank's 150.
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_TRUE(s.rows[0].broughtForward);
    EXPECT_EQ(s.rows[0].voucherId, 3);
    EXPECT_DOUBLE_EQ(s.closing, s.opening);
    t = TotalStatement(s);
    EXPECT_EQ(t.deposit, QStringLiteral("0"));
    EXPECT_EQ(t.booksOnDate, QStringLiteral("150.00"));
    EXPECT_EQ(t.depositsWaiting, QStringLiteral("150.00"));
    EXPECT_EQ(t.bankStatement, QStringLiteral("0.00"));
    empty.from = QDate(2025, 8, 1);  // an account with no line at all to the end
    empty.to = QDate(2025, 8, 31);
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-07-02' WHERE VoucherID = 3"));
    s = LoadStatement(gCompanyDb, empty);
    EXPECT_TRUE(s.rows.empty());
    t = TotalStatement(s);
    EXPECT_EQ(t.depositsWaiting, QStringLiteral("0"));
    EXPECT_EQ(t.booksOnDate, QStringLiteral("150.00"));
    EXPECT_EQ(t.bankStatement, QStringLiteral("150.00"));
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

// The boxes are balances on the period's end: a cheque the bank pays after
// the period waits at its end, and the lines waiting then are listed and
// counted whatever their date. The bank opens with the books at 10,000; a
// deposit of 1,600 is cleared in May; cheques of 3,000 (20-04, never paid),
// 250 (28-04, paid 04-06) and 120 (30-05, paid 03-06) are issued; deposits of
// 700 (29-05, cleared 02-06) and 55 (31-05) wait. Nothing but the 1,600 has
// reached the bank by 31-05: it holds 11,600, whether June's clearing dates
// are typed or not and whether the statement starts in May or in April.
TEST_F(BankRegisterTest, BoxesAreTheBalancesOnThePeriodsEnd)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
        "(5006, 'Bank of Baroda', 12, 10000, 'D', 10000)"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, ChequeNo, OD2) VALUES "
        "(51, '2025-04-20', 'Chq Issd', '901', NULL), (52, '2025-04-28', 'Chq Issd', '902', NULL), "
        "(53, '2025-05-10', 'Deposit', '', '2025-05-10'), (54, '2025-05-29', 'Chq Recd', '77', NULL), "
        "(55, '2025-05-30', 'Chq Issd', '903', NULL), (56, '2025-05-31', 'Chq Recd', '78', NULL)"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, Amount, DC, Amount1, ON5) VALUES "
        "(51, '2025-04-20', 5006, 'Bank of Baroda', 'Chq Issd', 'Mohan', 3000, 'C', -3000, 0), "
        "(52, '2025-04-28', 5006, 'Bank of Baroda', 'Chq Issd', 'Gopal', 250, 'C', -250, 0), "
        "(53, '2025-05-10', 5006, 'Bank of Baroda', 'Deposit', 'Cash', 1600, 'D', 1600, 0), "
        "(54, '2025-05-29', 5006, 'Bank of Baroda', 'Chq Recd', 'Ravi', 700, 'D', 700, 0), "
        "(55, '2025-05-30', 5006, 'Bank of Baroda', 'Chq Issd', 'Sita', 120, 'C', -120, 0), "
        "(56, '2025-05-31', 5006, 'Bank of Baroda', 'Chq Recd', 'Anil', 55, 'D', 55, 0)"));
    const struct {
        QDate from;
        bool juneTyped;
    } cases[] = {{QDate(2025, 5, 1), false}, {QDate(2025, 4, 1), false}, {QDate(2025, 5, 1), true}, {QDate(2025, 4, 1), true}};
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = NULL WHERE VoucherID IN (52, 54, 55)"));
        if (c.juneTyped)
            gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = CASE VoucherID WHEN 52 THEN '2025-06-04' "
                                           "WHEN 54 THEN '2025-06-02' ELSE '2025-06-03' END WHERE VoucherID IN (52, 54, 55)"));
        StatementQuery q;
        q.bankId = 5006;
        q.from = c.from;
        q.to = QDate(2025, 5, 31);
        const Statement s = LoadStatement(gCompanyDb, q);
        const std::string at = c.from.toString(Qt::ISODate).toStdString() + (c.juneTyped ? " June typed" : "");
        // Every line waiting on 31-05 is listed, April's too, and the
        // cleared deposit of May beside them.
        std::vector<qint64> listed;
        for (const StatementRow &r : s.rows)
            listed.push_back(r.voucherId);
        EXPECT_EQ(listed, (std::vector<qint64>{51, 52, 53, 54, 55, 56})) << at;
        const StatementTotals t = TotalStatement(s);
        EXPECT_EQ(t.booksOnDate, QStringLiteral("8985.00")) << at;
        EXPECT_EQ(t.withdrawalsWaiting, QStringLiteral("3370.00")) << at;
        EXPECT_EQ(t.depositsWaiting, QStringLiteral("755.00")) << at;
        EXPECT_EQ(t.bankStatement, QStringLiteral("11600.00")) << at;
    }
    // A clearing date on the end day itself clears the line at the end.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-05-31' WHERE VoucherID = 56"));
    StatementQuery q;
    q.bankId = 5006;
    q.from = QDate(2025, 5, 1);
    q.to = QDate(2025, 5, 31);
    EXPECT_EQ(TotalStatement(LoadStatement(gCompanyDb, q)).bankStatement, QStringLiteral("11655.00"));
    // In June every clearing has come: the bank agrees with the books but
    // for the cheque of 3,000, still listed from April.
    q.from = QDate(2025, 6, 1);
    q.to = QDate(2025, 6, 30);
    const Statement june = LoadStatement(gCompanyDb, q);
    ASSERT_EQ(june.rows.size(), 1u);
    EXPECT_EQ(june.rows[0].voucherId, 51);
    EXPECT_TRUE(june.rows[0].broughtForward);
    const StatementTotals t = TotalStatement(june);
    EXPECT_EQ(t.withdrawal, QStringLiteral("0"));  // the period's own lines: none
    EXPECT_EQ(t.withdrawalsWaiting, QStringLiteral("3000.00"));
    EXPECT_EQ(t.bankStatement, QStringLiteral("11985.00"));
}

// On generated books the boxes always add up (books + issued waiting -
// deposited waiting = bank), the bank's figure is the opening and every line
// the bank cleared by the period's end, and neither moves with the search or
// the check boxes; unfiltered, the listed waiting lines are the waiting boxes.
TEST_F(BankRegisterTest, BoxesAddUpOnGeneratedStatements)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
        "(5007, 'Indian Bank', 12, 2500, 'D', 2500)"));
    std::mt19937 rng(9407);
    const QDate first(2025, 4, 1);
    struct Line {
        QDate date;
        QDate cleared;  // invalid: waiting
        qint64 paise;   // positive: a deposit
    };
    std::vector<Line> lines;
    DbTransaction tx(gCompanyDb);
    for (int id = 1; id <= 160; ++id) {
        Line l;
        l.date = first.addDays(int(rng() % 240));
        l.paise = qint64(rng() % 900000 + 1) * ((rng() % 2) ? 1 : -1);
        const unsigned k = rng() % 4;
        if (k > 0)
            l.cleared = l.date.addDays(int(rng() % 60));
        // Clearing dates come in the stored form and in the older one.
        const QVariant od2 = !l.cleared.isValid() ? QVariant()
                             : (k == 3)           ? QVariant(l.cleared.toString(QStringLiteral("dd-MM-yyyy")))
                                                  : QVariant(DbValue::toIsoDate(l.cleared));
        const QString chq = QString::number(100 + rng() % 30);
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, ChequeNo, OD2) "
                                       "VALUES (?, ?, 'Chq Issd', ?, ?)"),
                        {1000 + id, DbValue::toIsoDate(l.date), chq, od2});
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, "
                                       "Amount, DC, Amount1, ON5) VALUES (?, ?, 5007, 'Indian Bank', 'Chq Issd', 'P', ?, ?, ?, 0)"),
                        {1000 + id, DbValue::toIsoDate(l.date), double(std::llabs(l.paise)) / 100.0,
                         l.paise > 0 ? QStringLiteral("D") : QStringLiteral("C"), double(l.paise) / 100.0});
        lines.push_back(l);
    }
    tx.commit();
    for (int period = 0; period < 40; ++period) {
        StatementQuery q;
        q.bankId = 5007;
        q.from = first.addDays(int(rng() % 250));
        q.to = q.from.addDays(int(rng() % 70));
        qint64 books = 250000, bank = 250000, waitingIn = 0, waitingOut = 0;
        for (const Line &l : lines) {
            if (l.date > q.to)
                continue;
            books += l.paise;
            if (l.cleared.isValid() && l.cleared <= q.to)
                bank += l.paise;
            else
                (l.paise > 0 ? waitingIn : waitingOut) += std::llabs(l.paise);
        }
        const auto text = [](qint64 p) { return Format2(double(p) / 100.0); };
        const std::string at = (q.from.toString(Qt::ISODate) + QLatin1Char(' ') + q.to.toString(Qt::ISODate)).toStdString();
        const struct {
            bool cleared, uncleared;
            const char *search;
        } views[] = {{true, true, ""}, {false, true, ""}, {true, false, ""}, {true, true, "11"}, {false, false, ""}};
        for (const auto &v : views) {
            q.showCleared = v.cleared;
            q.showUncleared = v.uncleared;
            q.search = QString::fromLatin1(v.search);
            const Statement s = LoadStatement(gCompanyDb, q);
            const StatementTotals t = TotalStatement(s);
            EXPECT_EQ(t.booksOnDate, text(books)) << at;
            EXPECT_EQ(t.bankStatement, text(bank)) << at << " " << v.cleared << v.uncleared << v.search;
            EXPECT_EQ(Val(t.bankStatement), Round15(Val(t.booksOnDate) + Val(t.withdrawalsWaiting) - Val(t.depositsWaiting)))
                << at;
            if (waitingIn != 0)
                EXPECT_EQ(t.depositsWaiting, text(waitingIn)) << at;
            if (waitingOut != 0)
                EXPECT_EQ(t.withdrawalsWaiting, text(waitingOut)) << at;
            if (v.cleared && v.uncleared && !*v.search) {
                qint64 listedIn = 0, listedOut = 0;
                for (const StatementRow &r : s.rows)
                    if (WaitingAt(r, q.to)) {
                        listedIn += std::llround(Val(r.deposit) * 100);
                        listedOut += std::llround(Val(r.withdrawal) * 100);
                    }
                EXPECT_EQ(listedIn, waitingIn) << at;
                EXPECT_EQ(listedOut, waitingOut) << at;
            }
        }
    }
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
