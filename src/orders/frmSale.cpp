/*
 * Builds the order entry screen and carries values between its boxes and one draft, m_draft, on
 * which the Orders functions work. The usual cycle is that gather() copies the boxes into the
 * draft, an Orders function changes it, and show() writes it back and redraws the lists; a show()
 * without a gather() first would overwrite fresh typing. eventFilter() sees the keys and focus
 * changes of boxes and lists, and hands Enter to enterIn(), which completes a box and picks the
 * next. LoadForUpdate() swaps in a saved order and changes the Save caption, from which gather()
 * tells an update from a new order.
 */
#include "orders/frmSale.h"
#include "orders/frmSaleSaving.h"

#include <QtSql/QSqlQuery>
#include <algorithm>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include "common/AppKeys.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "common/ProgramFolder.h"
#include "company/UserRights.h"
#include "masters/BillSundries.h"
#include "masters/MasterHandBack.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/datebox/EntryDateBox.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/numberbox/ProposedNumber.h"
#include "ui/controls/picklist/PickList.h"
#include "ui/controls/picklist/EntryLine.h"

GARNAVO_REGISTER_WINDOW(frmSale)

namespace frm_sale {

// Makes a named line edit. A width of 0 means no upper limit, so the layout may stretch the box;
// otherwise width is its maximum. The least width is the smaller of width and 48: a box of 110 may
// shrink to 48, while one of 30 would stay at 30.
QLineEdit *box(QWidget *parent, const char *name, int width = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // A box's own least width follows the widest glyph of its font; the
    // screen's rows of boxes must fit a 1024-pixel screen.
    e->setMinimumWidth(std::min(width ? width : 48, 48));
    if (width)
        e->setMaximumWidth(width);
    return e;
}

// Makes a list whose cells cannot be edited and in which a click selects a whole row. Widths and
// headers are matched by position, and the shorter of the two ends the loop: columns past the end
// of twips stay visible at Qt's default width. A width of 4500 becomes 300 pixels.
QTableWidget *list(QWidget *parent, const char *name, const QStringList &headers, const QList<int> &twips)
{
    auto *t = new QTableWidget(0, headers.size(), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->setAlternatingRowColors(true);
    t->setStyleSheet(QStringLiteral("alternate-background-color: #EDF3F3;"));
    // Widths are twips (15 to a pixel); a width of 0 hides the column.
    for (int i = 0; i < twips.size() && i < headers.size(); ++i) {
        if (twips[i] == 0)
            t->setColumnHidden(i, true);
        else
            t->setColumnWidth(i, twips[i] / 15);
    }
    return t;
}

// Fills a list from rows that carry their texts in cells. Dropping to zero rows first deletes the
// old items, so a short row cannot keep texts of the row that stood there before. Cells beyond the
// last column are left out, and a cell not given has no item at all, which cell() allows for.
template <class RowT>
void fill(QTableWidget *t, const std::vector<RowT> &rows)
{
    t->setRowCount(0);
    t->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].cells.size()) && c < t->columnCount(); ++c)
            t->setItem(r, c, new QTableWidgetItem(rows[r].cells[c]));
}

// Unlike fill(), this keeps the existing rows and overwrites them item by item, so each row has to
// bring a text for every column or an old one would show through. The rows built in AccountLoad()
// and LoadItemList() do: 14 and 4 texts for 14 and 4 columns.
void fillTexts(QTableWidget *t, const QList<QStringList> &rows)
{
    t->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGroupBox *panel(QWidget *parent, const char *name, const QString &title)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// Reads a cell as text. item() gives null for a cell that was not filled and for a row outside the
// table, such as a currentRow() of -1, and both come back as an empty string.
QString cell(QTableWidget *t, int row, int column)
{
    QTableWidgetItem *i = t->item(row, column);
    return i ? i->text() : QString();
}

}  // namespace frm_sale

