// The print pipeline and the preview window: staging in one transaction, the
// hand-over, the rows kept by the preview, print, printer setup, PDF names,
// the designer prompt, Esc, and the account windows' prints reaching it.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MastersUi.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/ReportSending.h"
#include "printing/frmPrint1.h"
#include "support/TestEnv.h"

namespace {

// Drives the report printing code end to end, with prompts, dialogs, mail and the opening of files
// answered by scripts or read back from histories. The usual path is to stage rows into the
// Printing table, name a layout in a HandOver, take the window from Show and click its buttons. A
// scripted answer has to be set before the click that uses it. The fixed clock and the mail
// transport are set through static calls, so the tests that set them also put them back.
class PrintPreviewTest : public CompanyTest {
protected:
    // Leaves exactly one row in Company, whatever the base set-up put there, so the name, address
    // lines and numbers compared in the tests are fixed.
    void SetUp() override
    {
        CompanyTest::SetUp();
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        // Staging copies these seven values, in this order, into c1 to c7. TINNo ends up in c7,
        // whereas the GSTIN line of the WhatsApp text follows DutyType, which that test writes
        // itself.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, Address2, City, phone, mobile, TINNo) "
                                       "VALUES ('Test Tailors', 'Main Road', 'Camp', 'Pune', '020-1234', '9800000001', '27AAAAA0000A1Z5')"));
    }

    // Day book lines as the day book stages them.
    static QList<ReportPrintPipeline::StageRow> dayBookRows(int n, const QString &account = QStringLiteral("Customer"))
    {
        QList<ReportPrintPipeline::StageRow> rows;
        // Rows are numbered from 1: dayBookRows(3) gives Customer 1 to Customer 3 with 100.00,
        // 200.00 and 300.00 in t4. Another account name lets a test tell a later staging from an
        // earlier one.
        for (int i = 1; i <= n; ++i)
            rows << ReportPrintPipeline::StageRow{{{QStringLiteral("t1"), QStringLiteral("01-04-2025")},
                                                   {QStringLiteral("t2"), QStringLiteral("Sale")},
                                                   {QStringLiteral("t3"), QStringLiteral("%1 %2").arg(account).arg(i)},
                                                   {QStringLiteral("t4"), QStringLiteral("%1.00").arg(i * 100)},
                                                   {QStringLiteral("T5"), QString()},
                                                   {QStringLiteral("T6"), QStringLiteral("Cash")},
                                                   {QStringLiteral("T11"), QStringLiteral("999.00")},
                                                   {QStringLiteral("T12"), QStringLiteral("0.00")}}};
        return rows;
    }

    // The heading is staged into T16 and the period into T17 of each row. companyColumns keeps its
    // default, which is what brings the company details in.
    static ReportPrintPipeline::StageHeader dayBookHeader()
    {
        ReportPrintPipeline::StageHeader h;
        h.heading = QStringLiteral("DAY BOOK");
        h.period = QStringLiteral("01-04-2025 To 31-03-2026");
        return h;
    }

    // Reads the laid-out document held by the window, not the Printing table, so it still tells
    // what the preview shows after the table has been staged again. The page counts from 0 and
    // must exist, as the index is not checked here.
    static QStringList pageTexts(const frmPrint1 *w, int page)
    {
        QStringList out;
        // One list entry is the whole text of one paint operation, so contains() on the result is
        // an exact match: "Customer 1" is not satisfied by "Customer 10".
        for (const Report::PaintOp &op : w->document()->pages[size_t(page)].ops)
            if (op.kind == Report::PaintOp::Text)
                out << op.text;
        return out;
    }
};

}  // namespace

