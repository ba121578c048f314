// The three reconciliation lists and their totals on hand-made books: which
// purchase rows match the imported portal lines (the supplier's current
// GSTIN and the voucher's bill number, letter case aside, nothing trimmed),
// which do not, and which portal lines were never entered.

#include <gtest/gtest.h>

#include "GstFixture.h"
#include "gst/Gstr2aReconciliation.h"

namespace gstr2a_reconciliation_test {

using Gstr2aRecon::List;

// Both ends belong to the period: the last case loads 2 June to 2 June and still gets the bill of
// that day.
const QDate kFrom(2025, 6, 1), kTo(2025, 6, 30);

// Each case writes rows straight into Account, Voucher, VAT and GSTR2A of gCompanyDb, and
// Gstr2aRecon::Load then reads them back as one of the three lists. A purchase needs all of
// account(), bill() and portal() to match: the account supplies the GSTIN, the voucher the bill
// number, and the portal line the counterpart of both.
class Gstr2aReconTest : public gst_test::GstTest {
protected:
    // Parties are numbered from 1 in the cases and stored above the
    // template's own accounts.
    static qint64 partyId(qint64 n) { return 99000 + n; }
    // OT21 is the GSTIN that the match compares with the portal line, not the GSTIN column of the
    // VAT row.
    void account(qint64 id, const QString &gstin)
    {
        gst_test::Insert(gCompanyDb, "Account", {{"AccountID", partyId(id)}, {"AccountName", QStringLiteral("Supplier %1").arg(id)},
                                                 {"OT21", gstin}, {"OT23", QStringLiteral("27")}});
    }
    // A voucher with one VAT row per rate; the row columns may be overridden.
    void bill(qint64 id, qint64 party, const QString &billNo, const QString &date, QList<double> rates = {18},
              const QVariantMap &over = {}, bool voucherRow = true)
    {
        // Without a Voucher row the VAT row stands alone. It still carries its own PurchaseBillNo,
        // but the match takes the number from the voucher.
        if (voucherRow)
            voucher({{"VoucherID", id}, {"TransactionType", "Purchase"}, {"SubType", "Target"}, {"PartyID", partyId(party)},
                     {"PurchaseBillNo", billNo}, {"EntryDate", date}});
        // Every row of a bill repeats the same TotalAmount, so a bill with rates 18 and 5 yields
        // two rows of 2350 each. Each tax half is rate * 5, that is half the rate on 1000: 90 for
        // 18 and 25 for 5.
        for (double rate : rates) {
            // The stored GSTIN, such as 27STORED1, differs on purpose from the one on the account,
            // so a match made on this column would fail the cases.
            QVariantMap row = {{"VoucherID", id},
                               {"EntryDate", date},
                               {"TransactionType", "Purchase"},
                               {"PurchaseBillNo", billNo},
                               {"PartyID", partyId(party)},
                               {"AccountID", partyId(party)},
                               {"GSTIN", QStringLiteral("27STORED%1").arg(party)},
                               {"StateCode", "27"},
                               {"Region", "Local"},
                               {"InputTaxCredit", "Y"},
                               {"IGSTPercentage", rate},
                               {"TaxPercentage", rate},
                               {"TaxableAmt", 1000},
                               {"SGSTAmount", rate * 5},
                               {"CGSTAmount", rate * 5},
                               {"IGSTAmount", 0},
                               {"AdditionalTaxAmount", 0},
                               {"TotalAmount", 2350}};
            // Overrides come last and so win over the defaults. They reach the VAT row alone: with
            // TransactionType overridden, a Voucher row written above still says Purchase.
            for (auto it = over.cbegin(); it != over.cend(); ++it)
                row[it.key()] = it.value();
            vat(row);
        }
    }
    // Rate and tax stay at 18 and 90 whatever txval is given, so cases that vary txval can check
    // the taxable and bill value but not the tax against the rate.
    void portal(const QString &gstin, const QString &inum, const QString &idt, double txval = 1000, double val = 1180)
    {
        gst_test::Insert(gCompanyDb, "GSTR2A", {{"GSTIN", gstin}, {"title", "b2b"}, {"inum", inum}, {"idt", idt},
                                                {"val", val}, {"rt", 18}, {"txval", txval}, {"samt", 90},
                                                {"camt", 90}, {"iamt", 0}, {"csamt", 0}, {"pos", "27"}});
    }
    // Order and repeats are kept, so comparing with a QStringList also checks the sorting and the
    // number of rows per bill.
    static QStringList bills(const QList<Gstr2aRecon::Row> &rows)
    {
        QStringList out;
        for (const auto &r : rows)
            out << r.invoiceNo;
        return out;
    }
    static QStringList bills(List list, QDate from = kFrom, QDate to = kTo)
    {
        return bills(Gstr2aRecon::Load(gCompanyDb, list, from, to));
    }
};

TEST_F(Gstr2aReconTest, MatchedAndSoftwareOnlyPartThePeriodsTaxedPurchases)
{
    account(1, QStringLiteral("27AAACA1111A1Z1"));
    account(2, QStringLiteral("27AAACB2222B1Z2"));
    bill(10, 1, QStringLiteral("A-1"), QStringLiteral("2025-06-02"));
    bill(11, 1, QStringLiteral("A-2"), QStringLiteral("2025-06-03"));
    bill(12, 2, QStringLiteral("B-1"), QStringLiteral("2025-06-04"), {18, 5});  // two rates, one bill
    bill(13, 2, QStringLiteral("B-2"), QStringLiteral("2025-07-04"));           // another period
    // The portal date lies outside June and the purchase still matches, because the period is
    // applied to the purchase's entry date in this list.
    portal(QStringLiteral("27AAACA1111A1Z1"), QStringLiteral("A-1"), QStringLiteral("2025-05-30"));  // filed in May
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("B-1"), QStringLiteral("2025-06-04"));
    // B-1 now has two VAT rows and two portal lines. The matched list must show two rows, one per
    // VAT row, and not the four that a plain join would give.
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("B-1"), QStringLiteral("2025-06-04"));  // a second rate line

    const auto matched = Gstr2aRecon::Load(gCompanyDb, List::Matched, kFrom, kTo);
    EXPECT_EQ(bills(matched), QStringList({"A-1", "B-1", "B-1"}));
    EXPECT_EQ(bills(List::SoftwareOnly), QStringList({"A-2"}));
    EXPECT_EQ(bills(List::PortalOnly), QStringList());

    // The two rows of B-1 carry the bill's value; the strip counts it once.
    const Gstr2aRecon::Totals t = Gstr2aRecon::Sum(matched);
    // A-1 and B-1 give 4700, while adding up all three rows would give 7050. Taxable and tax
    // amounts differ per row and are added for each one.
    EXPECT_DOUBLE_EQ(t.billValue, 2350 * 2);
    EXPECT_DOUBLE_EQ(t.taxable, 3000);
    EXPECT_DOUBLE_EQ(t.sgst, 90 + 90 + 25);
    // The last text is the sum of the taxes, 0 + 205 + 205 + 0 = 410.
    EXPECT_EQ(Gstr2aRecon::TotalTexts(t, false),
              QStringList({"4700.00", "3000.00", "0.00", "205.00", "205.00", "0.00", "410.00"}));
    // Row 2 is the 5 percent row of B-1. Cells prints plain numbers and the stored GSTIN, unlike
    // the two decimals of the totals.
    EXPECT_EQ(Gstr2aRecon::Cells(matched.at(2)),
              QStringList({"12", "27STORED2", "B-1", "04-06-2025", "2350", "5", "1000", "0", "25", "25", "0", "27"}));
}

