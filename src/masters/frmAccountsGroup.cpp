/*
 * Builds the account group window: an entry box over a list of saved groups, with buttons that
 * add, change and delete them through the AccountGroups functions. cmdAdd works in two steps,
 * first opening the entry box and then saving, and its caption tells which step and which kind of
 * save comes next. Double-clicking a row passes the group's id through gOpenRecordID to the loader
 * for editing. Save and delete both reload the list from gCompanyDb when they succeed. The name
 * last saved is kept in m_lastSaved until the window closes, when MasterHandBack receives it.
 */
#include "masters/frmAccountsGroup.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/AccountGroups.h"
#include "masters/MasterHandBack.h"
#include "masters/MastersHooks.h"
#include "masters/ModVoucherUpdate.h"

GARNAVO_REGISTER_WINDOW(frmAccountsGroup)


namespace {
// These captions are also the form's state. cmdAdd_Click compares the button's text with them,
// ampersand included, so a caption changed anywhere must still match exactly. At the saving step,
// a text other than "&Save" is treated as a change to an existing group.
const QString kGroupAdd = QStringLiteral("&Add");
const QString kAccountsGroupSave = QStringLiteral("&Save");
const QString kAccountsGroupUpdate = QStringLiteral("&Update");
const QString kGroupNone = QStringLiteral("N.A.");
}  // namespace

