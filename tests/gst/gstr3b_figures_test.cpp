// The GSTR-3B figures over books holding every kind: each figure against its
// own query run directly in SQL, Null zero-tax kinds and taxation types,
// negative notes, and the classification of single groups.
#include <gtest/gtest.h>

#include <functional>

#include "Gstr3bFixture.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bAnnual.h"
#include "gst/Gstr3bFigures.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchasePosting.h"

namespace gstr3b_figures_test {

using namespace gstr3b_fixture;
using Gstr3b::Figures;
using Gstr3b::Sums;

struct FigureCase {
    const char *name;
    // The figure's rows, as a filter over VAT (Null texts as empty, as the
    // books read them everywhere).
    const char *filter;
    std::function<Sums(const Figures &)> sums;
};

// A filter fragment that several cases extend with AND. It names both note spellings, so a row
// stored as CREDIT-NOTE counts like a Credit Note.
const char *kSaleKinds = "TransactionType IN ('Sale','Sale Return','Credit Note','CREDIT-NOTE')";

class Gstr3bFiguresTest : public Gstr3bBooks {
protected:
    // Sums the six money columns of VAT straight from the rows, so the expected value does not
    // pass through the grouping code under test. Both dates are inclusive. The filter goes into
    // the SQL as text, while the dates are bound.
    Sums direct(const QString &filter, const QDate &from, const QDate &to)
    {
        // The brackets around %1 keep an OR inside a filter from escaping the date bound. Each
        // coalesce turns the Null that SQL gives for a sum over no rows into 0.
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT coalesce(sum(TaxableAmt),0), coalesce(sum(IGSTAmount),0), coalesce(sum(CGSTAmount),0), "
                           "coalesce(sum(SGSTAmount),0), coalesce(sum(AdditionalTaxAmount),0), "
                           "coalesce(sum(SpecialCessAmt),0) FROM VAT WHERE EntryDate BETWEEN ? AND ? AND (%1)")
                .arg(filter),
            {DbValue::isoDate(from), DbValue::isoDate(to)});
        // An aggregate without GROUP BY yields exactly one row even when nothing matches, so one
        // step is enough.
        q.next();
        // The values fill Sums by position: taxable, IGST, CGST, SGST, cess, special cess. The
        // SELECT list must keep that order, or the comparisons below would set one tax against
        // another.
        return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()};
    }
};

