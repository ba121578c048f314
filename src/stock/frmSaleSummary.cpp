/*
 * Builds the summary window and runs its reads and its print. cmdOK_Click() sends request() to
 * SaleSummary::Load and, once the rows are read, replaces Lv1, m_rows and the loaded heading and
 * dates; TotSum() then derives m_totals and the six boxes from m_rows. The print uses those stored
 * values, so it matches the list even when F9 has since changed the heading. Row i of Lv1 is
 * m_rows[i], which Lv1_DblClick() relies on to find the item it hands over.
 */
#include "stock/frmSaleSummary.h"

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

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "masters/ItemsUi.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "stock/SaleAnalysisWindowParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmSaleSummary)

namespace frm_sale_summary {

// Window name shared by canDrillDown() and Lv1_DblClick(), so the window tested for is the one
// opened.
const char *const kItemWise = "frmItemWiseStock";

// Column layout of Lv1, built on the first call and then kept. widths and SaleSummary::Captions()
// are read by the same index, so both must follow the column order. The flag covers ColQty to
// ColNetValue, the same range that cmdOK_Click() aligns right.
const QList<ItemsUi::ListColumn> &rowColumns()
{
    static const QList<ItemsUi::ListColumn> c = [] {
        static const int widths[SaleSummary::ColumnCount] = {0, 5500, 1500, 1500, 1500, 1500, 1500, 1500, 0, 0};
        QList<ItemsUi::ListColumn> l;
        const QStringList &captions = SaleSummary::Captions();
        for (int i = 0; i < SaleSummary::ColumnCount; ++i)
            l << ItemsUi::ListColumn{captions[i], widths[i], i >= SaleSummary::ColQty && i <= SaleSummary::ColNetValue};
        return l;
    }();
    return c;
}

// Makes a named combo box set to its first entry. With no entries the index is -1, and request()
// then reads an empty text from it.
QComboBox *choice(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(entries);  // a drop-down list: no typed text
    c->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    return c;
}

}  // namespace frm_sale_summary

