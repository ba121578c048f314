// The two GSTR-1 filing windows from the GSTR-1 menu: the month and quarter
// buttons, the JSON file answered Yes (the file opened), the workbook window
// with its freeze question, a format, a failing folder, and Esc twice.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "Gstr1FilingFixture.h"
#include "GstMenuChoice.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "gst/GstMenuWindow.h"
#include "gst/frmGSTExcelWorkbook.h"
#include "gst/frmGSTJSON.h"
#include "gst/frmGSTReport1.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_test {

namespace {

// Drives the two GSTR-1 windows by clicking their real buttons, then checks what reaches the
// screen, the disk and the recorded message and opener histories. SetUp puts the database and the
// matching globals on the same financial year, April 2024 to March 2025, and adds June 2024
// vouchers, so the month buttons run from April at index 0 to March at index 11, with the first
// quarter at 12. Answers to message boxes are queued before the click that raises them, and the
// history counts add up through a test.
class Gstr1WindowsTest : public Gstr1FilingTest {
protected:
    void SetUp() override
    {
        Gstr1FilingTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31', "
                                       "OT1 = 'N', OD1 = NULL"));
        gFYStart = QDate(2024, 4, 1);
        gFYEnd = QDate(2025, 3, 31);
        gFYStartYear = QStringLiteral("2024");
        gFYEndYear = QStringLiteral("2025");
        gFYCode = QStringLiteral("2425");
        // The slash is deliberate test data: it cannot stand in a folder name, so the workbook
        // paths expected below have A_B_Traders. The JSON file name takes a different name, Style
        // Tailors.
        gCompanyNameText = QStringLiteral("A/B Traders");
        everyKind(2024, 6);
        // Emptied last, so that each test counts its messages and opened files from zero.
        MsgBox::History().clear();
        UrlOpener::History().clear();
    }
    void TearDown() override
    {
        // Windows go first, while the base fixture they were opened on is still in place.
        Windows::CloseAll();
        Gstr1FilingTest::TearDown();
    }
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the caller can check the result on the next line.
    static void escape(QWidget *w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};

}  // namespace

TEST_F(Gstr1WindowsTest, JsonWindowFromTheMenuWritesAndOpensTheFile)
{
    auto *menu = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu, 1);
    auto *w = Windows::Find<frmGSTJSON>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-1"));
    EXPECT_EQ(w->lblFinancial->text(), QStringLiteral("Financial Year : 2024 - 2025"));
    EXPECT_EQ(w->cmdMonth[0]->text(), QStringLiteral("&Apr"));
    EXPECT_EQ(w->cmdMonth[1]->text(), QStringLiteral("Ma&y"));
    // The latest voucher's date opens as the period.
    EXPECT_EQ(w->txtToDate->text(), QStringLiteral("12-06-2024"));

    // Index 10 is ten months after April 2024, which falls in the next calendar year: February
    // 2025, with 28 days. A window that used the starting year throughout would show 29-02-2024.
    w->cmdMonth[10]->click();  // February of 2025
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("01-02-2025"));
    EXPECT_EQ(w->txtToDate->text(), QStringLiteral("28-02-2025"));
    w->cmdMonth[2]->click();  // June
    EXPECT_EQ(w->dtpFromDate->date(), QDate(2024, 6, 1));
    EXPECT_EQ(w->dtpToDate->date(), QDate(2024, 6, 30));
    SaveWindowPng(w, QStringLiteral("gst_frmGSTJSON"));

    Clock::setNow(QDateTime(QDate(2024, 7, 5), QTime(11, 0)));
    // The success message is itself the question whether to open the file, so one Yes accounts for
    // both the single message and the single opened file.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdGenerateJSON->click();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("JSON File Sucessfully Created")));
    const QString path = ProgramFolder::path(QStringLiteral("JSON/GSTR1_27AAPFU0939F1ZV_Style Tailors_Jun-2024.json"));
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    // Only the file names are compared, so the opener may be handed the path in another form.
    EXPECT_EQ(QFileInfo(UrlOpener::History().back()).fileName(), QFileInfo(path).fileName());

    // A refusal: a message, no second file, nothing opened.
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET HSNCode = '62' WHERE VoucherID = 7"));
    // The quarter runs from April to June and so still takes in the June vouchers.
    w->cmdMonth[12]->click();  // Qtr-1
    w->cmdGenerateJSON->click();
    // Two in all: the earlier success message and this refusal, which must name the HSN code 62.
    ASSERT_EQ(MsgBox::History().size(), 2u);
    EXPECT_TRUE(MsgBox::History().back().text.contains(QStringLiteral("62")));
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("JSON"))).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(UrlOpener::History().size(), 1u);

    escape(w);
    EXPECT_EQ(Windows::Find<frmGSTJSON>(), nullptr);
}

