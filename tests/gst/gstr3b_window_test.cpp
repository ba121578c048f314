// The GSTR-3B window through the GST Reports menu: the period buttons and
// typed dates, generating, the keys seen first (Esc, F1 to F4, Ctrl+J and Shift+J), the
// pop-ups and their stacking, the print, the exports with their names,
// questions and failures, and the filing status from a local provider.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "Gstr3bFixture.h"
#include "PortalJsonLayout.h"
#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "gst/Gstr3bExport.h"
#include "gst/frmGSTExcelWorkbook.h"
#include "gst/frmGSTR3B.h"
#include "gst/frmGSTR3BAnnual.h"
#include "gst/ReturnFiles.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gstr3b_window_test {

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using namespace gstr3b_fixture;

const QString kGstin = QStringLiteral("27AAACT1234A1Z1");

void key(QWidget *target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(target, &press);
}

LocalHttpServer::Reply provider(const LocalHttpServer::Request &rq)
{
    if (rq.target.startsWith("/api/gsp/authenticate"))
        return {200, "application/json", R"({"access_token":"tok"})"};
    return {200, "application/json",
            R"({"success":true,"message":null,"result":{"EFiledlist":[{"rtntype":"GSTR3B","ret_prd":"042024","status":"Filed","dof":"20-05-2024","arn":"AA27"}]},"status":200,"errorCode":"1000"})"};
}

class Gstr3bWindowTest : public Gstr3bBooks {
protected:
    void SetUp() override
    {
        Gstr3bBooks::SetUp();
        if (HasFatalFailure())
            return;
        useYear(2024);
        gCompanyGSTIN = kGstin;
        gCompanyName = gCompanyNameText = QStringLiteral("Test Tailors");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        Gstr3bBooks::TearDown();
    }
    // June's statement of every kind of voucher, at 1024x768.
    frmGSTR3B *juneStatement()
    {
        everyKind(QDate(2024, 6, 12));
        frmGSTR3B *w = open();
        if (!w)
            return nullptr;
        w->resize(1024, 768);
        w->cmdMonth[2]->click();  // June
        w->cmdOK1->click();
        return w;
    }
    frmGSTR3B *open()
    {
        const MenuTable::Entry *e = MenuTable::Find(QStringLiteral("mnuGST(1)"));
        if (!e)
            return nullptr;
        return qobject_cast<frmGSTR3B *>(
            WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)}));
    }
    void useServer(const LocalHttpServer &s)
    {
        Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), s.url(QStringLiteral("/api")));
        Settings::setValue(QStringLiteral("GstProvider/AppId"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
        Settings::setValue(QStringLiteral("GstProvider/AppSecret"), QStringLiteral("secret"));
    }
};

