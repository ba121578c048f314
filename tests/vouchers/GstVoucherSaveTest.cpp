// Saving, rewriting and deleting GST vouchers over a company database: the
// postings of every kind row by row, the VAT and header rows, the checks in
// their order, failures injected mid-save, updates that keep the voucher's
// keys, and generated vouchers of every kind that must balance.
#include "common/Db.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "masters/VoucherNumberingStore.h"
#include "support/TestEnv.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherLoad.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherSave.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <random>

namespace GstVouchers {

namespace gst_voucher_save_test {

// One tax line as the window would hold it.
struct LineSpec {
    qint64 head;
    double taxable, sgst = 0, cgst = 0, igst = 0, cess = 0, roundOff = 0, specialCess = 0;
    double unit = 0, weight = 0;
    const char *description = "";
};

struct ChargeSpec {
    const char *type;
    double amount;
};

const char *headName(qint64 id)
{
    switch (id) {
    case 4: return "Sales";
    case 5: return "Purchase";
    case 9101: return "Shop Rent";
    case 9102: return "Tailoring Sales";
    default: return "";
    }
}

GstLine makeLine(const LineSpec &s)
{
    GstLine l;
    l.vatSlabId = QStringLiteral("61");
    l.slabName = QStringLiteral("GST 18%");
    l.description = QString::fromLatin1(s.description);
    l.hsnCode = QStringLiteral("9988");
    l.taxableAmt = AmountText::ToPaise(s.taxable);
    // The rates the worked amounts stand for, so that each line's tax follows
    // its rate as the save demands (5 % where the example names none).
    const auto rateOf = [&s](double amount) { return Round15(amount * 100 / s.taxable); };
    l.sgstRate = s.sgst ? rateOf(s.sgst) : 0;
    l.cgstRate = l.sgstRate;
    const bool taxed = s.sgst || s.cgst || s.igst || s.cess;
    l.igstRate = s.igst ? rateOf(s.igst) : taxed ? 5 : 0;
    l.sgstAmt = AmountText::ToPaise(s.sgst);
    l.cgstAmt = AmountText::ToPaise(s.cgst);
    l.igstAmt = AmountText::ToPaise(s.igst);
    l.cessRate = s.cess ? rateOf(s.cess) : 0;
    l.cessAmt = AmountText::ToPaise(s.cess);
    l.taxRate = l.igstRate;
    const double tax = Round2(s.sgst + s.cgst + s.igst + s.cess + s.specialCess);
    l.taxAmt = AmountText::ToPaise(tax);
    if (s.specialCess)
        l.specialCessAmt = AmountText::ToPaise(s.specialCess);
    l.netAmt = AmountText::ToPaise(s.taxable + tax + s.roundOff);
    l.roundOff = AmountText::ToPaise(s.roundOff);
    l.accountId = QString::number(s.head);
    l.accountName = QString::fromLatin1(headName(s.head));
    l.unit = s.unit;
    l.weight = s.weight;
    return l;
}

GstCharge makeCharge(const ChargeSpec &c)
{
    GstCharge g;
    const bool plus = QString::fromLatin1(c.type) == QLatin1String("+");
    g.id = plus ? QStringLiteral("81") : QStringLiteral("82");
    g.name = plus ? QStringLiteral("Freight") : QStringLiteral("Discount");
    g.onValue = 0;
    g.percentage = QStringLiteral("0");
    g.symbol = QStringLiteral("0");
    g.type = QString::fromLatin1(c.type);
    g.amount = AmountText::ToPaise(c.amount);
    g.accountId = plus ? QStringLiteral("9103") : QStringLiteral("42");
    g.accountName = plus ? QStringLiteral("Freight Charges") : QStringLiteral("Discount");
    return g;
}

// Without a bill number given, each draft has one of its own ("A/12",
// "A/13", ...): a series never holds a number twice.
GstVoucherDraft makeDraft(const char *kind, const char *party, const char *series, std::vector<LineSpec> lines,
                          std::vector<ChargeSpec> charges = {}, bool roundBill = true, const char *billNo = nullptr)
{
    static int nextBill = 12;
    GstVoucherDraft d;
    d.entryKind = QString::fromLatin1(kind);
    d.partyName = QString::fromLatin1(party);
    d.saleTypeName = QString::fromLatin1(series);
    d.billNo = billNo ? QString::fromLatin1(billNo) : QStringLiteral("A/%1").arg(nextBill++);
    d.date = QDate(2025, 6, 10);
    d.paymentTerms = QStringLiteral("Credit");
    d.roundBillTotal = roundBill ? QStringLiteral("Y") : QStringLiteral("N");
    for (const LineSpec &s : lines)
        d.lines.push_back(makeLine(s));
    for (const ChargeSpec &c : charges)
        d.charges.push_back(makeCharge(c));
    TotalSum(d);
    Totalcharges(d);
    return d;
}

GstSaveContext context()
{
    GstSaveContext c;
    c.companyStateCode = QStringLiteral("27");
    c.companyStateCodeText = QStringLiteral("27");
    c.companyCountry = QStringLiteral("India");
    c.yearStart = QDate(2025, 4, 1);
    c.yearEnd = QDate(2026, 3, 31);
    c.userId = QStringLiteral("1");
    c.userName = QStringLiteral("Admin");
    return c;
}

class GstVoucherSaveTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, OT23, OT21, "
            "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES "
            "(9001, 'Aarav Textiles', 16, 'Sundry Debtors', 16, '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0), "
            "(9002, 'Bharat Traders', 17, 'Sundry Creditors', 17, '24', '24ABCDE1234F1Z5', 'Regular', 0, 0, 'C', 0, 0), "
            "(9003, 'Chirag Stores', 17, 'Sundry Creditors', 17, '27', '', 'Unregistered', 1, 0, 'C', 0, 0), "
            "(9101, 'Shop Rent', 25, 'Indirect Expenses', 25, '', '', '', 0, 0, 'D', 0, 0), "
            "(9102, 'Tailoring Sales', 23, 'Sale', 23, '', '', '', 0, 0, 'C', 0, 0), "
            "(9103, 'Freight Charges', 24, 'Direct Expenses', 24, '', '', '', 0, 0, 'D', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(701, 'GST Sale', 'Taxable', 'INV/'), (702, 'Retail Sale', 'Taxable', '')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                       "(711, 'GST Purchase', 'Taxable'), (712, 'URD Purchase', 'Unregistered Dealer')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6, TaxCategory, ZeroTaxType) VALUES "
                                       "(61, 'GST 18%', 9, 9, 18, 0, 'GST', 'Taxable', 'None')"));
    }

    GstSaveOutcome save(const GstVoucherDraft &d, const GstSaveHook &hook = {})
    {
        return SaveGstVoucher(gCompanyDb, d, context(), hook);
    }
    qint64 saved(const GstVoucherDraft &d)
    {
        const GstSaveOutcome o = save(d);
        EXPECT_TRUE(o.saved) << o.refusal.toStdString();
        return o.voucherId;
    }
    // "account DC amount Amount1 SubType", in the order written.
    QStringList ledger(qint64 id)
    {
        QStringList rows;
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountID, DC, Amount, Amount1, SubType FROM Ledger "
                                                      "WHERE VoucherID = ? ORDER BY rowid"),
                                       {id});
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(q.value(0).toString(), q.value(1).toString(), Format2(q.value(2).toDouble() + 0.0),
                             Format2(q.value(3).toDouble() + 0.0), q.value(4).toString());
        return rows;
    }
    // "DC RefAmount" of the bill reference, empty without one.
    QString ref(qint64 id)
    {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT DC, RefAmount FROM Ref WHERE VoucherID = ?"), {id});
        return q.next() ? q.value(0).toString() + QLatin1Char(' ') + Format2(q.value(1).toDouble()) : QString();
    }
    void expectStoredBalancesTrue()
    {
        for (const auto &[id, balance] : Balance::OfAllAccounts(gCompanyDb, Balance::Variant{})) {
            const double stored =
                gCompanyDb.scalar(QStringLiteral("SELECT coalesce(Amount1,0) FROM Account WHERE AccountID = ?"), {id})
                    .toDouble();
            EXPECT_NEAR(stored, balance, 0.005) << "account " << id;
        }
    }
    std::string books()
    {
        std::string all;
        for (const char *t : {"Voucher", "VAT", "Ledger", "Ref", "BillSundryTransaction"})
            all += QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t))) + "\n--\n";
        all += QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
        return all;
    }
    QVariant value(const QString &sql, const QVariantList &args = {}) { return gCompanyDb.scalar(sql, args); }
};

}  // namespace gst_voucher_save_test

using namespace gst_voucher_save_test;

