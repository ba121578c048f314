#include "printing/ReportSending.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/SmtpMailSender.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWeb.h"
#include "printing/ReportLayout.h"

namespace ReportSending {

Smtp::Message BuildReportMail(const QString &to, const QString &attachment)
{
    SmtpMailSender::Mail mail;
    mail.receiver = to;
    mail.displayName = QStringLiteral("Hello");
    mail.subject = QStringLiteral("Kindly Find Attached herewith ");
    mail.body = QStringLiteral("Kindly Find Attached here with\r\r......");
    mail.attachments << attachment;
    return SmtpMailSender::Build(mail, SmtpMailSender::Sender::FromLoginState());
}

Smtp::Message BuildBillMail(const QString &to, const QString &billNo, const QString &brandingWebsite, const QString &attachment)
{
    Smtp::Message m = BuildReportMail(to, attachment);
    m.subject = QStringLiteral("Kindly Find Attached herewith Invoice No. :") + billNo;
    m.body = QStringLiteral("Kindly Find Attached herewith Invoice No. :\r\r......Mail Sent Via  |   A Complete Business Solution  By") + brandingWebsite;
    return m;
}

BillValues ReadBillValues(const Db &company, qint64 voucherId)
{
    BillValues b;
    QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(PurchaseBillNo, ''), EntryDate, coalesce(TotalAmount, 0) FROM Voucher WHERE VoucherID = ?"),
                                {voucherId});
    if (q.next()) {
        b.number = q.value(0).toString();
        const QDate d = DbValue::fromStoredDate(q.value(1));
        b.date = d.isValid() ? FormatDMY(d) : q.value(1).toString();
        b.amount = Format2(q.value(2).toDouble());
    }
    return b;
}

QString CheckMailAddresses(const QString &sender, const QString &to, QString *emptyRecipientNotice)
{
    if (to.isEmpty() && emptyRecipientNotice)
        *emptyRecipientNotice = QStringLiteral("No Email ID given for ") + to + QStringLiteral("\rWould you like to define Email ID in Account master....?");
    const QString domain = SmtpMailSender::MailDomain();
    if (domain.isEmpty() || !sender.contains(QLatin1Char('@') + domain, Qt::CaseInsensitive))
        return SmtpMailSender::SenderMessage();
    if (!to.contains(QLatin1Char('@')))
        return SmtpMailSender::ReceiverMessage();
    return {};
}

void SetMailTransport(MailTransport transport)
{
    SmtpMailSender::SetTransport(std::move(transport));
}

Smtp::Result SendMail(const Smtp::Message &m)
{
    return SmtpMailSender::Deliver(m);
}

DealerBranding ReadDealerBranding()
{
    DealerBranding b;
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT mobile, Website, OM3 FROM Develop LIMIT 1"));
        if (q.next()) {
            b.mobile = QStringLiteral("Mobile :  ") + q.value(0).toString();
            b.website = q.value(1).toString();
            b.details = q.value(2).toString();
        }
    } catch (...) {
        // no branding: the boxes stay empty and the sending goes on
    }
    return b;
}

QString BuildWhatsAppMessage(const Db *company, const WhatsAppParts &p)
{
    const QString nl = QStringLiteral("\\n");
    QString msg = QStringLiteral("File has been Generated To") + nl + p.fromPartyMessage + nl + QStringLiteral("From :-") + nl;
    if (company && company->isOpen()) {
        QSqlQuery q = company->query(QStringLiteral("SELECT CompanyName, Address, Address2, mobile, DutyType FROM Company LIMIT 1"));
        if (q.next()) {
            auto t = [&](int i) { return q.value(i).toString(); };
            msg += QLatin1Char('*') + t(0) + QLatin1Char('*') + nl + t(1) + nl + t(2);
            if (!t(3).isEmpty())
                msg += nl + QStringLiteral("Contact : *") + t(3) + QLatin1Char('*');
            if (!t(4).isEmpty())
                msg += nl + QStringLiteral("GSTIN : *") + t(4) + QLatin1Char('*');
        }
    }
    msg += nl + p.details + nl + nl + QStringLiteral("Whatsapp Send Through : ") + p.programName + nl + p.brandingWebsite;
    return msg;
}

