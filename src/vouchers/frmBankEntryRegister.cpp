/*
 * Lists bank entries that match the bank, kind, period and text filters, and keeps the last loaded
 * rows in m_rows, which the tree, the totals and the print all draw on. The constructor lays out
 * the widgets and wires them, but does not itself call Lv1Load; the OK button of the period panel
 * or Enter in a search box does. Lv1Load turns the boxes into one query, replaces m_rows, rebuilds
 * the tree and ends with TotalAmt. Opening a record works from the cells of the selected tree row
 * instead, so the column order matters to it.
 */
#include "vouchers/frmBankEntryRegister.h"

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/BankEntryDraft.h"
#include "vouchers/BankWindowParts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

GARNAVO_REGISTER_WINDOW(frmBankEntryRegister)

frmBankEntryRegister::frmBankEntryRegister()
{
    using BankWindowParts::AmountDisplay;
    using BankWindowParts::Box;
    setObjectName(QStringLiteral("frmBankEntryRegister"));
    setWindowTitle(QStringLiteral("BANK ENTRY REGISTER"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = BankWindowParts::Heading(this, QStringLiteral("BANK ENTRY REGISTER"));
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("period"));
    cmdPrint = BankWindowParts::Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = BankWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addWidget(period);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    root->addLayout(top);

    auto *filters = new QGridLayout;
    cboAccountName1 = new QComboBox(this);
    cboAccountName1->setObjectName(QStringLiteral("cboAccountName1"));
    cboEntryType = new QComboBox(this);
    cboEntryType->setObjectName(QStringLiteral("cboEntryType"));
    cboEntryType->addItems(BankEntries::RegisterKindChoices());
    txtSearch1 = Box(this, "txtSearch1");
    txtSearch2 = Box(this, "txtSearch2");
    txtSearch = Box(this, "txtSearch");
    // Captions and boxes are paired by index: caption k goes in grid row 0 and its box below it in
    // row 1, so both arrays must change together.
    const char *captions[5] = {"Select Bank", "Entry", "Party Name", "Cheque No.", "Remarks"};
    QWidget *boxes[5] = {cboAccountName1, cboEntryType, txtSearch1, txtSearch2, txtSearch};
    for (int k = 0; k < 5; ++k) {
        filters->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, k);
        filters->addWidget(boxes[k], 1, k);
    }
    root->addLayout(filters);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    // The labels fix the meaning of the eleven columns. Lv1Load fills its cells in this same
    // order, and OpenSelectedRecord reads columns 0 and 3 by number.
    Lv1->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Date"), QStringLiteral("Bank"), QStringLiteral("Entry"),
                          QStringLiteral("Account Name"), QStringLiteral("Chq No"), QStringLiteral("Chq Dt."),
                          QStringLiteral("Remarks"), QStringLiteral("Amount"), QStringLiteral("Exp."),
                          QStringLiteral("Net Amt.")});
    // Widths are in twips, 15 to a pixel at 96 dpi, and the division drops the remainder: 1349 /
    // 15 gives 89 pixels. A width of 0 marks a hidden column; the ID column is hidden this way,
    // yet its text stays readable for OpenSelectedRecord.
    const int twips[11] = {0, 1349, 1300, 1300, 2000, 1400, 1400, 1500, 1500, 1500, 1500};
    for (int k = 0; k < 11; ++k) {
        Lv1->setColumnWidth(k, twips[k] / 15);
        Lv1->setColumnHidden(k, twips[k] == 0);
        if (k >= 8)
            Lv1->headerItem()->setTextAlignment(k, Qt::AlignRight);
    }
    root->addWidget(Lv1, 1);

    auto *bottom = new QGridLayout;
    txtSearch5 = Box(this, "txtSearch5");
    txtSearch6 = Box(this, "txtSearch6");
    txtSearch7 = Box(this, "txtSearch7");
    txtV1 = AmountDisplay(this, "txtV1");
    txtV2 = AmountDisplay(this, "txtV2");
    txtV3 = AmountDisplay(this, "txtV3");
    const char *amountCaptions[3] = {"Amount", "Exp.", "Net Amt"};
    QLineEdit *search[3] = {txtSearch5, txtSearch6, txtSearch7};
    QLineEdit *totals[3] = {txtV1, txtV2, txtV3};
    // Column k stacks the caption, the search box and the total of one amount, so the three arrays
    // must keep the same order: amount, expenses, net.
    for (int k = 0; k < 3; ++k) {
        bottom->addWidget(new QLabel(QString::fromLatin1(amountCaptions[k]), this), 0, k);
        bottom->addWidget(search[k], 1, k);
        bottom->addWidget(totals[k], 2, k);
    }
    auto *examples = new QLabel(QStringLiteral("Search Examples: 1500, 15, 1500.5 (the amount begins with it)"), this);
    examples->setObjectName(QStringLiteral("lblExamples"));
    bottom->addWidget(examples, 1, 3);
    bottom->setColumnStretch(3, 1);
    root->addLayout(bottom);

    // The filter on these boxes and on the list lets eventFilter see Enter before the widget
    // itself handles it.
    for (QLineEdit *e : {txtSearch1, txtSearch2, txtSearch, txtSearch5, txtSearch6, txtSearch7})
        e->installEventFilter(this);
    Lv1->installEventFilter(this);
    connect(period->cmdOK, &QPushButton::clicked, this, &frmBankEntryRegister::Lv1Load);
    // The notice is handed the same OK button that runs Lv1Load, so a click on it reloads with
    // whatever the filters hold at that moment.
    SaveNotice::Follow(this, period->cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmBankEntryRegister::PrintList);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedRecord(); });

    cboEntryType->setCurrentIndex(0);
    LoadAllBank();
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    period->datepickaa();
    period->datepicker();
    resize(1100, 600);
}

