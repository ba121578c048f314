// The item workbook read back: 60 headers (seven highlighted), one row per
// batch by item name, the item's columns empty without an item row, and the
// stock columns of each of the four stock modes.

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QXmlStreamReader>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "masters/ItemWorkbook.h"
#include "support/TestEnv.h"

namespace {

// The cells of the first sheet by (row, column), 0-based, and whether each
// has a style of its own.
struct ReadBack {
    QHash<QPair<int, int>, QString> cells;
    QHash<QPair<int, int>, bool> styled;
    int rows = 0;
    QString at(int r, int c) const { return cells.value({r, c}); }
    bool has(int r, int c) const { return cells.contains({r, c}); }
};

QPair<int, int> cellRef(const QString &ref)
{
    int col = 0, i = 0;
    while (i < ref.size() && ref.at(i).isLetter())
        col = col * 26 + (ref.at(i++).toLatin1() - 'A' + 1);
    return {ref.mid(i).toInt() - 1, col - 1};
}

ReadBack readWorkbook(const QString &path)
{
    QStringList shared;
    {
        QXmlStreamReader x(ZipEntry(path, "xl/sharedStrings.xml"));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
                shared << x.readElementText();
    }
    ReadBack rb;
    QXmlStreamReader x(ZipEntry(path, "xl/worksheets/sheet1.xml"));
    QPair<int, int> at;
    QString type;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("row")) {
            rb.rows = qMax(rb.rows, x.attributes().value(QLatin1String("r")).toInt());
        } else if (x.name() == QLatin1String("c")) {
            at = cellRef(x.attributes().value(QLatin1String("r")).toString());
            type = x.attributes().value(QLatin1String("t")).toString();
            rb.styled[at] = x.attributes().hasAttribute(QLatin1String("s"));
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            rb.cells[at] = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
        } else if (x.name() == QLatin1String("t")) {
            rb.cells[at] = x.readElementText();
        }
    }
    return rb;
}

class ItemWorkbookTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, IGSTPercentage, SGSTPercentage, CGSTPercentage, HSNCode, "
                        "ON2, OT1, OT10, OM2, OM3, OM4) VALUES "
                        "(1, 'Shirt', 12, 6, 6, '6205', 5, 'opt1', 'opt10', 'SH', 'Rack 2', 'Cotton shirt')");
        gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, ItemCompanyName, ConversionFactor, SalePrice, "
                        "BatchNo, ON1, ON2, OpStockQty, OpStockValue, OT1) VALUES "
                        "(1, 1, 'Shirt', 'Mill', 1, 25.5, 'B1', 3, 4, 10, 150, 'bt1'), "
                        "(2, 1, 'Shirt', 'Mill', 12, 25.5, 'B2', 1, 0, 2, 50, NULL), "
                        "(3, 9, 'Apron', NULL, 0, 10, NULL, NULL, NULL, 5, NULL, NULL)");
        gCompanyDb.exec("INSERT INTO Inventory (ItemId, BatchID, RDFRate, EntryDate, SupplierID) VALUES "
                        "(1, 1, -3, '2025-05-01', 0), (1, 2, -5, '2025-05-01', 0), (9, 3, 2, '2025-05-01', 0)");
    }
    ReadBack write(ItemWorkbook::StockMode mode, const QString &method = QStringLiteral("SalePrice"))
    {
        const QString path = home() + QStringLiteral("/items-%1.xlsx").arg(++m_count);
        ItemWorkbook::WriteWorkbook(gCompanyDb, path, mode, QDate(2025, 12, 1), method);
        return readWorkbook(path);
    }
    int m_count = 0;
};

