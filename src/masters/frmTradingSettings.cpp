/*
 * Edits one trading account title at a time: its name, its ratio and its account lines in LV2,
 * beside the list of stored titles in lv1. The caption of cmdNew is the state of the form: New
 * unlocks the frames and turns into Save, OpenTitle turns it into Update, and a successful save
 * returns to New through CleanBox. Lines added or removed live only in LV2 until cmdNew_Click
 * gathers them and hands the whole title to TradingTitles::Save. txtTitleID carries the title's id
 * between the methods.
 */
#include "masters/frmTradingSettings.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "masters/TradingTitles.h"
#include "ui/controls/etextbox/AmountBox.h"

GARNAVO_REGISTER_WINDOW(frmTradingSettings)


namespace {
// The three captions double as the mode: cmdNew_Click compares the button's text with them. Set
// the text only from these constants, or the comparison fails and the click takes the wrong
// branch.
const QString kTradingNew = QStringLiteral("&New");
const QString kTradingSave = QStringLiteral("&Save");
const QString kTradingUpdate = QStringLiteral("&Update");
// The noted value has its bytes in blue, green, red order: F3 blue, F3 green and ED red, which a
// style sheet writes as #EDF3F3.
const QString kTradingFocusOut = QStringLiteral("background-color: #EDF3F3;");  // &HF3F3ED
const QString kTradingFocusIn = QStringLiteral("background-color: #FFFFFF;");
}  // namespace

