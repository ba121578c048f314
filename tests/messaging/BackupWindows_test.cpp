// The backup, mail and cloud windows driven through their real wiring:
// Company > Close Company to the backup window, Close With Backup and "X"
// back to the company list, the e-mail backup into the attachment window, F5
// in the company list, the e-mail window, WhatsApp, the mobile companion
// window linked and unlinked, and feedback. Each window is saved as a PNG.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <functional>

#include "app/LoginLogic.h"
#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/SmtpMailSender.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmCompanyList.h"
#include "company/modOpenCompany.h"
#include "messaging/BackupArchive.h"
#include "messaging/frmRestore.h"
#include "messaging/CloudLink.h"
#include "messaging/frmAllCompanyBackup.h"
#include "messaging/frmAutoBackup.h"
#include "messaging/frmBackupEmail.h"
#include "messaging/frmEmail.h"
#include "messaging/frmFeedbackRating.h"
#include "messaging/frmMobileApp.h"
#include "messaging/frmWhatsapp.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace backup_windows_test {

// Fixture that gives each test a new main window over one company, "Test Tailors", with the clock
// stopped at 09:07 on 5 June 2025 and a mail transport that records instead of sending. The tests
// drive windows by clicks, key events and direct calls, then run settle() so that queued events
// and pending deletes are done before they look windows up again. Results are judged by the
// archive folder, the stamp in the catalog, the message history and the recorded mails.
class BackupWindows : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check the rest would run on databases that may not be open.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        // Archive names and the stamp come from this clock: 09:07 on 5 June 2025 gives
        // "..._20250605_090700.zip" and "2025-06-05 09:07:00", so the tests can compare exact
        // text.
        Clock::setNow(QDateTime(QDate(2025, 6, 5), QTime(9, 7)));
        // The connection is closed while its file is put in place, then opened on it. QFile::copy
        // does not overwrite, so a DBInfo.mdb already there would stay as it is.
        gDbInfoDb.close();
        QFile::copy(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), ProgramFolder::path(QStringLiteral("DBInfo.mdb")));
        gDbInfoDb.open(ProgramFolder::path(QStringLiteral("DBInfo.mdb")));
        // OD1 starts as NULL so that any stamp found later was written by the test's own backup.
        // With BackupPath empty, the backup window proposes the folder that backupFolder() names.
        gCatalogDb.exec("UPDATE Path SET BackupPath = '', OD1 = NULL, Defaultpath = ?", {ProgramFolder::path(QStringLiteral("Data"))});
        gCompanyDb.exec("DELETE FROM Company");
        gCompanyDb.exec("INSERT INTO Company (CompanyName, City, mobile) VALUES ('Test Tailors', 'Pune', '9876543210')");
        gCompanyDb.exec("DELETE FROM FinancialYear");
        // Name and year together make the folder name: "Test Tailors" with April 2025 to March
        // 2026 becomes "Test_Tailors_2526".
        gCompanyDb.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        gMailUser = QStringLiteral("shop@example.test");
        gMailPassword = QStringLiteral("secret");
        // The lambda reads refuse at each mail, so a test can switch between refusal and success
        // midway. Refused mails are recorded too and count in sent.size().
        SmtpMailSender::SetTransport([this](const Smtp::Message &m) {
            sent.push_back(m);
            return Smtp::Result{!refuse, refuse ? QStringLiteral("535 refused") : QString()};
        });
        main = std::make_unique<MDIForm1>();
        main->resize(1366, 768);
        main->show();
        main->MnuItemEnable();
    }
    void TearDown() override
    {
        // Transport and step hook are global and outlive the fixture. The transport captures this,
        // or a test's local variables, so it must be dropped before anything else can send a mail
        // through it.
        SmtpMailSender::SetTransport({});
        BackupArchive::SetStepHook({});
        Windows::CloseAll();
        // Windows waiting for deleteLater are destroyed here, while the main window and the
        // databases still exist; main goes only after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        gDbInfoDb.close();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    // Handling one event can post another, hence the three passes. Deferred deletes need their own
    // call because processEvents does not reliably deliver them outside a running event loop. A
    // pointer to a window that was closed may dangle after this, so look the window up again with
    // Windows::Find.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only builds the path; the folder need not exist. QDir::entryList gives an empty list for a
    // missing folder, which the "no archive" checks rely on.
    QString backupFolder() const { return ProgramFolder::path(QStringLiteral("Backup/Test_Tailors_2526")); }
    // NULL is turned into an empty string, so "no backup made yet" compares equal to QString().
    QString stamp() const { return gCatalogDb.scalar("SELECT coalesce(OD1, '') FROM Path").toString(); }
    std::unique_ptr<MDIForm1> main;
    std::vector<Smtp::Message> sent;
    // Set to true to have the next mails fail with "535 refused".
    bool refuse = false;
};

