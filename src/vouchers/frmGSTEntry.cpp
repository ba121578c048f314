/*
 * Runs the GST voucher window around one draft, m_draft. The usual round is that readLineBoxes or
 * readHeader copies boxes into the draft, a GstVouchers function works on it, and a show method
 * writes the result back. eventFilter receives the boxes' keys and focus changes and hands Enter
 * to enterKey, which walks the entry from date to added line. While m_filling is set the pick
 * lists' handlers look nothing up, and m_showing does the same for the taxable amount. A save or
 * delete must leave update mode before the window is emptied and the next number proposed.
 */
#include "vouchers/frmGSTEntry.h"

#include "masters/BillSundries.h"

#include "common/AppKeys.h"
#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/MasterHandBack.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/VoucherNumberingStore.h"
#include "ui/controls/datebox/EntryDateBox.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/controls/picklist/PickList.h"
#include "vouchers/GstVoucherFields.h"
#include "vouchers/GstVoucherLoad.h"
#include "common/AmountText.h"
#include "vouchers/GstVoucherSave.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherPrint.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QFocusEvent>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

GARNAVO_REGISTER_WINDOW(frmGSTEntry)

namespace {
// Lists, registers and books reopen a GST voucher through this loader.
[[maybe_unused]] const bool frmGSTEntry_loaderRegistered = [] {
    // The constant exists so that its initialiser registers the loader during static
    // initialisation, before any window is made; its value is not read. The key is the same text
    // that proposeDate matches as the SubType of stored GST vouchers.
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"),
                                   [](qint64 voucherId) { frmGSTEntry::LoadGSTVoucherForEdit(voucherId); });
    return true;
}();
}  // namespace

using namespace GstVouchers;

namespace {

// The party's bills in the original-invoice list read with their date and
// amount; the box takes the bill's number alone.
class gstEntryBillChoice : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option from the display role, the bare bill number, so it has to
    // run first. The longer text that refillOriginalInvoices stores under Qt::UserRole then
    // replaces it for drawing only. A row without such a text keeps its number, and the combo box
    // still puts the display text into its edit field.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString shown = index.data(Qt::UserRole).toString();
        if (!shown.isEmpty())
            option->text = shown;
    }
};

// A width of 0 leaves Qt's own minimum in place. The object name is more than a label, since
// enterKey recognises the transport boxes by their name prefix.
QLineEdit *gstEntryBox(QWidget *parent, const char *name, int width = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (width)
        e->setMinimumWidth(width);
    return e;
}

// The minimum width of 120 is a default, and callers that need a wider list set their own
// afterwards. An editable box is asked for where text outside the list may be typed.
QComboBox *gstEntryCombo(QWidget *parent, const char *name, bool editable = false)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->setMinimumWidth(120);
    return c;
}

QLabel *gstEntryLabel(QWidget *parent, const QString &text, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QFrame *gstEntryFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; the walk through the
// boxes treats both alike.
bool gstEntryIsEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// Replaces the list and forgets what it showed, unlike gstEntryRefill. Signals are blocked, so the
// currentIndexChanged handlers do not run and the caller has to bring the draft into line itself.
// An empty list leaves no entry chosen.
void gstEntrySetItems(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    if (box->count())
        box->setCurrentIndex(0);
}

// What a refilled pick list shows when the entry it showed is not in the new
// list (or it showed none): nothing, or the new list's first entry (a new
// entry kind's first series, which the kind proposes).
enum class GstRefillGone { None, First };

// Refills a pick list and keeps the entry it showed when the new list has
// it. A list refilled as its box is reached keeps an empty box empty: the
// user has picked nothing yet. True when the shown entry changed.
bool gstEntryRefill(QComboBox *box, const QStringList &items, GstRefillGone gone = GstRefillGone::None)
{
    // The shown text is read before the list is cleared, because clearing empties it. With the
    // signals blocked the draft learns nothing of a changed entry, so callers follow up with
    // followHeaderBoxes or GetTypeID.
    const QString shown = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    // MatchFixedString compares whole texts without regard to case. If the box showed the entry
    // now at position 2, position 2 is chosen again. If the entry is gone or the box was empty,
    // the result is -1, which becomes 0 only for GstRefillGone::First with a list that has
    // entries.
    const int keep = shown.isEmpty() ? -1 : box->findText(shown, Qt::MatchFixedString);
    box->setCurrentIndex(keep >= 0 ? keep : (gone == GstRefillGone::First && box->count() ? 0 : -1));
    return box->currentText() != shown;
}

// Text that is not in the list leaves the box as it was. Signals are not blocked here, so a real
// change runs the box's currentIndexChanged handler; callers that want silence set m_filling or
// block the box first.
void gstEntrySelect(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchFixedString);
    if (i >= 0)
        box->setCurrentIndex(i);
}

// Writes without textChanged, so putting a figure into txtBasicAmt from code does not start
// another tax calculation.
void gstEntrySetText(QLineEdit *e, const QString &text)
{
    const QSignalBlocker block(e);
    e->setText(text);
}

// Columns of the tax-line list: header, width in twips, right-aligned. The
// slab column is kept narrow so the net amount fits the window.
struct GstEntryColumn {
    const char *header;
    // A width of 0 hides the column while its cell is still filled, which lets a row carry ids and
    // figures that the user does not see.
    int twips;
    bool right;
};

// Cells are matched to columns by position, so this order has to follow the texts LineColumnTexts
// returns, and there may be no more texts than the 31 entries here. Headers cannot serve as keys:
// "Tax %" heads both column 1, which is shown, and column 13, which is hidden.
const GstEntryColumn kGstLineColumns[31] = {
    {"VatSlabID", 0, false},      {"Tax %", 1500, false},       {"Description (On Account)", 4000, false},
    {"HSN Code", 1900, false},    {"Taxable Amt", 1950, true},  {"SGST Percentage", 0, true},
    {"SGST Amt", 0, true},        {"CGST Percentage", 0, true}, {"CGST Amt", 0, true},
    {"IGST Percentage", 0, true}, {"IGST Amt", 0, true},        {"Add. Tax Percentage", 0, true},
    {"Add. Tax", 0, true},        {"Tax %", 0, false},          {"Tax Amt", 1900, true},
    {"Sp. Cess", 0, false},       {"As Per", 0, false},         {"Sp. CessAmt", 0, false},
    {"Net Amt", 1950, true},      {"Round", 0, false},          {"AccountID", 0, false},
    {"AccountName", 0, false},    {"Unit", 0, false},           {"Weight", 0, false},
    {"NetRate", 0, false},        {"", 0, false},               {"", 0, false},
    {"", 0, false},               {"", 0, false},               {"", 0, false},
    {"", 0, false},
};

// showCharges fills the first ten columns in this order; the eleven after them stay blank and
// hidden. A change to the order here has to be made in its array of cells too.
const GstEntryColumn kGstChargeColumns[21] = {
    {"ID", 0, false},     {"Particulars", 7500, false}, {"On Value", 1800, true}, {"@", 1400, false},
    {"Symbol", 0, false}, {"Type", 900, false},         {"Amount", 2500, true},   {"AccountID", 0, false},
    {"AccountName", 0, false}, {"Remarks", 0, false},   {"", 0, false},           {"", 0, false},
    {"", 0, false},       {"", 0, false},               {"", 0, false},           {"", 0, false},
    {"", 0, false},       {"", 0, false},               {"", 0, false},           {"", 0, false},
    {"", 0, false},
};

// Builds a flat table from a column description. The count must not exceed the length of the array
// passed, since both loops index it directly.
QTreeWidget *gstEntryList(QWidget *parent, const char *name, const GstEntryColumn *columns, int count)
{
    auto *lv = new QTreeWidget(parent);
    lv->setObjectName(QString::fromLatin1(name));
    lv->setRootIsDecorated(false);
    lv->setAlternatingRowColors(true);
    lv->setColumnCount(count);
    QStringList headers;
    for (int k = 0; k < count; ++k)
        headers << QString::fromLatin1(columns[k].header);
    lv->setHeaderLabels(headers);
    for (int k = 0; k < count; ++k) {
        // Fifteen twips make one pixel at 96 dots per inch, so 1500 gives a column 100 pixels
        // wide.
        lv->setColumnWidth(k, columns[k].twips / 15);
        lv->setColumnHidden(k, columns[k].twips == 0);
    }
    return lv;
}

// Appends a row of texts, right-aligned where the column is.
void gstEntryAddRow(QTreeWidget *list, const QString *texts, int count, const GstEntryColumn *columns)
{
    // Constructing the item with the tree as parent appends it and makes the tree its owner. Rows
    // therefore stand in the order in which they are added, which the row numbers used elsewhere
    // depend on.
    auto *item = new QTreeWidgetItem(list);
    for (int k = 0; k < count; ++k) {
        item->setText(k, texts[k]);
        if (columns[k].right)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// A pick list with its two small master buttons: a new record and the chosen
// one opened for change.
QHBoxLayout *gstEntryWithMasterButtons(QComboBox *box, QPushButton **buttons, int newIndex, int openIndex,
                                       const QString &what)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(box, 1);
    // The two buttons go into the caller's array at the given slots, and the constructor later
    // connects the same slots: 0 and 4 for the party, 8 and 9 for the on-account head. Changing a
    // slot here without its connection leaves a button that does nothing.
    for (int k : {newIndex, openIndex}) {
        buttons[k] = new QPushButton(k == newIndex ? QStringLiteral("+") : QStringLiteral("..."), box->parentWidget());
        buttons[k]->setObjectName(QStringLiteral("cmdEdit(%1)").arg(k));
        buttons[k]->setFixedWidth(26);
        // A button that takes no focus leaves the cursor in the box being filled, so clicking it
        // causes no focus-out there and does not disturb the Enter walk.
        buttons[k]->setFocusPolicy(Qt::NoFocus);
        buttons[k]->setToolTip((k == newIndex ? QStringLiteral("New ") : QStringLiteral("Open the ")) + what);
        row->addWidget(buttons[k]);
    }
    return row;
}

}  // namespace

