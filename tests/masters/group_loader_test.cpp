// Reopening an account group: the column rules of the loader, the context
// words, the round trip through Update, and the openers (the group list's
// double-click and the edit button of the account master's group box).

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/AccountGroups.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmAccounts.h"
#include "masters/frmAccountsGroup.h"
#include "master_loader_fixture.h"
#include "support/TestEnv.h"

namespace {

using ModVoucherUpdate::ParentList;

// Stored account groups are reopened here and compared with what the edit window should show. Rows
// go in raw or through AccountGroups::SaveGroup, then come back either as plain box values from
// the lookup functions or through LoadAccountGroupForEdit, which fills frmAccountsGroup. That
// loader takes no arguments: the wanted record travels in gOpenContext, gOpenRecordName and
// gOpenRecordID, so these must be set before each call. Results are judged by the window's boxes,
// the message box history and a text dump of the whole table.
class GroupLoaderTest : public MasterLoaderTest {
protected:
    // A stored group row exactly as given (Null where the variant is null).
    qint64 rawGroup(qint64 id, const QVariant &name, const QVariant &primary, const QVariant &under, const QVariant &ot1,
                    const QVariant &tag = QStringLiteral("Y"))
    {
        // The values are bound in column order, so tag comes before ot1 here although it is the
        // last parameter. UnderGroupID is 0 in each raw row; the parent is given by its name
        // alone.
        gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, PrimaryGroup, "
                                       "UnderGroupID, UnderGroup, DC, Tag, OT1) VALUES (?,?,?,0,?,'D',?,?)"),
                        {id, name, primary, under, tag, ot1});
        return id;
    }
    // One text for the whole table in a fixed order, so two dumps are equal only when no row and
    // no column has changed.
    static std::string allGroups()
    {
        return QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM AccountsGroup ORDER BY AccountsGroupID"));
    }
};

TEST_F(GroupLoaderTest, ColumnRules)
{
    const QVariant null;
    struct Case {
        QVariant primary, under, ot1, tag;
        bool ticked;
        ParentList parent;
        QString underName;
        bool annexure;
        QString tagText;
    };
    // Only a capital "Y" ticks the primary box, yet the row with "y" still expects the parent list
    // cut down to its none entry. OT1 is compared without regard to case but as a whole:
    // "ANNEXURE" counts, "Annexure " with its trailing space falls back to detailed, as null does.
    const Case cases[] = {
        {"Y", "N.A.", "Annexure", "N", true, ParentList::OnlyNone, {}, true, "N"},
        {"y", "", "ANNEXURE", "Y", false, ParentList::OnlyNone, {}, true, "Y"},
        {null, null, "annexure", null, false, ParentList::FullNone, {}, true, {}},
        {"N", "Sale", "Detailed", "Y", false, ParentList::FullNamed, "Sale", false, "Y"},
        {"N", "Sale", null, "Y", false, ParentList::FullNamed, "Sale", false, "Y"},
        {"N", "Sale", "Annexure ", "Y", false, ParentList::FullNamed, "Sale", false, "Y"},
    };
    qint64 id = 500;
    for (const Case &c : cases) {
        // The six rows get the ids 501 to 506 and the names G501 to G506, so the id printed by a
        // failing check points at its row in the table.
        ++id;
        rawGroup(id, QStringLiteral("G%1").arg(id), c.primary, c.under, c.ot1, c.tag);
        const auto b = ModVoucherUpdate::AccountGroupBoxesForEdit(gCompanyDb, id);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->id, QString::number(id));
        EXPECT_EQ(b->name, QStringLiteral("G%1").arg(id));
        EXPECT_EQ(b->primary, c.ticked) << id;
        EXPECT_EQ(b->parent, c.parent) << id;
        EXPECT_EQ(b->underGroup, c.underName) << id;
        EXPECT_EQ(b->annexure, c.annexure) << id;
        EXPECT_EQ(b->tag, c.tagText) << id;
    }
    EXPECT_FALSE(ModVoucherUpdate::AccountGroupBoxesForEdit(gCompanyDb, 9999));
    // A row without a name is another outcome than a row that is not there: id 9999 gives an empty
    // optional, while 601 exists and throws LoadStopped.
    rawGroup(601, null, "N", "Sale", null);
    EXPECT_THROW(ModVoucherUpdate::AccountGroupBoxesForEdit(gCompanyDb, 601), ModVoucherUpdate::LoadStopped);
    // The loading stops after the id box, with the error box; Save keeps its caption.
    MsgBox::History().clear();
    // Through the window the exception must not reach the caller; it has to end as one message
    // box. The history was emptied first, so the count of 1 below belongs to this load alone.
    openById(ModVoucherUpdate::LoadAccountGroupForEdit, 601);
    auto *w = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtAccountsGroupID->text(), QStringLiteral("601"));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Add"));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Error 94\n Invalid use of Null"));
}

