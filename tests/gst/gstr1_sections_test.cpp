// The GSTR-1 section loaders: B2B, B2C small and large, documents issued,
// nil-rated supplies and exports, with their totals and file rows.
#include "GstFixture.h"
#include "common/VoucherStore.h"
#include "gst/Gstr1Sections.h"

namespace gst_test {

using namespace Gstr1Sections;

namespace {

class SectionsTest : public GstTest {
protected:
    const QDate from{2025, 4, 1}, to{2026, 3, 31};
    void party(qint64 id, const char *name, const char *gstin, const char *state)
    {
        Insert(gCompanyDb, "Account", {{"AccountID", id}, {"AccountName", name}, {"OT21", gstin}, {"OT23", state}});
    }
    // A B2B sale's tax row.
    void sale(qint64 voucher, const char *date, qint64 account, double rate, double taxable, double igst,
              double cgst = 0, double sgst = 0, double total = 0, const char *bill = "S-1", const char *itc = "Y",
              QVariantMap more = {})
    {
        QVariantMap m{{"VoucherID", voucher},   {"EntryDate", date},      {"TransactionType", "Sale"},
                      {"TaxSystem", "GST"},     {"InputTaxCredit", itc},  {"AccountID", account},
                      {"IGSTPercentage", rate}, {"CGSTPercentage", rate / 2 * (cgst != 0)},
                      {"SGSTPercentage", rate / 2 * (sgst != 0)}, {"TaxableAmt", taxable},
                      {"IGSTAmount", igst},     {"CGSTAmount", cgst},     {"SGSTAmount", sgst},
                      {"TotalAmount", total},   {"PurchaseBillNo", bill}, {"TaxationType", "Taxable"}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            m.insert(it.key(), it.value());
        vat(m);
    }
};

}  // namespace

TEST_F(SectionsTest, B2bRowsPerVoucherAndRateWithTotalsCountingEachBillOnce)
{
    party(5001, "Kapoor Textiles", "07AAAAA0000A1Z5", "7");
    party(5002, "Shah & Sons", "27BBBBB0000B1Z5", "");
    party(5003, "Far Away", "97CCCCC0000C1Z5", "97");
    sale(10, "2024-04-05", 5001, 18, 1000, 180, 0, 0, 1285, "S-10");
    sale(10, "2024-04-05", 5001, 5, 100, 5, 0, 0, 1285, "S-10");
    sale(11, "2024-05-01", 5002, 12, 500, 0, 30, 30, 560, "S-11", "Y", {{"TaxationType", "RCM"}, {"SpecialCessAmt", 2.0},
                                                                        {"AdditionalTaxAmount", 1.5}});
    sale(12, "2024-05-02", 5003, 0, 300, 0, 0, 0, 300, "S-12");
    sale(13, "2024-05-03", 5002, 18, 999, 0, 0, 0, 999, "S-13", "N");  // unregistered: not B2B
    vat({{"VoucherID", 14}, {"EntryDate", "2024-05-04"}, {"TransactionType", "Sale Return"}, {"TaxSystem", "GST"},
         {"InputTaxCredit", "Y"}, {"AccountID", 5001}, {"TaxableAmt", -50.0}});
    sale(15, "2024-05-05", 9999, 18, 10, 1.8, 0, 0, 11.8, "S-15");  // party gone: empty texts

    const Rows rows = B2bload(gCompanyDb, QDate(2024, 4, 1), QDate(2025, 3, 31), true);
    ASSERT_EQ(rows.size(), 5);
    ASSERT_EQ(rows[0].size(), int(B2bColumnCount));
    // The two rates of voucher 10 (one row each, the bill repeated).
    EXPECT_EQ(rows[0][B2bGstin], QStringLiteral("07AAAAA0000A1Z5"));
    EXPECT_EQ(rows[0][B2bDate], QStringLiteral("05-Apr-2024"));
    EXPECT_EQ(rows[0][B2bPlace], QStringLiteral("07-Delhi"));
    EXPECT_EQ(rows[0][B2bBillAmount], QStringLiteral("1285.00"));
    const QStringList &r18 = rows[0][B2bRate] == QLatin1String("18") ? rows[0] : rows[1];
    EXPECT_EQ(r18[B2bTaxable], QStringLiteral("1000.00"));
    EXPECT_EQ(r18[B2bIgst], QStringLiteral("180.00"));
    EXPECT_EQ(r18[B2bTotalTax], QStringLiteral("180.00"));
    EXPECT_EQ(r18[B2bRcm], QStringLiteral("N"));
    EXPECT_EQ(rows[2][B2bPlace], QString());  // no state code
    EXPECT_EQ(rows[2][B2bRcm], QStringLiteral("Y"));
    EXPECT_EQ(rows[2][B2bCess], QStringLiteral("3.50"));
    EXPECT_EQ(rows[2][B2bTotalTax], QStringLiteral("63.50"));  // the taxes and both cesses, not the taxable value
    EXPECT_EQ(rows[3][B2bPlace], QStringLiteral("97-"));
    EXPECT_EQ(rows[3][B2bRate], QStringLiteral("0"));
    EXPECT_EQ(rows[4][B2bName], QString());
    EXPECT_EQ(rows[4][B2bGstin], QString());
    EXPECT_EQ(rows[4][B2bVoucherId], QStringLiteral("15"));

    const B2bTotals t = B2bTotal(rows);
    EXPECT_EQ(t.bills, QStringLiteral("2,156.80"));  // 1285 once + 560 + 300 + 11.80
    EXPECT_EQ(t.taxable, QStringLiteral("1,910.00"));
    EXPECT_EQ(t.igst, QStringLiteral("186.80"));
    EXPECT_EQ(t.cgst, QStringLiteral("30.00"));
    EXPECT_EQ(t.additional, QStringLiteral("3.50"));
    EXPECT_EQ(t.tax, QStringLiteral("246.80"));

    // Without zero rates the rate-0 row goes.
    EXPECT_EQ(B2bload(gCompanyDb, QDate(2024, 4, 1), QDate(2025, 3, 31), false).size(), 4);
    // An empty period.
    const Rows none = B2bload(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), true);
    EXPECT_TRUE(none.isEmpty());
    const B2bTotals z = B2bTotal(none);
    EXPECT_EQ(z.bills, QStringLiteral("0.00"));
    EXPECT_EQ(z.tax, QStringLiteral("0.00"));
    EXPECT_EQ(z.additional, QStringLiteral("0"));
}

TEST_F(SectionsTest, B2bCsvAndSheetRowsCarryRcmCessAndShortDates)
{
    party(5001, "A, B Traders", "07AAAAA0000A1Z5", "07");
    sale(10, "2024-04-05", 5001, 18, 1000, 180, 0, 0, 1180, "S-10", "Y", {{"TaxationType", "RCM"}, {"SpecialCessAmt", 4.0}});
    const Rows rows = B2bload(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30), true);
    const Rows csv = B2bCsvRows(rows);
    ASSERT_EQ(csv.size(), 1);
    EXPECT_EQ(B2bCsvHeadings().size(), 13);
    const QStringList expected{"07AAAAA0000A1Z5", "A, B Traders", "S-10", "05-Apr-24", "1180", "07-Delhi", "Y", "",
                               "Regular", "", "18", "1000", "4"};
    EXPECT_EQ(csv[0], expected);
    const auto sheet = B2bSheetRows(rows);
    ASSERT_EQ(sheet.size(), 1);
    EXPECT_EQ(sheet[0][2].toString(), QStringLiteral("05-Apr-2024"));
    EXPECT_EQ(sheet[0][6].toString(), QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(sheet[0][11].toDouble(), 4.0);
}

TEST_F(SectionsTest, B2csGroupsByPlaceAndRatesWithNotesAndLocalSupplies)
{
    gCompanyStateCode = QStringLiteral("27");
    auto b2c = [this](const char *kind, const char *state, double rate, double taxable, double igst, double cgst,
                      double sgst, double add = 0, double cess = 0, const char *zero = "", const char *region = "Local",
                      double total = 0, const char *date = "2024-06-10") {
        vat({{"TransactionType", kind}, {"EntryDate", date}, {"InputTaxCredit", "N"}, {"StateCode", state},
             {"IGSTPercentage", rate}, {"CGSTPercentage", cgst != 0 ? rate / 2 : 0.0},
             {"SGSTPercentage", sgst != 0 ? rate / 2 : 0.0}, {"AdditionalTaxPercentage", 0.0},
             {"TaxableAmt", taxable}, {"IGSTAmount", igst}, {"CGSTAmount", cgst}, {"SGSTAmount", sgst},
             {"AdditionalTaxAmount", add}, {"SpecialCessAmt", cess}, {"ZeroTaxType", zero}, {"Region", region},
             {"TotalAmount", total}});
    };
    b2c("Sale", "27", 18, 1000, 0, 90, 90, 10, 5);
    b2c("Sale", "", 18, 500, 0, 45, 45, 0, 0);               // no state: the company's own
    b2c("Credit Note", "07", 2.5, -3000, -75, 0, 0);         // above the sales: negative
    b2c("Sale", "07", 2.5, 1000, 25, 0, 0, 0, 0, "", "Central", 1025);
    b2c("Sale", "27", 0, 700, 0, 0, 0, 0, 0, "Nil Rated");
    b2c("Sale", "07", 18, 200000, 36000, 0, 0, 0, 0, "", "Central", 300000);  // a large inter-state invoice
    vat({{"TransactionType", "Sale"}, {"EntryDate", "2024-06-10"}, {"InputTaxCredit", "Y"}, {"StateCode", "27"},
         {"IGSTPercentage", 18.0}, {"TaxableAmt", 99.0}});  // registered: not here

    const Rows rows = B2csload(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), gCompanyStateCode);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][B2csPlace], QStringLiteral("07-Delhi"));
    EXPECT_EQ(rows[0][B2csIgstRate], QStringLiteral("2.5"));
    EXPECT_EQ(rows[0][B2csTaxable], QStringLiteral("-2000.00"));
    EXPECT_EQ(rows[0][B2csIgst], QStringLiteral("-50.00"));
    EXPECT_EQ(rows[1][B2csIgstRate], QStringLiteral("18"));
    EXPECT_EQ(rows[2][B2csPlace], QStringLiteral("27-Maharashtra"));
    EXPECT_EQ(rows[2][B2csIgstRate], QStringLiteral("0"));
    EXPECT_EQ(rows[3][B2csTaxable], QStringLiteral("1500.00"));  // the empty code joined 27
    EXPECT_EQ(rows[3][B2csCgst], QStringLiteral("135.00"));
    EXPECT_EQ(rows[3][B2csAddAmount], QStringLiteral("15.00"));
    const B2csTotals t = B2csTotal(rows);
    EXPECT_EQ(t.aggregate, QStringLiteral("2,00,200.00"));
    EXPECT_EQ(t.additional, QStringLiteral("15.00"));
    EXPECT_EQ(t.tax, QStringLiteral("36,220.00"));  // -50 + 36000 + 135 + 135, no additional tax

    B2csOptions noZero;
    noZero.zeroRate = false;
    EXPECT_EQ(B2csload(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), "27", noZero).size(), 3);
    B2csOptions filing;
    filing.forFiling = true;
    const Rows filed = B2csload(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), "27", filing);
    ASSERT_EQ(filed.size(), 2);  // no nil-rated group, no large invoice
    EXPECT_EQ(filed[0][B2csTaxable], QStringLiteral("-2000.00"));
    B2csOptions window;
    window.largeApart = true;
    const Rows listed = B2csload(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), "27", window);
    ASSERT_EQ(listed.size(), 3);  // the nil-rated group stays, the large invoice goes
    EXPECT_EQ(B2csTotal(listed).aggregate, QStringLiteral("200.00"));

    const Rows csv = B2csCsvRows(rows);
    EXPECT_EQ(csv[3], (QStringList{"OE", "27-Maharashtra", "18", "1500", "15", ""}));
    const auto sheet = B2csSheetRows(rows);
    EXPECT_EQ(sheet[3][0].toString(), QStringLiteral("OE"));
    EXPECT_EQ(sheet[3][2].toString(), QString());
    EXPECT_DOUBLE_EQ(sheet[3][3].toDouble(), 18);
    EXPECT_DOUBLE_EQ(sheet[3][4].toDouble(), 1500);
    EXPECT_DOUBLE_EQ(sheet[3][5].toDouble(), 15);
    // The empty period: no rows, totals 0.00.
    EXPECT_TRUE(B2csload(gCompanyDb, QDate(2024, 7, 1), QDate(2024, 7, 31), "27").isEmpty());
    EXPECT_EQ(B2csTotal({}).aggregate, QStringLiteral("0.00"));
}

