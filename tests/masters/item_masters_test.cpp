// The data rules of items, item groups, units and tax slabs: the number and
// name rules of their boxes, the saves with their rename cascades (each one
// transaction that leaves every table as it was when a step fails), the
// unique names, the picked ids, and the delete guards.

#include <QtSql/QSqlQuery>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/AccountMaster.h"
#include "masters/ItemMaster.h"
#include "masters/ItemMasters.h"
#include "support/TestEnv.h"

namespace {

class ItemMastersTest : public CompanyTest {
protected:
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
    QStringList column(const QString &sql, const QVariantList &p = {})
    {
        QStringList out;
        QSqlQuery q = gCompanyDb.query(sql, p);
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    qint64 group(const QString &name)
    {
        const auto o = ItemMasters::SaveItemGroup(gCompanyDb, 0, name);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return o.id;
    }
    qint64 unit(const QString &name, const QString &code = QStringLiteral("PCS-PIECES"))
    {
        const auto o = ItemMasters::SaveUnit(gCompanyDb, 0, name, code);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return o.id;
    }
    qint64 slab(const QString &name, const QString &igst = QStringLiteral("12"))
    {
        ItemMasters::SlabForm f;
        f.name = name;
        f.igst = igst;
        f.sgst = f.cgst = ItemMasters::HalfRate(igst);
        f.taxCategory = QStringLiteral("Goods");
        const auto o = ItemMasters::SaveSlab(gCompanyDb, f, false);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return o.id;
    }
    ItemMaster::ItemForm itemForm(const QString &name)
    {
        ItemMaster::ItemForm f;
        f.name = name;
        f.slab = {m_slab, QStringLiteral("GST 12")};
        f.group = {m_group, QStringLiteral("Shirting")};
        f.unit = {m_unit, QStringLiteral("Pcs")};
        f.saleHead = {4, value("SELECT AccountName FROM Account WHERE AccountID = 4").toString()};
        f.purchaseHead = {5, value("SELECT AccountName FROM Account WHERE AccountID = 5").toString()};
        return f;
    }
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        m_slab = slab(QStringLiteral("GST 12"));
        m_group = group(QStringLiteral("Shirting"));
        m_unit = unit(QStringLiteral("Pcs"));
    }
    qint64 m_slab = 0, m_group = 0, m_unit = 0;
};

TEST_F(ItemMastersTest, BoxRules)
{
    const struct {
        const char *igst, *half;
    } halves[] = {{"18", "9"},          {"5", "2.5"},  {"0.25", "0.125"}, {"", "0"},      {" 28", "14"},
                  {"1,200", "600"},      // a figure grouped as the amount boxes take one
                  {"12abc", ""},         // no half of a text that is no rate
                  {"abc", ""},           {"1,2,00", ""}, {"-5", ""},          {"1 234", ""},  {"12.5%", ""},
                  {"99999999999999999", ""},
                  {"0.00002", "0.00001"}};  // in figures, as the save reads it again
    for (const auto &h : halves)
        EXPECT_EQ(ItemMasters::HalfRate(QString::fromLatin1(h.igst)), QString::fromLatin1(h.half)) << h.igst;

    const struct {
        const char *typed, *proper;
    } names[] = {{"shirt piece", "Shirt Piece"}, {"SHIRT PIECE", "SHIRT PIECE"}, {"SHIRT piece", "Shirt Piece"},
                 {"kurta  pyjama", "Kurta  Pyjama"}, {"123", "123"}};
    for (const auto &n : names)
        EXPECT_EQ(AccountMaster::ProperCaseName(QString::fromLatin1(n.typed)), QString::fromLatin1(n.proper)) << n.typed;

    // The prices, rates and openings are figures: money at most to the
    // paisa, a price never below zero; anything else is refused with the box
    // named and nothing written, never read as the number it begins with.
    enum Refused { No, NotAnAmount, Places, BelowZero };
    const struct {
        QString ItemMaster::ItemForm::*box;
        const char *control, *caption, *text;
        Refused refused;
        const char *column = nullptr;
        double stored = 0;
    } cases[] = {
        {&ItemMaster::ItemForm::salePrice, "txtSalePrice", "Sale Price", "12.50", No, "SalePrice", 12.5},
        {&ItemMaster::ItemForm::cuttingPrice, "txtCuttingPrice", "Cutting Rate", " 7.12", No, "BasicPrice", 7.12},
        {&ItemMaster::ItemForm::sewingPrice, "txtSewingPrice", "Sewing Rate", "", No, "MRP", 0},
        {&ItemMaster::ItemForm::opStock, "txtOpStock", "Op. Stock", "2.125", No, "OpStock", 2.125},
        // An opening is never below zero, as the opening stock editor takes it.
        {&ItemMaster::ItemForm::opValue, "txtOpValue", "Op. Value", "-100.5", BelowZero},
        {&ItemMaster::ItemForm::opStock, "txtOpStock", "Op. Stock", "-50", BelowZero},
        // Every price by the one rule of prices: never below zero, to the
        // paisa at most.
        {&ItemMaster::ItemForm::salePrice, "txtSalePrice", "Sale Price", "0.005", Places},
        {&ItemMaster::ItemForm::purchasePrice, "txtPurchasePrice", "Purchase Price", "0.005", Places},
        {&ItemMaster::ItemForm::cuttingPrice, "txtCuttingPrice", "Cutting Rate", "0.005", Places},
        {&ItemMaster::ItemForm::sewingPrice, "txtSewingPrice", "Sewing Rate", "0.005", Places},
        {&ItemMaster::ItemForm::salePrice, "txtSalePrice", "Sale Price", "-50", BelowZero},
        {&ItemMaster::ItemForm::purchasePrice, "txtPurchasePrice", "Purchase Price", "-50", BelowZero},
        {&ItemMaster::ItemForm::salePrice, "txtSalePrice", "Sale Price", "12.50 rupees", NotAnAmount},
        {&ItemMaster::ItemForm::purchasePrice, "txtPurchasePrice", "Purchase Price", "Rs 10", NotAnAmount},
        // Figures grouped as shops write them are the figure written.
        {&ItemMaster::ItemForm::salePrice, "txtSalePrice", "Sale Price", "1,200", No, "SalePrice", 1200},
        {&ItemMaster::ItemForm::purchasePrice, "txtPurchasePrice", "Purchase Price", "1,50,000.50", No, "PurchasePrice",
         150000.5},
        {&ItemMaster::ItemForm::opValue, "txtOpValue", "Op. Value", "150,000.50", No, "OpStockValue", 150000.5},
        {&ItemMaster::ItemForm::purchasePrice, "txtPurchasePrice", "Purchase Price", "1,2,00.50", NotAnAmount},
        {&ItemMaster::ItemForm::cuttingPrice, "txtCuttingPrice", "Cutting Rate", "7.125", Places},
        {&ItemMaster::ItemForm::opValue, "txtOpValue", "Op. Value", "100.505", Places},
        {&ItemMaster::ItemForm::opStock, "txtOpStock", "Op. Stock", "2 m", NotAnAmount},
        {&ItemMaster::ItemForm::sewingPrice, "txtSewingPrice", "Sewing Rate", "-5", BelowZero},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.text + "\"");
        const QString name = QStringLiteral("Shirt %1").arg(++n);
        ItemMaster::ItemForm f = itemForm(name);
        f.*c.box = QLatin1String(c.text);
        const auto o = ItemMaster::SaveItem(gCompanyDb, f);
        EXPECT_EQ(o.ok, c.refused == No) << o.message.toStdString();
        if (c.refused == No) {
            EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT %1 FROM Items WHERE ItemID = ?").arg(QLatin1String(c.column)), {o.id}).toDouble(),
                             c.stored);
            continue;
        }
        EXPECT_EQ(value("SELECT count(*) FROM Items WHERE ItemName = ?", {name}).toInt(), 0) << "nothing is written";
        const QString caption = QLatin1String(c.caption), text = QLatin1String(c.text);
        EXPECT_EQ(o.message, c.refused == NotAnAmount ? AmountText::NotAnAmountMessage(caption, text)
                             : c.refused == Places    ? AmountText::TooManyPlacesMessage(caption, text, 2)
                                                      : AmountText::BelowZeroMessage(caption));
        EXPECT_EQ(o.field, QLatin1String(c.control));
    }
    ItemMaster::ItemForm plain = itemForm(QStringLiteral("Shirt"));
    const auto o = ItemMaster::SaveItem(gCompanyDb, plain);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(value("SELECT SrNo FROM Items WHERE ItemID = ?", {o.id}).toString(), QStringLiteral("N"));
}

