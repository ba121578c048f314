/*
 * Runs the quick entry screen, in which a single-party voucher is typed, saved, listed by day,
 * reopened, deleted, printed or imported. The window is built first; then its opener writes the
 * kind into txtTranType, which makes kindChanged reload numbering, balances and day list.
 * eventFilter catches Enter and leads from date to payment mode, number, party, amount, bills and
 * remarks. CurrentDraft gathers the boxes into the Draft that cmdSave_Click stores, and
 * ShowVoucher does the reverse for a stored voucher. The caption of cmdSave tells a new voucher
 * from an update, and hidden boxes carry the ids these steps share.
 */
#include "vouchers/frmQuickPayment.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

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
#include "vouchers/QuickVoucherImport.h"
#include "vouchers/QuickVoucherPrint.h"
#include "vouchers/QuickVoucherSms.h"
#include "ui/controls/picklist/PickList.h"
#include "ui/controls/place/FitToText.h"

GARNAVO_REGISTER_WINDOW(frmQuickPayment)

using QuickVoucher::Draft;

namespace {

// The four kinds reopen in this window.
[[maybe_unused]] const bool kQuickPaymentLoadersRegistered = [] {
    // The lambda runs while the program's namespace-level constants are initialised, so the
    // loaders are registered before a window of this type exists. The bool serves to give that
    // call a place to happen. Kinds() must therefore be able to return its list that early.
    for (const QString &kind : QuickVoucher::Kinds())
        VoucherOpeners::RegisterLoader(kind, [](qint64 id) { LoadQuickEntryForEdit(id); });
    return true;
}();

// These captions double as state. The text of cmdSave is compared with the first two to tell a new
// voucher from an update, and a cmdAttach text that differs from the third means attachments are
// to be stored. A button reworded without these constants breaks those tests.
const QString kQpSave = QStringLiteral("&Save");
const QString kQpUpdate = QStringLiteral("&Update");
const QString kQpAttach = QStringLiteral("&Attach");

QLineEdit *qpBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton *qpButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// The frames start hidden, and a step of the entry or a key shows the one it needs. The key
// handling and the choice of print layout ask isVisible() to learn where the user is.
QFrame *qpFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->hide();
    return f;
}

QTreeWidget *qpList(QWidget *parent, const char *name, const QStringList &headings)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setAlternatingRowColors(true);
    l->setHeaderLabels(headings);
    return l;
}

bool qpIsEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace

// The four build calls come first because what follows writes into their boxes. buildHeader and
// buildEntry connect handlers that use boxes made by a later build call. The handlers look those
// members up when they run, so no signal that reaches them may fire before the building is done.
frmQuickPayment::frmQuickPayment()
{
    setObjectName(QStringLiteral("frmQuickPayment"));
    setWindowTitle(QStringLiteral("QUICK PAYMENT"));
    auto *root = new QVBoxLayout(this);
    buildHeader(root);
    buildEntry(root);
    buildFrames(root);
    buildList(root);

    // Load: settings, lists, the date, the party list, the add right.
    GetEntrySetting();
    try {
        // m_allowRestricted is read by GetEntrySetting, so the settings must stay ahead of this
        // list.
        cboAccountName1->addItems(QuickVoucher::PaymentModes(gCompanyDb, m_allowRestricted == QLatin1String("Y")));
        // A new voucher starts on cash, never on whichever head sorts first.
        const int cash = cboAccountName1->findText(QuickVoucher::ProposedPaymentMode(gCompanyDb), Qt::MatchFixedString);
        // findText gives -1 when the proposed cash account is not among the modes; the box then
        // keeps the entry it already shows.
        if (cash >= 0)
            cboAccountName1->setCurrentIndex(cash);
        cboBrokerName->addItems(QuickVoucher::Agents(gCompanyDb));
        cboAccountsGroupName->addItems(QuickVoucher::AccountGroups(gCompanyDb));
        // The party search further down takes the payment account's id from txtAccountID1, so the
        // id has to be filled in before it.
        GETAccount1ID();
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // The range comes before the proposed date because setDate ignores a date outside it.
    dtpDate->setDateRange(gFYStart, gFYEnd);
    try {
        // The kind is not known yet, so the date proposed is that of a quick payment, whatever
        // kind the opener writes later.
        if (const auto d = EntryDatePolicy::ProposedDate(gCompanyDb, QuickVoucher::kQuickPayment, gFYStart, gFYEnd,
                                                         Clock::today()))
            setDate(*d);
    } catch (const std::exception &) {
        // No proposal: the picker keeps its date.
    }
    // The box shows the date a save takes, proposed or not.
    if (txtDate->text().isEmpty())
        EntryDateBox::Show(txtDate, dtpDate->date());
    LvLoadAccount();
    // The payment mode's balance is the account's the box shows, on the entry
    // date, in the books of the kind.
    m_modeBalance = new BalanceLine(lblBalance1, cboAccountName1, dtpDate, [this](const QString &name, const QDate &day) {
        // What the cash check reads follows the box even where no balance
        // can be read (a read that fails).
        txtAvailable->setText(PlainNumber(0.0));
        const auto a = QuickVoucher::FindAccount(gCompanyDb, name);
        // A name that matches no account gives 0 and so does not leave the last account's balance
        // in txtAvailable, which the negative-cash warning in the amount box reads.
        const double b = a ? QuickVoucher::PaymentModeBalance(gCompanyDb, a->id, txtTranType->text(), day) : 0.0;
        txtAvailable->setText(PlainNumber(b));
        return QuickVoucher::PaymentModeBalanceLabel(b);
    });
    // A box that names no account has no balance to check a payment by.
    connect(cboAccountName1, &QComboBox::currentTextChanged, this, [this](const QString &name) {
        if (name.trimmed().isEmpty())
            txtAvailable->setText(PlainNumber(0.0));
    });
    // Every opener writes the kind after the load (and one opened over the
    // other kind writes it again).
    connect(txtTranType, &QLineEdit::textChanged, this, &frmQuickPayment::kindChanged);
    // txtTranType is still empty here, and GetVchNumber then reads the numbering of a quick
    // payment. kindChanged reads it again once the opener has written the kind.
    GetVchNumber();
    UserRights::GetUserPositionAdd(UserRights::kAccountVoucher, cmdSave);
    // In an editable list the inner line edit gets the focus and the keys, so the filter has to
    // sit on it as well; eventFilter maps it back to its list. cboAccountName1 is pick-only, has
    // no line edit and is passed over.
    for (QComboBox *c : {cboAccountName1, cboAccountsGroupName, cboBankName, cboBrokerName, cboShortNarration})
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    Activate();
    resize(1000, 700);
}

void frmQuickPayment::buildHeader(QVBoxLayout *root)
{
    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("fraVoucher"));
    auto *g = new QGridLayout(band);
    lblHeader = new QLabel(QStringLiteral("QUICK PAYMENT"), band);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    lblHeader->setFont(hf);
    txtDate = qpBox(band, "txtDate");
    txtDate->setMaximumWidth(110);
    dtpDate = new QDateEdit(band);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpDate->setCalendarPopup(true);
    // Only the picker's drop-down button shows beside the typed box.
    dtpDate->setMaximumWidth(24);
    dtpDate->setStyleSheet(QStringLiteral("QDateEdit { color: transparent; selection-color: transparent; "
                                          "selection-background-color: transparent; }"));
    lblDay = new QLabel(band);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    lblMode = new QLabel(QStringLiteral("Payment Mode"), band);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    cboAccountName1 = new QComboBox(band);
    cboAccountName1->setObjectName(QStringLiteral("cboAccountName1"));
    // A pick-only list, as the other account boxes are: the letters typed
    // choose the cash or bank account that starts with them, and nothing
    // typed can stand beside a listed name ("CashHDFC").
    cboAccountName1->setEditable(false);
    cboAccountName1->setMinimumWidth(220);
    DropListOnFocus(cboAccountName1);
    lblBalance1 = new QLabel(band);
    lblBalance1->setObjectName(QStringLiteral("lblBalance1"));
    lblBalance1->setStyleSheet(QStringLiteral("background: white;"));
    cboAccountsGroupName = new QComboBox(band);
    cboAccountsGroupName->setObjectName(QStringLiteral("cboAccountsGroupName"));
    cboAccountsGroupName->setEditable(true);
    cboAccountsGroupName->hide();
    cmdClose = qpButton(band, "cmdClose", QStringLiteral("&Close"));
    auto *hint = new QLabel(QStringLiteral("F1 - Tab Settings"), band);
    hint->setObjectName(QStringLiteral("lblTabSetting"));
    g->addWidget(lblHeader, 0, 0, 1, 4);
    g->addWidget(hint, 0, 5);
    g->addWidget(cmdClose, 0, 6);
    g->addWidget(new QLabel(QStringLiteral("Date"), band), 1, 0);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(0);
    dateRow->addWidget(txtDate);
    dateRow->addWidget(dtpDate);
    dateRow->addWidget(lblDay);
    g->addLayout(dateRow, 1, 1);
    g->addWidget(lblMode, 1, 2);
    g->addWidget(cboAccountName1, 1, 3);
    g->addWidget(cboAccountsGroupName, 1, 4);
    g->addWidget(lblBalance1, 1, 5, 1, 2);
    g->setColumnStretch(3, 1);
    root->addWidget(band);

    for (QWidget *w : {static_cast<QWidget *>(txtDate), static_cast<QWidget *>(dtpDate),
                       static_cast<QWidget *>(cboAccountName1), static_cast<QWidget *>(cboAccountsGroupName)})
        w->installEventFilter(this);
    // The party's balance is the account's on the entry date, however the
    // date came (typed and left, picked, a voucher reopened); the payment
    // mode's line follows the date itself.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] {
        if (!txtAccountName->text().isEmpty())
            GetPartyBalance();
    });
    // The typed box and the picker show one date. ReadTypedDate parses a typed text, the second
    // function tests a date against the financial year, the picker's range and the payment freeze,
    // the third gives the date in force, and the fourth commits through setDate, which writes both
    // boxes. The fourth also reloads the day list, since setDate itself does not.
    EntryDateBox::Attach(txtDate, {[this](const QString &typed) { return ReadTypedDate(typed); },
                                   [this](const QDate &d) {
                                       return IsDateInFinancialYear(d) && d >= dtpDate->minimumDate() &&
                                              d <= dtpDate->maximumDate() && CheckPaymentFreeze(d);
                                   },
                                   [this] { return dtpDate->date(); },
                                   [this](const QDate &d) {
                                       setDate(d);
                                       Lv1Load();
                                   },
                                   lblDay, dtpDate});
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // An amount entered is dropped only after Yes, however the window is
    // closed (the list holds saved vouchers only).
    Windows::GuardEntry(this, [this] { return !txtAmount->text().trimmed().isEmpty(); });
}

