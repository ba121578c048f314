/*
 * Shows what has to be ordered as on a date. The date and the two searches form a request for
 * StockRequired::Load, whose rows fill the list Lv1, and the print is staged from those listed
 * rows. m_result remembers the last successful load, so the print can carry the date the list
 * belongs to.
 */
#include "stock/frmStockRequiredAsOrder.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmStockRequiredAsOrder)

namespace frmStockRequiredAsOrderParts {
using StockReportParts::ListColumn;
// Used both to create the list and to fill it, so the two agree on the columns; their order has to
// follow the cells of the rows StockRequired::Load returns.
const QList<ListColumn> &columns()
{
    static const QList<ListColumn> c = {{"Item ID", 0},
                                        {"Item Name", 3000},
                                        {"Short Name", 1200},
                                        {"Group", 1500},
                                        {"Company", 1500},
                                        {"Stock In Hand", 1600, true},
                                        {"Purchase Order", 1600, true},
                                        {"Sale Order", 1600, true},
                                        {"Qty To Order", 1600, true}};
    return c;
}
}  // namespace frmStockRequiredAsOrderParts

frmStockRequiredAsOrder::frmStockRequiredAsOrder()
{
    using namespace StockReportParts;
    using namespace frmStockRequiredAsOrderParts;
    setObjectName(QStringLiteral("frmStockRequiredAsOrder"));
    setWindowTitle(QStringLiteral("STOCK REQUIRED"));
    auto *root = new QVBoxLayout(this);

    const AsOnTop top =
        AsOnTopRow(this, root, QStringLiteral("STOCK REQUIRED"), "dtpToDate", QStringLiteral("Show Stock as on"));
    // The shared row builder has already created these widgets. The members are copies of its
    // pointers, taken so that the handlers can reach them.
    lblHeader = top.header;
    period = top.period;
    txtDate = period->txtFromDate;
    cmdOK = period->cmdOK;
    cmdPrint = top.print;
    cmdClose = top.close;

    Lv1 = List(this, "Lv1", columns());
    root->addWidget(Lv1, 1);

    // The two searches get different choices here, SearchEntries for the first and SearchEntries1
    // for the second.
    const TwoSearches search = TwoSearchRow(this, StockRequired::SearchEntries(), StockRequired::SearchEntries1());
    cboSearch = search.by;
    txtSearch = search.text;
    cboSearch1 = search.by1;
    txtSearch1 = search.text1;
    root->addLayout(search.row);

    Wire(this, period, [this] { cmdOK_Click(); }, cmdPrint, [this] { cmdPrint_Click(); }, cmdClose);
    resize(1000, 640);
}

// Both searches go into one request, each as a pair of field name and text. m_result changes after
// Load has returned, so after a failure it still matches the rows on the list.
void frmStockRequiredAsOrder::cmdOK_Click()
{
    StockRequired::Request r;
    r.asOn = period->fromDate();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    r.searchBy1 = cboSearch1->currentText();
    r.text1 = txtSearch1->text();
    try {
        m_result = StockRequired::Load(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps its last result.
        ShowError(e);
        return;
    }
    StockReportParts::Fill(Lv1, frmStockRequiredAsOrderParts::columns(), m_result.rows);
}

void frmStockRequiredAsOrder::cmdPrint_Click()
{
    StockReportParts::ShowPrint(StockRequired::kLayout, [&] {
        // Uses the date of the last load rather than the picker's. A list loaded for the 5th
        // prints as the 5th even if the picker has since moved to the 9th; before the first load
        // asOn is invalid and the picker's date is taken.
        StockRequired::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(Lv1),
                             m_result.asOn.isValid() ? m_result.asOn : period->fromDate());
    });
}

// Escape closes the window and is not passed on; other keys go to the base class.
void frmStockRequiredAsOrder::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
