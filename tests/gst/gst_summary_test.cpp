// The GST summary: the rows of an empty period, each section's conditions
// and rate texts, the boxes and the balance, the sections checked against
// their own queries on generated books, the print rows, the output names,
// the workbook's styles, the PDF and the mail fields.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

#include "EBillFixture.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "gst/GstSummary.h"
#include "gst/GstSummaryOutputs.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace {

using GstSummary::RowKind;
using EBillTest::insertRow;

// The defaults describe a local GST purchase of goods at 9 + 9 % with credit taken, so a test
// names just what differs: add({}) stores taxable 1000 with 90 SGST and 90 CGST. Designated
// initializers must follow the order of these fields, so moving a field breaks the calls that name
// several.
struct Vat {
    const char *kind = "Purchase";
    const char *region = "Local";
    // A QVariant, so that a case can store NULL by assigning an empty one.
    QVariant taxation = QStringLiteral("Taxable");
    const char *system = "GST";
    const char *itc = "Y";
    double sgst = 9, cgst = 9, igst = 0;
    // Left null, both slab columns are stored null and the rate text comes from the percentages. A
    // name also stores slab ID 7, and the rate row is then titled by that name.
    QVariant slabName;
    const char *category = "Goods";
    double taxable = 1000;
    QDate date = QDate(2025, 6, 10);
};

// A test stages VAT rows with add, computes the month with june and picks rows out of the result
// with find and amounts. The rows live in the company database, so a second june call sees
// whatever was added or deleted in between.
class GstSummaryTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // Any VAT rows left by the base setup would be counted into the exact figures the tests
        // expect.
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
    }
    static void add(const Vat &v)
    {
        // The region decides which taxes are stored: Local gets SGST and CGST, anything else gets
        // IGST. QByteArray makes this a comparison of text; == on two char pointers would compare
        // addresses.
        const bool local = QByteArray(v.region) == "Local";
        // The SGST rate serves for both halves, so a local row needs equal sgst and cgst for its
        // amounts to match its rates. Taxable 400 at 2.5 gives 10 in each half, and a return of
        // -200 at 9 gives -18.
        const double half = local ? v.taxable * v.sgst / 100 : 0;
        insertRow(gCompanyDb, "VAT",
                  {{"EntryDate", DbValue::toIsoDate(v.date)}, {"TransactionType", v.kind}, {"Region", v.region},
                   {"TaxationType", v.taxation}, {"TaxSystem", v.system}, {"InputTaxCredit", v.itc},
                   {"SGSTPercentage", v.sgst}, {"CGSTPercentage", v.cgst}, {"IGSTPercentage", v.igst},
                   {"TaxSlabID", v.slabName.isNull() ? QVariant() : QVariant(7)}, {"TaxSlabName", v.slabName},
                   {"TaxCategory", v.category}, {"TaxableAmt", v.taxable}, {"SGSTAmount", half}, {"CGSTAmount", half},
                   {"IGSTAmount", local ? 0.0 : v.taxable * v.igst / 100}, {"AdditionalTaxAmount", 0.0}});
    }
    // The default date of Vat, 10 June 2025, lies inside this period, so rows added without a date
    // are counted.
    static GstSummary::Result june()
    {
        return GstSummary::Compute(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    }
    // The rows of a kind whose first cell is the text.
    static const GstSummary::Row *find(const GstSummary::Result &r, const QString &details, int nth = 0)
    {
        // nth is lowered just on a text match, because && stops before it otherwise. With "Total"
        // and nth 1, the first match lowers it to 0 and the second is returned. The pointer leads
        // into r.rows, so the Result must outlive it.
        for (const GstSummary::Row &row : r.rows)
            if (row.cells.value(0) == details && nth-- == 0)
                return &row;
        return nullptr;
    }
    // Cell 1 is the taxable amount and cell 6 the whole tax, with the parts of the tax between
    // them. A null row gives the single text "missing", so the comparison fails with a readable
    // message instead of a crash.
    static QStringList amounts(const GstSummary::Row *row) { return row ? row->cells.mid(1, 6) : QStringList{"missing"}; }
};

// Six separate parameters make a forgotten cell a compile error.
QStringList six(const char *a, const char *b, const char *c, const char *d, const char *e, const char *f)
{
    return {a, b, c, d, e, f};
}

}  // namespace

