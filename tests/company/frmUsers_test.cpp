#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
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
#include "company/frmUsers.h"

namespace R = UserRights;

namespace {

QString column(qint64 id, const char *col)
{
    return gCompanyDb.scalar(QStringLiteral("SELECT %1 FROM Users WHERE UserID = ?").arg(QLatin1String(col)), {id})
        .toString();
}

qint64 savePosition(const QString &name)
{
    PositionProfile::Position p;
    p.name = name;
    p.ticks = PositionProfile::DefaultTicks();
    return PositionProfile::Save(gCompanyDb, p);
}

}  // namespace

TEST_F(UsersTest, UsersAddedChangedInPlaceAndRefused)
{
    savePosition(QStringLiteral("Cashier"));
    AddUser(2, QStringLiteral("Admin"), R::kSuperUser, QStringLiteral("boss"));
    gCompanyDb.exec(QStringLiteral("UPDATE Users SET UserFullName = 'Ramesh Kumar' WHERE UserID = 2"));

    const qint64 id = UserAccounts::Add(gCompanyDb, {0, QStringLiteral("Meena"), QStringLiteral("Cashier"), QStringLiteral("pin1"),
                                       QStringLiteral("M1")},
                          R::kSuperUser);
    EXPECT_EQ(id, 3);
    EXPECT_TRUE(VerifyUserPassword(column(id, "Password"), QStringLiteral("PIN1")));
    EXPECT_EQ(column(id, "Password"), column(id, "Password1"));
    EXPECT_FALSE(column(id, "Password").contains(QStringLiteral("PIN1"), Qt::CaseInsensitive));

    struct Case {
        UserAccounts::User user;
        bool update;
        QString message;
    } refused[] = {
        {{0, QString(), QStringLiteral("Cashier"), QStringLiteral("x"), {}}, false, QStringLiteral("Enter User Name")},
        {{0, QStringLiteral("  "), QStringLiteral("Cashier"), QStringLiteral("x"), {}}, false,
         QStringLiteral("Enter User Name")},
        {{0, QStringLiteral("MEENA"), QStringLiteral("Cashier"), QStringLiteral("x"), {}}, false,
         QStringLiteral("A user named MEENA already exists.")},
        {{id, QStringLiteral("admin"), QStringLiteral("Cashier"), {}, {}}, true,
         QStringLiteral("A user named admin already exists.")},
        {{0, QStringLiteral("Ravi"), QString(), QStringLiteral("x"), {}}, false, QStringLiteral("Select Position")},
        {{0, QStringLiteral("Ravi"), QStringLiteral("Nobody"), QStringLiteral("x"), {}}, false,
         QStringLiteral("Select Position")},
        {{0, QStringLiteral("Ravi"), QStringLiteral("Cashier"), QString(), {}}, false, QStringLiteral("Enter Password")},
        {{99, QStringLiteral("Ravi"), QStringLiteral("Cashier"), {}, {}}, true,
         QStringLiteral("Select a user from the list first.")},
    };
    for (const auto &c : refused) {
        EXPECT_EQ(UserAccounts::CheckSave(gCompanyDb, c.user, c.update, R::kSuperUser), c.message) << c.user.name.toStdString();
        if (c.update)
            EXPECT_THROW(UserAccounts::Update(gCompanyDb, c.user, R::kSuperUser), std::invalid_argument);
        else
            EXPECT_THROW(UserAccounts::Add(gCompanyDb, c.user, R::kSuperUser), std::invalid_argument);
    }
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Users")).toLongLong(), 2);

    // Update in place: the id, the full name and (box empty) the password stay.
    const QString before = column(2, "Password");
    UserAccounts::Update(gCompanyDb, {2, QStringLiteral("Administrator"), R::kSuperUser, QString(), QStringLiteral("A9")},
           R::kSuperUser);
    EXPECT_EQ(column(2, "UserName"), QStringLiteral("Administrator"));
    EXPECT_EQ(column(2, "UserFullName"), QStringLiteral("Ramesh Kumar"));
    EXPECT_EQ(column(2, "OT1"), QStringLiteral("A9"));
    EXPECT_EQ(column(2, "Password"), before);
    // A typed password replaces both copies.
    UserAccounts::Update(gCompanyDb, {2, QStringLiteral("Administrator"), R::kSuperUser, QStringLiteral("new"), {}}, R::kSuperUser);
    EXPECT_TRUE(VerifyUserPassword(column(2, "Password"), QStringLiteral("NEW")));
    EXPECT_TRUE(VerifyUserPassword(column(2, "Password1"), QStringLiteral("new")));
    EXPECT_FALSE(VerifyUserPassword(column(2, "Password"), QStringLiteral("boss")));

    // A password an older database holds in clear is hashed at the next save.
    gCompanyDb.exec(QStringLiteral("UPDATE Users SET Password = 'old', Password1 = 'old' WHERE UserID = ?"), {id});
    UserAccounts::Update(gCompanyDb, {id, QStringLiteral("Meena"), QStringLiteral("Cashier"), {}, {}}, R::kSuperUser);
    EXPECT_TRUE(IsHashedUserPassword(column(id, "Password")));
    EXPECT_TRUE(VerifyUserPassword(column(id, "Password1"), QStringLiteral("OLD")));
}

