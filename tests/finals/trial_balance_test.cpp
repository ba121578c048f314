// The six trial balance views as functions over small books: the golden rows
// (differences on either side, the summary's and consolidated view's worked
// accounts and plain totals), one table of edge cases per view, the mode
// table, the drill-down targets and the staging rows of the three prints.

#include "trial_balance_fixture.h"

#include <QtSql/QSqlQuery>

#include "common/modUpdateMasterBalance.h"

namespace trial_balance_test {

using namespace trial_balance_fixture;
using namespace TrialBalance;

const QString kDiff = QStringLiteral("Difference in Op. Balances");

TEST_F(TrialBooks, ClosingAlphabeticalBalancesADifferenceOnEitherSide)
{
    group(1, "Debtors");
    const struct {
        double debit, credit;
        const char *drCell, *crCell, *caption, *total;
    } cases[] = {
        {400, 250, "", "150.00", "Difference in Op. Balances = 150.00 Cr.", "400.00"},
        {250, 400, "150.00", "", "Difference in Op. Balances = 150.00 Dr.", "400.00"},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec("DELETE FROM Account");
        account(1, "A Debit", 1, c.debit, "D");
        account(2, "B Credit", 1, c.credit, "C");
        const Loaded v = ClosingAlphabetical(gCompanyDb, request(Mode::Closing, false));
        ASSERT_EQ(v.grid.size(), 4) << c.caption;
        EXPECT_EQ(v.grid[2].head, kDiff);
        EXPECT_EQ(v.grid[2].dr, QString::fromLatin1(c.drCell));
        EXPECT_EQ(v.grid[2].cr, QString::fromLatin1(c.crCell));
        EXPECT_TRUE(v.grid[3].head.isEmpty() && v.grid[3].dr.isEmpty() && v.grid[3].cr.isEmpty());
        EXPECT_EQ(v.difference, QString::fromLatin1(c.caption));
        EXPECT_EQ(v.totals, QStringList({c.total, c.total}));
    }
    // Equal sides: no difference row, no blank row, no caption.
    gCompanyDb.exec("UPDATE Account SET OpBal = 400");
    const Loaded even = ClosingAlphabetical(gCompanyDb, request(Mode::Closing, false));
    EXPECT_EQ(heads(even.grid), QStringList({"A Debit", "B Credit"}));
    EXPECT_TRUE(even.difference.isEmpty());
    EXPECT_EQ(even.totals, QStringList({"400.00", "400.00"}));
}

// Books whose rows touch every rule of the closing views. From 1-May, To
// 30-Jun.
class TrialEdges : public TrialBooks {
protected:
    void SetUp() override
    {
        TrialBooks::SetUp();
        if (HasFatalFailure())
            return;
        const QDate to(2025, 6, 30);
        group(10, "Debtors");
        group(11, "Creditors");
        group(12, "Sub Debtors", 10);
        group(13, "Idle");
        group(14, "Late Group");
        account(1, "Alpha", 10, 100, "D");
        line(1, to, 50, "Sale");                          // on To: counts
        line(1, to.addDays(1), 20, "Sale");               // after To: never
        line(1, to, 7, "Stock Issue");                    // left out of the alphabetical view only
        line(1, to, 3, "Simple Payment");
        line(1, QDate(2025, 5, 1), 1, "Journal", 1);      // second books, on From
        account(2, "Beta", 11, 80, "C", QVariant());      // no city
        account(3, "Gamma", 11, 30, "", "Pune");          // an empty side is a credit
        account(4, "Delta", 12, 0, "D");
        line(4, QDate(2025, 5, 10), -0.001);              // a tiny balance
        account(5, "Epsilon", 10, 0, "D");                // zero, no lines
        account(6, "Zeta", 99, 40, "D");                  // its group is not in the books
        account(7, "Eta", 14, 0, "D");
        line(7, QDate(2025, 7, 15), 60);                  // qualifies its group, after To
        account(8, "Iota", 13, 0, QVariant());            // a group of nothing
    }
};

TEST_F(TrialEdges, ClosingAlphabeticalEdges)
{
    const Loaded all = ClosingAlphabetical(gCompanyDb, request(Mode::Closing, false, false));
    const struct {
        const char *name, *dr, *cr;
    } cases[] = {
        {"Alpha", "151.00", ""},   // 100 + 50 on To + 1 of the second books; not after To nor the left-out kinds
        {"Beta", "", "80.00"},     // listed without a city
        {"Gamma", "", "30.00"},    // a side other than "D" is a credit
        {"Delta", "", "0.00"},     // tiny, not zero
        {"Epsilon", "", "0.00"},   // zero shows under "Cr. Amt." when not hidden
        {"Zeta", "40.00", ""},     // no group needed here
        {"Eta", "", "0.00"},
    };
    for (const auto &c : cases) {
        const GridRow g = rowNamed(all.grid, QString::fromLatin1(c.name));
        EXPECT_EQ(g.dr, QString::fromLatin1(c.dr)) << c.name;
        EXPECT_EQ(g.cr, QString::fromLatin1(c.cr)) << c.name;
        EXPECT_EQ(g.look, GridRow::Look::Bold) << c.name;
    }
    // The balance service gives one account the same figure.
    Balance::Variant left{Balance::Opening::BySide, Balance::Books::Full, Balance::Bound::OnOrBefore};
    left.excludedKinds = {"Stock Issue", "Stock Receive", "Simple Payment", "Simple Receipt"};
    EXPECT_EQ(Balance::OfAccount(gCompanyDb, 1, left, QDate(2025, 6, 30)), 151.0);
    const Loaded hidden = ClosingAlphabetical(gCompanyDb, request(Mode::Closing, false, true));
    EXPECT_EQ(heads(hidden.grid), QStringList({"Alpha", "Beta", "Delta", "Gamma", "Zeta", kDiff, ""}));
    EXPECT_EQ(hidden.difference, "Difference in Op. Balances = 81.00 Cr.");  // 191 against 110
    EXPECT_EQ(hidden.totals, QStringList({"191.00", "191.00"}));

    // The search boxes: prefix, any case, the typed text literal; the city box plays no part.
    TrialRequest r = request(Mode::Closing, false);
    r.account = "al";
    EXPECT_EQ(heads(ClosingAlphabetical(gCompanyDb, r).grid).first(), "Alpha");
    r.account = "%";
    EXPECT_TRUE(ClosingAlphabetical(gCompanyDb, r).grid.isEmpty());
    r.account = "*";
    const Loaded none = ClosingAlphabetical(gCompanyDb, r);
    EXPECT_TRUE(none.grid.isEmpty());
    EXPECT_TRUE(none.difference.isEmpty());
    EXPECT_EQ(none.totals, QStringList({"0", "0"}));
    r.account.clear();
    r.city = "Nowhere";
    EXPECT_EQ(ClosingAlphabetical(gCompanyDb, r).grid.size(), hidden.grid.size());
    r.city.clear();
    r.group = "cred";
    EXPECT_EQ(heads(ClosingAlphabetical(gCompanyDb, r).grid), QStringList({"Beta", "Gamma", kDiff, ""}));
}

TEST_F(TrialEdges, ClosingGroupedEdges)
{
    const Loaded v = ClosingGrouped(gCompanyDb, request(Mode::Closing, true));
    const QString total = QString(39, ' ') + "Group Total : ";
    const struct {
        const char *head, *id, *dr, *cr, *kind, *groupName;
    } rows[] = {
        {"Creditors", "11", "", "", "Group", "Creditors"},
        {"Beta", "2", "", "80.00", "Account", "Creditors"},
        {"Gamma", "3", "", "30.00", "Account", "Creditors"},
        {"", "11", "0.00", "110.00", "Total", "Creditors"},
        {"Debtors", "10", "", "", "Group", "Debtors"},
        {"Alpha", "1", "161.00", "", "Account", "Debtors"},  // every kind and both books; Epsilon's zero is left out
        {"", "10", "161.00", "0.00", "Total", "Debtors"},
        {"Late Group", "14", "", "", "Group", "Late Group"},  // qualifies by a line after To
        {"", "14", "0.00", "0.00", "Total", "Late Group"},
        {"Sub Debtors", "12", "", "", "Group", "Sub Debtors"},  // a section of its own
        {"Delta", "4", "", "0.00", "Account", "Sub Debtors"},
        {"", "12", "0.00", "0.00", "Total", "Sub Debtors"},
        {"Difference in Op. Balances", "", "", "51.00", "Account", ""},
        {"", "", "", "", "", ""},
    };
    ASSERT_EQ(v.grid.size(), qsizetype(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const GridRow &g = v.grid[qsizetype(i)];
        const auto &e = rows[i];
        EXPECT_EQ(g.head, QString::fromLatin1(e.kind) == "Total" ? total : QString::fromLatin1(e.head)) << i;
        EXPECT_EQ(g.id, QString::fromLatin1(e.id)) << i;
        EXPECT_EQ(g.dr, QString::fromLatin1(e.dr)) << i;
        EXPECT_EQ(g.cr, QString::fromLatin1(e.cr)) << i;
        EXPECT_EQ(g.kind, QString::fromLatin1(e.kind)) << i;
        EXPECT_EQ(g.groupName, QString::fromLatin1(e.groupName)) << i;
    }
    EXPECT_EQ(v.difference, "Difference in Op. Balances = 51.00 Cr.");
    EXPECT_EQ(v.totals, QStringList({"161.00", "161.00"}));
    // The zero box changes nothing here.
    EXPECT_EQ(heads(ClosingGrouped(gCompanyDb, request(Mode::Closing, true, false)).grid), heads(v.grid));

    const QString T = QStringLiteral("Group Total :");
    const struct {
        const char *account, *group, *city;
        QStringList expected;
    } searches[] = {
        // The city box: an account without a city goes with an empty box only,
        // also when "0" is typed.
        {"", "", "S", {"Creditors", T, "Debtors", "Alpha", T, "Late Group", T, "Sub Debtors", "Delta", T, kDiff, ""}},
        {"", "", "0", {"Creditors", T, "Debtors", T, "Late Group", T, "Sub Debtors", T}},
        {"", "sub", "", {"Sub Debtors", "Delta", T}},
        {"", "nothing", "", {}},
        {"gam", "cred", "", {"Creditors", "Gamma", T, kDiff, ""}},
    };
    for (const auto &s : searches) {
        TrialRequest r = request(Mode::Closing, true);
        r.account = s.account;
        r.group = s.group;
        r.city = s.city;
        const Loaded got = ClosingGrouped(gCompanyDb, r);
        EXPECT_EQ(heads(got.grid), s.expected) << s.account << "|" << s.group << "|" << s.city;
        if (s.expected.isEmpty()) {
            EXPECT_EQ(got.totals, QStringList({"0", "0"}));
            EXPECT_TRUE(got.difference.isEmpty());
        }
    }
}

TEST_F(TrialBooks, OpeningGoldenDifferences)
{
    group(1, "Debtors");
    const struct {
        double debit, credit;
        const char *drCell, *crCell, *caption, *total;
    } cases[] = {
        {100, 75, "", "25.00", "Difference in Op. Balances = 25.00 Cr.", "100.00"},
        {60, 75, "15.00", "", "Difference in Op. Balances = 15.00 Dr.", "75.00"},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec("DELETE FROM Account");
        account(1, "A", 1, c.debit, "D");
        account(2, "B", 1, c.credit, "C");
        for (bool groups : {false, true}) {
            const Loaded v = groups ? OpeningGrouped(gCompanyDb, request(Mode::Opening, true))
                                    : OpeningAlphabetical(gCompanyDb, request(Mode::Opening, false));
            const GridRow d = rowNamed(v.grid, kDiff);
            EXPECT_EQ(d.dr, QString::fromLatin1(c.drCell)) << groups;
            EXPECT_EQ(d.cr, QString::fromLatin1(c.crCell)) << groups;
            EXPECT_TRUE(v.grid.last().head.isEmpty());
            EXPECT_EQ(v.totals, QStringList({c.total, c.total})) << groups;
            // The grouped view has no caption: the row alone shows it.
            EXPECT_EQ(v.difference, groups ? QString() : QString::fromLatin1(c.caption));
        }
    }
}

TEST_F(TrialEdges, OpeningEdges)
{
    const Loaded alpha = OpeningAlphabetical(gCompanyDb, request(Mode::Opening, false, false));
    // Only openings above zero; Beta has no city and is listed; Zeta has no group.
    EXPECT_EQ(heads(alpha.grid), QStringList({"Alpha", "Beta", "Gamma", "Zeta", kDiff, ""}));
    EXPECT_EQ(rowNamed(alpha.grid, "Gamma").cr, "30.00");
    EXPECT_EQ(alpha.difference, "Difference in Op. Balances = 30.00 Cr.");
    // The period plays no part.
    TrialRequest moved = request(Mode::Opening, false, false);
    moved.to = QDate(2025, 4, 2);
    EXPECT_EQ(heads(OpeningAlphabetical(gCompanyDb, moved).grid), heads(alpha.grid));

    const Loaded shown = OpeningGrouped(gCompanyDb, request(Mode::Opening, true, false));
    EXPECT_EQ(heads(shown.grid), QStringList({"Creditors", "Beta", "Gamma", "Debtors", "Alpha", "Epsilon", kDiff, ""}));
    EXPECT_EQ(rowNamed(shown.grid, "Epsilon").dr, "0.00");
    EXPECT_EQ(rowNamed(shown.grid, kDiff).dr, "10.00");
    EXPECT_EQ(shown.totals, QStringList({"110.00", "110.00"}));
    const Loaded hidden = OpeningGrouped(gCompanyDb, request(Mode::Opening, true, true));
    EXPECT_EQ(heads(hidden.grid), QStringList({"Creditors", "Beta", "Gamma", "Debtors", "Alpha", kDiff, ""}));
    // A qualifying group keeps its heading when the searches leave none of its accounts.
    TrialRequest r = request(Mode::Opening, true);
    r.account = "Gam";
    EXPECT_EQ(heads(OpeningGrouped(gCompanyDb, r).grid), QStringList({"Creditors", "Gamma", "Debtors", kDiff, ""}));
    gCompanyDb.exec("UPDATE Account SET OpBal = 0");
    const Loaded empty = OpeningAlphabetical(gCompanyDb, request(Mode::Opening, false));
    EXPECT_TRUE(empty.grid.isEmpty());
    EXPECT_EQ(empty.totals, QStringList({"0", "0"}));
    EXPECT_TRUE(OpeningGrouped(gCompanyDb, request(Mode::Opening, true)).grid.isEmpty());
}

TEST_F(TrialBooks, SummaryGoldenAccountAndPlainTotals)
{
    group(1, "Debtors");
    account(1, "Kappa", 1, 100, "D");
    line(1, QDate(2025, 4, 20), -30);   // before From
    line(1, QDate(2025, 5, 1), 50);     // on From: in the period
    line(1, QDate(2025, 6, 30), -200);  // on To
    line(1, QDate(2025, 7, 1), 500);    // after To
    const Loaded v = Summary(gCompanyDb, request(Mode::Summary, true));
    ASSERT_EQ(v.list.size(), 1);
    EXPECT_EQ(v.list[0], QStringList({"1", "Kappa", "Surat", "70.00", "", "50", "200", "", "80.00", ""}));
    EXPECT_EQ(v.totals, QStringList({"70", "0", "50", "200", "0", "80"}));

    account(2, "Lambda", 1, 30.5, "D");
    const Loaded two = Summary(gCompanyDb, request(Mode::Summary, false));
    EXPECT_EQ(two.totals.first(), "100.5");  // 70.00 + 30.50
    EXPECT_EQ(listRowNamed(two.list, "Lambda"), QStringList({"2", "Lambda", "Surat", "30.50", "", "0", "0", "30.50", "", ""}));
}

TEST_F(TrialBooks, ConsolidatedGoldenAccountAndPlainTotals)
{
    group(1, "Debtors");
    account(1, "Mu", 1, 500, "D");
    line(1, QDate(2025, 5, 10), -300);
    line(1, QDate(2025, 6, 30), -200);
    EXPECT_TRUE(Consolidated(gCompanyDb, request(Mode::Consolidated, true, true)).list.isEmpty());
    const Loaded shown = Consolidated(gCompanyDb, request(Mode::Consolidated, true, false));
    ASSERT_EQ(shown.list.size(), 1);
    EXPECT_EQ(shown.list[0], QStringList({"1", "Mu", "Surat", "500.00", "", "", "0.00"}));
    EXPECT_EQ(shown.totals, QStringList({"500", "0", "0", "0"}));

    gCompanyDb.exec("DELETE FROM Ledger");
    gCompanyDb.exec("UPDATE Account SET OpBal = 100.25");
    account(2, "Nu", 1, 200.25, "D");
    EXPECT_EQ(Consolidated(gCompanyDb, request(Mode::Consolidated, false)).totals.first(), "300.5");
}

TEST_F(TrialEdges, SummaryAndConsolidatedEdges)
{
    // Lines on From and To count in the period, every kind and both books.
    // Sides: an opening with a side other than "D" is a credit; a period line
    // whose side is neither "D" nor "C" counts in neither period column.
    line(3, QDate(2025, 6, 1), 9, "Journal", 0, "X");
    const Loaded s = Summary(gCompanyDb, request(Mode::Summary, false, false));
    const struct {
        const char *name;
        QStringList cells;  // Op. Debit .. Cl. Credit
    } cases[] = {
        {"Alpha", {"100.00", "", "61", "0", "161.00", ""}},
        {"Beta", {"", "80.00", "0", "0", "", "80.00"}},  // no city: listed
        {"Gamma", {"", "30.00", "0", "0", "", "30.00"}},
        {"Delta", {"", "0.00", "0", "0.001", "", "0.00"}},  // tiny, kept
        {"Epsilon", {"", "0.00", "0", "0", "", "0.00"}},
        {"Eta", {"", "0.00", "0", "0", "", "0.00"}},  // after To: nowhere
    };
    for (const auto &c : cases)
        EXPECT_EQ(listRowNamed(s.list, QString::fromLatin1(c.name)).mid(3, 6), c.cells) << c.name;
    const Loaded hidden = Summary(gCompanyDb, request(Mode::Summary, false, true));
    QStringList names;
    for (const QStringList &r : hidden.list)
        names << r.value(1);
    EXPECT_EQ(names, QStringList({"Alpha", "Beta", "Delta", "Gamma", "Zeta"}));

    const Loaded c = Consolidated(gCompanyDb, request(Mode::Consolidated, false, false));
    EXPECT_EQ(listRowNamed(c.list, "Alpha").mid(2), QStringList({"Surat", "100.00", "", "161.00", ""}));
    EXPECT_EQ(listRowNamed(c.list, "Beta").mid(2), QStringList({"", "", "80.00", "", "80.00"}));
    TrialRequest r = request(Mode::Consolidated, false);
    r.city = "0";
    EXPECT_TRUE(Consolidated(gCompanyDb, r).list.isEmpty());
    EXPECT_EQ(Consolidated(gCompanyDb, r).totals, QStringList({"0", "0", "0", "0"}));
    r.city = "p";
    EXPECT_EQ(Consolidated(gCompanyDb, r).list.size(), 1);  // Gamma of Pune
}

TEST(TrialDispatch, ModeTableAndPrints)
{
    const struct {
        Mode mode;
        bool groups;
        View view;
        Print print;
    } cases[] = {
        {Mode::Closing, true, View::ClosingGrouped, Print::Grouped},
        {Mode::Closing, false, View::ClosingAlphabetical, Print::None},
        {Mode::Opening, true, View::OpeningGrouped, Print::None},
        {Mode::Opening, false, View::OpeningAlphabetical, Print::None},
        {Mode::Summary, true, View::Summary, Print::Summary},
        {Mode::Summary, false, View::Summary, Print::Summary},
        {Mode::Consolidated, true, View::Consolidated, Print::Consolidated},
        {Mode::Consolidated, false, View::Consolidated, Print::Consolidated},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ViewOf(c.mode, c.groups), c.view) << int(c.mode) << c.groups;
        EXPECT_EQ(PrintOf(c.mode, c.groups), c.print) << int(c.mode) << c.groups;
    }
}

TEST(TrialDispatch, DrillTargets)
{
    using K = DrillTarget::Kind;
    const struct {
        GridRow row;
        K kind;
        qint64 id;
    } cases[] = {
        {{"Debtors", "10", "", "", "Group", "Debtors"}, K::Group, 10},
        {{"Alpha", "1", "5.00", "", "Account", "Debtors"}, K::Account, 1},
        {{"   Group Total : ", "10", "5.00", "", "Total", "Debtors"}, K::None, 0},  // a group id, not an account's
        {{kDiff, "", "", "5.00", "Account", ""}, K::None, 0},
        {{}, K::None, 0},
    };
    for (const auto &c : cases) {
        const DrillTarget t = DrillOf(c.row);
        EXPECT_EQ(t.kind, c.kind) << c.row.head.toStdString();
        EXPECT_EQ(t.id, c.id) << c.row.head.toStdString();
    }
    EXPECT_EQ(DrillOf(cases[0].row).name, "Debtors");
}

using TrialPrints = TrialBooks;

TEST_F(TrialPrints, StagingRowsOfTheThreePrints)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '24AAAAA0000A1Z5')");
    group(1, "Debtors");
    group(2, "Creditors");
    account(1, "Alpha", 1, 250, "D");
    account(2, "Beta", 2, 100, "C");
    const Loaded grouped = ClosingGrouped(gCompanyDb, request(Mode::Closing, true));
    EXPECT_EQ(StageGrouped(gCatalogDb, gCompanyDb, grouped.grid, grouped.totals[0], grouped.totals[1], QDate(2025, 6, 30)),
              3);  // Beta, Alpha and the difference row; headers, totals and the blank row are not printed
    QSqlQuery q = gCatalogDb.query("SELECT t1, N2, N3, t4, T11, T12, T17, c1, c8 FROM Printing ORDER BY N1");
    const struct {
        const char *t1;
        double n2, n3;
        const char *t4;
    } rows[] = {{"Beta", 0, 100, "Creditors"}, {"Alpha", 250, 0, "Debtors"}, {"Difference in Op. Balances", 0, 150, ""}};
    for (const auto &e : rows) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), e.t1);
        EXPECT_EQ(q.value(1).toDouble(), e.n2) << e.t1;  // a credit account's N2 is 0
        EXPECT_EQ(q.value(2).toDouble(), e.n3) << e.t1;
        EXPECT_EQ(q.value(3).toString(), e.t4) << e.t1;
        EXPECT_EQ(q.value(4).toString(), "250.00");
        EXPECT_EQ(q.value(5).toString(), "250.00");
        EXPECT_EQ(q.value(6).toString(), "CLOSING TRAIL BALANCE AS ON : 30-06-2025");
        EXPECT_EQ(q.value(7).toString(), "Test Tailors");
        EXPECT_EQ(q.value(8).toString(), "24AAAAA0000A1Z5");
    }
    q.finish();

    const Loaded summary = Summary(gCompanyDb, request(Mode::Summary, false));
    EXPECT_EQ(StageSummary(gCatalogDb, gCompanyDb, summary.list, QDate(2025, 5, 1), QDate(2025, 6, 30)), 2);
    QSqlQuery s = gCatalogDb.query("SELECT t1, t2, N2, N3, N6, N7, T17 FROM Printing ORDER BY N1");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), "Alpha");
    EXPECT_EQ(s.value(2).toDouble(), 250.0);
    EXPECT_EQ(s.value(3).toDouble(), 0.0);  // an empty "Op. Credit" cell
    EXPECT_EQ(s.value(4).toDouble(), 250.0);
    EXPECT_EQ(s.value(6).toString(), "TRIAL BALANCE SUMMARY FROM 01-05-2025 To 30-06-2025");
    s.finish();

    line(2, QDate(2025, 5, 5), 100);  // Beta closes at zero
    const Loaded consolidated = Consolidated(gCompanyDb, request(Mode::Consolidated, false, false));
    EXPECT_EQ(StageConsolidated(gCatalogDb, gCompanyDb, consolidated.list, QDate(2025, 5, 1), QDate(2025, 6, 30)), 2);
    QSqlQuery c = gCatalogDb.query("SELECT t1, t3, t4, T5, T6, T17 FROM Printing ORDER BY N1");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toString(), "Alpha");
    EXPECT_EQ(c.value(1).toString(), "250.00");
    EXPECT_EQ(c.value(2).toString(), "");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(4).toString(), "0.00");
    EXPECT_EQ(c.value(5).toString(), "TRIAL BALANCE SUMMARY FROM 01-05-2025 To 30-06-2025");
    c.finish();

    // An empty view empties the table and writes nothing.
    EXPECT_EQ(StageGrouped(gCatalogDb, gCompanyDb, {}, "0", "0", QDate(2025, 6, 30)), 0);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

}  // namespace trial_balance_test
