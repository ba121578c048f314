/*
 * Shows item sales as a grid with one row for each item and one column for each date, plus a
 * total. The constructor applies the fixed look of the grid once. Each OK runs GetGridColHeader,
 * which loads the data, rebuilds the columns from the dates found and passes the same data to
 * fillRows. Redrawing is switched off in the first of these methods and on again in the second, so
 * they work as a pair. Excel exports the grid as it stands.
 */
#include "stock/frmDateWiseItemSale.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisItems.h"
#include "stock/SaleAnalysisWindowParts.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmDateWiseItemSale)

frmDateWiseItemSale::frmDateWiseItemSale()
{
    using namespace SaleAnalysisWindowParts;
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmDateWiseItemSale"));
    setWindowTitle(QStringLiteral("Date Vs Item Sale"));
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("Party Information"), this);
    frame->setObjectName(QStringLiteral("fraParty"));
    fraParty = frame;
    auto *inside = new QVBoxLayout(frame);
    auto *top = new QHBoxLayout;
    lblHeader = Header(frame, QStringLiteral("Date Vs. Item Sale"));
    top->addWidget(lblHeader);
    // Made as a child of the frame; its labels are then given this window's own texts and object
    // names.
    period = MakePeriodPanel(frame, false);
    period->lblFromDate->setText(QStringLiteral("From Date"));
    period->lblFromDate->setObjectName(QStringLiteral("Label2"));
    period->lblToDate->setText(QStringLiteral("To Date"));
    period->lblToDate->setObjectName(QStringLiteral("Label1"));
    cmdOK = period->cmdOK;
    cmdOK->setText(QStringLiteral("OK"));
    top->addWidget(period);
    chkAltQty = new QCheckBox(QStringLiteral("Show Alt Qty"), frame);
    chkAltQty->setObjectName(QStringLiteral("chkAltQty"));
    top->addWidget(chkAltQty, 0, Qt::AlignBottom);
    top->addStretch(1);
    cmdExcel = Button(frame, "cmdExcel", QStringLiteral("&Excel"));
    cmdClose = Button(frame, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(cmdExcel, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    inside->addLayout(top);
    Grid = new LynxGrid(frame);
    Grid->setObjectName(QStringLiteral("Grid"));
    inside->addWidget(Grid, 1);
    root->addWidget(frame, 1);
    // Comes after the grid is created and before any column exists, so the fonts and colours are
    // in place for the first load.
    applyGridSettings();

    connect(cmdOK, &QPushButton::clicked, this, &frmDateWiseItemSale::GetGridColHeader);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdExcel, &QPushButton::clicked, this, &frmDateWiseItemSale::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    period->setUp();
    resize(1000, 600);
}

// Hands the grid its settings through a property bag held in memory, the form ReadProperties takes
// them in. The names are looked up as texts, so a misspelt one would not be caught by the
// compiler.
void frmDateWiseItemSale::applyGridSettings()
{
    // The grid's settings as stored with the window (colours 0x00BBGGRR).
    GridMemoryPropertyBag bag;
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(12);
    font.setBold(true);
    QFont header(QStringLiteral("Calibri"));
    header.setPointSizeF(11.25);
    header.setBold(true);
    // Red is in the lowest byte: 0xAD6F21 splits into blue 0xAD (173), green 0x6F (111) and red
    // 0x21 (33). A colour written as RRGGBB would come out with red and blue swapped.
    const QVariantMap values{
        {QStringLiteral("TotalsLineShow"), true},
        {QStringLiteral("ShowRowNumbers"), true},
        {QStringLiteral("AllowWordWrap"), true},
        {QStringLiteral("ColumnSwap"), true},
        {QStringLiteral("FullRowSelect"), false},
        {QStringLiteral("HotHeaderTracking"), false},
        {QStringLiteral("ColumnHeaderSmall"), false},
        {QStringLiteral("Font"), font},
        {QStringLiteral("FontHeader"), header},
        {QStringLiteral("ThemeStyle"), 5},
        {QStringLiteral("ThemeColor"), 5},
        {QStringLiteral("CustomColorFrom"), qint64(0xAD6F21)},  // RGB(33, 111, 173)
        {QStringLiteral("CustomColorTo"), qint64(0xAD6F21)},
        {QStringLiteral("ForeColorHdr"), qint64(0xFFFFFF)},
        {QStringLiteral("BackColor"), qint64(0xFFFFFF)},
        {QStringLiteral("BackColorBkg"), qint64(0xFFFFFF)},
        {QStringLiteral("BackColorEvenRows"), qint64(0xFFFFFF)},
        {QStringLiteral("ForeColor"), qint64(0)},
        {QStringLiteral("BackColorSel"), qint64(0xC0FFFF)},  // RGB(255, 255, 192)
        {QStringLiteral("ForeColorSel"), qint64(0xFFFFFF)},
        {QStringLiteral("GridColor"), qint64(0x82BAA4)},  // RGB(164, 186, 130)
        {QStringLiteral("FocusRectMode"), 1},
        {QStringLiteral("FocusRectColor"), qint64(0x0000FF)},  // RGB(255, 0, 0)
        {QStringLiteral("MinVerticalOffset"), 3},
        {QStringLiteral("Appearance"), 0},
    };
    bag.values = values;
    Grid->ReadProperties(bag);
}

// Rebuilds the whole grid, columns included, since another period brings other dates.
void frmDateWiseItemSale::GetGridColHeader()
{
    SaleAnalysis::DateItemGrid g;
    try {
        // Loaded into a local before the grid is cleared, so an error leaves the old contents
        // whole. The Alt Qty box is read here only; ticking it has no effect until the next OK.
        g = SaleAnalysis::DateWiseItemSale(gCompanyDb, period->fromDate(), period->toDate(), chkAltQty->isChecked());
    } catch (const std::exception &e) {
        ShowInfoError(e);  // the grid keeps what it showed
        return;
    }
    // Drawing stays off until the end of fillRows. A return added between the two would leave the
    // grid without updates.
    Grid->setRedraw(false);
    Grid->ClearAll();
    Grid->setAllowColumnSwap(true);
    Grid->setAllowWordWrap(true);
    Grid->setAllowColumnResizing(true);
    // The item ID is column 0, with width 0. The columns must be added in the order in which
    // fillRows joins its cells: ID, name, dates, total.
    Grid->AddColumn(QStringLiteral("ItemmID"), 0, 4, 0, QString(), QString(), 4, false, 0, false);
    Grid->AddColumn(QStringLiteral("Item Name"), 2500);
    // Three dates give six columns in all: ID, name, the dates at 2 to 4 and the total at 5.
    for (const QDate &d : g.dates)
        Grid->AddColumn(SaleAnalysis::DateColumnCaption(d), 1000, 6, 1);
    Grid->AddColumn(QStringLiteral("Total"), 1000, 6, 1);
    Grid->setShowRowNumbers(true);
    fillRows(g);
}

// Expects the columns to have been added for this same g, and drawing to be off. Without rows it
// still ends by switching drawing on, so an empty period shows the headings alone.
void frmDateWiseItemSale::fillRows(const SaleAnalysis::DateItemGrid &g)
{
    Grid->Clear();
    const int n = int(g.dates.size());
    for (const SaleAnalysis::DateItemRow &r : g.rows) {
        // The whole row in one AddItem (cells cut at tabs): the grid measures
        // a word-wrapped row once instead of once for each cell written.
        QStringList cells;
        // Room for the ID, the name and the total besides the n dates.
        cells.reserve(n + 3);
        // A tab inside a name would be taken as a cell border and push each later figure one
        // column to the right, so it becomes a space. The change is made on a copy, as the row is
        // const.
        cells << QString::number(r.itemId) << QString(r.name).replace(QLatin1Char('\t'), QLatin1Char(' '));
        // r.cells needs one text for each date, blanks included. With two texts for three dates
        // the total would land under the last date.
        cells << r.cells << r.total;
        const int row = Grid->AddItem(cells.join(QLatin1Char('\t')));
        // Each row is set to white with black text by the index AddItem returned.
        Grid->setRowBackColor(row, 0xFFFFFF);
        Grid->setRowForeColor(row, 0);
    }
    // Ends the pause begun in GetGridColHeader, after the last row, so the grid is painted once
    // and not row by row.
    Grid->setRedraw(true);
    Grid->Refresh();
}

void frmDateWiseItemSale::cmdExcel_Click()
{
    // Works on the grid's present contents without a new query, so changes to the period since the
    // last OK do not show in the export.
    Grid->ExportGrid(QStringLiteral("DateVsItemSale"));
}

void frmDateWiseItemSale::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window and is not passed on; other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
