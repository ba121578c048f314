/*
 * Shows each loaded item's stock as on a date, with the quantity total. A load runs from the
 * request through StockStatus::Load into the list Lv1, and the total and the print are then worked
 * out from the listed rows. m_result keeps the last successful load for its date. A double-click
 * and the Enter key both end in HandOverItem, which passes the current line's item name to the
 * item-wise stock window.
 */
#include "stock/frmStockStatus.h"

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

GARNAVO_REGISTER_WINDOW(frmStockStatus)

namespace frmStockStatusParts {
using StockReportParts::ListColumn;
// Shared by List and Fill. StockStatus::ColName must keep pointing at Item Name when columns are
// moved, as HandOverItem reads the cell by that index.
const QList<ListColumn> &columns()
{
    static const QList<ListColumn> c = {{"ID", 0},           {"Item Name", 5000}, {"Group", 2500}, {"GST Slab", 2500},
                                        {"HSN Code", 2000},  {"Stock", 2000, true}, {"", 0}};
    return c;
}
}  // namespace frmStockStatusParts

frmStockStatus::frmStockStatus()
{
    using namespace StockReportParts;
    using namespace frmStockStatusParts;
    setObjectName(QStringLiteral("frmStockStatus"));
    setWindowTitle(QStringLiteral("STOCK STATUS"));
    auto *root = new QVBoxLayout(this);

    const AsOnTop top = AsOnTopRow(this, root, QStringLiteral("STOCK STATUS"), "dtpDate",
                                   QStringLiteral("Show Stock Status as on"));
    lblHeader = top.header;
    period = top.period;
    txtDate = period->txtFromDate;
    cmdOK = period->cmdOK;
    cmdPrint = top.print;
    cmdClose = top.close;

    Lv1 = List(this, "Lv1", columns());
    root->addWidget(Lv1, 1);

    // Both searches offer the same entries, so two conditions can be set on the same field or on
    // different ones.
    const TwoSearches search = TwoSearchRow(this, StockStatus::SearchEntries(), StockStatus::SearchEntries());
    cboSearch = search.by;
    txtSearch = search.text;
    cboSearch1 = search.by1;
    txtSearch1 = search.text1;
    // The total is appended to the search row before that row joins the window, so both share one
    // line under the list.
    search.row->addSpacing(20);
    auto *label4 = new QLabel(QStringLiteral("Total Qty"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    txtTotal = Box(this, "txtTotal", true);
    search.row->addWidget(label4);
    search.row->addWidget(txtTotal);
    root->addLayout(search.row);

    // The list has the focus while the user moves through it and gets the keys first, so Enter is
    // caught by a filter on the list rather than in keyPressEvent.
    Lv1->installEventFilter(this);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmStockStatus::HandOverItem);
    Wire(this, period, [this] { cmdOK_Click(); }, cmdPrint, [this] { cmdPrint_Click(); }, cmdClose);
    resize(1000, 640);
}

void frmStockStatus::cmdOK_Click()
{
    SimpleLvwload();
}

// On failure this returns before Fill and TotSum, so the list, the total and m_result all stay as
// the last good load left them.
void frmStockStatus::SimpleLvwload()
{
    StockStatus::Request r;
    r.asOn = period->fromDate();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    r.searchBy1 = cboSearch1->currentText();
    r.text1 = txtSearch1->text();
    try {
        m_result = StockStatus::Load(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps its last result.
        ShowError(e);
        return;
    }
    StockReportParts::Fill(Lv1, frmStockStatusParts::columns(), m_result.rows);
    TotSum();
}

// Adds up the rows in the list, so it has to run after Fill.
void frmStockStatus::TotSum()
{
    txtTotal->setText(StockStatus::Total(StockReportParts::Rows(Lv1)));
}

void frmStockStatus::cmdPrint_Click()
{
    StockReportParts::ShowPrint(StockStatus::kLayout, [&] {
        // The print is dated by the loaded list; the picker's date is used just when nothing has
        // been loaded yet.
        StockStatus::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(Lv1),
                           m_result.asOn.isValid() ? m_result.asOn : period->fromDate());
    });
}

// Works on the current item, which serves both routes: a double-click makes its line current and
// Enter acts on the line already current. An empty list or no current line does nothing.
void frmStockStatus::HandOverItem()
{
    QTreeWidgetItem *row = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !row)
        return;
    StockReportParts::HandItemToItemWiseStock(row->text(StockStatus::ColName));
}

void frmStockStatus::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmStockStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter,
        // so both are tested. Returning true keeps the list from handling the key too.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            HandOverItem();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