TEST_F(Gstr3bWindowTest, PeriodButtonsAndTypedDates)
{
    post("Sale", "Local Dealer", "GST Sale", Taxable, {1000, 0, 90, 90}, QDate(2024, 8, 14));
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-3B"));
    EXPECT_EQ(w->lblFinancial->text(), QStringLiteral("Financial Year : 2024 - 2025"));
    // The latest voucher's date in both boxes; the period panel in front.
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("14-08-2024"));
    EXPECT_EQ(w->txtToDate->text(), QStringLiteral("14-08-2024"));
    EXPECT_FALSE(w->fra1->isHidden());
    SaveWindowPng(w, QStringLiteral("gstr3b_period_panel"));
    struct Case {
        int button;
        const char *from, *to;
    };
    const Case cases[] = {
        {0, "01-04-2024", "30-04-2024"},  {9, "01-01-2025", "31-01-2025"}, {15, "01-01-2025", "31-03-2025"},
        {10, "01-02-2025", "28-02-2025"}, {12, "01-04-2024", "30-06-2024"}, {6, "01-10-2024", "31-10-2024"},
    };
    for (const Case &c : cases) {
        w->cmdMonth[c.button]->click();
        EXPECT_EQ(w->txtFromDate->text(), QString::fromLatin1(c.from)) << c.button;
        EXPECT_EQ(w->txtToDate->text(), QString::fromLatin1(c.to)) << c.button;
        EXPECT_EQ(w->dtpToDate->date(), QDate::fromString(QString::fromLatin1(c.to), QStringLiteral("dd-MM-yyyy")));
    }
    // A month button leaves the statement as it was.
    EXPECT_TRUE(w->ShownLines().isEmpty());
    // A date typed without Enter is taken when the report is generated, not
    // replaced by the picker's.
    w->cmdMonth[1]->click();  // May
    w->txtFromDate->selectAll();
    QTest::keyClicks(w->txtFromDate, QStringLiteral("10-05-2024"));
    w->cmdOK1->click();
    EXPECT_TRUE(w->fra1->isHidden());
    EXPECT_EQ(w->txtFromDate1->text(), QStringLiteral("10-05-2024"));
    EXPECT_EQ(w->txtToDate1->text(), QStringLiteral("31-05-2024"));
    const int shown = w->ShownLines().size();
    EXPECT_GT(shown, 40);
    // Generating twice replaces the statement.
    w->cmdOK1->click();
    EXPECT_EQ(w->ShownLines().size(), shown);
    // The bar's box, confirmed with Enter, moves the period's picker only.
    w->txtFromDate1->setFocus();
    w->txtFromDate1->setText(QStringLiteral("12-5"));
    key(w->txtFromDate1, Qt::Key_Return);
    EXPECT_EQ(w->dtpFromDate->date(), QDate(2024, 5, 12));
    EXPECT_EQ(w->txtFromDate1->text(), QStringLiteral("12-05-2024"));
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("10-05-2024"));
    EXPECT_EQ(w->focusWidget(), w->txtFromDate1);
    w->txtFromDate1->setText(QStringLiteral("99-99"));
    key(w->txtFromDate1, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Date not valid!!!"));
    EXPECT_EQ(w->dtpFromDate->date(), QDate(2024, 5, 12));
}

TEST_F(Gstr3bWindowTest, FebruaryOfALeapYearEndsOnThe29th)
{
    useYear(2023);
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    w->cmdMonth[10]->click();
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("01-02-2024"));
    EXPECT_EQ(w->txtToDate->text(), QStringLiteral("29-02-2024"));
    // A year that does not run April to March: a month outside it is refused.
    Windows::CloseAll();
    gCompanyDb.exec("UPDATE FinancialYear SET StartDate = '2023-04-01', EndDate = '2023-12-31'");
    w = open();
    ASSERT_TRUE(w);
    const QString before = w->txtFromDate->text();
    w->cmdMonth[9]->click();  // January 2024
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("outside the financial year"))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(w->txtFromDate->text(), before);
}

TEST_F(Gstr3bWindowTest, KeysPopupsAndTheEscCascade)
{
    everyKind(QDate(2024, 5, 3));
    LocalHttpServer server(provider);
    useServer(server);
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    // F4 on the period panel: the status loads behind the panel.
    key(w->txtFromDate, Qt::Key_F4);
    EXPECT_FALSE(w->fraStatus->isHidden());
    EXPECT_EQ(w->LvStatus->topLevelItemCount(), 12);
    EXPECT_GT(w->children().indexOf(w->fra1), w->children().indexOf(w->fraStatus));
    key(w->txtFromDate, Qt::Key_Escape);
    EXPECT_TRUE(w->fraStatus->isHidden());
    EXPECT_TRUE(Windows::Find(QStringLiteral("frmGSTR3B")));
    // F4 twice: the rows are never doubled.
    key(w->txtFromDate, Qt::Key_F4);
    key(w->txtFromDate, Qt::Key_F4);
    EXPECT_EQ(w->LvStatus->topLevelItemCount(), 12);
    EXPECT_EQ(w->LvStatus->topLevelItem(0)->text(1), QStringLiteral("Filed"));
    EXPECT_EQ(w->LvStatus->topLevelItem(1)->text(1), QStringLiteral("Pending"));
    key(w->txtFromDate, Qt::Key_Escape);

    w->cmdMonth[1]->click();
    w->cmdOK1->click();
    // Two pop-ups over the statement, then four Esc presses.
    w->cmdPrint->click();
    EXPECT_FALSE(w->fraPrint->isHidden());
    key(w->L1, Qt::Key_F4);
    EXPECT_FALSE(w->fraStatus->isHidden());
    key(w->L1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraStatus->isHidden());
    EXPECT_FALSE(w->fraPrint->isHidden());
    key(w->L1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraPrint->isHidden());
    EXPECT_TRUE(w->fra1->isHidden());
    key(w->L1, Qt::Key_Escape);
    EXPECT_FALSE(w->fra1->isHidden());
    EXPECT_EQ(w->focusWidget(), w->txtFromDate);
    // F1 on the statement view brings the period panel back first.
    w->cmdOK1->click();
    key(w->L1, Qt::Key_F1);
    EXPECT_FALSE(w->fra1->isHidden());
    key(w->txtFromDate, Qt::Key_Escape);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmGSTR3B")));
}

