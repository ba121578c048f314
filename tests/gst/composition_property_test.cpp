// The composition returns over generated books of every GST kind with the
// returns' columns spread over the VAT rows: the CMP-08 statement, its
// workbook and the JSON file agree figure by figure, the statement's rows add
// up, and the GSTR-4 inward strip and party totals equal direct sums.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "common/Db.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "common/globals.h"
#include "gst/Cmp08.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr4.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace composition_property_test {

// Generates a company's books once per test, respreads the GST columns over the VAT rows, then
// checks the composition returns against each other and against plain SQL. One test follows the
// same figures from the CMP-08 statement through the workbook to the JSON text; the other compares
// the boxes of the GSTR-4 pages with sums taken directly from VAT. Both work on the shared
// gCompanyDb, so SetUp must finish before either queries it. Expected values are computed from the
// generated rows, never written as constants.
class CompositionPropertyTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base SetUp returns only from that function, so the check
        // below is what stops generation on a company that was not set up.
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 30;
        plan.items = 10;
        plan.vouchers = 300;
        const BooksSummary s = GenerateBooks(gCompanyDb, plan);
        GenerateGstVouchers(gCompanyDb, s, 600, 3, QDate(2025, 4, 1));
        // The divisors 11, 7, 3 and 4 share no factor, so the classes mix freely and the pattern
        // repeats only after 924 rowids. Rowid 21, for example, becomes an ordinary taxable kind
        // (21 % 11 = 10), unregistered, Central and 12%. SQLite reads the old row values on the
        // right-hand sides, so no assignment here sees another's result.
        gCompanyDb.exec(QStringLiteral(
            "UPDATE VAT SET ZeroTaxType = CASE rowid % 11 WHEN 1 THEN 'Exempt' WHEN 2 THEN 'Nil Rated' "
            "WHEN 3 THEN 'Zero Rated' WHEN 4 THEN 'Non GST' WHEN 5 THEN NULL ELSE '' END, "
            "TaxationType = CASE rowid % 7 WHEN 0 THEN 'Unregistered Dealer' WHEN 1 THEN NULL ELSE 'Taxable' END, "
            "Region = CASE WHEN rowid % 3 = 0 THEN 'Central' ELSE 'Local' END, "
            "IGSTAmount = CASE WHEN rowid % 3 = 0 THEN coalesce(SGSTAmount,0) * 2 ELSE 0 END, "
            "AdditionalTaxAmount = round(coalesce(TaxableAmt,0) / 100, 2), "
            "IGSTPercentage = CASE rowid % 4 WHEN 0 THEN 5 WHEN 1 THEN 12 ELSE IGSTPercentage END, "
            "AccountID = coalesce(AccountID, PartyID), TotalAmount = coalesce(TotalAmount, TaxableAmt * 1.05), "
            "TaxSystem = 'GST'"));
    }
    // The SQL must hold exactly two placeholders, the start date before the end date.
    double sum(const QString &sql, const QDate &from, const QDate &to)
    {
        return gCompanyDb.scalar(sql, {DbValue::isoDate(from), DbValue::isoDate(to)}).toDouble();
    }
};

double boxValue(const QString &text)
{
    return QString(text).remove(QLatin1Char(',')).toDouble();
}