QString BuildBillWhatsAppMessage(const Db &company, qint64 voucherId, const QString &transactionType, const WhatsAppParts &p)
{
    const QString nl = QStringLiteral("\\n");
    QString msg = (transactionType.isEmpty() ? QStringLiteral("Bill") : transactionType) + QStringLiteral(" has been Generated To") + nl;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(AccountName, ''), coalesce(City, ''), coalesce(OT21, '') FROM Account "
                                                   "WHERE AccountID IN (SELECT PartyID FROM Voucher WHERE VoucherID = ?) LIMIT 1"),
                                    {voucherId});
        if (q.next())
            msg += QLatin1Char('*') + q.value(0).toString() + QLatin1Char(',') + q.value(1).toString() + QLatin1Char('*') + nl +
                   QStringLiteral("GST No. *") + q.value(2).toString() + QLatin1Char('*');
    }
    msg += nl;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(PurchaseBillNo, ''), EntryDate, coalesce(TotalAmount, 0) FROM Voucher "
                                                   "WHERE VoucherID = ?"),
                                    {voucherId});
        if (q.next()) {
            const QDate d = DbValue::fromStoredDate(q.value(1));
            msg += QStringLiteral("Bill No. *") + q.value(0).toString() + QLatin1Char('*') + nl + QStringLiteral("Bill Dt. *") +
                   (d.isValid() ? FormatDMY(d) : q.value(1).toString()) + QLatin1Char('*') + nl + QStringLiteral("Bill Amt. *") +
                   Format2(q.value(2).toDouble()) + QLatin1Char('*');
        }
    }
    msg += nl + nl + QStringLiteral("From :-") + nl;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(CompanyName, ''), coalesce(Address, ''), coalesce(Address2, ''), "
                                                   "coalesce(mobile, ''), coalesce(DutyType, '') FROM Company LIMIT 1"));
        if (q.next()) {
            msg += QLatin1Char('*') + q.value(0).toString() + QLatin1Char('*');
            for (int i : {1, 2})
                if (!q.value(i).toString().isEmpty())
                    msg += nl + q.value(i).toString();
            if (!q.value(3).toString().isEmpty())
                msg += nl + QStringLiteral("Contact : *") + q.value(3).toString() + QLatin1Char('*');
            if (!q.value(4).toString().isEmpty())
                msg += nl + QStringLiteral("GSTIN : *") + q.value(4).toString() + QLatin1Char('*');
        }
    }
    const QString website = p.brandingWebsite.isEmpty() ? Settings::text(QStringLiteral("Services/MakerWebsite")) : p.brandingWebsite;
    msg += nl + nl + nl + QStringLiteral("Whatsapp Send Through : ") + p.programName + nl + website + nl + nl + p.details;
    return msg;
}

QString ServiceBase(const QString &settingKey)
{
    QString v = Settings::text(settingKey).trimmed();
    while (v.endsWith(QLatin1Char('/')))
        v.chop(1);
    if (v.isEmpty())
        return v;
    if (v.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) || v.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return v;
    return QStringLiteral("https://") + v;
}

