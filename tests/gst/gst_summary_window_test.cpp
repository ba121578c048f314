// The GST summary window from the main window's menu: OK, the print panel
// and each of its buttons (preview, workbook and PDF with the folder opened,
// the mail window filled), Esc hiding the panel and then closing.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "EBillFixture.h"
#include "app/MDIForm1.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "gst/frmGSTSummary.h"
#include "printing/frmPrint1.h"
#include "ui/controls/period/PeriodPanel.h"

namespace {

// Stands in for the mail window: the boxes the summary writes.
class MailStub : public QWidget {
public:
    // The object names are what counts: the window is looked up as frmEmail and its four boxes are
    // read by these names. Giving the boxes this parent lets Qt delete them with the window.
    MailStub()
    {
        setObjectName(QStringLiteral("frmEmail"));
        auto *l = new QVBoxLayout(this);
        for (const char *n : {"txtToEmail", "txtSubject", "txtAttachment", "txtEntryType"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QLatin1String(n));
            l->addWidget(e);
        }
    }
};

class GstSummaryWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The factory has to be fetched before the stub replaces it, since TearDown registers it
        // again for the tests that follow.
        m_oldMail = Windows::FactoryOf(QStringLiteral("frmEmail"));
        Windows::Register(QStringLiteral("frmEmail"), [] { return static_cast<QWidget *>(new MailStub); });
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
        // The purchase bears 90 + 90 = 180 of input tax and the sale 100 + 100 = 200 of output
        // tax, so 20.00 is left to pay.
        gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (EntryDate, TransactionType, Region, TaxationType, TaxSystem, InputTaxCredit, "
                                       "SGSTPercentage, CGSTPercentage, IGSTPercentage, TaxableAmt, SGSTAmount, CGSTAmount, IGSTAmount) VALUES "
                                       "('2025-06-10', 'Purchase', 'Local', 'Taxable', 'GST', 'Y', 9, 9, 0, 1000, 90, 90, 0), "
                                       "('2025-06-12', 'Sale', 'Local', 'Taxable', 'GST', 'N', 2.5, 2.5, 0, 4000, 100, 100, 0)"));
        gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET OT3 = 'ca@example.in'"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, DutyType) VALUES ('Test Tailors', 'Pune', '27AAAPL1234C1Z5')"));
        // This voucher supplies the dates the window opens with: both ends show 12 June, although
        // the clock below stands in July.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (1, '2025-06-12', 'Sale')"));
        gCompanyGSTIN = QStringLiteral("27AAAPL1234C1Z5");
        // A fixed clock, because the day of writing is part of the file names: 2 July 2025 appears
        // as 02725.
        Clock::setNow(QDateTime(QDate(2025, 7, 2), QTime(10, 0)));
    }
    void TearDown() override
    {
        // Windows are closed first, so that none is still open when the mail factory is put back
        // and the company is torn down.
        Windows::CloseAll();
        Windows::Register(QStringLiteral("frmEmail"), m_oldMail);
        CompanyTest::TearDown();
    }
    Windows::Factory m_oldMail;
};

void pressEsc(QWidget *w)
{
    // sendEvent delivers the key straight to the widget and returns once it has been handled, so
    // neither keyboard focus nor an event loop is needed before checking the effect.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
}

}  // namespace

