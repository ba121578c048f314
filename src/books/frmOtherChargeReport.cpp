/*
 * Lists the charges booked under one chosen head over a period, totals them, prints them and
 * reopens the voucher behind a row. OK runs Lv1Load, which reads the rows into m_rows and gives
 * the table model a callback that makes each cell's text from that vector. Totals, head and dates
 * of the load are kept beside the rows, so the print describes the list on show and not what the
 * boxes say by then. A double-click passes its voucher on through the global gOpenRecordID.
 */
#include "books/frmOtherChargeReport.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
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

GARNAVO_REGISTER_WINDOW(frmOtherChargeReport)

frmOtherChargeReport::frmOtherChargeReport()
{
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmOtherChargeReport"));
    setWindowTitle(QStringLiteral("Other Charges Report"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    lblHeader = Header(this, QStringLiteral("OTHER CHARGES REPORT"));
    left->addWidget(lblHeader);
    left->addWidget(new QLabel(QStringLiteral("Other Charges Head"), this));
    cboAccountName = new QComboBox(this);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setEditable(false);
    cboAccountName->setMinimumWidth(260);
    cboAccountName->installEventFilter(this);
    left->addWidget(cboAccountName);
    left->addStretch(1);
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmOtherChargeReport")), this);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("From : "));
    period->lblToDate->setText(QStringLiteral("To : "));
    cmdOK = period->cmdOK;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addLayout(left);
    top->addWidget(period);
    top->addStretch(1);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    // Columns count from 0 with the uncaptioned first one included, so 3, 7 and 8 below are Bill
    // No., @ and +/-, while 4, 6 and 9 are the three amounts. The ten widths given to
    // MakeBookListView follow the same order.
    model = new DayBookRowsModel({QString(), QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Bill No."),
                                  QStringLiteral("Bill Amt"), QStringLiteral("Party"), QStringLiteral("On Value"),
                                  QStringLiteral("@"), QStringLiteral("+/-"), QStringLiteral("Amt")},
                                 this);
    for (int c : {3, 7, 8})
        model->setCentred(c);
    for (int c : {4, 6, 9})
        model->setRightAligned(c);
    Lv1 = MakeBookListView(this, "Lv1", model, {0, 1400, 1400, 1400, 1400, 3800, 1600, 1000, 1000, 1500});
    root->addWidget(Lv1, 1);

    txtV4 = ValueBox(this, "txtV4");
    txtV5 = ValueBox(this, "txtV5");
    txtV6 = ValueBox(this, "txtV6");
    root->addLayout(Totals(this, {{QStringLiteral("Total Bill Amt"), txtV4},
                                  {QStringLiteral("Total On Value"), txtV5},
                                  {QStringLiteral("Total Amount"), txtV6}}));

    connect(cmdOK, &QPushButton::clicked, this, &frmOtherChargeReport::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOtherChargeReport::PrintList);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    LoadAllBillSundry();
    period->setUp();
    resize(1000, 560);
}

void frmOtherChargeReport::LoadAllBillSundry()
{
    DayBookWindowParts::FillChoices(cboAccountName, [] { return OtherChargeReport::Heads(gCompanyDb); });
}

void frmOtherChargeReport::Lv1Load()
{
    const QString head = cboAccountName->currentText();
    const QDate from = period->fromDate(), to = period->toDate();
    // The three m_loaded fields and the totals change only after Load has returned. When it
    // throws, the old rows stay on show and still agree with them.
    try {
        m_rows = OtherChargeReport::Load(gCompanyDb, head, from, to);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    m_loadedHead = head;
    m_loadedFrom = from;
    m_loadedTo = to;
    // The callback reads m_rows through this and holds no copy, so a change to the vector needs a
    // new reset, or the model's row count no longer fits it.
    model->reset(int(m_rows.size()),
                 [this](int row, int column) { return OtherChargeReport::ColumnText(m_rows[size_t(row)], column); });
    m_totals = OtherChargeReport::Total(m_rows);
    txtV4->setText(m_totals.billAmount);
    txtV5->setText(m_totals.onValue);
    txtV6->setText(m_totals.amount);
}

void frmOtherChargeReport::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    // With no current row the index is invalid; the second test keeps a row number beyond the
    // loaded rows from reaching the vector.
    if (!at.isValid() || size_t(at.row()) >= m_rows.size())
        return;
    // The id has to be in the global first, since OpenVoucherForEdit takes no argument.
    gOpenRecordID = m_rows[size_t(at.row())].voucherId;
    ::OpenVoucherForEdit();
}

void frmOtherChargeReport::PrintList()
{
    DayBookWindowParts::ShowPrint(QStringLiteral("OtherChargesReport.rpt"), [this] {
        // Headed with the head and period the list was loaded for.
        const bool loaded = m_loadedFrom.isValid();
        // Before the first successful load m_loadedFrom is an invalid date, so head and period
        // come from the boxes and the row list is empty.
        OtherChargeReport::StagePrint(gCatalogDb, gCompanyDb, m_rows, m_totals,
                                      loaded ? m_loadedHead : cboAccountName->currentText(),
                                      loaded ? m_loadedFrom : period->fromDate(), loaded ? m_loadedTo : period->toDate());
    });
}

bool frmOtherChargeReport::eventFilter(QObject *watched, QEvent *event)
{
    // Enter moves on to the From date and is consumed here, so the combo box does not act on it as
    // well.
    if (watched == cboAccountName && DayBookWindowParts::IsEnter(event)) {
        period->txtFromDate->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmOtherChargeReport::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
