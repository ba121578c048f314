/*
 * Builds the register window and moves its data from the boxes to the list, the print and the
 * workbook. request() gathers the header text, period, searches and item ids; Lv1Load() passes
 * that to SaleRegister::Load and, once the lines are read, replaces the list, m_lines and the
 * loaded header and dates. Totals, print and Excel work from m_lines, so they describe what is
 * listed even after the boxes change. ItemIdList carries the item choice to the next load; OK and
 * the search panel's button clear it first.
 */
#include "stock/frmSaleRegister.h"

#include <climits>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ItemsUi.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "stock/SaleAnalysisWindowParts.h"
#include "stock/SaleRegisterWorkbook.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmSaleRegister)

namespace frm_sale_register {

// Column layout of Lv1, built on the first call and then kept. The two flags split the columns the
// way Lv1Load() aligns them. widths and SaleRegister::Captions() are read by the same index, so a
// new column needs its width at the same position; one left off the end would get width 0.
const QList<ItemsUi::ListColumn> &lineColumns()
{
    static const QList<ItemsUi::ListColumn> c = [] {
        static const int widths[SaleRegister::ColumnCount] = {0,    1200, 1000, 2500, 600,  1800, 900, 1000, 1000,
                                                              800,  1000, 800,  1000, 1000, 1200, 0,   0};
        QList<ItemsUi::ListColumn> l;
        const QStringList &captions = SaleRegister::Captions();
        for (int i = 0; i < SaleRegister::ColumnCount; ++i)
            l << ItemsUi::ListColumn{captions[i], widths[i], i >= SaleRegister::ColQty,
                                     i == SaleRegister::ColBillNo || i == SaleRegister::ColEntry};
        return l;
    }();
    return c;
}

// The period panel of this window: today or the latest voucher, and a day
// picked from a calendar copied into its box.
PeriodVariant periodVariant()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::DatePicker;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    return v;
}

}  // namespace frm_sale_register

