// The register workbook read back: the three top rows with their merges,
// widths and header format; one row per line of each listed voucher with
// serials across vouchers, the first-row-only columns, every line of a
// narrowed voucher, empty numbers as 0, the date form, the line's own tax
// rate, batch and party columns, a voucher without lines, and the vouchers
// chosen by kind and period.

#include "common/Db.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "sale_register_fixture.h"
#include "stock/SaleRegisterData.h"
#include "stock/SaleRegisterWorkbook.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace sale_register_workbook_test {
using namespace sale_register_fixture;
using SaleRegisterWorkbook::Request;

class SaleRegisterWorkbookTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddAccount(db, 2001, "Ramesh", {{"mobile", "9876500001"}, {"City", "Pune"}, {"OT21", "27AAAPL1234C1Z5"},
                                        {"PrintName", "Ramesh P."}, {"ITPAN", "AAAPL1234C"}});
        Insert(db, "Batch", {{"BatchID", 7}, {"ItemID", 11}, {"BatchNo", "B7"}, {"OT1", "Blue"}, {"OT2", "XL"},
                             {"ExpiryDate", "2026-01-31"}, {"BatchCode", "890123"}, {"MRP", 999.5}});
        AddVoucher(db, 1, "Order", QDate(2025, 4, 5), 1, "A12", 2001, "Ramesh", 1180,
                   {{"BrokerName", "Anil"}, {"BillSundryAmount", 50}, {"FarmerName", "Walk-in"}, {"Transport", "Blue Dart"},
                    {"OT11", "Field one"}, {"OT20", "Field ten"}, {"TotalQty", 3}, {"VatAmount", 27}});
        AddLine(db, 1, 1, 11, "Shirt", 2,
                {{"BatchID", 7}, {"BatchNo", "B7"}, {"SelectedPrice", 300}, {"BasicAmount", 600}, {"TaxPercentage", 5},
                 {"IGSTPercentage", 0}, {"SGSTPercentage", 2.5}, {"CGSTPercentage", 2.5}, {"SubTotal", 630},
                 {"ON3", 5}, {"ON15", 2.5}, {"HSNCode", "6205"}, {"Free", 1}, {"PrimaryUnitName", "Pcs"}});
        AddLine(db, 1, 2, 12, "Trouser", 1, {{"SelectedPrice", 400}});
        AddLine(db, 1, 3, 13, "Kurta", 0.5);
        AddVoucher(db, 2, "Order", QDate(2025, 4, 6), 2, "A13", 9999, "Gone", 250);
        AddLine(db, 2, 1, 11, "Shirt", 1);
        AddVoucher(db, 5, "Order", QDate(2025, 4, 6), 3, "A14", 2001, "Ramesh", 0);  // no lines
        AddVoucher(db, 6, "Purchase", QDate(2025, 4, 6), 1, "P1", 2001, "Ramesh", 10);
        AddLine(db, 6, 1, 11, "Shirt", 1);
        AddVoucher(db, 7, "Order", QDate(2025, 5, 6), 4, "A15", 2001, "Ramesh", 10);
        AddLine(db, 7, 1, 11, "Shirt", 1);
    }
    Request april(const QList<qint64> &ids) const
    {
        Request r;
        r.header = SaleRegister::kOrderRegister;
        r.from = QDate(2025, 4, 1);
        r.to = QDate(2025, 4, 30);
        r.voucherIds = ids;
        r.companyName = "Test Tailors";
        return r;
    }
    QString write(const Request &r, qint64 *rows = nullptr)
    {
        const QString path = home() + "/register.xlsx";
        QFile::remove(path);
        const qint64 n = SaleRegisterWorkbook::Write(gCompanyDb, path, r);
        if (rows)
            *rows = n;
        return path;
    }
};

