/*
 * Takes the company windows through the life of a company: created, listed, opened, restored,
 * moved to another data path, given a new year and deleted. Most steps act on a window, queue the
 * answer to a coming question, then check the message log, the catalog database and the company's
 * own file. Windows are looked up again after pending events have run, since one action may close
 * a window and open another. The last tests check the naming and year rules directly, and start
 * this same program as a child that is killed in the middle of its work.
 */
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/time.h>


#include "CompanyFixtures.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/UserPassword.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmChangeDatabasePath.h"
#include "company/frmCompanyList.h"
#include "company/frmCreateCompany.h"
#include "company/frmDeleteCompany.h"
#include "company/frmResetFinancialYear.h"
#include "company/frmSelectCompany.h"
#include "company/modCompanyPaths.h"
#include "company/modCreateCompany.h"
#include "common/Db.h"
#include "messaging/BackupArchive.h"
#include "messaging/frmRestore.h"
#include "support/TestEnv.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

using namespace CompanyFixtures;

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own, while the program
// folder they work in comes from ProgramFolderTest.
class CompanyWindowsTest : public ProgramFolderTest {};

TEST_F(CompanyWindowsTest, CreateACompanySeeItListedOpenItAndReachTheLogin)
{
    // The proposed financial year depends on today's date, so the day is fixed: 10 May 2024 lies
    // after 1 April, which gives 1 April 2024 to 31 March 2025.
    Clock::setNow(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    auto *list = Windows::Show<frmCompanyList>();
    list->ScanPending();
    EXPECT_EQ(list->Lv1->Rows(), 0);
    list->CreateNewCompany();
    QApplication::processEvents();
    // Asking for a new company replaces the list with the creation window. The old list pointer
    // must not be used after this, and the list is looked up again further down.
    EXPECT_EQ(Windows::Find<frmCompanyList>(), nullptr);
    auto *w = Windows::Find<frmCreateCompany>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dtpStartDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(w->dtpEndDate->date(), QDate(2025, 3, 31));
    EXPECT_EQ(w->cboCountry->currentText(), QStringLiteral("India   {91}"));

    // Checks, in order, write nothing.
    EXPECT_FALSE(w->CreateCompany());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Pls Enter CompanyName First"));
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Don't Create Company"));
    w->txtCompanyName->setText(QStringLiteral("Sharma Tailors"));
    // A misspelt state still finds its code: "Karnatka" proposes 29.
    w->cboState->setEditText(QStringLiteral("Karnatka"));
    // setEditText moves no focus, so the step that runs when the box is left is called by hand.
    w->StateLeft();
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("29"));
    // With the code emptied the state text alone is not enough, and the refusal names the state
    // although it is the code that is blank.
    w->txtStateCode->clear();
    EXPECT_FALSE(w->CreateCompany());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Pls Enter Proper State Name"));
    // The catalog is counted after the refusals to show that a failed check leaves no
    // half-registered company.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(), 0);

    w->cboState->setEditText(QStringLiteral("Maharashtra"));
    w->StateLeft();
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("27"));
    w->txtCity->setText(QStringLiteral("Pune"));
    // A country other than the proposed India, so the values read from the new file below can only
    // come from this choice.
    w->cboCountry->setCurrentIndex(220);
    w->txtUserName->setText(QStringLiteral("owner"));
    EXPECT_FALSE(w->CreateCompany());  // a super user needs a password
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Pls Enter Password for the Super User"));
    w->txtPassword->setText(QStringLiteral("Secret9"));
    SaveWindowPng(w, QStringLiteral("frmCreateCompany"));
    ASSERT_TRUE(w->CreateCompany());
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Company Created Sucessfully"));
    // The message says what follows: the company list, not a login.
    EXPECT_EQ(MsgBox::History().back().text,
              QStringLiteral("New Company has been sucessfully created\n\nIt is now in the list of companies: choose it "
                             "there to open it and log in\n\nBy Default Username = owner"));
    QApplication::processEvents();

    // The first company goes into "Data 1" below the data folder. The catalog check further down
    // expects the same place as a path relative to the program folder.
    const QString folder = ProgramFolder::path(QStringLiteral("Data/Data 1"));
    // The new company is opened from the list like any other: until then no
    // connection of this program holds its file.
    const QString file = CompanyPaths::CompanyFile(folder);
    EXPECT_FALSE(gCompanyDb.isOpen());
    EXPECT_FALSE(Db::OpenElsewhere(file));
    EXPECT_EQ(Scalar(folder, QStringLiteral("SELECT count(*) FROM Company")).toInt(), 1);
    // One row joined with bars checks the country's name, its code 1 and its list position 220
    // together.
    EXPECT_EQ(Scalar(folder, QStringLiteral("SELECT Country || '|' || OT8 || '|' || Add3 FROM Company")).toString(),
              QStringLiteral("UnitedStatesofAmerica|1|220"));
    EXPECT_EQ(Scalar(folder, QStringLiteral("SELECT StartDate FROM FinancialYear")).toString(), QStringLiteral("2024-04-01"));
    // The first account carries the company's own state and code, joined here as "Maharashtra" and
    // "27".
    EXPECT_EQ(Scalar(folder, QStringLiteral("SELECT State || OT23 FROM Account WHERE AccountID = 1")).toString(),
              QStringLiteral("Maharashtra27"));
    // The user typed in the window is the one with UserID 2. What is stored must differ from the
    // typed password and still verify against it.
    const QString stored = Scalar(folder, QStringLiteral("SELECT Password FROM Users WHERE UserID = 2")).toString();
    EXPECT_NE(stored, QStringLiteral("Secret9"));
    EXPECT_TRUE(VerifyUserPassword(stored, QStringLiteral("Secret9")));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT path FROM Company WHERE CompanyID = 1")).toString(),
              QStringLiteral("Data/Data 1"));
    // No work folder is left behind.
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("Data"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Data 1")});

    // This is a new list window, opened by the creation; the one from the start of the test is
    // gone.
    list = Windows::Find<frmCompanyList>();
    ASSERT_NE(list, nullptr);
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 1);
    EXPECT_EQ(list->Lv1->CellText(0, 0), QStringLiteral("Sharma Tailors"));
    // Its backup restores through the list's F6 right after the creation,
    // and again after the company was opened and its login left with Esc.
    const QString archive = BackupArchive::Make(
        file, BackupArchive::BaseName(QStringLiteral("Sharma Tailors"), QStringLiteral("2425"), Clock::now()),
        ProgramFolder::CompanyBackupFolder(QStringLiteral("Sharma Tailors"), QStringLiteral("2425")));
    // Finds the list afresh on each call, since opening a company and leaving its login replaces
    // the window. A failed ASSERT inside the lambda ends only the lambda, not the whole test, so
    // the steps after a call run even then.
    const auto restoreThroughF6 = [&] {
        auto *shown = Windows::Find<frmCompanyList>();
        ASSERT_NE(shown, nullptr);
        shown->ScanPending();
        ASSERT_EQ(shown->Lv1->Rows(), 1);
        shown->SelectRow(0);
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(shown->Lv1, &f6);
        auto *restore = Windows::Find<frmRestore>();
        ASSERT_NE(restore, nullptr);
        // Exactly one archive is expected, the one made above, so selecting the first item cannot
        // pick another backup.
        ASSERT_EQ(restore->Lv1->topLevelItemCount(), 1);
        restore->Lv1->setCurrentItem(restore->Lv1->topLevelItem(0));
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        EXPECT_TRUE(restore->RestoreSelected());
        // The message must name the archive's full path, which ties the restored books to the file
        // made above and not just to some backup.
        EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("The books are restored from ") + archive))
            << MsgBox::History().back().text.toStdString();
        Windows::Close(restore);
        QApplication::processEvents();
    };
    restoreThroughF6();
    // Round 0 opens the company, leaves the login with Esc and restores again. Round 1 opens it
    // once more, which shows that the restored file still opens, and stops at the login.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        list = Windows::Find<frmCompanyList>();
        ASSERT_NE(list, nullptr);
        list->ScanPending();
        list->SelectRow(0);
        ASSERT_TRUE(list->GetLoadCompany());
        QApplication::processEvents();
        QWidget *login = Windows::Find(QStringLiteral("frmLogin"));
        ASSERT_NE(login, nullptr);
        if (round == 1) {
            SaveWindowPng(login, QStringLiteral("frmLogin_after_open"));
            break;
        }
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(login, &esc);
        QApplication::processEvents();
        // Leaving the login must also close the company's database; the restore that follows works
        // on that same file.
        EXPECT_FALSE(gCompanyDb.isOpen());
        restoreThroughF6();
    }
    Clock::setNow(QDateTime());
}

