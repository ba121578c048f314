/*
 * Builds a window that lists measurement lines for a period and prints or exports what the list
 * holds. Lv1Load reads the two dates and three search fields, runs the query, replaces the rows
 * and then records the header and dates they belong to. cmdPrint_Click rebuilds its lines from the
 * list's text and stages them with those recorded values, so a print matches the rows on screen
 * even after the period boxes have been changed. A query that fails shows its error and leaves the
 * earlier rows and their recorded dates standing.
 */
#include "orders/frmMeasurementRegister.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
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
#include "common/modWindowHelpers.h"
#include "masters/ItemsUi.h"
#include "orders/MeasurementRegisterData.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmMeasurementRegister)

namespace frm_measurement_register {

// Lines are written and read by column position: Lv1Load centres columns 2 and 7, and
// cmdPrint_Click takes the voucher id from column 0. A column inserted here shifts those numbers.
// The static list is built on the first call, so the returned reference stays valid afterwards.
const QList<ItemsUi::ListColumn> &lineColumns()
{
    static const QList<ItemsUi::ListColumn> c{
        {"ID", 0},      {"Date", 1200},        {"Ordr No.", 1000, false, true}, {"Name", 2500},     {"Mobile", 1800},
        {"Item", 2300}, {"Parameter's", 2000}, {"Value", 1800, false, true},    {"Style", 2000}};
    return c;
}

}  // namespace frm_measurement_register

frmMeasurementRegister::frmMeasurementRegister(QWidget *parent) : QWidget(parent)
{
    using namespace frm_measurement_register;
    setObjectName(QStringLiteral("frmMeasurementRegister"));
    setWindowTitle(QStringLiteral("MEASUREMENT REGISTER"));
    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, QStringLiteral("MEASUREMENT REGISTER"));
    top->addWidget(lblHeader, 0, Qt::AlignTop);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    top->addWidget(period);
    cmdOK = period->cmdOK;
    // Takes the member pointer by reference and fills it, so a button must pass through here
    // before a connect below uses it. The ampersand in a caption makes the next letter its Alt
    // key.
    auto button = [this, top](QPushButton *&b, const char *name, const char *text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(64);  // the row fits a 1024-pixel screen
        top->addWidget(b, 0, Qt::AlignBottom);
    };
    button(cmdPrint, "cmdPrint", "&Print");
    button(cmdSendtoExcel, "cmdSendtoExcel", "&Excel");
    button(cmdSearch, "cmdSearch", "&Search");
    button(cmdDesign, "cmdDesign", "&Design");
    button(cmdClose, "cmdClose", "&Close");
    top->addStretch(1);
    main->addLayout(top);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, lineColumns());
    main->addWidget(Lv1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    main->addWidget(ProgressBar1);

    const RegisterWindowHelpers::SearchPanel search = RegisterWindowHelpers::MakeSearchPanel(
        this, "lblSearchTitle",
        {MeasurementRegister::SearchModes(), MeasurementRegister::SearchModes(), MeasurementRegister::SearchModes()},
        {QStringLiteral("CustomerName"), QStringLiteral("Mobile"), QStringLiteral("CustomerName")});
    fraSearch = search.frame;
    lblSearchTitle = search.title;
    cboSearch = search.modes;
    txtSearch = search.texts;
    cmdSearch1 = search.search;

    connect(cmdOK, &QPushButton::clicked, this, &frmMeasurementRegister::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMeasurementRegister::cmdPrint_Click);
    connect(cmdDesign, &QPushButton::clicked, this, &frmMeasurementRegister::cmdDesign_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSendtoExcel, &QPushButton::clicked, this, [this] {
        try {
            ExportListToExcel(Lv1);
        } catch (const std::exception &e) {
            ShowError(e);
        }
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        RegisterWindowHelpers::PlaceSearchPanel(this, fraSearch, Lv1);
        RegisterWindowHelpers::TogglePanel(fraSearch, txtSearch[0]);
    });
    // Lv1Load shows database errors itself and returns normally, so the panel closes after a
    // failed search too; the words typed stay in its boxes.
    connect(cmdSearch1, &QPushButton::clicked, this, [this] {
        Lv1Load();
        fraSearch->hide();
    });
    RegisterWindowHelpers::OpenVouchersFrom(Lv1);
    RegisterWindowHelpers::EnableDesignButton(cmdDesign);

    resize(1150, 640);
    RegisterWindowHelpers::Stripe(Lv1);
    period->datepickaa();
    period->datepicker();
}

