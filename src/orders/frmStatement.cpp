/*
 * Shows one account's vouchers and credits over a period in two lists with nine boxes of totals,
 * and prints what is shown. The constructor builds the widgets, fills the account box and sets the
 * period; OK then runs Lv1Load, which reads the whole statement in one call, fills lists and boxes
 * and remembers the account and dates it used. cmdPrint_Click takes the rows and totals back from
 * the widgets and heads them with the remembered values, so a choice changed without a reload does
 * not alter the print.
 */
#include "orders/frmStatement.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "masters/ItemsUi.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "orders/StatementData.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmStatement)

namespace frm_statement {

// Rows are placed in these columns by position, and rowsOf reads the voucher key back from column
// 0, so the order must match the rows of StatementData. The key's width of 0 keeps it out of
// sight. The list is built on the first call and lives on, which makes the returned reference
// lasting.
const QList<ItemsUi::ListColumn> &voucherColumns()
{
    static const QList<ItemsUi::ListColumn> c{
        {"ID", 0},          {"Date", 1200},          {"Vch", 1000},          {"No of Items", 1200, true},
        {"Amount", 1250, true}, {"Discount", 1250, true}, {"Net Amt", 1250, true}, {"Advance", 1250, true},
        {"Bal. Amt", 1250, true}};
    return c;
}

// The key stands in column 0 here too, as rowsOf serves both lists.
const QList<ItemsUi::ListColumn> &creditColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"ID", 0}, {"Date", 1500}, {"Narration", 1500}, {"Amount", 1500, true}};
    return c;
}

// Turns a list back into data rows for the print. Every column is copied, the zero-width key
// included, so index c means the same in the row as in the list. A key text that is not a number
// gives 0.
QList<Statement::Row> rowsOf(const QTreeWidget *list)
{
    QList<Statement::Row> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = list->topLevelItem(i);
        Statement::Row r;
        r.voucherId = it->text(0).toLongLong();
        for (int c = 0; c < list->columnCount(); ++c)
            r.columns << it->text(c);
        rows << r;
    }
    return rows;
}

}  // namespace frm_statement

frmStatement::frmStatement(QWidget *parent) : QWidget(parent)
{
    using namespace frm_statement;
    setObjectName(QStringLiteral("frmStatement"));
    setWindowTitle(QStringLiteral("STATEMENT"));
    auto *main = new QVBoxLayout(this);

    auto *top = new QGridLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, QStringLiteral("STATEMENT"));
    top->addWidget(lblHeader, 0, 0, 1, 4);
    auto *lblAccount = new QLabel(QStringLiteral("Account Name"), this);
    cboAccountName = new QComboBox(this);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setEditable(false);  // a name is picked, never typed
    cboAccountName->setMinimumWidth(260);
    // The filter lets Enter move on from this box to the period's first date.
    cboAccountName->installEventFilter(this);
    top->addWidget(lblAccount, 1, 0);
    top->addWidget(cboAccountName, 2, 0);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    top->addWidget(period, 1, 1, 2, 1);
    // The button belongs to the period panel; cmdOK is a second pointer to it, not another button.
    cmdOK = period->cmdOK;
    auto *buttons = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    top->addLayout(buttons, 2, 2);
    top->setColumnStretch(3, 1);
    main->addLayout(top);

    fraHidden = new QFrame(this);
    fraHidden->setObjectName(QStringLiteral("fraHidden"));
    // Sits in a frame that is never shown and holds the key of the account last asked for, written
    // by Lv1Load.
    txtAccountID = new QLineEdit(fraHidden);
    txtAccountID->setObjectName(QStringLiteral("txtAccountID"));
    fraHidden->hide();

    auto *lists = new QHBoxLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, voucherColumns());
    Lv2 = new QTreeWidget(this);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    ItemsUi::SetUpList(Lv2, creditColumns());
    lists->addWidget(Lv1, 3);
    lists->addWidget(Lv2, 2);
    main->addLayout(lists, 1);

    auto *totals = new QGridLayout;
    // Left to right: the opening, then the sums, then the ledger balance.
    const std::pair<int, const char *> boxes[9] = {{8, "Opening Bal."}, {0, "No Of Items"}, {1, "Basic Amt"},
                                                   {2, "Discount"},     {3, "Net Amount"},  {4, "Advance"},
                                                   {5, "Total Amount"}, {6, "Receipt Amt."}, {7, "Balance Amt"}};
    for (int col = 0; col < 9; ++col) {
        // The first number is the index in txtV, the loop's col the place on screen. At col 0, i
        // is 8: txtV[8], named txtV9, stands leftmost with the opening. At col 1, i is 0 and the
        // box is txtV1.
        const int i = boxes[col].first;
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(70);
        txtV[i] = box;
        totals->addWidget(new QLabel(QString::fromLatin1(boxes[col].second), this), 0, col);
        totals->addWidget(box, 1, col);
    }
    main->addLayout(totals);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    main->addWidget(ProgressBar1);

    connect(cmdOK, &QPushButton::clicked, this, &frmStatement::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmStatement::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    RegisterWindowHelpers::OpenVouchersFrom(Lv1);
    RegisterWindowHelpers::OpenVouchersFrom(Lv2);

    resize(1100, 620);
    LoadAllAccount();
    RegisterWindowHelpers::Stripe(Lv1);
    RegisterWindowHelpers::Stripe(Lv2);
    // Both run before minimumDate() is read below, so that a range they set already counts.
    period->datepickaa();
    period->datepicker();
    // The period starts with the year.
    period->dtpFromDate->setDate(period->dtpFromDate->minimumDate());
    period->txtFromDate->setText(FormatDMY(period->dtpFromDate->date()));
}