// Every kind's rows in the order they are written, from the worked examples.
TEST_F(GstVoucherSaveTest, PostingsRowByRow)
{
    struct Case {
        const char *name;
        GstVoucherDraft draft;
        QStringList rows;
        QString ref;
    };
    const LineSpec local{5, 1000.40, 25.01, 25.01};
    const LineSpec localRounded{5, 1000.40, 25.01, 25.01, 0, 0, -0.42};
    const LineSpec central{5, 999.70, 0, 0, 179.95, 10.00};
    const std::vector<ChargeSpec> twoCharges{{"+", 50}, {"-", 20}};
    const std::vector<Case> cases{
        {"sale with freight, rounded up",
         makeDraft("Sale", "Aarav Textiles", "GST Sale", {{9102, 1000, 25, 25}, {9102, 480, 28.80, 28.80}}, {{"+", 100}}),
         {"9001 D 1688.00 1688.00 GST Entry", "901 C 53.80 -53.80 GST Entry", "902 C 53.80 -53.80 GST Entry",
          "32 C 0.40 -0.40 GST Entry", "9102 C 1480.00 -1480.00 GST Entry", "9103 C 100.00 -100.00 GST Entry"},
         "D 1688.00"},
        {"sale rounded down, a discount",
         makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000.40, 25.01, 25.01}}, {{"-", 50}}),
         {"9001 D 1000.00 1000.00 GST Entry", "901 C 25.01 -25.01 GST Entry", "902 C 25.01 -25.01 GST Entry",
          "32 D 0.42 0.42 Target", "4 C 1000.40 -1000.40 GST Entry", "42 D 50.00 50.00 GST Entry"},
         "D 1000.00"},
        // A supplier without a GSTIN: his tax is no credit, so it is posted
        // with the head it was paid on (1,000.40 + 25.01 + 25.01).
        {"purchase rounded down, from a supplier without a GSTIN",
         makeDraft("Purchase", "Chirag Stores", "GST Purchase", {local}),
         {"9003 C 1050.00 -1050.00 GST Entry", "32 C 0.42 -0.42 Target", "5 D 1050.42 1050.42 GST Entry"},
         "C 1050.00"},
        {"central purchase with cess and charges", makeDraft("Purchase", "Bharat Traders", "GST Purchase", {central}, twoCharges),
         {"9002 C 1220.00 -1220.00 GST Entry", "903 D 179.95 179.95 GST Entry", "906 D 10.00 10.00 GST Entry",
          "32 D 0.35 0.35 GST Entry", "5 D 999.70 999.70 GST Entry", "9103 D 50.00 50.00 GST Entry",
          "42 C 20.00 -20.00 GST Entry"},
         QString()},
        {"purchase rounded line by line, from a supplier without a GSTIN",
         makeDraft("Purchase", "Chirag Stores", "GST Purchase", {localRounded}, {}, false),
         {"9003 C 1050.00 -1050.00 GST Entry", "32 C 0.42 -0.42 Target", "5 D 1050.42 1050.42 GST Entry"},
         "C 1050.00"},
        // Reverse charge: the supplier gets the bill less its tax, account 90
        // the tax; the reference carries what the party line carries.
        {"reverse charge purchase", makeDraft("Purchase", "Chirag Stores", "URD Purchase", {{5, 1000, 25, 25}}),
         {"9003 C 1000.00 -1000.00 GST Entry", "901 D 25.00 25.00 GST Entry", "902 D 25.00 25.00 GST Entry",
          "90 C 50.00 -50.00 GST Entry", "5 D 1000.00 1000.00 GST Entry"},
         "C 1000.00"},
        {"reverse charge purchase with a charge and round off",
         makeDraft("Purchase", "Chirag Stores", "URD Purchase", {{5, 1000.30, 25.01, 25.01}}, {{"+", 40}}),
         {"9003 C 1039.98 -1039.98 GST Entry", "901 D 25.01 25.01 GST Entry", "902 D 25.01 25.01 GST Entry",
          "90 C 50.02 -50.02 GST Entry", "32 C 0.32 -0.32 Target", "5 D 1000.30 1000.30 GST Entry",
          "9103 D 40.00 40.00 GST Entry"},
         "C 1039.98"},
        {"credit note rounded down", makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {local}),
         {"9001 C 1050.00 -1050.00 GST Entry", "901 D 25.01 25.01 GST Entry", "902 D 25.01 25.01 GST Entry",
          "32 C 0.42 -0.42 Target", "5 D 1000.40 1000.40 GST Entry"},
         "C 1050.00"},
        {"sale return, central with charges", makeDraft("Sale Return", "Bharat Traders", "GST Sale", {central}, twoCharges),
         {"9002 C 1220.00 -1220.00 GST Entry", "903 D 179.95 179.95 GST Entry", "906 D 10.00 10.00 GST Entry",
          "32 D 0.35 0.35 GST Entry", "5 D 999.70 999.70 GST Entry", "9103 D 50.00 50.00 GST Entry",
          "42 C 20.00 -20.00 GST Entry"},
         QString()},
        {"credit note rounded line by line", makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {localRounded}, {}, false),
         {"9001 C 1050.00 -1050.00 GST Entry", "901 D 25.01 25.01 GST Entry", "902 D 25.01 25.01 GST Entry",
          "32 C 0.42 -0.42 Target", "5 D 1000.40 1000.40 GST Entry"},
         "C 1050.00"},
        {"debit note rounded down, to a supplier without a GSTIN",
         makeDraft("Debit Note", "Chirag Stores", "GST Purchase", {local}),
         {"9003 D 1050.00 1050.00 GST Entry", "32 D 0.42 0.42 GST Entry", "5 C 1050.42 -1050.42 GST Entry"},
         "D 1050.00"},
        {"purchase return to a supplier without a GSTIN",
         makeDraft("Purchase Return", "Chirag Stores", "GST Purchase", {local}),
         {"9003 D 1050.00 1050.00 GST Entry", "32 D 0.42 0.42 GST Entry", "5 C 1050.42 -1050.42 GST Entry"},
         "D 1050.00"},
        {"purchase return, central with charges",
         makeDraft("Purchase Return", "Bharat Traders", "GST Purchase", {central}, twoCharges),
         {"9002 D 1220.00 1220.00 GST Entry", "903 C 179.95 -179.95 GST Entry", "906 C 10.00 -10.00 GST Entry",
          "32 C 0.35 -0.35 GST Entry", "5 C 999.70 -999.70 GST Entry", "9103 C 50.00 -50.00 GST Entry",
          "42 D 20.00 20.00 GST Entry"},
         QString()},
        {"debit note rounded line by line, under reverse charge",
         makeDraft("Debit Note", "Chirag Stores", "URD Purchase", {localRounded}, {}, false),
         {"9003 D 1050.00 1050.00 GST Entry", "32 D 0.42 0.42 Target", "901 C 25.01 -25.01 GST Entry",
          "902 C 25.01 -25.01 GST Entry", "5 C 1000.40 -1000.40 GST Entry"},
         "D 1050.00"},
        {"expense voucher, line round off -0.35",
         makeDraft("Exp. Voucher", "Bharat Traders", "GST Purchase", {{9101, 100.30, 0, 0, 18.05, 0, -0.35}}, {}, false),
         {"9002 C 118.00 -118.00 GST Entry", "903 D 18.05 18.05 GST Entry", "32 C 0.35 -0.35 Target",
          "9101 D 100.30 100.30 GST Entry"},
         QString()},
        {"expense voucher rounded up and down, from a supplier without a GSTIN",
         makeDraft("Exp. Voucher", "Chirag Stores", "GST Purchase", {{9101, 300, 0.30, 0.30}, {9101, 200.20, 0, 0}}),
         {"9003 C 501.00 -501.00 GST Entry", "32 D 0.20 0.20 GST Entry", "9101 D 500.80 500.80 GST Entry"},
         "C 501.00"},
        {"expense voucher under reverse charge",
         makeDraft("Exp. Voucher", "Chirag Stores", "URD Purchase", {{9101, 1000, 90, 90}}),
         {"9003 C 1000.00 -1000.00 GST Entry", "901 D 90.00 90.00 GST Entry", "902 D 90.00 90.00 GST Entry",
          "90 C 180.00 -180.00 GST Entry", "9101 D 1000.00 1000.00 GST Entry"},
         "C 1000.00"},
        {"expense voucher under reverse charge, charges of both signs",
         makeDraft("Exp. Voucher", "Chirag Stores", "URD Purchase", {{9101, 1000, 90, 90}}, twoCharges),
         {"9003 C 1030.00 -1030.00 GST Entry", "901 D 90.00 90.00 GST Entry", "902 D 90.00 90.00 GST Entry",
          "90 C 180.00 -180.00 GST Entry", "9101 D 1000.00 1000.00 GST Entry", "9103 D 50.00 50.00 GST Entry",
          "42 C 20.00 -20.00 GST Entry"},
         "C 1030.00"},
        {"purchase: a charge of 0 without a sign is still written, credited",
         makeDraft("Purchase", "Bharat Traders", "GST Purchase", {{5, 100}}, {{"", 0}}),
         {"9002 C 100.00 -100.00 GST Entry", "5 D 100.00 100.00 GST Entry", "42 C 0.00 0.00 GST Entry"},
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = saved(c.draft);
        EXPECT_EQ(ledger(id), c.rows);
        EXPECT_EQ(ref(id), c.ref);
        EXPECT_EQ(VoucherStore::VoucherTotals(gCompanyDb, id).net, 0.0);
    }
    expectStoredBalancesTrue();
}

// A voucher whose totals are all zero is a voucher of nothing: not written.
TEST_F(GstVoucherSaveTest, AVoucherOfNothingIsNotWritten)
{
    const std::string before = books();
    EXPECT_THROW(save(makeDraft("Exp. Voucher", "Chirag Stores", "GST Purchase", {{9101, 0}})), VoucherStore::VoucherError);
    EXPECT_EQ(books(), before);
}

