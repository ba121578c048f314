/*
 * Shows ledger rows for the account text and the period in one list and prints that list. The
 * constructor builds the controls, fills the account box and sets the dates; cmdOK_Click then has
 * AllLedgerData::Load compute the rows and puts them into lvw1. cmdPrint_Click does not compute
 * again: it reads the rows back from lvw1, stages them and opens the report. The two share
 * m_loaded, which carries the period of the load over to the print.
 */
#include "books/frmAllLedger.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtSql/QSqlQuery>

#include "books/AllLedgerData.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmAllLedger)

namespace frm_all_ledger {
// Widths in pixels of the eleven columns (0 hides).
constexpr int kWidths[AllLedgerData::kColumns] = {0, 80, 70, 200, 175, 55, 60, 105, 105, 115, 0};
}  // namespace frm_all_ledger

frmAllLedger::frmAllLedger(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAllLedger"));
    setWindowTitle(QStringLiteral("ALL LEDGER"));
    auto *grid = new QGridLayout(this);
    lblHeader = new QLabel(QStringLiteral("ALL LEDGER"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt;"));
    auto *lblAccount = new QLabel(QStringLiteral("Select Account Name"), this);
    lblAccount->setObjectName(QStringLiteral("Label1"));
    cboAccountName = new QComboBox(this);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setEditable(true);
    // The box is editable so that a name can be typed, and NoInsert keeps typed text from becoming
    // a list entry when Enter is pressed. cmdOK_Click reads currentText(), so typed and picked
    // names arrive the same way.
    cboAccountName->setInsertPolicy(QComboBox::NoInsert);
    cboAccountName->setMinimumWidth(280);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    // A date picked in a calendar reaches the list through its picker only;
    // the box keeps the text typed or written by the window.
    disconnect(period->dtpFromDate, nullptr, period, nullptr);
    // The null signal and slot act as wildcards: whatever this picker had connected to the panel
    // is cut. It must therefore come after the panel is built, and connections made later are not
    // affected.
    disconnect(period->dtpToDate, nullptr, period, nullptr);
    period->setYearAsPeriod(true);
    // The button belongs to the panel and is laid out there; cmdOK is a second pointer to it, so
    // it is not added to the grid below.
    cmdOK = period->cmdOK;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    lvw1 = new QTreeWidget(this);
    lvw1->setObjectName(QStringLiteral("lvw1"));
    lvw1->setRootIsDecorated(false);
    // Lets the view take one row height for the whole list instead of measuring every row, which
    // matters with many ledger lines. It requires rows of equal height.
    lvw1->setUniformRowHeights(true);
    lvw1->setHeaderLabels({QStringLiteral("id"), QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Name"),
                           QStringLiteral("Particulars"), QStringLiteral("Unit"), QStringLiteral("Weight"),
                           QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Balance"), QString()});
    // The id in column 0 and the unnamed column 10 have width 0 and are hidden, but their texts
    // stay in the items, and cmdPrint_Click reads them back with the rest.
    for (int c = 0; c < AllLedgerData::kColumns; ++c) {
        if (frm_all_ledger::kWidths[c] == 0)
            lvw1->setColumnHidden(c, true);
        else
            lvw1->setColumnWidth(c, frm_all_ledger::kWidths[c]);
    }
    lvw1->setMinimumSize(760, 300);

    grid->addWidget(lblHeader, 0, 0, 1, 2);
    grid->addWidget(cmdClose, 0, 3, Qt::AlignRight);
    grid->addWidget(lblAccount, 1, 0);
    grid->addWidget(cboAccountName, 1, 1);
    grid->addWidget(period, 2, 0, 1, 2);
    grid->addWidget(cmdPrint, 2, 3, Qt::AlignBottom);
    grid->addWidget(lvw1, 3, 0, 1, 4);
    grid->addWidget(ProgressBar1, 4, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);

    connect(cmdOK, &QPushButton::clicked, this, &frmAllLedger::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmAllLedger::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    cboAccountName->installEventFilter(this);

    SetListStripes(lvw1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    LoadAllAccount();
    period->datepickaa();  // the whole financial year
}

void frmAllLedger::LoadAllAccount()
{
    cboAccountName->clear();
    // The entry for all accounts goes in before the query, so it is there, and selected below,
    // even when reading the names fails.
    cboAccountName->addItem(AllLedgerData::AllAccountsItem());
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName FROM Account ORDER BY AccountName"));
        while (q.next())
            cboAccountName->addItem(q.value(0).toString());
    } catch (const std::exception &e) {
        ShowError(e);
    }
    cboAccountName->setCurrentIndex(0);
}

void frmAllLedger::cmdOK_Click()
{
    // Taken at the moment of loading, because the date boxes can be edited afterwards while the
    // list still shows the old period.
    m_loaded.remember(period);
    // Cleared before the load, so a load that fails leaves an empty list and not the rows of an
    // earlier choice.
    lvw1->clear();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        const auto rows = AllLedgerData::Load(gCompanyDb, cboAccountName->currentText(), period->dtpFromDate->date(),
                                              period->dtpToDate->date());
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const auto &r : rows) {
            auto *it = new QTreeWidgetItem(r);
            // Columns 5 to 9 run from Unit to Balance; the texts before them stay left aligned.
            for (int c = 5; c <= 9; ++c)
                it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            items << it;
        }
        // The items are collected first and added in one call, so the view handles one insertion
        // and not one per row. From here on the tree owns them.
        lvw1->addTopLevelItems(items);
    } catch (const std::exception &e) {
        ShowError(e);
        return;  // the bar stays, as after any failed build
    }
    ProgressBar1->hide();
}

void frmAllLedger::cmdPrint_Click()
{
    QList<AllLedgerData::ListRow> rows;
    // The rows are rebuilt with all kColumns cells in list order, so the print matches what is on
    // screen. An empty list gives no rows, and staging still runs.
    for (int i = 0; i < lvw1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = lvw1->topLevelItem(i);
        AllLedgerData::ListRow r;
        for (int c = 0; c < AllLedgerData::kColumns; ++c)
            r << it->text(c);
        rows << r;
    }
    try {
        // Staging comes before Show, which gets nothing but the layout name. When staging throws,
        // the method ends and no report opens.
        AllLedgerData::Stage(gCatalogDb, gCompanyDb, rows, m_loaded.from(period), m_loaded.to(period));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("AllLedger.rpt");
    ReportPrintPipeline::Show(h);
}

void frmAllLedger::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmAllLedger::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, since only a key event may be treated as a
    // QKeyEvent. Returning true uses up the Enter, so the combo box does not handle it as well.
    if (watched == cboAccountName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            period->txtFromDate->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
