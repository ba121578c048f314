// The bill print dialog: the what-to-print table, the format list and its
// template, the previewed copy with its caption and section picture, the
// print modes Y, U and N with the companion's hand-over row, and the direct
// prints that run once the caller's hand-over is done.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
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
#include "printing/BillPrinting.h"
#include "printing/BillWorkbook.h"
#include "common/XlsxReader.h"
#include "printing/ReportLayout.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/ReportSending.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "support/TestEnv.h"

namespace {

// Order "N1" sets the row order that the preview test checks. In Section2 the T5 field must stay
// the sixth object, after two fields, a text, a line and the picture, because the picture's file
// name is taken from there. Section5 holds nothing but a picture, so it has no sixth object to
// take a name from. The full-width fields are 132 wide because A5 is 148 mm across, less a margin
// of 8 on each side.
const char *kBillLayout = R"(<report version="1" name="Bill" order="N1">
<page size="A5" left="8" top="8" right="8" bottom="8"/>
<band kind="pageHeader" name="Section1" height="14">
  <field column="c1" x="0" y="0" w="132" h="6" size="12" bold="1" align="center"/>
  <field column="T33" x="0" y="7" w="132" h="5" align="right"/>
</band>
<band kind="detail" name="Section2" height="8">
  <field column="t1" x="0" y="0" w="60" h="5"/>
  <field column="N2" x="60" y="0" w="30" h="5" format="0.00" align="right"/>
  <text x="92" y="0" w="5" h="5">x</text>
  <line x1="0" y1="7" x2="132" y2="7"/>
  <picture name="picCake" x="100" y="0" w="20" h="7"/>
  <field column="T5" x="120" y="0" w="12" h="5"/>
</band>
<band kind="detail" name="Section5" height="8"><picture name="picCake" x="0" y="0" w="20" h="7"/></band>
</report>
)";

// Gives each dialog test the same start: one layout file, three formats of which two are of kind
// Order, three staged bill rows and one picture file. Tests that depend on ON13 set it before
// calling open(), then drive the dialog's own widgets and read the result back from the databases,
// the written files or the recorded message boxes and launches.
class PrintBillTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base class comes first because everything below writes into the program folder and
        // the catalogue database.
        CompanyTest::SetUp();
        QFile f(ProgramFolder::path(QStringLiteral("Reports/BillA.rpt")));
        // A failed ASSERT here ends SetUp, and googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kBillLayout);
        f.close();
        gCatalogDb.exec(QStringLiteral("DELETE FROM Design"));
        gCatalogDb.exec(QStringLiteral("INSERT INTO Design (DesignID, TransactionType, DesignName, path, SetDefault) VALUES "
                                       "(1, 'Order', 'B Format', 'Report\\BillB.rpt', 'Y'), (2, 'Order', 'a format', 'Report\\BillA.rpt', 'N'), "
                                       "(3, 'Sale', 'Sale A4', 'Report\\Sale.rpt', 'N')"));
        gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
        // N1 runs against the insertion order: Shirt 1 gets N1 = 3 and N2 = 500, Shirt 3 gets N1 =
        // 1 and N2 = 1500. Output sorted by N1 is thus Shirt 3, 2, 1 and cannot be mistaken for
        // unsorted output. T33 starts as 'old' and OM26 empty.
        for (int i = 1; i <= 3; ++i)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1, N2, N1, c1, T5, OM26, T33) VALUES (?, ?, ?, 'Test Tailors', ?, '', 'old')"),
                            {QStringLiteral("Shirt %1").arg(i), 500.0 * i, 4 - i, QStringLiteral("cake.png")});
        // A real picture file is needed, because the tests count the images that reach the page.
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        img.save(ProgramFolder::path(QStringLiteral("Images/cake.png")));
        // The format list is filled by this kind, so it must be set before a dialog is opened.
        gPrintFormatType = QStringLiteral("Order");
    }
    void TearDown() override
    {
        // The global outlives the fixture, so it is emptied here to keep the kind from leaking
        // into the next test.
        gPrintFormatType.clear();
        CompanyTest::TearDown();
    }
    // An empty QVariant stands for an option without a value, for which the dialog is expected to
    // report 0.
    void setPrintWhat(const QVariant &value) { gCompanyDb.exec(QStringLiteral("UPDATE Options SET ON13 = ?"), {value}); }
    // Without an ORDER BY the row read is unspecified. That does no harm where a test stages T33
    // itself, as those updates have no WHERE and give all rows the same text.
    QString caption() { return gCatalogDb.scalar(QStringLiteral("SELECT T33 FROM Printing LIMIT 1")).toString(); }
    // The output path is set before the caller gets the window and before the event loop runs
    // again, so even a direct print goes to a file and not to a printer. The path is a stem: the
    // first copy becomes copy-1.pdf.
    frmPrintBill *open()
    {
        auto *w = Windows::Show<frmPrintBill>();
        w->setPrintToFile(home() + QStringLiteral("/copy"));
        return w;
    }
};

