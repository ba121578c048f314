// Opening stock: the editor's rows, totals, checked save with the items'
// sums, the split of last year's closing stock and the take-over from a
// previous year's file, and the opening stock list's total and print rows.

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "masters/OpeningStock.h"
#include "support/TestEnv.h"

namespace {

class OpeningStockTest : public CompanyTest {
protected:
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
    void batches()
    {
        gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, BatchNo, PrimaryUnitName, AlternateUnitName, "
                        "ConversionFactor, ON1, OpStockValue) VALUES "
                        "(1, 1, 'Shirt', 'A', 'Box', 'Pcs', 12, 1, 100), "
                        "(2, 1, 'Shirt', 'B', 'Box', 'Pcs', 12, NULL, NULL), "
                        "(3, 1, 'Shirt', 'C', 'Box', 'Pcs', 12, 0, 40), "
                        "(4, 2, 'SHERWANI', '', 'Pcs', 'Pcs', 1, 0, 0), "
                        "(5, 3, 'Kurta shirt', '', 'Mtr', '', NULL, 0, 0), "
                        "(6, 4, NULL, '', 'Pcs', '', 1, 0, 0)");
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, ConversionFactor) VALUES "
                        "(1, 'Shirt', 12), (2, 'SHERWANI', 1), (3, 'Kurta shirt', NULL), (4, NULL, 1)");
    }
};

TEST_F(OpeningStockTest, EditorRowsAndTotals)
{
    EXPECT_EQ(OpeningStock::UnitText("Box", 12, "Pcs"), QStringLiteral("Box = 12 Pcs"));
    EXPECT_EQ(OpeningStock::UnitText("Box", 1, "Pcs"), QStringLiteral("Box"));
    EXPECT_EQ(OpeningStock::UnitText("Mtr", 0, ""), QStringLiteral("Mtr = 0 "));

    batches();
    auto names = [](const QList<OpeningStock::EditorRow> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.itemName + QLatin1Char('/') + r.batchNo;
        return out;
    };
    EXPECT_EQ(names(OpeningStock::LoadEditorRows(gCompanyDb, "sh")), QStringList({"SHERWANI/", "Shirt/A", "Shirt/B", "Shirt/C"}));
    EXPECT_EQ(names(OpeningStock::LoadEditorRows(gCompanyDb, "")).size(), 5);  // a batch without an item name never shows
    EXPECT_EQ(names(OpeningStock::LoadEditorRows(gCompanyDb, "*shirt")), QStringList({"Kurta shirt/", "Shirt/A", "Shirt/B", "Shirt/C"}));
    const auto rows = OpeningStock::LoadEditorRows(gCompanyDb, "Shirt");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].unit, QStringLiteral("Box = 12 Pcs"));
    EXPECT_EQ(rows[0].factor, QStringLiteral("12"));
    EXPECT_EQ(rows[1].packs, QStringLiteral("0.00"));
    const OpeningStock::Totals t = OpeningStock::EditorTotals(rows);
    EXPECT_EQ(t.packs, QStringLiteral("1.00"));
    EXPECT_EQ(t.value, QStringLiteral("140.00"));
    // A cell typed with a comma that groups nothing counts nothing, a grouped
    // figure its whole figure.
    QList<OpeningStock::EditorRow> typed = rows;
    typed[0].value = QStringLiteral("12,50");
    typed[1].value = QStringLiteral("1,000");
    EXPECT_EQ(OpeningStock::EditorTotals(typed).value, QStringLiteral("1040.00"));
    const OpeningStock::Totals none = OpeningStock::EditorTotals({});
    EXPECT_EQ(none.packs + none.loose + none.value, QStringLiteral("000"));
}

