#pragma once
// Sending the report shown in the preview: the mail of its PDF through the
// provider's SMTP server (implicit TLS, port 465, 40 s), and the WhatsApp
// queue row (wa/WaDB.mdb, table wa) that the outside sender wa/wa.exe reads.
// The texts are built by plain functions so that tests compare them exactly.

#include <QtCore/QString>
#include <functional>

#include "common/HttpClient.h"
#include "common/Db.h"

class Db;

namespace ReportSending {

// The report mail of the preview window, to one recipient, with the PDF.
Smtp::Message BuildReportMail(const QString &to, const QString &attachment);

// The bill's mail: subject and body with the bill's number and the dealer's
// website.
Smtp::Message BuildBillMail(const QString &to, const QString &billNo, const QString &brandingWebsite, const QString &attachment);

// The bill's number, date ("dd-MM-yyyy") and amount ("0.00") from its
// voucher; empty number and date and "0.00" when there is none.
struct BillValues {
    QString number, date, amount = QStringLiteral("0.00");
};
BillValues ReadBillValues(const Db &company, qint64 voucherId);

// The checks before a mail goes out, in their order; the text of the message
// that stops the mail, or empty when it may go. emptyRecipientNotice gets the
// notice shown (without stopping) for an empty recipient.
QString CheckMailAddresses(const QString &sender, const QString &to, QString *emptyRecipientNotice);

// Sends through the installation's SMTP transport; tests put their own.
using MailTransport = std::function<Smtp::Result(const Smtp::Message &)>;
void SetMailTransport(MailTransport transport);
Smtp::Result SendMail(const Smtp::Message &m);

// The dealer's branding line from the first Develop row of the package
// database: "Mobile :  " and its mobile, its website and its branding text;
// all empty when there is no row.
struct DealerBranding {
    QString mobile, website, details;
};
DealerBranding ReadDealerBranding();

// The WhatsApp message of a report ("\n" written as backslash and n), with
// the company's own row of the company database.
struct WhatsAppParts {
    QString fromPartyMessage;
    QString details;          // the dealer's branding line
    QString brandingWebsite;
    QString programName;      // the executable's name without extension
};
QString BuildWhatsAppMessage(const Db *company, const WhatsAppParts &parts);

// The WhatsApp message of a bill: the bill's party, the bill, the company,
// the sender and the dealer's closing text, "\n" between lines; blocks whose
// row is missing are left out and their separators stay. An empty
// transactionType gives "Bill has been Generated To".
QString BuildBillWhatsAppMessage(const Db &company, qint64 voucherId, const QString &transactionType, const WhatsAppParts &parts);

// A service base address from a setting: a bare host is reached over https,
// a value starting with http:// or https:// keeps its scheme. Empty when the
// setting is empty.
QString ServiceBase(const QString &settingKey);

// The PDF and SMS sharing of a bill: uploads the PDF under a name with a
// random part, asks the shortener for a link to its download address, and
// only after both answered 2xx sends the SMS through the dealer's gateway.
// Gives the gateway's answer text; throws WebError / ReportError.
struct SmsGateway {
    QString url, mobileParam, messageParam;
};
QString SharePdfBySms(const QString &pdfPath, const QString &stamp, const QString &mobile, const BillValues &bill,
                      const QString &brandingWebsite, const SmsGateway &gateway);

// The queue's destination: the company's dialling code, or "91", then the
// number as typed.
QString WhatsAppNumber(const QString &isdCode, const QString &typed);

// Empties the queue and adds the one row, in one transaction.
void QueueWhatsApp(const Db &queue, const QString &number, const QString &message, const QString &pdfPath);

// One queued message: the number with its dialling code, the text and the
// attachment's path (empty for a text message).
struct QueuedMessage {
    QString number, message, attachment;
};
// Empties the queue and adds the rows in their order, in one transaction.
void QueueWhatsApp(const Db &queue, const QList<QueuedMessage> &messages);
// The same on wa/WaDB.mdb (the open queue database, else the file). Throws
// DbError when there is no queue database.
void QueueWhatsApp(const QList<QueuedMessage> &messages);

// The queue row written to wa/WaDB.mdb (the open queue database, else the
// file), then the sender wa/wa.exe started; a sender that is missing or
// does not start is reported (the row stays queued). Throws DbError.
void QueueAndStartSender(const QString &number, const QString &message, const QString &pdfPath);
// The sender wa.exe built in builtDir installed into the program folder's
// wa/ when it has none (the layout step passes the program's own folder).
bool InstallWhatsAppSender(const QString &builtDir);

}  // namespace ReportSending
