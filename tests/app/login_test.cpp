/*
 * Exercises the login path end to end against a scratch company: fixture rows go into the
 * database, the login window is filled and clicked, and the results are read back from the Login
 * table, the program's globals, the message history and the main window's menus. The fixture
 * builds the company, its users and the main window before a test starts, and the helper that
 * opens the login window leaves the click to the test. Because so much state is global, tests
 * reset what they compare against and close windows before reopening them. The password check
 * needs no database, so it runs outside the fixture.
 */
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "app/LoginLogic.h"
#include "app/MDIForm1.h"
#include "app/frmLogin.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include <QtWidgets/QApplication>
#include "common/UserPassword.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modOpenCompany.h"
#include "common/UpgradeDatabase.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"

namespace {

// SetUp and TearDown mirror each other: the base fixture comes first on the way in and last on the
// way out, so the company database exists for as long as the windows do.
class LoginTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        ClearCompanyState();
        MakeCompany(1, QStringLiteral("Test Tailors"));
        // These globals are what a login fills. Emptying them first means a later match proves
        // that this login wrote them, not one from an earlier test.
        gUserID.clear();
        gUserName.clear();
        gUserPosition.clear();
        gLoginPosition.clear();
        gCompanyDb.exec("DELETE FROM Users");
        // The same hash is bound to both password columns. Matching ignores case, so tests can log
        // in with the letters in a different case from those hashed here.
        const QString hash = HashUserPassword(QStringLiteral("Secret1"));
        gCompanyDb.exec("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1, OT1) VALUES "
                        "(2, 'Ravi', 'SUPER USER', ?, ?, 'R01')",
                        {hash, hash});
        // The doubled quote is SQL's escape for one apostrophe in the name. This user differs from
        // the first in two ways the tests rely on: the password is stored as plain text, and the
        // position is written in mixed case.
        gCompanyDb.exec("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1, OT1) VALUES "
                        "(3, 'O''Neil', 'Super User', 'plain', 'plain', 'X')");
        gCompanyDb.exec("DELETE FROM Company");
        // Several columns hold something other than their names suggest. After a login SubName
        // comes back as the state code, EnableSED as the state name, ADD2 as the dialling code,
        // DutyType as the GSTIN and OM1 as the previous year's path. The email is left empty while
        // OT3 is filled, which the mail sender test depends on.
        gCompanyDb.exec("INSERT INTO Company (CompanyName, City, SubName, EnableSED, Country, ADD2, DutyType, OM1, email, OT3) "
                        "VALUES ('Test Tailors & Sons', 'Pune', '27', 'Maharashtra', 'India', '91', '27ABCDE1234F1Z5', "
                        "'/old/year', '', 'own-secret')");
        // Each freeze date is paired with a flag: OT1 'Y' puts OD1 (30 September 2024) in force
        // for sales, while OT4 'N' leaves payments unfrozen although OD2 holds a date.
        gCompanyDb.exec("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31', OT1 = 'Y', "
                        "OD1 = '2024-09-30', OT4 = 'N', OD2 = '2024-08-31'");
        gAppVersion = QStringLiteral("030524");
        // A release record another test's splash read stays in the program's
        // state: the login's version line starts from none.
        gLatestVersion.clear();
        main = std::make_unique<MDIForm1>();
        main->show();
    }
    void TearDown() override
    {
        // Windows are closed while the main window still exists; the main window goes next, and
        // the base fixture is torn down after both.
        Windows::CloseAll();
        main.reset();
        CompanyTest::TearDown();
    }
    // Opens the login window and fills both boxes without pressing the button, so a caller can
    // look at the labels first and then call cmdLogin_Click itself.
    frmLogin *login(const QString &name, const QString &password)
    {
        // A login window closed before is gone once its deferred deletion ran.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *w = qobject_cast<frmLogin *>(Windows::Show(QStringLiteral("frmLogin")));
        EXPECT_NE(w, nullptr);
        w->txtUserName->setText(name);
        w->txtPassword->setText(password);
        return w;
    }
    // Counts the rows logins have written, which tells an admitted user from a refused one: one
    // row after the first success, none after refusals.
    qint64 loginRows() { return gCompanyDb.scalar("SELECT count(*) FROM Login").toLongLong(); }
    std::unique_ptr<MDIForm1> main;
};

