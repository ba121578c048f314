// Reopening item groups, tax slabs and items: the column rules of each
// loader on the window it fills, the whole-name lookups, a window that held
// another record first, the round trip through Update and the openers (the
// masters' own lists and the item list).

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ItemMaster.h"
#include "masters/ItemMasters.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmGSTSlab.h"
#include "masters/frmItemGroup.h"
#include "masters/frmItems.h"
#include "masters/frmItemsList.h"
#include "master_loader_fixture.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace {

// Item groups, tax slabs and items are stored, reopened through their loaders and checked on the
// windows those fill. The static helpers create the rows, either raw, to get nulls and odd values,
// or through the masters' own save functions, to get rows as Update would write them. Loaders take
// no arguments and are driven through openById and openByName from the fixture. A loader reuses a
// window that is already open, so many tests load two records in a row and check that nothing of
// the first remains.
class ItemLoadersTest : public MasterLoaderTest {
protected:
    // The map is taken by value, so adding the id and name leaves the caller's map alone. Columns
    // that are not named are not passed on, which differs from naming them with a null.
    static void rawSlab(qint64 id, const QString &name, QVariantMap cols)
    {
        cols.insert(QStringLiteral("VatSlabID"), id);
        cols.insert(QStringLiteral("VatSlabName"), name);
        insertRow(QStringLiteral("VatSlab"), cols);
    }
    // Saves a GST slab the way the master does and returns its new id. SGST and CGST get the same
    // half of the IGST rate.
    static qint64 saveSlab(const QString &name, const QString &igst)
    {
        ItemMasters::SlabForm f;
        f.name = name;
        f.igst = igst;
        f.sgst = f.cgst = ItemMasters::HalfRate(igst);
        f.taxCategory = QStringLiteral("Services");
        f.additionalTax = QStringLiteral("1");
        f.additionalTaxOn = QStringLiteral("Taxable Amt");
        f.specialCess = QStringLiteral("2.5");
        f.asPer = QStringLiteral("Main Qty");
        f.onMrp = true;
        // The rate is compared as text, so only "0" brings up the zero tax type. The next line
        // depends on this flag: "0" gives "Nil Rated", other rates give no type.
        f.zeroTaxShown = igst == QLatin1String("0");
        f.zeroTaxType = f.zeroTaxShown ? QStringLiteral("Nil Rated") : QString();
        const auto o = ItemMasters::SaveSlab(gCompanyDb, f, false);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns an id.
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return o.id;
    }
    static qint64 saveGroup(const QString &name)
    {
        // The id 0 goes in because the group is not stored yet; its real id comes back in the
        // outcome.
        const auto o = ItemMasters::SaveItemGroup(gCompanyDb, 0, name);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return o.id;
    }
    static QString accountName(qint64 id)
    {
        return gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {id}).toString();
    }
    // Builds an item whose slab, group and heads are pairs of id and name, with the names read
    // from the database so that both halves agree. The slab and group must therefore be saved
    // first, and accounts 4 and 5 must exist.
    static qint64 saveItem(const QString &name, qint64 slab, qint64 group, const QStringList &parameters)
    {
        ItemMaster::ItemForm f;
        f.name = name;
        // The first three letters, "She" for "Sherwani", keep the print name different from the
        // item name, so a loader that mixed them up would be noticed.
        f.printName = name.left(3);
        f.hsnCode = QStringLiteral("6205");
        f.slab = {slab, gCompanyDb.scalar(QStringLiteral("SELECT VatSlabName FROM VatSlab WHERE VatSlabID = ?"), {slab}).toString()};
        f.group = {group, gCompanyDb.scalar(QStringLiteral("SELECT ItemGroupName FROM ItemGroup WHERE ItemGroupID = ?"), {group}).toString()};
        f.saleHead = {4, accountName(4)};
        f.purchaseHead = {5, accountName(5)};
        f.salePrice = QStringLiteral("1250.5");
        f.purchasePrice = QStringLiteral("900");
        f.cuttingPrice = QStringLiteral("150");
        f.sewingPrice = QStringLiteral("450");
        f.opStock = QStringLiteral("3");
        f.opValue = QStringLiteral("2700");
        // Measurement follows from the list: an item with no parameters is saved with measurement
        // off.
        f.measurement = !parameters.isEmpty();
        f.parameters = parameters;
        const auto o = ItemMaster::SaveItem(gCompanyDb, f);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return o.id;
    }
};

