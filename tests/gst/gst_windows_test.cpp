// The GST menus and GSTR-1 section windows driven through their real wiring:
// opened from the main window's GST Reports menu, entries chosen with Enter,
// sections loaded with OK, the B2B list exported and reopened, a failing
// load leaving the list as it was. PNGs of every window opened.
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "GstFixture.h"
#include "GstMenuChoice.h"
#include "app/MDIForm1.h"
#include "common/ProgramFolder.h"
#include "common/VoucherStore.h"
#include "common/XlsxReader.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "gst/frmGSTDocIssued.h"
#include "gst/frmGSTExports.h"
#include "gst/frmGSTR1.h"
#include "gst/frmGSTR1A.h"
#include "gst/frmGSTR1B.h"
#include "gst/frmGSTR1NillRated.h"
#include "gst/frmGSTR1TaxAdvance.h"
#include "gst/frmGSTReport1.h"
#include "gst/frmGSTReport2.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_test {

namespace {

// The books hold one bill at two rates with credit taken and one nil-rated local sale without
// credit. Each section window should pick its own part of these, so the expected row counts below
// all follow from SetUp.
class GstWindowsTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        openYear2024();
        gFYStartYear = QStringLiteral("2024");
        gFYEndYear = QStringLiteral("2025");
        Insert(gCompanyDb, "Account", {{"AccountID", 5001}, {"AccountName", "Kapoor Textiles"}, {"OT21", "07AAAAA0000A1Z5"}, {"OT23", "07"}});
        // Bills of this type count as exports, which is why the two lines of voucher 10 also
        // appear in the exports window.
        Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Retail"}, {"Region", "Central"}, {"TypeOfCentralTransaction", "Export"}});
        voucher({{"VoucherID", 10}, {"TransactionType", "Sale"}, {"SubType", "GST Entry"}, {"SaleTypeID", 1},
                 {"VchNo", 1}, {"EntryDate", "2025-01-15"}, {"PurchaseBillNo", "S-1"}});
        // One VAT line for each rate of the same bill: 1000 at 5 % bears 50 and 1000 at 18 % bears
        // 180. Both lines repeat the bill's total of 2000 + 230 = 2230, so a sum over lines would
        // count it twice.
        for (double rate : {5.0, 18.0})
            vat({{"VoucherID", 10}, {"EntryDate", "2025-01-15"}, {"TransactionType", "Sale"}, {"TaxSystem", "GST"},
                 {"InputTaxCredit", "Y"}, {"AccountID", 5001}, {"IGSTPercentage", rate}, {"TaxableAmt", 1000.0},
                 {"IGSTAmount", rate * 10}, {"TotalAmount", 2230.0}, {"PurchaseBillNo", "S-1"}, {"StateCode", "07"},
                 {"Region", "Central"}, {"SaleTypeID", 1}, {"ZeroTaxType", ""}});
        // Credit N and rate 0 keep this sale out of the B2B list and make it the one entry of the
        // B2C and nil-rated windows.
        vat({{"VoucherID", 11}, {"EntryDate", "2025-01-10"}, {"TransactionType", "Sale"}, {"InputTaxCredit", "N"},
             {"StateCode", "27"}, {"Region", "Local"}, {"IGSTPercentage", 0.0}, {"ZeroTaxType", "Nil Rated"},
             {"TaxableAmt", 400.0}});
    }
    void TearDown() override
    {
        // The order matters: the windows are closed, their deferred deletion is carried out, then
        // the main window goes and last the books. In tests that open a section directly main is
        // null, and reset does nothing.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        GstTest::TearDown();
    }
    void enter(QWidget *w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    void period(GstSectionWindow *w, const QDate &from, const QDate &to)
    {
        w->dtpFromDate->setDate(from);
        w->dtpToDate->setDate(to);
    }
    // A member, not a local, so that TearDown can destroy it after the windows opened from it.
    std::unique_ptr<MDIForm1> main;
};

}  // namespace