frmSaleRegister::frmSaleRegister(QWidget *parent) : QWidget(parent)
{
    using namespace frm_sale_register;
    setObjectName(QStringLiteral("frmSaleRegister"));
    setWindowTitle(QStringLiteral("SALE REGISTER"));
    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, SaleRegister::kOrderRegister);
    top->addWidget(lblHeader, 0, Qt::AlignTop);
    period = new PeriodPanel(periodVariant(), this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    top->addWidget(period);
    cmdOK = period->cmdOK;
    auto *buttons = new QGridLayout;
    int slot = 0;
    // Places the buttons four to a row in call order. cmdDesign comes fifth with slot 4, so it
    // lands in row 4 / 4 = 1, column 4 % 4 = 0, and cmdClose beside it in column 1.
    auto button = [this, buttons, &slot](QPushButton *&b, const char *name, const char *text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b, slot / 4, slot % 4);
        ++slot;
    };
    button(cmdPrint, "cmdPrint", "&Print");
    button(cmdSendtoExcel, "cmdSendtoExcel", "&Excel");
    button(cmdSearch, "cmdSearch", "&Search");
    button(cmdSelect, "cmdSelect", "C&hoose");
    button(cmdDesign, "cmdDesign", "&Design");
    button(cmdClose, "cmdClose", "&Close");
    top->addLayout(buttons);
    top->addStretch(1);
    main->addLayout(top);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, lineColumns());
    main->addWidget(Lv1, 1);

    // Totals strip: each box under its label.
    auto *strip = new QGridLayout;
    static const char *const labels[8] = {"No. of Bills", "No. of Records", "Total Qty", "Basic Amt",
                                          "Discount",     "Taxable Amt.",   "Tax Amt.",  "Net Amt."};
    // Ten boxes are made although only eight have labels, since TotQtyAmt() writes to all ten
    // without testing for null.
    for (int i = 0; i < 10; ++i) {
        txtV[size_t(i)] = new QLineEdit(QStringLiteral("0"), this);
        txtV[size_t(i)]->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        txtV[size_t(i)]->setReadOnly(true);
        txtV[size_t(i)]->setAlignment(Qt::AlignRight);
        if (i < 8) {
            auto *l = new QLabel(QString::fromLatin1(labels[i]), this);
            l->setObjectName(QStringLiteral("lblV%1").arg(i + 1));
            strip->addWidget(l, 0, i);
            strip->addWidget(txtV[size_t(i)], 1, i);
        } else {
            txtV[size_t(i)]->hide();  // kept at "0"
        }
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    strip->addWidget(ProgressBar1, 1, 8);
    main->addLayout(strip);

    fraOptions = new QFrame(this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto *ol = new QHBoxLayout(fraOptions);
    optPending = new QRadioButton(QStringLiteral("Pending "), fraOptions);
    optPending->setObjectName(QStringLiteral("optPending"));
    optClear = new QRadioButton(QStringLiteral("Clear"), fraOptions);
    optClear->setObjectName(QStringLiteral("optClear"));
    optAll = new QRadioButton(QStringLiteral("Show All"), fraOptions);
    optAll->setObjectName(QStringLiteral("optAll"));
    ol->addWidget(optPending);
    ol->addWidget(optClear);
    ol->addWidget(optAll);
    optPending->setChecked(true);
    fraOptions->hide();

    // Search panel.
    const RegisterWindowHelpers::SearchPanel search = RegisterWindowHelpers::MakeSearchPanel(
        this, "lblclose",
        {SaleRegister::SearchEntries(), SaleRegister::SearchEntries(), SaleRegister::NarrowEntries()},
        {QStringLiteral("AccountName"), QStringLiteral("Mobile"), QStringLiteral("LongNarration")});
    fraSearch = search.frame;
    lblclose = search.title;
    cboSearch = search.modes;
    txtSearch = search.texts;
    cmdSearch1 = search.search;

    // Item panel.
    fraSelectAccounts = new QFrame(this);
    fraSelectAccounts->setObjectName(QStringLiteral("fraSelectAccounts"));
    fraSelectAccounts->setFrameShape(QFrame::Box);
    fraSelectAccounts->setAutoFillBackground(true);
    auto *il = new QGridLayout(fraSelectAccounts);
    lblClose1 = RegisterWindowHelpers::MakePanelTitle(
        fraSelectAccounts, "lblClose1", QStringLiteral("                      Select Items                       X"));
    il->addWidget(lblClose1, 0, 0, 1, 2);
    Lv2 = new QTreeWidget(fraSelectAccounts);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    ItemsUi::SetUpList(Lv2, {{QStringLiteral("ItemName"), 4200}, {QStringLiteral("ID"), 0}});
    Lv2->installEventFilter(this);
    il->addWidget(Lv2, 1, 0, 1, 2);
    lblSelectAll = new QLabel(QStringLiteral("Select All"), fraSelectAccounts);
    lblSelectAll->setObjectName(QStringLiteral("lblSelectAll"));
    lblSelectAll->setStyleSheet(QStringLiteral("color:#1165AA; text-decoration:underline;"));
    lblSelectAll->installEventFilter(this);
    il->addWidget(lblSelectAll, 2, 0);
    cmdContinue = new QPushButton(QStringLiteral("&Search"), fraSelectAccounts);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    il->addWidget(cmdContinue, 2, 1);
    fraSelectAccounts->hide();

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        ItemIdList.clear();
        Lv1Load();
    });
    // Read again for the accounts chosen in the search frame too.
    SaveNotice::Follow(this, [this] { Lv1Load(); }, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSaleRegister::cmdPrint_Click);
    connect(cmdSendtoExcel, &QPushButton::clicked, this, &frmSaleRegister::cmdSendtoExcel_Click);
    connect(cmdDesign, &QPushButton::clicked, this, &frmSaleRegister::cmdDesign_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        placePanels();
        RegisterWindowHelpers::TogglePanel(fraSearch, txtSearch[0]);
    });
    // A new search also drops the item choice. Lv1Load() shows its errors itself and returns
    // normally, so the panel is hidden after a failed read too.
    connect(cmdSearch1, &QPushButton::clicked, this, [this] {
        ItemIdList.clear();
        Lv1Load();
        fraSearch->hide();
    });
    // Opens or closes the item panel. Opening reads the items again for the dates now in the
    // period panel, which clears the ticks; ItemIdList keeps the former choice until another
    // button changes it.
    connect(cmdSelect, &QPushButton::clicked, this, [this] {
        if (fraSelectAccounts->isVisible()) {
            fraSelectAccounts->hide();
            return;
        }
        placePanels();
        fraSelectAccounts->show();
        fraSelectAccounts->raise();
        LvLoadAllItem();
    });
    connect(cmdContinue, &QPushButton::clicked, this, &frmSaleRegister::cmdContinue_Click);
    RegisterWindowHelpers::OpenVouchersFrom(Lv1);
    RegisterWindowHelpers::EnableDesignButton(cmdDesign);
    ItemsUi::WatchKeys(this, this);

    // The panels must exist by now: resizeEvent() calls placePanels(), which uses
    // fraSelectAccounts and Lv1 without a null test.
    resize(1150, 640);
    RegisterWindowHelpers::Stripe(Lv1);
    period->datepickaa();
    period->datepicker();
}