void frmQuickPayment::buildEntry(QVBoxLayout *root)
{
    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("fraDr"));
    auto *g = new QGridLayout(band);
    txtVchNo = qpBox(band, "txtVchNo");
    txtAccountName = qpBox(band, "txtAccountName");
    lblBalance = new QLabel(band);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    lblBalance->setStyleSheet(QStringLiteral("background: white;"));
    txtAmount = qpBox(band, "txtAmount");
    txtDiscountAmount = qpBox(band, "txtDiscountAmount");
    cboShortNarration = new QComboBox(band);
    cboShortNarration->setObjectName(QStringLiteral("cboShortNarration"));
    cboShortNarration->setEditable(true);
    cboShortNarration->setInsertPolicy(QComboBox::NoInsert);
    cmdSave = qpButton(band, "cmdSave", kQpSave);
    const char *captions[6] = {"Receipt No.", "Account Name", "Total Amount", "Discount Amt.", "Remarks", ""};
    QWidget *fields[6] = {txtVchNo, txtAccountName, txtAmount, txtDiscountAmount, cboShortNarration, cmdSave};
    // Qt calls the event filter installed last first. The window's filter goes on in this loop,
    // before AmountBox attaches to the two amounts, so AmountBox sees a key ahead of eventFilter.
    // cmdSave, the sixth field, gets no filter here and works through its clicked signal.
    for (int k = 0; k < 6; ++k) {
        g->addWidget(new QLabel(QString::fromLatin1(captions[k]), band), 0, k);
        g->addWidget(fields[k], 1, k);
        if (k < 5)
            fields[k]->installEventFilter(this);
    }
    // After the window's own filter, so that a refused key never reaches it.
    AmountBox::Attach(txtAmount, QStringLiteral("Total Amount"), AmountText::Sign::NotNegative, AmountBox::kPaise);
    AmountBox::Attach(txtDiscountAmount, QStringLiteral("Discount Amt."), AmountText::Sign::NotNegative, AmountBox::kPaise);
    g->addWidget(lblBalance, 2, 1);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(4, 2);
    root->addWidget(band);

    // Keeps the hidden cash amount in step with total and discount, whether they are typed or set
    // by code, because textChanged fires for both. Code that wants a stored cash amount to stand
    // must set it after the two amounts, as ShowVoucher does.
    auto cash = [this] {
        txtPaymentAmount->setText(
            PlainNumber(QuickVoucher::CashAmount(AmountText::Value(txtAmount->text()), AmountText::Value(txtDiscountAmount->text()))));
    };
    connect(txtAmount, &QLineEdit::textChanged, this, cash);
    connect(txtDiscountAmount, &QLineEdit::textChanged, this, cash);
    // textEdited fires for the user's typing and not for setText, so ChooseParty and ShowVoucher
    // can write the name without starting a search. Typing also clears the carried mark, which
    // keeps kindChanged from dropping a party the user is entering.
    connect(txtAccountName, &QLineEdit::textEdited, this, [this] {
        m_partyCarried = false;
        LvLoadAccount();
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmQuickPayment::cmdSave_Click);
}

