/*
 * Takes in, changes, deletes and prints bank entries of several kinds in one window. The chosen
 * kind decides the code stored, the party list, the panels on show and the columns of the day
 * list. Hidden text boxes carry the ids and the code between the handlers, and draft() collects
 * them for the save. The caption of cmdSave tells a new entry from a loaded one, so loading,
 * saving and deleting each have to set it. Enter walks the boxes through enterKey, which also
 * refreshes what the next box depends on.
 */
#include "vouchers/frmBankEntry.h"
#include "vouchers/BankWindowParts.h"

#include "common/ListPlace.h"
#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/ErrorBox.h"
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
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/balanceline/BalanceLine.h"
#include "ui/controls/datebox/EntryDateBox.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/QuickVoucherPrint.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>


GARNAVO_REGISTER_WINDOW(frmBankEntry)

namespace frm_bank_entry {

// The reopening of the seven kinds, callable from every list and book.
bool registerLoaders()
{
    // The kinds share one loader, as the stored entry itself tells its kind when it is read.
    for (const QString &code : BankEntries::KindCodes())
        VoucherOpeners::RegisterLoader(code, [](qint64 id) {
            // Rights come first: a user who may not open the window leaves the open-record global
            // untouched.
            if (!UserRights::CanOpenWindow(QStringLiteral("frmBankEntry")))
                return;
            // The id travels in this global: LoadBankEntryForEdit takes no argument and reads it
            // from there, so it has to be set before the window is shown.
            gOpenRecordID = id;
            // The entry is read before the window is touched: an id without
            // an entry opens nothing.
            if (!BankEntries::ReadEntry(gCompanyDb, id))
                return;
            if (auto *w = Windows::Show<frmBankEntry>())
                w->LoadBankEntryForEdit();
        });
    return true;
}
// The constant exists for its initialiser, which registers the loaders at program start, before
// any bank entry window has been opened. Nothing reads its value.
[[maybe_unused]] const bool kLoadersRegistered = registerLoaders();

QComboBox *combo(QWidget *parent, const char *name, bool editable)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->setMinimumWidth(120);
    return c;
}

QDateEdit *picker(QWidget *parent, const char *name)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QFrame *frame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter; both have to
// move the focus.
bool isEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace frm_bank_entry

