// GSTR-2 lists every purchase-side bill the returns count, each at the
// bill's value: bills made through the purchase screen's and the GST
// voucher's own rules and saves, with an untaxed and a taxed charge, and
// expense vouchers of a supplier without a GSTIN, one of them under reverse
// charge. The lists' credit is GSTR-3B's table 4(A), and a bill's value is
// the bill the supplier gave, its charges included, on every row of it.
#include <QtSql/QSqlQuery>

#include "MonthEndBooks.h"
#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bFigures.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchasePosting.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherSave.h"

namespace gstr2_bills_test {

using namespace month_end;

namespace {

const QDate kDay(2025, 12, 9);
const Gstr2Sections::Period kDecember{QDate(2025, 12, 1), QDate(2025, 12, 31)};

// The month's books' items: a suit at 12 %, suiting fabric at 5 %.
constexpr qint64 kSuitItem = 102, kSuitingItem = 111;

class Gstr2BillsTest : public MonthEndTest {
protected:
    void SetUp() override
    {
        MonthEndTest::SetUp();
        if (HasFatalFailure())
            return;
        // Freight without GST, and freight the supplier bills with GST 12 %.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, Symbol, AccountID, AccountName, "
            "GSTApplicable, SGSTPercentage, CGSTPercentage, IGSTPercentage, HSNCode, TaxCategory) VALUES "
            "(51, 'Freight', '+', '0', ?, 'Freight Inward', 0, 0, 0, 0, '', ''), "
            "(52, 'Freight GST', '+', '0', ?, 'Freight Inward', 1, 6, 6, 12, '9965', 'Services')"),
            {qint64(kFreightInward), qint64(kFreightInward)});
    }

    // A bill as the purchase screen makes it: supplier, series, each line's
    // item, quantity and price added, then each charge chosen, typed and
    // added, then the save.
    qint64 purchase(const QString &billNo, const QList<std::pair<qint64, double>> &lines, double price,
                    const QList<std::pair<const char *, double>> &charges,
                    const QString &supplier = QStringLiteral("Mumbai Cloth Mills"),
                    const QString &series = QStringLiteral("GST Purchase"))
    {
        using namespace Purchases;
        PurchaseDraft d;
        d.kind = kPurchase;
        d.terms = QStringLiteral("Credit");
        d.date = kDay;
        d.dateText = kDay.toString(QStringLiteral("dd-MM-yyyy"));
        d.billNo = billNo;
        const std::optional<Supplier> s = FindSupplier(gCompanyDb, supplier, gCompanyStateCode);
        const std::optional<PurchaseTypeRef> type = PurchaseTypeNamed(gCompanyDb, series);
        EXPECT_TRUE(s && type);
        if (!s || !type)
            return 0;
        ConfirmSupplier(d, *s, true, nullptr);
        d.purchaseTypeName = type->name;
        d.purchaseTypeId = QString::number(type->id);
        d.billTaxationType = type->taxationType;
        for (const auto &[item, qty] : lines) {
            LineEntry e;
            const std::optional<ItemRecord> record = ItemById(gCompanyDb, item);
            EXPECT_TRUE(record);
            if (record)
                TakeItem(e, *record);
            e.qty = PlainNumber(qty);
            e.price = PlainNumber(price);
            CalculatAsBasicAmt(d, e);
            const std::optional<Refusal> r = AddValue(d, e, record);
            EXPECT_FALSE(r) << (r ? r->message.toStdString() : std::string());
        }
        TotQtyAmt(d);
        Totalcharges(d);
        for (const auto &[name, value] : charges) {
            ChargeEntry e;
            const std::optional<ChargeHead> head = ChargeHeadNamed(gCompanyDb, QString::fromLatin1(name));
            EXPECT_TRUE(head);
            if (!head)
                return 0;
            ChooseCharge(d, e, *head);
            if (e.gstApplicable) {
                e.gst[0] = PlainNumber(value);
                FigureChargeGst(d, e);
            } else {
                e.amount = PlainNumber(value);
            }
            const std::optional<Refusal> r = AddCharge(d, e, true);
            EXPECT_FALSE(r) << (r ? r->message.toStdString() : std::string());
        }
        const PurchaseSaveOutcome o = SavePurchase(gCompanyDb, d, false, gCompanyStateCode);
        EXPECT_TRUE(o.saved) << o.refusal.toStdString();
        return o.voucherId;
    }

    // A voucher as the GST voucher screen makes it: kind, party and series
    // chosen, the line typed and added with the screen's tax, then the save.
    qint64 gstVoucher(const char *kind, const char *party, const char *series, const QString &billNo, const char *slab,
                      const char *head, double taxable)
    {
        using namespace GstVouchers;
        GstVoucherDraft d;
        d.entryKind = QString::fromLatin1(kind);
        d.partyName = QString::fromLatin1(party);
        d.saleTypeName = QString::fromLatin1(series);
        d.billNo = billNo;
        d.date = kDay;
        d.paymentTerms = QStringLiteral("Credit");
        d.roundBillTotal = QStringLiteral("N");
        ApplyParty(d, LookupParty(gCompanyDb, d.partyName), gCompanyStateCode);
        ApplyType(d, LookupType(gCompanyDb, d.entryKind, d.saleTypeName));
        d.entry.slabName = QString::fromLatin1(slab);
        const std::optional<SlabRecord> s = LookupSlab(gCompanyDb, d.entry.slabName);
        ApplySlab(d, s);
        d.entry.hsnCode = QStringLiteral("9965");
        d.entry.accountName = QString::fromLatin1(head);
        d.entry.taxableAmt = Format2(taxable);
        CalculateTax(d);
        const QString refused = AddLine(d, s, LookupAccountId(gCompanyDb, d.entry.accountName));
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        GstSaveContext c;
        c.companyStateCode = c.companyStateCodeText = gCompanyStateCode;
        c.companyCountry = gCompanyCountry;
        c.yearStart = gFYStart;
        c.yearEnd = gFYEnd;
        c.userId = gUserID;
        c.userName = gUserName;
        const GstSaveOutcome o = SaveGstVoucher(gCompanyDb, d, c);
        EXPECT_TRUE(o.saved) << o.refusal.toStdString();
        return o.voucherId;
    }
};