// Checks the figures twice over the same rows: first against SQL written from each figure's rule,
// then against totals worked by hand. The second pass catches a mistake that the filter and the
// figure might share.
TEST_F(Gstr3bFiguresTest, EveryFigureEqualsItsQuery)
{
    const QDate month(2024, 6, 10);
    everyKind(month);
    // The same rows again in July. If the figures ignored the period they would take these in too,
    // while the direct query stays within June, and the two would differ.
    everyKind(QDate(2024, 7, 3));  // outside the period
    // Rows no screen writes: Null kinds and types, the other note spelling.
    vatRow(QStringLiteral("Sale"), QVariant(), QStringLiteral("Taxable"), QStringLiteral("Local"), month, {111, 0, 10, 10});
    // With its Null taxation type read as empty, this purchase is ordinary input credit: its 20 of
    // CGST is the middle term of 720 + 20 - 36 below.
    vatRow(QStringLiteral("Purchase"), QStringLiteral(""), QVariant(), QStringLiteral("Local"), month, {222, 0, 20, 20, 1});
    // The hyphenated spelling must still count as a sale kind. Its -50 lowers the zero-rated
    // figure from 3000 to 2950.
    vatRow(QStringLiteral("CREDIT-NOTE"), QStringLiteral("Zero Rated"), QStringLiteral("Taxable"), QStringLiteral("Central"),
           month, {-50, -9});
    // Stock Receive is no purchase kind, so the row reaches the reverse-charge credit through its
    // taxation type alone. Its 7 of CGST is in itcReverseCharge but not in itcAllKinds, and its 80
    // of value is not in isupRev.
    vatRow(QStringLiteral("Stock Receive"), QStringLiteral(""), QStringLiteral("Unregistered Dealer"), QStringLiteral("Local"),
           month, {80, 0, 7, 7, 0, 0.5});
    // In SQL, Null NOT IN (...) is Null and the row would drop out. The coalesce keeps the sale of
    // 111 with the Null zero-tax kind in this set.
    const QString noZero = QStringLiteral("coalesce(ZeroTaxType,'') NOT IN ('Exempt','Non GST','Zero Rated','Nil Rated')");
    // No coalesce is needed here: a Null type compared with = is never true, so such a row falls
    // outside, just as an empty type does.
    const QString urd = QStringLiteral("TaxationType = 'Unregistered Dealer'");
    const QString purchaseKinds =
        QStringLiteral("TransactionType IN ('Purchase','Purchase Return','Debit Note','Exp. Voucher')");
    // Each figure's rule in SQL, paired with the member that should hold it. The rules overlap on
    // purpose: a Purchase from an unregistered dealer belongs to isupRev, itcReverseCharge and
    // itcAllKinds at once, but not to itcAllOther.
    const std::vector<std::pair<QString, std::function<Sums(const Figures &)>>> cases = {
        {QString::fromLatin1(kSaleKinds) + " AND " + noZero, [](const Figures &f) { return f.osupDet; }},
        {QString::fromLatin1(kSaleKinds) + " AND ZeroTaxType = 'Zero Rated'", [](const Figures &f) { return f.osupZero; }},
        {QString::fromLatin1(kSaleKinds) + " AND ZeroTaxType IN ('Exempt','Nil Rated')",
         [](const Figures &f) { return f.osupNilExmp; }},
        {"TransactionType IN ('Exp. Voucher','Purchase') AND " + urd, [](const Figures &f) { return f.isupRev; }},
        {QString::fromLatin1(kSaleKinds) + " AND ZeroTaxType = 'Non GST'", [](const Figures &f) { return f.osupNonGst; }},
        {urd, [](const Figures &f) { return f.itcReverseCharge; }},
        {purchaseKinds + " AND coalesce(TaxationType,'') <> 'Unregistered Dealer' AND coalesce(InputTaxCredit,'') <> 'N'",
         [](const Figures &f) { return f.itcAllOther; }},
        {purchaseKinds + " AND (" + urd + " OR coalesce(InputTaxCredit,'') <> 'N')",
         [](const Figures &f) { return f.itcAllKinds; }},
    };
    const QDate from(2024, 6, 1), to(2024, 6, 30);
    // One call gives all the figures for the period; the loop and the hand-worked checks below
    // read this same result.
    const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
    for (const auto &[filter, pick] : cases) {
        const Sums want = direct(filter, from, to);
        const Sums got = pick(f);
        // The six checks look alike for every case, so a failure prints the filter it belongs to.
        SCOPED_TRACE(filter.toStdString());
        // A small tolerance, because adding the same doubles in a different order can differ in
        // the last bits.
        EXPECT_NEAR(got.taxable, want.taxable, 1e-6);
        EXPECT_NEAR(got.igst, want.igst, 1e-6);
        EXPECT_NEAR(got.cgst, want.cgst, 1e-6);
        EXPECT_NEAR(got.sgst, want.sgst, 1e-6);
        EXPECT_NEAR(got.cess, want.cess, 1e-6);
        EXPECT_NEAR(got.specialCess, want.specialCess, 1e-6);
    }
    // Table 5 counts expense vouchers too, as the statement does.
    const QString inward = purchaseKinds + " AND ZeroTaxType IN (%1) AND Region = '%2'";
    // Zero-rated purchases sit with the exempt and nil-rated ones here, unlike on the sales side,
    // where they have a figure of their own. Table 5 holds the taxable value alone, so each entry
    // is a plain double.
    const std::vector<std::tuple<QString, QString, double>> table5 = {
        {"'Zero Rated','Exempt','Nil Rated'", "Central", f.inwardExemptInter},
        {"'Zero Rated','Exempt','Nil Rated'", "Local", f.inwardExemptIntra},
        {"'Non GST'", "Central", f.inwardNonGstInter},
        {"'Non GST'", "Local", f.inwardNonGstIntra},
    };
    for (const auto &[kinds, region, got] : table5)
        EXPECT_NEAR(got, direct(inward.arg(kinds, region), from, to).taxable, 1e-6) << kinds.toStdString() << region.toStdString();

    // The books' own figures, by hand: net of notes and returns.
    EXPECT_DOUBLE_EQ(f.osupDet.taxable, 10000 + 5000 + 2000 - 1000 - 500 + 111);
    // Outward cess only: the cess of 1 on the purchase added above must not reach this figure.
    EXPECT_DOUBLE_EQ(f.osupDet.cess, 10);
    EXPECT_DOUBLE_EQ(f.osupDet.specialCess, 2.5);
    EXPECT_DOUBLE_EQ(f.osupZero.taxable, 3000 - 50);
    EXPECT_DOUBLE_EQ(f.itcAllOther.cgst, 720 + 20 - 36);
    // 135 and 54 come from the fixture's rows and 7 from the Stock Receive.
    EXPECT_DOUBLE_EQ(f.itcReverseCharge.cgst, 135 + 54 + 7);
    EXPECT_DOUBLE_EQ(f.isupRev.taxable, 1500 + 600);
    // The two reverse-charge amounts of purchase kinds join the ordinary credit; the Stock
    // Receive's 7 stays out.
    EXPECT_DOUBLE_EQ(f.itcAllKinds.cgst, f.itcAllOther.cgst + 135 + 54);
    EXPECT_DOUBLE_EQ(f.inwardExemptIntra, 1200);  // the exempt expense voucher
    EXPECT_DOUBLE_EQ(f.inwardExemptInter, 2500);
    EXPECT_DOUBLE_EQ(f.inwardNonGstIntra, 350);
    EXPECT_DOUBLE_EQ(f.inwardNonGstInter, 650);
}

