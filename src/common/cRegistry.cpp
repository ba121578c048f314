#include "common/cRegistry.h"

#include "common/ProgramFolder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QtEndian>

namespace {

QString &storeOverride()
{
    static QString path;
    return path;
}

// A key name may hold characters the INI store treats as separators.
QString escapeName(const QString &name)
{
    QString out = name;
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    out.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return out;
}

// The store group of a key: the root's number, then each path segment.
QString groupOf(int32_t root, const QString &section)
{
    QString g = QStringLiteral("K%1").arg(uint32_t(root), 8, 16, QLatin1Char('0'));
    const QStringList parts = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &p : parts) g += QLatin1Char('/') + escapeName(p.toLower());
    return g;
}

constexpr auto kMarker = "key";

QString valueKey(const QString &name) { return QStringLiteral("v.") + escapeName(name.toLower()); }

}  // namespace

namespace Reg {

QString StorePath()
{
    return storeOverride().isEmpty() ? ProgramFolder::path(QStringLiteral("Registry.ini")) : storeOverride();
}

void SetStorePath(const QString &path) { storeOverride() = path; }

static bool keyExistsIn(QSettings &s, int32_t root, const QString &section)
{
    return s.value(groupOf(root, section) + QLatin1Char('/') + QLatin1String(kMarker)).toBool();
}

bool KeyExists(int32_t root, const QString &section)
{
    QSettings s(StorePath(), QSettings::IniFormat);
    return keyExistsIn(s, root, section);
}

bool CreateKey(int32_t root, const QString &section)
{
    QSettings s(StorePath(), QSettings::IniFormat);
    const QStringList parts = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &p : parts) {
        path += QLatin1Char('\\') + p;
        s.setValue(groupOf(root, path) + QLatin1Char('/') + QLatin1String(kMarker), true);
    }
    s.setValue(groupOf(root, section) + QLatin1Char('/') + QLatin1String(kMarker), true);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool DeleteKey(int32_t root, const QString &section)
{
    QSettings s(StorePath(), QSettings::IniFormat);
    if (section.split(QLatin1Char('\\'), Qt::SkipEmptyParts).isEmpty() || !keyExistsIn(s, root, section)) return false;
    s.beginGroup(groupOf(root, section));
    const bool hasSubKeys = !s.childGroups().isEmpty();
    s.endGroup();
    if (hasSubKeys) return false;
    s.remove(groupOf(root, section));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool ReadValue(int32_t root, const QString &section, const QString &name, int32_t &type, QByteArray &data)
{
    QSettings s(StorePath(), QSettings::IniFormat);
    if (!keyExistsIn(s, root, section)) return false;
    const QVariantList v = s.value(groupOf(root, section) + QLatin1Char('/') + valueKey(name)).toList();
    if (v.size() != 2) return false;
    type = v[0].toInt();
    data = v[1].toByteArray();
    return true;
}

bool WriteValue(int32_t root, const QString &section, const QString &name, int32_t type, const QByteArray &data)
{
    QSettings s(StorePath(), QSettings::IniFormat);
    if (!keyExistsIn(s, root, section)) return false;
    s.setValue(groupOf(root, section) + QLatin1Char('/') + valueKey(name), QVariantList{type, data});
    s.sync();
    return s.status() == QSettings::NoError;
}

bool DeleteValue(int32_t root, const QString &section, const QString &name)
{
    QSettings s(StorePath(), QSettings::IniFormat);
    const QString key = groupOf(root, section) + QLatin1Char('/') + valueKey(name);
    if (!keyExistsIn(s, root, section) || !s.contains(key)) return false;
    s.remove(key);
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace Reg

RegistryError::RegistryError(int number, QString source, QString description)
    : std::runtime_error(description.toStdString()), number_(number), source_(std::move(source)),
      description_(std::move(description))
{
}

QString cRegistry::source() const
{
    const QString exe = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                                     : QString();
    return (exe.isEmpty() ? QStringLiteral("Garnavo") : exe) + QStringLiteral(".cRegistry");
}

void cRegistry::raise(int number, const QString &description) const { throw RegistryError(number, source(), description); }

QString cRegistry::keyText() const
{
    return QString::number(eKey_) + QStringLiteral("',Section: '") + sSectionKey_;
}

bool cRegistry::KeyExists() const { return Reg::KeyExists(eKey_, sSectionKey_); }

bool cRegistry::CreateKey()
{
    if (!Reg::CreateKey(eKey_, sSectionKey_)) raise(kError, QStringLiteral("Failed to create registry Key: '") + sSectionKey_);
    return true;
}

bool cRegistry::DeleteKey()
{
    if (!Reg::DeleteKey(eKey_, sSectionKey_)) raise(kError, QStringLiteral("Failed to delete registry Key: '") + keyText());
    return true;
}

bool cRegistry::DeleteValue()
{
    if (!Reg::KeyExists(eKey_, sSectionKey_))
        raise(kError, QStringLiteral("Failed to open key '") + keyText() + QStringLiteral("' for delete access"));
    if (!Reg::DeleteValue(eKey_, sSectionKey_, sValueKey_))
        raise(kError, QStringLiteral("Failed to delete registry Key: '") + keyText() + QStringLiteral("',Key: '") +
                          sValueKey_);
    return true;
}

int32_t cRegistry::SwapEndian(int32_t v) { return int32_t(qbswap(uint32_t(v))); }

QString cRegistry::ExpandEnvStr(const QString &text)
{
    // %NAME% references to set variables are replaced; others stay as written.
    static const QRegularExpression ref(QStringLiteral("%([^%]+)%"));
    QString out;
    qsizetype last = 0;
    auto it = ref.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        out += qEnvironmentVariableIsSet(name.toLocal8Bit().constData()) ? qEnvironmentVariable(name.toLocal8Bit().constData())
                                                                         : m.captured(0);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

QVariant cRegistry::Value()
{
    int32_t type = 0;
    QByteArray data;
    if (!Reg::ReadValue(eKey_, sSectionKey_, sValueKey_, type, data)) return vDefault_;
    eValueType_ = type;
    switch (type) {
    case Reg::REG_SZ:
    case Reg::REG_MULTI_SZ:
        return QString::fromUtf8(data.left(std::max<qsizetype>(0, data.size() - 1)));
    case Reg::REG_EXPAND_SZ:
        return ExpandEnvStr(QString::fromUtf8(data.left(std::max<qsizetype>(0, data.size() - 1))));
    case Reg::REG_DWORD:
        return data.size() >= 4 ? QVariant(qFromLittleEndian<int32_t>(data.constData())) : vDefault_;
    case Reg::REG_DWORD_BIG_ENDIAN:
        return data.size() >= 4 ? QVariant(SwapEndian(qFromLittleEndian<int32_t>(data.constData()))) : vDefault_;
    default:
        return data;
    }
}

void cRegistry::setValue(const QVariant &value)
{
    const QString failed = QStringLiteral("Failed to set registry value Key: '") + keyText() + QStringLiteral("',Key: '") +
                           sValueKey_ + QStringLiteral("' to value: '") + value.toString() + QLatin1Char('\'');
    if (!Reg::CreateKey(eKey_, sSectionKey_)) raise(kError, failed);
    bool ok = false;
    switch (eValueType_) {
    case Reg::REG_SZ:
    case Reg::REG_EXPAND_SZ: {
        const QString text = value.toString();
        const qsizetype first = text.indexOf(QLatin1Char('%'));
        const bool expand = first >= 0 && text.indexOf(QLatin1Char('%'), first + 2) >= 0;
        ok = Reg::WriteValue(eKey_, sSectionKey_, sValueKey_, expand ? Reg::REG_EXPAND_SZ : Reg::REG_SZ,
                             text.toUtf8() + QByteArray(1, '\0'));
        break;
    }
    case Reg::REG_BINARY:
        if (value.typeId() != QMetaType::QByteArray) raise(kError, QString());
        ok = Reg::WriteValue(eKey_, sSectionKey_, sValueKey_, Reg::REG_BINARY, value.toByteArray());
        break;
    case Reg::REG_DWORD:
    case Reg::REG_DWORD_BIG_ENDIAN: {
        const int t = value.typeId();
        if (t != QMetaType::Int && t != QMetaType::Short && t != QMetaType::UShort && t != QMetaType::UInt)
            return;  // a value of another kind is not stored
        QByteArray raw(4, '\0');
        qToLittleEndian<int32_t>(int32_t(value.toLongLong()), raw.data());
        ok = Reg::WriteValue(eKey_, sSectionKey_, sValueKey_, Reg::REG_DWORD, raw);
        break;
    }
    default:
        ok = false;  // an unknown type cannot be written
        break;
    }
    if (!ok) raise(kWriteError, failed);
    vValue_ = value;
}

QVariant cRegistry::ValueEx(int32_t ClassKey, const QString &SectionKey, const QString &ValueKey, int32_t ValueType,
                            const QVariant &Default)
{
    eKey_ = ClassKey;
    sSectionKey_ = SectionKey;
    sValueKey_ = ValueKey;
    eValueType_ = ValueType;
    vDefault_ = Default;
    return Value();
}

void cRegistry::setValueEx(int32_t ClassKey, const QString &SectionKey, const QString &ValueKey, int32_t ValueType,
                           const QVariant &Default, const QVariant &value)
{
    eKey_ = ClassKey;
    sSectionKey_ = SectionKey;
    sValueKey_ = ValueKey;
    eValueType_ = ValueType;
    vDefault_ = Default;
    const bool emptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
    setValue(ValueType == Reg::REG_SZ && emptyText ? Default : value);
}

void cRegistry::CreateEXEAssociationSetup(const QString &sValue)
{
    const QString section = sSectionKey_;
    eKey_ = Reg::HKEY_CLASSES_ROOT;
    setValue(sValue);
    eKey_ = Reg::HKEY_LOCAL_MACHINE;
    sSectionKey_ = QStringLiteral("SOFTWARE\\Classes\\") + section;
    setValue(sValue);
    sSectionKey_ = section;
}