TEST_F(ItemLoadersTest, TaxSlabColumnRules)
{
    const QVariant null;
    // A GST slab with a zero tax type, shown first so that each later slab
    // must clear what it left.
    rawSlab(101, QStringLiteral("Nil"), {{"OT6", "GST"}, {"IGSTPercentage", 0}, {"ZeroTaxType", "Exempt"}, {"OT2", "Y"},
                                         {"TaxCategory", "Services"}, {"AsPer", "Main Qty"}});
    // A null in OT6 means the VAT layout. The SGST of 6 is stored on purpose although that layout
    // has no use for it, and the small "y" in OT2 must not tick the MRP box that slab 101 left
    // ticked.
    rawSlab(102, QStringLiteral("Old VAT"), {{"OT6", null}, {"VatPercentage", 12.5}, {"ON1", null}, {"SGSTPercentage", 6},
                                             {"TaxationType", "Tax Free"}, {"OT1", "Taxable Amt"}, {"OT2", "y"}});
    // The stored SGST of 5 and the null CGST do not fit an IGST of 18, which shows whether the
    // boxes follow the columns or the IGST rate.
    rawSlab(103, QStringLiteral("GST 18"), {{"OT6", "GST"}, {"SGSTPercentage", 5}, {"CGSTPercentage", null},
                                            {"IGSTPercentage", 18}, {"ON2", null}, {"ON3", 1000}, {"OT2", "N"},
                                            {"OT3", "Y"}, {"AdditionalTaxOn", ""}, {"SpecialCess", 1.5}});
    // A GST slab with null rates, to tell how the layout shows a null number.
    rawSlab(104, QStringLiteral("GST null"), {{"OT6", "GST"}, {"IGSTPercentage", null}, {"AdditionalTaxPercentage", null},
                                              {"SpecialCess", null}});

    openById(ModVoucherUpdate::LoadTaxSlabForEdit, 101);
    auto *w = Windows::Find<frmGSTSlab>();
    ASSERT_NE(w, nullptr);
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents,
    // whereas isVisible would also depend on the window being on screen.
    EXPECT_FALSE(w->cboZeroTaxType->isHidden());
    EXPECT_EQ(w->cboZeroTaxType->currentText(), QStringLiteral("Exempt"));
    EXPECT_TRUE(w->chkMrp->isChecked());

    openById(ModVoucherUpdate::LoadTaxSlabForEdit, 102);
    // The window from the first load is still open and filled again, so w stays valid for the rest
    // of the test.
    EXPECT_EQ(w->cboSystem->currentText(), QStringLiteral("VAT"));
    EXPECT_FALSE(w->fraVAT->isHidden());
    EXPECT_TRUE(w->fraGST->isHidden());
    EXPECT_EQ(w->txtVatPercentage->text(), QStringLiteral("12.5"));
    // The null surcharge leaves its box empty in the VAT layout, while slab 104 shows that null
    // rates in the GST layout come out as "0".
    EXPECT_EQ(w->txtSurchargePercentage->text(), QString());
    EXPECT_EQ(w->txtSGSTPercentage->text(), QString());  // not written in the VAT layout
    EXPECT_EQ(w->cboTaxationType->currentText(), QStringLiteral("Tax Free"));
    EXPECT_EQ(w->cboApplyOn->currentText(), QStringLiteral("Taxable Amt"));
    EXPECT_FALSE(w->chkMrp->isChecked());
    // Slab 101 had shown this box with "Exempt"; the box and its label must both go when a slab
    // without a zero tax type follows.
    EXPECT_TRUE(w->cboZeroTaxType->isHidden());
    EXPECT_TRUE(w->lblZeroTaxType->isHidden());
    // No AsPer was stored, so the list returns to its first entry and does not stay where slab 101
    // put it.
    EXPECT_EQ(w->cboAsPer->currentIndex(), 0);

    openById(ModVoucherUpdate::LoadTaxSlabForEdit, 103);
    EXPECT_EQ(w->cboSystem->currentText(), QStringLiteral("GST"));
    EXPECT_FALSE(w->fraGST->isHidden());
    EXPECT_TRUE(w->fraVAT->isHidden());
    EXPECT_EQ(w->txtIGSTPercentage->text(), QStringLiteral("18"));
    // Writing 18 into the IGST box sets both halves to 18 / 2 = 9, over the stored 5 and the null.
    EXPECT_EQ(w->txtSGSTPercentage->text(), QStringLiteral("9"));  // the IGST box is written last
    EXPECT_EQ(w->txtCGSTPercentage->text(), QStringLiteral("9"));
    // The lower price limit is null in the row and shown as "0", while the upper one keeps its
    // 1000.
    EXPECT_EQ(w->txtPriceFrom->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtPriceTo->text(), QStringLiteral("1000"));
    EXPECT_FALSE(w->chkMrp->isChecked());
    EXPECT_TRUE(w->chkFreeGoods->isChecked());
    EXPECT_EQ(w->txtSpecialCess->text(), QStringLiteral("1.5"));
    EXPECT_EQ(w->txtVatPercentage->text(), QString());
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_FALSE(w->cmdDelete->isHidden());
    EXPECT_FALSE(w->fraInformation->isHidden());
    EXPECT_TRUE(w->fraList->isHidden());

    openById(ModVoucherUpdate::LoadTaxSlabForEdit, 104);
    EXPECT_EQ(w->txtIGSTPercentage->text(), QStringLiteral("0"));
    // The half of an IGST shown as "0" is again "0", so the 9 of the slab before is gone.
    EXPECT_EQ(w->txtSGSTPercentage->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtAdditionalTaxPercentage->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtSpecialCess->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtPriceFrom->text(), QStringLiteral("0"));
}

