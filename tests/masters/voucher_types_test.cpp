// The sale and purchase type engine: the value-to-option maps, the defaults of
// an untouched type, keys, duplicate names, renames with their name copies,
// stale keys, a failure inside an update, and the delete guard.

#include <optional>

#include <QtSql/QSqlQuery>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "masters/VoucherTypes.h"
#include "support/TestEnv.h"


namespace {

// Fixture for tests that need a company database. Types are written through the engine (save),
// while the checks read the raw table columns (column) and the name copies in Inventory and VAT
// (copies), so a fault shared by the engine's save and load cannot hide itself. addCopies plants
// those name copies straight in the tables, since the tests create no real vouchers. Everything
// goes to gCompanyDb, so rows from one step of a test are still there in the next unless it
// deletes them.
class VoucherTypesTest : public CompanyTest {
protected:
    // Saves an otherwise untouched form under the given name and returns the key the engine
    // reports. A refusal fails the test with the engine's own message but does not stop it, so a
    // caller that goes on works with the id of a refused save. Names have to be new within the
    // kind, or the duplicate check refuses them.
    qint64 save(VoucherTypes::TypeKind kind, const QString &name, bool update = false, qint64 id = 0)
    {
        VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, kind);
        f.name = name;
        f.id = id;
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, kind, f, update);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return r.id;
    }
    // Reads one column of a type's row. Table and column names are put into the text because SQL
    // binds only values; the key is bound. A row that is gone gives an invalid value, which the
    // delete test relies on, while a NULL in a standing row shows through isNull.
    QVariant column(VoucherTypes::TypeKind kind, qint64 id, const QString &col)
    {
        return gCompanyDb.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(col, VoucherTypes::TableOf(kind), VoucherTypes::KeyColumnOf(kind)), {id});
    }
    // Plants four copies of the name per call, three in Inventory and one in VAT, for the voucher
    // given. The counts 4 and 8 expected in the tests follow from this: one call or two for the
    // same type.
    void addCopies(VoucherTypes::TypeKind kind, qint64 id, const QString &name, int voucher)
    {
        const QString key = VoucherTypes::KeyColumnOf(kind), nameCol = VoucherTypes::NameColumnOf(kind);
        for (int i = 0; i < 3; ++i)
            gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, %1, %2) VALUES (?, ?, ?)").arg(key, nameCol), {voucher, id, name});
        gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (VoucherID, %1, %2) VALUES (?, ?, ?)").arg(key, nameCol), {voucher, id, name});
    }
    // Lists a type's name copies with the Inventory rows first and the VAT rows after them, each
    // in the order they were inserted. The last entry is therefore a VAT row whenever VAT holds
    // one; the rename test depends on that.
    QStringList copies(VoucherTypes::TypeKind kind, qint64 id)
    {
        QStringList out;
        for (const char *t : {"Inventory", "VAT"}) {
            QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                               .arg(VoucherTypes::NameColumnOf(kind), QLatin1String(t), VoucherTypes::KeyColumnOf(kind)),
                                           {id});
            while (q.next())
                out << q.value(0).toString();
        }
        return out;
    }
};