// Works in three stages: the widgets are built, their lists and first values are loaded, and only
// then are most signals connected. Loading first means that filling the boxes cannot set off
// lookups halfway, so the draft is brought up to date by direct calls at the end of the loading
// stage.
frmGSTEntry::frmGSTEntry()
{
    setObjectName(QStringLiteral("frmGSTEntry"));
    setWindowTitle(QStringLiteral("GST VOUCHER"));
    auto *root = new QVBoxLayout(this);

    // ---- Header ----
    auto *fraMain = gstEntryFrame(this, "fraMain");
    auto *hg = new QGridLayout(fraMain);
    lblHeader = gstEntryLabel(fraMain, QStringLiteral("GST Voucher"), "lblHeader");
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    lblHeader->setFont(hf);
    txtDate = gstEntryBox(fraMain, "txtDate", 90);
    lblDay = gstEntryLabel(fraMain, QString(), "lblDay");
    dtpDate = new QDateEdit(fraMain);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // The picker is kept out of sight. It holds the accepted date and the limits of the financial
    // year, while the user types into txtDate; code that needs the voucher's date reads the
    // picker.
    dtpDate->hide();
    cboEntry = gstEntryCombo(fraMain, "cboEntry");
    cboEntry->addItems(OfferedEntryKinds());
    cboPaymentTerms = gstEntryCombo(fraMain, "cboPaymentTerms");
    cboPaymentTerms->addItems({QStringLiteral("Credit"), QStringLiteral("Cash")});
    cboPartyName = gstEntryCombo(fraMain, "cboPartyName");
    cboPartyName->setMinimumWidth(220);
    lblOpBalParty = gstEntryLabel(fraMain, QString(), "lblOpBalParty");
    cboSaleTypeName = gstEntryCombo(fraMain, "cboSaleTypeName");
    txtPurchaseBillNo = gstEntryBox(fraMain, "txtPurchaseBillNo", 100);
    cboPaymentTerms->setToolTip(QStringLiteral("Select Payment Mode [Cash or Credit]"));
    cboPartyName->setToolTip(QStringLiteral("Select Party Name [Press F3 To Create a New Party]"));
    cboSaleTypeName->setToolTip(QStringLiteral("Select Sale Type"));
    txtPurchaseBillNo->setToolTip(QStringLiteral("Enter Bill No. Here"));
    hg->addWidget(lblHeader, 0, 0, 1, 2);
    hg->addWidget(gstEntryLabel(fraMain, QStringLiteral("Date")), 1, 0);
    hg->addWidget(gstEntryLabel(fraMain, QStringLiteral("Entry")), 1, 2);
    hg->addWidget(gstEntryLabel(fraMain, QStringLiteral("Terms")), 1, 3);
    hg->addWidget(gstEntryLabel(fraMain, QStringLiteral("Party Name  {F3-New}")), 1, 4);
    hg->addWidget(lblOpBalParty, 0, 4);
    hg->addWidget(gstEntryLabel(fraMain, QStringLiteral("Book Series")), 1, 5);
    hg->addWidget(gstEntryLabel(fraMain, QStringLiteral("Bill No.  {F3-Vch}")), 1, 6);
    hg->addWidget(txtDate, 2, 0);
    hg->addWidget(lblDay, 2, 1);
    hg->addWidget(cboEntry, 2, 2);
    hg->addWidget(cboPaymentTerms, 2, 3);
    hg->addLayout(gstEntryWithMasterButtons(cboPartyName, cmdEdit, 0, 4, QStringLiteral("party")), 2, 4);
    hg->addWidget(cboSaleTypeName, 2, 5);
    hg->addWidget(txtPurchaseBillNo, 2, 6);
    // A note names the invoice it corrects: one of the party's bills, picked
    // or typed, with its date.
    fraOriginalInvoice = gstEntryFrame(fraMain, "fraOriginalInvoice");
    auto *oi = new QHBoxLayout(fraOriginalInvoice);
    oi->setContentsMargins(0, 0, 0, 0);
    cboOriginalInvoiceNo = gstEntryCombo(fraOriginalInvoice, "cboOriginalInvoiceNo", true);
    cboOriginalInvoiceNo->setMinimumWidth(140);
    // Without this policy Qt would add a typed number to the list on Enter, and the list is meant
    // to hold only the party's bills.
    cboOriginalInvoiceNo->setInsertPolicy(QComboBox::NoInsert);
    cboOriginalInvoiceNo->setToolTip(QStringLiteral("Pick the party's bill this note corrects, or type its number"));
    cboOriginalInvoiceNo->setItemDelegate(new gstEntryBillChoice(cboOriginalInvoiceNo));
    // The drop-down is wider than the box because each row is drawn with number, date and amount,
    // while the box itself shows the number alone.
    cboOriginalInvoiceNo->view()->setMinimumWidth(320);
    txtOriginalInvoiceDate = gstEntryBox(fraOriginalInvoice, "txtOriginalInvoiceDate", 90);
    txtOriginalInvoiceDate->setToolTip(QStringLiteral("Date of the original invoice"));
    oi->addWidget(gstEntryLabel(fraOriginalInvoice, QStringLiteral("Original Invoice No.")));
    oi->addWidget(cboOriginalInvoiceNo, 1);
    oi->addSpacing(12);
    oi->addWidget(gstEntryLabel(fraOriginalInvoice, QStringLiteral("Original Invoice Date")));
    oi->addWidget(txtOriginalInvoiceDate);
    oi->addStretch(1);
    fraOriginalInvoice->hide();
    hg->addWidget(fraOriginalInvoice, 3, 2, 1, 5);
    root->addWidget(fraMain);

    // ---- Additional fields and transport (hidden until their step) ----
    fraVoucherAdditional = gstEntryFrame(this, "fraVoucherAdditional");
    auto *ag = new QGridLayout(fraVoucherAdditional);
    ag->addWidget(gstEntryLabel(fraVoucherAdditional, QStringLiteral("Additional Information")), 0, 0, 1, 3);
    ag->addWidget(gstEntryLabel(fraVoucherAdditional, QStringLiteral("X")), 0, 3, Qt::AlignRight);
    // All ten pairs are built at once; GetVchAddField later sets the captions and shows as many as
    // the entry kind defines. Enter in these boxes is recognised by the "cboVA(" at the start of
    // the object name.
    for (int k = 0; k < 10; ++k) {
        lblVA[k] = gstEntryLabel(fraVoucherAdditional, QStringLiteral("Additional %1").arg(k + 1));
        lblVA[k]->setObjectName(QStringLiteral("lblVA(%1)").arg(k));
        cboVA[k] = gstEntryCombo(fraVoucherAdditional, "", true);
        cboVA[k]->setObjectName(QStringLiteral("cboVA(%1)").arg(k));
        // Two pairs share a row under the title. For k = 5 the row is 1 + 5 / 2 = 3, with the
        // label in column 2 and its box in column 3.
        ag->addWidget(lblVA[k], 1 + k / 2, (k % 2) * 2);
        ag->addWidget(cboVA[k], 1 + k / 2, (k % 2) * 2 + 1);
    }
    fraVoucherAdditional->hide();
    root->addWidget(fraVoucherAdditional);

    fraTransportInfo = gstEntryFrame(this, "fraTransportInfo");
    auto *tg = new QGridLayout(fraTransportInfo);
    // The title's "X" closes the frame (the focus stays where it is).
    lblTransportTitle = gstEntryLabel(fraTransportInfo, QStringLiteral("Transport Details    X"), "Label60(12)");
    // The title needs the filter installed by hand, because the later loop covers only line edits,
    // combo boxes and tree lists. eventFilter closes the frame on a press anywhere on this label.
    lblTransportTitle->installEventFilter(this);
    tg->addWidget(lblTransportTitle, 0, 0, 1, 2);
    txtYesNo0 = gstEntryBox(fraTransportInfo, "txtYesNo(0)", 30);
    txtYesNo0->setMaxLength(1);
    // The starting answer locks the transport boxes. Its textChanged signal is not connected yet,
    // so the constructor calls setTransportLocked itself at the end.
    txtYesNo0->setText(QStringLiteral("N"));
    tg->addWidget(txtYesNo0, 0, 2);
    const char *transportCaptions[6] = {"Transport", "GR/RR No.", "Vehicle No.", "Station", "E-Way Bill No.",
                                        "Narration"};
    for (int k = 0; k < 6; ++k) {
        txtTransport[k] = gstEntryBox(fraTransportInfo, "", 120);
        txtTransport[k]->setObjectName(QStringLiteral("txtTransport(%1)").arg(k));
        // Three pairs share a row. For k = 4 the row is 1 + 4 / 3 = 2, with the caption in column
        // 2 and its box in column 3.
        tg->addWidget(gstEntryLabel(fraTransportInfo, QString::fromLatin1(transportCaptions[k])), 1 + k / 3,
                      (k % 3) * 2);
        tg->addWidget(txtTransport[k], 1 + k / 3, (k % 3) * 2 + 1);
    }
    fraTransportInfo->hide();
    root->addWidget(fraTransportInfo);

    // ---- Tax lines ----
    fraDetails = gstEntryFrame(this, "fraDetails");
    auto *dv = new QVBoxLayout(fraDetails);
    auto *lineRow = new QGridLayout;
    cboVatSlabName = gstEntryCombo(fraDetails, "cboVatSlabName");
    txtDescription = gstEntryBox(fraDetails, "txtDescription", 160);
    txtHSNCode = gstEntryBox(fraDetails, "txtHSNCode", 80);
    txtBasicAmt = gstEntryBox(fraDetails, "txtBasicAmt", 90);
    txtTaxAmt = gstEntryBox(fraDetails, "txtTaxAmt", 80);
    txtTotalValue = gstEntryBox(fraDetails, "txtTotalValue", 90);
    const QString lineCaptions[6] = {QStringLiteral("Select GST Slab"), QStringLiteral("Description"),
                                     QStringLiteral("HSN Code"), QStringLiteral("Taxable Amt {F3-Incl.}"),
                                     QStringLiteral("Tax Amt"), QStringLiteral("Net Value")};
    QWidget *lineBoxes[6] = {cboVatSlabName, txtDescription, txtHSNCode, txtBasicAmt, txtTaxAmt, txtTotalValue};
    for (int k = 0; k < 6; ++k) {
        lineRow->addWidget(gstEntryLabel(fraDetails, lineCaptions[k]), 0, k);
        lineRow->addWidget(lineBoxes[k], 1, k);
    }
    // Enter in the net value adds the line; the button does it for the mouse.
    cmdAddLine = new QPushButton(QStringLiteral("Add &Line"), fraDetails);
    cmdAddLine->setObjectName(QStringLiteral("cmdAddLine"));
    // The focus stays in the line box when the button is clicked, so no focus-out comes first to
    // work back a typed net value; AddLine reads the boxes itself.
    cmdAddLine->setFocusPolicy(Qt::NoFocus);
    lineRow->addWidget(cmdAddLine, 1, 6);
    dv->addLayout(lineRow);

    auto *panels = new QHBoxLayout;
    fraNetRate = gstEntryFrame(fraDetails, "fraNetRate");
    auto *nr = new QHBoxLayout(fraNetRate);
    txtNetRate = gstEntryBox(fraNetRate, "txtNetRate", 90);
    // textEdited is sent for typing and not for setText, so the flag marks a figure the user
    // entered and not one put there by showLineBoxes. The focus-out handling takes the net value
    // only when this flag is set.
    connect(txtNetRate, &QLineEdit::textEdited, this, [this] { m_netTyped = true; });
    nr->addWidget(gstEntryLabel(fraNetRate, QStringLiteral("Enter Net Value")));
    nr->addWidget(txtNetRate);
    fraNetRate->hide();
    panels->addWidget(fraNetRate);

    fraItemDetail = gstEntryFrame(fraDetails, "fraItemDetail");
    auto *ig = new QGridLayout(fraItemDetail);
    ig->addWidget(gstEntryLabel(fraItemDetail, QStringLiteral("More Information")), 0, 0, 1, 2);
    cboTransactionAccountName = gstEntryCombo(fraItemDetail, "cboTransactionAccountName");
    cboTransactionAccountName->setMinimumWidth(180);
    ig->addWidget(gstEntryLabel(fraItemDetail, QStringLiteral("On Account of : ")), 1, 0);
    ig->addLayout(gstEntryWithMasterButtons(cboTransactionAccountName, cmdEdit, 8, 9, QStringLiteral("on-account head")),
                  1, 1, 1, 3);
    fraLocal = gstEntryFrame(fraItemDetail, "fraLocal");
    auto *ll = new QHBoxLayout(fraLocal);
    ll->setContentsMargins(0, 0, 0, 0);
    txtSGSTAmt1 = gstEntryBox(fraLocal, "txtSGSTAmt1", 70);
    txtCGSTAmt1 = gstEntryBox(fraLocal, "txtCGSTAmt1", 70);
    ll->addWidget(gstEntryLabel(fraLocal, QStringLiteral("SGST Amt : ")));
    ll->addWidget(txtSGSTAmt1);
    ll->addWidget(gstEntryLabel(fraLocal, QStringLiteral("CGST Amt : ")));
    ll->addWidget(txtCGSTAmt1);
    fraCentral = gstEntryFrame(fraItemDetail, "fraCentral");
    auto *cl = new QHBoxLayout(fraCentral);
    cl->setContentsMargins(0, 0, 0, 0);
    txtIGSTAmt1 = gstEntryBox(fraCentral, "txtIGSTAmt1", 70);
    cl->addWidget(gstEntryLabel(fraCentral, QStringLiteral("IGST Amt : ")));
    cl->addWidget(txtIGSTAmt1);
    fraCentral->hide();
    ig->addWidget(fraLocal, 2, 0, 1, 4);
    ig->addWidget(fraCentral, 3, 0, 1, 4);
    txtCessAmt1 = gstEntryBox(fraItemDetail, "txtCessAmt1", 70);
    txtUnit = gstEntryBox(fraItemDetail, "txtUnit", 60);
    txtWeight = gstEntryBox(fraItemDetail, "txtWeight", 60);
    ig->addWidget(gstEntryLabel(fraItemDetail, QStringLiteral("Cess Amt : ")), 4, 0);
    ig->addWidget(txtCessAmt1, 4, 1);
    ig->addWidget(gstEntryLabel(fraItemDetail, QStringLiteral("Unit : ")), 5, 0);
    ig->addWidget(txtUnit, 5, 1);
    ig->addWidget(gstEntryLabel(fraItemDetail, QStringLiteral("Weight : ")), 5, 2);
    ig->addWidget(txtWeight, 5, 3);
    fraItemDetail->hide();
    panels->addWidget(fraItemDetail);

    fraVatManual = gstEntryFrame(fraDetails, "fraVatManual");
    auto *mg = new QGridLayout(fraVatManual);
    txtSGSTAmount = gstEntryBox(fraVatManual, "txtSGSTAmount", 60);
    txtCGSTAmount = gstEntryBox(fraVatManual, "txtCGSTAmount", 60);
    txtIGSTAmount = gstEntryBox(fraVatManual, "txtIGSTAmount", 60);
    txtAdditionalTaxAmount = gstEntryBox(fraVatManual, "txtAdditionalTaxAmount", 60);
    txtSpecialCessAmt = gstEntryBox(fraVatManual, "txtSpecialCessAmt", 60);
    const QString manualCaptions[5] = {QStringLiteral("SGST Amt."), QStringLiteral("CGST Amt."),
                                       QStringLiteral("IGST Amt."), QStringLiteral("Cess"), QStringLiteral("Spl. Cess")};
    QLineEdit *manualBoxes[5] = {txtSGSTAmount, txtCGSTAmount, txtIGSTAmount, txtAdditionalTaxAmount,
                                 txtSpecialCessAmt};
    for (int k = 0; k < 5; ++k) {
        mg->addWidget(gstEntryLabel(fraVatManual, manualCaptions[k]), 0, k);
        mg->addWidget(manualBoxes[k], 1, k);
    }
    fraVatManual->hide();
    panels->addWidget(fraVatManual);
    panels->addStretch(1);
    dv->addLayout(panels);

    Lv1 = gstEntryList(fraDetails, "Lv1", kGstLineColumns, 31);
    dv->addWidget(Lv1, 1);
    root->addWidget(fraDetails, 1);

    // ---- Charges ----
    fraCharges = gstEntryFrame(this, "fraCharges");
    auto *cg = new QGridLayout(fraCharges);
    cboBillSundryName = gstEntryCombo(fraCharges, "cboBillSundryName", true);
    cboBillSundryName->setMinimumWidth(160);
    txtOnValue = gstEntryBox(fraCharges, "txtOnValue", 80);
    txtPercentage = gstEntryBox(fraCharges, "txtPercentage", 50);
    txtBillSundryType = gstEntryBox(fraCharges, "txtBillSundryType", 30);
    txtBillSundryType->setReadOnly(true);
    txtAmount = gstEntryBox(fraCharges, "txtAmount", 80);
    cmdTotal = new QPushButton(QStringLiteral("Add Item"), fraCharges);
    cmdTotal->setObjectName(QStringLiteral("cmdTotal"));
    cg->addWidget(gstEntryLabel(fraCharges, QStringLiteral("Particulars  {F3} - New")), 0, 0);
    cg->addWidget(gstEntryLabel(fraCharges, QStringLiteral("On Value")), 0, 1);
    cg->addWidget(gstEntryLabel(fraCharges, QStringLiteral("@")), 0, 2);
    cg->addWidget(gstEntryLabel(fraCharges, QStringLiteral("Type")), 0, 3);
    cg->addWidget(gstEntryLabel(fraCharges, QStringLiteral("Amount")), 0, 4);
    cg->addWidget(cboBillSundryName, 1, 0);
    cg->addWidget(txtOnValue, 1, 1);
    cg->addWidget(txtPercentage, 1, 2);
    cg->addWidget(txtBillSundryType, 1, 3);
    cg->addWidget(txtAmount, 1, 4);
    cg->addWidget(cmdTotal, 1, 5);
    Lv2 = gstEntryList(fraCharges, "Lv2", kGstChargeColumns, 21);
    Lv2->setMaximumHeight(110);
    cg->addWidget(Lv2, 2, 0, 1, 6);

    // ---- Totals ----
    fraNarration = gstEntryFrame(this, "fraNarration");
    auto *ng = new QGridLayout(fraNarration);
    const QString totalCaptions[7] = {QStringLiteral("Taxable Amount"), QStringLiteral("Tax Amount"),
                                      QStringLiteral("Net Value"),      QStringLiteral("Total Charges"),
                                      QStringLiteral("Tax On Charges"), QStringLiteral("Round Off"),
                                      QStringLiteral("Total Amount")};
    const char *totalNames[7] = {"lblTaxableAmt", "lblVatAmount", "lblSubTotal", "lblSubAmount1",
                                 "lblTaxOnCharges", "lblRoundOff", "lblTotalAmount"};
    // The loop creates each label and stores it through the address of its member. Captions,
    // object names and member addresses are matched by position, so all three arrays must keep the
    // same order.
    QLabel **totalLabels[7] = {&lblTaxableAmt, &lblVatAmount, &lblSubTotal, &lblSubAmount1,
                               &lblTaxOnCharges, &lblRoundOff, &lblTotalAmount};
    for (int k = 0; k < 7; ++k) {
        ng->addWidget(gstEntryLabel(fraNarration, totalCaptions[k]), k, 0);
        *totalLabels[k] = gstEntryLabel(fraNarration, QString(), totalNames[k]);
        (*totalLabels[k])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*totalLabels[k])->setMinimumWidth(90);
        ng->addWidget(*totalLabels[k], k, 1);
    }
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(fraCharges, 1);
    bottom->addWidget(fraNarration);
    root->addLayout(bottom);

    // ---- Buttons ----
    auto *buttons = new QHBoxLayout;
    cmdNew = new QPushButton(QStringLiteral("&Save"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    for (QPushButton *b : {cmdNew, cmdDelete, cmdPrint, cmdClose})
        buttons->addWidget(b);
    root->addLayout(buttons);
    // Delete acts only on a voucher reopened for change.
    cmdDelete->setEnabled(false);
    // Printing goes through another window, so the button is live only when that window is
    // registered. The rights check further down can still disable it.
    cmdPrint->setEnabled(Windows::IsRegistered(QStringLiteral("frmPrintBill")));

    // ---- Loading ----
    PickList::OnChosen(cboBillSundryName, [this] { chooseCharge(); });
    // A charge made while the voucher is open (F3, or its own window) is in
    // the list the next time the box gets the focus.
    AppKeys::RefillOnFocus(cboBillSundryName, [this] {
        try {
            cboBillSundryName->clear();
            cboBillSundryName->addItems(ChargeNames(gCompanyDb));
        } catch (const DbError &e) {
            ::ShowError(e);
        }
    });
    cboEntry->setCurrentIndex(0);
    cboPaymentTerms->setCurrentIndex(1);
    try {
        gstEntrySetItems(cboVatSlabName, SlabNames(gCompanyDb));
        gstEntrySetItems(cboBillSundryName, ChargeNames(gCompanyDb));
        QSqlQuery fy = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear LIMIT 1"));
        // The picker needs the year's limits before proposeDate runs, since a proposal is judged
        // against them. Without a row in FinancialYear the picker keeps Qt's default range.
        if (fy.next())
            dtpDate->setDateRange(DbValue::fromStoredDate(fy.value(0)), DbValue::fromStoredDate(fy.value(1)));
        ReadVoucherOptions(gCompanyDb, m_draft);
        // The stored setting matches the order of the list: 0 picks Credit and 1 picks Cash.
        // Another value leaves the Cash chosen just above.
        const int terms = static_cast<int>(Val(gCompanyDb.scalar(QStringLiteral("SELECT ON36 FROM Options LIMIT 1")).toString()));
        if (terms == 0 || terms == 1)
            cboPaymentTerms->setCurrentIndex(terms);
        proposeDate();
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    // The boxes' handlers are not connected at this point, so the draft is told the terms, kind,
    // series and slab directly. The slab name goes into the draft before GetVatSlabID, which
    // applies the record found but is not given the name's place in the entry.
    m_draft.paymentTerms = cboPaymentTerms->currentText();
    GetLoadEntryAccount();
    GetVchAddField();
    m_draft.entry.slabName = cboVatSlabName->currentText();
    GetVatSlabID();
    // The add right can hide Save.
    const UserRights::RightsDecision rights =
        UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kGSTVoucher);
    cmdNew->setVisible(rights.allows(UserRights::Right::Add));
    if (!rights.allows(UserRights::Right::Print))
        cmdPrint->setEnabled(false);
    // The total labels were created empty; this gives them the figures of a voucher without lines.
    TotalSum();

    // ---- Wiring ----
    const QList<QWidget *> watched = findChildren<QWidget *>();
    for (QWidget *w : watched)
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QTreeWidget *>(w))
            w->installEventFilter(this);
    // The amount and quantity boxes are amount boxes, made so after the
    // window's own filter so that a refused key never reaches it. The rate
    // boxes keep no key filter; adding the line or charge refuses a rate that
    // is no number.
    // A line's amounts are typed as the bill shows them, never below zero
    // (a note's rows take their sign from its kind); so is a charge's
    // amount, whose type says whether it adds or takes off.
    using AmountText::Sign;
    // Qt runs the filter installed last before the earlier ones, so AmountBox checks a key ahead
    // of this window's filter only as long as this loop stays below the one that installs it. Rows
    // name the box, the field name used in messages and the signs it accepts.
    for (const auto &[amountBox, field, sign] : std::initializer_list<std::tuple<QLineEdit *, QString, Sign>>{
             {txtBasicAmt, QStringLiteral("Taxable Amt"), kLineSign},
             {txtTaxAmt, QStringLiteral("Tax Amt"), kLineSign},
             {txtTotalValue, QStringLiteral("Net Value"), kLineSign},
             {txtNetRate, QStringLiteral("Net Value incl. Tax"), kLineSign},
             {txtSGSTAmount, QStringLiteral("SGST Amt."), kLineSign},
             {txtCGSTAmount, QStringLiteral("CGST Amt."), kLineSign},
             {txtIGSTAmount, QStringLiteral("IGST Amt."), kLineSign},
             {txtAdditionalTaxAmount, QStringLiteral("Cess"), kLineSign},
             {txtSpecialCessAmt, QStringLiteral("Spl. Cess"), kLineSign},
             {txtWeight, QStringLiteral("Weight"), Sign::Any},
             {txtOnValue, QStringLiteral("On Value"), VoucherStore::kChargeSign},
             {txtAmount, QStringLiteral("Charge Amount"), VoucherStore::kChargeSign}})
        // Every box but the weight holds money: paise at most.
        AmountBox::Attach(amountBox, field, sign, amountBox == txtWeight ? -1 : AmountBox::kPaise);
    // The charge's rate is a rate.
    AmountBox::AttachRate(txtPercentage, QStringLiteral("Charge Rate"));
    // The party's balance on show is its balance on the bill's date, however
    // the date came (typed and left, picked, a bill reopened).
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] {
        // An empty label means that no party's balance is on show, so there is nothing to refresh.
        // During a reopening ShowReopened asks for the balance itself once the whole draft is in
        // place.
        if (!m_filling && !lblOpBalParty->text().isEmpty())
            GetPartyBalance();
    });
    EntryDateBox::Attach(
        txtDate, {[this](const QString &typed) {
                      // Typed text is completed within the picker's range, starting from the date
                      // held now. Text that cannot be completed is returned as refused, so it does
                      // not reach the function that stores the date.
                      const PeriodDates::Completion c =
                          PeriodDates::Complete(typed, false, dtpDate->minimumDate(), dtpDate->maximumDate(),
                                                dtpDate->date(), gFYStart.year(), gFYEnd.year());
                      return c.valid ? EntryDateBox::Reading{c.pickerDate, c.boxText, {}} : EntryDateBox::Reading::Refused();
                  },
                  [](const QDate &d) { return CheckSaleFreeze(d); }, [this] { return dtpDate->date(); },
                  [this](const QDate &d) {
                      // The picker and the draft are set together. The balance and the save read
                      // the picker, so setting only the draft would let the two drift apart.
                      dtpDate->setDate(d);
                      m_draft.date = d;
                  },
                  lblDay});
    // The original invoice may be of an earlier year, never after the note.
    EntryDateBox::Attach(
        txtOriginalInvoiceDate,
        {[this](const QString &typed) {
             // An empty box gives an empty reading and not a refusal, so a note may be entered
             // without the date of its original invoice.
             if (typed.trimmed().isEmpty())
                 return EntryDateBox::Reading{};
             // Completion starts from the original date already held, or from the note's own date
             // when there is none. The lower limit passed on is a fixed day and not the start of
             // this financial year, which is what lets a bill of an earlier year through.
             const QDate held = m_draft.originalInvoiceDate.isValid() ? m_draft.originalInvoiceDate : dtpDate->date();
             const PeriodDates::Completion c =
                 PeriodDates::Complete(typed, PeriodDates::Rule::BareDay, QDate(2017, 7, 1), dtpDate->maximumDate(), held,
                                       gFYStart.year(), gFYEnd.year(), dtpDate->date().month());
             return c.valid ? EntryDateBox::Reading{c.pickerDate, c.boxText, {}} : EntryDateBox::Reading::Refused();
         },
         {}, [this] { return m_draft.originalInvoiceDate; },
         [this](const QDate &d) { m_draft.originalInvoiceDate = d; }, nullptr});
    for (QWidget *w : watched)
        focusColour(w, false);
    // The pick lists open as soon as the keyboard walk reaches them; the kind
    // box stays shut once the voucher has lines, since its kind can no longer
    // change.
    DropListOnFocus(cboEntry, 1.0, [this] { return m_draft.lines.empty(); });
    for (QComboBox *box : {cboPaymentTerms, cboPartyName, cboSaleTypeName, cboVatSlabName, cboTransactionAccountName})
        DropListOnFocus(box);
    // textChanged also reacts to text set by code. m_showing keeps the draft's own figures, while
    // they are being written back, from being read in again as if they had been typed.
    connect(txtBasicAmt, &QLineEdit::textChanged, this, [this] {
        if (!m_showing)
            CalculateTax();
    });
    // textEdited is used so that only typing counts as a manual change of tax. The boxes are read
    // first because the draft functions see nothing but m_draft.entry. Special cess has a function
    // of its own; the other four boxes share one.
    for (QLineEdit *e : manualBoxes)
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            readLineBoxes();
            if (e == txtSpecialCessAmt)
                SpecialCessChanged(m_draft);
            else
                ManualTaxChanged(m_draft);
            showLineBoxes();
        });
    // Connected to textChanged because the answer is set by code: eventFilter writes the result of
    // a key into the box, and Clean writes "N". Both have to lock or unlock the transport boxes.
    connect(txtYesNo0, &QLineEdit::textChanged, this, [this] { setTransportLocked(); });
    connect(cmdTotal, &QPushButton::clicked, this, &frmGSTEntry::AddCharge);
    connect(cmdAddLine, &QPushButton::clicked, this, &frmGSTEntry::AddLine);
    // A list entry picked with the mouse takes effect as Enter would, without
    // moving the focus on.
    // A kind picked again (the same entry) reloads its lists too, so a
    // series made meanwhile is offered.
    const auto kindPicked = [this] {
        if (m_filling)
            return;
        // Lines belong to the kind they were entered under, so a pick made afterwards is put back.
        // Selecting the old kind sends currentIndexChanged and enters this handler once more; the
        // box then already shows the draft's kind, so the second selection changes nothing and the
        // chain ends.
        if (!m_draft.lines.empty()) {
            gstEntrySelect(cboEntry, m_draft.entryKind);
            return;
        }
        // The number is cleared before the series is loaded. GetTypeID takes an empty box as one
        // left to the program and proposes a number for the new kind.
        txtPurchaseBillNo->clear();
        GetLoadEntryAccount();
        GetVchAddField();
    };
    connect(cboOriginalInvoiceNo, &QComboBox::activated, this, [this](int index) {
        if (!m_filling)
            takeOriginalInvoiceNo(cboOriginalInvoiceNo->itemText(index));
    });
    // activated also comes when the same entry is picked again, while currentIndexChanged covers
    // changes by keyboard or code. A mouse pick of another entry sends both, so the handler has to
    // bear being run twice.
    connect(cboEntry, &QComboBox::activated, this, kindPicked);
    connect(cboEntry, &QComboBox::currentIndexChanged, this, kindPicked);
    // The terms decide which parties are offered, so the party list is loaded again whenever they
    // are picked.
    connect(cboPaymentTerms, &QComboBox::activated, this, [this] {
        m_draft.paymentTerms = cboPaymentTerms->currentText();
        LoadAllAccount();
    });
    // What the party, series and slab boxes show is what the voucher uses,
    // however it came there (the mouse, the keys, a refilled list): each
    // change is looked up at once, and the line being entered shows its tax.
    connect(cboPartyName, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        GETAccountID();
        GetPartyBalance();
        retaxEntry();
    });
    connect(cboSaleTypeName, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            GetTypeID();
    });
    // The slab's record is applied to the draft before the tax is worked out, so that retaxEntry
    // calculates with the new slab.
    connect(cboVatSlabName, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        m_draft.entry.slabName = cboVatSlabName->currentText();
        GetVatSlabID();
        retaxEntry();
    });
    // activated answers to the user's picks alone. Code that selects a head, such as
    // proposeEntryHead and TakeLineBack, therefore has to copy the name into the draft itself.
    connect(cboTransactionAccountName, &QComboBox::activated, this,
            [this] { m_draft.entry.accountName = cboTransactionAccountName->currentText(); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmGSTEntry::PrintVoucher);
    connect(cmdNew, &QPushButton::clicked, this, &frmGSTEntry::SaveRecord);
    // These buttons imitate the keys: "+" acts as F3 in the box beside it, and the party's "..."
    // acts as F1.
    connect(cmdEdit[0], &QPushButton::clicked, this, [this] { masterKey(cboPartyName, Qt::Key_F3); });
    connect(cmdEdit[4], &QPushButton::clicked, this, [this] { masterKey(cboPartyName, Qt::Key_F1); });
    connect(cmdEdit[8], &QPushButton::clicked, this, [this] { masterKey(cboTransactionAccountName, Qt::Key_F3); });
    // masterKey has no F1 case for the on-account head, so this button sets the two globals
    // itself. LoadAccountForEdit takes no arguments, so the context and the name have to be in
    // place before the call.
    connect(cmdEdit[9], &QPushButton::clicked, this, [this] {
        if (cboTransactionAccountName->currentText().isEmpty())
            return;
        gOpenContext = ModVoucherUpdate::kAccountNameWord;
        gOpenRecordName = cboTransactionAccountName->currentText();
        ModVoucherUpdate::LoadAccountForEdit();
    });
    connect(cmdDelete, &QPushButton::clicked, this, &frmGSTEntry::DeleteRecord);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // A voucher with a line, or a line being typed, is dropped only after
    // Yes, however the window is closed.
    Windows::GuardEntry(this, [this] {
        // A chosen date, party or series does not count as something entered. Listed lines, a
        // taxable amount other than zero or a description do. keyPressEvent asks the same question
        // through HoldsEntry before it closes the window.
        return Lv1->topLevelItemCount() > 0 || AmountText::Value(txtBasicAmt->text()) != 0 ||
               !txtDescription->text().trimmed().isEmpty();
    });
    OpenLineOnKeysAndDoubleClick(Lv1, [this](int row) { TakeLineBack(row); });
    OpenLineOnKeysAndDoubleClick(Lv2, [this](int row) {
        // The row number is the charge's position in the draft, because showCharges lists the
        // charges in draft order. The boxes are then filled from m_draft.charge, and the list and
        // totals are shown again afterwards in case taking the charge back changed them.
        TakeChargeBack(m_draft, row);
        const ChargeEntry &c = m_draft.charge;
        cboBillSundryName->setEditText(c.name);
        // The charge comes back with its own figures: leaving its box keeps
        // them.
        PickList::Taken(cboBillSundryName);
        gstEntrySetText(txtOnValue, c.onValue);
        gstEntrySetText(txtPercentage, c.percentage);
        gstEntrySetText(txtBillSundryType, c.type);
        gstEntrySetText(txtAmount, c.amount);
        showCharges();
        showTotals();
        cboBillSundryName->setFocus();
    });
    // Both groups of boxes get their starting locks here: the transport boxes from the "N" set
    // earlier, and the charge boxes with value and rate open.
    setTransportLocked();
    setChargeLocks(false);
    txtDate->setFocus();
    resize(1000, 700);
}

