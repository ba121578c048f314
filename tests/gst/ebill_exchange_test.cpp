// The E-Bill: the sheet's 43 headings and cell kinds, its name from the
// clock, the upload and the registration at a local exchange service, and
// that a refused upload or an answer that is no ID is told, not shown as
// an E-Bill ID.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "EBillFixture.h"
#include "common/Facades.h"
#include "common/XlsxReader.h"
#include "gst/EBillActions.h"
#include "gst/EBillSheet.h"
#include "printing/BillWorkbook.h"

namespace {

using EBillTest::BillFixture;

// Follows the E-Bill from the sheet to the answer of the exchange service. The text rules are
// checked without a database; the sheet is written from the bill's lines and read back cell by
// cell; the exchange is played by a local server whose recorded requests are compared with the
// outcome. Sheet name and label both take their time from the clock, so it is fixed before each
// fixture test. A server must be running before the service addresses are set, because its port is
// part of them.
class EBillTestCase : public BillFixture {
protected:
    void SetUp() override
    {
        BillFixture::SetUp();
        // Day and month differ, so swapping them would show, and an hour past noon tells a 24-hour
        // clock from a 12-hour one: the name has 21, not 09.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(21, 7, 9)));
    }
    // The sheet copied under an .xlsx name, as the reader takes it.
    XlsxReader readBack(const QString &path)
    {
        const QString copy = path + QStringLiteral("x");
        // QFile::copy does not overwrite. Without the removal a second call for the same path
        // would read the copy left by the first, and the check of the bill without lines would
        // still see three rows.
        QFile::remove(copy);
        QFile::copy(path, copy);
        return XlsxReader(copy);
    }
};

// The defaults describe a successful exchange, so a case states only what goes wrong. The status
// applies to the upload alone; the registration answers 200 even when its reply is an error page.
struct ExchangeScript {
    int uploadStatus = 200;
    QByteArray reply = "EB-20240305-0042";
};

LocalHttpServer::Handler exchange(const ExchangeScript &s)
{
    // The script is captured by value, so the handler does not depend on the caller's object
    // staying alive or unchanged.
    return [s](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/extra/fileuploadexcel.php"))
            return {s.uploadStatus, "text/plain", "uploaded"};
        // Any request other than the upload gets the registration's reply. The upload is matched
        // by the start of its target because a query follows the path.
        return {200, "text/plain", s.reply};
    };
}

}  // namespace

