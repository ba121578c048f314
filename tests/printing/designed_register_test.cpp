// The designed register: which sale lines are listed (kind, sub-kind,
// period, the three search lines as literal case-blind prefixes, the item
// choice, the order), what each caption shows (line, voucher, item and batch
// values, the four text forms, missing vouchers), GetFiledNameValue, the
// totals, the column settings, and the window's wiring from the Design button
// through OK, search, items and Excel.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <tuple>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/DesignedRegister.h"
#include "printing/ReportDesigns.h"
#include "printing/frmDesignMyReport.h"
#include "printing/frmSaleGridRegister.h"
#include "ReportDesignTestDb.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace designed_register_test {

using DesignedRegister::RegisterColumn;
using DesignedRegister::Selection;

// The shared period. The books hold one sale line dated 31 March, a day before kFrom, so a
// from-date that slips by a day shows up at once as an extra "700" in the list.
const QDate kFrom(2025, 4, 1), kTo(2025, 4, 30);

// The base for the tests here: each starts from the same small set of sale lines, vouchers, items,
// batches and accounts in gCompanyDb. Tests build a Selection with period(), change one thing in
// it and compare the quantities listed() returns. Changing a seeded quantity, date or amount
// therefore moves expected values in many tests, the totals and the window's boxes included.
class DesignedRegisterTest : public ReportDesignDbTest {
protected:
    // The base set-up goes first because books() writes to gCompanyDb at once.
    void SetUp() override
    {
        ReportDesignDbTest::SetUp();
        books();
    }
    // Table and column names are pasted into the statement text while the values are bound. A
    // QVariantMap iterates in key order and keys() gives that same order, so names, question marks
    // and values line up however the caller wrote the row: ItemID, ItemName and SaltName become
    // "(ItemID,ItemName,SaltName) VALUES (?,?,?)". The row must not be empty, as "()" is not valid
    // here.
    static void insert(const char *table, const QVariantMap &row)
    {
        QStringList marks;
        QVariantList values;
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            marks << QStringLiteral("?");
            values << it.value();
        }
        gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QLatin1String(table), row.keys().join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        values);
    }
    // The row is taken by value, so the caller's own map stays as it was. A key present in both
    // takes its value from the second map.
    static QVariantMap with(QVariantMap row, const QVariantMap &more)
    {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row[it.key()] = it.value();
        return row;
    }
    // The least a line needs to be listed: kind "Sale" and sub-kind "Target". A line meant to be
    // left out starts from this and has one of those, or its date, changed. An invalid QVariant as
    // the batch is stored as NULL, a line without a batch.
    static QVariantMap line(int id, int voucher, const char *date, int vchNo, double qty, int item, QVariant batch)
    {
        return {{"TransactionID", id}, {"VoucherID", voucher},  {"EntryDate", date}, {"VchNo", vchNo},
                {"TransactionType", "Sale"}, {"SubType", "Target"}, {"Qty", qty}, {"ItemId", item},
                {"BatchID", batch}};
    }
    // Four listed lines (Qty 1, 2.5, 150, 4: their names in these tests) and
    // three that are not: an order line, another sub-kind, a day before.
    static void books()
    {
        // A default-made QVariant binds as SQL NULL, which the tests must tell apart from zero and
        // from empty text.
        const QVariant null;
        insert("Items", {{"ItemID", 12}, {"ItemName", "Cotton Shirt"}, {"SaltName", "Cotton"}});
        insert("Items", {{"ItemID", 31}, {"ItemName", "Silk Saree"}, {"SaltName", "Silk"}});
        insert("Items", {{"ItemID", 40}, {"ItemName", "Wool Coat"}, {"SaltName", "Wool"}});
        insert("Items", {{"ItemID", 77}, {"ItemName", "Buttons"}, {"SaltName", "Shell"}});
        // BatchNo is what "1st Subitem Title" shows and OT1 what both "2nd Subitem Title" and "2st
        // Subitem Title" show, so batch 501 gives "B-12", "Blue", "Blue".
        insert("Batch", {{"BatchID", 501}, {"ItemID", 12}, {"BatchNo", "B-12"}, {"OT1", "Blue"}, {"OT2", "L"},
                         {"OT3", "Slim"}, {"OT4", "Y25"}});
        insert("Batch", {{"BatchID", 502}, {"ItemID", 31}, {"BatchNo", "S-31"}, {"OT1", "Red"}, {"OT2", "Free"},
                         {"OT3", null}, {"OT4", "Y24"}});
        // These columns serve the searches that go through the line's AccountID: City, OT20 for
        // "Area", OT22 for "Adhar Card No." and AccountsGroupName for "A/c Group". The two
        // accounts differ in each of them, so a match names one account only.
        gCompanyDb.exec(QStringLiteral("INSERT OR REPLACE INTO Account (AccountID, AccountName, City, OT20, OT22, "
                                       "AccountsGroupName) VALUES (9100, 'Ab Traders', 'Jaipur', 'North', '1234', "
                                       "'Sundry Debtors'), (9101, 'Mohan', 'Delhi', 'South', '9999', 'Sundry Creditors')"));
        // BrokerName "Agent V" is a decoy: "Agent Name" must come from the line, so this value may
        // appear in no row. The bill number "B/7" likewise differs from the line's "PB-9". The
        // amount 1250.5 shows the two number forms, "1250.50" for "Net Bill Amt." and "1250.5" for
        // "Bill Amt".
        insert("Voucher", {{"VoucherID", 1}, {"EntryDate", "2025-04-05"}, {"TransactionType", "Sale"},
                           {"SubType", "Target"}, {"VchNo", 7}, {"PaymentTerms", "Cash"}, {"PurchaseBillNo", "B/7"},
                           {"TotalAmount", 1250.5}, {"BillSundryAmount", null}, {"LongNarration", "gift pack"},
                           {"FarmerName", "Ravi"}, {"Address", "MG Road"}, {"ContactNo2", "98290"},
                           {"BrokerName", "Agent V"}, {"TotalPacks", 152.5}, {"OT20", "tenth"}});
        // The voucher row exists but its amount and narration are NULL. That shows as "0.00" or
        // "0", unlike voucher 99, which has no row and shows empty cells.
        insert("Voucher", {{"VoucherID", 2}, {"EntryDate", "2025-04-05"}, {"TransactionType", "Sale"},
                           {"SubType", "Target"}, {"VchNo", 3}, {"TotalAmount", null}, {"LongNarration", null}});
        // SelectedPrice and Price differ because the captions cross over: "Price" shows
        // SelectedPrice, 40, and "Net Rate" shows Price, 42.
        QVariantMap t1 = line(1, 1, "2025-04-05", 7, 2.5, 12, 501);
        t1 = with(t1, {{"AccountID", 9100}, {"AccountName", "Ab Traders"}, {"PartyName", "Ab Traders"},
                   {"ItemName", "Cotton Shirt"}, {"BrokerName", "Agent L"}, {"Free", null}, {"BasicAmount", 100},
                   {"SubTotal", 105}, {"SelectedPrice", 40}, {"Price", 42}});
        QVariantMap t2 = line(2, 1, "2025-04-05", 7, 150, 31, 502);
        // No BrokerName here, so the agent cell must stay empty instead of falling back on the
        // voucher's "Agent V".
        t2 = with(t2, {{"AccountID", 9100}, {"AccountName", "Ab Traders"}, {"PartyName", "Ab Traders"},
                   {"ItemName", "Silk Saree"}, {"PurchaseBillNo", "PB-9"}, {"Free", 2}, {"BasicAmount", 200.25},
                   {"SubTotal", 210.5}, {"TaxAmount", 10.25}});
        QVariantMap t3 = line(3, 2, "2025-04-05", 3, 1, 40, null);
        // The account id is set while both names are NULL. A search by City or Area can still find
        // this line through its account, but one by name cannot.
        t3 = with(t3, {{"AccountID", 9101}, {"AccountName", null}, {"PartyName", null}, {"ItemName", "Wool Coat"}});
        QVariantMap t4 = line(4, 99, "2025-04-06", 1, 4, 12, 501);  // voucher 99 has no row
        t4 = with(t4, {{"AccountName", "Walk-in"}, {"PartyName", "Walk-in"}, {"ItemName", "Cotton Shirt"},
                   {"BrokerName", "Agent X"}, {"Free", 1}});
        // Stored out of their order: the register sorts by date, number, line.
        for (const QVariantMap &l : {t4, t2, t3, t1})
            insert("Inventory", l);
        // Item 77 is used by this order line alone. Choosing it lists nothing, yet the window's
        // item panel still offers it.
        QVariantMap order = line(5, 3, "2025-04-05", 9, 500, 77, null);
        order["TransactionType"] = "Order";
        QVariantMap retail = line(6, 4, "2025-04-05", 10, 600, 31, null);
        retail["SubType"] = "Retail";
        // Kind and sub-kind are right here and only the date keeps the line out, so a period
        // starting in March lists it as "700".
        QVariantMap before = line(7, 5, "2025-03-31", 11, 700, 31, null);
        for (const QVariantMap &l : {order, retail, before})
            insert("Inventory", l);
    }
    // The caption doubles as the heading. The last three values run type, width, alignment,
    // whereas a DesignColumn in saveDesign() takes width, alignment, type; all are text, so a
    // mix-up compiles without complaint.
    static QList<RegisterColumn> columns(const QStringList &captions)
    {
        QList<RegisterColumn> out;
        for (const QString &c : captions)
            out.append({c, c, QStringLiteral("Text"), QStringLiteral("1200"), QStringLiteral("Left")});
        return out;
    }
    // All three search texts are empty and so add no condition. The choices are the ones the
    // window itself starts with.
    static Selection period(const QDate &from = kFrom, const QDate &to = kTo)
    {
        Selection s;
        s.from = from;
        s.to = to;
        s.searches = {{{"AccountName", ""}, {"ItemName", ""}, {"LongNarration", ""}}};
        return s;
    }
    // The listed lines by their quantity.
    static QStringList listed(const Selection &s)
    {
        // Quantities are unique among the seeded lines, so a single "Qty" column is enough to name
        // each line and show its place in the order. A test that adds lines needs new quantities
        // too.
        QStringList out;
        for (const DesignedRegister::RegisterRow &r : DesignedRegister::LoadRows(gCompanyDb, columns({"Qty"}), s))
            out << r.cells.value(0);
        return out;
    }
    // The design goes to gReportDesignDb, not to the company's books. The ASSERT leaves only this
    // helper when saving fails; the calling test goes on, with the failure recorded.
    static void saveDesign(const QString &name, const QList<ReportDesigns::DesignColumn> &cols)
    {
        ReportDesigns::ReportDesign d;
        d.name = name;
        d.path = QStringLiteral("Register.rpt");
        d.kind = QStringLiteral("Sale Register");
        d.format = ReportDesigns::kRegisterFormat;
        d.columns = cols;
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(gReportDesignDb, d, false).ok);
    }
};

