// System Settings: the folder and settings shortcuts, started from the
// configured programs with argument lists; unconfigured rows not offered.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "GridClicks.h"
#include "app/SystemShortcuts.h"
#include "app/frmSystemSetting.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "ui/controls/button/lvButtons_H.h"

namespace {

// Gives each test a program folder with one company, three configured programs, one left empty,
// and a fixed date. The globals set here are cleared in TearDown, so one test's company doesn't
// reach the next.
class SystemSettingTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // A setting is a command line: its first word is the program, and the rest go ahead of the
        // folder, so row 8 starts /opt/files/browse with --new-window and then the path.
        Settings::setValue("Programs/FileManager", "/opt/files/browse --new-window");
        Settings::setValue("Programs/ControlPanel", "/usr/bin/system-settings");
        // The quotes keep the three words together, so the program gets one argument, not three.
        Settings::setValue("Programs/DateTimeSettings", "/usr/bin/system-settings \"date and time\"");
        Settings::setValue("Programs/DevicesAndPrinters", "");
        gCompanyName = QStringLiteral("Shree Tailors");
        gCompanyPath = ProgramFolder::path("Data/Data 1");
        // Row 2 opens this folder, so it is made before a window is shown.
        QDir().mkpath(gCompanyPath);
        // The weekday picks the backup folder: this date gives Mon.
        Clock::setNow(QDateTime(QDate(2025, 8, 11), QTime(10, 0)));  // a Monday
    }
    void TearDown() override
    {
        Windows::CloseAll();
        // An object deleted through deleteLater goes only when this event is delivered, and no
        // event loop runs here; sending it now ends such windows before the company's globals are
        // cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gCompanyName.clear();
        gCompanyPath.clear();
        Clock::setNow(QDateTime());
        ProgramFolderTest::TearDown();
    }
    frmSystemSetting *open()
    {
        auto *w = Windows::Show<frmSystemSetting>();
        w->resize(620, 520);
        QApplication::processEvents();
        return w;
    }
    // The row of a shortcut by its number.
    static int row(int number) { return number - 1; }
};

TEST_F(SystemSettingTest, RowsWithoutAConfiguredProgramAreNotOffered)
{
    frmSystemSetting *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SYSTEM SETTINGS"));
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("SYSTEM SETTINGS"));
    // Rows not offered are hidden, not removed: the count stays 17 while 11 are shown, so number
    // 13 is at index 12 whatever is configured.
    ASSERT_EQ(w->L1->ItemCount(), 17);
    EXPECT_EQ(w->L1->CellText(row(8), 0), QStringLiteral("8"));
    EXPECT_EQ(w->L1->CellText(row(8), 1), QStringLiteral("Open Current Company Backup Folder"));
    EXPECT_EQ(w->L1->CellText(row(17), 1), QStringLiteral("Open Regional & Language Settings"));
    EXPECT_TRUE(w->L1->CellFontBold(row(1), 1));
    QList<int> shown;
    for (int r = 0; r < w->L1->ItemCount(); ++r)
        if (w->L1->RowVisible(r))
            shown << r + 1;
    // Folders (with the file manager), Control Panel and Date/Time; not the
    // second drive, nor the pages left empty, nor Devices and Printers.
    EXPECT_EQ(shown, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}));
    SaveWindowPng(w, "frmSystemSetting");

    // Without a file manager no folder row is offered.
    Settings::setValue("Programs/FileManager", "");
    // Loads the rows again in the open window, so that the emptied setting shows.
    w->B2bload();
    EXPECT_FALSE(w->L1->RowVisible(row(1)));
    // Control Panel has a program of its own and doesn't need the file manager.
    EXPECT_TRUE(w->L1->RowVisible(row(11)));
}

TEST_F(SystemSettingTest, GoStartsTheRowsProgramWithItsArguments)
{
    const QString backup = ProgramFolder::path("Backup/Shree Tailors/Mon");
    QDir().mkpath(backup);
    frmSystemSetting *w = open();
    GridClickCell(w->L1, row(8), 1);  // the caption does nothing
    EXPECT_TRUE(Companions::History().empty());
    GridClickCell(w->L1, row(8), 2);
    GridClickCell(w->L1, row(2), 2);
    GridClickCell(w->L1, row(13), 2);
    GridClickCell(w->L1, row(11), 2);
    // Stops on a wrong count, as the entries are indexed below. They stand in the order of the
    // clicks: rows 8, 2, 13 and 11.
    ASSERT_EQ(Companions::History().size(), 4u);
    const auto &h = Companions::History();
    EXPECT_EQ(h[0].program, QStringLiteral("/opt/files/browse"));
    // The path has a space in it, yet it is passed as one argument.
    EXPECT_EQ(h[0].arguments, (QStringList{"--new-window", QDir::toNativeSeparators(backup)}));
    EXPECT_EQ(h[1].arguments, (QStringList{"--new-window", ProgramFolder::path("Data/Data 1")}));
    EXPECT_EQ(h[2].program, QStringLiteral("/usr/bin/system-settings"));
    EXPECT_EQ(h[2].arguments, QStringList{"date and time"});
    EXPECT_EQ(h[3].arguments, QStringList());
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(SystemSettingTest, AMissingFolderIsReportedAndNothingStarts)
{
    frmSystemSetting *w = open();
    GridClickCell(w->L1, row(8), 2);  // no backup made on this day yet
    EXPECT_TRUE(Companions::History().empty());
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error 76\n Path not found: ")));
    // The space after Mon is part of the message.
    EXPECT_TRUE(MsgBox::LastText().endsWith(QStringLiteral("/Backup/Shree Tailors/Mon ")));
}

TEST(SystemShortcuts, TheCompanysNameStaysOneFolderUnderTheBackups)
{
    const QString saved = gCompanyName;
    for (const char *name : {"../../etc", "A/B Traders", "..", "Shree Tailors & Co."}) {
        gCompanyName = QString::fromLatin1(name);
        // cleanPath resolves each ".." first: a name of ".." put in unchanged would give
        // Backup/../Tue, which cleans to a Tue beside Backup and fails the next check.
        const QString folder = QDir::cleanPath(SystemShortcuts::CompanyBackupFolder(QDate(2025, 8, 12)));
        const QString backups = QDir::cleanPath(ProgramFolder::path("Backup"));
        EXPECT_TRUE(folder.startsWith(backups + QLatin1Char('/'))) << name;
        // What follows "Backup/" has to be name and day with one slash between; "A/B Traders"
        // taken as it is would leave "A/B Traders/Tue", with two.
        EXPECT_EQ(folder.mid(backups.size() + 1).count(QLatin1Char('/')), 1) << name;
        EXPECT_TRUE(folder.endsWith(QStringLiteral("/Tue"))) << name;
    }
    gCompanyName = QStringLiteral("Shree Tailors & Co.");
    EXPECT_TRUE(SystemShortcuts::CompanyBackupFolder(QDate(2025, 8, 12)).contains("/Shree Tailors & Co./"));
    gCompanyName.clear();
    // Without a company the path is empty, not the Backup folder itself.
    EXPECT_TRUE(SystemShortcuts::CompanyBackupFolder(QDate(2025, 8, 12)).isEmpty());
    // The name is a global, and this test has no fixture to put it back.
    gCompanyName = saved;
}

}  // namespace