// An item an earlier release saved with a rate of more than paise saves
// again as it is shown; a new figure with a third decimal is still refused.
TEST_F(ItemMastersTest, AnItemHoldingMoreThanPaiseSavesAgainUntilTheFigureChanges)
{
    const auto made = ItemMaster::SaveItem(gCompanyDb, itemForm(QStringLiteral("Old Shirt")));
    ASSERT_TRUE(made.ok) << made.message.toStdString();
    gCompanyDb.exec("UPDATE Items SET BasicPrice = 7.125, SalePrice = 12.345 WHERE ItemID = ?", {made.id});
    const struct {
        QString ItemMaster::ItemForm::*box;  // nullptr: the form as read
        const char *text;
        bool ok;
    } cases[] = {
        {nullptr, nullptr, true},
        {&ItemMaster::ItemForm::cuttingPrice, "7.1250", true},
        {&ItemMaster::ItemForm::cuttingPrice, "7.126", false},
        {&ItemMaster::ItemForm::opValue, "100.505", false},
        {&ItemMaster::ItemForm::salePrice, "12.35", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "as read");
        ItemMaster::ItemForm f = ItemMaster::ReadItem(gCompanyDb, made.id)->form;
        if (c.box)
            f.*c.box = QLatin1String(c.text);
        const auto o = ItemMaster::SaveItem(gCompanyDb, f);
        EXPECT_EQ(o.ok, c.ok) << o.message.toStdString();
    }
    EXPECT_DOUBLE_EQ(value("SELECT BasicPrice FROM Items WHERE ItemID = ?", {made.id}).toDouble(), 7.125);
    EXPECT_DOUBLE_EQ(value("SELECT SalePrice FROM Items WHERE ItemID = ?", {made.id}).toDouble(), 12.35);
}

