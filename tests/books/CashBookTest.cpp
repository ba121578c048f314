// The cash and bank book (main books, running balance, balance texts, the
// hidden columns, totals, the print with the opening's side) and the cash
// account's day-by-day summary.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "DayBookFixture.h"
#include "books/CashBookData.h"
#include "books/DayBookSql.h"
#include "common/UpgradeDatabase.h"
#include "common/modFormat.h"
#include "support/BooksGenerator.h"
#include "support/StatementLog.h"

namespace CashBookTest {
using namespace DayBookFixture;

// Canara Bank carries the figures for these tests. It opens at -300, credit being negative, and
// its signed balance runs to -250 after voucher 1, 0 after 11, -40 after 12, 60.50 after 13 and
// 53.50 after 15. Vouchers 2 and 14 belong to the second books and leave it alone. Each test cuts
// its period out of these same lines, so a changed amount here moves expected texts in several
// tests.
class CashBookLoad : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        // The account list is later compared as a whole, so accounts numbered above 1000 go first.
        // Account 1, Cash, is outside this range and is expected in the list.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID > 1000"));
        // Group 500 sits directly under 11 and group 501 one level deeper, so Till and Deep Till
        // tell one level of nesting from two.
        gCompanyDb.exec(QStringLiteral("INSERT OR REPLACE INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                                       "VALUES (500, 'Petty Cash', 11), (501, 'Deep', 500)"));
        AddAccount(gCompanyDb, 3001, "Canara Bank", 12, -300);
        AddAccount(gCompanyDb, 3002, "Till", 500);
        AddAccount(gCompanyDb, 3003, "Deep Till", 501);
        AddAccount(gCompanyDb, 3004, "Party A", 16);
        const QDate before(2025, 6, 1);
        // Dated before the period, this line reaches the book through the opening: -300 + 50 =
        // -250.
        AddLine(gCompanyDb, {1, before, 3001, "Canara Bank", "D", 50, "Receipt"});
        // A line of the second books before the period. If it counted, the opening would be 749
        // instead of -250.
        AddLine(gCompanyDb, {2, before, 3001, "Canara Bank", "D", 999, "Simple Receipt", 1});
        AddLine(gCompanyDb, {11, from, 3001, "Canara Bank", "D", 250, "Receipt", 0, "cheque 12", "Party A"});
        // The side is neither D nor C. The book must still place the amount, and the test expects
        // it among the payments, lowering the balance from 0 to -40.
        AddLine(gCompanyDb, {12, from, 3001, "Canara Bank", "X", 40, "Payment", 0, nullptr, "Charges"});
        // Inside the period but in the second books. Counted, it would add a fourth row and close
        // the book at 560.50.
        AddLine(gCompanyDb, {14, from.addDays(1), 3001, "Canara Bank", "D", 500, "Simple Receipt", 1});
        AddLine(gCompanyDb, {13, to, 3001, "Canara Bank", "D", 100.5, "Receipt"});
        // One day past the period, so it stays out of the book from 10 to 12 June but does count
        // in the opening of a July period.
        AddLine(gCompanyDb, {15, to.addDays(1), 3001, "Canara Bank", "C", 7, "Payment"});
    }
    // Both ends belong to the period: vouchers 11 and 12 lie on the first day and 13 on the last.
    // The member initializers run before SetUp, which dates its lines from them.
    const QDate from{2025, 6, 10}, to{2025, 6, 12};
};

TEST_F(CashBookLoad, AccountsOfCashAndBankGroupsAndTheGroupsDirectlyUnderThem)
{
    // Deep Till is left out because its group is two levels below 11, and Party A because group 16
    // is not under cash or bank. The comparison also fixes the order, which is by name: Canara
    // Bank (3001) comes before Cash (1).
    EXPECT_EQ(CashBook::Accounts(gCompanyDb), QStringList({"Canara Bank", "Cash", "Till"}));
}

TEST_F(CashBookLoad, RunningBalanceMainBooksOnlyAndTheHiddenColumns)
{
    // The name is given in lower case on purpose: the account must be found whatever the case of
    // its letters.
    const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("canara bank"), from, to);
    ASSERT_TRUE(book.found);
    EXPECT_DOUBLE_EQ(book.opening, -250);
    QStringList shown;
    // Each line is flattened into one text of all its columns. After voucher, date, kind, other
    // side, receipt, payment, balance and narration come the hidden ones: the balance before the
    // line as debit or credit, the same with its side, and the balance after it as debit or
    // credit. For voucher 13 these read 40.00 on the credit side, "40.00 Cr." and 60.50 on the
    // debit side.
    for (const auto &l : book.lines) {
        QStringList cols;
        for (int c = 0; c < CashBook::kColumns; ++c)
            cols << CashBook::ColumnText(l, c);
        shown << cols.join(QLatin1Char('|'));
    }
    // A zero balance and a credit one take " Cr."; an odd side pays out.
    EXPECT_EQ(shown, QStringList({
                         "11|10-06-2025|Rect|Party A|250.00||0.00 Cr.|cheque 12||250.00|250.00 Cr.||0.00",
                         "12|10-06-2025|Pmnt|Charges||40.00|40.00 Cr.|||0.00|0.00 Cr.||40.00",
                         "13|12-06-2025|Rect||100.50||60.50 Dr.|||40.00|40.00 Cr.|60.50|",
                     }));
    // The closing ties the lines to the totals below: -250 + 350.50 - 40 = 60.50.
    EXPECT_DOUBLE_EQ(book.closing, 60.5);
    const CashBook::Totals t = CashBook::Total(book.lines);
    EXPECT_EQ(t.receipt, "350.50");
    EXPECT_EQ(t.payment, "40.00");
    EXPECT_EQ(t.netFlow, "310.50");
}