// Adds up the comparison results, each 0 or 1, over all pages. One picture in each of the three
// staged rows gives 3.
int imageOps(const Report::Document *doc)
{
    int n = 0;
    for (const Report::Page &p : doc->pages)
        for (const Report::PaintOp &op : p.ops)
            n += op.kind == Report::PaintOp::Image;
    return n;
}

}  // namespace

// Checks the pure rules without a dialog: first the boxes, mode and direct print for each option
// value, then which caption wins when several boxes are ticked.
TEST(BillPrintingRules, WhatToPrintTable)
{
    using BillPrinting::DirectPrint;
    // The four flags stand for original, transporter, duplicate and blank, in that order, and must
    // match the tuple built in the loop.
    struct Case {
        int on13;
        bool o, t, d, b;
        const char *mode;
        DirectPrint direct;
    };
    // Values 4 and 7 tick the same boxes and differ only in mode, N against U. Values 8 and 9 tick
    // nothing and have an empty mode, since they print directly. The last two rows, 12 and -1,
    // show that values outside the table behave like 0.
    const std::vector<Case> cases = {
        {0, true, false, false, false, "Y", DirectPrint::None},
        {1, true, false, false, false, "N", DirectPrint::None},
        {2, true, true, false, false, "N", DirectPrint::None},
        {3, true, true, true, false, "N", DirectPrint::None},
        {4, true, false, true, false, "N", DirectPrint::None},
        {5, false, true, true, false, "N", DirectPrint::None},
        {6, true, true, true, true, "N", DirectPrint::None},
        {7, true, false, true, false, "U", DirectPrint::None},
        {8, false, false, false, false, "", DirectPrint::OneCopy},
        {9, false, false, false, false, "", DirectPrint::OriginalAndDuplicate},
        {12, true, false, false, false, "Y", DirectPrint::None},
        {-1, true, false, false, false, "Y", DirectPrint::None},
    };
    for (const Case &c : cases) {
        const BillPrinting::CopyChoice r = BillPrinting::ChoiceForPrintWhat(c.on13);
        // Streaming the option value into the failure text tells which row of the table broke.
        EXPECT_EQ(std::tuple(r.original, r.transporter, r.duplicate, r.blank), std::tuple(c.o, c.t, c.d, c.b)) << c.on13;
        EXPECT_EQ(r.printMode, QLatin1String(c.mode)) << c.on13;
        EXPECT_EQ(r.direct, c.direct) << c.on13;
    }
    // No box at all and only the blank box are different results: the first has no value, the
    // second holds an empty caption. The preview relies on this to decide between leaving the
    // caption alone and clearing it.
    BillPrinting::CopyChoice none;
    EXPECT_FALSE(BillPrinting::FirstTickedCaption(none).has_value());
    none.blank = true;
    EXPECT_EQ(*BillPrinting::FirstTickedCaption(none), QString());
    // The blank box is still ticked here, so this also shows that the transporter's caption goes
    // before both the duplicate's and the blank one.
    none.duplicate = none.transporter = true;
    EXPECT_EQ(*BillPrinting::FirstTickedCaption(none), QStringLiteral("Transpoter Copy"));
}