TEST_F(SectionsTest, B2clListsInterStateInvoicesAboveTheLimitOfTheirDate)
{
    EXPECT_EQ(B2clLimit(QDate(2024, 7, 31)), 250000);
    EXPECT_EQ(B2clLimit(QDate(2024, 8, 1)), 100000);
    auto inv = [this](qint64 id, const char *date, double total, const char *region, const char *itc, double rate,
                      double taxable) {
        vat({{"VoucherID", id}, {"EntryDate", date}, {"TransactionType", "Sale"}, {"InputTaxCredit", itc},
             {"Region", region}, {"StateCode", "07"}, {"TotalAmount", total}, {"IGSTPercentage", rate},
             {"TaxableAmt", taxable}, {"IGSTAmount", taxable * rate / 100}, {"PurchaseBillNo", QString("L-%1").arg(id)}});
    };
    inv(1, "2024-07-30", 200000, "Central", "N", 18, 169491.53);  // under the old limit
    inv(2, "2024-07-31", 260000, "Central", "N", 18, 220338.98);  // above it
    inv(3, "2024-08-01", 120000, "Central", "N", 5, 60000);       // above the new limit, two rates
    inv(3, "2024-08-01", 120000, "Central", "N", 18, 50000);
    inv(4, "2024-08-02", 500000, "Local", "N", 18, 400000);        // intra-state
    inv(5, "2024-08-03", 500000, "Central", "Y", 18, 400000);      // registered
    const B2clResult r = B2clload(gCompanyDb, QDate(2024, 4, 1), QDate(2025, 3, 31));
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows[0][B2clInvoiceNo], QStringLiteral("L-2"));
    EXPECT_EQ(r.rows[1][B2clRate], QStringLiteral("5"));
    EXPECT_EQ(r.rows[2][B2clValue], QStringLiteral("120000.00"));
    EXPECT_EQ(r.rows[2][B2clPlace], QStringLiteral("07-Delhi"));
    EXPECT_EQ(r.bills, QStringLiteral("3,80,000.00"));
    EXPECT_EQ(B2clCsvRows(r.rows)[0][1], QStringLiteral("31-Jul-24"));
}