// Works on the option tables alone, so it is a plain TEST without a company database. The same
// stored value can belong to a different option in each kind: "Advance Tax" is optAdvanceTax for a
// sale type but optTaxPaid for a purchase type, so a lookup has to be given the list of the right
// kind.
TEST(VoucherTypeMaps, OptionsAndStoredValuesMapBothWays)
{
    struct Case {
        VoucherTypes::TypeKind kind;
        const char *option;
        const char *value;
    } cases[] = {
        {VoucherTypes::TypeKind::Sale, "optTaxable", "Taxable"},
        {VoucherTypes::TypeKind::Sale, "optRCM", "RCM"},
        {VoucherTypes::TypeKind::Sale, "optAdvanceTax", "Advance Tax"},
        {VoucherTypes::TypeKind::Sale, "optTaxInCharges", "Tax In Charges"},
        {VoucherTypes::TypeKind::Sale, "optTaxFree", "Tax Free"},
        {VoucherTypes::TypeKind::Purchase, "optUnregisteredDealer", "Unregistered Dealer"},
        {VoucherTypes::TypeKind::Purchase, "optTaxPaid", "Advance Tax"},
        {VoucherTypes::TypeKind::Purchase, "optCapitalGoods", "Capital Goods"},
        {VoucherTypes::TypeKind::Purchase, "optTaxInCharges", "Tax In Charges"},
        {VoucherTypes::TypeKind::Purchase, "optConsignment", "Consignment"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(VoucherTypes::ValueOfOption(VoucherTypes::TaxationOptions(c.kind), QString::fromLatin1(c.option)), QString::fromLatin1(c.value)) << c.option;
        EXPECT_EQ(VoucherTypes::OptionOfValue(VoucherTypes::TaxationOptions(c.kind), QString::fromLatin1(c.value)), QString::fromLatin1(c.option)) << c.value;
    }
    // "Import" of a purchase type is stored as the sale type's "Export" and found again.
    EXPECT_EQ(VoucherTypes::ValueOfOption(VoucherTypes::CentralTransactionOptions(VoucherTypes::TypeKind::Purchase), QStringLiteral("optImport")), QStringLiteral("Export"));
    EXPECT_EQ(VoucherTypes::OptionOfValue(VoucherTypes::CentralTransactionOptions(VoucherTypes::TypeKind::Purchase), QStringLiteral("Export")), QStringLiteral("optImport"));
    EXPECT_EQ(VoucherTypes::ValueOfOption(VoucherTypes::CentralTransactionOptions(VoucherTypes::TypeKind::Sale), QStringLiteral("optImport")), QStringLiteral("Export"));
    // A value of the other kind, other letter case or an empty value chooses nothing.
    EXPECT_EQ(VoucherTypes::OptionOfValue(VoucherTypes::TaxationOptions(VoucherTypes::TypeKind::Purchase), QStringLiteral("RCM")), QString());
    EXPECT_EQ(VoucherTypes::OptionOfValue(VoucherTypes::TaxationOptions(VoucherTypes::TypeKind::Sale), QStringLiteral("Unregistered Dealer")), QString());
    EXPECT_EQ(VoucherTypes::OptionOfValue(VoucherTypes::TaxationOptions(VoucherTypes::TypeKind::Sale), QStringLiteral("taxable")), QString());
    EXPECT_EQ(VoucherTypes::OptionOfValue(VoucherTypes::InvoiceOptions(VoucherTypes::TypeKind::Sale), QString()), QString());

    // Every option of every group stores a value of its own that leads back to it.
    for (VoucherTypes::TypeKind kind : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        // Walks the lists by address, without copying them. This compiles only while the option
        // functions return references; a function returning its list by value would give a
        // temporary whose address cannot be taken.
        for (const QList<VoucherTypes::OptionValue> *group : {&VoucherTypes::TaxationOptions(kind), &VoucherTypes::InvoiceOptions(kind), &VoucherTypes::RegionOptions(kind),
                                                &VoucherTypes::CentralTransactionOptions(kind)}) {
            for (const VoucherTypes::OptionValue &o : *group) {
                EXPECT_FALSE(QString::fromLatin1(o.value).isEmpty()) << o.option;
                // The lookup gives one option per value, so if two options of a group stored the
                // same text, one of them would come back as the other and fail here. That would
                // also reopen a saved type with the wrong button chosen.
                EXPECT_EQ(VoucherTypes::OptionOfValue(*group, QString::fromLatin1(o.value)), QString::fromLatin1(o.option)) << o.option;
            }
        }
    }
    // The sizes are fixed on purpose: an option added to or dropped from either list fails here
    // until the count is changed, even if it maps both ways correctly.
    EXPECT_EQ(VoucherTypes::TaxationOptions(VoucherTypes::TypeKind::Sale).size(), 11);
    EXPECT_EQ(VoucherTypes::TaxationOptions(VoucherTypes::TypeKind::Purchase).size(), 12);
}

// Saves one type of each kind with nothing but a name set, then compares the stored columns with
// the table of expected defaults. The account and tax rows depend on the accounts a new test
// company holds, so a change to those seeded accounts changes the expectations here too.
TEST_F(VoucherTypesTest, ATypeSavedUntouchedStoresTheDefaults)
{
    struct Case {
        VoucherTypes::TypeKind kind;
        const char *column;
        QVariant expected;
    } cases[] = {
        {VoucherTypes::TypeKind::Sale, "TaxationType", "Taxable"},
        {VoucherTypes::TypeKind::Sale, "InputTaxCredit", "Y"},
        {VoucherTypes::TypeKind::Sale, "Region", "Local"},
        {VoucherTypes::TypeKind::Sale, "TypeOfCentralTransaction", "Others"},
        {VoucherTypes::TypeKind::Sale, "IssueSTForm", "N"},
        {VoucherTypes::TypeKind::Sale, "TaxPercentage", 0.0},
        {VoucherTypes::TypeKind::Sale, "OT5", "SalePrice"},
        {VoucherTypes::TypeKind::Sale, "OT6", "Tax Amt"},
        {VoucherTypes::TypeKind::Sale, "OT7", "Reduce Price Automatically"},
        {VoucherTypes::TypeKind::Sale, "OT9", "N"},
        {VoucherTypes::TypeKind::Sale, "OT10", "N"},
        {VoucherTypes::TypeKind::Sale, "OT12", "Y"},
        {VoucherTypes::TypeKind::Sale, "ON1", 0.0},
        {VoucherTypes::TypeKind::Sale, "ON3", 0.0},
        {VoucherTypes::TypeKind::Sale, "ON4", 0.0},
        {VoucherTypes::TypeKind::Sale, "ON5", 0.0},
        {VoucherTypes::TypeKind::Sale, "OT15", "N.A."},
        // First sale account of groups 25 and 23, and first tax account of 18, by name.
        {VoucherTypes::TypeKind::Sale, "AccountName", "Bank Charges"},
        {VoucherTypes::TypeKind::Sale, "AccountID", 7},
        {VoucherTypes::TypeKind::Sale, "BillSundryName", "Cess"},
        {VoucherTypes::TypeKind::Sale, "BillSundryID", 906},
        {VoucherTypes::TypeKind::Purchase, "TaxationType", "Taxable"},
        {VoucherTypes::TypeKind::Purchase, "InputTaxCredit", "Y"},
        {VoucherTypes::TypeKind::Purchase, "Region", "Local"},
        {VoucherTypes::TypeKind::Purchase, "TypeOfCentralTransaction", "Others"},
        {VoucherTypes::TypeKind::Purchase, "IssueSTForm", "N"},
        {VoucherTypes::TypeKind::Purchase, "OT3", ""},
        {VoucherTypes::TypeKind::Purchase, "OT5", "SalePrice"},
        {VoucherTypes::TypeKind::Purchase, "OT6", "Tax Amt"},
        {VoucherTypes::TypeKind::Purchase, "OT12", "N"},
        {VoucherTypes::TypeKind::Purchase, "ON5", 0.0},
        {VoucherTypes::TypeKind::Purchase, "AccountName", "Bank Charges"},
        {VoucherTypes::TypeKind::Purchase, "BillSundryName", "Cess"},
    };
    const qint64 sale = save(VoucherTypes::TypeKind::Sale, QStringLiteral("Counter"));
    const qint64 purchase = save(VoucherTypes::TypeKind::Purchase, QStringLiteral("Local Purchase"));
    // Each kind counts its keys in its own table, so the first type of both kinds gets 1 and the
    // purchase type does not go on from the sale type.
    EXPECT_EQ(sale, 1);
    EXPECT_EQ(purchase, 1);
    for (const Case &c : cases) {
        const QVariant got = column(c.kind, c.kind == VoucherTypes::TypeKind::Sale ? sale : purchase, QString::fromLatin1(c.column));
        // Both sides are compared as text, so a stored 0 and an expected 0.0 both read "0" whether
        // the column holds an integer or a real. A NULL reads as empty text: it fails where "0" is
        // expected, but passes for the purchase type's OT3, where the expected text is empty.
        EXPECT_EQ(got.toString(), c.expected.toString()) << (c.kind == VoucherTypes::TypeKind::Sale ? "sale " : "purchase ") << c.column;
    }
    // The purchase type keeps no sale-only columns.
    EXPECT_TRUE(column(VoucherTypes::TypeKind::Purchase, purchase, QStringLiteral("OT9")).isNull());
}

// A new key is the largest one standing plus one, so a gap below the top is never filled, but a
// key freed at the top is given out again. Both kinds run through the same steps in their own
// tables.
TEST_F(VoucherTypesTest, KeysAreTheLargestPlusOneAfterDeletes)
{
    for (VoucherTypes::TypeKind kind : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        EXPECT_EQ(save(kind, QStringLiteral("A")), 1);
        EXPECT_EQ(save(kind, QStringLiteral("B")), 2);
        EXPECT_EQ(save(kind, QStringLiteral("C")), 3);
        // DeleteType returns the refusal text, or nothing when the type was deleted, so a false
        // result here means success.
        EXPECT_FALSE(VoucherTypes::DeleteType(gCompanyDb, kind, 2));
        EXPECT_EQ(save(kind, QStringLiteral("D")), 4);  // a freed lower key is not taken
        EXPECT_FALSE(VoucherTypes::DeleteType(gCompanyDb, kind, 4));
        EXPECT_FALSE(VoucherTypes::DeleteType(gCompanyDb, kind, 3));
        // With 2, 4 and 3 deleted, only key 1 is left, and 1 + 1 gives 2 again.
        EXPECT_EQ(save(kind, QStringLiteral("E")), 2);  // the top keys were freed
    }
}

// The stored names hold the wildcard signs of LIKE and GLOB, and the typed ones try them from the
// other side. Names must match as whole plain text: a LIKE comparison would take "50x Off" for
// "50% Off" and "AxB" for "A_B", and GLOB would take "StarX" for "Star*". Only letter case is
// ignored; the trailing blank of "Cash Sale " makes it a different name.
TEST_F(VoucherTypesTest, NamesAreUniqueWholeAndWithoutRegardToCase)
{
    for (const char *n : {"Cash Sale", "50% Off", "A_B", "Star*"})
        save(VoucherTypes::TypeKind::Sale, QString::fromLatin1(n));
    struct Case {
        const char *typed;
        bool duplicate;
    } cases[] = {{"cash sale", true}, {"CASH SALE", true}, {"Cash*", false},  {"Cash%", false}, {"%", false},
                 {"50% Off", true},   {"50x Off", false},  {"a_b", true},     {"AxB", false},   {"Star*", true},
                 {"StarX", false},    {"Cash Sale ", false}, {"_", false}};
    for (const Case &c : cases) {
        VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
        f.name = QString::fromLatin1(c.typed);
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, false);
        EXPECT_EQ(!r.ok, c.duplicate) << c.typed;
        if (c.duplicate) {
            EXPECT_EQ(r.message, QStringLiteral("SaleType Name Already Exits"));
            EXPECT_EQ(r.style, 16);
        } else {
            // An accepted name is deleted at once, so that each case is judged against the four
            // names saved at the start and not against those accepted before it.
            EXPECT_FALSE(VoucherTypes::DeleteType(gCompanyDb, VoucherTypes::TypeKind::Sale, r.id));
        }
    }
    // A rename may not take another type's name, but may change its own letter case.
    VoucherTypes::TypeForm f = *VoucherTypes::LoadType(gCompanyDb, VoucherTypes::TypeKind::Sale, 2);
    // Key 2 is "50% Off", the second of the four names saved above. "CASH sale" collides with type
    // 1 and is refused; "50% OFF" meets only its own row, which the duplicate check has to leave
    // out, and the new letter case must reach the table.
    f.name = QStringLiteral("CASH sale");
    EXPECT_FALSE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, true).ok);
    f.name = QStringLiteral("50% OFF");
    const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, true);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(column(VoucherTypes::TypeKind::Sale, 2, QStringLiteral("SaleTypeName")).toString(), QStringLiteral("50% OFF"));

    // The purchase refusal carries its own title.
    save(VoucherTypes::TypeKind::Purchase, QStringLiteral("Import"));
    // "Import" stands only in the purchase table, so this refusal comes from the purchase names
    // and must speak of the PurchaseType in both message and title.
    VoucherTypes::TypeForm p = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Purchase);
    p.name = QStringLiteral("import");
    const VoucherTypes::SaveResult pr = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Purchase, p, false);
    EXPECT_EQ(pr.message, QStringLiteral("PurchaseType Name Already Exits"));
    EXPECT_EQ(pr.title, QStringLiteral("Can NOT Create PurchaseType"));
}