// Walks through one dialog of a kind with formats, then a second one of a kind without, to cover
// both ends of the format list and of the option values.
TEST_F(PrintBillTest, OpensWithTheOptionsTheFormatsByNameAndTheirTemplate)
{
    setPrintWhat(QVariant());
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET YN1 = 0"));
    auto *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print Bill"));
    EXPECT_EQ(w->PrintWhat(), 0);
    EXPECT_EQ(w->PrintMode(), QStringLiteral("Y"));
    EXPECT_TRUE(w->chkOriginalCopy->isChecked());
    // isVisibleTo asks whether the label would show along with its window, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->lblJSON->isVisibleTo(w));
    // The third staged format is of kind Sale and must not be listed. The ASSERT also guards the
    // itemText calls below.
    ASSERT_EQ(w->cboFormat->count(), 2);
    EXPECT_EQ(w->cboFormat->itemText(0), QStringLiteral("a format"));
    EXPECT_EQ(w->cboFormat->itemText(1), QStringLiteral("B Format"));
    // The first format, shown selected, is the one Preview and Print use.
    // Shown by the real path of the file the prints open.
    EXPECT_EQ(w->lblReportFileName->text(),
              QStringLiteral("Report File :") + QDir::toNativeSeparators(ProgramFolder::root() + QStringLiteral("/Reports/BillA.rpt")));
    EXPECT_EQ(w->txtRPTName->text(), QStringLiteral("Report\\BillA.rpt"));
    // A name that finds no format leaves the template shown.
    w->cboFormat->setEditText(QStringLiteral("no such"));
    EXPECT_EQ(w->txtRPTName->text(), QStringLiteral("Report\\BillA.rpt"));
    w->cboFormat->setCurrentIndex(1);
    EXPECT_EQ(w->txtRPTName->text(), QStringLiteral("Report\\BillB.rpt"));

    // Enter in the list moves to Print and prints nothing.
    int printed = 0;
    // The lambda holds the counter by reference, so the counter has to live as long as the dialog
    // can still emit the signal.
    QObject::connect(w, &frmPrintBill::copyPrinted, [&](const QString &) { ++printed; });
    w->cboFormat->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns and does not take ownership, so an event on the
    // stack is fine and the counter can be read at once.
    QApplication::sendEvent(w->cboFormat, &enter);
    EXPECT_EQ(printed, 0);

    // The two Edit buttons say what they open, their captions whole.
    for (QPushButton *b : {w->cmdEdit0, w->cmdEdit1}) {
        EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
        // horizontalAdvance counts the & of the shortcut as a character too, so the button must be
        // slightly wider than the caption it draws.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->objectName().toStdString();
    }
    EXPECT_EQ(w->cmdEdit0->text(), QStringLiteral("&Customise"));
    EXPECT_EQ(w->cmdEdit1->text(), QStringLiteral("La&yout"));

    // The second edit button opens the format's layout in Reports/ only with the designer's word.
    Settings::setValue(QStringLiteral("DesignerAccessWord"), QStringLiteral("layout-word"));
    w->cboFormat->setCurrentIndex(0);
    // The answer is queued before the click because the prompt is answered while click() is still
    // running. The wrong word comes first and must open nothing.
    InputBox::ScriptAnswer(QStringLiteral("0"));
    w->cmdEdit1->click();
    EXPECT_TRUE(UrlOpener::History().empty());
    InputBox::ScriptAnswer(QStringLiteral("layout-word"));
    w->cmdEdit1->click();
    // An ASSERT, because the next line reads the first entry and would run past the end of an
    // empty history.
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], ProgramFolder::path(QStringLiteral("Reports/BillA.rpt")));

    // The UPI switch is a company setting.
    w->chkUPIQRCode->click();
    // Compared with the state the box ends up in, so the check holds whichever way the click
    // switched it.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT ON3 FROM Options1")).toInt(), w->chkUPIQRCode->isChecked() ? 1 : 0);
    w->resize(520, 520);
    SaveWindowPng(w, QStringLiteral("frmPrintBill"));
    Windows::Close(w);

    // A kind without formats, the e-way label shown by its option.
    gPrintFormatType = QStringLiteral("Purchase");
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET YN1 = 1"));
    // Value 7 is the U row of the rules table, so original and duplicate are expected ticked and
    // the other two clear.
    setPrintWhat(7);
    auto *u = open();
    EXPECT_EQ(u->cboFormat->count(), 0);
    // The wording differs from the one with a format: here a space follows the colon and no path
    // comes after it.
    EXPECT_EQ(u->lblReportFileName->text(), QStringLiteral("Report File: "));
    EXPECT_TRUE(u->lblJSON->isVisibleTo(u));
    EXPECT_EQ(u->PrintMode(), QStringLiteral("U"));
    EXPECT_TRUE(u->chkOriginalCopy->isChecked() && u->chkDuplicatecopy->isChecked());
    EXPECT_FALSE(u->chkTransporterCopy->isChecked() || u->chkBlankCopy->isChecked());
    // Preview without a format: the failure's own words, with no "Info No.: 0"
    // above them (a message has no number 0).
    MsgBox::History().clear();
    u->cmdPreview->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_FALSE(MsgBox::LastText().startsWith(QStringLiteral("Info No."))) << MsgBox::LastText().toStdString();
    EXPECT_FALSE(MsgBox::LastText().isEmpty());
}

