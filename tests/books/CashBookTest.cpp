// The cash and bank book (main books, running balance, balance texts, the
// hidden columns, totals, the print with the opening's side) and the cash
// account's day-by-day summary.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "DayBookFixture.h"
#include "books/CashBookData.h"
#include "common/UpgradeDatabase.h"
#include "support/StatementLog.h"

namespace CashBookTest {
using namespace DayBookFixture;

class CashBookLoad : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID > 1000"));
        gCompanyDb.exec(QStringLiteral("INSERT OR REPLACE INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                                       "VALUES (500, 'Petty Cash', 11), (501, 'Deep', 500)"));
        AddAccount(gCompanyDb, 3001, "Canara Bank", 12, -300);
        AddAccount(gCompanyDb, 3002, "Till", 500);
        AddAccount(gCompanyDb, 3003, "Deep Till", 501);
        AddAccount(gCompanyDb, 3004, "Party A", 16);
        const QDate before(2025, 6, 1);
        AddLine(gCompanyDb, {1, before, 3001, "Canara Bank", "D", 50, "Receipt"});
        AddLine(gCompanyDb, {2, before, 3001, "Canara Bank", "D", 999, "Simple Receipt", 1});
        AddLine(gCompanyDb, {11, from, 3001, "Canara Bank", "D", 250, "Receipt", 0, "cheque 12", "Party A"});
        AddLine(gCompanyDb, {12, from, 3001, "Canara Bank", "X", 40, "Payment", 0, nullptr, "Charges"});
        AddLine(gCompanyDb, {14, from.addDays(1), 3001, "Canara Bank", "D", 500, "Simple Receipt", 1});
        AddLine(gCompanyDb, {13, to, 3001, "Canara Bank", "D", 100.5, "Receipt"});
        AddLine(gCompanyDb, {15, to.addDays(1), 3001, "Canara Bank", "C", 7, "Payment"});
    }
    const QDate from{2025, 6, 10}, to{2025, 6, 12};
};

TEST_F(CashBookLoad, AccountsOfCashAndBankGroupsAndTheGroupsDirectlyUnderThem)
{
    EXPECT_EQ(CashBook::Accounts(gCompanyDb), QStringList({"Canara Bank", "Cash", "Till"}));
}

TEST_F(CashBookLoad, RunningBalanceMainBooksOnlyAndTheHiddenColumns)
{
    const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("canara bank"), from, to);
    ASSERT_TRUE(book.found);
    EXPECT_DOUBLE_EQ(book.opening, -250);
    QStringList shown;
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
    EXPECT_DOUBLE_EQ(book.closing, 60.5);
    const CashBook::Totals t = CashBook::Total(book.lines);
    EXPECT_EQ(t.receipt, "350.50");
    EXPECT_EQ(t.payment, "40.00");
    EXPECT_EQ(t.netFlow, "310.50");
}

TEST_F(CashBookLoad, AnEmptyPeriodShowsTheOpeningAsBalanceAndUnknownNamesFindNothing)
{
    const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), QDate(2025, 7, 1), QDate(2025, 7, 2));
    EXPECT_TRUE(book.lines.empty());
    EXPECT_EQ(CashBook::BalanceText(book.opening), "53.50 Dr.");
    EXPECT_DOUBLE_EQ(book.closing, book.opening);
    const CashBook::Totals t = CashBook::Total(book.lines);
    EXPECT_EQ(t.receipt, "0");
    EXPECT_EQ(t.payment, "0");
    EXPECT_EQ(t.netFlow, "0.00");
    // A from-date after the to-date lists nothing; the opening is still at the from-date.
    const CashBook::Book reversed = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), to, from);
    EXPECT_TRUE(reversed.lines.empty());
    EXPECT_DOUBLE_EQ(reversed.opening, -40);
    EXPECT_FALSE(CashBook::Load(gCompanyDb, QStringLiteral("Canara*"), from, to).found);
}

TEST_F(CashBookLoad, PrintKeepsTheOpeningsSide)
{
    const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), from, to);
    CashBook::StagePrint(gCatalogDb, gCompanyDb, book, QStringLiteral("Canara Bank"), from, to);
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, FromDate, t4, T11, N2, N3, N4, N5, N6, T8, T16 FROM Printing "
                                                   "WHERE N1 = 1")),
              "N1=double:1, FromDate=QString:2025-06-10, t4=QString:0.00 Cr., T11=QString:250.00 Cr., N2=double:250, "
              "N3=double:0, N4=double:0, N5=double:250, N6=double:0, T8=QString:Op. Bal : 250.00 Cr., "
              "T16=QString:Account of Canara Bank From 10-06-2025 To 12-06-2025");
    size_t pages = 0;
    const QStringList texts = RenderedTexts(QStringLiteral("Cash Book.rpt"), &pages);
    EXPECT_EQ(pages, 1u);
    EXPECT_TRUE(texts.contains("Op. Bal : 250.00 Cr.")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("60.50 Dr."));
}