// The bill round off of an expense voucher: up as "GST Entry", down as
// "Target"; the reverse-charge line on account 90 only when there is tax.
TEST_F(GstVoucherSaveTest, ExpenseRoundOffsAndNilRatedReverseCharge)
{
    const qint64 up = saved(makeDraft("Exp. Voucher", "Bharat Traders", "GST Purchase", {{9101, 99.60}}));
    EXPECT_TRUE(ledger(up).contains(QStringLiteral("32 D 0.40 0.40 GST Entry")));
    const qint64 down = saved(makeDraft("Exp. Voucher", "Bharat Traders", "GST Purchase", {{9101, 100.40}}));
    EXPECT_TRUE(ledger(down).contains(QStringLiteral("32 C 0.40 -0.40 Target")));
    const qint64 nil = saved(makeDraft("Exp. Voucher", "Chirag Stores", "URD Purchase", {{9101, 1000}}));
    EXPECT_EQ(ledger(nil), (QStringList{"9003 C 1000.00 -1000.00 GST Entry", "9101 D 1000.00 1000.00 GST Entry"}));
}

// Narrations, the other side, quantities and the bill reference's columns.
TEST_F(GstVoucherSaveTest, NarrationsAndReference)
{
    GstVoucherDraft d = makeDraft("Exp. Voucher", "Chirag Stores", "GST Purchase",
                                  {{9101, 300, 0, 0, 0, 0, 0, 0, 2, 1.5, "Shop rent"}, {9101, 200, 0, 0, 0, 0, 0, 0, 3, 2.5}},
                                  {{"+", 50}}, true, "1432");
    d.lines[0].description = QStringLiteral("Shop rent");
    const qint64 id = saved(d);
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountID, OT5, OM6, unit, Weight, EntryDate, TranType, ON5 "
                                                  "FROM Ledger WHERE VoucherID = ? ORDER BY rowid"),
                                   {id});
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).isNull() ? QStringLiteral("-") : PlainNumber(q.value(3).toDouble()),
                         q.value(4).isNull() ? QStringLiteral("-") : PlainNumber(q.value(4).toDouble()),
                         q.value(5).toString(), q.value(6).toString(), q.value(7).toString());
    EXPECT_EQ(rows, (QStringList{
                        "9003|Purchase|Bill No. 1432,Shop rent|5|4|2025-06-10|Exp. Voucher|0",
                        "9101|Chirag Stores|Bill No. 1432|5|4|2025-06-10|Exp. Voucher|0",
                        "9103|Chirag Stores|Bill No.1432|-|-|2025-06-10|Exp. Voucher|0",
                    }));
    QSqlQuery r = gCompanyDb.query(QStringLiteral("SELECT RefID, RefNo, VchNo, TransactionType, AccountID, Method, "
                                                  "DueDate, EntryDate, OM5, OT1 FROM Ref WHERE VoucherID = ?"),
                                   {id});
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toLongLong(), id);
    EXPECT_EQ(r.value(1).toLongLong(), value(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = ?"), {id}).toLongLong());
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("Exp. Voucher"));
    EXPECT_EQ(r.value(4).toLongLong(), 9003);
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("New Ref"));
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("2025-06-10"));
    EXPECT_EQ(r.value(8).toString(), QStringLiteral("Bill No.1432"));
    EXPECT_EQ(r.value(9).toString(), QStringLiteral("1432"));
    r.finish();

    // A sale left without a bill number gets its series' next one, and the
    // other kinds' party narrations.
    const qint64 sale = saved(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 100}}, {}, true, ""));
    EXPECT_EQ(value(QStringLiteral("SELECT OM6 FROM Ledger WHERE VoucherID = ? ORDER BY rowid LIMIT 1"), {sale}).toString(),
              QStringLiteral("Bill No. INV/1,"));
    EXPECT_EQ(value(QStringLiteral("SELECT OT5 FROM Ledger WHERE VoucherID = ? ORDER BY rowid LIMIT 1"), {sale}).toString(),
              QStringLiteral("Sales"));
    const qint64 purchase = saved(makeDraft("Purchase", "Chirag Stores", "GST Purchase", {{5, 100}}, {}, true, "P9"));
    EXPECT_EQ(value(QStringLiteral("SELECT OM6 FROM Ledger WHERE VoucherID = ? ORDER BY rowid LIMIT 1"), {purchase}).toString(),
              QStringLiteral("Bill No. P9"));
}

// The header unsigned, the VAT rows negated for notes and returns, the type
// columns by kind, the charges unsigned.
TEST_F(GstVoucherSaveTest, VoucherAndVatRows)
{
    GstVoucherDraft note = makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {{4, 1000, 25, 25, 0, 0, 0, 0, 2, 3}});
    note.transport[0] = QStringLiteral("Shree Roadways");
    note.additional[1] = QStringLiteral("Winter");
    const qint64 id = saved(note);
    QSqlQuery v = gCompanyDb.query(
        QStringLiteral("SELECT TaxableAmt, SGSTAmount, CGSTAmount, TaxAmount, ON3, TotalAmount, SGSTPercentage, "
                       "CGSTPercentage, SaleTypeID, SaleTypeName, PurchaseTypeID, ON7, ON8, Region, StateCode, GSTIN, "
                       "TaxCategory, TaxSlabID, TaxSlabName, EntryDate, SubType FROM VAT WHERE VoucherID = ?"),
        {id});
    ASSERT_TRUE(v.next());
    const double expected[] = {-1000, -25, -25, -50, -1050, -1050, 2.5, 2.5};
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(v.value(k).toDouble(), expected[k]) << k;
    EXPECT_EQ(v.value(8).toLongLong(), 701);
    EXPECT_EQ(v.value(9).toString(), QStringLiteral("GST Sale"));
    EXPECT_TRUE(v.value(10).isNull());
    EXPECT_EQ(v.value(11).toDouble(), 2);
    EXPECT_EQ(v.value(12).toDouble(), 3);
    EXPECT_EQ(v.value(13).toString(), QStringLiteral("Local"));
    EXPECT_EQ(v.value(14).toString(), QStringLiteral("27"));
    EXPECT_EQ(v.value(15).toString(), QStringLiteral("27ABCDE1234F1Z5"));
    EXPECT_EQ(v.value(16).toString(), QStringLiteral("Taxable"));
    EXPECT_EQ(v.value(17).toLongLong(), 61);
    EXPECT_EQ(v.value(18).toString(), QStringLiteral("GST 18%"));
    EXPECT_EQ(v.value(19).toString(), QStringLiteral("2025-06-10"));
    EXPECT_EQ(v.value(20).toString(), QStringLiteral("GST Entry"));
    QSqlQuery h = gCompanyDb.query(QStringLiteral("SELECT BasicAmount, VatAmount, TotalAmount, SaleTypeID, SubType, "
                                                  "EntryDate, Transport, OT12, TaxSystem, UserName FROM Voucher "
                                                  "WHERE VoucherID = ?"),
                                   {id});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toDouble(), 1000);
    EXPECT_EQ(h.value(1).toDouble(), 50);
    EXPECT_EQ(h.value(2).toDouble(), 1050);
    EXPECT_TRUE(h.value(3).isNull() || h.value(3).toLongLong() == 0);
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("GST Entry"));
    EXPECT_EQ(h.value(5).toString(), QStringLiteral("2025-06-10"));
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("Shree Roadways"));
    EXPECT_EQ(h.value(7).toString(), QStringLiteral("Winter"));
    EXPECT_EQ(h.value(8).toString(), QStringLiteral("GST"));
    EXPECT_EQ(h.value(9).toString(), QStringLiteral("Admin"));
    h.finish();
    v.finish();

    // Type columns by kind: header for Sale, Purchase and Exp. Voucher only;
    // rows for Sale and Credit Note (sale types), Purchase, Debit Note and
    // Exp. Voucher (purchase types); none for the two returns.
    struct Kind {
        const char *kind, *series;
        bool headerSale, headerPurchase, rowSale, rowPurchase;
    } kinds[] = {
        {"Sale", "GST Sale", true, false, true, false},
        {"Sale Return", "GST Sale", false, false, false, false},
        {"Purchase", "GST Purchase", false, true, false, true},
        {"Purchase Return", "GST Purchase", false, false, false, false},
        {"Debit Note", "GST Purchase", false, false, false, true},
        {"Exp. Voucher", "GST Purchase", false, true, false, true},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.kind);
        const qint64 kid = saved(makeDraft(k.kind, "Aarav Textiles", k.series, {{9102, 100, 9, 9}}));
        const auto has = [&](const char *sql) { return value(QString::fromLatin1(sql), {kid}).toLongLong() > 0; };
        EXPECT_EQ(has("SELECT SaleTypeID FROM Voucher WHERE VoucherID = ?"), k.headerSale);
        EXPECT_EQ(has("SELECT PurchaseTypeID FROM Voucher WHERE VoucherID = ?"), k.headerPurchase);
        EXPECT_EQ(has("SELECT SaleTypeID FROM VAT WHERE VoucherID = ?"), k.rowSale);
        EXPECT_EQ(has("SELECT PurchaseTypeID FROM VAT WHERE VoucherID = ?"), k.rowPurchase);
        const QString kk = QString::fromLatin1(k.kind);
        const double sign = kk.contains(QLatin1String("Return")) || kk.contains(QLatin1String("Note")) ? -1 : 1;
        EXPECT_EQ(value(QStringLiteral("SELECT TaxableAmt FROM VAT WHERE VoucherID = ?"), {kid}).toDouble(), 100 * sign);
    }

    // Charges stored unsigned with their account.
    const qint64 cid = saved(makeDraft("Debit Note", "Chirag Stores", "GST Purchase", {{5, 100}}, {{"-", 20}}));
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT BillSundryID, BillSundryType, Amount, OT2, OT3 FROM "
                                                  "BillSundryTransaction WHERE VoucherID = %1")
                                        .arg(cid)),
              QueryRows(gCompanyDb, QStringLiteral("SELECT 82 AS BillSundryID, '-' AS BillSundryType, 20.0 AS Amount, "
                                                  "'42' AS OT2, 'Discount' AS OT3")));
}