// Each name carries its account key as item data, which Lv1Load reads, so the key never depends on
// the name's text. After a failed read the box stays empty with index -1, and Lv1Load then returns
// at once.
void frmStatement::LoadAllAccount()
{
    cboAccountName->clear();
    try {
        for (const Statement::AccountChoice &a : Statement::StatementAccounts(gCompanyDb))
            cboAccountName->addItem(a.name, a.id);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    if (cboAccountName->count() > 0)
        cboAccountName->setCurrentIndex(0);
}

// Everything is read before the lists are cleared: if LoadStatement throws, the old rows, totals
// and remembered account and dates stay together and can still be printed.
void frmStatement::Lv1Load()
{
    if (cboAccountName->currentIndex() < 0) {
        // No account to draw a statement for: the last statement stays.
        return;
    }
    txtAccountID->setText(QString::number(cboAccountName->currentData().toLongLong()));
    const qint64 accountId = cboAccountName->currentData().toLongLong();
    const QDate from = period->dtpFromDate->date(), to = period->dtpToDate->date();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        const Statement::Loaded s = Statement::LoadStatement(gCompanyDb, accountId, from, to);
        const QString opening = Statement::OpeningText(s.opening);
        Lv1->clear();
        Lv2->clear();
        txtV[8]->setText(opening);
        for (const Statement::Row &r : s.vouchers)
            ItemsUi::AddListRow(Lv1, frm_statement::voucherColumns(), r.columns);
        // A bar whose minimum and maximum are both 0 shows as busy without end in Qt, so the
        // maximum is left alone when there are no credits. The bar counts credits only: with 4 of
        // them it steps from 1 to 4.
        if (!s.credits.isEmpty())
            ProgressBar1->setMaximum(int(s.credits.size()));
        for (const Statement::Row &r : s.credits) {
            ItemsUi::AddListRow(Lv2, frm_statement::creditColumns(), r.columns);
            ProgressBar1->setValue(ProgressBar1->value() + 1);
        }
        // Totals is given the opening text as well, because the loop below writes all nine boxes,
        // the opening's index 8 among them.
        const auto totals = Statement::Totals(s.vouchers, s.credits, s.closing, opening);
        for (int i = 0; i < 9; ++i)
            txtV[i]->setText(totals[i]);
        // Set last, once the lists and boxes hold this statement, so the print's heading fits its
        // rows.
        m_loadedAccount = cboAccountName->currentText();
        m_loadedFrom = from;
        m_loadedTo = to;
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    // Outside the try block, so the bar goes away after an error too.
    ProgressBar1->hide();
}

// Prints from the widgets without reading the vouchers again. The totals keep the index order of
// txtV, not the order on screen. Staging comes before Show, and if it throws no report is opened.
void frmStatement::cmdPrint_Click()
{
    try {
        std::array<QString, 9> totals;
        for (int i = 0; i < 9; ++i)
            totals[i] = txtV[i]->text();
        Statement::StagePrint(gCatalogDb, gCompanyDb, m_loadedAccount, m_loadedFrom, m_loadedTo,
                              frm_statement::rowsOf(Lv1), frm_statement::rowsOf(Lv2), totals);
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("CustomerStatement.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Enter in the account box moves to the period's first date. Returning true keeps the key from the
// box itself; other keys take their normal way.
bool frmStatement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboAccountName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            period->txtFromDate->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmStatement::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
