// The purchase screen's reads and writes on the company's books: supplier and
// item look-ups, the balance, numbers, the duplicate bill, the save checks,
// dates and the delete.
#include "masters/VoucherNumberingStore.h"
#include "purchases/PurchaseLookups.h"

#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"

#include <QtSql/QSqlQuery>
#include <functional>

namespace Purchases {

namespace {

// The helpers write rows by SQL instead of saving a bill, so a test picks its own ids, dates and
// balances. They don't keep the tables in step with each other: a test that needs an account's
// stored balance to match its ledger sets it itself.
class PurchaseBooksTest : public CompanyTest {
protected:
    // The opening balance goes in twice: OpBal as given, and OpBal1 with a sign, plus for "D" and
    // minus otherwise. 500 with "C" is stored as 500 and -500. A state or GSTIN left out becomes
    // NULL, not an empty text.
    void addAccount(qint64 id, const QString &name, int group, const QString &state = QString(),
                    const QString &gstin = QString(), double opBal = 0, const QString &dc = QStringLiteral("D"),
                    double amount1 = 0)
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, "
                                       "OT23, OT21, OpBal, DC, OpBal1, Amount1, PartyType, City) VALUES "
                                       "(?, ?, ?, 'G', ?, ?, ?, ?, ?, ?, 'Dealer', 'Surat')"),
                        {id, name, group, state.isNull() ? QVariant() : QVariant(state),
                         gstin.isNull() ? QVariant() : QVariant(gstin), opBal, dc,
                         dc == QLatin1String("D") ? opBal : -opBal, amount1});
    }
    // Debits are positive and credits negative. The date is fixed at 01-05-2025, so a test about
    // dates has to insert its own lines. Account.Amount1 is left as it was.
    void addLedger(qint64 voucherId, qint64 account, double amount1, int on5 = 0)
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, Amount1, ON5, EntryDate) VALUES "
                                       "(?, ?, ?, ?, '2025-05-01')"),
                        {voucherId, account, amount1, on5});
    }
    // Writes the Voucher row alone, without ledger or stock lines. The total is fixed at 1180,
    // which is the amount the duplicate bill messages below show.
    void addVoucher(qint64 id, const QString &kind, const QString &vchNo, const QString &billNo, const QString &party,
                    const QString &date = QStringLiteral("2025-05-02"))
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, PurchaseBillNo, "
                                       "PartyName, EntryDate, TotalAmount) VALUES (?, ?, 'Target', ?, ?, ?, ?, 1180)"),
                        {id, kind, vchNo, billNo, party, date});
    }
};

}  // namespace