// A special cess is stored with its line and posted with the cess.
TEST_F(GstVoucherSaveTest, SpecialCessPostedWithTheCess)
{
    GstVoucherDraft d = makeDraft("Sale Return", "Aarav Textiles", "GST Sale", {{4, 100, 9, 9, 0, 1, 0, 2.5}}, {}, false);
    const qint64 id = saved(d);
    EXPECT_EQ(value(QStringLiteral("SELECT SpecialCessAmt FROM VAT WHERE VoucherID = ?"), {id}).toDouble(), -2.5);
    EXPECT_TRUE(ledger(id).contains(QStringLiteral("906 D 3.50 3.50 GST Entry")));
    EXPECT_EQ(VoucherStore::VoucherTotals(gCompanyDb, id).net, 0.0);
}

// The save's checks in order, each refusing before anything is written.
TEST_F(GstVoucherSaveTest, ChecksInOrder)
{
    const GstVoucherDraft good = makeDraft("Purchase", "Chirag Stores", "URD Purchase", {{5, 1000, 25, 25, 0, 1}}, {{"+", 10}});
    struct Case {
        const char *name;
        std::function<void(GstVoucherDraft &, GstSaveContext &)> change;
        const char *message;
    };
    const std::vector<Case> cases{
        {"no lines", [](GstVoucherDraft &d, GstSaveContext &) { d.lines.clear(); d.date = QDate(2030, 1, 1); },
         "No Item to Save"},
        {"outside the year", [](GstVoucherDraft &d, GstSaveContext &) { d.date = QDate(2026, 4, 1); },
         "Date must be within 01-04-2025 and 31-03-2026"},
        {"no party", [](GstVoucherDraft &d, GstSaveContext &) { d.partyName.clear(); }, "Party Name is not Valid"},
        {"unknown party", [](GstVoucherDraft &d, GstSaveContext &) { d.partyName = QStringLiteral("Chirag%"); },
         "Party \"Chirag%\" is not in the account master"},
        {"company state code", [](GstVoucherDraft &, GstSaveContext &c) { c.companyStateCodeText.clear(); },
         "Company State Code can't be blank"},
        {"party state code",
         [](GstVoucherDraft &, GstSaveContext &) {
             gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = '' WHERE AccountID = 9003"));
         },
         "Account Master State Code can't be blank"},
        {"freeze", [](GstVoucherDraft &, GstSaveContext &c) { c.freezeDate = QDate(2025, 6, 10); },
         "Sale & Prch Data Freeze Upto Date : 10-06-2025"},
        {"unknown series", [](GstVoucherDraft &d, GstSaveContext &) { d.saleTypeName = QStringLiteral("Nope"); },
         "Book Series \"Nope\" is not in the master"},
        {"unknown head", [](GstVoucherDraft &d, GstSaveContext &) { d.lines[0].accountId = QStringLiteral("0"); },
         "On Account head \"Purchase\" is not in the account master"},
        {"a line below zero",
         [](GstVoucherDraft &d, GstSaveContext &) {
             for (AmountText::Paise *p : {&d.lines[0].taxableAmt, &d.lines[0].sgstAmt, &d.lines[0].cgstAmt,
                                          &d.lines[0].cessAmt, &d.lines[0].taxAmt, &d.lines[0].netAmt})
                 *p = -*p;
         },
         "Line 1 (GST 18%, 5 %) can't be saved: its taxable value -1000.00, tax -51.00 and net value -1051.00 may "
         "not be below zero."},
        {"a charge below zero", [](GstVoucherDraft &d, GstSaveContext &) { d.charges[0].amount = -1000; },
         "The amount of the charge \"Freight\" can't be less than zero."},
        {"unknown charge account",
         [](GstVoucherDraft &d, GstSaveContext &) { d.charges[0].accountId = QStringLiteral("8888"); },
         "The account \"Freight Charges\" of the charge \"Freight\" is not in the account master"},
        {"account 90", [](GstVoucherDraft &, GstSaveContext &) { gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 90")); },
         "Account 90 (GST Payable (Reverse Charge)) is missing"},
        {"account 906", [](GstVoucherDraft &, GstSaveContext &) { gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 906")); },
         "Account 906 (Cess) is missing"},
        {"income voucher", [](GstVoucherDraft &d, GstSaveContext &) { d.entryKind = QStringLiteral("Income Voucher"); },
         "Income Voucher vouchers cannot be saved"},
    };
    const std::string before = books();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GstVoucherDraft d = good;
        GstSaveContext ctx = context();
        gCompanyDb.exec(QStringLiteral("SAVEPOINT gst_check"));
        c.change(d, ctx);
        const GstSaveOutcome o = SaveGstVoucher(gCompanyDb, d, ctx);
        EXPECT_FALSE(o.saved);
        EXPECT_TRUE(o.refusal.contains(QString::fromLatin1(c.message))) << o.refusal.toStdString();
        gCompanyDb.exec(QStringLiteral("ROLLBACK TO gst_check"));
        gCompanyDb.exec(QStringLiteral("RELEASE gst_check"));
        EXPECT_EQ(books(), before);
    }
    EXPECT_TRUE(save(good).saved);
}

// A failure at any step of an update leaves the books exactly as they were;
// a successful update keeps the voucher's keys and other vouchers' adjustments.
TEST_F(GstVoucherSaveTest, UpdateIsAllOrNothingAndKeepsKeys)
{
    const qint64 other = saved(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 500, 12.5, 12.5}}));
    const qint64 id = saved(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000, 25, 25}}, {{"+", 30}, {"-", 10}}));
    const qint64 vchNo = value(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = ?"), {id}).toLongLong();
    // A receipt settled against the bill.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, VoucherID, VchNo, TransactionType, AccountID, Method, "
                                   "RefAmount, DC) VALUES (?, ?, 99999, 1, 'Receipt', 9001, 'Adjustment', 400, 'C')"),
                    {id, vchNo});
    GstVoucherDraft update = makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 2000, 50, 50}}, {{"+", 30}, {"-", 10}});
    update.updating = true;
    update.voucherId = QString::number(id);
    update.vchNo = QString::number(vchNo);
    update.date = QDate(2025, 7, 1);

    const std::string before = books();
    for (const char *failAt : {"deleted", "voucher", "vat", "posting", "charge"}) {
        SCOPED_TRACE(failAt);
        EXPECT_THROW(save(update,
                          [failAt](const char *step) {
                              if (QLatin1String(step) == QLatin1String(failAt))
                                  throw DbError(0, QStringLiteral("injected"));
                          }),
                     DbError);
        EXPECT_EQ(books(), before);
    }

    const GstSaveOutcome o = save(update);
    ASSERT_TRUE(o.saved) << o.refusal.toStdString();
    EXPECT_EQ(o.voucherId, id);
    EXPECT_EQ(o.vchNo, vchNo);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = ?"), {id}).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
              QStringLiteral("2025-07-01"));
    EXPECT_EQ(value(QStringLiteral("SELECT RefID FROM Ref WHERE VoucherID = ?"), {id}).toLongLong(), id);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Ref WHERE VoucherID = 99999 AND RefID = ?"), {id}).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = ?"), {other}).toInt(), 4);
    EXPECT_EQ(value(QStringLiteral("SELECT Amount FROM Ledger WHERE VoucherID = ? ORDER BY rowid LIMIT 1"), {id}).toDouble(),
              2120);
    expectStoredBalancesTrue();

    // Dropping the reference while a payment is adjusted against it is refused.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET BillByBill = 0 WHERE AccountID = 9001"));
    const std::string settled = books();
    const GstSaveOutcome refused = save(update);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.refusal.startsWith(QStringLiteral("Payments are adjusted"))) << refused.refusal.toStdString();
    EXPECT_EQ(books(), settled);
}

