/*
 * Lists the purchase bills or stock receipts of a period and starts the work done on them:
 * opening, adding, deleting, printing and writing to workbooks. The constructor builds the
 * controls, wires them, sets the period and loads the list once. Each load runs through Lvwload,
 * which gathers the filter from the controls, reads the rows into m_rows and fills Lv1; the
 * totals, the printed list and the list workbook then work from m_rows without another read. The
 * hidden txtTranType holds which kind is listed, and F9 switches it. Deleting and exporting work
 * on the ticked rows, while opening and the item lines in Lv2 follow the current row.
 */
#include "purchases/frmPurchaseBillList.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "purchases/PurchaseDraft.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmPurchaseBillList)

namespace {

// Builds one of the two lists. Widths are given in twips, 15 to a pixel at 96 dots to the inch,
// and columns from rightFrom onward get right-aligned headers. Only the headers are aligned here;
// the code that fills the rows must align the same columns itself.
QTreeWidget *billListWindowList(QWidget *parent, const char *name, const QStringList &captions, const QList<int> &twips,
                                int rightFrom)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    SetListStripes(l, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    l->setColumnCount(captions.size());
    l->setHeaderLabels(captions);
    for (int i = 0; i < captions.size(); ++i) {
        // A width of 0 hides the column, and so does a width list shorter than the captions. A
        // hidden column still holds its text, which is how a row carries its bill's id. 1500 twips
        // gives 100 pixels, and 4450 gives 296 because the division drops the rest.
        const int w = i < twips.size() ? twips[i] : 0;
        if (w == 0)
            l->setColumnHidden(i, true);
        else
            l->setColumnWidth(i, w / 15);
        if (i >= rightFrom)
            l->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    return l;
}

// The object name is more than a label: windows here are reached by control name, as NewBill and
// PrintList do with other windows, so a renamed control can no longer be found that way.
QPushButton *billListWindowButton(QWidget *parent, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QCheckBox *billListWindowCheck(QWidget *parent, const QString &caption, const char *name, bool checked)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    return c;
}

// A label without a name is fixed text that no code looks up; those kept in a member are given
// one.
QLabel *billListWindowLabel(QWidget *parent, const QString &text, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// The order matters: the controls must exist before they are wired, and the period must be set
// before the first load, which reads it. The widgets have this window or one of its frames as
// parent, so Qt deletes them with it.
frmPurchaseBillList::frmPurchaseBillList()
{
    setObjectName(QStringLiteral("frmPurchaseBillList"));
    setWindowTitle(Purchases::kPurchaseBillsHeading);
    resize(1000, 680);
    auto *root = new QVBoxLayout(this);

    // Terms, period and the command buttons.
    auto *top = new QHBoxLayout;
    chkCashBill = billListWindowCheck(this, QStringLiteral("Cash Bills"), "chkCashBill", true);
    chkCreditBill = billListWindowCheck(this, QStringLiteral("Credit Bills"), "chkCreditBill", true);
    auto *terms = new QVBoxLayout;
    terms->addWidget(chkCashBill);
    terms->addWidget(chkCreditBill);
    top->addLayout(terms);
    period = new PeriodPanel(this);
    // These members point at the panel's own controls and not at copies, so a date set in the
    // panel is at once the date the list query reads. The panel owns them.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    top->addWidget(period);
    cmdPrint = billListWindowButton(this, QStringLiteral("&Print List"), "cmdPrint");
    cmdClose = billListWindowButton(this, QStringLiteral("&Close"), "cmdClose");
    cmdDelete = billListWindowButton(this, QStringLiteral("&Delete Bills"), "cmdDelete");
    cmdNew = billListWindowButton(this, QStringLiteral("&New"), "cmdNew");
    auto *buttons = new QGridLayout;
    buttons->addWidget(cmdNew, 0, 0);
    buttons->addWidget(cmdDelete, 0, 1);
    buttons->addWidget(cmdPrint, 1, 0);
    buttons->addWidget(cmdClose, 1, 1);
    top->addStretch(1);
    top->addLayout(buttons);
    root->addLayout(top);

    lblHeader = billListWindowLabel(this, Purchases::kPurchaseBillsHeading, "lblHeader");
    lblHeader->setAlignment(Qt::AlignCenter);
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSizeF(12);
    lblHeader->setFont(hf);
    // Never shown, yet it decides the kind for the query, a new bill and the invoice export.
    // SwitchMode is what changes it, and the text must be exactly one of the kind constants
    // because it is compared as a string.
    txtTranType = new QLineEdit(Purchases::kPurchase, this);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtTranType->hide();
    root->addWidget(lblHeader);

    // Column 1 has width 0 and holds the voucher id that opening, ticking and the item lines read
    // back, so its position must not change. Columns 8 and 9 are right-aligned, and Lvwload
    // repeats those two numbers for the rows.
    Lv1 = billListWindowList(this, "Lv1", Purchases::BillListCaptions(), {1500, 0, 1300, 4450, 2500, 0, 0, 1450, 1800, 1800}, 8);
    Lv1->setColumnWidth(0, 1500 / 15 + 30);  // the date beside its tick box
    QFont lf = Lv1->font();
    lf.setPointSizeF(10.5);
    Lv1->setFont(lf);
    root->addWidget(Lv1, 3);

    // Selection, status options and totals.
    auto *mid = new QHBoxLayout;
    chkSelectAll = billListWindowCheck(this, QStringLiteral("Select &All"), "chkSelectAll", false);
    chkFastSearch = billListWindowCheck(this, QStringLiteral("Fast Search"), "chkFastSearch", true);
    optAll = new QRadioButton(QStringLiteral("All"), this);
    optAll->setObjectName(QStringLiteral("optAll"));
    optAll->setChecked(true);
    optPending = new QRadioButton(QStringLiteral("Pending "), this);
    optPending->setObjectName(QStringLiteral("optPending"));
    optClear = new QRadioButton(QStringLiteral("Clear"), this);
    optClear->setObjectName(QStringLiteral("optClear"));
    chkDueBills = billListWindowCheck(this, QStringLiteral("Due"), "chkDueBills", true);
    chkUndueBills = billListWindowCheck(this, QStringLiteral("Undue"), "chkUndueBills", true);
    for (QWidget *w : std::initializer_list<QWidget *>{chkSelectAll, chkFastSearch, optAll, optPending, optClear, chkDueBills,
                                                       chkUndueBills})
        mid->addWidget(w);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    mid->addWidget(ProgressBar1, 1);
    mid->addStretch(1);
    txtCashAmt = new QLineEdit(this);
    txtCashAmt->setObjectName(QStringLiteral("txtCashAmt"));
    txtNetAmount = new QLineEdit(this);
    txtNetAmount->setObjectName(QStringLiteral("txtNetAmount"));
    for (QLineEdit *e : {txtCashAmt, txtNetAmount}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(130);
    }
    auto *totals = new QGridLayout;
    totals->addWidget(billListWindowLabel(this, QStringLiteral("Cash Bills Amt.")), 0, 0);
    totals->addWidget(billListWindowLabel(this, QStringLiteral("Credit Bills Amt.")), 0, 1);
    totals->addWidget(txtCashAmt, 1, 0);
    totals->addWidget(txtNetAmount, 1, 1);
    mid->addLayout(totals);
    root->addLayout(mid);

    // Right alignment starts at column 2 here; ShowSelectedItem starts its cell loop at the same
    // column.
    Lv2 = billListWindowList(this, "Lv2", Purchases::BillLineCaptions(),
                             {0, 3800, 1100, 1000, 1200, 1400, 1000, 1400, 1000, 1200, 1700}, 2);
    root->addWidget(Lv2, 2);

    // Searches and the other commands.
    auto *bottom = new QGridLayout;
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch1 = new QComboBox(this);
    cboSearch1->setObjectName(QStringLiteral("cboSearch1"));
    for (QComboBox *c : {cboSearch, cboSearch1})
        c->addItems(Purchases::BillSearchEntries());
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch1 = new QLineEdit(this);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    cmdPrintBills = billListWindowButton(this, QStringLiteral("&Bills"), "cmdPrintBills");
    cmdSlips = billListWindowButton(this, QStringLiteral("S&lips"), "cmdSlips");
    cmdSheet = billListWindowButton(this, QStringLiteral("S&heet"), "cmdSheet");
    cmdEwayBill = billListWindowButton(this, QStringLiteral("E-Way"), "cmdEwayBill");
    cmdExport = billListWindowButton(this, QStringLiteral("&Export"), "cmdExport");
    cmdImport = billListWindowButton(this, QStringLiteral("I&mport"), "cmdImport");
    cmdAssignTo = billListWindowButton(this, QStringLiteral("Assign"), "cmdAssignTo");
    cmdSendtoExcel = billListWindowButton(this, QStringLiteral("E&xcel"), "cmdSendtoExcel");
    // Commands with nothing to do are not offered as if they worked.
    for (QPushButton *b : {cmdPrintBills, cmdSlips, cmdSheet, cmdEwayBill})
        b->setEnabled(false);
    bottom->addWidget(cboSearch, 0, 0);
    bottom->addWidget(txtSearch, 0, 1);
    bottom->addWidget(cboSearch1, 1, 0);
    bottom->addWidget(txtSearch1, 1, 1);
    bottom->setColumnStretch(1, 1);
    // Columns 0 and 1 hold the search controls, so the buttons of both rows start at column 2.
    int col = 2;
    for (QPushButton *b : {cmdPrintBills, cmdSlips, cmdSheet, cmdEwayBill})
        bottom->addWidget(b, 0, col++);
    col = 2;
    for (QPushButton *b : {cmdExport, cmdImport, cmdAssignTo, cmdSendtoExcel})
        bottom->addWidget(b, 1, col++);
    root->addLayout(bottom);

    // The agent frame.
    fraAgent = new QFrame(this);
    fraAgent->setObjectName(QStringLiteral("fraAgent"));
    fraAgent->setFrameShape(QFrame::Box);
    auto *ag = new QGridLayout(fraAgent);
    lblClose2 = billListWindowLabel(fraAgent, QStringLiteral("        Assign Selected Bills to This Agent               X"),
                                    "lblClose2");
    cboBrokerName = new QComboBox(fraAgent);
    cboBrokerName->setObjectName(QStringLiteral("cboBrokerName"));
    cboBrokerName->setMinimumWidth(220);
    cmdAssign = billListWindowButton(fraAgent, QStringLiteral("Assign"), "cmdAssign");
    cmdAssign->setEnabled(false);  // nothing assigns an agent yet
    ag->addWidget(lblClose2, 0, 0, 1, 3);
    ag->addWidget(billListWindowLabel(fraAgent, QStringLiteral("Agent Name")), 1, 0);
    ag->addWidget(cboBrokerName, 1, 1);
    ag->addWidget(cmdAssign, 1, 2);
    fraAgent->hide();
    root->addWidget(fraAgent);

    // The import frame.
    fraImport = new QFrame(this);
    fraImport->setObjectName(QStringLiteral("fraImport"));
    fraImport->setFrameShape(QFrame::Box);
    auto *im = new QGridLayout(fraImport);
    lblClose1 = billListWindowLabel(fraImport, QStringLiteral("Import Invoices From Excel Sheet                    X"), "lblClose1");
    txtExcelFilePath = new QLineEdit(fraImport);
    txtExcelFilePath->setObjectName(QStringLiteral("txtExcelFilePath"));
    cmdSelectExcelFile = billListWindowButton(fraImport, QStringLiteral("&Select"), "cmdSelectExcelFile");
    // Radio buttons exclude one another within the same parent. With fraImport as parent, these
    // two form their own group; with the window as parent they would join All, Pending and Clear,
    // and choosing one would unset the status option.
    optNew = new QRadioButton(QStringLiteral("Import as All items are new in Excel Sheet"), fraImport);
    optNew->setObjectName(QStringLiteral("optNew"));
    optOverwrite = new QRadioButton(QStringLiteral("Overwrite existing item details with new item details"), fraImport);
    optOverwrite->setObjectName(QStringLiteral("optOverwrite"));
    cboTemplateName = new QComboBox(fraImport);
    cboTemplateName->setObjectName(QStringLiteral("cboTemplateName"));
    cboTemplateName->addItem(QStringLiteral("---Common Template---"));
    cboTemplateName->setCurrentIndex(0);
    cmdImportData = billListWindowButton(fraImport, QStringLiteral("I&mport Data"), "cmdImportData");
    cmdImportData->setEnabled(false);  // no reader of invoice workbooks exists
    // The row number moves on only at the last widget of a row. The path label and box both go to
    // row 2, and the Select button also goes there before r becomes 3.
    int r = 0;
    im->addWidget(lblClose1, r++, 0, 1, 3);
    im->addWidget(billListWindowLabel(fraImport, QStringLiteral("Step 1.  Select Excel File that contains Invoices Data")), r++, 0, 1, 3);
    im->addWidget(billListWindowLabel(fraImport, QStringLiteral("Excel File Path")), r, 0);
    im->addWidget(txtExcelFilePath, r, 1);
    im->addWidget(cmdSelectExcelFile, r++, 2);
    im->addWidget(billListWindowLabel(fraImport, QStringLiteral("Step 2.  Input Method")), r++, 0, 1, 3);
    im->addWidget(optNew, r++, 0, 1, 3);
    im->addWidget(optOverwrite, r++, 0, 1, 3);
    im->addWidget(billListWindowLabel(fraImport, QStringLiteral("Step 3.  Import Using Customized Excel Template")), r++, 0, 1, 3);
    im->addWidget(billListWindowLabel(fraImport, QStringLiteral("Excel Template ")), r, 0);
    im->addWidget(cboTemplateName, r++, 1, 1, 2);
    im->addWidget(billListWindowLabel(fraImport, QStringLiteral("Step 4.  Confirm and import")), r, 0);
    im->addWidget(cmdImportData, r++, 1);
    im->setColumnStretch(1, 1);
    fraImport->hide();
    root->addWidget(fraImport);

    // Wiring.
    connect(cmdOK, &QPushButton::clicked, this, &frmPurchaseBillList::Lvwload);
    SaveNotice::Follow(this, [this] { Lvwload(); });
    connect(chkCashBill, &QCheckBox::clicked, this, &frmPurchaseBillList::Lvwload);
    connect(chkCreditBill, &QCheckBox::clicked, this, &frmPurchaseBillList::Lvwload);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdNew, &QPushButton::clicked, this, &frmPurchaseBillList::NewBill);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPurchaseBillList::DeleteBills);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPurchaseBillList::PrintList);
    connect(cmdSendtoExcel, &QPushButton::clicked, this, &frmPurchaseBillList::SendToExcel);
    connect(cmdExport, &QPushButton::clicked, this, &frmPurchaseBillList::ExportBills);
    connect(cmdImport, &QPushButton::clicked, this, [this] { fraImport->setVisible(!fraImport->isVisible()); });
    connect(cmdSelectExcelFile, &QPushButton::clicked, this, [this] {
        const QString path = FileDialogs::OpenFile(this, QStringLiteral("Select Only Excel File"), QString(),
                                                   QStringLiteral("Apps (*.xls *.xlsx);;All files (*.*)"));
        // A cancelled dialog gives an empty path, and the path chosen before is then kept.
        if (!path.isEmpty())
            txtExcelFilePath->setText(path);
    });
    connect(cmdAssignTo, &QPushButton::clicked, this, [this] {
        if (fraAgent->isVisible()) {
            fraAgent->hide();
        } else {
            fraAgent->show();
            cboBrokerName->setFocus();
        }
    });
    // A QLabel has no clicked signal, so the mouse release on the closing label is caught in
    // eventFilter.
    lblClose2->installEventFilter(this);
    // Connected to clicked, which Qt sends for the user's action and not for setChecked, so code
    // can set the box without touching the rows' ticks.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
            Lv1->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    });
    connect(optAll, &QRadioButton::clicked, this, [this] { lblHeader->setText(Purchases::kPurchaseBillsHeading); });
    connect(optPending, &QRadioButton::clicked, this,
            [this] { lblHeader->setText(Purchases::kPurchaseBillsHeading + QStringLiteral(" - PENDING")); });
    connect(optClear, &QRadioButton::clicked, this,
            [this] { lblHeader->setText(Purchases::kPurchaseBillsHeading + QStringLiteral(" - CLEAR")); });
    // Moving to another row by key or mouse changes the current item and shows its lines. The
    // itemClicked connection below adds the click on the row that is already current, which
    // changes nothing by itself but reads the lines again.
    connect(Lv1, &QTreeWidget::currentItemChanged, this, [this] { ShowSelectedItem(); });
    connect(Lv1, &QTreeWidget::itemClicked, this, [this] { ShowSelectedItem(); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedRecord(); });
    // The filter sees Enter before the tree does, so the key can open the bill.
    Lv1->installEventFilter(this);
    // The period panel takes a date typed into its boxes however they are
    // left (Enter, Tab, a click on a button, whose first click then acts).

    // Load steps.
    cboSearch->setCurrentIndex(0);
    // The two searches start on different entries, so that both can narrow the list by different
    // fields without a choice being made first.
    cboSearch1->setCurrentIndex(1);
    try {
        // Both calls share one try: if the first throws, the catalogue is not asked and the list
        // counts as having no designed format. The answer is kept for the window's life, and
        // PrintList chooses its way of printing by it.
        period->datepickaa();
        DesignedListFormat = Purchases::HasDesignedListFormat(gCatalogDb) ? QStringLiteral("Y") : QStringLiteral("N");
    } catch (const std::exception &) {
        DesignedListFormat = QStringLiteral("N");  // the list still opens on the pickers' dates
    }
    // Must come before Lvwload, because the query takes its dates from the pickers this sets.
    applyProposedPeriod();
    LoadAllBroker();
    Lvwload();
    cmdNew->setText(QStringLiteral("&New"));
}