TEST_F(BackupWindows, CloseCompanyThenCloseWithBackupReturnsToTheCompanyList)
{
    // This row links the company to the mobile companion under ID 42; the end of the test looks
    // for that ID in what is handed to the companion.
    gCompanyDb.exec("INSERT INTO DBInfo (KelvoID, ON8) VALUES ('42', 1)");
    {
        // An empty file at the companion's path is enough here, as the start is only looked up in
        // Companions::History(). The inner block closes the file before the test goes on.
        QFile f(CloudLink::CompanionPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The report designs start-up makes from the template.
    ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Customize")));
    ASSERT_TRUE(ProgramFolder::CopyWholeFile(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")),
                                             BackupArchive::DesignsFile(), QFile::ReadOwner | QFile::WriteOwner));
    // A company window is left open on purpose, so that the test can see the backup window's close
    // take it down too.
    Windows::Show(QStringLiteral("frmWriteDiary"));
    ASSERT_TRUE(main->RunMenuCommand("mnuCloseCompany"));
    settle();
    auto *w = Windows::Find<frmAutoBackup>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("AUTO BACKUP"));
    EXPECT_EQ(w->txtPath->text(), backupFolder() + QLatin1Char('/'));
    // The picture has to be taken before the click, because the click closes and destroys the
    // window.
    SaveWindowPng(w, QStringLiteral("frmAutoBackup"));

    w->cmdClose->click();
    settle();
    EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Backup Saved Sucessfully. . ."));
    const QStringList archives = QDir(backupFolder()).entryList({QStringLiteral("*.zip")});
    // Comparing the whole list also proves that exactly one archive was made.
    EXPECT_EQ(archives, QStringList{QStringLiteral("Test_Tailors_2526_20250605_090700.zip")});
    // The shop's report designs go with the books.
    EXPECT_FALSE(ZipEntry(QDir(backupFolder()).filePath(archives.value(0)), BackupArchive::kDesignsEntry).isEmpty());
    EXPECT_EQ(stamp(), QStringLiteral("2025-06-05 09:07:00"));
    EXPECT_EQ(Windows::Find(QStringLiteral("frmAutoBackup")), nullptr);
    EXPECT_EQ(Windows::Find(QStringLiteral("frmWriteDiary")), nullptr);
    EXPECT_NE(Windows::Find(QStringLiteral("frmCompanyList")), nullptr);
    ASSERT_EQ(Companions::History().size(), 1u);
    // In SQL, joining with NULL gives NULL, so this one comparison fails if either column was left
    // unset. The expected value is "42|" followed by the company's folder.
    EXPECT_EQ(gDbInfoDb.scalar("SELECT T21 || '|' || M3 FROM Printing3").toString(), QStringLiteral("42|") + gCompanyPath);
}

// Logged in, the company left by Masters > Close Company (with its backup and
// without), F6 in the company list restores the company's backup in the same
// program: leaving closed every connection to the company's file.
TEST_F(BackupWindows, F6AfterCloseCompanyRestoresInTheSameProgram)
{
    // Folder and file path are noted while the company is open, since they are needed after it has
    // been closed.
    const QString folder = gCompanyPath;
    const QString file = gCompanyDb.path();
    // Voucher 41 goes into an archive dated the evening before. Each case then deletes the
    // vouchers, so finding 41 afterwards proves that the books came from this archive.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (41, 'Sale', '2025-06-05')");
    BackupArchive::Make(file, BackupArchive::BaseName(QStringLiteral("Test Tailors"), QStringLiteral("2526"), QDateTime(QDate(2025, 6, 4), QTime(18, 0))),
                        backupFolder());
    const struct {
        const char *name;
        bool withBackup;
    } cases[] = {{"without its backup", false}, {"with its backup", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the company the fixture opened; the second finds it closed by the
        // first and has to open it again.
        if (!gCompanyDb.isOpen()) {
            OpenCompany::OpenCompanyFolder(folder);
            main->MnuItemEnable();
        }
        gCompanyDb.exec("DELETE FROM Voucher");
        ASSERT_TRUE(main->RunMenuCommand("mnuCloseCompany"));
        settle();
        auto *leave = Windows::Find<frmAutoBackup>();
        ASSERT_NE(leave, nullptr);
        if (c.withBackup)
            leave->cmdClose->click();
        else
            leave->LeaveWithoutBackup();
        settle();
        EXPECT_FALSE(gCompanyDb.isOpen());
        auto *list = Windows::Find<frmCompanyList>();
        ASSERT_NE(list, nullptr);
        // The pending scan is run before the rows are counted. Exactly one row is required, so row
        // 0 can only be the company just left.
        list->ScanPending();
        ASSERT_EQ(list->Lv1->Rows(), 1);
        list->SelectRow(0);
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(list->Lv1, &f6);
        settle();
        auto *restore = Windows::Find<frmRestore>();
        ASSERT_NE(restore, nullptr);
        ASSERT_GE(restore->Lv1->topLevelItemCount(), 1);
        // The oldest backup: the one with the voucher.
        restore->Lv1->setCurrentItem(restore->Lv1->topLevelItem(restore->Lv1->topLevelItemCount() - 1));
        SaveWindowPng(restore, QStringLiteral("frmRestore_after_close_company"));
        MsgBox::History().clear();
        // The answer must be queued before the click, because the question is asked while the
        // click is still being handled. The history is cleared first so that the count of two
        // covers this restore alone.
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        restore->cmdRestore->click();
        ASSERT_EQ(MsgBox::History().size(), 2u);
        EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("The books are restored")))
            << MsgBox::History().back().text.toStdString();
        // The file is read through a connection of its own, as the company's is closed.
        // group_concat yields "41" only if that is the sole voucher; a second one would give a
        // text such as "41,42". It is closed again before the next case opens and replaces the
        // file.
        Db restored(QStringLiteral("backup-windows-restored"));
        restored.open(file, false, true);
        EXPECT_EQ(restored.scalar("SELECT group_concat(VoucherID) FROM Voucher").toString(), QStringLiteral("41"));
        restored.close();
        Windows::Close(restore);
        settle();
    }
}

