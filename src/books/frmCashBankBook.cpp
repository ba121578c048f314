/*
 * Shows the cash book of one account over a period with its opening, totals and closing, opens the
 * voucher behind a row, and prints the book. LoadBook fetches a CashBook::Book and keeps it in
 * m_book, which the list model, OpenSelectedRecord and PrintBook read from then on. The account
 * and dates of that load are kept beside it, so the print can be headed to match. A load that
 * fails or finds nothing leaves the kept book as it was.
 */
#include "books/frmCashBankBook.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookRowsModel.h"
#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmCashBankBook)

frmCashBankBook::frmCashBankBook()
{
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmCashBankBook"));
    setWindowTitle(QStringLiteral("CASH BOOK"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("CASH BOOK"));
    auto *accountBox = new QVBoxLayout;
    accountBox->addWidget(new QLabel(QStringLiteral("Account Name"), this));
    cboAccountName = new QComboBox(this);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setMinimumWidth(260);
    cboAccountName->installEventFilter(this);
    accountBox->addWidget(cboAccountName);
    accountBox->addStretch(1);
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmCashBankBook")), this);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("From : "));
    period->lblToDate->setText(QStringLiteral("To : "));
    cmdOK = period->cmdOK;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addLayout(accountBox);
    top->addWidget(period);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    // The thirteen headings fix the column numbers used below and passed to CashBook::ColumnText,
    // so a heading moved here needs the same move there, in the width list and in the alignment
    // loop.
    model = new DayBookRowsModel({QStringLiteral("VoucherID"), QStringLiteral("Date"), QStringLiteral("Type"),
                                  QStringLiteral("Name"), QStringLiteral("Receipt"), QStringLiteral("Payment"),
                                  QStringLiteral("Balance"), QStringLiteral("Short Narration"), QStringLiteral("DrOpBal"),
                                  QStringLiteral("Cr.OpBal"), QStringLiteral("Bal"), QStringLiteral("Cl. Bal Dr"),
                                  QStringLiteral("Cl Bal Cr")},
                                 this);
    // Receipt, Payment and Balance.
    for (int c : {4, 5, 6})
        model->setRightAligned(c);
    // The widths follow the order of the headings, one for each. The 2000 of column 7 gives way to
    // the stretch mode set below.
    Lv1 = MakeBookListView(this, "Lv1", model, {0, 1300, 1100, 3400, 1800, 1800, 2100, 2000, 0, 0, 0, 0, 0});
    // The narration takes the width the figures leave, so it is not cut at
    // the window's edge.
    Lv1->horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
    Lv1->installEventFilter(this);
    root->addWidget(Lv1, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    root->addWidget(ProgressBar1);

    txtOpBal = ValueBox(this, "txtOpBal");
    txtTotalReceipt = ValueBox(this, "txtTotalReceipt");
    txtTotalPayment = ValueBox(this, "txtTotalPayment");
    txtNetFlow = ValueBox(this, "txtNetFlow");
    txtBalance = ValueBox(this, "txtBalance");
    root->addLayout(Totals(this, {{QStringLiteral("Opening Bal."), txtOpBal},
                                  {QStringLiteral("Total Receipt"), txtTotalReceipt},
                                  {QStringLiteral("Total Payment"), txtTotalPayment},
                                  {QStringLiteral("Net Flow"), txtNetFlow},
                                  {QStringLiteral("Balance"), txtBalance}}));

    connect(cmdOK, &QPushButton::clicked, this, &frmCashBankBook::LoadBook);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCashBankBook::PrintBook);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // The press that begins a double click makes its row the current one, so OpenSelectedRecord
    // can go by currentIndex() and needs no argument.
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    cboLoadAllAccount();
    period->setUp();
    resize(1000, 600);
}

void frmCashBankBook::cboLoadAllAccount()
{
    DayBookWindowParts::FillChoices(cboAccountName, [] { return CashBook::Accounts(gCompanyDb); });
}

void frmCashBankBook::LoadBook()
{
    // Account and dates are read once, before loading, and the same values are stored with the
    // book afterwards. Reading the controls again later could pair the book with a different
    // choice.
    const QString account = cboAccountName->currentText();
    const QDate from = period->fromDate(), to = period->toDate();
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    // Loaded into a local book first: the early returns below then leave m_book, the rows and the
    // totals of the previous load in step with one another.
    CashBook::Book b;
    try {
        b = CashBook::Load(gCompanyDb, account, from, to);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    // A load can succeed without finding a book; that is reported as an error of its own and not
    // shown as an empty list.
    if (!b.found) {
        ::ShowError(3021, QStringLiteral("No current record."));
        return;
    }
    // The move leaves b without usable contents, so everything below reads m_book.
    m_book = std::move(b);
    m_loadedAccount = account;
    m_loadedFrom = from;
    m_loadedTo = to;
    // The model gets a row count and a function that reads m_book, not a copy of the lines. So
    // m_book must be set before this call, and any later change to its lines needs another reset;
    // otherwise a count of 10 over a book of 4 lines would index past the end.
    model->reset(int(m_book.lines.size()),
                 [this](int row, int column) { return CashBook::ColumnText(m_book.lines[size_t(row)], column); });
    // Receipts, payments and net flow are added up from the lines, while the opening and closing
    // balances come ready with the book.
    const CashBook::Totals t = CashBook::Total(m_book.lines);
    txtOpBal->setText(CashBook::BalanceText(m_book.opening));
    txtBalance->setText(CashBook::BalanceText(m_book.closing));
    txtTotalReceipt->setText(t.receipt);
    txtTotalPayment->setText(t.payment);
    txtNetFlow->setText(t.netFlow);
    ProgressBar1->setVisible(false);
    Lv1->setFocus();
}

void frmCashBankBook::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    // Nothing happens when no row is current, as in an empty list. The bound check keeps the index
    // within the loaded lines.
    if (!at.isValid() || size_t(at.row()) >= m_book.lines.size())
        return;
    // OpenVoucherForEdit takes no argument, so the voucher's id is handed over in this global and
    // has to be set before the call.
    gOpenRecordID = m_book.lines[size_t(at.row())].voucherId;
    ::OpenVoucherForEdit();
}

void frmCashBankBook::PrintBook()
{
    DayBookWindowParts::ShowPrint(QStringLiteral("Cash Book.rpt"), [this] {
        // Headed with the account and period the book was loaded for.
        const bool loaded = m_loadedFrom.isValid();
        // Until a load has succeeded m_loadedFrom is an invalid date, and the three headings come
        // from the controls. Afterwards they come from the stored values, so picking another
        // account without pressing OK does not change the heading of the printed book.
        CashBook::StagePrint(gCatalogDb, gCompanyDb, m_book, loaded ? m_loadedAccount : cboAccountName->currentText(),
                             loaded ? m_loadedFrom : period->fromDate(), loaded ? m_loadedTo : period->toDate());
    });
}

bool frmCashBankBook::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the account box moves on to the start date; returning true keeps the combo box from
    // handling the key too.
    if (watched == cboAccountName && DayBookWindowParts::IsEnter(event)) {
        period->txtFromDate->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCashBankBook::keyPressEvent(QKeyEvent *event)
{
    // Returning here keeps the key from reaching the base class after the window has been told to
    // close.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
