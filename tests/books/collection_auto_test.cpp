// The auto bill-by-bill set-off (a pure function over one party), the loader
// over a small company (field searches, cities, main books only, the as-on
// date), the total, the print's staging rows, and the property that every
// listed party's open items total its balance over generated books.
#include <QtSql/QSqlQuery>

#include "OutstandingFixture.h"
#include "books/CollectionAuto.h"
#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"
#include "support/BooksGenerator.h"

namespace collection_auto_test {

using CollectionAuto::Line;
using CollectionAuto::Party;
using CollectionAuto::Row;
using CollectionAuto::RowKind;
using CollectionAuto::Side;

const QDate kAsOn(2026, 3, 31);

// Builds one entry from a positive amount. amount1 carries the sign, debit positive and credit
// negative, so a "C" of 1300 gets amount1 -1300 while amount stays 1300.
Line L(const char *date, qint64 voucher, const char *dc, double amount, const char *narration = "", const char *kind = "Sale")
{
    Line l;
    l.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    l.voucherId = voucher;
    l.dc = QString::fromLatin1(dc);
    l.amount = amount;
    l.amount1 = l.dc == QLatin1String("D") ? amount : -amount;
    l.narration = QString::fromLatin1(narration);
    l.tranType = QString::fromLatin1(kind);
    return l;
}

Party P(double opBal, const char *dc, std::vector<Line> lines)
{
    // The account ID and name are fixed, and BillRowCells below expects exactly 7 and "Ravi" back
    // in the cells.
    Party p;
    p.accountId = 7;
    p.name = QStringLiteral("Ravi");
    p.opBal = opBal;
    p.dc = QString::fromLatin1(dc);
    p.lines = std::move(lines);
    return p;
}

// Each item row as "entry|bill amt|adj amt|balance".
QStringList Items(const QList<Row> &rows)
{
    // Party rows are skipped, so a test can compare the open items alone, in list order, with one
    // readable string for each item.
    QStringList out;
    for (const Row &r : rows)
        if (r.kind != RowKind::Party)
            out << QStringList{r.cells[CollectionAuto::ColEntry], r.cells[CollectionAuto::ColBillAmount],
                               r.cells[CollectionAuto::ColAdjusted], r.cells[CollectionAuto::ColOpen]}
                       .join(QLatin1Char('|'));
    return out;
}

struct SetOffCase {
    const char *name;
    Party party;
    Side side;
    // Carries the "Dr." or "Cr." suffix as displayed, so the side is checked along with the
    // amount.
    const char *partyBalance;  // "" when the party is not listed
    QStringList items;
};

// Payments cover the opening first and then the bills from the oldest on. In the worked example
// 1300 clears the 1000 opening, the remaining 300 goes to the bill of 500 and leaves 200, and the
// bill of 700 stays untouched: 200 + 700 = 900.
TEST(CollectionAutoSetOff, TableOfParties)
{
    // Fully covered items produce no row, which is why a zero opening and a bill of 0 are missing
    // from the expected lists. An opening on the opposite side acts as a payment: 300 C plus a 200
    // receipt clears the 500 bill. In the paise case 0.1 + 0.2 is not exactly 0.3 in doubles, yet
    // the 0.30 bill must vanish and the next one must show 0.00 adjusted.
    const SetOffCase cases[] = {
        {"worked example", P(1000, "D", {L("2025-05-01", 1, "D", 500), L("2025-06-01", 2, "D", 700), L("2025-07-01", 3, "C", 1300)}),
         Side::Receivable, "900.00 Dr.", {"Sale|500.00|300.00|200.00", "Sale|700.00|0.00|700.00"}},
        {"payments equal to the opening", P(1000, "D", {L("2025-05-01", 1, "D", 200), L("2025-05-02", 2, "D", 300), L("2025-06-01", 3, "C", 1000)}),
         Side::Receivable, "500.00 Dr.", {"Sale|200.00|0.00|200.00", "Sale|300.00|0.00|300.00"}},
        {"no payments", P(500, "D", {L("2025-05-01", 1, "D", 100)}), Side::Receivable, "600.00 Dr.",
         {"Op. Bal|500.00|0.00|500.00", "Sale|100.00|0.00|100.00"}},
        {"opening partly covered", P(500, "D", {L("2025-05-01", 1, "D", 100), L("2025-05-03", 2, "C", 120)}), Side::Receivable,
         "480.00 Dr.", {"Op. Bal|500.00|120.00|380.00", "Sale|100.00|0.00|100.00"}},
        {"zero opening", P(0, "D", {L("2025-05-01", 1, "D", 100)}), Side::Receivable, "100.00 Dr.", {"Sale|100.00|0.00|100.00"}},
        {"a bill of 0 is always covered", P(0, "D", {L("2025-05-01", 1, "D", 0), L("2025-05-02", 2, "D", 80)}), Side::Receivable,
         "80.00 Dr.", {"Sale|80.00|0.00|80.00"}},
        {"the opening covered, a bill partly", P(100, "D", {L("2025-05-01", 1, "D", 100), L("2025-05-02", 2, "C", 150)}),
         Side::Receivable, "50.00 Dr.", {"Sale|100.00|50.00|50.00"}},
        {"a credit balance is not receivable", P(100, "D", {L("2025-05-01", 1, "C", 100)}), Side::Receivable, "", {}},
        {"paise cover exactly", P(0, "D", {L("2025-05-01", 1, "D", 0.3), L("2025-05-02", 2, "D", 5), L("2025-05-03", 3, "C", 0.1),
                                           L("2025-05-04", 4, "C", 0.2)}),
         Side::Receivable, "5.00 Dr.", {"Sale|5.00|0.00|5.00"}},
        // The payable twin: credits are bills, debits payments.
        {"payable twin", P(1000, "C", {L("2025-05-01", 1, "C", 500, "", "Purchase"), L("2025-06-01", 2, "C", 700, "", "Purchase"),
                                       L("2025-07-01", 3, "D", 1300, "", "Payment")}),
         Side::Payable, "900.00 Cr.", {"Prch|500.00|300.00|200.00", "Prch|700.00|0.00|700.00"}},
        {"a debit balance is not payable", P(0, "D", {L("2025-05-01", 1, "D", 10)}), Side::Payable, "", {}},
        // A customer's advance (credit opening) adds to what the payments cover.
        {"credit opening adds to the payments", P(300, "C", {L("2025-05-01", 1, "D", 500), L("2025-05-02", 2, "D", 400),
                                                             L("2025-05-03", 3, "C", 200)}),
         Side::Receivable, "400.00 Dr.", {"Sale|400.00|0.00|400.00"}},
        {"supplier's debit opening adds to the payments", P(300, "D", {L("2025-05-01", 1, "C", 500, "", "Purchase")}), Side::Payable,
         "200.00 Cr.", {"Prch|500.00|300.00|200.00"}},
        // Entries after the as-on date take no part.
        {"entries after the date ignored", P(0, "D", {L("2025-05-01", 1, "D", 500), L("2026-04-02", 2, "C", 500),
                                                      L("2026-04-03", 3, "D", 900)}),
         Side::Receivable, "500.00 Dr.", {"Sale|500.00|0.00|500.00"}},
    };
    for (const SetOffCase &c : cases) {
        const QList<Row> rows = CollectionAuto::SetOff(c.party, c.side, kAsOn);
        // No expected balance means the party must give no rows at all, not even a party row; the
        // continue keeps rows[0] from being read on an empty list.
        if (QString::fromLatin1(c.partyBalance).isEmpty()) {
            EXPECT_TRUE(rows.isEmpty()) << c.name;
            continue;
        }
        // A fatal check, because the lines after it index the first row.
        ASSERT_FALSE(rows.isEmpty()) << c.name;
        EXPECT_EQ(rows[0].kind, RowKind::Party) << c.name;
        EXPECT_EQ(rows[0].cells[CollectionAuto::ColPartyBalance], QString::fromLatin1(c.partyBalance)) << c.name;
        EXPECT_EQ(Items(rows), c.items) << c.name;
        // The open items always total the party's balance.
        double open = 0;
        // The party row is added in as well, so the sum also depends on its open cell counting as
        // nothing.
        for (const Row &r : rows)
            open += Val(r.cells[CollectionAuto::ColOpen]);
        // Both sides are rounded to two decimals before comparing, so tiny remainders from adding
        // doubles don't matter. The absolute value lets one check serve receivables and payables.
        EXPECT_EQ(Format2(open), Format2(std::abs(CollectionAuto::BalanceAsOn(c.party, kAsOn)))) << c.name;
    }
}

TEST(CollectionAutoSetOff, BillRowCells)
{
    // Same-date bills in VoucherID order whatever order they come in;
    // "Bill No. " stripped exactly; days to the as-on date.
    const Party p = P(0, "D", {L("2026-03-01", 9, "D", 100, "Sale 7"), L("2026-03-01", 5, "D", 100, "Bill No. 42", "Order"),
                               L("2026-03-02", 10, "C", 50, "", "Receipt")});
    // The receipt of 50 goes to voucher 5, the first bill after sorting, so that one shows 50.00
    // adjusted and voucher 9 shows 0.00.
    const QList<Row> rows = CollectionAuto::SetOff(p, Side::Receivable, kAsOn);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].cells[CollectionAuto::ColAccountID], QStringLiteral("7"));
    EXPECT_EQ(rows[0].cells[CollectionAuto::ColPartyName], QStringLiteral("Ravi"));
    const QStringList first = rows[1].cells;
    // The account ID is repeated on item rows although the name is not; the generated-books test
    // below relies on it to add up items by party.
    EXPECT_EQ(first[CollectionAuto::ColAccountID], QStringLiteral("7"));
    EXPECT_EQ(first[CollectionAuto::ColBillDate], QStringLiteral("01-03-2026"));
    // Counts the days between the two dates, without the bill's own day: 1 March to 31 March is
    // 30.
    EXPECT_EQ(first[CollectionAuto::ColDays], QStringLiteral("30"));
    EXPECT_EQ(first[CollectionAuto::ColEntry], QStringLiteral("Order"));
    EXPECT_EQ(first[CollectionAuto::ColBillNo], QStringLiteral("42"));
    EXPECT_EQ(first[CollectionAuto::ColAdjusted], QStringLiteral("50.00"));
    // A narration without the "Bill No. " prefix is shown whole.
    EXPECT_EQ(rows[2].cells[CollectionAuto::ColBillNo], QStringLiteral("Sale 7"));
    EXPECT_EQ(rows[2].cells[CollectionAuto::ColAdjusted], QStringLiteral("0.00"));
    EXPECT_EQ(rows[2].cells[CollectionAuto::ColPartyName], QString());
}