// Cancelled documents are the bills issued and then deleted (the delete logs
// them); a number no bill ever held is no document. Cancelled bills count in
// the total of their run and widen it, at its start and end too. A range is
// an unbroken run of printed numbers: a number the series did not print in
// the period (a typed jump, a bill of another month) ends it.
TEST_F(SectionsTest, DocumentsIssuedCountOnlyDeletedBillsAsCancelled)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}});
    struct Doc {
        qint64 no;
        QVariant bill;
        bool deleted = false;
        const char *date = "2024-04-10";
    };
    const struct {
        const char *what;
        std::vector<Doc> documents;  // saved in this order, a deleted one deleted at once
        Rows ranges;                 // from, to, total and cancelled of each row
    } cases[] = {
        {"no gap", {{1, "R-1"}, {2, "R-2"}, {3, "R-3"}}, {{"R-1", "R-3", "3", "0"}}},
        {"one bill deleted", {{1, "R-1"}, {2, "R-2", true}, {3, "R-3"}}, {{"R-1", "R-3", "3", "1"}}},
        {"a typed jump is no cancellation, and ends the run",
         {{1, "R-1"}, {2, "R-2"}, {5, "R-5"}},
         {{"R-1", "R-2", "2", "0"}, {"R-5", "R-5", "1", "0"}}},
        {"a series started past 1", {{4, "R-4"}, {5, "R-5"}, {6, "R-6", true}}, {{"R-4", "R-6", "3", "1"}}},
        {"a jump and a deleted bill",
         {{1, "R-1"}, {2, "R-2", true}, {3, "R-3"}, {9, "R-9"}},
         {{"R-1", "R-3", "3", "1"}, {"R-9", "R-9", "1", "0"}}},
        {"a deleted bill past a jump", {{1, "R-1"}, {8, "R-8", true}}, {{"R-1", "R-1", "1", "0"}, {"R-8", "R-8", "1", "1"}}},
        {"the first bill deleted", {{1, "R-1", true}, {2, "R-2"}, {3, "R-3"}}, {{"R-1", "R-3", "3", "1"}}},
        {"the last bill deleted", {{1, "R-1"}, {2, "R-2"}, {3, "R-3", true}}, {{"R-1", "R-3", "3", "1"}}},
        {"the month's only bill deleted", {{1, "R-1", true}}, {{"R-1", "R-1", "1", "1"}}},
        {"a bill deleted and its number issued again",
         {{1, "R-1"}, {2, "R-2", true}, {2, "R-2"}},
         {{"R-1", "R-2", "2", "0"}}},
        {"a bill of another month ends the run",
         {{1, "R-1"}, {2, "R-2", true, "2024-05-02"}, {3, "R-3"}},
         {{"R-1", "R-1", "1", "0"}, {"R-3", "R-3", "1", "0"}}},
        {"a document without a bill number prints none: R-2 is missing",
         {{1, "R-1"}, {2, QVariant()}, {3, "R-3"}},
         {{"R-1", "R-1", "1", "0"}, {"R-3", "R-3", "1", "0"}}},
        {"a letter after the number is a series of its own",
         {{1, "R-1"}, {1, "R-1A"}, {2, "R-2"}},
         {{"R-1", "R-2", "2", "0"}, {"R-1A", "R-1A", "1", "0"}}},
        {"numbers without digits are rows of their own", {{0, "R-A"}, {0, "R-B"}}, {{"R-A", "R-A", "1", "0"}, {"R-B", "R-B", "1", "0"}}},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM DeletedVoucher"));
        qint64 id = 0;
        for (const Doc &d : c.documents) {
            voucher({{"VoucherID", ++id}, {"TransactionType", "Order"}, {"SaleTypeID", 1}, {"VchNo", d.no},
                     {"EntryDate", d.date}, {"PurchaseBillNo", d.bill}});
            if (d.deleted)
                VoucherStore::DeleteVoucher(gCompanyDb, id, {QStringLiteral("Voucher")});
        }
        Rows ranges;
        for (const QStringList &r : LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30)))
            ranges.append(r.mid(DocsFrom, 4));
        EXPECT_EQ(ranges, c.ranges) << c.what;
    }
}

