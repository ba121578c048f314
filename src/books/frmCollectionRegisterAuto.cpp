/*
 * Lists parties with a balance as on one date together with their open bills, totals what stays
 * open and prints the list as loaded. cmdOK_Click gathers the side, the date and the party filter
 * into a request, lets CollectionAuto::Load do the matching, and keeps the resulting cells in
 * m_rows, from which both TotAmt and the print work. The filter is either the two field searches
 * or a set of cities: the city button opens a side panel, ticks there rebuild m_cities, and
 * Continue sets m_searchSource and loads again.
 */
#include "books/frmCollectionRegisterAuto.h"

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
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/CollectionAuto.h"
#include "books/DayBookWindowParts.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "masters/ItemsUi.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmCollectionRegisterAuto)

namespace frm_collection_register_auto {

// The list is positional: CollectionAuto delivers its cells in this order and the window addresses
// them through the Col constants, so a column added or moved here has to change there as well. Two
// columns share the title Balance, the first for the whole party and the second for what is still
// open on a bill. The width 0 entries hold places in that order.
const QList<ItemsUi::ListColumn> &collectionColumns()
{
    static const QList<ItemsUi::ListColumn> c{
        {"AccountID", 0},         {"Party Name", 3000},        {"City", 0},          {"Mobile", 1600},
        {"Balance", 1500, true},  {"Bill Dt.", 1400, false, true}, {"Days", 800},    {"Entry", 1440},
        {"Bill No.", 900, false, true}, {"Bill Amt", 1400, true}, {"Adj. Amt", 1400, true}, {"Balance", 1400, true},
        {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}};
    return c;
}

}  // namespace frm_collection_register_auto

