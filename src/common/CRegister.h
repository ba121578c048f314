#pragma once
// One-call string settings in the registry-style store (see cRegistry.h).
// Failures give false, or the given default for a read; nothing is raised.
// A value name of "*" names the key's default (unnamed) value.

#include <QtCore/QString>
#include <cstdint>

class CRegister {
public:
    bool REGDeleteSetting(int32_t regHKEY, const QString &sSection, const QString &sKey);
    QString REGGetSetting(int32_t regHKEY, const QString &sSection, const QString &sKey, const QString &sDefault);
    bool REGSaveSetting(int32_t regHKEY, const QString &sSection, const QString &sKey, const QString &sValue);

private:
    static QString TrimBackslashes(const QString &path);
};
