// The returns over generated books of every GST kind, with the returns'
// columns spread over the VAT rows: the GSTR-3B figures, GSTR-9 table 4, each
// HSN table and each row of the annual summary equal direct sums over VAT of
// their kinds, and the months of the annual summary add up to its year.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "gst/Gstr3bAnnual.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr9.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace gst_returns_property_test {

class GstReturnsPropertyTest : public CompanyTest {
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
            "TaxationType = CASE rowid % 7 WHEN 0 THEN 'Unregistered Dealer' WHEN 1 THEN NULL ELSE 'Taxable' END, "
            "Region = CASE WHEN rowid % 3 = 0 THEN 'Central' ELSE 'Local' END, "
            "InputTaxCredit = CASE WHEN rowid % 4 = 0 THEN 'N' ELSE 'Y' END, "
            "IGSTAmount = CASE WHEN rowid % 3 = 0 THEN coalesce(SGSTAmount,0) * 2 ELSE 0 END, "
            "AdditionalTaxAmount = round(coalesce(TaxableAmt,0) / 100, 2), "
            "SpecialCessAmt = CASE WHEN rowid % 5 = 0 THEN 1.25 END, "
            "HSNCode = printf('%04d', 6000 + rowid % 37), IGSTPercentage = coalesce(nullif(IGSTPercentage, 0), 12), "
            "TaxSystem = 'GST'"));
    }
    double sum(const QString &what, const QString &filter, const QDate &from = QDate(), const QDate &to = QDate())
    {
        QString sql = QStringLiteral("SELECT coalesce(sum(%1),0) FROM VAT WHERE (%2)").arg(what, filter);
        QVariantList params;
        if (from.isValid()) {
            sql += QStringLiteral(" AND EntryDate BETWEEN ? AND ?");
            params << DbValue::isoDate(from) << DbValue::isoDate(to);
        }
        return gCompanyDb.scalar(sql, params).toDouble();
    }
};

TEST_F(GstReturnsPropertyTest, ReturnsEqualDirectSums)
{
    const QString kCredit = QStringLiteral("(TaxationType = 'Unregistered Dealer' OR coalesce(InputTaxCredit,'') <> 'N')");
    const QString sales = QStringLiteral("TransactionType IN ('Sale','Sale Return','Credit Note','CREDIT-NOTE')");
    const QString purchases = QStringLiteral("TransactionType IN ('Purchase','Purchase Return','Debit Note','Exp. Voucher')");
    for (const auto &[from, to] : {std::pair{QDate(2025, 4, 1), QDate(2025, 6, 30)}, std::pair{QDate(2025, 4, 1), QDate(2026, 3, 31)}}) {
        const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
        EXPECT_NEAR(f.osupDet.taxable + f.osupZero.taxable + f.osupNilExmp.taxable + f.osupNonGst.taxable,
                    sum("TaxableAmt", sales, from, to), 1e-4);
        // The credit: no tax from a supplier without a GSTIN but under reverse charge.
        EXPECT_NEAR(f.itcAllKinds.cgst, sum("CGSTAmount", purchases + " AND " + kCredit, from, to), 1e-4);
        EXPECT_NEAR(f.itcAllOther.cgst + sum("CGSTAmount", purchases + " AND TaxationType = 'Unregistered Dealer'", from, to),
                    f.itcAllKinds.cgst, 1e-4);
        EXPECT_NEAR(f.itcReverseCharge.specialCess, sum("SpecialCessAmt", "TaxationType = 'Unregistered Dealer'", from, to), 1e-4);

        // GSTR-9 table 4, as GSTR-1 files the supplies: N, the supplies net
        // of their notes (every spelling of a credit note); B the registered
        // buyers' sales alone, I the notes filed on their own (to registered
        // buyers, and against large bills to unregistered ones).
        const QString outward =
            QStringLiteral("TransactionType IN ('Sale','Sale Return','Credit Note','Credit.Note','CREDIT-NOTE')");
        // G, the inward supplies under reverse charge, is GSTR-3B's 3.1(d).
        const Gstr9::Rows t4 = Gstr9::Table4(gCompanyDb, from, to);
        EXPECT_NEAR(t4[6][2].toDouble(), f.isupRev.taxable, 0.005);
        EXPECT_NEAR(t4[13][2].toDouble(),
                    sum("TaxableAmt", outward + " AND InputTaxCredit IN ('Y','N')", from, to) + f.isupRev.taxable, 0.02);
        EXPECT_NEAR(t4[1][2].toDouble(), sum("TaxableAmt", "TransactionType = 'Sale' AND InputTaxCredit = 'Y'", from, to),
                    0.02);
        EXPECT_NEAR(t4[8][2].toDouble(),
                    -sum("TaxableAmt", outward + " AND TransactionType <> 'Sale' AND (InputTaxCredit = 'Y' OR "
                                           "(InputTaxCredit = 'N' AND " + Gstr1Sections::B2clNoteTest("VAT") + "))",
                         from, to),
                    0.02);
        EXPECT_NEAR(t4[13][2].toDouble(),
                    t4[0][2].toDouble() + t4[1][2].toDouble() + t4[6][2].toDouble() - t4[8][2].toDouble(), 0.011);
        // Each HSN table's taxable total.
        for (const auto &[table, kinds] :
             {std::pair{Gstr9::Hsn::Outward, QStringLiteral("'Sale','Sale Return','Credit Note','Credit.Note','CREDIT-NOTE'")},
              std::pair{Gstr9::Hsn::Inward, QStringLiteral("'Purchase','Purchase Return','Debit Note','Debit.Note'")}}) {
            double total = 0;
            for (const QStringList &r : Gstr9::HsnTable(gCompanyDb, table, from, to))
                total += r[4].toDouble();
            EXPECT_NEAR(total, sum("TaxableAmt", "TransactionType IN (" + kinds + ")", from, to), 0.01 * 80);
        }
    }

    // The annual summary: each row's year against its direct sum, months adding up.
    const Gstr3bAnnual::Summary s = Gstr3bAnnual::Compute(gCompanyDb);
    const std::map<int, std::pair<QString, QString>> direct = {
        {8, {"TaxableAmt", sales + " AND coalesce(ZeroTaxType,'') NOT IN ('Exempt','Non GST','Zero Rated','Nil Rated')"}},
        {12, {"TaxableAmt", sales}},
        {16, {"TaxableAmt", purchases + " AND coalesce(TaxationType,'') <> 'Unregistered Dealer'"}},
        {17, {"TaxableAmt", purchases}},
        {20, {"IGSTAmount", sales}},
        {28, {"CGSTAmount", purchases + " AND " + kCredit}},
        {37, {"coalesce(AdditionalTaxAmount,0) + coalesce(SpecialCessAmt,0)", "TaxationType = 'Unregistered Dealer'"}},
    };
    for (const Gstr3bAnnual::Row &r : s.rows) {
        double months = 0;
        for (int c = 0; c < 12; ++c)
            months += r.values[size_t(c)];
        EXPECT_NEAR(months, r.values[12], 1e-4) << r.sheetRow;
        if (direct.count(r.sheetRow)) {
            const auto &[what, filter] = direct.at(r.sheetRow);
            EXPECT_NEAR(r.values[12], sum(what, filter), 1e-4) << r.sheetRow;
        }
    }
}

}  // namespace gst_returns_property_test
