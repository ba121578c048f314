/*
 * Lists the capital accounts' entries for a period with their debit and credit totals, and prints
 * them. Lv1Load passes the dates and the text of the hidden txtGrossProfit to
 * CapitalLedgerData::LoadList, fills Lv1 and ends with TotAmt, which adds up the cells now in the
 * list. cmdPrint_Click stages the rows as they stand in Lv1 with the period held in m_loaded, then
 * opens the report. A caller that supplies a profit figure has to set it before Lv1Load runs,
 * because it is read there.
 */
#include "books/frmCapitalLedger.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "books/CapitalLedgerData.h"
#include "books/ContinueLedgerPeriod.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmCapitalLedger)

frmCapitalLedger::frmCapitalLedger(QWidget *parent) : QWidget(parent)
{
    using namespace CapitalLedgerData;
    setObjectName(QStringLiteral("frmCapitalLedger"));
    setWindowTitle(QStringLiteral("CAPITAL LEDGER"));
    auto *grid = new QGridLayout(this);
    lblGroup = new QLabel(QStringLiteral("CAPITAL LEDGER"), this);
    lblGroup->setObjectName(QStringLiteral("lblGroup"));
    lblGroup->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt;"));
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    // A date picked in a calendar reaches the list through its picker only;
    // the box keeps the text typed or written by the window.
    disconnect(period->dtpFromDate, nullptr, period, nullptr);
    disconnect(period->dtpToDate, nullptr, period, nullptr);
    // This is the panel's own button under a second name; the panel places it, so the grid below
    // does not.
    cmdOK = period->cmdOK;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Voucher ID"),
                          QStringLiteral("Particulars"), QStringLiteral("Debit"), QStringLiteral("Credit"),
                          QStringLiteral("Balance"), QStringLiteral("Name"), QStringLiteral("ID")});
    // The seven widths cover columns 0 to 6. Name and ID, the last two, need none because they are
    // hidden just below, as is Voucher ID with its 0.
    const int widths[] = {80, 50, 0, 210, 90, 90, 110};
    for (int c = 0; c < 7; ++c)
        Lv1->setColumnWidth(c, widths[c]);
    // Hiding affects the view alone: the cells stay filled, and cmdPrint_Click passes them on to
    // staging.
    for (int c : {int(VoucherId), int(Name), int(Id)})
        Lv1->setColumnHidden(c, true);
    Lv1->setMinimumSize(660, 300);
    // The pointer is taken by reference, so the lambda sets the member itself. The boxes are
    // read-only because Lv1Load and TotAmt write them.
    auto box = [this](QLineEdit *&e, const char *name) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    };
    box(txtTotalDr, "txtTotalDr");
    box(txtTotalCr, "txtTotalCr");
    box(txtBalance, "txtBalance");
    // An input that is neither shown nor placed in the grid: its text goes to LoadList as it
    // stands, and it stays empty until something writes it.
    txtGrossProfit = new QLineEdit(this);
    txtGrossProfit->setObjectName(QStringLiteral("txtGrossProfit"));
    txtGrossProfit->hide();
    lblReplacementBalance = new QLabel(this);
    lblReplacementBalance->setObjectName(QStringLiteral("lblReplacementBalance"));

    grid->addWidget(lblGroup, 0, 0, 1, 4);
    grid->addWidget(cmdClose, 0, 5, Qt::AlignRight);
    grid->addWidget(period, 1, 0, 1, 4);
    grid->addWidget(cmdPrint, 1, 5, Qt::AlignBottom);
    grid->addWidget(Lv1, 2, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Total Dr."), this), 3, 0);
    grid->addWidget(txtTotalDr, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total Cr."), this), 3, 2);
    grid->addWidget(txtTotalCr, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Balance"), this), 3, 4);
    grid->addWidget(txtBalance, 3, 5);
    grid->addWidget(lblReplacementBalance, 4, 0, 1, 6);
    grid->setRowStretch(2, 1);

    connect(cmdOK, &QPushButton::clicked, this, &frmCapitalLedger::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCapitalLedger::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    // The constructor sets the dates but loads no rows itself; the list is filled when Lv1Load
    // runs, from the OK button or from a caller.
    ContinueLedgerPeriod::YearStartToLatestVoucher(period);
}

void frmCapitalLedger::Lv1Load()
{
    m_loaded.remember(period);
    using namespace CapitalLedgerData;
    try {
        const LoadResult r =
            LoadList(gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date(), txtGrossProfit->text());
        // Cleared after LoadList has returned, so a load that throws does not empty the list.
        Lv1->clear();
        QList<QTreeWidgetItem *> items;
        for (const auto &row : r.rows) {
            auto *it = new QTreeWidgetItem(row);
            for (int c = CapitalLedgerData::Debit; c <= CapitalLedgerData::Balance; ++c)
                it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            items << it;
        }
        Lv1->addTopLevelItems(items);
        // The balance is optional in the result; without one the box keeps its text. It is not
        // derived from the totals that TotAmt writes.
        if (r.balance)
            txtBalance->setText(*r.balance);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Stands outside the try block, so the totals are taken from whatever rows the list holds,
    // also after a failed load.
    TotAmt();
}

void frmCapitalLedger::TotAmt()
{
    QList<CapitalLedgerData::ListRow> rows;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        // Four empty cells stand in for Date to Particulars, so that debit and credit sit at
        // positions 4 and 5 as in a full row. A debit of 500.00 becomes four blanks, 500.00 and
        // the credit cell.
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        rows << QStringList{QString(), QString(), QString(), QString(), it->text(CapitalLedgerData::Debit),
                            it->text(CapitalLedgerData::Credit)};
    }
    const auto t = CapitalLedgerData::Totals(rows);
    txtTotalDr->setText(t.first);
    txtTotalCr->setText(t.second);
}

void frmCapitalLedger::cmdPrint_Click()
{
    QList<CapitalLedgerData::ListRow> rows;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        CapitalLedgerData::ListRow r;
        // The loop runs to ColumnCount and not to the seven columns given widths, so the staged
        // row has its full length, hidden cells included.
        for (int c = 0; c < CapitalLedgerData::ColumnCount; ++c)
            r << it->text(c);
        rows << r;
    }
    try {
        // The report is opened after this has succeeded; a failure is shown and ends the method
        // before Show.
        CapitalLedgerData::Stage(gCatalogDb, gCompanyDb, rows, m_loaded.from(period), m_loaded.to(period));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("CapitalLedger.rpt");
    ReportPrintPipeline::Show(h);
}

void frmCapitalLedger::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the window and is not passed on; other keys go to the base class.
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