// A stored date inside the frozen period: no update, no delete. A delete
// removes the voucher's rows and takes its postings out of the balances.
TEST_F(GstVoucherSaveTest, FreezeAndDelete)
{
    const qint64 id = saved(makeDraft("Purchase", "Chirag Stores", "GST Purchase", {{5, 1000, 25, 25}}, {{"+", 20}}));
    GstSaveContext frozen = context();
    frozen.freezeDate = QDate(2025, 6, 30);
    GstVoucherDraft moved = makeDraft("Purchase", "Chirag Stores", "GST Purchase", {{5, 1000, 25, 25}});
    moved.updating = true;
    moved.voucherId = QString::number(id);
    moved.date = QDate(2025, 7, 5);
    const GstSaveOutcome o = SaveGstVoucher(gCompanyDb, moved, frozen);
    EXPECT_FALSE(o.saved);
    EXPECT_EQ(o.title, GstFreezeTitle());
    const GstDeleteOutcome refused = DeleteGstVoucher(gCompanyDb, id, frozen);
    EXPECT_FALSE(refused.deleted);
    EXPECT_EQ(refused.refusal, GstFreezeMessage(frozen.freezeDate));

    const GstDeleteOutcome done = DeleteGstVoucher(gCompanyDb, id, context());
    EXPECT_TRUE(done.deleted);
    for (const char *t : {"Voucher", "VAT", "Ledger", "Ref", "BillSundryTransaction"})
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1 WHERE VoucherID = ?").arg(QLatin1String(t)), {id}).toInt(), 0)
            << t;
    EXPECT_FALSE(DeleteGstVoucher(gCompanyDb, id, context()).deleted);
    expectStoredBalancesTrue();
    EXPECT_NEAR(value(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 9003")).toDouble(), 0, 0.005);
}

// A new voucher without a number takes the next of its series; with one it
// keeps it.
TEST_F(GstVoucherSaveTest, NewVoucherNumbering)
{
    GstVoucherDraft d = makeDraft("Purchase", "Chirag Stores", "GST Purchase", {{5, 100}});
    const GstSaveOutcome first = save(d);
    const GstSaveOutcome second = save(d);
    EXPECT_EQ(first.vchNo, 1);
    EXPECT_EQ(second.vchNo, 2);
    EXPECT_GT(second.voucherId, first.voucherId);
    d.vchNo = QStringLiteral("40");
    EXPECT_EQ(save(d).vchNo, 40);
}

// Generated vouchers of every kind, saved, rewritten and deleted: every
// voucher balances, stored balances equal the sums of the lines, and the VAT
// rows add up to the header with the kind's sign.
TEST_F(GstVoucherSaveTest, GeneratedVouchersBalance)
{
    std::mt19937 rng(20261217);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto amount = [&rng](double top) { return Round2((rng() % static_cast<unsigned>(top * 100)) / 100.0); };
    const char *kinds[] = {"Sale", "Sale Return", "Credit Note", "Purchase", "Purchase Return", "Debit Note", "Exp. Voucher"};
    const char *parties[] = {"Aarav Textiles", "Bharat Traders", "Chirag Stores"};
    const qint64 heads[] = {4, 5, 9101, 9102};
    std::vector<qint64> ids;
    for (int n = 0; n < 60; ++n) {
        const QString kind = QString::fromLatin1(kinds[pick(7)]);
        const bool saleSide = kind == QLatin1String("Sale") || kind.startsWith(QLatin1String("Sale ")) ||
                              kind == QLatin1String("Credit Note");
        const char *series = saleSide ? "GST Sale" : (pick(3) == 0 ? "URD Purchase" : "GST Purchase");
        const char *party = parties[pick(3)];
        const bool central = QLatin1String(party) == QLatin1String("Bharat Traders");
        const bool roundLines = pick(2) == 0;
        std::vector<LineSpec> lines;
        for (int k = 1 + pick(4); k > 0; --k) {
            LineSpec s{heads[pick(4)], amount(5000)};
            const double rate = (pick(4) * 6) / 100.0;
            if (central)
                s.igst = Round2(s.taxable * rate);
            else
                s.sgst = s.cgst = Round2(s.taxable * rate / 2);
            if (pick(3) == 0)
                s.cess = Round2(s.taxable * 0.01);
            if (pick(4) == 0)
                s.specialCess = amount(20);
            if (roundLines) {
                const double net = s.taxable + s.sgst + s.cgst + s.igst + s.cess + s.specialCess;
                s.roundOff = Round2(RoundRupee(net) - net);
            }
            s.unit = pick(5);
            s.weight = pick(3) * 0.5;
            lines.push_back(s);
        }
        std::vector<ChargeSpec> charges;
        for (int k = pick(3); k > 0; --k)
            charges.push_back({pick(2) ? "+" : "-", amount(200)});
        GstVoucherDraft d = makeDraft(kinds[0], party, series, lines, charges, !roundLines);
        d.entryKind = kind;
        const bool update = !ids.empty() && pick(4) == 0;
        if (update) {
            d.updating = true;
            d.voucherId = QString::number(ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))]);
        }
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(n).arg(kind, QLatin1String(series)).toStdString());
        const GstSaveOutcome o = save(d);
        ASSERT_TRUE(o.saved) << o.refusal.toStdString();
        if (!update)
            ids.push_back(o.voucherId);
        EXPECT_EQ(VoucherStore::VoucherTotals(gCompanyDb, o.voucherId).net, 0.0);
        const double sign = kind.contains(QLatin1String("Return")) || kind.contains(QLatin1String("Note")) ? -1 : 1;
        QSqlQuery s = gCompanyDb.query(
            QStringLiteral("SELECT (SELECT sum(TaxableAmt) FROM VAT WHERE VoucherID = v.VoucherID), BasicAmount, "
                           "(SELECT sum(TaxAmount) FROM VAT WHERE VoucherID = v.VoucherID), VatAmount, "
                           "(SELECT sum(SGSTAmount + CGSTAmount + IGSTAmount) FROM VAT WHERE VoucherID = v.VoucherID), "
                           "SGSTAmount + CGSTAmount + IGSTAmount FROM Voucher v WHERE VoucherID = ?"),
            {o.voucherId});
        ASSERT_TRUE(s.next());
        for (int k = 0; k < 6; k += 2)
            EXPECT_NEAR(s.value(k).toDouble(), sign * s.value(k + 1).toDouble(), 0.005) << k;
        s.finish();
        if (pick(6) == 0) {
            const qint64 gone = ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))];
            DeleteGstVoucher(gCompanyDb, gone, context());
            ids.erase(std::find(ids.begin(), ids.end(), gone));
        }
    }
    expectStoredBalancesTrue();
}

// Each kind saved with cess, special cess, series and charges, read back and
// saved again unchanged: every row stays as it was.
TEST_F(GstVoucherSaveTest, ReopenedAndSavedUnchanged)
{
    const char *kinds[] = {"Sale", "Sale Return", "Credit Note", "Purchase", "Purchase Return", "Debit Note", "Exp. Voucher"};
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        const bool saleSide = QLatin1String(kind).startsWith(QLatin1String("Sale")) || QLatin1String(kind) == QLatin1String("Credit Note");
        GstVoucherDraft d = makeDraft(kind, "Aarav Textiles", saleSide ? "Retail Sale" : "GST Purchase",
                                      {{saleSide ? 9102 : 9101, 1000.40, 25.01, 25.01, 0, 10, 0, 1.5, 2, 1.25, "Lining"},
                                       {4, 99.99, 9, 9}},
                                      {{"+", 50}, {"-", 20}});
        d.transport[2] = QStringLiteral("MH-12");
        d.additional[0] = QStringLiteral("R-7");
        const qint64 id = saved(d);
        const std::string before = books();
        GstVoucherDraft base;
        base.roundBillTotal = QStringLiteral("Y");
        const std::optional<GstVoucherDraft> back = ReadGstVoucherForEdit(gCompanyDb, id, base, QStringLiteral("27"));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(back->updating);
        EXPECT_EQ(back->lines[0].cessAmt, 1000);
        EXPECT_EQ(back->lines[0].specialCessAmt, 150);
        EXPECT_EQ(back->lines[0].taxableAmt, 100040);
        EXPECT_EQ(back->totals.totalAmount, d.totals.totalAmount);
        EXPECT_EQ(back->partyRegion, QStringLiteral("Local"));
        // The stored series comes back wherever it is stored.
        const bool seriesStored = QLatin1String(kind) == QLatin1String("Sale") || QLatin1String(kind) == QLatin1String("Credit Note") ||
                                  QLatin1String(kind) == QLatin1String("Purchase") ||
                                  QLatin1String(kind) == QLatin1String("Debit Note") ||
                                  QLatin1String(kind) == QLatin1String("Exp. Voucher");
        if (seriesStored)
            EXPECT_EQ(back->saleTypeName, d.saleTypeName);
        const GstSaveOutcome o = save(*back);
        ASSERT_TRUE(o.saved) << o.refusal.toStdString();
        EXPECT_EQ(books(), before);
    }
}

