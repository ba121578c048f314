#pragma once
// Registry-style settings kept in an INI store (QSettings) in the program
// folder: root keys, backslash-separated key paths, named values with a
// registry type. cRegistry is a property-style object that raises errors;
// CRegister (CRegister.h) offers one-call string operations.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <cstdint>
#include <stdexcept>

class QSettings;

// Root key handles and value types, with the registry's numbers.
namespace Reg {
constexpr int32_t HKEY_CLASSES_ROOT = int32_t(0x80000000u);
constexpr int32_t HKEY_CURRENT_USER = int32_t(0x80000001u);
constexpr int32_t HKEY_LOCAL_MACHINE = int32_t(0x80000002u);
constexpr int32_t HKEY_USERS = int32_t(0x80000003u);
enum Type : int32_t {
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_MULTI_SZ = 7,
};

// The INI file that holds the store: "Registry.ini" in the program folder,
// unless a test points it elsewhere (an empty path restores the default).
QString StorePath();
void SetStorePath(const QString &path);

// Low-level access shared by both classes. Key paths use backslashes; empty
// segments (leading/trailing/doubled backslashes) are ignored.
bool KeyExists(int32_t root, const QString &section);
bool CreateKey(int32_t root, const QString &section);
// Refused (false) when the key is missing or has sub-keys.
bool DeleteKey(int32_t root, const QString &section);
// Reads a value's type and raw data (texts carry their terminating null).
bool ReadValue(int32_t root, const QString &section, const QString &name, int32_t &type, QByteArray &data);
// Writes into an existing key; false when the key is missing or the store
// cannot be written.
bool WriteValue(int32_t root, const QString &section, const QString &name, int32_t type, const QByteArray &data);
bool DeleteValue(int32_t root, const QString &section, const QString &name);
}  // namespace Reg

// An error raised by cRegistry: number, source and description.
class RegistryError : public std::runtime_error {
public:
    RegistryError(int number, QString source, QString description);
    int number() const { return number_; }
    const QString &source() const { return source_; }
    const QString &description() const { return description_; }

private:
    int number_;
    QString source_;
    QString description_;
};

class cRegistry {
public:
    static constexpr int kError = 26001;
    static constexpr int kWriteError = -2147194455;  // hexadecimal 800469A9

    bool KeyExists() const;
    bool CreateKey();
    bool DeleteKey();
    bool DeleteValue();

    // Reads the value (Default when it can't be read; ValueType becomes the
    // type found).
    QVariant Value();
    // Writes the value, creating the key as needed.
    void setValue(const QVariant &value);

    int32_t ValueType() const { return eValueType_; }
    void setValueType(int32_t eValueType) { eValueType_ = eValueType; }
    int32_t ClassKey() const { return eKey_; }
    void setClassKey(int32_t eKey) { eKey_ = eKey; }
    QString SectionKey() const { return sSectionKey_; }
    void setSectionKey(const QString &sSectionKey) { sSectionKey_ = sSectionKey; }
    QString ValueKey() const { return sValueKey_; }
    void setValueKey(const QString &sValueKey) { sValueKey_ = sValueKey; }
    QVariant Default() const { return vDefault_; }
    void setDefault(const QVariant &vDefault) { vDefault_ = vDefault; }

    QVariant ValueEx(int32_t ClassKey, const QString &SectionKey, const QString &ValueKey, int32_t ValueType,
                     const QVariant &Default);
    void setValueEx(int32_t ClassKey, const QString &SectionKey, const QString &ValueKey, int32_t ValueType,
                    const QVariant &Default, const QVariant &value);

    // The value last written successfully through setValue.
    QVariant lastValue() const { return vValue_; }

private:
    // Writes one text value for a file class both under HKEY_CLASSES_ROOT and
    // under HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
    void CreateEXEAssociationSetup(const QString &sValue);
    static int32_t SwapEndian(int32_t v);
    static QString ExpandEnvStr(const QString &text);
    QString source() const;
    [[noreturn]] void raise(int number, const QString &description) const;
    QString keyText() const;

    int32_t eKey_ = 0;
    QString sSectionKey_;
    QString sValueKey_;
    int32_t eValueType_ = 0;
    QVariant vDefault_;
    QVariant vValue_;
};
