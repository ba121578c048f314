// On generated books: every total of the tax-slab summary is the sum of its
// twelve months, and the totals over all slabs and both regions equal direct
// sums over VAT by kind.
#include "GstFixture.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"
#include "gst/TaxSlabWorkbook.h"

namespace gst_test {

TEST_F(CompanyTest, TaxSlabTotalsAgreeWithTheirMonthsAndWithDirectSums)
{
    BooksPlan plan;
    plan.parties = 60;
    plan.items = 10;
    plan.vouchers = 3000;
    const BooksSummary books = GenerateBooks(gCompanyDb, plan);
    // Works on the vouchers just generated and takes their summary, so it has to come after
    // GenerateBooks and before the figures are computed.
    DressBooksForGstReturns(gCompanyDb, books, 1400);
    const TaxSlabWorkbook::Figures f =
        TaxSlabWorkbook::Compute(gCompanyDb, gCompanyName, gCompanyGSTIN, gFYStart, gFYEnd);
    ASSERT_EQ(f.sale.slabs.size(), 12u);
    // The sheets are held as pointers into f, which therefore has to outlive the loop.
    struct Side {
        const TaxSlabWorkbook::SheetFigures *sheet;
        QStringList kinds;
    } sides[] = {{&f.sale, TaxSlabWorkbook::SaleKinds()}, {&f.purchase, TaxSlabWorkbook::PurchaseKinds()}};
    for (const Side &side : sides) {
        double amount = 0, tax = 0;
        for (const auto &s : side.sheet->slabs) {
            TaxSlabWorkbook::Block sum;
            for (const auto &m : s.months) {
                sum.localAmount += m.localAmount;
                sum.localTax += m.localTax;
                sum.centralAmount += m.centralAmount;
                sum.centralTax += m.centralTax;
            }
            // One slab is compared to within 1e-6; the whole side below gets 1e-4, because
            // floating-point differences grow with the number of values added.
            EXPECT_NEAR(sum.localAmount, s.total.localAmount, 1e-6) << s.name.toStdString();
            EXPECT_NEAR(sum.localTax, s.total.localTax, 1e-6);
            EXPECT_NEAR(sum.centralAmount, s.total.centralAmount, 1e-6);
            EXPECT_NEAR(sum.centralTax, s.total.centralTax, 1e-6);
            amount += s.total.localAmount + s.total.centralAmount;
            tax += s.total.localTax + s.total.centralTax;
        }
        QVariantList params;
        QStringList marks;
        // One question mark for each kind, so two kinds would give IN (?,?), with the names bound
        // in the same order.
        for (const QString &k : side.kinds) {
            marks << "?";
            params << k;
        }
        const QString where = QStringLiteral(" FROM VAT WHERE TransactionType IN (%1)").arg(marks.join(','));
        // No date condition here: the two sums agree only if all generated rows fall inside the
        // year given to Compute.
        const double directAmount = gCompanyDb.scalar("SELECT coalesce(sum(TaxableAmt), 0)" + where, params).toDouble();
        // Each column has its own coalesce, because a single null would turn the sum of its row
        // into null and drop the other taxes of that row.
        const double directTax =
            gCompanyDb
                .scalar("SELECT coalesce(sum(coalesce(IGSTAmount,0) + coalesce(SGSTAmount,0) + coalesce(CGSTAmount,0) + "
                        "coalesce(SpecialCessAmt,0) + coalesce(AdditionalTaxAmount,0)), 0)" + where,
                        params)
                .toDouble();
        // Without this, books that generated no rows of these kinds would pass as zero equal to
        // zero.
        EXPECT_NE(directAmount, 0);
        // A row that found no slab, or was counted in two, shows up here, though the monthly
        // comparison above would still agree.
        EXPECT_NEAR(amount, directAmount, 1e-4) << side.sheet->name.toStdString();
        EXPECT_NEAR(tax, directTax, 1e-4) << side.sheet->name.toStdString();
    }
}

}  // namespace gst_test
