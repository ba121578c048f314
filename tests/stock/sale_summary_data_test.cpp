// The sale summary's sums: the kinds of each heading and F9's cycle, the
// seven valuations on one item, the six sorts, the search fields (a rate
// found by its text), the agent matched whole, Expand's batch rows and the
// totals, and the print staging.

#include "common/Db.h"
#include "common/globals.h"
#include "sale_register_fixture.h"
#include "stock/SaleSummaryData.h"

#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

namespace sale_summary_data_test {
using namespace sale_register_fixture;
using SaleSummary::Request;
using SaleSummary::Row;

// Runs the sale summary on a small set of books whose sums can be worked out by hand. SetUp stores
// six vouchers in gCompanyDb; a test then takes the June request, changes a few of its fields,
// passes it to Load and compares the rows by their columns. Totals and StagePrint work on rows
// that Load returned, so those tests load first. In June the sales hold Shirt 4, Trouser 3 and
// Ghost 1, free pieces included, and the expected totals follow from these.
class SaleSummaryData : public CompanyTest {
protected:
    // Vouchers 1 and 2 are the June sales, 3 to 5 bring in one other kind each, and 6 falls in
    // July. The tests share these lines, so a changed quantity or amount moves the expected
    // figures of several of them.
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        // The four prices differ so that each price valuation of 4 Shirts gives its own figure:
        // 400, 320, 480 or 240.
        AddItem(db, 11, "Shirt", {{"SalePrice", 100}, {"BasicPrice", 80}, {"MRP", 120}, {"PurchasePrice", 60},
                                  {"ItemCompanyName", "Raymond"}, {"ItemGroupName", "Shirts"}});
        AddItem(db, 12, "Trouser", {{"SalePrice", 200}, {"ItemGroupName", "Bottoms"}});
        // AccountsGroupID 50 puts these two names in the agent list; Ramesh below is stored
        // without it and stays out.
        AddAccount(db, 3001, "Anil", {{"AccountsGroupID", 50}});
        AddAccount(db, 3002, "Sunil", {{"AccountsGroupID", 50}});
        AddAccount(db, 2001, "Ramesh");
        // The id is passed a second time after the date, and each voucher is made out to account
        // 2001, so the tests differ by kind, date and lines, not by party.
        auto voucher = [&db](qint64 id, const char *kind, const QDate &date) {
            AddVoucher(db, id, kind, date, id, QString(), 2001, "Ramesh", 0);
        };
        voucher(1, "Sale", QDate(2025, 6, 1));
        // The free piece counts in the quantity, 2 + 1 = 3. After discount the line is worth 200 -
        // 20 = 180, and its net value is the stored SubTotal, 189.
        AddLine(db, 1, 1, 11, "Shirt", 2,
                {{"Free", 1}, {"BasicAmount", 200}, {"DiscountAmt", 20}, {"SubTotal", 189}, {"BatchID", 1}, {"BatchNo", "B1"},
                 {"BrokerName", "Anil"}, {"VatPercentage", 5}, {"VatSlabName", "GST 5%"}, {"ItemCompanyName", "Raymond"},
                 {"SaltName", "S"}});
        // Has no free piece, discount, company, slab or salt, so a search on those fields leaves
        // it out and Shirt drops from 4 to 3. The small "anil" tests that case is ignored, and the
        // rate 50 that "5" matches more than 5.
        AddLine(db, 1, 2, 11, "Shirt", 1,
                {{"BasicAmount", 100}, {"SubTotal", 105}, {"BatchID", 2}, {"BatchNo", "B2"}, {"BrokerName", "anil"},
                 {"VatPercentage", 50}});
        voucher(2, "Sale", QDate(2025, 6, 2));
        AddLine(db, 2, 1, 12, "Trouser", 3, {{"BasicAmount", 600}, {"SubTotal", 630}, {"BrokerName", "Sunil"}, {"VatPercentage", 5.5}});
        // Item 13 has no AddItem call, so this line tests a sale whose item is not in Items.
        AddLine(db, 2, 2, 13, "Ghost", 1, {{"BasicAmount", 50}, {"SubTotal", 50}, {"VatPercentage", 12}});
        // A kind that SALE SUMMARY leaves out and MY SALE SUMMARY lists alone.
        voucher(3, "Stock Issue", QDate(2025, 6, 3));
        AddLine(db, 3, 1, 11, "Shirt", 4, {{"BasicAmount", 400}, {"SubTotal", 400}});
        // Purchase is for Shirt and Stock Receive for Trouser, so the names alone show which kinds
        // a purchase heading took.
        voucher(4, "Purchase", QDate(2025, 6, 3));
        AddLine(db, 4, 1, 11, "Shirt", 10, {{"BasicAmount", 600}, {"SubTotal", 630}});
        voucher(5, "Stock Receive", QDate(2025, 6, 3));
        AddLine(db, 5, 1, 12, "Trouser", 5, {{"BasicAmount", 500}, {"SubTotal", 500}});
        voucher(6, "Sale", QDate(2025, 7, 3));  // after the period
        AddLine(db, 6, 1, 11, "Shirt", 9, {{"BasicAmount", 900}, {"SubTotal", 900}});
    }
    // The base request: all of June, and two searches with empty text, which narrow nothing. Tests
    // overwrite only the fields they are about.
    static Request june(const QString &heading = SaleSummary::kSaleSummary)
    {
        Request r;
        r.heading = heading;
        r.from = QDate(2025, 6, 1);
        r.to = QDate(2025, 6, 30);
        r.searches = {SaleSummary::Search{"ItemName", ""}, SaleSummary::Search{"ItemName", ""}};
        return r;
    }
    // Keeps the order of the rows, so comparing with a list checks the sorting as well as which
    // items are there.
    static QStringList names(const QList<Row> &rows)
    {
        QStringList out;
        for (const Row &r : rows)
            out << r.columns[SaleSummary::ColName];
        return out;
    }
    // Compares the whole name, so "Shirt" finds the item row and not its batch rows, whose names
    // are indented. Gives nullptr when no row has the name.
    static const Row *find(const QList<Row> &rows, const QString &name)
    {
        for (const Row &r : rows)
            if (r.columns[SaleSummary::ColName] == name)
                return &r;
        return nullptr;
    }
};

