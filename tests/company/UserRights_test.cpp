#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "UsersTestData.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "company/UserRights.h"
#include "company/frmPosition.h"
#include "company/frmUsers.h"

using namespace UserRights;

namespace {

// One stored value and the answer expected for it. The menu test uses the same type, where allowed
// stands for "visible". The text in what is printed on failure, because the cases of a table share
// the same EXPECT lines.
struct ActionCase {
    const char *what;
    const char *stored;  // nullptr: no row at all
    bool allowed;
};

}  // namespace

// Action rights are granted by one value only, so anything unexpected refuses. The columns are
// declared COLLATE NOCASE, so an SQL comparison would take "y" for "Y"; the lower-case row holds
// the check to the exact letter.
TEST_F(UsersTest, ActionAllowedOnlyOnExactY)
{
    const ActionCase cases[] = {
        {"Y grants", "Y", true},
        {"N refuses", "N", false},
        {"empty refuses", "", false},
        {"lower-case y refuses", "y", false},
        {"other text refuses", "Yes", false},
        {"no row refuses", nullptr, false},
    };
    gUserPosition = QStringLiteral("Clerk");
    for (const auto &c : cases) {
        // A row left from the case before would be found first and answer for this one, and the
        // case without a row needs the table empty.
        gCompanyDb.exec(QStringLiteral("DELETE FROM UserProfile"));
        // An empty string is not a null pointer, so "" still writes a row; only nullptr leaves the
        // position without one.
        if (c.stored) {
            // The same value goes into all five columns so that one expected answer fits the five
            // rights. Columns with differing values are checked in
            // FirstMatchingRowDecidesAndNamesIgnoreCase.
            const QString v = QString::fromLatin1(c.stored);
            AddRightsRow(QStringLiteral("Clerk"), kPurchase, v, v, v, v, v);
        }
        for (Right r : {Right::Add, Right::Modify, Right::Delete, Right::Print, Right::View})
            EXPECT_EQ(AllowAction(kPurchase, r), c.allowed) << c.what;
    }
}

// Menus follow the opposite default to actions: only an exact "N" hides, so an empty or odd value
// leaves the menu in sight. A missing row is not the same as an empty value and does hide it.
TEST_F(UsersTest, MenuHiddenOnlyOnN)
{
    const ActionCase cases[] = {
        {"N hides", "N", false},
        {"Y shows", "Y", true},
        {"empty shows", "", true},
        {"other text shows", "x", true},
        {"lower-case n shows", "n", true},
        {"no row hides (no rights)", nullptr, false},
    };
    gUserPosition = QStringLiteral("Clerk");
    for (const auto &c : cases) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM UserProfile"));
        // Only the View column gets a value here, because the four action rights have no say in
        // whether a menu shows.
        if (c.stored)
            AddRightsRow(QStringLiteral("Clerk"), kMasterMenu, {}, {}, {}, {}, QString::fromLatin1(c.stored));
        EXPECT_EQ(MenuVisible(kMasterMenu), c.allowed) << c.what;
        EXPECT_EQ(CanOpen(kMasterMenu), c.allowed) << c.what;
    }
}

// Two rows match the same position and entry when case is ignored, and they hold opposite values.
// The answers must come from the first row alone: Add is "N" then "Y" and is refused, Modify is
// "Y" then "N" and is granted, so the rows are neither merged nor overridden by the later one.
TEST_F(UsersTest, FirstMatchingRowDecidesAndNamesIgnoreCase)
{
    AddRightsRow(QStringLiteral("cashier"), QStringLiteral("gst voucher"), "N", "Y", "N", "Y", "Y");
    AddRightsRow(QStringLiteral("Cashier"), kGSTVoucher, "Y", "N", "Y", "N", "N");
    // This row grants everything to another position, so the refusals below also show that rows
    // are picked by position and not by entry alone.
    AddRightsRow(QStringLiteral("Other"), kGSTVoucher, "Y", "Y", "Y", "Y", "Y");
    gUserPosition = QStringLiteral("CASHIER");
    EXPECT_FALSE(AllowAction(kGSTVoucher, Right::Add));
    EXPECT_TRUE(AllowAction(kGSTVoucher, Right::Modify));
    EXPECT_FALSE(AllowAction(kGSTVoucher, Right::Delete));
    EXPECT_TRUE(AllowAction(QStringLiteral("GST VOUCHER"), Right::Print));
    // Rows of another entry give nothing.
    EXPECT_FALSE(AllowAction(kPurchase, Right::Add));
}