// The ranges are of the printed numbers, whatever running numbers the
// documents hold: printed out of the running order a run still reads from
// its lowest number to its highest, two series sharing one run of running
// numbers each read as their own unbroken run, and a number typed apart
// (another prefix, no running number) is a row of its own. The counts are
// the documents', however the rows fall.
TEST_F(SectionsTest, DocumentsIssuedRangesFollowThePrintedNumbers)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Tailoring"}});
    struct Bill {
        qint64 series, no;
        QVariant bill;
        bool deleted = false;
    };
    const struct {
        const char *what;
        std::vector<Bill> bills;  // saved in this order, a deleted one deleted at once
        Rows ranges;              // from, to, total and cancelled, retail's rows first
    } cases[] = {
        {"printed out of the running order",
         {{1, 1, "ST-8"}, {1, 2, "ST-6"}, {1, 3, "ST-7"}},
         {{"ST-6", "ST-8", "3", "0"}}},
        {"two series interleaved in one run of running numbers",
         {{1, 1, "ST-6"}, {2, 2, "JW-1"}, {1, 3, "ST-7"}, {2, 4, "JW-2"}, {1, 5, "ST-8"}, {1, 6, "ST-9"},
          {1, 7, "ST-10"}, {2, 8, "JW-3"}, {1, 9, "ST-11", true}, {1, 10, "ST-12"}},
         {{"ST-6", "ST-12", "7", "1"}, {"JW-1", "JW-3", "3", "0"}}},
        {"a deleted bill whose running number lies before the run",
         {{1, 1, "ST-11", true}, {1, 2, "ST-6"}, {1, 3, "ST-7"}, {1, 4, "ST-8"}, {1, 5, "ST-9"}, {1, 6, "ST-10"}},
         {{"ST-6", "ST-11", "6", "1"}}},
        {"a typed bill without a running number",
         {{1, 0, "M-77"}, {1, 1, "A/1"}, {1, 2, "A/2"}, {1, 3, "A/3"}, {1, 4, "A/4"}, {1, 5, "A/5"}},
         {{"A/1", "A/5", "5", "0"}, {"M-77", "M-77", "1", "0"}}},
        {"a typed jump of the series' own prefix",
         {{1, 1, "ST-1"}, {1, 2, "ST-2"}, {1, 3, "ST-20"}, {1, 4, "ST-21"}},
         {{"ST-1", "ST-2", "2", "0"}, {"ST-20", "ST-21", "2", "0"}}},
        {"ten follows nine; a number past the last digit is the tail",
         {{1, 1, "9/A"}, {1, 2, "10/A"}, {1, 3, "11/B"}},
         {{"9/A", "10/A", "2", "0"}, {"11/B", "11/B", "1", "0"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM DeletedVoucher"));
        qint64 id = 0;
        for (const Bill &b : c.bills) {
            voucher({{"VoucherID", ++id}, {"TransactionType", "Sale"}, {"SaleTypeID", b.series}, {"VchNo", b.no},
                     {"EntryDate", "2024-04-10"}, {"PurchaseBillNo", b.bill}});
            if (b.deleted)
                VoucherStore::DeleteVoucher(gCompanyDb, id, {QStringLiteral("Voucher")});
        }
        const Rows rows = LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30));
        Rows ranges;
        for (const QStringList &r : rows)
            ranges.append(r.mid(DocsFrom, 4));
        EXPECT_EQ(ranges, c.ranges);
        // The file and the sheet carry the same ranges.
        ASSERT_EQ(DocsCsvRows(rows).size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(DocsCsvRows(rows)[i].mid(1, 2), rows[i].mid(DocsFrom, 2));
            EXPECT_EQ(DocsSheetRows(rows)[i].mid(1, 2), (QVariantList{rows[i][DocsFrom], rows[i][DocsTo]}));
        }
    }
}