QString SharePdfBySms(const QString &pdfPath, const QString &stamp, const QString &mobile, const BillValues &bill,
                      const QString &brandingWebsite, const SmsGateway &gateway)
{
    const QString upload = ServiceBase(QStringLiteral("Services/PdfUploadHost"));
    const QString download = ServiceBase(QStringLiteral("Services/BillDownloadHost"));
    const QString shortener = ServiceBase(QStringLiteral("Services/UrlShortenerHost"));
    if (upload.isEmpty() || download.isEmpty() || shortener.isEmpty())
        throw ReportError(QStringLiteral("The bill sharing services are not set up."));
    // A random part nobody can guess keeps other customers' bills out of reach.
    QString name = stamp + QLatin1Char('_') + MakeBoundary(20) + QStringLiteral(".pdf");
    const UrlParts url = SplitUrl(upload + QStringLiteral("/pdfs/fileupload.php?&photo=1&compid=1&studentid=2"));
    if (url.Host.isEmpty())
        throw ReportError(QStringLiteral("Invalid Host"));
    const Http::Response up = SendUploadRequest(url, BuildUploadRequest(ReadFileBytes(pdfPath), url, QStringLiteral("myfile"), name,
                                                                        QStringLiteral("application/octet-stream")));
    if (!up.ok)
        throw WebError(up, QStringLiteral("The bill could not be uploaded: "));
    const QString link = download + QStringLiteral("/cloud/pdfs/") + name;
    const QString shortLink =
        HttpGetText(shortener + QStringLiteral("/create.php?format=simple&url=") + Http::Encode(link)).trimmed();
    const QString text = QStringLiteral("Bill No. ") + bill.number + QStringLiteral(" Dated : ") + bill.date + QStringLiteral(" Amount = ") +
                         bill.amount + QStringLiteral(" Download from : ") + shortLink + QStringLiteral(" Thanks From : ") + gCompanyName +
                         QStringLiteral("Software Provied By :") + brandingWebsite;
    const QString smsUrl = gateway.url + gateway.mobileParam + Http::Encode(mobile) + gateway.messageParam + Http::Encode(text);
    if (!(smsUrl.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) || smsUrl.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)))
        throw ReportError(QStringLiteral("The SMS gateway of the dealer is not a web address."));
    return HttpGetText(smsUrl);
}

QString WhatsAppNumber(const QString &isdCode, const QString &typed)
{
    return (isdCode.isEmpty() ? QStringLiteral("91") : isdCode) + typed;
}

void QueueWhatsApp(const Db &queue, const QString &number, const QString &message, const QString &pdfPath)
{
    QueueWhatsApp(queue, QList<QueuedMessage>{{number, message, pdfPath}});
}

void QueueWhatsApp(const Db &queue, const QList<QueuedMessage> &messages)
{
    DbTransaction tx(queue);
    queue.exec(QStringLiteral("DELETE FROM wa"));
    for (const QueuedMessage &m : messages)
        queue.exec(QStringLiteral("INSERT INTO wa (wanumber, Msg, M1, t1) VALUES (?, ?, ?, 'N/A')"),
                   {m.number, m.message, m.attachment});
    tx.commit();
}

void QueueWhatsApp(const QList<QueuedMessage> &messages)
{
    if (gWhatsAppDb.isOpen()) {
        QueueWhatsApp(gWhatsAppDb, messages);
    } else {
        Db queue(QStringLiteral("whatsapp-queue"));
        queue.open(ProgramFolder::path(QStringLiteral("wa/WaDB.mdb")));
        QueueWhatsApp(queue, messages);
    }
}

bool InstallWhatsAppSender(const QString &builtDir)
{
    return ProgramFolder::InstallCompanion(builtDir, QStringLiteral("wa.exe"), QStringLiteral("wa/wa.exe"));
}

namespace report_sending_install {
void installWhatsAppSender()
{
    if (QCoreApplication::instance())
        InstallWhatsAppSender(QCoreApplication::applicationDirPath());
}
[[maybe_unused]] const bool kWhatsAppSenderInstalled = ProgramFolder::AddLayoutStep(&installWhatsAppSender);
}  // namespace report_sending_install

void QueueAndStartSender(const QString &number, const QString &message, const QString &pdfPath)
{
    QueueWhatsApp(QList<QueuedMessage>{{number, message, pdfPath}});
    const QString sender = ProgramFolder::path(QStringLiteral("wa/wa.exe"));
    if (!QFileInfo::exists(sender) || !Companions::StartDetached(sender, {}, ProgramFolder::path(QStringLiteral("wa"))))
        MsgBox::Show(QStringLiteral("The message is queued, but the WhatsApp sender wa/wa.exe could not be started."), MsgBox::vbExclamation, QString());
}

}  // namespace ReportSending
