// Label lines of the barcode label window: the barcode box's rule, the
// common filters, the seventeen stock sources on one small set of books, and
// the label count.

#include <QtCore/QDate>

#include "common/Db.h"
#include "common/globals.h"
#include "masters/ItemMaster.h"
#include "printing/BarcodeLabels.h"
#include "support/TestEnv.h"

using BarcodeLabels::LabelFilter;
using BarcodeLabels::Source;

namespace {

// One Batch row for a test, filled by position, so a test gives only the leading fields it cares
// about. An untouched opening figure stays an empty QVariant, which goes in as NULL, while mrp,
// company and ot1 have plain values unless a test passes QVariant() to empty them.
struct LabelsBatch {
    qint64 id, itemId;
    const char *item, *code;
    QVariant opStock = QVariant(), opStockQty = QVariant(), mrp = 10.0, company = QStringLiteral("Co"), ot1 = QStringLiteral("x");
};

// Inserts the batch with some columns fixed: BatchNo is "B" plus the id, so batch 1 is "B1", and
// SalePrice is 20.5. The sale price filter case and the serial column checks rely on these values.
void addLabelsBatch(const LabelsBatch &b)
{
    // A null code pointer is stored as NULL rather than as empty text, which is how a test makes a
    // batch that has no barcode.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, ItemName, BatchCode, BatchNo, OpStock, OpStockQty, MRP, "
                                   "SalePrice, ItemCompanyName, ItemGroupName, OT1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {b.id, b.itemId, QString::fromUtf8(b.item), b.code ? QVariant(QString::fromUtf8(b.code)) : QVariant(),
                     QStringLiteral("B%1").arg(b.id), b.opStock, b.opStockQty, b.mrp, 20.5, b.company, QStringLiteral("Grp"),
                     b.ot1});
}

// Adds one stock line. AltQty is twice qty, so a source that sums the alternate unit shows a
// doubled figure, and rdf carries the sign of the movement: a sale of 9 is passed as qty 9 and rdf
// -9.
void addLabelsLine(qint64 batch, qint64 item, const char *kind, const char *date, double qty, double rdf,
                   const QVariant &bill = QVariant(), const QVariant &vchNo = 1)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (BatchID, ItemId, TransactionType, EntryDate, Qty, AltQty, RDFRate, "
                                   "PurchaseBillNo, VchNo) VALUES (?,?,?,?,?,?,?,?,?)"),
                    {batch, item, QString::fromLatin1(kind), QString::fromLatin1(date), qty, 2 * qty, rdf, bill, vchNo});
}

// Adds one serial movement, with the batch id kept in ON10. The date is fixed inside labelsYear(),
// and qty1 is signed, so a purchase of 1 and a sale of -1 of the same serial cancel out.
void addLabelsSerial(qint64 batch, qint64 item, qint64 serialId, const char *no, const char *kind, double qty1)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Serials (ON10, ItemId, SerialID, SerialNo, TransactionType, EntryDate, Qty1) "
                                   "VALUES (?,?,?,?,?,?,?)"),
                    {batch, item, serialId, QString::fromLatin1(no), QString::fromLatin1(kind), QStringLiteral("2025-05-10"),
                     qty1});
}

// The filter most tests start from: the year 1 April 2025 to 31 March 2026, which holds every date
// the helpers and tests insert, with the other boxes left at their defaults. A case then changes
// only what it is about.
LabelFilter labelsYear()
{
    LabelFilter f;
    f.from = QDate(2025, 4, 1);
    f.to = QDate(2026, 3, 31);
    return f;
}

// "code qty" of each row, in order.
QStringList labelsListed(Source s, const LabelFilter &f)
{
    // The rows stay in the order LoadLabelRows returns them, so a comparison with this list checks
    // the sorting as well as the figures.
    QStringList out;
    for (const auto &r : BarcodeLabels::LoadLabelRows(gCompanyDb, s, f))
        out << r.cells[BarcodeLabels::ColBarcode] + QLatin1Char(' ') + r.cells[BarcodeLabels::ColQty];
    return out;
}

// Barcodes alone, sorted here as case-sensitive text, so these comparisons check which batches are
// listed and not their order. Expected lists must be written in that order: " 7" before "5", and
// "12A" before "15".
QStringList labelsCodes(Source s, const LabelFilter &f)
{
    QStringList out;
    for (const auto &r : BarcodeLabels::LoadLabelRows(gCompanyDb, s, f))
        out << r.cells[BarcodeLabels::ColBarcode];
    out.sort();
    return out;
}