TEST_F(LoginTest, RightPasswordInAnyCaseAdmitsTheUserAndFillsTheLoginState)
{
    // The clock is fixed so that the LoginDateTime written by the click can be compared to the
    // second.
    Clock::setNow(QDateTime(QDate(2024, 10, 2), QTime(9, 15, 0)));
    frmLogin *w = login(QStringLiteral("RAVI"), QStringLiteral("secret1"));
    EXPECT_EQ(w->lblH2->text(), QStringLiteral("Current Version : #030524"));
    // No login has been recorded yet in this company, so there is no last login to show.
    EXPECT_TRUE(w->lblLastLogin->text().isEmpty());
    EXPECT_TRUE(w->cmdLogin_Click());
    Clock::setNow(QDateTime());

    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(loginRows(), 1);
    // Joining the three columns checks the whole row in one comparison: login number 1, user 2,
    // and the fixed time.
    EXPECT_EQ(gCompanyDb.scalar("SELECT LoginNo || ',' || UserID || ',' || LoginDateTime FROM Login").toString(),
              QStringLiteral("1,2,2024-10-02 09:15:00"));
    EXPECT_EQ(gLoginNo, 1);
    EXPECT_EQ(gUserID, QStringLiteral("2"));
    EXPECT_EQ(gUserName, QStringLiteral("Ravi"));
    EXPECT_EQ(gUserPosition, QStringLiteral("SUPER USER"));
    EXPECT_EQ(gLoginPosition, QStringLiteral("SUPER USER"));
    EXPECT_EQ(gUserCode, QStringLiteral("R01"));
    EXPECT_EQ(gFYStart, QDate(2024, 4, 1));
    EXPECT_EQ(gFYEnd, QDate(2025, 3, 31));
    // The texts below all derive from the two FinancialYear dates. For 2024-04-01 to 2025-03-31
    // the year code joins the two-digit years, 24 and 25, into "2425".
    EXPECT_EQ(gFYStartText, QStringLiteral("01-Apr-24"));
    EXPECT_EQ(gFYEndText, QStringLiteral("31-Mar-25"));
    EXPECT_EQ(gFYStartYear, QStringLiteral("2024"));
    EXPECT_EQ(gFYEndYear, QStringLiteral("2025"));
    EXPECT_EQ(gFYCode, QStringLiteral("2425"));
    EXPECT_EQ(gCompanyName, QStringLiteral("Test Tailors & Sons"));
    EXPECT_EQ(gCompanyCity, QStringLiteral("Pune"));
    EXPECT_EQ(gCompanyStateCode, QStringLiteral("27"));
    EXPECT_EQ(gCompanyStateName, QStringLiteral("Maharashtra"));
    EXPECT_EQ(gCompanyCountry, QStringLiteral("India"));
    EXPECT_EQ(gCompanyISDCode, QStringLiteral("91"));
    EXPECT_EQ(gCompanyGSTIN, QStringLiteral("27ABCDE1234F1Z5"));
    EXPECT_EQ(gPrevYearPath, QStringLiteral("/old/year"));
    // Freeze dates of an earlier run hold: sales frozen, payments not.
    EXPECT_EQ(gFreezeSaleDate, QDate(2024, 9, 30));
    EXPECT_FALSE(gFreezePaymentDate.isValid());

    const QString caption = main->windowTitle();
    // The caption shortens only the closing year, giving 2024-25, and ends with the company's path
    // after the "@".
    EXPECT_EQ(caption, LoginLogic::ProgramName() + " #030524 [Test Tailors & Sons,Pune ] [FY=2024-25] User =  Ravi "
                                                   "[SUPER USER] @" + gCompanyPath);
    // A login swaps the menus: these four become usable, while the File menu is hidden and Delete
    // Company is disabled. The mnuPosition entry shows because this user's position is exactly
    // "SUPER USER".
    for (const QString &m : {"mnuAdministration", "mnuTransaction", "mnuDisplay", "mnuHelp"})
        EXPECT_TRUE(main->menuAction(m)->isEnabled()) << m.toStdString();
    EXPECT_FALSE(main->menuAction("File")->isVisible());
    EXPECT_FALSE(main->menuAction("mnuDeleteCompany")->isEnabled());
    EXPECT_TRUE(main->menuAction("mnuPosition")->isVisible());
    // Pending events are run before looking for the window, so that a close still waiting in the
    // queue has taken effect.
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find("frmLogin"), nullptr);

    // Closing the company returns to the state before the login: the Company menu with Delete
    // Company offered again.
    main->menuAction("mnuCloseCompany")->trigger();
    EXPECT_TRUE(main->menuAction("File")->isVisible());
    EXPECT_TRUE(main->menuAction("mnuDeleteCompany")->isEnabled());
    EXPECT_FALSE(main->menuAction("mnuAdministration")->isEnabled());
}

