/*
 * Checks that the updater's file is replaced only by a program whose signature fits the public key
 * in the settings, and that the program hands over to the updater only when no second copy of it
 * runs. The fixture makes a new key pair and an old updater file for each test; the signing tests
 * compare that file before and after. The hand-over test starts real processes and changes
 * settings held by Updater itself, so it has to put them back at its end.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <memory>
#include <sodium.h>

#include "app/Updater.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "support/TestEnv.h"

namespace {

class UpdaterTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // sodium_init gives 0 the first time and 1 when it was done already, so a later test in
        // the same run passes too; only -1 is a failure.
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk, sk);
        QFile f(Updater::UpdaterPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old updater");
    }
    QByteArray sign(const QByteArray &program)
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        // The length is not asked for (nullptr), as a detached signature fills crypto_sign_BYTES.
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(program.constData()),
                             static_cast<unsigned long long>(program.size()), sk);
        return sig;
    }
    QByteArray installed()
    {
        QFile f(Updater::UpdaterPath());
        // A file that can't be opened reads as empty, which matches neither the old nor the new
        // program.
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
    // 64 bytes is the right length, so it is the content that has to be refused.
    EXPECT_FALSE(Updater::InstallUpdater(program, QByteArray(64, 'a')));  // forged signature
    EXPECT_FALSE(Updater::InstallUpdater(program, QByteArray()));
    EXPECT_EQ(installed(), QByteArray("old updater"));
    EXPECT_TRUE(Updater::InstallUpdater(program, sign(program).toHex()));  // hex form accepted
    EXPECT_EQ(installed(), program);
    // The updater is started as a program later, so its owner must be able to execute it.
    EXPECT_TRUE(QFile::permissions(Updater::UpdaterPath()) & QFile::ExeOwner);
}

TEST_F(UpdaterTest, HandOverFilesAreOneLineEach)
{
    EXPECT_TRUE(Updater::WriteHandOverFiles());
    QFile s(ProgramFolder::path("software.txt"));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), QByteArray("garnavo\r\n"));
    // This very copy is running (other copies of the test program may be, beside it).
    EXPECT_GE(Updater::RunningCopiesOfThisProgram(), 1);
}

// Copies of one program file are counted, and not another file of the same
// name; two copies running keep the hand-over back, one lets it go. The
// program counted is the test's own, so copies of the test program running
// beside it (other shards of the suite) are not counted.
TEST_F(UpdaterTest, TwoRunningCopiesOfTheProgramKeepTheHandOverBack)
{
    const QString a = home() + QStringLiteral("/a"), b = home() + QStringLiteral("/b");
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    const QString program = a + QStringLiteral("/counter"), namesake = b + QStringLiteral("/counter");
    // QFile::copy takes the permissions along, so the copy can be started.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), namesake));
    // Should an ASSERT leave the test early, each QProcess kills its child as it is destroyed.
    std::vector<std::unique_ptr<QProcess>> running;
    // The order matters below: running[0] and running[1] are the program, running[2] its namesake.
    for (const QString &p : {program, program, namesake}) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(p, {QStringLiteral("60")});
        ASSERT_TRUE(running.back()->waitForStarted(10000)) << p.toStdString();
    }
    EXPECT_EQ(Updater::RunningCopiesOf(program), 2);
    EXPECT_EQ(Updater::RunningCopiesOf(namesake), 1);
    EXPECT_EQ(Updater::RunningCopiesOf(home() + QStringLiteral("/none")), 0);

    // Stays -1 until the exit handler is called, which tells no exit from an exit with 0.
    int exitCode = -1;
    Updater::SetProgramFileCounted(program);
    Updater::SetExitHandler([&exitCode](int code) { exitCode = code; });
    // Two copies are refused at once, without waiting for one to leave.
    Updater::SetHandOverWaitMs(0);
    Companions::History().clear();
    EXPECT_FALSE(Updater::GetUpdateSoftware());
    EXPECT_EQ(exitCode, -1);
    EXPECT_TRUE(Companions::History().empty());

    running[0]->kill();
    // A killed child stays in the process table until it is waited for, so the count is taken
    // after this.
    ASSERT_TRUE(running[0]->waitForFinished(10000));
    EXPECT_EQ(Updater::RunningCopiesOf(program), 1);
    EXPECT_TRUE(Updater::GetUpdateSoftware());
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(Companions::History().empty());
    EXPECT_EQ(Companions::History().back().program, Updater::UpdaterPath());

    Updater::SetProgramFileCounted(QString());
    // The handler holds a reference to the local exitCode and must go before the test returns.
    Updater::SetExitHandler(nullptr);
    Updater::SetHandOverWaitMs(2000);
    for (auto &p : running) {
        p->kill();
        p->waitForFinished(10000);
    }
}

}  // namespace
