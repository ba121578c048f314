/*
 * Keeps one cached QSettings over the INI file of the program folder and answers reads from that
 * file first, then from the defaults in the resources, then from the caller's fallback. Reads and
 * writes both go through store(), which opens the file on first use and again after the program
 * folder changed.
 */
#include "common/Settings.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <memory>

#include "common/ProgramFolder.h"

namespace Settings {
namespace {

std::unique_ptr<QSettings> &instance()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

QSettings &defaults()
{
    static QSettings d(QStringLiteral(":/settings/default-settings.ini"), QSettings::IniFormat);
    return d;
}

}  // namespace

QString filePath()
{
    return ProgramFolder::path(QStringLiteral("Garnavo.ini"));
}

QSettings &store()
{
    auto &s = instance();
    // Follow the program folder when it changes (tests switch folders).
    if (s && s->fileName() != filePath())
        s.reset();
    if (!s) {
        ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::root());
        const QString path = filePath();
        // Asked before the sync below creates the file: only a missing file is filled, so an
        // existing one keeps its edited values.
        const bool fresh = !QFile::exists(path);
        s = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (fresh) {
            // Write the installation's defaults so that they can be edited.
            for (const QString &key : defaults().allKeys())
                s->setValue(key, defaults().value(key));
            s->sync();
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    return *s;
}

QVariant value(const QString &key, const QVariant &fallback)
{
    QSettings &s = store();
    // The key's presence decides, not its content: a key left blank in the file gives the blank
    // and hides the default.
    if (s.contains(key))
        return s.value(key);
    if (defaults().contains(key))
        return defaults().value(key);
    return fallback;
}

QString text(const QString &key, const QString &fallback)
{
    return value(key, fallback).toString();
}

void setValue(const QString &key, const QVariant &v)
{
    QSettings &s = store();
    s.setValue(key, v);
    s.sync();
    QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

void reset()
{
    instance().reset();
}

}  // namespace Settings