TEST_F(PurchaseBooksTest, SupplierListByTermsGroupsPrefixAndCap)
{
    // Group 501 sits directly under 17 and 502 under 501, which gives the list one level it must
    // include and one it must not.
    gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) VALUES "
                                   "(501, 'Weavers', 17), (502, 'Small Weavers', 501)"));
    addAccount(5001, QStringLiteral("Mehta Mills"), 17, QStringLiteral("27"), QString(), 0, QStringLiteral("D"), 300);
    // The small first letter tests the sorting as well as the match: a plain byte order would put
    // "Mehta Mills" ahead of it.
    addAccount(5002, QStringLiteral("mehra weaves"), 501);
    addAccount(5003, QStringLiteral("Mehul Deep"), 502);  // two levels down
    // Group 12 is listed for Cash but not for Credit, so this name tells the two terms apart.
    addAccount(5004, QStringLiteral("Mehsana Bank"), 12);
    addAccount(5005, QStringLiteral("Me_% Odd"), 16);

    auto names = [](const QList<SupplierRow> &rows) {
        QStringList l;
        for (const SupplierRow &r : rows)
            l << r.name;
        return l;
    };
    // Credit takes groups 16 and 17 and what lies directly under 17. Mehul Deep in group 502 is
    // too deep, and Mehsana Bank is in the wrong group.
    EXPECT_EQ(names(SupplierList(gCompanyDb, QStringLiteral("Credit"), QStringLiteral("MEH"))),
              (QStringList{"mehra weaves", "Mehta Mills"}));
    // Cash gives the Credit names plus the account in group 12, in one alphabetical order.
    EXPECT_EQ(names(SupplierList(gCompanyDb, QStringLiteral("Cash"), QStringLiteral("meh"))),
              (QStringList{"mehra weaves", "Mehsana Bank", "Mehta Mills"}));
    // A term the list doesn't know gives no rows, rather than falling back to one of the others.
    EXPECT_TRUE(SupplierList(gCompanyDb, QStringLiteral("Other"), QString()).isEmpty());
    // The typed text is literal: "_" and "%" are no wildcards.
    EXPECT_EQ(names(SupplierList(gCompanyDb, QStringLiteral("Credit"), QStringLiteral("Me_%"))), (QStringList{"Me_% Odd"}));
    const auto rows = SupplierList(gCompanyDb, QStringLiteral("Credit"), QStringLiteral("Mehta"));
    ASSERT_EQ(rows.size(), 1);
    // No ledger line was added, so the 300.00 comes from the Amount1 stored on the account.
    // SupplierBalance further down adds up the ledger instead.
    EXPECT_EQ(rows[0].closingBal, QStringLiteral("300.00 Dr."));
    // A zero balance is shown as a credit.
    EXPECT_EQ(SupplierList(gCompanyDb, QStringLiteral("Credit"), QStringLiteral("mehra"))[0].closingBal,
              QStringLiteral("0.00 Cr."));

    // The numbers are padded to three digits so that the order by name is also the order by
    // number. That makes the cut predictable: 100 of the 120 rows, starting at 000.
    for (int i = 0; i < 120; ++i)
        addAccount(6000 + i, QStringLiteral("Supplier %1").arg(i, 3, 10, QLatin1Char('0')), 16);
    const auto capped = SupplierList(gCompanyDb, QStringLiteral("Credit"), QStringLiteral("Supplier"));
    EXPECT_EQ(capped.size(), 100);
    EXPECT_EQ(capped.first().name, QStringLiteral("Supplier 000"));
}

TEST_F(PurchaseBooksTest, SupplierRegionAndInputCredit)
{
    // Among these four accounts this one alone has a GSTIN. The table below shows that the input
    // credit hangs on that, while region, party type line and tax caption hang on the state code
    // against the company's.
    addAccount(5001, QStringLiteral("Mehta Mills"), 17, QStringLiteral("27"), QStringLiteral("27ABCDE1234F1Z5"));
    addAccount(5002, QStringLiteral("Delhi Cloth"), 17, QStringLiteral("07"));
    addAccount(5003, QStringLiteral("No Code"), 17);
    // The codes are compared as text: "7" is not "07", so this supplier counts as being in another
    // state.
    addAccount(5004, QStringLiteral("Seven"), 17, QStringLiteral("7"));
    struct Case {
        const char *name, *company, *region, *itc, *gstLine, *typeLine, *caption;
    } cases[] = {
        {"mehta mills", "27", "Local", "Y", "GST No.: 27ABCDE1234F1Z5", "Party Type : (W)", "SGST + CGST"},
        {"Delhi Cloth", "27", "Central", "N", "GST No.:  UNREGISTER  ", "Party Type : (O)", "IGST"},
        {"No Code", "27", "Central", "N", "GST No.:  UNREGISTER  ", "Party Type : (O)", "IGST"},
        {"No Code", "", "Local", "N", "GST No.:  UNREGISTER  ", "Party Type : (W)", "SGST + CGST"},
        {"Seven", "07", "Central", "N", "GST No.:  UNREGISTER  ", "Party Type : (O)", "IGST"},
    };
    for (const Case &c : cases) {
        const auto s = FindSupplier(gCompanyDb, QString::fromLatin1(c.name), QString::fromLatin1(c.company));
        // Stops the test here, as the lines below read through the optional.
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->region, QString::fromLatin1(c.region)) << c.name << " / " << c.company;
        EXPECT_EQ(s->inputTaxCredit, QString::fromLatin1(c.itc));
        EXPECT_EQ(s->gstLine, QString::fromLatin1(c.gstLine));
        EXPECT_EQ(s->partyTypeLine, QString::fromLatin1(c.typeLine));
        EXPECT_EQ(s->taxCaption, QString::fromLatin1(c.caption));
    }
    // The whole name is needed here, though its case doesn't matter. SupplierList, in contrast,
    // takes the beginning of a name.
    EXPECT_FALSE(FindSupplier(gCompanyDb, QStringLiteral("Mehta"), QStringLiteral("27")));
    PurchaseDraft d;
    QString discount = QStringLiteral("2");
    // The draft gets the name as the account spells it, not as it was typed. The discount is
    // handed over by pointer because the supplier's own rate may replace it.
    ConfirmSupplier(d, *FindSupplier(gCompanyDb, QStringLiteral("MEHTA MILLS"), QStringLiteral("27")), true, &discount);
    EXPECT_EQ(d.accountName, QStringLiteral("Mehta Mills"));
    EXPECT_EQ(d.accountId, QStringLiteral("5001"));
    EXPECT_EQ(d.billPartyType, QStringLiteral("Dealer"));
    EXPECT_EQ(discount, QStringLiteral("2"));  // no discount rate on the account
}