// The editor's totals count only the cells the save takes: a cell it
// refuses (below zero, no figure, a value finer than a paisa) adds nothing;
// packs and loose pieces take any figures after the point.
TEST(OpeningStockTotals, ACellTheSaveRefusesCountsInNoTotal)
{
    const struct {
        const char *cell;
        const char *packs, *value;  // with a sound 100 beside it
    } cases[] = {
        {"50", "150.00", "150.00"},         {"1,50,000.50", "150100.50", "150100.50"},
        {"-50", "100.00", "100.00"},        {"0.004", "100.00", "100.00"},
        {"3 118.10", "100.00", "100.00"},   {"12,50", "100.00", "100.00"},
        {"99999999999999999", "100.00", "100.00"}, {"", "100.00", "100.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell);
        OpeningStock::EditorRow sound, typed;
        sound.packs = sound.loose = sound.value = QStringLiteral("100");
        typed.packs = typed.loose = typed.value = QString::fromLatin1(c.cell);
        const OpeningStock::Totals t = OpeningStock::EditorTotals({sound, typed});
        EXPECT_EQ(t.packs, QLatin1String(c.packs));
        EXPECT_EQ(t.loose, QLatin1String(c.packs));
        EXPECT_EQ(t.value, QLatin1String(c.value));
    }
}

// An opening's quantities, values and factor are never below zero and a
// value has paise at most: each cell with "-50" (or a value of "0.005")
// refuses the whole save naming its row and column, nothing written.
TEST_F(OpeningStockTest, EveryCellRefusesAFigureBelowZeroAndAValueFinerThanAPaisa)
{
    batches();
    using Row = OpeningStock::EditorRow;
    const struct {
        QString Row::*cell;
        const char *heading, *text, *why;
    } cases[] = {
        {&Row::packs, "Op. Packs", "-50", "less than zero"},   {&Row::loose, "Op. Loose", "-50", "less than zero"},
        {&Row::value, "Op. Value", "-50", "less than zero"},   {&Row::myPacks, "My. Packs", "-50", "less than zero"},
        {&Row::myLoose, "My. Loose", "-50", "less than zero"}, {&Row::myValue, "My. Value", "-50", "less than zero"},
        {&Row::factor, "Factor", "-50", "less than zero"},     {&Row::value, "Op. Value", "0.005", "finer than a paisa"},
        {&Row::myValue, "My. Value", "12.125", "finer than a paisa"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " " + c.text);
        QList<Row> rows = OpeningStock::LoadEditorRows(gCompanyDb, "Shirt");
        ASSERT_EQ(rows.size(), 3);
        rows[0].packs = "5";
        rows[2].*c.cell = QLatin1String(c.text);
        const auto refused = OpeningStock::SaveEditorRows(gCompanyDb, rows);
        EXPECT_FALSE(refused.ok);
        EXPECT_TRUE(refused.message.startsWith(
            QStringLiteral("Row 3: \"%1\" holds \"%2\", which is %3").arg(QLatin1String(c.heading), QLatin1String(c.text), QLatin1String(c.why))))
            << refused.message.toStdString();
        EXPECT_DOUBLE_EQ(value("SELECT ON1 FROM Batch WHERE BatchID = 1").toDouble(), 1);
    }
    // Quantities keep any figures after the point.
    QList<Row> rows = OpeningStock::LoadEditorRows(gCompanyDb, "Shirt");
    rows[0].loose = "0.125";
    EXPECT_TRUE(OpeningStock::SaveEditorRows(gCompanyDb, rows).ok);
}

TEST_F(OpeningStockTest, SaveChecksCellsThenWritesBatchesAndItemSums)
{
    batches();
    QList<OpeningStock::EditorRow> rows = OpeningStock::LoadEditorRows(gCompanyDb, "Shirt");
    rows.append(OpeningStock::LoadEditorRows(gCompanyDb, "SHER"));
    rows.append(OpeningStock::LoadEditorRows(gCompanyDb, "Kurta"));
    ASSERT_EQ(rows.size(), 5);
    rows[0].packs = "2";
    rows[0].loose = "6";
    rows[0].value = "250";
    rows[0].myPacks = "1";
    rows[0].myLoose = "3";
    rows[1].packs = "1";
    rows[3].packs = "3";
    rows[3].loose = "2";
    rows[4].packs = "4";  // no factor: counts as 1
    rows[4].loose = "0.5";

    // A comma that groups nothing in a numeric cell refuses the whole save
    // and names the row; figures grouped as shops write them are figures.
    // A figure past what the books hold is refused the same way.
    for (const char *bad : {"12,00", "1.234,56", "1,2,00", "1000000000000000.01", "2E+16"}) {
        rows[3].value = QString::fromLatin1(bad);
        const auto refused = OpeningStock::SaveEditorRows(gCompanyDb, rows);
        EXPECT_FALSE(refused.ok) << bad;
        EXPECT_TRUE(refused.message.startsWith(QStringLiteral("Row 4: \"Op. Value\" holds \"%1\"").arg(QLatin1String(bad))))
            << refused.message.toStdString();
        EXPECT_TRUE(refused.message.contains(QByteArray(bad).contains('E') || strlen(bad) > 10
                                                 ? QStringLiteral("larger than an amount the books can hold")
                                                 : QStringLiteral("not a number")))
            << refused.message.toStdString();
        EXPECT_TRUE(value("SELECT OpStock FROM Batch WHERE BatchID = 1").isNull()) << bad;
    }

    // The figure the check passed is the figure stored: a no-break space in
    // front (copied from a bill) is none of it, never read as 0.
    rows[3].value = QString::fromUtf8("\u00a01,200");
    rows[3].loose = QString::fromUtf8("\u202f2");
    ASSERT_TRUE(OpeningStock::SaveEditorRows(gCompanyDb, rows).ok);
    EXPECT_DOUBLE_EQ(value("SELECT OpStockValue FROM Batch WHERE BatchID = 4").toDouble(), 1200);
    EXPECT_DOUBLE_EQ(value("SELECT ON2 FROM Batch WHERE BatchID = 4").toDouble(), 2);
    rows[3].value = "1,200";
    rows[3].loose = "2";
    ASSERT_TRUE(OpeningStock::SaveEditorRows(gCompanyDb, rows).ok);
    QSqlQuery q = gCompanyDb.query("SELECT OpStock, OpStockQty, ON1, ON2, OpStockValue, ON3, ON4, ON5 FROM Batch WHERE BatchID = 1");
    ASSERT_TRUE(q.next());
    const double expected[] = {2.5, 2.5, 2, 6, 250, 1, 3, 1.25};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(q.value(i).toDouble(), expected[i]) << i;
    EXPECT_DOUBLE_EQ(value("SELECT OpStock FROM Batch WHERE BatchID = 4").toDouble(), 5);
    EXPECT_DOUBLE_EQ(value("SELECT OpStock FROM Batch WHERE BatchID = 5").toDouble(), 4.5);
    // The item's sums run over all its batches.
    q = gCompanyDb.query("SELECT OpStock, OpStockQty, OpStockValue, ON5, ON3 FROM Items WHERE ItemID = 1");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 3.5);  // 2.5 + 1 + 0
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 290);  // 250 + 0 + 40
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1.25);
    q.finish();
    // An item with one batch of three listed still sums all three.
    QList<OpeningStock::EditorRow> one = OpeningStock::LoadEditorRows(gCompanyDb, "Shirt");
    one = {one[2]};
    one[0].value = "60";
    ASSERT_TRUE(OpeningStock::SaveEditorRows(gCompanyDb, one).ok);
    EXPECT_DOUBLE_EQ(value("SELECT OpStockValue FROM Items WHERE ItemID = 1").toDouble(), 310);
}

