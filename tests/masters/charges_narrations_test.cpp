// Charge heads, default charge settings and standard narrations over a
// company database: maps, the figures of the rates, GST columns, the round-off switch,
// stale keys, a failure inside an update, the delete guards, SerialOrder and
// the narration kinds.

#include <QtSql/QSqlQuery>

#include <optional>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/globals.h"
#include "masters/BillSundries.h"
#include "masters/DefaultBillSundries.h"
#include "masters/StdNarrations.h"
#include "masters/VoucherTypes.h"
#include "support/TestEnv.h"

namespace {

using BillSundries::ChargeForm;

// Fixture for the tests that save charge heads: a database with one known GST slab, a short way to
// save a head, and a raw look at a stored column, so that a save is checked against its row and
// not just against what a load returns.
class ChargesTest : public CompanyTest {
protected:
    // The insert runs on gCompanyDb, so the base set-up has to come first.
    void SetUp() override
    {
        CompanyTest::SetUp();
        // Key 5, the name, the category and the 18 of IGST (9 + 9) are repeated in the
        // expectations of the GST and notice tests; change them together.
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
                                       "TaxCategory) VALUES (5, 'GST 18%', 9, 9, 18, 'Services')"));
    }
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and can't
    // stand in a function that returns one. After a refused save the caller therefore goes on with
    // whatever id came back.
    qint64 saveCharge(const QString &name, bool update = false, qint64 id = 0)
    {
        ChargeForm f;
        f.id = id;
        f.name = name;
        f.accountName = QStringLiteral("Round Off");
        const auto r = BillSundries::SaveCharge(gCompanyDb, f, update);
        EXPECT_TRUE(r.ok);
        return r.id;
    }
    // A placeholder binds values, not column names, so the column is spliced into the SQL text and
    // has to be a literal from the test. The QVariant is returned unconverted so that a caller can
    // tell a missing row (not valid) or a NULL from a zero.
    QVariant chargeColumn(qint64 id, const char *col)
    {
        return gCompanyDb.scalar(QStringLiteral("SELECT %1 FROM BillSundry WHERE BillSundryID = ?").arg(QLatin1String(col)), {id});
    }
};

// A plain TEST: the maps need no database. The option is the button's name on the form, the value
// the text kept in the row, and a load followed by a save must come back to the same value.
TEST(ChargeMaps, SignAndAmountOptionsMapBothWays)
{
    using VoucherTypes::OptionOfValue;
    using VoucherTypes::ValueOfOption;
    struct Case {
        const char *option, *value;
    } amounts[] = {{"optAbsoluteAmount", "0"}, {"optPercentage", "%"}, {"optOnQty", "1"}, {"optOnBags", "2"}, {"optOnWeightNugs", "3"}};
    for (const Case &c : amounts) {
        EXPECT_EQ(ValueOfOption(BillSundries::AmountOptions(), QString::fromLatin1(c.option)), QString::fromLatin1(c.value));
        EXPECT_EQ(OptionOfValue(BillSundries::AmountOptions(), QString::fromLatin1(c.value)), QString::fromLatin1(c.option));
    }
    // A stored value outside the map gives an empty option, not the nearest or first one.
    EXPECT_EQ(OptionOfValue(BillSundries::AmountOptions(), QStringLiteral("4")), QString());
    EXPECT_EQ(OptionOfValue(BillSundries::SignOptions(), QStringLiteral("+")), QStringLiteral("optAdditive"));
    EXPECT_EQ(OptionOfValue(BillSundries::SignOptions(), QStringLiteral("-")), QStringLiteral("optSubtractive"));
    // The count is pinned, so adding or dropping a choice means changing this number too.
    EXPECT_EQ(BillSundries::ApplyOnChoices().size(), 14);
    EXPECT_EQ(BillSundries::RoundOffValue(true), QStringLiteral("Y"));
    // Off is stored as the text "N.A.", not as "N" or an empty string; line rules and reads that
    // test the column depend on that spelling.
    EXPECT_EQ(BillSundries::RoundOffValue(false), QStringLiteral("N.A."));
    EXPECT_TRUE(BillSundries::RoundOffOf(QStringLiteral("Y")));
    EXPECT_FALSE(BillSundries::RoundOffOf(QStringLiteral("N.A.")));
}

