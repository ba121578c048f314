// The annexure windows through their real wiring: GST Reports > ANX-1, the
// menu's entries chosen with Enter, both tables loaded with OK and exported,
// a double-click reopening a voucher, a failing load and a failing export
// leaving the list as it was. PNGs of the three windows.
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "GstFixture.h"
#include "app/MDIForm1.h"
#include "common/ProgramFolder.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "gst/Anx1Tables.h"
#include "gst/frmGSTAnx1B2B.h"
#include "gst/frmGSTAnx1B2C.h"
#include "gst/frmGSTAnxReport.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_test {

namespace {

// Each test starts from one B2B voucher with two tax rows and one B2C line, all dated January
// 2025, and drives the windows by key presses, button clicks and signals. Results are read from
// the windows' rows and totals, the files on disk, and the MsgBox and UrlOpener histories. Those
// histories grow through a test, so each expected count includes the earlier steps.
class Anx1WindowsTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        // The year is set in the table and in the gFY globals so that the two agree, and the
        // January 2025 vouchers fall inside it.
        gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31'"));
        gFYStart = QDate(2024, 4, 1);
        gFYEnd = QDate(2025, 3, 31);
        gFYStartYear = QStringLiteral("2024");
        gFYEndYear = QStringLiteral("2025");
        Insert(gCompanyDb, "Account",
               {{"AccountID", 5001}, {"AccountName", "Kapoor Textiles"}, {"OT21", "27AAAAA0000A1Z5"}, {"OT23", "27"}});
        // The SubType "GST Entry" is the key under which the double-click finds its loader. This
        // voucher's date is also the one a newly opened B2B window shows as its From date.
        voucher({{"VoucherID", 10}, {"TransactionType", "Sale"}, {"SubType", "GST Entry"}, {"VchNo", 1},
                 {"EntryDate", "2025-01-15"}, {"PurchaseBillNo", "S-1"}});
        // Both rows carry the full bill of 2360, which is 2 x 1000 taxable plus 2 x 180 tax, so
        // the bill total must count it once.
        for (const char *hsn : {"6205", "6206"})
            vat({{"VoucherID", 10}, {"EntryDate", "2025-01-15"}, {"TransactionType", "Sale"}, {"TaxSystem", "GST"},
                 {"InputTaxCredit", "Y"}, {"AccountID", 5001}, {"HSNCode", hsn}, {"IGSTPercentage", 18.0},
                 {"CGSTPercentage", 9.0}, {"SGSTPercentage", 9.0}, {"TaxableAmt", 1000.0}, {"CGSTAmount", 90.0},
                 {"SGSTAmount", 90.0}, {"TotalAmount", 2360.0}, {"PurchaseBillNo", "S-1"}, {"StateCode", "27"}});
        // The "N" flag makes this a B2C line. Its IGST is 5 % of 400, which is 20.
        vat({{"VoucherID", 11}, {"EntryDate", "2025-01-10"}, {"TransactionType", "Sale"}, {"TaxSystem", "GST"},
             {"InputTaxCredit", "N"}, {"StateCode", "24"}, {"IGSTPercentage", 5.0}, {"TaxableAmt", 400.0},
             {"IGSTAmount", 20.0}});
    }
    void TearDown() override
    {
        Windows::CloseAll();
        // Qt deletes objects passed to deleteLater from the event loop, and none runs here.
        // Sending the pending deletions by hand finishes them before the main window and the base
        // fixture go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Does nothing in a test that never made a main window.
        main.reset();
        GstTest::TearDown();
    }
    // Sends Return straight to the list. sendEvent returns after the handler has run, so the
    // caller can look for the opened window at once.
    void chooseRow(GstMenuWindow *menu, int row)
    {
        menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(row));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu->Lv1, &press);
    }
    void period(GstSectionWindow *w)
    {
        w->dtpFromDate->setDate(QDate(2025, 1, 1));
        w->dtpToDate->setDate(QDate(2025, 1, 31));
    }
    // A folder that doesn't exist lists no entries and so counts as 0.
    static int files(const char *folder, const char *pattern)
    {
        return int(QDir(ProgramFolder::path(QString::fromLatin1(folder))).entryList({QString::fromLatin1(pattern)}, QDir::Files).size());
    }
    // A member rather than a local, so that TearDown can close the other windows before destroying
    // it.
    std::unique_ptr<MDIForm1> main;
};

}  // namespace

