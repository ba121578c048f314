/*
 * Maps one-line string settings onto the Reg calls. A text is stored as UTF-8 with a closing zero
 * byte, which the read takes off again, so save and read must agree on that form.
 */
#include "common/CRegister.h"

#include "common/cRegistry.h"

namespace {
QString valueName(const QString &sKey) { return sKey == QLatin1String("*") ? QString() : sKey; }
}  // namespace

QString CRegister::TrimBackslashes(const QString &path)
{
    QString p = path;
    if (p.startsWith(QLatin1Char('\\'))) p.remove(0, 1);
    if (p.endsWith(QLatin1Char('\\'))) p.chop(1);
    return p;
}

bool CRegister::REGDeleteSetting(int32_t regHKEY, const QString &sSection, const QString &sKey)
{
    // An empty sKey deletes the whole key, so the default value has to be named "*".
    if (!sKey.isEmpty()) return Reg::DeleteValue(regHKEY, TrimBackslashes(sSection), valueName(sKey));
    return Reg::DeleteKey(regHKEY, sSection);
}

QString CRegister::REGGetSetting(int32_t regHKEY, const QString &sSection, const QString &sKey, const QString &sDefault)
{
    int32_t type = 0;
    QByteArray data;
    if (!Reg::ReadValue(regHKEY, TrimBackslashes(sSection), valueName(sKey), type, data) || data.isEmpty())
        return sDefault;
    // A stored empty text is the zero byte alone and reads as "", while a value without data gives
    // the default.
    return QString::fromUtf8(data.left(data.size() - 1));
}

bool CRegister::REGSaveSetting(int32_t regHKEY, const QString &sSection, const QString &sKey, const QString &sValue)
{
    const QString section = TrimBackslashes(sSection);
    // The key is created before its value is written.
    if (!Reg::CreateKey(regHKEY, section)) return false;
    return Reg::WriteValue(regHKEY, section, valueName(sKey), Reg::REG_SZ, sValue.toUtf8() + QByteArray(1, '\0'));
}