// A head's figures are read as the amount boxes read a figure: a rate is
// stored as typed or refused naming its box (never the number its text
// begins with), and the default of an absolute amount is money, paise at
// most. A default charge line's rate follows its head's rule.
TEST_F(ChargesTest, RatesAreTheFigureTypedOrRefused)
{
    // Too long for a double to hold exactly: it would become 100000000000000000, so the table
    // expects a refusal and not a rounded figure.
    const QString nines17(17, QLatin1Char('9'));
    // The same text can fare differently by symbol: "0.005" is stored for "1" but refused for "0",
    // which allows two places, and "1,2,00" is refused in both but as a rate in one and as an
    // amount in the other. An empty box is a stored 0, which is why a refusal is an empty optional
    // and not a zero.
    struct Case {
        QString typed;
        const char *symbol;
        std::optional<double> stored;  // no value: refused, naming the box
        QString refusal;               // of "Calculate @" (Apply On alike, for a rate)
    } cases[] = {
        {QStringLiteral("12.5"), "%", 12.5, {}},
        {QStringLiteral("0.125"), "%", 0.125, {}},
        {QStringLiteral(""), "%", 0, {}},
        {QStringLiteral("1,200"), "%", 1200, {}},
        {QStringLiteral("1,2,00"), "%", std::nullopt, AmountText::NotARateMessage(QStringLiteral("Calculate @"), QStringLiteral("1,2,00"))},
        {QStringLiteral("12abc"), "%", std::nullopt, AmountText::NotARateMessage(QStringLiteral("Calculate @"), QStringLiteral("12abc"))},
        {QStringLiteral("12.5%"), "%", std::nullopt, AmountText::NotARateMessage(QStringLiteral("Calculate @"), QStringLiteral("12.5%"))},
        {QStringLiteral("-2"), "%", std::nullopt, AmountText::BelowZeroMessage(QStringLiteral("Calculate @"))},
        {nines17, "%", std::nullopt, AmountText::TooLargeMessage(QStringLiteral("Calculate @"), nines17)},
        {QStringLiteral("0.005"), "1", 0.005, {}},  // a rate on the quantity keeps a rate's places
        {QStringLiteral("150.50"), "0", 150.5, {}},
        {QStringLiteral("0.005"), "0", std::nullopt,
         AmountText::TooManyPlacesMessage(QStringLiteral("Calculate @"), QStringLiteral("0.005"), 2)},
        {QStringLiteral("1,2,00"), "0", std::nullopt, AmountText::NotAnAmountMessage(QStringLiteral("Calculate @"), QStringLiteral("1,2,00"))},
    };
    // Gives each case a name of its own. Heads may share a name and the refused cases look for
    // their row by name, so with one shared name the fifth case would find the row the first had
    // stored.
    int n = 0;
    for (const Case &c : cases) {
        // The cases share the same expectations, so the trace tells which failed, as in "0.005 1"
        // against "0.005 0".
        SCOPED_TRACE((c.typed + QLatin1Char(' ') + QLatin1String(c.symbol)).toStdString());
        ChargeForm f;
        f.name = QStringLiteral("Charge %1").arg(++n);
        f.symbol = QLatin1String(c.symbol);
        // A good share of the base, so that a refusal can come from the rate box alone.
        f.applyOnPercentage = QStringLiteral("100");
        f.percentage = c.typed;
        auto r = BillSundries::SaveCharge(gCompanyDb, f, false);
        // The default charge line's check must give the very words the head's save gives, and an
        // empty string where the save goes through.
        EXPECT_EQ(DefaultBillSundries::RateRefusal(c.typed, f.symbol), c.refusal);
        if (!c.stored) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message, c.refusal);
            EXPECT_EQ(r.focus, QStringLiteral("txtPercentage"));
            EXPECT_FALSE(gCompanyDb.scalar(QStringLiteral("SELECT 1 FROM BillSundry WHERE BillSundryName = ?"), {f.name}).isValid());
        } else {
            // The checks below read the row by r.id, so a failed save stops the test here, the
            // remaining cases included.
            ASSERT_TRUE(r.ok) << r.message.toStdString();
            EXPECT_DOUBLE_EQ(chargeColumn(r.id, "Percentage").toDouble(), *c.stored);
            EXPECT_DOUBLE_EQ(DefaultBillSundries::RateOf(c.typed), *c.stored);
        }
        // The share of the base is a rate whatever the head's amount is.
        if (QLatin1String(c.symbol) == QLatin1String("0"))
            continue;
        // Now the boxes change places: a good rate of 5 and the typed text as the share. Heads
        // with symbol "0" were passed over because their expected results are those of money:
        // "0.005" is refused there for its places, while as a share it is a rate.
        f.name += QStringLiteral(" on");
        f.percentage = QStringLiteral("5");
        f.applyOnPercentage = c.typed;
        r = BillSundries::SaveCharge(gCompanyDb, f, false);
        EXPECT_EQ(r.ok, c.stored.has_value());
        if (c.stored)
            EXPECT_DOUBLE_EQ(chargeColumn(r.id, "ON1").toDouble(), *c.stored);
        else {
            // replace() changes the string it is called on, so it works on a copy. What differs
            // between the two refusals is the box's label; the reason and the quoted figure stay.
            EXPECT_EQ(r.message, QString(c.refusal).replace(QStringLiteral("Calculate @"), QStringLiteral("Apply On")));
            EXPECT_EQ(r.focus, QStringLiteral("txtApplyOnPercentage"));
        }
    }
    // A head an earlier release stored with such a figure opens as stored
    // and is refused until it is put right.
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Percentage, Symbol, ON1, BillSundryType) "
                                   "VALUES (90, 'Old Freight', 0.005, '0', 0, '+')"));
    const auto old = BillSundries::LoadCharge(gCompanyDb, 90);
    ASSERT_TRUE(old);
    // Compared as text: the load must not round the figure to two places, or the next save would
    // quietly store another amount.
    EXPECT_EQ(old->percentage, QStringLiteral("0.005"));
    const auto again = BillSundries::SaveCharge(gCompanyDb, *old, true);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.focus, QStringLiteral("txtPercentage"));
    // The refused update must leave the row as it was, neither removed nor rounded.
    EXPECT_DOUBLE_EQ(chargeColumn(90, "Percentage").toDouble(), 0.005);
}