// Two series of bills: numbered in one run or per series, a number between
// two of one series' bills is never a cancelled bill by itself, and it ends
// that series' range; a deleted bill counts in its own series' run.
TEST_F(SectionsTest, DocumentsIssuedChargeADeletedBillToItsOwnSeries)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Tailoring"}});
    struct Bill {
        qint64 no, series;
        bool deleted = false;
    };
    const struct {
        const char *what, *mode;
        std::vector<Bill> bills;
        Rows ranges;  // from, to, total and cancelled of each row, retail's first
    } cases[] = {
        {"one run, no gap",
         "Automatic",
         {{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}},
         {{"B1-1", "B1-1", "1", "0"},
          {"B1-3", "B1-3", "1", "0"},
          {"B1-5", "B1-5", "1", "0"},
          {"B2-2", "B2-2", "1", "0"},
          {"B2-4", "B2-4", "1", "0"}}},
        {"one run, tailoring 4 deleted",
         "Automatic",
         {{1, 1}, {2, 2}, {3, 1}, {4, 2, true}, {5, 2}, {6, 1}},
         {{"B1-1", "B1-1", "1", "0"},
          {"B1-3", "B1-3", "1", "0"},
          {"B1-6", "B1-6", "1", "0"},
          {"B2-2", "B2-2", "1", "0"},
          {"B2-4", "B2-5", "2", "1"}}},
        {"per series, a jump in each",
         "TypeWise",
         {{1, 1}, {3, 1}, {1, 2}, {2, 2}, {4, 2}},
         {{"B1-1", "B1-1", "1", "0"}, {"B1-3", "B1-3", "1", "0"}, {"B2-1", "B2-2", "2", "0"}, {"B2-4", "B2-4", "1", "0"}}},
        {"per series, retail 2 deleted",
         "TypeWise",
         {{1, 1}, {2, 1, true}, {3, 1}, {1, 2}},
         {{"B1-1", "B1-3", "3", "1"}, {"B2-1", "B2-1", "1", "0"}}},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM DeletedVoucher"));
        gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Sale = ?"), {QString::fromLatin1(c.mode)});
        qint64 id = 0;
        for (const Bill &b : c.bills) {
            voucher({{"VoucherID", ++id}, {"TransactionType", "Sale"}, {"SaleTypeID", b.series}, {"VchNo", b.no},
                     {"EntryDate", "2024-04-10"}, {"PurchaseBillNo", QStringLiteral("B%1-%2").arg(b.series).arg(b.no)}});
            if (b.deleted)
                VoucherStore::DeleteVoucher(gCompanyDb, id, {QStringLiteral("Voucher")});
        }
        Rows ranges;
        for (const QStringList &r : LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30)))
            ranges.append(r.mid(DocsFrom, 4));
        EXPECT_EQ(ranges, c.ranges) << c.what;
    }
}

// A month of one series whose bill numbers jumped past numbers of the same
// prefix held elsewhere (another series' bill, two credit notes, a bill of
// the month before), as the GST voucher's free-number rule leaves them: the
// series' ranges are its own runs, the cancelled bill inside its run.
TEST_F(SectionsTest, DocumentsIssuedRangesHoldOnlyTheSeriesOwnNumbers)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "GST Sale"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Job Work"}});
    gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Sale = 'TypeWise'"));
    qint64 id = 0;
    const auto doc = [&](const char *kind, qint64 series, qint64 no, const char *date, const QString &bill) {
        voucher({{"VoucherID", ++id}, {"TransactionType", kind}, {"SaleTypeID", series}, {"VchNo", no},
                 {"EntryDate", date}, {"PurchaseBillNo", bill}});
        return id;
    };
    for (qint64 n = 1; n <= 6; ++n) {
        const qint64 v = doc("Sale", 1, n, "2024-04-05", QStringLiteral("ST-%1").arg(n));
        if (n == 4)
            VoucherStore::DeleteVoucher(gCompanyDb, v, {QStringLiteral("Voucher")});
    }
    doc("Sale", 1, 10, "2024-03-28", QStringLiteral("ST-10"));  // the month before
    doc("Sale", 2, 9, "2024-04-12", QStringLiteral("ST-9"));    // another series, same prefix
    doc("Credit Note", 0, 7, "2024-04-14", QStringLiteral("ST-7"));
    doc("Credit Note", 0, 8, "2024-04-15", QStringLiteral("ST-8"));
    doc("Sale", 1, 11, "2024-04-20", QStringLiteral("ST-11"));
    const Rows rows = LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30));
    const Rows expected{
        {"Invoices for outward supply", "ST-1", "ST-6", "6", "1", "1"},
        {"Invoices for outward supply", "ST-11", "ST-11", "1", "0", "1"},
        {"Invoices for outward supply", "ST-9", "ST-9", "1", "0", "1"},
        {"Credit Note", "ST-7", "ST-8", "2", "0", "8"},
    };
    EXPECT_EQ(rows, expected);
    // The file and the sheet are written from the same rows.
    EXPECT_EQ(DocsCsvRows(rows)[1], (QStringList{"Invoices for outward supply", "ST-11", "ST-11", "1", "0"}));
    EXPECT_EQ(DocsSheetRows(rows)[0], (QVariantList{"Invoices for outward supply", "ST-1", "ST-6", 6.0, 1.0}));
}

