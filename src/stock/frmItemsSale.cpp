/*
 * Lists the quantity and value sold of each item in a period and prints them in two layouts.
 * Lvwload asks for the rows with the period and the two name prefixes, keeps them in m_rows with
 * the dates they were loaded for, fills the list and then calls TotSum for the two totals. Both
 * print buttons go through print, which stages m_rows under those kept dates, so changing the
 * boxes without pressing OK does not alter a print.
 */
#include "stock/frmItemsSale.h"

#include <QtGui/QKeyEvent>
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
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisWindowParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmItemsSale)

namespace frmItemsSaleParts {

// Lvwload writes the cells in this order and TotSum reads them back by position, so a change here
// must be made in both. The item id has width 0 but is still part of each row.
const QList<ItemsUi::ListColumn> &columns()
{
    static const QList<ItemsUi::ListColumn> c{{QStringLiteral("ItemID"), 0},
                                              {QStringLiteral("Item Name"), 5000},
                                              {QStringLiteral("Group"), 2500},
                                              {QStringLiteral("Sale Qty"), 2000, true},
                                              {QStringLiteral("Unit"), 1500},
                                              {QStringLiteral("Sale Value"), 2500, true}};
    return c;
}

QLineEdit *searchBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(150);
    return e;
}

}  // namespace frmItemsSaleParts

frmItemsSale::frmItemsSale()
{
    using namespace frmItemsSaleParts;
    using namespace SaleAnalysisWindowParts;
    using namespace DayBookWindowParts;
    const HeadedColumn head = HeadedWindow(this, QStringLiteral("frmItemsSale"), QStringLiteral("ITEM WISE SALE"),
                                           QStringLiteral("ITEM WISE SALES "));
    QVBoxLayout *root = head.root;
    lblHeader = head.header;

    auto *top = new QHBoxLayout;
    auto *search = new QGridLayout;
    txtSearch = searchBox(this, "txtSearch");
    txtSearch1 = searchBox(this, "txtSearch1");
    search->addWidget(new QLabel(QStringLiteral("Item Name"), this), 0, 0);
    search->addWidget(txtSearch, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Group"), this), 1, 0);
    search->addWidget(txtSearch1, 1, 1);
    top->addLayout(search);
    period = MakePeriodPanel(this, false);
    period->lblFromDate->setText(QStringLiteral("From"));
    period->lblToDate->setText(QStringLiteral("To"));
    cmdOK = period->cmdOK;
    top->addWidget(period);
    top->addStretch(1);
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdGroup = Button(this, "cmdGroup", QStringLiteral("&Group"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    for (QPushButton *b : {cmdPrint, cmdGroup, cmdClose})
        top->addWidget(b, 0, Qt::AlignBottom);
    root->addLayout(top);

    lv1 = MakeList(this, "lv1", columns(), "Picture2");
    // MakeList is given this name for the widget around the list, so the lookup has to come after
    // that call; findChild would return null before it.
    Picture2 = findChild<QWidget *>(QStringLiteral("Picture2"));
    root->addWidget(lv1, 1);

    txt1 = ValueBox(this, "txt1");
    txt2 = ValueBox(this, "txt2");
    root->addLayout(Totals(this, {{QStringLiteral("Total Qty"), txt1}, {QStringLiteral("Total Amount"), txt2}}));

    connect(cmdOK, &QPushButton::clicked, this, &frmItemsSale::Lvwload);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmItemsSale::cmdPrint_Click);
    connect(cmdGroup, &QPushButton::clicked, this, &frmItemsSale::cmdGroup_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // Runs after the panel's labels and the buttons are in place, and before the first OK, which
    // reads the period's dates.
    period->setUp();
    resize(1000, 560);
}

// The dates are copied into the request and kept only after the load has succeeded. An error
// therefore leaves rows, list, totals and kept dates belonging together.
void frmItemsSale::Lvwload()
{
    SaleAnalysis::ItemSaleRequest r;
    r.from = period->fromDate();
    r.to = period->toDate();
    r.itemPrefix = txtSearch->text();
    r.groupPrefix = txtSearch1->text();
    try {
        m_rows = SaleAnalysis::ItemWiseSale(gCompanyDb, r);
    } catch (const std::exception &e) {
        ShowInfoError(e);  // the list and totals stay
        return;
    }
    m_loadedFrom = r.from;
    m_loadedTo = r.to;
    QList<QStringList> texts;
    // The texts come ready made from the analysis and are shown unchanged, in the order of
    // columns().
    for (const SaleAnalysis::ItemSaleRow &row : m_rows)
        texts << QStringList{row.itemId, row.name, row.group, row.qty, row.unit, row.value};
    SaleAnalysisWindowParts::FillList(lv1, frmItemsSaleParts::columns(), texts);
    TotSum();
}

// Adds up what the list shows, not m_rows, so it must run after the list is filled. The rows are
// rebuilt from the cell texts; value(n) gives an empty string for a cell that is missing, where
// at(n) would fail.
void frmItemsSale::TotSum()
{
    QList<SaleAnalysis::ItemSaleRow> rows;
    for (const QStringList &t : SaleAnalysisWindowParts::ListRows(lv1))
        rows << SaleAnalysis::ItemSaleRow{t.value(0), t.value(1), t.value(2), t.value(3), t.value(4), t.value(5)};
    const SaleAnalysis::ItemSaleTotals totals = SaleAnalysis::ItemWiseSaleTotals(rows);
    txt1->setText(totals.qty);
    txt2->setText(totals.value);
}

// Testing m_loadedFrom alone is enough, because Lvwload sets both dates together. With rows loaded
// for 1 to 30 June and the panel since moved to July, the heading still says June. Before any load
// the panel's dates are used and m_rows is empty.
void frmItemsSale::print(const QString &layout, bool byN1)
{
    // Headed with the period the rows were loaded for.
    const bool loaded = m_loadedFrom.isValid();
    const QDate from = loaded ? m_loadedFrom : period->fromDate();
    const QDate to = loaded ? m_loadedTo : period->toDate();
    SaleAnalysisWindowParts::ShowReport(layout, byN1, [&] {
        SaleAnalysis::StageItemSalePrint(gCatalogDb, gCompanyDb, m_rows, from, to);
    });
}

void frmItemsSale::cmdPrint_Click()
{
    // The two print commands stage the same rows; only the layout and the byN1 argument handed to
    // ShowReport differ.
    print(QStringLiteral("ItemWiseSale.rpt"), true);
}

void frmItemsSale::cmdGroup_Click()
{
    // The rows as staged: grouped by item group.
    print(QStringLiteral("ItemGroupSale.rpt"), false);
}

// Escape closes the window; other keys go on to the base class.
void frmItemsSale::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