TEST_F(CashBookLoad, AnEmptyPeriodShowsTheOpeningAsBalanceAndUnknownNamesFindNothing)
{
    // July has no lines, so its opening gathers the main-books lines before it: -300 + 50 + 250 -
    // 40 + 100.50 - 7 = 53.50.
    const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), QDate(2025, 7, 1), QDate(2025, 7, 2));
    EXPECT_TRUE(book.lines.empty());
    EXPECT_EQ(CashBook::BalanceText(book.opening), "53.50 Dr.");
    EXPECT_DOUBLE_EQ(book.closing, book.opening);
    const CashBook::Totals t = CashBook::Total(book.lines);
    // With no lines the two sums read "0" without decimals while the net flow reads "0.00". The
    // comparisons with worked-out totals further down skip empty periods for this reason.
    EXPECT_EQ(t.receipt, "0");
    EXPECT_EQ(t.payment, "0");
    EXPECT_EQ(t.netFlow, "0.00");
    // A from-date after the to-date lists nothing; the opening is still at the from-date.
    const CashBook::Book reversed = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), to, from);
    EXPECT_TRUE(reversed.lines.empty());
    // At 12 June the opening holds vouchers 1, 11 and 12: -300 + 50 + 250 - 40 = -40. Voucher 13
    // is dated on that very day and is not part of it.
    EXPECT_DOUBLE_EQ(reversed.opening, -40);
    // The asterisk is taken as a plain character and not as a wildcard, so no account matches and
    // found stays false.
    EXPECT_FALSE(CashBook::Load(gCompanyDb, QStringLiteral("Canara*"), from, to).found);
}

TEST_F(CashBookLoad, PrintKeepsTheOpeningsSide)
{
    const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), from, to);
    CashBook::StagePrint(gCatalogDb, gCompanyDb, book, QStringLiteral("Canara Bank"), from, to);
    // The first staged row is voucher 11. The opening of -250 is staged unsigned in N5, so its
    // side survives in the texts T11 and T8. FromDate is stored as an ISO date, while the heading
    // in T16 writes the days first.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, FromDate, t4, T11, N2, N3, N4, N5, N6, T8, T16 FROM Printing "
                                                   "WHERE N1 = 1")),
              "N1=double:1, FromDate=QString:2025-06-10, t4=QString:0.00 Cr., T11=QString:250.00 Cr., N2=double:250, "
              "N3=double:0, N4=double:0, N5=double:250, N6=double:0, T8=QString:Op. Bal : 250.00 Cr., "
              "T16=QString:Account of Canara Bank From 10-06-2025 To 12-06-2025");
    size_t pages = 0;
    // The report is asked for by name alone and shows the rows staged above, so StagePrint has to
    // run before it.
    const QStringList texts = RenderedTexts(QStringLiteral("Cash Book.rpt"), &pages);
    EXPECT_EQ(pages, 1u);
    EXPECT_TRUE(texts.contains("Op. Bal : 250.00 Cr.")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("60.50 Dr."));
}