TEST_F(GroupLoaderTest, ContextWordsAndWholeNames)
{
    // The names carry characters that a pattern match would read as wildcards or sets, and a quote
    // that would end an SQL text. "Abc" is the bystander that "A*" or "a?c" would hit if they were
    // taken as patterns.
    rawGroup(701, QStringLiteral("Shop #1"), "N", "Sale", QVariant());
    rawGroup(702, QStringLiteral("A*"), "N", "Sale", QVariant());
    rawGroup(703, QStringLiteral("Abc"), "N", "Sale", QVariant());
    rawGroup(704, QStringLiteral("O'Brien [Old]"), "N", "Sale", QVariant());
    struct Case {
        QString context, name;
        qint64 id;
        std::optional<qint64> found;
    };
    // The word "Master", in exactly this case, selects the lookup by name, and the name itself is
    // compared without case. With other words the id decides: "Ledger" with the name "Shop #1" and
    // id 702 finds 702, not 701. Id 0 finds nothing.
    const Case cases[] = {
        {"Master", "Shop #1", 0, 701},
        {"Master", "shop #1", 0, 701},
        {"Master", "Shop 1", 0, std::nullopt},   // "#" is no digit pattern
        {"Master", "A*", 0, 702},                 // not every group beginning with A
        {"Master", "a?c", 0, std::nullopt},
        {"Master", "o'brien [old]", 0, 704},
        {"Master", "", 703, std::nullopt},        // by name: the id is not looked at
        {"master", "Abc", 703, 703},              // another word: by id
        {"", "Abc", 0, std::nullopt},
        {"Ledger", "Shop #1", 702, 702},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ModVoucherUpdate::FindAccountGroupForEdit(gCompanyDb, c.context, c.name, c.id), c.found)
            << c.context.toStdString() << " / " << c.name.toStdString();
}

TEST_F(GroupLoaderTest, RoundTripThroughUpdateChangesNoRow)
{
    AccountGroups::GroupForm f;
    f.name = QStringLiteral("Tailoring Income");
    f.underGroup = QStringLiteral("Direct Incomes");
    f.annexure = true;
    // The id of this first group is kept, because it is the one reopened and updated below.
    const AccountGroups::SaveResult r = AccountGroups::SaveGroup(gCompanyDb, f, true);
    ASSERT_TRUE(r.ok);
    // The same form is changed into its opposite, a primary group with detailed display, so that
    // showing it first leaves the window in the state most unlike the first group.
    f.name = QStringLiteral("Top Shelf");
    f.underGroup = QStringLiteral("N.A.");
    f.primary = true;
    f.annexure = false;
    ASSERT_TRUE(AccountGroups::SaveGroup(gCompanyDb, f, true).ok);
    // Taken after both saves, so an Update that wrote to the wrong one of the two groups would
    // show as well.
    const std::string before = allGroups();

    for (const QString &other : {QStringLiteral("Top Shelf"), QStringLiteral("Sundry Debtors")}) {
        // The window shows another group first, then the saved one.
        gOpenContext = QStringLiteral("Master");
        // With the word "Master" this name picks the group that is shown first.
        gOpenRecordName = other;
        ModVoucherUpdate::LoadAccountGroupForEdit();
        // Emptying the word moves the lookup over to the id; left at "Master", the name would
        // decide and the id set next would be ignored.
        gOpenContext.clear();
        gOpenRecordID = r.id;
        ModVoucherUpdate::LoadAccountGroupForEdit();
        auto *w = Windows::Find<frmAccountsGroup>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
        // These four are the boxes in which "Top Shelf" differs: a primary group leaves the tick
        // set and the parent list switched off, and the second load has to undo both.
        EXPECT_TRUE(w->OpAnnexure->isChecked());
        EXPECT_EQ(w->cboUnderGroup->currentText(), QStringLiteral("Direct Incomes"));
        EXPECT_FALSE(w->chkPrimaryGroup->isChecked());
        EXPECT_TRUE(w->cboUnderGroup->isEnabled());
        // Nothing is edited before the click, so a value left from the other group or lost in
        // loading would be written back and change the dump.
        w->cmdAdd->click();
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("AccountsGroup has been Updated"));
        EXPECT_EQ(allGroups(), before);
    }
}

TEST_F(GroupLoaderTest, OpenersFillTheGroupWindow)
{
    rawGroup(801, QStringLiteral("Primary One"), "Y", "N.A.", "Detailed", "N");
    auto *w = Windows::Show<frmAccountsGroup>();
    w->loaderGroup();
    int row = -1;
    // The list is searched by name because the table holds other groups too. The row stays -1 when
    // nothing matches, and the check after the loop stops the test before that is used as an
    // index.
    for (int i = 0; i < w->L1->rowCount(); ++i)
        if (w->L1->item(i, 1)->text() == QLatin1String("Primary One"))
            row = i;
    ASSERT_GE(row, 0);
    gOpenContext = QStringLiteral("Master");  // left over from an earlier F1
    gOpenRecordName = QStringLiteral("Sundry Debtors");
    // The signal is sent directly in place of a mouse action. The handler must open the clicked
    // row; if the left-over word and name were followed, "Sundry Debtors" would appear.
    emit w->L1->cellDoubleClicked(row, 1);
    EXPECT_EQ(w->txtAccountsGroupName->text(), QStringLiteral("Primary One"));
    EXPECT_TRUE(w->chkPrimaryGroup->isChecked());
    // A primary group has no parent to choose, so the list holds a single entry and is switched
    // off.
    EXPECT_EQ(w->cboUnderGroup->count(), 1);
    EXPECT_FALSE(w->cboUnderGroup->isEnabled());
    EXPECT_TRUE(w->OpDetailed->isChecked());
    EXPECT_TRUE(w->fraInformation->isEnabled());
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
    SaveWindowPng(w, QStringLiteral("group_loader_update"));
    Windows::Close(w);
    // Deferred deletes wait for an event loop, which does not run here, so they are delivered by
    // hand. The closed window is then out of the way before the next opener, and w must not be
    // used until it is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The account master's edit button beside its group box.
    auto *acc = Windows::Show<frmAccounts>();
    acc->cboAccountsGroupName->setCurrentText(QStringLiteral("Sundry Debtors"));
    acc->cmdEdit1->click();
    w = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtAccountsGroupName->text(), QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
}

}  // namespace