void frmQuickPayment::buildFrames(QVBoxLayout *root)
{
    // Party list with the chosen row's details.
    fraAccount = qpFrame(this, "fraAccount");
    auto *ag = new QHBoxLayout(fraAccount);
    LvAccount = qpList(fraAccount, "LvAccount",
                       {"AccountID", "AccountName", "Group Name", "City", "Area", "Closing Bal."});
    LvAccount->setColumnHidden(0, true);
    LvAccount->setColumnWidth(1, 300);
    LvAccount->setMinimumHeight(150);
    lblDetails = new QLabel(fraAccount);
    lblDetails->setObjectName(QStringLiteral("lblDetails"));
    lblDetails->setMinimumWidth(200);
    lblDetails->setWordWrap(true);
    ag->addWidget(LvAccount, 3);
    ag->addWidget(lblDetails, 1);
    LvAccount->installEventFilter(this);
    connect(LvAccount, &QTreeWidget::currentItemChanged, this, [this] {
        // Row i of the list is m_parties[i]. An empty list has no current item and the index is
        // -1, which the test skips.
        const int i = LvAccount->indexOfTopLevelItem(LvAccount->currentItem());
        if (i >= 0 && i < int(m_parties.size()))
            ShowParty(m_parties[size_t(i)]);
    });
    PickList::TakeOnClick(LvAccount);
    PickList::TakeTypedOnLeave(txtAccountName, LvAccount, 1);
    root->addWidget(fraAccount);

    // Cheque and agent.
    auto *row = new QHBoxLayout;
    fraCheque = qpFrame(this, "fraCheque");
    auto *cg = new QGridLayout(fraCheque);
    cg->addWidget(new QLabel(QStringLiteral("Enter Cheque Information"), fraCheque), 0, 0, 1, 3);
    txtChequeNo = qpBox(fraCheque, "txtChequeNo");
    txtChequeDt = qpBox(fraCheque, "txtChequeDt");
    cboBankName = new QComboBox(fraCheque);
    cboBankName->setObjectName(QStringLiteral("cboBankName"));
    cboBankName->setEditable(true);
    cg->addWidget(new QLabel(QStringLiteral("Cheque No."), fraCheque), 1, 0);
    cg->addWidget(new QLabel(QStringLiteral("Cheque Date"), fraCheque), 1, 1);
    cg->addWidget(new QLabel(QStringLiteral("Bank Name"), fraCheque), 1, 2);
    cg->addWidget(txtChequeNo, 2, 0);
    cg->addWidget(txtChequeDt, 2, 1);
    cg->addWidget(cboBankName, 2, 2);
    for (int c = 0; c < 3; ++c)
        cg->setColumnStretch(c, 1);
    for (QWidget *w : {static_cast<QWidget *>(txtChequeNo), static_cast<QWidget *>(txtChequeDt),
                       static_cast<QWidget *>(cboBankName)})
        w->installEventFilter(this);
    fraBroker = qpFrame(this, "fraBroker");
    auto *bg = new QVBoxLayout(fraBroker);
    bg->addWidget(new QLabel(QStringLiteral("Agent Name"), fraBroker));
    cboBrokerName = new QComboBox(fraBroker);
    cboBrokerName->setObjectName(QStringLiteral("cboBrokerName"));
    cboBrokerName->setEditable(true);
    cboBrokerName->installEventFilter(this);
    bg->addWidget(cboBrokerName);
    row->addWidget(fraCheque);
    row->addWidget(fraBroker);
    root->addLayout(row);

    // Bills settled.
    fraRef = qpFrame(this, "fraRef");
    auto *rg = new QGridLayout(fraRef);
    rg->addWidget(new QLabel(QStringLiteral("Adjust This Invoice Value"), fraRef), 0, 0, 1, 4);
    LvRef = qpList(fraRef, "LvRef",
                   {"RefID", "RefNo", "Bill No.", "Date", "Entry", "Ref. Amt.", "Adj. Amt.", "Bal. Amt."});
    LvRef->setColumnHidden(0, true);
    LvRef->setColumnHidden(1, true);
    LvRef->setMinimumHeight(120);
    // Widths are in twips at 15 to a pixel: 1200 becomes 80 and 1500 becomes 100. RefID and RefNo
    // are hidden, so the loop starts at column 2.
    const int refTwips[8] = {0, 0, 1200, 1300, 1400, 1500, 1500, 1500};
    for (int k = 2; k < 8; ++k)
        LvRef->setColumnWidth(k, refTwips[k] / 15);
    LvRef->installEventFilter(this);
    rg->addWidget(LvRef, 1, 0, 1, 4);
    txtAdjAmt = qpBox(fraRef, "txtAdjAmt");
    txtAdjAmt->installEventFilter(this);
    txtAdjAmt->hide();
    lblRefBillAmt = new QLabel(QStringLiteral("0"), fraRef);
    lblRefBillAmt->setObjectName(QStringLiteral("lblRefBillAmt"));
    lblRefRectAmt = new QLabel(QStringLiteral("0"), fraRef);
    lblRefRectAmt->setObjectName(QStringLiteral("lblRefRectAmt"));
    lblRefBalAmt = new QLabel(QStringLiteral("0"), fraRef);
    lblRefBalAmt->setObjectName(QStringLiteral("lblRefBalAmt"));
    cmdContinue = qpButton(fraRef, "cmdContinue", QStringLiteral("&Continue"));
    cmdCloseRef = qpButton(fraRef, "cmdCloseRef", QStringLiteral("C&lose"));
    rg->addWidget(new QLabel(QStringLiteral("Adj. Amt. :"), fraRef), 2, 0);
    rg->addWidget(txtAdjAmt, 2, 1);
    rg->addWidget(new QLabel(QStringLiteral("Total Amt."), fraRef), 3, 0);
    rg->addWidget(lblRefBillAmt, 3, 1);
    rg->addWidget(new QLabel(QStringLiteral("Adjusted Amt."), fraRef), 4, 0);
    rg->addWidget(lblRefRectAmt, 4, 1);
    rg->addWidget(new QLabel(QStringLiteral("Balance Amt."), fraRef), 5, 0);
    rg->addWidget(lblRefBalAmt, 5, 1);
    rg->addWidget(cmdContinue, 4, 3);
    rg->addWidget(cmdCloseRef, 5, 3);
    connect(cmdContinue, &QPushButton::clicked, this, &frmQuickPayment::cmdContinue_Click);
    connect(cmdCloseRef, &QPushButton::clicked, fraRef, &QWidget::hide);
    root->addWidget(fraRef);

    // Print.
    fraPrint = qpFrame(this, "fraPrint");
    auto *pg = new QHBoxLayout(fraPrint);
    pg->addWidget(new QLabel(QStringLiteral("PRINT"), fraPrint));
    optVoucher = new QRadioButton(QStringLiteral("Print Vouchers"), fraPrint);
    optVoucher->setObjectName(QStringLiteral("optVoucher"));
    optVoucher->setChecked(true);
    optCheque = new QRadioButton(QStringLiteral("Print Cheque"), fraPrint);
    optCheque->setObjectName(QStringLiteral("optCheque"));
    cboPrint = new QComboBox(fraPrint);
    cboPrint->setObjectName(QStringLiteral("cboPrint"));
    cboPrint->setMinimumWidth(150);
    // cmdPrint_Click shows this list when there are cheque formats to choose from, and
    // qpPrintLayout takes its visibility as the sign that one was offered.
    cboPrint->hide();
    cmdPreview = qpButton(fraPrint, "cmdPreview", QStringLiteral("Previe&w"));
    cmdPrint1 = qpButton(fraPrint, "cmdPrint1", QStringLiteral("&Print"));
    cmdClosePrint = qpButton(fraPrint, "Image5", QStringLiteral("X"));
    for (QWidget *w : {static_cast<QWidget *>(optVoucher), static_cast<QWidget *>(optCheque),
                       static_cast<QWidget *>(cboPrint), static_cast<QWidget *>(cmdPreview),
                       static_cast<QWidget *>(cmdPrint1), static_cast<QWidget *>(cmdClosePrint)})
        pg->addWidget(w);
    pg->addStretch(1);
    connect(cmdPreview, &QPushButton::clicked, this, &frmQuickPayment::cmdPreview_Click);
    connect(cmdPrint1, &QPushButton::clicked, this, &frmQuickPayment::cmdPrint1_Click);
    connect(cmdClosePrint, &QPushButton::clicked, fraPrint, &QWidget::hide);
    root->addWidget(fraPrint);

    // Import.
    fraImport = qpFrame(this, "fraImport");
    auto *ig = new QGridLayout(fraImport);
    ig->addWidget(new QLabel(QStringLiteral("Import Invoices From Excel Sheet"), fraImport), 0, 0, 1, 3);
    cmdCloseImport = qpButton(fraImport, "lblClose1", QStringLiteral("X"));
    ig->addWidget(cmdCloseImport, 0, 3);
    ig->addWidget(new QLabel(QStringLiteral("Step 1. Select Excel File that contains purchase items data"), fraImport), 1, 0);
    txtExcelFilePath = qpBox(fraImport, "txtExcelFilePath");
    cmdSelectExcelFile = qpButton(fraImport, "cmdSelectExcelFile", QStringLiteral("&Select File"));
    ig->addWidget(txtExcelFilePath, 1, 1, 1, 2);
    ig->addWidget(cmdSelectExcelFile, 1, 3);
    ig->addWidget(new QLabel(QStringLiteral("Step 2. Enter Total No. of Entries to import"), fraImport), 2, 0);
    txtNoOfRecords = qpBox(fraImport, "txtNoOfRecords");
    ig->addWidget(txtNoOfRecords, 2, 1);
    ig->addWidget(new QLabel(QStringLiteral("Step 3. Click here to confirm "), fraImport), 3, 0);
    cmdImportData = qpButton(fraImport, "cmdImportData", QStringLiteral("&Import Data"));
    ig->addWidget(cmdImportData, 3, 1);
    ig->addWidget(new QLabel(QStringLiteral("Sample File = \"Payment Receipt Import.xlsx\" in your software Folder"), fraImport),
                  4, 0, 1, 4);
    connect(cmdCloseImport, &QPushButton::clicked, fraImport, &QWidget::hide);
    connect(cmdSelectExcelFile, &QPushButton::clicked, this, [this] {
        const QString f = FileDialogs::OpenFile(this, QStringLiteral("Select Only Excel File"), QString(),
                                                QStringLiteral("Workbooks (*.xlsx);;All files (*)"));
        if (!f.isEmpty())
            txtExcelFilePath->setText(f);
    });
    connect(cmdImportData, &QPushButton::clicked, this, &frmQuickPayment::cmdImportData_Click);
    root->addWidget(fraImport);

    // Attachments.
    fraAttachements = qpFrame(this, "fraAttachements");
    auto *tg = new QVBoxLayout(fraAttachements);
    tg->addWidget(new QLabel(QStringLiteral("Attachments with this Voucher"), fraAttachements));
    Grid2 = new QTableWidget(0, 7, fraAttachements);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->setHorizontalHeaderLabels({"id", "Title", "Add", "File Name & Path", "See", "Go", "Del"});
    Grid2->setColumnHidden(0, true);
    Grid2->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    Grid2->setMinimumHeight(120);
    tg->addWidget(Grid2);
    auto *tb = new QHBoxLayout;
    cmdAddAttachment = qpButton(fraAttachements, "cmdEdit6", QStringLiteral("Add Row"));
    cmdCloseAttachments = qpButton(fraAttachements, "cmdEdit7", QStringLiteral("Close"));
    tb->addWidget(cmdAddAttachment);
    tb->addStretch(1);
    tb->addWidget(cmdCloseAttachments);
    tg->addLayout(tb);
    connect(cmdAddAttachment, &QPushButton::clicked, this, [this] { Grid2->insertRow(Grid2->rowCount()); });
    connect(cmdCloseAttachments, &QPushButton::clicked, this, &frmQuickPayment::CloseAttachments);
    connect(Grid2, &QTableWidget::cellClicked, this, &frmQuickPayment::AttachmentCell);
    root->addWidget(fraAttachements);

    // Tab settings.
    fraSettings = qpFrame(this, "fraSettings");
    auto *sg = new QGridLayout(fraSettings);
    sg->addWidget(new QLabel(QStringLiteral("Tab Settings"), fraSettings), 0, 0, 1, 4);
    const char *tabs[8] = {"Date", "Payment Mode", "Receipt No.", "Account Name",
                           "Total Amount", "Discount Amt.", "Cash Amount", "Remarks"};
    // The order of these eight boxes must match the fields array in the Apply handler, which pairs
    // them by index. They fall into two rows of four: k = 5 lands in grid row 2, column 1.
    for (int k = 0; k < 8; ++k) {
        chkTab[k] = new QCheckBox(QString::fromLatin1(tabs[k]), fraSettings);
        chkTab[k]->setObjectName(QStringLiteral("chkTab%1").arg(k));
        chkTab[k]->setChecked(true);
        sg->addWidget(chkTab[k], 1 + k / 4, k % 4);
    }
    cmdApply = qpButton(fraSettings, "cmdApply", QStringLiteral("&Apply"));
    sg->addWidget(cmdApply, 3, 3);
    connect(cmdApply, &QPushButton::clicked, this, [this] {
        QWidget *fields[8] = {txtDate, cboAccountName1, txtVchNo, txtAccountName, txtAmount, txtDiscountAmount,
                              txtPaymentAmount, cboShortNarration};
        // An unticked box gives its field ClickFocus, so Tab passes it by while a click still
        // reaches it. The Enter steps in eventFilter set the focus directly and do not look at
        // this policy. The handler stores the choice nowhere but in the widgets.
        for (int k = 0; k < 8; ++k)
            fields[k]->setFocusPolicy(chkTab[k]->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        fraSettings->hide();
    });
    root->addWidget(fraSettings);

    // Hidden boxes that carry state between the parts of the screen.
    Frame2 = qpFrame(this, "Frame2");
    auto *hg = new QHBoxLayout(Frame2);
    // Ids and amounts are kept here as text. toLongLong reads an empty box as 0, which
    // cmdDelete_Click, for one, takes as no voucher. Writing txtTranType has an effect of its own:
    // once the constructor has connected it, a changed text runs kindChanged.
    txtTranType = qpBox(Frame2, "txtTranType");
    txtVoucherID = qpBox(Frame2, "txtVoucherID");
    txtAccountID1 = qpBox(Frame2, "txtAccountID1");
    txtUnderGroupID1 = qpBox(Frame2, "txtUnderGroupID1");
    txtAccountID = qpBox(Frame2, "txtAccountID");
    txtAccountsGroupID = qpBox(Frame2, "txtAccountsGroupID");
    txtPaymentAmount = qpBox(Frame2, "txtPaymentAmount");
    txtAvailable = qpBox(Frame2, "txtAvailable");
    txtIndex = qpBox(Frame2, "txtIndex");
    txtTagID = qpBox(Frame2, "txtTagID");
    for (QLineEdit *e : {txtTranType, txtVoucherID, txtAccountID1, txtUnderGroupID1, txtAccountID, txtAccountsGroupID,
                         txtPaymentAmount, txtAvailable, txtIndex, txtTagID})
        hg->addWidget(e);
    root->addWidget(Frame2);
}

void frmQuickPayment::buildList(QVBoxLayout *root)
{
    Lv1 = qpList(this, "Lv1",
                 {"VoucherID", "Rec. No.", "Account", "Ch No.", "Ch Dt.", "Bank", "Total Amt.", "Dis Amt.",
                  "Cash Amt.", "Remarks"});
    Lv1->setMinimumHeight(140);
    Lv1->installEventFilter(this);
    LayOutDayColumns(QuickVoucher::kCashGroup);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmQuickPayment::OpenSelectedVoucher);
    root->addWidget(Lv1, 1);

    auto *bottom = new QGridLayout;
    txtTotalAmount = qpBox(this, "txtTotalAmount");
    txtTotalDiscountAmt = qpBox(this, "txtTotalDiscountAmt");
    txtTotalPaymentAmt = qpBox(this, "txtTotalPaymentAmt");
    const char *captions[3] = {"Total Amount", "Total Discount Amt", "Total Cash Amt."};
    QLineEdit *totals[3] = {txtTotalAmount, txtTotalDiscountAmt, txtTotalPaymentAmt};
    for (int k = 0; k < 3; ++k) {
        totals[k]->setReadOnly(true);
        totals[k]->setAlignment(Qt::AlignRight);
        totals[k]->setText(QStringLiteral("0"));
        bottom->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, 4 + k);
        bottom->addWidget(totals[k], 1, 4 + k);
    }
    auto *nav = new QFrame(this);
    nav->setObjectName(QStringLiteral("fraNavigation"));
    auto *ng = new QHBoxLayout(nav);
    cmdFirst = qpButton(nav, "cmdFirst", QStringLiteral("|<<"));
    cmdPrev = qpButton(nav, "cmdPrev", QStringLiteral("<<"));
    cmdNext = qpButton(nav, "cmdNext", QStringLiteral(">>"));
    cmdLast = qpButton(nav, "cmdLast", QStringLiteral(">>|"));
    for (QPushButton *b : {cmdFirst, cmdPrev, cmdNext, cmdLast})
        ng->addWidget(b);
    cmdDelete = qpButton(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdAttach = qpButton(this, "cmdAttach", kQpAttach);
    cmdPrint = qpButton(this, "cmdPrint", QStringLiteral("&Print"));
    bottom->addWidget(nav, 1, 0);
    bottom->addWidget(cmdDelete, 1, 1);
    bottom->addWidget(cmdAttach, 1, 2);
    bottom->addWidget(cmdPrint, 1, 3);
    root->addLayout(bottom);
    auto *shortcut = new QLabel(QStringLiteral("  [Alt+X - Import From Excel]   [Ctlr+R - Register]  [F3 - Add Account]  "
                                               "[F1 - Edit Account]  [Up - Next Date]  [Down - Prev. Date]  [Esc - Close]"),
                                this);
    shortcut->setObjectName(QStringLiteral("Label20"));
    WrapBetweenKeys(shortcut);
    root->addWidget(shortcut);

    connect(cmdFirst, &QPushButton::clicked, this, &frmQuickPayment::cmdFirst_Click);
    connect(cmdLast, &QPushButton::clicked, this, &frmQuickPayment::cmdLast_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmQuickPayment::cmdNext_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmQuickPayment::cmdDelete_Click);
    connect(cmdAttach, &QPushButton::clicked, this, &frmQuickPayment::cmdAttach_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmQuickPayment::cmdPrint_Click);
}