TEST_F(LoginTest, VersionLineNeverShowsABarePlaceholder)
{
    // The line is chosen in order: a known latest release wins over the program's own version, and
    // with neither the label stays empty instead of showing a bare "#".
    struct Case {
        const char *latest, *own, *line;
    };
    const Case cases[] = {
        {"040125", "030524", "Release Version : #040125"},  // the maker's release record names the latest
        {"", "030524", "Current Version : #030524"},        // no release record: the program's own version
        {"", "", ""},                                       // nothing known: nothing shown
    };
    for (const Case &c : cases) {
        gLatestVersion = QString::fromLatin1(c.latest);
        gAppVersion = QString::fromLatin1(c.own);
        // The label is checked on a window opened after the globals were set, so the one left from
        // the previous pass is closed first.
        Windows::Close(QStringLiteral("frmLogin"));
        frmLogin *w = login(QStringLiteral("RAVI"), QStringLiteral("secret1"));
        EXPECT_EQ(w->lblH2->text(), QString::fromLatin1(c.line)) << c.latest << "/" << c.own;
    }
    gLatestVersion.clear();
}

// The first login to books an earlier release kept, opened as the company
// list opens them, names the bills it left to be put right, with what to
// do; the next login says nothing more. c8ab728d left tax on the input tax
// accounts that no return counts; 173ba94d's purchase window saved bills
// under a reverse-charge series without their tax.
TEST_F(LoginTest, TheFirstLoginToAnEarlierReleasesBooksNamesTheBillsItLeft)
{
    // The begins text must open the message, so its counts, totals and first bill are checked
    // exactly; the says text may stand anywhere after that.
    struct Case {
        const char *release, *begins, *says;
    };
    const Case cases[] = {
        {"c8ab728d",
         "6 saved bills keep tax on the input tax accounts that no return counts as input tax credit (SGST 107.00, CGST "
         "107.00 in all):\n    Purchase PB-1 of 04-11-2025, Local Weaves: SGST 34.00, CGST 34.00",
         "Open each bill and save it again"},
        {"173ba94d",
         "3 saved purchase bills under a reverse-charge series do not hold the tax their lines' own rates give (SGST "
         "55.00, CGST 55.00, IGST 50.00 in all):\n    Purchase OM-1 of 04-12-2025, Om Tailoring Works: SGST 50.00, CGST 50.00",
         "Open each bill and Update it"},
    };
    // Copied before the loop, which closes and reopens the company that gCompanyPath describes.
    const QString folder = gCompanyPath;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.release);
        // The company's connection is closed before the release's books are put in its folder.
        gCompanyDb.close();
        MakeReleaseBooks(QString::fromLatin1(c.release), folder + QStringLiteral("/Razidudiru12.mdb"));
        {
            // This connection has its own name and lives only in this block, so it is gone before
            // the folder is opened as a company. The release's books do not hold the fixture's
            // users, so the login user is written again here.
            Db old(QStringLiteral("login-earlier-release"));
            old.open(folder + QStringLiteral("/Razidudiru12.mdb"));
            old.exec("DELETE FROM Users");
            const QString hash = HashUserPassword(QStringLiteral("Secret1"));
            old.exec("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1, OT1) VALUES "
                     "(2, 'Ravi', 'SUPER USER', ?, ?, 'R01')",
                     {hash, hash});
        }
        // The books are built once for both passes. The second pass therefore meets whatever the
        // first login recorded in them, which is what silences the notice.
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "the first login" : "the next");
            OpenCompany::OpenCompanyFolder(folder);
            // Cleared after the company is opened, so that only messages raised by the login are
            // counted.
            MsgBox::History().clear();
            frmLogin *w = login(QStringLiteral("Ravi"), QStringLiteral("Secret1"));
            EXPECT_TRUE(w->cmdLogin_Click());
            if (first) {
                // An ASSERT, because front() on an empty history would be undefined; the test
                // stops here instead.
                ASSERT_EQ(MsgBox::History().size(), 1u);
                const QString said = MsgBox::History().front().text;
                EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.begins))) << said.toStdString();
                EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.toStdString();
            } else {
                // The streamed text is evaluated only when the check fails, that is when the
                // history has an entry, so front() is valid there.
                EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::History().front().text.toStdString();
            }
            main->menuAction("mnuCloseCompany")->trigger();
        }
    }
}