frmBankEntry::frmBankEntry()
{
    using namespace frm_bank_entry;
    using BankWindowParts::Box;
    using BankWindowParts::Button;
    setObjectName(QStringLiteral("frmBankEntry"));
    setWindowTitle(QStringLiteral("BANK ENTRY"));
    auto *root = new QVBoxLayout(this);

    lblHeader = BankWindowParts::Heading(this, QStringLiteral("BANK ENTRY"));
    root->addWidget(lblHeader);

    auto *grid = new QGridLayout;
    txtDate = Box(this, "txtDate");
    txtDate->setMaxLength(10);
    txtDate->setFixedWidth(100);
    dtpDate = picker(this, "dtpDate");
    lblDay = new QLabel(this);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(txtDate);
    dateRow->addWidget(dtpDate);
    dateRow->addWidget(lblDay);
    dateRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    grid->addLayout(dateRow, 0, 1);

    cboAccountName1 = combo(this, "cboAccountName1", false);
    lblBalance1 = new QLabel(this);
    lblBalance1->setObjectName(QStringLiteral("lblBalance1"));
    // Buttons come in pairs of new and change: 0 and 1 belong to the bank, 2 and 3 to the party.
    // So i = 2 gives the "+" beside the party, and i = 3 its "...".
    for (int i = 0; i < 4; ++i) {
        cmdEdit[i] = Button(this, "cmdEdit", i % 2 == 0 ? QStringLiteral("+") : QStringLiteral("..."));
        // Replaces the name given a line earlier, as four buttons called cmdEdit could not be told
        // apart by name.
        cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        cmdEdit[i]->setFixedWidth(30);
        cmdEdit[i]->setToolTip(i % 2 == 0 ? QStringLiteral("New account") : QStringLiteral("Change this account"));
    }
    auto *bankRow = new QHBoxLayout;
    bankRow->addWidget(cboAccountName1, 1);
    bankRow->addWidget(cmdEdit[0]);
    bankRow->addWidget(cmdEdit[1]);
    bankRow->addWidget(lblBalance1);
    auto *lblMode = new QLabel(QStringLiteral("Select Bank {F3-New}"), this);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    grid->addWidget(lblMode, 1, 0);
    grid->addLayout(bankRow, 1, 1);

    cboEntryType = combo(this, "cboEntryType", false);
    cboEntryType->addItems(BankEntries::KindCaptions());
    grid->addWidget(new QLabel(QStringLiteral("Entry"), this), 2, 0);
    grid->addWidget(cboEntryType, 2, 1);

    cboAccountName = combo(this, "cboAccountName", false);
    lblBalance = new QLabel(this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    auto *partyRow = new QHBoxLayout;
    partyRow->addWidget(cboAccountName, 1);
    partyRow->addWidget(cmdEdit[2]);
    partyRow->addWidget(cmdEdit[3]);
    partyRow->addWidget(lblBalance);
    grid->addWidget(new QLabel(QStringLiteral("Party Name {F3-New}"), this), 3, 0);
    grid->addLayout(partyRow, 3, 1);

    txtAmount = Box(this, "txtAmount");
    txtAmount->setFixedWidth(140);
    txtAmount->setAlignment(Qt::AlignRight);
    auto *amountRow = new QHBoxLayout;
    amountRow->addWidget(txtAmount);
    fraExpenses = frame(this, "fraExpenses");
    {
        auto *l = new QHBoxLayout(fraExpenses);
        l->setContentsMargins(0, 0, 0, 0);
        txtDiscountAmount = Box(fraExpenses, "txtDiscountAmount");
        txtPaymentAmount = Box(fraExpenses, "txtPaymentAmount");
        txtDiscountAmount->setFixedWidth(110);
        txtPaymentAmount->setFixedWidth(130);
        txtDiscountAmount->setAlignment(Qt::AlignRight);
        txtPaymentAmount->setAlignment(Qt::AlignRight);
        l->addWidget(new QLabel(QStringLiteral("Expenses"), fraExpenses));
        l->addWidget(txtDiscountAmount);
        l->addWidget(new QLabel(QStringLiteral("Total Amount"), fraExpenses));
        l->addWidget(txtPaymentAmount);
    }
    amountRow->addWidget(fraExpenses);
    amountRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Amount"), this), 4, 0);
    grid->addLayout(amountRow, 4, 1);

    auto *chequeRow = new QHBoxLayout;
    fraChqBook = frame(this, "fraChqBook");
    {
        auto *l = new QHBoxLayout(fraChqBook);
        l->setContentsMargins(0, 0, 0, 0);
        cboChqBookName = combo(fraChqBook, "cboChqBookName", false);
        l->addWidget(new QLabel(QStringLiteral("Book Name {F3-New}"), fraChqBook));
        l->addWidget(cboChqBookName);
    }
    fraCheque = frame(this, "fraCheque");
    {
        auto *l = new QHBoxLayout(fraCheque);
        l->setContentsMargins(0, 0, 0, 0);
        txtChequeNo = combo(fraCheque, "txtChequeNo", true);
        txtChequeDt = Box(fraCheque, "txtChequeDt");
        txtChequeDt->setFixedWidth(100);
        txtChequeDt->setMaxLength(10);
        l->addWidget(new QLabel(QStringLiteral("Cheque / DD No."), fraCheque));
        l->addWidget(txtChequeNo);
        l->addWidget(new QLabel(QStringLiteral("Dated"), fraCheque));
        l->addWidget(txtChequeDt);
    }
    chequeRow->addWidget(fraChqBook);
    chequeRow->addWidget(fraCheque);
    chequeRow->addStretch(1);
    grid->addLayout(chequeRow, 5, 1);

    cboShortNarration = combo(this, "cboShortNarration", true);
    for (QComboBox *pick : {cboAccountName1, cboEntryType, cboAccountName, cboChqBookName, cboShortNarration})
        DropListOnFocus(pick);
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), this), 6, 0);
    grid->addWidget(cboShortNarration, 6, 1);
    grid->setColumnStretch(1, 1);
    root->addLayout(grid);

    auto *middle = new QHBoxLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setColumnCount(0);
    middle->addWidget(Lv1, 1);

    fraPrint = frame(this, "fraPrint");
    fraPrint->setFrameShape(QFrame::StyledPanel);
    {
        auto *l = new QVBoxLayout(fraPrint);
        auto *title = new QLabel(QStringLiteral("CHEQUE PRINTING"), fraPrint);
        title->setObjectName(QStringLiteral("Label6"));
        optCheques = new QRadioButton(QStringLiteral("Print Cheques"), fraPrint);
        optCheques->setObjectName(QStringLiteral("optCheques"));
        optVoucher = new QRadioButton(QStringLiteral("Print Vouchers"), fraPrint);
        optVoucher->setObjectName(QStringLiteral("optVoucher"));
        optCheques->setChecked(true);
        cmdPreview = Button(fraPrint, "cmdPreview", QStringLiteral("Pre&view"));
        cmdPrint1 = Button(fraPrint, "cmdPrint1", QStringLiteral("P&rint"));
        cmdClose1 = Button(fraPrint, "cmdClose1", QStringLiteral("C&lose"));
        l->addWidget(title);
        l->addWidget(optCheques);
        l->addWidget(optVoucher);
        l->addWidget(cmdPreview);
        l->addWidget(cmdPrint1);
        l->addWidget(cmdClose1);
        l->addStretch(1);
    }
    middle->addWidget(fraPrint);
    root->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    txtTotalAmount = BankWindowParts::AmountDisplay(this, "txtTotalAmount");
    txtTotalAmount->setFixedWidth(140);
    cmdSave = Button(this, "cmdSave", QStringLiteral("&Save"));
    cmdDelete = Button(this, "cmdDelete", QStringLiteral("De&lete"));
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    bottom->addWidget(new QLabel(QStringLiteral("Total Amount"), this));
    bottom->addWidget(txtTotalAmount);
    bottom->addStretch(1);
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdDelete);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);

    auto *FraShortcut = frame(this, "FraShortcut");
    {
        auto *l = new QHBoxLayout(FraShortcut);
        l->setContentsMargins(0, 0, 0, 0);
        Label20 = new QLabel(QStringLiteral("  [Ctrl+R - Register]  [F3 - Add Account]  [F1 - Edit Account]  "
                                            "[Up - Next Date]  [Down - Prev. Date]  [Esc - Close]"),
                             FraShortcut);
        Label20->setObjectName(QStringLiteral("Label20"));
        l->addWidget(Label20);
    }
    root->addWidget(FraShortcut);

    // Hidden working state.
    Frame2 = frame(this, "Frame2");
    {
        auto *l = new QHBoxLayout(Frame2);
        // Numbers are kept here as text and read back with Val. txtSelectEntryType holds the
        // caption a loaded entry came with, which enterKey compares with the kind on show.
        txtVoucherID = Box(Frame2, "txtVoucherID");
        txtTranType = Box(Frame2, "txtTranType");
        txtSelectEntryType = Box(Frame2, "txtSelectEntryType");
        txtAccountID1 = Box(Frame2, "txtAccountID1");
        txtAccountID = Box(Frame2, "txtAccountID");
        txtVchNo = Box(Frame2, "txtVchNo");
        dtpChequeDt = picker(Frame2, "dtpChequeDt");
        dtpDueDate = picker(Frame2, "dtpDueDate");
        for (QWidget *w : {static_cast<QWidget *>(txtVoucherID), static_cast<QWidget *>(txtTranType),
                           static_cast<QWidget *>(txtSelectEntryType), static_cast<QWidget *>(txtAccountID1),
                           static_cast<QWidget *>(txtAccountID), static_cast<QWidget *>(txtVchNo),
                           static_cast<QWidget *>(dtpChequeDt), static_cast<QWidget *>(dtpDueDate)})
            l->addWidget(w);
    }
    Frame2->hide();
    root->addWidget(Frame2);
    // The kind shows or hides the cheque, cheque book and expenses boxes;
    // the others keep their places, so nothing moves under the pointer or
    // under keys already typed.
    for (QWidget *f : {static_cast<QWidget *>(fraExpenses), static_cast<QWidget *>(fraCheque),
                       static_cast<QWidget *>(fraChqBook)}) {
        QSizePolicy sp = f->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        f->setSizePolicy(sp);
    }

    // Enter, F1, F3 and the work done on leaving a box depend on this list; a new entry control
    // has to be added here and in enterKey.
    for (QObject *o : std::initializer_list<QObject *>{txtDate, cboAccountName1, cboEntryType, cboAccountName, txtAmount,
                                                       txtDiscountAmount, txtPaymentAmount, cboChqBookName, txtChequeNo,
                                                       txtChequeDt, cboShortNarration, dtpDate})
        o->installEventFilter(this);
    // An editable combo box has a line edit inside. Both are watched, and enterKey and functionKey
    // test for both, so a key is met whichever of the two receives it.
    if (txtChequeNo->lineEdit())
        txtChequeNo->lineEdit()->installEventFilter(this);
    if (cboShortNarration->lineEdit())
        cboShortNarration->lineEdit()->installEventFilter(this);
    // Made amount boxes after the window's own filter, so that a refused key
    // never reaches it.
    AmountBox::Attach(txtAmount, QStringLiteral("Amount"), AmountText::Sign::NotNegative, AmountBox::kPaise);
    AmountBox::Attach(txtDiscountAmount, QStringLiteral("Expenses"), AmountText::Sign::NotNegative, AmountBox::kPaise);
    // The balances on show are the accounts' the boxes name, on the entry date.
    m_bankBalance = new BalanceLine(lblBalance1, cboAccountName1, dtpDate, [](const QString &name, const QDate &day) {
        // The name is looked up at each refresh, so the balance does not depend on the hidden id
        // boxes. A name without an account is shown as a balance of 0.
        const auto id = BankEntries::AccountIdByName(gCompanyDb, name);
        return BankEntries::BalanceText(id ? BankEntries::BankBalance(gCompanyDb, *id, day) : 0);
    });
    m_partyBalance = new BalanceLine(lblBalance, cboAccountName, dtpDate, [](const QString &name, const QDate &day) {
        const auto id = BankEntries::AccountIdByName(gCompanyDb, name);
        return BankEntries::BalanceText(id ? BankEntries::PartyBalance(gCompanyDb, *id, day) : 0);
    });
    // The first function completes what was typed, the second says whether the date may be used,
    // and the rest tie the box to the picker and the weekday label. The bank freeze is asked only
    // for a date that lies in the financial year.
    EntryDateBox::Attach(txtDate, {[this](const QString &typed) {
                                       const BankEntries::TypedDate t = BankEntries::CompleteEntryDate(
                                           typed, Clock::today(), dtpDate->minimumDate(), dtpDate->maximumDate(),
                                           dtpDate->date());
                                       return t.valid ? EntryDateBox::Reading{t.date, t.boxText, {}}
                                                      : EntryDateBox::Reading::Refused();
                                   },
                                   [](const QDate &d) { return IsDateInFinancialYear(d) && CheckBankFreeze(d); },
                                   [this] { return dtpDate->date(); }, [this](const QDate &d) { dtpDate->setDate(d); },
                                   lblDay, dtpDate});

    // textChanged also fires when code fills the box, so the total follows a loaded entry and a
    // cleared window as well as typing.
    connect(txtAmount, &QLineEdit::textChanged, this, [this] { sumAmounts(); });
    connect(txtDiscountAmount, &QLineEdit::textChanged, this, [this] { sumAmounts(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmBankEntry::SaveEntry);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBankEntry::DeleteEntry);
    connect(cmdPrint, &QPushButton::clicked, this, &frmBankEntry::StagePrint);
    connect(cmdPreview, &QPushButton::clicked, this, &frmBankEntry::Preview);
    connect(cmdPrint1, &QPushButton::clicked, this, &frmBankEntry::PrintDirect);
    connect(cmdClose1, &QPushButton::clicked, fraPrint, &QWidget::hide);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // An amount entered is dropped only after Yes, however the window is
    // closed (the list holds saved vouchers only).
    Windows::GuardEntry(this, [this] { return !txtAmount->text().trimmed().isEmpty(); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedRecord(); });
    // The button opens the account window with the bank group preset. BANKENTRYBANK is the key
    // under which the handler registered below receives the saved name.
    connect(cmdEdit[0], &QPushButton::clicked, this, [] {
        MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("BANKENTRYBANK"),
                             QStringLiteral("cboAccountsGroupName"), QStringLiteral("Bank Accounts"));
    });
    connect(cmdEdit[1], &QPushButton::clicked, this, [this] { openAccount(cboAccountName1); });
    connect(cmdEdit[2], &QPushButton::clicked, this, [] {
        MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("BANKENTRYACCOUNT"));
    });
    connect(cmdEdit[3], &QPushButton::clicked, this, [this] { openAccount(cboAccountName); });

    // A new account saved from here comes back into its box and list.
    MasterHandBack::Register(QStringLiteral("frmAccounts"), QStringLiteral("BANKENTRYBANK"), [](const QString &saved) {
        // The window is looked up at the time of the call and not captured, because it may have
        // been closed while the account was being entered.
        if (auto *w = Windows::Find<frmBankEntry>()) {
            // The list is filled first, since that picks its first bank; the saved account is
            // chosen after it, and the id is taken last from the name finally on show.
            w->LoadCashBankAccount();
            if (!saved.isEmpty())
                w->selectOrAdd(w->cboAccountName1, saved);
            w->GETAccount1ID();
        }
    });
    MasterHandBack::Register(QStringLiteral("frmAccounts"), QStringLiteral("BANKENTRYACCOUNT"), [](const QString &saved) {
        if (auto *w = Windows::Find<frmBankEntry>()) {
            // Same order as for the bank: refill, choose the saved party, then read its id.
            w->LoadAllAccount();
            if (!saved.isEmpty())
                w->selectOrAdd(w->cboAccountName, saved);
            w->GETAccountID();
        }
    });

    fraExpenses->hide();
    fraCheque->hide();
    fraChqBook->hide();
    fraPrint->hide();

    // Window load: the first kind set up in full (code, party list,
    // panels, columns), the lists, the stripes, the date and the rights.
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    // From here the order counts: the kind has to stand before the code, party list and panels
    // that are derived from it.
    cboEntryType->setCurrentIndex(0);
    LoadCashBankAccount();
    GETAccount1ID();
    GetTranType();
    LoadAllAccount();
    GETAccountID();
    GetFrameEntryWise();
    // Reads the bank's id from txtAccountID1, so it has to follow GETAccount1ID.
    LoadAllChqBook();
    LoadAllRemarks();
    // Sets the range of the pickers, which datepicker then passes on as the limits for the date it
    // proposes.
    datepickaa();
    datepicker();
    GetUserPositionAdd();
    sumAmounts();
    resize(1000, 640);
}