// Uses one dialog for a series of previews. The caption is restaged between them to tell a caption
// that was left alone from one that was written again.
TEST_F(PrintBillTest, PreviewWritesTheFirstTickedCaptionAndShowsTheSectionPicture)
{
    setPrintWhat(0);
    auto *w = open();
    w->formatlocation();
    w->chkOriginalCopy->setChecked(false);
    w->chkTransporterCopy->setChecked(true);
    // Two boxes are ticked so that the result shows a choice: the transporter's caption wins, as
    // in FirstTickedCaption.
    w->chkDuplicatecopy->setChecked(true);
    w->cmdPreview->click();
    EXPECT_EQ(caption(), QStringLiteral("Transpoter Copy"));
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_TRUE(preview) << MsgBox::LastText().toStdString();
    EXPECT_EQ(preview->zoom(), 110);
    EXPECT_TRUE(preview->cmdPrint->isVisibleTo(preview));
    EXPECT_EQ(preview->lblRPTFileName->text(), QStringLiteral("RPT File :") + ProgramFolder::path(QStringLiteral("Reports/BillA.rpt")));
    // Rows in N1 order; section 2's picture from its sixth object (T5 = cake.png).
    QStringList lines;
    // Only the t1 texts start with "Shirt", so the list holds one entry for each row, in painting
    // order.
    for (const Report::PaintOp &op : preview->document()->pages[0].ops)
        if (op.kind == Report::PaintOp::Text && op.text.startsWith(QLatin1String("Shirt")))
            lines << op.text;
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Shirt 3"), QStringLiteral("Shirt 2"), QStringLiteral("Shirt 1")}));
    // Three rows with one picture each give 3. Had the picture in Section5 been filled as well,
    // the count would be higher.
    EXPECT_EQ(imageOps(preview->document()), 3);
    SaveWindowPng(preview, QStringLiteral("frmPrint1_bill"));

    // No box: the caption stays; only the blank copy: an empty caption.
    w->chkTransporterCopy->setChecked(false);
    w->chkDuplicatecopy->setChecked(false);
    // The preview above has already changed the caption, so a fresh marker is needed to prove that
    // this one leaves it alone.
    gCatalogDb.exec(QStringLiteral("UPDATE Printing SET T33 = 'kept'"));
    w->cmdPreview->click();
    EXPECT_EQ(caption(), QStringLiteral("kept"));
    w->chkBlankCopy->setChecked(true);
    w->cmdPreview->click();
    // Qt treats a null and an empty string as equal, so this holds for either form in the
    // database.
    EXPECT_EQ(caption(), QString());

    // With item images: no caption written, Print hidden, 100 %, section "Section5" when OM26 is empty.
    gCatalogDb.exec(QStringLiteral("UPDATE Printing SET T33 = 'kept'"));
    w->chkPrintPhoto->setChecked(true);
    w->cmdPreview->click();
    EXPECT_EQ(caption(), QStringLiteral("kept"));
    // Looked up again because the pointer from the earlier preview need not be the window that is
    // shown now.
    preview = Windows::Find<frmPrint1>();
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_FALSE(preview->cmdPrint->isVisibleTo(preview));
    EXPECT_EQ(imageOps(preview->document()), 0);  // Section5 has no sixth object and OM26 is empty
    gCatalogDb.exec(QStringLiteral("UPDATE Printing SET OM26 = 'cake.png'"));
    // With OM26 filled the pictures come back even though the photo box is still ticked, so OM26
    // decides the section as well as the file.
    w->cmdPreview->click();
    EXPECT_EQ(w->SectionPictureName(), QStringLiteral("cake.png"));
    EXPECT_EQ(imageOps(Windows::Find<frmPrint1>()->document()), 3);  // section 2 by OM26
    // A picture name with a path is not looked up.
    gCatalogDb.exec(QStringLiteral("UPDATE Printing SET OM26 = '../Images/cake.png'"));
    w->cmdPreview->click();
    // Followed from the Images folder, this name would lead to the existing cake.png. The count of
    // 0 therefore comes from refusing the path and not from a file that is absent.
    EXPECT_EQ(imageOps(Windows::Find<frmPrint1>()->document()), 0);
}

