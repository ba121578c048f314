// The order and purchase register's data: a voucher's details on its first
// line only, vouchers numbered alike kept apart, the bills counted, empty
// search texts adding nothing, the three boxes' entries, the item choice,
// missing values, the totals, the print staging with both uses of the shared
// layout, and the covering index of the upgrade.

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/ReportPrintPipeline.h"
#include "sale_register_fixture.h"
#include "stock/SaleRegisterData.h"

#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

namespace sale_register_data_test {
using namespace sale_register_fixture;
using SaleRegister::Line;
using SaleRegister::Request;

// Checks the register from the query to the printed page on a few orders built by hand. SetUp()
// enters two June orders with four lines between them, plus a June purchase and a July order that
// must stay out of the order list. Load() turns a Request into lines, and Totals() and
// StagePrint() work on those lines, so most tests start from june() and change one thing. The
// print tests then read the Printing table or the texts painted from it. Many expected values are
// sums over the lines in SetUp(), so a change there has to be followed through the tests.
class SaleRegisterData : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddAccount(db, 2001, "Ramesh", {{"mobile", "9876500001"}, {"City", "Pune"}, {"OT23", "27"}, {"State", "Maharashtra"}});
        AddAccount(db, 2002, "Ravi", {{"City", "Nashik"}});  // no mobile recorded
        // Order 1: three lines; order 2 without a narration.
        AddVoucher(db, 1, "Order", QDate(2025, 6, 1), 1, "A12", 2001, "Ramesh", 1180,
                   {{"LongNarration", "urgent"}, {"UserName", "ADMIN"}});
        // The amounts follow from each other: 600 less 10 percent is 540 taxable, 5 percent tax on
        // that is 27, and together they make 567. With the other two lines, 567 + 400 + 213 gives
        // the voucher's 1180.
        AddLine(db, 1, 1, 11, "Shirt", 2, {{"SelectedPrice", 300}, {"BasicAmount", 600}, {"DiscountRate", 10},
                                            {"DiscountAmt", 60}, {"TaxPercentage", 5}, {"TaxAmount", 27}, {"SubTotal", 567},
                                            {"TaxableAmt", 540}, {"SaltName", "O"}, {"PurchaseBillNo", "A12"}});
        // The only line with an agent, so a search by agent name must return one line of this
        // order and not all three.
        AddLine(db, 1, 2, 12, "Trouser", 1, {{"SelectedPrice", 400}, {"BasicAmount", 400}, {"SubTotal", 400},
                                              {"TaxableAmt", 400}, {"SaltName", "S"}, {"BrokerName", "Agent Anil"}});
        AddLine(db, 1, 3, 13, "Kurta", 0.5, {{"SelectedPrice", 426}, {"BasicAmount", 213}, {"SubTotal", 213},
                                              {"TaxableAmt", 213}, {"SaltName", "O"}});
        AddVoucher(db, 2, "Order", QDate(2025, 6, 2), 2, "12A", 2002, "Ravi", 250, {{"Transport", "Blue Dart"}});
        // The line's bill number L12 differs from the voucher's 12A, which lets the searches prove
        // which of the two a box reads.
        AddLine(db, 2, 1, 11, "Shirt", 1, {{"BasicAmount", 250}, {"SubTotal", 250}, {"PurchaseBillNo", "L12"},
                                            {"GSTIN", "27AAA"}, {"HSNCode", "6205"}});
        // A purchase and an order outside June.
        AddVoucher(db, 3, "Purchase", QDate(2025, 6, 2), 1, "P-9", 2002, "Ravi", 900);
        AddLine(db, 3, 1, 14, "Cloth", 10, {{"BasicAmount", 900}, {"SubTotal", 900}});
        AddVoucher(db, 4, "Order", QDate(2025, 7, 1), 3, "A13", 2001, "Ramesh", 100);
        AddLine(db, 4, 1, 11, "Shirt", 1);
    }
    static Request june(const QString &header = SaleRegister::kOrderRegister)
    {
        Request r;
        r.header = header;
        r.from = QDate(2025, 6, 1);
        r.to = QDate(2025, 6, 30);
        // Each of the three boxes gets an entry with an empty text. Tests replace a single box and
        // leave the others without effect.
        r.searches = {SaleRegister::Search{"AccountName", ""}, SaleRegister::Search{"Mobile", ""},
                      SaleRegister::Search{"LongNarration", ""}};
        return r;
    }
    static QList<qint64> vouchers(const QList<Line> &lines)
    {
        // Gives one id for each line, not for each voucher, in list order. {1, 1, 1, 2} therefore
        // means three lines of order 1 followed by one of order 2.
        QList<qint64> out;
        for (const Line &l : lines)
            out << l.voucherId;
        return out;
    }
};

