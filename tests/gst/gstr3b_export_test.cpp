// The GSTR-3B portal JSON file byte for byte against golden files (each file
// written is also kept in the test output's gst/ folder), its number forms
// and refusals, and the three workbooks read back cell by cell.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "Gstr3bFixture.h"
#include "PortalJsonLayout.h"
#include "common/XlsxReader.h"
#include "gst/Gstr3bExport.h"
#include "gst/PortalCheck.h"

namespace gstr3b_export_test {

using namespace gstr3b_fixture;
using Gstr3b::Figures;

const QString kGstin = QStringLiteral("27AAACT1234A1Z1");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString goldenPath(const char *name)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("golden/") + QString::fromLatin1(name));
}

class Gstr3bExportTest : public Gstr3bBooks {
protected:
    QString writeJson(const QDate &from, const QDate &to)
    {
        const QString path = Gstr3b::WriteJsonFile(gCompanyDb, home(), kGstin, from, to);
        EXPECT_EQ(portal_layout::KeepReturnFile(path, QString()).join(QLatin1Char('\n')).toStdString(), "");
        return path;
    }
};

// Table 3.2 of the files is net of the notes: the Delhi buyer's sale of
// 5,000 (IGST 900) less its credit note of 500 (IGST 90) files 4,500 and 810
// (the quarter three times that), within 3.1(a)'s IGST of 1,170, which the
// same note reduces; the goldens carried the sale alone before.
TEST_F(Gstr3bExportTest, JsonFilesMatchTheirGoldenFiles)
{
    everyKind(QDate(2024, 4, 12));
    everyKind(QDate(2024, 6, 12));
    everyKind(QDate(2025, 6, 12));
    struct Case {
        QDate from, to;
        const char *golden, *name;
    };
    const Case cases[] = {
        {QDate(2024, 6, 1), QDate(2024, 6, 30), "gstr3b_month_2024.json", "GSTR3B_01-06-2024_27AAACT1234A1Z1.json"},
        {QDate(2024, 4, 1), QDate(2024, 6, 30), "gstr3b_quarter_2024.json", "GSTR3B_01-04-2024_27AAACT1234A1Z1.json"},
        {QDate(2025, 6, 1), QDate(2025, 6, 30), "gstr3b_month_2025.json", "GSTR3B_01-06-2025_27AAACT1234A1Z1.json"},
        {QDate(2024, 5, 1), QDate(2024, 5, 31), "gstr3b_empty.json", "GSTR3B_01-05-2024_27AAACT1234A1Z1.json"},
    };
    for (const Case &c : cases) {
        const QString path = Gstr3b::WriteJsonFile(gCompanyDb, home(), kGstin, c.from, c.to);
        EXPECT_EQ(path, home() + "/JSON/" + c.name);
        EXPECT_EQ(portal_layout::KeepReturnFile(path, QString::fromLatin1(c.golden)).join(QLatin1Char('\n')).toStdString(),
                  "")
            << c.golden;
        const QByteArray golden = readFile(goldenPath(c.golden));
        ASSERT_FALSE(golden.isEmpty()) << c.golden;
        EXPECT_EQ(readFile(path).toStdString(), golden.toStdString()) << c.golden;
    }
}

