// The balance sheet's lines, totals, net result and opening difference over
// small books; the Final mark; the drill-down table; the print staging and
// the workbook.

#include "balance_sheet_fixture.h"

#include "common/XlsxReader.h"

namespace balance_sheet_test {

using namespace balance_sheet_fixture;
using BalanceSheet::Line;

// All but the Final mark test book accounts with account(id, name, group, opening balance), debits
// positive and credits negative, then compare what BalanceSheet::Load returns. An expected line
// reads caption|sub|amount|kind. Account lines put their figure in sub and indent the caption by
// five spaces; group lines and computed lines put theirs in amount, which is the column the totals
// agree with.
class BalanceSheetLines : public SheetBooks {};

TEST_F(BalanceSheetLines, FinalLayoutCarriesTheProfitIntoTheCapitalAccounts)
{
    // The openings add up to 0 (-6000 - 4000 + 11000 - 1000). Any other sum would bring an opening
    // difference line into one of the lists and break the exact comparisons below.
    account(101, "Anil", 1, -6000);
    account(102, "Bina", 1, -4000);
    account(103, "Chetan", 1, 0);
    account(110, "Cash", 11, 11000);
    account(120, "Commission", 27, -1000);

    // Without the Final mark the capital group keeps its own 6000 + 4000 = 10000, and the
    // commission's credit of 1000 gets a line of its own. Both ways of showing the profit reach
    // 11000.
    const BalanceSheet::Sheet provisional = BalanceSheet::Load(gCompanyDb, request(false));
    EXPECT_EQ(shown(provisional.liabilities),
              (QStringList{"Capital Account||10000.00|Group", "     Anil|6000.00||Account", "     Bina|4000.00||Account",
                           "     Chetan|0.00||Account", "Advance From Customers||0.00|Group",
                           "Net Profit for the Period||1000.00|"}));
    // The fixed-assets group line stays at 0.00.
    EXPECT_EQ(shown(provisional.assets), (QStringList{"Fixed Assets||0.00|Group", "Cash-in-hand||11000.00|Group",
                                                      "     Cash|11000.00||Account", "Sundry Debtors||0.00|Group"}));
    EXPECT_EQ(provisional.liabilitiesTotal, "11000.00");
    EXPECT_EQ(provisional.assetsTotal, "11000.00");
    // The net result keeps the books' sign, debit positive, so a profit is negative here while the
    // line in the list shows it as a plain 1000.00. The text form carries the sign too, and no
    // decimals for a whole figure.
    EXPECT_DOUBLE_EQ(provisional.netResult, -1000);
    EXPECT_EQ(provisional.netResultText, "-1000");
    EXPECT_TRUE(provisional.differenceCaption.isEmpty());

    // Final: 11000.00, 6500.00, 4500.00; the zero-balance account is outside
    // the divisor and keeps its plain 0.00; no net line.
    const BalanceSheet::Sheet final = BalanceSheet::Load(gCompanyDb, request(true));
    // The profit is shared equally, not in proportion to capital: two accounts have a balance, so
    // each receives 1000 / 2 = 500. A proportional split would have given Anil 600 and Bina 400.
    EXPECT_EQ(shown(final.liabilities),
              (QStringList{"Capital Account||11000.00|Group", "     Anil|6500.00||Account", "     Bina|4500.00||Account",
                           "     Chetan|0.00||Account", "Advance From Customers||0.00|Group"}));
    EXPECT_EQ(final.liabilitiesTotal, "11000.00");
    EXPECT_EQ(final.assetsTotal, "11000.00");
    // The line is gone, but the result itself is still reported with the Final layout.
    EXPECT_EQ(final.netResultText, "-1000");

    // Ids and colours: group lines carry their group id and a dark red
    // caption; account lines their account id.
    EXPECT_EQ(final.liabilities[0].id, "1");
    EXPECT_EQ(final.liabilities[0].captionColour, BalanceSheet::Colour::DarkRed);
    EXPECT_EQ(final.liabilities[0].amountColour, BalanceSheet::Colour::List);
    EXPECT_EQ(final.liabilities[1].id, "101");
    EXPECT_EQ(final.liabilities[1].captionColour, BalanceSheet::Colour::List);
}

TEST_F(BalanceSheetLines, SubGroupsOfCapitalCountOnceAndOnlyDivisorAccountsShare)
{
    account(101, "Anil", 1, -1000);
    // Group 29 lies under the capital group, so the reserve is listed inside the capital section
    // and not as a section of its own. The group amount is 1000 + 500 + 300 = 1800; counting the
    // sub-group a second time would give 2300.
    account(105, "General Reserve", 29, -500);
    account(120, "Commission", 27, -300);
    account(110, "Cash", 11, 1800);
    const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request(true));
    // Anil, directly in group 1, takes the whole 300 and shows 1300. The reserve has a balance as
    // well but stays at 500, because sitting in a sub-group of capital does not make an account
    // share in the profit.
    EXPECT_EQ(shown(s.liabilities),
              (QStringList{"Capital Account||1800.00|Group", "     Anil|1300.00||Account",
                           "     General Reserve|500.00||Account", "Advance From Customers||0.00|Group"}));
    EXPECT_EQ(s.liabilitiesTotal, "1800.00");
    EXPECT_EQ(s.assetsTotal, "1800.00");
}

