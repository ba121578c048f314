// Posting a purchase bill: the ledger lines of cash and credit bills, taxes,
// round offs and charges, the inventory, VAT and charge rows, the bill
// reference, updates, refusals before any write, and a failure at each step
// leaving the books as they were.
#include "purchases/PurchasePosting.h"

#include "common/Db.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/Gstr3bFigures.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "support/TestEnv.h"

#include <QtCore/QRandomGenerator>
#include <QtSql/QSqlQuery>
#include <stdexcept>
#include <tuple>

namespace Purchases {

namespace {

struct LedgerLine {
    qint64 account;
    QString dc;
    double amount, amount1;
    QString ot5, om6;
    bool operator==(const LedgerLine &o) const
    {
        return account == o.account && dc == o.dc && qAbs(amount - o.amount) < 1e-9 && qAbs(amount1 - o.amount1) < 1e-9 &&
               ot5 == o.ot5 && om6 == o.om6;
    }
};

std::ostream &operator<<(std::ostream &os, const LedgerLine &l)
{
    return os << l.account << ' ' << l.dc.toStdString() << ' ' << l.amount << ' ' << l.amount1 << " [" << l.ot5.toStdString()
              << "] [" << l.om6.toStdString() << "]";
}

class PurchasePostingTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, OT21, City, PartyType, "
             "OpBal, DC, OpBal1, Amount1) VALUES "
             "(57, 'ABC Traders', 17, 'Sundry Creditors', '27', '27AAAAA0000A1Z5', 'Pune', 'Dealer', 0, 'C', 0, 0), "
             "(58, 'Local Weaves', 17, 'Sundry Creditors', '24', '', 'Surat', 'Retail', 0, 'C', 0, 0), "
             "(59, 'Salem Weavers', 17, 'Sundry Creditors', '24', '24AABCS1234K1Z5', 'Surat', 'Dealer', 0, 'C', 0, 0), "
             "(601, 'Purchase Cloth', 22, 'Purchase', NULL, NULL, '', '', 0, 'D', 0, 0), "
             "(602, 'Purchase Thread', 22, 'Purchase', NULL, NULL, '', '', 0, 'D', 0, 0), "
             "(701, 'Freight', 24, 'Direct Expenses', NULL, NULL, '', '', 0, 'D', 0, 0), "
             "(702, 'Discount Recd', 27, 'Indirect Incomes', NULL, NULL, '', '', 0, 'C', 0, 0)");
        exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, ZeroTaxType, TaxCategory) VALUES "
             "(1, 'GST 5', '', 'Goods'), (2, 'GST 5 B', '', 'Goods'), (3, 'Exempt', 'Exempt', 'Goods')");
        exec("INSERT INTO Items (ItemID, ItemName, PurchaseAccountID, PurchaseAccountName, HSNCode, ItemGroupID, ItemGroupName, "
             "VatSlabID, VatSlabName) VALUES "
             "(11, 'Silk', 601, 'Purchase Cloth', '5007', 3, 'Cloth', 1, 'GST 5'), "
             "(12, 'Cotton', 601, 'Purchase Cloth', '5208', 3, 'Cloth', 1, 'GST 5'), "
             "(13, 'Thread', 602, 'Purchase Thread', '5007', 4, 'Thread', 2, 'GST 5 B'), "
             "(14, 'Loose', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(15, 'Lost Account', 999, 'Gone', '6001', 3, 'Cloth', 9, 'Nowhere')");
        exec("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, AccountID, AccountName, HSNCode, TaxCategory, "
             "ZeroTaxType) VALUES (1, 'Freight', '+', 701, 'Freight', '9965', 'Services', NULL), "
             "(2, 'Discount', '-', 702, 'Discount Recd', NULL, NULL, NULL)");
        exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES (1, 'GST Local', 'Taxable'), "
             "(2, 'URD', 'Unregistered Dealer')");
    }
    void exec(const char *sql) { gCompanyDb.exec(QString::fromLatin1(sql)); }
    int m_bills = 0;

    static PurchaseLine line(const QString &item, double qty, double taxable, double sgst, double cgst, double igst,
                             double cess = 0, double round = 0)
    {
        PurchaseLine l;
        l.itemId = item;
        l.itemName = QStringLiteral("Item ") + item;
        l.qty = qty;
        // The price the value stands for, so that quantity x price gives
        // the basic amount as the save demands.
        l.price = Round15(qty ? taxable / qty : 0);
        l.basicAmt = AmountText::ToPaise(taxable);
        l.discountRate = l.discountAmt = 0;
        l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstAmt = AmountText::ToPaise(sgst);
        l.cgstAmt = AmountText::ToPaise(cgst);
        l.igstAmt = AmountText::ToPaise(igst);
        l.cessAmt = AmountText::ToPaise(cess);
        // The rates the worked amounts stand for, so that each line's tax
        // follows its rate as the save demands (2.5 + 2.5 or 5 % where the
        // example names none).
        const auto rateOf = [taxable](double amount) { return Round15(amount * 100 / taxable); };
        const bool taxed = sgst || cgst || igst || cess;
        l.sgstPercent = l.cgstPercent = sgst ? rateOf(sgst) : taxed ? 2.5 : 0;
        l.igstPercent = l.taxPercent = igst ? rateOf(igst) : taxed ? 5 : 0;
        l.cessPercent = cess ? rateOf(cess) : 0;
        l.tax = AmountText::ToPaise(sgst + cgst + igst + cess);
        l.round = AmountText::ToPaise(round);
        l.amount = AmountText::ToPaise(taxable + sgst + cgst + igst + cess + round);
        return l;
    }
    static PurchaseCharge charge(const QString &id, const QString &type, double taxable, double sgst, double cgst, double igst,
                                 double cess = 0)
    {
        PurchaseCharge c;
        c.billSundryId = id;
        c.particulars = id == QLatin1String("1") ? QStringLiteral("Freight") : QStringLiteral("Discount");
        c.accountId = id == QLatin1String("1") ? QStringLiteral("701") : QStringLiteral("702");
        c.accountName = id == QLatin1String("1") ? QStringLiteral("Freight") : QStringLiteral("Discount Recd");
        c.type = type;
        c.symbol = QStringLiteral("0");
        c.taxableAmt = AmountText::ToPaise(taxable);
        c.sgstAmt = AmountText::ToPaise(sgst);
        c.cgstAmt = AmountText::ToPaise(cgst);
        c.igstAmt = AmountText::ToPaise(igst);
        c.cessAmt = AmountText::ToPaise(cess);
        // The screen's amount: value plus SGST, CGST and IGST for a local
        // bill, plus IGST and cess for another state.
        c.amount = AmountText::ToPaise(taxable + sgst + cgst + igst + (igst ? cess : 0));
        return c;
    }
    PurchaseDraft bill(const QString &terms, const QString &supplier, QList<PurchaseLine> lines,
                       QList<PurchaseCharge> charges = {})
    {
        PurchaseDraft d;
        d.kind = kPurchase;
        d.terms = terms;
        d.accountName = supplier;
        d.accountId = supplier == QLatin1String("ABC Traders")     ? QStringLiteral("57")
                      : supplier == QLatin1String("Salem Weavers") ? QStringLiteral("59")
                                                                   : QStringLiteral("58");
        d.date = QDate(2025, 6, 10);
        d.dateText = QStringLiteral("10-06-2025");
        // Each bill of a test has its own number: a supplier's bill number
        // is refused a second time.
        d.billNo = QString::number(245 + m_bills++);
        d.purchaseTypeName = QStringLiteral("GST Local");
        d.purchaseTypeId = QStringLiteral("1");
        d.lines = lines;
        d.charges = charges;
        int n = 0;
        for (PurchaseLine &l : d.lines)
            l.transactionId = QString::number(++n);
        TotQtyAmt(d);
        Totalcharges(d);
        return d;
    }
    PurchaseSaveOutcome save(PurchaseDraft &d, bool update = false, const PurchaseSaveHook &hook = {})
    {
        return SavePurchase(gCompanyDb, d, update, QStringLiteral("24"), hook);
    }
    QList<LedgerLine> ledger(qint64 id)
    {
        QList<LedgerLine> rows;
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountID, DC, Amount, Amount1, coalesce(OT5,'<null>'), "
                                                      "coalesce(OM6,'<null>') FROM Ledger WHERE VoucherID = ? ORDER BY rowid"),
                                       {id});
        while (q.next())
            rows << LedgerLine{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                               q.value(4).toString(), q.value(5).toString()};
        return rows;
    }
    void expectStoredBalancesTrue()
    {
        for (const auto &[id, balance] : Balance::OfAllAccounts(gCompanyDb, Balance::Variant{})) {
            const double stored = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(Amount1,0) FROM Account WHERE AccountID = ?"),
                                                    {id})
                                      .toDouble();
            EXPECT_NEAR(stored, balance, 0.005) << "account " << id;
        }
    }
    std::string books()
    {
        std::string all;
        for (const char *t : {"Voucher", "Inventory", "VAT", "Ledger", "Ref", "BillSundryTransaction"})
            all += QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t))) + "\n--\n";
        all += QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
        return all;
    }
    QVariant value(const QString &sql, const QVariantList &args = {}) { return gCompanyDb.scalar(sql, args); }
};

}  // namespace