TEST_F(ItemWorkbookTest, HeadersRowsAndItemColumns)
{
    const ReadBack rb = write(ItemWorkbook::StockMode::Opening);
    const QStringList &h = ItemWorkbook::Headers();
    ASSERT_EQ(h.size(), 60);
    for (int c = 0; c < 60; ++c) {
        EXPECT_EQ(rb.at(0, c), h.at(c)) << c;
        EXPECT_EQ(rb.styled.value({0, c}), ItemWorkbook::HeaderHighlighted(c)) << c;
    }
    EXPECT_EQ(rb.rows, 4);  // the header and one row per batch
    // By item name: Apron (no item row) first, then Shirt's two batches.
    EXPECT_EQ(rb.at(1, 0), QStringLiteral("Apron"));
    EXPECT_EQ(rb.at(2, 0), QStringLiteral("Shirt"));
    EXPECT_EQ(rb.at(3, 16), QStringLiteral("B2"));
    // Item columns repeat on each batch of the item.
    for (int r : {2, 3}) {
        EXPECT_EQ(rb.at(r, 1), QStringLiteral("12"));
        EXPECT_EQ(rb.at(r, 44), QStringLiteral("6205"));
        EXPECT_EQ(rb.at(r, 45), QStringLiteral("6"));
        EXPECT_EQ(rb.at(r, 19), QStringLiteral("opt1"));
        EXPECT_EQ(rb.at(r, 28), QStringLiteral("opt10"));
        EXPECT_EQ(rb.at(r, 49), QStringLiteral("0.00"));
        EXPECT_EQ(rb.at(r, 56), QStringLiteral("5"));
        EXPECT_EQ(rb.at(r, 59), QStringLiteral("Cotton shirt"));
        EXPECT_FALSE(rb.has(r, 48));  // AdditionalTax% stays empty
    }
    EXPECT_EQ(rb.at(2, 2), QStringLiteral("Mill"));
    EXPECT_EQ(rb.at(2, 11), QStringLiteral("25.5"));
    EXPECT_EQ(rb.at(2, 13), QStringLiteral("0.00"));
    EXPECT_EQ(rb.at(2, 51), QStringLiteral("bt1"));
    EXPECT_EQ(rb.at(2, 31), QStringLiteral("1"));
    // Without an item row the item's columns stay empty.
    for (int c : {1, 19, 28, 44, 45, 46, 47, 49, 50, 56, 57, 58, 59})
        EXPECT_EQ(rb.at(1, c), QString()) << c;
    EXPECT_FALSE(rb.has(1, 16));  // an empty batch number leaves the cell empty
}

TEST_F(ItemWorkbookTest, StockModes)
{
    // Opening: packs and value as stored; "Op. Loose" in every mode.
    ReadBack rb = write(ItemWorkbook::StockMode::Opening);
    EXPECT_EQ(rb.at(2, 14), QStringLiteral("3"));
    EXPECT_EQ(rb.at(2, 15), QStringLiteral("150"));
    EXPECT_EQ(rb.at(1, 14), QStringLiteral("0"));
    EXPECT_EQ(rb.at(2, 40), QStringLiteral("4"));

    // Closing: factor 1 gives opening + net, factor 12 the closing packs,
    // factor 0 nothing; the value comes from the valuation engine.
    rb = write(ItemWorkbook::StockMode::Closing);
    EXPECT_EQ(rb.at(2, 14), QStringLiteral("7"));             // 10 - 3
    EXPECT_EQ(rb.at(3, 14), QStringLiteral("1.58"));          // (12 x 2 - 5) / 12
    EXPECT_FALSE(rb.has(1, 14));                              // factor 0
    EXPECT_EQ(rb.at(2, 15), QStringLiteral("178.50"));        // 7 at 25.5
    EXPECT_EQ(rb.at(1, 15), QStringLiteral("20.00"));         // no opening by factor 0, +2 at 10
    EXPECT_EQ(rb.at(2, 40), QStringLiteral("4"));
    rb = write(ItemWorkbook::StockMode::Closing, QStringLiteral("Net Rate (Sale)"));
    EXPECT_EQ(rb.at(2, 15), QString());                       // a method without a computation

    rb = write(ItemWorkbook::StockMode::NoStock);
    EXPECT_EQ(rb.at(2, 14), QStringLiteral("0.00"));
    EXPECT_EQ(rb.at(2, 15), QStringLiteral("0.00"));
    EXPECT_EQ(rb.at(2, 40), QStringLiteral("4"));

    rb = write(ItemWorkbook::StockMode::None);
    EXPECT_FALSE(rb.has(2, 14));
    EXPECT_FALSE(rb.has(2, 15));

    // No batches: the header row alone.
    gCompanyDb.exec("DELETE FROM Batch");
    rb = write(ItemWorkbook::StockMode::Opening);
    EXPECT_EQ(rb.rows, 1);
}

TEST_F(ItemWorkbookTest, ExportGoesToTempAndOpens)
{
    gItemValuationPrice = QStringLiteral("SalePrice");
    const QString path = ItemWorkbook::ExportItems(ItemWorkbook::StockMode::Closing);
    EXPECT_TRUE(path.contains(QStringLiteral("/Temp/")));
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_FALSE(UrlOpener::History().empty());
    EXPECT_EQ(UrlOpener::History().back(), path);
}

}  // namespace
