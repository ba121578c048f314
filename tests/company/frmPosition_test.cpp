#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "UsersTestData.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "company/UserRights.h"
#include "company/frmPosition.h"

using namespace PositionProfile;
namespace R = UserRights;

namespace {

qint64 count(const QString &sql, const QVariantList &params = {})
{
    return gCompanyDb.scalar(sql, params).toLongLong();
}

Position makePosition(const QString &name, qint64 id = 0)
{
    Position p;
    p.id = id;
    p.name = name;
    p.ticks = DefaultTicks();
    return p;
}

}  // namespace

TEST_F(UsersTest, NewPositionGetsIdOneAndOneRowPerEntry)
{
    Position p = makePosition(QStringLiteral("Cashier"));
    p.ticks[R::kPurchase][Delete] = false;
    p.ticks[R::kMasterMenu][View] = false;
    EXPECT_EQ(Save(gCompanyDb, p), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile WHERE PositionID = 1 AND Position1 = 'Cashier'")),
              static_cast<qint64>(Entries().size()));
    QSqlQuery q = gCompanyDb.query(QStringLiteral(
        "SELECT Add1, Modify1, Delete1, Print1, View1 FROM UserProfile WHERE Entry = 'Purchase'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Y");
    EXPECT_EQ(q.value(2).toString(), "N");
    // A column the entry does not keep stays empty; a menu keeps View1 alone.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Print1 FROM UserProfile WHERE Entry = 'Items'")).toString(), "");
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT View1 FROM UserProfile WHERE Entry = 'Master Menu'")).toString(),
              "N");
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Add1 FROM UserProfile WHERE Entry = 'Master Menu'")).toString(),
              "");
    // Entries in the order they are written.
    QStringList order;
    QSqlQuery o = gCompanyDb.query(QStringLiteral("SELECT Entry FROM UserProfile ORDER BY rowid"));
    while (o.next())
        order << o.value(0).toString();
    EXPECT_EQ(order.mid(0, 3), (QStringList{"Order", "Delivery", "Purchase"}));
    EXPECT_EQ(order.at(13), QStringLiteral("Accounts"));
}

TEST_F(UsersTest, PositionNamesRefused)
{
    Save(gCompanyDb, makePosition(QStringLiteral("Cashier")));
    struct Case {
        QString name;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("Enter Position Name")},
        {QStringLiteral("   "), QStringLiteral("Enter Position Name")},
        {QStringLiteral("SUPER USER"),
         QStringLiteral("SUPER USER is the super user's own position and cannot be given to another position.")},
        {QStringLiteral("super user"),
         QStringLiteral("SUPER USER is the super user's own position and cannot be given to another position.")},
        {QStringLiteral("CASHIER"), QStringLiteral("A position named CASHIER already exists.")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CheckName(gCompanyDb, c.name, 0), c.message) << c.name.toStdString();
        EXPECT_THROW(Save(gCompanyDb, makePosition(c.name)), std::invalid_argument);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 1);
    // The position's own name is not a duplicate of itself.
    EXPECT_EQ(CheckName(gCompanyDb, QStringLiteral("cashier"), 1), QString());
}

TEST_F(UsersTest, UpdateRewritesTheRowsUnderTheSameId)
{
    const qint64 id = Save(gCompanyDb, makePosition(QStringLiteral("Cashier")));
    Save(gCompanyDb, makePosition(QStringLiteral("Tailor")));
    // Stray rows under the name (an older database) would otherwise come first.
    AddRightsRow(QStringLiteral("cashier"), R::kPurchase, "Y", "Y", "Y", "Y", "Y", 99);
    Position p = makePosition(QStringLiteral("Cashier"), id);
    p.ticks[R::kPurchase] = {false, false, false, false, false};
    EXPECT_EQ(Save(gCompanyDb, p), id);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile WHERE Position1 = 'Cashier'")),
              static_cast<qint64>(Entries().size()));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile WHERE PositionID = ?"), {id}),
              static_cast<qint64>(Entries().size()));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile WHERE Position1 = 'Tailor'")),
              static_cast<qint64>(Entries().size()));
    gUserPosition = QStringLiteral("Cashier");
    EXPECT_FALSE(R::AllowAction(R::kPurchase, R::Right::Add));
}