// Runs the three modes one after the other, each in a newly opened dialog, because the mode comes
// from the option value staged before opening. Y and U print from the dialog itself, while N
// writes a row and starts another program.
TEST_F(PrintBillTest, PrintModesYUAndTheCompanionHandOver)
{
    setPrintWhat(0);
    auto *w = open();
    w->formatlocation();
    QStringList printed;
    QObject::connect(w, &frmPrintBill::copyPrinted, [&](const QString &c) { printed << c; });
    // Y: one original whatever is ticked.
    w->chkTransporterCopy->setChecked(true);
    w->chkDuplicatecopy->setChecked(true);
    w->cmdPrint->click();
    EXPECT_EQ(printed, QStringList{QStringLiteral("Original For Buyer")});
    EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/copy-1.pdf")));
    Windows::Close(w);

    setPrintWhat(7);
    w = open();
    w->formatlocation();
    QObject::connect(w, &frmPrintBill::copyPrinted, [&](const QString &c) { printed << c; });
    printed.clear();
    w->cmdPrint->click();
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Original For Buyer"), QStringLiteral("Duplicate Copy")}));
    printed.clear();
    w->chkOriginalCopy->setChecked(false);
    w->chkDuplicatecopy->setChecked(false);
    // Mode U looks at the original and duplicate boxes only, so with just the transporter ticked
    // nothing is printed.
    w->chkTransporterCopy->setChecked(true);
    w->cmdPrint->click();
    EXPECT_TRUE(printed.isEmpty());
    Windows::Close(w);

    // N: the hand-over row, even with no box ticked, then the companion; a missing one is reported.
    setPrintWhat(1);
    w = open();
    w->formatlocation();
    w->chkOriginalCopy->setChecked(false);
    gCatalogDb.exec(QStringLiteral("UPDATE Printing SET T33 = 'kept'"));
    w->cmdPrint->click();
    // Flattens the whole Path table, five values for each row. A second row left behind would
    // lengthen the list and fail the comparison, so this also checks that each hand-over replaces
    // the one before.
    auto row = [] {
        QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT OT7, OT11, OT12, OT13, OT14 FROM Path"));
        QStringList out;
        while (q.next())
            for (int i = 0; i < 5; ++i)
                out << q.value(i).toString();
        return out;
    };
    EXPECT_EQ(row(), (QStringList{QStringLiteral("Report\\BillA.rpt"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                                  QStringLiteral("N")}));
    // In mode N the dialog leaves the captions alone; they are written later, copy by copy, by
    // PrintTickedCopies.
    EXPECT_EQ(caption(), QStringLiteral("kept"));
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("Print Bill.exe")));
    {
        // An empty file is enough, as the check is only for its presence. The inner scope closes
        // it before the next click.
        QFile exe(ProgramFolder::path(QStringLiteral("Print Bill.exe")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    }
    MsgBox::History().clear();
    w->chkOriginalCopy->setChecked(true);
    w->chkBlankCopy->setChecked(true);
    w->cmdPrint->click();
    // Original and blank are ticked, which gives Y, N, N, Y after the template: the flags are
    // stored as original, transporter, duplicate, blank.
    EXPECT_EQ(row(), (QStringList{QStringLiteral("Report\\BillA.rpt"), QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("N"),
                                  QStringLiteral("Y")}));
    EXPECT_TRUE(MsgBox::History().empty());
    ASSERT_FALSE(Companions::History().empty());
    EXPECT_EQ(Companions::History().back().program, ProgramFolder::path(QStringLiteral("Print Bill.exe")));
    // The companion gets no arguments, so the Path row is the only way the ticked copies reach it
    // and must be written before the launch.
    EXPECT_TRUE(Companions::History().back().arguments.isEmpty());
    EXPECT_EQ(Companions::History().back().workingDirectory, ProgramFolder::root());
}

// Values 8 and 9 print by themselves, but only once control is back in the event loop. That gives
// the caller time to connect, reload the list and fill in the bill first.
TEST_F(PrintBillTest, DirectPrintsRunOnceAfterTheCallersHandOver)
{
    setPrintWhat(9);
    QStringList printed;
    auto *w = open();
    QObject::connect(w, &frmPrintBill::copyPrinted, [&](const QString &c) { printed << c; });
    // The caller's hand-over: list again, the bill's boxes, the focus.
    QMetaObject::invokeMethod(w, "loadformat");
    w->txtVoucherID->setText(QStringLiteral("12"));
    // Nothing may be printed yet: a print at this point would run before the caller has finished
    // filling in the bill.
    EXPECT_TRUE(printed.isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Original For Buyer"), QStringLiteral("Duplicate Copy")}));
    EXPECT_EQ(w->PrintMode(), QString());
    EXPECT_FALSE(w->chkOriginalCopy->isChecked());
    // After the two copies of value 9 the dialog stays open, unlike the single copy of value 8
    // below.
    EXPECT_EQ(Windows::Find<frmPrintBill>(), w);
    // A second pass through the event loop shows that the print was queued once and does not
    // repeat.
    QApplication::processEvents();
    EXPECT_EQ(printed.size(), 2);
    Windows::Close(w);

    setPrintWhat(8);
    gCatalogDb.exec(QStringLiteral("UPDATE Printing SET T33 = 'as staged'"));
    printed.clear();
    w = open();
    QObject::connect(w, &frmPrintBill::copyPrinted, [&](const QString &c) { printed << c; });
    QMetaObject::invokeMethod(w, "loadformat");
    QApplication::processEvents();
    // The single direct copy prints the rows as they are, so it reports the staged caption and not
    // the original's.
    EXPECT_EQ(printed, QStringList{QStringLiteral("as staged")});
    // The dialog has closed itself, so w must not be used from here on.
    EXPECT_EQ(Windows::Find<frmPrintBill>(), nullptr);
}

// Goes through the refusals in the order the dialog makes them, bill, payee name, payee id,
// removing one cause at a time. After that a valid code is generated twice.
TEST_F(PrintBillTest, UpiQrNeedsTheBillAndThePayeeAndReplacesItsPictureRow)
{
    // The link is compared unencoded: the spaces in the name stay, and the amount is written
    // 1250.5 without a padded second decimal.
    EXPECT_EQ(BillPrinting::UpiPaymentLink(QStringLiteral("Test Tailors Pune"), QStringLiteral("shop@upi"), 1250.5),
              QStringLiteral("upi://pay?pn=Test Tailors Pune&pa=shop@upi&am=1250.5"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Add25, Add26) VALUES ('Test Tailors', '', '')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TotalAmount) VALUES (12, 1250.5)"));
    gCatalogDb.exec(QStringLiteral("DELETE FROM Printing1"));
    // A row without a picture, staged to show that replacing the code removes picture rows only.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing1 (N1, T1) VALUES (1, 'Chest 40')"));
    auto *w = open();
    auto pictures = [] { return gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1 WHERE P1 IS NOT NULL")).toInt(); };

    w->GetGenerateUPIQrCode();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Select Invalid Voucher\rPlease Retry to another print"));
    w->txtVoucherID->setText(QStringLiteral("12"));
    w->GetGenerateUPIQrCode();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter Payee Name\rUPI Can't be Blank"));  // the id is not asked for as well
    gCompanyDb.exec(QStringLiteral("UPDATE Company SET Add26 = 'Test Tailors Pune'"));
    w->GetGenerateUPIQrCode();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter UPI ID\rUPI Can't be Blank"));
    // None of the three refusals may leave a picture row behind.
    EXPECT_EQ(pictures(), 0);

    gCompanyDb.exec(QStringLiteral("UPDATE Company SET Add25 = 'shop@upi'"));
    w->formatlocation();
    w->chkUPIQRCode->setChecked(true);
    w->cmdPreview->click();
    w->cmdPreview->click();
    EXPECT_EQ(pictures(), 1);  // replaced, not added by each preview
    // One measurement row plus one code gives 2 after two previews.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1")).toInt(), 2);  // the measurement row stays
    const QImage qr = QImage::fromData(gCatalogDb.scalar(QStringLiteral("SELECT P1 FROM Printing1 WHERE P1 IS NOT NULL")).toByteArray());
    EXPECT_FALSE(qr.isNull());
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("Images/R.jpg"))));
}