TEST_F(PurchasePostingTest, CashBillCreditsCashWithNarrationBAndDebitsTaxesRoundOffAndPurchase)
{
    PurchaseDraft d = bill(QStringLiteral("Cash"), QStringLiteral("Salem Weavers"), {line("11", 10, 999.60, 24.99, 24.99, 0)});
    d.cashDetails[0] = QStringLiteral("Walk-in");
    ASSERT_EQ(d.totals.totalAmount, 105000);
    ASSERT_EQ(d.totals.roundOff, 42);
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    const QString a = QStringLiteral("Bill No. 245 ");
    const QList<LedgerLine> expected = {
        {1, "C", 1050.00, -1050.00, "Purchase", "Bill No. 245 Name: Walk-in  "},
        {901, "D", 24.99, 24.99, "Salem Weavers", a},
        {902, "D", 24.99, 24.99, "Salem Weavers", a},
        {32, "D", 0.42, 0.42, "Salem Weavers", a},
        {601, "D", 999.60, 999.60, "Salem Weavers", "Bill No. 245"},
    };
    EXPECT_EQ(ledger(out.voucherId), expected);
    // Cash terms: the header names cash, the party columns the supplier; no reference.
    EXPECT_EQ(value("SELECT AccountID || '/' || AccountName || '/' || PartyID || '/' || PartyName FROM Voucher").toString(),
              QStringLiteral("1/Cash/59/Salem Weavers"));
    EXPECT_EQ(value("SELECT count(*) FROM Ref").toInt(), 0);
    EXPECT_EQ(value("SELECT sum(Amount1) FROM Account WHERE AccountID = 59").toDouble(), 0.0);
    expectStoredBalancesTrue();
}

TEST_F(PurchasePostingTest, CreditBillCreditsSupplierWithQuantityAndCreditsNegativeRoundOff)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 10, 1000.40, 0, 0, 50.02)});
    d.billNo = QStringLiteral("77");
    d.narration = QStringLiteral("Sarees");
    ASSERT_EQ(d.totals.roundOff, -42);
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    const QString a = QStringLiteral("Bill No. 77 Sarees");
    const QList<LedgerLine> expected = {
        {57, "C", 1050.00, -1050.00, "Purchase", a},
        {903, "D", 50.02, 50.02, "ABC Traders", a},
        {32, "C", 0.42, -0.42, "ABC Traders", a},
        {601, "D", 1000.40, 1000.40, "ABC Traders", "Bill No. 77"},
    };
    EXPECT_EQ(ledger(out.voucherId), expected);
    EXPECT_EQ(value("SELECT unit || '/' || Weight FROM Ledger WHERE AccountID = 57").toString(), QStringLiteral("10.0/0.0"));
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 57").toDouble(), -1050.0);
    // Central supplier with a GSTIN: the VAT rows and lines carry its own row's values.
    EXPECT_EQ(value("SELECT Region || '/' || InputTaxCredit || '/' || StateCode || '/' || GSTIN || '/' || OT5 FROM VAT").toString(),
              QStringLiteral("Central/Y/27/27AAAAA0000A1Z5/Dealer"));
    EXPECT_EQ(value("SELECT City FROM Voucher").toString(), QStringLiteral("Pune"));
    expectStoredBalancesTrue();
}

