/*
 * Lists a period's vouchers in one tree widget that switches between two layouts: counts by kind,
 * or single mismatched vouchers. The period panel's accepted signal leads to Ok, which picks the
 * list by the mismatch box; each loader queries first, then resets the layout, then fills it. The
 * number of columns also tells the activation handler which list is showing, so it must differ
 * between the layouts. Deleting unused items is a separate path that does not use the period.
 */
#include "company/frmRewriteBooks.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/MaintenanceTools.h"
#include "company/UserRights.h"
#include "company/modCompanyMessages.h"
#include "ui/controls/period/PeriodPanel.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmRewriteBooks)

namespace {

// Twips as the list's column widths are given, in pixels.
int rewriteBooksPixels(int twips)
{
    // Works at 15 twips to the pixel, with whole-number division: 2000 gives 133 and 1200 gives
    // 80.
    return twips / 15;
}

}  // namespace

frmRewriteBooks::frmRewriteBooks(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRewriteBooks"));
    setWindowTitle(QStringLiteral("REWRITE BOOKS"));
    auto *v = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("Rewrite Books of Accounts"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(lblHeader);
    v->addWidget(lblHeader);
    // Labels join the layout in the order of the calls, so Label3 stands above Label1 and Label2.
    // The window is their parent and deletes them.
    auto notice = [this, v](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        v->addWidget(l);
        return l;
    };
    Label3 = notice("Label3", QStringLiteral("Step of rewrite books to be taken only under guidance of technical engineer. "
                                             "if you are not sure about the outcome of this step, then do not proceed with this."));
    Label1 = notice("Label1", QStringLiteral("Take your Backup properly before proceeding to rewrite books of accounts."));
    Label2 = notice("Label2", QStringLiteral("This Process may take several minutes to complete. You may notice some windows "
                                             "opening and closing again and again. Do not click anywhere until all the entries "
                                             "are updated and system is free"));
    Label3->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto *row = new QHBoxLayout;
    // The panel creates the date boxes and the OK button; the members set below only point at its
    // controls, so code can reach them through the window. The button is renamed cmdOK1 because
    // cmdOK is the name of the rewrite button further down.
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmRewriteBooks")), this);
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK1 = period->cmdOK;
    cmdOK1->setObjectName(QStringLiteral("cmdOK1"));
    row->addWidget(period);
    auto *checks = new QVBoxLayout;
    chkRootLevel = new QCheckBox(QStringLiteral("Root Level Rewrite"), this);
    chkRootLevel->setObjectName(QStringLiteral("chkRootLevel"));
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkMismatch = new QCheckBox(QStringLiteral("Mismatch Entries Only"), this);
    chkMismatch->setObjectName(QStringLiteral("chkMismatch"));
    // The rewrite is not performed by this program; its controls stay off.
    chkRootLevel->setEnabled(false);
    chkSelectAll->setEnabled(false);
    checks->addWidget(chkRootLevel);
    checks->addWidget(chkSelectAll);
    checks->addWidget(chkMismatch);
    checks->addStretch(1);
    row->addLayout(checks);
    row->addStretch(1);
    v->addLayout(row);

    LV1 = new QTreeWidget(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setRootIsDecorated(false);
    LV1->setAlternatingRowColors(true);
    LV1->setUniformRowHeights(true);
    v->addWidget(LV1, 1);

    auto *buttons = new QHBoxLayout;
    cmdDeleteUnusedItems = new QPushButton(QStringLiteral("&Delete Unused Items"), this);
    cmdDeleteUnusedItems->setObjectName(QStringLiteral("cmdDeleteUnusedItems"));
    cmdOK = new QPushButton(QStringLiteral("&Rewrite Books of Accounts"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("No Thanks"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdDeleteUnusedItems);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);

    connect(period, &PeriodPanel::accepted, this, &frmRewriteBooks::Ok);
    connect(cmdDeleteUnusedItems, &QPushButton::clicked, this, [this] { DeleteUnusedItems(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // A mismatched voucher opens in its own entry screen.
    connect(LV1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item && LV1->columnCount() == 5)
            OpenVoucherForEdit(item->text(4));
    });
    setCountLayout();
    resize(760, 560);
    period->setUp();
}

// Clearing deletes the old rows, which belong to the tree, before the columns change their
// meaning. The constructor also calls this, so the headings show before the first run.
void frmRewriteBooks::setCountLayout()
{
    LV1->clear();
    LV1->setColumnCount(3);
    LV1->setHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Type"), QStringLiteral("Count")});
    const int widths[] = {2000, 1200, 1200};
    for (int i = 0; i < 3; ++i)
        LV1->setColumnWidth(i, rewriteBooksPixels(widths[i]));
}

// Only four widths are given, as the fifth column is hidden. Keep the count at five: the
// activation handler tests for that number and reads column 4.
void frmRewriteBooks::setMismatchLayout()
{
    LV1->clear();
    LV1->setColumnCount(5);
    LV1->setHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Date"), QStringLiteral("Count"), QStringLiteral("Diff."),
                          QStringLiteral("VoucherID")});
    const int widths[] = {2000, 1200, 1200, 1200};
    for (int i = 0; i < 4; ++i)
        LV1->setColumnWidth(i, rewriteBooksPixels(widths[i]));
    // Hidden on every switch to this layout, because the count layout cuts the tree down to three
    // columns and this one has to be created again.
    LV1->setColumnHidden(4, true);
}

// The box is read when the period is accepted, so ticking or clearing it does not change the list
// until the next OK.
void frmRewriteBooks::Ok()
{
    if (chkMismatch->isChecked())
        LoadMismatches();
    else
        LoadEntryType();
}

// The query runs before the tree is touched. If it throws, the error is shown and the previous
// list stays complete, together with the layout that fits it.
void frmRewriteBooks::LoadEntryType()
{
    QList<RewriteBooks::CountRow> rows;
    try {
        rows = RewriteBooks::CountByKind(gCompanyDb, dtpFromDate->date(), dtpToDate->date());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    setCountLayout();
    for (const auto &r : rows) {
        // Passing LV1 as the parent both appends the row and gives the tree ownership, so the next
        // clear() frees it.
        auto *item = new QTreeWidgetItem(LV1, {r.kind, r.subType, QString::number(r.count)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Works in the same order as LoadEntryType: a failed query leaves the list on screen and its
// layout as they were.
void frmRewriteBooks::LoadMismatches()
{
    QList<RewriteBooks::MismatchRow> rows;
    try {
        rows = RewriteBooks::Mismatches(gCompanyDb, dtpFromDate->date(), dtpToDate->date());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    setMismatchLayout();
    for (const auto &r : rows) {
        // The texts must follow the headings of setMismatchLayout one for one. The voucher id goes
        // last, in column 4, where the activation handler picks it up; the number of lines appears
        // under Count.
        auto *item = new QTreeWidgetItem(
            LV1, {r.kind, FormatDMY(r.date), QString::number(r.lines), Format2(r.diff), QString::number(r.voucherId)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The right is checked before the question, so a user without it is never asked to confirm. A
// missing right, a declined question and an exception all give -1, whereas 0 means the deletion
// ran and reported no items deleted; the success message appears for 0 as well.
int frmRewriteBooks::DeleteUnusedItems()
{
    // Deleting items is the item master's delete right.
    if (!UserRights::RequireAction(UserRights::kItems, UserRights::Right::Delete))
        return -1;
    if (MsgBox::Show(QStringLiteral("Are you sure to Delete Unuse Items\r\nDeleting this command will erase all "
                                    "information about this items"),
                     MsgBox::vbYesNo | MsgBox::vbCritical, CompanyMessages::NoTitle()) != MsgBox::vbYes)
        return -1;
    int deleted = 0;
    try {
        deleted = RewriteBooks::DeleteUnusedItems(gCompanyDb);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return -1;
    }
    MsgBox::Show(QStringLiteral("Unused Items Deleted Sucessfully"), MsgBox::vbInformation, CompanyMessages::NoTitle());
    return deleted;
}

// Escape closes the window and goes no further; other keys get the normal QWidget handling.
void frmRewriteBooks::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
