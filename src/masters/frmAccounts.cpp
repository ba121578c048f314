/*
 * Builds the account master window and drives it: one form that adds, changes and deletes the
 * accounts of the company database. The constructor makes the controls first and then fills lists
 * and defaults, since those steps write into the boxes. From then on one event filter receives
 * focus, Enter and label clicks and passes them to entering, leaving and enterFrom, which run the
 * look-ups. The caption of cmdAdd is the mode they share, and hidden boxes carry the ids. Saving
 * runs the checks, gathers the boxes by control name and leaves the database work to
 * AccountMaster; closing hands the last saved name back.
 */
#include "masters/frmAccounts.h"
#include "masters/ModVoucherUpdate.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/modWindowHelpers.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "masters/AccountMaster.h"
#include "common/GstProvider.h"
#include "masters/MasterHandBack.h"
#include "masters/MastersHooks.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/statebox/StateBox.h"

GARNAVO_REGISTER_WINDOW(frmAccounts)


namespace {

// These captions double as the mode of the window: the code compares the text of cmdAdd with them
// to tell a new account from a change. A caption altered on the button alone would break those
// tests, so set it only from these constants.
const QString kSave = QStringLiteral("&Save");
const QString kUpdate = QStringLiteral("&Update");
const QString kNew = QStringLiteral("&New");

// Heights of the additional-information frame for 1..10 fields.
constexpr int kAdditionalHeights[10] = {1150, 1575, 1955, 2435, 2920, 3395, 3895, 4355, 4815, 5675};

// The object name is more than a label: saving, the Enter order and the amount boxes find their
// controls by it, so it has to match the names those tables use. A maxLength of 0 keeps Qt's own
// default limit.
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// NoInsert keeps an entry typed into an editable box from being added to its list when Enter is
// pressed. The typed text itself still stands as the current text.
QComboBox *combo(QWidget *parent, const char *name, bool editable)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The focus colour of an entry box: white while it has the focus.
void focusColour(QWidget *w, bool on)
{
    w->setStyleSheet(on ? QStringLiteral("background-color:#FFFFFF;") : QStringLiteral("background-color:#F3F7FE;"));
}

// Reads a line edit or a combo box by the same call; a widget of another kind gives an empty
// string.
QString textOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return {};
}

}  // namespace

// The order matters: build makes the controls the later steps write to, and the look-up of the
// default state code needs the default state name that GetFeatureOptions reads just before it.
frmAccounts::frmAccounts()
{
    setObjectName(QStringLiteral("frmAccounts"));
    setWindowTitle(QStringLiteral("CREATE ACCOUNT"));
    build();

    // Set-up, in the order the window has always done it.
    cboDC->setCurrentIndex(0);
    // Index 0 is "N.A."; leaving the GST number or the state code, or a successful look-up,
    // chooses another party type later.
    cboPartyType->setCurrentIndex(0);
    LoadAccountsGroup();
    LoadAllState();
    fraUnitWeight->hide();
    LoadNoOfAdditionalField();
    LblColour();
    GetFeatureOptions();
    // Runs last so that the chosen group decides which section shows, whatever the hide() above
    // did to the unit and weight frame.
    GetGroupSection();
    // The look-up's GSTIN box only fetches; what it finds lands in the form.
    Windows::GuardForm(this, {txtSearch});
}