TEST_F(BackupWindows, XLeavesWithoutArchiveStampOrOpenWindows)
{
    gCompanyDb.exec("INSERT INTO DBInfo (KelvoID, ON8) VALUES ('42', 1)");
    Windows::Show(QStringLiteral("frmWriteDiary"));
    auto *w = Windows::Show<frmAutoBackup>();
    settle();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the window, so this test does not depend on which control has the
    // focus.
    QApplication::sendEvent(w, &esc);
    settle();
    // An empty folder is accepted as well as a missing one; only a file in it fails the check.
    EXPECT_FALSE(QDir(backupFolder()).exists() && !QDir(backupFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(stamp(), QString());
    EXPECT_EQ(Windows::Find(QStringLiteral("frmWriteDiary")), nullptr) << "the company's windows close as Close does";
    EXPECT_EQ(Windows::Find(QStringLiteral("frmAutoBackup")), nullptr);
    EXPECT_TRUE(Companions::History().empty());
    EXPECT_TRUE(MsgBox::History().empty());
}

// After Close Company every way of shutting the backup window without an
// archive leaves the company as its "X" does: the company's file closed,
// its windows gone, the company list shown. The close box of the window's
// frame left the closed company's screen with no list to choose from.
TEST_F(BackupWindows, EveryCloseOfTheBackupWindowReturnsToTheCompanyList)
{
    const QString folder = gCompanyPath;
    const struct {
        const char *name;
        std::function<void(frmAutoBackup *)> close;
    } cases[] = {
        {"the close box of its frame", [](frmAutoBackup *w) { qobject_cast<QMdiSubWindow *>(w->parentWidget())->close(); }},
        {"Esc",
         [](frmAutoBackup *w) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // A real key press reaches the focused control first, so Esc is sent there and has to
             // find its way to the window. If nothing has the focus, the window gets it directly.
             QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w, &esc);
         }},
        {"its own X", [](frmAutoBackup *w) { w->LeaveWithoutBackup(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!gCompanyDb.isOpen()) {
            // The previous case left the company list open. It is closed and destroyed first, so
            // that the list found at the end was opened by this case.
            Windows::CloseAll();
            settle();
            OpenCompany::OpenCompanyFolder(folder);
            main->MnuItemEnable();
        }
        Windows::Show(QStringLiteral("frmWriteDiary"));
        ASSERT_TRUE(main->RunMenuCommand("mnuCloseCompany"));
        settle();
        auto *w = Windows::Find<frmAutoBackup>();
        ASSERT_NE(w, nullptr);
        // The first case closes this frame through the same cast without testing it, so a null
        // result has to stop the test here.
        ASSERT_NE(qobject_cast<QMdiSubWindow *>(w->parentWidget()), nullptr);
        w->activateWindow();
        // With the focus on a button, the Esc case starts from a child control, not from the
        // window itself.
        w->cmdClose->setFocus();
        c.close(w);
        settle();
        EXPECT_FALSE(gCompanyDb.isOpen());
        EXPECT_EQ(Windows::Find(QStringLiteral("frmAutoBackup")), nullptr);
        EXPECT_EQ(Windows::Find(QStringLiteral("frmWriteDiary")), nullptr);
        EXPECT_NE(Windows::Find(QStringLiteral("frmCompanyList")), nullptr);
        // The title is back to the bare program name, so it no longer names a company.
        EXPECT_EQ(main->windowTitle(), LoginLogic::ProgramName());
        EXPECT_TRUE(QDir(backupFolder()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(BackupWindows, AFailedBackupStampsNothingAndTheBarStays)
{
    auto *w = Windows::Show<frmAutoBackup>();
    settle();
    // The hook lets the other steps pass and throws only at the read-back, which makes the run
    // fail on demand.
    BackupArchive::SetStepHook([](BackupArchive::Step s) {
        if (s == BackupArchive::Step::ReadBack)
            throw BackupError(QStringLiteral("The archive cannot be read back: injected"));
    });
    // The failure comes back as an empty result with a message; the exception does not leave
    // GetDataBackup.
    EXPECT_TRUE(w->GetDataBackup().isEmpty());
    // The failure's own words: a failure without a number has no "Error 0"
    // above it (a message has no number 0).
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The archive cannot be read back: injected"));
    EXPECT_EQ(stamp(), QString());
    EXPECT_TRUE(QDir(backupFolder()).entryList(QDir::Files).isEmpty());
    // A picked folder without its final "/" receives the next archive.
    BackupArchive::SetStepHook({});
    // The path is queued before the click that opens the folder dialog, which then takes it as the
    // person's choice.
    FileDialogs::ScriptPath(home() + QStringLiteral("/picked"));
    w->cmdPath_Click();
    EXPECT_EQ(w->txtPath->text(), home() + QStringLiteral("/picked"));
    w->cmdBackup_Click();
    // If name and folder were joined without a separator, the archive would land beside the folder
    // as "pickedTest_Tailors..." and this count would be 0.
    EXPECT_EQ(QDir(home() + QStringLiteral("/picked")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(stamp(), QStringLiteral("2025-06-05 09:07:00"));
}

TEST_F(BackupWindows, EmailBackupFillsTheAttachmentWindowWhichSends)
{
    auto *w = Windows::Show<frmAutoBackup>();
    settle();
    w->cmdEmailBackup->click();
    // The clock moves on a minute between the two clicks, so the archives get different names,
    // 090700 and 090800, and both end up in the same attachment window.
    Clock::setNow(QDateTime(QDate(2025, 6, 5), QTime(9, 8)));
    w->cmdEmailBackup->click();
    settle();
    auto *mail = Windows::Find<frmBackupEmail>();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->txtSubject->text(), QStringLiteral("Backup Date : 05-06-2025"));
    EXPECT_EQ(mail->txtToEmail->text(), QStringLiteral("shop@example.test"));
    ASSERT_EQ(mail->Attachments().size(), 2);
    EXPECT_TRUE(mail->Attachments()[1].endsWith(QStringLiteral("Test_Tailors_2526_20250605_090800.zip")));
    SaveWindowPng(mail, QStringLiteral("frmBackupEmail"));

    mail->txtSubject->clear();
    mail->cmdSend->click();
    // The empty subject stops the mail before the transport sees it, so it is not among the two
    // counted below.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter Subject"));
    mail->txtSubject->setText(QStringLiteral("Backup"));
    // Delete acts on the current row, so one has to be chosen first. One of the two attachments
    // remains.
    mail->lvAttach->setCurrentRow(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(mail->lvAttach, &del);
    EXPECT_EQ(mail->Attachments().size(), 1);
    refuse = true;
    mail->cmdSend->click();
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Error"));
    EXPECT_TRUE(mail->ProgressBar2->isVisible());
    EXPECT_EQ(mail->ProgressBar2->value(), 75) << "a failure keeps the bar where it stopped";
    refuse = false;
    mail->cmdSend->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Email(s) sent sucessfully."));
    EXPECT_FALSE(mail->ProgressBar2->isVisible());
    // The refused mail and the accepted one; the last carries the single attachment left.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().attachments.size(), 1);
    EXPECT_EQ(sent.back().toName, QStringLiteral("BACKUP"));
    // All entries removed: the mail goes without attachment.
    mail->RemoveSelected();
    // One entry was left, so one of the two calls removes it and the other runs with nothing to
    // remove, which must do no harm.
    mail->lvAttach->setCurrentRow(0);
    mail->RemoveSelected();
    mail->cmdSend->click();
    EXPECT_TRUE(sent.back().attachments.isEmpty());
}

TEST_F(BackupWindows, F5ListsTheCompanyFilesLevelByLevelAndMailsTheTicked)
{
    // Files at several depths, one in the wrong letter case, one unreadable.
    MakeCompany(2, QStringLiteral("Second Shop"));
    // gCompanyDb now points at the company just made, so these rows go into "Data 2" and not into
    // the fixture's company.
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City, Address) VALUES ('Second Shop', 'Nagpur', '12 MG Road')");
    // Rows committed in write-ahead mode may still sit in the side file; the checkpoint moves them
    // into the database file, otherwise the copies could lack the name and city.
    gCompanyDb.exec("PRAGMA wal_checkpoint(TRUNCATE)");  // the copies below are file copies
    const QString deep = ProgramFolder::path(QStringLiteral("Data/Old/Years/Data 9"));
    QDir().mkpath(deep);
    QFile::copy(ProgramFolder::path(QStringLiteral("Data/Data 2/Razidudiru12.mdb")), deep + QStringLiteral("/Razidudiru12.mdb"));
    QDir().mkpath(ProgramFolder::path(QStringLiteral("Data/Upper")));
    // This copy is a readable database, yet the expected list below leaves it out because of its
    // upper-case file name.
    QFile::copy(ProgramFolder::path(QStringLiteral("Data/Data 2/Razidudiru12.mdb")), ProgramFolder::path(QStringLiteral("Data/Upper/RAZIDUDIRU12.MDB")));
    QDir().mkpath(ProgramFolder::path(QStringLiteral("Data/Broken")));
    {
        // The block closes the file, and so writes out its bytes, before the scan reads it.
        QFile f(ProgramFolder::path(QStringLiteral("Data/Broken/Razidudiru12.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just some bytes that no engine reads");
    }
    // Made last, so that "Test Tailors" is the open company when the program goes back to the
    // list.
    MakeCompany(1, QStringLiteral("Test Tailors"));
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City) VALUES ('Test Tailors', 'Pune')");

    main->ReturnToCompanyList();
    settle();
    QWidget *list = Windows::Find(QStringLiteral("frmCompanyList"));
    ASSERT_NE(list, nullptr);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(list, &f5);
    settle();
    auto *w = Windows::Find<frmAllCompanyBackup>();
    ASSERT_NE(w, nullptr);
    QStringList names;
    for (const auto &e : w->Entries())
        names << e.company + QLatin1Char('@') + QDir(ProgramFolder::path(QStringLiteral("Data"))).relativeFilePath(e.folder);
    // Folders nearer to Data come first: Data 1, Data 2, then Old/Years/Data 9, which holds the
    // copy of Second Shop.
    EXPECT_EQ(names.join(QLatin1Char(',')).toStdString(), "Test Tailors@Data 1,Second Shop@Data 2,Second Shop@Old/Years/Data 9");
    EXPECT_EQ(w->lblCount->text().toStdString(), "Count : 3");
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error "))) << "the unreadable file is reported once";
    SaveWindowPng(w, QStringLiteral("frmAllCompanyBackup"));

    // "Data" means the program folder's Data.
    w->txtDefaultPath->setText(QStringLiteral("Data"));
    w->GetLoadAllCompany();
    EXPECT_EQ(w->Entries().size(), 3);

    MsgBox::History().clear();
    w->cmdSubmit_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Select Firm Name"));

    // No login and no program-wide sender: one address message, no archive.
    w->SetTicked(1, true);
    // Entries 1 and 2 are the original and the deep copy of Second Shop, with the same name and
    // year but different folders. The checks on the two mails below depend on that.
    w->SetTicked(2, true);
    gMailUser.clear();
    w->cmdSubmit_Click();
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Receiver's email address is not a valid")));
    // The address is checked before any archive is made, so AutoBKP is missing or empty.
    EXPECT_FALSE(QDir(ProgramFolder::path(QStringLiteral("AutoBKP"))).exists() &&
                 !QDir(ProgramFolder::path(QStringLiteral("AutoBKP"))).entryList(QDir::Files).isEmpty());

    // With a sender: the first mail refused, the run goes on to the second.
    gMailUser = QStringLiteral("shop@example.test");
    int mails = 0;
    // Replaces the fixture's transport, so refuse has no effect from here on. Braced values are
    // evaluated from left to right: the first mail raises mails to 1 and is refused with the text,
    // the second raises it to 2 and is accepted.
    SmtpMailSender::SetTransport([&](const Smtp::Message &m) {
        sent.push_back(m);
        return Smtp::Result{++mails > 1, mails > 1 ? QString() : QStringLiteral("550 refused")};
    });
    MsgBox::History().clear();
    w->cmdSubmit_Click();
    ASSERT_EQ(sent.size(), 2u);
    // Second Shop has no e-mail address of its own in this test, and the mail goes to the sender's
    // address.
    EXPECT_EQ(sent[0].to, QStringList{QStringLiteral("shop@example.test")});
    EXPECT_EQ(sent[0].subject, QStringLiteral("Online Backup Data Second Shop"));
    EXPECT_TRUE(sent[0].body.contains(QStringLiteral("<th>City :</th><td>Nagpur</td>")));
    EXPECT_NE(sent[0].attachments[0].filePath, sent[1].attachments[0].filePath) << "same name and year, two archives";
    ASSERT_EQ(MsgBox::History().size(), 2u);
    EXPECT_TRUE(MsgBox::History()[0].text.contains(QStringLiteral("550 refused")));
    EXPECT_EQ(MsgBox::History()[1].text, QStringLiteral("Email(s) sent sucessfully."));
    // The run leaves none of its temporary database copies behind.
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList({QStringLiteral("*.mdb")}).isEmpty());

    // A mail whose wait the person cancelled ends the run: the next firm's
    // mail is not started.
    SmtpMailSender::SetTransport([&](const Smtp::Message &m) {
        sent.push_back(m);
        // The third value marks the mail as cancelled. The plain refusal above leaves it out, and
        // there the run went on.
        return Smtp::Result{false, QStringLiteral("The mail was cancelled before the server took it."), true};
    });
    sent.clear();
    MsgBox::History().clear();
    w->cmdSubmit_Click();
    // Both ticks still stand from the run before, so two mails were due; one recorded mail shows
    // that the run stopped.
    EXPECT_EQ(sent.size(), 1u);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History()[0].text.contains(QStringLiteral("cancelled")));
}

TEST_F(BackupWindows, TheEmailWindowAsTheGstSummaryFillsIt)
{
    auto *w = Windows::Show<frmEmail>();
    settle();
    // The texts are set by control name, the way another window fills this one.
    Windows::SetControlText(w, QStringLiteral("txtSubject"), QStringLiteral("GST SUMMARY 01-04-2025 To 30-06-2025"));
    // The closing space matters: the body puts "By " straight after this text, giving "GST SUMMARY
    // Generated By ".
    Windows::SetControlText(w, QStringLiteral("txtEntryType"), QStringLiteral("GST SUMMARY Generated "));
    w->cmdSend->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter Email ID"));
    w->txtToEmail->setText(QStringLiteral("ca@example.com"));
    w->txtBody->setPlainText(QStringLiteral("Please file."));
    SaveWindowPng(w, QStringLiteral("frmEmail"));
    w->cmdSend->click();
    // The earlier click without an address sent nothing, so just this one mail is recorded.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, QStringLiteral("GST SUMMARY 01-04-2025 To 30-06-2025"));
    EXPECT_TRUE(sent[0].body.contains(QStringLiteral("GST SUMMARY Generated By ")));
    EXPECT_TRUE(sent[0].body.contains(QStringLiteral("<th>Remarks :</th><td>Please file.</td>")));
    EXPECT_TRUE(sent[0].attachments.isEmpty());
}

TEST_F(BackupWindows, WhatsappMobileAndFeedbackWindows)
{
    auto *wa = Windows::Show<frmWhatsapp>();
    settle();
    wa->txtMobile->setText(QStringLiteral("919876543210"));
    wa->txtMessage->setPlainText(QStringLiteral("Dear Anil Your Balance is 1200.00. Kindly Pay on time."));
    SaveWindowPng(wa, QStringLiteral("frmWhatsapp"));
    wa->cmdSend->click();
    // The message goes out by opening a link, so the recorded link is what shows the send.
    EXPECT_EQ(UrlOpener::History().size(), 1u);

    // An empty KelvoID stands for a company not yet linked, which leaves the request button
    // enabled.
    gCompanyDb.exec("INSERT INTO DBInfo (KelvoID, KelvoPassword, ON7, ON8, OD1) VALUES ('', '', 0, 1, NULL)");
    auto *m = Windows::Show<frmMobileApp>();
    settle();
    EXPECT_TRUE(m->cmdSendRequest->isEnabled());
    SaveWindowPng(m, QStringLiteral("frmMobileApp-unlinked"));
    CloudLink::StoreLink(gCompanyDb, QStringLiteral("42"), QStringLiteral("pw"));
    gCompanyDb.exec("UPDATE DBInfo SET OD1 = '2025-06-04 18:30:00'");
    // The window is already open and showing the unlinked state, so it has to read the row again.
    // The request button then goes off and the stored 2025-06-04 appears as 04-06-2025.
    m->GetOptions();
    EXPECT_FALSE(m->cmdSendRequest->isEnabled());
    // isVisible is true only if the parent windows are shown too, so this check needs the window
    // on screen.
    EXPECT_TRUE(m->lblRecheckStatus->isVisible());
    EXPECT_TRUE(m->lblStatus->text().startsWith(QStringLiteral("Last Synch Date on : 04-06-2025")));
    SaveWindowPng(m, QStringLiteral("frmMobileApp-linked"));

    auto *f = Windows::Show<frmFeedbackRating>();
    settle();
    f->ImgRate_Click(4);
    SaveWindowPng(f, QStringLiteral("frmFeedbackRating"));
    EXPECT_EQ(f->Hidden().companyName, QStringLiteral("Test Tailors"));
}

TEST_F(BackupWindows, TitleStripsShowTheirCaptionWhole)
{
    // The dark strip is a label holding a row of caption and "X": it must be
    // as tall as that row, or the bold caption is cut at top and bottom.
    const struct {
        const char *window;
        const char *strip;
    } cases[] = {
        {"frmAllCompanyBackup", "lblClose"}, {"frmAutoBackup", "lblClose"},  {"frmBackupEmail", "lblClose"},
        {"frmEmail", "lblClose"},            {"frmFeedbackRating", "lblClose"}, {"frmMobileApp", "lblClose1"},
    };
    for (const auto &c : cases) {
        QWidget *w = Windows::Show(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        settle();
        auto *strip = w->findChild<QLabel *>(QString::fromLatin1(c.strip));
        ASSERT_NE(strip, nullptr) << c.window;
        // The caption label is named after its strip: "lblClose" holds "lblCloseCaption", and
        // "lblClose1" holds "lblClose1Caption". A strip renamed without its caption fails here.
        auto *caption = strip->findChild<QLabel *>(QString::fromLatin1(c.strip) + QStringLiteral("Caption"));
        ASSERT_NE(caption, nullptr) << c.window;
        EXPECT_GE(caption->height(), caption->sizeHint().height()) << c.window;
        // Height alone is not enough: a caption tall enough for its text but reaching past the
        // strip's edge would still be cut, so its whole rectangle must lie inside.
        EXPECT_TRUE(strip->rect().contains(caption->geometry())) << c.window;
        Windows::Close(w);
        settle();
    }
}

}  // namespace backup_windows_test
