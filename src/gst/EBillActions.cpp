/*
 * Carries out four actions on one bill and hands the result back as data: an e-invoice or an e-way
 * bill obtained from the GST provider, an e-way JSON file, and an E-Bill sheet sent to a bill
 * exchange service. Messages are not shown here; the box to show is put into the outcome, and
 * exceptions are turned into such a box. The two provider actions share one order: login,
 * document, token and request, reading the answer, saving on the Voucher row, then in the print
 * tables of the catalog. The provider's part is not undone when a later save fails, so that
 * failure's message quotes the numbers given.
 */
#include "gst/EBillActions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/GstProvider.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "common/modQRCode.h"
#include "common/modWeb.h"
#include "company/modCompanyInfo.h"
#include "gst/EBillData.h"
#include "gst/EBillSheet.h"
#include "gst/EInvoiceDocument.h"
#include "gst/EwayBillFile.h"
#include "gst/EwayBillRequest.h"
#include "gst/ProviderReply.h"

namespace EBillActions {

namespace {

Box infoBox(const QString &text)
{
    return {text, MsgBox::vbInformation, QLatin1String("")};
}

Box errorBox(int number, const QString &description)
{
    return {ErrorText(number, description), MsgBox::vbCritical, QString()};
}

// A failure of the provider's service: its text alone, which names the
// service and what went wrong, as ShowWebFailure shows it.
Box webFailureBox(const QString &text, bool cancelled)
{
    return {text, WebFailureStyle(cancelled), QLatin1String("")};
}

// An answer of the provider's that can't be stored: its reason alone, no
// error number above it, as the critical box (nothing was stored).
Box unusableAnswerBox(const QString &text)
{
    return {text, MsgBox::vbCritical, QLatin1String("")};
}

Box errorBox(const std::exception &e)
{
    return {ErrorBoxText(e), MsgBox::vbCritical, QString()};
}

struct ProviderLogin {
    // The password is held as Unprotect returned it, not as the company row stores it.
    QString user, password;
};

// The company's provider login, read afresh; an empty user name or password
// stops the press with the operation's own message.
std::optional<ProviderLogin> readProviderLogin(const Db &company, const QString &what, Box *stop)
{
    // *stop is written only when the result is empty, so callers test the result and not the box.
    // The operation's name goes into the prompt: "E-Way" gives "Enter E-Way UserName".
    ProviderLogin l;
    const std::optional<QSqlRecord> c = EBillData::CompanyRow(company);
    l.user = EBillData::Text(c, "Add27");
    // The test for an empty password comes after Unprotect, so it judges the password itself and
    // not its stored form.
    l.password = CompanyInfo::Unprotect(EBillData::Text(c, "Add28"));
    if (l.user.isEmpty()) {
        *stop = infoBox(QStringLiteral("Enter %1 UserName").arg(what));
        return std::nullopt;
    }
    if (l.password.isEmpty()) {
        *stop = infoBox(QStringLiteral("Enter %1 Password").arg(what));
        return std::nullopt;
    }
    return l;
}

// Token, then the business request; a failure of either is the press's
// error box (the provider's refusals come back as answers).
std::optional<JsonValue> askProvider(const QString &path, const QByteArray &userHeader, const ProviderLogin &login,
                                     const QString &text, Box *failure)
{
    // A token is asked for on each call. Without one the business request is not sent, so a
    // failure at this point means that nothing was generated.
    const GstProvider::Token token = GstProvider::GetToken();
    if (!token.ok) {
        *failure = webFailureBox(token.error, token.cancelled);
        return std::nullopt;
    }
    const GstProvider::Answer a = GstProvider::PostRequest(path, userHeader, login.user, login.password, text, token.token);
    if (!a.ok) {
        *failure = webFailureBox(a.error, a.cancelled);
        return std::nullopt;
    }
    // Reached for an answer of either kind, a refusal included, so the caller has to test it with
    // GstProvider::Succeeded before it reads numbers from it.
    return a.object;
}

bool isAllDigits(const QString &s)
{
    // The loop below would let an empty text pass, so that is refused first, along with texts too
    // long to serve as a number.
    if (s.isEmpty() || s.size() > 64)
        return false;
    // Only the characters 0 to 9 count, whereas QChar::isDigit would also take the digits of other
    // scripts. The text becomes a file name, so this also keeps slashes and dots out of the path.
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

// The QR picture of the IRN under Images/, named by the acknowledgement
// number when that is a plain number. Gives the path, or a reason.
QString writeQrPicture(const QString &ackNo, const QString &irn, QString *why)
{
    // Each failure in here fills *why and gives an empty path instead of throwing. The bill
    // already has its numbers saved by then, and a missing picture must not make the press look
    // failed.
    if (!isAllDigits(ackNo)) {
        *why = QStringLiteral("The acknowledgement number is not a plain number, so no QR picture was saved for the bill.");
        return {};
    }
    const QString folder = ProgramFolder::path(QStringLiteral("Images"));
    // The folder is made only when it is missing, and the message appears only when making it
    // fails too.
    if (!QDir().exists(folder) && !ProgramFolder::MakeOwnerOnlyDir(folder)) {
        *why = QStringLiteral("The folder %1 could not be made, so no QR picture was saved for the bill.").arg(folder);
        return {};
    }
    const QString path = folder + QLatin1Char('/') + ackNo + QStringLiteral(".jpg");
    if (!MakeQRCodeBitmap(path, irn)) {
        *why = QStringLiteral("The QR picture %1 could not be written.").arg(path);
        return {};
    }
    return path;
}

// A write that failed after the provider's success: the numbers it gave
// are in the message, so that nothing generated is lost.
Box savedNumbersBox(const QString &what, const QString &numbers, const std::exception &e)
{
    return {what + QStringLiteral("\rNote these numbers given by the GST portal:\r") + numbers + QStringLiteral("\r\r") + ErrorBoxText(e),
            MsgBox::vbCritical, QString()};
}

}  // namespace

ProviderOutcome GenerateEInvoice(const Db &company, const Db &catalog, qint64 voucherId, bool withEwayBill)
{
    // In the outcome, refused means that the provider answered no, and done that its numbers were
    // read. done stays true when a later save fails, so it can come together with a box. A box
    // without done tells of a stop before the numbers were read.
    ProviderOutcome out;
    try {
        const std::optional<ProviderLogin> found = readProviderLogin(company, QStringLiteral("E-Invoice"), &out.box);
        if (!found)
            return out;
        const ProviderLogin &login = *found;
        const EInvoiceDocument::Document doc = EInvoiceDocument::Build(company, voucherId, withEwayBill);
        if (doc.missingAddress2) {
            out.box = infoBox(QStringLiteral("Enter Address 2 In Company Info..."));
            return out;
        }
        const QString text = EInvoiceDocument::RequestText(doc);
        // Copied before sending, so the exact request text can be pasted and looked at whatever
        // the answer is, even if none comes.
        Clipboard::SetText(text);
        const std::optional<JsonValue> answer =
            askProvider(QStringLiteral("/enriched/ei/api/invoice"), "user_name", login, text, &out.box);
        if (!answer)
            return out;
        // A refusal is no error box: the provider's own words go into message, and neither
        // database is touched.
        if (!GstProvider::Succeeded(*answer, QStringLiteral("IRN generated successfully"))) {
            out.refused = true;
            out.message = (*answer)[QStringLiteral("message")].toString();
            return out;
        }
        const ProviderReply::EInvoice given = ProviderReply::ReadEInvoice(*answer, withEwayBill);
        // An answer that reports success but gives no usable numbers ends here, before done is set
        // and before the first write.
        if (!given.ok) {
            out.box = unusableAnswerBox(given.error);
            return out;
        }
        // The outcome is filled before the saves, so the caller has the numbers even if one of
        // them fails.
        out.done = true;
        out.number = given.ackNo;
        out.date = given.ackDate;
        out.irn = given.irn;
        // These two have a meaning only when withEwayBill is true, so each use below stands behind
        // that test.
        const QString &ewbNo = given.ewbNo;
        const QString &ewbDt = given.ewbDate;
        out.panelText = EInvoiceDocument::SuccessText(out.number, out.date, out.irn);
        const QString numbers = QStringLiteral("AckNo : %1\rAckDt : %2\rIRN : %3").arg(out.number, out.date, out.irn) +
                                (withEwayBill ? QStringLiteral("\rE-Way Bill No : %1\rE-Way Bill Dt : %2").arg(ewbNo, ewbDt) : QString());
        try {
            DbTransaction t(company);
            // The acknowledgement and the e-way bill numbers share one transaction, so the bill
            // does not end up with only one of them. A throw leaves the block before the commit.
            company.exec(QStringLiteral("UPDATE Voucher SET TagNo = ?, ContractDate = ?, OM4 = ? WHERE VoucherID = ?"),
                         {out.number, out.date, out.irn, voucherId});
            if (withEwayBill)
                company.exec(QStringLiteral("UPDATE Voucher SET EWBNo = ?, EwbDate = ? WHERE VoucherID = ?"), {ewbNo, ewbDt, voucherId});
            t.commit();
        } catch (const std::exception &e) {
            // Returning here skips the picture and the print tables, so the print does not take on
            // numbers that the bill itself lacks.
            out.box = savedNumbersBox(QStringLiteral("The e-invoice was generated but could not be saved on the bill."), numbers, e);
            return out;
        }
        QString why;
        out.qrPath = writeQrPicture(out.number, out.irn, &why);
        // Stays empty when no picture was made or its file cannot be opened. The earlier picture
        // is still deleted below, and then no new row takes its place.
        QByteArray picture;
        if (!out.qrPath.isEmpty()) {
            QFile f(out.qrPath);
            if (f.open(QIODevice::ReadOnly))
                picture = f.readAll();
        }
        try {
            // A transaction of its own, as the catalog is another Db: if it fails, the bill keeps
            // its numbers. Numbers, removal of the old picture and the new picture are committed
            // together, so a print cannot pair new numbers with an old picture.
            DbTransaction t(catalog);
            // There is no WHERE, so all rows that Printing holds at this moment take the numbers;
            // an empty table is simply left as it is.
            catalog.exec(QStringLiteral("UPDATE Printing SET OM23 = ?, OM24 = ?, OM25 = ?"), {out.number, out.date, out.irn});
            if (withEwayBill)
                catalog.exec(QStringLiteral("UPDATE Printing SET OT10 = ?, OT16 = ?"), {ewbNo, ewbDt});
            // Only an earlier e-invoice picture goes: the measurement and
            // UPI rows of the print stay.
            catalog.exec(QStringLiteral("DELETE FROM Printing1 WHERE P2 IS NOT NULL"));
            if (!picture.isEmpty())
                catalog.exec(QStringLiteral("INSERT INTO Printing1 (T10, P2) VALUES (?, ?)"), {DbValue::text(doc.billNo), picture});
            t.commit();
        } catch (const std::exception &e) {
            out.box = savedNumbersBox(QStringLiteral("The e-invoice was saved on the bill, but the bill's print could not take it."), numbers, e);
            return out;
        }
        // Only now, after both saves, is a missing picture reported, and as information: done
        // stays true and the numbers are stored.
        if (!why.isEmpty())
            out.box = infoBox(why);
    } catch (const std::exception &e) {
        // Takes what the inner blocks do not handle, such as a failure while reading the login or
        // building the document.
        out.box = errorBox(e);
    }
    return out;
}

ProviderOutcome GenerateEwayBill(const Db &company, const Db &catalog, qint64 voucherId)
{
    ProviderOutcome out;
    try {
        const std::optional<ProviderLogin> found = readProviderLogin(company, QStringLiteral("E-Way"), &out.box);
        if (!found)
            return out;
        const ProviderLogin &login = *found;
        // The state code comes from a global and not from the company argument, so both must
        // belong to the same company when this runs.
        const EwayBillRequest::Document doc = EwayBillRequest::Build(company, voucherId, gCompanyStateCode);
        if (doc.billNoMissing) {
            out.box = errorBox(94, QStringLiteral("The bill has no bill number; nothing was sent."));
            return out;
        }
        const QString text = EwayBillRequest::RequestText(doc);
        Clipboard::SetText(text);
        const std::optional<JsonValue> answer =
            askProvider(QStringLiteral("/enriched/ewb/ewayapi?action=GENEWAYBILL"), "username", login, text, &out.box);
        if (!answer)
            return out;
        Clipboard::SetText(text);
        // Read before the success test because both branches use it: a refusal passes it on as the
        // reason, a success puts it into the panel text.
        const QString message = (*answer)[QStringLiteral("message")].toString();
        if (!GstProvider::Succeeded(*answer, QStringLiteral("E-Way Bill is generated successfully"))) {
            out.refused = true;
            out.message = message;
            return out;
        }
        const ProviderReply::EwayBill given = ProviderReply::ReadEwayBill(*answer);
        if (!given.ok) {
            out.box = unusableAnswerBox(given.error);
            return out;
        }
        out.done = true;
        out.number = given.number;
        out.date = given.date;
        out.panelText = EwayBillRequest::SuccessText(message, out.number, out.date);
        // Made before the saves, as either failure box below quotes it.
        const QString numbers = QStringLiteral("E-Way Bill No : %1\rE-Way Bill Dt : %2").arg(out.number, out.date);
        // The bill comes first and the print second, as in GenerateEInvoice. If this save fails,
        // the print is not tried; if only the print fails, the bill already holds the number.
        // There is no picture step, so Printing1 stays untouched.
        try {
            DbTransaction t(company);
            company.exec(QStringLiteral("UPDATE Voucher SET EWBNo = ?, EwbDate = ? WHERE VoucherID = ?"), {out.number, out.date, voucherId});
            t.commit();
        } catch (const std::exception &e) {
            out.box = savedNumbersBox(QStringLiteral("The e-way bill was generated but could not be saved on the bill."), numbers, e);
            return out;
        }
        try {
            DbTransaction t(catalog);
            catalog.exec(QStringLiteral("UPDATE Printing SET OT10 = ?, OT16 = ?"), {out.number, out.date});
            t.commit();
        } catch (const std::exception &e) {
            out.box = savedNumbersBox(QStringLiteral("The e-way bill was saved on the bill, but the bill's print could not take it."), numbers, e);
            return out;
        }
    } catch (const std::exception &e) {
        out.box = errorBox(e);
    }
    return out;
}

FileOutcome WriteEwayJsonFile(const Db &company, qint64 voucherId)
{
    FileOutcome out;
    try {
        const QString folder = ProgramFolder::path(QStringLiteral("JSON"));
        if (!QDir().exists(folder))
            ProgramFolder::MakeOwnerOnlyDir(folder);
        // The problems come as one text, and an empty one means there are none. With a problem the
        // press ends before Build, so no file is written and openPath stays empty.
        const QString problems = EwayBillFile::Validation(company, voucherId);
        if (!problems.isEmpty()) {
            out.box = {problems, MsgBox::vbInformation, EwayBillFile::ValidationTitle()};
            return out;
        }
        const EwayBillFile::File f = EwayBillFile::Build(company, voucherId, gCompanyStateCode);
        out.openPath = EwayBillFile::Write(f, folder);
        // The file is already written when this question goes out, so the answer can only decide
        // what happens with it next.
        out.box = {EwayBillFile::CreatedQuestion(f.name, folder), MsgBox::vbYesNo | MsgBox::vbQuestion,
                   QStringLiteral("JSON File Sucessfully")};
    } catch (const std::exception &e) {
        // The path may have been set before something later threw. Clearing it keeps an error box
        // from going out together with a file to open.
        out.openPath.clear();
        out.box = errorBox(e);
    }
    return out;
}

EBillOutcome GenerateEBill(const Db &company, qint64 voucherId)
{
    EBillOutcome out;
    // Failures of the service are shown as information. The number is the response's status, or 0
    // where there is no failed response to take one from.
    const auto fail = [&out](int number, const QString &text) { out.box = {ErrorText(number, text), MsgBox::vbInformation, QLatin1String("")}; };
    try {
        // The name is taken from the clock once and then used for the file, the upload and the
        // post body. That ties the registration to the uploaded sheet; asking the clock again
        // could give a different name.
        const QString name = EBillSheet::SheetName(Clock::now());
        const QString folder = ProgramFolder::path(QStringLiteral("Temp"));
        // Thrown instead of returned, so the catch at the end makes the box, as it does for the
        // other exceptions in this function.
        if (!QDir().exists(folder) && !ProgramFolder::MakeOwnerOnlyDir(folder))
            throw std::runtime_error(QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
        // Set before the sheet is written, so the path is in the outcome even when a later stage
        // fails.
        out.sheetPath = folder + QLatin1Char('/') + name + QStringLiteral(".xls");
        EBillSheet::Write(company, voucherId, out.sheetPath);

        const QString uploadAddress = EBillSheet::ServiceAddress(Settings::text(QStringLiteral("Services/BillExchangeUploadAddress")),
                                                                 QStringLiteral("/extra/fileuploadexcel.php?&photo=1&compid=1&studentid=2"));
        const UrlParts parts = SplitUrl(uploadAddress);
        if (parts.Host.isEmpty()) {
            out.box = {QStringLiteral("Invalid Host"), MsgBox::vbCritical, QStringLiteral("ERROR")};
            return out;
        }
        // The sheet is read back from disk, so the upload carries the bytes that were really
        // written.
        const QByteArray request = BuildUploadRequest(ReadFileBytes(out.sheetPath), parts, QStringLiteral("myfile"),
                                                      name + QStringLiteral(".xls"), QStringLiteral("application/octet-stream"));
        const Http::Response up = SendUploadRequest(parts, request);
        if (!up.ok) {
            fail(int(up.status), QStringLiteral("The E-Bill could not be uploaded: %1").arg(up.error));
            return out;
        }

        const QString postAddress = EBillSheet::ServiceAddress(Settings::text(QStringLiteral("Services/BillExchangePostAddress")),
                                                               QStringLiteral("/extra/tstebillapi.php?"));
        if (postAddress.isEmpty()) {
            fail(0, QStringLiteral("The bill exchange service's address is not set in the settings."));
            return out;
        }
        Http::Request post;
        post.method = QStringLiteral("POST");
        post.url = postAddress;
        post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"User-Agent", "Firefox 3.6.4"}};
        // Sends the sheet's name and not the sheet, so this request comes after the upload and is
        // skipped when the upload fails.
        post.body = EBillSheet::PostBody(name);
        const Http::Response r = Http::Send(post);
        if (!r.ok) {
            fail(int(r.status), QStringLiteral("The E-Bill could not be registered: %1").arg(r.error));
            return out;
        }
        // White space around the reply is dropped here, so it neither reaches the ID test nor ends
        // up in the label.
        const QString reply = QString::fromUtf8(r.body).trimmed();
        if (!EBillSheet::IsEBillId(reply)) {
            fail(0, QStringLiteral("The bill exchange service did not answer with an E-Bill ID."));
            return out;
        }
        // Only a run in which each stage worked gets here, so a failed press leaves the label
        // unset. The time shown is that of the reply and not the one used for the sheet's name.
        out.label = EBillSheet::ResultText(reply, Clock::now());
    } catch (const std::exception &e) {
        out.box = {ErrorBoxText(e), MsgBox::vbInformation, QLatin1String("")};
    }
    return out;
}

}  // namespace EBillActions