TEST_F(PrintPreviewTest, StagingWritesEveryRowWithPositionHeadingAndCompanyInOneTransaction)
{
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(3), dayBookHeader());
    // Reading in rowid order gives the rows as they were inserted, so comparing N1 with the
    // running count shows that positions start at 1 and follow the order of the list.
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT N1, t3, T16, T17, c1, c2, c3, c4, c5, c6, c7 FROM Printing ORDER BY rowid"));
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_EQ(q.value(0).toInt(), n);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Customer %1").arg(n));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("DAY BOOK"));
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("01-04-2025 To 31-03-2026"));
        QStringList company;
        for (int i = 4; i <= 10; ++i)
            company << q.value(i).toString();
        EXPECT_EQ(company, (QStringList{QStringLiteral("Test Tailors"), QStringLiteral("Main Road"), QStringLiteral("Camp"), QStringLiteral("Pune"),
                                        QStringLiteral("020-1234"), QStringLiteral("9800000001"), QStringLiteral("27AAAAA0000A1Z5")}));
    }
    // Counted outside the loop, since an empty table would skip the checks inside it and pass.
    EXPECT_EQ(n, 3);

    // A column the table lacks stops the staging and leaves the rows staged before.
    QList<ReportPrintPipeline::StageRow> bad = dayBookRows(2);
    // Only the second of the two rows has the unknown column, so a staging that committed row by
    // row would leave the first one behind. The count of 3 shows that the old rows were not
    // cleared and no new one was kept.
    bad[1].values << qMakePair(QStringLiteral("NoSuchCell"), QVariant(1));
    EXPECT_THROW(ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, bad, dayBookHeader()), ReportError);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 3);

    // No company columns: a header of the caller's own.
    ReportPrintPipeline::StageHeader plain;
    // With no company columns wanted there is nothing to read from the company database, which is
    // why nullptr can be passed for it below.
    plain.companyColumns.clear();
    plain.extra << qMakePair(QStringLiteral("c1"), QVariant(QStringLiteral("Branch")));
    ReportPrintPipeline::Stage(gCatalogDb, nullptr, dayBookRows(1), plain);
    // scalar reads a single value, so this relies on a successful staging replacing the table: if
    // the three day book rows were still there, it could return Test Tailors.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT c1 FROM Printing")).toString(), QStringLiteral("Branch"));
    // coalesce lets NULL and an empty string both pass; what matters is that no address from the
    // company row turns up in c2.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT coalesce(c2,'') FROM Printing")).toString(), QString());
}