TEST(CollectionAutoTotal, SumsTheOpenColumn)
{
    // Each list is created at full width with empty cells, so any column can be assigned by index.
    QStringList a(CollectionAuto::ColumnCount), b(CollectionAuto::ColumnCount), party(CollectionAuto::ColumnCount);
    a[CollectionAuto::ColOpen] = QStringLiteral("200.00");
    b[CollectionAuto::ColOpen] = QStringLiteral("150.50");
    party[CollectionAuto::ColPartyBalance] = QStringLiteral("350.50 Dr.");
    // The party's 350.50 sits in a different column, so it is not counted on top of its items:
    // 200.00 + 150.50. An empty list gives "0", without decimals.
    EXPECT_EQ(CollectionAuto::Total({party, a, b}), QStringLiteral("350.50"));
    EXPECT_EQ(CollectionAuto::Total({}), QStringLiteral("0"));
}

TEST(CollectionAutoFilters, FixedColumnTable)
{
    // Maps the field name offered to the user to the Account column searched; some names differ
    // from their column, such as Area for OT20. A missing entry becomes an empty string here and
    // fails the comparison instead of throwing.
    EXPECT_EQ(CollectionAuto::FilterColumn(QStringLiteral("Address")).value_or(QString()), QStringLiteral("Address"));
    EXPECT_EQ(CollectionAuto::FilterColumn(QStringLiteral("Area")).value_or(QString()), QStringLiteral("OT20"));
    EXPECT_EQ(CollectionAuto::FilterColumn(QStringLiteral("AdharCardNo")).value_or(QString()), QStringLiteral("OT22"));
    // Text that is not a name in the table yields no column at all. The loader test below expects
    // invalid_argument for such a field.
    EXPECT_FALSE(CollectionAuto::FilterColumn(QStringLiteral("AccountName; DROP TABLE Account")).has_value());
    EXPECT_TRUE(CollectionAuto::SearchEntries(true).contains(QStringLiteral("AdharCardNo")));
    // The flag affects only the list of entries offered; FilterColumn takes no such flag and maps
    // the name regardless.
    EXPECT_FALSE(CollectionAuto::SearchEntries(false).contains(QStringLiteral("AdharCardNo")));
}

