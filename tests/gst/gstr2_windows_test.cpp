// The GSTR-2 windows reached from the GSTR-2 menu: each opens on the latest
// voucher date, takes a typed period, loads on OK, copies its list into a
// workbook, keeps its list and strip when a load fails, and the B2B list
// reopens a voucher on a double-click. A PNG of each window.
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
#include "common/ProgramFolder.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "gst/frmGSTR2.h"
#include "gst/frmGSTR2HSNReport.h"
#include "gst/frmGSTR2UR.h"
#include "gst/frmGSTR2_DrNote.h"
#include "gst/frmGSTR2_DrNote_URD.h"
#include "gst/frmGSTR2_NilRated.h"
#include "gst/frmGSTR2_impg.h"
#include "gst/frmGSTR2_imps.h"
#include "gst/frmGSTReport2.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gstr2_windows_test {

using gst_test::GstTest;
using gst_test::Insert;

namespace {

// Delivers one key press straight to the widget, with no release and no modifier. sendEvent
// returns after the widget's handlers have run, so callers can check the result on the next line.
void gstr2Key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Replaces the box's text as a user would: selecting all first makes the first typed character
// overwrite the date already shown, and the closing Enter is what moves the focus on, as
// typeJanuary checks.
void gstr2Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    // The character's code doubles as the key code. That holds for digits, the hyphen and
    // capitals, whose Qt key values equal their codes; a small letter would be sent with a key
    // value that is not its key.
    for (QChar c : text)
        gstr2Key(box, c.unicode(), QString(c));
    gstr2Key(box, Qt::Key_Return);
}