TEST_F(OpeningStockTest, SplitOfLastYearsClosingStock)
{
    const struct {
        double factor, opening, movement, packs, loose;
        bool kept;
    } cases[] = {
        {12, 2, -5, 1, 7, false},     // 19 / 12 = 1.58: 1 pack, 6.96 -> 7 loose
        {1000, 0, 57, 0, 60, false},  // 0.057 -> 0.06: 60 loose
        {12, 0, -30, -3, 6, false},   // -2.5: -3 packs and 6 loose
        {1, 4, -1.5, 2.5, 0, true},   // factor 1: unrounded packs, loose kept
        {0, 4, -1.5, 2.5, 0, true},   // no factor counts as 1
        {12, 1, 0, 1, 0, false},
    };
    for (const auto &c : cases) {
        const OpeningStock::Split s = OpeningStock::SplitClosing(c.factor, c.opening, c.movement);
        EXPECT_DOUBLE_EQ(s.packs, c.packs) << c.factor << " " << c.opening << " " << c.movement;
        EXPECT_EQ(s.looseKept, c.kept);
        if (!c.kept) {
            EXPECT_DOUBLE_EQ(s.loose, c.loose) << c.factor << " " << c.opening << " " << c.movement;
        }
    }
    EXPECT_DOUBLE_EQ(OpeningStock::OpeningQuantity(2, 6, 12), 2.5);
    EXPECT_DOUBLE_EQ(OpeningStock::OpeningQuantity(3, 2, 1), 5);
    EXPECT_DOUBLE_EQ(OpeningStock::OpeningQuantity(3, 2, 0), 5);
}