TEST_F(Gstr3bExportTest, NumberFormsAndLayoutRules)
{
    Figures f;
    f.osupDet = {12.5, 500, -7.25, 100.0 / 3, 0.1 + 0.2, 2.5};  // the special cess stays out of the file
    f.itcAllOther = {0, 10.005, 20, 20, 0};
    f.itcAllKinds = {0, 15.004, 25, 25, 0};
    const QByteArray text = Gstr3b::Gstr3bJsonText(f, kGstin, QDate(2024, 10, 1), QDate(2024, 10, 31));
    EXPECT_TRUE(text.contains(R"("osup_det":{"txval":12.5,"iamt":500,"camt":-7.25,"samt":33.33,"csamt":0.3})")) << text.toStdString();
    // Credit rows from the rounded figures: ISRC is the net less the other credit.
    EXPECT_TRUE(text.contains(R"({"ty":"ISRC","iamt":4.99,"camt":5,"samt":5,"csamt":0})")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"({"ty":"OTH","iamt":10.01,"camt":20,"samt":20,"csamt":0}])"));
    EXPECT_TRUE(text.contains(R"("itc_net":{"iamt":15,"camt":25,"samt":25,"csamt":0})"));
    EXPECT_TRUE(text.contains(R"("ret_period":"102024")"));
    EXPECT_TRUE(text.endsWith("}}\r\n"));
    EXPECT_EQ(text.count("\r\n"), 1);
    EXPECT_EQ(text.count("}, {"), 4 + 1 + 1 + 1);  // itc_avl, itc_rev, itc_inelg, isup_details
    EXPECT_FALSE(text.contains(" \""));            // no blank between members
    // A quote or a backslash in a text is escaped; a valid GSTIN stands as it is.
    const QByteArray odd = Gstr3b::Gstr3bJsonText(Figures{}, QStringLiteral("27\"X\\Y"), QDate(2024, 6, 1), QDate(2024, 6, 30));
    EXPECT_TRUE(odd.startsWith(R"({"gstin":"27\"X\\Y","ret_period":"062024",)")) << odd.toStdString();
    // Extremes stay valid numbers.
    Figures big;
    big.osupDet.taxable = 1e16;
    EXPECT_TRUE(Gstr3b::Gstr3bJsonText(big, kGstin, QDate(2024, 6, 1), QDate(2024, 6, 30)).contains(R"("txval":1E+16)"));
}

TEST_F(Gstr3bExportTest, RefusalsNameTheTable)
{
    struct Case {
        const char *name;
        std::function<void(Figures &)> fill;
        QDate to;
        const char *table;  // empty: no refusal
    };
    const std::vector<Case> cases = {
        {"negative table 5", [](Figures &f) { f.inwardNonGstIntra = -500; }, QDate(2025, 6, 30), "table 5"},
        {"negative 3.1 before September 2024", [](Figures &f) { f.osupDet.taxable = -1500; }, QDate(2024, 8, 31), "table 3.1"},
        {"negative 3.1 from September 2024", [](Figures &f) { f.osupDet.taxable = -1500; }, QDate(2024, 9, 30), ""},
        {"a rounding remainder is no negative", [](Figures &f) { f.inwardExemptInter = -0.001; }, QDate(2024, 6, 30), ""},
    };
    for (const Case &c : cases) {
        Figures f;
        c.fill(f);
        const QString refusal = Gstr3b::JsonRefusal(f, c.to);
        if (QString::fromLatin1(c.table).isEmpty())
            EXPECT_TRUE(refusal.isEmpty()) << c.name;
        else
            EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.table))) << c.name << ": " << refusal.toStdString();
    }
    // Table 3.2 beyond the 3.1(a) it is a part of: refused, naming both, as
    // the file would round them; at 3.1(a)'s own tax it passes.
    Gstr3b::InterStateSupplies places;
    places.unregistered = {{QStringLiteral("07"), 1000, 120.004}};
    places.composition = {{QStringLiteral("30"), 500, 60}};
    Figures within;
    within.osupDet.igst = 180;
    EXPECT_TRUE(Gstr3b::JsonRefusal(within, QDate(2024, 10, 31), places).isEmpty());
    within.osupDet.igst = 179.99;
    const QString beyond = Gstr3b::JsonRefusal(within, QDate(2024, 10, 31), places);
    EXPECT_TRUE(beyond.contains(QStringLiteral("table 3.2")) && beyond.contains(QStringLiteral("180.00")) &&
                beyond.contains(QStringLiteral("179.99")))
        << beyond.toStdString();
    // The refusal of a negative table-5 figure names the figure.
    Figures five;
    five.inwardExemptIntra = -500;
    EXPECT_TRUE(Gstr3b::JsonRefusal(five, QDate(2025, 6, 30)).contains(QStringLiteral("intra-State -500.00")))
        << Gstr3b::JsonRefusal(five, QDate(2025, 6, 30)).toStdString();
    // A refused period writes nothing.
    vatRow("Purchase Return", "Exempt", "Taxable", "Local", QDate(2024, 6, 3), {-500});
    try {
        Gstr3b::WriteJsonFile(gCompanyDb, home(), kGstin, QDate(2024, 6, 1), QDate(2024, 6, 30));
        ADD_FAILURE() << "a negative table 5 was written";
    } catch (const PortalCheck::Refused &r) {
        EXPECT_TRUE(r.text().contains(QStringLiteral("-500.00"))) << r.text().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(home() + "/JSON/GSTR3B_01-06-2024_27AAACT1234A1Z1.json"));
}