class CashSummary : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = 100 WHERE AccountID = 1"));
        const QDate d(2025, 6, 10);
        AddLine(gCompanyDb, {1, d.addDays(-3), 1, "Cash", "D", 20, "Receipt"});
        AddLine(gCompanyDb, {2, d, 1, "Cash", "D", 50, "Receipt"});
        AddLine(gCompanyDb, {3, d, 1, "Cash", "C", 30.25, "Payment", 1});  // second books count here
        AddLine(gCompanyDb, {3, d, 2001, "Party", "D", 30.25, "Payment"});
        AddLine(gCompanyDb, {4, d.addDays(2), 1, "Cash", "C", 400, "Stock Issue"});
        AddLine(gCompanyDb, {5, d.addDays(5), 1, "Cash", "D", 1000, "Receipt"});
    }
};

TEST_F(CashSummary, EachDayOpensWithTheClosingBeforeAndTheTotalsAddUp)
{
    const CashBook::Summary s = CashBook::LoadSummary(gCompanyDb, QDate(2025, 6, 10), QDate(2025, 6, 30));
    ASSERT_EQ(s.days.size(), 3u);
    EXPECT_DOUBLE_EQ(s.opening, 120);
    EXPECT_DOUBLE_EQ(s.days[0].opening, s.opening);
    EXPECT_DOUBLE_EQ(s.days[0].receipt, 50);
    EXPECT_DOUBLE_EQ(s.days[0].payment, 30.25);
    EXPECT_DOUBLE_EQ(s.days[0].closing, 139.75);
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

    const CashBook::Summary empty = CashBook::LoadSummary(gCompanyDb, QDate(2025, 7, 1), QDate(2025, 7, 5));
    const CashBook::SummaryTotals e = CashBook::TotalSummary(empty);
    EXPECT_TRUE(empty.days.empty());
    EXPECT_EQ(e.opening, "739.75");
    EXPECT_EQ(e.closing, e.opening);
    EXPECT_EQ(e.receipt, "0");
    EXPECT_EQ(e.payment, "0");
    EXPECT_EQ(e.netFlow, "0.00");

    CashBook::StageSummaryPrint(gCatalogDb, gCompanyDb, s, QDate(2025, 6, 10), QDate(2025, 6, 30));
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1, N2, N5, N6, T16, T17 FROM Printing ORDER BY N1 LIMIT 2")),
              "t1=QString:10-06-2025, N2=double:120, N5=double:139.75, N6=double:120, T16=QString:CASH BOOK SUMMARY, "
              "T17=QString:From : 10-06-2025 To : 30-06-2025\n"
              "t1=QString:12-06-2025, N2=double:139.75, N5=double:-260.25, N6=double:120, T16=QString:CASH BOOK SUMMARY, "
              "T17=QString:From : 10-06-2025 To : 30-06-2025");
}

// The cash account's book is read from its own covering index, in a new file
// and in an upgraded older one, and lists what a bank account's book lists
// for the same lines (which are read through the table).
TEST_F(CashBookLoad, TheCashAccountsBookReadsItsCoveringIndexAndListsWhatABankBookLists)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, "
                                   "TranType, ON5, OM6, OT5) SELECT VoucherID, EntryDate, 1, 'Cash', DC, Amount, Amount1, "
                                   "TranType, ON5, OM6, OT5 FROM Ledger WHERE AccountID = 3001"));
    AddLine(gCompanyDb, {16, from, 1, "Cash", "D", 12.25, "Receipt", 0, "till", "Party A"});
    AddLine(gCompanyDb, {16, from, 3001, "Canara Bank", "D", 12.25, "Receipt", 0, "till", "Party A"});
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
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded ? "an upgraded older file" : "a new company file");
        if (upgraded) {
            gCompanyDb.exec(QStringLiteral("DROP INDEX ixLedgerCashBook"));
            UpgradeDatabase(gCompanyDb);
        }
        QStringList statements;
        CashBook::Book cash;
        {
            StatementLog log(gCompanyDb);
            cash = CashBook::Load(gCompanyDb, QStringLiteral("Cash"), from, to);
            statements = log.take();
        }
        const CashBook::Book bank = CashBook::Load(gCompanyDb, QStringLiteral("Canara Bank"), from, to);
        EXPECT_EQ(rows(cash).size(), 4);
        EXPECT_EQ(rows(cash), rows(bank));
        const auto lines = statements.filter(QStringLiteral("OM6"));
        ASSERT_EQ(lines.size(), 1) << statements.join(QLatin1Char('\n')).toStdString();
        QStringList plan;
        QSqlQuery q = gCompanyDb.query(QStringLiteral("EXPLAIN QUERY PLAN ") + lines.first());
        while (q.next())
            plan << q.value(3).toString();
        EXPECT_EQ(plan, QStringList{QStringLiteral("SEARCH Ledger USING COVERING INDEX ixLedgerCashBook "
                                                   "(AccountID=? AND EntryDate>? AND EntryDate<?)")});
    }
}

}  // namespace CashBookTest
