/*
 * Runs the entry form for charge heads: it builds the boxes and the list, moves values between the
 * boxes and a ChargeForm, and passes saves and deletions to BillSundries. Double-clicking a list
 * row loads that head, either through a registered reopen routine or through ShowRecord, and puts
 * the form in modification. The state and m_heldId together decide whether a press of cmdNew opens
 * a blank entry, adds a head or rewrites one. After a save or deletion the boxes are emptied, the
 * form goes idle and the list is read again. The name saved last is kept until the window closes
 * and is then handed to the caller's hand-back.
 */
#include "masters/frmBillSundry.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MasterWindowParts.h"
#include "masters/MastersUi.h"
#include "masters/MasterHandBack.h"
#include "masters/MasterReopen.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmBillSundry)


namespace {

// Captions of cmdNew, picked by setState. They are display only: cmdNew_Click decides by m_state,
// so changing a caption does not change what the button does.
const QString kBsNew = QStringLiteral("&New");
const QString kBsSave = QStringLiteral("&Save");
const QString kBsUpdate = QStringLiteral("&Update");

// Selects the entry with exactly this text. A text the box does not hold leaves the current choice
// standing, so a caller that needs a known starting point must reset the box first.
void bsChooseText(QComboBox *box, const QString &text)
{
    // MatchFixedString compares the whole text but ignores case on its own; the second flag makes
    // "Freight" and "FREIGHT" different entries.
    const int i = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0)
        box->setCurrentIndex(i);
}

}  // namespace

