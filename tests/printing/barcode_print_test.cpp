// The label print run: blank labels first, copies per ticked row, the
// item/batch/purchase columns of each label, picture files kept inside Bar/,
// one transaction over Cake; and the label formats.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <optional>
#include <stdexcept>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/BarcodeLabels.h"
#include "printing/BarcodePrint.h"
#include "support/TestEnv.h"

using BarcodeLabels::LabelRow;

namespace {

// A ticked row as the grid would hand it over, with every cell as text. Both ids default to 0 for
// tests that don't look at the item or batch columns. The rate and MRP texts come back from Cake
// as the numbers 450 and 499.
LabelRow barcodePrintRow(const QString &code, const QString &qty, qint64 batchId = 0, qint64 itemId = 0)
{
    LabelRow r;
    r.cells[BarcodeLabels::ColItem] = QStringLiteral("Shirt");
    r.cells[BarcodeLabels::ColBatch] = QStringLiteral("B1");
    r.cells[BarcodeLabels::ColQty] = qty;
    r.cells[BarcodeLabels::ColRate] = QStringLiteral("450.00");
    r.cells[BarcodeLabels::ColMrp] = QStringLiteral("499.00");
    r.cells[BarcodeLabels::ColBarcode] = code;
    r.cells[BarcodeLabels::ColCompany] = QStringLiteral("Raymond");
    r.cells[BarcodeLabels::ColBatchId] = QString::number(batchId);
    r.cells[BarcodeLabels::ColItemId] = QString::number(itemId);
    return r;
}

class BarcodePrintTest : public CompanyTest {
protected:
    // Wraps a blank count and ticked rows into a full run. The company name is printed on each
    // ticked row's label, and pictures go to the Bar folder under the program folder, where the
    // tests look for them.
    BarcodePrint::PrintRun run(const QString &blank, const QList<LabelRow> &rows) const
    {
        BarcodePrint::PrintRun r;
        r.blankText = blank;
        r.ticked = rows;
        r.companyName = QStringLiteral("Test Tailors");
        r.barFolder = ProgramFolder::path(QStringLiteral("Bar"));
        return r;
    }
    // The printed labels in order, one name for each row of Cake. A blank label has no CakeName,
    // so it is shown as "-" to keep it visible and countable in the comparisons.
    QStringList cakeNames() const
    {
        QStringList out;
        QSqlQuery q = gLabelDb.query(QStringLiteral("SELECT coalesce(CakeName, '-') FROM Cake ORDER BY rowid"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

}  // namespace

// A label count is a whole count never below zero, read as an amount box
// reads a figure: "2.5" is no count (never the 2 it rounds to), "-3" none
// (never 0), " 4x" and "1e2" no figure (never 4 or 100).
TEST(BarcodePrintRules, LabelCopiesAreWholeCountsOrNone)
{
    // An empty value and zero are different answers: "" and "0" mean no labels for the row, while
    // {} means the text is not a count and stops the print. "2.0" passes because its value is
    // whole.
    const struct {
        const char *text;
        std::optional<qint64> copies;  // no value: the print refuses it
    } cases[] = {{"2", 2},           {"2.0", 2},       {"1,000", 1000},  {"0", 0},
                 {"", 0},            {"70000", 70000}, {"2.5", {}},      {"3.5", {}},
                 {"-3", {}},         {"abc", {}},      {"1e2", {}},      {" 4x", {}},
                 {"12abc", {}}};
    for (const auto &c : cases)
        EXPECT_EQ(BarcodeLabels::LabelCopies(QString::fromLatin1(c.text)), c.copies) << c.text;
}

// The print refuses a blank count or a ticked row's Qty it can't take,
// before it writes anything, in the words the box or the cell tips with,
// naming the row by its item and batch and how many rows hold such a Qty.
TEST(BarcodePrintRules, APrintOfACountNoPrintTakesIsRefusedNamingIt)
{
    // Fills only the item, batch and Qty cells, the ones the messages quote.
    const auto row = [](const char *item, const char *batch, const char *qty) {
        LabelRow r;
        r.cells[BarcodeLabels::ColItem] = QString::fromLatin1(item);
        r.cells[BarcodeLabels::ColBatch] = QString::fromLatin1(batch);
        r.cells[BarcodeLabels::ColQty] = QString::fromLatin1(qty);
        return r;
    };
    const struct {
        const char *what;
        const char *blank;
        QList<LabelRow> ticked;
        // -1 stands for the blank count box and 0 upwards is the place of the row among the ticked
        // ones. -2 is this table's own mark for a print that goes ahead and is never returned.
        int row;  // -2: taken
        QString message;
    } cases[] = {
        {"every count taken", "2", {row("Shirt", "L", "3"), row("Kurta", "M", ""), row("Kurta", "S", "0")}, -2, {}},
        {"a blank count of half a label", "2.5", {row("Shirt", "L", "3")}, -1,
         AmountText::NotAWholeCountMessage(QStringLiteral("No of Barcodes to Keep Blank"), QStringLiteral("2.5"))},
        {"a Qty below zero", "", {row("Shirt", "L", "3"), row("Kurta", "M", "-1")}, 1,
         QStringLiteral("The labels of Kurta, batch M, can't be printed. Qty can't be less than zero.")},
        {"three rows the print can't take", "",
         {row("Shirt", "L", "12abc"), row("Kurta", "M", "2.5"), row("Kurta", "S", "1"), row("Coat", "X", "-2")}, 0,
         QStringLiteral("The labels of Shirt, batch L, can't be printed. Qty: \"12abc\" is not a count. Type it in whole "
                        "figures, such as 12.\n3 ticked lines hold a Qty no print takes: put each right or untick it.")},
    };
    for (const auto &c : cases) {
        // Adds the case's name to any failure inside this round of the loop.
        SCOPED_TRACE(c.what);
        BarcodePrint::PrintRun run;
        run.blankText = QString::fromLatin1(c.blank);
        run.ticked = c.ticked;
        const std::optional<BarcodePrint::PrintRefusal> refused = BarcodePrint::RefusedPrint(run);
        if (c.row == -2) {
            // The message is read only when the expectation fails, and then there is a refusal to
            // read it from.
            EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
            continue;
        }
        ASSERT_TRUE(refused.has_value());
        // With several bad rows, the first one is named and the total added: rows 0, 1 and 3 fail
        // in the last case, so row 0 is reported along with "3 ticked lines". With a single bad
        // row that second sentence is left out.
        EXPECT_EQ(refused->row, c.row);
        EXPECT_EQ(refused->message, c.message);
    }
}

TEST(BarcodePrintRules, PictureNamesStayInsideBar)
{
    // Ordinary barcodes, including ones with a dash or a space, keep their text as the file name.
    EXPECT_EQ(BarcodePrint::PictureFileName(QStringLiteral("AB-12")), QStringLiteral("AB-12.jpg"));
    EXPECT_EQ(BarcodePrint::PictureFileName(QStringLiteral("SN 7")), QStringLiteral("SN 7.jpg"));
    // Texts that can't be used as they stand: path separators of both kinds, parent folders, a
    // control character and a text of 101 characters, which is too long even before ".jpg" is
    // added.
    const QString unsafe[] = {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral(".."),
                              QStringLiteral("a\tb"), QString(101, QLatin1Char('9'))};
    QStringList names;
    for (const QString &t : unsafe) {
        const QString name = BarcodePrint::PictureFileName(t);
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
            << name.toStdString();
        EXPECT_TRUE(name.endsWith(QLatin1String(".jpg")));
        // The limit of 100 covers the whole name, extension included.
        EXPECT_LE(name.size(), 100);
        names << name;
    }
    // Swapping each bad character for one fixed character would not be enough: "a/b" and "a\b"
    // would then share a name, and one barcode's picture would overwrite the other's.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 6);  // distinct texts keep distinct pictures
}

TEST_F(BarcodePrintTest, BlankLabelsFirstThenCopiesInGridOrder)
{
    const auto result = BarcodePrint::RunLabelPrint(
        gCompanyDb, gLabelDb,
        run(QStringLiteral("3"), {barcodePrintRow("A1", "2"), barcodePrintRow("Z9", "1"), barcodePrintRow("Q0", "0"),
                                  barcodePrintRow("Q2", "")}));
    // 3 blank labels, 2 of A1 and 1 of Z9 make 6; the rows with "0" and an empty Qty add none.
    // Pictures are counted by ticked row instead, which gives 4.
    EXPECT_EQ(result.labels, 6);
    EXPECT_EQ(result.pictures, 4);
    EXPECT_EQ(cakeNames(), (QStringList{"-", "-", "-", "A1", "A1", "Z9"}));
    // Rows with no labels still get their picture.
    for (const char *f : {"A1.jpg", "Z9.jpg", "Q0.jpg", "Q2.jpg"})
        EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("Bar/") + QString::fromLatin1(f)))) << f;

