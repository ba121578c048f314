// The item group, tax slab and item loaders.

#include <QtCore/QScopeGuard>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "masters/ItemMaster.h"
#include "masters/ItemMasters.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmGSTSlab.h"
#include "masters/frmItemGroup.h"
#include "masters/frmItems.h"
#include "ui/grid/LynxGrid.h"

namespace ModVoucherUpdate {

namespace {

// A number column the loader shows as "0" when it holds nothing.
QString mvuItemsZeroIfEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Chooses the entry of a list box; a text the list lacks leaves the box.
void mvuItemsChoose(QComboBox *box, const QString &text)
{
    // The match takes the whole entry but ignores letter case: "igst" finds the entry "IGST",
    // while "GST" does not. When nothing matches, an editable box still takes the text as typed
    // content, and a fixed list keeps its current choice.
    const int i = box->findText(text, Qt::MatchFixedString);
    if (i >= 0)
        box->setCurrentIndex(i);
    else if (box->isEditable())
        box->setEditText(text);
}

// Chooses a master of the item window by its id, else by its name.
void mvuItemsPick(QComboBox *box, const ItemMasters::Choice &c)
{
    // The id is tried first because it tells apart two entries that share a name. An id of 0
    // stands for no id and goes straight to the name, as does an id the box does not hold. With
    // neither found, the box keeps its choice.
    int i = c.id ? box->findData(c.id) : -1;
    if (i < 0)
        i = box->findText(c.name, Qt::MatchFixedString);
    if (i >= 0)
        box->setCurrentIndex(i);
}

// The slab window as a new slab shows it: nothing of a slab shown before
// stays (rates, ticks, lists, a visible zero tax type).
void mvuItemsResetSlab(frmGSTSlab *w)
{
    for (QLineEdit *e : {w->txtVatSlabID, w->txtVatSlabName, w->txtIGSTPercentage, w->txtSGSTPercentage,
                         w->txtCGSTPercentage, w->txtAdditionalTaxPercentage, w->txtSpecialCess, w->txtPriceFrom,
                         w->txtPriceTo, w->txtVatPercentage, w->txtSurchargePercentage})
        e->clear();
    // A box without entries gets index -1, Qt's value for no choice. The system box is not in this
    // list, because the loader chooses the system itself right after the reset.
    for (QComboBox *c : {w->cboTaxCategory, w->cboAdditionalTaxOn, w->cboAsPer, w->cboZeroTaxType, w->cboTaxationType,
                         w->cboApplyOn})
        c->setCurrentIndex(c->count() ? 0 : -1);
    w->chkMrp->setChecked(false);
    w->chkFreeGoods->setChecked(false);
    w->cboZeroTaxType->hide();
    w->lblZeroTaxType->hide();
}

// The item window as a new item shows it: no tick, grid, list choice or
// price of an item shown before stays.
void mvuItemsResetItem(frmItems *w)
{
    w->CleanBox();
    w->chkMeasurement->setChecked(false);
    // The lists are filled before the loader chooses anything, since mvuItemsPick can only select
    // an entry the box already holds.
    w->LoadAllTaxSlab();
    w->LoadAllItemGroup();
    w->LoadAllUnitName();
    w->LoadAllSaleHead();
    w->LoadAllPurchaseHead();
    w->txtItemID->clear();
    w->txtBatchID->clear();
}

}  // namespace

// Passes no context word and no name, so the id alone decides which group is opened.
std::optional<qint64> FindItemGroupForEdit(const Db &db, qint64 id)
{
    return FindMasterForEdit(db, QStringLiteral("ItemGroup"), QStringLiteral("ItemGroupID"), QStringLiteral("ItemGroupName"),
                        QString(), QString(), QString(), id);
}

// With the context "ITEM ENTRY" the name decides and with any other word the id does.
// FindItemForEdit shares this word, so a change to it affects both lookups.
std::optional<qint64> FindTaxSlabForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    return FindMasterForEdit(db, QStringLiteral("VatSlab"), QStringLiteral("VatSlabID"), QStringLiteral("VatSlabName"),
                        kItemNameWord, context, name, id);
}

std::optional<qint64> FindItemForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    return FindMasterForEdit(db, QStringLiteral("Items"), QStringLiteral("ItemID"), QStringLiteral("ItemName"), kItemNameWord,
                        context, name, id);
}