TEST_F(Gstr3bWindowTest, TabStaysOnThePeriodPanel)
{
    everyKind(QDate(2024, 5, 3));
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    // The panel shown at first, and again after a statement (Esc from the
    // statement view): Tab goes round its controls, never behind it.
    for (const bool afterStatement : {false, true}) {
        SCOPED_TRACE(afterStatement ? "after a statement" : "at first");
        if (afterStatement) {
            w->cmdMonth[1]->click();
            w->cmdOK1->click();
            ASSERT_TRUE(w->fra1->isHidden());
            key(w->L1, Qt::Key_Escape);
            ASSERT_FALSE(w->fra1->isHidden());
        }
        w->txtFromDate->setFocus();
        QSet<QWidget *> seen;
        for (int press = 0; press < 40; ++press) {
            QWidget *at = w->focusWidget();
            ASSERT_TRUE(at);
            EXPECT_TRUE(w->fra1->isAncestorOf(at)) << at->objectName().toStdString() << " after " << press << " Tab";
            seen.insert(at);
            key(at, Qt::Key_Tab);
        }
        EXPECT_TRUE(seen.contains(w->cmdOK1));
        EXPECT_TRUE(seen.contains(w->cmdMonth[0]));
    }
}

TEST_F(Gstr3bWindowTest, GstinCheckAndKeyModifiers)
{
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    for (const char *gstin : {"27AAACT1234A1Z", "", "27AAACT1234A1Z15"}) {
        gCompanyGSTIN = QString::fromLatin1(gstin);
        MsgBox::History().clear();
        key(w->txtFromDate, Qt::Key_F4);
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("GST No. is not Valid")) << gstin;
        EXPECT_TRUE(w->fraStatus->isHidden());
    }
    gCompanyGSTIN = kGstin;
    w->cmdMonth[1]->click();
    // Ctrl+Shift+J does nothing; Ctrl+J, as the legend names it, writes the
    // JSON file, and so does Shift+J.
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("lblLegend"))->text().contains(QStringLiteral("[Ctrl + J - Export to JSON]")));
    const QString json = home() + "/JSON/GSTR3B_01-05-2024_" + kGstin + ".json";
    MsgBox::History().clear();
    key(w->txtFromDate, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_FALSE(QFileInfo::exists(json));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    key(w->txtFromDate, Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(json));
    EXPECT_EQ(portal_layout::KeepReturnFile(json, QStringLiteral("month.json")).join(QLatin1Char('\n')).toStdString(), "");
    QFile::remove(json);
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    key(w->txtFromDate, Qt::Key_J, Qt::ShiftModifier, QStringLiteral("J"));
    EXPECT_TRUE(QFileInfo::exists(json));
    EXPECT_TRUE(w->fraEfile->isHidden());  // No changes nothing
    EXPECT_TRUE(w->txtJSON->text().isEmpty());
    // Ctrl+F2 prints as F2 does.
    w->cmdOK1->click();
    key(w->L1, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(Windows::Find(QStringLiteral("frmPrint1")));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), w->ShownLines().size() - 1);
}

