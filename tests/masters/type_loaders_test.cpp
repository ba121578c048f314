// Reopening sale types, purchase types and bill sundries: the column rules
// on the window each loader fills (a window that showed a fuller record
// first, so nothing may carry over), the whole-name lookups, the round trip
// through Update and the masters' own lists.

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/BillSundries.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/VoucherTypes.h"
#include "masters/frmBillSundry.h"
#include "masters/frmPurchaseType.h"
#include "masters/frmPurchaseTypeList.h"
#include "masters/frmSaleType.h"
#include "masters/frmSaleTypeList.h"
#include "master_loader_fixture.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace {

using VoucherTypes::TypeKind;

// Fixture for rows written straight into the tables. raw hands them to insertRow without passing
// through the save functions, so a test can store NULLs, misspelt words and positions past a list,
// then open the row by its key and see what the loader puts in the window. The hand-picked keys
// (11, 21, 31 and so on) let an assertion name its row without asking the database.
class TypeLoadersTest : public MasterLoaderTest {
protected:
    // A row as stored: the key, the name and the given columns.
    static void raw(const QString &table, const QString &key, qint64 id, const QString &nameColumn, const QString &name,
                    QVariantMap cols)
    {
        // cols is taken by value, so the two inserts leave the caller's map as it was.
        // QVariantMap::insert replaces an existing entry, which means the id and name arguments
        // win over the same columns given in the map.
        cols.insert(key, id);
        cols.insert(nameColumn, name);
        insertRow(table, cols);
    }
    // Columns missing from the map are not passed on at all, so a row given {} carries just its
    // key and its name.
    static void rawSale(qint64 id, const QString &name, const QVariantMap &cols)
    {
        raw(QStringLiteral("SaleType"), QStringLiteral("SaleTypeID"), id, QStringLiteral("SaleTypeName"), name, cols);
    }
    // A sale type with values that differ from what the bare row must show: ON3 is 7 here and "0"
    // there, OT5 is "Cutting Price" here and the box reads "SalePrice" there. A value left behind
    // by this record is therefore visible in the next one. Keep that difference when changing a
    // value.
    static QVariantMap fullSale()
    {
        return {{"TaxationType", "Tax In Charges"}, {"InputTaxCredit", "N"}, {"Region", "Central"},
                {"TypeOfCentralTransaction", "Export"}, {"IssueSTForm", "Y"}, {"TaxPercentage", 2.5}, {"OT1", "ORD-"},
                {"OT4", "TAX INVOICE"}, {"OT5", "Cutting Price"}, {"OT6", "Taxable Amt"}, {"OT9", "Y"}, {"OT12", "Y"},
                {"ON1", 5}, {"ON3", 7}, {"ON4", 3}, {"ON5", 4}, {"OT10", "Y"}, {"OT11", "27ABCDE1234F1Z5"}};
    }
    // The sale and the purchase type window both come through this overload, and the bill sundry
    // window has its own below. The option is found by the button's object name and dereferenced
    // at once, so the name must be one the window has.
    static bool on(VoucherTypeWindow *w, const char *option) { return w->option(QLatin1String(option))->isChecked(); }
    static bool on(frmBillSundry *w, const char *option) { return w->option(QLatin1String(option))->isChecked(); }
};