TEST_F(PurchasePostingTest, FreightChargeWithGstPostsItsValueAndTaxesBalance)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("Salem Weavers"), {line("11", 1, 1000, 25, 25, 0)},
                           {charge("1", "+", 100, 9, 9, 0)});
    ASSERT_EQ(d.totals.totalAmount, 116800);
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    const QString a = QStringLiteral("Bill No. 245 ");
    const QList<LedgerLine> expected = {
        {59, "C", 1168, -1168, "Purchase", a},
        {901, "D", 34, 34, "Salem Weavers", a},
        {902, "D", 34, 34, "Salem Weavers", a},
        {601, "D", 1000, 1000, "Salem Weavers", "Bill No. 245"},
        {701, "D", 100, 100, "<null>", "<null>"},
    };
    EXPECT_EQ(ledger(out.voucherId), expected);
    // The charge row keeps the amount with its taxes.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT Amount, TaxableAmt, SGSTAmount, CGSTAmount, BillSundryType, HSNCode, "
                                                   "ZeroTaxType, OT2 FROM BillSundryTransaction")),
              "Amount=double:118, TaxableAmt=double:100, SGSTAmount=double:9, CGSTAmount=double:9, BillSundryType=QString:+, "
              "HSNCode=QString:9965, ZeroTaxType=QString:, OT2=QString:701");
}

// A supplier without a GSTIN issues no tax invoice: the tax on his bill is
// no credit, so it is part of what the goods and the freight cost and never
// reaches the input tax accounts; under reverse charge the shop pays it and
// takes it as credit, as from a registered supplier, and owes it on account
// 90: the supplier is owed the bill less its tax.
TEST_F(PurchasePostingTest, TaxThatIsNoCreditIsPostedWithWhatItWasPaidOn)
{
    const struct {
        const char *type, *typeId;
        bool credit;
    } cases[] = {{"GST Local", "1", false}, {"URD", "2", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), {line("11", 1, 1000, 25, 25, 0)},
                               {charge("1", "+", 100, 9, 9, 0)});
        d.purchaseTypeName = QString::fromLatin1(c.type);
        d.purchaseTypeId = QString::fromLatin1(c.typeId);
        const QString a = QStringLiteral("Bill No. ") + d.billNo + QLatin1Char(' ');
        const QString b = QStringLiteral("Bill No. ") + d.billNo;
        // 1,000 @ 5 % and a freight of 100 @ 18 %: without credit the cloth
        // costs 1,050 and the freight 118, the supplier is owed 1,168; under
        // reverse charge he is owed 1,100 and account 90 the 68 of tax.
        const QList<LedgerLine> expected =
            c.credit ? QList<LedgerLine>{{58, "C", 1100, -1100, "Purchase", a},
                                         {901, "D", 34, 34, "Local Weaves", a},
                                         {902, "D", 34, 34, "Local Weaves", a},
                                         {90, "C", 68, -68, "Local Weaves", a},
                                         {601, "D", 1000, 1000, "Local Weaves", b},
                                         {701, "D", 100, 100, "<null>", "<null>"}}
                     : QList<LedgerLine>{{58, "C", 1168, -1168, "Purchase", a},
                                         {601, "D", 1050, 1050, "Local Weaves", b},
                                         {701, "D", 118, 118, "<null>", "<null>"}};
        const PurchaseSaveOutcome out = save(d);
        ASSERT_TRUE(out.saved) << out.refusal.toStdString();
        EXPECT_EQ(ledger(out.voucherId), expected);
        EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, out.voucherId).balanced());
        // The bill's own tax rows are as before: the returns read them by
        // the bill's mark.
        EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT InputTaxCredit, SGSTAmount, CGSTAmount FROM VAT "
                                                       "WHERE VoucherID = %1").arg(out.voucherId)),
                  "InputTaxCredit=QString:N, SGSTAmount=double:25, CGSTAmount=double:25");
        EXPECT_EQ(value("SELECT SGSTAmount || '/' || CGSTAmount FROM Voucher WHERE VoucherID = ?", {out.voucherId}).toString(),
                  QStringLiteral("34.0/34.0"));
        // Saved again, the same lines.
        const PurchaseSaveOutcome again = save(d, true);
        ASSERT_TRUE(again.saved) << again.refusal.toStdString();
        EXPECT_EQ(ledger(again.voucherId), expected);
    }
    expectStoredBalancesTrue();
}

