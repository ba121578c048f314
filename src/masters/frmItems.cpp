/*
 * Builds the item entry form over a list of items, and moves data between its boxes and
 * ItemMaster. cmdSave_Click gathers the boxes into an ItemForm and hands it to SaveItem; a
 * double-click in the list loads a row back through ModVoucherUpdate. The caption of cmdSave tells
 * adding from updating, with the id in the hidden txtItemID. One event filter gives the entry
 * boxes focus colours, the F3 shortcuts and the Enter order. The hidden txtEntryFocus carries a
 * context word: if it is filled, a save closes the window, and closeEvent passes the word and the
 * saved name to MasterHandBack.
 */
#include "masters/frmItems.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/AppKeys.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/ItemMaster.h"
#include "masters/ItemsUi.h"
#include "masters/MasterHandBack.h"
#include "masters/MastersUi.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmItems)

namespace frmItems_impl {
// cmdSave_Click compares the button text with kItemsUpdate to choose the mode, so these are state
// as well as captions.
const QString kItemsSave = QStringLiteral("&Save");
const QString kItemsUpdate = QStringLiteral("&Update");

// The columns stand in the same order as the nine cells Lv1Load adds for each item, so a column
// added here needs a cell there. Column 0 has width 0 and holds the id that a double-click reads.
// The list is built once and shared by reference.
const QList<ItemsUi::ListColumn> &listColumnsItems()
{
    static const QList<ItemsUi::ListColumn> c{
        {QStringLiteral("ID"), 0},           {QStringLiteral("Item Name"), 3600},        {QStringLiteral("Short Name"), 1200},
        {QStringLiteral("HSN Code"), 1600},  {QStringLiteral("Tax Slab"), 1600},         {QStringLiteral("Sale Price"), 1300, true},
        {QStringLiteral("Prch Price"), 1300, true}, {QStringLiteral("Op. Qty"), 1500, true}, {QStringLiteral("Op. Value"), 1500, true}};
    return c;
}

// Puts each choice in with its id as item data, which pickedItems and the sale and purchase
// defaults depend on. The earlier pick is lost: the first entry is selected, or none (-1) when
// there are no choices.
void fillItems(QComboBox *combo, const QList<ItemMasters::Choice> &choices)
{
    combo->clear();
    for (const auto &c : choices)
        combo->addItem(c.name, c.id);
    combo->setCurrentIndex(choices.isEmpty() ? -1 : 0);
}

// Turns the selected entry back into an id and name pair; with nothing selected it gives an empty
// Choice for SaveItem to judge.
ItemMasters::Choice pickedItems(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return {};
    return {combo->currentData().toLongLong(), combo->currentText()};
}

// The object name is used at run time: findChild needs it to attach the amount boxes and to focus
// the box named in a refused save.
QLineEdit *boxItems(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QComboBox *listItems(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}
}  // namespace frmItems_impl

frmItems::frmItems()
{
    using namespace frmItems_impl;
    ItemsUi::RegisterHandBacks();
    setObjectName(QStringLiteral("frmItems"));
    setWindowTitle(QStringLiteral("ITEM ENTRY"));
    auto *outer = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("ITEM ENTRY"));
    bar->addWidget(lblHeader, 1);
    cmdSave = new QPushButton(kItemsSave, this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdList = new QPushButton(QStringLiteral("&List"), this);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *b : {cmdSave, cmdDelete, cmdList, cmdClose})
        bar->addWidget(b);
    outer->addLayout(bar);

