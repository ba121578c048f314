#pragma once
// The texts of the home panel's status strip, read from the books.

#include <QtCore/QDateTime>
#include <QtCore/QString>

class Db;

namespace HomePanelText {
// ",Entry Upto : dd-MM-yyyy,<count>" for a company with vouchers, else "".
QString maxdaterecord(const Db &company);
// Path.OD1 in the general date form ("dd-MMM-yy", with the time when it is
// not midnight), or "" when there is none.
QString GetBackupDetails(const Db &catalog);
// The whole status line.
QString StatusLine(const QString &backupText, const QString &entryText);
// "dd-MMM-yy" and, when not midnight, " hh:mm:ss AM".
QString GeneralDate(const QDateTime &dt);
}
