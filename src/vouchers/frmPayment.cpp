/*
 * Runs the entry screen for plain vouchers (payment, receipt, journal, contra and the two notes),
 * new or reopened. The voucher lives in m_draft. Its lines change there first, and the list and
 * totals are then drawn from it, while the header boxes are copied into it by readHeader just
 * before a save or a print. Enter walks the entry row from box to box through the event filter,
 * ending in Add, which puts the line into the draft. The caption of the save button doubles as the
 * mode: "&Save" for a new voucher, "&Update" for a stored one. Database work goes through the
 * PlainVouchers functions, and their exceptions are mostly caught here and shown.
 */
#include "vouchers/frmPayment.h"
#include "vouchers/PlainVoucherUi.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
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
#include "common/VoucherOpeners.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/balanceline/BalanceLine.h"
#include "ui/controls/datebox/EntryDateBox.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/controls/picklist/PickList.h"
#include "ui/grid/LynxGrid.h"
#include "ui/controls/picklist/EntryLine.h"

GARNAVO_REGISTER_WINDOW(frmPayment)

namespace frm_payment {

// The keys under which lists and registers reopen a plain voucher, and the
// ledger's copy of a journal as a new voucher.
[[maybe_unused]] const bool loadersRegistered = [] {
    // The six kinds share one loader because the draft read from the books brings its own kind and
    // heading. The lambda runs during static initialisation, so registering must not touch the
    // database; only the loader, called later, does.
    for (const char *key : {"Payment", "Receipt", "Journal", "Contra", "Debit Note", "Credit Note"})
        VoucherOpeners::RegisterLoader(QString::fromLatin1(key),
                                       [](qint64 id) { frmPayment::LoadPaymentForEdit(id, false); });
    // The same loader with asCopy set: the voucher is shown without its id, so saving it adds a
    // new entry instead of changing the old one.
    VoucherOpeners::RegisterLoader(QStringLiteral("Copy Journal"),
                                   [](qint64 id) { frmPayment::LoadPaymentForEdit(id, true); });
    return true;
}();

// Colours of an entry box at rest and with the focus; the lines list takes the same pair for its
// stripes.
constexpr unsigned kNormal = 0xF3F3ED;
constexpr unsigned kFocus = 0xFFFFFF;

// Attachments the "See" button never opens: programs and scripts.
bool runnable(const QFileInfo &f)
{
    // Keep the entries in lower case, since the suffix is lowered before the lookup. Only the part
    // after the last dot counts, so "Bill.pdf.EXE" is looked up as "exe" and matches.
    static const QStringList kinds{"exe", "com", "bat", "cmd", "msi", "scr", "ps1", "vbs", "js", "jar",
                                   "sh",  "bash", "py",  "pl",  "rb",  "run", "bin", "appimage", "desktop", "lnk"};
    // Either test is enough: a picture whose file carries the execute permission is refused
    // although its suffix is not on the list.
    return f.isExecutable() || kinds.contains(f.suffix().toLower());
}

// Captions of the button cells of an attachment row.
void buttonCaptions(LynxGrid *grid, int row)
{
    // A new row has no captions of its own, so whoever adds one calls this: Grid2Load,
    // showAttachments and the Add Row button.
    grid->setCellText(row, 2, QStringLiteral("..."));
    grid->setCellText(row, 4, QStringLiteral("See"));
    grid->setCellText(row, 5, QStringLiteral("Go"));
    grid->setCellText(row, 6, QStringLiteral("Del"));
}

}  // namespace frm_payment