TEST_F(SaleRegisterWorkbookTest, AnEmptyListGivesTheThreeTopRowsFormatted)
{
    qint64 rows = -1;
    const QString path = write(april({}), &rows);
    EXPECT_EQ(rows, 0);
    const XlsxReader x(path);
    EXPECT_EQ(x.usedRowCount(), 3);
    EXPECT_EQ(x.text(1, 1), "Test Tailors");
    EXPECT_EQ(x.text(2, 1), "ORDER REGISTER FROM 01-04-2025 To 30-04-2025");
    ASSERT_EQ(SaleRegisterWorkbook::Headers().size(), 130);
    for (int c = 1; c <= 130; ++c)
        EXPECT_EQ(x.text(3, c), SaleRegisterWorkbook::Headers()[c - 1]) << c;
    const struct {
        int column;
        const char *header;
    } headers[] = {{1, "Sr. No."}, {21, "Tax %"}, {37, "Bill No."}, {39, ""}, {51, "BrokerName"},
                   {73, "Add. Discounts Total"}, {101, "VAT No."}, {122, "HSNCode"}, {130, "TINNo"}};
    for (const auto &h : headers)
        EXPECT_EQ(x.text(3, h.column), h.header) << h.column;

    const QString sheet = QString::fromUtf8(ZipEntry(path, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:Q1\"/>"));
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A2:Q2\"/>"));
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\" width=\"11.7109375\"") ||
                sheet.contains("<col min=\"2\" max=\"2\" width=\"11\""))
        << sheet.left(600).toStdString();
    const QString styles = QString::fromUtf8(ZipEntry(path, "xl/styles.xml"));
    EXPECT_TRUE(styles.contains("FFFFFFC0")) << styles.toStdString();  // light yellow, RGB 255, 255, 192
    EXPECT_TRUE(styles.contains("<b/><sz val=\"12\"/>"));
    EXPECT_TRUE(styles.contains("<b/><sz val=\"11\"/><color rgb=\"FF000000\"/>")) << styles.toStdString();
}