TEST_F(ChargesTest, GstCopiesTheSlabAndUntickingEmptiesIt)
{
    ChargeForm f;
    f.name = QStringLiteral("Freight");
    f.accountName = QStringLiteral("Bank Charges");
    f.gstApplicable = true;
    // Typed in lower case on purpose: the slab is found regardless of case, and the row takes the
    // slab's own spelling, "GST 18%".
    f.vatSlabName = QStringLiteral("gst 18%");
    f.hsnCode = QStringLiteral("9965");
    f.sign = QStringLiteral("-");
    f.symbol = QStringLiteral("%");
    f.roundOff = true;
    auto r = BillSundries::SaveCharge(gCompanyDb, f, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(chargeColumn(r.id, "VatSlabID").toInt(), 5);
    EXPECT_EQ(chargeColumn(r.id, "VatSlabName").toString(), QStringLiteral("GST 18%"));
    EXPECT_DOUBLE_EQ(chargeColumn(r.id, "IGSTPercentage").toDouble(), 18);
    EXPECT_EQ(chargeColumn(r.id, "TaxCategory").toString(), QStringLiteral("Services"));
    EXPECT_EQ(chargeColumn(r.id, "HSNCode").toString(), QStringLiteral("9965"));
    // The key behind "Bank Charges". This test adds no account, so 7 rests on the accounts the
    // base set-up provides.
    EXPECT_EQ(chargeColumn(r.id, "AccountID").toInt(), 7);
    EXPECT_EQ(chargeColumn(r.id, "BillSundryType").toString(), QStringLiteral("-"));
    EXPECT_EQ(chargeColumn(r.id, "Symbol").toString(), QStringLiteral("%"));
    // Nothing above sets this one; the E has to come from the form's default or from the save.
    EXPECT_EQ(chargeColumn(r.id, "IE").toString(), QStringLiteral("E"));
    EXPECT_EQ(chargeColumn(r.id, "OT1").toString(), QStringLiteral("Y"));
    EXPECT_TRUE(BillSundries::LoadCharge(gCompanyDb, r.id)->roundOff);

    f.id = r.id;
    // The slab name and HSN code stay filled in on the form. The emptying below must therefore
    // come from the cleared tick, not from blank boxes.
    f.gstApplicable = false;
    f.roundOff = false;
    r = BillSundries::SaveCharge(gCompanyDb, f, true);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.id, f.id);
    EXPECT_EQ(chargeColumn(r.id, "GSTApplicable").toInt(), 0);
    // The slab key and the rates go back to NULL, not to 0, so a head without GST can't be taken
    // for one taxed at nil.
    for (const char *col : {"VatSlabID", "SGSTPercentage", "CGSTPercentage", "IGSTPercentage"})
        EXPECT_TRUE(chargeColumn(r.id, col).isNull()) << col;
    // Read as text, where NULL and an empty string compare equal; either is accepted here.
    for (const char *col : {"VatSlabName", "TaxCategory", "HSNCode"})
        EXPECT_EQ(chargeColumn(r.id, col).toString(), QString()) << col;
    EXPECT_EQ(chargeColumn(r.id, "OT1").toString(), QStringLiteral("N.A."));
    const ChargeForm back = *BillSundries::LoadCharge(gCompanyDb, r.id);
    EXPECT_FALSE(back.gstApplicable);
    EXPECT_FALSE(back.roundOff);
}