// Builds the window in an order that matters: all controls first, then the connections and the key
// filter that look them up, then the combo lists, and only then the opening values, which take the
// first account and slab from those lists. The idle state comes after the filling.
frmBillSundry::frmBillSundry()
{
    setObjectName(QStringLiteral("frmBillSundry"));
    setWindowTitle(QStringLiteral("OTHER CHARGES HEAD"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, QStringLiteral("OTHER CHARGES HEAD"));
    outer->addWidget(lblHeader);

    auto *middle = new QHBoxLayout;
    outer->addLayout(middle, 1);

    fraInformation = new QGroupBox(this);
    fraInformation->setObjectName(QStringLiteral("fraInformation"));
    auto *g = new QGridLayout(fraInformation);
    // The object name must equal the one used in the tables and results of BillSundries:
    // syncFigureRules and the failed-save path of cmdNew_Click find these boxes by name, and a box
    // with another name would be passed over.
    auto line = [this](const char *name) {
        auto *e = new QLineEdit(fraInformation);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    txtBillSundryName = line("txtBillSundryName");
    txtPrintName = line("txtPrintName");
    cboAccountName = new QComboBox(fraInformation);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    g->addWidget(new QLabel(QStringLiteral("Charges Heading"), fraInformation), 0, 0);
    g->addWidget(txtBillSundryName, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Print As"), fraInformation), 1, 0);
    g->addWidget(txtPrintName, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Account Head to Post"), fraInformation), 2, 0);
    g->addWidget(cboAccountName, 2, 1, 1, 3);

    // Radio buttons exclude each other within one parent. The signs and the ways of figuring the
    // amount therefore need separate group boxes, or choosing one would uncheck the other.
    auto *sign = new QGroupBox(QStringLiteral("Type of Charges"), fraInformation);
    sign->setObjectName(QStringLiteral("fraType"));
    auto *sl = new QHBoxLayout(sign);
    for (const BillSundries::OptionValue &o : BillSundries::SignOptions()) {
        auto *b = new QRadioButton(QString::fromLatin1(o.caption), sign);
        b->setObjectName(QString::fromLatin1(o.option));
        // The option name from the table is both object name and key. Gather, ShowForm and
        // NextField ask for names such as "optAdditive" directly and use some of the results
        // without a null check, so those names must stay in the tables.
        m_options.insert(b->objectName(), b);
        sl->addWidget(b);
    }
    g->addWidget(sign, 3, 0, 1, 4);

    auto *amount = new QGroupBox(QStringLiteral("Amount of Charges to be fed as"), fraInformation);
    amount->setObjectName(QStringLiteral("fraSymbol"));
    auto *al = new QGridLayout(amount);
    int i = 0;
    for (const BillSundries::OptionValue &o : BillSundries::AmountOptions()) {
        auto *b = new QRadioButton(QString::fromLatin1(o.caption), amount);
        b->setObjectName(QString::fromLatin1(o.option));
        m_options.insert(b->objectName(), b);
        // Three buttons to a row: the fifth, i = 4, lands in row 1, column 1.
        al->addWidget(b, i / 3, i % 3);
        ++i;
    }
    g->addWidget(amount, 4, 0, 1, 4);

    fraApplyOn = new QGroupBox(fraInformation);
    fraApplyOn->setObjectName(QStringLiteral("fraApplyOn"));
    auto *ap = new QHBoxLayout(fraApplyOn);
    txtApplyOnPercentage = new QLineEdit(fraApplyOn);
    txtApplyOnPercentage->setObjectName(QStringLiteral("txtApplyOnPercentage"));
    cboApplyOn = new QComboBox(fraApplyOn);
    cboApplyOn->setObjectName(QStringLiteral("cboApplyOn"));
    cboApplyOn->addItems(BillSundries::ApplyOnChoices());
    ap->addWidget(new QLabel(QStringLiteral("Apply On"), fraApplyOn));
    ap->addWidget(txtApplyOnPercentage);
    ap->addWidget(new QLabel(QStringLiteral("% of"), fraApplyOn));
    ap->addWidget(cboApplyOn, 1);
    g->addWidget(fraApplyOn, 5, 0, 1, 4);

    auto *calc = new QGroupBox(QStringLiteral("Calculation"), fraInformation);
    calc->setObjectName(QStringLiteral("fraCalculation"));
    auto *cl = new QGridLayout(calc);
    txtPercentage = new QLineEdit(calc);
    txtPercentage->setObjectName(QStringLiteral("txtPercentage"));
    chkRoundOff = new QCheckBox(QStringLiteral("Round off Value of charges"), calc);
    chkRoundOff->setObjectName(QStringLiteral("chkRoundOff"));
    cl->addWidget(new QLabel(QStringLiteral("Calculate @"), calc), 0, 0);
    cl->addWidget(txtPercentage, 0, 1);
    cl->addWidget(new QLabel(QStringLiteral("(Default Value)"), calc), 0, 2);
    cl->addWidget(chkRoundOff, 0, 3);
    g->addWidget(calc, 6, 0, 1, 4);

    auto *gst = new QGroupBox(QStringLiteral("Goods && Service Tax"), fraInformation);
    gst->setObjectName(QStringLiteral("fraGST"));
    auto *gl = new QGridLayout(gst);
    chkGSTApplicable = new QCheckBox(QStringLiteral("GST Applicable"), gst);
    chkGSTApplicable->setObjectName(QStringLiteral("chkGSTApplicable"));
    fraVATSlab = new QGroupBox(gst);
    fraVATSlab->setObjectName(QStringLiteral("fraVATSlab"));
    fraVATSlab->setFlat(true);
    auto *vl = new QGridLayout(fraVATSlab);
    vl->setContentsMargins(0, 0, 0, 0);
    cboVatSlabName = new QComboBox(fraVATSlab);
    cboVatSlabName->setObjectName(QStringLiteral("cboVatSlabName"));
    txtHSNCode = new QLineEdit(fraVATSlab);
    txtHSNCode->setObjectName(QStringLiteral("txtHSNCode"));
    vl->addWidget(new QLabel(QStringLiteral("Tax Slab"), fraVATSlab), 0, 0);
    vl->addWidget(cboVatSlabName, 0, 1);
    vl->addWidget(new QLabel(QStringLiteral("HSN / SAC Code"), fraVATSlab), 0, 2);
    vl->addWidget(txtHSNCode, 0, 3);
    gl->addWidget(chkGSTApplicable, 0, 0);
    gl->addWidget(fraVATSlab, 0, 1);
    gl->setColumnStretch(1, 1);
    g->addWidget(gst, 7, 0, 1, 4);
    g->setRowStretch(8, 1);
    middle->addWidget(fraInformation, 0);

    Lv1 = new LynxGrid(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setThemeStyle(2);
    Lv1->setBackColorBkg(0xFFFFFF);
    // Column 0 carries the record id at width 0. The double-click handler reads the id back from
    // there, so the column must stay first, and Lvwload must fill the four columns in this order.
    Lv1->AddColumn(QStringLiteral("Id"), 0);
    Lv1->AddColumn(QStringLiteral("Charges Head"), 5000);
    Lv1->AddColumn(QStringLiteral("Account"), 4000);
    Lv1->AddColumn(QStringLiteral("Type"), 2300, LynxGrid::alCenter | LynxGrid::alVCenter);
    Lv1->setRedraw(true);
    middle->addWidget(Lv1, 1);

    // Never shown: the key, the caller's word and the costing choice.
    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtBillSundryID = new QLineEdit(hidden);
    txtBillSundryID->setObjectName(QStringLiteral("txtBillSundryID"));
    txtEntryFocus = new QLineEdit(hidden);
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    cboCosting = new QComboBox(hidden);
    cboCosting->setObjectName(QStringLiteral("cboCosting"));
    cboCosting->addItems({QStringLiteral("N.A."), QStringLiteral("Our Cost"), QStringLiteral("Party Cost")});
    hl->addWidget(txtBillSundryID);
    hl->addWidget(txtEntryFocus);
    hl->addWidget(cboCosting);
    hidden->hide();
    outer->addWidget(hidden);

    cmdNew = MasterWindowParts::Button(this, "cmdNew", kBsNew);
    cmdDelete = MasterWindowParts::Button(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdClose = MasterWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    outer->addLayout(MasterWindowParts::ButtonRow({cmdNew, cmdDelete, cmdClose}));
    // Placed at one third of the main window's free space.
    MasterWindowParts::InstallMasterFrame(this, 3);

    connect(cmdNew, &QPushButton::clicked, this, &frmBillSundry::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBillSundry::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The toggled signal also fires when code changes the box, so the frames follow ShowForm and
    // Clean as well as the user.
    connect(chkGSTApplicable, &QCheckBox::toggled, this, &frmBillSundry::SyncFrames);
    connect(m_options.value(QStringLiteral("optPercentage")), &QRadioButton::toggled, this, &frmBillSundry::SyncFrames);
    connect(Lv1, &LynxGrid::DblClick, this, [this] {
        // A charge opened over the form being filled drops what was typed
        // only after Yes.
        if (Lv1->Rows() == 0 || !Windows::MayDropEntry(this))
            return;
        // Run is given only a routine name, so the id travels in gOpenRecordID and must be set
        // before the call. When Run returns false, this window loads the head itself.
        gOpenRecordID = Lv1->CellText(Lv1->Row(), 0).toLongLong();
        gOpenContext.clear();
        if (!MasterReopen::Run(QStringLiteral("LoadBillSundryForEdit")))
            ShowRecord(gOpenRecordID);
    });
    // Must come after the last entry control is made, since only children existing now get the
    // filter. The list and the bottom buttons lie outside this frame, so this loop leaves their
    // Enter key alone.
    for (QWidget *w : fraInformation->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    // The rate and the share of the base are figures as the amount boxes
    // read them, never below zero, the default an amount of money where the
    // head is an absolute amount: a text that is none is told at once.
    for (const BillSundries::OptionValue &o : BillSundries::AmountOptions())
        connect(m_options.value(QString::fromLatin1(o.option)), &QRadioButton::toggled, this, &frmBillSundry::syncFigureRules);
    // The connections above act only on later changes, so the rules are set once by hand. The call
    // goes through Gather and needs every box that Gather reads to exist by now.
    syncFigureRules();

    // Both lists share one try: if the accounts fail to load, the slabs are not attempted. The
    // error is shown and the window still opens, with the combos as far as they were filled.
    try {
        LoadAccount();
        TaxSlabLoad();
    } catch (const std::exception &e) {
        ShowError(e);
    }
    ResetEntry();
    // Comes after ResetEntry, because ShowForm ends in SyncFrames, which could show this frame
    // again.
    fraApplyOn->hide();
    Lvwload();
    setState(State::Idle);
    // setState does not touch cmdDelete. It is switched on by EnterUpdateState and off here and
    // after a deletion.
    cmdDelete->setEnabled(false);
    resize(1000, 600);
    Windows::GuardForm(this);
}

void frmBillSundry::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Lv1->ColForceFit();
}

// Refills the account list and chooses the first account, or none when the list is empty; an
// earlier choice is lost. Database errors go to the caller.
void frmBillSundry::LoadAccount()
{
    cboAccountName->clear();
    cboAccountName->addItems(BillSundries::AccountChoices(gCompanyDb));
    cboAccountName->setCurrentIndex(cboAccountName->count() ? 0 : -1);
}

// Works as LoadAccount does, for the tax slabs: the choice falls back to the first slab and errors
// are left to the caller.
void frmBillSundry::TaxSlabLoad()
{
    cboVatSlabName->clear();
    cboVatSlabName->addItems(BillSundries::SlabChoices(gCompanyDb));
    cboVatSlabName->setCurrentIndex(cboVatSlabName->count() ? 0 : -1);
}

// Rereads all heads into the list. The rows are collected in full before the grid is touched, so a
// failed read leaves the old list in place.
void frmBillSundry::Lvwload()
{
    try {
        QList<QStringList> rows;
        for (const BillSundries::ChargeRow &r : BillSundries::ChargeRows(gCompanyDb))
            rows << QStringList{QString::number(r.id), r.name, r.accountName, r.sign};
        MasterWindowParts::FillGrid(Lv1, rows);
    } catch (const std::exception &e) {
        // A failure may come while the grid is being filled; redrawing is switched on so that the
        // list is not left unpainted.
        Lv1->setRedraw(true);
        ShowError(e);
    }
}

// Takes the form as it stands, with the figures as raw text and nothing checked. The id comes from
// m_heldId, not from the hidden txtBillSundryID, which only mirrors it.
BillSundries::ChargeForm frmBillSundry::Gather() const
{
    BillSundries::ChargeForm f;
    f.id = m_heldId;
    f.name = txtBillSundryName->text();
    f.printName = txtPrintName->text();
    f.accountName = cboAccountName->currentText();
    // Whenever optAdditive is not checked the sign is "-", also when neither button is.
    f.sign = m_options.value(QStringLiteral("optAdditive"))->isChecked() ? QStringLiteral("+") : QStringLiteral("-");
    // The symbol stays empty when no way of figuring the amount is chosen.
    f.symbol.clear();
    for (const BillSundries::OptionValue &o : BillSundries::AmountOptions())
        if (m_options.value(QString::fromLatin1(o.option))->isChecked())
            f.symbol = QString::fromLatin1(o.value);
    f.applyOnPercentage = txtApplyOnPercentage->text();
    f.applyOn = cboApplyOn->currentText();
    f.percentage = txtPercentage->text();
    f.roundOff = chkRoundOff->isChecked();
    f.gstApplicable = chkGSTApplicable->isChecked();
    f.vatSlabName = cboVatSlabName->currentText();
    f.hsnCode = txtHSNCode->text();
    return f;
}

// Fills the boxes only: m_heldId and the state are left alone, so a caller that loads a stored
// head must follow with EnterUpdateState, or a save would not rewrite that head.
void frmBillSundry::ShowForm(const BillSundries::ChargeForm &f)
{
    txtBillSundryID->setText(f.id ? QString::number(f.id) : QString());
    txtBillSundryName->setText(f.name);
    txtPercentage->setText(f.percentage);
    // Only "+" selects optAdditive; any other sign, an empty one included, selects optSubtractive.
    m_options.value(f.sign == QLatin1String("+") ? QStringLiteral("optAdditive") : QStringLiteral("optSubtractive"))->setChecked(true);
    bsChooseText(cboApplyOn, f.applyOn);
    bsChooseText(cboAccountName, f.accountName);
    txtApplyOnPercentage->setText(f.applyOnPercentage);
    chkGSTApplicable->setChecked(f.gstApplicable);
    // Without GST the slab and HSN boxes are not written and keep what they held. This is why
    // ShowRecord runs ResetEntry first: otherwise the HSN code of the head shown before would
    // remain.
    if (f.gstApplicable) {
        bsChooseText(cboVatSlabName, f.vatSlabName);
        txtHSNCode->setText(f.hsnCode);
    }
    txtPrintName->setText(f.printName);
    // Turns the stored symbol back into an option name. A name missing from m_options yields a
    // null pointer, and the present choice stays.
    if (QRadioButton *b = m_options.value(VoucherTypes::OptionOfValue(BillSundries::AmountOptions(), f.symbol)))
        b->setChecked(true);
    chkRoundOff->setChecked(f.roundOff);
    // Needed although toggled is connected: setting a button to the value it already has sends no
    // signal.
    SyncFrames();
}

// Passes a default form through ShowForm, with the first account and both rates at "0", then
// clears by hand what ShowForm may skip: the HSN code and the slab. It also drops m_heldId, so
// when a stored head is loaded this must run before EnterUpdateState.
void frmBillSundry::ResetEntry()
{
    BillSundries::ChargeForm f;
    f.accountName = cboAccountName->count() ? cboAccountName->itemText(0) : QString();
    f.percentage = QStringLiteral("0");
    f.applyOnPercentage = QStringLiteral("0");
    ShowForm(f);
    txtBillSundryID->clear();
    txtHSNCode->clear();
    if (cboVatSlabName->count())
        cboVatSlabName->setCurrentIndex(0);
    cboCosting->setCurrentIndex(0);
    m_heldId = 0;
}

// Ties the form to a stored head without filling the boxes. The focus is set last because the name
// box cannot take it while the frame is still disabled.
void frmBillSundry::EnterUpdateState(qint64 id)
{
    m_heldId = id;
    txtBillSundryID->setText(QString::number(id));
    setState(State::Modification);
    cmdDelete->setEnabled(true);
    txtBillSundryName->setFocus();
}

bool frmBillSundry::ShowRecord(qint64 id)
{
    try {
        // The head is read before anything is reset, so an unknown id or a failed read leaves the
        // present entry and its state untouched.
        const std::optional<BillSundries::ChargeForm> f = BillSundries::LoadCharge(gCompanyDb, id);
        if (!f)
            return false;
        ResetEntry();
        ShowForm(*f);
        EnterUpdateState(id);
        // Follows the last change to the boxes, so that the loaded values are what the form is
        // settled on.
        Windows::SettleForm(this);
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

// Changes only the state and the focus. The boxes keep what ResetEntry or the last Clean left, so
// the account and sign of the head just saved carry over to the next one.
void frmBillSundry::StartNewEntry()
{
    setState(State::NewEntry);
    txtBillSundryName->setFocus();
}

void frmBillSundry::SyncFrames()
{
    // The apply-on frame, once shown by "Percentage", stays while the window is open.
    if (m_options.value(QStringLiteral("optPercentage"))->isChecked())
        fraApplyOn->show();
    // Hiding the frame does not empty it: Gather still passes on the slab and HSN code along with
    // the unchecked GST flag.
    fraVATSlab->setVisible(chkGSTApplicable->isChecked());
}

// Applies the rule that fits the chosen symbol to each figure box. A change of option runs this
// twice, for the button going off and the one coming on; the last run sees the new choice. A
// control name that is not found is skipped.
void frmBillSundry::syncFigureRules()
{
    const QString symbol = Gather().symbol;
    for (const BillSundries::FigureBox &b : BillSundries::FigureBoxes())
        if (auto *box = findChild<QLineEdit *>(QLatin1String(b.control)))
            AmountBox::SetRule(box, BillSundries::FigureRule(b, symbol));
}

void frmBillSundry::setState(State s)
{
    m_state = s;
    cmdNew->setText(s == State::Modification ? kBsUpdate : s == State::NewEntry ? kBsSave : kBsNew);
    // The entry set aside takes its focus with it: the list keeps it, where
    // Enter opens a head and Alt+N starts the next.
    const bool focusInside = fraInformation->isAncestorOf(focusWidget());
    fraInformation->setEnabled(s != State::Idle);
    if (focusInside && s == State::Idle)
        Lv1->setFocus(Qt::OtherFocusReason);
}

// Empties only these five controls. Account, sign, way of figuring and m_heldId stay; ResetEntry
// is the full reset. Unchecking GST also hides the slab frame through SyncFrames.
void frmBillSundry::Clean()
{
    txtBillSundryName->clear();
    txtPrintName->clear();
    txtPercentage->clear();
    chkGSTApplicable->setChecked(false);
    chkRoundOff->setChecked(false);
}

// One button with three jobs: when idle it only opens a new entry, otherwise it saves. A refused
// or failed save returns early, so the typed values, the state and the list stay as they are.
void frmBillSundry::cmdNew_Click()
{
    if (m_state == State::Idle) {
        StartNewEntry();
        return;
    }
    // Rewriting needs both the modification state and a real id; modification with id 0 is saved
    // as a new head.
    const bool update = m_state == State::Modification && m_heldId > 0;
    bool added = !update;
    try {
        const BillSundries::SaveResult r = BillSundries::SaveCharge(gCompanyDb, Gather(), update);
        if (!r.ok) {
            MsgBox::Show(r.message, MsgBox::vbInformation);
            // The result names the box at fault. Only line edits are searched for, so an empty
            // name, or that of a combo, leaves the focus where it is.
            if (auto *box = r.focus.isEmpty() ? nullptr : findChild<QLineEdit *>(r.focus))
                box->setFocus();
            return;
        }
        m_heldId = r.id;
        added = r.added;
        txtBillSundryID->setText(QString::number(r.id));
        // Must be taken before Clean empties the name box; closeEvent hands this name to the
        // caller.
        m_lastSaved = txtBillSundryName->text();
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(added ? QStringLiteral("New BillSundry has been Added.") : QStringLiteral("BillSundry has been Updated."),
                 MsgBox::vbInformation);
    Clean();
    setState(State::Idle);
    Lvwload();
    Windows::SettleForm(this);
}

// Deletes the held head after two checks: ChargeInUse refuses before the user is asked, and
// DeleteCharge can still refuse after Yes. On a refusal, a No or an error the form stays in
// modification with its id.
void frmBillSundry::cmdDelete_Click()
{
    const qint64 id = m_heldId;
    try {
        if (const auto used = BillSundries::ChargeInUse(gCompanyDb, id)) {
            MsgBox::Show(*used, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            return;
        }
        if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Bill Sundry"), MsgBox::vbYesNo | MsgBox::vbQuestion,
                         QStringLiteral("Bill Sundry")) != MsgBox::vbYes) {
            txtBillSundryName->setFocus();
            return;
        }
        if (const auto used = BillSundries::DeleteCharge(gCompanyDb, id)) {
            MsgBox::Show(*used, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("BillSundry Deleted"), MsgBox::vbInformation);
    // The id is dropped and Delete switched off together, so the form no longer points at a head
    // that is gone.
    m_heldId = 0;
    cmdDelete->setEnabled(false);
    setState(State::Idle);
    cmdNew->setFocus();
    Clean();
    Lvwload();
    Windows::SettleForm(this);
}

// Fixes the Enter order by hand, as it depends on the choices made. From optPercentage it goes
// through txtApplyOnPercentage and cboApplyOn to txtPercentage; from the other amount options
// straight to txtPercentage. Either sign leads to optAbsoluteAmount, whichever amount option is
// checked.
QWidget *frmBillSundry::NextField(QWidget *w) const
{
    auto opt = [this](const char *n) -> QWidget * { return m_options.value(QString::fromLatin1(n)); };
    if (w == txtBillSundryName)
        return txtPrintName;
    if (w == txtPrintName)
        return cboAccountName;
    if (w == cboAccountName)
        return opt("optAdditive");
    if (w == opt("optAdditive") || w == opt("optSubtractive"))
        return opt("optAbsoluteAmount");
    if (w == opt("optPercentage"))
        return txtApplyOnPercentage;
    if (w == opt("optAbsoluteAmount") || w == opt("optOnQty") || w == opt("optOnBags") || w == opt("optOnWeightNugs"))
        return txtPercentage;
    if (w == txtApplyOnPercentage)
        return cboApplyOn;
    if (w == cboApplyOn)
        return txtPercentage;
    if (w == txtPercentage)
        return chkRoundOff;
    if (w == chkRoundOff)
        return chkGSTApplicable;
    // With GST off the slab frame is hidden, so Enter skips it and goes to cmdNew. The cast gives
    // both branches one pointer type.
    if (w == chkGSTApplicable)
        return chkGSTApplicable->isChecked() ? static_cast<QWidget *>(cboVatSlabName) : cmdNew;
    if (w == cboVatSlabName)
        return txtHSNCode;
    return nullptr;
}

// Handles Enter and F3 for the entry controls before they see the key. Other keys, and F3 outside
// the account box, go on as usual.
bool frmBillSundry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (QWidget *next = NextField(static_cast<QWidget *>(watched)))
                next->setFocus();
            // Enter is consumed even when there is no next field, so it never reaches the control.
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == cboAccountName) {
            // Opens the account master with this form's context word, so an account can be added
            // from here.
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("BILLSUNDRY"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Runs the hand-back before the base class handles the close, while the boxes can still be read.
// It passes on the last saved name only, which is empty when nothing was saved.
void frmBillSundry::closeEvent(QCloseEvent *event)
{
    MasterHandBack::Run(objectName(), txtEntryFocus->text(), m_lastSaved);
    QWidget::closeEvent(event);
}
