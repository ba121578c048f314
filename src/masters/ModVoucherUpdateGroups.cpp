// The account group loader.

#include <QtCore/QScopeGuard>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmAccountsGroup.h"

namespace ModVoucherUpdate {

LoadStopped::LoadStopped(const QString &what) : std::runtime_error(what.toStdString()) {}

QWidget *ShowLoaderWindow(const QString &window, bool found)
{
    const bool wasOpen = Windows::Find(window) != nullptr;
    QWidget *w = Windows::Show(window);
    if (w && !found && !wasOpen)
        if (auto *del = w->findChild<QPushButton *>(QStringLiteral("cmdDelete")))
            del->setEnabled(false);  // a new record: nothing to delete
    return w;
}

void ShowInvalidNull()
{
    MsgBox::Show(ErrorText(94, QStringLiteral("Invalid use of Null")), MsgBox::vbInformation, QString());
}

std::optional<qint64> FindMasterForEdit(const Db &db, const QString &table, const QString &idColumn,
                                        const QString &nameColumn, const QString &loaderWord, const QString &context,
                                        const QString &name, qint64 id)
{
    // Names are unique; should two differ only in letter case, the loader
    // ends on the last, as a loader that writes every row found in turn would.
    const bool byName = !loaderWord.isEmpty() && LooksUpByName(context, loaderWord);
    const QVariant v =
        byName ? db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 DESC LIMIT 1").arg(idColumn, table, nameColumn),
                           {name})
               : db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(idColumn, table), {id});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<qint64> FindAccountGroupForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    return FindMasterForEdit(db, QStringLiteral("AccountsGroup"), QStringLiteral("AccountsGroupID"),
                             QStringLiteral("AccountsGroupName"), kAccountGroupNameWord, context, name, id);
}

std::optional<AccountGroupBoxes> AccountGroupBoxesForEdit(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountsGroupID, AccountsGroupName, Tag, PrimaryGroup, UnderGroup, OT1 "
                                          "FROM AccountsGroup WHERE AccountsGroupID = ?"),
                           {id});
    if (!q.next())
        return std::nullopt;
    if (q.value(0).isNull() || q.value(1).isNull())
        throw LoadStopped(QStringLiteral("Invalid use of Null"));
    AccountGroupBoxes b;
    b.id = PlainNumber(q.value(0).toDouble());
    b.name = q.value(1).toString();
    b.tag = q.value(2).isNull() ? QString() : q.value(2).toString();
    b.primary = !q.value(3).isNull() && q.value(3).toString() == QLatin1String("Y");
    const QVariant under = q.value(4);
    if (under.isNull()) {
        b.parent = ParentList::FullNone;
    } else if (under.toString().isEmpty() || under.toString() == QLatin1String("N.A.")) {
        b.parent = ParentList::OnlyNone;
    } else {
        b.parent = ParentList::FullNamed;
        b.underGroup = under.toString();
    }
    // The group window saves "Annexure", the account import "ANNEXURE": both
    // mean the annexure layout.
    b.annexure = q.value(5).toString().compare(QLatin1String("Annexure"), Qt::CaseInsensitive) == 0;
    return b;
}

void LoadAccountGroupForEdit()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmAccountsGroup")))
        return;
    std::optional<AccountGroupBoxes> boxes;
    std::optional<qint64> id;
    try {
        id = FindAccountGroupForEdit(gCompanyDb, gOpenContext, gOpenRecordName, gOpenRecordID);
        if (id)
            boxes = AccountGroupBoxesForEdit(gCompanyDb, *id);
    } catch (const LoadStopped &) {
        // A group found has an id; its missing name ends the loading after
        // the id box, the window keeping its mode.
        if (auto *w = static_cast<frmAccountsGroup *>(Windows::Show(QStringLiteral("frmAccountsGroup"))))
            w->txtAccountsGroupID->setText(QString::number(*id));
        ShowInvalidNull();
        return;
    } catch (const std::exception &e) {
        // A lookup that cannot run ends the loading before the window opens.
        ShowInfoError(e);
        return;
    }
    auto *w = static_cast<frmAccountsGroup *>(Windows::Show(QStringLiteral("frmAccountsGroup")));
    if (!w || !boxes)
        return;  // nothing found: the window keeps its mode and boxes
    // What the loader leaves in the boxes is the record as stored.
    const auto settled = qScopeGuard([w] { Windows::SettleForm(w); });
    w->txtAccountsGroupID->setText(boxes->id);
    w->txtAccountsGroupName->setText(boxes->name);
    w->txtTag->setText(boxes->tag);
    // The tick's reaction runs whether or not the tick changes.
    w->chkPrimaryGroup->blockSignals(true);
    w->chkPrimaryGroup->setChecked(boxes->primary);
    w->chkPrimaryGroup->blockSignals(false);
    w->primaryToggled(boxes->primary);
    switch (boxes->parent) {
    case ParentList::OnlyNone:
        w->cboUnderGroup->clear();
        w->cboUnderGroup->addItem(QStringLiteral("N.A."));
        w->cboUnderGroup->setCurrentIndex(0);
        break;
    case ParentList::FullNone:
        w->UnderGroupLOad();
        break;
    case ParentList::FullNamed: {
        w->UnderGroupLOad();
        const int i = w->cboUnderGroup->findText(boxes->underGroup, Qt::MatchFixedString);
        if (i >= 0)
            w->cboUnderGroup->setCurrentIndex(i);
        else
            w->cboUnderGroup->setCurrentText(boxes->underGroup);
        break;
    }
    }
    (boxes->annexure ? w->OpAnnexure : w->OpDetailed)->setChecked(true);
    w->fraInformation->setEnabled(true);
    w->txtAccountsGroupName->setFocus();
    w->cmdDelete->setEnabled(true);
    w->cmdAdd->setText(QStringLiteral("&Update"));
}

}  // namespace ModVoucherUpdate