// The books are told once, whichever counter logs in next; new books, and
// books told already, have nothing to tell.
TEST_F(LoginTest, WhatAnEarlierReleaseLeftIsToldOnceWhicheverCounterLogsIn)
{
    const QString file = home() + QStringLiteral("/c8ab728d.mdb");
    MakeReleaseBooks(QStringLiteral("c8ab728d"), file);
    Db books(QStringLiteral("login-told-once"));
    books.open(file);
    UpgradeDatabase(books);
    // Version 1 means upgraded but not yet told. FirstOpenNotice returns the text and moves the
    // version on to kToldLayout, which is why a second call returns nothing.
    EXPECT_EQ(books.schemaVersion(), 1);
    const QString first = LoginLogic::FirstOpenNotice(books);
    EXPECT_TRUE(first.startsWith(QStringLiteral("6 saved bills keep tax on the input tax accounts"))) << first.toStdString();
    EXPECT_EQ(books.schemaVersion(), LoginLogic::kToldLayout);
    EXPECT_TRUE(LoginLogic::FirstOpenNotice(books).isEmpty());
    {
        // A second connection to the same file stands for another counter. Its empty answer shows
        // that the mark is kept in the books, not in the first connection's memory.
        Db other(QStringLiteral("login-told-once-other-counter"));
        other.open(file);
        EXPECT_TRUE(LoginLogic::FirstOpenNotice(other).isEmpty());
    }
    books.close();
    // New books start told.
    EXPECT_EQ(gCompanyDb.schemaVersion(), LoginLogic::kToldLayout);
    EXPECT_TRUE(LoginLogic::FirstOpenNotice(gCompanyDb).isEmpty());
    // Books of an earlier release with nothing to tell are marked told too.
    gCompanyDb.setSchemaVersion(1);
    // An empty notice still moves the version from 1 to kToldLayout, so having nothing to say also
    // counts as told.
    EXPECT_TRUE(LoginLogic::FirstOpenNotice(gCompanyDb).isEmpty());
    EXPECT_EQ(gCompanyDb.schemaVersion(), LoginLogic::kToldLayout);
}