TEST_F(CompanyWindowsTest, DataPathChangedReloadsTheList)
{
    MakeCompanyFile(ProgramFolder::path(QStringLiteral("Data/Data 1")));
    Firm other;
    other.name = QStringLiteral("Elsewhere Tailors");
    // This folder lies outside the default data folder, so its company can only show up once the
    // path has been changed.
    const QString elsewhere = home() + QStringLiteral("/Other Books");
    MakeCompanyFile(elsewhere + QStringLiteral("/Data 4"), other);
    auto *list = Windows::Show<frmCompanyList>();
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 1);

    auto *w = Windows::Show<frmChangeDatabasePath>();
    EXPECT_EQ(w->txtPath->text(), QStringLiteral("Data"));
    EXPECT_TRUE(w->chkAutoBackup->isChecked());
    EXPECT_TRUE(w->txtPath->isReadOnly());
    w->UnlockPath();
    w->txtPath->setText(elsewhere);
    FileDialogs::ScriptPath(QString());  // cancelled browse leaves the box
    // The browse returns an empty path here, and the backup box, empty before, has to stay empty.
    w->cmdChange1->click();
    EXPECT_TRUE(w->txtBackupPath->text().isEmpty());
    w->chkAutoBackup->setChecked(false);
    SaveWindowPng(w, QStringLiteral("frmChangeDatabasePath"));
    ASSERT_TRUE(w->Apply());
    // Read back through CompanyPaths instead of from the window, so the checks see what was saved.
    // The unticked box is saved as "N".
    const CompanyPaths::PathRow row = CompanyPaths::ReadPathRow();
    EXPECT_EQ(row.defaultPath, elsewhere);
    EXPECT_EQ(row.autoBackup, QStringLiteral("N"));
    EXPECT_EQ(row.sortOrder, QStringLiteral("CompanyName"));  // the sort order keeps its own column
    // The same list window is still open and is used again. It shows one row before and after the
    // change, so the name, not the count, proves that it was reloaded.
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 1);
    EXPECT_EQ(list->Lv1->CellText(0, 0), QStringLiteral("Elsewhere Tailors"));
}