// Four rows go through one window in a fixed order: the full one, the bare one, the full one
// again, then the odd ones. The pointer w is fetched once and read after each later load, so the
// loaders are expected to reuse the open window.
TEST_F(TypeLoadersTest, SaleTypeColumnRules)
{
    // A QVariant without a value stands for a NULL column. That differs from the bare row, where
    // the column is not named at all.
    const QVariant null;
    rawSale(11, QStringLiteral("Full"), fullSale());
    rawSale(12, QStringLiteral("Bare"), {});
    // Each value is close to a valid one: the wrong letter case in TaxationType, IssueSTForm and
    // OT12, an empty OT5, and 7 in ON5, which lies past the end of the inclusive list.
    rawSale(13, QStringLiteral("Odd"), {{"TaxationType", "advance tax"}, {"IssueSTForm", "y"}, {"OT9", "N"}, {"OT12", "y"},
                                        {"ON5", 7}, {"OT5", ""}, {"Region", "Local"}});
    rawSale(14, QStringLiteral("Advance"), {{"TaxationType", "Advance Tax"}, {"ON5", null}, {"OT12", "Y"}});

    openById(ModVoucherUpdate::LoadSaleTypeForEdit, 11);
    // No sale type window was shown before, so finding one here also proves that the loader opened
    // it.
    auto *w = Windows::Find<frmSaleType>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(on(w, "optTaxInCharges"));
    EXPECT_TRUE(on(w, "optRetailInvoice"));
    EXPECT_TRUE(on(w, "optCentral"));
    // The stored word and the button's name differ: "Export" selects optImport. Changing either
    // side alone breaks the pairing.
    EXPECT_TRUE(on(w, "optImport"));
    EXPECT_TRUE(w->chkReceiveSTForm->isChecked());
    EXPECT_EQ(w->txtTaxPercentage->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w->txtOT1->text(), QStringLiteral("ORD-"));
    EXPECT_EQ(w->cboPrice->currentText(), QStringLiteral("Cutting Price"));
    EXPECT_EQ(w->cboApplyOn->currentText(), QStringLiteral("Taxable Amt"));
    EXPECT_TRUE(w->chkInclusiveDiscount->isChecked());
    EXPECT_TRUE(w->chkFullyAutomaticMode->isChecked());
    // isHidden tells whether the frame itself was hidden, not whether it can be seen on a screen,
    // so the check does not depend on the state of the parent window.
    EXPECT_FALSE(w->fraFullyAutomaticMode->isHidden());
    EXPECT_EQ(w->txtON1->text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtON3->text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtON4->text(), QStringLiteral("3"));
    // ON5 holds a position in the list, here 4, and not the text. The order of the entries in
    // cboInclusive is therefore part of the stored data.
    EXPECT_EQ(w->cboInclusive->currentText(), QStringLiteral("Reduce Price (No effect on Basic Amt)"));
    EXPECT_TRUE(w->chkECommerce->isChecked());
    EXPECT_EQ(w->txtECommerceGSTIN->text(), QStringLiteral("27ABCDE1234F1Z5"));
    // The caption of cmdNew tells the mode: "&Update" when a stored type is held and "&Save" when
    // a new one is being entered.
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    SaveWindowPng(w, QStringLiteral("sale_type_loader_update"));

    // Nothing of the full type stays in the bare one.
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, 12);
    // The row gives no TaxationType and no Region, so the window must fall back to Taxable and
    // Local instead of keeping "Tax In Charges" and "Central" from row 11.
    EXPECT_TRUE(on(w, "optTaxable"));
    EXPECT_TRUE(on(w, "optLocal"));
    EXPECT_FALSE(w->chkReceiveSTForm->isChecked());
    EXPECT_EQ(w->txtOT1->text(), QString());
    EXPECT_EQ(w->txtInvoiceHeading->text(), QString());
    EXPECT_EQ(w->txtON1->text(), QString());
    // Missing numbers do not all look alike: ON1 is shown as an empty box, while ON3 and ON4 are
    // shown as "0".
    EXPECT_EQ(w->txtON3->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtON4->text(), QStringLiteral("0"));
    EXPECT_EQ(w->cboInclusive->currentIndex(), 0);
    EXPECT_EQ(w->cboPrice->currentText(), QStringLiteral("SalePrice"));
    EXPECT_FALSE(w->chkECommerce->isChecked());
    EXPECT_EQ(w->txtECommerceGSTIN->text(), QString());
    // A new sale type opens with this box ticked, so a reset to the opening state is not enough
    // here; the loader has to clear the tick for a row without "Y" in OT12.
    EXPECT_FALSE(w->chkFullyAutomaticMode->isChecked());

    // Exact words only: a small-letter value selects nothing of its own.
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, 11);
    // The full type was loaded again just before, so the window holds a central type with its
    // boxes ticked. Loaded straight after the bare row, the odd row would find these controls
    // already in the expected state and the checks would prove little.
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, 13);
    EXPECT_TRUE(on(w, "optTaxable"));
    EXPECT_FALSE(w->chkReceiveSTForm->isChecked());
    EXPECT_FALSE(w->chkInclusiveDiscount->isChecked());
    EXPECT_FALSE(w->chkFullyAutomaticMode->isChecked());
    EXPECT_EQ(w->cboInclusive->currentIndex(), 0);  // a position past the list
    EXPECT_EQ(w->cboPrice->currentText(), QStringLiteral("SalePrice"));
    EXPECT_TRUE(on(w, "optLocal"));
    // Row 11 had opened this frame by choosing Central. Going back to Local has to hide it again.
    EXPECT_TRUE(w->fraCentral->isHidden());

    openById(ModVoucherUpdate::LoadSaleTypeForEdit, 14);
    // With its capitals the word finds its own button, whereas "advance tax" in row 13 ended at
    // Taxable.
    EXPECT_TRUE(on(w, "optAdvanceTax"));
    // A NULL position gives the first entry, the same result as the out-of-range 7 in row 13.
    EXPECT_EQ(w->cboInclusive->currentIndex(), 0);
}