// Numbered by sale type without prefixes, two series hold the same bill
// numbers: a deleted bill of one series is cancelled there even when the
// other series holds its number, and a number issued again in the same
// series is still no cancellation.
TEST_F(SectionsTest, DocumentsIssuedSeeAReissueOnlyInTheDeletedBillsSeries)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Tailoring"}});
    gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Sale = 'TypeWise'"));
    struct Bill {
        qint64 no, series;
        bool deleted = false;
    };
    const struct {
        const char *what;
        std::vector<Bill> bills;
        QStringList retail, tailoring;  // from, to, total and cancelled of each series' row
    } cases[] = {
        {"retail 5 deleted, tailoring 5 standing",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1, true}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}},
         {"1", "5", "5", "1"},
         {"1", "5", "5", "0"}},
        {"retail 3 deleted and issued again in retail",
         {{1, 1}, {2, 1}, {3, 1, true}, {3, 1}, {1, 2}, {2, 2}, {3, 2}},
         {"1", "3", "3", "0"},
         {"1", "3", "3", "0"}},
        {"both series' 2 deleted",
         {{1, 1}, {2, 1, true}, {3, 1}, {1, 2}, {2, 2, true}},
         {"1", "3", "3", "1"},
         {"1", "2", "2", "1"}},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM DeletedVoucher"));
        qint64 id = 0;
        for (const Bill &b : c.bills) {
            voucher({{"VoucherID", ++id}, {"TransactionType", "Sale"}, {"SaleTypeID", b.series}, {"VchNo", b.no},
                     {"EntryDate", "2024-04-10"}, {"PurchaseBillNo", QString::number(b.no)}});
            if (b.deleted)
                VoucherStore::DeleteVoucher(gCompanyDb, id, {QStringLiteral("Voucher")});
        }
        const Rows rows = LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30));
        ASSERT_EQ(rows.size(), 2) << c.what;
        EXPECT_EQ(rows[0].mid(DocsFrom, 4), c.retail) << c.what;
        EXPECT_EQ(rows[1].mid(DocsFrom, 4), c.tailoring) << c.what;
    }
}

TEST_F(SectionsTest, DocumentsIssuedBySeriesOrdersIFormAndNotes)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "B Wholesale"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 3}, {"SaleTypeName", "Idle"}});
    qint64 id = 1;
    auto doc = [&](const char *kind, qint64 series, qint64 no, const char *date, const QVariant &bill) {
        voucher({{"VoucherID", id++}, {"TransactionType", kind}, {"SaleTypeID", series}, {"VchNo", no},
                 {"EntryDate", date}, {"PurchaseBillNo", bill}});
    };
    doc("Sale", 1, 1, "2024-04-02", "R-1");
    doc("Sale", 1, 2, "2024-04-03", QVariant());  // no bill number: not counted, R-2 not printed
    doc("Sale", 1, 3, "2024-04-04", "R-3");
    doc("Sale", 1, 4, "2024-05-01", "R-4");       // after the period
    doc("Sale", 2, 7, "2024-04-10", "W,7");       // a comma in the bill number
    doc("Sale", 3, 1, "2024-03-10", "I-1");       // series without sales in the period
    doc("Order", 1, 1, "2024-04-05", "O-1");
    doc("Order", 1, 2, "2024-04-06", "O-2");
    doc("I Form", 0, 5, "2024-04-07", "F-5");
    doc("Credit Note", 0, 1, "2024-03-30", "C-1");  // before the period: no bearing on the last number
    doc("Sale Return", 0, 2, "2024-04-08", "C-2");
    doc("CREDIT-NOTE", 0, 3, "2024-04-09", "C-3");

    const Rows rows = LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30));
    const Rows expected{
        {"Invoices for outward supply", "W,7", "W,7", "1", "0", "1"},  // "B Wholesale" first by name
        // Orders and sales of a series are one printed series, by number.
        {"Invoices for outward supply", "O-1", "O-2", "2", "0", "1"},
        {"Invoices for outward supply", "R-1", "R-1", "1", "0", "1"},
        {"Invoices for outward supply", "R-3", "R-3", "1", "0", "1"},
        {"Invoices for outward supply", "F-5", "F-5", "1", "0", "1"},
        // Credit notes and sale returns number one series: one range.
        {"Credit Note", "C-2", "C-3", "2", "0", "8"},
    };
    EXPECT_EQ(rows, expected);
    const Rows csv = DocsCsvRows(rows);
    EXPECT_EQ(csv[0], (QStringList{"Invoices for outward supply", "W,7", "W,7", "1", "0"}));
    EXPECT_TRUE(LISTOFDOCS(gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30)).isEmpty());
}

