// The one reader of the bill numbers a series has used: its standing bills
// and the log of deleted ones. A proposal skips both; the save's duplicate
// check refuses a standing holder and a deleted bill of another kind, lets a
// deleted bill's number be issued anew to its own kind, and lets a stored
// bill keep its own number.

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/UpgradeDatabase.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "masters/VoucherNumberingStore.h"
#include "orders/OrderDraft.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"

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
        {"Credit Note", "ST-", 2, "ST-6"},  // a note under the orders' prefix continues their run
        {"Sale", "ST-", 1, "ST-6"},
        {"Order", "st-", 2, "st-6"},        // without regard to case
        {"Sale Return", "ST-", 1, "ST-6"},  // a supplier's ST-7 is not the shop's
        {"Debit Note", "ST-", 2, "ST-2"},   // a series of its own
        {"Sale", "INV-", 0, "INV-1"},       // numbers start at 1
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreeBillNo(gCompanyDb, c.kind, c.prefix, c.from), c.expected) << c.kind << " from " << c.from;

    EXPECT_TRUE(UsedBillNo(gCompanyDb, QStringLiteral("Credit Note"), QStringLiteral("ST-3")).has_value());
    EXPECT_FALSE(UsedBillNo(gCompanyDb, QStringLiteral("Debit Note"), QStringLiteral("ST-3")).has_value());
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
        {"Credit Note", "ST-3", 0, "Same Bill No. has been already issued to"},  // one printed series
        {"Credit Note", "CN-3", 0, ""},  // a prefix of its own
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

namespace {

// The books of the release before, which numbered credit notes and sale
// returns in the invoices' run (each kind's voucher number its own count):
// invoices 1-3, notes 4-5, returns 6-7 under one series without a prefix.
// Brought up to date, a new sale return and a new sale both go on above 7,
// by the GST voucher's proposal and an order's alike, never to invoice 3's
// number or note 4's; the top of the run is read from an index.
TEST_F(VoucherNumberingReaderTest, TheReleaseBeforesNotesInTheInvoicesRunAreNeverNumberedAgain)
{
    const OldLayout before = ReleaseLayout(QStringLiteral("eaa7b00"));
    ASSERT_FALSE(before.script.isEmpty());
    const QString file = home() + QStringLiteral("/before.mdb");
    MakeOldCompanyFile(before, file, QStringLiteral("Old Tailors"), QString(), 2);
    Db db(QStringLiteral("numbering-release-before"));
    db.open(file);
    db.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                           "(801, 'GST Sale', 'Taxable', '')"));
    const struct {
        const char *kind;
        int vchNo, billNo;
    } stored[] = {{"Sale", 1, 1},        {"Sale", 2, 2},        {"Sale", 3, 3},        {"Credit Note", 1, 4},
                  {"Credit Note", 2, 5}, {"Sale Return", 1, 6}, {"Sale Return", 2, 7}};
    qint64 id = 9000;
    for (const auto &s : stored)
        db.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo, EntryDate, "
                               "SaleTypeID, SubType) VALUES (?, ?, ?, ?, '2025-06-01', 801, 'GST Entry')"),
                {++id, QString::fromLatin1(s.kind), s.vchNo, QString::number(s.billNo)});
    UpgradeDatabase(db);

    for (const char *kind : {"Sale Return", "Sale", "Credit Note"}) {
        SCOPED_TRACE(kind);
        GstVouchers::GstVoucherDraft d;
        d.entryKind = QString::fromLatin1(kind);
        GstVouchers::ApplyType(d, GstVouchers::LookupType(db, d.entryKind, QStringLiteral("GST Sale")));
        GstVouchers::ProposeBillNo(d, GstVouchers::NextVchNo(db, d.entryKind, QString(), d.saleTypeId), &db);
        EXPECT_EQ(d.billNo, QStringLiteral("8"));
    }
    Orders::OrderDraft order;
    order.tranType = QStringLiteral("Order");
    order.saleTypeName = QStringLiteral("GST Sale");
    order.vchNo = QStringLiteral("1");
    Orders::GenerateBillNo(order, db);
    EXPECT_EQ(order.billNo, QStringLiteral("8"));
    // The return saved as 8: the sale after it is 9.
    db.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo, EntryDate) "
                           "VALUES (9100, 'Sale Return', 3, '8', '2025-06-02')"));
    EXPECT_EQ(FreeBillNo(db, QStringLiteral("Sale"), QString(), 4), QStringLiteral("9"));

    QStringList plan;
    QSqlQuery q = db.query(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT max(CAST(substr(PurchaseBillNo, length(rtrim(PurchaseBillNo, '0123456789')) + 1) "
        "AS INTEGER)) FROM Voucher WHERE TransactionType = 'Sale' AND rtrim(PurchaseBillNo, '0123456789') = '' "
        "COLLATE NOCASE"));
    while (q.next())
        plan << q.value(3).toString();
    EXPECT_TRUE(plan.join(QLatin1Char(' ')).contains(QLatin1String("ixVoucherBillRun"))) << plan.join('\n').toStdString();
    db.close();
}

}  // namespace
