#pragma once
// The installation settings that start-up, the main window and the system
// shortcuts read: the maker's hosts and updater key, the access word of the
// maintenance window and the outside programs started from the menus.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace AppSettings {
QString MakerServiceBase();
QString MakerPictureBase();
// The maker's Ed25519 public key (hex or base64) that a downloaded updater
// must be signed with; empty means no update is ever installed.
QString UpdaterPublicKey();
QString RemoveNullWord();
QString RemoteSupportProgram();
QStringList RemoteSupportArguments();
// The file manager and the system-settings programs of the shortcuts window.
QString FileManagerProgram();
QString SettingsCommand(const QString &key);
// The folder offered as the second drive (empty: not offered).
QString SecondDriveFolder();
// The two numbers that identify the installation to the maker's service.
QString InstallationCompanyId();
QString InstallationKeyNo();
}