TEST_F(GstSummaryTest, EmptyPeriodGivesTheTwentyTwoRows)
{
    // With no VAT rows no heading or rate row appears, just the frame of three blocks: purchase,
    // sale and reverse charge. The first two have a B2B and a B2C row before their total; the last
    // has a total alone.
    const GstSummary::Result r = june();
    const std::vector<RowKind> kinds = {RowKind::Blank, RowKind::Blank, RowKind::Rule,  RowKind::Party, RowKind::Party, RowKind::Rule,
                                        RowKind::Total, RowKind::Rule,  RowKind::Blank, RowKind::Blank, RowKind::Blank, RowKind::Rule,
                                        RowKind::Party, RowKind::Party, RowKind::Rule,  RowKind::Total, RowKind::Rule,  RowKind::Blank,
                                        RowKind::Blank, RowKind::Rule,  RowKind::Total, RowKind::Rule};
    // An ASSERT, because the loop below indexes r.rows by the length of kinds and would read past
    // a shorter result.
    ASSERT_EQ(r.rows.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(r.rows[i].kind, kinds[i]) << i;
        // Blank and rule rows carry nine cells too, so code that walks the rows can read the type
        // in cell 7 without first testing the kind.
        ASSERT_EQ(r.rows[i].cells.size(), 9);
        if (kinds[i] == RowKind::Party || kinds[i] == RowKind::Total)
            EXPECT_EQ(r.rows[i].cells.mid(1, 6), QStringList(6, QStringLiteral("0.00"))) << i;
        if (kinds[i] == RowKind::Rule)
            EXPECT_EQ(r.rows[i].cells.mid(0, 7), QStringList({QString(48, '-'), QString(24, '-'), QString(19, '-'), QString(19, '-'),
                                                              QString(19, '-'), QString(19, '-'), QString(23, '-')}));
    }
    EXPECT_EQ(r.rows[3].cells[0], QStringLiteral("B2B Parties"));
    EXPECT_EQ(r.rows[4].cells[0], QStringLiteral("B2C Parties"));
    EXPECT_EQ(r.rows[6].cells[0], QStringLiteral("Total"));
    // Boxes 0 and 1 hold the input side's taxable amount and tax, box 3 the output tax, box 4 the
    // balance to pay and box 5 the credit left. A nil balance leaves box 4 empty and shows 0.00 in
    // box 5.
    const std::array<QString, 6> boxes = {"0.00", "0.00", "0.00", "0.00", "", "0.00"};
    EXPECT_EQ(r.boxes, boxes);
}

TEST_F(GstSummaryTest, LocalPurchaseRatesUnderTheirHeader)
{
    add({});
    add({.sgst = 2.5, .cgst = 2.5, .taxable = 400});
    // The return joins the purchase row of the same rate: taxable 1000 - 200 = 800, and each half
    // of the tax 90 - 18 = 72.
    add({.kind = "Purchase Return", .taxable = -200});
    const GstSummary::Result r = june();
    ASSERT_EQ(r.rows[0].cells[0], QStringLiteral("Purchase (Local)"));
    EXPECT_TRUE(r.rows[0].red());
    // Rates come in ascending order, not in the order added: the 2.5 % row was stored second and
    // is listed first.
    EXPECT_EQ(r.rows[1].cells, QStringList({"@ 2.5 + 2.5 %", "400.00", "0.00", "10.00", "10.00", "0.00", "20.00", "Purchase", "1"}));
    EXPECT_EQ(r.rows[2].cells, QStringList({"@ 9 + 9 %", "800.00", "0.00", "72.00", "72.00", "0.00", "144.00", "Purchase", "1"}));
    EXPECT_FALSE(r.rows[1].red());
    EXPECT_EQ(r.rows[3].kind, RowKind::Blank);
    // The first Total belongs to the purchase block: 400 + 800 = 1200 taxable, 10 + 72 = 82 for
    // each half and 164 in all.
    EXPECT_EQ(amounts(find(r, "Total")), six("1200.00", "0.00", "82.00", "82.00", "0.00", "164.00"));
    EXPECT_EQ(r.boxes[0], QStringLiteral("1200.00"));
    EXPECT_EQ(r.boxes[1], QStringLiteral("164.00"));
}

