/*
 * Shows a period's sales day by day and prints what is shown. OK reads the period, agent and
 * expand box, runs one of two queries, rebuilds the list's columns to suit and then records the
 * view and the period of that load. Print goes by this recorded state and not by the controls,
 * which may have been changed since. Until a first load succeeds the view is None, and Print then
 * stages no rows under the period now in the panel.
 */
#include "stock/frmDailySaleStatement.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "stock/SaleAnalysisDaily.h"
#include "stock/SaleAnalysisWindowParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmDailySaleStatement)

namespace frmDailySaleStatementParts {

// Each entry is a heading, a width and, if true, right alignment. The headings are taken by index,
// so DailySalesHeadings has to supply at least four.
QList<ItemsUi::ListColumn> salesColumns()
{
    const QStringList h = SaleAnalysis::DailySalesHeadings();
    return {{h[0], 7000}, {h[1], 2500, true}, {h[2], 2500, true}, {h[3], 2500, true}};
}

// Nine headings are needed here, in the order of the cells in a DailyDetail row. The last column
// has width 0 but still takes part as a column of the list.
QList<ItemsUi::ListColumn> detailColumns()
{
    const QStringList h = SaleAnalysis::DailyDetailHeadings();
    return {{h[0], 1500},       {h[1], 2000, true}, {h[2], 2000, true}, {h[3], 2000, true}, {h[4], 2000, true},
            {h[5], 1800, true}, {h[6], 1800, true}, {h[7], 1500, true}, {h[8], 0}};
}

}  // namespace frmDailySaleStatementParts

