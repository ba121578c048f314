/*
 * Shows one bank account's statement lines for a period and lets the user type a clearing date
 * against a row. Lv1Load fills m_statement, and tree row i stands for m_statement.rows[i];
 * showRow, TotSum, the clearing steps and the print rely on that match. Enter on a row runs
 * OpenClearingBox, which lays txtOD2 over the date cell and notes the row in txtIndex; Enter in
 * that box runs StoreClearingDate, which writes to the database first and then updates the row in
 * memory. A failed write leads to a full reload, so the list does not show a date that was not
 * stored.
 */
#include "vouchers/frmBankReconciliation.h"

#include "common/ListPlace.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/BankEntryDraft.h"
#include "vouchers/BankWindowParts.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

GARNAVO_REGISTER_WINDOW(frmBankReconciliation)

frmBankReconciliation::frmBankReconciliation()
{
    const auto display = BankWindowParts::AmountDisplay;
    setObjectName(QStringLiteral("frmBankReconciliation"));
    setWindowTitle(QStringLiteral("BANK RECONCILIATION"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = BankWindowParts::Heading(this, QStringLiteral("Bank Reconciliation Statement"));
    // The top row holds the account, the period and the buttons: the
    // heading takes the room they leave, on one line where that holds it,
    // and on a second line in the row's height where not (a 1024-pixel
    // screen, a wider font) rather than the window scrolling sideways.
    lblHeader->setWordWrap(true);
    cboAccountName = new QComboBox(this);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setMinimumWidth(200);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("period"));
    // The panel's labels are looked up by object name, and a caption is changed when its label is
    // found; a renamed label just keeps its own text.
    if (auto *l = period->findChild<QLabel *>(QStringLiteral("Label19")))
        l->setText(QStringLiteral("From"));
    if (auto *l = period->findChild<QLabel *>(QStringLiteral("Label20")))
        l->setText(QStringLiteral("To"));
    cmdPrint = BankWindowParts::Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = BankWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(lblHeader, 1);
    top->addWidget(new QLabel(QStringLiteral("Account Name"), this));
    top->addWidget(cboAccountName);
    top->addWidget(period);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    root->addLayout(top);

    auto *filters = new QHBoxLayout;
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    chkClear = new QCheckBox(QStringLiteral("C&lear Entries"), this);
    chkClear->setObjectName(QStringLiteral("chkClear"));
    chkUnClear = new QCheckBox(QStringLiteral("&Un-Clear Entries"), this);
    chkUnClear->setObjectName(QStringLiteral("chkUnClear"));
    // Both ticks start on, so the first load asks for cleared and uncleared lines alike. Changing
    // a tick does not reload by itself; Lv1Load reads them the next time it runs.
    chkClear->setChecked(true);
    chkUnClear->setChecked(true);
    lblClear = new QLabel(QStringLiteral("<a href=\"clear\">Clear All Entries</a>"), this);
    lblClear->setObjectName(QStringLiteral("lblClear"));
    filters->addWidget(new QLabel(QStringLiteral("Search Cheque No."), this));
    filters->addWidget(txtSearch);
    filters->addWidget(chkClear);
    filters->addWidget(chkUnClear);
    filters->addStretch(1);
    filters->addWidget(lblClear);
    root->addLayout(filters);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QStringLiteral("VoucherID"), QStringLiteral("Date"), QStringLiteral("Type"),
                          QStringLiteral("Party"), QStringLiteral("Chq No."), QStringLiteral("Chq Dt."),
                          QStringLiteral("Remarks"), QStringLiteral("Deposit"), QStringLiteral("Withdrawl"),
                          QStringLiteral("Clear Dt.")});
    // Twips again become pixels at 15 to one, so 3400 gives 226 and the remainder is dropped. The
    // 0 hides the VoucherID column.
    const int twips[10] = {0, 1300, 1000, 3400, 1250, 1300, 1700, 1450, 1450, 1700};
    for (int k = 0; k < 10; ++k) {
        Lv1->setColumnWidth(k, twips[k] / 15);
        Lv1->setColumnHidden(k, twips[k] == 0);
    }
    root->addWidget(Lv1, 1);
    // The editing box is a child of the list's viewport, not of the window, so the row rectangles
    // used in OpenClearingBox can serve as its geometry without conversion.
    txtOD2 = new QLineEdit(Lv1->viewport());
    txtOD2->setObjectName(QStringLiteral("txtOD2"));
    txtOD2->setAlignment(Qt::AlignCenter);
    txtOD2->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192,255,192); color: rgb(0,0,128); }"));
    txtOD2->hide();

    auto *totals = new QGridLayout;
    txtOpBal = display(this, "txtOpBal");
    txtBalance = display(this, "txtBalance");
    txtV1 = display(this, "txtV1");
    txtV2 = display(this, "txtV2");
    txtX1 = display(this, "txtX1");
    txtX2 = display(this, "txtX2");
    txtX3 = display(this, "txtX3");
    txtX4 = display(this, "txtX4");
    const char *left[4] = {"Op. Balance", "Balance", "Total Deposit", "Total Withdrawl"};
    QLineEdit *leftBoxes[4] = {txtOpBal, txtBalance, txtV1, txtV2};
    const char *right[4] = {"Balance on Date as per our books", "Less: Cheques Deposited waiting clearnce",
                            "Add: Cheques Issued waiting clearnce", "Balance as per bank statement"};
    QLineEdit *rightBoxes[4] = {txtX1, txtX2, txtX3, txtX4};
    for (int k = 0; k < 4; ++k) {
        totals->addWidget(new QLabel(QString::fromLatin1(left[k]), this), k, 0);
        totals->addWidget(leftBoxes[k], k, 1);
        totals->addWidget(new QLabel(QString::fromLatin1(right[k]), this), k, 3);
        totals->addWidget(rightBoxes[k], k, 4);
    }
    totals->setColumnStretch(2, 1);
    root->addLayout(totals);

    // This frame stays hidden and only carries state: txtIndex holds the 1-based number of the row
    // being cleared, and dtpOD2 the last valid clearing date stored.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto *l = new QHBoxLayout(Frame1);
        txtIndex = new QLineEdit(Frame1);
        txtIndex->setObjectName(QStringLiteral("txtIndex"));
        dtpOD2 = new QDateEdit(Frame1);
        dtpOD2->setObjectName(QStringLiteral("dtpOD2"));
        l->addWidget(txtIndex);
        l->addWidget(dtpOD2);
    }
    Frame1->hide();
    root->addWidget(Frame1);

    // These four widgets are watched because eventFilter gives them their own Enter, typing or
    // focus behaviour.
    txtSearch->installEventFilter(this);
    txtOD2->installEventFilter(this);
    Lv1->installEventFilter(this);
    cboAccountName->installEventFilter(this);
    connect(period->cmdOK, &QPushButton::clicked, this, &frmBankReconciliation::Lv1Load);
    // The link's target is ignored; a click on the text simply starts ClearAllEntries, which asks
    // for confirmation itself.
    connect(lblClear, &QLabel::linkActivated, this, [this] { ClearAllEntries(); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmBankReconciliation::PrintStatement);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    LoadCashBankAccount();
    period->datepickaa();
    dtpOD2->setDateRange(period->dtpFromDate->minimumDate(), period->dtpFromDate->maximumDate());
    period->maxdaterecord();
    resize(1100, 640);
}