// The super user is tested first without rows, which would refuse another position, and then with
// rows that say "N". Both must grant, so the position name has to be decided before the rows
// count.
TEST_F(UsersTest, SuperUserHoldsEveryRightWhateverTheRows)
{
    gUserPosition = kSuperUser;
    EXPECT_TRUE(AllowAction(kPurchase, Right::Delete));
    EXPECT_TRUE(MenuVisible(kGSTReportMenu));
    EXPECT_TRUE(CanOpenWindow(QStringLiteral("frmPosition")));
    // Rows stored under the name by an older database restrict nothing.
    AddRightsRow(kSuperUser, kPurchase, "N", "N", "N", "N", "N");
    AddRightsRow(kSuperUser, kMasterMenu, "", "", "", "", "N");
    EXPECT_TRUE(AllowAction(kPurchase, Right::Delete));
    EXPECT_TRUE(MenuVisible(kMasterMenu));
}

TEST_F(UsersTest, PositionWithoutRowsHasNoRights)
{
    gUserPosition = QStringLiteral("Deleted Position");
    EXPECT_FALSE(AllowAction(kAccounts, Right::Add));
    EXPECT_FALSE(MenuVisible(kDisplayMenu));
    EXPECT_FALSE(CanOpenWindow(QStringLiteral("frmPurchaseGST")));
    EXPECT_FALSE(CanOpenWindow(QStringLiteral("frmPosition")));
    // A window no entry governs opens, unless the menu that holds it is hidden.
    EXPECT_TRUE(CanOpenWindow(QStringLiteral("frmTimeline")));
    // The second argument names the menu holding the window. This position has no row for it, so
    // the menu counts as hidden and takes the window with it.
    EXPECT_FALSE(CanOpenWindow(QStringLiteral("frmTrial"), kDisplayMenu));
    // Same with no company open.
    gCompanyDb.close();
    // With the database closed no row can be read, and that has to end in a refusal just as a
    // missing row does.
    EXPECT_FALSE(AllowAction(kAccounts, Right::Add));
}

// RequireAction gives the same answer as AllowAction but adds a message box on refusal. A granted
// right must stay silent, hence the check of the empty history before the refused call.
TEST_F(UsersTest, RequireActionTellsTheRefusal)
{
    gUserPosition = QStringLiteral("Clerk");
    AddRightsRow(QStringLiteral("Clerk"), kAccounts, "Y", "Y", "N", "", "Y");
    EXPECT_TRUE(RequireAction(kAccounts, Right::Add));
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_FALSE(RequireAction(kAccounts, Right::Delete));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("You are not allowed to delete in Accounts."));
}

// The same Save button serves new and existing records: the Add call judges it by the Add right,
// the Modify call by the Modify right and renames it to Update. With Add "N" and Modify "Y" it is
// hidden by the first call and stays visible through the second.
TEST_F(UsersTest, ButtonPatternFollowsTheRow)
{
    QPushButton save(QStringLiteral("&Save")), del(QStringLiteral("&Delete")), print(QStringLiteral("&Print"));
    // A widget without a parent is invisible until shown, so without this the checks for hidden
    // buttons would pass with no work done.
    for (QWidget *w : {static_cast<QWidget *>(&save), static_cast<QWidget *>(&del), static_cast<QWidget *>(&print)})
        w->setVisible(true);
    gUserPosition = QStringLiteral("Clerk");
    AddRightsRow(QStringLiteral("Clerk"), kPurchase, "N", "Y", "N", "Y", "Y");
    GetUserPositionAdd(kPurchase, &save);
    EXPECT_FALSE(save.isVisible());
    save.setVisible(true);
    GetUserPositionModify(kPurchase, &save, &del, &print);
    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(save.text(), QStringLiteral("&Update"));
    EXPECT_FALSE(del.isVisible());
    EXPECT_TRUE(print.isVisible());

    // The super user's buttons are left as they are.
    gUserPosition = kSuperUser;
    // The Modify call above hid this button. It is shown again so that the check tells whether the
    // super user's call leaves it alone.
    del.setVisible(true);
    GetUserPositionModify(kPurchase, &save, &del, &print);
    EXPECT_TRUE(del.isVisible());
}

