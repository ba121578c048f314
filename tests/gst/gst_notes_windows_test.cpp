// The note windows reached from the GSTR-1 menu: entries 7, 8, 18 and 19,
// OK, the exports of the registered-party notes, the register's mode taken
// at OK and a double-click reopening a note.
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "GstFixture.h"
#include "GstMenuChoice.h"
#include "common/ProgramFolder.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "gst/Gstr1Notes.h"
#include "gst/frmGSTCDNR.h"
#include "gst/frmGSTCDNUR.h"
#include "gst/frmGSTR1CreditNoteList.h"
#include "gst/frmGSTReport1.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_test {

namespace {

// Seeds January 2025 with notes whose stored amounts carry their sign: credit note 20 and sale
// return 22 are negative, debit note 21 positive. Number 22 exists as a tax row alone, with no
// voucher row from this fixture. The expected counts and totals in the test rest on these rows, so
// a new seed row can change several of them.
class NoteWindowsTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        openYear2024();
        voucher({{"VoucherID", 20}, {"TransactionType", "Credit Note"}, {"SubType", "GST Entry"}, {"EntryDate", "2025-01-15"},
                 {"PurchaseBillNo", "CN-20"}});
        voucher({{"VoucherID", 21}, {"TransactionType", "Debit Note"}, {"SubType", "GST Entry"}, {"EntryDate", "2025-01-16"},
                 {"PurchaseBillNo", "DN-21"}});
        // One note with two rates gives two tax rows. Each repeats the whole note value: 1000 + 50
        // at 5 % and 1000 + 180 at 18 % make 2230.
        for (double rate : {5.0, 18.0})
            vat({{"VoucherID", 20}, {"TransactionType", "Credit Note"}, {"TaxSystem", "GST"}, {"InputTaxCredit", "Y"},
                 {"EntryDate", "2025-01-15"}, {"PurchaseBillNo", "CN-20"}, {"GSTIN", "24AAAAA0000A1Z5"},
                 {"PartyName", "Patel, Sons"}, {"StateCode", "24"}, {"TotalAmount", -2230.0}, {"IGSTPercentage", rate},
                 {"TaxableAmt", -1000.0}, {"IGSTAmount", -rate * 10}});
        // No GSTIN and no input credit: a return from an unregistered party. Its 590 is 500 plus
        // 18 %, and it is the one line counted in the netted label later.
        vat({{"VoucherID", 22}, {"TransactionType", "Sale Return"}, {"TaxSystem", "GST"}, {"InputTaxCredit", "N"},
             {"EntryDate", "2025-01-10"}, {"PurchaseBillNo", "SR-22"}, {"StateCode", "27"}, {"TotalAmount", -590.0},
             {"IGSTPercentage", 18.0}, {"TaxableAmt", -500.0}});
        vat({{"VoucherID", 21}, {"TransactionType", "Debit Note"}, {"TaxSystem", "GST"}, {"InputTaxCredit", "Y"},
             {"EntryDate", "2025-01-16"}, {"PurchaseBillNo", "DN-21"}, {"TotalAmount", 118.0},
             {"IGSTPercentage", 18.0}, {"TaxableAmt", 100.0}, {"IGSTAmount", 18.0}});
    }
    // The window opens with 16-01-2025 as its start, after the dates of CN-20 and SR-22. The whole
    // month has to be set before OK for those to fall in the period.
    void period(GstSectionWindow *w)
    {
        w->dtpFromDate->setDate(QDate(2025, 1, 1));
        w->dtpToDate->setDate(QDate(2025, 1, 31));
    }
};

}  // namespace

