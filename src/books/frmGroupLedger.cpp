/*
 * Lists the ledger rows of one group, city, area or agent for a period and prints the list as it
 * stands. The chosen radio button decides which names LoadChoices puts in the combo box, and
 * Lv1Load passes that grouping, the name and the dates to GroupLedgerData::Load. The tree widget
 * is the only store of the loaded rows: cmdPrint_Click reads them back from its cells, hidden
 * columns included, and stages them before the report is shown. Column order therefore has to
 * follow the GroupLedgerData column constants throughout.
 */
#include "books/frmGroupLedger.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "books/ContinueLedgerPeriod.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGroupLedger)

frmGroupLedger::frmGroupLedger(QWidget *parent) : QWidget(parent)
{
    using namespace GroupLedgerData;
    setObjectName(QStringLiteral("frmGroupLedger"));
    setWindowTitle(QStringLiteral("GROUP LEDGER"));
    auto *grid = new QGridLayout(this);
    lblHeader = new QLabel(QStringLiteral("GROUP LEDGER"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt;"));
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *options = new QHBoxLayout(frame);
    // Takes the member pointer by reference, so the new button is stored in the window's own
    // field.
    auto option = [&](QRadioButton *&b, const char *name, const char *text) {
        b = new QRadioButton(QString::fromUtf8(text), frame);
        b->setObjectName(QString::fromLatin1(name));
        options->addWidget(b);
        b->installEventFilter(this);
        // The clicked signal comes from the user, not from setChecked, and only for the button
        // pressed. With toggled, the setChecked call below would run LoadChoices before
        // cboAccountName exists, and each later change would run it twice, once for the button
        // going off and once for the one going on.
        connect(b, &QRadioButton::clicked, this, &frmGroupLedger::LoadChoices);
    };
    option(optGroup, "optGroup", "&Group Wise");
    option(optCity, "optCity", "&City Wise");
    option(optArea, "optArea", "Area Wise");
    option(optAgent, "optAgent", "Agent Wise");
    optGroup->setChecked(true);
    auto *lblName = new QLabel(QStringLiteral("Account Name"), this);
    lblName->setObjectName(QStringLiteral("Label1"));
    cboAccountName = new QComboBox(this);  // its own items only
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setMinimumWidth(280);
    cboAccountName->installEventFilter(this);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    cmdOK = period->cmdOK;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setRootIsDecorated(false);
    lv1->setUniformRowHeights(true);
    // The three empty headings belong to columns that are hidden below.
    lv1->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Name"), QStringLiteral("Remarks"),
                          QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Balance"), QString(), QString(),
                          QString()});
    const int widths[] = {80, 90, 220, 220, 95, 95, 110};
    for (int c = 0; c < 7; ++c)
        lv1->setColumnWidth(c, widths[c]);
    // Hidden rather than left out: the cells still hold their text, which cmdPrint_Click needs to
    // rebuild complete rows.
    for (int c = AccountId; c < ColumnCount; ++c)
        lv1->setColumnHidden(c, true);
    lv1->setMinimumSize(760, 300);

    grid->addWidget(lblHeader, 0, 0, 1, 2);
    grid->addWidget(cmdClose, 0, 3, Qt::AlignRight);
    grid->addWidget(frame, 1, 0, 1, 3);
    grid->addWidget(lblName, 2, 0);
    grid->addWidget(cboAccountName, 2, 1);
    grid->addWidget(period, 3, 0, 1, 2);
    grid->addWidget(cmdPrint, 3, 3, Qt::AlignBottom);
    grid->addWidget(lv1, 4, 0, 1, 4);
    grid->addWidget(ProgressBar1, 5, 0, 1, 4);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);

    connect(cmdOK, &QPushButton::clicked, this, &frmGroupLedger::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGroupLedger::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    ContinueLedgerPeriod::YearStartToLatestVoucher(period);
    // Needed here because checking optGroup in code does not trigger it. Only the choices are
    // filled; the rows wait for OK.
    LoadChoices();
}

// Buttons under one parent exclude each other, so at most one test succeeds. Agent is the answer
// when none of the first three is checked, so a fifth grouping would need its own test before the
// last line.
GroupLedgerData::Grouping frmGroupLedger::grouping() const
{
    using GroupLedgerData::Grouping;
    if (optGroup->isChecked())
        return Grouping::Group;
    if (optCity->isChecked())
        return Grouping::City;
    if (optArea->isChecked())
        return Grouping::Area;
    return Grouping::Agent;
}

void frmGroupLedger::LoadChoices()
{
    // Cleared before the read, so names of the previous grouping cannot remain if Choices throws.
    cboAccountName->clear();
    try {
        cboAccountName->addItems(GroupLedgerData::Choices(gCompanyDb, grouping()));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Selects the first name, or nothing when the list is empty. After a failed read count() is 0,
    // the index becomes -1 and currentText() is empty.
    cboAccountName->setCurrentIndex(cboAccountName->count() ? 0 : -1);
}

void frmGroupLedger::Lv1Load()
{
    // Remembers the period of this load; cmdPrint_Click asks m_loaded for its dates instead of
    // reading the date boxes directly.
    m_loaded.remember(period);
    using namespace GroupLedgerData;
    // Emptied before the read, so a failed Load leaves an empty list and not the rows of an
    // earlier choice.
    lv1->clear();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        const auto rows =
            Load(gCompanyDb, grouping(), cboAccountName->currentText(), period->dtpFromDate->date(), period->dtpToDate->date());
        // The items are collected first and handed over in one call, which spares the tree an
        // insertion for each row. From then on the tree owns them, and clear() deletes them.
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const auto &r : rows) {
            // Each string of the row becomes the text of the column with the same position.
            auto *it = new QTreeWidgetItem(r);
            // Relies on Debit, Credit and Balance being neighbours in the column constants.
            for (int c = GroupLedgerData::Debit; c <= GroupLedgerData::Balance; ++c)
                it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            items << it;
        }
        lv1->addTopLevelItems(items);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Reached after an error too, since the catch block does not return.
    ProgressBar1->hide();
}

// Prints what the list holds without loading it again. An empty list is staged as no rows.
void frmGroupLedger::cmdPrint_Click()
{
    QList<GroupLedgerData::ListRow> rows;
    for (int i = 0; i < lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = lv1->topLevelItem(i);
        GroupLedgerData::ListRow r;
        // Appending from column 0 upwards gives back the layout Load delivered, with the hidden
        // columns at the end.
        for (int c = 0; c < GroupLedgerData::ColumnCount; ++c)
            r << it->text(c);
        rows << r;
    }
    try {
        // Staging comes before Show, and an error ends the method, so the report is not opened on
        // data that failed to stage.
        GroupLedgerData::Stage(gCatalogDb, gCompanyDb, rows, cboAccountName->currentText(), m_loaded.from(period),
                               m_loaded.to(period));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("GroupLedger.rpt");
    ReportPrintPipeline::Show(h);
}

void frmGroupLedger::keyPressEvent(QKeyEvent *e)
{
    // Key presses a child widget does not accept travel up to the window, so Esc closes it from
    // there as well.
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmGroupLedger::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter on the main keys and on the keypad have different codes, so both are tested. The
        // path runs from a radio button to the name box and on to the From date; returning true
        // keeps the key from the widget that had it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cboAccountName) {
                period->txtFromDate->setFocus();
                return true;
            }
            if (qobject_cast<QRadioButton *>(watched)) {
                cboAccountName->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
