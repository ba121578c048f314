// The bill print dialog's four panels on a saved order, driven through the
// real wiring against a local provider and exchange service: e-invoice
// (refused, then generated with its QR picture), e-way bill, E-Bill, and
// the JSON file label.

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "EBillFixture.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "printing/frmPrintBill.h"

namespace {

using EBillTest::BillFixture;

// Clicks through the print dialog as a user would and checks what each panel shows, stores or
// opens. One local server plays both the e-invoice provider and the exchange service, telling
// requests apart by the start of their target. The panels are used in turn in one window, so the
// bill carries the results of earlier steps into later ones. Message boxes and opened files are
// read from recorded histories.
class EBillPanelsWindowTest : public BillFixture {};

}  // namespace

TEST_F(EBillPanelsWindowTest, EachPanelActsOnTheBill)
{
    QByteArray providerBody = R"({"success":false,"message":"Invalid GSTIN of the buyer"})";
    // The body is captured by reference, so assigning a new text to it changes the next e-invoice
    // answer without a second server. It is declared first and therefore outlives the handler.
    LocalHttpServer server([&providerBody](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"tok"})"};
        if (rq.target.startsWith("/enriched/ewb"))
            return {200, "application/json",
                    R"({"success":true,"message":"E-Way Bill is generated successfully","result":{"ewayBillNo":331001234567,"ewayBillDate":"05/06/2025 02:10:00 PM"}})"};
        if (rq.target.startsWith("/enriched/ei"))
            return {200, "application/json", providerBody};
        if (rq.target.startsWith("/extra/fileuploadexcel.php"))
            return {200, "text/plain", "ok"};
        // Whatever matched no prefix above is taken as the registration of the E-Bill.
        return {200, "text/plain", "EB-77"};
    });
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QStringLiteral("/")));
    Settings::setValue(QStringLiteral("Services/BillExchangeUploadAddress"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    Settings::setValue(QStringLiteral("Services/BillExchangePostAddress"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET YN1 = 1"));
    // The date and time in the E-Bill label further down come from this clock.
    Clock::setNow(QDateTime(QDate(2025, 6, 5), QTime(14, 7, 9)));

    auto *w = Windows::Show<frmPrintBill>();
    w->txtVoucherID->setText(QStringLiteral("7"));
    w->resize(560, 620);

    // The e-invoice panel: a refusal goes to the lower box, a success shows the picture.
    w->cmdFreePDF[3]->click();
    // isVisibleTo asks whether the widget would show if the window did, so the result does not
    // depend on the window really being on screen.
    EXPECT_TRUE(w->fraEInvoice->isVisibleTo(w));
    EXPECT_FALSE(w->fraEBill->isVisibleTo(w));
    w->cmdGenerate->click();
    EXPECT_EQ(w->txtEInvError[1]->toPlainText(), QStringLiteral("Invalid GSTIN of the buyer"));
    EXPECT_FALSE(w->fraEInvQRCode->isVisibleTo(w));
    // From here on the provider accepts the same bill that it refused a moment ago.
    providerBody = R"({"success":true,"message":"IRN generated successfully","result":{"AckNo":112010036563310,"AckDt":"2025-06-05 14:07:00","Irn":"6c0f3b1f0a8d5e2c9b7a4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3b"}})";
    w->chkEway->setChecked(false);
    w->cmdGenerate->click();
    EXPECT_TRUE(w->cmdGenerate->isEnabled());
    EXPECT_TRUE(w->fraEInvQRCode->isVisibleTo(w));
    EXPECT_TRUE(w->imgQRCode->isVisibleTo(w));
    EXPECT_FALSE(w->imgQRCode->pixmap().isNull());
    // The text has single line feeds here although the message is built with CRLF, because
    // QPlainTextEdit returns its lines joined by a line feed.
    EXPECT_TRUE(w->txtEInvError[0]->toPlainText().startsWith(QStringLiteral("IRN generated successfully\n\nAckNo : 112010036563310")));
    // The acknowledgement number is stored with the voucher as well as shown.
    EXPECT_EQ(voucherValue("TagNo").toString(), QStringLiteral("112010036563310"));
    SaveWindowPng(w, QStringLiteral("frmPrintBill-einvoice"));

    // The e-way bill panel.
    w->cmdFreePDF[2]->click();
    // The box stays hidden until there is an answer to show, so its visibility after the click
    // proves that this click filled it.
    EXPECT_FALSE(w->txtEwayError->isVisibleTo(w));
    w->cmdAutoEwayBill->click();
    EXPECT_TRUE(w->txtEwayError->isVisibleTo(w));
    EXPECT_TRUE(w->txtEwayError->toPlainText().contains(QStringLiteral("E-Way Bill No : 331001234567")));
    SaveWindowPng(w, QStringLiteral("frmPrintBill-eway"));

    // The E-Bill panel.
    w->cmdFreePDF[1]->click();
    w->cmdGenerateEBill->click();
    EXPECT_EQ(w->lblEBill->text(), QStringLiteral("E-Bill ID : EB-77 Date : 05-06-2025 14:07:09"));
    SaveWindowPng(w, QStringLiteral("frmPrintBill-ebill"));

    // The JSON label: the file is written and opened on Yes.
    EXPECT_TRUE(w->lblJSON->isVisibleTo(w));
    // The answer has to be waiting before the event is sent, because the question is asked while
    // the event is being handled.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    const QPointF at(4, 4);
    // A QLabel has no click method, so the mouse release is made by hand. sendEvent returns only
    // after it has been handled, which lets the results be checked at once.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->lblJSON->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->lblJSON, &release);
    // back() on an empty history would be undefined, so the test ends here if no box was shown.
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("JSON File Sucessfully"));
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], ProgramFolder::path(QStringLiteral("JSON/ewb_A-12_0000.json")));

    // A failing check: the list of gaps, no file opened.
    set("Voucher", "EWBSubType", QStringLiteral(""));
    // sendEvent does not take ownership, so the same event object on the stack can be sent a
    // second time.
    QApplication::sendEvent(w->lblJSON, &release);
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("E-Way Bill Data Validation"));
    // Still the one file from before: the failed check ended with the message and opened nothing.
    EXPECT_EQ(UrlOpener::History().size(), 1u);

    w->cmdFreePDF[0]->click();
    SaveWindowPng(w, QStringLiteral("frmPrintBill-whatsapp"));
    Windows::Close(w);
}
