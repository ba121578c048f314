/*
 * Shows a sale register whose columns come from a stored design and whose rows come from the
 * company database. A load reads the design, rebuilds the grid's columns if they differ, fetches
 * the rows for the period, search texts and chosen item ids, then counts bills and rows and fills
 * the totals strip. OK in the period panel and the two pop-ups all end in that same load. The
 * pop-ups share the comma-separated id list, which one fills and the other empties, while OK
 * leaves it as it is. The design's name has to be in the hidden report name box before a load
 * starts.
 */
#include "printing/frmSaleGridRegister.h"

#include <QtCore/QSet>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "printing/TitleBand.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmSaleGridRegister)

namespace frm_sale_grid_register {

// Each picker copies its date into its box when its calendar closes; Enter
// on a picker does not move on.
PeriodVariant periodVariant()
{
    PeriodVariant v;
    v.fromCopiesOnLeave = false;
    v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    return v;
}

}  // namespace frm_sale_grid_register

// Builds the child widgets first and connects them afterwards, since the connections and the event
// filter use the stored pointers. The two pop-up frames are children of the window but stay out of
// its layout, so they can lie over the grid; placePopups gives them their size and place.
frmSaleGridRegister::frmSaleGridRegister(QWidget *parent) : QWidget(parent)
{
    using namespace frm_sale_grid_register;
    setObjectName(QStringLiteral("frmSaleGridRegister"));
    setWindowTitle(QStringLiteral("SALE REGISTER"));
    auto *main = new QVBoxLayout(this);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setThemeStyle(5);
    main->addWidget(Grid, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    main->addWidget(ProgressBar1);

    // The totals strip: ten read-only boxes, each under its label.
    static const char *const totalCaptions[10] = {"No. of Bills", "No. of Records", "Total Qty", "Alt. Qty",
                                                  "Free",         "Basic Amt",      "Discount",  "Taxable Amt.",
                                                  "Tax Amt.",     "Net Amt."};
    auto *totals = new QGridLayout;
    // The captions follow the order of the array that writeTotals copies into these boxes, so both
    // must change together. Object names count from 1 while the array counts from 0: txtV[0] is
    // named "txtV1" and sits under "No. of Bills".
    for (int i = 0; i < 10; ++i) {
        auto *l = new QLabel(QString::fromLatin1(totalCaptions[i]), this);
        l->setObjectName(QStringLiteral("lblV%1").arg(i + 1));
        txtV[std::size_t(i)] = new QLineEdit(QStringLiteral("0"), this);
        txtV[std::size_t(i)]->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        txtV[std::size_t(i)]->setReadOnly(true);
        txtV[std::size_t(i)]->setAlignment(Qt::AlignRight);
        txtV[std::size_t(i)]->setMinimumWidth(60);
        totals->addWidget(l, 0, i);
        totals->addWidget(txtV[std::size_t(i)], 1, i);
    }
    main->addLayout(totals);

    auto *bottom = new QHBoxLayout;
    auto *headerBox = new QVBoxLayout;
    lblHeader = new QLabel(QStringLiteral("SALE REGISTER"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:4px;"));
    headerBox->addWidget(lblHeader);
    // Kept out of the layout and hidden: it only carries the design's name, which GridColLoad and
    // Lv1Load read at each load.
    txtReportName = new QLineEdit(this);
    txtReportName->setObjectName(QStringLiteral("txtReportName"));
    txtReportName->hide();
    // The heading's band is 180 wide where the row has room; where the
    // period and the buttons need it (a 1024-pixel screen, a wider font) it
    // narrows to its caption rather than the window scrolling sideways.
    headerBox->addItem(new QSpacerItem(180, 0, QSizePolicy::Preferred, QSizePolicy::Expanding));
    bottom->addLayout(headerBox);
    period = new PeriodPanel(periodVariant(), this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    bottom->addWidget(period);
    // The button belongs to the period panel; this pointer is a second way to reach it, used for
    // the connection below.
    cmdOK = period->cmdOK;
    // Takes the member pointer by reference, so that creating the button also fills the member
    // that the connections below rely on.
    auto button = [this, bottom](QPushButton *&b, const char *name, const char *text) {
        b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        bottom->addWidget(b, 0, Qt::AlignBottom);
    };
    button(cmdPrint, "cmdPrint", "&Print");
    button(cmdSendtoExcel, "cmdSendtoExcel", "&Excel");
    button(cmdSearch, "cmdSearch", "&Search");
    button(cmdSelect, "cmdSelect", "C&hoose");
    button(cmdDesign, "cmdDesign", "&Design");
    button(cmdClose, "cmdClose", "&Close");
    bottom->addStretch(1);
    main->addLayout(bottom);

    // The search pop-up, over the grid's right side.
    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::Box);
    fraSearch->setAutoFillBackground(true);
    auto *fl = new QGridLayout(fraSearch);
    lblclose = MakeTitleBand(fraSearch, "lblclose", QStringLiteral("SEARCH OPTIONS"), Qt::AlignCenter);
    // A label has no clicked signal, so its mouse releases are caught in eventFilter; the same
    // holds for the other title band and for "Select All".
    lblclose->installEventFilter(this);
    fl->addWidget(lblclose, 0, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        // The first pair has no number in its name: "cboSearch", then "cboSearch1" and
        // "cboSearch2", and likewise for the text boxes.
        const QString suffix = i == 0 ? QString() : QString::number(i);
        cboSearch[std::size_t(i)] = new QComboBox(fraSearch);
        cboSearch[std::size_t(i)]->setObjectName(QStringLiteral("cboSearch") + suffix);
        cboSearch[std::size_t(i)]->addItems(DesignedRegister::SearchChoices(i));
        txtSearch[std::size_t(i)] = new QLineEdit(fraSearch);
        txtSearch[std::size_t(i)]->setObjectName(QStringLiteral("txtSearch") + suffix);
        fl->addWidget(cboSearch[std::size_t(i)], i + 1, 0);
        fl->addWidget(txtSearch[std::size_t(i)], i + 1, 1);
    }
    cboSearch[0]->setCurrentIndex(0);  // "AccountName"
    cboSearch[1]->setCurrentIndex(1);  // "ItemName"
    cboSearch[2]->setCurrentIndex(0);  // "LongNarration"
    fl->addWidget(new QLabel(QStringLiteral("Qty Range"), fraSearch), 4, 0);
    txtSearch3 = new QLineEdit(fraSearch);
    txtSearch3->setObjectName(QStringLiteral("txtSearch3"));
    fl->addWidget(txtSearch3, 4, 1);
    fl->addWidget(new QLabel(QStringLiteral("Price Range"), fraSearch), 5, 0);
    txtSearch4 = new QLineEdit(fraSearch);
    txtSearch4->setObjectName(QStringLiteral("txtSearch4"));
    fl->addWidget(txtSearch4, 5, 1);
    cmdSearch1 = new QPushButton(QStringLiteral("&Search"), fraSearch);
    cmdSearch1->setObjectName(QStringLiteral("cmdSearch1"));
    fl->addWidget(cmdSearch1, 6, 1, Qt::AlignRight);
    fraSearch->hide();

    // The item pop-up, over the grid's left side.
    fraSelectAccounts = new QFrame(this);
    fraSelectAccounts->setObjectName(QStringLiteral("fraSelectAccounts"));
    fraSelectAccounts->setAccessibleName(QStringLiteral("Select Accounts"));
    fraSelectAccounts->setFrameShape(QFrame::Box);
    fraSelectAccounts->setAutoFillBackground(true);
    auto *il = new QVBoxLayout(fraSelectAccounts);
    lblClose1 = MakeTitleBand(fraSelectAccounts, "lblClose1", QStringLiteral("Select Items"));
    lblClose1->installEventFilter(this);
    il->addWidget(lblClose1);
    Lv2 = new QTreeWidget(fraSelectAccounts);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    Lv2->setHeaderLabels({QStringLiteral("ItemName"), QStringLiteral("ID")});
    Lv2->setRootIsDecorated(false);
    Lv2->header()->resizeSection(0, 220);
    Lv2->installEventFilter(this);
    il->addWidget(Lv2, 1);
    auto *itemButtons = new QHBoxLayout;
    lblSelectAll = new QLabel(QStringLiteral("<u>Select All</u>"), fraSelectAccounts);
    lblSelectAll->setObjectName(QStringLiteral("lblSelectAll"));
    lblSelectAll->setCursor(Qt::PointingHandCursor);
    lblSelectAll->installEventFilter(this);
    cmdContinue = new QPushButton(QStringLiteral("&Search"), fraSelectAccounts);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    itemButtons->addWidget(lblSelectAll);
    itemButtons->addStretch();
    itemButtons->addWidget(cmdContinue);
    il->addLayout(itemButtons);
    fraSelectAccounts->hide();

    connect(cmdOK, &QPushButton::clicked, this, &frmSaleGridRegister::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSaleGridRegister::cmdSearch_Click);
    connect(cmdSearch1, &QPushButton::clicked, this, &frmSaleGridRegister::cmdSearch1_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSaleGridRegister::cmdSelect_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmSaleGridRegister::cmdContinue_Click);
    connect(cmdDesign, &QPushButton::clicked, this, &frmSaleGridRegister::cmdDesign_Click);
    connect(cmdSendtoExcel, &QPushButton::clicked, this, &frmSaleGridRegister::cmdSendtoExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    RegisterWindowHelpers::EnableDesignButton(cmdDesign);

    resize(1150, 640);
    period->datepickaa();
    period->datepicker();
}

// Gathers what the window holds at this moment into one value for LoadRows: the period, three
// pairs of field name and search text, and the chosen item ids. It is read anew at each load, so
// edits made since the last load count.
DesignedRegister::Selection frmSaleGridRegister::selection() const
{
    DesignedRegister::Selection s;
    s.from = period->dtpFromDate->date();
    s.to = period->dtpToDate->date();
    for (std::size_t i = 0; i < 3; ++i)
        s.searches[i] = {cboSearch[i]->currentText(), txtSearch[i]->text()};
    // Skipping empty parts makes an empty list give no ids at all instead of a single 0. "12,45"
    // gives the two ids 12 and 45.
    for (const QString &id : SelectedItemIDs.split(QLatin1Char(','), Qt::SkipEmptyParts))
        s.itemIds << id.toLongLong();
    return s;
}

// Replaces the grid's columns with those of the design and remembers the design, so that Lv1Load
// can tell whether the columns still fit. Exceptions go to the caller.
void frmSaleGridRegister::buildColumns(const QList<DesignedRegister::RegisterColumn> &design)
{
    Grid->ClearAll();
    // Column 0 holds the voucher id at width 0, so the design's columns begin at 1. Lv1Load counts
    // on this when it writes cell k to column k + 1.
    Grid->AddColumn(QStringLiteral("VoucherID"), 0, 4, 0, QString(), QString(), 4, false, 0, false);
    for (const DesignedRegister::RegisterColumn &c : design)
        Grid->AddColumn(c.heading, float(DesignedRegister::WidthOf(c.width)), DesignedRegister::AlignmentOf(c.alignment),
                        DesignedRegister::DataTypeOf(c.type));
    Grid->setRedraw(true);
    Grid->ColForceFit();
    Grid->setThemeStyle(5);
    m_columns = design;
    m_columnsBuilt = true;
}

// Rebuilds the columns without comparing them with the present ones. It reports its own error and
// returns normally, so cmdOK_Click goes on to Lv1Load even after a failure here.
void frmSaleGridRegister::GridColLoad()
{
    try {
        buildColumns(DesignedRegister::ReadRegisterColumns(gReportDesignDb, txtReportName->text()));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Besides OK, both pop-ups call this directly, so it cannot assume that GridColLoad ran just
// before and checks the columns itself.
void frmSaleGridRegister::Lv1Load()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        // The design is read once for the whole load.
        const QList<DesignedRegister::RegisterColumn> design =
            DesignedRegister::ReadRegisterColumns(gReportDesignDb, txtReportName->text());
        // The first load has no columns yet, and a design edited or renamed since then would put
        // cells under the wrong headings. Straight after GridColLoad the two normally match and
        // the rebuild is skipped.
        if (!m_columnsBuilt || design != m_columns)
            buildColumns(design);
        // The rows are fetched before the grid is emptied, so a query that fails never reaches the
        // Clear below.
        const QList<DesignedRegister::RegisterRow> rows = DesignedRegister::LoadRows(gCompanyDb, design, selection());
        // Drawing stays off while rows are added, so the grid need not repaint for each one. Both
        // the normal end and the catch block must turn it on again.
        Grid->setRedraw(false);
        Grid->Clear();
        // With no rows the maximum keeps its former value; a range of 0 to 0 would turn the bar
        // into Qt's endless busy display.
        if (!rows.isEmpty())
            ProgressBar1->setMaximum(int(rows.size()));
        QSet<QString> bills;
        int n = 0;
        for (const DesignedRegister::RegisterRow &r : rows) {
            const int row = Grid->AddItem(r.voucherId);
            for (int k = 0; k < r.cells.size(); ++k)
                Grid->setCellText(row, k + 1, r.cells.at(k));
            // A bill with several lines comes back as several rows with the same voucher id, and
            // the set counts it once: rows with ids 7, 7 and 8 make three records but two bills.
            bills.insert(r.voucherId);
            // The bar moves only at each thousandth row to keep the loop quick. With 2500 rows it
            // is set at 1000 and 2000, and the call after the loop brings it to 2500.
            if (++n % 1000 == 0)
                ProgressBar1->setValue(n);
        }
        ProgressBar1->setValue(n);
        // Both counts must be stored before writeTotals, which passes them on to the sums.
        m_bills = bills.size();
        m_rows = rows.size();
        ProgressBar1->hide();
        Grid->setRedraw(true);
        Grid->ColForceFit();
        // Comes last, when the grid is already drawn and the bar hidden, so a failing sum still
        // leaves the full list on screen.
        writeTotals();
    } catch (const std::exception &e) {
        // The rows so far stay; the grid draws again and the bar goes away.
        Grid->setRedraw(true);
        ProgressBar1->hide();
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly);
    }
}

// Throws to its caller: Lv1Load handles it in its own catch block, and TotQtyAmt wraps it for use
// on its own.
void frmSaleGridRegister::writeTotals()
{
    // A failed sum leaves every box at "0", never the figures of a former load.
    for (QLineEdit *box : txtV)
        box->setText(QStringLiteral("0"));
    // The whole array is ready before the first box is written, so the strip cannot end up with a
    // mix of new figures and zeros after an error.
    const std::array<QString, 10> boxes = DesignedRegister::TotQtyAmt(
        gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date(), m_bills, m_rows);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        txtV[i]->setText(boxes[i]);
}

// Refreshes the strip alone, with the bill and row counts of the last load and the dates now in
// the pickers.
void frmSaleGridRegister::TotQtyAmt()
{
    try {
        writeTotals();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Lists the items of the period now in the pickers, all unticked, so ticks from an earlier opening
// are lost. The list is emptied before the query, and a failure therefore leaves it empty.
void frmSaleGridRegister::LvLoadAllItem()
{
    Lv2->clear();
    try {
        const QList<DesignedRegister::ItemChoice> items =
            DesignedRegister::ItemsOfPeriod(gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date());
        QList<QTreeWidgetItem *> entries;
        entries.reserve(items.size());
        for (const DesignedRegister::ItemChoice &i : items) {
            // Column 1 keeps the id as text; cmdContinue_Click reads it back from there.
            auto *it = new QTreeWidgetItem(QStringList{i.name, QString::number(i.id)});
            it->setCheckState(0, Qt::Unchecked);
            entries << it;
        }
        Lv2->addTopLevelItems(entries);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmSaleGridRegister::cmdOK_Click()
{
    GridColLoad();
    Lv1Load();
}

void frmSaleGridRegister::cmdSearch_Click()
{
    placePopups();
    RegisterWindowHelpers::TogglePanel(fraSearch, txtSearch[0]);
}

// A search from this pop-up drops any earlier item choice, so the load runs with the search texts
// and the period but no item ids.
void frmSaleGridRegister::cmdSearch1_Click()
{
    SelectedItemIDs.clear();
    Lv1Load();
    fraSearch->hide();
}

// Opening fetches the items anew, while a second press just hides the panel and leaves the stored
// choice alone. The panel is shown before the query, so it is open even if the items cannot be
// read.
void frmSaleGridRegister::cmdSelect_Click()
{
    if (fraSelectAccounts->isVisible()) {
        fraSelectAccounts->hide();
        return;
    }
    placePopups();
    fraSelectAccounts->show();
    fraSelectAccounts->raise();
    LvLoadAllItem();
}

// Turns the ticked entries into the id list and loads with it. No ticks give an empty list, which
// replaces an earlier choice. The panel stays open, so the ticks can be changed and the load
// repeated.
void frmSaleGridRegister::cmdContinue_Click()
{
    QStringList ids;
    for (int i = 0; i < Lv2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv2->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            ids << it->text(1);
    }
    SelectedItemIDs = ids.join(QLatin1Char(','));
    Lv1Load();
}

void frmSaleGridRegister::lblSelectAll_Click()
{
    for (int i = 0; i < Lv2->topLevelItemCount(); ++i)
        Lv2->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

// Every Design button opens the designer the same way: a "Register" design
// from the register catalogue; this one asks the user's rights first.
void frmSaleGridRegister::cmdDesign_Click()
{
    if (UserRights::CanOpenWindow(QString::fromLatin1(RegisterWindowHelpers::kRegisterDesigner)))
        RegisterWindowHelpers::OpenRegisterDesigner();
}

void frmSaleGridRegister::cmdSendtoExcel_Click()
{
    Grid->ExportGrid(QStringLiteral("Register"));
}

// Keeps both pop-ups inside the grid's area, the search at its right and the items at its left. It
// runs on resizing and again before a pop-up opens, because the grid can also change size when the
// progress bar appears or goes away.
void frmSaleGridRegister::placePopups()
{
    const QRect g = Grid->geometry();
    // At least 420 by 170, but the grid's size less 8 wins when that is smaller.
    const QSize s = fraSearch->sizeHint().expandedTo(QSize(420, 170)).boundedTo(g.size() - QSize(8, 8));
    fraSearch->resize(s);
    // For a grid starting at 9 and 1100 wide, right() is 1108, so a 420 wide panel starts at 680.
    // With a grid only 300 wide the panel shrinks to 292 and the sum gives 8, so the left limit of
    // 13 applies.
    fraSearch->move(qMax(g.left() + 4, g.right() - s.width() - 8), g.top() + 4);
    // The height follows the grid with a floor of 120, yet the bound comes last: a grid 100 high
    // first gives 120 and then 92.
    const QSize i = QSize(340, qMax(120, g.height() - 8)).boundedTo(g.size() - QSize(8, 8));
    fraSelectAccounts->resize(i);
    fraSelectAccounts->move(g.left() + 4, g.top() + 4);
}

void frmSaleGridRegister::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placePopups();
}

// The helper gets the first chance at the key, with both pop-ups as the panels it may hide; a key
// it does not take goes on to the base class.
void frmSaleGridRegister::keyPressEvent(QKeyEvent *e)
{
    if (!RegisterWindowHelpers::EscapeHidesPanelOrCloses(this, e, {fraSearch, fraSelectAccounts}))
        QWidget::keyPressEvent(e);
}

// Gives the labels their click action and the item list its Enter key. Returning true ends the
// event here, so the watched widget does not see it; everything else goes to the base class.
bool frmSaleGridRegister::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblclose) {
            fraSearch->hide();
            return true;
        }
        if (watched == lblClose1) {
            fraSelectAccounts->hide();
            return true;
        }
        if (watched == lblSelectAll) {
            lblSelectAll_Click();
            return true;
        }
    }
    // Enter moves the focus to the pop-up's search button without loading, so a further key press
    // is needed to start the search.
    if (watched == Lv2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdContinue->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