// Reached by a double click and by Enter. The id comes from the hidden column 1 of the current
// row; the ticks play no part, and with no current row nothing happens.
void frmPurchaseBillList::OpenSelectedRecord()
{
    const QTreeWidgetItem *item = Lv1->currentItem();
    if (!item)
        return;
    // Emptied first, so that whatever an earlier caller left in it is gone when the opener runs.
    gOpenContext.clear();
    OpenVoucherForEdit(item->text(1));
}

// Sets both pickers to one and the same day, so the window opens on a single day's bills. If the
// lookup throws, the pickers keep their dates and no message is shown, since the list can still be
// read for those.
void frmPurchaseBillList::applyProposedPeriod()
{
    // Both dates take what the entry screens would propose for a purchase.
    try {
        // The day is checked against each picker's own range before it is set. A QDateEdit given a
        // day past its maximum would take the maximum instead, and the list would open on a day
        // nobody proposed.
        if (const auto d = EntryDatePolicy::ProposedDate(gCompanyDb, Purchases::kPurchase, dtpFromDate->minimumDate(),
                                                         dtpFromDate->maximumDate(), Clock::today()))
            for (QDateEdit *p : {dtpFromDate, dtpToDate})
                if (*d >= p->minimumDate() && *d <= p->maximumDate())
                    p->setDate(*d);
    } catch (const std::exception &) {
    }
    // Nothing proposed (a new year with no purchase yet and today outside
    // it): the boxes show the days the pickers hold, which the list reads.
    txtFromDate->setText(FormatDMY(dtpFromDate->date()));
    txtToDate->setText(FormatDMY(dtpToDate->date()));
}