// The loader's own rules: only notes and returns come back negated, a zero
// tax amount is rebuilt from its parts, charges as stored, a deleted series
// gives the first one, and an id without a GST voucher gives nothing.
TEST_F(GstVoucherSaveTest, LoaderRules)
{
    const qint64 note = saved(makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {{4, 1000, 90, 90}}, {{"+", 50}}));
    const qint64 sale = saved(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 50, 4.5, 4.5}}));
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TaxableAmt = -50, TaxAmount = 0 WHERE VoucherID = ?"), {sale});
    gCompanyDb.exec(QStringLiteral("UPDATE BillSundryTransaction SET OnValue = 1000 WHERE VoucherID = ?"), {note});
    const qint64 purchase = saved(makeDraft("Purchase", "Chirag Stores", "URD Purchase", {{5, 100}}));
    gCompanyDb.exec(QStringLiteral("DELETE FROM PurchaseType WHERE PurchaseTypeID = 712"));

    GstVoucherDraft base;
    const auto n = ReadGstVoucherForEdit(gCompanyDb, note, base, QStringLiteral("27"));
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->lines[0].taxableAmt, 100000);
    EXPECT_EQ(n->lines[0].sgstAmt, 9000);
    EXPECT_EQ(n->lines[0].taxAmt, 18000);
    EXPECT_EQ(n->charges[0].onValue, 100000);
    EXPECT_EQ(n->charges[0].amount, 5000);
    EXPECT_EQ(n->saleTypeName, QStringLiteral("GST Sale"));
    const auto s = ReadGstVoucherForEdit(gCompanyDb, sale, base, QStringLiteral("27"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->lines[0].taxableAmt, -5000);
    EXPECT_EQ(s->lines[0].taxAmt, 900);
    const auto p = ReadGstVoucherForEdit(gCompanyDb, purchase, base, QStringLiteral("27"));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->saleTypeName, QStringLiteral("GST Purchase"));
    EXPECT_EQ(p->voucherTaxationType, QStringLiteral("Taxable"));
    EXPECT_FALSE(ReadGstVoucherForEdit(gCompanyDb, 987654, base, QStringLiteral("27")).has_value());
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET SubType = '' WHERE VoucherID = ?"), {sale});
    EXPECT_FALSE(ReadGstVoucherForEdit(gCompanyDb, sale, base, QStringLiteral("27")).has_value());
}

// A bill of the shop's own series is never saved without a number, however
// the window was driven: the save proposes the series' next free one under
// the write lock (a new bill, and an old one stored without a number), and a
// supplier's purchase keeps what was typed.
TEST_F(GstVoucherSaveTest, ASaleIsNeverSavedWithoutABillNumber)
{
    GstVoucherDraft sale = makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 10000, 900, 900}}, {}, true, "");
    const GstSaveOutcome o = save(sale);
    ASSERT_TRUE(o.saved) << o.refusal.toStdString();
    EXPECT_EQ(o.billNo, QStringLiteral("INV/1"));
    EXPECT_EQ(value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {o.voucherId}).toString(),
              QStringLiteral("INV/1"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(DISTINCT PurchaseBillNo) FROM VAT WHERE VoucherID = ?"),
                    {o.voucherId})
                  .toString(),
              QStringLiteral("INV/1"));
    // Blanks are no number either.
    sale.billNo = QStringLiteral("  ");
    EXPECT_EQ(save(sale).billNo, QStringLiteral("INV/2"));
    // An old bill stored without one gets one when it is saved again.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PurchaseBillNo = '' WHERE VoucherID = ?"), {o.voucherId});
    GstVoucherDraft base;
    std::optional<GstVoucherDraft> back = ReadGstVoucherForEdit(gCompanyDb, o.voucherId, base, QStringLiteral("27"));
    ASSERT_TRUE(back.has_value());
    const GstSaveOutcome again = save(*back);
    ASSERT_TRUE(again.saved) << again.refusal.toStdString();
    EXPECT_EQ(again.billNo, QStringLiteral("INV/3"));  // the run goes on above INV/2
    EXPECT_EQ(save(makeDraft("Purchase", "Chirag Stores", "GST Purchase", {{5, 100}}, {}, true, "")).billNo, QString());
}

// The documents a shop issues to its customers print one series per
// prefix: a credit note under the invoices' series continues their run
// (INV/6 after invoices 1-5, never a number an invoice carries), a sale after
// it goes on above the note, and the deleted ones' numbers count as printed.
// A number typed that another kind of the series carries is refused; a
// deleted bill's number may be given anew to its own kind. Notes under a
// series whose prefix only they carry (CN/) run apart. A reopened bill keeps
// its own number.
TEST_F(GstVoucherSaveTest, ANoteContinuesThePrintedRunOfItsSeries)
{
    std::vector<qint64> sales;
    for (int n = 1; n <= 5; ++n) {
        const GstSaveOutcome o = save(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000, 90, 90}}, {}, true, ""));
        ASSERT_TRUE(o.saved) << o.refusal.toStdString();
        EXPECT_EQ(o.billNo, QStringLiteral("INV/%1").arg(n));
        sales.push_back(o.voucherId);
    }
    ASSERT_TRUE(DeleteGstVoucher(gCompanyDb, sales[1], context()).deleted);

    // Proposed in the window and decided again under the lock; the note's
    // voucher number stays its kind's own count.
    std::vector<qint64> notes;
    for (int n = 1; n <= 2; ++n) {
        GstVoucherDraft note = makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {{4, 100, 9, 9}}, {}, true, "");
        ApplyType(note, LookupType(gCompanyDb, note.entryKind, note.saleTypeName));
        ProposeBillNo(note, NextVchNo(gCompanyDb, note.entryKind, QString(), note.saleTypeId), &gCompanyDb);
        EXPECT_EQ(note.billNo, QStringLiteral("INV/%1").arg(5 + n));
        const GstSaveOutcome noted = save(note);
        ASSERT_TRUE(noted.saved) << noted.refusal.toStdString();
        EXPECT_EQ(noted.billNo, QStringLiteral("INV/%1").arg(5 + n));
        EXPECT_EQ(noted.vchNo, n);
        notes.push_back(noted.voucherId);
    }
    // A proposal another counter took meanwhile moves on under the lock.
    GstVoucherDraft late = makeDraft("Sale Return", "Aarav Textiles", "GST Sale", {{4, 100, 9, 9}}, {}, true, "");
    ApplyType(late, LookupType(gCompanyDb, late.entryKind, late.saleTypeName));
    ProposeBillNo(late, 1, &gCompanyDb);
    EXPECT_EQ(late.billNo, QStringLiteral("INV/8"));
    ASSERT_TRUE(save(makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {{4, 100, 9, 9}}, {}, true, "INV/8")).saved);
    const GstSaveOutcome moved = save(late);
    ASSERT_TRUE(moved.saved) << moved.refusal.toStdString();
    EXPECT_EQ(moved.billNo, QStringLiteral("INV/9"));
    ASSERT_TRUE(DeleteGstVoucher(gCompanyDb, moved.voucherId, context()).deleted);
    // The next sale goes on above the notes, the deleted return's number too.
    const GstSaveOutcome next = save(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000, 90, 90}}, {}, true, ""));
    ASSERT_TRUE(next.saved) << next.refusal.toStdString();
    EXPECT_EQ(next.billNo, QStringLiteral("INV/10"));

    const struct {
        const char *kind, *billNo, *refusalStart;
    } typed[] = {
        {"Credit Note", "inv/6", "Same Bill No. has been already issued to\rDt.= 10-06-25\rParty Name :- Aarav Textiles"},
        {"Sale", "INV/7", "Same Bill No. has been already issued to"},         // a note's number
        {"Sale Return", "INV/3", "Same Bill No. has been already issued to"},  // an invoice's
        {"Credit Note", "INV/2", "Bill No. INV/2 belonged to the Sale of 10-06-25, since deleted"},
        {"Sale Return", "INV/9", ""},  // the deleted return's number issued anew
        {"Sale", "INV/2", ""},         // the deleted sale's number issued anew
    };
    for (const auto &t : typed) {
        SCOPED_TRACE(t.kind);
        const std::string before = books();
        const GstSaveOutcome o = save(makeDraft(t.kind, "Aarav Textiles", "GST Sale", {{4, 100, 9, 9}}, {}, true, t.billNo));
        if (*t.refusalStart == 0) {
            EXPECT_TRUE(o.saved) << o.refusal.toStdString();
            continue;
        }
        EXPECT_FALSE(o.saved);
        EXPECT_TRUE(o.refusal.startsWith(QString::fromUtf8(t.refusalStart))) << o.refusal.toStdString();
        EXPECT_EQ(o.title, QStringLiteral("Duplicate Bill No. Not Allowed"));
        EXPECT_EQ(books(), before);
    }
    // A stored bill saved again keeps its number.
    GstVoucherDraft base;
    const auto back = ReadGstVoucherForEdit(gCompanyDb, sales[3], base, QStringLiteral("27"));
    ASSERT_TRUE(back.has_value());
    const GstSaveOutcome kept = save(*back);
    ASSERT_TRUE(kept.saved) << kept.refusal.toStdString();
    EXPECT_EQ(kept.billNo, QStringLiteral("INV/4"));

    // The documents issued: each nature its own range of the one run, the
    // other kind's numbers between neither ending nor counting in it (the
    // invoices 1-5 and 10 around the notes 6-9), and the deleted numbers
    // given anew (INV/2, INV/9) no cancellations.
    const auto documentsIssued = [] {
        QStringList runs;
        for (const QStringList &r : Gstr1Sections::LISTOFDOCS(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30)))
            runs << r.mid(Gstr1Sections::DocsNature, 5).join(QLatin1Char(' '));
        return runs;
    };
    EXPECT_EQ(documentsIssued(), (QStringList{"Invoices for outward supply INV/1 INV/10 6 0",
                                              "Credit Note INV/6 INV/9 4 0"}));
    // Notes given a series of their own, counted by series, run apart,
    // credit notes and sale returns in one run; the invoices' run goes on
    // where it was.
    gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                   "(703, 'Notes', 'Taxable', 'CN/')"));
    ASSERT_TRUE(VoucherNumberingStore::StoreMode(gCompanyDb, QStringLiteral("Sale"), QStringLiteral("TypeWise")));
    ASSERT_TRUE(VoucherNumberingStore::StoreMode(gCompanyDb, QStringLiteral("SaleReturn"), QStringLiteral("TypeWise")));
    const char *const apart[][3] = {{"Credit Note", "Notes", "CN/1"}, {"Sale Return", "Notes", "CN/2"},
                                    {"Sale", "GST Sale", "INV/11"}, {"Credit Note", "Notes", "CN/3"}};
    for (const auto &a : apart) {
        SCOPED_TRACE(a[0]);
        const GstSaveOutcome o = save(makeDraft(a[0], "Aarav Textiles", a[1], {{4, 100, 9, 9}}, {}, true, ""));
        ASSERT_TRUE(o.saved) << o.refusal.toStdString();
        EXPECT_EQ(o.billNo, QString::fromLatin1(a[2]));
    }
    // The notes' own series is one range of its own, the invoices' run goes
    // on to INV/11.
    EXPECT_EQ(documentsIssued(), (QStringList{"Invoices for outward supply INV/1 INV/11 7 0",
                                              "Credit Note CN/1 CN/3 3 0", "Credit Note INV/6 INV/9 4 0"}));
}