// Each case changes one or two of the columns the sections filter by and pins which rate row,
// party rows and totals still take the entry.
TEST_F(GstSummaryTest, SectionsTakeTheirRows)
{
    struct Case {
        const char *what;
        std::vector<Vat> rows;
        // When this is null, rateRowAmounts is not read and the case instead demands that the
        // result has no rate row at all.
        const char *details;  // a row that must be there (nullptr: none)
        QStringList rateRowAmounts;
        QStringList purchaseParties;  // B2B then B2C taxable
        // These are read as the first, second and third "Total" row, so they depend on the blocks
        // keeping that order.
        QString purchaseTotal, saleTotal, rcmTotal;
    };
    Vat stock;
    // A stock receipt is neither a purchase nor a sale kind, so by itself it reaches no section.
    // Marked as coming from an unregistered dealer it enters the reverse charge section, which
    // goes by the taxation type.
    stock.kind = "Stock Receive";
    Vat stockRcm = stock;
    stockRcm.taxation = QStringLiteral("Unregistered Dealer");
    Vat rcm;
    rcm.taxation = QStringLiteral("Unregistered Dealer");
    // With credit N this would count under B2C if the purchase parties took reverse charge
    // entries; the case expects 0.00 there.
    rcm.itc = "N";
    Vat notGst;
    // The rate rows take a local purchase of another tax system, while the parties and the total
    // demand GST. The rate row therefore shows 1000.00 above a total of 0.00.
    notGst.system = "VAT";
    Vat oddItc;
    // A flag that is neither Y nor N is counted in the total but in neither party row, so B2B and
    // B2C can add up to less than the total.
    oddItc.itc = "X";
    Vat nullTaxation;
    // In SQL, NULL <> 'Unregistered Dealer' is not true, so a plain comparison would drop this
    // purchase. The case pins that it is kept.
    nullTaxation.taxation = QVariant();
    Vat outweigh;
    outweigh.kind = "Debit Note";
    // Together with a default purchase this leaves 1000 - 1500 = -500 taxable and 90 - 135 = -45
    // in each half. The negative figures are shown as they are, not cut to zero.
    outweigh.taxable = -1500;
    const std::vector<Case> cases = {
        {"stock receipt", {stock}, nullptr, {}, {"0.00", "0.00"}, "0.00", "0.00", "0.00"},
        {"stock receipt under RCM", {stockRcm}, "@ 9 + 9 % Goods", {"1000.00", "0.00", "90.00", "90.00", "0.00", "180.00"},
         {"0.00", "0.00"}, "0.00", "0.00", "1000.00"},
        {"reverse charge", {rcm}, "@ 9 + 9 % Goods", {"1000.00", "0.00", "90.00", "90.00", "0.00", "180.00"}, {"0.00", "0.00"},
         "0.00", "0.00", "1000.00"},
        {"not GST", {notGst}, "@ 9 + 9 %", {"1000.00", "0.00", "90.00", "90.00", "0.00", "180.00"}, {"0.00", "0.00"}, "0.00",
         "0.00", "0.00"},
        {"credit neither Y nor N", {oddItc}, "@ 9 + 9 %", {"1000.00", "0.00", "90.00", "90.00", "0.00", "180.00"},
         {"0.00", "0.00"}, "1000.00", "0.00", "0.00"},
        {"no taxation type", {nullTaxation}, "@ 9 + 9 %", {"1000.00", "0.00", "90.00", "90.00", "0.00", "180.00"},
         {"1000.00", "0.00"}, "1000.00", "0.00", "0.00"},
        {"debit note outweighs", {Vat{}, outweigh}, "@ 9 + 9 %", {"-500.00", "0.00", "-45.00", "-45.00", "0.00", "-90.00"},
         {"-500.00", "0.00"}, "-500.00", "0.00", "0.00"},
    };
    for (const Case &c : cases) {
        // The cases share one database, so without this the totals of one case would carry over
        // into the next.
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
        for (const Vat &v : c.rows)
            add(v);
        const GstSummary::Result r = june();
        if (c.details)
            EXPECT_EQ(amounts(find(r, QString::fromLatin1(c.details))), c.rateRowAmounts) << c.what;
        else
            for (const GstSummary::Row &row : r.rows)
                EXPECT_NE(row.kind, RowKind::Rate) << c.what;
        // find is dereferenced without a check here because party and total rows are part of the
        // frame that even an empty period produces.
        EXPECT_EQ(find(r, "B2B Parties")->cells[1], c.purchaseParties[0]) << c.what;
        EXPECT_EQ(find(r, "B2C Parties")->cells[1], c.purchaseParties[1]) << c.what;
        EXPECT_EQ(find(r, "Total", 0)->cells[1], c.purchaseTotal) << c.what;
        EXPECT_EQ(find(r, "Total", 1)->cells[1], c.saleTotal) << c.what;
        EXPECT_EQ(find(r, "Total", 2)->cells[1], c.rcmTotal) << c.what;
    }
    // A reverse-charge purchase reaches the purchase boxes.
    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
    add(rcm);
    // The boxes differ from the purchase total here: the same entry left that total at 0.00 in the
    // cases above.
    EXPECT_EQ(june().boxes[0], QStringLiteral("1000.00"));
    EXPECT_EQ(june().boxes[1], QStringLiteral("180.00"));
    // Its tax is owed too: it is output tax as well, and leaves the balance as it was.
    EXPECT_EQ(june().boxes[3], QStringLiteral("180.00"));
    // Input tax 180 less output tax 180 is nil, which shows as an empty box 4 and 0.00 in box 5.
    EXPECT_EQ(june().boxes[4], QString());
    EXPECT_EQ(june().boxes[5], QStringLiteral("0.00"));
}