// The same approach for the other two masters: the fuller row is loaded first and the sparser ones
// follow in the same window.
TEST_F(TypeLoadersTest, PurchaseTypeAndBillSundryColumnRules)
{
    raw(QStringLiteral("PurchaseType"), QStringLiteral("PurchaseTypeID"), 21, QStringLiteral("PurchaseTypeName"),
        QStringLiteral("Unregistered"), {{"TaxationType", "Unregistered Dealer"}, {"OT5", "MRP"}, {"OT3", "Form C"}, {"OT12", "Y"}});
    raw(QStringLiteral("PurchaseType"), QStringLiteral("PurchaseTypeID"), 22, QStringLiteral("PurchaseTypeName"),
        QStringLiteral("Rcm"), {{"TaxationType", "RCM"}});
    raw(QStringLiteral("PurchaseType"), QStringLiteral("PurchaseTypeID"), 23, QStringLiteral("PurchaseTypeName"),
        QStringLiteral("Paid"), {{"TaxationType", "Advance Tax"}});
    openById(ModVoucherUpdate::LoadPurchaseTypeForEdit, 21);
    auto *p = Windows::Find<frmPurchaseType>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(on(p, "optUnregisteredDealer"));
    EXPECT_EQ(p->cboPrice->currentText(), QStringLiteral("MRP"));
    EXPECT_EQ(p->cboFormReceivable->currentText(), QStringLiteral("Form C"));
    EXPECT_TRUE(p->chkFullyAutomaticMode->isChecked());
    EXPECT_TRUE(p->fraCreateAccount->isEnabled());
    EXPECT_TRUE(p->fraInvoice->isEnabled());
    openById(ModVoucherUpdate::LoadPurchaseTypeForEdit, 22);
    EXPECT_TRUE(on(p, "optTaxable"));  // "RCM" is no purchase option
    // Row 21 left "Form C" in this box. Row 22 has no OT3, so the box must be empty again.
    EXPECT_EQ(p->cboFormReceivable->currentText(), QString());
    openById(ModVoucherUpdate::LoadPurchaseTypeForEdit, 23);
    // The word is read by kind of type: "Advance Tax" selects optTaxPaid on a purchase type and
    // optAdvanceTax on a sale type.
    EXPECT_TRUE(on(p, "optTaxPaid"));
    SaveWindowPng(p, QStringLiteral("purchase_type_loader_update"));

    const QVariant null;
    // raw is a static member, so the lambda can call it without capturing anything. The name
    // follows from the key: id 31 gives "Charge 31".
    const auto charge = [](qint64 id, const QVariantMap &cols) {
        raw(QStringLiteral("BillSundry"), QStringLiteral("BillSundryID"), id, QStringLiteral("BillSundryName"),
            QStringLiteral("Charge %1").arg(id), cols);
    };
    // The slab is taken from the table, so row 31 does not depend on how any slab is worded.
    const QString slab = gCompanyDb.scalar(QStringLiteral("SELECT VatSlabName FROM VatSlab ORDER BY VatSlabID LIMIT 1")).toString();
    charge(31, {{"BillSundryType", "+"}, {"Symbol", "%"}, {"GSTApplicable", 1}, {"VatSlabName", slab}, {"HSNCode", "9988"},
                {"ON1", 50}, {"PrintName", "Packing"}, {"Percentage", 5}, {"ApplyOn", "Taxable Amount"}, {"OT1", "Y"}});
    charge(32, {{"BillSundryType", null}, {"Symbol", "4"}, {"GSTApplicable", 0}, {"ON1", null}, {"PrintName", null},
                {"Percentage", null}});
    charge(33, {{"BillSundryType", "x"}, {"Symbol", "0"}, {"GSTApplicable", null}});
    openById(ModVoucherUpdate::LoadBillSundryForEdit, 31);
    auto *b = Windows::Find<frmBillSundry>();
    ASSERT_NE(b, nullptr);
    // A type of "+" means additive. The NULL in row 32 and the "x" in row 33 must both come out as
    // subtractive.
    EXPECT_TRUE(on(b, "optAdditive"));
    EXPECT_TRUE(on(b, "optPercentage"));
    EXPECT_FALSE(b->fraApplyOn->isHidden());
    EXPECT_TRUE(b->chkGSTApplicable->isChecked());
    EXPECT_FALSE(b->fraVATSlab->isHidden());
    EXPECT_EQ(b->txtHSNCode->text(), QStringLiteral("9988"));
    EXPECT_EQ(b->txtApplyOnPercentage->text(), QStringLiteral("50"));
    EXPECT_EQ(b->cboApplyOn->currentText(), QStringLiteral("Taxable Amount"));
    EXPECT_TRUE(b->chkRoundOff->isChecked());
    // This window starts idle with the information frame disabled, so loading a charge has to
    // enable it before anything can be edited.
    EXPECT_TRUE(b->fraInformation->isEnabled());
    EXPECT_EQ(b->cmdNew->text(), QStringLiteral("&Update"));
    SaveWindowPng(b, QStringLiteral("bill_sundry_loader_update"));
    openById(ModVoucherUpdate::LoadBillSundryForEdit, 32);
    EXPECT_TRUE(on(b, "optSubtractive"));
    EXPECT_TRUE(on(b, "optAbsoluteAmount"));  // symbol 4 is no option: the fresh choice
    EXPECT_FALSE(b->chkGSTApplicable->isChecked());
    // Row 31 had shown the slab frame. With GSTApplicable 0 the tick goes, the frame closes and
    // the HSN code 9988 must disappear.
    EXPECT_TRUE(b->fraVATSlab->isHidden());
    EXPECT_EQ(b->txtHSNCode->text(), QString());
    // NULL is shown in two ways: ON1 gives "0" in the apply-on box, while Percentage further down
    // gives an empty box.
    EXPECT_EQ(b->txtApplyOnPercentage->text(), QStringLiteral("0"));
    EXPECT_EQ(b->txtPrintName->text(), QString());
    EXPECT_EQ(b->txtPercentage->text(), QString());
    EXPECT_FALSE(b->chkRoundOff->isChecked());
    openById(ModVoucherUpdate::LoadBillSundryForEdit, 33);
    EXPECT_TRUE(on(b, "optSubtractive"));
    EXPECT_FALSE(b->chkGSTApplicable->isChecked());
}