// A small company with one party for each rule: Ravi has part-paid bills, Asha sits in a subgroup,
// Nocity has no city, and Mills is a supplier.
class CollectionAutoBooks : public OutstandingBooks {
protected:
    void SetUp() override
    {
        OutstandingBooks::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the posting would go on over a half-built company.
        if (HasFatalFailure())
            return;
        // Group 40 lies under 16, the customers' root group, so listing Asha shows that subgroups
        // are included.
        AddGroup(40, QStringLiteral("Walk-in"), 16);
        ravi = AddParty({QStringLiteral("Ravi"), 16, 1000.0, QStringLiteral("D"), {}, QStringLiteral("Pune"), QStringLiteral("98001")});
        asha = AddParty({QStringLiteral("Asha"), 40, 0.0, QStringLiteral("D"), {}, QStringLiteral("pune east"), QStringLiteral("98002")});
        // Owes 50 but has no city, so the default search leaves it out; only the address search
        // and the empty city name bring it up.
        noCity = AddParty({QStringLiteral("Nocity"), 16, 50.0, QStringLiteral("D")});
        supplier = AddParty({QStringLiteral("Mills"), 17, 400.0, QStringLiteral("C"), {}, QStringLiteral("Surat")});
        Post(1, ravi, "2025-05-01", "D", 500, "Sale", "Bill No. 11");
        Post(2, ravi, "2025-06-01", "D", 700, "Sale", "Bill No. 12");
        // Ravi's balance becomes 1000 + 500 + 700 - 1300 = 900 Dr.; counting the second-books sale
        // of 999 would raise it to 1899.
        Post(3, ravi, "2025-07-01", "C", 1300, "Receipt");
        Post(4, ravi, "2025-07-02", "D", 999, "Sale", "second books", 1);  // second books: never counted
        Post(5, asha, "2025-08-01", "D", 250, "Order");
        Post(6, asha, "2026-04-05", "C", 250, "Receipt");  // after the as-on date
        Post(7, supplier, "2025-05-01", "C", 100, "Purchase");
    }
    // Filled by SetUp with the IDs AddParty returns; the tests use these rather than fixed
    // numbers.
    qint64 ravi = 0, asha = 0, noCity = 0, supplier = 0;