// The order here matters. Widgets get their starting values before their signals are connected, so
// building the screen does not set off kindChanged or cboLoadAccount. The event filter follows
// once the children exist, and the first date, numbering mode and totals are read last, when the
// boxes they write to are ready.
frmPayment::frmPayment()
{
    setObjectName(QStringLiteral("frmPayment"));
    setWindowTitle(QStringLiteral("PAYMENT"));
    auto *root = new QVBoxLayout(this);

    lblHeader = PlainVoucherUi::HeaderLabel(this, QStringLiteral("PAYMENT"));
    root->addWidget(lblHeader);

    auto *head = new QHBoxLayout;
    auto *lDate = new QLabel(QStringLiteral("Date"), this);
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    // Ten characters hold a full dd-MM-yyyy date.
    txtDate->setMaxLength(10);
    txtDate->setFixedWidth(100);
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDate(Clock::today());
    auto *lNo = new QLabel(QStringLiteral("Vch No."), this);
    txtVchNo = new QLineEdit(this);
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtVchNo->setFixedWidth(90);
    lblImport = new QLabel(QStringLiteral("<a href=\"import\">Import Excel</a>"), this);
    lblImport->setObjectName(QStringLiteral("lblImport"));
    head->addWidget(lDate);
    head->addWidget(txtDate);
    head->addWidget(dtpDate);
    head->addSpacing(20);
    head->addWidget(lNo);
    head->addWidget(txtVchNo);
    head->addStretch(1);
    head->addWidget(lblImport);
    root->addLayout(head);

    auto *trans = new QFrame(this);
    trans->setObjectName(QStringLiteral("fraTransactions"));
    trans->setFrameShape(QFrame::StyledPanel);
    auto *tl = new QVBoxLayout(trans);
    tl->addWidget(new QLabel(QStringLiteral("Transactions"), trans));
    auto *entry = new QGridLayout;
    cboDC = new QComboBox(trans);
    cboDC->setObjectName(QStringLiteral("cboDC"));
    cboDC->addItems({QStringLiteral("D"), QStringLiteral("C")});
    cboAccountName = new QComboBox(trans);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setMinimumWidth(220);
    DropListOnFocus(cboAccountName);
    // The mouse finds the list the Enter in Dr./Cr. fills, and the number
    // the Enter walk proposes on its way.
    PickList::FillOnOpen(cboAccountName, [this] {
        readyVchNo();
        cboLoadAccount();
    });
    // An account chosen however it is chosen (a click on its row, the box
    // left showing it) shows its balance and, in an empty Amount, the amount
    // that balances the voucher, as the Enter walk shows them on its way: a
    // click on Add Line then adds what the boxes show.
    PickList::OnChosen(cboAccountName, [this] { AccountChosen(); });
    txtAmount = new QLineEdit(trans);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAmount->setAlignment(Qt::AlignRight);
    cboShortNarration = new QComboBox(trans);
    cboShortNarration->setObjectName(QStringLiteral("cboShortNarration"));
    cboShortNarration->setEditable(true);
    DropListOnFocus(cboShortNarration, 1.5);
    // Without NoInsert, Enter in an editable combo box adds the typed text to its list. A
    // narration typed here belongs to this line only.
    cboShortNarration->setInsertPolicy(QComboBox::NoInsert);
    entry->addWidget(new QLabel(QStringLiteral("Dr. / Cr."), trans), 0, 0);
    entry->addWidget(new QLabel(QStringLiteral("Account Name"), trans), 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("Amount"), trans), 0, 2);
    entry->addWidget(new QLabel(QStringLiteral("Short Narration"), trans), 0, 3);
    entry->addWidget(cboDC, 1, 0);
    entry->addWidget(cboAccountName, 1, 1);
    entry->addWidget(txtAmount, 1, 2);
    entry->addWidget(cboShortNarration, 1, 3);
    entry->addWidget(EntryLine::AddButton(trans, cboShortNarration), 1, 4);
    entry->setColumnStretch(1, 3);
    entry->setColumnStretch(3, 2);
    tl->addLayout(entry);
    lblBalance = new QLabel(trans);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    tl->addWidget(lblBalance);

    Lv1 = new QTreeWidget(trans);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setColumnCount(6);
    Lv1->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("DC"), QStringLiteral("Account Name"),
                          QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Short Narration")});
    // The hidden column 0 carries the account id. showLines writes the six columns in this order
    // and TakeListedLines reads them back by the same numbers, so a moved column must move in all
    // three places.
    Lv1->setColumnHidden(0, true);
    Lv1->setColumnWidth(1, 70);
    Lv1->setColumnWidth(2, 250);
    Lv1->setColumnWidth(3, 100);
    Lv1->setColumnWidth(4, 100);
    Lv1->headerItem()->setTextAlignment(3, Qt::AlignRight);
    Lv1->headerItem()->setTextAlignment(4, Qt::AlignRight);
    tl->addWidget(Lv1, 1);

    auto *tot = new QHBoxLayout;
    txtTotalDrAmount = new QLineEdit(trans);
    txtTotalDrAmount->setObjectName(QStringLiteral("txtTotalDrAmount"));
    txtTotalCrAmount = new QLineEdit(trans);
    txtTotalCrAmount->setObjectName(QStringLiteral("txtTotalCrAmount"));
    for (QLineEdit *e : {txtTotalDrAmount, txtTotalCrAmount}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(110);
    }
    tot->addStretch(1);
    tot->addWidget(new QLabel(QStringLiteral("Debit Total"), trans));
    tot->addWidget(txtTotalDrAmount);
    tot->addWidget(new QLabel(QStringLiteral("Credit Total"), trans));
    tot->addWidget(txtTotalCrAmount);
    tl->addLayout(tot);
    root->addWidget(trans, 1);

    auto *narr = new QHBoxLayout;
    narr->addWidget(new QLabel(QStringLiteral("Long Narration [F4]"), this));
    txtLongNarration = new QLineEdit(this);
    txtLongNarration->setObjectName(QStringLiteral("txtLongNarration"));
    narr->addWidget(txtLongNarration, 1);
    root->addLayout(narr);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const char *name, const QString &text) {
        return PlainVoucherUi::RowButton(this, buttons, name, text);
    };
    cmdAttach = button("cmdAttach", QStringLiteral("&Attach"));
    buttons->addStretch(1);
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    cmDelete = button("cmDelete", QStringLiteral("&Delete"));
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    // Delete appears only when LoadPaymentForEdit shows a stored voucher for change; clearScreen
    // hides it again.
    cmDelete->setVisible(false);
    root->addLayout(buttons);

    txtTranType = new QLineEdit(QStringLiteral("Payment"), this);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtVoucherID = new QLineEdit(this);
    txtVoucherID->setObjectName(QStringLiteral("txtVoucherID"));
    txtAccountID = new QLineEdit(this);
    txtAccountID->setObjectName(QStringLiteral("txtAccountID"));
    // These three boxes are never seen but hold state: the kind, the stored voucher's id and the
    // account's id. The kind is a box so that an opener can write it like any control and set off
    // kindChanged.
    for (QLineEdit *e : {txtTranType, txtVoucherID, txtAccountID})
        e->setVisible(false);

    // Attachment frame, shown over the screen.
    fraAttachements = new QFrame(this);
    // The frame is in no layout. placeFrame gives it size and position, and resizeEvent repeats
    // that while it is visible; the import frame below works the same way.
    fraAttachements->setObjectName(QStringLiteral("fraAttachements"));
    fraAttachements->setFrameShape(QFrame::Box);
    fraAttachements->setAutoFillBackground(true);
    {
        auto *l = new QVBoxLayout(fraAttachements);
        l->addWidget(new QLabel(QStringLiteral("Attachments with this Voucher"), fraAttachements));
        Grid2 = new LynxGrid(fraAttachements);
        Grid2->setObjectName(QStringLiteral("Grid2"));
        Grid2->setMinimumSize(520, 220);
        l->addWidget(Grid2, 1);
        auto *bl = new QHBoxLayout;
        cmdEdit6 = new QPushButton(QStringLiteral("Add &Row"), fraAttachements);
        cmdEdit6->setObjectName(QStringLiteral("cmdEdit6"));
        cmdEdit7 = new QPushButton(QStringLiteral("C&lose"), fraAttachements);
        cmdEdit7->setObjectName(QStringLiteral("cmdEdit7"));
        bl->addStretch(1);
        bl->addWidget(cmdEdit6);
        bl->addWidget(cmdEdit7);
        l->addLayout(bl);
    }
    fraAttachements->setVisible(false);

    // Excel import frame.
    fraImport = new QFrame(this);
    fraImport->setObjectName(QStringLiteral("fraImport"));
    fraImport->setFrameShape(QFrame::Box);
    fraImport->setAutoFillBackground(true);
    {
        auto *g = new QGridLayout(fraImport);
        auto *title = new QLabel(QStringLiteral("EXCEL DATA IMPORT UTILITY "), fraImport);
        QFont tf = title->font();
        tf.setBold(true);
        title->setFont(tf);
        g->addWidget(title, 0, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Step 1."), fraImport), 1, 0);
        g->addWidget(new QLabel(QStringLiteral("Select Excel File that contains purchase items data"), fraImport), 1, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Excel File Path"), fraImport), 2, 1);
        txtPath = new QLineEdit(fraImport);
        txtPath->setObjectName(QStringLiteral("txtPath"));
        g->addWidget(txtPath, 2, 2);
        cmdSelectExcelFile = new QPushButton(QStringLiteral("Select Excel File"), fraImport);
        cmdSelectExcelFile->setObjectName(QStringLiteral("cmdSelectExcelFile"));
        g->addWidget(cmdSelectExcelFile, 2, 3);
        g->addWidget(new QLabel(QStringLiteral("Step 2."), fraImport), 3, 0);
        g->addWidget(new QLabel(QStringLiteral("Enter Range of data (Leave blank for All)"), fraImport), 3, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("From Row No."), fraImport), 4, 1);
        txtFromRow = new QLineEdit(fraImport);
        txtFromRow->setObjectName(QStringLiteral("txtFromRow"));
        g->addWidget(txtFromRow, 4, 2);
        g->addWidget(new QLabel(QStringLiteral("To Row No."), fraImport), 5, 1);
        txtToRow = new QLineEdit(fraImport);
        txtToRow->setObjectName(QStringLiteral("txtToRow"));
        g->addWidget(txtToRow, 5, 2);
        g->addWidget(new QLabel(QStringLiteral("Step 3."), fraImport), 6, 0);
        g->addWidget(new QLabel(QStringLiteral("Confirm and import"), fraImport), 6, 1);
        cmdImportData = new QPushButton(QStringLiteral("&Import Data"), fraImport);
        cmdImportData->setObjectName(QStringLiteral("cmdImportData"));
        // No sheet layout for voucher lines is defined: nothing to import yet.
        cmdImportData->setEnabled(false);
        g->addWidget(cmdImportData, 6, 2);
        cmdClose1 = new QPushButton(QStringLiteral("Close"), fraImport);
        cmdClose1->setObjectName(QStringLiteral("cmdClose1"));
        g->addWidget(cmdClose1, 6, 3);
        auto *note = new QLabel(
            QStringLiteral("Sample Excel file format is given in \"Items Data Import.xls\" file in your application folder"),
            fraImport);
        note->setWordWrap(true);
        g->addWidget(note, 7, 0, 1, 4);
    }
    fraImport->setVisible(false);

    connect(cmdSave, &QPushButton::clicked, this, &frmPayment::Save);
    connect(cmDelete, &QPushButton::clicked, this, &frmPayment::Delete);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPayment::Print);
    connect(cmdAttach, &QPushButton::clicked, this, &frmPayment::ShowAttachments);
    // With the import frame up, Close puts away just the frame, and the next press closes the
    // window.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (fraImport->isVisible())
            fraImport->hide();
        else
            closeEntry();
    });
    connect(cmdEdit6, &QPushButton::clicked, this, [this] {
        frm_payment::buttonCaptions(Grid2, Grid2->AddItem());
        Grid2->setRedraw(true);
        Grid2->ColForceFit();
    });
    connect(cmdEdit7, &QPushButton::clicked, this, &frmPayment::CloseAttachments);
    connect(Grid2, &LynxGrid::CellButtonClick, this, &frmPayment::AttachmentButton);
    connect(lblImport, &QLabel::linkActivated, this, [this] { ShowImport(); });
    connect(cmdSelectExcelFile, &QPushButton::clicked, this, &frmPayment::SelectExcelFile);
    connect(cmdClose1, &QPushButton::clicked, fraImport, &QWidget::hide);
    // Lines entered, or an amount typed for the next, are dropped only after
    // Yes, however the window is closed.
    Windows::GuardEntry(this, [this] {
        // Date, number and narrations alone do not count as something entered.
        return Lv1->topLevelItemCount() > 0 || AmountText::Value(txtAmount->text()) != 0;
    });
    OpenLineOnKeysAndDoubleClick(Lv1, [this](int row) { TakeLineBack(row); });
    // The picker emits this when the user finishes editing it, not when code calls setDate. That
    // is why datepickaa, datepicker and showDraft write txtDate themselves after setting the
    // picker.
    connect(dtpDate, &QDateEdit::editingFinished, this, [this] { txtDate->setText(FormatDMY(dtpDate->date())); });
    // The balance on show is the account's the box names, on the entry date.
    m_balance = new BalanceLine(lblBalance, cboAccountName, dtpDate, [](const QString &name, const QDate &day) {
        // When PartyBalance gives no value, the label is made for a balance of 0, so the line is
        // not left showing another account's figure.
        return PlainVouchers::BalanceLabel(PlainVouchers::PartyBalance(gCompanyDb, name, day).value_or(0));
    });
    // textChanged fires only when the text really differs. An opener writing "Payment" over the
    // "Payment" set above causes no signal, and the timer at the end of the constructor then does
    // the work of kindChanged.
    connect(txtTranType, &QLineEdit::textChanged, this, &frmPayment::kindChanged);
    // The account box follows the side, however the side changes (a click,
    // a key, the side the totals propose after a line).
    connect(cboDC, &QComboBox::currentTextChanged, this, [this] { cboLoadAccount(); });

    // The search is recursive, so it also reaches the widgets inside the frames and the edit line
    // inside the narration box. A widget created after this loop gets no filter, and so neither
    // the Enter walk nor the focus colours.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // After the window's own filter, so that a refused key never reaches it.
    AmountBox::Attach(txtAmount, PlainVouchers::LineAmountField());
    // textEdited reports the user's typing and not setText, so m_typedAmount holds what was typed
    // and never a proposed figure. focusIn compares the two to decide whether it may propose
    // again.
    connect(txtAmount, &QLineEdit::textEdited, this, [this](const QString &t) { m_typedAmount = t; });
    // Ties the typed date to the picker. The text is completed against the picker's range and
    // present date. The acceptance test asks the financial year first and the journal freeze
    // second, and a date outside the year does not reach the freeze check.
    EntryDateBox::Attach(txtDate, {[this](const QString &typed) {
                                       const PeriodDates::Completion c = PeriodDates::Complete(
                                           EntryDatePolicy::WithCurrentMonth(typed, Clock::today()), false,
                                           dtpDate->minimumDate(), dtpDate->maximumDate(), dtpDate->date(),
                                           int(Val(gFYStartYear)), int(Val(gFYEndYear)));
                                       return c.valid ? EntryDateBox::Reading{c.pickerDate, {}, {}}
                                                      : EntryDateBox::Reading::Refused();
                                   },
                                   [](const QDate &d) { return IsDateInFinancialYear(d) && CheckJournalFreeze(d); },
                                   [this] { return dtpDate->date(); }, [this](const QDate &d) { dtpDate->setDate(d); },
                                   nullptr, dtpDate});
    // The casts give the braced list one element type; pointers to different widget classes would
    // not compile as one list.
    for (QWidget *w : {static_cast<QWidget *>(txtDate), static_cast<QWidget *>(txtVchNo),
                       static_cast<QWidget *>(cboAccountName), static_cast<QWidget *>(txtAmount),
                       static_cast<QWidget *>(cboShortNarration), static_cast<QWidget *>(txtLongNarration)})
        PlainVoucherUi::BoxColour(w, frm_payment::kNormal);

    // Grid columns, set up once.
    Grid2->AddColumn(QStringLiteral("id"), 0, 4, 1);
    // The attachment code uses these columns by number: 0 the voucher id, 1 the title, 3 the path,
    // and 2, 4 and 6 the buttons handled in AttachmentButton. A column put in between shifts them,
    // and buttonCaptions, showAttachments, readAttachments and CloseAttachments must follow.
    Grid2->AddColumn(QStringLiteral("Title"), 1300, 4);
    Grid2->AddColumn(QStringLiteral("Add"), 600, 5, 6);
    Grid2->AddColumn(QStringLiteral("File Name & Path"), 2500, 4);
    Grid2->AddColumn(QStringLiteral("See"), 600, 5, 6);
    Grid2->AddColumn(QStringLiteral("Go"), 600, 5, 6);
    Grid2->AddColumn(QStringLiteral("Del"), 600, 5, 6);
    Grid2->setRedraw(true);
    Grid2->ColForceFit();
    // The rows come after the columns, as their captions are written into columns 2 to 6.
    Grid2Load();

    SetListStripes(Lv1, nullptr, frm_payment::kFocus, frm_payment::kNormal);
    UserRights::GetUserPositionAdd(UserRights::kAccountVoucher, cmdSave);
    // This only sets the button's state; Print asks for the right again when it runs.
    cmdPrint->setEnabled(UserRights::AllowAction(UserRights::kAccountVoucher, UserRights::Right::Print));
    // Sets the picker's range first, because the date proposed later is computed from its minimum
    // and maximum.
    datepickaa();
    // Reads the numbering mode before the first GetVchNo, which passes it on. No number is
    // proposed yet, since the kind may still change.
    GetVchNumber();
    TotalQtyAmt();
    // The opener writes the kind right after showing the screen; the date is
    // proposed once the kind is known (or, without a write, for the design kind).
    QTimer::singleShot(0, this, [this] {
        // The flag is already set when the opener wrote a different kind or showDraft put a stored
        // voucher on the screen, and then nothing is left to do. With this as the timer's context,
        // a window destroyed before the timer fires gets no call.
        if (!m_dateProposed)
            kindChanged();
    });
    resize(900, 600);
}

