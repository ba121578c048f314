// The SMS windows driven once through their real wiring: the template
// window (a kind saved, the settings, the log), the birthday manager from the
// account list with Print and a greeting sent, and the farmer book.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "messaging/frmBirthdayManager.h"
#include "messaging/frmFarmerBook.h"
#include "messaging/frmSMSLog.h"
#include "messaging/frmSMSTemplate.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "support/ScreenFit.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace {

// Seeds rows by SQL, opens the message windows through menu commands, the window registry or
// another window's button, then works their controls and checks three places: the controls, the
// last message shown, and the rows written to the databases. Databases, clock, message history and
// user position are globals, so a test clears or restores what a later check depends on. Lists
// stay empty until their button is clicked, so dates are set first and the click follows. The
// parameterised suite at the end reuses the same wiring and repeats one layout check at several
// main window sizes.
class SmsWindows : public MainWindowTest {
protected:
    void BeforeMainWindow() override
    {
        // A fixed clock keeps dates that the windows derive from today the same on whatever day
        // the tests run.
        Clock::setNow(QDateTime(QDate(2025, 6, 16), QTime(10, 0)));
        // With no templates stored, an opened kind reads as "New", the first one saved gets
        // MaterialID 1, and the birthday test can insert its own row under that id.
        gCompanyDb.exec("DELETE FROM Material");
    }
};

TEST_F(SmsWindows, TemplatesSettingsAndLog)
{
    ASSERT_TRUE(main->RunMenuCommand("mnusmstemplate"));
    settle();
    // Find gives null when the window is not open, so the assertion stops the test before the
    // pointer is used.
    auto *w = Windows::Find<frmSMSTemplate>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 12);
    EXPECT_EQ(w->lblSMS->text(), QStringLiteral("1"));  // the empty box is one part
    // With no text the length label is blank rather than 0, while the part count above still
    // starts at 1.
    EXPECT_EQ(w->lblLength->text(), QString());
    // The kind number is also the zero-based row in Lv1: the saved state of kind 3 is read from
    // topLevelItem(3) further down.
    w->OpenKind(3);  // Cash Payment
    EXPECT_EQ(w->lblMessageType->text(), QStringLiteral("Set SMS Template For Cash Payment"));
    EXPECT_EQ(w->txtMessageType->text(), QStringLiteral("New"));
    EXPECT_EQ(w->Lv2->count(), 19);
    w->txtMessage->setPlainText(QStringLiteral("Paid "));
    // Inserting the same field twice shows that the second joins the text instead of replacing the
    // first, and that both land after the typed words.
    w->InsertField(3);
    w->InsertField(3);
    EXPECT_EQ(w->txtMessage->toPlainText(), QStringLiteral("Paid {Party Name}{Party Name}"));
    // "Paid " is 5 characters and "{Party Name}" is 12, so 5 + 12 + 12 = 29. The label puts a
    // space before the number. The field names are counted as written, not at the length of the
    // values that replace them.
    EXPECT_EQ(w->lblLength->text(), QStringLiteral(" 29"));
    EXPECT_EQ(w->lblSMS->text(), QStringLiteral("1"));
    SaveWindowPng(w, QStringLiteral("frmSMSTemplate_editor"));
    w->cmdOK->click();
    // The whole message is compared, so a change of wording in the window has to be made here too.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("SMS Template Saved Sucessfully"));
    EXPECT_EQ(w->Lv1->topLevelItem(3)->text(2), QStringLiteral("1"));
    // Changing the check state in code raises the tree's itemChanged signal just as a user's tick
    // does, so the new state must reach the table without another click on OK.
    w->Lv1->topLevelItem(3)->setCheckState(0, Qt::Checked);
    settle();
    EXPECT_EQ(gCompanyDb.scalar("SELECT ON2 FROM Material WHERE MaterialID = 1").toInt(), 1);

    w->cmdSMSAPI->click();
    EXPECT_TRUE(w->fraSMSAPI->isVisible());
    // The gateway address carries a password in its query, so the box must mask what is typed.
    EXPECT_EQ(w->txtSMSAPI->echoMode(), QLineEdit::Password);
    // The address is kept in three pieces: the part up to the credentials, then the parameter that
    // introduces the mobile number, then the one that introduces the message. OK must also refresh
    // the global copy of the second piece, checked below.
    w->txtSMSAPI->setText(QStringLiteral("http://gw.example/api?usr=shop&pwd=PASSWORD&type=4"));
    w->txtPart2->setText(QStringLiteral("&mobile="));
    w->txtPart3->setText(QStringLiteral("&message="));
    w->cmdOK1->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("SMS API Sucessfully Integrated"));
    EXPECT_EQ(gSmsMobileParam, QStringLiteral("&mobile="));
    SaveWindowPng(w, QStringLiteral("frmSMSTemplate_settings"));
    w->lblhelp->click();
    SaveWindowPng(w, QStringLiteral("frmSMSTemplate_help"));

    // The log must show exactly one row, so entries left from elsewhere are removed first.
    gSmsDb.exec("DELETE FROM Printing1");
    // FromDate holds the day as ISO text and ToDate holds a time, not the end of a range. The grid
    // turns the day into 16-06-2025 in column 0 and shows M2 in column 4.
    gSmsDb.exec("INSERT INTO Printing1 (FromDate, ToDate, M3, M4, M2) VALUES ('2025-06-16', '10:05', '98', 'Paid 100', 'OK')");
    w->cmdSMSLog->click();
    settle();
    auto *log = Windows::Find<frmSMSLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Grid->Rows(), 0);  // empty until OK
    log->dtpFromDate->setDate(QDate(2025, 6, 1));
    log->dtpToDate->setDate(QDate(2025, 6, 30));
    log->cmdOK->click();
    // Asserted rather than expected, because the cell reads below need row 0 to exist.
    ASSERT_EQ(log->Grid->Rows(), 1);
    EXPECT_EQ(log->Grid->CellText(0, 0), QStringLiteral("16-06-2025"));
    EXPECT_EQ(log->Grid->CellText(0, 4), QStringLiteral("OK"));
    SaveWindowPng(log, QStringLiteral("frmSMSLog"));
}