// Inventory and VAT keep the type's name beside its key, so a rename has to rewrite those copies
// too. The second type with copies of its own shows that the rewrite goes by key and touches no
// other type.
TEST_F(VoucherTypesTest, ARenameRewritesEveryCopyAndKeepsTheId)
{
    for (VoucherTypes::TypeKind kind : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        const qint64 id = save(kind, QStringLiteral("Retail"));
        const qint64 other = save(kind, QStringLiteral("Wholesale"));
        addCopies(kind, id, QStringLiteral("Retail"), 1);
        addCopies(kind, id, QStringLiteral("Retail"), 2);
        addCopies(kind, other, QStringLiteral("Wholesale"), 3);

        VoucherTypes::TypeForm f = *VoucherTypes::LoadType(gCompanyDb, kind, id);
        f.name = QStringLiteral("Retail Counter");
        f.prefix = QStringLiteral("RC/");
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, kind, f, true);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.id, id);
        EXPECT_FALSE(r.added);
        // Two calls of addCopies gave this type 2 x 4 = 8 copies, and all of them must carry the
        // new name; the other type's 4 stay as they were.
        EXPECT_EQ(copies(kind, id), QStringList(8, QStringLiteral("Retail Counter")));
        EXPECT_EQ(copies(kind, other), QStringList(4, QStringLiteral("Wholesale")));
        EXPECT_EQ(column(kind, id, QStringLiteral("OT1")).toString(), QStringLiteral("RC/"));
        // Still two rows: the renamed type replaced its own row and did not become a third.
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(VoucherTypes::TableOf(kind))).toInt(), 2);

        // A save that keeps the name leaves copies alone (one written by hand here shows it).
        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET %1 = 'hand' WHERE %2 = ?").arg(VoucherTypes::NameColumnOf(kind), VoucherTypes::KeyColumnOf(kind)), {id});
        f.name = QStringLiteral("Retail Counter");
        ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, kind, f, true).ok);
        // The last copy listed is a VAT row, the table changed by hand above. Had the save
        // rewritten the copies although the name was the same, it would read "Retail Counter"
        // again.
        EXPECT_EQ(copies(kind, id).last(), QStringLiteral("hand"));
    }
}