TEST_F(ItemMastersTest, ItemSaveAndUpdate)
{
    // Blank required boxes write nothing; the refusal names the box and
    // hands it the cursor.
    const char *const captions[] = {"Item Name", "Tax Slab", "Group", "Sale Head", "Purchase Head"};
    const char *const controls[] = {"txtItemName", "cboVatSlabName", "cboItemGroupName", "cboSaleAccountName",
                                    "cboPurchaseAccountName"};
    for (int i = 0; i < 5; ++i) {
        ItemMaster::ItemForm f = itemForm(QStringLiteral("Blank"));
        ItemMasters::Choice *pick[] = {nullptr, &f.slab, &f.group, &f.saleHead, &f.purchaseHead};
        if (i == 0)
            f.name.clear();
        else
            *pick[i] = {};
        const auto o = ItemMaster::SaveItem(gCompanyDb, f);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message, QStringLiteral("Fill Up %1").arg(QLatin1String(captions[i])));
        EXPECT_EQ(o.field, QLatin1String(controls[i]));
        EXPECT_EQ(o.title, QStringLiteral("Can't be Blank"));
    }
    EXPECT_EQ(value("SELECT count(*) FROM Items").toInt(), 0);

    // Parameters on grid rows 0, 1 and 3 keep their row numbers.
    ItemMaster::ItemForm f = itemForm(QStringLiteral("Kurta"));
    f.measurement = true;
    f.parameters = {QStringLiteral("Length"), QStringLiteral("Chest"), QString(), QStringLiteral("Sleeve"), QStringLiteral(" ")};
    f.unit = {};
    const auto o = ItemMaster::SaveItem(gCompanyDb, f);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.id, 1);
    EXPECT_EQ(column("SELECT CAST(ON1 AS INTEGER) || ':' || OT1 FROM Items1 WHERE ItemID = 1 ORDER BY ON1"),
              QStringList({"0:Length", "1:Chest", "3:Sleeve", "4: "}));
    EXPECT_TRUE(value("SELECT PrimaryUnitID FROM Items WHERE ItemID = 1").isNull());
    const auto loaded = ItemMaster::ReadItem(gCompanyDb, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->form.parameters, QStringList({"Length", "Chest", "Sleeve", " "}));

    // Columns the window does not carry survive an update; the rename reaches
    // the stock lines and the batches of this item only.
    gCompanyDb.exec("UPDATE Items SET OpStockQty = 7, ON3 = 2, ON5 = 2, UnitName = 'Box', OT1 = 'extra', "
                    "ConversionFactor = 12 WHERE ItemID = 1");
    // Batches of their own, in place of the one the save made.
    gCompanyDb.exec("DELETE FROM Batch");
    gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName) VALUES (1, 1, 'Kurta'), (2, 2, 'Other')");
    gCompanyDb.exec("INSERT INTO Inventory (ItemId, ItemName) VALUES (1, 'Kurta'), (2, 'Other')");
    f.id = 1;
    f.name = QStringLiteral("Kurta Long");
    f.measurement = false;
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, f).ok);
    EXPECT_EQ(value("SELECT count(*) FROM Items").toInt(), 1);
    EXPECT_EQ(value("SELECT OpStockQty || ON3 || ON5 || UnitName || OT1 || ConversionFactor FROM Items WHERE ItemID = 1").toString(),
              QStringLiteral("7.02.02.0Boxextra12.0"));
    EXPECT_EQ(value("SELECT SrNo FROM Items WHERE ItemID = 1").toString(), QStringLiteral("N"));
    EXPECT_EQ(value("SELECT count(*) FROM Items1").toInt(), 0);
    EXPECT_EQ(column("SELECT ItemName FROM Inventory ORDER BY ItemId"), QStringList({"Kurta Long", "Other"}));
    EXPECT_EQ(column("SELECT ItemName FROM Batch ORDER BY BatchID"), QStringList({"Kurta Long", "Other"}));

    // A failure part way leaves every table as it was.
    gCompanyDb.exec("CREATE TEMP TRIGGER stopItems BEFORE UPDATE ON Items BEGIN SELECT RAISE(ABORT, 'refused'); END");
    f.name = QStringLiteral("Broken");
    EXPECT_THROW(ItemMaster::SaveItem(gCompanyDb, f), DbError);
    EXPECT_EQ(column("SELECT ItemName FROM Inventory WHERE ItemId = 1"), QStringList({"Kurta Long"}));
    EXPECT_EQ(column("SELECT ItemName FROM Batch WHERE ItemID = 1"), QStringList({"Kurta Long"}));
}

