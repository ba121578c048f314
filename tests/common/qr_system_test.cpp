#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QSysInfo>
#include <QtGui/QImage>
#include <qrencode.h>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/modQRCode.h"
#include "common/modSystem.h"
#include "support/TestEnv.h"

namespace {

TEST(QRCode, BitmapHoldsTheCodeOfTheWholeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("upi.bmp");
    const QString text = QString::fromUtf8("upi://pay?pa=shop@bank&pn=Shri Tailors ₹&am=1180.00&cu=INR");
    ASSERT_TRUE(MakeQRCodeBitmap(path, text));
    EXPECT_TRUE(IsFilePresent(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "BM");
    f.close();
    const QImage img(path);
    ASSERT_FALSE(img.isNull());
    const QByteArray utf8 = text.toUtf8();
    QRcode *code = QRcode_encodeData(utf8.size(), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(img.width(), (code->width + 8) * 3);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            const bool dark = code->data[y * code->width + x] & 1;
            EXPECT_EQ(qGray(img.pixel((x + 4) * 3 + 1, (y + 4) * 3 + 1)) < 128, dark) << x << "," << y;
        }
    QRcode_free(code);
    EXPECT_FALSE(MakeQRCodeBitmap(path, QString(8000, QLatin1Char('x'))));  // too long for a QR code
}

TEST(QRCode, FilePresenceAndNulTrimming)
{
    QTemporaryDir dir;
    EXPECT_EQ(TrimNulls(QString::fromLatin1("  a\0b  ", 7)), "ab");
    EXPECT_FALSE(IsFilePresent(dir.path()));  // a folder does not count
    EXPECT_FALSE(IsFilePresent(dir.filePath("none.bmp")));
    QFile hidden(dir.filePath(".hidden.bmp"));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    EXPECT_FALSE(IsFilePresent(hidden.fileName()));
    QFile plain(dir.filePath("plain.bmp"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(IsFilePresent(QString(" ") + plain.fileName() + QChar(0)));
}

class SystemHelpers : public ProgramFolderTest {};

TEST_F(SystemHelpers, TerminatesOnlyOurOwnCompanion)
{
    const QString ours = ProgramFolder::path("AutoUp");
    ASSERT_TRUE(QFile::copy("/bin/sleep", ours));
    QFile::setPermissions(ours, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("AutoUp");
    ASSERT_TRUE(QFile::copy("/bin/sleep", theirs));
    QFile::setPermissions(theirs, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    QProcess a, b;
    a.start(ours, {"30"});
    b.start(theirs, {"30"});
    ASSERT_TRUE(a.waitForStarted());
    ASSERT_TRUE(b.waitForStarted());
    EXPECT_EQ(TerminateProcessByName("AutoUp.exe"), 1);
    EXPECT_TRUE(a.waitForFinished(5000));
    EXPECT_EQ(b.state(), QProcess::Running);
    b.kill();
    b.waitForFinished();
    EXPECT_EQ(TerminateProcessByName("AutoUp.exe"), 0);  // none running: no error
}

TEST_F(SystemHelpers, ProcessScanFindsThisUsersProgramsByName)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("QR Code Generator.exe");
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    EXPECT_FALSE(IsProcessRunning("QR Code Generator.exe"));
    QProcess p;
    p.start(program, {"30"});
    ASSERT_TRUE(p.waitForStarted());
    // Found with or without ".exe" and in any letter case.
    for (const char *name : {"QR Code Generator.exe", "QR Code Generator", "qr code generator.EXE"})
        EXPECT_TRUE(IsProcessRunning(name)) << name;
    EXPECT_EQ(ProcessesNamed("QR Code Generator.exe"), QList<qint64>{p.processId()});
    EXPECT_FALSE(IsProcessRunning("QR Code"));
    p.kill();
    p.waitForFinished();
    EXPECT_FALSE(IsProcessRunning("QR Code Generator.exe"));
}

TEST_F(SystemHelpers, PasswordLengthAndHarmlessPlatformCalls)
{
    ChangeDbPassword(home() + "/DBInfo.mdb", "", QString(20, QLatin1Char('p')));
    EXPECT_TRUE(MsgBox::History().empty());
    ChangeDbPassword(home() + "/DBInfo.mdb", "", QString(21, QLatin1Char('p')));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History()[0].text,
              "Your password is too long and must be 20 characters or less.  Please try again with a new password");
    RegisterCompanyDsn(home() + "/Data 1");
    EXPECT_EQ(GetMachineName(), QSysInfo::machineHostName());
    EXPECT_EQ(PickFolderFlags(false, false, false, false, false), 1);
    EXPECT_EQ(PickFolderFlags(true, true, true, true, true), 1 + 16384 + 64 + 2 + 8 + 16);
    FileDialogs::ScriptPath("");
    EXPECT_EQ(PickFolder(nullptr, home(), "Select the data folder"), "");
    FileDialogs::ScriptPath(home() + "/Data");
    EXPECT_EQ(PickFolder(nullptr, home(), "Select the data folder"), home() + "/Data");
}

}  // namespace