TEST_F(GstSummaryWindowTest, FromTheMenuThroughThePrintPanel)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    // Must come before the trigger, since a disabled QAction ignores it.
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuGST(4)"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    auto *w = Windows::Find<frmGSTSummary>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GST SUMMARY     "));
    EXPECT_EQ(w->period->txtFromDate->text(), QStringLiteral("12-06-2025"));
    EXPECT_EQ(w->lv1->topLevelItemCount(), 0);
    // The last two columns carry the section name and number, which serve the outputs and stay
    // hidden from the user.
    EXPECT_TRUE(w->lv1->isColumnHidden(7) && w->lv1->isColumnHidden(8));

    // Without this the period would be 12 June alone and the purchase of 10 June would be missed.
    // The To date is left at 12 June, which the later texts rely on.
    w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->cmdOK->click();
    EXPECT_EQ(w->lv1->topLevelItem(0)->text(0), QStringLiteral("Purchase (Local)"));
    EXPECT_EQ(w->lv1->topLevelItem(0)->foreground(0).color(), QColor(128, 0, 0));
    // The boxes follow the order of the computed ones: 3 is the output tax, 4 the balance to pay
    // and 5 the credit, empty here because 200 - 180 = 20 is owed.
    EXPECT_EQ(w->txtV[3]->text(), QStringLiteral("200.00"));
    EXPECT_EQ(w->txtV[4]->text(), QStringLiteral("20.00"));
    EXPECT_EQ(w->txtV[5]->text(), QString());
    SaveWindowPng(w, QStringLiteral("frmGSTSummary"));

    // A failing computation keeps the list.
    const int rows = w->lv1->topLevelItemCount();
    // The rename makes the next OK fail. The table is put back before the print panel is tried.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    w->cmdOK->click();
    EXPECT_EQ(w->lv1->topLevelItemCount(), rows);
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error ")));
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));

    w->cmdPrint->click();
    EXPECT_TRUE(w->fraPrint->isVisible());
    // The folder is built from the company name with its space replaced, the financial year
    // 2025-26 as 2526 and the month of the period.
    const QString folder = ProgramFolder::path(QStringLiteral("Temp/Test_Tailors_2526/Jun"));
    EXPECT_EQ(w->txtPathName->text(), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The folder holds tax papers of the company, so other accounts on the machine get no read or
    // write access.
    EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup), 0);
    SaveWindowPng(w, QStringLiteral("frmGSTSummary-panel"));

    // Preview of the rate rows, with the period computed.
    w->period->dtpToDate->setDate(QDate(2025, 7, 31));
    w->cmdExcel[0]->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    // One purchase rate and one sale rate; the headings and totals seen in the window are not
    // staged.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 2);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT DISTINCT T17 FROM Printing")).toString(),
              QStringLiteral("From Date : 01-06-2025 To : 12-06-2025"));
    SaveWindowPng(preview, QStringLiteral("frmGSTSummary-preview"));
    Windows::Close(preview);

    // Workbook and PDF: named after the period computed (June), not the To
    // picker moved since (July); written, named to the user, then the folder
    // opened.
    w->cmdExcel[1]->click();
    const QString stem = QStringLiteral("GSTSummary_27AAAPL1234C1Z5_Test_Tailors_Jun25_02725");
    EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + stem + QStringLiteral(".xlsx")));
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The file has been written:\r") + folder + QLatin1Char('/') + stem +
                                      QStringLiteral(".xlsx"));
    // An ASSERT, since the next line reads the first entry. The history grows by one with each of
    // the three buttons clicked here.
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], folder);
    w->cmdExcel[4]->click();
    EXPECT_EQ(w->PdfFilePath(), folder + QLatin1Char('/') + stem + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFileInfo::exists(w->PdfFilePath()));
    EXPECT_EQ(UrlOpener::History().size(), 2u);
    w->cmdExcel[2]->click();
    EXPECT_EQ(UrlOpener::History().size(), 3u);

    // The mail window addressed to the consultant.
    ASSERT_TRUE(w->cmdExcel[3]->isEnabled());
    w->cmdExcel[3]->click();
    QWidget *mail = Windows::Find(QStringLiteral("frmEmail"));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(Windows::ControlText(mail, QStringLiteral("txtToEmail")), QStringLiteral("ca@example.in"));
    EXPECT_EQ(Windows::ControlText(mail, QStringLiteral("txtSubject")), QStringLiteral("GST SUMMARY 01-06-2025 To 12-06-2025"));
    EXPECT_EQ(Windows::ControlText(mail, QStringLiteral("txtAttachment")), w->PdfFilePath());
    EXPECT_EQ(Windows::ControlText(mail, QStringLiteral("txtEntryType")), QStringLiteral("GST SUMMARY Generated "));

    // The panel's X hides it; Esc hides it, then closes the window.
    w->cmdClosePanel->click();
    EXPECT_FALSE(w->fraPrint->isVisible());
    // The panel is shown again so that the first Esc has something to hide. It must be used up by
    // the panel, leaving the window open for the second.
    w->cmdPrint->click();
    pressEsc(w);
    EXPECT_FALSE(w->fraPrint->isVisible());
    EXPECT_NE(Windows::Find<frmGSTSummary>(), nullptr);
    pressEsc(w);
    // deleteLater takes effect through a posted event. Delivering it here lets the closed window
    // be gone before it is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmGSTSummary>(), nullptr);
}

TEST_F(GstSummaryWindowTest, MailButtonWaitsForTheMailWindow)
{
    // An empty factory amounts to having no mail window. It must be set before Show, and TearDown
    // puts the former one back.
    Windows::Register(QStringLiteral("frmEmail"), Windows::Factory());
    auto *w = Windows::Show<frmGSTSummary>();
    EXPECT_FALSE(w->cmdExcel[3]->isEnabled());
    Windows::Close(w);
}