void frmGSTEntry::proposeDate()
{
    // The company's options choose between the date of the latest GST voucher and the rule in
    // EntryDatePolicy. Without an Options row the mode is empty and the policy decides.
    QSqlQuery o = gCompanyDb.query(QStringLiteral("SELECT OT15 FROM Options LIMIT 1"));
    const QString mode = o.next() ? o.value(0).toString() : QString();
    std::optional<QDate> d;
    if (mode == QLatin1String("Show Last Voucher Date")) {
        // The latest GST voucher of any kind; else today when the picker shows
        // it, else the year's first day.
        const QDate latest = DbValue::fromStoredDate(
            gCompanyDb.scalar(QStringLiteral("SELECT MAX(EntryDate) FROM Voucher WHERE SubType = 'GST Entry'")));
        d = latest.isValid() ? latest : (dtpDate->date() == Clock::today() ? Clock::today()
                                                                                 : dtpDate->minimumDate());
    } else {
        d = EntryDatePolicy::ProposedDate(gCompanyDb, QString(), dtpDate->minimumDate(), dtpDate->maximumDate(),
                                          Clock::today());
    }
    // A proposal outside the financial year is dropped. If the latest voucher is dated after the
    // picker's last day, for instance, neither the picker nor the draft is moved to it, and an
    // empty box falls back on the picker's own date. An accepted proposal is written to picker,
    // draft, box and weekday label together.
    if (d && *d >= dtpDate->minimumDate() && *d <= dtpDate->maximumDate()) {
        dtpDate->setDate(*d);
        m_draft.date = *d;
        txtDate->setText(FormatDMY(*d));
        lblDay->setText(EntryDateBox::WeekdayText(*d));
    } else if (txtDate->text().isEmpty()) {
        // No proposal: the box shows the picker's date, the one a save takes.
        EntryDateBox::Show(txtDate, dtpDate->date());
    }
}