// An update whose key matches no row is treated as a new type: it gets the next free key, not the
// one it asked for. So 99 becomes 2 and 0 becomes 3, as type A holds 1. The duplicate check still
// applies, and "A" and "a" are refused under the unknown keys -5 and 77.
TEST_F(VoucherTypesTest, AStaleOrEmptyKeySavesANewTypeNeverOverAnother)
{
    const qint64 a = save(VoucherTypes::TypeKind::Sale, QStringLiteral("A"));
    addCopies(VoucherTypes::TypeKind::Sale, a, QStringLiteral("A"), 1);
    struct Case {
        qint64 id;
        const char *name;
        bool ok;
        // Looked at only for the cases that pass; the 0 of the refused ones is a filler.
        qint64 expectedId;
    } cases[] = {{99, "Ghost", true, 2}, {0, "Empty Key", true, 3}, {-5, "A", false, 0}, {77, "a", false, 0}};
    for (const Case &c : cases) {
        VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
        f.id = c.id;
        f.name = QString::fromLatin1(c.name);
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, true);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_TRUE(r.added);
            EXPECT_EQ(r.id, c.expectedId) << c.name;
        }
    }
    // Neither the row nor the four copies of type A may have been touched by the saves under
    // foreign keys.
    EXPECT_EQ(column(VoucherTypes::TypeKind::Sale, a, QStringLiteral("SaleTypeName")).toString(), QStringLiteral("A"));
    EXPECT_EQ(copies(VoucherTypes::TypeKind::Sale, a), QStringList(4, QStringLiteral("A")));
}