// The kinds of one printed series take one range per run for each nature,
// however they alternate: credit notes and sale returns numbered 1 to 5 (the
// notes 1 to 3 and 5, the return 4) are one row, not "1 3 3", "5 5 1" and
// "4 4 1"; with the kinds alternating, 18 notes one row; orders and sales of
// a series numbered in one run likewise. Invoices and notes of one run each
// take their own rows: the other nature's numbers between neither end a
// range nor count in it, and a deleted number counts as cancelled for the
// nature of the kind that carried it; a number no document carried ends
// both; notes under a prefix of their own are a run of their own.
TEST_F(SectionsTest, DocumentsIssuedTakeOneRangePerRunOfASeries)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "GST Sale"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Job Work"}});
    struct Doc {
        const char *kind;
        qint64 no;
        bool deleted = false;
        const char *prefix = "";
        qint64 series = 1;  // a sale type, for the invoices
    };
    const struct {
        const char *what;
        std::vector<Doc> docs;
        Rows ranges;
    } cases[] = {
        {"notes 1-3 and 5, return 4",
         {{"Credit Note", 1}, {"Credit Note", 2}, {"Credit Note", 3}, {"Sale Return", 4}, {"Credit Note", 5}},
         {{"Credit Note", "1", "5", "5", "0"}}},
        {"18 alternating",
         [] {
             std::vector<Doc> d;
             for (qint64 n = 1; n <= 18; ++n)
                 d.push_back({n % 2 ? "Sale Return" : "Credit Note", n});
             return d;
         }(),
         {{"Credit Note", "1", "18", "18", "0"}}},
        {"every spelling of a note, a return deleted",
         {{"CREDIT-NOTE", 1}, {"Credit.Note", 2}, {"Sale Return", 3, true}, {"Credit Note", 4}},
         {{"Credit Note", "1", "4", "4", "1"}}},
        {"orders and sales of one run",
         {{"Order", 1}, {"Sale", 2}, {"Order", 3}, {"Sale", 4}},
         {{"Invoices for outward supply", "1", "4", "4", "0"}}},
        {"invoices 1-3 and 8, notes 4-7 between",
         {{"Sale", 1}, {"Sale", 2}, {"Sale", 3}, {"Credit Note", 4}, {"Sale Return", 5}, {"Credit.Note", 6},
          {"Credit Note", 7}, {"Sale", 8}},
         {{"Invoices for outward supply", "1", "8", "4", "0"}, {"Credit Note", "4", "7", "4", "0"}}},
        {"a deleted note between invoices, a deleted invoice between notes",
         {{"Sale", 1}, {"Credit Note", 2, true}, {"Sale", 3}, {"Sale", 4, true}, {"Credit Note", 5}},
         {{"Invoices for outward supply", "1", "4", "3", "1"}, {"Credit Note", "2", "5", "2", "1"}}},
        {"a number no document carried ends both natures",
         {{"Sale", 1}, {"Credit Note", 2}, {"Sale", 3}, {"Sale Return", 5}, {"Sale", 6}, {"Credit Note", 7}},
         {{"Invoices for outward supply", "1", "3", "2", "0"},
          {"Invoices for outward supply", "6", "6", "1", "0"},
          {"Credit Note", "2", "2", "1", "0"},
          {"Credit Note", "5", "7", "2", "0"}}},
        {"another sale type's invoice of the run between",
         {{"Sale", 1}, {"Sale", 2, false, "", 2}, {"Credit Note", 3}, {"Sale", 4}},
         {{"Invoices for outward supply", "1", "4", "2", "0"},
          {"Invoices for outward supply", "2", "2", "1", "0"},
          {"Credit Note", "3", "3", "1", "0"}}},
        {"notes under a prefix of their own",
         {{"Sale", 1}, {"Credit Note", 1, false, "CN/"}, {"Sale", 2}, {"Sale Return", 2, false, "CN/"}, {"Sale", 3},
          {"Credit Note", 3, false, "CN/"}},
         {{"Invoices for outward supply", "1", "3", "3", "0"}, {"Credit Note", "CN/1", "CN/3", "3", "0"}}},
    };
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM DeletedVoucher"));
        qint64 id = 0;
        for (const Doc &d : c.docs) {
            const bool invoice = QLatin1String(d.kind) == QLatin1String("Sale") || QLatin1String(d.kind) == QLatin1String("Order");
            voucher({{"VoucherID", ++id}, {"TransactionType", d.kind}, {"SaleTypeID", invoice ? d.series : 0},
                     {"VchNo", d.no}, {"EntryDate", "2024-04-10"},
                     {"PurchaseBillNo", QString::fromLatin1(d.prefix) + QString::number(d.no)}});
            if (d.deleted)
                VoucherStore::DeleteVoucher(gCompanyDb, id, {QStringLiteral("Voucher")});
        }
        Rows ranges;
        for (const QStringList &r : LISTOFDOCS(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30)))
            ranges.append(r.mid(DocsNature, 5));
        EXPECT_EQ(ranges, c.ranges) << c.what;
    }
}

TEST_F(SectionsTest, NilRatedFourRowsOfSalesAtRateZero)
{
    auto row = [this](const char *kind, const char *region, const char *itc, const char *zero, double rate,
                      double taxable, const char *date = "2024-05-10") {
        vat({{"TransactionType", kind}, {"Region", region}, {"InputTaxCredit", itc}, {"ZeroTaxType", zero},
             {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"EntryDate", date}});
    };
    row("Sale", "Central", "Y", "Nil Rated", 0, 100);
    row("Sale", "Local", "Y", "Exempt", 0, 200);
    row("Sale", "Central", "N", "Non GST", 0, 300);
    row("Sale", "Local", "N", "Nil Rated", 0, 1234567, "2024-05-01");  // first day
    row("Sale", "Local", "N", "Nil Rated", 0, 0.5, "2024-05-31");      // last day
    row("Sale Return", "Local", "N", "Nil Rated", 0, -50);              // returns change nothing
    row("Sale", "Local", "N", "Zero Rated", 0, 999);
    row("Sale", "Local", "N", "Nil Rated", 5, 999);                     // at a rate
    row("Sale", "Local", "N", "Nil Rated", 0, 999, "2024-06-01");       // outside
    const Rows rows = l1Load(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31));
    const Rows expected{{"Inter-State supplies to registered persons", "100.00", "0.00", "0.00"},
                        {"Intra-State supplies to registered persons", "0.00", "200.00", "0.00"},
                        {"Inter-State supplies to unregistered persons", "0.00", "0.00", "300.00"},
                        {"Intra-State supplies to unregistered persons", "1234567.50", "0.00", "0.00"}};
    EXPECT_EQ(rows, expected);
    const Rows empty = l1Load(gCompanyDb, QDate(2024, 7, 1), QDate(2024, 7, 31));
    ASSERT_EQ(empty.size(), 4);
    for (const QStringList &r : empty)
        EXPECT_EQ(r.mid(1), (QStringList{"0.00", "0.00", "0.00"}));
}