TEST_F(GstWindowsTest, MenusFromTheMainWindowReachTheirWindows)
{
    main = std::make_unique<MDIForm1>();
    main->resize(1366, 768);
    main->show();
    // The menu entries are enabled first, as the commands below run through the main window's
    // menu.
    main->MnuItemEnable();
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuGST(6)")));
    auto *menu1 = Windows::Find<frmGSTReport1>();
    ASSERT_NE(menu1, nullptr);
    EXPECT_TRUE(menu1->isVisible());
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuGST(8)")));
    auto *menu2 = Windows::Find<frmGSTReport2>();
    ASSERT_NE(menu2, nullptr);
    SaveWindowPng(main.get(), QStringLiteral("gst_main_with_menus"));
    SaveWindowPng(menu1, QStringLiteral("gst_frmGSTReport1"));
    SaveWindowPng(menu2, QStringLiteral("gst_frmGSTReport2"));

    // A window entry, a preset entry, the workbook.
    ChooseEntry(menu1, 4);
    auto *b2b = Windows::Find<frmGSTR1>();
    ASSERT_NE(b2b, nullptr);
    EXPECT_TRUE(b2b->isVisible());
    // The window opens on the date of the only voucher, 15 January 2025.
    EXPECT_EQ(b2b->txtFromDate->text(), QStringLiteral("15-01-2025"));
    ChooseEntry(menu1, 11);
    auto *advance = Windows::Find<frmGSTR1TaxAdvance>();
    ASSERT_NE(advance, nullptr);
    EXPECT_EQ(advance->Label1->text(), QStringLiteral("Invoices on which Tax Already Paid"));
    // The window is still open with the preset of entry 11, and choosing entry 10 does not change
    // it. After closing, the same entry opens a new window with its own title. The old pointer
    // must not be used after that.
    ChooseEntry(menu1, 10);
    EXPECT_EQ(advance->Label1->text(), QStringLiteral("Invoices on which Tax Already Paid"));
    Windows::Close(advance);
    ChooseEntry(menu1, 10);
    EXPECT_EQ(Windows::Find<frmGSTR1TaxAdvance>()->Label1->text(), QStringLiteral("Details of Advance Receipts"));
    ChooseEntry(menu1, 24);
    // An ASSERT, because back() on an empty history would be undefined.
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_TRUE(UrlOpener::History().back().endsWith(QLatin1String(".xlsx")));
    ChooseEntry(menu2, 12);
    EXPECT_NE(Windows::Find<frmGSTExports>(), nullptr);
    // The tax-slab workbook was named to the user; nothing else was said.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    ExpectOnlyWrittenFiles();
}

TEST_F(GstWindowsTest, B2bLoadedExportedAndReopened)
{
    auto *w = Windows::Show<frmGSTR1>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-1"));
    EXPECT_TRUE(w->chkZeroRate->isChecked());
    // A fresh window waits for OK with empty totals.
    EXPECT_EQ(w->rows().size(), 0);
    period(w, QDate(2025, 1, 1), QDate(2025, 1, 31));
    w->cmdOK->click();
    // One row for each rate of bill S-1. The nil-rated sale is not listed here.
    ASSERT_EQ(w->rows().size(), 2);
    EXPECT_EQ(w->Lv1->model()->rowCount(), 2);
    EXPECT_EQ(w->totals.at(0)->text(), QStringLiteral("2,230.00"));  // the bill counted once
    // The tax, unlike the bill's value, is added over both lines: 50 + 180 = 230.
    EXPECT_EQ(w->totals.at(6)->text(), QStringLiteral("230.00"));
    SaveWindowPng(w, QStringLiteral("gst_frmGSTR1"));

    w->cmdcsv->click();
    // The two exports go to different folders, the CSV to the returns folder and the workbook to
    // Temp.
    const QStringList csv = QDir(ProgramFolder::path(QStringLiteral("gst returns"))).entryList({"b2b*.csv"}, QDir::Files);
    ASSERT_EQ(csv.size(), 1);
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    w->cmdxlsx->click();
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList({"b2b*.xlsx"}, QDir::Files).size(), 1);

    // A double-click hands the voucher to its entry window's loader.
    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("GST Entry"));
    qint64 opened = 0;
    // The loader holds a reference to the local variable above, so the real one must be registered
    // again before this test ends.
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), [&opened](qint64 id) { opened = id; });
    // Both rows belong to the same bill, so the second must also open voucher 10. The signal is
    // emitted directly, without a mouse event.
    w->Lv1->setCurrentIndex(w->Lv1->model()->index(1, 0));
    emit w->Lv1->doubleClicked(w->Lv1->currentIndex());
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), real);
    EXPECT_EQ(opened, 10);

    // A failing load keeps the list and its totals.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    w->cmdOK->click();
    // The table is renamed back before the checks, because a failing ASSERT below would leave the
    // test at once.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
    EXPECT_EQ(w->rows().size(), 2);
    EXPECT_EQ(w->totals.at(0)->text(), QStringLiteral("2,230.00"));
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::LastText().startsWith(QLatin1String("Error "))) << MsgBox::LastText().toStdString();
}