// A loader is told by a context word whether to look up by name or by key. These cases fix which
// word does which for each master, and that a name is compared as a whole, apart from letter case.
TEST_F(TypeLoadersTest, WordsAndWholeNames)
{
    // The names carry characters that act as wildcards in pattern matching (#, *, ? and brackets)
    // and an apostrophe, which ends a string in SQL. Each must count as an ordinary letter of the
    // name.
    rawSale(41, QStringLiteral("Shop #1"), {});
    rawSale(42, QStringLiteral("S*"), {});
    rawSale(43, QStringLiteral("Tailor's [Retail]"), {});
    raw(QStringLiteral("BillSundry"), QStringLiteral("BillSundryID"), 51, QStringLiteral("BillSundryName"), QStringLiteral("Freight?"), {});
    // One lookup: the context word, the name and key offered with it, and the key expected, where
    // nullopt means that no type is found.
    struct Case {
        QString context, name;
        qint64 id;
        std::optional<qint64> found;
    };
    // With "Voucher" the name decides: "S*" gives 42, and "Sx" finds nothing although it would fit
    // "S*" as a pattern. The word itself is case-sensitive: "voucher" with "S*" and key 43 gives
    // 43, so the key was used and the name ignored. "VoucherName" also goes by key for sale types,
    // giving 41. No name and key 0 finds nothing.
    const Case sale[] = {
        {"Voucher", "shop #1", 0, 41},  {"Voucher", "Shop 1", 0, std::nullopt}, {"Voucher", "S*", 0, 42},
        {"Voucher", "Sx", 0, std::nullopt}, {"Voucher", "TAILOR'S [RETAIL]", 0, 43}, {"voucher", "S*", 43, 43},
        {"VoucherName", "S*", 41, 41},  {"", "", 0, std::nullopt},
    };
    for (const Case &c : sale)
        EXPECT_EQ(ModVoucherUpdate::FindSaleTypeForEdit(gCompanyDb, c.context, c.name, c.id), c.found)
            << c.context.toStdString() << " / " << c.name.toStdString();
    // For bill sundries "VoucherName" is the word that goes by name, while for sale types it goes
    // by key. The two finders must not share one list of words.
    EXPECT_EQ(ModVoucherUpdate::FindBillSundryForEdit(gCompanyDb, QStringLiteral("VoucherName"), QStringLiteral("FREIGHT?"), 0), 51);
    EXPECT_EQ(ModVoucherUpdate::FindBillSundryForEdit(gCompanyDb, QStringLiteral("VoucherName"), QStringLiteral("Freight!"), 0),
              std::nullopt);
    EXPECT_EQ(ModVoucherUpdate::FindBillSundryForEdit(gCompanyDb, QStringLiteral("Voucher"), QStringLiteral("Freight?"), 51), 51);

    // A name no type bears: the window this call opened stays a new type.
    gOpenContext = QStringLiteral("Voucher");
    gOpenRecordName = QStringLiteral("Nothing Like It");
    // The loader takes no arguments and reads the context and the name from the globals, so both
    // must be set before this call.
    ModVoucherUpdate::LoadSaleTypeForEdit();
    auto *w = Windows::Find<frmSaleType>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    // An open window showing a type keeps it.
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, 41);
    gOpenContext = QStringLiteral("Voucher");
    ModVoucherUpdate::LoadSaleTypeForEdit();
    // Name and mode must stay together. If the name stayed while the button fell back to "&Save",
    // the next click would ask for a new type instead of updating 41.
    EXPECT_EQ(w->txtTypeName->text(), QStringLiteral("Shop #1"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));

    gOpenContext = QStringLiteral("VoucherName");
    gOpenRecordName = QStringLiteral("No Charge");
    ModVoucherUpdate::LoadBillSundryForEdit();
    auto *b = Windows::Find<frmBillSundry>();
    ASSERT_NE(b, nullptr);
    // This window has two captions for a charge that is not stored, "&New" and "&Save". The check
    // just rules out the update mode.
    EXPECT_NE(b->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_FALSE(b->cmdDelete->isEnabled());
}