// The summary is checked on the cash account, which opens at 100 and has lines on three separate
// days from 10 June on. Unlike the book, the summary counts both the main and the second books.
class CashSummary : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = 100 WHERE AccountID = 1"));
        const QDate d(2025, 6, 10);
        // Three days before the period, so it goes into the opening: 100 + 20 = 120.
        AddLine(gCompanyDb, {1, d.addDays(-3), 1, "Cash", "D", 20, "Receipt"});
        AddLine(gCompanyDb, {2, d, 1, "Cash", "D", 50, "Receipt"});
        AddLine(gCompanyDb, {3, d, 1, "Cash", "C", 30.25, "Payment", 1});  // second books count here
        // The party's half of voucher 3. It must not be added to the cash payments, which stay at
        // 30.25 for the day.
        AddLine(gCompanyDb, {3, d, 2001, "Party", "D", 30.25, "Payment"});
        // Larger than the cash in hand, so the day closes below zero: 139.75 - 400 = -260.25.
        AddLine(gCompanyDb, {4, d.addDays(2), 1, "Cash", "C", 400, "Stock Issue"});
        AddLine(gCompanyDb, {5, d.addDays(5), 1, "Cash", "D", 1000, "Receipt"});
    }
};

TEST_F(CashSummary, EachDayOpensWithTheClosingBeforeAndTheTotalsAddUp)
{
    const CashBook::Summary s = CashBook::LoadSummary(gCompanyDb, QDate(2025, 6, 10), QDate(2025, 6, 30));
    // A row stands for a day with cash lines, here 10, 12 and 15 June; the days between get none.
    // The size is asserted because the checks below index into the list.
    ASSERT_EQ(s.days.size(), 3u);
    EXPECT_DOUBLE_EQ(s.opening, 120);
    EXPECT_DOUBLE_EQ(s.days[0].opening, s.opening);
    EXPECT_DOUBLE_EQ(s.days[0].receipt, 50);
    EXPECT_DOUBLE_EQ(s.days[0].payment, 30.25);
    EXPECT_DOUBLE_EQ(s.days[0].closing, 139.75);
    // The closing is handed on across days without lines too: 12 June opens with the 139.75 that
    // 10 June left.
    for (size_t i = 1; i < s.days.size(); ++i)
        EXPECT_DOUBLE_EQ(s.days[i].opening, s.days[i - 1].closing);
    EXPECT_DOUBLE_EQ(s.days[1].closing, -260.25);  // shown in light red
    EXPECT_DOUBLE_EQ(s.days[2].closing, s.closing);
    const CashBook::SummaryTotals t = CashBook::TotalSummary(s);
    EXPECT_EQ(t.opening, "120.00");
    EXPECT_EQ(t.receipt, "1050.00");
    EXPECT_EQ(t.payment, "430.25");
    EXPECT_EQ(t.netFlow, "619.75");
    EXPECT_EQ(t.closing, "739.75");  // 120 + 1050 - 430.25

    // A period without cash lines has no rows, yet its opening still holds everything before it,
    // and the closing equals that opening.
    const CashBook::Summary empty = CashBook::LoadSummary(gCompanyDb, QDate(2025, 7, 1), QDate(2025, 7, 5));
    const CashBook::SummaryTotals e = CashBook::TotalSummary(empty);
    EXPECT_TRUE(empty.days.empty());
    EXPECT_EQ(e.opening, "739.75");
    EXPECT_EQ(e.closing, e.opening);
    EXPECT_EQ(e.receipt, "0");
    EXPECT_EQ(e.payment, "0");
    EXPECT_EQ(e.netFlow, "0.00");

    CashBook::StageSummaryPrint(gCatalogDb, gCompanyDb, s, QDate(2025, 6, 10), QDate(2025, 6, 30));
    // N2 and N5 are the opening and closing of the row's own day, whereas N6 repeats the period's
    // opening of 120 on both rows.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1, N2, N5, N6, T16, T17 FROM Printing ORDER BY N1 LIMIT 2")),
              "t1=QString:10-06-2025, N2=double:120, N5=double:139.75, N6=double:120, T16=QString:CASH BOOK SUMMARY, "
              "T17=QString:From : 10-06-2025 To : 30-06-2025\n"
              "t1=QString:12-06-2025, N2=double:139.75, N5=double:-260.25, N6=double:120, T16=QString:CASH BOOK SUMMARY, "
              "T17=QString:From : 10-06-2025 To : 30-06-2025");
}