// Nothing is remembered between loads: each call takes the controls as they stand at that moment.
// Each search entry is paired with the text box of the same index, cboSearch with txtSearch and
// cboSearch1 with txtSearch1.
Purchases::BillListQuery frmPurchaseBillList::listQuery() const
{
    Purchases::BillListQuery q;
    q.kind = txtTranType->text();
    // The dates come from the pickers and not from the text boxes beside them, so a typed date
    // counts only once the panel has passed it to its picker.
    q.from = dtpFromDate->date();
    q.to = dtpToDate->date();
    q.cashBills = chkCashBill->isChecked();
    q.creditBills = chkCreditBill->isChecked();
    q.searchEntry[0] = cboSearch->currentText();
    q.searchText[0] = txtSearch->text();
    q.searchEntry[1] = cboSearch1->currentText();
    q.searchText[1] = txtSearch1->text();
    return q;
}

// The ids of the ticked rows, in the order they are listed; empty when none is ticked. Lvwload
// makes every row unticked, so ticks do not outlive a reload.
QList<qint64> frmPurchaseBillList::tickedIds() const
{
    QList<qint64> ids;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
        if (Lv1->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << static_cast<qint64>(Val(Lv1->topLevelItem(i)->text(1)));
    return ids;
}

// Reads first and changes the window afterwards. When the read throws, the error is shown and the
// old rows, their ticks and the totals stay together as they were.
void frmPurchaseBillList::Lvwload()
{
    QList<Purchases::BillListRow> rows;
    try {
        rows = Purchases::LoadBillList(gCompanyDb, listQuery());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // m_rows must always match what Lv1 shows, because the totals, the print and the list workbook
    // use it in place of the tree.
    m_rows = rows;
    // Holds back repainting while the rows are replaced. No path between here and the matching
    // call below may return early, or the list would stay frozen on screen.
    Lv1->setUpdatesEnabled(false);
    // If a row was current, clearing leaves no current item, which runs ShowSelectedItem and
    // empties Lv2 too. The lower list therefore does not keep the lines of a bill that is gone.
    Lv1->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const Purchases::BillListRow &r : rows) {
        auto *item = new QTreeWidgetItem(r.columns());
        // Setting a state, even the unticked one, is what makes the tick box appear; an item
        // without a check state shows none.
        item->setCheckState(0, Qt::Unchecked);
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setTextAlignment(8, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // Added in one call rather than row by row, which spares the view an insertion for each bill.
    // The tree owns the items from here on.
    Lv1->addTopLevelItems(items);
    Lv1->setUpdatesEnabled(true);
    Totalclosing();
}

// Totals every listed bill, ticked or not. The two amounts arrive as finished text and are shown
// as they come.
void frmPurchaseBillList::Totalclosing()
{
    const Purchases::BillListTotals t = Purchases::TotalBills(m_rows);
    txtCashAmt->setText(t.cash);
    txtNetAmount->setText(t.credit);
}

// Runs whenever the current row changes or is clicked, and reads that bill's item lines from the
// company database each time. No current row is an ordinary case, met during each reload that had
// one.
void frmPurchaseBillList::ShowSelectedItem()
{
    QTreeWidgetItem *current = Lv1->currentItem();
    if (!current) {
        Lv2->clear();  // no bill chosen (the list read again without it): no lines of another
        return;
    }
    try {
        const QList<QStringList> lines = Purchases::BillLines(gCompanyDb, static_cast<qint64>(Val(current->text(1))));
        Lv2->clear();
        for (const QStringList &l : lines) {
            auto *item = new QTreeWidgetItem(l);
            for (int c = 2; c < l.size(); ++c)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            Lv2->addTopLevelItem(item);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Fills the agent box with the accounts of group 50 in name order, below a placeholder. If the
// query throws, the placeholder remains and the window still opens.
void frmPurchaseBillList::LoadAllBroker()
{
    cboBrokerName->clear();
    cboBrokerName->addItem(QStringLiteral("--Select Agent--"));
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID = 50 ORDER BY AccountName"));
        while (q.next())
            cboBrokerName->addItem(q.value(0).toString());
        // Chooses the last name: with three agents the count is 4 and index 3 is set. With no
        // agent the count is 1 and the placeholder stays chosen.
        if (cboBrokerName->count() > 1)
            cboBrokerName->setCurrentIndex(cboBrokerName->count() - 1);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Switches between purchase bills and stock receipts. Any kind other than a purchase leads back to
// purchases, so the switch cannot get stuck.
void frmPurchaseBillList::SwitchMode()
{
    // The listed kind decides, whatever a status option wrote in the heading.
    const bool toStock = txtTranType->text() == Purchases::kPurchase;
    lblHeader->setText(toStock ? Purchases::kStockReceiveHeading : Purchases::kPurchaseBillsHeading);
    // The new kind must be in place before Lvwload, whose query reads it from this box.
    txtTranType->setText(toStock ? Purchases::kStockReceive : Purchases::kPurchase);
    Lvwload();
}

// Opens an empty purchase window for the kind being listed and closes this one. Without the right
// to add, it stops before anything changes.
void frmPurchaseBillList::NewBill()
{
    if (!UserRights::RequireAction(UserRights::kPurchase, UserRights::Right::Add))
        return;
    // Keeps a second click from opening another window while the first is being made. It is
    // enabled again only when no window came; otherwise this window closes.
    cmdNew->setEnabled(false);
    const QString kind = txtTranType->text() == Purchases::kStockReceive ? Purchases::kStockReceive : Purchases::kPurchase;
    QWidget *w = Windows::Show(QStringLiteral("frmPurchaseGST"));
    if (!w) {
        cmdNew->setEnabled(true);
        return;
    }
    // The heading and the title take the kind in capitals, but txtTranType below takes it
    // unchanged, because here too the kind is compared by its exact text.
    Windows::SetControlText(w, QStringLiteral("lblHeader"), kind.toUpper());
    Windows::SetControlText(w, QStringLiteral("txtTranType"), kind);
    w->setWindowTitle(kind.toUpper());
    Windows::Close(this);
}

// Deletes the ticked bills after checking the right and asking once for all of them. The ticks are
// read after the answer, so the question itself does not depend on how many there are.
void frmPurchaseBillList::DeleteBills()
{
    if (!UserRights::RequireAction(UserRights::kPurchase, UserRights::Right::Delete))
        return;
    if (MsgBox::Show(Purchases::BulkDeleteQuestion(), MsgBox::vbInformation | MsgBox::vbYesNo, QStringLiteral(" ")) != MsgBox::vbYes)
        return;
    Purchases::BulkDeleteResult result;
    try {
        result = Purchases::DeletePurchaseBills(gCompanyDb, tickedIds());
    } catch (const std::exception &e) {
        ShowError(e);  // nothing was deleted: one transaction
        return;
    }
    // A valid date here means a bill was held back by the freeze. The call is made for its message
    // alone, and its result is not used.
    if (result.firstFrozen.isValid())
        CheckSaleFreeze(result.firstFrozen);  // the freeze message, once
    MsgBox::Show(Purchases::BulkDeleteMessage(result), MsgBox::vbInformation, QStringLiteral(" "));
    // Reads the list again so that deleted bills leave it and the totals follow; bills that were
    // kept come back unticked.
    Lvwload();
}

// Prints the rows already listed, without reading them again. The staging step is shared by both
// ways of printing: ShowPrint is handed it to run, while the designed format runs it here, inside
// the try, so a failure is shown and no window opens.
void frmPurchaseBillList::PrintList()
{
    const auto stage = [this] {
        Purchases::StageBillListPrint(gCatalogDb, gCompanyDb, m_rows, dtpFromDate->date(), dtpToDate->date());
    };
    if (DesignedListFormat != QLatin1String("Y")) {
        DayBookWindowParts::ShowPrint(QStringLiteral("SaleBillsList"), stage);
        return;
    }
    // With a designed list format the staged rows are printed through frmPrintBill.
    try {
        stage();
        // Set before the print window is shown and told to load its format, so the value is there
        // for both steps.
        gPrintFormatType = QStringLiteral("Purchase Bills List");
        // Asks whether the window is registered before showing it; when it is not, or cannot be
        // shown, the method ends with the rows staged and nothing opened.
        if (QWidget *w = Windows::IsRegistered(QStringLiteral("frmPrintBill")) ? Windows::Show(QStringLiteral("frmPrintBill")) : nullptr) {
            Windows::Call(w, "loadformat");
            if (QWidget *c = w->findChild<QWidget *>(QStringLiteral("cboFormat")))
                c->setFocus();
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPurchaseBillList::SendToExcel()
{
    try {
        const QString path = Purchases::TempWorkbookPath(QStringLiteral("Purchase Bills"));
        // The workbook holds all listed rows, and its heading is the one on screen, with any " -
        // PENDING" or " - CLEAR" a status option added. The file is opened only after the write
        // returns, so a failed write opens nothing.
        Purchases::WriteBillListWorkbook(path, gCompanyName, lblHeader->text(), dtpFromDate->date(), dtpToDate->date(), m_rows);
        UrlOpener::Open(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Unlike SendToExcel, this covers the ticked bills and not all listed ones, and hands over their
// ids with the company database instead of the rows in m_rows.
void frmPurchaseBillList::ExportBills()
{
    try {
        const QString path = Purchases::TempWorkbookPath(QStringLiteral("Purchase Invoices"));
        Purchases::WriteInvoiceSheet(gCompanyDb, path, tickedIds(), txtTranType->text(), dtpFromDate->date(), dtpToDate->date());
        UrlOpener::Open(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Handles the two controls the constructor put under this filter. The mouse release hides the
// agent frame and still goes on to the label, while Enter is consumed so the tree does not act on
// it as well.
bool frmPurchaseBillList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblClose2 && event->type() == QEvent::MouseButtonRelease)
        fraAgent->hide();
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter);
        // both open the bill.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedRecord();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused control did not use itself. Other keys are passed on to QWidget.
void frmPurchaseBillList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape works in two steps: with the import frame open, the first press hides the frame
        // and the second closes the window.
        if (fraImport->isVisible())
            fraImport->hide();
        else
            Windows::Close(this);
        return;
    }
    if (event->key() == Qt::Key_F9) {
        SwitchMode();
        return;
    }
    QWidget::keyPressEvent(event);
}
