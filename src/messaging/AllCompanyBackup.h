#pragma once
// The backup of several companies: the company files found under a data
// folder (the breadth-first walk of the company list, level by level), and
// the run that archives each ticked company's file and mails the archive to
// the sender's own mailbox.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

#include "common/SmtpMailSender.h"

class Db;

namespace AllCompanyBackup {

struct Entry {
    QString company;      // CompanyName
    QString dbFile;       // the company file's full path ("ID")
    QString folder;       // its folder ("Path")
    QString startText;    // first year's start "dd-MM-yyyy" ("F.Y"), empty without a year
    QString address, city;
    QString fullYear;     // "dd-MM-yyyy To dd-MM-yyyy" ("FullFinYear")
    QString yearCode;     // "2425", for the archive's name
};

// The folder a typed data path means: "Data" is the program folder's Data.
QString RootFolder(const QString &typed);

struct Found {
    QList<Entry> entries;
    QString walkError;       // a folder that could not be listed (the walk ended there)
    QStringList readErrors;  // company files that could not be read
};
Found Search(const QString &typedPath);

// The data path shown when the window opens: Defaultpath of the catalogue's
// Path rows (the last one wins).
QString DefaultDataPath(const Db &catalog);

// The folder the run's archives are kept in (the program folder's AutoBKP).
QString ArchiveFolder();

// Archives and mails each entry in order. A sender login without "@" stops
// the run before anything is archived (the result says Refused). An archive
// that fails throws BackupError and ends the run; a mail that fails is
// reported through onMail and the run goes on.
enum class RunOutcome { Done, Refused };
using MailReport = std::function<void(const Entry &, const QString &archive, const SmtpMailSender::Result &)>;
RunOutcome Run(const QList<Entry> &entries, const SmtpMailSender::Sender &sender, const Db &package, const QString &programName,
               const MailReport &onMail, const std::function<void(int)> &progress = {});

}  // namespace AllCompanyBackup