TEST_F(SmsWindows, BirthdayManagerPrintsAndQueuesGreetings)
{
    // The birth years are 1990 and 1992 while the range is June 2025, so both people are found
    // only if day and month are matched and the year is ignored.
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, Birthday, City, mobile) VALUES "
                    "(801, 'Anil Kumar', 16, 'Sundry Debtors', '1990-06-16', 'Pune', '9876543210'), "
                    "(802, 'Bina Shah', 16, 'Sundry Debtors', '1992-06-20', 'Agra', '9822000000')");
    // The braces mark fields that stay in the stored template and are filled when the greeting is
    // queued.
    gCompanyDb.exec("INSERT INTO Material (MaterialID, MaterialName, OM1) VALUES (1, 'Birthday On', 'Happy birthday from {Name of Organization}, {City}!')");
    // The queued text is read later without a WHERE clause, so the queue has to start empty.
    gSmsDb.exec("DELETE FROM Printing");
    Windows::Show(QStringLiteral("frmAddressBook"));
    settle();
    QWidget *book = Windows::Find(QStringLiteral("frmAddressBook"));
    ASSERT_NE(book, nullptr);
    // The account list is held as a plain QWidget, so its button is found by object name; renaming
    // that button breaks this look-up.
    auto *birthday = book->findChild<QPushButton *>(QStringLiteral("cmdBirthday"));
    ASSERT_NE(birthday, nullptr);
    birthday->click();
    settle();
    auto *w = Windows::Find<frmBirthdayManager>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    w->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->dtpToDate->setDate(QDate(2025, 6, 30));
    w->cmdStudent->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QStringLiteral("16-06-1990"));
    SaveWindowPng(w, QStringLiteral("frmBirthdayManager"));
    EXPECT_TRUE(w->GetPrintStudent());
    // The heading is stored with the printed rows, so reading one row is enough. The dates in it
    // come from the two date boxes.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing LIMIT 1").toString(),
              QStringLiteral("BIRTHDAY LIST OF STUDENT FROM 01-06-2025 To 30-06-2025"));

    w->cmdSMS->click();
    EXPECT_TRUE(w->fraSMS->isVisible());
    w->lblSelect->click();
    // Only the template inserted above is offered, as the fixture emptied the table.
    ASSERT_EQ(w->GridSMS->count(), 1);
    // Emitting the signal runs the connected slot directly, without simulating mouse events at a
    // position.
    emit w->GridSMS->itemDoubleClicked(w->GridSMS->item(0));
    EXPECT_TRUE(w->txtMessage->toPlainText().startsWith(QStringLiteral("Happy birthday")));
    // Two people are listed but one is ticked, so the message must count 1 and not 2.
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Companions::History().clear();
    w->cmdSendSMS->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("1 SMS Sending"));
    EXPECT_EQ(gSmsDb.scalar("SELECT M4 FROM Printing").toString(), QStringLiteral("Happy birthday from Test Tailors, Pune!"));
    SaveWindowPng(w, QStringLiteral("frmBirthdayManager_sms"));
}