TEST_F(ChargesTest, AnUpdateKeepsTheKeyAndNoCopyFollowsTheName)
{
    const qint64 a = saveCharge(QStringLiteral("Packing"));
    const qint64 b = saveCharge(QStringLiteral("Packing"));  // heads may share a name
    EXPECT_EQ(b, a + 1);
    // One voucher line and one default setting now hold their own copy of the name beside the
    // head's key. Renaming the head must leave both copies alone, so old vouchers keep the name
    // they were entered with.
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundryTransaction (VoucherID, BillSundryID, BillSundryName) VALUES (1, ?, 'Packing')"), {a});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Setting (SettingID, SerialOrder, BillSundryID, BillSundryName) VALUES (1, 1, ?, 'Packing')"), {a});
    ChargeForm f = *BillSundries::LoadCharge(gCompanyDb, a);
    f.name = QStringLiteral("Packing & Forwarding");
    const auto r = BillSundries::SaveCharge(gCompanyDb, f, true);
    EXPECT_EQ(r.id, a);
    EXPECT_EQ(chargeColumn(a, "BillSundryName").toString(), QStringLiteral("Packing & Forwarding"));
    // No WHERE is needed: the row inserted above is expected to be the one row of its table, and
    // the same goes for Setting below.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BillSundryName FROM BillSundryTransaction")).toString(), QStringLiteral("Packing"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BillSundryName FROM Setting")).toString(), QStringLiteral("Packing"));

    // A stale key (F1 on a name no head has) saves a new head.
    ChargeForm ghost;
    ghost.id = 42;
    ghost.name = QStringLiteral("Ghost");
    const auto g = BillSundries::SaveCharge(gCompanyDb, ghost, true);
    EXPECT_TRUE(g.added);
    // The new head takes the next free key, not the 42 it was asked to update: with a = 1 and b =
    // 2 it becomes 3.
    EXPECT_EQ(g.id, b + 1);
    EXPECT_EQ(chargeColumn(b, "BillSundryName").toString(), QStringLiteral("Packing"));
    EXPECT_EQ(BillSundries::SaveCharge(gCompanyDb, ChargeForm{}, false).message, QStringLiteral("Enter Charges Name"));
}