TEST_F(GstSummaryTest, SalesBySlabNameAndReverseChargeSections)
{
    add({.kind = "Sale", .slabName = QStringLiteral("GST 18%"), .taxable = 2000});
    add({.kind = "Sale", .sgst = 6, .cgst = 6, .taxable = 500});
    // A credit note belongs to the sale side. Being interstate, it opens its own heading with a
    // single rate.
    add({.kind = "Credit Note", .region = "Central", .sgst = 0, .cgst = 0, .igst = 12, .taxable = -100});
    add({.region = "Central", .taxation = QStringLiteral("Unregistered Dealer"), .sgst = 0, .cgst = 0, .igst = 18, .category = "Services"});
    add({.taxation = QStringLiteral("Unregistered Dealer"), .sgst = 2.5, .cgst = 2.5});
    const GstSummary::Result r = june();
    QStringList details;
    for (const GstSummary::Row &row : r.rows)
        details << row.cells[0];
    // Joining the first cells lets one search pin both order and adjacency. A blank row has an
    // empty first cell and so shows as two bars in a row: there is one between the local and
    // interstate sales, but none between the two reverse charge headings.
    const QString all = details.join('|');
    EXPECT_TRUE(all.contains(QStringLiteral("|Sale (Local)|@ 6 + 6 %|@ GST 18%||Sale (Interstate)|@ 12 %||"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("|RCM (Local)|@ 2.5 + 2.5 % Goods|RCM (Interstate)|@ 18 % Services||"))) << all.toStdString();
    const GstSummary::Row *slab = find(r, "@ GST 18%");
    ASSERT_NE(slab, nullptr);
    // Cells 7 and 8 name and number the section of a rate row: Purchase 1, Sale 2, RCM Charges 3.
    // The print rows are built with the same pair.
    EXPECT_EQ(slab->cells.mid(7), QStringList({"Sale", "2"}));
    // Under reverse charge the category is part of the rate text. Purchase and sale rates leave it
    // out.
    EXPECT_EQ(find(r, "@ 18 % Services")->cells.mid(7), QStringList({"RCM Charges", "3"}));
}

TEST_F(GstSummaryTest, BalanceToPayOrCreditLeft)
{
    struct Case {
        double input, output;
        const char *v5, *v6;
    };
    // Input 120.50 against output 100 leaves 20.50 of credit in box 5; the other way round, 20.50
    // is to be paid in box 4. Equal sides count as a credit of 0.00.
    const std::vector<Case> cases = {{120.50, 100, "", "20.50"}, {100, 120.50, "20.50", ""}, {100, 100, "", "0.00"}};
    for (const Case &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
        // IGST at 100 % makes the tax equal to the taxable amount, so the figures of a case are
        // the input and output tax themselves.
        add({.region = "Central", .sgst = 0, .cgst = 0, .igst = 100, .taxable = c.input});
        add({.kind = "Sale", .region = "Central", .sgst = 0, .cgst = 0, .igst = 100, .taxable = c.output});
        const GstSummary::Result r = june();
        EXPECT_EQ(r.boxes[4], QLatin1String(c.v5)) << c.input << " " << c.output;
        EXPECT_EQ(r.boxes[5], QLatin1String(c.v6)) << c.input << " " << c.output;
    }
}

TEST_F(GstSummaryTest, SectionsAgreeWithTheirQueriesOnGeneratedBooks)
{
    BooksPlan plan;
    plan.vouchers = 3000;
    plan.parties = 60;
    // The books are generated before they are dressed, since the second call takes the summary
    // returned by the first.
    const BooksSummary books = GenerateBooks(gCompanyDb, plan);
    DressBooksForGstSummary(gCompanyDb, books, 600);
    const QDate from(2025, 4, 1), to(2026, 3, 31);
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, from, to);
    // Rounding inside SQL gives texts that can be compared directly with the cells. Each coalesce
    // turns a sum over no rows, or over nulls alone, into 0; without it one null sum would make
    // the whole tax null.
    const QString sums = QStringLiteral("printf('%.2f', coalesce(sum(TaxableAmt), 0)), printf('%.2f', coalesce(sum(IGSTAmount), 0) + "
                                        "coalesce(sum(CGSTAmount), 0) + coalesce(sum(SGSTAmount), 0) + "
                                        "coalesce(sum(AdditionalTaxAmount), 0) + coalesce(sum(SpecialCessAmt), 0))");
    // IN compares the text exactly, so the different spellings of a debit note have to be listed
    // one by one.
    const QString purchase = QStringLiteral("TransactionType IN ('Purchase','Purchase Return','Debit Note','Debit.Note','DEBIT-NOTE','Exp. Voucher')");
    const QString sale = QStringLiteral("TransactionType IN ('Sale','Sale Return','Credit Note','CREDIT-NOTE')");
    // The coalesce keeps entries without a taxation type, which a bare <> would drop.
    const QString notRcm = QStringLiteral("coalesce(TaxationType, '') <> 'Unregistered Dealer'");
    const auto sql = [&](const QString &where) {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT %1 FROM VAT WHERE EntryDate BETWEEN ? AND ? AND %2").arg(sums, where),
                                       {DbValue::toIsoDate(from), DbValue::toIsoDate(to)});
        // A query stands before its first record until next is called. The sums have no GROUP BY,
        // so there is exactly one record.
        q.next();
        return QStringList{q.value(0).toString(), q.value(1).toString()};
    };
    // A missing row gives an empty list, which cannot equal the two texts from sql.
    const auto rowPair = [](const GstSummary::Row *row) { return row ? QStringList{row->cells[1], row->cells[6]} : QStringList{}; };
    // Adds up figures already rounded for display, so the result can differ from the true sum by
    // up to half a paisa for each row added. That is why the rate sums are compared with a
    // tolerance and the party and total rows as exact text.
    const auto rateSum = [&r](const char *type) {
        double taxable = 0, tax = 0;
        for (const GstSummary::Row &row : r.rows)
            if (row.cells[7] == QLatin1String(type)) {
                taxable += row.cells[1].toDouble();
                tax += row.cells[6].toDouble();
            }
        return QStringList{QString::number(taxable, 'f', 2), QString::number(tax, 'f', 2)};
    };
    EXPECT_EQ(rowPair(find(r, "B2B Parties", 0)), sql(purchase + " AND TaxSystem = 'GST' AND InputTaxCredit = 'Y' AND " + notRcm));
    EXPECT_EQ(rowPair(find(r, "B2C Parties", 0)), sql(purchase + " AND TaxSystem = 'GST' AND InputTaxCredit = 'N' AND " + notRcm));
    EXPECT_EQ(rowPair(find(r, "Total", 0)), sql(purchase + " AND TaxSystem = 'GST' AND " + notRcm));
    EXPECT_EQ(rowPair(find(r, "B2B Parties", 1)), sql(sale + " AND TaxSystem = 'GST' AND InputTaxCredit = 'Y'"));
    EXPECT_EQ(rowPair(find(r, "B2C Parties", 1)), sql(sale + " AND TaxSystem = 'GST' AND InputTaxCredit = 'N'"));
    EXPECT_EQ(rowPair(find(r, "Total", 1)), sql(sale + " AND TaxSystem = 'GST'"));
    // No condition on kind, tax system or region: the reverse charge total goes by the taxation
    // type alone.
    EXPECT_EQ(rowPair(find(r, "Total", 2)), sql(QStringLiteral("TaxationType = 'Unregistered Dealer'")));
    const QStringList purchaseRates = rateSum("Purchase"), saleRates = rateSum("Sale"), rcmRates = rateSum("RCM Charges");
    // Local purchases of any tax system have rate rows, Central ones need GST. The parentheses
    // matter: without them the OR would let in Central entries from outside the period and of
    // other kinds.
    const QStringList purchaseSql = sql(purchase + " AND " + notRcm + " AND (Region = 'Local' OR (Region = 'Central' AND TaxSystem = 'GST'))");
    const QStringList saleSql = sql(sale + " AND Region IN ('Local', 'Central')");
    const QStringList rcmSql = sql(QStringLiteral("TaxationType = 'Unregistered Dealer' AND Region IN ('Local', 'Central')"));
    for (int i = 0; i < 2; ++i) {
        // The number of all rows is an upper bound for the number of rate rows, which makes this
        // tolerance wide enough for their rounding.
        EXPECT_NEAR(purchaseRates[i].toDouble(), purchaseSql[i].toDouble(), 0.005 * r.rows.size()) << i;
        EXPECT_NEAR(saleRates[i].toDouble(), saleSql[i].toDouble(), 0.005 * r.rows.size()) << i;
        EXPECT_NEAR(rcmRates[i].toDouble(), rcmSql[i].toDouble(), 0.005 * r.rows.size()) << i;
    }

    // On books whose rows are all GST with a region and a credit flag, each
    // side's parties and its rate rows add up to its total (each shown
    // figure is rounded to the paisa: the sums may differ by that much a row).
    const auto near = [](const QStringList &a, const QStringList &b, int rows, const char *what) {
        // The extra 0.001 absorbs the error of binary fractions. For the two party rows the
        // tolerance is 0.005 * 2 + 0.001 = 0.011.
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(a.value(i).toDouble(), b.value(i).toDouble(), 0.005 * rows + 0.001) << what << " " << i;
    };
    // Indexed by the section number in cell 8, which runs from 1 to 3, so slot 0 stays unused by
    // the rates.
    int rateRows[4] = {0, 0, 0, 0};
    for (const GstSummary::Row &row : r.rows)
        if (row.kind == RowKind::Rate)
            ++rateRows[row.cells[8].toInt()];
    // Without rate rows the comparisons below could pass by setting nothing against nothing.
    ASSERT_GT(rateRows[1], 0);
    ASSERT_GT(rateRows[2], 0);
    ASSERT_GT(rateRows[3], 0);
    const auto add2 = [](const QStringList &a, const QStringList &b) {
        return QStringList{QString::number(a[0].toDouble() + b[0].toDouble(), 'f', 2), QString::number(a[1].toDouble() + b[1].toDouble(), 'f', 2)};
    };
    const QStringList saleTotal = rowPair(find(r, "Total", 1));
    // The same guard for the totals: on books without sales, zero would agree with zero.
    EXPECT_NE(saleTotal[0], QStringLiteral("0.00"));
    near(add2(rowPair(find(r, "B2B Parties", 1)), rowPair(find(r, "B2C Parties", 1))), saleTotal, 2, "sale parties");
    near(rateSum("Sale"), saleTotal, rateRows[2], "sale rates");
    const QStringList purchaseTotal = rowPair(find(r, "Total", 0));
    EXPECT_NE(purchaseTotal[0], QStringLiteral("0.00"));
    near(add2(rowPair(find(r, "B2B Parties", 0)), rowPair(find(r, "B2C Parties", 0))), purchaseTotal, 2, "purchase parties");
    near(rateSum("Purchase"), purchaseTotal, rateRows[1], "purchase rates");
    near(rateSum("RCM Charges"), rowPair(find(r, "Total", 2)), rateRows[3], "reverse charge rates");
}