// A note names the invoice it corrects: offered from the party's own bills
// of the note's side, stored on the note's Voucher row, read back when the
// note is reopened and carried into the registered parties' notes of
// GSTR-1. A date without a number, or after the note, is refused naming the
// box; a note without one is asked about; a kind that corrects nothing
// stores nothing; a note saved before it could name one reopens and saves
// as it was.
TEST_F(GstVoucherSaveTest, ANoteNamesTheInvoiceItCorrects)
{
    const GstSaveOutcome inv1 = save(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000, 90, 90}}, {}, true, ""));
    GstVoucherDraft later = makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 5000, 450, 450}}, {}, true, "");
    later.date = QDate(2025, 6, 12);
    const GstSaveOutcome inv2 = save(later);
    ASSERT_TRUE(inv1.saved && inv2.saved);
    ASSERT_TRUE(save(makeDraft("Purchase", "Bharat Traders", "GST Purchase", {{5, 100, 0, 0, 18}}, {}, true, "BT/77")).saved);

    // The party's bills of the note's side, latest first.
    const struct {
        const char *kind;
        qint64 party;
        QStringList bills;
    } offered[] = {
        {"Credit Note", 9001, {"INV/2", "INV/1"}},
        {"Sale Return", 9001, {"INV/2", "INV/1"}},
        {"Debit Note", 9002, {"BT/77"}},
        {"Purchase Return", 9001, {}},  // the customer sold nothing to the shop
        {"Sale", 9001, {}},             // an invoice corrects nothing
    };
    for (const auto &o : offered) {
        QStringList bills;
        for (const PartyBill &b : OriginalInvoiceChoices(gCompanyDb, QString::fromLatin1(o.kind), o.party))
            bills << b.billNo;
        EXPECT_EQ(bills, o.bills) << o.kind;
    }
    const auto choices = OriginalInvoiceChoices(gCompanyDb, QStringLiteral("Credit Note"), 9001);
    const auto picked = FindPartyBill(choices, QStringLiteral("inv/2"));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->date, QDate(2025, 6, 12));
    EXPECT_DOUBLE_EQ(picked->total, 5900);
    EXPECT_FALSE(FindPartyBill(choices, QStringLiteral("INV/9")).has_value());

    GstVoucherDraft note = makeDraft("Credit Note", "Aarav Textiles", "GST Sale", {{4, 100, 9, 9}}, {}, true, "");
    note.date = QDate(2025, 6, 20);
    EXPECT_TRUE(OriginalInvoiceQuestion(note).startsWith(QStringLiteral("Original Invoice No. is blank")));
    const struct {
        const char *no;
        QDate date;
        const char *refusalStart;
    } refused[] = {
        {"", QDate(2025, 6, 12), "Original Invoice No. can't be blank"},
        {"INV/2", QDate(2025, 6, 21), "Original Invoice Date (21-06-2025) can't be after the date of the Credit Note"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.refusalStart);
        note.originalInvoiceNo = QString::fromLatin1(r.no);
        note.originalInvoiceDate = r.date;
        const std::string before = books();
        const GstSaveOutcome o = save(note);
        EXPECT_FALSE(o.saved);
        EXPECT_TRUE(o.refusal.startsWith(QString::fromUtf8(r.refusalStart))) << o.refusal.toStdString();
        EXPECT_EQ(o.title, QStringLiteral("Original Invoice"));
        EXPECT_EQ(books(), before);
    }
    note.originalInvoiceNo = QStringLiteral(" INV/2 ");
    note.originalInvoiceDate = picked->date;
    EXPECT_TRUE(OriginalInvoiceQuestion(note).isEmpty());
    const GstSaveOutcome noted = save(note);
    ASSERT_TRUE(noted.saved) << noted.refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT OriginalInvoiceNo || ' ' || OriginalInvoiceDate FROM Voucher WHERE VoucherID = ?"),
                    {noted.voucherId})
                  .toString(),
              QStringLiteral("INV/2 2025-06-12"));
    GstVoucherDraft base;
    const auto back = ReadGstVoucherForEdit(gCompanyDb, noted.voucherId, base, QStringLiteral("27"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->originalInvoiceNo, QStringLiteral("INV/2"));
    EXPECT_EQ(back->originalInvoiceDate, QDate(2025, 6, 12));
    // The registered party's note in GSTR-1 with its original invoice.
    const Gstr1Notes::Rows cdnr = Gstr1Notes::ListOfCDNR(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    ASSERT_EQ(cdnr.size(), 1);
    EXPECT_EQ(cdnr[0][Gstr1Notes::CdnrInvoiceNo], QStringLiteral("INV/2"));
    EXPECT_EQ(cdnr[0][Gstr1Notes::CdnrInvoiceDate], QStringLiteral("12-Jun-2025"));
    EXPECT_EQ(cdnr[0][Gstr1Notes::CdnrNoteNo], noted.billNo);

    // A sale given the boxes stores nothing of them.
    GstVoucherDraft sale = makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 100, 9, 9}}, {}, true, "");
    sale.originalInvoiceNo = QStringLiteral("INV/1");
    sale.originalInvoiceDate = QDate(2025, 6, 10);
    EXPECT_TRUE(OriginalInvoiceQuestion(sale).isEmpty());
    const GstSaveOutcome sold = save(sale);
    ASSERT_TRUE(sold.saved) << sold.refusal.toStdString();
    EXPECT_TRUE(value(QStringLiteral("SELECT OriginalInvoiceNo FROM Voucher WHERE VoucherID = ?"), {sold.voucherId}).isNull());

    // Yesterday's note: no original invoice stored; it reopens and saves so.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OriginalInvoiceNo = NULL, OriginalInvoiceDate = NULL "
                                   "WHERE VoucherID = ?"),
                    {noted.voucherId});
    const auto old = ReadGstVoucherForEdit(gCompanyDb, noted.voucherId, base, QStringLiteral("27"));
    ASSERT_TRUE(old.has_value());
    EXPECT_TRUE(old->originalInvoiceNo.isEmpty());
    EXPECT_FALSE(old->originalInvoiceDate.isValid());
    const GstSaveOutcome again = save(*old);
    ASSERT_TRUE(again.saved) << again.refusal.toStdString();
    EXPECT_EQ(again.billNo, noted.billNo);
    EXPECT_EQ(value(QStringLiteral("SELECT coalesce(OriginalInvoiceNo, '') || coalesce(OriginalInvoiceDate, '') FROM Voucher "
                                   "WHERE VoucherID = ?"),
                    {noted.voucherId})
                  .toString(),
              QString());

    // The invoice named without its date: no date is stored as none, not as
    // an empty text that no date reads equal to.
    GstVoucherDraft undated = *old;
    undated.originalInvoiceNo = QStringLiteral("INV/2");
    undated.originalInvoiceDate = QDate();
    const GstSaveOutcome named = save(undated);
    ASSERT_TRUE(named.saved) << named.refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT OriginalInvoiceNo || ' ' || typeof(OriginalInvoiceDate) FROM Voucher "
                                   "WHERE VoucherID = ?"),
                    {noted.voucherId})
                  .toString(),
              QStringLiteral("INV/2 null"));
}