TEST_F(DesignedRegisterTest, EveryCaptionShowsItsLineVoucherItemOrBatchValue)
{
    // Cells come back in the order of the captions asked for. "date" and "Date " are in the list
    // to show that a caption must match exactly, case and blanks included; neither they nor "GST
    // No." has a field, and each gives an empty cell.
    const QStringList captions = {"Date", "Qty", "Free", "Net Bill Amt.", "Bill Amt", "Agent Name", "Salt",
                                  "2st Subitem Title", "2nd Subitem Title", "1st Subitem Title", "Payment Terms",
                                  "Party Name", "date", "Date ", "GST No.", "Other Charges", "Narration", "Price",
                                  "Net Rate", "Total Qty (Main)", "Voucher Add. Field 10", "Address", "ContactNo2",
                                  "Customer Name"};
    QList<QStringList> got;
    QStringList vouchers;
    for (const DesignedRegister::RegisterRow &r : DesignedRegister::LoadRows(gCompanyDb, columns(captions), period())) {
        vouchers << r.voucherId;
        got << r.cells;
    }
    // Voucher 2 leads because its number, 3, is below voucher 1's 7 on the same day. Voucher 1
    // appears twice, once for each line, and 99 is reported although it has no voucher row.
    EXPECT_EQ(vouchers, (QStringList{"2", "1", "1", "99"}));
    const QList<QStringList> want = {
        // NULL party, amount, terms and narration: empty, "0.00", "0"; no batch: empty titles.
        {"05-04-2025", "1", "0", "0.00", "0", "", "Wool", "", "", "", "", "", "", "", "", "0", "", "0", "0", "0", "",
         "", "", ""},
        // Each line shows its own item's salt and its own batch.
        {"05-04-2025", "2.5", "0", "1250.50", "1250.5", "Agent L", "Cotton", "Blue", "Blue", "B-12", "Cash",
         "Ab Traders", "", "", "", "0", "gift pack", "40", "42", "152.5", "tenth", "MG Road", "98290", "Ravi"},
        {"05-04-2025", "150", "2", "1250.50", "1250.5", "", "Silk", "Red", "Red", "S-31", "Cash", "Ab Traders", "", "",
         "", "0", "gift pack", "0", "0", "152.5", "tenth", "MG Road", "98290", "Ravi"},
        // No voucher row: every voucher cell empty, numbers included; the
        // agent is the line's own.
        {"06-04-2025", "4", "1", "", "", "Agent X", "Cotton", "Blue", "Blue", "B-12", "", "Walk-in", "", "", "", "", "",
         "0", "0", "", "", "", "", ""},
    };
    // Stops here on a wrong row count, since at() below must stay within both lists.
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(got.at(i), want.at(i)) << "row " << i;
}