TEST_F(PrintPreviewTest, PreviewShowsPrintsAndExportsTheRowsItWasHanded)
{
    // Eighty rows are enough to run over onto a second page of this layout, which the page count
    // and the Next button below depend on.
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(80), dayBookHeader());
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("DayBook.rpt");
    h.toEmail = QStringLiteral("party@example.com");
    h.mobile = QStringLiteral("9800000002");
    // A null result stays null through the cast, so the ASSERT still catches a report that did not
    // open.
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PRINT PREVIEW"));
    // The layout was handed over as a bare file name; the label shows it resolved to the Reports
    // folder of the program.
    EXPECT_EQ(w->lblRPTFileName->text(), QStringLiteral("RPT File :") + ProgramFolder::path(QStringLiteral("Reports/DayBook.rpt")));
    // The hand-over set no zoom, so 115 is the default.
    EXPECT_EQ(w->zoom(), 115);
    EXPECT_EQ(w->cboZoom->currentText(), QStringLiteral("115%"));
    EXPECT_EQ(w->txtToEmail->text(), QStringLiteral("party@example.com"));
    EXPECT_EQ(w->txtMobile->text(), QStringLiteral("9800000002"));
    // isVisibleTo tells whether the button would show along with its window, so the answer does
    // not depend on the window being on the screen.
    EXPECT_TRUE(w->cmdPrint->isVisibleTo(w));
    ASSERT_EQ(w->pageCount(), 2);
    EXPECT_TRUE(pageTexts(w, 0).contains(QStringLiteral("Customer 1")));
    // The label counts pages from 1 while currentPage counts from 0: "Page 1 of 2" belongs to
    // index 0, and one click on Next gives index 1, the last page.
    EXPECT_EQ(w->lblPage->text(), QStringLiteral("Page 1 of 2"));
    w->resize(1024, 700);
    SaveWindowPng(w, QStringLiteral("frmPrint1"));
    w->cmdNext->click();
    EXPECT_EQ(w->currentPage(), 1);
    EXPECT_FALSE(w->cmdNext->isEnabled());

    // Another window restages Printing: print, PDF and the pages stay this report.
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(1, QStringLiteral("Other")), dayBookHeader());
    const QString printed = home() + QStringLiteral("/printed.pdf");
    // Turns the print command to a file, so the test can look at the output and needs no printer.
    w->setPrintToFile(printed);
    w->cmdPrint->click();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    // A size check, because a file that was created but left empty would pass a check for
    // existence.
    EXPECT_GT(QFileInfo(printed).size(), 1000);
    // The single row staged by the other window would fit on one page, so two pages mean the
    // document was not built again from the table.
    EXPECT_EQ(w->pageCount(), 2);
    EXPECT_FALSE(pageTexts(w, 0).contains(QStringLiteral("Other 1")));

    // Printer Setup: a cancelled dialog prints nothing.
    const QString setup = home() + QStringLiteral("/setup.pdf");
    w->setPrintToFile(setup);
    // The script answers the dialog opened by the next click. Both halves use the same target
    // file, so the cancelled run has to come first: the file must be missing after it and present
    // after the accepted one.
    FileDialogs::ScriptPrint(false);
    w->cmdPrinterSetup->click();
    EXPECT_FALSE(QFileInfo::exists(setup));
    FileDialogs::ScriptPrint(true);
    w->cmdPrinterSetup->click();
    EXPECT_TRUE(QFileInfo::exists(setup));

    // PDF File: PDFs/ made when missing, the ten-digit stamp, never overwritten, named to
    // the user with its path (with no PDF viewer nothing else would show), then opened.
    QDir(ProgramFolder::path(QStringLiteral("PDFs"))).removeRecursively();
    // Fixes the time so the file name can be foretold. The stamp is day, month, hour, minute and
    // second with two digits each: 5 December, 09:07:03 gives 0512090703.
    Clock::setNow(QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3)));
    MsgBox::History().clear();
    w->cmdPDF->click();
    const QString first = ProgramFolder::path(QStringLiteral("PDFs/0512090703.pdf"));
    EXPECT_EQ(w->lastPdf(), first);
    EXPECT_TRUE(QFileInfo::exists(first));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The file has been written:\r") + QDir::toNativeSeparators(first));
    // The clock stands still, so the second export finds its name taken and goes to the same name
    // with -2.
    w->cmdPDF->click();
    EXPECT_EQ(w->lastPdf(), ProgramFolder::path(QStringLiteral("PDFs/0512090703-2.pdf")));
    ASSERT_EQ(UrlOpener::History().size(), 2u);
    EXPECT_EQ(UrlOpener::History()[0], first);
    // Plus sign, space, slash and dots are dropped from the number, so "+91 98/00..1" becomes
    // 9198001 and cannot add a folder to the path. That name is not taken yet, hence no -2.
    EXPECT_EQ(frmPrint1::NewPdfPath(QStringLiteral("+91 98/00..1")), ProgramFolder::path(QStringLiteral("PDFs/0512090703_9198001.pdf")));
    Clock::setNow(QDateTime());

    // The zoom list repaints the page.
    w->cboZoom->setCurrentIndex(w->cboZoom->findData(100));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to reach the window's handler.
    emit w->cboZoom->activated(w->cboZoom->currentIndex());
    EXPECT_EQ(w->zoom(), 100);

    // Esc closes the window.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the registry can be asked at once. w must
    // not be used after this.
    QApplication::sendEvent(w, &esc);
    EXPECT_EQ(Windows::Find(QStringLiteral("frmPrint1")), nullptr);
}

TEST_F(PrintPreviewTest, PrintWithoutAPrinterSaysSoAndHiddenPrintStaysHidden)
{
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(2), dayBookHeader());
    ReportPrintPipeline::HandOver h;
    // The folder given here is Report, not Reports, and the layout is still found and opened.
    h.layout = QStringLiteral("Report/DayBook.rpt");
    h.hidePrint = true;
    h.zoom = 100;
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->cmdPrint->isVisibleTo(w));
    EXPECT_EQ(w->zoom(), 100);
    // A second report into the open window keeps the button hidden.
    h.hidePrint = false;
    // The open window is used again, so w stays valid. Hiding lasts as long as the window: a later
    // hand-over that allows printing does not bring the button back.
    ASSERT_TRUE(ReportPrintPipeline::Show(h));
    EXPECT_FALSE(w->cmdPrint->isVisibleTo(w));
    // The outcome depends on the machine. With a printer installed the command would not end in
    // this message, so the check runs only where there is none.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        w->cmdPrint_Click();
        // No "Error 0" above it: a message has no number 0.
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("No printer is installed. Add a printer, or save the report as a PDF file."));
    }
    // Closing takes the window out of use, so the next Show has to build a new one, and hidePrint
    // is still false in h. w is not used again.
    Windows::Close(w);
    // A fresh window has all its buttons.
    auto *again = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->cmdPrint->isVisibleTo(again));
}