TEST_F(BalanceSheetLines, OpeningDifferenceStandsOnTheSideThatMakesItUp)
{
    struct Case {
        double cash, capital;
        bool onLiabilities;
    };
    // In the first case the debits exceed the credits by 1000, so the liabilities are short and
    // take the line; in the second it is the other way round. Either way the smaller side is
    // raised from 4000 to 5000.
    for (const Case &c : {Case{5000, -4000, true}, Case{4000, -5000, false}}) {
        // Both cases use the ids 110 and 101, and an account left from the first case would also
        // change the sums of the second.
        gCompanyDb.exec("DELETE FROM Account");
        account(110, "Cash", 11, c.cash);
        account(101, "Anil", 1, c.capital);
        const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request());
        const QList<Line> &side = c.onLiabilities ? s.liabilities : s.assets;
        ASSERT_FALSE(side.isEmpty());
        const Line &last = side.last();
        EXPECT_EQ(last.caption, "Differcence In Op. Bal");
        EXPECT_EQ(last.amount, "1000.00");
        // The id "0" marks a line with no account or group behind it, so there is nothing to open
        // from it.
        EXPECT_EQ(last.id, "0");
        EXPECT_EQ(last.captionColour, BalanceSheet::Colour::Red);
        EXPECT_EQ(last.amountColour, BalanceSheet::Colour::Red);
        EXPECT_EQ(s.differenceCaption, "Diff. In Op. Bal : 1000.00");
        // The number keeps its sign, 1000 in the first case and -1000 in the second, while the
        // line and the caption show the size alone.
        EXPECT_DOUBLE_EQ(s.openingDifference, c.cash + c.capital);
        EXPECT_EQ(s.liabilitiesTotal, "5000.00");
        EXPECT_EQ(s.assetsTotal, "5000.00");
    }
}

