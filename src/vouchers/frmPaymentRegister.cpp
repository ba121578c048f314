/*
 * Builds a voucher register window, reads the rows for a period and an optional search, and passes
 * the shown list on to printing. The accepted signal of the period panel runs Fill, which keeps
 * the rows in m_rows, draws them in Lv1 and writes the totals. Print stages those same m_rows, so
 * it prints what Fill last read and does not query again. The text of lblHeader goes into both the
 * read and the print, so an opener for another kind must write it before either runs.
 */
#include "vouchers/frmPaymentRegister.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/ListPlace.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/PlainVoucherUi.h"
#include "vouchers/frmPayment.h"

GARNAVO_REGISTER_WINDOW(frmPaymentRegister)

frmPaymentRegister::frmPaymentRegister()
{
    setObjectName(QStringLiteral("frmPaymentRegister"));
    setWindowTitle(QStringLiteral("PAYMENT REGISTER"));
    auto *root = new QVBoxLayout(this);
    lblHeader = PlainVoucherUi::HeaderLabel(this, QStringLiteral("PAYMENT REGISTER"));
    root->addWidget(lblHeader);

    auto *top = new QHBoxLayout;
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    top->addWidget(period);
    auto *search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Search On"), this), 0, 0);
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    // The chosen entry goes to ReadRegister as its text, as does the comparison in cboSearch2, so
    // rewording an entry changes what the search is given.
    cboSearch->addItems({QStringLiteral("AccountName"), QStringLiteral("LongNarration"), QStringLiteral("No.")});
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    search->addWidget(cboSearch, 0, 1);
    search->addWidget(txtSearch, 0, 2);
    search->addWidget(new QLabel(QStringLiteral("Where Amount is"), this), 1, 0);
    cboSearch2 = new QComboBox(this);
    cboSearch2->setObjectName(QStringLiteral("cboSearch2"));
    cboSearch2->addItems({QStringLiteral("Equal To [=]"), QStringLiteral("Greater Than [>]"),
                          QStringLiteral("Less Than [<]"), QStringLiteral("Greater Than / Equal To [>=]"),
                          QStringLiteral("Less Than / Equal To [<=]"), QStringLiteral("Not Equal To [<>]")});
    txtSearch2 = new QLineEdit(this);
    txtSearch2->setObjectName(QStringLiteral("txtSearch2"));
    search->addWidget(cboSearch2, 1, 1);
    search->addWidget(txtSearch2, 1, 2);
    top->addLayout(search);
    top->addStretch(1);
    root->addLayout(top);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    // Columns 0 and 3 both hold the voucher id and both are hidden below. OpenRow reads the id
    // from column 0, so that column must keep it although nobody sees it.
    Lv1->setColumnCount(8);
    Lv1->setHeaderLabels({QStringLiteral("VoucherID"), QStringLiteral("Date"), QStringLiteral("Type"),
                          QStringLiteral("Voucher ID"), QStringLiteral("Account"), QStringLiteral("Debit"),
                          QStringLiteral("Credit"), QStringLiteral("Long Narration")});
    Lv1->setColumnHidden(0, true);
    Lv1->setColumnHidden(3, true);
    Lv1->setColumnWidth(1, 90);
    Lv1->setColumnWidth(2, 110);
    Lv1->setColumnWidth(4, 240);
    Lv1->setColumnWidth(5, 100);
    Lv1->setColumnWidth(6, 100);
    Lv1->headerItem()->setTextAlignment(5, Qt::AlignRight);
    Lv1->headerItem()->setTextAlignment(6, Qt::AlignRight);
    root->addWidget(Lv1, 1);
    SetListStripes(Lv1, nullptr, 0xFFFFFF, 0xF3F3ED);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    root->addWidget(ProgressBar1);

    auto *bottom = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    txtTotalDr = new QLineEdit(this);
    txtTotalDr->setObjectName(QStringLiteral("txtTotalDr"));
    txtTotalCr = new QLineEdit(this);
    txtTotalCr->setObjectName(QStringLiteral("txtTotalCr"));
    for (QLineEdit *e : {txtTotalDr, txtTotalCr}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(120);
    }
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdClose);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total Dr."), this));
    bottom->addWidget(txtTotalDr);
    bottom->addWidget(new QLabel(QStringLiteral("Total Cr."), this));
    bottom->addWidget(txtTotalCr);
    root->addLayout(bottom);

    connect(period, &PeriodPanel::accepted, this, &frmPaymentRegister::Fill);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPaymentRegister::Print);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { OpenRow(Lv1->indexOfTopLevelItem(item)); });

    // Greys the button out for a user without the print right. Print checks the right again, since
    // it can be invoked without the button.
    cmdPrint->setEnabled(UserRights::AllowAction(UserRights::kAccountVoucher, UserRights::Right::Print));
    period->datepickaa();
    period->maxdaterecord();
    resize(950, 600);
}

