#pragma once
// The one mail sender of the program. Every window that mails (the report
// preview, the bill print window, the e-mail and attachment e-mail windows,
// the backup of several companies) names its variant: receiver and display
// name, subject, HTML table or text body, attachments; the sender builds the
// message over the SMTP transport (implicit TLS on 465, login, 40 s to
// connect, the installation's response time, certificates checked) from the installation's host setting and
// the login state's sender, and hands it to one transport that tests replace.
// The HTML "mail table" of the backup and e-mail copies is built here too:
// its fixed texts byte for byte, every value HTML-escaped.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

#include "common/HttpClient.h"

class Db;

namespace SmtpMailSender {

// Installation settings: the SMTP host, the domain a sender login must carry
// after its "@" (preview and bill copies), and the example address shown in
// the two address messages.
QString ServerHost();
QString MailDomain();
QString ExampleAddress();

// The fixed texts of the sender.
QString ReceiverMessage();  // receiver without "@"
QString SenderMessage();    // sender login outside MailDomain
QString FailureText();      // any failure of the send
QString SuccessText();      // "Email(s) sent sucessfully."
QString SuccessTitle();     // "Sucess"

// Who sends: the login state's mailbox by default.
struct Sender {
    QString user, password, companyName;
    static Sender FromLoginState();
};

// One mail of a copy.
struct Mail {
    QString receiver;
    QString displayName;  // "BACKUP" or "Hello", written directly before <receiver>
    QString subject;
    QString body;
    bool html = false;
    QStringList attachments;  // full paths; empty entries add none
};

// The message the transport gets: the eight settings of the sender (host,
// port 465, TLS, login, 40 s to connect) and the mail's parts.
Smtp::Message Build(const Mail &mail, const Sender &sender);

using Transport = std::function<Smtp::Result(const Smtp::Message &)>;
// Tests put their own transport; an empty one restores the real SMTP send.
void SetTransport(Transport transport);
Smtp::Result Deliver(const Smtp::Message &message);

// The send of the copies with a progress bar: the receiver check ("@"
// anywhere), then progress 20, 30, 50 while the message is set up, 60 with
// its parts, 75 with attachments or 80 without, the send, 90 and 100. A
// refusal stops before anything is sent; a failure leaves the last value.
enum class Outcome { Sent, Refused, Failed };
struct Result {
    Outcome outcome = Outcome::Failed;
    QString error;  // the transport's text on a failure
    bool cancelled = false;  // the person cancelled the wait (a failure)
};
Result Send(const Mail &mail, const Sender &sender, const std::function<void(int)> &progress = {});

// One data row of the mail table: its label cell literal ("<th>City :</th>")
// and its value; a row whose database row is missing holds its label alone.
struct TableRow {
    QString labelCell;
    QString value;
    bool hasValue = true;
};
// The whole HTML body: style, heading row, data rows (the first value bold,
// the last row closing the border), the web-site link.
QString MailTable(const QString &heading, const QList<TableRow> &rows, const QString &link);
// The link under the table: the first Develop row's Website, or the
// installation's default web site when the package database has none.
QString WebsiteLink(const Db &package);

}  // namespace SmtpMailSender
