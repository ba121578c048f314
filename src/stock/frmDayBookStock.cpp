/*
 * Shows a period's stock lines in a list and prints them. OK gathers the period, kind, party, item
 * and search text into one request, and the loaded result is kept in m_result, which both the list
 * model and the print read. Changes in the boxes therefore have no effect on list or print until
 * OK is pressed again. A load that fails leaves the earlier result in place for both.
 */
#include "stock/frmDayBookStock.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookRowsModel.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmDayBookStock)

namespace frmDayBookStockParts {
// Widths are matched to the day book's columns by position, so a column added or moved there needs
// the same change here. The list is static because callers get a reference to it.
const QList<int> &widths()
{
    static const QList<int> w = {0, 1400, 1500, 2500, 2500, 0, 1200, 1200, 1200, 1500, 1600};
    return w;
}
}  // namespace frmDayBookStockParts

frmDayBookStock::frmDayBookStock()
{
    using namespace StockReportParts;
    using namespace frmDayBookStockParts;
    setObjectName(QStringLiteral("frmDayBookStock"));
    setWindowTitle(QStringLiteral("STOCK DAY BOOK"));
    auto *root = new QVBoxLayout(this);

    lblHeader = Header(this, QStringLiteral("STOCK DAY BOOK"));
    period = PeriodOf(this, BothOnLatest(), QStringLiteral("From Date"), QStringLiteral("To Date"));
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    cmdOK = period->cmdOK;
    auto *right = new QGridLayout;
    cboSearch2 = Choice(this, "cboSearch2", StockDayBook::KindEntries());
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    // The Excel button has no command of its own.
    cmdExcel = Button(this, "cmdExcel", QStringLiteral("&Excel"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    progress = Progress(this);
    right->addWidget(cboSearch2, 0, 0, 1, 3);
    right->addWidget(cmdPrint, 1, 0);
    right->addWidget(cmdExcel, 1, 1);
    right->addWidget(cmdClose, 1, 2);
    right->addWidget(progress, 2, 0, 1, 3);
    TopRow(root, lblHeader, period)->addLayout(right);

    model = new DayBookRowsModel(StockDayBook::Headings(), this);
    for (int c : {StockDayBook::ColNug, StockDayBook::ColQty, StockDayBook::ColFree, StockDayBook::ColPrice,
                  StockDayBook::ColAmount})
        model->setRightAligned(c);
    model->setCentred(StockDayBook::ColDate);
    lv1 = MakeBookListView(this, "lv1", model, widths());
    root->addWidget(lv1, 1);

    auto *search = new QGridLayout;
    cboSearch = Choice(this, "cboSearch", StockDayBook::SearchEntries());
    txtSearch = Box(this, "txtSearch");
    txtSearch2 = Box(this, "txtSearch2");
    txtSearch3 = Box(this, "txtSearch3");
    search->addWidget(cboSearch, 0, 0);
    search->addWidget(txtSearch, 1, 0);
    search->addWidget(new QLabel(QStringLiteral("Party Name"), this), 0, 1);
    search->addWidget(txtSearch2, 1, 1);
    search->addWidget(new QLabel(QStringLiteral("Item Name"), this), 0, 2);
    search->addWidget(txtSearch3, 1, 2);
    root->addLayout(search);

    // Only OK, Print and Close are wired here; the search boxes have no signal of their own and
    // are read when OK runs.
    Wire(this, period, [this] { cmdOK_Click(); }, cmdPrint, [this] { cmdPrint_Click(); }, cmdClose);
    resize(1040, 640);
}

void frmDayBookStock::cmdOK_Click()
{
    StockDayBook::Request r;
    r.from = period->fromDate();
    r.to = period->toDate();
    r.kind = cboSearch2->currentText();
    r.party = txtSearch2->text();
    r.item = txtSearch3->text();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    try {
        // The assignment happens only once Load has returned, so an exception leaves m_result
        // whole.
        m_result = StockDayBook::Load(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps its last result.
        ShowError(e);
        return;
    }
    // The model gets a function that reads cells from m_result.lines instead of a copy of the
    // text. The pointer stays good because m_result is a member, but the model must be reset after
    // each new load so that its row count fits. The bounds test returns an empty string for a row
    // past the end, such as row 500 when the new result has 200 lines.
    const QList<StockDayBook::Line> *lines = &m_result.lines;
    model->reset(int(lines->size()),
                 [lines](int r, int c) { return r < lines->size() ? lines->at(r).cell(c) : QString(); });
}

void frmDayBookStock::cmdPrint_Click()
{
    // The dates come from the loaded result, so a list loaded for April prints as April even if
    // the panel now says May. Before the first load the dates in m_result are invalid and the
    // panel's are used.
    StockReportParts::ShowPrint(StockDayBook::kLayout, [&] {
        StockDayBook::Stage(gCatalogDb, gCompanyDb, m_result.rows(), lblHeader->text(),
                            m_result.from.isValid() ? m_result.from : period->fromDate(),
                            m_result.to.isValid() ? m_result.to : period->toDate());
    });
}

void frmDayBookStock::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