// A section's files are return files: a row at a rate the portal does not
// take stops its CSV and workbook with a message naming the bill, and the
// company's own GSTIN is checked too; nothing is written.
TEST_F(GstWindowsTest, SectionFilesAreCheckedAsEveryReturnFile)
{
    // A bill at 12.5 %, taxable 100 with 12.5 of tax, which makes a third row in the list.
    vat({{"VoucherID", 12}, {"EntryDate", "2025-01-20"}, {"TransactionType", "Sale"}, {"TaxSystem", "GST"},
         {"InputTaxCredit", "Y"}, {"AccountID", 5001}, {"IGSTPercentage", 12.5}, {"TaxableAmt", 100.0},
         {"IGSTAmount", 12.5}, {"TotalAmount", 112.5}, {"PurchaseBillNo", "S-2"}, {"StateCode", "07"},
         {"Region", "Central"}, {"SaleTypeID", 1}, {"ZeroTaxType", ""}});
    auto *w = Windows::Show<frmGSTR1>();
    period(w, QDate(2025, 1, 1), QDate(2025, 1, 31));
    w->cmdOK->click();
    // The window still shows the bill; what stops at the rate is the writing of files.
    ASSERT_EQ(w->rows().size(), 3);
    // Cleared, so that the count below covers just the two buttons: one refusal for the CSV and
    // one for the workbook.
    MsgBox::History().clear();
    w->cmdcsv->click();
    w->cmdxlsx->click();
    ASSERT_EQ(MsgBox::History().size(), 2u);
    for (const auto &m : MsgBox::History())
        EXPECT_TRUE(m.text.contains(QStringLiteral("12.5 %: Sale S-2 of 20-01-2025"))) << m.text.toStdString();
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("gst returns"))).entryList({"b2b*.csv"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList({"b2b*.xlsx"}, QDir::Files).isEmpty());
    EXPECT_TRUE(UrlOpener::History().empty());
    SaveWindowPng(w, QStringLiteral("gst_frmGSTR1_refused"));
    // With the rate mended, a wrong check character in the company's GSTIN still stops it.
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET IGSTPercentage = 12 WHERE VoucherID = 12"));
    gCompanyGSTIN = QStringLiteral("27ABCDE1234F1Z5");  // a wrong check character
    MsgBox::History().clear();
    w->cmdcsv->click();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("27ABCDE1234F1Z5"))) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(UrlOpener::History().empty());
}

// A section file carries outward supplies only: a purchase at a rate the
// portal does not take is no reason to stop it.
TEST_F(GstWindowsTest, SectionFilesPassAPurchaseAtARateThePortalDoesNotTake)
{
    // Differs from the bill in the test before by being a purchase without a sale type; the rate
    // of 12.5 % is the same.
    vat({{"VoucherID", 12}, {"EntryDate", "2025-01-20"}, {"TransactionType", "Purchase"}, {"TaxSystem", "GST"},
         {"InputTaxCredit", "Y"}, {"AccountID", 5001}, {"IGSTPercentage", 12.5}, {"TaxableAmt", 100.0},
         {"IGSTAmount", 12.5}, {"TotalAmount", 112.5}, {"PurchaseBillNo", "P-2"}, {"StateCode", "07"},
         {"Region", "Central"}, {"ZeroTaxType", ""}});
    auto *w = Windows::Show<frmGSTR1>();
    period(w, QDate(2025, 1, 1), QDate(2025, 1, 31));
    w->cmdOK->click();
    // Still the two lines of S-1, since the purchase is not an outward supply.
    ASSERT_EQ(w->rows().size(), 2);
    MsgBox::History().clear();
    w->cmdcsv->click();
    w->cmdxlsx->click();
    // Writing a file may itself give a message, so the check is that none mentions the rate, not
    // that there are none.
    for (const auto &m : MsgBox::History())
        EXPECT_FALSE(m.text.contains(QStringLiteral("12.5"))) << m.text.toStdString();
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("gst returns"))).entryList({"b2b*.csv"}, QDir::Files).size(), 1);
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList({"b2b*.xlsx"}, QDir::Files).size(), 1);
    EXPECT_EQ(UrlOpener::History().size(), 2u);
    SaveWindowPng(w, QStringLiteral("gst_frmGSTR1_purchase_rate"));
}

