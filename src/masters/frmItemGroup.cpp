/*
 * Runs a small add, rename and delete form beside a searchable list of groups. The caption of
 * cmdNew is the mode switch: "&Save" adds a group, "&Update" writes over the one whose id sits in
 * the hidden txtItemGroupID. A double-click puts the row's id in gOpenRecordID and lets
 * ModVoucherUpdate load it. Save and delete go through ItemsUi helpers, which take the ItemMasters
 * calls as lambdas; after a success the grid is reloaded, the name box emptied and the form
 * settled.
 */
#include "masters/frmItemGroup.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/AccountMaster.h"
#include "masters/ItemMasters.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmItemGroup)

namespace frmItemGroup_impl {
// These captions are compared as well as shown, so the mode test needs the text on the button to
// match exactly, ampersand included.
const QString kGroupSave = QStringLiteral("&Save");
const QString kGroupUpdate = QStringLiteral("&Update");
}  // namespace frmItemGroup_impl

frmItemGroup::frmItemGroup()
{
    using namespace frmItemGroup_impl;
    ItemsUi::RegisterHandBacks();
    setObjectName(QStringLiteral("frmItemGroup"));
    setWindowTitle(QStringLiteral("Item Group"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, QStringLiteral("ITEM GROUP"));
    outer->addWidget(lblHeader);

    auto *body = new QHBoxLayout;
    auto *left = new QGridLayout;
    txtItemGroupName = new QLineEdit(this);
    txtItemGroupName->setObjectName(QStringLiteral("txtItemGroupName"));
    left->addWidget(new QLabel(QStringLiteral("Item Group Name "), this), 0, 0);
    left->addWidget(txtItemGroupName, 1, 0, 1, 2);
    cmdNew = new QPushButton(kGroupSave, this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdDelete = new QPushButton(QStringLiteral("De&lete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    left->addWidget(cmdNew, 2, 0);
    left->addWidget(cmdDelete, 2, 1);
    left->setRowStretch(3, 1);
    body->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *find = new QHBoxLayout;
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    find->addWidget(new QLabel(QStringLiteral("Find Item Group"), this));
    find->addWidget(txtSearch, 1);
    right->addLayout(find);
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setMinRowHeight(200);
    // Column 0 has no width and carries the group id, which the double-click handler reads back;
    // column 1 is the name that filterList searches.
    Grid->AddColumn(QStringLiteral("ID"), 0);
    Grid->AddColumn(QStringLiteral("ItemGroup"), 5700);
    Grid->setRedraw(true);
    Grid->setThemeStyle(7);
    Grid->setKeepColumnsFitted(true);
    right->addWidget(Grid, 1);
    right->addWidget(new QLabel(QStringLiteral("Double Click on any item group to Update or delete"), this));
    body->addLayout(right, 1);
    outer->addLayout(body, 1);

    // Hidden boxes still hold state: txtItemGroupID keeps the id of the group opened or last
    // saved, and both update and delete read it.
    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtItemGroupID = new QLineEdit(hidden);
    txtItemGroupID->setObjectName(QStringLiteral("txtItemGroupID"));
    txtEntryFocus = new QLineEdit(hidden);
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    hl->addWidget(txtItemGroupID);
    hl->addWidget(txtEntryFocus);
    hidden->hide();
    outer->addWidget(hidden);

    connect(cmdNew, &QPushButton::clicked, this, &frmItemGroup::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmItemGroup::cmdDelete_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmItemGroup::filterList);
    connect(Grid, &LynxGrid::DblClick, this, [this] {
        // A record opened over the form being filled: what was typed goes
        // only after Yes.
        if (Grid->Row() < 0 || !Windows::MayDropEntry(this))
            return;
        // With the context empty the record is found by id, so both globals must be set before the
        // load.
        gOpenContext.clear();
        gOpenRecordID = static_cast<qint64>(Val(Grid->CellText(Grid->Row(), 0)));
        LoadItemGroupForEdit();
    });
    txtItemGroupName->installEventFilter(this);
    resize(640, 420);
    loader();
    Windows::GuardForm(this, {txtSearch});
}

// Reads the groups before touching the grid, so a failed query leaves the old rows on show. Redraw
// is turned on again on both paths, otherwise the grid would stay frozen.
void frmItemGroup::loader()
{
    try {
        const auto rows = ItemMasters::AllItemGroups(gCompanyDb);
        Grid->setRedraw(false);
        Grid->Clear();
        for (const auto &r : rows) {
            const int n = Grid->AddItem(QString::number(r.id));
            Grid->setCellText(n, 1, r.name);
        }
        Grid->setRedraw(true);
        Grid->Refresh();
        Grid->ColForceFit();
        filterList();
    } catch (const std::exception &e) {
        Grid->setRedraw(true);
        ShowError(e);
    }
}

void frmItemGroup::filterList()
{
    // The find box keeps the groups whose name begins with its text.
    Grid->FilterOff();
    // An empty box leaves the whole list showing; with "Co" typed, "Cotton" stays and "Silk" goes.
    if (!txtSearch->text().isEmpty())
        Grid->FilterOn(txtSearch->text(), 1, LynxGrid::smBeginsWith);
}

// True means the name is free, despite the method's name. In update mode the group's own id is
// passed along, so a group keeping its name does not clash with itself; a new one passes 0.
bool frmItemGroup::already()
{
    using namespace frmItemGroup_impl;
    const qint64 self = cmdNew->text() == kGroupUpdate ? static_cast<qint64>(Val(txtItemGroupID->text())) : 0;
    if (!ItemMasters::NameTaken(gCompanyDb, QStringLiteral("ItemGroup"), QStringLiteral("ItemGroupID"),
                                QStringLiteral("ItemGroupName"), txtItemGroupName->text(), self))
        return true;
    MsgBox::Show(QStringLiteral("ItemGroup Master Already Exits"), MsgBox::vbCritical, QLatin1String(""));
    txtItemGroupName->setFocus();
    return false;
}

void frmItemGroup::cmdNew_Click()
{
    using namespace frmItemGroup_impl;
    const bool update = cmdNew->text() == kGroupUpdate;
    const qint64 id = update ? static_cast<qint64>(Val(txtItemGroupID->text())) : 0;
    const QString name = txtItemGroupName->text();
    const qint64 saved = ItemsUi::SaveMaster(
        update, [&] { return ItemMasters::SaveItemGroup(gCompanyDb, id, name); },
        update ? QStringLiteral("ItemGroup has been Updated") : QStringLiteral("New ItemGroup has been Added"),
        txtItemGroupName);
    // SaveMaster gives back the id, and 0 means nothing was saved: the typed name and the mode
    // then stay for another try.
    if (saved) {
        txtItemGroupID->setText(QString::number(saved));
        cmdNew->setText(kGroupSave);
        loader();
        txtItemGroupName->clear();
        Windows::SettleForm(this);
    }
    txtItemGroupName->setFocus();
}

// The id is copied into both lambdas, so the check and the removal act on the same group. When
// DeleteMaster returns false the form is left as it was.
void frmItemGroup::cmdDelete_Click()
{
    const qint64 id = static_cast<qint64>(Val(txtItemGroupID->text()));
    ItemsUi::DeleteSteps steps;
    steps.check = [id] { return ItemMasters::CheckItemGroupDeletable(gCompanyDb, id); };
    steps.remove = [id] { return ItemMasters::DeleteItemGroup(gCompanyDb, id); };
    steps.question = QStringLiteral("Are You Sure To Delete ItemGroup");
    steps.doneText = QStringLiteral("ItemGroup Delete");
    steps.focus = txtItemGroupName;
    steps.haveRecord = !txtItemGroupID->text().isEmpty();  // a group opened or saved
    if (!ItemsUi::DeleteMaster(steps))
        return;
    // Back to adding, or the next save would try to update the group just removed.
    cmdNew->setText(frmItemGroup_impl::kGroupSave);
    cmdDelete->setEnabled(false);
    txtItemGroupName->clear();
    loader();
    Windows::SettleForm(this);
}

void frmItemGroup::LoadItemGroupForEdit()
{
    ModVoucherUpdate::LoadItemGroupForEdit();
}

bool frmItemGroup::eventFilter(QObject *watched, QEvent *event)
{
    // Enter tidies the name and checks it, moving on to the save button only if it is free;
    // otherwise already() has put the focus back. Returning true keeps the key from the line edit.
    if (watched == txtItemGroupName && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            txtItemGroupName->setText(AccountMaster::ProperCaseName(txtItemGroupName->text()));
            if (already())
                cmdNew->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