TEST_F(NoteWindowsTest, NoteListsFromTheMenuLoadExportAndReopen)
{
    auto *menu = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu, 7);
    auto *cdnr = Windows::Find<frmGSTCDNR>();
    ASSERT_NE(cdnr, nullptr);
    EXPECT_EQ(cdnr->windowTitle(), QStringLiteral("List of Cr./Dr. Notes"));
    EXPECT_EQ(cdnr->txtFromDate->text(), QStringLiteral("16-01-2025"));
    period(cdnr);
    cdnr->cmdOK->click();
    ASSERT_EQ(cdnr->rows().size(), 2);
    // The tax rows hold -2230, while this list shows the note's value without the sign.
    EXPECT_EQ(cdnr->cell(0, Gstr1Notes::CdnrValue), QStringLiteral("2230.00"));
    cdnr->cmdExcel->click();
    cdnr->cmdExport->click();
    const QStringList csv = QDir(ProgramFolder::path(QStringLiteral("gst returns"))).entryList({"cdnr*.csv"}, QDir::Files);
    ASSERT_EQ(csv.size(), 1);
    QFile f(ProgramFolder::path(QStringLiteral("gst returns/") + csv.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The comma in the party name is what makes the quotes necessary: unquoted, it would split the
    // name into two fields. Reading with value(1) gives an empty line when the file is too short,
    // so the check fails without an index error.
    EXPECT_TRUE(lines.value(1).contains("\"Patel, Sons\"")) << lines.value(1).toStdString();
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList({"cdnr*.xlsx"}, QDir::Files).size(), 1);
    // Two openings are on record after the two clicks, Excel and Export.
    EXPECT_EQ(UrlOpener::History().size(), 2u);
    SaveWindowPng(cdnr, QStringLiteral("gst_frmGSTCDNR"));

    // The notes to unregistered parties as the return files them: the note
    // against the large bill GS/7 listed as B2CL, the return SR-22 against
    // a small bill netted into B2C small, so left out and said so.
    voucher({{"VoucherID", 30}, {"TransactionType", "Sale"}, {"EntryDate", "2025-01-05"}, {"PurchaseBillNo", "GS/7"}});
    // 120000 plus 12 % (14400) gives the 134400 of the large bill. It is stored before entry 8 is
    // loaded, because the note below is classed by the bill it names.
    vat({{"VoucherID", 30}, {"TransactionType", "Sale"}, {"TaxSystem", "GST"}, {"InputTaxCredit", "N"},
         {"Region", "Central"}, {"EntryDate", "2025-01-05"}, {"PurchaseBillNo", "GS/7"}, {"StateCode", "29"},
         {"TotalAmount", 134400.0}, {"IGSTPercentage", 12.0}, {"TaxableAmt", 120000.0}, {"IGSTAmount", 14400.0}});
    // OriginalInvoiceNo ties the note to GS/7. The tax row that follows has no such field, so the
    // link is found through the voucher.
    voucher({{"VoucherID", 31}, {"TransactionType", "Credit Note"}, {"SubType", "GST Entry"}, {"EntryDate", "2025-01-20"},
             {"PurchaseBillNo", "CN-31"}, {"OriginalInvoiceNo", "GS/7"}});
    vat({{"VoucherID", 31}, {"TransactionType", "Credit Note"}, {"TaxSystem", "GST"}, {"InputTaxCredit", "N"},
         {"Region", "Central"}, {"EntryDate", "2025-01-20"}, {"PurchaseBillNo", "CN-31"}, {"StateCode", "29"},
         {"TotalAmount", -11200.0}, {"IGSTPercentage", 12.0}, {"TaxableAmt", -10000.0}, {"IGSTAmount", -1200.0}});
    ChooseEntry(menu, 8);
    auto *cdnur = Windows::Find<frmGSTCDNUR>();
    ASSERT_NE(cdnur, nullptr);
    period(cdnur);
    cdnur->cmdOK->click();
    // CN-31 is listed and SR-22 is not, although both are in the period and both lack input
    // credit.
    ASSERT_EQ(cdnur->rows().size(), 1);
    EXPECT_EQ(cdnur->cell(0, Gstr1Notes::CdnurNoteNo), QStringLiteral("CN-31"));
    EXPECT_EQ(cdnur->cell(0, Gstr1Notes::CdnurType), QStringLiteral("B2CL"));
    EXPECT_EQ(cdnur->cell(0, Gstr1Notes::CdnurPlace), QStringLiteral("29-Karnataka"));
    EXPECT_EQ(cdnur->lblNetted->text(),
              QStringLiteral("1 line of notes against small bills not listed: netted into B2C Small, not filed here."));
    EXPECT_TRUE(cdnur->lblNetted->isVisible());
    SaveWindowPng(cdnur, QStringLiteral("gst_frmGSTCDNUR"));
    // The large bill and its note were for this list alone.
    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT WHERE VoucherID IN (30, 31)"));
    // Both tables are cleared of 30 and 31 before the register is opened, so that its counts and
    // sums come from the seeded rows again.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher WHERE VoucherID IN (30, 31)"));

    // The register: the menu's mode counts at OK.
    ChooseEntry(menu, 18);
    auto *reg = Windows::Find<frmGSTR1CreditNoteList>();
    ASSERT_NE(reg, nullptr);
    // Reads the model afresh at each call, since the heading of column 1 changes when OK is
    // clicked.
    const auto heading = [reg] { return reg->Lv1->model()->headerData(1, Qt::Horizontal).toString(); };
    // Entry 18 is the debit mode, yet the heading still reads as credit until OK applies the mode.
    EXPECT_EQ(heading(), QStringLiteral("Cr. Note No."));
    period(reg);
    reg->cmdOK->click();
    EXPECT_EQ(heading(), QStringLiteral("Dr. Note No."));
    ASSERT_EQ(reg->rows().size(), 1);
    EXPECT_EQ(reg->totals.at(2)->text(), QStringLiteral("18.00"));
    // Entry 19 acts on the window already open, so reg stays in use. The label changes at once,
    // but the one debit row stays until OK.
    ChooseEntry(menu, 19);
    EXPECT_EQ(reg->Label1->text(), QStringLiteral("Details of Credit Notes"));
    EXPECT_EQ(reg->rows().size(), 1);  // until OK
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 2);
    EXPECT_EQ(heading(), QStringLiteral("Cr. Note No."));
    // The sum runs over lines, not notes: both lines of CN-20 carry -2230, which gives -4460. The
    // tax total below adds -50 and -180 to -230.
    EXPECT_EQ(reg->totals.at(0)->text(), QStringLiteral("-4460.00"));
    EXPECT_EQ(reg->totals.at(6)->text(), QStringLiteral("-230.00"));
    SaveWindowPng(reg, QStringLiteral("gst_frmGSTR1CreditNoteList"));

    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("GST Entry"));
    qint64 opened = 0;
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), [&opened](qint64 id) { opened = id; });
    // Row 1 is the second line of CN-20. Both lines belong to voucher 20, so that id is expected
    // from either. The signal is then emitted by hand with this index, without a mouse event.
    reg->Lv1->setCurrentIndex(reg->Lv1->model()->index(1, 1));
    emit reg->Lv1->doubleClicked(reg->Lv1->currentIndex());
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), real);
    EXPECT_EQ(opened, 20);
    ExpectOnlyWrittenFiles();
}

}  // namespace gst_test
