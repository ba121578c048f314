// The outstanding analysis over a small company: the signed-opening repair
// (one transaction, the same whichever view runs first), the alphabetical
// and grouped views with their filters and selections, the total, the
// selection lists, and the print dispatch and staging rows.
#include <QtSql/QSqlQuery>

#include "OutstandingFixture.h"
#include "books/Outstanding.h"
#include "common/Db.h"
#include "common/globals.h"
#include "printing/ReportPrintPipeline.h"

namespace outstanding_test {

using Outstanding::AlphaRequest;
using Outstanding::GroupedRequest;
using Outstanding::Selection;
using Outstanding::SelectionMode;

// The closing date used unless a test sets its own. Entries are posted on this day and on the next
// one to check the boundary.
const QDate kAsOn(2026, 3, 31);

// Flattens view rows into short strings, "name=balance" for an account and "[head]" for a group,
// so that one comparison checks the content, the order and the absence of extra rows.
class OutstandingViews : public OutstandingBooks {
protected:
    QStringList Alpha(AlphaRequest r)
    {
        // A request left at its default has an invalid date and gets the common as-on date; a date
        // set by the test is kept.
        r.asOn = r.asOn.isValid() ? r.asOn : kAsOn;
        QStringList out;
        for (const Outstanding::AlphaRow &a : Outstanding::LoadAlphabetical(gCompanyDb, r))
            out << a.name + QLatin1Char('=') + a.balance;
        return out;
    }
    QStringList Grouped(GroupedRequest r)
    {
        r.asOn = r.asOn.isValid() ? r.asOn : kAsOn;
        QStringList out;
        for (const Outstanding::GroupedRow &g : Outstanding::LoadGrouped(gCompanyDb, r))
            out << (g.isGroup ? QStringLiteral("[") + g.head + QStringLiteral("]") : g.head + QLatin1Char('=') + g.balance);
        return out;
    }
    // The default request is the receivable view, which is why only the payable one changes a
    // field.
    static AlphaRequest Receivable() { return AlphaRequest{}; }
    static AlphaRequest Payable()
    {
        AlphaRequest r;
        r.receivable = false;
        return r;
    }
    static GroupedRequest GroupedOf(bool receivable)
    {
        GroupedRequest r;
        r.receivable = receivable;
        return r;
    }
};

TEST_F(OutstandingViews, RepairFillsMissingOpeningsInOneTransaction)
{
    // The last value is a null double, so the signed opening OpBal1 starts out missing. The
    // creditor below has 0.0 instead, which the repair treats as missing too.
    const qint64 d = AddParty({QStringLiteral("Debtor"), 16, 5000.0, QStringLiteral("D"), QVariant(QMetaType(QMetaType::Double))});
    const qint64 c = AddParty({QStringLiteral("Creditor"), 17, 700.0, QStringLiteral("C"), 0.0});
    // The opening has no side at all. It is expected to become -40, so a blank side is signed like
    // a credit.
    const qint64 blank = AddParty({QStringLiteral("Blank side"), 16, 40.0, QString(), QVariant(QMetaType(QMetaType::Double))});
    // OpBal1 is already 123 and stays so, although it disagrees with the plain opening of 100: the
    // repair fills gaps and does not recompute.
    const qint64 kept = AddParty({QStringLiteral("Kept"), 16, 100.0, QStringLiteral("D"), 123.0});
    // Gives the debtor a running amount, to show that the repair adds the opening to Amount1
    // instead of replacing it.
    gCompanyDb.exec("UPDATE Account SET Amount1 = 10 WHERE AccountID = ?", {d});
    // An expense account is not a party: never touched.
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC) VALUES (5000, 'Rent', 25, 90, 'D')");

    // An error in the middle leaves every account as it was.
    const std::string before = QueryRows(gCompanyDb, "SELECT AccountID, OpBal1, Amount1 FROM Account ORDER BY AccountID");
    // Makes the update of the creditor fail, so that a change already written to another account
    // would show up if it were not rolled back. The id is put into the text because SQLite accepts
    // no bound parameters inside a trigger.
    gCompanyDb.exec("CREATE TRIGGER outstanding_test_fail BEFORE UPDATE OF OpBal1 ON Account WHEN NEW.AccountID = " +
                    QString::number(c) + " BEGIN SELECT RAISE(ABORT, 'injected'); END");
    EXPECT_THROW(Outstanding::RepairSignedOpenings(gCompanyDb), DbError);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT AccountID, OpBal1, Amount1 FROM Account ORDER BY AccountID"), before);
    // Has to go before the next call, which would otherwise hit the same error.
    gCompanyDb.exec("DROP TRIGGER outstanding_test_fail");