TEST_F(Gstr2aReconTest, TheComparisonKey)
{
    struct Case {
        const char *what;
        QString accountGstin, billNo, portalGstin, portalInum;
        bool matches;
    };
    // The apostrophe would end an SQL string that was pasted in unescaped. INV% would match INV-9
    // if the number were used as a LIKE pattern instead of being compared for equality.
    const Case cases[] = {
        {"equal", "27AAACA1111A1Z1", "INV/9", "27AAACA1111A1Z1", "INV/9", true},
        {"letter case only", "27aaaca1111a1z1", "inv/9", "27AAACA1111A1Z1", "INV/9", true},
        {"a trailing blank", "27AAACA1111A1Z1", "INV/9 ", "27AAACA1111A1Z1", "INV/9", false},
        {"an apostrophe", "27AAACA1111A1Z1", "O'Brien/1", "27AAACA1111A1Z1", "O'Brien/1", true},
        {"a pattern character", "27AAACA1111A1Z1", "INV%", "27AAACA1111A1Z1", "INV-9", false},
        {"another supplier", "27AAACB2222B1Z2", "INV/9", "27AAACA1111A1Z1", "INV/9", false},
        {"no GSTIN on the account", "", "INV/9", "27AAACA1111A1Z1", "INV/9", false},
    };
    // Ids 99001 and 10 are used again by each case, so their rows must go first. Account loses
    // just that one row, as the template's own accounts stay.
    for (const Case &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM GSTR2A"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 99001"));
        account(1, c.accountGstin);
        bill(10, 1, c.billNo, QStringLiteral("2025-06-02"));
        portal(c.portalGstin, c.portalInum, QStringLiteral("2025-06-02"));
        // One purchase and one portal line make the lists complementary: a match fills Matched and
        // empties the other two, and a mismatch does the reverse.
        EXPECT_EQ(bills(List::Matched).size(), c.matches ? 1 : 0) << c.what;
        EXPECT_EQ(bills(List::SoftwareOnly).size(), c.matches ? 0 : 1) << c.what;
        EXPECT_EQ(bills(List::PortalOnly).size(), c.matches ? 0 : 1) << c.what;
    }
}