SaleRegister::Request frmSaleRegister::request() const
{
    SaleRegister::Request r;
    r.header = lblHeader->text();
    r.from = period->dtpFromDate->date();
    r.to = period->dtpToDate->date();
    for (int i = 0; i < 3; ++i)
        r.searches[size_t(i)] = {cboSearch[size_t(i)]->currentText(), txtSearch[size_t(i)]->text()};
    // An empty ItemIdList must give no ids at all. Without SkipEmptyParts the split would yield
    // one empty part, which toLongLong() turns into the id 0. The text "12,7" gives the two ids 12
    // and 7.
    for (const QString &id : ItemIdList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r.itemIds << id.toLongLong();
    return r;
}

// Takes the request once and stores its header and dates only after a successful read, so list,
// m_lines, totals and print heading stay in step. If Load throws, the error is shown and the
// previous list remains with its own m_lines and heading.
void frmSaleRegister::Lv1Load()
{
    const SaleRegister::Request r = request();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        QList<SaleRegister::Line> lines = SaleRegister::Load(gCompanyDb, r);
        // The list is emptied only once the lines are read.
        Lv1->clear();
        // The line count is capped to fit an int. An empty result keeps the former maximum, since
        // a range of 0 to 0 makes QProgressBar show a busy indicator instead of a full bar.
        if (!lines.isEmpty())
            ProgressBar1->setMaximum(int(qMin<qint64>(lines.size(), INT_MAX)));
        QList<QTreeWidgetItem *> items;
        items.reserve(lines.size());
        for (const SaleRegister::Line &l : lines) {
            auto *it = new QTreeWidgetItem(l.columns);
            for (int c = SaleRegister::ColQty; c < SaleRegister::ColumnCount; ++c)
                it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            it->setTextAlignment(SaleRegister::ColBillNo, Qt::AlignCenter);
            it->setTextAlignment(SaleRegister::ColEntry, Qt::AlignCenter);
            items << it;
        }
        Lv1->addTopLevelItems(items);
        ProgressBar1->setValue(ProgressBar1->maximum());
        // Must come after the loop, which still reads lines, and before TotQtyAmt(), which would
        // otherwise total the previous load.
        m_lines = std::move(lines);
        m_loadedHeader = r.header;
        m_loadedFrom = r.from;
        m_loadedTo = r.to;
        TotQtyAmt();
    } catch (const std::exception &e) {
        ShowError(e);
    }
    ProgressBar1->hide();
}

void frmSaleRegister::TotQtyAmt()
{
    const std::array<QString, 10> t = SaleRegister::Totals(m_lines);
    for (int i = 0; i < 10; ++i)
        txtV[size_t(i)]->setText(t[size_t(i)]);
}

