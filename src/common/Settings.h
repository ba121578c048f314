#pragma once
// Installation settings: an INI file in the program folder (owner-only),
// holding every secret (database passwords, mail and web-service logins) and
// every service host. Values missing from the file come from the built-in
// defaults (resources/default-settings.ini). Secrets are never logged.

#include <QtCore/QString>
#include <QtCore/QVariant>

class QSettings;

namespace Settings {

QString filePath();
// The settings store (created owner-only on first use).
QSettings &store();
QVariant value(const QString &key, const QVariant &fallback = {});
QString text(const QString &key, const QString &fallback = {});
void setValue(const QString &key, const QVariant &value);
// Drops the cached store (tests that switch program folders call this).
void reset();

}  // namespace Settings