// A period's book closes where the next one opens: a line stored with a time
// on the period's last day, and one whose books mark is empty text, are lines
// of the main books in the period, as the balance service counts them for the
// next period's opening; the summary's days are whole days the same way.
class CashBookEdges : public CompanyTest {};

TEST_F(CashBookEdges, APeriodClosesWhereTheNextOpens)
{
    EmptyBooks(gCompanyDb);
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID > 1000"));
    // Cash and Canara Bank both open at 1000 and get the same five lines, so one set of expected
    // figures serves both accounts.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = 1000 WHERE AccountID = 1"));
    AddAccount(gCompanyDb, 3001, "Canara Bank", 12, 1000);
    for (const qint64 account : {qint64(1), qint64(3001)}) {
        const QString name = account == 1 ? QStringLiteral("Cash") : QStringLiteral("Canara Bank");
        // SQLite compares these dates as text, where '2025-06-30 18:20:00' sorts after
        // '2025-06-30'; an upper bound of the bare date would lose voucher 3. Empty text in ON5 is
        // neither NULL nor equal to 0, so voucher 2 would drop out of a plain test for zero. The
        // ten bound values are one account and name pair for each of the five rows.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, TranType, ON5) VALUES "
            "(1, '2025-05-10', ?, ?, 'D', 100, 100, 'Receipt', 0), "
            "(2, '2025-06-15', ?, ?, 'D', 70, 70, 'Receipt', ''), "
            "(3, '2025-06-30 18:20:00', ?, ?, 'D', 500, 500, 'Receipt', NULL), "
            "(4, '2025-06-30', ?, ?, 'C', 0.5, -0.5, 'Payment', 1), "
            "(5, '2025-07-01', ?, ?, 'C', 30, -30, 'Payment', 0)"),
            {account, name, account, name, account, name, account, name, account, name});
    }
    for (const char *account : {"Cash", "Canara Bank"}) {
        SCOPED_TRACE(account);
        const CashBook::Book quarter = CashBook::Load(gCompanyDb, QString::fromLatin1(account), QDate(2025, 4, 1),
                                                      QDate(2025, 6, 30));
        const CashBook::Book july = CashBook::Load(gCompanyDb, QString::fromLatin1(account), QDate(2025, 7, 1),
                                                   QDate(2025, 7, 31));
        // Vouchers 1, 2 and 3 are listed; voucher 4 is in the second books. The third line's date
        // must come back as the bare day, without the time it was stored with.
        ASSERT_EQ(quarter.lines.size(), 3u);
        EXPECT_EQ(quarter.lines[2].date, QDate(2025, 6, 30));
        // 1000 + 100 + 70 + 500 = 1670, and July must open with the same amount. July then closes
        // at 1640 after its payment of 30.
        EXPECT_EQ(CashBook::BalanceText(quarter.closing), QStringLiteral("1670.00 Dr."));
        EXPECT_EQ(CashBook::BalanceText(july.opening), QStringLiteral("1670.00 Dr."));
        EXPECT_EQ(CashBook::BalanceText(july.closing), QStringLiteral("1640.00 Dr."));
    }
    // The summary (both books): the timed line is on its day's row.
    const CashBook::Summary quarter = CashBook::LoadSummary(gCompanyDb, QDate(2025, 4, 1), QDate(2025, 6, 30));
    ASSERT_EQ(quarter.days.size(), 3u);
    EXPECT_EQ(quarter.days[2].date, QDate(2025, 6, 30));
    // Voucher 3 carries a time and voucher 4 does not, yet both fall on the one row for 30 June:
    // 500 received and 0.50 paid.
    EXPECT_DOUBLE_EQ(quarter.days[2].receipt, 500);
    EXPECT_DOUBLE_EQ(quarter.days[2].payment, 0.5);
    const CashBook::Summary july = CashBook::LoadSummary(gCompanyDb, QDate(2025, 7, 1), QDate(2025, 7, 31));
    EXPECT_DOUBLE_EQ(july.opening, quarter.closing);
    // The summary is 0.50 below the book's 1670 because it also takes in voucher 4 of the second
    // books.
    EXPECT_DOUBLE_EQ(quarter.closing, 1669.5);
}

