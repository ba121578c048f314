/*
 * Lists a period's reminders in a tree, lets the keyboard complete or delete them, and stages the
 * loaded lines for the call list report. The panel's accepted signal runs LvLoad, which keeps the
 * result in m_lines and builds one row per line in the same order. Toggling and removing write to
 * the database first and then change m_lines and the tree at the same index, so row i and
 * m_lines[i] remain the same reminder. PrintList works from m_lines and the dates saved at load,
 * not from the filter boxes.
 */
#include "messaging/frmCalList.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmCalList)

namespace {

PeriodVariant calListPeriod()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = false;
    v.toCopiesOnLeave = false;
    return v;
}

}  // namespace

frmCalList::frmCalList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCalList"));
    setWindowTitle(QStringLiteral("REMINDERS"));
    auto *v = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("REMINDERS"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(lblHeader);
    v->addWidget(lblHeader);

    auto *row = new QHBoxLayout;
    period = new PeriodPanel(calListPeriod(), this);
    // The pickers alone carry the period here.
    period->txtFromDate->hide();
    period->txtToDate->hide();
    period->lblFromDate->setText(QStringLiteral("From Date"));
    period->lblToDate->setText(QStringLiteral("To Date"));
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    row->addWidget(period);
    auto *filters = new QVBoxLayout;
    auto *viewRow = new QHBoxLayout;
    viewRow->addWidget(new QLabel(QStringLiteral("View:"), this));
    cbo1 = new QComboBox(this);
    cbo1->setObjectName(QStringLiteral("cbo1"));
    // LvLoad casts the index of this box straight to ReminderList::View, so the order of the
    // entries must match that enum; moving one changes which view is loaded.
    cbo1->addItems({QStringLiteral("Upcoming Reminders"), QStringLiteral("Past Reminders"), QStringLiteral("All Reminders")});
    cbo1->setCurrentIndex(2);
    viewRow->addWidget(cbo1, 1);
    filters->addLayout(viewRow);
    chkComplete = new QCheckBox(QStringLiteral("Completed"), this);
    chkComplete->setObjectName(QStringLiteral("chkComplete"));
    chkComplete->setChecked(true);
    chkPending = new QCheckBox(QStringLiteral("Pending"), this);
    chkPending->setObjectName(QStringLiteral("chkPending"));
    chkPending->setChecked(true);
    auto *status = new QHBoxLayout;
    status->addWidget(chkComplete);
    status->addWidget(chkPending);
    filters->addLayout(status);
    filters->addStretch(1);
    row->addLayout(filters);
    row->addStretch(1);
    auto *buttons = new QVBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    row->addLayout(buttons);
    v->addLayout(row);

    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setRootIsDecorated(false);
    lv1->setUniformRowHeights(true);
    lv1->setAllColumnsShowFocus(true);
    lv1->setHeaderLabels({QStringLiteral("Subject"), QStringLiteral("On"), QStringLiteral("Contact"), QStringLiteral("Mobile"),
                          QStringLiteral("Notes"), QStringLiteral("Status"), QStringLiteral("ReminderID")});
    const int widths[] = {170, 80, 170, 100, 220};
    for (int i = 0; i < 5; ++i)
        lv1->setColumnWidth(i, widths[i]);
    // Status and ReminderID stay in the rows but out of sight. Toggling and deleting read the id
    // back from column 6, so these numbers must follow any change to the header labels.
    lv1->setColumnHidden(5, true);
    lv1->setColumnHidden(6, true);
    lv1->setToolTip(QStringLiteral("Space: mark completed or pending    Delete: remove the reminder"));
    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    // Key presses go to the focused tree before the form, so Space and Delete are caught through
    // this filter.
    lv1->installEventFilter(this);
    v->addWidget(lv1, 1);

    connect(period, &PeriodPanel::accepted, this, &frmCalList::LvLoad);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintList(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(900, 520);
    // Kept last: should it emit accepted, LvLoad reads the view box, both status boxes and the
    // tree, and all of them exist by now.
    period->setUp();
}

void frmCalList::LvLoad()
{
    ReminderList::Filter filter;
    // With no entry chosen the index is -1 and qBound turns it into 0, the first view; 0 to 2 pass
    // unchanged.
    filter.view = static_cast<ReminderList::View>(qBound(0, cbo1->currentIndex(), 2));
    filter.completed = chkComplete->isChecked();
    filter.pending = chkPending->isChecked();
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    QList<ReminderList::Line> lines;
    try {
        lines = ReminderList::Load(gCompanyDb, from, to, filter, Clock::today());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // Reached only after a successful load. A failure has returned above, with the old rows, lines
    // and period still matching one another.
    m_lines = lines;
    m_loadedFrom = from;
    m_loadedTo = to;
    lv1->clear();
    for (const auto &l : m_lines)
        new QTreeWidgetItem(lv1, {l.subject, FormatDMY(l.date), l.contact, l.mobile, l.notes, l.status(),
                                  QString::number(l.reminderId)});
}

// The pickers may have moved since the load, so the saved dates win; a picker is read only while
// no load has succeeded. A list loaded for 1 to 31 May is still headed with May after the pickers
// move to June.
bool frmCalList::PrintList()
{
    // Headed with the period the list was loaded for.
    const QDate from = m_loadedFrom.isValid() ? m_loadedFrom : dtpFromDate->date();
    const QDate to = m_loadedTo.isValid() ? m_loadedTo : dtpToDate->date();
    try {
        ReminderList::Stage(gCatalogDb, gCompanyDb, m_lines, from, to);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("CallList.rpt");
    return ReportPrintPipeline::Show(h) != nullptr;
}

// The call gets only the id, so the copy in m_lines is flipped only once it has succeeded. The row
// stays listed even if it no longer fits the filter: with only Pending ticked, a reminder just
// completed remains until the next load.
void frmCalList::toggleSelected()
{
    QTreeWidgetItem *item = lv1->currentItem();
    if (!item)
        return;
    const qint64 id = item->text(6).toLongLong();
    try {
        ReminderList::ToggleCompleted(gCompanyDb, id);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    const int i = lv1->indexOfTopLevelItem(item);
    if (i >= 0 && i < m_lines.size()) {
        m_lines[i].completed = !m_lines[i].completed;
        item->setText(5, m_lines[i].status());
        QFont font = item->font(0);
        font.setStrikeOut(m_lines[i].completed);
        for (int c = 0; c < 5; ++c)
            item->setFont(c, font);
    }
}

void frmCalList::removeSelected()
{
    QTreeWidgetItem *item = lv1->currentItem();
    if (!item)
        return;
    if (MsgBox::Show(QStringLiteral("Delete the reminder \"%1\"?").arg(item->text(0)), MsgBox::vbYesNo | MsgBox::vbQuestion,
                     QStringLiteral("REMINDERS")) != MsgBox::vbYes)
        return;
    try {
        ReminderList::Remove(gCompanyDb, item->text(6).toLongLong());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // The index has to be taken while the item is still in the tree. Removing the same position
    // from m_lines keeps the later rows aligned: once row 2 is gone, the former row 3 is row 2 in
    // both.
    const int i = lv1->indexOfTopLevelItem(item);
    if (i >= 0 && i < m_lines.size())
        m_lines.removeAt(i);
    // Deleting a QTreeWidgetItem also takes it out of its tree.
    delete item;
}

bool frmCalList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lv1 && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Space) {
            toggleSelected();
            // Consumes the key, so the tree does not act on Space as well.
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCalList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