TEST_F(ItemMastersTest, PicksStoreTheChosenMaster)
{
    // Names holding pattern characters pick exactly the master chosen.
    const qint64 star = slab(QStringLiteral("GST*"), QStringLiteral("28"));
    const qint64 hash = slab(QStringLiteral("GST #5"), QStringLiteral("5"));
    ItemMaster::ItemForm f = itemForm(QStringLiteral("Coat"));
    f.slab = {star, QStringLiteral("GST*")};
    const auto a = ItemMaster::SaveItem(gCompanyDb, f);
    EXPECT_EQ(value("SELECT VatSlabID || VatSlabName FROM Items WHERE ItemID = ?", {a.id}).toString(),
              QString::number(star) + QStringLiteral("GST*"));
    // Without an id the exact name decides; a name nobody has leaves the pair empty.
    f.slab = {0, QStringLiteral("gst #5")};
    const auto b = ItemMaster::SaveItem(gCompanyDb, f);
    EXPECT_EQ(value("SELECT VatSlabID FROM Items WHERE ItemID = ?", {b.id}).toLongLong(), hash);
    f.slab = {0, QStringLiteral("GST [1]2")};
    const auto c = ItemMaster::SaveItem(gCompanyDb, f);
    EXPECT_TRUE(value("SELECT VatSlabID FROM Items WHERE ItemID = ?", {c.id}).isNull());
    EXPECT_TRUE(value("SELECT VatSlabName FROM Items WHERE ItemID = ?", {c.id}).isNull());
    // An id whose master was deleted meanwhile also leaves the pair empty.
    f.slab = {9999, QStringLiteral("Gone")};
    const auto d = ItemMaster::SaveItem(gCompanyDb, f);
    EXPECT_TRUE(value("SELECT VatSlabName FROM Items WHERE ItemID = ?", {d.id}).isNull());
}