TEST_F(PurchaseBooksTest, BalanceOfBothBooksLeavingOutTheBillOnScreen)
{
    // The opening 500 is a credit, so the sum starts at -500.
    addAccount(5001, QStringLiteral("Mehta Mills"), 17, QString(), QString(), 500, QStringLiteral("C"));
    addLedger(10, 5001, 500);
    addLedger(11, 5001, 200, 1);  // the second set of books counts too
    addLedger(12, 5001, 100);
    // -500 + 500 + 200 + 100 = 300, a debit. The account's Amount1 is 0 here, so the figure can
    // only come from the opening balance and the ledger.
    EXPECT_EQ(BalanceLine(*SupplierBalance(gCompanyDb, QStringLiteral("mehta mills"), QString())),
              QStringLiteral("Balance : 300.00 Dr."));
    // Without the 100 of voucher 12 the balance is 200. A bill being edited would otherwise be
    // counted in the balance shown beside it.
    EXPECT_EQ(BalanceLine(*SupplierBalance(gCompanyDb, QStringLiteral("Mehta Mills"), QStringLiteral("12"))),
              QStringLiteral("Balance : 200.00 Dr."));
    addLedger(13, 5001, -300);
    // The -300 brings the sum to exactly 0, which reads as a credit. Voucher id "0" leaves nothing
    // out.
    EXPECT_EQ(BalanceLine(*SupplierBalance(gCompanyDb, QStringLiteral("Mehta Mills"), QStringLiteral("0"))),
              QStringLiteral("Balance : 0.00 Cr."));
    // An unknown name gives no balance at all, which differs from a balance of zero.
    EXPECT_FALSE(SupplierBalance(gCompanyDb, QStringLiteral("Nobody"), QString()));
}

// The balance beside the supplier is its balance on the bill's date: lines
// dated after it don't count, those of the day do, and the bill on screen
// stays left out. The lines above are of 01-05; these of 28-05 and 31-05.
TEST_F(PurchaseBooksTest, TheSupplierBalanceIsTheBalanceOnTheBillsDate)
{
    // Starts at -500, and the line of 01-05 brings it to -300.
    addAccount(5001, QStringLiteral("Mehta Mills"), 17, QString(), QString(), 500, QStringLiteral("C"));
    addLedger(10, 5001, 200);
    // addLedger has a fixed date, so lines of other days are inserted here, each under a voucher
    // id that a case can leave out.
    const auto dated = [](qint64 voucher, double amount, const char *date) {
        gCompanyDb.exec(
            QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, Amount1, ON5, EntryDate) VALUES (?, 5001, ?, 0, ?)"),
            {voucher, amount, QString::fromLatin1(date)});
    };
    dated(20, 10000, "2025-05-28");
    dated(21, -700, "2025-05-31");
    // On 30-04 only the opening -500 counts. From 01-05 it is -300, from 28-05 -300 + 10000 =
    // 9700, and after 31-05 9700 - 700 = 9000. Leaving out voucher 20 on 28-05 gives -300 again. A
    // null date sets no limit, so all lines count.
    const struct {
        QDate day;
        const char *bill, *shown;
    } cases[] = {
        {QDate(2025, 4, 30), "", "Balance : 500.00 Cr."},   {QDate(2025, 5, 1), "", "Balance : 300.00 Cr."},
        {QDate(2025, 5, 24), "", "Balance : 300.00 Cr."},   {QDate(2025, 5, 28), "", "Balance : 9700.00 Dr."},
        {QDate(2025, 5, 28), "20", "Balance : 300.00 Cr."}, {QDate(2025, 6, 30), "", "Balance : 9000.00 Dr."},
        {QDate(), "", "Balance : 9000.00 Dr."},
    };
    for (const auto &c : cases) {
        // Names the day and the bill in each failure message, since all rows of the table fail on
        // the same lines.
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " " + c.bill);
        const auto b = SupplierBalance(gCompanyDb, QStringLiteral("Mehta Mills"), QString::fromLatin1(c.bill), c.day);
        ASSERT_TRUE(b);
        EXPECT_EQ(BalanceLine(*b), QString::fromLatin1(c.shown));
    }
}