// The salt makes two hashes of one password differ, so a stored password can only be checked
// through VerifyUserPassword, never by comparing hash strings. Upper-casing makes "Secret9" and
// "secret9" the same password.
TEST_F(UsersTest, PasswordsAreSaltedHashesComparedUpperCased)
{
    const QString a = HashUserPassword(QStringLiteral("Secret9"));
    const QString b = HashUserPassword(QStringLiteral("Secret9"));
    EXPECT_TRUE(IsHashedUserPassword(a));
    EXPECT_NE(a, b);  // salted
    EXPECT_FALSE(a.contains(QStringLiteral("SECRET9"), Qt::CaseInsensitive));
    EXPECT_TRUE(VerifyUserPassword(a, QStringLiteral("Secret9")));
    EXPECT_TRUE(VerifyUserPassword(a, QStringLiteral("secret9")));
    EXPECT_FALSE(VerifyUserPassword(a, QStringLiteral("Secret")));
    EXPECT_FALSE(VerifyUserPassword(a, QString()));
    // A password an older database holds in clear.
    EXPECT_FALSE(IsHashedUserPassword(QStringLiteral("admin")));
    // A stored value that is not recognised as a hash is compared as text, still without regard to
    // case: "admin" accepts "ADMIN" but not "admin1".
    EXPECT_TRUE(VerifyUserPassword(QStringLiteral("admin"), QStringLiteral("ADMIN")));
    EXPECT_FALSE(VerifyUserPassword(QStringLiteral("admin"), QStringLiteral("admin1")));
}

// ApplyUserRights on a stand-in main window with the named menus.
class ApplyRightsTest : public UsersTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT only leaves the function it stands in, so a failure in the base set-up
        // has to be asked for before going on.
        UsersTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!gReportDesignDb.isOpen())
            gReportDesignDb.open(home() + QStringLiteral("/designs.mdb"), true);
        // UsersTest::SetUp makes this table only if the design database was already open. When it
        // was opened just above, the table has to come from here.
        gReportDesignDb.execScript(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS ByProducts (ProcessID INTEGER PRIMARY KEY, OT1 TEXT COLLATE NOCASE);"));
        // ApplyUserRights is handed nothing but the window, so the object names are what tells
        // these menus apart.
        for (const char *name : {"mnuDisplay", "mnuAdministration", "mnuUtilities", "mnuInventoryBooks",
                                 "mnuGSTReports", "mnuCustomizeReport"}) {
            QMenu *m = window.menuBar()->addMenu(QString::fromLatin1(name));
            m->setObjectName(QString::fromLatin1(name));
            menus[QString::fromLatin1(name)] = m;
        }
        QAction *sep = menus[QStringLiteral("mnuCustomizeReport")]->addSeparator();
        sep->setObjectName(QStringLiteral("mnuCMReports(0)"));
        sideBar = new QWidget(&window);
        sideBar->setObjectName(QStringLiteral("PicSideBar"));
        sideBar->setAutoFillBackground(true);
        sideBar->setStyleSheet(QStringLiteral("background: #3a5f8f"));
        sideBar->setGeometry(0, 30, 60, 200);
        window.resize(640, 240);
        window.show();
        // Exactly one Options row must remain, or the values read could come from a row of the
        // template.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Options"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Options (ItemValuationPrice, OM1, OT9, OT10, OT15, OT37)"
                                       " VALUES ('Average', 'http://sms/', '&to=', '&msg=', 'Show Current Date', 'N')"));
        gReportDesignDb.exec(QStringLiteral("DELETE FROM ByProducts"));
    }
    // Asks the menu's action, because a QMenu itself is visible only while it is popped up. The
    // name must be one that SetUp added; the hash gives a null pointer for others.
    bool shown(const char *menu) { return menus[QString::fromLatin1(menu)]->menuAction()->isVisible(); }

    QMainWindow window;
    // The window owns the menus and the side bar; these pointers are only borrowed.
    QHash<QString, QMenu *> menus;
    QWidget *sideBar = nullptr;
};

