// Party lists, place of supply, balance, types, state codes and the bill
// number of a GST voucher over a company database.
#include "common/Db.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"

#include <gtest/gtest.h>

namespace GstVouchers {

// Three accounts that differ in group, state code, registration and opening balance, so each test
// can set one against another. The amount in OpBal has no sign and DC gives its side; OpBal1 holds
// the same amount signed, credit as minus, so 800 C is -800.
class GstVoucherPartyTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A group placed under group 16, so that an account reached only through a subgroup is
        // covered.
        gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                                       "VALUES (9100, 'City Debtors', 16)"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, PartyType, BillByBill, OpBal, "
            "DC, OpBal1) VALUES "
            "(9001, 'Aarav Textiles', 9100, '27', '27ABCDE1234F1Z5', 'Regular', 1, 100, 'D', 100), "
            "(9002, 'Bharat Cash', 11, '24', '', 'Unregistered', 0, 800, 'C', -800), "
            "(9003, 'Chirag Loans', 12, '', '', '', 0, 0, 'D', 0)"));
    }
};

// Credit terms list accounts in group 12 and in the subgroup of 16, and leave out the one in group
// 11, which cash terms do list.
TEST_F(GstVoucherPartyTest, ListsByTerms)
{
    const QStringList credit = PartyList(gCompanyDb, QStringLiteral("Credit"));
    EXPECT_TRUE(credit.contains(QStringLiteral("Aarav Textiles")));
    EXPECT_TRUE(credit.contains(QStringLiteral("Chirag Loans")));
    EXPECT_FALSE(credit.contains(QStringLiteral("Bharat Cash")));
    EXPECT_TRUE(PartyList(gCompanyDb, QStringLiteral("Cash")).contains(QStringLiteral("Bharat Cash")));
}

// The region comes from comparing the two state codes as they stand. Equal codes give Local, even
// when both are blank; a blank party code against "27" counts as different and gives Central.
TEST_F(GstVoucherPartyTest, PlaceOfSupply)
{
    struct Case {
        const char *party, *company, *region, *itc;
    } cases[] = {
        {"aarav textiles", "27", "Local", "Y"},
        {"Bharat Cash", "27", "Central", "N"},
        {"Chirag Loans", "27", "Central", "N"},
        {"Chirag Loans", "", "Local", "N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.party);
        // A new draft for each case, so that no value from the previous party can make a check
        // pass.
        GstVoucherDraft d;
        ApplyParty(d, LookupParty(gCompanyDb, QString::fromLatin1(c.party)), QString::fromLatin1(c.company));
        EXPECT_EQ(d.partyRegion, QString::fromLatin1(c.region));
        EXPECT_EQ(d.partyInputTaxCredit, QString::fromLatin1(c.itc));
        EXPECT_FALSE(d.accountId.isEmpty());
    }
    GstVoucherDraft d;
    ApplyParty(d, LookupParty(gCompanyDb, QStringLiteral("Aarav Textiles")), QStringLiteral("27"));
    EXPECT_EQ(d.partyBillByBill, QStringLiteral("Y"));
    // ApplyParty also writes the party's state code and GSTIN to globals, which are shared by all
    // drafts and hold the values of the party applied last.
    EXPECT_EQ(gPartyStateCode, QStringLiteral("27"));
    EXPECT_EQ(gPartyGSTIN, QStringLiteral("27ABCDE1234F1Z5"));
    // An unknown name clears the id, and never matches as a pattern.
    ApplyParty(d, LookupParty(gCompanyDb, QStringLiteral("Aarav%")), QStringLiteral("27"));
    EXPECT_TRUE(d.accountId.isEmpty());
}

// The balance is the signed opening amount plus the signed ledger amounts. Account 9001 gives 100
// + 900 - 400 = 600, a debit; 9002 gives -800 + 900 - 400 = -300, shown as 300.00 Cr. The entry
// with ON5 set to 1 counts like the others. A zero balance is labelled Cr.
TEST_F(GstVoucherPartyTest, Balance)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, Amount, DC, Amount1, ON5) "
                                   "VALUES (1, 9001, 'Aarav Textiles', 900, 'D', 900, 0), "
                                   "(2, 9001, 'Aarav Textiles', 400, 'C', -400, 1), "
                                   "(3, 9002, 'Bharat Cash', 900, 'D', 900, 0), "
                                   "(4, 9002, 'Bharat Cash', 400, 'C', -400, 0)"));
    EXPECT_EQ(BalanceLabel(GetPartyBalance(gCompanyDb, 9001)), QStringLiteral("(Bal = 600.00 Dr.)"));
    EXPECT_EQ(BalanceLabel(GetPartyBalance(gCompanyDb, 9002)), QStringLiteral("(Bal = 300.00 Cr.)"));
    EXPECT_EQ(BalanceLabel(GetPartyBalance(gCompanyDb, 9003)), QStringLiteral("(Bal = 0.00 Cr.)"));
}

