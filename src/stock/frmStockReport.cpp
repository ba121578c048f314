/*
 * Shows the stock report for a period: the choices in the window become a request,
 * StockReport::Load answers it, and the rows go into the list Lv1. The totals, the print and the
 * workbook are then built from the rows as they stand in Lv1, so they agree with what the user
 * sees. m_result keeps the last successful load and supplies the dates for print and workbook. The
 * search panel is a frame laid over the list by hand, and its choices are read each time the stock
 * is loaded.
 */
#include "stock/frmStockReport.h"

#include <QtCore/QDateTime>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modTradingAccount.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmStockReport)

namespace frmStockReportParts {
using StockReportParts::ListColumn;
// One list serves both List, which creates Lv1, and Fill, which loads it, so headings and cells
// cannot drift apart. When columns move, StockReport::ColName must still point at ItemName,
// because Lv1_DblClick reads the name by that index. The list is built on the first call and the
// reference stays valid afterwards.
const QList<ListColumn> &columns()
{
    static const QList<ListColumn> c = {{"ID", 0},
                                        {"ItemName", 3200},
                                        {"Op. Qty", 1400, true},
                                        {"Op. Val.", 1500, true},
                                        {"In Qty", 1400, true},
                                        {"Prch. Val.", 1500, true},
                                        {"Out Qty", 1400, true},
                                        {"Sale Val.", 1500, true},
                                        {"Cl. Stock", 1400, true},
                                        {"Cl. Value", 1500, true},
                                        {"ItemGroup", 0, true}};
    return c;
}
// The object name is set apart from the caption, so the box can be found by name whatever its
// text. The parent owns the box.
QCheckBox *check(QWidget *parent, const char *name, const char *caption, bool on)
{
    auto *c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(on);
    return c;
}
}  // namespace frmStockReportParts