TEST_F(ItemLoadersTest, NameLookupsAreWholeNamesAndAMissOpensNothingForUpdate)
{
    // The names hold "#" and "*", which a pattern match would treat as wildcards. Read that way,
    // "G*" would also fit "GST #5" and "GST 28".
    const qint64 hash = saveSlab(QStringLiteral("GST #5"), QStringLiteral("5"));
    const qint64 star = saveSlab(QStringLiteral("G*"), QStringLiteral("12"));
    saveSlab(QStringLiteral("GST 28"), QStringLiteral("28"));
    struct Case {
        QString context, name;
        qint64 id;
        std::optional<qint64> found;
    };
    // Only "ITEM ENTRY" in capitals looks by name, and then without regard to the case of the
    // name. "item entry" goes by id: it is given the name "GST #5" with the id of "G*" and must
    // find the latter. "GST" alone finds nothing although two names begin with it.
    const Case slabCases[] = {
        {"ITEM ENTRY", "gst #5", 0, hash},     {"ITEM ENTRY", "GST 5", 0, std::nullopt},
        {"ITEM ENTRY", "G*", 0, star},         {"ITEM ENTRY", "GST", 0, std::nullopt},
        {"item entry", "GST #5", star, star},  {"", "GST #5", 0, std::nullopt},
    };
    for (const Case &c : slabCases)
        EXPECT_EQ(ModVoucherUpdate::FindTaxSlabForEdit(gCompanyDb, c.context, c.name, c.id), c.found)
            << c.context.toStdString() << " / " << c.name.toStdString();
    const qint64 group = saveGroup(QStringLiteral("O'Neil Suits"));
    const qint64 item = saveItem(QStringLiteral("Men's Kurta [Silk]"), hash, group, {});
    EXPECT_EQ(ModVoucherUpdate::FindItemForEdit(gCompanyDb, QStringLiteral("ITEM ENTRY"), QStringLiteral("MEN'S KURTA [SILK]"), 0),
              item);
    // "Men" is just the beginning of the name. The valid id passed along must not be used as a
    // second try once the name has failed.
    EXPECT_EQ(ModVoucherUpdate::FindItemForEdit(gCompanyDb, QStringLiteral("ITEM ENTRY"), QStringLiteral("Men"), item),
              std::nullopt);
    // Item groups are looked up by id alone, with no context word and no name.
    EXPECT_EQ(ModVoucherUpdate::FindItemGroupForEdit(gCompanyDb, group), group);
    EXPECT_EQ(ModVoucherUpdate::FindItemGroupForEdit(gCompanyDb, 0), std::nullopt);

    // A miss into a window this call opens: a new record, Delete off.
    openByName(ModVoucherUpdate::LoadItemForEdit, QStringLiteral("ITEM ENTRY"), QStringLiteral("Men's Kur"));
    auto *items = Windows::Find<frmItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(items->cmdDelete->isEnabled());
    // A miss into an open window: it keeps the record it shows.
    openById(ModVoucherUpdate::LoadItemForEdit, item);
    openByName(ModVoucherUpdate::LoadItemForEdit, QStringLiteral("ITEM ENTRY"), QStringLiteral("Shirt"));
    EXPECT_EQ(items->txtItemName->text(), QStringLiteral("Men's Kurta [Silk]"));
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Update"));

    openByName(ModVoucherUpdate::LoadTaxSlabForEdit, QStringLiteral("ITEM ENTRY"), QStringLiteral("No Such Slab"));
    auto *slabs = Windows::Find<frmGSTSlab>();
    ASSERT_NE(slabs, nullptr);
    EXPECT_NE(slabs->cmdNew->text(), QStringLiteral("&Update"));
    // No group with this id is saved here, so the loader opens its window but has nothing to fill
    // it with; it must stay ready for a new record.
    openById(ModVoucherUpdate::LoadItemGroupForEdit, 999);
    auto *groups = Windows::Find<frmItemGroup>();
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(groups->cmdDelete->isEnabled());
}