// Checks the message text on its own first, without and with a bill, and then the whole way from
// the dialog's button to the row in the queue database.
TEST_F(PrintBillTest, WhatsAppOfABillCarriesPartyBillAndCompanyWithTheirSeparators)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, Address2, mobile, DutyType) VALUES ('Test Tailors', '', '', '9800000001', '')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, City, OT21) VALUES (501, 'Ravi Kumar', 'Pune', '27ABCDE1234F1Z5')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, PartyID, PurchaseBillNo, EntryDate, TotalAmount) VALUES (12, 501, 'O-7', '2026-12-05', 1250.5)"));
    ReportSending::WhatsAppParts parts;
    parts.programName = QStringLiteral("garnavo");
    parts.details = QStringLiteral("Sold by Dealer");
    Settings::setValue(QStringLiteral("Services/MakerWebsite"), QStringLiteral("maker.example"));
    // No bill: four separators after the first line; no dealer site: the maker's.
    EXPECT_EQ(ReportSending::BuildBillWhatsAppMessage(gCompanyDb, 0, QString(), parts),
              QStringLiteral("Bill has been Generated To\\n\\n\\n\\nFrom :-\\n*Test Tailors*\\nContact : *9800000001*\\n\\n\\n"
                             "Whatsapp Send Through : garnavo\\nmaker.example\\n\\nSold by Dealer"));
    parts.brandingWebsite = QStringLiteral("dealer.example");
    // The stored date 2026-12-05 appears as 05-12-2026 and the amount 1250.5 as 1250.50.
    EXPECT_EQ(ReportSending::BuildBillWhatsAppMessage(gCompanyDb, 12, QStringLiteral("Order"), parts),
              QStringLiteral("Order has been Generated To\\n*Ravi Kumar,Pune*\\nGST No. *27ABCDE1234F1Z5*\\nBill No. *O-7*\\nBill Dt. *05-12-2026*\\n"
                             "Bill Amt. *1250.50*\\n\\nFrom :-\\n*Test Tailors*\\nContact : *9800000001*\\n\\n\\n"
                             "Whatsapp Send Through : garnavo\\ndealer.example\\n\\nSold by Dealer"));

    // The dialog: the bill's PDF, then the one queue row, then the sender.
    gPackageDb.exec(QStringLiteral("DELETE FROM Develop"));
    gPackageDb.exec(QStringLiteral("INSERT INTO Develop (OM1, OT3, OT4) VALUES ('https://a.example/?', 'to=', '&m='), "
                                   "('https://sms.example/send?', 'mobile=', '&text=')"));
    // The country code is put straight before the mobile number, so 1 and 9876543210 become
    // 19876543210 in the queue.
    gCompanyISDCode = QStringLiteral("1");
    // The clock is fixed because file names are built from it: day 16, month 12 and 14:30:15 give
    // 1612143015.
    Clock::setNow(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 15)));
    auto *w = open();
    EXPECT_EQ(w->DealerSmsUrl(), QStringLiteral("https://sms.example/send?"));  // the last Develop row
    EXPECT_EQ(w->DealerSmsMobileParam(), QStringLiteral("mobile="));
    EXPECT_EQ(w->DealerSmsMessageParam(), QStringLiteral("&text="));
    w->txtVoucherID->setText(QStringLiteral("12"));
    w->txtMobile->setText(QStringLiteral("9876543210"));
    {
        QFile exe(ProgramFolder::path(QStringLiteral("wa/wa.exe")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    }
    w->imgWhatsapp->click();
    // The second click falls in the same frozen second, so its PDF needs another name and gets the
    // suffix -2. The queue must still hold one row, now pointing to the newer file, while the
    // sender is started on both clicks.
    w->imgWhatsapp->click();
    Db queue(QStringLiteral("test-bill-wa"));
    queue.open(ProgramFolder::path(QStringLiteral("wa/WaDB.mdb")));
    EXPECT_EQ(queue.scalar(QStringLiteral("SELECT count(*) FROM wa")).toInt(), 1);
    EXPECT_EQ(queue.scalar(QStringLiteral("SELECT wanumber FROM wa")).toString(), QStringLiteral("19876543210"));
    EXPECT_EQ(queue.scalar(QStringLiteral("SELECT M1 FROM wa")).toString(), ProgramFolder::path(QStringLiteral("PDFs/1612143015_9876543210-2.pdf")));
    EXPECT_TRUE(queue.scalar(QStringLiteral("SELECT Msg FROM wa")).toString().startsWith(QStringLiteral("Bill has been Generated To\\n*Ravi Kumar,Pune*")));
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("PDFs/1612143015_9876543210.pdf"))));
    EXPECT_EQ(Companions::History().size(), 2u);
    // An empty time undoes the fixed clock, and the country code is cleared as well, since both
    // are shared beyond this test.
    Clock::setNow(QDateTime());
    gCompanyISDCode.clear();
}