TEST_F(Gstr3bWindowTest, TheShopsRoadThroughTheWindow)
{
    everyKind(QDate(2024, 5, 3));
    LocalHttpServer server(provider);
    useServer(server);
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    w->cmdMonth[12]->click();  // Qtr-1
    w->cmdOK1->click();
    SaveWindowPng(w, QStringLiteral("gstr3b_statement"));
    EXPECT_EQ(w->ShownLines().first(), "GSTIN : " + kGstin + "      Legal Name of registered person : Test Tailors");
    // The print carries the generated period even after the pickers moved.
    w->cmdMonth[3]->click();
    key(w->L1, Qt::Key_F2);
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("gstr3b_print_preview"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT T16 FROM Printing").toString(),
              QStringLiteral("From Date : 01-04-2024 To : 30-06-2024"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT T5 FROM Printing").toString(), QStringLiteral("April"));
    Windows::Close(preview);
    w->cmdMonth[12]->click();

    // The formats panel and its five buttons.
    w->cmdPrint->click();
    EXPECT_FALSE(w->fraPrint->isHidden());
    // The quarter's folder of the return files, named by its return month.
    const QString folder = ReturnFiles::PeriodFolder(home(), gCompanyNameText, gFYCode, QDate(2024, 6, 30));
    EXPECT_EQ(w->txtPathName->text(), folder + "/");
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Jun-2024"))) << folder.toStdString();
    SaveWindowPng(w, QStringLiteral("gstr3b_formats"));
    Clock::setNow(QDateTime(QDate(2024, 7, 5), QTime(10, 0)));
    UrlOpener::History().clear();
    w->cmdExcel[0]->setFocus();
    w->cmdExcel[0]->click();
    // The panel stays for the next file, its button keeping the focus, so
    // the next letter is the panel's and never the main window's.
    EXPECT_FALSE(w->fraPrint->isHidden());
    EXPECT_EQ(w->focusWidget(), w->cmdExcel[0]);
    const QString gov = folder + "/GSTR3B_" + kGstin + "_Test_Tailors_Jun-2024.xlsx";
    EXPECT_TRUE(QFileInfo::exists(gov));
    // The quarter is headed by its first month; the name keeps its last.
    EXPECT_EQ(XlsxReader(gov, QStringLiteral("GSTR-3B")).text(6, 7), QStringLiteral("April"));
    EXPECT_EQ(XlsxReader(gov, QStringLiteral("GSTR-3B")).text(5, 7), QStringLiteral("2024"));
    // Named to the user with its path, then the folder opened.
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(gov));
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History().back(), folder);
    // The SmartGST workbook has a name of its own: the government one stays.
    const QByteArray govBytes = bytes(gov);
    w->cmdExcel[1]->click();
    EXPECT_TRUE(QFileInfo::exists(folder + "/GSTR3B_SmartGST_" + kGstin + "_Test_Tailors_Jun-2024.xlsx"));
    EXPECT_EQ(XlsxReader(folder + "/GSTR3B_SmartGST_" + kGstin + "_Test_Tailors_Jun-2024.xlsx", QStringLiteral("Index"))
                  .text(6, 2),
              QStringLiteral("04"));
    EXPECT_EQ(bytes(gov), govBytes);
    EXPECT_EQ(UrlOpener::History().size(), 2u);
    w->cmdExcel[2]->click();
    EXPECT_TRUE(QFileInfo::exists(folder + "/GSTR3B_Computax_" + kGstin + "_Test_Tailors_Jun-2024.xlsx"));
    EXPECT_EQ(XlsxReader(folder + "/GSTR3B_Computax_" + kGstin + "_Test_Tailors_Jun-2024.xlsx",
                         QStringLiteral("3.1 Supplies Liable to Tax"))
                  .text(4, 6),
              QStringLiteral("April"));
    EXPECT_FALSE(w->fraPrint->isHidden());
    // The JSON file and the e-filing panel, which stands beside the formats:
    // they stay for the next file, neither covering the other.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdExcel[3]->click();
    EXPECT_FALSE(w->fraPrint->isHidden());
    EXPECT_FALSE(w->fraPrint->geometry().intersects(w->fraEfile->geometry()));
    const QString json = home() + "/JSON/GSTR3B_01-04-2024_" + kGstin + ".json";
    const QChar cr(13);
    EXPECT_EQ(MsgBox::LastText(), "JSON File Sucessfully Created" + QString(cr) + "File Name: GSTR3B_01-04-2024_" + kGstin +
                                      ".json" + cr + "Path : " + home() + "/JSON" + cr + cr +
                                      "Do you want to Open this file");
    EXPECT_FALSE(w->fraEfile->isHidden());
    EXPECT_EQ(w->txtJSON->text(), json);
    EXPECT_EQ(portal_layout::KeepReturnFile(json, QStringLiteral("quarter.json")).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(w->txtGSTIN->text(), kGstin);
    EXPECT_EQ(w->focusWidget(), w->cmdeFileGuide[0]);
    SaveWindowPng(w, QStringLiteral("gstr3b_efiling"));
    w->cmdeFileGuide[2]->click();
    EXPECT_EQ(UrlOpener::History().back(), json);
    w->cmdExcel[4]->click();
    EXPECT_TRUE(Windows::Find(QStringLiteral("frmPrint1")));
    key(w->L1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraEfile->isHidden());
    // Esc takes the formats away too; F3 then with the panel closed.
    key(w->L1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraPrint->isHidden());
    // F3 exports the statement: a file of its own, the government one kept.
    MsgBox::History().clear();
    key(w->L1, Qt::Key_F3);
    const QString statement = folder + "/GSTR3B_Statement_" + kGstin + "_Test_Tailors_Jun-2024.xlsx";
    ASSERT_EQ(MsgBox::History().size(), 1u) << MsgBox::LastText().toStdString();
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(statement));
    EXPECT_EQ(bytes(gov), govBytes);
    EXPECT_EQ(QDir(folder).entryList({"*.xlsx"}, QDir::Files).size(), 4);
    // The same format again asks before it replaces its own file.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    MsgBox::History().clear();
    key(w->L1, Qt::Key_F3);
    ASSERT_EQ(MsgBox::History().size(), 2u);
    EXPECT_TRUE(MsgBox::History().front().text.contains(QStringLiteral("already exists")));
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(statement));

    // The filing status and its workbook.
    key(w->L1, Qt::Key_F4);
    EXPECT_EQ(w->LvStatus->topLevelItem(0)->text(2), QStringLiteral("20-05-2024"));
    SaveWindowPng(w, QStringLiteral("gstr3b_status"));
    const QString status = w->lblExport_Click();
    EXPECT_TRUE(QFileInfo::exists(status)) << status.toStdString();
    EXPECT_EQ(UrlOpener::History().back(), status);
    key(w->L1, Qt::Key_Escape);
    key(w->L1, Qt::Key_Escape);
    key(w->txtFromDate, Qt::Key_Escape);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmGSTR3B")));
}