TEST_F(SaleSummaryData, HeadingsChooseTheirKindsAndF9CyclesWithinTheFamily)
{
    // Three steps through next lead back to the first heading of a family. ORDER SUMMARY belongs
    // to neither family: it lists nothing and is its own next heading.
    const struct {
        const char *heading, *next;
        QStringList items;
    } cases[] = {
        {"SALE SUMMARY", "MY SALE SUMMARY", {"Ghost", "Shirt", "Trouser"}},
        {"MY SALE SUMMARY", "FULL SALE SUMMARY", {"Shirt"}},
        {"FULL SALE SUMMARY", "SALE SUMMARY", {"Ghost", "Shirt", "Trouser"}},
        {"PURCHASE SUMMARY", "MY PURCHASE SUMMARY", {"Shirt"}},
        {"MY PURCHASE SUMMARY", "FULL PURCHASE SUMMARY", {"Trouser"}},
        {"FULL PURCHASE SUMMARY", "PURCHASE SUMMARY", {"Shirt", "Trouser"}},
        {"ORDER SUMMARY", "ORDER SUMMARY", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(names(SaleSummary::Load(gCompanyDb, june(c.heading))), c.items) << c.heading;
        EXPECT_EQ(SaleSummary::NextHeading(c.heading), c.next);
    }
    // Both books of sales: the Shirt of the sales and of the second books.
    const Row *shirt = find(SaleSummary::Load(gCompanyDb, june("FULL SALE SUMMARY")), "Shirt");
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->columns[SaleSummary::ColQty], "8");
}

TEST_F(SaleSummaryData, TheSevenValuationsOfOneItem)
{
    // The first three valuations add up stored amounts: 200 + 100 = 300, less the discount of 20 =
    // 280, and 189 + 105 = 294. The other four multiply the quantity 4 by a price of the item.
    const struct {
        const char *valuation, *shirt, *ghost;
    } cases[] = {
        {"Actual Amount (Basic)", "300.00", "50.00"},
        {"Actual Amount (After Discount)", "280.00", "50.00"},
        {"Net Amount", "294.00", "50.00"},
        {"As Per Sale Price", "400.00", ""},  // Sale Qty 4 (free included)
        {"As Per Basic Price", "320.00", ""},
        {"As Per M.R.P.", "480.00", ""},
        {"As Per Purchase Price", "240.00", ""},
    };
    // Ties the table to the list of entries: an added valuation fails here until it gets a case of
    // its own.
    ASSERT_EQ(SaleSummary::ValuationEntries().size(), 7);
    for (const auto &c : cases) {
        Request r = june();
        r.valuation = c.valuation;
        const QList<Row> rows = SaleSummary::Load(gCompanyDb, r);
        const Row *shirt = find(rows, "Shirt");
        const Row *ghost = find(rows, "Ghost");
        ASSERT_TRUE(shirt && ghost);
        // The fifth and sixth cells are empty here, so the net pair after them repeats the
        // quantity and value.
        EXPECT_EQ(shirt->columns, (QStringList{"11", "Shirt", "4", c.shirt, "", "", "4", c.shirt, "Raymond", "Shirts"}))
            << c.valuation;
        // With no item there is no price, and the value stays empty instead of reading 0.00; the
        // stored amounts still give 50.00.
        EXPECT_EQ(ghost->columns[SaleSummary::ColValue], c.ghost) << c.valuation;
        EXPECT_EQ(ghost->columns[SaleSummary::ColNetValue], c.ghost) << c.valuation;
        EXPECT_EQ(ghost->columns[SaleSummary::ColCompany], "");  // no Items row
    }
}