TEST_F(DesignedRegisterTest, LinesAreSaleTargetLinesOfThePeriodInDateNumberLineOrder)
{
    EXPECT_EQ(listed(period()), (QStringList{"1", "2.5", "150", "4"}));
    // A period of one day still lists that day's line, so both ends count as inside.
    EXPECT_EQ(listed(period(QDate(2025, 4, 6), QDate(2025, 4, 6))), QStringList{"4"});
    EXPECT_TRUE(listed(period(QDate(2025, 5, 1), QDate(2025, 5, 31))).isEmpty());
    EXPECT_EQ(listed(period(QDate(2025, 3, 1), QDate(2025, 4, 5))), (QStringList{"700", "1", "2.5", "150"}));
}

TEST_F(DesignedRegisterTest, SearchLinesAreLiteralCaseBlindPrefixes)
{
    struct Case {
        int line;
        const char *choice, *text;
        QStringList lines;
    };
    const QStringList all = {"1", "2.5", "150", "4"};
    // Numbers are compared as the text they would be shown as: "2." finds 2.5, but "150.0" does
    // not find 150, because "150" does not begin with it. The choices reach different tables:
    // "Bill No." reads the line, "Customer Name : Cash" the voucher's FarmerName and "City" the
    // account.
    const Case cases[] = {
        {0, "AccountName", "ab", {"2.5", "150"}},
        {0, "AccountName", "AB TR", {"2.5", "150"}},
        {0, "AccountName", "Traders", {}},  // a prefix, not a part
        {1, "ItemName", "silk", {"150"}},
        {0, "Qty", "150", {"150"}},  // numbers through their plain text
        {0, "Qty", "150.0", {}},
        {1, "Qty", "2.", {"2.5"}},
        {0, "Vch No.", "7", {"2.5", "150"}},
        {1, "Vch No.", "3", {"1"}},
        {0, "Bill No.", "pb", {"150"}},  // the line's own bill number
        {0, "City", "jai", {"2.5", "150"}},
        {1, "Adhar Card No.", "99", {"1"}},
        {0, "A/c Group", "sundry d", {"2.5", "150"}},
        {0, "Area", "sou", {"1"}},
        {0, "Customer Name : Cash", "rav", {"2.5", "150"}},
        {1, "Agent Name", "agent x", {"4"}},
        {2, "LongNarration", "GIFT", {"2.5", "150"}},
        {2, "TotalAmount", "1250.5", {"2.5", "150"}},
        // Choices without a condition of their own add none.
        {0, "Username", "zzz", all},
        {1, "A/c Group", "zzz", all},
        {1, "Customer Name : Cash", "zzz", all},
        {2, "TaxPercentage", "zzz", all},
        {2, "On Behalf of", "zzz", all},
        // An empty box keeps the lines whose column is empty.
        {0, "AccountName", "", all},
        {2, "LongNarration", "", all},
    };
    for (const Case &c : cases) {
        Selection s = period();
        // Only the tested search line is replaced in a fresh Selection. The other two stay empty,
        // so nothing else narrows the list.
        s.searches[std::size_t(c.line)] = {QString::fromLatin1(c.choice), QString::fromLatin1(c.text)};
        EXPECT_EQ(listed(s), c.lines) << c.line << " " << c.choice << " " << c.text;
    }
}

