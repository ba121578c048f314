/*
 * Shows the annual return as five grids on stacked pages and writes three of them to a workbook.
 * One number from 0 to 4 ties a tab button, its grid, its page and its Tab value together, so all
 * four must keep the same order. Loading builds a table's rows for the pickers' period and then
 * replaces the grid's content, so a failure leaves the earlier rows standing. The grids are the
 * only store of the loaded rows: the export first reloads the grids it needs and then reads their
 * cells back.
 */
#include "gst/frmGSTR9.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/Gstr3bStatement.h"
#include "gst/ReturnFiles.h"
#include "gst/ReturnWidgets.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmGSTR9)

namespace frmGSTR9Parts {

// Gives a grid one of three column sets: eleven for the HSN tables, or seven for the others, where
// itc decides whether the third column is a type or a taxable amount. With hsn set, itc has no
// effect. Cells are later placed by position alone, so a column moved here must be moved in the
// table's rows too.
void columns(LynxGrid *g, bool hsn, bool itc)
{
    const int left = 4, centre = 5, right = 6;
    if (hsn) {
        // The amounts are right-aligned and locked, the rest left-aligned and unlocked. The taxes
        // run IGST, CGST, SGST here, while the other tables put central and state tax before
        // integrated tax.
        const struct {
            const char *caption;
            float width;
            int align;
            bool locked;
        } cols[11] = {{"HSN Code", 900, left, false},   {"Description", 1200, left, false}, {"UQC", 1200, left, false},
                      {"Total Qty", 1500, left, false}, {"Taxable Amt", 2200, right, true}, {"Concessional", 1000, left, false},
                      {"Tax %", 1000, left, false},     {"IGST", 1500, right, true},        {"CGST", 1500, right, true},
                      {"SGST", 1500, right, true},      {"Cess", 1500, right, true}};
        for (const auto &c : cols)
            g->AddColumn(QString::fromLatin1(c.caption), c.width, c.align, 0, {}, {}, 4, false, 0, true, c.locked);
    } else {
        g->AddColumn(QStringLiteral("Section"), 900, centre);
        g->AddColumn(QStringLiteral("Nature of Supplies"), 5000, left, 0, {}, {}, 4, true);
        if (itc)
            g->AddColumn(QStringLiteral("Type"), 2200, left);
        else
            g->AddColumn(QStringLiteral("Taxable Amt"), 2200, right, 0, {}, {}, 4, false, 0, true, true);
        for (const char *c : {"Central Tax", "State Tax", "Integrated Tax"})
            g->AddColumn(QString::fromLatin1(c), 2000, right, 0, {}, {}, 4, false, 0, true, true);
        g->AddColumn(QStringLiteral("Cess"), 1800, right, 0, {}, {}, 4, false, 0, true, true);
    }
    g->setRedraw(true);
    g->setGridLines(1);
    g->setMinVerticalOffset(4);
    g->setGridColor(0xAB9B9B);
    g->setShowRowNumbers(false);
    g->setTotalsLineShow(false);
    g->setColumnHeaderSmall(false);
    g->setThemeStyle(5);
    g->setThemeCustomColorFrom(0xDFB33E);
    g->setThemeCustomColorTo(0xDFB33E);
    g->setForeColorHdr(0xFFFFFF);
    g->setBackColorSel(0xDFB33E);
    g->setForeColorSel(0xFFFFC0);
    g->ColForceFit();
}

}  // namespace frmGSTR9Parts

