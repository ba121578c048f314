/*
 * Prints the ledgers of several accounts, or of account groups, in one run. Go fills a tick list
 * from the table the chosen option stands for and records its kind in m_kind; the two check boxes
 * below tick rows in bulk, and Print turns the ticked ids into rows, stages them and opens the
 * layout. The ids travel in a hidden column of the list, and m_kind says which table they belong
 * to, so the two must change together. An event filter moves the focus from field to field on
 * Enter.
 */
#include "books/frmContinueLedger.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtSql/QSqlQuery>

#include "books/ContinueLedgerPeriod.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmContinueLedger)

frmContinueLedger::frmContinueLedger(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmContinueLedger"));
    setWindowTitle(QStringLiteral("LEDGER"));
    auto *grid = new QGridLayout(this);
    // Returns the pointer it was given, but typed as QWidget, so the static casts below go back to
    // the type just created and need no run-time check.
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    lblHeader = static_cast<QLabel *>(named(new QLabel(QStringLiteral("CONTINUE LEDGER"), this), "lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt;"));
    opaccount = static_cast<QRadioButton *>(named(new QRadioButton(QStringLiteral("Select &Accounts"), this), "opaccount"));
    opgroup = static_cast<QRadioButton *>(named(new QRadioButton(QStringLiteral("Select &Group"), this), "opgroup"));
    cmdGo = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Go"), this), "cmdGo"));
    Lv1 = static_cast<QTreeWidget *>(named(new QTreeWidget(this), "Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QStringLiteral("Account Name"), QString()});
    Lv1->setColumnWidth(0, 400);
    // The second column carries the account or group id as text. It is hidden from the user but
    // read by tickedIds and chkRemove_Click, so it has to stay at index 1.
    Lv1->setColumnHidden(1, true);
    Lv1->setMinimumSize(420, 300);
    chkSelectAll = static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("Select All"), this), "chkSelectAll"));
    chkRemove = static_cast<QCheckBox *>(named(
        new QCheckBox(QStringLiteral("Don't Select  Accounts having Zero Op. Bal. and  No Entries"), this), "chkRemove"));
    period = static_cast<PeriodPanel *>(named(new PeriodPanel(this), "PeriodPanel"));
    period->cmdOK->hide();  // this window prints; it has no OK
    chkItemDetail = static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("Print With Item Detail"), this), "chkItemDetail"));
    chkPrintNewPage =
        static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("Print Every Account on New Page"), this), "chkPrintNewPage"));
    ProgressBar1 = static_cast<QProgressBar *>(named(new QProgressBar(this), "ProgressBar1"));
    ProgressBar1->hide();
    cmdPrint = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("&Print All Ledger"), this), "cmdPrint"));
    cmdClose = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("X"), this), "cmdClose"));

    grid->addWidget(lblHeader, 0, 0, 1, 2);
    grid->addWidget(cmdClose, 0, 2, Qt::AlignRight);
    grid->addWidget(opaccount, 1, 0);
    grid->addWidget(opgroup, 1, 1);
    grid->addWidget(cmdGo, 1, 2);
    grid->addWidget(Lv1, 2, 0, 1, 3);
    grid->addWidget(chkSelectAll, 3, 0);
    grid->addWidget(chkRemove, 3, 1, 1, 2);
    grid->addWidget(period, 4, 0, 1, 3);
    grid->addWidget(chkItemDetail, 5, 0);
    grid->addWidget(chkPrintNewPage, 5, 1);
    grid->addWidget(ProgressBar1, 6, 0, 1, 2);
    grid->addWidget(cmdPrint, 6, 2);
    grid->setRowStretch(2, 1);

    connect(cmdGo, &QPushButton::clicked, this, &frmContinueLedger::cmdGo_Click);
    SaveNotice::Follow(this, cmdGo);
    // Connected to clicked, not toggled, so the bulk ticking follows the user's own click and not
    // a state set by code.
    connect(chkSelectAll, &QCheckBox::clicked, this, &frmContinueLedger::chkSelectAll_Click);
    connect(chkRemove, &QCheckBox::clicked, this, &frmContinueLedger::chkRemove_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmContinueLedger::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // These are the fields from which Enter moves on; eventFilter holds the order. A widget added
    // to that chain must be added here too, or its key presses never reach the filter.
    for (QWidget *w : {static_cast<QWidget *>(opaccount), static_cast<QWidget *>(opgroup), static_cast<QWidget *>(chkSelectAll),
                       static_cast<QWidget *>(chkRemove), static_cast<QWidget *>(Lv1), static_cast<QWidget *>(chkPrintNewPage),
                       static_cast<QWidget *>(period->txtToDate)})
        w->installEventFilter(this);

    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    // Fills in the starting period, so it has to follow the creation of the panel.
    ContinueLedgerPeriod::YearStartToLatestVoucher(period);
}

// Gives the ids in list order, which is the order they are handed on for printing. They are
// account ids or group ids depending on m_kind.
QList<qint64> frmContinueLedger::tickedIds() const
{
    QList<qint64> ids;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            ids << it->text(1).toLongLong();
    }
    return ids;
}