TEST_F(PurchaseBooksTest, ItemsWithTheirSlab)
{
    // The rates are on the slab and not on the items, so the cess of 1 and the IGST of 5 read
    // further down have to come through VatSlabID.
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, AdditionalTaxPercentage) VALUES (61, 'GST 5%', 'GST', 2.5, 2.5, 5, 1)"));
    // Linen has neither price nor HSN code, to show how NULL is printed.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OM2, VatSlabID, VatSlabName, SalePrice, HSNCode, "
                                   "ItemGroupID, ItemGroupName) VALUES (71, 'Shirting', 'SH1', 61, 'GST 5%', 120, '5208', "
                                   "3, 'Cloth'), (72, 'Linen', 'SHL', 61, 'GST 5%', NULL, NULL, 3, 'Cloth')"));
    // The text may begin the name or the short name in OM2: "sh" finds Shirting by both and Linen
    // by SHL. The rows are ordered by name.
    const auto list = ItemList(gCompanyDb, QStringLiteral("sh"));
    ASSERT_EQ(list.size(), 2);  // Linen is listed by its short name
    EXPECT_EQ(list[0].name, QStringLiteral("Linen"));
    EXPECT_EQ(list[0].slabName, QStringLiteral("GST 5%"));
    // Enter in the box picks by name only.
    EXPECT_EQ(PickItemByPrefix(gCompanyDb, QStringLiteral("sh"))->name, QStringLiteral("Shirting"));
    // "shl" begins Linen's short name but no item name, so nothing is picked although the list
    // would show Linen.
    EXPECT_FALSE(PickItemByPrefix(gCompanyDb, QStringLiteral("shl")));
    const auto item = ItemNamed(gCompanyDb, QStringLiteral("SHIRTING"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->hasSlab);
    EXPECT_EQ(item->cess, 1.0);
    EXPECT_EQ(item->igst, 5.0);
    // ItemNamed wants the full name, in either case; a beginning is not enough.
    EXPECT_FALSE(ItemNamed(gCompanyDb, QStringLiteral("Shirt")));
    EXPECT_EQ(ItemPriceLine(gCompanyDb, 71), QStringLiteral("Sale Price.= 120HSN : 5208"));
    // A NULL price reads as 0 and a NULL code as nothing.
    EXPECT_EQ(ItemPriceLine(gCompanyDb, 72), QStringLiteral("Sale Price.= 0HSN : "));
}

TEST_F(PurchaseBooksTest, NumbersPerKindAndTheBillNumberBox)
{
    // With no voucher of the kind the numbering starts at 1.
    EXPECT_EQ(NextVchNo(gCompanyDb, kPurchase), 1);
    addVoucher(1, kPurchase, QStringLiteral("9"), QStringLiteral("A1"), QStringLiteral("Mehta Mills"));
    addVoucher(2, kStockReceive, QStringLiteral("30"), QStringLiteral("A1"), QStringLiteral("Mehta Mills"));
    // One more than the highest number of the same kind: 9 gives 10, and the stock receipt's 30
    // doesn't raise the purchase number.
    EXPECT_EQ(NextVchNo(gCompanyDb, kPurchase), 10);
    EXPECT_EQ(NextVchNo(gCompanyDb, kStockReceive), 31);

    PurchaseDraft d;
    ProposeBillNo(d, 10, true);
    EXPECT_EQ(d.billNo, QStringLiteral("10"));
    ProposeBillNo(d, 11, true);  // still the proposal: follows the number
    EXPECT_EQ(d.billNo, QStringLiteral("11"));
    d.billNo = QStringLiteral("INV-77");
    ProposeBillNo(d, 12, true);  // a typed supplier number stays
    EXPECT_EQ(d.billNo, QStringLiteral("INV-77"));
    // The voucher number moves on to 12 even though the typed bill number stays.
    EXPECT_EQ(d.vchNo, QStringLiteral("12"));
}

