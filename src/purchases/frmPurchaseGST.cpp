/*
 * Builds the purchase bill entry window in code and carries one bill from the first typed date to
 * saving, deleting or printing. The bill lives in m_draft, the item line being typed in m_entry
 * and the charge being typed in m_charge; handlers copy the boxes into these, let the plain
 * functions of Purchases work on them and write the results back to the screen. Keys and focus
 * changes of the boxes come through eventFilter, which passes Enter on to enterKey to act on the
 * box and move to the next one. The opener writes the kind into txtTranType once the window
 * exists, while a saved bill comes in whole through LoadDraft. The caption of cmdSave is shared
 * state: it tells a new bill from an update wherever the two differ.
 */
#include "purchases/frmPurchaseGST.h"

#include "purchases/PurchasePosting.h"
#include "common/AppKeys.h"
#include "common/VoucherStore.h"

#include <tuple>
#include <QtCore/QLocale>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/MasterHandBack.h"
#include "masters/MasterReopen.h"
#include "masters/ModVoucherUpdate.h"
#include "purchases/PurchaseBillList.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchaseReopen.h"
#include "ui/controls/datebox/EntryDateBox.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/numberbox/ProposedNumber.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/controls/picklist/PickList.h"
#include "ui/controls/picklist/EntryLine.h"

GARNAVO_REGISTER_WINDOW(frmPurchaseGST)

namespace {

// Twips as the lists' column widths are given, at 15 twips a pixel.
int purchaseWindowPixels(int twips)
{
    // Whole-number division drops the remainder: 5400 twips give 360 pixels and 800 give 53.
    return twips / 15;
}

// A width of 0 hides its column, and so does a width that is left out, so a width list shorter
// than the captions hides the rest. LvAccount gives five widths for fourteen captions: columns 1
// to 4 show, while 0 and 5 to 13 stay hidden but still hold text that is read by column number.
QTreeWidget *purchaseWindowList(QWidget *parent, const char *name, const QStringList &captions, const QList<int> &twips)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    SetListStripes(l, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    l->setColumnCount(captions.size());
    l->setHeaderLabels(captions);
    for (int i = 0; i < captions.size(); ++i) {
        const int w = i < twips.size() ? twips[i] : 0;
        if (w == 0)
            l->setColumnHidden(i, true);
        else
            l->setColumnWidth(i, purchaseWindowPixels(w));
    }
    return l;
}

// The object name has work to do: SaveRecord finds the box to put the cursor in by this name. A
// width of 0 leaves the size to the layout.
QLineEdit *purchaseWindowBox(QWidget *parent, const QString &name, int width = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

// Editable boxes take free text. The terms and the charge name are made with false, so their text
// can only be an entry of their list, and setting a text that is not listed leaves the choice as
// it was.
QComboBox *purchaseWindowCombo(QWidget *parent, const char *name, bool editable = true)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    return c;
}

QLabel *purchaseWindowLabel(QWidget *parent, const QString &text, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A caption over its box, as the screen's rows are laid out.
QWidget *purchaseWindowCaptioned(QWidget *parent, const QString &caption, QWidget *box)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(new QLabel(caption, w));
    // The box was made under its frame; from here the wrapper is its parent. Hiding the box alone
    // would leave the caption standing, since the caption belongs to the wrapper and not to the
    // box.
    box->setParent(w);
    v->addWidget(box);
    return w;
}

// Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter); both must
// count, or the pad would not move the cursor on.
bool purchaseWindowIsEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// This caption is also the mode flag: while cmdSave reads exactly this text the bill is new, and
// with any other text SaveRecord treats it as an update. Set the button back through this
// constant, as a differently worded caption would turn new bills into updates.
const QString kPurchaseSave = QStringLiteral("&Save");

}  // namespace