TEST_F(Gstr2aReconTest, TheAccountsCurrentGstinDecidesWhileTheColumnShowsTheStoredOne)
{
    account(1, QStringLiteral("27NEWGSTIN0001Z"));
    bill(10, 1, QStringLiteral("X-1"), QStringLiteral("2025-06-02"), {18}, {{"GSTIN", "27OLDGSTIN0001Z"}});
    portal(QStringLiteral("27OLDGSTIN0001Z"), QStringLiteral("X-1"), QStringLiteral("2025-06-02"));
    EXPECT_TRUE(bills(List::Matched).isEmpty());
    // Changing the portal side alone turns the mismatch into a match, while the VAT row keeps the
    // old GSTIN that the column must show.
    gCompanyDb.exec(QStringLiteral("UPDATE GSTR2A SET GSTIN = '27NEWGSTIN0001Z'"));
    const auto rows = Gstr2aRecon::Load(gCompanyDb, List::Matched, kFrom, kTo);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).gstin, QStringLiteral("27OLDGSTIN0001Z"));
}

TEST_F(Gstr2aReconTest, RowsInNeitherPurchaseList)
{
    account(1, QStringLiteral("27AAACA1111A1Z1"));
    // No portal line is imported here, so a row that the filter let through would turn up in
    // SoftwareOnly.
    bill(10, 1, QStringLiteral("ZERO"), QStringLiteral("2025-06-02"), {0});
    bill(11, 1, QStringLiteral("UNREG"), QStringLiteral("2025-06-02"), {18}, {{"InputTaxCredit", "N"}});
    bill(12, 1, QStringLiteral("STOCK"), QStringLiteral("2025-06-02"), {18}, {{"TransactionType", "Stock Receive"}});
    bill(13, 1, QStringLiteral("EXP"), QStringLiteral("2025-06-02"), {18}, {{"TransactionType", "Exp. Voucher"}});
    // The four kinds share id 14 and are written without a Voucher row. That does not explain
    // their absence, since a Purchase row without its voucher is listed as not filed; the
    // transaction type does.
    for (const char *kind : {"Purchase Return", "Debit Note", "Credit Note", "Sale"})
        bill(14, 1, QString::fromLatin1(kind), QStringLiteral("2025-06-02"), {18}, {{"TransactionType", kind}}, false);
    bill(15, 1, QStringLiteral("NULLRATE"), QStringLiteral("2025-06-02"), {18}, {{"IGSTPercentage", QVariant()}});
    EXPECT_TRUE(bills(List::Matched).isEmpty());
    EXPECT_TRUE(bills(List::SoftwareOnly).isEmpty());
}