TEST_F(ItemMastersTest, GroupAndUnitRenamesAndGuards)
{
    // Group: unique names (any case, itself excluded); rename rewrites Items.
    EXPECT_EQ(ItemMasters::SaveItemGroup(gCompanyDb, 0, QStringLiteral("SHIRTING")).message,
              QStringLiteral("ItemGroup Master Already Exits"));
    EXPECT_EQ(ItemMasters::SaveItemGroup(gCompanyDb, 0, QString()).message, QStringLiteral("Fill Up Item Group Name"));
    const qint64 other = group(QStringLiteral("Suiting"));
    EXPECT_FALSE(ItemMasters::SaveItemGroup(gCompanyDb, other, QStringLiteral("shirting")).ok);
    EXPECT_TRUE(ItemMasters::SaveItemGroup(gCompanyDb, m_group, QStringLiteral("SHIRTING")).ok);  // itself
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemGroupID, ItemGroupName, PrimaryUnitID, PrimaryUnitName) VALUES "
                    "(1, ?, 'Shirting', ?, 'Pcs'), (2, ?, 'Suiting', 0, NULL)",
                    {m_group, m_unit, other});
    ASSERT_TRUE(ItemMasters::SaveItemGroup(gCompanyDb, m_group, QStringLiteral("Shirts")).ok);
    EXPECT_EQ(column("SELECT ItemGroupName FROM Items ORDER BY ItemID"), QStringList({"Shirts", "Suiting"}));
    EXPECT_EQ(value("SELECT ItemGroupID FROM ItemGroup WHERE ItemGroupName = 'Shirts'").toLongLong(), m_group);
    // A failing step leaves the items' copies as they were.
    gCompanyDb.exec("CREATE TEMP TRIGGER stopGroup BEFORE UPDATE ON ItemGroup BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(ItemMasters::SaveItemGroup(gCompanyDb, m_group, QStringLiteral("Broken")), DbError);
    EXPECT_EQ(column("SELECT ItemGroupName FROM Items ORDER BY ItemID"), QStringList({"Shirts", "Suiting"}));
    gCompanyDb.exec("DROP TRIGGER stopGroup");
    EXPECT_EQ(ItemMasters::DeleteItemGroup(gCompanyDb, m_group).title, QStringLiteral("Can't be Delete"));
    const qint64 spare = group(QStringLiteral("Spare"));
    EXPECT_TRUE(ItemMasters::DeleteItemGroup(gCompanyDb, spare).ok);
    EXPECT_FALSE(ItemMasters::ItemGroupById(gCompanyDb, spare));

    // Unit: the seven copies on the rows that carry its id.
    const qint64 box = unit(QStringLiteral("Box"), QStringLiteral("BOX-BOX"));
    gCompanyDb.exec("UPDATE Items SET UnitID = ?, AlternateUnitID = ?, PerUnitID = ?, UnitName = 'Pcs', "
                    "AlternateUnitName = 'Box', PerUnitName = 'Box' WHERE ItemID = 1",
                    {m_unit, box, box});
    gCompanyDb.exec("INSERT INTO Batch (BatchID, PrimaryUnitID, PrimaryUnitName, AlternateUnitID, AlternateUnitName, "
                    "PerUnitID, PerUnitName) VALUES (1, ?, 'Pcs', ?, 'Box', ?, 'Pcs')",
                    {m_unit, box, m_unit});
    EXPECT_EQ(ItemMasters::SaveUnit(gCompanyDb, box, QStringLiteral("PCS"), QStringLiteral("BOX-BOX")).message,
              QStringLiteral("Master Already Exits"));
    EXPECT_FALSE(ItemMasters::SaveUnit(gCompanyDb, m_unit, QStringLiteral("Piece"), QString()).ok);  // no code
    ASSERT_TRUE(ItemMasters::SaveUnit(gCompanyDb, m_unit, QStringLiteral("Piece"), QStringLiteral("NOS-NUMBERS")).ok);
    EXPECT_EQ(value("SELECT UnitName || '/' || PrimaryUnitName || '/' || AlternateUnitName || '/' || PerUnitName "
                    "FROM Items WHERE ItemID = 1").toString(),
              QStringLiteral("Piece/Piece/Box/Box"));
    EXPECT_EQ(value("SELECT PrimaryUnitName || '/' || AlternateUnitName || '/' || PerUnitName FROM Batch").toString(),
              QStringLiteral("Piece/Box/Piece"));
    EXPECT_EQ(value("SELECT OT1 FROM Unit WHERE UnitID = ?", {m_unit}).toString(), QStringLiteral("NOS-NUMBERS"));

    // A failing step leaves the copies as they were.
    gCompanyDb.exec("CREATE TEMP TRIGGER stopUnit BEFORE UPDATE ON Unit BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(ItemMasters::SaveUnit(gCompanyDb, m_unit, QStringLiteral("Nag"), QStringLiteral("NOS-NUMBERS")), DbError);
    EXPECT_EQ(value("SELECT PrimaryUnitName FROM Batch").toString(), QStringLiteral("Piece"));
    EXPECT_EQ(value("SELECT UnitName FROM Items WHERE ItemID = 1").toString(), QStringLiteral("Piece"));
    gCompanyDb.exec("DROP TRIGGER stopUnit");

    // Guards: primary or alternate unit of an item; a unit only in batches may go.
    EXPECT_FALSE(ItemMasters::DeleteUnit(gCompanyDb, m_unit).ok);
    EXPECT_FALSE(ItemMasters::DeleteUnit(gCompanyDb, box).ok);
    gCompanyDb.exec("UPDATE Items SET PrimaryUnitID = 0, AlternateUnitID = 0");
    EXPECT_TRUE(ItemMasters::DeleteUnit(gCompanyDb, m_unit).ok);
    EXPECT_EQ(ItemMasters::GstUnitCodes().size(), 44);
    EXPECT_EQ(ItemMasters::GstUnitCodes().first(), QStringLiteral("BAG-BAGS"));
}

TEST_F(ItemMastersTest, SlabSaveRenameAndGuard)
{
    // A VAT slab stores its VAT columns; turning it into GST empties them
    // and keeps TaxSystem, which no window writes.
    ItemMasters::SlabForm f;
    f.name = QStringLiteral("VAT 5");
    f.system = QStringLiteral("VAT");
    f.taxationType = QStringLiteral("Tax Free");
    f.vatPercentage = QStringLiteral("5");
    f.surcharge = QStringLiteral("1.5");
    f.applyOn = QStringLiteral("Taxable Amt");
    f.igst = QStringLiteral("0");
    f.zeroTaxShown = true;
    f.zeroTaxType = QStringLiteral("Exempt");
    f.onMrp = true;
    const auto saved = ItemMasters::SaveSlab(gCompanyDb, f, false);
    ASSERT_TRUE(saved.ok);
    gCompanyDb.exec("UPDATE VatSlab SET TaxSystem = 'Inclusive' WHERE VatSlabID = ?", {saved.id});
    auto read = ItemMasters::ReadSlab(gCompanyDb, saved.id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->taxationType, QStringLiteral("Tax Free"));
    EXPECT_EQ(read->applyOn, QStringLiteral("Taxable Amt"));
    EXPECT_EQ(read->surcharge, QStringLiteral("1.5"));
    EXPECT_EQ(read->zeroTaxType, QStringLiteral("Exempt"));
    EXPECT_TRUE(read->onMrp);

    gCompanyDb.exec("INSERT INTO Items (ItemID, VatSlabID, VatSlabName) VALUES (1, ?, 'VAT 5'), (2, ?, 'GST 12')",
                    {saved.id, m_slab});
    gCompanyDb.exec("INSERT INTO VAT (TaxSlabID, TaxSlabName) VALUES (?, 'VAT 5'), (?, 'GST 12')", {saved.id, m_slab});
    gCompanyDb.exec("INSERT INTO Inventory (TaxAccountID, TaxAccountName) VALUES (?, 'VAT 5'), (?, 'GST 12')",
                    {saved.id, m_slab});
    f = *read;
    f.name = QStringLiteral("GST 18");
    f.system = QStringLiteral("GST");
    f.igst = QStringLiteral("18");
    f.sgst = f.cgst = ItemMasters::HalfRate(f.igst);
    f.zeroTaxShown = false;  // a non-zero rate hides the zero tax type
    EXPECT_EQ(ItemMasters::SaveSlab(gCompanyDb, f, true).message, QString());
    QSqlQuery q = gCompanyDb.query("SELECT TaxationType, VatPercentage, ON1, OT1, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, ZeroTaxType, TaxSystem, OT6 FROM VatSlab WHERE VatSlabID = ?",
                                   {saved.id});
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(q.value(i).isNull()) << i;
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 9);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 9);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 18);
    EXPECT_EQ(q.value(7).toString(), QString());
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("Inclusive"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("GST"));
    q.finish();
    EXPECT_EQ(column("SELECT VatSlabName FROM Items ORDER BY ItemID"), QStringList({"GST 18", "GST 12"}));
    EXPECT_EQ(column("SELECT TaxSlabName FROM VAT ORDER BY TaxSlabID DESC"), QStringList({"GST 18", "GST 12"}));
    EXPECT_EQ(column("SELECT TaxAccountName FROM Inventory ORDER BY TaxAccountID DESC"), QStringList({"GST 18", "GST 12"}));

    // Unique names on save and update, the slab itself excluded.
    EXPECT_EQ(ItemMasters::SaveSlab(gCompanyDb, f, false).message, QStringLiteral("Tax Slab already exits"));
    f.name = QStringLiteral("gst 12");
    EXPECT_FALSE(ItemMasters::SaveSlab(gCompanyDb, f, true).ok);
    f.name = QString();
    EXPECT_EQ(ItemMasters::SaveSlab(gCompanyDb, f, true).message, QStringLiteral("Enter Slab Name"));

    // A failing step leaves every copy as it was.
    gCompanyDb.exec("CREATE TEMP TRIGGER stopSlab BEFORE UPDATE ON VatSlab BEGIN SELECT RAISE(ABORT, 'refused'); END");
    f.name = QStringLiteral("Broken");
    EXPECT_THROW(ItemMasters::SaveSlab(gCompanyDb, f, true), DbError);
    EXPECT_EQ(value("SELECT VatSlabName FROM Items WHERE ItemID = 1").toString(), QStringLiteral("GST 18"));
    EXPECT_EQ(value("SELECT count(*) FROM VAT WHERE TaxSlabName = 'Broken'").toInt(), 0);
    EXPECT_EQ(value("SELECT count(*) FROM Inventory WHERE TaxAccountName = 'Broken'").toInt(), 0);
    gCompanyDb.exec("DROP TRIGGER stopSlab");

    // A slab an item uses stays; one only vouchers use may go.
    EXPECT_EQ(ItemMasters::DeleteSlab(gCompanyDb, saved.id).message,
              QStringLiteral("This Slab has been use in Item Master Can't be Deleted"));
    gCompanyDb.exec("DELETE FROM Items WHERE ItemID = 1");
    EXPECT_TRUE(ItemMasters::DeleteSlab(gCompanyDb, saved.id).ok);
    EXPECT_EQ(value("SELECT count(*) FROM VAT WHERE TaxSlabName = 'GST 18'").toInt(), 1);

    // The list shows VAT for a slab without a system.
    gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, OT6) VALUES (50, 'Old', NULL)");
    const auto rows = ItemMasters::AllSlabs(gCompanyDb);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().name, QStringLiteral("Old"));
    EXPECT_EQ(rows.last().system, QStringLiteral("VAT"));
}