TEST_F(GstSummaryTest, FailingQueryIsAnError)
{
    // Renaming the table makes queries on VAT fail while its columns and rows stay intact.
    // EXPECT_THROW lets the test go on after a failure, so the rename back is still reached.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    EXPECT_THROW(june(), DbError);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
}

// ---- Print rows and outputs ----

class GstSummaryOutputTest : public GstSummaryTest {
protected:
    void SetUp() override
    {
        GstSummaryTest::SetUp();
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        // The slash in the company name is there for the file names, where it has to be replaced;
        // the print heading must keep it.
        insertRow(gCompanyDb, "Company",
                  {{"CompanyName", "A/B Traders"}, {"Address", "12 MG Road"}, {"City", "Pune"}, {"DutyType", "27AAAPL1234C1Z5"},
                   {"TINNo", "T-1"}});
        // One entry for each section, giving three rate rows. Taxable 1234.5 at 9 + 9 % bears
        // 222.21 of tax, a figure with paise in it.
        add({.taxable = 1234.5});
        add({.kind = "Sale", .taxable = 2000});
        add({.taxation = QStringLiteral("Unregistered Dealer"), .category = "Services"});
    }
};

TEST_F(GstSummaryOutputTest, OnlyRateRowsAreStagedWithTheComputedPeriod)
{
    // The period starts in April, not June, and Stage is given no dates: the heading text has to
    // come from the period kept in the result.
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, QDate(2025, 4, 1), QDate(2025, 6, 30));
    GstSummaryOutputs::Stage(gCatalogDb, gCompanyDb, r);
    // Headings, parties, totals and rules are left out, so three rows remain, in the order they
    // were inserted. N1 is the section number and the amounts arrive as numbers, not as display
    // text.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1, N1, N2, N7, t10 FROM Printing ORDER BY rowid")),
              "t1=QString:@ 9 + 9 %, N1=double:1, N2=double:1234.5, N7=double:222.21, t10=QString:Purchase\n"
              "t1=QString:@ 9 + 9 %, N1=double:2, N2=double:2000, N7=double:360, t10=QString:Sale\n"
              "t1=QString:@ 9 + 9 % Services, N1=double:3, N2=double:1000, N7=double:180, t10=QString:RCM Charges");
    // DISTINCT folds the heading columns into one line if all print rows agree; a row with another
    // heading would add a second line and fail the comparison.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT DISTINCT T16, T17, c1, c7, c8, c9, c10, c11 FROM Printing")),
              "T16=QString:GST SUMMARY, T17=QString:From Date : 01-04-2025 To : 30-06-2025, c1=QString:A/B Traders, "
              "c7=QString:T-1, c8=QString:27AAAPL1234C1Z5, c9=QString:, c10=QString:, c11=QString:");
}