// "Excel File Download From" is followed by the address the templates come
// from, or, with none set, left out with it: a caption is never followed by
// nothing. The real folder the workbooks go to is always named.
TEST_F(Gstr3bWindowTest, TheDownloadLineIsShownOnlyWithAnAddress)
{
    for (const QString &address : {QString(), QStringLiteral("https://tutorial.gst.gov.in/offlineutilities/")}) {
        Settings::setValue(QStringLiteral("GstReturns/TemplateLink"), address);
        frmGSTR3B *w = open();
        ASSERT_TRUE(w);
        auto *gstr1 = Windows::Show<frmGSTExcelWorkbook>();
        ASSERT_TRUE(gstr1);
        for (QWidget *window : {static_cast<QWidget *>(w), static_cast<QWidget *>(gstr1)}) {
            const std::string at = window->objectName().toStdString() + " " + address.toStdString();
            QLabel *caption = nullptr;
            for (QLabel *l : window->findChildren<QLabel *>())
                if (l->text() == QLatin1String("Excel File Download From"))
                    caption = l;
            ASSERT_TRUE(caption) << at;
            auto *link = window->findChild<QLabel *>(QStringLiteral("lblLink"));
            ASSERT_TRUE(link) << at;
            EXPECT_EQ(caption->isVisibleTo(window), !address.isEmpty()) << at;
            EXPECT_EQ(link->isVisibleTo(window), !address.isEmpty()) << at;
            EXPECT_EQ(link->text(), address) << at;
            auto *folder = window->findChild<QLabel *>(QStringLiteral("Label6"));
            ASSERT_TRUE(folder) << at;
            EXPECT_TRUE(folder->isVisibleTo(window)) << at;
            EXPECT_TRUE(folder->text().contains(QDir::toNativeSeparators(home()))) << folder->text().toStdString();
        }
        SaveWindowPng(w, address.isEmpty() ? QStringLiteral("gstr3b_no_download_line") : QStringLiteral("gstr3b_download_line"));
        SaveWindowPng(gstr1, address.isEmpty() ? QStringLiteral("gstr1_no_download_line")
                                               : QStringLiteral("gstr1_download_line"));
        Windows::CloseAll();
    }
    Settings::setValue(QStringLiteral("GstReturns/TemplateLink"), QString());
}

