/*
 * Lists the accounts of the group whose name stands in lblSearch, narrowed by the search text and
 * the state code box. LoadStateName runs the query and rebuilds the tree; opening and printing
 * then work from the tree's cells, without a new query. The account chosen is passed to the editor
 * through the globals gOpenContext and gOpenRecordID.
 */
#include "masters/frmUnderGroupAccountList.h"
#include "masters/ModVoucherUpdate.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/AccountGroups.h"
#include "masters/MastersUi.h"

GARNAVO_REGISTER_WINDOW(frmUnderGroupAccountList)

frmUnderGroupAccountList::frmUnderGroupAccountList()
{
    setObjectName(QStringLiteral("frmUnderGroupAccountList"));
    setWindowTitle(QStringLiteral("STATE LIST"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("LIST OF GROUP NAME : "));
    // This label is also an input: LoadStateName takes the group name from its text. Changing the
    // text alone does not refresh the list, so LoadStateName has to run afterwards.
    lblSearch = new QLabel(this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    top->addWidget(lblHeader);
    top->addWidget(lblSearch, 1);
    outer->addLayout(top);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Account Name"), this));
    txtSearch1 = new QLineEdit(this);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    search->addWidget(txtSearch1, 1);
    chkBlankStateCode = new QCheckBox(QStringLiteral("Balnk State Code"), this);
    chkBlankStateCode->setObjectName(QStringLiteral("chkBlankStateCode"));
    search->addWidget(chkBlankStateCode);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    search->addWidget(cmdOK);
    outer->addLayout(search);

    Lvw1 = new QTreeWidget(this);
    Lvw1->setObjectName(QStringLiteral("Lvw1"));
    Lvw1->setRootIsDecorated(false);
    Lvw1->setAlternatingRowColors(true);
    Lvw1->setSortingEnabled(true);
    Lvw1->setStyleSheet(QStringLiteral("QTreeWidget{alternate-background-color:#EDF3F3; background:#FFFFFF;}"));
    Lvw1->setHeaderLabels({QStringLiteral("AcountID"), QStringLiteral("SN"), QStringLiteral("Account Name"), QStringLiteral("City"),
                           QStringLiteral("GST No."), QStringLiteral("PAN No."), QStringLiteral("Mobile No.")});
    // The account id stays in the row for OpenSelected but is not shown.
    Lvw1->setColumnHidden(0, true);
    Lvw1->setColumnWidth(2, 300);
    // Column -1 means no sort column, so the rows keep the order of the query until the user
    // clicks a heading.
    Lvw1->sortByColumn(-1, Qt::AscendingOrder);
    // The tree has the focus while rows are browsed, so Enter has to be caught on the tree itself.
    Lvw1->installEventFilter(this);
    outer->addWidget(Lvw1, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Total Accounts :"), this));
    txtCount = new QLineEdit(this);
    txtCount->setObjectName(QStringLiteral("txtCount"));
    txtCount->setReadOnly(true);
    bottom->addWidget(txtCount);
    bottom->addStretch();
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    // Each change of the search text runs the query again. The check box has no connection of its
    // own; its state counts at the next OK or change of the text.
    connect(txtSearch1, &QLineEdit::textChanged, this, &frmUnderGroupAccountList::LoadStateName);
    connect(cmdOK, &QPushButton::clicked, this, &frmUnderGroupAccountList::LoadStateName);
    connect(cmdPrint, &QPushButton::clicked, this, &frmUnderGroupAccountList::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Lvw1, &QTreeWidget::itemDoubleClicked, this, &frmUnderGroupAccountList::OpenSelected);
    LoadStateName();
    resize(980, 520);
}

// The query runs before the tree is cleared, so a failed read leaves the former rows and their
// count on screen.
void frmUnderGroupAccountList::LoadStateName()
{
    try {
        const auto rows = AccountGroups::GroupAccountList(gCompanyDb, lblSearch->text(), txtSearch1->text(),
                                                          chkBlankStateCode->isChecked());
        Lvw1->clear();
        for (const auto &r : rows) {
            // The cells are set through the item's pointer and not by row number. With a sort
            // column active, setting a cell can move the row, and the pointer still leads to the
            // same account.
            auto *it = new QTreeWidgetItem(Lvw1);
            it->setText(0, QString::number(r.accountId));
            it->setText(1, QString::number(r.serial));
            it->setTextAlignment(1, Qt::AlignCenter);
            it->setText(2, r.name);
            it->setText(3, r.city);
            it->setText(4, r.gstin);
            it->setText(5, r.pan);
            it->setText(6, r.phone);
        }
        // Counts the rows listed now, so a search lowers the total.
        txtCount->setText(QString::number(Lvw1->topLevelItemCount()));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Serves both the double-click and Enter by working from the current item; with none it does
// nothing.
void frmUnderGroupAccountList::OpenSelected()
{
    const QTreeWidgetItem *it = Lvw1->currentItem();
    if (!it)
        return;
    // LoadAccountForEdit takes no arguments, so the context and the record id must both be in the
    // globals before the call.
    gOpenContext = QStringLiteral("AddressBook");
    gOpenRecordID = ModVoucherUpdate::RecordIdValue(it->text(0));
    ModVoucherUpdate::LoadAccountForEdit();
}

// Prints what the tree shows, in its present order and with the search applied, one PrintRow for
// each line.
void frmUnderGroupAccountList::cmdPrint_Click()
{
    QList<MastersUi::PrintRow> rows;
    for (int i = 0; i < Lvw1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lvw1->topLevelItem(i);
        // After sorting by a heading t1 and N1 can differ: an account with serial 5 that stands
        // first prints 5 in t1 and 1 in N1. The heading is repeated in each row as M1.
        rows << MastersUi::PrintRow{{{QStringLiteral("t1"), it->text(1)},
                                     {QStringLiteral("t2"), it->text(2)},
                                     {QStringLiteral("t3"), it->text(3)},
                                     {QStringLiteral("t4"), it->text(4)},
                                     {QStringLiteral("T5"), it->text(5)},
                                     {QStringLiteral("T6"), it->text(6)},
                                     {QStringLiteral("M1"), lblHeader->text()},
                                     {QStringLiteral("N1"), i + 1}}};
    }
    try {
        MastersUi::PrintList(QStringLiteral("GroupWiseAccountList.rpt"), rows);
    } catch (const std::exception &e) {
        MsgBox::Show(QStringLiteral("Error 0\n ") + QString::fromStdString(e.what()), MsgBox::vbInformation, QString());
    }
}

// Returning true keeps Enter from the tree's own handling, so the account is opened once. Other
// keys, such as the arrows, pass on to the tree.
bool frmUnderGroupAccountList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lvw1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Escape closes the window when the focused child has not used the key; other keys go to the base
// class.
void frmUnderGroupAccountList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