// ---- Kind, date and number ----

void frmPayment::kindChanged()
{
    // The number, the narrations and the accounts are looked up by the heading in lblHeader, not
    // by the kind. An opener should therefore write the heading before txtTranType, or the lookups
    // below run for the old heading.
    m_draft.tranType = txtTranType->text();
    m_draft.heading = lblHeader->text();
    // The date is proposed once for a window. A later change of kind leaves the date on the
    // screen, which the user may have set.
    if (!m_dateProposed) {
        m_dateProposed = true;
        datepicker();
    }
    loadnarration();
    // The screen shows the kind it was opened for: a number proposed for
    // another kind gives way to this kind's next number (an empty box is
    // proposed on the way, a typed number stays), and the account list
    // offers this kind's accounts (the account shown stays when the kind
    // offers it too).
    if (!txtVchNo->text().trimmed().isEmpty())
        readyVchNo();
    // An empty list was never filled and needs nothing now: opening the box or Enter in Dr./Cr.
    // fills it.
    if (cboAccountName->count() > 0) {
        const QString shown = cboAccountName->currentText();
        // cboLoadAccount drops an account that chkAlreadyParty refuses for the side. The lines
        // after this put it back whenever the new list contains it, so changing the kind does not
        // empty the box.
        cboLoadAccount();
        const int kept = cboAccountName->findText(shown, Qt::MatchFixedString);
        if (kept >= 0)
            cboAccountName->setCurrentIndex(kept);
    }
}