// Gives each test the same small set of books and the helpers to drive a window. The expected
// strips below are sums over the rows stored in SetUp, so a changed amount there moves the totals
// of several windows.
class Gstr2WindowsTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        // The year is set in the table and in the two globals alike, so code reading either sees
        // the same one. It runs April 2024 to March 2025, which puts its January in 2025, as
        // typeJanuary expects.
        gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31'"));
        gFYStart = QDate(2024, 4, 1);
        gFYEnd = QDate(2025, 3, 31);
        voucher({{"VoucherID", 1}, {"TransactionType", "Purchase"}, {"SubType", "Target"}, {"EntryDate", "2025-01-05"}});
        // The original invoice number is kept on the voucher, while this note's tax row further
        // down carries DN-5. The notes window is expected to show PB-1, so the two values tell
        // which source was read.
        voucher({{"VoucherID", 5}, {"TransactionType", "Debit Note"}, {"SubType", "GST Entry"}, {"EntryDate", "2025-01-10"},
                 {"OriginalInvoiceNo", "PB-1"}, {"OriginalInvoiceDate", "2024-12-20"}});
        // This sale has no tax row and adds nothing to a list. It is the latest voucher of all, so
        // the B2B window must open on its date although it is no purchase.
        voucher({{"VoucherID", 9}, {"TransactionType", "Sale"}, {"EntryDate", "2025-02-14"}});
        // Takes the map by value, so it can add to its own copy. A date given by the caller wins;
        // rows without one fall on 5 January, inside the period that the tests load.
        auto tax = [this](QVariantMap v) {
            v.insert("TaxSystem", "GST");
            if (!v.contains("EntryDate"))
                v.insert("EntryDate", "2025-01-05");
            vat(v);
        };
        // One bill at two rates: 5% of 1000 is 25 + 25 and 18% of 2000 is 180 + 180, so the tax is
        // 410 and the bill 3410. Dividing by 200 takes half of a percentage. Both rows carry the
        // whole bill value, which a total must count once.
        for (auto [rate, taxable] : {std::pair{5.0, 1000.0}, std::pair{18.0, 2000.0}})
            tax({{"VoucherID", 1}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"Region", "Local"},
                 {"GSTIN", "24AAAAA0000A1Z5"}, {"PurchaseBillNo", "PB-1"}, {"StateCode", "24"}, {"TotalAmount", 3410.0},
                 {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"CGSTAmount", taxable * rate / 200},
                 {"SGSTAmount", taxable * rate / 200}, {"HSNCode", "6205"}});
        // A purchase without a GSTIN and without credit: 12% of 100 gives 12, in all 112. It
        // belongs to the unregistered list and must stay out of the B2B one.
        tax({{"VoucherID", 4}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}, {"Region", "Central"},
             {"PartyName", "Kishan Lal"}, {"PurchaseBillNo", "K-9"}, {"StateCode", "08"}, {"TotalAmount", 112.0},
             {"IGSTPercentage", 12.0}, {"TaxableAmt", 100.0}, {"IGSTAmount", 12.0}, {"HSNCode", "5208"}});
        // Notes are stored with negative amounts: -1000 at 18% is -90 and -90, together -1180.
        tax({{"VoucherID", 5}, {"TransactionType", "Debit Note"}, {"InputTaxCredit", "Y"}, {"Region", "Local"},
             {"EntryDate", "2025-01-10"}, {"GSTIN", "24AAAAA0000A1Z5"}, {"PurchaseBillNo", "DN-5"},
             {"TotalAmount", -1180.0}, {"IGSTPercentage", 18.0}, {"TaxableAmt", -1000.0}, {"CGSTAmount", -90.0},
             {"SGSTAmount", -90.0}, {"HSNCode", "6205"}});
        // Has neither GSTIN nor HSN code. It is the single row expected in the unregistered notes
        // window, and it falls into the HSN summary's group without a code.
        tax({{"VoucherID", 6}, {"TransactionType", "Purchase Return"}, {"InputTaxCredit", "N"}, {"Region", "Local"},
             {"PurchaseBillNo", "PR-6"}, {"TotalAmount", -1012.5}, {"IGSTPercentage", 12.5}, {"TaxableAmt", -900.0},
             {"IGSTAmount", -112.5}});
        // An exempt purchase counts in three windows: as 700.00 in the nil rated list, as the
        // second row of the unregistered suppliers, and in the HSN group without a code.
        tax({{"VoucherID", 7}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}, {"Region", "Central"},
             {"ZeroTaxType", "Exempt"}, {"TaxPercentage", 0}, {"TotalAmount", 700.0}, {"TaxableAmt", 700.0},
             {"PartyName", "Farm Co"}, {"PurchaseBillNo", "F-7"}});
    }
    void TearDown() override
    {
        // Windows are closed while the fixture's set-up still stands; the base class takes it down
        // afterwards.
        Windows::CloseAll();
        GstTest::TearDown();
    }
    // Finds the menu entry by the code in its second column, then opens it with Enter. An unknown
    // code leaves the current entry as it was, and Enter acts on that one, so callers look up the
    // window they expect.
    void choose(GstMenuWindow *menu, int code)
    {
        for (int i = 0; i < menu->Lv1->topLevelItemCount(); ++i)
            if (menu->Lv1->topLevelItem(i)->text(1) == QString::number(code))
                menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(i));
        gstr2Key(menu->Lv1, Qt::Key_Return);
    }
    // January typed into the boxes: Enter moves from box to box, then to OK.
    void typeJanuary(Gstr2Window *w)
    {
        // No year is typed. The date pickers are compared only after both boxes are left, and must
        // then hold January 2025.
        gstr2Type(w->txtFromDate, QStringLiteral("1-1"));
        EXPECT_EQ(w->focusWidget(), w->txtToDate);
        gstr2Type(w->txtToDate, QStringLiteral("31-1"));
        EXPECT_EQ(w->focusWidget(), w->cmdOK);
        EXPECT_EQ(w->dtpFromDate->date(), QDate(2025, 1, 1));
        EXPECT_EQ(w->dtpToDate->date(), QDate(2025, 1, 31));
    }
    // Reads the totals boxes as text, in window order, so a comparison covers the number format
    // too: an untouched blank box differs from 0.00.
    QStringList strip(Gstr2Window *w)
    {
        QStringList s;
        for (QLineEdit *box : w->totals)
            s << box->text();
        return s;
    }
    QString heading(Gstr2Window *w, int column) { return w->Lv1->model()->headerData(column, Qt::Horizontal).toString(); }
    // Excel: the workbook handed to the desktop, read back.
    std::unique_ptr<XlsxReader> excel(QPushButton *button)
    {
        // Counts the files opened before and after the click. Google Test's ASSERT macros cannot
        // be used in a function that returns a value, so a miss is recorded by EXPECT and answered
        // with null; callers test the pointer before reading cells.
        const size_t before = UrlOpener::History().size();
        button->click();
        EXPECT_EQ(UrlOpener::History().size(), before + 1);
        if (UrlOpener::History().size() != before + 1)
            return nullptr;
        return std::make_unique<XlsxReader>(UrlOpener::History().back());
    }
};

}  // namespace