// Works in a fixed order: build the panels, load lists and settings, show the empty draft, then
// install filters and connections. The filters are put on the children found at that moment, so a
// box made later would get no Enter handling, no colours and no selection on focus.
frmSale::frmSale()
{
    using namespace frm_sale;  // NOLINT: builders of this window
    setObjectName(QStringLiteral("frmSale"));
    setWindowTitle(QStringLiteral("ORDER"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(3);

    // ---- header
    fraParty = panel(this, "fraParty", QString());
    auto *hp = new QGridLayout(fraParty);
    hp->setContentsMargins(4, 2, 4, 2);
    hp->setVerticalSpacing(2);
    lblHeader = label(fraParty, "lblHeader", QStringLiteral("ORDER"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    hp->addWidget(lblHeader, 0, 0, 1, 2);
    txtDate = box(fraParty, "txtDate", 110);
    cboSaleTypeName = new QComboBox(fraParty);
    cboSaleTypeName->setObjectName(QStringLiteral("cboSaleTypeName"));
    DropListOnFocus(cboSaleTypeName);
    cboSaleTypeName->setEditable(true);
    txtBillNo = box(fraParty, "txtBillNo", 140);
    txtAccount = box(fraParty, "txtAccount");
    cmdEditNewParty = button(fraParty, "cmdEdit0", QStringLiteral("+"));
    cmdEditParty = button(fraParty, "cmdEdit4", QStringLiteral("..."));
    cmdEditNewParty->setMaximumWidth(28);
    cmdEditParty->setMaximumWidth(28);
    txtTryDate = box(fraParty, "txtTryDate", 110);
    txtDeliveryDate = box(fraParty, "txtDeliveryDate", 110);
    cboDeliveryMode = new QComboBox(fraParty);
    cboDeliveryMode->setObjectName(QStringLiteral("cboDeliveryMode"));
    cboDeliveryMode->setEditable(true);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Date")), 1, 0);
    hp->addWidget(txtDate, 1, 1);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Series")), 1, 2);
    hp->addWidget(cboSaleTypeName, 1, 3);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Order No.   :")), 1, 4);
    hp->addWidget(txtBillNo, 1, 5);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Party Name :")), 2, 0);
    auto *partyRow = new QHBoxLayout;
    partyRow->addWidget(txtAccount, 1);
    partyRow->addWidget(cmdEditNewParty);
    partyRow->addWidget(cmdEditParty);
    hp->addLayout(partyRow, 2, 1, 1, 3);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Delivery : ")), 2, 4);
    hp->addWidget(cboDeliveryMode, 2, 5);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Try Date  :")), 3, 0);
    hp->addWidget(txtTryDate, 3, 1);
    hp->addWidget(label(fraParty, nullptr, QStringLiteral("Deliver Date :")), 3, 2);
    hp->addWidget(txtDeliveryDate, 3, 3);
    lblPartyGSTNo = label(fraParty, "lblPartyGSTNo", QStringLiteral("GST No. : "));
    lblPartyPANNo = label(fraParty, "lblPartyPANNo", QStringLiteral("Mobile : "));
    lblPartyBal = label(fraParty, "lblPartyBal", QStringLiteral("Balance :"));
    // The party's details change with each customer; they never widen the
    // screen (the form would jump sideways). They share a line of their own
    // under the header, the whole width of it, so a GSTIN, a mobile and a
    // balance in lakhs each show whole.
    for (QLabel *l : {lblPartyGSTNo, lblPartyPANNo, lblPartyBal}) {
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(60);
    }
    auto *labels = new QHBoxLayout;
    labels->addWidget(lblPartyGSTNo, 1);
    labels->addWidget(lblPartyPANNo, 1);
    labels->addWidget(lblPartyBal, 1);
    hp->addLayout(labels, 4, 0, 1, 7);
    fraNavigation = panel(fraParty, "fraNavigation", QStringLiteral("Information Section"));
    auto *hnav = new QHBoxLayout(fraNavigation);
    hnav->setContentsMargins(2, 0, 2, 0);
    for (const char *caption : {"|<", "<", ">", ">|"}) {
        QPushButton *b = button(fraNavigation, "cmdNavigation", QString::fromLatin1(caption));
        // size() is read before the button is appended, so the names run from cmdNavigation0 to
        // cmdNavigation3 in the order of the captions.
        b->setObjectName(QStringLiteral("cmdNavigation%1").arg(cmdNavigation.size()));
        b->setMaximumWidth(32);
        // The panel shows while the order number box has the focus, and eventFilter() hides it on
        // FocusOut. A button that took the focus would hide itself before its click was finished.
        b->setFocusPolicy(Qt::NoFocus);
        cmdNavigation << b;
        hnav->addWidget(b);
    }
    hp->addWidget(fraNavigation, 1, 6, 3, 1);
    // The panel keeps its room while hidden, so the header does not jump
    // each time the bill number box takes or leaves the focus.
    QSizePolicy keep = fraNavigation->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    fraNavigation->setSizePolicy(keep);
    for (QLineEdit *e : {txtDate, txtTryDate, txtDeliveryDate})
        e->setMinimumWidth(90);
    auto *buttons = new QHBoxLayout;
    cmdItemsEntry = button(fraParty, "cmdItemsEntry", QStringLiteral("&1. Items"));
    cmdCharges = button(fraParty, "cmdCharges", QStringLiteral("&2. Charges"));
    cmdAttach = button(fraParty, "cmdAttach", QStringLiteral("&Attach"));
    cmdSave = button(fraParty, "cmdSave", QStringLiteral("&Save"));
    cmdDelete = button(fraParty, "cmdDelete", QStringLiteral("&Delete"));
    cmdPrint = button(fraParty, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = button(fraParty, "cmdClose", QStringLiteral("&Close"));
    cmdCustomer = button(fraParty, "cmdCustomer", QStringLiteral("C&ustomer"));
    cmdVoucherAdditional = button(fraParty, "cmdVoucherAdditional", QStringLiteral("&Info"));
    cmdLineAdditional = button(fraParty, "cmdLineAdditional", QStringLiteral("&Fields"));
    // Delete and Print wait for a saved order; saving is wired below.
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdPrint->setEnabled(false);
    for (QPushButton *b : {cmdItemsEntry, cmdCharges, cmdAttach, cmdCustomer, cmdVoucherAdditional, cmdLineAdditional,
                           cmdSave, cmdDelete, cmdPrint, cmdClose}) {
        b->setMinimumWidth(62);  // ten of them still fit a 1024-pixel screen
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    hp->addLayout(buttons, 0, 2, 1, 5);
    root->addWidget(fraParty);

    // Hidden holders.
    txtTranType = box(this, "txtTranType");
    txtTranType->setText(QStringLiteral("Order"));
    txtVoucherID = box(this, "txtVoucherID");
    txtVchNo = box(this, "txtVchNo");
    txtAccountID = box(this, "txtAccountID");
    txtItemID = box(this, "txtItemID");
    for (QWidget *w : {static_cast<QWidget *>(txtTranType), static_cast<QWidget *>(txtVoucherID),
                       static_cast<QWidget *>(txtVchNo), static_cast<QWidget *>(txtAccountID),
                       static_cast<QWidget *>(txtItemID)})
        w->hide();

    // ---- party pick list
    fraAccount = panel(this, "fraAccount", QString());
    auto *ha = new QVBoxLayout(fraAccount);
    // The column order is relied on by number elsewhere: 1 is the name taken over on Enter, 4 the
    // balance that is right-aligned, and 5 to 12 feed the detail strip below. AccountLoad() has to
    // append its texts in the same order.
    LvAccount = list(fraAccount, "LvAccount",
                     {"AccountID", "AccountName", "Group Name", "City", "Closing Bal.", "Address", "Address2", "Phone",
                      "Mobile", "GSTNo", "PANNo", "AdharCard", "StateCode", "Amount1"},
                     {0, 4500, 2000, 1900, 2400, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ha->addWidget(LvAccount);
    // The selected party's details: label, the list column it shows, caption.
    const struct {
        int column;
        const char *caption;
    } partyDetails[] = {{5, "Address     : "}, {6, ""},         {7, "Ph No.      : "}, {8, "Mobile    :"},
                        {11, "Adhaar Card No. :"}, {12, "State Code         :"}, {10, "PAN No.  : "}, {9, "GST No    : "}};
    auto *hd = new QGridLayout;
    hd->setVerticalSpacing(0);
    // Four rows in two pairs of columns: index 5 gives row 1, caption in column 2 and value in
    // column 3. The source column travels with the label as a property, which showPartyDetails()
    // reads, so the strip can be rearranged here alone.
    for (int i = 0; i < 8; ++i) {
        QLabel *l = label(fraAccount, "lblAddress", QString());
        l->setObjectName(QStringLiteral("lblAddress%1").arg(i));
        l->setProperty("listColumn", partyDetails[i].column);
        lblAddress << l;
        const int row = i % 4, col = (i / 4) * 2;
        hd->addWidget(label(fraAccount, nullptr, QString::fromLatin1(partyDetails[i].caption)), row, col);
        hd->addWidget(l, row, col + 1);
    }
    hd->setColumnStretch(1, 1);
    hd->setColumnStretch(3, 1);
    // The ninth label is a fixed hint; showPartyDetails() fills the first eight and leaves it as
    // it is.
    lblAddress << label(fraAccount, "lblAddress8", QStringLiteral("(Press F12 : View Ledger) (F3:Add New) "));
    hd->addWidget(lblAddress[8], 4, 0, 1, 4);
    ha->addLayout(hd);
    root->addWidget(fraAccount);

    // ---- items
    fraItems = panel(this, "fraItems", QString());
    auto *hi = new QGridLayout(fraItems);
    hi->setContentsMargins(4, 2, 4, 2);
    hi->setVerticalSpacing(1);
    cboEntryType = new QComboBox(fraItems);
    cboEntryType->setObjectName(QStringLiteral("cboEntryType"));
    cboEntryType->addItems({QStringLiteral("O - Order"), QStringLiteral("S - Sale")});
    DropListOnFocus(cboEntryType, 1.5);
    txtItemName = box(fraItems, "txtItemName");
    txtDescriptions = box(fraItems, "txtDescriptions");
    txtQty = box(fraItems, "txtQty");
    txtSelectedPrice = box(fraItems, "txtSelectedPrice");
    txtBasicAmount = box(fraItems, "txtBasicAmount");
    txtDiscountRate = box(fraItems, "txtDiscountRate");
    txtDiscountAmt = box(fraItems, "txtDiscountAmt");
    txtTaxAmt = box(fraItems, "txtTaxAmt");
    txtSubtotal = box(fraItems, "txtSubtotal");
    const QStringList itemCaptions = {QStringLiteral("Entry"),     QStringLiteral("Item Name"), QStringLiteral("Descriptions"),
                                      QStringLiteral("Qty"),       QStringLiteral("Price"),     QStringLiteral("Basic Amt"),
                                      QStringLiteral("Dis. [%]"),  QStringLiteral("Dis Amt."),  QStringLiteral("Tax Amt"),
                                      QStringLiteral("Amount")};
    const QList<QWidget *> itemBoxes = {cboEntryType,   txtItemName,     txtDescriptions, txtQty,     txtSelectedPrice,
                                        txtBasicAmount, txtDiscountRate, txtDiscountAmt,  txtTaxAmt,  txtSubtotal};
    // Captions, boxes and stretches share one index and have ten entries each. The loop runs over
    // the boxes, so a new box needs a caption and a stretch too, or the plain array is read past
    // its end.
    const int stretch[] = {2, 4, 3, 1, 2, 2, 1, 2, 2, 2};
    for (int i = 0; i < itemBoxes.size(); ++i) {
        hi->addWidget(label(fraItems, nullptr, itemCaptions[i]), 0, i);
        hi->addWidget(itemBoxes[i], 1, i);
        hi->setColumnStretch(i, stretch[i]);
    }
    for (QLineEdit *e : {txtQty, txtSelectedPrice, txtBasicAmount, txtDiscountRate, txtDiscountAmt, txtTaxAmt, txtSubtotal})
        e->setAlignment(Qt::AlignRight);
    // fill() puts a line's cells under these headers by position, so the order has to follow the
    // cells of an order line. Price appears twice, once among the visible columns and once among
    // the hidden ones.
    QStringList lineHeaders = {"ItemID", "E", "Item Name", "Descriptions", "Qty", "Price", "Basic Amt", "D[%]",
                               "Dis. Amt", "Tax %", "Tax", "Amount", "BasicPrice", "PurchasePrice", "SalePrice", "MRP",
                               "CompanyID", "CompanyName", "GroupID", "GroupName", "BatchID", "PrimaryUnitID",
                               "PrimaryUnitName", "Price"};
    for (int i = 1; i <= 10; ++i)
        lineHeaders << QStringLiteral("OT%1").arg(i);
    lineHeaders << QStringList{"TransactionID", "Round", "StockID", "SGST%", "SGSTAmt", "CGST%", "CGSTAmt", "IGST%",
                               "IGSTAmt", "AdditionalTaxPercentage", "AdditionalTaxOn", "AdditionalTaxPercentage1",
                               "AdditionalTaxAmt", "TaxablAmt", "Status"};
    // Twelve widths are given and the rest are filled up with 0. The item id is 0 as well, so
    // eleven columns show, from E to Amount, and ids, other prices and tax parts travel hidden
    // with the line.
    QList<int> lineWidths = {0, 500, 3300, 2000, 1000, 1400, 1500, 800, 1000, 700, 1150, 1500};
    while (lineWidths.size() < Orders::kLineColumns)
        lineWidths << 0;
    hi->addWidget(EntryLine::AddButton(fraItems, txtSubtotal), 1, itemBoxes.size());
    Lv1 = list(fraItems, "Lv1", lineHeaders, lineWidths);
    hi->addWidget(Lv1, 2, 0, 1, itemBoxes.size());
    root->addWidget(fraItems, 1);

    // ---- item pick list
    fraLvTemp = panel(this, "fraLvTemp", QString());
    auto *hl = new QVBoxLayout(fraLvTemp);
    LvItem = list(fraLvTemp, "LvItem", {QStringLiteral("ItemID"), QStringLiteral("Item Name"), QStringLiteral("Short Name"),
                                        QStringLiteral("Tax Slab")},
                  {0, 4500, 2500, 1500});
    hl->addWidget(LvItem);
    LvItem->setAlternatingRowColors(false);  // only the party, line and charge lists are striped
    root->addWidget(fraLvTemp);

    // ---- measurements of the line being entered
    fraMeasurement = panel(this, "fraMeasurement", QString());
    auto *hm = new QVBoxLayout(fraMeasurement);
    lblClose2 = label(fraMeasurement, "lblClose2", QStringLiteral("Enter Measurement Details                X"));
    lblLastRecord = label(fraMeasurement, "lblLastRecord", QStringLiteral("Click To Show Last Measurement Record for this Item"));
    lblLastRecord->setStyleSheet(QStringLiteral("color:#1F3B73; text-decoration:underline;"));
    Grid = list(fraMeasurement, "Grid", {QStringLiteral("Parameters"), QStringLiteral("Value"), QStringLiteral("Style")},
                {2200, 1500, 2000});
    // Undoes three of the defaults list() sets, because measurements are typed straight into this
    // grid. show() takes the edit flag off the parameter column again, leaving value and style
    // open.
    Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->verticalHeader()->setVisible(true);
    hm->addWidget(lblClose2);
    hm->addWidget(Grid);
    hm->addWidget(lblLastRecord);
    root->addWidget(fraMeasurement);

    // ---- net rate
    fraNetRate = panel(this, "fraNetRate", QStringLiteral("Enter Net Price"));
    auto *hn = new QHBoxLayout(fraNetRate);
    txtNetRate = box(fraNetRate, "txtNetRate", 140);
    hn->addWidget(txtNetRate);
    hn->addWidget(label(fraNetRate, nullptr, QStringLiteral("inclusive of Tax")));
    hn->addStretch(1);
    root->addWidget(fraNetRate);

    // ---- charges
    fraCharges = panel(this, "fraCharges", QStringLiteral("Other Charges"));
    auto *hc = new QGridLayout(fraCharges);
    cboBillSundryName = new QComboBox(fraCharges);
    cboBillSundryName->setObjectName(QStringLiteral("cboBillSundryName"));
    cboBillSundryName->setEditable(true);
    txtOnValue = box(fraCharges, "txtOnValue");
    txtPercentage = box(fraCharges, "txtPercentage");
    txtBillSundryType = box(fraCharges, "txtBillSundryType");
    txtAmount = box(fraCharges, "txtAmount");
    cmdAdd = button(fraCharges, "cmdAdd", QStringLiteral("&Add"));
    const QStringList chargeCaptions = {QStringLiteral("Particulars"), QStringLiteral("On Value"), QStringLiteral("@"),
                                        QStringLiteral("+/-"), QStringLiteral("Amount"), QString()};
    const QList<QWidget *> chargeBoxes = {cboBillSundryName, txtOnValue, txtPercentage, txtBillSundryType, txtAmount, cmdAdd};
    for (int i = 0; i < chargeBoxes.size(); ++i) {
        hc->addWidget(label(fraCharges, nullptr, chargeCaptions[i]), 0, i);
        hc->addWidget(chargeBoxes[i], 1, i);
    }
    hc->setColumnStretch(0, 4);
    QStringList chargeHeaders = {"BillSUndryID", "Particulars", "On Value", "@", "Symbol", "Type", "Amount",
                                 "AccountID", "AccountName", "Remarks", "TaxableAmt", "SGSTAmt", "CGSTAmt", "IGSTAmt",
                                 "AddTaxAmt", "SGST%", "CGST%", "IGST%", "AddTax%", "", "", ""};
    // As with the order lines, missing widths become 0. Symbol is hidden by its own 0, so
    // Particulars, On Value, @, Type and Amount are what the user sees.
    QList<int> chargeWidths = {0, 5600, 2000, 1710, 0, 1200, 2600};
    while (chargeWidths.size() < Orders::kChargeColumns)
        chargeWidths << 0;
    Lv2 = list(fraCharges, "Lv2", chargeHeaders, chargeWidths);
    hc->addWidget(Lv2, 2, 0, 1, chargeBoxes.size());
    hc->setRowStretch(2, 1);
    // Transport details and narration: typed text, no list.
    fraTransportDetails = panel(fraCharges, "fraTransportDetails", QStringLiteral("Transport Details"));
    auto *htd = new QGridLayout(fraTransportDetails);
    auto typed = [this](const char *name) {
        auto *c = new QComboBox(fraTransportDetails);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        // NoInsert keeps Enter from adding the typed text to the drop list.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    cboTransport = typed("cboTransport");
    cboStation = typed("cboStation");
    cboGRRRNo = typed("cboGRRRNo");
    cboVehicleNo = typed("cboVehicleNo");
    cboLongNarration = typed("cboLongNarration");
    const QList<QPair<QString, QComboBox *>> transportBoxes = {
        {QStringLiteral("Transport"), cboTransport},
        {QStringLiteral("Delivery At (Port Code)"), cboStation},
        {QStringLiteral("GR/RR No. (Ship Note No.)"), cboGRRRNo},
        {QStringLiteral("Vehicle No."), cboVehicleNo},
    };
    for (int i = 0; i < transportBoxes.size(); ++i) {
        htd->addWidget(label(fraTransportDetails, nullptr, transportBoxes[i].first), 0, i);
        htd->addWidget(transportBoxes[i].second, 1, i);
        htd->setColumnStretch(i, 1);
    }
    htd->addWidget(label(fraTransportDetails, nullptr, QStringLiteral("Narration")), 2, 0);
    htd->addWidget(cboLongNarration, 3, 0, 1, transportBoxes.size());
    hc->addWidget(fraTransportDetails, 3, 0, 1, chargeBoxes.size());
    // Items and charges are both given stretch 1; ShowItems() and ShowCharges() show one and hide
    // the other, so each in turn gets the free height.
    root->addWidget(fraCharges, 1);

    // ---- totals
    fraTotals = panel(this, "fraTotals", QString());
    auto *ht = new QGridLayout(fraTotals);
    ht->setContentsMargins(4, 2, 4, 2);
    ht->setVerticalSpacing(1);
    txtTotalQty = box(fraTotals, "txtTotalQty");
    txtTotalBasic = box(fraTotals, "txtTotalBasic");
    txtTotalDiscount = box(fraTotals, "txtTotalDiscount");
    txtTotalTaxableAmt = box(fraTotals, "txtTotalTaxableAmt");
    txtTotalTaxAmt = box(fraTotals, "txtTotalTaxAmt");
    txtCharges = box(fraTotals, "txtCharges");
    txtTotalAmount = box(fraTotals, "txtTotalAmount");
    txtReceiptAmt = box(fraTotals, "txtReceiptAmt");
    txtBalanceAmt = box(fraTotals, "txtBalanceAmt");
    txtRoundOff = box(fraTotals, "txtRoundOff");
    txtRoundOff->hide();
    cmdPaymentOptions = button(fraTotals, "cmdPaymentOptions", QStringLiteral("Payment"));
    const QStringList totalCaptions = {"Qty", "Basic Amount", "Discount Amt", "Taxable Amt", "Tax Amt.", "Charges",
                                       "Net Amount", "Receipt Amt.", "Bal. / (-) Change"};
    const QList<QLineEdit *> totalBoxes = {txtTotalQty, txtTotalBasic, txtTotalDiscount, txtTotalTaxableAmt, txtTotalTaxAmt,
                                           txtCharges,  txtTotalAmount, txtReceiptAmt,  txtBalanceAmt};
    // Totals flow one way, from the draft to the screen: the boxes are read-only and gather() does
    // not read them. Being read-only, they are also passed over by focusColour().
    for (int i = 0; i < totalBoxes.size(); ++i) {
        ht->addWidget(label(fraTotals, nullptr, totalCaptions[i]), 0, i);
        ht->addWidget(totalBoxes[i], 1, i);
        totalBoxes[i]->setReadOnly(true);
        totalBoxes[i]->setAlignment(Qt::AlignRight);
    }
    ht->addWidget(cmdPaymentOptions, 1, totalBoxes.size());
    root->addWidget(fraTotals);

    // ---- payment split
    fraPayment = panel(this, "fraPayment", QString());
    auto *hy = new QGridLayout(fraPayment);
    hy->setContentsMargins(4, 2, 4, 2);
    lblClose3 = label(fraPayment, "lblClose3", QStringLiteral("Payment Options                X"));
    hy->addWidget(lblClose3, 0, 0, 1, 6);
    // The payment amount boxes are found again by object name when their amount rules are attached
    // further down, so the names have to agree with Orders::PaymentAmountBoxes().
    txtCashAmt = box(fraPayment, "txtCashAmt");
    txtCardAmt = box(fraPayment, "txtCardAmt");
    txtCardTransactionNo1 = box(fraPayment, "txtCardTransactionNo1");
    txteWalletAmt = box(fraPayment, "txteWalletAmt");
    txteWalletTransactionNo = box(fraPayment, "txteWalletTransactionNo");
    txtChequeAmt = box(fraPayment, "txtChequeAmt");
    txtBankTransactionNo = box(fraPayment, "txtBankTransactionNo");
    txtChequeNo = box(fraPayment, "txtChequeNo");
    cboCardAccountName1 = new QComboBox(fraPayment);
    cboCardAccountName1->setObjectName(QStringLiteral("cboCardAccountName1"));
    cboeWalletAccountName = new QComboBox(fraPayment);
    cboeWalletAccountName->setObjectName(QStringLiteral("cboeWalletAccountName"));
    cboBankAccountName = new QComboBox(fraPayment);
    cboBankAccountName->setObjectName(QStringLiteral("cboBankAccountName"));
    cmdOK = button(fraPayment, "cmdOK", QStringLiteral("OK"));
    // Each account box under its caption.
    auto captioned = [this](QComboBox *box, const QString &caption) {
        auto *holder = new QWidget(fraPayment);
        auto *v = new QVBoxLayout(holder);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(label(holder, nullptr, caption));
        // This takes the box out of fraPayment's direct children; findChildren() searches all
        // levels, so the event filter still reaches it.
        box->setParent(holder);
        v->addWidget(box);
        return holder;
    };
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Cash Amt.")), 1, 0);
    hy->addWidget(txtCashAmt, 1, 1);
    hy->addWidget(cmdOK, 1, 5);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Card Amt. 1")), 2, 0);
    hy->addWidget(txtCardAmt, 2, 1);
    hy->addWidget(captioned(cboCardAccountName1, QStringLiteral("Card Account")), 2, 2);
    cmdEditSaleType = button(fraPayment, "cmdEdit3", QStringLiteral("..."));
    cmdEditSaleType->setMaximumWidth(28);
    cmdEditSaleType->setToolTip(QStringLiteral("Sale Type"));
    hy->addWidget(cmdEditSaleType, 2, 5);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Transaction Ref. No.")), 2, 3);
    hy->addWidget(txtCardTransactionNo1, 2, 4);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("eWallet Amt")), 3, 0);
    hy->addWidget(txteWalletAmt, 3, 1);
    hy->addWidget(captioned(cboeWalletAccountName, QStringLiteral("eWallet Account")), 3, 2);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Transaction Ref. No.")), 3, 3);
    hy->addWidget(txteWalletTransactionNo, 3, 4);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Cheque Amt")), 4, 0);
    hy->addWidget(txtChequeAmt, 4, 1);
    hy->addWidget(captioned(cboBankAccountName, QStringLiteral("Bank Account")), 4, 2);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Cheque No.")), 4, 3);
    hy->addWidget(txtChequeNo, 4, 4);
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Transaction Ref. No.")), 5, 3);
    hy->addWidget(txtBankTransactionNo, 5, 4);
    dtpChequeDate = new QDateEdit(fraPayment);
    dtpChequeDate->setObjectName(QStringLiteral("dtpChequeDate"));
    dtpChequeDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpChequeDate->setCalendarPopup(true);
    dtpChequeDate->setDate(Clock::today());
    hy->addWidget(label(fraPayment, nullptr, QStringLiteral("Cheque Date")), 5, 0);
    hy->addWidget(dtpChequeDate, 5, 1);
    root->addWidget(fraPayment);

    // ---- photographs
    fraPhoto = panel(this, "fraPhoto", QString());
    auto *hf = new QGridLayout(fraPhoto);
    lblClosePhoto = label(fraPhoto, "lblClosePhoto", QStringLiteral("X"));
    txtPhotoTitle = box(fraPhoto, "txtPhotoTitle");
    txtPath = box(fraPhoto, "txtPath");
    // Filled by ChoosePhoto() with the place the picture was stored at; a path cannot be typed.
    txtPath->setReadOnly(true);
    cmdChoosePhoto = button(fraPhoto, "cmdEdit1", QStringLiteral("..."));
    cmdAddPhoto = button(fraPhoto, "cmdEdit2", QStringLiteral("Add"));
    Lv6 = list(fraPhoto, "Lv6", {QStringLiteral("Photo Title"), QStringLiteral("Path")}, {1900, 0});
    Lv6->setMaximumHeight(90);
    Lv6->setAlternatingRowColors(false);
    imgDocument = label(fraPhoto, "imgDocument", QString());
    imgDocument->setFixedSize(120, 90);
    imgDocument->setScaledContents(true);
    hf->addWidget(label(fraPhoto, nullptr, QStringLiteral("Photo Title")), 0, 0);
    hf->addWidget(txtPhotoTitle, 0, 1);
    hf->addWidget(label(fraPhoto, nullptr, QStringLiteral("Photo Path")), 1, 0);
    hf->addWidget(txtPath, 1, 1);
    hf->addWidget(cmdChoosePhoto, 1, 2);
    hf->addWidget(cmdAddPhoto, 0, 2);
    hf->addWidget(lblClosePhoto, 0, 3);
    hf->addWidget(Lv6, 2, 0, 1, 3);
    hf->addWidget(imgDocument, 1, 3, 2, 1);
    root->addWidget(fraPhoto);

    // ---- walk-in customer, the order's and the line's additional fields
    fraCashDetails = panel(this, "fraCashDetails", QStringLiteral("Customer Details"));
    auto *hcd = new QGridLayout(fraCashDetails);
    const QStringList cdCaptions = {"Customer Name", "Address", "City / Village", "Phone No.", "Mobile No.",
                                    "PAN Card No.", "Adhar Card No."};
    for (int i = 0; i < 7; ++i) {
        auto *c = new QComboBox(fraCashDetails);
        c->setObjectName(QStringLiteral("cboCD%1").arg(i));
        c->setEditable(true);
        cboCD << c;
        // The first three fields take a full row each; the last four go two to a row. Index 4
        // gives row 3, column 2, and index 6 row 4, column 2. The index is also the position in
        // the draft's customer array.
        const int row = i < 3 ? i : 3 + (i - 3) / 2, col = i < 3 ? 0 : ((i - 3) % 2) * 2;
        hcd->addWidget(label(fraCashDetails, nullptr, cdCaptions[i]), row, col);
        hcd->addWidget(c, row, col + 1, 1, i < 3 ? 3 : 1);
    }
    root->addWidget(fraCashDetails);
    fraVoucherAdditional = panel(this, "fraVoucherAdditional", QStringLiteral("Additional Information"));
    fraAdditional = panel(this, "fraAdditional", QStringLiteral("Additional Fields"));
    auto *hva = new QGridLayout(fraVoucherAdditional);
    auto *had = new QGridLayout(fraAdditional);
    // Two panels of ten are filled side by side, five fields to a row: index 7 lands in row 1 with
    // its caption in column 4 and its box in column 5. shapeAdditionalFields() later hides the
    // fields not in use.
    for (int i = 0; i < 10; ++i) {
        auto *c = new QComboBox(fraVoucherAdditional);
        c->setObjectName(QStringLiteral("cboVA%1").arg(i));
        c->setEditable(true);
        cboVA << c;
        lblVA << label(fraVoucherAdditional, "lblVA", QStringLiteral("Additional %1").arg(i + 1));
        lblVA.last()->setObjectName(QStringLiteral("lblVA%1").arg(i));
        hva->addWidget(lblVA.last(), i / 5, (i % 5) * 2);
        hva->addWidget(c, i / 5, (i % 5) * 2 + 1);
        QLineEdit *e = box(fraAdditional, "txtItemAdditional");
        e->setObjectName(QStringLiteral("txtItemAdditional%1").arg(i));
        txtItemAdditional << e;
        lblF << label(fraAdditional, "lblF", QStringLiteral("Field %1").arg(i + 1));
        lblF.last()->setObjectName(QStringLiteral("lblF%1").arg(i));
        had->addWidget(lblF.last(), i / 5, (i % 5) * 2);
        had->addWidget(e, i / 5, (i % 5) * 2 + 1);
    }
    root->addWidget(fraVoucherAdditional);
    root->addWidget(fraAdditional);
    fraBroker = panel(this, "fraBroker", QString());
    auto *hbk = new QHBoxLayout(fraBroker);
    cboBrokerName = new QComboBox(fraBroker);
    cboBrokerName->setObjectName(QStringLiteral("cboBrokerName"));
    cboBrokerName->setPlaceholderText(QStringLiteral("Select Agent Name"));
    hbk->addWidget(label(fraBroker, nullptr, QStringLiteral("Salesman Name")));
    hbk->addWidget(cboBrokerName, 1);
    root->addWidget(fraBroker);

    Lv4 = list(this, "Lv4",
               {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("Parameter"), QStringLiteral("Value"),
                QStringLiteral("Style"), QStringLiteral("Qty"), QStringLiteral("TransactionID"), QStringLiteral("AutoSrNo")},
               {});
    Lv4->hide();
    // The item strip: price, tax, stock and last rate show; group, HSN and
    // the measurement flag are held for the print and stay hidden.
    lblPTS = label(this, "lblPTS", QString());
    lblVatPercentage = label(this, "lblVatPercentage", QString());
    lblAvailable = label(this, "lblAvailable", QString());
    lblLastRate = label(this, "lblLastRate", QString());
    lblGroup = label(this, "lblGroup", QString());
    lblHSN = label(this, "lblHSN", QString());
    lblMeasurement = label(this, "lblMeasurement", QString());
    for (QLabel *l : {lblGroup, lblHSN, lblMeasurement})
        l->hide();
    auto *info = new QHBoxLayout;
    for (QLabel *l : {lblPTS, lblVatPercentage, lblAvailable, lblLastRate})
        info->addWidget(l);
    info->addStretch(1);
    root->addLayout(info);

    // hide() marks a panel as hidden even before the window is up, so isHidden() can serve as its
    // on/off state later.
    for (QGroupBox *g : {fraCharges, fraPayment, fraPhoto, fraMeasurement, fraAccount, fraLvTemp, fraNetRate,
                         fraCashDetails, fraVoucherAdditional, fraAdditional, fraNavigation, fraBroker})
        g->hide();

    // ---- opening
    try {
        // One try covers the whole block: the first exception skips everything after it, and the
        // window still opens with the lists and settings read so far.
        m_draft.roundEachItem = Orders::ReadRoundEachItem(gCompanyDb);
        m_draft.numberingMode = Orders::GetVchNumber(gCompanyDb);
        cboSaleTypeName->addItems(Orders::LoadAllPurchaseType(gCompanyDb));
        cboBillSundryName->addItems(Orders::LoadAllBillSundry(gCompanyDb));
        // A series or charge made while the screen is open (F3, or its own
        // window) is in the list the next time the box gets the focus.
        AppKeys::RefillOnFocus(cboSaleTypeName, [this] {
            cboSaleTypeName->clear();
            cboSaleTypeName->addItems(Orders::LoadAllPurchaseType(gCompanyDb));
        });
        AppKeys::RefillOnFocus(cboBillSundryName, [this] {
            cboBillSundryName->clear();
            cboBillSundryName->addItems(Orders::LoadAllBillSundry(gCompanyDb));
        });
        // Takes accounts of groups 12 and 28 and of the groups directly beneath them; groups
        // nested deeper are not reached. The one list serves the bank, card and e-wallet boxes.
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT AccountName FROM Account WHERE AccountsGroupID IN (12, 28) OR AccountsGroupID IN "
            "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (12, 28)) ORDER BY AccountName"));
        QStringList banks;
        while (q.next())
            banks << q.value(0).toString();
        for (QComboBox *c : {cboBankAccountName, cboCardAccountName1, cboeWalletAccountName})
            c->addItems(banks);
        QSqlQuery agents = gCompanyDb.query(
            QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID = 33 ORDER BY AccountName"));
        cboBrokerName->addItem(QStringLiteral("N.A."));
        while (agents.next())
            cboBrokerName->addItem(agents.value(0).toString());
        cboBrokerName->setCurrentIndex(0);
        shapeAdditionalFields();
        // The limits have to be in the draft before today's date is fitted between them: a day
        // before the minimum becomes the minimum, one after a valid maximum becomes the maximum,
        // and an invalid maximum sets no upper limit.
        Orders::BoundDates(m_draft, gCompanyDb);
        const QDate today = Clock::today();
        m_draft.date.value = today < m_draft.date.min ? m_draft.date.min
                             : (m_draft.date.max.isValid() && today > m_draft.date.max) ? m_draft.date.max
                                                                                         : today;
        m_draft.date.text = FormatDMY(m_draft.date.value);
        Orders::ProposeOrderDate(m_draft, gCompanyDb, today);
        // Comes after the order date has been proposed, so both following dates start from the day
        // finally chosen. This sets their values and leaves their texts alone.
        m_draft.tryDate.value = m_draft.deliveryDate.value = m_draft.date.value;
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // show() does not write the series, so the draft is given what the box shows.
    m_draft.saleTypeName = cboSaleTypeName->currentText();
    show();
    // The right to add decides whether the save button shows at all.
    UserRights::GetUserPositionAdd(UserRights::kOrder, cmdSave);
    OrderSaving::Wire(this);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSale::cmdPrint_Click);

    // ---- wiring
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QTableWidget *>(w))
            w->installEventFilter(this);
    // A date edit is none of the three types tested above, yet Enter has to pass through it on the
    // way through the payment boxes.
    dtpChequeDate->installEventFilter(this);
    // The amount, quantity and rate boxes are amount boxes, made so after
    // the window's own filter so that a refused key never reaches it.
    for (const auto &[amountBox, field] : std::initializer_list<std::pair<QLineEdit *, QString>>{
             {txtQty, QStringLiteral("Qty")},
             {txtSelectedPrice, QStringLiteral("Price")},
             {txtBasicAmount, QStringLiteral("Basic Amt")},
             {txtDiscountAmt, QStringLiteral("Dis Amt.")},
             {txtTaxAmt, QStringLiteral("Tax Amt")},
             {txtSubtotal, QStringLiteral("Amount")},
             {txtNetRate, QStringLiteral("Net Price")},
             {txtOnValue, QStringLiteral("On Value")},
             {txtAmount, QStringLiteral("Charge Amount")}})
        // The quantity takes any figures; the prices are prices (the one
        // rule of prices: never below zero, paise at most) and the amounts
        // money: paise at most. No figure of a line is below zero
        // (Orders::kLineSign; its discount at most its basic amount, told by
        // the rule show() keeps); a charge's amount and the value it is
        // worked on neither: its type says whether it adds or takes off.
        if (amountBox == txtSelectedPrice || amountBox == txtNetRate)
            AmountBox::AttachPrice(amountBox, field);
        else
            AmountBox::Attach(amountBox, field,
                              amountBox == txtOnValue || amountBox == txtAmount ? VoucherStore::kChargeSign
                                                                                : Orders::kLineSign,
                              amountBox == txtQty ? -1 : AmountBox::kPaise);
    // What is received is money never below zero; the line's discount by
    // rate is a line's discount rate and the charge's rate a rate.
    for (const Orders::PaymentAmountBox &b : Orders::PaymentAmountBoxes())
        AmountBox::Attach(findChild<QLineEdit *>(QLatin1String(b.control)), QLatin1String(b.caption), Orders::kPaymentSign,
                          AmountBox::kPaise);
    AmountBox::AttachDiscountRate(txtDiscountRate, QStringLiteral("Dis. [%]"));
    AmountBox::AttachRate(txtPercentage, QStringLiteral("Charge Rate"));
    // A typed date is tried on a separate draft that is given just the order date, so a refused
    // one leaves m_draft untouched. The box gets back either the completed date with its text or
    // the refusal, and an accepted date goes to takeOrderDate().
    EntryDateBox::Attach(txtDate, {[this](const QString &typed) {
                                       Orders::OrderDraft probe;
                                       probe.date = m_draft.date;
                                       probe.date.text = typed;
                                       const QString refusal = Orders::CompleteOrderDate(probe, Clock::today());
                                       return refusal.isEmpty()
                                                  ? EntryDateBox::Reading{probe.date.value, probe.date.text, {}}
                                                  : EntryDateBox::Reading::Refused(refusal);
                                   },
                                   {}, [this] { return m_draft.date.value; },
                                   [this](const QDate &d) { takeOrderDate(d); }});
    // These labels act as buttons. A QLabel has no clicked signal and the loop above skipped
    // labels, so they get the filter here and eventFilter() answers their mouse release.
    for (QLabel *l : {lblLastRecord, lblClose2, lblClose3, lblClosePhoto}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    // textEdited fires for the user's typing and not for setText(), so show() can rewrite the
    // boxes without setting off these handlers again. That holds for the line and payment boxes
    // below too.
    connect(txtAccount, &QLineEdit::textEdited, this, &frmSale::AccountLoad);
    // The bill follows the party and the series their boxes name as the user
    // types or picks them, before any box is left: a name typed whole and
    // never picked (an account the party list leaves out, as Cash), a series
    // chosen and Save clicked at once, all show the tax the save posts.
    connect(txtAccount, &QLineEdit::textEdited, this, &frmSale::TakePartyAndSeries);
    connect(cboSaleTypeName, &QComboBox::activated, this, &frmSale::TakePartyAndSeries);
    connect(cboSaleTypeName->lineEdit(), &QLineEdit::textEdited, this, &frmSale::TakePartyAndSeries);
    connect(txtItemName, &QLineEdit::textEdited, this, &frmSale::LoadItemList);
    // Each figure is tied to its own rule, so the draft learns which one the user changed;
    // lineChanged() supplies the steps common to them.
    connect(txtQty, &QLineEdit::textEdited, this, [this] { lineChanged(&Orders::OnQtyChanged); });
    connect(txtSelectedPrice, &QLineEdit::textEdited, this, [this] { lineChanged(&Orders::OnPriceChanged); });
    connect(txtTaxAmt, &QLineEdit::textEdited, this, [this] { lineChanged(&Orders::OnTaxAmtChanged); });
    connect(txtBasicAmount, &QLineEdit::textEdited, this, [this] { lineChanged(&Orders::OnBasicAmountChanged); });
    connect(txtDiscountRate, &QLineEdit::textEdited, this, [this] { lineChanged(&Orders::OnDiscountRateChanged); });
    connect(txtDiscountAmt, &QLineEdit::textEdited, this, [this] { lineChanged(&Orders::OnDiscountAmtChanged); });
    // What the user types into the cash box is theirs: the bill's total is
    // no longer proposed there.
    connect(txtCashAmt, &QLineEdit::textEdited, this, [this] { m_draft.payment.cashTyped = true; });
    for (QLineEdit *e : {txtCashAmt, txtCardAmt, txteWalletAmt, txtChequeAmt})
        connect(e, &QLineEdit::textEdited, this, [this] {
            gather();
            Orders::CalculateAllAmt(m_draft);
            show();
        });
    connect(cmdItemsEntry, &QPushButton::clicked, this, &frmSale::ShowItems);
    connect(cmdCharges, &QPushButton::clicked, this, &frmSale::ShowCharges);
    connect(cmdPaymentOptions, &QPushButton::clicked, this, &frmSale::ShowPayment);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        fraPayment->hide();
        cmdClose->setFocus();
    });
    // isHidden() tells whether the panel itself was hidden; isVisible() would also be false
    // whenever the window around it is not on screen.
    connect(cmdAttach, &QPushButton::clicked, this, [this] { fraPhoto->setVisible(fraPhoto->isHidden()); });
    connect(cmdClose, &QPushButton::clicked, this, &frmSale::GetCloseForm);
    // An order entered is dropped only after Yes, however the window is
    // closed.
    Windows::GuardEntry(this, [this] {
        // The draft can lag behind the boxes, so they are gathered before it is asked whether
        // anything was entered.
        gather();
        return Orders::HoldsEntry(m_draft);
    });
    connect(cmdChoosePhoto, &QPushButton::clicked, this, &frmSale::ChoosePhoto);
    connect(cmdAddPhoto, &QPushButton::clicked, this, &frmSale::AddPhoto);
    connect(cmdCustomer, &QPushButton::clicked, this, [this] {
        fraCashDetails->show();
        cboCD[0]->setFocus();
    });
    connect(cmdVoucherAdditional, &QPushButton::clicked, this, [this] {
        fraVoucherAdditional->show();
        cboVA[0]->setFocus();
    });
    connect(cmdLineAdditional, &QPushButton::clicked, this, [this] {
        fraAdditional->show();
        txtItemAdditional[0]->setFocus();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmSale::AddCharge);
    connect(cmdEditNewParty, &QPushButton::clicked, this, [] {
        MasterHandBack::RegisterBuiltIn();
        MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("Order"), QStringLiteral("cboAccountsGroupName"),
                             QStringLiteral("CUSTOMERS"));
    });
    connect(cmdEditParty, &QPushButton::clicked, this, [this] {
        if (txtAccount->text().isEmpty()) {
            MsgBox::Show(QStringLiteral("Fill Up Proper AccountName"), MsgBox::vbInformation);
            txtAccount->setFocus();
            return;
        }
        // LoadAccountForEdit() takes no arguments; the kind of record and its name reach it
        // through these two globals, which is why both are set first.
        gOpenContext = QStringLiteral("Ledger");
        gOpenRecordName = txtAccount->text();
        ModVoucherUpdate::LoadAccountForEdit();
    });
    connect(cmdEditSaleType, &QPushButton::clicked, this, [this] {
        try {
            openMaster(cboSaleTypeName, true);
        } catch (const std::exception &e) {
            ShowError(e);
        }
    });
    connect(LvAccount, &QTableWidget::currentCellChanged, this, &frmSale::showPartyDetails);
    // A row merely selected in the item list shows that item's stock.
    connect(LvItem, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The row is -1 when the list loses its current cell, for instance when it is emptied.
        if (row < 0)
            return;
        gather();
        // Moving through the list already sets the draft's item id, while the name box keeps what
        // was typed. Just the id and the stock label are refreshed, as a full show() would rebuild
        // the lists as well.
        m_draft.entry.itemId = frm_sale::cell(LvItem, row, 0);
        try {
            Orders::GetItemStock(m_draft, gCompanyDb);
        } catch (const std::exception &e) {
            ShowError(e);
        }
        txtItemID->setText(m_draft.entry.itemId);
        lblAvailable->setText(m_draft.entry.available);
    });
    // The order number is proposed as its box takes the focus, selected so
    // that a number typed replaces it; one the user typed stays.
    ProposedNumber::ProposeOnFocus(txtBillNo, [this] {
        gather();
        try {
            Orders::ProposeNumbers(m_draft, gCompanyDb);
        } catch (...) {
            // the boxes keep what they hold
        }
        show();
    });
    // Entry boxes start in their colour without the focus.
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
            focusColour(w, false);
    connect(Lv1, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        gather();
        // The row number doubles as the position in m_draft.lines, because fill() writes the lines
        // in order. The line's values come back through the entry boxes, and its measurement grid
        // opens if it has rows.
        Orders::ReopenLine(m_draft, row);
        show();
        fraLvTemp->hide();
        if (!m_draft.entry.grid.empty())
            fraMeasurement->show();
        FocusWithoutList(cboEntryType);
    });
    connect(Lv2, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        gather();
        Orders::ReopenCharge(m_draft, row);
        // show() does not write the charge's name, so it is put into the box by hand below.
        show();
        // The charge comes back with its own figures: leaving its box keeps
        // them.
        cboBillSundryName->setEditText(m_draft.charge.name);
        PickList::Taken(cboBillSundryName);
        cboBillSundryName->setFocus();
    });
    PickList::TakeOnClick(LvAccount);
    PickList::TakeOnClick(LvItem);
    PickList::TakeTypedOnLeave(txtAccount, LvAccount, 1);
    PickList::TakeTypedOnLeave(txtItemName, LvItem, 1);
    PickList::OnChosen(cboBillSundryName, [this] { ChooseCharge(); });
    resize(1000, 700);
    txtDate->setFocus();
}

// Copies the boxes into the draft and changes nothing on screen. It leaves out what the draft
// alone decides: the account and item ids, party details, lines, charges, measurements,
// photographs and totals. Since it overwrites every field it does read, values set in the draft
// have to be shown before the next call, or they are lost.
void frmSale::gather()
{
    Orders::OrderDraft &d = m_draft;
    d.tranType = txtTranType->text();
    // The Save button's caption is the mode: "&Update" rewrites a loaded order.
    d.updating = cmdSave->text() == QLatin1String("&Update");
    d.voucherId = txtVoucherID->text();
    d.vchNo = txtVchNo->text();
    d.billNo = txtBillNo->text();
    // Just the texts are taken. The date values change when a text is completed and checked, so
    // text and value can differ until then.
    d.date.text = txtDate->text();
    d.tryDate.text = txtTryDate->text();
    d.deliveryDate.text = txtDeliveryDate->text();
    d.deliveryMode = cboDeliveryMode->currentText();
    d.narration = cboLongNarration->currentText();
    d.transport = cboTransport->currentText();
    d.grrrNo = cboGRRRNo->currentText();
    d.vehicleNo = cboVehicleNo->currentText();
    d.station = cboStation->currentText();
    d.saleTypeName = cboSaleTypeName->currentText();
    d.account = txtAccount->text();
    Orders::LineEntry &e = d.entry;
    e.entryType = cboEntryType->currentText();
    e.itemName = txtItemName->text();
    e.descriptions = txtDescriptions->text();
    e.qty = txtQty->text();
    e.selectedPrice = txtSelectedPrice->text();
    e.basicAmount = txtBasicAmount->text();
    e.discountRate = txtDiscountRate->text();
    e.discountAmt = txtDiscountAmt->text();
    e.taxAmt = txtTaxAmt->text();
    e.subtotal = txtSubtotal->text();
    e.netRate = txtNetRate->text();
    // Bounded by the table and the draft alike, as the two can have different numbers of rows
    // until show() has rebuilt the table. Column 0 is skipped because the parameter names cannot
    // be edited.
    for (int r = 0; r < Grid->rowCount() && r < static_cast<int>(e.grid.size()); ++r) {
        e.grid[r].value = frm_sale::cell(Grid, r, 1);
        e.grid[r].style = frm_sale::cell(Grid, r, 2);
    }
    // One index serves two sets of ten: the fields of the line being entered and those of the
    // whole order.
    for (int i = 0; i < 10; ++i) {
        e.additional[i] = txtItemAdditional[i]->text();
        d.additional[i] = cboVA[i]->currentText();
    }
    for (int i = 0; i < 7; ++i)
        d.customer[i] = cboCD[i]->currentText();
    Orders::ChargeEntry &c = d.charge;
    // The charge's symbol and lock have no box read here, so they stay as the draft has them.
    c.name = cboBillSundryName->currentText();
    c.onValue = txtOnValue->text();
    c.percentage = txtPercentage->text();
    c.type = txtBillSundryType->text();
    c.amount = txtAmount->text();
    Orders::Payment &p = d.payment;
    p.cash = txtCashAmt->text();
    p.card = txtCardAmt->text();
    p.cardAccount = cboCardAccountName1->currentText();
    p.cardRef = txtCardTransactionNo1->text();
    p.ewallet = txteWalletAmt->text();
    p.ewalletAccount = cboeWalletAccountName->currentText();
    p.ewalletRef = txteWalletTransactionNo->text();
    p.cheque = txtChequeAmt->text();
    p.bankAccount = cboBankAccountName->currentText();
    p.bankRef = txtBankTransactionNo->text();
    p.chequeNo = txtChequeNo->text();
    p.chequeDate = dtpChequeDate->date();
}

// Rebuilds the lists from the draft. Rows stand in draft order, which lets ReopenLine, DeleteLine
// and their charge counterparts work with the list's row number. A rebuild makes new items, so
// colours set on the old ones have to be applied again.
void frmSale::showLines()
{
    frm_sale::fill(Lv1, m_draft.lines);
    // Sale lines are drawn in blue once the totals are computed.
    for (int r = 0; r < Lv1->rowCount(); ++r)
        if (m_draft.lines[r][Orders::kE] == QLatin1String("S"))
            for (int c = 1; c < Orders::kLineColumns - 1; ++c)
                if (QTableWidgetItem *i = Lv1->item(r, c))
                    i->setForeground(QColor(9, 26, 205));
    frm_sale::fill(Lv2, m_draft.charges);
    frm_sale::fill(Lv4, m_draft.measurements);
    Lv6->setRowCount(static_cast<int>(m_draft.photos.size()));
    for (int r = 0; r < Lv6->rowCount(); ++r) {
        Lv6->setItem(r, 0, new QTableWidgetItem(m_draft.photos[r].title));
        Lv6->setItem(r, 1, new QTableWidgetItem(m_draft.photos[r].path));
    }
}

// Writes the draft to the screen; it does not open the window, although it has the name of
// QWidget::show(). That function is not virtual, so a call through a QWidget pointer opens the
// window, while a plain show() inside this class lands here. Callers run gather() first where the
// user may have typed.
void frmSale::show()
{
    const Orders::OrderDraft &d = m_draft;
    // Writes a box only when its text differs. setText() moves the caret to the end, so rewriting
    // an unchanged box would throw the user out of the middle of a figure being typed.
    auto put = [](QLineEdit *e, const QString &t) {
        if (e->text() != t)
            e->setText(t);
    };
    put(txtTranType, d.tranType);
    put(txtVoucherID, d.voucherId);
    put(txtVchNo, d.vchNo);
    put(txtBillNo, d.billNo);
    put(txtDate, d.date.text);
    put(txtTryDate, d.tryDate.text);
    put(txtDeliveryDate, d.deliveryDate.text);
    put(txtAccount, d.account);
    put(txtAccountID, d.accountId);
    // An empty label in the draft falls back to its bare caption, so the line does not go blank
    // without a party.
    lblPartyGSTNo->setText(d.gstLabel.isEmpty() ? QStringLiteral("GST No. : ") : d.gstLabel);
    lblPartyPANNo->setText(d.mobileLabel.isEmpty() ? QStringLiteral("Mobile : ") : d.mobileLabel);
    lblPartyBal->setText(d.balanceLabel.isEmpty() ? QStringLiteral("Balance :") : d.balanceLabel);
    const Orders::LineEntry &e = d.entry;
    put(txtItemID, e.itemId);
    put(txtItemName, e.itemName);
    put(txtDescriptions, e.descriptions);
    put(txtQty, e.qty);
    put(txtSelectedPrice, e.selectedPrice);
    put(txtBasicAmount, e.basicAmount);
    put(txtDiscountRate, e.discountRate);
    put(txtDiscountAmt, e.discountAmt);
    // The discount's most is the basic amount the line holds now.
    if (AmountBox::IsAttached(txtDiscountAmt))
        AmountBox::SetRule(txtDiscountAmt, Orders::DiscountAmountRule(e));
    put(txtTaxAmt, e.taxAmt);
    put(txtSubtotal, e.subtotal);
    put(txtNetRate, e.netRate);
    for (int i = 0; i < 10; ++i) {
        put(txtItemAdditional[i], e.additional[i]);
        if (cboVA[i]->currentText() != d.additional[i])
            cboVA[i]->setEditText(d.additional[i]);
    }
    for (int i = 0; i < 7; ++i)
        if (cboCD[i]->currentText() != d.customer[i])
            cboCD[i]->setEditText(d.customer[i]);
    // The series, the delivery mode, the three payment accounts and the charge name are not
    // written by this method. Code that changes them in the draft has to set the box itself, as
    // LoadForUpdate() does for the first five, or the next gather() brings the old text back.
    for (const auto &[box, text] : {std::pair{cboLongNarration, &d.narration}, std::pair{cboTransport, &d.transport},
                                    std::pair{cboGRRRNo, &d.grrrNo}, std::pair{cboVehicleNo, &d.vehicleNo},
                                    std::pair{cboStation, &d.station}})
        if (box->currentText() != *text)
            box->setEditText(*text);
    lblAvailable->setText(e.available);
    lblPTS->setText(e.pts);
    lblVatPercentage->setText(e.vat);
    lblGroup->setText(e.group);
    lblHSN->setText(e.hsn);
    lblMeasurement->setText(e.measurement);
    lblLastRate->setText(e.lastRate);
    Grid->setRowCount(static_cast<int>(e.grid.size()));
    for (int r = 0; r < Grid->rowCount(); ++r) {
        auto *p = new QTableWidgetItem(e.grid[r].parameter);
        p->setFlags(p->flags() & ~Qt::ItemIsEditable);
        Grid->setItem(r, 0, p);
        Grid->setItem(r, 1, new QTableWidgetItem(e.grid[r].value));
        Grid->setItem(r, 2, new QTableWidgetItem(e.grid[r].style));
    }
    const Orders::ChargeEntry &c = d.charge;
    put(txtOnValue, c.onValue);
    put(txtPercentage, c.percentage);
    put(txtBillSundryType, c.type);
    put(txtAmount, c.amount);
    for (QLineEdit *b : {txtOnValue, txtPercentage, txtBillSundryType}) {
        // The lock follows the charge, and the grey background tells the user why the box takes no
        // typing. focusColour() leaves these three boxes alone, so the grey survives a change of
        // focus.
        b->setReadOnly(c.locked);
        QPalette pal = b->palette();
        pal.setColor(QPalette::Base, VbColor(c.locked ? 0xC0C0C0 : 0xF3F3ED));
        b->setPalette(pal);
    }
    // Has to follow the loop, which would otherwise open the type box for an unlocked charge.
    txtBillSundryType->setReadOnly(true);
    const Orders::Totals &t = d.totals;
    put(txtTotalQty, t.qty);
    put(txtTotalBasic, t.basic);
    put(txtTotalDiscount, t.discount);
    put(txtTotalTaxableAmt, t.taxable);
    put(txtTotalTaxAmt, t.tax);
    put(txtCharges, t.charges);
    put(txtTotalAmount, t.amount);
    put(txtReceiptAmt, t.receipt);
    put(txtBalanceAmt, t.balance);
    put(txtRoundOff, t.roundOff);
    const Orders::Payment &p = d.payment;
    put(txtCashAmt, p.cash);
    put(txtCardAmt, p.card);
    put(txtCardTransactionNo1, p.cardRef);
    put(txteWalletAmt, p.ewallet);
    put(txteWalletTransactionNo, p.ewalletRef);
    put(txtChequeAmt, p.cheque);
    put(txtBankTransactionNo, p.bankRef);
    put(txtChequeNo, p.chequeNo);
    // An invalid date in the draft leaves the date box as it stands.
    if (p.chequeDate.isValid() && dtpChequeDate->date() != p.chequeDate)
        dtpChequeDate->setDate(p.chequeDate);
    // The rebuild empties the line and charge lists first, so they lose their current row here; a
    // handler that needs the row has to read it before show().
    showLines();
}

// Returns a copy of the draft with the latest typing in it; changing the copy does not reach the
// window.
Orders::OrderDraft frmSale::Draft()
{
    gather();
    return m_draft;
}

// Takes over just the voucher and order numbers given by the save, with the proposals that belong
// to them. The rest of the saved copy is ignored in favour of what the boxes hold now, which
// gather() has just collected.
void frmSale::ShowSavedNumbers(const Orders::OrderDraft &saved)
{
    gather();
    m_draft.voucherId = saved.voucherId;
    m_draft.vchNo = saved.vchNo;
    m_draft.billNo = saved.billNo;
    m_draft.proposedVchNo = saved.proposedVchNo;
    m_draft.proposedBillNo = saved.proposedBillNo;
    show();
}

void frmSale::message(const QString &text, int style) { MsgBox::Show(text, style); }

// The common path for a typed figure: collect the boxes, apply the rule, publish the party, show
// the result. An exception is shown and the method carries on, so the screen then displays
// whatever the rule had set before it failed.
void frmSale::lineChanged(void (*rule)(Orders::OrderDraft &, const Db *))
{
    gather();
    try {
        rule(m_draft, &gCompanyDb);
    } catch (const std::exception &ex) {
        ShowError(ex);
    }
    publishParty();  // the line's tax looked the party up again
    show();
}

void frmSale::TakePartyAndSeries()
{
    // A lambda without captures converts to the plain function pointer lineChanged() takes; one
    // that captured this would not. The database comes as a pointer, so it is tested before a
    // reference is made of it.
    lineChanged([](Orders::OrderDraft &d, const Db *db) {
        if (db)
            Orders::ReadPartyAndSeries(d, *db);
    });
}

// Looks nothing up: it copies what the draft holds, so it belongs right after a lookup or after a
// saved order has been put in the draft.
void frmSale::publishParty()
{
    // The party last looked up on an entry screen, for the screens and
    // prints that read it.
    gPartyStateCode = m_draft.partyStateCode;
    gPartyGSTIN = m_draft.partyGSTIN;
    gPartyEmail = m_draft.partyEmail;
    gPartyCity = m_draft.partyCity;
}

// Lists the accounts found for the text in the party box and opens the list. If the query fails
// the old rows stay and the list still opens. Opening one pick list closes the other.
void frmSale::AccountLoad()
{
    try {
        const auto hits = Orders::AccountLoad(gCompanyDb, txtAccount->text());
        QList<QStringList> rows;
        for (const Orders::AccountHit &h : hits)
            rows << QStringList{QString::number(h.id), h.name,  h.group, h.city,  h.balance,
                                h.address,             h.address2, h.phone, h.mobile, h.gstin,
                                h.pan,                 h.adhar,  h.stateCode, PlainNumber(h.amount1)};
        frm_sale::fillTexts(LvAccount, rows);
        // item() cannot be null here: the rows above bring a text for every column, the balance
        // included.
        for (int r = 0; r < LvAccount->rowCount(); ++r)
            LvAccount->item(r, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    fraLvTemp->hide();
    fraAccount->show();
}

// The item counterpart of AccountLoad(). Column 0, the id, is hidden but read when a row is
// selected; column 1, the name, is what Enter puts in the box.
void frmSale::LoadItemList()
{
    try {
        const auto hits = Orders::LoadItem(gCompanyDb, txtItemName->text());
        QList<QStringList> rows;
        for (const Orders::ItemHit &h : hits)
            rows << QStringList{QString::number(h.id), h.name, h.shortName, h.slab};
        frm_sale::fillTexts(LvItem, rows);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    fraAccount->hide();
    fraLvTemp->show();
}

// Called when the date box accepts a date. The text is written from the value after set(), not
// from the argument, so the two agree. Confirming the date already held returns before
// FollowOrderDate(), so whatever depends on a changed date is left alone.
void frmSale::takeOrderDate(const QDate &date)
{
    gather();
    const QDate before = m_draft.date.value;
    m_draft.date.set(date);
    m_draft.date.text = FormatDMY(m_draft.date.value);
    if (m_draft.date.value == before)
        return;
    try {
        const QString refusal = Orders::FollowOrderDate(m_draft, gCompanyDb);
        if (!refusal.isEmpty())
            message(refusal, MsgBox::vbOKOnly);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    show();
}

// Turns the typed name into a party. When none is found, the cursor goes back to the name box and
// the typed name can be corrected. When one is, its balance and any missing dates are filled in
// before show(), the list closes and the order number is next.
void frmSale::PickParty()
{
    gather();
    try {
        const bool found = Orders::PickaccName(m_draft, gCompanyDb);
        // Runs before the result is tested, so the globals follow the draft after an unsuccessful
        // lookup as well.
        publishParty();
        if (!found) {
            show();
            txtAccount->setFocus();
            return;
        }
        Orders::GetBalance(m_draft, gCompanyDb);
        const QString refusal = Orders::ProposeMissingDates(m_draft, gCompanyDb);
        if (!refusal.isEmpty())
            message(refusal, MsgBox::vbOKOnly);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    show();
    fraAccount->hide();
    txtBillNo->setFocus();
}

// Without a match the method leaves before show(), and the typed name and open list stay for
// another try. An item with measurements opens its grid; another goes straight on to the
// description.
void frmSale::PickItem()
{
    gather();
    try {
        if (!Orders::PickItem(m_draft, gCompanyDb)) {
            txtItemName->setFocus();
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    show();
    fraLvTemp->hide();
    if (!m_draft.entry.measured) {
        txtDescriptions->setFocus();
    } else {
        fraMeasurement->show();
        // The cursor enters the grid when it has a row and addValue is empty; column 1 is the
        // first that can be edited.
        if (m_draft.entry.addValue.isEmpty() && !m_draft.entry.grid.empty()) {
            Grid->setCurrentCell(0, 1);
            Grid->setFocus();
        }
    }
}

// Moves the entry boxes into the list as a line. A refusal ends here without show(), so the boxes
// keep their contents for correction; otherwise the cursor goes back to the entry type for the
// next line.
void frmSale::AddValue()
{
    gather();
    try {
        const QString refusal = Orders::AddValue(m_draft, gCompanyDb);
        if (!refusal.isEmpty()) {
            message(refusal, MsgBox::vbInformation);
            // The tests run from the particular to the general: the missing series, a basic amount
            // at odds with the line, a box the message names, and the item name when none of these
            // fits.
            if (refusal == Orders::kOrderNeedsSaleType)
                cboSaleTypeName->setFocus();
            else if (Orders::TypedBasicContradicts(m_draft.entry))
                txtBasicAmount->setFocus();
            else if (QLineEdit *named = AmountBox::NamedBy(this, refusal))
                named->setFocus();
            else
                txtItemName->setFocus();
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    show();
    fraMeasurement->hide();
    FocusWithoutList(cboEntryType);
}

// Collects the outcome in two variables, since the screen has to be refreshed before the cursor is
// placed: named is the box to correct, and null sends the cursor to the charge name. If
// Orders::AddCharge throws, added stays false and the steps for an added charge are skipped.
void frmSale::AddCharge()
{
    gather();
    bool added = false;
    QWidget *named = nullptr;
    try {
        const QString refusal = Orders::AddCharge(m_draft, gCompanyDb);
        added = refusal.isEmpty();
        if (!added) {
            message(refusal, MsgBox::vbCritical);
            // The cursor goes back into the box the refusal names, the
            // amount for one of no amount; a charge not chosen is the name's.
            named = AmountBox::NamedBy(this, refusal);
            if (!named && refusal == Orders::kChargeNeedsAmount)
                named = txtAmount;
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    show();
    // The box still shows the charge added: leaving it fills it afresh.
    if (added) {
        PickList::Forget(cboBillSundryName);
        // A head the shop made to bear GST gets none here: said at once.
        try {
            // back() needs at least one charge, which is why this stays under added. The charge is
            // in the list by now, so a failure in this check shows its error and takes nothing
            // back.
            const QString untaxed = BillSundries::NoGstOnChargeNotice(
                gCompanyDb, m_draft.charges.back()[Orders::kChargeID].toLongLong());
            if (!untaxed.isEmpty())
                MsgBox::Show(untaxed, MsgBox::vbInformation, QStringLiteral("GST on Charges"));
        } catch (const std::exception &e) {
            ShowError(e);
        }
    }
    (named ? named : static_cast<QWidget *>(cboBillSundryName))->setFocus();
}

// Reached with F4 in the measurement grid. The cells typed so far are gathered before the
// clipboard text is worked in.
void frmSale::PasteMeasurements()
{
    gather();
    Orders::PasteMeasurements(m_draft, QGuiApplication::clipboard()->text());
    show();
}

// An error returns before show(), so the grid stays as typed; on success the cursor goes to the
// first value if there is a row.
void frmSale::GetLastMeasurementRecord()
{
    gather();
    try {
        Orders::GetLastMeasurementRecord(m_draft, gCompanyDb);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    show();
    if (Grid->rowCount() > 0) {
        Grid->setCurrentCell(0, 1);
        Grid->setFocus();
    }
}

// ShowItems() and ShowCharges() work like two tabs: each shows its panel, hides the other and
// swaps the button colours, so a change to one usually needs its match in the other.
void frmSale::ShowItems()
{
    cmdItemsEntry->setStyleSheet(QStringLiteral("background:#3E79A6; color:white;"));
    cmdCharges->setStyleSheet(QStringLiteral("background:#FEFFF2; color:#3E79A6;"));
    fraCharges->hide();
    fraItems->show();
    txtItemName->setFocus();
}

void frmSale::ShowCharges()
{
    cmdCharges->setStyleSheet(QStringLiteral("background:#3E79A6; color:white;"));
    cmdItemsEntry->setStyleSheet(QStringLiteral("background:#FEFFF2; color:#3E79A6;"));
    fraItems->hide();
    fraCharges->show();
    fraLvTemp->hide();
    cboBillSundryName->setFocus();
}

void frmSale::ShowPayment()
{
    fraPayment->show();
    txtCashAmt->setFocus();
}

// Orders::CleanBox() decides what an emptied order keeps, working on the boxes just gathered. The
// picture is cleared separately because show() does not touch it, and the items panel comes to the
// front with the cursor in the item name.
void frmSale::CleanBox()
{
    gather();
    Orders::CleanBox(m_draft);
    show();
    imgDocument->clear();
    // An emptied form holds no order to delete, whichever path emptied it.
    cmdDelete->setEnabled(false);
    ShowItems();
}

// Puts a saved order on the screen for change. The argument is copied, so the caller's order stays
// as it is, and the party is published here because a loaded order does not pass through
// PickParty().
void frmSale::LoadForUpdate(const Orders::OrderDraft &order)
{
    Orders::OrderDraft d = order;
    // The boxes of a line or charge being typed stay; a line taken up for
    // change belonged to the order shown before and is no longer one.
    d.entry = m_draft.entry;
    d.entry.addValue.clear();
    d.entry.updateLine = 0;
    d.charge = m_draft.charge;
    m_draft = d;
    // Picks a name in a combo box. In a fixed list, an empty name clears the choice, and a name
    // missing from the list is added at the end and chosen, so an account of an old order still
    // shows after it has left the list. An editable box just takes the text.
    auto select = [](QComboBox *c, const QString &name) {
        if (c->isEditable()) {
            c->setEditText(name);
            return;
        }
        int i = name.isEmpty() ? -1 : c->findText(name);
        if (i < 0 && !name.isEmpty()) {
            c->addItem(name);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    };
    select(cboSaleTypeName, d.saleTypeName);
    select(cboDeliveryMode, d.deliveryMode);
    select(cboCardAccountName1, d.payment.cardAccount);
    select(cboeWalletAccountName, d.payment.ewalletAccount);
    select(cboBankAccountName, d.payment.bankAccount);
    // gather() reads the mode from this caption. Left at its old text, the next gather() would
    // treat the loaded order as a new one.
    cmdSave->setText(QStringLiteral("&Update"));
    cmdDelete->setEnabled(true);
    show();
    publishParty();
    ApplyModifyRights();
    txtDate->setFocus();
}

void frmSale::ApplyModifyRights()
{
    // A saved order can be printed again; the rights then decide whether
    // the button shows.
    cmdPrint->setEnabled(true);
    UserRights::GetUserPositionModify(UserRights::kOrder, cmdSave, cmdDelete, cmdPrint);
}

// The title comes first because the stored file's name is made from it and from the draft. The
// picture shown is read from the chosen file, while the path box gets what StorePhoto() returned;
// nothing joins the order until AddPhoto().
void frmSale::ChoosePhoto()
{
    if (txtPhotoTitle->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Enter First Photo Title"), MsgBox::vbInformation, QString());
        txtPhotoTitle->setFocus();
        return;
    }
    const QString file = FileDialogs::OpenFile(this, QStringLiteral("Select File"), QString(),
                                               QStringLiteral("Apps (*.jpg);;All files (*)"));
    if (file.isEmpty())
        return;
    gather();
    const QString stored = Orders::StorePhoto(file, ProgramFolder::path(QStringLiteral("Images")),
                                              Orders::PhotoFileName(m_draft, txtPhotoTitle->text()));
    if (stored.isEmpty())
        return;  // an unreadable picture ends the choice quietly
    imgDocument->setPixmap(QPixmap(file));
    txtPath->setText(stored);
}

// A refused photo puts the cursor in the title if that is empty, otherwise in the path. After a
// success both boxes are cleared for the next picture.
void frmSale::AddPhoto()
{
    gather();
    const QString refusal = Orders::AddPhoto(m_draft, txtPhotoTitle->text(), txtPath->text());
    if (!refusal.isEmpty()) {
        MsgBox::Show(refusal, MsgBox::vbInformation, QString());
        (txtPhotoTitle->text().isEmpty() ? txtPhotoTitle : txtPath)->setFocus();
        return;
    }
    txtPhotoTitle->clear();
    txtPath->clear();
    show();
    txtPhotoTitle->setFocus();
}

// Closes one thing per call, for Escape and the Close button alike. With the item list and the
// photo panel open, the first call hides the list, the second the photos and the third turns to
// the window itself. The order of the panels in the loop is the order in which they go.
void frmSale::GetCloseForm()
{
    for (QGroupBox *g : {fraLvTemp, fraPhoto, fraAccount, fraCashDetails, fraVoucherAdditional}) {
        if (g->isVisible()) {
            g->hide();
            if (g == fraAccount)
                txtAccount->setFocus();
            return;
        }
    }
    Windows::Close(this);  // asks while something is entered
}

// Runs when a charge name has been chosen. A symbol of "0" sends the cursor straight to the
// amount, past the value and rate boxes; other charges begin at the value. After an error the
// boxes and the cursor are left alone.
void frmSale::ChooseCharge()
{
    gather();
    try {
        Orders::ChargeNameEnter(m_draft, gCompanyDb);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    show();
    (m_draft.charge.symbol == QLatin1String("0") ? txtAmount : txtOnValue)->setFocus();
}

// Handles Enter for one box and tells whether it was used up; false lets the widget act on the
// key. The main path runs from date, series, party, order number, delivery mode, delivery date and
// try date to entry type, item, description, quantity, price, basic amount, discount rate,
// discount amount and amount, where AddValue() leads back to the entry type. The draft is gathered
// first, so the rules below see the latest typing.
bool frmSale::enterIn(QObject *watched)
{
    auto focus = [](QWidget *w) {
        w->setFocus();
        return true;
    };
    gather();
    try {
        // Returning true without a move keeps the cursor on a refused date.
        if (watched == txtDate) {
            // The date box has taken or refused its date before.
            if (!EntryDateBox::Take(txtDate))
                return true;
            return focus(cboSaleTypeName);
        }
        if (watched == cboSaleTypeName) {
            // A change of series works the listed lines' tax out again.
            gather();
            Orders::GetSaleTypeID(m_draft, gCompanyDb);
            show();
            // Opens the party list before the cursor arrives there, loaded for the name already in
            // the box.
            AccountLoad();
            return focus(txtAccount);
        }
        if (watched == txtAccount) {
            PickParty();
            return true;
        }
        if (watched == txtBillNo) {
            // A proposed number is checked (and proposed again if taken) by the save.
            gather();
            // An order being changed is left out: its own number is already among those saved.
            if (!m_draft.updating && !VoucherStore::LeftToProgram(m_draft.billNo, m_draft.proposedBillNo)) {
                const QString dup = Orders::AlreadyBillNo(m_draft, gCompanyDb);
                if (!dup.isEmpty()) {
                    MsgBox::Show(dup, MsgBox::vbInformation, QString::fromLatin1(Orders::kDuplicateTitle));
                    return focus(txtBillNo);
                }
            }
            return focus(cboDeliveryMode);
        }
        if (watched == cboDeliveryMode)
            return focus(txtDeliveryDate);
        if (watched == cboBrokerName)
            return focus(txtItemName);
        if (watched == txtDeliveryDate || watched == txtTryDate) {
            // A reference, so completing the date changes the draft itself and show() can write
            // the completed text back. A refusal returns without moving, which keeps the cursor in
            // the box.
            Orders::DateBox &b = watched == txtTryDate ? m_draft.tryDate : m_draft.deliveryDate;
            const QString refusal = Orders::CompleteFollowingDate(m_draft, b);
            show();
            if (!refusal.isEmpty()) {
                message(refusal, MsgBox::vbInformation);
                return true;
            }
            return focus(watched == txtTryDate ? static_cast<QWidget *>(cboEntryType) : txtTryDate);
        }
        if (watched == cboEntryType)
            return focus(txtItemName);
        if (watched == txtItemName) {
            if (txtItemName->text().isEmpty())
                LoadItemList();  // the whole list shows; the focus stays
            else
                PickItem();
            return true;
        }
        if (watched == txtDescriptions)
            return focus(txtQty);
        if (watched == txtQty) {
            // With tax-inclusive prices the net rate is asked before the price: Enter goes from
            // quantity to net rate, which is worked into the line, and from there to the price
            // box.
            if (m_draft.taxationType == QLatin1String("Inclusive")) {
                fraNetRate->show();
                return focus(txtNetRate);
            }
            return focus(txtSelectedPrice);
        }
        if (watched == txtSelectedPrice) {
            Orders::CalculatAsBasicAmt(m_draft, &gCompanyDb);
            show();
            return focus(txtBasicAmount);
        }
        if (watched == txtNetRate) {
            Orders::GetCalculateNetRate(m_draft, &gCompanyDb);
            show();
            fraNetRate->hide();
            return focus(txtSelectedPrice);
        }
        if (watched == txtBasicAmount)
            return focus(txtDiscountRate);
        if (watched == txtDiscountRate)
            return focus(txtDiscountAmt);
        if (watched == txtDiscountAmt || watched == txtTaxAmt)
            return focus(txtSubtotal);
        if (watched == txtSubtotal) {
            AddValue();
            return true;
        }
        if (watched == cboBillSundryName) {
            PickList::Choose(cboBillSundryName);
            return true;
        }
        if (watched == txtOnValue)
            return focus(txtPercentage);
        if (watched == txtPercentage) {
            Orders::ChargeRateEnter(m_draft);
            show();
            return focus(txtAmount);
        }
        if (watched == txtAmount)
            return focus(cmdAdd);
        // A cast that fails gives null, and null is not in the list, so indexOf() returns -1 and
        // the test moves on. Enter walks the seven fields; after index 6 the panel closes and the
        // cursor goes to the item name.
        if (const int i = cboCD.indexOf(qobject_cast<QComboBox *>(watched)); i >= 0) {
            if (i < 6)
                return focus(cboCD[i + 1]);
            fraCashDetails->hide();
            return focus(txtItemName);
        }
        if (const int i = cboVA.indexOf(qobject_cast<QComboBox *>(watched)); i >= 0) {
            // Fields beyond the configured count are hidden by shapeAdditionalFields(). With four
            // in use, Enter in the fourth finds the fifth hidden and closes the panel. isHidden()
            // looks at the field alone and not at the panel around it.
            if (i < 9 && !cboVA[i + 1]->isHidden())
                return focus(cboVA[i + 1]);
            fraVoucherAdditional->hide();
            return focus(txtBillNo);
        }
        if (const int i = txtItemAdditional.indexOf(qobject_cast<QLineEdit *>(watched)); i >= 0) {
            if (i < 9 && !txtItemAdditional[i + 1]->isHidden())
                return focus(txtItemAdditional[i + 1]);
            fraAdditional->hide();
            return focus(txtQty);
        }
        // The Enter path through the payment boxes, given as one list; the next entry gets the
        // focus. cmdOK ends it, since the last entry has no successor.
        const QList<QWidget *> payOrder = {txtCashAmt,          txtCardAmt,           cboCardAccountName1,
                                           txtCardTransactionNo1, txteWalletAmt,       cboeWalletAccountName,
                                           txteWalletTransactionNo, txtChequeAmt,      cboBankAccountName,
                                           txtBankTransactionNo, txtChequeNo,          dtpChequeDate,
                                           cmdOK};
        const int at = payOrder.indexOf(qobject_cast<QWidget *>(watched));
        if (at >= 0 && at + 1 < payOrder.size())
            return focus(payOrder[at + 1]);
        if (watched == LvAccount && LvAccount->currentRow() >= 0) {
            // Goes through the name box, so a row taken with Enter follows the same path as a name
            // typed in full.
            txtAccount->setText(frm_sale::cell(LvAccount, LvAccount->currentRow(), 1));
            PickParty();
            return true;
        }
        if (watched == LvItem && LvItem->currentRow() >= 0) {
            txtItemName->setText(frm_sale::cell(LvItem, LvItem->currentRow(), 1));
            PickItem();
            return true;
        }
        // Leaves the grid after its last row; on earlier rows false is returned and the table
        // handles Enter. An empty grid leaves too, as both sides are then -1.
        if (watched == Grid && Grid->currentRow() == Grid->rowCount() - 1) {
            fraMeasurement->hide();
            return focus(txtDescriptions);
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return true;
    }
    return false;
}

// Sees events before the widget does; true swallows the event. Focus events fall through to the
// end, so the widgets still get them. In the key part the order of the tests matters: Enter and
// Escape are settled first, then keys for single boxes, and the letters typed in the pick lists
// come near the end.
bool frmSale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblLastRecord) {
            GetLastMeasurementRecord();
            return true;
        }
        if (watched == lblClose2) {
            fraMeasurement->hide();
            cboEntryType->setFocus();
            return true;
        }
        if (watched == lblClose3 || watched == lblClosePhoto) {
            (watched == lblClose3 ? fraPayment : fraPhoto)->hide();
            return true;
        }
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        && (qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched))) {
        const bool in = event->type() == QEvent::FocusIn;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        focusColour(static_cast<QWidget *>(watched), in);
        auto *e = qobject_cast<QLineEdit *>(watched);
        // Selecting the whole text lets the next key replace it. The party box is left out, so its
        // caret stays and typing goes on with the name.
        if (in && e && watched != txtAccount) {
            if (reason == Qt::MouseFocusReason)
                QTimer::singleShot(0, e, [e] { e->selectAll(); });  // after the click has placed the caret
            else
                e->selectAll();
        }
        if (in && watched == txtQty)
            fraLvTemp->hide();
        if (in && watched == txtItemName) {
            fraAccount->hide();
            fraNavigation->hide();
        }
        if (in && watched == txtAccount)
            fraAccount->show();
        if (watched == txtBillNo)
            fraNavigation->setVisible(in);
        // Leaving the price works the line's tax out again. Losing the focus because the active
        // window changed is not leaving, and a window no longer visible has no line to refresh.
        if (!in && watched == txtSelectedPrice && reason != Qt::ActiveWindowFocusReason && isVisible())
            lineChanged(&Orders::RetaxEntry);
    }
    if (event->type() == QEvent::FocusIn && watched == txtAccount) {
        fraLvTemp->hide();
    } else if (event->type() == QEvent::FocusOut && watched == cboSaleTypeName && !m_draft.updating &&
               static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Leaving the series box of a new order applies the series. Opening a drop list also sends
        // FocusOut, with the popup reason, and is excluded above, as is an order being changed.
        gather();
        try {
            Orders::GetSaleTypeID(m_draft, gCompanyDb);
            // The series' days give the dates left to the program; a date
            // the user typed stays as the walk passes the series box again.
            const QString refusal = Orders::ProposeMissingDates(m_draft, gCompanyDb);
            if (!refusal.isEmpty())
                message(refusal, MsgBox::vbOKOnly);
        } catch (const std::exception &e) {
            ShowError(e);
        }
        show();
    } else if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return enterIn(watched);
        if (k->key() == Qt::Key_Escape) {
            GetCloseForm();
            return true;
        }
        if (k->key() == Qt::Key_F4 && watched == Grid) {
            PasteMeasurements();
            return true;
        }
        if (k->key() == Qt::Key_Delete && (watched == Lv1 || watched == Lv2)) {
            // The row number is passed on as the position in the draft, and gathering first keeps
            // a half-typed entry alive through the show() below.
            gather();
            auto *t = static_cast<QTableWidget *>(watched);
            if (watched == Lv1)
                Orders::DeleteLine(m_draft, t->currentRow());
            else
                Orders::DeleteCharge(m_draft, t->currentRow());
            show();
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == txtBillNo) {
            // The hidden voucher number can be changed here. An empty answer keeps the old one; a
            // new one stands in the box until the next gather() takes it into the draft.
            const QString answer = InputBox::Show(QStringLiteral("Enter Voucher No."), QStringLiteral("Vch No."),
                                                  PlainNumber(Val(txtVchNo->text())));
            if (!answer.isEmpty())
                txtVchNo->setText(answer);
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == txtSelectedPrice) {
            // Gives the net rate box on request, where enterIn() offers it by itself for
            // tax-inclusive prices.
            fraNetRate->show();
            txtNetRate->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == cboBrokerName) {
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("SALEBROKER"),
                                 QStringLiteral("cboAccountsGroupName"), QStringLiteral("Salesman"));
            return true;
        }
        // Date boxes take digits, "-", "." and "/" only.
        if ((watched == txtDate || watched == txtDeliveryDate || watched == txtTryDate) && !k->text().isEmpty()
            && k->text().at(0).isPrint() && !QStringLiteral("0123456789-./").contains(k->text().at(0)))
            return true;
        // Comes before the general F1 branch below, which would otherwise open the item window
        // with no name to look for.
        if (k->key() == Qt::Key_F1 && watched == txtItemName && txtItemName->text().isEmpty()) {
            MsgBox::Show(QStringLiteral("Fill Up Proper Item Name"), MsgBox::vbInformation);
            txtItemName->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F1 && watched == LvItem) {
            // The selected row's item, opened for change by its name.
            if (LvItem->currentRow() >= 0) {
                // openMaster() takes the item's name from the name box, so the row's name is put
                // there first.
                txtItemName->setText(frm_sale::cell(LvItem, LvItem->currentRow(), 1));
                openMaster(txtItemName, true);
            }
            return true;
        }
        if (k->key() == Qt::Key_Down && watched == txtItemName) {
            if (fraLvTemp->isVisible() && LvItem->rowCount() > 0) {
                LvItem->setCurrentCell(0, 1);
                LvItem->setFocus();
            }
            return true;
        }
        if ((k->key() == Qt::Key_F1 || k->key() == Qt::Key_F3)
            && (watched == txtItemName || watched == cboSaleTypeName || watched == cboBillSundryName)) {
            openMaster(watched, k->key() == Qt::Key_F1);
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == txtAccount) {
            cmdEditNewParty->click();
            return true;
        }
        if (k->key() == Qt::Key_F1 && watched == txtAccount && !txtAccount->text().isEmpty()) {
            cmdEditParty->click();
            return true;
        }
        if (watched == LvAccount || watched == LvItem) {
            // Typing in a pick list goes on typing in its box.
            QLineEdit *boxOf = watched == LvAccount ? txtAccount : txtItemName;
            const QString t = k->text();
            // An empty item list takes no typing: the first printable key moves the cursor back to
            // the box and is itself dropped.
            if (watched == LvItem && LvItem->rowCount() == 0 && !t.isEmpty() && t.at(0).isPrint()) {
                txtItemName->setFocus();  // an empty list hands the key's turn back to the box
                return true;
            }
            if (k->key() == Qt::Key_Backspace) {
                // Backspace drops the whole filter, not one letter, and loads the list again. For
                // the party the cursor returns to the box; for an item it stays in the list.
                boxOf->clear();
                watched == LvAccount ? AccountLoad() : LoadItemList();
                if (watched == LvAccount)
                    boxOf->setFocus();
                return true;
            }
            // Up on the first row leaves the list; -1, meaning no current row, counts as the
            // first.
            if (k->key() == Qt::Key_Up && static_cast<QTableWidget *>(watched)->currentRow() <= 0) {
                boxOf->setFocus();
                return true;
            }
            // Unaccented Latin letters extend the filter: with "ra" in the box, typing "j" loads
            // the list for "raj" and the cursor stays in it.
            if (t.size() == 1 && t.at(0).isLetter() && t.at(0).unicode() < 128) {
                boxOf->setText(boxOf->text() + t);
                watched == LvAccount ? AccountLoad() : LoadItemList();
                return true;
            }
            // Other printable keys are swallowed, so the table's own keyboard search does not jump
            // to a row. Arrows have no text and pass.
            if (!t.isEmpty() && t.at(0).isPrint())
                return true;
        }
        if (k->key() == Qt::Key_Down && watched == txtAccount && LvAccount->rowCount() > 0) {
            LvAccount->setCurrentCell(0, 1);
            LvAccount->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Runs on a change of the current cell; the property set in the constructor says which list column
// a label shows.
void frmSale::showPartyDetails()
{
    const int row = LvAccount->currentRow();
    if (row < 0 || LvAccount->rowCount() == 0)
        return;  // the strip keeps the last row shown
    for (int i = 0; i < 8; ++i)
        lblAddress[i]->setText(frm_sale::cell(LvAccount, row, lblAddress[i]->property("listColumn").toInt()));
}

// Fits both panels to the number of fields in use. The struct lets one loop serve both; texts is a
// reference into shape, which lives until the method ends.
void frmSale::shapeAdditionalFields()
{
    const Orders::AdditionalShape shape = Orders::LoadNoOfAdditionalField(gCompanyDb);
    const struct {
        QGroupBox *frame;
        QList<QLabel *> captions;
        QList<QWidget *> boxes;
        int count;
        const QStringList &texts;
        bool order;
    } panels[] = {
        {fraAdditional, lblF, {txtItemAdditional.begin(), txtItemAdditional.end()}, shape.lineCount, shape.lineCaptions, false},
        {fraVoucherAdditional, lblVA, {cboVA.begin(), cboVA.end()}, shape.orderCount, shape.orderCaptions, true},
    };
    for (const auto &p : panels) {
        for (int i = 0; i < p.texts.size() && i < p.captions.size(); ++i)
            p.captions[i]->setText(p.texts[i]);
        const int height = Orders::AdditionalPanelHeight(p.order, p.count);
        if (height == 0)
            continue;  // the panel keeps its ten boxes
        // The height comes in twips: 1500 would become 100 pixels. Of the ten fields those with an
        // index below count stay, so a count of 4 hides indexes 4 to 9.
        p.frame->setFixedHeight(height / 15);
        for (int i = 0; i < p.boxes.size(); ++i) {
            p.boxes[i]->setVisible(i < p.count);
            p.captions[i]->setVisible(i < p.count);
        }
    }
}

// Gives true when nothing is missing; otherwise it shows the message and gives false. The party's
// state code is the one held in the draft, not read from a box.
bool frmSale::GetCheckStateCode()
{
    gather();
    const QString missing = Orders::GetCheckStateCode(gCompanyCountry, gCompanyStateCodeText, m_draft.partyStateCode);
    if (missing.isEmpty())
        return true;
    MsgBox::Show(missing, MsgBox::vbCritical, QString::fromLatin1(Orders::kStateCodeTitle));
    return false;
}

void frmSale::focusColour(QWidget *box, bool focused)
{
    // Header boxes have their own pair of colours; the charge boxes show
    // their lock state instead; the rest turn white with the focus.
    const bool header = box == txtAccount || box == txtBillNo || box == cboSaleTypeName || box == txtDeliveryDate;
    // These return before a colour is set, so the background show() gave them stays.
    if (box == txtOnValue || box == txtPercentage || box == txtBillSundryType)
        return;
    // Read-only boxes take no typing and keep their plain colour; the cast fails for combo boxes,
    // which go on.
    if (auto *e = qobject_cast<QLineEdit *>(box); e && e->isReadOnly())
        return;
    QColor colour;
    if (header)
        colour = focused ? VbColor(0xFAFADC) : VbColor(0xF2FFFE);
    else if (box == txtDate && !focused)
        colour = VbColor(0xF3F3ED);
    else
        colour = focused ? VbColor(0xFFFFFF) : VbColor(0xFEF7F3);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    box->setPalette(pal);
}

// Looks the box up in a small table and does nothing for a box that is not in it or a window that
// is not registered. For a change the record is named through globals and the loader opens the
// window; for a new record MasterHandBack::Open() is called.
void frmSale::openMaster(QObject *box, bool modify)
{
    // Each master field's F1 opens its record for change, F3 a new one; only
    // the item master hands a new record back to this screen.
    struct Master {
        QObject *box;
        const char *window, *word;
        void (*load)();
        const char *entryWord;
        QString text;
    };
    const Master masters[] = {
        {txtItemName, "frmItems", "ITEM ENTRY", &ModVoucherUpdate::LoadItemForEdit, "Order", txtItemName->text()},
        {cboSaleTypeName, "frmSaleType", "Voucher", &ModVoucherUpdate::LoadSaleTypeForEdit, "Sale", cboSaleTypeName->currentText()},
        {cboBillSundryName, "frmBillSundry", "VoucherName", &ModVoucherUpdate::LoadBillSundryForEdit, "Sale",
         cboBillSundryName->currentText()},
    };
    for (const Master &m : masters) {
        if (m.box != box)
            continue;
        const QString window = QString::fromLatin1(m.window);
        if (!Windows::IsRegistered(window))
            return;
        if (modify) {
            gOpenContext = QString::fromLatin1(m.word);
            gOpenRecordName = m.text;
            m.load();  // the loader opens the window itself
            // Has to follow the loader: the window must be open before Windows::Find() can return
            // it.
            if (box == cboBillSundryName)
                Windows::SetControlText(Windows::Find(window), QStringLiteral("txtEntryFocus"), QStringLiteral("Sale"));
            return;
        }
        // Registered once and kept. The handler may outlive this window, so it captures nothing
        // and looks the open screen up when the saved name arrives; with no such window the cast
        // gives null and the name is dropped. An empty name is ignored too.
        if (box == txtItemName && !MasterHandBack::IsRegistered(window, QStringLiteral("Order")))
            MasterHandBack::Register(window, QStringLiteral("Order"), [](const QString &saved) {
                if (saved.isEmpty())
                    return;
                if (auto *sale = qobject_cast<frmSale *>(Windows::Find(QStringLiteral("frmSale")))) {
                    sale->txtItemName->setText(saved);
                    sale->LoadItemList();
                }
            });
        MasterHandBack::Open(window, QString::fromLatin1(m.entryWord));
        return;
    }
}

// Catches Escape from widgets without the filter, such as the buttons, so it does the same there
// as in the boxes.
void frmSale::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        GetCloseForm();
        return;
    }
    QWidget::keyPressEvent(event);
}