TEST_F(GstWindowsTest, EverySectionWindowLoadsFromItsOkButton)
{
    auto *b2cs = Windows::Show<frmGSTR1B>();
    period(b2cs, QDate(2025, 1, 1), QDate(2025, 1, 31));
    b2cs->cmdOK->click();
    // The sale of 400 without credit. Bill S-1 has credit taken and belongs to the B2B list.
    ASSERT_EQ(b2cs->rows().size(), 1);
    EXPECT_EQ(b2cs->cell(0, Gstr1Sections::B2csPlace), QStringLiteral("27-Maharashtra"));
    EXPECT_EQ(b2cs->totals.at(0)->text(), QStringLiteral("400.00"));
    // The only row has rate 0, so switching zero rates off empties the list. The totals must fall
    // to 0.00 with it and not keep their former figures.
    b2cs->chkZeroRate->setChecked(false);
    b2cs->cmdOK->click();
    EXPECT_EQ(b2cs->rows().size(), 0);
    EXPECT_EQ(b2cs->totals.at(5)->text(), QStringLiteral("0.00"));
    SaveWindowPng(b2cs, QStringLiteral("gst_frmGSTR1B"));

    auto *docs = Windows::Show<frmGSTDocIssued>();
    period(docs, QDate(2025, 1, 1), QDate(2025, 1, 31));
    docs->cmdOK->click();
    ASSERT_EQ(docs->rows().size(), 1);
    EXPECT_EQ(docs->cell(0, Gstr1Sections::DocsFrom), QStringLiteral("S-1"));
    docs->cmdExcel->click();
    SaveWindowPng(docs, QStringLiteral("gst_frmGSTDocIssued"));

    auto *nil = Windows::Show<frmGSTR1NillRated>();
    period(nil, QDate(2025, 1, 1), QDate(2025, 1, 31));
    nil->cmdOK->click();
    // The second click must replace the rows, not add to them: there are still four.
    nil->cmdOK->click();
    ASSERT_EQ(nil->rows().size(), 4);
    EXPECT_EQ(nil->cell(3, Gstr1Sections::NilNilRated), QStringLiteral("400.00"));
    SaveWindowPng(nil, QStringLiteral("gst_frmGSTR1NillRated"));

    auto *exports = Windows::Show<frmGSTExports>();
    period(exports, QDate(2025, 1, 1), QDate(2025, 1, 31));
    exports->cmdOK->click();
    EXPECT_EQ(exports->rows().size(), 2);
    SaveWindowPng(exports, QStringLiteral("gst_frmGSTExports"));

    auto *large = Windows::Show<frmGSTR1A>();
    EXPECT_EQ(large->windowTitle(), QStringLiteral("GSTR-1"));  // titled like the other GSTR-1 sections
    // No period is set here, so the window's own dates are used: both ends stand on 15 January.
    // The nil-rated sale of the 10th lies outside them.
    EXPECT_EQ(large->txtFromDate->text(), QStringLiteral("15-01-2025"));
    EXPECT_EQ(large->txtToDate->text(), QStringLiteral("15-01-2025"));
    large->cmdOK->click();
    EXPECT_EQ(large->rows().size(), 0);
    EXPECT_EQ(large->totals.at(0)->text(), QStringLiteral("0.00"));
    SaveWindowPng(large, QStringLiteral("gst_frmGSTR1A"));

    auto *advance = Windows::Show<frmGSTR1TaxAdvance>();
    EXPECT_EQ(advance->txtFromDate->text(), QStringLiteral("15-01-2025"));
    advance->cmdOK->click();
    EXPECT_EQ(advance->rows().size(), 0);
    SaveWindowPng(advance, QStringLiteral("gst_frmGSTR1TaxAdvance"));
    advance->cmdClose->click();
    // The closed window is deleted through a posted event, which has to be delivered before the
    // lookup can find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmGSTR1TaxAdvance>(), nullptr);
    ExpectOnlyWrittenFiles();
}