void frmMeasurementRegister::Lv1Load()
{
    using namespace frm_measurement_register;
    std::array<MeasurementRegister::Search, 3> searches;
    for (int i = 0; i < 3; ++i)
        searches[i] = {cboSearch[i]->currentText(), txtSearch[i]->text()};
    const QDate from = period->dtpFromDate->date(), to = period->dtpToDate->date();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        const auto lines = MeasurementRegister::Load(gCompanyDb, from, to, searches);
        Lv1->clear();
        // QProgressBar shows a moving busy bar when minimum and maximum are both 0, so an empty
        // result leaves the maximum alone.
        if (!lines.isEmpty())
            ProgressBar1->setMaximum(int(lines.size()));
        // Rows are collected first and inserted in one call, which spares the view an update for
        // each line. The tree owns the items once they are added.
        QList<QTreeWidgetItem *> items;
        items.reserve(lines.size());
        for (const MeasurementRegister::Line &l : lines) {
            auto *it = new QTreeWidgetItem(l.columns);
            it->setTextAlignment(2, Qt::AlignCenter);
            it->setTextAlignment(7, Qt::AlignCenter);
            items << it;
        }
        Lv1->addTopLevelItems(items);
        ProgressBar1->setValue(int(lines.size()));
        // Recorded after the rows are in, so these three values describe the list on screen and
        // not a load that failed.
        m_loadedHeader = lblHeader->text();
        m_loadedFrom = from;
        m_loadedTo = to;
    } catch (const std::exception &e) {
        ShowError(e);
    }
    ProgressBar1->hide();
}

void frmMeasurementRegister::cmdPrint_Click()
{
    try {
        QList<MeasurementRegister::Line> lines;
        lines.reserve(Lv1->topLevelItemCount());
        for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = Lv1->topLevelItem(i);
            MeasurementRegister::Line l;
            // Column 0 has width 0 but still holds its text, which is how the id survives the trip
            // through the list; text that is no number would give 0.
            l.voucherId = it->text(0).toLongLong();
            for (int c = 0; c < Lv1->columnCount(); ++c)
                l.columns << it->text(c);
            lines << l;
        }
        // Before a first successful load the recorded header is empty and the dates are invalid,
        // so the window's present values are used.
        MeasurementRegister::StagePrint(gCatalogDb, gCompanyDb, lines,
                                        m_loadedHeader.isEmpty() ? lblHeader->text() : m_loadedHeader,
                                        m_loadedFrom.isValid() ? m_loadedFrom : period->dtpFromDate->date(),
                                        m_loadedTo.isValid() ? m_loadedTo : period->dtpToDate->date());
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("SaleRegister.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmMeasurementRegister::cmdDesign_Click()
{
    RegisterWindowHelpers::OpenRegisterDesigner();
}

// The search panel is not added to a layout here, so a resize has to place it again.
void frmMeasurementRegister::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    RegisterWindowHelpers::PlaceSearchPanel(this, fraSearch, Lv1);
}

// Escape is offered to the helper together with the search panel; a key it does not take goes on
// to QWidget.
void frmMeasurementRegister::keyPressEvent(QKeyEvent *e)
{
    if (!RegisterWindowHelpers::EscapeHidesPanelOrCloses(this, e, {fraSearch}))
        QWidget::keyPressEvent(e);
}