// Fixture of the tests that write to and read gCompanyDb. The BarcodeLabelRules tests do without
// it because the functions they call take only text.
class BarcodeLabelsTest : public CompanyTest {};

}  // namespace

// The dash is looked for before the comma, so "1-2,5" is a range from "1" to "2,5" and not a list.
// Only the first two parts of a range count, an empty part on either side rejects the text, and
// nothing is trimmed: "5, 7" keeps the space in " 7".
TEST(BarcodeLabelRules, BarcodeBoxRule)
{
    using R = BarcodeLabels::BarcodeRule;
    // In rows with accepted false, kind and values are only fillers, since the loop moves on
    // before it compares them.
    const struct {
        const char *text;
        bool accepted;
        R::Kind kind;
        QStringList values;
    } cases[] = {
        {"", true, R::HasBarcode, {}},
        {"10-20", true, R::Range, {"10", "20"}},
        {"A-B-C", true, R::Range, {"A", "B"}},
        {"1-2,5", true, R::Range, {"1", "2,5"}},
        {"1000-", false, R::HasBarcode, {}},
        {"-5", false, R::HasBarcode, {}},
        {"-", false, R::HasBarcode, {}},
        {"5, 7", true, R::List, {"5", " 7"}},
        {"12", true, R::Prefix, {"12"}},
    };
    for (const auto &c : cases) {
        const auto r = BarcodeLabels::ParseBarcodeRule(QString::fromLatin1(c.text));
        // ASSERT rather than EXPECT: if the rule is missing where one was due, or the reverse, the
        // test ends here instead of comparing the parts of a wrong result.
        ASSERT_EQ(r.has_value(), c.accepted) << c.text;
        if (!r)
            continue;
        EXPECT_EQ(r->kind, c.kind) << c.text;
        EXPECT_EQ(r->values, c.values) << c.text;
    }
}