TEST_F(CompanyWindowsTest, ResettingTheYearRecomputesTheYearValues)
{
    MakeCompany();
    auto *w = Windows::Show<frmResetFinancialYear>();
    EXPECT_EQ(w->dtpStartDate->date(), QDate(2025, 4, 1));
    // A calendar year is chosen because it starts and ends in the same year, which shows how the
    // short forms are built.
    w->dtpStartDate->setDate(QDate(2025, 1, 1));
    w->dtpEndDate->setDate(QDate(2025, 12, 31));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    EXPECT_FALSE(w->Change());
    // After No, the year in memory must be the old one; the boxes alone hold the new dates.
    EXPECT_EQ(gFYStart, QDate(2025, 4, 1));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    ASSERT_TRUE(w->Change());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT StartDate || ' ' || EndDate FROM FinancialYear")).toString(),
              QStringLiteral("2025-01-01 2025-12-31"));
    // These texts are derived from the new dates. Both days lie in 2025, so the code joins 25 and
    // 25 into "2525" and the caption joins the full first year with the short last one, "2025-25".
    // The 2024 to 2025 year of the first test is "2425" in the same form.
    EXPECT_EQ(gFYStartText, QStringLiteral("01-Jan-25"));
    EXPECT_EQ(gFYCode, QStringLiteral("2525"));
    EXPECT_EQ(gFYEndYear, QStringLiteral("2025"));
    EXPECT_EQ(gFYCaption, QStringLiteral("2025-25"));
    // A closing day before the starting day is refused even with Yes queued, and the year accepted
    // before stays in force.
    w->dtpEndDate->setDate(QDate(2024, 12, 31));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    EXPECT_FALSE(w->Change());
    EXPECT_EQ(gFYEnd, QDate(2025, 12, 31));
    SaveWindowPng(w, QStringLiteral("frmResetFinancialYear"));
}