frmSaleSummary::frmSaleSummary(QWidget *parent) : QWidget(parent)
{
    using namespace frm_sale_summary;
    setObjectName(QStringLiteral("frmSaleSummary"));
    setWindowTitle(QStringLiteral("SALE SUMMARY"));
    auto *main = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, SaleSummary::kSaleSummary);
    top->addWidget(lblHeader, 0, Qt::AlignTop);
    // The latest voucher date, each picker's date copied into its box when it is left.
    period = SaleAnalysisWindowParts::MakePeriodPanel(this, true);
    top->addWidget(period);
    cmdOK = period->cmdOK;
    auto *buttons = new QGridLayout;
    auto button = [this, buttons](QPushButton *&b, const char *name, const char *text, int row, int column) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b, row, column);
    };
    button(cmdPrint, "cmdPrint", "&Print", 0, 0);
    button(cmdExport, "cmdExport", "E&xport", 0, 1);
    button(cmdClose, "cmdClose", "&Close", 1, 0);
    top->addLayout(buttons);
    top->addStretch(1);
    main->addLayout(top);

    // Searches, then sort and valuation.
    auto *filters = new QGridLayout;
    auto label = [this](const char *name, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    cboSearch = choice(this, "cboSearch", SaleSummary::SearchFields());
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cboSearch1 = choice(this, "cboSearch1", SaleSummary::SearchFields());
    txtSearch1 = new QLineEdit(this);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    chkExpand = new QCheckBox(QStringLiteral("Expand"), this);
    chkExpand->setObjectName(QStringLiteral("chkExpand"));
    cboSort = choice(this, "cboSort", SaleSummary::SortEntries());
    cboValuation = choice(this, "cboValuation", SaleSummary::ValuationEntries());
    filters->addWidget(label("lblSearch", "Search"), 0, 0);
    filters->addWidget(cboSearch, 0, 1);
    filters->addWidget(txtSearch, 0, 2);
    filters->addWidget(cboSearch1, 0, 3);
    filters->addWidget(txtSearch1, 0, 4);
    filters->addWidget(chkExpand, 0, 5);
    filters->addWidget(label("lblSort", "Sort"), 1, 0);
    filters->addWidget(cboSort, 1, 1, 1, 2);
    filters->addWidget(label("lblValuation", "Valuation"), 1, 3);
    filters->addWidget(cboValuation, 1, 4);
    filters->setColumnStretch(2, 1);
    filters->setColumnStretch(4, 1);
    main->addLayout(filters);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, rowColumns());
    Lv1->setStyleSheet(QStringLiteral("QTreeWidget { color: rgb(128, 0, 0); }"));
    main->addWidget(Lv1, 1);

    auto *lower = new QHBoxLayout;
    auto *lblAgent = new QLabel(QStringLiteral("Agent Name"), this);
    lblAgent->setObjectName(QStringLiteral("lblAgent"));
    cboBrokerName = new QComboBox(this);
    cboBrokerName->setObjectName(QStringLiteral("cboBrokerName"));
    cboBrokerName->setMinimumContentsLength(20);
    chkFastSearch = new QCheckBox(QStringLiteral("Enable Fast Search"), this);
    chkFastSearch->setObjectName(QStringLiteral("chkFastSearch"));
    fraWindow = new QFrame(this);
    fraWindow->setObjectName(QStringLiteral("fraWindow"));
    auto *pages = new QHBoxLayout(fraWindow);
    pages->setContentsMargins(0, 0, 0, 0);
    auto pageLabel = [this, pages](const char *name, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), fraWindow);
        l->setObjectName(QString::fromLatin1(name));
        pages->addWidget(l);
        return l;
    };
    pageLabel("lblPage", "Page No.:");
    T_Page = pageLabel("T_Page_0", "0");
    pageLabel("lblResults", "Results :");
    T_Results = pageLabel("T_Results", "");
    pageLabel("lblShowing", "Showing :");
    T_Showing_Records = pageLabel("T_Showing_Records", "");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximumWidth(160);
    lower->addWidget(lblAgent);
    lower->addWidget(cboBrokerName);
    lower->addWidget(chkFastSearch);
    lower->addWidget(fraWindow);
    lower->addWidget(ProgressBar1);
    lower->addStretch(1);
    main->addLayout(lower);

    auto *totals = new QGridLayout;
    static const char *const labels[6] = {"Total Qty", "Total Value", "Return Qty", "Return Value", "Net Qty", "Net Value"};
    // Box i shows element i of SaleSummary::Totals(), so the labels must stay in that order; a
    // label moved alone would name the wrong figure.
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(QString::fromLatin1(labels[i]), this);
        l->setObjectName(QStringLiteral("lblV%1").arg(i + 1));
        txtV[size_t(i)] = new QLineEdit(this);
        txtV[size_t(i)]->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        txtV[size_t(i)]->setReadOnly(true);
        txtV[size_t(i)]->setAlignment(Qt::AlignRight);
        totals->addWidget(l, 0, i);
        totals->addWidget(txtV[size_t(i)], 1, i);
    }
    main->addLayout(totals);

    connect(cmdOK, &QPushButton::clicked, this, &frmSaleSummary::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSaleSummary::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { Lv1_DblClick(); });
    ItemsUi::WatchKeys(this, this);

    resize(1100, 640);
    RegisterWindowHelpers::Stripe(Lv1);
    period->datepickaa();
    period->maxdaterecord();
    LoadAllBroker();
}

// Reads the controls as they stand now, not as last loaded. The choices travel as their displayed
// texts, not as indexes.
SaleSummary::Request frmSaleSummary::request() const
{
    SaleSummary::Request r;
    r.heading = lblHeader->text();
    r.from = period->dtpFromDate->date();
    r.to = period->dtpToDate->date();
    r.searches = {SaleSummary::Search{cboSearch->currentText(), txtSearch->text()},
                  SaleSummary::Search{cboSearch1->currentText(), txtSearch1->text()}};
    r.agent = cboBrokerName->currentText();
    r.sort = cboSort->currentText();
    r.valuation = cboValuation->currentText();
    r.expand = chkExpand->isChecked();
    return r;
}

bool frmSaleSummary::canDrillDown() const
{
    return Windows::IsRegistered(QString::fromLatin1(frm_sale_summary::kItemWise));
}