TEST_F(PrintPreviewTest, ABadLayoutIsAnErrorAndTheDesignerOpensOnlyWithTheWord)
{
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(1), dayBookHeader());
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("NoSuchReport.rpt");
    // A layout that cannot be opened gives a message and a null pointer, not an exception, so a
    // caller has to test the result.
    EXPECT_EQ(ReportPrintPipeline::Show(h), nullptr);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("NoSuchReport.rpt: the report layout cannot be opened")));

    h.layout = QStringLiteral("DayBook.rpt");
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_TRUE(w);
    Settings::setValue(QStringLiteral("DesignerAccessWord"), QStringLiteral("layout-word"));
    // The empty string is what a cancelled prompt returns. It must be refused just like "0" and a
    // wrong word, although a word is set.
    for (const QString answer : {QStringLiteral("0"), QString(), QStringLiteral("wrong")}) {
        InputBox::ScriptAnswer(answer);
        w->lblRPTFileName_DblClick();
    }
    // Checked once after the loop, as the history would hold an opening from any of the three
    // tries.
    EXPECT_TRUE(UrlOpener::History().empty());
    InputBox::ScriptAnswer(QStringLiteral("layout-word"));
    w->lblRPTFileName_DblClick();
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], ProgramFolder::path(QStringLiteral("Reports/DayBook.rpt")));
    EXPECT_EQ(InputBox::Prompts().back(), QStringLiteral("Enter Password"));

    // A label pointing elsewhere still opens only the layout of that name in Reports/.
    w->lblRPTFileName->setText(QStringLiteral("RPT File :/etc/passwd"));
    InputBox::ScriptAnswer(QStringLiteral("layout-word"));
    w->lblRPTFileName_DblClick();
    // The one entry is the opening from before. The right word was given this time, so it is the
    // label's path alone that keeps the count from going to 2.
    EXPECT_EQ(UrlOpener::History().size(), 1u);
}

TEST_F(PrintPreviewTest, BrandingBoxesComeFromTheFirstDevelopRow)
{
    // No report is staged or handed over here; PartnerInfo fills its boxes from the Develop table
    // alone.
    auto *w = Windows::Show<frmPrint1>();
    gPackageDb.exec(QStringLiteral("DELETE FROM Develop"));
    // Without a leftover text the empty box below would prove little: PartnerInfo has to clear the
    // boxes when Develop has no row, not just leave them alone.
    w->txtDetails->setText(QStringLiteral("stale"));
    w->PartnerInfo();
    EXPECT_TRUE(w->txtDetails->text().isEmpty());
    EXPECT_TRUE(w->txtBrandingMobile->text().isEmpty());
    gPackageDb.exec(QStringLiteral("INSERT INTO Develop (mobile, Website, OM3) VALUES ('9811111111', 'dealer.example', 'Sold by Dealer')"));
    w->PartnerInfo();
    // Only the mobile number gets a caption in front; Website and OM3 are shown as stored.
    EXPECT_EQ(w->txtBrandingMobile->text(), QStringLiteral("Mobile :  9811111111"));
    EXPECT_EQ(w->txtBrandingWebsite->text(), QStringLiteral("dealer.example"));
    EXPECT_EQ(w->txtDetails->text(), QStringLiteral("Sold by Dealer"));
}

