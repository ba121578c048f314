#pragma once
// The mails of the e-mail window, the attachment e-mail window and the backup
// of several companies: their mail tables (heading and rows read from the
// open company file) and the sender of a run started before any login.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "common/SmtpMailSender.h"

class Db;

namespace BackupMail {

// The e-mail window's mail: "BACKUP" receiver, the subject, the summary
// table (company name, city, GSTIN, period = subject, remarks) and the one
// attachment when its path is not empty.
struct SummaryForm {
    QString to, subject, remarks, attachment, entryType;
};
SmtpMailSender::Mail SummaryMail(const Db &company, const Db &package, const SummaryForm &form,
                                 const QString &programName);

// The attachment e-mail window's mail: the open company's backup table and
// every listed file, in list order.
SmtpMailSender::Mail AttachmentMail(const Db &company, const Db &package, const QString &to, const QString &subject,
                                const QStringList &attachments, const QString &programName);

// The backup of several companies: one company's archive to the sender's own
// mailbox, its table filled from the list entry.
struct FirmEntry {
    QString firmName, address, city, financialYear, backupPath;
};
SmtpMailSender::Mail FirmBackupMail(const Db &package, const QString &to, const FirmEntry &firm, const QString &archive,
                                    const QString &programName);

// The sender of a run: the login state's mailbox, else (no login yet) the
// program-wide sender of DBInfo.mdb's Path row.
SmtpMailSender::Sender RunSender(const Db &dbInfo);

}  // namespace BackupMail