// The GSTR-1 file carries no purchases: one at a rate the portal does not
// take stops neither the JSON file nor the workbook.
TEST_F(Gstr1WindowsTest, APurchaseAtARateThePortalDoesNotTakeStopsNoGstr1File)
{
    // The amounts agree, 12.5% of 500 being 62.5, and the date lies in June, so the rate is the
    // only odd thing about this purchase.
    vat({{"VoucherID", 9990}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-06-12"}, {"TaxSystem", "GST"},
         {"PurchaseBillNo", "P/9"}, {"IGSTPercentage", 12.5}, {"TaxableAmt", 500.0}, {"IGSTAmount", 62.5}});
    auto *w = Windows::Show<frmGSTJSON>();
    w->cmdMonth[2]->click();  // June
    // No declines only the opening; the file must be on disk all the same.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdGenerateJSON->click();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("JSON File Sucessfully Created"))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("JSON"))).entryList({"GSTR1_*.json"}, QDir::Files).size(), 1);
    SaveWindowPng(w, QStringLiteral("gst_frmGSTJSON_purchase_rate"));
    Windows::Close(w);

    auto *book = Windows::Show<frmGSTExcelWorkbook>();
    book->cmdMonth[2]->click();
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    book->cmdGenerateJSON->click();
    book->cmdExcel[3]->click();  // government template
    // The path is built from the company name with its slash replaced, the year code 2425 and the
    // month in which the period ends.
    const QString folder = ProgramFolder::path(QStringLiteral("gst returns/A_B_Traders_2425/Jun-2024"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/GSTR1_Govt_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx")))
        << MsgBox::LastText().toStdString();
}

TEST_F(Gstr1WindowsTest, JsonWindowShowsItsNoticeAndClosesWithItsCloseButton)
{
    auto *w = Windows::Show<frmGSTJSON>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHeader->objectName(), QStringLiteral("lblHeader"));
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("CREATE GSTR-1 IN JSON FORMAT"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Step of rewrite books to be taken only under guidance of technical "
                                                "engineer. if you are not sure about the outcome of this step, then do "
                                                "not proceed with this."));
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_EQ(w->cmdClose->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(w->cmdClose->isVisible());
    SaveWindowPng(w, QStringLiteral("gst_frmGSTJSON_notice"));
    // A period is picked but nothing generated, so closing must leave no message and no file. It
    // also moves the dates away from their opening values, which gives the reopening check below
    // something to detect.
    w->cmdMonth[10]->click();
    w->cmdClose->click();
    EXPECT_EQ(Windows::Find<frmGSTJSON>(), nullptr);
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("JSON"))).entryList(QDir::Files).isEmpty());
    // Opened again: the year line and the opening period afresh.
    auto *again = Windows::Show<frmGSTJSON>();
    EXPECT_EQ(again->lblFinancial->text(), QStringLiteral("Financial Year : 2024 - 2025"));
    EXPECT_EQ(again->txtToDate->text(), QStringLiteral("12-06-2024"));
}

