// The other charges register (exact head names, plain and two-decimal
// texts, totals, print rows) and the search for missing bill and receipt
// numbers (the range check, other kinds and sale types reported missing).

#include <gtest/gtest.h>

#include "DayBookFixture.h"
#include "books/MissingBillNumbers.h"
#include "books/OtherChargeReportData.h"

namespace OtherChargeAndMissingNumbersTest {
using namespace DayBookFixture;

// Sets up charges with empty values, a head in two spellings, a head containing * and a voucher
// outside the period.
class OtherCharges : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        gCompanyDb.exec(QStringLiteral("DELETE FROM BillSundry"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryName) VALUES ('Packing'), ('Dis*count'), ('Discount')"));
        AddVoucher(gCompanyDb, 1, QDate(2025, 6, 10), "Sale", 1, 1250.5, 0, "Aarav", "INV/1");
        AddVoucher(gCompanyDb, 2, QDate(2025, 6, 11), "Purchase", 1, 0, 0, "Bharat", "P-9");
        // The Null total is written afterwards, because AddVoucher is given a number for it.
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET TotalAmount = NULL WHERE VoucherID = 2"));
        AddVoucher(gCompanyDb, 3, QDate(2025, 6, 12), "Sale", 2, 10, 0, "Chetan", "INV/2");
        AddVoucher(gCompanyDb, 4, QDate(2025, 7, 1), "Sale", 3, 10, 0, "Later", "INV/3");
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO BillSundryTransaction (VoucherID, BillSundryName, OnValue, Percentage, BillSundryType, Amount) VALUES "
            "(2, 'Packing', NULL, NULL, '-', 12.5), (1, 'Packing', 1000, 2.5, '+', 25), (1, 'PACKING', 1000, 2.5, '+', 25), "
            "(3, 'Dis*count', 10, 10, '-', 1), (3, 'Discount', 10, 5, '-', 0.5), (4, 'Packing', 1, 1, '+', 1)"));
    }
    // 10 June is the date of voucher 1, so the first day counts as inside; voucher 4 of 1 July
    // falls after the end.
    const QDate from{2025, 6, 10}, to{2025, 6, 30};
    // Joins the cells of a row with |, so one comparison covers the texts and their column order.
    static QStringList shown(const std::vector<OtherChargeReport::Row> &rows)
    {
        QStringList out;
        for (const auto &r : rows) {
            QStringList cells;
            for (int c = 0; c < OtherChargeReport::kColumns; ++c)
                cells << OtherChargeReport::ColumnText(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(OtherCharges, HeadMatchedWholeIgnoringCaseWithTextsAndTotals)
{
    EXPECT_EQ(OtherChargeReport::Heads(gCompanyDb), QStringList({"Dis*count", "Discount", "Packing"}));
    const auto rows = OtherChargeReport::Load(gCompanyDb, QStringLiteral("packing"), from, to);
    // A head twice on a voucher lists twice; empty values show 0.00 and 0.
    EXPECT_EQ(shown(rows), QStringList({"1|10-06-2025|Sale|INV/1|1250.5|Aarav|1000.00|2.5|+|25.00",
                                        "1|10-06-2025|Sale|INV/1|1250.5|Aarav|1000.00|2.5|+|25.00",
                                        "2|11-06-2025|Purchase|P-9|0|Bharat|0.00|0|-|12.50"}));
    const OtherChargeReport::Totals t = OtherChargeReport::Total(rows);
    // The bill amount is summed per listed charge, not per voucher: 1250.5 twice plus an empty 0
    // gives 2501.
    EXPECT_EQ(t.billAmount, "2501");
    EXPECT_EQ(t.onValue, "2000");
    EXPECT_EQ(t.amount, "62.5");  // a "-" charge adds its amount too
    // No character of a name acts as a wildcard.
    EXPECT_EQ(OtherChargeReport::Load(gCompanyDb, QStringLiteral("Dis*count"), from, to).size(), 1u);
    EXPECT_EQ(OtherChargeReport::Load(gCompanyDb, QStringLiteral("Discount"), from, to).size(), 1u);
    // As a pattern this would fit both Dis*count and Discount; as a whole name it fits neither.
    EXPECT_TRUE(OtherChargeReport::Load(gCompanyDb, QStringLiteral("Dis*"), from, to).empty());
    const OtherChargeReport::Totals none = OtherChargeReport::Total({});
    // The three texts are joined, so "000" means a "0" in each total of an empty list.
    EXPECT_EQ(none.billAmount + none.onValue + none.amount, "000");
}

// StagePrint takes the company details from gCompanyDb and writes to Printing in gCatalogDb; head,
// period and totals are stored in the charge's own row.
TEST_F(OtherCharges, PrintRowsCarryTheHeadPeriodAndTotals)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    // The Null email has to arrive as an empty text in c8.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType, email) VALUES ('Test Tailors', '27AAA', NULL)"));
    const auto rows = OtherChargeReport::Load(gCompanyDb, QStringLiteral("Packing"), from, to);
    OtherChargeReport::StagePrint(gCatalogDb, gCompanyDb, rows, OtherChargeReport::Total(rows), QStringLiteral("Packing"), from, to);
    // N1 numbers the print rows; the third is the Packing charge of voucher 2, whose empty values
    // print as 0 and 0.00.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, t1, t4, T6, T7, T8, t9, T11, T13, M1, T17, c7, c8 FROM Printing "
                                                   "WHERE N1 = 3")),
              "N1=double:3, t1=QString:11-06-2025, t4=QString:0, T6=QString:0.00, T7=QString:0, T8=QString:-, "
              "t9=QString:12.50, T11=QString:2501, T13=QString:62.5, M1=QString:Other Charges Head of Packing, "
              "T17=QString:From 10-06-2025 To 30-06-2025, c7=QString:27AAA, c8=QString:");
}