// Goes through the refusals one by one: nothing chosen, the data folder itself, a wrong word, a
// wrong user and the answer No. Only the last attempt, with everything right and Yes, deletes. The
// folder is looked for in between to show that a refusal removed nothing.
TEST_F(CompanyWindowsTest, DeletingRemovesOnlyThatCompanyAndNeedsTheWordAndTheSuperUser)
{
    const QString one = ProgramFolder::path(QStringLiteral("Data/Data 1"));
    const QString two = ProgramFolder::path(QStringLiteral("Data/Data 2"));
    MakeCompanyFile(one);
    Firm f;
    f.name = QStringLiteral("Going Away");
    MakeCompanyFile(two, f);
    // A database lying in the data folder itself must never take the data folder with it.
    MakeCompanyFile(ProgramFolder::path(QStringLiteral("Data")));
    // The third path begins with the whole of the second, so a match on the beginning of the path
    // would also remove company 3. The last check expects "1,3" to remain.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, path) VALUES (1, 'A', 'Data/Data 1'), "
                                   "(2, 'B', 'Data/Data 2'), (3, 'C', 'Data/Data 2x')"));
    gUserPosition = QStringLiteral("SUPER USER");
    auto *w = Windows::Show<frmDeleteCompany>();
    EXPECT_FALSE(w->DeleteSelected());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Pls Select the Company"));
    w->SelectCompany();
    auto *picker = Windows::Find<frmSelectCompany>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->Lv1->Rows(), 3);
    // Column 2 holds the folder of a row. The data folder's own database comes first, which is why
    // row 0 is chosen for the refusal below.
    EXPECT_EQ(picker->Lv1->CellText(0, 2), QDir::cleanPath(ProgramFolder::path(QStringLiteral("Data"))));
    SaveWindowPng(picker, QStringLiteral("frmSelectCompany"));

    // The data folder's own database is refused.
    ASSERT_TRUE(picker->ChooseRow(0));
    // The right word is typed already at this point, so the refusal cannot be put down to the
    // word.
    w->txtPassword->setText(QStringLiteral("zbq"));
    EXPECT_FALSE(w->DeleteSelected());
    EXPECT_TRUE(QFileInfo::exists(two));

    w->SelectCompany();
    picker = Windows::Find<frmSelectCompany>();
    // The company is found by its name, since its place among the rows is not what is tested; row
    // stays -1 if it is not listed.
    int row = -1;
    for (int i = 0; i < picker->Lv1->Rows(); ++i)
        if (picker->Lv1->CellText(i, 0) == QStringLiteral("Going Away"))
            row = i;
    ASSERT_TRUE(picker->ChooseRow(row));
    EXPECT_EQ(w->txtCompanyName->text(), QStringLiteral("Going Away"));
    // The word is compared exactly: capitals, a leading space and an empty box are each turned
    // away with the same message.
    for (const char *word : {"ZBQ", " zbq", ""}) {
        w->txtPassword->setText(QString::fromLatin1(word));
        EXPECT_FALSE(w->DeleteSelected());
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Please Enter [zbq] to confirm delete"));
    }
    w->txtPassword->setText(QStringLiteral("zbq"));
    // Only the user's position changes between these attempts, so a refusal with the right word
    // comes from the position.
    gUserPosition = QStringLiteral("CLERK");
    EXPECT_FALSE(w->DeleteSelected());
    gUserPosition = QStringLiteral("SUPER USER");
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    EXPECT_FALSE(w->DeleteSelected());
    EXPECT_TRUE(QFileInfo::exists(two));
    SaveWindowPng(w, QStringLiteral("frmDeleteCompany"));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    ASSERT_TRUE(w->DeleteSelected());
    EXPECT_FALSE(QFileInfo::exists(two));
    // What must survive is the neighbouring company and the database lying directly in the data
    // folder, the parent of the folder just removed.
    EXPECT_TRUE(QFileInfo::exists(one + QStringLiteral("/Razidudiru12.mdb")));
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("Data/Razidudiru12.mdb"))));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT group_concat(CompanyID) FROM Company")).toString(),
              QStringLiteral("1,3"));
}

// A state clicked in the State list is chosen, with its code, as a state
// typed is; the list is whole again when the box is next entered.
TEST_F(CompanyWindowsTest, AStateClickedInTheListIsChosenWithItsCode)
{
    // The interval belongs to the whole application, so the old value is kept here and put back at
    // the end for the tests that follow.
    const int doubleClick = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(1);  // the list takes a release at once
    auto *w = Windows::Show<frmCreateCompany>();
    ASSERT_NE(w, nullptr);
    QWidget *top = w->window();
    top->show();
    QApplication::setActiveWindow(top);
    w->txtCompanyName->setFocus();
    QApplication::processEvents();
    // The second round begins with Maharashtra already in the box; finding and clicking Karnataka
    // then shows that the list is not narrowed to the earlier choice.
    for (const char *state : {"Maharashtra", "Karnataka"}) {
        SCOPED_TRACE(state);
        // The click falls six pixels from the right edge, on the arrow. In an editable box a click
        // on the text would place the cursor and leave the list closed.
        QTest::mouseClick(w->cboState, Qt::LeftButton, Qt::NoModifier,
                          QPoint(w->cboState->width() - 6, w->cboState->height() / 2));
        QApplication::processEvents();
        QAbstractItemView *view = w->cboState->view();
        ASSERT_TRUE(view->isVisible());
        const int row = w->cboState->findText(QString::fromLatin1(state));
        ASSERT_GE(row, 0);
        const QModelIndex at = w->cboState->model()->index(row, 0);
        view->scrollTo(at);
        QApplication::processEvents();
        // Only the visible part of the row is used for the centre, so the click stays inside the
        // list even when the row is partly scrolled out of view.
        const QPoint centre = view->visualRect(at).intersected(view->viewport()->rect()).center();
        // A combo box ignores a mouse release that comes within the double-click interval after
        // its list opens. Five milliseconds outlast the one millisecond set above, so the next
        // click counts.
        QTest::qWait(5);
        QTest::mouseMove(view->viewport(), centre);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(w->cboState->currentText(), QString::fromLatin1(state));
        EXPECT_EQ(w->txtStateCode->text(), QString::fromLatin1(state[0] == 'M' ? "27" : "29"));
    }
    QApplication::setDoubleClickInterval(doubleClick);
}