// ---- Settings and activation ----

void frmQuickPayment::GetEntrySetting()
{
    // coalesce turns a null into an empty text or 0, so the tests below see plain values. An
    // Options table with no row leaves the settings as they were, and with several rows the last
    // one read counts.
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT coalesce(OT78, ''), coalesce(OT33, ''), coalesce(ON7, 0), "
                                                      "coalesce(ON44, 0), coalesce(ON47, 0), "
                                                      "coalesce(AllowRestrictedEntries, '') FROM Options"));
        while (q.next()) {
            m_requireAgentName = q.value(0).toString();
            m_focusDateAfterSave = q.value(1).toString();
            m_negativeCashWarning = q.value(2).toInt();
            m_showGroups = q.value(3).toInt();
            txtVchNo->setReadOnly(q.value(4).toInt() == 1);
            cboAccountsGroupName->setVisible(m_showGroups == 1);
            m_allowRestricted = q.value(5).toString();
        }
        if (!QuickVoucherPrint::ChequeFormats(gCatalogDb).isEmpty())
            m_hasChequeFormats = QStringLiteral("Y");
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Coming back to the window reads the numbering mode and the SMS templates again, since both can
// be changed elsewhere while this window stays open.
bool frmQuickPayment::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Activate();
    return QWidget::event(e);
}

void frmQuickPayment::Activate()
{
    GetVchNumber();
    try {
        m_smsOnSave = PartySms::AnyMarked(gCompanyDb, PartySms::QuickTemplateNames()) ? 1 : 0;
    } catch (const std::exception &) {
        m_smsOnSave = 0;
    }
}