void frmPayment::readyVchNo()
{
    // A number typed over the proposal stays; a voucher being changed keeps its own.
    const QString shown = txtVchNo->text().trimmed();
    // With 12 proposed and 12 still in the box, a fresh number is fetched; with 50 typed over it,
    // 50 stays. An empty box is always filled on a new voucher, and under "&Update" nothing is
    // touched.
    if (cmdSave->text() == QLatin1String("&Save") && (shown.isEmpty() || shown == m_draft.proposedVchNo))
        GetVchNo();
}

void frmPayment::datepickaa()
{
    // Without bounds the picker keeps its range. With them Qt moves the present date inside: if
    // today lies after the last day of the year, the picker shows that last day, and the text box
    // below takes the same date.
    if (const auto bounds = EntryDatePolicy::YearBounds(gCompanyDb))
        dtpDate->setDateRange(bounds->first, bounds->second);
    txtDate->setText(FormatDMY(dtpDate->date()));
}

void frmPayment::datepicker()
{
    // A proposal is a convenience, so a failed one is passed over quietly and an absent one
    // changes nothing. The picker keeps its date, and the text box is still written from it.
    try {
        if (const auto d = EntryDatePolicy::ProposedDate(gCompanyDb, txtTranType->text(), dtpDate->minimumDate(),
                                                         dtpDate->maximumDate(), Clock::today(), Clock::today()))
            dtpDate->setDate(*d);
    } catch (const std::exception &) {
    }
    txtDate->setText(FormatDMY(dtpDate->date()));
}

bool frmPayment::CommitTypedDate()
{
    // A refused date keeps the focus where it is; only an accepted one moves on to the voucher
    // number.
    if (!EntryDateBox::Take(txtDate))
        return false;
    txtVchNo->setFocus();
    return true;
}

void frmPayment::GetVchNumber()
{
    try {
        // The constructor reads the mode and later proposals reuse it. If the read fails, the mode
        // is left empty and ProposedVchNo is handed that, so the window still opens.
        m_numberingMode = PlainVouchers::NumberingMode(gCompanyDb);
    } catch (const std::exception &) {
        m_numberingMode.clear();
    }
}