// A purchase under reverse charge posts as the GST voucher's reverse-charge
// purchase does: the supplier (or cash) is credited with the bill less its
// tax, the tax is debited to the input tax accounts and credited to account
// 90, and the bill reference carries what the supplier is owed. The returns
// then count the tax the books owe: GSTR-3B 3.1(d) (which GSTR-9's row G,
// the annual summary and the JSON's isup_rev read) and 4(A)(3) carry the
// bill's taxed value and the tax on account 90. Saved again, the same.
TEST_F(PurchasePostingTest, AReverseChargeBillOwesItsTaxOnAccount90AndTheReturnsCountIt)
{
    struct Case {
        const char *what, *terms, *supplier;
        QList<PurchaseLine> lines;
        QList<PurchaseCharge> charges;
        // The ledger by account, side and amount; the returns' taxed value.
        QList<std::tuple<qint64, const char *, double>> rows;
        double taxedValue;
    };
    const Case cases[] = {
        {"10 x 200 at 5 % from a supplier without a GSTIN", "Credit", "Local Weaves", {line("11", 10, 2000, 50, 50, 0)}, {},
         {{58, "C", 2000}, {901, "D", 50}, {902, "D", 50}, {90, "C", 100}, {601, "D", 2000}}, 2000},
        {"400 at 5 % and a freight of 100 at 18 %", "Credit", "Local Weaves", {line("11", 4, 400, 10, 10, 0)},
         {charge("1", "+", 100, 9, 9, 0)},
         {{58, "C", 500}, {901, "D", 19}, {902, "D", 19}, {90, "C", 38}, {601, "D", 400}, {701, "D", 100}}, 500},
        {"an untaxed freight", "Credit", "Local Weaves", {line("11", 1, 1000, 25, 25, 0)}, {charge("1", "+", 100, 0, 0, 0)},
         {{58, "C", 1100}, {901, "D", 25}, {902, "D", 25}, {90, "C", 50}, {601, "D", 1000}, {701, "D", 100}}, 1000},
        {"a deduction carrying tax", "Credit", "Local Weaves", {line("11", 1, 1000, 25, 25, 0)},
         {charge("2", "-", 100, 2.5, 2.5, 0)},
         {{58, "C", 900}, {901, "D", 22.5}, {902, "D", 22.5}, {90, "C", 45}, {601, "D", 1000}, {702, "C", 100}}, 900},
        {"a cash bill from another state with a GSTIN", "Cash", "ABC Traders", {line("11", 1, 1000, 0, 0, 50)}, {},
         {{1, "C", 1000}, {903, "D", 50}, {90, "C", 50}, {601, "D", 1000}}, 1000},
        {"a bill rounded to the rupee", "Credit", "Salem Weavers", {line("11", 1, 1000.30, 25.01, 25.01, 0)}, {},
         {{59, "C", 999.98}, {901, "D", 25.01}, {902, "D", 25.01}, {90, "C", 50.02}, {32, "C", 0.32}, {601, "D", 1000.30}},
         1000.30},
        {"a nil-rated line", "Credit", "Local Weaves", {line("11", 1, 1000, 0, 0, 0)}, {}, {{58, "C", 1000}, {601, "D", 1000}},
         1000},
    };
    int day = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PurchaseDraft d = bill(QLatin1String(c.terms), QLatin1String(c.supplier), c.lines, c.charges);
        d.purchaseTypeName = QStringLiteral("URD");
        d.purchaseTypeId = QStringLiteral("2");
        d.date = QDate(2025, 6, ++day);
        d.dateText = FormatDMY(d.date);
        if (d.terms == QLatin1String("Credit"))
            d.dueDateText = QStringLiteral("30-06-2025");
        QList<std::tuple<qint64, QString, double>> expected;
        double owed = 0, party = 0;
        for (const auto &[account, dc, amount] : c.rows) {
            expected << std::make_tuple(account, QString::fromLatin1(dc), amount);
            if (account == 90)
                owed = amount;
            if (account == 1 || (account >= 57 && account <= 59))
                party = amount;
        }
        const auto posted = [&](qint64 id) {
            QList<std::tuple<qint64, QString, double>> rows;
            for (const LedgerLine &l : ledger(id))
                rows << std::make_tuple(l.account, l.dc, l.amount);
            return rows;
        };
        for (const bool update : {false, true}) {
            SCOPED_TRACE(update ? "saved again" : "saved");
            const PurchaseSaveOutcome out = save(d, update);
            ASSERT_TRUE(out.saved) << out.refusal.toStdString();
            EXPECT_EQ(posted(out.voucherId), expected);
            EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, out.voucherId).balanced());
            if (d.terms == QLatin1String("Credit")) {
                EXPECT_DOUBLE_EQ(value("SELECT RefAmount FROM Ref WHERE VoucherID = ?", {out.voucherId}).toDouble(), party);
            }
            // The bill's own figures stay the bill's: its total with the tax.
            EXPECT_DOUBLE_EQ(value("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?", {out.voucherId}).toDouble(),
                             AmountText::Rupees(d.totals.totalAmount));
            const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, d.date, d.date);
            for (const Gstr3b::Sums &s : {f.isupRev, f.itcReverseCharge}) {
                EXPECT_NEAR(s.taxable, c.taxedValue, 0.005);
                EXPECT_NEAR(s.sgst + s.cgst + s.igst + s.cess, owed, 0.005);
            }
            EXPECT_NEAR(f.itcAllKinds.sgst + f.itcAllKinds.cgst + f.itcAllKinds.igst, owed, 0.005);
        }
    }
    expectStoredBalancesTrue();
    // Without account 90 the bill is refused before any write; a nil-rated
    // one owes nothing on it and saves.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 90"));
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), {line("11", 1, 100, 2.5, 2.5, 0)});
    d.purchaseTypeName = QStringLiteral("URD");
    d.purchaseTypeId = QStringLiteral("2");
    const std::string before = books();
    const PurchaseSaveOutcome out = save(d);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.refusal, QStringLiteral("The GST Payable (Reverse Charge) account (90) is missing from the chart of accounts"));
    EXPECT_EQ(books(), before);
    PurchaseDraft nil = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), {line("11", 1, 100, 0, 0, 0)});
    nil.purchaseTypeName = QStringLiteral("URD");
    nil.purchaseTypeId = QStringLiteral("2");
    EXPECT_TRUE(save(nil).saved);
    // A stock receipt under the type is no purchase the shop pays tax on by
    // reverse charge: its lines work no tax out and nothing goes to 90.
    PurchaseDraft receipt = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), {line("11", 1, 1000, 0, 0, 0)});
    receipt.kind = kStockReceive;
    receipt.purchaseTypeName = QStringLiteral("URD");
    receipt.purchaseTypeId = QStringLiteral("2");
    receipt.billTaxationType = QStringLiteral("Unregistered Dealer");
    receipt.billRegion = QStringLiteral("Local");
    receipt.lines[0].sgstPercent = receipt.lines[0].cgstPercent = 2.5;
    receipt.lines[0].igstPercent = receipt.lines[0].taxPercent = 5;
    EXPECT_FALSE(RetaxLines(receipt));
    const PurchaseSaveOutcome received = save(receipt);
    ASSERT_TRUE(received.saved) << received.refusal.toStdString();
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, DC, Amount FROM Ledger WHERE VoucherID = %1 ORDER BY rowid")
                                        .arg(received.voucherId)),
              "AccountID=qlonglong:58, DC=QString:C, Amount=double:1000\n"
              "AccountID=qlonglong:601, DC=QString:D, Amount=double:1000");
}

TEST_F(PurchasePostingTest, DeductionWithTaxAndChargeCessBalance)
{
    // A deduction's tax is credited through the lowered tax totals; a
    // charge's cess reaches the cess account.
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 1000, 0, 0, 50)},
                           {charge("2", "-", 50, 0, 0, 2.5), charge("1", "+", 100, 0, 0, 5, 1)});
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, out.voucherId).balanced());
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE AccountID = 702").toDouble(), -50.0);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE AccountID = 906").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE AccountID = 903").toDouble(), 52.5);
    // A tax total below zero is credited.
    PurchaseDraft e = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 0)},
                           {charge("2", "-", 50, 0, 0, 9)});
    const PurchaseSaveOutcome neg = save(e);
    ASSERT_TRUE(neg.saved) << neg.refusal.toStdString();
    EXPECT_EQ(value("SELECT DC || ' ' || Amount || ' ' || Amount1 FROM Ledger WHERE AccountID = 903 AND VoucherID = ?",
                    {neg.voucherId})
                  .toString(),
              QStringLiteral("C 9.0 -9.0"));
    expectStoredBalancesTrue();
}

TEST_F(PurchasePostingTest, BillRoundOffAndLineRoundOffsAreTwoLines)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"),
                           {line("11", 1, 100, 2.65, 2.65, 0, 0, -0.30), line("12", 1, 10.80, 0, 0, 0)});
    ASSERT_EQ(d.totals.roundOff, 20);
    ASSERT_EQ(d.totals.eachItemRoundOff, -30);
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT DC, Amount, Amount1 FROM Ledger WHERE AccountID = 32 ORDER BY rowid")),
              "DC=QString:D, Amount=double:0.2, Amount1=double:0.2\nDC=QString:C, Amount=double:0.3, Amount1=double:-0.3");
}