// Fills the account box with the ID as item data. If there are no accounts, or reading them fails
// before the first is added, the box stays empty with index -1, which Lv1Load checks for.
void frmBankReconciliation::LoadCashBankAccount()
{
    cboAccountName->clear();
    try {
        for (const BankEntries::NamedId &a : BankEntries::BankAccounts(gCompanyDb, BankEntries::BankGroups()))
            cboAccountName->addItem(a.name, a.id);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    if (cboAccountName->count() > 0)
        cboAccountName->setCurrentIndex(0);
}

// Reloads the statement from the current account, period, search text and ticks. Without a chosen
// account it reports that and leaves the list as it was.
void frmBankReconciliation::Lv1Load()
{
    if (cboAccountName->currentIndex() < 0) {
        ShowInfoError(DbError(3021, QStringLiteral("Choose the bank account first.")));
        return;
    }
    BankEntries::StatementQuery q;
    q.bankId = cboAccountName->currentData().toLongLong();
    q.from = period->fromDate();
    q.to = period->toDate();
    q.search = txtSearch->text();
    q.showCleared = chkClear->isChecked();
    q.showUncleared = chkUnClear->isChecked();
    // Loading goes into a local statement first, so a failure leaves m_statement and the rows on
    // screen untouched and still matching.
    BankEntries::Statement s;
    try {
        s = BankEntries::LoadStatement(gCompanyDb, q);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // The box was placed over a row of the old list, and after the rebuild that position may
    // belong to another voucher, so it is closed first.
    txtOD2->hide();
    // This text also serves as a flag: FollowSaves takes an empty txtOpBal to mean that no
    // statement has been loaded.
    txtOpBal->setText(FormatDrCr(s.opening));
    // The rows must be in m_statement before the loop below, since showRow reads them from there.
    m_statement = std::move(s);
    Lv1->clear();
    for (size_t i = 0; i < m_statement.rows.size(); ++i) {
        // Creating the item with the tree as parent appends it as top-level item i, so showRow(i)
        // can find it straight away. Reordering the tree without reordering the rows would break
        // this match.
        auto *item = new QTreeWidgetItem(Lv1);
        item->setTextAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(8, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(9, Qt::AlignCenter);
        showRow(int(i));
    }
    txtBalance->setText(FormatDrCr(m_statement.closing));
    TotSum();
}

// Reloads through ListPlace after a save elsewhere. While the clearing box is open the reload is
// skipped, because Lv1Load hides the box and the half-typed date would be lost.
void frmBankReconciliation::FollowSaves()
{
    // Nothing loaded yet, or a clearing date being typed: the list stays.
    if (txtOpBal->text().isEmpty() || txtOD2->isVisible())
        return;
    ListPlace::Reload(Lv1, [this] { Lv1Load(); });
}

// Rewrites the cells of one row from m_statement, for the initial fill and again after a clearing
// date is stored. It makes no range check, so the index must be valid for both the tree and the
// rows.
void frmBankReconciliation::showRow(int index)
{
    QTreeWidgetItem *item = Lv1->topLevelItem(index);
    const BankEntries::StatementRow &r = m_statement.rows[size_t(index)];
    const QString cells[10] = {QString::number(r.voucherId), r.date, r.type, r.party, r.chequeNo, r.chequeDate,
                               r.remarks, r.deposit, r.withdrawal, r.cleared};
    for (int k = 0; k < 10; ++k)
        item->setText(k, cells[k]);
}

// Recomputes the totals from the rows in memory, which lets StoreClearingDate refresh them without
// another load. The opening and closing balances are not touched here; Lv1Load sets those.
void frmBankReconciliation::TotSum()
{
    const BankEntries::StatementTotals t = BankEntries::TotalStatement(m_statement);
    txtV1->setText(t.deposit);
    txtV2->setText(t.withdrawal);
    txtX1->setText(t.booksOnDate);
    txtX2->setText(t.depositsWaiting);
    txtX3->setText(t.withdrawalsWaiting);
    txtX4->setText(t.bankStatement);
}

// Opens the clearing box over the current row with the stored date as its text, selected so that
// typing replaces it.
void frmBankReconciliation::OpenClearingBox()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (!item || Lv1->topLevelItemCount() == 0)
        return;
    const int index = Lv1->indexOfTopLevelItem(item);
    // The row number is kept 1-based: the third row has index 2 and is noted as "3".
    // StoreClearingDate subtracts the 1 again.
    txtIndex->setText(QString::number(index + 1));
    // The rectangle gives the row's top and height in viewport coordinates, while the header gives
    // the current left edge of column 9, so the box fits the cell after columns are resized or the
    // list is scrolled sideways.
    const QRect cell = Lv1->visualItemRect(item);
    const int left = Lv1->header()->sectionViewportPosition(9);
    txtOD2->setGeometry(left, cell.top(), Lv1->columnWidth(9), cell.height());
    txtOD2->setText(item->text(9));
    txtOD2->show();
    txtOD2->setFocus();
    SelectAllText(txtOD2);
}

// Takes the typed date through checking, storing and display, then moves on to the next row. The
// early returns before the write leave the database, the row and the open box unchanged.
void frmBankReconciliation::StoreClearingDate()
{
    // "3" becomes index 2. A text that reads as 0 becomes -1, and the range check turns that away,
    // as it does a number beyond the loaded rows.
    const int index = int(Val(txtIndex->text())) - 1;
    if (index < 0 || index >= int(m_statement.rows.size()))
        return;
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Modify))
        return;
    // This reference points into m_statement.rows and is invalid once Lv1Load replaces the
    // statement, which is why the failure branch below returns right after reloading.
    BankEntries::StatementRow &row = m_statement.rows[size_t(index)];
    // A default QDate is null. If the box is blank it stays null, and storing it removes the row's
    // clearing date.
    QDate date;
    if (!txtOD2->text().trimmed().isEmpty()) {
        // The entry's own date is passed along with the typed text to complete it.
        const auto typed = BankEntries::CompleteClearingDate(txtOD2->text(), row.entryDate);
        if (!typed) {
            txtOD2->setFocus();  // not a date: the box keeps its text
            return;
        }
        date = *typed;
    }
    bool stored = false;
    try {
        // A false result means the voucher is gone; an exception leaves stored at its initial
        // false. Both cases therefore end in the reload below.
        stored = BankEntries::SetClearingDate(gCompanyDb, row.voucherId, date);
        if (!stored)
            MsgBox::Show(QStringLiteral("The voucher of this row no longer exists."), MsgBox::vbInformation, QString(""));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    if (!stored) {
        // What the list shows must be what is stored.
        Lv1Load();
        return;
    }
    // A removed date is null, so dtpOD2 is then given its own value again and keeps the last real
    // date.
    dtpOD2->setDate(date.isValid() ? date : dtpOD2->date());
    // The row is changed in memory only after the database accepted the date. With no reload here,
    // the row numbers stay as they are and stepping to index + 1 is still right.
    BankEntries::SetRowCleared(row, date);
    showRow(index);
    txtOD2->hide();
    // After the last row there is nothing to step to, so the focus goes to the OK button: with 5
    // rows, index 4 gives 5 >= 5.
    if (index + 1 >= Lv1->topLevelItemCount()) {
        period->cmdOK->setFocus();
    } else {
        // The next row becomes current and the list gets the focus, so another Enter opens the box
        // there and dates can be entered row after row.
        Lv1->setCurrentItem(Lv1->topLevelItem(index + 1));
        txtIndex->setText(QString::number(index + 2));
        Lv1->setFocus();
    }
    // The new date can move an amount out of or back into the waiting figures, so the totals are
    // worked out again.
    TotSum();
}

// Applies to the rows of the last load, not to the whole account, so the period and filters used
// for that load decide which vouchers are touched. The modify right and a Yes are both needed
// first.
void frmBankReconciliation::ClearAllEntries()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Modify))
        return;
    if (MsgBox::Show(QStringLiteral("Are You Sure To clear all entries"), MsgBox::vbYesNo | MsgBox::vbInformation,
                     QString("")) != MsgBox::vbYes)
        return;
    std::vector<qint64> ids;
    for (const BankEntries::StatementRow &r : m_statement.rows)
        ids.push_back(r.voucherId);
    try {
        BankEntries::ClearAll(gCompanyDb, ids);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // The rows in memory still hold the old dates after the bulk change, so the statement is read
    // again; on failure the method has already returned with the list unchanged.
    Lv1Load();
}