// The arguments are the country, the company's code and the party's code. A blank country is
// checked as India is, while Nepal gives no message even with both codes blank. Codes that differ
// are accepted; only a missing one is reported.
TEST_F(GstVoucherPartyTest, StateCodeMessages)
{
    const QString company = QStringLiteral(
        "Company State Code can't be blank\rEnter State Code in Master -----> Company Info");
    const QString party = QStringLiteral(
        "Account Master State Code can't be blank\rEnter State Code in Master -----> Account");
    EXPECT_EQ(StateCodeMessage(QStringLiteral("India"), QString(), QStringLiteral("27")), company);
    EXPECT_EQ(StateCodeMessage(QString(), QStringLiteral("27"), QString()), party);
    EXPECT_EQ(StateCodeMessage(QStringLiteral("Nepal"), QString(), QString()), QString());
    EXPECT_EQ(StateCodeMessage(QStringLiteral("India"), QStringLiteral("27"), QStringLiteral("24")), QString());
}

TEST_F(GstVoucherPartyTest, BillNumberProposalAndDuplicates)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                   "(901, 'Retail Invoices', 'Taxable', 'INV/')"));
    GstVoucherDraft d;
    // The type is found whatever the case of its name. Its OT1 text becomes the prefix of the
    // proposed bill numbers.
    ApplyType(d, LookupType(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("retail invoices")));
    EXPECT_EQ(d.saleTypeId, QStringLiteral("901"));
    EXPECT_EQ(d.voucherTaxationType, QStringLiteral("Taxable"));
    ProposeBillNo(d, 7);
    EXPECT_EQ(d.billNo, QStringLiteral("INV/7"));
    ProposeBillNo(d, 8);  // still the proposal: proposed again
    EXPECT_EQ(d.billNo, QStringLiteral("INV/8"));
    d.billNo = QStringLiteral("A-1");
    ProposeBillNo(d, 9);  // typed over: kept
    EXPECT_EQ(d.billNo, QStringLiteral("A-1"));
    // The voucher number moves on to 9 even though the typed bill number was kept.
    EXPECT_EQ(d.vchNo, QStringLiteral("9"));

    // A debit note is proposed the bare number, though the draft has a prefix. A purchase gets no
    // proposal at all; its bill number is cleared first, because the "3" from the debit note would
    // otherwise still be there.
    GstVoucherDraft p;
    p.entryKind = QStringLiteral("Debit Note");
    p.billNoPrefix = QStringLiteral("INV/");
    ProposeBillNo(p, 3);
    EXPECT_EQ(p.billNo, QStringLiteral("3"));
    p.entryKind = QStringLiteral("Purchase");
    p.billNo.clear();
    ProposeBillNo(p, 3);
    EXPECT_TRUE(p.billNo.isEmpty());
    ApplyType(p, LookupType(gCompanyDb, QStringLiteral("Purchase"), QStringLiteral("No Such Type")));
    EXPECT_TRUE(p.saleTypeId.isEmpty());

    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, PurchaseBillNo, PartyName, "
                                   "EntryDate, TotalAmount) VALUES (77, 'Sale', 'INV/7', 'Aarav Textiles', "
                                   "'2025-06-03', 1500)"));
    // The bill number and the party both match without regard to case. The last argument is the id
    // of a voucher to leave out, and 0 leaves out none stored here.
    const auto dup = FindDuplicateBill(gCompanyDb, QStringLiteral("inv/7"), QStringLiteral("Sale"),
                                       QStringLiteral("AARAV TEXTILES"), 0);
    // Stops the test when nothing is found, because the next check dereferences the result.
    ASSERT_TRUE(dup);
    // The question shows the stored voucher, so the party appears as saved and not in the capitals
    // searched for.
    EXPECT_EQ(DuplicateBillQuestion(*dup), QStringLiteral("Same Bill No. has been already issued to\rDt.= 03-06-25\r"
                                                          "Party Name :- Aarav Textiles\rBill Amt. : 1500"));
    // Each of these three searches changes one thing and must find nothing: the voucher's own id
    // is left out, as when it is being edited, then the kind differs, then the party.
    EXPECT_FALSE(FindDuplicateBill(gCompanyDb, QStringLiteral("INV/7"), QStringLiteral("Sale"),
                                   QStringLiteral("Aarav Textiles"), 77));
    EXPECT_FALSE(FindDuplicateBill(gCompanyDb, QStringLiteral("INV/7"), QStringLiteral("Credit Note"),
                                   QStringLiteral("Aarav Textiles"), 0));
    EXPECT_FALSE(FindDuplicateBill(gCompanyDb, QStringLiteral("INV/7"), QStringLiteral("Sale"),
                                   QStringLiteral("Bharat Cash"), 0));
}

}  // namespace GstVouchers