TEST_F(Gstr3bExportTest, AFailingWriteKeepsTheOlderFile)
{
    everyKind(QDate(2024, 6, 12));
    const QString path = writeJson(QDate(2024, 6, 1), QDate(2024, 6, 30));
    const QByteArray before = readFile(path);
    ASSERT_FALSE(before.isEmpty());
    // A failing figure: nothing is written over the older file.
    gCompanyDb.exec("ALTER TABLE VAT RENAME TO VATAway");
    EXPECT_ANY_THROW(Gstr3b::WriteJsonFile(gCompanyDb, home(), kGstin, QDate(2024, 6, 1), QDate(2024, 6, 30)));
    gCompanyDb.exec("ALTER TABLE VATAway RENAME TO VAT");
    EXPECT_EQ(readFile(path), before);
    // The file's name taken by a folder: the new text cannot replace it.
    const QString blocked = home() + "/JSON/GSTR3B_01-05-2024_27AAACT1234A1Z1.json";
    QDir().mkpath(blocked);
    EXPECT_THROW(Gstr3b::WriteJsonFile(gCompanyDb, home(), kGstin, QDate(2024, 5, 1), QDate(2024, 5, 31)), std::runtime_error);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_EQ(readFile(path), before);
    // A JSON folder that cannot be made.
    QDir(home() + "/JSON").removeRecursively();
    QFile block(home() + "/JSON");
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_THROW(Gstr3b::WriteJsonFile(gCompanyDb, home(), kGstin, QDate(2024, 6, 1), QDate(2024, 6, 30)), std::runtime_error);
}

// ---- Workbooks ----

struct CellCheck {
    const char *sheet;
    int row, col;
    const char *text;  // nullptr: the cell is empty; else the number or text it holds
};

void checkCells(const QString &path, const std::vector<CellCheck> &checks)
{
    for (const CellCheck &c : checks) {
        XlsxReader r(path, QString::fromUtf8(c.sheet));
        const XlsxCell cell = r.cell(c.row, c.col);
        const std::string where = std::string(c.sheet) + " " + XlsxColumnName(c.col).toStdString() + std::to_string(c.row);
        if (!c.text) {
            EXPECT_TRUE(cell.isEmpty()) << where << " holds " << cell.text.toStdString();
        } else if (cell.kind == XlsxCell::Kind::Number) {
            EXPECT_EQ(XlsxReader::NumberText(cell.number).toStdString(), c.text) << where;
        } else {
            EXPECT_EQ(cell.text.toStdString(), c.text) << where;
        }
    }
}