    // A later run replaces every row.
    BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb, run(QStringLiteral("2"), {barcodePrintRow("A1", "4")}));
    EXPECT_EQ(cakeNames(), (QStringList{"-", "-", "A1", "A1", "A1", "A1"}));
    // A count no print takes (half a label, one below zero) prints nothing:
    // the buffer keeps the run before, and no picture is drawn.
    for (const auto &[blank, qty] : {std::pair{"2.5", "4"}, std::pair{"", "-1"}, std::pair{"", "3.5"}}) {
        // Each pair spoils one side only, the blank count or the row's Qty, so either one alone is
        // shown to stop the run.
        EXPECT_THROW(BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb, run(QLatin1String(blank), {barcodePrintRow("Q1", qty)})),
                     std::invalid_argument)
            << blank << "/" << qty;
        EXPECT_EQ(cakeNames(), (QStringList{"-", "-", "A1", "A1", "A1", "A1"}));
    }
    // Q1 is used only in the rejected runs, so a file of that name would mean a picture was drawn
    // before the counts were checked.
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("Bar/Q1.jpg"))));
}

// The picture files are named .jpg but hold bitmap data, so whatever opens them has to go by the
// content and not by the extension.
TEST_F(BarcodePrintTest, PictureIsABitmapReadByContent)
{
    BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb,
                                run(QString(), {barcodePrintRow("dup", "1"), barcodePrintRow("dup", "1"), barcodePrintRow("../x", "1")}));
    const QDir bar(ProgramFolder::path(QStringLiteral("Bar")));
    QFile f(bar.filePath(QStringLiteral("dup.jpg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    QImage back;
    // The two bytes read above have moved the file position on, so they are put back in front
    // before the image is decoded.
    EXPECT_TRUE(back.loadFromData(f.readAll().prepend("BM")));
    EXPECT_EQ(back.width(), (13 * 5 + 2) * 2);
    // The unsafe text's picture is inside Bar and its name is what the label carries.
    const QString name = gLabelDb.scalar(QStringLiteral("SELECT FileName FROM Cake WHERE CakeName = '../x'")).toString();
    EXPECT_TRUE(QFileInfo(bar.filePath(name)).isFile()) << name.toStdString();
    // This is where "../x" would land if the text were joined to the Bar folder unchanged.
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("x.jpg"))));
    // Two rows of one barcode share one file.
    EXPECT_EQ(gLabelDb.scalar(QStringLiteral("SELECT count(DISTINCT FileName) FROM Cake WHERE CakeName = 'dup'")).toInt(), 1);
}