TEST_F(PurchaseBooksTest, DuplicateSupplierBillNumber)
{
    addVoucher(4, kPurchase, QStringLiteral("9"), QStringLiteral("A1"), QStringLiteral("Mehta Mills"),
               QStringLiteral("2025-05-02"));
    // The last argument is the voucher to leave out, 0 for a bill not saved yet. Bill number and
    // party match whatever their case, and the message shows the party as it was stored.
    const auto msg = DuplicateBillMessage(gCompanyDb, QStringLiteral("a1"), kPurchase, QStringLiteral("MEHTA MILLS"), 0);
    ASSERT_TRUE(msg);
    EXPECT_EQ(*msg, QStringLiteral("Same Bill No. has been already issued to\rDt.= 02-05-25\rParty Name :- Mehta "
                                   "Mills\rBill Amt. : 1180"));
    // Number, party and kind must all agree. Another party or another kind with the same number
    // passes.
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("A1"), kPurchase, QStringLiteral("Other"), 0));
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("A1"), kStockReceive, QStringLiteral("Mehta Mills"), 0));
    // The bill's own row is left out when it is saved again.
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("A1"), kPurchase, QStringLiteral("Mehta Mills"), 4));
}

// A stock receipt's bill number is the supplier's, as a purchase's is: it
// is taken once per supplier within its kind, so another supplier's receipt
// of the same number passes (two suppliers may both send bill 1; the check
// across suppliers refused it). Only the shop's own numbers (a return's, a
// note's) go to the series reader. The receipt saved again with its own
// number, and a deleted receipt's number typed again, pass.
TEST_F(PurchaseBooksTest, AStockReceiptNumberIsTakenOncePerSupplier)
{
    addVoucher(4, kStockReceive, QStringLiteral("30"), QStringLiteral("SR-1"), QStringLiteral("Mehta Mills"),
               QStringLiteral("2025-05-02"));
    // SR-2 exists only among the deleted vouchers, so a check that looked there would refuse it.
    gCompanyDb.exec(QStringLiteral("INSERT INTO DeletedVoucher (VoucherID, TransactionType, EntryDate, PurchaseBillNo) "
                                   "VALUES (5, 'Stock Receive', '2025-05-03', 'SR-2')"));
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("sr-1"), kStockReceive, QStringLiteral("Rao Textiles"), 0));
    const auto taken = DuplicateBillMessage(gCompanyDb, QStringLiteral("sr-1"), kStockReceive, QStringLiteral("MEHTA MILLS"), 0);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, QStringLiteral("Same Bill No. has been already issued to\rDt.= 02-05-25\rParty Name :- Mehta "
                                     "Mills\rBill Amt. : 1180"));
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("SR-1"), kStockReceive, QStringLiteral("Mehta Mills"), 4));
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("SR-2"), kStockReceive, QStringLiteral("Mehta Mills"), 0));
    EXPECT_FALSE(DuplicateBillMessage(gCompanyDb, QStringLiteral("SR-1"), kPurchase, QStringLiteral("Mehta Mills"), 0));
    // Which kinds carry the supplier's number, and which the shop's own.
    const struct {
        const char *kind;
        bool suppliers;
    } kinds[] = {{"Purchase", true}, {"Stock Receive", true}, {"stock receive", true},
                 {"Purchase Return", false}, {"Debit Note", false}};
    // "stock receive" in small letters is in the table because the kind is recognised whatever its
    // case.
    for (const auto &k : kinds)
        EXPECT_EQ(CarriesSuppliersNumber(QString::fromLatin1(k.kind)), k.suppliers) << k.kind;
    // A kind of the shop's own numbers: the series reader decides, across parties.
    addVoucher(6, QStringLiteral("Purchase Return"), QStringLiteral("1"), QStringLiteral("PR-1"), QStringLiteral("Mehta Mills"));
    // The refusal is compared with what the series reader itself answers, so the test doesn't
    // repeat its wording. PR-1 was used for Mehta Mills and is still refused for Rao Textiles.
    EXPECT_EQ(DuplicateBillMessage(gCompanyDb, QStringLiteral("PR-1"), QStringLiteral("Purchase Return"),
                                   QStringLiteral("Rao Textiles"), 0),
              std::optional<QString>(VoucherNumberingStore::BillNoRefusal(gCompanyDb, QStringLiteral("Purchase Return"),
                                                                          QStringLiteral("PR-1"))));
    // The comparison above shows only that the two agree; this shows that they agree on a refusal.
    EXPECT_TRUE(DuplicateBillMessage(gCompanyDb, QStringLiteral("PR-1"), QStringLiteral("Purchase Return"),
                                     QStringLiteral("Rao Textiles"), 0));
}