// An update deletes the type's row, rewrites the copies and inserts the row again, so an error at
// the insert comes when the old row is already gone. The whole update has to be undone together:
// otherwise the type would be lost and its copies would carry a name that no type has.
TEST_F(VoucherTypesTest, AFailureAfterTheDeleteLeavesRowAndCopiesAsTheyWere)
{
    for (VoucherTypes::TypeKind kind : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        // The type has to be saved before the trigger exists, since the trigger stops every insert
        // into the type table, this one included.
        const qint64 id = save(kind, QStringLiteral("Before"));
        addCopies(kind, id, QStringLiteral("Before"), 1);
        // The row is added again after its delete and the rewrite of the copies: fail there.
        gCompanyDb.exec(QStringLiteral("CREATE TRIGGER failType BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                            .arg(VoucherTypes::TableOf(kind)));
        VoucherTypes::TypeForm f = *VoucherTypes::LoadType(gCompanyDb, kind, id);
        f.name = QStringLiteral("After");
        EXPECT_THROW(VoucherTypes::SaveType(gCompanyDb, kind, f, true), DbError);
        // Both rounds use the same trigger name, so leaving it in place would make the purchase
        // round fail when it creates its own.
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER failType"));
        EXPECT_EQ(column(kind, id, VoucherTypes::NameColumnOf(kind)).toString(), QStringLiteral("Before"));
        EXPECT_EQ(copies(kind, id), QStringList(4, QStringLiteral("Before")));
    }
}

// A voucher that carries the type's key is enough to refuse the delete. A second type without
// vouchers is deleted in the same round, which shows that the guard looks at the key and not at
// whether the table holds vouchers at all.
TEST_F(VoucherTypesTest, DeleteIsRefusedWhileAVoucherCarriesTheType)
{
    for (VoucherTypes::TypeKind kind : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        const qint64 used = save(kind, QStringLiteral("Used"));
        const qint64 free = save(kind, QStringLiteral("Free"));
        // The offset keeps the voucher keys of the two rounds apart: the used type has key 1 in
        // both tables, giving vouchers 101 and 201.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, %1) VALUES (?, ?)").arg(VoucherTypes::KeyColumnOf(kind)), {(kind == VoucherTypes::TypeKind::Sale ? 100 : 200) + used, used});
        const auto refusal = VoucherTypes::DeleteType(gCompanyDb, kind, used);
        // Has to stop the test when it fails, because the next line reads the text out of the
        // result.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, kind == VoucherTypes::TypeKind::Sale ? QStringLiteral("This SaleType has been use in Transaction Can't be Deleted")
                                                   : QStringLiteral("This PurchaseType has been use in Transaction Can't be Deleted"));
        EXPECT_TRUE(column(kind, used, VoucherTypes::KeyColumnOf(kind)).isValid());
        EXPECT_FALSE(VoucherTypes::DeleteType(gCompanyDb, kind, free));
        EXPECT_FALSE(column(kind, free, VoucherTypes::KeyColumnOf(kind)).isValid());
    }
}

// A type's figure boxes are read as the amount boxes read a figure: the
// figure typed is stored, a text that is none is refused naming its box
// (never read as the number it begins with), the rate in a rate's words.
TEST_F(VoucherTypesTest, NumberBoxesStoreTheFigureTypedOrRefuseIt)
{
    struct Case {
        const char *typed;
        std::optional<double> stored;  // no value: refused
    } cases[] = {{"12.5", 12.5}, {"", 0}, {" 7 ", 7}, {"1,200", 1200}, {"0.125", 0.125},
                 {"12abc", std::nullopt}, {"12.5%", std::nullopt}, {"7 days", std::nullopt}, {"1,2", std::nullopt},
                 {"1,2,00", std::nullopt}, {"99999999999999999", std::nullopt}};
    // Runs on through all cases and both kinds, so every form has a name of its own and no save is
    // refused as a duplicate in place of the refusal under test. The first case uses T1 to T3 and
    // then P4.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        for (const VoucherTypes::FigureBox &b : VoucherTypes::FigureBoxes(VoucherTypes::TypeKind::Sale)) {
            VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
            f.name = QStringLiteral("T%1").arg(++n);
            // b.text is a pointer to a member of TypeForm, so this fills the one text field that
            // belongs to the box, and the other fields keep their defaults. The check thus shows
            // which box caused the refusal.
            f.*b.text = QString::fromLatin1(c.typed);
            const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, false);
            const QString caption = QLatin1String(b.caption);
            if (!c.stored) {
                EXPECT_FALSE(r.ok) << b.control;
                EXPECT_EQ(r.focus, QLatin1String(b.control));
                EXPECT_EQ(r.message, AmountText::Refusal({VoucherTypes::FigureRule(b, f.*b.text)}));
                // Wrapped in a QByteArray to compare the characters; two const char pointers would
                // be compared by address. The expected text above is built with the engine's own
                // FigureRule, so this one case also checks the wording against the message
                // function directly.
                if (QByteArray(c.typed) == "12abc") {
                    EXPECT_EQ(r.message, AmountText::NotAnAmountMessage(caption, QStringLiteral("12abc")));
                }
                // A refused save must leave no row behind, not even one with the faulty figure
                // left out.
                EXPECT_FALSE(VoucherTypes::TypeNamed(gCompanyDb, VoucherTypes::TypeKind::Sale, f.name));
                continue;
            }
            ASSERT_TRUE(r.ok) << b.control;
            // Finds the column for the box: startFrom is kept in ON1, deliveryDays in ON3 and
            // whatever is left in ON4. A further sale box would fall into the last arm and be
            // checked against the wrong column, so it needs an arm of its own.
            const char *col = b.text == &VoucherTypes::TypeForm::startFrom      ? "ON1"
                              : b.text == &VoucherTypes::TypeForm::deliveryDays ? "ON3"
                                                                                : "ON4";
            EXPECT_DOUBLE_EQ(column(VoucherTypes::TypeKind::Sale, r.id, QString::fromLatin1(col)).toDouble(), *c.stored) << col;
        }
        // A purchase type's tax rate is a rate, told in a rate's words.
        VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Purchase);
        f.name = QStringLiteral("P%1").arg(++n);
        f.taxPercentage = QString::fromLatin1(c.typed);
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Purchase, f, false);
        EXPECT_EQ(r.ok, c.stored.has_value());
        if (c.stored)
            EXPECT_DOUBLE_EQ(column(VoucherTypes::TypeKind::Purchase, r.id, QStringLiteral("TaxPercentage")).toDouble(), *c.stored);
        else
            EXPECT_EQ(r.message, AmountText::Refusal({AmountText::Rate(QStringLiteral("Tax (In %)"), f.taxPercentage)}));
    }
    // The sale window keeps its tax rate out of sight: one an earlier
    // release stored, whatever it is, is kept as it was and refuses nothing.
    for (const double stored : {-5.0, 1e17, 12.5}) {
        // Written directly into the table because the row stands for data that did not pass
        // through today's checks. Loading and saving it unchanged must bring back the same figure,
        // even -5 or 1e17.
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxPercentage) VALUES (90, 'Old', ?)"), {stored});
        const auto old = VoucherTypes::LoadType(gCompanyDb, VoucherTypes::TypeKind::Sale, 90);
        ASSERT_TRUE(old);
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, *old, true);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_DOUBLE_EQ(column(VoucherTypes::TypeKind::Sale, 90, QStringLiteral("TaxPercentage")).toDouble(), stored);
        // Key 90 and the name "Old" are used again for the next figure, so the row has to go
        // first.
        gCompanyDb.exec(QStringLiteral("DELETE FROM SaleType WHERE SaleTypeID = 90"));
    }
}