// The windows that put no GST on a charge tell the shop when a head it
// made to bear GST is added there: a head without GST, or none, says nothing.
TEST_F(ChargesTest, AGstHeadAddedWhereChargesBearNoGstIsTold)
{
    ChargeForm freight;
    freight.name = QStringLiteral("Freight GST");
    freight.accountName = QStringLiteral("Round Off");
    freight.gstApplicable = true;
    freight.vatSlabName = QStringLiteral("GST 18%");
    const qint64 taxed = BillSundries::SaveCharge(gCompanyDb, freight, false).id;
    const qint64 plain = saveCharge(QStringLiteral("Packing"));
    // A head marked GST applicable by an outside tool, its slab never named.
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, GSTApplicable) "
                                   "VALUES (77, 'Cartage', 1)"));
    // Four ways through the notice: a slab with a name, a GST tick without a slab name (the text
    // falls back to "its slab"), a head without GST, and a key no head has. The last two must give
    // an empty string.
    const struct {
        qint64 id;
        const char *notice;  // nullptr: nothing said
    } cases[] = {
        {taxed, "The charge head \"Freight GST\" bears GST (GST 18%), but this window puts no GST on a charge: the "
                "charge went in without tax, and no return counts tax on it. Where the charge bears GST, take it out "
                "and enter it as a line of GST 18% instead."},
        {77, "The charge head \"Cartage\" bears GST, but this window puts no GST on a charge: the charge went in "
             "without tax, and no return counts tax on it. Where the charge bears GST, take it out and enter it as a "
             "line of its slab instead."},
        {plain, nullptr},
        {9999, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(BillSundries::NoGstOnChargeNotice(gCompanyDb, c.id), c.notice ? QString::fromLatin1(c.notice) : QString());
    }
}

TEST_F(ChargesTest, AFailureAfterTheDeleteKeepsTheHead)
{
    const qint64 id = saveCharge(QStringLiteral("Cartage"));
    // Made after the first save, which it would otherwise stop. It fires on INSERT alone, so the
    // test relies on an update writing its row by an insert. RAISE(ABORT) undoes just the failing
    // statement and leaves the transaction open; the earlier delete is undone only if the save
    // itself rolls back.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER failCharge BEFORE INSERT ON BillSundry BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    ChargeForm f = *BillSundries::LoadCharge(gCompanyDb, id);
    f.name = QStringLiteral("Carriage");
    EXPECT_THROW(BillSundries::SaveCharge(gCompanyDb, f, true), DbError);
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER failCharge"));
    EXPECT_EQ(chargeColumn(id, "BillSundryName").toString(), QStringLiteral("Cartage"));
}

TEST_F(ChargesTest, DeleteGuardsRefuseOnceInTheirOrder)
{
    // Both texts are compared letter for letter, wording included.
    const QString inBills = QStringLiteral("This Master has been use in BillsundryTransaction Can't be Deleted");
    const QString inForms = QStringLiteral("This Master has been use in IForm Setting Can't be Deleted");
    // With both uses present the voucher message alone comes back, so the bills are asked first;
    // the third case gets past that guard to reach the second.
    struct Case {
        bool bills, forms;
        std::optional<QString> refusal;
    } cases[] = {{true, true, inBills}, {true, false, inBills}, {false, true, inForms}, {false, false, std::nullopt}};
    for (const Case &c : cases) {
        // A new head for each case. The refused ones stay in the table, so the fourth gets a key
        // that none of the rows inserted earlier refers to, and its delete can go through.
        const qint64 id = saveCharge(QStringLiteral("Head"));
        if (c.bills)
            gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundryTransaction (VoucherID, BillSundryID) VALUES (9, ?)"), {id});
        if (c.forms)
            gCompanyDb.exec(QStringLiteral("INSERT INTO IFormSettingDetails (BillSundryID, IFormSettingID) VALUES (?, 1)"), {id});
        EXPECT_EQ(BillSundries::DeleteCharge(gCompanyDb, id), c.refusal);
        // The row is still there exactly when the delete was refused.
        EXPECT_EQ(chargeColumn(id, "BillSundryID").isValid(), c.refusal.has_value());
    }
}

// Adds what the default settings need: lines built from names, and a stored setting read back as
// text.
class DefaultChargesTest : public ChargesTest {
protected:
    // Rates run 1, 2, 3 in the order of the names, so a test can tell whether a rate stayed with
    // its line: in Freight, Packing, Insurance the 2 belongs to Packing.
    QList<DefaultBillSundries::Line> lines(std::initializer_list<const char *> names)
    {
        QList<DefaultBillSundries::Line> out;
        double rate = 1;
        for (const char *n : names)
            out << DefaultBillSundries::Line{0, QString::fromLatin1(n), 0, QStringLiteral("Retail"), rate++};
        return out;
    }
    // Puts number, name and entry type in one string per row, in SerialOrder, so a single
    // comparison covers the numbering, the order and the type.
    QStringList stored(qint64 id)
    {
        QStringList out;
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT SerialOrder, BillSundryName, TransactionType FROM Setting WHERE SettingID = ? ORDER BY SerialOrder"), {id});
        while (q.next())
            out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return out;
    }
};