// These functions work on their arguments alone, so the test needs no company database.
TEST(PurchaseDates, DueAndBillDateCompletion)
{
    // The year runs from April to March, so a month decides its calendar year: 10-05 becomes 2024
    // and 10-02 becomes 2025.
    const QDate min(2024, 4, 1), max(2025, 3, 31);
    struct Case {
        const char *typed;
        bool valid;
        const char *text;
    } cases[] = {{"10-05", true, "10-05-2024"},      {"10.05", true, "10-05-2024"}, {"10-05-2026", true, "10-05-2024"},
                 {"10-02", true, "10-02-2025"},      {"", true, ""},                {"abc", false, "abc"},
                 {"29-02", false, "29-02"}};
    // A typed year gives way to the one that fits: 10-05-2026 becomes 10-05-2024. 29-02 belongs to
    // 2025, which has no such day, so it is refused. A refused text comes back as typed.
    for (const Case &c : cases) {
        const DateEntry e = CompleteDueDate(QString::fromLatin1(c.typed), min, max, 2024, 2025);
        EXPECT_EQ(e.valid, c.valid) << c.typed;
        EXPECT_EQ(e.text, QString::fromLatin1(c.text)) << c.typed;
    }
    // A day alone takes month and year from the current date passed in, 20-12-2024, so "7" becomes
    // 07-12-2024.
    const DateEntry seven = CompleteBillDate(QStringLiteral("7"), min, max, QDate(2024, 4, 1), QDate(2024, 12, 20), 2024, 2025);
    EXPECT_TRUE(seven.valid);
    EXPECT_EQ(seven.text, QStringLiteral("07-12-2024"));
    EXPECT_EQ(seven.date, QDate(2024, 12, 7));
    // A bill date can't be left out.
    EXPECT_FALSE(CompleteBillDate(QString(), min, max, QDate(2024, 4, 1), QDate(2024, 12, 20), 2024, 2025).valid);
}

TEST_F(PurchaseBooksTest, EntryDatePolicyBySetting)
{
    // The current day is passed in, so the result doesn't depend on when the test runs.
    const QDate min(2025, 4, 1), max(2026, 3, 31), today(2025, 9, 9);
    // The sale is later than the purchase, which separates the settings: the highest date looks at
    // all kinds and gives 20-08, the last voucher date looks at purchases and gives 15-06.
    addVoucher(1, QStringLiteral("Sale"), QStringLiteral("1"), QString(), QString(), QStringLiteral("2025-08-20"));
    addVoucher(2, kPurchase, QStringLiteral("1"), QString(), QString(), QStringLiteral("2025-06-15"));
    struct Case {
        const char *setting;
        const char *kind;
        QDate expected;
    } cases[] = {{"Show Max Date", "Purchase", QDate(2025, 8, 20)},
                 {"Show Last Voucher Date", "Purchase", QDate(2025, 6, 15)},
                 {"Show Last Voucher Date", "", QDate(2025, 4, 1)},
                 {"Show Current Date", "", today},
                 {"", "", QDate()}};
    for (const Case &c : cases) {
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = ?"), {QString::fromLatin1(c.setting)});
        const auto d = EntryDatePolicy::ProposedDate(gCompanyDb, QString::fromLatin1(c.kind), min, max, today);
        // No proposal is turned into a null date, so the table can hold it like the other results.
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.setting << " " << c.kind;
    }
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date'"));
    // 01-01-2027 lies after the year's end on 31-03-2026, so today is not proposed.
    EXPECT_FALSE(EntryDatePolicy::ProposedDate(gCompanyDb, QString(), min, max, QDate(2027, 1, 1)));
}

