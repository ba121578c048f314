/*
 * Shows each item's opening stock, purchases, sales and closing stock for a period, and prints
 * that list. OK gathers the period and search into a request, keeps the loaded result in m_result
 * and fills the list from it. Print takes the rows from the list and the dates from m_result, so
 * both come from the same load. The window only passes data along: the figures are worked out in
 * DailyStock.
 */
#include "stock/frmDailyStock.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmDailyStock)

namespace frmDailyStockParts {
using StockReportParts::ListColumn;
// Built on the first call and shared from then on. The list is created and later filled with this
// same set, whose order has to match the cells of the result rows; the ID column has width 0.
const QList<ListColumn> &columns()
{
    static const QList<ListColumn> c = {{"ID", 0},
                                        {"Item Name", 4200},
                                        {"Company", 2000},
                                        {"Opening Bal.", 2000, true},
                                        {"Purchases", 2000, true},
                                        {"Sales", 2000, true},
                                        {"Closing Balance", 2000, true}};
    return c;
}
}  // namespace frmDailyStockParts

frmDailyStock::frmDailyStock()
{
    using namespace StockReportParts;
    using namespace frmDailyStockParts;
    setObjectName(QStringLiteral("frmDailyStock"));
    setWindowTitle(QStringLiteral("DAILY STOCK"));
    auto *root = new QVBoxLayout(this);

    Label1 = Header(this, QStringLiteral("DAILY STOCK REPORT"));
    Label1->setObjectName(QStringLiteral("Label1"));
    period = PeriodOf(this, BothOnLatest(), QStringLiteral("From Date"), QStringLiteral("To Date"));
    // These three point at controls of the period panel and are not separate widgets.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    cmdOK = period->cmdOK;
    auto *right = new QGridLayout;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    // The Excel button has no command of its own.
    cmdExcel = Button(this, "cmdExcel", QStringLiteral("&Excel"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    progress = Progress(this);
    right->addWidget(cmdPrint, 0, 0);
    right->addWidget(cmdExcel, 0, 1);
    right->addWidget(cmdClose, 0, 2);
    // Stands below the buttons and spans all three of their columns.
    right->addWidget(progress, 1, 0, 1, 3);
    TopRow(root, Label1, period)->addLayout(right);

    lv1 = List(this, "lv1", columns());
    root->addWidget(lv1, 1);

    auto *frame = new QGroupBox(QStringLiteral("Search"), this);
    frame->setObjectName(QStringLiteral("fraSearch"));
    auto *search = new QHBoxLayout(frame);
    // The choices come from DailyStock, which also receives the chosen text back in the request,
    // so the two sides share one spelling.
    cboSearch = Choice(frame, "cboSearch", DailyStock::SearchEntries());
    txtSearch = Box(frame, "txtSearch");
    search->addWidget(cboSearch);
    search->addWidget(txtSearch, 1);
    root->addWidget(frame);

    // Passes the two handlers as lambdas that hold this window, together with the close button.
    Wire(this, period, [this] { cmdOK_Click(); }, cmdPrint, [this] { cmdPrint_Click(); }, cmdClose);
    resize(1000, 640);
}

void frmDailyStock::cmdOK_Click()
{
    DailyStock::Request r;
    r.from = period->fromDate();
    r.to = period->toDate();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    // m_result is assigned only if Load returns. After an error it still describes the rows in the
    // list, and a later Print stays consistent.
    try {
        m_result = DailyStock::Load(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps its last result.
        ShowError(e);
        return;
    }
    StockReportParts::Fill(lv1, frmDailyStockParts::columns(), m_result.rows);
}

void frmDailyStock::cmdPrint_Click()
{
    // The lambda captures by reference, so it has to run while ShowPrint is still active.
    StockReportParts::ShowPrint(DailyStock::kLayout, [&] {
        // Before the first successful load the dates in m_result are invalid, so the panel's dates
        // are used with the empty list. After a load for 1 to 5 April these dates stay in force,
        // whatever the panel shows by then.
        DailyStock::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(lv1),
                          m_result.from.isValid() ? m_result.from : period->fromDate(),
                          m_result.to.isValid() ? m_result.to : period->toDate());
    });
}

void frmDailyStock::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window; nothing of it is touched afterwards.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