TEST_F(BalanceSheetLines, PartiesByTheirSignsAndTheAnnexureMark)
{
    // A party is placed by the sign of its own balance, not by its group: Ram and Shyam make 1000
    // under the debtors, Mohan's credit of 200 moves to the liabilities. With Anil's 800 both
    // sides come to 1000, and no opening difference appears.
    account(201, "Ram", 32, 700);     // a customer under the debtors
    account(202, "Shyam", 16, 300);   // directly in the debtors
    account(203, "Mohan", 32, -200);  // a customer's advance
    account(101, "Anil", 1, -800);

    struct Case {
        const char *mark;
        QStringList assetsTail, liabilitiesTail;
    };
    // The mark is matched with its exact case. "Annexure" replaces the account lines on both sides
    // by one reference line while the group amounts stay; "ANNEXURE" and a NULL mark list the
    // accounts as usual.
    const Case cases[] = {
        {"Annexure",
         {"Sundry Debtors||1000.00|Group", "     (As Per Annexure)|||"},
         {"Advance From Customers||200.00|Group", "     (As Per Annexure)|||"}},
        {"ANNEXURE",
         {"Sundry Debtors||1000.00|Group", "     Ram|700.00||Account", "     Shyam|300.00||Account"},
         {"Advance From Customers||200.00|Group", "     Mohan|200.00||Account"}},
        {nullptr,
         {"Sundry Debtors||1000.00|Group", "     Ram|700.00||Account", "     Shyam|300.00||Account"},
         {"Advance From Customers||200.00|Group", "     Mohan|200.00||Account"}},
    };
    for (const Case &c : cases) {
        // A null mark is bound as an empty QVariant, which stores SQL NULL and not an empty text.
        gCompanyDb.exec("UPDATE AccountsGroup SET OT1 = ? WHERE AccountsGroupID = 16",
                        {c.mark ? QVariant(QString::fromLatin1(c.mark)) : QVariant()});
        const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request());
        // mid(1) skips the fixed assets line; mid(2) on the liabilities skips the capital group
        // and Anil. What remains must match to the end of the list, so an extra line fails as well
        // as a missing one.
        EXPECT_EQ(shown(s.assets).mid(1), c.assetsTail) << (c.mark ? c.mark : "no mark");
        EXPECT_EQ(shown(s.liabilities).mid(2), c.liabilitiesTail) << (c.mark ? c.mark : "no mark");
        EXPECT_EQ(s.liabilitiesTotal, "1000.00");
        EXPECT_EQ(s.assetsTotal, "1000.00");
    }

    // Creditors that are owed and suppliers' advances; a marked creditors
    // group without a balance has no group line but its annexure line.
    gCompanyDb.exec("UPDATE AccountsGroup SET OT1 = NULL WHERE AccountsGroupID = 16");
    // The three new openings cancel out (-450 + 120 + 330 = 0), so the sheet still agrees without
    // a difference line. Group 34 is a sub-group of the creditors as 32 is of the debtors, and its
    // account is gathered under the same heading.
    account(301, "Weaver", 34, -450);
    account(302, "Dyer", 17, 120);
    account(110, "Cash", 11, 330);
    BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request());
    EXPECT_TRUE(shown(s.liabilities).contains("Sundry Creditors||450.00|Group"));
    EXPECT_TRUE(shown(s.liabilities).contains("     Weaver|450.00||Account"));
    EXPECT_TRUE(shown(s.assets).contains("Advance to Suplliers||120.00|Group"));
    EXPECT_TRUE(shown(s.assets).contains("     Dyer|120.00||Account"));
    EXPECT_EQ(s.liabilitiesTotal, s.assetsTotal);

    // With both parties gone the creditors have no balance on either side, which is what the next
    // checks need. The cash of 330 stays behind without a counterpart, so this load does have an
    // opening difference; the totals are not compared here.
    gCompanyDb.exec("DELETE FROM Account WHERE AccountID IN (301, 302)");
    gCompanyDb.exec("UPDATE AccountsGroup SET OT1 = 'Annexure' WHERE AccountsGroupID = 17");
    s = BalanceSheet::Load(gCompanyDb, request());
    for (const Line &l : s.liabilities)
        EXPECT_NE(l.caption, "Sundry Creditors");
    for (const Line &l : s.assets)
        EXPECT_NE(l.caption, "Advance to Suplliers");
    // The debtors' mark was cleared above, so the annexure lines counted here come from group 17.
    // They appear although neither of its group lines does.
    int annexures = 0;
    for (const QString &l : shown(s.liabilities) + shown(s.assets))
        annexures += l == QLatin1String("     (As Per Annexure)|||") ? 1 : 0;
    EXPECT_EQ(annexures, 2);
}