// Reads m_numberingMode, by which ProposeVchNo decides whether to offer a number and alreadyrecno
// whether to look for duplicates. An empty txtTranType, as during construction, counts as a quick
// payment. The number box is not written here; a caller that wants a new number follows with
// readyVchNo.
void frmQuickPayment::GetVchNumber()
{
    const QString column = QuickVoucher::NumberingColumn(txtTranType->text().isEmpty()
                                                             ? QuickVoucher::kQuickPayment
                                                             : txtTranType->text());
    if (column.isEmpty())
        return;  // the simple kinds keep the mode read last
    try {
        m_numberingMode = VoucherStore::NumberingMode(gCompanyDb, column);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

bool frmQuickPayment::isPaymentKind() const
{
    return QuickVoucher::IsPaymentKind(txtTranType->text().isEmpty() ? QuickVoucher::kQuickPayment : txtTranType->text());
}

// ---- Date ----

void frmQuickPayment::setDate(const QDate &date)
{
    // A date outside the picker's range is ignored, and both boxes keep the date they had. An
    // accepted one also refreshes the party's balance through the picker's dateChanged signal when
    // a party is on the form.
    if (date < dtpDate->minimumDate() || date > dtpDate->maximumDate())
        return;
    dtpDate->setDate(date);
    txtDate->setText(FormatDMY(date));
}

// Completes a short date. A day alone gets today's month, so in July 5 becomes 5-07. A day and
// month then get the financial year's first calendar year, and its second if that falls outside
// the picker's range: for April 2024 to March 2025, 5.2 is tried as 5-2-2024, which is too early,
// and becomes 5-2-2025. A text of more than five characters is parsed as typed, with dots turned
// into dashes.
EntryDateBox::Reading frmQuickPayment::ReadTypedDate(const QString &typed) const
{
    QString t = typed.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (!t.isEmpty() && t.size() <= 2)
        t += QLatin1Char('-') + Clock::today().toString(QStringLiteral("MM"));
    QDate d;
    if (!t.isEmpty() && t.size() <= 5) {
        d = ParseUserDate(t + QLatin1Char('-') + gFYStartYear);
        if (!d.isValid() || d < dtpDate->minimumDate() || d > dtpDate->maximumDate())
            d = ParseUserDate(t + QLatin1Char('-') + gFYEndYear);
    } else {
        d = ParseUserDate(t);
    }
    return d.isValid() ? EntryDateBox::Reading{d, {}, {}} : EntryDateBox::Reading::Refused();
}

// Moves on to the payment mode once the typed date has been taken; a refused date returns false
// and the focus is not moved from here.
bool frmQuickPayment::CompleteDate()
{
    if (!EntryDateBox::Take(txtDate))
        return false;
    cboAccountName1->setFocus();
    return true;
}

// Looks the payment mode up by name and keeps its id and group. The group decides whether cheque
// details are asked for, whether cheque printing is offered and which day columns show, so this
// has to run before code that reads txtUnderGroupID1.
void frmQuickPayment::GETAccount1ID()
{
    const auto a = QuickVoucher::FindAccount(gCompanyDb, cboAccountName1->currentText());
    if (!a)
        return;
    txtAccountID1->setText(QString::number(a->id));
    txtUnderGroupID1->setText(QString::number(a->groupId));
}

// Takes the party name in the box as final: keeps the id, the mobile number for the SMS and
// whether the party settles bill by bill, then moves to the cheque frame or the amount. A name
// that matches no account returns first, and nothing changes.
void frmQuickPayment::GETAccountID()
{
    const auto a = QuickVoucher::FindAccount(gCompanyDb, txtAccountName->text());
    if (!a)
        return;
    // m_billsParty is the account whose bills m_bills holds, 0 for none. With the bills of account
    // 12 loaded, confirming 12 again keeps the adjustments, while account 15 discards them so that
    // they cannot be saved under another party.
    if (a->id != m_billsParty) {
        // Bills belong to one party: a change of party empties the list.
        m_bills.clear();
        m_billsParty = 0;
        LvRef->clear();
    }
    txtAccountID->setText(QString::number(a->id));
    txtAccountName->setText(a->name);
    m_partyMobile = a->mobile;
    m_partyBillByBill = a->billByBill;
    fraAccount->hide();
    if (txtUnderGroupID1->text().toLongLong() == QuickVoucher::kBankGroup) {
        fraCheque->show();
        txtChequeNo->setFocus();
    } else {
        txtAmount->setFocus();
    }
}

void frmQuickPayment::LvLoadAccount()
{
    // Stays 0 unless the option for groups is on and the box names something other than all
    // groups.
    qint64 group = 0;
    if (m_showGroups == 1 && cboAccountsGroupName->currentText() != QLatin1String("---All Groups---"))
        group = txtAccountsGroupID->text().toLongLong();
    try {
        // A failed read leaves both m_parties and the visible list as they were. The items are
        // added in the order of m_parties, which the selection handler and ChooseParty rely on
        // when they turn a row number into a party.
        m_parties = QuickVoucher::SearchParties(gCompanyDb, txtAccountName->text(), txtAccountID1->text().toLongLong(), group);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    LvAccount->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(int(m_parties.size()));
    for (const QuickVoucher::PartyRow &p : m_parties) {
        auto *it = new QTreeWidgetItem(QStringList{QString::number(p.id), p.name, p.groupName, p.city, p.area, p.closing});
        it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    LvAccount->addTopLevelItems(items);
}

void frmQuickPayment::ShowParty(const QuickVoucher::PartyRow &p)
{
    lblDetails->setText(QStringLiteral("%1\n%2 %3\n%4\nPhone: %5  Mobile: %6\nGSTIN: %7  PAN: %8\nAadhaar: %9")
                            .arg(p.name, p.address, p.address2, p.city, p.phone, p.mobile, p.gstin, p.pan, p.aadhaar));
}

void frmQuickPayment::ChooseParty()
{
    const int i = LvAccount->indexOfTopLevelItem(LvAccount->currentItem());
    if (i < 0 || i >= int(m_parties.size()))
        return;
    // This is a copy because LvLoadAccount below replaces m_parties, and a reference into the old
    // vector would dangle.
    const QuickVoucher::PartyRow p = m_parties[size_t(i)];
    m_partyCarried = false;
    txtAccountID->setText(QString::number(p.id));
    txtAccountName->setText(p.name);
    LvLoadAccount();
    GETAccountID();
    // GETAccountID has just picked a focus by the group stored earlier. This call refreshes the
    // group, and the test that follows decides again between cheque details and amount.
    GETAccount1ID();
    if (QuickVoucher::IsBankGroup(txtUnderGroupID1->text().toLongLong())) {
        fraCheque->show();
        txtChequeNo->setFocus();
    } else {
        txtAmount->setFocus();
    }
    if (m_requireAgentName == QLatin1String("Y"))
        fraBroker->show();
    fraAccount->hide();
    GetPartyBalance();
}

// The balance depends on the party, the kind and the entry date, so a change of one of these has
// to be followed by this call. A name without an account shows the label for 0 and not another
// party's figure.
void frmQuickPayment::GetPartyBalance()
{
    try {
        const auto a = QuickVoucher::FindAccount(gCompanyDb, txtAccountName->text());
        const double b = a ? QuickVoucher::PartyBalance(gCompanyDb, a->id, txtTranType->text(), dtpDate->date()) : 0.0;
        lblBalance->setText(QuickVoucher::PartyBalanceLabel(b));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmQuickPayment::GetPartyBalance1()
{
    m_modeBalance->refresh();
}

void frmQuickPayment::kindChanged()
{
    // The screen shows the kind it was opened for, however it was opened (a
    // menu, the side bar, the home panel, a voucher reopened): the kind's
    // numbering and next number, its vouchers of the day and the balances in
    // its books. The party the other kind's last voucher left on the form
    // goes; a party being entered stays.
    if (cmdSave->text() == kQpSave && m_partyCarried && txtAmount->text().trimmed().isEmpty())
        dropParty();
    // The numbering mode has to be read before readyVchNo, because ProposeVchNo decides by it. In
    // update mode no number is proposed, so a reopened voucher keeps its own. The day list then
    // shows the new kind's vouchers for the same date and payment mode.
    GetVchNumber();
    readyVchNo();
    refreshBalances();
    Lv1Load();
}

// Clears the party together with what was derived from it: the id, both labels, the mobile number,
// the bill-by-bill flag and the loaded bills. A leftover mobile number or bill would belong to the
// old party while the next one is entered. The search list is reloaded last, now for an empty
// name.
void frmQuickPayment::dropParty()
{
    m_partyCarried = false;
    txtAccountName->clear();
    txtAccountID->clear();
    lblBalance->clear();
    lblDetails->clear();
    m_partyMobile.clear();
    m_partyBillByBill = false;
    m_bills.clear();
    m_billsParty = 0;
    LvRef->clear();
    GridTotAmt();
    LvLoadAccount();
}

// Switches between two column sets. The cash group hides the cheque number, cheque date and bank
// columns, which a width of 0 marks as hidden; any other group uses the bank set. Widths are twips
// at 15 to a pixel with the fraction cut off: 1000 becomes 66 and 3800 becomes 253.
void frmQuickPayment::LayOutDayColumns(qint64 group)
{
    const bool cash = group == QuickVoucher::kCashGroup;
    // The first column holds the tick and the voucher's id: wide enough for
    // both and its heading; the others give way so the list fits the window.
    const int cashWidths[10] = {1000, 1300, 3800, 0, 0, 0, 2000, 2000, 2000, 2300};
    const int bankWidths[10] = {1000, 1100, 2200, 1200, 1200, 1200, 1600, 1600, 1600, 2000};
    for (int k = 0; k < 10; ++k) {
        const int twips = cash ? cashWidths[k] : bankWidths[k];
        Lv1->setColumnHidden(k, twips == 0);
        Lv1->setColumnWidth(k, twips / 15);
    }
}

// ---- Numbering ----

void frmQuickPayment::ProposeVchNo()
{
    // Leaves the box alone for a reopened voucher, which keeps its number, and in the modes Manual
    // and Not Required, where none is proposed.
    if (cmdSave->text() != kQpSave || m_numberingMode == QLatin1String("Manual") ||
        m_numberingMode == QLatin1String("Not Required"))
        return;
    try {
        if (const auto n = QuickVoucher::ProposedVchNo(gCompanyDb, txtTranType->text(), m_numberingMode, dtpDate->date())) {
            txtVchNo->setText(QString::number(*n));
            // Kept exactly as the box shows it, so that readyVchNo can tell a number offered by
            // the screen from one the user typed.
            m_proposedVchNo = txtVchNo->text();
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmQuickPayment::readyVchNo()
{
    // A new number is proposed only while the box is empty or still holds the last proposal. If 41
    // was proposed and is still there, a change of kind may replace it; a typed 57 stays.
    const QString shown = txtVchNo->text().trimmed();
    if (shown.isEmpty() || shown == m_proposedVchNo)
        ProposeVchNo();
}

// Returns true when the entry may go on. Duplicates are looked for only with a new voucher in
// Automatic mode; a reopened voucher would find its own number as taken. A taken number shows the
// message, puts the focus back in the box and returns false.
bool frmQuickPayment::alreadyrecno()
{
    if (cmdSave->text() != kQpSave || m_numberingMode != QLatin1String("Automatic"))
        return true;
    if (!QuickVoucher::VchNoTaken(gCompanyDb, txtTranType->text(), txtVchNo->text()))
        return true;
    MsgBox::Show(QStringLiteral("Reciept No. Already Exits"), MsgBox::vbCritical, QString());
    txtVchNo->setFocus();
    return false;
}

// ---- Bills ----

void frmQuickPayment::LvLoadRef()
{
    try {
        // When a stored voucher is being changed, its own id goes along as the one to exclude, so
        // that its earlier settlement does not count against the bills it settles again. A new
        // voucher passes 0.
        const qint64 exclude = cmdSave->text() == kQpSave ? 0 : txtVoucherID->text().toLongLong();
        m_bills = QuickVoucher::LoadOpenBills(gCompanyDb, txtAccountID->text().toLongLong(), exclude);
        m_billsParty = txtAccountID->text().toLongLong();
        // Spreads the total over the bills as a starting point, which the user can then change
        // bill by bill through AdjustRow. It reads the amount box, so the total has to be entered
        // before the bills are loaded.
        QuickVoucher::SpreadAmount(m_bills, AmountText::Value(txtAmount->text()));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    FillRefList();
    if (m_bills.empty()) {
        fraRef->hide();
        txtDiscountAmount->setFocus();
    } else {
        LvRef->setCurrentItem(LvRef->topLevelItem(0));
        LvRef->setFocus();
    }
}

// Draws m_bills in order, so that row n of the list is m_bills[n]. AdjustRow changes a bill by
// that number and then rewrites the two amounts in the same row.
void frmQuickPayment::FillRefList()
{
    LvRef->clear();
    for (const QuickVoucher::BillRow &b : m_bills) {
        auto *it = new QTreeWidgetItem(QStringList{QString::number(b.refId), QString::number(b.refNo), b.billNo, b.date,
                                                   b.entry, Format2(b.refAmount), PlainNumber(b.adjAmount),
                                                   PlainNumber(b.balAmount)});
        for (int c : {5, 6, 7})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        LvRef->addTopLevelItem(it);
    }
    GridTotAmt();
}

void frmQuickPayment::GridTotAmt()
{
    if (m_bills.empty()) {
        lblRefBillAmt->setText(QStringLiteral("0"));
        lblRefRectAmt->setText(QStringLiteral("0"));
        lblRefBalAmt->setText(QStringLiteral("0"));
        return;
    }
    const QuickVoucher::BillTotals t = QuickVoucher::TotalsOf(m_bills);
    lblRefBillAmt->setText(Format2(t.ref));
    lblRefRectAmt->setText(Format2(t.adj));
    lblRefBalAmt->setText(Format2(t.bal));
}

// Applies the typed amount to one bill and steps to the next. txtIndex counts from 1 and rows from
// 0: finishing row 0 of three bills selects row 1 and writes 2, and the key handler takes 1 off
// again. After the last bill the focus goes to Continue. A row outside the list, such as the -1
// that an empty txtIndex gives, is ignored.
void frmQuickPayment::AdjustRow(int row)
{
    if (row < 0 || row >= int(m_bills.size()))
        return;
    QuickVoucher::SetAdjusted(m_bills[size_t(row)], Val(txtAdjAmt->text()));
    if (QTreeWidgetItem *it = LvRef->topLevelItem(row)) {
        it->setText(6, Format2(m_bills[size_t(row)].adjAmount));
        it->setText(7, Format2(m_bills[size_t(row)].balAmount));
    }
    txtAdjAmt->hide();
    if (row + 1 < int(m_bills.size())) {
        LvRef->setCurrentItem(LvRef->topLevelItem(row + 1));
        txtIndex->setText(QString::number(row + 2));
        LvRef->setFocus();
    } else {
        cmdContinue->setFocus();
    }
    GridTotAmt();
}

void frmQuickPayment::cmdContinue_Click()
{
    // The adjustments are compared with the whole amount, not with the cash amount after discount.
    // When they do not match, the frame stays open for correction.
    const double total = AmountText::Value(txtAmount->text());
    if (!QuickVoucher::AdjustmentMatchesTotal(m_bills, total)) {
        MsgBox::Show(QuickVoucher::AdjustmentRefusal(total), MsgBox::vbInformation, QStringLiteral("Against This Bill"));
        return;
    }
    fraRef->hide();
    txtDiscountAmount->setFocus();
}

// ---- Day list and navigation ----

void frmQuickPayment::Lv1Load()
{
    // The list depends on the entry date, the kind and the payment mode, so it has to be loaded
    // again after a change of one of these. A failed read leaves the old list in place. List and
    // m_dayRows keep the same order, which cmdPrint_Click uses to pair a ticked row with its data.
    try {
        m_dayRows = QuickVoucher::DayList(gCompanyDb, dtpDate->date(), txtTranType->text(), cboAccountName1->currentText());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Lv1->clear();
    QList<QTreeWidgetItem *> items;
    for (const QuickVoucher::DayRow &r : m_dayRows) {
        auto *it = new QTreeWidgetItem(QStringList{QString::number(r.voucherId), r.recNo, r.account, r.chequeNo,
                                                   r.chequeDate, r.bank, r.total, r.discount, r.cash, r.remarks});
        // Column 0 carries the tick and the voucher id in one cell, and cmdDelete_Click reads both
        // from it. A reload starts with nothing ticked.
        it->setCheckState(0, Qt::Unchecked);
        for (int c : {6, 7, 8})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    Lv1->addTopLevelItems(items);
    const QuickVoucher::DayTotals t = QuickVoucher::TotalsOf(m_dayRows);
    txtTotalAmount->setText(t.total);
    txtTotalDiscountAmt->setText(t.discount);
    txtTotalPaymentAmt->setText(t.cash);
}

void frmQuickPayment::cmdFirst_Click()
{
    moveToKindDate(false);
}

void frmQuickPayment::cmdLast_Click()
{
    moveToKindDate(true);
}

// First and Last: the earliest or latest date of the kind, any payment mode.
void frmQuickPayment::moveToKindDate(bool last)
{
    const auto d = QuickVoucher::KindDate(gCompanyDb, txtTranType->text(), last);
    if (!d) {
        MsgBox::Show(QStringLiteral("No Record Found"), MsgBox::vbInformation, QString());
        return;
    }
    setDate(*d);
    txtDate->setFocus();
    Lv1Load();
}

void frmQuickPayment::cmdNext_Click()
{
    const QDate next = dtpDate->date().addDays(1);
    if (!QuickVoucher::HasVoucherOn(gCompanyDb, txtTranType->text(), next))
        return;
    setDate(next);
    txtDate->setFocus();
    Lv1Load();
}

void frmQuickPayment::OpenSelectedVoucher()
{
    QTreeWidgetItem *it = Lv1->currentItem();
    if (!it)
        return;
    gOpenRecordID = it->text(0).toLongLong();
    LoadQuickEntryForEdit(gOpenRecordID);
}

// ---- Save, clear, delete ----

Draft frmQuickPayment::CurrentDraft() const
{
    // Reads the boxes as they stand and refuses nothing; that is left to cmdSave_Click and to the
    // save itself. The date comes from the picker, so a typed date has to be taken by EntryDateBox
    // before this is called.
    Draft d;
    d.voucherId = txtVoucherID->text().toLongLong();
    d.updating = cmdSave->text() == kQpUpdate;
    d.kind = txtTranType->text().isEmpty() ? QuickVoucher::kQuickPayment : txtTranType->text();
    d.vchNoText = txtVchNo->text();
    d.numberingMode = m_numberingMode;
    d.proposedVchNo = m_proposedVchNo;
    d.date = dtpDate->date();
    d.paymentModeName = cboAccountName1->currentText();
    d.partyName = txtAccountName->text();
    d.total = AmountText::Value(txtAmount->text());
    d.discount = AmountText::Value(txtDiscountAmount->text());
    d.cash = Val(txtPaymentAmount->text());
    d.narration = cboShortNarration->currentText();
    d.chequeNo = txtChequeNo->text();
    d.chequeDate = txtChequeDt->text();
    d.bankName = cboBankName->currentText();
    d.requireAgent = m_requireAgentName == QLatin1String("Y");
    d.agentName = cboBrokerName->currentText();
    d.tagId = qint64(Val(txtTagID->text()));
    // The bills go along only while the name box still names the account they were loaded for. If
    // bills of account 12 are loaded and the box then names account 15 before GETAccountID has
    // run, m_billsParty is still 12, the ids differ and the draft stays without bills.
    const auto party = QuickVoucher::FindAccount(gCompanyDb, d.partyName);
    if (party && party->id == m_billsParty)
        d.bills = m_bills;
    // The caption is the flag: it changes from the plain text once CloseAttachments has counted a
    // path or ShowVoucher has loaded stored attachments.
    d.storeAttachments = cmdAttach->text() != kQpAttach;
    for (int r = 0; r < Grid2->rowCount(); ++r) {
        const QTableWidgetItem *title = Grid2->item(r, 1);
        const QTableWidgetItem *path = Grid2->item(r, 3);
        d.attachments.push_back({r, title ? title->text() : QString(), path ? path->text() : QString()});
    }
    return d;
}

// Works in a fixed order: right, date, freeze, amounts, then the store. The checks return before
// anything is written and leave the form as typed. SMS, confirmation and clearing come after the
// store, because they must not run for a refused voucher and the SMS needs the saved id.
void frmQuickPayment::cmdSave_Click()
{
    const bool updating = cmdSave->text() == kQpUpdate;
    if (!UserRights::RequireAction(UserRights::kAccountVoucher,
                                   updating ? UserRights::Right::Modify : UserRights::Right::Add))
        return;
    // The date on the screen, however its box was left.
    if (!EntryDateBox::Take(txtDate))
        return;
    Draft d = CurrentDraft();
    if (!CheckPaymentFreeze(d.date)) {
        SelectAllText(txtDate);
        return;
    }
    // A box's text that is no amount (too large, below zero, finer than a
    // paisa) is refused, never read as the number it begins with.
    for (const auto &[box, field] : {std::pair{txtAmount, QStringLiteral("Total Amount")},
                                     std::pair{txtDiscountAmount, QStringLiteral("Discount Amt.")}})
        if (const QString refusal = AmountText::Refusal(
                {{field, box->text(), AmountText::Sign::NotNegative, AmountText::kPaise}});
            !refusal.isEmpty()) {
            MsgBox::Show(refusal, MsgBox::vbInformation);
            box->setFocus();
            return;
        }
    // Tests the amount that CashAmount worked out from total and discount, not the total alone;
    // the focus still goes to the total.
    if (Val(txtPaymentAmount->text()) == 0) {
        MsgBox::Show(QStringLiteral("Amount can not be zero"), MsgBox::vbInformation);
        txtAmount->setFocus();
        return;
    }
    if (!QuickVoucher::DatesAllowed(gCompanyDb, d))
        return;
    qint64 id = 0;
    try {
        // The number text is passed by address so that the save can put the number it used into
        // the draft, which is copied for the SMS below.
        id = QuickVoucher::SaveVoucher(gCompanyDb, d, &d.vchNoText);
    } catch (const VoucherStore::VoucherError &e) {
        // A VoucherError is a refusal with its own text and title and, in some cases, the name of
        // the box it concerns, which makes the message critical. It is caught ahead of the general
        // handler, which would show the error without moving the focus.
        MsgBox::Show(e.text(), e.focus().isEmpty() ? MsgBox::vbInformation : MsgBox::vbCritical, e.title());
        if (e.focus() == QLatin1String("txtVchNo"))
            txtVchNo->setFocus();
        return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Clean leaves this id in place, so Delete with nothing ticked still refers to the voucher
    // just saved.
    txtVoucherID->setText(QString::number(id));
    // The text follows the commit: its failure is told with the
    // confirmation and never undoes or repeats the save.
    QString reply;
    Activate();  // the templates as they are now
    if (m_smsOnSave == 1) {
        Draft sent = d;
        sent.voucherId = id;
        reply = QuickVoucher::SendPartySms(gCompanyDb, gSmsDb, sent, m_partyMobile,
                                           {gSmsGatewayUrl, gSmsMobileParam, gSmsMessageParam})
                    .reply;
    }
    const QString kind = d.kind;
    MsgBox::Show(reply.isEmpty() ? kind + QStringLiteral(" Entry Saved")
                                 : kind + QStringLiteral(" Entry Saved") + QLatin1Char('\r') + reply,
                 MsgBox::vbInformation, QString());
    // Clean puts the form back in new mode before the balances and the day list are read again.
    // The focus is set after it because Clean itself ends in the date box; entering the number box
    // then proposes the following number.
    Clean();
    refreshBalances();
    if (m_focusDateAfterSave == QLatin1String("Y"))
        txtDate->setFocus();
    else
        txtVchNo->setFocus();
    Lv1Load();
}

void frmQuickPayment::Clean()
{
    // The order matters for the amounts: clearing the total and the discount makes the connected
    // handler write a cash amount again, so txtPaymentAmount is cleared after them. Date, payment
    // mode and party are left for the next voucher.
    for (QLineEdit *e : {txtVchNo, txtTagID, txtAmount, txtDiscountAmount, txtPaymentAmount, txtChequeDt, txtChequeNo})
        e->clear();
    Grid2->setRowCount(0);
    cmdAttach->setText(kQpAttach);
    cboShortNarration->setCurrentText(QString());
    cboBankName->setCurrentText(QString());
    // A following voucher never carries this one's bills.
    m_bills.clear();
    m_billsParty = 0;
    LvRef->clear();
    GridTotAmt();
    // Has to come before readyVchNo, since ProposeVchNo does nothing while the button says Update.
    setUpdateMode(false);
    // The party stays for the following voucher of this kind only.
    m_partyCarried = true;
    readyVchNo();
    txtDate->setFocus();
}

// The button's caption is where the mode is kept. Saving, numbering, bills and attachments compare
// it, so the mode has to be changed through here.
void frmQuickPayment::setUpdateMode(bool on)
{
    cmdSave->setText(on ? kQpUpdate : kQpSave);
}

// Deletes the ticked vouchers or, with none ticked, the one whose id is in txtVoucherID, after a
// question either way. In the second case the form is cleared afterwards, since it may show the
// deleted voucher; deleting ticked ones leaves the entry on the form alone.
void frmQuickPayment::cmdDelete_Click()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Delete))
        return;
    QList<qint64> ticked;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
        if (Lv1->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << Lv1->topLevelItem(i)->text(0).toLongLong();
    const QString kind = txtTranType->text();
    try {
        if (ticked.isEmpty()) {
            // A voucher deleted before (its id stays in the box) is not
            // reported as deleted again.
            const qint64 id = txtVoucherID->text().toLongLong();
            if (id <= 0 || !QuickVoucher::StoredDate(gCompanyDb, id)) {
                Lv1Load();
                return;
            }
            const int a = MsgBox::Show(QStringLiteral("Entries : ") + kind + QStringLiteral("\nDate ") +
                                           FormatDMY(dtpDate->date()) + QStringLiteral("\n\nAre you sure to Delete this entry?"),
                                       MsgBox::vbYesNo, QStringLiteral("Confirm Delete"));
            if (a == MsgBox::vbYes) {
                // DeleteVouchers can decline by returning false, without an exception. The code
                // then goes to the date box and skips both the success message and Clean.
                if (!QuickVoucher::DeleteVouchers(gCompanyDb, {id})) {
                    SelectAllText(txtDate);
                    return;
                }
                MsgBox::Show(kind + QStringLiteral(" Delete Sucessfully"), MsgBox::vbInformation);
                Clean();
            }
        } else {
            const int a = MsgBox::Show(QStringLiteral("You have selected to delete %1 entries of ").arg(ticked.size()) + kind +
                                           QStringLiteral("\n\nAre you sure to Delete these entries?"),
                                       MsgBox::vbYesNo | MsgBox::vbQuestion, QStringLiteral("Confirm Delete"));
            if (a == MsgBox::vbYes) {
                if (!QuickVoucher::DeleteVouchers(gCompanyDb, ticked)) {
                    SelectAllText(txtDate);
                    return;
                }
                MsgBox::Show(kind + QStringLiteral(" Delete Sucessfully"), MsgBox::vbInformation);
            }
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Lv1Load();
    refreshBalances();
}

// Reads again what a save elsewhere can have changed: the day list, the payment modes and the
// balances. The list's reload is passed as a function so that ListPlace can keep the user's place
// around it.
void frmQuickPayment::FollowSaves()
{
    ListPlace::Reload(Lv1, [this] { Lv1Load(); });
    refillPaymentModes();
    refreshBalances();
}

void frmQuickPayment::refillPaymentModes()
{
    // A cash or bank account made meanwhile (F3 here, or the account master)
    // joins the pick-only list; the account shown stays, also one the list
    // no longer offers (a reopened voucher keeps what it was saved with).
    const QString shown = cboAccountName1->currentText();
    QStringList modes;
    try {
        modes = QuickVoucher::PaymentModes(gCompanyDb, m_allowRestricted == QLatin1String("Y"));
    } catch (const std::exception &) {
        return;  // an unreadable list keeps the one shown
    }
    if (!shown.isEmpty() && !modes.contains(shown, Qt::CaseInsensitive))
        modes << shown;
    QStringList now;
    for (int i = 0; i < cboAccountName1->count(); ++i)
        now << cboAccountName1->itemText(i);
    if (now == modes)
        return;
    // clear() would otherwise report an empty name, and the connected handler would set
    // txtAvailable to 0 in the middle of the refill. MatchFixedString compares without regard to
    // case. If no account was shown before, findText gives -1 and the box stays without a choice.
    const bool blocked = cboAccountName1->blockSignals(true);
    cboAccountName1->clear();
    cboAccountName1->addItems(modes);
    cboAccountName1->setCurrentIndex(cboAccountName1->findText(shown, Qt::MatchFixedString));
    cboAccountName1->blockSignals(blocked);
}

void frmQuickPayment::refreshBalances()
{
    // The balances beside the boxes count every voucher saved or deleted.
    if (!txtAccountName->text().isEmpty())
        GetPartyBalance();
    GetPartyBalance1();
}

// Acts on the highlighted row, reached by the Delete key, and does not look at the ticks
// cmdDelete_Click uses. The form is not cleared, so an entry being typed survives.
void frmQuickPayment::DeleteSelectedVoucher()
{
    QTreeWidgetItem *it = Lv1->currentItem();
    if (!it || !UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Delete))
        return;
    const int a = MsgBox::Show(QStringLiteral("Are you sure to delete this entry\nEntry No.: ") + it->text(1) +
                                   QStringLiteral("\nName : ") + it->text(2),
                               MsgBox::vbYesNo, QStringLiteral("Confirm Delete"));
    if (a != MsgBox::vbYes)
        return;
    try {
        if (!QuickVoucher::DeleteVouchers(gCompanyDb, {it->text(0).toLongLong()}))
            return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Entry has been deleted sucessfully"), MsgBox::vbInformation);
    Lv1Load();
    refreshBalances();
}

// ---- Print ----

void frmQuickPayment::cmdPrint_Click()
{
    if (fraPrint->isVisible()) {
        fraPrint->hide();
        return;
    }
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    GETAccount1ID();
    fraPrint->show();
    // Cheques are offered only for a quick payment made from the bank group. Otherwise the cheque
    // button is hidden and the slip selected as well, because qpPrintLayout looks at what is
    // checked and a hidden cheque choice would still count.
    if (txtTranType->text() == QuickVoucher::kQuickPayment &&
        txtUnderGroupID1->text().toLongLong() == QuickVoucher::kBankGroup) {
        if (m_hasChequeFormats == QLatin1String("Y")) {
            cboPrint->clear();
            cboPrint->addItems(QuickVoucherPrint::ChequeFormats(gCatalogDb));
            cboPrint->show();
        } else {
            cboPrint->hide();
        }
        optCheque->show();
        optCheque->setChecked(true);
        optCheque->setFocus();
    } else {
        optCheque->hide();
        optVoucher->setChecked(true);
        optVoucher->setFocus();
    }
    // Collects the ticked rows with their positions. The second bound protects the index into
    // m_dayRows should the two lists differ in length.
    std::vector<QuickVoucherPrint::SlipSource> slips;
    for (int i = 0; i < Lv1->topLevelItemCount() && i < int(m_dayRows.size()); ++i)
        if (Lv1->topLevelItem(i)->checkState(0) == Qt::Checked)
            slips.push_back({i, m_dayRows[size_t(i)]});
    try {
        const QString mobile = QuickVoucherPrint::StageSlips(
            gCatalogDb, gCompanyDb, {dtpDate->date(), txtTranType->text(), cboAccountName1->currentText(), gUserName},
            slips);
        if (!slips.empty())
            m_partyMobile = mobile;
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

namespace {
// The layout the print frame's choice names: the slip, the chosen cheque
// format, or the built-in cheque. Preview and direct print use the same.
QString qpPrintLayout(const frmQuickPayment *w)
{
    if (w->optVoucher->isChecked())
        return QuickVoucherPrint::kSlipLayout;
    // The list of formats is shown only when there are any, so visible means that one could be
    // chosen. A chosen format without a layout falls through to the built-in cheque.
    if (w->cboPrint->isVisible()) {
        const QString chosen = QuickVoucherPrint::ChequeFormatLayout(gCatalogDb, w->cboPrint->currentText());
        if (!chosen.isEmpty())
            return chosen;
    }
    return QuickVoucherPrint::kChequeLayout;
}
}  // namespace

void frmQuickPayment::cmdPreview_Click()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    try {
        ReportPrintPipeline::HandOver h;
        // The layout must be settled before fraPrint is hidden. Once the frame is hidden, cboPrint
        // no longer counts as visible, and qpPrintLayout would return the built-in cheque in place
        // of the chosen format.
        h.layout = qpPrintLayout(this);
        h.orderByN1 = true;
        h.zoom = 110;
        h.mobile = m_partyMobile;
        fraPrint->hide();
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        MsgBox::Show(InfoText(e), MsgBox::vbInformation, QString());
    }
}

void frmQuickPayment::cmdPrint1_Click()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    try {
        // Prints the slips staged when the frame was opened, as the preview does; ticks changed
        // since then count once the frame has been closed and opened again. The frame stays open
        // here, so another copy can follow.
        QuickVoucherPrint::PrintDirect(gCatalogDb, qpPrintLayout(this), m_directPrintFile);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ---- Import ----

void frmQuickPayment::cmdImportData_Click()
{
    if (txtNoOfRecords->text().trimmed().isEmpty()) {
        MsgBox::Show(QStringLiteral("Enter No. of record"), MsgBox::vbInformation);
        txtNoOfRecords->setFocus();
        return;
    }
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Add))
        return;
    const QString kind = txtTranType->text().isEmpty() ? QuickVoucher::kQuickPayment : txtTranType->text();
    QuickVoucherImport::Outcome o;
    try {
        // Val takes the number a text begins with, so 25 rows gives a count of 25, and a text that
        // begins with none gives 0.
        o = QuickVoucherImport::Import(gCompanyDb, txtExcelFilePath->text(), int(Val(txtNoOfRecords->text())), kind);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(o.message, o.ok ? MsgBox::vbOKOnly : MsgBox::vbInformation);
    if (o.ok) {
        fraImport->hide();
        Lv1Load();
    }
}

// ---- Attachments ----

void frmQuickPayment::cmdAttach_Click()
{
    fraAttachements->show();
    if (cmdSave->text() == kQpSave) {
        Grid2->setRowCount(0);
        Grid2->setRowCount(11);
    }
}

void frmQuickPayment::CloseAttachments()
{
    fraAttachements->hide();
    // Counts the rows that have a path, since a blank row is no attachment. A count above 0 goes
    // into the button's caption, which is also what makes CurrentDraft ask for the attachments to
    // be stored.
    int count = 0;
    for (int r = 0; r < Grid2->rowCount(); ++r)
        if (Grid2->item(r, 3) && !Grid2->item(r, 3)->text().isEmpty())
            ++count;
    if (count > 0)
        cmdAttach->setText(QStringLiteral("Attach = %1").arg(count));
}

void frmQuickPayment::AttachmentCell(int row, int column)
{
    // Some columns act as buttons: 2 picks a file and fills title and path, 4 opens the path and 6
    // removes the row. Cancelling the file dialog gives an empty name and leaves the row as it
    // was.
    if (column == 2) {
        const QString f = FileDialogs::OpenFile(this, QStringLiteral("Attach"), QString(),
                                                QStringLiteral("Pictures (*.jpg);;All files (*)"));
        if (f.isEmpty())
            return;
        Grid2->setItem(row, 1, new QTableWidgetItem(QFileInfo(f).fileName()));
        Grid2->setItem(row, 3, new QTableWidgetItem(QFileInfo(f).absoluteFilePath()));
    } else if (column == 4) {
        // Only an existing regular file that is not a program is opened.
        const QString path = Grid2->item(row, 3) ? Grid2->item(row, 3)->text() : QString();
        if (QuickVoucher::AttachmentOpens(path))
            UrlOpener::Open(QFileInfo(path).absoluteFilePath());
    } else if (column == 6) {
        Grid2->removeRow(row);
    }
}

// ---- Reopening ----

void frmQuickPayment::ShowVoucher(const Draft &d)
{
    // Update mode comes first because writing the kind below can start kindChanged. With the
    // button on Save that could drop the party and propose a new number; on Update it does
    // neither.
    setUpdateMode(true);
    cmdAttach->setText(kQpAttach);
    cmdDelete->setEnabled(true);
    txtVoucherID->setText(QString::number(d.voucherId));
    txtTranType->setText(d.kind);
    lblHeader->setText(d.kind.toUpper());
    txtVchNo->setText(d.vchNoText);
    dtpDate->setDate(d.date);
    txtDate->setText(FormatDMY(d.date));
    // Setting these two amounts runs the cash handler, so the stored cash amount is written after
    // them, further down, and is the one that stands.
    txtDiscountAmount->setText(PlainNumber(d.discount));
    txtAmount->setText(PlainNumber(d.total));
    // A voucher keeps the account it was saved with, also one the list no
    // longer offers (a restricted head).
    if (cboAccountName1->findText(d.paymentModeName, Qt::MatchFixedString) < 0 && !d.paymentModeName.isEmpty())
        cboAccountName1->addItem(d.paymentModeName);
    cboAccountName1->setCurrentIndex(cboAccountName1->findText(d.paymentModeName, Qt::MatchFixedString));
    txtAccountName->setText(d.partyName);
    txtPaymentAmount->setText(PlainNumber(d.cash));
    cboShortNarration->setCurrentText(d.narration);
    txtChequeNo->setText(d.chequeNo);
    txtChequeDt->setText(d.chequeDate);
    cboBankName->setCurrentText(d.bankName);
    cboBrokerName->setCurrentText(d.agentName.isEmpty() ? QuickVoucher::kNoAgent : d.agentName);
    txtTagID->setText(QString::number(d.tagId));
    Grid2->setRowCount(0);
    for (const QuickVoucher::Attachment &a : d.attachments) {
        const int r = Grid2->rowCount();
        Grid2->insertRow(r);
        Grid2->setItem(r, 0, new QTableWidgetItem(QString::number(d.voucherId)));
        Grid2->setItem(r, 1, new QTableWidgetItem(a.title));
        Grid2->setItem(r, 3, new QTableWidgetItem(a.path));
    }
    if (!d.attachments.empty())
        cmdAttach->setText(QStringLiteral("&Attach = %1").arg(d.attachments.size()));
    // The payment account goes first because GETAccountID looks at its group to decide about the
    // cheque frame. The voucher's bills are assigned after GETAccountID, which empties m_bills
    // when the party differs from the one the old bills belonged to.
    GETAccount1ID();
    GETAccountID();
    const auto party = QuickVoucher::FindAccount(gCompanyDb, d.partyName);
    m_bills = d.bills;
    m_billsParty = party ? party->id : 0;
    FillRefList();
    LvLoadAccount();
    fraAccount->hide();
    m_partyCarried = false;
    // The balances of the voucher's own accounts.
    refreshBalances();
    // Comes after cmdDelete was enabled above, so that the user's rights have the last word on the
    // buttons.
    UserRights::GetUserPositionModify(UserRights::kAccountVoucher, cmdSave, cmdDelete, cmdPrint);
    txtDate->setFocus();
    Lv1Load();
}

// The voucher is read completely before the window is shown or touched, so a failed read or an id
// without a voucher leaves the screen as it was and returns false.
bool LoadQuickEntryForEdit(qint64 voucherId)
{
    std::optional<Draft> d;
    try {
        d = QuickVoucher::LoadVoucher(gCompanyDb, voucherId);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    if (!d)
        return false;
    auto *w = Windows::Show<frmQuickPayment>();
    if (!w)
        return false;
    w->ShowVoucher(*d);
    return true;
}

bool LoadQuickEntryForEdit()
{
    return LoadQuickEntryForEdit(gOpenRecordID);
}

// ---- Keys ----

void frmQuickPayment::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the innermost part first: the print frame, then the party list, then the
    // window, whose guard asks before a typed amount is dropped.
    if (event->key() == Qt::Key_Escape) {
        if (fraPrint->isVisible())
            fraPrint->hide();
        else if (fraAccount->isVisible())
            fraAccount->hide();
        else
            Windows::Close(this);
        return;
    }
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::AltModifier) {
        fraImport->show();
        return;
    }
    // F1 in the party box does not arrive here, because eventFilter uses it there to open the
    // account.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        fraSettings->setVisible(!fraSettings->isVisible());
        return;
    }
    QWidget::keyPressEvent(event);
}

// Gives Enter and some function keys their meaning in this screen and reacts when a box is entered
// or left. Returning true swallows a key so that the widget does not act on it too; the focus
// branches return false because the widget still needs those events.
bool frmQuickPayment::eventFilter(QObject *watched, QEvent *event)
{
    // An editable list's typing box speaks for its list.
    if (auto *edit = qobject_cast<QLineEdit *>(watched))
        if (auto *combo = qobject_cast<QComboBox *>(edit->parent()))
            watched = combo;
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtAccountName) {
            fraAccount->show();
            SelectAllText(txtAccountName);  // typing starts a new search
        } else if (watched == txtVchNo) {
            ProposeVchNo();
            SelectAllText(txtVchNo);
        } else if (watched == txtDate) {
            SelectAllText(txtDate);
        } else if (watched == cboShortNarration && cboShortNarration->currentText().isEmpty()) {
            try {
                // Adding items to an empty editable list selects the first one and writes it into
                // the box, so the text is emptied again afterwards; otherwise a remark nobody
                // chose could be saved. A box that already has text is not refilled.
                cboShortNarration->clear();
                cboShortNarration->addItems(QuickVoucher::Narrations(gCompanyDb, txtTranType->text()));
                cboShortNarration->setCurrentText(QString());
            } catch (const std::exception &) {
                // An unreadable narration list leaves the box free for typing.
            }
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == cboAccountName1) {
            GETAccount1ID();
            GetPartyBalance1();
        } else if (watched == dtpDate) {
            txtDate->setText(FormatDMY(dtpDate->date()));
        } else if (watched == cboAccountsGroupName) {
            if (cboAccountsGroupName->currentText() == QLatin1String("---All Groups---"))
                txtAccountsGroupID->setText(QStringLiteral("0"));
            else if (const auto g = QuickVoucher::FindGroup(gCompanyDb, cboAccountsGroupName->currentText()))
                txtAccountsGroupID->setText(QString::number(*g));
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    const bool enter = qpIsEnter(k);
    if (watched == txtDate && enter) {
        CompleteDate();
        return true;
    }
    if (watched == cboAccountName1) {
        if (enter) {
            // The id and group are refreshed first, since the column layout below depends on the
            // group.
            GETAccount1ID();
            Lv1Load();
            LayOutDayColumns(txtUnderGroupID1->text().toLongLong());
            if (cboAccountsGroupName->isVisible())
                cboAccountsGroupName->setFocus();
            else
                txtVchNo->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F3) {
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("QUICKENTRYCASH"),
                                 QStringLiteral("cboAccountsGroupName"), QStringLiteral("Cash-in-hand"));
            return true;
        }
    }
    if (watched == cboAccountsGroupName && enter) {
        if (cboAccountsGroupName->currentText() == QLatin1String("---All Groups---"))
            txtAccountsGroupID->setText(QStringLiteral("0"));
        else if (const auto g = QuickVoucher::FindGroup(gCompanyDb, cboAccountsGroupName->currentText()))
            txtAccountsGroupID->setText(QString::number(*g));
        LvLoadAccount();
        txtVchNo->setFocus();
        return true;
    }
    if (watched == txtVchNo && enter) {
        if (alreadyrecno())
            txtAccountName->setFocus();
        return true;
    }
    if (watched == txtAccountName) {
        if (k->key() == Qt::Key_Down && LvAccount->topLevelItemCount() > 0) {
            fraAccount->show();
            LvAccount->setFocus();
            if (!LvAccount->currentItem())
                LvAccount->setCurrentItem(LvAccount->topLevelItem(0));
            return true;
        }
        if (enter) {
            // A part of a name that leaves one account in the list takes it.
            if (LvAccount->topLevelItemCount() == 1 && !QuickVoucher::FindAccount(gCompanyDb, txtAccountName->text())) {
                LvAccount->setCurrentItem(LvAccount->topLevelItem(0));
                ChooseParty();
                return true;
            }
            GETAccountID();
            GetPartyBalance();
            if (m_requireAgentName == QLatin1String("Y"))
                fraBroker->show();
            return true;
        }
        if (k->key() == Qt::Key_F3) {
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("QUICKENTRYACCOUNT"));
            return true;
        }
        if (k->key() == Qt::Key_F1) {
            // LoadAccountForEdit takes no argument, so the context and the name in these two
            // globals have to be written before the call.
            gOpenContext = ModVoucherUpdate::kAccountNameWord;
            gOpenRecordName = txtAccountName->text();
            ModVoucherUpdate::LoadAccountForEdit();
            return true;
        }
    }
    if (watched == LvAccount) {
        if (enter) {
            ChooseParty();
            return true;
        }
        // On the first row, index 0, or with no current row, -1, Up leaves the list for the name
        // box; further down it moves within the list.
        if (k->key() == Qt::Key_Up && LvAccount->indexOfTopLevelItem(LvAccount->currentItem()) <= 0) {
            txtAccountName->setFocus();
            return true;
        }
    }
    if (watched == txtAmount && enter) {
        if (m_negativeCashWarning == 1 && Val(txtAvailable->text()) < 0)
            MsgBox::Show(QStringLiteral("Cash is going negative\n\nYou can disable this warning from options"),
                         MsgBox::vbInformation, QStringLiteral("Negative Cash Balance"));
        const QString kind = txtTranType->text();
        // Bills are offered to parties marked bill by bill, and only for the quick payment and
        // quick receipt kinds. LvLoadRef hides the frame again and goes on to the discount when no
        // bill is open; otherwise a match on Continue leads there.
        if (m_partyBillByBill && (kind == QuickVoucher::kQuickReceipt || kind == QuickVoucher::kQuickPayment)) {
            fraRef->show();
            LvLoadRef();
        } else {
            txtDiscountAmount->setFocus();
        }
        return true;
    }
    if (watched == txtDiscountAmount && enter) {
        // The agent is a detour: while its frame is open, the discount leads to the agent box, and
        // Enter there closes the frame and goes on to the remarks.
        if (fraBroker->isVisible())
            cboBrokerName->setFocus();
        else
            cboShortNarration->setFocus();
        return true;
    }
    if (watched == txtChequeNo && enter) {
        txtChequeDt->setFocus();
        return true;
    }
    if (watched == txtChequeDt && enter) {
        cboBankName->setFocus();
        return true;
    }
    if (watched == cboBankName && enter) {
        // This is the last of the three cheque boxes, so the frame is put away and the entry
        // continues at the amount, where a cash entry starts directly.
        fraCheque->hide();
        txtAmount->setFocus();
        return true;
    }
    if (watched == cboBrokerName) {
        if (enter) {
            fraBroker->hide();
            cboShortNarration->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F3) {
            MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("QUICKENTRYBROKER"));
            return true;
        }
    }
    if (watched == cboShortNarration) {
        if (enter) {
            if (cmdSave->isVisible())
                cmdSave->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F3) {
            MasterHandBack::Open(QStringLiteral("frmStdNarration"), QStringLiteral("PAYMENT"));
            return true;
        }
    }
    if (watched == LvRef && enter) {
        // Opens the adjustment box for the current bill with its present amount selected. Row 1,
        // the second bill, is stored as 2 in txtIndex, and the branch below turns it back into 1
        // for AdjustRow.
        const int row = LvRef->indexOfTopLevelItem(LvRef->currentItem());
        if (row >= 0) {
            txtIndex->setText(QString::number(row + 1));
            txtAdjAmt->setText(LvRef->currentItem()->text(6));
            txtAdjAmt->show();
            txtAdjAmt->setFocus();
            SelectAllText(txtAdjAmt);
        }
        return true;
    }
    if (watched == txtAdjAmt && enter) {
        AdjustRow(txtIndex->text().toInt() - 1);
        return true;
    }
    if (watched == Lv1) {
        if (k->key() == Qt::Key_Delete) {
            DeleteSelectedVoucher();
            return true;
        }
        if (enter)
            return true;  // only a double-click opens a listed voucher
    }
    return QWidget::eventFilter(watched, event);
}