TEST_F(PurchasePostingTest, InventoryColumnsAndMissingPurchaseAccountPostsToDefault)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"),
                           {line("11", 4, 400, 0, 0, 20), line("14", 2, 50, 0, 0, 0), line("15", 1, 30, 0, 0, 0),
                            line("99", 1, 20, 0, 0, 0)});
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    EXPECT_EQ(QueryRows(gCompanyDb,
                        QStringLiteral("SELECT TransactionID, TransactionAccountID, HSNCode, TaxAccountID, ZeroTaxType, "
                                       "MarketFeesRate, MarketFeesValue, MarketFeesAmt, RDFRate, RDFValue, RDFAmt, GSTIN, "
                                       "JFormNo, TaxationType FROM Inventory ORDER BY rowid")),
              "TransactionID=qlonglong:1, TransactionAccountID=qlonglong:601, HSNCode=QString:5007, TaxAccountID=qlonglong:1, "
              "ZeroTaxType=QString:, MarketFeesRate=double:4, MarketFeesValue=double:400, MarketFeesAmt=double:400, "
              "RDFRate=double:4, RDFValue=double:400, RDFAmt=double:400, GSTIN=QString:27AAAAA0000A1Z5, JFormNo=QString:245, "
              "TaxationType=QString:Taxable\n"
              "TransactionID=qlonglong:2, TransactionAccountID=qlonglong:5, HSNCode=QString:, TaxAccountID=qlonglong:0, "
              "ZeroTaxType=NULL, MarketFeesRate=double:2, MarketFeesValue=double:50, MarketFeesAmt=double:50, RDFRate=double:2, "
              "RDFValue=double:50, RDFAmt=double:50, GSTIN=QString:27AAAAA0000A1Z5, JFormNo=QString:245, "
              "TaxationType=QString:Taxable\n"
              "TransactionID=qlonglong:3, TransactionAccountID=qlonglong:5, HSNCode=QString:6001, TaxAccountID=qlonglong:9, "
              "ZeroTaxType=NULL, MarketFeesRate=double:1, MarketFeesValue=double:30, MarketFeesAmt=double:30, RDFRate=double:1, "
              "RDFValue=double:30, RDFAmt=double:30, GSTIN=QString:27AAAAA0000A1Z5, JFormNo=QString:245, "
              "TaxationType=QString:Taxable\n"
              "TransactionID=qlonglong:4, TransactionAccountID=qlonglong:5, HSNCode=NULL, TaxAccountID=NULL, ZeroTaxType=NULL, "
              "MarketFeesRate=double:1, MarketFeesValue=double:20, MarketFeesAmt=double:20, RDFRate=double:1, "
              "RDFValue=double:20, RDFAmt=double:20, GSTIN=QString:27AAAAA0000A1Z5, JFormNo=QString:245, "
              "TaxationType=QString:Taxable");
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE AccountID = 5").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Ledger WHERE AccountID = 601").toDouble(), 400.0);
}

TEST_F(PurchasePostingTest, VatRowsGroupByHsnRatesAndSlabWithBillTotalOnEach)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"),
                           {line("11", 1, 100, 2.5, 2.5, 0), line("11", 2, 200, 5, 5, 0), line("13", 1, 40, 1, 1, 0)});
    d.purchaseTypeName = QStringLiteral("URD");
    d.purchaseTypeId = QStringLiteral("2");
    const PurchaseSaveOutcome out = save(d);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    // Same HSN 5007 on two slabs: two rows; the two Silk lines share one.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT HSNCode, TaxSlabID, TaxableAmt, SGSTAmount, TotalAmount, Region, "
                                                   "InputTaxCredit, TaxationType, TransactionType FROM VAT ORDER BY TaxSlabID")),
              "HSNCode=QString:5007, TaxSlabID=qlonglong:1, TaxableAmt=double:300, SGSTAmount=double:7.5, "
              "TotalAmount=double:357, Region=QString:Local, InputTaxCredit=QString:N, "
              "TaxationType=QString:Unregistered Dealer, TransactionType=QString:Purchase\n"
              "HSNCode=QString:5007, TaxSlabID=qlonglong:2, TaxableAmt=double:40, SGSTAmount=double:1, "
              "TotalAmount=double:357, Region=QString:Local, InputTaxCredit=QString:N, "
              "TaxationType=QString:Unregistered Dealer, TransactionType=QString:Purchase");
    EXPECT_TRUE(value("SELECT ON10 FROM VAT LIMIT 1").isNull());
    // Two purchase accounts, each with its sum.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Ledger WHERE AccountID IN (601, 602) "
                                                   "ORDER BY AccountID")),
              "AccountID=qlonglong:601, Amount1=double:300\nAccountID=qlonglong:602, Amount1=double:40");
}

TEST_F(PurchasePostingTest, ReferenceOnlyForCreditBillWithDueDate)
{
    struct Case {
        const char *terms;
        const char *due;
        int refs;
    };
    const Case cases[] = {{"Credit", "25-06-2025", 1}, {"Credit", "", 0}, {"Cash", "25-06-2025", 0}, {"credit", "25-06-2025", 0}};
    for (const Case &c : cases) {
        PurchaseDraft d = bill(QLatin1String(c.terms), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)});
        d.dueDateText = QLatin1String(c.due);
        const PurchaseSaveOutcome out = save(d);
        ASSERT_TRUE(out.saved) << out.refusal.toStdString();
        EXPECT_EQ(value("SELECT count(*) FROM Ref WHERE VoucherID = ?", {out.voucherId}).toInt(), c.refs) << c.terms << c.due;
        if (c.refs) {
            EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT RefID = VoucherID AS same, RefNo, Method, RefAmount, DC, DueDate, "
                                                           "EntryDate FROM Ref")),
                      QStringLiteral("same=qlonglong:1, RefNo=qlonglong:%1, Method=QString:New Ref, RefAmount=double:105, "
                                     "DC=QString:C, DueDate=QString:2025-06-25, EntryDate=QString:2025-06-10")
                          .arg(out.vchNo)
                          .toStdString());
            EXPECT_EQ(value("SELECT DueDate FROM Voucher WHERE VoucherID = ?", {out.voucherId}).toString(),
                      QStringLiteral("2025-06-25"));
        }
    }
}