TEST_F(Anx1WindowsTest, MenuOpensBothTablesWhichLoadExportAndReopen)
{
    main = std::make_unique<MDIForm1>();
    main->resize(1366, 768);
    main->show();
    main->MnuItemEnable();
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuGST(19)")));
    auto *menu = Windows::Find<frmGSTAnxReport>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("GSTR- 1"));
    ASSERT_EQ(menu->Lv1->topLevelItemCount(), 11);
    const QString head1 = menu->Lv1->topLevelItem(0)->text(0);
    // The heading is padded to 98 characters: 40 dashes, the 22 characters of the title with its
    // closing dash, and 36 more. The second heading must have the same length.
    EXPECT_EQ(head1.size(), 98);
    EXPECT_TRUE(head1.startsWith(QString(40, QLatin1Char('-')) + QStringLiteral("GSTR-1 Return Filling-")));
    EXPECT_EQ(menu->Lv1->topLevelItem(3)->text(0).size(), 98);
    // Headings take rows 0 and 3, so row and entry numbers differ: "03." is row 4, "04." row 5 and
    // "09." row 10.
    EXPECT_EQ(menu->Lv1->topLevelItem(4)->text(0), QStringLiteral("03. B2B Tax Invoices"));
    EXPECT_EQ(menu->Lv1->topLevelItem(10)->text(0), QStringLiteral("09. E-Commerce Sales"));
    SaveWindowPng(menu, QStringLiteral("gst_frmGSTAnxReport"));

    // A heading, "01." and "05." open nothing.
    for (int row : {0, 1, 3, 6})
        chooseRow(menu, row);
    EXPECT_EQ(Windows::Find<frmGSTAnx1B2B>(), nullptr);
    EXPECT_EQ(Windows::Find<frmGSTAnx1B2C>(), nullptr);

    chooseRow(menu, 4);
    auto *b2b = Windows::Find<frmGSTAnx1B2B>();
    ASSERT_NE(b2b, nullptr);
    EXPECT_EQ(b2b->windowTitle(), QStringLiteral("GSTR-1"));
    EXPECT_EQ(b2b->Label3->text(), QStringLiteral("GSTR-1 (B2B)"));
    EXPECT_EQ(b2b->txtFromDate->text(), QStringLiteral("15-01-2025"));  // the last voucher's date
    // Opening the window loads nothing; the rows come with OK.
    EXPECT_EQ(b2b->rows().size(), 0);
    period(b2b);
    b2b->cmdOK->click();
    ASSERT_EQ(b2b->rows().size(), 2);
    EXPECT_EQ(b2b->cell(0, Anx1Tables::B2bPlace), QStringLiteral("27-Maharashtra"));
    // 2,360.00 and not 4,720.00, as both rows belong to voucher 10.
    EXPECT_EQ(b2b->totals.at(0)->text(), QStringLiteral("2,360.00"));
    EXPECT_EQ(b2b->totals.at(5)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(b2b->totals.at(6)->text(), QStringLiteral("360.00"));
    EXPECT_FALSE(b2b->ProgressBar1->isVisible());
    // "03." again brings the same window forward with its rows.
    chooseRow(menu, 4);
    // The same pointer shows that no second window was made, and the two rows show that choosing
    // the entry again did not clear the list.
    EXPECT_EQ(Windows::Find<frmGSTAnx1B2B>(), b2b);
    EXPECT_EQ(b2b->rows().size(), 2);
    SaveWindowPng(b2b, QStringLiteral("gst_frmGSTAnx1B2B"));

    b2b->cmdcsv->click();
    b2b->cmdxlsx->click();
    EXPECT_EQ(files("gst returns", "b2b*.csv"), 1);
    EXPECT_EQ(files("Temp", "b2b*.xlsx"), 1);
    // Each export hands its file to UrlOpener, the CSV first and the workbook last.
    ASSERT_EQ(UrlOpener::History().size(), 2u);
    EXPECT_TRUE(UrlOpener::History().back().endsWith(QLatin1String(".xlsx")));

    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("GST Entry"));
    qint64 opened = 0;
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), [&opened](qint64 id) { opened = id; });
    // The second row is used, and it still opens voucher 10 because both rows come from that
    // voucher.
    b2b->Lv1->setCurrentIndex(b2b->Lv1->model()->index(1, 0));
    emit b2b->Lv1->doubleClicked(b2b->Lv1->currentIndex());
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), real);
    EXPECT_EQ(opened, 10);
    ExpectOnlyWrittenFiles();

    chooseRow(menu, 5);
    auto *b2c = Windows::Find<frmGSTAnx1B2C>();
    ASSERT_NE(b2c, nullptr);
    EXPECT_EQ(b2c->windowTitle(), QStringLiteral("GSTR - 1"));
    period(b2c);
    b2c->cmdOK->click();
    // The B2B voucher lies in the same period but must not appear here, which leaves the Gujarat
    // line alone.
    ASSERT_EQ(b2c->rows().size(), 1);
    EXPECT_EQ(b2c->cell(0, Anx1Tables::B2cPlace), QStringLiteral("24-Gujarat"));
    EXPECT_EQ(b2c->totals.at(0)->text(), QStringLiteral("400.00"));
    EXPECT_EQ(b2c->totals.at(5)->text(), QStringLiteral("20.00"));
    b2c->cmdcsv->click();
    b2c->cmdxlsx->click();
    EXPECT_EQ(files("gst returns", "b2cs*.csv"), 1);
    EXPECT_EQ(files("Temp", "b2cs*.xlsx"), 1);
    // Two B2B and two B2C exports so far.
    EXPECT_EQ(UrlOpener::History().size(), 4u);
    SaveWindowPng(b2c, QStringLiteral("gst_frmGSTAnx1B2C"));
    ExpectOnlyWrittenFiles();

    // Closing the menu leaves the tables open.
    Windows::Close(menu);
    // Carries out the menu's pending deletion, so that the searches below see the final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmGSTAnxReport>(), nullptr);
    EXPECT_EQ(Windows::Find<frmGSTAnx1B2B>(), b2b);
    EXPECT_EQ(Windows::Find<frmGSTAnx1B2C>(), b2c);
}

