/*
 * Builds three kinds of HTML backup mail as values and picks the mailbox they go out from; nothing
 * is sent here. Each builder gathers label and value rows, has SmtpMailSender::MailTable turn them
 * into the body together with the website link taken from the package database, and returns the
 * filled mail. Two builders mix rows read from the company database with the globals gCompanyName
 * and gCompanyPath, so both sources must describe the same company when they are called. The third
 * takes its rows from a list entry alone.
 */
#include "messaging/BackupMail.h"

#include <QtSql/QSqlQuery>

#include "app/LoginLogic.h"
#include "common/Db.h"
#include "common/globals.h"

namespace BackupMail {

namespace backup_mail_detail {
// A column of the open company's first row of a table; found is false when
// the table has no row (the row then holds its label alone).
SmtpMailSender::TableRow fromRow(const Db &company, const QString &labelCell, const QString &sql)
{
    SmtpMailSender::TableRow r{labelCell, QString(), false};
    // A closed database gives the same result as a table without rows: the label stays and
    // hasValue is false.
    if (!company.isOpen())
        return r;
    QSqlQuery q = company.query(sql);
    if (q.next()) {
        r.hasValue = true;
        // A NULL column still counts as a value: hasValue is true with empty text, unlike a
        // missing row. Only the first selected column is read.
        r.value = q.value(0).isNull() ? QString() : q.value(0).toString();
    }
    return r;
}

// Stored dates of 1 April 2024 and 31 March 2025 give "01-04-2024 To 31-03-2025". A value that is
// not a valid date appears as its stored text, and NULL as nothing, so two NULLs leave just " To
// ".
QString yearText(const QVariant &start, const QVariant &end)
{
    auto dmy = [](const QVariant &v) {
        const QDate d = DbValue::fromStoredDate(v);
        return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : (v.isNull() ? QString() : v.toString());
    };
    return dmy(start) + QStringLiteral(" To ") + dmy(end);
}
}  // namespace backup_mail_detail

SmtpMailSender::Mail SummaryMail(const Db &company, const Db &package, const SummaryForm &form, const QString &programName)
{
    using backup_mail_detail::fromRow;
    const QList<SmtpMailSender::TableRow> rows = {
        {QStringLiteral("<th>Company Name :</th>"), gCompanyName, true},
        fromRow(company, QStringLiteral("<th>City :</th>"), QStringLiteral("SELECT City FROM Company ORDER BY rowid LIMIT 1")),
        fromRow(company, QStringLiteral("<th>GSTIN :</th>"), QStringLiteral("SELECT DutyType FROM Company ORDER BY rowid LIMIT 1")),
        {QStringLiteral("<th>Period :</th>"), form.subject, true},
        {QStringLiteral("<th>Remarks :</th>"), form.remarks, true},
    };
    SmtpMailSender::Mail m;
    m.receiver = form.to;
    m.displayName = QStringLiteral("BACKUP");
    m.subject = form.subject;
    m.html = true;
    m.body = SmtpMailSender::MailTable(form.entryType + QStringLiteral("By ") + programName, rows, SmtpMailSender::WebsiteLink(package));
    // Appending an empty path would still add an entry to the attachment list, hence the test.
    if (!form.attachment.isEmpty())
        m.attachments << form.attachment;
    return m;
}

SmtpMailSender::Mail AttachmentMail(const Db &company, const Db &package, const QString &to, const QString &subject,
                                const QStringList &attachments, const QString &programName)
{
    using backup_mail_detail::fromRow;
    // Stays without a value when the company is closed or FinancialYear has no row; the row is
    // listed in the table either way.
    SmtpMailSender::TableRow year{QStringLiteral("<th>Finacial Year :</th>"), QString(), false};
    if (company.isOpen()) {
        QSqlQuery q = company.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear ORDER BY rowid LIMIT 1"));
        if (q.next()) {
            year.hasValue = true;
            year.value = backup_mail_detail::yearText(q.value(0), q.value(1));
        }
    }
    const QList<SmtpMailSender::TableRow> rows = {
        {QStringLiteral("<th>Customer Name :</th>"), gCompanyName, true},
        fromRow(company, QStringLiteral("<th>Address :</th>"), QStringLiteral("SELECT Address FROM Company ORDER BY rowid LIMIT 1")),
        fromRow(company, QStringLiteral("<th>City :</th>"), QStringLiteral("SELECT City FROM Company ORDER BY rowid LIMIT 1")),
        year,
        {QStringLiteral("<th>Backup :</th>"), gCompanyPath, true},
    };
    SmtpMailSender::Mail m;
    m.receiver = to;
    m.displayName = QStringLiteral("BACKUP");
    m.subject = subject;
    m.html = true;
    m.body = SmtpMailSender::MailTable(QStringLiteral("Online Data Backup From ") + programName, rows, SmtpMailSender::WebsiteLink(package));
    // Taken over as given, with no test for empty paths as in the single-file mails.
    m.attachments = attachments;
    return m;
}

SmtpMailSender::Mail FirmBackupMail(const Db &package, const QString &to, const FirmEntry &firm, const QString &archive,
                                    const QString &programName)
{
    // No company database or global is read, so the firm need not be the open one.
    const QList<SmtpMailSender::TableRow> rows = {
        {QStringLiteral("<th>Firm Name :</th>"), firm.firmName, true},
        {QStringLiteral("<th>Address :</th>"), firm.address, true},
        {QStringLiteral("<th>City :</th>"), firm.city, true},
        {QStringLiteral("<th>Finacial Year :</th>"), firm.financialYear, true},
        {QStringLiteral("<th>Backup :</th>"), firm.backupPath, true},
    };
    SmtpMailSender::Mail m;
    m.receiver = to;
    m.displayName = QStringLiteral("BACKUP");
    m.subject = QStringLiteral("Online Backup Data ") + firm.firmName;
    m.html = true;
    m.body = SmtpMailSender::MailTable(QStringLiteral("Online Data Backup From ") + programName, rows, SmtpMailSender::WebsiteLink(package));
    if (!archive.isEmpty())
        m.attachments << archive;
    return m;
}

SmtpMailSender::Sender RunSender(const Db &dbInfo)
{
    SmtpMailSender::Sender s = SmtpMailSender::Sender::FromLoginState();
    // Only the user name decides: a login state with a user but an empty password is kept as it
    // is. Otherwise both fields are handed over to be filled from dbInfo.
    if (s.user.isEmpty())
        LoginLogic::ReadProgramMailbox(dbInfo, &s.user, &s.password);
    return s;
}

}  // namespace BackupMail