// Two series numbered by sale type without prefixes: the retail bill 5
// deleted is cancelled in the window's list and in its workbook, though the
// tailoring series holds a bill 5 of its own.
TEST_F(GstWindowsTest, DocumentsIssuedCancelABillOfOneSeriesThatAnotherHoldsTheNumberOf)
{
    // Removes the voucher of SetUp, so that the two series below are the only bills in the period.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    // With TypeWise each sale type counts its bills from 1, so a number alone does not identify a
    // bill.
    gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Sale = 'TypeWise'"));
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 2}, {"SaleTypeName", "Tailoring"}});
    qint64 id = 100;
    // Retail gets the voucher IDs 101 to 105 and Tailoring 106 to 110, both with the bill numbers
    // 1 to 5.
    for (qint64 series : {1, 2})
        for (qint64 no = 1; no <= 5; ++no) {
            voucher({{"VoucherID", ++id}, {"TransactionType", "Sale"}, {"SaleTypeID", series}, {"VchNo", no},
                     {"EntryDate", "2025-01-15"}, {"PurchaseBillNo", QString::number(no)}});
            // Retail's bill 5, voucher 105, is deleted before Tailoring adds its own bill 5 as
            // voucher 110. A search for a missing number that ignored the series would find that
            // one and report nothing cancelled.
            if (series == 1 && no == 5)
                VoucherStore::DeleteVoucher(gCompanyDb, id, {QStringLiteral("Voucher")});
        }
    auto *docs = Windows::Show<frmGSTDocIssued>();
    docs->resize(1024, 600);
    period(docs, QDate(2025, 1, 1), QDate(2025, 1, 31));
    docs->cmdOK->click();
    ASSERT_EQ(docs->rows().size(), 2);
    // First number, last number, count and cancelled. The deleted bill still closes the series, so
    // the range stays 1 to 5 with five documents, one of them cancelled.
    EXPECT_EQ(docs->rows()[0].mid(Gstr1Sections::DocsFrom, 4), QStringList({"1", "5", "5", "1"}));  // Retail
    EXPECT_EQ(docs->rows()[1].mid(Gstr1Sections::DocsFrom, 4), QStringList({"1", "5", "5", "0"}));  // Tailoring
    SaveWindowPng(docs, QStringLiteral("gst_frmGSTDocIssued_two_series"));
    docs->cmdExport->click();
    const QStringList books = QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList({"doc_issue*.xlsx"}, QDir::Files);
    ASSERT_EQ(books.size(), 1);
    // The second argument picks the sheet named docs within the workbook.
    const XlsxReader sheet(ProgramFolder::path(QStringLiteral("Temp")) + QLatin1Char('/') + books.first(),
                           QStringLiteral("docs"));
    int row = 1;
    // Looks for the first row with this text, without relying on how many heading rows come before
    // it. The limit of 20 ends the search if there is none, and the ASSERT then reports it.
    while (row < 20 && sheet.text(row, 1) != QLatin1String("Invoices for outward supply"))
        ++row;
    ASSERT_LT(row, 20);
    // The first such row is the Retail series: column 3 is its last number, column 4 the count and
    // column 5 the cancelled bills.
    EXPECT_EQ(sheet.text(row, 3), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(sheet.number(row, 4), 5);
    EXPECT_DOUBLE_EQ(sheet.number(row, 5), 1);
}

TEST_F(GstWindowsTest, TypedDatesMoveTheFocusAndReachThePickers)
{
    for (const char *name : {"frmGSTR1A", "frmGSTR1TaxAdvance", "frmGSTR1"}) {
        // The cast is not checked, so a name added to this list must belong to a window derived
        // from GstSectionWindow.
        auto *w = static_cast<GstSectionWindow *>(Windows::Show(QString::fromLatin1(name)));
        w->activateWindow();
        // focusWidget looks at the active window, so without this the focus checks below would not
        // see this window's boxes.
        QApplication::setActiveWindow(w);
        w->txtFromDate->setFocus();
        // Typed without a year. January falls in the second half of the financial year 2024-25, so
        // it is completed to 2025, and Enter also rewrites the text in full.
        w->txtFromDate->setText(QStringLiteral("1-1"));
        enter(w->txtFromDate);
        EXPECT_EQ(w->dtpFromDate->date(), QDate(2025, 1, 1)) << name;
        EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("01-01-2025")) << name;
        EXPECT_EQ(QApplication::focusWidget(), w->txtToDate) << name;
        w->txtToDate->setText(QStringLiteral("20-1"));
        enter(w->txtToDate);
        EXPECT_EQ(w->dtpToDate->date(), QDate(2025, 1, 20)) << name;
        // Enter leads from the From box to the To box and from there to OK, so a period can be
        // entered by keyboard alone.
        EXPECT_EQ(QApplication::focusWidget(), w->cmdOK) << name;
    }
}

}  // namespace gst_test