TEST_F(LoginTest, WrongPasswordOrUnknownUserWritesNothing)
{
    // The messages are listed in the order they must appear. An empty name brings two, the refusal
    // and then the request to complete the form, while the hint texts typed as real input are
    // refused like any unknown name.
    struct Case {
        const char *name, *password;
        std::vector<QString> messages;
    } cases[] = {
        {"Ravi", "wrong", {"Invalid Password"}},
        {"Nobody", "x", {"Invalid Password"}},
        {"Enter User Name", "Enter Password", {"Invalid Password"}},
        {"", "x", {"Invalid Password", "Complete Information"}},
        {"Ravi ", "Secret", {"Invalid Password"}},  // the trimmed name, a wrong password
    };
    for (const Case &c : cases) {
        MsgBox::History().clear();
        frmLogin *w = login(QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        EXPECT_FALSE(w->cmdLogin_Click()) << c.name;
        std::vector<QString> shown;
        for (const auto &m : MsgBox::History())
            shown.push_back(m.text);
        // Comparing whole vectors fails on a missing, extra or reordered message, not just on a
        // wrong text.
        EXPECT_EQ(shown, c.messages) << c.name;
        EXPECT_EQ(MsgBox::History().front().title, QStringLiteral("Login Info"));
    }
    // Checked after all the attempts together: none wrote a row or took a login number, and the
    // window stays open for another try.
    EXPECT_EQ(loginRows(), 0);
    EXPECT_EQ(gLoginNo, 0);
    EXPECT_NE(Windows::Find("frmLogin"), nullptr);
}

// The boxes open empty with their hints as placeholders: a click and the
// user's own letters are the whole name, and the password is never shown.
TEST_F(LoginTest, HintsArePlaceholdersSoTheTypedNameIsTheWholeName)
{
    // The window is opened directly here, since the fixture's helper would fill the boxes whose
    // opening state is under test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *w = qobject_cast<frmLogin *>(Windows::Show(QStringLiteral("frmLogin")));
    ASSERT_NE(w, nullptr);
    const struct {
        QLineEdit *box;
        const char *hint;
    } boxes[] = {{w->txtUserName, "Enter User Name"}, {w->txtPassword, "Enter Password"}};
    // A placeholder is not part of text(), so the box reads as empty while the hint shows and
    // typed letters are not appended to it.
    for (const auto &b : boxes) {
        EXPECT_TRUE(b.box->text().isEmpty()) << b.hint;
        EXPECT_EQ(b.box->placeholderText(), QString::fromLatin1(b.hint));
    }
    EXPECT_EQ(w->txtPassword->echoMode(), QLineEdit::Password);
    // Real clicks and key presses are used from here on, instead of setText, so the window is
    // activated first and each box is clicked to take the focus before typing.
    w->activateWindow();
    QTest::mouseClick(w->txtUserName, Qt::LeftButton, Qt::NoModifier, w->txtUserName->rect().center());
    QApplication::processEvents();
    QTest::keyClicks(w->txtUserName, QStringLiteral("Ravi"));
    EXPECT_EQ(w->txtUserName->text(), QStringLiteral("Ravi"));
    QTest::mouseClick(w->txtPassword, Qt::LeftButton, Qt::NoModifier, w->txtPassword->rect().center());
    QApplication::processEvents();
    QTest::keyClicks(w->txtPassword, QStringLiteral("Secret1"));
    // Password echo mode changes only what is drawn; text() still returns the typed letters.
    EXPECT_EQ(w->txtPassword->text(), QStringLiteral("Secret1"));
    MsgBox::History().clear();
    EXPECT_TRUE(w->cmdLogin_Click());
}

TEST_F(LoginTest, ApostropheNamesAndLegacyPasswordsAndExactCasePosition)
{
    // Both name and password differ in case from the stored row, and the apostrophe has to survive
    // the lookup in the database.
    frmLogin *w = login(QStringLiteral("o'neil"), QStringLiteral("PLAIN"));
    EXPECT_TRUE(w->cmdLogin_Click());
    // "Super User" is not the super user's exact position: no User Profile.
    EXPECT_FALSE(main->menuAction("mnuPosition")->isVisible());
    // A second login gets the next number and shows the last login line.
    frmLogin *again = login(QStringLiteral("Ravi"), QStringLiteral("Secret1"));
    // The line is built from the row the first login wrote, so it names the previous user and
    // position, not the one now typed.
    EXPECT_TRUE(again->lblLastLogin->text().startsWith("Last Login Dt : "));
    EXPECT_TRUE(again->lblLastLogin->text().endsWith(" User : O'Neil Position : Super User"));
    EXPECT_TRUE(again->cmdLogin_Click());
    EXPECT_EQ(gLoginNo, 2);
}

TEST_F(LoginTest, TypedNameIsTrimmedAsTheSavedNameWas)
{
    // Names are saved trimmed; a row an older file holds with blanks counts
    // by its trimmed name too.
    gCompanyDb.exec("INSERT INTO Users (UserID, UserName, UserPosition) VALUES (4, ' Meena ', 'Cashier')");
    // Blanks and tabs around a name are dropped and case is ignored, but inner blanks count: "Ra
    // vi" finds nobody, and neither does a name of blanks alone.
    const struct {
        const char *typed;
        qint64 userId;  // 0: no user
    } cases[] = {
        {"Ravi", 2}, {"  Ravi  ", 2}, {"\tRAVI ", 2}, {"Meena", 4}, {" meena", 4}, {"Ra vi", 0}, {"   ", 0},
    };
    for (const auto &c : cases) {
        const auto user = LoginLogic::FindUser(gCompanyDb, QString::fromUtf8(c.typed));
        // A missing user is turned into 0 so that found and not found go through the same
        // comparison.
        EXPECT_EQ(user ? user->userId : 0, c.userId) << c.typed;
    }
    frmLogin *w = login(QStringLiteral("  Ravi  "), QStringLiteral("Secret1"));
    EXPECT_TRUE(w->cmdLogin_Click());
    // The global holds the saved name, not the text with blanks as it was typed.
    EXPECT_EQ(gUserName, QStringLiteral("Ravi"));
}

TEST(PasswordCheck, HashOrLegacyTextAnyCase)
{
    LoginLogic::UserRow u;
    // Both copies hold the hash, so the checks below cover the hashed form: either case matches,
    // while a text one character short or an empty one does not.
    u.password = u.password1 = HashUserPassword(QStringLiteral("Tailor@9"));
    EXPECT_TRUE(IsHashedUserPassword(u.password));
    EXPECT_TRUE(LoginLogic::PasswordMatches(u, QStringLiteral("TAILOR@9")));
    EXPECT_TRUE(LoginLogic::PasswordMatches(u, QStringLiteral("tailor@9")));
    EXPECT_FALSE(LoginLogic::PasswordMatches(u, QStringLiteral("tailor@")));
    EXPECT_FALSE(LoginLogic::PasswordMatches(u, QString()));
    // A second copy that was never written does not let an empty box in.
    LoginLogic::UserRow half;
    // Only the first copy is set, as plain text, leaving password1 empty. The empty entry must not
    // match that empty copy, yet "ABC" still matches "abc".
    half.password = QStringLiteral("abc");
    EXPECT_FALSE(LoginLogic::PasswordMatches(half, QString()));
    EXPECT_TRUE(LoginLogic::PasswordMatches(half, QStringLiteral("ABC")));
    LoginLogic::UserRow none;
    EXPECT_TRUE(LoginLogic::PasswordMatches(none, QString()));
    EXPECT_FALSE(LoginLogic::PasswordMatches(none, QStringLiteral("x")));
}

TEST_F(LoginTest, MailSenderFallsBackToTheInstallationsRow)
{
    gDbInfoDb.open(ProgramFolder::path("Zedodurov12.mdb"));
    // The table is emptied so that the row inserted next is the only one the loader can find.
    gDbInfoDb.exec("DELETE FROM Path");
    gDbInfoDb.exec("INSERT INTO Path (OT2, OT3) VALUES ('shop@example.in', 'install-secret')");
    // The company's email is empty although its password column is filled. User and password are
    // taken as a pair, so both come from the installation's row and the company's password is not
    // mixed in.
    LoginLogic::LoadMailSender(gCompanyDb, gDbInfoDb);
    EXPECT_EQ(gMailUser, QStringLiteral("shop@example.in"));
    EXPECT_EQ(gMailPassword, QStringLiteral("install-secret"));
    gCompanyDb.exec("UPDATE Company SET email = 'own@example.in'");
    // With an email of its own the company supplies both values, and the password ignored a moment
    // ago is now used.
    LoginLogic::LoadMailSender(gCompanyDb, gDbInfoDb);
    EXPECT_EQ(gMailUser, QStringLiteral("own@example.in"));
    EXPECT_EQ(gMailPassword, QStringLiteral("own-secret"));
    // gDbInfoDb is global and was opened by this test, not by the fixture, so it is closed here.
    gDbInfoDb.close();
}

}  // namespace