void LoadItemGroupForEdit()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmItemGroup")))
        return;
    // The record is read before the window is touched, so a database error ends in the message box
    // with the window left as it was.
    std::optional<ItemMasters::Choice> g;
    try {
        if (const auto id = FindItemGroupForEdit(gCompanyDb, gOpenRecordID))
            g = ItemMasters::ItemGroupById(gCompanyDb, *id);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // The window is shown even when no group was found; the flag tells ShowLoaderWindow which case
    // it is. The cast relies on the window name and the class belonging together, so change them
    // as a pair.
    auto *w = static_cast<frmItemGroup *>(ShowLoaderWindow(QStringLiteral("frmItemGroup"), g.has_value()));
    if (!w || !g)
        return;
    // What the loader leaves in the boxes is the record as stored.
    const auto settled = qScopeGuard([w] { Windows::SettleForm(w); });
    // A group without a name shows its id and the message, then stops before the button changes
    // that mark an update. The guard above still settles the form on this return.
    if (g->name.isEmpty()) {
        w->txtItemGroupID->setText(QString::number(g->id));
        ShowInvalidNull();
        return;
    }
    w->txtItemGroupID->setText(QString::number(g->id));
    w->txtItemGroupName->setText(g->name);
    w->cmdDelete->setEnabled(true);
    w->cmdNew->setText(QStringLiteral("&Update"));
}

// Turns a stored slab into the texts the window shows, without needing a window. The unchanged
// copy s is read throughout while b.form is written, so no rule sees the result of another.
std::optional<TaxSlabBoxes> TaxSlabBoxesForEdit(const Db &db, qint64 id)
{
    const std::optional<ItemMasters::SlabForm> stored = ItemMasters::ReadSlab(db, id);
    if (!stored)
        return std::nullopt;
    const ItemMasters::SlabForm &s = *stored;
    TaxSlabBoxes b;
    b.form = s;
    // A VAT slab's rate and surcharge show empty when they hold nothing.
    QSqlQuery nulls = db.query(QStringLiteral("SELECT VatPercentage IS NULL, ON1 IS NULL FROM VatSlab WHERE VatSlabID = ?"), {id});
    if (nulls.next()) {
        if (nulls.value(0).toBool())
            b.form.vatPercentage.clear();
        if (nulls.value(1).toBool())
            b.form.surcharge.clear();
    }
    b.gstLayout = s.system != QLatin1String("VAT");
    if (b.gstLayout) {
        b.form.sgst = mvuItemsZeroIfEmpty(s.sgst);
        b.form.cgst = mvuItemsZeroIfEmpty(s.cgst);
        b.form.igst = mvuItemsZeroIfEmpty(s.igst);
    }
    b.form.priceFrom = mvuItemsZeroIfEmpty(s.priceFrom);
    b.form.priceTo = mvuItemsZeroIfEmpty(s.priceTo);
    b.form.additionalTax = mvuItemsZeroIfEmpty(s.additionalTax);
    b.form.specialCess = mvuItemsZeroIfEmpty(s.specialCess);
    // Derived from the text alone: a slab with a zero tax type shows the box and one without hides
    // it, whatever the form held before.
    b.form.zeroTaxShown = !s.zeroTaxType.isEmpty();
    return b;
}

// Unlike the item and item group loaders, this one shows no error: a failed lookup leaves slab
// empty, and the window opens just as it does when no slab is found.
void LoadTaxSlabForEdit()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmGSTSlab")))
        return;
    std::optional<TaxSlabBoxes> slab;
    try {
        if (const auto id = FindTaxSlabForEdit(gCompanyDb, gOpenContext, gOpenRecordName, gOpenRecordID))
            slab = TaxSlabBoxesForEdit(gCompanyDb, *id);
    } catch (const std::exception &) {
        // A lookup that cannot run finds nothing.
    }
    auto *w = static_cast<frmGSTSlab *>(Windows::Show(QStringLiteral("frmGSTSlab")));
    if (!w || !slab)
        return;
    // What the loader leaves in the boxes is the record as stored.
    const auto settled = qScopeGuard([w] { Windows::SettleForm(w); });
    const TaxSlabBoxes &b = *slab;
    const ItemMasters::SlabForm &s = b.form;
    // The reset has to come before the first box is written, since several steps below skip an
    // empty value and count on the cleared state.
    mvuItemsResetSlab(w);
    w->txtVatSlabID->setText(QString::number(s.id));
    w->txtVatSlabName->setText(s.name);
    mvuItemsChoose(w->cboSystem, b.gstLayout ? s.system : QStringLiteral("VAT"));
    // Called directly because Qt sends no index change when the box already stands on the chosen
    // system. It runs before the rates are written, so the layout is settled by then.
    w->systemChanged();
    // Only the rates of the slab's own layout are written; those of the other layout stay empty
    // from the reset.
    if (b.gstLayout) {
        w->txtSGSTPercentage->setText(s.sgst);
        w->txtCGSTPercentage->setText(s.cgst);
        w->txtIGSTPercentage->setText(s.igst);  // last: it sets the halves
    } else {
        w->txtVatPercentage->setText(s.vatPercentage);
        w->txtSurchargePercentage->setText(s.surcharge);
    }
    // A VAT slab's taxation type and base come back too, so that an update
    // keeps them.
    mvuItemsChoose(w->cboTaxationType, s.taxationType);
    mvuItemsChoose(w->cboApplyOn, s.applyOn);
    w->txtPriceFrom->setText(s.priceFrom);
    w->txtPriceTo->setText(s.priceTo);
    w->chkMrp->setChecked(s.onMrp);
    w->chkFreeGoods->setChecked(s.freeGoods);
    if (b.form.zeroTaxShown)
        mvuItemsChoose(w->cboZeroTaxType, s.zeroTaxType);
    w->cboZeroTaxType->setVisible(b.form.zeroTaxShown);
    w->lblZeroTaxType->setVisible(b.form.zeroTaxShown);
    // An empty category keeps the first entry the reset chose. The same holds for the additional
    // tax base and the "as per" box below.
    if (!s.taxCategory.isEmpty())
        mvuItemsChoose(w->cboTaxCategory, s.taxCategory);
    w->txtAdditionalTaxPercentage->setText(s.additionalTax);
    if (!s.additionalTaxOn.isEmpty())
        mvuItemsChoose(w->cboAdditionalTaxOn, s.additionalTaxOn);
    w->txtSpecialCess->setText(s.specialCess);
    if (!s.asPer.isEmpty())
        mvuItemsChoose(w->cboAsPer, s.asPer);
    w->cmdNew->setText(QStringLiteral("&Update"));
    w->cmdDelete->show();
    w->fraInformation->show();
    w->fraList->hide();
    w->txtVatSlabName->setFocus();
}