// Each figure box of a type is never below zero: "-5" is refused naming
// the box, with nothing written, on both kinds.
TEST_F(VoucherTypesTest, AFigureBelowZeroIsRefusedNamingItsBox)
{
    int n = 0;
    for (const VoucherTypes::TypeKind kind : {VoucherTypes::TypeKind::Sale, VoucherTypes::TypeKind::Purchase}) {
        const QList<VoucherTypes::FigureBox> boxes = VoucherTypes::FigureBoxes(kind);
        // Three boxes for a sale type, two for a purchase type. The count guards the loop below,
        // which would pass without checking anything if the list came back empty.
        EXPECT_EQ(boxes.size(), kind == VoucherTypes::TypeKind::Sale ? 3 : 2);
        for (const VoucherTypes::FigureBox &b : boxes) {
            SCOPED_TRACE(b.control);
            VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, kind);
            f.name = QStringLiteral("Minus %1").arg(++n);
            f.*b.text = QStringLiteral("-5");
            const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, kind, f, false);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message, QStringLiteral("%1 can't be less than zero.").arg(QLatin1String(b.caption)));
            EXPECT_FALSE(VoucherTypes::TypeNamed(gCompanyDb, kind, f.name));
        }
    }
}

// Fills the form with values unlike the defaults, such as "Central" for "Local" and "N" for "Y",
// so that a field forgotten in the save or the load comes back as something else and is noticed.
// The figures are compared as text: "2.5" has to return as "2.5", not as "2.50".
TEST_F(VoucherTypesTest, ATypeLoadsBackAsItWasSaved)
{
    VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
    f.name = QStringLiteral("Export Sale");
    f.taxationType = QStringLiteral("Advance Tax");
    f.inputTaxCredit = QStringLiteral("N");
    f.region = QStringLiteral("Central");
    f.centralTransaction = QStringLiteral("Export");
    f.issueSTForm = true;
    f.taxPercentage = QStringLiteral("2.5");
    f.prefix = QStringLiteral("EX-");
    f.invoiceHeading = QStringLiteral("EXPORT INVOICE");
    f.priceSelection = QStringLiteral("Cutting Price");
    f.surchargeApplyOn = QStringLiteral("Taxable Amt");
    f.inclusiveIndex = 4;
    f.fullyAutomatic = false;
    f.inclusiveDiscount = true;
    f.eCommerce = true;
    f.eCommerceGstin = QStringLiteral("07AAACB1234C1Z5");
    f.startFrom = QStringLiteral("100");
    f.deliveryDays = QStringLiteral("7");
    f.tryDays = QStringLiteral("3");
    const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, false);
    ASSERT_TRUE(r.ok);
    f.id = r.id;
    const VoucherTypes::TypeForm back = *VoucherTypes::LoadType(gCompanyDb, VoucherTypes::TypeKind::Sale, r.id);
    EXPECT_EQ(back.name, f.name);
    EXPECT_EQ(back.taxationType, f.taxationType);
    EXPECT_EQ(back.inputTaxCredit, f.inputTaxCredit);
    EXPECT_EQ(back.region, f.region);
    EXPECT_EQ(back.centralTransaction, f.centralTransaction);
    EXPECT_EQ(back.issueSTForm, f.issueSTForm);
    EXPECT_EQ(back.taxPercentage, f.taxPercentage);
    EXPECT_EQ(back.prefix, f.prefix);
    EXPECT_EQ(back.invoiceHeading, f.invoiceHeading);
    EXPECT_EQ(back.priceSelection, f.priceSelection);
    EXPECT_EQ(back.surchargeApplyOn, f.surchargeApplyOn);
    EXPECT_EQ(back.inclusiveIndex, f.inclusiveIndex);
    EXPECT_EQ(back.fullyAutomatic, f.fullyAutomatic);
    EXPECT_EQ(back.inclusiveDiscount, f.inclusiveDiscount);
    EXPECT_EQ(back.eCommerce, f.eCommerce);
    EXPECT_EQ(back.eCommerceGstin, f.eCommerceGstin);
    EXPECT_EQ(back.startFrom, f.startFrom);
    EXPECT_EQ(back.deliveryDays, f.deliveryDays);
    EXPECT_EQ(back.tryDays, f.tryDays);
    // The comparisons above would also pass if save and load agreed on a wrong text, so the stored
    // wording itself is checked once.
    EXPECT_EQ(column(VoucherTypes::TypeKind::Sale, r.id, QStringLiteral("OT7")).toString(), QStringLiteral("Reduce Price (No effect on Basic Amt)"));
    // A key without a row gives an empty result, not a blank form, so a caller has to test the
    // result before reading it.
    EXPECT_FALSE(VoucherTypes::LoadType(gCompanyDb, VoucherTypes::TypeKind::Sale, 999));
}

}  // namespace