// The formats panel closes by its Close button, by Esc, and before the next
// period's statement is shown: it is never left over a statement, and the
// focus it held goes back to the statement.
TEST_F(Gstr3bWindowTest, TheFormatsPanelClosesAndNeverCoversTheNextStatement)
{
    frmGSTR3B *w = juneStatement();
    ASSERT_TRUE(w);
    w->cmdPrint->click();
    ASSERT_FALSE(w->fraPrint->isHidden());
    EXPECT_FALSE(w->cmdPrintClose->isHidden());
    SaveWindowPng(w, QStringLiteral("gstr3b_formats_close"));
    w->cmdPrintClose->click();
    EXPECT_TRUE(w->fraPrint->isHidden());
    EXPECT_EQ(w->focusWidget(), w->L1);
    w->cmdPrint->click();
    key(w->cmdExcel[0], Qt::Key_Escape);
    EXPECT_TRUE(w->fraPrint->isHidden());
    EXPECT_TRUE(w->fra1->isHidden());  // only the panel closed
    EXPECT_EQ(w->focusWidget(), w->L1);
    // Left open, then the next period: its statement is not covered.
    w->cmdPrint->click();
    ASSERT_FALSE(w->fraPrint->isHidden());
    key(w->L1, Qt::Key_F1);
    ASSERT_FALSE(w->fra1->isHidden());
    w->cmdMonth[3]->click();  // July
    w->cmdOK1->click();
    EXPECT_TRUE(w->fra1->isHidden());
    EXPECT_TRUE(w->fraPrint->isHidden());
    SaveWindowPng(w, QStringLiteral("gstr3b_next_statement_uncovered"));
}

// "Export to Excel" (F3) and "Excel File For Govt Format" are two formats
// with two names: the second never asks to replace the first. The
// statement's workbook holds the tables as the window shows them.
TEST_F(Gstr3bWindowTest, ExportToExcelAndTheGovernmentFormatEachWriteTheirOwnFile)
{
    frmGSTR3B *w = juneStatement();
    ASSERT_TRUE(w);
    MsgBox::History().clear();
    key(w->L1, Qt::Key_F3);
    w->cmdPrint->click();
    w->cmdExcel[0]->click();
    SaveWindowPng(w, QStringLiteral("gstr3b_two_excel_formats"));
    const QString folder = ReturnFiles::PeriodFolder(home(), gCompanyNameText, gFYCode, QDate(2024, 6, 30));
    const QString statement = folder + "/GSTR3B_Statement_" + kGstin + "_Test_Tailors_Jun-2024.xlsx";
    const QString gov = folder + "/GSTR3B_" + kGstin + "_Test_Tailors_Jun-2024.xlsx";
    ASSERT_EQ(MsgBox::History().size(), 2u);
    for (const auto &m : MsgBox::History())
        EXPECT_FALSE(m.text.contains(QStringLiteral("already exists"))) << m.text.toStdString();
    EXPECT_EQ(MsgBox::History().front().text, ReturnFiles::WrittenText(statement));
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(gov));
    EXPECT_EQ(QDir(folder).entryList({"*.xlsx"}, QDir::Files), QStringList({QFileInfo(gov).fileName(),
                                                                              QFileInfo(statement).fileName()}));

    // Read back: the company line, table 3.1(a)'s figures as numbers, and
    // table 3.2 net of the Delhi buyer's note.
    const XlsxReader book(statement, QStringLiteral("GSTR-3B"));
    EXPECT_EQ(book.text(1, 1), "GSTIN : " + kGstin + "      Legal Name of registered person : Test Tailors");
    int outward = 0, delhi = 0;
    for (int r = 1; r <= book.usedRowCount(); ++r) {
        if (book.text(r, 1).startsWith(QLatin1String("(a)Outward")))
            outward = r;
        if (book.text(r, 2).startsWith(QLatin1String("07-Delhi")))
            delhi = r;
    }
    ASSERT_GT(outward, 0);
    EXPECT_EQ(book.cell(outward, 2).kind, XlsxCell::Kind::Number);
    EXPECT_DOUBLE_EQ(book.cell(outward, 2).number, 15500);
    EXPECT_DOUBLE_EQ(book.cell(outward, 3).number, 1170);
    ASSERT_GT(delhi, 0);
    EXPECT_DOUBLE_EQ(book.cell(delhi, 3).number, 4500);
    EXPECT_DOUBLE_EQ(book.cell(delhi, 4).number, 810);
}