// The order of the stages matters: the controls are made first, then filled from the company
// database, and connected after that, so that filling them does not run the handlers. The amount
// boxes come after the event filters.
frmPurchaseGST::frmPurchaseGST()
{
    setObjectName(QStringLiteral("frmPurchaseGST"));
    setWindowTitle(QStringLiteral("PURCHASE"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(4);

    // ---- Header -------------------------------------------------------------
    auto *fraParty = new QFrame(this);
    fraParty->setObjectName(QStringLiteral("fraParty"));
    auto *hp = new QGridLayout(fraParty);
    hp->setContentsMargins(2, 2, 2, 2);
    lblHeader = purchaseWindowLabel(fraParty, QStringLiteral("PURCHASE"), "lblHeader");
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() + 3);
    lblHeader->setFont(hf);
    txtDate = purchaseWindowBox(fraParty, QStringLiteral("txtDate"), 90);
    txtDate->setMaxLength(10);
    lblDate = purchaseWindowLabel(fraParty, QString(), "lblDate");
    cboTerms = purchaseWindowCombo(fraParty, "cboTerms", false);
    cboTerms->addItems({QStringLiteral("Credit"), QStringLiteral("Cash")});
    auto button = [](QWidget *parent, const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdSave = button(fraParty, kPurchaseSave, "cmdSave");
    cmdPrint = button(fraParty, QStringLiteral("&Print"), "cmdPrint");
    cmdAttach = button(fraParty, QStringLiteral("&Attach"), "cmdAttach");
    cmdDelete = button(fraParty, QStringLiteral("&Delete"), "cmdDelete");
    cmdClose = button(fraParty, QStringLiteral("&Close"), "cmdClose");
    // Print and Delete need a saved bill, so both start disabled and LoadDraft enables them.
    // CleanBox disables Delete again.
    cmdPrint->setEnabled(false);
    cmdDelete->setEnabled(false);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(lblHeader);
    row1->addSpacing(12);
    row1->addWidget(purchaseWindowLabel(fraParty, QStringLiteral("Date")));
    row1->addWidget(txtDate);
    row1->addWidget(lblDate);
    row1->addWidget(purchaseWindowLabel(fraParty, QStringLiteral("Terms")));
    row1->addWidget(cboTerms);
    row1->addStretch(1);
    for (QPushButton *b : {cmdSave, cmdPrint, cmdAttach, cmdDelete, cmdClose})
        row1->addWidget(b);
    hp->addLayout(row1, 0, 0, 1, 2);

    txtAccount = purchaseWindowBox(fraParty, QStringLiteral("txtAccount"));
    txtAccount->setToolTip(QStringLiteral("Enter Something To Search     {  F3-New    |  F1=Edit   |   F2-UCard No.  }"));
    cmdEdit0 = button(fraParty, QStringLiteral("+"), "cmdEdit0");
    cmdEdit4 = button(fraParty, QStringLiteral("..."), "cmdEdit4");
    cboPurchaseType = purchaseWindowCombo(fraParty, "cboPurchaseType");
    DropListOnFocus(cboPurchaseType);
    cboPurchaseType->setMinimumWidth(200);
    cmdEdit2 = button(fraParty, QStringLiteral("+"), "cmdEdit2");
    cmdEdit3 = button(fraParty, QStringLiteral("..."), "cmdEdit3");
    for (QPushButton *b : {cmdEdit0, cmdEdit4, cmdEdit2, cmdEdit3})
        b->setFixedWidth(30);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(purchaseWindowLabel(fraParty, QStringLiteral("Party Name :")));
    row2->addWidget(txtAccount, 1);
    row2->addWidget(cmdEdit0);
    row2->addWidget(cmdEdit4);
    row2->addSpacing(12);
    row2->addWidget(purchaseWindowLabel(fraParty, QStringLiteral("Series")));
    row2->addWidget(cboPurchaseType);
    row2->addWidget(cmdEdit2);
    row2->addWidget(cmdEdit3);
    hp->addLayout(row2, 1, 0, 1, 2);

    lblPartyGSTNo = purchaseWindowLabel(fraParty, QStringLiteral("GST No. : "), "lblPartyGSTNo");
    lblPartyPANNo = purchaseWindowLabel(fraParty, QStringLiteral("W/O : "), "lblPartyPANNo");
    lblPartyBal = purchaseWindowLabel(fraParty, QStringLiteral("Balance :"), "lblPartyBal");
    txtBillNo = purchaseWindowBox(fraParty, QStringLiteral("txtBillNo"), 120);
    txtduedate = purchaseWindowBox(fraParty, QStringLiteral("txtduedate"), 90);
    auto *row3 = new QHBoxLayout;
    row3->addWidget(lblPartyGSTNo, 1);
    row3->addWidget(lblPartyPANNo);
    row3->addWidget(lblPartyBal, 1);
    row3->addWidget(purchaseWindowLabel(fraParty, QStringLiteral("Bill No.")));
    row3->addWidget(txtBillNo);
    row3->addWidget(purchaseWindowLabel(fraParty, QStringLiteral("Due Date  :")));
    row3->addWidget(txtduedate);
    hp->addLayout(row3, 2, 0, 1, 2);

    // The supplier pick list, under the header while the supplier box has the focus.
    fraAccount = new QFrame(fraParty);
    fraAccount->setObjectName(QStringLiteral("fraAccount"));
    fraAccount->setFrameShape(QFrame::Box);
    auto *fa = new QHBoxLayout(fraAccount);
    // The column order is fixed by its users: AccountLoad fills the columns by position, the
    // detail labels read columns 5 to 12, and enterKey reads the name in 1, the balance in 4 and
    // the GST number in 9. Moving a caption means changing all of these.
    LvAccount = purchaseWindowList(fraAccount, "LvAccount",
                                   {"AccountID", "AccountName", "Group Name", "City", "Closing Bal.", "Address", "Address2",
                                    "Phone", "Mobile", "GSTNo", "PANNo", "AdharCard", "StateCode", "Amount1"},
                                   {0, 4500, 2000, 1900, 2400});
    LvAccount->setMinimumHeight(150);
    fa->addWidget(LvAccount, 3);
    auto *details = new QVBoxLayout;
    const char *captions[] = {"Address     : ", "", "Ph No.      : ", "Mobile    :", "Adhaar Card No. :",
                              "State Code         :", "PAN No.  : ", "GST No    : "};
    // Nine labels for eight captions: label 8 holds the key hint and has no caption, which is why
    // the caption array is read only while i is below 8. CleanBox empties labels 0 to 7 and so
    // keeps the hint.
    for (int i = 0; i < 9; ++i) {
        lblAddress[i] = purchaseWindowLabel(fraAccount, QString(), nullptr);
        lblAddress[i]->setObjectName(QStringLiteral("lblAddress%1").arg(i));
        auto *r = new QHBoxLayout;
        if (i < 8)
            r->addWidget(purchaseWindowLabel(fraAccount, QString::fromLatin1(captions[i])));
        r->addWidget(lblAddress[i], 1);
        details->addLayout(r);
    }
    lblAddress[8]->setText(QStringLiteral("(Press F12 : View Ledger) (F3:Add New) "));
    fa->addLayout(details, 2);
    fraAccount->hide();
    hp->addWidget(fraAccount, 3, 0, 1, 2);

    cmdItemsEntry = button(fraParty, QStringLiteral("&1. Items"), "cmdItemsEntry");
    cmdCharges = button(fraParty, QStringLiteral("&2. Charges"), "cmdCharges");
    fraInfo = new QGroupBox(QStringLiteral("Information Section"), fraParty);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    auto *fi = new QHBoxLayout(fraInfo);
    fi->setContentsMargins(4, 0, 4, 0);
    lblCompany = purchaseWindowLabel(fraInfo, QStringLiteral("Group"), "lblCompany");
    lblPTS = purchaseWindowLabel(fraInfo, QStringLiteral("PTS"), "lblPTS");
    lblVatPercentage = purchaseWindowLabel(fraInfo, QStringLiteral("Tax %"), "lblVatPercentage");
    lblAvailable = purchaseWindowLabel(fraInfo, QStringLiteral("Stock"), "lblAvailable");
    lblLastRate = purchaseWindowLabel(fraInfo, QStringLiteral("Last Rate"), "lblLastRate");
    for (QLabel *l : {lblCompany, lblPTS, lblVatPercentage, lblAvailable, lblLastRate})
        fi->addWidget(l, 1);
    auto *row4 = new QHBoxLayout;
    row4->addWidget(cmdItemsEntry);
    row4->addWidget(cmdCharges);
    row4->addWidget(fraInfo, 1);
    hp->addLayout(row4, 4, 0, 1, 2);
    outer->addWidget(fraParty);

    // ---- Additional information ------------------------------------------------------
    fraVoucherAdditional = new QGroupBox(QStringLiteral("Additional Information"), this);
    fraVoucherAdditional->setObjectName(QStringLiteral("fraVoucherAdditional"));
    auto *va = new QGridLayout(fraVoucherAdditional);
    for (int i = 0; i < 10; ++i) {
        cboVA[i] = purchaseWindowBox(fraVoucherAdditional, QStringLiteral("cboVA%1").arg(i));
        auto *cap = purchaseWindowLabel(fraVoucherAdditional, QStringLiteral("Additional %1").arg(i + 1));
        cap->setObjectName(QStringLiteral("lblVA%1").arg(i));
        // Ten boxes in two bands of five, each band a caption row over a box row. Box 7 falls in
        // band 7 / 5 = 1, so its caption goes to row 2, column 7 % 5 = 2, and the box to row 3
        // below it.
        va->addWidget(cap, i / 5 * 2, i % 5);
        va->addWidget(cboVA[i], i / 5 * 2 + 1, i % 5);
    }
    fraVoucherAdditional->hide();
    outer->addWidget(fraVoucherAdditional);

    // ---- Items ---------------------------------------------------------------
    fraItems = new QFrame(this);
    fraItems->setObjectName(QStringLiteral("fraItems"));
    auto *it = new QVBoxLayout(fraItems);
    it->setContentsMargins(0, 0, 0, 0);
    auto *itemRow = new QHBoxLayout;
    txtItemName = purchaseWindowBox(fraItems, QStringLiteral("txtItemName"));
    txtQty = purchaseWindowBox(fraItems, QStringLiteral("txtQty"), 70);
    txtSelectedPrice = purchaseWindowBox(fraItems, QStringLiteral("txtSelectedPrice"), 80);
    txtBasicAmount = purchaseWindowBox(fraItems, QStringLiteral("txtBasicAmount"), 90);
    txtDiscountRate = purchaseWindowBox(fraItems, QStringLiteral("txtDiscountRate"), 55);
    txtDiscountAmt = purchaseWindowBox(fraItems, QStringLiteral("txtDiscountAmt"), 75);
    txtTaxAmt = purchaseWindowBox(fraItems, QStringLiteral("txtTaxAmt"), 75);
    txtSubtotal = purchaseWindowBox(fraItems, QStringLiteral("txtSubtotal"), 90);
    txtSubtotal->setToolTip(QStringLiteral("Final Value of Item [Basic Amt - Discount + Tax]"));
    itemRow->addWidget(purchaseWindowCaptioned(fraItems, QStringLiteral("Item Name"), txtItemName), 1);
    const QList<QPair<QString, QLineEdit *>> boxes = {{QStringLiteral("Qty"), txtQty},
                                                      {QStringLiteral("Price"), txtSelectedPrice},
                                                      {QStringLiteral("Basic Amt"), txtBasicAmount},
                                                      {QStringLiteral("Dis. [%]"), txtDiscountRate},
                                                      {QStringLiteral("Dis Amt."), txtDiscountAmt},
                                                      {QStringLiteral("Tax Amt"), txtTaxAmt},
                                                      {QStringLiteral("Amount"), txtSubtotal}};
    for (const auto &b : boxes) {
        b.second->setAlignment(Qt::AlignRight);
        itemRow->addWidget(purchaseWindowCaptioned(fraItems, b.first, b.second));
    }
    itemRow->addWidget(EntryLine::AddButton(fraItems, txtSubtotal), 0, Qt::AlignBottom);
    it->addLayout(itemRow);

    fraNetRate = new QFrame(fraItems);
    fraNetRate->setObjectName(QStringLiteral("fraNetRate"));
    auto *nr = new QHBoxLayout(fraNetRate);
    nr->setContentsMargins(0, 0, 0, 0);
    txtNetRate = purchaseWindowBox(fraNetRate, QStringLiteral("txtNetRate"), 90);
    nr->addStretch(1);
    nr->addWidget(purchaseWindowLabel(fraNetRate, QStringLiteral("Enter Net Price")));
    nr->addWidget(txtNetRate);
    nr->addWidget(purchaseWindowLabel(fraNetRate, QStringLiteral("inclusive of Tax")));
    fraNetRate->hide();
    it->addWidget(fraNetRate);

    fraLvTemp = new QFrame(fraItems);
    fraLvTemp->setObjectName(QStringLiteral("fraLvTemp"));
    auto *lt = new QHBoxLayout(fraLvTemp);
    lt->setContentsMargins(0, 0, 0, 0);
    // Column 0 is hidden but holds the item's id, which enterKey turns back into a number to read
    // the chosen item.
    LvItem = purchaseWindowList(fraLvTemp, "LvItem", {"ItemID", "Item Name", "Short", "Tax %"}, {0, 4000, 1500, 1500});
    LvItem->setMinimumHeight(140);
    lt->addWidget(LvItem);
    fraLvTemp->hide();
    it->addWidget(fraLvTemp);

    // The widths go with PurchaseLine::Captions by position: columns 0, 1 and 3 are hidden and
    // column 2 gets 360 pixels. A caption added at the end without a width here would be a hidden
    // column.
    QList<int> lineWidths = {0, 0, 5400, 0, 1200, 1400, 1500, 800, 1000, 700, 1150, 1500};
    Lv1 = purchaseWindowList(fraItems, "Lv1", Purchases::PurchaseLine::Captions(), lineWidths);
    Lv1->setMinimumHeight(160);
    it->addWidget(Lv1, 1);
    outer->addWidget(fraItems, 1);

    // ---- Charges ---------------------------------------------------------------
    fraCharges = new QFrame(this);
    fraCharges->setObjectName(QStringLiteral("fraCharges"));
    auto *ch = new QVBoxLayout(fraCharges);
    ch->setContentsMargins(0, 0, 0, 0);
    ch->addWidget(purchaseWindowLabel(fraCharges, QStringLiteral("Other Charges")));
    auto *chargeRow = new QHBoxLayout;
    cboBillSundryName = purchaseWindowCombo(fraCharges, "cboBillSundryName", false);
    txtOnValue = purchaseWindowBox(fraCharges, QStringLiteral("txtOnValue"), 100);
    txtPercentage = purchaseWindowBox(fraCharges, QStringLiteral("txtPercentage"), 70);
    txtBillSundryType = purchaseWindowBox(fraCharges, QStringLiteral("txtBillSundryType"), 40);
    // The type is not for typing: in this window only writeCharge fills the box, from the charge
    // held in m_charge.
    txtBillSundryType->setReadOnly(true);
    txtAmount = purchaseWindowBox(fraCharges, QStringLiteral("txtAmount"), 110);
    cmdAdd = button(fraCharges, QStringLiteral("Add"), "cmdAdd");
    chargeRow->addWidget(purchaseWindowCaptioned(fraCharges, QStringLiteral("Particulars"), cboBillSundryName), 1);
    chargeRow->addWidget(purchaseWindowCaptioned(fraCharges, QStringLiteral("On Value"), txtOnValue));
    chargeRow->addWidget(purchaseWindowCaptioned(fraCharges, QStringLiteral("@"), txtPercentage));
    chargeRow->addWidget(purchaseWindowCaptioned(fraCharges, QStringLiteral("Type"), txtBillSundryType));
    chargeRow->addWidget(purchaseWindowCaptioned(fraCharges, QStringLiteral("Amount"), txtAmount));
    chargeRow->addWidget(cmdAdd, 0, Qt::AlignBottom);
    ch->addLayout(chargeRow);

    fraBillSundryGST = new QGroupBox(fraCharges);
    fraBillSundryGST->setObjectName(QStringLiteral("fraBillSundryGST"));
    auto *gv = new QVBoxLayout(fraBillSundryGST);
    auto *gtitle = new QHBoxLayout;
    gtitle->addWidget(purchaseWindowLabel(fraBillSundryGST, QStringLiteral("    GST Chargable On Expenses")), 1);
    lblClose3 = purchaseWindowLabel(fraBillSundryGST, QStringLiteral("X"), "lblClose3");
    gtitle->addWidget(lblClose3);
    gv->addLayout(gtitle);
    auto *gr = new QHBoxLayout;
    // The captions come from ChargeGstFields, the same list that names these boxes when they are
    // made amount boxes further down, so the words on screen and in the amount rules stay the
    // same. Index i is also the index in m_charge.gst.
    for (int i = 0; i < 5; ++i) {
        txtBillSundryGST[i] = purchaseWindowBox(fraBillSundryGST, QStringLiteral("txtBillSundryGST%1").arg(i), 100);
        gr->addWidget(purchaseWindowCaptioned(fraBillSundryGST, Purchases::ChargeGstFields()[i], txtBillSundryGST[i]));
    }
    gr->addStretch(1);
    gv->addLayout(gr);
    fraBillSundryGST->hide();
    ch->addWidget(fraBillSundryGST);

    // Seven widths go with the charge captions by position; columns 0 and 4 are hidden.
    Lv2 = purchaseWindowList(fraCharges, "Lv2", Purchases::PurchaseCharge::Captions(), {0, 5600, 2000, 1710, 0, 1200, 2600});
    QFont lf = Lv2->font();
    lf.setPointSizeF(10.5);
    Lv2->setFont(lf);
    Lv2->setMinimumHeight(100);
    ch->addWidget(Lv2, 1);

    fraTransportDetails = new QGroupBox(QStringLiteral("Transport Details"), fraCharges);
    fraTransportDetails->setObjectName(QStringLiteral("fraTransportDetails"));
    auto *tg = new QGridLayout(fraTransportDetails);
    cboTransport = purchaseWindowCombo(fraTransportDetails, "cboTransport");
    cboStation = purchaseWindowCombo(fraTransportDetails, "cboStation");
    cboGRRRNo = purchaseWindowCombo(fraTransportDetails, "cboGRRRNo");
    cboVehicleNo = purchaseWindowCombo(fraTransportDetails, "cboVehicleNo");
    // Freight and the description of the goods are notes for the one who
    // types the bill: they are not stored with it and carry over to the
    // following bill, like the transport name.
    cboFreight = purchaseWindowCombo(fraTransportDetails, "cboFreight");
    cboDescriptionOfItems = purchaseWindowCombo(fraTransportDetails, "cboDescriptionOfItems");
    cboLongNarration = purchaseWindowCombo(fraTransportDetails, "cboLongNarration");
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("Transport"), cboTransport), 0, 0);
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("Delivery At (Port Code)"), cboStation), 0, 1);
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("GR/RR No."), cboGRRRNo), 0, 2);
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("Freight"), cboFreight), 0, 3);
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("Vehicle No."), cboVehicleNo), 0, 4);
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("Description of Goods"), cboDescriptionOfItems),
                  0, 5);
    const char *ewayCaptions[] = {"E-Way Bill No.", "Distance [KM]", "Trans ID", "Trans. Doc Date", "Trans Doc. No.",
                                  "Trans Mode"};
    for (int i = 0; i < 6; ++i)
        cboEway[i] = purchaseWindowBox(fraTransportDetails, QStringLiteral("cboEway%1").arg(i));
    // Row 2, left to right: bill no., distance, mode, trans id, doc no., doc date.
    const int ewayColumns[] = {0, 1, 3, 5, 4, 2};
    // A box keeps its index, which is its place in m_draft.eway, and only its place on screen
    // differs: index 5, Trans Mode, stands in column 2, and index 2, Trans ID, in column 3. Enter
    // follows Purchases::NextEwayBox, not the index.
    for (int i = 0; i < 6; ++i)
        tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QString::fromLatin1(ewayCaptions[i]), cboEway[i]), 1,
                      ewayColumns[i]);
    tg->addWidget(purchaseWindowCaptioned(fraTransportDetails, QStringLiteral("Narration"), cboLongNarration), 2, 0, 1, 6);
    ch->addWidget(fraTransportDetails);
    fraCharges->hide();
    outer->addWidget(fraCharges, 1);

    // ---- Totals --------------------------------------------------------------
    auto *fraNarration = new QGroupBox(QStringLiteral("Narration [F4]"), this);
    fraNarration->setObjectName(QStringLiteral("fraNarration"));
    auto *tn = new QGridLayout(fraNarration);
    tn->setContentsMargins(4, 2, 4, 2);
    auto total = [fraNarration](const char *name) {
        auto *l = purchaseWindowLabel(fraNarration, QString(), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("background: #EDF3F3;"));
        return l;
    };
    lblCount = total("lblCount");
    lblPacks = total("lblPacks");
    lblFree = total("lblFree");
    lblBasicAmount = total("lblBasicAmount");
    lblMarginDiscountAmount = total("lblMarginDiscountAmount");
    lblON16 = total("lblON16");
    lblVatAmount = total("lblVatAmount");
    lblSubTotal = total("lblSubTotal");
    lblSubAmount1 = total("lblSubAmount1");
    txtRoundOff = purchaseWindowBox(fraNarration, QStringLiteral("txtRoundOff"));
    txtTotalAmount = purchaseWindowBox(fraNarration, QStringLiteral("txtTotalAmount"));
    txtRoundOff->setReadOnly(true);
    txtTotalAmount->setReadOnly(true);
    // The tax caption is kept as a member because PickaccName replaces it with the caption the
    // supplier brings, and CleanBox puts Tax back.
    lblTaxCaption = purchaseWindowLabel(fraNarration, QStringLiteral("Tax"), "lblTaxCaption");
    const QList<QPair<QWidget *, QWidget *>> totals = {
        {purchaseWindowLabel(fraNarration, QStringLiteral("Count")), lblCount},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Qty")), lblPacks},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Free")), lblFree},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Basic Amt.")), lblBasicAmount},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Discount")), lblMarginDiscountAmount},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Ad. Disc.")), lblON16},
        {lblTaxCaption, lblVatAmount},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Net Value")), lblSubTotal},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Charges")), lblSubAmount1},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Round Off")), txtRoundOff},
        {purchaseWindowLabel(fraNarration, QStringLiteral("Total Amount")), txtTotalAmount}};
    for (int i = 0; i < totals.size(); ++i) {
        tn->addWidget(totals[i].first, 0, i);
        tn->addWidget(totals[i].second, 1, i);
        tn->setColumnStretch(i, 1);
    }
    outer->addWidget(fraNarration);

    // ---- Hidden state ------------------------------------------------------------
    auto *hidden = new QFrame(this);
    hidden->setObjectName(QStringLiteral("fraHidden"));
    auto *hh = new QHBoxLayout(hidden);
    // These three are not shown but hold live state. Writing the kind into txtTranType runs
    // kindWritten, and dtpDate holds the bill's date as a real date, from which the balance, the
    // freeze check and the Up and Down keys work.
    txtTranType = purchaseWindowBox(hidden, QStringLiteral("txtTranType"));
    dtpDate = new QDateEdit(hidden);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDueDate = new QDateEdit(hidden);
    dtpDueDate->setObjectName(QStringLiteral("dtpDueDate"));
    hh->addWidget(txtTranType);
    hh->addWidget(dtpDate);
    hh->addWidget(dtpDueDate);
    hidden->hide();
    outer->addWidget(hidden);

    // ---- Opening ---------------------------------------------------------------
    try {
        // A database error in this block skips whatever follows in it. The error is shown and the
        // window still opens, with the lists filled so far.
        cboBillSundryName->addItems(Purchases::ChargeNames(gCompanyDb));
        cboPurchaseType->addItems(Purchases::PurchaseTypeNames(gCompanyDb));
        // A series or charge made while the screen is open (F3, or its own
        // window) is in the list the next time the box gets the focus.
        AppKeys::RefillOnFocus(cboPurchaseType, [this] {
            cboPurchaseType->clear();
            cboPurchaseType->addItems(Purchases::PurchaseTypeNames(gCompanyDb));
        });
        AppKeys::RefillOnFocus(cboBillSundryName, [this] {
            cboBillSundryName->clear();
            cboBillSundryName->addItems(Purchases::ChargeNames(gCompanyDb));
        });
        const Purchases::AdditionalDefinition def = Purchases::ReadAdditionalDefinition(gCompanyDb);
        // A count above zero makes Enter in the series box open the additional information before
        // going on to the bill number.
        m_additionalCount = def.count;
        for (int i = 0; i < 10; ++i) {
            if (auto *cap = fraVoucherAdditional->findChild<QLabel *>(QStringLiteral("lblVA%1").arg(i)))
                cap->setText(def.captions[i]);
            // Only counts from 1 to 10 choose which boxes show. A count of 3 keeps boxes 0 to 2
            // and hides 3 to 9 together with their captions; with any other count no box is shown
            // or hidden here.
            if (def.count >= 1 && def.count <= 10) {
                cboVA[i]->setVisible(i < def.count);
                if (auto *cap = fraVoucherAdditional->findChild<QLabel *>(QStringLiteral("lblVA%1").arg(i)))
                    cap->setVisible(i < def.count);
            }
        }
        // The pickers hold only dates of the year (datepickaa).
        if (gFYStart.isValid() && gFYEnd.isValid()) {
            // The limits of dtpDate are read back as the limits of the year in many places: for
            // the proposed date, the typed date, Up and Down, the due date and the check before
            // saving.
            for (QDateEdit *p : {dtpDate, dtpDueDate})
                p->setDateRange(gFYStart, gFYEnd);
        }
    } catch (const DbError &e) {
        ShowError(e);
    }
    // The kind stays empty until the opener writes it into txtTranType or LoadDraft brings a bill
    // with its own.
    m_draft.kind.clear();
    LoadItem();
    lblPTS->clear();
    lblLastRate->clear();
    lblVatPercentage->clear();
    // The add right can hide Save.
    const UserRights::RightsDecision rights =
        UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kPurchase);
    // Hiding the button is the first of two checks, as SaveRecord asks for the right again when it
    // is pressed. For a user who is no super user and has no rights row, the button is left as it
    // is.
    if (rights.superUser || rights.row.found)
        cmdSave->setVisible(rights.allows(UserRights::Right::Add));

    // ---- Wiring ------------------------------------------------------------------
    connect(txtTranType, &QLineEdit::textChanged, this, &frmPurchaseGST::kindWritten);
    // textChanged also fires when code sets the text, so each change of the box reloads the
    // supplier list. Code that only shows a name already decided blocks the signal, while clearing
    // the box from the list and adding a letter there rely on it.
    connect(txtAccount, &QLineEdit::textChanged, this, [this] { AccountLoad(); });
    connect(cboTerms, &QComboBox::currentTextChanged, this, [this](const QString &t) { m_draft.terms = t; });
    // textEdited fires for the user's typing only, so a name written by writeEntry does not open
    // the pick list again.
    connect(txtItemName, &QLineEdit::textEdited, this, [this] {
        if (!txtItemName->text().isEmpty())
            fraItems->show();
        fraLvTemp->show();
        LoadItem();
    });
    // The basic amount follows the quantity as it follows the price.
    connect(txtQty, &QLineEdit::textEdited, this, [this] { lineChanged(&Purchases::CalculatAsBasicAmt); });
    // These follow typing alone, so figures written back by writeEntry do not start another round.
    // Each box names the function its change starts from: the price goes through
    // CalculatAsBasicAmt, as the quantity does, and a typed basic amount or discount amount
    // through RecalculateTaxable.
    connect(txtSelectedPrice, &QLineEdit::textEdited, this, [this] { lineChanged(&Purchases::CalculatAsBasicAmt); });
    connect(txtBasicAmount, &QLineEdit::textEdited, this, [this] { lineChanged(&Purchases::RecalculateTaxable); });
    connect(txtDiscountAmt, &QLineEdit::textEdited, this, [this] { lineChanged(&Purchases::RecalculateTaxable); });
    connect(txtDiscountRate, &QLineEdit::textEdited, this, [this] { lineChanged(&Purchases::DiscountRateChanged); });
    // Only the first of the five boxes starts the figuring; the other four can be typed over
    // without setting off a new round.
    connect(txtBillSundryGST[0], &QLineEdit::textEdited, this, [this] {
        readCharge();
        Purchases::FigureChargeGst(m_draft, m_charge);
        writeCharge();
    });
    connect(cmdItemsEntry, &QPushButton::clicked, this, &frmPurchaseGST::ShowItems);
    connect(cmdCharges, &QPushButton::clicked, this, &frmPurchaseGST::ShowCharges);
    connect(cmdAdd, &QPushButton::clicked, this, &frmPurchaseGST::AddCharge);
    connect(cmdClose, &QPushButton::clicked, this, &frmPurchaseGST::closeEntry);
    // A bill entered, or a line being typed, is dropped only after Yes,
    // however the window is closed.
    Windows::GuardEntry(this, [this] {
        // Any one of these four makes closing ask: a supplier, a bill number, an entered line or
        // an item name being typed. A bill number that was only proposed counts too, as it stands
        // in the box like a typed one.
        return !txtAccount->text().isEmpty() || !txtBillNo->text().isEmpty() || !m_draft.lines.isEmpty() ||
               !txtItemName->text().trimmed().isEmpty();
    });
    connect(cmdDelete, &QPushButton::clicked, this, &frmPurchaseGST::DeleteRecord);
    connect(cmdSave, &QPushButton::clicked, this, &frmPurchaseGST::SaveRecord);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPurchaseGST::PrintRecord);
    connect(cmdEdit0, &QPushButton::clicked, this, [this] {
        MasterHandBack::Open(QStringLiteral("frmAccounts"), txtTranType->text(), QStringLiteral("cboAccountsGroupName"),
                             QStringLiteral("CUSTOMERS"));
    });
    connect(cmdEdit4, &QPushButton::clicked, this, [this] {
        if (txtAccount->text().isEmpty()) {
            MsgBox::Show(QStringLiteral("Fill Up Proper AccountName"), MsgBox::vbInformation);
            txtAccount->setFocus();
            return;
        }
        // The call takes no arguments: which record to open, and as what, travels in these two
        // globals, so both must be set before it.
        gOpenContext = QStringLiteral("Ledger");
        gOpenRecordName = txtAccount->text();
        ModVoucherUpdate::LoadAccountForEdit();
    });
    connect(cmdEdit2, &QPushButton::clicked, this,
            [] { MasterHandBack::Open(QStringLiteral("frmPurchaseType"), QStringLiteral("PURCHASE")); });
    connect(cmdEdit3, &QPushButton::clicked, this, [this] {
        gOpenContext = QStringLiteral("Voucher");
        gOpenRecordName = cboPurchaseType->currentText();
        MasterReopen::Run(QStringLiteral("LoadPurchaseTypeForEdit"));
    });
    OpenLineOnKeysAndDoubleClick(Lv1, [this](int row) { TakeLineBack(row); });
    OpenLineOnKeysAndDoubleClick(Lv2, [this](int row) { TakeChargeBack(row); });
    PickList::TakeOnClick(LvAccount);
    PickList::TakeOnClick(LvItem);
    PickList::TakeTypedOnLeave(txtAccount, LvAccount, 1);
    PickList::TakeTypedOnLeave(txtItemName, LvItem, 1);
    PickList::OnChosen(cboBillSundryName, [this] { ChooseCharge(); });
    // Clearing the list can report that there is no current row. The guard then leaves the details
    // of the last row standing instead of reading a null item.
    connect(LvAccount, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (!item)
            return;
        // Label i shows column cols[i], because the captions stand in another order than the
        // columns: label 4, the Adhaar card, takes column 11, label 6, the PAN, column 10, and
        // label 7, the GST number, column 9.
        const int cols[] = {5, 6, 7, 8, 11, 12, 10, 9};
        for (int i = 0; i < 8; ++i)
            lblAddress[i]->setText(item->text(cols[i]));
    });

    // Only the boxes in this list and in the loops below it send their keys and focus changes to
    // eventFilter. A new box that should answer Enter needs a place here and a branch in enterKey.
    for (QWidget *w : std::initializer_list<QWidget *>{
             txtDate, cboTerms, txtAccount, LvAccount, cboPurchaseType, txtBillNo, txtduedate, txtItemName, LvItem,
             txtQty, txtSelectedPrice, txtBasicAmount, txtDiscountRate, txtDiscountAmt, txtTaxAmt, txtSubtotal,
             txtNetRate, Lv1, Lv2, cboBillSundryName, txtOnValue, txtPercentage, txtAmount})
        w->installEventFilter(this);
    for (QLineEdit *e : txtBillSundryGST)
        e->installEventFilter(this);
    lblClose3->installEventFilter(this);
    for (QLineEdit *e : cboEway)
        e->installEventFilter(this);
    for (QLineEdit *e : cboVA)
        e->installEventFilter(this);
    // The amount, quantity and rate boxes are amount boxes, made so after
    // the window's own filter so that a refused key never reaches it.
    using AmountText::Sign;
    // Qt asks the event filter installed last first, so this loop has to stay below the
    // installEventFilter calls for the order described above to hold.
    for (const auto &[amountBox, field, sign] : std::initializer_list<std::tuple<QLineEdit *, QString, Sign>>{
             {txtQty, QStringLiteral("Qty"), Sign::NotNegative},
             {txtSelectedPrice, QStringLiteral("Price"), AmountText::kPriceSign},
             {txtBasicAmount, QStringLiteral("Basic Amt"), Sign::NotNegative},
             {txtDiscountAmt, QStringLiteral("Dis Amt."), Sign::NotNegative},
             {txtTaxAmt, QStringLiteral("Tax Amt"), Purchases::kLineSign},
             {txtSubtotal, QStringLiteral("Amount"), Sign::NotNegative},
             {txtNetRate, QStringLiteral("Net Price"), AmountText::kPriceSign},
             {txtOnValue, QStringLiteral("On Value"), VoucherStore::kChargeSign},
             {txtAmount, QStringLiteral("Charge Amount"), VoucherStore::kChargeSign}})
        // The quantity takes any figures; the prices are prices (the one
        // rule of prices), a charge's amount and its on value never below
        // zero, and the amounts money: paise at most.
        AmountBox::Attach(amountBox, field, sign,
                          amountBox == txtQty                                    ? -1
                          : amountBox == txtSelectedPrice || amountBox == txtNetRate ? AmountText::kPricePlaces
                                                                                     : AmountBox::kPaise);
    // The line's discount by rate is a line's discount rate, the charge's
    // rate a rate, and the charge's GST frame money never below zero, as
    // the charge's amount is.
    AmountBox::AttachDiscountRate(txtDiscountRate, QStringLiteral("Dis. [%]"));
    AmountBox::AttachRate(txtPercentage, Purchases::kChargeRateField);
    for (int i = 0; i < 5; ++i)
        AmountBox::Attach(txtBillSundryGST[i], Purchases::ChargeGstFields()[i], VoucherStore::kChargeSign, AmountBox::kPaise);
    // The box is given, in order, how to read what was typed, which dates to accept, the date held
    // so far and how to store a new one. Storing sets dtpDate, m_draft.date and m_draft.dateText
    // together, so the three agree, and a change of dtpDate brings the supplier's balance up to
    // date.
    EntryDateBox::Attach(txtDate, {[this](const QString &typed) {
                                       const Purchases::DateEntry d = Purchases::CompleteBillDate(
                                           typed, dtpDate->minimumDate(), dtpDate->maximumDate(), dtpDate->date(),
                                           Clock::today(), gFYStartYear.toInt(), gFYEndYear.toInt());
                                       // The date the completed text shows, which the picker may not hold.
                                       return d.valid ? EntryDateBox::Reading{ParseUserDate(d.text), d.text, {}}
                                                      : EntryDateBox::Reading::Refused();
                                   },
                                   [this](const QDate &d) {
                                       return IsDateInFinancialYear(d) && d >= dtpDate->minimumDate() &&
                                              d <= dtpDate->maximumDate();
                                   },
                                   // No date yet while nothing was proposed: an empty box may be left.
                                   [this] { return m_draft.date; },
                                   [this](const QDate &d) {
                                       dtpDate->setDate(d);
                                       m_draft.date = d;
                                       m_draft.dateText = FormatDMY(d);
                                   },
                                   lblDate});
    // The supplier's balance on show is its balance on the bill's date,
    // however the date came (typed and taken, Up or Down, a bill reopened).
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] {
        if (!txtAccount->text().trimmed().isEmpty())
            GetBalance();
    });
    // The bill number is proposed as its box takes the focus, selected so
    // that a supplier's number typed replaces it.
    ProposedNumber::ProposeOnFocus(txtBillNo, [this] {
        try {
            // ProposeBillNo is told whether the bill is new by the caption of Save. If the numbers
            // cannot be read, nothing is proposed, no message appears and the box stays as it was.
            Purchases::ProposeBillNo(m_draft, Purchases::NextVchNo(gCompanyDb, m_draft.kind), cmdSave->text() == kPurchaseSave,
                                     &gCompanyDb);
            // An empty box, or one still showing the proposal or the draft's number, takes the
            // number the draft holds after ProposeBillNo. Any other text was typed and stays: a
            // supplier's AB/7 is not replaced by the next number in the series.
            m_draft.billNo = txtBillNo->text().isEmpty() || txtBillNo->text() == m_draft.proposedBillNo ||
                                     txtBillNo->text() == m_draft.billNo
                                 ? m_draft.billNo
                                 : txtBillNo->text();
            txtBillNo->setText(m_draft.billNo);
        } catch (const DbError &) {
        }
    });

    setTabOrder(txtDate, cboTerms);
    setTabOrder(cboTerms, txtAccount);
    setTabOrder(txtAccount, cboPurchaseType);
    setTabOrder(cboPurchaseType, txtBillNo);
    setTabOrder(txtBillNo, txtduedate);
    txtDate->setFocus();
    resize(1000, 700);
}

