/*
 * Shows an item-wise trading account on six pages, of which all but the first pair a list with a
 * bar chart. OK loads only the page in view, from the dates and filter texts that request()
 * collects at that moment. The first page keeps its result in m_main, from which printing works;
 * the other pages keep their figures only in the list and chart. One index from 0 to 5 runs
 * through the tabs, pages, lists, charts and caption arrays, so a page can be moved only in all of
 * them together.
 */
#include "finals/frmItemTrading.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "common/modWindowHelpers.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmItemTrading)

namespace {
const char *const kItemTradingTabNames[6] = {"cmdHome", "cmdOpStock", "cmdPurchase", "cmdSales", "cmdClStock",
                                             "cmdProfitability"};
// The letter after each ampersand is the tab's Alt key: H, T, U, S, C and R. They all differ, and
// P is left to the print button, so a changed caption should not reuse a letter.
const char *const kItemTradingTabCaptions[6] = {"&Home", "Op. S&tock", "P&urchase", "&Sales", "&Cl. Stock",
                                                "P&rofitabilty"};
// Home has no chart, so its entry serves only to keep the other titles at their page numbers.
const char *const kItemTradingChartTitles[6] = {"", "Opening Stock Analysis", "Purchase Comparison",
                                                "Sales Comparision", "Closing Stock Comparison", "Profitability Analysis"};
// A chart shows at most this many items of its list, in the list's order.
constexpr int kItemTradingChartItems = 40;

QLineEdit *itemTradingBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
}  // namespace