TEST_F(Gstr3bExportTest, GovernmentWorkbook)
{
    everyKind(QDate(2024, 5, 12));
    const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 6, 30));
    const QString path = home() + "/gov.xlsx";
    // The quarter is headed with its first month.
    Gstr3b::WriteWorkbook(Gstr3b::Book::Government, path, f, kGstin, "Test Tailors", QDate(2024, 4, 1));
    checkCells(path, {
                         {"GSTR-3B", 5, 3, "27AAACT1234A1Z1"}, {"GSTR-3B", 6, 3, "Test Tailors"},
                         {"GSTR-3B", 5, 7, "2024"}, {"GSTR-3B", 6, 7, "April"},
                         // 3.1: taxable, IGST, CGST, State/UT tax and cess (with the hand-typed cess).
                         {"GSTR-3B", 11, 3, "15500"}, {"GSTR-3B", 11, 4, "1170"}, {"GSTR-3B", 11, 5, "810"},
                         {"GSTR-3B", 11, 6, "810"}, {"GSTR-3B", 11, 7, "12.5"},
                         {"GSTR-3B", 12, 3, "3000"}, {"GSTR-3B", 12, 4, "0"}, {"GSTR-3B", 12, 5, nullptr},
                         {"GSTR-3B", 13, 3, "1000"}, {"GSTR-3B", 13, 4, nullptr},
                         {"GSTR-3B", 14, 3, "2100"}, {"GSTR-3B", 14, 5, "189"}, {"GSTR-3B", 14, 6, "189"},
                         {"GSTR-3B", 15, 3, "450"},
                         // 4: imports empty, reverse charge once, the other credit in row 26.
                         {"GSTR-3B", 22, 3, nullptr}, {"GSTR-3B", 22, 6, nullptr},
                         {"GSTR-3B", 24, 3, "0"}, {"GSTR-3B", 24, 4, "189"}, {"GSTR-3B", 24, 5, "189"}, {"GSTR-3B", 24, 6, "0"},
                         {"GSTR-3B", 26, 3, "702"}, {"GSTR-3B", 26, 4, "684"}, {"GSTR-3B", 26, 5, "684"},
                         {"GSTR-3B", 26, 6, "5"},
                         // 5.
                         {"GSTR-3B", 39, 4, "2500"}, {"GSTR-3B", 39, 5, "1200"}, {"GSTR-3B", 40, 4, "650"},
                         {"GSTR-3B", 40, 5, "350"},
                     });
}

TEST_F(Gstr3bExportTest, SmartGstWorkbook)
{
    everyKind(QDate(2024, 4, 12));
    const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30));
    const QString path = home() + "/smart.xlsx";
    Gstr3b::WriteWorkbook(Gstr3b::Book::SmartGst, path, f, kGstin, "Test Tailors", QDate(2024, 4, 1));
    checkCells(path, {
                         {"Index", 3, 2, "27AAACT1234A1Z1"}, {"Index", 4, 2, "Test Tailors"},
                         {"Index", 5, 2, "2024"}, {"Index", 6, 2, "04"},
                         {"3.1", 3, 2, "15500"}, {"3.1", 3, 5, "810"}, {"3.1", 3, 6, "12.5"},
                         {"3.1", 4, 2, "3000"}, {"3.1", 4, 4, nullptr},
                         {"3.1", 6, 2, "2100"}, {"3.1", 6, 5, "189"}, {"3.1", 7, 2, "450"},
                         {"4", 6, 3, "189"}, {"4", 6, 4, "189"}, {"4", 8, 2, "702"}, {"4", 8, 5, "5"},
                         {"5", 3, 2, "2500"}, {"5", 3, 3, "1200"}, {"5", 5, 2, "650"}, {"5", 5, 3, "350"},
                     });
    // Non-GST inward cells at zero are left empty.
    const QString empty = home() + "/smart-empty.xlsx";
    Gstr3b::WriteWorkbook(Gstr3b::Book::SmartGst, empty, Figures{}, "", "Test Tailors", QDate(2024, 4, 1));
    checkCells(empty, {{"Index", 3, 2, nullptr}, {"5", 5, 2, nullptr}, {"5", 5, 3, nullptr}, {"5", 3, 2, "0"},
                       {"3.1", 3, 2, "0"}, {"4", 8, 5, "0"}});
}