    static QStringList Names(const QList<Row> &rows)
    {
        // Keeps the list's order, so comparing the names checks the sorting as well as the
        // selection.
        QStringList out;
        for (const Row &r : rows)
            if (r.kind == RowKind::Party)
                out << r.cells[CollectionAuto::ColPartyName];
        return out;
    }
};

TEST_F(CollectionAutoBooks, SearchesCitiesAndSides)
{
    CollectionAuto::Request r;
    r.asOn = kAsOn;
    // Both boxes empty: the parties with a city and a name; by group then name.
    QList<Row> rows = CollectionAuto::Load(gCompanyDb, r);
    // By name alone Asha would come first; Ravi leads because his group does. The side is left at
    // its default, which lists customers, so Mills is absent.
    EXPECT_EQ(Names(rows), (QStringList{QStringLiteral("Ravi"), QStringLiteral("Asha")}));
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0].cells[CollectionAuto::ColPartyBalance], QStringLiteral("900.00 Dr."));
    // The first three rows are Ravi's block: his party row and two open bills.
    EXPECT_EQ(Items(rows.mid(0, 3)), (QStringList{"Sale|500.00|300.00|200.00", "Sale|700.00|0.00|700.00"}));
    EXPECT_EQ(rows[1].cells[CollectionAuto::ColBillNo], QStringLiteral("11"));

    // A prefix in any letter case; wildcards typed are plain text.
    r.text1 = QStringLiteral("PUNE ");
    // The trailing space counts as part of the prefix: "PUNE " matches "pune east" but not "Pune".
    EXPECT_EQ(Names(CollectionAuto::Load(gCompanyDb, r)), QStringList{QStringLiteral("Asha")});
    r.text1 = QStringLiteral("%");
    // Taken as a LIKE wildcard, the percent sign would have matched every city; as plain text it
    // matches none.
    EXPECT_TRUE(CollectionAuto::Load(gCompanyDb, r).isEmpty());
    r.text1.clear();
    r.field1 = QStringLiteral("Address");
    r.text1 = QStringLiteral("nocity");
    // Nocity can appear now because the first box no longer searches the city column.
    EXPECT_EQ(Names(CollectionAuto::Load(gCompanyDb, r)), QStringList{QStringLiteral("Nocity")});
    r.field1 = QStringLiteral("Mobile");
    r.text1 = QStringLiteral("98002");
    EXPECT_EQ(Names(CollectionAuto::Load(gCompanyDb, r)), QStringList{QStringLiteral("Asha")});
    r.field1 = QStringLiteral("Bogus");
    EXPECT_THROW(CollectionAuto::Load(gCompanyDb, r), std::invalid_argument);

    // Cities: the search boxes play no part; an empty name picks accounts without a city.
    r.field1 = QStringLiteral("City");
    r.text1 = QStringLiteral("nothing matches this");
    r.byCities = true;
    r.cities = {QStringLiteral("Pune"), QString()};
    // Cities are matched by whole name, not by prefix: "Pune" picks Ravi but leaves out Asha in
    // "pune east".
    EXPECT_EQ(Names(CollectionAuto::Load(gCompanyDb, r)), (QStringList{QStringLiteral("Nocity"), QStringLiteral("Ravi")}));

    // Payables: the supplier's opening 400 C plus a 100 bill.
    CollectionAuto::Request pay;
    // A new request is used so that the city selection above does not carry over to the payables.
    pay.side = Side::Payable;
    pay.asOn = kAsOn;
    rows = CollectionAuto::Load(gCompanyDb, pay);
    EXPECT_EQ(Names(rows), QStringList{QStringLiteral("Mills")});
    EXPECT_EQ(rows[0].cells[CollectionAuto::ColPartyBalance], QStringLiteral("500.00 Cr."));
    EXPECT_EQ(Items(rows), (QStringList{"Op. Bal|400.00|0.00|400.00", "Prch|100.00|0.00|100.00"}));
    // The empty entry stands for accounts without a city. Letter case is ignored in the sorting,
    // otherwise "Surat" would come before "pune east".
    EXPECT_EQ(CollectionAuto::AllCities(gCompanyDb),
              (QStringList{QString(), QStringLiteral("Pune"), QStringLiteral("pune east"), QStringLiteral("Surat")}));
}

