/*
 * Shows the items that match two search choosers and their text, and is the starting point for
 * editing, adding and exporting them. LoadAllItems rebuilds the list from the database as a search
 * box is typed in; a click reads more of the record into the panel below. Opening an item passes
 * its id through gOpenRecordID to frmItems. The export and import panels share the row with the
 * list and are shown or hidden by their buttons. eventFilter holds the keyboard shortcuts and
 * turns letters typed in the list into search text.
 */
#include "masters/frmItemsList.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ListPlace.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "masters/ItemMaster.h"
#include "masters/ItemWorkbook.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/frmItems.h"

GARNAVO_REGISTER_WINDOW(frmItemsList)

namespace frmItemsList_impl {
// The cells from SearchItems are added in this order, so the two must agree. Column 0 has no
// title: it carries the tick box and the item id that showDetails and openSelected read.
const QList<ItemsUi::ListColumn> &listColumnsList()
{
    static const QList<ItemsUi::ListColumn> c{
        {QString(), 250},
        {QStringLiteral("Item Name"), 3000},  // narrower, so the opening value fits the window
        {QStringLiteral("Tax Slab"), 1400},
        {QStringLiteral("Sale Price"), 1200, true},
        {QStringLiteral("Prch Price"), 1200, true},
        {QStringLiteral("Cut Price"), 1200, true},
        {QStringLiteral("Stich Price"), 1200, true},
        {QStringLiteral("M.M"), 1000, false, true},
        {QStringLiteral("Op Stock Qty"), 1600, true},
        {QStringLiteral("Op Stock Val."), 1700, true}};
    return c;
}

QPushButton *buttonList(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLineEdit *boxList(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QRadioButton *optionList(QWidget *parent, const char *name, const char *caption)
{
    auto *o = new QRadioButton(QLatin1String(caption), parent);
    o->setObjectName(QLatin1String(name));
    return o;
}
}  // namespace frmItemsList_impl

frmItemsList::frmItemsList()
{
    using namespace frmItemsList_impl;
    setObjectName(QStringLiteral("frmItemsList"));
    setWindowTitle(QStringLiteral("ITEM LIST"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(0xF3F3ED));
    setPalette(pal);
    auto *outer = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("LIST OF ITEMS"));
    bar->addWidget(lblHeader, 1);
    cmdNew = buttonList(this, "cmdNew", "&New");
    cmdExport = buttonList(this, "cmdExport", "&Export");
    cmdImport = buttonList(this, "cmdImport", "&Import");
    cmdClose = buttonList(this, "cmdClose", "&Close");
    for (QPushButton *b : {cmdNew, cmdExport, cmdImport, cmdClose})
        bar->addWidget(b);
    outer->addLayout(bar);

    Label16 = new QLabel(QStringLiteral("   [F3 - Add New Item]  [Alt+E - Export to Excel]  [Alt+I - Import From Excel]  "
                                        "[F8-Show Item Ledger]  [F1 - Edit Item]  [Altl+B - Barcode]  [Esc - Quit]"),
                         this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setWordWrap(true);
    outer->addWidget(Label16);

    auto *search = new QHBoxLayout;
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch1 = new QComboBox(this);
    cboSearch1->setObjectName(QStringLiteral("cboSearch1"));
    // Both choosers offer the same fields, so a search can combine any two of them.
    cboSearch->addItems(ItemMaster::SearchChoices());
    cboSearch1->addItems(ItemMaster::SearchChoices());
    txtSearch = boxList(this, "txtSearch");
    txtSearch1 = boxList(this, "txtSearch1");
    cmdOK = buttonList(this, "cmdOK", "&OK");
    search->addWidget(cboSearch);
    search->addWidget(txtSearch, 1);
    search->addWidget(cboSearch1);
    search->addWidget(txtSearch1, 1);
    search->addWidget(cmdOK);
    outer->addLayout(search);

    auto *middle = new QHBoxLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, listColumnsList());
    middle->addWidget(Lv1, 1);

    fraExport = new QGroupBox(this);
    fraExport->setObjectName(QStringLiteral("fraExport"));
    auto *xl = new QVBoxLayout(fraExport);
    lblClose1 = new QLabel(QStringLiteral("Export Items List to Excel   X"), fraExport);
    lblClose1->setObjectName(QStringLiteral("lblClose1"));
    lblClose1->setStyleSheet(QStringLiteral("background-color:#1F3B73; color:white; font-weight:bold;"));
    xl->addWidget(lblClose1);
    xl->addWidget(new QLabel(QStringLiteral("Export what...?"), fraExport));
    // Radio buttons with the same parent exclude each other, so whatBox and stockBox keep the two
    // questions apart. Placed straight on fraExport, the five options would form one group, and
    // picking a stock choice would clear "All Items".
    auto *whatBox = new QWidget(fraExport);
    auto *wl = new QVBoxLayout(whatBox);
    optAll = optionList(whatBox, "optAll", "All Items");
    optSelected = optionList(whatBox, "optSelected", "Selected Items Only");
    wl->addWidget(optAll);
    wl->addWidget(optSelected);
    optAll->setChecked(true);
    xl->addWidget(whatBox);
    xl->addWidget(new QLabel(QStringLiteral("Opening Balance"), fraExport));
    auto *stockBox = new QWidget(fraExport);
    auto *sl = new QVBoxLayout(stockBox);
    optOpening = optionList(stockBox, "optOpening", "Pick Opening Stock");
    optClosing = optionList(stockBox, "optClosing", "Pick Closing Stock");
    optNoStock = optionList(stockBox, "optNoStock", "No Balance (0 Op. Stock)");
    for (QRadioButton *o : {optOpening, optClosing, optNoStock})
        sl->addWidget(o);
    // Set from the start, so an export without a further choice uses StockMode::Opening.
    optOpening->setChecked(true);
    xl->addWidget(stockBox);
    cmdExportData = buttonList(fraExport, "cmdExportData", "E&xport Data");
    xl->addWidget(cmdExportData);
    xl->addStretch();
    fraExport->hide();
    middle->addWidget(fraExport);

    fraImport = new QGroupBox(this);
    fraImport->setObjectName(QStringLiteral("fraImport"));
    auto *il = new QGridLayout(fraImport);
    il->addWidget(new QLabel(QStringLiteral("Import Items List From Excel Sheet   X"), fraImport), 0, 0, 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Step 1. Select Excel File that contains purchase items data"), fraImport), 1, 0, 1, 2);
    txtPath = boxList(fraImport, "txtPath");
    cmdSelectExcelFile = buttonList(fraImport, "cmdSelectExcelFile", "Se&lect");
    il->addWidget(txtPath, 2, 0);
    il->addWidget(cmdSelectExcelFile, 2, 1);
    il->addWidget(new QLabel(QStringLiteral("Step 2. Enter Range of data (Leave blank for All)"), fraImport), 3, 0, 1, 2);
    txtFromRow = boxList(fraImport, "txtFromRow");
    txtToRow = boxList(fraImport, "txtToRow");
    il->addWidget(txtFromRow, 4, 0);
    il->addWidget(txtToRow, 4, 1);
    il->addWidget(new QLabel(QStringLiteral("Step 3. Input Method"), fraImport), 5, 0, 1, 2);
    // The three methods get a parent of their own for the same reason as the export options.
    auto *methods = new QWidget(fraImport);
    auto *ml = new QVBoxLayout(methods);
    auto *m1 = optionList(methods, "optImportNew", "Import as All items are new in Excel Sheet");
    ml->addWidget(m1);
    ml->addWidget(optionList(methods, "optImportOverwrite", "Overwrite existing item details with new item details"));
    ml->addWidget(optionList(methods, "optImportImi", "Import as all item with IMI No."));
    m1->setChecked(true);
    il->addWidget(methods, 6, 0, 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Step 4. Confirm and import"), fraImport), 7, 0, 1, 2);
    cmdImportData = buttonList(fraImport, "cmdImportData", "&Import Data");
    il->addWidget(cmdImportData, 8, 0);
    il->addWidget(new QProgressBar(fraImport), 8, 1);
    il->addWidget(new QLabel(QStringLiteral("Sample sheet: \"Items Data Import.xls\" in the program folder"), fraImport), 9, 0, 1, 2);
    il->setRowStretch(10, 1);
    fraImport->hide();
    middle->addWidget(fraImport);
    outer->addLayout(middle, 1);

    fraDetails = new QFrame(this);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setAutoFillBackground(true);
    QPalette dp = fraDetails->palette();
    dp.setColor(QPalette::Window, VbColor(0xFDF5E1));
    fraDetails->setPalette(dp);
    auto *dl = new QGridLayout(fraDetails);
    // Pairs each caption with the address of the member label it describes, so the loop can create
    // the labels and store them. The names in the next array go by the same index, and the two
    // must be kept in step. The captions, not the member names, say what is shown: lblTotalSale
    // holds the description, lblTotalPurchase the location and lblClosingBal the alternate unit.
    const std::pair<const char *, QLabel **> details[] = {
        {"Item Name :", &lblItemName},        {"HSN Code : ", &lblHSNCode},    {"No. of Items :  ", &lblNoItems},
        {"Group Name :", &lblGroupName},      {"Tax Slab.", &lblTaxPercent},   {"Co. Name :", &lblCompanyName},
        {"Purchase Head :", &lblPurchaseHead}, {"Sale Head :", &lblSaleHead},  {"Primary Unit :", &lblUnitName},
        {"Descriptions : ", &lblTotalSale},   {"Location : ", &lblTotalPurchase}, {"Alt. Unit : ", &lblClosingBal}};
    const char *names[] = {"lblItemName",     "lblHSNCode",  "lblNoItems",  "lblGroupName",  "lblTaxPercent",    "lblCompanyName",
                           "lblPurchaseHead", "lblSaleHead", "lblUnitName", "lblTotalSale", "lblTotalPurchase", "lblClosingBal"};
    // Three caption and value pairs go to a row. For i = 7 that is row 7 / 3 = 2, with the caption
    // in column (7 % 3) * 2 = 2 and the value in column 3: "Sale Head :" beside lblSaleHead.
    for (int i = 0; i < 12; ++i) {
        dl->addWidget(new QLabel(QLatin1String(details[i].first), fraDetails), i / 3, (i % 3) * 2);
        auto *value = new QLabel(fraDetails);
        value->setObjectName(QLatin1String(names[i]));
        *details[i].second = value;
        dl->addWidget(value, i / 3, (i % 3) * 2 + 1);
    }
    // Only the value columns stretch, so spare width goes to the values and not the captions.
    for (int c : {1, 3, 5})
        dl->setColumnStretch(c, 1);
    outer->addWidget(fraDetails);

    connect(cmdOK, &QPushButton::clicked, this, &frmItemsList::LoadAllItems);
    // The list follows each search box as it is typed in, and Enter in it
    // searches as OK does.
    for (QLineEdit *box : {txtSearch, txtSearch1}) {
        // textEdited fires for typing only, not for setText() or clear(), so code that changes a
        // search box must call LoadAllItems itself.
        connect(box, &QLineEdit::textEdited, this, &frmItemsList::LoadAllItems);
        connect(box, &QLineEdit::returnPressed, this, &frmItemsList::LoadAllItems);
    }
    connect(cmdNew, &QPushButton::clicked, this, &frmItemsList::cmdNew_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // isHidden() tells whether the panel itself was hidden, so each press flips it.
    connect(cmdExport, &QPushButton::clicked, this, [this] { fraExport->setVisible(fraExport->isHidden()); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { fraImport->setVisible(fraImport->isHidden()); });
    connect(cmdExportData, &QPushButton::clicked, this, &frmItemsList::cmdExportData_Click);
    connect(Lv1, &QTreeWidget::itemClicked, this, [this] { showDetails(); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { openSelected(); });
    // A QLabel has no clicked signal, so the mouse release on it is caught in eventFilter.
    lblClose1->installEventFilter(this);
    ItemsUi::WatchKeys(this, this);
    resize(980, 600);

    // Chosen before the first LoadAllItems, which reads both choosers. If a text is not among the
    // choices, the combo keeps the entry it had.
    cboSearch->setCurrentText(QStringLiteral("ItemName"));
    cboSearch1->setCurrentText(QStringLiteral("ItemGroupName"));
    lblClear();
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    LoadAllItems();
    // The search choosers were made before their boxes: Tab goes along the
    // row, each chooser to its box; the window opens in the item name box,
    // where a name typed at once is searched for.
    TabOrderFollowsLayout(this);
    txtSearch->setFocus(Qt::OtherFocusReason);
}

// Only paints the value labels; their text is left alone.
void frmItemsList::lblClear()
{
    for (QLabel *l : {lblItemName, lblHSNCode, lblNoItems, lblGroupName, lblTaxPercent, lblCompanyName, lblPurchaseHead,
                      lblSaleHead, lblUnitName, lblTotalSale, lblTotalPurchase, lblClosingBal})
        l->setStyleSheet(QStringLiteral("background-color:#E1F5FD;"));
}

// Reads the matches first and clears the list afterwards, so a failed search keeps the old rows.
// Rebuilding drops the current row and the ticks, since each new row starts unchecked. The count
// goes to lblNoItems, which showDetails does not touch.
void frmItemsList::LoadAllItems()
{
    try {
        const auto rows = ItemMaster::SearchItems(gCompanyDb, cboSearch->currentText(), txtSearch->text(),
                                                  cboSearch1->currentText(), txtSearch1->text());
        Lv1->setUpdatesEnabled(false);
        Lv1->clear();
        for (const auto &r : rows) {
            ItemsUi::AddListRow(Lv1, frmItemsList_impl::listColumnsList(), r.cells);
            // The row just added is taken to be the last one; giving it a check state is what
            // makes its tick box appear.
            Lv1->topLevelItem(Lv1->topLevelItemCount() - 1)->setCheckState(0, Qt::Unchecked);
        }
        Lv1->setUpdatesEnabled(true);
        lblNoItems->setText(QString::number(rows.size()));
    } catch (const std::exception &e) {
        // Painting must come back on here too, or an error while filling would leave the list
        // frozen.
        Lv1->setUpdatesEnabled(true);
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly);
    }
}

// LoadAllItems on its own would lose the current row, so the reload is handed to ListPlace to run.
void frmItemsList::FollowSaves()
{
    ListPlace::Reload(Lv1, [this] { LoadAllItems(); });
}

// Goes to the database with the id from column 0, as the panel shows fields the list does not
// have. With no current row, an id that is not found or a failed read, the panel stays as it was.
void frmItemsList::showDetails()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (!item)
        return;
    try {
        const auto d = ItemMaster::ReadItemDetails(gCompanyDb, static_cast<qint64>(Val(item->text(0))));
        if (!d)
            return;
        lblItemName->setText(d->itemName);
        lblHSNCode->setText(d->hsnCode);
        lblGroupName->setText(d->groupName);
        lblTaxPercent->setText(d->taxSlab);
        lblCompanyName->setText(d->companyName);
        lblPurchaseHead->setText(d->purchaseHead);
        lblSaleHead->setText(d->saleHead);
        lblUnitName->setText(d->unitName);
        lblTotalSale->setText(d->description);
        lblTotalPurchase->setText(d->location);
        lblClosingBal->setText(d->altUnit);
    } catch (const std::exception &) {
        // the details stay as they were
    }
}

// Shared by double-click, Enter and F1. The globals are set before the load: with the context
// empty, frmItems finds the item by gOpenRecordID. The list stays open, unlike in showItemMaster.
void frmItemsList::openSelected()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !item)
        return;
    gOpenContext.clear();
    gOpenRecordID = static_cast<qint64>(Val(item->text(0)));
    if (auto *items = Windows::Show<frmItems>())
        items->LoadItemForEdit();
}

// Opens the item form and closes this list. The New button passes true, which also switches off
// Delete there; F3 passes false and leaves that button alone.
void frmItemsList::showItemMaster(bool newItem)
{
    auto *items = Windows::Show<frmItems>();
    if (items && newItem)
        items->cmdDelete->setEnabled(false);
    close();
}

void frmItemsList::cmdNew_Click()
{
    showItemMaster(true);
}

// Turns the stock options into one StockMode; None is left for when no option is checked. An
// exception from ExportItems passes on to cmdExportData_Click, which shows it.
QString frmItemsList::GetExportAllItem()
{
    using ItemWorkbook::StockMode;
    const StockMode mode = optOpening->isChecked()   ? StockMode::Opening
                           : optClosing->isChecked() ? StockMode::Closing
                           : optNoStock->isChecked() ? StockMode::NoStock
                                                     : StockMode::None;
    return ItemWorkbook::ExportItems(mode);
}

void frmItemsList::cmdExportData_Click()
{
    try {
        GetExportAllItem();
    } catch (const std::exception &e) {
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbInformation, QLatin1String(""));
    }
}

// The shortcuts are tested before the list's own keys, so they do not depend on which watched
// widget has the focus. Returning true ends the key there; what is not handled goes on to the
// widget, so a search box still gets its letters.
bool frmItemsList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblClose1 && event->type() == QEvent::MouseButtonRelease) {
        fraExport->hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    const int key = k->key();
    // The keypad flag is taken out so that it cannot spoil the comparisons below; the other
    // modifiers stay, so Shift+F3 does not count as F3.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F3 && mods == Qt::NoModifier) {
        showItemMaster(false);
        return true;
    }
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // The hint line's "[F1 - Edit Item]": the selected item, as Enter or a
    // double-click in the list opens it, from wherever the focus is.
    if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
        openSelected();
        return true;
    }
    if (mods == Qt::AltModifier && key == Qt::Key_E) {
        fraExport->setVisible(fraExport->isHidden());
        return true;
    }
    if (mods == Qt::AltModifier && key == Qt::Key_I) {
        fraImport->setVisible(fraImport->isHidden());
        return true;
    }
    if (mods == Qt::AltModifier && key == Qt::Key_B) {
        // The window is shown only if it is registered; Alt+B is consumed either way.
        if (Windows::IsRegistered(QStringLiteral("frmDailyPurchase1")))
            Windows::Show(QStringLiteral("frmDailyPurchase1"));
        return true;
    }
    if (watched == Lv1) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openSelected();
            return true;
        }
        // Backspace empties the whole search text, not only its last letter, and lists again.
        if (key == Qt::Key_Backspace) {
            txtSearch->clear();
            LoadAllItems();
            return true;
        }
        // Letters typed in the list go to the end of the search text: with "co" there, "t"
        // searches for "cot". setText() sends no textEdited, hence the explicit reload. Only A to
        // Z in either case count; an accented letter falls to the test below.
        const QString t = k->text();
        if (t.size() == 1 && ((t[0] >= QLatin1Char('A') && t[0] <= QLatin1Char('Z')) ||
                              (t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z')))) {
            txtSearch->setText(txtSearch->text() + t);
            LoadAllItems();
            return true;
        }
        // This also covers digits and the space. Swallowing them keeps the tree's own type-ahead
        // search from moving the current row; arrow keys carry no text and pass.
        if (!t.isEmpty() && t[0].isPrint())
            return true;  // other typed characters do nothing
    }
    return QWidget::eventFilter(watched, event);
}