TEST_F(UsersTest, RenameCarriesRowsAndUsersDeleteRemovesThem)
{
    const qint64 id = Save(gCompanyDb, makePosition(QStringLiteral("Cashier")));
    AddUser(5, QStringLiteral("Meena"), QStringLiteral("cashier"));
    Save(gCompanyDb, makePosition(QStringLiteral("Counter Staff"), id));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile WHERE Position1 = 'Cashier'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT UserPosition FROM Users WHERE UserID = 5")).toString(),
              QStringLiteral("Counter Staff"));
    gUserPosition = QStringLiteral("Counter Staff");
    EXPECT_TRUE(R::AllowAction(R::kPurchase, R::Right::Add));

    Remove(gCompanyDb, id);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 0);
    // The user keeps the name of a deleted position, and with it no rights.
    EXPECT_FALSE(R::AllowAction(R::kPurchase, R::Right::Add));
    EXPECT_FALSE(R::MenuVisible(R::kMasterMenu));
}

TEST_F(UsersTest, LoadShowsTheRightsInForce)
{
    Position p = makePosition(QStringLiteral("Cashier"));
    p.ticks[R::kGSTReportMenu][View] = false;
    const qint64 id = Save(gCompanyDb, p);
    gCompanyDb.exec(QStringLiteral("DELETE FROM UserProfile WHERE Entry = 'Items'"));
    const Position back = Load(gCompanyDb, id);
    EXPECT_EQ(back.name, QStringLiteral("Cashier"));
    EXPECT_FALSE(back.ticks.value(R::kGSTReportMenu)[View]);
    EXPECT_TRUE(back.ticks.value(R::kDisplayMenu)[View]);
    EXPECT_TRUE(back.ticks.value(R::kPurchase)[Delete]);
    // No row for the entry: it grants nothing, so nothing is shown ticked.
    EXPECT_FALSE(back.ticks.value(R::kItems)[Add]);
}

class PositionWindowTest : public UsersTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        UsersTest::TearDown();
    }
};

TEST_F(PositionWindowTest, SaveUpdateDeleteThroughTheWindow)
{
    auto *w = Windows::Show<frmPosition>();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->fraList->isVisible());
    EXPECT_FALSE(w->fraRights->isEnabled());
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    EXPECT_FALSE(w->box(R::kOrder, Add)->isChecked());
    EXPECT_TRUE(w->box(R::kPurchase, Add)->isChecked());
    EXPECT_FALSE(w->box(R::kUser, Delete)->isChecked());
    EXPECT_TRUE(w->box(R::kSideMenubar, View)->isChecked());
    EXPECT_EQ(w->box(R::kMasterMenu, View)->objectName(), QStringLiteral("chkLockMaster"));
    EXPECT_EQ(w->box(R::kAccountVoucher, Print)->objectName(), QStringLiteral("chkAVPrint"));
    EXPECT_EQ(w->box(R::kItems, Print), nullptr);

    w->cmdNew->click();
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(w->fraRights->isEnabled());
    w->cmdNew->click();  // empty name
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Enter Position Name"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 0);

    w->txtPositionName->setText(QStringLiteral("Counter"));
    w->box(R::kMasterMenu, View)->setChecked(false);
    w->box(R::kPurchase, Delete)->setChecked(false);
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("New Position has been Added"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    EXPECT_TRUE(w->txtPositionName->text().isEmpty());
    ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->lv1->topLevelItem(0)->text(1), QStringLiteral("Counter"));

    w->cmdExport->click();
    EXPECT_TRUE(w->fraList->isVisible());
    SaveWindowPng(w, QStringLiteral("frmPosition"));
    w->cmdExport->click();
    EXPECT_FALSE(w->fraList->isVisible());
    w->cmdExport->click();
    ClickWidget(w->lblList);
    EXPECT_FALSE(w->fraList->isVisible());

    // Reopen: boxes come back from the rows, Update keeps the id.
    w->box(R::kMasterMenu, View)->setChecked(true);
    w->box(R::kPurchase, Delete)->setChecked(true);
    // The ticks changed since the save are an entry the opening drops: Yes.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->OpenListItem(0);
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->txtPositionName->text(), QStringLiteral("Counter"));
    EXPECT_EQ(w->txtPositionID->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->box(R::kMasterMenu, View)->isChecked());
    EXPECT_FALSE(w->box(R::kPurchase, Delete)->isChecked());
    w->box(R::kPurchase, Print)->setChecked(false);
    w->cmdNew->click();
    // An update says so; only a new position was added.
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Position has been Updated"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Print1 FROM UserProfile WHERE Entry='Purchase'")).toString(), "N");

    // A second position named SUPER USER is refused.
    w->cmdNew->click();
    w->txtPositionName->setText(QStringLiteral("Super User"));
    w->cmdNew->click();
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("SUPER USER is")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 1);
    w->txtPositionName->clear();
    w->cmdNew->setText(QStringLiteral("&New"));

    // Delete, answered No then Yes.
    w->OpenListItem(0);
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdDelete->click();
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 1);
    w->OpenListItem(0);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Position Delete"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Position1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserProfile")), 0);
    EXPECT_EQ(w->lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
}