// Builds the widgets before connecting them and setting the size. resizeEvent calls placeSearch,
// which reads fraSearch and Lv1, so both pointers must be set before a resize can arrive.
frmStockReport::frmStockReport()
{
    using namespace StockReportParts;
    using namespace frmStockReportParts;
    setObjectName(QStringLiteral("frmStockReport"));
    setWindowTitle(QStringLiteral("STOCK REPORT"));
    auto *root = new QVBoxLayout(this);

    lblHeader = Header(this, QStringLiteral("STOCK REPORT"));
    period = PeriodOf(this, YearToDate(), QStringLiteral("From Date"), QStringLiteral("To"));
    // These three are further pointers to widgets the period panel already has, not new ones, so
    // they are valid just as long as the panel is.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    cmdOK = period->cmdOK;
    auto *buttons = new QGridLayout;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdSearch = Button(this, "cmdSearch", QStringLiteral("&Search"));
    cmdExcel = Button(this, "cmdExcel", QStringLiteral("&Excel"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdPrint, 0, 0);
    buttons->addWidget(cmdSearch, 0, 1);
    buttons->addWidget(cmdExcel, 1, 0);
    buttons->addWidget(cmdClose, 1, 1);
    progress = Progress(this);
    buttons->addWidget(progress, 2, 0, 1, 2);
    TopRow(root, lblHeader, period)->addLayout(buttons);

    Lv1 = List(this, "Lv1", columns());
    root->addWidget(Lv1, 1);

    auto *totals = new QGridLayout;
    const char *names[8] = {"txtV1", "txtV2", "txtV3", "txtV4", "txtV5", "txtV6", "txtV7", "txtV8"};
    const char *labels[8] = {"Op. Qty", "Op. Value", "Prch Qty", "Prch Value", "Sale Qty", "Sale Value", "Clo. Stock",
                             "Clo. Value"};
    // Names, labels and boxes are parallel arrays: entry k of each describes the same total. The
    // boxes are held by address so that the loop can fill in the member pointers; their order must
    // match totalBoxes.
    QLineEdit **boxes[8] = {&txtV1, &txtV2, &txtV3, &txtV4, &txtV5, &txtV6, &txtV7, &txtV8};
    for (int k = 0; k < 8; ++k) {
        *boxes[k] = Box(this, names[k], true);
        (*boxes[k])->setMinimumWidth(70);
        totals->addWidget(new QLabel(QString::fromLatin1(labels[k]), this), 0, k);
        totals->addWidget(*boxes[k], 1, k);
    }
    root->addLayout(totals);

    // The search panel floats over the right part of the list.
    fraSearch = new QFrame(this);
    // No layout holds this frame, which is why it can overlap the list and why placeSearch has to
    // compute its geometry.
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::Box);
    fraSearch->setAutoFillBackground(true);
    auto *panel = new QGridLayout(fraSearch);
    lblClose = new QLabel(QStringLiteral("Stock Report Search Options                X"), fraSearch);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setStyleSheet(QStringLiteral("background-color: rgb(48, 141, 177); color: white; font-weight: bold;"));
    // A plain QLabel has no clicked signal, so the click that closes the panel is caught in
    // eventFilter.
    lblClose->installEventFilter(this);
    panel->addWidget(lblClose, 0, 0, 1, 2);
    cboSearch = Choice(fraSearch, "cboSearch", StockReport::SearchEntries());
    txtSearch = Box(fraSearch, "txtSearch");
    txtSearch->setMaxLength(50);
    panel->addWidget(new QLabel(QStringLiteral("Search by"), fraSearch), 1, 0);
    panel->addWidget(new QLabel(QStringLiteral("Search For what.."), fraSearch), 1, 1);
    panel->addWidget(cboSearch, 2, 0);
    panel->addWidget(txtSearch, 2, 1);
    auto *checks = new QVBoxLayout;
    chkNegativeStock = check(fraSearch, "chkNegativeStock", "Negative Stock", true);
    chkAvailable = check(fraSearch, "chkAvailable", "Available Stock", true);
    chkZeroBalance = check(fraSearch, "chkZeroBalance", "Zero Balance", true);
    chkShowUnits = check(fraSearch, "chkShowUnits", "Show Units", false);
    chkSoldItems = check(fraSearch, "chkSoldItems", "Show Items Sold in Date Range", false);
    for (QCheckBox *c : {chkNegativeStock, chkAvailable, chkZeroBalance, chkShowUnits, chkSoldItems})
        checks->addWidget(c);
    // The check boxes span rows 3 to 6 of the left column, level with the two choices and their
    // labels on the right.
    panel->addLayout(checks, 3, 0, 4, 1);
    cboCriticalLevel = Choice(fraSearch, "cboCriticalLevel",
                              {QStringLiteral("Show All Items"), QStringLiteral("Items Below Min. Level"),
                               QStringLiteral("Items Below Reorder Level"), QStringLiteral("Items Above Max. Level")});
    cboAsPer = Choice(fraSearch, "cboAsPer",
                      {QStringLiteral("Item Name"), QStringLiteral("Company Wise"), QStringLiteral("Group Wise"),
                       QStringLiteral("Tax Slab Wise")});
    panel->addWidget(new QLabel(QStringLiteral("Critical Level Reporting"), fraSearch), 3, 1);
    panel->addWidget(cboCriticalLevel, 4, 1);
    panel->addWidget(new QLabel(QStringLiteral("Stock Report as per"), fraSearch), 5, 1);
    panel->addWidget(cboAsPer, 6, 1);
    cmdOK1 = Button(fraSearch, "cmdOK1", QStringLiteral("&Search"));
    panel->addWidget(cmdOK1, 7, 1);
    // A child is shown along with its window unless it was hidden explicitly, so without this the
    // panel would be open from the start.
    fraSearch->setVisible(false);

    connect(cmdOK, &QPushButton::clicked, this, &frmStockReport::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdOK1, &QPushButton::clicked, this, &frmStockReport::cmdOK1_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmStockReport::cmdSearch_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmStockReport::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmStockReport::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // The signal carries the item and the column; Qt drops both because the slot takes no
    // arguments, and the slot asks the list for its current item instead.
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmStockReport::Lv1_DblClick);

    // The period runs from the year's first day to the latest voucher date.
    period->setUp();
    resize(1040, 640);
}

// The order is what counts: TotSum puts string k of StockReport::Totals into box k, and the print
// passes the texts on in the same order.
QList<QLineEdit *> frmStockReport::totalBoxes() const
{
    return {txtV1, txtV2, txtV3, txtV4, txtV5, txtV6, txtV7, txtV8};
}

// Sets the panel 12 pixels from the right edge, level with the top of the list, shrunk and moved
// to stay inside the window. With a window of 1040 by 640, a panel of 420 by 260 and the list at
// 150, it lands at x 608, y 150. In a window 300 wide the panel is cut to 292 and x, which would
// be -4, becomes 4.
void frmStockReport::placeSearch()
{
    const QSize want = fraSearch->sizeHint();
    const int w = qMin(want.width(), width() - 8), h = qMin(want.height(), height() - 8);
    const QPoint listTop = Lv1->mapTo(this, QPoint(0, 0));
    const int x = qMax(4, width() - w - 12), y = qMax(4, qMin(listTop.y(), height() - h - 4));
    fraSearch->setGeometry(x, y, w, h);
}

void frmStockReport::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSearch();
}

void frmStockReport::cmdSearch_Click()
{
    if (fraSearch->isVisible()) {
        fraSearch->setVisible(false);
        return;
    }
    // Placed again before showing, as the list's position may have changed since the last resize.
    placeSearch();
    // The panel and the list are siblings, so the panel must be raised to be drawn above the list
    // and get the mouse.
    fraSearch->raise();
    fraSearch->setVisible(true);
    cboSearch->setFocus();
}