// "Count" is what prints: the ticked rows' labels as the print reads each
// Qty; a Qty the print refuses ("2.5", "-1", "12abc") counts none, never
// the figure it begins with or rounds to.
TEST(BarcodeLabelRules, CountOfTickedRows)
{
    // A thousands comma is read as part of the figure and an empty Qty adds nothing, so "1,000",
    // "2" and "" make 1002. A rejected Qty drops only its own row: "2.5" with "1" still gives 1.
    const struct {
        QStringList ticked;
        const char *text;
    } cases[] = {
        {{"3", "3"}, "Count : 6"},
        {{"3", "3", "2"}, "Count : 8"},
        {{"2.5", "1"}, "Count : 1"},
        {{"abc", "4"}, "Count : 4"},
        {{"12abc", "3"}, "Count : 3"},
        {{" 1 2", "-1"}, "Count : 0"},
        {{"1,000", "2", ""}, "Count : 1002"},
        {{}, "Count : 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BarcodeLabels::LabelCountText(BarcodeLabels::LabelCount(c.ticked)), QString::fromLatin1(c.text)) << c.text;
}

// Ranges compare as text with both ends included: "10-20" takes "100", "12A" and "2", which sort
// between the two, but not "30" or "9". "AB-12" is empty because "AB" sorts after "12". A list
// matches whole codes, so "5,7" leaves out " 7", while a single text matches the start of a code
// in either case.
TEST_F(BarcodeLabelsTest, BarcodeBoxSelectsBatches)
{
    const char *codes[] = {"10", "100", "15", "2", "30", "9", "12", "120", "12A", "5", "7", " 7", "A", "AB", "B", "C"};
    // The same number serves as batch id and item id, so each code belongs to an item of its own.
    // It is raised after each insert and ends at 17, the batch without a barcode.
    qint64 id = 1;
    for (const char *c : codes)
        addLabelsBatch({id, id, "Shirt", c}), ++id;
    addLabelsBatch({id, id, "Shirt", nullptr});  // no barcode: never listed by the barcode box
    const struct {
        const char *box;
        QStringList listed;
    } cases[] = {
        {"10-20", {"10", "100", "12", "120", "12A", "15", "2"}},
        {"A-B-C", {"A", "AB", "B"}},
        {"AB-12", {}},
        {"5,7", {"5", "7"}},
        {"5, 7", {" 7", "5"}},
        {"12", {"12", "120", "12A"}},
        {"a", {"A", "AB"}},
        {"1?", {"10", "100", "12", "120", "12A", "15"}},  // wildcards keep their meaning
        {"1-2,5", {"10", "100", "12", "120", "12A", "15", "2"}},
    };
    for (const auto &c : cases) {
        LabelFilter f = labelsYear();
        f.barcode = QString::fromLatin1(c.box);
        EXPECT_EQ(labelsCodes(Source::OpeningAlt, f), c.listed) << c.box;
    }
    // With an empty box the rule is still "has a barcode": 16 of the 17 batches are listed and the
    // NULL one is left out.
    EXPECT_EQ(labelsCodes(Source::OpeningAlt, labelsYear()).size(), 16);
    LabelFilter refused = labelsYear();
    refused.barcode = QStringLiteral("1000-");
    // Text that ParseBarcodeRule rejects raises an error here; it must not pass as an empty list
    // or as no filter at all.
    EXPECT_THROW(BarcodeLabels::LoadLabelRows(gCompanyDb, Source::OpeningAlt, refused), std::invalid_argument);
}

TEST_F(BarcodeLabelsTest, FilterBoxesMatchLeadingText)
{
    // The two empty QVariants are the opening stock figures, passed only to reach mrp, the next
    // field by position.
    addLabelsBatch({1, 1, "Shirt", "M1", QVariant(), QVariant(), 1.0});
    addLabelsBatch({2, 1, "Shirt", "M10", QVariant(), QVariant(), 10.0});
    addLabelsBatch({3, 1, "Shirt", "M125", QVariant(), QVariant(), 12.5});
    addLabelsBatch({4, 1, "Shirt", "M150", QVariant(), QVariant(), 150.0});
    addLabelsBatch({5, 1, "Shirt", "M2", QVariant(), QVariant(), 2.0});
    // Empty columns: listed while their boxes are empty.
    addLabelsBatch({6, 2, "Kurta", "N1", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    // Each set function changes one box of a fresh filter. MRP is matched by its leading text, not
    // by value: "1" finds 1, 10, 12.5 and 150 but not 2, and "12." finds only 12.5. Of the chosen
    // ids 2 and 99, the one without an item is simply passed over.
    const struct {
        const char *what;
        void (*set)(LabelFilter &);
        QStringList listed;
    } cases[] = {
        {"MRP 1", [](LabelFilter &f) { f.mrp = QStringLiteral("1"); }, {"M1", "M10", "M125", "M150"}},
        {"MRP 12.", [](LabelFilter &f) { f.mrp = QStringLiteral("12."); }, {"M125"}},
        {"sale price", [](LabelFilter &f) { f.salePrice = QStringLiteral("20.5"); }, {"M1", "M10", "M125", "M150", "M2", "N1"}},
        {"item no case", [](LabelFilter &f) { f.itemName = QStringLiteral("kur"); }, {"N1"}},
        {"company", [](LabelFilter &f) { f.company = QStringLiteral("co"); }, {"M1", "M10", "M125", "M150", "M2"}},
        {"parameter", [](LabelFilter &f) { f.params[0] = QStringLiteral("x"); }, {"M1", "M10", "M125", "M150", "M2"}},
        {"nothing", [](LabelFilter &) {}, {"M1", "M10", "M125", "M150", "M2", "N1"}},
        {"chosen items", [](LabelFilter &f) { f.selectedItemIds = {2, 99}; }, {"N1"}},
    };
    for (const auto &c : cases) {
        LabelFilter f = labelsYear();
        c.set(f);
        EXPECT_EQ(labelsCodes(Source::OpeningAlt, f), c.listed) << c.what;
    }
    // Under the main-unit opening stock an empty parameter reads as "0".
    LabelFilter zero = labelsYear();
    zero.params[0] = QStringLiteral("0");
    EXPECT_EQ(labelsCodes(Source::OpeningMain, zero), QStringList{"N1"});
    // The alternate-unit source does not read an empty parameter as "0", so the same filter finds
    // nothing here. The two opening sources differ on this and can't share one condition
    // unchanged.
    EXPECT_TRUE(labelsCodes(Source::OpeningAlt, zero).isEmpty());
}

// Three items, one batch each, run through the sources. The figures in the table are sums of the
// lines below, so a change to any line has to be worked through every case that counts it.
TEST_F(BarcodeLabelsTest, SourcesOnOneSetOfBooks)
{
    addLabelsBatch({1, 1, "Shirt", "S1", 5.0, 5.0});
    // OpStock is empty while OpStockQty is 2, which tells the two columns apart: the opening
    // sources show T1 as 0, yet its balance starts from 2 and comes to 2 + 3 - 9 = -4.
    addLabelsBatch({2, 2, "Trouser", "T1", QVariant(), 2.0});
    addLabelsBatch({3, 3, "Kurta", "K1", 1.0, 1.0});
    addLabelsLine(1, 1, "Purchase", "2025-05-10", 10, 10, QStringLiteral("P-7"));
    // A second bill for the same batch. The box text "p" matches only P-7, but S1 still shows 10 +
    // 4 = 14, because the bill number picks batches and does not limit the sum. Dates do limit it:
    // from 1 June only these 4 are left.
    addLabelsLine(1, 1, "Purchase", "2025-06-10", 4, 4, QStringLiteral("Q-1"));
    addLabelsLine(2, 2, "Purchase", "2025-05-12", 3, 3, QString());
    addLabelsLine(2, 2, "Sale", "2025-05-20", 9, -9);
    addLabelsLine(3, 3, "Production", "2025-05-15", 6, 6, QVariant(), 12);
    // This line has no voucher number. It adds to a batch that is listed anyway, 6 + 1 = 7 for K1,
    // but can't list one by itself: from 1 June, when the production line of 15 May drops out,
    // nothing is shown.
    addLabelsLine(3, 3, "Stock Journal", "2025-07-01", 1, 1, QVariant(), QVariant());
    addLabelsSerial(1, 1, 101, "SN-A", "Purchase", 1);
    addLabelsSerial(1, 1, 102, "SN-B", "Purchase", 1);
    // A serial bought with quantity 2 stays one row, "SN-C 2", and is not split into two.
    addLabelsSerial(1, 1, 103, "SN-C", "Purchase", 2);
    addLabelsSerial(1, 1, 104, "SN-D", "Purchase", 1);
    // Brings SN-D to 1 - 1 = 0, so it leaves the serial stock, although other serials of its batch
    // remain.
    addLabelsSerial(1, 1, 104, "SN-D", "Sale", -1);
    addLabelsSerial(2, 2, 201, "SN-Z", "Purchase", 1);
    addLabelsSerial(2, 2, 201, "SN-Z", "Sale", -1);

    // The balance cases add the signed lines to OpStockQty up to the To date and take no notice of
    // From: S1 is 5 + 10 + 4 = 19 over the year but 5 + 10 = 15 at 31 May. The alternate balance
    // does not double its lines, unlike the alternate purchase sources.
    const struct {
        const char *what;
        Source source;
        void (*set)(LabelFilter &);
        QStringList rows;  // "barcode qty", by item name
    } cases[] = {
        {"opening", Source::OpeningMain, nullptr, {"K1 1", "S1 5", "T1 0"}},
        {"master plan", Source::MasterPlanAlt, nullptr, {"K1 1", "S1 5", "T1 0"}},
        {"purchased", Source::PurchasedRecordMain, nullptr, {"S1 14", "T1 3"}},
        {"purchased alt", Source::PurchasedRecordAlt, nullptr, {"S1 28", "T1 6"}},
        {"bill narrows the list, not the sum", Source::PurchaseBillMain, [](LabelFilter &f) { f.billNo = QStringLiteral("p"); },
         {"S1 14"}},
        {"empty bill number reads 0", Source::PurchaseBillAlt, [](LabelFilter &f) { f.billNo = QStringLiteral("0"); }, {"T1 6"}},
        {"period", Source::PurchasedRecordMain, [](LabelFilter &f) { f.from = QDate(2025, 6, 1); }, {"S1 4"}},
        {"from after to", Source::PurchasedRecordMain,
         [](LabelFilter &f) {
             // Reversed dates give an empty list, not an error.
             f.from = QDate(2025, 7, 1);
             f.to = QDate(2025, 6, 1);
         },
         {}},
        {"produced", Source::ProductionDateWise, nullptr, {"K1 7"}},
        {"produced by voucher", Source::ProductionDateWise, [](LabelFilter &f) { f.billNo = QStringLiteral("12"); }, {"K1 7"}},
        {"no voucher number, no batch", Source::ProductionDateWise, [](LabelFilter &f) { f.from = QDate(2025, 6, 1); }, {}},
        {"balance ignores From", Source::BalanceMain, [](LabelFilter &f) { f.from = QDate(2026, 3, 1); },
         {"K1 8", "S1 19", "T1 -4"}},
        {"balance to a date", Source::BalanceAlt, [](LabelFilter &f) { f.to = QDate(2025, 5, 31); }, {"K1 7", "S1 15", "T1 -4"}},
        {"receive entries", Source::ReceiveEntriesMain, nullptr, {"S1 5", "T1 0"}},
        {"receive balance", Source::ReceiveBalanceAlt, nullptr, {"K1 1", "S1 5", "T1 0"}},
        {"serials in stock", Source::SerialStock, nullptr, {"SN-A 1", "SN-B 1", "SN-C 2"}},
        {"chosen items", Source::PurchasedRecordMain, [](LabelFilter &f) { f.selectedItemIds = {2}; }, {"T1 3"}},
    };
    for (const auto &c : cases) {
        LabelFilter f = labelsYear();
        // A null set means the case runs on the plain year filter.
        if (c.set)
            c.set(f);
        EXPECT_EQ(labelsListed(c.source, f), c.rows) << c.what;
    }

    const auto serial = BarcodeLabels::LoadLabelRows(gCompanyDb, Source::SerialStock, labelsYear());
    // Checked first because the loop below would pass without testing anything if the list were
    // empty.
    ASSERT_EQ(serial.size(), 3);
    for (const auto &r : serial) {
        EXPECT_EQ(r.cells[BarcodeLabels::ColItem], QStringLiteral("Shirt"));
        EXPECT_EQ(r.cells[BarcodeLabels::ColBatch], QStringLiteral("B1"));
        // The rate and MRP of a serial row come from its batch and are shown with two decimals:
        // the stored 20.5 reads "20.50" and 10.0 reads "10.00".
        EXPECT_EQ(r.cells[BarcodeLabels::ColRate], QStringLiteral("20.50"));
        EXPECT_EQ(r.cells[BarcodeLabels::ColMrp], QStringLiteral("10.00"));
        EXPECT_EQ(r.cells[BarcodeLabels::ColBatchId], QStringLiteral("1"));
        EXPECT_TRUE(r.cells[BarcodeLabels::ColTax].isEmpty());
    }
    // A source added to or taken from the list needs its caption changed with it, or this count no
    // longer agrees.
    EXPECT_EQ(BarcodeLabels::SourceCaptions().size(), BarcodeLabels::kSourceCount);
}

// Bought goods: the purchase and order writers leave a stock line's batch
// empty, so the line counts for its item's first batch, in the list of bought
// batches, in their count and in the stock balance.
TEST_F(BarcodeLabelsTest, StockLinesWithoutABatchCountForTheItemsFirstBatch)
{
    addLabelsBatch({1, 1, "Shirt", "S1", 5.0, 5.0});
    // Without a second batch the test could not tell "first batch" from "every batch of the item":
    // the 10 loose pieces must reach S1 and leave S2 at its own 2.
    addLabelsBatch({2, 1, "Shirt", "S2", 1.0, 1.0});  // a second batch of the same item
    addLabelsBatch({3, 2, "Trouser", "T1", QVariant(), 0.0});
    addLabelsLine(0, 1, "Purchase", "2025-05-10", 10, 10, QStringLiteral("P-7"));
    addLabelsLine(0, 2, "Purchase", "2025-05-12", 3, 3, QStringLiteral("P-8"));
    addLabelsLine(2, 1, "Purchase", "2025-05-14", 2, 2, QStringLiteral("P-9"));
    // An order lowers the balance but is no purchase: S1 stays at 10 bought, while its balance is
    // 5 + 10 - 4 = 11.
    addLabelsLine(0, 1, "Order", "2025-05-20", 4, -4);
    // Turns one line's batch from 0 to NULL and leaves the others at 0, so both ways of having no
    // batch are covered.
    gCompanyDb.exec(QStringLiteral("UPDATE Inventory SET BatchID = NULL WHERE PurchaseBillNo = 'P-7'"));
    const struct {
        const char *what;
        Source source;
        QStringList rows;
    } cases[] = {
        {"purchased", Source::PurchasedRecordMain, {"S1 10", "S2 2", "T1 3"}},
        {"purchased alt", Source::PurchasedRecordAlt, {"S1 20", "S2 4", "T1 6"}},
        {"purchase bill", Source::PurchaseBillMain, {"S1 10", "S2 2", "T1 3"}},
        {"balance", Source::BalanceMain, {"S1 11", "S2 3", "T1 3"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(labelsListed(c.source, labelsYear()), c.rows) << c.what;
}

// A shop gives an item its barcode through the item master's short name,
// once the option "Generate Barcode as Per Short Name" is ticked; the item's
// batch carries it and its bought stock gets labels.
TEST_F(BarcodeLabelsTest, TheShortNameIsTheItemsBarcodeWhenTheOptionSaysSo)
{
    ItemMaster::ItemForm f;
    f.name = QStringLiteral("Linen Shirt");
    f.printName = QStringLiteral("LS100");
    f.slab = {0, QStringLiteral("GST 5%")};
    f.group = {0, QStringLiteral("Cloth")};
    f.saleHead = {0, QStringLiteral("Sales")};
    f.purchaseHead = {0, QStringLiteral("Purchase")};
    f.salePrice = QStringLiteral("300");
    ItemMaster::Outcome o = ItemMaster::SaveItem(gCompanyDb, f);
    // The later steps use o.id, so the test can't go on without a saved item.
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // coalesce makes a NULL code and an empty one read alike, since the test cares only that there
    // is no code.
    const QString codeSql = QStringLiteral("SELECT coalesce(BatchCode, '') FROM Batch WHERE ItemID = ?");
    EXPECT_EQ(gCompanyDb.scalar(codeSql, {o.id}).toString(), QString()) << "no code without the option";

    gCompanyDb.exec(QStringLiteral("UPDATE Options SET ON43 = 1"));
    // With its id set, the form saves over the same item instead of adding another. The batch code
    // is looked at again only after this save, not straight after the option changes.
    f.id = o.id;
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, f).ok);
    EXPECT_EQ(gCompanyDb.scalar(codeSql, {o.id}).toString(), QStringLiteral("LS100"));
    f.printName = QStringLiteral("LS200");
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, f).ok);
    EXPECT_EQ(gCompanyDb.scalar(codeSql, {o.id}).toString(), QStringLiteral("LS200")) << "the code follows the short name";
    // An empty short name must not wipe a code that labels may already carry, so LS200 stays.
    f.printName.clear();
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, f).ok);
    EXPECT_EQ(gCompanyDb.scalar(codeSql, {o.id}).toString(), QStringLiteral("LS200")) << "no short name keeps the code";

    // A new item saved with the option ticked has its code at once.
    ItemMaster::ItemForm g = f;
    // Id 0 makes the copied form a new item. It needs a name and a short name of its own, because
    // f's short name was cleared above.
    g.id = 0;
    g.name = QStringLiteral("Silk Kurta");
    g.printName = QStringLiteral("SK1");
    o = ItemMaster::SaveItem(gCompanyDb, g);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(gCompanyDb.scalar(codeSql, {o.id}).toString(), QStringLiteral("SK1"));
    // The line names no batch, so it counts for the new item's first batch and gives "SK1 6". The
    // linen shirt has a code too, but nothing of it was bought, so it is not listed.
    addLabelsLine(0, o.id, "Purchase", "2025-05-10", 6, 6, QStringLiteral("P-1"));
    EXPECT_EQ(labelsListed(Source::PurchasedRecordMain, labelsYear()), QStringList{QStringLiteral("SK1 6")});
}

// The caption text itself decides which dates apply, compared exactly. A caption not recognised,
// even one that differs only in case, gives Unchanged, so rewording a caption also changes how its
// dates behave.
TEST(BarcodeLabelRules, SourceListSetsTheDateParts)
{
    using D = BarcodeLabels::DateParts;
    const struct {
        const char *text;
        D parts;
    } cases[] = {
        {"As per Opening Stock (Main Unit)", D::None},
        {"As per Opening Stock (Alternate Unit)", D::None},
        {"Purchase Bill Details (Alt)", D::Both},
        {"Stock Receive Entries (Main)", D::Both},
        {"Production (Date Wise)", D::Both},
        {"As per Serial No. Stock", D::Both},
        {"Available Stock Balance (Main Unit)", D::ToOnly},
        {"As Per Production", D::Unchanged},
        {"Stock Receive Balance(Alt)", D::Unchanged},
        {"as per opening stock (main unit)", D::Unchanged},  // case counts
    };
    for (const auto &c : cases)
        EXPECT_EQ(BarcodeLabels::DatePartsFor(QString::fromLatin1(c.text)), c.parts) << c.text;
}