// Makes the controls frame by frame, then wires them. The wiring has to stay at the end, because
// the event filter is put on the boxes that exist at that moment; a box created after that loop
// would miss its focus colour and its Enter step.
void frmAccounts::build()
{
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("CREATE ACCOUNT"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    outer->addWidget(lblHeader);

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // Main frame.
    auto *main = new QGroupBox(this);
    auto *mg = new QGridLayout(main);
    mg->setColumnStretch(1, 1);
    int r = 0;
    // Adds a caption and its box as one grid row and moves the row counter on. The box spans
    // columns 1 to 3, so that it lines up with the rows that put two boxes or buttons there. Pass
    // label to get the caption back for later changes, as the print name does.
    auto row = [&](QGridLayout *g, int &rr, const QString &caption, QWidget *w, QLabel **label = nullptr) {
        auto *l = new QLabel(caption, w->parentWidget());
        if (label)
            *label = l;
        g->addWidget(l, rr, 0);
        g->addWidget(w, rr, 1, 1, 3);
        ++rr;
    };
    txtAccountName = lineEdit(main, "txtAccountName", 50);
    row(mg, r, QStringLiteral("Account Name"), txtAccountName);
    txtPrintName = lineEdit(main, "txtPrintName");
    row(mg, r, QStringLiteral("Print Name"), txtPrintName, &lblPrintName);
    lblPrintName->setObjectName(QStringLiteral("lblPrintName"));
    // Not editable, so the group is one from the list and its text can be looked up by name.
    cboAccountsGroupName = combo(main, "cboAccountsGroupName", false);
    cmdEdit0 = new QPushButton(QStringLiteral("+"), main);
    cmdEdit0->setObjectName(QStringLiteral("cmdEdit0"));
    cmdEdit0->setToolTip(QStringLiteral("New group (F3)"));
    cmdEdit1 = new QPushButton(QStringLiteral("..."), main);
    cmdEdit1->setObjectName(QStringLiteral("cmdEdit1"));
    cmdEdit1->setToolTip(QStringLiteral("Open the chosen group (F1)"));
    // Buttons of one sign each need no more room than that.
    for (QPushButton *b : {cmdEdit0, cmdEdit1})
        b->setFixedWidth(36);
    mg->addWidget(new QLabel(QStringLiteral("Group"), main), r, 0);
    mg->addWidget(cboAccountsGroupName, r, 1);
    mg->addWidget(cmdEdit0, r, 2);
    mg->addWidget(cmdEdit1, r, 3);
    ++r;
    txtOpBal = lineEdit(main, "txtOpBal");
    cboDC = combo(main, "cboDC", false);
    cboDC->addItems({QStringLiteral("Dr."), QStringLiteral("Cr.")});
    cboDC->setItemData(0, QStringLiteral("Dr. = Receivable"), Qt::ToolTipRole);
    cboDC->setItemData(1, QStringLiteral("Cr. = Payable"), Qt::ToolTipRole);
    mg->addWidget(new QLabel(QStringLiteral("Op. Bal."), main), r, 0);
    mg->addWidget(txtOpBal, r, 1);
    mg->addWidget(new QLabel(QStringLiteral("Dr./Cr."), main), r, 2);
    mg->addWidget(cboDC, r, 3);
    ++r;

    // This frame and the next two belong to certain groups only. GetGroupSection shows the one
    // that fits the chosen group and hides the others.
    fraUnitWeight = new QFrame(main);
    fraUnitWeight->setObjectName(QStringLiteral("fraUnitWeight"));
    auto *uw = new QHBoxLayout(fraUnitWeight);
    uw->setContentsMargins(0, 0, 0, 0);
    txtopunit = lineEdit(fraUnitWeight, "txtopunit");
    txtopweight = lineEdit(fraUnitWeight, "txtopweight");
    uw->addWidget(new QLabel(QStringLiteral("Op. Unit"), fraUnitWeight));
    uw->addWidget(txtopunit);
    uw->addWidget(new QLabel(QStringLiteral("Op Wt."), fraUnitWeight));
    uw->addWidget(txtopweight);
    mg->addWidget(fraUnitWeight, r++, 0, 1, 4);

    fraDepriciation = new QFrame(main);
    fraDepriciation->setObjectName(QStringLiteral("fraDepriciation"));
    auto *dl = new QHBoxLayout(fraDepriciation);
    dl->setContentsMargins(0, 0, 0, 0);
    txtAnnualDR = lineEdit(fraDepriciation, "txtAnnualDR", 50);
    dl->addWidget(new QLabel(QStringLiteral("Enter Depriciation Rate   Depriciation %"), fraDepriciation));
    dl->addWidget(txtAnnualDR);
    mg->addWidget(fraDepriciation, r++, 0, 1, 4);

    fraCapital = new QFrame(main);
    fraCapital->setObjectName(QStringLiteral("fraCapital"));
    auto *cl = new QHBoxLayout(fraCapital);
    cl->setContentsMargins(0, 0, 0, 0);
    // Despite its name, this box holds the profit sharing percentage of a capital account.
    txtHalfYearlyDR = lineEdit(fraCapital, "txtHalfYearlyDR", 50);
    cl->addWidget(new QLabel(QStringLiteral("Profit Sharing (%)"), fraCapital));
    cl->addWidget(txtHalfYearlyDR);
    mg->addWidget(fraCapital, r++, 0, 1, 4);

    imgPhoto = new QLabel(main);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    // The size is fixed because pickPhoto scales a picture to it; without that a large photograph
    // could stretch the column.
    imgPhoto->setFixedSize(120, 120);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setToolTip(QStringLiteral("Click to choose the party's photograph"));
    imgRemovePicture = new QLabel(QStringLiteral("Remove Picture"), main);
    imgRemovePicture->setObjectName(QStringLiteral("imgRemovePicture"));
    imgRemovePicture->setStyleSheet(QStringLiteral("color:#1F3B73; text-decoration:underline;"));
    mg->addWidget(imgPhoto, r, 1);
    mg->addWidget(imgRemovePicture, r, 2, 1, 2);
    ++r;

    // GST information.
    auto *gst = new QGroupBox(QStringLiteral("GST Information"), main);
    auto *gg = new QGridLayout(gst);
    txtGSTNo = lineEdit(gst, "txtGSTNo", 50);
    txtAdharCardNo = lineEdit(gst, "txtAdharCardNo", 50);
    frmgst = new QFrame(gst);
    frmgst->setObjectName(QStringLiteral("frmgst"));
    auto *fg = new QHBoxLayout(frmgst);
    fg->setContentsMargins(0, 0, 0, 0);
    fg->addWidget(new QLabel(QStringLiteral("No. of Characters = "), frmgst));
    // The counters start at 0 and follow the text through textChanged, so text written by code is
    // counted as well as typed text.
    labgstno = new QLabel(QStringLiteral("0"), frmgst);
    labgstno->setObjectName(QStringLiteral("labgstno"));
    fg->addWidget(labgstno);
    frmadhar = new QFrame(gst);
    frmadhar->setObjectName(QStringLiteral("frmadhar"));
    auto *fa = new QHBoxLayout(frmadhar);
    fa->setContentsMargins(0, 0, 0, 0);
    fa->addWidget(new QLabel(QStringLiteral("No. of Characters = "), frmadhar));
    labadharcount = new QLabel(QStringLiteral("0"), frmadhar);
    labadharcount->setObjectName(QStringLiteral("labadharcount"));
    fa->addWidget(labadharcount);
    lblVerify = new QLabel(QStringLiteral("Verify"), gst);
    lblVerify->setObjectName(QStringLiteral("lblVerify"));
    lblVerify->setStyleSheet(QStringLiteral("color:#0645AD; text-decoration:underline;"));
    lblAuto = new QLabel(QStringLiteral("Get Auto Party Detail by GST No."), gst);
    lblAuto->setObjectName(QStringLiteral("lblAuto"));
    lblAuto->setStyleSheet(QStringLiteral("color:#0645AD; text-decoration:underline;"));
    gg->addWidget(new QLabel(QStringLiteral("GST No."), gst), 0, 0);
    gg->addWidget(txtGSTNo, 0, 1);
    gg->addWidget(lblVerify, 0, 2);
    gg->addWidget(frmgst, 1, 1);
    gg->addWidget(new QLabel(QStringLiteral("Adhar Card No."), gst), 2, 0);
    gg->addWidget(txtAdharCardNo, 2, 1);
    gg->addWidget(frmadhar, 3, 1);
    gg->addWidget(lblAuto, 4, 0, 1, 3);
    mg->addWidget(gst, r++, 0, 1, 4);
    // The counter frames show only while their box has the focus: entering shows them and leaving
    // hides them.
    frmgst->hide();
    frmadhar->hide();

    fraGST = new QFrame(main);
    fraGST->setObjectName(QStringLiteral("fraGST"));
    fraGST->setFrameShape(QFrame::Box);
    auto *fgst = new QHBoxLayout(fraGST);
    txtSearch = lineEdit(fraGST, "txtSearch");
    cmdDetail = new QPushButton(QStringLiteral("Get Detail"), fraGST);
    cmdDetail->setObjectName(QStringLiteral("cmdDetail"));
    lblClose4 = new QLabel(QStringLiteral("X"), fraGST);
    lblClose4->setObjectName(QStringLiteral("lblClose4"));
    fgst->addWidget(new QLabel(QStringLiteral("Enter GST No."), fraGST));
    fgst->addWidget(txtSearch);
    fgst->addWidget(cmdDetail);
    fgst->addWidget(lblClose4);
    mg->addWidget(fraGST, r++, 0, 1, 4);
    // The empty row below the last frame takes the spare height, so the rows above stay packed
    // together when the window grows.
    mg->setRowStretch(r, 1);
    // The look-up frame stays closed until lblAuto_Click opens it; a successful fetch or its X
    // closes it again.
    fraGST->hide();
    body->addWidget(main, 1);

    // Other information.
    auto *other = new QGroupBox(QStringLiteral("Other Information"), this);
    auto *og = new QGridLayout(other);
    int o = 0;
    // Adds two caption and box pairs as one row and advances the shared counter o. With a null wb
    // the right half stays empty and the row still counts.
    auto pair = [&](const QString &a, QWidget *wa, const QString &b, QWidget *wb) {
        og->addWidget(new QLabel(a, other), o, 0);
        og->addWidget(wa, o, 1);
        if (wb) {
            og->addWidget(new QLabel(b, other), o, 2);
            og->addWidget(wb, o, 3);
        }
        ++o;
    };
    txtAddress = lineEdit(other, "txtAddress", 50);
    txtAddress2 = lineEdit(other, "txtAddress2", 50);
    // An editable combo in spite of the txt prefix, so its text is set with setEditText rather
    // than setText.
    txtCity = combo(other, "txtCity", true);
    cboState = new StateBox(other);
    cboState->setObjectName(QStringLiteral("cboState"));
    // Long state and group names widen the drop-down list, not the box, so
    // the window fits a 1024-pixel screen.
    for (QComboBox *c : {cboAccountsGroupName, static_cast<QComboBox *>(cboState)}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    txtStateCode = lineEdit(other, "txtStateCode", 2);
    // A state typed and taken by Enter, Tab or leaving the box proposes its
    // code, as leaving the box does.
    connect(cboState, &StateBox::stateTaken, this, [this] {
        // GetStateCode writes only when it finds a code, so an emptied state has to clear the old
        // code first or the two boxes would disagree.
        if (cboState->currentText().isEmpty())
            txtStateCode->clear();
        GetStateCode();
    });
    txtPincode = lineEdit(other, "txtPincode", 6);
    txtPhone = lineEdit(other, "txtPhone", 50);
    txtMobile = lineEdit(other, "txtMobile", 250);
    txtEmail = lineEdit(other, "txtEmail", 250);
    txtContactPerson = lineEdit(other, "txtContactPerson", 250);
    txtBirthday = lineEdit(other, "txtBirthday", 50);
    txtAnniversary = lineEdit(other, "txtAnniversary", 50);
    txtITPAN = lineEdit(other, "txtITPAN", 50);
    txtUCardNo = lineEdit(other, "txtUCardNo");
    cboBankName = combo(other, "cboBankName", true);
    txtBankAccountNo = lineEdit(other, "txtBankAccountNo", 50);
    txtIFSCCode = lineEdit(other, "txtIFSCCode", 50);
    txtBranch = lineEdit(other, "txtBranch", 50);
    txtChequePrintingName = lineEdit(other, "txtChequePrintingName", 50);
    txtCreditLimit = lineEdit(other, "txtCreditLimit", 50);
    txtBillLimit = lineEdit(other, "txtBillLimit", 50);
    txtCreditDaysSale = lineEdit(other, "txtCreditDaysSale");
    txtCreditDaysPurchase = lineEdit(other, "txtCreditDaysPurchase");
    txtAuditDt = lineEdit(other, "txtAuditDt", 50);
    frmmobile = new QFrame(other);
    frmmobile->setObjectName(QStringLiteral("frmmobile"));
    auto *fm = new QHBoxLayout(frmmobile);
    fm->setContentsMargins(0, 0, 0, 0);
    fm->addWidget(new QLabel(QStringLiteral("No. of Characters = "), frmmobile));
    labmobcount = new QLabel(QStringLiteral("0"), frmmobile);
    labmobcount->setObjectName(QStringLiteral("labmobcount"));
    fm->addWidget(labmobcount);
    frmmobile->hide();
    pair(QStringLiteral("Address"), txtAddress, QStringLiteral("Address2"), txtAddress2);
    pair(QStringLiteral("City"), txtCity, QStringLiteral("Pincode"), txtPincode);
    pair(QStringLiteral("State"), cboState, QStringLiteral("State Code"), txtStateCode);
    pair(QStringLiteral("Phone"), txtPhone, QStringLiteral("Mobile"), txtMobile);
    // The mobile counter gets a row of its own in column 3, right under the Mobile box.
    og->addWidget(frmmobile, o++, 3);
    pair(QStringLiteral("Contact Person"), txtContactPerson, QStringLiteral("Email"), txtEmail);
    pair(QStringLiteral("Birthday On"), txtBirthday, QStringLiteral("Anniversary"), txtAnniversary);
    pair(QStringLiteral("Bank Account No."), txtBankAccountNo, QStringLiteral("Bank Name"), cboBankName);
    pair(QStringLiteral("IFSC Code"), txtIFSCCode, QStringLiteral("Branch"), txtBranch);
    pair(QStringLiteral("Cheque Printing Name"), txtChequePrintingName, QStringLiteral("PAN Card"), txtITPAN);
    pair(QStringLiteral("U.Card No."), txtUCardNo, QStringLiteral("Credit Limit"), txtCreditLimit);
    pair(QStringLiteral("Bill Limit"), txtBillLimit, QStringLiteral("Credit Days for Sale"), txtCreditDaysSale);
    pair(QStringLiteral("Credit Days for Purchase"), txtCreditDaysPurchase, QStringLiteral("Audit Upto"), txtAuditDt);
    og->setColumnStretch(1, 3);
    og->setColumnStretch(3, 2);
    // The counter o stands at 13 here, since four pairs, the mobile counter and eight more pairs
    // used rows 0 to 12. The broker label below takes row 13 and the stretch goes to row 14, which
    // keeps the label next to the boxes.
    og->setRowStretch(o + 1, 1);
    lblBroker = new QLabel(other);
    lblBroker->setObjectName(QStringLiteral("lblBroker"));
    og->addWidget(lblBroker, o++, 0, 1, 4);
    body->addWidget(other, 1);

    // Additional information: a pop-up frame of ten caption/box pairs.
    fraVoucherAdditional = new QFrame(this);
    fraVoucherAdditional->setObjectName(QStringLiteral("fraVoucherAdditional"));
    fraVoucherAdditional->setFrameShape(QFrame::Box);
    auto *va = new QGridLayout(fraVoucherAdditional);
    va->addWidget(new QLabel(QStringLiteral("ADDITIONAL INFORMATION"), fraVoucherAdditional), 0, 0, 1, 2);
    // The ten pairs are made whatever the settings say, and LoadNoOfAdditionalField later hides
    // those beyond the configured number. Grid row 0 holds the heading, so pair i stands in row i
    // + 1.
    for (int i = 0; i < 10; ++i) {
        lblVA[i] = new QLabel(QStringLiteral("Additional %1").arg(i + 1), fraVoucherAdditional);
        lblVA[i]->setObjectName(QStringLiteral("lblVA%1").arg(i));
        cboVA[i] = combo(fraVoucherAdditional, "cboVA", true);
        // Replaces the shared name given by combo() with cboVA0 to cboVA9, as a search by name
        // needs a distinct one for each box.
        cboVA[i]->setObjectName(QStringLiteral("cboVA%1").arg(i));
        va->addWidget(lblVA[i], i + 1, 0);
        va->addWidget(cboVA[i], i + 1, 1);
    }
    fraVoucherAdditional->hide();
    outer->addWidget(fraVoucherAdditional);

    // Hidden boxes.
    auto *hidden = new QFrame(this);
    // Nobody sees these boxes, yet they hold working state: the account id, the ids of the group
    // and of its parent, the photo path, and in txtEntryFocus the word that tells a save to close
    // the window. They are real controls so that they can be read and written by name like the
    // visible ones.
    hidden->setObjectName(QStringLiteral("fraHidden"));
    auto *hl = new QHBoxLayout(hidden);
    cboPartyType = combo(hidden, "cboPartyType", false);
    // The order is fixed by code that selects by position: leaving uses 2 for an unregistered
    // person, and GetGSTNoStatus uses 3 for a composition dealer and 1 for a GST dealer. Add new
    // entries at the end.
    cboPartyType->addItems({QStringLiteral("N.A."), QStringLiteral("GST Dealer"), QStringLiteral("Un-Registered Person"),
                            QStringLiteral("Composition Dealer"), QStringLiteral("UIN Holder")});
    txtEntryFocus = lineEdit(hidden, "txtEntryFocus");
    txtAccountID = lineEdit(hidden, "txtAccountID");
    txtTag = lineEdit(hidden, "txtTag");
    txtAmount1 = lineEdit(hidden, "txtAmount1");
    txtAccountsGroupID = lineEdit(hidden, "txtAccountsGroupID");
    txtUnderGroupID = lineEdit(hidden, "txtUnderGroupID");
    txtUnderGroupName = lineEdit(hidden, "txtUnderGroupName");
    txtPhoto = lineEdit(hidden, "txtPhoto");
    chkBillByBill = new QCheckBox(QStringLiteral("Maintain Bill-By-Bill Balance"), hidden);
    chkBillByBill->setObjectName(QStringLiteral("chkBillByBill"));
    for (QWidget *w : std::initializer_list<QWidget *>{cboPartyType, txtEntryFocus, txtAccountID, txtTag, txtAmount1,
                                                      txtAccountsGroupID, txtUnderGroupID, txtUnderGroupName, txtPhoto,
                                                      chkBillByBill})
        hl->addWidget(w);
    hidden->hide();
    outer->addWidget(hidden);

    auto *buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(kSave, this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    // A fresh form has no stored account to delete. Saving and deleting disable the button again
    // once they have cleared the form.
    cmdDelete->setEnabled(false);
    cmdlist = new QPushButton(QStringLiteral("L&ist of Accounts"), this);
    cmdlist->setObjectName(QStringLiteral("cmdlist"));
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    buttons->addStretch();
    for (QPushButton *b : {cmdAdd, cmdDelete, cmdlist, cmdclose})
        buttons->addWidget(b);
    outer->addLayout(buttons);

    connect(cmdAdd, &QPushButton::clicked, this, &frmAccounts::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAccounts::cmdDelete_Click);
    connect(cmdDetail, &QPushButton::clicked, this, &frmAccounts::cmdDetail_Click);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdlist, &QPushButton::clicked, this, [] { Windows::Show(QStringLiteral("frmAddressBook")); });
    connect(cmdEdit0, &QPushButton::clicked, this, &frmAccounts::openGroupMaster);
    connect(cmdEdit1, &QPushButton::clicked, this, &frmAccounts::openChosenGroup);
    connect(txtGSTNo, &QLineEdit::textChanged, this, [this](const QString &t) { labgstno->setText(QString::number(t.size())); });
    connect(txtAdharCardNo, &QLineEdit::textChanged, this,
            [this](const QString &t) { labadharcount->setText(QString::number(t.size())); });
    connect(txtMobile, &QLineEdit::textChanged, this, [this](const QString &t) { labmobcount->setText(QString::number(t.size())); });
    // The group chosen, however it came (picked by mouse or keys, written by
    // a caller's preset or the group master's hand-back), decides at once
    // what the group decides: its id and under group, the side of a new
    // account's opening balance, the section shown. A saved account loaded
    // for change writes its group without these (its side stays its own).
    connect(cboAccountsGroupName, &QComboBox::currentTextChanged, this, [this] {
        GETGroupID();
        // Only a new account takes its Dr./Cr. side from the group; in the other modes the side in
        // the box is left alone.
        if (cmdAdd->text() == kSave)
            GETGroupTag();
        GetGroupSection();
    });
    // A GSTIN typed or pasted proposes its own state at once, so a save
    // straight after it (Alt+S, the box never left) stores that state.
    connect(txtGSTNo, &QLineEdit::textEdited, this, [this] { StateFromGstin(); });

    // Every entry box reports its focus and keys to the window.
    for (QWidget *w : findChildren<QWidget *>()) {
        // findChildren also returns the line edit inside an editable combo, so both get the
        // filter. That is intended: the inner edit receives the typing, and eventFilter maps it
        // back to its combo.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
            w->installEventFilter(this);
    }
    // The opening amounts, limits and rates are amount boxes, made so after
    // the window's own filter so that a refused key never reaches it.
    for (const AccountMaster::AmountBoxCaption &b : AccountMaster::AmountBoxes())
        if (auto *box = findChild<QLineEdit *>(QLatin1String(b.control)))
            AmountBox::Attach(box, QLatin1String(b.caption), b.sign, b.places);
    // Labels have no clicked signal, so these five act as buttons through the mouse press branch
    // of eventFilter.
    for (QLabel *l : {imgPhoto, imgRemovePicture, lblAuto, lblVerify, lblClose4}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    // Gives the empty picture label its "Photo" placeholder from the start.
    removePhoto();
    // Tab walks the boxes as they stand on the screen, row by row, not in
    // the order they were made (City, Pincode, then State and its code).
    TabOrderFollowsLayout(this);
    resize(1100, 620);
}

// ---- set-up --------------------------------------------------------------

void frmAccounts::LoadAccountsGroup()
{
    try {
        const QStringList names = AccountMaster::GroupNames(gCompanyDb);
        // Clearing and refilling would otherwise fire currentTextChanged for passing texts and run
        // a group look-up for each. The block ends with the try, before the section is refreshed
        // below.
        QSignalBlocker block(cboAccountsGroupName);
        cboAccountsGroupName->clear();
        cboAccountsGroupName->addItems(names);
        if (!names.isEmpty())
            cboAccountsGroupName->setCurrentIndex(0);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Placed after the catch so that the section matches the box even when the group names could
    // not be read.
    GetGroupSection();
}

void frmAccounts::LoadAllState()
{
    try {
        // Adds to the list without clearing it, which suits the single call from the constructor;
        // a second call would double the entries.
        cboState->addItems(AccountMaster::StateNames(gCompanyDb));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Qt selects the first entry when items are added to an empty combo, so the text is emptied to
    // keep that state from looking like a choice. GetFeatureOptions puts in the company's default
    // afterwards.
    cboState->setEditText(QString());
}

void frmAccounts::GetFeatureOptions()
{
    try {
        // The column names don't tell their use here: BillFooter4 supplies the default state, OM4
        // the caption of the print name and OM5 the font family of its box. NULL becomes an empty
        // string, and for the caption and the font an empty value or "None" keeps the built-in
        // setting.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT coalesce(BillFooter4,''), coalesce(OM4,''), coalesce(OM5,'') FROM Options"));
        while (q.next()) {
            // Kept in a member because Clean restores it for the next account. If the table has
            // several rows, the last one read decides.
            m_defaultStateName = q.value(0).toString();
            if (!m_defaultStateName.isEmpty())
                cboState->setEditText(m_defaultStateName);
            const QString caption = q.value(1).toString();
            if (!caption.isEmpty() && caption != QLatin1String("None"))
                lblPrintName->setText(caption);
            const QString font = q.value(2).toString();
            if (!font.isEmpty() && font != QLatin1String("None")) {
                QFont f = txtPrintName->font();
                f.setFamily(font);
                txtPrintName->setFont(f);
            }
        }
        // Looked up once after the loop, for the state name that was finally kept. With no match
        // the code box and the remembered code stay as they were.
        if (const auto code = AccountMaster::StateCodeOf(gCompanyDb, m_defaultStateName)) {
            m_defaultStateCode = *code;
            txtStateCode->setText(m_defaultStateCode);
        }
    } catch (...) {
        // The options are a convenience: the window opens with its defaults.
    }
}

void frmAccounts::LoadNoOfAdditionalField()
{
    // Starts from zero so that a missing row or a failed query means no additional fields, and
    // Enter on the cheque name then skips the frame.
    m_fieldCount = 0;
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT coalesce(NoOfFields,0), OT1, OT2, OT3, OT4, OT5, OT6, OT7, OT8, "
                                                      "OT9, OT10 FROM Additional WHERE MasterType = 'Accounts' LIMIT 1"));
        if (q.next()) {
            m_fieldCount = q.value(0).toInt();
            // Column 0 of the result is the count, so caption i comes from column i + 1. A NULL
            // caption gives an empty label.
            for (int i = 0; i < 10; ++i)
                lblVA[i]->setText(q.value(i + 1).toString());
        }
    } catch (...) {
    }
    // The range check protects the index into the heights table, which has ten entries. Pairs are
    // hidden from the end: with a count of 3, pairs 0 to 2 show and 3 to 9 don't.
    if (m_fieldCount >= 1 && m_fieldCount <= 10) {
        for (int i = 0; i < 10; ++i) {
            lblVA[i]->setVisible(i < m_fieldCount);
            cboVA[i]->setVisible(i < m_fieldCount);
        }
        // With 3 fields the entry is 1955; 1955 / 15 gives 130 in whole numbers, and adding 30
        // makes the limit 160 pixels.
        fraVoucherAdditional->setMaximumHeight(kAdditionalHeights[m_fieldCount - 1] / 15 + 30);
    }
}

void frmAccounts::LblColour()
{
    // The selector names the frame, so the white background applies to it and isn't inherited by
    // the label and box inside.
    fraDepriciation->setStyleSheet(QStringLiteral("QFrame#fraDepriciation{background:#FFFFFF;}"));
    fraCapital->setStyleSheet(QStringLiteral("QFrame#fraCapital{background:#FFFFFF;}"));
}

// ---- look-ups ------------------------------------------------------------

void frmAccounts::GETGroupID()
{
    // Copies the id of the chosen group and its parent's id and name into the hidden boxes, where
    // CheckStateCode and the save read them. A name that finds no group leaves the earlier values
    // in place.
    try {
        if (const auto g = AccountMaster::FindGroup(gCompanyDb, cboAccountsGroupName->currentText())) {
            txtAccountsGroupID->setText(QString::number(g->groupId));
            txtUnderGroupID->setText(g->underGroupId);
            txtUnderGroupName->setText(g->underGroupName);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmAccounts::GETGroupTag()
{
    try {
        // "D" selects Dr. at index 0 and any other tag selects Cr. at index 1. With no such group,
        // or on a database error, the side stays as it is without a message.
        if (const auto g = AccountMaster::FindGroup(gCompanyDb, cboAccountsGroupName->currentText()))
            cboDC->setCurrentIndex(g->dc == QLatin1String("D") ? 0 : 1);
    } catch (...) {
    }
}

void frmAccounts::GetStateCode()
{
    // Only a found code is written, so a state the table doesn't know keeps whatever code is in
    // the box. Callers that need it emptied do so beforehand.
    try {
        if (const auto code = AccountMaster::StateCodeOf(gCompanyDb, cboState->currentText()))
            txtStateCode->setText(*code);
    } catch (...) {
    }
}

void frmAccounts::StateFromGstin()
{
    try {
        // This runs at each edit of the GST number, so unfinished numbers come here too. When no
        // state is found, nothing is touched and a state chosen by hand survives. Name and code
        // are written together so that they stay a pair.
        if (const auto s = AccountMaster::StateOfGstin(gCompanyDb, txtGSTNo->text())) {
            cboState->setStateText(s->name);
            txtStateCode->setText(s->code);
        }
    } catch (...) {
        // A state table that can't be read leaves the state as it is.
    }
}

void frmAccounts::GetGroupSection()
{
    // Only the chosen group's own name is compared, letter for letter, and its parent isn't
    // considered. "Fixed Assets" shows the depreciation rate while "fixed assets" would show
    // nothing. As one text can't equal two names, at most one of the three frames is visible.
    const QString g = cboAccountsGroupName->currentText();
    const bool dep = g == QLatin1String("Fixed Assets");
    const bool cap = g == QLatin1String("Capital Account");
    const bool unit = g == QLatin1String("Sale") || g == QLatin1String("Purchase") || g == QLatin1String("SELF STOCK") ||
                      g == QLatin1String("Stock-in-hand");
    fraDepriciation->setVisible(dep);
    fraCapital->setVisible(cap);
    fraUnitWeight->setVisible(unit);
}

bool frmAccounts::CheckStateCode()
{
    // The decision rests on the hidden group ids, so GETGroupID must have run for the chosen group
    // before this is asked. The company's country also counts.
    if (AccountMaster::StateRequired(static_cast<qint64>(Val(txtAccountsGroupID->text())), static_cast<qint64>(Val(txtUnderGroupID->text())),
                      gCompanyCountry, cboState->currentText())) {
        MsgBox::Show(QStringLiteral("State Required for Debtors & Creditors"), MsgBox::vbCritical,
                     QStringLiteral("Enter State Name & State Code"));
        focusTo(cboState);
        return false;
    }
    return true;
}

// Read the result as "may go on": true means the name is free, false that it is taken or couldn't
// be checked. Both the save and Enter in the name box rely on this.
bool frmAccounts::already()
{
    // Outside the new mode the account's own stored name would count as a duplicate, so the
    // look-up is skipped.
    if (cmdAdd->text() != kSave)
        return true;
    try {
        if (AccountMaster::AccountNamed(gCompanyDb, txtAccountName->text())) {
            MsgBox::Show(QStringLiteral("Master Already Exits"), MsgBox::vbCritical, QString());
            focusTo(txtAccountName);
            return false;
        }
    } catch (const std::exception &e) {
        ShowError(e);
        // A failed look-up counts as a refusal, because a save must not go ahead on an unchecked
        // name.
        return false;
    }
    return true;
}

// ---- clearing and loading -----------------------------------------------

void frmAccounts::Clean()
{
    // Clears the boxes but not the account id and tag; the callers reset those themselves, along
    // with the caption of cmdAdd where they need to.
    for (QLineEdit *e : {txtAccountName, txtUCardNo, txtIFSCCode, txtBranch, txtPrintName, txtOpBal, txtHalfYearlyDR,
                         txtopweight, txtopunit, txtAnnualDR, txtAddress, txtAddress2, txtPhoto, txtPhone, txtMobile,
                         txtPincode, txtBirthday, txtAnniversary, txtContactPerson, txtBankAccountNo, txtGSTNo, txtITPAN,
                         txtStateCode, txtAuditDt, txtEmail, txtAdharCardNo, txtCreditLimit, txtBillLimit,
                         txtCreditDaysSale, txtCreditDaysPurchase})
        e->clear();
    lblBroker->clear();
    txtCity->setEditText(QString());
    cboBankName->setEditText(QString());
    // The state returns to the company's default, not to blank, and the code goes with it. setText
    // and setStateText are used with the remembered pair, so no look-up is needed here.
    cboState->setStateText(m_defaultStateName);
    txtStateCode->setText(m_defaultStateCode);
    removePhoto();
    // From here on the locks and colours are undone: the group box can be used, both names can be
    // typed in and the text is black, whatever was set for the previous account.
    cboAccountsGroupName->setEnabled(true);
    txtAccountName->setReadOnly(false);
    txtPrintName->setReadOnly(false);
    txtAccountName->setStyleSheet(QString());
    QPalette p = txtAccountName->palette();
    p.setColor(QPalette::Text, Qt::black);
    txtAccountName->setPalette(p);
}

bool frmAccounts::ShowAccount(qint64 accountId)
{
    // The window passes itself on to be filled and returns the answer as it comes.
    return ModVoucherUpdate::FillAccountWindow(this, gCompanyDb, accountId);
}

// ---- save and delete ----------------------------------------------------

void frmAccounts::cmdAdd_Click()
{
    // After a save the button reads "New", and this press only returns the form to the new mode.
    // It leaves before the checks, so nothing is saved.
    if (cmdAdd->text() == kNew) {
        cmdAdd->setText(kSave);
        focusTo(txtAccountName);
        return;
    }
    // Taken now because the caption changes after the save, while the closing message still has to
    // tell an added account from an updated one.
    const bool isNew = cmdAdd->text() == kSave;
    // The right is checked before the input, so a user without it isn't led through corrections
    // first.
    if (!MastersHooks::RequireAccountsRight(isNew ? MastersHooks::AccountAction::Add : MastersHooks::AccountAction::Modify))
        return;
    if (txtAccountName->text().trimmed().isEmpty()) {
        MsgBox::Show(QStringLiteral("Fill Up Account Name"), MsgBox::vbInformation, QString());
        focusTo(txtAccountName);
        return;
    }
    // The checks run one at a time and the first refusal ends the save with the focus on its box.
    // They stand before GetSaveRecord, so a refused form never reaches the database.
    if (!already())
        return;
    if (!CheckStateCode())
        return;
    // A box that is blank or holds only spaces passes, since both dates are optional. Other text
    // has to parse as a date.
    auto dateOk = [this](QLineEdit *box, const QString &what) {
        if (box->text().trimmed().isEmpty() || ParseUserDate(box->text()).isValid())
            return true;
        MsgBox::Show(QStringLiteral("Enter Proper %1 In 'dd-MM-yyyy' Format\nor leave it blank").arg(what), MsgBox::vbInformation,
                     QStringLiteral("Date not entered properly"));
        focusTo(box);
        return false;
    };
    if (!dateOk(txtBirthday, QStringLiteral("Date of Birth")) || !dateOk(txtAnniversary, QStringLiteral("Anniversary")))
        return;
    // The caption must still show the old mode here, because GetSaveRecord reads it to choose
    // between adding and changing. That is why it is switched only afterwards.
    if (!GetSaveRecord())
        return;
    cmdAdd->setText(kNew);
    // Remembered before Clean empties the box; closeEvent hands this name back to the caller.
    m_savedName = txtAccountName->text();
    Windows::SettleForm(this);
    // A word in txtEntryFocus makes this a one-account visit: the usual confirmation is left out,
    // only a notice about marks is shown, and the window closes at once. The form isn't cleared in
    // this case.
    if (!txtEntryFocus->text().isEmpty()) {
        if (!m_marksNotice.isEmpty())
            MsgBox::Show(m_marksNotice, MsgBox::vbInformation, QString());
        close();
        return;
    }
    const QString saved = isNew ? QStringLiteral("New Account has been Added.") : QStringLiteral("Account has been Updated.");
    MsgBox::Show(m_marksNotice.isEmpty() ? saved : saved + QStringLiteral("\n\n") + m_marksNotice,
                 MsgBox::vbInformation, QString());
    // The button reads "New" from the save on, so a click on it readies the
    // form and never saves an empty one.
    Clean();
    // With the old id left in place, the empty form would still point at the account just saved.
    txtAccountID->clear();
    txtTag->clear();
    cmdDelete->setEnabled(false);
    cmdAdd->setFocus();
    // Clean has changed the boxes since the first call, so the form is settled once more in its
    // emptied state.
    Windows::SettleForm(this);
}

bool frmAccounts::GetSaveRecord()
{
    AccountMaster::AccountForm form;
    // The column table decides what is gathered, and each value is filed under its control's name.
    // A new stored field therefore needs an entry in that table and a control bearing the same
    // name.
    for (const AccountMaster::ColumnMap &c : AccountMaster::AccountColumns())
        form[QString::fromLatin1(c.control)] = Windows::ControlText(this, QString::fromLatin1(c.control));
    // These two are added by hand after the table's boxes. The side travels as its shown text,
    // "Dr." or "Cr.", not as an index.
    for (QWidget *w : std::initializer_list<QWidget *>{txtAccountID, cboDC})
        form[w->objectName()] = textOf(w);
    const bool isNew = cmdAdd->text() == kSave;
    // Emptied before the attempt so that the notice of an earlier save can't appear with this one.
    m_marksNotice.clear();
    try {
        const AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, form, isNew);
        if (!r.ok) {
            MsgBox::Show(r.message, MsgBox::vbCritical, QString());
            // The refusal may name the box it is about. Without a name, or when no line edit bears
            // it, the focus goes to the account name.
            QLineEdit *box = r.focus.isEmpty() ? nullptr : findChild<QLineEdit *>(r.focus);
            focusTo(box ? box : txtAccountName);
            return false;
        }
        // The id goes into the hidden box so that the form refers to the row that was written,
        // which for a new account is known only now.
        txtAccountID->setText(QString::number(r.accountId));
        m_marksNotice = r.marksNotice;
        if (isNew)
            txtTag->setText(QStringLiteral("Y"));
        GETGroupID();
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        // A database error is shown here and reported as false, so the caption, the remembered
        // name and the typed data stay and the user can try again.
        return false;
    }
}

// Deletes in three steps: ask whether the account may go, have the user confirm, then delete and
// look at that outcome separately.
void frmAccounts::cmdDelete_Click()
{
    if (!MastersHooks::RequireAccountsRight(MastersHooks::AccountAction::Delete))
        return;
    const qint64 id = static_cast<qint64>(Val(txtAccountID->text()));
    try {
        const AccountMaster::DeleteResult check = AccountMaster::CheckDeletable(gCompanyDb, id);
        switch (check.outcome) {
        case AccountMaster::DeleteOutcome::InUse:
            MsgBox::Show(check.message, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            focusTo(txtAccountName);
            return;
        case AccountMaster::DeleteOutcome::PreDefined:
            MsgBox::Show(check.message, MsgBox::vbCritical, QStringLiteral("Can Not Delete"));
            return;
        case AccountMaster::DeleteOutcome::Deletable:
            break;
        // An outcome other than the three above ends the delete without a message.
        default:
            return;
        }
        // The name is read by id, as the box may have been edited since the account was loaded;
        // the question must name the account that will really go.
        const QString name = AccountMaster::AccountNameOf(gCompanyDb, id);
        if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Account \"%1\"").arg(name), MsgBox::vbYesNo | MsgBox::vbQuestion,
                         QString()) != MsgBox::vbYes) {
            // Answering No also disables the button, and nothing in this handler enables it again.
            cmdDelete->setEnabled(false);
            return;
        }
        const AccountMaster::DeleteResult done = AccountMaster::DeleteAccount(gCompanyDb, id);
        // The earlier check doesn't guarantee the result, so the form is cleared only on the
        // outcome Deleted; otherwise it stays and a reason is shown when there is one.
        if (done.outcome != AccountMaster::DeleteOutcome::Deleted) {
            if (!done.message.isEmpty())
                MsgBox::Show(done.message, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            return;
        }
        MsgBox::Show(QStringLiteral("Account Delete"), MsgBox::vbInformation, QString());
        Clean();
        txtAccountID->clear();
        txtTag->clear();
        cmdDelete->setEnabled(false);
        // Unlike a save, which leaves the button on "New", a delete goes straight to the new mode,
        // so the next account can be typed without another press.
        cmdAdd->setText(kSave);
        focusTo(txtAccountName);
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ---- GSTIN look-up ------------------------------------------------------

void frmAccounts::lblAuto_Click()
{
    // A fetched result overwrites name, address and state, so the look-up is offered for a new
    // account only.
    if (cmdAdd->text() != kSave)
        return;
    fraGST->show();
    focusTo(txtSearch);
}

void frmAccounts::cmdDetail_Click()
{
    // Only the lower limit is tested: 14 characters are refused, while 15 or more go to the
    // search.
    if (txtSearch->text().size() < 15) {
        MsgBox::Show(QStringLiteral("Enter 15 Digit"), MsgBox::vbInformation, QString());
        return;
    }
    GetGSTNoStatus(txtSearch->text());
}

void frmAccounts::GetGSTNoStatus(const QString &gstin)
{
    // Two kinds of failure are kept apart: ok is false when the search itself failed or was
    // cancelled, and found is false when it worked but knows no such number. In both cases the
    // boxes keep their content.
    const GstProvider::SearchResult r = GstProvider::Search(gstin);
    if (!r.ok) {
        ShowWebFailure(r.error, r.cancelled);
        return;
    }
    if (!r.found) {
        MsgBox::Show(QStringLiteral("Invalid GST No.\rTry another GST No."), MsgBox::vbCritical, QString());
        return;
    }
    const GstProvider::Taxpayer &t = r.taxpayer;
    txtAccountName->setText(t.tradeNam);
    txtPrintName->setText(t.tradeNam);
    // Written by code, so the textEdited handler doesn't fire; the state is therefore fetched
    // explicitly below.
    txtGSTNo->setText(t.gstin);
    txtContactPerson->setText(t.lgnm);
    txtAddress->setText(t.bnm);
    txtAddress2->setText(t.st);
    txtCity->setEditText(t.dst);
    cboState->setStateText(t.stcd);
    // First the code for the state name that came with the result, then the state belonging to the
    // GST number. The second call comes last so that it wins when the number yields a state;
    // otherwise the first result stands.
    GetStateCode();
    StateFromGstin();
    txtPincode->setText(t.pncd);
    // The PAN is taken from the number now in the box, so this must follow the line that writes
    // it.
    txtITPAN->setText(AccountMaster::PanFromGstin(txtGSTNo->text()));
    fraGST->hide();
    // Position 3 is "Composition Dealer" and position 1 "GST Dealer"; a type other than
    // "Composition" counts as the latter.
    cboPartyType->setCurrentIndex(t.dty == QLatin1String("Composition") ? 3 : 1);
}

// Only shows what the search returns and changes no box, so it works for new and stored accounts
// alike.
void frmAccounts::lblVerify_Click()
{
    const GstProvider::SearchResult r = GstProvider::Search(txtGSTNo->text());
    if (!r.ok)
        ShowWebFailure(r.error, r.cancelled);
    else if (!r.found)
        MsgBox::Show(QStringLiteral("Invalid GST No.\rTry another GST No."), MsgBox::vbCritical, QString());
    else
        MsgBox::Show(GstProvider::VerificationText(r.taxpayer), MsgBox::vbInformation, QString());
}

// ---- keys and focus ------------------------------------------------------

void frmAccounts::focusTo(QWidget *w)
{
    // A null or disabled widget is passed over silently, which lets callers hand in the result of
    // a search by name without testing it.
    if (w && w->isEnabled())
        w->setFocus();
}

void frmAccounts::enterFrom(QWidget *w)
{
    // Holds the steps that don't depend on anything, by object name, and is built once at the
    // first Enter. This order is separate from the Tab order, which follows the layout. Boxes
    // whose next step depends on the form's state are handled below and don't belong here.
    static const QHash<QString, QString> next = {
        {QStringLiteral("txtPrintName"), QStringLiteral("cboAccountsGroupName")},
        {QStringLiteral("cboAccountsGroupName"), QStringLiteral("txtOpBal")},
        {QStringLiteral("txtOpBal"), QStringLiteral("cboDC")},
        {QStringLiteral("txtAnnualDR"), QStringLiteral("txtAddress")},
        {QStringLiteral("txtHalfYearlyDR"), QStringLiteral("txtAddress")},
        {QStringLiteral("txtopunit"), QStringLiteral("txtopweight")},
        {QStringLiteral("txtopweight"), QStringLiteral("txtAddress")},
        {QStringLiteral("txtAddress"), QStringLiteral("txtAddress2")},
        {QStringLiteral("txtAddress2"), QStringLiteral("txtCity")},
        {QStringLiteral("txtCity"), QStringLiteral("txtPincode")},
        {QStringLiteral("txtPincode"), QStringLiteral("cboState")},
        {QStringLiteral("txtStateCode"), QStringLiteral("txtPhone")},
        {QStringLiteral("txtPhone"), QStringLiteral("txtMobile")},
        {QStringLiteral("txtMobile"), QStringLiteral("txtContactPerson")},
        {QStringLiteral("txtContactPerson"), QStringLiteral("txtEmail")},
        {QStringLiteral("txtEmail"), QStringLiteral("txtBirthday")},
        {QStringLiteral("txtBirthday"), QStringLiteral("txtAnniversary")},
        {QStringLiteral("txtAnniversary"), QStringLiteral("txtBankAccountNo")},
        {QStringLiteral("txtBankAccountNo"), QStringLiteral("cboBankName")},
        {QStringLiteral("cboBankName"), QStringLiteral("txtIFSCCode")},
        {QStringLiteral("txtIFSCCode"), QStringLiteral("txtBranch")},
        {QStringLiteral("txtBranch"), QStringLiteral("txtChequePrintingName")},
        {QStringLiteral("txtAdharCardNo"), QStringLiteral("txtITPAN")},
        {QStringLiteral("txtITPAN"), QStringLiteral("txtUCardNo")},
        {QStringLiteral("txtUCardNo"), QStringLiteral("txtCreditLimit")},
        {QStringLiteral("txtCreditLimit"), QStringLiteral("txtBillLimit")},
        {QStringLiteral("txtBillLimit"), QStringLiteral("txtCreditDaysSale")},
        {QStringLiteral("txtCreditDaysSale"), QStringLiteral("txtCreditDaysPurchase")},
        {QStringLiteral("txtCreditDaysPurchase"), QStringLiteral("txtAuditDt")},
        {QStringLiteral("txtAuditDt"), QStringLiteral("cmdAdd")},
        {QStringLiteral("cboPartyType"), QStringLiteral("txtITPAN")},
    };
    const QString name = w->objectName();
    if (w == txtAccountName) {
        // The name is put into proper case before the duplicate check, so the check sees the text
        // that will be saved. When the name is taken, already() keeps the focus here.
        txtAccountName->setText(AccountMaster::ProperCaseName(txtAccountName->text()));
        if (already())
            focusTo(txtPrintName);
        return;
    }
    if (w == cboDC) {
        // The next box follows the section of the group: the rate for fixed assets, the profit
        // share for capital, otherwise the address. isVisibleTo asks whether the frame would show
        // inside this window, so the answer also holds while the window itself isn't on screen.
        focusTo(fraDepriciation->isVisibleTo(this) ? static_cast<QWidget *>(txtAnnualDR)
                : fraCapital->isVisibleTo(this)    ? static_cast<QWidget *>(txtHalfYearlyDR)
                                                   : static_cast<QWidget *>(txtAddress));
        return;
    }
    if (w == cboState) {
        if (CheckStateCode())
            focusTo(txtStateCode);
        return;
    }
    if (w == txtChequePrintingName) {
        // The pop-up must be shown before its first box gets the focus, because a hidden widget
        // can't take it. Without additional fields the step goes directly to the GST number.
        if (m_fieldCount > 0) {
            fraVoucherAdditional->show();
            focusTo(cboVA[0]);
        } else {
            fraVoucherAdditional->hide();
            focusTo(txtGSTNo);
        }
        return;
    }
    for (int i = 0; i < 10; ++i) {
        if (w != cboVA[i])
            continue;
        // Moves to the next pair while one is visible. With 3 fields, Enter in box 2 finds box 3
        // hidden, so the frame closes and the GST number follows. The test i < 9 comes first and
        // keeps i + 1 inside the array.
        if (i < 9 && cboVA[i + 1]->isVisibleTo(fraVoucherAdditional)) {
            focusTo(cboVA[i + 1]);
        } else {
            fraVoucherAdditional->hide();
            focusTo(txtGSTNo);
        }
        return;
    }
    if (w == txtGSTNo) {
        focusTo(txtAdharCardNo);
        leaving(txtGSTNo);  // the box's rules run even when the focus could not move
        // The colour hint: red for a GSTIN that is not of the registry's form.
        QPalette p = txtGSTNo->palette();
        // Judged after leaving() has run, since that may have rewritten the number. An empty box
        // stays black, as having no GST number isn't an error of form.
        p.setColor(QPalette::Text, !txtGSTNo->text().isEmpty() && !AccountMaster::GstinWellFormed(txtGSTNo->text()) ? Qt::red : Qt::black);
        txtGSTNo->setPalette(p);
        return;
    }
    if (w == txtSearch) {
        cmdDetail_Click();
        return;
    }
    // A box that is missing from the table simply keeps the focus on Enter.
    if (const auto it = next.constFind(name); it != next.constEnd())
        focusTo(findChild<QWidget *>(*it));
}

void frmAccounts::entering(QWidget *w)
{
    if (w == txtGSTNo)
        frmgst->show();
    else if (w == txtAdharCardNo)
        frmadhar->show();
    else if (w == txtMobile)
        frmmobile->show();
    // Combo boxes are left out of the colouring; for an editable one w is the combo, not its inner
    // line edit.
    if (qobject_cast<QLineEdit *>(w))
        focusColour(w, true);
}

void frmAccounts::leaving(QWidget *w)
{
    if (w == txtAccountName) {
        // For a new account the print name follows the account name each time that box is left,
        // replacing what the print name held. For a stored account it is left alone.
        if (cmdAdd->text() == kSave)
            txtPrintName->setText(txtAccountName->text());
    } else if (w == cboAccountsGroupName) {
        // Repeats the steps of the change handler because the first group was put in with signals
        // blocked and never ran it. Leaving the box without a new choice therefore still fills the
        // group ids.
        GETGroupID();
        if (cmdAdd->text() == kSave)
            GETGroupTag();
        GetGroupSection();
    } else if (w == cboState) {
        if (cboState->currentText().isEmpty())
            txtStateCode->clear();
        GetStateCode();
    } else if (w == txtStateCode) {
        cboPartyType->setCurrentIndex(2);  // "Un-Registered Person"; a GSTIN sets it again
        return;                             // the colour stays on
    } else if (w == txtGSTNo) {
        frmgst->hide();
        // The rule returns the number as it should stand, the party type and the PAN together,
        // using the company's own state code.
        const AccountMaster::GstinRule rule = AccountMaster::OnGstinLeft(txtGSTNo->text(), gCompanyStateCode);
        // Written back only when it differs, because setText moves the cursor and drops the undo
        // history.
        if (txtGSTNo->text() != rule.gstin)
            txtGSTNo->setText(rule.gstin);
        // The box isn't editable, so the text must match an entry of the list; other text leaves
        // the selection as it was.
        cboPartyType->setCurrentText(rule.partyType);
        // Replaces the PAN box with the rule's answer, even one typed by hand.
        txtITPAN->setText(rule.pan);
        StateFromGstin();
    } else if (w == txtAdharCardNo) {
        frmadhar->hide();
    } else if (w == txtMobile) {
        frmmobile->hide();
    } else if (w == txtContactPerson || w == txtCreditLimit) {
        return;  // these boxes keep their focus colour
    }
    if (qobject_cast<QLineEdit *>(w))
        focusColour(w, false);
}

// Returning true swallows an event, and returning the base result lets the control handle it as
// usual. Clicks on the labels, refused keys, F1, F3 and Enter are swallowed; focus events always
// go on.
bool frmAccounts::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *w = qobject_cast<QWidget *>(watched);
    // An editable combo's line edit speaks for its combo.
    if (w && qobject_cast<QComboBox *>(w->parentWidget()) && qobject_cast<QLineEdit *>(w))
        w = w->parentWidget();
    // Compares watched and not w, since the labels are watched directly. A press on another widget
    // goes on unchanged, or the boxes couldn't be clicked.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == imgPhoto)
            pickPhoto();
        else if (watched == imgRemovePicture)
            removePhoto();
        else if (watched == lblAuto)
            lblAuto_Click();
        else if (watched == lblVerify)
            lblVerify_Click();
        else if (watched == lblClose4)
            fraGST->hide();
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    if (!w || w == this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        if (w == txtPincode || w == txtUCardNo) {
            // Numeric boxes: a key is taken only when the text stays a number.
            const QString t = k->text();
            // Keys without a printable character, such as Backspace, skip the test. With "1100" in
            // the box, "5" makes "11005" and is taken, while "a" makes "1100a", which is no
            // number, and is dropped.
            if (!t.isEmpty() && t.at(0).isPrint()) {
                bool ok = false;
                (static_cast<QLineEdit *>(w)->text() + t).toDouble(&ok);
                if (!ok)
                    return true;
            }
        }
        if (w == cboAccountsGroupName && k->key() == Qt::Key_F3) {
            openGroupMaster();
            return true;
        }
        if (w == cboAccountsGroupName && k->key() == Qt::Key_F1) {
            openChosenGroup();
            return true;
        }
        // Return is the main key and Enter the one on the keypad. Both are consumed so that they
        // only move the focus.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            enterFrom(w);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        entering(w);
        break;
    case QEvent::FocusOut:
        // While the window closes, its boxes still lose the focus; without this test that would
        // run look-ups and rewrite boxes on a form that is going away.
        if (!m_closing)
            leaving(w);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAccounts::keyPressEvent(QKeyEvent *event)
{
    // Escape works in two steps: an open additional information frame closes first, and only the
    // next press closes the window.
    if (event->key() == Qt::Key_Escape) {
        if (fraVoucherAdditional->isVisible())
            fraVoucherAdditional->hide();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAccounts::closeEvent(QCloseEvent *event)
{
    // Set before the hand-back, because opening or activating another window there can already
    // take the focus from a box.
    m_closing = true;
    const QString word = txtEntryFocus->text();
    // Runs at each close and passes the name of the last successful save, not the text now in the
    // box, so unsaved typing isn't reported to the caller.
    MasterHandBack::Run(QStringLiteral("frmAccounts"), word, m_savedName);
    QWidget::closeEvent(event);
}

// ---- groups and photo ----------------------------------------------------

void frmAccounts::openGroupMaster()
{
    MasterHandBack::Open(QStringLiteral("frmAccountsGroup"), QStringLiteral("ACCOUNT"));
}

void frmAccounts::openChosenGroup()
{
    // The call below takes no arguments, so the context and the chosen group's name travel in
    // globals and must be set first.
    gOpenContext = QStringLiteral("Master");
    gOpenRecordName = cboAccountsGroupName->currentText();
    ModVoucherUpdate::LoadAccountGroupForEdit();
}

void frmAccounts::pickPhoto()
{
    const QString file = FileDialogs::OpenFile(this, QStringLiteral("Select File"), QString(),
                                               QStringLiteral("Apps (*.jpg);;All files (*.*)"));
    if (file.isEmpty())
        return;
    QPixmap pic(file);
    if (pic.isNull())
        return;  // not a picture: picture and path stay as they were
    // Keeps the proportions within the 120 by 120 label: a picture of 600 by 300 is shown as 120
    // by 60, centred.
    imgPhoto->setPixmap(pic.scaled(imgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The form keeps the path of the file, not the picture itself, and this is set only after the
    // file proved readable as an image.
    txtPhoto->setText(file);
}

void frmAccounts::removePhoto()
{
    // A QLabel shows either a picture or a text, and setting one discards the other. The
    // placeholder must therefore come second.
    imgPhoto->setPixmap(QPixmap());
    imgPhoto->setText(QStringLiteral("Photo"));
    txtPhoto->clear();
}