TEST_F(GstSummaryOutputTest, NamesWorkbookPdfAndMail)
{
    EXPECT_EQ(GstSummaryOutputs::CompanyPart(QStringLiteral("A/B Traders")), QStringLiteral("A_B_Traders"));
    // Each unsuitable character becomes one underscore, so the colon and the space after it give
    // two. Leading dots are replaced as well, while a dot at the end stays.
    EXPECT_EQ(GstSummaryOutputs::CompanyPart(QStringLiteral("Shree\\Ganesh: Tailors")), QStringLiteral("Shree_Ganesh__Tailors"));
    EXPECT_EQ(GstSummaryOutputs::CompanyPart(QStringLiteral("..Star Tailors.")), QStringLiteral("__Star_Tailors."));
    // The month comes from the first date, the ending from the second as two-digit day, month
    // without a leading zero and two-digit year: 5 April 2025 gives 05425, 16 December 2026 gives
    // 161226.
    EXPECT_EQ(GstSummaryOutputs::FileStem("27AAAPL1234C1Z5", "A/B Traders", QDate(2025, 3, 31), QDate(2025, 4, 5)),
              QStringLiteral("GSTSummary_27AAAPL1234C1Z5_A_B_Traders_Mar25_05425"));
    EXPECT_TRUE(GstSummaryOutputs::FileStem("", "A/B Traders", QDate(2025, 3, 31), QDate(2026, 12, 16)).endsWith(QStringLiteral("Mar25_161226")));
    // An empty GSTIN keeps its place in the name, hence the two underscores.
    EXPECT_TRUE(GstSummaryOutputs::FileStem("", "X", QDate(2025, 3, 31), QDate(2026, 12, 16)).startsWith(QStringLiteral("GSTSummary__X_")));
    const QString folder = GstSummaryOutputs::OutputFolder("A/B Traders", "2425", QDate(2025, 3, 31));
    EXPECT_EQ(folder, ProgramFolder::path(QStringLiteral("Temp/A_B_Traders_2425/Mar")));
    QString error;
    // The workbook and the PDF below are written into this folder, so there is no point in going
    // on without it.
    ASSERT_TRUE(GstSummaryOutputs::MakeOutputFolder(folder, &error)) << error.toStdString();

    // The workbook: every row, the three Total rows in the heading style.
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, QDate(2025, 4, 1), QDate(2025, 6, 30));
    const QString book = folder + QStringLiteral("/summary.xlsx");
    GstSummaryOutputs::WriteWorkbook(book, r);
    GstSummaryOutputs::WriteWorkbook(book, r);  // the same name again is replaced
    const XlsxReader x(book);
    // The extra row is the column heading. Row i of the result, counted from 0, is therefore row i
    // + 2 of the sheet.
    EXPECT_EQ(x.usedRowCount(), int(r.rows.size()) + 1);
    EXPECT_EQ(x.text(1, 8), QStringLiteral("Type"));
    EXPECT_EQ(x.text(1, 9), QStringLiteral("ON2"));
    EXPECT_EQ(x.cell(3, 2).kind, XlsxCell::Kind::Number);  // 1234.50 typed as a number
    EXPECT_EQ(x.text(3, 8), QStringLiteral("Purchase"));
    const QByteArray sheet = ZipEntry(book, "xl/worksheets/sheet1.xml");
    // Reads the style number from the cell's s attribute in the sheet's XML. Equal numbers mean
    // the same style, so cells can be compared without knowing what the style contains.
    const auto styleOf = [&sheet](const QString &ref) {
        const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]* s=\"(\\d+)\"").arg(ref));
        return re.match(QString::fromUtf8(sheet)).captured(1);
    };
    const QString headingLeft = styleOf(QStringLiteral("A1"));
    EXPECT_NE(styleOf(QStringLiteral("B1")), headingLeft);  // B1 to G1 right-aligned
    EXPECT_EQ(styleOf(QStringLiteral("H1")), headingLeft);
    int totals = 0;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const QString a = QStringLiteral("A%1").arg(i + 2);
        if (r.rows[i].cells[0] == QLatin1String("Total")) {
            ++totals;
            EXPECT_EQ(styleOf(a), headingLeft) << a.toStdString();
        } else if (r.rows[i].cells[0].startsWith(QLatin1String("B2"))) {
            EXPECT_NE(styleOf(a), headingLeft) << a.toStdString();
        }
    }
    EXPECT_EQ(totals, 3);

    const QString pdf = folder + QStringLiteral("/summary.pdf");
    GstSummaryOutputs::WritePdf(pdf, gCatalogDb, gCompanyDb, r);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));

    // A null address is not a failed read: the To field is empty, but addressRead is still true.
    gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET OT3 = NULL"));
    const GstSummaryOutputs::MailFields m = GstSummaryOutputs::Mail(gCompanyDb, r, pdf);
    EXPECT_TRUE(m.addressRead);
    EXPECT_EQ(m.to, QString());
    EXPECT_EQ(m.subject, QStringLiteral("GST SUMMARY 01-04-2025 To 30-06-2025"));
    EXPECT_EQ(m.attachment, pdf);
    EXPECT_EQ(m.entryType, QStringLiteral("GST SUMMARY Generated "));
}

TEST_F(GstSummaryOutputTest, UnwritableFolderLeavesNothingHalfWritten)
{
    // A "folder" that is a file: nothing can be written into it, whoever runs.
    const QString blocker = home() + QStringLiteral("/blocked");
    {
        // The inner braces close the file before the path is used below, so the x is on disk for
        // the comparison at the end.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, QDate(2025, 4, 1), QDate(2025, 6, 30));
    EXPECT_ANY_THROW(GstSummaryOutputs::WriteWorkbook(blocker + QStringLiteral("/s.xlsx"), r));
    EXPECT_ANY_THROW(GstSummaryOutputs::WritePdf(blocker + QStringLiteral("/s.pdf"), gCatalogDb, gCompanyDb, r));
    QString error;
    // Unlike the two writers, which throw, this reports failure through its return value and the
    // error text.
    EXPECT_FALSE(GstSummaryOutputs::MakeOutputFolder(blocker + QStringLiteral("/Mar"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be made")));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("x"));
}