TEST_F(ItemLoadersTest, ItemColumnRules)
{
    const qint64 slab = saveSlab(QStringLiteral("GST 5"), QStringLiteral("5"));
    const qint64 group = saveGroup(QStringLiteral("Suits"));
    // The garment has three parameters and the plain item none, so loading one after the other
    // switches the measurement part on and off.
    const qint64 garment = saveItem(QStringLiteral("Sherwani"), slab, group,
                                    {QStringLiteral("Length"), QStringLiteral("Chest"), QStringLiteral("Sleeve")});
    const qint64 plain = saveItem(QStringLiteral("Button"), slab, group, {});
    // Blanks the plain item in each kind of column: numbers, texts and ids. The sale head gets an
    // empty text and a null id, while the item name and slab stay, because the loading has to run
    // to its end.
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET SalePrice = NULL, PurchasePrice = NULL, BasicPrice = NULL, MRP = NULL, "
                                   "OpStock = NULL, OpStockValue = NULL, ItemGroupName = NULL, ItemGroupID = NULL, "
                                   "OM2 = NULL, HSNCode = NULL, SaleAccountName = '', SaleAccountID = NULL WHERE ItemID = ?"),
                    {plain});
    // Parameters stored out of their row order come back by position.
    gCompanyDb.exec(QStringLiteral("UPDATE Items1 SET ON1 = 5 WHERE ItemID = ? AND OT1 = 'Length'"), {garment});

    openById(ModVoucherUpdate::LoadItemForEdit, garment);
    auto *w = Windows::Find<frmItems>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->chkMeasurement->isChecked());
    EXPECT_FALSE(w->fraMeasurement->isHidden());
    // Asserted and not just expected, because the next lines read these three rows.
    ASSERT_EQ(w->Grid->ItemCount(), 3);
    EXPECT_EQ(w->Grid->CellText(0, 0), QStringLiteral("Chest"));
    EXPECT_EQ(w->Grid->CellText(1, 0), QStringLiteral("Sleeve"));
    EXPECT_EQ(w->Grid->CellText(2, 0), QStringLiteral("Length"));
    // A loader that turns redrawing off while it fills the grid has to turn it on again before it
    // returns.
    EXPECT_TRUE(w->Grid->Redraw());
    EXPECT_EQ(w->txtSalePrice->text(), QStringLiteral("1250.5"));

    // The same window now takes the blanked item, so a column the loader skipped would still show
    // the garment's value.
    openById(ModVoucherUpdate::LoadItemForEdit, plain);
    EXPECT_FALSE(w->chkMeasurement->isChecked());
    EXPECT_TRUE(w->fraMeasurement->isHidden());
    // Null numbers come out as "0", while the null print name and HSN code below come out as empty
    // text. The object name in the message tells which of the six boxes failed.
    for (QLineEdit *e : {w->txtSalePrice, w->txtPurchasePrice, w->txtCuttingPrice, w->txtSewingPrice, w->txtOpStock, w->txtOpValue})
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_EQ(w->txtPrintName->text(), QString());
    EXPECT_EQ(w->txtHSNCode->text(), QString());
    // A sale head that holds no text leaves the box as a new item shows it,
    // not at the garment's choice.
    EXPECT_EQ(w->cboSaleAccountName->currentText(), accountName(4));
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());

    // "Y" alone asks for measurements; a garment without parameters shows an
    // empty grid.
    for (const char *srNo : {"y", "N"}) {
        gCompanyDb.exec(QStringLiteral("UPDATE Items SET SrNo = ? WHERE ItemID = ?"), {QString::fromLatin1(srNo), garment});
        openById(ModVoucherUpdate::LoadItemForEdit, garment);
        EXPECT_FALSE(w->chkMeasurement->isChecked()) << srNo;
    }
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET SrNo = 'Y' WHERE ItemID = ?"), {plain});
    // The garment was in the window just before; its rows must be gone from the grid although
    // measurement is asked for again.
    openById(ModVoucherUpdate::LoadItemForEdit, plain);
    EXPECT_TRUE(w->chkMeasurement->isChecked());
    EXPECT_EQ(w->Grid->ItemCount(), 0);

    // A missing name ends the loading after the id, with the error box.
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET ItemName = NULL WHERE ItemID = ?"), {garment});
    MsgBox::History().clear();
    openById(ModVoucherUpdate::LoadItemForEdit, garment);
    EXPECT_EQ(w->txtItemID->text(), QString::number(garment));
    EXPECT_EQ(w->txtItemName->text(), QString());
    // Completed loads leave this button at "&Update". Finding "&Save" shows that the window is set
    // back to a new record before filling starts and that the caption changes only when the
    // loading gets to its end.
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Error 94\n Invalid use of Null"));
}