    // Counts the changed accounts: debtor, creditor and blank side. The kept party and the rent
    // account are not among them.
    EXPECT_EQ(Outstanding::RepairSignedOpenings(gCompanyDb), 3);
    const struct {
        qint64 id;
        double opBal1, amount1;
    } expected[] = {{d, 5000, 5010}, {c, -700, -700}, {blank, -40, -40}, {kept, 123, 123}};
    // For the debtor the opening is +5000 and Amount1 goes from 10 to 5010. The creditor's 700 on
    // side C becomes -700 in both columns.
    for (const auto &e : expected) {
        QSqlQuery q = gCompanyDb.query("SELECT OpBal1, Amount1 FROM Account WHERE AccountID = ?", {e.id});
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), e.opBal1) << e.id;
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), e.amount1) << e.id;
    }
    // Rent has an opening of 90 on side D, yet its signed opening stays null because its group is
    // not a party group.
    EXPECT_TRUE(gCompanyDb.scalar("SELECT OpBal1 FROM Account WHERE AccountID = 5000").isNull());
    EXPECT_EQ(Outstanding::RepairSignedOpenings(gCompanyDb), 0);  // loading again writes nothing more
}

TEST_F(OutstandingViews, CreditOpeningListedAsPayableWhicheverViewRunsFirst)
{
    // Both parties sit in the debtors group with the same plain opening and no signed one; only
    // the side tells them apart, so neither can be placed correctly before the repair has run.
    AddParty({QStringLiteral("Debtor"), 16, 5000.0, QStringLiteral("D"), QVariant(QMetaType(QMetaType::Double))});
    AddParty({QStringLiteral("Advance"), 16, 5000.0, QStringLiteral("C"), QVariant(QMetaType(QMetaType::Double))});
    // The payable grouped view, run first, already counts the opening.
    EXPECT_EQ(Grouped(GroupedOf(false)), (QStringList{"[Sundry Debtors]", "Advance=5000.00", "[Sundry Creditors]"}));
    // The creditors heading is missing here but present in the payable list above: this view drops
    // a group that has no accounts.
    EXPECT_EQ(Grouped(GroupedOf(true)), (QStringList{"[Sundry Debtors]", "Debtor=5000.00"}));
    EXPECT_EQ(Alpha(Payable()), QStringList{"Advance=5000.00"});
    // Read straight from the table, to show that opening a view stores the repaired value and does
    // not just use it in passing.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT OpBal1 FROM Account WHERE AccountName = 'Debtor'").toDouble(), 5000.0);
}