TEST_F(BalanceSheetLines, EmptyPartySectionsAndZeroLines)
{
    // These openings add up to 0.002, the two entries of 0.001. That shows as 0.00, and no
    // difference line is expected in either list.
    account(101, "Anil", 1, -750);
    account(102, "Zed", 1, 0);          // kept under capital at 0.00
    account(401, "GST", 18, -300);      // current liabilities
    account(402, "Cess", 18, 0);        // left out at 0.00
    account(403, "Input Tax", 18, 50);  // a debit inside a credit group
    account(501, "Shop", 4, 1000);
    account(502, "Old Van", 4, 0);      // exactly 0: left out of fixed assets
    account(503, "Scrap", 4, 0.001);    // not 0: listed as 0.00
    account(601, "SBI", 12, 500);
    account(602, "HDFC", 12, -500);
    account(603, "Tiny", 12, 0.001);  // shows 0.00: left out

    const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request());
    // Input Tax stays with its group and keeps a minus sign instead of moving to the assets, so
    // the group shows 300 - 50 = 250. Zed and Cess both stand at 0, but only the capital section
    // keeps such an account. The advance from customers keeps its heading with no parties at all.
    EXPECT_EQ(shown(s.liabilities),
              (QStringList{"Capital Account||750.00|Group", "     Anil|750.00||Account", "     Zed|0.00||Account",
                           "Duties & Taxes||250.00|Group", "     GST|300.00||Account", "     Input Tax|-50.00||Account",
                           "Advance From Customers||0.00|Group"}));
    // A general group whose balances add up to 0 stands on the assets side.
    EXPECT_EQ(shown(s.assets),
              (QStringList{"Fixed Assets||1000.00|Group", "     Scrap|0.00||Account", "     Shop|1000.00||Account",
                           "Bank Accounts||0.00|Group", "     HDFC|-500.00||Account", "     SBI|500.00||Account",
                           "Sundry Debtors||0.00|Group"}));
    EXPECT_EQ(s.liabilitiesTotal, "1000.00");
    EXPECT_EQ(s.assetsTotal, "1000.00");

    // A general group in credit goes to the liabilities with a dark red amount.
    account(701, "Bank Loan", 13, -2000);
    // The matching debit keeps the openings in balance, so the loan is the one thing that changes
    // the liabilities.
    account(702, "Loan Money", 11, 2000);
    const BalanceSheet::Sheet t = BalanceSheet::Load(gCompanyDb, request());
    // The checks sit inside a search, so they would pass unseen if the line were missing. The
    // count makes sure it was met, and met once.
    int found = 0;
    for (const Line &l : t.liabilities)
        if (l.caption == QLatin1String("Secured Loans")) {
            ++found;
            EXPECT_EQ(l.amount, "2000.00");
            EXPECT_EQ(l.amountColour, BalanceSheet::Colour::DarkRed);
            EXPECT_EQ(l.id, "13");
        }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(t.liabilitiesTotal, t.assetsTotal);
}

TEST_F(BalanceSheetLines, BalancesAtTheDateStoreNothing)
{
    account(101, "Anil", 1, -1000);
    account(110, "Cash", 11, 1000);
    account(111, "Bank", 12, 0);
    // Up to 31 July only the first voucher counts: the bank gets 0 + 400 and cash falls to 1000 -
    // 400 = 600. The second is dated later, and the third belongs to other books although its date
    // fits.
    voucher(1, QDate(2025, 6, 1), 111, 110, 400);
    voucher(2, QDate(2025, 9, 1), 111, 110, 100);
    voucher(3, QDate(2025, 6, 1), 111, 110, 900, 1);  // second books
    // A figure that no balance here can reach. It would show through in the lines if Load read the
    // stored column, and a changed value afterwards would show that Load had written to it.
    gCompanyDb.exec("UPDATE Account SET Amount1 = 12345");
    const std::string before = QueryRows(gCompanyDb, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID");

    const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request(false, QDate(2025, 7, 31)));
    EXPECT_TRUE(shown(s.assets).contains("     Bank|400.00||Account"));
    EXPECT_TRUE(shown(s.assets).contains("     Cash|600.00||Account"));
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"), before);
}

TEST_F(BalanceSheetLines, NetResultCoversTheYearWhateverTheFromDate)
{
    account(101, "Anil", 1, -1000);
    account(110, "Cash", 11, 1000);
    account(130, "Rent", 25, 0);
    voucher(1, QDate(2025, 5, 10), 130, 110, 250);
    voucher(2, QDate(2025, 8, 10), 130, 110, 50);
    voucher(3, QDate(2025, 9, 10), 130, 110, 70);  // after the To date
    // The rent up to 31 August is 250 + 50 = 300. A result that began at the From date would be 50
    // for 1 June and 0 for 31 August, so the later dates prove that the From date plays no part.
    for (const QDate &from : {QDate(2025, 4, 1), QDate(2025, 6, 1), QDate(2025, 8, 31)}) {
        const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request(false, QDate(2025, 8, 31), from));
        EXPECT_DOUBLE_EQ(s.netResult, 300) << from.toString().toStdString();
        // A loss is a debit, so it stands at the end of the assets, where it makes up for the cash
        // that was spent.
        EXPECT_EQ(shown(s.assets).last(), "Net Loss for the Period||300.00|");
        EXPECT_EQ(s.liabilitiesTotal, s.assetsTotal);
    }
}