// The cash account's book is read from its own covering index, in a new file
// and in an upgraded older one, and lists what a bank account's book lists
// for the same lines (which are read through the table).
TEST_F(CashBookLoad, TheCashAccountsBookReadsItsCoveringIndexAndListsWhatABankBookLists)
{
    // Copies each line of Canara Bank to the cash account, with its books mark, narration and
    // other side, including the lines outside the period. Both accounts then hold the same lines,
    // and their books can be compared row by row.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, "
                                   "TranType, ON5, OM6, OT5) SELECT VoucherID, EntryDate, 1, 'Cash', DC, Amount, Amount1, "
                                   "TranType, ON5, OM6, OT5 FROM Ledger WHERE AccountID = 3001"));
    AddLine(gCompanyDb, {16, from, 1, "Cash", "D", 12.25, "Receipt", 0, "till", "Party A"});
    AddLine(gCompanyDb, {16, from, 3001, "Canara Bank", "D", 12.25, "Receipt", 0, "till", "Party A"});
    // Balances are left out of these texts on purpose: the test copies lines but does not bring
    // the two accounts' openings into line.
    auto rows = [](const CashBook::Book &book) {
        QStringList out;
        for (const auto &l : book.lines)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(l.voucherId)
                       .arg(l.date.toString(Qt::ISODate), l.tranType, l.otherSide, l.narration)
                       .arg(l.receipt)
                       .arg(l.amount);
        return out;
    };
    // The new file has to come first, because the second round drops the index and relies on the
    // upgrade to build it again.
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded ? "an upgraded older file" : "a new company file");
        if (upgraded) {
            gCompanyDb.exec(QStringLiteral("DROP INDEX ixLedgerCashBook"));
            UpgradeDatabase(gCompanyDb);
        }
        QStringList statements;
        CashBook::Book cash;
        {
            // The log lives in its own block around the cash account's load, so the bank's load
            // below adds no statements to it.
            StatementLog log(gCompanyDb);
            cash = CashBook::Load(gCompanyDb, QStringLiteral("Cash"), from, to);
            statements = log.take();
        }
        const CashBook::Book bank = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), from, to);
        // Vouchers 11, 12 and 16 on the first day and 13 on the last; 14 is in the second books.
        // The count also keeps two empty lists from passing as equal.
        EXPECT_EQ(rows(cash).size(), 4);
        EXPECT_EQ(rows(cash), rows(bank));
        // OM6 is the narration column, so this filter picks out the statement that reads the
        // book's lines. There must be exactly one for its plan to be checked.
        const auto lines = statements.filter(QStringLiteral("OM6"));
        ASSERT_EQ(lines.size(), 1) << statements.join(QLatin1Char('\n')).toStdString();
        // The plan must be this single step. A sort would show as a further step, so the index has
        // to deliver the order as well as the columns. A column added to the query but not to the
        // index would lose the word COVERING.
        EXPECT_EQ(QueryPlan(gCompanyDb, lines.first()), QStringList{QStringLiteral("SEARCH Ledger USING COVERING INDEX ixLedgerCashBook "
                                                   "(AccountID=? AND EntryDate>? AND EntryDate<?)")});
    }
}