TEST_F(DefaultChargesTest, SettingsAreNumberedAndRewrittenWhole)
{
    using namespace DefaultBillSundries;
    const auto first = SaveSetting(gCompanyDb, QStringLiteral("Sales"), lines({"Freight", "Packing", "Insurance"}), false, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(stored(1), (QStringList{"1 Freight Sales", "2 Packing Sales", "3 Insurance Sales"}));
    const auto second = SaveSetting(gCompanyDb, QStringLiteral("Purchase"), lines({"Cartage"}), false, 0);
    EXPECT_EQ(*second, 2);

    // A line taken back and added again goes to the end; the update keeps the id
    // and numbers from 1 with the entry type shown at the save.
    QList<Line> l = LoadSetting(gCompanyDb, 1)->lines;
    EXPECT_EQ(l.size(), 3);
    EXPECT_DOUBLE_EQ(l[1].percentage, 2);
    // Freight, Packing, Insurance becomes Packing, Insurance, Freight. The save must number by
    // place in the list, so Freight goes from 1 to 3.
    l.append(l.takeAt(0));
    EXPECT_EQ(*SaveSetting(gCompanyDb, QStringLiteral("Purchase"), l, true, 1), 1);
    EXPECT_EQ(stored(1), (QStringList{"1 Packing Purchase", "2 Insurance Purchase", "3 Freight Purchase"}));

    // A save with no lines leaves the stored setting whole.
    EXPECT_FALSE(SaveSetting(gCompanyDb, QStringLiteral("Sales"), {}, true, 1));
    EXPECT_EQ(stored(1).size(), 3);
    // Rows are counted by line, not by setting: three of setting 1 and one of setting 2.
    EXPECT_EQ(SettingRows(gCompanyDb).size(), 4);

    DeleteSetting(gCompanyDb, 1);
    EXPECT_FALSE(LoadSetting(gCompanyDb, 1));
    // Setting 2 is still stored, so the next key is 3; the freed 1 isn't handed out again.
    EXPECT_EQ(*SaveSetting(gCompanyDb, QStringLiteral("Sales"), lines({"Freight"}), false, 0), 3);
}

// A line below zero (taken back from a setting an earlier release stored,
// or typed past the window) is refused naming its head, nothing written.
TEST_F(DefaultChargesTest, ALineBelowZeroIsRefusedNamingItsHead)
{
    using namespace DefaultBillSundries;
    ASSERT_TRUE(SaveSetting(gCompanyDb, QStringLiteral("Sales"), lines({"Freight", "Packing"}), false, 0));
    QList<Line> l = LoadSetting(gCompanyDb, 1)->lines;
    // The bad line comes second, after a good Freight, so the save must refuse before Freight is
    // written.
    l[1].percentage = -5;
    QString refused;
    EXPECT_FALSE(SaveSetting(gCompanyDb, QStringLiteral("Sales"), l, true, 1, &refused));
    EXPECT_EQ(refused, QStringLiteral("Packing: Calculate @ can't be less than zero."));
    EXPECT_EQ(stored(1), (QStringList{"1 Freight Sales", "2 Packing Sales"}));
    // The same lines as a new setting, this time without asking for the message, which is
    // optional. The count of 2 below shows that no part of it was stored.
    EXPECT_FALSE(SaveSetting(gCompanyDb, QStringLiteral("Purchase"), l, false, 0));
    EXPECT_EQ(SettingRows(gCompanyDb).size(), 2);
}

TEST_F(DefaultChargesTest, LookUpsFollowTheEntryType)
{
    using namespace DefaultBillSundries;
    for (VoucherTypes::TypeKind k : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        // Saved in reverse order, so the sorted lists expected below can't come from the order of
        // entry.
        for (const char *n : {"Zeta", "Alpha"}) {
            VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, k);
            f.name = QString::fromLatin1(n) + (k == VoucherTypes::TypeKind::Sale ? QStringLiteral(" Sale") : QStringLiteral(" Buy"));
            ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, k, f, false).ok);
        }
    }
    EXPECT_EQ(VoucherTypeNames(gCompanyDb, QStringLiteral("Sales")), (QStringList{"Alpha Sale", "Zeta Sale"}));
    EXPECT_EQ(VoucherTypeNames(gCompanyDb, QStringLiteral("Purchase")), (QStringList{"Alpha Buy", "Zeta Buy"}));
    // Zeta Buy is the third type saved but the first purchase one, and 1 is expected: numbering
    // runs separately by kind. The name matches regardless of case.
    EXPECT_EQ(VoucherTypeNamed(gCompanyDb, QStringLiteral("Purchase"), QStringLiteral("zeta buy")), 1);
    // The name exists, but under Purchase; a look-up must not cross to the other entry type.
    EXPECT_FALSE(VoucherTypeNamed(gCompanyDb, QStringLiteral("Sales"), QStringLiteral("Zeta Buy")));
    saveCharge(QStringLiteral("Freight"));
    const auto c = ChargeNamed(gCompanyDb, QStringLiteral("freight"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->accountName, QStringLiteral("Round Off"));
    // saveCharge fills in just the name and the account, so this sign, the "Net" and the "0" are
    // what a head gets when nobody chooses.
    EXPECT_EQ(c->sign, QStringLiteral("+"));
    EXPECT_EQ(c->applyOn, QStringLiteral("Net"));
    EXPECT_EQ(c->symbol, QStringLiteral("0"));
    // As a LIKE pattern this would find Freight; the typed name has to be matched as plain text.
    EXPECT_FALSE(ChargeNamed(gCompanyDb, QStringLiteral("Fr%")));
    EXPECT_TRUE(HasCharge(lines({"Freight"}), QStringLiteral("Freight")));
    EXPECT_FALSE(HasCharge(lines({"Freight"}), QStringLiteral("Packing")));
}