// Stages the rows in memory for the report and then shows it. An exception while staging skips
// Show, so no report opens on incomplete data.
void frmBankReconciliation::PrintStatement()
{
    try {
        BankEntries::StageStatement(gCatalogDb, gCompanyDb, m_statement.rows, cboAccountName->currentText(), period->fromDate(),
                       period->toDate());
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("BankReconciliation.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Directs keys by widget: Enter on the list opens the clearing box, Enter in that box stores the
// date, and Enter on the account box moves on to the period. Returning true keeps the key from the
// widget.
bool frmBankReconciliation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == Lv1 && enter) {
            OpenClearingBox();
            return true;
        }
        if (watched == txtOD2) {
            if (enter) {
                StoreClearingDate();
                return true;
            }
            // Keys without text, such as the arrows, pass freely. For the others the first
            // character decides, and a refused key is swallowed before the box can insert it.
            if (!k->text().isEmpty() && !BankEntries::ClearingKeyAllowed(k->text().at(0)))
                return true;
        }
        if (watched == cboAccountName && enter) {
            period->txtFromDate->setFocus();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease && watched == txtSearch) {
        // Reloading waits for the key's release because on the press the box has not yet taken in
        // the character, and the search would lag one letter behind.
        Lv1Load();
    } else if (event->type() == QEvent::FocusIn && watched == txtOD2) {
        SelectAllText(txtOD2);
    }
    return QWidget::eventFilter(watched, event);
}

// Handles Escape once the focused widget has let it through; other keys get the default treatment.
void frmBankReconciliation::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
