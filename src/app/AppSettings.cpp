/*
 * Looks up installation settings by key at each call and keeps no copy here. The values come back
 * tidied for direct use: addresses without end slashes, identifying numbers in plain digits, the
 * argument string split into a list.
 */
#include "app/AppSettings.h"

#include <QtCore/QProcess>

#include "common/Settings.h"

namespace AppSettings {

namespace {
// Lets a caller append "/path" without doubling the slash: " host/api// " becomes "host/api".
QString trimmedSlash(QString s)
{
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}
// Goes through an integer so the result is a plain number whatever was typed: " 0042 " gives "42",
// while empty or non-numeric text gives "0".
QString number(const QString &key)
{
    bool ok = false;
    const qlonglong n = Settings::text(key).trimmed().toLongLong(&ok);
    return QString::number(ok ? n : 0);
}
}  // namespace

QString MakerServiceBase()
{
    return trimmedSlash(Settings::text(QStringLiteral("Services/MakerServiceBase")));
}

QString MakerPictureBase()
{
    return trimmedSlash(Settings::text(QStringLiteral("Services/MakerPictureBase")));
}

QString UpdaterPublicKey()
{
    return Settings::text(QStringLiteral("Services/UpdaterPublicKey")).trimmed();
}

QString RemoveNullWord()
{
    // Returned as stored, blanks at its ends included, unlike the trimmed settings around it.
    return Settings::text(QStringLiteral("Access/RemoveNullWord"));
}

QString RemoteSupportProgram()
{
    return Settings::text(QStringLiteral("Programs/RemoteSupport")).trimmed();
}

QStringList RemoteSupportArguments()
{
    // Splits at blanks but keeps a double-quoted part together as one argument.
    return QProcess::splitCommand(Settings::text(QStringLiteral("Programs/RemoteSupportArguments")));
}

QString FileManagerProgram()
{
    return Settings::text(QStringLiteral("Programs/FileManager")).trimmed();
}

QString SettingsCommand(const QString &key)
{
    return Settings::text(QStringLiteral("Programs/") + key).trimmed();
}

QString SecondDriveFolder()
{
    return Settings::text(QStringLiteral("Programs/SecondDriveFolder")).trimmed();
}

QString InstallationCompanyId()
{
    return number(QStringLiteral("Services/InstallationCompanyId"));
}

QString InstallationKeyNo()
{
    return number(QStringLiteral("Services/InstallationKeyNo"));
}

}  // namespace AppSettings