TEST_F(OutstandingViews, GroupedViews)
{
    // Created out of order on purpose: group 41 comes before 40 here, while the views list the
    // groups by id, with 16 and 17 first.
    AddGroup(41, QStringLiteral("Sunrise Traders"), 17);
    AddGroup(40, QStringLiteral("Sundry Walk-in"), 16);
    AddGroup(42, QStringLiteral("Empty Under 16"), 16);
    const qint64 supplier = AddParty({QStringLiteral("Mills"), 17, 0.0});
    const qint64 zero = AddParty({QStringLiteral("Zero"), 16, 0.0});
    const qint64 ramesh = AddParty({QStringLiteral("Ramesh"), 40, 300.0, QStringLiteral("D"), {}, {}, QStringLiteral("9001")});
    const qint64 suresh = AddParty({QStringLiteral("Suresh"), 40, 0.0});
    // Sunny's own name does not contain "Ram", but the agent's name Ramlal begins with it; the
    // account search further down depends on this.
    const qint64 sunny = AddParty({QStringLiteral("Sunny"), 41, 0.0, QStringLiteral("D"), {}, {}, {}, QStringLiteral("Ramlal")});
    AddParty({QStringLiteral("Alone"), 16, 10.0});
    Post(1, supplier, "2025-05-01", "D", 200);  // a supplier in debit: receivable
    // 50 debit and 50 credit cancel out, so this party must appear in neither view.
    Post(2, zero, "2025-05-01", "D", 50);
    Post(3, zero, "2025-05-02", "C", 50);
    Post(4, suresh, "2025-06-01", "D", 80);
    Post(5, sunny, "2025-06-01", "C", 60);
    Post(6, ramesh, "2026-04-01", "D", 1000);  // after the as-on date
    Post(7, ramesh, "2026-03-31", "D", 5, "Sale", "", 1);  // on the date, second books: counts

    GroupedRequest r = GroupedOf(true);
    // Ramesh comes to 300 + 5 = 305, as the 1000 posted a day after the as-on date is left out.
    // Sunrise Traders shows only its heading: it has an account, but Sunny is in credit.
    EXPECT_EQ(Grouped(r), (QStringList{"[Sundry Debtors]", "Alone=10.00", "[Sundry Creditors]", "Mills=200.00",
                                       "[Sundry Walk-in]", "Ramesh=305.00", "Suresh=80.00", "[Sunrise Traders]"}));
    // The payable view also lists groups that have nothing to show, such as Empty Under 16, which
    // has no accounts at all. Sunny's credit of 60 is printed without a sign.
    EXPECT_EQ(Grouped(GroupedOf(false)), (QStringList{"[Sundry Debtors]", "[Sundry Creditors]", "[Sundry Walk-in]",
                                                      "[Sunrise Traders]", "Sunny=60.00", "[Empty Under 16]"}));
    // The group box picks groups by name, any case.
    r.group = QStringLiteral("sun");
    // "sun" begins all four group names in this list, so nothing drops out compared with the
    // unfiltered view.
    EXPECT_EQ(Grouped(r), (QStringList{"[Sundry Debtors]", "Alone=10.00", "[Sundry Creditors]", "Mills=200.00",
                                       "[Sundry Walk-in]", "Ramesh=305.00", "Suresh=80.00", "[Sunrise Traders]"}));
    r.group = QStringLiteral("sunr");
    // One more letter is enough to shut out the three "Sundry" groups.
    EXPECT_EQ(Grouped(r), QStringList{"[Sunrise Traders]"});
    // The account box picks the groups holding a matching account (or agent), with all their accounts.
    r.group.clear();
    r.search = QStringLiteral("Ram");
    // Ramesh matches by name, so his whole group is shown, Suresh included. Sunrise Traders
    // matches through Sunny's agent and keeps its heading although Sunny is not a receivable.
    EXPECT_EQ(Grouped(r), (QStringList{"[Sundry Walk-in]", "Ramesh=305.00", "Suresh=80.00", "[Sunrise Traders]"}));
    // A group selection lists exactly those groups, even one without accounts.
    r.search.clear();
    // Group ids travel as text. 42 is picked before 17, yet the result still starts with 17, so
    // the order of picking has no effect.
    r.selection = Selection{SelectionMode::Group, {QStringLiteral("42"), QStringLiteral("17")}};
    EXPECT_EQ(Grouped(r), (QStringList{"[Sundry Creditors]", "Mills=200.00", "[Empty Under 16]"}));
    // A city selection keeps the accounts of those cities.
    gCompanyDb.exec("UPDATE Account SET City = 'Pune' WHERE AccountID IN (?, ?)", {ramesh, supplier});
    r.selection = Selection{SelectionMode::City, {QStringLiteral("Pune")}};
    // Here the filter works on accounts and not on whole groups: Suresh shares a group with Ramesh
    // but has no city set to Pune, so he is gone. Groups left without any account from the city
    // lose their heading too.
    EXPECT_EQ(Grouped(r), (QStringList{"[Sundry Creditors]", "Mills=200.00", "[Sundry Walk-in]", "Ramesh=305.00"}));
    // A selection mode with nothing picked is the search mode.
    r.selection = Selection{SelectionMode::City, {}};
    // Four headings and four accounts, the same as the unfiltered receivable list. Both search
    // boxes were cleared above, so nothing else narrows the result.
    EXPECT_EQ(Grouped(r).size(), 8);

    // Group rows carry their id and kind; account rows their group's name.
    const QList<Outstanding::GroupedRow> rows = Outstanding::LoadGrouped(gCompanyDb, GroupedOf(true));
    // Guards the indexing below, which would run past the end of a shorter list.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].id, 16);
    EXPECT_EQ(rows[0].kind(), QStringLiteral("Group"));
    EXPECT_EQ(rows[0].groupName, QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(rows[1].kind(), QStringLiteral("Account"));
    EXPECT_EQ(rows[1].groupName, QStringLiteral("Sundry Debtors"));
    // The payable view leaves the group name empty on its heading rows, unlike the receivable one.
    EXPECT_TRUE(Outstanding::LoadGrouped(gCompanyDb, GroupedOf(false))[0].groupName.isEmpty());
}

TEST_F(OutstandingViews, AlphabeticalFiltersAndBounds)
{
    // The parent is 16, so Bina in this group has to count as a customer although her group id is
    // neither 16 nor 17.
    AddGroup(40, QStringLiteral("Walk-in"), 16);
    const qint64 a = AddParty({QStringLiteral("Anil"), 16, 1000.0, QStringLiteral("D"), {}, QStringLiteral("Pune")});
    AddParty({QStringLiteral("Bina"), 40, 1000.0, QStringLiteral("D"), {}, QStringLiteral("Mumbai"), QStringLiteral("98")});
    AddParty({QStringLiteral("Chetan"), 16, 12.0, QStringLiteral("D")});  // no city
    AddParty({QStringLiteral("Deepa"), 17, 450.0, QStringLiteral("C"), {}, QStringLiteral("Pune"), {}, QStringLiteral("Agent Ravi")});
    AddParty({QStringLiteral("Esha"), 17, 20.0, QStringLiteral("D"), {}, QStringLiteral("Surat")});  // creditor in debit
    AddParty({QStringLiteral("Farid"), 16, 30.0, QStringLiteral("C")});                           // debtor in credit
    // Posted on the as-on date itself, so Anil stands at 1000.50. The credit of 1000 a day later
    // must not count, or he would drop to 0.50.
    Post(1, a, "2026-03-31", "D", 0.5);
    Post(2, a, "2026-04-01", "C", 1000);

    // The side of the balance decides, not the group: Esha is a creditor in debit and is listed
    // here, while the debtor Farid, in credit, belongs to the payables. Rows run by name across
    // groups.
    EXPECT_EQ(Alpha(Receivable()),
              (QStringList{"Anil=1000.50", "Bina=1000.00", "Chetan=12.00", "Esha=20.00"}));
    EXPECT_EQ(Alpha(Payable()), (QStringList{"Deepa=450.00", "Farid=30.00"}));

    // Both bounds are strict and apply together. Below 1000 leaves out Bina at exactly 1000.00,
    // and below 500 with above 1000 leaves nobody. "12abc" is read as 12, so Chetan at exactly
    // 12.00 goes too. Text without a leading number sets no bound; read as 0, "abc" would have
    // emptied the list.
    const struct {
        const char *name;
        const char *lessThan, *greaterThan;
        QStringList rows;
    } bounds[] = {
        {"less than 1000 leaves out 1000", "1000", "", {"Chetan=12.00", "Esha=20.00"}},
        {"less than 500 and greater than 1000", "500", "1000", {}},
        {"12abc bounds at 12", "", "12abc", {"Anil=1000.50", "Bina=1000.00", "Esha=20.00"}},
        {"letters set no bound", "abc", "x", {"Anil=1000.50", "Bina=1000.00", "Chetan=12.00", "Esha=20.00"}},
    };
    for (const auto &b : bounds) {
        AlphaRequest r = Receivable();
        r.lessThan = QString::fromLatin1(b.lessThan);
        r.greaterThan = QString::fromLatin1(b.greaterThan);
        EXPECT_EQ(Alpha(r), b.rows) << b.name;
        // Payables take no amount range.
        AlphaRequest p = Payable();
        p.lessThan = r.lessThan;
        p.greaterThan = r.greaterThan;
        // The same bounds are given to the payables, and Deepa and Farid both remain every time.
        EXPECT_EQ(Alpha(p).size(), 2) << b.name;
    }

    // The texts match from the start of a name in any case, so "BI" finds Bina and "pu" finds
    // Pune. An agent's name is searched for payables only. With both kinds unticked the result
    // equals that of both ticked. "%" has to match nobody; taken as an SQL wildcard it would match
    // everyone.
    const struct {
        const char *name;
        bool receivable, customers, suppliers;
        const char *search, *group, *city;
        QStringList rows;
    } filters[] = {
        {"agent name finds payables", false, true, true, "agent", "", "", {"Deepa=450.00"}},
        {"agent name not in receivables", true, true, true, "agent", "", "", {}},
        {"account name prefix, any case", true, true, true, "BI", "", "", {"Bina=1000.00"}},
        {"group name prefix", true, true, true, "", "walk", "", {"Bina=1000.00"}},
        {"a missing city reads 0", true, true, true, "", "", "0", {"Chetan=12.00"}},
        {"a city excludes the city-less", true, true, true, "", "", "pu", {"Anil=1000.50"}},
        {"customers only", true, true, false, "", "", "", {"Anil=1000.50", "Bina=1000.00", "Chetan=12.00"}},
        {"suppliers only", true, false, true, "", "", "", {"Esha=20.00"}},
        {"neither: both groups", true, false, false, "", "", "", {"Anil=1000.50", "Bina=1000.00", "Chetan=12.00", "Esha=20.00"}},
        {"wildcards are plain text", true, true, true, "%", "", "", {}},
    };
    // Every case starts from a fresh request, so no filter carries over into the next one.
    for (const auto &f : filters) {
        AlphaRequest r = f.receivable ? Receivable() : Payable();
        r.customers = f.customers;
        r.suppliers = f.suppliers;
        r.search = QString::fromLatin1(f.search);
        r.group = QString::fromLatin1(f.group);
        r.city = QString::fromLatin1(f.city);
        EXPECT_EQ(Alpha(r), f.rows) << f.name;
    }

    // Selections: the search boxes play no part, but the group box still
    // filters when both kinds are unticked.
    AlphaRequest s = Receivable();
    // A text that matches nobody: if the selection did not override the search box, the lists
    // below would be empty.
    s.search = QStringLiteral("zzz");
    s.selection = Selection{SelectionMode::City, {QStringLiteral("Pune"), QStringLiteral("Surat")}};
    // Several picked cities are alternatives: Anil is from Pune, Esha from Surat, and both are
    // kept.
    EXPECT_EQ(Alpha(s), (QStringList{"Anil=1000.50", "Esha=20.00"}));
    s.selection = Selection{SelectionMode::Group, {QStringLiteral("40")}};
    EXPECT_EQ(Alpha(s), QStringList{"Bina=1000.00"});
    // Unticking both kinds brings the group box back into play on top of the selection. Bina's
    // group is Walk-in, which does not begin with "sundry", so no row meets both conditions.
    s.customers = s.suppliers = false;
    s.group = QStringLiteral("sundry");
    EXPECT_TRUE(Alpha(s).isEmpty());
    // A mode with nothing picked is the search mode.
    AlphaRequest empty = Receivable();
    empty.selection = Selection{SelectionMode::Group, {}};
    // All four receivables, so an empty pick does not mean "match nothing".
    EXPECT_EQ(Alpha(empty).size(), 4);
    // Entries after the as-on date do not count; on the date they do.
    AlphaRequest early = Receivable();
    early.asOn = QDate(2026, 3, 30);
    // One day earlier the 0.50 posted on 31 March is not yet counted, leaving 1000.00. value(0)
    // gives an empty string for an empty list, so a missing row fails the comparison instead of
    // crashing.
    EXPECT_EQ(Alpha(early).value(0), QStringLiteral("Anil=1000.00"));
}

TEST_F(OutstandingViews, SelectionListsAndTotals)
{
    AddGroup(40, QStringLiteral("Walk-in"), 16);
    AddParty({QStringLiteral("Anil"), 16, 1.0, QStringLiteral("D"), {}, QStringLiteral("Pune")});
    AddParty({QStringLiteral("Bina"), 40, 1.0, QStringLiteral("D"), {}, QStringLiteral("Agra")});
    // Has no city, which is what puts the empty entry into the city list below.
    AddParty({QStringLiteral("Chetan"), 17, 1.0, QStringLiteral("D")});
    QStringList groups;
    for (const auto &e : Outstanding::AllGroups(gCompanyDb))
        groups << e.text + QLatin1Char(':') + e.id;
    // Sorted by name and not by id: 17 comes before 16.
    EXPECT_EQ(groups, (QStringList{"Sundry Creditors:17", "Sundry Debtors:16", "Walk-in:40"}));
    QStringList cities;
    for (const auto &e : Outstanding::AllCities(gCompanyDb))
        cities << e.text;
    // Each city appears once in sorted order, with the empty one first.
    EXPECT_EQ(cities, (QStringList{QString(), QStringLiteral("Agra"), QStringLiteral("Pune")}));

    const QList<Outstanding::ListEntry> ticked{{QString(), QString()}, {QStringLiteral("Pune"), QString()},
                                                {QStringLiteral("Agra"), QString()}};
    // In city mode the text is the value and the blank entry is dropped. The rest keep the order
    // in which they were ticked, so Pune stays ahead of Agra. In group mode the id is taken
    // instead, "40" and not "Walk-in".
    EXPECT_EQ(Outstanding::SelectionValues(SelectionMode::City, ticked), (QStringList{"Pune", "Agra"}));
    EXPECT_EQ(Outstanding::SelectionValues(SelectionMode::Group, {{QStringLiteral("Walk-in"), QStringLiteral("40")}}),
              QStringList{"40"});

    // An empty list still gives a printable amount, not an empty text.
    EXPECT_EQ(Outstanding::TotalText({}), QStringLiteral("0.00"));
    // 123456.25 + 0.25 = 123456.50; the "x" adds nothing and does not spoil the sum. Digits are
    // grouped the Indian way, by two above the last three.
    EXPECT_EQ(Outstanding::TotalText({QStringLiteral("123456.25"), QStringLiteral("0.25"), QStringLiteral("x")}),
              QStringLiteral("1,23,456.50"));
}

TEST(OutstandingPrints, DispatchTable)
{
    using Outstanding::Routine;
    using Outstanding::View;
    // The groups flag changes the outcome only for receivables printed without slips. Payables use
    // the alphabetical routine either way, and slips keep the routine but switch the layout. With
    // no view chosen there is no routine and the layout is empty, even when slips are asked for.
    const struct {
        bool slips;
        View view;
        bool groups;
        Routine routine;
        const char *layout;
    } cases[] = {
        {false, View::Receivable, true, Routine::ReceivableGroup, "Outstanding Grouped.rpt"},
        {false, View::Receivable, false, Routine::ReceivableAlpha, "Outstanding.rpt"},
        {false, View::Payable, true, Routine::PayableAlpha, "Outstanding.rpt"},
        {false, View::Payable, false, Routine::PayableAlpha, "Outstanding.rpt"},
        {true, View::Receivable, true, Routine::ReceivableAlpha, "Slips.rpt"},
        {true, View::Receivable, false, Routine::ReceivableAlpha, "Slips.rpt"},
        {true, View::Payable, true, Routine::PayableAlpha, "Slips.rpt"},
        {false, View::None, false, Routine::None, ""},
        {true, View::None, true, Routine::None, ""},
    };
    for (const auto &c : cases) {
        const Outstanding::PrintPlan p = Outstanding::PrintOf(c.slips, c.view, c.groups);
        EXPECT_EQ(p.routine, c.routine);
        EXPECT_EQ(p.layout, QString::fromLatin1(c.layout));
    }
}

TEST_F(OutstandingViews, StagingRows)
{
    const qint64 a = AddParty({QStringLiteral("Anil"), 16, 1.0, QStringLiteral("D"), {}, QStringLiteral("Pune")});
    // Fills the second address line and OT20, which are not on the printed line itself and so have
    // to be looked up from the account while staging.
    gCompanyDb.exec("UPDATE Account SET Address2 = 'Lane', OT20 = 'Camp' WHERE AccountID = ?", {a});
    using Outstanding::PrintLine;
    using Outstanding::Routine;
    // Four lines for four situations: a known account, an id that no account has, an unticked line
    // and a ticked group heading. The last field of each is the tick.
    const QList<PrintLine> lines{
        {QStringLiteral("Anil"), QString::number(a), QStringLiteral("1234.50"), QStringLiteral("98"), QStringLiteral("Pune"),
         QStringLiteral("Sundry Debtors"), QStringLiteral("Account"), true},
        {QStringLiteral("Gone"), QStringLiteral("99999"), QStringLiteral("10.00"), {}, {}, QStringLiteral("Sundry Debtors"),
         QStringLiteral("Account"), true},
        {QStringLiteral("Unticked"), QString::number(a), QStringLiteral("5.00"), {}, {}, {}, QStringLiteral("Account"), false},
        {QStringLiteral("Sundry Debtors"), QStringLiteral("16"), {}, {}, {}, QStringLiteral("Sundry Debtors"),
         QStringLiteral("Group"), true},
    };
    // Only the unticked line is left out here.
    EXPECT_EQ(Outstanding::StageRows(gCompanyDb, Routine::ReceivableAlpha, lines).size(), 3);  // the group row is ticked
    // The grouped routine takes two of the same four lines, one fewer than the alphabetical one.
    EXPECT_EQ(Outstanding::StageRows(gCompanyDb, Routine::ReceivableGroup, lines).size(), 2);
    // The payable routine ignores the ticks and stages every line.
    EXPECT_EQ(Outstanding::StageRows(gCompanyDb, Routine::PayableAlpha, lines).size(), 4);
    // Without a routine nothing is staged, whatever is ticked.
    EXPECT_TRUE(Outstanding::StageRows(gCompanyDb, Routine::None, lines).isEmpty());

    // Adds a company only if the table is empty, because the UPDATE below would otherwise have no
    // row to change and the header fields would stay blank.
    gCompanyDb.exec("INSERT INTO Company (CompanyName) SELECT 'x' WHERE NOT EXISTS (SELECT 1 FROM Company)");
    gCompanyDb.exec("UPDATE Company SET CompanyName = 'Test Tailors', email = 'shop@example.com', DutyType = '27ABCDE1234F1Z5'");
    // Rows are built from the company database but land in the Printing table of the catalog
    // database, which is why the query below reads from there.
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, Outstanding::StageRows(gCompanyDb, Routine::ReceivableAlpha, lines),
                               Outstanding::PrintHeader(Routine::ReceivableAlpha, kAsOn));
    // The checks below go by position in this column list, so a column added in the middle shifts
    // all later indexes.
    QSqlQuery q = gCatalogDb.query("SELECT t1, N1, N2, T19, T20, T31, t2, t3, t4, T22, t23, T17, c1, c7, c8 FROM Printing ORDER BY rowid");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Anil"));
    // The balance text "1234.50" is stored as a number.
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 1234.5);
    EXPECT_EQ(q.value(2).toLongLong(), a);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("98"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Pune"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("Sundry Debtors"));
    // From here the values come from the account record and not from the printed line: the address
    // lines, the city and OT20.
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("Anil Street"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("Lane"));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("Pune"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("Camp"));
    // The group name is written to two columns, T31 and t23, and both are checked.
    EXPECT_EQ(q.value(10).toString(), QStringLiteral("Sundry Debtors"));
    // T17 holds the heading from the print header; the three values after it come from the Company
    // row updated above.
    EXPECT_EQ(q.value(11).toString(), QStringLiteral("OUTSTANDING RECEIVABLE REPORT AS ON : 31-03-2026"));
    EXPECT_EQ(q.value(12).toString(), QStringLiteral("Test Tailors"));
    EXPECT_EQ(q.value(13).toString(), QStringLiteral("shop@example.com"));
    EXPECT_EQ(q.value(14).toString(), QStringLiteral("27ABCDE1234F1Z5"));
    ASSERT_TRUE(q.next());
    // The line whose id matches no account is still staged, in its original place, with an empty
    // address. Dropping it would leave its 10.00 out of the print.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Gone"));
    EXPECT_TRUE(q.value(6).toString().isEmpty());  // no account: no address
    // The heading depends on the routine: the payable one gets its own wording with the same date
    // format.
    EXPECT_EQ(Outstanding::PrintHeader(Routine::PayableAlpha, kAsOn).period,
              QStringLiteral("OUTSTANDING PAYABLE REPORT AS ON : 31-03-2026"));
}

}  // namespace outstanding_test