frmAccountsGroup::frmAccountsGroup()
{
    setObjectName(QStringLiteral("frmAccountsGroup"));
    setWindowTitle(QStringLiteral("ACCOUNT GROUP"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("ACCOUNT GROUP"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    outer->addWidget(lblHeader);

    fraInformation = new QGroupBox(this);
    fraInformation->setObjectName(QStringLiteral("fraInformation"));
    auto *g = new QGridLayout(fraInformation);
    txtAccountsGroupName = new QLineEdit(fraInformation);
    txtAccountsGroupName->setObjectName(QStringLiteral("txtAccountsGroupName"));
    chkPrimaryGroup = new QCheckBox(QStringLiteral("This is a Primary Group"), fraInformation);
    chkPrimaryGroup->setObjectName(QStringLiteral("chkPrimaryGroup"));
    cboUnderGroup = new QComboBox(fraInformation);
    cboUnderGroup->setObjectName(QStringLiteral("cboUnderGroup"));
    OpDetailed = new QRadioButton(QStringLiteral("Detailed"), fraInformation);
    OpDetailed->setObjectName(QStringLiteral("OpDetailed"));
    OpAnnexure = new QRadioButton(QStringLiteral("Annexure"), fraInformation);
    OpAnnexure->setObjectName(QStringLiteral("OpAnnexure"));
    // Both radio buttons share one parent, so Qt keeps them exclusive. With one checked from the
    // start there is always a choice, and saving needs to read only OpAnnexure.
    OpDetailed->setChecked(true);
    g->addWidget(new QLabel(QStringLiteral("Account Group"), fraInformation), 0, 0);
    g->addWidget(txtAccountsGroupName, 0, 1, 1, 2);
    g->addWidget(chkPrimaryGroup, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Under Group"), fraInformation), 2, 0);
    g->addWidget(cboUnderGroup, 2, 1, 1, 2);
    g->addWidget(OpDetailed, 3, 1);
    g->addWidget(OpAnnexure, 3, 2);
    outer->addWidget(fraInformation);

    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    // The loop goes over the addresses of the member pointers, so each new box is stored in the
    // member itself. These boxes are never seen; they carry the record's id, its tag and the text
    // passed on at close.
    for (QLineEdit **e : {&txtAccountsGroupID, &txtTag, &txtEntryFocus}) {
        *e = new QLineEdit(hidden);
        hl->addWidget(*e);
    }
    txtAccountsGroupID->setObjectName(QStringLiteral("txtAccountsGroupID"));
    txtTag->setObjectName(QStringLiteral("txtTag"));
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    hidden->hide();
    outer->addWidget(hidden);

    L1 = new QTableWidget(0, 4, this);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setHorizontalHeaderLabels({QStringLiteral("AccountsGroupID"), QStringLiteral("Group"), QStringLiteral("Primary"),
                                   QStringLiteral("Under Group")});
    // The hidden first column holds the group id as text. The double-click handler reads it from
    // there, so the column order here and in loaderGroup must stay the same.
    L1->setColumnHidden(0, true);
    L1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    L1->setSelectionBehavior(QAbstractItemView::SelectRows);
    L1->setAlternatingRowColors(true);
    L1->verticalHeader()->hide();
    L1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    outer->addWidget(L1, 1);

    auto *buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(kGroupAdd, this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdclose);
    outer->addLayout(buttons);

    connect(cmdAdd, &QPushButton::clicked, this, &frmAccountsGroup::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAccountsGroup::cmdDelete_Click);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(chkPrimaryGroup, &QCheckBox::toggled, this, &frmAccountsGroup::primaryToggled);
    connect(L1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // A group opened takes the place of the form: over a group being
        // typed it asks first.
        if (!L1->item(row, 0) || !Windows::MayDropEntry(this))
            return;
        // LoadAccountGroupForEdit takes no arguments, so the chosen record travels in these
        // globals and both must be set before the call.
        gOpenContext.clear();
        gOpenRecordID = ModVoucherUpdate::RecordIdValue(L1->item(row, 0)->text());
        LoadAccountGroupForEdit();
    });
    // The element type is spelled out because the boxes are of different classes and a plain
    // braced list would not deduce. A new input needs adding here and in eventFilter to take part
    // in the Enter key order.
    for (QWidget *w : std::initializer_list<QWidget *>{txtAccountsGroupName, chkPrimaryGroup, cboUnderGroup, OpDetailed, OpAnnexure})
        w->installEventFilter(this);

    UnderGroupLOad();
    loaderGroup();
    // Entry stays shut until cmdAdd is pressed once; that first press enables the box and turns
    // the caption into "&Save".
    fraInformation->setEnabled(false);
    cmdDelete->setEnabled(false);
    resize(760, 560);
    Windows::GuardForm(this);
}

void frmAccountsGroup::UnderGroupLOad()
{
    try {
        // The names are fetched before the combo is cleared, so a failed read shows the error and
        // leaves the earlier choices in place.
        const QStringList names = AccountGroups::UnderGroupChoices(gCompanyDb);
        cboUnderGroup->clear();
        cboUnderGroup->addItems(names);
        cboUnderGroup->setCurrentIndex(0);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmAccountsGroup::loaderGroup()
{
    try {
        const QList<AccountGroups::GroupRow> rows = AccountGroups::AllGroups(gCompanyDb);
        // Painting is held back while the rows are rebuilt. Both the normal path and the catch
        // must turn it on again, or the table would stay frozen after an error.
        L1->setUpdatesEnabled(false);
        L1->setRowCount(0);
        for (const AccountGroups::GroupRow &r : rows) {
            const int n = L1->rowCount();
            L1->insertRow(n);
            L1->setItem(n, 0, new QTableWidgetItem(QString::number(r.id)));
            L1->setItem(n, 1, new QTableWidgetItem(r.name));
            auto *tick = new QTableWidgetItem;
            // Enabled alone leaves out the user-checkable flag, so the tick shows the primary
            // state but a click can't change it.
            tick->setFlags(Qt::ItemIsEnabled);
            tick->setCheckState(r.primary ? Qt::Checked : Qt::Unchecked);
            L1->setItem(n, 2, tick);
            L1->setItem(n, 3, new QTableWidgetItem(r.underGroup));
        }
        L1->setUpdatesEnabled(true);
    } catch (const std::exception &e) {
        L1->setUpdatesEnabled(true);
        ShowError(e);
    }
}

// A primary group has no parent, so ticking selects "N.A." and locks the combo. setCurrentText on
// a combo that isn't editable only picks an entry already in the list, so "N.A." has to be among
// the choices. Unticking reloads the list and lands on its first entry; the parent chosen before
// the tick is not restored.
void frmAccountsGroup::primaryToggled(bool on)
{
    if (on) {
        cboUnderGroup->setCurrentText(kGroupNone);
        cboUnderGroup->setEnabled(false);
    } else {
        cboUnderGroup->setEnabled(true);
        UnderGroupLOad();
    }
}

void frmAccountsGroup::LoadAccountGroupForEdit()
{
    ModVoucherUpdate::LoadAccountGroupForEdit();
}

void frmAccountsGroup::cmdAdd_Click()
{
    if (cmdAdd->text() == kGroupAdd) {
        cmdAdd->setText(kAccountsGroupSave);
        fraInformation->setEnabled(true);
        txtAccountsGroupName->setFocus();
        return;
    }
    // Trimming serves this test only: a name of three blanks is refused, while "Cash " goes on to
    // SaveGroup with its trailing blank.
    if (txtAccountsGroupName->text().trimmed().isEmpty()) {
        MsgBox::Show(QStringLiteral("Fill Up Group Name"), MsgBox::vbInformation, QString());
        return;
    }
    // This must be read before the caption is reset further down, since it picks the right to ask
    // for, the kind of save and the closing message.
    const bool isNew = cmdAdd->text() == kAccountsGroupSave;
    if (!MastersHooks::RequireAccountsRight(isNew ? MastersHooks::AccountAction::Add : MastersHooks::AccountAction::Modify))
        return;
    AccountGroups::GroupForm f;
    // An empty id box converts to 0, and "42" to 42.
    f.id = txtAccountsGroupID->text().toLongLong();
    f.name = txtAccountsGroupName->text();
    f.primary = chkPrimaryGroup->isChecked();
    f.underGroup = cboUnderGroup->currentText();
    f.annexure = OpAnnexure->isChecked();
    f.tag = txtTag->text();
    try {
        const AccountGroups::SaveResult r = AccountGroups::SaveGroup(gCompanyDb, f, isNew);
        // A refused save returns with the caption and boxes untouched, so the user can correct the
        // entry and press the same button again.
        if (!r.ok) {
            MsgBox::Show(r.message, MsgBox::vbCritical, QString());
            txtAccountsGroupName->setFocus();
            return;
        }
        txtAccountsGroupID->setText(QString::number(r.id));
        if (isNew)
            txtTag->setText(QStringLiteral("Y"));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // The name has to be copied before the box is cleared below, or closeEvent would hand back an
    // empty text.
    m_lastSaved = txtAccountsGroupName->text();
    MsgBox::Show(isNew ? QStringLiteral("New AccountsGroup has been Added") : QStringLiteral("AccountsGroup has been Updated"),
                 MsgBox::vbInformation);
    txtAccountsGroupName->clear();
    cmdAdd->setText(kGroupAdd);
    fraInformation->setEnabled(false);
    cmdAdd->setFocus();
    loaderGroup();
    Windows::SettleForm(this);
}

// Deletion runs in a fixed order: the user's right, the check that the group may go, the question,
// then the delete. A predefined group or one in use stops with its own message before the question
// is asked.
void frmAccountsGroup::cmdDelete_Click()
{
    if (!MastersHooks::RequireAccountsRight(MastersHooks::AccountAction::Delete))
        return;
    const qint64 id = txtAccountsGroupID->text().toLongLong();
    try {
        const AccountGroups::DeleteResult check = AccountGroups::CheckDeletable(gCompanyDb, id);
        if (check.outcome == AccountGroups::DeleteOutcome::PreDefined) {
            MsgBox::Show(check.message, MsgBox::vbCritical, QStringLiteral("Can Not Delete"));
            return;
        }
        if (check.outcome == AccountGroups::DeleteOutcome::InUse) {
            MsgBox::Show(check.message, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            txtAccountsGroupName->setFocus();
            return;
        }
        if (check.outcome != AccountGroups::DeleteOutcome::Deletable)
            return;
        // The name is read while the record still exists, as the question has to show it.
        const QString name = AccountGroups::GroupById(gCompanyDb, id)->name;
        if (MsgBox::Show(QStringLiteral("Are You Sure To Delete AccountGroup \"%1\"").arg(name),
                         MsgBox::vbYesNo | MsgBox::vbQuestion, QString()) != MsgBox::vbYes) {
            // Answering No turns the button off too, just as a completed deletion does.
            cmdDelete->setEnabled(false);
            return;
        }
        if (AccountGroups::DeleteGroup(gCompanyDb, id).outcome != AccountGroups::DeleteOutcome::Deleted)
            return;
        MsgBox::Show(QStringLiteral("Group Deleted"), MsgBox::vbInformation, QString());
        txtAccountsGroupName->clear();
        cmdDelete->setEnabled(false);
        cmdAdd->setText(kGroupAdd);
        cmdAdd->setFocus();
        loaderGroup();
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Enter moves from name to primary tick to parent group to "Detailed", and from either radio
// button to cmdAdd. With the tick set the combo is disabled and can't take focus, so it is
// skipped. Returning true swallows the key, so the box itself never sees it.
bool frmAccountsGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == txtAccountsGroupName)
                chkPrimaryGroup->setFocus();
            else if (watched == chkPrimaryGroup)
                cboUnderGroup->isEnabled() ? cboUnderGroup->setFocus() : OpDetailed->setFocus();
            else if (watched == cboUnderGroup)
                OpDetailed->setFocus();
            else
                cmdAdd->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && watched == txtAccountsGroupName)
        txtAccountsGroupName->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    return QWidget::eventFilter(watched, event);
}

// Escape arrives here only when the focused child has not used it. It goes through close(), so the
// hand-back in closeEvent runs as it does for the Close button.
void frmAccountsGroup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAccountsGroup::closeEvent(QCloseEvent *event)
{
    // Only the latest save is handed back: after saving "Cash" and then "Bank", the name passed is
    // "Bank". It runs on every close, including one where nothing was saved.
    MasterHandBack::Run(QStringLiteral("frmAccountsGroup"), txtEntryFocus->text(), m_lastSaved);
    QWidget::closeEvent(event);
}