TEST_F(DesignedRegisterTest, WildcardsInASearchAreLiteral)
{
    // The names come in pairs that a pattern match would confuse: "50%" as a LIKE pattern would
    // also take "50 Off", and "A_" would also take "AxB".
    const char *names[] = {"50% Off", "50 Off", "A_B", "AxB", "A*C", "ABC", "A?D"};
    for (int i = 0; i < 7; ++i) {
        // Name i gets quantity 11 + i, so "50% Off" is 11, "A_B" is 13 and "A?D" is 17. The date,
        // 7 April, puts these after the seeded lines.
        QVariantMap l = line(100 + i, 1, "2025-04-07", 7, 11 + i, 12, QVariant());
        l["AccountName"] = names[i];
        insert("Inventory", l);
    }
    struct Case {
        const char *text;
        // The plain "a" is the control: it finds both "Ab Traders" lines and the five new names
        // starting with A, which shows that the narrower results come from the special character.
        QStringList lines;
    } cases[] = {{"50%", {"11"}}, {"A_", {"13"}}, {"A*", {"15"}}, {"A?", {"17"}}, {"a", {"2.5", "150", "13", "14", "15", "16", "17"}}};
    for (const Case &c : cases) {
        Selection s = period();
        s.searches[0].text = QString::fromLatin1(c.text);
        EXPECT_EQ(listed(s), c.lines) << c.text;
    }
}

TEST_F(DesignedRegisterTest, ChosenItemsNarrowTheListWithTheSearches)
{
    Selection s = period();
    s.itemIds = {12, 31};
    EXPECT_EQ(listed(s), (QStringList{"2.5", "150", "4"}));
    s.itemIds = {12};
    EXPECT_EQ(listed(s), (QStringList{"2.5", "4"}));
    // Search and item choice must both hold: of item 12's two lines only the "Walk-in" one
    // remains.
    s.searches[0].text = QStringLiteral("walk");
    EXPECT_EQ(listed(s), QStringList{"4"});
    s.itemIds = {77};  // only an order line: nothing
    EXPECT_TRUE(listed(s).isEmpty());
}