TEST(MissingBillNumbersRange, ChecksInOrderRoundsHalvesToEvenAndLimitsTheRange)
{
    struct Case {
        const char *from, *to;
        const char *refusal;  // nullptr: searched
        // 64-bit, because a bill number such as 5000000000 does not fit in 32 bits.
        qint64 first, last;
    };
    const Case cases[] = {
        {"", "5", "Fill Up From Bill No.", 0, 0},
        {"abc", "", "Fill Up From Bill No.", 0, 0},
        {"3", "", "Fill Up From To No.", 0, 0},
        {"9", "5", "Please Enter Min. Value In From Bill No.", 0, 0},
        {"12.5", "13.5", nullptr, 12, 14},
        {"7", "7", nullptr, 7, 7},
        {"5abc", "8x", nullptr, 5, 8},
        {"1", "1000000", nullptr, 1, 1000000},
        {"1", "1000001", "A range can hold at most 1000000 numbers.", 0, 0},
        {"40000", "40001", nullptr, 40000, 40001},
        {"5000000000", "5000000002", nullptr, 5000000000LL, 5000000002LL},
    };
    // Both ends count towards the limit: 1 to 1000000 is exactly a million numbers, 1 to 1000001
    // one too many.
    for (const Case &c : cases) {
        MissingBillNumbers::Range r;
        const auto refusal = MissingBillNumbers::CheckRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to), &r);
        if (c.refusal) {
            ASSERT_TRUE(refusal.has_value()) << c.from << "-" << c.to;
            EXPECT_EQ(refusal->text, QString::fromLatin1(c.refusal));
        } else {
            ASSERT_FALSE(refusal.has_value()) << c.from << "-" << c.to;
            EXPECT_EQ(r.from, c.first);
            EXPECT_EQ(r.to, c.last);
        }
    }
}

class MissingNumbers : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
        gCompanyDb.exec(QStringLiteral("DELETE FROM SaleType"));
        // Ret*il would fit Retail if read as a pattern, so a lookup by pattern could return the
        // wrong id.
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName) VALUES (1, 'Retail'), (2, 'Ret*il')"));
        const QDate d(2025, 6, 10);
        // The argument after the kind is the bill number, and the last is the sale type: type 1
        // holds sale bills 1, 2 and 4.
        AddVoucher(gCompanyDb, 1, d, "Sale", 1, 0, 1);
        AddVoucher(gCompanyDb, 2, d, "Sale", 2, 0, 1);
        AddVoucher(gCompanyDb, 3, d, "Sale", 4, 0, 1);
        AddVoucher(gCompanyDb, 4, d, "Sale", 3, 0, 2);  // another sale type
        AddVoucher(gCompanyDb, 5, d, "Order", 5, 0, 1);  // another kind
        AddVoucher(gCompanyDb, 6, d, "Quick Receipt", 1);
        AddVoucher(gCompanyDb, 7, d, "Quick Receipt", 3);
        AddVoucher(gCompanyDb, 8, d, "Simple Receipt", 2);
        AddVoucher(gCompanyDb, 9, d, "Receipt", 4);
    }
};

TEST_F(MissingNumbers, OtherKindsAndSaleTypesAreReportedMissing)
{
    using L = QList<qint64>;
    // 3 is used under sale type 2, 5 by an Order, and 6 by nothing.
    EXPECT_EQ(MissingBillNumbers::MissingSaleBills(gCompanyDb, 1, {1, 6}), (L{3, 5, 6}));
    EXPECT_EQ(MissingBillNumbers::MissingSaleBills(gCompanyDb, 1, {1, 2}), L{});
    EXPECT_EQ(MissingBillNumbers::MissingSaleBills(gCompanyDb, 2, {3, 3}), L{});
    // Only a Quick Receipt uses up a number here: 2 belongs to a Simple Receipt and 4 to a
    // Receipt, so both are reported.
    EXPECT_EQ(MissingBillNumbers::MissingReceipts(gCompanyDb, {1, 4}), (L{2, 4}));
    EXPECT_EQ(MissingBillNumbers::SaleTypes(gCompanyDb), QStringList({"Ret*il", "Retail"}));
    EXPECT_EQ(MissingBillNumbers::SaleTypeId(gCompanyDb, QStringLiteral("RETAIL")), 1);
    EXPECT_EQ(MissingBillNumbers::SaleTypeId(gCompanyDb, QStringLiteral("Ret*il")), 2);
    // An unknown name gives an empty optional, not an id.
    EXPECT_FALSE(MissingBillNumbers::SaleTypeId(gCompanyDb, QStringLiteral("Ret?il")).has_value());
}

}  // namespace OtherChargeAndMissingNumbersTest