// The button's caption is the window's mode. Renaming the button, or translating it in one place
// only, would turn updates into new entries.
bool frmBankEntry::isUpdate() const
{
    return cmdSave->text() == QLatin1String("&Update");
}

// Chooses the text in the list and adds it when the list lacks it, so a stored name stays visible
// even if the current list leaves it out. The comparison covers the whole text but ignores case:
// "MAIN BANK" finds "Main Bank" and adds nothing. An added item carries no id.
void frmBankEntry::selectOrAdd(QComboBox *box, const QString &text)
{
    int i = box->findText(text, Qt::MatchFixedString);
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

// Hands the name on show to the account window through the two globals, as LoadAccountForEdit
// takes no arguments.
void frmBankEntry::openAccount(QComboBox *box)
{
    gOpenContext = QStringLiteral("Ledger");
    gOpenRecordName = box->currentText();
    try {
        ModVoucherUpdate::LoadAccountForEdit();
    } catch (...) {
    }
}

// Turns the caption on show into the kind's code. The day list, the cheque check and the save go
// by the code, so this has to run after a change of kind and before any of them.
void frmBankEntry::GetTranType()
{
    if (const BankEntries::BankKind *k = BankEntries::KindByCaption(cboEntryType->currentText()))
        txtTranType->setText(QString::fromLatin1(k->code));
}

// Shows the panels the kind uses and rebuilds the list columns to match. A caption without a kind
// leaves everything as it is.
void frmBankEntry::GetFrameEntryWise()
{
    const BankEntries::BankKind *k = BankEntries::KindByCaption(cboEntryType->currentText());
    if (!k)
        return;
    fraExpenses->setVisible(k->expenses);
    fraCheque->setVisible(k->cheque);
    fraChqBook->setVisible(k->chequeBook);
    LoadLvwColoumHeader();
}

// Lists the accounts of the bank groups and picks the first. The choice made before is lost, so a
// caller who wants another bank has to select it afterwards and read its id again.
void frmBankEntry::LoadCashBankAccount()
{
    cboAccountName1->clear();
    try {
        for (const BankEntries::NamedId &a : BankEntries::BankAccounts(gCompanyDb, BankEntries::BankGroups()))
            cboAccountName1->addItem(a.name, a.id);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    if (cboAccountName1->count() > 0)
        cboAccountName1->setCurrentIndex(0);
}

void frmBankEntry::LoadAllAccount()
{
    // The kind decides whether cash parties are asked for; without a known kind they are not.
    const BankEntries::BankKind *k = BankEntries::KindByCaption(cboEntryType->currentText());
    // Read before the list is cleared, as clearing drops the current text as well.
    const QString shown = cboAccountName->currentText();
    cboAccountName->clear();
    try {
        // Added in one go: a company holds thousands of parties.
        QStringList names;
        for (const BankEntries::NamedId &a : BankEntries::PartyAccounts(gCompanyDb, k && k->cashParty))
            names << a.name;
        cboAccountName->addItems(names);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // The party is the user's pick: the list filled again keeps the one
    // shown while it lists it, and proposes none.
    cboAccountName->setCurrentIndex(shown.isEmpty() ? -1 : cboAccountName->findText(shown, Qt::MatchFixedString));
}

// Puts the id of the bank on show into txtAccountID1. The cheque books, the unused leaves, the day
// list and the draft all read that box, so this has to run before them. The box is written only
// when the name is found.
void frmBankEntry::GETAccount1ID()
{
    try {
        if (const auto id = BankEntries::AccountIdByName(gCompanyDb, cboAccountName1->currentText()))
            txtAccountID1->setText(QString::number(*id));
    } catch (...) {
    }
}

// The party's counterpart of GETAccount1ID; draft() takes the party's id from the box it fills.
void frmBankEntry::GETAccountID()
{
    try {
        if (const auto id = BankEntries::AccountIdByName(gCompanyDb, cboAccountName->currentText()))
            txtAccountID->setText(QString::number(*id));
    } catch (...) {
    }
}

// Offers the cheque books of the bank whose id is in txtAccountID1 and picks the first. A loaded
// entry's own book has to be chosen after this call.
void frmBankEntry::LoadAllChqBook()
{
    cboChqBookName->clear();
    try {
        cboChqBookName->addItems(BankEntries::ChequeBookNames(gCompanyDb, qint64(Val(txtAccountID1->text()))));
    } catch (const std::exception &e) {
        // Gives the list one entry even when the read failed; draft() uses the same "N.A." for an
        // entry without a book.
        cboChqBookName->addItem(QStringLiteral("N.A."));
        ShowError(e);
    }
    cboChqBookName->setCurrentIndex(0);
}

// Offers the unused leaves of the chosen book and proposes the first. It wipes the number in the
// box, which is why enterKey calls it only while that box is empty.
void frmBankEntry::LoadAllChqNo()
{
    txtChequeNo->clear();
    txtChequeNo->setEditText(QString());
    try {
        const QStringList leaves = BankEntries::UnusedLeaves(gCompanyDb, qint64(Val(txtAccountID1->text())), cboChqBookName->currentText());
        txtChequeNo->addItems(leaves);
        if (!leaves.isEmpty())
            txtChequeNo->setCurrentIndex(0);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Offers the narrations of the kind on show and leaves the box blank. Whatever was typed there is
// lost, so the callers are window load and the kind box of a new entry.
void frmBankEntry::LoadAllRemarks()
{
    cboShortNarration->clear();
    cboShortNarration->setEditText(QString());
    try {
        cboShortNarration->addItems(BankEntries::Narrations(gCompanyDb, cboEntryType->currentText()));
        // A combo box selects its first item when an empty list is filled; index -1 and the empty
        // text undo that, so no remark is proposed.
        cboShortNarration->setCurrentIndex(-1);
        cboShortNarration->setEditText(QString());
    } catch (...) {
        // The narrations are an offer; a failed read leaves what was added.
    }
}

// True means the focus may move on, not that the cheque exists. Only a new entry with a cheque
// number and the code "Chq Issd" is looked up. A failed lookup is shown and lets the user go on,
// while a duplicate is reported and keeps the focus on the number.
bool frmBankEntry::already()
{
    if (isUpdate() || txtChequeNo->currentText().isEmpty() || txtTranType->text() != QLatin1String("Chq Issd"))
        return true;
    QString warning;
    try {
        warning = BankEntries::DuplicateChequeWarning(gCompanyDb, cboAccountName1->currentText(), txtChequeNo->currentText());
    } catch (const std::exception &e) {
        ShowError(e);
        return true;
    }
    if (warning.isEmpty())
        return true;
    MsgBox::Show(warning, MsgBox::vbInformation, QString(""));
    txtChequeNo->setFocus();
    return false;
}

// Empties what differs from one entry to the next. Bank, kind, party and date stay, so several
// entries of a day can follow each other. With txtAmount empty, the question on closing the window
// falls away too.
void frmBankEntry::Clean()
{
    txtAmount->clear();
    txtDiscountAmount->clear();
    cboShortNarration->setEditText(QString());
    txtTotalAmount->clear();
    txtChequeDt->clear();
    txtChequeNo->setEditText(QString());
    txtSelectEntryType->clear();
}

void frmBankEntry::GetUserPositionAdd()
{
    UserRights::GetUserPositionAdd(UserRights::kAccountVoucher, cmdSave);
}

// Print and delete are included here, unlike in the Add variant, since they apply to an entry
// already stored.
void frmBankEntry::GetUserPositionModify()
{
    UserRights::GetUserPositionModify(UserRights::kAccountVoucher, cmdSave, cmdDelete, cmdPrint);
}

void frmBankEntry::LoadLvwColoumHeader()
{
    // Going to no columns first clears the layout of the kind shown before. The tree stays without
    // columns when the caption has no kind.
    Lv1->setColumnCount(0);
    const BankEntries::BankKind *k = BankEntries::KindByCaption(cboEntryType->currentText());
    if (!k)
        return;
    static const char *const heads[8] = {"I.D", "Party Name", "Chq No.", "Chq Dt.", "Amount", "Exp.", "Total Amt.", "Remarks"};
    QStringList labels;
    for (const char *h : heads)
        labels << QString::fromLatin1(h);
    Lv1->setHeaderLabels(labels);
    for (int c = 0; c < 8; ++c) {
        // A width of 0 in the kind's table hides the column. Others are divided by 15 but get at
        // least 40: 1500 becomes 100, while 300 would give 20 and is raised to 40.
        Lv1->setColumnHidden(c, k->widths[c] == 0);
        if (k->widths[c] > 0)
            Lv1->setColumnWidth(c, qMax(k->widths[c] / 15, 40));
        Lv1->headerItem()->setTextAlignment(c, (c >= 4 && c <= 6) ? Qt::AlignRight : Qt::AlignLeft);
    }
}

// Shows the entries of one bank, kind and day, taken from txtAccountID1, txtTranType and dtpDate.
// Those have to be current before the call, or the list belongs to the earlier choice.
void frmBankEntry::Lvwload()
{
    std::vector<BankEntries::DayRow> rows;
    try {
        // Read into a local first and the tree cleared only afterwards, so a failed read leaves
        // the old list standing.
        rows = BankEntries::DayList(gCompanyDb, qint64(Val(txtAccountID1->text())), txtTranType->text(), dtpDate->date());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Lv1->clear();
    for (const BankEntries::DayRow &r : rows) {
        auto *item = new QTreeWidgetItem(Lv1);
        // The order is shared: it has to match the headings in LoadLvwColoumHeader, the cells
        // StagePrint reads back, and OpenSelectedRecord, which expects the voucher id in column 0.
        const QString cells[8] = {QString::number(r.voucherId), r.partyName, r.chequeNo, r.chequeDate,
                                  r.amount, r.expenses, r.total, r.remarks};
        for (int c = 0; c < 8; ++c) {
            item->setText(c, cells[c]);
            if (c >= 4 && c <= 6)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        // The check box sits in column 0 and starts empty. StagePrint reads it, so reloading the
        // list drops the ticks.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

void frmBankEntry::GetPartyBalance()
{
    m_partyBalance->refresh();
}

void frmBankEntry::GetPartyBalance1()
{
    m_bankBalance->refresh();
}

// Puts the bounds of the company's year on the entry date and on the two hidden pickers. Without
// bounds their ranges are left alone.
void frmBankEntry::datepickaa()
{
    if (const auto bounds = EntryDatePolicy::YearBounds(gCompanyDb))
        for (QDateEdit *p : {dtpDate, dtpChequeDt, dtpDueDate})
            p->setDateRange(bounds->first, bounds->second);
}

// Moves the picker to the proposed date, if there is one, and then copies the picker into the box.
// The copy is needed in any case, because an unchanged picker sends no signal.
void frmBankEntry::datepicker()
{
    if (const auto d = BankEntries::ProposedEntryDate(gCompanyDb, dtpDate->minimumDate(), dtpDate->maximumDate(), Clock::today()))
        dtpDate->setDate(*d);
    txtDate->setText(FormatDMY(dtpDate->date()));
}

void frmBankEntry::showDay()
{
    lblDay->setText(EntryDateBox::WeekdayText(dtpDate->date()));
}

// Adds amount and expenses into the total beside them: 1000 and 25.50 come to 1025.5.
void frmBankEntry::sumAmounts()
{
    txtPaymentAmount->setText(
        PlainNumber(Round15(AmountText::Value(txtAmount->text()) + AmountText::Value(txtDiscountAmount->text()))));
}

// Collects the entry from the visible and hidden boxes. Amount and expenses are left out, as
// SaveEntry passes their text to CheckSave along with the draft. Ids and code come from the hidden
// boxes, so these have to be refreshed first.
BankEntries::BankEntryDraft frmBankEntry::draft() const
{
    BankEntries::BankEntryDraft d;
    d.update = isUpdate();
    d.voucherId = qint64(Val(txtVoucherID->text()));
    // The date the entry was read with, kept apart from the one on show, as the user may have
    // moved the entry to another day. It is a null date for a new entry.
    d.storedDate = m_storedDate;
    d.date = dtpDate->date();
    d.code = txtTranType->text();
    d.bankName = cboAccountName1->currentText();
    d.partyName = cboAccountName->currentText();
    d.bankId = qint64(Val(txtAccountID1->text()));
    d.partyId = qint64(Val(txtAccountID->text()));
    d.chequeBook = cboChqBookName->currentText().isEmpty() ? QStringLiteral("N.A.") : cboChqBookName->currentText();
    d.chequeNo = txtChequeNo->currentText();
    d.chequeDate = txtChequeDt->text();
    d.narration = cboShortNarration->currentText();
    return d;
}

// Saves a new or a changed entry. The checks run before the write, and the window is reset only
// after it; a refused or failed save leaves the boxes filled so the user can correct them and try
// again.
void frmBankEntry::SaveEntry()
{
    // The date on the screen, however its box was left.
    if (!EntryDateBox::Take(txtDate))
        return;
    // The mode picks the right to ask for: Modify for a loaded entry, Add for a new one.
    const bool update = isUpdate();
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, update ? UserRights::Right::Modify : UserRights::Right::Add))
        return;
    // Ids and code are read again from the names on show, because a save by shortcut can come
    // before the box in use has been left or confirmed with Enter.
    GETAccount1ID();
    GETAccountID();
    GetTranType();
    BankEntries::BankEntryDraft d = draft();
    // Each stop with a box of its own puts the user there; any other stop just ends the save.
    switch (BankEntries::CheckSave(d, txtAmount->text(), txtDiscountAmount->text())) {
    case BankEntries::SaveStop::None: break;
    case BankEntries::SaveStop::Freeze: SelectAllText(txtDate); return;
    case BankEntries::SaveStop::Amount: txtAmount->setFocus(); return;
    case BankEntries::SaveStop::Charges: txtDiscountAmount->setFocus(); return;
    default: return;
    }
    qint64 id = 0;
    try {
        id = BankEntries::SaveEntry(gCompanyDb, d, gUserID, gUserName);
    } catch (const VoucherStore::VoucherError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation, QString(""));
        return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    txtVoucherID->setText(QString::number(id));
    // Back to new-entry mode. If the caption stayed at "&Update", the next entry would be sent as
    // a change of the one just saved.
    cmdSave->setText(QStringLiteral("&Save"));
    m_storedDate = QDate();
    MsgBox::Show(d.code + QStringLiteral(" Entry Saved"), MsgBox::vbInformation, QString(""));
    Clean();
    txtDate->setFocus();
    // Follows the write, so the day list and the balances include the entry.
    Lvwload();
    refreshBalances();
}

// Brings list and balances up to date without touching the entry being typed, as neither Lvwload
// nor the balance lines write to the entry boxes.
void frmBankEntry::FollowSaves()
{
    ListPlace::Reload(Lv1, [this] { Lvwload(); });
    refreshBalances();
}

void frmBankEntry::refreshBalances()
{
    // The balances beside the boxes count every entry saved or deleted.
    GetPartyBalance1();
    GetPartyBalance();
}

// Deletes the loaded entry after checking right, existence, freeze and the user's answer, in that
// order. The question comes last, so nobody is asked to confirm a deletion that would be refused
// anyway.
void frmBankEntry::DeleteEntry()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Delete))
        return;
    const qint64 id = qint64(Val(txtVoucherID->text()));
    std::optional<QDate> stored;
    try {
        // The date is fetched from the store and not taken from the screen, since the box may have
        // been changed after loading. No date means there is no such entry.
        stored = BankEntries::StoredEntryDate(gCompanyDb, id);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    if (!stored) {
        MsgBox::Show(QStringLiteral("There is no bank entry to delete."), MsgBox::vbInformation, QString(""));
        return;
    }
    // Both days have to pass, the one on show and the one stored; otherwise an entry in a frozen
    // period could be deleted by first moving its date on the screen.
    if (!CheckBankFreeze(dtpDate->date()) || !BankEntries::CheckDelete(*stored)) {
        SelectAllText(txtDate);
        return;
    }
    if (MsgBox::Show(QStringLiteral("Are You To Delete Bank Entry"), MsgBox::vbYesNo | MsgBox::vbQuestion,
                     QStringLiteral("Confirm Delete this entry")) != MsgBox::vbYes)
        return;
    try {
        // False means the entry was gone by now, for example removed elsewhere while the question
        // stood open.
        if (!BankEntries::DeleteEntry(gCompanyDb, id)) {
            MsgBox::Show(QStringLiteral("There is no bank entry to delete."), MsgBox::vbInformation, QString(""));
            return;
        }
    } catch (const std::exception &e) {
        MsgBox::Show(QString::fromStdString(e.what()));
        return;
    }
    MsgBox::Show(QStringLiteral("Bank Entry Delete Sucessfully"), MsgBox::vbInformation, QString(""));
    cmdSave->setText(QStringLiteral("&Save"));
    m_storedDate = QDate();
    Lvwload();
    // Nothing is loaded any more; LoadBankEntryForEdit turns the button on again.
    cmdDelete->setEnabled(false);
    txtDate->setFocus();
    Clean();
    refreshBalances();
}

// Opens or closes the print panel and stages the ticked rows at each call. The panel's buttons
// print what was staged here, so ticks changed later count only after another call.
void frmBankEntry::StagePrint()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    fraPrint->setVisible(!fraPrint->isVisible());
    std::vector<BankEntries::TickedRow> ticked;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        if (it->checkState(0) != Qt::Checked)
            continue;
        BankEntries::TickedRow t;
        // The position is the row's place in the whole list, counted from 1: ticks on the second
        // and fifth row give 2 and 5, not 1 and 2.
        t.position = i + 1;
        // Cells go back into a day row by column number, so this has to keep the column order of
        // Lvwload.
        t.row = {it->text(0).toLongLong(), it->text(1), it->text(2), it->text(3), it->text(4), it->text(5), it->text(6),
                 it->text(7)};
        ticked.push_back(t);
    }
    try {
        // Called even when no row is ticked, then with an empty list.
        BankEntries::StageCheques(gCatalogDb, gCompanyDb, ticked, dtpDate->date());
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Shows the staged rows in the layout chosen by the radio buttons. It reads no ticks itself, so
// StagePrint has to have run before.
void frmBankEntry::Preview()
{
    ReportPrintPipeline::HandOver h;
    h.layout = optCheques->isChecked() ? BankEntries::ChequeLayout() : BankEntries::VoucherLayout();
    h.orderByN1 = true;
    h.zoom = 110;
    ReportPrintPipeline::Show(h);
}

void frmBankEntry::PrintDirect()
{
    // Asked again here, as this path sends the pages out without going through StagePrint.
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    try {
        QuickVoucherPrint::PrintDirect(gCatalogDb,
                                       optCheques->isChecked() ? BankEntries::ChequeLayout() : BankEntries::VoucherLayout(),
                                       m_printToFile);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Passes the id in the current row's first column to the loader through the global, the same way
// the registered loaders do.
void frmBankEntry::OpenSelectedRecord()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !item)
        return;
    gOpenRecordID = item->text(0).toLongLong();
    LoadBankEntryForEdit();
}

// Fills the window from a stored entry and switches it to update mode. The read comes before any
// change to the boxes. After that the order counts, as each list has to be filled before the
// entry's own value is chosen in it.
void frmBankEntry::LoadBankEntryForEdit()
{
    std::optional<BankEntries::BankEntryDraft> read;
    try {
        read = BankEntries::ReadEntry(gCompanyDb, gOpenRecordID);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    if (!read)
        return;  // no such entry: the window stays as it was, not in update mode
    const BankEntries::BankEntryDraft &d = *read;
    const BankEntries::BankKind *kind = BankEntries::KindByCode(d.code);
    cmdDelete->setEnabled(true);
    cmdSave->setText(QStringLiteral("&Update"));
    // Kept so that a later save can tell the draft which date the entry was stored under.
    m_storedDate = d.storedDate;
    txtVoucherID->setText(QString::number(d.voucherId));
    dtpDate->setDate(d.date);
    txtDate->setText(FormatDMY(d.date));
    txtTranType->setText(d.code);
    if (kind) {
        cboEntryType->setCurrentText(QString::fromLatin1(kind->caption));
        // Remembered so that Enter in the kind box can tell whether the user changed the kind of
        // the loaded entry.
        txtSelectEntryType->setText(QString::fromLatin1(kind->caption));
    }
    LoadLvwColoumHeader();
    // Comes after the kind, which decides the parties listed, and before the entry's party is
    // selected below.
    LoadAllAccount();
    GetFrameEntryWise();
    // The id is taken from the entry itself, with no lookup by name. LoadAllChqBook further down
    // reads it from this box.
    txtAccountID1->setText(QString::number(d.bankId));
    selectOrAdd(cboAccountName1, d.bankName);
    txtAccountID->setText(QString::number(d.partyId));
    // Adds the party when the list lacks it, so the entry opens with its own party and not with an
    // empty box.
    selectOrAdd(cboAccountName, d.partyName);
    // The stored total is shown as it is; the sum beside the expenses is worked out anew by the
    // textChanged signals of the next two boxes.
    txtTotalAmount->setText(PlainNumber(d.storedTotal));
    txtDiscountAmount->setText(AmountText::ShownPlain(d.charges));
    txtAmount->setText(AmountText::ShownPlain(d.amount));
    txtChequeNo->setEditText(d.chequeNo);
    txtChequeDt->setText(d.chequeDate);
    cboShortNarration->setEditText(d.narration);
    // The entry's own book comes back, so an update keeps it.
    LoadAllChqBook();
    selectOrAdd(cboChqBookName, d.chequeBook);
    // Runs after cmdDelete was enabled above, so the user's rights have the last word on the
    // buttons.
    GetUserPositionModify();
    txtDate->setFocus();
}

// The id is refreshed first, because the cheque book window is handed both id and name and the two
// have to belong to the same bank.
void frmBankEntry::OpenChequeBookDialog()
{
    GETAccount1ID();
    QWidget *dialog = Windows::Show(QStringLiteral("frmChequeBook"));
    if (!dialog)
        return;
    Windows::SetControlText(dialog, QStringLiteral("txtAccountID"), txtAccountID1->text());
    Windows::SetControlText(dialog, QStringLiteral("lblBank"), cboAccountName1->currentText());
}

// The focus moves on only when the date was accepted; otherwise it stays on the box.
void frmBankEntry::typedEntryDate()
{
    if (EntryDateBox::Take(txtDate))
        cboAccountName1->setFocus();
}

// An empty cheque date is allowed and goes straight on to the remarks. One that can't be completed
// is reported and keeps the focus.
void frmBankEntry::typedChequeDate()
{
    if (txtChequeDt->text().trimmed().isEmpty()) {
        cboShortNarration->setFocus();
        return;
    }
    const BankEntries::TypedDate t = BankEntries::CompleteChequeDate(txtChequeDt->text(), dtpChequeDt->minimumDate(), dtpChequeDt->maximumDate());
    if (!t.valid) {
        MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
        txtChequeDt->setFocus();
        return;
    }
    txtChequeDt->setText(t.boxText);
    // The hidden picker holds dates of the year only; a post-dated cheque
    // keeps its typed year in the box, which is what is stored.
    if (t.date >= dtpChequeDt->minimumDate() && t.date <= dtpChequeDt->maximumDate())
        dtpChequeDt->setDate(t.date);
    cboShortNarration->setFocus();
}

// Confirms the box the user is in, refreshes what depends on it and moves on. True swallows the
// key; a control not named here, such as the date picker, gets false and handles Enter itself.
bool frmBankEntry::enterKey(QObject *o)
{
    if (o == txtDate) {
        typedEntryDate();
    } else if (o == cboAccountName1) {
        GETAccount1ID();
        GetPartyBalance1();
        cboEntryType->setFocus();
    } else if (o == cboEntryType) {
        // For a loaded entry whose kind is unchanged the party list is left alone. Filling it
        // again would drop a party that selectOrAdd had put in because the list lacks it.
        if (!isUpdate() || cboEntryType->currentText() != txtSelectEntryType->text())
            LoadAllAccount();
        // The code has to be set before the list is loaded, since Lvwload filters by it.
        GetTranType();
        Lvwload();
        // Moving the focus sends FocusOut to the kind box, and there eventFilter sets the panels
        // and columns of the new kind.
        cboAccountName->setFocus();
    } else if (o == cboAccountName) {
        txtAmount->setFocus();
        GetPartyBalance();
    } else if (o == txtAmount) {
        // Goes to the first panel on show, in the order expenses, cheque book, cheque, and to the
        // remarks when the kind uses none of them.
        if (fraExpenses->isVisible())
            txtDiscountAmount->setFocus();
        else if (fraChqBook->isVisible())
            cboChqBookName->setFocus();
        else if (fraCheque->isVisible())
            txtChequeNo->setFocus();
        else
            cboShortNarration->setFocus();
    } else if (o == txtDiscountAmount) {
        txtPaymentAmount->setFocus();
    } else if (o == txtPaymentAmount) {
        (fraChqBook->isVisible() ? static_cast<QWidget *>(cboChqBookName) : cboShortNarration)->setFocus();
    } else if (o == cboChqBookName) {
        // A number already there, typed or loaded, is kept; the leaves are offered only for an
        // empty box.
        if (txtChequeNo->currentText().isEmpty())
            LoadAllChqNo();
        txtChequeNo->setFocus();
    } else if (o == txtChequeNo || o == txtChequeNo->lineEdit()) {
        // A duplicate cheque stops the step, and already() has by then put the focus back on the
        // number.
        if (already())
            txtChequeDt->setFocus();
    } else if (o == txtChequeDt) {
        typedChequeDate();
    } else if (o == cboShortNarration || o == cboShortNarration->lineEdit()) {
        if (cmdSave->isVisible())
            cmdSave->setFocus();
    } else {
        return false;
    }
    return true;
}

// F1 opens the account on show for a change; F3 opens the window in which the box's kind of record
// is entered. False tells eventFilter that the key still has to be handled.
bool frmBankEntry::functionKey(QObject *o, int key)
{
    if (key == Qt::Key_F1 && (o == cboAccountName1 || o == cboAccountName)) {
        openAccount(static_cast<QComboBox *>(o));
        return true;
    }
    if (key != Qt::Key_F3)
        return false;
    if (o == cboAccountName1) {
        // Unlike the "+" button, F3 opens the account window without a preset group; the key is
        // the same, so the new bank comes back the same way.
        MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("BANKENTRYBANK"));
    } else if (o == cboAccountName) {
        MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("BANKENTRYACCOUNT"));
    } else if (o == cboChqBookName) {
        OpenChequeBookDialog();
    } else if (o == cboShortNarration || o == cboShortNarration->lineEdit()) {
        // The narration window is told the kind on show and marked with BANKENTRY as the place the
        // call came from.
        if (QWidget *m = Windows::Show(QStringLiteral("frmStdNarration"))) {
            Windows::SetControlText(m, QStringLiteral("cboEntry"), cboEntryType->currentText());
            Windows::SetControlText(m, QStringLiteral("txtEntryFocus"), QStringLiteral("BANKENTRY"));
        }
    } else {
        return false;
    }
    return true;
}

// Sees keys before the control does and does the follow-up work when a box is left. Events it does
// not use go on to the base class, so the controls keep their normal behaviour.
bool frmBankEntry::eventFilter(QObject *o, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (o == cboEntryType && !isUpdate())
            LoadAllRemarks();  // the narrations of the kind shown before the key
        // The answer of enterKey is final: an Enter it does not use goes to the control and is not
        // tried as a function key.
        if (frm_bank_entry::isEnter(k))
            return enterKey(o);
        if (functionKey(o, k->key()))
            return true;
        if (o == txtDate && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            // Up is one day later, Down one day earlier. On the last day of the range Up gives a
            // day outside it, so the date stays, but the key is still swallowed.
            const QDate d = dtpDate->date().addDays(k->key() == Qt::Key_Up ? 1 : -1);
            if (d >= dtpDate->minimumDate() && d <= dtpDate->maximumDate())
                dtpDate->setDate(d);
            txtDate->setText(FormatDMY(dtpDate->date()));
            showDay();
            return true;
        }
        // Only digits and date separators get into a date box; Tab and the
        // other control keys keep their work.
        if ((o == txtDate || o == txtChequeDt) && !k->text().isEmpty() && k->text().at(0).isPrint() &&
            !PeriodDates::KeyAllowed(k->text().at(0).toUpper()))
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        if (o == txtDate || o == txtChequeDt) {
            SelectAllText(static_cast<QWidget *>(o));
            static_cast<QWidget *>(o)->setStyleSheet(QStringLiteral("background: white;"));
        }
    } else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Reached only when the box is really left: a drop-down list opening takes the focus with
        // the popup reason, and that case is skipped so that nothing is reloaded while the user is
        // picking.
        if (o == cboAccountName1) {
            GETAccount1ID();
        } else if (o == cboEntryType) {
            // Panels and columns follow the kind here and not while it is being picked, so paging
            // through the kinds does not rebuild the window at each step.
            GetFrameEntryWise();
        } else if (o == cboAccountName) {
            GETAccountID();
            // In update mode the books are not loaded again, as that would pick the first one and
            // lose the book of the loaded entry.
            if (!isUpdate())
                LoadAllChqBook();
        } else if (o == txtAmount) {
            txtTotalAmount->setText(
                PlainNumber(Round15(AmountText::Value(txtAmount->text()) + AmountText::Value(txtDiscountAmount->text()))));
        } else if (o == dtpDate) {
            txtDate->setText(FormatDMY(dtpDate->date()));
        }
    }
    return QWidget::eventFilter(o, event);
}

void frmBankEntry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape works in two steps: it closes the print panel first, and the window only when no
        // panel is open.
        if (fraPrint->isVisible())
            fraPrint->hide();
        else
            Windows::Close(this);
        return;
    }
    if (event->key() == Qt::Key_R && (event->modifiers() & Qt::ControlModifier)) {
        Windows::Show(QStringLiteral("frmBankEntryRegister"));
        return;
    }
    QWidget::keyPressEvent(event);
}