TEST_F(BalanceSheetLines, FinalMarkIsKeptInTheCompanyRow)
{
    EXPECT_FALSE(BalanceSheet::ReadFinalMark(gCompanyDb));
    BalanceSheet::StoreFinalMark(gCompanyDb, true);
    EXPECT_EQ(gCompanyDb.scalar("SELECT ON20 FROM Company").toInt(), 1);
    EXPECT_TRUE(BalanceSheet::ReadFinalMark(gCompanyDb));
    BalanceSheet::StoreFinalMark(gCompanyDb, false);
    EXPECT_FALSE(BalanceSheet::ReadFinalMark(gCompanyDb));
    // A company row in which the mark is NULL reads as not final.
    gCompanyDb.exec("UPDATE Company SET ON20 = NULL");
    EXPECT_FALSE(BalanceSheet::ReadFinalMark(gCompanyDb));
}

TEST_F(BalanceSheetLines, ClosingStockByItsSignAndTheMonthOfTheToDate)
{
    account(101, "Anil", 1, -1000);
    account(110, "Cash", 11, 1000);
    struct Case {
        const char *what;
        QDate to;
        double march, april;
        QStringList liabilitiesTail, assetsTail;
    };
    // Closing stock enters twice, as a line and in the net result, so the sheet agrees by itself.
    // 2500 gives an asset of 2500 and a profit of 2500; -400 gives a liability of 400 and a loss
    // of 400; 0 gives neither line.
    const Case cases[] = {
        {"none", QDate(2026, 3, 31), 0, 0, {"Advance From Customers||0.00|Group"}, {"Sundry Debtors||0.00|Group"}},
        {"positive",
         QDate(2026, 3, 31),
         2500,
         0,
         {"Advance From Customers||0.00|Group", "Net Profit for the Period||2500.00|"},
         {"Sundry Debtors||0.00|Group", "Closing Stock||2500.00|"}},
        {"negative",
         QDate(2026, 3, 31),
         -400,
         0,
         {"Advance From Customers||0.00|Group", "Closing Stock||400.00|"},
         {"Sundry Debtors||0.00|Group", "Net Loss for the Period||400.00|"}},
        // The month of the To date, whatever its year: April's figure.
        {"April",
         QDate(2025, 4, 30),
         2500,
         123,
         {"Advance From Customers||0.00|Group", "Net Profit for the Period||123.00|"},
         {"Sundry Debtors||0.00|Group", "Closing Stock||123.00|"}},
    };
    for (const Case &c : cases) {
        // Both months are rewritten for each case, so that the April case can hold a different
        // figure in March (2500) and show that it is not picked up.
        gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = ? WHERE Month = 3", {c.march});
        gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = ? WHERE Month = 4", {c.april});
        const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request(false, c.to));
        EXPECT_EQ(shown(s.liabilities).mid(2), c.liabilitiesTail) << c.what;
        // Three lines are skipped here: fixed assets, the cash group and its one account.
        EXPECT_EQ(shown(s.assets).mid(3), c.assetsTail) << c.what;
        EXPECT_EQ(s.liabilitiesTotal, s.assetsTotal) << c.what;
        EXPECT_TRUE(s.unruledMessage.isEmpty());
    }

    // A method without a rule counts 0 and says so.
    gCompanyDb.exec("UPDATE Options SET ClosingStockValuation = 'Fifo Method'");
    // The table still holds 2500 and 123 from the last case, but they are not used under this
    // method. The stock counts as 0, the message names the method and the two sides still agree.
    const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request());
    EXPECT_DOUBLE_EQ(s.closingStock, 0);
    EXPECT_TRUE(s.unruledMessage.contains("Fifo Method"));
    EXPECT_EQ(s.liabilitiesTotal, s.assetsTotal);
}

// ---- drill-down ---------------------------------------------------------------