frmTradingSettings::frmTradingSettings()
{
    setObjectName(QStringLiteral("frmTradingSettings"));
    setWindowTitle(QStringLiteral("TRADING SETTINGS"));
    auto *outer = new QVBoxLayout(this);
    fraInformation = new QGroupBox(this);
    fraInformation->setObjectName(QStringLiteral("fraInformation"));
    auto *hl = new QHBoxLayout(fraInformation);
    lblHeader = new QLabel(QStringLiteral("TRADING ACCOUNT SETTINGS"), fraInformation);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    hl->addWidget(lblHeader);
    outer->addWidget(fraInformation);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    fraVoucher = new QGroupBox(QStringLiteral("Title Information"), this);
    fraVoucher->setObjectName(QStringLiteral("fraVoucher"));
    auto *tv = new QGridLayout(fraVoucher);
    txtTitleName = new QLineEdit(fraVoucher);
    txtTitleName->setObjectName(QStringLiteral("txtTitleName"));
    txtTitleName->setToolTip(QStringLiteral("Enter a Title For Trading Account e.g. Trading A/c 4%, Trading A/c 12.5% etc."));
    txtGPRatio = new QLineEdit(fraVoucher);
    txtGPRatio->setObjectName(QStringLiteral("txtGPRatio"));
    txtGPRatio->setToolTip(QStringLiteral("Enter G.P. Ratio of this Trading Account"));
    tv->addWidget(new QLabel(QStringLiteral("Trading Account Title Name"), fraVoucher), 0, 0);
    tv->addWidget(txtTitleName, 0, 1);
    tv->addWidget(new QLabel(QStringLiteral("GP Ratio"), fraVoucher), 1, 0);
    tv->addWidget(txtGPRatio, 1, 1);
    left->addWidget(fraVoucher);

    fraDr = new QGroupBox(QStringLiteral("Accounts to show on left and right sides of Trading Account"), this);
    fraDr->setObjectName(QStringLiteral("fraDr"));
    auto *dv = new QGridLayout(fraDr);
    cboSide = new QComboBox(fraDr);
    cboSide->setObjectName(QStringLiteral("cboSide"));
    // The side is kept as this text: it goes into the line's cell, from there into the saved line,
    // and EditLine selects it again by the same text.
    cboSide->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
    cboSide->setToolTip(QStringLiteral("Select Left Side or Right Side of Trading Account"));
    txtSrNo = new QLineEdit(fraDr);
    txtSrNo->setObjectName(QStringLiteral("txtSrNo"));
    txtSrNo->setToolTip(QStringLiteral("Enter Sr. No. Show record according to Sr. No."));
    cboAccountName = new QComboBox(fraDr);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setMinimumContentsLength(18);
    cmdAddItem = new QPushButton(QStringLiteral("&Add Item"), fraDr);
    cmdAddItem->setObjectName(QStringLiteral("cmdAddItem"));
    dv->addWidget(new QLabel(QStringLiteral("Show On"), fraDr), 0, 0);
    dv->addWidget(new QLabel(QStringLiteral("Sr. No."), fraDr), 0, 1);
    dv->addWidget(new QLabel(QStringLiteral("Account Name"), fraDr), 0, 2);
    dv->addWidget(cboSide, 1, 0);
    dv->addWidget(txtSrNo, 1, 1);
    dv->addWidget(cboAccountName, 1, 2);
    dv->addWidget(cmdAddItem, 1, 3);
    LV2 = new QTreeWidget(fraDr);
    LV2->setObjectName(QStringLiteral("LV2"));
    LV2->setRootIsDecorated(false);
    // The column order is a contract: cmdAddItem_Click and OpenTitle write cells 0 to 3 in this
    // order, and cmdNew_Click and EditLine read them by number.
    LV2->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Show on"), QStringLiteral("Sr No."),
                          QStringLiteral("Account Name")});
    dv->addWidget(LV2, 2, 0, 1, 4);
    auto *n1 = new QLabel(QStringLiteral("Accounts Related to opening Stock / Purchase / Direct Expenses will appear on Left Side"), fraDr);
    auto *n2 = new QLabel(QStringLiteral("Accounts Related To Sales / Direct Incomes will appear on Right Side"), fraDr);
    n1->setWordWrap(true);
    n2->setWordWrap(true);
    dv->addWidget(n1, 3, 0, 1, 4);
    dv->addWidget(n2, 4, 0, 1, 4);
    left->addWidget(fraDr, 1);
    body->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("LIST OF SETTINGS"), this));
    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setRootIsDecorated(false);
    // OpenTitle takes the title's id from column 0, so the ID column must stay first.
    lv1->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Title"), QStringLiteral("GP Ratio")});
    right->addWidget(lv1, 1);
    body->addLayout(right, 2);
    outer->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    cmdNew = new QPushButton(kTradingNew, this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // The two hidden boxes hold ids as text: the title being worked on, and the account found by
    // the last GETAccountID.
    txtTitleID = new QLineEdit(this);
    txtTitleID->setObjectName(QStringLiteral("txtTitleID"));
    txtTitleID->hide();
    txtAccountID1 = new QLineEdit(this);
    txtAccountID1->setObjectName(QStringLiteral("txtAccountID1"));
    txtAccountID1->hide();
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    connect(cmdNew, &QPushButton::clicked, this, &frmTradingSettings::cmdNew_Click);
    connect(cmdAddItem, &QPushButton::clicked, this, &frmTradingSettings::cmdAddItem_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTradingSettings::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The signal delivers an item while OpenTitle and EditLine take a row number, so the item is
    // turned into its index first.
    connect(lv1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { OpenTitle(lv1->indexOfTopLevelItem(item)); });
    connect(LV2, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { EditLine(LV2->indexOfTopLevelItem(item)); });
    // The list is watched only for the Delete key; eventFilter leaves it out of the focus colours.
    LV2->installEventFilter(this);
    // The ratio is a rate: a text that is none is told at once.
    AmountBox::Attach(txtGPRatio, TradingTitles::GpRatioRule());
    // Each entry box starts in the unfocused colour, since eventFilter changes it only when focus
    // moves.
    for (QWidget *w : std::initializer_list<QWidget *>{txtTitleName, txtGPRatio, cboSide, txtSrNo, cboAccountName}) {
        w->installEventFilter(this);
        w->setStyleSheet(kTradingFocusOut);
    }

    // Opening.
    cboSide->setCurrentIndex(0);
    // The second stripe is the same tint as an unfocused entry box, here with the bytes in the
    // order blue, green, red.
    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    SetListStripes(LV2, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    LoadAllAccount();
    Lv1Load();
    // The form opens locked; New or a double-click on a stored title unlocks it.
    setFramesEnabled(false);
    resize(900, 560);
}

// Locks or frees the whole entry area at once, because a disabled group box disables its children,
// LV2 among them. The title list lv1 and the bottom buttons belong to the window itself and stay
// outside this switch.
void frmTradingSettings::setFramesEnabled(bool on)
{
    fraInformation->setEnabled(on);
    fraVoucher->setEnabled(on);
    fraDr->setEnabled(on);
}

// The list is cleared before the read, so a failed read leaves it empty instead of showing old
// names.
void frmTradingSettings::LoadAllAccount()
{
    try {
        cboAccountName->clear();
        cboAccountName->addItems(TradingTitles::AccountNames(gCompanyDb));
        // An empty list gets index -1, which is no selection; otherwise the first account is
        // chosen.
        cboAccountName->setCurrentIndex(cboAccountName->count() > 0 ? 0 : -1);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Run again after each save and deletion. The list is emptied first, so after a failed read it
// shows no titles, or only part of them, until the next load.
void frmTradingSettings::Lv1Load()
{
    try {
        lv1->clear();
        for (const TradingTitles::TitleRow &t : TradingTitles::List(gCompanyDb))
            lv1->addTopLevelItem(new QTreeWidgetItem({QString::number(t.id), t.name, PlainNumber(t.gpRatio)}));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Finds the id of the account now shown in cboAccountName. An unknown name empties the box, which
// cmdAddItem_Click takes as no account chosen. Errors are not caught here; the caller must handle
// them.
void frmTradingSettings::GETAccountID()
{
    const std::optional<qint64> id = TradingTitles::AccountIdByName(gCompanyDb, cboAccountName->currentText());
    txtAccountID1->setText(id ? QString::number(*id) : QString());
}

void frmTradingSettings::ida()
{
    txtTitleID->setText(QString::number(gCompanyDb.NextIdMaxPlusOne(QStringLiteral("TradingSettings"), QStringLiteral("TitleID"))));
}

// Ends an edit: empties the boxes and the lines, puts the caption back to New and locks the
// frames. txtTitleID is left as it is.
void frmTradingSettings::CleanBox()
{
    txtTitleName->clear();
    txtGPRatio->clear();
    LV2->clear();
    txtTitleName->setFocus();
    cmdDelete->setEnabled(false);
    cmdNew->setText(kTradingNew);
    setFramesEnabled(false);
}

// Adds a line to LV2 only; the database is not touched until the title is saved. The account is
// looked up first, and a failed or empty look-up adds nothing.
void frmTradingSettings::cmdAddItem_Click()
{
    try {
        GETAccountID();
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // The account chosen now, never the one a previous look-up left behind.
    if (txtAccountID1->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Select an Account Name"), MsgBox::vbInformation);
        cboAccountName->setFocus();
        return;
    }
    // The serial number passes through Val and PlainNumber, so the cell holds a number written out
    // plainly and not the raw typed text.
    LV2->addTopLevelItem(new QTreeWidgetItem(
        {txtAccountID1->text(), cboSide->currentText(), PlainNumber(Val(txtSrNo->text())), cboAccountName->currentText()}));
    // Back to the side box, ready for the next line; the boxes keep their contents.
    cboSide->setFocus();
}

// One button does two jobs. Under New it only unlocks the form and returns; under Save or Update
// it checks, gathers and stores the title. Any refusal or error returns before CleanBox, so the
// entry and the mode stay for another try.
void frmTradingSettings::cmdNew_Click()
{
    if (cmdNew->text() == kTradingNew) {
        cmdNew->setText(kTradingSave);
        // The frames must be enabled before the focus is set, as a disabled box cannot take it.
        setFramesEnabled(true);
        txtTitleName->setFocus();
        return;
    }
    // A title without any account line is not saved.
    if (LV2->topLevelItemCount() == 0) {
        MsgBox::Show(QStringLiteral("No Item To Save"), MsgBox::vbInformation);
        return;
    }
    // An empty answer means the ratio is accepted; any other text is the reason shown to the user.
    // It comes before BoxNumber reads the same text as a number.
    if (const QString why = TradingTitles::GpRatioRefusal(txtGPRatio->text()); !why.isEmpty()) {
        MsgBox::Show(why, MsgBox::vbInformation);
        txtGPRatio->setFocus();
        return;
    }
    TradingTitles::Title t;
    t.id = txtTitleID->text().toLongLong();
    t.name = txtTitleName->text();
    t.gpRatio = TradingTitles::BoxNumber(txtGPRatio->text());
    // The lines are taken in the order they stand in LV2, with the cells turned back into id,
    // side, serial number and name.
    for (int i = 0; i < LV2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = LV2->topLevelItem(i);
        t.lines << TradingTitles::Line{it->text(0).toLongLong(), it->text(1), Val(it->text(2)), it->text(3)};
    }
    try {
        // The last argument is true only under the caption Update, so it must be read before
        // CleanBox puts the caption back to New.
        TradingTitles::Save(gCompanyDb, t, cmdNew->text() == kTradingUpdate);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    txtTitleID->setText(QString::number(t.id));
    MsgBox::Show(QStringLiteral("Trading Account Settings Saved"), MsgBox::vbInformation);
    Lv1Load();
    CleanBox();
}

// Deletes the title whose id is in txtTitleID, not the row selected in lv1. OpenTitle fills that
// box before it enables the button. Any answer but Yes leaves everything as it was, and an error
// skips both the message and the reload.
void frmTradingSettings::cmdDelete_Click()
{
    if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Item"), MsgBox::vbYesNo | MsgBox::vbQuestion) != MsgBox::vbYes)
        return;
    try {
        TradingTitles::Delete(gCompanyDb, txtTitleID->text().toLongLong());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Trading Account Setting Delete"), MsgBox::vbInformation);
    Lv1Load();
}

// Loads the title by the id in the row's first cell, not from the other cells, because the list
// does not hold the account lines. A row number outside the list gives a null item and nothing
// happens.
void frmTradingSettings::OpenTitle(int row)
{
    QTreeWidgetItem *item = lv1->topLevelItem(row);
    if (!item)
        return;
    try {
        const std::optional<TradingTitles::Title> t = TradingTitles::Load(gCompanyDb, item->text(0).toLongLong());
        // Cleared after the load, so a failed read leaves the lines of the title already open, and
        // before the fill, so two titles never mix.
        LV2->clear();
        txtTitleID->setText(QString::number(t ? t->id : 0));
        if (t) {
            txtTitleName->setText(t->name);
            txtGPRatio->setText(PlainNumber(t->gpRatio));
            for (const TradingTitles::Line &l : t->lines)
                LV2->addTopLevelItem(new QTreeWidgetItem(
                    {QString::number(l.accountId), l.side, PlainNumber(l.srNo), l.accountName}));
        }
        setFramesEnabled(true);
        cmdDelete->setEnabled(true);
        cmdNew->setText(kTradingUpdate);
        txtTitleName->setFocus();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Moves a line back into the entry boxes for change. Until Add Item is pressed it exists only
// there, and it then returns at the end of the list, not at its old row.
void frmTradingSettings::EditLine(int row)
{
    QTreeWidgetItem *item = LV2->topLevelItem(row);
    if (!item)
        return;
    cboSide->setCurrentText(item->text(1));
    txtSrNo->setText(item->text(2));
    cboAccountName->setCurrentText(item->text(3));
    // takeTopLevelItem hands over ownership, so the item must be deleted here. Its cells are read
    // above, before it goes.
    delete LV2->takeTopLevelItem(row);
    cboSide->setFocus();
}

// Does three things for the watched widgets: colours the entry boxes by focus, removes a line on
// Delete in LV2, and moves the focus on Enter. Focus events still go on to the base class, so the
// widgets handle them as usual.
bool frmTradingSettings::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn && w && watched != LV2)
        w->setStyleSheet(kTradingFocusIn);
    else if (event->type() == QEvent::FocusOut && w && watched != LV2)
        w->setStyleSheet(kTradingFocusOut);
    else if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (watched == LV2 && k->key() == Qt::Key_Delete) {
            // Deleting the item also takes it out of the tree. With no current item nothing is
            // removed, but the key is still swallowed.
            if (QTreeWidgetItem *it = LV2->currentItem())
                delete it;
            return true;
        }
        // The order is title, ratio, side, serial number, account, Add Item. Adding a line sets
        // the focus on the side again, so several lines can be typed without the mouse. Enter in
        // LV2 matches none of these and goes to the base class.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == txtTitleName)
                txtGPRatio->setFocus();
            else if (watched == txtGPRatio)
                cboSide->setFocus();
            else if (watched == cboSide)
                txtSrNo->setFocus();
            else if (watched == txtSrNo)
                cboAccountName->setFocus();
            else if (watched == cboAccountName)
                cmdAddItem->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Escape arrives here when the focused child does not use it itself.
void frmTradingSettings::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