// Reads before clearing, so an error leaves the former items and their ticks in place. Column 1
// holds the id as text, which cmdContinue_Click() reads back; setCheckState() is what makes the
// check box appear.
void frmSaleRegister::LvLoadAllItem()
{
    try {
        const QList<SaleRegister::ItemChoice> items =
            SaleRegister::LoadItems(gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date());
        Lv2->clear();
        for (const SaleRegister::ItemChoice &i : items) {
            auto *it = new QTreeWidgetItem(Lv2, QStringList{i.name, QString::number(i.id)});
            it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Turns the ticked items into ItemIdList and loads. Ticks on the items with ids 12 and 7 give
// "12,7" in list order; no tick gives an empty text, which request() passes on as no item ids. The
// panel stays open, so the choice can be changed and loaded again.
void frmSaleRegister::cmdContinue_Click()
{
    QStringList ids;
    for (int i = 0; i < Lv2->topLevelItemCount(); ++i)
        if (Lv2->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << Lv2->topLevelItem(i)->text(1);
    ItemIdList = ids.join(QLatin1Char(','));
    Lv1Load();
}

void frmSaleRegister::cmdPrint_Click()
{
    // Headed with the mode and period the list was loaded for.
    SaleAnalysisWindowParts::ShowReport(QStringLiteral("SaleRegister.rpt"), true, [this] {
        // A default QDate is invalid, so m_loadedFrom tells whether a load has succeeded. Until
        // then the header and period come from the controls as they stand.
        const bool loaded = m_loadedFrom.isValid();
        SaleRegister::StagePrint(gCatalogDb, gCompanyDb, m_lines, loaded ? m_loadedHeader : lblHeader->text(),
                                 loaded ? m_loadedFrom : period->dtpFromDate->date(),
                                 loaded ? m_loadedTo : period->dtpToDate->date());
    });
}

void frmSaleRegister::cmdSendtoExcel_Click()
{
    try {
        SaleRegisterWorkbook::Request r;
        const bool loaded = m_loadedFrom.isValid();
        r.header = loaded ? m_loadedHeader : lblHeader->text();
        r.from = loaded ? m_loadedFrom : period->dtpFromDate->date();
        r.to = loaded ? m_loadedTo : period->dtpToDate->date();
        r.companyName = gCompanyName;
        // Collects each voucher once, in listed order: only lines marked first count, and
        // contains() drops a repeat. Lines of vouchers 7, 7 and 9 give 7 and 9. Ids are handed
        // over instead of lines because the workbook shows whole vouchers, even where the item
        // choice listed only some of their lines.
        for (const SaleRegister::Line &l : m_lines)
            if (l.first && !r.voucherIds.contains(l.voucherId))
                r.voucherIds << l.voucherId;
        const QString path = SaleRegisterWorkbook::NewPath();
        SaleRegisterWorkbook::Write(gCompanyDb, path, r);
        UrlOpener::Open(path);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmSaleRegister::cmdDesign_Click()
{
    RegisterWindowHelpers::OpenRegisterDesigner();
}

// fraSelectAccounts is in no layout, so its size and place are set here. It wants 5415 / 15 = 361
// by 4215 / 15 = 281 pixels, grows to its minimum size hint, and is cut last to the window less 8
// pixels each way, so the window limit wins.
void frmSaleRegister::placePanels()
{
    RegisterWindowHelpers::PlaceSearchPanel(this, fraSearch, Lv1);
    const QSize items = QSize(5415 / 15, 4215 / 15).expandedTo(fraSelectAccounts->minimumSizeHint()).boundedTo(size() - QSize(8, 8));
    fraSelectAccounts->resize(items);
    // Keeps 12 pixels free on the right and starts 184 pixels below the top of Lv1, or higher if
    // the bottom margin would fall under 4. In a window of 1150 by 640, a 361 by 281 panel gets x
    // = 1150 - 361 - 12 = 777 and y of at most 640 - 281 - 4 = 355. The outer qMax holds both at 4
    // or more.
    fraSelectAccounts->move(qMax(4, width() - items.width() - 12),
                            qMax(4, qMin(Lv1->geometry().top() + 2760 / 15, height() - items.height() - 4)));
}

void frmSaleRegister::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placePanels();
}

bool frmSaleRegister::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // Ticks every item but leaves ItemIdList alone; the choice takes effect with cmdContinue.
        if (watched == lblSelectAll) {
            for (int i = 0; i < Lv2->topLevelItemCount(); ++i)
                Lv2->topLevelItem(i)->setCheckState(0, Qt::Checked);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in the item list only moves the focus to cmdContinue; it does not load yet.
        if (watched == Lv2 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            cmdContinue->setFocus();
            return true;
        }
        // Escape in a watched child goes to the window's own handler, which deals with open panels
        // before closing the window; returning true keeps the child from acting on it as well.
        if (key == Qt::Key_Escape) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSaleRegister::keyPressEvent(QKeyEvent *e)
{
    if (!RegisterWindowHelpers::EscapeHidesPanelOrCloses(this, e, {fraSearch, fraSelectAccounts}))
        QWidget::keyPressEvent(e);
}