frmItemTrading::frmItemTrading()
{
    setObjectName(QStringLiteral("frmItemTrading"));
    setWindowTitle(QStringLiteral("ITEM WISE TRADING ACCOUNT"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = DayBookWindowParts::Header(this, QStringLiteral("ITEM WISE TRADING ACCOUNT"));
    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addWidget(cmdClose);
    root->addLayout(top);

    auto *filters = new QGridLayout;
    txtSearch = itemTradingBox(this, "txtSearch");
    txtSearch1 = itemTradingBox(this, "txtSearch1");
    txtSearch2 = itemTradingBox(this, "txtSearch2");
    txtSearch3 = itemTradingBox(this, "txtSearch3");
    txtSearch4 = itemTradingBox(this, "txtSearch4");
    const char *captions[5] = {"Item Name", "Company", "Group", "Tax Slab", "HSN Code"};
    // Captions and boxes are paired by position, and request() reads the same five boxes by name.
    // Reordering one array alone would put a caption over a box that filters by something else.
    QLineEdit *boxes[5] = {txtSearch, txtSearch1, txtSearch2, txtSearch3, txtSearch4};
    for (int k = 0; k < 5; ++k) {
        filters->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, k);
        filters->addWidget(boxes[k], 1, k);
    }
    filters->setColumnStretch(0, 2);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("period"));
    cmdOK = period->cmdOK;
    filters->addWidget(period, 0, 5, 3, 1);
    chkAltQty = new QCheckBox(QStringLiteral("Show Alt. Qty"), this);
    chkAltQty->setObjectName(QStringLiteral("chkAltQty"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    filters->addWidget(chkAltQty, 2, 0);
    filters->addWidget(cmdPrint, 2, 4);
    root->addLayout(filters);

    auto *tabRow = new QHBoxLayout;
    for (int k = 0; k < 6; ++k) {
        tabs[k] = new QPushButton(QString::fromLatin1(kItemTradingTabCaptions[k]), this);
        tabs[k]->setObjectName(QString::fromLatin1(kItemTradingTabNames[k]));
        tabRow->addWidget(tabs[k]);
        // The page number is captured by value, so each button keeps its own; a reference to the
        // loop variable would no longer be valid when the click comes.
        connect(tabs[k], &QPushButton::clicked, this, [this, k] { ShowPage(k); });
    }
    tabRow->addStretch(1);
    root->addLayout(tabRow);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    const char *frames[6] = {"fraHome", "fraOpStock", "fraPurchase", "fraSales", "fraClStock", "fraProfitability"};
    for (int k = 0; k < 6; ++k) {
        auto *frame = new QWidget(pages);
        frame->setObjectName(QString::fromLatin1(frames[k]));
        // The cast gives both branches the common type QBoxLayout, without which the conditional
        // expression would not compile. Home stacks its list over the progress bar, the others set
        // list and chart side by side.
        auto *lay = k == 0 ? static_cast<QBoxLayout *>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
        lists[k] = new QTreeWidget(frame);
        // List names count from 1 but the index from 0, while chart names use the index itself:
        // lists[2] is lv3 and its chart is MSChart2.
        lists[k]->setObjectName(QStringLiteral("lv%1").arg(k + 1));
        lists[k]->setRootIsDecorated(false);
        // Home keeps this null pointer, so code that reaches for charts[k] must leave out page 0.
        charts[k] = nullptr;
        if (k == 0) {
            lists[k]->setHeaderLabels(ItemTrading::MainHeadings());
            // One width for each main column. Columns 0 and 11 have width 0 and are hidden, yet
            // their cells stay in the rows, so the ItemTrading column numbers still fit.
            const int widths[13] = {0, 133, 73, 93, 73, 93, 73, 93, 73, 93, 93, 0, 67};
            for (int c = 0; c < 13; ++c) {
                lists[k]->setColumnWidth(c, widths[c]);
                lists[k]->setColumnHidden(c, widths[c] == 0);
            }
            progress = new QProgressBar(frame);
            progress->setObjectName(QStringLiteral("progress"));
            progress->setVisible(false);
            lay->addWidget(lists[k], 1);
            lay->addWidget(progress);
            SetListStripes(lists[k], nullptr, 0xFFFFFFu, 0xF3F3EDu);
        } else {
            lists[k]->setHeaderLabels({QStringLiteral("Particulars"),
                                       k == 2 ? QStringLiteral("Purchase Val.") : QStringLiteral("Amt")});
            lists[k]->setColumnWidth(0, 107);
            lists[k]->setColumnWidth(1, 93);
            auto *chart = new QChart;
            chart->setTitle(QString::fromLatin1(kItemTradingChartTitles[k]));
            chart->legend()->hide();
            charts[k] = new QChartView(chart, frame);
            charts[k]->setObjectName(QStringLiteral("MSChart%1").arg(k));
            lay->addWidget(lists[k], 2);
            lay->addWidget(charts[k], 3);
        }
        pages->addWidget(frame);
    }
    root->addWidget(pages, 1);

    // Both panel routines run before the start date is set, so the first day of the picker's range
    // replaces any start date they leave. The text box is then written to match. The signals are
    // connected only after this, and nothing is loaded until OK.
    period->datepickaa();
    period->maxdaterecord();
    // The period starts on the year's first day and ends on the latest voucher.
    period->dtpFromDate->setDate(period->dtpFromDate->minimumDate());
    period->txtFromDate->setText(FormatDMY(period->dtpFromDate->date()));
    ShowPage(0);

    connect(period, &PeriodPanel::accepted, this, &frmItemTrading::cmdOK_Click);
    SaveNotice::Follow(this, period->cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmItemTrading::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(1100, 680);
}

// Only brings a page to the front and colours its tab; it loads nothing. A page keeps the figures
// of its own last OK, even when the dates or filters have changed since. The number must be 0 to
// 5, because it is used unchecked as an index here and in cmdOK_Click.
void frmItemTrading::ShowPage(int page)
{
    m_page = page;
    pages->setCurrentIndex(page);
    for (int k = 0; k < 6; ++k)
        tabs[k]->setStyleSheet(QStringLiteral("background-color: %1").arg(k == page ? "#FFC0C0" : "#EDF3F3"));
}

// Takes a fresh copy of the period and filters for each call. The texts go on as typed, without
// trimming, so an empty box arrives as an empty filter.
ItemTrading::Request frmItemTrading::request() const
{
    ItemTrading::Request r;
    r.from = period->fromDate();
    r.to = period->toDate();
    r.item = txtSearch->text();
    r.company = txtSearch1->text();
    r.group = txtSearch2->text();
    r.taxSlab = txtSearch3->text();
    r.hsn = txtSearch4->text();
    return r;
}

void frmItemTrading::cmdOK_Click()
{
    try {
        // The options are loaded on each OK, ahead of the page's figures, and not just once when
        // the window opens.
        LoadStockValuationOptions();
        switch (m_page) {
        case 0:
            fillMain();
            break;
        case 1:
            fillFigures(1, ItemTrading::OpeningValues(gCompanyDb));
            break;
        case 2:
            fillFigures(2, ItemTrading::PurchaseValues(gCompanyDb, request()));
            break;
        default: {
            // Pages 3, 4 and 5 each show one column of the main account, so the whole account is
            // computed and one column taken from it: page 4 picks ColClVal. The first three
            // entries are never picked and only keep the index equal to the page number. The
            // result stays local, so m_main and with it the printout are unchanged.
            const ItemTrading::Column column[6] = {ItemTrading::ColName, ItemTrading::ColName, ItemTrading::ColName,
                                                   ItemTrading::ColSaleVal, ItemTrading::ColClVal, ItemTrading::ColProfit};
            const ItemTrading::MainResult main = ItemTrading::Main(gCompanyDb, request(), gItemValuationPrice);
            fillFigures(m_page, ItemTrading::FiguresOf(main, column[m_page]));
            break;
        }
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmItemTrading::fillMain()
{
    progress->setVisible(true);
    progress->setValue(0);
    // The result is kept in the member because cmdPrint_Click needs it later; the old one is
    // replaced only once Main has returned.
    m_main = ItemTrading::Main(gCompanyDb, request(), gItemValuationPrice);
    QTreeWidget *lv1 = lists[0];
    lv1->clear();
    progress->setMaximum(int(m_main.rows.size()));
    QList<QTreeWidgetItem *> items;
    for (const QStringList &row : m_main.rows) {
        // The items are made without a parent and handed to the tree together, which then owns
        // them. Adding them one by one would make the tree update itself for each row.
        auto *it = new QTreeWidgetItem(row);
        // Alignment starts at ColOpQty, so the columns before it keep the default alignment for
        // text.
        for (int c = ItemTrading::ColOpQty; c < ItemTrading::ColumnCount; ++c)
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    lv1->addTopLevelItems(items);
    progress->setValue(progress->maximum());
    progress->setVisible(false);
    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    // At most one message appears. A valuation method that could not be applied goes first, and
    // the failed items are named only when there is no such method; two items A and B would end
    // the message with "A, B".
    if (!m_main.unvaluedMethod.isEmpty())
        MsgBox::Show(ValuationMethodMessage(m_main.unvaluedMethod), MsgBox::vbInformation);
    else if (!m_main.failedItems.isEmpty())
        MsgBox::Show(QStringLiteral("The closing stock of these items could not be valued: ")
                         + m_main.failedItems.join(QStringLiteral(", ")),
                     MsgBox::vbInformation);
}

// Rebuilds the list and the chart of one page from the same figures. It serves pages 1 to 5 only,
// since it uses charts[page] without a null test.
void frmItemTrading::fillFigures(int page, const ItemTrading::Figures &figures)
{
    QTreeWidget *lv = lists[page];
    lv->clear();
    QList<QTreeWidgetItem *> items;
    auto *bars = new QBarSet(QString());
    QStringList names;
    for (const auto &[name, amount] : figures) {
        auto *it = new QTreeWidgetItem(QStringList{name, amount});
        it->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
        // The list takes every figure, but names and bars stop together at the limit: 55 figures
        // give 55 rows and 40 bars. Val turns the amount's text into the number a bar needs.
        if (names.size() < kItemTradingChartItems) {
            names << name;
            *bars << Val(amount);
        }
    }
    lv->addTopLevelItems(items);
    QChart *chart = charts[page]->chart();
    // The chart object is reused on each OK, so the earlier series and axes come off first;
    // otherwise new bars would be added beside the old. axes() returns a list of its own, so
    // removing an axis does not disturb the loop.
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    auto *series = new QBarSeries;
    series->append(bars);
    // A series can be attached only to an axis when both already belong to the chart, so adding
    // comes before attaching, for this series and for each axis.
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(names);
    x->setLabelsAngle(-60);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

// Prints the main account of Home's last successful OK, whichever page is in view. The staging
// function reads m_main when ShowPrint runs it; before a first load there are no rows in it.
void frmItemTrading::cmdPrint_Click()
{
    DayBookWindowParts::ShowPrint(ItemTrading::kLayout,
                                  [this] { ItemTrading::Stage(gCatalogDb, gCompanyDb, m_main, lblHeader->text()); });
}

// Escape arrives here only when the focused control has not used it. The return keeps the event
// from being handled further once the window has been told to close.
void frmItemTrading::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