// The books do hold rows, but in July, so the zeros for May come from the date bound and not from
// an empty table.
TEST_F(Gstr3bFiguresTest, AnEmptyPeriodGivesZeros)
{
    everyKind(QDate(2024, 7, 3));
    const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31));
    // Adding the six sums lets one check cover a figure. A value that is not a number would fail
    // it too, as it equals nothing.
    for (const Sums *s : {&f.osupDet, &f.osupZero, &f.osupNilExmp, &f.isupRev, &f.osupNonGst, &f.itcReverseCharge,
                          &f.itcAllOther, &f.itcAllKinds})
        EXPECT_EQ(s->taxable + s->igst + s->cgst + s->sgst + s->cess + s->specialCess, 0);
    EXPECT_EQ(f.inwardExemptInter + f.inwardExemptIntra + f.inwardNonGstInter + f.inwardNonGstIntra, 0);
}

// Needs no database: each case hands AddGroup a single group and reads which figures moved. With a
// taxable value of 1, a figure shows 1 if it took the group once, 0 if it left it out and 2 if it
// counted it twice.
TEST(Gstr3bGroups, EachGroupLandsInItsFigures)
{
    struct Case {
        const char *kind, *zero, *taxation, *region;
        // Which figures take the group's taxable value of 1.
        double det, zeroRated, nil, rev, nongst, rc, other, all, exInter, exIntra, ngInter, ngIntra;
    };
    // The columns follow the order of the struct's members. For example, the exempt Purchase from
    // an unregistered dealer in the Central region gives 1 in rev, rc, all and exInter, and 0 in
    // other. The Purchase Return from such a dealer is not in rev, which takes Purchase and Exp.
    // Voucher, yet stays in rc and all. Credit.Note matches neither note spelling and lands
    // nowhere.
    const Case cases[] = {
        {"Sale", "", "Taxable", "Local", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"sale", "", "", "Local", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // any case, Null as empty
        {"Credit Note", "Exempt", "Taxable", "Local", 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"CREDIT-NOTE", "Nil Rated", "Taxable", "Local", 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"Credit.Note", "", "Taxable", "Local", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"Sale", "Non GST", "Unregistered Dealer", "Local", 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
        {"Purchase", "Exempt", "Unregistered Dealer", "Central", 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0},
        {"Exp. Voucher", "Zero Rated", "Taxable", "Local", 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0},
        {"Debit Note", "Non GST", "", "Central", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0},
        {"Purchase Return", "Non GST", "Taxable", "Local", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1},
        {"Purchase Return", "Exempt", "Unregistered Dealer", "Local", 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0},
        {"Stock Receive", "", "Unregistered Dealer", "Local", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"Purchase", "Exempt", "Taxable", "", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},  // no region: no table-5 column
    };
    for (const Case &c : cases) {
        // A new Figures for each case, since AddGroup adds to what is there; its sums must start
        // at zero.
        Figures f;
        // The party mark, the last member, is left out here, and the cases with 1 in other show
        // that a group without it still earns credit.
        Gstr3b::VatGroup g{QString::fromLatin1(c.kind), QString::fromLatin1(c.zero), QString::fromLatin1(c.taxation),
                           QString::fromLatin1(c.region), {1, 0, 0, 0, 0, 0}};
        Gstr3b::AddGroup(f, g);
        SCOPED_TRACE(std::string(c.kind) + "/" + c.zero + "/" + c.taxation + "/" + c.region);
        EXPECT_EQ(f.osupDet.taxable, c.det);
        EXPECT_EQ(f.osupZero.taxable, c.zeroRated);
        EXPECT_EQ(f.osupNilExmp.taxable, c.nil);
        EXPECT_EQ(f.isupRev.taxable, c.rev);
        EXPECT_EQ(f.osupNonGst.taxable, c.nongst);
        EXPECT_EQ(f.itcReverseCharge.taxable, c.rc);
        EXPECT_EQ(f.itcAllOther.taxable, c.other);
        EXPECT_EQ(f.itcAllKinds.taxable, c.all);
        EXPECT_EQ(f.inwardExemptInter, c.exInter);
        EXPECT_EQ(f.inwardExemptIntra, c.exIntra);
        EXPECT_EQ(f.inwardNonGstInter, c.ngInter);
        EXPECT_EQ(f.inwardNonGstIntra, c.ngIntra);
    }
}

// A supplier without a GSTIN issues no tax invoice: the tax on his bill, and
// on the returns and notes against it, is no credit, unless the shop pays it
// under reverse charge. Rows of older books without the party mark count as
// registered. Table 5 still counts such a bill's exempt supply.
TEST(Gstr3bGroups, NoCreditFromASupplierWithoutAGstin)
{
    // The mark is the column that varies here: N for a supplier without a GSTIN, Y for one with
    // it, empty for older rows.
    struct Case {
        const char *kind, *zero, *taxation, *mark;
        double rc, other, all, exIntra;
    };
    // The mark N removes the ordinary credit but not the reverse-charge one: the Unregistered
    // Dealer row still has 1 in rc and all. The lower-case row must behave as N does.
    const Case cases[] = {
        {"Purchase", "", "Taxable", "N", 0, 0, 0, 0},
        {"purchase", "", "Taxable", "n", 0, 0, 0, 0},
        {"Exp. Voucher", "", "Taxable", "N", 0, 0, 0, 0},
        {"Purchase Return", "", "Taxable", "N", 0, 0, 0, 0},
        {"Debit Note", "", "", "N", 0, 0, 0, 0},
        {"Purchase", "Exempt", "Taxable", "N", 0, 0, 0, 1},
        {"Purchase", "", "Unregistered Dealer", "N", 1, 0, 1, 0},
        {"Purchase", "", "Taxable", "Y", 0, 1, 1, 0},
        {"Purchase", "", "Taxable", "", 0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        Figures f;
        Gstr3b::VatGroup g{QString::fromLatin1(c.kind), QString::fromLatin1(c.zero), QString::fromLatin1(c.taxation),
                           QStringLiteral("Local"), {1, 0, 0, 0, 0, 0}, QString::fromLatin1(c.mark)};
        Gstr3b::AddGroup(f, g);
        SCOPED_TRACE(std::string(c.kind) + "/" + c.zero + "/" + c.taxation + "/" + c.mark);
        EXPECT_EQ(f.itcReverseCharge.taxable, c.rc);
        EXPECT_EQ(f.itcAllOther.taxable, c.other);
        EXPECT_EQ(f.itcAllKinds.taxable, c.all);
        EXPECT_EQ(f.inwardExemptIntra, c.exIntra);
        // CountsAsItc answers for one row what AddGroup decides for a group. The two must agree,
        // so its answer is checked against the itcAllKinds column.
        EXPECT_EQ(Gstr3b::CountsAsItc(QString::fromLatin1(c.kind), QString::fromLatin1(c.mark),
                                      QString::fromLatin1(c.taxation)),
                  c.all != 0);
    }
}

// The month of the walk: a registered supplier's bill of 1,000 at 18 % (90 +
// 90) and Ganesh Traders' G-7 of 1,000 at 5 % (25 + 25, no GSTIN): 4(A)(5)
// and (C) claim 90 + 90, as GSTR-2 calls only the first bill eligible.
TEST_F(Gstr3bFiguresTest, AnUnregisteredSuppliersTaxIsNoCredit)
{
    const QDate d(2026, 12, 8);
    vatRow(QStringLiteral("Purchase"), QStringLiteral(""), QStringLiteral("Taxable"), QStringLiteral("Local"), d,
           {1000, 0, 90, 90}, QStringLiteral("Y"));
    // If this bill were counted, each credit below would be 90 + 25 = 115 instead of 90.
    vatRow(QStringLiteral("Purchase"), QStringLiteral(""), QStringLiteral("Taxable"), QStringLiteral("Local"), d,
           {1000, 0, 25, 25}, QStringLiteral("N"));
    const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2026, 12, 1), QDate(2026, 12, 31));
    EXPECT_DOUBLE_EQ(f.itcAllOther.cgst, 90);
    EXPECT_DOUBLE_EQ(f.itcAllOther.sgst, 90);
    EXPECT_DOUBLE_EQ(f.itcAllKinds.cgst, 90);
    EXPECT_DOUBLE_EQ(f.itcAllKinds.sgst, 90);
}

// SW-4471 from Salem Weavers: three lines whose CGST and SGST are 125,
// 75 and 202.47 (402.47 each) and a freight of 250 @ 12 % (30 + 30). The
// books post 432.47 to each tax account, and the month's credit is what they
// post: 4(A)(5) and (C), GSTR-2's B2B credit and the annual summary read the
// charge's tax with the lines'. A deduction with tax takes its tax off; a
// supplier without a GSTIN gives no credit and his tax goes to no tax account.
TEST_F(Gstr3bFiguresTest, ACreditIsTheTaxTheBooksPostWithItsCharges)
{
    using namespace Purchases;
    // The charges built below refer to accounts 9102 and 9103 by these ids, and the drafts name
    // the supplier by its AccountName.
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, OT23, OT21, "
        "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES "
        "(9006, 'Salem Weavers', 17, 'Sundry Creditors', 17, '27', '27AABCS1234K1Z5', 'GST Dealer', 0, 0, 'C', 0, 0), "
        "(9102, 'Freight Inward', 24, 'Direct Expenses', 24, '', '', '', 0, 0, 'D', 0, 0), "
        "(9103, 'Discount Received', 27, 'Indirect Incomes', 27, '', '', '', 0, 0, 'C', 0, 0)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, PurchaseAccountID, PurchaseAccountName, HSNCode, "
                                   "VatSlabID, VatSlabName) VALUES (31, 'Silk Yarn', 5, 'Purchase', '5004', 61, 'GST 18%')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, AccountID, "
                                   "AccountName, HSNCode, TaxCategory) VALUES "
                                   "(41, 'Freight', '+', 9102, 'Freight Inward', '9965', 'Services'), "
                                   "(42, 'Discount', '-', 9103, 'Discount Received', '9965', 'Services')"));
    // Builds a purchase line from its value, full rate and the tax of one half, which goes to both
    // CGST and SGST. For line(3374.50, 12, 202.47) each half is 6 % of 3374.50, the tax is 404.94
    // and the amount 3779.44.
    const auto line = [](double taxable, double rate, double half) {
        PurchaseLine l;
        l.itemId = QStringLiteral("31");
        l.itemName = QStringLiteral("Silk Yarn");
        l.qty = 1;
        l.price = taxable;
        l.basicAmt = l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstPercent = l.cgstPercent = rate / 2;
        l.igstPercent = l.taxPercent = rate;
        l.sgstAmt = l.cgstAmt = AmountText::ToPaise(half);
        l.tax = AmountText::ToPaise(2 * half);
        l.amount = AmountText::ToPaise(taxable + 2 * half);
        return l;
    };
    // Builds a bill charge. The id 41 selects the freight and any other id the discount, while the
    // type passed in carries the sign: the discount's 100 with 6 + 6 of tax is stored as a
    // positive amount of 112.
    const auto charge = [](const char *id, const char *type, double taxable, double half) {
        PurchaseCharge c;
        c.billSundryId = QString::fromLatin1(id);
        const bool freight = QLatin1String(id) == QLatin1String("41");
        c.particulars = freight ? QStringLiteral("Freight") : QStringLiteral("Discount");
        c.accountId = freight ? QStringLiteral("9102") : QStringLiteral("9103");
        c.accountName = freight ? QStringLiteral("Freight Inward") : QStringLiteral("Discount Received");
        c.type = QString::fromLatin1(type);
        c.symbol = QStringLiteral("0");
        c.sgstPercent = c.cgstPercent = 6;
        c.igstPercent = 12;
        c.taxableAmt = AmountText::ToPaise(taxable);
        c.sgstAmt = c.cgstAmt = AmountText::ToPaise(half);
        c.amount = AmountText::ToPaise(taxable + 2 * half);
        return c;
    };
    // credit is what the bill adds to the month's input credit, posted what it puts on each tax
    // account. 125 + 75 + 202.47 of the lines and 30 of the freight make 432.47; the discount's
    // tax of 6 brings the second bill to 426.47.
    const struct {
        const char *name, *supplier;
        bool deduction;
        double credit, posted;
    } cases[] = {
        {"SW-4471", "Salem Weavers", false, 432.47, 432.47},
        {"SW-4472", "Salem Weavers", true, 432.47 - 6, 432.47 - 6},
        {"LW-9", "Local Walkin", false, 0, 0},
    };
    const QDate day(2024, 12, 8);
    // The bills are saved into one month and the reports read all of it, so the expected credit
    // accumulates: 432.47, then 858.94, then still 858.94 after the supplier without credit.
    double credit = 0;
    // Counts on across the bills, so no two of the nine lines share a transaction id.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseDraft d;
        d.kind = kPurchase;
        d.terms = QStringLiteral("Credit");
        d.accountName = QString::fromLatin1(c.supplier);
        d.date = day;
        d.dateText = day.toString(QStringLiteral("dd-MM-yyyy"));
        d.billNo = QString::fromLatin1(c.name);
        d.purchaseTypeName = QStringLiteral("GST Purchase");
        d.purchaseTypeId = QStringLiteral("711");
        d.lines = {line(5000, 5, 125), line(3000, 5, 75), line(3374.50, 12, 202.47)};
        for (PurchaseLine &l : d.lines)
            l.transactionId = QString::number(++n);
        d.charges = {charge("41", "+", 250, 30)};
        if (c.deduction)
            d.charges << charge("42", "-", 100, 6);
        // Runs once the lines and charges are in the draft, because the totals come from them, and
        // before the save, which takes the finished draft.
        TotQtyAmt(d);
        Totalcharges(d);
        const PurchaseSaveOutcome out = SavePurchase(gCompanyDb, d, false, QStringLiteral("27"));
        // Stops the test on a refusal, as the checks that follow need the saved voucher's id.
        ASSERT_TRUE(out.saved) << out.refusal.toStdString();
        // The ledger is read per voucher, so this compares the one bill and not the running total.
        // For the bill without credit the coalesce gives 0 when no entry exists.
        for (const qint64 account : {901, 902})
            EXPECT_NEAR(gCompanyDb
                            .scalar(QStringLiteral("SELECT coalesce(sum(Amount1),0) FROM Ledger WHERE VoucherID = ? "
                                                   "AND AccountID = ?"),
                                    {out.voucherId, account})
                            .toDouble(),
                        c.posted, 1e-9)
                << account;
        credit += c.credit;
        const Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2024, 12, 1), QDate(2024, 12, 31));
        EXPECT_NEAR(f.itcAllOther.sgst, credit, 1e-6);
        EXPECT_NEAR(f.itcAllOther.cgst, credit, 1e-6);
        EXPECT_NEAR(f.itcAllKinds.sgst, credit, 1e-6);
        EXPECT_NEAR(f.itcAllKinds.cgst, credit, 1e-6);
        // The lines and charges carry an IGST rate but no IGST amount; the rate alone must not
        // create credit.
        EXPECT_EQ(f.itcAllKinds.igst, 0);
        // GSTR-2's registered bills: the credit cells and the strip's total.
        const Gstr2Sections::Result b2b = Gstr2Sections::B2bLoad(gCompanyDb, {QDate(2024, 12, 1), QDate(2024, 12, 31)});
        // This total holds CGST and SGST together, hence twice the credit of one tax, and is
        // compared as formatted text.
        EXPECT_EQ(b2b.totals.value(6), Format2(2 * (credit)));
        // The annual summary's December (its ninth column).
        const Gstr3bAnnual::Summary year = Gstr3bAnnual::Compute(gCompanyDb);
        // The values run from April at index 0, which puts December at index 8.
        for (const Gstr3bAnnual::Row &r : year.rows)
            if (r.sheetRow == 29 || r.sheetRow == 28)
                EXPECT_NEAR(r.values[8], credit, 1e-6) << r.sheetRow;
    }
}

}  // namespace gstr3b_figures_test
