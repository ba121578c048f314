/*
 * Builds a mail from the installation's settings and the sender's login, and hands it to the SMTP
 * send or to a transport set in its place. Send checks the receiver, calls Build and then Deliver,
 * and reports progress between these steps. Deliver is where the transport is chosen, so a
 * replacement sees the same finished message as the real send. MailTable and WebsiteLink only make
 * HTML text for a mail's body and send nothing themselves.
 */
#include "common/SmtpMailSender.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Settings.h"
#include "common/globals.h"

namespace SmtpMailSender {

namespace smtp_mail_sender_detail {
// The one transport shared by SetTransport and Deliver, made on first use. It starts empty, which
// means the real SMTP send.
Transport &transport()
{
    static Transport t;
    return t;
}

// Escapes a value for the table; line breaks stay as typed.
QString esc(const QString &value)
{
    return value.toHtmlEscaped();
}

// A link target written without quotes: escaped, and blanks cannot end it.
QString hrefValue(const QString &value)
{
    // An unquoted attribute value ends at the first white space, so each blank, tab and line break
    // is percent-encoded: "a b" becomes "a%20b".
    QString v = value.toHtmlEscaped();
    v.replace(QLatin1Char(' '), QStringLiteral("%20"));
    v.replace(QLatin1Char('\t'), QStringLiteral("%09"));
    v.replace(QLatin1Char('\n'), QStringLiteral("%0A"));
    v.replace(QLatin1Char('\r'), QStringLiteral("%0D"));
    return v;
}
}  // namespace smtp_mail_sender_detail

QString ServerHost()
{
    return Settings::text(QStringLiteral("Mail/SmtpHost"));
}

QString MailDomain()
{
    return Settings::text(QStringLiteral("Mail/ProviderDomain"));
}

QString ExampleAddress()
{
    return QStringLiteral("yourname@") + MailDomain();
}

QString ReceiverMessage()
{
    return QStringLiteral("Receiver's email address is not a valid email address. Please enter correct address like ") +
           ExampleAddress() + QLatin1Char('.');
}

QString SenderMessage()
{
    return QStringLiteral("Email address is not a valid gmail address. Please enter correct gmail address like ") +
           ExampleAddress() + QLatin1Char('.');
}

QString FailureText()
{
    return QStringLiteral(
        "An error occoured when sending email. Please try again.\r\nAnd please also check for right gmail address & password.");
}

QString SuccessText()
{
    return QStringLiteral("Email(s) sent sucessfully.");
}

QString SuccessTitle()
{
    return QStringLiteral("Sucess");
}

Sender Sender::FromLoginState()
{
    return Sender{gMailUser, gMailPassword, gCompanyName};
}

// The settings are read at each call, so a changed host, port or certificate file counts from the
// next mail on.
Smtp::Message Build(const Mail &mail, const Sender &sender)
{
    Smtp::Message m;
    m.server = ServerHost();
    // Implicit TLS on 465; a port set otherwise (a shop's own server) speaks STARTTLS.
    m.port = Settings::value(QStringLiteral("Mail/SmtpPort"), 465).toInt();
    m.ssl = true;
    m.caFile = Settings::text(QStringLiteral("Mail/TrustedCaFile"));
    m.user = sender.user;
    m.password = sender.password;
    // The login name is also the From address, so it has to be a full mail address.
    m.from = sender.user;
    m.fromName = sender.companyName;
    m.to << mail.receiver;
    m.toName = mail.displayName;
    m.subject = mail.subject;
    m.body = mail.body;
    m.html = mail.html;
    // Empty paths are dropped here, so Send chooses between progress 75 and 80 by the attachments
    // that really go out.
    for (const QString &a : mail.attachments)
        if (!a.isEmpty())
            m.attachments << Smtp::Attachment{a, QString()};
    m.connectTimeoutSeconds = 40;
    // The transfer of a large archive over a shop's line takes its time;
    // a server that stops answering is given up much sooner.
    m.timeoutSeconds = 600;
    // At least one second: a setting of 0, a negative one or a text that is no number (toInt gives
    // 0) becomes 1.
    m.responseTimeoutSeconds = qMax(1, Settings::value(QStringLiteral("Mail/ResponseTimeoutSeconds"), 60).toInt());
    return m;
}

void SetTransport(Transport transport)
{
    smtp_mail_sender_detail::transport() = std::move(transport);
}

Smtp::Result Deliver(const Smtp::Message &message)
{
    if (smtp_mail_sender_detail::transport())
        return smtp_mail_sender_detail::transport()(message);
    return Smtp::Send(message);
}

Result Send(const Mail &mail, const Sender &sender, const std::function<void(int)> &progress)
{
    // The callback is optional, and calling an empty std::function would throw.
    auto step = [&](int value) {
        if (progress)
            progress(value);
    };
    Result r;
    // A refused receiver returns before the first step, so progress is not called and the error
    // text stays empty.
    if (!mail.receiver.contains(QLatin1Char('@'))) {
        r.outcome = Outcome::Refused;
        return r;
    }
    step(20);
    step(30);
    step(50);
    const Smtp::Message message = Build(mail, sender);
    step(60);
    step(message.attachments.isEmpty() ? 80 : 75);
    const Smtp::Result sent = Deliver(message);
    // The outcome needs no setting here: a Result starts as Failed. Progress stays at 75 or 80.
    if (!sent.ok) {
        r.error = sent.error;
        r.cancelled = sent.cancelled;
        return r;
    }
    step(90);
    step(100);
    r.outcome = Outcome::Sent;
    return r;
}

QString MailTable(const QString &heading, const QList<TableRow> &rows, const QString &link)
{
    using smtp_mail_sender_detail::esc;
    QString s;
    s += QStringLiteral("<html><head><title>Table</title><style type=\"text/css\">");
    s += QStringLiteral(
        "body{font-family: calibri;}"
        ".mail-main{float: left;width: 700px;text-align: left;}"
        ".mail-heading{margin: 0;padding: 10px;background:#ffed9d;color:#b30000;font-weight: bold;font-size: 21px;width: 700px;}"
        ".mail-row{}"
        "table {width: 700px;border: 2px solid;padding: 10px;background: #feffe0;}"
        "tbody tr th{width:125px;padding: 10px;background: #fff6cf;}"
        "tbody tr td{position: relative;width:575px;background: #fff;padding-left: 19px;}"
        ".website a{color:#000;text-decoration: none;padding: 7px;font-size: 17px;float: left;width: 450px;background:#ffcc00;"
        "text-align: center;margin-top: 10px;font-weight: bold;border-bottom: 2px solid;}"
        ".mail-line {border: 2px solid;float: left;border-bottom: 0px;}"
        ".bor{border-bottom:2px solid #000;}");
    s += QStringLiteral("</style></head><body><div class=\"mail-main\"><table class=\"table\"><tbody>"
                        "<div class=\"custom-border\"></div>");
    s += QStringLiteral("<tr class=\"mail-line\"><th class=\"mail-heading\">") + esc(heading) + QStringLiteral(" </th></tr>");
    for (int i = 0; i < rows.size(); ++i) {
        const TableRow &row = rows.at(i);
        // The last row draws the closing border. Of three rows, row 0 has the bold value and row 2
        // the border; a single row gets both.
        s += i == rows.size() - 1 ? QStringLiteral("<tr class=\"mail-line bor\">") : QStringLiteral("<tr class=\"mail-line\">");
        // The label cell goes in as ready markup, as the link does below, so callers must escape
        // any data they put into either. The heading and the values are escaped here.
        s += row.labelCell;
        // hasValue decides, not the text: an empty value still gets its cell, while a row without
        // one ends after its label.
        if (row.hasValue)
            s += i == 0 ? QStringLiteral("<td><b>") + esc(row.value) + QStringLiteral("</b></td>")
                        : QStringLiteral("<td>") + esc(row.value) + QStringLiteral("</td>");
        s += QStringLiteral("</tr>");
    }
    s += QStringLiteral("</tbody></table><div class=\"website\">") + link + QStringLiteral("</div></div></body></html>");
    return s;
}

QString WebsiteLink(const Db &package)
{
    using smtp_mail_sender_detail::esc;
    using smtp_mail_sender_detail::hrefValue;
    // A package database that is not open, or a Develop table without rows, falls through to the
    // settings below.
    if (package.isOpen()) {
        QSqlQuery q = package.query(QStringLiteral("SELECT Website FROM Develop ORDER BY rowid LIMIT 1"));
        if (q.next()) {
            const QString site = q.value(0).toString();
            // This href has no quotes and so needs hrefValue; the default link below is quoted,
            // where esc is enough because it also escapes the quote character.
            return QStringLiteral("<a href=") + hrefValue(site) + QStringLiteral(">Visit ") + esc(site) + QStringLiteral("</a>");
        }
    }
    const QString address = Settings::text(QStringLiteral("Mail/DefaultWebsite"));
    const QString name = Settings::text(QStringLiteral("Mail/DefaultWebsiteName"));
    return QStringLiteral("<a href=\"") + esc(address) + QStringLiteral("\">Visit ") + esc(name) + QStringLiteral("</a>");
}

}  // namespace SmtpMailSender