TEST_F(PurchaseBooksTest, ChecksBeforeSaveInOrder)
{
    addAccount(5001, QStringLiteral("Mehta Mills"), 17);
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                   "(41, 'GST Purchase', 'Taxable')"));
    // Bill A1 of this supplier is the one the last case runs into.
    addVoucher(4, kPurchase, QStringLiteral("9"), QStringLiteral("A1"), QStringLiteral("Mehta Mills"));
    const QDate min = gFYStart, max = gFYEnd;
    // Gives a draft that passes every check, so that each case spoils it in its own way. The
    // stored date differs from the typed 10-05 on purpose, to show which of them is saved.
    auto ready = [] {
        PurchaseDraft d;
        d.kind = kPurchase;
        d.lines.append(PurchaseLine());
        d.accountName = QStringLiteral("mehta mills");
        d.accountId = QStringLiteral("5001");
        d.purchaseTypeName = QStringLiteral("GST Purchase");
        d.purchaseTypeId = QStringLiteral("41");
        d.billNo = QStringLiteral("B7");
        d.dateText = QStringLiteral("10-05");
        d.date = QDate(2025, 4, 1);
        return d;
    };
    struct Case {
        // The change is a function because the cases touch different fields. The first case spoils
        // lines, party and bill number together and expects the message about the lines, which
        // shows that they are checked first.
        std::function<void(PurchaseDraft &)> change;
        const char *message;
    } cases[] = {
        {[](PurchaseDraft &d) { d.lines.clear(); d.accountName.clear(); d.billNo.clear(); }, "No Item To Save"},
        {[](PurchaseDraft &d) { d.accountName.clear(); }, "Party Name is not Valid"},
        {[](PurchaseDraft &d) { d.accountName = QStringLiteral("Mehta"); }, "Party Name is not Valid"},
        {[](PurchaseDraft &d) { d.accountId = QStringLiteral("1"); }, "Party Name is not Valid"},
        {[](PurchaseDraft &d) { d.purchaseTypeName = QStringLiteral("Nothing"); }, "Series is not Valid"},
        {[](PurchaseDraft &d) { d.billNo.clear(); }, "Enter Bill No."},
        {[](PurchaseDraft &d) { d.dateText = QStringLiteral("xx"); }, "Date not valid!!!"},
        {[](PurchaseDraft &d) { d.dueDateText = QStringLiteral("99-99"); }, "Date not valid!!!"},
        {[](PurchaseDraft &d) { d.billNo = QStringLiteral("a1"); },
         "Same Bill No. has been already issued to\rDt.= 02-05-25\rParty Name :- Mehta Mills\rBill Amt. : 1180"},
    };
    for (const Case &c : cases) {
        // Each case needs a new draft, because the check writes completed dates back into the one
        // it is given.
        PurchaseDraft d = ready();
        c.change(d);
        const SaveCheck check = CheckBeforeSave(gCompanyDb, d, true, min, max, 2025, 2026);
        EXPECT_FALSE(check.ok) << c.message;
        EXPECT_EQ(check.message, QString::fromLatin1(c.message));
    }
    PurchaseDraft d = ready();
    d.dueDateText = QStringLiteral("10.06");
    const SaveCheck ok = CheckBeforeSave(gCompanyDb, d, true, min, max, 2025, 2026);
    // The small letters of "mehta mills" don't matter, while the cases above show that name and
    // account id must belong together.
    EXPECT_TRUE(ok.ok) << ok.message.toStdString();
    // What the boxes show is what is saved.
    EXPECT_EQ(d.date, QDate(2025, 5, 10));
    EXPECT_EQ(d.dateText, QStringLiteral("10-05-2025"));
    EXPECT_EQ(d.dueDate, QDate(2025, 6, 10));
    EXPECT_EQ(d.dueDateText, QStringLiteral("10-06-2025"));

    // A frozen date refuses with the freeze check's own message.
    gFreezeSaleDate = QDate(2025, 6, 30);
    // Emptied first, so that a message found afterwards was shown by this check.
    MsgBox::History().clear();
    PurchaseDraft frozen = ready();
    EXPECT_FALSE(CheckBeforeSave(gCompanyDb, frozen, true, min, max, 2025, 2026).ok);
    EXPECT_FALSE(MsgBox::History().empty());
    // The freeze date is global and would refuse the bills of later tests.
    gFreezeSaleDate = QDate();
}