TEST_F(SaleSummaryData, TheSixSortsTiesByName)
{
    // In the value sorts Trouser leads with a basic amount of 600, against 300 for Shirt and 50
    // for Ghost.
    const struct {
        const char *sort;
        QStringList order;
    } cases[] = {
        {"Itemname Wise (A-Z)", {"Ghost", "Shirt", "Trouser"}},
        {"Itemname Wise (Z-A)", {"Trouser", "Shirt", "Ghost"}},
        // By Qty alone: Shirt (3 and 1 free) ties with Trouser (3).
        {"Max Sold Items First", {"Shirt", "Trouser", "Ghost"}},
        {"Minimum Sold Items First", {"Ghost", "Shirt", "Trouser"}},
        {"Max Value Items First", {"Trouser", "Shirt", "Ghost"}},
        {"Minimum Value Items First", {"Ghost", "Shirt", "Trouser"}},
    };
    ASSERT_EQ(SaleSummary::SortEntries().size(), 6);
    for (const auto &c : cases) {
        Request r = june();
        r.sort = c.sort;
        EXPECT_EQ(names(SaleSummary::Load(gCompanyDb, r)), c.order) << c.sort;
    }
}

TEST_F(SaleSummaryData, SearchFieldsAndTheAgentNarrowTheLines)
{
    // The searches read what is stored on the line, not in Items: "ray" gives Shirt 3, not 4,
    // because only the first line carries the company, though the item has it too.
    const struct {
        const char *field, *text, *agent;
        QStringList items;
        const char *shirtQty;
    } cases[] = {
        {"VatPercentage", "5", "", {"Shirt", "Trouser"}, "4"},  // 5, 50 and 5.5
        {"VatPercentage", "5.", "", {"Trouser"}, ""},
        {"ItemCompanyName", "ray", "", {"Shirt"}, "3"},
        {"VatSlabName", "GST", "", {"Shirt"}, "3"},
        {"SaltName", "s", "", {"Shirt"}, "3"},
        {"ItemName", "%", "", {}, ""},  // typed text is literal
        {"ItemName", "", "ANIL", {"Shirt"}, "4"},  // the whole name, any case
        {"ItemName", "", "Sun", {}, ""},
        {"ItemName", "", "<<Agent Wise Report>>", {"Ghost", "Shirt", "Trouser"}, "4"},
    };
    for (const auto &c : cases) {
        Request r = june();
        r.searches[0] = {c.field, c.text};
        // An empty agent in the table leaves the request's own default in place. The entry in
        // angle brackets is a choice that filters nothing, so it gives the same items as no agent.
        if (*c.agent)
            r.agent = c.agent;
        const QList<Row> rows = SaleSummary::Load(gCompanyDb, r);
        EXPECT_EQ(names(rows), c.items) << c.field << " " << c.text << " " << c.agent;
        if (const Row *shirt = find(rows, "Shirt")) {
            EXPECT_EQ(shirt->columns[SaleSummary::ColQty], c.shirtQty) << c.field << " " << c.text;
        }
    }
    // The unfiltered choice comes first, then the agents by name.
    EXPECT_EQ(SaleSummary::LoadAgents(gCompanyDb), (QStringList{"<<Agent Wise Report>>", "Anil", "Sunil"}));
}