TEST_F(SaleRegisterData, AVouchersDetailsStandOnItsFirstLineOnly)
{
    const QList<Line> lines = SaleRegister::Load(gCompanyDb, june());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].columns, (QStringList{"1", "01-06-2025", "A12", "Ramesh", "O", "Shirt", "2", "300.00", "600.00",
                                             "10.00", "60.00", "5.00", "27.00", "567.00", "1180.00", "540.00", "1"}));
    for (int i : {1, 2}) {
        EXPECT_FALSE(lines[i].first);
        // The id stays on the later lines while date, bill number, party and bill amount are
        // blank, so a line can still be traced to its voucher.
        EXPECT_EQ(lines[i].columns[SaleRegister::ColId], "1");
        for (int c : {1, 2, 3, 14, 16})
            EXPECT_EQ(lines[i].columns[c], "") << i << " " << c;
    }
    // Quantities appear without padding, unlike the amounts with their two decimals.
    EXPECT_EQ(lines[2].columns[SaleRegister::ColQty], "0.5");
    EXPECT_EQ(lines[3].columns.mid(0, 4), (QStringList{"2", "02-06-2025", "12A", "Ravi"}));
    EXPECT_TRUE(lines[3].first);
}

TEST_F(SaleRegisterData, TwoOrdersNumberedAlikeOnOneDayStayApart)
{
    const Db &db = gCompanyDb;
    // Numbering by sale type: two orders 7 on one day, their lines entered in turns.
    AddVoucher(db, 20, "Order", QDate(2025, 6, 5), 7, "S7", 2001, "Ramesh", 100);
    AddVoucher(db, 21, "Order", QDate(2025, 6, 5), 7, "T7", 2002, "Ravi", 200);
    // The line numbers alternate between the vouchers, 1 and 3 here against 2 and 4 there. Sorting
    // by date, voucher number and line alone would mix the two orders and break the rule of one
    // first line for each.
    AddLine(db, 20, 1, 11, "Shirt", 1);
    AddLine(db, 21, 2, 12, "Trouser", 1);
    AddLine(db, 20, 3, 13, "Kurta", 1);
    AddLine(db, 21, 4, 11, "Shirt", 1);
    Request r = june();
    r.from = r.to = QDate(2025, 6, 5);
    const QList<Line> lines = SaleRegister::Load(db, r);
    EXPECT_EQ(vouchers(lines), (QList<qint64>{20, 20, 21, 21}));
    EXPECT_EQ(lines[2].columns[SaleRegister::ColBillAmt], "200.00");
    EXPECT_EQ(lines[3].columns[SaleRegister::ColBillAmt], "");
    EXPECT_EQ(SaleRegister::Totals(lines)[0], "2");
}