TEST_F(Gstr1WindowsTest, WorkbookWindowFreezesAsksAndWritesAFormat)
{
    // The insert covers an empty table and the update a row already there; either one alone could
    // leave the option unset.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Options1 (OT1) SELECT 'Y' WHERE NOT EXISTS (SELECT 1 FROM Options1)"));
    gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET OT1 = 'Y'"));
    auto *menu = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu, 2);
    auto *w = Windows::Find<frmGSTExcelWorkbook>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CREATE GSTR-1 IN EXCEL"));
    EXPECT_EQ(w->cmdMonth[1]->text(), QStringLiteral("Ma&y"));
    EXPECT_TRUE(w->lbLockBooks->text().isEmpty());
    // The format buttons sit in this frame, which stays hidden until a period has been generated.
    EXPECT_FALSE(w->fraPrint->isVisible());
    EXPECT_FALSE(w->cmdExcel[1]->isEnabled());
    SaveWindowPng(w, QStringLiteral("gst_frmGSTExcelWorkbook"));

    w->cmdMonth[12]->click();  // Qtr-1
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    // Yes freezes the books up to the period's last day: Qtr-1 ends on 30-06-2024, which must show
    // in the label and in gFreezeSaleDate alike. The folder is likewise named after the closing
    // month, Jun-2024.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdGenerateJSON->click();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Freeze Data Upto To Date"));
    EXPECT_EQ(w->lbLockBooks->text(), QStringLiteral("Lock Books Upto : 30-06-2024"));
    EXPECT_EQ(gFreezeSaleDate, QDate(2024, 6, 30));
    EXPECT_TRUE(w->fraPrint->isVisible());
    const QString folder = ProgramFolder::path(QStringLiteral("gst returns/A_B_Traders_2425/Jun-2024"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    SaveWindowPng(w, QStringLiteral("gst_frmGSTExcelWorkbook_formats"));

    w->cmdExcel[3]->click();  // government template
    const QString book = folder + QStringLiteral("/GSTR1_Govt_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx");
    EXPECT_TRUE(QFileInfo::exists(book));
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    // Here the opener gets the folder, not the workbook, unlike the JSON window, which opens the
    // file itself.
    EXPECT_EQ(QDir(UrlOpener::History().back()).absolutePath(), QDir(folder).absolutePath());
    // The user is told where the file is.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The file has been written:\r") + QDir::toNativeSeparators(book));
    // The "Excel File Version 1.8" button writes its own file beside it.
    w->cmdExcel[0]->click();
    // Without the Govt part in its name, this file does not collide with the government one.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/GSTR1_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx")));
    EXPECT_EQ(UrlOpener::History().size(), 2u);
    // The same name again: replaced only after Yes.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    // After No, the question must remain the last message and the opener count must stay at two.
    w->cmdExcel[3]->click();
    EXPECT_TRUE(MsgBox::History().back().text.contains(QStringLiteral("already exists")));
    EXPECT_EQ(UrlOpener::History().size(), 2u);
    w->cmdExcel[1]->click();  // Smart - GST: nothing
    EXPECT_EQ(UrlOpener::History().size(), 2u);

    // The first Esc only hides the formats and leaves the window open, so w can still be used; the
    // second closes it.
    escape(w);
    EXPECT_FALSE(w->fraPrint->isVisible());
    ASSERT_NE(Windows::Find<frmGSTExcelWorkbook>(), nullptr);
    escape(w);
    EXPECT_EQ(Windows::Find<frmGSTExcelWorkbook>(), nullptr);
}

TEST_F(Gstr1WindowsTest, WorkbookFolderThatCannotBeMadeStopsTheRun)
{
    // A file where the company's folder belongs.
    QDir().mkpath(ProgramFolder::path(QStringLiteral("gst returns")));
    // A plain file under this name keeps a directory from being created there. Its parent is made
    // first because opening a file for writing does not create missing folders.
    QFile f(ProgramFolder::path(QStringLiteral("gst returns/A_B_Traders_2425")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto *w = Windows::Show<frmGSTExcelWorkbook>();
    w->cmdMonth[2]->click();
    w->cmdGenerateJSON->click();
    // No answer is queued, and the one message is the failure itself, so the run stops before any
    // other box appears.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History().back().text.contains(QStringLiteral("could not be made")));
    EXPECT_FALSE(w->fraPrint->isVisible());
    // Called directly, since the hidden frame keeps its button out of reach: after a failed run it
    // must return an empty result and open nothing.
    EXPECT_TRUE(w->GetGovExcelFormat().isEmpty());
    EXPECT_TRUE(UrlOpener::History().empty());
}

}  // namespace gst_test