TEST_F(OpeningStockTest, TakeOverFromThePreviousYear)
{
    batches();
    // The previous year's file: a copy of the company with its own batches,
    // lines and valuation method.
    const QString prevPath = home() + QStringLiteral("/prev.mdb");
    gCompanyDb.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(QFile::copy(gCompanyDb.path(), prevPath));
    {
        Db prev(QStringLiteral("takeOverSeed"));
        prev.open(prevPath);
        prev.exec("DELETE FROM Batch");
        prev.exec("UPDATE Options SET ItemValuationPrice = 'SalePrice'");
        prev.exec("INSERT INTO Batch (BatchID, ItemID, OpStockQty, ON5, ConversionFactor, SalePrice) VALUES "
                  "(1, 1, 2, 0, 1, 10), (4, 2, 4, 1, 1, 3)");
        prev.exec("INSERT INTO Inventory (BatchID, RDFRate, SupplierID, EntryDate) VALUES "
                  "(1, -5, 0, '2025-01-01'), (1, -30, 1, '2025-01-01'), (4, -1.5, NULL, '2025-01-01'), "
                  "(4, 2, 1, '2025-01-01')");
    }
    Db prev(QStringLiteral("takeOverRead"));
    prev.open(prevPath, false, true);
    gItemValuationPrice = QStringLiteral("MRP");
    QList<OpeningStock::EditorRow> rows = OpeningStock::LoadEditorRows(gCompanyDb, "");
    rows[0].loose = "keep";  // not in the previous year: stays as it is
    // rows by name: Kurta shirt(5), SHERWANI(4), Shirt A(1), B(2), C(3)
    ASSERT_EQ(rows[1].batchId, 4);
    ASSERT_EQ(rows[2].batchId, 1);
    rows[1].loose = "9";
    EXPECT_EQ(OpeningStock::TakeOver(prev, gCompanyDb, rows), 2);
    EXPECT_EQ(rows[0].loose, QStringLiteral("keep"));
    // Shirt A: factor 12 (this year's item), opening 2, movement -5.
    EXPECT_EQ(rows[2].packs + "|" + rows[2].loose, QStringLiteral("1|7"));
    EXPECT_EQ(rows[2].myPacks + "|" + rows[2].myLoose, QStringLiteral("-3|6"));
    // Valued by last year's method: 2 x 1 - 5 = -3 at 10.
    EXPECT_EQ(rows[2].value, QStringLiteral("-30.00"));
    EXPECT_EQ(rows[2].myValue, rows[2].value);
    // SHERWANI: factor 1, packs unrounded, loose kept.
    EXPECT_EQ(rows[1].packs + "|" + rows[1].loose, QStringLiteral("2.5|9"));
    EXPECT_EQ(rows[1].myPacks, QStringLiteral("3"));
    // The current year's method stays in force.
    EXPECT_EQ(gItemValuationPrice, QStringLiteral("MRP"));
}

TEST_F(OpeningStockTest, ListTotalAndPrintRows)
{
    EXPECT_EQ(OpeningStock::ListTotal({}), QStringLiteral("0"));
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, OpStock, OpStockValue, VatSlabName) VALUES "
                    "(1, 'B', 2, 10.5, 'GST 5'), (2, 'A', NULL, 2.125, NULL)");
    auto rows = OpeningStock::LoadListRows(gCompanyDb);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].itemName, QStringLiteral("A"));
    EXPECT_EQ(rows[0].stock, QStringLiteral("0"));
    EXPECT_EQ(rows[1].value, QStringLiteral("10.5"));
    EXPECT_EQ(OpeningStock::ListTotal(rows), QStringLiteral("12.625"));
    rows[0].value = "100";
    rows[1].value = "20";
    EXPECT_EQ(OpeningStock::ListTotal(rows), QStringLiteral("120.00"));
    rows[1].value = "1234.567";
    const auto print = OpeningStock::PrintRows(rows);
    ASSERT_EQ(print.size(), 2);
    QHash<QString, QVariant> second;
    for (const auto &[column, v] : print[1].values)
        second.insert(column, v);
    EXPECT_DOUBLE_EQ(second.value("N2").toDouble(), 1234.57);
    EXPECT_DOUBLE_EQ(second.value("N1").toDouble(), 2);
    EXPECT_EQ(second.value("T5").toString(), QStringLiteral("GST 5"));
    EXPECT_EQ(second.value("T16").toString(), QStringLiteral("OPENING STOCK INFORMATION"));

    MastersUi::PrintList(QStringLiteral("ItemWiseOpeningStock.rpt"), print);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 2);
    EXPECT_DOUBLE_EQ(gCatalogDb.scalar("SELECT N2 FROM Printing WHERE t1 = 'B'").toDouble(), 1234.57);
}

}  // namespace