// A slab's rates are read as the amount boxes read a figure, never below
// zero, and its price range holds prices by the one rule of prices: a text
// either refuses is refused naming its box, nothing written (never "1,2,00"
// stored as 1 %, nor 1E+17); a rate keeps the places it was typed with.
TEST_F(ItemMastersTest, ASlabRefusesARateThatIsNoneAndARangeThatIsNoPrice)
{
    const QString nines17(17, QLatin1Char('9'));
    for (const ItemMasters::SlabFigure &fig : ItemMasters::SlabFigures()) {
        for (const QString &text : {QStringLiteral("-50"), QStringLiteral("0.005"), QStringLiteral("1,2,00"), nines17,
                                    QStringLiteral("1 234"), QStringLiteral("12.5%"), QStringLiteral("1,200")}) {
            SCOPED_TRACE(std::string(fig.control) + " " + text.toStdString());
            ItemMasters::SlabForm f;
            f.name = QStringLiteral("Slab %1 %2").arg(QLatin1String(fig.control), text);
            f.system = QStringLiteral("VAT");
            f.*fig.text = text;
            const auto o = ItemMasters::SaveSlab(gCompanyDb, f, false);
            const QString caption = QLatin1String(fig.caption);
            const QString refusal = AmountText::Refusal(
                {fig.price ? AmountText::Price(caption, text) : AmountText::Rate(caption, text)});
            EXPECT_EQ(o.ok, refusal.isEmpty()) << o.message.toStdString();
            if (o.ok)
                continue;
            EXPECT_EQ(o.field, QLatin1String(fig.control));
            EXPECT_EQ(o.message, refusal);
            EXPECT_FALSE(value("SELECT 1 FROM VatSlab WHERE VatSlabName = ?", {f.name}).isValid());
        }
    }
    // What is stored is the figure typed.
    ItemMasters::SlabForm f;
    f.name = QStringLiteral("GST 0.25");
    f.igst = QStringLiteral("0.25");
    f.sgst = f.cgst = ItemMasters::HalfRate(f.igst);
    f.additionalTax = QStringLiteral("1,200");
    const auto o = ItemMasters::SaveSlab(gCompanyDb, f, false);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(value("SELECT IGSTPercentage || '/' || SGSTPercentage || '/' || AdditionalTaxPercentage FROM VatSlab "
                    "WHERE VatSlabID = ?",
                    {o.id})
                  .toString(),
              QStringLiteral("0.25/0.125/1200.0"));
    // A GST slab stores no VAT rate: its hidden boxes refuse nothing.
    f.name = QStringLiteral("GST 3");
    f.igst = QStringLiteral("3");
    f.sgst = f.cgst = ItemMasters::HalfRate(f.igst);
    f.additionalTax.clear();
    f.vatPercentage = QStringLiteral("abc");
    EXPECT_TRUE(ItemMasters::SaveSlab(gCompanyDb, f, false).ok);
}