TEST_F(CollectionAutoBooks, PrintStagesOneRowPerListRow)
{
    // Fills the second address line, area and phone, which the print reads from the account and
    // not from the listed cells.
    gCompanyDb.exec("UPDATE Account SET Address2 = 'Lane 2', OT20 = 'Camp', phone = '020' WHERE AccountID = ?", {ravi});
    CollectionAuto::Request r;
    r.asOn = kAsOn;
    r.text1 = QStringLiteral("Pune");
    // "Pune" alone would also match Asha's "pune east"; the second box narrows the result to Ravi.
    r.text2 = QStringLiteral("Ravi");
    QList<QStringList> shown;
    for (const Row &row : CollectionAuto::Load(gCompanyDb, r))
        shown << row.cells;
    ASSERT_EQ(shown.size(), 3);
    // The rows passed on are the cells as shown, and the company database supplies the address
    // details for them.
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, CollectionAuto::PrintRows(gCompanyDb, shown),
                               CollectionAuto::PrintHeader(kAsOn));
    QSqlQuery q = gCatalogDb.query("SELECT N1, N2, t1, t4, T5, t9, t10, T11, t18, T19, T20, t21, T22, t23, T16, T17 "
                                   "FROM Printing ORDER BY N1");
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_EQ(q.value(0).toInt(), n);
        EXPECT_EQ(q.value(1).toLongLong(), ravi);
        // The first printed row is the party itself: it alone has t1 and the balance in t4, while
        // T5 is filled only on the bill rows.
        EXPECT_EQ(q.value(2).toString().isEmpty(), n != 1);
        EXPECT_EQ(q.value(3).toString(), n == 1 ? QStringLiteral("900.00 Dr.") : QString());
        EXPECT_EQ(q.value(4).toString().isEmpty(), n == 1);
        // Values 8 to 13 are t18 to t23, the address block. It is repeated on each row, bill rows
        // included.
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("Ravi Street"));
        EXPECT_EQ(q.value(9).toString(), QStringLiteral("Lane 2"));
        EXPECT_EQ(q.value(10).toString(), QStringLiteral("Pune"));
        EXPECT_EQ(q.value(11).toString(), QStringLiteral("020"));
        EXPECT_EQ(q.value(12).toString(), QStringLiteral("98001"));
        EXPECT_EQ(q.value(13).toString(), QStringLiteral("Camp"));
        EXPECT_EQ(q.value(14).toString(), QStringLiteral("AUTO COLLECTION REPORT : "));
        EXPECT_EQ(q.value(15).toString(), QStringLiteral("As on Date : 31-03-2026"));
    }
    // Without this count the test would pass on an empty table, since the loop would check
    // nothing.
    EXPECT_EQ(n, 3);
}