TEST_F(PrintPreviewTest, AccountWindowPrintsReachThePreview)
{
    // The trial balance of the group details window, as it stages it.
    QList<MastersUi::PrintRow> rows;
    // The debits in N2 are 1500, 3000 and 4500, which add up to the 9000 looked for below. Here
    // the caller fills the position N1 and the heading T17 itself.
    for (int i = 1; i <= 3; ++i)
        rows << MastersUi::PrintRow{{{QStringLiteral("t1"), QStringLiteral("Account %1").arg(i)},
                                     {QStringLiteral("N2"), 1500.0 * i},
                                     {QStringLiteral("N3"), 0.0},
                                     {QStringLiteral("T17"), QStringLiteral("SUNDRY DEBTORS AS ON Date : 31-03-2026")},
                                     {QStringLiteral("N1"), i}}};
    MastersUi::PrintList(QStringLiteral("Trial Balance.rpt"), rows);
    // PrintList is not asked for a window, so the preview is looked up in the registry; if it is
    // missing, the last message tells why.
    auto *w = Windows::Find<frmPrint1>();
    ASSERT_TRUE(w) << MsgBox::LastText().toStdString();
    const QStringList texts = pageTexts(w, 0);
    // The rows carry no company data, so this name on the page shows that PrintList adds the
    // company details.
    EXPECT_TRUE(texts.contains(QStringLiteral("Test Tailors")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Account 3")));
    // The amount was staged as a plain number, so the comma and the two decimals come from the
    // layout's formatting.
    EXPECT_TRUE(texts.contains(QStringLiteral("4,500.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("9,000.00")));  // the total of the debit column
    EXPECT_EQ(w->lblRPTFileName->text(), QStringLiteral("RPT File :") + ProgramFolder::path(QStringLiteral("Reports/Trial Balance.rpt")));
    SaveWindowPng(w, QStringLiteral("frmPrint1_trial_balance"));
}

TEST_F(PrintPreviewTest, MailChecksTheAddressesThenSendsThePdfThroughTheProvider)
{
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(2), dayBookHeader());
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("DayBook.rpt");
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_TRUE(w);
    std::vector<Smtp::Message> sent;
    bool transportOk = true;
    // Stands in for the network. The lambda records the message and reads transportOk when it is
    // called, so changing the flag later turns the same transport into a failing one.
    ReportSending::SetMailTransport([&](const Smtp::Message &m) {
        sent.push_back(m);
        return Smtp::Result{transportOk, transportOk ? QString() : QStringLiteral("535 authentication failed")};
    });
    gMailUser = QStringLiteral("shop@gmail.com");
    gMailPassword = QStringLiteral("app-password");
    gCompanyName = QStringLiteral("Test Tailors");
    const QString example = QStringLiteral("yourname@gmail.com.");
    const QString receiverText = QStringLiteral("Receiver's email address is not a valid email address. Please enter correct address like ") + example;

    // Empty recipient and Cancel at the prompt: a PDF is made, the notice, then the receiver check stops it.
    InputBox::ScriptAnswer(QString());
    w->cmdEmail->click();
    // The PDF is written before the addresses are checked, so the attachment exists although
    // nothing is sent.
    EXPECT_TRUE(QFileInfo::exists(w->attachmentPath()));
    EXPECT_EQ(InputBox::Prompts().back(), QStringLiteral("Enter Email ID"));
    ASSERT_EQ(MsgBox::History().size(), 2u);
    EXPECT_EQ(MsgBox::History()[0].text, QStringLiteral("No Email ID given for \rWould you like to define Email ID in Account master....?"));
    EXPECT_EQ(MsgBox::History()[1].text, receiverText);
    EXPECT_EQ(MsgBox::History()[1].style, int(MsgBox::vbCritical));
    // "0" at the prompt goes into the box and is refused.
    InputBox::ScriptAnswer(QStringLiteral("0"));
    w->cmdEmail->click();
    EXPECT_EQ(w->txtToEmail->text(), QStringLiteral("0"));
    EXPECT_EQ(MsgBox::LastText(), receiverText);
    // A sender outside the provider's domain is refused before the recipient is looked at.
    gMailUser = QStringLiteral("shop@example.com");
    // This recipient is accepted further down, so the refusal here is due to the sender. With the
    // box filled there is no prompt either, and no answer is scripted from here on.
    w->txtToEmail->setText(QStringLiteral("party@example.com"));
    w->cmdEmail->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Email address is not a valid gmail address. Please enter correct gmail address like ") + example);
    // Covers all three refused clicks: none of them reached the transport.
    EXPECT_TRUE(sent.empty());

    gMailUser = QStringLiteral("shop@gmail.com");
    w->cmdEmail->click();
    ASSERT_EQ(sent.size(), 1u);
    // A reference into the vector. The next send appends to it and may move its elements, so the
    // checks on m have to stay before the second successful or failed send.
    const Smtp::Message &m = sent[0];
    EXPECT_EQ(m.server, QStringLiteral("smtp.gmail.com"));
    // Port 465 expects TLS from the start of the connection, so port and ssl flag have to change
    // together.
    EXPECT_EQ(m.port, 465);
    EXPECT_TRUE(m.ssl);
    EXPECT_EQ(m.connectTimeoutSeconds, 40);
    EXPECT_EQ(m.user, QStringLiteral("shop@gmail.com"));
    EXPECT_EQ(m.password, QStringLiteral("app-password"));
    EXPECT_EQ(m.from, QStringLiteral("shop@gmail.com"));
    EXPECT_EQ(m.fromName, QStringLiteral("Test Tailors"));
    EXPECT_EQ(m.to, QStringList{QStringLiteral("party@example.com")});
    EXPECT_EQ(m.subject, QStringLiteral("Kindly Find Attached herewith "));
    EXPECT_EQ(m.body, QStringLiteral("Kindly Find Attached here with\r\r......"));
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].filePath, w->attachmentPath());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Email(s) sent sucessfully."));
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Sucess"));

    // The user gets a general text only; the server's "535 authentication failed" is not part of
    // the message.
    transportOk = false;
    w->cmdEmail->click();
    EXPECT_EQ(MsgBox::History().back().text,
              QStringLiteral("An error occoured when sending email. Please try again.\r\nAnd please also check for right gmail address & password."));
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Error"));
    // The lambda holds references to sent and transportOk, which end with this test, so it must
    // not stay installed.
    ReportSending::SetMailTransport({});
}

TEST_F(PrintPreviewTest, WhatsAppExportsThenReplacesTheQueueRow)
{
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, dayBookRows(2), dayBookHeader());
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("DayBook.rpt");
    // The space is there on purpose: it is kept in the queued number but dropped from the name of
    // the PDF.
    h.mobile = QStringLiteral("98000 00002");
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_TRUE(w);
    const QString queueFile = ProgramFolder::path(QStringLiteral("wa/WaDB.mdb"));
    // A connection of the test's own, so that it reads what the window has really written to the
    // file.
    Db queue(QStringLiteral("test-wa"));
    queue.open(queueFile);
    // Stands for an earlier message. A successful run replaces it, so the table never grows beyond
    // one row in this test.
    queue.exec(QStringLiteral("INSERT INTO wa (wanumber, Msg, M1, t1) VALUES ('910000', 'old', '', 'N/A')"));
    // Flattens the table to four strings a row: a size of 4 means one row, and index 1 is its Msg.
    auto queued = [&] {
        QStringList out;
        QSqlQuery q = queue.query(QStringLiteral("SELECT wanumber, Msg, M1, t1 FROM wa"));
        while (q.next())
            out << q.value(0).toString() << q.value(1).toString() << q.value(2).toString() << q.value(3).toString();
        return out;
    };
    // The message ends with the name of the running program, which here is the test executable, so
    // it cannot be a fixed text.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    Clock::setNow(QDateTime(QDate(2026, 12, 5), QTime(9, 7, 3)));

    // Cancel at the number prompt: nothing changes.
    InputBox::ScriptAnswer(QString());
    w->cmdWhatsapp->click();
    // The number is asked for even though the hand-over carried one.
    EXPECT_EQ(InputBox::Prompts().back(), QStringLiteral("Enter Whatsapp Without CountryCode"));
    EXPECT_EQ(queued().size(), 4);

    // A failed export (PDFs cannot be made) leaves the queue as it was.
    QDir(ProgramFolder::path(QStringLiteral("PDFs"))).removeRecursively();
    {
        // A plain file with the folder's name keeps the folder from being made, so the export
        // fails. The block closes the file before the click.
        QFile blocker(ProgramFolder::path(QStringLiteral("PDFs")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    InputBox::ScriptAnswer(QStringLiteral("98000 00002"));
    w->cmdWhatsapp->click();
    EXPECT_EQ(queued().at(1), QStringLiteral("old"));
    // The blocking file has to go, or the next export would fail in the same way.
    QFile::remove(ProgramFolder::path(QStringLiteral("PDFs")));

    // No dialling code, no mobile or GSTIN: "91" and the number as typed; no sender installed.
    gCompanyISDCode.clear();
    gCompanyDb.exec(QStringLiteral("UPDATE Company SET mobile = '', DutyType = ''"));
    gPackageDb.exec(QStringLiteral("DELETE FROM Develop"));
    w->txtFromPartyMessage->setText(QStringLiteral("Ravi"));
    InputBox::ScriptAnswer(QStringLiteral("98000 00002"));
    w->cmdWhatsapp->click();
    const QString pdf = ProgramFolder::path(QStringLiteral("PDFs/0512090703_9800000002.pdf"));
    // The "\\n" in these texts is a backslash and an n, not a line break. With mobile and DutyType
    // empty, the Contact and GSTIN lines drop out altogether, while the dealer's line stays as an
    // empty one, which gives the three in a row after Camp.
    EXPECT_EQ(queued(), (QStringList{QStringLiteral("9198000 00002"),
                                     QStringLiteral("File has been Generated To\\nRavi\\nFrom :-\\n*Test Tailors*\\nMain Road\\nCamp\\n\\n\\n"
                                                    "Whatsapp Send Through : ") + program + QStringLiteral("\\n"),
                                     pdf, QStringLiteral("N/A")}));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // The row is checked before this: a sender that does not start leaves the message in the
    // queue.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The message is queued, but the WhatsApp sender wa/wa.exe could not be started."));

    // Dialling code 44, the company's mobile and GSTIN, the dealer's branding, the sender started.
    gCompanyISDCode = QStringLiteral("44");
    gCompanyDb.exec(QStringLiteral("UPDATE Company SET mobile = '9800000001', DutyType = '27AAAAA0000A1Z5'"));
    gPackageDb.exec(QStringLiteral("INSERT INTO Develop (mobile, Website, OM3) VALUES ('9811111111', 'dealer.example', 'Sold by Dealer')"));
    {
        // An empty file will do, as the start is read back from the Companions history.
        QFile exe(ProgramFolder::path(QStringLiteral("wa/wa.exe")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    }
    MsgBox::History().clear();
    InputBox::ScriptAnswer(QStringLiteral("7700000000"));
    w->cmdWhatsapp->click();
    const QStringList row = queued();
    ASSERT_EQ(row.size(), 4);
    // The dialling code takes the place of "91": 44 and 7700000000 give 447700000000.
    EXPECT_EQ(row[0], QStringLiteral("447700000000"));
    EXPECT_EQ(row[1], QStringLiteral("File has been Generated To\\nRavi\\nFrom :-\\n*Test Tailors*\\nMain Road\\nCamp\\nContact : *9800000001*"
                                     "\\nGSTIN : *27AAAAA0000A1Z5*\\nSold by Dealer\\n\\nWhatsapp Send Through : ") +
                          program + QStringLiteral("\\ndealer.example"));
    // The clock is still fixed, so the stamp is the same as before; the other number makes the
    // name a new one, without a -2.
    EXPECT_EQ(row[2], ProgramFolder::path(QStringLiteral("PDFs/0512090703_7700000000.pdf")));
    EXPECT_TRUE(MsgBox::History().empty());
    ASSERT_FALSE(Companions::History().empty());
    EXPECT_EQ(Companions::History().back().program, ProgramFolder::path(QStringLiteral("wa/wa.exe")));
    Clock::setNow(QDateTime());

    // Without the queue database the command says so before asking for a number.
    queue.close();
    // The connection is closed first because some systems refuse to remove a file that is open.
    QFile::remove(queueFile);
    // The count is taken before the click, so an unchanged count shows that no prompt came up.
    const size_t prompts = InputBox::Prompts().size();
    w->cmdWhatsapp->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Wa Folder doesn't exist in your application Folder\r\rConsult your software vendor for more details"));
    EXPECT_EQ(InputBox::Prompts().size(), prompts);
}