void frmStockReport::cmdOK_Click()
{
    // Compared by text, so this literal has to match the first entry given to cboAsPer in the
    // constructor letter for letter; Lv1_DblClick depends on the same text.
    if (cboAsPer->currentText() == QLatin1String("Item Name"))
        GetItemStock();
}

// Runs the same load as the period's own button. GetItemStock handles a failed load itself and
// returns normally, so the panel closes then as well.
void frmStockReport::cmdOK1_Click()
{
    cmdOK_Click();
    fraSearch->setVisible(false);
}

void frmStockReport::GetItemStock()
{
    StockReport::Request r;
    r.from = period->fromDate();
    r.to = period->toDate();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    r.negative = chkNegativeStock->isChecked();
    r.available = chkAvailable->isChecked();
    r.zeroBalance = chkZeroBalance->isChecked();
    r.soldOnly = chkSoldItems->isChecked();
    progress->setValue(0);
    progress->setVisible(true);
    try {
        // Must come before the next line, which reads gItemValuationPrice; the other way round,
        // Load would get the value from before this call.
        LoadStockValuationOptions();
        // m_result is assigned after Load has returned, so when Load throws, the old rows and
        // dates stay together and still describe the list.
        m_result = StockReport::Load(gCompanyDb, r, gItemValuationPrice);
    } catch (const std::exception &e) {
        // The list keeps the last run's result.
        progress->setVisible(false);
        ShowError(e);
        return;
    }
    // The progress bar counts in int, so the row count is capped at 1 << 30 before the cast. The
    // maximum is set before the value because QProgressBar ignores a value outside its range.
    progress->setMaximum(int(qMin<qsizetype>(m_result.rows.size(), 1 << 30)));
    progress->setValue(progress->maximum());
    StockReportParts::Fill(Lv1, frmStockReportParts::columns(), m_result.rows);
    progress->setVisible(false);
    // Has to follow Fill, since the totals are added up from the list's rows.
    TotSum();
}

// QStringList::value gives an empty string for a missing index, so a box without a total is
// cleared rather than left with an old figure.
void frmStockReport::TotSum()
{
    const QStringList t = StockReport::Totals(StockReportParts::Rows(Lv1));
    const QList<QLineEdit *> boxes = totalBoxes();
    for (int k = 0; k < boxes.size(); ++k)
        boxes[k]->setText(t.value(k));
}

void frmStockReport::cmdPrint_Click()
{
    QStringList totals;
    // Taken from the boxes' text, so the print carries the same formatted totals as the window.
    for (QLineEdit *b : totalBoxes())
        totals << b->text();
    // Named for the period the list was loaded for (the pickers' before any run).
    const QDate from = m_result.from.isValid() ? m_result.from : period->fromDate();
    const QDate to = m_result.to.isValid() ? m_result.to : period->toDate();
    StockReportParts::ShowPrint(StockReport::kLayout, [&] {
        StockReport::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(Lv1), totals, from, to);
    });
}

QString frmStockReport::cmdExcel_Click()
{
    // The dates in m_result are invalid until a load succeeds. If the list was loaded for April
    // and the pickers were then moved to May without a new load, the workbook still says April, as
    // its rows do.
    const QDate from = m_result.from.isValid() ? m_result.from : period->fromDate();
    const QDate to = m_result.to.isValid() ? m_result.to : period->toDate();
    try {
        const QString path = ProgramFolder::NewTempFile(QStringLiteral("Stock Report"));
        StockReport::WriteWorkbook(path, gCompanyName, lblHeader->text(), StockReportParts::Rows(Lv1), from, to);
        // Opened after the workbook has been written. An exception in any of these steps ends in
        // the error box and an empty return value.
        UrlOpener::Open(path);
        return path;
    } catch (const std::exception &e) {
        ShowError(e);
        return QString();
    }
}

void frmStockReport::Lv1_DblClick()
{
    if (cboAsPer->currentText() != QLatin1String("Item Name"))
        return;
    // The current item can be null even when the list has rows, so both cases are checked before
    // the name is read.
    QTreeWidgetItem *row = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !row)
        return;
    StockReportParts::HandItemToItemWiseStock(row->text(StockReport::ColName));
}

void frmStockReport::keyPressEvent(QKeyEvent *event)
{
    // Escape works in two steps: it first closes an open search panel, and the window itself goes
    // when no panel is showing. The early return keeps the key from being passed on to the base
    // class.
    if (event->key() == Qt::Key_Escape) {
        if (fraSearch->isVisible())
            fraSearch->setVisible(false);
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// A mouse release anywhere on the label closes the panel, not just on the X, which is part of the
// caption text. Returning true ends the event here; other events take their normal course.
bool frmStockReport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblClose && event->type() == QEvent::MouseButtonRelease) {
        fraSearch->setVisible(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