TEST_F(ItemMastersTest, ItemListSearch)
{
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, ItemGroupName, SalePrice, OM2) VALUES "
                    "(1, 'Shirt', 'Shirting', 10, 'sh'), (2, 'SHERWANI', NULL, NULL, NULL), "
                    "(3, 'Kurta shirt', 'Shirting', 5, NULL), (4, 'Sh%rt', 'Odd', 1, NULL)");
    auto names = [](const QList<ItemMaster::SearchRow> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.cells.at(1);
        return out;
    };
    // Empty boxes list every item, one whose group is empty included.
    EXPECT_EQ(names(ItemMaster::SearchItems(gCompanyDb, "ItemName", "", "ItemGroupName", "")),
              QStringList({"Kurta shirt", "Sh%rt", "SHERWANI", "Shirt"}));
    // A prefix, any case, typed characters taken literally.
    EXPECT_EQ(names(ItemMaster::SearchItems(gCompanyDb, "ItemName", "sh", "ItemGroupName", "")),
              QStringList({"Sh%rt", "SHERWANI", "Shirt"}));
    EXPECT_EQ(names(ItemMaster::SearchItems(gCompanyDb, "ItemName", "sh%", "ItemGroupName", "")), QStringList({"Sh%rt"}));
    EXPECT_EQ(names(ItemMaster::SearchItems(gCompanyDb, "ItemName", "s", "ItemGroupName", "shirting")),
              QStringList({"Shirt"}));
    EXPECT_TRUE(ItemMaster::SearchItems(gCompanyDb, "Short Name", "x", "ItemName", "").isEmpty());
    const auto rows = ItemMaster::SearchItems(gCompanyDb, "ItemName", "SHER", "ItemName", "");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().cells,
              QStringList({"2", "SHERWANI", "", "0.00", "0.00", "0.00", "0.00", "", "0.00", "0.00"}));
    const auto d = ItemMaster::ReadItemDetails(gCompanyDb, 2);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->altUnit, QStringLiteral(" (0) / "));
}

}  // namespace