// Records are saved, loaded into their windows and updated without an edit. Any column that is
// dropped, defaulted or written in another form on the way from row to window and back shows up as
// a difference in the table's text.
TEST_F(TypeLoadersTest, RoundTripsThroughUpdateChangeNoRow)
{
    VoucherTypes::TypeForm s = VoucherTypes::NewTypeForm(gCompanyDb, TypeKind::Sale);
    s.name = QStringLiteral("Wedding Orders");
    s.taxationType = QStringLiteral("Inclusive");
    s.inputTaxCredit = QStringLiteral("N");
    s.region = QStringLiteral("Central");
    s.centralTransaction = QStringLiteral("Stock");
    s.issueSTForm = true;
    s.taxPercentage = QStringLiteral("12");
    s.prefix = QStringLiteral("WO/");
    s.invoiceHeading = QStringLiteral("BILL OF SUPPLY");
    s.priceSelection = QStringLiteral("Stiching Price");
    s.surchargeApplyOn = QStringLiteral("Taxable Amt");
    s.inclusiveIndex = 3;
    s.fullyAutomatic = true;
    s.inclusiveDiscount = true;
    s.eCommerce = true;
    s.eCommerceGstin = QStringLiteral("27ABCDE1234F1Z5");
    s.startFrom = QStringLiteral("101");
    s.deliveryDays = QStringLiteral("10");
    s.tryDays = QStringLiteral("6");
    const auto saved = VoucherTypes::SaveType(gCompanyDb, TypeKind::Sale, s, false);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // The second type keeps the values of NewTypeForm apart from its name, which makes it the
    // plain counterpart to "Wedding Orders" in the loads below.
    VoucherTypes::TypeForm other = VoucherTypes::NewTypeForm(gCompanyDb, TypeKind::Sale);
    other.name = QStringLiteral("Counter");
    const auto otherSaved = VoucherTypes::SaveType(gCompanyDb, TypeKind::Sale, other, false);
    ASSERT_TRUE(otherSaved.ok);

    VoucherTypes::TypeForm p = VoucherTypes::NewTypeForm(gCompanyDb, TypeKind::Purchase);
    p.name = QStringLiteral("Cloth Purchase");
    p.taxationType = QStringLiteral("Capital Goods");
    p.formReceivable = QStringLiteral("Form C");
    p.priceSelection = QStringLiteral("MRP");
    p.prefix = QStringLiteral("CP");
    p.startFrom = QStringLiteral("7");
    p.fullyAutomatic = true;
    const auto pSaved = VoucherTypes::SaveType(gCompanyDb, TypeKind::Purchase, p, false);
    ASSERT_TRUE(pSaved.ok) << pSaved.message.toStdString();

    BillSundries::ChargeForm c;
    c.name = QStringLiteral("Packing");
    c.printName = QStringLiteral("Packing Charges");
    // value(0) takes the first account on offer and gives an empty string, not an out-of-range
    // access, if the list is empty.
    c.accountName = BillSundries::AccountChoices(gCompanyDb).value(0);
    c.symbol = QStringLiteral("%");
    c.applyOn = QStringLiteral("Taxable Amount");
    c.applyOnPercentage = QStringLiteral("50");
    c.percentage = QStringLiteral("2.5");
    c.roundOff = true;
    c.gstApplicable = true;
    c.vatSlabName = BillSundries::SlabChoices(gCompanyDb).value(0);
    c.hsnCode = QStringLiteral("9985");
    const auto cSaved = BillSundries::SaveCharge(gCompanyDb, c, false);
    ASSERT_TRUE(cSaved.ok) << cSaved.message.toStdString();
    BillSundries::ChargeForm d;
    d.name = QStringLiteral("Discount");
    d.accountName = BillSundries::AccountChoices(gCompanyDb).value(0);
    d.sign = QStringLiteral("-");
    const auto dSaved = BillSundries::SaveCharge(gCompanyDb, d, false);
    ASSERT_TRUE(dSaved.ok);

    // SELECT * brings in columns added to the table later, and the order by key keeps the text of
    // two unchanged tables identical.
    const QString sales = QStringLiteral("SELECT * FROM SaleType ORDER BY SaleTypeID");
    const QString purchases = QStringLiteral("SELECT * FROM PurchaseType ORDER BY PurchaseTypeID");
    const QString charges = QStringLiteral("SELECT * FROM BillSundry ORDER BY BillSundryID");
    const std::string salesBefore = QueryRows(gCompanyDb, sales), purchasesBefore = QueryRows(gCompanyDb, purchases),
                      chargesBefore = QueryRows(gCompanyDb, charges);

    // The plain type is loaded first and the full one over it, so the click writes back the full
    // type. Comparing the whole table also catches an update that lands on the other row.
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, otherSaved.id);
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, saved.id);
    Windows::Find<frmSaleType>()->cmdNew->click();
    EXPECT_EQ(QueryRows(gCompanyDb, sales), salesBefore);
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, saved.id);
    // Now the other way round: the prefix "WO/", the 12 percent and inclusive position 3 are in
    // the window when "Counter" is loaded. Any of them left over would be written into the row of
    // "Counter".
    openById(ModVoucherUpdate::LoadSaleTypeForEdit, otherSaved.id);
    Windows::Find<frmSaleType>()->cmdNew->click();
    EXPECT_EQ(QueryRows(gCompanyDb, sales), salesBefore);

    openById(ModVoucherUpdate::LoadPurchaseTypeForEdit, pSaved.id);
    Windows::Find<frmPurchaseType>()->cmdNew->click();
    EXPECT_EQ(QueryRows(gCompanyDb, purchases), purchasesBefore);

    // Both orders run in one loop: Discount then Packing, and Packing then Discount. The id
    // printed on failure is that of the charge that was updated.
    for (const auto &[first, then] : {std::pair{dSaved.id, cSaved.id}, std::pair{cSaved.id, dSaved.id}}) {
        openById(ModVoucherUpdate::LoadBillSundryForEdit, first);
        openById(ModVoucherUpdate::LoadBillSundryForEdit, then);
        Windows::Find<frmBillSundry>()->cmdNew->click();
        EXPECT_EQ(QueryRows(gCompanyDb, charges), chargesBefore) << then;
    }
}