void frmPayment::GetVchNo()
{
    try {
        // When no number is proposed, both the box and proposedVchNo keep what they had. The two
        // are written together, because readyVchNo tells a proposal from a typed number by
        // comparing them.
        if (const auto n = PlainVouchers::ProposedVchNo(gCompanyDb, lblHeader->text(), m_numberingMode)) {
            txtVchNo->setText(QString::number(*n));
            m_draft.proposedVchNo = txtVchNo->text();
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ---- Lists, balance, narrations ----

void frmPayment::cboLoadAccount()
{
    // The refilled list keeps the account the box showed (a line taken back,
    // its own) while the side lets it on; else the box shows none: an
    // account is the user's pick, never one proposed for the line.
    const QString shown = m_reopenedAccount.isEmpty() ? cboAccountName->currentText() : m_reopenedAccount;
    // The shown name is taken before this line, since clearing the list also empties the box's
    // text.
    cboAccountName->clear();
    try {
        cboAccountName->addItems(PlainVouchers::AccountList(gCompanyDb, lblHeader->text(), cboDC->currentText()));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    const int kept = shown.isEmpty() ? -1 : cboAccountName->findText(shown, Qt::MatchFixedString);
    // Adding items to an empty combo box makes Qt select the first of them. Setting -1 undoes
    // that, or the first account of the list would stand in the box as if the user had picked it.
    cboAccountName->setCurrentIndex(
        kept >= 0 && PlainVouchers::chkAlreadyParty(m_draft, cboAccountName->itemText(kept), cboDC->currentText()) ? kept
                                                                                                                  : -1);
}

void frmPayment::GetPartyBalance()
{
    m_balance->refresh();
}

void frmPayment::FollowSaves()
{
    m_balance->refresh();
}

void frmPayment::AccountChosen()
{
    GetPartyBalance();
    // Nothing to balance (the first line) proposes nothing: a 0 standing in
    // the box would stay before a figure typed after a click into it.
    const AmountText::Paise balancing = PlainVouchers::ProposedAmount(m_draft);
    // Only an empty box is filled, and one holding nothing but spaces counts as empty. setText
    // leaves m_typedAmount alone, so entering the box later may replace this figure with a newer
    // proposal.
    if (balancing != 0 && txtAmount->text().trimmed().isEmpty())
        txtAmount->setText(AmountText::ShownPlain(balancing));
}

void frmPayment::GETAccountID()
{
    // Runs as the account box loses the focus. A name that matches no account leaves the id box as
    // it was. Add does not depend on it: AddLine gets the account's name, and the id box is then
    // written from the added line.
    try {
        if (const auto acc = VoucherStore::ReadAccountByName(gCompanyDb, cboAccountName->currentText()))
            txtAccountID->setText(QString::number(acc->id));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPayment::loadnarration()
{
    // Kept across the refill, because this also runs when the window becomes active, possibly with
    // a narration half typed.
    const QString typed = cboShortNarration->currentText();
    cboShortNarration->clear();
    try {
        cboShortNarration->addItems(PlainVouchers::StandardNarrations(gCompanyDb, lblHeader->text()));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // The refill selects the first standard narration, so the text is put back even when it was
    // empty.
    cboShortNarration->setEditText(typed);
}

// ---- Lines ----

void frmPayment::TakeListedLines()
{
    // The cells of rows another window wrote: an amount is the Debit cell,
    // or the Credit cell when Debit is empty, read here once.
    m_draft.lines.clear();
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        const QString amount = it->text(3).isEmpty() ? it->text(4) : it->text(3);
        m_draft.lines.push_back(
            {it->text(0), it->text(1), it->text(2), AmountText::PaiseOf(amount), it->text(5)});
    }
    // showLines empties the list before drawing it, so the draft must be complete by now. The
    // cells then show the amounts as the draft holds them, not as they were written.
    showLines();
    TotalQtyAmt();
}

void frmPayment::showLines()
{
    // The list is rebuilt whole, so row n is always m_draft.lines[n]. TakeLineBack and the Delete
    // key rely on this to get from a row to its line.
    Lv1->clear();
    for (const PlainVouchers::Line &l : m_draft.lines) {
        // Naming the tree as parent appends the item and hands it over to the tree, which deletes
        // it on clear.
        auto *it = new QTreeWidgetItem(Lv1, {l.id, l.dc, l.name, l.debitText(), l.creditText(), l.narration});
        it->setTextAlignment(1, Qt::AlignCenter);
        it->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmPayment::showTotals()
{
    // Shows the totals as the draft holds them, without adding up again and without touching the
    // side. Save uses it when a voucher is not saved.
    txtTotalDrAmount->setText(PlainVouchers::TotalText(m_draft, m_draft.totalDr));
    txtTotalCrAmount->setText(PlainVouchers::TotalText(m_draft, m_draft.totalCr));
}

void frmPayment::TotalQtyAmt()
{
    // The draft is totalled first, as both the total boxes and the proposed side are read from the
    // result.
    PlainVouchers::TotalQtyAmt(m_draft);
    showTotals();
    // If this changes the side, the signal of cboDC refills the account list for it, so a caller
    // need not do so.
    cboDC->setCurrentText(m_draft.side);
}

// Returns true only when the line went into the draft. The list is redrawn here but the totals are
// not, so the caller must run TotalQtyAmt afterwards. On a refusal the boxes keep their contents
// and, except after an exception, the focus goes to the box concerned.
bool frmPayment::Add()
{
    PlainVouchers::AddResult r = PlainVouchers::AddResult::NoAccount;
    try {
        r = PlainVouchers::AddLine(gCompanyDb, m_draft, cboDC->currentText(), cboAccountName->currentText(),
                                   txtAmount->text(), cboShortNarration->currentText());
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    switch (r) {
    case PlainVouchers::AddResult::NoSide:
        MsgBox::Show(QStringLiteral("Please select Dr. or Cr."), MsgBox::vbInformation);
        cboDC->setFocus();
        return false;
    // No message here: the focus arriving in the box makes focusIn propose the balancing amount,
    // and the user only has to confirm it.
    case PlainVouchers::AddResult::NeedAmount:
        txtAmount->setFocus();
        return false;
    case PlainVouchers::AddResult::SameAccount:
        MsgBox::Show(QStringLiteral("Same account cannot be debited and credited in a single voucher"),
                     MsgBox::vbInformation);
        cboAccountName->setFocus();
        return false;
    case PlainVouchers::AddResult::NoAccount:
        MsgBox::Show(QStringLiteral("Please select a valid account"), MsgBox::vbInformation);
        cboAccountName->setFocus();
        return false;
    case PlainVouchers::AddResult::NegativeAmount:
    case PlainVouchers::AddResult::NotAnAmount:
        MsgBox::Show(AmountText::Refusal({PlainVouchers::LineAmountField(txtAmount->text())}), MsgBox::vbInformation);
        txtAmount->setFocus();
        return false;
    case PlainVouchers::AddResult::ZeroAmount:
        MsgBox::Show(QStringLiteral("Enter an amount above zero"), MsgBox::vbInformation);
        txtAmount->setFocus();
        return false;
    case PlainVouchers::AddResult::Added:
        break;
    }
    // From here the box is free again. Left set, this name would win over the box's own text at
    // the next refill and bring the old account back.
    m_reopenedAccount.clear();
    // The id is the one in the stored line, so it belongs to the account that was really added.
    txtAccountID->setText(m_draft.lines.back().id);
    showLines();
    // The next line's account is picked for it.
    cboAccountName->setCurrentIndex(-1);
    cboShortNarration->setEditText(QString());
    // clear() does not report typing, so m_typedAmount keeps the old text. After a typed 500 the
    // box is empty and differs from "500", and so the next visit gets a new proposal.
    txtAmount->clear();
    return true;
}

void frmPayment::TakeLineBack(int row)
{
    // A row without a line, such as -1 when nothing is selected, does nothing.
    if (row < 0 || row >= int(m_draft.lines.size()))
        return;
    // The line is held by value, so it can fill the boxes below whatever happens to m_draft.lines.
    const PlainVouchers::Line l = PlainVouchers::TakeLineBack(m_draft, row);
    txtAccountID->setText(l.id);
    cboDC->setCurrentText(l.dc);
    // Remembered so that refills look for this account first. The explicit refill is needed
    // because setting the side sends no signal when the line's side was already showing.
    m_reopenedAccount = l.name;
    cboLoadAccount();
    cboAccountName->setCurrentText(l.name);
    txtAmount->setText(l.isDebit() ? l.debitText() : l.creditText());
    cboShortNarration->setEditText(l.narration);
    showLines();
    // Totalling may switch Dr./Cr. to the side the draft proposes, which refills the list once
    // more. m_reopenedAccount is still set then, so the account stays if the new side allows it.
    TotalQtyAmt();
    cboDC->setFocus();
}

// ---- Save, delete, print ----

void frmPayment::readHeader()
{
    // Copies what only the boxes know. The lines are left out because the draft already holds
    // them, so this must run before the draft is saved or printed.
    m_draft.heading = lblHeader->text();
    m_draft.tranType = txtTranType->text();
    m_draft.voucherId = txtVoucherID->text();
    m_draft.vchNo = txtVchNo->text();
    m_draft.date = dtpDate->date();
    m_draft.longNarration = txtLongNarration->text();
    // The caption decides between adding and changing. The same texts are compared in readyVchNo,
    // ShowAttachments and focusIn and written in clearScreen and LoadPaymentForEdit; reword them
    // together or the mode is misread.
    m_draft.updating = cmdSave->text() == QLatin1String("&Update");
    m_draft.attachCaption = cmdAttach->text();
    readAttachments();
}

void frmPayment::clearScreen()
{
    // The draft is cleared first, because the list and the attach caption below are taken from it.
    // The kind and the date stay on the screen for the next voucher.
    PlainVouchers::Clear(m_draft);
    m_reopenedAccount.clear();
    showLines();
    // A cleared screen shows no totals until its next line is totalled.
    txtTotalDrAmount->clear();
    txtTotalCrAmount->clear();
    txtLongNarration->clear();
    txtVoucherID->clear();
    Grid2Load();
    cmdAttach->setText(m_draft.attachCaption);
    cmdSave->setText(QStringLiteral("&Save"));
    cmDelete->setVisible(false);
    // Readied for a new voucher, the box shows the number it will get, not
    // the one just saved; the save still decides it under its write lock.
    GetVchNo();
}

void frmPayment::Save()
{
    // The date on the screen, however its box was left.
    if (!EntryDateBox::Take(txtDate))
        return;
    // Closing the frame writes the number of attachments into the button's caption, and readHeader
    // then copies that caption into the draft; the other way round the draft would get the old
    // one.
    if (fraAttachements->isVisible())
        CloseAttachments();
    readHeader();
    // Depends on readHeader having just set updating: a stored voucher needs the right to modify,
    // a new one the right to add.
    const UserRights::Right needed = m_draft.updating ? UserRights::Right::Modify : UserRights::Right::Add;
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, needed))
        return;
    try {
        // With any result but Saved the entry stays on the screen with its mode unchanged, and
        // only the totals are shown again.
        if (PlainVouchers::SaveVoucher(gCompanyDb, m_draft) != PlainVouchers::SaveResult::Saved) {
            showTotals();
            return;
        }
    } catch (const std::exception &e) {
        // The books are as they were: the screen keeps its voucher.
        ShowError(e);
        return;
    }
    // The kind is taken from the draft, so the message comes before clearScreen resets it.
    MsgBox::Show(m_draft.tranType + QStringLiteral(" Entry Saved"), MsgBox::vbInformation, QString());
    clearScreen();
    txtDate->setFocus();
}

void frmPayment::Delete()
{
    // The id box is empty for a voucher that was never stored, and there is then nothing to
    // delete.
    const qint64 id = qint64(Val(txtVoucherID->text()));
    if (id <= 0)
        return;
    try {
        // Whether the voucher may be deleted on this date is settled before the user is asked, and
        // the user's right is checked after the Yes. Each refusal leaves the screen as it was.
        if (!PlainVouchers::DeleteAllowed(gCompanyDb, id, dtpDate->date()))
            return;
        if (MsgBox::Show(QStringLiteral("Are You To Delete Entry"), MsgBox::vbYesNo | MsgBox::vbQuestion,
                         QStringLiteral("Confirm Delete Entry")) != MsgBox::vbYes)
            return;
        if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Delete))
            return;
        // A count of 0 means the entry was already gone. Both outcomes go on to clear the screen;
        // an exception returns early and keeps the voucher on view.
        if (PlainVouchers::DeleteVoucher(gCompanyDb, id) == 0)
            MsgBox::Show(QStringLiteral("No entry of this voucher was found to delete."), MsgBox::vbInformation);
        else
            MsgBox::Show(txtTranType->text() + QStringLiteral(" Delete Sucessfully"), MsgBox::vbInformation);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    clearScreen();
    txtDate->setFocus();
}

void frmPayment::Print()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    // The draft is what gets printed, so the paper shows the screen's present contents, saved or
    // not.
    readHeader();
    try {
        // The data is staged before the report opens; if staging fails, no report is shown.
        PlainVouchers::StagePrint(gCatalogDb, gCompanyDb, m_draft);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("Journal.rpt");
    h.orderByN1 = true;
    ReportPrintPipeline::Show(h);
}

void frmPayment::OpenRegister()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmPaymentRegister")))
        return;
    QWidget *w = Windows::Show(QStringLiteral("frmPaymentRegister"));
    if (!w)
        return;
    // A heading "Debit Note" gives "DEBIT NOTE REGISTER", used for both the label and the window
    // title.
    const QString heading = lblHeader->text().toUpper() + QStringLiteral(" REGISTER");
    Windows::SetControlText(w, QStringLiteral("lblHeader"), heading);
    w->setWindowTitle(heading);
    // Inside an MDI area the surrounding frame carries a title too. The class is tested by its
    // name, which needs no QMdiSubWindow header here.
    if (QWidget *sub = w->parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->setWindowTitle(heading);
}

// ---- Attachments ----

void frmPayment::Grid2Load()
{
    Grid2->Clear();
    Grid2->setRedraw(false);
    // Eleven blank rows, 0 to 10, stand ready for a new voucher. They do not count as attachments,
    // since CloseAttachments looks for a path.
    for (int i = 0; i < 11; ++i)
        frm_payment::buttonCaptions(Grid2, Grid2->AddItem());
    Grid2->setRedraw(true);
    Grid2->ColForceFit();
}

void frmPayment::showAttachments()
{
    // Only the draft's attachments get rows here, with no blank ones after them; Add Row supplies
    // more.
    Grid2->Clear();
    Grid2->setRedraw(false);
    for (const PlainVouchers::Attachment &a : m_draft.attachments) {
        const int r = Grid2->AddItem();
        frm_payment::buttonCaptions(Grid2, r);
        // Taken from the id box, so showDraft must write that box before calling this. For a
        // copied voucher the id is empty here.
        Grid2->setCellText(r, 0, txtVoucherID->text());
        Grid2->setCellText(r, 1, a.title);
        Grid2->setCellText(r, 3, a.path);
    }
    Grid2->setRedraw(true);
    Grid2->ColForceFit();
    cmdAttach->setText(m_draft.attachCaption);
}

void frmPayment::readAttachments()
{
    // The list is rebuilt from the grid, one entry for each row, so a blank row arrives as an
    // entry with empty title and path. Column 0 is not read back.
    m_draft.attachments.clear();
    for (int r = 0; r < Grid2->ItemCount(); ++r)
        m_draft.attachments.push_back({Grid2->CellText(r, 1), Grid2->CellText(r, 3)});
}

void frmPayment::ShowAttachments()
{
    if (cmdSave->text() == QLatin1String("&Save"))
        Grid2Load();
    placeFrame(fraAttachements);
}

void frmPayment::CloseAttachments()
{
    fraAttachements->hide();
    // Rows are counted by their path, not their title: eleven rows with two paths give "Attach =
    // 2".
    int count = 0;
    for (int r = 0; r < Grid2->ItemCount(); ++r)
        if (!Grid2->CellText(r, 3).isEmpty())
            ++count;
    if (count > 0)
        cmdAttach->setText(QStringLiteral("Attach = %1").arg(count));
}

void frmPayment::AttachmentButton(int row, int col)
{
    if (row < 0 || row >= Grid2->ItemCount())
        return;
    if (col == 2) {
        const QString path = FileDialogs::OpenFile(this, QString(), QString(),
                                                   QStringLiteral("Apps (*.jpg);;All files (*.*)"));
        if (path.isEmpty())
            return;
        // The title becomes the bare file name, replacing what the cell held. The row keeps just
        // the path; the file itself is not copied here.
        Grid2->setCellText(row, 1, QFileInfo(path).fileName());
        Grid2->setCellText(row, 3, path);
    } else if (col == 4) {
        const QString path = Grid2->CellText(row, 3);
        if (path.isEmpty())
            return;
        // A stored path is data anyone could have written: only an existing
        // plain file that is neither a program nor a script is opened.
        const QFileInfo f(path);
        // Tested before the kind of file, so a missing file gets its own message and a folder is
        // not opened either.
        if (!f.exists() || !f.isFile()) {
            MsgBox::Show(QStringLiteral("The attached file was not found:\n") + path, MsgBox::vbInformation);
            return;
        }
        if (frm_payment::runnable(f)) {
            MsgBox::Show(QStringLiteral("Programs and scripts are not opened from an attachment."),
                         MsgBox::vbExclamation);
            return;
        }
        // A path stored without a folder is resolved against the program's current directory
        // before it is handed on.
        UrlOpener::Open(f.absoluteFilePath());
    } else if (col == 6) {
        // The rows below move up by one, so row numbers noted earlier no longer fit.
        Grid2->RemoveItem(row);
    }
}

// ---- Import frame ----

void frmPayment::ShowImport()
{
    placeFrame(fraImport);
    cmdSelectExcelFile->setFocus();
}

void frmPayment::SelectExcelFile()
{
    const QString path = FileDialogs::OpenFile(this, QStringLiteral("Select Only Excel File"), QString(),
                                               QStringLiteral("Apps (*.xlsx *.xls);;All files (*.*)"));
    if (!path.isEmpty())
        txtPath->setText(path);
    // After a cancelled dialog an earlier path stays in the box, and its rows are read again;
    // without one there is nothing to read.
    if (txtPath->text().isEmpty())
        return;
    try {
        // The workbook is read before either box is written, so a failure leaves both row numbers
        // as they were.
        txtToRow->setText(QString::number(PlainVouchers::WorkbookUsedRows(txtPath->text())));
        txtFromRow->setText(QStringLiteral("2"));
    } catch (...) {
        // A workbook that cannot be read proposes no rows.
    }
}

void frmPayment::placeFrame(QFrame *f)
{
    const QSize hint = f->sizeHint().expandedTo(f->minimumSizeHint());
    // Leaves at least 10 pixels on each side. In a window 900 wide, a frame asking for 1000 gets
    // 880 and starts at 10, while one asking for 540 keeps its width and starts at 180.
    const int w = qMin(hint.width(), width() - 20), h = qMin(hint.height(), height() - 20);
    // The lower limit of 10 keeps the size positive when the window is smaller than the margins.
    f->setGeometry((width() - w) / 2, (height() - h) / 2, qMax(w, 10), qMax(h, 10));
    f->show();
    // The frame lies over sibling widgets, so it has to be lifted above them to be seen and
    // clicked.
    f->raise();
}

void frmPayment::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QFrame *f : {fraAttachements, fraImport})
        if (f->isVisible())
            placeFrame(f);
}

// ---- Loading a stored voucher ----

void frmPayment::showDraft()
{
    setWindowTitle(m_draft.heading);
    if (QWidget *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->setWindowTitle(m_draft.heading);
    // Written before the narrations and the accounts are loaded, as both read the heading from
    // this label.
    lblHeader->setText(m_draft.heading);
    {
        // Blocked so that kindChanged does not run in the middle of the loading and fetch numbers
        // and lists over a half-shown voucher. The braces end the block right after the write.
        const QSignalBlocker block(txtTranType);
        txtTranType->setText(m_draft.tranType);
    }
    // Stops the constructor's timer from proposing a date over the voucher's own when the window
    // has only just been created.
    m_dateProposed = true;
    loadnarration();
    txtVoucherID->setText(m_draft.voucherId);
    if (m_draft.date.isValid())
        dtpDate->setDate(m_draft.date);
    txtDate->setText(FormatDMY(dtpDate->date()));
    txtVchNo->setText(m_draft.vchNo);
    txtLongNarration->setText(m_draft.longNarration);
    showLines();
    showAttachments();
    // Comes last, when lines and heading are in place: it totals the lines and sets the side,
    // which may refill the accounts.
    TotalQtyAmt();
}

// Shows a stored voucher for change or, with asCopy, as the start of a new one. Returns false when
// the voucher is missing, the right to view is refused or the window does not open. Reading is not
// guarded here, so an exception from it reaches the caller before the window is touched.
bool frmPayment::LoadPaymentForEdit(qint64 voucherId, bool asCopy)
{
    // The voucher is read whole first: a failure or a missing voucher leaves
    // the screen exactly as it was.
    std::optional<PlainVouchers::Draft> d = PlainVouchers::ReadVoucher(gCompanyDb, voucherId);
    if (!d) {
        MsgBox::Show(QStringLiteral("The voucher was not found; it may have been deleted."), MsgBox::vbInformation);
        return false;
    }
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::View))
        return false;
    auto *w = Windows::Show<frmPayment>();
    if (!w)
        return false;
    w->m_draft = *d;
    if (asCopy) {
        // Done before showDraft, which writes the id box from the draft; an id left in would tie
        // the copy to the old voucher.
        w->m_draft.updating = false;
        w->m_draft.voucherId.clear();
    }
    w->showDraft();
    if (asCopy) {
        // The window may have been showing a stored voucher with "&Update". readHeader sets
        // updating from this caption, so it has to say "&Save" for the copy to be added.
        w->cmdSave->setText(QStringLiteral("&Save"));
        w->cmDelete->setVisible(false);
        // showDraft has just shown the number of the voucher copied from; the proposal replaces it
        // and so must come later.
        w->GetVchNo();
        w->txtDate->setFocus();
    } else {
        w->cmdSave->setText(QStringLiteral("&Update"));
        // The buttons are first brought back to shown and enabled, as an earlier use of the window
        // may have left them otherwise. The user's rights are applied last, so that these lines do
        // not override them.
        w->cmdSave->setVisible(true);
        w->cmDelete->setVisible(true);
        w->cmdPrint->setVisible(true);
        w->cmdPrint->setEnabled(true);
        UserRights::GetUserPositionModify(UserRights::kAccountVoucher, w->cmdSave, w->cmDelete, w->cmdPrint);
    }
    return true;
}

// ---- Keys and focus ----

void frmPayment::escape()
{
    // One press undoes one layer, the topmost first: an open list, the import frame, the
    // attachments, then the window itself. The attachments go through CloseAttachments so that
    // their count reaches the button.
    if (CloseOpenPickList())
        return;
    if (fraImport->isVisible()) {
        fraImport->hide();
        return;
    }
    if (fraAttachements->isVisible()) {
        CloseAttachments();
        return;
    }
    closeEntry();
}

void frmPayment::closeEntry()
{
    Windows::Close(this);  // asks while something is entered
}

bool frmPayment::windowKey(QKeyEvent *e)
{
    // Modifiers must match exactly, so Ctrl+Shift+R is not taken here. True means the key is used
    // up and goes no further.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        escape();
        return true;
    }
    if (e->key() == Qt::Key_R && e->modifiers() == Qt::ControlModifier) {
        OpenRegister();
        return true;
    }
    // The long narration's caption names F4.
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier) {
        // The filter sees the key before the focused box does, so F4 in a combo box comes here
        // instead of opening its list.
        txtLongNarration->setFocus();
        return true;
    }
    return false;
}

void frmPayment::keyPressEvent(QKeyEvent *event)
{
    // The filter sits on the children and not on the window, so keys delivered to the window
    // itself are handled here.
    if (!windowKey(event))
        QWidget::keyPressEvent(event);
}

// The walk goes date, number, side, account, amount, short narration. There the line is added, and
// the walk turns back to the side or on to Save. False for any other widget leaves Enter its usual
// effect there.
bool frmPayment::enterKey(QWidget *w)
{
    if (w == txtDate)
        CommitTypedDate();
    else if (w == txtVchNo)
        cboDC->setFocus();
    else if (w == cboDC) {
        // The list is filled before the focus moves, because the account box drops its list on
        // receiving the focus.
        cboLoadAccount();
        cboAccountName->setFocus();
    } else if (w == cboAccountName) {
        GetPartyBalance();
        txtAmount->setFocus();
    } else if (w == txtAmount)
        cboShortNarration->setFocus();
    else if (w == cboShortNarration) {
        // A refused line keeps the side the user picked and the focus on
        // the box the refusal names; only a line added moves the walk on.
        if (!Add())
            return true;
        // Add leaves the totals as they were, and the comparison below needs them with the new
        // line included.
        TotalQtyAmt();
        // After a debit of 500 alone the totals differ and the next line begins; once a credit of
        // 500 follows they agree and the focus goes to Save.
        if (m_draft.totalDr != m_draft.totalCr)
            cboDC->setFocus();
        else
            cmdSave->setFocus();
    } else if (w == txtLongNarration)
        cmdSave->setFocus();
    else
        return false;
    return true;
}

void frmPayment::focusIn(QWidget *w)
{
    if (w == txtDate) {
        SelectAllText(txtDate);
        PlainVoucherUi::BoxColour(w, frm_payment::kFocus);
    } else if (w == txtVchNo) {
        PlainVoucherUi::BoxColour(w, frm_payment::kFocus);
        // Not as the focus passes the box while the window is hidden (a
        // maximise hides it for a moment): only the walk arriving proposes.
        if (cmdSave->text() == QLatin1String("&Save") && txtVchNo->isVisible())
            GetVchNo();
    } else if (w == txtAmount) {
        // The balancing amount is proposed each time the box is entered,
        // but never over an amount the user typed there and left as typed:
        // a focus given back to the box (a click on Add Line, the window
        // brought to the front) keeps what it shows.
        if (m_typedAmount.isEmpty() || txtAmount->text() != m_typedAmount)
            txtAmount->setText(AmountText::ShownPlain(PlainVouchers::ProposedAmount(m_draft)));
        // Selected after the proposal is written, so that the first key typed replaces the whole
        // figure.
        SelectAllText(txtAmount);
        PlainVoucherUi::BoxColour(w, frm_payment::kFocus);
    } else if (w == cboAccountName || w == cboShortNarration || w == txtLongNarration) {
        PlainVoucherUi::BoxColour(w, frm_payment::kFocus);
    }
}

void frmPayment::focusOut(QWidget *w)
{
    if (w == txtDate || w == txtVchNo || w == txtAmount || w == cboAccountName || w == cboShortNarration ||
        w == txtLongNarration)
        PlainVoucherUi::BoxColour(w, frm_payment::kNormal);
    // Looked up on leaving the box, so the id follows the name however the user leaves, by Enter,
    // Tab or mouse.
    if (w == cboAccountName)
        GETAccountID();
}

bool frmPayment::eventFilter(QObject *watched, QEvent *event)
{
    // Objects that are not widgets are let through untouched.
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    // A child of the editable narration box stands for the box.
    if (w->parentWidget() == cboShortNarration)
        w = cboShortNarration;
    switch (event->type()) {
    // Qt sends this ahead of the key press. Accepting it makes the key arrive as an ordinary press
    // instead of firing a shortcut, and the branch below then acts on it; a key claimed here needs
    // its handling there.
    case QEvent::ShortcutOverride: {
        auto *k = static_cast<QKeyEvent *>(event);
        // The screen's own keys win over the main window's shortcuts.
        if ((k->key() == Qt::Key_R && k->modifiers() == Qt::ControlModifier) || k->key() == Qt::Key_Escape ||
            (k->key() == Qt::Key_F3 && w == cboAccountName)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        if (windowKey(k))
            return true;
        // Return is the main key and Enter the one on the number pad; both drive the walk.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return enterKey(w);
        if (k->key() == Qt::Key_F3 && w == cboAccountName) {
            if (QWidget *m = Windows::Show(QStringLiteral("frmAccounts")))
                Windows::SetControlText(m, QStringLiteral("txtEntryFocus"), QStringLiteral("SPAYMENT"));
            return true;
        }
        if (k->key() == Qt::Key_Delete && w == Lv1) {
            if (QTreeWidgetItem *it = Lv1->currentItem()) {
                // The row is read while the item still exists. Deleting the item takes it out of
                // the tree, and removing the same row from the draft keeps the two in step: with
                // row 1 of three gone, the old row 2 is row 1 in both.
                const int row = Lv1->indexOfTopLevelItem(it);
                delete it;
                PlainVouchers::RemoveLine(m_draft, row);
                TotalQtyAmt();
            }
            return true;
        }
        // Arrows and function keys carry no text and pass. Codes below 32, such as Backspace with
        // 8, pass as well; any other character must be one KeyAllowed accepts, or it is swallowed.
        if (w == txtDate && !k->text().isEmpty()) {
            const QChar c = k->text().at(0);
            if (!PeriodDates::KeyAllowed(c) && c.unicode() >= 32)
                return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        // False lets the widget have the event too, as it needs it for its cursor and its own
        // focus handling.
        focusIn(w);
        return false;
    case QEvent::FocusOut:
        focusOut(w);
        return false;
    default:
        return false;
    }
}

void frmPayment::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event both when the window becomes active and when it stops being so; the
    // second test picks the first case. Standard narrations stored meanwhile are then in the list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        loadnarration();
}