TEST_F(ItemLoadersTest, MissingNamesEndTheLoadingWithTheErrorBox)
{
    const qint64 slab = saveSlab(QStringLiteral("GST 5"), QStringLiteral("5"));
    const qint64 group = saveGroup(QStringLiteral("Suits"));
    const qint64 item = saveItem(QStringLiteral("Coat"), slab, group, {});
    // The slab name is emptied in the item row itself; the slab keeps its own name.
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET VatSlabName = NULL WHERE ItemID = ?"), {item});
    gCompanyDb.exec(QStringLiteral("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (77, NULL)"));
    // Both loaders have the same plain signature without arguments, so they can be held as
    // function pointers and run through one loop, each with the id of its damaged row.
    const std::pair<void (*)(), qint64> cases[] = {{ModVoucherUpdate::LoadItemForEdit, item},
                                                    {ModVoucherUpdate::LoadItemGroupForEdit, 77}};
    for (const auto &[loader, id] : cases) {
        // Emptied in each round, so that the second loader is not credited with the first one's
        // box.
        MsgBox::History().clear();
        openById(loader, id);
        ASSERT_EQ(MsgBox::History().size(), 1u) << id;
        EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Error 94\n Invalid use of Null"));
        // The style is a combination of bits, so it is masked before comparing and other bits do
        // not matter.
        EXPECT_EQ(MsgBox::History().front().style & MsgBox::vbInformation, MsgBox::vbInformation);
    }
    // The item's boxes up to its opening value stay written; Save keeps its caption.
    auto *items = Windows::Find<frmItems>();
    EXPECT_EQ(items->txtItemName->text(), QStringLiteral("Coat"));
    EXPECT_EQ(items->txtOpValue->text(), QStringLiteral("2700"));
    // The row does hold the HSN code 6205. The box is empty because the missing slab name stopped
    // the loading before this column was written.
    EXPECT_EQ(items->txtHSNCode->text(), QString());
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Save"));
    auto *groups = Windows::Find<frmItemGroup>();
    // The id box is written before the name is read, so it shows 77 even though the group could
    // not be loaded.
    EXPECT_EQ(groups->txtItemGroupID->text(), QStringLiteral("77"));
    EXPECT_EQ(groups->cmdNew->text(), QStringLiteral("&Save"));
}