// Works on one snapshot of the controls, so the rows and the heading and dates kept for the print
// come from the same request. Load runs before the list is cleared: if it throws, the error is
// shown and the former rows, totals and heading stay together.
void frmSaleSummary::cmdOK_Click()
{
    const SaleSummary::Request r = request();
    try {
        QList<SaleSummary::Row> rows = SaleSummary::Load(gCompanyDb, r);
        Lv1->clear();
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const SaleSummary::Row &row : rows) {
            auto *it = new QTreeWidgetItem(row.columns);
            for (int c = SaleSummary::ColQty; c <= SaleSummary::ColNetValue; ++c)
                it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            // The style sheet of Lv1 colours its text rgb(128, 0, 0); a batch row overrides that
            // with black from ColName to ColNetQty, which sets it apart from the item rows. Its
            // other columns keep the list's colour.
            if (row.batch)
                for (int c = SaleSummary::ColName; c <= SaleSummary::ColNetQty; ++c)
                    it->setForeground(c, Qt::black);
            items << it;
        }
        // The items go in in the order of rows, and m_rows takes over the same rows next. Sorting
        // Lv1 itself or inserting extra items would break the match of position and row that
        // Lv1_DblClick() needs.
        Lv1->addTopLevelItems(items);
        m_rows = std::move(rows);
        m_loadedHeading = r.heading;
        m_loadedFrom = r.from;
        m_loadedTo = r.to;
        TotSum();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Keeps the totals as texts in m_totals as well as in the boxes, so the print stages the same
// figures that are shown. m_rows must be up to date before the call.
void frmSaleSummary::TotSum()
{
    m_totals = SaleSummary::Totals(m_rows);
    for (int i = 0; i < 6; ++i)
        txtV[size_t(i)]->setText(m_totals[size_t(i)]);
}

// Reads the agents first, so an error leaves the box as it was. The first entry is chosen; on an
// empty list QComboBox stays at -1 and request() sends an empty agent.
void frmSaleSummary::LoadAllBroker()
{
    try {
        const QStringList agents = SaleSummary::LoadAgents(gCompanyDb);
        cboBrokerName->clear();
        cboBrokerName->addItems(agents);
        cboBrokerName->setCurrentIndex(0);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmSaleSummary::cmdPrint_Click()
{
    // Headed with the heading and period the list was loaded for.
    SaleAnalysisWindowParts::ShowReport(QStringLiteral("SaleSummaryItemWise.rpt"), true, [this] {
        // An invalid m_loadedFrom means no load has succeeded yet. m_totals then still holds six
        // empty texts, so the totals of an empty row list are staged instead, under the heading
        // and dates now on the screen.
        const bool loaded = m_loadedFrom.isValid();
        SaleSummary::StagePrint(gCatalogDb, gCompanyDb, m_rows, loaded ? m_totals : SaleSummary::Totals({}),
                                loaded ? m_loadedHeading : lblHeader->text(),
                                loaded ? m_loadedFrom : period->dtpFromDate->date(),
                                loaded ? m_loadedTo : period->dtpToDate->date());
    });
}

void frmSaleSummary::Lv1_DblClick()
{
    QTreeWidgetItem *current = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !current || !canDrillDown())
        return;
    // The position in Lv1 is the index into m_rows. indexOfTopLevelItem() gives -1 for an item
    // that is not top level, and the upper test keeps m_rows[row] below in range.
    const int row = Lv1->indexOfTopLevelItem(current);
    if (row < 0 || row >= m_rows.size())
        return;
    const QString window = QString::fromLatin1(frm_sale_summary::kItemWise);
    // Asked before Windows::Find(), so without the right an item-wise window that is already open
    // keeps its item name too.
    if (!UserRights::CanOpenWindow(window))
        return;
    // An open item-wise window takes the name where it is; a new one opens.
    QWidget *w = Windows::Find(window);
    if (!w)
        w = Windows::Show(window);
    if (!w)
        return;
    // The name comes from the stored row, so it does not depend on what the list's name column
    // displays. The focus moves only if the window has a child of that name.
    Windows::SetControlText(w, QStringLiteral("txtItemName"), m_rows[row].itemName);
    if (auto *box = w->findChild<QWidget *>(QStringLiteral("txtItemName")))
        box->setFocus();
}

// Takes Escape and F9 from the children it watches and gives them to keyPressEvent(), so both act
// on the window wherever such a child has the focus; returning true keeps the child from handling
// the key too.
bool frmSaleSummary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_F9) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSaleSummary::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    if (e->key() == Qt::Key_F9) {
        // Only the label changes. The rows, and through m_loadedHeading the print, keep the
        // heading they were loaded for until the next successful load.
        lblHeader->setText(SaleSummary::NextHeading(lblHeader->text()));
        return;
    }
    QWidget::keyPressEvent(e);
}