TEST_F(PurchasePostingTest, NewBillNumbersAndUpdateKeepsIdNumberRefAndAdjustments)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)});
    d.dueDateText = QStringLiteral("25-06-2025");
    const PurchaseSaveOutcome first = save(d);
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(first.vchNo, 1);  // an empty number takes the next of its kind
    // A payment adjusted against the bill.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, VoucherID, AccountID, Method, RefAmount, DC) VALUES "
                                   "(?, 9999, 57, 'Adjustment', 50, 'D')"),
                    {first.voucherId});
    PurchaseDraft second = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("12", 1, 100, 0, 0, 5)});
    EXPECT_EQ(save(second).vchNo, 2);

    // The update moves the supplier's balance and the purchase account by the change.
    PurchaseDraft u = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("13", 2, 200, 0, 0, 10)});
    u.voucherId = QString::number(first.voucherId);
    u.vchNo = QStringLiteral("1");
    u.dueDateText = QStringLiteral("30-06-2025");
    const PurchaseSaveOutcome up = save(u, true);
    ASSERT_TRUE(up.saved) << up.refusal.toStdString();
    EXPECT_EQ(up.voucherId, first.voucherId);
    EXPECT_EQ(value("SELECT VchNo FROM Voucher WHERE VoucherID = ?", {first.voucherId}).toInt(), 1);
    EXPECT_EQ(value("SELECT RefID FROM Ref WHERE VoucherID = ?", {first.voucherId}).toLongLong(), first.voucherId);
    EXPECT_EQ(value("SELECT count(*) FROM Ref WHERE Method = 'Adjustment' AND RefID = ?", {first.voucherId}).toInt(), 1);
    EXPECT_EQ(value("SELECT count(*) FROM Ledger WHERE AccountID = 601").toInt(), 1);  // the second bill's only
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 57").toDouble(), -105 - 210);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 602").toDouble(), 200);
    expectStoredBalancesTrue();

    // Dropping the reference while a payment is adjusted against it is refused.
    const std::string before = books();
    for (const char *terms : {"Cash", "Credit"}) {
        PurchaseDraft drop = u;
        drop.terms = QLatin1String(terms);
        drop.dueDateText.clear();
        const PurchaseSaveOutcome r = save(drop, true);
        EXPECT_FALSE(r.saved);
        EXPECT_FALSE(r.refusal.isEmpty());
        EXPECT_EQ(drop.voucherId, u.voucherId);
    }
    EXPECT_EQ(books(), before);

    // Changing the supplier of a bill moves both suppliers' balances.
    PurchaseDraft moved = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), {line("13", 2, 200, 5, 5, 0)});
    moved.voucherId = QString::number(first.voucherId);
    moved.dueDateText = QStringLiteral("30-06-2025");
    ASSERT_TRUE(save(moved, true).saved);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 57").toDouble(), -105);
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 58").toDouble(), -210);
    expectStoredBalancesTrue();
}

TEST_F(PurchasePostingTest, RefusalsWriteNothing)
{
    struct Case {
        const char *what;
        std::function<void(PurchaseDraft &)> change;
        const char *focus;
    };
    const Case cases[] = {
        {"no lines", [](PurchaseDraft &d) { d.lines.clear(); }, ""},
        {"unknown supplier", [](PurchaseDraft &d) { d.accountName = QStringLiteral("Nobody"); }, "txtAccount"},
        {"id of another supplier", [](PurchaseDraft &d) { d.accountId = QStringLiteral("58"); }, "txtAccount"},
        {"no bill number", [](PurchaseDraft &d) { d.billNo.clear(); }, "txtBillNo"},
        {"bad due date", [](PurchaseDraft &d) { d.dueDateText = QStringLiteral("45-45"); }, "txtduedate"},
        {"charge account gone", [](PurchaseDraft &d) { d.charges[0].accountId = QStringLiteral("4444"); }, ""},
        {"a charge below zero", [](PurchaseDraft &d) { d.charges[0].amount = -1000; }, ""},
        {"update of a bill not in the books",
         [](PurchaseDraft &d) { d.voucherId = QStringLiteral("777"); }, ""},
    };
    for (const Case &c : cases) {
        PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)},
                               {charge("1", "+", 10, 0, 0, 0)});
        c.change(d);
        const PurchaseDraft kept = d;
        const std::string before = books();
        const PurchaseSaveOutcome out = save(d, QLatin1String(c.what).startsWith(QLatin1String("update")));
        EXPECT_FALSE(out.saved) << c.what;
        EXPECT_FALSE(out.refusal.isEmpty()) << c.what;
        if (QLatin1String(c.what) == QLatin1String("a charge below zero"))
            EXPECT_TRUE(out.refusal.startsWith(QStringLiteral("The amount of the charge \"Freight\" can't be less than zero.")))
                << out.refusal.toStdString();
        EXPECT_EQ(out.focus, QLatin1String(c.focus)) << c.what;
        EXPECT_EQ(d.voucherId, kept.voucherId) << c.what;
        EXPECT_EQ(books(), before) << c.what;
    }
    // A fixed account the bill needs is missing.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 903"));
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)});
    const PurchaseSaveOutcome out = save(d);
    EXPECT_FALSE(out.saved);
    EXPECT_TRUE(out.refusal.contains(QStringLiteral("903")));
    EXPECT_EQ(value("SELECT count(*) FROM Voucher").toInt(), 0);
}