TEST(BalanceSheetDrill, EachLineLeadsWhereItShould)
{
    using BalanceSheet::Action;
    using BalanceSheet::Side;
    using Kind = BalanceSheet::DrillTarget::Kind;
    auto line = [](const char *id, const char *caption, const char *kind) {
        Line l;
        l.id = QString::fromLatin1(id);
        l.caption = QString::fromLatin1(caption);
        l.kind = QString::fromLatin1(kind);
        return l;
    };
    struct Case {
        Side side;
        Line line;
        Action action;
        Kind kind;
        qint64 id;
    };
    // The target depends on side, id, kind and action together. Id 1 is the capital ledger only
    // for a group line on the liabilities that is opened; as an account it is a ledger, on the
    // assets a plain group, and for the master action a group master. The kind is matched with its
    // exact case, so "group" leads nowhere, as does an empty kind.
    const Case cases[] = {
        {Side::Liabilities, line("1", "Capital Account", "Group"), Action::Open, Kind::CapitalLedger, 1},
        {Side::Liabilities, line("1", "     Cash", "Account"), Action::Open, Kind::Ledger, 1},
        {Side::Assets, line("1", "     Cash", "Account"), Action::Open, Kind::Ledger, 1},
        {Side::Assets, line("1", "Capital Account", "Group"), Action::Open, Kind::Group, 1},
        {Side::Liabilities, line("101", "     Anil", "Account"), Action::Open, Kind::Ledger, 101},
        {Side::Assets, line("12", "Bank Accounts", "Group"), Action::Open, Kind::Group, 12},
        {Side::Liabilities, line("16", "Advance From Customers", "Group"), Action::Open, Kind::Group, 16},
        {Side::Assets, line("0", "Closing Stock", ""), Action::Open, Kind::None, 0},
        {Side::Liabilities, line("0", "Net Profit for the Period", ""), Action::Open, Kind::None, 0},
        {Side::Liabilities, line("0", "Differcence In Op. Bal", ""), Action::Open, Kind::None, 0},
        {Side::Assets, line("0", "     (As Per Annexure)", ""), Action::Open, Kind::None, 0},
        {Side::Assets, line("12", "Bank Accounts", "group"), Action::Open, Kind::None, 0},
        {Side::Liabilities, line("1", "Capital Account", "Group"), Action::Master, Kind::GroupMaster, 1},
        {Side::Assets, line("601", "     SBI", "Account"), Action::Master, Kind::AccountMaster, 601},
        {Side::Assets, line("0", "Closing Stock", ""), Action::Master, Kind::None, 0},
    };
    for (const Case &c : cases) {
        const BalanceSheet::DrillTarget t = BalanceSheet::DrillOf(c.side, c.line, c.action);
        EXPECT_EQ(t.kind, c.kind) << c.line.caption.toStdString();
        // The id has a meaning only when there is something to open, so it is not compared for
        // Kind::None.
        if (c.kind != Kind::None)
            EXPECT_EQ(t.id, c.id) << c.line.caption.toStdString();
    }
    EXPECT_EQ(BalanceSheet::DrillOf(Side::Assets, line("12", "Bank Accounts", "Group"), Action::Open).caption,
              "Bank Accounts");
    EXPECT_EQ(BalanceSheet::CapitalLedgerResult("-1234.5"), "-1234.5");
    // An empty result, as before any sheet has been drawn, is passed on as "0"; other texts go
    // through unchanged.
    EXPECT_EQ(BalanceSheet::CapitalLedgerResult(""), "0");
    EXPECT_EQ(BalanceSheet::CapitalLedgerResult("250"), "250");
}

// ---- print and workbook -----------------------------------------------------

class BalanceSheetOutput : public SheetBooks {
protected:
    // Odd lines fill the amount with ten times their number, even lines fill sub with the number
    // itself. For n = 3 that is 10.00 in amount, 2.00 in sub, 30.00 in amount, so a mix-up of the
    // two columns shows.
    static QList<Line> lines(const char *prefix, int n)
    {
        QList<Line> out;
        for (int i = 1; i <= n; ++i) {
            Line l;
            l.caption = QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i);
            l.sub = i % 2 ? QString() : QStringLiteral("%1.00").arg(i);
            l.amount = i % 2 ? QStringLiteral("%1.00").arg(i * 10) : QString();
            out << l;
        }
        return out;
    }
};