TEST_F(ItemLoadersTest, RoundTripsThroughUpdateChangeNoRow)
{
    // Three slabs of different shape: one with a rate, one at zero with a zero tax type, and below
    // one in the VAT layout.
    const qint64 gst = saveSlab(QStringLiteral("GST 12"), QStringLiteral("12"));
    const qint64 nil = saveSlab(QStringLiteral("Nil"), QStringLiteral("0"));
    // Filled by hand because saveSlab makes GST slabs only. The values include a fraction, 999.5,
    // which must survive the way through the text box and back.
    ItemMasters::SlabForm vat;
    vat.name = QStringLiteral("VAT 5");
    vat.system = QStringLiteral("VAT");
    vat.taxationType = QStringLiteral("Tax Free");
    vat.vatPercentage = QStringLiteral("5");
    vat.surcharge = QStringLiteral("1");
    vat.applyOn = QStringLiteral("Taxable Amt");
    vat.freeGoods = true;
    vat.taxCategory = QStringLiteral("Services");
    vat.additionalTaxOn = QStringLiteral("Taxable Amt");
    vat.asPer = QStringLiteral("Main Qty");
    vat.priceFrom = QStringLiteral("100");
    vat.priceTo = QStringLiteral("999.5");
    const qint64 vatId = ItemMasters::SaveSlab(gCompanyDb, vat, false).id;
    const qint64 suits = saveGroup(QStringLiteral("Suits"));
    const qint64 shirts = saveGroup(QStringLiteral("Shirts"));
    const qint64 coat = saveItem(QStringLiteral("Coat"), gst, suits, {QStringLiteral("Length"), QStringLiteral("Chest")});
    const qint64 tie = saveItem(QStringLiteral("Tie"), nil, shirts, {});

    // Read once before the loop, since each Update is expected to leave the table exactly so.
    const auto slabsBefore = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM VatSlab ORDER BY VatSlabID"));
    // Each slab is updated once, right after a slab of another shape was shown. The pairs cross
    // from GST to VAT and back, so leftovers of either layout would be saved into the wrong row
    // and show up here.
    for (const auto &[first, then] : {std::pair{nil, gst}, std::pair{gst, vatId}, std::pair{vatId, nil}}) {
        openById(ModVoucherUpdate::LoadTaxSlabForEdit, first);
        openById(ModVoucherUpdate::LoadTaxSlabForEdit, then);
        Windows::Find<frmGSTSlab>()->cmdNew->click();
        EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM VatSlab ORDER BY VatSlabID")), slabsBefore) << then;
    }

    const auto itemsBefore = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Items ORDER BY ItemID"));
    // Sorted by item and position, so the comparison does not depend on the order in which an
    // Update writes the parameter rows.
    const auto paramsBefore = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Items1 ORDER BY ItemID, ON1"));
    // Both directions are needed: after the coat, its two parameters could be saved into the tie;
    // after the tie, an emptied grid could cost the coat its own.
    for (const auto &[first, then] : {std::pair{coat, tie}, std::pair{tie, coat}}) {
        openById(ModVoucherUpdate::LoadItemForEdit, first);
        openById(ModVoucherUpdate::LoadItemForEdit, then);
        Windows::Find<frmItems>()->cmdSave->click();
        EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Items ORDER BY ItemID")), itemsBefore) << then;
        EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Items1 ORDER BY ItemID, ON1")), paramsBefore) << then;
    }

    const auto groupsBefore = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM ItemGroup ORDER BY ItemGroupID"));
    // The other group is shown first, so an Update that kept its id or name would alter a row.
    openById(ModVoucherUpdate::LoadItemGroupForEdit, shirts);
    openById(ModVoucherUpdate::LoadItemGroupForEdit, suits);
    Windows::Find<frmItemGroup>()->cmdNew->click();
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM ItemGroup ORDER BY ItemGroupID")), groupsBefore);
    // Items carry the name of their group in a column of their own, so updating a group is also
    // checked against the item table.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Items ORDER BY ItemID")), itemsBefore);
}