// A state typed into the State box and left by Tab, by Enter or by a click
// on another box proposes its code in State Code, as a state chosen from the
// list does; by keys also in a window the system has not made active (no
// window manager, the program just started), which hears no focus events.
TEST_F(CompanyWindowsTest, AStateTypedAndLeftProposesItsCode)
{
    // One way of filling in the state: what is typed, how the box is left and the code expected.
    // The code is text because its leading zero matters, as in "07".
    struct Case {
        const char *typed;
        const char *how;  // "tab", "enter", "click"
        const char *code;
    };
    // The short entries show that the beginning of a name is enough, in either case: "karn" gives
    // 29 and "Guj" gives 24.
    const Case cases[] = {
        {"Karnataka", "tab", "29"}, {"karn", "tab", "29"},     {"Maharashtra", "enter", "27"},
        {"Guj", "enter", "24"},     {"Delhi", "click", "07"}, {"Kerala", "click", "32"},
    };
    for (const bool active : {true, false})
    for (const Case &c : cases) {
        // Leaving by a click depends on focus events, which an inactive window does not get, so
        // those two cases run only in the active pass. That makes ten runs: six active and four
        // inactive.
        const std::string how = c.how;
        if (!active && how == "click")
            continue;
        SCOPED_TRACE(std::string(c.typed) + " " + c.how + (active ? "" : " (not active)"));
        auto *w = Windows::Show<frmCreateCompany>();
        ASSERT_NE(w, nullptr);
        QWidget *top = w->window();
        top->show();
        if (active)
            QApplication::setActiveWindow(top);
        else
            QApplication::setActiveWindow(nullptr);
        // Enter from the company's name walks to State, as a user walks.
        w->txtCompanyName->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(w->txtCompanyName, QStringLiteral("Sharma Tailors"));
        // Six Enters lead from the company's name to the state. An inactive window has no
        // application focus widget to send them to, so the walk is left out there.
        for (int k = 0; k < 6 && active; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
        // The combo box hands typing to its line edit, so the keys are sent to that directly; this
        // also works without focus in the inactive pass.
        QWidget *state = w->cboState->lineEdit();
        ASSERT_TRUE(state->hasFocus() || !active)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string());
        QTest::keyClicks(state, QString::fromLatin1(c.typed));
        if (how == "click")
            QTest::mouseClick(w->txtMobile, Qt::LeftButton);
        else
            QTest::keyClick(state, how == "tab" ? Qt::Key_Tab : Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w->txtStateCode->text(), QString::fromLatin1(c.code));
        if (active && how == "tab")  // Tab goes on to State Code, as Enter does
            EXPECT_TRUE(w->txtStateCode->hasFocus());
        // Comparing addresses picks out the first row of the table, so the picture is taken for
        // that case and not for the others.
        if (&c == cases)
            SaveWindowPng(w, QStringLiteral("frmCreateCompany_state_typed"));
        top->close();
        QApplication::processEvents();
    }
}