// A line's tax follows its rate, value and the bill's place of supply: a
// rated line is refused while no purchase type says how it is taxed, a
// change of supplier to another state works the listed lines out again, and
// the save refuses a line whose tax contradicts its rate.
TEST_F(PurchasePostingTest, ALinesTaxFollowsItsRateAndThePlaceOfSupply)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), {});
    d.billRegion = QStringLiteral("Local");
    d.billTaxationType.clear();
    LineEntry e;
    e.itemName = QStringLiteral("Silk");
    e.itemId = QStringLiteral("11");
    e.qty = QStringLiteral("1");
    e.price = QStringLiteral("1000");
    e.sgstRate = e.cgstRate = QStringLiteral("2.5");
    e.igstRate = QStringLiteral("5");
    CalculatAsBasicAmt(d, e);
    EXPECT_EQ(e.taxAmt, QString());
    ItemRecord silk;
    silk.id = 11;
    silk.name = QStringLiteral("Silk");
    const auto refused = AddValue(d, e, silk);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, kPurchaseNeedsType);
    EXPECT_TRUE(d.lines.isEmpty());

    d.billTaxationType = QStringLiteral("Taxable");
    CalculatAsBasicAmt(d, e);
    ASSERT_FALSE(AddValue(d, e, silk).has_value());
    ASSERT_EQ(d.lines.size(), 1);
    EXPECT_EQ(d.lines[0].tax, 5000);
    EXPECT_EQ(d.lines[0].sgstAmt, 2500);
    // The supplier changed to one of another state: IGST.
    d.billRegion = QStringLiteral("Central");
    EXPECT_TRUE(RetaxLines(d));
    EXPECT_EQ(d.lines[0].sgstAmt, 0);
    EXPECT_EQ(d.lines[0].igstAmt, 5000);
    EXPECT_EQ(d.totals.totalIgst, 5000);
    EXPECT_FALSE(RetaxLines(d));  // nothing left to change

    // The save keeps the rule whichever path filled the line.
    const struct {
        const char *what;
        double sgst, cgst, igst;
        const char *refusal;  // empty: saved
    } cases[] = {
        {"local tax to another state", 2.5, 2.5, 0,
         "Line 1 (Item 11, Tax 5 %) can't be saved: its tax is split as SGST 2.50 + CGST 2.50 + IGST 0.00 where the place "
         "of supply gives SGST 0.00 + CGST 0.00 + IGST 5.00."},
        {"no tax at 5 %", 0, 0, 0, "Line 1 (Item 11, Tax 5 %) can't be saved: it carries tax 0.00 where its rate and value give 5.00."},
        {"as the rule gives", 0, 0, 5, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PurchaseLine l = line("11", 1, 100, c.sgst, c.cgst, c.igst);
        l.sgstPercent = l.cgstPercent = 2.5;  // the slab's rates, whatever the amounts
        l.igstPercent = l.taxPercent = 5.0;
        PurchaseDraft b = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {l});
        const std::string before = books();
        const PurchaseSaveOutcome out = save(b);
        if (*c.refusal) {
            EXPECT_FALSE(out.saved);
            EXPECT_EQ(out.refusal, QString::fromLatin1(c.refusal));
            EXPECT_EQ(books(), before);
        } else {
            EXPECT_TRUE(out.saved) << out.refusal.toStdString();
        }
    }
}

TEST_F(PurchasePostingTest, FailureAtEachStepLeavesBooksAndDraftAsTheyWere)
{
    PurchaseDraft original = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)});
    original.dueDateText = QStringLiteral("25-06-2025");
    ASSERT_TRUE(save(original).saved);
    for (const bool update : {false, true}) {
        for (const char *stage : {"Mode", "Ledger", "Ref", "Voucher", "Inventory", "VAT", "PurchaseAccounts", "Charges"}) {
            PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"),
                                   {line("12", 3, 300, 0, 0, 15), line("14", 1, 10, 0, 0, 0)}, {charge("1", "+", 20, 0, 0, 1)});
            d.dueDateText = QStringLiteral("01-07-2025");
            if (update) {
                d.voucherId = original.voucherId;
                d.vchNo = original.vchNo;
            }
            const PurchaseDraft kept = d;
            const std::string before = books();
            EXPECT_THROW(save(d, update,
                              [stage](const char *s) {
                                  if (QLatin1String(s) == QLatin1String(stage))
                                      throw DbError(1, QStringLiteral("disk full"));
                              }),
                         DbError)
                << stage;
            EXPECT_EQ(books(), before) << stage << " update " << update;
            EXPECT_EQ(d.voucherId, kept.voucherId);
            EXPECT_EQ(d.vchNo, kept.vchNo);
        }
    }
}

// The save keeps the basic amount rule beside the tax, whichever path
// filled the line: a line whose basic amount contradicts its quantity and
// price, or whose taxable value its basic less discount, is refused, naming
// it, and nothing is written; new bills and updates alike. A value typed
// without a quantity is the user's and saves.
TEST_F(PurchasePostingTest, ALineWhoseAmountContradictsItsQuantityAndPriceIsRefused)
{
    PurchaseDraft good = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 5, 1000, 0, 0, 50)});
    const qint64 id = save(good).voucherId;
    ASSERT_GT(id, 0);
    const std::string before = books();
    struct Case {
        const char *name;
        void (*spoil)(PurchaseLine &);
    } cases[] = {
        {"the old amount of a changed quantity", [](PurchaseLine &l) { l.qty = 6.0; }},
        {"a price changed alone", [](PurchaseLine &l) { l.price = 150.0; }},
        {"a taxable value apart from its basic", [](PurchaseLine &l) { l.taxableAmt = 90000; }},
    };
    for (const Case &c : cases) {
        for (const bool update : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (update ? " (update)" : ""));
            PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"),
                                   {line("12", 2, 100, 0, 0, 5), line("11", 5, 1000, 0, 0, 50)});
            c.spoil(d.lines[1]);
            if (update)
                d.voucherId = QString::number(id);
            const PurchaseSaveOutcome out = save(d, update);
            EXPECT_FALSE(out.saved);
            EXPECT_TRUE(out.refusal.startsWith(QStringLiteral("Line 2 (Item 11, Qty "))) << out.refusal.toStdString();
            EXPECT_EQ(books(), before);
        }
    }
    PurchaseDraft typed = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 0, 750, 0, 0, 37.5)});
    EXPECT_TRUE(save(typed).saved);
}

TEST_F(PurchasePostingTest, StockReceiveDiffersOnlyByKind)
{
    PurchaseDraft p = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)});
    PurchaseDraft s = p;
    s.kind = kStockReceive;
    const qint64 a = save(p).voucherId;
    const qint64 b = save(s).voucherId;
    EXPECT_EQ(value("SELECT TransactionType FROM Voucher WHERE VoucherID = ?", {b}).toString(), kStockReceive);
    EXPECT_EQ(value("SELECT group_concat(DISTINCT TranType) FROM Ledger WHERE VoucherID = ?", {b}).toString(), kStockReceive);
    EXPECT_EQ(ledger(a), ledger(b));
    // Each kind numbers on its own.
    EXPECT_EQ(value("SELECT VchNo FROM Voucher WHERE VoucherID = ?", {b}).toInt(), 1);
}