// Over generated books: every listed customer's open items total its
// main-books balance as on the date, and every customer with a debit
// balance is listed.
class CollectionAutoGenerated : public CompanyTest {};

TEST_F(CollectionAutoGenerated, OpenItemsTotalTheBalance)
{
    BooksPlan plan;
    plan.parties = 80;
    plan.expenseAccounts = 4;
    plan.items = 6;
    plan.vouchers = 3000;
    // The summary's ID range limits the UPDATE below to the generated parties. Openings run from 0
    // to 900 in steps of 150, and IDs divisible by 3 get a credit: ID 9 gets 300 C, ID 8 gets 150
    // D.
    const BooksSummary s = GenerateBooks(gCompanyDb, plan);
    // Some openings on either side, a few of them advances.
    gCompanyDb.exec("UPDATE Account SET OpBal = (AccountID % 7) * 150, DC = CASE WHEN AccountID % 3 = 0 THEN 'C' ELSE 'D' END "
                    "WHERE AccountID BETWEEN ? AND ?",
                    {s.firstPartyId, s.lastPartyId});
    for (const Side side : {Side::Receivable, Side::Payable}) {
        CollectionAuto::Request r;
        r.side = side;
        r.asOn = QDate(2025, 12, 31);
        // With the default city field an empty box would drop parties without a city; searching by
        // name in both boxes keeps them in.
        r.field1 = r.field2 = QStringLiteral("AccountName");
        const QList<Row> rows = CollectionAuto::Load(gCompanyDb, r);
        // Items are summed by account ID and listed parties are recorded apart, so a party row
        // without items, or items without a party row, would show up as a mismatch.
        QHash<qint64, double> open;
        QSet<qint64> listed;
        for (const Row &row : rows) {
            const qint64 id = row.cells[CollectionAuto::ColAccountID].toLongLong();
            if (row.kind == RowKind::Party)
                listed.insert(id);
            else
                open[id] += Val(row.cells[CollectionAuto::ColOpen]);
        }
        // The balance is computed by separate code under the same terms as the list: opening by
        // its side, main books only, entries up to and including the date.
        const Balance::Variant main{Balance::Opening::BySide, Balance::Books::Main, Balance::Bound::OnOrBefore};
        const int root = side == Side::Receivable ? 16 : 17;
        // Parties are taken from the account table rather than from the list, so one that is
        // wrongly missing is found too. The query covers the root group and the groups directly
        // under it.
        QSqlQuery q = gCompanyDb.query("SELECT AccountID FROM Account WHERE AccountsGroupID = ? OR AccountsGroupID IN "
                                       "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID = ?)",
                                       {root, root});
        int checked = 0;
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            const double b = Balance::OfAccount(gCompanyDb, id, main, r.asOn).value_or(0);
            // Debit balances are positive. The comparison is strict, so a party at exactly zero
            // must not be listed on either side, and a missing balance is treated as zero.
            const bool owes = side == Side::Receivable ? b > 0 : b < 0;
            EXPECT_EQ(listed.contains(id), owes) << id;
            if (owes) {
                // value() returns 0 for an ID without items, so a listed party that has none fails
                // here against its real balance.
                EXPECT_EQ(Format2(open.value(id)), Format2(std::abs(b))) << id;
                ++checked;
            }
        }
        // Requires at least six owing parties on each side, so the comparison cannot pass merely
        // because nobody owed anything.
        EXPECT_GT(checked, 5);
    }
}

}  // namespace collection_auto_test