// ---- The kind and the date --------------------------------------------------------

void frmPurchaseGST::kindWritten(const QString &kind)
{
    // Each new text in txtTranType changes the kind, but once the draft holds a valid date, that
    // date is left alone.
    m_draft.kind = kind;
    // The proposed date depends on the kind, which the opener writes only
    // after the window is shown; it is proposed now, once.
    if (!m_draft.date.isValid()) {
        // With no date to propose, the box stays empty and m_draft.date stays invalid; the date
        // box then still lets itself be left.
        if (auto d = EntryDatePolicy::ProposedDate(gCompanyDb, kind, dtpDate->minimumDate(), dtpDate->maximumDate(),
                                                   Clock::today())) {
            dtpDate->setDate(*d);
            m_draft.date = *d;
            txtDate->setText(FormatDMY(*d));
            m_draft.dateText = txtDate->text();
        }
    }
}

// ---- Supplier --------------------------------------------------------------------

void frmPurchaseGST::AccountLoad()
{
    try {
        // The list is emptied before the read, so after a database error it shows nothing instead
        // of suppliers that no longer match the typed text.
        LvAccount->clear();
        for (const Purchases::SupplierRow &r : Purchases::SupplierList(gCompanyDb, cboTerms->currentText(), txtAccount->text())) {
            auto *item = new QTreeWidgetItem(LvAccount);
            const QStringList cols = {QString::number(r.id), r.name,   r.groupName, r.city,   r.closingBal,
                                      r.address,              r.address2, r.phone,   r.mobile, r.gstin,
                                      r.pan,                  r.aadhaar, r.stateCode, PlainNumber(r.amount1)};
            for (int i = 0; i < cols.size(); ++i)
                item->setText(i, cols[i]);
            item->setTextAlignment(4, Qt::AlignRight);
        }
    } catch (const DbError &e) {
        ShowError(e);
    }
}