// On generated books (both books, openings on both sides, a voucher with two
// lines of one account on a day, narrations and lines on the period's edges)
// the book of the cash account and of a party shows, for every period, the
// lines, opening, running balances, totals and print rows worked out here
// straight from the ledger; and the cash summary's days are the ledger's
// sums of each day over both books.
class CashBookOnGeneratedBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        BooksPlan plan;
        plan.parties = 12;
        plan.items = 5;
        plan.vouchers = 1500;
        plan.myBooksShare = 0.2;
        const BooksSummary s = GenerateBooks(gCompanyDb, plan);
        // The tests pair this id with the name "Party 1", so the first generated party has to bear
        // that name.
        party = s.firstPartyId;
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = 1234.56 WHERE AccountID = 1"));
        // Cash opens on the debit side and the party on the credit side, so balances of both signs
        // are covered.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = -987.65 WHERE AccountID = ?"), {party});
        const QDate edge(2025, 5, 1);
        // Two lines of each account in one voucher on one day, written in
        // an order their sides would not sort them in; a line on each edge
        // of the month and one just outside it, with a narration and the
        // other side's name.
        AddLine(gCompanyDb, {900001, edge, 1, "Cash", "D", 75.5, "Receipt", 0, "second line", "Party 1"});
        AddLine(gCompanyDb, {900001, edge, 1, "Cash", "C", 20.25, "Payment", 0, "first line", "Party 1"});
        AddLine(gCompanyDb, {900001, edge, party, "Party 1", "C", 55.25, "Receipt"});
        AddLine(gCompanyDb, {900001, edge, party, "Party 1", "D", 0.5, "Payment", 0, "odd"});
        // The last day of April, the last day of May and the first of June. For the book of May
        // the first goes into the opening, the second is listed and the third is left out.
        for (const QDate &d : {edge.addDays(-1), QDate(2025, 5, 31), QDate(2025, 6, 1)}) {
            AddLine(gCompanyDb, {900002, d, 1, "Cash", "C", 10.1, "Payment", 0, "edge", "Party 1"});
            AddLine(gCompanyDb, {900002, d, party, "Party 1", "D", 10.1, "Payment", 0, "edge"});
        }
    }

    struct Expected {
        double opening = 0;
        QStringList rows;  // the thirteen columns of each line
        qint64 receipt = 0, payment = 0;  // paise
        double closing = 0;
    };
    // The book straight from the ledger: main-books lines in date, voucher
    // and row order, the opening as the signed opening plus every earlier
    // line of the main books, balances in whole paise.
    static Expected expected(qint64 account, const QDate &from, const QDate &to)
    {
        Expected e;
        // Opening and earlier lines are added in one statement and rounded once, to whole paise.
        // The inner coalesce is needed because a sum over no rows is NULL and would make the whole
        // opening NULL.
        QSqlQuery o = gCompanyDb.query(
            QStringLiteral("SELECT round((coalesce(a.OpBal1, 0) + coalesce((SELECT sum(Amount1) FROM Ledger WHERE AccountID "
                           "= a.AccountID AND EntryDate < ? AND coalesce(ON5, 0) = 0), 0)) * 100) FROM Account a WHERE "
                           "a.AccountID = ?"),
            {DbValue::isoDate(from), account});
        // ASSERT_TRUE needs a function that returns void, so this helper has to use EXPECT_TRUE.
        EXPECT_TRUE(o.next());
        qint64 balance = qRound64(o.value(0).toDouble());
        e.opening = double(balance) / 100.0;
        // Ordering by rowid last keeps lines of one voucher on one day in the order they were
        // written.
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, DC, Amount FROM Ledger WHERE AccountID = ? AND "
                           "EntryDate BETWEEN ? AND ? AND coalesce(ON5, 0) = 0 ORDER BY EntryDate, VoucherID, rowid"),
            {account, DbValue::isoDate(from), DbValue::isoDate(to)});
        while (q.next()) {
            CashBook::Line l;
            l.voucherId = q.value(0).toLongLong();
            l.date = DbValue::fromStoredDate(q.value(1).toString());
            l.tranType = q.value(2).toString();
            l.otherSide = q.value(3).toString();
            l.narration = q.value(4).toString();
            l.receipt = q.value(5).toString() == QLatin1String("D");
            l.amount = q.value(6).toDouble();
            const qint64 paise = qRound64(l.amount * 100);
            (l.receipt ? e.receipt : e.payment) += paise;
            // The balance is taken before and after the line is applied, since the columns show
            // both; the order of these three steps matters.
            l.before = double(balance) / 100.0;
            balance += l.receipt ? paise : -paise;
            l.after = double(balance) / 100.0;
            QStringList cols;
            // The expected rows go through the same ColumnText as the book's own, so this
            // comparison covers figures and order. The wording of the columns is held by the
            // literal rows in the CashBookLoad test.
            for (int c = 0; c < CashBook::kColumns; ++c)
                cols << CashBook::ColumnText(l, c);
            e.rows << cols.join(QLatin1Char('|'));
        }
        e.closing = double(balance) / 100.0;
        return e;
    }

    qint64 party = 0;
};