TEST_F(Gstr2aReconTest, ATaxRowWithoutItsAccountOrVoucherIsListedAsNotFiled)
{
    account(1, QStringLiteral("27AAACA1111A1Z1"));
    bill(10, 77, QStringLiteral("NOACC"), QStringLiteral("2025-06-02"));                    // no Account 77
    bill(11, 1, QStringLiteral("NOVCH"), QStringLiteral("2025-06-03"), {18}, {}, false);  // no Voucher row
    // This line agrees with the account's GSTIN and with the number on the VAT row, yet NOVCH
    // stays unmatched for want of a voucher.
    portal(QStringLiteral("27AAACA1111A1Z1"), QStringLiteral("NOVCH"), QStringLiteral("2025-06-03"));
    EXPECT_EQ(bills(List::SoftwareOnly), QStringList({"NOACC", "NOVCH"}));
    EXPECT_TRUE(bills(List::Matched).isEmpty());
    // Null state code and amounts show as 0.
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET StateCode = NULL, CGSTAmount = NULL WHERE VoucherID = 10"));
    const auto rows = Gstr2aRecon::Load(gCompanyDb, List::SoftwareOnly, kFrom, kTo);
    // mid(7) skips the cells up to the taxable amount and leaves IGST, CGST, SGST, cess and state
    // code. The nulled CGST reads 0 beside an SGST of 90.
    EXPECT_EQ(Gstr2aRecon::Cells(rows.at(0)).mid(7), QStringList({"0", "0", "90", "0", "0"}));
}

TEST_F(Gstr2aReconTest, ThePortalListOfLinesNeverEntered)
{
    account(1, QStringLiteral("27AAACA1111A1Z1"));
    account(2, QStringLiteral("27AAACB2222B1Z2"));
    // The search for an entered bill is not limited to the period: this April purchase removes the
    // June portal line from the list.
    bill(10, 1, QStringLiteral("A-1"), QStringLiteral("2025-04-02"));  // entered in April
    // A journal of the supplier carrying the number counts as entered.
    voucher({{"VoucherID", 20}, {"TransactionType", "Journal"}, {"PartyID", partyId(2)}, {"PurchaseBillNo", "B-5"},
             {"EntryDate", "2025-01-01"}});
    portal(QStringLiteral("27AAACA1111A1Z1"), QStringLiteral("A-1"), QStringLiteral("2025-06-10"));
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("B-5"), QStringLiteral("2025-06-11"));
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("B-9"), QStringLiteral("2025-06-12"), 1000, 1500);
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("b-9"), QStringLiteral("2025-06-12"), 400, 1500);
    // Inserted after B-9 but dated three days earlier, B-8 has to come first in the list.
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("B-8"), QStringLiteral("2025-06-09"), 200, 236);
    portal(QStringLiteral("27AAACB2222B1Z2"), QStringLiteral("B-7"), QStringLiteral("2025-07-01"));  // July
    const auto rows = Gstr2aRecon::Load(gCompanyDb, List::PortalOnly, kFrom, kTo);
    EXPECT_EQ(bills(rows), QStringList({"B-8", "B-9", "b-9"}));
    // A portal line has no purchase behind it, so its id is 0 and the id cell is blank rather than
    // "0".
    EXPECT_EQ(rows.at(0).voucherId, 0);
    EXPECT_EQ(Gstr2aRecon::Cells(rows.at(0)).at(0), QString());
    // One invoice split over two lines counts its value once.
    EXPECT_DOUBLE_EQ(Gstr2aRecon::Sum(rows).billValue, 236 + 1500);
    // The taxable amounts of both halves count, 200 + 1000 + 400, although B-9 and b-9 are one
    // invoice for the bill value.
    EXPECT_DOUBLE_EQ(Gstr2aRecon::Sum(rows).taxable, 1600);
}

TEST_F(Gstr2aReconTest, EmptyAndReversedPeriods)
{
    account(1, QStringLiteral("27AAACA1111A1Z1"));
    bill(10, 1, QStringLiteral("A-1"), QStringLiteral("2025-06-02"));
    portal(QStringLiteral("27AAACZ9999Z1Z9"), QStringLiteral("Z-1"), QStringLiteral("2025-06-02"));
    // Both an unmatched purchase and an unmatched portal line exist, so these lists are empty
    // because of the reversed dates and not for lack of data.
    for (List l : {List::Matched, List::SoftwareOnly, List::PortalOnly})
        EXPECT_TRUE(Gstr2aRecon::Load(gCompanyDb, l, kTo, kFrom).isEmpty());
    EXPECT_EQ(bills(List::SoftwareOnly, QDate(2025, 6, 2), QDate(2025, 6, 2)), QStringList({"A-1"}));
    // With true as second argument, totals of nothing read as a bare 0, except the last text,
    // which keeps its two decimals.
    EXPECT_EQ(Gstr2aRecon::TotalTexts({}, true), QStringList({"0", "0", "0", "0", "0", "0", "0.00"}));
}

}  // namespace gstr2a_reconciliation_test