TEST_F(UsersTest, OnlyASuperUserMayTouchASuperUser)
{
    savePosition(QStringLiteral("Manager"));
    gCompanyDb.exec(QStringLiteral("UPDATE UserProfile SET Delete1='Y' WHERE Entry='User'"));
    AddUser(2, QStringLiteral("Owner"), R::kSuperUser, QStringLiteral("boss"));
    AddUser(3, QStringLiteral("Sunil"), QStringLiteral("Manager"));
    const QString manager = QStringLiteral("Manager");

    EXPECT_FALSE(UserAccounts::PositionChoices(gCompanyDb, manager).contains(R::kSuperUser));
    EXPECT_TRUE(UserAccounts::PositionChoices(gCompanyDb, R::kSuperUser).endsWith(R::kSuperUser));
    EXPECT_EQ(UserAccounts::CheckSave(gCompanyDb, {2, QStringLiteral("Owner"), R::kSuperUser, QStringLiteral("hack"), {}}, true, manager),
              QStringLiteral("Only a super user can change a super user."));
    EXPECT_EQ(UserAccounts::CheckSave(gCompanyDb, {0, QStringLiteral("Mole"), R::kSuperUser, QStringLiteral("x"), {}}, false, manager),
              QStringLiteral("Only a super user can give the SUPER USER position."));
    EXPECT_EQ(UserAccounts::CheckRemove(gCompanyDb, 2, manager), QStringLiteral("Only a super user can delete a super user."));
    EXPECT_TRUE(UserAccounts::CheckRemove(gCompanyDb, 3, manager).isEmpty());
    EXPECT_TRUE(VerifyUserPassword(column(2, "Password"), QStringLiteral("boss")));

    // Rights on "User" are enforced by the functions themselves.
    gCompanyDb.exec(QStringLiteral("UPDATE UserProfile SET Add1='N', Modify1='N', Delete1='N' WHERE Entry='User'"));
    EXPECT_EQ(UserAccounts::CheckSave(gCompanyDb, {0, QStringLiteral("Ravi"), manager, QStringLiteral("x"), {}}, false, manager),
              QStringLiteral("You are not allowed to add in User."));
    EXPECT_EQ(UserAccounts::CheckSave(gCompanyDb, {3, QStringLiteral("Sunil"), manager, {}, {}}, true, manager),
              QStringLiteral("You are not allowed to modify in User."));
    EXPECT_THROW(UserAccounts::Remove(gCompanyDb, 3, manager), std::invalid_argument);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Users")).toLongLong(), 2);
}

TEST_F(UsersTest, ListBeginsWithTheSearchText)
{
    AddUser(2, QStringLiteral("Owner"), R::kSuperUser);
    AddUser(3, QStringLiteral("Meena"), QStringLiteral("Cashier"));
    AddUser(4, QStringLiteral("mehul"), QStringLiteral("Cashier"));
    AddUser(5, QStringLiteral("50%off"), QStringLiteral("Cashier"));
    auto names = [](const std::vector<UserAccounts::StoredUser> &users) {
        QStringList n;
        for (const auto &u : users)
            n << u.name;
        return n;
    };
    EXPECT_EQ(names(UserAccounts::List(gCompanyDb, QStringLiteral("ME"))), (QStringList{"Meena", "mehul"}));
    EXPECT_EQ(names(UserAccounts::List(gCompanyDb, QString())).size(), 4);
    EXPECT_TRUE(UserAccounts::List(gCompanyDb, QStringLiteral("zz")).empty());
    EXPECT_EQ(names(UserAccounts::List(gCompanyDb, QStringLiteral("5_"))), QStringList());  // typed text is literal
    EXPECT_EQ(names(UserAccounts::List(gCompanyDb, QStringLiteral("50%"))), QStringList{"50%off"});
}

class UsersWindowTest : public UsersTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        UsersTest::TearDown();
    }
};