// Shows the windows directly, without the main form or the menu. Each failure must add one message
// and leave the earlier rows and totals in place.
TEST_F(Anx1WindowsTest, FailingLoadAndExportLeaveTheListAndNoFile)
{
    auto *w = Windows::Show<frmGSTAnx1B2B>();
    period(w);
    w->cmdOK->click();
    ASSERT_EQ(w->rows().size(), 2);

    // Renaming the table makes the load's query fail. The name is put back before the checks,
    // because the B2C load further down needs the table.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    w->cmdOK->click();
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
    EXPECT_EQ(w->rows().size(), 2);
    EXPECT_EQ(w->totals.at(0)->text(), QStringLiteral("2,360.00"));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().startsWith(QLatin1String("Error "))) << MsgBox::LastText().toStdString();

    // A file where the folder should be: the export is refused, nothing opened.
    QDir(ProgramFolder::path(QStringLiteral("gst returns"))).removeRecursively();
    // The folder has to be removed first, since a file can't take the name of an existing folder.
    QFile blocker(ProgramFolder::path(QStringLiteral("gst returns")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w->cmdcsv->click();
    // The failed load gave the first message and the refused export the second.
    EXPECT_EQ(MsgBox::History().size(), 2u);
    EXPECT_TRUE(UrlOpener::History().empty());
    EXPECT_EQ(w->rows().size(), 2);

    auto *c = Windows::Show<frmGSTAnx1B2C>();
    period(c);
    c->cmdOK->click();
    ASSERT_EQ(c->rows().size(), 1);
    // The same failure for the B2C window, after a good load, so there is a list that could be
    // lost.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    c->cmdOK->click();
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
    EXPECT_EQ(c->rows().size(), 1);
    EXPECT_EQ(c->totals.at(0)->text(), QStringLiteral("400.00"));
    EXPECT_EQ(MsgBox::History().size(), 3u);
}

}  // namespace gst_test
