// The self audits on hand-made VAT rows: one line per bill with the bill's
// total once, bill-number order as text, the suspect marks, the class boxes
// and the kinds each side reads.

#include <gtest/gtest.h>

#include "GstFixture.h"
#include "gst/GstSelfAudit.h"

namespace gst_self_audit_test {

using GstSelfAudit::Classes;
using GstSelfAudit::Side;

const QDate kFrom(2025, 6, 1), kTo(2025, 6, 30);

// Each test writes VAT rows with row(), reads them back through load() and often compares just the
// bill numbers, whose order is part of what is checked.
class GstSelfAuditTest : public gst_test::GstTest {
protected:
    // One VAT row of a bill; the columns may be overridden.
    void row(qint64 voucherId, const QString &billNo, const QVariantMap &over = {})
    {
        // The defaults make a bill that no check marks: a state code, a GSTIN of 15 characters,
        // and 1000 + 90 + 90 = 1180. TotalAmount is the whole bill's, so several rows of one bill
        // must repeat it.
        QVariantMap r = {{"VoucherID", voucherId},       {"EntryDate", "2025-06-05"}, {"TransactionType", "Sale"},
                         {"PurchaseBillNo", billNo},     {"AccountName", "Mehta"},    {"StateCode", "27"},
                         {"GSTIN", "27AAACM1234C1Z5"},   {"Region", "Local"},         {"InputTaxCredit", "Y"},
                         {"TaxationType", "Taxable"},    {"TaxableAmt", 1000},        {"IGSTAmount", 0},
                         {"CGSTAmount", 90},             {"SGSTAmount", 90},          {"TotalAmount", 1180}};
        // An override replaces a default or adds a column. QVariant() stands for a missing value,
        // which the tests keep apart from an empty string.
        for (auto it = over.cbegin(); it != over.cend(); ++it)
            r[it.key()] = it.value();
        vat(r);
    }
    static QStringList bills(const QList<GstSelfAudit::Line> &lines)
    {
        QStringList out;
        for (const auto &l : lines)
            out << l.billNo;
        return out;
    }
    // A default Classes has the four class boxes ticked and blankStateOnly off, so a plain load()
    // narrows by period and side alone.
    static QList<GstSelfAudit::Line> load(Side side = Side::Sale, const Classes &c = {})
    {
        return GstSelfAudit::Load(gCompanyDb, side, kFrom, kTo, c);
    }
};

TEST_F(GstSelfAuditTest, ABillOfTwoRatesIsOneLineWithItsTotalOnce)
{
    row(1, QStringLiteral("7"), {{"TaxableAmt", 1000}, {"CGSTAmount", 90}, {"SGSTAmount", 90}, {"TotalAmount", 1705}});
    // Taxable and tax amounts add up over the rows, 1000 + 500 and 90 + 12.5, but the total does
    // not: 1500 + 102.50 + 102.50 is already the 1705 on each row, and a sum would give 3410.
    row(1, QStringLiteral("7"), {{"TaxableAmt", 500}, {"CGSTAmount", 12.5}, {"SGSTAmount", 12.5}, {"TotalAmount", 1705}});
    const auto lines = load();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(GstSelfAudit::Cells(lines.at(0)),
              QStringList({"7", "1", "05-06-2025", "Mehta", "27", "27AAACM1234C1Z5", "Local", "Y", "Taxable", "1500.00",
                           "0.00", "102.50", "102.50", "1705.00"}));
}

TEST_F(GstSelfAuditTest, BillNumbersInTextOrderThenDate)
{
    row(1, QStringLiteral("2"));
    // As text "10" comes before "2"; a numeric order would turn them round.
    row(2, QStringLiteral("10"));
    row(3, QStringLiteral("1"), {{"EntryDate", "2025-06-09"}});
    // Shares its bill number with voucher 3 but is a separate voucher, so it gets its own line. It
    // was written later yet comes first, as 2 June is before 9 June.
    row(4, QStringLiteral("1"), {{"EntryDate", "2025-06-02"}, {"AccountName", "Shah"}});
    row(5, QStringLiteral("3"), {{"EntryDate", "2025-07-01"}});  // outside the period
    const auto lines = load();
    EXPECT_EQ(bills(lines), QStringList({"1", "1", "10", "2"}));
    EXPECT_EQ(lines.at(0).voucherId, 4);
    // A period that ends before it starts gives an empty list.
    EXPECT_TRUE(GstSelfAudit::Load(gCompanyDb, Side::Sale, kTo, kFrom).isEmpty());
}

TEST_F(GstSelfAuditTest, SuspectCells)
{
    struct Case {
        const char *what;
        QVariantMap over;
        bool stateMarked, gstinMarked;
    };
    // The GSTIN is marked when it is not 15 characters long, unless the credit flag is N. A
    // missing flag does not excuse it. For the state code, a missing and an empty value count
    // alike.
    const Case cases[] = {
        {"sound", {}, false, false},
        {"no state code", {{"StateCode", QVariant()}}, true, false},
        {"empty state code", {{"StateCode", ""}}, true, false},
        {"GSTIN of 14", {{"GSTIN", "27AAACM1234C1Z"}}, false, true},
        {"GSTIN of 16", {{"GSTIN", "27AAACM1234C1Z55"}}, false, true},
        {"no GSTIN", {{"GSTIN", QVariant()}}, false, true},
        {"unregistered, no GSTIN", {{"GSTIN", ""}, {"InputTaxCredit", "N"}}, false, false},
        {"unregistered, odd GSTIN", {{"GSTIN", "123"}, {"InputTaxCredit", "N"}}, false, false},
        {"no flag", {{"GSTIN", ""}, {"InputTaxCredit", QVariant()}}, false, true},
    };
    for (const Case &c : cases) {
        for (Side side : {Side::Sale, Side::Purchase}) {
            // Each pass reuses voucher 1 and bill 1, so the row of the pass before has to go
            // first.
            gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
            QVariantMap over = c.over;
            // The kind is set on a copy of the overrides, because it decides which side's audit
            // reads the row.
            over[QStringLiteral("TransactionType")] = side == Side::Sale ? "Sale" : "Purchase";
            row(1, QStringLiteral("1"), over);
            const auto lines = load(side);
            // Stops the test before at(0) is called on an empty list.
            ASSERT_EQ(lines.size(), 1) << c.what;
            // The purchase audit never marks the state code.
            EXPECT_EQ(lines.at(0).stateMarked, side == Side::Sale && c.stateMarked) << c.what;
            EXPECT_EQ(lines.at(0).gstinMarked, c.gstinMarked) << c.what;
        }
    }
}

TEST_F(GstSelfAuditTest, ClassBoxesAndBlankStateCodes)
{
    // Rows 1 to 4 cover the four pairs of credit flag and region, one for each box. Rows 2 and 4
    // also lack a state code, one as an empty string and one as a missing value.
    row(1, QStringLiteral("1"), {{"InputTaxCredit", "Y"}, {"Region", "Local"}});
    row(2, QStringLiteral("2"), {{"InputTaxCredit", "N"}, {"Region", "Local"}, {"StateCode", ""}});
    row(3, QStringLiteral("3"), {{"InputTaxCredit", "Y"}, {"Region", "Central"}});
    row(4, QStringLiteral("4"), {{"InputTaxCredit", "N"}, {"Region", "Central"}, {"StateCode", QVariant()}});
    row(5, QStringLiteral("5"), {{"InputTaxCredit", "y"}, {"Region", "Local"}});  // no class: never removed
    struct Case {
        const char *what;
        Classes classes;
        QStringList bills;
    };
    // The pointer to member names the box to clear, and the others keep their defaults.
    auto without = [](bool Classes::*box) {
        Classes c;
        c.*box = false;
        return c;
    };
    Classes none;
    none.b2bLocal = none.b2csLocal = none.b2bInterstate = none.b2csInterstate = false;
    Classes blank;
    blank.blankStateOnly = true;
    Classes blankLocal = blank;
    // The blank-state filter works together with the class boxes: it leaves bills 2 and 4, and
    // clearing this box then drops 4.
    blankLocal.b2csInterstate = false;
    const Case cases[] = {
        {"all", {}, {"1", "2", "3", "4", "5"}},
        {"no B2B Local", without(&Classes::b2bLocal), {"2", "3", "4", "5"}},
        {"no B2C (S) Local", without(&Classes::b2csLocal), {"1", "3", "4", "5"}},
        {"no B2B Interstate", without(&Classes::b2bInterstate), {"1", "2", "4", "5"}},
        {"no B2C (S) Interstate", without(&Classes::b2csInterstate), {"1", "2", "3", "5"}},
        {"none", none, {"5"}},
        {"blank state codes", blank, {"2", "4"}},
        {"blank state codes, local", blankLocal, {"2"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(bills(load(Side::Sale, c.classes)), c.bills) << c.what;
        // The purchase audit's boxes narrow by the same pairs.
        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TransactionType = 'Purchase'"));
        Classes purchase = c.classes;
        purchase.blankStateOnly = false;
        // The blank-state cases are left out for purchases: their lists depend on a filter that
        // was just switched off.
        if (!c.classes.blankStateOnly)
            EXPECT_EQ(bills(load(Side::Purchase, purchase)), c.bills) << c.what;
        // The same five rows serve both sides, so their kind is put back before the next case
        // loads sales.
        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TransactionType = 'Sale'"));
    }
}

TEST_F(GstSelfAuditTest, KindsOfEachSideAndReturnsNegative)
{
    const char *sale[] = {"Sale", "Sale Return", "Credit Note", "CREDIT-NOTE"};
    const char *purchase[] = {"Purchase", "Purchase Return", "Debit Note", "Debit.Note", "DEBIT-NOTE", "Exp. Voucher"};
    qint64 id = 0;
    // The number runs on through all the kinds, giving S1 to S4, P5 to P10 and X11 to X13, so a
    // bill number in a failed comparison points to its kind.
    auto add = [&](const char *prefix, const char *kind) {
        ++id;
        row(id, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(id), {{"TransactionType", kind}});
    };
    for (const char *k : sale)
        add("S", k);
    for (const char *k : purchase)
        add("P", k);
    // Neither side reads these kinds, so an X in either list means that a filter lets too much
    // through.
    for (const char *k : {"Stock Receive", "Income Voucher", "Order"})
        add("X", k);
    EXPECT_EQ(bills(load(Side::Sale)), QStringList({"S1", "S2", "S3", "S4"}));
    // P10 leads because the order is by text.
    EXPECT_EQ(bills(load(Side::Purchase)), QStringList({"P10", "P5", "P6", "P7", "P8", "P9"}));

    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
    row(1, QStringLiteral("1"));
    row(2, QStringLiteral("2"), {{"TransactionType", "Sale Return"}, {"TaxableAmt", -400}, {"CGSTAmount", -36},
                                 {"SGSTAmount", -36}, {"TotalAmount", -472}, {"TaxationType", QVariant()}});
    const auto lines = load();
    ASSERT_EQ(lines.size(), 2);
    // From the ninth cell on: the missing taxation type shows as empty text, and the amounts keep
    // the minus sign they were stored with.
    EXPECT_EQ(GstSelfAudit::Cells(lines.at(1)).mid(8), QStringList({"", "-400.00", "0.00", "-36.00", "-36.00", "-472.00"}));
    double net = 0;
    for (const auto &l : lines)
        net += l.billAmount;
    // Returns are already negative, so a plain sum nets them: 1180 - 472 = 708.
    EXPECT_DOUBLE_EQ(net, 1180 - 472);
}

}  // namespace gst_self_audit_test
