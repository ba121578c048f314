// The GSTR-2 sections over generated books of every GST kind with the flags
// spread over the tax rows: each strip equals direct sums over VAT of its
// section (each voucher's total once), the nil-rated cells and the HSN
// summary's sums equal direct sums, and the region boxes split the B2B list.
#include <gtest/gtest.h>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bFigures.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace gstr2_property_test {

using namespace Gstr2Sections;

class Gstr2PropertyTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 30;
        plan.items = 10;
        plan.vouchers = 400;
        const BooksSummary s = GenerateBooks(gCompanyDb, plan);
        GenerateGstVouchers(gCompanyDb, s, 700, 3, QDate(2025, 4, 1));
        gCompanyDb.exec(QStringLiteral(
            "UPDATE VAT SET ZeroTaxType = CASE rowid % 11 WHEN 1 THEN 'Exempt' WHEN 2 THEN 'Nil Rated' "
            "WHEN 3 THEN 'Zero Rated' WHEN 4 THEN 'Non GST' WHEN 5 THEN NULL ELSE '' END, "
            "TaxPercentage = CASE WHEN rowid % 3 = 0 THEN 0 ELSE IGSTPercentage END, "
            "Region = CASE WHEN VoucherID % 3 = 0 THEN 'Central' ELSE 'Local' END, "
            "InputTaxCredit = CASE WHEN VoucherID % 4 = 0 THEN 'N' WHEN VoucherID % 7 = 1 THEN NULL ELSE 'Y' END, "
            "TaxCategory = CASE WHEN rowid % 2 = 0 THEN 'Goods' ELSE 'Services' END, "
            "IGSTAmount = CASE WHEN VoucherID % 3 = 0 THEN coalesce(SGSTAmount,0) * 2 ELSE 0 END, "
            "AdditionalTaxAmount = CASE WHEN rowid % 4 = 0 THEN round(coalesce(TaxableAmt,0) / 100, 2) END, "
            "HSNCode = CASE WHEN rowid % 13 = 0 THEN NULL ELSE printf('%04d', 6000 + rowid % 37) END, "
            "StateCode = CASE WHEN VoucherID % 3 = 0 THEN '07' ELSE '27' END"));
        // Every tax row of a voucher carries the voucher's total.
        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TotalAmount = (SELECT sum(coalesce(x.TaxableAmt,0) + "
                                       "coalesce(x.IGSTAmount,0) + coalesce(x.CGSTAmount,0) + coalesce(x.SGSTAmount,0) + "
                                       "coalesce(x.AdditionalTaxAmount,0)) FROM VAT x WHERE x.VoucherID = VAT.VoucherID)"));
    }
    double sum(const QString &what, const QString &filter, const Period &p)
    {
        return gCompanyDb
            .scalar(QStringLiteral("SELECT coalesce(sum(%1),0) FROM VAT WHERE (%2) AND EntryDate BETWEEN ? AND ?")
                        .arg(what, filter),
                    {DbValue::isoDate(p.from), DbValue::isoDate(p.to)})
            .toDouble();
    }
    // The sum of each voucher's total once.
    double totalsOnce(const QString &filter, const Period &p)
    {
        return gCompanyDb
            .scalar(QStringLiteral("SELECT coalesce(sum(t),0) FROM (SELECT max(TotalAmount) AS t FROM VAT WHERE (%1) "
                                   "AND EntryDate BETWEEN ? AND ? GROUP BY VoucherID)")
                        .arg(filter),
                    {DbValue::isoDate(p.from), DbValue::isoDate(p.to)})
            .toDouble();
    }
    void expectStrip(const QStringList &strip, double bills, const QString &filter, const Period &p, const char *what)
    {
        ASSERT_EQ(strip.size(), 7) << what;
        const double taxes[4] = {sum("IGSTAmount", filter, p), sum("CGSTAmount", filter, p), sum("SGSTAmount", filter, p),
                                 sum("AdditionalTaxAmount", filter, p)};
        EXPECT_NEAR(Val(strip.at(0)), bills, 0.011) << what;
        EXPECT_NEAR(Val(strip.at(1)), sum("TaxableAmt", filter, p), 0.011) << what;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(Val(strip.at(2 + i)), taxes[i], 0.011) << what << " box " << i + 3;
        // The credit claimed: the tax of the rows that may claim it, none from
        // a supplier without a GSTIN unless under reverse charge.
        const QString credit =
            QStringLiteral("(%1) AND (TaxationType = 'Unregistered Dealer' OR coalesce(InputTaxCredit, '') <> 'N')")
                .arg(filter);
        double claimed = 0;
        for (const char *tax : {"IGSTAmount", "CGSTAmount", "SGSTAmount", "AdditionalTaxAmount"})
            claimed += sum(tax, credit, p);
        EXPECT_NEAR(Val(strip.at(6)), claimed, 0.03) << what;
    }
};