TEST_F(CashBookOnGeneratedBooks, TheBookShowsWhatTheLedgerHolds)
{
    const QDate yearStart(2025, 4, 1), yearEnd(2026, 3, 31);
    // The periods cover the whole year, a month, a single day, two days across a month's end, a
    // start in mid-year whose opening gathers earlier lines, a start well before the year, and a
    // reversed period that lists nothing.
    const struct {
        QDate from, to;
    } periods[] = {{yearStart, yearEnd},
                   {QDate(2025, 5, 1), QDate(2025, 5, 31)},
                   {QDate(2025, 5, 1), QDate(2025, 5, 1)},
                   {QDate(2025, 5, 31), QDate(2025, 6, 1)},
                   {QDate(2025, 11, 15), yearEnd},
                   {QDate(2024, 1, 1), QDate(2025, 4, 30)},
                   {QDate(2025, 6, 1), QDate(2025, 5, 1)}};
    const struct {
        qint64 id;
        QString name;
    } accounts[] = {{1, QStringLiteral("Cash")}, {party, QStringLiteral("Party 1")}};
    for (const auto &a : accounts) {
        for (const auto &p : periods) {
            SCOPED_TRACE(QStringLiteral("%1 %2 to %3").arg(a.name, p.from.toString(Qt::ISODate), p.to.toString(Qt::ISODate))
                             .toStdString());
            const Expected e = expected(a.id, p.from, p.to);
            const CashBook::Book book = CashBook::Load(gCompanyDb, a.name, p.from, p.to);
            ASSERT_TRUE(book.found);
            // Comparing the balance texts asks for the same amount to two decimals and the same
            // side, without failing on the last bits of a double.
            EXPECT_EQ(CashBook::BalanceText(book.opening), CashBook::BalanceText(e.opening));
            EXPECT_EQ(CashBook::BalanceText(book.closing), CashBook::BalanceText(e.closing));
            QStringList rows;
            for (const CashBook::Line &l : book.lines) {
                QStringList cols;
                for (int c = 0; c < CashBook::kColumns; ++c)
                    cols << CashBook::ColumnText(l, c);
                rows << cols.join(QLatin1Char('|'));
            }
            EXPECT_EQ(rows, e.rows);
            const CashBook::Totals t = CashBook::Total(book.lines);
            if (!e.rows.isEmpty()) {
                EXPECT_EQ(t.receipt, Format2(double(e.receipt) / 100.0));
                EXPECT_EQ(t.payment, Format2(double(e.payment) / 100.0));
                EXPECT_EQ(t.netFlow, Format2(double(e.receipt - e.payment) / 100.0));
            }
            // Voucher 900001 is expected to end the day, which holds while the generated voucher
            // numbers stay below it.
            if (a.id == 1 && p.from == QDate(2025, 5, 1) && p.to == QDate(2025, 5, 1)) {
                // The voucher with two cash lines keeps its written order.
                ASSERT_GE(rows.size(), 2);
                EXPECT_TRUE(rows.at(rows.size() - 2).contains(QLatin1String("second line")));
                EXPECT_TRUE(rows.last().contains(QLatin1String("first line")));
            }
            // The print stages one row per line with the same figures.
            CashBook::StagePrint(gCatalogDb, gCompanyDb, book, a.name, p.from, p.to);
            // The whole table is counted although many books are staged in this loop, so
            // StagePrint has to replace the rows of the previous book. For the reversed period the
            // count must be 0, and coalesce turns the empty sums into 0.
            QSqlQuery staged = gCatalogDb.query(QStringLiteral("SELECT count(*), round(coalesce(sum(N2), 0) * 100), "
                                                               "round(coalesce(sum(N3), 0) * 100) FROM Printing"));
            ASSERT_TRUE(staged.next());
            EXPECT_EQ(staged.value(0).toLongLong(), e.rows.size());
            EXPECT_EQ(qRound64(staged.value(1).toDouble()), e.receipt);
            EXPECT_EQ(qRound64(staged.value(2).toDouble()), e.payment);
            const QString t8 = gCatalogDb.scalar(QStringLiteral("SELECT T8 FROM Printing LIMIT 1")).toString();
            if (!e.rows.isEmpty())
                EXPECT_EQ(t8, QStringLiteral("Op. Bal : ") + CashBook::BalanceText(e.opening));
        }
    }
}