TEST_F(SectionsTest, ExportsOfExportSaleTypesOnly)
{
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Export"}, {"Region", "Central"}, {"TypeOfCentralTransaction", "Export"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Stock"}, {"Region", "Central"}, {"TypeOfCentralTransaction", "Stock"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 3}, {"SaleTypeName", "Others"}, {"Region", "Central"}, {"TypeOfCentralTransaction", "Others"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 4}, {"SaleTypeName", "Local"}, {"Region", "Local"}, {"TypeOfCentralTransaction", "Export"}});
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 5}, {"SaleTypeName", "Untyped"}, {"Region", "Central"}});
    auto row = [this](qint64 id, qint64 type, const char *kind, QVariant rate, QVariant taxable, QVariant total,
                      QVariant bill = "E-1") {
        vat({{"VoucherID", id}, {"SaleTypeID", type}, {"TransactionType", kind}, {"EntryDate", "2019-03-05"},
             {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"TotalAmount", total}, {"PurchaseBillNo", bill}});
    };
    row(1, 1, "Sale", 18.0, 6000.0, 11800.0);
    row(1, 1, "Sale", 18.0, 4000.0, 11800.0);
    row(2, 1, "Sale", 0.0, 500.0, 500.0, "E-2");
    row(3, 1, "Sale", QVariant(), QVariant(), QVariant(), QVariant());  // missing values
    row(4, 1, "Sale Return", 18.0, -100.0, -118.0);
    for (qint64 t : {2, 3, 4, 5})
        row(10 + t, t, "Sale", 18.0, 100.0, 118.0);
    const Rows rows = LoadAllExportInvoice(gCompanyDb, QDate(2019, 3, 1), QDate(2019, 3, 31));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"1", "WPAY", "E-1", "05-Mar-2019", "11800.00", "", "", "05-Mar-2019", "18.00",
                                    "6000.00", ""}));
    EXPECT_EQ(rows[1][ExpTaxable], QStringLiteral("4000.00"));
    EXPECT_EQ(rows[2][ExpType], QStringLiteral("WOPAY"));
    EXPECT_EQ(rows[3], (QStringList{"3", "WOPAY", "", "05-Mar-2019", "0.00", "", "", "05-Mar-2019", "0.00", "0.00", ""}));
    // A type switched away from export drops its sales at the next load.
    gCompanyDb.exec(QStringLiteral("UPDATE SaleType SET TypeOfCentralTransaction = 'Others' WHERE SaleTypeID = 1"));
    EXPECT_TRUE(LoadAllExportInvoice(gCompanyDb, QDate(2019, 3, 1), QDate(2019, 3, 31)).isEmpty());
    gCompanyDb.exec(QStringLiteral("UPDATE SaleType SET TypeOfCentralTransaction = 'export' WHERE SaleTypeID = 3"));
    EXPECT_EQ(LoadAllExportInvoice(gCompanyDb, QDate(2019, 3, 1), QDate(2019, 3, 31)).size(), 1);
}

TEST_F(SectionsTest, EveryLoaderThrowsOnAFailureInsteadOfGivingPartRows)
{
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher RENAME TO Voucher_gone"));
    const QDate a(2024, 4, 1), b(2024, 4, 30);
    EXPECT_THROW(B2bload(gCompanyDb, a, b, true), DbError);
    EXPECT_THROW(B2csload(gCompanyDb, a, b, "27"), DbError);
    EXPECT_THROW(B2clload(gCompanyDb, a, b), DbError);
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}});
    EXPECT_THROW(LISTOFDOCS(gCompanyDb, a, b), DbError);
    EXPECT_THROW(l1Load(gCompanyDb, a, b), DbError);
    EXPECT_THROW(LoadAllExportInvoice(gCompanyDb, a, b), DbError);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher_gone RENAME TO Voucher"));
}

// The column indexes the GSTR-1 workbook and JSON writers read.
TEST(SectionColumnsTest, IndexesReadByTheReturnWriters)
{
    EXPECT_EQ(int(B2bGstin), 0);
    EXPECT_EQ(int(B2bInvoiceNo), 1);
    EXPECT_EQ(int(B2bDate), 2);
    EXPECT_EQ(int(B2bName), 3);
    EXPECT_EQ(int(B2bPlace), 4);
    EXPECT_EQ(int(B2bBillAmount), 5);
    EXPECT_EQ(int(B2bTaxable), 8);
    EXPECT_EQ(int(B2bIgstRate), 9);
    EXPECT_EQ(int(B2bCess), 15);
    EXPECT_EQ(int(B2bVoucherId), 17);
    EXPECT_EQ(int(B2bRcm), 18);
    EXPECT_EQ(int(B2bAccountId), 19);
    EXPECT_EQ(B2bHeadings().size(), int(B2bColumnCount));
    EXPECT_EQ(int(B2csPlace), 1);
    EXPECT_EQ(int(B2csTaxable), 2);
    EXPECT_EQ(int(B2csIgstRate), 3);
    EXPECT_EQ(int(B2csAddAmount), 10);
    EXPECT_EQ(B2csHeadings().size(), 12);
    EXPECT_EQ(int(DocsTotal), 3);
    EXPECT_EQ(int(DocsKind), 5);
    EXPECT_EQ(DocsHeadings().size(), 6);
    EXPECT_EQ(NilHeadings().size(), 4);
    EXPECT_EQ(B2clHeadings().size(), int(B2clColumnCount));
    EXPECT_EQ(int(B2clEcGstin), 8);
    EXPECT_EQ(int(B2clIgst), 9);
    EXPECT_EQ(int(ExpType), 1);
    EXPECT_EQ(int(ExpTaxable), 9);
    EXPECT_EQ(ExportHeadings().size(), 11);
}

}  // namespace gst_test