TEST_F(CompanyWindowsTest, GstinLookUpFillsTheDetailsFromTheProvider)
{
    // Stands in for the provider on this computer. The first matching target decides the reply: a
    // token for the sign-in, full details for one number, a 503 for another, and success false for
    // the rest, which is how an unknown number is played.
    LocalHttpServer server([](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/api/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"tok9"})"};
        if (rq.target.endsWith("27AAPFU0939F1ZV"))
            return {200, "application/json",
                    R"({"success":true,"result":{"gstin":"27AAPFU0939F1ZV","tradeNam":"Mehta Cloth House",
                        "ctj":"Pune Ward 4","pradr":{"addr":{"bnm":"12 Laxmi Road","st":"Budhwar Peth",
                        "dst":"Pune","stcd":"Maharashtra","pncd":"411002"}}}})"};
        if (rq.target.endsWith("09AAPFU0939F1ZV"))
            return {503, "application/json", R"({"error":"busy"})"};
        return {200, "application/json", R"({"success":false})"};
    });
    // The address, with its /api/ part, and the two keys are set before the look-up, so the
    // requests go to the local server and their targets begin with /api/.
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QStringLiteral("/api/")));
    Settings::setValue(QStringLiteral("GstProvider/AppId"), QStringLiteral("APPID"));
    Settings::setValue(QStringLiteral("GstProvider/AppSecret"), QStringLiteral("SECRET"));

    auto *w = Windows::Show<frmCreateCompany>();
    EXPECT_TRUE(w->fraGST->isHidden());
    // The link is followed by sending the label's signal by hand. The hidden frame must open and
    // put the cursor in the search box.
    emit w->lblAuto->linkActivated(QStringLiteral("#"));
    EXPECT_FALSE(w->fraGST->isHidden());
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget *>(w->txtSearch));
    // The look-up is started by Enter in the search box, and the event is handled before sendEvent
    // returns. The checks can therefore follow at once.
    auto enter = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w->txtSearch, &key);
    };

    // Too short: nothing is sent.
    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1Z"));
    enter();
    // The number has 14 characters, one short of the 15 needed. It is refused before any request,
    // even the one for a token, as the empty request list shows.
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Enter 15 Digit"));
    EXPECT_TRUE(server.requests().empty());

    // Not confirmed by the provider: the frame stays open, nothing written.
    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1ZX"));
    enter();
    // This number has the full 15 characters and so passes the length check, but the server
    // answers it with success false.
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Invalid GST No.\nTry another GST No."));
    EXPECT_FALSE(w->fraGST->isHidden());
    EXPECT_TRUE(w->txtCompanyName->text().isEmpty());

    // The provider fails: the standard error message, the frame stays open.
    // A failure without a number is its text alone, with no "Error 0" above.
    w->txtSearch->setText(QStringLiteral("09AAPFU0939F1ZV"));
    // The log is emptied so that the message checked below must come from this look-up and not
    // from the one before.
    MsgBox::History().clear();
    enter();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_FALSE(MsgBox::History().back().text.startsWith(QStringLiteral("Error 0"))) << MsgBox::LastText().toStdString();
    EXPECT_FALSE(MsgBox::History().back().text.trimmed().isEmpty());
    EXPECT_FALSE(w->fraGST->isHidden());

    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1ZV"));
    enter();
    // Success is the only outcome that hides the frame again. The reply's parts are then spread
    // over the boxes: trade name, building as the first address line, street as the second,
    // district as the city, and the PIN code.
    EXPECT_TRUE(w->fraGST->isHidden());
    EXPECT_EQ(w->txtCompanyName->text(), QStringLiteral("Mehta Cloth House"));
    EXPECT_EQ(w->txtGSTNo->text(), QStringLiteral("27AAPFU0939F1ZV"));
    EXPECT_EQ(w->txtAddress->text(), QStringLiteral("12 Laxmi Road"));
    EXPECT_EQ(w->txtAddress2->text(), QStringLiteral("Budhwar Peth"));
    EXPECT_EQ(w->txtCity->text(), QStringLiteral("Pune"));  // the district replaces the jurisdiction
    EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Maharashtra"));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("27"));  // from the GSTIN, not the state table
    EXPECT_EQ(w->txtPincode->text(), QStringLiteral("411002"));
    // The PAN is cut out of the GSTIN: characters 3 to 12 of 27AAPFU0939F1ZV are AAPFU0939F.
    EXPECT_EQ(w->txtITPAN->text(), QStringLiteral("AAPFU0939F"));
    const auto rqs = server.requests();
    // At least a token request and a search must have been made. The exact number is left open,
    // and only the last request is looked at.
    ASSERT_GE(rqs.size(), 2u);
    EXPECT_EQ(rqs.back().target, QByteArray("/api/enriched/commonapi/search?action=TP&gstin=27AAPFU0939F1ZV"));
    EXPECT_TRUE(rqs.back().headers.contains("Authorization: Bearertok9"));
    SaveWindowPng(w, QStringLiteral("frmCreateCompany_gstin"));
}

