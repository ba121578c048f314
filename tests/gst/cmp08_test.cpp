// The CMP-08 statement over hand-made VAT rows (net sales split by zero-tax
// kind with Null and empty counted alike, the reverse-charge rows 4 to 6,
// the tax columns), its printed lines, and its workbook read back cell by
// cell against the GSTR-3B figures.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "GstFixture.h"
#include "common/XlsxReader.h"
#include "gst/Cmp08.h"
#include "gst/Gstr3bExport.h"

namespace cmp08_test {

using gst_test::GstTest;

const QDate kFrom(2024, 4, 1), kTo(2024, 6, 30);

class Cmp08Test : public GstTest {
protected:
    void row(const char *kind, const QVariant &zeroTax, const QVariant &taxation, const char *region, double rate,
             double taxable, double igst = 0, double cgst = 0, double sgst = 0, double cess = 0,
             const char *date = "2024-05-10")
    {
        vat({{"TransactionType", kind}, {"ZeroTaxType", zeroTax}, {"TaxationType", taxation}, {"Region", region},
             {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"IGSTAmount", igst}, {"CGSTAmount", cgst},
             {"SGSTAmount", sgst}, {"AdditionalTaxAmount", cess}, {"SpecialCessAmt", 0.5}, {"EntryDate", date}});
    }
};

TEST_F(Cmp08Test, AnEmptyPeriodShowsZeros)
{
    const QList<Cmp08::StatementRow> rows = Cmp08::Statement(gCompanyDb, kFrom, kTo);
    ASSERT_EQ(rows.size(), 7);
    for (int r : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(Cmp08::Cells(rows[r]).mid(1), QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"})) << r;
    EXPECT_EQ(Cmp08::Cells(rows[3]), QStringList(7, QString()));
    const char *texts[7] = {"Outward Supplies",
                            "      Taxable Sales @ 1%",
                            "      Nil Rated Sales",
                            "",
                            "Inward Supplies on Which Tax is Payable",
                            "      Unregistered Dealer Purchases Liable for Reverse Charge",
                            "      Interstate Purchae From Unregistered Dealer @ 5%"};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(rows[r].particulars, QString::fromLatin1(texts[r]));
}

TEST_F(Cmp08Test, OutwardRowsAreNetAndSplitByZeroTaxKind)
{
    row("Sale", "", "Taxable", "Local", 1, 1000, 0, 5, 5, 1);
    row("Sale", QVariant(), QVariant(), "Local", 1, 500, 0, 2.5, 2.5);  // Null counts as empty
    row("Credit Note", "", "Taxable", "Local", 1, -100, 0, -0.5, -0.5);
    row("CREDIT-NOTE", "", "Taxable", "Local", 1, -50);
    row("Sale", "Exempt", "", "Local", 0, 300);
    row("Sale", "Nil Rated", "", "Local", 0, 20);
    row("Sale", "Zero Rated", "", "Central", 0, 30);
    row("Sale", "Non GST", "", "Local", 0, 40);
    row("Sale Return", "", "Taxable", "Local", 1, -3000, 0, -15, -15);
    // Outside the period, or no sale kind.
    row("Sale", "", "", "Local", 1, 999, 0, 0, 0, 0, "2024-07-01");
    row("Purchase", "", "Taxable", "Local", 5, 777, 0, 19.43, 19.43);
    row("Stock Receive", "", "", "Local", 0, 555);
    const QList<Cmp08::StatementRow> rows = Cmp08::Statement(gCompanyDb, kFrom, kTo);
    EXPECT_EQ(Cmp08::Cells(rows[0]), QStringList({"Outward Supplies", "-1260.00", "0.00", "-8.00", "-8.00", "1.00", "-15.00"}));
    EXPECT_EQ(Cmp08::Cells(rows[1]).mid(1), QStringList({"-1650.00", "0.00", "-8.00", "-8.00", "1.00", "-15.00"}));
    EXPECT_EQ(Cmp08::Cells(rows[2]).mid(1), QStringList({"390.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    for (int r : {4, 5, 6})
        EXPECT_EQ(rows[r].taxable, 0) << r;
}

TEST_F(Cmp08Test, ReverseChargePurchasesInRowsFourToSix)
{
    row("Purchase", "", "Unregistered Dealer", "Local", 5, 1000, 0, 25, 25);
    row("Purchase", "", "Unregistered Dealer", "Central", 5, 2000, 100, 0, 0, 2);
    row("Exp. Voucher", "", "Unregistered Dealer", "Central", 12, 400, 48);
    row("Exp. Voucher", QVariant(), "UNREGISTERED DEALER", "Central", 5, 10, 0.5);
    // Not reverse charge, or not a purchase.
    row("Purchase", "", "Taxable", "Central", 5, 7000, 350);
    row("Purchase", "", QVariant(), "Central", 5, 7000, 350);
    row("Purchase Return", "", "Unregistered Dealer", "Central", 5, -300, -15);
    row("Debit Note", "", "Unregistered Dealer", "Central", 5, -300, -15);
    const QList<Cmp08::StatementRow> rows = Cmp08::Statement(gCompanyDb, kFrom, kTo);
    EXPECT_EQ(Cmp08::Cells(rows[5]).mid(1), QStringList({"1400.00", "48.00", "25.00", "25.00", "0.00", "98.00"}));
    EXPECT_EQ(Cmp08::Cells(rows[6]).mid(1), QStringList({"2010.00", "100.50", "0.00", "0.00", "2.00", "102.50"}));
    EXPECT_EQ(Cmp08::Cells(rows[4]).mid(1), QStringList({"3410.00", "148.50", "25.00", "25.00", "2.00", "200.50"}));
    EXPECT_EQ(rows[0].taxable, 0);
}

TEST_F(Cmp08Test, PrintLinesCarryEveryRowInColumns)
{
    row("Sale", "", "", "Local", 1, 1234567.5, 0, 6172.84, 6172.84);
    const QList<Cmp08::StatementRow> rows = Cmp08::Statement(gCompanyDb, kFrom, kTo);
    const Gstr3b::Lines lines = Cmp08::PrintLines(rows, "27ABCDE1234F1Z5", "Test Tailors");
    // The company line (not printed), a title, rules and headings, seven rows.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("GSTIN : 27ABCDE1234F1Z5")));
    EXPECT_TRUE(lines[3].text.startsWith(QStringLiteral("Particulars")));
    const QString taxable = lines[6].text;
    EXPECT_TRUE(taxable.startsWith(QStringLiteral("      Taxable Sales @ 1%")));
    EXPECT_TRUE(taxable.contains(QStringLiteral(" 1234567.50 ")));
    EXPECT_TRUE(taxable.endsWith(QStringLiteral("12345.68")));
    // The amounts stand in the same columns on every line.
    EXPECT_EQ(lines[5].text.size(), taxable.size());
    EXPECT_EQ(lines[3].text.size(), taxable.size());
}

// The CMP-08 portal file keeps the GSTR-3B layout and its supplies, claims
// no input tax credit whatever the purchases, and has a name of its own.
TEST_F(Cmp08Test, PortalFileClaimsNoCreditUnderItsOwnName)
{
    const auto read = [](const QString &path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QJsonDocument::fromJson(f.readAll()).object();
    };
    row("Sale", "", "Taxable", "Local", 1, 1000, 0, 5, 5);
    const struct {
        const char *purchase;
        const char *taxation;
        const char *region;
        double taxable, igst, cgst;
    } cases[] = {
        {"", "", "", 0, 0, 0},                                    // no purchase: nothing to claim either way
        {"Purchase", "Taxable", "Central", 600, 30, 0},           // credit of a registered supplier's bill
        {"Purchase", "Unregistered Dealer", "Local", 500, 0, 12.5},  // reverse charge
        {"Debit Note", "Taxable", "Local", -100, 0, -2.5},        // a note against a purchase
    };
    for (const auto &c : cases) {
        if (*c.purchase)
            row(c.purchase, "", c.taxation, c.region, 5, c.taxable, c.igst, c.cgst, c.cgst);
        const QString cmp = Gstr3b::WriteJsonFile(gCompanyDb, home(), gCompanyGSTIN, kFrom, kTo, Gstr3b::JsonReturn::Cmp08);
        const QString gstr3b = Gstr3b::WriteJsonFile(gCompanyDb, home(), gCompanyGSTIN, kFrom, kTo);
        EXPECT_EQ(QFileInfo(cmp).fileName(), "CMP08_01-04-2024_" + gCompanyGSTIN + ".json");
        EXPECT_EQ(QFileInfo(gstr3b).fileName(), "GSTR3B_01-04-2024_" + gCompanyGSTIN + ".json");
        const QJsonObject filed = read(cmp), full = read(gstr3b);
        EXPECT_EQ(filed.keys(), full.keys()) << c.purchase;
        EXPECT_EQ(filed.value("sup_details"), full.value("sup_details")) << c.purchase;
        const QJsonObject itc = filed.value("itc_elg").toObject();
        EXPECT_EQ(itc.keys(), full.value("itc_elg").toObject().keys());
        EXPECT_EQ(itc.value("itc_avl").toArray().size(), 5);
        const QByteArray none = QJsonDocument(QJsonObject{{"iamt", 0}, {"camt", 0}, {"samt", 0}, {"csamt", 0}})
                                    .toJson(QJsonDocument::Compact);
        EXPECT_EQ(QJsonDocument(itc.value("itc_net").toObject()).toJson(QJsonDocument::Compact), none) << c.purchase;
        for (const QJsonValue &v : itc.value("itc_avl").toArray())
            for (const char *amount : {"iamt", "camt", "samt", "csamt"})
                EXPECT_EQ(v.toObject().value(amount).toDouble(), 0) << c.purchase << " " << amount;
    }
    // The last purchases left credit in the GSTR-3B file.
    const QJsonObject full = read(home() + "/JSON/GSTR3B_01-04-2024_" + gCompanyGSTIN + ".json");
    EXPECT_NE(full.value("itc_elg").toObject().value("itc_net").toObject().value("iamt").toDouble(), 0);
}

TEST_F(Cmp08Test, WorkbookCellsReadBack)
{
    // Named by the period's last month, never the GSTR-3B book's name.
    EXPECT_EQ(Cmp08::WorkbookName("27ABCDE1234F1Z0", "A/B Traders", QDate(2025, 6, 30)),
              QStringLiteral("CMP08_27ABCDE1234F1Z0_AB_Traders_Jun-2025.xlsx"));
    // Figures that differ in every cell.
    row("Sale", "", "Taxable", "Local", 1, 1000, 1, 2, 3, 4);
    row("Sale", "Zero Rated", "", "Central", 0, 200, 5, 0, 0, 6);
    row("Sale", "Exempt", "", "Local", 0, 300);
    row("Sale", "Non GST", "", "Local", 0, 400);
    row("Purchase", "", "Unregistered Dealer", "Local", 5, 500, 0, 12.5, 12.5, 7);
    row("Debit Note", "", "Unregistered Dealer", "Local", 5, -50, 0, -1.25, -1.25);
    row("Purchase", "", "Taxable", "Central", 5, 600, 30, 0, 0, 8);
    row("Purchase", "Nil Rated", "", "Central", 0, 70);
    row("Exp. Voucher", "Exempt", "", "Local", 0, 80);
    row("Purchase", "Non GST", "", "Central", 0, 90);
    row("Purchase Return", "Non GST", "", "Local", 0, -9);
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, kFrom, kTo);
    const QString path = QDir(home()).filePath("cmp08.xlsx");
    Cmp08::WriteWorkbook(path, f, "27ABCDE1234F1Z5", "Test Tailors", kFrom);

    const XlsxReader index(path, "Index");
    EXPECT_EQ(index.text(3, 2), QStringLiteral("27ABCDE1234F1Z5"));
    EXPECT_EQ(index.text(4, 2), QStringLiteral("Test Tailors"));
    EXPECT_EQ(index.text(5, 2), QStringLiteral("2024"));
    EXPECT_EQ(index.text(6, 2), QStringLiteral("Apr"));
    const XlsxReader form(path, "Form-3B");
    EXPECT_EQ(form.text(1, 2), QStringLiteral("Test Tailors"));
    EXPECT_EQ(form.text(2, 2), QStringLiteral("27ABCDE1234F1Z5"));
    EXPECT_EQ(form.text(3, 2), QStringLiteral("2024"));
    EXPECT_EQ(form.text(4, 2), QStringLiteral("Apr"));

    // The "3.1" sheet holds taxable value, IGST, CGST, SGST and cess per row;
    // SpecialCessAmt is not added into the cess.
    const XlsxReader t31(path, "3.1");
    const double sheet31[5][5] = {{1000, 1, 2, 3, 4}, {200, 5, 0, 0, 6}, {300, 0, 0, 0, 0}, {500, 0, 12.5, 12.5, 7},
                                  {400, 0, 0, 0, 0}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_DOUBLE_EQ(t31.number(3 + r, 2 + c), sheet31[r][c]) << "3.1 row " << 3 + r << " col " << 2 + c;
    // Sheet 4 keeps its rows 6, 8 and 12, all 0.00 though the books hold
    // credit of every kind (the debit note's included): a composition dealer
    // takes no input tax credit, and the sheet shows what the file carries.
    const XlsxReader t4(path, "4");
    const double sheet4[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    const int rows4[3] = {6, 8, 12};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_DOUBLE_EQ(t4.number(rows4[r], 2 + c), sheet4[r][c]) << "4 row " << rows4[r] << " col " << 2 + c;
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(t4.cell(7, c).kind, XlsxCell::Kind::Empty);
    // Sheet 5: expense vouchers count in the exempt figures.
    const XlsxReader t5(path, "5");
    EXPECT_DOUBLE_EQ(t5.number(3, 2), 70);
    EXPECT_DOUBLE_EQ(t5.number(3, 3), 80);
    EXPECT_DOUBLE_EQ(t5.number(5, 2), 90);
    EXPECT_DOUBLE_EQ(t5.number(5, 3), -9);
    EXPECT_EQ(t5.cell(3, 2).kind, XlsxCell::Kind::Number);
}

}  // namespace cmp08_test
