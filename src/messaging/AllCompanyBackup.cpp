/*
 * Finds company files below a data folder and backs them up one after another. Search turns the
 * rows of the company scan into entries; Run takes such entries, makes an archive of each through
 * BackupArchive and mails it before starting on the next.
 */
#include "messaging/AllCompanyBackup.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "company/modCompanyScan.h"
#include "messaging/BackupArchive.h"
#include "messaging/BackupMail.h"

namespace AllCompanyBackup {

QString RootFolder(const QString &typed)
{
    // Only this exact spelling is replaced; "data" or "Data/" is used as typed.
    if (typed == QLatin1String("Data"))
        return ProgramFolder::path(QStringLiteral("Data"));
    return typed;
}

Found Search(const QString &typedPath)
{
    Found f;
    const QString root = RootFolder(typedPath);
    const QStringList folders = CompanyScan::WalkFolders(root, &f.walkError);
    // Folders collected before a walk error are still read, so entries and errors can come back
    // together.
    for (const CompanyListRow &r : CompanyScan::ReadCompanyFiles(folders, &f.readErrors)) {
        Entry e;
        e.company = r.companyName;
        e.dbFile = r.dbFile;
        e.folder = r.folder;
        e.startText = r.startDate.isValid() ? r.startText() : QString();
        e.address = r.address;
        e.city = r.city;
        e.fullYear = r.yearText;
        e.yearCode = CompanyScan::YearCode(r.startDate, r.endDate);
        f.entries << e;
    }
    return f;
}

QString DefaultDataPath(const Db &catalog)
{
    QString path;
    QSqlQuery q = catalog.query(QStringLiteral("SELECT Defaultpath FROM Path ORDER BY rowid"));
    while (q.next())
        path = q.value(0).isNull() ? QString() : q.value(0).toString();
    return path;
}

QString ArchiveFolder()
{
    return ProgramFolder::path(QStringLiteral("AutoBKP"));
}

RunOutcome Run(const QList<Entry> &entries, const SmtpMailSender::Sender &sender, const Db &package, const QString &programName,
               const MailReport &onMail, const std::function<void(int)> &progress)
{
    // Without a mailbox to send to, no archive is made for nothing.
    if (!sender.user.contains(QLatin1Char('@')))
        return RunOutcome::Refused;
    for (const Entry &e : entries) {
        // The time is taken anew for each company, so each name carries the time its own archive
        // was begun.
        const QString base = BackupArchive::BaseName(e.company, e.yearCode, Clock::now());
        const QString archive = BackupArchive::Make(e.dbFile, base, ArchiveFolder(), {}, BackupArchive::DesignsFile());
        BackupMail::FirmEntry firm{e.company, e.address, e.city, e.fullYear, e.dbFile};
        const SmtpMailSender::Result r =
            SmtpMailSender::Send(BackupMail::FirmBackupMail(package, sender.user, firm, archive, programName), sender, progress);
        // Reported before the cancel test, so the caller hears of the cancelled mail too. The
        // archive stays in its folder whatever the mail's result.
        if (onMail)
            onMail(e, archive, r);
        // A cancelled wait means the person wants the run over, not the
        // next firm's mail.
        if (r.cancelled)
            break;
    }
    // A cancelled run also returns Done; only the result given to onMail tells the difference.
    return RunOutcome::Done;
}

}  // namespace AllCompanyBackup