// Confirms the supplier named in the box and goes on to the series. It returns false, with the
// cursor put back in the box, when no supplier matches, and also false after a database error;
// Enter in the supplier box asks for the balance only after true.
bool frmPurchaseGST::PickaccName()
{
    try {
        const auto s = Purchases::FindSupplier(gCompanyDb, txtAccount->text(), gCompanyStateCode);
        if (!s) {
            txtAccount->setFocus();
            return false;
        }
        // ConfirmSupplier gets the rate now in the box and may change it. The result goes into
        // both the box and m_entry, because setText does not fire textEdited and nothing else
        // would carry it over at this point.
        QString rate = txtDiscountRate->text();
        Purchases::ConfirmSupplier(m_draft, *s, cmdSave->text() == kPurchaseSave, &rate);
        gPartyCity = s->city;
        gPartyStateCode = s->stateCode;
        gPartyGSTIN = s->gstin;
        txtDiscountRate->setText(rate);
        m_entry.discountRate = rate;
        // The draft may already hold lines when the supplier is confirmed or changed, so the lines
        // and totals are drawn again from what ConfirmSupplier left in it.
        showLines();
        showTotals();
        {
            // Without the blocker, writing the full name would run AccountLoad and rebuild the
            // supplier list for nothing.
            const QSignalBlocker b(txtAccount);
            txtAccount->setText(s->name);
        }
        lblPartyGSTNo->setText(s->gstLine);
        lblPartyPANNo->setText(s->partyTypeLine);
        lblTaxCaption->setText(s->taxCaption);
        fraAccount->hide();
        cboPurchaseType->setFocus();
        return true;
    } catch (const DbError &e) {
        ShowError(e);
        return false;
    }
}