// A bill keeps its party mark until it is saved again: a purchase taken
// while the supplier had no GSTIN carries no credit after the GSTIN is typed;
// reopened and saved again it is marked as from a registered supplier with
// the GSTIN (its invoice did carry it), and back again once it is taken off.
TEST_F(GstVoucherSaveTest, ABillSavedAgainTakesWhetherItsPartyIsRegisteredFromTheMaster)
{
    const qint64 id = saved(makeDraft("Purchase", "Chirag Stores", "GST Purchase", {{5, 1000, 25, 25}}));
    auto stored = [&] {
        return value(QStringLiteral("SELECT InputTaxCredit || ' ' || coalesce(GSTIN, '') FROM VAT WHERE VoucherID = ? "
                                    "ORDER BY rowid LIMIT 1"),
                     {id})
            .toString();
    };
    EXPECT_EQ(stored(), QStringLiteral("N "));
    const struct {
        const char *gstin, *after;
    } steps[] = {{"27AAPFU0939F1ZV", "Y 27AAPFU0939F1ZV"}, {"  ", "N "}};
    for (const auto &step : steps) {
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT21 = ? WHERE AccountID = 9003"), {QString::fromLatin1(step.gstin)});
        EXPECT_NE(stored(), QString::fromLatin1(step.after)) << "a bill keeps its mark until saved again";
        GstVoucherDraft base;
        const auto back = ReadGstVoucherForEdit(gCompanyDb, id, base, QStringLiteral("27"));
        ASSERT_TRUE(back.has_value());
        const GstSaveOutcome o = save(*back);
        ASSERT_TRUE(o.saved) << o.refusal.toStdString();
        EXPECT_EQ(stored(), QString::fromLatin1(step.after)) << step.gstin;
    }
}

// A bill's place of supply is the bill's own: after the party's master moves
// it to another state, the reopened bill keeps its SGST + CGST split and
// saves with only its transport changed; its rows keep the state code they
// were made with. A line that contradicts the bill's own place is refused
// all the same, and only choosing another party on the bill moves it.
TEST_F(GstVoucherSaveTest, AReopenedBillKeepsItsOwnPlaceOfSupply)
{
    GstVoucherDraft made = makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000, 90, 90}});
    made.lines[0].taxRate = made.lines[0].igstRate = 18;  // the slab's 9 + 9
    const qint64 id = saved(made);
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = '24', OT21 = '24ABCDE1234F1Z5' WHERE AccountID = 9001"));
    GstVoucherDraft base;
    const auto back = ReadGstVoucherForEdit(gCompanyDb, id, base, QStringLiteral("27"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->partyRegion, QStringLiteral("Local"));
    EXPECT_EQ(back->partyStateCode, QStringLiteral("27"));

    GstVoucherDraft vehicle = *back;
    vehicle.transport[2] = QStringLiteral("MH-12-AB-1234");
    const GstSaveOutcome o = save(vehicle);
    ASSERT_TRUE(o.saved) << o.refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT VehicleNo FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
              QStringLiteral("MH-12-AB-1234"));
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%s %s %s %.2f %.2f', Region, StateCode, GSTIN, SGSTAmount, "
                                   "IGSTAmount) FROM VAT WHERE VoucherID = ?"),
                    {id})
                  .toString(),
              QStringLiteral("Local 27 27ABCDE1234F1Z5 90.00 0.00"));

    // The bill's own place binds its lines too.
    GstVoucherDraft wrong = *back;
    wrong.lines[0].sgstAmt = wrong.lines[0].cgstAmt = 0;
    wrong.lines[0].igstAmt = 18000;
    EXPECT_FALSE(save(wrong).saved);

    // Another party chosen on the bill: its place of supply, its tax; the
    // bill's party chosen again: the bill's own place back.
    GstVoucherDraft moved = *back;
    moved.partyName = QStringLiteral("Bharat Traders");
    ApplyParty(moved, LookupParty(gCompanyDb, moved.partyName), QStringLiteral("27"));
    EXPECT_EQ(moved.partyRegion, QStringLiteral("Central"));
    EXPECT_EQ(moved.lines[0].igstAmt, 18000);
    moved.partyName = QStringLiteral("Aarav Textiles");
    ApplyParty(moved, LookupParty(gCompanyDb, moved.partyName), QStringLiteral("27"));
    EXPECT_EQ(moved.partyRegion, QStringLiteral("Local"));
    EXPECT_EQ(moved.lines[0].sgstAmt, 9000);
    moved.partyName = QStringLiteral("Bharat Traders");
    const GstSaveOutcome other = save(moved);
    ASSERT_TRUE(other.saved) << other.refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%s %s %.2f', Region, StateCode, IGSTAmount) FROM VAT "
                                   "WHERE VoucherID = ?"),
                    {id})
                  .toString(),
              QStringLiteral("Central 24 180.00"));
    // A new bill for the moved party takes the master's place.
    const qint64 fresh = saved(makeDraft("Sale", "Aarav Textiles", "GST Sale", {{4, 1000, 0, 0, 180}}));
    EXPECT_EQ(value(QStringLiteral("SELECT Region || ' ' || StateCode FROM VAT WHERE VoucherID = ?"), {fresh}).toString(),
              QStringLiteral("Central 24"));
}

// A GST voucher's line has a quantity but no rate: its taxable value is
// typed by design and stays as typed through the save, the reopening, a
// change of party and the save again.
TEST_F(GstVoucherSaveTest, ATaxableValueTypedBesideAQuantityStaysAsTyped)
{
    LineSpec s{4, 1000.40, 90.04, 90.04};
    s.unit = 3;
    s.weight = 1.25;
    const qint64 id = saved(makeDraft("Sale", "Aarav Textiles", "GST Sale", {s}));
    GstVoucherDraft base;
    auto back = ReadGstVoucherForEdit(gCompanyDb, id, base, QStringLiteral("27"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lines[0].unit, 3);
    EXPECT_EQ(back->lines[0].taxableAmt, 100040);
    back->partyName = QStringLiteral("Bharat Traders");
    ApplyParty(*back, LookupParty(gCompanyDb, back->partyName), QStringLiteral("27"));
    EXPECT_EQ(back->lines[0].taxableAmt, 100040);
    ASSERT_TRUE(save(*back).saved);
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%.2f %g %.2f', TaxableAmt, ON7, IGSTAmount) FROM VAT "
                                   "WHERE VoucherID = ?"),
                    {id})
                  .toString(),
              QStringLiteral("1000.40 3 50.02"));
}

// A stored bill reopened carries its rows' figures, and saved again stores
// every column of its rows as it was (a note's negated rows too); a row
// stored without a tax rate or a special cess shows none in the list and is
// stored again with 0.
TEST_F(GstVoucherSaveTest, AReopenedBillIsStoredAgainColumnForColumn)
{
    const auto rows = [this](qint64 id) {
        QStringList columns;
        QSqlQuery c = gCompanyDb.query(QStringLiteral("SELECT name FROM pragma_table_info('VAT')"));
        while (c.next())
            columns << QStringLiteral("quote(\"%1\")").arg(c.value(0).toString());
        QStringList out;
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT %1 FROM VAT WHERE VoucherID = ? ORDER BY rowid").arg(columns.join(QStringLiteral(" || '|' || "))),
            {id});
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    for (const char *kind : {"Sale", "Sale Return"}) {
        SCOPED_TRACE(kind);
        LineSpec rounded{4, 1000.40, 90.04, 90.04, 0, 10.00, 0.52};
        rounded.specialCess = 1.50;
        rounded.unit = 2.5;
        rounded.weight = 0.125;
        const LineSpec plain{9102, 200, 18, 18};
        const qint64 id = saved(makeDraft(kind, "Aarav Textiles", "GST Sale", {rounded, plain}, {{"+", 40}}));
        const QStringList before = rows(id);
        ASSERT_EQ(before.size(), 2);
        auto back = ReadGstVoucherForEdit(gCompanyDb, id, GstVoucherDraft{}, QStringLiteral("27"));
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->lines.size(), 2u);
        EXPECT_EQ(back->lines[0].specialCessAmt, 150);
        EXPECT_EQ(back->lines[0].roundOff, 52);
        EXPECT_EQ(back->lines[0].weight, 0.125);
        ASSERT_TRUE(save(*back).saved);
        EXPECT_EQ(rows(id), before);

        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TaxPercentage = NULL, SpecialCessAmt = 0 WHERE VoucherID = ?"), {id});
        back = ReadGstVoucherForEdit(gCompanyDb, id, GstVoucherDraft{}, QStringLiteral("27"));
        ASSERT_TRUE(back.has_value());
        const QStringList shown = LineColumnTexts(back->lines[0]);
        EXPECT_EQ(shown[13], QString());
        EXPECT_EQ(shown[17], QString());
        EXPECT_EQ(shown[19], QStringLiteral("0.52"));
        EXPECT_EQ(shown[23], QStringLiteral("0.125"));
        // Without its special cess the line's tax no longer holds one.
        back->lines[0].taxAmt -= 150;
        back->lines[0].netAmt -= 150;
        TotalSum(*back);
        Totalcharges(*back);
        ASSERT_TRUE(save(*back).saved);
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(printf('%g %g', TaxPercentage, SpecialCessAmt), ';') FROM VAT "
                                       "WHERE VoucherID = ?"),
                        {id})
                      .toString(),
                  QStringLiteral("0 0;0 0"));
    }
}

TEST(GstVoucherHsnWarning, ALineWithoutACodeOfFourToEightDigitsIsWarnedAbout)
{
    const struct {
        const char *code;
        bool warned;
    } cases[] = {{"9988", false}, {"62034200", false}, {" 6203 ", false}, {"", true},
                 {"998", true},   {"123456789", true}, {"62AB", true}};
    for (const auto &c : cases) {
        const QString w = HsnCodeWarning(QString::fromLatin1(c.code));
        EXPECT_EQ(!w.isEmpty(), c.warned) << c.code;
        if (c.warned)
            EXPECT_TRUE(w.contains(QStringLiteral("4 to 8 digits"))) << w.toStdString();
    }
}

}  // namespace GstVouchers
