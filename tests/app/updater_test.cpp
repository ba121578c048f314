#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <sodium.h>

#include "app/Updater.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "support/TestEnv.h"

namespace {

class UpdaterTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk, sk);
        QFile f(Updater::UpdaterPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old updater");
    }
    QByteArray sign(const QByteArray &program)
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(program.constData()),
                             static_cast<unsigned long long>(program.size()), sk);
        return sig;
    }
    QByteArray installed()
    {
        QFile f(Updater::UpdaterPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QString keyHex() const { return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(pk), sizeof pk).toHex()); }
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
};

TEST_F(UpdaterTest, OnlyAProgramSignedByTheMakersKeyReplacesTheUpdater)
{
    const QByteArray program = "new updater build 2";
    // No key in the settings: nothing is ever installed.
    EXPECT_FALSE(Updater::InstallUpdater(program, sign(program)));
    EXPECT_EQ(installed(), QByteArray("old updater"));

    Settings::setValue("Services/UpdaterPublicKey", keyHex());
    EXPECT_FALSE(Updater::InstallUpdater(program + "x", sign(program)));  // altered program
    EXPECT_FALSE(Updater::InstallUpdater(program, QByteArray(64, 'a')));  // forged signature
    EXPECT_FALSE(Updater::InstallUpdater(program, QByteArray()));
    EXPECT_EQ(installed(), QByteArray("old updater"));
    EXPECT_TRUE(Updater::InstallUpdater(program, sign(program).toHex()));  // hex form accepted
    EXPECT_EQ(installed(), program);
    EXPECT_TRUE(QFile::permissions(Updater::UpdaterPath()) & QFile::ExeOwner);
}

TEST_F(UpdaterTest, HandOverFilesAreOneLineEach)
{
    EXPECT_TRUE(Updater::WriteHandOverFiles());
    QFile s(ProgramFolder::path("software.txt"));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), QByteArray("garnavo\r\n"));
    EXPECT_EQ(Updater::RunningCopiesOfThisProgram(), 1);
}

}  // namespace