TEST_F(SaleSummaryData, ExpandAddsBatchRowsThatBreakTheItemDownWithoutCountingTwice)
{
    Request r = june();
    r.valuation = "Net Amount";
    r.expand = true;
    const QList<Row> rows = SaleSummary::Load(gCompanyDb, r);
    // An item row is followed by its batch rows. Lines without a batch get one too, with only the
    // indent as its name, as under Ghost and Trouser.
    EXPECT_EQ(names(rows), (QStringList{"Ghost", "       ", "Shirt", "       B1", "       B2", "Trouser", "       "}));
    // On a batch row the first cell holds the BatchID, not the item's id, and company and group
    // stay empty. B1 and B2 make up the item: 189 + 105 = 294.
    EXPECT_EQ(rows[3].columns, (QStringList{"1", "       B1", "3", "189.00", "", "", "3", "189.00", "", ""}));
    EXPECT_EQ(rows[4].columns[SaleSummary::ColValue], "105.00");
    EXPECT_EQ(rows[4].itemName, "Shirt");  // what a double-click hands over
    // Totals must pass over rows with this flag; counting them too would double the sums to 16 and
    // 1948.00.
    EXPECT_TRUE(rows[3].batch);
    // The batch rows add up to their item and leave the totals alone.
    EXPECT_EQ(SaleSummary::Totals(rows),
              (std::array<QString, 6>{"8", "974.00", "0", "0.00", "8", "974.00"}));
    r.expand = false;
    EXPECT_EQ(SaleSummary::Totals(SaleSummary::Load(gCompanyDb, r)), SaleSummary::Totals(rows));

    // With the agent the batch rows sum the same lines as their item row;
    // other valuations leave the batch values empty.
    r.expand = true;
    // Both Shirt lines are Anil's, so the list is one item row and its two batches, and the rows
    // can be checked by index.
    r.agent = "Anil";
    r.valuation = "As Per Sale Price";
    const QList<Row> anil = SaleSummary::Load(gCompanyDb, r);
    ASSERT_EQ(anil.size(), 3);
    EXPECT_EQ(anil[0].columns[SaleSummary::ColValue], "400.00");
    EXPECT_EQ(anil[1].columns[SaleSummary::ColQty], "3");
    EXPECT_EQ(anil[2].columns[SaleSummary::ColQty], "1");
    EXPECT_EQ(anil[1].columns[SaleSummary::ColValue], "");

    // An empty list: every total "0".
    r.from = r.to = QDate(2025, 5, 1);
    // With no rows the amounts read "0" too, where a filled list gives "0.00".
    EXPECT_EQ(SaleSummary::Totals(SaleSummary::Load(gCompanyDb, r)), (std::array<QString, 6>{"0", "0", "0", "0", "0", "0"}));
}

TEST_F(SaleSummaryData, PrintStagesEveryRowWithTheTotalsAndTheHeading)
{
    // Supplies the company name and TIN that the staged rows repeat in c1 and c7.
    AddCompanyRow(gCompanyDb);
    Request r = june();
    r.valuation = "Net Amount";
    r.expand = true;
    const QList<Row> rows = SaleSummary::Load(gCompanyDb, r);
    // Three item rows and four batch rows make 7. The heading passed differs from the request's,
    // which shows that the print uses the argument.
    EXPECT_EQ(SaleSummary::StagePrint(gCatalogDb, gCompanyDb, rows, SaleSummary::Totals(rows), "PURCHASE SUMMARY",
                                      QDate(2025, 6, 1), QDate(2025, 6, 30)),
              7);
    // N1 numbers the rows from 1, so 3 is Shirt and 4 its first batch. The id is not among these
    // cells, figures lose their trailing zeros (294.00 becomes 294) and the empty middle pair
    // becomes 0.
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT N1, t1, t2, t3, t4, T5, T6, T7, T8, t9 FROM Printing WHERE N1 IN (3, 4)"),
              "N1=double:3, t1=QString:Shirt, t2=QString:4, t3=QString:294, t4=QString:0, T5=QString:0, T6=QString:4, "
              "T7=QString:294, T8=QString:Raymond, t9=QString:Shirts\n"
              "N1=double:4, t1=QString:       B1, t2=QString:3, t3=QString:189, t4=QString:0, T5=QString:0, T6=QString:3, "
              "T7=QString:189, T8=QString:, t9=QString:");
    // DISTINCT must give a single line: heading, period, totals and company are the same on all
    // staged rows.
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT DISTINCT T16, t21, T22, t23, T24, T25, T26, c1, c7 FROM Printing"),
              "T16=QString:PURCHASE SUMMARY From Date : 01-06-2025 To : 30-06-2025, T21=QString:8, T22=QString:974, "
              "T23=QString:0, T24=QString:0, T25=QString:8, T26=QString:974, c1=QString:Test Tailors, c7=QString:TIN-77");
}

}  // namespace sale_summary_data_test