// Plays the companion's side: the ticked copies are written as a hand-over row, then read back and
// printed from the database alone.
TEST_F(PrintBillTest, TheCompanionPrintsTheTickedCopiesOfTheHandOver)
{
    BillPrinting::CopyChoice c;
    c.original = c.duplicate = c.blank = true;
    BillPrinting::WritePrintBillHandOver(gCatalogDb, QStringLiteral("Report\\BillA.rpt"), c);
    int n = 0;
    QStringList t33;
    // The callback runs once for each copy and passes the printer's ownership on. Recording the
    // caption inside it shows that the rows already carry the copy's text when its printer is
    // requested. The counter gives each copy a file of its own, from 1 to 3.
    const QStringList printed = BillPrinting::PrintTickedCopies(gCatalogDb, [&] {
        t33 << caption();
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(home() + QStringLiteral("/companion-%1.pdf").arg(++n));
        return p;
    });
    // The blank copy is printed too and is reported with an empty caption, so the list has three
    // entries.
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Original For Buyer"), QStringLiteral("Duplicate Copy"), QString()}));
    EXPECT_EQ(t33, printed);  // each copy's rows carry its caption
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/companion-%1.pdf").arg(i)));
    // No printer: a clear error.
    EXPECT_THROW(BillPrinting::PrintTickedCopies(gCatalogDb, [] { return std::unique_ptr<QPrinter>(); }), ReportError);
}

// Covers both ways of sending from the dialog. Mail is caught by a replaced transport, and the SMS
// steps talk to a local server whose replies the test controls.
TEST_F(PrintBillTest, BillMailGoesToTheHandedOverAddressAndSmsFollowsOnlyAnUpload)
{
    // The amount is NULL on purpose; the SMS text below must show it as 0.00.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, PurchaseBillNo, EntryDate, TotalAmount) VALUES (12, 'O-7', '2026-12-05', NULL)"));
    auto *w = open();
    w->txtVoucherID->setText(QStringLiteral("12"));
    std::vector<Smtp::Message> sent;
    // The replacement keeps a reference to the local list, so it is removed again further down,
    // before the list goes out of scope.
    ReportSending::SetMailTransport([&](const Smtp::Message &m) {
        sent.push_back(m);
        return Smtp::Result{true, QString()};
    });
    gMailUser = QStringLiteral("shop@gmail.com");
    w->cmdEmail->click();
    // Without an address the dialog asks its question and sends nothing.
    EXPECT_EQ(MsgBox::History().at(0).text, QStringLiteral("No Email ID given for \rWould you like to define Email ID in Account master....?"));
    EXPECT_TRUE(sent.empty());
    w->txtEmail->setText(QStringLiteral("party@example.com"));
    w->txtBrandingWebsite->setText(QStringLiteral("dealer.example"));
    w->cmdEmail->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, QStringList{QStringLiteral("party@example.com")});
    EXPECT_EQ(sent[0].subject, QStringLiteral("Kindly Find Attached herewith Invoice No. :O-7"));
    EXPECT_EQ(sent[0].body, QStringLiteral("Kindly Find Attached herewith Invoice No. :\r\r......Mail Sent Via  |   A Complete Business Solution  Bydealer.example"));
    ASSERT_EQ(sent[0].attachments.size(), 1);
    EXPECT_EQ(sent[0].attachments[0].filePath, w->lblAttachment->text());
    EXPECT_TRUE(QFileInfo::exists(w->lblAttachment->text()));
    ReportSending::SetMailTransport({});

    // PDF and SMS: the upload, the shortener, then the gateway, each checked on the wire.
    bool uploadFails = false;
    // Each step is recognised by the start of its path, and an unexpected address gets a 404. The
    // flag is held by reference, so changing it later turns the upload into a failure without a
    // new server.
    LocalHttpServer server([&](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/pdfs/fileupload.php"))
            return uploadFails ? LocalHttpServer::Reply{500, "text/plain", "full"} : LocalHttpServer::Reply{200, "text/plain", "ok"};
        if (rq.target.startsWith("/create.php"))
            return {200, "text/plain", "https://sho.rt/x1\n"};
        if (rq.target.startsWith("/sms"))
            return {200, "text/plain", "SMS queued"};
        return {404, "text/plain", "no"};
    });
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    Settings::setValue(QStringLiteral("Services/PdfUploadHost"), base);
    Settings::setValue(QStringLiteral("Services/BillDownloadHost"), base);
    Settings::setValue(QStringLiteral("Services/UrlShortenerHost"), base);
    gPackageDb.exec(QStringLiteral("DELETE FROM Develop"));
    gPackageDb.exec(QStringLiteral("INSERT INTO Develop (OM1, OT3, OT4, Website) VALUES (?, 'mobile=', '&text=', 'dealer.example')"),
                    {base + QStringLiteral("/sms?")});
    gCompanyName = QStringLiteral("Test & Sons");
    Windows::Close(w);
    // Opened anew after the Develop row was replaced, so that this dialog starts with the local
    // gateway.
    w = open();
    w->txtVoucherID->setText(QStringLiteral("12"));
    w->txtMobile->setText(QStringLiteral("98765 43210"));
    Clock::setNow(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 15)));
    w->cmdPDFSMS->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("SMS queued"));
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].target == "/pdfs/fileupload.php?&photo=1&compid=1&studentid=2") << seen[0].target.toStdString();
    // The upload's name is the fixed time, an underscore and 20 letters or digits. As that part
    // cannot be predicted, it is captured here and used below to check that the shortened link
    // names the very file that was uploaded.
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral("filename=\"(1612143015_[A-Za-z0-9]{20}\\.pdf)\"")).match(QString::fromLatin1(seen[0].body));
    ASSERT_TRUE(name.hasMatch()) << seen[0].body.left(300).toStdString();
    EXPECT_TRUE(seen[0].body.contains("name=\"myfile\""));
    EXPECT_TRUE(seen[0].body.contains("%PDF"));
    EXPECT_EQ(QString::fromLatin1(seen[1].target),
              QStringLiteral("/create.php?format=simple&url=") + Http::Encode(base + QStringLiteral("/cloud/pdfs/") + name.captured(1)));
    // The & in the company name has to be encoded, or it would end the text parameter early. The
    // shortener's reply ended in a line break, which must be gone from the link in the message.
    EXPECT_EQ(QString::fromLatin1(seen[2].target),
              QStringLiteral("/sms?mobile=") + Http::Encode(QStringLiteral("98765 43210")) + QStringLiteral("&text=") +
                  Http::Encode(QStringLiteral("Bill No. O-7 Dated : 05-12-2026 Amount = 0.00 Download from : https://sho.rt/x1 "
                                              "Thanks From : Test & SonsSoftware Provied By :dealer.example")));
    // A failed upload: no link, no SMS, and the failure is shown.
    uploadFails = true;
    w->cmdPDFSMS->click();
    // Three requests from the first run plus the failed upload make 4, so neither the shortener
    // nor the gateway was called.
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("The bill could not be uploaded")));
    Clock::setNow(QDateTime());
}