TEST_F(BarcodePrintTest, LabelColumnsFromItemBatchAndPurchase)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, ItemGroupName, SalePrice, MRP, OM2, OT1, OT10, "
                                   "VatSlabName, PrimaryUnitName) VALUES (7, 'Shirt', 'Shirts', 450, NULL, 'Formal Shirt', "
                                   "'cotton', 'ten', 'GST 5%', 'Pcs')"));
    // The batch gives the label its own parameters and dates: OT1 goes to t10, OT5 to T14 and
    // ExpiryDate to T15, written as 31-Jan-27. The empty MfgDate leaves T16 NULL.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, ItemName, OT1, OT5, ExpiryDate, MfgDate) "
                                   "VALUES (3, 7, 'Shirt', 'Blue', 'XL', '2027-01-31', NULL)"));
    // The later purchase is inserted first and a still earlier sale is added, so only a choice by
    // type and then by date gives the right line: the purchase of 1 May with voucher 4, not the
    // first row stored nor the oldest entry.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (BatchID, TransactionType, EntryDate, PartyName, VchNo) VALUES "
                                   "(3, 'Purchase', '2025-06-02', 'Later Mills', 9), (3, 'Purchase', '2025-05-01', "
                                   "'Mehta Mills', 4), (3, 'Sale', '2025-04-01', 'Cash', 1)"));
    // The second row points to an item and a batch that don't exist. Its label is still printed
    // from the row's own cells, with the looked-up columns left NULL.
    BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb,
                                run(QString(), {barcodePrintRow("A1", "1", 3, 7), barcodePrintRow("N0", "1", 99, 98)}));
    // QueryRows writes the type beside each value, so this also fixes which columns hold numbers
    // and which hold text: Price is a double, but OT11, with the same 450, is text.
    EXPECT_EQ(QueryRows(gLabelDb, QStringLiteral("SELECT CakeID, Price, OT1, OT2, OT3, OT4, OT5, OT7, OT11, OT16, OT18, OT21, "
                                                 "OT30, N10, T5, T7, t10, T14, T15, T16, T17, t18, T19 FROM Cake ORDER BY rowid")),
              "CakeID=double:499, Price=double:450, OT1=QString:Raymond, OT2=QString:Test Tailors, OT3=QString:Shirt, "
              "OT4=QString:B1, OT5=QString:1, OT7=QString:Shirts, OT11=QString:450, OT16=QString:0, "
              "OT18=QString:Formal Shirt, OT21=QString:cotton, OT30=QString:ten, N10=double:0, T5=QString:GST 5%, "
              "T7=QString:Pcs, t10=QString:Blue, T14=QString:XL, T15=QString:31-Jan-27, T16=NULL, "
              "T17=QString:Mehta Mills, t18=QString:01-05-2025, T19=QString:4\n"
              "CakeID=double:499, Price=double:450, OT1=QString:Raymond, OT2=QString:Test Tailors, OT3=QString:Shirt, "
              "OT4=QString:B1, OT5=QString:1, OT7=NULL, OT11=NULL, OT16=NULL, OT18=NULL, OT21=NULL, OT30=NULL, N10=NULL, "
              "T5=NULL, T7=NULL, t10=NULL, T14=NULL, T15=NULL, T16=NULL, T17=NULL, t18=NULL, T19=NULL");
}