// A day typed alone takes the month of the program's clock, not the
// machine's: the save completes it as Enter does.
TEST_F(PurchaseBooksTest, ATypedDayTakesTheClocksMonth)
{
    addAccount(5001, QStringLiteral("Mehta Mills"), 17);
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                   "(41, 'GST Purchase', 'Taxable')"));
    // The third case lies in the second half of the year: with the clock in February 2026, "3"
    // becomes 03-02-2026.
    const struct {
        QDate today;
        const char *typed;
        QDate expected;
    } cases[] = {
        {QDate(2025, 6, 10), "7", QDate(2025, 6, 7)},
        {QDate(2025, 9, 1), "21", QDate(2025, 9, 21)},
        {QDate(2026, 2, 15), "3", QDate(2026, 2, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The check takes no current day as an argument, so the day has to be set on the program's
        // clock.
        Clock::setNow(QDateTime(c.today, QTime(11, 0)));
        PurchaseDraft d;
        d.kind = kPurchase;
        d.lines.append(PurchaseLine());
        d.accountName = QStringLiteral("Mehta Mills");
        d.accountId = QStringLiteral("5001");
        d.purchaseTypeName = QStringLiteral("GST Purchase");
        d.purchaseTypeId = QStringLiteral("41");
        d.billNo = QStringLiteral("C%1").arg(QString::fromLatin1(c.typed));
        d.dateText = QString::fromLatin1(c.typed);
        // Set to the year's start, which none of the cases expects, so a date left unchanged would
        // fail.
        d.date = gFYStart;
        const SaveCheck check = CheckBeforeSave(gCompanyDb, d, true, gFYStart, gFYEnd, 2025, 2026);
        EXPECT_TRUE(check.ok) << check.message.toStdString();
        EXPECT_EQ(d.date, c.expected);
    }
    // The clock is shared by the whole program, so the set time must not reach the next test.
    Clock::setNow(QDateTime());
}

TEST_F(PurchaseBooksTest, DeleteRemovesTheSixTablesAndKeepsBalancesTrue)
{
    addAccount(5001, QStringLiteral("Mehta Mills"), 17);
    addVoucher(4, kPurchase, QStringLiteral("9"), QStringLiteral("A1"), QStringLiteral("Mehta Mills"));
    addVoucher(5, kPurchase, QStringLiteral("10"), QStringLiteral("A2"), QStringLiteral("Mehta Mills"));
    addLedger(4, 5001, -1180);
    addLedger(5, 5001, -500);
    // Each table gets one row for bill 4 and one for bill 5, so a delete without the right
    // condition shows up as well as one that misses a table.
    for (const char *t : {"Inventory", "VAT", "Ref", "BillSundryTransaction"})
        gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (VoucherID) VALUES (4), (5)").arg(QLatin1String(t)));
    // The sum of the two ledger lines, -1180 - 500, set by hand because addLedger doesn't do it.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = -1680 WHERE AccountID = 5001"));

    DeletePurchase(gCompanyDb, 4);
    for (const char *t : {"Voucher", "Inventory", "VAT", "Ledger", "Ref", "BillSundryTransaction"}) {
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE VoucherID = 4").arg(QLatin1String(t))).toInt(), 0) << t;
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE VoucherID = 5").arg(QLatin1String(t))).toInt(), 1) << t;
    }
    // Taking out bill 4 gives its -1180 back and leaves the -500 of bill 5.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 5001")).toDouble(), -500.0);
}

TEST_F(PurchaseBooksTest, ADeleteThatFailsLeavesTheBooksAsTheyWere)
{
    addAccount(5001, QStringLiteral("Mehta Mills"), 17);
    addVoucher(4, kPurchase, QStringLiteral("9"), QStringLiteral("A1"), QStringLiteral("Mehta Mills"));
    addLedger(4, 5001, -1180);
    // A trigger stands in for a failure half way through the six tables.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER fail_ref BEFORE DELETE ON Ref BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    // The trigger fires once for each row deleted, so without a row in Ref the delete would go
    // through.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (VoucherID) VALUES (4)"));
    // The abort undoes just the failing statement. What was deleted before it comes back only if
    // the whole delete runs as one transaction.
    EXPECT_THROW(DeletePurchase(gCompanyDb, 4), DbError);
    // Both rows must still be there, whichever of the tables was emptied before the failure.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = 4")).toInt(), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = 4")).toInt(), 1);
}

}  // namespace Purchases