void frmPaymentRegister::Fill()
{
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    PlainVouchers::RegisterSearch s{cboSearch->currentText(), txtSearch->text(), cboSearch2->currentText(),
                                    txtSearch2->text()};
    // The rows are read into a local vector first. When ReadRegister throws, the function returns
    // before m_rows, the list and the totals are touched, so an earlier result stays on show.
    std::vector<PlainVouchers::RegisterRow> rows;
    try {
        rows = PlainVouchers::ReadRegister(gCompanyDb, lblHeader->text(), period->fromDate(), period->toDate(), s);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    m_rows = std::move(rows);
    // Set after a successful read even when no rows came back, because an empty register also has
    // to pick up later saves through FollowSaves.
    m_filled = true;
    Lv1->setUpdatesEnabled(false);
    Lv1->clear();
    // A QProgressBar whose minimum and maximum are both 0 turns into a busy indicator, so an empty
    // result uses 1 as its maximum; 40 rows give 40.
    ProgressBar1->setMaximum(qMax<int>(1, int(m_rows.size())));
    QList<QTreeWidgetItem *> items;
    items.reserve(int(m_rows.size()));
    for (const PlainVouchers::RegisterRow &r : m_rows) {
        const QString id = QString::number(r.voucherId);
        auto *it = new QTreeWidgetItem({id, r.date, r.type, id, r.account, r.debit, r.credit, r.narration});
        it->setTextAlignment(3, Qt::AlignCenter);
        it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        it->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    Lv1->addTopLevelItems(items);
    Lv1->setUpdatesEnabled(true);
    // Print later passes the two texts written here on to the staging, so the printed totals are
    // the ones on the screen.
    const PlainVouchers::RegisterTotals t = PlainVouchers::TotalsOf(m_rows);
    txtTotalDr->setText(t.debit);
    txtTotalCr->setText(t.credit);
    ProgressBar1->setVisible(false);
}

// Does nothing until Fill has succeeded once, so a save elsewhere does not fill a register whose
// period has not been confirmed. After that the whole read is repeated with the dates and search
// boxes as they stand now.
void frmPaymentRegister::FollowSaves()
{
    if (m_filled)
        ListPlace::Reload(Lv1, [this] { Fill(); });
}

void frmPaymentRegister::OpenRow(int row)
{
    // indexOfTopLevelItem gives -1 for an item it does not find, which this test turns away along
    // with rows past the end.
    if (row < 0 || row >= Lv1->topLevelItemCount())
        return;
    gOpenRecordID = Lv1->topLevelItem(row)->text(0).toLongLong();
    try {
        frmPayment::LoadPaymentForEdit(gOpenRecordID);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPaymentRegister::Print()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    // Staging has to succeed before Show, because the hand-over below names a layout and a sort
    // flag but carries no rows. A failure returns here, so no print starts without this list's
    // rows behind it.
    try {
        PlainVouchers::StageRegisterPrint(gCatalogDb, gCompanyDb, m_rows, lblHeader->text(), period->fromDate(),
                                          period->toDate(), {txtTotalDr->text(), txtTotalCr->text()});
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("DayBook.rpt");
    h.orderByN1 = true;
    ReportPrintPipeline::Show(h);
}

void frmPaymentRegister::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