frmDailySaleStatement::frmDailySaleStatement()
{
    using namespace frmDailySaleStatementParts;
    using namespace SaleAnalysisWindowParts;
    using namespace DayBookWindowParts;
    const QString heading = QStringLiteral("DAILY SALES STATEMENT");
    const HeadedColumn head = HeadedWindow(this, QStringLiteral("frmDailySaleStatement"), heading, heading);
    QVBoxLayout *root = head.root;
    lblHeader = head.header;

    auto *top = new QHBoxLayout;
    // The OK button belongs to the period panel; cmdOK is a second pointer to it, kept for the
    // connections below.
    period = MakePeriodPanel(this, true);
    cmdOK = period->cmdOK;
    top->addWidget(period);
    auto *agent = new QGridLayout;
    agent->addWidget(new QLabel(QStringLiteral("Agent Name"), this), 0, 0);
    cboBrokerName = new QComboBox(this);
    cboBrokerName->setObjectName(QStringLiteral("cboBrokerName"));
    cboBrokerName->setEditable(false);
    cboBrokerName->setToolTip(QStringLiteral("Select Agent Name"));
    cboBrokerName->setMinimumWidth(240);
    agent->addWidget(cboBrokerName, 1, 0);
    chkExpand = new QCheckBox(QStringLiteral("E&xpand Detail"), this);
    chkExpand->setObjectName(QStringLiteral("chkExpand"));
    agent->addWidget(chkExpand, 2, 0);
    top->addLayout(agent);
    top->addStretch(1);
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = CloseButton(this);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    // Created without columns, because each OK sets them for the view it loads.
    lv1 = MakeList(this, "lv1", {}, "Picture1");
    // MakeList creates the widget of this name, so the lookup has to come after it.
    Picture1 = findChild<QWidget *>(QStringLiteral("Picture1"));
    root->addWidget(lv1, 1);

    txtCashAmt = ValueBox(this, "txtCashAmt");
    txtNetAmount = ValueBox(this, "txtNetAmount");
    txtTotalAmt = ValueBox(this, "txtTotalAmt");
    root->addLayout(Totals(this, {{QStringLiteral("Cash Sales Amt."), txtCashAmt},
                                  {QStringLiteral("Credit Sales Amt."), txtNetAmount},
                                  {QStringLiteral("Total Sales Amt"), txtTotalAmt}}));

    connect(cmdOK, &QPushButton::clicked, this, &frmDailySaleStatement::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDailySaleStatement::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    period->setUp();
    // Fills the agent box before the window can be used, as OK passes its current text to the
    // request.
    LoadAllBroker();
    resize(1000, 560);
}

// The entry for all agents goes in before the query runs. If reading the names fails, the error is
// shown and the box still offers that one choice. Calling this again puts the selection back to
// all agents.
void frmDailySaleStatement::LoadAllBroker()
{
    cboBrokerName->clear();
    cboBrokerName->addItem(SaleAnalysis::kAllAgents);
    try {
        cboBrokerName->addItems(SaleAnalysis::AgentNames(gCompanyDb));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    cboBrokerName->setCurrentIndex(0);
}

void frmDailySaleStatement::cmdOK_Click()
{
    using namespace frmDailySaleStatementParts;
    // Read once, so that the query, the columns, the recorded view and the total boxes all follow
    // the same choice. Ticking the box alone changes nothing until the next OK.
    const bool expand = chkExpand->isChecked();
    const SaleAnalysis::DailyRequest r =
        SaleAnalysis::DailyRequestFor(period->fromDate(), period->toDate(), cboBrokerName->currentText());
    QList<SaleAnalysis::DailyRow> rows;
    // Everything that can fail in the database happens before the list is touched. After an error
    // the list, the boxes and the recorded period therefore still belong together.
    try {
        rows = expand ? SaleAnalysis::DailyDetail(gCompanyDb, r) : SaleAnalysis::DailySales(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps what it showed.
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly);
        return;
    }
    const QList<ItemsUi::ListColumn> columns = expand ? detailColumns() : salesColumns();
    ItemsUi::SetUpList(lv1, columns);
    // Gives each heading the alignment of its column, so that the captions of amounts stand at the
    // right.
    for (int i = 0; i < columns.size(); ++i)
        lv1->headerItem()->setTextAlignment(i, columns.at(i).right ? Qt::AlignRight | Qt::AlignVCenter
                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
    SaleAnalysisWindowParts::FillList(lv1, columns, rows);
    // Recorded only once the list is filled, since Print relies on these three to describe its
    // contents.
    m_view = expand ? View::Detail : View::Sales;
    m_loadedFrom = r.from;
    m_loadedTo = r.to;
    if (expand) {
        // The boxes total the sales view; an expanded list has none of its own.
        txtCashAmt->clear();
        txtNetAmount->clear();
        txtTotalAmt->clear();
    } else {
        // Adds up the rows just listed, without a second query, so the boxes match the list.
        const SaleAnalysis::DailyTotals t = SaleAnalysis::DailySalesTotals(rows);
        txtCashAmt->setText(t.cash);
        txtNetAmount->setText(t.credit);
        txtTotalAmt->setText(t.total);
    }
}

void frmDailySaleStatement::cmdPrint_Click()
{
    // An expanded list has its own columns, which the printed layout is not used for; it goes to a
    // workbook instead. The result replaces the name kept from the previous export.
    if (m_view == View::Detail) {
        m_lastWorkbook = ExportListToExcel(lv1);  // reports its own failure
        return;
    }
    const QList<QStringList> rows = m_view == View::Sales ? SaleAnalysisWindowParts::ListRows(lv1) : QList<QStringList>();
    const bool loaded = m_view == View::Sales;
    // A list loaded for 1 to 5 April keeps those dates on paper even if the panel has since been
    // moved to May. The panel's dates serve only when nothing has been loaded.
    const QDate from = loaded ? m_loadedFrom : period->fromDate();
    const QDate to = loaded ? m_loadedTo : period->toDate();
    // The lambda refers to the local rows and dates, so ShowReport has to run it before returning.
    SaleAnalysisWindowParts::ShowReport(QStringLiteral("DailySaleStatement.rpt"), true, [&] {
        SaleAnalysis::StageDailyPrint(gCatalogDb, gCompanyDb, rows, from, to);
    });
}

void frmDailySaleStatement::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window and returns at once; other keys keep their normal handling.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