// Walks the menu codes 1 to 8 within one set of books. Windows that list rows stay open and are
// gathered in loaded, because the failing load near the end needs their filled lists; the two
// import windows are closed on the way and are not gathered.
TEST_F(Gstr2WindowsTest, EachSectionFromTheMenu)
{
    // The cast is not checked at run time, so the name passed here must be that of a
    // GstMenuWindow; the assertion below catches only a null.
    auto *menu = static_cast<GstMenuWindow *>(Windows::Show(QStringLiteral("frmGSTReport2")));
    ASSERT_NE(menu, nullptr);
    QList<Gstr2Window *> loaded;

    // B2B: the opening period, both boxes ticked, a typed period, OK, Excel.
    choose(menu, 1);
    auto *b2b = Windows::Find<frmGSTR2>();
    ASSERT_NE(b2b, nullptr);
    EXPECT_EQ(b2b->windowTitle(), QStringLiteral("GSTR-2"));
    EXPECT_EQ(b2b->Label1->text(), QStringLiteral("Purchase Invoices From Taxable Person"));
    EXPECT_EQ(b2b->txtFromDate->text(), QStringLiteral("14-02-2025"));
    EXPECT_TRUE(b2b->chkLocal->isChecked() && b2b->chkCentral->isChecked());
    EXPECT_EQ(b2b->Lv1->objectName(), QStringLiteral("Lvw1"));
    // The first column has no width but is still in the list; the workbook further down shows it
    // as VoucherID.
    EXPECT_EQ(b2b->Lv1->columnWidth(0), 0);
    typeJanuary(b2b);
    b2b->cmdOK->click();
    ASSERT_EQ(b2b->rows().size(), 2);
    // The bill's 3410.00 is counted once although both rows carry it. Taxable is 1000 + 2000, each
    // half of the tax 25 + 180 = 205, and the last box is the credit, 205 + 205.
    EXPECT_EQ(strip(b2b), QStringList({"3410.00", "3000.00", "0.00", "205.00", "205.00", "0.00", "410.00"}));
    // The only registered purchase is Local, so without that tick the list must be empty. It is
    // ticked and loaded again afterwards to give the workbook its rows.
    b2b->chkLocal->setChecked(false);
    b2b->cmdOK->click();
    EXPECT_TRUE(b2b->rows().isEmpty());
    b2b->chkLocal->setChecked(true);
    b2b->cmdOK->click();
    if (auto book = excel(b2b->cmdExcel)) {
        // Headings stand in row 1; rows 3 and 4 are read as the bill's two rate rows.
        EXPECT_EQ(book->cell(1, 1).text, QStringLiteral("VoucherID"));
        EXPECT_EQ(book->cell(1, 19).text, QStringLiteral("ITC Cess"));
        EXPECT_EQ(book->text(3, 1), QStringLiteral("1"));
        // The bill's value on each of its rows, as the window lists it.
        EXPECT_EQ(book->text(4, 5), QStringLiteral("3410.00"));
    }
    // The double-click hands the row's voucher to the purchase loader.
    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("Purchase"));
    qint64 opened = 0;
    VoucherOpeners::RegisterLoader(QStringLiteral("Purchase"), [&opened](qint64 id) { opened = id; });
    // Picks the bill's second row, which carries the same voucher 1 as the first. The view's
    // signal is emitted directly, so no mouse position is involved.
    b2b->Lv1->setCurrentIndex(b2b->Lv1->model()->index(1, 2));
    emit b2b->Lv1->doubleClicked(b2b->Lv1->currentIndex());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(gOpenRecordID, 1);
    // An empty list ignores the double-click.
    opened = 0;
    b2b->chkLocal->setChecked(false);
    b2b->cmdOK->click();
    ASSERT_TRUE(b2b->rows().isEmpty());
    // With no rows there is no valid index to pass. A handler that went by the current row without
    // checking would fail here.
    emit b2b->Lv1->doubleClicked(QModelIndex());
    EXPECT_EQ(opened, 0);
    VoucherOpeners::RegisterLoader(QStringLiteral("Purchase"), real);
    b2b->chkLocal->setChecked(true);
    // Loads the rows once more, for the picture and for the failing load at the end, which must
    // find a filled list to keep.
    b2b->cmdOK->click();
    SaveWindowPng(b2b, QStringLiteral("gst_frmGSTR2"));
    loaded << b2b;

    // Unregistered suppliers.
    choose(menu, 2);
    auto *ur = Windows::Find<frmGSTR2UR>();
    ASSERT_NE(ur, nullptr);
    EXPECT_EQ(ur->Label1->text(), QStringLiteral("Supplies From  Unregistered Suppliers"));
    typeJanuary(ur);
    ur->cmdOK->click();
    // Vouchers 4 and 7: 112 + 700 = 812 in value and 100 + 700 = 800 taxable. The tax of 12 shows
    // in its own box, yet the credit stays 0.00. Row 0 is voucher 4, whose state code 08 is listed
    // with the state's name.
    ASSERT_EQ(ur->rows().size(), 2);
    EXPECT_EQ(ur->cell(0, Gstr2Sections::B2bPlace), QStringLiteral("08-Rajasthan"));
    // No credit from suppliers without a GSTIN.
    EXPECT_EQ(strip(ur), QStringList({"812.00", "800.00", "12.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(ur->cell(0, Gstr2Sections::B2bEligibility), QStringLiteral("Ineligible"));
    if (auto book = excel(ur->cmdExcel)) {
        EXPECT_EQ(book->text(3, 7), QStringLiteral("N"));
    }
    SaveWindowPng(ur, QStringLiteral("gst_frmGSTR2UR"));
    loaded << ur;

    // The import windows: columns only.
    for (int code : {3, 4}) {
        choose(menu, code);
        // The two finds give unrelated pointer types, so both are cast to the shared base for the
        // conditional to have one type.
        auto *w = code == 3 ? static_cast<Gstr2Window *>(Windows::Find<frmGSTR2_imps>())
                            : static_cast<Gstr2Window *>(Windows::Find<frmGSTR2_impg>());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), code == 3 ? QStringLiteral("GSTR-2") : QString());
        EXPECT_EQ(w->lblHeader->text(), code == 3 ? QStringLiteral("GSTR-2 (IMPS)") : QStringLiteral("GSTR-2 (IMPG)"));
        typeJanuary(w);
        w->cmdOK->click();
        EXPECT_TRUE(w->rows().isEmpty());
        // After OK the boxes are still blank, not 0.00.
        EXPECT_EQ(strip(w), QStringList({"", "", "", "", "", "", ""}));
        const int columns = code == 3 ? 12 : 14;
        if (auto book = excel(w->cmdExcel)) {
            EXPECT_EQ(book->cell(1, 1).text, QStringLiteral("VoucerID"));
            EXPECT_EQ(book->cell(1, columns).text, QStringLiteral("ITC Cess"));
            // Looks one cell past the last heading, so a surplus column would show.
            EXPECT_TRUE(book->text(1, columns + 1).isEmpty());
            EXPECT_EQ(book->usedRowCount(), 1);
        }
        SaveWindowPng(w, code == 3 ? QStringLiteral("gst_frmGSTR2_imps") : QStringLiteral("gst_frmGSTR2_impg"));
        // Closed and opened again: its columns once.
        Windows::Close(w);
        // Pending events are run so that the close is finished before the menu opens the window
        // again. The old pointer is not used after this; w is looked up afresh.
        QApplication::processEvents();
        choose(menu, code);
        w = code == 3 ? static_cast<Gstr2Window *>(Windows::Find<frmGSTR2_imps>())
                      : static_cast<Gstr2Window *>(Windows::Find<frmGSTR2_impg>());
        ASSERT_NE(w, nullptr);
        // Columns added a second time would make 24 or 28 instead of 12 or 14.
        EXPECT_EQ(w->Lv1->model()->columnCount(), columns);
    }

    // Notes of registered suppliers: the kind boxes change nothing.
    choose(menu, 5);
    auto *notes = Windows::Find<frmGSTR2_DrNote>();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->lblHeader->text(), QStringLiteral("GSTR-2 (6)"));
    typeJanuary(notes);
    notes->chkDrNote->setChecked(false);
    notes->chkPurchaseReturn->setChecked(false);
    notes->cmdOK->click();
    // Of the two notes only voucher 5 has a GSTIN; voucher 6 is left to the next window. The minus
    // signs survive into the strip, with a credit of -90 - 90 = -180.
    ASSERT_EQ(notes->rows().size(), 1);
    EXPECT_EQ(notes->cell(0, Gstr2Sections::NoteOrigNo), QStringLiteral("PB-1"));
    EXPECT_EQ(strip(notes), QStringList({"-1180.00", "-1000.00", "0.00", "-90.00", "-90.00", "0.00", "-180.00"}));
    if (auto book = excel(notes->cmdExcel)) {
        EXPECT_EQ(book->cell(1, 22).text, QStringLiteral("ITC Cess"));
    }
    SaveWindowPng(notes, QStringLiteral("gst_frmGSTR2_DrNote"));
    loaded << notes;

    // Notes and returns of unregistered suppliers.
    choose(menu, 6);
    auto *urd = Windows::Find<frmGSTR2_DrNote_URD>();
    ASSERT_NE(urd, nullptr);
    typeJanuary(urd);
    urd->cmdOK->click();
    ASSERT_EQ(urd->rows().size(), 1);
    // The return's tax of -112.50 is shown, but it carries no credit, so the last box stays 0.00.
    EXPECT_EQ(strip(urd), QStringList({"-1012.50", "-900.00", "-112.50", "0.00", "0.00", "0.00", "0.00"}));
    if (auto book = excel(urd->cmdExcel)) {
        EXPECT_EQ(book->cell(1, 20).text, QStringLiteral("ITC Cess"));
    }
    SaveWindowPng(urd, QStringLiteral("gst_frmGSTR2_DrNote_URD"));
    loaded << urd;

    // Nil rated: four rows, twice.
    choose(menu, 7);
    auto *nil = Windows::Find<frmGSTR2_NilRated>();
    ASSERT_NE(nil, nullptr);
    EXPECT_EQ(nil->Lv1->objectName(), QStringLiteral("Lv1"));
    // Exported before any load, the workbook holds its heading row alone.
    if (auto book = excel(nil->cmdExcel)) {
        EXPECT_EQ(book->usedRowCount(), 1);
    }
    typeJanuary(nil);
    nil->cmdOK->click();
    // The second OK must replace the rows: a load that added to the list would give eight.
    nil->cmdOK->click();
    ASSERT_EQ(nil->rows().size(), 4);
    EXPECT_EQ(nil->cell(2, Gstr2Sections::NilExempted), QStringLiteral("700.00"));
    excel(nil->cmdExcel);
    SaveWindowPng(nil, QStringLiteral("gst_frmGSTR2_NilRated"));
    loaded << nil;

    // The HSN summary and its file, named by the clock.
    choose(menu, 8);
    auto *hsn = Windows::Find<frmGSTR2HSNReport>();
    ASSERT_NE(hsn, nullptr);
    EXPECT_EQ(hsn->windowTitle(), QStringLiteral("HSN REPORT"));
    typeJanuary(hsn);
    hsn->cmdOK->click();
    // The groups are the rows without a code (vouchers 6 and 7), then 5208, then 6205.
    ASSERT_EQ(hsn->rows().size(), 3);
    EXPECT_EQ(hsn->cell(1, Gstr2Sections::HsnCode), QStringLiteral("5208"));
    // All five tax vouchers count: taxable 3000 + 100 - 1000 - 900 + 700 = 1900, integrated tax 12
    // - 112.5 = -100.5, each half 205 - 90 = 115, and the last box -100.5 + 115 + 115 = 129.5.
    // These figures are not padded to two decimals.
    EXPECT_EQ(strip(hsn), QStringList({"0", "1900", "-100.5", "115", "115", "0", "129.5"}));
    // The fixed clock makes the file name predictable: day 16, month 12, then 14, 05 and 09 for
    // the time give 1612140509.
    Clock::setNow(QDateTime(QDate(2025, 12, 16), QTime(14, 5, 9)));
    const size_t before = UrlOpener::History().size();
    hsn->cmdcsv->click();
    ASSERT_EQ(UrlOpener::History().size(), before + 1);
    EXPECT_EQ(QFileInfo(UrlOpener::History().back()).fileName(), QStringLiteral("hsn1612140509.csv"));
    SaveWindowPng(hsn, QStringLiteral("gst_frmGSTR2HSNReport"));
    loaded << hsn;
    gst_test::ExpectOnlyWrittenFiles();

    // A failing load shows the error and keeps each list and strip.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_away"));
    for (Gstr2Window *w : loaded) {
        // Copies taken before the click, so the comparison is with the old contents and not with
        // the list itself.
        const auto rows = w->rows();
        const QStringList totals = strip(w);
        const size_t shown = MsgBox::History().size();
        w->cmdOK->click();
        EXPECT_EQ(MsgBox::History().size(), shown + 1) << w->objectName().toStdString();
        EXPECT_EQ(w->rows(), rows) << w->objectName().toStdString();
        EXPECT_EQ(strip(w), totals) << w->objectName().toStdString();
    }
    // The table gets its name back once all the gathered windows have been tried.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_away RENAME TO VAT"));

    // Esc closes a window; so does Close.
    gstr2Key(hsn, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmGSTR2HSNReport>(), nullptr);
    ur->cmdClose->click();
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmGSTR2UR>(), nullptr);
}