// OT37 is stored the other way round from gShowSideBar: "N" in the column gives "Y" in the global
// and shows the bar, while an empty value gives "N" and hides it.
TEST_F(ApplyRightsTest, OptionsCopiedAndSideBarShownOnlyOnExactN)
{
    gUserPosition = kSuperUser;
    ApplyUserRights(&window);
    EXPECT_EQ(gItemValuationPrice, QStringLiteral("Average"));
    EXPECT_EQ(gSmsGatewayUrl, QStringLiteral("http://sms/"));
    EXPECT_EQ(gSmsMobileParam, QStringLiteral("&to="));
    EXPECT_EQ(gSmsMessageParam, QStringLiteral("&msg="));
    EXPECT_EQ(gReportDateMode, QStringLiteral("Show Current Date"));
    EXPECT_EQ(gShowSideBar, QStringLiteral("Y"));
    EXPECT_TRUE(sideBar->isVisible());
    for (const char *m : {"mnuDisplay", "mnuAdministration", "mnuUtilities", "mnuInventoryBooks", "mnuGSTReports"})
        EXPECT_TRUE(shown(m)) << m;

    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT37 = ''"));
    ApplyUserRights(&window);
    EXPECT_EQ(gShowSideBar, QStringLiteral("N"));
    EXPECT_FALSE(sideBar->isVisible());
}

TEST_F(ApplyRightsTest, MenusFollowThePositionRows)
{
    gUserPosition = QStringLiteral("counter");
    AddRightsRow(QStringLiteral("Counter"), kDisplayMenu, {}, {}, {}, {}, "N");
    AddRightsRow(QStringLiteral("Counter"), kMasterMenu, {}, {}, {}, {}, "Y");
    AddRightsRow(QStringLiteral("Counter"), kUtilitiesMenu, {}, {}, {}, {}, "");
    AddRightsRow(QStringLiteral("Counter"), kStockReportMenu, {}, {}, {}, {}, "N");
    AddRightsRow(QStringLiteral("Counter"), kGSTReportMenu, {}, {}, {}, {}, "N");
    // The options set up for this fixture would show the side bar, so hiding it here is the work
    // of this row.
    AddRightsRow(QStringLiteral("Counter"), kSideMenubar, {}, {}, {}, {}, "N");
    ApplyUserRights(&window);
    EXPECT_FALSE(shown("mnuDisplay"));
    EXPECT_TRUE(shown("mnuAdministration"));
    EXPECT_TRUE(shown("mnuUtilities"));
    EXPECT_FALSE(shown("mnuInventoryBooks"));
    EXPECT_FALSE(shown("mnuGSTReports"));  // the entry the rights window writes decides
    EXPECT_FALSE(sideBar->isVisible());
    EXPECT_EQ(gShowSideBar, QStringLiteral("N"));

    // A side-bar row with "Y" does not show a side bar the options hide.
    gCompanyDb.exec(QStringLiteral("UPDATE UserProfile SET View1 = 'Y' WHERE Entry = 'Side Menubar'"));
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT37 = 'Y'"));
    ApplyUserRights(&window);
    EXPECT_FALSE(sideBar->isVisible());

    // A position whose rows are gone sees none of the governed menus.
    gUserPosition = QStringLiteral("Removed");
    ApplyUserRights(&window);
    for (const char *m : {"mnuDisplay", "mnuAdministration", "mnuUtilities", "mnuInventoryBooks", "mnuGSTReports"})
        EXPECT_FALSE(shown(m)) << m;
}