namespace {

// These statements look up rows by a type's or a tax head's key in tables that grow with every
// voucher, and without an index each would read the whole table. The test first checks that SQLite
// picks the named index for each, then drops the indexes and checks that UpgradeDatabase puts them
// back.
TEST_F(VoucherTypesTest, TheInUseChecksRunOnIndexesAlsoInAnOlderFile)
{
    struct Case {
        const char *index, *query;
    } cases[] = {
        {"ixVoucherSaleType", "SELECT 1 FROM Voucher WHERE SaleTypeID = 1 LIMIT 1"},
        {"ixVoucherPurchaseType", "SELECT 1 FROM Voucher WHERE PurchaseTypeID = 1 LIMIT 1"},
        {"ixInventorySaleType", "UPDATE Inventory SET SaleTypeName = 'x' WHERE SaleTypeID = 1"},
        {"ixInventoryPurchaseType", "UPDATE Inventory SET PurchaseTypeName = 'x' WHERE PurchaseTypeID = 1"},
        {"ixVatSaleType", "UPDATE VAT SET SaleTypeName = 'x' WHERE SaleTypeID = 1"},
        {"ixVatPurchaseType", "UPDATE VAT SET PurchaseTypeName = 'x' WHERE PurchaseTypeID = 1"},
        {"ixBillSundryTransactionHead", "SELECT 1 FROM BillSundryTransaction WHERE BillSundryID = 1 LIMIT 1"},
        {"ixIFormSettingDetailsHead", "SELECT 1 FROM IFormSettingDetails WHERE BillSundryID = 1 LIMIT 1"},
    };
    // Returns SQLite's plan as one line of text. EXPLAIN QUERY PLAN only describes the statement,
    // so the UPDATE cases change no rows; column 3 of its result holds the readable detail, which
    // names the index used.
    auto plan = [](const char *sql) {
        QString out;
        QSqlQuery q = gCompanyDb.query(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(sql));
        while (q.next())
            out += q.value(3).toString() + QLatin1Char(' ');
        return out;
    };
    for (const Case &c : cases)
        EXPECT_TRUE(plan(c.query).contains(QString::fromLatin1(c.index))) << c.index << ": " << plan(c.query).toStdString();
    // A file made before the indexes gets them when it is opened.
    for (const Case &c : cases)
        gCompanyDb.exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(c.index)));
    UpgradeDatabase(gCompanyDb);
    // Only the presence of the indexes is checked here; that the statements use them was shown
    // above, before they were dropped.
    for (const Case &c : cases)
        EXPECT_TRUE(gCompanyDb.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                      {QString::fromLatin1(c.index)})
                        .isValid())
            << c.index;
}

}  // namespace