double creditOf(const Gstr3b::Sums &s)
{
    return s.igst + s.cgst + s.sgst + s.cess;
}

}  // namespace

TEST_F(Gstr2BillsTest, EveryPurchaseSideBillTheReturnsCountIsListedAtItsValue)
{
    using namespace Gstr2Sections;
    // MT-11: 2,000 at 12 % (120 + 120) and freight 100 without GST: 2,340.
    const qint64 mt11 = purchase(QStringLiteral("MT-11"), {{kSuitItem, 2}}, 1000, {{"Freight", 100}});
    // PM-12: 10 x 200 at 5 % (50 + 50) and freight 100 at 12 % (6 + 6): 2,212.
    const qint64 pm12 = purchase(QStringLiteral("PM-12"), {{kSuitingItem, 10}}, 200, {{"Freight GST", 100}});
    // A registered landlord's expense voucher: 1,000 at 18 % (90 + 90).
    const qint64 rent = gstVoucher("Exp. Voucher", "Patil Estates", "GST Purchase", QStringLiteral("PE-3"),
                                   "GST 18% Services", "Shop Rent", 1000);
    // Road Carriers has no GSTIN: a purchase under reverse charge (9 + 9), an
    // expense voucher under reverse charge (27 + 27), and one that is not,
    // whose 25 + 25 is no credit.
    const qint64 rcmPurchase = gstVoucher("Purchase", "Road Carriers", "RCM Purchase", QStringLiteral("RC-1"),
                                          "GST 18% Services", "Freight Inward", 100);
    const qint64 rcmExpense = gstVoucher("Exp. Voucher", "Road Carriers", "RCM Purchase", QStringLiteral("RC-2"),
                                         "GST 18% Services", "Freight Inward", 300);
    const qint64 plainExpense = gstVoucher("Exp. Voucher", "Road Carriers", "GST Purchase", QStringLiteral("RC-3"),
                                           "GST 5%", "Freight Inward", 1000);
    // And a bill of the purchase screen under reverse charge: 10 x 200 at
    // 5 % (50 + 50) with freight 100 at 12 % (6 + 6), 2,212 with its tax,
    // of which the supplier bills 2,100.
    const qint64 rcmBill = purchase(QStringLiteral("RC-4"), {{kSuitingItem, 10}}, 200, {{"Freight GST", 100}},
                                    QStringLiteral("Road Carriers"), QStringLiteral("RCM Purchase"));
    ASSERT_FALSE(HasFailure());

    // Registered: every row of a bill carries the bill's value; the strip
    // counts each bill once.
    const Result b2b = B2bLoad(gCompanyDb, kDecember);
    QMap<QString, QStringList> values;
    for (const QStringList &r : b2b.rows)
        values[r.at(B2bVoucherId)] << r.at(B2bValue);
    EXPECT_EQ(values.value(QString::number(mt11)), QStringList({"2340.00"}));
    EXPECT_EQ(values.value(QString::number(pm12)), QStringList({"2212.00", "2212.00"}));
    EXPECT_EQ(values.value(QString::number(rent)), QStringList({"1180.00"}));
    EXPECT_EQ(b2b.totals.at(0), QStringLiteral("5732.00"));
    EXPECT_EQ(b2b.totals.at(1), QStringLiteral("5100.00"));
    EXPECT_EQ(b2b.totals.at(6), QStringLiteral("532.00"));

    // Unregistered: the purchases and both expense vouchers, each at the bill
    // the supplier gave (reverse-charge tax the shop pays is none of it).
    const Result ur = UnregisteredLoad(gCompanyDb, kDecember);
    QMap<QString, QString> urValues;
    QMap<QString, QString> eligibility;
    for (const QStringList &r : ur.rows) {
        urValues[r.at(B2bVoucherId)] = r.at(B2bValue);
        eligibility[r.at(B2bVoucherId)] = r.at(B2bEligibility);
    }
    EXPECT_EQ(urValues.value(QString::number(rcmPurchase)), QStringLiteral("100.00"));
    EXPECT_EQ(urValues.value(QString::number(rcmExpense)), QStringLiteral("300.00"));
    EXPECT_EQ(urValues.value(QString::number(plainExpense)), QStringLiteral("1050.00"));
    EXPECT_EQ(urValues.value(QString::number(rcmBill)), QStringLiteral("2100.00"));
    EXPECT_EQ(eligibility.value(QString::number(rcmExpense)), QStringLiteral("Inputs"));
    EXPECT_EQ(eligibility.value(QString::number(plainExpense)), QStringLiteral("Ineligible"));
    EXPECT_EQ(ur.totals.at(0), QStringLiteral("3550.00"));
    EXPECT_EQ(ur.totals.at(6), QStringLiteral("184.00"));

    // The lists' credit is the return's: 4(A)(3) the unregistered list's,
    // 4(A) all of it.
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, kDecember.from, kDecember.to);
    EXPECT_NEAR(creditOf(f.itcReverseCharge), 184, 1e-9);
    EXPECT_NEAR(Val(ur.totals.at(6)), creditOf(f.itcReverseCharge), 1e-9);
    EXPECT_NEAR(Val(b2b.totals.at(6)) + Val(ur.totals.at(6)), creditOf(f.itcAllKinds), 1e-9);
}

}  // namespace gstr2_bills_test