// Opening from a list must go by the key of the chosen row, whatever an earlier lookup left in the
// globals.
TEST_F(TypeLoadersTest, ListsOpenThroughTheLoaders)
{
    rawSale(61, QStringLiteral("Counter Sale"), {{"TaxationType", "Exempt"}});
    auto *list = Windows::Show<frmSaleTypeList>();
    ASSERT_NE(list, nullptr);
    list->Lv1Load();
    ASSERT_EQ(list->list->topLevelItemCount(), 1);
    // Emitting the signal by hand selects nothing, unlike a real double-click, so the row has to
    // be made current first.
    list->list->setCurrentItem(list->list->topLevelItem(0));
    gOpenContext = QStringLiteral("Voucher");  // left over from an F1
    gOpenRecordName = QStringLiteral("Something Else");
    // If the leftover "Voucher" were still in force, the loader would look for "Something Else",
    // which no type bears, and the window would not show "Counter Sale".
    emit list->list->itemDoubleClicked(list->list->topLevelItem(0), 0);
    auto *w = Windows::Find<frmSaleType>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTypeName->text(), QStringLiteral("Counter Sale"));
    EXPECT_TRUE(on(w, "optExempt"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));

    raw(QStringLiteral("BillSundry"), QStringLiteral("BillSundryID"), 71, QStringLiteral("BillSundryName"), QStringLiteral("Freight"),
        {{"BillSundryType", "+"}, {"Symbol", "0"}});
    auto *b = Windows::Show<frmBillSundry>();
    b->Lvwload();
    ASSERT_GT(b->Lv1->Rows(), 0);
    b->Lv1->setRow(0);
    // For bill sundries this is the word that goes by name, so the double-click has to override it
    // for the row's own key to count.
    gOpenContext = QStringLiteral("VoucherName");
    emit b->Lv1->DblClick();
    EXPECT_EQ(b->txtBillSundryName->text(), QStringLiteral("Freight"));
    EXPECT_EQ(b->cmdNew->text(), QStringLiteral("&Update"));
}

}  // namespace