void frmPurchaseGST::GETAccountID()
{
    try {
        // Brings the draft in line with the supplier named, and runs before lines and charges are
        // figured. Unlike PickaccName it moves no cursor, and a name that matches no supplier
        // changes nothing.
        const auto s = Purchases::FindSupplier(gCompanyDb, txtAccount->text(), gCompanyStateCode);
        if (!s)
            return;
        m_draft.accountName = s->name;
        // The bill's place of supply follows the party named, but a saved
        // bill keeps its own while that party is the one it was made for.
        const QString before = m_draft.billRegion;
        Purchases::TakeSupplierPlace(m_draft, *s);
        // This runs with every keystroke in the amount boxes, through lineChanged, so the lists
        // are drawn again only when the place of supply has really changed.
        if (m_draft.billRegion != before) {
            showLines();
            showTotals();
        }
        lblPartyGSTNo->setText(s->gstLine);
        gPartyStateCode = s->stateCode;
        gPartyGSTIN = s->gstin;
        gPartyEmail = s->email;
        gPartyCity = s->city;
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPurchaseGST::GetBalance()
{
    try {
        // The balance is asked for the date in dtpDate, so that date must be set before this is
        // called. When no balance comes back, the label keeps what it showed.
        if (auto b = Purchases::SupplierBalance(gCompanyDb, txtAccount->text(), m_draft.voucherId, dtpDate->date()))
            lblPartyBal->setText(Purchases::BalanceLine(*b));
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPurchaseGST::FollowSaves()
{
    // Only the balance label is brought up to date. The draft and the boxes are left alone, so
    // this can run in the middle of an entry.
    if (!txtAccount->text().trimmed().isEmpty())
        GetBalance();
}

void frmPurchaseGST::GetPurchaseTypeID()
{
    try {
        // A text that names no series leaves the draft's series and taxation type as they were.
        if (auto t = Purchases::PurchaseTypeNamed(gCompanyDb, cboPurchaseType->currentText())) {
            m_draft.purchaseTypeId = QString::number(t->id);
            m_draft.purchaseTypeName = t->name;
            const QString before = m_draft.billTaxationType;
            m_draft.billTaxationType = t->taxationType;
            // Lines are taxed again only when the series brings another taxation type, and drawn
            // again only if RetaxLines reports a change. Typing a second line under the same
            // series therefore redraws nothing.
            if (m_draft.billTaxationType != before && Purchases::RetaxLines(m_draft)) {
                showLines();
                showTotals();
            }
        }
    } catch (const DbError &e) {
        ShowError(e);
    }
}

QString frmPurchaseGST::proposedPriceChoice() const
{
    try {
        // An empty choice comes back when the series is not known or cannot be read, and
        // ProposedPrice then has to do without one.
        if (auto t = Purchases::PurchaseTypeNamed(gCompanyDb, cboPurchaseType->currentText()))
            return t->priceChoice;
    } catch (const DbError &e) {
        ShowError(e);
    }
    return QString();
}

// ---- Items ------------------------------------------------------------------------

void frmPurchaseGST::LoadItem()
{
    try {
        LvItem->clear();
        // The search text is whatever stands in the item box; the constructor calls this with the
        // box empty, so the list has its first rows before anything is typed.
        for (const Purchases::ItemListRow &r : Purchases::ItemList(gCompanyDb, txtItemName->text())) {
            auto *item = new QTreeWidgetItem(LvItem);
            item->setText(0, QString::number(r.id));
            item->setText(1, r.name);
            item->setText(2, r.shortName);
            item->setText(3, r.slabName);
        }
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPurchaseGST::pickItem(const Purchases::ItemRecord &item)
{
    // The boxes are read first because writeEntry at the end writes the whole row back: a quantity
    // typed before the item was picked would otherwise be replaced by an older value from m_entry.
    readEntry();
    Purchases::TakeItem(m_entry, item);
    lblPTS->setText(Purchases::ItemPriceLine(gCompanyDb, item.id));
    lblCompany->setText(QStringLiteral("Group.: ") + item.groupName);
    if (item.hasSlab)
        lblVatPercentage->setText(QStringLiteral(" Tax = ") + PlainNumber(item.igst) + QStringLiteral(" % "));
    // A new line is proposed the price its purchase type names; a line being
    // changed keeps its own.
    if (m_draft.editingLine == 0) {
        // The supplier and the series come before the price: the series names the price to
        // propose, and both can change the place of supply or the taxation type in the draft that
        // CalculatAsBasicAmt works with.
        GETAccountID();
        GetPurchaseTypeID();
        m_entry.price = Format2(Purchases::ProposedPrice(item, proposedPriceChoice()));
        Purchases::CalculatAsBasicAmt(m_draft, m_entry);
    }
    writeEntry();
    fraLvTemp->hide();
    txtQty->setFocus();
}

// The result runs opposite to that of PickaccName: true means that no item was taken, because none
// matched or the read failed, and false that one was taken and the cursor is in the quantity.
bool frmPurchaseGST::PickItemName()
{
    try {
        const auto item = Purchases::PickItemByPrefix(gCompanyDb, txtItemName->text());
        if (!item)
            return true;
        pickItem(*item);
        return false;
    } catch (const DbError &e) {
        ShowError(e);
        return true;
    }
}

void frmPurchaseGST::readEntry()
{
    // Only what has a box is copied. m_entry also holds values without one, such as the igstRate
    // used for the net price, and these must live through each reading of the row.
    m_entry.itemName = txtItemName->text();
    m_entry.qty = txtQty->text();
    m_entry.price = txtSelectedPrice->text();
    m_entry.basicAmount = txtBasicAmount->text();
    m_entry.discountRate = txtDiscountRate->text();
    m_entry.discountAmt = txtDiscountAmt->text();
    m_entry.taxAmt = txtTaxAmt->text();
    m_entry.subtotal = txtSubtotal->text();
    m_entry.netRate = txtNetRate->text();
}

void frmPurchaseGST::writeEntry()
{
    const QList<QPair<QLineEdit *, QString>> boxes = {
        {txtItemName, m_entry.itemName},         {txtQty, m_entry.qty},
        {txtSelectedPrice, m_entry.price},       {txtBasicAmount, m_entry.basicAmount},
        {txtDiscountRate, m_entry.discountRate}, {txtDiscountAmt, m_entry.discountAmt},
        {txtTaxAmt, m_entry.taxAmt},             {txtSubtotal, m_entry.subtotal},
        {txtNetRate, m_entry.netRate}};
    for (const auto &b : boxes) {
        const QSignalBlocker blocker(b.first);
        // Setting the text of a line edit moves its cursor to the end, so a box that already shows
        // the right text is left alone. The user can then correct a figure in the middle while the
        // rest of the row is worked out.
        if (b.first->text() != b.second)
            b.first->setText(b.second);
    }
    // The discount's most is the basic amount the row holds now.
    if (AmountBox::IsAttached(txtDiscountAmt))
        AmountBox::SetRule(txtDiscountAmt, Purchases::DiscountAmountRule(m_entry));
}

void frmPurchaseGST::lineChanged(void (*chain)(const Purchases::PurchaseDraft &, Purchases::LineEntry &))
{
    // Runs at each keystroke: typing 12 as the quantity goes through it once for 1 and once for
    // 12. The row is read first, then the series and supplier are brought up to date in the draft,
    // and only then is the row figured and written back.
    readEntry();
    GetPurchaseTypeID();
    GETAccountID();
    chain(m_draft, m_entry);
    writeEntry();
}

void frmPurchaseGST::AddValue()
{
    try {
        readEntry();
        GetPurchaseTypeID();
        GETAccountID();
        // The item is looked up again by the name in the row, since that name may have been typed
        // over after an item was picked.
        const auto item = Purchases::ItemNamed(gCompanyDb, m_entry.itemName);
        // A value coming back is a refusal, and the method ends with the row still on screen for
        // correction. No value means that the draft has taken the line.
        if (const auto refused = Purchases::AddValue(m_draft, m_entry, item)) {
            MsgBox::Show(refused->message, refused->style, refused->title);
            writeEntry();
            // The cursor goes back into the box the refusal names.
            if (QLineEdit *named = AmountBox::NamedBy(this, refused->message))
                named->setFocus();
            else
                txtItemName->setFocus();
            return;
        }
        writeEntry();
        lblAvailable->setText(QStringLiteral("Stock"));
        showLines();
        showTotals();
        // The warning comes after the line has been added and does not undo it.
        const QString noCredit = Purchases::NoCreditWarning(m_draft);
        if (!noCredit.isEmpty())
            MsgBox::Show(noCredit, MsgBox::vbInformation, QStringLiteral("Input Tax Credit"));
        txtItemName->setFocus();
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPurchaseGST::TakeLineBack(int row)
{
    // showLines draws the lines in the order of the draft, so row i of Lv1 is m_draft.lines[i]. A
    // row outside the list, such as -1 when none is chosen, is ignored.
    if (row < 0 || row >= m_draft.lines.size())
        return;
    // Only the entry row changes on screen; unlike TakeChargeBack, this does not draw the list and
    // totals again. While a line is under change m_draft.editingLine is not 0, which keeps
    // pickItem from proposing a new price.
    m_entry = Purchases::TakeLineBack(m_draft, row);
    writeEntry();
    txtItemName->setFocus();
}

void frmPurchaseGST::TotQtyAmt()
{
    Purchases::TotQtyAmt(m_draft);
    showTotals();
}

void frmPurchaseGST::Totalcharges()
{
    Purchases::Totalcharges(m_draft);
    showTotals();
}

void frmPurchaseGST::showLines()
{
    // The list is rebuilt from the draft each time, so the chosen row is lost, but the row numbers
    // always match the places in m_draft.lines.
    Lv1->clear();
    for (const Purchases::PurchaseLine &l : m_draft.lines) {
        auto *item = new QTreeWidgetItem(Lv1);
        const QStringList cols = l.columns();
        for (int i = 0; i < cols.size(); ++i)
            item->setText(i, cols[i]);
        // Columns 4 to 11 hold the figures and stand to the right, except column 9, which is
        // centred.
        for (int i = 4; i < 12; ++i)
            item->setTextAlignment(i, i == 9 ? Qt::AlignHCenter : Qt::AlignRight);
    }
}

void frmPurchaseGST::showCharges()
{
    // Drawn in the order of the draft, so that a row number of Lv2 can be used directly as an
    // index into m_draft.charges.
    Lv2->clear();
    for (const Purchases::PurchaseCharge &c : m_draft.charges) {
        auto *item = new QTreeWidgetItem(Lv2);
        const QStringList cols = c.columns();
        for (int i = 0; i < cols.size(); ++i)
            item->setText(i, cols[i]);
        item->setTextAlignment(2, Qt::AlignRight);
        item->setTextAlignment(6, Qt::AlignRight);
    }
}

void frmPurchaseGST::showTotals()
{
    const Purchases::PurchaseTotals &t = m_draft.totals;
    // A bill whose totals are not worked out yet shows a blank strip.
    const auto money = [&](AmountText::Paise p) { return t.figured ? AmountText::Shown(p) : QString(); };
    lblCount->setText(t.figured ? QString::number(t.count) : QString());
    lblPacks->setText(t.figured ? PlainNumber(t.packs) : QString());
    // The free quantity goes by its own optional value, not by the figured mark: it is blank when
    // there is none, even on a bill whose other totals show.
    lblFree->setText(t.free ? PlainNumber(*t.free) : QString());
    lblBasicAmount->setText(money(t.basicAmount));
    lblMarginDiscountAmount->setText(money(t.marginDiscount));
    // Nothing of a purchase bill figures an additional discount.
    lblON16->clear();
    lblVatAmount->setText(money(t.vatAmount));
    lblSubTotal->setText(money(t.subTotal));
    lblSubAmount1->setText(money(t.charges));
    txtRoundOff->setText(money(t.roundOff));
    txtTotalAmount->setText(money(t.totalAmount));
}

// ---- Charges ------------------------------------------------------------------------

void frmPurchaseGST::readCharge()
{
    // Values without a box, such as billSundryId and symbol, are not touched here. They stay from
    // the time the charge was chosen, and AddCharge relies on that to notice a changed name.
    m_charge.name = cboBillSundryName->currentText();
    m_charge.onValue = txtOnValue->text();
    m_charge.rate = txtPercentage->text();
    m_charge.type = txtBillSundryType->text();
    m_charge.amount = txtAmount->text();
    for (int i = 0; i < 5; ++i)
        m_charge.gst[i] = txtBillSundryGST[i]->text();
}

void frmPurchaseGST::writeCharge()
{
    // MatchFixedString compares without regard to case, so a name stored in capitals is found
    // under its mixed-case entry. A name that is not in the list leaves the box on its present
    // choice, while the other boxes are still filled.
    const int i = cboBillSundryName->findText(m_charge.name, Qt::MatchFixedString);
    if (i >= 0)
        cboBillSundryName->setCurrentIndex(i);
    txtOnValue->setText(m_charge.onValue);
    txtPercentage->setText(m_charge.rate);
    txtBillSundryType->setText(m_charge.type);
    txtAmount->setText(m_charge.amount);
    for (int k = 0; k < 5; ++k) {
        const QSignalBlocker b(txtBillSundryGST[k]);
        txtBillSundryGST[k]->setText(m_charge.gst[k]);
    }
}

void frmPurchaseGST::ChooseCharge()
{
    try {
        const auto head = Purchases::ChargeHeadNamed(gCompanyDb, cboBillSundryName->currentText());
        if (!head)
            return;
        // What was typed in the row is read before the head is applied, as writeCharge then fills
        // the whole row from m_charge.
        readCharge();
        Purchases::ChooseCharge(m_draft, m_charge, *head);
        writeCharge();
        fraBillSundryGST->setVisible(head->gstApplicable);
        // A charge that bears GST starts in the frame's first box, whose figure drives the other
        // four. Enter in the last of the five closes the frame and goes to the amount.
        if (head->gstApplicable) {
            txtBillSundryGST[0]->setFocus();
            return;
        }
        // With symbol 0 the on value and the rate become read-only and the cursor goes straight to
        // the amount. With %, 2 or 3 it goes to the on value, and with any other symbol it stays
        // where it is.
        const bool locked = m_charge.symbol == QLatin1String("0");
        txtOnValue->setReadOnly(locked);
        txtPercentage->setReadOnly(locked);
        if (locked)
            txtAmount->setFocus();
        else if (m_charge.symbol == QLatin1String("%") || m_charge.symbol == QLatin1String("2") ||
                 m_charge.symbol == QLatin1String("3"))
            txtOnValue->setFocus();
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPurchaseGST::AddCharge()
{
    try {
        readCharge();
        GETAccountID();
        GetPurchaseTypeID();
        // The name in the row must still name the chosen head.
        const auto head = Purchases::ChargeHeadNamed(gCompanyDb, m_charge.name);
        // The ids are compared, not the names. If head 7 was chosen and the box now names head 9,
        // the ids differ, and AddCharge is told that the name no longer fits the figures in the
        // row.
        const bool named = head && QString::number(head->id) == m_charge.billSundryId;
        if (const auto refused = Purchases::AddCharge(m_draft, m_charge, named)) {
            MsgBox::Show(refused->message, refused->style, refused->title);
            // The cursor goes back into the box the refusal names, the
            // amount for one of no amount; a charge not chosen is the name's.
            QWidget *box = AmountBox::NamedBy(this, refused->message);
            if (!box && refused->message == Purchases::kChargeNeedsAmount)
                box = txtAmount;
            // A refusal that is mere information and names no box leaves the cursor where it is.
            if (box)
                box->setFocus();
            else if (refused->style != MsgBox::vbInformation)
                cboBillSundryName->setFocus();
            return;
        }
        writeCharge();
        showCharges();
        showTotals();
        // The box still shows the charge added: leaving it fills it afresh.
        PickList::Forget(cboBillSundryName);
        cboBillSundryName->setFocus();
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPurchaseGST::TakeChargeBack(int row)
{
    if (row < 0 || row >= m_draft.charges.size())
        return;
    // Taking a charge back works on the draft itself, which is why the charge list and the totals
    // are drawn again below.
    m_charge = Purchases::TakeChargeBack(m_draft, row);
    writeCharge();
    // The charge comes back with its own figures: leaving its box keeps them.
    PickList::Taken(cboBillSundryName);
    fraBillSundryGST->setVisible(m_charge.gstApplicable);
    showCharges();
    showTotals();
    cboBillSundryName->setFocus();
}

// ---- Pages and emptying --------------------------------------------------------------

void frmPurchaseGST::showPage(bool charges)
{
    if (charges) {
        SelectTabButton(cmdCharges, cmdItemsEntry);
        fraItems->hide();
        // The pick list lies inside fraItems and would vanish with it, but hiding it by itself
        // keeps it closed when the items page comes back.
        fraLvTemp->hide();
        fraCharges->show();
    } else {
        SelectTabButton(cmdItemsEntry, cmdCharges);
        fraCharges->hide();
        fraItems->show();
    }
}

void frmPurchaseGST::ShowItems()
{
    showPage(false);
    txtItemName->setFocus();
}

void frmPurchaseGST::ShowCharges()
{
    showPage(true);
    cboBillSundryName->setFocus();
}

void frmPurchaseGST::readHeader()
{
    // Runs before each Enter is handled and before saving. The terms, kind, supplier and series
    // are not read here, as their own handlers carry them into the draft, and of the date only the
    // text is taken: the date itself is stored by the date box and the Up and Down keys.
    m_draft.dateText = txtDate->text();
    m_draft.billNo = txtBillNo->text();
    m_draft.dueDateText = txtduedate->text();
    m_draft.narration = cboLongNarration->currentText();
    m_draft.transport = cboTransport->currentText();
    m_draft.grrrNo = cboGRRRNo->currentText();
    m_draft.vehicleNo = cboVehicleNo->currentText();
    m_draft.station = cboStation->currentText();
    for (int i = 0; i < 6; ++i)
        m_draft.eway[i] = cboEway[i]->text();
    for (int i = 0; i < 10; ++i)
        m_draft.additional[i] = cboVA[i]->text();
}

void frmPurchaseGST::CleanBox()
{
    // The date, terms, series and transport boxes keep their contents on screen. The caption of
    // Save is not reset here either, so a caller that ends an update has to put kPurchaseSave back
    // itself, as SaveRecord and DeleteRecord do.
    Purchases::CleanBox(m_draft);
    Lv1->clear();
    Lv2->clear();
    {
        const QSignalBlocker b(txtAccount);
        txtAccount->clear();
    }
    // The clearing above was silent, so the list is reloaded by hand; otherwise it would still
    // hold the suppliers found for the last name.
    AccountLoad();
    for (QLineEdit *e : {txtBillNo, txtduedate, txtTaxAmt})
        e->clear();
    // The information of the last party and item goes with them: the next
    // bill shows its own.
    lblPartyGSTNo->setText(QStringLiteral("GST No. : "));
    lblPartyPANNo->setText(QStringLiteral("W/O : "));
    lblPartyBal->setText(QStringLiteral("Balance :"));
    lblTaxCaption->setText(QStringLiteral("Tax"));
    lblCompany->setText(QStringLiteral("Group"));
    lblAvailable->setText(QStringLiteral("Stock"));
    for (QLabel *l : {lblPTS, lblVatPercentage, lblLastRate})
        l->clear();
    // Label 8 is left out because it holds the key hint, which belongs to the window and not to a
    // supplier.
    for (int i = 0; i < 8; ++i)
        lblAddress[i]->clear();
    cboLongNarration->setCurrentText(QString());
    for (QLineEdit *e : cboEway)
        e->clear();
    showTotals();
    // The emptied bill starts on its lines, and its buttons say so.
    showPage(false);
    // An emptied form holds no bill to delete, whichever path emptied it.
    cmdDelete->setEnabled(false);
}

// ---- A saved bill -------------------------------------------------------------------

void frmPurchaseGST::LoadDraft(const Purchases::PurchaseDraft &bill)
{
    // The whole draft is replaced first, so that handlers set off by filling the boxes below
    // already find the new bill and not a mixture of two.
    m_draft = bill;
    // The terms decide the supplier list the party box offers.
    if (cboTerms->findText(bill.terms) >= 0)
        cboTerms->setCurrentText(bill.terms);
    // The draft takes the terms the box really shows. If the bill's terms are not in the list, the
    // box kept its earlier choice, and draft and screen still agree.
    m_draft.terms = cboTerms->currentText();
    {
        // Both boxes are filled silently: the supplier's name would reload the list, and the kind
        // would run kindWritten, which proposes a date for a bill without a valid one. The draft
        // already holds both values.
        const QSignalBlocker a(txtAccount), k(txtTranType);
        txtAccount->setText(bill.accountName);
        txtTranType->setText(bill.kind);
    }
    lblHeader->setText(bill.kind.toUpper());
    setWindowTitle(bill.kind.toUpper());
    if (bill.date.isValid())
        dtpDate->setDate(bill.date);
    txtDate->setText(bill.date.isValid() ? FormatDMY(bill.date) : bill.dateText);
    txtduedate->setText(bill.dueDateText);
    txtBillNo->setText(bill.billNo);
    cboPurchaseType->setCurrentText(bill.purchaseTypeName);
    cboLongNarration->setCurrentText(bill.narration);
    cboTransport->setCurrentText(bill.transport);
    cboGRRRNo->setCurrentText(bill.grrrNo);
    cboVehicleNo->setCurrentText(bill.vehicleNo);
    cboStation->setCurrentText(bill.station);
    for (int i = 0; i < 6; ++i)
        cboEway[i]->setText(bill.eway[i]);
    for (int i = 0; i < 10; ++i)
        cboVA[i]->setText(bill.additional[i]);
    // From here the bill counts as an update: SaveRecord asks for the right to modify instead of
    // the right to add, and Enter in the bill number skips the duplicate check.
    cmdSave->setText(QStringLiteral("&Update"));
    cmdDelete->setEnabled(true);
    cmdPrint->setEnabled(true);
    // The supplier's GST number and balance, not those of the bill shown before.
    GETAccountID();
    GetBalance();
    GetPurchaseTypeID();
    // The totals are worked out after the supplier and the series have been read, since either can
    // change the place of supply or the taxation of the lines.
    Purchases::TotQtyAmt(m_draft);
    Purchases::Totalcharges(m_draft);
    showLines();
    showCharges();
    showTotals();
    txtDate->setFocus();
    // The rights come after the buttons have been enabled, so that they can still hide a button
    // just made usable.
    GetUserPositionModify();
    // A bill whose reverse-charge tax was worked out as it was read: the
    // shop is told before it goes on, and nothing is posted until Update.
    const QString unposted = Purchases::ReverseChargeTaxNotice(bill);
    if (!unposted.isEmpty())
        MsgBox::Show(unposted, MsgBox::vbInformation, QStringLiteral("Reverse Charge"));
}

void frmPurchaseGST::GetUserPositionModify()
{
    const UserRights::RightsDecision r = UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kPurchase);
    // Without a rights row, a user who is no super user keeps the buttons as LoadDraft left them.
    // Otherwise the right to modify decides about Save, where the constructor went by the right to
    // add.
    if (!r.superUser && !r.row.found)
        return;
    if (r.allows(UserRights::Right::Modify))
        cmdSave->setText(QStringLiteral("&Update"));
    else
        cmdSave->hide();
    cmdDelete->setVisible(r.allows(UserRights::Right::Delete));
    cmdPrint->setVisible(r.allows(UserRights::Right::Print));
}

void frmPurchaseGST::DeleteRecord()
{
    // A bill that was never saved has no usable voucher id, and the method stops here before
    // asking or touching anything.
    const auto id = Purchases::VoucherKey(m_draft.voucherId);
    if (!id) {
        ShowError(13, QStringLiteral("Type mismatch"));
        return;
    }
    // The right and the freeze are checked when the button is used, on the
    // date shown and on the date the bill is stored under.
    const UserRights::RightsDecision r = UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kPurchase);
    if (!r.allows(UserRights::Right::Delete)) {
        MsgBox::Show(QStringLiteral("You are not allowed to delete this entry"), MsgBox::vbInformation);
        return;
    }
    try {
        // The date on screen may have been changed since the bill was opened. A bill stored under
        // 5 April and now showing 20 June must pass the freeze for both days; where no stored date
        // can be read, only the date shown is checked.
        const QDate stored =
            DbValue::fromStoredDate(gCompanyDb.scalar(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {*id}));
        if (!CheckSaleFreeze(dtpDate->date()) || (stored.isValid() && !CheckSaleFreeze(stored)))
            return;
        // The question is worded from the draft, so the date and number now on screen are put
        // there first.
        m_draft.date = dtpDate->date();
        m_draft.billNo = txtBillNo->text();
        if (MsgBox::Show(Purchases::DeleteQuestion(m_draft), MsgBox::vbCritical | MsgBox::vbYesNo, QStringLiteral(" ")) !=
            MsgBox::vbYes) {
            // After No, the button stays disabled until a saved bill is loaded again.
            cmdDelete->setEnabled(false);
            return;
        }
        Purchases::DeletePurchase(gCompanyDb, *id);
    } catch (const DbError &e) {
        // Nothing was deleted: the transaction rolled back, the bill stays on screen.
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Entry Delete"), MsgBox::vbInformation, QStringLiteral(" "));
    // Reached only after the deletion went through. The caption of Save is put back below, as
    // CleanBox leaves it alone and the next bill would otherwise be saved as an update.
    CleanBox();
    fraCharges->hide();
    cmdDelete->setEnabled(false);
    cmdSave->setText(kPurchaseSave);
    txtDate->setFocus();
}

void frmPurchaseGST::SaveRecord()
{
    // The date on the screen, however its box was left.
    if (!EntryDateBox::Take(txtDate))
        return;
    // The header boxes are read into the draft before the copy is made, because the checks and the
    // posting see only that copy.
    readHeader();
    // The caption is the only record of the mode here; it picks the right to ask for and is handed
    // on to the check and the posting.
    const bool update = cmdSave->text() != kPurchaseSave;
    if (!UserRights::RequireAction(UserRights::kPurchase, update ? UserRights::Right::Modify : UserRights::Right::Add))
        return;
    // The check and the posting name a box by its object name. An empty name, or one that no
    // control bears, leaves the cursor where it is.
    auto focusOn = [this](const QString &name) {
        if (QWidget *w = name.isEmpty() ? nullptr : findChild<QWidget *>(name))
            w->setFocus();
    };
    // The posting works on a copy: a refused or failed save leaves the bill
    // on screen, and an update stays an update, exactly as they were.
    Purchases::PurchaseDraft attempt = m_draft;
    Purchases::PurchaseSaveOutcome out;
    try {
        const Purchases::SaveCheck c = Purchases::CheckBeforeSave(gCompanyDb, attempt, !update, dtpDate->minimumDate(),
                                                                  dtpDate->maximumDate(), gFYStartYear.toInt(), gFYEndYear.toInt());
        // A failed check can come without a message; then only the cursor moves.
        if (!c.ok) {
            if (!c.message.isEmpty())
                MsgBox::Show(c.message, MsgBox::vbInformation, c.title);
            focusOn(c.focus);
            return;
        }
        out = Purchases::SavePurchase(gCompanyDb, attempt, update, gCompanyStateCode);
    } catch (const VoucherStore::VoucherError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation);
        return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // The posting can also refuse without throwing. Like the failed check and the exceptions
    // above, this returns before CleanBox, so everything typed stays on screen to be corrected and
    // saved again.
    if (!out.saved) {
        MsgBox::Show(out.refusal, MsgBox::vbInformation, out.title);
        focusOn(out.focus);
        return;
    }
    gPrintFormatType = attempt.kind;
    MsgBox::Show(attempt.kind + QStringLiteral(" Entry Saved"), MsgBox::vbInformation);
    // After an update, too, the window goes back to entering new bills.
    cmdSave->setText(kPurchaseSave);
    CleanBox();
    fraCharges->hide();
    fraLvTemp->hide();  // the emptied bill's lines in view
    txtDate->setFocus();
}

// ---- Keys ---------------------------------------------------------------------------

void frmPurchaseGST::escape()
{
    // Each press closes one layer: the item list, then the supplier list, then the additional
    // information, and only with none of them open the window itself. With just the item list
    // open, the first press closes the list and the second asks to close the window.
    if (fraLvTemp->isVisible()) {
        fraLvTemp->hide();
        return;
    }
    if (fraAccount->isVisible()) {
        fraAccount->hide();
        txtAccount->setFocus();
        return;
    }
    if (fraVoucherAdditional->isVisible()) {
        fraVoucherAdditional->hide();
        return;
    }
    closeEntry();
}

void frmPurchaseGST::closeEntry()
{
    Windows::Close(this);  // asks while something is entered
}

void frmPurchaseGST::keyPressEvent(QKeyEvent *event)
{
    // Boxes under the event filter have their Escape handled there. This catches it from controls
    // without the filter, such as the transport boxes, when they pass the key up to the window.
    if (event->key() == Qt::Key_Escape) {
        escape();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Does what Enter means in the given box and moves the cursor on. True means the key is used up.
// Lv1 and Lv2 send their keys here but have no branch, so false lets Enter go on to the list
// itself.
bool frmPurchaseGST::enterKey(QWidget *w)
{
    if (w == txtDate) {
        // The date box has taken or refused its date before.
        if (EntryDateBox::Take(txtDate))
            cboTerms->setFocus();
    } else if (w == cboTerms) {
        // The supplier list depends on the terms, and choosing other terms does not reload it by
        // itself, so it is loaded here before the cursor enters the supplier box.
        AccountLoad();
        txtAccount->setFocus();
    } else if (w == txtAccount) {
        if (PickaccName())
            GetBalance();
    } else if (w == LvAccount) {
        if (QTreeWidgetItem *item = LvAccount->currentItem()) {
            {
                // The signal must be blocked here: AccountLoad would clear the list and delete the
                // very item whose columns 9 and 4 are read just below.
                const QSignalBlocker b(txtAccount);
                txtAccount->setText(item->text(1));
            }
            lblPartyGSTNo->setText(QStringLiteral("GST No.: ") + item->text(9));
            lblPartyBal->setText(QStringLiteral("Balance : ") + item->text(4));
            fraAccount->hide();
            PickaccName();
            GetBalance();
        }
    } else if (w == cboPurchaseType) {
        // With additional information defined, the bill number is reached by way of those boxes,
        // the last of which hides the frame and goes on to it. The series is read into the draft
        // on both ways.
        if (m_additionalCount > 0) {
            fraVoucherAdditional->show();
            cboVA[0]->setFocus();
        } else {
            fraVoucherAdditional->hide();
            txtBillNo->setFocus();
        }
        GetPurchaseTypeID();
    } else if (w == txtBillNo) {
        m_draft.billNo = txtBillNo->text();
        // At this point only a new bill is checked for a number already used, and a duplicate
        // keeps the cursor in the box. A bill under change goes straight on, and with cash terms
        // it skips the due date.
        if (cmdSave->text() == kPurchaseSave) {
            if (auto dup = Purchases::DuplicateBillMessage(gCompanyDb, txtBillNo->text(), m_draft.kind, txtAccount->text(), 0)) {
                MsgBox::Show(*dup, MsgBox::vbInformation, Purchases::kDuplicateTitle);
                txtBillNo->setFocus();
                return true;
            }
            txtduedate->setFocus();
        } else {
            (cboTerms->currentText() == QLatin1String("Cash") ? static_cast<QWidget *>(txtItemName) : txtduedate)->setFocus();
        }
    } else if (w == txtduedate) {
        const Purchases::DateEntry d = Purchases::CompleteDueDate(txtduedate->text(), dtpDate->minimumDate(), dtpDate->maximumDate(),
                                            gFYStartYear.toInt(), gFYEndYear.toInt());
        if (!d.valid) {
            MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation, QStringLiteral(" "));
            txtduedate->setFocus();
            return true;
        }
        // An accepted entry may still carry no date. The picker and m_draft.dueDate then keep what
        // they held, and only the text is taken over.
        if (d.date.isValid()) {
            txtduedate->setText(d.text);
            dtpDueDate->setDate(d.date);
            m_draft.dueDate = d.date;
        }
        m_draft.dueDateText = txtduedate->text();
        txtItemName->setFocus();
    } else if (w == txtItemName) {
        // With something typed, Enter takes the item that the text begins; in an empty box it
        // opens the list to choose from.
        if (!txtItemName->text().isEmpty())
            PickItemName();
        else
            fraLvTemp->show();
    } else if (w == LvItem) {
        if (QTreeWidgetItem *item = LvItem->currentItem()) {
            // The chosen row is read by its id and not by its name, so two items with similar
            // names cannot be mistaken for one another.
            if (auto rec = Purchases::ItemById(gCompanyDb, item->text(0).toLongLong()))
                pickItem(*rec);
        }
    } else if (w == txtQty) {
        txtSelectedPrice->setFocus();
    } else if (w == txtSelectedPrice) {
        // The price is figured once more on Enter, which also covers a price that was not typed
        // but written into the box by code.
        lineChanged(&Purchases::CalculatAsBasicAmt);
        txtBasicAmount->setFocus();
    } else if (w == txtBasicAmount) {
        txtDiscountRate->setFocus();
    } else if (w == txtDiscountRate) {
        txtDiscountAmt->setFocus();
    } else if (w == txtDiscountAmt || w == txtTaxAmt) {
        txtSubtotal->setFocus();
    } else if (w == txtSubtotal) {
        AddValue();
    } else if (w == txtNetRate) {
        readEntry();
        // The price has to be set after readEntry, which would otherwise put the old price from
        // its box back over it. The tax rate comes from igstRate of the picked item, as the net
        // price includes tax.
        m_entry.price = Purchases::PriceFromNetRate(txtNetRate->text(), m_entry.igstRate);
        GetPurchaseTypeID();
        GETAccountID();
        Purchases::CalculatAsBasicAmt(m_draft, m_entry);
        writeEntry();
        fraNetRate->hide();
        txtSelectedPrice->setFocus();
    } else if (w == cboBillSundryName) {
        // The list's own wiring from the constructor does the rest: ChooseCharge fills the row and
        // decides where the cursor goes.
        PickList::Choose(cboBillSundryName);
    } else if (w == txtOnValue) {
        txtPercentage->setFocus();
    } else if (w == txtPercentage) {
        readCharge();
        // When no amount can be figured from the on value and the rate, the amount already in the
        // box stays.
        if (auto a = Purchases::FigureChargeAmount(m_charge))
            txtAmount->setText(*a);
        txtAmount->setFocus();
    } else if (w == txtAmount) {
        cmdAdd->setFocus();
    } else {
        for (int i = 0; i < 5; ++i)
            if (w == txtBillSundryGST[i]) {
                // Boxes 0 to 3 lead to the next one. Box 4, the last, closes the frame and goes on
                // to the charge's amount.
                if (i < 4) {
                    txtBillSundryGST[i + 1]->setFocus();
                } else {
                    fraBillSundryGST->hide();
                    txtAmount->setFocus();
                }
                return true;
            }
        for (int i = 0; i < 6; ++i)
            if (w == cboEway[i]) {
                // NextEwayBox gives the order of typing, which is neither that of the index nor
                // that of the screen's columns by itself; a negative answer marks the end and
                // leads to Save.
                const int next = Purchases::NextEwayBox(i);
                (next < 0 ? static_cast<QWidget *>(cmdSave) : cboEway[next])->setFocus();
                return true;
            }
        for (int i = 0; i < 10; ++i)
            if (w == cboVA[i]) {
                // isVisibleTo asks whether the box itself was hidden, apart from whether the
                // window is on screen. With three boxes in use, Enter in box 2 finds box 3 hidden,
                // closes the frame and goes to the bill number; box 9 has no next one, hence the
                // bound.
                if (i < 9 && cboVA[i + 1]->isVisibleTo(fraVoucherAdditional)) {
                    cboVA[i + 1]->setFocus();
                } else {
                    fraVoucherAdditional->hide();
                    txtBillNo->setFocus();
                }
                return true;
            }
        return false;
    }
    return true;
}

// Returning true keeps the event from the box, while anything that reaches the end is handled by
// the box as usual. Focus changes always go on to the box, as it needs them for its own cursor.
// Among the keys the order counts: Enter is dealt with first, so no test below it sees that key.
bool frmPurchaseGST::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (w == lblClose3 && event->type() == QEvent::MouseButtonPress) {
        // A label has no click signal, so the X that closes the GST frame is served by this
        // filter.
        fraBillSundryGST->hide();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (w == txtAccount) {
            // Only one pick list is open at a time: the supplier box opens its own and closes that
            // of the items, and the item box closes the suppliers.
            fraAccount->show();
            fraLvTemp->hide();
        } else if (w == txtItemName) {
            fraAccount->hide();
            // The pick list opens where the user comes to the box (a click,
            // Tab) or types in it; the focus put back here after a line is
            // added or a bill saved leaves the lines in view.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason)
                fraLvTemp->show();
        } else if (w == txtQty) {
            fraLvTemp->hide();
        }
        // The text is selected on entry, so that typing replaces the old value at once.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            SelectAllText(e);
    } else if (event->type() == QEvent::FocusOut) {
        // This brings the balance, the bill number and the weekday up to date when a box is left
        // by a click or Tab, where enterKey does not run.
        if (w == txtAccount)
            GetBalance();
        else if (w == txtBillNo)
            m_draft.billNo = txtBillNo->text();
        else if (w == txtDate && m_draft.date.isValid())
            lblDate->setText(QStringLiteral("(") +
                             QLocale(QLocale::English).dayName(m_draft.date.dayOfWeek(), QLocale::ShortFormat) +
                             QStringLiteral(")"));
    } else if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (purchaseWindowIsEnter(k)) {
            // The header is read on every Enter, whichever box it comes from, so enterKey works
            // with what the boxes show now.
            readHeader();
            return enterKey(w);
        }
        const QString typed = k->text();
        // Only printable characters are held back. Backspace also arrives as a single character
        // but is not printable, so it still works in the date boxes.
        if (typed.size() == 1 && typed[0].isPrint()) {
            if ((w == txtDate || w == txtduedate) && !PeriodDates::KeyAllowed(typed[0]))
                return true;
        }
        if (w == txtDate && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            // One day later or earlier; the picker refuses a day outside the year.
            const QDate d = dtpDate->date().addDays(k->key() == Qt::Key_Up ? 1 : -1);
            // The step starts from dtpDate, not from the text, so a date half typed is replaced by
            // the stepped one. From 5 June, Up gives 6 June; on the last day of the year dtpDate
            // stays put and the lines below write the same day again.
            if (d >= dtpDate->minimumDate() && d <= dtpDate->maximumDate())
                dtpDate->setDate(d);
            m_draft.date = dtpDate->date();
            txtDate->setText(FormatDMY(m_draft.date));
            m_draft.dateText = txtDate->text();
            lblDate->setText(QStringLiteral("(") +
                             QLocale(QLocale::English).dayName(m_draft.date.dayOfWeek(), QLocale::ShortFormat) +
                             QStringLiteral(")"));
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            escape();
            return true;
        }
        if (k->key() == Qt::Key_Down && (w == txtAccount || w == txtItemName)) {
            QTreeWidget *list = w == txtAccount ? LvAccount : LvItem;
            // The first row is made current by hand, so that Enter and the address details have a
            // row to work with at once. With an empty list the key does nothing.
            if (list->topLevelItemCount() > 0) {
                list->setCurrentItem(list->topLevelItem(0));
                list->setFocus();
            }
            return true;
        }
        if (w == LvAccount || w == LvItem) {
            auto *list = static_cast<QTreeWidget *>(w);
            QLineEdit *box = w == LvAccount ? txtAccount : txtItemName;
            // A list without a current row gives -1 and the first row gives 0; both lead back to
            // the box above. From row 1 downwards the list moves by itself.
            if (k->key() == Qt::Key_Up && list->indexOfTopLevelItem(list->currentItem()) <= 0) {
                box->setFocus();
                return true;
            }
            if (w == LvAccount && k->key() == Qt::Key_Backspace) {
                // Backspace empties the supplier box and returns to it.
                txtAccount->clear();
                txtAccount->setFocus();
                return true;
            }
            if (w == LvAccount && typed.size() == 1) {
                // A letter typed in the list narrows it; other characters are
                // typed in the supplier box itself.
                const QChar c = typed[0];
                // The text is set without blocking, so AccountLoad narrows the list at once while
                // the focus stays in it: with AN in the box, a typed D gives AND. Digits and signs
                // are used up without effect.
                if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
                    txtAccount->setText(txtAccount->text() + c);
                return true;
            }
        }
        if (k->key() == Qt::Key_Delete && (w == Lv1 || w == Lv2)) {
            QTreeWidget *list = static_cast<QTreeWidget *>(w);
            const int row = list->indexOfTopLevelItem(list->currentItem());
            // The row number serves as the index into the draft because both lists are drawn in
            // its order. The line or charge goes from the draft first, and the screen is then
            // drawn from what is left, without a question.
            if (w == Lv1)
                Purchases::RemoveLine(m_draft, row);
            else
                Purchases::RemoveCharge(m_draft, row);
            showLines();
            showCharges();
            showTotals();
            return true;
        }
        // F3 depends on the box. In the supplier, series, item and charge boxes it opens the
        // window for making a new one, in the price box it opens the net price, and in the bill
        // number it asks for the voucher number. Elsewhere the key goes on to the control.
        if (k->key() == Qt::Key_F3) {
            if (w == txtAccount) {
                MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("Purchase"),
                                     QStringLiteral("cboAccountsGroupName"), QStringLiteral("SUPPLIERS"));
                return true;
            }
            if (w == cboPurchaseType) {
                MasterHandBack::Open(QStringLiteral("frmPurchaseType"), QStringLiteral("PURCHASE"));
                return true;
            }
            if (w == txtItemName || w == LvItem) {
                MasterHandBack::Open(QStringLiteral("frmItems"), QStringLiteral("PURCHASE"));
                return true;
            }
            if (w == cboBillSundryName) {
                MasterHandBack::Open(QStringLiteral("frmBillSundry"), QStringLiteral("PURCHASE"));
                return true;
            }
            if (w == txtSelectedPrice) {
                fraNetRate->show();
                txtNetRate->setFocus();
                return true;
            }
            if (w == txtBillNo) {
                const QString answer =
                    InputBox::Show(QStringLiteral("Enter Voucher No."), QStringLiteral("Vch No."), m_draft.vchNo);
                // An empty answer, which leaving the input box may also give, keeps the voucher
                // number as it was.
                if (!answer.isEmpty())
                    m_draft.vchNo = answer;
                return true;
            }
        }
        // F1 opens the record named in the box for change; its name and context go through the two
        // globals, set before each call. In an empty supplier box the key simply goes on to the
        // control, while an empty item box brings a message.
        if (k->key() == Qt::Key_F1) {
            if (w == txtAccount && !txtAccount->text().isEmpty()) {
                gOpenContext = QStringLiteral("Ledger");
                gOpenRecordName = txtAccount->text();
                ModVoucherUpdate::LoadAccountForEdit();
                return true;
            }
            if (w == cboPurchaseType) {
                gOpenContext = QStringLiteral("Voucher");
                gOpenRecordName = cboPurchaseType->currentText();
                MasterReopen::Run(QStringLiteral("LoadPurchaseTypeForEdit"));
                return true;
            }
            if (w == txtItemName) {
                if (txtItemName->text().isEmpty()) {
                    MsgBox::Show(QStringLiteral("Fill Up Proper Item Name"), MsgBox::vbInformation);
                    return true;
                }
                gOpenContext = QStringLiteral("ITEM ENTRY");
                gOpenRecordName = txtItemName->text();
                ModVoucherUpdate::LoadItemForEdit();
                return true;
            }
            if (w == cboBillSundryName) {
                gOpenContext = QStringLiteral("VoucherName");
                gOpenRecordName = cboBillSundryName->currentText();
                MasterReopen::Run(QStringLiteral("LoadBillSundryForEdit"));
                return true;
            }
        }
        if (k->key() == Qt::Key_Left && w == cboTerms) {
            txtDate->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPurchaseGST::PrintRecord()
{
    // The right is asked for before the bill is staged, so a refusal leaves the staged rows as
    // they were.
    if (!UserRights::RequireAction(UserRights::kPurchase, UserRights::Right::Print))
        return;
    try {
        // The dialog previews what is staged: this bill, never another's rows.
        Purchases::StagePurchaseBill(gCatalogDb, gCompanyDb, m_draft);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Set before the dialog is made and its formats are loaded, so that the kind of this bill is
    // already there for them.
    gPrintFormatType = m_draft.kind;
    // Without a registered print dialog there is no window to fill, and the method ends quietly
    // with the bill staged.
    QWidget *dialog = Windows::IsRegistered(QStringLiteral("frmPrintBill")) ? Windows::Show(QStringLiteral("frmPrintBill")) : nullptr;
    if (!dialog)
        return;
    Windows::Call(dialog, "loadformat");
    // A bill without a voucher id is handed over as 0, so the dialog's box does not keep an id
    // from before.
    Windows::SetControlText(dialog, QStringLiteral("txtVoucherID"), m_draft.voucherId.isEmpty() ? QStringLiteral("0") : m_draft.voucherId);
    if (QWidget *formats = dialog->findChild<QWidget *>(QStringLiteral("cboFormat")))
        formats->setFocus();
}