void frmContinueLedger::cmdGo_Click()
{
    using ContinueLedgerData::ListKind;
    ListKind kind = ListKind::None;
    QString sql;
    // The constructor ticks neither option, so both can still be off when Go is pressed.
    if (opaccount->isChecked()) {
        kind = ListKind::Accounts;
        sql = QStringLiteral("SELECT AccountName, AccountID FROM Account ORDER BY AccountName");
    } else if (opgroup->isChecked()) {
        kind = ListKind::Groups;
        sql = QStringLiteral("SELECT AccountsGroupName, AccountsGroupID FROM AccountsGroup ORDER BY AccountsGroupName");
    } else {
        return;  // no option: the list stays as it is
    }
    try {
        QSqlQuery q = gCompanyDb.query(sql);
        QList<QTreeWidgetItem *> items;
        while (q.next()) {
            // Name in the visible column, id in the hidden one; both queries select them in this
            // order so that one loop serves both.
            auto *it = new QTreeWidgetItem({q.value(0).toString(), q.value(1).toString()});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
            items << it;
        }
        // The old list goes only after the new one has been read completely, so a query that
        // throws leaves the earlier rows and their ticks in place.
        Lv1->clear();
        Lv1->addTopLevelItems(items);
        // The kind changes together with the rows, not with the option. If accounts are listed and
        // the user then picks Group without pressing Go, the ids are still treated as accounts.
        m_kind = kind;
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmContinueLedger::chkSelectAll_Click()
{
    const Qt::CheckState s = chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
        Lv1->topLevelItem(i)->setCheckState(0, s);
}

// Ticking the box runs one pass over the list that sets or clears ticks according to the balances.
// Unticking it does not undo that pass; it just hides the progress bar.
void frmContinueLedger::chkRemove_Click()
{
    if (!chkRemove->isChecked()) {
        ProgressBar1->hide();
        return;
    }
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QList<qint64> ids;
    // Takes the ids of all rows, ticked or not, in row order, because the answers are matched back
    // to the rows by index.
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
        ids << Lv1->topLevelItem(i)->text(1).toLongLong();
    try {
        // The pass is given today's date, not the period set in the panel.
        const auto ticks = ContinueLedgerData::ZeroBalanceTicks(gCompanyDb, m_kind, ids, Clock::today());
        // An entry may hold no answer, and its row then keeps the tick it has. Answers of yes,
        // none and no tick row 0, leave row 1 alone and untick row 2. The double bound keeps the
        // index inside both lists.
        for (int i = 0; i < ticks.size() && i < Lv1->topLevelItemCount(); ++i)
            if (ticks[i])
                Lv1->topLevelItem(i)->setCheckState(0, *ticks[i] ? Qt::Checked : Qt::Unchecked);
    } catch (const std::exception &) {
        // The pass changes nothing when the balances cannot be refreshed.
    }
    ProgressBar1->hide();
}

void frmContinueLedger::cmdPrint_Click()
{
    using ContinueLedgerData::ListKind;
    // The fields are positional: start, end, then whether item detail is wanted.
    const ContinueLedgerData::Period p{period->dtpFromDate->date(), period->dtpToDate->date(), chkItemDetail->isChecked()};
    QList<ContinueLedgerData::Row> rows;
    try {
        const QList<qint64> ids = tickedIds();
        // m_kind decides how the ids are read: as accounts directly, or as groups whose rows
        // GroupRows builds.
        if (m_kind == ListKind::Accounts) {
            ProgressBar1->setValue(0);
            ProgressBar1->show();
            rows = ContinueLedgerData::AccountRows(gCompanyDb, ids, p);
            ProgressBar1->hide();
        } else if (m_kind == ListKind::Groups) {
            rows = ContinueLedgerData::GroupRows(gCompanyDb, ids, p);
        }
    } catch (const std::exception &e) {
        ProgressBar1->hide();
        ShowError(e);
    }
    try {
        // The rows have to be staged before the print is shown, because the hand-over below names
        // a layout and carries no rows. A failure here returns before a print opens.
        ContinueLedgerData::StageRows(gCatalogDb, gCompanyDb, rows, p.from, p.to);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    // The new-page option works by choosing another layout; the staged rows are the same either
    // way.
    h.layout = ContinueLedgerData::LayoutName(chkPrintNewPage->isChecked());
    ReportPrintPipeline::Show(h);
}

void frmContinueLedger::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Makes Enter walk through the form: an option leads to Go, Select All to the second check box,
// then to the list and the start date; from the end date it goes on to the new-page box and then
// to Print. Other keys and widgets keep their normal handling.
bool frmContinueLedger::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the number pad; Qt reports them as different
        // keys.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget *next = nullptr;
            // Go receives the focus but is not pressed, so the list is not replaced until the user
            // confirms.
            if (watched == opaccount || watched == opgroup)
                next = cmdGo;
            else if (watched == chkSelectAll)
                next = chkRemove;
            else if (watched == chkRemove)
                next = Lv1;
            else if (watched == Lv1)
                next = period->txtFromDate;
            else if (watched == chkPrintNewPage)
                next = cmdPrint;
            else if (watched == period->txtToDate) {
                // The panel completes the date first; the focus then goes on
                // to the print options.
                QTimer::singleShot(0, this, [this] {
                    // A refused text stays as typed and keeps the focus.
                    if (QDate::fromString(period->txtToDate->text(), QStringLiteral("dd-MM-yyyy")).isValid())
                        chkPrintNewPage->setFocus();
                });
                // Returning false lets the key go on to the date field. The zero timer fires once
                // control is back in the event loop, so its check sees the text after the panel
                // has dealt with it: 31-02-2024 is no date and the focus stays.
                return false;
            }
            if (next) {
                next->setFocus();
                // The key is used up here, so the field that was left does not act on it as well.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