frmCollectionRegisterAuto::frmCollectionRegisterAuto()
{
    namespace fc = frm_collection_register_auto;
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmCollectionRegisterAuto"));
    setWindowTitle(QStringLiteral("Auto Bill By Bill Report"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("Auto Bill By Bill Report"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    optDR = new QRadioButton(QStringLiteral("Receivable "), this);
    optDR->setObjectName(QStringLiteral("optDR"));
    // Radio buttons with the same parent exclude one another, so with one ticked from the start
    // there is a side chosen at any time, and cmdOK_Click can test optDR alone and take Payable
    // otherwise.
    optDR->setChecked(true);
    optCR = new QRadioButton(QStringLiteral("Payable"), this);
    optCR->setObjectName(QStringLiteral("optCR"));
    top->addWidget(optDR);
    top->addWidget(optCR);
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmCollectionRegisterAuto")), this);
    period->setObjectName(QStringLiteral("period"));
    // The report needs a single date, so the "from" half of the period panel serves as the as-on
    // date. txtDate, dtpDate and cmdOK are second names for widgets the panel created, not further
    // widgets.
    period->lblFromDate->setText(QStringLiteral("As on Date"));
    txtDate = period->txtFromDate;
    dtpDate = period->dtpFromDate;
    cmdOK = period->cmdOK;
    cmdOK->setText(QStringLiteral("&OK"));
    top->addWidget(period);
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    auto *search = new QHBoxLayout;
    auto combo = [this](const char *name, bool first) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(CollectionAuto::SearchEntries(first));
        return c;
    };
    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    cboSearch = combo("cboSearch", true);
    txtSearch = box("txtSearch");
    cboSearch1 = combo("cboSearch1", false);
    txtSearch1 = box("txtSearch1");
    cmdCity = Button(this, "cmdCity", QStringLiteral("Select City"));
    // The casts give the braced list one element type; without them the loop could not deduce it
    // from a mix of combo boxes, line edits and a button.
    for (QWidget *w : {static_cast<QWidget *>(cboSearch), static_cast<QWidget *>(txtSearch),
                       static_cast<QWidget *>(cboSearch1), static_cast<QWidget *>(txtSearch1), static_cast<QWidget *>(cmdCity)})
        search->addWidget(w);
    search->addStretch(1);
    search->addWidget(new QLabel(QStringLiteral("Total"), this));
    txtBalance = ValueBox(this, "txtBalance");
    txtBalance->setMinimumWidth(120);
    search->addWidget(txtBalance);
    root->addLayout(search);

    auto *body = new QHBoxLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, fc::collectionColumns());
    body->addWidget(Lv1, 1);

    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::Box);
    auto *panel = new QVBoxLayout(fraSearch);
    auto *title = new QHBoxLayout;
    auto *select = new QLabel(QStringLiteral("SELECT"), fraSearch);
    select->setAlignment(Qt::AlignCenter);
    title->addWidget(select, 1);
    // The "X" of the title: it closes nothing (Esc closes the window).
    lblClose = new QLabel(QStringLiteral("X"), fraSearch);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    title->addWidget(lblClose);
    panel->addLayout(title);
    Lv3 = new QTreeWidget(fraSearch);
    Lv3->setObjectName(QStringLiteral("Lv3"));
    ItemsUi::SetUpList(Lv3, {{"Select Source", 3000}});
    panel->addWidget(Lv3, 1);
    cmdContine = new QPushButton(QStringLiteral("Continue"), fraSearch);
    cmdContine->setObjectName(QStringLiteral("cmdContine"));
    panel->addWidget(cmdContine);
    // Stays hidden and carries the ticked cities as quoted text. The load does not read it; it
    // takes the names from m_cities.
    txtIndex = new QLineEdit(fraSearch);
    txtIndex->setObjectName(QStringLiteral("txtIndex"));
    txtIndex->hide();
    fraSearch->setFixedWidth(260);
    fraSearch->hide();
    body->addWidget(fraSearch);
    root->addLayout(body, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    root->addWidget(ProgressBar1);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    connect(cmdOK, &QPushButton::clicked, this, &frmCollectionRegisterAuto::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCollectionRegisterAuto::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdCity, &QPushButton::clicked, this, &frmCollectionRegisterAuto::cmdCity_Click);
    connect(cmdContine, &QPushButton::clicked, this, &frmCollectionRegisterAuto::cmdContine_Click);
    // itemChanged fires for a change made by code as well as for a click, which is why LoadAllCity
    // blocks the signals of this list while filling it.
    connect(Lv3, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *it, int) { lv3ItemChanged(it); });

    // Selecting by text works only once the entries are in, and a text that is not among them
    // leaves the selection as it was. The chosen text itself goes into the request as the field to
    // search.
    cboSearch->setCurrentText(QStringLiteral("City"));
    cboSearch1->setCurrentText(QStringLiteral("AccountName"));
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xEDF3F3u);
    period->setUp();
    resize(1100, 620);
}

// Loads the list for the current choices. It runs from the OK button and also from Continue in the
// city panel, so both ways use the same date, side and search texts.
void frmCollectionRegisterAuto::cmdOK_Click()
{
    CollectionAuto::Request r;
    r.side = optDR->isChecked() ? CollectionAuto::Side::Receivable : CollectionAuto::Side::Payable;
    r.asOn = dtpDate->date();
    r.field1 = cboSearch->currentText();
    r.text1 = txtSearch->text();
    r.field2 = cboSearch1->currentText();
    r.text2 = txtSearch1->text();
    // The cities count only while the source is "GroupIndex", the value cmdContine_Click sets when
    // at least one city is ticked. Both filters are handed over, and this flag says which one
    // applies.
    r.byCities = m_searchSource == QLatin1String("GroupIndex");
    r.cities = m_cities;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QList<CollectionAuto::Row> rows;
    try {
        // The result lands in a local list, so a load that throws leaves the rows on screen,
        // m_rows and the loaded date untouched and still matching one another.
        rows = CollectionAuto::Load(gCompanyDb, r, [this](int done, int total) {
            // The maximum has to be set before the value, because QProgressBar ignores a value
            // outside its range: with the default maximum of 100, step 150 of 250 would not show.
            ProgressBar1->setMaximum(total);
            ProgressBar1->setValue(done);
        });
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    Lv1->clear();
    m_rows.clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const CollectionAuto::Row &row : rows) {
        // The plain cells are kept beside the tree items, so the total and the print do not have
        // to read texts back from the widget.
        m_rows.append(row.cells);
        // The item has no parent yet; the tree takes ownership when the whole batch is added after
        // the loop.
        auto *item = new QTreeWidgetItem(row.cells);
        for (int c : {int(CollectionAuto::ColPartyBalance), int(CollectionAuto::ColBillAmount),
                      int(CollectionAuto::ColAdjusted), int(CollectionAuto::ColOpen)})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : {int(CollectionAuto::ColBillDate), int(CollectionAuto::ColBillNo)})
            item->setTextAlignment(c, Qt::AlignCenter);
        // A party's own row is set in bold to stand out from its bills. Fonts belong to single
        // cells of an item, hence the loop over all columns.
        if (row.kind == CollectionAuto::RowKind::Party) {
            QFont f = item->font(CollectionAuto::ColPartyName);
            f.setBold(true);
            for (int c = 0; c < CollectionAuto::ColumnCount; ++c)
                item->setFont(c, f);
        }
        items.append(item);
    }
    Lv1->addTopLevelItems(items);
    // Taken from the request and not from the picker, so it is the date the rows were really
    // loaded for.
    m_loadedAsOn = r.asOn;
    ProgressBar1->hide();
    // Must come after m_rows is filled, since the total is computed from it.
    TotAmt();
}