TEST_F(Gstr2PropertyTest, StripsEqualDirectSums)
{
    const Period periods[] = {{QDate(2025, 4, 1), QDate(2025, 6, 30)}, {QDate(2025, 4, 1), QDate(2026, 3, 31)}};
    for (const Period &p : periods) {
        // Purchases and expense vouchers alike, each bill's value once.
        // A row without a party mark (older books) is a registered supplier's.
        const QString b2b = QStringLiteral(
            "TransactionType IN ('Purchase','Exp. Voucher') AND coalesce(InputTaxCredit, '') <> 'N'");
        const Result r = B2bLoad(gCompanyDb, p);
        ASSERT_FALSE(r.rows.isEmpty());
        expectStrip(r.totals, totalsOnce(b2b, p), b2b, p, "B2B");
        // The region boxes split the list.
        const qsizetype local = B2bLoad(gCompanyDb, {p.from, p.to, true, false}).rows.size();
        const qsizetype central = B2bLoad(gCompanyDb, {p.from, p.to, false, true}).rows.size();
        EXPECT_GT(local, 0);
        EXPECT_GT(central, 0);
        EXPECT_EQ(local + central, r.rows.size());

        const QString ur = QStringLiteral("TransactionType IN ('Purchase','Exp. Voucher') AND InputTaxCredit = 'N'");
        const Result u = UnregisteredLoad(gCompanyDb, p);
        ASSERT_FALSE(u.rows.isEmpty());
        expectStrip(u.totals, totalsOnce(ur, p), ur, p, "unregistered");

        double listedCredit = Val(r.totals.at(6)) + Val(u.totals.at(6));
        for (const auto &[supplier, flag] : {std::pair{Supplier::Registered, "<>"}, std::pair{Supplier::Unregistered, "="}}) {
            const QString notes = QStringLiteral("TransactionType IN ('Debit Note','Purchase Return') AND "
                                                 "coalesce(InputTaxCredit, '') %1 'N'")
                                      .arg(flag);
            const Result n = NotesLoad(gCompanyDb, p, supplier);
            ASSERT_FALSE(n.rows.isEmpty());
            expectStrip(n.totals, totalsOnce(notes, p), notes, p, flag);
            listedCredit += Val(n.totals.at(6));
        }
        // Every purchase-side bill the returns count is listed: the credit
        // of the four lists is GSTR-3B's 4(A).
        const Gstr3b::Sums itc = Gstr3b::Gstr3bFigures(gCompanyDb, p.from, p.to).itcAllKinds;
        EXPECT_NEAR(listedCredit, itc.igst + itc.cgst + itc.sgst + itc.cess, 0.05);

        // Nil rated: each cell its direct sum over the same bills.
        const Rows nil = NilLoad(gCompanyDb, p);
        const char *regions[4] = {"Central", "Local", "Central", "Local"}, *credits[4] = {"<>", "<>", "=", "="};
        const char *kinds[3] = {"Nil Rated", "Exempt", "Non GST"};
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(Val(nil.at(row).at(c + 1)),
                            sum("TaxableAmt",
                                QStringLiteral("TransactionType IN ('Purchase','Exp. Voucher') AND TaxPercentage = 0 "
                                               "AND Region = '%1' AND coalesce(InputTaxCredit, '') %2 'N' "
                                               "AND ZeroTaxType = '%3'")
                                    .arg(regions[row], credits[row], kinds[c]),
                                p),
                            0.005)
                    << row << " " << c;

        // HSN: the strip's amounts are the purchase side's direct sums.
        const QString purchases = QStringLiteral(
            "TransactionType IN ('Purchase','Purchase Return','Debit Note','Debit.Note','DEBIT-NOTE','Exp. Voucher')");
        const Result h = HsnLoad(gCompanyDb, p);
        EXPECT_EQ(h.rows.size(), qsizetype(38));  // 37 codes and the blank one
        EXPECT_NEAR(Val(h.totals.at(1)), sum("TaxableAmt", purchases, p), 0.011);
        EXPECT_NEAR(Val(h.totals.at(2)), sum("IGSTAmount", purchases, p), 0.011);
        EXPECT_NEAR(Val(h.totals.at(3)), sum("CGSTAmount", purchases, p), 0.011);
        EXPECT_NEAR(Val(h.totals.at(4)), sum("SGSTAmount", purchases, p), 0.011);
        EXPECT_NEAR(Val(h.totals.at(5)), sum("AdditionalTaxAmount", purchases, p), 0.011);
    }
}

}  // namespace gstr2_property_test