TEST_F(UsersWindowTest, SuperUserAddsChangesAndDeletesUsers)
{
    savePosition(QStringLiteral("Cashier"));
    AddUser(2, QStringLiteral("Owner"), R::kSuperUser, QStringLiteral("boss"));
    gUserPosition = R::kSuperUser;

    auto *w = Windows::Show<frmUsers>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("User's Information"));
    EXPECT_FALSE(w->fraUser->isEnabled());
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("#Count : 1"));
    EXPECT_EQ(w->cboPosition->count(), 2);
    EXPECT_EQ(w->cboPosition->itemText(1), R::kSuperUser);
    EXPECT_TRUE(w->lblShow->isVisibleTo(w));

    // Add.
    w->cmdAdd->click();
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(w->fraUser->isEnabled());
    w->txtUserName->setText(QStringLiteral("Meena"));
    w->cboPosition->setCurrentIndex(0);
    w->txtPassword->setText(QStringLiteral("pin1"));
    w->txtUserCode->setText(QStringLiteral("M1"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("New User has been Added"));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&New"));
    EXPECT_TRUE(w->txtUserName->text().isEmpty());
    EXPECT_EQ(w->txtUserID->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("#Count : 2"));

    // Refused: a duplicate, then an empty name; nothing is written.
    w->cmdAdd->click();
    w->txtUserName->setText(QStringLiteral("meena"));
    w->txtPassword->setText(QStringLiteral("x"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("A user named meena already exists."));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    w->txtUserName->clear();
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Enter User Name"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Users")).toLongLong(), 2);

    // Load Meena: the password box stays empty; Update keeps her id and password.
    w->txtSearch->setText(QStringLiteral("mee"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(1), QStringLiteral("1"));
    // The refused entry still holds its password: the opening asks first.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->OpenListItem(0);
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->txtUserName->text(), QStringLiteral("Meena"));
    EXPECT_EQ(w->cboPosition->currentText(), QStringLiteral("Cashier"));
    EXPECT_EQ(w->txtUserCode->text(), QStringLiteral("M1"));
    EXPECT_TRUE(w->txtPassword->text().isEmpty());
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    const QString hash = column(3, "Password");
    w->txtUserName->setText(QStringLiteral("Meena K"));
    SaveWindowPng(w, QStringLiteral("frmUsers"));
    w->cmdAdd->click();
    // An update says so; only a new user was added.
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("User has been Updated"));
    EXPECT_EQ(column(3, "UserName"), QStringLiteral("Meena K"));
    EXPECT_EQ(column(3, "Password"), hash);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Users")).toLongLong(), 2);

    // The password is shown only as typed, and masked again on focus.
    w->txtPassword->setText(QStringLiteral("typed"));
    ClickWidget(w->lblShow);
    EXPECT_EQ(w->txtPassword->echoMode(), QLineEdit::Normal);

    // Delete: No keeps the user, Yes removes it.
    w->txtSearch->clear();
    MsgBox::ScriptAnswer(MsgBox::vbYes);  // the password typed above goes
    w->OpenListItem(0);  // "Meena K" sorts first
    ASSERT_EQ(w->txtUserID->text(), QStringLiteral("3"));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdDelete->click();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Users")).toLongLong(), 2);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("User Delete"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Users")).toLongLong(), 1);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("#Count : 1"));
}

TEST_F(UsersWindowTest, OrdinaryUserSeesOnlyWhatThePositionAllows)
{
    savePosition(QStringLiteral("Cashier"));  // User: add, modify; no delete
    AddUser(2, QStringLiteral("Owner"), R::kSuperUser);
    AddUser(3, QStringLiteral("Meena"), QStringLiteral("Cashier"));
    gUserPosition = QStringLiteral("Cashier");

    auto *w = Windows::Show<frmUsers>();
    EXPECT_TRUE(w->cmdAdd->isVisibleTo(w));
    EXPECT_FALSE(w->lblShow->isVisibleTo(w));
    EXPECT_FALSE(w->cmdDelete->isVisibleTo(w));
    for (int i = 0; i < w->cboPosition->count(); ++i)
        EXPECT_NE(w->cboPosition->itemText(i), R::kSuperUser);

    // The super user's row can be looked at but not changed.
    w->OpenListItem(1);  // "Owner"
    ASSERT_EQ(w->txtUserName->text(), QStringLiteral("Owner"));
    EXPECT_FALSE(w->cmdAdd->isVisibleTo(w));
    EXPECT_FALSE(w->cmdDelete->isVisibleTo(w));

    // Meena can be changed: Modify is allowed.
    w->OpenListItem(0);
    EXPECT_TRUE(w->cmdAdd->isVisibleTo(w));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
    EXPECT_FALSE(w->cmdDelete->isVisibleTo(w));

    // A position without a "User" row keeps nothing: New is hidden at opening.
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gUserPosition = QStringLiteral("Unknown");
    w = Windows::Show<frmUsers>();
    EXPECT_FALSE(w->cmdAdd->isVisibleTo(w));
}