// A supplier's bill number is the supplier's: another supplier's bill of
// the same number is saved, the same supplier's refused, for a purchase and a
// stock receipt alike; the window's early check says what the save under the
// write lock decides.
TEST_F(PurchasePostingTest, ASuppliersNumberIsTakenOncePerSupplier)
{
    for (const QString &kind : {kPurchase, kStockReceive}) {
        PurchaseDraft first = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)});
        first.kind = kind;
        first.billNo = kind + QStringLiteral("-1");
        ASSERT_TRUE(save(first).saved) << kind.toStdString();
        const struct {
            const char *supplier;
            bool saved;
        } cases[] = {{"Local Weaves", true}, {"ABC Traders", false}, {"abc traders", false}};
        for (const auto &c : cases) {
            const bool local = QLatin1String(c.supplier) == QLatin1String("Local Weaves");
            PurchaseDraft d = bill(QStringLiteral("Credit"), QString::fromLatin1(c.supplier),
                                   {local ? line("11", 1, 100, 2.5, 2.5, 0) : line("11", 1, 100, 0, 0, 5)});
            if (d.accountName == QLatin1String("abc traders"))
                d.accountId = QStringLiteral("57");
            d.kind = kind;
            d.billNo = kind.toLower() + QStringLiteral("-1");  // without regard to case
            const bool early = DuplicateBillMessage(gCompanyDb, d.billNo, kind, d.accountName, 0).has_value();
            const PurchaseSaveOutcome out = save(d);
            EXPECT_EQ(out.saved, c.saved) << kind.toStdString() << " " << c.supplier << " " << out.refusal.toStdString();
            EXPECT_EQ(early, !c.saved) << kind.toStdString() << " " << c.supplier;
            if (!c.saved) {
                EXPECT_EQ(out.title, kDuplicateTitle);
                EXPECT_TRUE(out.refusal.contains(QStringLiteral("Party Name :- ABC Traders"))) << out.refusal.toStdString();
            }
        }
        // Saved again with its own number, the first bill passes.
        EXPECT_TRUE(save(first, true).saved) << kind.toStdString();
    }
}

TEST_F(PurchasePostingTest, GeneratedBillsBalanceAndKeepStoredBalancesAndVatTrue)
{
    QRandomGenerator rng(2026);
    QList<qint64> saved;
    for (int n = 0; n < 60; ++n) {
        const bool central = rng.bounded(2);
        const QString supplier = central ? QStringLiteral("ABC Traders") : QStringLiteral("Local Weaves");
        QList<PurchaseLine> lines;
        const char *items[] = {"11", "12", "13", "14", "15"};
        for (int i = 0, count = 1 + rng.bounded(5); i < count; ++i) {
            const double taxable = rng.bounded(100000) / 100.0;
            const double tax = Round2(taxable * 0.05);
            const double cess = rng.bounded(3) == 0 ? Round2(taxable * 0.01) : 0;
            const double half = Round2(tax / 2);
            const double round = rng.bounded(3) == 0 ? Round2(0.01 * (rng.bounded(99) - 49)) : 0;
            lines << (central ? line(items[rng.bounded(5)], 1 + rng.bounded(9), taxable, 0, 0, tax, cess, round)
                              : line(items[rng.bounded(5)], 1 + rng.bounded(9), taxable, half, half, 0, cess, round));
        }
        QList<PurchaseCharge> charges;
        for (int i = 0, count = rng.bounded(3); i < count; ++i) {
            const double value = rng.bounded(20000) / 100.0;
            const double tax = Round2(value * 0.18);
            const double cess = rng.bounded(2) ? Round2(value * 0.01) : 0;
            const QString type = rng.bounded(2) ? QStringLiteral("+") : QStringLiteral("-");
            charges << (central ? charge(type == QLatin1String("+") ? "1" : "2", type, value, 0, 0, tax, cess)
                                : charge(type == QLatin1String("+") ? "1" : "2", type, value, Round2(tax / 2), Round2(tax / 2), 0, cess));
        }
        PurchaseDraft d = bill(rng.bounded(2) ? QStringLiteral("Credit") : QStringLiteral("Cash"), supplier, lines, charges);
        if (rng.bounded(2))
            d.dueDateText = QStringLiteral("20-07-2025");
        // A third under reverse charge.
        const bool reverseCharge = rng.bounded(3) == 0;
        if (reverseCharge) {
            d.purchaseTypeName = QStringLiteral("URD");
            d.purchaseTypeId = QStringLiteral("2");
        }
        const bool update = !saved.isEmpty() && rng.bounded(4) == 0;
        if (update)
            d.voucherId = QString::number(saved[rng.bounded(saved.size())]);
        const PurchaseSaveOutcome out = save(d, update);
        ASSERT_TRUE(out.saved) << n << ' ' << out.refusal.toStdString();
        if (!update)
            saved << out.voucherId;
        EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, out.voucherId).balanced()) << n;
        EXPECT_NEAR(value("SELECT sum(TaxableAmt) FROM VAT WHERE VoucherID = ?", {out.voucherId}).toDouble(),
                    value("SELECT ValueOfGoods FROM Voucher WHERE VoucherID = ?", {out.voucherId}).toDouble(), 0.005);
        double lineTax = 0;
        for (const PurchaseLine &l : d.lines)
            lineTax += AmountText::Rupees(l.tax);
        EXPECT_NEAR(value("SELECT sum(TaxAmount) FROM VAT WHERE VoucherID = ?", {out.voucherId}).toDouble(), lineTax, 0.005);
        // The tax debited to the input tax accounts is what account 90 owes
        // under reverse charge, and the supplier or cash gets the rest.
        const double taxDebits =
            value("SELECT coalesce(sum(Amount1),0) FROM Ledger WHERE VoucherID = ? AND AccountID IN (901, 902, 903, 906)",
                  {out.voucherId})
                .toDouble();
        const double owed =
            -value("SELECT coalesce(sum(Amount1),0) FROM Ledger WHERE VoucherID = ? AND AccountID = 90", {out.voucherId}).toDouble();
        EXPECT_NEAR(owed, reverseCharge ? taxDebits : 0, 0.005) << n;
        EXPECT_NEAR(-value("SELECT sum(Amount1) FROM Ledger WHERE VoucherID = ? AND AccountID IN (1, 57, 58)", {out.voucherId})
                         .toDouble(),
                    AmountText::Rupees(d.totals.totalAmount) - owed, 0.005)
            << n;
    }
    EXPECT_NEAR(value("SELECT sum(Amount1) FROM Ledger").toDouble(), 0, 0.005);
    expectStoredBalancesTrue();
}

TEST_F(PurchasePostingTest, DeleteRemovesTheSixTablesWithBalances)
{
    PurchaseDraft d = bill(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), {line("11", 1, 100, 0, 0, 5)},
                           {charge("1", "+", 10, 0, 0, 0)});
    d.dueDateText = QStringLiteral("25-06-2025");
    const qint64 id = save(d).voucherId;
    DeletePurchase(gCompanyDb, id);
    for (const QString &t : PurchaseTableSet())
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt(), 0) << t.toStdString();
    EXPECT_DOUBLE_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = 57").toDouble(), 0);
    expectStoredBalancesTrue();
}

}  // namespace Purchases