// Reads the written workbook back and checks how missing values appear, which depends on the
// column.
TEST_F(PrintBillTest, ItemWorkbookHasTheHeadingsAndEachCellKind)
{
    const QStringList headings = BillWorkbook::Headings();
    // An ASSERT, because the lines below index into the list. The list counts from 0 and the sheet
    // from 1, so entry 39 is the heading of column 40.
    ASSERT_EQ(headings.size(), 43);
    EXPECT_EQ(headings.at(2), QStringLiteral("1st Sub Item Title"));
    EXPECT_EQ(headings.at(37), QStringLiteral("Additional Tax On "));
    EXPECT_EQ(headings.at(39), QStringLiteral("2nd Subitem Title"));
    // The first item has NULL in the company, price and HSN columns, the second has them filled,
    // and the third belongs to another bill and must not appear.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, ItemName, ItemCompanyName, Qty, SelectedPrice, HSNCode, SGSTPercentage, OT10) "
                                   "VALUES (12, 'Shirt', NULL, '2', NULL, NULL, 2.5, 'Slim'), (12, 'Trouser', 'Raymond', '1', 800, '6203', 6, NULL), "
                                   "(13, 'Other bill', '', '1', 1, '1', 1, '')"));
    auto *w = open();
    w->txtVoucherID->setText(QStringLiteral("12"));
    w->cmdExcel->click();
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    const XlsxReader sheet(UrlOpener::History()[0]);
    for (int c = 1; c <= 43; ++c)
        EXPECT_EQ(sheet.text(1, c), headings.at(c - 1)) << c;
    // The heading row and the two items of bill 12.
    EXPECT_EQ(sheet.usedRowCount(), 3);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("Shirt"));
    EXPECT_TRUE(sheet.cell(2, 2).isEmpty());  // empty text
    // A missing price is written as the number 0, while a missing company or HSN code shows no
    // value.
    EXPECT_EQ(sheet.cell(2, 7).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(sheet.cell(2, 7).number, 0.0);
    EXPECT_EQ(sheet.cell(2, 33).kind, XlsxCell::Kind::Empty);  // an empty HSN code leaves the cell empty
    EXPECT_EQ(sheet.cell(2, 34).number, 2.5);
    EXPECT_EQ(sheet.text(2, 32), QStringLiteral("Slim"));
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("Raymond"));
    EXPECT_EQ(sheet.text(3, 33), QStringLiteral("6203"));
    EXPECT_EQ(sheet.cell(3, 7).number, 800.0);
    // The last four columns have headings, but their cells in the item row stay empty.
    for (int c = 40; c <= 43; ++c)
        EXPECT_EQ(sheet.cell(2, c).kind, XlsxCell::Kind::Empty);

    // No voucher: the heading row only.
    w->txtVoucherID->clear();
    w->cmdExcel->click();
    // The history now holds both workbooks, so the newest is taken from its end.
    EXPECT_EQ(XlsxReader(UrlOpener::History().back()).usedRowCount(), 1);
}