// ---- Kind, party, type ----

void frmGSTEntry::GetLoadEntryAccount()
{
    // Brings the window into line with the chosen kind. The original-invoice boxes are settled
    // before the early returns below, so they also follow a kind that has no series of its own.
    m_draft.entryKind = cboEntry->currentText();
    showOriginalInvoiceBoxes();
    const EntryKind *kind = FindEntryKind(m_draft.entryKind);
    // An unknown kind, or one on neither the sales nor the purchase side, leaves the series and
    // head lists as they stand.
    if (!kind || kind->side == Side::None)
        return;
    // A reopened voucher of this kind keeps the series and the head it was loaded with.
    // refillSeriesAndSlabs makes the same exception for the series list.
    if (m_draft.entryKind == QLatin1String("Exp. Voucher") && m_draft.updating)
        return;
    try {
        // TypeList is evaluated before the box is touched, so a failed read leaves the old list
        // standing. A series that the new kind shares stays chosen; otherwise the first one is
        // taken.
        gstEntryRefill(cboSaleTypeName, TypeList(gCompanyDb, m_draft.entryKind), GstRefillGone::First);
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    // GetTypeID is left out while a bill is being filled in. ShowReopened takes its series from
    // the stored draft, and TakeLineBack calls GetTypeID itself.
    proposeEntryHead();
    // The refilled series list shows a series: the voucher takes it.
    if (!m_filling)
        GetTypeID();
}

void frmGSTEntry::proposeEntryHead()
{
    // The kind's heads, on the one it proposes: what a line of a voucher
    // begun afresh is posted to until the user picks another.
    const EntryKind *kind = FindEntryKind(m_draft.entryKind);
    try {
        gstEntrySetItems(cboTransactionAccountName, OnAccountNames(gCompanyDb, m_draft.entryKind));
        // Filling the list has already put the box on its first entry. A kind with a proposed head
        // names it by account id, so the account's name is looked up and selected. If the account
        // is missing or not among the offered heads, the first entry stays.
        if (kind && kind->proposedHead) {
            const QVariant name = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"),
                                                    {kind->proposedHead});
            if (name.isValid())
                gstEntrySelect(cboTransactionAccountName, name.toString());
        }
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    m_draft.entry.accountName = cboTransactionAccountName->currentText();
}

void frmGSTEntry::GetVchAddField()
{
    try {
        const AdditionalDefinition def = ReadAdditionalFields(gCompanyDb, cboEntry->currentText());
        // The count is kept before the early return because enterKey uses it to decide whether the
        // additional step is shown at all. A kind without such fields must overwrite the count of
        // the kind chosen before.
        m_additionalCount = def.count;
        if (AdditionalFrameHeight(def.count) == 0)
            return;
        for (int k = 0; k < 10; ++k) {
            lblVA[k]->setText(def.captions[k]);
            // Captions are set for all ten, but only the first def.count pairs are visible: with a
            // count of 3, pairs 0 to 2 are shown and 3 to 9 are hidden.
            lblVA[k]->setVisible(k < def.count);
            cboVA[k]->setVisible(k < def.count);
        }
    } catch (const DbError &e) {
        ::ShowError(e);
    }
}

void frmGSTEntry::LoadAllAccount()
{
    try {
        // The refilled list keeps the party chosen before.
        gstEntryRefill(cboPartyName, PartyList(gCompanyDb, cboPaymentTerms->currentText()));
    } catch (const DbError &e) {
        ::ShowError(e);
        // A failed read returns with the old list and the draft unchanged, so there is nothing to
        // follow up.
        return;
    }
    // The refill was silent. If the party shown is not offered under the new terms, the box is now
    // empty, and this call makes the draft give up that party as well.
    followHeaderBoxes();
}

void frmGSTEntry::followHeaderBoxes()
{
    // Brings the draft up to date after silent changes to the boxes, looking up only what differs.
    // A reopening fills boxes and draft from the stored bill, and comparing them halfway through
    // would replace stored values with fresh lookups.
    if (m_filling)
        return;
    // A party name that differs only in case counts as the same party. A name on show while the
    // draft has no account id is looked up even if the names agree, since without an id there is
    // neither a balance nor a list of bills.
    const bool partyShown = cboPartyName->currentText().compare(m_draft.partyName, Qt::CaseInsensitive) != 0 ||
                            (m_draft.accountId.isEmpty() && !cboPartyName->currentText().isEmpty());
    if (partyShown) {
        GETAccountID();
        GetPartyBalance();
    }
    if (cboSaleTypeName->currentText() != m_draft.saleTypeName ||
        (m_draft.saleTypeId.isEmpty() && !cboSaleTypeName->currentText().isEmpty()))
        GetTypeID();
    // The slab is taken again when its name differs or when a name is shown but no id is held. The
    // name goes into the draft along with the lookup, so the next comparison finds the two in
    // agreement.
    if (cboVatSlabName->currentText() != m_draft.entry.slabName ||
        (m_draft.entry.vatSlabId.isEmpty() && !cboVatSlabName->currentText().isEmpty())) {
        m_draft.entry.slabName = cboVatSlabName->currentText();
        GetVatSlabID();
    }
}

void frmGSTEntry::retaxEntry()
{
    // The line being entered shows its tax as soon as its taxable value, its
    // slab, the party and the series are known, before it is added.
    if (!txtBasicAmt->text().trimmed().isEmpty())
        CalculateTax();
}

void frmGSTEntry::GETAccountID()
{
    try {
        m_draft.partyName = cboPartyName->currentText();
        // The region is remembered because ApplyParty may replace it. The lines and totals are
        // drawn again only if it changed, for instance when a Local party gives way to one
        // elsewhere.
        const QString region = m_draft.partyRegion;
        ApplyParty(m_draft, LookupParty(gCompanyDb, m_draft.partyName), gCompanyStateCode);
        if (m_draft.partyRegion != region)
            showLinesAndTotals();
        // A Local party shows the SGST and CGST boxes, and any other region shows the IGST box.
        // ShowReopened repeats this choice because it does not come through here.
        const bool local = m_draft.partyRegion == QLatin1String("Local");
        fraLocal->setVisible(local);
        fraCentral->setVisible(!local);
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    // The bills offered to a note are those of the party, so the list is read again after each
    // party lookup. For kinds that are not notes the call returns at once.
    refillOriginalInvoices();
}

void frmGSTEntry::showOriginalInvoiceBoxes()
{
    const bool note = NamesOriginalInvoice(cboEntry->currentText());
    // The frame's visibility is set before the refill, because refillOriginalInvoices does nothing
    // while the frame is hidden.
    fraOriginalInvoice->setVisible(note);
    if (note)
        refillOriginalInvoices();
}

void frmGSTEntry::refillOriginalInvoices()
{
    // isVisibleTo asks whether the frame would show if the window did. isVisible would be false as
    // long as the window itself is not on screen, as during construction, and the list would be
    // skipped.
    if (!fraOriginalInvoice->isVisibleTo(this))
        return;
    try {
        // The bills are also kept in m_originalBills, where takeOriginalInvoiceNo finds the date
        // belonging to a chosen number.
        m_originalBills =
            OriginalInvoiceChoices(gCompanyDb, cboEntry->currentText(), static_cast<qint64>(Val(m_draft.accountId)));
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    // The number in the box stays whatever the list now offers.
    const QString shown = cboOriginalInvoiceNo->currentText();
    const QSignalBlocker block(cboOriginalInvoiceNo);
    cboOriginalInvoiceNo->clear();
    for (const PartyBill &b : m_originalBills) {
        cboOriginalInvoiceNo->addItem(b.billNo);
        // The item's own text stays the bare number, while this longer text is what
        // gstEntryBillChoice draws. The width -12 pads the number on the right: "A-17" is followed
        // by eight blanks, then by the gap, the date and the total.
        cboOriginalInvoiceNo->setItemData(cboOriginalInvoiceNo->count() - 1,
                                          QStringLiteral("%1   %2   %3").arg(b.billNo, -12).arg(FormatDMY(b.date), Format2(b.total)),
                                          Qt::UserRole);
    }
    // Adding the first item to an empty combo box selects it. The selection is removed and the
    // earlier text put back, so that refilling the list does not choose a bill for the user.
    cboOriginalInvoiceNo->setCurrentIndex(-1);
    cboOriginalInvoiceNo->setEditText(shown);
}

void frmGSTEntry::takeOriginalInvoiceNo(const QString &billNo)
{
    // A number that matches none of the party's bills is kept as typed, trimmed, and the date held
    // so far is left alone. A match takes over the bill's own spelling and date.
    m_draft.originalInvoiceNo = billNo.trimmed();
    // One of the party's bills, as it is numbered, brings its date.
    if (const std::optional<PartyBill> bill = FindPartyBill(m_originalBills, billNo)) {
        m_draft.originalInvoiceNo = bill->billNo;
        m_draft.originalInvoiceDate = bill->date;
        EntryDateBox::Show(txtOriginalInvoiceDate, bill->date);
    }
    if (cboOriginalInvoiceNo->currentText() != m_draft.originalInvoiceNo)
        cboOriginalInvoiceNo->setEditText(m_draft.originalInvoiceNo);
}

void frmGSTEntry::afterBillNo()
{
    // Both routes end at the slab box. The option decides whether the transport frame comes first;
    // its own Enter steps hide it again and move on to the slab.
    if (m_draft.askTransportDetails == 1) {
        fraTransportInfo->show();
        txtYesNo0->setFocus();
    } else {
        cboVatSlabName->setFocus();
    }
}

void frmGSTEntry::GetPartyBalance()
{
    // The balance beside the box is the party's the box shows: none, none.
    if (m_draft.accountId.isEmpty()) {
        // Clearing the label also stops the date handler in the constructor, which refreshes the
        // balance only while the label has text.
        lblOpBalParty->clear();
        return;
    }
    try {
        lblOpBalParty->setText(BalanceLabel(GstVouchers::GetPartyBalance(gCompanyDb, m_draft.accountId.toLongLong(), dtpDate->date())));
    } catch (const DbError &e) {
        ::ShowError(e);
    }
}

void frmGSTEntry::FollowSaves()
{
    // Reads the balance again from the books and then refreshes the series and slab lists. The
    // party list is not touched here; it is refilled when its box gets the focus.
    GetPartyBalance();
    // A series or slab made in the masters meanwhile shows up in its list.
    refillSeriesAndSlabs();
}

void frmGSTEntry::refillSeriesAndSlabs()
{
    if (m_filling)
        return;
    const EntryKind *kind = FindEntryKind(cboEntry->currentText());
    try {
        // The refill uses the default for a missing entry, so an empty series box stays empty.
        // Kinds without a side have no series list, and a reopened Exp. Voucher keeps the one it
        // has, as in GetLoadEntryAccount.
        if (kind && kind->side != Side::None && !(m_draft.updating && QLatin1String(kind->name) == QLatin1String("Exp. Voucher")))
            gstEntryRefill(cboSaleTypeName, TypeList(gCompanyDb, cboEntry->currentText()));
        gstEntryRefill(cboVatSlabName, SlabNames(gCompanyDb));
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    // The refills above send no signals. If a series or slab has gone from its list, this is where
    // the draft finds out.
    followHeaderBoxes();
}

// The listed lines and totals after the party or series worked their tax out again.
void frmGSTEntry::showLinesAndTotals()
{
    showLines();
    showTotals();
}

void frmGSTEntry::GetTypeID()
{
    try {
        m_draft.saleTypeName = cboSaleTypeName->currentText();
        // The taxation type is remembered so that the lines and totals are shown again only when
        // the new series has a different one. The same field later steers enterKey, where
        // "Inclusive" asks for the net value first and "Tax Manual" opens the manual tax boxes.
        const QString taxation = m_draft.voucherTaxationType;
        ApplyType(m_draft, LookupType(gCompanyDb, m_draft.entryKind, m_draft.saleTypeName));
        if (m_draft.voucherTaxationType != taxation)
            showLinesAndTotals();
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    // The series' prefix and count: the bill number left to the program
    // follows the series however it was chosen.
    const bool proposed = txtPurchaseBillNo->text().isEmpty() || txtPurchaseBillNo->text() == m_draft.proposedBillNo;
    // A number counts as the program's own if the box is empty or still shows the last proposal.
    // With "12" proposed and "12" in the box, a change of series brings a new number; if the user
    // has typed "A/5", it stays.
    if (!m_filling && proposed)
        proposeBillNo();
    if (!m_filling)
        retaxEntry();
}

// ---- Lines ----

void frmGSTEntry::readLineBoxes()
{
    // Copies the whole line being entered into m_draft.entry, as text. Draft functions that work
    // on the entry need this call first, or they calculate with what the boxes held earlier.
    LineEntry &e = m_draft.entry;
    e.slabName = cboVatSlabName->currentText();
    e.description = txtDescription->text();
    e.hsnCode = txtHSNCode->text();
    e.taxableAmt = txtBasicAmt->text();
    e.taxAmt = txtTaxAmt->text();
    e.totalValue = txtTotalValue->text();
    e.netRate = txtNetRate->text();
    e.accountName = cboTransactionAccountName->currentText();
    e.unit = txtUnit->text();
    e.weight = txtWeight->text();
    e.sgstAmt = txtSGSTAmount->text();
    e.cgstAmt = txtCGSTAmount->text();
    e.igstAmt = txtIGSTAmount->text();
    e.cessAmt = txtAdditionalTaxAmount->text();
    e.specialCessAmt = txtSpecialCessAmt->text();
}

void frmGSTEntry::showLineBoxes()
{
    // The flag covers all the writing below. The slab and head lists are not set here, so a caller
    // that changes them in the draft has to select them in their boxes itself.
    m_showing = true;
    const LineEntry &e = m_draft.entry;
    gstEntrySetText(txtDescription, e.description);
    gstEntrySetText(txtHSNCode, e.hsnCode);
    gstEntrySetText(txtBasicAmt, e.taxableAmt);
    gstEntrySetText(txtTaxAmt, e.taxAmt);
    gstEntrySetText(txtTotalValue, e.totalValue);
    gstEntrySetText(txtNetRate, e.netRate);
    gstEntrySetText(txtUnit, e.unit);
    gstEntrySetText(txtWeight, e.weight);
    gstEntrySetText(txtSGSTAmount, e.sgstAmt);
    gstEntrySetText(txtCGSTAmount, e.cgstAmt);
    gstEntrySetText(txtIGSTAmount, e.igstAmt);
    gstEntrySetText(txtAdditionalTaxAmount, e.cessAmt);
    gstEntrySetText(txtSpecialCessAmt, e.specialCessAmt);
    // These four figures travel one way, from the draft to the detail panel. readLineBoxes does
    // not collect them; the manual amounts it reads come from the boxes of the fraVatManual panel.
    gstEntrySetText(txtSGSTAmt1, e.sgstAmt1);
    gstEntrySetText(txtCGSTAmt1, e.cgstAmt1);
    gstEntrySetText(txtIGSTAmt1, e.igstAmt1);
    gstEntrySetText(txtCessAmt1, e.cessAmt1);
    m_showing = false;
}

void frmGSTEntry::CalculateTax()
{
    readLineBoxes();
    // The member function of the same name hides the free one, so the namespace has to be written
    // out. The same holds for the other qualified calls in this class.
    GstVouchers::CalculateTax(m_draft);
    showLineBoxes();
}

void frmGSTEntry::GetVatSlabID()
{
    try {
        // Takes the slab from the box but changes only the draft. The line's figures follow when
        // CalculateTax runs, which is why the slab handler calls retaxEntry next.
        ApplySlab(m_draft, LookupSlab(gCompanyDb, cboVatSlabName->currentText()));
    } catch (const DbError &e) {
        ::ShowError(e);
    }
}

void frmGSTEntry::showLines()
{
    // The list is rebuilt from the draft each time, in the draft's order, so row n of Lv1 is
    // m_draft.lines[n]. Taking a line back and deleting one both rely on that, so the list must
    // not be sorted or filtered by itself.
    Lv1->clear();
    for (const GstLine &l : m_draft.lines) {
        // The list shows the line's figures as the draft formats them.
        const QStringList cols = LineColumnTexts(l);
        gstEntryAddRow(Lv1, cols.constData(), static_cast<int>(cols.size()), kGstLineColumns);
    }
}

void frmGSTEntry::showCharges()
{
    Lv2->clear();
    for (const GstCharge &c : m_draft.charges) {
        // The value and the amount are formatted for display, while the percentage is shown as the
        // text it is held as. The ten cells follow the first ten entries of kGstChargeColumns.
        const QString onValue = AmountText::Shown(c.onValue), amount = AmountText::Shown(c.amount);
        const QString cols[10] = {c.id,   c.name, onValue,     c.percentage,  c.symbol,
                                  c.type, amount, c.accountId, c.accountName, c.remarks};
        gstEntryAddRow(Lv2, cols, 10, kGstChargeColumns);
    }
}

void frmGSTEntry::showTotals()
{
    const Totals &t = m_draft.totals;
    // Only shows what m_draft.totals holds. The figures are in paise, and AmountText::Shown turns
    // them into text.
    const std::pair<QLabel *, AmountText::Paise> shown[] = {
        {lblTaxableAmt, t.taxableAmt},     {lblVatAmount, t.vatAmount}, {lblSubTotal, t.subTotal},
        {lblSubAmount1, t.subAmount1},     {lblTaxOnCharges, t.taxOnCharges}, {lblRoundOff, t.roundOff},
        {lblTotalAmount, t.totalAmount}};
    for (const auto &[label, figure] : shown)
        label->setText(AmountText::Shown(figure));
}

void frmGSTEntry::TotalSum()
{
    // Works the totals out from the draft's lines and charges, where showTotals alone would repeat
    // the figures last held.
    GstVouchers::TotalSum(m_draft);
    GstVouchers::Totalcharges(m_draft);
    showTotals();
}

void frmGSTEntry::AddLine()
{
    // A silent refill may have left the draft behind the boxes, so party, series and slab are
    // settled first. Only then is the line read, and the tax is judged with what the window shows.
    followHeaderBoxes();
    readLineBoxes();
    // The warning is worked out on the code as typed, before AddLine gets the entry to work on. It
    // is shown after the line is in, so a doubtful code is pointed out but does not stop the line.
    const QString hsnWarning = HsnCodeWarning(m_draft.entry.hsnCode);
    QString message;
    try {
        std::optional<SlabRecord> slab;
        std::optional<qint64> head;
        // The slab and the head are looked up here and handed over as optional values, so a name
        // without a record reaches AddLine as an empty one. A database error in either lookup
        // returns before the voucher has gained a line.
        slab = LookupSlab(gCompanyDb, m_draft.entry.slabName);
        head = LookupAccountId(gCompanyDb, m_draft.entry.accountName);
        message = GstVouchers::AddLine(m_draft, slab, head);
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    // An empty message means that the line was accepted; any text is the reason for a refusal.
    if (!message.isEmpty()) {
        // The boxes show what the line was judged at (a net value typed is
        // worked back before the line is judged).
        showLineBoxes();
        ::MsgBox::Show(message, ::MsgBox::vbInformation);
        // The cursor goes where the refusal can be put right: the series for a missing type, then
        // an empty slab, then the box the message names, then the taxable amount. Any other
        // refusal leaves the focus where it is.
        if (message == GstVouchers::kGstLineNeedsType)
            cboSaleTypeName->setFocus();
        else if (m_draft.entry.slabName.isEmpty())
            cboVatSlabName->setFocus();
        else if (QLineEdit *named = AmountBox::NamedBy(this, message))
            named->setFocus();
        else if (message == GstVouchers::kGstLineNeedsAmount)
            txtBasicAmt->setFocus();
        return;
    }
    showLineBoxes();
    showLines();
    showTotals();
    if (!hsnWarning.isEmpty())
        ::MsgBox::Show(hsnWarning, ::MsgBox::vbInformation, QStringLiteral("HSN Code"));
    const QString noCredit = NoCreditWarning(m_draft);
    if (!noCredit.isEmpty())
        ::MsgBox::Show(noCredit, ::MsgBox::vbInformation, QStringLiteral("Input Tax Credit"));
    // The walk starts again at the slab for the next line; F2 there leads on to the charges.
    cboVatSlabName->setFocus();
}

void frmGSTEntry::TakeLineBack(int row)
{
    // Set for the whole method and restored on every way out, including the early return. It keeps
    // the selections below from starting lookups, and it stops GetTypeID from proposing a bill
    // number or calculating the tax of the line taken back again.
    const QScopedValueRollback<bool> filling(m_filling, true);
    try {
        // The row comes from the list widget, so a negative number or one past the last line is
        // turned away before it is used as an index.
        if (row < 0 || row >= static_cast<int>(m_draft.lines.size()))
            return;
        const auto slab = LookupSlab(gCompanyDb, m_draft.lines[static_cast<size_t>(row)].slabName);
        GstVouchers::TakeLineBack(m_draft, row, slab);
        gstEntrySelect(cboVatSlabName, m_draft.entry.slabName);
        GetLoadEntryAccount();
        // GetLoadEntryAccount has just put the head box on the kind's proposal. The line's own
        // head has to be selected after that and copied into the draft, or the line would come
        // back with another account.
        gstEntrySelect(cboTransactionAccountName, m_draft.lines[static_cast<size_t>(row)].accountName);
        m_draft.entry.accountName = cboTransactionAccountName->currentText();
        // Called directly, because m_filling has silenced the series box's handler and the call
        // inside GetLoadEntryAccount.
        GetTypeID();
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    showLineBoxes();
    cboVatSlabName->setFocus();
}

// ---- Charges ----

void frmGSTEntry::AddCharge()
{
    // The boxes are copied into m_draft.charge first, since the draft function judges and adds
    // what stands there.
    ChargeEntry &c = m_draft.charge;
    c.name = cboBillSundryName->currentText();
    c.onValue = txtOnValue->text();
    c.percentage = txtPercentage->text();
    c.type = txtBillSundryType->text();
    c.amount = txtAmount->text();
    const QString message = GstVouchers::AddCharge(m_draft);
    if (!message.isEmpty()) {
        ::MsgBox::Show(message, ::MsgBox::vbCritical);
        // The cursor goes back into the box the refusal names, the amount
        // for one not typed; a charge not chosen is the name's.
        QWidget *named = AmountBox::NamedBy(this, message);
        if (!named && message == GstVouchers::kChargeNeedsAmount)
            named = txtAmount;
        (named ? named : static_cast<QWidget *>(cboBillSundryName))->setFocus();
        return;
    }
    // The name is left on show while the other boxes are emptied without signals. The next choice
    // fills them afresh.
    for (QLineEdit *e : {txtAmount, txtOnValue, txtPercentage, txtBillSundryType})
        gstEntrySetText(e, QString());
    showCharges();
    showTotals();
    // The box still shows the charge added: leaving it fills it afresh.
    PickList::Forget(cboBillSundryName);
    // A head the shop made to bear GST gets none here: said at once.
    try {
        // back() needs a list that is not empty; the accepted charge is what it is meant to find.
        // A failed lookup costs only this notice, as the charge is already listed.
        const QString untaxed = BillSundries::NoGstOnChargeNotice(gCompanyDb, m_draft.charges.back().id.toLongLong());
        if (!untaxed.isEmpty())
            ::MsgBox::Show(untaxed, ::MsgBox::vbInformation, QStringLiteral("GST on Charges"));
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    cboBillSundryName->setFocus();
}

// ---- Clean, print ----

void frmGSTEntry::Clean()
{
    // Empties what belongs to one bill and leaves the date, kind, terms, party and series for the
    // next. The stored voucher's id and the update mode are not cleared here; leaveUpdateMode does
    // that and has to come first.
    txtPurchaseBillNo->clear();
    m_draft.billNo.clear();
    // The remembered proposal goes together with the number, so nothing of the last bill is left
    // for the next proposal to be compared with.
    m_draft.proposedBillNo.clear();
    m_draft.lines.clear();
    m_draft.charges.clear();
    Lv1->clear();
    Lv2->clear();
    // The emptied voucher's figures (0.00), not a panel of bare captions.
    m_draft.totals = Totals{};
    showTotals();
    for (QLineEdit *e : txtTransport)
        e->clear();
    // If the answer was "Y", this change sends textChanged and locks the transport boxes again.
    txtYesNo0->setText(QStringLiteral("N"));
    m_draft.vchNo.clear();
    m_draft.originalInvoiceNo.clear();
    m_draft.originalInvoiceDate = QDate();
    cboOriginalInvoiceNo->setEditText(QString());
    txtOriginalInvoiceDate->clear();
}

void frmGSTEntry::PrintVoucher()
{
    // The right is read again at the moment of printing, so the method does not depend on the
    // state of its button. Without the right it does nothing.
    const UserRights::RightsDecision rights =
        UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kGSTVoucher);
    if (!rights.allows(UserRights::Right::Print))
        return;
    // The header is copied from the boxes, so the print shows the voucher as it stands on screen,
    // saved or not.
    m_draft.billNo = txtPurchaseBillNo->text();
    m_draft.partyName = cboPartyName->currentText();
    m_draft.paymentTerms = cboPaymentTerms->currentText();
    m_draft.saleTypeName = cboSaleTypeName->currentText();
    m_draft.date = dtpDate->date();
    try {
        GetPrintRecord(gCatalogDb, gCompanyDb, m_draft);
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    // The format type is a global, so it has to be set before openBillDialog has the dialog load
    // its format.
    gPrintFormatType = QStringLiteral("GST Voucher");
    openBillDialog();
}

void frmGSTEntry::openBillDialog()
{
    if (!Windows::IsRegistered(QStringLiteral("frmPrintBill")))
        return;
    if (QWidget *dialog = Windows::Show(QStringLiteral("frmPrintBill"))) {
        // The method and the format box are reached by name, because this code does not include
        // the dialog's class. Without the format box the dialog opens all the same, with the focus
        // left to it.
        Windows::Call(dialog, "loadformat");
        if (QWidget *format = dialog->findChild<QWidget *>(QStringLiteral("cboFormat")))
            format->setFocus();
    }
}

// ---- Save, delete, reopen ----

void frmGSTEntry::readHeader()
{
    // The date is read from the hidden picker and not from txtDate. Text still being typed counts
    // only after EntryDateBox::Take, which SaveRecord therefore calls first.
    m_draft.date = dtpDate->date();
    m_draft.entryKind = cboEntry->currentText();
    m_draft.paymentTerms = cboPaymentTerms->currentText();
    m_draft.partyName = cboPartyName->currentText();
    m_draft.saleTypeName = cboSaleTypeName->currentText();
    m_draft.billNo = txtPurchaseBillNo->text();
    for (int k = 0; k < 6; ++k)
        m_draft.transport[k] = txtTransport[k]->text();
    for (int k = 0; k < 10; ++k)
        m_draft.additional[k] = cboVA[k]->currentText();
    // All ten boxes have been copied, including hidden ones that may hold text from a kind chosen
    // earlier. The number of fields of the present kind is passed so that the draft can be held to
    // those.
    KeepShownAdditionalFields(m_draft, m_additionalCount);
    // The date is held as its box is taken; the number is what the box shows.
    if (NamesOriginalInvoice(m_draft.entryKind)) {
        m_draft.originalInvoiceNo = cboOriginalInvoiceNo->currentText().trimmed();
    } else {
        // A kind that does not correct an invoice must not carry the number or date left from a
        // note begun earlier in the same window.
        m_draft.originalInvoiceNo.clear();
        m_draft.originalInvoiceDate = QDate();
    }
}

void frmGSTEntry::leaveUpdateMode()
{
    // The window no longer holds a stored voucher: Delete can never act on
    // the last one saved from an emptied window.
    const bool heldStored = m_draft.updating;
    // proposeBillNo returns at once while this flag is set, so it has to be dropped before
    // readyForNextBill or the next bill would get no number. The old value has been kept for the
    // head check at the end.
    m_draft.updating = false;
    m_draft.voucherId.clear();
    cmdNew->setText(QStringLiteral("&Save"));
    // Reopening may have hidden the button from a user who may add but not modify. Its visibility
    // is decided again, now by the right to add.
    cmdNew->setVisible(UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kGSTVoucher)
                           .allows(UserRights::Right::Add));
    cmdDelete->setEnabled(false);
    // The next bill is a new one: its party's place of supply is the
    // master's, not the one the stored bill kept.
    m_draft.storedPlace = {};
    if (!cboPartyName->currentText().isEmpty())
        GETAccountID();
    // Nor is its line's head the stored bill's: reopening left the head box
    // on its list's first account, which the next new line would be posted
    // to (a credit note debiting Purchase, a sale crediting Bank Charges).
    if (heldStored)
        proposeEntryHead();
}

void frmGSTEntry::SaveRecord()
{
    // The date on the screen, however its box was left.
    if (!EntryDateBox::Take(txtDate))
        return;
    if (fraOriginalInvoice->isVisibleTo(this) && !EntryDateBox::Take(txtOriginalInvoiceDate))
        return;
    // Comes after both dates have been taken, as taking them is what moves typed text into the
    // picker and the draft.
    readHeader();
    // The mode decides which right is needed: changing a stored voucher asks for Modify, a new one
    // for Add.
    const bool update = m_draft.updating;
    if (!UserRights::RequireAction(UserRights::kGSTVoucher, update ? UserRights::Right::Modify : UserRights::Right::Add))
        return;
    // A note may correct several bills, so one without its original invoice
    // is asked about, not refused.
    const QString noInvoice = OriginalInvoiceQuestion(m_draft);
    // No is the default button, so a stray Enter leads back to the invoice box and saves nothing.
    if (!noInvoice.isEmpty() && ::MsgBox::Show(noInvoice, ::MsgBox::vbYesNo | ::MsgBox::vbQuestion | ::MsgBox::vbDefaultButton2,
                                               QStringLiteral("Original Invoice")) != ::MsgBox::vbYes) {
        cboOriginalInvoiceNo->setFocus();
        return;
    }
    // A number left to the program is decided again by the save under the
    // write lock, which tells when it moved on.
    GstSaveOutcome out;
    try {
        out = SaveGstVoucher(gCompanyDb, m_draft);
    } catch (const VoucherStore::VoucherError &e) {
        ::MsgBox::Show(e.text(), ::MsgBox::vbInformation);
        return;
    } catch (const std::exception &e) {
        // Nothing was written: the window keeps the voucher and its mode.
        ::ShowError(e);
        return;
    }
    // A refusal is not an error: the window keeps the voucher, its number and its mode, so the
    // user can correct it and save again.
    if (!out.saved) {
        ::MsgBox::Show(out.refusal, ::MsgBox::vbInformation, out.title);
        return;
    }
    // The ids given by the save go into the draft because the print record below is made from it.
    m_draft.voucherId = QString::number(out.voucherId);
    m_draft.vchNo = QString::number(out.vchNo);
    m_draft.billNo = out.billNo;
    // The number the save gave the bill (another counter may have taken the
    // one proposed) stays in the box while the messages ask about it.
    gstEntrySetText(txtPurchaseBillNo, m_draft.billNo);
    const bool ask = m_draft.askForBillPrinting == QLatin1String("Y");
    // The print record is made now, while the draft still holds the bill. By the time the user
    // answers the question below, update mode has been left, and the lines are cleared before the
    // dialog opens.
    if (ask) {
        try {
            GetPrintRecord(gCatalogDb, gCompanyDb, m_draft);
        } catch (const DbError &e) {
            ::ShowError(e);
        }
    }
    gPrintFormatType = QStringLiteral("GST Voucher");
    const QString &moved = out.notice;
    ::MsgBox::Show(m_draft.entryKind + QStringLiteral(" Entry Saved") + (moved.isEmpty() ? QString() : QStringLiteral("\r") + moved),
                   ::MsgBox::vbInformation);
    leaveUpdateMode();
    if (ask && ::MsgBox::Show(QStringLiteral("Do You Want to Print"), ::MsgBox::vbYesNo | ::MsgBox::vbQuestion) ==
                   ::MsgBox::vbYes) {
        // The window is made ready first and the dialog opened last. readyForNextBill puts the
        // focus on the date box, so the other order would take it away from the dialog.
        readyForNextBill();
        openBillDialog();
        return;
    }
    readyForNextBill();
}

void frmGSTEntry::readyForNextBill()
{
    // The party and the series stay: the next bill's number is shown at once.
    Clean();
    // Clean has emptied the number box, and the series chosen before is still in the draft, so the
    // proposal continues that series.
    proposeBillNo();
    txtDate->setFocus();
}

void frmGSTEntry::DeleteRecord()
{
    // Read first because the question shown to the user and the date checked for the freeze both
    // come from the draft.
    readHeader();
    if (!m_draft.updating || !UserRights::RequireAction(UserRights::kGSTVoucher, UserRights::Right::Delete))
        return;
    if (!CheckSaleFreeze(m_draft.date))
        return;
    if (::MsgBox::Show(GstDeleteQuestion(m_draft), ::MsgBox::vbYesNo | ::MsgBox::vbCritical) != ::MsgBox::vbYes) {
        // After a No the button stays off until a voucher is opened for change again.
        cmdDelete->setEnabled(false);
        return;
    }
    GstDeleteOutcome out;
    try {
        out = DeleteGstVoucher(gCompanyDb, m_draft.voucherId.toLongLong());
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    if (!out.deleted) {
        ::MsgBox::Show(out.refusal, ::MsgBox::vbInformation, out.title);
        return;
    }
    ::MsgBox::Show(m_draft.entryKind + QStringLiteral(" Entry Delete"), ::MsgBox::vbInformation);
    // The same order as after a save: update mode is left first, since both the cleaning and the
    // new number assume a voucher that is not stored.
    leaveUpdateMode();
    readyForNextBill();
}

void frmGSTEntry::GetUserPositionModify()
{
    // Sets the buttons for a stored voucher. Without the right to modify the save button is hidden
    // and not merely disabled; leaveUpdateMode shows it again to a user who may add.
    const UserRights::RightsDecision r = UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kGSTVoucher);
    if (r.allows(UserRights::Right::Modify)) {
        cmdNew->setText(QStringLiteral("&Update"));
        cmdNew->show();
    } else {
        cmdNew->hide();
    }
    cmdDelete->setVisible(r.allows(UserRights::Right::Delete));
    cmdPrint->setVisible(r.allows(UserRights::Right::Print));
}

void frmGSTEntry::ShowReopened(const GstVoucherDraft &d)
{
    // The boxes are filled from the bill: none of them looks anything up.
    const QScopedValueRollback<bool> filling(m_filling, true);
    m_draft = d;
    {
        const QSignalBlocker block(cboEntry);
        gstEntrySelect(cboEntry, d.entryKind);
    }
    gstEntrySelect(cboPaymentTerms, d.paymentTerms);
    try {
        // The lists are loaded for the stored kind and terms before anything is selected, because
        // gstEntrySelect passes over a text that the list does not hold.
        gstEntrySetItems(cboSaleTypeName, TypeList(gCompanyDb, d.entryKind));
        gstEntrySetItems(cboTransactionAccountName, OnAccountNames(gCompanyDb, d.entryKind));
        gstEntrySetItems(cboPartyName, PartyList(gCompanyDb, d.paymentTerms));
    } catch (const DbError &e) {
        ::ShowError(e);
    }
    gstEntrySelect(cboSaleTypeName, d.saleTypeName);
    gstEntrySelect(cboVatSlabName, d.entry.slabName);
    // A party that the list for these terms does not offer is added to it. Otherwise the box would
    // go on showing another party for this bill.
    if (cboPartyName->findText(d.partyName, Qt::MatchFixedString) < 0)
        cboPartyName->addItem(d.partyName);
    gstEntrySelect(cboPartyName, d.partyName);
    GetVchAddField();
    for (int k = 0; k < 10; ++k)
        cboVA[k]->setEditText(d.additional[k]);
    for (int k = 0; k < 6; ++k)
        gstEntrySetText(txtTransport[k], d.transport[k]);
    gstEntrySetText(txtPurchaseBillNo, d.billNo);
    if (d.date.isValid()) {
        dtpDate->setDate(d.date);
        txtDate->setText(FormatDMY(d.date));
    }
    fraOriginalInvoice->setVisible(NamesOriginalInvoice(d.entryKind));
    // The draft is set again before the bills are read, since refillOriginalInvoices finds the
    // party by the account id held there.
    m_draft = d;
    refillOriginalInvoices();
    cboOriginalInvoiceNo->setEditText(d.originalInvoiceNo);
    if (d.originalInvoiceDate.isValid())
        EntryDateBox::Show(txtOriginalInvoiceDate, d.originalInvoiceDate);
    else
        txtOriginalInvoiceDate->clear();
    const bool local = d.partyRegion == QLatin1String("Local");
    fraLocal->setVisible(local);
    fraCentral->setVisible(!local);
    // Set a last time once the boxes are filled, so that the balance, lists and totals below come
    // from the stored voucher and from nothing written to the draft on the way.
    m_draft = d;
    GetPartyBalance();
    showLines();
    showCharges();
    showTotals();
    // The caption and the enabled state are set for any stored voucher; GetUserPositionModify then
    // hides the buttons the user has no right to, so it has to follow.
    cmdNew->setText(QStringLiteral("&Update"));
    cmdDelete->setEnabled(true);
    cmdPrint->setEnabled(Windows::IsRegistered(QStringLiteral("frmPrintBill")));
    GetUserPositionModify();
    raise();
    txtDate->setFocus();
}

void frmGSTEntry::LoadGSTVoucherForEdit(qint64 voucherId)
{
    if (!UserRights::CanOpen(UserRights::kGSTVoucher))
        return;
    // The whole voucher is read first; the window is touched only then.
    auto *open = Windows::Find<frmGSTEntry>();
    // The base supplies what the stored voucher is read on top of: the open window's draft if
    // there is one, otherwise a fresh draft with the company's options.
    GstVoucherDraft base;
    if (open)
        base = open->draft();
    else
        ReadVoucherOptions(gCompanyDb, base);
    const std::optional<GstVoucherDraft> d = ReadGstVoucherForEdit(gCompanyDb, voucherId, base, gCompanyStateCode);
    // When no voucher is found, no window is opened and one already open stays as it was.
    if (!d)
        return;
    if (auto *w = Windows::Show<frmGSTEntry>())
        w->ShowReopened(*d);
}

void frmGSTEntry::setTransportLocked()
{
    // Open boxes are white, locked ones keep the window's shade.
    const bool open = txtYesNo0->text() == QLatin1String("Y");
    // A capital "Y" opens the six boxes; any other content, including an empty box, locks them.
    for (QLineEdit *e : txtTransport) {
        e->setReadOnly(!open);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, VbColor(open ? 0xFFFFFF : 0xF3F3ED));
        e->setPalette(pal);
    }
}

void frmGSTEntry::chooseCharge()
{
    m_draft.charge.name = cboBillSundryName->currentText();
    try {
        // Reached through the pick list's OnChosen hook. The charge found sets the value, rate and
        // type in the draft, and the boxes show them without signals.
        ChooseCharge(m_draft, LookupCharge(gCompanyDb, m_draft.charge.name));
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    const ChargeEntry &c = m_draft.charge;
    gstEntrySetText(txtOnValue, c.onValue);
    gstEntrySetText(txtPercentage, c.percentage);
    gstEntrySetText(txtBillSundryType, c.type);
    setChargeLocks(c.valueBoxesLocked);
    // The symbol decides where typing continues: "0" and "1" go straight to the amount, while "%",
    // "2" and "3" start at the value the rate applies to. With any other symbol the focus is not
    // moved.
    if (c.symbol == QLatin1String("0") || c.symbol == QLatin1String("1"))
        txtAmount->setFocus();
    else if (c.symbol == QLatin1String("%") || c.symbol == QLatin1String("2") || c.symbol == QLatin1String("3"))
        txtOnValue->setFocus();
}

void frmGSTEntry::takeNetValue()
{
    // Cleared before the frame is hidden. Hiding it takes the focus from the box, and with the
    // flag still set that focus-out could take the same figure a second time.
    m_netTyped = false;
    readLineBoxes();
    NetRateEntered(m_draft);
    showLineBoxes();
    fraNetRate->hide();
}

void frmGSTEntry::setChargeLocks(bool valueBoxesLocked)
{
    // Locked charge boxes are greyed, open ones shaded.
    const auto paint = [](QLineEdit *e, bool locked) {
        e->setReadOnly(locked);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, VbColor(locked ? 0xC0C0C0 : 0xF3F3ED));
        e->setPalette(pal);
    };
    paint(txtOnValue, valueBoxesLocked);
    paint(txtPercentage, valueBoxesLocked);
    // The type comes with the charge and is not typed, so this box is locked whatever the other
    // two are.
    paint(txtBillSundryType, true);
}

void frmGSTEntry::proposeBillNo()
{
    // A new voucher's bill number follows its series; a number typed over
    // the proposal stays (ProposeBillNo), a reopened voucher keeps its own.
    if (m_draft.updating)
        return;
    // The kind and the number now in the box go into the draft first, because the proposal has to
    // tell a number the user typed from one it made itself.
    m_draft.entryKind = cboEntry->currentText();
    m_draft.billNo = txtPurchaseBillNo->text();
    try {
        ProposeBillNo(m_draft, NextVchNo(gCompanyDb, m_draft.entryKind, NumberingMode(gCompanyDb, m_draft.entryKind),
                                         m_draft.saleTypeId),
                      &gCompanyDb);
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    gstEntrySetText(txtPurchaseBillNo, m_draft.billNo);
}

// ---- Keys ----

void frmGSTEntry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Esc closes one layer at a time: the net-value panel, then the detail panel, then an open
    // pick list, and only after those the window. Each step returns, so one press does not do two
    // of them.
    if (fraNetRate->isVisible()) {
        m_netTyped = false;  // shut by Esc: the figure typed is not taken
        fraNetRate->hide();
        return;
    }
    if (fraItemDetail->isVisible()) {
        fraItemDetail->hide();
        txtHSNCode->setFocus();
        return;
    }
    if (CloseOpenPickList())
        return;
    // Esc asks even on an empty voucher; with something entered the close
    // itself asks.
    if (Windows::HoldsEntry(this) || AskCancelEntry())
        Windows::Close(this);
}

bool frmGSTEntry::eventFilter(QObject *watched, QEvent *event)
{
    // The press is consumed here, so the label takes no further part in it and the focus stays in
    // its box.
    if (watched == lblTransportTitle && event->type() == QEvent::MouseButtonPress) {
        fraTransportInfo->hide();
        return true;
    }
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        focusColour(w, in);
        // A party saved in the account master meanwhile shows up here; the
        // focus coming back from the box's own list leaves the list alone,
        // so the entry just picked in it stays picked.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The focus coming in refreshes the party list, which runs the party lookup if the shown
        // name changed. A popup closing also returns the focus, and a refill at that moment could
        // undo the pick just made.
        if (in && w == cboPartyName && reason != Qt::PopupFocusReason)
            LoadAllAccount();
        if (in && (w == cboSaleTypeName || w == cboVatSlabName) && reason != Qt::PopupFocusReason)
            refillSeriesAndSlabs();
        // Asked for each time the box is reached, as another bill may have been saved since the
        // last proposal. For a voucher being changed the call does nothing.
        if (in && w == txtPurchaseBillNo)
            proposeBillNo();
        if (in && w == txtYesNo0)
            txtYesNo0->selectAll();
        // Tab, Shift+Tab, a click or a shortcut count as the user leaving the box. Focus moved by
        // setFocus or lost to another window carries a different reason, so a half-typed figure is
        // not taken then.
        const bool leftByUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        if (!in && w == txtNetRate && m_netTyped && leftByUser && fraNetRate->isVisible())
            takeNetValue();
        // A net value typed into the line's own box is worked back however
        // the box is left (Tab, a click anywhere, the window left); Enter and
        // Add Line work it back in the line's adding.
        if (!in && w == txtTotalValue) {
            // The draft function reports whether there was a typed net value to work back. The
            // boxes are written again only in that case, so passing through the box changes
            // nothing.
            readLineBoxes();
            if (NetValueTyped(m_draft))
                showLineBoxes();
        }
        return QWidget::eventFilter(watched, event);
    }
    if (!w || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // masterKey gets the first chance at both keys. It declines F3 in the taxable amount box by
    // returning false, which is how that key reaches the net-value panel further down.
    if ((k->key() == Qt::Key_F1 || k->key() == Qt::Key_F3) && masterKey(w, k->key()))
        return true;
    // Passed straight to the window's handler, so that the box holding the focus cannot use up the
    // key first.
    if (k->key() == Qt::Key_Escape) {
        keyPressEvent(k);
        return true;
    }
    // The box never receives the typed character. YesNoKey decides the new answer from the old one
    // and the key, and setText then locks or unlocks the transport boxes. Enter is let through to
    // the walk.
    if (w == txtYesNo0 && !k->text().isEmpty() && !gstEntryIsEnter(k)) {
        txtYesNo0->setText(YesNoKey(txtYesNo0->text(), k->text().at(0)));
        return true;
    }
    if (w == txtDate && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
        // Up goes to the next day and Down to the day before. At the end of the financial year Up
        // finds a date past the limit, the picker keeps its date, and the two lines after it write
        // that same date back to draft and box.
        const QDate d = dtpDate->date().addDays(k->key() == Qt::Key_Up ? 1 : -1);
        if (d >= dtpDate->minimumDate() && d <= dtpDate->maximumDate())
            dtpDate->setDate(d);
        m_draft.date = dtpDate->date();
        txtDate->setText(FormatDMY(m_draft.date));
        return true;
    }
    if (w == txtBasicAmt && k->key() == Qt::Key_F3) {
        fraNetRate->show();
        txtNetRate->setFocus();
        return true;
    }
    // F2 leaves the lines and goes to the charges, a way out of the loop that AddLine otherwise
    // returns to.
    if (w == cboVatSlabName && k->key() == Qt::Key_F2) {
        cboBillSundryName->setFocus();
        return true;
    }
    if (w == Lv1 && k->key() == Qt::Key_Delete) {
        // The row in the list is the index in the draft. The line is removed from the draft and
        // the list rebuilt from it, so the two cannot disagree; charges are handled the same way
        // below.
        DeleteLine(m_draft, Lv1->indexOfTopLevelItem(Lv1->currentItem()));
        showLines();
        showTotals();
        return true;
    }
    if (w == Lv2 && k->key() == Qt::Key_Delete) {
        DeleteCharge(m_draft, Lv2->indexOfTopLevelItem(Lv2->currentItem()));
        showCharges();
        showTotals();
        return true;
    }
    // When enterKey does not know the box it returns false, and the key goes on to the widget as
    // if there were no filter.
    if (gstEntryIsEnter(k))
        return enterKey(w);
    return QWidget::eventFilter(watched, event);
}

void frmGSTEntry::focusColour(QWidget *box, bool focused)
{
    // The header, the line boxes and the line detail panel are shaded and
    // turn white while they have the focus; the bill box stays shaded. The
    // other boxes keep their own colour.
    const QWidget *shaded[] = {txtDate,        cboEntry,    cboPaymentTerms, cboPartyName, cboSaleTypeName,
                               txtPurchaseBillNo, cboVatSlabName, txtDescription, txtHSNCode, txtBasicAmt,
                               txtTaxAmt,      txtTotalValue, cboTransactionAccountName, txtSGSTAmt1, txtCGSTAmt1,
                               txtIGSTAmt1,    txtCessAmt1, txtUnit,         txtWeight,
                               cboOriginalInvoiceNo, txtOriginalInvoiceDate};
    // Called for every watched box on each focus change, so boxes outside the list have to pass
    // through unaltered.
    if (std::find(std::begin(shaded), std::end(shaded), box) == std::end(shaded))
        return;
    const QColor colour = VbColor(focused && box != txtPurchaseBillNo ? 0xFFFFFF : 0xF3F3ED);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    if (qobject_cast<QComboBox *>(box))
        pal.setColor(QPalette::Button, colour);  // a drop-down list paints its face in the button colour
    box->setPalette(pal);
}

// F3 opens a master for a new record, F1 the chosen record for change. The
// masters hand nothing back: new parties reach the party list when the box
// next gets the focus, new slabs and heads when their lists are next filled.
bool frmGSTEntry::masterKey(QWidget *w, int key)
{
    // The return value says whether the key was used. It is true even where nothing could be
    // opened, so that the key does not then act on the box itself.
    const QString accounts = QStringLiteral("frmAccounts");
    const QString group = QStringLiteral("cboAccountsGroupName");
    if (key == Qt::Key_F3) {
        if (w == cboPartyName) {
            MasterHandBack::Open(accounts, QStringLiteral("GST VOUCHER PARTY"), group, QStringLiteral("CUSTOMERS"));
        } else if (w == cboTransactionAccountName) {
            MasterHandBack::Open(accounts, QStringLiteral("GST VOUCHER ONACCOUNT"), group,
                                 QStringLiteral("CUSTOMERS"));
        } else if (w == cboVatSlabName) {
            // The slab window is switched from its list to the entry panel, with the save caption
            // and the cursor in the name. Its controls are found by name and tested one by one, so
            // a missing one skips only its own step.
            QWidget *slab = MasterHandBack::Open(QStringLiteral("frmGSTSlab"), QStringLiteral("GST ENTRY"));
            if (!slab)
                return true;
            if (auto *list = slab->findChild<QWidget *>(QStringLiteral("fraList")))
                list->hide();
            if (auto *info = slab->findChild<QWidget *>(QStringLiteral("fraInformation")))
                info->show();
            if (auto *save = slab->findChild<QPushButton *>(QStringLiteral("cmdNew")))
                save->setText(QStringLiteral("&Save"));
            if (auto *name = slab->findChild<QWidget *>(QStringLiteral("txtVatSlabName")))
                name->setFocus();
        } else if (w == cboBillSundryName) {
            MasterHandBack::Open(QStringLiteral("frmBillSundry"), QStringLiteral("SALE"));
        } else if (w == txtPurchaseBillNo) {
            // The box offers the voucher number held now. An empty answer leaves that number as it
            // is, so it cannot be cleared this way.
            const QString answer =
                ::InputBox::Show(QStringLiteral("Enter Voucher No."), QStringLiteral("Vch No."), m_draft.vchNo);
            if (!answer.isEmpty())
                m_draft.vchNo = answer;
        } else {
            return false;
        }
        return true;
    }
    // From here on the key is F1, as callers pass no key but F3 and F1. The loaders take no
    // arguments: the context word and the record's name have to be in the globals before each
    // call.
    if (w == cboPartyName) {
        if (!cboPartyName->currentText().isEmpty()) {
            gOpenContext = ModVoucherUpdate::kAccountNameWord;
            gOpenRecordName = cboPartyName->currentText();
            ModVoucherUpdate::LoadAccountForEdit();
        }
    } else if (w == cboSaleTypeName) {
        // The side of the entry kind chooses between the sale type and the purchase type master,
        // since both share this one series box. A kind with no side uses up the key and opens
        // nothing.
        const EntryKind *kind = FindEntryKind(cboEntry->currentText());
        if (!kind || kind->side == Side::None)
            return true;
        gOpenContext = ModVoucherUpdate::kTypeNameWord;
        gOpenRecordName = cboSaleTypeName->currentText();
        if (kind->side == Side::Sales)
            ModVoucherUpdate::LoadSaleTypeForEdit();
        else
            ModVoucherUpdate::LoadPurchaseTypeForEdit();
    } else if (w == cboVatSlabName) {
        gOpenContext = ModVoucherUpdate::kItemNameWord;
        gOpenRecordName = cboVatSlabName->currentText();
        ModVoucherUpdate::LoadTaxSlabForEdit();
        if (QWidget *slab = Windows::Find(QStringLiteral("frmGSTSlab")))
            Windows::SetControlText(slab, QStringLiteral("txtEntryFocus"), QStringLiteral("GSTENTRY"));
    } else {
        return false;
    }
    return true;
}

bool frmGSTEntry::enterKey(QWidget *w)
{
    // One branch for each box: it stores what the box holds, runs the lookup the next step needs
    // and moves the focus on. True means that Enter was dealt with, which includes a refusal; in
    // that case the focus is simply not moved, and the user stays in the box.
    if (w == txtDate) {
        // The date box has taken or refused its date before.
        if (EntryDateBox::Take(txtDate))
            cboEntry->setFocus();
    } else if (w == cboEntry) {
        if (!m_draft.lines.empty())
            gstEntrySelect(cboEntry, m_draft.entryKind);
        txtPurchaseBillNo->clear();
        GetLoadEntryAccount();
        GetVchAddField();
        cboPaymentTerms->setFocus();
    } else if (w == cboPaymentTerms) {
        m_draft.paymentTerms = cboPaymentTerms->currentText();
        LoadAllAccount();
        cboPartyName->setFocus();
    } else if (w == cboPartyName) {
        cboSaleTypeName->setFocus();
        GETAccountID();
        GetPartyBalance();
    } else if (w == cboSaleTypeName) {
        GetTypeID();
        // The additional fields come between series and bill number, and only for kinds that
        // define some. Otherwise the number is proposed at once.
        if (m_additionalCount > 0) {
            fraVoucherAdditional->show();
            cboVA[0]->setFocus();
        } else {
            proposeBillNo();
            txtPurchaseBillNo->setFocus();
        }
    } else if (auto *box = qobject_cast<QComboBox *>(w); box && box->objectName().startsWith(QLatin1String("cboVA("))) {
        // The box is found in the array by its address, which gives its index for the draft and
        // the next box. The name test above ensures that it is one of the ten.
        int k = 0;
        while (k < 10 && cboVA[k] != box)
            ++k;
        m_draft.additional[k] = box->currentText();
        // With a count of 3, Enter leads from box 0 to 1 and from 1 to 2. At box 2 the next index
        // is 3, which is not below the count, so the frame closes and the walk goes on to the bill
        // number.
        if (k + 1 < 10 && k + 1 < m_additionalCount) {
            cboVA[k + 1]->setFocus();
        } else {
            fraVoucherAdditional->hide();
            proposeBillNo();
            txtPurchaseBillNo->setFocus();
        }
    } else if (w == txtPurchaseBillNo) {
        m_draft.billNo = txtPurchaseBillNo->text();
        // An empty number holds the walk here: the message is shown, and the key counts as handled
        // without moving the focus.
        if (m_draft.billNo.isEmpty()) {
            ::MsgBox::Show(QStringLiteral("Enter Bill No."), ::MsgBox::vbInformation,
                                  QStringLiteral("Can't be blank Bill No."));
            return true;
        }
        try {
            // A number of the shop's own series is one the series has not
            // used, as the save checks it; a supplier's number is asked about
            // when the same supplier's bill of the kind holds it.
            if (ProposesBillNo(m_draft.entryKind)) {
                // The voucher's own id goes along with the number; for a new voucher the id text
                // is empty and converts to 0. A refusal keeps the cursor in the box, whereas the
                // supplier's duplicate below may be accepted with Yes.
                const QString refusal = VoucherNumberingStore::BillNoRefusal(gCompanyDb, m_draft.entryKind, m_draft.billNo,
                                                                             m_draft.voucherId.toLongLong());
                if (!refusal.isEmpty()) {
                    ::MsgBox::Show(refusal, ::MsgBox::vbInformation, QStringLiteral("Duplicate Bill No. Not Allowed"));
                    return true;
                }
            } else if (const auto dup = FindDuplicateBill(gCompanyDb, m_draft.billNo, m_draft.entryKind,
                                                   cboPartyName->currentText(), m_draft.voucherId.toLongLong())) {
                if (::MsgBox::Show(DuplicateBillQuestion(*dup),
                                          ::MsgBox::vbYesNo | ::MsgBox::vbInformation |
                                              ::MsgBox::vbDefaultButton2,
                                          QStringLiteral("Duplicate Bill No. Not Allowed")) != ::MsgBox::vbYes)
                    return true;
            }
        } catch (const DbError &e) {
            ::ShowError(e);
            // If the number could not be checked, the walk does not go on.
            return true;
        }
        if (fraOriginalInvoice->isVisibleTo(this))
            cboOriginalInvoiceNo->setFocus();
        else
            afterBillNo();
    } else if (w == cboOriginalInvoiceNo) {
        takeOriginalInvoiceNo(cboOriginalInvoiceNo->currentText());
        txtOriginalInvoiceDate->setFocus();
    } else if (w == txtOriginalInvoiceDate) {
        // The date box has taken or refused its date before.
        afterBillNo();
    } else if (w == txtYesNo0) {
        // "Y" leads through the six transport boxes, which setTransportLocked has opened by then.
        // "N" closes the frame and goes to the lines. With an empty box nothing happens until one
        // of the two is typed.
        if (txtYesNo0->text() == QLatin1String("Y")) {
            txtTransport[0]->setFocus();
        } else if (txtYesNo0->text() == QLatin1String("N")) {
            fraTransportInfo->hide();
            cboVatSlabName->setFocus();
        }
    } else if (auto *t = qobject_cast<QLineEdit *>(w); t && t->objectName().startsWith(QLatin1String("txtTransport("))) {
        int k = 0;
        while (k < 6 && txtTransport[k] != t)
            ++k;
        m_draft.transport[k] = t->text();
        // Boxes 0 to 4 lead to the next one; box 5, the narration, closes the frame and starts the
        // lines.
        if (k < 5) {
            txtTransport[k + 1]->setFocus();
        } else {
            fraTransportInfo->hide();
            cboVatSlabName->setFocus();
        }
    } else if (w == cboVatSlabName) {
        txtDescription->setFocus();
        m_draft.entry.slabName = cboVatSlabName->currentText();
        GetVatSlabID();
    } else if (w == txtDescription) {
        txtHSNCode->setFocus();
    } else if (w == txtHSNCode) {
        // An inclusive series starts from the amount with tax, so the net-value panel opens and
        // takeNetValue works the line out from it. Other series go straight to the taxable amount.
        if (m_draft.voucherTaxationType == QLatin1String("Inclusive")) {
            fraNetRate->show();
            txtNetRate->setFocus();
        } else {
            txtBasicAmt->setFocus();
        }
    } else if (w == txtNetRate) {
        takeNetValue();
        fraItemDetail->show();
        cboTransactionAccountName->setFocus();
    } else if (w == txtBasicAmt) {
        fraItemDetail->show();
        cboTransactionAccountName->setFocus();
    } else if (w == cboTransactionAccountName) {
        // Enter goes from the head to the unit and passes by the SGST, CGST, IGST and cess boxes
        // of the panel.
        m_draft.entry.accountName = cboTransactionAccountName->currentText();
        txtUnit->setFocus();
    } else if (w == txtSGSTAmt1) {
        txtCGSTAmt1->setFocus();
    } else if (w == txtCGSTAmt1 || w == txtIGSTAmt1) {
        txtUnit->setFocus();
    } else if (w == txtUnit) {
        txtWeight->setFocus();
    } else if (w == txtWeight) {
        fraItemDetail->hide();
        // For the "Tax Manual" type the tax amounts are typed, so their panel comes before the net
        // value. Other types already have the tax from CalculateTax.
        if (m_draft.voucherTaxationType == QLatin1String("Tax Manual")) {
            fraVatManual->show();
            txtSGSTAmount->setFocus();
        } else {
            txtTotalValue->setFocus();
        }
    } else if (w == txtSGSTAmount) {
        // Reads, works and shows in that order, so that the figures ManualSgstEnter leaves in the
        // draft are on screen before the cursor reaches the CGST box.
        readLineBoxes();
        ManualSgstEnter(m_draft);
        showLineBoxes();
        txtCGSTAmount->setFocus();
    } else if (w == txtCGSTAmount) {
        txtIGSTAmount->setFocus();
    } else if (w == txtIGSTAmount) {
        txtAdditionalTaxAmount->setFocus();
    } else if (w == txtAdditionalTaxAmount) {
        txtSpecialCessAmt->setFocus();
    } else if (w == txtSpecialCessAmt) {
        // Runs on Enter even if nothing was typed in this last box, so the line is settled before
        // the panel closes and the net value is reached.
        readLineBoxes();
        SpecialCessChanged(m_draft);
        showLineBoxes();
        fraVatManual->hide();
        txtTotalValue->setFocus();
    } else if (w == txtTaxAmt) {
        txtTotalValue->setFocus();
    } else if (w == txtTotalValue) {
        // Enter in the net value adds the line; a refused line puts its message up from there, and
        // AddLine chooses where the cursor goes.
        AddLine();
    } else if (w == cboBillSundryName) {
        // The pick list settles the choice, and chooseCharge, registered as its OnChosen hook,
        // fills the boxes and moves the focus.
        PickList::Choose(cboBillSundryName);
    } else if (w == txtOnValue) {
        txtPercentage->setFocus();
    } else if (w == txtPercentage) {
        // Value and rate go into the draft before the amount is worked out from them. The result
        // is put into the amount box, where the user can still change it before the charge is
        // added.
        m_draft.charge.onValue = txtOnValue->text();
        m_draft.charge.percentage = txtPercentage->text();
        ChargeRateEntered(m_draft);
        gstEntrySetText(txtAmount, m_draft.charge.amount);
        txtAmount->setFocus();
    } else if (w == txtAmount) {
        cmdTotal->setFocus();
    } else {
        return false;
    }
    return true;
}