    auto *entry = new QGroupBox(QStringLiteral("Item Entry"), this);
    entry->setObjectName(QStringLiteral("fraItemEntry"));
    auto *el = new QHBoxLayout(entry);
    auto *form = new QGridLayout;
    txtItemName = boxItems(entry, "txtItemName");
    txtPrintName = boxItems(entry, "txtPrintName");
    cboVatSlabName = listItems(entry, "cboVatSlabName");
    cboItemGroupName = listItems(entry, "cboItemGroupName");
    cboPrimaryUnitName = listItems(entry, "cboPrimaryUnitName");
    cboSaleAccountName = listItems(entry, "cboSaleAccountName");
    cboPurchaseAccountName = listItems(entry, "cboPurchaseAccountName");
    for (QComboBox *pick : {cboVatSlabName, cboItemGroupName, cboSaleAccountName, cboPurchaseAccountName})
        DropListOnFocus(pick);
    txtSalePrice = boxItems(entry, "txtSalePrice");
    txtPurchasePrice = boxItems(entry, "txtPurchasePrice");
    txtCuttingPrice = boxItems(entry, "txtCuttingPrice");
    txtSewingPrice = boxItems(entry, "txtSewingPrice");
    txtOpStock = boxItems(entry, "txtOpStock");
    txtOpValue = boxItems(entry, "txtOpValue");
    txtHSNCode = boxItems(entry, "txtHSNCode");
    chkMeasurement = new QCheckBox(QStringLiteral("Required Measurement"), entry);
    chkMeasurement->setObjectName(QStringLiteral("chkMeasurement"));
    form->addWidget(new QLabel(QStringLiteral("<b>Basic Info</b>"), entry), 0, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("<b>Pricing</b>"), entry), 0, 2, 1, 2);
    // Each table fills a caption and widget column pair from row 1 down, under the headings in row
    // 0: basic in columns 0 and 1, pricing in 2 and 3. Both have seven entries, so row ends at 8,
    // where chkMeasurement goes.
    const std::pair<const char *, QWidget *> basic[] = {
        {"Item Name", txtItemName},   {"Short Name", txtPrintName},          {"Tax Slab", cboVatSlabName},
        {"Group", cboItemGroupName},  {"Unit Name", cboPrimaryUnitName},     {"Sale Head", cboSaleAccountName},
        {"Purchase Head", cboPurchaseAccountName}};
    const std::pair<const char *, QWidget *> pricing[] = {
        {"Sale Price", txtSalePrice}, {"Purchase Price", txtPurchasePrice}, {"Cutting Rate", txtCuttingPrice},
        {"Sewing Rate", txtSewingPrice}, {"Op. Stock", txtOpStock},         {"Op. Value", txtOpValue},
        {"HSN Code", txtHSNCode}};
    int row = 1;
    for (const auto &[caption, w] : basic) {
        form->addWidget(new QLabel(QLatin1String(caption), entry), row, 0);
        form->addWidget(w, row++, 1);
    }
    row = 1;
    for (const auto &[caption, w] : pricing) {
        form->addWidget(new QLabel(QLatin1String(caption), entry), row, 2);
        form->addWidget(w, row++, 3);
    }
    form->addWidget(chkMeasurement, row, 3);
    form->setColumnStretch(1, 2);
    form->setColumnStretch(3, 1);
    el->addLayout(form, 3);

    fraMeasurement = new QGroupBox(QStringLiteral("Measurement"), entry);
    fraMeasurement->setObjectName(QStringLiteral("fraMeasurement"));
    auto *ml = new QVBoxLayout(fraMeasurement);
    Grid = new LynxGrid(fraMeasurement);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAllowEdit(true);
    Grid->setShowRowNumbers(true);
    // Column 0 is the parameter text that a save collects; column 1 is the button that removes its
    // row.
    Grid->AddColumn(QStringLiteral("Measurement Parameter's"), 2200);
    Grid->AddColumn(QStringLiteral("Del"), 300, 5, LynxGrid::dtButton);
    Grid->setRedraw(true);
    Grid->ColForceFit();
    Grid->setThemeStyle(5);
    Grid->setKeepColumnsFitted(true);
    ml->addWidget(Grid);
    el->addWidget(fraMeasurement, 2);
    fraMeasurement->hide();
    outer->addWidget(entry);

    outer->addWidget(new QLabel(QStringLiteral("  List of All Items  "), this));
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, listColumnsItems());
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    outer->addWidget(Lv1, 1);

    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtItemID = boxItems(hidden, "txtItemID");
    txtBatchID = boxItems(hidden, "txtBatchID");
    txtEntryFocus = boxItems(hidden, "txtEntryFocus");
    for (QLineEdit *e : {txtItemID, txtBatchID, txtEntryFocus})
        hl->addWidget(e);
    hidden->hide();
    outer->addWidget(hidden);

    connect(cmdSave, &QPushButton::clicked, this, &frmItems::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(chkMeasurement, &QCheckBox::toggled, fraMeasurement, &QWidget::setVisible);
    // Enter in the last row adds another and moves to it. The nine starting rows run from 0 to 8,
    // so Enter on row 8 gives next = 9, the index of the added row. It is worked out before
    // AddRow, while Row() is still the old row.
    connect(Grid, &LynxGrid::KeyDown, this, [this](int &keyCode, int &) {
        if (keyCode == Qt::Key_Return || keyCode == 13) {
            if (Grid->Row() == Grid->ItemCount() - 1) {
                const int next = Grid->Row() + 1;
                Grid->AddRow();
                Grid->setFocus();
                Grid->RowColSet(next, 0);
            }
        }
    });
    connect(Grid, &LynxGrid::CellButtonClick, this, [this](int row, int col) {
        try {
            if (col == 1)
                Grid->RemoveItem(row);
        } catch (const std::exception &) {
            // a row that is gone already
        }
    });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // A record opened over the form being filled: what was typed goes
        // only after Yes.
        if (!item || !Windows::MayDropEntry(this))
            return;
        gOpenContext.clear();
        gOpenRecordID = static_cast<qint64>(Val(item->text(0)));
        LoadItemForEdit();
    });
    // findChildren goes down through all levels, so Grid is watched too, though eventFilter lets
    // its Enter through to the KeyDown handler above. The command buttons and Lv1 are outside the
    // entry box and are not watched here.
    for (QWidget *w : entry->findChildren<QWidget *>())
        w->installEventFilter(this);
    // The prices, rates and openings are amount boxes, made so after the
    // window's own filter so that a refused key never reaches it.
    for (const ItemMaster::AmountField &a : ItemMaster::AmountFields())
        if (auto *box = findChild<QLineEdit *>(QLatin1String(a.control)))
            AmountBox::Attach(box, QLatin1String(a.caption), a.sign, a.places);

    resize(980, 600);
    GridTempLoad();
    LoadAllSaleHead();
    LoadAllPurchaseHead();
    LoadAllTaxSlab();
    LoadAllItemGroup();
    LoadAllUnitName();
    Lv1Load();
    // Masters made while the window is open (through F3 or their own
    // windows) are in the lists the next time they get the focus.
    AppKeys::RefillOnFocus(cboVatSlabName, [this] { LoadAllTaxSlab(); });
    AppKeys::RefillOnFocus(cboItemGroupName, [this] { LoadAllItemGroup(); });
    AppKeys::RefillOnFocus(cboPrimaryUnitName, [this] { LoadAllUnitName(); });
    AppKeys::RefillOnFocus(cboSaleAccountName, [this] { LoadAllSaleHead(); });
    AppKeys::RefillOnFocus(cboPurchaseAccountName, [this] { LoadAllPurchaseHead(); });
    // The guard goes on after the first fill, so it begins with the form in its starting state.
    Windows::GuardForm(this);
}

