/*
 * Exercises two registry wrappers against a store file in a temporary directory. cRegistry is
 * driven both by setting class, section and value key beforehand and by calls that name them all,
 * and it throws RegistryError on failure. CRegister takes the names in each call and answers with
 * true, false or the caller's default.
 */
#include <gtest/gtest.h>

#include "common/CRegister.h"
#include "common/cRegistry.h"

#include <QtCore/QTemporaryDir>

namespace {

// Each test gets its own store, since gtest builds a new fixture object, and with it a new
// directory, for each one. TearDown resets the path while the directory still exists; dir removes
// it afterwards, on destruction.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { Reg::SetStorePath(dir.filePath("Registry.ini")); }
    void TearDown() override { Reg::SetStorePath(QString()); }
    QTemporaryDir dir;
};

TEST_F(Registry, ValuesRoundTripByType)
{
    cRegistry r;
    r.setClassKey(Reg::HKEY_CURRENT_USER);
    r.setSectionKey("Software\\Garnavo\\Test");
    r.setValueKey("missing");
    r.setValueType(Reg::REG_DWORD);
    r.setDefault("none");
    EXPECT_EQ(r.Value(), QVariant("none"));
    EXPECT_EQ(r.ValueType(), Reg::REG_DWORD);

    // The length is given because the bytes hold a zero, at which a plain C string would end.
    const QByteArray five("\x01\x00\x02\xff\x05", 5);
    r.setValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "bin", Reg::REG_BINARY, {}, five);
    EXPECT_EQ(r.ValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "bin", 0, {}).toByteArray(), five);
    EXPECT_EQ(r.ValueType(), Reg::REG_BINARY);

    r.setValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "n", Reg::REG_DWORD, {}, 1234);
    EXPECT_EQ(r.ValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "n", 0, {}).toInt(), 1234);

    // The most significant byte comes first: 00 00 01 00 is 256, where a little-endian reading
    // would give 65536.
    ASSERT_TRUE(Reg::WriteValue(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "be", Reg::REG_DWORD_BIG_ENDIAN,
                                QByteArray("\x00\x00\x01\x00", 4)));
    EXPECT_EQ(r.ValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "be", 0, {}).toInt(), 256);

    // The type read back follows the text and not the type asked for: a %NAME% reference saved as
    // REG_SZ comes back expanded as REG_EXPAND_SZ, while a lone percent sign saved as
    // REG_EXPAND_SZ comes back as REG_SZ.
    qputenv("TEMP", "/tmp/garnavo-temp");
    r.setValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "path", Reg::REG_SZ, {}, "%TEMP%\\x");
    EXPECT_EQ(r.ValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "path", 0, {}).toString(),
              "/tmp/garnavo-temp\\x");
    EXPECT_EQ(r.ValueType(), Reg::REG_EXPAND_SZ);
    r.setValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "pct", Reg::REG_EXPAND_SZ, {}, "50% off");
    EXPECT_EQ(r.ValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "pct", 0, {}).toString(), "50% off");
    EXPECT_EQ(r.ValueType(), Reg::REG_SZ);

    r.setValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "", Reg::REG_SZ, "fallback", QString());
    EXPECT_EQ(r.ValueEx(Reg::HKEY_CURRENT_USER, "Software\\Garnavo\\Test", "", 0, {}).toString(), "fallback");

    r.setValueType(Reg::REG_BINARY);
    EXPECT_THROW(r.setValue("not bytes"), RegistryError);
}

TEST_F(Registry, KeysAndValuesAreCreatedAndDeleted)
{
    cRegistry r;
    r.setClassKey(Reg::HKEY_CURRENT_USER);
    r.setSectionKey("A\\B");
    EXPECT_FALSE(r.KeyExists());
    EXPECT_TRUE(r.CreateKey());
    EXPECT_TRUE(r.KeyExists());
    r.setSectionKey("A");
    try {
        r.DeleteKey();
        ADD_FAILURE() << "a key with sub-keys was deleted";
    } catch (const RegistryError &e) {
        EXPECT_EQ(e.number(), cRegistry::kError);
        // The class key is printed as a signed 32-bit number: 0x80000001 becomes -2147483647.
        EXPECT_EQ(e.description(), "Failed to delete registry Key: '-2147483647',Section: 'A");
    }
    r.setSectionKey("A\\B");
    r.setValueKey("v");
    // A missing value makes cRegistry throw, where CRegister's REGDeleteSetting returns false.
    EXPECT_THROW(r.DeleteValue(), RegistryError);
    EXPECT_TRUE(r.DeleteKey());
    EXPECT_FALSE(r.KeyExists());
}

TEST_F(Registry, RegisterSavesReadsAndDeletesTexts)
{
    CRegister c;
    EXPECT_EQ(c.REGGetSetting(Reg::HKEY_CURRENT_USER, "Software\\None", "x", "dflt"), "dflt");
    // Backslashes around the section make no difference: saved with them, the text is read without
    // them.
    EXPECT_TRUE(c.REGSaveSetting(Reg::HKEY_CURRENT_USER, "\\Software\\Shop\\", "Name", "Sharma & Sons / 50%"));
    EXPECT_EQ(c.REGGetSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", "Name", ""), "Sharma & Sons / 50%");
    EXPECT_TRUE(c.REGSaveSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", "*", "default"));
    EXPECT_EQ(c.REGGetSetting(Reg::HKEY_CURRENT_USER, "\\Software\\Shop\\", "*", ""), "default");
    EXPECT_FALSE(c.REGDeleteSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", "Missing"));
    EXPECT_TRUE(c.REGDeleteSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", "Name"));
    EXPECT_EQ(c.REGGetSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", "Name", "gone"), "gone");
    EXPECT_TRUE(c.REGDeleteSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", ""));
    EXPECT_EQ(c.REGGetSetting(Reg::HKEY_CURRENT_USER, "Software\\Shop", "*", "gone"), "gone");
}

}  // namespace