TEST_F(Gstr3bExportTest, CompuTaxWorkbook)
{
    everyKind(QDate(2024, 4, 12));
    const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30));
    const QString path = home() + "/computax.xlsx";
    Gstr3b::WriteWorkbook(Gstr3b::Book::CompuTax, path, f, kGstin, "Test Tailors", QDate(2024, 4, 1));
    const char *s31 = "3.1 Supplies Liable to Tax";
    const char *s4 = "4 Eligible ITC";
    const char *s5 = "5. Nil Inward";
    checkCells(path, {
                         {s31, 6, 2, "27AAACT1234A1Z1"}, {s31, 7, 2, "Test Tailors"}, {s31, 3, 6, "2024"},
                         {s31, 4, 6, "April"}, {s31, 12, 2, "15500"}, {s31, 12, 6, "12.5"}, {s31, 13, 2, "3000"},
                         {s31, 14, 2, "1000"}, {s31, 15, 4, "189"}, {s31, 16, 2, "450"}, {s31, 16, 6, "0"},
                         {s4, 6, 2, nullptr}, {s4, 6, 5, nullptr},
                         {s4, 8, 2, "0"}, {s4, 8, 3, "189"}, {s4, 8, 4, "189"}, {s4, 8, 5, "0"},
                         {s4, 10, 2, "702"}, {s4, 10, 3, "684"}, {s4, 10, 5, "5"},
                         {s5, 5, 2, "2500"}, {s5, 5, 3, "1200"}, {s5, 6, 2, "650"}, {s5, 6, 3, "350"},
                     });
    // An empty period: every amount cell a number shown "0.00".
    const QString empty = home() + "/computax-empty.xlsx";
    Gstr3b::WriteWorkbook(Gstr3b::Book::CompuTax, empty, Figures{}, kGstin, "Test Tailors", QDate(2024, 4, 1));
    std::vector<CellCheck> zeros;
    for (int row = 12; row <= 16; ++row)
        for (int col = 2; col <= 6; ++col)
            zeros.push_back({s31, row, col, "0"});
    for (int row : {8, 10})
        for (int col = 2; col <= 5; ++col)
            zeros.push_back({s4, row, col, "0"});
    for (int row : {5, 6})
        for (int col : {2, 3})
            zeros.push_back({s5, row, col, "0"});
    checkCells(empty, zeros);
    const QByteArray styles = ZipEntry(empty, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("formatCode=\"0.00\"")) << styles.left(400).toStdString();
}

TEST(Gstr3bWorkbookNames, PrefixOfTheBookGstinCompanyAndReturnMonth)
{
    struct Case {
        Gstr3b::Book book;
        const char *gstin, *company;
        QDate to;
        const char *name;
    };
    // Each book has its own prefix: the government and SmartGST books of one
    // period never take each other's name.
    const Case cases[] = {
        {Gstr3b::Book::Government, "27AAACT1234A1Z1", "Test Tailors", QDate(2025, 4, 30),
         "GSTR3B_27AAACT1234A1Z1_Test_Tailors_Apr-2025.xlsx"},
        {Gstr3b::Book::SmartGst, "27AAACT1234A1Z1", "City Fashion / Studio", QDate(2024, 7, 31),
         "GSTR3B_SmartGST_27AAACT1234A1Z1_City_Fashion___Studio_Jul-2024.xlsx"},
        {Gstr3b::Book::CompuTax, "27AAACT1234A1Z1", "A/B Traders & Co", QDate(2024, 7, 5),
         "GSTR3B_Computax_27AAACT1234A1Z1_A_B_Traders_&_Co_Jul-2024.xlsx"},
        {Gstr3b::Book::CompuTax, "", "Test Tailors", QDate(2024, 7, 5), "GSTR3B_Computax__Test_Tailors_Jul-2024.xlsx"},
        {Gstr3b::Book::Government, "../27", "a:b", QDate(2024, 7, 5), "GSTR3B____27_a_b_Jul-2024.xlsx"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Gstr3b::WorkbookName(c.book, QString::fromUtf8(c.gstin), QString::fromUtf8(c.company), c.to),
                  QString::fromUtf8(c.name));
}

}  // namespace gstr3b_export_test
