/*
 * Shows the cash account day by day for a chosen period and sends the same figures to the print.
 * The constructor lays out the widgets and connects the buttons; OK runs BuildSummary, which loads
 * into a local summary, moves it into a member together with its dates, and fills the grid and the
 * total boxes from that member. PrintSummary stages the kept summary instead of loading again, so
 * changing the period after a build does not change what is printed. Reading and adding up belong
 * to CashBook; the window formats and displays.
 */
#include "books/frmCashBookSummary.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmCashBookSummary)

namespace frmCashBookSummaryParts {
// The bytes run blue, green, red: C0 blue, C0 green and FF red give light red, whereas an RGB
// reading would give light blue.
constexpr quint32 kLightRed = 0xC0C0FF;
}  // namespace frmCashBookSummaryParts

frmCashBookSummary::frmCashBookSummary()
{
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmCashBookSummary"));
    setWindowTitle(QStringLiteral("CASH BOOK SUMMARY"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("CASH BOOK SUMMARY"));
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmCashBookSummary")), this);
    period->setObjectName(QStringLiteral("period"));
    cmdOK = period->cmdOK;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addWidget(period);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Redrawing stays off while the look and the columns are set, and comes back on once they are
    // complete.
    Grid->setRedraw(false);
    Grid->setRowCheckBoxes(false);
    Grid->setThemeStyle(5);
    Grid->setCacheIncrement(20);
    Grid->setMinRowHeight(2);
    Grid->setMinVerticalOffset(2);
    Grid->setThemeCustomColorFrom(0xB98E2B);
    Grid->setThemeCustomColorTo(0xB98E2B);
    Grid->setForeColorHdr(0xFFFFFF);
    Grid->setColumnHeaderSmall(true);
    Grid->setBackColorSel(0xC56A31);
    Grid->setForeColorSel(0xFFFFFF);
    Grid->setGridColor(0xF9BE96);
    Grid->setBackColor(0xFFFFFF);
    Grid->setTotalsLineShow(false);
    Grid->setShowRowNumbers(false);
    const int right = LynxGrid::alRight | LynxGrid::alVCenter;
    // The column order is fixed by BuildSummary, which passes the date as the text of a new row
    // and writes the four amounts by index, 1 for Opening to 4 for Closing. Moving a column here
    // means changing those indexes too.
    Grid->AddColumn(QStringLiteral("Date"), 2500);
    for (const char *h : {"Opening", "Receipt", "Payment", "Closing"})
        Grid->AddColumn(QString::fromLatin1(h), 2800, right, LynxGrid::dtNumber);
    Grid->ColForceFit();
    Grid->setRedraw(true);
    root->addWidget(Grid, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    root->addWidget(ProgressBar1);

    t1 = ValueBox(this, "t1");
    t2 = ValueBox(this, "t2");
    t3 = ValueBox(this, "t3");
    txtNetFlow = ValueBox(this, "txtNetFlow");
    t4 = ValueBox(this, "t4");
    // Net flow stands between payments and closing on screen, so the numbered boxes are not a
    // guide to the position of a total.
    root->addLayout(Totals(this, {{QStringLiteral("Opening Balance"), t1},
                                  {QStringLiteral("Total Receipts"), t2},
                                  {QStringLiteral("Total Payments"), t3},
                                  {QStringLiteral("Net Flow"), txtNetFlow},
                                  {QStringLiteral("Closing Balance"), t4}}));

    connect(cmdOK, &QPushButton::clicked, this, &frmCashBookSummary::BuildSummary);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCashBookSummary::PrintSummary);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    period->setUp();
    resize(900, 560);
}

void frmCashBookSummary::BuildSummary()
{
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    // The load goes into a local first: if it throws, the return below leaves the kept summary,
    // its dates and the grid rows as the last good build left them.
    CashBook::Summary s;
    try {
        s = CashBook::LoadSummary(gCompanyDb, period->fromDate(), period->toDate());
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    m_summary = std::move(s);
    // The dates are kept with the rows because the panel stays editable afterwards, and the print
    // has to name the period these rows cover.
    m_loadedFrom = period->fromDate();
    m_loadedTo = period->toDate();
    Grid->setRedraw(false);
    Grid->Clear();
    for (const CashBook::Day &d : m_summary.days) {
        const int row = Grid->AddItem(FormatDMY(d.date));
        Grid->setCellText(row, 1, Format2(d.opening));
        Grid->setCellText(row, 2, Format2(d.receipt));
        Grid->setCellText(row, 3, Format2(d.payment));
        Grid->setCellText(row, 4, Format2(d.closing));
        // The test is strict, so a day that closes at exactly zero keeps the normal background
        // while one at -200 is tinted.
        if (d.closing < 0)
            Grid->setRowBackColor(row, frmCashBookSummaryParts::kLightRed);
    }
    ProgressBar1->setVisible(false);
    // The totals are worked out from the loaded figures, not from the formatted texts in the grid.
    const CashBook::SummaryTotals t = CashBook::TotalSummary(m_summary);
    t1->setText(t.opening);
    t2->setText(t.receipt);
    t3->setText(t.payment);
    t4->setText(t.closing);
    txtNetFlow->setText(t.netFlow);
    Grid->setRedraw(true);
    Grid->ColForceFit();
}

void frmCashBookSummary::PrintSummary()
{
    DayBookWindowParts::ShowPrint(QStringLiteral("CashBookSummary.rpt"), [this] {
        // The rows the grid shows, headed with the period they were built for.
        const bool built = m_loadedFrom.isValid();
        // Until a build has succeeded m_loadedFrom is a null date and so not valid; the heading
        // then takes the dates in the panel. After a build for April, a panel moved on to May
        // still prints April.
        CashBook::StageSummaryPrint(gCatalogDb, gCompanyDb, m_summary, built ? m_loadedFrom : period->fromDate(),
                                    built ? m_loadedTo : period->toDate());
    });
}

void frmCashBookSummary::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