TEST_F(BalanceSheetOutput, PrintPairsTheTwoListsRowByRow)
{
    struct Case {
        int liabilities, assets;
    };
    // Each list is the shorter one once. Both cases stage max(3, 5) = 5 rows, and the second runs
    // on the table the first has filled, so the rows must replace the old ones and not add to
    // them.
    for (const Case &c : {Case{3, 5}, Case{5, 3}}) {
        EXPECT_EQ(BalanceSheet::StageSheet(gCatalogDb, gCompanyDb, lines("L", c.liabilities), lines("A", c.assets),
                                           "111.00", "222.00", QDate(2026, 3, 31)),
                  5);
        // The staged row puts the assets first: t1, t2 and t3 hold their caption, sub and amount,
        // while t4, T8 and T5 hold the same for the liabilities. The value indexes below follow
        // this select list and must change with it.
        QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T8, T5, T6, T7, T16, c1, c2, c7 FROM Printing ORDER BY N1");
        for (int row = 1; row <= 5; ++row) {
            ASSERT_TRUE(q.next());
            const bool asset = row <= c.assets, liability = row <= c.liabilities;
            // A null QString equals an empty one, so a row past the end of a list may hold NULL or
            // an empty text here.
            EXPECT_EQ(q.value(0).toString(), asset ? QStringLiteral("A %1").arg(row) : QString());
            EXPECT_EQ(q.value(3).toString(), liability ? QStringLiteral("L %1").arg(row) : QString());
            if (row == 2 && liability)
                EXPECT_EQ(q.value(4).toString(), "2.00");
            if (row == 1 && asset)
                EXPECT_EQ(q.value(2).toString(), "10.00");
            if (!liability) {
                EXPECT_EQ(q.value(4).toString(), "");
                EXPECT_EQ(q.value(5).toString(), "");
            }
            if (!asset) {
                EXPECT_EQ(q.value(1).toString(), "");
                EXPECT_EQ(q.value(2).toString(), "");
            }
            // The totals, the title and the company's details are repeated in every row, including
            // those where one list has run out.
            EXPECT_EQ(q.value(6).toString(), "111.00");
            EXPECT_EQ(q.value(7).toString(), "222.00");
            EXPECT_EQ(q.value(8).toString(), "BALANCE SHEET AS ON :- 31-03-2026");
            EXPECT_EQ(q.value(9).toString(), "Test Tailors");
            EXPECT_EQ(q.value(10).toString(), "Ring Road");
            EXPECT_EQ(q.value(11).toString(), "TIN9");
        }
        EXPECT_FALSE(q.next());
    }
    // Empty lists empty the table and stage nothing.
    EXPECT_EQ(BalanceSheet::StageSheet(gCatalogDb, gCompanyDb, {}, {}, "0", "0", QDate(2026, 3, 31)), 0);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

TEST_F(BalanceSheetOutput, WorkbookSetsTheListsSideBySide)
{
    const QString path = home() + QStringLiteral("/sheet.xlsx");
    BalanceSheet::WriteSheetWorkbook(path, "Test Tailors", gCompanyDb, lines("L", 3), lines("A", 5), QDate(2025, 4, 1),
                                     QDate(2026, 3, 31));
    XlsxReader x(path);
    EXPECT_EQ(x.text(1, 1), "Test Tailors");
    EXPECT_EQ(x.text(2, 1), "Ring Road, Surat");
    EXPECT_EQ(x.text(3, 1), "BALANCE SHEET FROM 01-04-2025 To 31-03-2026");
    const QStringList heads{"Liability", "", "Amount", "Assets", "", "Amount"};
    // The lists start at column 1 for the liabilities and column 4 for the assets, each with
    // caption, sub and amount. The sub column has an empty heading.
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(x.text(4, c + 1), heads[c]);
    EXPECT_EQ(x.text(5, 1), "L 1");
    // The amounts are numbers a spreadsheet sums.
    const auto figure = [&x](int r, int c) {
        return x.cell(r, c).kind == XlsxCell::Kind::Number ? x.cell(r, c).number : -1.0;
    };
    EXPECT_EQ(figure(5, 3), 10.0);
    EXPECT_EQ(figure(6, 2), 2.0);
    EXPECT_EQ(x.text(5, 4), "A 1");
    EXPECT_EQ(x.text(9, 4), "A 5");
    EXPECT_EQ(figure(9, 6), 50.0);
    // Below the shorter list the cells stay empty.
    EXPECT_EQ(x.text(8, 1), "");
    EXPECT_EQ(x.text(9, 3), "");
    // Three title rows, one heading row and the five rows of the longer list; no totals row
    // follows.
    EXPECT_EQ(x.usedRowCount(), 9);
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    for (const char *range : {"A1:F1", "A2:F2", "A3:F3"})
        EXPECT_TRUE(sheet.contains(range)) << range;
    EXPECT_TRUE(ZipEntry(path, "xl/styles.xml").contains("FF60497B"));

    const QString empty = home() + QStringLiteral("/empty.xlsx");
    BalanceSheet::WriteSheetWorkbook(empty, "Test Tailors", gCompanyDb, {}, {}, QDate(2025, 4, 1), QDate(2026, 3, 31));
    // With empty lists the titles and headings are still written.
    EXPECT_EQ(XlsxReader(empty).usedRowCount(), 4);
}

}  // namespace balance_sheet_test