TEST_F(CashBookOnGeneratedBooks, TheSummaryDaysAreTheLedgersDaysOfBothBooks)
{
    // The first element names std::pair so that the list's type can be deduced; the others can
    // then be plain braces.
    for (const auto &[from, to] : {std::pair{QDate(2025, 4, 1), QDate(2026, 3, 31)}, {QDate(2025, 5, 1), QDate(2025, 6, 1)},
                                   {QDate(2025, 5, 31), QDate(2025, 5, 31)}}) {
        SCOPED_TRACE(from.toString(Qt::ISODate).toStdString());
        const CashBook::Summary s = CashBook::LoadSummary(gCompanyDb, from, to);
        // The opening 1234.56 repeats the amount set in SetUp, and the two must change together.
        // There is no condition on ON5, because the summary counts both books.
        QSqlQuery o = gCompanyDb.query(QStringLiteral("SELECT round((1234.56 + coalesce((SELECT sum(Amount1) FROM Ledger WHERE "
                                                      "AccountID = 1 AND EntryDate < ?), 0)) * 100)"),
                                       {DbValue::isoDate(from)});
        ASSERT_TRUE(o.next());
        qint64 balance = qRound64(o.value(0).toDouble());
        EXPECT_EQ(qRound64(s.opening * 100), balance);
        // The sign of Amount1 splits each day: positive amounts are receipts, negative ones are
        // turned round and summed as payments.
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT EntryDate, round(sum(CASE WHEN Amount1 > 0 THEN Amount1 ELSE 0 END) * 100), "
                           "round(sum(CASE WHEN Amount1 < 0 THEN -Amount1 ELSE 0 END) * 100) FROM Ledger WHERE AccountID = 1 "
                           "AND EntryDate BETWEEN ? AND ? GROUP BY EntryDate ORDER BY EntryDate"),
            {DbValue::isoDate(from), DbValue::isoDate(to)});
        size_t i = 0;
        while (q.next()) {
            // Stops before the index can run past the end when the summary has too few days.
            ASSERT_LT(i, s.days.size());
            const CashBook::Day &d = s.days[i++];
            EXPECT_EQ(d.date, DbValue::fromStoredDate(q.value(0).toString()));
            EXPECT_EQ(qRound64(d.opening * 100), balance);
            EXPECT_EQ(qRound64(d.receipt * 100), qRound64(q.value(1).toDouble()));
            EXPECT_EQ(qRound64(d.payment * 100), qRound64(q.value(2).toDouble()));
            balance += qRound64(q.value(1).toDouble()) - qRound64(q.value(2).toDouble());
            EXPECT_EQ(qRound64(d.closing * 100), balance);
        }
        // Catches the opposite case, a summary with more days than the ledger.
        EXPECT_EQ(i, s.days.size());
        EXPECT_EQ(qRound64(s.closing * 100), balance);
    }
}

}  // namespace CashBookTest