// Uses no fixture, as these rules work on their arguments alone, with times passed in and not
// taken from the clock.
TEST(EBillSheetRules, HeadingsNamePostBodyAndIds)
{
    const QStringList h = BillWorkbook::Headings();
    ASSERT_EQ(h.size(), 43);
    EXPECT_EQ(h.first(), QStringLiteral("ItemName"));
    EXPECT_EQ(h.at(2), QStringLiteral("1st Sub Item Title"));
    EXPECT_EQ(h.at(21), QStringLiteral("Barcode"));
    EXPECT_EQ(h.at(31), QStringLiteral("Additional Field 10"));
    // The trailing space belongs to the heading. Positions count from 0 here, so this is column 38
    // of the sheet.
    EXPECT_EQ(h.at(37), QStringLiteral("Additional Tax On "));
    EXPECT_EQ(h.at(38), QStringLiteral("TaxSystem"));
    EXPECT_EQ(h.last(), QStringLiteral("5th Subitem Title"));

    // The name is day, month, year, hour, minute and second, zero-filled and without separators: 5
    // March 2024, 14:07:09 becomes 05032024140709.
    EXPECT_EQ(EBillSheet::SheetName(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("05032024140709"));
    EXPECT_EQ(EBillSheet::SheetName(QDateTime(QDate(2024, 3, 5), QTime(21, 7, 9))), QStringLiteral("05032024210709"));
    EXPECT_EQ(EBillSheet::PostBody(QStringLiteral("05032024210709")),
              QByteArray(R"(mydata={"type":"table","name":"Admission","data":[{"pt":"05032024210709.xls","filename":"05032024210709"}]})"));

    // A host without a scheme gets https and loses its trailing slash, so the path's own slash is
    // not doubled. A scheme already given is kept, and an empty host gives an empty address
    // instead of a bare path.
    EXPECT_EQ(EBillSheet::ServiceAddress(QStringLiteral("bills.example.in/"), QStringLiteral("/x?")), QStringLiteral("https://bills.example.in/x?"));
    EXPECT_EQ(EBillSheet::ServiceAddress(QStringLiteral("http://bills.example.in"), QStringLiteral("/x?")), QStringLiteral("http://bills.example.in/x?"));
    EXPECT_EQ(EBillSheet::ServiceAddress(QString(), QStringLiteral("/x?")), QString());

    struct Case {
        const char *reply;
        bool id;
    };
    // The last two replies sit on either side of the length limit: 64 characters are accepted, 65
    // are not. Markup and line breaks are refused at any of the lengths tried.
    const std::vector<Case> ids = {{"EB-42", true}, {"", false}, {"<html>error</html>", false}, {"one\ntwo", false},
                                   {"0123456789012345678901234567890123456789012345678901234567890123", true},
                                   {"01234567890123456789012345678901234567890123456789012345678901234", false}};
    for (const Case &c : ids)
        EXPECT_EQ(EBillSheet::IsEBillId(QString::fromLatin1(c.reply)), c.id) << c.reply;
    EXPECT_EQ(EBillSheet::ResultText(QStringLiteral("EB-42"), QDateTime(QDate(2024, 3, 5), QTime(21, 7, 9))),
              QStringLiteral("E-Bill ID : EB-42 Date : 05-03-2024 21:07:09"));
}

TEST_F(EBillTestCase, SheetCellsHaveTheirKinds)
{
    set("Inventory", "MRP", QVariant());
    set("Inventory", "OT3", QStringLiteral("Slim"));
    set("Inventory", "HSNCode", QVariant(), QStringLiteral("ItemId = 2"));
    set("Inventory", "BasicPrice", 450.0);
    const QString path = home() + QStringLiteral("/sheet.xls");
    EBillSheet::Write(gCompanyDb, kBill, path);
    const XlsxReader x = readBack(path);
    // One header row and the bill's two lines.
    EXPECT_EQ(x.usedRowCount(), 3);
    // The reader counts rows and columns from 1, the list of headings from 0.
    for (int c = 1; c <= 43; ++c)
        EXPECT_EQ(x.text(1, c), BillWorkbook::Headings().at(c - 1)) << c;
    using K = XlsxCell::Kind;
    struct Case {
        int row, column;
        K kind;
        const char *text;
    };
    // The quantity in column 4 is text while the price in column 7 is a number. Column 33 holds
    // the HSN code as text in row 2 and is empty in row 3, whose code was set to NULL above.
    const std::vector<Case> cells = {
        {2, 1, K::Text, "Shirt"},     {2, 2, K::Text, "Raymond"}, {2, 4, K::Text, "2"},      {3, 4, K::Text, "2.5"},
        {2, 7, K::Number, "500"},     {2, 9, K::Number, "0"},     {2, 11, K::Text, "0"},     {2, 13, K::Text, "0"},
        {2, 14, K::Number, "0"},      {2, 15, K::Empty, ""},      {2, 25, K::Text, "Slim"},  {2, 33, K::Text, "6205"},
        {3, 33, K::Empty, ""},        {2, 34, K::Number, "2.5"},  {2, 39, K::Text, "GST"},   {2, 40, K::Empty, ""},
    };
    for (const Case &c : cells) {
        // Kind and text are both needed: a text cell and a number cell holding 500 read back as
        // the same text.
        EXPECT_EQ(x.cell(c.row, c.column).kind, c.kind) << c.row << "," << c.column;
        EXPECT_EQ(x.text(c.row, c.column), QLatin1String(c.text)) << c.row << "," << c.column;
    }

    // A bill without lines: the header row alone.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Inventory"));
    // Writes to the same path again, so the count of 1 also shows that no rows of the earlier
    // sheet remain.
    EBillSheet::Write(gCompanyDb, kBill, path);
    EXPECT_EQ(readBack(path).usedRowCount(), 1);
}

TEST_F(EBillTestCase, SheetIsUploadedThenRegistered)
{
    ExchangeScript script;
    LocalHttpServer server(exchange(script));
    Settings::setValue(QStringLiteral("Services/BillExchangeUploadAddress"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    Settings::setValue(QStringLiteral("Services/BillExchangePostAddress"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    const EBillActions::EBillOutcome o = EBillActions::GenerateEBill(gCompanyDb, kBill);
    EXPECT_TRUE(o.box.text.isEmpty()) << o.box.text.toStdString();
    // The date and time are those of the fixed clock, not part of the service's reply.
    EXPECT_EQ(o.label, QStringLiteral("E-Bill ID : EB-20240305-0042 Date : 05-03-2024 21:07:09"));
    EXPECT_EQ(QFileInfo(o.sheetPath).fileName(), QStringLiteral("05032024210709.xls"));

    const auto rqs = server.requests();
    // Stops the test here if a request is missing, since the lines below index into the list. The
    // order counts too: upload first, registration second.
    ASSERT_EQ(rqs.size(), 2u);
    EXPECT_EQ(rqs[0].target, QByteArray("/extra/fileuploadexcel.php?&photo=1&compid=1&studentid=2"));
    QFile sheet(o.sheetPath);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QByteArray bytes = sheet.readAll();
    // The uploaded part is compared with the file left on disk, byte for byte. Including the line
    // end and the two dashes of the next boundary shows that nothing is cut off or added after the
    // sheet.
    EXPECT_TRUE(rqs[0].body.contains("Content-Disposition: form-data; name=\"myfile\"; filename=\"05032024210709.xls\"\r\n"
                                     "Content-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--"));
    EXPECT_TRUE(rqs[0].headers.contains("Content-Type: multipart/form-data, boundary="));
    EXPECT_EQ(rqs[1].target, QByteArray("/extra/tstebillapi.php?"));
    // The registration names the sheet just uploaded, which is the only link between the two
    // requests.
    EXPECT_EQ(rqs[1].body, EBillSheet::PostBody(QStringLiteral("05032024210709")));
    EXPECT_TRUE(rqs[1].headers.contains("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(rqs[1].headers.contains("User-Agent: Firefox 3.6.4"));
}

TEST_F(EBillTestCase, RefusalsAreToldAndNoIdIsShown)
{
    // The number of requests shows how far the exchange went: a refused upload ends after 1, so
    // nothing is registered, while a bad reply is found only after 2.
    struct Case {
        const char *what;
        ExchangeScript script;
        size_t requests;
        const char *told;
    };
    ExchangeScript refused;
    refused.uploadStatus = 500;
    ExchangeScript page;
    page.reply = "<html><body>Fatal error</body></html>";
    ExchangeScript empty;
    empty.reply = "";
    const std::vector<Case> cases = {
        {"upload refused", refused, 1, "could not be uploaded"},
        {"error page", page, 2, "did not answer with an E-Bill ID"},
        {"empty reply", empty, 2, "did not answer with an E-Bill ID"},
    };
    for (const Case &c : cases) {
        // Each round has a server of its own, with its own port and an empty request list, so both
        // addresses are set again inside the loop.
        LocalHttpServer server(exchange(c.script));
        Settings::setValue(QStringLiteral("Services/BillExchangeUploadAddress"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        Settings::setValue(QStringLiteral("Services/BillExchangePostAddress"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        const EBillActions::EBillOutcome o = EBillActions::GenerateEBill(gCompanyDb, kBill);
        EXPECT_TRUE(o.label.isEmpty()) << c.what;
        EXPECT_TRUE(o.box.text.contains(QLatin1String(c.told))) << c.what << ": " << o.box.text.toStdString();
        EXPECT_EQ(server.requests().size(), c.requests) << c.what;
    }
    // Only the upload address is emptied. The registration address is still filled, so the missing
    // upload host is enough to stop the exchange.
    Settings::setValue(QStringLiteral("Services/BillExchangeUploadAddress"), QString());
    const EBillActions::EBillOutcome noHost = EBillActions::GenerateEBill(gCompanyDb, kBill);
    EXPECT_EQ(noHost.box.text, QStringLiteral("Invalid Host"));
    EXPECT_EQ(noHost.box.title, QStringLiteral("ERROR"));
    EXPECT_EQ(noHost.box.style, MsgBox::vbCritical);
}
