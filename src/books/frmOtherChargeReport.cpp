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
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmOtherChargeReport)

frmOtherChargeReport::frmOtherChargeReport()
{
    setObjectName(QStringLiteral("frmOtherChargeReport"));
    setWindowTitle(QStringLiteral("Other Charges Report"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    lblHeader = new QLabel(QStringLiteral("OTHER CHARGES REPORT"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    lblHeader->setFont(hf);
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
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addLayout(left);
    top->addWidget(period);
    top->addStretch(1);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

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

    auto *totals = new QGridLayout;
    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtV4 = box("txtV4");
    txtV5 = box("txtV5");
    txtV6 = box("txtV6");
    const char *captions[3] = {"Total Bill Amt", "Total On Value", "Total Amount"};
    QLineEdit *boxes[3] = {txtV4, txtV5, txtV6};
    totals->setColumnStretch(0, 1);
    for (int k = 0; k < 3; ++k) {
        totals->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, k + 1);
        totals->addWidget(boxes[k], 1, k + 1);
    }
    root->addLayout(totals);

    connect(cmdOK, &QPushButton::clicked, this, &frmOtherChargeReport::Lv1Load);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOtherChargeReport::PrintList);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    LoadAllBillSundry();
    period->setUp();
    resize(1000, 560);
}

void frmOtherChargeReport::LoadAllBillSundry()
{
    cboAccountName->clear();
    try {
        cboAccountName->addItems(OtherChargeReport::Heads(gCompanyDb));
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    if (cboAccountName->count() > 0)
        cboAccountName->setCurrentIndex(0);
}

void frmOtherChargeReport::Lv1Load()
{
    const QString head = cboAccountName->currentText();
    const QDate from = period->fromDate(), to = period->toDate();
    try {
        m_rows = OtherChargeReport::Load(gCompanyDb, head, from, to);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    m_loadedHead = head;
    m_loadedFrom = from;
    m_loadedTo = to;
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
    if (!at.isValid() || size_t(at.row()) >= m_rows.size())
        return;
    gOpenRecordID = m_rows[size_t(at.row())].voucherId;
    ::OpenVoucherForEdit();
}

void frmOtherChargeReport::PrintList()
{
    try {
        // Headed with the head and period the list was loaded for.
        const bool loaded = m_loadedFrom.isValid();
        OtherChargeReport::StagePrint(gCatalogDb, gCompanyDb, m_rows, m_totals,
                                      loaded ? m_loadedHead : cboAccountName->currentText(),
                                      loaded ? m_loadedFrom : period->fromDate(), loaded ? m_loadedTo : period->toDate());
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("OtherChargesReport.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

bool frmOtherChargeReport::eventFilter(QObject *watched, QEvent *event)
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

void frmOtherChargeReport::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