frmGSTR9::frmGSTR9()
{
    using namespace frmGSTR9Parts;
    setObjectName(QStringLiteral("frmGSTR9"));
    setWindowTitle(QStringLiteral("GSTR-9"));
    auto *root = new QVBoxLayout(this);

    auto *header = ReturnWidgets::HeaderBand(this);
    auto *hl = new QHBoxLayout(header);
    auto *title = new QLabel(QStringLiteral("GSTR-9\nAnnual Return"), header);
    title->setObjectName(QStringLiteral("lblHeader"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 3);
    title->setFont(tf);
    hl->addWidget(title);
    ProgressBar1 = new QProgressBar(header);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    hl->addWidget(ProgressBar1);
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = true;  // a picked date shows in its box
    period = new PeriodPanel(v, header);
    period->setObjectName(QStringLiteral("period"));
    // The window has an OK button of its own beside Export and Close, so the panel's is hidden.
    // The focus order set below leads from the To date to the visible one.
    period->cmdOK->hide();
    hl->addWidget(period);
    cmdOK = new QPushButton(QStringLiteral("&OK"), header);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExport = new QPushButton(QStringLiteral("E&xport"), header);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), header);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *b : {cmdOK, cmdExport, cmdClose})
        hl->addWidget(b);
    period->setFocusAfterTo(cmdOK);
    root->addWidget(header);

    auto *tabs = new QHBoxLayout;
    // Alt and the tab's figure shows it, as the entry screens' page buttons do.
    const char *captions[5] = {"&1. Outward Taxable", "&2. Outward NonTaxable", "&3. ITC Details", "&4. HSN Inward",
                               "&5. HSN Outward"};
    m_pages = new QStackedWidget(this);
    // Pages are added in the order of the Tab values, which lets SelectTab use the tab number as
    // the page index. The click handler copies i; a reference would refer to a loop variable that
    // is gone by the time of a click.
    for (int i = 0; i < 5; ++i) {
        cmdTab[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdTab[i]->setObjectName(QStringLiteral("cmd%1").arg(i + 1));
        tabs->addWidget(cmdTab[i]);
        connect(cmdTab[i], &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        grids[i] = new LynxGrid(m_pages);
        grids[i]->setObjectName(i == 0 ? QStringLiteral("Grid") : QStringLiteral("Grid%1").arg(i + 1));
        // Indexes 3 and 4 are the HSN tables and index 2 is the ITC table.
        columns(grids[i], i >= 3, i == 2);
        m_pages->addWidget(grids[i]);
    }
    tabs->addStretch(1);
    root->addLayout(tabs);
    root->addWidget(m_pages, 1);
    // Only the colour of the first tab is set here, to match the starting value of m_tab. No table
    // is loaded by this.
    for (int i = 0; i < 5; ++i)
        ReturnWidgets::ColourTab(cmdTab[i], i == 0);

    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR9::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdExport, &QPushButton::clicked, this, &frmGSTR9::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    period->setUp();
    resize(1000, 600);
}

// It can be called with any number, so one outside 0 to 4 is ignored before it can become a Tab or
// an array index. The page changes before the load, so after a failed load the new tab is in front
// with the rows it held before.
void frmGSTR9::SelectTab(int tab)
{
    if (tab < 0 || tab > 4)
        return;
    m_tab = static_cast<Tab>(tab);
    for (int i = 0; i < 5; ++i)
        ReturnWidgets::ColourTab(cmdTab[i], i == tab);
    m_pages->setCurrentIndex(tab);
    // Table 6 loads only from OK.
    if (m_tab != Tab::Itc)
        load(m_tab);
}

void frmGSTR9::cmdOK_Click()
{
    // Works for table 6 as well, which SelectTab leaves out.
    load(m_tab);
}

// Builds the rows first and touches the grid last. The result lets the export stop at a failure;
// the error has already been shown by then, so callers need not report it again.
bool frmGSTR9::load(Tab tab)
{
    const QDate from = period->fromDate(), to = period->toDate();
    Gstr9::Rows rows;
    try {
        switch (tab) {
        case Tab::Outward: rows = Gstr9::Table4(gCompanyDb, from, to); break;
        // Tables 5 and 6 take neither database nor dates, so their rows do not follow the pickers.
        case Tab::NonTaxable: rows = Gstr9::Table5(); break;
        case Tab::Itc: rows = Gstr9::Table6(); break;
        case Tab::HsnInward:
        case Tab::HsnOutward:
            // The bar is shown just for the HSN tables and is hidden on both ways out, here after
            // success and in the handler after an exception.
            ProgressBar1->setVisible(true);
            rows = Gstr9::HsnTable(gCompanyDb, tab == Tab::HsnInward ? Gstr9::Hsn::Inward : Gstr9::Hsn::Outward, from, to);
            ProgressBar1->setVisible(false);
            break;
        }
    } catch (const std::exception &e) {
        // Runs for a failure in any table; hiding a bar that was never shown changes nothing.
        ProgressBar1->setVisible(false);
        ::ShowError(e);
        return false;
    }
    fillGrid(int(tab), rows);
    return true;
}

// Replaces all rows of one grid, cell by cell in column order. The tab number is not checked here,
// so it must be 0 to 4.
void frmGSTR9::fillGrid(int tab, const Gstr9::Rows &rows)
{
    LynxGrid *g = grids[tab];
    g->setRedraw(false);
    g->Clear();
    for (const QStringList &r : rows) {
        // AddItem fills column 0 and gives the row's index, so the loop starts at 1. A row with no
        // cells still becomes a line, with empty text.
        const int row = g->AddItem(r.value(0));
        for (int c = 1; c < r.size(); ++c)
            g->setCellText(row, c, r[c]);
    }
    g->setRedraw(true);
    g->Refresh();
    g->ColForceFit();
}

// Gives each row as many cells as the grid has columns, so a row that was filled with fewer comes
// back at full width. As in fillGrid, the tab number must be 0 to 4.
Gstr9::Rows frmGSTR9::GridRows(int tab) const
{
    Gstr9::Rows out;
    const LynxGrid *g = grids[tab];
    for (int r = 0; r < g->ItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g->Cols(); ++c)
            row << g->CellText(r, c);
        out << row;
    }
    return out;
}

// Reloading replaces the rows in three grids, also those on pages not in front, but leaves the
// chosen tab as it is. The loads stop at the first failure: if the inward HSN table fails, table 4
// already shows the new rows, the outward HSN grid keeps its old ones and no workbook is written.
QString frmGSTR9::cmdExport_Click()
{
    // Every table of the workbook is loaded for the pickers' period, so one
    // workbook never mixes two periods.
    if (!load(Tab::Outward) || !load(Tab::HsnInward) || !load(Tab::HsnOutward))
        return {};
    const QDate from = period->fromDate(), to = period->toDate();
    return ReturnFiles::WriteWorkbook(QStringLiteral("GSTR-9 workbook"), gCompanyDb, from, to,
                                      Gstr9::ExportName(gCompanyGSTIN, gCompanyName, from, to), [&](const QString &path) {
                                          // Grids 0, 3 and 4 are the ones loaded above. Tables 5
                                          // and 6, grids 1 and 2, do not go into the workbook, so
                                          // a table added here needs its own load above.
                                          Gstr9::WriteWorkbook(path, GridRows(0), GridRows(3), GridRows(4));
                                      });
}

void frmGSTR9::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The columns fill the grids' width, also before the first load.
    for (LynxGrid *g : grids)
        g->ColForceFit();
}

// There is no event filter in this window, so Escape arrives here only when the focused control
// has not used it. The return matters: after the close request the event is not handed on.
void frmGSTR9::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