// Follows the order right, record, window, reset, boxes. Both the name and the tax slab are
// required: without either, loading stops with a message, the boxes written so far stay, and the
// later steps, including the switch to "&Update", are skipped.
void LoadItemForEdit()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmItems")))
        return;
    std::optional<ItemMaster::ItemRecord> r;
    try {
        if (const auto id = FindItemForEdit(gCompanyDb, gOpenContext, gOpenRecordName, gOpenRecordID))
            r = ItemMaster::ReadItem(gCompanyDb, *id);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    auto *w = static_cast<frmItems *>(ShowLoaderWindow(QStringLiteral("frmItems"), r.has_value()));
    if (!w || !r)
        return;
    // What the loader leaves in the boxes is the record as stored.
    const auto settled = qScopeGuard([w] { Windows::SettleForm(w); });
    const ItemMaster::ItemForm &f = r->form;
    mvuItemsResetItem(w);
    auto stop = [] { ShowInvalidNull(); };
    // Written before the name is tested, so a stopped loading still shows which item it was.
    w->txtItemID->setText(QString::number(f.id));
    if (f.name.isEmpty())
        return stop();
    w->txtItemName->setText(f.name);
    // A missing group is allowed and clears the choice, whereas a missing slab further down ends
    // the loading.
    if (f.group.name.isEmpty())
        w->cboItemGroupName->setCurrentIndex(-1);
    else
        mvuItemsPick(w->cboItemGroupName, f.group);
    w->txtSalePrice->setText(mvuItemsZeroIfEmpty(f.salePrice));
    w->txtPurchasePrice->setText(mvuItemsZeroIfEmpty(f.purchasePrice));
    w->txtCuttingPrice->setText(mvuItemsZeroIfEmpty(f.cuttingPrice));
    w->txtSewingPrice->setText(mvuItemsZeroIfEmpty(f.sewingPrice));
    w->txtOpStock->setText(mvuItemsZeroIfEmpty(f.opStock));
    w->txtOpValue->setText(mvuItemsZeroIfEmpty(f.opValue));
    if (f.slab.name.isEmpty())
        return stop();
    mvuItemsPick(w->cboVatSlabName, f.slab);
    w->chkMeasurement->setChecked(f.measurement);  // shows or hides the measurement frame
    w->txtPrintName->setText(f.printName);
    w->txtHSNCode->setText(f.hsnCode);
    // An item without a sale head, purchase head or unit leaves that box as the reset set it.
    if (!f.saleHead.name.isEmpty())
        mvuItemsPick(w->cboSaleAccountName, f.saleHead);
    if (!f.purchaseHead.name.isEmpty())
        mvuItemsPick(w->cboPurchaseAccountName, f.purchaseHead);
    if (!f.unit.name.isEmpty())
        mvuItemsPick(w->cboPrimaryUnitName, f.unit);
    w->txtBatchID->setText(QString::number(r->firstBatchId));
    if (f.measurement) {
        // Redrawing is off while the rows are added and has to be turned on again before the
        // columns are fitted. AddItem gives the row that the text then goes into, which keeps the
        // parameters in stored order.
        w->Grid->setRedraw(false);
        w->Grid->Clear();
        for (const QString &p : f.parameters)
            w->Grid->setCellText(w->Grid->AddItem(p), 0, p);
        w->Grid->setRedraw(true);
        w->Grid->ColForceFit();
    }
    w->cmdSave->setText(QStringLiteral("&Update"));
    w->cmdDelete->setEnabled(true);
}

}  // namespace ModVoucherUpdate