TEST_F(ChargesTest, NarrationsKeepTheirKeyAndEveryReadersKind)
{
    using namespace StdNarrations;
    for (const char *kind : {"Payment", "Bank Expenses", "Draft Issued", "Debit Note", "Credit Note", "Job Process Transfer"})
        EXPECT_TRUE(EntryKinds().contains(QString::fromLatin1(kind))) << kind;
    EXPECT_EQ(EntryKinds().first(), QStringLiteral("Payment"));

    // Two narrations with the same text and kind are both kept, each under its own key; nothing
    // merges them, and the list of the kind shows the text twice.
    const qint64 a = *SaveNarration(gCompanyDb, {0, QStringLiteral("Cheque charges"), QStringLiteral("Bank Expenses")}, false);
    const qint64 b = *SaveNarration(gCompanyDb, {0, QStringLiteral("Cheque charges"), QStringLiteral("Bank Expenses")}, false);
    SaveNarration(gCompanyDb, {0, QStringLiteral("Advance received"), QStringLiteral("Receipt")}, false);
    EXPECT_EQ(NarrationsOf(gCompanyDb, QStringLiteral("Bank Expenses")), QStringList(2, QStringLiteral("Cheque charges")));
    EXPECT_EQ(NarrationsOf(gCompanyDb, QStringLiteral("Receipt")), QStringList{QStringLiteral("Advance received")});
    EXPECT_EQ(AllNarrations(gCompanyDb).size(), 3);

    EXPECT_EQ(*SaveNarration(gCompanyDb, {a, QStringLiteral("Bank charges"), QStringLiteral("Bank Expenses")}, true), a);
    EXPECT_EQ(LoadNarration(gCompanyDb, a)->text, QStringLiteral("Bank charges"));
    // The other narration had the same text and kind, so this shows that the update went by key
    // and not by text.
    EXPECT_EQ(LoadNarration(gCompanyDb, b)->text, QStringLiteral("Cheque charges"));
    // A stale key adds a new narration; an empty one writes nothing.
    EXPECT_EQ(*SaveNarration(gCompanyDb, {99, QStringLiteral("New"), QStringLiteral("Payment")}, true), 4);
    EXPECT_FALSE(SaveNarration(gCompanyDb, {0, QString(), QStringLiteral("Payment")}, false));
    DeleteNarration(gCompanyDb, b);
    EXPECT_EQ(NarrationsOf(gCompanyDb, QStringLiteral("Bank Expenses")), QStringList{QStringLiteral("Bank charges")});
}

}  // namespace