TEST_F(CompositionPropertyTest, StatementWorkbookAndJsonAgree)
{
    // A single quarter and then the full year, both starting on the date the GST vouchers are
    // generated from.
    for (const auto &[from, to] : {std::pair{QDate(2025, 4, 1), QDate(2025, 6, 30)}, std::pair{QDate(2025, 4, 1), QDate(2026, 3, 31)}}) {
        const QList<Cmp08::StatementRow> rows = Cmp08::Statement(gCompanyDb, from, to);
        const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
        // The statement's rows add up and match the return's figures.
        EXPECT_NEAR(rows[0].taxable, rows[1].taxable + rows[2].taxable, 1e-6);
        EXPECT_NEAR(rows[0].cgst, rows[1].cgst + rows[2].cgst, 1e-6);
        EXPECT_NEAR(rows[4].taxable, rows[5].taxable + rows[6].taxable, 1e-6);
        // Statement row 1 corresponds to one figure of the return, while row 2 gathers three that
        // the return keeps apart: zero rated, nil or exempt, and non GST.
        EXPECT_NEAR(rows[1].taxable, f.osupDet.taxable, 1e-6);
        EXPECT_NEAR(rows[1].igst, f.osupDet.igst, 1e-6);
        EXPECT_NEAR(rows[2].taxable, f.osupZero.taxable + f.osupNilExmp.taxable + f.osupNonGst.taxable, 1e-6);
        EXPECT_NEAR(rows[4].taxable, f.isupRev.taxable, 1e-6);
        EXPECT_NEAR(rows[4].sgst, f.isupRev.sgst, 1e-6);
        EXPECT_NEAR(rows[4].cess, f.isupRev.cess, 1e-6);
        EXPECT_NEAR(rows[0].taxable,
                    sum("SELECT coalesce(sum(TaxableAmt),0) FROM VAT WHERE TransactionType IN ('Sale','Sale Return',"
                        "'Credit Note','CREDIT-NOTE') AND EntryDate BETWEEN ? AND ?",
                        from, to),
                    1e-6);

        // The workbook and the JSON file carry the same figures, to the paisa.
        const QString book = QDir(home()).filePath("cmp08.xlsx");
        // The workbook is given the unreduced figures, whereas the JSON below goes through
        // FiledFigures first.
        Cmp08::WriteWorkbook(book, f, "27ABCDE1234F1Z5", "Test Tailors", from);
        const XlsxReader t31(book, "3.1");
        // The CMP-08 file's figures: the return's, without input tax credit.
        const QJsonObject json =
            QJsonDocument::fromJson(Gstr3b::Gstr3bJsonText(Gstr3b::FiledFigures(f, Gstr3b::JsonReturn::Cmp08),
                                                           "27ABCDE1234F1Z5", from, to))
                .object();
        const QJsonObject sup = json.value("sup_details").toObject();
        // Each entry pairs a row of sheet 3.1 with its JSON key. Two of the three expectations
        // come from the statement, so those lines tie all three outputs together.
        const struct {
            int row;
            const char *key;
            double taxable, cgst;
        } lines[] = {{3, "osup_det", rows[1].taxable, rows[1].cgst},
                     {6, "isup_rev", rows[4].taxable, rows[4].cgst},
                     {4, "osup_zero", f.osupZero.taxable, f.osupZero.cgst}};
        for (const auto &l : lines) {
            // Column 2 is the taxable value and column 4 the CGST. The outputs are rounded to two
            // decimals, so the expectation needs Round2 before such a tight tolerance can hold.
            EXPECT_NEAR(t31.number(l.row, 2), Round2(l.taxable), 1e-9) << l.key;
            EXPECT_NEAR(t31.number(l.row, 4), Round2(l.cgst), 1e-9) << l.key;
            EXPECT_NEAR(sup.value(l.key).toObject().value("txval").toDouble(), Round2(l.taxable), 1e-9) << l.key;
            EXPECT_NEAR(sup.value(l.key).toObject().value("camt").toDouble(), Round2(l.cgst), 1e-9) << l.key;
        }
        const XlsxReader t4(book, "4");
        // Row 12 must match the filed net credit even though the workbook received figures with
        // the credit still in them.
        EXPECT_NEAR(t4.number(12, 3), json.value("itc_elg").toObject().value("itc_net").toObject().value("camt").toDouble(),
                    1e-9);
    }
}

TEST_F(CompositionPropertyTest, InwardStripAndPartyTotalsEqualDirectSums)
{
    const QDate from(2025, 4, 1), to(2026, 3, 31);
    // Returns and debit notes are left out. The text carries both date placeholders, so a query
    // that appends it must add none of its own.
    const QString inward = QStringLiteral("TransactionType IN ('Purchase','Exp. Voucher') AND EntryDate BETWEEN ? AND ?");
    const Gstr4::Page p = Gstr4::InwardPage(gCompanyDb, from, to);
    // Guards against the sums below agreeing merely because there are hardly any rows.
    ASSERT_GT(p.rows.size(), 50);
    EXPECT_EQ(p.rows.size(), qsizetype(sum("SELECT count(*) FROM VAT WHERE " + inward, from, to)));
    const char *columns[5] = {"TaxableAmt", "IGSTAmount", "CGSTAmount", "SGSTAmount", "AdditionalTaxAmount"};
    // Box 1 + i belongs to column i. Rounding happens per row before adding: two rows of 10.004
    // give 20.00, not the 20.01 that rounding the total would give.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(boxValue(p.boxes[1 + i]),
                    sum(QStringLiteral("SELECT coalesce(sum(round(coalesce(%1,0),2)),0) FROM VAT WHERE ").arg(columns[i]) +
                            inward,
                        from, to),
                    0.005)
            << columns[i];
    // Box 6 is IGST, CGST and SGST together; the cess in box 5 stays outside it.
    EXPECT_NEAR(boxValue(p.boxes[6]), boxValue(p.boxes[2]) + boxValue(p.boxes[3]) + boxValue(p.boxes[4]), 0.005);
    // Each bill's total counts once.
    EXPECT_NEAR(boxValue(p.boxes[0]),
                sum("SELECT coalesce(sum(round(TotalAmount,2)),0) FROM VAT WHERE rowid IN (SELECT min(rowid) FROM VAT "
                    "WHERE " + inward + " GROUP BY VoucherID)",
                    from, to),
                0.005);

    // Only rows whose PartyID exists in Account are expected here. The tolerance grows by 0.01 per
    // party row, so 30 rows allow a difference of 0.30.
    const Gstr4::Page party = Gstr4::PartyPage(gCompanyDb, from, to);
    EXPECT_NEAR(party.boxes[1].toDouble(),
                sum("SELECT coalesce(sum(TaxableAmt),0) FROM VAT WHERE PartyID IN (SELECT AccountID FROM Account) AND " +
                        inward,
                    from, to),
                0.01 * party.rows.size());
    EXPECT_NEAR(party.boxes[0].toDouble(), party.boxes[1].toDouble() + party.boxes[6].toDouble(), 0.005);
}

}  // namespace composition_property_test