TEST_F(Gstr2WindowsTest, AFileThatCannotBeWrittenIsReportedAndNotOpened)
{
    // Opened directly and loaded by a call to its method, without menu or typing, since just the
    // writing of the file matters here.
    auto *hsn = Windows::Show<frmGSTR2HSNReport>();
    hsn->dtpFromDate->setDate(QDate(2025, 1, 1));
    hsn->dtpToDate->setDate(QDate(2025, 1, 31));
    hsn->HSNCodeload();
    ASSERT_EQ(hsn->rows().size(), 3);
    // A plain file where the folder should be.
    const QString folder = ProgramFolder::path(QStringLiteral("gst returns"));
    // The folder has to go first, because a file cannot take the name of an existing folder. With
    // the plain file in place, the folder cannot be created again.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const size_t opened = UrlOpener::History().size();
    hsn->cmdcsv->click();
    // No file was written, so none may be handed to the desktop; the user gets one message naming
    // the folder.
    EXPECT_EQ(UrlOpener::History().size(), opened);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("gst returns"))) << MsgBox::LastText().toStdString();
    // Clears the name so that the folder can be created there again.
    QFile::remove(folder);
}

}  // namespace gstr2_windows_test

namespace gstr2_windows_test {

TEST_F(Gstr2WindowsTest, AnUnreadableYearIsToldAndTheWindowStaysOpen)
{
    // The table is away only while the window opens, so the one message comes from the opening. It
    // is back before the load below, which must then work as usual.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE FinancialYear RENAME TO FinancialYear_away"));
    auto *nil = Windows::Show<frmGSTR2_NilRated>();
    gCompanyDb.exec(QStringLiteral("ALTER TABLE FinancialYear_away RENAME TO FinancialYear"));
    ASSERT_NE(nil, nullptr);
    EXPECT_EQ(Windows::Find<frmGSTR2_NilRated>(), nil);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error "))) << MsgBox::LastText().toStdString();
    // The dates are set here, so the load does not depend on what the failed opening left in the
    // pickers.
    nil->dtpFromDate->setDate(QDate(2025, 1, 1));
    nil->dtpToDate->setDate(QDate(2025, 1, 31));
    nil->cmdOK->click();
    EXPECT_EQ(nil->rows().size(), 4);
}

}  // namespace gstr2_windows_test