// The closing day follows the starting day, whichever way it is changed; a
// year left longer or shorter than twelve months is refused, naming the
// closing day it should have, and nothing is created.
TEST_F(CompanyWindowsTest, TheFinancialYearClosesTwelveMonthsAfterItStarts)
{
    Clock::setNow(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    auto *list = Windows::Show<frmCompanyList>();
    list->CreateNewCompany();
    QApplication::processEvents();
    auto *w = Windows::Find<frmCreateCompany>();
    ASSERT_NE(w, nullptr);
    // The year typed into the starting day, as a shop types it.
    w->dtpStartDate->setFocus();
    // With only the year section selected, the four digits replace the year and leave day and
    // month alone: 1 April 2024 becomes 1 April 2025, and the closing day moves to 31 March 2026.
    w->dtpStartDate->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(w->dtpStartDate, QStringLiteral("2025"));
    EXPECT_EQ(w->dtpStartDate->date(), QDate(2025, 4, 1));
    EXPECT_EQ(w->dtpEndDate->date(), QDate(2026, 3, 31));
    w->dtpStartDate->setDate(QDate(2024, 1, 1));  // the calendar's pick
    EXPECT_EQ(w->dtpEndDate->date(), QDate(2024, 12, 31));

    // The remaining boxes are filled in properly, so that the length of the year is the only thing
    // left to refuse.
    w->txtCompanyName->setText(QStringLiteral("Sharma Tailors"));
    w->cboState->setEditText(QStringLiteral("Maharashtra"));
    w->StateLeft();
    w->txtUserName->setText(QStringLiteral("owner"));
    w->txtPassword->setText(QStringLiteral("Secret9"));
    // The closing day is changed after the starting day, which would otherwise overwrite it. From
    // 1 January 2024 this makes 24 months, and the message must name 31 December 2024 instead.
    w->dtpEndDate->setDate(QDate(2025, 12, 31));
    MsgBox::History().clear();
    EXPECT_FALSE(w->CreateCompany());
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text,
              QStringLiteral("A financial year is 12 months long: starting on 01-01-2024, it closes on 31-12-2024."));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(), 0);
    // The focus goes to the box that has to be corrected.
    EXPECT_EQ(w->focusWidget(), w->dtpEndDate);
}

// A GSTIN typed proposes its state and code, as the account master's does;
// one that begins with no state code leaves the state as it was.
TEST_F(CompanyWindowsTest, AGstinTypedProposesItsState)
{
    auto *list = Windows::Show<frmCompanyList>();
    list->CreateNewCompany();
    QApplication::processEvents();
    auto *w = Windows::Find<frmCreateCompany>();
    ASSERT_NE(w, nullptr);
    w->txtGSTNo->setFocus();
    // The number is typed key by key, as the state is proposed while typing and no step for
    // leaving the box is called.
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("27AAPFU0939F1ZV"));
    EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Maharashtra"));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("27"));
    w->txtGSTNo->clear();
    // Clearing the box and typing letters must not clear the state either; Maharashtra from the
    // number before stays.
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("AB"));
    EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Maharashtra"));
    w->txtGSTNo->clear();
    // The two digits of the code are enough; the rest of the number need not be there for Delhi to
    // be proposed.
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("07"));
    EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Delhi"));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("07"));
}

TEST(CreateCompanyRules, NamesAndDefaultYears)
{
    // A name with small letters in it has each word recast, while one wholly in capitals is taken
    // as meant that way and left alone.
    EXPECT_EQ(CreateCompany::ProperCaseName(QStringLiteral("abc TRADERS")), QStringLiteral("Abc Traders"));
    EXPECT_EQ(CreateCompany::ProperCaseName(QStringLiteral("ABC TRADERS")), QStringLiteral("ABC TRADERS"));
    QDate s, e;
    // February comes before April, so the year containing 10 February 2024 began on 1 April 2023.
    CreateCompany::DefaultYear(QDate(2024, 2, 10), &s, &e);
    EXPECT_EQ(s, QDate(2023, 4, 1));
    EXPECT_EQ(e, QDate(2024, 3, 31));
    EXPECT_EQ(CreateCompany::YearEnd(QDate(2025, 4, 1)), QDate(2026, 3, 31));
    // The end is the day before the same date a year later: from 1 March 2024 that is the day
    // before 1 March 2025. As 2025 is no leap year, this is 28 February.
    EXPECT_EQ(CreateCompany::YearEnd(QDate(2024, 3, 1)), QDate(2025, 2, 28));
}

// The creating counter of the kill test below: this test program started
// again for this test alone, creating companies one after another in the
// program folder GARNAVO_HOME until it is killed.
TEST(CreateCompanyChild, DISABLED_CreatesUntilKilled)
{
    // This test has no fixture, so it opens the catalog itself before creating anything. The
    // DISABLED_ prefix keeps it out of ordinary runs, where its endless loop would hang the
    // program; the test below asks for it by name.
    gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
    CreateCompany::Input in;
    in.companyName = QStringLiteral("Sai Tailors");
    in.state = QStringLiteral("Maharashtra");
    in.stateCode = QStringLiteral("27");
    in.password = QStringLiteral("pw");
    CreateCompany::DefaultYear(QDate(2025, 6, 5), &in.startDate, &in.endDate);
    for (;;)
        CreateCompany::Create(in, QStringLiteral("Data"));
}