// Even the super user sees no customized-reports menu while there are no designs.
TEST_F(ApplyRightsTest, CustomizedReportsItemsByDesignId)
{
    gUserPosition = kSuperUser;
    QMenu *menu = menus[QStringLiteral("mnuCustomizeReport")];
    ApplyUserRights(&window);
    EXPECT_FALSE(menu->menuAction()->isVisible());

    // Inserted with id 3 before id 1, so the order expected below is that of the ids and not of
    // insertion.
    gReportDesignDb.exec(QStringLiteral("INSERT INTO ByProducts (ProcessID, OT1) VALUES (3, 'Tailor Register')"));
    gReportDesignDb.exec(QStringLiteral("INSERT INTO ByProducts (ProcessID, OT1) VALUES (1, 'Cloth Register')"));
    ApplyUserRights(&window);
    EXPECT_TRUE(menu->menuAction()->isVisible());
    QStringList captions;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"-", "Cloth Register", "Tailor Register"}));

    // A later login: items stay, a removed design's item is hidden, a new one is placed by id.
    gReportDesignDb.exec(QStringLiteral("DELETE FROM ByProducts WHERE ProcessID = 3"));
    gReportDesignDb.exec(QStringLiteral("INSERT INTO ByProducts (ProcessID, OT1) VALUES (2, 'Fabric')"));
    ApplyUserRights(&window);
    captions.clear();
    for (QAction *a : menu->actions())
        if (a->isVisible())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"-", "Cloth Register", "Fabric"}));
}

// A position and a user made through their windows, then a login of that
// user: the hidden menu and the refused Delete follow from the saved rights.
TEST_F(ApplyRightsTest, RightsSavedInTheWindowsApplyAtTheNextLogin)
{
    gUserPosition = kSuperUser;
    auto *pos = Windows::Show<frmPosition>();
    // The first click starts a new position and the second, further down, saves it. The boxes left
    // untouched must be saved as granted, since Add in Purchase is expected to work later.
    pos->cmdNew->click();
    pos->txtPositionName->setText(QStringLiteral("Counter"));
    pos->box(kMasterMenu, PositionProfile::View)->setChecked(false);
    pos->box(kPurchase, PositionProfile::Delete)->setChecked(false);
    pos->cmdNew->click();
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("New Position has been Added"));

    auto *users = Windows::Show<frmUsers>();
    users->cmdAdd->click();
    users->txtUserName->setText(QStringLiteral("Meena"));
    users->cboPosition->setCurrentText(QStringLiteral("Counter"));
    users->txtPassword->setText(QStringLiteral("pin1"));
    users->cmdAdd->click();
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("New User has been Added"));
    Windows::CloseAll();

    // The login finds the user, checks the password and sets the position.
    QSqlQuery q = gCompanyDb.query(
        QStringLiteral("SELECT UserPosition, Password FROM Users WHERE UserName = ? COLLATE NOCASE"),
        {QStringLiteral("MEENA")});
    ASSERT_TRUE(q.next());
    ASSERT_TRUE(VerifyUserPassword(q.value(1).toString(), QStringLiteral("PIN1")));
    // The position must be set before ApplyUserRights runs, as the menus are judged by this
    // global.
    gUserPosition = q.value(0).toString();
    ApplyUserRights(&window);

    EXPECT_FALSE(shown("mnuAdministration"));
    EXPECT_TRUE(shown("mnuDisplay"));
    EXPECT_TRUE(shown("mnuGSTReports"));
    EXPECT_TRUE(sideBar->isVisible());
    SaveWindowPng(&window, QStringLiteral("MainWindowAfterRights"));

    EXPECT_TRUE(AllowAction(kPurchase, Right::Add));
    EXPECT_FALSE(RequireAction(kPurchase, Right::Delete));
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("You are not allowed to delete in Purchase."));
    QPushButton del(QStringLiteral("&Delete"));
    del.show();
    // A window without a Save button passes null in its place, and the print button can be left
    // out.
    GetUserPositionModify(kPurchase, nullptr, &del);
    EXPECT_FALSE(del.isVisible());
    EXPECT_FALSE(CanOpenWindow(QStringLiteral("frmPosition")));
    EXPECT_TRUE(CanOpenWindow(QStringLiteral("frmPurchaseGST")));
}