TEST_F(DesignedRegisterTest, GetFiledNameValueReadsTheVouchersFirstLine)
{
    insert("Voucher", {{"VoucherID", 50}, {"EntryDate", "2025-05-02"}, {"TransactionType", "Sale"},
                       {"TotalAmount", 125}, {"PartyName", "Mohan"}, {"ContactNo2", "0141"}, {"Address", "Fort"}});
    for (const auto &[id, qty, item] : {std::tuple{52, 9.0, 31}, std::tuple{50, 7.0, 12}, std::tuple{51, 8.0, 31}}) {
        QVariantMap l = line(id, 50, "2025-05-02", 1, qty, item, item == 12 ? 501 : 502);
        l["PartyName"] = "Mohan";
        insert("Inventory", l);
    }
    // A voucher with neither an amount nor a line. Its money captions still read "0.00" and "0",
    // while "Qty", which needs a line, is empty.
    insert("Voucher", {{"VoucherID", 60}, {"TotalAmount", QVariant()}});
    struct Case {
        const char *field;
        qint64 voucher;
        const char *text;
    } cases[] = {
        {"Qty", 50, "7"},  // the first line, not the sum
        {"Net Bill Amt.", 50, "125.00"}, {"Bill Amt", 50, "125"},     {"Salt", 50, "Cotton"},
        {"2nd Subitem Title", 50, "Blue"}, {"Date", 50, "02-05-2025"}, {"Party Name", 50, "Mohan"},
        {"ContactNo2", 50, "0141"},      {"Address", 50, "Fort"},      {"Net Bill Amt.", 60, "0.00"},
        {"Bill Amt", 60, "0"},           {"Qty", 60, ""},  // no line: no line value
        {"qty", 50, ""},                 {"Frieght", 50, ""},          {"E-Way Bill No", 50, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesignedRegister::GetFiledNameValue(gCompanyDb, QString::fromLatin1(c.field), c.voucher),
                  QString::fromLatin1(c.text))
            << c.field << " " << c.voucher;
    // For a voucher id that does not exist, every field gives empty text and none falls back to a
    // zero.
    for (const DesignedRegister::Field &f : DesignedRegister::Fields())
        EXPECT_EQ(DesignedRegister::GetFiledNameValue(gCompanyDb, f.caption, 404), QString()) << f.caption.toStdString();
}

TEST_F(DesignedRegisterTest, TotalsAreThePeriodsWhateverIsListed)
{
    // The 2 and 3 are simply handed through to the first two boxes; the period really has 3
    // vouchers and 4 lines. The rest is summed from the books: 1 + 2.5 + 150 + 4 = 157.5 for the
    // quantity, 2 + 1 = 3.00 free, 100 + 200.25 = 300.25 and 105 + 210.5 = 315.50. The order,
    // retail and March lines add nothing.
    const auto boxes = DesignedRegister::TotQtyAmt(gCompanyDb, kFrom, kTo, 2, 3);
    EXPECT_EQ(QStringList(boxes.begin(), boxes.end()),
              (QStringList{"2", "3", "157.5", "0", "3.00", "300.25", "0.00", "0.00", "10.25", "315.50"}));
    // With the counts left out and no lines in the period, the boxes read zero in their own number
    // form and are not blank.
    const auto empty = DesignedRegister::TotQtyAmt(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_EQ(QStringList(empty.begin(), empty.end()),
              (QStringList{"0", "0", "0", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(DesignedRegisterTest, ColumnWordsWidthsAndTheCaptionVocabulary)
{
    // The words are compared case and all: "right" and "CENTER" are unknown and get 4, the same as
    // "Left".
    const std::pair<const char *, int> alignments[] = {{"Left", 4},  {"Center", 5}, {"Right", 6},  {"right", 4},
                                                       {"CENTER", 4}, {"", 4},       {"Middle", 4}};
    for (const auto &[word, want] : alignments)
        EXPECT_EQ(DesignedRegister::AlignmentOf(QString::fromLatin1(word)), want) << word;
    // An unknown or empty type word counts as text, 0.
    const std::pair<const char *, int> types[] = {{"Date", 2}, {"Numeric", 1}, {"numeric", 0}, {"Text", 0}, {"", 0}};
    for (const auto &[word, want] : types)
        EXPECT_EQ(DesignedRegister::DataTypeOf(QString::fromLatin1(word)), want) << word;
    // Only a whole number above zero is used as a width. Anything else, "12.5" included, gives
    // 1200, so a bad stored value cannot hide a column.
    for (const char *bad : {"", "0", "-3", "wide", "12.5"})
        EXPECT_EQ(DesignedRegister::WidthOf(QString::fromLatin1(bad)), 1200) << bad;
    EXPECT_EQ(DesignedRegister::WidthOf(QStringLiteral("2400")), 2400);

    // Every register catalogue caption up to "Voucher Add. Field 10" has a
    // field (both "Address" rows), the rest none.
    int withField = 0;
    // FieldOf gives a null pointer for a caption without a field, so callers have to test it
    // before use.
    for (const auto &c : ReportDesigns::RegisterCatalogue())
        withField += DesignedRegister::FieldOf(c.first) ? 1 : 0;
    // "Date" .. "Net Rate" 27, "Other Charges" and "Net Bill Amt." 2, "Narration" .. "Terms" 6, the five totals,
    // "Customer Name" .. "Agent Name" 5, the ten additional fields and the second "Address".
    EXPECT_EQ(withField, 27 + 2 + 6 + 5 + 5 + 10 + 1);
    EXPECT_EQ(DesignedRegister::FieldOf(QStringLiteral("GST No.")), nullptr);
    // Each search line has a list of its own, and the three differ in length. Adding or removing a
    // choice means changing the count here.
    EXPECT_EQ(DesignedRegister::SearchChoices(0).size(), 32);
    EXPECT_EQ(DesignedRegister::SearchChoices(1).size(), 31);
    EXPECT_EQ(DesignedRegister::SearchChoices(2).size(), 28);
}

// ---- the window ------------------------------------------------------------------

class DesignedRegisterWindowTest : public DesignedRegisterTest {
protected:
    // Also used to switch designs in a window already open: Show then gives back the same window
    // and only the name and period are set anew. Nothing is loaded here; the columns are built by
    // the next load.
    frmSaleGridRegister *openRegister(const QString &design)
    {
        // As the Customized Reports menu opens a "Register" design.
        auto *w = Windows::Show<frmSaleGridRegister>();
        w->resize(1150, 640);
        Windows::SetControlText(w, QStringLiteral("lblHeader"), design);
        Windows::SetControlText(w, QStringLiteral("txtReportName"), design);
        w->period->dtpFromDate->setDate(kFrom);
        w->period->dtpToDate->setDate(kTo);
        return w;
    }
    // Column 0, the hidden voucher id, is included, so expected rows start with it and the first
    // design column is at index 1.
    static QStringList gridRow(const LynxGrid *g, int row)
    {
        QStringList cells;
        for (int c = 0; c < g->Cols(); ++c)
            cells << g->CellText(row, c);
        return cells;
    }
    static QStringList headings(const LynxGrid *g)
    {
        QStringList out;
        for (int c = 0; c < g->Cols(); ++c)
            out << g->ColHeading(c);
        return out;
    }
};

TEST_F(DesignedRegisterWindowTest, ColumnsComeFromTheDesignAndValuesLandUnderThem)
{
    // A design column is caption, heading, width, alignment, type. The headings differ from most
    // captions so that the test can tell which of the two reaches the grid; "center" and the empty
    // type are there to fall back to left and text.
    saveDesign(QStringLiteral("Five"), {{"Date", "Dated", "1200", "Left", "Date"},
                                        {"Qty", "Quantity", "1200", "Right", "Numeric"},
                                        {"Salt", "Salt", "2400", "center", "Text"},
                                        {"Party Name", "Party", "1200", "Center", ""},
                                        {"Net Bill Amt.", "Bill", "1200", "Right", "Numeric"}});
    // A stored bad width falls back to 1200.
    gReportDesignDb.exec(QStringLiteral("UPDATE RawMaterial SET OT7 = 'wide' WHERE OT4 = 'Party Name'"));
    auto *w = openRegister(QStringLiteral("Five"));
    w->cmdOK->click();
    EXPECT_EQ(headings(w->Grid), (QStringList{"VoucherID", "Dated", "Quantity", "Salt", "Party", "Bill"}));
    EXPECT_FALSE(w->Grid->ColVisible(0));
    EXPECT_EQ(w->Grid->ColAlignment(1), 4);
    EXPECT_EQ(w->Grid->ColAlignment(2), 6);
    EXPECT_EQ(w->Grid->ColAlignment(3), 4);  // "center": not a word the register knows
    EXPECT_EQ(w->Grid->ColAlignment(4), 5);
    EXPECT_EQ(w->Grid->ColType(1), 2);
    EXPECT_EQ(w->Grid->ColType(2), 1);
    EXPECT_EQ(w->Grid->ColType(4), 0);
    // 1200 : 1200 : 2400 : 1200 (the bad width) : 1200.
    EXPECT_NEAR(w->Grid->ColWidth(3) / w->Grid->ColWidth(1), 2.0, 0.05);
    // Widths are compared as ratios with a small tolerance, as it is the shares the design fixes
    // and not the pixels.
    EXPECT_NEAR(w->Grid->ColWidth(2) / w->Grid->ColWidth(1), 1.0, 0.05);
    EXPECT_NEAR(w->Grid->ColWidth(4) / w->Grid->ColWidth(1), 1.0, 0.05);
    ASSERT_EQ(w->Grid->ItemCount(), 4);
    // Place 0 fills column 1, place 4 column 5; column 0 holds the voucher id.
    EXPECT_EQ(gridRow(w->Grid, 1), (QStringList{"1", "05-04-2025", "2.5", "Cotton", "Ab Traders", "1250.50"}));
    // A load that has finished must leave the progress bar hidden and the grid drawing again.
    EXPECT_TRUE(w->ProgressBar1->isHidden());
    EXPECT_TRUE(w->Grid->Redraw());

    // Positions with a gap: every value still goes under its own column.
    gReportDesignDb.exec(QStringLiteral("UPDATE RawMaterial SET ON1 = ON1 * 3 WHERE OT1 = 'Five'"));
    w->cmdOK->click();
    EXPECT_EQ(gridRow(w->Grid, 1), (QStringList{"1", "05-04-2025", "2.5", "Cotton", "Ab Traders", "1250.50"}));
    SaveWindowPng(w, QStringLiteral("sale_grid_register"));
}

TEST_F(DesignedRegisterTest, TwoOlderDesignsOfOneNameDoNotMergeTheirColumns)
{
    // Written before names had to be unique: ids 2 and 1 share a name (its
    // case differs), a third id has columns of that name but no design row.
    gReportDesignDb.exec(QStringLiteral(
        "INSERT INTO ByProducts (ProcessID, OT1, OT9) VALUES (2, 'Shop', 'Register'), (1, 'SHOP', 'Register')"));
    gReportDesignDb.exec(QStringLiteral(
        "INSERT INTO RawMaterial (ProcessID, OT1, OT4, ON1) VALUES (0, 'Shop', 'Salt', 0), (2, 'Shop', 'Qty', 0), "
        "(1, 'SHOP', 'Date', 1), (1, 'SHOP', 'Free', 0)"));
    // Both designs match the name whatever its case, and the one with the lower id, 1, is taken
    // whole even though id 2 matches the spelling exactly. Its columns follow ON1, so "Free" (0)
    // comes before "Date" (1) although it was stored after it. "Salt" and "Qty" belong to other
    // ids and must not appear.
    QStringList captions;
    for (const RegisterColumn &c : DesignedRegister::ReadRegisterColumns(gReportDesignDb, QStringLiteral("Shop")))
        captions << c.caption;
    EXPECT_EQ(captions, (QStringList{"Free", "Date"}));
    EXPECT_TRUE(DesignedRegister::ReadRegisterColumns(gReportDesignDb, QStringLiteral("None")).isEmpty());
}

TEST_F(DesignedRegisterWindowTest, ALoadBeforeOkOrAfterAnotherMenuChoiceBuildsItsColumns)
{
    saveDesign(QStringLiteral("Qty only"), {{"Qty", "Qty", "1200", "Left", "Numeric"}});
    saveDesign(QStringLiteral("Item and date"), {{"Item Name", "Item", "1200", "Left", "Text"},
                                                 {"Date", "Date", "1200", "Left", "Date"}});
    auto *w = openRegister(QStringLiteral("Qty only"));
    // Called directly, since the frame holding this button has not been opened. The load has to
    // build the columns itself, or there would be none to put the values in.
    w->cmdSearch1_Click();  // before any OK
    EXPECT_EQ(headings(w->Grid), (QStringList{"VoucherID", "Qty"}));
    EXPECT_EQ(gridRow(w->Grid, 0), (QStringList{"2", "1"}));
    // The window stays open, so the grid still has the "Qty" columns of the first design. The next
    // load must notice the changed name and rebuild them.
    openRegister(QStringLiteral("Item and date"));  // the menu switches designs
    w->cmdContinue_Click();
    EXPECT_EQ(headings(w->Grid), (QStringList{"VoucherID", "Item", "Date"}));
    EXPECT_EQ(gridRow(w->Grid, 0), (QStringList{"2", "Wool Coat", "05-04-2025"}));
}

TEST_F(DesignedRegisterWindowTest, DesignSaveThenMenuOkSearchItemsAndExcel)
{
    // QStandardPaths finds the desktop through HOME on Unix, so a temporary home keeps the
    // exported file off the real desktop. The variable has to be set before the path is asked for,
    // and the folder made, as the new home is empty.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(desktop);

    // Design from the register: tick, name, save.
    auto *reg = openRegister(QStringLiteral("SALE REGISTER"));
    reg->cmdDesign->click();
    auto *designer = Windows::Find<frmDesignMyReport>();
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->txtFormat->text(), QStringLiteral("Register"));
    // The rows are places in the designer's list of captions; a change in the order of that list
    // needs new numbers here.
    designer->Grid->setRowChecked(0, true);   // Date
    designer->Grid->setRowChecked(4, true);   // Item Name
    designer->Grid->setRowChecked(13, true);  // Qty
    // Saving takes two steps: this button comes first, then the name and path are filled in and
    // cmdSaveReport stores the design.
    designer->cmdSave->click();
    designer->txtReportName->setText(QStringLiteral("Counter Sales"));
    designer->txtPath->setText(QStringLiteral("Counter.rpt"));
    designer->cmdSaveReport->click();
    EXPECT_EQ(gReportDesignDb.scalar(QStringLiteral("SELECT OT9 FROM ByProducts WHERE OT1 = 'Counter Sales'")).toString(),
              QStringLiteral("Register"));
    // Closed so that the saved design is opened in a new window, with its starting search choices.
    Windows::Close(reg);

    // The next login's menu item opens it; OK lists the period.
    auto *w = openRegister(QStringLiteral("Counter Sales"));
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("Counter Sales"));
    EXPECT_EQ(w->cboSearch[0]->currentText(), QStringLiteral("AccountName"));
    EXPECT_EQ(w->cboSearch[1]->currentText(), QStringLiteral("ItemName"));
    EXPECT_EQ(w->cboSearch[2]->currentText(), QStringLiteral("LongNarration"));
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 4);
    EXPECT_EQ(gridRow(w->Grid, 3), (QStringList{"99", "06-04-2025", "Cotton Shirt", "4"}));
    auto boxes = [w] {
        QStringList t;
        for (QLineEdit *b : w->txtV)
            t << b->text();
        return t;
    };
    // The first two boxes are 3 vouchers (2, 1 and 99) and 4 lines; here they come from the list
    // itself.
    EXPECT_EQ(boxes(), (QStringList{"3", "4", "157.5", "0", "3.00", "300.25", "0.00", "0.00", "10.25", "315.50"}));

    // Search: the frame shows, its Search lists and hides it; the period's
    // totals stay, the counts follow the list.
    w->cmdSearch->click();
    EXPECT_TRUE(w->fraSearch->isVisible());
    w->txtSearch[0]->setText(QStringLiteral("ab"));
    SaveWindowPng(w, QStringLiteral("sale_grid_register_search"));
    w->cmdSearch1->click();
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_EQ(w->Grid->ItemCount(), 2);
    // "ab" leaves two lines of one voucher, so the counts become 1 and 2, but the quantity is
    // still the whole period's 157.5.
    EXPECT_EQ(boxes().mid(0, 3), (QStringList{"1", "2", "157.5"}));

    // Items: every item of the period's lines, an order's included.
    w->cmdSelect->click();
    ASSERT_TRUE(w->fraSelectAccounts->isVisible());
    QStringList items;
    for (int i = 0; i < w->Lv2->topLevelItemCount(); ++i)
        items << w->Lv2->topLevelItem(i)->text(0) + QLatin1Char('=') + w->Lv2->topLevelItem(i)->text(1);
    EXPECT_EQ(items, (QStringList{"Buttons=77", "Cotton Shirt=12", "Silk Saree=31", "Wool Coat=40"}));
    // Place 2 in the name-ordered list is "Silk Saree", id 31.
    w->Lv2->topLevelItem(2)->setCheckState(0, Qt::Checked);
    SaveWindowPng(w, QStringLiteral("sale_grid_register_items"));
    w->cmdContinue->click();
    EXPECT_EQ(w->SelectedItemIDs, QStringLiteral("31"));
    // Unlike the search frame, this one stays open after its button has listed the items; Esc
    // closes it further down.
    EXPECT_TRUE(w->fraSelectAccounts->isVisible());
    // The "ab" typed earlier still applies together with item 31, which leaves the single line of
    // 150.
    ASSERT_EQ(w->Grid->ItemCount(), 1);
    EXPECT_EQ(w->Grid->CellText(0, 3), QStringLiteral("150"));
    w->cmdOK->click();  // OK keeps the item choice
    EXPECT_EQ(w->Grid->ItemCount(), 1);
    // Only the item choice is dropped. The search text "ab" is kept, so the list goes back to two
    // lines and not to four.
    w->cmdSearch1_Click();  // the search frame's Search drops it
    EXPECT_TRUE(w->SelectedItemIDs.isEmpty());
    EXPECT_EQ(w->Grid->ItemCount(), 2);

    // Excel: always "Register.csv" on the desktop.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdSendtoExcel->click();
    QFile f(QDir(desktop).filePath(QStringLiteral("Register.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file follows the grid as listed, without the hidden voucher id. Each row, the heading
    // too, ends in a comma and CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("Date,Item Name,Qty,\r\n05-04-2025,Cotton Shirt,2.5,\r\n05-04-2025,Silk Saree,150,\r\n"));

    // Esc: the item frame, then the window.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The same key press is sent twice. The first closes only the item frame; the second closes
    // the window, after which w must not be used, so the check looks the window up by name.
    QApplication::sendEvent(w, &esc);
    EXPECT_FALSE(w->fraSelectAccounts->isVisible());
    QApplication::sendEvent(w, &esc);
    EXPECT_EQ(Windows::Find(QStringLiteral("frmSaleGridRegister")), nullptr);
    qputenv("HOME", oldHome);
}

TEST_F(DesignedRegisterWindowTest, AnErrorEndsTheLoadWithItsMessageAndTheGridDrawing)
{
    saveDesign(QStringLiteral("Qty only"), {{"Qty", "Qty", "1200", "Left", "Numeric"}});
    auto *w = openRegister(QStringLiteral("Qty only"));
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 4);
    // The path is read while the database is open, as it is needed to open the same file again.
    const QString file = gCompanyDb.path();
    gCompanyDb.close();  // every query of the load fails
    MsgBox::History().clear();
    w->cmdOK->click();
    // Reopened before the checks, so that they and the tear-down find the books open again
    // whatever the result.
    gCompanyDb.open(file);
    // One message for the whole failed load, not one for each query.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History()[0].text.startsWith(QStringLiteral("Error "))) << MsgBox::History()[0].text.toStdString();
    EXPECT_EQ(MsgBox::History()[0].style, MsgBox::vbOKOnly);
    // The failed load must tidy up as a good one does; a grid left with drawing off would look
    // frozen.
    EXPECT_TRUE(w->Grid->Redraw());
    EXPECT_TRUE(w->ProgressBar1->isHidden());
}

}  // namespace designed_register_test