TEST_F(SaleRegisterData, BillsCountTheVouchersListedWhateverTheirNumbers)
{
    // "A12" begins with a letter and "12A" with digits: each is one bill.
    const auto t = SaleRegister::Totals(SaleRegister::Load(gCompanyDb, june()));
    // Two bills and four lines; quantity 2 + 1 + 0.5 + 1 = 4.50; basic amount 600 + 400 + 213 +
    // 250 = 1463; taxable 540 + 400 + 213 = 1153, as order 2 has none recorded; net 567 + 400 +
    // 213 + 250 = 1430.
    EXPECT_EQ(t, (std::array<QString, 10>{"2", "4", "4.50", "1463.00", "60.00", "1153.00", "27.00", "1430.00", "0", "0"}));
    // A period without lines: every box keeps its starting "0".
    Request none = june();
    none.from = none.to = QDate(2025, 5, 1);
    EXPECT_EQ(SaleRegister::Totals(SaleRegister::Load(gCompanyDb, none)),
              (std::array<QString, 10>{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(SaleRegisterData, EmptySearchTextsListLinesWithoutMobileOrNarration)
{
    // Ravi has no mobile and order 2 no narration: with the opening boxes
    // and empty texts both orders are listed.
    EXPECT_EQ(vouchers(SaleRegister::Load(gCompanyDb, june())), (QList<qint64>{1, 1, 1, 2}));
}

TEST_F(SaleRegisterData, EachSearchEntryNarrowsByItsColumn)
{
    // The texts match from the start of a value, whatever the case of the letters: "12" finds the
    // bill 12A but not A12, and "ram" finds Ramesh. Numbers are matched as text too, so "118"
    // finds the amount 1180.
    const struct {
        int box;
        const char *entry, *text;
        // One id for each line expected, so a search on a line's own column may return fewer lines
        // of an order than a search on its voucher or party.
        QList<qint64> expected;
    } cases[] = {
        {0, "AccountName", "ram", {1, 1, 1}},
        {0, "Mobile", "98765", {1, 1, 1}},
        {1, "Mobile", "98765", {1, 1, 1}},
        {0, "ItemName", "shi", {1, 2}},
        {0, "Bill No.", "L1", {2}},    // the line's own bill number
        {1, "Bill No.", "L1", {}},     // the voucher's
        {1, "Bill No.", "12", {2}},
        {0, "Vch No.", "2", {2}},
        {0, "Agent Name", "agent a", {1}},
        {0, "A/c Group", "sundry", {1, 1, 1, 2}},
        {1, "Username", "adm", {1, 1, 1}},
        {0, "City", "nas", {2}},
        {0, "GST No.", "27A", {2}},
        {0, "State", "Maha", {1, 1, 1}},
        {1, "State Code", "27", {1, 1, 1}},
        {0, "HSNCode", "620", {2}},
        {2, "LongNarration", "URG", {1, 1, 1}},
        {2, "Transport", "blue", {2}},
        {2, "TotalAmount", "118", {1, 1, 1}},
        {2, "TaxPercentage", "5", {1}},
        {2, "Mobile", "98", {1, 1, 1}},
        // Typed wildcards are plain characters.
        {0, "AccountName", "R*", {}},
        {0, "AccountName", "?amesh", {}},
    };
    for (const auto &c : cases) {
        // A fresh request for each case keeps a search from carrying over into the next.
        Request r = june();
        r.searches[size_t(c.box)] = {c.entry, c.text};
        EXPECT_EQ(vouchers(SaleRegister::Load(gCompanyDb, r)), c.expected) << c.box << " " << c.entry << " " << c.text;
    }
    // The lists offer their fixed entries.
    EXPECT_EQ(SaleRegister::SearchEntries().size(), 17);
    EXPECT_EQ(SaleRegister::NarrowEntries().size(), 25);
    EXPECT_FALSE(SaleRegister::NarrowEntries().contains("U.Card No."));
}

TEST_F(SaleRegisterData, ModeChoosesTheKindAndTheItemChoiceNarrows)
{
    EXPECT_EQ(vouchers(SaleRegister::Load(gCompanyDb, june(SaleRegister::kPurchaseRegister))), (QList<qint64>{3}));
    // The item list holds every item of the period, of any kind, by name.
    const auto items = SaleRegister::LoadItems(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    QStringList names;
    for (const auto &i : items)
        names << i.name;
    // The inventory lines alone are not enough: an item is offered only when it also has a row in
    // Items.
    EXPECT_TRUE(names.isEmpty());  // no Items rows yet
    AddItem(gCompanyDb, 11, "Shirt");
    AddItem(gCompanyDb, 14, "Cloth");
    AddItem(gCompanyDb, 15, "Unused");
    names.clear();
    for (const auto &i : SaleRegister::LoadItems(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30)))
        names << i.name + "=" + QString::number(i.id);
    // Cloth is listed although it occurs only in a purchase, while Unused has no line in the
    // period. Items 12 and 13 have lines but no Items row.
    EXPECT_EQ(names, (QStringList{"Cloth=14", "Shirt=11"}));

    Request r = june();
    r.itemIds = {11};
    // The choice works on lines, not on whole vouchers: each order keeps its shirt line, and the
    // trouser and the kurta drop out.
    EXPECT_EQ(vouchers(SaleRegister::Load(gCompanyDb, r)), (QList<qint64>{1, 2}));
    r.itemIds = {14};  // an item only of purchases lists no order line
    EXPECT_TRUE(SaleRegister::Load(gCompanyDb, r).isEmpty());
}

TEST_F(SaleRegisterData, MissingValuesReadAsEmptyOrZero)
{
    const Db &db = gCompanyDb;
    // A voucher row gone, a line without item, quantity or amounts, a first
    // line without a party name.
    Insert(db, "Inventory", {{"VoucherID", 30}, {"TransactionType", "Order"}, {"EntryDate", "2025-06-10"}, {"TransactionID", 1}});
    Request r = june();
    r.from = r.to = QDate(2025, 6, 10);
    const QList<Line> lines = SaleRegister::Load(db, r);
    ASSERT_EQ(lines.size(), 1);
    // A missing quantity reads 0 and missing line amounts 0.00, but the bill amount in column 14
    // comes from the voucher and stays empty when that row is gone.
    EXPECT_EQ(lines[0].columns, (QStringList{"30", "10-06-2025", "", "", "", "", "0", "0.00", "0.00", "0.00", "0.00",
                                             "0.00", "0.00", "0.00", "", "0.00", "30"}));
}

TEST_F(SaleRegisterData, PrintStagesLinesWithPartyOnEveryLineAndTotalsOnTheFirst)
{
    const Db &db = gCompanyDb;
    AddCompanyRow(db);
    db.exec("UPDATE Account SET Address = 'MG Road', Address2 = 'Camp', OT21 = 'GSTX', OT22 = '1234', OT20 = 'North' "
            "WHERE AccountID = 2001");
    // The NULL is deliberate: on the first line it must be staged as the text 0, not left empty.
    db.exec("UPDATE Voucher SET SGSTAmount = NULL, CGSTAmount = 13.5, IGSTAmount = 0, ValueOfGoods = 1153, TotalQty = 3.5 "
            "WHERE VoucherID = 1");
    // Must run before Load(), because the quantity printed is the one held in the loaded lines.
    db.exec("UPDATE Inventory SET Qty = 2.50 WHERE VoucherID = 1 AND TransactionID = 1");
    const QList<Line> lines = SaleRegister::Load(db, june());
    // Returns the number of rows staged. The dates passed differ from the June period of the lines
    // on purpose, so the heading is shown to follow these arguments.
    ASSERT_EQ(SaleRegister::StagePrint(gCatalogDb, db, lines, "ORDER REGISTER", QDate(2024, 4, 1), QDate(2025, 3, 31)), 4);
    // The checks below read by position in this list, not by name: 12 to 21 are the party's
    // columns, with T34 last among them, and 22 to 26 the voucher's totals. A column added in the
    // middle shifts them all.
    QSqlQuery q = gCatalogDb.query("SELECT N1, t1, t2, t3, t4, T7, N2, N3, N9, N10, N11, N13, T20, t21, T22, t23, T24, T25, "
                                   "T26, T27, T28, T34, T29, T30, T31, T32, T33, T16, c1, c7 FROM Printing ORDER BY N1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "01-06-2025");
    EXPECT_EQ(q.value(2).toString(), "A12");
    EXPECT_EQ(q.value(3).toString(), "Ramesh");
    EXPECT_EQ(q.value(4).toString(), "O");
    EXPECT_EQ(q.value(5).toString(), "Shirt");
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 300);
    EXPECT_DOUBLE_EQ(q.value(9).toDouble(), 1180);
    EXPECT_DOUBLE_EQ(q.value(11).toDouble(), 1);
    const QStringList party{"Sundry Debtors", "MG Road", "Camp", "Pune", "Maharashtra", "9876500001", "GSTX", "1234", "27", "North"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(q.value(12 + c).toString(), party[c]) << c;
    EXPECT_EQ(q.value(22).toString(), "0");  // no SGST amount stored
    EXPECT_EQ(q.value(23).toString(), "13.5");
    EXPECT_EQ(q.value(25).toString(), "1153");
    EXPECT_EQ(q.value(26).toString(), "3.5");
    EXPECT_EQ(q.value(27).toString(), "ORDER REGISTERFrom : 01-04-2024 To : 31-03-2025");
    EXPECT_EQ(q.value(28).toString(), "Test Tailors");
    EXPECT_EQ(q.value(29).toString(), "27ABCDE1234F1Z5");
    // On the later lines of order 1 the bill amount is 0, so that a sum over the column counts
    // each bill once, while the party's address is repeated.
    for (int n = 2; n <= 3; ++n) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(1).toString(), "");
        EXPECT_DOUBLE_EQ(q.value(9).toDouble(), 0);   // N10
        EXPECT_DOUBLE_EQ(q.value(11).toDouble(), 0);  // N13
        EXPECT_EQ(q.value(13).toString(), "MG Road") << n;
        for (int c = 22; c <= 26; ++c)
            EXPECT_TRUE(q.value(c).isNull() || q.value(c).toString().isEmpty()) << n << " " << c;
    }
    // Ends the SELECT still open on Printing before the next staging writes to that table; an
    // unfinished read can hold a lock in SQLite.
    q.finish();

    // A deleted party leaves the party's columns empty; a failing print
    // leaves Printing as it was.
    db.exec("DELETE FROM Account WHERE AccountID = 2001");
    // The line was loaded before the account was deleted and still names the party, so empty party
    // columns show that these are looked up at staging. The voucher's quantity 3.5 is still found.
    SaleRegister::StagePrint(gCatalogDb, db, lines.mid(0, 1), "ORDER REGISTER", QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT T20, t21, T28, T34, T33 FROM Printing"),
              "T20=NULL, T21=NULL, T28=NULL, T34=NULL, T33=QString:3.5");
    const std::string before = QueryRows(gCatalogDb, "SELECT * FROM Printing");
    // Takes away a table the staging needs, so that it fails. The rows staged before must then all
    // still be there.
    db.exec("ALTER TABLE Company RENAME TO CompanyAway");
    EXPECT_ANY_THROW(SaleRegister::StagePrint(gCatalogDb, db, lines, "ORDER REGISTER", QDate(2025, 6, 1), QDate(2025, 6, 30)));
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT * FROM Printing"), before);
}

// The texts a layout paints on its pages.
QStringList paintedTexts(const QString &layoutName)
{
    // Follows the way to paper without a window: the layout is read from the program's Reports
    // folder, the Printing rows are taken from the catalog, and only the text operations of the
    // finished pages are kept.
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path("Reports/" + layoutName));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    QStringList out;
    for (const auto &p : doc.pages)
        for (const auto &op : p.ops)
            if (op.kind == Report::PaintOp::Text)
                out << op.text;
    return out;
}

TEST_F(SaleRegisterData, TheSharedLayoutPrintsEachRegisterWithItsOwnBands)
{
    AddCompanyRow(gCompanyDb);
    // The item lines: their captions, cells and totals, none of the
    // measurement register's.
    SaleRegister::StagePrint(gCatalogDb, gCompanyDb, SaleRegister::Load(gCompanyDb, june()), "ORDER REGISTER",
                             QDate(2025, 6, 1), QDate(2025, 6, 30));
    QStringList t = paintedTexts("SaleRegister.rpt");
    for (const char *s : {"Basic Amt", "Net Amt", "Shirt", "Kurta", "567.00", "1180.00", "4.5", "1430.00", "A12", "Total"})
        EXPECT_TRUE(t.contains(s)) << s;
    EXPECT_FALSE(t.contains("Parameter's"));
    EXPECT_FALSE(t.contains("Style"));
    // The bill amount on its voucher's first line only; bill amounts and
    // net amounts both total 1430.00.
    EXPECT_EQ(t.count("1180.00"), 1);
    // Two totals happen to be equal: the bills 1180 + 250 and the net amounts 567 + 400 + 213 +
    // 250. Changing a line in SetUp() without its voucher would part them.
    EXPECT_EQ(t.count("1430.00"), 2);

    // The measurement lines: their own captions and cells, no totals.
    ReportPrintPipeline::StageHeader head;
    head.heading = "MEASUREMENT REGISTERFrom : 01-06-2025 To : 30-06-2025";
    QList<ReportPrintPipeline::StageRow> rows;
    rows << ReportPrintPipeline::StageRow{{{"t1", "01-06-2025"}, {"t2", "A1"}, {"t3", "Ramesh"}, {"t4", "98765"},
                                           {"T5", "Shirt"}, {"T6", "Length"}, {"T7", "40"}, {"T8", "Slim"}}};
    // Replaces the rows of the order register, so the same layout now meets data of the other
    // kind. The captions painted next depend on the staged rows alone, as the layout name is
    // unchanged.
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, rows, head);
    t = paintedTexts("SaleRegister.rpt");
    for (const char *s : {"Parameter's", "Length", "40", "Slim", "Mobile"})
        EXPECT_TRUE(t.contains(s)) << s;
    EXPECT_FALSE(t.contains("Basic Amt"));
    EXPECT_FALSE(t.contains("Total"));
}

TEST_F(SaleRegisterData, TheUpgradeReplacesTheKindAndDateIndexByTheCoveringOne)
{
    Db &db = gCompanyDb;
    db.exec("DROP INDEX IF EXISTS ixInventoryKindDateItem");
    // Rebuilds the state before the upgrade, with the old index present and the new one absent,
    // since the test company may already have the new one.
    db.exec("CREATE INDEX ixInventoryKindDate ON Inventory(TransactionType, EntryDate)");
    UpgradeDatabase(db);
    const QString indexes = QString::fromStdString(
        QueryRows(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'ixInventoryKindDate%' ORDER BY name"));
    // The LIKE pattern fits both names, so a single name in the result proves that the old index
    // was dropped as well as the new one created.
    EXPECT_EQ(indexes, "name=QString:ixInventoryKindDateItem");
    // A period's item sums are read from the index alone.
    QSqlQuery plan = db.query("EXPLAIN QUERY PLAN SELECT ItemId, sum(Qty), sum(Free), sum(BasicAmount), sum(SubTotal) "
                              "FROM Inventory WHERE TransactionType = 'Sale' AND EntryDate BETWEEN '2025-04-01' AND "
                              "'2026-03-31' GROUP BY ItemId");
    QString detail;
    // Column 3 of a query plan row is its description. SQLite writes COVERING INDEX there only if
    // the index holds every column the query uses, so one more column in the sums could make it
    // read the table again.
    while (plan.next())
        detail += plan.value(3).toString() + "\n";
    EXPECT_TRUE(detail.contains("COVERING INDEX ixInventoryKindDateItem")) << detail.toStdString();
}

}  // namespace sale_register_data_test