// A counter killed while it makes a company leaves its hidden work folder
// in the data folder: the start's sweep removes those of processes no longer
// running on this computer, and leaves a running one's, another computer's
// (the data folder shared) and an earlier release's until they are a day
// untouched. Whole companies stay.
TEST_F(CompanyWindowsTest, WorkFoldersOfKilledCreationsAreRemovedAtStart)
{
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    // Lists the folders whose names begin with a dot. Without NoDotAndDotDot the entries "." and
    // ".." would match as well, and the list could not become empty.
    const auto hidden = [&] { return QDir(data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression(QStringLiteral("^\\."))); };
    int left = 0;
    // A kill may come just after a company is finished and leave nothing behind, so rounds are
    // repeated until three kills have left a work folder, with 40 as the limit. The pause between
    // looks varies from 500 to 1082 microseconds with the round, so the kills fall at different
    // moments.
    for (int round = 0; round < 40 && left < 3; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=CreateCompanyChild.*")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Until it is making a company: its work folder is there.
        for (int i = 0; i < 2000 && hidden().isEmpty(); ++i)
            QThread::usleep(500 + 97 * (round % 7));
        ::kill(pid_t(child.processId()), SIGKILL);
        // Waiting also collects the ended child. Until then its process number would still exist,
        // and the sweep could take it for a running one.
        child.waitForFinished(10000);
        left += hidden().isEmpty() ? 0 : 1;
        // The folder is only moments old, yet it must go at once: for a process of this computer
        // that has ended, no waiting time applies.
        CreateCompany::RemoveStaleWorkFolders(data);
        EXPECT_TRUE(hidden().isEmpty()) << hidden().join(' ').toStdString();
    }
    EXPECT_GE(left, 3) << "the child was killed while it made a company";
    // The folders without a dot are finished companies. Each must open and pass the database's own
    // check, which shows that a kill left no damaged company under a final name.
    for (const QString &c : QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        Db db(QStringLiteral("killed-create-") + c);
        db.open(CompanyPaths::CompanyFile(QDir(data).filePath(c)), false, true);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok")) << c.toStdString();
    }

    // Those that may be another run's work stay.
    QTemporaryDir mine(CreateCompany::NewCompanyWorkFolder(data));
    ASSERT_TRUE(mine.isValid());
    // The end of this name is chosen at random, so it is read back for the comparison at the end.
    // The folder belongs to this running test process.
    const QString name = QFileInfo(mine.path()).fileName();
    // The three names share their beginning and differ in what follows: a computer, a number and
    // six characters; six characters alone; and a plain word that fits neither form.
    const QString otherComputer = data + QStringLiteral("/.new-company-tailorpc2-1-Ab12Cd");
    const QString earlierRelease = data + QStringLiteral("/.new-company-Zx81Qp");
    const QString notAWorkFolder = data + QStringLiteral("/.new-company-notes");
    // Each folder gets one inside it, so the sweep has to deal with folders that are not empty.
    for (const QString &f : {otherComputer, earlierRelease, notAWorkFolder, mine.path()})
        ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("/inside")));
    // All four are fresh, so nothing may be removed yet, whatever the name says about the owner.
    EXPECT_EQ(CreateCompany::RemoveStaleWorkFolders(data), 0);
    EXPECT_EQ(hidden().size(), 4) << hidden().join(' ').toStdString();
    // A day untouched, another computer's and an earlier release's go.
    const QDateTime dayAgo = QDateTime::currentDateTime().addSecs(-CreateCompany::kForeignWorkFolderAgeSeconds - 60);
    // The inner folder is dated back as well as the outer one, so neither looks recently used. The
    // date lies 60 seconds beyond the limit, which keeps the test clear of the exact boundary.
    for (const QString &f : {otherComputer, earlierRelease, notAWorkFolder, mine.path()})
        for (const QString &p : {f + QStringLiteral("/inside"), f}) {
            // utimes takes the access time first and the modification time second; both are set to
            // the same moment.
            const timeval at[2] = {{time_t(dayAgo.toSecsSinceEpoch()), 0}, {time_t(dayAgo.toSecsSinceEpoch()), 0}};
            ASSERT_EQ(::utimes(QFile::encodeName(p).constData(), at), 0);
        }
    // All four are now equally old, but only two go. This process's folder stays because its owner
    // is running, and the notes folder because its name is not that of a work folder.
    EXPECT_EQ(CreateCompany::RemoveStaleWorkFolders(data), 2);
    QStringList kept{name, QStringLiteral(".new-company-notes")};
    // The directory listing comes back in name order, and the random part of one name is not known
    // beforehand, so the expected names are sorted before they are compared.
    kept.sort();
    EXPECT_EQ(hidden(), kept);
}

}  // namespace
