// The one reader of the bill numbers a series has used: its standing bills
// and the log of deleted ones. A proposal skips both; the save's duplicate
// check refuses a standing holder and a deleted bill of another kind, lets a
// deleted bill's number be issued anew to its own kind, and lets a stored
// bill keep its own number.

#include "common/Db.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "masters/VoucherNumberingStore.h"
#include "support/TestEnv.h"

namespace {

using namespace VoucherNumberingStore;

class VoucherNumberingReaderTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        // Orders ST-1 to ST-5 of one series; ST-2 deleted through the store,
        // which logs it; a purchase of a supplier's ST-7.
        for (int n = 1; n <= 5; ++n)
            gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo, "
                                           "EntryDate, PartyName, TotalAmount, SaleTypeID) VALUES (?, 'Order', ?, ?, "
                                           "'2025-06-0' || ?, 'Ravi Kumar', 100, 1)"),
                            {n, n, QStringLiteral("ST-%1").arg(n), n});
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo, EntryDate) "
                                       "VALUES (6, 'Purchase', 1, 'ST-7', '2025-06-06')"));
        VoucherStore::DeleteVoucher(gCompanyDb, 2, VoucherStore::OrderDeleteSet());
        ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM DeletedVoucher WHERE PurchaseBillNo = 'ST-2'"))
                      .toInt(),
                  1);
    }
};

TEST_F(VoucherNumberingReaderTest, AProposalSkipsEveryNumberTheSeriesHeldDeletedOnesIncluded)
{
    const struct {
        const char *kind, *prefix;
        qint64 from;
        const char *expected;
    } cases[] = {
        {"Order", "ST-", 2, "ST-6"},        // ST-2 was an order's, deleted: still taken
        {"Credit Note", "ST-", 2, "ST-2"},  // notes run apart from the invoices
        {"Sale", "ST-", 1, "ST-6"},
        {"Order", "st-", 2, "st-6"},        // without regard to case
        {"Sale Return", "ST-", 6, "ST-6"},  // a supplier's ST-7 is not the shop's
        {"Debit Note", "ST-", 2, "ST-2"},   // a series of its own
        {"Sale", "INV-", 0, "INV-1"},       // numbers start at 1
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreeBillNo(gCompanyDb, c.kind, c.prefix, c.from), c.expected) << c.kind << " from " << c.from;

    EXPECT_FALSE(UsedBillNo(gCompanyDb, QStringLiteral("Credit Note"), QStringLiteral("ST-3")).has_value());
    const auto used = UsedBillNo(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("st-2"));
    ASSERT_TRUE(used.has_value());
    EXPECT_TRUE(used->deleted);
    EXPECT_EQ(used->kind, QStringLiteral("Order"));
    EXPECT_EQ(used->date, QDate(2025, 6, 2));
    // A later voucher taking the deleted one's id does not hide the log.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo) "
                                   "VALUES (2, 'Journal', 1, '')"));
    EXPECT_TRUE(UsedBillNo(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("ST-2"), 2).has_value());
    EXPECT_FALSE(UsedBillNo(gCompanyDb, QStringLiteral("Sale"), QString()).has_value());
}

TEST_F(VoucherNumberingReaderTest, TheSavesDuplicateCheckReadsTheSameNumbers)
{
    const struct {
        const char *kind, *billNo;
        qint64 own;
        const char *refusalStart;  // empty: passes
    } cases[] = {
        {"Sale", "ST-3", 0, "Same Bill No. has been already issued to\rDt.= 03-06-25\rParty Name :- Ravi Kumar"},
        {"Sale", "ST-2", 0, "Bill No. ST-2 belonged to the Order of 02-06-25, since deleted"},
        {"Credit Note", "ST-3", 0, ""},  // a note's run is its own
        {"Order", "ST-2", 0, ""},   // the deleted order's number issued anew to an order
        {"Order", "ST-3", 3, ""},   // the order itself, saved again with its number
        {"Order", "ST-4", 3, "Same Bill No. has been already issued to"},
        {"Sale", "ST-8", 0, ""},
        {"Purchase Return", "ST-3", 0, ""},
    };
    for (const auto &c : cases) {
        const QString why = BillNoRefusal(gCompanyDb, QString::fromLatin1(c.kind), QString::fromLatin1(c.billNo), c.own);
        if (*c.refusalStart == 0)
            EXPECT_TRUE(why.isEmpty()) << c.kind << " " << c.billNo << ": " << why.toStdString();
        else
            EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.refusalStart))) << c.kind << " " << c.billNo << ": "
                                                                          << why.toStdString();
    }
}

}  // namespace