// A run replaces what Cake held, so a failure halfway could lose the previous labels. Clearing and
// refilling have to succeed or be undone together.
TEST_F(BarcodePrintTest, FailureLeavesTheBufferAsItWas)
{
    BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb, run(QStringLiteral("1"), {barcodePrintRow("A1", "2")}));
    // Takes every column of every row, so a partial change would show even if the names and the
    // number of labels stayed the same.
    const std::string before = QueryRows(gLabelDb, QStringLiteral("SELECT * FROM Cake ORDER BY rowid"));
    // Makes the run fail at the item lookup. The counts themselves are good, so it is not stopped
    // by the check that comes before any writing.
    gCompanyDb.exec(QStringLiteral("DROP TABLE Items"));
    EXPECT_ANY_THROW(BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb,
                                                 run(QStringLiteral("4"), {barcodePrintRow("B2", "1"), barcodePrintRow("C3", "1")})));
    EXPECT_EQ(QueryRows(gLabelDb, QStringLiteral("SELECT * FROM Cake ORDER BY rowid")), before);
}

TEST_F(BarcodePrintTest, FormatsOfKindBarcode)
{
    // Before the test adds designs, the list is not empty but offers one standard format,
    // "Barcode", which has a layout file of its own and is found in any case.
    const auto none = BarcodePrint::LabelFormats(gCatalogDb);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.at(0).name, QStringLiteral("Barcode"));
    EXPECT_EQ(BarcodePrint::FormatLayoutFile(gCatalogDb, QStringLiteral("barcode")),
              ProgramFolder::path(QStringLiteral("Reports/Barcode.rpt")));

    // The stored paths begin with "Report/", yet the layout is looked for under Reports, so
    // "Report/Small 65.rpt" leads to "Reports/Small 65.rpt".
    const struct {
        const char *name, *kind, *path;
    } rows[] = {{"Small 65", "Barcode", "Report/Small 65.rpt"}, {"Escape", "Barcode", "Report/../x.rpt"},
                {"Nested", "Barcode", "Report/a/b.rpt"},        {"Bill", "Sale", "Sale A4.rpt"}};
    qint64 id = 900;
    for (const auto &r : rows)
        gCatalogDb.exec(QStringLiteral("INSERT INTO Design (DesignID, DesignName, TransactionType, path) VALUES (?,?,?,?)"),
                        {id++, QString::fromLatin1(r.name), QString::fromLatin1(r.kind), QString::fromLatin1(r.path)});
    QStringList names;
    for (const auto &f : BarcodePrint::LabelFormats(gCatalogDb))
        names << f.name;
    // The list is sorted by name and keeps only designs of kind Barcode, so Bill is missing. The
    // standard format is no longer offered once there are real ones. A design with an unusable
    // path is still listed; it only gets no layout file.
    EXPECT_EQ(names, (QStringList{"Escape", "Nested", "Small 65"}));
    // An empty file means no layout is given. That is the answer for a path that climbs out of the
    // folder or goes into a subfolder, for a design of another kind, and for "Barcode" now that
    // other formats exist. "Small*" shows that a name is matched whole and not as a pattern.
    const struct {
        const char *name;
        QString file;
    } cases[] = {{"small 65", ProgramFolder::path(QStringLiteral("Reports/Small 65.rpt"))},
                 {"Small*", QString()},
                 {"Escape", QString()},
                 {"Nested", QString()},
                 {"Bill", QString()},
                 {"Barcode", QString()}};
    for (const auto &c : cases)
        EXPECT_EQ(BarcodePrint::FormatLayoutFile(gCatalogDb, QString::fromLatin1(c.name)), c.file) << c.name;
}