// The choices are fetched before fillItems clears the combo, so a failed query leaves the old
// entries in place and shows the error. The other pick lists fetch first in the same way.
void frmItems::LoadAllTaxSlab()
{
    try {
        frmItems_impl::fillItems(cboVatSlabName, ItemMaster::TaxSlabChoices(gCompanyDb));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmItems::LoadAllItemGroup()
{
    try {
        frmItems_impl::fillItems(cboItemGroupName, ItemMaster::ItemGroupChoices(gCompanyDb));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// A failed read is silent here, unlike for tax slabs and item groups.
void frmItems::LoadAllUnitName()
{
    try {
        frmItems_impl::fillItems(cboPrimaryUnitName, ItemMaster::UnitChoices(gCompanyDb));
    } catch (const std::exception &) {
        // what was reached stays
    }
}

// Lists the accounts AccountChoices returns for 23, then selects the one with id 4. When that id
// is not among them, findData gives -1 and the first entry picked by fillItems stays.
void frmItems::LoadAllSaleHead()
{
    try {
        frmItems_impl::fillItems(cboSaleAccountName, ItemMaster::AccountChoices(gCompanyDb, 23));
        const int i = cboSaleAccountName->findData(qint64(4));
        if (i >= 0)
            cboSaleAccountName->setCurrentIndex(i);
    } catch (const std::exception &) {
        // what was reached stays
    }
}

// Works as LoadAllSaleHead does, with 22 for the choices and id 5 as the default pick.
void frmItems::LoadAllPurchaseHead()
{
    try {
        frmItems_impl::fillItems(cboPurchaseAccountName, ItemMaster::AccountChoices(gCompanyDb, 22));
        const int i = cboPurchaseAccountName->findData(qint64(5));
        if (i >= 0)
            cboPurchaseAccountName->setCurrentIndex(i);
    } catch (const std::exception &) {
        // what was reached stays
    }
}

// Rebuilds the whole list from the database. Painting is off while the rows go in, and the catch
// turns it on again, or an error halfway would leave the list frozen.
void frmItems::Lv1Load()
{
    try {
        const auto rows = ItemMaster::AllItems(gCompanyDb);
        Lv1->setUpdatesEnabled(false);
        Lv1->clear();
        for (const auto &r : rows)
            ItemsUi::AddListRow(Lv1, frmItems_impl::listColumnsItems(),
                                {QString::number(r.id), r.name, r.shortName, r.hsnCode, r.slab, r.salePrice,
                                 r.purchasePrice, r.opStock, r.opValue});
        Lv1->setUpdatesEnabled(true);
    } catch (const std::exception &e) {
        Lv1->setUpdatesEnabled(true);
        ShowError(e);
    }
}

// Leaves nine empty rows for parameters, dropping whatever the grid held.
void frmItems::GridTempLoad()
{
    Grid->Clear();
    Grid->setRedraw(false);
    for (int i = 0; i < 9; ++i)
        Grid->AddRow();
    Grid->setRedraw(true);
    Grid->ColForceFit();
}

// Gets the form ready for a new item. The pick lists and the measurement tick are not reset, so
// they carry over to the next entry.
void frmItems::CleanBox()
{
    GridTempLoad();
    for (QLineEdit *e : {txtItemName, txtPrintName, txtSalePrice, txtPurchasePrice, txtCuttingPrice, txtSewingPrice,
                         txtHSNCode, txtOpStock, txtOpValue})
        e->clear();
    // From here a save adds an item with id 0, whatever txtItemID still holds.
    cmdSave->setText(frmItems_impl::kItemsSave);
    cmdDelete->setEnabled(false);
    Lv1Load();
    Windows::SettleForm(this);
}

// Checks the user's right first: Modify for an update, Add for a new item. The form is then copied
// as typed, prices still as text, and SaveItem either refuses it through the Outcome or returns
// the id. An exception is shown and leaves the entry standing.
void frmItems::cmdSave_Click()
{
    using namespace frmItems_impl;
    const bool update = cmdSave->text() == kItemsUpdate;
    if (!UserRights::RequireAction(UserRights::kItems, update ? UserRights::Right::Modify : UserRights::Right::Add))
        return;
    ItemMaster::ItemForm f;
    f.id = update ? static_cast<qint64>(Val(txtItemID->text())) : 0;
    f.name = txtItemName->text();
    f.printName = txtPrintName->text();
    f.hsnCode = txtHSNCode->text();
    f.slab = pickedItems(cboVatSlabName);
    f.group = pickedItems(cboItemGroupName);
    f.unit = pickedItems(cboPrimaryUnitName);
    f.saleHead = pickedItems(cboSaleAccountName);
    f.purchaseHead = pickedItems(cboPurchaseAccountName);
    f.salePrice = txtSalePrice->text();
    f.purchasePrice = txtPurchasePrice->text();
    f.cuttingPrice = txtCuttingPrice->text();
    f.sewingPrice = txtSewingPrice->text();
    f.opStock = txtOpStock->text();
    f.opValue = txtOpValue->text();
    f.measurement = chkMeasurement->isChecked();
    // Every row goes in, empty ones too, whether or not the measurement box is ticked.
    for (int r = 0; r < Grid->ItemCount(); ++r)
        f.parameters << Grid->CellText(r, 0);
    try {
        const ItemMasters::Outcome o = ItemMaster::SaveItem(gCompanyDb, f);
        if (!o.ok) {
            ItemsUi::ShowRefusal(o);
            // o.field is looked up as an object name; if it is empty or matches no widget, the
            // focus stays where it is.
            if (auto *box = o.field.isEmpty() ? nullptr : findChild<QWidget *>(o.field))
                box->setFocus();
            return;
        }
        txtItemID->setText(QString::number(o.id));
        // Kept before close(), since closeEvent hands this name on.
        m_savedName = f.name;
        Windows::SettleForm(this);
        if (!txtEntryFocus->text().isEmpty()) {
            close();  // the caller gets the item as the window closes
            return;
        }
        MsgBox::Show(QStringLiteral("Product has been Saved Scuessfully"), MsgBox::vbInformation);
        CleanBox();
        txtItemName->setFocus();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmItems::LoadItemForEdit()
{
    ModVoucherUpdate::LoadItemForEdit();
}

bool frmItems::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // Focus events only set the colour and then go on to the widget. cboPrimaryUnitName is the one
    // combo left out.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (qobject_cast<QLineEdit *>(w) || (qobject_cast<QComboBox *>(w) && w != cboPrimaryUnitName))
            ItemsUi::FocusColour(w, event->type() == QEvent::FocusIn);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // F3 opens the master behind the pick list that has the focus. Both account lists open
    // frmAccounts, so the words "ItemsSaleHead" and "ItemsPurchaseHead" are what tell them apart.
    // On any other widget F3 passes through.
    if (key == Qt::Key_F3) {
        if (w == cboVatSlabName)
            MasterHandBack::Open(QStringLiteral("frmGSTSlab"), QStringLiteral("Items"));
        else if (w == cboItemGroupName)
            MasterHandBack::Open(QStringLiteral("frmItemGroup"), QStringLiteral("Items"));
        else if (w == cboPrimaryUnitName)
            MasterHandBack::Open(QStringLiteral("frmUnit"), QStringLiteral("Items"));
        else if (w == cboSaleAccountName)
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("ItemsSaleHead"),
                                 QStringLiteral("cboAccountsGroupName"), QStringLiteral("Sale"));
        else if (w == cboPurchaseAccountName)
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("ItemsPurchaseHead"),
                                 QStringLiteral("cboAccountsGroupName"), QStringLiteral("Purchase"));
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    // Enter walks this list from box to box: txtHSNCode at 13 leads to chkMeasurement at 14. That
    // last entry is handled apart, which keeps i + 1 within the list, so it has to stay at the
    // end.
    const QList<QWidget *> chain{txtItemName,        txtPrintName,           cboVatSlabName,   cboItemGroupName,
                                 cboPrimaryUnitName, cboSaleAccountName,     cboPurchaseAccountName,
                                 txtSalePrice,       txtPurchasePrice,       txtCuttingPrice,  txtSewingPrice,
                                 txtOpStock,         txtOpValue,             txtHSNCode,       chkMeasurement};
    const int i = chain.indexOf(w);
    if (i < 0)
        return QWidget::eventFilter(watched, event);
    if (w == chkMeasurement) {
        // A ticked box leads on to the first parameter, an unticked one straight to saving.
        if (chkMeasurement->isChecked()) {
            Grid->setFocus();
            Grid->RowColSet(0, 0);
        } else {
            cmdSave->setFocus();
        }
    } else {
        chain.at(i + 1)->setFocus();
    }
    return true;
}

void frmItems::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The hand-back runs whether or not anything was saved; m_savedName is still empty if there was no
// save in this opening.
void frmItems::closeEvent(QCloseEvent *event)
{
    MasterHandBack::Run(QStringLiteral("frmItems"), txtEntryFocus->text(), m_savedName);
    QWidget::closeEvent(event);
}