// A row of the birthday list opens the account for change: only for a
// user whose position may modify accounts.
TEST_F(SmsWindows, BirthdayRowOpensTheAccountOnlyWithTheModifyRight)
{
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, Birthday, City, Mobile) VALUES "
                    "(801, 'Anil Kumar', 16, 'Sundry Debtors', '1990-06-16', 'Pune', '9876543210')");
    auto *w = qobject_cast<frmBirthdayManager *>(Windows::Show(QStringLiteral("frmBirthdayManager")));
    ASSERT_NE(w, nullptr);
    settle();
    w->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->dtpToDate->setDate(QDate(2025, 6, 30));
    w->cmdStudent->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    SaveWindowPng(w, QStringLiteral("frmBirthdayManager_rights"));
    // The position is a global shared with other tests, so it is kept here and put back at the
    // end.
    const QString position = gUserPosition;
    gUserPosition = QStringLiteral("Clerk");
    // The refusal has to come first: the allowed pass leaves the accounts window open, and a
    // refused pass after it would still find that window.
    for (const char *modify : {"N", "Y"}) {
        SCOPED_TRACE(modify);
        gCompanyDb.exec("DELETE FROM UserProfile");
        gCompanyDb.exec("INSERT INTO UserProfile (PositionID, Position1, Entry, Add1, Modify1, Delete1, Print1, View1) "
                        "VALUES (1, 'Clerk', 'Accounts', 'Y', ?, 'Y', 'Y', 'Y')",
                        {QString::fromLatin1(modify)});
        // Cleared so that the refusal text read below belongs to this pass.
        MsgBox::History().clear();
        emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(0), 0);
        settle();
        // QByteArray compares the characters; comparing two const char pointers would compare
        // addresses.
        const bool allowed = QByteArray(modify) == "Y";
        EXPECT_EQ(Windows::Find(QStringLiteral("frmAccounts")) != nullptr, allowed);
        if (!allowed)
            EXPECT_EQ(MsgBox::LastText(), UserRights::RefusalText(UserRights::kAccounts, UserRights::Right::Modify));
    }
    gUserPosition = position;
}

TEST_F(SmsWindows, FarmerBookFromTheToolsMenu)
{
    gCompanyDb.exec("DELETE FROM Voucher");
    // No dates are set in the window, so this May order must fall within what it shows on opening,
    // with the clock at 16 June 2025.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType, EntryDate, FarmerName, VillageName, ContactNo1) "
                    "VALUES (1, 'Order', 'Target', '2025-05-01', 'Ram Patil', 'Wadi', '9811111111')");
    ASSERT_TRUE(main->RunMenuCommand("mnuFarmerBook"));
    settle();
    auto *w = Windows::Find<frmFarmerBook>();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
    w->chkSelectAll->click();
    EXPECT_EQ(w->lv1->topLevelItem(0)->checkState(0), Qt::Checked);
    SaveWindowPng(w, QStringLiteral("frmFarmerBook"));
}

// The settings and their help open beside the templates and fit both
// screens as the window first opens.
class SmsTemplateFit : public SmsWindows, public ::testing::WithParamInterface<QSize> {};

TEST_P(SmsTemplateFit, SettingsAndHelpFitTheOpeningSize)
{
    const QString sizeText = ScreenFit::SizeText(GetParam());
    // The main window is resized before the template window opens, because its opening size is
    // what gets measured.
    main->resize(GetParam());
    settle();
    ASSERT_TRUE(main->RunMenuCommand("mnusmstemplate"));
    settle();
    auto *w = Windows::Find<frmSMSTemplate>();
    ASSERT_NE(w, nullptr);
    w->cmdSMSAPI->click();
    w->lblhelp->click();
    settle();
    // Both panels must be showing, or the fit check would pass without having measured them.
    ASSERT_TRUE(w->fraSMSAPI->isVisible());
    ASSERT_TRUE(w->fraHelp->isVisible());
    // The size goes into the picture's name so that one run does not overwrite another's.
    SaveWindowPng(main.get(), QStringLiteral("frmSMSTemplate_help_%1").arg(sizeText));
    const QStringList faults = ScreenFit::Faults(w, main->mdiArea(), false);
    EXPECT_TRUE(faults.isEmpty()) << sizeText.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    // The help's text scrolls up and down only: it is never wider than its view.
    auto *scroll = w->fraHelp->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
}

// A parameterised test runs only when instantiated: this gives one run for each size, named by
// CaseName.
INSTANTIATE_TEST_SUITE_P(Screens, SmsTemplateFit, ScreenFit::Sizes(), ScreenFit::CaseName);

}  // namespace