TEST_F(SaleRegisterWorkbookTest, EveryLineOfEachListedVoucherWithSerialsAcrossVouchers)
{
    qint64 rows = 0;
    const XlsxReader x(write(april({1, 5, 2}), &rows));
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(x.usedRowCount(), 8);
    // Voucher 1: three rows; its date, bill number, party and agent on the first only.
    EXPECT_EQ(x.cell(4, 1).number, 1);
    EXPECT_EQ(x.cell(6, 1).number, 3);
    EXPECT_EQ(x.text(4, 2), "05-Apr-25");
    EXPECT_EQ(x.text(4, 3), "A12");
    EXPECT_EQ(x.text(4, 4), "Ramesh");
    EXPECT_EQ(x.text(4, 51), "Anil");
    for (int row : {5, 6})
        for (int c : {2, 3, 4, 51})
            EXPECT_TRUE(x.cell(row, c).isEmpty()) << row << " " << c;
    // The voucher's other columns repeat on each of its rows.
    for (int row : {4, 5, 6}) {
        EXPECT_EQ(x.cell(row, 25).number, 50) << row;
        EXPECT_EQ(x.cell(row, 26).number, 1180) << row;
        EXPECT_EQ(x.text(row, 27), "Walk-in") << row;
        EXPECT_EQ(x.text(row, 31), "Blue Dart") << row;
        EXPECT_EQ(x.text(row, 38), "3") << row;
        EXPECT_EQ(x.cell(row, 38).kind, XlsxCell::Kind::Number) << row;  // a total a spreadsheet sums
        EXPECT_EQ(x.text(row, 53), "Field one") << row;
        EXPECT_EQ(x.text(row, 62), "Field ten") << row;
        EXPECT_EQ(x.text(row, 50), "Ramesh") << row;
    }
    // The first line: its cells, its batch, its party.
    EXPECT_EQ(x.text(4, 5), "Shirt");
    EXPECT_EQ(x.text(4, 9), "B7");
    EXPECT_EQ(x.text(4, 10), "Blue");
    EXPECT_EQ(x.text(4, 11), "XL");
    EXPECT_EQ(x.text(4, 14), "2");
    EXPECT_EQ(x.cell(4, 14).kind, XlsxCell::Kind::Number);  // the quantity
    EXPECT_EQ(x.text(4, 16), "1");
    EXPECT_EQ(x.cell(4, 17).number, 300);
    EXPECT_EQ(x.cell(4, 21).number, 5);  // the local line's own rate
    EXPECT_EQ(x.cell(4, 24).number, 630);
    EXPECT_EQ(x.cell(4, 68).number, 5);
    EXPECT_EQ(x.cell(4, 72).number, 2.5);
    EXPECT_EQ(x.cell(4, 73).number, 7.5);
    EXPECT_EQ(x.text(4, 64), "31-01-2026");
    EXPECT_EQ(x.text(4, 66), "890123");
    EXPECT_EQ(x.text(4, 67), "999.5");
    EXPECT_EQ(x.cell(4, 67).kind, XlsxCell::Kind::Number);  // the price
    EXPECT_EQ(x.text(4, 86), "Pcs");
    EXPECT_EQ(x.text(4, 89), "27AAAPL1234C1Z5");
    EXPECT_EQ(x.text(4, 92), "Ramesh P.");
    EXPECT_EQ(x.text(4, 97), "9876500001");
    EXPECT_EQ(x.text(4, 100), "AAAPL1234C");
    EXPECT_EQ(x.cell(4, 112).number, 2.5);
    EXPECT_EQ(x.text(4, 122), "6205");
    // A line without numbers shows 0 in its number columns, nothing in its texts.
    for (int c : {17, 18, 19, 20, 21, 22, 23, 24, 43, 46, 68, 73, 112, 118}) {
        EXPECT_EQ(x.cell(6, c).kind, XlsxCell::Kind::Number) << c;
        EXPECT_EQ(x.cell(6, c).number, 0) << c;
    }
    EXPECT_EQ(x.text(6, 14), "0.5");
    EXPECT_TRUE(x.cell(6, 15).isEmpty());
    EXPECT_TRUE(x.cell(6, 10).isEmpty());
    // A line saved without a batch id shows its item's first batch, the one
    // its stock counts for.
    EXPECT_EQ(x.text(8, 5), "Shirt");
    EXPECT_EQ(x.text(8, 10), "Blue");
    EXPECT_EQ(x.text(8, 66), "890123");
    // A voucher without lines keeps a row of its own; the next voucher follows.
    EXPECT_TRUE(x.cell(7, 1).isEmpty());
    EXPECT_EQ(x.text(7, 3), "A14");
    EXPECT_EQ(x.cell(8, 1).number, 4);
    EXPECT_EQ(x.text(8, 3), "A13");
    // A party without an account row leaves its columns empty.
    for (int c = 89; c <= 101; ++c)
        EXPECT_TRUE(x.cell(8, c).isEmpty()) << c;
}

TEST_F(SaleRegisterWorkbookTest, VouchersOfTheKindAndPeriodOnlyAndEveryLineOfANarrowedList)
{
    // The list narrowed to one item still exports all of the voucher's lines.
    SaleRegister::Request list;
    list.from = QDate(2025, 4, 1);
    list.to = QDate(2025, 4, 30);
    list.itemIds = {12};
    QList<qint64> ids;
    for (const auto &l : SaleRegister::Load(gCompanyDb, list))
        if (l.first)
            ids << l.voucherId;
    ASSERT_EQ(ids, QList<qint64>{1});
    qint64 rows = 0;
    write(april(ids), &rows);
    EXPECT_EQ(rows, 3);
    // A purchase in an order workbook and an order outside the period are left out.
    write(april({6, 7, 2}), &rows);
    EXPECT_EQ(rows, 1);
}

TEST_F(SaleRegisterWorkbookTest, AWorkbookThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    const QString path = home() + "/no such folder/register.xlsx";
    EXPECT_ANY_THROW(SaleRegisterWorkbook::Write(gCompanyDb, path, april({1})));
    EXPECT_FALSE(QFile::exists(path));
    // A database failure ends it before anything is written.
    gCompanyDb.exec("ALTER TABLE Batch RENAME TO BatchAway");
    EXPECT_ANY_THROW(write(april({1})));
    EXPECT_FALSE(QFile::exists(home() + "/register.xlsx"));
}

}  // namespace sale_register_workbook_test