void frmCollectionRegisterAuto::TotAmt()
{
    txtBalance->setText(CollectionAuto::Total(m_rows));
}

void frmCollectionRegisterAuto::cmdPrint_Click()
{
    DayBookWindowParts::ShowPrint(CollectionAuto::kLayout, [this] {
        // The loaded date heads the print even if the picker has moved since; before the first
        // successful load it is null and the picker's date stands in.
        const QDate asOn = m_loadedAsOn.isValid() ? m_loadedAsOn : dtpDate->date();
        ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, CollectionAuto::PrintRows(gCompanyDb, m_rows),
                                   CollectionAuto::PrintHeader(asOn));
    });
}

// Opens the city panel with a fresh, unticked list. The filling blocks signals, so lv3ItemChanged
// does not run and the earlier picks have to be cleared by hand here.
void frmCollectionRegisterAuto::cmdCity_Click()
{
    fraSearch->show();
    LoadAllCity();
    m_cities.clear();
    txtIndex->clear();
}

void frmCollectionRegisterAuto::LoadAllCity()
{
    // Setting a check state emits itemChanged; without the block, lv3ItemChanged would rescan the
    // list for the cities as they are being added. The blocker lifts itself when the method ends.
    QSignalBlocker block(Lv3);
    Lv3->clear();
    // The cities are fetched once, before the first item is made, so a failed fetch shows the
    // error and leaves the list empty.
    try {
        for (const QString &city : CollectionAuto::AllCities(gCompanyDb)) {
            auto *item = new QTreeWidgetItem(Lv3, {city});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An item shows a check box only once it has a check state, so the unticked state is
            // set explicitly.
            item->setCheckState(0, Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

// Rebuilds the selection from the whole list instead of adding or removing the changed item, so
// ticking and unticking need no separate handling. The result follows list order, not click order:
// ticking Pune and then Delhi in a list sorted by name gives Delhi, Pune.
void frmCollectionRegisterAuto::lv3ItemChanged(QTreeWidgetItem *)
{
    // Every ticked city, an empty name included (it picks the accounts
    // without a city).
    m_cities.clear();
    QStringList quoted;
    for (int i = 0; i < Lv3->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv3->topLevelItem(i);
        if (it->checkState(0) != Qt::Checked)
            continue;
        m_cities << it->text(0);
        quoted << QLatin1Char('\'') + it->text(0) + QLatin1Char('\'');
    }
    txtIndex->setText(quoted.join(QLatin1Char(',')));
}

void frmCollectionRegisterAuto::cmdContine_Click()
{
    // Continue without a tick returns to the two field searches; with a tick the cities take over.
    // The source has to be set before the load below, which reads it.
    m_searchSource = m_cities.isEmpty() ? QString() : QStringLiteral("GroupIndex");
    fraSearch->hide();
    cmdOK_Click();
}

void frmCollectionRegisterAuto::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