TEST_F(ItemLoadersTest, ListsOpenTheirRecordsForUpdate)
{
    const qint64 slab = saveSlab(QStringLiteral("GST 12"), QStringLiteral("12"));
    const qint64 group = saveGroup(QStringLiteral("Suits"));
    // This is the one item the test saves, and the list's first row is expected to be it.
    saveItem(QStringLiteral("Coat"), slab, group, {QStringLiteral("Length"), QStringLiteral("Chest")});

    // The item list: a double-click on a row.
    auto *list = Windows::Show<frmItemsList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Lv1->topLevelItemCount(), 0);
    // Sending the signal does not move the selection as a real double-click would, so the row is
    // made current first.
    list->Lv1->setCurrentItem(list->Lv1->topLevelItem(0));
    emit list->Lv1->itemDoubleClicked(list->Lv1->topLevelItem(0), 0);
    auto *items = Windows::Find<frmItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->txtItemName->text(), QStringLiteral("Coat"));
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Update"));
    SaveWindowPng(items, QStringLiteral("item_loader_update"));

    // The slab master's own list.
    auto *slabs = Windows::Show<frmGSTSlab>();
    // The list is filled here explicitly, before a row is chosen from it.
    slabs->Lvw1Load();
    ASSERT_GT(slabs->lv1->ItemCount(), 0);
    // DblClick carries no row, so the handler has to take it from the grid's current row, which
    // must be set beforehand.
    slabs->lv1->setRow(0);
    // With this word the loader would look by name. The double-click has to open the chosen row in
    // spite of it.
    gOpenContext = QStringLiteral("ITEM ENTRY");  // left over from an F1
    emit slabs->lv1->DblClick();
    EXPECT_EQ(slabs->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_EQ(slabs->txtVatSlabName->text(), QStringLiteral("GST 12"));
    SaveWindowPng(slabs, QStringLiteral("tax_slab_loader_update"));

    // The item group master's own list.
    auto *groups = Windows::Show<frmItemGroup>();
    groups->loader();
    int row = -1;
    // The group is found by the name in column 1 and not by a fixed row, and the check after the
    // loop keeps -1 from being set as the row.
    for (int r = 0; r < groups->Grid->ItemCount(); ++r)
        if (groups->Grid->CellText(r, 1) == QLatin1String("Suits"))
            row = r;
    ASSERT_GE(row, 0);
    groups->Grid->setRow(row);
    emit groups->Grid->DblClick();
    EXPECT_EQ(groups->txtItemGroupName->text(), QStringLiteral("Suits"));
    EXPECT_EQ(groups->cmdNew->text(), QStringLiteral("&Update"));
    SaveWindowPng(groups, QStringLiteral("item_group_loader_update"));
}

}  // namespace