TEST_F(Gstr3bWindowTest, ExportNamesAndFailures)
{
    everyKind(QDate(2025, 3, 10));
    gCompanyName = gCompanyNameText = QStringLiteral("City Fashion / Studio");
    frmGSTR3B *w = open();
    ASSERT_TRUE(w);
    w->cmdMonth[11]->click();  // March 2025, exported in April
    Clock::setNow(QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
    const QString path = w->GetExportToExcel();
    const QString folder = ReturnFiles::PeriodFolder(home(), gCompanyNameText, gFYCode, QDate(2025, 3, 31));
    EXPECT_EQ(path, folder + "/GSTR3B_" + kGstin + "_City_Fashion___Studio_Mar-2025.xlsx");
    // No to the replace question keeps the old file.
    QFile::resize(path, 10);
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    EXPECT_TRUE(w->GetExportToExcel().isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), 10);
    // A failing figure: the error box, no file, nothing opened.
    gCompanyDb.exec("ALTER TABLE VAT RENAME TO VATAway");
    UrlOpener::History().clear();
    MsgBox::History().clear();
    EXPECT_TRUE(w->GetExportToCompuTax().isEmpty());
    EXPECT_TRUE(w->GetGenrateJSON().isEmpty());
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error "))) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(UrlOpener::History().empty());
    EXPECT_FALSE(QFileInfo::exists(folder + "/GSTR3B_Computax_" + kGstin + "_City_Fashion___Studio_Mar-2025.xlsx"));
    // Generating fails the same way and leaves no statement.
    w->cmdOK1->click();
    EXPECT_TRUE(w->ShownLines().isEmpty());
    EXPECT_FALSE(w->fra1->isHidden());
    gCompanyDb.exec("ALTER TABLE VATAway RENAME TO VAT");
    // A refused period: a message naming the table, no file.
    vatRow("Purchase Return", "Exempt", "Taxable", "Local", QDate(2025, 3, 11), {-50000});
    EXPECT_TRUE(w->GetGenrateJSON().isEmpty());
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("table 5")));
    EXPECT_FALSE(QFileInfo::exists(home() + "/JSON/GSTR3B_01-03-2025_" + kGstin + ".json"));
    // No workbook of a return without the company's GSTIN, or with one the
    // portal refuses (a wrong check character).
    for (const QString &gstin : {QString(), QStringLiteral("27AAACT1234A1Z5")}) {
        gCompanyGSTIN = gstin;
        MsgBox::History().clear();
        EXPECT_TRUE(w->GetExportToCompuTax().isEmpty()) << gstin.toStdString();
        EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("GSTIN"))) << MsgBox::LastText().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "/GSTR3B_Computax__City_Fashion___Studio_Mar-2025.xlsx"));
}

// The return status of both GSTR-3B windows, the provider failing: its own
// words with the exclamation icon, no "Error 0" above them, the list empty.
TEST_F(Gstr3bWindowTest, AFailedStatusRequestIsTheProvidersWordsWithoutAnErrorNumber)
{
    LocalHttpServer server([](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/api/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"tok"})"};
        return {503, "text/plain", "busy"};
    });
    useServer(server);
    for (const char *menu : {"mnuGST(1)", "mnuGST(2)"}) {
        SCOPED_TRACE(menu);
        const MenuTable::Entry *e = MenuTable::Find(QString::fromLatin1(menu));
        ASSERT_TRUE(e);
        QWidget *w = WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)});
        ASSERT_TRUE(w);
        MsgBox::History().clear();
        if (auto *monthly = qobject_cast<frmGSTR3B *>(w))
            monthly->GetGST3BStatus();
        else if (auto *annual = qobject_cast<frmGSTR3BAnnual *>(w))
            annual->GetGST3BStatus();
        else
            FAIL() << "no GSTR-3B window";
        ASSERT_FALSE(MsgBox::History().empty());
        const MsgBox::Shown &shown = MsgBox::History().back();
        EXPECT_FALSE(shown.text.startsWith(QStringLiteral("Error"))) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("503"))) << shown.text.toStdString();
        EXPECT_EQ(shown.style, MsgBox::vbExclamation);
        SaveWindowPng(w, QStringLiteral("gstr3b_status_failure_%1").arg(QString::fromLatin1(menu).mid(7, 1)));
        Windows::CloseAll();
    }
}

}  // namespace gstr3b_window_test