// Fills the bank box. The "all banks" choice goes in before the database is read, so index 0
// exists and can be selected even when reading the accounts fails.
void frmBankEntryRegister::LoadAllBank()
{
    cboAccountName1->clear();
    // The item data is the account ID that Lv1Load sends as bankId; 0 stands for no particular
    // bank. The explicit qint64 keeps it the same type as the IDs added below.
    cboAccountName1->addItem(BankEntries::AllBanks(), qint64(0));
    try {
        for (const BankEntries::NamedId &a : BankEntries::BankAccounts(gCompanyDb, {12}))
            cboAccountName1->addItem(a.name, a.id);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    cboAccountName1->setCurrentIndex(0);
}

// Runs the query and rebuilds the list. The text filters are passed on as typed; their matching is
// left to LoadRegister.
void frmBankEntryRegister::Lv1Load()
{
    BankEntries::RegisterQuery q;
    q.from = period->fromDate();
    q.to = period->toDate();
    q.bankId = cboAccountName1->currentData().toLongLong();
    q.kindChoice = cboEntryType->currentText();
    q.party = txtSearch1->text();
    q.chequeNo = txtSearch2->text();
    q.remarks = txtSearch->text();
    q.amount = txtSearch5->text();
    q.expenses = txtSearch6->text();
    q.net = txtSearch7->text();
    try {
        // If LoadRegister throws, the assignment does not take place: m_rows, the tree and the
        // totals all keep the previous result and still agree with one another.
        m_rows = BankEntries::LoadRegister(gCompanyDb, q);
    } catch (const std::exception &e) {
        MsgBox::Show(ErrorBoxText(e));
        return;
    }
    Lv1->clear();
    for (const BankEntries::RegisterRow &r : m_rows) {
        // Giving the tree as parent appends the item at once and makes the tree its owner, so the
        // clear() above deletes the items of the previous load.
        auto *item = new QTreeWidgetItem(Lv1);
        const QString cells[11] = {QString::number(r.voucherId), r.date, r.bank, r.entry, r.party, r.chequeNo,
                                   r.chequeDate, r.remarks, r.amount, r.expenses, r.net};
        for (int k = 0; k < 11; ++k) {
            item->setText(k, cells[k]);
            if (k >= 8)
                item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    TotalAmt();
}

// Totals come from m_rows and not from the cell texts, so m_rows must be replaced before this
// runs.
void frmBankEntryRegister::TotalAmt()
{
    const BankEntries::RegisterTotals t = BankEntries::TotalRegister(m_rows);
    txtV1->setText(t.amount);
    txtV2->setText(t.expenses);
    txtV3->setText(t.net);
}

// Reopens the current row through its cell texts: column 0 is the voucher ID and column 3 the
// entry kind that selects the opener. With an empty list or no current row it does nothing.
void frmBankEntryRegister::OpenSelectedRecord()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !item)
        return;
    gOpenRecordID = item->text(0).toLongLong();
    VoucherOpeners::OpenWithLoader(item->text(3), gOpenRecordID);
}

// Prints the loaded rows after the print right is confirmed. Staging comes before Show because the
// report reads what was staged; if staging throws, the report is not shown.
void frmBankEntryRegister::PrintList()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    try {
        BankEntries::StageRegister(gCatalogDb, gCompanyDb, m_rows, lblHeader->text(), period->fromDate(), period->toDate());
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("BankEntryRegister.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Enter on the list opens the row, and Enter in a filtered box reloads the list. Key_Return is the
// main key and Key_Enter the one on the keypad. Returning true ends the event there, so the widget
// does not act on the same key again; other events pass through unchanged.
bool frmBankEntryRegister::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == Lv1) {
                OpenSelectedRecord();
                return true;
            }
            // Enter in a search box lists with what the boxes hold.
            Lv1Load();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Key presses that a child widget ignores travel up to the window, which is how Escape gets here
// while the focus is in a box.
void frmBankEntryRegister::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
